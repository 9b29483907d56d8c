// The rules that state a check's outcome and the design's: the verdict from the colour the window
// gave a ratio box or from a value against its limit, the mark of a check not satisfied, the words
// of a check that is not required, the design's verdict over every check that ran, and the facts
// of the first sheet (project file, date, program).
#include "common/report/cell_map_interpreter.h"
#include "common/report/report_files.h"
#include "map_run.h"

#include <gtest/gtest.h>
#include <sstream>

namespace wb = tenacor::workbook;
using namespace tenacor::report;
using tenacor::services::RegionalFormat;

namespace {

// One sheet: a value, a limit and a verdict on each of the rows 2 to 9, the design's verdict in
// B1, the facts in B11 to B13.
const char* kTemplate = R"({
 "styles": {"value": {"border": true}, "verdict": {"bold": true}, "atMost": {"numberFormat": "\"≤ \"0"},
            "failing": {"fill": "#FF0000", "color": "#FFFFFF", "bold": true}},
 "sheets": [{"name": "Verifiche", "fields": [{"range": "B1"}, {"range": "D2:D9", "style": "value"},
   {"range": "E2:E9", "style": "atMost"}, {"range": "F2:F9", "style": "verdict"}, {"range": "J2:J9"},
   {"range": "B11:B13"}]}]})";

std::string mapWith(const std::string& rows, const std::string& more = {}) {
    return R"({"template": "t.json", "sheets": [{"key": "checks", "name": "Verifiche"}],
      "literals": {"dash": "-"}, "program": "Tenacor Design Software",
      "verdicts": {"satisfied": {"it": "verificato", "en": "satisfied"},
                   "notSatisfied": {"it": "non verificato", "en": "not satisfied"},
                   "notPerformed": {"it": "non eseguito", "en": "not performed"},
                   "passingColour": "#80FF80", "failingColour": "#FF0000", "mark": "failing"},
      "blocks": [{"sheet": "checks", "rows": [)" +
           rows + "]}" + more + "]}";
}

const char* kSummary = R"j({"cell": "B1", "summary": {"satisfied": {"it": "verificato", "en": "satisfied"},
    "notSatisfied": {"it": "non verificato (verifiche in rosso)", "en": "not satisfied (checks in red)"},
    "notPerformed": {"it": "incompleto", "en": "incomplete"}}})j";

// A check of a ratio box: its ratio, its limit and its verdict on row `row`.
std::string ratioCheck(int row, const std::string& box) {
    const std::string r = std::to_string(row);
    return R"({"cell": "D)" + r + R"(", "copy": ")" + box + R"("}, {"cell": "E)" + r +
           R"(", "number": 1, "dashPass": true}, {"cell": "F)" + r + R"(", "verdict": {"ratio": ")" + box +
           R"("}, "marks": ["D)" + r + R"("]})";
}

struct Written {
    wb::Workbook book;
    wb::Status status;
};

Written writeMap(const std::string& mapJson, FakeWindows& windows,
                 ReportLanguage language = ReportLanguage::Italian, const ReportFacts& facts = {}) {
    const auto map = parseCellMap(mapJson, "verdetti.json");
    EXPECT_TRUE(map.ok()) << map.error().english;
    auto layout = wb::parseTemplate(kTemplate, "t.json");
    EXPECT_TRUE(layout.ok()) << layout.error().english;
    wb::Workbook book(std::move(layout).value(), "");
    EXPECT_TRUE(book.unprotect("Verifiche", "").ok());
    EXPECT_TRUE(checkCellMap(map.value(), language, book.layout()).ok());
    const wb::Status status = applyCellMap(map.value(), language, windows, book, facts);
    return {std::move(book), status};
}

std::string textAt(const wb::Workbook& book, const char* cell) {
    return writtenText(book, "Verifiche", cell);
}

bool marked(const wb::Workbook& book, const char* cell) {
    const auto& written = book.written("Verifiche");
    const auto it = written.find(*wb::parseCell(cell));
    return it != written.end() && it->second.overlay == "failing";
}

} // namespace

// The colour the window gave the ratio box is the verdict, whatever the ratio reads: a ratio of
// 1.004 shows "1,00" in red, and the report says it fails.
TEST(VerdictRules, TheRatioBoxsColourIsTheVerdict) {
    const struct {
        const char* colour;
        const char* ratio;
        const char* italian;
        const char* english;
        bool marked;
    } cases[] = {
        {"#FF0000", "1,00", "non verificato", "not satisfied", true},
        {"#ff0000", "> 99", "non verificato", "not satisfied", true},
        {"#80FF80", "1,00", "verificato", "satisfied", false},
        // The window's grey: the check was not carried out.
        {"#EEF3FA", "0,00", "non eseguito", "not performed", true},
        {"system 5", "0,50", "non eseguito", "not performed", true},
    };
    for (const auto& c : cases)
        for (const ReportLanguage language : {ReportLanguage::Italian, ReportLanguage::English}) {
            FakeWindows windows(RegionalFormat::italian());
            windows.texts["W.Ratio"] = c.ratio;
            windows.colours["W.Ratio"] = c.colour;
            const Written r = writeMap(mapWith(ratioCheck(2, "W.Ratio")), windows, language);
            ASSERT_TRUE(r.status.ok()) << r.status.error().english;
            EXPECT_EQ(textAt(r.book, "F2"), language == ReportLanguage::Italian ? c.italian : c.english)
                << c.colour;
            EXPECT_EQ(textAt(r.book, "E2"), "=1");
            EXPECT_EQ(marked(r.book, "F2"), c.marked) << c.colour;
            EXPECT_EQ(marked(r.book, "D2"), c.marked) << c.colour;
            EXPECT_FALSE(marked(r.book, "E2"));
        }
}

