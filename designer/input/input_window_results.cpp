// The input windows' part when the results go: the announcement to the windows that show them, the
// status line and the detail windows.
#include "common/looks.h"
#include "designer/base/design_events.h"
#include "input_window.h"

namespace tenacor::designer::input {

using namespace tenacor::forms;

// `azzera_risultati`: any change of input makes the results on screen stale. The windows that show
// them clear themselves on the announcement; the input's own part is its status line.
void InputWindow::azzera_risultati() {
    base::designEvents(program()).inputsChanged(family_);
    messaggio_verifica.setCaption("");
    messaggio_verifica.setBackColor(common::colore_sola_lettura);
    // On bars the detail windows go with the results.
    if (!family_.rods()) nascondi_dettagli();
}

void InputWindow::nascondi_dettagli() {
    base::designEvents(program()).detailsDismissed(family_);
}

} // namespace tenacor::designer::input
