/*
 * Prepares a rod run up to the checks: it clears old results, reads the product data, distributes
 * the loads and finds the projected areas. `distributeRodLoads` fixes that order and stops at the
 * first step that does not complete. The two passes return their values beside an outcome, which a
 * caller must test before using the values. The text functions name the boxes at fault, and
 * `stopRun` both shows a message and stores it in the outcome.
 */
#include "rod_distribution_run.h"

#include "common/language.h"
#include "common/warning_box.h"
#include "designer/areas/areas_window_glue.h"
#include "designer/base/design_events.h"
#include "designer/input/ancoraggi1.h"
#include "designer/loads/loads_window_glue.h"
#include "designer/resin/resin_window_glue.h"
#include "designer/section/solver_hand_off.h"

namespace tenacor::designer::verification {

using namespace tenacor::forms;

namespace {

// The quantity that a certification box holds, as the engineer knows it.
std::string quantity(const std::string& box) {
    static const std::pair<const char*, const char*> symbols[] = {
        {"scrN_cert", "s_cr,N"},   {"ccrN_cert", "c_cr,N"},   {"scrNp_cert", "s_cr,Np"},
        {"ccrNp_cert", "c_cr,Np"}, {"scrsp_cert", "s_cr,sp"}, {"ccrsp_cert", "c_cr,sp"},
        {"NRks", "N_Rk,s"},        {"VRks", "V_Rk,s"},        {"tauRkucr", "tau_Rk,ucr"},
        {"tauRkcr", "tau_Rk,cr"},  {"gammaMp", "gamma_Mp"},   {"alfaseis", "alpha_seis"}};
    // "NRks" becomes "N_Rk,s (NRks)"; a box that is not in the table keeps its bare name.
    for (const auto& [name, symbol] : symbols)
        if (box == name) return std::string(symbol) + " (" + box + ")";
    return box;
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + quantity(name);
    return text;
}

} // namespace

// The warning shown and the message stored are the same text. Calling this has a visible effect,
// so an end that the user already knows about is built without it, as in `distributeLoads`.
RunOutcome stopRun(Program& p, RunEnd end, const std::string& italian, const std::string& english) {
    RunOutcome outcome{end, common::warningText(common::lingua(p), italian, english), {}};
    common::showWarning(p, outcome.message);
    return outcome;
}

namespace {

std::string uncomputableText(const std::string& names, bool italian) {
    return italian ? "Valori di certificazione mancanti o non leggibili: " + names +
                         ". Il prodotto scelto non ha dati per questa scelta: nessuna verifica eseguita."
                   : "Certification values missing or unreadable: " + names +
                         ". The chosen product has no data for this choice: no verification was run.";
}

// Both languages are built because `stopRun` makes the choice.
RunOutcome uncomputable(Program& p, const std::string& names) {
    return stopRun(p, RunEnd::NotComputable, uncomputableText(names, true), uncomputableText(names, false));
}

} // namespace

// Gives the wording alone: no warning is shown and no run is ended.
std::string unreadableCertificationText(const std::vector<std::string>& boxes, bool italian) {
    return uncomputableText(joined(boxes), italian);
}

// Meant for values whose `failed` is set; without it the name in the text is empty. A missing
// value gets the wording used for unreadable areas, any other refusal the resin module's own.
std::string resinStopText(const resin::ResinValues& values, bool italian) {
    const std::string name = quantity(values.failed.value_or(""));
    if (values.refusal == resin::Refusal::Missing) return uncomputableText(name, italian);
    return resin::refusalText(values, name, italian);
}

ResinPass rodResinData(Program& p) {
    ResinPass pass;
    // The values are kept even when the reading failed; only the outcome tells whether they can be
    // used.
    pass.values = resin::rodProductData(p);
    pass.outcome = pass.values.failed ? stopRun(p, RunEnd::NotComputable, resinStopText(pass.values, true),
                                                resinStopText(pass.values, false))
                                      : completedRun();
    return pass;
}

// Every box that a run fills: no value of an earlier run or another product is ever read.
void clearRun(Program& p) {
    resin::clearResinData(p);
    loads::clearLoads(p);
    areas::clearAreas(p);
}

// The distribution is filled on every path, the areas only when the loads gave a usable result; on
// the two early returns they keep their defaults.
LoadsPass distributeLoads(Program& p) {
    LoadsPass pass;
    const loads::LoadsOutcome loads = loads::sollecitazioni(p);
    pass.distribution = loads.distribution;
    // The hand-off's own message has told the user why the solver's result is no result.
    if (loads.end == loads::LoadsOutcome::End::NoSolverResult) {
        // An empty message, returned without `stopRun`, keeps the user from being warned twice.
        pass.outcome = {RunEnd::NotComputable, {}, {}};
        return pass;
    }
    if (loads.end == loads::LoadsOutcome::End::CompressedGroup) {
        // The text is taken from the caption of the input window, and no warning box is opened
        // here.
        pass.outcome = {RunEnd::Compressed, p.form<input::Ancoraggi1>().messaggio_verifica.caption(), {}};
        return pass;
    }
    const areas::AreasOutcome areas = areas::projectedAreas(p, loads.distribution);
    // Unreadable area boxes stop the run with all their names in one message, yet the areas are
    // still handed back below.
    pass.outcome = areas.unreadable.empty() ? completedRun() : uncomputable(p, joined(areas.unreadable));
    pass.areas = areas.areas;
    return pass;
}

// The product data are read twice, and the second reading can fail too: its outcome is that of the
// whole run. The values of both passes are dropped here, so only the outcome reaches the caller.
RunOutcome distributeRodLoads(Program& p) {
    clearRun(p);
    if (ResinPass r = rodResinData(p); !r.outcome.completed()) return r.outcome;
    if (LoadsPass l = distributeLoads(p); !l.outcome.completed()) return l.outcome;
    // The steel shear resistance with lever arm takes the tension just found.
    return rodResinData(p).outcome;
}

} // namespace tenacor::designer::verification
