// The rods under the compressed part of the plate carry nothing: the concrete takes all the
// compression (ETAG 001 Annex C 4.2.1 c), so the tensioned rods carry what the concrete's lever
// leaves them. Designs as the designer hands them to the solver, each rod's force worked out on its
// own: Newton on the three unknowns of the strain plane, the parabola-rectangle integrated exactly
// over the plate, the rods elastic to f_yk in tension and nothing in compression, N, M1 and M2 in
// equilibrium (N 0 is the designer's token of 1 N of compression). The solver meets the load to a
// millionth of max(|N|, A_s f_y), at most 0.90 N on these plates, so the forces are tested to 1 N.
#include "base_plate_input.h"
#include "solver_run.h"
#include "test_folder.h"

#include <gtest/gtest.h>
#include <sstream>
#include <vector>

namespace solver {
namespace {

struct CompressedZoneCase {
    const char* name;
    bench::BasePlate plate;
    double area;                 // of one rod [mm2]
    std::vector<double> tension; // of each steel point [kN], bottom row first, left to right
    // The rods on law 3 in place of the designer's law 7: they prop the plate, as they once did.
    bool propping = false;
};

void PrintTo(const CompressedZoneCase& c, std::ostream* out) {
    *out << c.name;
}

class CompressedZone : public ::testing::TestWithParam<CompressedZoneCase> {};

TEST_P(CompressedZone, RodsInTheCompressedZoneCarryNothing) {
    const CompressedZoneCase& c = GetParam();
    const test::TestFolder folder;
    const std::string text = bench::solverInputText(c.plate);
    folder.write("1.in", c.propping ? test::withSteelLaw(text, "3") : text);
    std::ostringstream console;
    const RunResult result = programma_principale(folder.path(), console);
    ASSERT_EQ(result.status, RunStatus::success) << console.str();
    const std::vector<double> stresses = test::stressesOf(folder.read("cur.out"));
    ASSERT_EQ(stresses.size(), c.tension.size());
    for (std::size_t k = 0; k < stresses.size(); ++k) {
        EXPECT_NEAR(-stresses[k] * c.area / 1000.0, c.tension[k], 0.001) << "rod " << k + 1;
        if (c.tension[k] == 0.0) {
            EXPECT_EQ(stresses[k], 0.0) << "rod " << k + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Designs, CompressedZone,
    ::testing::Values(
        // Four M24 of class 8.8 at 200 on a 300 x 300 plate of C20/25, N 0, M1 = M2 = 35.71 kNm:
        // the compressed corner at 0.0027252, the far rod at -0.0024878, 497.56 N/mm2; the side rods
        // at -0.00040261; the near rod at +0.0016826. A rod that propped the plate left 150.37 kN.
        CompressedZoneCase{"FourM24",
                           bench::basePlate(4, 24, 300, 300, 200, 200, "classe 8.8", 20, 0, 35.71, 35.71),
                           353,
                           {28.4242, 0.0, 175.6381, 28.4242}},
        // Four M20 of class 8.8 in C30/37, N = -130.7 kN, M1 = M2 = 39 kNm: the far rod at
        // -0.0027043, 540.85 N/mm2 (117.12 kN with a propping rod), the near rod at +0.0016169.
        CompressedZoneCase{"FourM20",
                           bench::basePlate(4, 20, 300, 300, 200, 200, "classe 8.8", 30, -130.7, 39, 39),
                           245,
                           {26.6400, 0.0, 132.5094, 26.6400}},
        // The same two plates worked out with rods that prop the plate (law 3 in compression too):
        // the near rod pushed, the others pulled less.
        CompressedZoneCase{"FourM24Propping",
                           bench::basePlate(4, 24, 300, 300, 200, 200, "classe 8.8", 20, 0, 35.71, 35.71),
                           353,
                           {37.2167, -75.9398, 150.3731, 37.2167},
                           true},
        CompressedZoneCase{"FourM20Propping",
                           bench::basePlate(4, 20, 300, 300, 200, 200, "classe 8.8", 30, -130.7, 39, 39),
                           245,
                           {28.5961, -59.9245, 117.1166, 28.5961},
                           true},
        // And the M24 plate under N = -900 kN with M1 = M2 = 40 kNm, which the concrete alone cannot
        // carry (below): the propping rods gave it a state, the near rod pushed with 161.96 kN.
        CompressedZoneCase{"FourM24UnderCompressionPropping",
                           bench::basePlate(4, 24, 300, 300, 200, 200, "classe 8.8", 20, -900, 40, 40),
                           353,
                           {-67.4159, -161.9610, 27.1292, -67.4159},
                           true}),
    [](const ::testing::TestParamInfo<CompressedZoneCase>& c) { return std::string(c.param.name); });

// A compression that the concrete cannot carry with its moment has no state: the same M24 plate
// under N = -900 kN. Its resisting moment along the diagonal, worked out on its own with the
// compressed corner at 0.0035 and every rod still compressed, is M1 = M2 = 9.6811 kNm, so 9.68 kNm
// is carried with every rod at nothing. A state may carry N up to its tolerance, 0.001 x 4 x 353 x
// 640 = 903.68 N, short of the load, where the plate resists 9.7446 kNm, and each moment up to that
// force over 1 mm (0.0009 kNm) short: 9.75 kNm has no state. A rod that propped the plate gave
// 40 kNm a state, with the near rod pushed with 161.96 kN.
TEST(CompressedZone, ACompressionTheConcreteCannotCarryHasNoState) {
    struct Case {
        double moment; // M1 = M2 [kNm]
        RunStatus status;
    };
    for (const Case& c : {Case{9.68, RunStatus::success}, Case{9.75, RunStatus::noEquilibrium},
                          Case{40, RunStatus::noEquilibrium}}) {
        const test::TestFolder folder;
        folder.write("1.in", bench::solverInputText(bench::basePlate(4, 24, 300, 300, 200, 200, "classe 8.8",
                                                                     20, -900, c.moment, c.moment)));
        std::ostringstream console;
        const RunResult result = programma_principale(folder.path(), console);
        EXPECT_EQ(result.status, c.status) << c.moment << console.str();
        if (c.status == RunStatus::success) {
            EXPECT_EQ(test::stressesOf(folder.read("cur.out")), std::vector<double>(4, 0.0));
        }
    }
}

} // namespace
} // namespace solver
