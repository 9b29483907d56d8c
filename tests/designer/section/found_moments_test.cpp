// The state the solver hands on must carry the applied moments: the last row of "mom.out" read back,
// brought to the design frame for the plain orientation, group A and a nil axial force, and held
// against the applied moments within 1 %; a state further off, or a file that cannot tell, is
// refused with a message, and the verification does not run on its "cur.out".
#include "designer/section/kernel/found_moments.h"
#include "section_fixture.h"

#include <cmath>

using namespace tenacor;
using namespace tenacor::testing;
using designer::section::DesignMoments;

namespace {

std::string range(double value, int fieldWidth, int decimals) {
    return RodDesign::momentRange(value, fieldWidth, decimals);
}
std::string momentLine(double M1, double M2) {
    return RodDesign::momentLine(M1, M2);
}

// The laws 7 and 8: the largest pass, a blank line, then every pass.
std::string momentRows7To8(const std::vector<std::pair<double, double>>& steps) {
    std::string text;
    for (const double v : {-4100000.0, -3200000.0, 5200937.6, 0.0035, -0.01})
        text += range(v, 20, 4);
    text += "\r\n \r\n";
    for (const auto& [M1, M2] : steps)
        text += range(M1, 14, 4) + range(M2, 14, 4) + range(std::hypot(M1, M2), 14, 4) + "\r\n";
    return text;
}

TEST(FoundMoments, RowsOfBothLayoutsAreReadFromTheLastPass) {
    ASSERT_EQ(momentLine(1, 2).size(), 240u);
    const struct {
        const char* testCase;
        std::string text;
        double M1, M2;
    } cases[] = {
        {"one row", momentLine(-3005060.940576, -5011588.854160), -3005060.940576, -5011588.854160},
        {"the last of three",
         momentLine(-2934672.776133, -4893290.947620) + momentLine(-2974909.166628, -4960908.535909) +
             momentLine(-500757.404402, 5007683.337947),
         -500757.404402, 5007683.337947},
        {"blank lines after it", momentLine(1200000, -0.5) + "\r\n   \r\n", 1200000, -0.5},
        {"line ends without CR", "  x\n" + momentLine(-1, 2).substr(0, 238) + "\n", -1, 2},
        {"no line end", momentLine(7, -8).substr(0, 238), 7, -8},
        {"laws 7 and 8", momentRows7To8({{-900000, 250000}, {-2999999.5, -4987654.3211}}), -2999999.5,
         -4987654.3211},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.testCase);
        const auto m = designer::section::finalMoments(c.text);
        ASSERT_TRUE(m);
        EXPECT_DOUBLE_EQ(m->M1, c.M1);
        EXPECT_DOUBLE_EQ(m->M2, c.M2);
    }
}

TEST(FoundMoments, FileThatDoesNotEndInAFullRowTellsNothing) {
    const std::string good = momentLine(-3005060.940576, -5011588.854160);
    std::string asterisks = good;
    asterisks.replace(26, 26, std::string(26, '*'));
    std::string letters = good;
    letters.replace(40, 1, "x");
    std::string blank = good;
    blank.replace(26, 26, std::string(26, ' '));
    std::string nan = good;
    nan.replace(0, 26, std::string(23, ' ') + "NaN");
    std::string comma = good;
    comma.replace(good.find('.'), 1, ",");
    const struct {
        const char* testCase;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"blank lines only", "\r\n  \r\n"},
        {"asterisks for M2", asterisks},
        {"a letter in M2", good + letters},
        {"M2 left blank", blank},
        {"NaN", nan},
        {"comma for the point", comma},
        {"row cut short", good + good.substr(0, 120) + "\r\n"},
        {"row one field longer", good.substr(0, 238) + range(1, 10, 0) + "\r\n"},
        {"summary of laws 7 and 8 alone", momentRows7To8({}).substr(0, 100)},
        {"text", "Stop - Program terminated.\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.testCase);
        EXPECT_FALSE(designer::section::finalMoments(c.text));
    }
}

