// Certification values of the threaded rods in masonry by diameter and steel class, and the steel
// clauses built on them: tension, shear without and with lever arm.
#pragma once

#include "masonry/kernel/verification_input.h"

namespace tenacor::masonry::verification {

struct RodSteelRecord {
    RodDiameter d;
    SteelClass steel;
    double NRks;    // kN
    double VRks;    // kN, without lever arm
    double M0_Rk_s; // Nm
};

// One row per diameter and class: N_Rk,s = A_s f_uk and V_Rk,s = 0.5 A_s f_uk, each rounded to the
// kN (A_s 36.6, 58 and 84.3 mm²; f_uk 500, 600 and 700 N/mm²). Class 6.8: 35 kN / 17 kN at d10,
// 51 kN / 25 kN at d12.
inline constexpr RodSteelRecord rodSteelRecords[] = {
    {RodDiameter::d8, SteelClass::class58, 18, 9, 19},   {RodDiameter::d8, SteelClass::class68, 22, 11, 22},
    {RodDiameter::d8, SteelClass::a4_70, 26, 13, 26},    {RodDiameter::d10, SteelClass::class58, 29, 15, 37},
    {RodDiameter::d10, SteelClass::class68, 35, 17, 45}, {RodDiameter::d10, SteelClass::a4_70, 41, 20, 52},
    {RodDiameter::d12, SteelClass::class58, 42, 21, 65}, {RodDiameter::d12, SteelClass::class68, 51, 25, 79},
    {RodDiameter::d12, SteelClass::a4_70, 59, 30, 92},
};

const RodSteelRecord& rodSteelRecord(RodDiameter d, SteelClass steel);

// ETAG 029 Annex C, partial factor gamma_Ms of steel in tension: 1.5 for the carbon steels, 1.9
// for A4-70.
double gamma_Ms(SteelClass steel);
// ETAG 029 Annex C, partial factor gamma_Ms,V of steel in shear: 1.25 for the carbon steels, 1.56
// for A4-70.
double gamma_Ms_V(SteelClass steel);

// kN, ETAG 029 Annex C steel failure in tension: N_Rd,s = N_Rk,s / gamma_Ms.
double N_Rd_s(double NRks, double gamma_Ms);

// ETAG 029 Annex C (as ETAG 001 Annex C 4.2.2.4), whether the shear acts with a lever arm: always
// over a non-bearing layer; over a bearing layer only when e1 exceeds half the rod diameter.
bool shearWithLeverArm(LeverArmCase leverCase, double d, double e1);

// Nm, ETAG 029 Annex C (as ETAG 001 Annex C 5.2.3.2 b): bending resistance left by the tension N_Sd
// on the rod, M_Rk,s = M0_Rk,s (1 - N_Sd / N_Rd,s), never below 0. N_Sd below 0 (no tension)
// leaves M0_Rk,s.
double M_Rk_s(double M0_Rk_s, double N_Sd, double N_Rd_s);

// kN, ETAG 029 Annex C (as ETAG 001 Annex C 5.2.3.2 b): steel shear with lever arm,
// V_Rk,s = alpha_M M_Rk,s / l with the lever l = 0.5 d + e1 (Nm / mm = kN).
double V_Rk_s_leverArm(double alpha_M, double M_Rk_s, double d, double e1);

// kN, ETAG 029 Annex C steel failure in shear: V_Rd,s = V_Rk,s / gamma_Ms,V.
double V_Rd_s(double VRks, double gamma_Ms_V);

} // namespace tenacor::masonry::verification
