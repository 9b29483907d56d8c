/*
 * Checks the stress-strain laws of concrete, steel and strips against values worked out by hand,
 * with compression positive in both strain and stress. Tables of LawPoint rows feed one
 * parameterised test, which picks the law function by material. The remaining tests look at what
 * is derived from a law: its ultimate strain and stress, whether it carries compression or ever
 * falls, and how exactly its end strain is taken. The first entry of a row is the law's number,
 * followed by limit strains, moduli and strengths whose order depends on that number.
 */
#include "material_laws.h"
#include "material_row.h"

#include <gtest/gtest.h>

namespace solver {
namespace {

// Needed beside the row because a law number means different things per material: 7 is a parabola
// with a straight branch for concrete, but a tension-only law for steel.
enum class Material { concrete, steel, strip };

// One point on one law. The strain carries its sign, negative in tension, and so does the expected
// stress.
struct LawPoint {
    const char* name;
    Material material;
    MaterialRow law;
    double strain;
    double stress; // worked out by hand from the law [N/mm2]
};

// Makes GoogleTest show the case name instead of the bytes of the struct.
void PrintTo(const LawPoint& p, std::ostream* out) {
    *out << p.name;
}

// Has no set-up of its own; it ties the three tables below to the single test body.
class MaterialLaw : public ::testing::TestWithParam<LawPoint> {};

TEST_P(MaterialLaw, GivesTheStressWorkedOutByHand) {
    const LawPoint& p = GetParam();
    double stress = 0.0;
    // The same row could be passed to any of the three functions, so the material decides how its
    // law number is read.
    switch (p.material) {
    case Material::concrete: stress = legame_cls_solutore(p.law, p.strain); break;
    case Material::steel: stress = legame_acciaio_solutore(p.law, p.strain); break;
    case Material::strip: stress = legame_fibra(p.law, p.strain); break;
    }
    // The tolerance is absolute near zero and relative for large stresses: 1e-9 where nothing is
    // expected, about 4e-7 at 400 N/mm2.
    EXPECT_NEAR(stress, p.stress, 1e-9 * (1.0 + std::abs(p.stress))) << p.name;
}

// With x = strain / 0.002 the parabola is 14.17 x (2x - x squared): at x = 0.5 that is 14.17 x
// 0.75 = 10.6275.
const MaterialRow kParabolaRectangle = test::materialRow({6, 0.002, 14.17, 0.0035});
// Past the peak of 20 the last entry is a slope: at 0.003 the stress is 20 - 2000 x 0.001 = 18.
const MaterialRow kParabolaLinear = test::materialRow({7, 0.002, 20, 0.0035, -2000});
// The 15000 is the secant modulus at the peak, 30 / 0.002. The curve is 30 k x / (k - 1 + x^k)
// with x = strain / 0.002, which k = 2 turns into 60 x / (1 + x squared).
const MaterialRow kCurved =
    test::materialRow({8, 0.002, 30, 0.0035, 30000}); // k = 30000 / (30000 - 15000) = 2
// Yield lies at 0.00168 x 200000 = 336. Beyond it the slope is 1000, so at 0.004 the stress is 336
// + 1000 x 0.00232 = 338.32.
const MaterialRow kBilinearSteel = test::materialRow({3, 0.00168, 200000, 0.006, 1000});
// Class 4.6 as the designer gives its rods: in tension 200000 to f_yk = 240, then 160 / 0.1088 to
// f_uk = 400 at 0.11; nothing in compression.
const MaterialRow kTensionOnlyRod = test::materialRow({7, 0.0012, 200000, 0.11, 1470.58823529412});

// The points sit on each branch and at its ends, where a wrong comparison would show. Law 2 is
// open at its end strain of 0.003 and gives 0 there, while law 3 still carries 20 + 1000 x 0.002 =
// 22. Law 1 takes a little tension, -1 at -0.0001 and nothing at -0.0002. The branches of law 5
// add up: 20 + 2000 x 0.001 + 1000 x 0.001 = 23 at 0.003. A law number the concrete does not know
// gives no stress.
INSTANTIATE_TEST_SUITE_P(
    Concrete, MaterialLaw,
    ::testing::Values(
        // Parabola-rectangle: fcd 1000 eps (1 - 250 eps) up to e_c2, fcd up to e_cu, then nothing.
        LawPoint{"ParabolaAtHalfPeak", Material::concrete, kParabolaRectangle, 0.001, 10.6275},
        LawPoint{"ParabolaAtQuarterPeak", Material::concrete, kParabolaRectangle, 0.0005, 6.199375},
        LawPoint{"ParabolaAtPeak", Material::concrete, kParabolaRectangle, 0.002, 14.17},
        LawPoint{"Plateau", Material::concrete, kParabolaRectangle, 0.003, 14.17},
        LawPoint{"PlateauEnd", Material::concrete, kParabolaRectangle, 0.0035, 14.17},
        LawPoint{"BeyondUltimate", Material::concrete, kParabolaRectangle, 0.004, 0.0},
        LawPoint{"NoTension", Material::concrete, kParabolaRectangle, -0.0005, 0.0},
        LawPoint{"ParabolaThenLinear", Material::concrete, kParabolaLinear, 0.003, 18.0},
        LawPoint{"LinearWithLittleTension", Material::concrete, test::materialRow({1, 0.002, 10000}), -0.0001,
                 -1.0},
        LawPoint{"LinearBeyondTension", Material::concrete, test::materialRow({1, 0.002, 10000}), -0.0002,
                 0.0},
        LawPoint{"LinearTop", Material::concrete, test::materialRow({1, 0.002, 10000}), 0.002, 20.0},
        LawPoint{"LinearBeyond", Material::concrete, test::materialRow({1, 0.002, 10000}), 0.0021, 0.0},
        LawPoint{"LinearConstantTension", Material::concrete, test::materialRow({2, 0.001, 20000, 0.003}),
                 -0.001, -20.0},
        LawPoint{"LinearConstantPlateau", Material::concrete, test::materialRow({2, 0.001, 20000, 0.003}),
                 0.002, 20.0},
        LawPoint{"LinearConstantEndIsOpen", Material::concrete, test::materialRow({2, 0.001, 20000, 0.003}),
                 0.003, 0.0},
        LawPoint{"BilinearSecond", Material::concrete, test::materialRow({3, 0.001, 20000, 0.003, 1000}),
                 0.002, 21.0},
        LawPoint{"BilinearEnd", Material::concrete, test::materialRow({3, 0.001, 20000, 0.003, 1000}), 0.003,
                 22.0},
        LawPoint{"BilinearNoTension", Material::concrete, test::materialRow({3, 0.001, 20000, 0.003, 1000}),
                 -0.0001, 0.0},
        LawPoint{"ThreeBranchesBelowStart", Material::concrete,
                 test::materialRow({4, 0.001, 20000, 0.002, 0, 0.004, -5000}), 0.000005, 0.0},
        LawPoint{"ThreeBranchesFirst", Material::concrete,
                 test::materialRow({4, 0.001, 20000, 0.002, 0, 0.004, -5000}), 0.0005, 10.0},
        LawPoint{"ThreeBranchesPlateau", Material::concrete,
                 test::materialRow({4, 0.001, 20000, 0.002, 0, 0.004, -5000}), 0.0015, 20.0},
        LawPoint{"ThreeBranchesLast", Material::concrete,
                 test::materialRow({4, 0.001, 20000, 0.002, 0, 0.004, -5000}), 0.003, 15.0},
        LawPoint{"TrilinearSecond", Material::concrete,
                 test::materialRow({5, 0.001, 20000, 0.002, 2000, 0.004, 1000}), 0.0015, 21.0},
        LawPoint{"TrilinearThird", Material::concrete,
                 test::materialRow({5, 0.001, 20000, 0.002, 2000, 0.004, 1000}), 0.003, 23.0},
        LawPoint{"CurvedAtPeak", Material::concrete, kCurved, 0.002, 30.0},
        LawPoint{"CurvedRising", Material::concrete, kCurved, 0.0015, 28.8},        // 30*2*0.75/1.5625
        LawPoint{"CurvedFalling", Material::concrete, kCurved, 0.003, 90.0 / 3.25}, // 30*2*1.5/3.25
        LawPoint{"CurvedAtThreshold", Material::concrete, kCurved, 0.001, 0.0},
        LawPoint{"UnknownLaw", Material::concrete, test::materialRow({9, 0.002, 20, 0.0035}), 0.001, 0.0}),
    [](const ::testing::TestParamInfo<LawPoint>& case_info) { return std::string(case_info.param.name); });

// Laws 1 to 5 answer alike in tension and compression, so the signs are mixed on purpose across
// the cases. Law 4 keeps its plateau of 400 up to 0.005 and then hardens: 400 + 1000 x 0.005 = 405
// at 0.01. Law 5 at -0.02 gives -(400 + 8 + 5) = -413. Law 6 gives no stress. Law 7 follows law 3
// in tension but is zero at and above zero strain, even far beyond the yield strain.
INSTANTIATE_TEST_SUITE_P(
    Steel, MaterialLaw,
    ::testing::Values(
        LawPoint{"BilinearElastic", Material::steel, kBilinearSteel, -0.001, -200.0},
        LawPoint{"BilinearYield", Material::steel, kBilinearSteel, 0.00168, 336.0},
        LawPoint{"BilinearHardening", Material::steel, kBilinearSteel, -0.004, -338.32},
        LawPoint{"BilinearRupture", Material::steel, kBilinearSteel, -0.007, 0.0},
        // Class 4.6: 240 + (0.05 - 0.0012) x 160 / 0.1088, the straight line from f_yk to f_uk.
        LawPoint{"Class46Hardening", Material::steel,
                 test::materialRow({3, 0.0012, 200000, 0.11, 1470.58823529412}), 0.05,
                 240.0 + 0.0488 * 160.0 / 0.1088},
        LawPoint{"LinearElastic", Material::steel, test::materialRow({1, 0.002, 200000}), 0.001, 200.0},
        LawPoint{"LinearLimit", Material::steel, test::materialRow({1, 0.002, 200000}), -0.002, -400.0},
        LawPoint{"LinearBeyond", Material::steel, test::materialRow({1, 0.002, 200000}), 0.003, 0.0},
        LawPoint{"PlasticPlateau", Material::steel, test::materialRow({2, 0.002, 200000, 0.01}), 0.005,
                 400.0},
        LawPoint{"PlasticRupture", Material::steel, test::materialRow({2, 0.002, 200000, 0.01}), -0.011, 0.0},
        LawPoint{"PlateauThenHardening", Material::steel,
                 test::materialRow({4, 0.002, 200000, 0.005, 1000, 0.02}), 0.004, 400.0},
        LawPoint{"HardeningAfterPlateau", Material::steel,
                 test::materialRow({4, 0.002, 200000, 0.005, 1000, 0.02}), 0.01, 405.0},
        LawPoint{"PlateauLawRupture", Material::steel,
                 test::materialRow({4, 0.002, 200000, 0.005, 1000, 0.02}), -0.021, 0.0},
        LawPoint{"TrilinearSecond", Material::steel,
                 test::materialRow({5, 0.002, 200000, 0.01, 1000, 0.05, 500}), 0.006, 404.0},
        LawPoint{"TrilinearThird", Material::steel,
                 test::materialRow({5, 0.002, 200000, 0.01, 1000, 0.05, 500}), -0.02, -413.0},
        LawPoint{"NoStressLaw", Material::steel, test::materialRow({6, 0.002, 400, 0.01}), 0.001, 0.0},
        LawPoint{"TensionOnlyElastic", Material::steel, kTensionOnlyRod, -0.001, -200.0},
        // 240 + (0.05 - 0.0012) x 160 / 0.1088 = 240 + 71.7647...
        LawPoint{"TensionOnlyHardening", Material::steel, kTensionOnlyRod, -0.05,
                 -(240.0 + 0.0488 * 160.0 / 0.1088)},
        LawPoint{"TensionOnlyUltimate", Material::steel, kTensionOnlyRod, -0.11, -400.0},
        LawPoint{"TensionOnlyRupture", Material::steel, kTensionOnlyRod, -0.111, 0.0},
        LawPoint{"TensionOnlyCompressed", Material::steel, kTensionOnlyRod, 0.001, 0.0},
        LawPoint{"TensionOnlyCompressedBeyondYield", Material::steel, kTensionOnlyRod, 0.05, 0.0},
        LawPoint{"TensionOnlyUnstrained", Material::steel, kTensionOnlyRod, 0.0, 0.0}),
    [](const ::testing::TestParamInfo<LawPoint>& case_info) { return std::string(case_info.param.name); });

// Law 1 works in tension only, law 3 in both directions. Both are linear, 1000 x 0.005 = 5, and
// drop to nothing past a strain of 0.01.
INSTANTIATE_TEST_SUITE_P(
    Strip, MaterialLaw,
    ::testing::Values(
        LawPoint{"TensionOnly", Material::strip, test::materialRow({1, 0.01, 1000}), -0.005, -5.0},
        LawPoint{"TensionOnlyNoCompression", Material::strip, test::materialRow({1, 0.01, 1000}), 0.005, 0.0},
        LawPoint{"TensionOnlyRupture", Material::strip, test::materialRow({1, 0.01, 1000}), -0.011, 0.0},
        LawPoint{"BothSigns", Material::strip, test::materialRow({3, 0.01, 1000}), -0.005, -5.0},
        LawPoint{"BothSignsCompression", Material::strip, test::materialRow({3, 0.01, 1000}), 0.005, 5.0},
        LawPoint{"BothSignsBeyond", Material::strip, test::materialRow({3, 0.01, 1000}), 0.02, 0.0}),
    [](const ::testing::TestParamInfo<LawPoint>& case_info) { return std::string(case_info.param.name); });

// The ultimate values are magnitudes: the steel's limit is a tensile one, yet strain and stress
// come out positive.
TEST(UltimateValues, OfTheDesignerLaws) {
    MaterialTable table;
    table.concrete() = test::materialRow({6, 0.002, 17, 0.0035});
    table.steel() = test::materialRow({3, 0.0012, 200000, 0.11, 1470.58823529412}); // class 4.6
    const UltimateValues u = ultimateValuesOf(table);
    EXPECT_DOUBLE_EQ(u.concreteStrain, 0.0035);
    EXPECT_DOUBLE_EQ(u.concreteStress, 17.0);
    EXPECT_DOUBLE_EQ(u.steelStrain, 0.11);
    // 240 + (0.11 - 0.0012) x 1470.588 = 400. The slope is a rounded decimal, hence a tolerance
    // rather than equality to the last bits.
    EXPECT_NEAR(u.steelStress, 400.0, 1e-9); // f_uk
    EXPECT_DOUBLE_EQ(u.strainRatio, 0.0035 / 0.11);
    EXPECT_DOUBLE_EQ(curvatureStrainLimit(table.steel()), 0.11);
    EXPECT_DOUBLE_EQ(curvatureStrainLimit(table.concrete()), 0.0035);
}

// Goes through the law numbers directly, including those that concrete and steel read differently.
TEST(UltimateValues, OfEveryLawType) {
    struct Case {
        MaterialRow law;
        // Tells ultimatePoint how to read the law number: 6, 7 and 8 stand for other laws in
        // concrete than in steel.
        bool concrete;
        double strain;
        double stress;
    };
    // For laws with several branches the stress is the sum along them: law 5 gives 400 + 1000 x
    // 0.008 + 500 x 0.04 = 428, and law 4 for concrete 20 - 5000 x 0.002 = 10. Concrete laws 7 and
    // 8 report their peak strength, 20 and 30, together with the ultimate strain. Steel law 6
    // reports its 400 although the law itself gives no stress. A number unknown to steel gives
    // zero for both.
    const Case cases[] = {
        {test::materialRow({1, 0.002, 200000}), false, 0.002, 400.0},
        {test::materialRow({2, 0.002, 200000, 0.01}), false, 0.01, 400.0},
        {test::materialRow({3, 0.00168, 200000, 0.006, 1000}), false, 0.006, 336.0 + 4.32},
        // Plateau-then-hardening: the law ends at entry 6 with the stress it gives there.
        {test::materialRow({4, 0.002, 200000, 0.005, 1000, 0.02}), false, 0.02, 415.0},
        {test::materialRow({4, 0.001, 20000, 0.002, 0, 0.004, -5000}), true, 0.004, 10.0},
        {test::materialRow({5, 0.002, 200000, 0.01, 1000, 0.05, 500}), false, 0.05, 400.0 + 8.0 + 20.0},
        {test::materialRow({7, 0.002, 20, 0.0035, -2000}), true, 0.0035, 20.0},
        {test::materialRow({8, 0.002, 30, 0.0035, 30000}), true, 0.0035, 30.0},
        {test::materialRow({6, 0.002, 400, 0.01}), false, 0.01, 400.0},
        // The tension-only steel law ends where law 3 does, in tension.
        {test::materialRow({7, 0.00168, 200000, 0.006, 1000}), false, 0.006, 336.0 + 4.32},
        {test::materialRow({8, 0.002, 400, 0.01}), false, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        const UltimatePoint u = ultimatePoint(c.law, c.concrete);
        // Strains are around 0.001 to 0.05, so they need a much tighter tolerance than the
        // stresses.
        EXPECT_NEAR(u.strain, c.strain, 1e-12) << "law " << c.law.type();
        EXPECT_NEAR(u.stress, c.stress, 1e-9) << "law " << c.law.type();
    }
}

// Only the tension-only steel law carries no compression, and, like law 3, its stress never falls as
// the strain grows (nothing in compression, rising in tension): the direct solve's proof holds.
TEST(TensionOnlySteel, CarriesNoCompressionAndNeverFalls) {
    EXPECT_FALSE(steelCarriesCompression(kTensionOnlyRod));
    // Type 6 belongs in this list too, even though its stress is zero: the answer separates law 7
    // from the others.
    for (double type : {1.0, 2.0, 3.0, 4.0, 5.0, 6.0})
        EXPECT_TRUE(steelCarriesCompression(test::materialRow({type, 0.0012, 200000, 0.11, 1000}))) << type;
    EXPECT_TRUE(neverFalls(kTensionOnlyRod, false));
    // A last slope of -1 lets the tension shrink as the strain grows, which is enough to lose the
    // property. The false argument says the row is a steel law.
    EXPECT_FALSE(neverFalls(test::materialRow({7, 0.0012, 200000, 0.11, -1.0}), false));
    EXPECT_DOUBLE_EQ(curvatureStrainLimit(kTensionOnlyRod), 0.11);
}

// A fibre that the pivot rule puts on its ultimate strain lands there only to the last bit; within
// a relative 1e-12 of the limit it still carries the stress of the last branch, past it nothing.
TEST(UltimateLimit, FibreOnTheLimitCarriesTheLastBranch) {
    const MaterialRow concrete = test::materialRow({6, 0.002, 14.17, 0.0035});
    // 4e-16 is a rounding error of a couple of units in the last place, and 5e-13 is half the
    // allowed margin; both must still give the full plateau. 1e-11 is ten times the margin and
    // counts as crushed.
    EXPECT_DOUBLE_EQ(legame_cls_solutore(concrete, 0.0035 * (1.0 + 4e-16)), 14.17);
    EXPECT_DOUBLE_EQ(legame_cls_solutore(concrete, 0.0035 * (1.0 + 5e-13)), 14.17);
    EXPECT_EQ(legame_cls_solutore(concrete, 0.0035 * (1.0 + 1e-11)), 0.0);
    const MaterialRow steel = test::materialRow({3, 0.0032, 200000, 0.08, 2083.33333333333}); // class 8.8
    // The end of the hardening branch: 640 + (0.08 - 0.0032) x 2083.333 = 800.
    const double atRupture = 800.0;
    // The strain just past the limit adds less than 1e-10 N/mm2 on a slope of 2083, so the stress
    // stays within 1e-9 of rupture whether or not the strain is first cut back to the limit.
    EXPECT_NEAR(legame_acciaio_solutore(steel, -0.08 * (1.0 + 5e-13)), -atRupture, 1e-9);
    EXPECT_EQ(legame_acciaio_solutore(steel, -0.08 * (1.0 + 1e-11)), 0.0);
}

} // namespace
} // namespace solver
