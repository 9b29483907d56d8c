// What a number box of the window programs takes from the keyboard and from a paste besides what
// its own key filter takes. The boxes hold point text under every regional format, so a separator
// that arrives is judged by the format: its decimal separator (the Italian comma, the English
// point) is the decimal point; the other one separates thousands there, and is the decimal point
// only where it cannot separate them. A separator that would make the box another number than the
// one typed (a second one, one that may separate thousands, one in a box of whole numbers) is
// refused with a message that names the box, and the box keeps what it had.
#pragma once

#include "box_number.h"

#include <optional>
#include <string>
#include <string_view>

namespace tenacor::common {

// The two separators as a regional format uses them: its decimal separator and the other one,
// which separates its thousands. A format whose decimal separator is neither a point nor a comma
// is taken with the point.
struct EntrySeparators {
    char decimal;
    char thousands;
};
EntrySeparators entrySeparators(const services::RegionalFormat& format);

enum class EntryFault {
    secondSeparator,   // the box holds a separator already: a number has one
    thousandsPosition, // the format's thousands separator typed after a digit: it may separate them
    wholeNumbersOnly,  // a separator in a box of whole numbers
    manySeparators,    // a text that arrives whole with more than one separator ("1.000,5")
    thousandsReading,  // a text that arrives whole whose one separator is the format's thousands
                       // separator followed by three digits ("1.125" Italian, "1,125" English)
};

// The fault of a separator key (a point or a comma) typed into a box holding `text` with the given
// selection, which the key replaces; nothing when the key goes in as the box's decimal point. The
// format's thousands separator is the decimal point before the number's first digit (".5" and
// ",5" are 0,5 under either format), where no thousands can stand.
std::optional<EntryFault> separatorKeyFault(char key, std::string_view text, int selStart, int selLength,
                                            const services::RegionalFormat& format, bool decimals = true);

// The fault of the separators of a text that arrives whole (a paste, a drop); nothing when every
// separator in it may be taken as the decimal point.
std::optional<EntryFault> wholeTextFault(std::string_view text, const services::RegionalFormat& format,
                                         bool decimals = true);

// The message of a refused separator, in the warning's language of `code`, the numbers of its
// examples in the regional format. `text` is the text that arrived whole, quoted by the messages of
// a paste (cut after 24 characters).
std::string entryMessage(EntryFault fault, const BoxName& box, std::string_view text, int code,
                         const services::RegionalFormat& format);

// The key that a point or a comma typed into a number box becomes: the box's decimal point, or 0
// after the message that says why the box does not take it.
int typedSeparator(forms::Program& program, const BoxName& box, int key, std::string_view text, int selStart,
                   int selLength);

// The rule of a text that arrives whole in a number box (a paste, a drop). Refused whole, with its
// message: a separator that the keys would refuse (see wholeTextFault), a negative number that the
// box's least value refuses and its keys do not take. Otherwise every separator becomes the point
// and `keys`, the rule of the box's key filter, decides.
forms::TextBox::WholeTextRule wholeNumberRule(forms::Program& program, BoxName box,
                                              forms::TextBox::WholeTextRule keys);

} // namespace tenacor::common
