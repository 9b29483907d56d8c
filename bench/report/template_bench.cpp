// Templates at and beyond the bounds of what a report template may hold, each read and saved as an
// export does it: many copies of one field, merged or unlocked range, many sheets, charts and chart
// series, template files of 16 MB, and the largest template there may be. A template beyond the
// bounds is refused when it is read (the counter "refused" says so); one within them must save in
// well under a second or two.
#include "platform/workbook/workbook.h"
#include "tests/platform/workbook/largest_template.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <functional>
#include <unistd.h>

namespace fs = std::filesystem;
namespace wb = tenacor::workbook;

namespace {

std::string copies(const std::string& entry, std::size_t count) {
    std::string list;
    list.reserve(count * (entry.size() + 1));
    for (std::size_t i = 0; i < count; ++i)
        list += (i == 0 ? "" : ",") + entry;
    return list;
}

// One sheet "A" whose list `key` holds `count` copies of `entry`.
std::string sheetWith(const char* key, const std::string& entry, std::size_t count) {
    return R"({"sheets": [{"name": "A", ")" + std::string(key) + R"(": [)" + copies(entry, count) + "]}]}";
}

constexpr std::size_t kSixteenMegabytes = 16 * 1024 * 1024;

// `count` merged pairs of cells side by side, row by row, none overlapping another.
std::string mergedPairs(int count) {
    std::string entries;
    for (int i = 0; i < count; ++i) {
        const wb::CellRef first{i / 50, 2 * (i % 50)};
        entries += std::string(i == 0 ? "" : ",") + "\"" + wb::cellName(first) + ":" +
                   wb::cellName({first.row, first.column + 1}) + "\"";
    }
    return R"({"sheets": [{"name": "A", "merged": [)" + entries + "]}]}";
}

// `count` sheets of one cell each.
std::string sheetsOfOneCell(int count) {
    std::string sheets;
    for (int i = 0; i < count; ++i)
        sheets += std::string(i == 0 ? "" : ",") + R"({"name": "S)" + std::to_string(i) +
                  R"(", "cells": [{"cell": "A1", "text": "x"}]})";
    return R"({"sheets": [)" + sheets + "]}";
}

const std::string kChart = R"({"type": "scatter", "anchor": "A1", "series": [{"x": "A1:A9", "y": "B1:B9"}]})";

// One chart of `count` series.
std::string chartSeries(std::size_t count) {
    return R"({"sheets": [{"name": "A", "charts": [{"type": "scatter", "anchor": "A1", "series": [)" +
           copies(R"({"x": "A1:A9", "y": "B1:B9"})", count) + "]}]}]}";
}

// Every cell of the used area holding a text of `length` characters: about 16 MB for 150.
std::string textCells(int length) {
    std::string entries;
    const std::string text(static_cast<std::size_t>(length), 'x');
    for (int row = 0; row < wb::kUsedRows; ++row)
        for (int column = 0; column < wb::kUsedColumns; ++column)
            entries += std::string(entries.empty() ? "" : ",") + R"({"cell": ")" +
                       wb::cellName({row, column}) + R"(", "text": ")" + text + "\"}";
    return R"({"sheets": [{"name": "A", "cells": [)" + entries + "]}]}";
}

// Reads the template and saves its workbook, as an export does with every template; `fill`, where
// given, writes the report's cells in between.
void readAndSave(benchmark::State& state, const std::string& json,
                 const std::function<bool(wb::Workbook&)>& fill = {}) {
    const fs::path file =
        fs::temp_directory_path() / ("template_bench_" + std::to_string(::getpid()) + ".xlsx");
    state.counters["bytes"] = static_cast<double>(json.size());
    for (auto _ : state) {
        auto layout = wb::parseTemplate(json, "pathological.json");
        if (!layout) {
            state.counters["refused"] = 1;
            continue;
        }
        wb::Workbook book(std::move(layout).value(), "schede");
        if ((fill && !fill(book)) || !book.save(file)) {
            state.SkipWithError("not saved");
            break;
        }
        fs::remove(file);
    }
}

std::size_t count(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range(0));
}

// Copies of a field, an unlocked or a merged range over the whole used area: one copy is the
// most a template may have, ten thousand took a minute or more to save.
void fieldCopies(benchmark::State& state) {
    readAndSave(state, sheetWith("fields", R"({"range": "A1:CV1000"})", count(state)));
}
BENCHMARK(fieldCopies)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void unlockedCopies(benchmark::State& state) {
    readAndSave(state, sheetWith("unlocked", R"("A1:CV1000")", count(state)));
}
BENCHMARK(unlockedCopies)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void mergedCopies(benchmark::State& state) {
    readAndSave(state, sheetWith("merged", R"("A1:CV1000")", count(state)));
}
BENCHMARK(mergedCopies)->Arg(1)->Arg(10)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

// A template file of 16 MB, all copies of one field over the whole used area: about an hour to save
// when nothing bounded them.
void fieldCopiesOf16MB(benchmark::State& state) {
    const std::string entry = R"({"range": "A1:CV1000"})";
    readAndSave(state, sheetWith("fields", entry, kSixteenMegabytes / (entry.size() + 1)));
}
BENCHMARK(fieldCopiesOf16MB)->Unit(benchmark::kMillisecond);

// Distinct merged pairs, up to the 50,000 that fill the used area.
void mergedRanges(benchmark::State& state) {
    readAndSave(state, mergedPairs(static_cast<int>(state.range(0))));
}
BENCHMARK(mergedRanges)->Arg(100)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

void sheets(benchmark::State& state) {
    readAndSave(state, sheetsOfOneCell(static_cast<int>(state.range(0))));
}
BENCHMARK(sheets)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void charts(benchmark::State& state) {
    readAndSave(state, sheetWith("charts", kChart, count(state)));
}
BENCHMARK(charts)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void series(benchmark::State& state) {
    readAndSave(state, chartSeries(count(state)));
}
BENCHMARK(series)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A template file of about 16 MB that is all texts, one in every cell of the used area.
void textCellsOf16MB(benchmark::State& state) {
    readAndSave(state, textCells(150));
}
BENCHMARK(textCellsOf16MB)->Unit(benchmark::kMillisecond);

// The largest template there may be, every field of it written by the report, read and saved.
void largestTemplate(benchmark::State& state) {
    readAndSave(state, wb::testing::largestTemplate(), [](wb::Workbook& book) {
        bool written = book.unprotect("A", "schede").ok();
        for (int row = 0; row < wb::testing::kLargestTemplateRows; ++row)
            for (int column = 0; column < wb::kUsedColumns; column += 2)
                written = written && book.writeNumber("A", {row, column}, row + column / 100.0).ok();
        return written && book.protect("A", "schede").ok();
    });
}
BENCHMARK(largestTemplate)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