TEST(FoundMoments, SolverFrameGoesBackToTheDesignMomentsByTheWritersOrientation) {
    const struct {
        const char* testCase;
        double NSd;
        DesignMoments m;
        double F1, F2; // N mm, the solver's frame
        double M1, M2; // kNm
    } cases[] = {
        // Plain: found = 1E6 (-M1, M2).
        {"tension, M1 > 0, M2 < 0", 12, {0.5, -5}, -500000, -5000000, 0.5, -5},
        {"tension, M1 < 0, M2 < 0", 10, {-2, -4}, 2000000, -4000000, -2, -4},
        {"tension, M1 > 0, M2 = 0", 10, {2, 0}, -2000000, 0, 2, 0},
        {"compression", -20, {10, 4}, -10000000, 4000000, 10, 4},
        {"compression, M1 < 0, M2 > 0", -10, {-2, 3}, 2000000, 3000000, -2, 3},
        // Group A: found = 1E6 (M1, -M2).
        {"group A, M1 < 0, M2 > 0", 12, {-3, 5}, -3000000, -5000000, -3, 5},
        {"group A off the direction", 12, {-3, 5}, -3010000, -4110000, -3.01, 4.11},
        {"group A, M1 > 0, M2 > 0", 10, {2, 3}, 2000000, -3000000, 2, 3},
        {"group A, M1 < 0, M2 = 0", 10, {-2, 0}, -2000000, 0, -2, 0},
        {"group A, M1 = 0, M2 > 0", 12, {0, 5}, 0, -5000000, 0, 5},
        // No force: token compression, ey = -M1, ex = M2: as the plain orientation.
        {"no force", 0, {3, -2}, -3000000, -2000000, 3, -2},
        {"no force, M1 = 0", 0, {0, 4}, 0, 4000000, 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.testCase);
        const DesignMoments m = designer::section::momentsFromSolver(c.NSd, c.m, c.F1, c.F2);
        EXPECT_DOUBLE_EQ(m.M1, c.M1);
        EXPECT_DOUBLE_EQ(m.M2, c.M2);
    }
}

TEST(FoundMoments, FoundVectorWithinOnePercentOfTheAppliedResultantPasses) {
    const struct {
        DesignMoments applied, found;
        bool passes;
    } cases[] = {
        {{-3, 5}, {-3, 5}, true},
        // 3-4-5: 0.05 off on M2 is exactly 1 % of 5.
        {{3, 4}, {3, 4.05}, true},
        {{3, 4}, {3, 3.95}, true},
        {{3, 4}, {3.03, 4.04}, true},   // 0.05 off, along the vector
        {{3, 4}, {3.031, 4.04}, false}, // 0.0501 off
        {{3, 4}, {3, 3.94}, false},
        // The state the solver stopped at in the golden case: 0.89 off 5.83, 15 %.
        {{-3, 5}, {-3.01, 4.11}, false},
        // Turned round: the same magnitude in another direction.
        {{-3, 5}, {3, 5}, false},
        {{-3, 5}, {-5, 3}, false},
        // No force, pure bending: 0.84 % above the target, in its direction.
        {{3, -2}, {3.024934816558, -2.016824323982}, true},
        {{3, -2}, {3, -1.5}, false},
        {{0, 4}, {0.039, 4.008}, true}, // 0.0398 off
        {{0, 4}, {0.041, 4}, false},
        {{0, 0}, {0, 0}, false},
        {{-3, 5}, {std::nan(""), 5}, false},
        {{-3, 5}, {-3, INFINITY}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.found.M1) + " " + std::to_string(c.found.M2));
        EXPECT_EQ(designer::section::momentsReached(c.applied, c.found), c.passes);
    }
}

// Four M16 rods of class 4.6 carry 4 x 157 x 400 N = 251.2 kN of tension at most; with NSd = 10 kN
// the floor is 0.001 x 251.2 kN over 1 mm, 0.0002512 kNm: the smallest miss that counts as reached.
// Under 500 kN of compression it is 0.0005 kNm; without a known range, 0.001 |NSd|.
TEST(FoundMoments, SmallMomentsMeetTheSolversFloor) {
    const designer::section::AxialRange range{251.2, 1530};
    const double minimum = designer::section::smallestOffset(range, 10);
    EXPECT_NEAR(minimum, 0.0002512, 1e-12);
    EXPECT_NEAR(designer::section::smallestOffset(range, -500), 0.0005, 1e-12);
    EXPECT_NEAR(designer::section::smallestOffset(std::nullopt, 10), 0.00001, 1e-12);
    struct Case {
        DesignMoments applied, found;
        bool passes;
    };
    const Case cases[] = {
        {{0.003, 0}, {0.00325, 0}, true},
        {{0.003, 0}, {0.003, 0.00025}, true},
        {{0.003, 0}, {0.00326, 0}, false},
        {{0.003, 0}, {-0.003, 0}, false},
        // Real moments keep the 1 % band.
        {{-3, 5}, {-3.01, 4.11}, false},
        {{5, 0}, {5.049, 0}, true},
        {{5, 0}, {5.06, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.found.M1) + " " + std::to_string(c.found.M2));
        EXPECT_EQ(designer::section::momentsReached(c.applied, c.found, minimum), c.passes);
    }
}

