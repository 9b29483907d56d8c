// The result windows clear themselves when an input changes: the result rows and notes of the
// verification window, the report and details buttons, the plan, and the certification values
// that the last run wrote.
#include "results_reset.h"

#include "certification_window.h"
#include "common/looks.h"
#include "designer/base/design_events.h"
#include "designer/section/family_verification.h"
#include "verification_details.h"

namespace tenacor::designer::results {

using namespace tenacor::forms;
using section::ResultRow;
using section::VerificationWindow;

namespace {

void clearVerification(Program& program, const base::Family& family) {
    VerificationWindow& verifica = section::verificationWindow(program, family);
    auto lines = std::vector<ResultRow>(verifica.trazione.begin(), verifica.trazione.end());
    lines.insert(lines.end(), verifica.taglio.begin(), verifica.taglio.end());
    lines.push_back(verifica.interaction);
    for (const ResultRow& line : lines)
        for (TextBox* box : {line.agente, line.resistenza, line.rapporto})
            box->setText("");
    for (TextBox* rapporto : verifica.ratioBoxes())
        rapporto->setBackColor(common::colore_sola_lettura);
    for (Label* note :
         {&verifica.nota_5223g, &verifica.nota_5224f, &verifica.nota_5226, &verifica.nota_5234i})
        note->setCaption("");
    for (Label* note : {&verifica.nota_tre_bordi, &verifica.nota_elemento_sottile}) {
        note->setCaption("");
        note->setBorder(false);
    }
    // The exponents stand beside the interaction formula only with a result.
    for (Label* exponent : {&verifica.esponente_N, &verifica.esponente_V}) {
        exponent->setCaption("a"); // alpha in the Symbol font
        exponent->setFont(fontOf("Symbol", exponent->font().size));
        exponent->setVisible(false);
    }
    // A row that the last run declared not required shows again; on bars the edge row stays as the
    // bar verification left it until its next run.
    for (TextBox* box :
         {verifica.trazione[3].agente, verifica.trazione[3].resistenza, verifica.trazione[3].rapporto})
        box->setVisible(true);
    if (family.rods())
        for (TextBox* box :
             {verifica.taglio[2].agente, verifica.taglio[2].resistenza, verifica.taglio[2].rapporto})
            box->setVisible(true);
    for (Label* warn : {&verifica.Label47, &verifica.Label48, &verifica.Label41, &verifica.Label49})
        warn->setVisible(false);
    for (Frame* frame : {&verifica.Frame5, &verifica.Frame2, &verifica.Frame1})
        frame->setVisible(true);
    verifica.Command2.setVisible(false);
    verifica.Command4.setVisible(false);
    verifica.clearVerdict();
    // A certification window that is not open holds no values.
    if (auto* certification =
            dynamic_cast<CertificationWindow*>(program.loaded(detailsOf(family).certification)))
        for (TextBox* box : certification->certificationBoxes())
            box->setText("");
    verifica.Picture1.canvas().cls();
}

// A new design starts without the clause notes of the last one.
void clearNotes(Program& program, const base::Family& family) {
    VerificationWindow* verifica = &section::verificationWindow(program, family);
    for (Label* note : {&verifica->nota_tre_bordi, &verifica->nota_elemento_sottile}) {
        note->setCaption("");
        note->setBorder(false);
    }
    for (Label* note :
         {&verifica->nota_5223g, &verifica->nota_5224f, &verifica->nota_5226, &verifica->nota_5234i})
        note->setCaption("");
}

} // namespace

void subscribeToDesignEvents(Program& program) {
    base::DesignEvents& events = base::designEvents(program);
    events.inputsChanged += [&program](const base::Family& family) { clearVerification(program, family); };
    events.designReset += [&program](const base::Family& family) {
        clearNotes(program, family);
        closeDetailsOfNewDesign(program, detailsOf(family));
    };
    events.solverRunGivenUp += [&program](const base::Family& family) {
        for (const char* name : windowsOf(detailsOf(family)))
            if (program.isLoaded(name)) program.unload(name);
    };
    events.detailsDismissed +=
        [&program](const base::Family& family) { hideShownDetails(program, detailsOf(family)); };
}

} // namespace tenacor::designer::results
