/*
 * Runs one load distribution for the bars and puts its results in the loads boxes and in the group
 * values of Barre3. distributeBarLoads checks the number of bars and the lever arms before it
 * computes, then stores forces, shears and areas in that order, so an early end leaves the later
 * values empty. Refusals go through stopped, which also shows the message; a compressed group ends
 * through the status line instead. installBarLoads ties clearBarLoads to input changes, so that
 * results do not outlast the inputs they came from.
 */
#include "bar_loads.h"

#include "common/language.h"
#include "common/warning_box.h"
#include "designer/areas/area_boxes.h"
#include "designer/areas/areas_window_glue.h"
#include "designer/base/design_events.h"
#include "designer/input/barre1.h"
#include "designer/loads/loads_window_glue.h"
#include "designer/section/bar_verification_window.h"
#include "designer/verification/rod_distribution_run.h"

namespace tenacor::designer::bars {

using namespace tenacor::forms;
using loads::Distribution;

namespace {

// The outcome carries the text that the warning box has just shown, so a caller can pass it on
// without building it again. Its distribution stays at the default.
BarLoadsOutcome stopped(Program& p, const std::string& italian, const std::string& english) {
    BarLoadsOutcome outcome;
    outcome.end = BarLoadsOutcome::End::Stopped;
    outcome.message = common::warningText(common::lingua(p), italian, english);
    common::showWarning(p, outcome.message);
    return outcome;
}

// The linear distribution shares a moment only between rows or columns that stand apart; a moment
// about the line of the bars would be lost, and the group verified for less than it carries.
BarLoadsOutcome momentWithoutLever(Program& p, const loads::MomentsWithoutLever& m) {
    // When both moments lack a lever arm, M1 alone is reported. The M2 message below is given
    // without a test, so call this only when at least one of them is set.
    if (m.M1)
        return stopped(
            p,
            "Il momento M1 = M1,Sd + NSd x eN,2 non può essere ripartito sulle barre: il gruppo "
            "non ha braccio in direzione 2 (una sola fila di barre, o s2 = 0). Nessuna verifica "
            "eseguita.",
            "The moment M1 = M1,Sd + NSd x eN,2 cannot be shared among the bars: the group has no "
            "lever arm in direction 2 (a single row of bars, or s2 = 0). No verification was run.");
    return stopped(
        p,
        "Il momento M2 = M2,Sd - NSd x eN,1 non può essere ripartito sulle barre: il gruppo non "
        "ha braccio in direzione 1 (una sola colonna di barre, o s1 = 0). Nessuna verifica "
        "eseguita.",
        "The moment M2 = M2,Sd - NSd x eN,1 cannot be shared among the bars: the group has no lever "
        "arm in direction 1 (a single column of bars, or s1 = 0). No verification was run.");
}

BarLoadsOutcome uncomputable(Program& p, const std::vector<std::string>& boxes) {
    return stopped(p, verification::unreadableCertificationText(boxes, true),
                   verification::unreadableCertificationText(boxes, false));
}

// Separate from storeShears because a compressed group ends the call between the two, with its
// shears left empty.
void storeForces(section::BarGroupValues& v, const Distribution& d) {
    v.Nanc = d.Nanc;
    v.Vanc = d.Vanc;
    v.nt = d.tension.nt;
    v.ec1 = d.tension.ec1;
    v.ec2 = d.tension.ec2;
}

void storeShears(section::BarGroupValues& v, const Distribution& d) {
    v.VTOTk = d.group.VTOTk;
    v.alfa = d.group.alfa;
    v.V1kr = d.group.V1kr;
    v.V2kc = d.group.V2kc;
    v.V1kP = d.edges.V1kP;
    v.V1kN = d.edges.V1kN;
    v.V2kP = d.edges.V2kP;
    v.V2kN = d.edges.V2kN;
    v.dc = d.edges.dc;
    v.VTOTc = d.edges.VTOTc;
}

} // namespace

void clearBarLoads(Program& p) {
    loads::clearLoads(p, loads::barLoads);
    // The cast gives null when the window is not there, and then there is no group to empty.
    if (auto* barWindow = dynamic_cast<section::Barre3*>(p.loaded(section::Barre3::Name)))
        barWindow->group = {};
}

BarLoadsOutcome distributeBarLoads(Program& p, BarLoadsCall call) {
    if (call == BarLoadsCall::StartOfRun) clearBarLoads(p);
    auto& in = p.form<input::Barre1>();
    section::BarGroupValues& v = p.form<section::Barre3>().group;
    // Emptied for Again as well, so that a call that stops below cannot leave forces or areas of
    // the previous distribution in the group.
    v = {};

    const loads::DistributionInput input = loads::readDistributionInput(in);
    const loads::GroupFrame frame = loads::groupFrame(input.n, input.s1, input.s2);
    if (frame.g.rows == 0)
        return stopped(p, "Numero di barre non valido: " + in.numero_ancoranti.text() + ".",
                       "Invalid number of bars: " + in.numero_ancoranti.text() + ".");
    if (const auto m = loads::momentsWithoutLever(frame, input.axial); m.any())
        return momentWithoutLever(p, m);

    BarLoadsOutcome outcome;
    outcome.distribution = loads::distribute(input, {});
    const Distribution& d = outcome.distribution;
    loads::writeDistribution(p, loads::barLoads, d);
    storeForces(v, d);
    if (d.compressedGroup) {
        loads::warnCompressedGroup(p, in);
        outcome.end = BarLoadsOutcome::End::CompressedGroup;
        // Read after the warning, so that the outcome repeats the status line as it then stands.
        outcome.message = in.messaggio_verifica.caption();
        return outcome;
    }
    storeShears(v, d);

    const areas::AreasOutcome areas = areas::projectedAreas(p, areas::barAreas, d);
    if (!areas.unreadable.empty()) {
        BarLoadsOutcome refused = uncomputable(p, areas.unreadable);
        // The refusal is a new outcome with an empty distribution, so the computed one is copied
        // in. The forces and shears are already stored at this point; the areas in v stay empty.
        refused.distribution = d;
        return refused;
    }
    v.AcN = areas.areas.AcN;
    v.ApN = areas.areas.ApN;
    v.AspN = areas.areas.AspN;
    v.AVNc = areas.areas.AVNc;
    v.AVNp = areas.areas.AVNp;
    return outcome;
}

void installBarLoads(Program& program) {
    // The handler keeps a reference to the program, which must therefore outlive the subscription.
    // Every family that is not rods empties the bar loads.
    base::designEvents(program).inputsChanged += [&program](const base::Family& family) {
        if (!family.rods()) clearBarLoads(program);
    };
}

} // namespace tenacor::designer::bars
