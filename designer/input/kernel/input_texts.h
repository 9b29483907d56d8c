// The texts of the input windows in their two languages: captions, symbols and units of the boxes,
// the fixed items of the lists and the headings that the list rules and the New command put back.
#pragma once

#include "designer/base/family.h"

#include <span>
#include <string>
#include <string_view>

namespace tenacor::designer::input {

// Which windows a row belongs to.
using base::Families;

bool belongsTo(Families windows, const base::Family& family);

struct Caption {
    const char* control;
    const char* italian;
    const char* english;
    Families windows = Families::Both;
};

// Captions of frames, check boxes, options and labels.
std::span<const Caption> captions();

// A typed or read-only box with its symbol and unit labels beside it.
struct NumericField {
    const char* box;
    const char* symbol;
    const char* unit;
    Families windows = Families::Both;
};
std::span<const NumericField> numericFields();

// A drop-down list with a heading and fixed items, filled at load in the language in force.
struct FixedList {
    const char* control;
    std::span<const Caption> items; // the heading first
};
std::span<const FixedList> fixedLists();

// The lever-arm cases, in order; bars have the first three.
std::span<const Caption> leverArmCaseTexts();
// The position of the family's lever-arm case from its text in either language; -1 for none.
int leverArmCaseIndex(const base::Family& family, std::string_view text);
// The layouts of the anchor group, in order: "1", "2", "3", "4", "6", "8".
std::span<const char* const> anchorCounts();

// The picture of a layout sketch (0 to 5) and of a lever-arm case (0 to 4).
std::string layoutPicture(int choiceIndex);
std::string leverArmPicture(int choiceIndex);

} // namespace tenacor::designer::input
