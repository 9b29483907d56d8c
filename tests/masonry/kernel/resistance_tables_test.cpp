// Certification values by rod diameter, steel class and masonry unit, against the published
// values of the rod and the units.
#include "masonry/kernel/masonry_resistances.h"
#include "masonry/kernel/steel_resistances.h"

#include <cmath>
#include <gtest/gtest.h>
#include <utility>

namespace tenacor::masonry::verification {
namespace {

// Looks up rod, masonry and drilling values through the kernel's free functions and compares them
// with literals written here, so a changed entry shows up without running a verification. The
// tests share no state and can run in any order; each loops over a local table or checks single
// values. The steel resistances are covered twice, as literals and again from area and strength,
// so a slip copied into both the record and the literals still shows. EXPECT_EQ on doubles is
// exact: a lookup must return the same double as its literal.
struct SteelRow {
    RodDiameter d;
    SteelClass steel;
    // Resistances in kN, bending resistance in Nm. The factors divide them into design values,
    // gamma_Ms for tension and gamma_Ms_V for shear: 18 / 1.5 = 12 kN at d8, class 5.8.
    double NRks, VRks, M0, gamma_Ms, gamma_Ms_V;
};

TEST(SteelTable, EveryDiameterAndClass) {
    const SteelRow rows[] = {
        {RodDiameter::d8, SteelClass::class58, 18, 9, 19, 1.5, 1.25},
        {RodDiameter::d8, SteelClass::class68, 22, 11, 22, 1.5, 1.25},
        {RodDiameter::d8, SteelClass::a4_70, 26, 13, 26, 1.9, 1.56},
        {RodDiameter::d10, SteelClass::class58, 29, 15, 37, 1.5, 1.25},
        {RodDiameter::d10, SteelClass::class68, 35, 17, 45, 1.5, 1.25},
        {RodDiameter::d10, SteelClass::a4_70, 41, 20, 52, 1.9, 1.56},
        {RodDiameter::d12, SteelClass::class58, 42, 21, 65, 1.5, 1.25},
        {RodDiameter::d12, SteelClass::class68, 51, 25, 79, 1.5, 1.25},
        {RodDiameter::d12, SteelClass::a4_70, 59, 30, 92, 1.9, 1.56},
    };
    for (const SteelRow& row : rows) {
        // The diameter's enumerator is its size in mm, so the trace reads 8, 10 or 12; the steel
        // class below prints as its place in the enumeration.
        SCOPED_TRACE(static_cast<int>(row.d));
        SCOPED_TRACE(static_cast<int>(row.steel));
        const RodSteelRecord& record = rodSteelRecord(row.d, row.steel);
        EXPECT_EQ(record.NRks, row.NRks);
        EXPECT_EQ(record.VRks, row.VRks);
        EXPECT_EQ(record.M0_Rk_s, row.M0);
        // The factors take the class alone, so rows of one class must repeat the same pair at
        // every diameter.
        EXPECT_EQ(gamma_Ms(row.steel), row.gamma_Ms);
        EXPECT_EQ(gamma_Ms_V(row.steel), row.gamma_Ms_V);
    }
}

// Every class follows its ultimate strength f_uk (5.8: 500, 6.8: 600, A4-70: 700 N/mm²) on the
// stress area A_s (36.6, 58 and 84.3 mm²): N_Rk,s = A_s f_uk and V_Rk,s = 0.5 A_s f_uk, each rounded
// to the kN. Class 6.8: 0.5 x 58 x 600 = 17.4 kN gives 17 at d10, 0.5 x 84.3 x 600 = 25.29 kN gives
// 25 at d12.
TEST(SteelTable, EveryEntryFollowsTheStressAreaAndStrength) {
    const std::pair<RodDiameter, double> areas[] = {
        {RodDiameter::d8, 36.6}, {RodDiameter::d10, 58}, {RodDiameter::d12, 84.3}};
    const std::pair<SteelClass, double> strengths[] = {
        {SteelClass::class58, 500}, {SteelClass::class68, 600}, {SteelClass::a4_70, 700}};
    for (const auto& [d, A_s] : areas)
        for (const auto& [steel, f_uk] : strengths) {
            SCOPED_TRACE(static_cast<int>(d));
            SCOPED_TRACE(f_uk);
            const RodSteelRecord& record = rodSteelRecord(d, steel);
            EXPECT_EQ(record.NRks, std::round(A_s * f_uk / 1000));
            // The shear is halved before rounding, not taken from the rounded tension: d10 A4-70
            // has 0.5 x 40.6 = 20.3, so 20, while half of the rounded 41 would give 21. std::round
            // takes a half away from zero: d10 class 5.8 has 14.5, so 15.
            EXPECT_EQ(record.VRks, std::round(0.5 * A_s * f_uk / 1000));
        }
    // Both entries would be one higher if half the rounded tension were rounded again: 35 / 2 =
    // 17.5 to 18, and 51 / 2 = 25.5 to 26.
    EXPECT_EQ(rodSteelRecord(RodDiameter::d10, SteelClass::class68).VRks, 17);
    EXPECT_EQ(rodSteelRecord(RodDiameter::d12, SteelClass::class68).VRks, 25);
}

TEST(MasonryTable, EveryUnitAndDiameter) {
    struct Row {
        UnitType type;
        double d8, d10, d12;
    };
    // Strengths in kN do not always grow with the diameter: briqueCreuseRc40 falls from 0.9 at d10
    // to 0.6 at d12.
    const Row rows[] = {
        {UnitType::solidBrick, 1.5, 2.5, 3},    {UnitType::doubleUniBrick, 3.5, 4, 5},
        {UnitType::hollowBrick, 0.6, 1.5, 1.5}, {UnitType::briqueCreuseRc40, 0.9, 0.9, 0.6},
        {UnitType::porotherm25, 2, 2, 2.5},     {UnitType::hlzB1Nf, 3, 4, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.type));
        EXPECT_EQ(unitResistance(row.type, RodDiameter::d8), row.d8);
        EXPECT_EQ(unitResistance(row.type, RodDiameter::d10), row.d10);
        EXPECT_EQ(unitResistance(row.type, RodDiameter::d12), row.d12);
    }
    EXPECT_EQ(gamma_Mm, 2.5);
}

TEST(MasonryTable, CharacteristicDistances) {
    struct Row {
        UnitType type;
        UnitPosition position;
        RodDiameter d;
        double s_cr_N, c_cr_N, s_cr_V, c_cr_V;
    };
    const auto S = UnitPosition::stretcher;
    const auto H = UnitPosition::header;
    // The solid brick follows the rod, s_cr = 20 d; the other units keep one spacing per position
    // whatever the diameter. In tension c_cr is half of s_cr with halves rounded up (555 / 2 =
    // 277.5 gives 278); in shear it equals s_cr.
    const Row rows[] = {
        {UnitType::solidBrick, S, RodDiameter::d8, 160, 80, 160, 160},
        {UnitType::solidBrick, H, RodDiameter::d10, 200, 100, 200, 200},
        {UnitType::solidBrick, S, RodDiameter::d12, 240, 120, 240, 240},
        {UnitType::doubleUniBrick, S, RodDiameter::d8, 240, 120, 240, 240},
        {UnitType::doubleUniBrick, H, RodDiameter::d8, 120, 60, 120, 120},
        {UnitType::doubleUniBrick, H, RodDiameter::d12, 120, 60, 120, 120},
        {UnitType::hollowBrick, S, RodDiameter::d10, 250, 125, 250, 250},
        {UnitType::briqueCreuseRc40, S, RodDiameter::d12, 555, 278, 555, 555},
        {UnitType::porotherm25, S, RodDiameter::d8, 373, 187, 373, 373},
        {UnitType::hlzB1Nf, S, RodDiameter::d10, 240, 120, 240, 240},
        {UnitType::hlzB1Nf, H, RodDiameter::d10, 115, 58, 115, 115},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.type));
        const CharacteristicDistances found = characteristicDistances(row.type, row.position, row.d);
        EXPECT_EQ(found.s_cr_N, row.s_cr_N);
        EXPECT_EQ(found.c_cr_N, row.c_cr_N);
        EXPECT_EQ(found.s_cr_V, row.s_cr_V);
        EXPECT_EQ(found.c_cr_V, row.c_cr_V);
    }
}

