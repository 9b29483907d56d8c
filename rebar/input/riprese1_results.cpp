// The results of the rebar input window: clearing them and opening the details.
#include "rebar/results/result_windows.h"
#include "riprese1.h"

namespace tenacor::rebar::input {

using namespace tenacor::forms;

void Riprese1::azzera_risultati_riprese() {
    // A caution or a stop of the last "Calcola" no longer speaks of the boxes once one changes, as in
    // the designer and the masonry program.
    clearStatusLine();
    results::clearResultWindows(program());
    resultsCurrent = false;
    Command2.setVisible(false);
    Command3.setVisible(false);
    for (TextBox* result : {&lvsup, &NtotRdsup, &Vmsup, &lvinf, &NtotRdinf, &Vminf})
        result->setText("");
    nbarresup.setCaption("");
    nbarreinf.setCaption("");
    verdict.setCaption("");
    verdict.setBackColor(Frame3.backColor());
}

void Riprese1::clearStatusLine() {
    messaggio_riprese.setBackColor(0xFAF3EE);
    messaggio_riprese.setCaption("");
}

void Riprese1::mostra_dettagli() {
    results::mostra_dettagli(program());
}

} // namespace tenacor::rebar::input
