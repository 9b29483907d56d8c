// The workbook layer: templates read and refused, writes and protections of the workbook in
// memory, and saves that never touch the template and never leave a half-written file.
#include "platform/headless/headless_services.h"
#include "platform/workbook/chart_plane.h"
#include "platform/workbook/workbook.h"
#include "platform/workbook/workbook_viewer.h"
#include "platform/workbook/zip_package.h"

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
        {R"({"sheets": [{"name": "A", "charts": [{"type": "scatter", "anchor": "A1", "extent": "B1:B2",
            "series": [{"x": "A1:A2", "y": "B1:B2"}]}]}]})",
         "the chart's extent is two cells side by side"},
        {R"({"sheets": [{"name": "A", "page": {"scale": 5}}]})",
         "the print scale is a percentage from 10 to 400"},
        {R"({"sheets": [{"name": "A", "page": {"scale": 80, "fitWidth": 1}}]})", "to a scale or to a width"},
        {R"({"sheets": [{"name": "A", "page": {"fitWidth": 1, "breaks": [40]}}]})", "keeps no page breaks"},
        {R"({"sheets": [{"name": "A", "page": {"breaks": [40, 30]}}]})", "in order"},
        {R"({"sheets": [{"name": "A", "page": {"breaks": [1]}}]})", "page breaks are rows from 2 to 1000"},
        {R"({"sheets": [{"name": "A", "page": {"printArea": "A1:CW10"}}]})", "\"A1:CW10\" lies beyond"},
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

TEST(WorkbookTemplate, ReadsThePlaneOfAChartAndHowASheetPrints) {
    const auto layout = wb::parseTemplate(
        R"({"sheets": [{"name": "A", "page": {"scale": 68, "printArea": "A1:I72", "breaks": [44, 85]},
            "charts": [{"type": "scatter", "anchor": "A1", "extent": "B116:C116",
                        "series": [{"x": "A1:A2", "y": "B1:B2"}]}]}]})",
        "good.json");
    ASSERT_TRUE(layout.ok()) << layout.error().english;
    const wb::SheetTemplate& sheet = layout.value().sheets[0];
    EXPECT_EQ(sheet.charts[0].extent, (wb::CellRange{{115, 1}, {115, 2}}));
    EXPECT_EQ(sheet.page.scale, 68);
    EXPECT_EQ(sheet.page.printArea, (wb::CellRange{{0, 0}, {71, 8}}));
    EXPECT_EQ(sheet.page.breaks, (std::vector<int>{43, 84}));
}

// The plot area inside the axes, as fractions of the chart: within the room between a 4 % margin
// at either side, the title's top tenth and the legend's bottom tenth, as large as one scale allows,
// centred. Worked by hand.
TEST(ChartPlane, PlotAreaKeepsThePlanesProportions) {
    const struct {
        double width, height;
        int chartWidth, chartHeight;
        wb::PlotArea area;
    } cases[] = {
        // Room 662.4 x 416 px; 416 / 5715 px per twip governs: 416 x 7453 / 5715 = 542.51 px wide.
        {7453, 5715, 720, 520, {0.04 + (0.92 - 542.5106 / 720) / 2, 0.1, 542.5106 / 720, 0.8}},
        // A plane seven times as high as wide: 416 / 700 px per unit, 59.43 px wide.
        {100, 700, 720, 520, {0.04 + (0.92 - 59.42857 / 720) / 2, 0.1, 59.42857 / 720, 0.8}},
        // A wide plane: 662.4 / 1000 governs, 66.24 px high.
        {1000, 100, 720, 520, {0.04, 0.1 + (0.8 - 66.24 / 520) / 2, 0.92, 66.24 / 520}},
    };
    for (const auto& c : cases) {
        const wb::PlotArea a = wb::planePlotArea(c.width, c.height, c.chartWidth, c.chartHeight);
        EXPECT_NEAR(a.x, c.area.x, 1e-6);
        EXPECT_NEAR(a.y, c.area.y, 1e-6);
        EXPECT_NEAR(a.w, c.area.w, 1e-6);
        EXPECT_NEAR(a.h, c.area.h, 1e-6);
        // One scale: pixels per unit across equal pixels per unit down.
        EXPECT_NEAR(a.w * c.chartWidth / c.width, a.h * c.chartHeight / c.height, 1e-9);
    }
}

