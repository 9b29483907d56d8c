// The value of a typed input box as a calculation takes it: the whole text one number in point
// form (the key filters write a point), finite and within the magnitude the program's
// calculation carries. A text with anything else in it ("20abc", "1,234.5") is not read for its
// leading digits, and a value beyond the limit ("1e308", a number of 400 digits) is never
// calculated: either is refused with a message that names the box and keeps its text.
#pragma once

#include "platform/forms/forms.h"
#include "platform/services/services.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tenacor::common {

enum class BoxNumberFault {
    notANumber,  // the text is not one number as a whole
    beyondLimit, // a number whose magnitude exceeds the limit, or beyond every finite value
};

// The fault of a box's text; none when it is a number within `limit`, or holds no digit at all
// (empty, "-": a number not yet typed, which the completeness checks ask for).
std::optional<BoxNumberFault> boxNumberFault(std::string_view text, double limit);

// A box as its messages name it, in Italian and in English (mostly the same engineering symbol),
// and the unit of its value ("" when none).
struct BoxName {
    const char* italian;
    const char* english;
    const char* unit;
};

// The message of a refused box, in the warning's language of `code` (3 Italian, otherwise English) with the
// numbers in the regional format, quoting the box's text (cut after 24 characters).
std::string boxNumberMessage(BoxNumberFault fault, const BoxName& box, std::string_view text, double limit,
                             int code, const services::RegionalFormat& format);

// A box that a calculation reads, with its name for the messages.
struct BoxToRead {
    forms::TextBox* box;
    BoxName name;
};

// The first of `boxes` whose text has a fault, in their order, after its message has been shown
// (exclamation, one OK button, "Attenzione" or "Caution"); nothing when every box is fine. A box
// that is locked or hidden is skipped: the layout leaves it out of the design, or the program
// wrote it.
forms::TextBox* refuseFirstBoxAtFault(forms::Program& program, std::span<const BoxToRead> boxes,
                                      double limit);

} // namespace tenacor::common
