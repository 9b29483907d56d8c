// The boxes of the detail windows that the resin data fill, by window part and control name; the rod
// and the bar windows of a part hold the same controls. The results windows lay them out.
#pragma once

#include "designer/loads/detail_boxes.h"

namespace tenacor::designer::resin {

using loads::BoxAddress;
using loads::DetailWindow;

// Tension details.
inline constexpr BoxAddress NRks{DetailWindow::Tension, "Text3"};
inline constexpr BoxAddress gammaMs{DetailWindow::Tension, "Text1"};
inline constexpr BoxAddress NRds{DetailWindow::Tension, "Text4"};
inline constexpr BoxAddress gammaMc{DetailWindow::Tension, "Text22"};
inline constexpr BoxAddress gammaMsp{DetailWindow::Tension, "Text36"};
inline constexpr BoxAddress gammaMp{DetailWindow::Tension, "Text57"};
inline constexpr BoxAddress NRkp{DetailWindow::Tension, "Text56"};
// Shear details.
inline constexpr BoxAddress VRks{DetailWindow::Shear, "Text47"};
inline constexpr BoxAddress gammaMsV{DetailWindow::Shear, "Text48"};
inline constexpr BoxAddress gammaMcp{DetailWindow::Shear, "Text51"};
inline constexpr BoxAddress kcp{DetailWindow::Shear, "Text57"};
inline constexpr BoxAddress gammaMcV{DetailWindow::Shear, "Text83"};
// Certification data.
inline constexpr BoxAddress ccrN_cert{DetailWindow::Certification, "Text16"};
inline constexpr BoxAddress scrN_cert{DetailWindow::Certification, "Text17"};
inline constexpr BoxAddress scrsp_cert{DetailWindow::Certification, "Text25"};
inline constexpr BoxAddress ccrsp_cert{DetailWindow::Certification, "Text26"};
inline constexpr BoxAddress tauRkcr{DetailWindow::Certification, "Text60"};
inline constexpr BoxAddress tauRkucr{DetailWindow::Certification, "Text61"};
inline constexpr BoxAddress scrNp_cert{DetailWindow::Certification, "Text62"};
inline constexpr BoxAddress ccrNp_cert{DetailWindow::Certification, "Text63"};
inline constexpr BoxAddress M0Rks_cert{DetailWindow::Certification, "Text14"};
// Seismic details in tension: alpha_gap, alpha_seis, alpha_N,seis of steel, cone, combined, splitting.
inline constexpr BoxAddress alfagap[] = {{DetailWindow::SeismicTension, "Text3"},
                                         {DetailWindow::SeismicTension, "Text2"},
                                         {DetailWindow::SeismicTension, "Text8"},
                                         {DetailWindow::SeismicTension, "Text12"}};
// Seismic details in shear: alpha_gap of steel, pry-out, edge.
inline constexpr BoxAddress alfagapV[] = {{DetailWindow::SeismicShear, "Text3"},
                                          {DetailWindow::SeismicShear, "Text2"},
                                          {DetailWindow::SeismicShear, "Text8"}};
// alpha_seis of steel, cone, combined, splitting in tension, then steel, pry-out, edge in shear.
inline constexpr BoxAddress alfaseis[] = {
    {DetailWindow::SeismicTension, "Text1"},  {DetailWindow::SeismicTension, "Text6"},
    {DetailWindow::SeismicTension, "Text10"}, {DetailWindow::SeismicTension, "Text15"},
    {DetailWindow::SeismicShear, "Text1"},    {DetailWindow::SeismicShear, "Text6"},
    {DetailWindow::SeismicShear, "Text10"}};
// alpha_N,seis and alpha_V,seis, in the same order.
inline constexpr BoxAddress alfaseisC1[] = {
    {DetailWindow::SeismicTension, "Text4"}, {DetailWindow::SeismicTension, "Text5"},
    {DetailWindow::SeismicTension, "Text9"}, {DetailWindow::SeismicTension, "Text14"},
    {DetailWindow::SeismicShear, "Text4"},   {DetailWindow::SeismicShear, "Text5"},
    {DetailWindow::SeismicShear, "Text9"}};

// The windows of one family: its input window, and its detail windows by their parts.
struct ResinWindows {
    const char* input;
    base::FamilyKind family;
};
inline constexpr ResinWindows rodWindows{"Ancoraggi1", base::FamilyKind::Rods};
inline constexpr ResinWindows barWindows{"Barre1", base::FamilyKind::Bars};

} // namespace tenacor::designer::resin
