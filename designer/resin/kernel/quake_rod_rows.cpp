#include "designer/resin/kernel/resin_product.h"

namespace tenacor::designer::resin {

namespace {

constexpr SteelGrade grades[] = {
    {{"classe 5.8", "class 5.8"}, 1.5, 1.25},
    {{"classe 8.8", "class 8.8"}, 1.5, 1.25},
    {{"A4-80", "A4/HCR-70"}, 1.87, 1.56},
};

constexpr std::string_view ranges[] = {"24°C/40°C", "50°C/80°C"};

// The seismic epoxy resin for threaded rods, M8 to M30, whatever the drilling method. Steel: N_Rk,s
// [kN], V_Rk,s [kN], M0_Rk,s [Nm] of classes 5.8, 8.8 and of the stainless grades A4-80 and
// A4/HCR-70 (one row for both, M8 to M24). Bond: {tau_Rk,cr, tau_Rk,ucr} by temperature range, then
// by hole condition. Then gamma_Mp of the two hole conditions and, for M16 to M24, the bond strength
// tau_Rk,C2 of seismic category C2 by temperature range; no diameter certifies category C1.
constexpr ProductRow rows[] = {
    {0,
     8,
     {{{true, 18, 9, 19}, {true, 29, 15, 30}, {true, 26, 13, 26}, {}, {}}},
     {{{{{0, 12}, {0, 12}}}, {{{0, 9}, {0, 9}}}, {{{0, 0}, {0, 0}}}}},
     {1.5, 1.8}},
    {0,
     10,
     {{{true, 29, 15, 37}, {true, 46, 23, 60}, {true, 41, 20, 52}, {}, {}}},
     {{{{{0, 11}, {0, 11}}}, {{{0, 8.5}, {0, 8.5}}}, {{{0, 0}, {0, 0}}}}},
     {1.5, 1.8}},
    {0,
     12,
     {{{true, 42, 21, 65}, {true, 67, 34, 105}, {true, 59, 30, 92}, {}, {}}},
     {{{{{7, 11}, {7, 11}}}, {{{5.5, 8.5}, {5.5, 8.5}}}, {{{0, 0}, {0, 0}}}}},
     {1.5, 1.8}},
    {0,
     16,
     {{{true, 78, 39, 166}, {true, 125, 63, 266}, {true, 110, 55, 232}, {}, {}}},
     {{{{{7, 11}, {7, 11}}}, {{{5.5, 8.5}, {5.5, 8.5}}}, {{{0, 0}, {0, 0}}}}},
     {1.5, 1.8},
     {0, {{2.9, 2.2, 0}}}},
    {0,
     20,
     {{{true, 122, 61, 324}, {true, 196, 98, 519}, {true, 171, 86, 454}, {}, {}}},
     {{{{{7, 10}, {7, 10}}}, {{{5.5, 7}, {5.5, 7}}}, {{{0, 0}, {0, 0}}}}},
     {1.5, 1.8},
     {0, {{2.8, 2.1, 0}}}},
    {0,
     24,
     {{{true, 176, 88, 560}, {true, 282, 141, 896}, {true, 247, 124, 784}, {}, {}}},
     {{{{{7, 10}, {7, 10}}}, {{{5.5, 7}, {5.5, 7}}}, {{{0, 0}, {0, 0}}}}},
     {1.5, 1.8},
     {0, {{2.6, 2, 0}}}},
    {0,
     27,
     {{{true, 230, 115, 833}, {true, 368, 184, 1333}, {}, {}, {}}},
     {{{{{0, 10}, {0, 10}}}, {{{0, 7}, {0, 7}}}, {{{0, 0}, {0, 0}}}}},
     {1.5, 1.8}},
    {0,
     30,
     {{{true, 280, 140, 1123}, {true, 449, 224, 1797}, {}, {}, {}}},
     {{{{{0, 10}, {0, 10}}}, {{{0, 7}, {0, 7}}}, {{{0, 0}, {0, 0}}}}},
     {1.5, 1.8}},
};

} // namespace

const ResinProduct& quakeRods() {
    static constexpr ResinProduct product{"Tenacor RX 910 Quake",          grades, ranges,
                                          SplittingRule::minimumThickness, {},     rows};
    return product;
}

} // namespace tenacor::designer::resin
