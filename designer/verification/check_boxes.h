// The boxes of the detail windows that the checks of a rod group fill, by window and control name:
// the intermediate values of each check, its design resistance, its seismic design resistance and
// the copies of its ratio. The detail windows name their controls from here.
#pragma once

#include "designer/loads/detail_boxes.h"

namespace tenacor::designer::verification::boxes {

using loads::BoxAddress;

// Tension details: steel.
inline constexpr BoxAddress betaNs{"Ancoraggi4", "Text14"};
// Concrete cone.
inline constexpr BoxAddress N0Rkc_cono{"Ancoraggi4", "Text7"};
inline constexpr BoxAddress A0cN_cono{"Ancoraggi4", "Text12"};
inline constexpr BoxAddress rappAcN_cono{"Ancoraggi4", "Text15"};
inline constexpr BoxAddress psisN_cono{"Ancoraggi4", "Text16"};
inline constexpr BoxAddress psireN_cono{"Ancoraggi4", "Text18"};
inline constexpr BoxAddress psiecN1_cono{"Ancoraggi4", "Text20"};
inline constexpr BoxAddress psiecN2_cono{"Ancoraggi4", "Text66"};
inline constexpr BoxAddress NRkc_cono{"Ancoraggi4", "Text21"};
inline constexpr BoxAddress NRdc{"Ancoraggi4", "Text23"};
inline constexpr BoxAddress betaNc{"Ancoraggi4", "Text17"};
// Combined pull-out and concrete, or pull-out.
inline constexpr BoxAddress N0Rkp_comb{"Ancoraggi4", "Text2"};
inline constexpr BoxAddress A0pN_comb{"Ancoraggi4", "Text6"};
inline constexpr BoxAddress rappApN_comb{"Ancoraggi4", "Text48"};
inline constexpr BoxAddress psisNp{"Ancoraggi4", "Text49"};
inline constexpr BoxAddress psireNp{"Ancoraggi4", "Text51"};
inline constexpr BoxAddress psiecNp1{"Ancoraggi4", "Text52"};
inline constexpr BoxAddress psiecNp2{"Ancoraggi4", "Text68"};
inline constexpr BoxAddress psi0gNp{"Ancoraggi4", "Text47"};
inline constexpr BoxAddress psigNp{"Ancoraggi4", "Text53"};
inline constexpr BoxAddress NRkp{"Ancoraggi4", "Text56"};
inline constexpr BoxAddress NRdp{"Ancoraggi4", "Text59"};
inline constexpr BoxAddress betaNp{"Ancoraggi4", "Text19"};
// Splitting.
inline constexpr BoxAddress N0Rkc_split{"Ancoraggi4", "Text24"};
inline constexpr BoxAddress A0cN_split{"Ancoraggi4", "Text28"};
inline constexpr BoxAddress rappAcN_split{"Ancoraggi4", "Text38"};
inline constexpr BoxAddress psisN_split{"Ancoraggi4", "Text29"};
inline constexpr BoxAddress psireN_split{"Ancoraggi4", "Text30"};
inline constexpr BoxAddress psiecN1_split{"Ancoraggi4", "Text31"};
inline constexpr BoxAddress psiecN2_split{"Ancoraggi4", "Text69"};
inline constexpr BoxAddress psihsp{"Ancoraggi4", "Text32"};
inline constexpr BoxAddress NRksp{"Ancoraggi4", "Text35"};
inline constexpr BoxAddress NRdsp{"Ancoraggi4", "Text37"};
inline constexpr BoxAddress betaNsp{"Ancoraggi4", "Text25"};

// Seismic tension details: design resistances and ratios of steel, cone, combined, splitting.
inline constexpr BoxAddress NRdsseis{"Ancoraggi6", "Text13"};
inline constexpr BoxAddress NRdcseis{"Ancoraggi6", "Text7"};
inline constexpr BoxAddress NRdpseis{"Ancoraggi6", "Text11"};
inline constexpr BoxAddress NRdspseis{"Ancoraggi6", "Text16"};
inline constexpr BoxAddress betaNs_sis{"Ancoraggi6", "Text17"};
inline constexpr BoxAddress betaNc_sis{"Ancoraggi6", "Text18"};
inline constexpr BoxAddress betaNp_sis{"Ancoraggi6", "Text19"};
inline constexpr BoxAddress betaNsp_sis{"Ancoraggi6", "Text20"};

// Shear details: steel.
inline constexpr BoxAddress VRds{"Ancoraggi2", "Text49"};
inline constexpr BoxAddress betaVs{"Ancoraggi2", "Text17"};
// Pry-out, lines 1 to 9 of its frame for the set that governs, then the resistances.
inline constexpr BoxAddress N0Rkc_pryout{"Ancoraggi2", "Text56"};
inline constexpr BoxAddress AcN_pryout{"Ancoraggi2", "Text1"};
inline constexpr BoxAddress A0cN_pryout{"Ancoraggi2", "Text4"};
inline constexpr BoxAddress rappAcN_pryout{"Ancoraggi2", "Text10"};
inline constexpr BoxAddress psisN_pryout{"Ancoraggi2", "Text5"};
inline constexpr BoxAddress psireN_pryout{"Ancoraggi2", "Text6"};
inline constexpr BoxAddress psiecN_pryout{"Ancoraggi2", "Text7"};
inline constexpr BoxAddress psigNp_pryout{"Ancoraggi2", "Text8"};
inline constexpr BoxAddress NRkc_pryout{"Ancoraggi2", "Text9"};
inline constexpr BoxAddress VRkcp{"Ancoraggi2", "Text52"};
inline constexpr BoxAddress VRdcp{"Ancoraggi2", "Text53"};
inline constexpr BoxAddress betaVcp{"Ancoraggi2", "Text11"};
// Concrete edge, for the governing edge.
inline constexpr BoxAddress V0Rkc{"Ancoraggi2", "Text73"};
inline constexpr BoxAddress AcV{"Ancoraggi2", "Text74"};
inline constexpr BoxAddress A0cV{"Ancoraggi2", "Text75"};
inline constexpr BoxAddress rappAcV{"Ancoraggi2", "Text76"};
inline constexpr BoxAddress psisV{"Ancoraggi2", "Text77"};
inline constexpr BoxAddress psireV{"Ancoraggi2", "Text78"};
inline constexpr BoxAddress psiecV{"Ancoraggi2", "Text79"};
inline constexpr BoxAddress psihV{"Ancoraggi2", "Text80"};
inline constexpr BoxAddress psialfaV{"Ancoraggi2", "Text81"};
inline constexpr BoxAddress VRkc{"Ancoraggi2", "Text82"};
inline constexpr BoxAddress VRdc{"Ancoraggi2", "Text84"};
inline constexpr BoxAddress VgSd_bordo{"Ancoraggi2", "Text3"};
inline constexpr BoxAddress betaVc{"Ancoraggi2", "Text12"};

// Seismic shear details.
inline constexpr BoxAddress VRdsseis{"Ancoraggi7", "Text13"};
inline constexpr BoxAddress VRdcpseis{"Ancoraggi7", "Text7"};
inline constexpr BoxAddress VRdcseis{"Ancoraggi7", "Text11"};
inline constexpr BoxAddress betaVs_sis{"Ancoraggi7", "Text17"};
inline constexpr BoxAddress betaVcp_sis{"Ancoraggi7", "Text12"};
inline constexpr BoxAddress betaVc_sis{"Ancoraggi7", "Text14"};
// The bond strength that the seismic pry-out took and its tension resistance N_Rk with it.
inline constexpr BoxAddress tauRkseis_pryout{"Ancoraggi7", "Text16"};
inline constexpr BoxAddress NRkseis_pryout{"Ancoraggi7", "Text18"};

// Where each row's result goes in the detail windows: its seismic design resistance and the
// copies of its ratio, ordinary and seismic. Rows 0..3 are tension steel, cone, combined and
// splitting, 4..6 shear steel, pry-out and edge, as the seismic factors are numbered.
struct ModeBoxes {
    BoxAddress seismicResistance, copy, seismicCopy;
};
inline constexpr ModeBoxes modeBoxes[] = {{NRdsseis, betaNs, betaNs_sis}, {NRdcseis, betaNc, betaNc_sis},
                                          {NRdpseis, betaNp, betaNp_sis}, {NRdspseis, betaNsp, betaNsp_sis},
                                          {VRdsseis, betaVs, betaVs_sis}, {VRdcpseis, betaVcp, betaVcp_sis},
                                          {VRdcseis, betaVc, betaVc_sis}};

// What the run adds to the certification data.
inline constexpr BoxAddress tauRkseis{"Ancoraggi8", "Text2"};
inline constexpr BoxAddress d0_cert{"Ancoraggi8", "Text1"};
inline constexpr BoxAddress psic{"Ancoraggi8", "Text71"};

// Every box above with the name of its value, so that a run starts with none of them holding a
// value of an earlier run, and the detail windows can lay them out.
struct NamedBox {
    BoxAddress box;
    const char* name;
};
inline constexpr NamedBox all[] = {
    {betaNs, "betaNs"},
    {N0Rkc_cono, "N0Rkc_cono"},
    {A0cN_cono, "A0cN_cono"},
    {rappAcN_cono, "rappAcN_cono"},
    {psisN_cono, "psisN_cono"},
    {psireN_cono, "psireN_cono"},
    {psiecN1_cono, "psiecN1_cono"},
    {psiecN2_cono, "psiecN2_cono"},
    {NRkc_cono, "NRkc_cono"},
    {NRdc, "NRdc"},
    {betaNc, "betaNc"},
    {N0Rkp_comb, "N0Rkp_comb"},
    {A0pN_comb, "A0pN_comb"},
    {rappApN_comb, "rappApN_comb"},
    {psisNp, "psisNp"},
    {psireNp, "psireNp"},
    {psiecNp1, "psiecNp1"},
    {psiecNp2, "psiecNp2"},
    {psi0gNp, "psi0gNp"},
    {psigNp, "psigNp"},
    {NRkp, "NRkp"},
    {NRdp, "NRdp"},
    {betaNp, "betaNp"},
    {N0Rkc_split, "N0Rkc_split"},
    {A0cN_split, "A0cN_split"},
    {rappAcN_split, "rappAcN_split"},
    {psisN_split, "psisN_split"},
    {psireN_split, "psireN_split"},
    {psiecN1_split, "psiecN1_split"},
    {psiecN2_split, "psiecN2_split"},
    {psihsp, "psihsp"},
    {NRksp, "NRksp"},
    {NRdsp, "NRdsp"},
    {betaNsp, "betaNsp"},
    {NRdsseis, "NRdsseis"},
    {NRdcseis, "NRdcseis"},
    {NRdpseis, "NRdpseis"},
    {NRdspseis, "NRdspseis"},
    {betaNs_sis, "betaNs_sis"},
    {betaNc_sis, "betaNc_sis"},
    {betaNp_sis, "betaNp_sis"},
    {betaNsp_sis, "betaNsp_sis"},
    {VRds, "VRds"},
    {betaVs, "betaVs"},
    {N0Rkc_pryout, "N0Rkc_pryout"},
    {AcN_pryout, "AcN_pryout"},
    {A0cN_pryout, "A0cN_pryout"},
    {rappAcN_pryout, "rappAcN_pryout"},
    {psisN_pryout, "psisN_pryout"},
    {psireN_pryout, "psireN_pryout"},
    {psiecN_pryout, "psiecN_pryout"},
    {psigNp_pryout, "psigNp_pryout"},
    {NRkc_pryout, "NRkc_pryout"},
    {VRkcp, "VRkcp"},
    {VRdcp, "VRdcp"},
    {betaVcp, "betaVcp"},
    {V0Rkc, "V0Rkc"},
    {AcV, "AcV"},
    {A0cV, "A0cV"},
    {rappAcV, "rappAcV"},
    {psisV, "psisV"},
    {psireV, "psireV"},
    {psiecV, "psiecV"},
    {psihV, "psihV"},
    {psialfaV, "psialfaV"},
    {VRkc, "VRkc"},
    {VRdc, "VRdc"},
    {VgSd_bordo, "VgSd_bordo"},
    {betaVc, "betaVc"},
    {VRdsseis, "VRdsseis"},
    {VRdcpseis, "VRdcpseis"},
    {VRdcseis, "VRdcseis"},
    {betaVs_sis, "betaVs_sis"},
    {betaVcp_sis, "betaVcp_sis"},
    {betaVc_sis, "betaVc_sis"},
    {tauRkseis_pryout, "tauRkseis_pryout"},
    {NRkseis_pryout, "NRkseis_pryout"},
    {tauRkseis, "tauRkseis"},
    {d0_cert, "d0_cert"},
    {psic, "psic"},
};

} // namespace tenacor::designer::verification::boxes
