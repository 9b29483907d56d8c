#include "masonry/kernel/masonry_resistances.h"

#include <algorithm>
#include <stdexcept>

namespace tenacor::masonry::verification {

namespace {

int diameterIndex(RodDiameter d) {
    switch (d) {
    case RodDiameter::d8: return 0;
    case RodDiameter::d10: return 1;
    case RodDiameter::d12: return 2;
    }
    throw std::out_of_range("no such rod diameter");
}

template <class Record, std::size_t N>
const Record& recordOf(const Record (&records)[N], UnitType type) {
    const auto* found =
        std::find_if(std::begin(records), std::end(records), [&](const Record& r) { return r.type == type; });
    if (found == std::end(records)) throw std::out_of_range("no record for this unit");
    return *found;
}

struct DistanceRecord {
    UnitType type;
    CharacteristicDistances byDiameter[rodDiameterCount]; // stretcher position
    CharacteristicDistances header;                       // header position, where allowed
};

// c_cr,V equals s_cr,V; c_cr,N is half of s_cr,N, rounded up.
constexpr DistanceRecord distanceRecords[unitTypeCount] = {
    {UnitType::solidBrick, {{160, 80, 160, 160}, {200, 100, 200, 200}, {240, 120, 240, 240}}, {0, 0, 0, 0}},
    {UnitType::doubleUniBrick,
     {{240, 120, 240, 240}, {240, 120, 240, 240}, {240, 120, 240, 240}},
     {120, 60, 120, 120}},
    {UnitType::hollowBrick,
     {{250, 125, 250, 250}, {250, 125, 250, 250}, {250, 125, 250, 250}},
     {250, 125, 250, 250}},
    {UnitType::briqueCreuseRc40,
     {{555, 278, 555, 555}, {555, 278, 555, 555}, {555, 278, 555, 555}},
     {555, 278, 555, 555}},
    {UnitType::porotherm25,
     {{373, 187, 373, 373}, {373, 187, 373, 373}, {373, 187, 373, 373}},
     {373, 187, 373, 373}},
    {UnitType::hlzB1Nf,
     {{240, 120, 240, 240}, {240, 120, 240, 240}, {240, 120, 240, 240}},
     {115, 58, 115, 115}},
};

struct DrillHoleRecord {
    RodDiameter d;
    double solidBrick; // mm
    double otherUnits; // mm
};

constexpr DrillHoleRecord drillHoleRecords[rodDiameterCount] = {
    {RodDiameter::d8, 10, 12},
    {RodDiameter::d10, 12, 16},
    {RodDiameter::d12, 14, 20},
};

struct ShearStrengthRecord {
    MortarClass mortar;
    double solidBrick; // N/mm²
    double otherUnits; // N/mm²
};

constexpr ShearStrengthRecord shearStrengthRecords[] = {
    {MortarClass::m5ToM9, 0.2, 0.15},
    {MortarClass::m10ToM20, 0.3, 0.2},
};

} // namespace

const UnitRecord& unitRecord(UnitType type) {
    return recordOf(unitRecords, type);
}

InstallationLimits installationLimits(RodDiameter d, UnitType type) {
    const InstallationRecord& record = installationRecords[diameterIndex(d)];
    return type == UnitType::solidBrick ? record.solidBrick : record.otherUnits;
}

double unitResistance(UnitType type, RodDiameter d) {
    return recordOf(unitResistanceRecords, type).N_Rk[diameterIndex(d)];
}

CharacteristicDistances characteristicDistances(UnitType type, UnitPosition position, RodDiameter d) {
    const DistanceRecord& record = recordOf(distanceRecords, type);
    // Only the units that may lie as headers have distances of their own in that position; the
    // solid brick keeps those of its diameter.
    if (position == UnitPosition::header && type != UnitType::solidBrick) return record.header;
    return record.byDiameter[diameterIndex(d)];
}

double d0(RodDiameter d, UnitType type) {
    const DrillHoleRecord& record = drillHoleRecords[diameterIndex(d)];
    return type == UnitType::solidBrick ? record.solidBrick : record.otherUnits;
}

double f_vk0(UnitType type, MortarClass mortar) {
    const auto* found = std::find_if(std::begin(shearStrengthRecords), std::end(shearStrengthRecords),
                                     [&](const ShearStrengthRecord& r) { return r.mortar == mortar; });
    if (found == std::end(shearStrengthRecords)) throw std::out_of_range("no such mortar class");
    return type == UnitType::solidBrick ? found->solidBrick : found->otherUnits;
}

} // namespace tenacor::masonry::verification
