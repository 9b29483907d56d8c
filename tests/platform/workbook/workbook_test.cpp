// The workbook layer: templates read and refused, writes and protections of the workbook in
// memory, and saves that never touch the template and never leave a half-written file.
#include "largest_template.h"
#include "platform/headless/headless_services.h"
#include "platform/workbook/chart_plane.h"
#include "platform/workbook/document_parts.h"
#include "platform/workbook/workbook.h"
#include "platform/workbook/workbook_viewer.h"
#include "platform/workbook/writer_refusal.h"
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
                ("workbook_test_" + std::to_string(::getpid()) + "_" + std::to_string(++foldersMade));
        fs::create_directories(path_);
    }
    ~Folder() {
        std::error_code e;
        fs::permissions(path_, fs::perms::owner_all, e);
        fs::remove_all(path_, e);
    }
    const fs::path& path() const { return path_; }

private:
    static inline int foldersMade = 0;
    fs::path path_;
};

// A template of one sheet with one chart of the given sides ("\"width\": 480" or none).
std::string chartTemplate(const std::string& sides) {
    return R"({"sheets": [{"name": "A", "charts": [{"type": "scatter", "anchor": "A1", )" +
           (sides.empty() ? "" : sides + ", ") + R"("series": [{"x": "A1:A2", "y": "B1:B2"}]}]}]})";
}

// `count` copies of `entry` joined by commas.
std::string copies(const std::string& entry, std::size_t count) {
    std::string list;
    for (std::size_t i = 0; i < count; ++i)
        list += (i == 0 ? "" : ",") + entry;
    return list;
}

// One sheet "A" whose list `key` holds `count` copies of `entry`.
std::string sheetWith(const char* key, const std::string& entry, std::size_t count) {
    return R"({"sheets": [{"name": "A", ")" + std::string(key) + R"(": [)" + copies(entry, count) + "]}]}";
}

std::size_t filesIn(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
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
    EXPECT_TRUE(
        wb::parseTemplate(R"({"sheets": [{"name": "A", "merged": ["CU1000:CV1000"]}]})", "good.json").ok());
    EXPECT_TRUE(
        wb::parseTemplate(
            R"({"sheets": [{"name": "A", "fields": [{"range": "A1:CV500"}]}, {"name": "B", "unlocked": ["CV500"]}]})",
            "good.json")
            .ok());
}

