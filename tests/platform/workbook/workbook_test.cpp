// The workbook layer: templates read and refused, writes and protections of the workbook in
// memory, and saves that never touch the template and never leave a half-written file.
#include "platform/headless/headless_services.h"
#include "platform/workbook/workbook.h"
#include "platform/workbook/workbook_viewer.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace wb = tenacor::workbook;
namespace fs = std::filesystem;

namespace {

const fs::path kSmallTemplate = fs::path(TEST_FIXTURES) / "small_template.json";

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class Folder {
public:
    Folder() {
        path_ = fs::temp_directory_path() /
                ("workbook_test_" + std::to_string(::getpid()) + "_" + std::to_string(++count_));
        fs::create_directories(path_);
    }
    ~Folder() {
        std::error_code e;
        fs::permissions(path_, fs::perms::owner_all, e);
        fs::remove_all(path_, e);
    }
    const fs::path& path() const { return path_; }

private:
    static inline int count_ = 0;
    fs::path path_;
};

// A template of one sheet with one chart of the given sides ("\"width\": 480" or none).
std::string chartTemplate(const std::string& sides) {
    return R"({"sheets": [{"name": "A", "charts": [{"type": "scatter", "anchor": "A1", )" +
           (sides.empty() ? "" : sides + ", ") + R"("series": [{"x": "A1:A2", "y": "B1:B2"}]}]}]})";
}

wb::Workbook smallWorkbook() {
    auto layout = wb::parseTemplate(bytesOf(kSmallTemplate), kSmallTemplate);
    EXPECT_TRUE(layout.ok()) << layout.error().english;
    return wb::Workbook(std::move(layout).value(), "schede");
}

} // namespace

TEST(CellRef, ReadsAndNamesCells) {
    EXPECT_EQ(wb::parseCell("D7"), (wb::CellRef{6, 3}));
    EXPECT_EQ(wb::parseCell("AA100"), (wb::CellRef{99, 26}));
    for (const char* bad : {"", "7D", "$D$7", "D0", "d7", "D", "D7 "})
        EXPECT_FALSE(wb::parseCell(bad)) << bad;
    EXPECT_EQ(wb::cellName({113, 2}), "C114");
    EXPECT_FALSE(wb::parseRange("C4:B2"));
    EXPECT_EQ(wb::absoluteRange("N+T", *wb::parseRange("B101:B104")), "='N+T'!$B$101:$B$104");
}

TEST(WorkbookTemplate, ReadsLayout) {
    const auto layout = wb::parseTemplate(bytesOf(kSmallTemplate), kSmallTemplate);
    ASSERT_TRUE(layout.ok()) << layout.error().english;
    const wb::SheetTemplate* one = layout.value().sheet("Uno");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->columnWidths.at(2), 12);
    EXPECT_EQ(one->merged.size(), 2u);
    EXPECT_TRUE(one->isUnlocked({1, 3}));
    ASSERT_EQ(one->charts.size(), 1u);
    EXPECT_TRUE(one->charts[0].yReversed);
    EXPECT_EQ(one->cellAt({2, 1})->kind, wb::TemplateCell::Kind::Formula);
}

