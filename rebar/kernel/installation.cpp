#include "rebar/kernel/installation.h"

#include "rebar/kernel/shown_value.h"

#include <algorithm>
#include <array>

namespace tenacor::rebar::calculation {

namespace {

enum class CoverRule { hammer, compressedAir, coredHole };

struct CoverRow {
    CoverRule rule;
    double constantBelow25; // mm, bars below 25 mm
    double constantFrom25;  // mm, bars of 25 mm and more
    double factorWithoutAid;
    double factorWithAid;
    bool floorTwoPhi;
};

// TR 023 minimum cover, 30 mm + 0.06 l_v (hammer) and 50 mm + 0.08 l_v (compressed air), with the
// products' constants for large bars and the factor with a drilling aid.
constexpr std::array<CoverRow, 3> kCoverRows{{
    {CoverRule::hammer, 30, 40, 0.06, 0.02, true},
    {CoverRule::compressedAir, 50, 60, 0.08, 0.02, false},
    {CoverRule::coredHole, 30, 40, 0.06, 0.06, true},
}};

struct DrillHole {
    double phi; // mm
    double d0;  // mm
};
constexpr std::array<DrillHole, 9> kDrillHolesGroupA{
    {{8, 12}, {10, 14}, {12, 16}, {14, 18}, {16, 20}, {20, 25}, {22, 28}, {24, 32}, {25, 32}}};
constexpr std::array<DrillHole, 9> kDrillHolesQuake{
    {{8, 12}, {10, 14}, {12, 16}, {14, 18}, {16, 20}, {20, 25}, {25, 30}, {28, 35}, {32, 40}}};

constexpr double largeBarFrom = 25; // mm

} // namespace

double copriferro_min(Drilling drilling, bool drillingAid, Product product, double phi, double l_v) {
    // The second drilling method is the cored hole for the seismic product and compressed-air hammer
    // drilling for the others.
    CoverRule rule = CoverRule::hammer;
    if (drilling != Drilling::hammer)
        rule = product == Product::RX_910_Quake ? CoverRule::coredHole : CoverRule::compressedAir;
    const CoverRow& row = kCoverRows[static_cast<std::size_t>(rule)];
    const double constant = phi < largeBarFrom ? row.constantBelow25 : row.constantFrom25;
    const double factor = drillingAid ? row.factorWithAid : row.factorWithoutAid;
    const double c_min = constant + factor * l_v;
    return row.floorTwoPhi ? std::max(c_min, 2 * phi) : c_min;
}

std::optional<double> d0_foro(Product product, double phi) {
    const auto& rows = product == Product::RX_910_Quake ? kDrillHolesQuake : kDrillHolesGroupA;
    for (const auto& row : rows)
        if (row.phi == phi) return row.d0;
    return std::nullopt;
}

double NRd(double phi, double l_v, double f_bd) {
    return shown2(pgreco * phi * l_v * f_bd / 1000);
}

double Vm(double d0, double phi, double l_v, double n) {
    const double t = (d0 * d0 - phi * phi) * 1.2;
    return shownValue((t * pgreco) * l_v / 4000 * n, 0);
}

} // namespace tenacor::rebar::calculation