// What a template holds is bounded, so that every report is saved in a fraction of a second: a
// template beyond a bound is refused with the file, the count and the bound, in either language.
TEST(WorkbookTemplate, RefusesATemplateBeyondItsBounds) {
    const std::string chart =
        R"({"type": "scatter", "anchor": "A1", "series": [{"x": "A1:A2", "y": "B1:B2"}]})";
    std::string sheets;
    for (int i = 1; i <= 101; ++i)
        sheets += std::string(i == 1 ? "" : ",") + R"({"name": "S)" + std::to_string(i) + "\"}";
    const struct {
        std::string json;
        const char* english;
        const char* italian;
    } cases[] = {
        // Ten thousand copies of a field over the whole area: a billion cells to write.
        {sheetWith("fields", R"({"range": "A1:CV1000"})", 10000),
         "the fields cover 1000000000 cells, counted once for each range that covers them, more than the "
         "100000 a template may have",
         "i campi coprono 1000000000 celle, contate una volta per ogni intervallo che le copre, più delle "
         "100000 che un modello può avere"},
        // The whole area and one cell more.
        {sheetWith("fields", R"({"range": "A1:CV1000"}, {"range": "A1"})", 1),
         "the fields cover 100001 cells", "i campi coprono 100001 celle"},
        {sheetWith("merged", R"("A1:CV1000")", 10000), "the merged ranges cover 1000000000 cells",
         "gli intervalli uniti coprono 1000000000 celle"},
        {sheetWith("unlocked", R"("A1:CV1000")", 10000), "the unlocked ranges cover 1000000000 cells",
         "gli intervalli sbloccati coprono 1000000000 celle"},
        // The file keeps a copy of the values that chart series read.
        {R"({"sheets": [{"name": "A", "charts": [{"type": "scatter", "anchor": "A1", "series": [)" +
             copies(R"({"x": "A1:A1000", "y": "B1:B1000"})", 51) + "]}]}]}",
         "the chart series cover 102000 cells", "le serie dei grafici coprono 102000 celle"},
        {R"({"sheets": [)" + sheets + "]}",
         "the template has 101 sheets, more than the 100 a template may have",
         "il modello ha 101 fogli, più dei 100 che un modello può avere"},
        {sheetWith("charts", chart, 101),
         "the template has 101 charts, more than the 100 a template may have",
         "il modello ha 101 grafici, più dei 100 che un modello può avere"},
        {R"({"sheets": [{"name": "A", "charts": [{"type": "scatter", "anchor": "A1", "series": [)" +
             copies(R"({"x": "A1:A2", "y": "B1:B2"})", 1001) + "]}]}]}",
         "the template has 1001 chart series, more than the 1000 a template may have",
         "il modello ha 1001 serie di grafici, più delle 1000 che un modello può avere"},
    };
    for (const auto& c : cases) {
        const auto layout = wb::parseTemplate(c.json, "/modelli/bad.json");
        ASSERT_FALSE(layout.ok()) << c.english;
        EXPECT_EQ(layout.error().kind, wb::ErrorKind::BadTemplate);
        EXPECT_EQ(layout.error().english.rfind("The report template cannot be used:\n/modelli/bad.json\n", 0),
                  0u)
            << layout.error().english;
        EXPECT_NE(layout.error().english.find(c.english), std::string::npos) << layout.error().english;
        EXPECT_EQ(layout.error().italian.rfind(
                      "Il modello del rapporto non è utilizzabile:\n/modelli/bad.json\n", 0),
                  0u)
            << layout.error().italian;
        EXPECT_NE(layout.error().italian.find(c.italian), std::string::npos) << layout.error().italian;
    }
}

