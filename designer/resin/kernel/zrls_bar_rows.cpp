#include "designer/resin/kernel/resin_product.h"

namespace tenacor::designer::resin {

namespace {

constexpr SteelGrade grades[] = {
    {{"B500(A o B)", "B500(A o B)"}, 1.4, 1.5},
};

constexpr std::string_view ranges[] = {"24°C/40°C", "50°C/80°C", "72°C/120°C"};

// The vinylester resin for reinforcing bars B500(A o B), 8 to 32 mm, whatever the drilling method.
// Steel: N_Rk,s [kN], V_Rk,s [kN], M0_Rk,s [Nm]. Bond: {tau_Rk,cr, tau_Rk,ucr} by temperature range,
// then by hole condition; a flooded hole of 20 mm and up is not certified (zeros). Then gamma_Mp of
// the two hole conditions and alpha_N,seis of combined failure of category C1 (12 mm and up).
constexpr ProductRow rows[] = {
    {0,
     8,
     {{{true, 28, 14, 33}, {}, {}, {}, {}}},
     {{{{{0, 10}, {0, 7.5}}}, {{{0, 7.5}, {0, 5.5}}}, {{{0, 5.5}, {0, 4}}}}},
     {1.5, 2.1}},
    {0,
     10,
     {{{true, 43, 22, 65}, {}, {}, {}, {}}},
     {{{{{0, 12}, {0, 8.5}}}, {{{0, 9}, {0, 6.5}}}, {{{0, 6.5}, {0, 5}}}}},
     {1.8, 2.1}},
    {0,
     12,
     {{{true, 62, 31, 112}, {}, {}, {}, {}}},
     {{{{{5.5, 12}, {5.5, 8.5}}}, {{{4, 9}, {4, 6.5}}}, {{{3, 6.5}, {3, 5}}}}},
     {1.8, 2.1},
     {0.68, {}}},
    {0,
     14,
     {{{true, 85, 42, 178}, {}, {}, {}, {}}},
     {{{{{5.5, 12}, {5.5, 8.5}}}, {{{4, 9}, {4, 6.5}}}, {{{3, 6.5}, {3, 5}}}}},
     {1.8, 2.1},
     {0.68, {}}},
    {0,
     16,
     {{{true, 111, 55, 265}, {}, {}, {}, {}}},
     {{{{{5.5, 12}, {5.5, 8.5}}}, {{{4, 9}, {4, 6.5}}}, {{{3, 6.5}, {3, 5}}}}},
     {1.8, 2.1},
     {0.68, {}}},
    {0,
     20,
     {{{true, 173, 86, 518}, {}, {}, {}, {}}},
     {{{{{5.5, 12}, {0, 0}}}, {{{4, 9}, {0, 0}}}, {{{3, 6.5}, {0, 0}}}}},
     {1.8, 2.1},
     {0.68, {}}},
    {0,
     25,
     {{{true, 270, 135, 1012}, {}, {}, {}, {}}},
     {{{{{5.5, 11}, {0, 0}}}, {{{4, 8}, {0, 0}}}, {{{3, 6}, {0, 0}}}}},
     {1.8, 2.1},
     {0.69, {}}},
    {0,
     28,
     {{{true, 339, 169, 1422}, {}, {}, {}, {}}},
     {{{{{6.5, 10}, {0, 0}}}, {{{4.5, 7}, {0, 0}}}, {{{3.5, 5}, {0, 0}}}}},
     {1.8, 2.1},
     {0.69, {}}},
    {0,
     32,
     {{{true, 442, 221, 2123}, {}, {}, {}, {}}},
     {{{{{6.5, 8.5}, {0, 0}}}, {{{4.5, 6}, {0, 0}}}, {{{3.5, 4.5}, {0, 0}}}}},
     {1.8, 2.1},
     {0.69, {}}},
};

} // namespace

const ResinProduct& zrlsBars() {
    static constexpr ResinProduct product{"Tenacor ZR LS",           grades, ranges,
                                          SplittingRule::depthRatio, {},     rows};
    return product;
}

} // namespace tenacor::designer::resin
