/*
 * Turns the text of input boxes into numbers, applies the shared size limit and words the
 * warnings. One table ties control names to symbols, units and least values, and both the check of
 * a whole window and the messages look boxes up in it. Nothing is stored between calls, so each
 * answer reflects the text the box holds at that moment.
 */
#include "box_values.h"

#include "common/box_number.h"
#include "common/language.h"
#include "common/number_text.h"
#include "common/warning_box.h"

#include <cmath>
#include <vector>

namespace tenacor::designer::input {

namespace {

using common::symbolBox;
using enum common::BoxSign;

// In the order of the window. Depth, thickness, spacings, the plate thickness and the lever arm are
// lengths (the steel shear resistance with lever arm divides by a3 + e1), alpha_M scales it; an
// edge distance of 0 is no edge; the actions and their eccentricities act either way. The plate
// sides have a least value of their own, smallestPlateSide, which the plate checks hold. The
// messages name each box by its symbol in both languages.
constexpr common::NamedBox names[] = {
    {"Text10", symbolBox("hef", "mm", positive)},   {"Text33", symbolBox("h", "mm", positive)},
    {"Text85", symbolBox("c1", "mm", notNegative)}, {"Text87", symbolBox("c2", "mm", notNegative)},
    {"Text45", symbolBox("c3", "mm", notNegative)}, {"Text46", symbolBox("c4", "mm", notNegative)},
    {"Text50", symbolBox("s1", "mm", positive)},    {"Text54", symbolBox("s2", "mm", positive)},
    {"Text14", symbolBox("bfix", "mm", any)},       {"Text13", symbolBox("hfix", "mm", any)},
    {"Text11", symbolBox("tfix", "mm", positive)},  {"Text1", symbolBox("e1", "mm", positive)},
    {"Text2", symbolBox("alfaM", "", positive)},    {"Text55", symbolBox("NSd", "kN", any)},
    {"Text19", symbolBox("eN1", "mm", any)},        {"Text67", symbolBox("eN2", "mm", any)},
    {"Text3", symbolBox("MSd1", "kNm", any)},       {"Text4", symbolBox("MSd2", "kNm", any)},
    {"Text6", symbolBox("MSd3", "kNm", any)},       {"Text58", symbolBox("VSd1", "kN", any)},
    {"Text70", symbolBox("VSd2", "kN", any)},       {"Text88", symbolBox("eV1", "mm", any)},
    {"Text5", symbolBox("eV2", "mm", any)},
};

// Whole values show no decimals and others show two, so a limit of 0.01 is not rounded away to 0.
std::string number(double value, const services::RegionalFormat& format) {
    return common::fixedText(value, value == std::floor(value) ? 0 : 2, format, true);
}

} // namespace

std::optional<double> boxValue(const forms::TextBox& box, const services::RegionalFormat& format) {
    // The locked state chooses the parser, so unlocking a box without rewriting its text changes
    // how that text is read.
    return box.locked() ? common::regionalValue(box.text(), format) : common::boxValue(box.text());
}

bool beyondLargestValue(const forms::TextBox& box, const services::RegionalFormat& format) {
    // Text that cannot be read in a locked box gives false here, not a fault.
    if (box.locked()) {
        const std::optional<double> value = boxValue(box, format);
        return value && std::fabs(*value) > largestBoxValue;
    }
    // Typed text is judged as text and not through boxValue, because a number too long for a
    // double would come back as nothing and pass for a malformed box.
    return common::boxNumberFault(box.text(), largestBoxValue) == common::BoxNumberFault::beyondLimit;
}

// The limit itself is accepted and the sign does not matter: 1000000 and -1000000 are kept,
// 1000000.5 is dropped.
std::optional<double> withinLargestValue(std::optional<double> value) {
    if (!value || std::fabs(*value) > largestBoxValue) return std::nullopt;
    return value;
}

// Neither the text nor the focus of the box is changed here; a caller that wants the focus back
// has to set it.
std::optional<std::string> refuseBeyondLargestValue(forms::Program& program, const forms::TextBox& box,
                                                    const services::RegionalFormat& format) {
    if (!beyondLargestValue(box, format)) return std::nullopt;
    const std::string message = outOfRangeText(program, box.name(), box.text());
    common::showWarning(program, message);
    return message;
}

// The fallback holds empty strings and not null pointers, so a caller can use the fields without a
// test.
common::BoxName boxName(std::string_view control) {
    const common::BoxName* n = common::namedBox(names, control);
    return n != nullptr ? *n : common::BoxName{"", "", ""};
}

// The table serves both input windows. A listed control that is not a text box of this window,
// such as a plate side in the bar window, is left out of the list, and the table order decides
// which fault is reported first.
std::optional<common::BoxRefusal> refuseUnusableBox(forms::Form& window) {
    std::vector<common::BoxToRead> boxes;
    for (const common::NamedBox& n : names)
        if (auto* box = dynamic_cast<forms::TextBox*>(window.find(n.control))) boxes.push_back({box, n.name});
    auto refusal = common::refuseFirstBoxAtFault(window.program(), boxes, largestBoxValue);
    if (refusal) refusal->box->setFocus();
    return refusal;
}

// The English name is returned whatever the language in force, so the messages built on it show
// the same symbol in both.
std::string boxCaption(std::string_view control) {
    const common::BoxName* n = common::namedBox(names, control);
    return n != nullptr ? n->english : std::string(control);
}

std::string outOfRangeText(forms::Program& program, std::string_view control, std::string_view text) {
    return boxFaultText(program, common::BoxNumberFault::beyondLimit, control, text);
}

std::string boxFaultText(forms::Program& program, common::BoxNumberFault fault, std::string_view control,
                         std::string_view text) {
    const std::string caption = boxCaption(control);
    common::BoxName box = boxName(control);
    // Both names point into the local caption, which must stay alive and unchanged until the
    // message is built. For an unlisted control this puts the control's own name where boxName
    // left an empty one.
    box.italian = box.english = caption.c_str();
    return common::boxNumberMessage(fault, box, text, largestBoxValue, common::lingua(program),
                                    program.services().numberFormat());
}

std::string plateSideText(forms::Program& program, std::string_view control, std::string_view text) {
    const int code = common::lingua(program);
    // The minimum is formatted from the constant, so the message follows a change of the limit and
    // the regional decimal sign.
    const std::string minimum = number(smallestPlateSide, program.services().numberFormat()) + " mm";
    const std::string caption = boxCaption(control) + " (" + std::string(text) + ")";
    return common::warningText(
        code,
        "Il valore di " + caption +
            " non può essere usato nel calcolo: i lati della piastra devono misurare almeno " + minimum + ".",
        "The value of " + caption + " cannot be used in the calculation: the plate sides must be at least " +
            minimum + ".");
}

} // namespace tenacor::designer::input
