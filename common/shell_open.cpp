#include "shell_open.h"

#include "language.h"
#include "path_text.h"
#include "platform/services/services.h"
#include "warning_box.h"

namespace tenacor::common {

namespace svc = tenacor::services;

bool openDocument(forms::Program& program, const std::filesystem::path& path) {
    svc::Services& services = program.services();
    const svc::ShellResult result = services.openDocument(path);
    if (result == svc::ShellResult::Opened) return true;
    const int code = lingua(program);
    const std::string text =
        result == svc::ShellResult::NotFound
            ? warningText(code, "Documento non trovato:\n", "Document not found:\n") + pathText(path)
            : warningText(code, "Impossibile aprire il documento:\n", "The document cannot be opened:\n") +
                  pathText(path);
    showWarning(program, text);
    return false;
}

bool openWebAddress(forms::Program& program, const std::string& address) {
    svc::Services& services = program.services();
    if (services.openWebAddress(address) == svc::ShellResult::Opened) return true;
    const int code = lingua(program);
    services.messageBox(
        {byLanguage(code, "Impossibile aprire la pagina web ", "Unable to open the web page ") + address,
         "Tenacor Software Design 3.0", svc::MessageButtons::Ok, svc::MessageIcon::Exclamation});
    return false;
}

} // namespace tenacor::common
