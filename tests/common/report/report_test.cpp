// The report machinery: box texts into cells, the cell map's rules on the rod report's map for a
// few designs in both languages, the refusals of an export, and the report settings.
#include "common/report/cell_map_interpreter.h"
#include "common/report/cell_value.h"
#include "common/report/report_export.h"
#include "common/report/report_files.h"
#include "common/report/report_settings.h"
#include "map_run.h"
#include "report_fixtures.h"
#include "tests/temporary_folder.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

namespace fs = std::filesystem;
namespace wb = tenacor::workbook;
using namespace tenacor::report;
using tenacor::services::RegionalFormat;

namespace {

const fs::path kRodData = fs::path(TEST_REPORT_DATA);
const fs::path kFixtures = fs::path(TEST_FIXTURES);

CellMap rodMap() {
    auto map = readCellMap(kRodData / "rod_cells.json");
    EXPECT_TRUE(map.ok()) << map.error().english;
    return std::move(map).value();
}

// The rod report of a design written in memory, sheets unprotected.
wb::Workbook rodWorkbook(FakeWindows& windows, ReportLanguage language) {
    const CellMap map = rodMap();
    auto layout = readTemplate(kRodData / "templates" / map.templateFile.in(language));
    EXPECT_TRUE(layout.ok());
    wb::Workbook book(std::move(layout).value(), "");
    for (const auto& [key, names] : map.sheets)
        EXPECT_TRUE(book.unprotect(names.in(language), "").ok());
    const auto applied = applyCellMap(map, language, windows, book);
    EXPECT_TRUE(applied.ok()) << applied.error().english;
    return book;
}

std::string cellOf(const wb::Workbook& book, const std::string& sheet, const std::string& cell) {
    return writtenText(book, sheet, cell);
}

struct Expected {
    const char* sheet;
    const char* cell;
    const char* holds;
};

void expectCells(const wb::Workbook& book, std::initializer_list<Expected> cells) {
    for (const Expected& e : cells)
        EXPECT_EQ(cellOf(book, e.sheet, e.cell), e.holds) << e.sheet << "!" << e.cell;
}

} // namespace

