#include "solver_run.h"
#include "test_folder.h"

#include <gtest/gtest.h>
#include <sstream>
#include <vector>

namespace solver {
namespace {

struct SolverOutput {
    RunResult result;
    std::string console;
};

SolverOutput runIn(const test::TestFolder& folder, const RunOptions& options = {}) {
    std::ostringstream console;
    RunResult result = programma_principale(folder.path(), console, options);
    return {std::move(result), console.str()};
}

// 4 rods M16 class 4.6, NSd = 260 kN of tension: beyond Nu- = -4 x 157 x 400 N = -251.2 kN (the
// law ends at f_uk = 400: 0.0012 x 200000 + (0.11 - 0.0012) x 1470.58823529412).
TEST(SolverRun, AxialForceBeyondTheUltimateRangeStopsWithoutResult) {
    const test::TestFolder folder;
    folder.write("1.in", test::readFixture("out_of_range_4xM16_4.6.in"));
    folder.write("cur.out", "stale result of an earlier run\r\n");
    const SolverOutput run = runIn(folder);

    // Nu+ = 11.3333333333333 x 90000 + 251200 = 1271200, Nu- = -251200 [N]
    EXPECT_EQ(run.console, " LO SFORZO NORMALE E' MAGGIORE DI QUELLO ULTIMO\n"
                           " LO SFORZO NORMALE ULTIMO E' COMPRESO FRA1271200.0000 E-251200.0000\n"
                           "Stop - Program terminated.\n");
    EXPECT_EQ(run.result.status, RunStatus::axialForceOutOfRange);
    EXPECT_EQ(run.result.exitCode(), 2);
    EXPECT_FALSE(folder.exists("cur.out"));
    EXPECT_EQ(folder.read("mom.out"), "");
    EXPECT_EQ(folder.read("DOM.out"), "");
}

TEST(SolverRun, AxialForceOnTheBoundPasses) {
    const test::TestFolder folder;
    std::string text = test::readFixture("out_of_range_4xM16_4.6.in");
    text.replace(text.find("-260000"), 7, "-251200");
    folder.write("1.in", text);
    const SolverOutput run = runIn(folder, {true, 2000});
    EXPECT_NE(run.result.status, RunStatus::axialForceOutOfRange);
    EXPECT_EQ(run.console.find("MAGGIORE DI QUELLO ULTIMO"), std::string::npos);
}

TEST(SolverRun, MissingInputEndsWithAMessageAndNoResult) {
    const test::TestFolder folder;
    folder.write("cur.out", "stale\r\n");
    const SolverOutput run = runIn(folder);
    EXPECT_EQ(run.console, " ERRORE: IMPOSSIBILE APRIRE IL FILE DI INGRESSO 1.in\n"
                           " IL FILE cur.out NON E' STATO SCRITTO\n"
                           "Stop - Program terminated.\n");
    EXPECT_EQ(run.result.exitCode(), 1);
    EXPECT_FALSE(folder.exists("cur.out"));
}

TEST(SolverRun, UnreadableInputEndsWithAMessageAndNoResult) {
    const test::TestFolder folder;
    std::string text = test::readFixture("golden_4xM16_8.8.in");
    text.replace(text.find("Vertici\r\n4\r\n"), 12, "Vertici\r\n150\r\n");
    folder.write("1.in", text);
    const SolverOutput run = runIn(folder);
    EXPECT_EQ(run.console,
              " ERRORE NEI DATI DI INGRESSO: NUMERO DI VERTICI 150 FUORI DAI LIMITI (DA 3 A 99)\n"
              " IL FILE cur.out NON E' STATO SCRITTO\n"
              "Stop - Program terminated.\n");
    EXPECT_EQ(run.result.status, RunStatus::inputError);
    EXPECT_FALSE(folder.exists("cur.out"));
}

TEST(SolverRun, DegenerateOutlineIsRefused) {
    const test::TestFolder folder;
    std::string text = test::readFixture("golden_4xM16_8.8.in");
    text.replace(text.find("3   300.000   300.000"), 21, "3   300.000   .000");
    text.replace(text.find("4   .000   300.000"), 18, "4   .000   .000");
    folder.write("1.in", text);
    const SolverOutput run = runIn(folder);
    EXPECT_NE(run.console.find(" ERRORE NEI DATI DI INGRESSO: IL POLIGONO HA AREA NULLA\n"),
              std::string::npos);
    EXPECT_EQ(run.result.status, RunStatus::inputError);
    EXPECT_FALSE(folder.exists("cur.out"));
}

// Extreme values of a "1.in" written by hand (an outline of 1e-150 mm, a rod area of 1e20, N of
// 1e-320, a modulus of 1e150, an ultimate strain of 1e308): refused before any search, the item named
// in the console, no result and no trace row.
TEST(SolverRun, ValuesBeyondPhysicalBoundsEndTheRunWithoutOutput) {
    const struct {
        std::string from, to, item;
    } cases[] = {
        {"2   300.000   .000\r\n3   300.000   300.000\r\n4   .000   300.000",
         "2   1e-150   .000\r\n3   1e-150   1e-150\r\n4   .000   1e-150",
         "IL POLIGONO MISURA 1E-150 x 1E-150 mm"},
        {"250.000   50.000   157.000000", "250.000   50.000   1e20", "L'AREA DEL FERRO 2 = 1E+20 mm2"},
        {"N \r\n20000\r\n", "N \r\n1e-320\r\n", "LO SFORZO NORMALE N = 9.99989E-321 N"},
        {"0.0032\r\n200000\r\n", "0.0032\r\n1e150\r\n", "IL VALORE DELL'ACCIAIO 3 = 1E+150 N/mm2"},
        {"200000\r\n0.08\r\n", "200000\r\n1e308\r\n", "IL VALORE DELL'ACCIAIO 4 = 1E+308"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const test::TestFolder folder;
        std::string text = test::readFixture("golden_4xM16_8.8.in");
        text.replace(text.find(c.from), c.from.size(), c.to);
        folder.write("1.in", text);
        folder.write("cur.out", "stale result of an earlier run\r\n");
        const SolverOutput run = runIn(folder);
        EXPECT_EQ(run.result.exitCode(), 1);
        EXPECT_EQ(run.console.rfind(" ERRORE NEI DATI DI INGRESSO: " + c.item, 0), 0U) << run.console;
        EXPECT_NE(run.console.find(" FISIC"), std::string::npos) << run.console;
        EXPECT_FALSE(folder.exists("cur.out"));
        EXPECT_EQ(folder.read("mom.out"), "");
        EXPECT_EQ(folder.read("DOM.out"), "");
    }
}

// Mode 1 (the resisting moment) has no proof that a state does not exist: a search that ends
// without one ends undecided. Two M24 rods of class 4.6 on a plate 102 x 450, 29 mm apart across it,
// no axial force (1 N), M1 = -10 kNm with M2 = -0.3 kNm: the search runs out of trials (this once
// ended in "no equilibrium").
TEST(SolverRun, ResistingMomentNotFoundIsUndecided) {
    test::SectionCase c;
    c.b = 102.0;
    c.h = 450.0;
    c.fcd = 20.0 / 1.5 * 0.85;
    c.steelLaw = {"3", "0.0012", "200000", "0.11", "1470.58823529412", "0", "0"};
    c.bars = {{36.516, 225.0, 353.0}, {65.484, 225.0, 353.0}};
    c.axial = 1.0;
    c.ex = -0.3; // as the designer writes a nil N: ex = M2, ey = -M1 [kNm], target -M1 10^6
    c.ey = 10.0;
    c.target = 10e6;
    c.mode = 1;
    const test::TestFolder folder;
    folder.write("1.in", test::sectionText(c));
    const SolverOutput run = runIn(folder);
    ASSERT_TRUE(run.result.verdict.has_value());
    EXPECT_FALSE(run.result.verdict->balanced());
    EXPECT_EQ(run.result.status, RunStatus::undecided) << run.console;
    EXPECT_FALSE(folder.exists("cur.out"));
}

// The designer's run of the golden file: the countdown of the passes, then the result files.
TEST(SolverRun, GoldenRunWritesTheResultFiles) {
    const test::TestFolder folder;
    folder.write("1.in", test::readFixture("golden_4xM16_8.8.in"));
    const SolverOutput run = runIn(folder);
    ASSERT_EQ(run.result.status, RunStatus::success) << run.console;
    EXPECT_EQ(run.console.rfind(" 199\n 198\n", 0), 0U);
    EXPECT_TRUE(run.console.ends_with("Stop - Program terminated.\n"));

    const std::string cur = folder.read("cur.out");
    std::istringstream lines(cur);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        ASSERT_TRUE(line.ends_with('\r'));
        line.pop_back();
        ASSERT_EQ(line.size(), 26U) << line;
        if (++count <= 4) {
            EXPECT_EQ(line[16], '.') << line; // 9 decimals
        }
    }
    EXPECT_EQ(count, 5);
    EXPECT_TRUE(cur.ends_with("                    sigmas\r\n"));

    // One row of mom.out per pass: 8 fields of 26 and 3 of 10 characters.
    const std::string mom = folder.read("mom.out");
    const std::string firstRow = mom.substr(0, mom.find("\r\n"));
    EXPECT_EQ(firstRow.size(), 8U * 26U + 3U * 10U);
    // Nu- = -4 x 157 x 800 (class 8.8 at f_uk), Nu+ = 17 x 300 x 300 + 502400, the concrete share.
    EXPECT_EQ(firstRow.substr(208), "  -502400.  2032400.  1530000.");
    const auto rows = static_cast<int>(std::count(mom.begin(), mom.end(), '\n'));
    EXPECT_EQ(rows, run.result.search->passesRun);
}

// N = 10 kN of tension with M1 = 0.003 kNm, a rounding beside a real force, on 4 rods M16 at 150 mm:
// the state is written. Each rod carries N/4 = 2500 N, sigma = 2500 / 157 = 15.924 N/mm2 of
// tension; the moment shifts 3000 / 150 / 2 = 10 N between the rows (0.064 N/mm2), and the floor of
// the moment tolerance, the axial tolerance 0.001 A_s f_y = 0.001 x 628 x 240 = 150.72 N over 1 mm,
// bounds the miss of the moment: 150.72 / 150 / 2 / 157 = 0.0032 N/mm2 more.
TEST(SolverRun, SmallMomentBesideAnAxialForceIsBalanced) {
    const test::TestFolder folder;
    folder.write("1.in", test::readFixture("small_moment_4xM16_4.6.in"));
    const SolverOutput run = runIn(folder);
    ASSERT_EQ(run.result.status, RunStatus::success) << run.console;
    EXPECT_EQ(run.result.exitCode(), 0);
    std::istringstream lines(folder.read("cur.out"));
    std::vector<double> sigma;
    std::string line;
    while (std::getline(lines, line) && sigma.size() < 4)
        sigma.push_back(std::stod(line));
    ASSERT_EQ(sigma.size(), 4U);
    const double mean = (sigma[0] + sigma[1] + sigma[2] + sigma[3]) / 4;
    EXPECT_NEAR(mean, -10000.0 / 4 / 157, 0.002);
    for (const double s : sigma)
        EXPECT_NEAR(s, mean, 0.064 + 0.0032) << s;
    // The row nearer the tension side of the moment carries more.
    EXPECT_LT(sigma[2], sigma[0]);
}

} // namespace
} // namespace solver
