// The looks that the masonry result windows share: the neutral colour and faces, captioned labels,
// result boxes, the panel of a detail window, its buttons and frames, and captions by language.
#pragma once

#include "common/looks.h"
#include "platform/forms/forms.h"

#include <initializer_list>
#include <string>

namespace tenacor::masonry::results {

inline constexpr forms::Color neutral = common::colore_sola_lettura;
inline const forms::Font times12 = forms::fontOf("Times New Roman", 12, true);
inline const forms::Font times10 = forms::fontOf("Times New Roman", 9.75, true);
// The detail windows, stacked at the left of the main window, cover the unit, joint, product, rod,
// geometry and lever-arm frames of the input window whole and end where its loads frame begins
// (11585), so that no cut text of the frames under them shows beside them.
inline constexpr int detailsWidth = 11565;

forms::Label& label(forms::Form& form, const std::string& name, forms::Control* container, int left, int top,
                    int width, int height, std::string caption, const forms::Font& font = times10);
// A result box: locked, borderless, bold, right-aligned, on the neutral colour.
void resultStyle(forms::TextBox& box, bool edge);
void baseDetailWindow(forms::Form& form, int width, int height);
void button(forms::CommandButton& button);

struct DetailText {
    const char* control;
    const char* italian;
    const char* english;
};

void textsByLanguage(forms::Form& form, std::initializer_list<DetailText> texts);
void frames(forms::Form&, std::initializer_list<forms::Frame*> frames);

} // namespace tenacor::masonry::results