TEST(CellValue, BoxTextsInTheProgramsNumberFormBecomeNumbers) {
    const auto it = RegionalFormat::italian();
    const auto en = RegionalFormat::english();
    const struct {
        const char* text;
        RegionalFormat format;
        std::optional<double> value;
        const char* numberFormat;
    } cases[] = {
        {"12,50", it, 12.5, "0.00"},
        {"12.50", en, 12.5, "0.00"},
        {"1.234,56", it, 1234.56, "#,##0.00"},
        {"1,234.56", en, 1234.56, "#,##0.00"},
        {"-0,01", it, -0.01, "0.00"},
        {"16", it, 16, "0"},
        {"0,7", it, 0.7, "0.0"},
        {"0.7", en, 0.7, "0.0"},
        // A whole number grouped by thousands, as the program writes a resin volume.
        {"2.396", it, 2396, "#,##0"},
        {"2,396", en, 2396, "#,##0"},
        // A point under a comma format is not a decimal separator here, nor a grouping of
        // thousands that the program writes: the text stays as the box shows it.
        {"0.7", it, std::nullopt, ""},
        {"12.5", it, std::nullopt, ""},
        {"1.0000", it, std::nullopt, ""},
        {"12,5", en, std::nullopt, ""},
        {"-", it, std::nullopt, ""},
        {"", it, std::nullopt, ""},
        {" 12", it, std::nullopt, ""},
        {"C20/25", it, std::nullopt, ""},
        {"12,", it, std::nullopt, ""},
        {"1234.567,00", it, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        const auto n = numberOfBoxText(c.text, c.format);
        ASSERT_EQ(n.has_value(), c.value.has_value()) << c.text;
        if (!n) continue;
        EXPECT_DOUBLE_EQ(n->value, *c.value) << c.text;
        EXPECT_EQ(n->numberFormat, c.numberFormat) << c.text;
    }
}

// A typed box holds point form under every regional format: "1.000" is the one kilonewton typed
// with three decimals, never a thousand.
TEST(CellValue, TypedTextsInPointFormBecomeNumbers) {
    const struct {
        const char* text;
        std::optional<double> value;
        const char* numberFormat;
    } cases[] = {
        {"18.3", 18.3, "0.0"},     {"1.000", 1, "0.000"},     {"-5", -5, "0"},
        {"0.8", 0.8, "0.0"},       {".5", 0.5, "0.0"},        {"1.", 1, "0"},
        {"1,5", std::nullopt, ""}, {"1e3", std::nullopt, ""}, {"", std::nullopt, ""},
        {"-", std::nullopt, ""},   {" 12", std::nullopt, ""}, {"1.2.3", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        const auto n = numberOfPointText(c.text);
        ASSERT_EQ(n.has_value(), c.value.has_value()) << c.text;
        if (!n) continue;
        EXPECT_DOUBLE_EQ(n->value, *c.value) << c.text;
        EXPECT_EQ(n->numberFormat, c.numberFormat) << c.text;
    }
}

TEST(CellMap, RodMapFitsBothTemplates) {
    const CellMap map = rodMap();
    for (const ReportLanguage language : {ReportLanguage::Italian, ReportLanguage::English}) {
        const auto layout = readTemplate(kRodData / "templates" / map.templateFile.in(language));
        ASSERT_TRUE(layout.ok()) << layout.error().english;
        const auto checked = checkCellMap(map, language, layout.value());
        EXPECT_TRUE(checked.ok()) << checked.error().english;
    }
}

TEST(CellMap, RefusesWhatItCannotUse) {
    const char* cases[] = {
        R"({"sheets": [{"key": "a", "name": "A"}], "template": "t", "blocks": [{"sheet": "b", "rows": []}]})",
        R"({"sheets": [{"key": "a", "name": "A"}], "template": "t", "blocks": [{"sheet": "a", "rows": [{"cell": "D4"}]}]})",
        R"({"sheets": [{"key": "a", "name": "A"}], "template": "t", "blocks": [{"sheet": "a", "rows": [{"cell": "D4", "copy": "Text1"}]}]})",
        R"({"sheets": [{"key": "a", "name": "A"}], "template": "t", "blocks": [{"sheet": "a", "rows": [{"seismic": ["D9"], "copy": ["W.T"]}]}]})",
        R"({"sheets": [{"key": "a", "name": "A"}], "template": "t", "blocks": [{"sheet": "a", "rows": [{"cell": "D4", "literal": "si"}]}]})",
    };
    for (const char* json : cases) {
        const auto map = parseCellMap(json, "bad.json");
        ASSERT_FALSE(map.ok()) << json;
        EXPECT_EQ(map.error().kind, wb::ErrorKind::BadCellMap);
        // Said in the user's language, in words of its own.
        EXPECT_NE(map.error().italian, map.error().english) << json;
    }
    // A list, which reads as JSON without a fault, is refused saying so.
    const auto list = parseCellMap("[]", "bad.json");
    ASSERT_FALSE(list.ok());
    EXPECT_EQ(list.error().italian,
              "La mappa delle celle del rapporto non è utilizzabile:\nbad.json\n"
              "il file contiene un elenco [...], non una mappa delle celle (un oggetto {...})");
    EXPECT_EQ(list.error().english, "The report's cell map cannot be used:\nbad.json\n"
                                    "the file holds a list [...], not a cell map (an object {...})");
}

TEST(RodReport, OrdinaryDesignInBothLanguages) {
    for (const bool italian : {true, false}) {
        const auto format = italian ? RegionalFormat::italian() : RegionalFormat::english();
        FakeWindows windows = rodDesignOrdinary(format, italian);
        const wb::Workbook book =
            rodWorkbook(windows, italian ? ReportLanguage::Italian : ReportLanguage::English);
        const char* data = italian ? "Dati" : "Data";
        const char* tension = italian ? "Trazione" : "Tension";
        const char* shear = italian ? "Taglio" : "Shear";
        const char* inter = italian ? "N+T" : "N+V";
        expectCells(book, {{data, "D7", "No"},
                           {data, "D8", "-"},
                           {data, "D9", "-"},
                           {data, "D11", "C20/25"},
                           {data, "D14", italian ? "Sì" : "Yes"},
                           {data, "D16", "Tenacor RX 720"},
                           {data, "A25", ""},
                           {data, "D17", "24°C/40°C"},
                           {data, "D19", "=16"},
                           {data, "D20", italian ? "classe 8.8" : "class 8.8"},
                           {data, "B21", italian ? "Senza braccio di leva" : "Without lever arm"},
                           {data, "D22", "-"},
                           {data, "D23", "-"},
                           {data, "I2", "=4"},
                           {data, "I3", "=125"},
                           {data, "I4", "=100"},
                           {data, "I5", "-"},
                           {data, "I6", "=0"},
                           {data, "I7", " "},
                           {data, "I11", ""},
                           {data, "I15", "=40.5"},
                           {data, "I16", "-"},
                           {data, "D29", "=64"},
                           {data, "D34", "=7.5"},
                           {data, "D42", "=1.02"},
                           {data, "B101", "=2422.75"},
                           {data, "C104", "=4161"},
                           {data, "B110", "=4288.5"},
                           {data, "B111", ""},
                           {data, "C114", ""},
                           {data, "B116", "=7453"},
                           {data, "C116", "=5715"}});
        expectCells(book,
                    {{tension, "D4", "=125.6"},
                     {tension, "D13", "=0.15"},
                     {tension, "D9", "-"},
                     {tension, "D12", "-"},
                     {tension, "D24", "=1234.56"},
                     {tension, "D36", "-"},
                     {tension, "A41",
                      italian ? "Procedura semplificata: punto 5.2.2.4 f)"
                              : "Simplified procedure: section 5.2.2.4 f)"},
                     {tension, "A63", ""},
                     // Each check's limit and verdict; the combined pull-out fails.
                     {tension, "E13", "=1"},
                     {tension, "F13", italian ? "verificato" : "satisfied"},
                     {tension, "F40", italian ? "verificato" : "satisfied"},
                     {tension, "D62", "=1.07"},
                     {tension, "F62", italian ? "non verificato" : "not satisfied"},
                     // Splitting is not required: the window's words, the values left empty.
                     {tension, "D66", ""},
                     {tension, "D83", ""},
                     {tension, "D79", ""},
                     {tension, "E83", ""},
                     {tension, "F83", italian ? "Verifica non necessaria" : "Verification is not required"},
                     {tension, "A84", ""}});
        expectCells(book, {{shear, "D4", "=75"},
                           {shear, "D13", "=0.01"},
                           {shear, "D9", "-"},
                           {shear, "A14", "(not written)"},
                           {shear, "A36", italian ? "Taglio del gruppo" : "Shear of the group"},
                           {shear, "B36", "VgSd"},
                           // The pry-out's own resistance, of its bond set, never the tension sheet's.
                           {shear, "F33", "-"},
                           {shear, "H33", "=61.4"},
                           {shear, "D45", "=31.2"},
                           {shear, "D58", "-"},
                           {shear, "A63", ""},
                           {shear, "E42", "=1"},
                           {shear, "F42", italian ? "verificato" : "satisfied"},
                           {shear, "F62", italian ? "verificato" : "satisfied"}});
        expectCells(book, {{inter, "C2", "=0.42"},
                           {inter, "C3", "=0.2"},
                           {inter, "C4", "=0.36"},
                           {inter, "D4", "=1.5"},
                           {inter, "E4", italian ? "verificato" : "satisfied"},
                           {inter, "C6", "-"},
                           {inter, "E6", "-"}});
        // The first sheet: what wrote the report, from which file, after which standards, and that
        // the design fails.
        expectCells(book,
                    {{data, "B2", "Tenacor Design Software"},
                     {data, "B3", italian ? "non salvato" : "not saved"},
                     {data, "D4", "TR 029"},
                     {data, "B5",
                      italian ? "non verificato (verifiche in rosso)" : "not satisfied (checks in red)"}});
        EXPECT_EQ(book.written(tension).at(*wb::parseCell("D62")).overlay, "failing");
        EXPECT_EQ(book.written(tension).at(*wb::parseCell("F62")).overlay, "failing");
        EXPECT_EQ(book.written(tension).at(*wb::parseCell("D40")).overlay, "");
        EXPECT_EQ(book.written(data).at(*wb::parseCell("B5")).overlay, "failing");
    }
}

// The loads table of the first sheet: each anchor's tension and shear as the loads window shows them,
// and whether it is in tension: a tension above 0 as the window's text reads in its own format, a
// grouped or a tiny one included; 0 and a negative text are not, and a row beyond the group is "-".
TEST(RodReport, LoadsTableTellsWhichAnchorsAreInTension) {
    struct Row {
        const char* N;
        const char* inTension;
    };
    const Row rows[] = {{"23,12", "yes"}, {"0,00", "No"},         {"1.234,56", "yes"},
                        {"-0,61", "No"},  {"0,000000025", "yes"}, {"-", "-"}};
    for (const bool italian : {true, false}) {
        const auto format = italian ? RegionalFormat::italian() : RegionalFormat::english();
        FakeWindows windows = rodDesignOrdinary(format, italian);
        const char* tensionBoxes[] = {"Text14", "Text1", "Text4", "Text2", "Text11", "Text10"};
        for (std::size_t k = 0; k < std::size(rows); ++k) {
            std::string text = rows[k].N;
            // The English format swaps the separators.
            if (!italian)
                for (char& c : text)
                    c = c == ',' ? '.' : c == '.' ? ',' : c;
            windows.texts[std::string("Soll.") + tensionBoxes[k]] = text;
        }
        const wb::Workbook book =
            rodWorkbook(windows, italian ? ReportLanguage::Italian : ReportLanguage::English);
        const char* data = italian ? "Dati" : "Data";
        for (std::size_t k = 0; k < std::size(rows); ++k) {
            const std::string cell = "I" + std::to_string(29 + k);
            const std::string expected =
                std::string(rows[k].inTension) == "yes" ? (italian ? "Sì" : "Yes") : rows[k].inTension;
            EXPECT_EQ(cellOf(book, data, cell), expected) << cell << " " << rows[k].N;
        }
        expectCells(book, {{data, "G29", "=23.12"}, {data, "G31", "=1234.56"}, {data, "G34", "-"}});
    }
}

TEST(RodReport, SeismicShearOnlyPolyesterDesign) {
    for (const bool italian : {true, false}) {
        const auto format = italian ? RegionalFormat::italian() : RegionalFormat::english();
        FakeWindows windows = rodDesignSeismicShear(format, italian);
        const wb::Workbook book =
            rodWorkbook(windows, italian ? ReportLanguage::Italian : ReportLanguage::English);
        const char* data = italian ? "Dati" : "Data";
        const char* tension = italian ? "Trazione" : "Tension";
        const char* shear = italian ? "Taglio" : "Shear";
        const char* inter = italian ? "N+T" : "N+V";
        expectCells(book,
                    {{data, "D7", italian ? "Sì" : "Yes"},
                     {data, "D8", "C2"},
                     {data, "D9", "No"},
                     {data, "D13", "-"},
                     {data, "D14", "-"},
                     {data, "D17", "-"},
                     {data, "D18", "-"},
                     {data, "A25",
                      italian ? "Per tale prodotto la verifica segue le disposizioni dell'ETAG001-Annex C"
                              : "The verification follows the provisions of ETAG001-Annex C"},
                     {data, "D29", "-"},
                     {data, "I2", "=1"},
                     {data, "B107", "=3726.5"},
                     {data, "B108", ""}});
        // No tension: every value cell "-", the note cells keep the template's content.
        expectCells(book, {{tension, "D4", "-"},
                           {tension, "D13", "-"},
                           {tension, "D40", "-"},
                           {tension, "D62", "-"},
                           {tension, "D82", "-"},
                           {tension, "A41", "(not written)"},
                           {tension, "A63", "(not written)"},
                           {tension, "A84", "(not written)"}});
        expectCells(book,
                    {{shear, "D9", "=1"},
                     {shear, "D12", "=42.5"},
                     {shear, "F33", "=21.25"},
                     {shear, "H33", "-"},
                     // The edge check is not required.
                     {shear, "D45", ""},
                     {shear, "D62", ""},
                     {shear, "D58", ""},
                     {shear, "F62", italian ? "Verifica non necessaria" : "Verification is not required"},
                     {shear, "F13", italian ? "verificato" : "satisfied"},
                     {shear, "F42", italian ? "non verificato" : "not satisfied"},
                     {shear, "A63",
                      italian ? "Procedura semplificata: punto 5.2.3.4 i)"
                              : "Simplified procedure: section 5.2.3.4 i)"}});
        expectCells(book,
                    {{inter, "C2", "-"},
                     {inter, "C3", "-"},
                     {inter, "C4", "-"},
                     {inter, "D4", "-"},
                     {inter, "C6", "-"},
                     {inter, "E4", "-"},
                     {inter, "E6", "-"},
                     {tension, "F13", "-"},
                     {tension, "E40", "-"},
                     {tension, "F83", "-"},
                     {data, "D4", "ETAG 001 Annex C, TR 045"},
                     {data, "B5",
                      italian ? "non verificato (verifiche in rosso)" : "not satisfied (checks in red)"}});
    }
}

TEST(RodReport, LeverArmAndSeismicInteraction) {
    FakeWindows windows = rodDesignOrdinary(RegionalFormat::italian(), true);
    windows.listIndexes["Ancoraggi1.Combo2"] = 3; // stand-off fixing without clamping
    windows.texts["Ancoraggi1.Text1"] = "";
    windows.texts["Ancoraggi1.Text2"] = "1.5";
    windows.values["Ancoraggi1.Check3"] = 2; // a grey box: the sum goes to the seismic row
    const wb::Workbook book = rodWorkbook(windows, ReportLanguage::Italian);
    expectCells(book, {{"Dati", "D22", ""},
                       {"Dati", "D23", "=1.5"},
                       {"Dati", "D7", "(not written)"},
                       {"Trazione", "D9", "-"},
                       {"N+T", "C4", "-"},
                       {"N+T", "D4", "-"},
                       {"N+T", "C6", "=0.36"}});
}

// A group whose shears act against each other is rated anchor by anchor: the shear row says whose
// shear it holds, and the steel row whose tension left no bending resistance prints the message
// line that says why.
TEST(RodReport, PryoutOfTheGoverningAnchorAndTheUsedUpLeverArm) {
    for (const bool italian : {true, false}) {
        const auto format = italian ? RegionalFormat::italian() : RegionalFormat::english();
        FakeWindows windows = rodDesignOrdinary(format, italian);
        windows.texts["Ancoraggi2.taglio_pryout"] = "ancorante";
        windows.texts["Ancoraggi2.Label87"] = "Rk,c";
        windows.texts["Ancoraggi3.Text2"] = "> 99";
        windows.texts["Ancoraggi2.Text47"] = italian ? "0,00" : "0.00";
        windows.texts["Ancoraggi1.Label35"] = "V_Rd,s = 0";
        const wb::Workbook book =
            rodWorkbook(windows, italian ? ReportLanguage::Italian : ReportLanguage::English);
        const char* shear = italian ? "Taglio" : "Shear";
        // What the pry-out took: the governing anchor's shear and its N_Rk, of the cone set.
        expectCells(book, {{shear, "A36",
                            italian ? "Taglio dell'ancorante determinante" : "Shear of the governing anchor"},
                           {shear, "B36", "VSd"},
                           {shear, "F33", "=61.4"},
                           {shear, "H33", "-"}});
        // V_Rk,s 0,00, the ratio without bound, and why.
        expectCells(book, {{shear, "D4", "=0"}, {shear, "D13", "> 99"}, {shear, "A14", "V_Rd,s = 0"}});
    }
}

TEST(RodReport, AFieldThatCannotBeReadStopsTheReportWithItsName) {
    FakeWindows windows = rodDesignOrdinary(RegionalFormat::english(), false);
    windows.unreadable.insert("Ancoraggi3.Frame2");
    const CellMap map = rodMap();
    auto layout = readTemplate(kRodData / "templates" / "ReportTR.json");
    wb::Workbook book(std::move(layout).value(), "");
    for (const auto& [key, names] : map.sheets)
        ASSERT_TRUE(book.unprotect(names.english, "").ok());
    const auto applied = applyCellMap(map, ReportLanguage::English, windows, book);
    ASSERT_FALSE(applied.ok());
    EXPECT_EQ(applied.error().kind, wb::ErrorKind::UnreadableSource);
    EXPECT_NE(applied.error().english.find("Ancoraggi3.Frame2"), std::string::npos);
}

TEST(ReportLanguageCode, OnlyItalianCodeGivesTheItalianReport) {
    EXPECT_EQ(reportLanguage(3), ReportLanguage::Italian);
    for (const int code : {1, 0, 2, 1040, -1})
        EXPECT_EQ(reportLanguage(code), ReportLanguage::English) << code;
}

namespace {

struct ExportFolder {
    fs::path path = fs::temp_directory_path() / ("report_test_" + std::to_string(::getpid()));
    ExportFolder() { fs::create_directories(path / "reports"); }
    ~ExportFolder() { fs::remove_all(path); }
    std::size_t reports() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(path / "reports"), fs::directory_iterator()));
    }
};

} // namespace

