// "Esporta in Excel" of the rebar window: refused unless the results belong to the input as it
// stands, every failure told in a message box, nothing left behind and the template untouched.
// The cells of a few designs are read back from the workbooks of the report scripts; here the
// cell map alone over windows given field by field.
#include "common/language.h"
#include "platform/headless/headless_services.h"
#include "rebar/commands/calculation_command.h"
#include "rebar/commands/report_command.h"
#include "rebar/input/riprese1.h"
#include "rebar/rebar_program.h"
#include "rebar/results/result_windows.h"
#include "rebar/shell/main_window.h"
#include "tests/common/report/map_run.h"
#include "tests/temporary_folder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>

namespace tenacor::rebar {
namespace {

namespace fs = std::filesystem;
using services::FileDialogKind;
using services::RegionalFormat;

// Reads in binary, so two results are equal only when the files match byte for byte. A file that
// cannot be opened gives an empty string, not an error.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The rebar program in a program folder of its own that holds the report's files, with the joint
// of the serviceability example calculated.
struct RebarReport : ::testing::Test {
    fs::path folder = tenacor::testing::testFolderPath("rebar-report");
    std::unique_ptr<services::HeadlessServices> services;
    std::unique_ptr<forms::Program> program;

    // Lays the files out flat: "templates/ReportRebar.json" is copied to ReportRebar.json directly
    // in the program folder, next to the cell map and reports.ini. copy_file without options
    // throws when its target exists, so the folder must not still hold these files from an earlier
    // run. The language file is not written here, because each test chooses its language in
    // calculated().
    RebarReport() {
        fs::create_directories(folder);
        const fs::path data = TENACOR_REBAR_REPORT_DATA;
        for (const char* name :
             {"templates/RapportoRebar.json", "templates/ReportRebar.json", "rebar_cells.json"})
            fs::copy_file(data / name, folder / fs::path(name).filename());
        fs::copy_file(fs::path(TENACOR_REPORT_SETTINGS) / "reports.ini", folder / "reports.ini");
    }
    // The program is destroyed while its folder still exists, and only then is the folder removed
    // with whatever reports the test wrote.
    ~RebarReport() override {
        program.reset();
        fs::remove_all(folder);
    }

    // Starts a new program in the chosen language, opens the example joint and calculates it
    // through the same buttons a user would click. On return the results belong to the input,
    // which is the state an export needs. A test may call it again to start from an unedited
    // project; the program folder and any reports in it are kept between calls.
    input::Riprese1& calculated(int lingua, RegionalFormat format) {
        // The language must be on disk before the program starts. The stream is a temporary, so
        // the file is flushed and closed at the end of this statement. This file decides the
        // language of the messages: the services below are given US English in every test, yet the
        // Italian tests expect Italian text.
        std::ofstream(folder / "lang.ini", std::ios::binary) << ' ' << lingua << "\r\n";
        services = std::make_unique<services::HeadlessServices>(folder, format, services::languageEnglishUs);
        program = std::make_unique<forms::Program>(*services);
        const forms::ProgramEntry entry = programEntry();
        entry.defineWindows(*program);
        entry.start(*program);
        auto& w = program->form<input::Riprese1>();
        // Queued before the click, since the open dialog takes its answer from this queue while
        // the click is being handled.
        services->queueFile(FileDialogKind::Open,
                            fs::path(TENACOR_REBAR_FIXTURES) / "joint_it.RebarITATernu");
        program->form<shell::MDIForm1>().Apri.userClick();
        w.Command1.userClick();
        // EXPECT and not ASSERT: the ASSERT macros return without a value, which a function that
        // returns a reference cannot do.
        EXPECT_TRUE(w.resultsCurrent);
        EXPECT_TRUE(w.Command2.visible());
        return w;
    }
    // Counts whatever lies in the report folder, not just workbooks, so a partly written or
    // temporary file would show up too. A missing folder, or a plain file of that name, counts as
    // 0 through the error code instead of throwing.
    std::size_t reports() const {
        std::error_code error;
        if (!fs::is_directory(folder / "rapporti", error)) return 0;
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder / "rapporti"), fs::directory_iterator()));
    }
    // Needs at least one message: back() on an empty list is undefined.
    const services::MessageRequest& lastMessage() const { return services->messages().back(); }
};

