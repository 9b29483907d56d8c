/*
 * Connects the bar verification run to the windows: it clears old results, gathers certification
 * values and loads, and shows the intermediate values afterwards. barResinData and barDistribution
 * each return either data or the reason why there is none, and leave the conversion to
 * barCertification and barLoadsOf, which touch no window. clearBarRun belongs at the start of a
 * run, since barDistribution repeats the distribution without clearing the boxes.
 * showBarCheckDetails comes last, because it copies ratios from the result rows of Barre3, which
 * must be filled by then.
 */
#include "designer/bars/bar_run_steps.h"

#include "common/language.h"
#include "common/number_text.h"
#include "designer/areas/area_boxes.h"
#include "designer/bars/bar_loads.h"
#include "designer/input/barre1.h"
#include "designer/resin/resin_boxes.h"
#include "designer/resin/resin_window_glue.h"
#include "designer/section/bar_verification_window.h"
#include "designer/verification/check_boxes.h"
#include "designer/verification/detail_values.h"
#include "designer/verification/kernel/bar_run_rules.h"
#include "designer/verification/rod_distribution_run.h"

#include <cmath>
#include <string>

namespace tenacor::designer::bars {

using namespace tenacor::forms;
using verification::BarCertification;
using verification::BarLoads;

namespace {

// The mode runs from 0 to 6: four tension modes, then three shear modes. A gap from 0 to 3 picks
// the tension gap factor; any other value picks the shear one at mode - 4. With gap -1 the mode
// must therefore be 4 or more, as the unsigned subtraction would otherwise wrap round to a huge
// index.
verification::SeismicFactors factors(const resin::SeismicFactors& s, int gap, std::size_t mode) {
    verification::SeismicFactors f;
    f.alpha_gap = gap >= 0 && gap < 4 ? s.alfagap[static_cast<std::size_t>(gap)] : s.alfagapV[mode - 4];
    f.alpha_seis = s.alfaseis[mode];
    f.alpha_X_seis = s.alfaseisCategory[mode];
    return f;
}

// An empty box gives no value, which the checks can tell apart from a typed 0.
std::optional<double> typedValue(const TextBox& box) {
    if (box.text().empty()) return std::nullopt;
    return common::pointValue(box.text());
}

// Empties a box of a bar detail window that is open; a closed window is rebuilt empty.
void clearBox(Program& p, const loads::BoxAddress& box) {
    if (Form* window = loads::loadedDetailWindow(p, box.window, base::FamilyKind::Bars))
        if (Control* c = window->find(box.control)) c->setText("");
}

// What a completed run adds to the certification window: the drill hole, the seismic bond strength
// (none is certified for bars) and the concrete-class factor. The bending resistance is the resin
// data's own; a product that does not certify it leaves the box empty, never a value of another run.
void closingValues(Program& p, const verification::BarTension&, const verification::BarShear&) {
    auto& in = p.form<input::Barre1>();
    const auto format = p.services().numberFormat();
    const verification::DetailTarget target = verification::familyDetails(p, resin::barWindows);
    const std::string product = in.prodotto.text();
    // The drill hole is written for these two products alone, and only if the diameter can be read
    // and has an entry. The cast drops decimals, so 12.7 is looked up as 12.
    if (product == "Tenacor RX 720" || product == "Tenacor ZR LS")
        if (const auto d = common::regionalValue(in.d.text(), format))
            if (const auto d0 = verification::d0_bar_drill_hole(static_cast<int>(*d)))
                target.text(verification::boxes::d0_cert, std::to_string(*d0));
    target.text(verification::boxes::tauRkseis, "-");
    target.text(verification::boxes::psic, in.psic_cls.text());
}

// The intermediate values of the checks in the bar details, as the rod run writes its own: a waived
// check shows "-", every row its seismic resistance and the copy of its ratio as the row shows it.
void checkDetails(Program& p, const verification::BarTension& tension, const verification::BarShear& shear) {
    using namespace verification;
    const DetailTarget target = familyDetails(p, resin::barWindows);
    const bool seismic = p.form<input::Barre1>().verifica_sismica.value() == 1;
    const section::Barre3& w = p.form<section::Barre3>();
    // The resistance comes from the check itself, but the ratio is copied as text from the result
    // row, so that both windows show the same rounding.
    const auto result = [&](int mode, const ModeRow& row, const section::ResultRow& shown) {
        writeModeResult(target, mode, seismic, row.R_d_seis, shown.ratio->text());
    };

    writeConeDetails(target.value, tension.cone);
    writeCombinedDetails(target.value, tension.combined);
    result(0, tension.steel, w.tension[0]);
    result(1, tension.coneRow, w.tension[1]);
    result(2, tension.combinedRow, w.tension[2]);
    // Both conditions count: the check must be required and its values must exist before they are
    // dereferenced. In all other cases the splitting boxes are written as waived, under the same
    // mode number 3.
    if (tension.splittingNeed == SplittingNeed::Required && tension.splitting) {
        writeSplittingDetails(target.value, *tension.splitting);
        result(3, tension.splittingRow, w.tension[3]);
    } else {
        writeWaivedDetails(target, splittingDetailBoxes, 3);
    }

    target.value(boxes::VRds, shear.steel.R_d);
    result(4, shear.steel, w.shear[0]);
    // The group values of pry-out are optional, while the resistances below are written in either
    // case.
    if (shear.group)
        writePryoutDetails(target, *shear.group, tension.cone, tension.combined, shear.A_V_N_c,
                           shear.A_V_N_p);
    target.value(boxes::VRkcp, shear.V_Rk_cp);
    target.value(boxes::VRdcp, shear.V_Rd_cp);
    if (shear.seismicBond) writeSeismicPryout(target, *shear.seismicBond, shear.N_Rk_seis);
    result(5, shear.pryoutRow, w.shear[1]);
    // Edge details need a governing edge, no waiver and a group that is not far from the edges. If
    // one of these fails, the row is shown as waived, so no edge values appear beside a check that
    // was not made.
    if (shear.edge.governing && shear.edge.waiver == EdgeResult::Waiver::None && !shear.edgeFarFromEdges) {
        writeEdgeDetails(target.value, *shear.edge.governing);
        result(6, shear.edgeRow, w.shear[2]);
    } else {
        writeWaivedDetails(target, edgeDetailBoxes, 6);
    }
}

} // namespace

verification::BarResinData barResinData(Program& p) {
    const resin::ResinValues values = resin::barProductData(p);
    // Every language other than English gets the Italian text.
    const bool italian = common::lingua(p) != common::English;
    // Tested before the conversion, so that values from a failed reading do not reach the checks.
    if (values.failed) return {std::nullopt, verification::resinStopText(values, italian)};
    auto& in = p.form<input::Barre1>();
    return {barCertification(values, common::regionalValue(in.psic_cls.text(), p.services().numberFormat())),
            ""};
}

verification::BarDistribution barDistribution(Program& p) {
    // The run has emptied every value at its start: each call works everything out again.
    const BarLoadsOutcome outcome = distributeBarLoads(p, BarLoadsCall::Again);
    // The flag alone reports a compressed group and the message stays empty, because the status
    // line already tells the user. A stop is the reverse: no flag, but the message that was shown.
    if (outcome.end == BarLoadsOutcome::End::CompressedGroup) return {std::nullopt, true, ""};
    if (outcome.end == BarLoadsOutcome::End::Stopped) return {std::nullopt, false, outcome.message};
    auto& in = p.form<input::Barre1>();
    // The torsion moment and shears are read from the input boxes themselves, since the
    // distribution does not hand back what was typed. The group values passed below are those that
    // distributeBarLoads has just filled.
    const TypedShearActions typed{typedValue(in.MSd3), typedValue(in.VSd1), typedValue(in.VSd2)};
    return {barLoadsOf(outcome.distribution, p.form<section::Barre3>().group, typed), false, ""};
}

void clearBarRun(Program& p) {
    resin::clearBarResinData(p);
    clearBarLoads(p);
    for (const verification::boxes::NamedBox& b : verification::boxes::all)
        clearBox(p, b.box);
    // These three area boxes are cleared by name, in addition to the list above.
    for (const loads::BoxAddress& box : {areas::AcN_cono, areas::ApN_comb, areas::AcN_split})
        clearBox(p, box);
}

void showBarCheckDetails(Program& p, const verification::BarTension& tension,
                         const verification::BarShear& shear) {
    checkDetails(p, tension, shear);
    closingValues(p, tension, shear);
}

BarCertification barCertification(const resin::ResinValues& v, std::optional<double> psi_c) {
    BarCertification c;
    c.N_Rk_s = v.NRks;
    c.gamma_Ms = v.gammaMs;
    // One partial factor for the concrete cone, the combined failure and splitting.
    c.gamma_Mc = c.gamma_Mp = c.gamma_Msp = v.gammaMp;
    c.tau_Rk_cr = v.tauRkcr;
    c.tau_Rk_ucr = v.tauRkucr;
    c.s_cr_N = v.scrN_cert;
    c.c_cr_N = v.ccrN_cert;
    c.s_cr_Np = v.scrNp_cert;
    c.c_cr_Np = v.ccrNp_cert;
    c.s_cr_sp = v.scrsp_cert;
    c.c_cr_sp = v.ccrsp_cert;
    c.psi_c = psi_c;
    c.V_Rk_s = v.VRks;
    c.gamma_Ms_V = v.gammaMsV;
    c.k = v.kcp;
    c.gamma_Mcp = v.gammaMcp;
    c.gamma_Mc_V = v.gammaMcV;
    // Without seismic data the factors keep their defaults.
    if (v.seismic) {
        const resin::SeismicFactors& s = *v.seismic;
        c.steelN = factors(s, 0, 0);
        // For tension the gap index equals the mode: 0 steel, 1 cone, 2 combined, 3 splitting.
        // checkDetails numbers its rows the same way, so a change of order must be made in both
        // places.
        c.coneN = factors(s, 1, 1);
        c.combinedN = factors(s, 2, 2);
        c.splittingN = factors(s, 3, 3);
        // Here -1 selects the shear gap factors: mode 4 reads entry 0 of alfagapV but entry 4 of
        // alfaseis.
        c.steelV = factors(s, -1, 4);
        c.pryoutV = factors(s, -1, 5);
        c.edgeV = factors(s, -1, 6);
    }
    return c;
}

BarLoads barLoadsOf(const loads::Distribution& d, const section::BarGroupValues& group,
                    const TypedShearActions& typed) {
    BarLoads l;
    // Forces come from the distribution and areas from the group, so both arguments must belong to
    // the same call.
    l.N = d.Nanc;
    l.V = d.Vanc;
    l.tension.N_h_Sd = d.tension.NhSd;
    l.tension.N_g_Sd = d.tension.NgSd;
    l.tension.nt = d.tension.nt;
    l.tension.e_N1 = d.tension.ec1;
    l.tension.e_N2 = d.tension.ec2;
    l.tension.A_c_N = group.AcN;
    l.tension.A_p_N = group.ApN;
    l.tension.A_sp_N = group.AspN;
    l.shear.V_h_Sd = d.VhSd;
    // If the distribution gives no separate pry-out shear, the size of the total is used: a VTOTk
    // of -12 counts as 12.
    l.shear.V_g_Sd = d.group.VgSd_pryout.value_or(std::abs(d.group.VTOTk));
    l.shear.V1_rows = d.group.V1kr;
    l.shear.V2_columns = d.group.V2kc;
    l.shear.V1 = d.shears.V1;
    l.shear.V2 = d.shears.V2;
    l.shear.A_V_N_c = group.AVNc;
    l.shear.A_V_N_p = group.AVNp;
    l.shear.edges.V = d.edges.VTOTc;
    l.shear.edges.V1kN = d.edges.V1kN;
    l.shear.edges.V2kP = d.edges.V2kP;
    l.shear.edges.V1kP = d.edges.V1kP;
    l.shear.edges.V2kN = d.edges.V2kN;
    // The edge check gets its own copy of the row and column shears that the shear loads carry
    // above; keep the two pairs equal.
    l.shear.edges.V1_rows = d.group.V1kr;
    l.shear.edges.V2_columns = d.group.V2kc;
    l.shear.edges.dc = d.edges.dc;
    l.shear.M_T = typed.M_T;
    l.shear.V_Sd1 = typed.V_Sd1;
    l.shear.V_Sd2 = typed.V_Sd2;
    return l;
}

} // namespace tenacor::designer::bars
