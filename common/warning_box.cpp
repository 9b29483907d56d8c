#include "warning_box.h"

#include "language.h"
#include "platform/services/services.h"

namespace tenacor::common {

bool warnsInItalian(int code) {
    return code == Italian;
}

std::string warningText(int code, std::string_view italian, std::string_view english) {
    return std::string(warnsInItalian(code) ? italian : english);
}

void showWarningIn(forms::Program& program, bool inItalian, const std::string& text) {
    program.services().messageBox({text, inItalian ? "Attenzione" : "Caution", services::MessageButtons::Ok,
                                   services::MessageIcon::Exclamation});
}

void showWarning(forms::Program& program, const std::string& text) {
    showWarningIn(program, warnsInItalian(lingua(program)), text);
}

void showWarning(forms::Program& program, std::string_view italian, std::string_view english) {
    showWarning(program, warningText(lingua(program), italian, english));
}

} // namespace tenacor::common
