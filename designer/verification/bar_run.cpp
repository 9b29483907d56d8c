/*
 * Runs the verification of a bar group from the input window to the verdict. Input is checked
 * first, then old results are wiped, and a snapshot of the boxes goes to the kernel checks while
 * the supplied steps provide resin data and loads. Tension is computed before shear, because resin
 * data and distribution are run a second time in between and the shear checks take the tension
 * results. Each early return names how the run ended; a failed check empties the rows already
 * shown, and the buttons appear only on a completed run.
 */
#include "designer/verification/bar_run.h"

#include "common/language.h"
#include "common/looks.h"
#include "common/number_text.h"
#include "common/warning_box.h"
#include "designer/input/barre1.h"
#include "designer/input/box_values.h"
#include "designer/input/required_field_names.h"
#include "designer/section/bar_verification_window.h"
#include "designer/verification/bar_rows_display.h"
#include "designer/verification/kernel/bar_run_rules.h"
#include "designer/verification/kernel/group_layout.h"
#include "designer/verification/kernel/range_checks.h"
#include "designer/verification/result_row_display.h"
#include "designer/verification/verdict_line.h"

#include <cmath>

namespace tenacor::designer::verification {

using namespace tenacor::forms;

namespace {

// What the helpers of one run share. The format and language are read once at the start, so the
// whole run uses the same ones. It is filled by position in verifyBarGroup, so the order of the
// data members must match that list.
struct Run {
    Program& p;
    input::Barre1& in;
    section::Barre3& window;
    services::RegionalFormat format;
    int lingua;
    // The designed texts are the Italian ones: every code but English keeps them.
    bool italian() const { return lingua != common::English; }

    // A typed box by the one reading of the input boxes; 0 when it holds no number.
    double typed(const TextBox& box) const { return input::boxValue(box, format).value_or(0); }
    // Reads the text of the chosen entry, not its index; empty when that text is no number.
    std::optional<double> listed(const ComboBox& list) const {
        return common::regionalValue(list.text(), format);
    }

