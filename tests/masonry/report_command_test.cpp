// "Esporta in excel" of the masonry window: the verification runs again and only a completed run is
// written; a refusal or failure is told in a message box and leaves no file. The cells of a few
// designs are read back from the workbooks of the report scripts; here the cell map alone over
// windows given field by field.
#include "masonry/commands/report_command.h"
#include "masonry_fixture.h"
#include "tests/common/report/map_run.h"

namespace tenacor::testing {
namespace {

// The masonry program with the report's files in its program folder.
struct MasonryReport : MasonryProgram {
    MasonryReport() {
        const fs::path data = TENACOR_MASONRY_REPORT_DATA;
        for (const char* name : {"templates/RapportoM.json", "templates/ReportB.json", "masonry_cells.json"})
            fs::copy_file(data / name, folder / fs::path(name).filename());
        fs::copy_file(fs::path(TENACOR_REPORT_SETTINGS) / "reports.ini", folder / "reports.ini");
    }
    // Four rods in solid brick with N_Sd 20 kN and V_Sd,1 2 kN.
    masonry::input::Muratura& verified(int lingua, RegionalFormat format) {
        auto& m = openMasonry(lingua, format);
        fourRods(m);
        m.Command10.userClick();
        EXPECT_TRUE(m.Command2.visible());
        return m;
    }
    bool anyReport() const { return fs::exists(folder / "rapporti"); }
};

TEST_F(MasonryReport, WritesTheReportOfTheInputAsItStands) {
    auto& m = verified(common::Italian, RegionalFormat::italian());
    // An edit after the verification: the report's own run takes it in.
    m.NSd.setText("24");
    const auto saved = masonry::calculation::esporta_excel_muratura(program);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(*saved, folder / "rapporti" / "RapportoM.xlsx");
    EXPECT_EQ(services.shellCalls().back().target, saved->string());
    EXPECT_TRUE(services.messages().empty());
    // 24 / 4 = 6 kN on each rod against N_Rd,s 12 kN.
    EXPECT_EQ(resultsWindow().resultRow(1).acting->text(), "6,00");
    EXPECT_EQ(resultsWindow().resultRow(1).ratio->text(), "0,50");
}

TEST_F(MasonryReport, RefusedWhenTheVerificationDoesNotComplete) {
    auto& m = verified(common::English, RegionalFormat::english());
    // Every action emptied: the inputs are incomplete, the run stops at its check.
    m.NSd.setText("");
    m.VSd1.setText("");
    services.queueAnswer(services::Answer::Ok);
    EXPECT_FALSE(masonry::calculation::esporta_excel_muratura(program).has_value());
    EXPECT_EQ(services.messages().back().text,
              "The report was not written: complete all required boxes. First box to complete: NSd.");
    EXPECT_EQ(services.messages().back().title, "Caution");
    EXPECT_EQ(services.beeps(), 1);
    EXPECT_FALSE(anyReport());
    EXPECT_FALSE(m.Command2.visible());
    // A negative wall compression: the run names the box and its least value, the report gives its
    // own reason.
    m.NSd.setText("20");
    m.sigmad.setText("-1");
    services.queueAnswer(services::Answer::Ok);
    services.queueAnswer(services::Answer::Ok);
    EXPECT_FALSE(masonry::calculation::esporta_excel_muratura(program).has_value());
    const auto& messages = services.messages();
    ASSERT_GE(messages.size(), 3u);
    EXPECT_EQ(messages[messages.size() - 2].text,
              "The value of sigmad (-1) cannot be used in the calculation: it may not be less than 0 N/mm².");
    EXPECT_EQ(messages.back().text, "The report was not written: the verification did not complete.");
    EXPECT_FALSE(anyReport());
    EXPECT_FALSE(services.answersLeft());
}

TEST_F(MasonryReport, FailuresAreToldAndLeaveNoFile) {
    verified(common::Italian, RegionalFormat::italian());
    fs::remove(folder / "RapportoM.json");
    services.queueAnswer(services::Answer::Ok);
    EXPECT_FALSE(masonry::calculation::esporta_excel_muratura(program).has_value());
    EXPECT_EQ(services.messages().back().text, "Impossibile leggere il modello del rapporto:\n" +
                                                   (folder / "RapportoM.json").string() +
                                                   "\nIl file non esiste.");
    EXPECT_EQ(services.messages().back().title, "Attenzione");
    EXPECT_FALSE(fs::exists(folder / "rapporti" / "RapportoM.xlsx"));
    EXPECT_FALSE(program.form<masonry::results::Ancoraggi88>().visible());
}

} // namespace
} // namespace tenacor::testing