TEST(ChartPlane, ThePartsOfTheFileTakeThePlotAreaAndTheChartsOwnSize) {
    const std::string chart = "<c:chart><c:plotArea><c:layout/><c:scatterChart/></c:plotArea></c:chart>";
    const auto laidOut = wb::withPlotArea(chart, {0.125, 0.1, 0.75, 0.8});
    ASSERT_TRUE(laidOut.has_value());
    EXPECT_NE(laidOut->find("<c:layoutTarget val=\"inner\"/><c:xMode val=\"edge\"/><c:yMode val=\"edge\"/>"
                            "<c:x val=\"0.125000\"/><c:y val=\"0.100000\"/><c:w val=\"0.750000\"/>"
                            "<c:h val=\"0.800000\"/>"),
              std::string::npos);
    EXPECT_FALSE(wb::withPlotArea("<c:chart/>", {}).has_value());

    const std::string anchor =
        "<xdr:twoCellAnchor editAs=\"oneCell\"><xdr:from><xdr:col>0</xdr:col></xdr:from>"
        "<xdr:to><xdr:col>5</xdr:col></xdr:to><xdr:graphicFrame/></xdr:twoCellAnchor>";
    const auto sized = wb::withFixedSize("<xdr:wsDr>" + anchor + anchor + "</xdr:wsDr>", 1, 720, 520);
    ASSERT_TRUE(sized.has_value());
    // 720 x 520 px of 9525 EMU each; the first anchor stays as it was.
    EXPECT_EQ(*sized, "<xdr:wsDr>" + anchor +
                          "<xdr:oneCellAnchor><xdr:from><xdr:col>0</xdr:col></xdr:from>"
                          "<xdr:ext cx=\"6858000\" cy=\"4953000\"/><xdr:graphicFrame/></xdr:oneCellAnchor>"
                          "</xdr:wsDr>");
    EXPECT_FALSE(wb::withFixedSize("<xdr:wsDr>" + anchor + "</xdr:wsDr>", 1, 720, 520).has_value());
}

// A saved workbook read as a package: a part by its name, the package made anew with one part
// replaced and every other one as it was; bytes that are no package refused.
TEST(ZipPackage, ReadsAndReplacesPartsOfASavedWorkbook) {
    Folder folder;
    const fs::path file = folder.path() / "small.xlsx";
    ASSERT_TRUE(smallWorkbook().save(file).ok());
    const auto package = wb::ZipPackage::fromBytes(bytesOf(file), file.string());
    ASSERT_TRUE(package.ok()) << package.error().english;
    const auto types = package.value().part("[Content_Types].xml");
    ASSERT_TRUE(types.ok());
    EXPECT_EQ(types.value().rfind("<?xml", 0), 0u);
    const auto workbookPart = package.value().part("xl/workbook.xml");
    ASSERT_TRUE(workbookPart.ok());

    const auto remade = package.value().withParts({{"xl/workbook.xml", workbookPart.value() + "<!-- x -->"}});
    ASSERT_TRUE(remade.ok());
    const auto again = wb::ZipPackage::fromBytes(remade.value(), "remade");
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.value().part("xl/workbook.xml").value(), workbookPart.value() + "<!-- x -->");
    EXPECT_EQ(again.value().part("[Content_Types].xml").value(), types.value());

    EXPECT_FALSE(package.value().part("xl/none.xml").ok());
    EXPECT_FALSE(package.value().withParts({{"xl/none.xml", ""}}).ok());
    for (const std::string& bytes : {std::string(), std::string("PK\x03\x04 not a package"),
                                     bytesOf(file).substr(0, bytesOf(file).size() / 2)})
        EXPECT_FALSE(wb::ZipPackage::fromBytes(bytes, "broken").ok());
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
