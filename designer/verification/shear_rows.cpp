// The shear checks of a rod group on the windows: steel of the most loaded anchor, pry-out of the
// group (or anchor by anchor through its seam) and concrete edge failure towards the governing
// edge with the need of that check, each with its details and its seismic variant.
#include "common/language.h"
#include "designer/resin/resin_boxes.h"
#include "designer/verification/check_boxes.h"
#include "designer/verification/detail_values.h"
#include "designer/verification/kernel/concrete_edge.h"
#include "designer/verification/kernel/pryout.h"
#include "designer/verification/kernel/shown_value.h"
#include "designer/verification/kernel/steel.h"
#include "designer/verification/rod_checks.h"

#include <algorithm>

namespace tenacor::designer::verification {

using namespace boxes;

namespace {

RowPlace place(RunContext& run, ShearRow row) {
    auto& w = run.window;
    switch (row) {
    case steelV: return {w.shear[0], 4};
    case pryoutV: return {w.shear[1], 5};
    case edgeV: break;
    }
    return {w.shear[2], 6, RowNotices{&w.Label41, &w.Label49}};
}

// The layouts in the order 1, 2, 3, 4, 6, 8 anchors.
int layoutIndex(int n) {
    switch (n) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 2;
    case 4: return 3;
    case 6: return 4;
    default: return 5;
    }
}

// Each edge with its lateral distances, the spacing and number of anchors along it, and the
// shear that the distribution sends towards it.
EdgeGroupInput edgeInput(const RunContext& run) {
    constexpr int alongEdges13[] = {1, 1, 3, 2, 3, 3};
    constexpr int alongEdges24[] = {1, 2, 1, 2, 2, 3};
    constexpr int parallelColumnEdge3[] = {0, 1, 0, 1, 1, 2};
    constexpr int parallelRowEdge4[] = {0, 0, 2, 1, 2, 2};
    const int k = layoutIndex(run.in.n);
    const auto& c = run.in.c;
    const auto& e = run.loads.edges;
    const auto& g = run.loads.group;
    EdgeGroupInput in;
    in.state = run.in.state;
    in.reinforcement = run.in.edgeReinforcement;
    in.d = run.in.d;
    in.h_ef = run.in.hef;
    in.h = run.in.h;
    in.f_ck_cube = run.in.fckcube;
    in.gamma_Mc_V = run.resin.gammaMcV;
    in.edges[0] = {c[0], c[1], c[3], run.in.s2, alongEdges13[k], e.V1kN, g.V2kc[0], e.VTOTc[0], e.dc[0]};
    in.edges[1] = {c[1], c[0], c[2], run.in.s1, alongEdges24[k], e.V2kP, g.V1kr[0], e.VTOTc[1], e.dc[1]};
    in.edges[2] = {
        c[2],       c[1],   c[3], run.in.s2, alongEdges13[k], e.V1kP, g.V2kc[parallelColumnEdge3[k]],
        e.VTOTc[2], e.dc[2]};
    in.edges[3] = {c[3],       c[0],   c[2], run.in.s1, alongEdges24[k], e.V2kN, g.V1kr[parallelRowEdge4[k]],
                   e.VTOTc[3], e.dc[3]};
    return in;
}

// The note that a narrow, thin member has a more precise calculation, judged on the governing edge.
void thinMemberNote(RunContext& run, const EdgeInput& edge) {
    auto& w = run.window;
    if ((edge.a == 0 && edge.b == 0) || !w.Frame2.visible()) return;
    if (!run.in.bondProduct && !run.in.annexC) return;
    const double limit = 1.5 * edge.c;
    const bool thin = std::max(edge.a, edge.b) < limit && run.in.h < limit;
    const char* italian =
        run.in.annexC ? "Procedura semplificata:per ancoraggi in elementi di calcestruzzo sottili e stretti "
                        "l'Annex C propone un calcolo più preciso"
                      : "Procedura semplificata:per ancoraggi in elementi di calcestruzzo sottili e stretti "
                        "il TR029 propone un calcolo più preciso";
    const char* english = run.in.annexC ? "Simplified procedure:Annex C has a more precise calculation for "
                                          "anchorages in a narrow, thin member"
                                        : "Simplified procedure:TR029 has a more precise calculation for "
                                          "anchorages in a narrow, thin member";
    w.nota_elemento_sottile.setCaption(thin ? common::byLanguage(run.in.lingua, italian, english) : "");
    w.nota_elemento_sottile.setBorder(thin);
    w.nota_5234i.setCaption(thin ? common::byLanguage(run.in.lingua, "punto 5.2.3.4 i)", "section 5.2.3.4 i)")
                                 : "");
}

} // namespace

