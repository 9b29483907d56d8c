#include "designer/pryout/kernel/governing_anchor_frame.h"

#include "designer/verification/kernel/shown_value.h"

namespace tenacor::designer::pryout {

using verification::carried;
using verification::mm2PerCm2;
using verification::PryoutSet;

verification::Computed<GoverningAnchorFrame>
governingAnchorFrame(const PryoutByAnchor& rating, const loads::NodeValues& V, const ShownBasics& shown) {
    if (rating.governing < 1) return verification::missing("n");
    const AnchorRating& a = rating.governingAnchor();
    GoverningAnchorFrame f;
    f.node = rating.governing;
    f.V = V[f.node - 1];
    // On equal resistances the frame shows the bond set; the resistance is the same number.
    const bool cone = !rating.bondVariant || a.N_Rk_c < a.N_Rk_p;
    f.set = cone ? PryoutSet::Cone : PryoutSet::Bond;
    f.N0_Rk = carried(cone ? shown.N0_Rk_c : shown.N0_Rk_p);
    f.A = carried((cone ? a.A_c_N : a.A_p_N) / mm2PerCm2);
    f.A0 = carried(cone ? shown.A0_c_N : shown.A0_p_N);
    if (!(f.A0 > 0)) return verification::notPositive(cone ? "A0_c,N" : "A0_p,N");
    f.areaRatio = verification::areaRatio(f.A, f.A0);
    f.psi_s = carried(cone ? a.psi_s_N : a.psi_s_Np);
    f.psi_re = carried(cone ? rating.psi_re_N : rating.psi_re_Np);
    f.psi_ec = carried(cone ? rating.psi_ec_N : rating.psi_ec_Np);
    if (!cone) f.psi_g = carried(rating.psi_g_Np);
    f.N_Rk = carried(cone ? a.N_Rk_c : a.N_Rk_p);
    return f;
}

verification::Computed<GoverningAnchorFrame> ratedAnchorFrame(PryoutByAnchorInput in, ShownBasics shown,
                                                              std::optional<double> N0_Rk_p) {
    if (N0_Rk_p && in.bond) {
        in.bond->N0_Rk_p = N0_Rk_p;
        shown.N0_Rk_p = *N0_Rk_p;
    }
    const auto rating = pryoutByAnchor(in);
    if (!rating.ok()) return rating.error();
    return governingAnchorFrame(rating.value(), in.V, shown);
}

} // namespace tenacor::designer::pryout
