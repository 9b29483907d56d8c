// The boxes that the load distribution fills, by window and control name: the loads window and the
// acting loads of the tension and shear detail windows. The windows themselves are laid out by the
// results windows, which name their controls from here.
#pragma once

#include "platform/forms/forms.h"

#include <string>

namespace tenacor::designer::loads {

struct BoxAddress {
    const char* window;
    const char* control;
};

inline constexpr const char* loadsWindow = "Soll";
// The tension and shear boxes of the loads window, anchors 1 to 8 in its own numbering.
inline std::string NSdanc(int anchor) {
    return "NSdanc" + std::to_string(anchor);
}
inline std::string VSdanc(int anchor) {
    return "VSdanc" + std::to_string(anchor);
}

// A detail window as the routines that fill it see it: loaded on first use and left hidden until the
// user asks for it.
forms::Form& detailWindow(forms::Program& program, const char* name);
forms::TextBox& detailBox(forms::Program& program, const BoxAddress& box);
// Empties a box; a window that is not loaded holds nothing and stays unloaded.
void clearDetailBox(forms::Program& program, const BoxAddress& box);

inline constexpr BoxAddress NhSd{"Ancoraggi4", "Text13"};
inline constexpr BoxAddress NgSd_cono{"Ancoraggi4", "NgSd_cono"};
inline constexpr BoxAddress NgSd_comb{"Ancoraggi4", "NgSd_comb"};
inline constexpr BoxAddress NgSd_split{"Ancoraggi4", "NgSd_split"};
inline constexpr BoxAddress VhSd{"Ancoraggi2", "VhSd"};
inline constexpr BoxAddress VgSd_pryout{"Ancoraggi2", "VgSd_pryout"};

} // namespace tenacor::designer::loads
