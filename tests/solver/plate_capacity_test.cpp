// Loads where the concrete summed at the centres of 100 x 100 cells once gave an answer the plate
// itself does not: a compressed zone far thinner than a cell on a large plate, and loads just and
// far beyond what the plate carries within the strain limits (fixtures/plate_capacity/README.md).
// Every rod is in tension, in the state and at the capacity, so each file gives the same answer with
// the rods' law 7 of the designer (nothing in compression) as with its own law 3.
#include "input_reader.h"
#include "plate_resultants.h"
#include "solver_run.h"
#include "test_folder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

namespace solver {
namespace {

struct Solved {
    RunResult result;
    std::string console;
    bool written = false;
    std::vector<double> stresses;
};

Solved solve(const std::string& text) {
    const test::TestFolder folder;
    folder.write("1.in", text);
    std::ostringstream console;
    Solved run{programma_principale(folder.path(), console), console.str(), folder.exists("cur.out"), {}};
    if (run.written) run.stresses = test::stressesOf(folder.read("cur.out"));
    return run;
}

std::string fixture(const char* name, const char* law) {
    return test::withSteelLaw(test::readFixture(std::string("plate_capacity/") + name), law);
}

constexpr const char* kLaws[] = {"3", "7"};

// Six M14 rods of class 5.6 on a 2 752 x 2 752 plate of C50/60: the rods' stresses of the plane
// worked out apart, and that plane's concrete integrated over the plate here carries the load.
void checkLargePlate(const std::string& text) {
    const Solved run = solve(text);
    ASSERT_EQ(run.result.status, RunStatus::success) << run.console;
    const double expected[6] = {-436.02, -437.07, -367.33, -368.38, -125.14, -260.11};
    ASSERT_EQ(run.stresses.size(), 6u);
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_NEAR(run.stresses[k], expected[k], 0.006) << "rod " << k + 1;

    std::istringstream in(text);
    const InputModel model = std::get<InputModel>(readInput(in));
    const TrialResult& plane = run.result.search->last;
    test::Resultants total = test::concreteOver(test::concreteOf(model.tabella_materiali.concrete()), 2752.0,
                                                2752.0, plane.eps0, plane.kx, plane.ky);
    for (std::size_t k = 0; k < 6; ++k) {
        const SteelPoint& rod = model.steelPoints[k];
        total.axial += run.stresses[k] * rod.area;
        total.sumY += run.stresses[k] * rod.area * rod.y;
        total.sumX += run.stresses[k] * rod.area * rod.x;
    }
    // 0.001 x max(|N|, A_s f_y) = 0.001 x 207 000 N; the moments about the plate's centre.
    EXPECT_NEAR(total.axial, -169459.0, 207.0);
    EXPECT_NEAR(total.sumY - 1376.0 * total.axial, 157465000.0, 0.01 * 157465000.0);
    EXPECT_NEAR(total.sumX - 1376.0 * total.axial, -74464800.0, 0.01 * 157465000.0);
}

TEST(PlateCapacity, ALargePlateWithAZoneThinnerThanACell) {
    for (const char* law : kLaws) {
        SCOPED_TRACE(std::string("steel law ") + law);
        checkLargePlate(fixture("large_plate.in", law));
    }
}

std::string withTarget(std::string text, const char* target) {
    const std::string fileTarget = "\r\n-78437800\r\n";
    text.replace(text.find(fileTarget), fileTarget.size(), std::string("\r\n") + target + "\r\n");
    return text;
}

// Beyond the plate's capacity no state is written, and the run says that none exists. At the
// boundary the plate decides: the 572 x 572 plate at its N carries M1 up to 78.3285 kNm, so 78.32
// kNm has its state, with every corner within 0.0035, and 78.34 kNm has none.
TEST(PlateCapacity, NoLoadBeyondTheCapacityIsAnswered) {
    for (const char* law : kLaws) {
        SCOPED_TRACE(std::string("steel law ") + law);
        const std::string above = fixture("above_capacity.in", law);
        for (const std::string& text :
             {above, fixture("beyond_capacity_column.in", law), withTarget(above, "-78340000")}) {
            const Solved run = solve(text);
            EXPECT_EQ(run.result.status, RunStatus::noEquilibrium) << run.console;
            EXPECT_FALSE(run.written);
            EXPECT_NE(run.console.find(
                          " NESSUNO STATO DI EQUILIBRIO ENTRO I LIMITI DI DEFORMAZIONE DEI MATERIALI\n"),
                      std::string::npos)
                << run.console;
        }
        const Solved run = solve(withTarget(above, "-78320000"));
        ASSERT_EQ(run.result.status, RunStatus::success) << run.console;
        const TrialResult& plane = run.result.search->last;
        for (const auto& [x, y] : {std::pair{0.0, 0.0}, {572.0, 0.0}, {0.0, 572.0}, {572.0, 572.0}})
            EXPECT_LE(plane.eps0 + plane.kx * x + plane.ky * y, 0.0035 * (1.0 + 1e-9)) << x << " " << y;
        for (const double stress : run.stresses)
            EXPECT_LT(stress, 0.0) << "every rod in tension";
    }
}

} // namespace
} // namespace solver
