// The boxes that the load distribution fills, by the part their window plays and their control's
// name: the loads window and the acting loads of the tension and shear detail windows. The windows
// themselves are the results windows': they lay out the controls and say which window plays each part.
#pragma once

#include "designer/base/family.h"
#include "platform/forms/forms.h"

#include <array>
#include <cstddef>
#include <string>

namespace tenacor::designer::loads {

// The parts that a family's detail windows play, the same for rods and bars.
enum class DetailWindow { Loads, Tension, Shear, Certification, SeismicTension, SeismicShear };
inline constexpr std::size_t detailWindowCount = 6;

// A box of a detail window: the window's part and the control's name, the same in both families.
struct BoxAddress {
    DetailWindow window;
    const char* control;
};

// Which window plays each part, by family, in the order of `DetailWindow`: recorded by the results
// windows when they define the windows, so that no subsystem below them spells a name of theirs.
struct DetailWindowNames {
    std::array<const char*, detailWindowCount> rods{};
    std::array<const char*, detailWindowCount> bars{};
};

// The name of the window that plays `part` for `family`; a program whose detail windows are not
// defined has none and throws.
const char* detailWindowName(forms::Program& program, DetailWindow part,
                             base::FamilyKind family = base::FamilyKind::Rods);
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
forms::Form& detailWindow(forms::Program& program, DetailWindow part,
                          base::FamilyKind family = base::FamilyKind::Rods);
// The window of `part` if it is loaded, else none (none either where the windows are not defined).
forms::Form* loadedDetailWindow(forms::Program& program, DetailWindow part,
                                base::FamilyKind family = base::FamilyKind::Rods);
forms::TextBox& detailBox(forms::Program& program, const BoxAddress& box,
                          base::FamilyKind family = base::FamilyKind::Rods);
// Empties a box; a window that is not loaded holds nothing and stays unloaded.
void clearDetailBox(forms::Program& program, const BoxAddress& box,
                    base::FamilyKind family = base::FamilyKind::Rods);

inline constexpr BoxAddress NhSd{DetailWindow::Tension, "Text13"};
inline constexpr BoxAddress NgSd_cono{DetailWindow::Tension, "Text9"};
inline constexpr BoxAddress NgSd_comb{DetailWindow::Tension, "Text8"};
inline constexpr BoxAddress NgSd_split{DetailWindow::Tension, "Text10"};
inline constexpr BoxAddress VhSd{DetailWindow::Shear, "Text13"};
inline constexpr BoxAddress VgSd_pryout{DetailWindow::Shear, "Text2"};

// How the loads window shows a force: rounded to two decimals (rods), or as the plain number with no
// fixed decimals (bars), up to 15 significant digits with sign and decimal separator, the characters
// that its boxes are wide enough for; a longer text loses digits until it fits. Never a power of ten:
// a force of 2.5E-08 kN shows 0,000000025.
enum class LoadsText { TwoDecimals, General };
inline constexpr std::size_t loadsCharacters = 17;

// What the distribution of one family writes: its loads window, with the tension and shear boxes of
// members 1 to 8 in the window's own numbering, and the acting loads of its detail windows, the same
// controls in both families.
struct LoadsBoxes {
    base::FamilyKind family;
    LoadsText text;
};

inline constexpr LoadsBoxes rodLoads{base::FamilyKind::Rods, LoadsText::TwoDecimals};
inline constexpr LoadsBoxes barLoads{base::FamilyKind::Bars, LoadsText::General};

} // namespace tenacor::designer::loads
