// `visualizza_risultati` of a rod group: the whole verification in its order (see
// verification_steps.h), from the input window to the rows of the verification window, the
// detail windows; the caller draws the plan of a completed run. It clears every result of the last run first,
// reads the inputs once, runs the load distribution before each group of checks and the resin data twice, and
// tells how it ended: only a completed run leaves results.
#include "designer/verification/rod_verification_run.h"

#include "common/language.h"
#include "common/looks.h"
#include "common/number_text.h"
#include "common/warning_box.h"
#include "designer/base/design_events.h"
#include "designer/input/ancoraggi1.h"
#include "designer/resin/resin_boxes.h"
#include "designer/verification/check_boxes.h"
#include "designer/verification/kernel/certification_additions.h"
#include "designer/verification/kernel/interaction.h"
#include "designer/verification/kernel/range_checks.h"
#include "designer/verification/kernel/simplified_notes.h"
#include "designer/verification/rod_checks.h"
#include "designer/verification/rod_distribution_run.h"
#include "designer/verification/verdict_line.h"

#include <string>

namespace tenacor::designer::verification {

using namespace tenacor::forms;

namespace {

// The rows, notes, notices, exponents and buttons of the verification window as before any run.
void clearRows(section::Ancoraggi3& w) {
    std::vector<section::ResultRow> rows(w.tension.begin(), w.tension.end());
    rows.insert(rows.end(), w.shear.begin(), w.shear.end());
    rows.push_back(w.interaction);
    for (const section::ResultRow& row : rows)
        for (TextBox* box : {row.acting, row.resistance, row.ratio}) {
            box->setText("");
            box->setVisible(true);
        }
    for (TextBox* ratio : w.ratioBoxes())
        ratio->setBackColor(common::colore_sola_lettura);
    for (Label* note : {&w.nota_tre_bordi, &w.nota_elemento_sottile}) {
        note->setCaption("");
        note->setBorder(false);
    }
    for (Label* note : {&w.nota_5223g, &w.nota_5224f, &w.nota_5226, &w.nota_5234i})
        note->setCaption("");
    for (Label* notice : {&w.Label47, &w.Label48, &w.Label41, &w.Label49})
        notice->setVisible(false);
    for (Label* exponent : {&w.esponente_N, &w.esponente_V}) {
        exponent->setCaption("a"); // alpha in the Symbol font
        exponent->setVisible(false);
    }
    w.Command2.setVisible(false);
    w.Command4.setVisible(false);
    w.clearVerdict();
    w.Picture1.canvas().cls();
}

// Every value a run writes: the rows, and every box of the detail windows, the seismic factors
// and resistances included, so that nothing of an earlier run or another product is ever read.
void clearResults(Program& p, section::Ancoraggi3& w) {
    clearRows(w);
    clearRun(p);
    for (const boxes::NamedBox& b : boxes::all)
        loads::clearDetailBox(p, b.box);
}

RunOutcome refuseRange(Program& p, const RangeViolation& violation) {
    common::showWarning(p, violation.message);
    auto& in = p.form<input::Ancoraggi1>();
    TextBox* fields[] = {&in.hef, &in.h, &in.c3, &in.c4, &in.c1, &in.c2, &in.s1, &in.s2};
    TextBox* field = fields[static_cast<int>(violation.field)];
    field->setFocus();
    return {RunEnd::OutOfRange, violation.message, field->name()};
}

// A check that cannot be computed: the run stops, says what is missing and leaves no result.
RunOutcome checkFailed(RunContext& run, const ResultRow& row) {
    clearRows(run.window);
    common::showWarning(run.program, row.reason);
    return {RunEnd::NotComputable, row.reason, {}};
}

bool failed(const ResultRow& row) {
    return row.state == RowState::Error;
}

// The rows of a kind of load that no anchor carries (its frame stays hidden) are computed all the
// same, but they verify nothing: a resistance they cannot form there (the cone of no tensioned
// anchor is 0) must not stop the verification of the loads that do act.
bool stops(const ResultRow& row, bool loadActs) {
    return failed(row) && loadActs;
}

void showFrames(RunContext& run) {
    run.frames = framesOf(run.loads.Nanc, run.loads.Vanc);
    run.window.Frame5.setVisible(run.frames.tension);
    run.window.Frame2.setVisible(run.frames.shear);
    run.window.Frame1.setVisible(run.frames.interaction);
}

void notes(RunContext& run) {
    if (!run.window.Frame5.visible()) return;
    SimplifiedNotesInput in;
    in.method = run.in.bondProduct ? DesignMethod::TR029
                : run.in.annexC    ? DesignMethod::AnnexC
                                   : DesignMethod::None;
    in.c = run.in.c;
    in.c_cr_Np = run.resin.ccrNp_cert;
    in.c_cr_N = run.resin.ccrN_cert;
    in.c_cr_sp = run.resin.ccrsp_cert;
    const SimplifiedNotes n = simplifiedNotes(in, run.in.italian);
    auto& w = run.window;
    if (run.in.bondProduct) w.nota_5223g.setCaption(n.combined);
    w.nota_5224f.setCaption(n.cone);
    w.nota_5226.setCaption(n.splitting);
    w.nota_tre_bordi.setCaption(n.longNote);
    w.nota_tre_bordi.setBorder(!n.longNote.empty());
}

// A waived row takes part with the ratio its check would have, where that could be computed.
std::optional<double> ratioOf(const ResultRow& row) {
    return row.ratio;
}

// The interaction, where its frame is shown; its sum, not rounded, for the verdict.
std::optional<double> interactionStep(RunContext& run) {
    if (!run.window.Frame1.visible()) return std::nullopt;
    InteractionInput in;
    in.tension = {ratioOf(run.tension[steelN]), ratioOf(run.tension[combinedN]), ratioOf(run.tension[coneN]),
                  ratioOf(run.tension[splittingN])};
    in.shear = {ratioOf(run.shear[steelV]), ratioOf(run.shear[pryoutV]), ratioOf(run.shear[edgeV])};
    in.seismic = run.in.seismic;
    const InteractionValues values = interaction(in);
    showInteraction(run.window, values, run.in.format);
    return values.beta_NV;
}

void certificationAdditions(RunContext& run) {
    const SeismicBondTexts bond =
        seismicBondTexts(run.in.seismic, run.in.categoryC2, run.text(resin::tauRkcr));
    run.writeText(boxes::tauRkseis, bond.tauRkseis);
    run.writeText(resin::tauRkcr, bond.tauRkcr);
    if (bond.seismicFactorsDashed)
        for (const loads::BoxAddress& factor : resin::alfaseisC1)
            run.writeText(factor, "-");
    if (const auto d0 = d0_drill_hole(run.in.prodotto, static_cast<int>(run.in.d)))
        run.writeText(boxes::d0_cert, std::to_string(*d0));
    run.writeText(boxes::psic, run.in.psicText);
}

} // namespace

RunOutcome verifyRodGroup(Program& p, const RodRunSteps& steps) {
    auto& window = p.form<section::Ancoraggi3>();
    auto& input = p.form<input::Ancoraggi1>();
    input.messaggio_verifica.setBackColor(common::colore_sola_lettura);
    input.messaggio_verifica.setCaption("");
    const section::Ancoraggi3::InputCheck inputCheck = window.checkInputs();
    if (inputCheck != section::Ancoraggi3::InputCheck::complete) {
        // A refused value has been named in its message; missing input is asked for.
        const bool missing = inputCheck == section::Ancoraggi3::InputCheck::missing;
        if (missing) input.askToCompleteFields();
        clearResults(p, window);
        const Control* focus = input.activeControl();
        return {missing ? RunEnd::Incomplete : RunEnd::OutOfRange, input.messaggio_verifica.caption(),
                focus != nullptr ? focus->name() : ""};
    }
    clearResults(p, window);
    // A field check whose least value no box can hold has said so: nothing is verified.
    if (!input.rerunFieldChecks()) {
        const Control* focus = input.activeControl();
        return {RunEnd::OutOfRange, {}, focus != nullptr ? focus->name() : ""};
    }

    RunContext run{p, readRodInputs(p), window, steps, {}, {}, {}, {}, {}, {}, {}, {}};
    ResinPass resinPass = rodResinData(p);
    if (!resinPass.outcome.completed()) return resinPass.outcome;
    run.resin = resinPass.values;
    if (const auto violation = firstRangeViolation(run.in.range, run.in.italian))
        return refuseRange(p, *violation);

    // Tension: the forces of the anchors, the frames, the notes and the four checks.
    LoadsPass loadsPass = distributeLoads(p);
    if (!loadsPass.outcome.completed()) return loadsPass.outcome;
    run.loads = loadsPass.distribution;
    run.areas = loadsPass.areas;
    showFrames(run);
    const std::optional<ResultRow> splittingWaived = splittingNeedStep(run);
    if (splittingWaived && stops(*splittingWaived, run.frames.tension))
        return checkFailed(run, *splittingWaived);
    notes(run);
    run.tension[steelN] = steelTension(run);
    if (stops(run.tension[steelN], run.frames.tension)) return checkFailed(run, run.tension[steelN]);
    run.tension[coneN] = concreteConeRow(run);
    if (stops(run.tension[coneN], run.frames.tension)) return checkFailed(run, run.tension[coneN]);
    run.tension[combinedN] = run.in.annexC ? pullOutRow(run) : combinedRow(run);
    if (stops(run.tension[combinedN], run.frames.tension)) return checkFailed(run, run.tension[combinedN]);
    run.tension[splittingN] = splittingWaived ? waivedSplittingRow(run, *splittingWaived) : splittingRow(run);
    if (stops(run.tension[splittingN], run.frames.tension)) return checkFailed(run, run.tension[splittingN]);

    // Shear: the forces again, then the resin data again, so that the steel shear resistance with
    // lever arm takes the tension of the most loaded anchor.
    loadsPass = distributeLoads(p);
    if (!loadsPass.outcome.completed()) return loadsPass.outcome;
    run.loads = loadsPass.distribution;
    run.areas = loadsPass.areas;
    resinPass = rodResinData(p);
    if (!resinPass.outcome.completed()) return resinPass.outcome;
    run.resin = resinPass.values;
    run.shear[steelV] = steelShear(run);
    if (stops(run.shear[steelV], run.frames.shear)) return checkFailed(run, run.shear[steelV]);
    run.shear[pryoutV] = pryoutRow(run);
    if (stops(run.shear[pryoutV], run.frames.shear)) return checkFailed(run, run.shear[pryoutV]);

    // Concrete edge with its need, on the forces once more; the splitting need again after it.
    loadsPass = distributeLoads(p);
    if (!loadsPass.outcome.completed()) return loadsPass.outcome;
    run.loads = loadsPass.distribution;
    run.areas = loadsPass.areas;
    run.shear[edgeV] = concreteEdgeRow(run);
    if (stops(run.shear[edgeV], run.frames.shear)) return checkFailed(run, run.shear[edgeV]);
    if (const auto again = splittingNeedStep(run); again && stops(*again, run.frames.tension))
        return checkFailed(run, *again);

    const std::optional<double> beta_NV = interactionStep(run);
    certificationAdditions(run);
    if (run.frames.shear) showUsedUpResistance(input.messaggio_verifica, {&run.shear[steelV]});

    window.Command4.setVisible(window.Frame5.visible() || window.Frame2.visible());
    window.Command2.setVisible(true);
    VerdictRows verdict;
    verdict.tension = {&run.tension[steelN], &run.tension[coneN], &run.tension[combinedN],
                       &run.tension[splittingN]};
    verdict.shear = {&run.shear[steelV], &run.shear[pryoutV], &run.shear[edgeV]};
    verdict.tensionShown = run.frames.tension;
    verdict.shearShown = run.frames.shear;
    verdict.beta_NV = beta_NV;
    showVerdict(window, verdict, common::lingua(p));
    return completedRun();
}

void subscribeToDesignEvents(Program& program) {
    // A changed input makes the forces, certification values, areas and check values stale.
    base::designEvents(program).inputsChanged += [&program](const base::Family& family) {
        if (!family.rods()) return;
        clearRun(program);
        for (const boxes::NamedBox& b : boxes::all)
            loads::clearDetailBox(program, b.box);
    };
}

} // namespace tenacor::designer::verification
