// "Calcola" end to end with the solver of the build: the file it writes, when the solver runs and
// when it does not, and what the user is told when the solver is missing, cannot be started, or
// ends without a result, or when the folder cannot take the exchange files. Every numeric flow
// under both regional formats.
#include "section_fixture.h"

#include <csignal>
#include <sys/resource.h>

using namespace tenacor;
using namespace tenacor::testing;

namespace {

struct Calculation : RodDesign, ::testing::WithParamInterface<bool> {
    RegionalFormat format() const {
        return GetParam() ? RegionalFormat::italian() : RegionalFormat::english();
    }
};

TEST_P(Calculation, CompleteInputWritesTheGoldenFileRunsTheSolverAndThenTheVerification) {
    installSolver();
    std::vector<std::string> loadedNames;
    program.FormLoaded += [&](forms::Form& f) { loadedNames.push_back(f.name()); };
    for (const int lingua : {common::Italian, common::English}) {
        SCOPED_TRACE(lingua);
        program.unload("Ancoraggi1");
        auto& in = openInput(lingua, format());
        fill(in);
        // A result of an earlier run goes before the solver starts.
        std::ofstream(folder / "cur.out") << "stale\n";
        EXPECT_TRUE(prepareCalculation());
        EXPECT_TRUE(services.messages().empty());
        EXPECT_EQ(readFile(folder / "1.in"), fixture("quattro_barre_gruppo_A.in"));
        ASSERT_FALSE(services.starts().empty());
        EXPECT_EQ(services.starts().back().executable.filename(), "elaboratore");
        EXPECT_EQ(services.starts().back().workingFolder, folder);
        EXPECT_NE(readFile(folder / "cur.out"), "stale\n");
        EXPECT_FALSE(program.isLoaded("Form1"));
        EXPECT_FALSE(program.isLoaded("Form1EN"));
        EXPECT_FALSE(program.form("vertici").visible());
        EXPECT_FALSE(program.form("Acciaio").visible());
    }
    EXPECT_EQ(verifications, 2);
    EXPECT_FALSE(fs::exists(folder / "1.in.tmp"));
}

TEST_P(Calculation, NoSolverWithoutMomentOrWithAStandOff) {
    installSolver();
    const struct {
        const char* testCase;
        const char *NSd, *eN1, *eN2, *MSd1, *MSd2;
        const char* braccio;
    } cases[] = {
        {"no moments", "12", "", "", "", "", "Senza braccio di leva"},
        // M2 = 5 - 100 x 50 / 1000 = 0.
        {"eccentricity cancels the moment", "50", "100", "", "", "5", "Senza braccio di leva"},
        {"stand-off without clamping", "12", "", "", "-3", "5", "Fissaggio distanziato senza serraggio"},
        {"stand-off with clamping", "12", "", "", "-3", "5", "Fissaggio distanziato con serraggio"},
    };
    int expectedRows = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.testCase);
        program.unload("Ancoraggi1");
        auto& in = openInput(common::Italian, format());
        fill(in);
        choose(in.braccio_leva, c.braccio);
        if (in.e1.visible()) in.e1.userType("10");
        if (in.alfaM.visible()) in.alfaM.userType("1");
        for (auto [box, text] : {std::pair{&in.NSd, c.NSd},
                                 {&in.eN1, c.eN1},
                                 {&in.eN2, c.eN2},
                                 {&in.MSd1, c.MSd1},
                                 {&in.MSd2, c.MSd2}})
            box->userType(text);
        std::ofstream(folder / "cur.out") << "earlier\n";
        prepareCalculation();
        EXPECT_EQ(verifications, ++expectedRows);
        EXPECT_TRUE(services.starts().empty());
        EXPECT_FALSE(fs::exists(folder / "1.in"));
        // An old result stays where no solver runs.
        EXPECT_EQ(readFile(folder / "cur.out"), "earlier\n");
        EXPECT_FALSE(program.isLoaded("Form1"));
    }
}

