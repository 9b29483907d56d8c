#include "rebar/kernel/certified_lengths.h"

#include <array>

namespace tenacor::rebar::calculation {

namespace {

// "Tenacor ZR LS" and "Tenacor RX 720". l_b,min is 0.3 l_b,rqd of a bar at f_yd with the good-bond
// f_bd of C20/25; l_0,min = max(15 phi, 200 mm).
constexpr std::array<CertifiedLengths, 9> kGroupA{{
    {8, 113, 200, 1000},
    {10, 142, 200, 1000},
    {12, 170, 200, 1200},
    {14, 198, 210, 1400},
    {16, 227, 240, 1600},
    {20, 284, 300, 2000},
    {22, 312, 330, 2000},
    {24, 340, 360, 2000},
    {25, 354, 375, 2000},
}};

// "Tenacor RX 910 Quake", as certified.
constexpr std::array<CertifiedLengths, 9> kGroupB{{
    {8, 115, 200, 700},
    {10, 145, 200, 900},
    {12, 170, 200, 1100},
    {14, 200, 210, 1300},
    {16, 230, 240, 1400},
    {20, 285, 300, 1800},
    {25, 355, 375, 2200},
    {28, 400, 420, 2500},
    {32, 455, 480, 2500},
}};

} // namespace

std::optional<CertifiedLengths> certifiedLengths(Product product, double phi) {
    const auto& rows = product == Product::RX_910_Quake ? kGroupB : kGroupA;
    for (const auto& row : rows)
        if (row.phi == phi) return row;
    return std::nullopt;
}

} // namespace tenacor::rebar::calculation
