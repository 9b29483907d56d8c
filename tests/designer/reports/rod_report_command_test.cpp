// "Esporta in excel" on the rod verification window, on the real windows and the section solver:
// a completed verification exported and read back with openpyxl in both languages, and the exports
// that are refused with one message and no file.
#include "common/report/cell_map.h"
#include "designer/reports/plan_numbers.h"
#include "designer/verification/rod_distribution_run.h"
#include "tests/designer/section/section_fixture.h"

#include <functional>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

using namespace tenacor;
using namespace tenacor::testing;

namespace {

struct RodReportExport : RodDesign {
    RodReportExport() {
        installSolver();
        const fs::path data = TEST_REPORT_DATA;
        for (const fs::path& file : {data / "rod_cells.json", data / "templates" / "RapportoBF.json",
                                     data / "templates" / "ReportTR.json"})
            fs::copy_file(file, folder / file.filename());
        std::ofstream(folder / "reports.ini") << "password_fogli=schede\n";
    }

    // Four M16 rods of class 4.6 in the epoxy resin, 300 x 300 plate, h_ef 125, spacings 150, no
    // edges, N = 12 kN: alone, each rod takes 3 kN; with the moments M1 = -3 and M2 = 5 kNm the
    // section solver gives the tensions.
    void calculated(int lingua, RegionalFormat format, bool moments = false) {
        auto& in = openInput(lingua, format);
        fill(in);
        const bool it = lingua != common::English;
        choose(in.prodotto, "Tenacor RX 720");
        choose(in.campo_temperatura, "24°C/40°C");
        choose(in.condizione_foro, it ? "Foro secco, umido o bagnato" : "Dry and wet concrete");
        choose(in.classe_acciaio, it ? "classe 4.6" : "class 4.6");
        choose(in.d, "16");
        if (!moments) {
            in.MSd1.userType("");
            in.MSd2.userType("");
        }
        verificationWindow().Command1.userClick();
        ASSERT_TRUE(services.messages().empty()) << services.messages().back().text;
        // The plan picture whose coordinates the tests work out.
        verificationWindow().Picture1.move(verificationWindow().Picture1.left(),
                                           verificationWindow().Picture1.top(), 5000, 5000);
        // The button stands on the window after a completed calculation.
        verificationWindow().Command2.setVisible(true);
    }

    void exportReport() {
        addBoxesTheWindowsLackYet();
        verificationWindow().Command2.userClick();
    }

    // The detail windows do not carry every box that the report names yet: those they lack are
    // added empty, so that the report reads the boxes that the run fills and blanks elsewhere.
    void addBoxesTheWindowsLackYet() {
        const auto map = report::readCellMap(folder / "rod_cells.json");
        ASSERT_TRUE(map.ok()) << map.error().english;
        std::vector<report::ControlName> names;
        std::function<void(const report::Condition&)> condition = [&](const report::Condition& c) {
            names.push_back(c.field.italian);
            names.push_back(c.field.english);
            for (const report::Condition& part : c.parts)
                condition(part);
        };
        for (const report::CellBlock& block : map.value().blocks)
            for (const report::CellRow& row : block.rows) {
                if (row.kind == report::CellRow::Kind::Plan) continue;
                for (const report::FieldName& field : row.fields) {
                    names.push_back(field.italian);
                    names.push_back(field.english);
                }
                if (row.when) condition(*row.when);
            }
        for (const report::ControlName& name : names) {
            if (name.window.empty()) continue;
            forms::Form& window = program.form(name.window);
            if (window.find(name.control) == nullptr) window.add<forms::TextBox>(name.control);
        }
    }

    std::vector<fs::path> saved() const {
        std::vector<fs::path> files;
        std::error_code none;
        for (const auto& entry : fs::directory_iterator(folder / "rapporti", none))
            files.push_back(entry.path());
        return files;
    }

