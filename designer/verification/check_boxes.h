// The boxes of the detail windows that the checks of a group fill, by window part and control name:
// the intermediate values of each check, its design resistance, its seismic design resistance and
// the copies of its ratio. The detail windows lay out controls of these names.
#pragma once

#include "designer/loads/detail_boxes.h"

namespace tenacor::designer::verification::boxes {

using loads::BoxAddress;
using loads::DetailWindow;

// Tension details: steel.
inline constexpr BoxAddress betaNs{DetailWindow::Tension, "Text14"};
// Concrete cone.
inline constexpr BoxAddress N0Rkc_cono{DetailWindow::Tension, "Text7"};
inline constexpr BoxAddress A0cN_cono{DetailWindow::Tension, "Text12"};
inline constexpr BoxAddress rappAcN_cono{DetailWindow::Tension, "Text15"};
inline constexpr BoxAddress psisN_cono{DetailWindow::Tension, "Text16"};
inline constexpr BoxAddress psireN_cono{DetailWindow::Tension, "Text18"};
inline constexpr BoxAddress psiecN1_cono{DetailWindow::Tension, "Text20"};
inline constexpr BoxAddress psiecN2_cono{DetailWindow::Tension, "Text66"};
inline constexpr BoxAddress NRkc_cono{DetailWindow::Tension, "Text21"};
inline constexpr BoxAddress NRdc{DetailWindow::Tension, "Text23"};
inline constexpr BoxAddress betaNc{DetailWindow::Tension, "Text17"};
// Combined pull-out and concrete, or pull-out.
inline constexpr BoxAddress N0Rkp_comb{DetailWindow::Tension, "Text2"};
inline constexpr BoxAddress A0pN_comb{DetailWindow::Tension, "Text6"};
inline constexpr BoxAddress rappApN_comb{DetailWindow::Tension, "Text48"};
inline constexpr BoxAddress psisNp{DetailWindow::Tension, "Text49"};
inline constexpr BoxAddress psireNp{DetailWindow::Tension, "Text51"};
inline constexpr BoxAddress psiecNp1{DetailWindow::Tension, "Text52"};
inline constexpr BoxAddress psiecNp2{DetailWindow::Tension, "Text68"};
inline constexpr BoxAddress psi0gNp{DetailWindow::Tension, "Text47"};
inline constexpr BoxAddress psigNp{DetailWindow::Tension, "Text53"};
inline constexpr BoxAddress NRkp{DetailWindow::Tension, "Text56"};
inline constexpr BoxAddress NRdp{DetailWindow::Tension, "Text59"};
inline constexpr BoxAddress betaNp{DetailWindow::Tension, "Text19"};
// Splitting.
inline constexpr BoxAddress N0Rkc_split{DetailWindow::Tension, "Text24"};
inline constexpr BoxAddress A0cN_split{DetailWindow::Tension, "Text28"};
inline constexpr BoxAddress rappAcN_split{DetailWindow::Tension, "Text38"};
inline constexpr BoxAddress psisN_split{DetailWindow::Tension, "Text29"};
inline constexpr BoxAddress psireN_split{DetailWindow::Tension, "Text30"};
inline constexpr BoxAddress psiecN1_split{DetailWindow::Tension, "Text31"};
inline constexpr BoxAddress psiecN2_split{DetailWindow::Tension, "Text69"};
inline constexpr BoxAddress psihsp{DetailWindow::Tension, "Text32"};
inline constexpr BoxAddress NRksp{DetailWindow::Tension, "Text35"};
inline constexpr BoxAddress NRdsp{DetailWindow::Tension, "Text37"};
inline constexpr BoxAddress betaNsp{DetailWindow::Tension, "Text25"};

// Seismic tension details: design resistances and ratios of steel, cone, combined, splitting.
inline constexpr BoxAddress NRdsseis{DetailWindow::SeismicTension, "Text13"};
inline constexpr BoxAddress NRdcseis{DetailWindow::SeismicTension, "Text7"};
inline constexpr BoxAddress NRdpseis{DetailWindow::SeismicTension, "Text11"};
inline constexpr BoxAddress NRdspseis{DetailWindow::SeismicTension, "Text16"};
inline constexpr BoxAddress betaNs_sis{DetailWindow::SeismicTension, "Text17"};
inline constexpr BoxAddress betaNc_sis{DetailWindow::SeismicTension, "Text18"};
inline constexpr BoxAddress betaNp_sis{DetailWindow::SeismicTension, "Text19"};
inline constexpr BoxAddress betaNsp_sis{DetailWindow::SeismicTension, "Text20"};

// Shear details: steel.
inline constexpr BoxAddress VRds{DetailWindow::Shear, "Text49"};
inline constexpr BoxAddress betaVs{DetailWindow::Shear, "Text17"};
// Pry-out, lines 1 to 9 of its frame for the set that governs, then the resistances.
inline constexpr BoxAddress N0Rkc_pryout{DetailWindow::Shear, "Text56"};
inline constexpr BoxAddress AcN_pryout{DetailWindow::Shear, "Text1"};
inline constexpr BoxAddress A0cN_pryout{DetailWindow::Shear, "Text4"};
inline constexpr BoxAddress rappAcN_pryout{DetailWindow::Shear, "Text10"};
inline constexpr BoxAddress psisN_pryout{DetailWindow::Shear, "Text5"};
inline constexpr BoxAddress psireN_pryout{DetailWindow::Shear, "Text6"};
inline constexpr BoxAddress psiecN_pryout{DetailWindow::Shear, "Text7"};
inline constexpr BoxAddress psigNp_pryout{DetailWindow::Shear, "Text8"};
inline constexpr BoxAddress NRkc_pryout{DetailWindow::Shear, "Text9"};
inline constexpr BoxAddress VRkcp{DetailWindow::Shear, "Text52"};
inline constexpr BoxAddress VRdcp{DetailWindow::Shear, "Text53"};
inline constexpr BoxAddress betaVcp{DetailWindow::Shear, "Text11"};
// Concrete edge, for the governing edge.
inline constexpr BoxAddress V0Rkc{DetailWindow::Shear, "Text73"};
inline constexpr BoxAddress AcV{DetailWindow::Shear, "Text74"};
inline constexpr BoxAddress A0cV{DetailWindow::Shear, "Text75"};
inline constexpr BoxAddress rappAcV{DetailWindow::Shear, "Text76"};
inline constexpr BoxAddress psisV{DetailWindow::Shear, "Text77"};
inline constexpr BoxAddress psireV{DetailWindow::Shear, "Text78"};
inline constexpr BoxAddress psiecV{DetailWindow::Shear, "Text79"};
inline constexpr BoxAddress psihV{DetailWindow::Shear, "Text80"};
inline constexpr BoxAddress psialfaV{DetailWindow::Shear, "Text81"};
inline constexpr BoxAddress VRkc{DetailWindow::Shear, "Text82"};
inline constexpr BoxAddress VRdc{DetailWindow::Shear, "Text84"};
inline constexpr BoxAddress VgSd_bordo{DetailWindow::Shear, "Text3"};
inline constexpr BoxAddress betaVc{DetailWindow::Shear, "Text12"};

// Seismic shear details.
inline constexpr BoxAddress VRdsseis{DetailWindow::SeismicShear, "Text13"};
inline constexpr BoxAddress VRdcpseis{DetailWindow::SeismicShear, "Text7"};
inline constexpr BoxAddress VRdcseis{DetailWindow::SeismicShear, "Text11"};
inline constexpr BoxAddress betaVs_sis{DetailWindow::SeismicShear, "Text17"};
inline constexpr BoxAddress betaVcp_sis{DetailWindow::SeismicShear, "Text12"};
inline constexpr BoxAddress betaVc_sis{DetailWindow::SeismicShear, "Text14"};
// The bond strength that the seismic pry-out took and its tension resistance N_Rk with it.
inline constexpr BoxAddress tauRkseis_pryout{DetailWindow::SeismicShear, "Text16"};
inline constexpr BoxAddress NRkseis_pryout{DetailWindow::SeismicShear, "Text18"};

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
inline constexpr BoxAddress tauRkseis{DetailWindow::Certification, "Text2"};
inline constexpr BoxAddress d0_cert{DetailWindow::Certification, "Text1"};
inline constexpr BoxAddress psic{DetailWindow::Certification, "Text71"};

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
