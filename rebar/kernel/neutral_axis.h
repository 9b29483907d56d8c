// Neutral axis of a cracked rectangular section under an eccentric axial force: concrete without
// tension, linear compression over the depth x, steel with the modular ratio 15.
#pragma once

#include <optional>
#include <vector>

namespace tenacor::rebar::calculation {

struct NeutralAxisProblem {
    double w = 0;  // width, mm
    double h = 0;  // height, mm: the neutral axis is sought within it
    double c = 0;  // distance of the line of action of the axial force from the compressed edge, mm;
                   // positive when the line lies outside the section beyond that edge
    double d1 = 0; // far bars: distance from the compressed edge, mm
    double A1 = 0; // far bars: area, mm²
    double d2 = 0; // near bars, mm
    double A2 = 0; // mm²
};

// Equilibrium of moments about the line of action of the force,
//   f(x) = x³ + 3 c x² + K1 x - K0 = 0,
//   K1 = (6 n / w) [A1 (d1 + c) + A2 (d2 + c)], K0 = (6 n / w) [A1 d1 (d1 + c) + A2 d2 (d2 + c)],
// by Newton's method from x = d1, every iterate kept within the section. Converged when two
// iterates are less than 0.05 mm apart; the root that lies between them is then closed in to full
// precision, since the tie force follows x closely (in a slab strip the midpoint of the last two
// iterates, 0.0005 mm off the root, already shows 237.91 kN instead of 237.93). Nothing when the iteration
// does not settle within 99 steps, when it settles at an edge without a root there (no neutral axis
// within the section) or when a step cannot be taken.
std::optional<double> neutralAxisDepth(const NeutralAxisProblem& problem);

// Every root of the equation within the section, from a scan of the section and bisection, in
// increasing depth: where Newton's method runs away (a slope that points out of the section) the
// neutral axis is still found.
std::vector<double> neutralAxisRoots(const NeutralAxisProblem& problem);

// f(x) of the problem, for checks.
double neutralAxisEquation(const NeutralAxisProblem& problem, double x);

} // namespace tenacor::rebar::calculation