// The guard on the working folder, and the message in both languages and regional formats.
struct Guard : RodDesign, ::testing::WithParamInterface<bool> {
    RegionalFormat format() const {
        return GetParam() ? RegionalFormat::italian() : RegionalFormat::english();
    }
    // The decimal separator of the format in the texts below, written with a comma.
    std::string regional(std::string text) const {
        if (!GetParam())
            for (char& c : text)
                if (c == ',') c = '.';
        return text;
    }
    bool attempt(int lingua, double NSd, DesignMoments applied) {
        common::lingua(program) = lingua;
        services.setNumberFormat(format());
        return designer::section::resultCarriesAppliedMoments(
            program, designer::section::SolverRun{0, NSd, std::nullopt, applied});
    }
};

TEST_P(Guard, StateAtTheAppliedMomentsPassesSilently) {
    const struct {
        const char* testCase;
        double NSd;
        DesignMoments m;
        std::string mom;
    } cases[] = {
        {"group A",
         12,
         {-3, 5},
         momentLine(-2974909.166628, -4960908.535909) + momentLine(-3005060.940576, -5011588.854160)},
        {"plain", 12, {0.5, -5}, momentLine(-500757.404402, -5007683.337947)},
        {"plain, compression", -20, {10, 4}, momentLine(-10090000, 4036000)},
        {"no force", 0, {3, -2}, momentLine(-3024934.816558, -2016824.323982)},
        {"laws 7 and 8", 12, {-3, 5}, momentRows7To8({{-100, -200}, {-3020000, -5030000}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.testCase);
        std::ofstream(folder / "mom.out", std::ios::binary) << c.mom;
        for (const int lingua : {common::Italian, common::English})
            EXPECT_TRUE(attempt(lingua, c.NSd, c.m));
    }
    EXPECT_TRUE(services.messages().empty());
}

TEST_P(Guard, StateOffTheAppliedMomentsIsRefusedWithBothVectors) {
    const struct {
        const char* testCase;
        double NSd;
        DesignMoments m;
        std::string mom;
        const char *applied, *found; // "M1 = ... kNm e M2 = ... kNm"
    } cases[] = {
        // The golden case as the solver once left it.
        {"group A",
         12,
         {-3, 5},
         momentLine(-3010000, -4110000),
         "M1 = -3,00 kNm e M2 = 5,00 kNm",
         "M1 = -3,01 kNm e M2 = 4,11 kNm"},
        {"plain",
         12,
         {0.5, -5},
         momentLine(-504000, -3600000),
         "M1 = 0,50 kNm e M2 = -5,00 kNm",
         "M1 = 0,50 kNm e M2 = -3,60 kNm"},
        {"plain, both negative",
         10,
         {-2, -4},
         momentLine(2000000, -4300000),
         "M1 = -2,00 kNm e M2 = -4,00 kNm",
         "M1 = -2,00 kNm e M2 = -4,30 kNm"},
        // Found with the other sign on M1: the plain rule read as group A would pass it.
        {"plain, M1 turned",
         12,
         {0.5, -5},
         momentLine(500000, -5000000),
         "M1 = 0,50 kNm e M2 = -5,00 kNm",
         "M1 = -0,50 kNm e M2 = -5,00 kNm"},
        {"no force",
         0,
         {3, -2},
         momentLine(-3004000, -1500000),
         "M1 = 3,00 kNm e M2 = -2,00 kNm",
         "M1 = 3,00 kNm e M2 = -1,50 kNm"},
        {"thousands",
         -900,
         {1250, 0},
         momentLine(-1265000000, 1000),
         "M1 = 1.250,00 kNm e M2 = 0,00 kNm",
         "M1 = 1.265,00 kNm e M2 = 0,00 kNm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.testCase);
        std::ofstream(folder / "mom.out", std::ios::binary) << c.mom;
        std::string applied = c.applied, found = c.found;
        auto inEnglish = [](std::string t) { return t.replace(t.find(" e "), 3, " and "); };
        auto separators = [](std::string t) {
            if (!GetParam())
                for (char& ch : t)
                    ch = ch == ',' ? '.' : ch == '.' ? ',' : ch;
            return t;
        };
        applied = separators(applied);
        found = separators(found);
        services.queueAnswer(services::Answer::Ok);
        EXPECT_FALSE(attempt(common::Italian, c.NSd, c.m));
        ASSERT_FALSE(services.messages().empty());
        EXPECT_EQ(services.messages().back().text,
                  "L'analisi della sezione della piastra non ha raggiunto i momenti applicati: applicati " +
                      applied + ", trovati " + found +
                      ". Il progetto non può essere verificato con questo risultato: nessuna verifica "
                      "eseguita.");
        EXPECT_EQ(services.messages().back().title, "Attenzione");
        EXPECT_EQ(services.messages().back().icon, services::MessageIcon::Exclamation);
        services.queueAnswer(services::Answer::Ok);
        EXPECT_FALSE(attempt(common::English, c.NSd, c.m));
        EXPECT_EQ(services.messages().back().text,
                  "The base-plate section analysis did not reach the applied moments: applied " +
                      inEnglish(applied) + ", found " + inEnglish(found) +
                      ". The design cannot be verified with this result: no verification was run.");
        EXPECT_EQ(services.messages().back().title, "Caution");
    }
}

TEST_P(Guard, MissingOrGarbledMomentFileIsRefused) {
    std::string asterisks = momentLine(-3005060.940576, -5011588.854160);
    asterisks.replace(26, 26, std::string(26, '*'));
    // What the message says of the file: the system's reason when it could not be read, else that it
    // does not hold the moments.
    const struct {
        const char* testCase;
        std::optional<std::string> content; // nothing: no file at all
        bool directory;                     // a folder in the file's place
        const char* italian;
        const char* english;
    } cases[] = {
        {"missing", std::nullopt, false, ". Il file non esiste.", ". The file does not exist."},
        {"folder", std::nullopt, true, ". È una cartella, non un file.", ". It is a folder, not a file."},
        {"empty", "", false, ", che non li contiene.", ", which does not hold them."},
        {"asterisks", asterisks, false, ", che non li contiene.", ", which does not hold them."},
        {"cut", momentLine(-3005060.940576, -5011588.854160).substr(0, 60), false, ", che non li contiene.",
         ", which does not hold them."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.testCase);
        fs::remove(folder / "mom.out");
        if (c.content) std::ofstream(folder / "mom.out", std::ios::binary) << *c.content;
        if (c.directory) fs::create_directory(folder / "mom.out");
        services.queueAnswer(services::Answer::Ok);
        EXPECT_FALSE(attempt(common::Italian, 12, {-3, 5}));
        ASSERT_FALSE(services.messages().empty());
        EXPECT_EQ(services.messages().back().text,
                  "I momenti raggiunti dall'analisi della sezione della piastra non si possono leggere dal "
                  "file mom.out" +
                      std::string(c.italian) +
                      regional(" Non è accertato che abbia raggiunto i momenti applicati M1 = -3,00 kNm e "
                               "M2 = 5,00 kNm. Il progetto non può essere verificato con questo risultato: "
                               "nessuna verifica eseguita."));
        services.queueAnswer(services::Answer::Ok);
        EXPECT_FALSE(attempt(common::English, 12, {-3, 5}));
        EXPECT_EQ(services.messages().back().text,
                  "The moments reached by the base-plate section analysis cannot be read from the file "
                  "mom.out" +
                      std::string(c.english) +
                      regional(" It is not known whether it reached the applied moments M1 = -3,00 kNm and "
                               "M2 = 5,00 kNm. The design cannot be verified with this result: no "
                               "verification was run."));
        EXPECT_EQ(services.messages().back().title, "Caution");
    }
}

// "Calcola" with a stand-in solver that leaves "cur.out" and a "mom.out" of its choosing.
TEST_P(Guard, CalculationVerifiesOnlyAStateAtTheAppliedMoments) {
    const std::string result = "printf '  -1.0\\n  -2.0\\n  -3.0\\n  -4.0\\n  sigmas\\n' > cur.out\n";
    const struct {
        const char* testCase;
        std::string mom; // nothing: the solver leaves no "mom.out"
        bool verified;
    } cases[] = {
        {"at the moments", momentLine(-3005060.940576, -5011588.854160), true},
        {"off the moments", momentLine(-3010000, -4110000), false},
        {"no moments", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.testCase);
        std::ofstream(folder / "righe_mom", std::ios::binary) << c.mom;
        fs::remove(folder / "elaboratore");
        installFakeSolver(result + (c.mom.empty() ? "" : "cp righe_mom mom.out"));
        // A file of an earlier run with the applied moments must not stand in for this run's.
        std::ofstream(folder / "mom.out", std::ios::binary) << momentLine(-3000000, -5000000);
        for (const int lingua : {common::Italian, common::English}) {
            program.unload("Ancoraggi1");
            verifications = 0;
            const std::size_t messageCount = services.messages().size();
            auto& in = openInput(lingua, format());
            fill(in);
            if (!c.verified) services.queueAnswer(services::Answer::Ok);
            prepareCalculation();
            EXPECT_EQ(verifications, c.verified ? 1 : 0);
            EXPECT_EQ(services.messages().size(), messageCount + (c.verified ? 0 : 1));
            // The exchange files stay, and the project with them.
            EXPECT_TRUE(fs::exists(folder / "cur.out"));
            EXPECT_TRUE(program.isLoaded("Ancoraggi1"));
            EXPECT_EQ(in.MSd2.text(), "5");
            EXPECT_FALSE(program.isLoaded("Form1"));
            EXPECT_FALSE(program.isLoaded("Form1EN"));
            EXPECT_FALSE(program.isLoaded("Form3"));
        }
    }
}

// The solver of the build on designs of every row kind: the run ends in a verification on a state
// whose moments are the applied ones, in the refusal, or in the message of a run without result;
// never in a verification on moments further off than the tolerance.
TEST_P(Guard, SolverOfTheBuildIsVerifiedOnlyAtTheAppliedMoments) {
    installSolver();
    const struct {
        const char* testCase;
        const char *NSd, *MSd1, *MSd2;
        double M1, M2; // applied, kNm
        double s1, s2; // found = 1E6 (s1 M1, s2 M2) in the solver's frame
    } cases[] = {
        {"group A, golden", "12", "-3", "5", -3, 5, 1, -1},
        {"plain, M1 > 0, M2 < 0", "12", "0.5", "-5", 0.5, -5, -1, 1},
        {"plain, M1 < 0, M2 < 0", "10", "-2", "-4", -2, -4, -1, 1},
        {"compression", "-20", "3", "2", 3, 2, -1, 1},
        {"no force", "0", "3", "-2", 3, -2, -1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.testCase);
        program.unload("Ancoraggi1");
        verifications = 0;
        const std::size_t messageCount = services.messages().size();
        auto& in = openInput(common::Italian, format());
        fill(in);
        in.NSd.userType(c.NSd);
        in.MSd1.userType(c.MSd1);
        in.MSd2.userType(c.MSd2);
        if (!services.answersLeft()) services.queueAnswer(services::Answer::Ok);
        prepareCalculation();
        if (verifications == 1) {
            EXPECT_EQ(services.messages().size(), messageCount);
            const auto F = designer::section::finalMoments(readFile(folder / "mom.out"));
            ASSERT_TRUE(F);
            const double d1 = F->M1 / 1e6 - c.s1 * c.M1;
            const double d2 = F->M2 / 1e6 - c.s2 * c.M2;
            EXPECT_LE(std::hypot(d1, d2), 0.01 * std::hypot(c.M1, c.M2))
                << "verified on M1 = " << F->M1 << ", M2 = " << F->M2 << " N mm";
        } else {
            EXPECT_EQ(verifications, 0);
            ASSERT_EQ(services.messages().size(), messageCount + 1);
            const std::string& text = services.messages().back().text;
            EXPECT_TRUE(
                text.rfind("L'analisi della sezione della piastra non ha raggiunto i momenti applicati", 0) ==
                    0 ||
                text.rfind("L'analisi della sezione della piastra non è riuscita per questo carico", 0) == 0)
                << text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RegionalFormats, Guard, ::testing::Values(true, false),
                         [](const auto& parameter) { return parameter.param ? "Italian" : "English"; });

} // namespace
