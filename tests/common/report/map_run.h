// A cell map applied in memory to its template, sheets unprotected, over windows given field by
// field; each cell read back as its text, its number as "=number", or "(not written)".
#pragma once

#include "common/report/cell_map_interpreter.h"
#include "common/report/report_files.h"
#include "fake_windows.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace tenacor::report {

// What the report wrote into a cell: its text, its number as "=number", or "(not written)".
inline std::string writtenText(const workbook::Workbook& book, const std::string& sheet,
                               const std::string& cell) {
    const auto& written = book.written(sheet);
    const auto it = written.find(*workbook::parseCell(cell));
    if (it == written.end()) return "(not written)";
    if (const auto* n = std::get_if<double>(&it->second.value)) {
        std::ostringstream s;
        s << "=" << *n;
        return s.str();
    }
    return std::get<std::string>(it->second.value);
}

class MapRun {
public:
    // `data`: the folder of the map file, with the templates in its folder "templates".
    MapRun(const std::filesystem::path& data, const char* mapFile, BoxSource& windows,
           ReportLanguage language) {
        auto map = readCellMap(data / mapFile);
        EXPECT_TRUE(map.ok()) << map.error().english;
        auto layout = readTemplate(data / "templates" / map.value().templateFile.in(language));
        EXPECT_TRUE(layout.ok());
        book_ = std::make_unique<workbook::Workbook>(std::move(layout).value(), "");
        for (const auto& [key, names] : map.value().sheets)
            EXPECT_TRUE(book_->unprotect(names.in(language), "").ok());
        const auto applied = applyCellMap(map.value(), language, windows, *book_);
        EXPECT_TRUE(applied.ok()) << applied.error().english;
    }
    std::string operator()(const std::string& sheet, const std::string& cell) const {
        return writtenText(*book_, sheet, cell);
    }

    // The style laid over a written cell: "failing" for a check that is not satisfied.
    std::string overlay(const std::string& sheet, const std::string& cell) const {
        const auto& written = book_->written(sheet);
        const auto it = written.find(*workbook::parseCell(cell));
        return it == written.end() ? std::string() : it->second.overlay;
    }

private:
    std::unique_ptr<workbook::Workbook> book_;
};

} // namespace tenacor::report