// What the spreadsheet file would not hold, or would hide, is refused when the template is read,
// naming the sheet and the cell: a sheet name a spreadsheet does not take, a merged range of one
// cell or over another, a cell or a field under a merged range (only its first cell shows), a text
// longer than a cell holds.
TEST(WorkbookTemplate, RefusesWhatTheFileWouldNotHold) {
    const std::string longText(wb::kLongestCellText + 1, 'x');
    // 32,767 characters of two bytes each fit a cell; one more does not.
    std::string longAccents;
    for (std::size_t i = 0; i <= wb::kLongestCellText; ++i)
        longAccents += "è";
    const struct {
        std::string json;
        const char* english;
        const char* italian;
    } cases[] = {
        {R"({"sheets": [{"name": "Verifiche di trazione e di taglio"}]})",
         "the sheet name \"Verifiche di trazione e di taglio\" is longer than the 31 characters a "
         "spreadsheet takes",
         "il nome del foglio \"Verifiche di trazione e di taglio\" supera i 31 caratteri che un foglio "
         "elettronico "
         "accetta"},
        {R"({"sheets": [{"name": "N/V"}]})",
         "the sheet name \"N/V\" holds \"/\", which a spreadsheet does not take in a sheet name ([ ] : * ? / "
         "\\)",
         "il nome del foglio \"N/V\" contiene \"/\", che un foglio elettronico non accetta nel nome di un "
         "foglio"},
        {R"({"sheets": [{"name": "Dati[1]"}]})", "holds \"[\"", "contiene \"[\""},
        {R"({"sheets": [{"name": "'Dati"}]})", "the sheet name \"'Dati\" begins or ends with an apostrophe",
         "il nome del foglio \"'Dati\" comincia o finisce con un apostrofo"},
        {R"({"sheets": [{"name": "history"}]})",
         "the sheet name \"history\" is reserved by spreadsheet programs",
         "il nome del foglio \"history\" è riservato dai fogli elettronici"},
        {R"({"sheets": [{"name": "Dati"}, {"name": "DATI"}]})",
         "sheet \"DATI\" given twice (sheet names are told apart regardless of capitals)",
         "foglio \"DATI\" dato due volte (i nomi dei fogli non si distinguono per le maiuscole)"},
        {R"({"sheets": [{"name": "A", "merged": ["B2"]}]})",
         "sheet \"A\": the merged range \"B2\" is one cell; a merged range joins two cells or more",
         "foglio \"A\": l'intervallo unito \"B2\" è una sola cella; un intervallo unito unisce due o più "
         "celle"},
        {R"({"sheets": [{"name": "A", "merged": ["A1:B2", "B2:C3"]}]})",
         "sheet \"A\": the merged ranges \"A1:B2\" and \"B2:C3\" overlap",
         "foglio \"A\": gli intervalli uniti \"A1:B2\" e \"B2:C3\" si sovrappongono"},
        {R"({"sheets": [{"name": "A", "merged": ["A1:B1"], "cells": [{"cell": "B1", "text": "kN"}]}]})",
         "sheet \"A\": cell B1 lies under the merged range \"A1:B1\", which shows only its first cell A1",
         "foglio \"A\": la cella B1 sta sotto l'intervallo unito \"A1:B1\", che mostra solo la sua prima "
         "cella A1"},
        {R"({"sheets": [{"name": "A", "merged": ["B2:B3"], "fields": [{"range": "A3:C3"}]}]})",
         "sheet \"A\": the field \"A3:C3\" takes in cell B3 under the merged range \"B2:B3\", which shows "
         "only its "
         "first cell B2",
         "foglio \"A\": il campo \"A3:C3\" comprende la cella B3 sotto l'intervallo unito \"B2:B3\", che "
         "mostra "
         "solo la sua prima cella B2"},
        {R"({"sheets": [{"name": "A", "cells": [{"cell": "D7", "text": ")" + longText + R"("}]}]})",
         "sheet \"A\": the text of cell D7 has 32768 characters, more than the 32767 a cell holds",
         "foglio \"A\": il testo della cella D7 ha 32768 caratteri, più dei 32767 che una cella contiene"},
        {R"({"sheets": [{"name": "A", "cells": [{"cell": "D7", "text": ")" + longAccents + R"("}]}]})",
         "the text of cell D7 has 32768 characters", "il testo della cella D7 ha 32768 caratteri"},
    };
    for (const auto& c : cases) {
        const auto layout = wb::parseTemplate(c.json, "/modelli/bad.json");
        ASSERT_FALSE(layout.ok()) << c.english;
        EXPECT_EQ(layout.error().kind, wb::ErrorKind::BadTemplate);
        EXPECT_NE(layout.error().english.find("/modelli/bad.json\n"), std::string::npos);
        EXPECT_NE(layout.error().english.find(c.english), std::string::npos) << layout.error().english;
        EXPECT_NE(layout.error().italian.find(c.italian), std::string::npos) << layout.error().italian;
    }
    // At the limits: 31 characters, an apostrophe inside, a merged pair whose first cell holds a text
    // and a field, the longest text.
    longAccents.erase(longAccents.size() - 2);
    for (const std::string& json :
         {std::string(
              R"({"sheets": [{"name": "Verifiche a trazione e a taglio"}, {"name": "Dell'ancorante"}]})"),
          std::string(
              R"({"sheets": [{"name": "A", "merged": ["A1:B1"], "cells": [{"cell": "A1", "text": "kN"}],
                          "fields": [{"range": "A1"}]}]})"),
          R"({"sheets": [{"name": "A", "cells": [{"cell": "D7", "text": ")" + longAccents + R"("}]}]})"}) {
        const auto layout = wb::parseTemplate(json, "good.json");
        EXPECT_TRUE(layout.ok()) << layout.error().english;
    }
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

