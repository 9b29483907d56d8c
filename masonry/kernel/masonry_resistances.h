// Certification values of the rods in the six masonry units: the units themselves, the
// installation limits, the characteristic resistances (pull-out, brick breakout and local brick
// failure share one value), the characteristic spacings and edge distances, the drill hole and
// the initial shear strength of the masonry.
#pragma once

#include "masonry/kernel/verification_input.h"

namespace tenacor::masonry::verification {

// ETAG 029 Annex C, partial factor gamma_Mm of masonry failure, the same for every unit, diameter
// and check.
inline constexpr double gamma_Mm = 2.5;

struct UnitRecord {
    UnitType type;
    double f_b;   // N/mm²
    double rho_m; // kg/m³
    double b;     // mm, width
    double l;     // mm, length
    double h;     // mm, height
    bool headerPositionAllowed;
};

inline constexpr UnitRecord unitRecords[unitTypeCount] = {
    {UnitType::solidBrick, 73, 1700, 120, 240, 60, true},
    {UnitType::doubleUniBrick, 18.3, 810, 120, 240, 120, true},
    {UnitType::hollowBrick, 5.3, 550, 120, 250, 250, false},
    {UnitType::briqueCreuseRc40, 4, 600, 195, 555, 275, false},
    {UnitType::porotherm25, 15, 800, 238, 373, 250, false},
    {UnitType::hlzB1Nf, 12, 900, 115, 240, 71, true},
};

const UnitRecord& unitRecord(UnitType type);

// Installation limits by diameter: the solid brick and every other unit.
struct InstallationLimits {
    double h_ef;  // mm
    double s_min; // mm
    double c_min; // mm
};

struct InstallationRecord {
    RodDiameter d;
    InstallationLimits solidBrick;
    InstallationLimits otherUnits;
};

inline constexpr InstallationRecord installationRecords[rodDiameterCount] = {
    {RodDiameter::d8, {80, 50, 50}, {85, 100, 100}},
    {RodDiameter::d10, {85, 50, 50}, {85, 100, 100}},
    {RodDiameter::d12, {95, 50, 50}, {85, 120, 120}},
};

InstallationLimits installationLimits(RodDiameter d, UnitType type);

// kN, characteristic resistance of one anchor by unit, for d8, d10 and d12.
struct UnitResistanceRecord {
    UnitType type;
    double N_Rk[rodDiameterCount];
};

inline constexpr UnitResistanceRecord unitResistanceRecords[unitTypeCount] = {
    {UnitType::solidBrick, {1.5, 2.5, 3}},    {UnitType::doubleUniBrick, {3.5, 4, 5}},
    {UnitType::hollowBrick, {0.6, 1.5, 1.5}}, {UnitType::briqueCreuseRc40, {0.9, 0.9, 0.6}},
    {UnitType::porotherm25, {2, 2, 2.5}},     {UnitType::hlzB1Nf, {3, 4, 4}},
};

// kN, ETAG 029 Annex C pull-out, brick breakout and local brick failure of one anchor (values of
// the certification): N_Rk,p = N_Rk,b = V_Rk,b.
double unitResistance(UnitType type, RodDiameter d);

// Characteristic spacings and edge distances, mm.
struct CharacteristicDistances {
    double s_cr_N;
    double c_cr_N;
    double s_cr_V;
    double c_cr_V;
};

// The solid brick by diameter; the double UNI brick and the HLz block by position; the others
// whatever the diameter and position.
CharacteristicDistances characteristicDistances(UnitType type, UnitPosition position, RodDiameter d);

// mm, drill-hole diameter: larger in the units with holes.
double d0(RodDiameter d, UnitType type);

// N/mm², initial shear strength f_vk0 of the masonry by mortar class (ETAG 029 Annex C, pull-out
// and pushing out of one brick).
double f_vk0(UnitType type, MortarClass mortar);

inline constexpr double millimetres(RodDiameter d) {
    return static_cast<double>(static_cast<int>(d));
}

} // namespace tenacor::masonry::verification