TEST(ReportExport, WritesProtectedWorkbookAndRefusesWithoutLeavingFiles) {
    ExportFolder folder;
    const CellMap map = rodMap();
    FakeWindows windows = rodDesignOrdinary(RegionalFormat::italian(), true);
    const ReportJob job{map, ReportLanguage::Italian, kRodData / "templates", folder.path / "reports",
                        "schede"};
    const auto written = writeReport(job, windows);
    ASSERT_TRUE(written.ok()) << written.error().italian;
    EXPECT_EQ(written.value().filename(), "RapportoBF.xlsx");
    EXPECT_EQ(writeReport(job, windows).value().filename(), "RapportoBF (2).xlsx");

    // A template folder without the template.
    const ReportJob noTemplate{map, ReportLanguage::Italian, folder.path, folder.path / "reports", "schede"};
    EXPECT_EQ(writeReport(noTemplate, windows).error().kind, wb::ErrorKind::MissingTemplate);
    // A template without one of the sheets: refused before any cell is written.
    std::ifstream in(kRodData / "templates" / "RapportoBF.json");
    std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    json.replace(json.find("\"Taglio\""), 8, "\"Tagli0\"");
    std::ofstream(folder.path / "RapportoBF.json") << json;
    const auto missingSheet = writeReport(noTemplate, windows);
    ASSERT_FALSE(missingSheet.ok());
    EXPECT_EQ(missingSheet.error().kind, wb::ErrorKind::MissingSheet);
    EXPECT_NE(missingSheet.error().italian.find("Taglio"), std::string::npos);
    // A report folder that is not there.
    const ReportJob noFolder{map, ReportLanguage::Italian, kRodData / "templates", folder.path / "none",
                             "schede"};
    EXPECT_EQ(writeReport(noFolder, windows).error().kind, wb::ErrorKind::UnwritableFolder);
    // A field that cannot be read: no file.
    windows.unreadable.insert("Ancoraggi1.Combo5");
    EXPECT_EQ(writeReport(job, windows).error().kind, wb::ErrorKind::UnreadableSource);
    EXPECT_EQ(folder.reports(), 2u);
}