TEST_F(RebarReport, WritesANewWorkbookEachTimeAndLeavesTheTemplate) {
    auto& w = calculated(common::Italian, RegionalFormat::italian());
    // Taken before the first export, so the comparison at the end covers both exports.
    const std::string templateBytes = bytesOf(folder / "RapportoRebar.json");
    const auto first = driver::esporta_excel_riprese(w);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(*first, folder / "rapporti" / "RapportoRebar.xlsx");
    // The first workbook is still there, so the second export takes the next free name instead of
    // overwriting it. An export that failed would make value() throw and so fail the test.
    EXPECT_EQ(driver::esporta_excel_riprese(w).value().filename(), "RapportoRebar (2).xlsx");
    // The workbook handed to the desktop is the new one, not the first.
    EXPECT_EQ(services->shellCalls().back().target,
              (folder / "rapporti" / "RapportoRebar (2).xlsx").string());
    EXPECT_TRUE(services->messages().empty());
    EXPECT_EQ(bytesOf(folder / "RapportoRebar.json"), templateBytes);
}

// The report is saved whether or not a spreadsheet program shows it: the export gives the saved
// file, and the one message names it.
TEST_F(RebarReport, WithoutASpreadsheetProgramTheSavedFileIsNamedInOneMessage) {
    // English selects the other template, and the workbook takes its name: ReportRebar instead of
    // RapportoRebar.
    auto& w = calculated(common::English, RegionalFormat::english());
    services->setDesktopPrograms(false);
    // Message boxes take their answers from a queue, so the answer is put there before the export
    // that raises the box.
    services->queueAnswer(services::Answer::Ok);
    const auto saved = driver::esporta_excel_riprese(w);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(*saved, folder / "rapporti" / "ReportRebar.xlsx");
    EXPECT_TRUE(fs::exists(*saved));
    ASSERT_EQ(services->messages().size(), 1u);
    EXPECT_EQ(lastMessage().text, "The report was saved as\n" + saved->string() +
                                      "\nbut no spreadsheet program could be started to show it.");
    EXPECT_EQ(lastMessage().title, "Caution");
}

// Each edit that the calculation did not see: a width, a height, the alignment, a load.
TEST_F(RebarReport, RefusedWhenTheResultsDoNotBelongToTheInput) {
    // The edits are stored as functions so that each can run on a newly calculated window. The
    // name beside each one identifies it when a check fails.
    const struct {
        const char* what;
        std::function<void(input::Riprese1&)> edit;
    } edits[] = {
        {"existing height",
         [](input::Riprese1& w) {
             w.altezza_esistente.setFocus();
             w.altezza_esistente.userType("1");
         }},
        {"new height",
         [](input::Riprese1& w) {
             w.altezza_nuova.setFocus();
             w.altezza_nuova.userType("1");
         }},
        {"alignment", [](input::Riprese1& w) { w.allineamento_sezione.userChoose(3); }},
        {"load per section, new widths", [](input::Riprese1& w) { w.Option9.userClick(); }},
        {"a width typed after a calculation per section",
         [](input::Riprese1& w) {
             w.Option9.userClick();
             // The choice empties the actions and the widths.
             for (forms::TextBox* box : {&w.MEd, &w.larghezza_esistente, &w.larghezza_nuova}) {
                 box->setFocus();
                 box->userType(box == &w.MEd ? "50" : "1000");
             }
             // Calculating again makes the results current for the new load choice. The single
             // digit typed afterwards is then the only thing that can make them stale; without
             // this step the click on Option9 would already have done so.
             w.Command1.userClick();
             EXPECT_TRUE(w.resultsCurrent);
             w.larghezza_nuova.setFocus();
             w.larghezza_nuova.userType("1");
         }},
        {"moment",
         [](input::Riprese1& w) {
             w.MEd.setFocus();
             w.MEd.userType("5");
         }},
    };
    // Each edit gets a new program and calculation. An edit that failed to mark the results stale
    // therefore cannot hide behind the one before it, and the message list starts empty.
    for (const auto& e : edits) {
        auto& w = calculated(common::Italian, RegionalFormat::italian());
        e.edit(w);
        // Checked before the export, so that a failure here points at the edit and not at the
        // report command.
        EXPECT_FALSE(w.resultsCurrent) << e.what;
        services->queueAnswer(services::Answer::Ok);
        EXPECT_FALSE(driver::esporta_excel_riprese(w).has_value()) << e.what;
        ASSERT_FALSE(services->messages().empty()) << e.what;
        EXPECT_EQ(lastMessage().text,
                  "Il rapporto non è stato scritto: i risultati non corrispondono ai dati "
                  "inseriti. Eseguire il calcolo e ripetere l'esportazione.")
            << e.what;
        // The folder is shared by all the rounds, so a count of 0 also shows that no earlier round
        // left a file.
        EXPECT_EQ(reports(), 0u) << e.what;
        EXPECT_FALSE(program->form<results::Risultatisup>().visible());
    }
}

