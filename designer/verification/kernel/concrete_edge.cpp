/*
 * Computes the concrete edge resistance in shear for up to four edges and keeps the edge with the
 * largest utilisation. concreteEdge settles the case without edges, checks the shared inputs, then
 * calls edgeValues for each edge whose distance is not 0. A distance of 0 stands for no edge
 * throughout, so the formulas treat it as a case of its own. edgeCheckWaivedFarFromEdges is a
 * separate test that concreteEdge does not apply, and edgeWaiverReason puts either kind of waiver
 * into words.
 */
#include "designer/verification/kernel/concrete_edge.h"

#include "designer/verification/kernel/shown_value.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tenacor::designer::verification {

namespace {
constexpr double k1_V_cracked = 1.7;
constexpr double k1_V_nonCracked = 2.4;
constexpr double N_per_kN = 1000;
constexpr double farEdgeDepths = 10;    // c > 10 h_ef
constexpr double farEdgeDiameters = 60; // c > 60 d
constexpr double l_f_maxPerD = 8;       // l_f <= 8 d
} // namespace

double k1_V(ConcreteState state) {
    return state == ConcreteState::Cracked ? k1_V_cracked : k1_V_nonCracked;
}

// A 12 mm rod embedded 200 mm counts with 8 * 12 = 96 mm.
double l_f(double h_ef, double d) {
    return std::min(h_ef, l_f_maxPerD * d);
}

// Divides by c, so c must not be 0; concreteEdge skips such edges before they get here.
double V0_Rk_c(ConcreteState state, double d, double l_f, double f_ck_cube, double c) {
    const double alpha = 0.1 * std::sqrt(l_f / c);
    const double beta = 0.1 * std::pow(d / c, 0.2);
    return k1_V(state) * std::pow(d, alpha) * std::pow(l_f, beta) * std::sqrt(f_ck_cube) * std::pow(c, 1.5) /
           N_per_kN;
}

double A0_c_V(double c) {
    return 4.5 * c * c;
}

// With c 100, h 120, a 0, b 80, n 2 and s 200, side is 150 and the area is 120 * (150 + 200 + 80)
// = 51600 mm².
double A_c_V(double c, double h, double a, double b, int n, double s) {
    const double side = 1.5 * c;
    const auto lateral = [&](double x) { return x == 0 ? side : std::min(x, side); };
    return std::min(h, side) * (lateral(a) + (n - 1) * std::min(s, 3 * c) + lateral(b));
}

double psi_s_V(double c, double a, double b) {
    if (a == 0 && b == 0) return 1;
    // A plain minimum would take the 0 of a side without edge as the smaller distance. With a 0, b
    // 90 and c 100 the factor is 0.7 + 0.3 * 90 / 150 = 0.88.
    const double c2 = a == 0 ? b : b == 0 ? a : std::min(a, b);
    return std::min(0.7 + 0.3 * c2 / (1.5 * c), 1.0);
}

double psi_h_V(double c, double h) {
    return std::max(std::sqrt(1.5 * c / h), 1.0);
}

// The absolute values keep the angle between 0 and pi / 2 whatever the signs of P and Q; testing P
// for 0 first avoids the division by it.
double alpha_V(double P, double Q) {
    if (Q == 0) return 0;
    if (P == 0) return std::numbers::pi / 2;
    return std::atan(std::abs(Q) / std::abs(P));
}

double psi_alpha_V(double alpha_V) {
    const double cosine = std::cos(alpha_V);
    const double sine = std::sin(alpha_V) / 2.5;
    return std::sqrt(1 / (cosine * cosine + sine * sine));
}

// Only the part of e that remains after the cosine counts, so the factor tends to 1 as the shear
// turns parallel to the edge.
double psi_ec_V(double e, double alpha_V, double c) {
    const double e_V = std::abs(e * std::cos(alpha_V));
    return std::min(1 / (1 + 2 * e_V / (3 * c)), 1.0);
}

double psi_re_V(ConcreteState state, EdgeReinforcement reinforcement) {
    if (state == ConcreteState::NonCracked) return 1;
    switch (reinforcement) {
    case EdgeReinforcement::None: return 1;
    case EdgeReinforcement::StraightBars: return 1.2;
    case EdgeReinforcement::Stirrups: return 1.4;
    }
    // Reached only by a value outside the enumerators, which then counts as no reinforcement.
    return 1;
}

