// The boxes that the load distribution fills, by window and control name: the loads window and the
// acting loads of the tension and shear detail windows. The windows themselves are laid out by the
// results windows, which name their controls from here.
#pragma once

#include "platform/forms/forms.h"

#include <array>
#include <string>

namespace tenacor::designer::loads {

struct BoxAddress {
    const char* window;
    const char* control;
};

inline constexpr const char* loadsWindow = "Soll";
// The tension and shear boxes of a loads window (rods and bars alike), members 1 to 8 in its own
// numbering.
inline constexpr std::array<const char*, 8> NSdancBoxes{"Text14", "Text1",  "Text4", "Text2",
                                                        "Text11", "Text10", "Text8", "Text9"};
inline constexpr std::array<const char*, 8> VSdancBoxes{"Text17", "Text62", "Text6", "Text5",
                                                        "Text13", "Text12", "Text3", "Text7"};
inline std::string NSdanc(int anchor) {
    return NSdancBoxes[anchor - 1];
}
inline std::string VSdanc(int anchor) {
    return VSdancBoxes[anchor - 1];
}

// A detail window as the routines that fill it see it: loaded on first use and left hidden until the
// user asks for it.
forms::Form& detailWindow(forms::Program& program, const char* name);
forms::TextBox& detailBox(forms::Program& program, const BoxAddress& box);
// Empties a box; a window that is not loaded holds nothing and stays unloaded.
void clearDetailBox(forms::Program& program, const BoxAddress& box);

inline constexpr BoxAddress NhSd{"Ancoraggi4", "Text13"};
inline constexpr BoxAddress NgSd_cono{"Ancoraggi4", "Text9"};
inline constexpr BoxAddress NgSd_comb{"Ancoraggi4", "Text8"};
inline constexpr BoxAddress NgSd_split{"Ancoraggi4", "Text10"};
inline constexpr BoxAddress VhSd{"Ancoraggi2", "Text13"};
inline constexpr BoxAddress VgSd_pryout{"Ancoraggi2", "Text2"};

// How the loads window shows a force: rounded to two decimals (rods), or as the plain number with no
// fixed decimals (bars), up to 15 significant digits with sign and decimal separator, the characters
// that its boxes are wide enough for; a longer text loses digits until it fits. Never a power of ten:
// a force of 2.5E-08 kN shows 0,000000025.
enum class LoadsText { TwoDecimals, General };
inline constexpr std::size_t loadsCharacters = 17;

// What the distribution of one family writes: its loads window, with the tension and shear boxes of
// members 1 to 8 in the window's own numbering, and the acting loads of its detail windows.
struct LoadsBoxes {
    const char* loadsWindow;
    std::array<const char*, 8> NSdanc;
    std::array<const char*, 8> VSdanc;
    LoadsText text;
    BoxAddress NhSd, NgSd_cono, NgSd_comb, NgSd_split, VhSd, VgSd_pryout;
};

inline constexpr LoadsBoxes rodLoads{loadsWindow, NSdancBoxes, VSdancBoxes, LoadsText::TwoDecimals,
                                     NhSd,        NgSd_cono,   NgSd_comb,   NgSd_split,
                                     VhSd,        VgSd_pryout};

inline constexpr LoadsBoxes barLoads{"Sollbar",           NSdancBoxes,          VSdancBoxes,
                                     LoadsText::General,  {"Barre4", "Text13"}, {"Barre4", "Text9"},
                                     {"Barre4", "Text8"}, {"Barre4", "Text10"}, {"Barre2", "Text13"},
                                     {"Barre2", "Text2"}};

} // namespace tenacor::designer::loads