// The largest template there may be saves whole: every merged pair, every field the report wrote,
// the longest texts of the template and of the report. (How long it takes is the benchmark's.)
TEST(Workbook, SavesTheLargestTemplateWhole) {
    auto layout = wb::parseTemplate(wb::testing::largestTemplate(), "largest.json");
    ASSERT_TRUE(layout.ok()) << layout.error().english;
    wb::Workbook book(std::move(layout).value(), "schede");
    ASSERT_TRUE(book.unprotect("A", "schede").ok());
    std::string accents;
    for (std::size_t i = 0; i < wb::kLongestCellText; ++i)
        accents += "è";
    for (int row = 0; row < wb::testing::kLargestTemplateRows; ++row)
        for (int column = 0; column < wb::kUsedColumns; column += 2) {
            if (row == 0 && column == 0) continue; // A1 keeps the template's longest text
            const auto written = row == 0 && column == 2
                                     ? book.writeText("A", {row, column}, accents)
                                     : book.writeNumber("A", {row, column}, row + column / 100.0);
            ASSERT_TRUE(written.ok());
        }
    ASSERT_TRUE(book.protect("A", "schede").ok());
    Folder folder;
    const fs::path file = folder.path() / "largest.xlsx";
    const auto saved = book.save(file);
    ASSERT_TRUE(saved.ok()) << saved.error().english;
    const auto package = wb::ZipPackage::fromBytes(bytesOf(file), file.string());
    ASSERT_TRUE(package.ok()) << package.error().english;
    const std::string sheet = package.value().part("xl/worksheets/sheet1.xml").value();
    EXPECT_NE(sheet.find("<mergeCells count=\"49950\">"), std::string::npos);
    // The last merged pair's first cell, as the report wrote it: row 999 + column CU 98 / 100.
    EXPECT_NE(sheet.find("<c r=\"CU999\" s=\"1\"><v>998.98</v></c>"), std::string::npos);
    const std::string strings = package.value().part("xl/sharedStrings.xml").value();
    EXPECT_NE(strings.find(">" + std::string(wb::kLongestCellText, 'x') + "<"), std::string::npos);
    EXPECT_NE(strings.find(">" + accents + "<"), std::string::npos);
    EXPECT_EQ(package.value().part("xl/worksheets/sheet100.xml").ok(), true);
    EXPECT_EQ(package.value().part("xl/charts/chart100.xml").ok(), true);
}

// A text longer than a cell holds is refused when the report writes it, naming the template, the
// sheet and the cell: the file's writer would leave the cell empty.
TEST(Workbook, RefusesATextLongerThanACellHolds) {
    wb::Workbook book = smallWorkbook();
    ASSERT_TRUE(book.unprotect("Uno", "schede").ok());
    std::string accents;
    for (std::size_t i = 0; i < wb::kLongestCellText; ++i)
        accents += "è";
    EXPECT_TRUE(book.writeText("Uno", {1, 1}, accents).ok());
    for (const std::string& text : {std::string(wb::kLongestCellText + 1, 'x'), accents + "è"}) {
        const auto refused = book.writeText("Uno", {1, 1}, text);
        ASSERT_FALSE(refused.ok());
        EXPECT_EQ(refused.error().kind, wb::ErrorKind::TextTooLong);
        const std::string file = kSmallTemplate.string();
        EXPECT_EQ(refused.error().english,
                  "The template " + file +
                      " cannot take the text for cell B2 of the sheet \"Uno\": it has 32768 "
                      "characters, more than the 32767 a cell holds.");
        EXPECT_EQ(refused.error().italian,
                  "Il modello " + file +
                      " non può accogliere il testo per la cella B2 del foglio \"Uno\": ha "
                      "32768 caratteri, più dei 32767 che una cella contiene.");
    }
    // The text written before stays.
    EXPECT_EQ(std::get<std::string>(book.written("Uno").at({1, 1}).value), accents);
}

