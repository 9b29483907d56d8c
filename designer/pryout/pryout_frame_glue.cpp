#include "pryout_frame_glue.h"

#include "common/number_text.h"
#include "designer/base/design_events.h"
#include "designer/input/ancoraggi1.h"
#include "designer/loads/loads_window_glue.h"
#include "designer/pryout/kernel/governing_anchor_frame.h"
#include "designer/pryout/kernel/node_resistance.h"
#include "designer/resin/resin_boxes.h"
#include "designer/verification/kernel/shown_value.h"
#include "pryout_frame_boxes.h"

namespace tenacor::designer::pryout {

using namespace tenacor::forms;
using verification::Computed;
using verification::PryoutAnchorCase;
using verification::PryoutBasicValues;

namespace {

// The member reinforcement list: its heading, "Normale" ("Normal"), "Infittita" ("Dense").
constexpr int denseReinforcementItem = 2;

std::optional<double> shown(Program& p, const BoxAddress& a) {
    const Form* window = loads::loadedDetailWindow(p, a.window);
    if (window == nullptr) return std::nullopt;
    return common::regionalValue(window->control<TextBox>(a.control).text(), p.services().numberFormat());
}

Computed<PryoutAnchorCase> failed(Program& p, const verification::CheckFailure& error) {
    clearPryoutFrame(p);
    return error;
}

Computed<PryoutAnchorCase> runFrame(Program& p, const PryoutBasicValues& basics) {
    clearPryoutFrame(p);
    auto& in = p.form<input::Ancoraggi1>();
    const auto format = p.services().numberFormat();

    PryoutByAnchorInput x;
    x.group.n = static_cast<int>(common::regionalValue(in.numero_ancoranti.text(), format).value_or(0));
    x.group.c = {common::pointValue(in.c1.text()), common::pointValue(in.c2.text()),
                 common::pointValue(in.c3.text()), common::pointValue(in.c4.text())};
    x.group.s1 = common::pointValue(in.s1.text());
    x.group.s2 = common::pointValue(in.s2.text());
    x.h_ef = common::pointValue(in.hef.text());
    x.denseReinforcement = in.armatura_supporto.listIndex() == denseReinforcementItem;
    x.c_cr_N = shown(p, resin::ccrN_cert);
    x.s_cr_N = shown(p, resin::scrN_cert);
    x.N0_Rk_c = basics.N0_Rk_c;
    if (basics.N0_Rk_p)
        x.bond = PryoutByAnchorInput::Bond{shown(p, resin::ccrNp_cert), shown(p, resin::scrNp_cert),
                                           basics.N0_Rk_p};
    const auto& loads = p.globals<loads::PublishedLoads>().last;
    if (!loads) return failed(p, verification::missing("V_Sd"));
    x.V = loads->Vanc;

    const auto rated = pryoutByAnchor(x);
    if (!rated.ok()) return failed(p, rated.error());
    // The bond set of the governing anchor needs its reference area shown.
    const AnchorRating& governing = rated->governingAnchor();
    const bool bondSet = rated->bondVariant && !(governing.N_Rk_c < governing.N_Rk_p);
    if (bondSet && !basics.A0_p_N) return failed(p, verification::missing("A0_p,N"));
    const ShownBasics shownBasics{basics.N0_Rk_c, basics.A0_c_N, basics.N0_Rk_p.value_or(0),
                                  basics.A0_p_N.value_or(0)};
    const auto values = governingAnchorFrame(rated.value(), x.V, shownBasics);
    if (!values.ok()) return failed(p, values.error());
    const GoverningAnchorFrame& f = values.value();
    std::optional<verification::PryoutCase> seismic;
    if (basics.N0_Rk_p_seis) {
        const auto s = ratedAnchorFrame(x, shownBasics, basics.N0_Rk_p_seis);
        if (!s.ok()) return failed(p, s.error());
        seismic = verification::PryoutCase{s->N_Rk, s->V};
    }

    showGoverningAnchor(verification::familyDetails(p, resin::rodWindows), f);
    // The check goes on with the resistance as the frame shows it and the anchor's shear itself.
    return PryoutAnchorCase{f.N_Rk, f.V, seismic};
}

} // namespace

void showGoverningAnchor(const verification::DetailTarget& target, const GoverningAnchorFrame& f) {
    target.value(N0Rkc_pryout, f.N0_Rk);
    target.value(AcN_pryout, f.A);
    target.value(A0cN_pryout, f.A0);
    target.value(rappAcN_pryout, f.areaRatio);
    target.value(psisN_pryout, f.psi_s);
    target.value(psireN_pryout, f.psi_re);
    target.value(psiecN_pryout, f.psi_ec);
    if (f.psi_g)
        target.value(psigNp_pryout, *f.psi_g);
    else
        target.text(psigNp_pryout, "-");
    target.value(NRkc_pryout, f.N_Rk);
    target.value(VgSd_pryout, f.V);

    const verification::PryoutCaptions& s = verification::pryoutCaptions(f.set);
    const SymbolLabels& l = pedici_pryout;
    const auto label = [](const char* name) { return BoxAddress{shearDetails, name}; };
    target.caption(label(l.N0), s.N0);
    target.caption(label(l.A), s.A);
    target.caption(label(l.A0), s.A0);
    for (const char* ratio : {l.ratioA, l.ratioA0})
        target.caption(label(ratio), s.ratio);
    target.caption(label(l.psi_s), s.psi_s);
    target.caption(label(l.psi_re), s.psi_re);
    target.caption(label(l.psi_ec), s.psi_ec);
    target.caption(label(l.psi_g), s.psiGlyph);
    target.show(label(l.psi_gSub), s.groupSubscript);
    if (s.groupSubscript) target.caption(label(l.psi_gSub), "g,Np");
    target.caption(label(l.N), s.N);
    target.caption(label(verification::pryoutShearLabel), verification::pryoutShearOfAnchor);
}

Computed<PryoutAnchorCase> pryoutFrame(Program& program, const PryoutBasicValues& basics) {
    return runFrame(program, basics);
}

Computed<PryoutAnchorCase> pryout_aderenza(Program& program) {
    const auto N0_Rk_c = shown(program, N0Rkc_cono);
    const auto A0_c_N = shown(program, A0cN_cono);
    if (!N0_Rk_c) return failed(program, verification::missing("N0_Rk,c"));
    if (!A0_c_N) return failed(program, verification::missing("A0_c,N"));
    PryoutBasicValues basics{*N0_Rk_c, *A0_c_N, shown(program, N0Rkp_comb), shown(program, A0pN_comb)};
    if (!basics.N0_Rk_p) return failed(program, verification::missing("N0_Rk,p"));
    if (!basics.A0_p_N) return failed(program, verification::missing("A0_p,N"));
    return runFrame(program, basics);
}

Computed<PryoutAnchorCase> pryout_cono(Program& program) {
    const auto N0_Rk_c = shown(program, N0Rkc_cono);
    const auto A0_c_N = shown(program, A0cN_cono);
    if (!N0_Rk_c) return failed(program, verification::missing("N0_Rk,c"));
    if (!A0_c_N) return failed(program, verification::missing("A0_c,N"));
    return runFrame(program, {*N0_Rk_c, *A0_c_N, std::nullopt, std::nullopt});
}

void clearPryoutFrame(Program& program) {
    for (const BoxAddress& a : frameBoxes)
        loads::clearDetailBox(program, a);
}

void subscribeToDesignEvents(Program& program) {
    base::designEvents(program).inputsChanged += [&program](const base::Family& family) {
        if (family.rods()) clearPryoutFrame(program);
    };
}

} // namespace tenacor::designer::pryout
