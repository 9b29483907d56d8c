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

void showWarning(forms::Program& program, const std::string& text) {
    const int code = lingua(program);
    program.services().messageBox({text, warningText(code, "Attenzione", "Caution"),
                                   services::MessageButtons::Ok, services::MessageIcon::Exclamation});
}

void showWarning(forms::Program& program, std::string_view italian, std::string_view english) {
    showWarning(program, warningText(lingua(program), italian, english));
}

} // namespace tenacor::common
