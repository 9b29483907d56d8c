// What a number box of the window programs takes from the keyboard and from a paste besides what
// its own key filter takes: a comma by the regional format, a text that reads like a thousands
// separator, a minus sign below the box's least value. Each is refused with a message that names
// the box, so that nothing typed becomes another number unseen.
#pragma once

#include "box_number.h"

namespace tenacor::common {

// The key that a comma typed into a number box becomes: the decimal point under a regional format
// whose decimal separator is the comma. Where the comma separates thousands it is no decimal
// point: the box does not take it (0), and a message naming the box says why.
int typedComma(forms::Program& program, const BoxName& box);

// The rule of a text that arrives whole in a number box (a paste, a drop). Refused whole, with its
// message: a text that reads like thousands ("1,000", "12.500"), a text with a comma where the
// comma separates thousands, a negative number that the box's least value refuses and its keys do
// not take. Otherwise `keys`, the rule of the box's key filter, decides.
forms::TextBox::WholeTextRule wholeNumberRule(forms::Program& program, BoxName box,
                                              forms::TextBox::WholeTextRule keys);

} // namespace tenacor::common
