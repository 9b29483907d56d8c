// Tension-dominated loads near the capacity of the rods: the concrete is compressed over a sliver one
// or two rows of cells deep, and the plate carries each load although the cells summed at their
// centres cannot. The state written is checked here on its own: the concrete integrated along the
// strain gradient in closed form, the rods from their bilinear law, against the load.
#include "input_reader.h"
#include "solver_run.h"
#include "test_folder.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

namespace elaboratore {
namespace {

// Parabola-rectangle concrete with its integrals from 0: s1(e) = int sigma, s2(e) = int t sigma(t).
struct Concrete {
    double fcd;
    double ec2;
    double ecu;

    [[nodiscard]] double s1(double e) const {
        if (e <= 0.0) return 0.0;
        const double p = std::min(e, ec2);
        double value = fcd * 1000.0 * (p * p / 2.0 - 250.0 * p * p * p / 3.0);
        if (e > ec2) value += fcd * (std::min(e, ecu) - ec2);
        return value;
    }
    [[nodiscard]] double s2(double e) const {
        if (e <= 0.0) return 0.0;
        const double p = std::min(e, ec2);
        double value = fcd * 1000.0 * (p * p * p / 3.0 - 250.0 * p * p * p * p / 4.0);
        if (e > ec2) {
            const double q = std::min(e, ecu);
            value += fcd * (q * q - ec2 * ec2) / 2.0;
        }
        return value;
    }
};

struct Resultants {
    double axial = 0.0;
    double sum_y = 0.0; // integral of sigma y
    double sum_x = 0.0; // integral of sigma x
};

// The rectangle 0..w x 0..h under eps = e0 + kx x + ky y, cut into thin strips across the steeper
// direction of the plane; along each strip the law is integrated in closed form:
// int sigma(c + k t) dt = (s1(c + k l) - s1(c)) / k, int t sigma dt = [s2 - c s1] / k^2.
Resultants concreteOver(const Concrete& law, double w, double h, double e0, double kx, double ky) {
    constexpr int kStrips = 20000;
    const bool along_y = std::abs(ky) * h >= std::abs(kx) * w;
    const double across = along_y ? w : h;
    const double along = along_y ? h : w;
    const double k = along_y ? ky : kx;
    const double k_across = along_y ? kx : ky;
    const double width = across / kStrips;
    Resultants r;
    for (int i = 0; i < kStrips; ++i) {
        const double s = (i + 0.5) * width;
        const double c = e0 + k_across * s;
        const double end = c + k * along;
        const double force = (law.s1(end) - law.s1(c)) / k * width;
        const double moment =
            ((law.s2(end) - c * law.s1(end)) - (law.s2(c) - c * law.s1(c))) / (k * k) * width;
        r.axial += force;
        if (along_y) {
            r.sum_y += moment;
            r.sum_x += s * force;
        } else {
            r.sum_x += moment;
            r.sum_y += s * force;
        }
    }
    return r;
}

// The bilinear rod law: E up to f_y, then the hardening modulus up to the ultimate strain.
double rodStress(const MaterialRow& steel, double strain) {
    const double ey = steel.entry(2);
    const double modulus = steel.entry(3);
    const double a = std::abs(strain);
    const double stress = a <= ey ? modulus * a : modulus * ey + (a - ey) * steel.entry(5);
    return strain < 0.0 ? -stress : stress;
}

class ThinCompressedZone : public ::testing::TestWithParam<const char*> {};

TEST_P(ThinCompressedZone, ThePlateCarriesTheLoadWithinTheLimits) {
    const std::string text = test::read_fixture(std::string("thin_compressed_zone/") + GetParam());
    std::istringstream in(text);
    const ReadResult read = readInput(in);
    ASSERT_TRUE(std::holds_alternative<InputModel>(read));
    const InputModel& model = std::get<InputModel>(read);

    const test::TestFolder folder;
    folder.write("1.in", text);
    std::ostringstream console;
    const RunResult result = programma_principale(folder.path(), console);
    ASSERT_EQ(result.status, RunStatus::success) << console.str();
    EXPECT_TRUE(result.search->overCellAreas);
    EXPECT_NE(console.str().find(" EQUILIBRIO TROVATO CON IL CALCESTRUZZO INTEGRATO SULL'AREA DELLE CELLE\n"),
              std::string::npos)
        << console.str();

    // The plane written: eps = e0 + kx x + ky y on the rectangle from the origin.
    const TrialResult& state = result.search->last;
    auto strain = [&](double x, double y) { return state.eps0 + state.kx * x + state.ky * y; };
    const double w = model.polygon[2].x;
    const double h = model.polygon[2].y;
    const MaterialRow& cls = model.tabella_materiali.concrete();
    const Concrete concrete{cls.entry(3), cls.entry(2), cls.entry(4)};
    Resultants total = concreteOver(concrete, w, h, state.eps0, state.kx, state.ky);

    const MaterialRow& steel = model.tabella_materiali.steel();
    const double ultimate = steel.entry(4);
    const std::vector<double> written = test::stressesOf(folder.read("cur.out"));
    ASSERT_EQ(written.size(), model.steelPoints.size());
    double rods_area = 0.0;
    for (std::size_t i = 0; i < written.size(); ++i) {
        const SteelPoint& rod = model.steelPoints[i];
        const double e = strain(rod.x, rod.y);
        // In tension, in the hardening branch, within 0.97 of the ultimate strain.
        EXPECT_LT(e, -steel.entry(2)) << i;
        EXPECT_GE(e, -0.97 * ultimate) << i;
        const double stress = rodStress(steel, e);
        EXPECT_NEAR(written[i], stress, 1e-6) << i;
        total.axial += stress * rod.area;
        total.sum_y += stress * rod.area * rod.y;
        total.sum_x += stress * rod.area * rod.x;
        rods_area += rod.area;
    }
    // Every corner within the crushing strain.
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {w, 0.0}, {w, h}, {0.0, h}})
        EXPECT_LE(strain(x, y), concrete.ecu) << x << " " << y;

