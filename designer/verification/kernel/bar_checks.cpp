/*
 * Rates a bar group in tension, then in shear, and passes the ratios of all rows to the
 * interaction. Each check turns certification values and loads into a design resistance, and
 * modeRow sets that against the acting force, reduced by the seismic factors where the option is
 * on. barTensionChecks has to run first, because pry-out in barShearChecks starts from its cone
 * and bond values. The first error that counts ends the run and is returned in place of the
 * results; waived checks keep a ratio where one can be computed.
 */
#include "designer/verification/kernel/bar_checks.h"

#include "designer/verification/kernel/group_layout.h"
#include "designer/verification/kernel/shown_value.h"
#include "designer/verification/kernel/steel.h"

namespace tenacor::designer::verification {

namespace {

// The row of one failure mode: the acting value against the design resistance, or against the
// seismic one in a seismic verification. A resistance that is not above 0 cannot be verified.
Computed<ModeRow> modeRow(double acting, double R_d, const SeismicFactors& f, bool seismic, const char* name,
                          bool italian) {
    ModeRow m;
    m.R_d = R_d;
    // A seismic factor that cannot be used ends the row here, so the dereference of R_d_seis below
    // is reached only with a value set.
    if (seismic) {
        const auto R_seis = seismicResistance(R_d, f.alpha_gap, f.alpha_seis, f.alpha_X_seis);
        if (!R_seis.ok()) return R_seis.error();
        m.R_d_seis = R_seis.value();
    }
    m.row = resultRow(acting, seismic ? *m.R_d_seis : R_d, name, italian);
    if (m.row.state == RowState::Error) return notPositive(name);
    // The ratio is kept apart from the row so that waivedRow can replace the displayed row and
    // still leave the ratio for the interaction.
    m.ratio = m.row.ratio;
    return m;
}

// A row that the design method waives: its reason, and the ratio it would have where it can be
// computed, which still counts in the interaction.
ModeRow waivedRow(std::string reason, const Computed<ModeRow>& computed) {
    ModeRow m;
    if (computed.ok()) m = computed.value();
    // Only the displayed row is replaced. A computed ratio of 0.4 stays in `m.ratio` while the row
    // says not required; if the computation failed, the ratio stays empty.
    m.row = notRequiredRow(std::move(reason));
    return m;
}

std::optional<double> tauOf(const BarGroup& g, const BarCertification& cert) {
    // An unknown concrete state gives no bond strength, rather than a default to one of the two
    // values.
    if (!g.state) return std::nullopt;
    return *g.state == ConcreteState::Cracked ? cert.tau_Rk_cr : cert.tau_Rk_ucr;
}

} // namespace

// Runs steel, cone, combined and splitting in that order. Only errors of the rows can be softened
// by a hidden tension frame; a steel, cone or combined resistance that cannot be computed stops
// the run either way.
Computed<BarTension> barTensionChecks(const BarGroup& g, const BarCertification& cert,
                                      const BarTensionLoads& loads, bool tensionFrameShown) {
    BarTension t;
    // With no bar in tension the tension frame stays hidden and its rows verify nothing: a
    // resistance they cannot form there (the cone of no tensioned bar is 0) leaves an error row
    // and must not stop the verification of the shear, as in the rod run.
    auto take = [&](const Computed<ModeRow>& m, ModeRow& into) -> std::optional<CheckFailure> {
        if (m.ok()) {
            into = m.value();
            return std::nullopt;
        }
        if (tensionFrameShown) return m.error();
        // The reset drops any ratio, so a row that failed behind a hidden frame adds nothing to
        // the interaction.
        into = ModeRow{};
        into.row = errorRow(m.error(), g.italian);
        return std::nullopt;
    };
    const auto NRds = N_Rd_s(cert.N_Rk_s, cert.gamma_Ms);
    if (!NRds.ok()) return NRds.error();
    if (auto error =
            take(modeRow(loads.N_h_Sd, NRds.value(), cert.steelN, g.seismic, "N_Rd,s", g.italian), t.steel))
        return *error;

    const std::optional<double> c = c_nearest(g.c);
    const auto cone = concreteCone({g.state, g.f_ck_cube, g.h_ef, loads.A_c_N, cert.c_cr_N, cert.s_cr_N, c,
                                    g.denseReinforcement, loads.e_N1, loads.e_N2, cert.gamma_Mc});
    if (!cone.ok()) return cone.error();
    // Stored before the row is judged, because the shear checks read the basic resistance,
    // reference area and psi factors from here even when the row itself ends in an error.
    t.cone = cone.value();
    if (auto error =
            take(modeRow(loads.N_g_Sd, t.cone.N_Rd, cert.coneN, g.seismic, "N_Rd,c", g.italian), t.coneRow))
        return *error;

    CombinedInput in;
    in.state = g.state;
    in.d = g.d;
    in.h_ef = g.h_ef;
    in.f_ck_cube = g.f_ck_cube;
    in.tau_Rk = tauOf(g, cert);
    in.A_p_N = loads.A_p_N;
    in.s_cr_Np = cert.s_cr_Np;
    in.c_cr_Np = cert.c_cr_Np;
    in.c_nearest = c;
    in.denseReinforcement = g.denseReinforcement;
    in.e_N1 = loads.e_N1;
    in.e_N2 = loads.e_N2;
    in.n = loads.nt; // the bars in tension make the group
    in.s1 = g.s1;
    in.s2 = g.s2;
    in.psi_c = cert.psi_c;
    in.gamma_Mp = cert.gamma_Mp;
    const auto combined = combinedPullOut(in);
    if (!combined.ok()) return combined.error();
    t.combined = combined.value();
    if (auto error =
            take(modeRow(loads.N_g_Sd, t.combined.N_Rd_p, cert.combinedN, g.seismic, "N_Rd,p", g.italian),
                 t.combinedRow))
        return *error;

    const bool cracked = g.state == ConcreteState::Cracked;
    const auto need = splittingNeed({g.c, cert.c_cr_sp, g.h, g.h_min, cracked, g.crackControl});
    if (!need.ok()) return need.error();
    t.splittingNeed = need.value();
    // Splitting is computed before looking at whether it is needed, with its own critical
    // distances and projected area, so that a waived check can still supply a ratio.
    const auto split = splitting({g.state, g.f_ck_cube, g.h_ef, loads.A_sp_N, cert.c_cr_sp, cert.s_cr_sp, c,
                                  g.denseReinforcement, loads.e_N1, loads.e_N2, cert.gamma_Msp},
                                 {g.h, g.h_min});
    // A failure is carried along as the row's error and not returned at once, since it matters
    // only if the check turns out to be required.
    const Computed<ModeRow> splitRow =
        split.ok() ? modeRow(loads.N_g_Sd, split->N_Rd, cert.splittingN, g.seismic, "N_Rd,sp", g.italian)
                   : Computed<ModeRow>(split.error());
    if (split.ok()) t.splitting = split.value();
    if (t.splittingNeed == SplittingNeed::Required) {
        if (auto error = take(splitRow, t.splittingRow)) return *error;
    } else {
        // Here a failed computation is harmless to the run: the row shows the reason for the
        // waiver and its ratio stays empty.
        t.splittingRow = waivedRow(splittingWaiverReason(t.splittingNeed, g.italian), splitRow);
    }

    if (tensionFrameShown)
        t.notes =
            simplifiedNotes({DesignMethod::TR029, g.c, cert.c_cr_Np, cert.c_cr_N, cert.c_cr_sp}, g.italian);
    return t;
}

// Two layers tell two cases apart: an empty optional means no seismic verification, while a
// contained error means that the strength was needed and could not be formed. The cracked bond
// strength is used whatever the state of the group.
std::optional<Computed<SeismicBond>> barSeismicBond(const BarGroup& g, const BarCertification& cert) {
    if (!g.seismic) return std::nullopt;
    return seismicBond(cert.tau_Rk_cr, cert.combinedN.alpha_X_seis, g.d, g.h_ef);
}

// `tension` must come from a successful barTensionChecks for the same group, since its cone and
// combined values feed the pry-out of the group.
Computed<BarShear> barShearChecks(const BarGroup& g, const BarCertification& cert, const BarTension& tension,
                                  const BarShearLoads& loads, const std::optional<PryoutOfBar>& byBar,
                                  bool shearFrameShown) {
    BarShear s;
    const auto VRds = V_Rd_s(cert.V_Rk_s, cert.gamma_Ms_V);
    if (!VRds.ok()) return VRds.error();
    // Zero has to be caught before modeRow, which would turn a resistance of 0 into an error and
    // end the shear checks.
    if (VRds.value() == 0) {
        // With a lever arm, a tension at or above N_Rd,s leaves no bending resistance: a failure
        // to show, not a check that cannot be computed.
        s.steel.R_d = 0;
        if (g.seismic) s.steel.R_d_seis = 0;
        s.steel.row = exhaustedRow(loads.V_h_Sd, noBendingCapacityText(g.italian));
        s.steel.ratio = s.steel.row.ratio;
    } else {
        const auto steel = modeRow(loads.V_h_Sd, VRds.value(), cert.steelV, g.seismic, "V_Rd,s", g.italian);
        if (!steel.ok()) return steel.error();
        s.steel = steel.value();
    }

    // This decides how pry-out is rated: as one group when the shear components act one way,
    // otherwise from the governing bar that the caller supplies.
    s.wholeGroup = loads::shearsActOneWay(loads.V1, loads.V2);
    if (const auto bond = barSeismicBond(g, cert)) {
        if (!bond->ok()) return bond->error();
        s.seismicBond = bond->value();
    }
    // The case the row takes: the static one, or in a seismic verification the one rated with the
    // seismic bond strength.
    PryoutCase rowCase;
    if (s.wholeGroup) {
        PryoutInput in;
        // Only factors that do not depend on the loading are taken over from tension. The
        // projected area and the eccentricity are replaced by those of the shear.
        in.N0_Rk_c = tension.cone.N0_Rk_c;
        in.A0_c_N = tension.cone.A0_c_N;
        in.psi_s_N = tension.cone.psi_s_N;
        in.psi_re_N = tension.cone.psi_re_N;
        in.s_cr_N = cert.s_cr_N;
        in.A_V_N_c = loads.A_V_N_c;
        PryoutInput::Bond b;
        b.N0_Rk_p = tension.combined.N0_Rk_p;
        b.A0_p_N = tension.combined.A0_p_N;
        b.psi_s_Np = tension.combined.psi_s_Np;
        b.psi_re_Np = tension.combined.psi_re_Np;
        b.s_cr_Np = cert.s_cr_Np;
        b.A_V_N_p = loads.A_V_N_p;
        b.state = g.state;
        b.tau_Rk = tauOf(g, cert);
        b.d = g.d;
        b.h_ef = g.h_ef;
        b.f_ck_cube = g.f_ck_cube;
        b.psi_c = cert.psi_c;
        in.bond = b;
        in.n = g.n; // every bar of the group
        in.s1 = g.s1;
        in.s2 = g.s2;
        // A torsion moment enters as an eccentricity of the shear, so pry-out of the group needs
        // no separate torsion check.
        in.eccentricity = torsionEccentricity(g.n, loads.M_T, loads.V_Sd1, loads.V_Sd2, g.s1, g.s2);
        in.k = cert.k;
        in.gamma_Mcp = cert.gamma_Mcp;
        const auto group = pryoutOfGroup(in);
        if (!group.ok()) return group.error();
        s.group = group.value();
        s.A_V_N_c = loads.A_V_N_c;
        s.A_V_N_p = loads.A_V_N_p;
        s.V_Rk_cp = s.group->V_Rk_cp;
        s.V_Rd_cp = s.group->V_Rd_cp;
        rowCase = {s.group->N_Rk, loads.V_g_Sd};
        if (s.seismicBond) {
            const auto seismic = seismicPryoutOfGroup(in, *s.seismicBond);
            if (!seismic.ok()) return seismic.error();
            // Only the resistance changes, because the group's shear is the same in both cases;
            // the static values stored above remain for display.
            rowCase.N_Rk = seismic->N_Rk;
        }
    } else {
        if (!byBar) return missing("N_Rk (pry-out)");
        // Both factors are checked before they are dereferenced below, in the static resistance
        // and again in the seismic one.
        if (auto error = requirePositive(cert.k, "k")) return *error;
        if (auto error = requirePositive(cert.gamma_Mcp, "gamma_Mcp")) return *error;
        s.V_Rk_cp = carried(V_Rk_cp(*cert.k, byBar->N_Rk));
        s.V_Rd_cp = V_Rd_cp(*cert.k, *cert.gamma_Mcp, byBar->N_Rk);
        rowCase = {byBar->N_Rk, byBar->V};
        if (s.seismicBond) {
            if (!byBar->seismic) return missing("N_Rk (pry-out, seismic)");
            // Resistance and shear are replaced together, as a pair from one bar; mixing the
            // static bar's shear with the seismic bar's resistance would rate a bar that does not
            // exist.
            rowCase = *byBar->seismic;
        }
    }
    double V_Rd_row = s.V_Rd_cp;
    if (s.seismicBond) {
        s.N_Rk_seis = rowCase.N_Rk;
        // The seismic N_Rk passes through the same formula as the static one. modeRow then applies
        // the pry-out seismic factors on top, while V_Rd_cp keeps the static value.
        V_Rd_row = V_Rd_cp(*cert.k, *cert.gamma_Mcp, rowCase.N_Rk);
    }
    const auto pryoutRow = modeRow(rowCase.V_Sd, V_Rd_row, cert.pryoutV, g.seismic, "V_Rd,cp", g.italian);
    if (!pryoutRow.ok()) return pryoutRow.error();
    s.pryoutRow = pryoutRow.value();

    const auto edges = edgeInputs(g.n, g.c, g.s1, g.s2, loads.edges);
    if (!edges.ok()) return edges.error();
    EdgeGroupInput ein;
    ein.state = g.state;
    ein.reinforcement = g.edgeReinforcement;
    ein.d = g.d;
    ein.h_ef = g.h_ef;
    ein.h = g.h;
    ein.f_ck_cube = g.f_ck_cube;
    ein.gamma_Mc_V = cert.gamma_Mc_V;
    ein.edges = edges.value();
    // Determined before the edge check is judged, because an error of that check is tolerated only
    // when the group lies far from its edges.
    s.edgeFarFromEdges = edgeCheckWaivedFarFromEdges(g.n, g.c, g.h_ef, g.d);
    const auto edge = concreteEdge(ein);
    if (!edge.ok() && !s.edgeFarFromEdges) return edge.error();
    if (edge.ok()) s.edge = edge.value();
    // Without a governing edge there is no resistance to compare, so the row becomes an error that
    // the branches below may or may not need.
    const Computed<ModeRow> edgeRow = s.edge.governing
                                          ? modeRow(s.edge.governing->V, s.edge.governing->V_Rd_c, cert.edgeV,
                                                    g.seismic, "V_Rd,c", g.italian)
                                          : Computed<ModeRow>(missing("V_Rd,c"));
    // A waiver found by the edge check itself comes first and sets only the displayed row, leaving
    // the ratio empty. The waiver for distant edges keeps the ratio if there is one.
    if (s.edge.waiver != EdgeResult::Waiver::None) {
        s.edgeRow.row = notRequiredRow(edgeWaiverReason(s.edge.waiver, false, g.italian));
    } else if (s.edgeFarFromEdges) {
        s.edgeRow = waivedRow(edgeWaiverReason(EdgeResult::Waiver::None, true, g.italian), edgeRow);
    } else {
        if (!edgeRow.ok()) return edgeRow.error();
        s.edgeRow = edgeRow.value();
    }
    // Edges are numbered from 1 and the array from 0, so governing edge 3 reads entry 2.
    if (shearFrameShown && s.edge.governing && narrowThinMember(ein.edges[s.edge.governing->edge - 1], g.h))
        s.narrowMember = narrowMemberNote(DesignMethod::TR029, g.italian);
    return s;
}

InteractionValues barInteraction(const BarTension& t, const BarShear& s, bool seismic) {
    InteractionInput in;
    // The entries are positional: combined failure comes before the cone here, although the checks
    // run in the opposite order.
    in.tension = {t.steel.ratio, t.combinedRow.ratio, t.coneRow.ratio, t.splittingRow.ratio};
    in.shear = {s.steel.ratio, s.pryoutRow.ratio, s.edgeRow.ratio};
    in.seismic = seismic;
    return interaction(in);
}

} // namespace tenacor::designer::verification