TEST_P(Calculation, OnlyTheEccentricityOfTheForceStillNeedsTheSolver) {
    installSolver();
    auto& in = openInput(common::Italian, format());
    fill(in);
    in.MSd1.userType("");
    in.MSd2.userType("");
    in.eN2.userType("100");
    prepareCalculation();
    ASSERT_EQ(services.starts().size(), 1u);
    // M1 = 100 x 12 / 1000 = 1.2 kNm, plain orientation: ey = 0.1 m, target -1.2E6 N mm.
    const std::string file = readFile(folder / "1.in");
    EXPECT_NE(file.find("\r\ney\r\n0.1\r\n"), std::string::npos);
    EXPECT_NE(file.find("\r\n-1200000\r\n 0 \r\n"), std::string::npos);
}

TEST_P(Calculation, AxialForceBeyondTheSectionIsToldAndTheProjectKept) {
    installSolver();
    const struct {
        int lingua;
        const char *italian, *english, *title;
    } languages[] = {
        {common::Italian,
         "Lo sforzo normale NSd = 260,00 kN è oltre il campo della sezione della piastra, che porta al "
         "massimo 251,20 kN di trazione e 1.530,00 kN di compressione. Nessun risultato: modificare i dati e "
         "ripetere il calcolo.",
         "Lo sforzo normale NSd = 260.00 kN è oltre il campo della sezione della piastra, che porta al "
         "massimo 251.20 kN di trazione e 1,530.00 kN di compressione. Nessun risultato: modificare i dati e "
         "ripetere il calcolo.",
         "Attenzione"},
        {common::English,
         "The axial force NSd = 260,00 kN is beyond the range of the base-plate section, which carries at "
         "most 251,20 kN in tension and 1.530,00 kN in compression. No results: change the input and "
         "calculate again.",
         "The axial force NSd = 260.00 kN is beyond the range of the base-plate section, which carries at "
         "most 251.20 kN in tension and 1,530.00 kN in compression. No results: change the input and "
         "calculate again.",
         "Caution"},
    };
    for (const auto& l : languages) {
        SCOPED_TRACE(l.lingua);
        program.unload("Ancoraggi1");
        auto& in = openInput(l.lingua, format());
        fill(in);
        in.NSd.userType("260");
        in.MSd1.userType("1");
        in.MSd2.userType("");
        services.queueAnswer(services::Answer::Ok);
        prepareCalculation();
        ASSERT_FALSE(services.messages().empty());
        EXPECT_EQ(services.messages().back().text, GetParam() ? l.italian : l.english);
        EXPECT_EQ(services.messages().back().title, l.title);
        EXPECT_FALSE(fs::exists(folder / "cur.out"));
        EXPECT_EQ(verifications, 0);
        // The project stays on screen and the program goes on.
        EXPECT_TRUE(program.isLoaded("Ancoraggi1"));
        EXPECT_TRUE(in.visible());
        EXPECT_EQ(in.NSd.text(), "260");
        EXPECT_EQ(in.classe_acciaio.text(), l.lingua == common::Italian ? "classe 4.6" : "class 4.6");
        EXPECT_TRUE(program.isLoaded("MDIForm1"));
        EXPECT_FALSE(program.ended());
        EXPECT_FALSE(program.isLoaded("Form3"));
        EXPECT_FALSE(program.isLoaded("Form3EN"));
    }
}

TEST_P(Calculation, MissingSolverIsToldInItalianAndNothingIsVerified) {
    for (const int lingua : {common::Italian, common::English}) {
        program.unload("Ancoraggi1");
        auto& in = openInput(lingua, format());
        fill(in);
        services.queueAnswer(services::Answer::Ok);
        prepareCalculation();
        ASSERT_EQ(services.messages().size(), lingua == common::Italian ? 1u : 2u);
        EXPECT_EQ(services.messages().back().text, "Impossibile trovare elaboratore!");
        EXPECT_EQ(services.messages().back().title, "Attenzione!");
        EXPECT_EQ(services.messages().back().icon, services::MessageIcon::Critical);
        EXPECT_TRUE(services.starts().empty());
        EXPECT_TRUE(fs::exists(folder / "1.in"));
        EXPECT_EQ(verifications, 0);
        EXPECT_TRUE(program.isLoaded("Ancoraggi1"));
    }
}

