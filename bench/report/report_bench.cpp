// Writing the largest rod and bar reports: every sheet in its value pass, seismic values, eight
// anchors, every box holding a two-decimal number, from the template file to the saved .xlsx.
#include "common/report/report_export.h"
#include "platform/workbook/workbook.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace tenacor::report;

namespace {

class FullDesign : public BoxSource {
public:
    std::optional<std::string> text(const ControlName& n) override {
        return n.control.rfind("Label", 0) == 0 ? std::string("punto 5.2.2.6") : std::string("1.234,56");
    }
    std::optional<int> value(const ControlName&) override { return 1; }
    std::optional<int> listIndex(const ControlName&) override { return 2; }
    std::optional<bool> visible(const ControlName& n) override { return n.control.rfind("Frame", 0) == 0; }
    std::optional<bool> enabled(const ControlName&) override { return true; }
    std::optional<bool> locked(const ControlName&) override { return false; }
    std::optional<double> planNumber(const ControlName&) override { return 2422.75; }
    std::optional<std::pair<double, double>> size(const ControlName&) override {
        return std::pair<double, double>(7453, 5715);
    }
    tenacor::services::RegionalFormat numberFormat() const override {
        return tenacor::services::RegionalFormat::italian();
    }
};

void writeLargestReport(benchmark::State& state, const char* cellMap) {
    const fs::path data = fs::path(REPORT_DATA);
    const auto map = readCellMap(data / cellMap);
    if (!map) {
        state.SkipWithError(map.error().english.c_str());
        return;
    }
    const fs::path folder = fs::temp_directory_path() / ("report_bench_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    FullDesign design;
    for (auto _ : state) {
        const auto written =
            writeReport({map.value(), ReportLanguage::Italian, data / "templates", folder, "schede"}, design);
        if (!written) {
            state.SkipWithError(written.error().english.c_str());
            break;
        }
        fs::remove(written.value());
    }
    fs::remove_all(folder);
}
BENCHMARK_CAPTURE(writeLargestReport, rods, "rod_cells.json")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(writeLargestReport, bars, "bar_cells.json")->Unit(benchmark::kMillisecond);

// The largest template there may be: four sheets that share the cells a template may use, each
// wholly a field, unlocked, with merged pairs of cells down it. Saving it must stay well under a
// second.
void writeLargestTemplate(benchmark::State& state) {
    namespace wb = tenacor::workbook;
    const int columns = static_cast<int>(wb::kUsedCellsOfATemplate / 4 / wb::kUsedRows);
    const std::string last = wb::cellName({wb::kUsedRows - 1, columns - 1});
    std::string merged;
    for (int row = 0; row < wb::kUsedRows; row += 10)
        merged += std::string(merged.empty() ? "" : ",") + "\"" + wb::cellName({row, 0}) + ":" +
                  wb::cellName({row, 1}) + "\"";
    std::string sheets;
    for (const char* name : {"A", "B", "C", "D"})
        sheets += std::string(sheets.empty() ? "" : ",") + R"({"name": ")" + name +
                  R"(", "fields": [{"range": "A1:)" + last + R"("}], "unlocked": ["A1:)" + last +
                  R"("], "merged": [)" + merged + "]}";
    auto layout = wb::parseTemplate(R"({"sheets": [)" + sheets + "]}", "largest.json");
    if (!layout.ok()) {
        state.SkipWithError(layout.error().english.c_str());
        return;
    }
    const fs::path file =
        fs::temp_directory_path() / ("template_bench_" + std::to_string(::getpid()) + ".xlsx");
    const wb::Workbook book(std::move(layout).value(), "schede");
    for (auto _ : state) {
        if (!book.save(file)) {
            state.SkipWithError("not saved");
            break;
        }
        fs::remove(file);
    }
}
BENCHMARK(writeLargestTemplate)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
