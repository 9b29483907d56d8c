// `azzera_risultati`: any change of input makes the results on screen stale, so they go: the
// result rows and notes of the verification window, the certification values that the last run
// wrote, the report and details buttons, and the status line.
#include "common/looks.h"
#include "designer/results/certification_window.h"
#include "designer/results/verification_window.h"
#include "input_window.h"

namespace tenacor::designer::input {

using namespace tenacor::forms;

void FinestraInput::azzera_risultati() {
    auto* finestra = dynamic_cast<results::FinestraVerifica*>(&program().form(famiglia_.finestra_verifica));
    if (finestra == nullptr) return;
    results::FinestraVerifica& verifica = *finestra;
    auto righe = std::vector<results::RigaRisultato>(verifica.trazione.begin(), verifica.trazione.end());
    righe.insert(righe.end(), verifica.taglio.begin(), verifica.taglio.end());
    righe.push_back(verifica.interazione);
    for (const results::RigaRisultato& riga : righe)
        for (TextBox* box : {riga.agente, riga.resistenza, riga.rapporto})
            box->setText("");
    for (TextBox* rapporto : verifica.caselle_rapporto())
        rapporto->setBackColor(common::colore_sola_lettura);
    for (Label* nota :
         {&verifica.nota_5223g, &verifica.nota_5224f, &verifica.nota_5226, &verifica.nota_5234i})
        nota->setCaption("");
    for (Label* nota : {&verifica.nota_tre_bordi, &verifica.nota_elemento_sottile}) {
        nota->setCaption("");
        nota->setBorder(false);
    }
    // The exponents stand beside the interaction formula only with a result.
    for (Label* esponente : {&verifica.esponente_N, &verifica.esponente_V}) {
        esponente->setCaption("a"); // alpha in the Symbol font
        esponente->setFont(fontOf("Symbol", esponente->font().size));
        esponente->setVisible(false);
    }
    // A row that the last run declared not required shows again; on bars the edge row stays as the
    // bar verification left it until its next run.
    for (TextBox* box :
         {verifica.trazione[3].agente, verifica.trazione[3].resistenza, verifica.trazione[3].rapporto})
        box->setVisible(true);
    if (famiglia_.ancoraggi())
        for (TextBox* box :
             {verifica.taglio[2].agente, verifica.taglio[2].resistenza, verifica.taglio[2].rapporto})
            box->setVisible(true);
    for (Label* avviso : {&verifica.Label47, &verifica.Label48, &verifica.Label41, &verifica.Label49})
        avviso->setVisible(false);
    for (Frame* frame : {&verifica.Frame5, &verifica.Frame2, &verifica.Frame1})
        frame->setVisible(true);
    verifica.Command2.setVisible(false);
    verifica.Command4.setVisible(false);
    // A certification window that is not open holds no values.
    if (auto* certificazione = dynamic_cast<results::FinestraCertificazione*>(
            program().loaded(famiglia_.finestra_certificazione)))
        for (TextBox* box : certificazione->caselle_certificazione())
            box->setText("");
    messaggio_verifica.setCaption("");
    messaggio_verifica.setBackColor(common::colore_sola_lettura);
    verifica.Picture1.canvas().cls();
    if (!famiglia_.ancoraggi()) nascondi_dettagli();
}

} // namespace tenacor::designer::input
