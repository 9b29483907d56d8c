// The value of a typed input box as a calculation takes it: the whole text one number in point
// form (the key filters write a point), finite and within the magnitude the program's
// calculation carries, and not below the least value its formulas admit. A text with anything
// else in it ("20abc", "1,234.5") is not read for its leading digits, a value beyond the limit
// ("1e308", a number of 400 digits) is never calculated, a negative lever arm or plate thickness
// never makes a resistance, and a text that reads like a number with a thousands separator
// ("1.000": a thousand or one?) is never taken for either: each is refused with a message that
// names the box and keeps its text.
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
    tooSmall,    // a number other than 0 whose magnitude is below smallestMagnitude
    belowLeast,  // a negative number where the box's formulas take none
};

// The least magnitude of a number other than 0 that a box takes: a smaller one ("0." and 400
// zeros and a 1) is read as 0 or with few digits left, and is told as too small rather than taken.
inline constexpr double smallestMagnitude = 1e-307;

// The least value that the formulas reading a box admit.
enum class BoxSign {
    any,         // a value that may act either way: forces, moments, eccentricities
    notNegative, // 0 or more: an edge distance (0: no edge), a transverse pressure, a wall stress
    positive,    // more than 0: lengths, thicknesses, spacings, diameters, a lever arm, alpha_M;
                 // 0 is a value not yet given, which the completeness checks ask for
};

// A box as its messages name it, in Italian and in English (mostly the same engineering symbol),
// the unit of its value ("" when none), the least value it takes and whether it takes whole numbers
// only (a bar diameter in mm), so that no separator goes in.
struct BoxName {
    const char* italian;
    const char* english;
    const char* unit;
    BoxSign sign = BoxSign::any;
    bool wholeNumber = false;
};

// A box that the messages name by its engineering symbol, the same in both languages ("e1").
constexpr BoxName symbolBox(const char* symbol, const char* unit, BoxSign sign) {
    return {symbol, symbol, unit, sign};
}

// A number box of a window by its control name ("Text24"), with its name in the messages: the
// windows keep their boxes' names in tables of these.
struct NamedBox {
    const char* control;
    BoxName name;
};
// The name of `control` in `boxes`; nothing for a control the table does not hold.
const BoxName* namedBox(std::span<const NamedBox> boxes, std::string_view control);

// Whether a text is one number in point form other than 0 but below smallestMagnitude ("0." with
// 400 zeros and a 1): it reads as 0, and is no 0 to act on (a box emptied at 0 keeps it, for the
// calculation to name).
bool belowNumberRange(std::string_view text);

// The fault of a box's text by the rules that hold wherever the text comes from: not a number,
// beyond `limit`, too small to be told from 0, below the least value of `sign`; none when it is a number
// within them, or holds no digit at all (empty, "-": a number not yet typed, which the completeness checks
// ask for).
std::optional<BoxNumberFault> boxNumberFault(std::string_view text, double limit,
                                             BoxSign sign = BoxSign::any);

// The message of a refused box, in the warning's language of `code` (3 Italian, otherwise English) with the
// numbers in the regional format, quoting the box's text as a number of that format where it is
// one ("0,5" for the box's "0.5" under an Italian format; cut after 24 characters).
std::string boxNumberMessage(BoxNumberFault fault, const BoxName& box, std::string_view text, double limit,
                             int code, const services::RegionalFormat& format);

// The same said of a value without its box's name ("il valore (-5) non può ...", "the value (-5)
// cannot ..."): the reason of a project file's line, which names its box apart. The value is quoted
// as the file holds it.
std::string boxValueFaultText(BoxNumberFault fault, const BoxName& box, std::string_view value, double limit,
                              int code, const services::RegionalFormat& format);

// The point text that a program puts into a typed box (a least value, a limit): the shortest one
// (1.125 is "1.125"), which the calculation takes back as the same number.
std::string boxText(double value);

// A box that a calculation reads, with its name for the messages.
struct BoxToRead {
    forms::TextBox* box;
    BoxName name;
};

// A box refused by refuseFirstBoxAtFault, with the message that was shown.
struct BoxRefusal {
    forms::TextBox* box;
    std::string message;
};

// The first of `boxes` whose text has a fault (boxNumberFault), in their order, after its
// message has been shown (exclamation, one OK button, "Attenzione" or "Caution"); nothing when
// every box is fine. A box that is locked or hidden is skipped: the layout leaves it out of the
// design, or the program wrote it.
std::optional<BoxRefusal> refuseFirstBoxAtFault(forms::Program& program, std::span<const BoxToRead> boxes,
                                                double limit);

} // namespace tenacor::common