    // The load: N, M1 = the target, M2 = M1 ex / ey; moments about the centre of the rectangle.
    const double n = model.axialForce;
    const double m1 = total.sum_y - h / 2.0 * total.axial;
    const double m2 = total.sum_x - w / 2.0 * total.axial;
    const double target1 = model.targetMoment;
    const double target2 = model.targetMoment * model.ex / model.ey;
    // 0.001 x max(|N|, A_s f_y); the moment on axis 1 from the target to 1 % above it, the moment
    // vector within 1 % of the load's, each or within that force over 1 mm.
    const double tolerance = 0.001 * std::max(std::abs(n), rods_area * steel.entry(2) * steel.entry(3));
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
// -477.45928 N/mm2.
TEST(SliverExample, TheRodStressWorkedOutInClosedForm) {
    const test::TestFolder folder;
    folder.write("1.in", test::read_fixture("thin_compressed_zone/load2.in"));
    std::ostringstream console;
    const RunResult result = programma_principale(folder.path(), console);
    ASSERT_EQ(result.status, RunStatus::success) << console.str();
    const std::vector<double> written = test::stressesOf(folder.read("cur.out"));
    ASSERT_EQ(written.size(), 1u);
    EXPECT_NEAR(written[0], -477.45928, 1e-4);
    EXPECT_NEAR(result.search->last.eps0, 0.0030997189, 1e-9);
    EXPECT_NEAR(result.search->last.ky, -0.0015450157, 1e-10);
}

INSTANTIATE_TEST_SUITE_P(Loads, ThinCompressedZone,
                         ::testing::Values("load1.in", "load2.in", "load3.in", "load4.in", "load5.in",
                                           "load6.in", "load7.in"),
                         [](const ::testing::TestParamInfo<const char*>& load) {
                             std::string name = load.param;
                             return name.substr(0, name.find('.'));
                         });

} // namespace
} // namespace elaboratore