ResultRow steelShear(RunContext& run) {
    const RowPlace row = place(run, steelV);
    const auto V_Rd = V_Rd_s(run.resin.VRks, run.resin.gammaMsV);
    if (!V_Rd.ok()) return failedRow(run, row, V_Rd.error());
    run.write(VRds, V_Rd.value());
    // With a lever arm, a tension at or above N_Rd,s leaves no bending resistance: a failure to
    // show, not a check that cannot be computed.
    if (V_Rd.value() == 0)
        return fillExhaustedRow(run, row, run.loads.VhSd, noBendingCapacityText(run.in.italian));
    return fillRow(run, row, run.loads.VhSd, V_Rd.value(), "V_Rd,s");
}

namespace {

// The seismic bond strength of the pry-out; none without the seismic verification or for the
// product verified by Annex C, which has no bond term.
std::optional<Computed<SeismicBond>> rodSeismicBond(const RunContext& run) {
    if (!run.in.seismic || !run.in.bondProduct) return std::nullopt;
    std::optional<double> alpha_N_seis;
    // The factors run steel, cone, combined, splitting in tension as the tension rows do.
    if (run.resin.seismic) alpha_N_seis = run.resin.seismic->alfaseisCategory[combinedN];
    return seismicBond(run.resin.tauRkcr, alpha_N_seis, run.in.d, run.in.hef);
}

} // namespace