TEST(ReportSettings, SheetPasswordIsASettingOfTheProgramFolder) {
    EXPECT_EQ(readReportSettings(fs::path(TEST_SETTINGS_FOLDER)).value().sheetPassword, "schede");
}

// A report is protected with the sheet password and no other: settings that give none stop the
// export, naming the file and what it lacks, in both languages.
TEST(ReportSettings, SettingsWithoutTheSheetPasswordAreRefusedNamingTheFile) {
    const ExportFolder folder;
    const fs::path file = folder.path / kReportSettingsFile;
    const char* noPassword[] = {"The report settings give no sheet password:\n",
                                "Le impostazioni dei rapporti non danno la password dei fogli:\n"};
    const char* unreadable[] = {"The report settings cannot be read:\n",
                                "Impossibile leggere le impostazioni dei rapporti:\n"};
    const struct {
        std::optional<std::string> bytes; // nothing: no file; "/": a folder
        const char* const* heading;
        const char* english;
        const char* italian;
    } cases[] = {
        {std::nullopt, unreadable,
         "The file is not there: it gives the password that protects the sheets of the reports.",
         "Il file non c'è: dà la password con cui si proteggono i fogli dei rapporti."},
        {"/", unreadable, "It is a folder, not a file.", "È una cartella, non un file."},
        {"", noPassword, "The line password_fogli=<password> is missing.",
         "Manca la riga password_fogli=<password>."},
        {"password=schede\r\n", noPassword, "The line password_fogli=<password> is missing.",
         "Manca la riga password_fogli=<password>."},
        {"password_fogli=\r\n", noPassword, "The line password_fogli= gives no password.",
         "La riga password_fogli= non dà una password."},
        {"password_fogli=schede\npassword_fogli=chiave\n", noPassword,
         "The line password_fogli= is given more than once.", "La riga password_fogli= compare più volte."},
    };
    for (const auto& c : cases) {
        fs::remove_all(file);
        if (c.bytes == "/")
            fs::create_directory(file);
        else if (c.bytes)
            std::ofstream(file, std::ios::binary) << *c.bytes;
        const auto settings = readReportSettings(folder.path);
        ASSERT_FALSE(settings.ok()) << c.english;
        EXPECT_EQ(settings.error().kind, wb::ErrorKind::BadSettings);
        EXPECT_EQ(settings.error().english, c.heading[0] + file.string() + "\n" + c.english);
        EXPECT_EQ(settings.error().italian, c.heading[1] + file.string() + "\n" + c.italian);
    }
    fs::remove_all(file);
}

