// Elastic stresses of a rectangular reinforced-concrete section with a top and a bottom bar layer
// under an axial force and a bending moment (serviceability state): homogenised with n = 15 while
// uncracked, cracked with no concrete tension otherwise.
//
// Signs: N positive in tension (kN), acting at mid-height; M positive with the top face in tension
// (kNm), about mid-height; stresses positive in tension, in kN/mm² (a stress times an area gives kN).
#pragma once

#include "rebar/kernel/rebar_calculation.h"

#include <optional>

namespace tenacor::rebar::calculation {

struct BarSection {
    double b = 0, h = 0;                   // mm
    double A_s = 0;                        // top bars, mm²
    double c_s = 0;                        // top bar axis from the top edge, mm
    double A_i = 0;                        // bottom bars, mm²
    double c_i = 0;                        // bottom bar axis from the bottom edge, mm
    double d_s() const { return h - c_s; } // top bars above the bottom edge
    double d_i() const { return h - c_i; } // bottom bars below the top edge
};

struct HomogenisedSection {
    double A_id, S, y_G, J;  // mm², mm³, mm from the bottom edge, mm⁴
    double rho2, k_i, k_s;   // mm², kern limits below and above the centroid, mm
    double A_st, y_st, J_st; // the bars alone
};

HomogenisedSection homogenisedSection(const BarSection& section);

// The state rules: uncracked under N alone (U0 with the centroid at mid-height, U1 otherwise),
// uncracked under N and M (U2), a tension on the bars alone by statics (U3), cracked with the bottom
// or the top edge compressed (CB, CT), pure bending (PB, PT).
enum class StressRule { none, U0, U1, U2, U3, CB, CT, PB, PT };

struct SectionStresses {
    StressRule rule = StressRule::none;
    double sigma_s = 0, sigma_i = 0; // kN/mm²
    double sigma_c = 0;              // compressed edge, kN/mm² (cracked and bending rules)
    double x = 0;                    // neutral-axis depth from the compressed edge, mm
    std::optional<double> e;         // eccentricity of N, mm, where the rule uses one
    std::optional<double> z;         // lever arm of the internal forces, mm, where the rule gives one
    std::optional<StopReason> failure;
};

// `axialForceAtMidHeight`: members mainly in compression ignore M.
SectionStresses sectionStresses(const BarSection& section, double N, double M, bool axialForceAtMidHeight);

// Moment about the line of action of N (at `c` beyond the compressed edge) of the internal forces of
// a cracked state, and the sum of the magnitudes of its terms: the state is in equilibrium when the
// first is small beside the second.
struct MomentBalance {
    double moment, scale;
};
MomentBalance crackedMomentBalance(const BarSection& section, const SectionStresses& state,
                                   bool bottomCompressed, double c);

} // namespace tenacor::rebar::calculation
