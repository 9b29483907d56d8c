// The largest template a report may have, as its file would hold it: as many sheets, charts and chart
// series as a template may have, the series reading as many cells as they may, a first sheet whose cells are
// merged two by two over all of its rows, each merged pair's first cell holding a text and lying under two
// fields, every cell of it unlocked, and one cell at the longest text a cell holds. Each of its bounds is
// reached or nearly. The other sheets hold one unlocked cell each.
#pragma once

#include "platform/workbook/workbook_template.h"

#include <string>

namespace tenacor::workbook::testing {

// The rows of the first sheet: all of the used area's but one per other sheet's one cell.
inline constexpr int kLargestTemplateRows = kUsedRows - 1;

inline std::string largestTemplate() {
    const auto joined = [](std::string& list, const std::string& item) {
        list += (list.empty() ? "" : ",") + item;
    };
    std::string merged, cells, fields, charts;
    for (int row = 0; row < kLargestTemplateRows; ++row)
        for (int column = 0; column < kUsedColumns; column += 2) {
            const CellRef first{row, column};
            joined(merged, "\"" + cellName(first) + ":" + cellName({row, column + 1}) + "\"");
            const std::string text = row == 0 && column == 0 ? std::string(kLongestCellText, 'x') : "x";
            joined(cells,
                   R"({"cell": ")" + cellName(first) + R"(", "text": ")" + text + R"(", "style": "s"})");
        }
    for (int copy = 0; copy < 2; ++copy)
        for (int column = 0; column < kUsedColumns; column += 2)
            joined(fields, R"({"range": ")" + cellName({0, column}) + ":" +
                               cellName({kLargestTemplateRows - 1, column}) + R"("})");
    const std::size_t seriesEach = kSeriesOfATemplate / kChartsOfATemplate;
    for (std::size_t c = 0; c < kChartsOfATemplate; ++c) {
        std::string series;
        for (std::size_t s = 0; s < seriesEach; ++s)
            joined(series, R"({"x": "A1:A50", "y": "C1:C50"})");
        joined(charts, R"({"type": "scatter", "anchor": ")" + cellName({static_cast<int>(c) * 9, 0}) +
                           R"(", "series": [)" + series + "]}");
    }
    std::string sheets = R"({"name": "A", "merged": [)" + merged + R"(], "cells": [)" + cells +
                         R"(], "fields": [)" + fields + R"(], "unlocked": ["A1:)" +
                         cellName({kLargestTemplateRows - 1, kUsedColumns - 1}) + R"("], "charts": [)" +
                         charts + "]}";
    for (std::size_t s = 2; s <= kSheetsOfATemplate; ++s)
        sheets += R"(, {"name": "S)" + std::to_string(s) + R"(", "unlocked": ["A1"]})";
    return R"({"styles": {"s": {"border": true, "numberFormat": "0.00"}}, "sheets": [)" + sheets + "]}";
}

} // namespace tenacor::workbook::testing