// An editor may save the file with the UTF-8 byte-order mark in front: the password stays.
TEST(ReportSettings, SheetPasswordSurvivesAByteOrderMark) {
    const ExportFolder folder;
    const struct {
        const char* bytes;
        const char* password;
    } cases[] = {
        {"\xEF\xBB\xBFpassword_fogli=schede\r\n", "schede"},
        {"\xEF\xBB\xBFpassword_fogli=chiave", "chiave"},
        {"\xEF\xBB\xBF\r\npassword_fogli=altra\n", "altra"},
        {"password_fogli=\xEF\xBB\xBF"
         "x\r\n",
         "\xEF\xBB\xBF"
         "x"}, // only a mark in front is one
    };
    for (const auto& c : cases) {
        std::ofstream(folder.path / kReportSettingsFile, std::ios::binary | std::ios::trunc) << c.bytes;
        EXPECT_EQ(readReportSettings(folder.path).value().sheetPassword, c.password) << c.bytes;
    }
}

TEST(CellMap, BarMapTakesTheResultSheetsOfTheRodMapOnTheBarWindows) {
    const auto bar = readCellMap(kRodData / "bar_cells.json");
    ASSERT_TRUE(bar.ok()) << bar.error().english;
    const CellMap& map = bar.value();
    const CellMap rod = rodMap();
    // Its data sheet, the rod map's three result sheets, then its own word for whose shear the
    // pry-out row holds: a bar's, written over the rod map's anchor.
    ASSERT_EQ(map.blocks.size(), 5u);
    for (std::size_t b = 1; b < 4; ++b) {
        EXPECT_EQ(map.blocks[b].sheet, rod.blocks[b].sheet);
        ASSERT_EQ(map.blocks[b].rows.size(), rod.blocks[b].rows.size());
    }
    ASSERT_EQ(map.blocks[4].sheet, "shear");
    ASSERT_EQ(map.blocks[4].rows.size(), 1u);
    EXPECT_EQ(map.blocks[4].rows[0].cells.front(), *wb::parseCell("A36"));
    EXPECT_EQ(map.blocks[4].rows[0].text.english, "Shear of the governing bar");
    EXPECT_EQ(map.blocks[4].rows[0].when->field.italian, (ControlName{"Barre2", "taglio_pryout"}));
    const CellBlock& tension = map.blocks[1];
    EXPECT_EQ(tension.frame->italian, (ControlName{"Barre3", "Frame5"}));
    EXPECT_EQ(tension.rows[0].fields[0].italian, (ControlName{"Barre4", "Text3"}));
    const CellRow& splitting = *std::find_if(tension.rows.begin(), tension.rows.end(),
                                             [](const CellRow& r) { return r.notice.has_value(); });
    EXPECT_EQ(splitting.notice->english, (ControlName{"Barre3", "Label48"}));
    const CellRow& f33 =
        *std::find_if(map.blocks[2].rows.begin(), map.blocks[2].rows.end(),
                      [](const CellRow& r) { return r.cells.front() == *wb::parseCell("F33"); });
    EXPECT_EQ(f33.when->field.italian, (ControlName{"Barre2", "Label87"}));
    EXPECT_EQ(map.seismicSwitch->italian, (ControlName{"Barre1", "Check3"}));
    for (const ReportLanguage language : {ReportLanguage::Italian, ReportLanguage::English}) {
        const auto layout = readTemplate(kRodData / "templates" / map.templateFile.in(language));
        ASSERT_TRUE(layout.ok()) << layout.error().english;
        const auto checked = checkCellMap(map, language, layout.value());
        EXPECT_TRUE(checked.ok()) << checked.error().english;
    }
}

