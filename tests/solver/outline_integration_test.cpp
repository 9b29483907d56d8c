// The concrete integrated exactly over the outline: the branches of each law, stress blocks worked
// out by hand, and tilted planes over outlines that are not convex against an integration of the
// law's own stresses written out here (strips across the outline, exact along each strip).
#include "input_model.h"
#include "material_laws.h"
#include "material_row.h"
#include "outline_integration.h"
#include "section_geometry.h"
#include "strain_plane.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace solver {
namespace {

const MaterialRow kParabolaRectangle = test::materialRow({6, 0.002, 17, 0.0035});
const MaterialRow kParabolaLinear = test::materialRow({7, 0.002, 20, 0.0035, -2000});
const MaterialRow kBilinear = test::materialRow({3, 0.001, 20000, 0.003, 1000});
const MaterialRow kThreeBranches = test::materialRow({4, 0.001, 20000, 0.002, 0, 0.004, -5000});
const MaterialRow kTrilinear = test::materialRow({5, 0.001, 20000, 0.002, 2000, 0.004, 1000});
const MaterialRow kLinearWithTension = test::materialRow({1, 0.002, 10000});
const MaterialRow kLinearConstant = test::materialRow({2, 0.001, 20000, 0.003});
// Strains out of order: the later branches start where the earlier ones left off.
const MaterialRow kDisordered = test::materialRow({4, 0.003, 20000, 0.002, 0, 0.001, 3000});

// Between and beyond the ends of the branches (never on an end, which carries no area), the
// branches give what the law's own tests give.
TEST(LawBranches, GiveTheStressOfTheLaw) {
    for (const MaterialRow& law : {kParabolaRectangle, kParabolaLinear, kBilinear, kThreeBranches, kTrilinear,
                                   kLinearWithTension, kLinearConstant, kDisordered}) {
        const auto branches = polynomialBranches(law);
        ASSERT_TRUE(branches.has_value()) << law.type();
        for (int k = 0; k <= 1500; ++k) {
            const double strain = -0.003 + 0.0000100003 * k;
            double stress = 0.0;
            for (const LawBranch& branch : *branches)
                if (strain > branch.low && strain <= branch.high) stress = branch.stress(strain);
            EXPECT_NEAR(stress, legame_cls_solutore(law, strain), 1e-9) << law.type() << " at " << strain;
        }
    }
}

// The curved law 8 is no polynomial: the cells keep sampling it at their centres.
TEST(LawBranches, TheCurvedLawHasNone) {
    const MaterialRow curved = test::materialRow({8, 0.002, 30, 0.0035, 30000});
    EXPECT_FALSE(polynomialBranches(curved).has_value());
    EXPECT_FALSE(integratedOverOutline(curved));
    EXPECT_TRUE(integratedOverOutline(kParabolaRectangle));
}

std::vector<Point> rectangle(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
}

ConcreteResultants overOutline(const std::vector<Point>& outline, const MaterialRow& law, double eps0,
                               double kx, double ky) {
    OutlineIntegration integration(outline);
    return integration.integrate(eps0, kx, ky, *polynomialBranches(law));
}

// A 300 x 400 rectangle of fcd 17 with its top edge at 0.0035 and the neutral axis 100 mm below
// it, eps = 0.0035 (y - 300) / 100. The parabola holds 57,142857 mm above the axis (0.002 / 0.0035
// of the depth) with the mean stress 2/3 fcd and its centroid 5/8 of the way up; the plateau the
// 42,857143 mm above: 300 x 57,142857 x 11,333333 = 194 285,714 N at 35,714286 mm and 300 x
// 42,857143 x 17 = 218 571,429 N at 78,571429 mm. C = 412 857,143 N, 24 112 244,90 Nmm about the
// axis (its centre 41,597 mm below the top, 0.416 x), so sum sigma y = 300 C + 24 112 244,90 =
// 147 969 387,76 Nmm and sum sigma x = 150 C. The same rectangle far from the origin and clockwise
// (x 1000 to 1300, y 2000 to 2400, the axis at y = 2300) gives the same block about its own axis.
TEST(OutlineIntegration, ARectangleGivesTheStressBlock) {
    const ConcreteResultants r =
        overOutline(rectangle(0, 0, 300, 400), kParabolaRectangle, -0.0105, 0.0, 0.000035);
    EXPECT_NEAR(r.force, 412857.142857, 1e-5);
    EXPECT_NEAR(r.momentX, 147969387.755, 1e-2);
    EXPECT_NEAR(r.momentY, 150.0 * 412857.142857, 1e-2);

    const std::vector<Point> farClockwise{
        {1000, 2000}, {1000, 2400}, {1300, 2400}, {1300, 2000}, {1000, 2000}};
    const ConcreteResultants f = overOutline(farClockwise, kParabolaRectangle, -0.0035 * 23.0, 0.0, 0.000035);
    EXPECT_NEAR(f.force, 412857.142857, 1e-5);
    EXPECT_NEAR(f.momentX, 2300.0 * 412857.142857 + 24112244.898, 1e-2);
    EXPECT_NEAR(f.momentY, 1150.0 * 412857.142857, 1e-2);
}

// A corner cut off by a tilted neutral axis: eps = 0.0009 - 9e-6 x - 6e-6 y is nil at (100, 0) and
// (0, 150), and the bilinear law (20 000 up to 0.001) is linear over the whole wedge. Over a
// triangle the mean of a linear field is the mean of its corner values and the integral of a
// product of two is A / 12 (sum f_i g_i + sum f_i sum g_i): the wedge of 7 500 mm2 carries
// 20 000 x 0.0009 x 7 500 / 3 = 45 000 N, sum sigma x = 20 000 x 7 500 / 12 x 0.0009 x 100 =
// 1 125 000 Nmm (at 25 mm, a quarter of the leg) and sum sigma y = 1 687 500 Nmm (at 37,5 mm).
TEST(OutlineIntegration, ACornerWedgeUnderATiltedPlane) {
    const ConcreteResultants r = overOutline(rectangle(0, 0, 300, 300), kBilinear, 0.0009, -9e-6, -6e-6);
    EXPECT_NEAR(r.force, 45000.0, 1e-6);
    EXPECT_NEAR(r.momentY, 1125000.0, 1e-4);
    EXPECT_NEAR(r.momentX, 1687500.0, 1e-4);
}

// A uniform strain puts the whole outline on one branch, ends included: 300 x 300 under the
// parabola-rectangle, sigma = 17 000 eps (1 - 250 eps) up to 0.002, 17 up to 0.0035, nothing past.
TEST(OutlineIntegration, AUniformStrainOnEachBranchAndItsEnds) {
    const std::vector<Point> square = rectangle(0, 0, 300, 300);
    for (const auto& [strain, stress] : {std::pair{-0.0005, 0.0},
                                         {0.0, 0.0},
                                         {0.001, 12.75},
                                         {0.002, 17.0},
                                         {0.003, 17.0},
                                         {0.0035, 17.0},
                                         {0.004, 0.0}}) {
        const ConcreteResultants r = overOutline(square, kParabolaRectangle, strain, 0.0, 0.0);
        EXPECT_NEAR(r.force, 90000.0 * stress, 1e-6) << strain;
        EXPECT_NEAR(r.momentX, 150.0 * 90000.0 * stress, 1e-3) << strain;
        EXPECT_NEAR(r.momentY, 150.0 * 90000.0 * stress, 1e-3) << strain;
    }
}

// The law continued past its limit: 17 N/mm2 at 0.0035 rising by 1 % of the secant 17 / 0.0035.
// A 300 x 300 square under eps = 0.0045 y / 300 (66 666,67 mm of height per unit of strain):
// int sigma d eps = 17000 (0.002^2 / 2 - 250 0.002^3 / 3) + 17 x 0.0015 + 17 x 0.001 + 48,5714 x
// 0.001^2 / 2 = 0.0651909524, so C = 300 x 66 666,67 x 0.0651909524 = 1 303 819,05 N, and the
// first moment 300 x 66 666,67^2 x int eps sigma d eps = 222 079 365,1 Nmm. Uniform 0.0045: 90 000 x
// 17,0485714 = 1 534 371,43 N.
TEST(OutlineIntegration, TheLawContinuedPastItsLimit) {
    InputModel model;
    model.polygon = rectangle(0, 0, 300, 300);
    model.tabella_materiali.concrete() = kParabolaRectangle;
    model.tabella_materiali.steel().entries = {3.0, 0.0021, 200000.0, 0.08, 1370.0, 0.0, 0.0};
    model.gridDivisions = 100;
    const UltimateValues ultimate = ultimateValuesOf(model.tabella_materiali);
    const SectionGeometry geometry = buildGeometry(model, ultimate);
    FibreSection section(model, geometry, ultimate);
    ASSERT_TRUE(section.concreteOverOutline());
    EXPECT_TRUE(geometry.grid.runs.empty()) << "no cells where the outline is integrated";
    const TrialResult rising = section.evaluatePlane({0.0, 0.0, 0.0045 / 300.0}, true);
    EXPECT_NEAR(rising.axial, 1303819.05, 0.01);
    EXPECT_NEAR(rising.momentX, 222079365.1, 0.1);
    const TrialResult uniform = section.evaluatePlane({0.0045, 0.0, 0.0}, true);
    EXPECT_NEAR(uniform.axial, 1534371.43, 0.01);
    // The real law carries nothing past 0.0035: the top third of the rising plane drops out.
    const TrialResult real = section.evaluatePlane({0.0, 0.0, 0.0045 / 300.0}, false);
    EXPECT_NEAR(real.axial, 300.0 * 300.0 / 0.0045 * (0.0226666667 + 0.0255), 0.01);
}

// An outline as vertical bands: from x0 to x1, y from lo(x) to hi(x), each linear in x.
struct Band {
    double x0, x1;
    double lo0, lo1;
    double hi0, hi1;
};

// The law's stresses integrated over the bands with the three-point Gauss rule between the strains
// where the law changes branch (`kinks`), exact there for branches of degree 2 and their first
// moments: along strips in y at the middles of `kStrips` strips across x; for a plane along x alone,
// along x itself, the stress then the same over each strip's height.
ConcreteResultants overStrips(const std::vector<Band>& bands, const MaterialRow& law,
                              const std::vector<double>& kinks, double eps0, double kx, double ky) {
    constexpr int kStrips = 2000;
    const std::array<double, 3> node{-std::sqrt(0.6), 0.0, std::sqrt(0.6)};
    const std::array<double, 3> weight{5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
    // Gauss points between a and b, split where the strain a + t (b - a) would meet a kink.
    auto pieces = [&](double a, double b, double strainAtA, double rate, auto&& point) {
        std::vector<double> ends{a, b};
        if (rate != 0.0) {
            for (const double kink : kinks) {
                const double at = a + (kink - strainAtA) / rate;
                if (at > a && at < b) ends.push_back(at);
            }
        }
        std::sort(ends.begin(), ends.end());
        for (std::size_t k = 0; k + 1 < ends.size(); ++k) {
            const double half = 0.5 * (ends[k + 1] - ends[k]);
            const double mid = 0.5 * (ends[k + 1] + ends[k]);
            for (std::size_t g = 0; g < 3; ++g)
                point(mid + half * node[g], weight[g] * half);
        }
    };
    ConcreteResultants r;
    for (const Band& band : bands) {
        auto lo = [&](double x) {
            return band.lo0 + (x - band.x0) / (band.x1 - band.x0) * (band.lo1 - band.lo0);
        };
        auto hi = [&](double x) {
            return band.hi0 + (x - band.x0) / (band.x1 - band.x0) * (band.hi1 - band.hi0);
        };
        if (ky == 0.0) {
            pieces(band.x0, band.x1, eps0 + kx * band.x0, kx, [&](double x, double w) {
                const double force = w * (hi(x) - lo(x)) * legame_cls_solutore(law, eps0 + kx * x);
                r.force += force;
                r.momentX += force * 0.5 * (lo(x) + hi(x));
                r.momentY += force * x;
            });
            continue;
        }
        const double width = (band.x1 - band.x0) / kStrips;
        for (int i = 0; i < kStrips; ++i) {
            const double x = band.x0 + (i + 0.5) * width;
            pieces(lo(x), hi(x), eps0 + kx * x + ky * lo(x), ky, [&](double y, double w) {
                const double force = w * width * legame_cls_solutore(law, eps0 + kx * x + ky * y);
                r.force += force;
                r.momentX += force * y;
                r.momentY += force * x;
            });
        }
    }
    return r;
}

struct Outline {
    const char* name;
    std::vector<Point> closed;
    std::vector<Band> bands;
};

// Tilted planes over an L, a triangle and a U open at the top (the neutral axis cuts it into two
// or three pieces), every polynomial law, against the strips. The strips' middles cost them a few
// parts in a hundred million of the whole where a kink of the law crosses them.
TEST(OutlineIntegration, MatchesTheStripsOverOutlinesThatAreNotConvex) {
    const std::vector<Outline> outlines{
        {"L",
         {{0, 0}, {400, 0}, {400, 120}, {150, 120}, {150, 500}, {0, 500}, {0, 0}},
         {{0, 150, 0, 0, 500, 500}, {150, 400, 0, 0, 120, 120}}},
        {"triangle",
         {{0, 0}, {500, 0}, {120, 380}, {0, 0}},
         {{0, 120, 0, 0, 0, 380}, {120, 500, 0, 0, 380, 0}}},
        {"U",
         {{0, 0}, {300, 0}, {300, 450}, {200, 450}, {200, 100}, {100, 100}, {100, 450}, {0, 450}, {0, 0}},
         {{0, 100, 0, 0, 450, 450}, {100, 200, 0, 0, 100, 100}, {200, 300, 0, 0, 450, 450}}}};
    struct Law {
        MaterialRow row;
        std::vector<double> kinks;
    };
    const std::vector<Law> laws{{kParabolaRectangle, {0.0, 0.002, 0.0035}},
                                {kParabolaLinear, {0.0, 0.002, 0.0035}},
                                {kBilinear, {0.0, 0.001, 0.003}},
                                {kThreeBranches, {0.00001, 0.001, 0.002, 0.004}},
                                {kTrilinear, {0.00001, 0.001, 0.002, 0.004}},
                                {kLinearWithTension, {-0.0001, 0.002}},
                                {kLinearConstant, {-0.001, 0.001, 0.003}}};
    for (const Outline& outline : outlines) {
        for (const Law& law : laws) {
            for (const auto& [eps0, kx, ky] : {std::tuple{-0.002, 0.0000125, 0.0000085},
                                               {0.004, -0.00001, -0.0000062},
                                               {-0.0005, 0.0, 0.000009},
                                               {0.0015, -0.0000004, 0.0000001},
                                               {-0.0031, 0.0000141, 0.0}}) {
                const ConcreteResultants exact = overOutline(outline.closed, law.row, eps0, kx, ky);
                const ConcreteResultants strips = overStrips(outline.bands, law.row, law.kinks, eps0, kx, ky);
                const double scale = 20.0 * 500.0 * 500.0;
                SCOPED_TRACE(std::string(outline.name) + " law " + std::to_string(law.row.type()) + " eps0 " +
                             std::to_string(eps0));
                EXPECT_NEAR(exact.force, strips.force, 1e-7 * scale);
                EXPECT_NEAR(exact.momentX, strips.momentX, 1e-7 * scale * 500.0);
                EXPECT_NEAR(exact.momentY, strips.momentY, 1e-7 * scale * 500.0);
            }
        }
    }
}

} // namespace
} // namespace solver