ResultRow pryoutRow(RunContext& run) {
    const RowPlace row = place(run, pryoutV);
    if (!run.cone) return failedRow(run, row, missing("N0_Rk,c"));
    std::optional<SeismicBond> bond;
    if (const auto seismic = rodSeismicBond(run)) {
        if (!seismic->ok()) return failedRow(run, row, seismic->error());
        bond = seismic->value();
    }
    PryoutCase shown;
    // The case the row takes: the one shown, or in a seismic verification the one rated with the
    // seismic bond strength.
    PryoutCase rowCase;
    if (loads::shearsActOneWay(run.loads.shears.V1, run.loads.shears.V2)) {
        PryoutInput in;
        in.N0_Rk_c = run.cone->N0_Rk_c;
        in.A0_c_N = run.cone->A0_c_N;
        in.psi_s_N = run.cone->psi_s_N;
        in.psi_re_N = run.cone->psi_re_N;
        in.s_cr_N = run.resin.scrN_cert;
        in.A_V_N_c = run.areas.AVNc;
        if (run.in.bondProduct) {
            if (!run.combined) return failedRow(run, row, missing("N0_Rk,p"));
            PryoutInput::Bond b;
            b.N0_Rk_p = run.combined->N0_Rk_p;
            b.A0_p_N = run.combined->A0_p_N;
            b.psi_s_Np = run.combined->psi_s_Np;
            b.psi_re_Np = run.combined->psi_re_Np;
            b.s_cr_Np = run.resin.scrNp_cert;
            b.A_V_N_p = run.areas.AVNp;
            b.state = run.in.state;
            b.tau_Rk = run.tau_Rk();
            b.d = run.in.d;
            b.h_ef = run.in.hef;
            b.f_ck_cube = run.in.fckcube;
            b.psi_c = run.in.psic_cls;
            in.bond = b;
        }
        in.n = run.in.n;
        in.s1 = run.in.s1;
        in.s2 = run.in.s2;
        in.eccentricity =
            torsionEccentricity(run.in.n, run.in.MSd3, run.in.VSd1, run.in.VSd2, run.in.s1, run.in.s2);
        in.k = run.resin.kcp;
        in.gamma_Mcp = run.resin.gammaMcp;
        const auto group = pryoutOfGroup(in);
        if (!group.ok()) return failedRow(run, row, group.error());
        writePryoutDetails(detailTarget(run), group.value(), *run.cone, run.combined, run.areas.AVNc,
                           run.areas.AVNp);
        shown = rowCase = {group->N_Rk, run.loads.group.VgSd_pryout.value_or(0)};
        if (bond) {
            const auto seismic = seismicPryoutOfGroup(in, *bond);
            if (!seismic.ok()) return failedRow(run, row, seismic.error());
            rowCase.N_Rk = seismic->N_Rk;
        }
    } else {
        PryoutBasicValues basic;
        basic.N0_Rk_c = run.cone->N0_Rk_c;
        basic.A0_c_N = run.cone->A0_c_N;
        if (run.combined) {
            basic.N0_Rk_p = run.combined->N0_Rk_p;
            basic.A0_p_N = run.combined->A0_p_N;
        }
        if (bond) basic.N0_Rk_p_seis = bond->N0_Rk_p;
        const auto anchor = run.steps.pryoutByAnchor(run.program, basic);
        if (!anchor.ok()) return failedRow(run, row, anchor.error());
        shown = rowCase = {anchor->N_Rk, anchor->V_Sd};
        if (bond) {
            if (!anchor->seismic) return failedRow(run, row, missing("N_Rk (pry-out, seismic)"));
            rowCase = *anchor->seismic;
        }
    }
    if (auto error = requirePositive(run.resin.kcp, "k")) return failedRow(run, row, *error);
    if (auto error = requirePositive(run.resin.gammaMcp, "gamma_Mcp")) return failedRow(run, row, *error);
    run.write(VRkcp, carried(V_Rk_cp(*run.resin.kcp, shown.N_Rk)));
    run.write(VRdcp, V_Rd_cp(*run.resin.kcp, *run.resin.gammaMcp, shown.N_Rk));
    if (bond) writeSeismicPryout(detailTarget(run), *bond, rowCase.N_Rk);
    return fillRow(run, row, rowCase.V_Sd, V_Rd_cp(*run.resin.kcp, *run.resin.gammaMcp, rowCase.N_Rk),
                   "V_Rd,cp");
}

ResultRow concreteEdgeRow(RunContext& run) {
    const RowPlace row = place(run, edgeV);
    const EdgeGroupInput in = edgeInput(run);
    const auto edge = concreteEdge(in);
    if (!edge.ok()) return failedRow(run, row, edge.error());
    const bool farFromEdges = edgeCheckWaivedFarFromEdges(run.in.n, run.in.c, run.in.hef, run.in.d);
    if (!edge->governing || farFromEdges) {
        const std::string reason = edgeWaiverReason(edge->waiver, farFromEdges, run.in.italian);
        waiveRow(run, row, edgeDetailBoxes, reason);
        // Far from every edge the check is waived, not empty: its ratio still counts.
        if (!edge->governing) return notRequiredRow(reason);
        return withWaivedRatio(run, row.seismicIndex, notRequiredRow(reason), edge->governing->V,
                               edge->governing->V_Rd_c);
    }
    const EdgeValues& v = *edge->governing;
    writeEdgeDetails(detailTarget(run).value, v);
    thinMemberNote(run, in.edges[v.edge - 1]);
    return fillRow(run, row, v.V, v.V_Rd_c, "V_Rd,c");
}

} // namespace tenacor::designer::verification