TEST(WorkbookTemplate, RefusesWhatItCannotUse) {
    const struct {
        const char* json;
        const char* says;
    } cases[] = {
        {"{", "JSON"},
        {R"({"sheets": []})", "no sheets"},
        {R"({"sheets": [{"name": "A"}, {"name": "A"}]})", "given twice"},
        {R"({"sheets": [{"name": "A", "cells": [{"cell": "B0", "text": "x"}]}]})", "not a cell"},
        {R"({"sheets": [{"name": "A", "cells": [{"cell": "B2", "text": "x", "style": "none"}]}]})",
         "no style"},
        {R"({"sheets": [{"name": "A", "cells": [{"cell": "B2", "formula": "B3"}]}]})", "begins with"},
        {R"({"styles": {"s": {"colour": "#000000"}}, "sheets": [{"name": "A"}]})", "unknown property"},
        {R"({"sheets": [{"name": "A", "charts": [{"type": "pie", "anchor": "A1"}]}]})", "scatter"},
        // Ranges beyond the area a sheet may use: a whole sheet would never finish writing.
        {R"({"sheets": [{"name": "A", "fields": [{"range": "A1:XFD1048576"}]}]})",
         "\"A1:XFD1048576\" lies beyond the area a report sheet may use, A1:CV1000"},
        {R"({"sheets": [{"name": "A", "merged": ["A1:XFD1048576"]}]})", "\"A1:XFD1048576\" lies beyond"},
        {R"({"sheets": [{"name": "A", "unlocked": ["A1:XFD1048576"]}]})", "\"A1:XFD1048576\" lies beyond"},
        {R"({"sheets": [{"name": "A", "fields": [{"range": "A1001"}]}]})", "\"A1001\" lies beyond"},
        {R"({"sheets": [{"name": "A", "fields": [{"range": "CW1"}]}]})", "\"CW1\" lies beyond"},
        {R"({"sheets": [{"name": "A", "cells": [{"cell": "A1001", "text": "x"}]}]})",
         "\"A1001\" lies beyond"},
        {R"({"sheets": [{"name": "A", "columns": {"A:XFD": 8}}]})", "\"A:XFD\" lies beyond"},
        {R"({"sheets": [{"name": "A", "rows": {"1048576": 8}}]})", "\"1048576\" lies beyond"},
        // Two sheets of 1000 rows by 100 columns and one more cell: 200,001 cells.
        {R"({"sheets": [{"name": "A", "fields": [{"range": "CV1000"}]}, {"name": "B", "unlocked": ["A1:CV1000"]},
            {"name": "C", "cells": [{"cell": "A1", "text": "x"}]}]})",
         "the sheets together use 200001 cells, more than the 100000 a template may use"},
    };
    for (const auto& c : cases) {
        const auto layout = wb::parseTemplate(c.json, "bad.json");
        ASSERT_FALSE(layout.ok()) << c.json;
        EXPECT_EQ(layout.error().kind, wb::ErrorKind::BadTemplate);
        EXPECT_NE(layout.error().english.find(c.says), std::string::npos) << layout.error().english;
        EXPECT_NE(layout.error().english.find("bad.json"), std::string::npos);
    }
    // Chart sides are whole pixels within the used area at the default sizes, 6400 x 20000.
    const struct {
        const char* sides;
        const char* says;
    } charts[] = {
        {R"("width": 2147483647)", "the chart's width is not a whole number of pixels from 1 to 6400"},
        {R"("height": 2147483647)", "the chart's height is not a whole number of pixels from 1 to 20000"},
        {R"("width": 6401)", "the chart's width"},
        {R"("height": 20001)", "the chart's height"},
        {R"("width": 0)", "the chart's width"},
        {R"("height": -360)", "the chart's height"},
        {R"("width": 480.5)", "the chart's width"},
        {R"("width": "480")", "the chart's width"},
    };
    for (const auto& c : charts) {
        const auto layout = wb::parseTemplate(chartTemplate(c.sides), "bad.json");
        ASSERT_FALSE(layout.ok()) << c.sides;
        EXPECT_NE(layout.error().english.find(c.says), std::string::npos) << layout.error().english;
        EXPECT_NE(layout.error().english.find("bad.json"), std::string::npos);
    }
    // The corner of the area itself is a cell a template may use.
    EXPECT_TRUE(
        wb::parseTemplate(R"({"sheets": [{"name": "A", "fields": [{"range": "A1:CV1000"}]}]})", "good.json")
            .ok());
    // The largest chart, and the sizes of a chart that gives none.
    const auto largest = wb::parseTemplate(chartTemplate(R"("width": 6400, "height": 20000)"), "good.json");
    ASSERT_TRUE(largest.ok()) << largest.error().english;
    EXPECT_EQ(largest.value().sheets[0].charts[0].width, 6400);
    EXPECT_EQ(largest.value().sheets[0].charts[0].height, 20000);
    const auto unsized = wb::parseTemplate(chartTemplate(""), "good.json");
    ASSERT_TRUE(unsized.ok()) << unsized.error().english;
    EXPECT_EQ(unsized.value().sheets[0].charts[0].width, 480);
    EXPECT_EQ(unsized.value().sheets[0].charts[0].height, 360);
    // 1000 x 100 = 100,000 cells in one sheet, or 500 x 100 in each of two, is the most a template may use.
    EXPECT_TRUE(wb::parseTemplate(R"({"sheets": [{"name": "A", "merged": ["CV1000"]}]})", "good.json").ok());
    EXPECT_TRUE(
        wb::parseTemplate(
            R"({"sheets": [{"name": "A", "fields": [{"range": "A1:CV500"}]}, {"name": "B", "unlocked": ["CV500"]}]})",
            "good.json")
            .ok());
}