// Should a template that was not read from its file hold what the file's writer refuses, the save
// stops naming the template, the sheet and the place, and leaves no file behind.
TEST(Workbook, ARefusalOfTheFileWriterStopsTheSaveNamingTheTemplate) {
    const auto withSheet = [](const std::string& name) {
        wb::WorkbookTemplate layout;
        layout.source = "/modelli/RapportoBF.json";
        layout.sheets.push_back({});
        layout.sheets.back().name = name;
        return layout;
    };
    wb::WorkbookTemplate longText = withSheet("Dati");
    longText.sheets[0].cells.push_back(
        {{6, 3}, wb::TemplateCell::Kind::Text, std::string(wb::kLongestCellText + 1, 'x'), 0, {}});
    wb::WorkbookTemplate oneCellMerge = withSheet("Dati");
    oneCellMerge.sheets[0].merged.push_back({{{1, 1}, {1, 1}}});
    const struct {
        wb::WorkbookTemplate layout;
        const char* english;
        const char* italian;
    } cases[] = {
        {longText,
         "the template /modelli/RapportoBF.json, sheet \"Dati\", cell D7: the text exceeds the 32767 "
         "characters a cell holds",
         "il modello /modelli/RapportoBF.json, foglio \"Dati\", cella D7: il testo supera i 32767 caratteri "
         "che una "
         "cella contiene."},
        {oneCellMerge, "the template /modelli/RapportoBF.json, sheet \"Dati\", the merged range B2:B2: ",
         "il modello /modelli/RapportoBF.json, foglio \"Dati\", l'intervallo unito B2:B2: il file non lo "
         "accetta"},
        {withSheet("N/V"), "the template /modelli/RapportoBF.json, sheet \"N/V\", the sheet's name: ",
         "il modello /modelli/RapportoBF.json, foglio \"N/V\", il nome del foglio: il nome del foglio non è "
         "valido"},
    };
    for (const auto& c : cases) {
        Folder folder;
        const fs::path target = folder.path() / "RapportoBF.xlsx";
        const auto saved = wb::Workbook(c.layout, "schede").save(target);
        ASSERT_FALSE(saved.ok()) << c.english;
        EXPECT_EQ(saved.error().kind, wb::ErrorKind::SaveFailed);
        EXPECT_EQ(saved.error().english.rfind(
                      "The report " + target.string() + " cannot be saved: " + c.english, 0),
                  0u)
            << saved.error().english;
        EXPECT_EQ(saved.error().italian.rfind(
                      "Impossibile salvare il rapporto " + target.string() + ": " + c.italian, 0),
                  0u)
            << saved.error().italian;
        EXPECT_EQ(filesIn(folder.path()), 0u) << c.english;
    }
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

// A template that is no template is refused in the user's language with what is wrong: the JSON
// reader's own words are English, and a list reads without an error of its own.
TEST(WorkbookTemplate, SaysWhatIsWrongInEitherLanguage) {
    const struct {
        const char* json;
        const char* italian;
        const char* english;
    } cases[] = {
        {"[]", "il file contiene un elenco [...], non un modello del rapporto (un oggetto {...})",
         "the file holds a list [...], not a report template (an object {...})"},
        {"{", "JSON: un oggetto non chiuso da \"}\" alla posizione 1",
         "JSON: an object not closed by \"}\" at offset 1"},
        {R"({"sheets" []})", "JSON: manca \":\" dopo un nome", "JSON: a \":\" is missing after a name"},
        {R"({"sheets": [} )", "JSON: ", "JSON: "},
        {R"({"a": "b"} x)", "JSON: altro testo dopo la fine", "JSON: more text after its end"},
        {R"({"sheets": [{"name": "A", "page": {"scale": 5}}]})",
         "la scala di stampa è una percentuale da 10 a 400",
         "the print scale is a percentage from 10 to 400"},
    };
    for (const auto& c : cases) {
        const auto layout = wb::parseTemplate(c.json, "modello.json");
        ASSERT_FALSE(layout.ok()) << c.json;
        const wb::Error& e = layout.error();
        EXPECT_NE(e.italian.find(c.italian), std::string::npos) << e.italian;
        EXPECT_NE(e.english.find(c.english), std::string::npos) << e.english;
        EXPECT_NE(e.italian.find("Il modello del rapporto non è utilizzabile:\nmodello.json"),
                  std::string::npos);
        EXPECT_NE(e.italian, e.english);
        for (const char* english : {"occurred", "unterminated", "missing", "illegal", "garbage"})
            EXPECT_EQ(e.italian.find(english), std::string::npos) << e.italian;
    }
}

// Whatever the file's writer refuses is said in both languages in our own words.
TEST(WriterRefusal, EveryRefusalHasItsReasonInBothLanguages) {
    for (int code = LXW_NO_ERROR + 1; code < LXW_MAX_ERRNO; ++code) {
        const auto error = static_cast<lxw_error>(code);
        const wb::Message reason = wb::refusalReason(error);
        EXPECT_FALSE(reason.italian.empty()) << code;
        EXPECT_NE(reason.italian, reason.english) << code;
        EXPECT_EQ(reason.italian.find(lxw_strerror(error)), std::string::npos) << reason.italian;
    }
}

// The parts of a saved file that name the program that wrote it and the language of its charts.
TEST(DocumentParts, NameTheProgramAndTheLanguage) {
    const std::string app =
        "<Properties><Application>Microsoft Excel</Application><DocSecurity>0</DocSecurity>"
        "<AppVersion>12.0000</AppVersion></Properties>";
    EXPECT_EQ(wb::withApplication(app, "Tenacor Design Software 3.0 - R&S", "3.0"),
              "<Properties><Application>Tenacor Design Software 3.0 - R&amp;S</Application>"
              "<DocSecurity>0</DocSecurity><AppVersion>3.0000</AppVersion></Properties>");
    EXPECT_EQ(wb::withApplication(app, "T", "12.34"),
              "<Properties><Application>T</Application><DocSecurity>0</DocSecurity>"
              "<AppVersion>12.0034</AppVersion></Properties>");
    // A version of another form leaves the writer's.
    EXPECT_NE(wb::withApplication(app, "T", "3.0-rc1")->find("<AppVersion>12.0000</AppVersion>"),
              std::string::npos);
    EXPECT_FALSE(wb::withApplication("<Properties/>", "T", "3.0"));
    EXPECT_EQ(wb::withChartLanguage(R"(<c:chartSpace><c:lang val="en-US"/><c:chart/>)", "it-IT"),
              R"(<c:chartSpace><c:lang val="it-IT"/><c:chart/>)");
    EXPECT_FALSE(wb::withChartLanguage("<c:chartSpace/>", "it-IT"));
}

// A chart's series drawn as a plan is: a thick line, a dashed one parted at a blank point, no
// markers, out of the legend, and a text from the cells at each point, left of it; in the saved
// part the lines are straight, a blank point a gap and each label its text alone, whatever the
// spreadsheet program takes for the parts the file leaves out.
TEST(XlsxFile, ChartSeriesDrawLinesAndTextsAsTheTemplateStyles) {
    auto layout = wb::parseTemplate(
        R"({"sheets": [{"name": "A", "fields": [{"range": "B1:D4"}], "charts": [{"type": "scatter",
            "anchor": "F1", "series": [
              {"name": "Edge", "x": "B1:B2", "y": "C1:C2", "lines": true, "lineWidth": 2.25, "markers": false},
              {"name": "Free", "x": "B1:B4", "y": "C1:C4", "lines": true, "lineWidth": 0.75, "dashed": true},
              {"name": "Words", "x": "B1:B4", "y": "C1:C4", "labels": "D1:D4", "labelPlace": "left",
               "markers": false, "legend": false}]}]}]})",
        "chart.json");
    ASSERT_TRUE(layout.ok()) << layout.error().english;
    wb::Workbook book(std::move(layout).value(), "schede");
    ASSERT_TRUE(book.unprotect("A", "schede").ok());
    const double points[][2] = {{0, 0}, {10, 10}, {20, 0}};
    const int rows[] = {0, 1, 3}; // row 3 blank
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(book.writeNumber("A", {rows[i], 1}, points[i][0]).ok());
        ASSERT_TRUE(book.writeNumber("A", {rows[i], 2}, points[i][1]).ok());
    }
    ASSERT_TRUE(book.writeText("A", {0, 3}, "c1 = 100").ok());
    ASSERT_TRUE(book.writeText("A", {3, 3}, "s1 = 250").ok());
    Folder folder;
    const fs::path file = folder.path() / "chart.xlsx";
    ASSERT_TRUE(book.save(file).ok());
    const auto package = wb::ZipPackage::fromBytes(bytesOf(file), file.string());
    ASSERT_TRUE(package.ok()) << package.error().english;
    const std::string chart = package.value().part("xl/charts/chart1.xml").value();
    const auto count = [&chart](const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = chart.find(what); at != std::string::npos; at = chart.find(what, at + 1))
            ++n;
        return n;
    };
    const std::pair<std::string, std::size_t> parts[] = {
        // 2.25 and 0.75 points of 12700 EMU.
        {"<a:ln w=\"28575\">", 1},
        {"<a:ln w=\"9525\">", 1},
        {"<a:prstDash val=\"dash\"/>", 1},
        {"<c:symbol val=\"none\"/>", 2},
        {"<c:smooth val=\"0\"/></c:ser>", 3},
        {"<c:plotVisOnly val=\"1\"/><c:dispBlanksAs val=\"gap\"/>", 1},
        {"<c:legendEntry><c:idx val=\"2\"/><c:delete val=\"1\"/></c:legendEntry>", 1},
        {"<c:legendEntry>", 1},
        // The first and last points carry their texts; the empty cells none.
        {"<a:t>c1 = 100</a:t>", 1},
        {"<a:t>s1 = 250</a:t>", 1},
        {"<c:dLbl><c:idx val=\"1\"/><c:delete val=\"1\"/></c:dLbl>", 1},
        {"<c:dLbl><c:idx val=\"2\"/><c:delete val=\"1\"/></c:dLbl>", 1},
        {"<c:dLblPos val=\"l\"/>", 3},
        {"<c:showLegendKey val=\"0\"/><c:showVal val=\"1\"/><c:showCatName val=\"0\"/><c:showSerName "
         "val=\"0\"/>",
         3},
    };
    for (const auto& [part, times] : parts)
        EXPECT_EQ(count(part), times) << part;
}

TEST(WorkbookTemplate, RefusesSeriesStylesItCannotDraw) {
    const struct {
        const char* series;
        const char* says;
    } cases[] = {
        {R"("lines": true, "lineWidth": 12.5)", "a line's width is from 0 to 12 pt"},
        {R"("lines": true, "lineWidth": -1)", "a line's width is from 0 to 12 pt"},
        {R"("labels": "C1:C3")", "a series has one label per point"},
        {R"("labels": "C1:C2", "labelPlace": "above")", "a label stands \"centre\", \"left\" or \"right\""},
    };
    for (const auto& c : cases) {
        const std::string json = R"({"sheets": [{"name": "A", "charts": [{"type": "scatter", "anchor": "A1",
            "series": [{"x": "A1:A2", "y": "B1:B2", )" +
                                 std::string(c.series) + "}]}]}]}";
        const auto layout = wb::parseTemplate(json, "bad.json");
        ASSERT_FALSE(layout.ok()) << c.series;
        EXPECT_NE(layout.error().english.find(c.says), std::string::npos) << layout.error().english;
    }
}