// edge counts from 1 while the array counts from 0. The state and gamma_Mc_V are dereferenced
// unchecked, so a caller must have verified them as concreteEdge does.
EdgeValues edgeValues(const EdgeGroupInput& in, int edge, double psi_re) {
    const EdgeInput& e = in.edges[edge - 1];
    EdgeValues v;
    v.edge = edge;
    v.V0_Rk_c = carried(V0_Rk_c(*in.state, in.d, l_f(in.h_ef, in.d), in.f_ck_cube, e.c));
    v.A0_c_V = carried(A0_c_V(e.c) / mm2PerCm2);
    v.A_c_V = carried(A_c_V(e.c, in.h, e.a, e.b, e.n, e.s) / mm2PerCm2);
    v.areaRatio = areaRatio(v.A_c_V, v.A0_c_V);
    v.psi_s_V = carried(psi_s_V(e.c, e.a, e.b));
    v.psi_h_V = carried(psi_h_V(e.c, in.h));
    const double angle = alpha_V(e.P, e.Q);
    v.psi_ec_V = carried(psi_ec_V(e.e, angle, e.c));
    v.psi_alpha_V = carried(psi_alpha_V(angle));
    v.psi_re_V = psi_re;
    v.V_Rk_c =
        carried(v.V0_Rk_c * v.areaRatio * v.psi_s_V * v.psi_h_V * v.psi_ec_V * v.psi_re_V * v.psi_alpha_V);
    v.V_Rd_c = carried(v.V_Rk_c / *in.gamma_Mc_V);
    v.V = e.V;
    // Without a positive resistance the quotient is replaced by 0; concreteEdge turns that case
    // into a failure when shear acts on the edge.
    v.utilisation = v.V_Rd_c > 0 ? v.V / v.V_Rd_c : 0;
    return v;
}

Computed<EdgeResult> concreteEdge(const EdgeGroupInput& in) {
    EdgeResult result;
    const bool anyEdge =
        std::any_of(in.edges.begin(), in.edges.end(), [](const EdgeInput& e) { return e.c != 0; });
    // Comes before the input checks, so a group without edges is waived even when the concrete
    // state or gamma_Mc_V is missing.
    if (!anyEdge) {
        result.waiver = EdgeResult::Waiver::NoEdge;
        return result;
    }
    if (!in.state) return missing("condizione cls / concrete state");
    if (auto error = requirePositive(in.gamma_Mc_V, "gamma_Mc,V")) return *error;
    if (!(in.h_ef > 0)) return notPositive("h_ef");
    if (!(in.d > 0)) return notPositive("d");
    if (!(in.h > 0)) return notPositive("h");
    const double psi_re = carried(psi_re_V(*in.state, in.reinforcement));

    for (int edge = 1; edge <= 4; ++edge) {
        if (in.edges[edge - 1].c == 0) continue;
        const EdgeValues v = edgeValues(in, edge, psi_re);
        if (!(v.V_Rd_c > 0) && v.V > 0) return notPositive("V_Rd,c");
        // The later edge wins a tie, so that equal edges show the same one every run.
        if (!result.governing || v.utilisation >= result.governing->utilisation) result.governing = v;
    }
    // governing is set here, since at least one edge has a distance other than 0. It holds the
    // largest utilisation, so 0 means that no edge has one above 0.
    if (result.governing->utilisation == 0) {
        result.governing.reset();
        result.waiver = EdgeResult::Waiver::NoShearTowardsEdge;
    }
    return result;
}

// With h_ef 100 and d 12 the limits are 1000 and 720 mm: an edge at 900 fails the first, and one
// at exactly 1000 fails too. Without any edge the answer is false, as that case has its own
// waiver.
bool edgeCheckWaivedFarFromEdges(int anchors, const std::array<double, 4>& c, double h_ef, double d) {
    if (anchors != 2 && anchors != 3) return false;
    bool anyEdge = false;
    for (double x : c) {
        if (x == 0) continue;
        anyEdge = true;
        if (!(x > farEdgeDepths * h_ef) || !(x > farEdgeDiameters * d)) return false;
    }
    return anyEdge;
}

// A waiver from concreteEdge takes precedence over farFromEdges; with neither, the text is empty.
std::string edgeWaiverReason(EdgeResult::Waiver waiver, bool farFromEdges, bool italian) {
    if (waiver == EdgeResult::Waiver::NoEdge) return italian ? "Nessun bordo assegnato" : "No edge is given";
    if (waiver == EdgeResult::Waiver::NoShearTowardsEdge)
        return italian ? "Nessun taglio verso un bordo assegnato" : "No shear acts towards a given edge";
    if (farFromEdges)
        return italian ? "Ogni bordo oltre 10 h_ef e 60 d" : "Every edge beyond 10 h_ef and 60 d";
    return {};
}

} // namespace tenacor::designer::verification
