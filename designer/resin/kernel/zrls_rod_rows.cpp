#include "designer/resin/kernel/resin_product.h"

namespace tenacor::designer::resin {

namespace {

constexpr SteelGrade grades[] = {
    {{"classe 4.6", "class 4.6"}, 2, 1.67},   {{"classe 5.8", "class 5.8"}, 1.5, 1.25},
    {{"classe 8.8", "class 8.8"}, 1.5, 1.25}, {{"A4/HCR-70", "A4/HCR-70"}, 1.87, 1.56},
    {{"A4/HCR-50", "A4/HCR-50"}, 2.86, 2.38},
};

constexpr std::string_view ranges[] = {"24°C/40°C", "50°C/80°C", "72°C/120°C"};

// The vinylester resin for threaded rods, M8 to M30, whatever the drilling method. Steel: N_Rk,s [kN],
// V_Rk,s [kN], M0_Rk,s [Nm] of classes 4.6, 5.8, 8.8, A4/HCR-70 (M8 to M24), A4/HCR-50 (M27, M30).
// Bond: {tau_Rk,cr, tau_Rk,ucr} by temperature range, then by hole condition; a flooded hole of M20
// and up is not certified (zeros). Then gamma_Mp of the two hole conditions and alpha_N,seis of
// combined failure of category C1 (M12 and up).
constexpr ProductRow rows[] = {
    {0,
     8,
     {{{true, 15, 7, 15}, {true, 18, 9, 19}, {true, 29, 15, 30}, {true, 26, 13, 26}, {}}},
     {{{{{0, 10}, {0, 7.5}}}, {{{0, 7.5}, {0, 5.5}}}, {{{0, 5.5}, {0, 4}}}}},
     {1.5, 2.1}},
    {0,
     10,
     {{{true, 23, 12, 30}, {true, 29, 15, 37}, {true, 46, 23, 60}, {true, 41, 20, 52}, {}}},
     {{{{{0, 12}, {0, 8.5}}}, {{{0, 9}, {0, 6.5}}}, {{{0, 6.5}, {0, 5}}}}},
     {1.8, 2.1}},
    {0,
     12,
     {{{true, 34, 17, 52}, {true, 42, 21, 65}, {true, 67, 34, 105}, {true, 59, 30, 92}, {}}},
     {{{{{5.5, 12}, {5.5, 8.5}}}, {{{4, 9}, {4, 6.5}}}, {{{3, 6.5}, {3, 5}}}}},
     {1.8, 2.1},
     {0.68, {}}},
    {0,
     16,
     {{{true, 63, 31, 133}, {true, 78, 39, 166}, {true, 125, 63, 266}, {true, 110, 55, 232}, {}}},
     {{{{{5.5, 12}, {5.5, 8.5}}}, {{{4, 9}, {4, 6.5}}}, {{{3, 6.5}, {3, 5}}}}},
     {1.8, 2.1},
     {0.68, {}}},
    {0,
     20,
     {{{true, 98, 49, 260}, {true, 122, 61, 324}, {true, 196, 98, 519}, {true, 171, 86, 454}, {}}},
     {{{{{5.5, 12}, {0, 0}}}, {{{4, 9}, {0, 0}}}, {{{3, 6.5}, {0, 0}}}}},
     {1.8, 0},
     {0.68, {}}},
    {0,
     24,
     {{{true, 141, 71, 449}, {true, 176, 88, 560}, {true, 282, 141, 896}, {true, 247, 124, 784}, {}}},
     {{{{{5.5, 11}, {0, 0}}}, {{{4, 8.5}, {0, 0}}}, {{{3, 6.5}, {0, 0}}}}},
     {1.8, 0},
     {0.69, {}}},
    {0,
     27,
     {{{true, 184, 92, 666}, {true, 230, 115, 833}, {true, 368, 184, 1333}, {}, {true, 230, 115, 832}}},
     {{{{{6.5, 10}, {0, 0}}}, {{{4.5, 7.5}, {0, 0}}}, {{{3.5, 5.5}, {0, 0}}}}},
     {1.8, 0},
     {0.69, {}}},
    {0,
     30,
     {{{true, 224, 112, 900}, {true, 280, 140, 1123}, {true, 449, 224, 1797}, {}, {true, 281, 140, 1125}}},
     {{{{{6.5, 9}, {0, 0}}}, {{{4.5, 6.5}, {0, 0}}}, {{{3.5, 5}, {0, 0}}}}},
     {1.8, 0},
     {0.69, {}}},
};

} // namespace

const ResinProduct& zrlsRods() {
    static constexpr ResinProduct product{"Tenacor ZR LS",           grades, ranges,
                                          SplittingRule::depthRatio, {},     rows};
    return product;
}

} // namespace tenacor::designer::resin