// One fault at a time is staged on the same calculated window, and each is put right before the
// next. The input is never edited, so the results stay current and the refusals come from the
// files alone.
TEST_F(RebarReport, FailuresAreToldAndLeaveNoFile) {
    auto& w = calculated(common::English, RegionalFormat::english());
    // No template.
    fs::remove(folder / "ReportRebar.json");
    services->queueAnswer(services::Answer::Ok);
    EXPECT_FALSE(driver::esporta_excel_riprese(w).has_value());
    EXPECT_EQ(lastMessage().text, "The report template cannot be read:\n" +
                                      (folder / "ReportRebar.json").string() + "\nThe file does not exist.");
    EXPECT_EQ(lastMessage().title, "Caution");
    // The Italian template under the English name: refused before any cell is written.
    std::string json = bytesOf(folder / "RapportoRebar.json");
    // The Italian template has its data sheet under the name "Dati", while the English report
    // looks for "Data". The file itself can be read, so this reaches a later check than the
    // missing template above.
    std::ofstream(folder / "ReportRebar.json") << json;
    services->queueAnswer(services::Answer::Ok);
    EXPECT_FALSE(driver::esporta_excel_riprese(w).has_value());
    EXPECT_EQ(lastMessage().text,
              "The template " + (folder / "ReportRebar.json").string() + " has no sheet \"Data\"");
    // No cell map.
    fs::copy_file(fs::path(TENACOR_REBAR_REPORT_DATA) / "templates/ReportRebar.json",
                  folder / "ReportRebar.json", fs::copy_options::overwrite_existing);
    // Renamed instead of deleted, so that the next step can put the same map back.
    fs::rename(folder / "rebar_cells.json", folder / "cells.json");
    services->queueAnswer(services::Answer::Ok);
    EXPECT_FALSE(driver::esporta_excel_riprese(w).has_value());
    // Only the start of the message is compared; the reason that follows the path is left open.
    EXPECT_NE(lastMessage().text.find("The report's cell map cannot be used:\n" +
                                      (folder / "rebar_cells.json").string()),
              std::string::npos);
    // A report folder that cannot be made.
    fs::rename(folder / "cells.json", folder / "rebar_cells.json");
    fs::remove_all(folder / "rapporti");
    // A plain file with the folder's name keeps the folder from being created. The remove_all
    // before it clears the name and does nothing if the folder is not there.
    std::ofstream(folder / "rapporti") << "a file in the way";
    services->queueAnswer(services::Answer::Ok);
    EXPECT_FALSE(driver::esporta_excel_riprese(w).has_value());
    EXPECT_NE(lastMessage().text.find((folder / "rapporti").string()), std::string::npos);
    // Four failures were staged and four answers queued. An answer left over would mean that one
    // of the failures showed no box.
    EXPECT_FALSE(services->answersLeft());
    fs::remove(folder / "rapporti");
    // With the obstacle gone the same window exports without a new calculation, so the failures
    // did not spoil its results.
    EXPECT_TRUE(driver::esporta_excel_riprese(w).has_value());
}

} // namespace
} // namespace tenacor::rebar