// A check that the window shows by two values: the value against its limit, each read as its box
// calls for; a value that is no number leaves the check not performed.
TEST(VerdictRules, AValueAgainstItsLimit) {
    const struct {
        const char* rule;
        const char* value;
        const char* limit;
        const char* verdict;
    } cases[] = {
        {"atMost", "1.000,00", "1000", "verificato"},
        {"atMost", "1.000,01", "1000", "non verificato"},
        {"atMost", "-", "1000", "non eseguito"},
        {"atLeast", "30", "29,99", "verificato"},
        {"atLeast", "30", "30,00", "verificato"},
        {"atLeast", "29.5", "30,00", "non verificato"},
        // A typed value is in point form: "30,5" is no number there.
        {"atLeast", "30,5", "30,00", "non eseguito"},
    };
    for (const auto& c : cases) {
        FakeWindows windows(RegionalFormat::italian());
        windows.texts["W.Value"] = c.value;
        windows.texts["W.Limit"] = c.limit;
        const bool point = std::string(c.rule) == "atLeast";
        const std::string value = point ? R"({"field": "W.Value", "reading": "point"})" : R"("W.Value")";
        const std::string rows = R"({"cell": "D7", "copy": "W.Value")" +
                                 std::string(point ? R"(, "reading": "point")" : "") +
                                 R"(}, {"cell": "F7", "verdict": {")" + c.rule + R"(": [)" + value +
                                 R"(, "W.Limit"]}, "marks": ["D7"]})";
        const Written r = writeMap(mapWith(rows), windows);
        ASSERT_TRUE(r.status.ok()) << r.status.error().english;
        EXPECT_EQ(textAt(r.book, "F7"), c.verdict) << c.rule << " " << c.value << " " << c.limit;
        EXPECT_EQ(marked(r.book, "D7"), std::string(c.verdict) != "verificato") << c.value;
    }
}

// A check that is not required prints the window's words for it where its verdict goes and leaves
// its other cells empty; in a frame that is hidden, every cell of a check reads "-".
TEST(VerdictRules, WaivedAndHiddenChecks) {
    FakeWindows windows(RegionalFormat::italian());
    windows.texts["W.Ratio"] = "";
    windows.texts["W.Notice"] = "Verifica non necessaria";
    windows.texts["W.Other"] = "0,40";
    windows.colours["W.Other"] = "#FF0000";
    windows.hidden.insert("W.Frame");
    windows.texts["W.Passing"] = "0,20";
    windows.colours["W.Passing"] = "#80FF80";
    const std::string waivedCheck = R"({"notice": "W.Notice", "rows": [)" + ratioCheck(5, "W.Ratio") + "]}, ";
    const std::string rows = waivedCheck + ratioCheck(2, "W.Passing") + ", " + kSummary;
    const std::string hidden =
        R"(, {"sheet": "checks", "frame": "W.Frame", "rows": [)" + ratioCheck(8, "W.Other") + "]}";
    const Written r = writeMap(mapWith(rows, hidden), windows);
    ASSERT_TRUE(r.status.ok()) << r.status.error().english;
    EXPECT_EQ(textAt(r.book, "F5"), "Verifica non necessaria");
    EXPECT_EQ(textAt(r.book, "D5"), "");
    EXPECT_EQ(textAt(r.book, "E5"), "");
    EXPECT_FALSE(marked(r.book, "F5"));
    for (const char* cell : {"D8", "E8", "F8"})
        EXPECT_EQ(textAt(r.book, cell), "-") << cell;
    EXPECT_FALSE(marked(r.book, "D8"));
    // Neither counts: the red box of a check that no load reaches fails nothing.
    EXPECT_EQ(textAt(r.book, "B1"), "verificato");
    EXPECT_FALSE(marked(r.book, "B1"));
    // A design of which no check ran passes nothing (a masonry group in compression).
    const Written none = writeMap(mapWith(waivedCheck + kSummary, hidden), windows);
    EXPECT_EQ(textAt(none.book, "B1"), "incompleto");
    EXPECT_TRUE(marked(none.book, "B1"));
}

