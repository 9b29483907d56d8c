#include "rebar/kernel/section_stresses.h"

#include "rebar/kernel/neutral_axis.h"

#include <cmath>
#include <vector>

namespace tenacor::rebar::calculation {

namespace {

constexpr double n = 15;           // modular ratio of steel to concrete
constexpr double kNmToKNmm = 1000; // a moment enters as kN·mm
constexpr double balanceTolerance = 0.01;

bool finite(double v) {
    return std::isfinite(v);
}

SectionStresses failed(StopReason reason) {
    SectionStresses state;
    state.failure = reason;
    return state;
}

SectionStresses U0(const HomogenisedSection& g, double N) {
    SectionStresses r;
    r.rule = StressRule::U0;
    r.sigma_s = r.sigma_i = n * N / g.A_id;
    return r;
}

// Uncracked homogenised section under N at its centroid and M_G about it.
SectionStresses U2(const BarSection& s, const HomogenisedSection& g, double N, double M) {
    SectionStresses r;
    r.rule = StressRule::U2;
    r.sigma_s = n * (N / g.A_id + kNmToKNmm * M * (s.d_s() - g.y_G) / g.J);
    r.sigma_i = n * (N / g.A_id - kNmToKNmm * M * (g.y_G - s.c_i) / g.J);
    return r;
}

// The bars alone carry N at mid-height and M: statics about the centroid of the bars, where N at
// mid-height adds N (h/2 - y_st).
SectionStresses U3(const BarSection& s, const HomogenisedSection& g, double N, double M) {
    SectionStresses r;
    r.rule = StressRule::U3;
    const double M_st = kNmToKNmm * M + N * (s.h / 2 - g.y_st);
    r.sigma_s = N / g.A_st + M_st * (s.d_s() - g.y_st) / g.J_st;
    r.sigma_i = N / g.A_st - M_st * (g.y_st - s.c_i) / g.J_st;
    return r;
}

// Stress of the plane through the two bar stresses at height y from the bottom edge.
double barPlaneStress(const BarSection& s, const SectionStresses& r, double y) {
    return r.sigma_i + (r.sigma_s - r.sigma_i) * (y - s.c_i) / (s.d_s() - s.c_i);
}

// Cracked section: the neutral axis of the force at `c` beyond the compressed edge, then the
// stresses that carry N (the first moment S_n of the cracked section about the neutral axis). The
// depth of Newton's method comes first; where it finds none, or one that would put the compressed
// edge in tension, every other root within the section is tried.
SectionStresses cracked(const BarSection& s, double N, bool bottomCompressed, double c) {
    NeutralAxisProblem problem;
    problem.w = s.b;
    problem.h = s.h;
    problem.c = c;
    if (bottomCompressed) {
        problem.d1 = s.d_s(), problem.A1 = s.A_s, problem.d2 = s.c_i, problem.A2 = s.A_i;
    } else {
        problem.d1 = s.d_i(), problem.A1 = s.A_i, problem.d2 = s.c_s, problem.A2 = s.A_s;
    }
    std::vector<double> depths;
    if (const std::optional<double> newton = neutralAxisDepth(problem)) depths.push_back(*newton);
    for (double root : neutralAxisRoots(problem))
        depths.push_back(root);
    bool computable = true;
    for (double x : depths) {
        SectionStresses r;
        r.x = x;
        double S_n = 0;
        if (bottomCompressed) {
            r.rule = StressRule::CB;
            S_n = s.b * x * x / 2 + n * s.A_i * (x - s.c_i) - n * s.A_s * (s.d_s() - x);
        } else {
            r.rule = StressRule::CT;
            S_n = s.b * x * x / 2 + n * s.A_s * (x - s.c_s) - n * s.A_i * (s.d_i() - x);
        }
        if (S_n == 0) {
            computable = false;
            continue;
        }
        r.sigma_c = N * x / S_n;
        if (!(r.sigma_c < 0)) continue; // the edge that should be compressed would pull
        if (bottomCompressed) {
            r.sigma_s = n * r.sigma_c * (x - s.d_s()) / x;
            r.sigma_i = n * r.sigma_c * (x - s.c_i) / x;
        } else {
            r.sigma_i = n * r.sigma_c * (x - s.d_i()) / x;
            r.sigma_s = n * r.sigma_c * (x - s.c_s) / x;
        }
        // The stresses must hold the force where it acts.
        const MomentBalance balance = crackedMomentBalance(s, r, bottomCompressed, c);
        if (std::fabs(balance.moment) <= balanceTolerance * balance.scale) return r;
    }
    return failed(computable ? StopReason::neutralAxisNotFound : StopReason::sectionNotComputable);
}

// Pure bending: the neutral axis of the cracked section is the larger root of
// b x² / 2 + n (A_s + A_i) x - n (A_far d_far + A_near d_near) = 0.
SectionStresses bending(const BarSection& s, double M) {
    const bool bottomCompressed = M > 0;
    const double q2 = s.b / 2;
    const double q1 = n * (s.A_s + s.A_i);
    const double q0 =
        bottomCompressed ? -n * (s.A_s * s.d_s() + s.A_i * s.c_i) : -n * (s.A_s * s.c_s + s.A_i * s.d_i());
    const double x = (-q1 + std::sqrt(q1 * q1 - 4 * q2 * q0)) / (2 * q2);
    SectionStresses r;
    r.x = x;
    if (bottomCompressed) {
        r.rule = StressRule::PB;
        const double J_x = s.b * x * x * x / 3 + n * s.A_i * (x - s.c_i) * (x - s.c_i) +
                           n * s.A_s * (s.d_s() - x) * (s.d_s() - x);
        const double k = kNmToKNmm * M / J_x;
        r.sigma_c = -k * x;
        r.sigma_s = k * n * (s.d_s() - x);
        r.sigma_i = k * (-n) * (x - s.c_i);
    } else {
        r.rule = StressRule::PT;
        const double J_x = s.b * x * x * x / 3 + n * s.A_s * (x - s.c_s) * (x - s.c_s) +
                           n * s.A_i * (s.d_i() - x) * (s.d_i() - x);
        const double k = kNmToKNmm * M / J_x;
        r.sigma_c = k * x;
        r.sigma_i = k * (-n) * (s.d_i() - x);
        r.sigma_s = k * n * (x - s.c_s);
    }
    return r;
}

// Lever arm of the internal forces: from the resultant compression (concrete at x/3 and the
// compressed bars) to the tensioned bars, or between the bar forces when both pull.
std::optional<double> leverArm(const BarSection& s, const SectionStresses& r) {
    const double C_c = r.sigma_c * r.x * s.b / 2;
    const double T_s = r.sigma_s * s.A_s;
    const double T_i = r.sigma_i * s.A_i;
    const double z_c = r.x / 3;
    const bool bottomCompressed = r.rule == StressRule::CB || r.rule == StressRule::PB;
    double z = 0;
    if (bottomCompressed) {
        if (T_i < 0) {
            const double y = (C_c * z_c + T_i * s.c_i) / (C_c + T_i);
            z = s.d_s() - y;
        } else {
            const double y = (T_s * s.d_s() + T_i * s.c_i) / (T_s + T_i);
            z = y - z_c;
        }
    } else {
        if (T_s < 0) {
            const double y = (C_c * z_c + T_s * s.c_s) / (C_c + T_s);
            z = s.d_i() - y;
        } else {
            const double y = (T_s * s.c_s + T_i * s.d_i()) / (T_s + T_i);
            z = y - z_c;
        }
    }
    if (!finite(z)) return std::nullopt;
    return z;
}

SectionStresses withLeverArm(const BarSection& s, SectionStresses r) {
    if (r.failure) return r;
    r.z = leverArm(s, r);
    if (!r.z) return failed(StopReason::sectionNotComputable);
    return r;
}

} // namespace

HomogenisedSection homogenisedSection(const BarSection& s) {
    HomogenisedSection g{};
    const double d_s = s.d_s();
    g.A_id = s.b * s.h + n * s.A_s + n * s.A_i;
    g.S = s.b * s.h * s.h / 2 + n * s.A_s * d_s + n * s.A_i * s.c_i;
    g.y_G = g.S / g.A_id;
    g.J = s.b * s.h * s.h * s.h / 12 + s.b * s.h * (0.5 * s.h - g.y_G) * (0.5 * s.h - g.y_G) +
          n * s.A_s * (d_s - g.y_G) * (d_s - g.y_G) + n * s.A_i * (g.y_G - s.c_i) * (g.y_G - s.c_i);
    g.rho2 = g.J / g.A_id;
    g.k_i = g.rho2 / g.y_G;
    g.k_s = g.rho2 / (s.h - g.y_G);
    g.A_st = s.A_s + s.A_i;
    g.y_st = (s.A_s * d_s + s.A_i * s.c_i) / g.A_st;
    g.J_st = s.A_s * (d_s - g.y_st) * (d_s - g.y_st) + s.A_i * (g.y_st - s.c_i) * (g.y_st - s.c_i);
    return g;
}

MomentBalance crackedMomentBalance(const BarSection& s, const SectionStresses& state, bool bottomCompressed,
                                   double c) {
    const double C = state.sigma_c * s.b * state.x / 2;
    const double far = bottomCompressed ? state.sigma_s * s.A_s : state.sigma_i * s.A_i;
    const double near = bottomCompressed ? state.sigma_i * s.A_i : state.sigma_s * s.A_s;
    const double d_far = bottomCompressed ? s.d_s() : s.d_i();
    const double d_near = bottomCompressed ? s.c_i : s.c_s;
    const double terms[] = {C * (state.x / 3 + c), far * (d_far + c), near * (d_near + c)};
    MomentBalance balance{0, 0};
    for (double t : terms) {
        balance.moment += t;
        balance.scale += std::fabs(t);
    }
    return balance;
}

SectionStresses sectionStresses(const BarSection& s, double N, double M, bool axialForceAtMidHeight) {
    if (!(s.b > 0) || !(s.h > 0) || !(s.A_s > 0) || !(s.A_i > 0)) return failed(StopReason::zeroInput);
    const HomogenisedSection g = homogenisedSection(s);
    if (!finite(g.k_i) || !finite(g.k_s) || !finite(g.y_st) || !(g.J > 0))
        return failed(StopReason::sectionNotComputable);
    if (axialForceAtMidHeight) M = 0;
    SectionStresses r;
    if (N == 0) {
        if (M != 0) r = withLeverArm(s, bending(s, M));
    } else if (N > 0) {
        if (!(s.d_s() > s.c_i)) return failed(StopReason::sectionNotComputable); // one height: no statics
        // The concrete takes no tension. While the plane through the bar stresses that hold N and M by
        // statics stays in tension over the whole depth, the bars alone carry the actions; once it
        // would compress an edge, the section cracks with that edge compressed. The two states meet
        // where the plane reaches zero at the edge, the neutral axis at the edge.
        const double y_L = s.h / 2 + kNmToKNmm * M / N; // line of action of N
        const SectionStresses barsAlone = U3(s, g, N, M);
        if (barPlaneStress(s, barsAlone, 0) >= 0 && barPlaneStress(s, barsAlone, s.h) >= 0) {
            r = barsAlone;
            r.z = s.d_s() - s.c_i;
        } else if (barPlaneStress(s, barsAlone, 0) < 0) {
            r = withLeverArm(s, cracked(s, N, true, -y_L));
        } else {
            r = withLeverArm(s, cracked(s, N, false, -(s.h - y_L)));
        }
        if (M != 0) r.e = std::fabs(M / N) * kNmToKNmm;
    } else {
        // N at mid-height: about the centroid of the homogenised section its moment is M_G.
        const double M_G = M + N * (s.h / 2 - g.y_G) / kNmToKNmm;
        if (M_G == 0) return U0(g, N);
        const double e = std::fabs(M_G / N) * kNmToKNmm; // of the line from the centroid
        if (M_G > 0) {
            r = e < g.k_s ? U2(s, g, N, M_G) : withLeverArm(s, cracked(s, N, true, e - g.y_G));
        } else {
            r = e < g.k_i ? U2(s, g, N, M_G) : withLeverArm(s, cracked(s, N, false, e - (s.h - g.y_G)));
        }
        if (!r.failure && r.rule == StressRule::U2) {
            // Uncracked: without a moment of its own the force at mid-height is rule U1.
            if (M == 0) r.rule = StressRule::U1;
            r.z = s.d_s() - s.c_i;
        }
        r.e = e;
    }
    if (r.failure) return r;
    if (!finite(r.sigma_s) || !finite(r.sigma_i) || (r.z && !finite(*r.z)))
        return failed(StopReason::sectionNotComputable);
    return r;
}

} // namespace tenacor::rebar::calculation
