#include "designer/resin/kernel/resin_product.h"

namespace tenacor::designer::resin {

namespace {

constexpr SteelGrade grades[] = {
    {{"classe 4.8", "class 4.8"}, 2, 1.67},
    {{"classe 5.8", "class 5.8"}, 1.5, 1.25},
    {{"A4-70", "A4-70"}, 1.9, 1.56},
    {{"A4-80", "A4-80"}, 1.6, 1.33},
};

// The polyester resin for threaded rods, M8 to M24, whatever the drilling method: no bond strengths
// but a pull-out resistance, and the same characteristic distances at every depth (s_cr,N 160,
// c_cr,N 80, c_cr,sp 120, s_cr,sp 240 mm). Steel: N_Rk,s [kN], V_Rk,s [kN], M0_Rk,s [Nm] of classes
// 4.8, 5.8, A4-70, A4-80. Then gamma_Mp = gamma_Mc = gamma_Msp and N_Rk,p [kN].
constexpr ProductRow rows[] = {
    {0,
     8,
     {{{true, 15, 7, 15}, {true, 18, 9, 19}, {true, 26, 13, 26}, {true, 29, 15, 30}, {}}},
     {{{{{0, 0}, {0, 0}}}, {{{0, 0}, {0, 0}}}, {{{0, 0}, {0, 0}}}}},
     {1.8, 1.8},
     {0, {}},
     16},
    {0,
     10,
     {{{true, 23, 12, 30}, {true, 29, 15, 37}, {true, 41, 20, 52}, {true, 46, 23, 60}, {}}},
     {{{{{0, 0}, {0, 0}}}, {{{0, 0}, {0, 0}}}, {{{0, 0}, {0, 0}}}}},
     {1.8, 1.8},
     {0, {}},
     35},
    {0,
     12,
     {{{true, 34, 17, 52}, {true, 42, 21, 66}, {true, 59, 30, 92}, {true, 67, 34, 105}, {}}},
     {{{{{0, 0}, {0, 0}}}, {{{0, 0}, {0, 0}}}, {{{0, 0}, {0, 0}}}}},
     {1.8, 1.8},
     {0, {}},
     35},
    {0,
     16,
     {{{true, 63, 31, 133}, {true, 79, 39, 166}, {true, 110, 55, 233}, {true, 126, 63, 266}, {}}},
     {{{{{0, 0}, {0, 0}}}, {{{0, 0}, {0, 0}}}, {{{0, 0}, {0, 0}}}}},
     {1.8, 1.8},
     {0, {}},
     50},
    {0,
     20,
     {{{true, 98, 49, 260}, {true, 123, 61, 325}, {true, 172, 86, 454}, {true, 196, 98, 519}, {}}},
     {{{{{0, 0}, {0, 0}}}, {{{0, 0}, {0, 0}}}, {{{0, 0}, {0, 0}}}}},
     {1.8, 1.8},
     {0, {}},
     75},
    {0,
     24,
     {{{true, 141, 71, 449}, {true, 177, 88, 561}, {true, 247, 124, 786}, {true, 282, 141, 898}, {}}},
     {{{{{0, 0}, {0, 0}}}, {{{0, 0}, {0, 0}}}, {{{0, 0}, {0, 0}}}}},
     {1.8, 1.8},
     {0, {}},
     95},
};

} // namespace

const ResinProduct& gmlsRods() {
    static constexpr ResinProduct product{"Tenacor GM LS",     grades, {}, SplittingRule::fixed,
                                          {160, 80, 120, 240}, rows};
    return product;
}

} // namespace tenacor::designer::resin
