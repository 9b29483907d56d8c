#include "working_windows.h"

#include "intro_pages.h"

namespace tenacor::designer::shell {

using namespace tenacor::forms;

const std::vector<std::string>& finestre_di_lavoro() {
    static const std::vector<std::string> windows = [] {
        std::vector<std::string> names = {
            "Form1",      "Form2",      "Form3",      "Form1EN",    "Form2EN",    "Form3EN",
            "Ancoraggi1", "Ancoraggi2", "Ancoraggi3", "Ancoraggi4", "Ancoraggi6", "Ancoraggi7",
            "Ancoraggi8", "Acciaio",    "MatAcc",     "vertici",    "clss"};
        for (int i = 1; i <= 19; ++i)
            names.push_back("Help" + std::to_string(i));
        for (int i = 1; i <= 19; ++i)
            names.push_back("Help" + std::to_string(i) + "EN");
        for (const char* bar : {"Barre1", "Barre2", "Barre3", "Barre4", "Barre6", "Barre7", "Barre8"})
            names.push_back(bar);
        // Hidden windows of the designer's own use.
        names.push_back("Apri");
        return names;
    }();
    return windows;
}

void chiudi_programma(Program& program) {
    for (const std::string& name : finestre_di_lavoro())
        program.unload(name);
}

void torna_introduzione(Program& program) {
    chiudi_programma(program);
    program.unload("MDIForm1");
    auto& intro = program.form<frmIntro>();
    intro.show();
    intro.Check3.setValue(1);
}

} // namespace tenacor::designer::shell