TEST(CellMap, RefusesBlocksItCannotTake) {
    const fs::path folder = fs::temp_directory_path() / ("cell_map_from_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string head = R"({"template": "t", "sheets": [{"key": "a", "name": "A"}], "blocks": [)";
    std::ofstream(folder / "loop.json") << head << R"({"from": "loop.json", "sheets": ["a"]}]})";
    std::ofstream(folder / "plain.json")
        << head << R"({"sheet": "a", "rows": [{"cell": "B2", "copy": "W.T"}]}]})";
    for (const std::string& blocks : {std::string(R"({"from": "none.json", "sheets": ["a"]})"),
                                      std::string(R"({"from": "plain.json", "sheets": ["b"]})"),
                                      std::string(R"({"from": "loop.json", "sheets": ["a"]})")}) {
        const auto map = parseCellMap(head + blocks + "]}", folder / "map.json");
        ASSERT_FALSE(map.ok()) << blocks;
        EXPECT_EQ(map.error().kind, wb::ErrorKind::BadCellMap);
    }
    const auto renamed = parseCellMap(
        head + R"({"from": "plain.json", "sheets": ["a"], "windows": {"W": "V"}}]})", folder / "map.json");
    ASSERT_TRUE(renamed.ok()) << renamed.error().english;
    EXPECT_EQ(renamed.value().blocks[0].rows[0].fields[0].english, (ControlName{"V", "T"}));
    fs::remove_all(folder);
}

// The bounds that keep every export short: the blocks and cells of a map, those it takes included,
// the sheets it names, and how often the maps of one report take blocks from another.
TEST(CellMap, RefusesAMapBeyondItsBounds) {
    const tenacor::testing::TemporaryFolder folder("cell_map_bounds");
    const std::string head = R"({"template": "t", "sheets": [{"key": "a", "name": "A"}], "blocks": [)";
    const auto list = [](const std::string& entry, std::size_t count) {
        std::string entries;
        for (std::size_t i = 0; i < count; ++i)
            entries += (i == 0 ? "" : ",") + entry;
        return entries;
    };
    // A block of one row of one cell: two entries.
    const std::string block = R"({"sheet": "a", "rows": [{"cell": "B2", "copy": "W.T"}]})";
    std::ofstream(folder.path() / "plain.json") << head << block << "]}";
    // Takes the block of plain.json twice.
    std::ofstream(folder.path() / "twice.json")
        << head << list(R"({"from": "plain.json", "sheets": ["a"]})", 2) << "]}";
    const std::string row = R"({"cell": "B2", "text": "x"})";
    const auto rows = [&](std::size_t count) {
        return head + R"({"sheet": "a", "rows": [)" + list(row, count) + "]}]}";
    };
    const auto takings = [&](const char* from, std::size_t count) {
        return head + list(R"({"from": ")" + std::string(from) + R"(", "sheets": ["a"]})", count) + "]}";
    };
    const std::string sheets = R"({"template": "t", "sheets": [)" +
                               list(R"({"key": "k", "name": "N"})", wb::kSheetsOfATemplate + 1) +
                               R"(], "blocks": []})";
    const struct {
        std::string json;
        const char* refusal; // empty for a map within its bounds
    } cases[] = {
        // One block and 9,999 cells: 10,000 entries.
        {rows(kEntriesOfACellMap - 1), ""},
        {rows(kEntriesOfACellMap), "more than the 10000 blocks and cells a report's map may have"},
        // 5,000 blocks of one cell, two entries each, then one more.
        {head + list(block, kEntriesOfACellMap / 2) + "]}", ""},
        {head + list(block, kEntriesOfACellMap / 2) + "," + block + "]}", "more than the 10000"},
        {sheets, "more than the 100 sheets a template may have"},
        {takings("plain.json", kTakingsOfACellMap), ""},
        {takings("plain.json", kTakingsOfACellMap + 1), "more than 8 times"},
        // Two takings of twice.json, each taking plain.json twice, are 2 + 4 = 6 in all; four are 12.
        {takings("twice.json", 2), ""},
        {takings("twice.json", 4), "more than 8 times"},
    };
    for (const auto& c : cases) {
        const auto map = parseCellMap(c.json, folder.path() / "map.json");
        const std::string shown = c.json.substr(0, 200);
        if (std::string(c.refusal).empty()) {
            EXPECT_TRUE(map.ok()) << shown << ": " << map.error().english;
            continue;
        }
        ASSERT_FALSE(map.ok()) << shown;
        EXPECT_EQ(map.error().kind, wb::ErrorKind::BadCellMap);
        EXPECT_NE(map.error().english.find((folder.path() / "map.json").string()), std::string::npos);
        EXPECT_NE(map.error().english.find(c.refusal), std::string::npos) << map.error().english;
    }
}