TEST(MasonryTable, DrillHoleShearStrengthAndLimits) {
    // The hole depends on rod and unit together: 2 mm over the rod in the solid brick, but 4 mm
    // over d8 and 6 mm over d10 in the units with holes.
    EXPECT_EQ(d0(RodDiameter::d10, UnitType::hollowBrick), 16);
    EXPECT_EQ(d0(RodDiameter::d12, UnitType::solidBrick), 14);
    EXPECT_EQ(d0(RodDiameter::d8, UnitType::porotherm25), 12);
    EXPECT_EQ(d0(RodDiameter::d8, UnitType::solidBrick), 10);

    EXPECT_EQ(f_vk0(UnitType::solidBrick, MortarClass::m5ToM9), 0.2);
    EXPECT_EQ(f_vk0(UnitType::hlzB1Nf, MortarClass::m5ToM9), 0.15);
    EXPECT_EQ(f_vk0(UnitType::solidBrick, MortarClass::m10ToM20), 0.3);
    EXPECT_EQ(f_vk0(UnitType::porotherm25, MortarClass::m10ToM20), 0.2);

    // Embedment follows the diameter in the solid brick, whose minimum spacing stays 50 mm; in the
    // other units the depth is 85 mm and the minimum distances grow to 120 mm at d12.
    const InstallationLimits solid12 = installationLimits(RodDiameter::d12, UnitType::solidBrick);
    EXPECT_EQ(solid12.h_ef, 95);
    EXPECT_EQ(solid12.s_min, 50);
    const InstallationLimits porotherm12 = installationLimits(RodDiameter::d12, UnitType::porotherm25);
    EXPECT_EQ(porotherm12.h_ef, 85);
    EXPECT_EQ(porotherm12.s_min, 120);
    EXPECT_EQ(porotherm12.c_min, 120);
    EXPECT_EQ(installationLimits(RodDiameter::d10, UnitType::hollowBrick).c_min, 100);

    EXPECT_EQ(unitRecord(UnitType::hollowBrick).f_b, 5.3);
    EXPECT_FALSE(unitRecord(UnitType::porotherm25).headerPositionAllowed);
    EXPECT_EQ(unitRecord(UnitType::hlzB1Nf).h, 71);
}

} // namespace
} // namespace tenacor::masonry::verification
