/*
 * Fills the detail windows with the results of finished checks. Each writer pairs the members of a
 * result struct with box addresses and hands them to the callbacks of a DetailTarget, so the
 * writers themselves never touch a control. familyDetails builds the target that does reach the
 * controls, finding each one by window and name at the moment of the write. The pry-out writer
 * also changes captions and visibility, because its one frame serves two sets of values.
 */
#include "designer/verification/detail_values.h"

#include "common/number_text.h"
#include "designer/verification/kernel/pryout_captions.h"
#include "designer/verification/kernel/shown_value.h"

namespace tenacor::designer::verification {

using namespace boxes;

// The four callbacks share one lookup, which holds the program by reference and a copy of the
// family, so the target must not outlive the program. The lookup runs again on every write, and a
// null result skips that write without an error.
DetailTarget familyDetails(forms::Program& program, const resin::ResinWindows& family) {
    const auto control = [&program, family](const loads::BoxAddress& box) {
        return loads::detailWindow(program, box.window, family.family).find(box.control);
    };
    // The number format is taken once, when the target is built, and every value written through
    // that target uses it.
    const auto format = program.services().numberFormat();
    return {[control, format](const loads::BoxAddress& box, double value) {
                if (forms::Control* c = control(box)) c->setText(common::twoDecimals(value, format));
            },
            [control](const loads::BoxAddress& box, const std::string& text) {
                if (forms::Control* c = control(box)) c->setText(text);
            },
            [control](const loads::BoxAddress& label, const std::string& caption) {
                if (forms::Control* c = control(label)) c->setCaption(caption);
            },
            [control](const loads::BoxAddress& label, bool visible) {
                if (forms::Control* c = control(label)) c->setVisible(visible);
            }};
}

void writeConeDetails(const DetailWriter& write, const ConeValues& v) {
    write(N0Rkc_cono, v.N0_Rk_c);
    write(areas::AcN_cono, v.A_c_N);
    write(A0cN_cono, v.A0_c_N);
    write(rappAcN_cono, v.areaRatio);
    write(psisN_cono, v.psi_s_N);
    write(psireN_cono, v.psi_re_N);
    write(psiecN1_cono, v.psi_ec_N1);
    write(psiecN2_cono, v.psi_ec_N2);
    write(NRkc_cono, v.N_Rk);
    write(NRdc, v.N_Rd);
}

void writeCombinedDetails(const DetailWriter& write, const CombinedValues& v) {
    write(N0Rkp_comb, v.N0_Rk_p);
    write(areas::ApN_comb, v.A_p_N);
    write(A0pN_comb, v.A0_p_N);
    write(rappApN_comb, v.areaRatio);
    write(psisNp, v.psi_s_Np);
    write(psireNp, v.psi_re_Np);
    write(psiecNp1, v.psi_ec_Np1);
    write(psiecNp2, v.psi_ec_Np2);
    write(psi0gNp, v.psi0_g_Np);
    write(psigNp, v.psi_g_Np);
    write(NRkp, v.N_Rk_p);
    write(NRdp, v.N_Rd_p);
}

// Splitting arrives in the same struct as the concrete cone but goes to its own boxes. It also
// shows psi_h_sp, which the cone writer leaves out.
void writeSplittingDetails(const DetailWriter& write, const ConeValues& v) {
    write(N0Rkc_split, v.N0_Rk_c);
    write(areas::AcN_split, v.A_c_N);
    write(A0cN_split, v.A0_c_N);
    write(rappAcN_split, v.areaRatio);
    write(psisN_split, v.psi_s_N);
    write(psireN_split, v.psi_re_N);
    write(psiecN1_split, v.psi_ec_N1);
    write(psiecN2_split, v.psi_ec_N2);
    write(psihsp, v.psi_h_sp);
    write(NRksp, v.N_Rk);
    write(NRdsp, v.N_Rd);
}

namespace {

// The subscripts of lines 1 to 9 of the pry-out frame: those of the cone or of the bond set.
void pryoutSubscripts(const DetailTarget& target, bool bond) {
    // The three arrays run in parallel: entry k of the labels takes entry k of the chosen
    // subscript set. With k = 5, Label39 reads "s,N" for the cone and "s,Np" for the bond. A line
    // added to one array must be added to the others and to the loop bound.
    const char* const labels[] = {"Label80", "Label4",  "Label16", "Label47", "Label49",
                                  "Label39", "Label37", "Label35", "Label87"};
    const char* const cone[] = {"Rk,c", "c,N", "c,N", "c,N", "c,N", "s,N", "re,N", "ec,N", "Rk,c"};
    const char* const bonded[] = {"Rk,p", "c,Np", "c,Np", "c,Np", "c,Np", "s,Np", "re,Np", "ec,Np", "Rk,p"};
    for (int k = 0; k < 9; ++k)
        target.caption({DetailWindow::Shear, labels[k]}, bond ? bonded[k] : cone[k]);
    // The group factor belongs to the bond set only: "y" is psi in the symbol font.
    target.caption({DetailWindow::Shear, "Label42"}, bond ? "y" : "-");
    // For the cone this label is hidden, so its caption need not be reset; the next bond result
    // shows it again and sets the text.
    target.show({DetailWindow::Shear, "Label43"}, bond);
    if (bond) target.caption({DetailWindow::Shear, "Label43"}, "g,Np");
}

} // namespace

void writePryoutDetails(const DetailTarget& target, const PryoutValues& v, const ConeValues& cone,
                        const std::optional<CombinedValues>& bond, double A_V_N_c, double A_V_N_p) {
    // The bond set is used only when it governs and its values were passed in; otherwise the cone
    // set is shown. This test also guards every dereference of `bond` below.
    const bool bondSet = v.bondGoverns && bond;
    pryoutSubscripts(target, bondSet);
    target.caption({DetailWindow::Shear, pryoutShearLabel}, pryoutShearOfGroup);
    const DetailWriter& write = target.value;
    if (bondSet) {
        write(N0Rkc_pryout, bond->N0_Rk_p);
        // Only the projected area is converted here, so 45000 mm² is written as 450; the reference
        // area on the next line is written as it comes.
        write(AcN_pryout, A_V_N_p / mm2PerCm2);
        write(A0cN_pryout, bond->A0_p_N);
        write(psisN_pryout, bond->psi_s_Np);
        write(psireN_pryout, bond->psi_re_Np);
        // The group factor comes from the pry-out values and not from the tension set: the bar
        // checks rate pry-out with all bars of the group, but combined pull-out with the tensioned
        // bars only.
        write(psigNp_pryout, v.psi_g_Np);
    } else {
        write(N0Rkc_pryout, cone.N0_Rk_c);
        write(AcN_pryout, A_V_N_c / mm2PerCm2);
        write(A0cN_pryout, cone.A0_c_N);
        write(psisN_pryout, cone.psi_s_N);
        write(psireN_pryout, cone.psi_re_N);
        // The cone has no group factor, so the box takes a dash as text in place of a number left
        // from an earlier bond result.
        target.text(psigNp_pryout, "-");
    }
    // These three come from the pry-out result in both cases, since they depend on the shear areas
    // and eccentricity and not on the tension check.
    write(rappAcN_pryout, v.areaRatio);
    write(psiecN_pryout, v.psi_ec);
    write(NRkc_pryout, v.N_Rk);
}

void writeSeismicPryout(const DetailTarget& target, const SeismicBond& bond, double N_Rk_seis) {
    target.value(tauRkseis_pryout, bond.tau_Rk_seis);
    target.value(NRkseis_pryout, N_Rk_seis);
}

void writeEdgeDetails(const DetailWriter& write, const EdgeValues& v) {
    write(psireV, v.psi_re_V);
    write(V0Rkc, v.V0_Rk_c);
    write(AcV, v.A_c_V);
    write(A0cV, v.A0_c_V);
    write(rappAcV, v.areaRatio);
    write(psisV, v.psi_s_V);
    write(psiecV, v.psi_ec_V);
    write(psihV, v.psi_h_V);
    write(psialfaV, v.psi_alpha_V);
    write(VRkc, v.V_Rk_c);
    write(VRdc, v.V_Rd_c);
    write(VgSd_bordo, v.V);
}

void writeWaivedDetails(const DetailTarget& target, std::span<const loads::BoxAddress> details, int mode) {
    for (const loads::BoxAddress& box : details)
        target.text(box, "-");
    // `mode` indexes the table directly, so the caller must pass a valid row.
    const ModeBoxes& m = modeBoxes[mode];
    for (const loads::BoxAddress& box : {m.seismicResistance, m.copy, m.seismicCopy})
        target.text(box, "-");
}

void writeModeResult(const DetailTarget& target, int mode, bool seismic, std::optional<double> R_d_seis,
                     const std::string& ratio) {
    const ModeBoxes& m = modeBoxes[mode];
    if (seismic) {
        // Without a seismic resistance the box keeps its present content, while both copies are
        // still written.
        if (R_d_seis) target.value(m.seismicResistance, *R_d_seis);
        target.text(m.copy, "-");
        target.text(m.seismicCopy, ratio);
    } else {
        // An ordinary verification writes this one box and leaves the two seismic boxes of the row
        // as they are.
        target.text(m.copy, ratio);
    }
}

} // namespace tenacor::designer::verification
