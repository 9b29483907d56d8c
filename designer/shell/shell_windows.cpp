#include "shell_windows.h"

#include "common/looks.h"
#include "help_viewer.h"
#include "intro_pages.h"
#include "main_window.h"
#include "platform/forms/forms.h"
#include "start_page.h"
#include "topic_help.h"

#include <string>

namespace tenacor::designer::shell {

using namespace tenacor::forms;

void defineWindows(Program& program) {
    program.define<frmIntro1>();
    program.define<Resp1>();
    program.define<frmIntro>();
    program.define<frmIntro2>();
    program.define<frmIntro3>();
    program.define<MDIForm1>();
    program.define<Help6>();
    program.define<Help6EN>();
    defineTopicHelp(program);
}

void definePlaceholderWindows(Program& program) {
    // Design windows inside the main window; the verification windows carry the steel-ratio box
    // that tells whether a verification has run.
    for (const char* name :
         {"Ancoraggi1", "Ancoraggi2", "Ancoraggi3", "Ancoraggi4", "Ancoraggi6", "Ancoraggi7", "Ancoraggi8",
          "Soll", "Barre1", "Barre2", "Barre3", "Barre4", "Barre6", "Barre7", "Barre8", "Sollbar"}) {
        const std::string window = name;
        program.define(window, [window](Program& p) {
            auto form = std::make_unique<Form>(p, window);
            form->setMdiChild(true);
            form->setBackColor(common::colore_sola_lettura);
            form->setClientSize(19000, 6765);
            if (window == "Ancoraggi3" || window == "Barre3") form->add<TextBox>("Text42");
            return form;
        });
    }
    // Notice, section-model and help windows, hidden until their subsystems show them.
    std::vector<std::string> hidden = {"Form1",   "Form2",   "Form3",  "Form1EN", "Form2EN", "Form3EN",
                                       "vertici", "Acciaio", "MatAcc", "clss",    "Apri"};
    for (int i = 1; i <= 19; ++i) {
        hidden.push_back("Help" + std::to_string(i));
        hidden.push_back("Help" + std::to_string(i) + "EN");
    }
    for (const std::string& window : hidden)
        program.define(window, [window](Program& p) { return std::make_unique<Form>(p, window); });
}

void start(Program& program) {
    program.form<frmIntro1>().show();
}

} // namespace tenacor::designer::shell