    void tell(const std::string& text) const { common::showWarningIn(p, italian(), text); }
    RunOutcome notComputable(const CheckFailure& error) const { return stopped(error.text(italian())); }
    // A run that stops after the reset leaves no row of its own: a row shown would read as a
    // result of a verification that did not complete.
    RunOutcome stopped(const std::string& text, bool told = false) const;
};

// Takes a plain copy of the controls, so that the rule for required fields needs no window. Lists
// go in by index and boxes by their raw text, with the locked, enabled and visible states that go
// with some of them. The rule answers with a control name, which the caller looks up on the same
// form.
BarInputState inputState(const Run& r) {
    const input::Barre1& in = r.in;
    BarInputState s;
    s.seismic = in.verifica_sismica.value() == 1;
    s.categoryC1 = in.categoria_C1.value();
    s.categoryC2 = in.categoria_C2.value();
    s.concreteState = in.condizione_cls.listIndex();
    s.concreteClass = in.classe_cls.listIndex();
    s.memberReinforcement = in.armatura_supporto.listIndex();
    s.edgeReinforcement = in.armatura_bordo.listIndex();
    s.edgeReinforcementEnabled = in.armatura_bordo.enabled();
    s.drilling = in.perforazione.listIndex();
    s.product = in.prodotto.listIndex();
    s.temperature = in.campo_temperatura.listIndex();
    s.holeCondition = in.condizione_foro.listIndex();
    s.diameter = in.d.listIndex();
    s.steel = in.classe_acciaio.listIndex();
    s.bars = in.numero_ancoranti.text();
    s.leverArm = in.braccio_leva.text();
    s.hef = in.hef.text();
    s.h = in.h.text();
    s.c1 = in.c1.text();
    s.c2 = in.c2.text();
    s.c3 = in.c3.text();
    s.c4 = in.c4.text();
    s.s1 = in.s1.text();
    s.s2 = in.s2.text();
    s.s1Locked = in.s1.locked();
    s.s2Locked = in.s2.locked();
    s.e1 = in.e1.text();
    s.alphaM = in.alfaM.text();
    s.e1Shown = in.e1.visible();
    s.alphaMShown = in.alfaM.visible();
    s.NSd = in.NSd.text();
    s.eN1 = in.eN1.text();
    s.eN2 = in.eN2.text();
    s.MSd1 = in.MSd1.text();
    s.MSd2 = in.MSd2.text();
    s.MSd3 = in.MSd3.text();
    s.VSd1 = in.VSd1.text();
    s.VSd2 = in.VSd2.text();
    s.eV1 = in.eV1.text();
    s.eV2 = in.eV2.text();
    return s;
}

// The rows, notes, notices and buttons of the window as before any run.
void clearRows(section::Barre3& w) {
    // The rows hold pointers to their boxes, so these copies still clear the real controls of the
    // window.
    std::vector<section::ResultRow> rows(w.tension.begin(), w.tension.end());
    rows.insert(rows.end(), w.shear.begin(), w.shear.end());
    rows.push_back(w.interaction);
    for (const section::ResultRow& row : rows)
        for (TextBox* box : {row.acting, row.resistance, row.ratio}) {
            box->setText("");
            // A row whose check was waived may have been replaced by its notice, so its boxes come
            // back here and the notices are hidden below.
            box->setVisible(true);
        }
    // The colour is separate from the text: an emptied ratio box would otherwise keep the colour
    // of the last result.
    for (TextBox* ratio : w.ratioBoxes())
        ratio->setBackColor(common::colore_sola_lettura);
    for (Label* note : {&w.nota_5223g, &w.nota_5224f, &w.nota_5226, &w.nota_5234i})
        note->setCaption("");
    for (Label* note : {&w.nota_tre_bordi, &w.nota_elemento_sottile}) {
        note->setCaption("");
        note->setBorder(false);
    }
    for (Label* notice : {&w.Label47, &w.Label48, &w.Label41, &w.Label49})
        notice->setVisible(false);
    for (Label* exponent : {&w.esponente_N, &w.esponente_V})
        exponent->setCaption("a");
    w.Command2.setVisible(false);
    w.Command4.setVisible(false);
    w.clearVerdict();
    w.Picture1.canvas().cls();
}

// Every result of the last run goes, so that nothing of it is read or shown as this run's.
void reset(const Run& r, const BarRunSteps& steps) {
    // Also takes away the yellow that an incomplete run leaves on the status line.
    r.in.messaggio_verifica.setBackColor(common::colore_sola_lettura);
    r.in.messaggio_verifica.setCaption("");
    clearRows(r.window);
    steps.clear(r.p);
}

// With `told` set the user has already seen the message, so it is only returned and not shown
// twice. The field name stays empty, as no single box is to blame.
RunOutcome Run::stopped(const std::string& text, bool told) const {
    clearRows(window);
    if (!told) tell(text);
    return {RunEnd::NotComputable, text, ""};
}

// Turns the field of a range violation into its control, so that it can take the focus.
Control& fieldOf(input::Barre1& in, RangeField field) {
    switch (field) {
    case RangeField::hef: return in.hef;
    case RangeField::h: return in.h;
    case RangeField::c1: return in.c1;
    case RangeField::c2: return in.c2;
    case RangeField::c3: return in.c3;
    case RangeField::c4: return in.c4;
    case RangeField::s1: return in.s1;
    case RangeField::s2: return in.s2;
    }
    return in.hef;
}

// An installation limit by its size: a box with -120 gives 120. An empty or unreadable box gives
// no limit at all, which differs from a limit of 0.
std::optional<double> limit(const Run& r, const TextBox& box) {
    const std::optional<double> v = input::boxValue(box, r.format);
    return v ? std::optional(std::abs(*v)) : std::nullopt;
}

// Builds the kernel's input from the boxes as they stand at the call. A box or list entry without
// a number becomes 0, so a 0 in the group does not tell an empty box from a typed zero.
BarGroup groupOf(const Run& r) {
    const input::Barre1& in = r.in;
    BarGroup g;
    g.n = static_cast<int>(r.listed(in.numero_ancoranti).value_or(0));
    g.d = r.listed(in.d).value_or(0);
    g.h_ef = r.typed(in.hef);
    g.h = r.typed(in.h);
    g.h_min = r.typed(in.hmin);
    g.f_ck_cube = r.typed(in.fckcube);
    // Any other index, such as no selection, leaves the state at its default instead of picking
    // one.
    const int state = in.condizione_cls.listIndex();
    if (state == 1) g.state = ConcreteState::Cracked;
    if (state == 2) g.state = ConcreteState::NonCracked;
    g.denseReinforcement = in.armatura_supporto.listIndex() == 2;
    g.crackControl = in.armatura_fessurazione.value() == 1;
    const int edge = in.armatura_bordo.listIndex();
    // Index 2 is straight bars and 3 is stirrups; every other index, no selection included, counts
    // as no edge reinforcement.
    g.edgeReinforcement = edge == 2   ? EdgeReinforcement::StraightBars
                          : edge == 3 ? EdgeReinforcement::Stirrups
                                      : EdgeReinforcement::None;
    g.c = {r.typed(in.c1), r.typed(in.c2), r.typed(in.c3), r.typed(in.c4)};
    g.s1 = r.typed(in.s1);
    g.s2 = r.typed(in.s2);
    g.seismic = in.verifica_sismica.value() == 1;
    g.italian = r.italian();
    return g;
}

} // namespace

RunOutcome verifyBarGroup(Program& program, const BarRunSteps& steps) {
    Run r{program, program.form<input::Barre1>(), program.form<section::Barre3>(),
          program.services().numberFormat(), common::lingua(program)};

    // Required inputs: the first one missing takes the focus, and nothing of the last run changes.
    // The typed boxes hold point text, whatever the regional format (".5" is a half); a number
    // beyond what the calculation can carry is no usable input either.
    // A box whose text the calculation cannot take is named first, and keeps its text and the focus.
    if (const auto refusal = input::refuseUnusableBox(r.in))
        return {RunEnd::OutOfRange, refusal->message, refusal->box->name()};
    const auto read = [](std::string_view text) { return input::withinLargestValue(common::boxValue(text)); };
    // The box may be reported for two reasons: a number that is too large ends the run as out of
    // range, anything else as incomplete. Only a text box can hold such a number, hence the cast;
    // a list goes straight to the request below.
    if (const auto missingInput = firstMissingBarInput(inputState(r), read)) {
        // Such a number is named with its limit and keeps its text.
        if (const auto* box = dynamic_cast<const TextBox*>(&r.in.control(*missingInput)); box != nullptr) {
            if (const auto message = input::refuseBeyondLargestValue(program, *box, r.format)) {
                r.in.control(*missingInput).setFocus();
                return {RunEnd::OutOfRange, *message, *missingInput};
            }
        }
        program.services().beep();
        r.in.messaggio_verifica.setBackColor(colors::yellow);
        // The request names the field that stops the run, where the focus goes.
        const forms::Control& missing = r.in.control(*missingInput);
        r.in.messaggio_verifica.setCaption(
            common::byLanguage(r.lingua, "      Attenzione! È necessario completare tutti i campi richiesti.",
                               "          Caution! It is necessary to complete all required boxes.") +
            common::byLanguage(r.lingua, " Primo campo da completare: ", " First box to complete: ") +
            input::requiredFieldName(r.in, missing) + ".");
        r.in.control(*missingInput).setFocus();
        return {RunEnd::Incomplete, r.in.messaggio_verifica.caption(), *missingInput};
    }
    reset(r, steps);

    // The field checks as when their boxes are left; the run goes on with what they leave, unless
    // one of them could not put its least value into its box.
    if (!r.in.rerunFieldChecks()) {
        // The field is taken from the focus, and its name stays empty when no control has it.
        const Control* field = r.in.activeControl();
        return {RunEnd::OutOfRange, "", field != nullptr ? field->name() : ""};
    }

    const BarResinData firstCert = steps.resinData(program);
    if (!firstCert.values) return r.stopped(firstCert.refusal);

    // Read after the field checks, so that the group holds the values they leave in the boxes.
    const BarGroup g = groupOf(r);
    RangeInput range;
    range.hef = g.h_ef;
    range.h = g.h;
    range.c = g.c;
    range.s1 = g.s1;
    range.s2 = g.s2;
    range.hefmin = limit(r, r.in.hefmin);
    range.hefmax = limit(r, r.in.hefmax);
    range.hmin = limit(r, r.in.hmin);
    range.cmin = limit(r, r.in.cmin);
    range.smin = limit(r, r.in.smin);
    range.format = r.format;
    // The limits are tested before any load is distributed, so the rows are still empty from the
    // reset and need no second clearing.
    if (const auto violation = firstRangeViolation(range, r.italian())) {
        common::showWarningIn(program, r.italian(), violation->message);
        Control& field = fieldOf(r.in, violation->field);
        field.setFocus();
        return {RunEnd::OutOfRange, violation->message, field.name()};
    }

    const BarDistribution first = steps.distribute(program);
    // Tested before the loads: a compressed group has its own ending, and would otherwise be
    // reported as missing loads. Its message is the one that the distribution left on the status
    // line.
    if (first.compressed) return {RunEnd::Compressed, r.in.messaggio_verifica.caption(), ""};
    if (!first.stopped.empty()) return r.stopped(first.stopped, true);
    if (!first.loads) return r.notComputable(missing(r.italian() ? "sollecitazioni" : "load distribution"));

    // The frames come from the forces on the single bars in the first distribution, and the same
    // choice serves the shear checks, the interaction and the verdict further down.
    const Frames frames = framesOf(first.loads->N, first.loads->V);
    showBarFrames(r.window, frames);
    const auto tension = barTensionChecks(g, *firstCert.values, first.loads->tension, frames.tension);
    if (!tension.ok()) return r.notComputable(tension.error());
    showBarTension(r.window, tension.value(), r.lingua, r.format);

    // The steel shear resistance with lever arm takes the tension of this run's distribution.
    const BarDistribution second = steps.distribute(program);
    if (!second.stopped.empty()) return r.stopped(second.stopped, true);
    if (!second.loads) return r.notComputable(missing(r.italian() ? "sollecitazioni" : "load distribution"));
    const BarResinData secondCert = steps.resinData(program);
    if (!secondCert.values) return r.stopped(secondCert.refusal);
    // A reference into `secondCert`, which must therefore live until the shear checks are done.
    const BarCertification& cert = *secondCert.values;

    // Stays empty when the shears act one way; the shear checks then receive no rating by bar.
    std::optional<PryoutOfBar> byBar;
    if (!loads::shearsActOneWay(second.loads->shear.V1, second.loads->shear.V2)) {
        const Computed<PryoutOfBar> rated =
            steps.pryoutByBar(program, g, cert, tension.value(), *second.loads);
        if (!rated.ok()) return r.notComputable(rated.error());
        byBar = rated.value();
    }
    const auto shear = barShearChecks(g, cert, tension.value(), second.loads->shear, byBar, frames.shear);
    // The tension rows are already on the window here; stopping clears them too, so half a
    // verification is never left standing.
    if (!shear.ok()) return r.notComputable(shear.error());
    showBarShear(r.window, shear.value(), r.lingua, r.format);
    if (frames.shear) showUsedUpResistance(r.in.messaggio_verifica, {&shear->steel.row});

    // Without interaction the verdict receives no value, rather than a 0 that would read as a
    // computed ratio.
    std::optional<double> beta_NV;
    if (frames.interaction) {
        const InteractionValues values = barInteraction(tension.value(), shear.value(), g.seismic);
        showInteraction(r.window, values, r.format);
        beta_NV = values.beta_NV;
    }
    // Reached only when both sets of checks succeeded, so the detail windows get no values from a
    // run that stopped.
    steps.showDetails(program, tension.value(), shear.value());

    // A completed run in which neither frame applies still shows Command2, but not Command4.
    if (frames.tension || frames.shear) r.window.Command4.setVisible(true);
    r.window.Command2.setVisible(true);
    const BarTension& t = tension.value();
    const BarShear& v = shear.value();
    // The rows are passed by address, in the order of the window; they belong to `tension` and
    // `shear`, which last until the return.
    showVerdict(r.window,
                {{&t.steel.row, &t.coneRow.row, &t.combinedRow.row, &t.splittingRow.row},
                 {&v.steel.row, &v.pryoutRow.row, &v.edgeRow.row},
                 frames.tension,
                 frames.shear,
                 beta_NV},
                r.lingua);
    return completedRun();
}

} // namespace tenacor::designer::verification
