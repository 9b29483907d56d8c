#include "designer/pryout/kernel/node_resistance.h"

#include "designer/pryout/kernel/anchor_areas.h"
#include "designer/verification/kernel/concrete_cone.h"
#include "designer/verification/kernel/shown_value.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tenacor::designer::pryout {

using verification::characteristicDistance;
using verification::CheckError;
using verification::missing;
using verification::notPositive;
using verification::psi_re_N;
using verification::psi_s_N;

namespace {
std::string ofAnchor(const char* quantity, int k) {
    return std::string(quantity) + " (ancorante / anchor " + std::to_string(k) + ")";
}
} // namespace

namespace {
// A / s_cr² as the frame shows the two areas, in cm² with two decimals.
double shownAreaRatio(double A, double s_cr) {
    using verification::carried;
    using verification::mm2PerCm2;
    return verification::areaRatio(carried(A / mm2PerCm2), carried(s_cr * s_cr / mm2PerCm2));
}
} // namespace

double N_Rk_c(double A_c_N, double s_cr_N, double N0_Rk_c, double psi_re_N, double psi_ec_N, double psi_s_N) {
    return shownAreaRatio(A_c_N, s_cr_N) * N0_Rk_c * psi_re_N * psi_ec_N * psi_s_N;
}

double N_Rk_p(double A_p_N, double s_cr_Np, double N0_Rk_p, double psi_re_Np, double psi_ec_Np,
              double psi_s_Np, double psi_g_Np) {
    return shownAreaRatio(A_p_N, s_cr_Np) * N0_Rk_p * psi_re_Np * psi_ec_Np * psi_s_Np * psi_g_Np;
}

int governingNode(int n, const loads::NodeValues& r) {
    int governing = 0;
    for (int k : layoutNodes(n))
        if (governing == 0 || r[k - 1] > r[governing - 1]) governing = k;
    return governing;
}

verification::Computed<PryoutByAnchor> pryoutByAnchor(const PryoutByAnchorInput& in) {
    if (!layoutShape(in.group.n)) return missing("n");
    const auto c_crSize = characteristicDistance(in.c_cr_N, "c_cr,N");
    if (!c_crSize.ok()) return c_crSize.error();
    const auto s_crSize = characteristicDistance(in.s_cr_N, "s_cr,N");
    if (!s_crSize.ok()) return s_crSize.error();
    if (!in.N0_Rk_c) return missing("N0_Rk,c");
    const double c_cr_N = c_crSize.value();
    const double s_cr_N = s_crSize.value();

    PryoutByAnchor out;
    out.psi_re_N = psi_re_N(in.h_ef, in.denseReinforcement);
    const loads::NodeValues A_c = anchorAreas(in.group, {s_cr_N, c_cr_N});

    double c_cr_Np = 0, s_cr_Np = 0, N0_Rk_p = 0;
    loads::NodeValues A_p{};
    if (in.bond) {
        const auto& b = *in.bond;
        const auto c_crNpSize = characteristicDistance(b.c_cr_Np, "c_cr,Np");
        if (!c_crNpSize.ok()) return c_crNpSize.error();
        const auto s_crNpSize = characteristicDistance(b.s_cr_Np, "s_cr,Np");
        if (!s_crNpSize.ok()) return s_crNpSize.error();
        if (!b.N0_Rk_p) return missing("N0_Rk,p");
        out.bondVariant = true;
        c_cr_Np = c_crNpSize.value();
        s_cr_Np = s_crNpSize.value();
        N0_Rk_p = *b.N0_Rk_p;
        out.psi_re_Np = out.psi_re_N;
        A_p = anchorAreas(in.group, {s_cr_Np, c_cr_Np});
    }

    loads::NodeValues r{};
    for (int k : layoutNodes(in.group.n)) {
        AnchorRating& a = out.anchors[k - 1];
        a.used = true;
        a.A_c_N = A_c[k - 1];
        // One governing edge distance serves both edge factors.
        a.c_k = c_k(in.group, k, c_cr_N);
        a.psi_s_N = psi_s_N(a.c_k, c_cr_N);
        a.N_Rk_c = N_Rk_c(a.A_c_N, s_cr_N, *in.N0_Rk_c, out.psi_re_N, out.psi_ec_N, a.psi_s_N);
        a.N_Rk = a.N_Rk_c;
        if (out.bondVariant) {
            a.A_p_N = A_p[k - 1];
            a.psi_s_Np = psi_s_N(a.c_k, c_cr_Np);
            a.N_Rk_p =
                N_Rk_p(a.A_p_N, s_cr_Np, N0_Rk_p, out.psi_re_Np, out.psi_ec_Np, a.psi_s_Np, out.psi_g_Np);
            a.bondGoverns = a.N_Rk_p < a.N_Rk_c;
            if (a.bondGoverns) a.N_Rk = a.N_Rk_p;
        }
        if (!(a.N_Rk > 0)) return notPositive(ofAnchor(a.bondGoverns ? "N_Rk,p" : "N_Rk,c", k));
        a.r = in.V[k - 1] / a.N_Rk;
        r[k - 1] = a.r;
    }
    out.governing = governingNode(in.group.n, r);
    return out;
}

} // namespace tenacor::designer::pryout