TEST(Workbook, WritesOnlyFieldsOfNamedUnprotectedSheets) {
    wb::Workbook book = smallWorkbook();
    // As the template comes, every sheet is protected with the sheet password.
    EXPECT_EQ(book.writeText("Uno", {1, 1}, "x").error().kind, wb::ErrorKind::SheetProtected);
    EXPECT_EQ(book.unprotect("Uno", "altro").error().kind, wb::ErrorKind::WrongPassword);
    ASSERT_TRUE(book.unprotect("Uno", "schede").ok());
    EXPECT_TRUE(book.writeNumber("Uno", {1, 1}, 12.5).ok());
    EXPECT_EQ(book.writeText("Uno", {0, 0}, "x").error().kind, wb::ErrorKind::UnknownCell);
    // A sheet that the template lacks is an error, and nothing lands in another sheet.
    EXPECT_EQ(book.writeText("Dati", {1, 1}, "x").error().kind, wb::ErrorKind::MissingSheet);
    EXPECT_EQ(book.select("Dati").error().kind, wb::ErrorKind::MissingSheet);
    EXPECT_EQ(book.written("Uno").size(), 1u);
    EXPECT_TRUE(book.written("N+T").empty());
    // Each sheet is protected once.
    EXPECT_TRUE(book.protect("Uno", "schede").ok());
    EXPECT_EQ(book.protect("Uno", "schede").error().kind, wb::ErrorKind::AlreadyProtected);
    EXPECT_EQ(book.protectionPassword("Uno"), "schede");
}

TEST(Workbook, SavesUnderNewNameAndNeverOverTheTemplate) {
    Folder folder;
    const fs::path copy = folder.path() / "small_template.json";
    fs::copy_file(kSmallTemplate, copy);
    const std::string before = bytesOf(copy);
    auto layout = wb::parseTemplate(bytesOf(copy), copy);
    ASSERT_TRUE(layout.ok());
    wb::Workbook book(std::move(layout).value(), "schede");

    const auto onTemplate = book.save(copy);
    ASSERT_FALSE(onTemplate.ok());
    EXPECT_EQ(onTemplate.error().kind, wb::ErrorKind::TemplateTarget);
    EXPECT_EQ(bytesOf(copy), before);

    const fs::path target = wb::freshFileName(folder.path(), "RapportoBF");
    EXPECT_EQ(target.filename(), "RapportoBF.xlsx");
    ASSERT_TRUE(book.save(target).ok());
    EXPECT_EQ(wb::freshFileName(folder.path(), "RapportoBF").filename(), "RapportoBF (2).xlsx");
    EXPECT_EQ(bytesOf(target).substr(0, 2), "PK");
    EXPECT_EQ(bytesOf(copy), before);
    // Only the template and the report are in the folder: no partial file is left.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

TEST(Workbook, RefusesAFolderThatTakesNoFiles) {
    if (::geteuid() == 0) {
        // The superuser writes everywhere: a missing folder stands for one that refuses.
        const auto saved = smallWorkbook().save("/nowhere/at/all/RapportoBF.xlsx");
        ASSERT_FALSE(saved.ok());
        EXPECT_EQ(saved.error().kind, wb::ErrorKind::UnwritableFolder);
        EXPECT_NE(saved.error().english.find("/nowhere/at/all"), std::string::npos);
        return;
    }
    Folder folder;
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const auto saved = smallWorkbook().save(folder.path() / "RapportoBF.xlsx");
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error().kind, wb::ErrorKind::UnwritableFolder);
}

TEST(WorkbookViewer, NamesTheSavedFileWhenNoProgramStarts) {
    Folder folder;
    tenacor::services::HeadlessServices services(folder.path(), tenacor::services::RegionalFormat::italian(),
                                                 1040);
    const fs::path missing = folder.path() / "RapportoBF.xlsx";
    const auto shown = wb::showWorkbook(services, missing);
    ASSERT_FALSE(shown.ok());
    EXPECT_EQ(shown.error().kind, wb::ErrorKind::ViewerNotStarted);
    EXPECT_NE(shown.error().italian.find(missing.string()), std::string::npos);
    std::ofstream(missing) << "x";
    EXPECT_TRUE(wb::showWorkbook(services, missing).ok());
    ASSERT_EQ(services.shellCalls().size(), 2u);
    EXPECT_EQ(services.shellCalls()[1].target, missing.string());
}