    std::size_t launches() const {
        std::size_t n = 0;
        for (const auto& call : services.shellCalls())
            n += call.kind == services::RecordedShellCall::Kind::Launch;
        return n;
    }
};

// openpyxl's reading of the saved file against "Sheet!Cell=s:text|n:number|none".
int readBack(const fs::path& file, const std::string& firstSheet, const std::vector<std::string>& cells) {
    std::vector<std::string> args{REPORT_PYTHON, TEST_READ_CELLS, file.string(), firstSheet};
    args.insert(args.end(), cells.begin(), cells.end());
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Language {
    int lingua;
    RegionalFormat format;
    const char* file;
    const char* data;
    const char* tension;
    const char* steel;
    const char* leverArm;
    const char* concrete;
};
const Language italian{common::Italian, RegionalFormat::italian(), "RapportoBF.xlsx",  "Dati", "Trazione",
                       "classe 4.6",    "Senza braccio di leva",   "CLS Non Fessurato"};
const Language english{common::English, RegionalFormat::english(), "ReportTR.xlsx",       "Data", "Tension",
                       "class 4.6",     "Without lever arm",       "Non-Cracked Concrete"};

struct ExportByLanguage : RodReportExport, ::testing::WithParamInterface<Language> {};

TEST_P(ExportByLanguage, WritesTheReportOfTheRunAndShowsIt) {
    const Language& l = GetParam();
    calculated(l.lingua, l.format);
    program.form("Soll").show();
    exportReport();
    EXPECT_TRUE(services.messages().empty()) << services.messages().back().text;
    const auto files = saved();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename(), l.file);
    ASSERT_EQ(launches(), 1u);
    EXPECT_EQ(services.shellCalls().back().target, files[0].string());
    EXPECT_FALSE(program.form("Soll").visible());
    EXPECT_TRUE(fs::exists(folder / (fs::path(l.file).stem().string() + ".json"))); // template kept

    const std::string d = std::string(l.data) + "!";
    const std::string t = std::string(l.tension) + "!";
    // Plan of 4 anchors 150 apart with no edge in a 5000-twip picture: the group spans twice its
    // extent, 300 mm, over 4500 twips within the margins, so 15 twips/mm; anchors 1125 twips either
    // side of the centre, and every side of the member along the 250-twip margin. Anchors 5 to 8 are
    // not in the layout: both cells of their rows stay empty.
    const int read = readBack(
        files[0], l.data,
        {d + "D7=s:No", d + "D10=s:" + l.concrete,
         // no edge reinforcement nor crack control in non-cracked concrete
         d + "D13=s:-", d + "D14=s:-", d + "D8=s:-", d + "D11=s:C30/37", d + "D16=s:Tenacor RX 720",
         d + "D19=n:16", d + "D20=s:" + l.steel, d + "B21=s:" + l.leverArm, d + "I2=n:4", d + "I3=n:125",
         d + "I4=s:-", d + "I10=n:300", d + "I13=n:250", d + "I15=n:12", d + "D36=n:375", d + "D37=n:187.5",
         d + "B101=n:250", d + "C101=n:250", d + "B104=n:4750", d + "C104=n:4750", d + "B107=n:1375",
         d + "C107=n:1375", d + "B110=n:3625", d + "C110=n:3625", d + "B111=none", d + "C111=none",
         d + "B114=none", d + "C114=none", t + "D7=n:3"});
    if (read == 77) GTEST_SKIP() << "python3-openpyxl is not installed";
    EXPECT_EQ(read, 0);
}

TEST_P(ExportByLanguage, NoneWhenTheRerunStopsWhichGivesItsOwnMessage) {
    const Language& l = GetParam();
    calculated(l.lingua, l.format, true);
    // The solver's result is gone: the rerun cannot verify the design.
    fs::remove(folder / designer::section::solverResultFile);
    services.queueAnswer(services::Answer::Ok);
    exportReport();
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_NE(
        services.messages()[0].text.find(l.lingua == common::Italian ? "Nessun risultato" : "No results"),
        std::string::npos);
    EXPECT_TRUE(saved().empty());
    EXPECT_EQ(launches(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Languages, ExportByLanguage, ::testing::Values(italian, english),
                         [](const auto& param) {
                             return param.param.lingua == common::Italian ? "it" : "en";
                         });

TEST_F(RodReportExport, WithoutASpreadsheetProgramOneMessageNamesTheSavedFile) {
    calculated(common::Italian, RegionalFormat::italian());
    services.setDesktopPrograms(false);
    services.queueAnswer(services::Answer::Ok);
    exportReport();
    const auto files = saved();
    ASSERT_EQ(files.size(), 1u);
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_NE(services.messages()[0].text.find(files[0].string()), std::string::npos);
    EXPECT_EQ(services.messages()[0].title, "Attenzione");
}

// Reports go to "rapporti", as in the other programs; a program folder that has only the folder
// "reports" of earlier versions goes on saving there, beside the earlier reports.
TEST_F(RodReportExport, AnEarlierReportsFolderKeepsReceivingTheReports) {
    fs::create_directories(folder / "reports");
    std::ofstream(folder / "reports" / "RapportoBF.xlsx") << "an earlier report";
    calculated(common::Italian, RegionalFormat::italian());
    exportReport();
    EXPECT_TRUE(services.messages().empty());
    EXPECT_FALSE(fs::exists(folder / "rapporti"));
    EXPECT_TRUE(fs::exists(folder / "reports" / "RapportoBF (2).xlsx"));
}

TEST_F(RodReportExport, AMissingTemplateIsNamedAndNothingIsWritten) {
    fs::remove(folder / "ReportTR.json");
    calculated(common::English, RegionalFormat::english());
    services.queueAnswer(services::Answer::Ok);
    exportReport();
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_NE(services.messages()[0].text.find("ReportTR.json"), std::string::npos);
    EXPECT_TRUE(saved().empty());
    EXPECT_EQ(launches(), 0u);
}

TEST_F(RodReportExport, ALanguageCodeOtherThanItalianGivesTheEnglishReport) {
    calculated(common::Italian, RegionalFormat::italian());
    common::lingua(program) = 0;
    exportReport();
    const auto files = saved();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename(), "ReportTR.xlsx");
}

} // namespace

namespace {

// The report plots the plan that the window reads: typed lengths are point text under either
// regional format. Four anchors with spacings 150.5 and 100, no edge, a 5000-twip picture: the group
// spans 2 x 150.5 = 301 mm across (4500 twips within the margins, k = 4500 / 301 = 14.9502
// twips/mm), so the anchors stand 75.25 k = 1125 twips either side of the centre across and 50 k =
// 747.508 down; the member's sides lie on the 250-twip margins.
TEST_F(RodReportExport, ThePlanOfTheReportReadsTheTypedSpacingsAsTheWindowDoes) {
    for (const Language& l : {italian, english}) {
        SCOPED_TRACE(l.file);
        calculated(l.lingua, l.format);
        auto& in = program.form<designer::input::Ancoraggi1>();
        in.s1.userType("150.5");
        in.s2.userType("100");
        const auto numbers = designer::reports::planNumbers(program, designer::base::rodFamily);
        const double k = 4500.0 / 301, down = 50 * k;
        const std::pair<const char*, double> expected[] = {
            {"Label97", 250},   {"Label98", 250},          {"Label103", 4750},
            {"Label104", 4750}, {"Label105", 1375},        {"Label106", 2500 - down},
            {"Label107", 3625}, {"Label111", 2500 + down}, {"Label113", 2500 + down}};
        for (const auto& [label, value] : expected) {
            ASSERT_TRUE(numbers.at(label)) << label;
            EXPECT_NEAR(*numbers.at(label), value, 1e-6) << label;
        }
        EXPECT_FALSE(numbers.at("Label114"));
        program.unloadAll();
    }
}

} // namespace