// The design's verdict, written first on its sheet but decided by every check of the report.
TEST(VerdictRules, TheDesignsVerdictOverEveryCheck) {
    const struct {
        const char* colours[3];
        const char* italian;
        const char* english;
    } cases[] = {
        {{"#80FF80", "#80FF80", "#80FF80"}, "verificato", "satisfied"},
        {{"#80FF80", "#FF0000", "#80FF80"},
         "non verificato (verifiche in rosso)",
         "not satisfied (checks in red)"},
        {{"#EEF3FA", "#80FF80", "#80FF80"}, "incompleto", "incomplete"},
        // A failure is told before a check not performed.
        {{"#EEF3FA", "#80FF80", "#FF0000"},
         "non verificato (verifiche in rosso)",
         "not satisfied (checks in red)"},
    };
    for (const auto& c : cases)
        for (const ReportLanguage language : {ReportLanguage::Italian, ReportLanguage::English}) {
            FakeWindows windows(RegionalFormat::english());
            std::string rows = kSummary;
            for (int i = 0; i < 3; ++i) {
                const std::string box = "W.Ratio" + std::to_string(i);
                windows.texts[box] = "0.50";
                windows.colours[box] = c.colours[i];
                rows += ", " + ratioCheck(2 + i, box);
            }
            const Written r = writeMap(mapWith(rows), windows, language);
            ASSERT_TRUE(r.status.ok()) << r.status.error().english;
            const std::string expected = language == ReportLanguage::Italian ? c.italian : c.english;
            EXPECT_EQ(textAt(r.book, "B1"), expected);
            EXPECT_EQ(marked(r.book, "B1"), expected != "verificato" && expected != "satisfied");
        }
}

TEST(VerdictRules, TheFirstSheetNamesTheFileTheDateAndTheProgram) {
    const std::string rows = R"({"cell": "B11", "projectFile": "W"}, {"cell": "B12", "fact": "date"},
                                {"cell": "B13", "fact": "program"})";
    const ReportFacts facts{{2024, 3, 5}, "3.0"};
    FakeWindows windows(RegionalFormat::italian());
    const Written unsaved = writeMap(mapWith(rows), windows, ReportLanguage::Italian, facts);
    EXPECT_EQ(textAt(unsaved.book, "B11"), "non salvato");
    EXPECT_EQ(textAt(unsaved.book, "B12"), "5 marzo 2024");
    EXPECT_EQ(textAt(unsaved.book, "B13"), "Tenacor Design Software 3.0");
    windows.projectFiles["W"] = "/home/studio/progetti/pila 3.ternuTR";
    const Written saved = writeMap(mapWith(rows), windows, ReportLanguage::English, facts);
    EXPECT_EQ(textAt(saved.book, "B11"), "pila 3.ternuTR");
    EXPECT_EQ(textAt(saved.book, "B12"), "5 March 2024");
    EXPECT_EQ(dateText({2025, 12, 31}, ReportLanguage::Italian), "31 dicembre 2025");
    EXPECT_EQ(dateText({2025, 1, 1}, ReportLanguage::English), "1 January 2025");
}

TEST(VerdictRules, RefusesAVerdictItCannotGive) {
    const char* withoutVerdicts = R"({"template": "t.json", "sheets": [{"key": "a", "name": "A"}],
        "blocks": [{"sheet": "a", "rows": [{"cell": "F2", "verdict": {"ratio": "W.R"}}]}]})";
    const std::string cases[] = {
        withoutVerdicts,
        mapWith(R"({"cell": "F2", "verdict": {"ratio": "Ratio"}})"),
        mapWith(R"({"cell": "F2", "verdict": {"atMost": ["W.Value"]}})"),
        mapWith(R"({"cell": "F2", "verdict": {"below": ["W.Value", "W.Limit"]}})"),
        mapWith(R"({"cell": "F2", "summary": {"satisfied": "ok"}})"),
        mapWith(R"({"cell": "F2", "fact": "time"})"),
    };
    for (const std::string& json : cases) {
        const auto map = parseCellMap(json, "verdetti.json");
        ASSERT_FALSE(map.ok()) << json;
        EXPECT_EQ(map.error().kind, wb::ErrorKind::BadCellMap);
        EXPECT_NE(map.error().italian, map.error().english) << json;
    }
    // A mark on a cell that the template does not offer, or a mark style that it lacks.
    auto layout = wb::parseTemplate(kTemplate, "t.json");
    ASSERT_TRUE(layout.ok());
    const auto beyond =
        parseCellMap(mapWith(R"({"cell": "F2", "verdict": {"ratio": "W.R"}, "marks": ["Z2"]})"), "v.json");
    ASSERT_TRUE(beyond.ok());
    EXPECT_EQ(checkCellMap(beyond.value(), ReportLanguage::Italian, layout.value()).error().kind,
              wb::ErrorKind::UnknownCell);
    std::string unmarked = mapWith(ratioCheck(2, "W.R"));
    unmarked.replace(unmarked.find("\"mark\": \"failing\""), 17, "\"mark\": \"rosso\"");
    const auto noStyle = parseCellMap(unmarked, "v.json");
    ASSERT_TRUE(noStyle.ok());
    const auto refused = checkCellMap(noStyle.value(), ReportLanguage::Italian, layout.value());
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().kind, wb::ErrorKind::UnknownStyle);
    EXPECT_NE(refused.error().italian.find("\"rosso\""), std::string::npos);
}
