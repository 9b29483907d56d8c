#include "number_entry.h"

#include "language.h"
#include "number_text.h"
#include "warning_box.h"

#include <algorithm>

namespace tenacor::common {

namespace {

bool commaIsDecimal(forms::Program& program) {
    return program.services().numberFormat().decimalSeparator == ',';
}

std::string commaText(const BoxName& box, int code) {
    const std::string name = warningText(code, box.italian, box.english);
    return warningText(code,
                       "La casella " + name +
                           " non accetta la virgola: il separatore decimale è il punto (12.5) e un numero si "
                           "scrive senza separatore delle migliaia (1000).",
                       "The box " + name +
                           " does not take a comma: the decimal separator is the point (12.5), and a number "
                           "is typed without a thousands separator (1000).");
}

} // namespace

int typedComma(forms::Program& program, const BoxName& box) {
    if (commaIsDecimal(program)) return '.';
    showWarning(program, commaText(box, lingua(program)));
    return 0;
}

forms::TextBox::WholeTextRule wholeNumberRule(forms::Program& program, BoxName box,
                                              forms::TextBox::WholeTextRule keys) {
    return [&program, box, keys = std::move(keys)](std::string_view text) -> std::optional<std::string> {
        const int code = lingua(program);
        const auto refuse = [&program](const std::string& message) {
            showWarning(program, message);
            return std::nullopt;
        };
        if (readsLikeThousands(text))
            return refuse(boxNumberMessage(BoxNumberFault::thousandsSeparator, box, text, 0, code,
                                           program.services().numberFormat()));
        if (text.find(',') != std::string_view::npos && !commaIsDecimal(program))
            return refuse(commaText(box, code));
        std::optional<std::string> taken = keys(text);
        if (taken || box.sign == BoxSign::any) return taken;
        std::string pointed(text);
        std::replace(pointed.begin(), pointed.end(), ',', '.');
        if (const auto value = boxValue(pointed); value && *value < 0)
            return refuse(boxNumberMessage(BoxNumberFault::belowLeast, box, text, 0, code,
                                           program.services().numberFormat()));
        return taken;
    };
}

} // namespace tenacor::common
