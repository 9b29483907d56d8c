/*
 * Builds the notices shown around a solver run and clears the run's windows once it has been given
 * up. Both kinds of notice set their own texts and then take a common look from `warningLook`. The
 * time-limit notice writes its message when built and again at each activation; its OK unloads the
 * windows named by `runWindows`, raises the event and unloads the notice itself last.
 */
#include "notice_windows.h"

#include "common/looks.h"
#include "common/number_text.h"
#include "designer/base/design_events.h"
#include "designer/base/settings.h"
#include "material_windows.h"
#include "outline_window.h"
#include "solver_hand_off.h"
#include "steel_points_window.h"

#include <string>

namespace tenacor::designer::section {

using namespace tenacor::forms;

namespace {

// Styles the controls the window holds at the time of the call, so it has to come after they are
// added. The notices' controls are member initialisers, which run before the constructor body that
// calls this.
void warningLook(Form& window, bool italian, int width, int height) {
    window.setCaption(italian ? "Elaborazione" : "Processing");
    window.setBorderStyle(BorderStyle::FixedSingle);
    window.setControlBox(false);
    window.setMinButton(false);
    window.setMaxButton(false);
    window.setBackColor(common::colore_sola_lettura);
    window.setStartUpPosition(StartUpPosition::CenterScreen);
    window.move(0, 0, width, height);
    for (Control* c : window.controls()) {
        c->setFont(fontOf("Times New Roman", 12, true));
        c->setBackColor(common::colore_sola_lettura);
        c->setAlignment(Alignment::Center);
    }
}

} // namespace

WaitNotice::WaitNotice(Program& program, const char* name, bool italian, const char* before,
                       const char* second)
    : Form(program, name) {
    row1.setCaption(before);
    row2.setCaption(second);
    warningLook(*this, italian, 4560, 3030);
}

CompatibilityError::CompatibilityError(Program& program, const char* name, bool italian)
    : Form(program, name), italian_(italian) {
    messageLabel.setWordWrap(true);
    ok.setCaption("OK");
    // Wider than the wait notice: the text says what happened, the limit and what to do.
    warningLook(*this, italian, 6660, 3030);
    // Has to follow `warningLook`, which gives every control, the button included, the read-only
    // colour.
    ok.setBackColor(colors::buttonFace);
    tellTimeLimit();
    // The limit is read anew here, as the settings may have changed since the window was built.
    Activate += [this] { tellTimeLimit(); };
    // `p` is taken first and this window unloaded last, so the handler uses nothing of the window
    // after its own unload. The event goes out when the run windows have already been unloaded.
    ok.Click += [this] {
        Program& p = this->program();
        for (const char* window : runWindows())
            p.unload(window);
        base::designEvents(p).solverRunGivenUp(base::rodFamily);
        p.unload(*this);
    };
}

void CompatibilityError::tellTimeLimit() {
    // Converts to seconds with the fraction kept: a bound of 1500 ms gives 1.5, not 1.
    const double seconds = std::chrono::duration<double>(program().globals<WaitSettings>().bound).count();
    const std::string bound =
        common::fixedTextTrimmed(seconds, 3, program().services().numberFormat()) + " s";
    const std::string support = base::settings().technicalOfficeEmail;
    messageLabel.setCaption(
        italian_
            ? "L'elaboratore della sezione della piastra non è terminato entro il tempo limite di " + bound +
                  " ed è stato interrotto: nessun risultato. Ripetere il calcolo; se il problema "
                  "si ripete, contattare l'assistenza: " +
                  support
            : "The base-plate section solver did not end within its time limit of " + bound +
                  " and was stopped: no results. Calculate again; if the problem persists, "
                  "contact support: " +
                  support);
}

Form3::Form3(Program& program) : CompatibilityError(program, Name, true) {}

Form3EN::Form3EN(Program& program) : CompatibilityError(program, Name, false) {}

const std::vector<const char*>& runWindows() {
    // Built at the first call and kept to the end of the program, so the returned reference stays
    // valid. Both languages' wait notices are listed, which spares the caller from knowing which
    // one was used.
    static const std::vector<const char*> windows = {Form1::Name,  Form1EN::Name, Acciaio::Name,
                                                     MatAcc::Name, vertici::Name, clss::Name};
    return windows;
}

} // namespace tenacor::designer::section