TEST_P(Calculation, SolverNamedInCapitalsIsFoundAndStarted) {
    installSolver("ELABORATORE");
    auto& in = openInput(common::Italian, format());
    fill(in);
    prepareCalculation();
    ASSERT_EQ(services.starts().size(), 1u);
    EXPECT_EQ(services.starts()[0].executable.filename(), "ELABORATORE");
    EXPECT_TRUE(services.starts()[0].started);
    EXPECT_EQ(verifications, 1);
}

TEST_P(Calculation, SolverThatCannotStartIsTold) {
    std::ofstream(folder / "elaboratore") << "not a program\n"; // not executable
    auto& in = openInput(common::English, format());
    fill(in);
    services.queueAnswer(services::Answer::Ok);
    prepareCalculation();
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(services.messages()[0].text,
              "The section solver could not be started: " + (folder / "elaboratore").string());
    EXPECT_EQ(verifications, 0);
}

TEST_P(Calculation, FolderThatCannotTakeTheInputFileIsToldAndNothingStarts) {
    installSolver();
    // A folder in the place of the file: nothing can be written there, whoever runs the test.
    fs::create_directory(folder / "1.in");
    auto& in = openInput(common::Italian, format());
    fill(in);
    services.queueAnswer(services::Answer::Ok);
    prepareCalculation();
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(services.messages()[0].text,
              "Impossibile scrivere il file 1.in nella cartella del programma:\n" + folder.string() + "\n" +
                  "Errore n. 21: " + std::make_error_code(std::errc::is_a_directory).message() +
                  "\nVerificare che la cartella esista e sia scrivibile. Nessun "
                  "calcolo eseguito.");
    EXPECT_TRUE(services.starts().empty());
    EXPECT_FALSE(fs::exists(folder / "1.in.tmp"));
    EXPECT_EQ(verifications, 0);
}

// A disk that takes no more than a few bytes more of any file (the process's file size limit, which
// binds whoever runs the test): the write of the new input fails part way.
struct FileSizeLimit {
    rlimit before{};
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit limited = before;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before); }
};

TEST_P(Calculation, FailedWriteOfTheInputFileKeepsTheOldOneWholeAndSaysWhy) {
    installSolver();
    const std::string earlier = "1.in of an earlier run\n";
    std::ofstream(folder / "1.in", std::ios::binary) << earlier;
    auto& in = openInput(common::English, format());
    fill(in);
    services.queueAnswer(services::Answer::Ok);
    {
        const FileSizeLimit limit(64);
        prepareCalculation();
    }
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(services.messages()[0].text,
              "The file 1.in cannot be written in the program folder:\n" + folder.string() + "\n" +
                  "Error no. 27: " + std::make_error_code(std::errc::file_too_large).message() +
                  "\nCheck that the folder exists and can be written. Nothing was calculated.");
    EXPECT_EQ(readFile(folder / "1.in"), earlier);
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
    EXPECT_TRUE(services.starts().empty());
    EXPECT_EQ(verifications, 0);
}

TEST_P(Calculation, OldResultThatCannotBeDeletedStopsTheRun) {
    installSolver();
    fs::create_directories(folder / "cur.out" / "inside");
    auto& in = openInput(common::English, format());
    fill(in);
    services.queueAnswer(services::Answer::Ok);
    prepareCalculation();
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(services.messages()[0].title, "Caution");
    EXPECT_EQ(
        services.messages()[0].text.rfind("The file cur.out cannot be written in the program folder", 0), 0u);
    EXPECT_TRUE(services.starts().empty());
    EXPECT_EQ(verifications, 0);
}

INSTANTIATE_TEST_SUITE_P(RegionalFormats, Calculation, ::testing::Values(true, false),
                         [](const auto& parameter) { return parameter.param ? "Italian" : "English"; });

} // namespace