namespace tenacor::report {
namespace {

namespace fs = std::filesystem;

// Runs the real cell map file over made-up windows, so these tests need no program, calculation or
// template. The result is then asked for a cell by sheet and address.
MapRun cellsOf(FakeWindows& windows, ReportLanguage language) {
    return MapRun(fs::path(TENACOR_REBAR_REPORT_DATA), "rebar_cells.json", windows, language);
}

// The serviceability state, load per section, with the boxes that each application type locks.
TEST(RebarCellMap, ApplicationTypesAndTheBoxesTheyLock) {
    const struct {
        int type;
        const char* italian;
        const char* english;
        std::vector<const char*> locked; // of NEd, VEd, MEd, angle, extent
    } types[] = {
        {1, "Connessione trave solaio", "Overlap joint for rebar connections of slabs and beams", {"Text14"}},
        {2,
         "Connessione colonna fondazione con barre soggette a trazione",
         "Overlap joint at a foundation of a column or wall where the rebars are stressed in tension",
         {"Text14"}},
        {3,
         "Ancoraggio finale di una trave o un solaio in semplice appoggio",
         "End anchoring of slabs or beams, designed as simply supported",
         {"Text3", "Text5", "Text14"}},
        {4,
         "Connessione di elementi  soggetti prevalentemente a compressione",
         "Rebar connection for components stressed primarily in compression",
         {"Text4", "Text5", "Text6", "Text14"}},
        {5,
         "Ancoraggio di barre per seguire il diagramma dei momenti",
         "Anchoring of reinforcement to cover the line of acting tensile force",
         {}},
    };
    const char* actions[][2] = {
        {"E13", "Text3"}, {"E14", "Text4"}, {"E15", "Text5"}, {"E16", "Text6"}, {"E17", "Text14"}};
    // Five types in two languages give ten runs, each with its own windows so that no value
    // carries over.
    for (const auto& t : types)
        for (const bool italian : {true, false}) {
            FakeWindows w(italian ? services::RegionalFormat::italian()
                                  : services::RegionalFormat::english());
            // The type number picks the option button: type 3 sets Option3.
            w.values["Riprese1.Option" + std::to_string(t.type)] = 1;
            w.values["Riprese1.Option7"] = 1;
            w.values["Riprese1.Option9"] = 1;
            w.texts["Riprese1.Label10"] =
                italian ? "Stato limite di esercizio" : "Serviceability limit state";
            w.texts["Riprese1.Label28"] = italian ? "Carico per sezione" : "Load per section";
            // Every action box holds 12, the locked ones included. A "-" in the report can then
            // come only from the lock, not from an empty box.
            for (const auto& [cell, box] : actions)
                w.texts[std::string("Riprese1.") + box] = "12";
            for (const char* box : t.locked)
                w.lockedBoxes.insert(std::string("Riprese1.") + box);
            w.texts["Riprese1.Text7"] = "700";
            w.texts["Riprese1.Text12"] = "650";
            w.listIndexes["Riprese1.Combo7"] = -1;
            const MapRun cells = cellsOf(w, italian ? ReportLanguage::Italian : ReportLanguage::English);
            const std::string data = italian ? "Dati" : "Data";
            EXPECT_EQ(cells(data, "G8"), italian ? t.italian : t.english) << t.type;
            EXPECT_EQ(cells(data, "B11"),
                      italian ? "Stato limite di esercizio" : "Serviceability limit state");
            EXPECT_EQ(cells(data, "D12"), italian ? "Carico per sezione" : "Load per section");
            EXPECT_EQ(cells(data, "D13"), "[kN]");
            EXPECT_EQ(cells(data, "D15"), "[kNm]");
            for (const auto& action : actions) {
                const char* cell = action[0];
                const char* box = action[1];
                // Compared as strings, because comparing two const char pointers would compare
                // addresses and not text.
                const bool locked = std::find_if(t.locked.begin(), t.locked.end(), [&](const char* b) {
                                        return std::string(b) == box;
                                    }) != t.locked.end();
                // A number is given with a leading "=", a locked box as "-". Type 3 locks Text3,
                // Text5 and Text14, so E13, E15 and E17 are "-" while E14 and E16 are "=12".
                EXPECT_EQ(cells(data, cell), locked ? "-" : "=12") << t.type << " " << cell;
            }
            // Load per section: the typed widths; no drilling-aid position, no E21.
            EXPECT_EQ(cells(data, "E23"), "=700");
            EXPECT_EQ(cells(data, "K20"), "=650");
            EXPECT_EQ(cells(data, "E21"), "(not written)");
        }
}

// Each layer's anchorage depth against the product's greatest and its typed cover against the least
// one, as the report prints them: l_v 502,00 within l_max 1200 and a cover of 45 above the 40,04
// that drilling with an aid asks of it (30 + 0,02 x 502); the depth beyond its greatest, and a
// cover below its least, marked red. The windows never export a joint that fails either (the
// calculation stops on it), so a failing layer is given here box by box.
TEST(RebarCellMap, AnchorageDepthAndCoverAgainstTheirLimits) {
    // The depths are written as an Italian window shows them, with a dot for thousands and a comma
    // for decimals. A depth equal to its limit passes (1.200,00 against 1200) and one 0,01 above
    // it fails. A cover of 40 fails against 40,04. A depth of "-" is no number, so that check
    // counts as not carried out instead of failed.
    const struct {
        const char* lv;
        const char* cover;
        const char* depthVerdict;
        const char* coverVerdict;
    } cases[] = {
        {"502,00", "45", "verificato", "verificato"},       {"1.200,00", "40.04", "verificato", "verificato"},
        {"1.200,01", "45", "non verificato", "verificato"}, {"502,00", "40", "verificato", "non verificato"},
        {"-", "45", "non eseguito", "verificato"},
    };
    for (const auto& c : cases) {
        FakeWindows w(services::RegionalFormat::italian());
        w.texts["Risultatisup.Text27"] = c.lv;
        w.texts["DatiCertR.Text13"] = "1200";
        w.texts["Riprese1.Text24"] = c.cover;
        w.texts["Risultatisup.Text17"] = "40,04";
        // The bottom layer within both limits.
        w.texts["Risultatiinf.Text11"] = "230,00";
        w.texts["DatiCertR.Text44"] = "1200";
        w.texts["Riprese1.Text32"] = "45";
        w.texts["Risultatiinf.Text20"] = "34,60";
        const MapRun cells = cellsOf(w, ReportLanguage::Italian);
        const std::string top = "Risultati armatura superiore";
        EXPECT_EQ(cells(top, "J26"), "=1200");
        EXPECT_EQ(cells(top, "K26"), c.depthVerdict) << c.lv;
        // The limit is shown as "40,04" in its window but reaches the workbook as a number with a
        // decimal point.
        EXPECT_EQ(cells(top, "J27"), "=40.04");
        EXPECT_EQ(cells(top, "K27"), c.coverVerdict) << c.cover;
        EXPECT_EQ(cells.overlay(top, "I26") == "failing", std::string(c.depthVerdict) != "verificato")
            << c.lv;
        EXPECT_EQ(cells.overlay(top, "I27") == "failing", std::string(c.coverVerdict) != "verificato")
            << c.cover;
        const bool fails =
            std::string(c.depthVerdict) != "verificato" || std::string(c.coverVerdict) != "verificato";
        // The order matters: with a depth of "-" the flag fails is true too, but a check not
        // carried out must give "incompleto" and not "non verificato".
        EXPECT_EQ(cells("Dati", "B6"), std::string(c.depthVerdict) == "non eseguito"
                                           ? "incompleto (una verifica non eseguita)"
                                       : fails ? "non verificato (verifiche in rosso)"
                                               : "verificato")
            << c.lv << " " << c.cover;
    }
}

} // namespace
} // namespace tenacor::report
