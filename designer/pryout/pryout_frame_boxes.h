// The pry-out frame of the shear detail window (frame "Rottura per Pry-Out"): its
// value boxes and the symbol labels that tell the concrete-cone set from the bond set. The results
// windows lay the frame out with controls of these names.
#pragma once

#include "designer/loads/detail_boxes.h"

#include <array>

namespace tenacor::designer::pryout {

using loads::BoxAddress;
using loads::DetailWindow;

inline constexpr DetailWindow shearDetails = DetailWindow::Shear;

inline constexpr BoxAddress N0Rkc_pryout{shearDetails, "Text56"};   // kN
inline constexpr BoxAddress AcN_pryout{shearDetails, "Text1"};      // cm²
inline constexpr BoxAddress A0cN_pryout{shearDetails, "Text4"};     // cm²
inline constexpr BoxAddress rappAcN_pryout{shearDetails, "Text10"}; // area ratio as shown
inline constexpr BoxAddress psisN_pryout{shearDetails, "Text5"};
inline constexpr BoxAddress psireN_pryout{shearDetails, "Text6"};
inline constexpr BoxAddress psiecN_pryout{shearDetails, "Text7"};
inline constexpr BoxAddress psigNp_pryout{shearDetails, "Text8"};
inline constexpr BoxAddress NRkc_pryout{shearDetails, "Text9"}; // kN: the N_Rk of V_Rk,cp = k N_Rk
inline constexpr BoxAddress VgSd_pryout = loads::VgSd_pryout;   // kN
// The pry-out resistances that the verification derives from the frame.
inline constexpr BoxAddress VRkcp{shearDetails, "Text52"}; // kN
inline constexpr BoxAddress VRdcp{shearDetails, "Text53"}; // kN
inline constexpr BoxAddress betaVcp{shearDetails, "Text11"};

// Every value of the frame that a pry-out run writes or derives; the factors of the product
// (k, gamma_Mcp) belong to the resin data.
inline constexpr std::array frameBoxes{
    N0Rkc_pryout,  AcN_pryout,  A0cN_pryout, rappAcN_pryout, psisN_pryout, psireN_pryout, psiecN_pryout,
    psigNp_pryout, NRkc_pryout, VgSd_pryout, VRkcp,          VRdcp,        betaVcp};

// The symbol labels, by the row they stand in.
struct SymbolLabels {
    const char* N0 = "Label80";     // subscript of N0 (basic resistance)
    const char* A = "Label4";       // subscript of A (area of the anchor)
    const char* A0 = "Label16";     // subscript of A0 (reference area)
    const char* ratioA = "Label47"; // subscripts of the quotient A / A0
    const char* ratioA0 = "Label49";
    const char* psi_s = "Label39";
    const char* psi_re = "Label37";
    const char* psi_ec = "Label35";
    const char* psi_g = "Label42";    // the psi of the group factor, in the Symbol font
    const char* psi_gSub = "Label43"; // its subscript
    const char* N = "Label87";        // subscript of N (characteristic resistance)
};
inline constexpr SymbolLabels pedici_pryout{};

} // namespace tenacor::designer::pryout

namespace tenacor::designer::pryout {

// The basic resistances and reference areas of one anchor as the tension detail window shows
// them, from which the frame starts.
inline constexpr BoxAddress N0Rkc_cono{DetailWindow::Tension, "Text7"}; // kN
inline constexpr BoxAddress A0cN_cono{DetailWindow::Tension, "Text12"}; // cm²
inline constexpr BoxAddress N0Rkp_comb{DetailWindow::Tension, "Text2"}; // kN
inline constexpr BoxAddress A0pN_comb{DetailWindow::Tension, "Text6"};  // cm²

} // namespace tenacor::designer::pryout
