#include "notice_windows.h"

#include "common/looks.h"
#include "designer/base/settings.h"

#include <string>

namespace tenacor::designer::section {

using namespace tenacor::forms;

namespace {

void warningLook(Form& finestra) {
    finestra.setCaption("Elaborazione");
    finestra.setBorderStyle(BorderStyle::FixedSingle);
    finestra.setControlBox(false);
    finestra.setMinButton(false);
    finestra.setMaxButton(false);
    finestra.setBackColor(common::colore_sola_lettura);
    finestra.setStartUpPosition(StartUpPosition::CenterScreen);
    finestra.move(0, 0, 4560, 3030);
    for (Control* c : finestra.controls()) {
        c->setFont(fontOf("Times New Roman", 12, true));
        c->setBackColor(common::colore_sola_lettura);
        c->setAlignment(Alignment::Center);
    }
}

} // namespace

WaitNotice::WaitNotice(Program& program, const char* name, const char* prima, const char* seconda)
    : Form(program, name) {
    riga1.setCaption(prima);
    riga2.setCaption(seconda);
    warningLook(*this);
}

CompatibilityError::CompatibilityError(Program& program, const char* name, const char* messaggio)
    : Form(program, name) {
    testo.setCaption(std::string(messaggio) + " " + base::settings().technicalOfficeEmail);
    testo.setWordWrap(true);
    ok.setCaption("OK");
    warningLook(*this);
    ok.setBackColor(colors::buttonFace);
    ok.Click += [this] {
        Program& p = this->program();
        for (const char* finestra : runWindows())
            p.unload(finestra);
        p.unload(*this);
    };
}

Form3::Form3(Program& program)
    : CompatibilityError(program, Name, "Errore compatibilità: Contattare l'assistenza:") {}

Form3EN::Form3EN(Program& program)
    : CompatibilityError(program, Name, "Compatibility error:Contact administrator:") {}

const std::vector<const char*>& runWindows() {
    static const std::vector<const char*> finestre = {"Form1",      "Form1EN",    "Acciaio",    "MatAcc",
                                                      "vertici",    "clss",       "Ancoraggi2", "Ancoraggi4",
                                                      "Ancoraggi6", "Ancoraggi7", "Ancoraggi8", "Soll"};
    return finestre;
}

} // namespace tenacor::designer::section
