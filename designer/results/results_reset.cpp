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
    VerificationWindow& verificationWindow = section::verificationWindow(program, family);
    auto lines = std::vector<ResultRow>(verificationWindow.tension.begin(), verificationWindow.tension.end());
    lines.insert(lines.end(), verificationWindow.shear.begin(), verificationWindow.shear.end());
    lines.push_back(verificationWindow.interaction);
    for (const ResultRow& line : lines)
        for (TextBox* box : {line.acting, line.resistance, line.ratio})
            box->setText("");
    for (TextBox* ratio : verificationWindow.ratioBoxes())
        ratio->setBackColor(common::colore_sola_lettura);
    for (Label* note : {&verificationWindow.nota_5223g, &verificationWindow.nota_5224f,
                        &verificationWindow.nota_5226, &verificationWindow.nota_5234i})
        note->setCaption("");
    for (Label* note : {&verificationWindow.nota_tre_bordi, &verificationWindow.nota_elemento_sottile}) {
        note->setCaption("");
        note->setBorder(false);
    }
    // The exponents stand beside the interaction formula only with a result.
    for (Label* exponent : {&verificationWindow.esponente_N, &verificationWindow.esponente_V}) {
        exponent->setCaption("a"); // alpha in the Symbol font
        exponent->setFont(fontOf("Symbol", exponent->font().size));
        exponent->setVisible(false);
    }
    // A row that the last run declared not required shows again; on bars the edge row stays as the
    // bar verification left it until its next run.
    for (TextBox* box : {verificationWindow.tension[3].acting, verificationWindow.tension[3].resistance,
                         verificationWindow.tension[3].ratio})
        box->setVisible(true);
    if (family.rods())
        for (TextBox* box : {verificationWindow.shear[2].acting, verificationWindow.shear[2].resistance,
                             verificationWindow.shear[2].ratio})
            box->setVisible(true);
    for (Label* warn : {&verificationWindow.Label47, &verificationWindow.Label48, &verificationWindow.Label41,
                        &verificationWindow.Label49})
        warn->setVisible(false);
    for (Frame* frame : {&verificationWindow.Frame5, &verificationWindow.Frame2, &verificationWindow.Frame1})
        frame->setVisible(true);
    verificationWindow.Command2.setVisible(false);
    verificationWindow.Command4.setVisible(false);
    verificationWindow.clearVerdict();
    // A certification window that is not open holds no values.
    if (auto* certification =
            dynamic_cast<CertificationWindow*>(program.loaded(detailsOf(family).certification)))
        for (TextBox* box : certification->certificationBoxes())
            box->setText("");
    verificationWindow.Picture1.canvas().cls();
}

// A new design starts without the clause notes of the last one.
void clearNotes(Program& program, const base::Family& family) {
    VerificationWindow* verificationWindow = &section::verificationWindow(program, family);
    for (Label* note : {&verificationWindow->nota_tre_bordi, &verificationWindow->nota_elemento_sottile}) {
        note->setCaption("");
        note->setBorder(false);
    }
    for (Label* note : {&verificationWindow->nota_5223g, &verificationWindow->nota_5224f,
                        &verificationWindow->nota_5226, &verificationWindow->nota_5234i})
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
