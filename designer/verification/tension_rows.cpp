// The tension checks of a rod group on the windows: steel of the most loaded anchor, concrete
// cone, combined pull-out and concrete (pull-out for the product verified by Annex C) and
// splitting of the tensioned anchors, each with its details and its seismic variant.
#include "common/language.h"
#include "common/number_text.h"
#include "designer/areas/area_boxes.h"
#include "designer/resin/resin_boxes.h"
#include "designer/verification/check_boxes.h"
#include "designer/verification/detail_values.h"
#include "designer/verification/kernel/splitting_need.h"
#include "designer/verification/rod_checks.h"

#include <utility>

namespace tenacor::designer::verification {

using namespace boxes;

namespace {

// The returned writer holds run by reference, so it must be used while that run context is still
// alive; here each one is passed straight to a details function.
DetailWriter writer(const RunContext& run) {
    return [&run](const loads::BoxAddress& box, double value) { run.write(box, value); };
}

// The second number is the index of the row's seismic variant: tension takes 0 to 3 and the shear
// rows go on from 4. Splitting is handled after the switch, and is the one tension row with notice
// labels, because it is the one that can be waived.
RowPlace place(RunContext& run, TensionRow row) {
    auto& w = run.window;
    switch (row) {
    case steelN: return {w.tension[0], 0};
    case coneN: return {w.tension[1], 1};
    case combinedN: return {w.tension[2], 2};
    case splittingN: break;
    }
    return {w.tension[3], 3, RowNotices{&w.Label47, &w.Label48}};
}

// Shared by the cone and splitting checks, which differ only in the critical distances and the
// projected area passed in. Everything else, the eccentricities and the partial factor included,
// is the same for both, so a change here moves both results.
ConeInput coneInput(const RunContext& run, std::optional<double> c_cr, std::optional<double> s_cr, double A) {
    ConeInput c;
    c.state = run.in.state;
    c.f_ck_cube = run.in.fckcube;
    c.h_ef = run.in.hef;
    c.A_c_N = A;
    c.c_cr = c_cr;
    c.s_cr = s_cr;
    c.c_nearest = c_nearest(run.in.c);
    c.denseReinforcement = run.in.denseReinforcement;
    c.e_N1 = run.loads.tension.ec1;
    c.e_N2 = run.loads.tension.ec2;
    c.gamma_M = run.resin.gammaMp; // gamma_Mc and gamma_Msp of the resin are gamma_Mp
    return c;
}

// The third tension row and its frames in the tension and seismic tension details.
void combinedCaption(RunContext& run, const char* italian, const char* english, const char* frameItalian,
                     const char* frameEnglish) {
    // The caption depends on the product, so both combinedRow and pullOutRow set it before they
    // compute anything. A row that then fails still carries the right name.
    run.window.etichetta_rottura_combinata.setCaption(common::byLanguage(run.in.lingua, italian, english));
    const std::string frame = common::byLanguage(run.in.lingua, frameItalian, frameEnglish);
    run.caption(loads::DetailWindow::Tension, "Frame2", frame);
    run.caption(loads::DetailWindow::SeismicTension, "Frame3", frame);
}

} // namespace

// The resistance comes ready from the resin data, so nothing is computed here. The load is NhSd,
// that of a single anchor, where the other tension rows take NgSd of the group.
ResultRow steelTension(RunContext& run) {
    return fillRow(run, place(run, steelN), run.loads.tension.NhSd, run.resin.NRds, "N_Rd,s (NRds)");
}

ResultRow concreteConeRow(RunContext& run) {
    const RowPlace row = place(run, coneN);
    const auto cone = concreteCone(coneInput(run, run.resin.ccrN_cert, run.resin.scrN_cert, run.areas.AcN));
    if (!cone.ok()) return failedRow(run, row, cone.error());
    const ConeValues& v = cone.value();
    // Kept for the shear side: pryoutRow takes N0_Rk,c, A0_c,N and the edge and reinforcement
    // factors from here, and fails its row when run.cone is empty. It is stored only after a
    // successful calculation.
    run.cone = v;
    writeConeDetails(writer(run), v);
    return fillRow(run, row, run.loads.tension.NgSd, v.N_Rd, "N_Rd,c");
}

ResultRow combinedRow(RunContext& run) {
    combinedCaption(run, "Combinata", "Combined", "Rottura Combinata", "Combined failure");
    const RowPlace row = place(run, combinedN);
    CombinedInput c;
    c.state = run.in.state;
    c.d = run.in.d;
    c.h_ef = run.in.hef;
    c.f_ck_cube = run.in.fckcube;
    c.tau_Rk = run.tau_Rk();
    c.A_p_N = run.areas.ApN;
    c.s_cr_Np = run.resin.scrNp_cert;
    c.c_cr_Np = run.resin.ccrNp_cert;
    c.c_nearest = c_nearest(run.in.c);
    c.denseReinforcement = run.in.denseReinforcement;
    c.e_N1 = run.loads.tension.ec1;
    c.e_N2 = run.loads.tension.ec2;
    // The number of anchors comes from the load distribution, not from the layout as run.in.n
    // would give it.
    c.n = run.loads.tension.nt;
    c.s1 = run.in.s1;
    c.s2 = run.in.s2;
    c.psi_c = run.in.psic_cls;
    c.gamma_Mp = run.resin.gammaMp;
    const auto combined = combinedPullOut(c);
    if (!combined.ok()) return failedRow(run, row, combined.error());
    const CombinedValues& v = combined.value();
    // pryoutRow needs these values for a bond product and reports N0_Rk,p as missing without them.
    run.combined = v;
    writeCombinedDetails(writer(run), v);
    return fillRow(run, row, run.loads.tension.NgSd, v.N_Rd_p, "N_Rd,p");
}

// Fills the same third row as combinedRow, for a product without a bond calculation. The boxes of
// the area, spacing and edge factors get a dash because this resistance does not use them, and
// run.combined is left as it was.
ResultRow pullOutRow(RunContext& run) {
    combinedCaption(run, "Pull-Out", "Pull-Out", "Rottura Pull-Out", "Pull-Out failure");
    const RowPlace row = place(run, combinedN);
    for (const loads::BoxAddress& box : {N0Rkp_comb, areas::ApN_comb, A0pN_comb, rappApN_comb, psisNp,
                                         psireNp, psiecNp1, psiecNp2, psi0gNp, psigNp})
        run.writeText(box, "-");
    // N_Rk,p of one anchor, as the product's certificate gives it and its resin data wrote it.
    const auto N_Rk_p = common::regionalValue(run.text(NRkp), run.in.format);
    const auto pullOut = N_Rd_p(N_Rk_p, run.resin.gammaMp);
    if (!pullOut.ok()) return failedRow(run, row, pullOut.error());
    run.write(NRdp, pullOut.value());
    // Set against the tension of the whole tensioned group, on the safe side.
    return fillRow(run, row, run.loads.tension.NgSd, pullOut.value(), "N_Rd,p");
}

// No value means that the check is required and splittingRow has to fill the row. A returned row
// is final: either the error of the need itself or the waiver with its reason.
std::optional<ResultRow> splittingNeedStep(RunContext& run) {
    SplittingNeedInput in;
    in.c = run.in.c;
    in.c_cr_sp = run.resin.ccrsp_cert;
    in.h = run.in.h;
    // A minimum thickness that is not given counts as 0 here, while the splitting check receives
    // the optional value itself.
    in.h_min = run.in.hmin.value_or(0);
    in.cracked = run.in.state == ConcreteState::Cracked;
    in.crackControlReinforcement = run.in.crackControlReinforcement;
    const auto need = splittingNeed(in);
    // errorRow is not given the run, so a failure at this point leaves the boxes of the splitting
    // row untouched.
    if (!need.ok()) return errorRow(need.error(), run.in.italian);
    if (need.value() == SplittingNeed::Required) return std::nullopt;
    const RowPlace row = place(run, splittingN);
    waiveRow(run, row, splittingDetailBoxes, splittingWaiverReason(need.value(), run.in.italian));
    return notRequiredRow(splittingWaiverReason(need.value(), run.in.italian));
}

// Computes splitting like a cone, but with the critical distances and the area of splitting, and
// with the member thickness as a further input. The values are not kept in the run, unlike those
// of the cone.
ResultRow splittingRow(RunContext& run) {
    const RowPlace row = place(run, splittingN);
    const auto split = splitting(coneInput(run, run.resin.ccrsp_cert, run.resin.scrsp_cert, run.areas.AspN),
                                 SplittingThickness{run.in.h, run.in.hmin});
    if (!split.ok()) return failedRow(run, row, split.error());
    const ConeValues& v = split.value();
    writeSplittingDetails(writer(run), v);
    return fillRow(run, row, run.loads.tension.NgSd, v.N_Rd, "N_Rd,sp");
}

// Adds to a waived row the ratio that the splitting check would have had, without writing its
// details.
ResultRow waivedSplittingRow(RunContext& run, ResultRow waived) {
    const auto split = splitting(coneInput(run, run.resin.ccrsp_cert, run.resin.scrsp_cert, run.areas.AspN),
                                 SplittingThickness{run.in.h, run.in.hmin});
    // A waived check must not turn into a failure, so when its resistance cannot be computed the
    // row goes back unchanged, without a ratio.
    if (!split.ok()) return waived;
    return withWaivedRatio(run, place(run, splittingN).seismicIndex, std::move(waived),
                           run.loads.tension.NgSd, split->N_Rd);
}

} // namespace tenacor::designer::verification