namespace tenacor::report {
namespace {

namespace fs = std::filesystem;

MapRun cellsOf(FakeWindows& windows, ReportLanguage language) {
    return MapRun(fs::path(TENACOR_MASONRY_REPORT_DATA), "masonry_cells.json", windows, language);
}

// The unit in C7 by its name in the report's language: the solid brick, the double UNI brick and
// the hollow brick as the English list names them in the English report; the units known by their
// maker's names have one name in both languages.
TEST(MasonryCellMap, UnitsLeverArmsAndTheirEmptyChoices) {
    const char* units[][2] = {{"''Mattone pieno''", "''Solid brick''"},
                              {"''Mattone Doppio UNI''", "''Double UNI brick''"},
                              {"''Forato''", "''Hollow brick''"},
                              {"''Brique cresue RC 40''", "''Brique cresue RC 40''"},
                              {"''Porotherm 25 P+W''", "''Porotherm 25 P+W''"},
                              {"''HIz B - 1.0 1NF 12-1''", "''HIz B - 1.0 1NF 12-1''"}};
    const char* arms[][2] = {{"Senza braccio di leva", "Without lever arm"},
                             {"Fissaggio con strato non portante", "With non-bearing layer"},
                             {"Fissaggio con strato portante (R>30 MPa)", "With bearing layer (R>30 MPa)"}};
    for (const bool italian : {true, false}) {
        const auto language = italian ? ReportLanguage::Italian : ReportLanguage::English;
        const std::string data = italian ? "Dati" : "Data";
        for (int unit = 0; unit < 6; ++unit) {
            FakeWindows w(services::RegionalFormat::italian());
            w.listIndexes["Muratura.Combo13"] = unit;
            w.listIndexes["Muratura.Combo2"] = unit % 3;
            w.texts["Muratura.Text1"] = "12.5";
            w.values["Muratura.Check3"] = unit % 2;
            const MapRun cells = cellsOf(w, language);
            EXPECT_EQ(cells(data, "C7"), units[unit][italian ? 0 : 1]);
            EXPECT_EQ(cells(data, "B22"), arms[unit % 3][italian ? 0 : 1]);
            // e1 as typed, a number read from its point form under a comma format too; none
            // without a lever arm.
            EXPECT_EQ(cells(data, "D23"), unit % 3 == 0 ? "-" : "=12.5");
            EXPECT_EQ(cells(data, "C14"), unit % 2 == 0 ? "No" : (italian ? "Sì" : "Yes"));
        }
        // No unit, no lever arm, a grey plaster box, no confinement chosen: those cells keep the
        // template's content. A blank is not empty; an empty wall compression is no "-".
        FakeWindows w(services::RegionalFormat::italian());
        w.listIndexes["Muratura.Combo13"] = -1;
        w.listIndexes["Muratura.Combo2"] = -1;
        w.values["Muratura.Check3"] = 2;
        w.listIndexes["Muratura.Combo6"] = -1;
        w.listIndexes["Muratura.Combo7"] = 1;
        w.texts["Muratura.Text85"] = " ";
        const MapRun cells = cellsOf(w, language);
        for (const char* cell : {"C7", "B22", "D23", "C14", "H11"})
            EXPECT_EQ(cells(data, cell), "(not written)") << cell;
        EXPECT_EQ(cells(data, "H12"), italian ? "Sì" : "Yes");
        EXPECT_EQ(cells(data, "I7"), " ");
        EXPECT_EQ(cells(data, "I8"), "-");
        EXPECT_EQ(cells(data, "I27"), "");
        EXPECT_EQ(cells(data, "D31"), "");
    }
}

// Each report tests the notices of its own language, each notice on its own.
TEST(MasonryCellMap, NoticesOfTheShearSheet) {
    const struct {
        bool italian;
        std::vector<const char*> shown;
        bool edgeWaived, pushWaived;
    } cases[] = {
        {true, {"Label41"}, true, false},
        {true, {"Label47"}, false, true},
        {true, {"Label49", "Label48"}, false, false},
        {false, {"Label49", "Label48"}, true, true},
        {false, {"Label41", "Label47"}, false, false},
    };
    for (const auto& c : cases) {
        FakeWindows w(services::RegionalFormat::english());
        for (const char* label : {"Label41", "Label47", "Label48", "Label49"})
            w.hidden.insert(std::string("Ancoraggi33.") + label);
        for (const char* label : c.shown)
            w.hidden.erase(std::string("Ancoraggi33.") + label);
        w.texts["Ancoraggi22.Text73"] = "2.70";
        w.texts["Ancoraggi22.Text27"] = "144.00";
        w.texts["Muratura.Text7"] = "0.3";
        w.texts["Ancoraggi22.Text47"] = "9.00";
        for (const char* label : {"Label41", "Label47"})
            w.texts[std::string("Ancoraggi33.") + label] = "Verifica non necessaria";
        for (const char* label : {"Label49", "Label48"})
            w.texts[std::string("Ancoraggi33.") + label] = "Verification is not required";
        const MapRun cells = cellsOf(w, c.italian ? ReportLanguage::Italian : ReportLanguage::English);
        const std::string shear = c.italian ? "Taglio" : "Shear";
        const std::string waived = c.italian ? "Verifica non necessaria" : "Verification is not required";
        // A check that is not required leaves its cells empty and says why beside its ratio.
        EXPECT_EQ(cells(shear, "D4"), "=9");
        EXPECT_EQ(cells(shear, "D23"), c.edgeWaived ? "" : "=2.7");
        EXPECT_EQ(cells(shear, "D34"), "");
        EXPECT_EQ(cells(shear, "E34"), c.edgeWaived ? "" : "=1");
        EXPECT_EQ(cells(shear, "F34"), c.edgeWaived ? waived : c.italian ? "non eseguito" : "not performed");
        EXPECT_EQ(cells(shear, "D38"), c.pushWaived ? "" : "=144");
        EXPECT_EQ(cells(shear, "D40"), c.pushWaived ? "" : "=0.3");
        EXPECT_EQ(cells(shear, "F45"), c.pushWaived ? waived : c.italian ? "non eseguito" : "not performed");
    }
}

} // namespace
} // namespace tenacor::report
