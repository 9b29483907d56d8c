// The clearing of the results, and the plan drawn from the input window while results show.
#include "common/looks.h"
#include "common/number_text.h"
#include "masonry/results/edge_captions.h"
#include "masonry/results/pointer_redraw.h"
#include "masonry/results/results_windows.h"
#include "muratura.h"

namespace tenacor::masonry::input {

using namespace tenacor::forms;

void azzera_risultati_muratura(Program& program) {
    auto& resultsWindow = program.form<results::Ancoraggi33>();
    for (const char* name :
         {"Text1",  "Text14", "Text15", "Text2",  "Text6",  "Text49", "Text7",  "Text53", "Text3",
          "Text11", "Text12", "Text4",  "Text18", "Text19", "Text20", "Text13", "Text5",  "Text42",
          "Text9",  "Text23", "Text43", "Text8",  "Text59", "Text41", "Text10", "Text37", "Text44"})
        resultsWindow.control(name).setText("");
    auto& certification = program.form<results::Ancoraggi88>();
    for (const char* name : {"Text14", "Text1", "Text62", "Text17", "Text63", "Text16"})
        certification.control(name).setText("");
    resultsWindow.Picture1.canvas().cls();
    auto& masonry = program.form<Muratura>();
    masonry.Command2.setVisible(false);
    masonry.Command4.setVisible(false);
    for (const char* name :
         {"Text41", "Text42", "Text43", "Text44", "Text1", "Text2", "Text3", "Text4", "Text19"})
        resultsWindow.control(name).setBackColor(common::colore_sola_lettura);
    for (const char* name : {"Text18", "Text19", "Text20", "Text11", "Text12", "Text4"})
        resultsWindow.control(name).setVisible(true);
    for (Label* note :
         {&resultsWindow.Label47, &resultsWindow.Label48, &resultsWindow.Label41, &resultsWindow.Label49})
        note->setVisible(false);
    results::nameEdge(program, "");
    masonry.messaggio_verifica.setBackColor(common::colore_sola_lettura);
    masonry.messaggio_verifica.setCaption("");
    resultsWindow.Frame5.setVisible(true);
    resultsWindow.Frame2.setVisible(true);
    resultsWindow.Frame1.setVisible(true);
    // Every value box of the detail windows, the spare ones and a "-" of a check not required.
    for (const char* window : {"Ancoraggi22", "Ancoraggi44"})
        for (Control* c : program.form(window).controls())
            if (c->kind() == ControlKind::TextBox) c->setText("");
    // The loads window may stay open while a box is typed into: no force of the last run stays on it.
    if (Form* loads = program.loaded(results::Soll::Name))
        for (int anchor = 1; anchor <= 4; ++anchor) {
            static_cast<results::Soll*>(loads)->NSdanc(anchor).setText("");
            static_cast<results::Soll*>(loads)->VSdanc(anchor).setText("");
        }
}

void Muratura::disegna_ancoraggi_muratura() {
    // The same drawing and captions as every result window's redraw; the corners stay here.
    results::redrawFrom(program(), planInputs(), &corners);
}

void Muratura::ridisegna_muratura() {
    Form* form = program().loaded(results::Ancoraggi33::Name);
    if (form == nullptr) return;
    auto& resultsWindow = static_cast<results::Ancoraggi33&>(*form);
    if (resultsWindow.betaV_acciaio.text().empty() && resultsWindow.betaN_acciaio.text().empty()) return;
    results::redrawOnPointerMove(program(), planInputs(), &corners);
}

} // namespace tenacor::masonry::input
