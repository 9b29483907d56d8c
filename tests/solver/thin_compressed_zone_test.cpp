// Tension-dominated loads near the capacity of the rods: the concrete is compressed over a sliver a
// millimetre or two deep (once one or two rows of the 100 x 100 cells, which summed at their centres
// could not carry these loads), and the plate carries each load within the limits. The state
// written is checked here on its own: the concrete integrated along the strain gradient in closed
// form, the rods from their bilinear law, against the load. Every rod is in tension, so the rods'
// law 7 of the designer (nothing in compression) gives the same state as the files' law 3.
#include "input_reader.h"
#include "plate_resultants.h"
#include "solver_run.h"
#include "test_folder.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>
#include <tuple>

namespace solver {
namespace {

// A fixture and the steel law it is run with.
using LoadAndLaw = std::tuple<const char*, const char*>;

class ThinCompressedZone : public ::testing::TestWithParam<LoadAndLaw> {};

TEST_P(ThinCompressedZone, ThePlateCarriesTheLoadWithinTheLimits) {
    const auto [load, law] = GetParam();
    const std::string text =
        test::withSteelLaw(test::readFixture(std::string("thin_compressed_zone/") + load), law);
    std::istringstream in(text);
    const ReadResult read = readInput(in);
    ASSERT_TRUE(std::holds_alternative<InputModel>(read));
    const InputModel& model = std::get<InputModel>(read);

    const test::TestFolder folder;
    folder.write("1.in", text);
    std::ostringstream console;
    const RunResult result = programma_principale(folder.path(), console);
    ASSERT_EQ(result.status, RunStatus::success) << console.str();

    // The plane written: eps = e0 + kx x + ky y on the rectangle from the origin.
    const TrialResult& state = result.search->last;
    auto strain = [&](double x, double y) { return state.eps0 + state.kx * x + state.ky * y; };
    const double w = model.polygon[2].x;
    const double h = model.polygon[2].y;
    const MaterialRow& cls = model.tabella_materiali.concrete();
    const test::Concrete concrete = test::concreteOf(cls);
    test::Resultants total = test::concreteOver(concrete, w, h, state.eps0, state.kx, state.ky);

    const MaterialRow& steel = model.tabella_materiali.steel();
    const double ultimate = steel.entry(4);
    const std::vector<double> written = test::stressesOf(folder.read("cur.out"));
    ASSERT_EQ(written.size(), model.steelPoints.size());
    double rodsArea = 0.0;
    for (std::size_t i = 0; i < written.size(); ++i) {
        const SteelPoint& rod = model.steelPoints[i];
        const double e = strain(rod.x, rod.y);
        // In tension, in the hardening branch, within 0.97 of the ultimate strain.
        EXPECT_LT(e, -steel.entry(2)) << i;
        EXPECT_GE(e, -0.97 * ultimate) << i;
        const double stress = test::rodStress(steel, e);
        EXPECT_NEAR(written[i], stress, 1e-6) << i;
        total.axial += stress * rod.area;
        total.sumY += stress * rod.area * rod.y;
        total.sumX += stress * rod.area * rod.x;
        rodsArea += rod.area;
    }
    // Every corner within the crushing strain.
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {w, 0.0}, {w, h}, {0.0, h}})
        EXPECT_LE(strain(x, y), concrete.ecu) << x << " " << y;

    // The load: N, M1 = the target, M2 = M1 ex / ey; moments about the centre of the rectangle.
    const double n = model.axialForce;
    const double m1 = total.sumY - h / 2.0 * total.axial;
    const double m2 = total.sumX - w / 2.0 * total.axial;
    const double target1 = model.targetMoment;
    const double target2 = model.targetMoment * model.ex / model.ey;
    // 0.001 x max(|N|, A_s f_y); the moment on axis 1 from the target to 1 % above it, the moment
    // vector within 1 % of the load's, each or within that force over 1 mm.
    const double tolerance = 0.001 * std::max(std::abs(n), rodsArea * steel.entry(2) * steel.entry(3));
    EXPECT_LT(std::abs(total.axial - n), tolerance) << total.axial << " against " << n;
    const double over = (m1 - target1) * (target1 < 0.0 ? -1.0 : 1.0);
    EXPECT_GE(over, -tolerance) << m1 << " against " << target1;
    EXPECT_LE(over, std::max(0.01 * std::abs(target1), tolerance)) << m1 << " against " << target1;
    EXPECT_LE(std::hypot(m1 - target1, m2 - target2),
              std::max(0.01 * std::hypot(target1, target2), tolerance))
        << m1 << ", " << m2 << " against " << target1 << ", " << target2;
}

// Load 2, the example of the notes: 929 x 155 of fcd 17, one rod of 245 mm2 (400 N/mm2 at 0.002,
// then 675.68) at the centre, N = -92 107.1 N, M1 = -1 907 140 Nmm. With the edge y = 0 at e and
// the strain falling by g per mm, C = 929 / g int_0^e sigma, its centre (e int sigma - int eps
// sigma) / (g int sigma) from the edge, T = 245 sigma(e - 77.5 g): C + T = N and C (77.5 - centre)
// = -M1, solved by halving apart: e = 0.0030997189, g = 0.0015450157 /mm, the rod at -0.1166390,
// -477.45928 N/mm2; with the rod's law 7 the same.
TEST(SliverExample, TheRodStressWorkedOutInClosedForm) {
    for (const char* law : {"3", "7"}) {
        SCOPED_TRACE(std::string("steel law ") + law);
        const test::TestFolder folder;
        folder.write("1.in", test::withSteelLaw(test::readFixture("thin_compressed_zone/load2.in"), law));
        std::ostringstream console;
        const RunResult result = programma_principale(folder.path(), console);
        ASSERT_EQ(result.status, RunStatus::success) << console.str();
        const std::vector<double> written = test::stressesOf(folder.read("cur.out"));
        ASSERT_EQ(written.size(), 1u);
        EXPECT_NEAR(written[0], -477.45928, 1e-4);
        EXPECT_NEAR(result.search->last.eps0, 0.0030997189, 1e-9);
        EXPECT_NEAR(result.search->last.ky, -0.0015450157, 1e-10);
    }
}

INSTANTIATE_TEST_SUITE_P(Loads, ThinCompressedZone,
                         ::testing::Combine(::testing::Values("load1.in", "load2.in", "load3.in", "load4.in",
                                                              "load5.in", "load6.in", "load7.in"),
                                            ::testing::Values("3", "7")),
                         [](const ::testing::TestParamInfo<LoadAndLaw>& c) {
                             const std::string load = std::get<0>(c.param);
                             return load.substr(0, load.find('.')) + "_law" + std::get<1>(c.param);
                         });

} // namespace
} // namespace solver
