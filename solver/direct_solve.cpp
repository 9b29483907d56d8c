#include "direct_solve.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace solver {
namespace {

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

// Forward-difference step of the Jacobian, in strain.
constexpr double kJacobianStep = 1e-8;
// Regularisation of the Jacobian, as a share of its trace: a plane the section does not resist
// (the concrete wholly uncompressed and the rods on one line) leaves it singular.
constexpr double kRegularisation = 1e-10;
// Line search: trials to close on the bottom of the potential along a step, the share of the
// first slope it must come within, and the doublings of a step that still falls steeply.
constexpr int kLineTrials = 20;
constexpr double kLineShare = 0.1;
constexpr int kLineDoublings = 8;

double dot(const Vector& a, const Vector& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

bool finite(const Vector& v) {
    return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
}

double largest(const Vector& v) {
    return std::max({std::abs(v[0]), std::abs(v[1]), std::abs(v[2])});
}

Vector along(const Vector& p, double t, const Vector& d) {
    return {p[0] + t * d[0], p[1] + t * d[1], p[2] + t * d[2]};
}

// Solves (J + mu I) d = b for a symmetric J by Cholesky, raising mu until the matrix is positive
// definite; false when no mu serves (a matrix that is not finite).
bool solveRegularised(const Matrix& j, const Vector& b, Vector& d) {
    const double trace = j[0][0] + j[1][1] + j[2][2];
    if (!std::isfinite(trace) || !(trace > 0.0)) return false;
    for (double mu = kRegularisation * trace; mu < trace; mu *= 100.0) {
        Matrix l{};
        bool positive = true;
        for (int r = 0; r < 3 && positive; ++r) {
            for (int c = 0; c <= r; ++c) {
                double sum = j[r][c] + (r == c ? mu : 0.0);
                for (int k = 0; k < c; ++k)
                    sum -= l[r][k] * l[c][k];
                if (r == c) {
                    if (!(sum > 0.0)) {
                        positive = false;
                        break;
                    }
                    l[r][r] = std::sqrt(sum);
                } else {
                    l[r][c] = sum / l[c][c];
                }
            }
        }
        if (!positive) continue;
        Vector y{};
        for (int r = 0; r < 3; ++r) {
            double sum = b[r];
            for (int k = 0; k < r; ++k)
                sum -= l[r][k] * y[k];
            y[r] = sum / l[r][r];
        }
        for (int r = 2; r >= 0; --r) {
            double sum = y[r];
            for (int k = r + 1; k < 3; ++k)
                sum -= l[k][r] * d[k];
            d[r] = sum / l[r][r];
        }
        return finite(d);
    }
    return false;
}

// The unknowns: the strain at the centroid of the bare outline and the two strain changes over
// the half diagonal L of the box, eps = e0 + k1 (x - xc) / L + k2 (y - yc) / L, all of the size of
// a strain. The residuals pair with them: N_res - N, (M2 - M2*) / L and (M1 - M1*) / L, all forces.
class Equations {
public:
    Equations(FibreSection& section, const SectionGeometry& geometry, const SectionLoad& load)
        : section_(section), load_(load), xc_(geometry.xc), yc_(geometry.yc) {
        const BoundingBox& box = geometry.box;
        const double halfDiagonal = 0.5 * std::hypot(box.xmax - box.xmin, box.ymax - box.ymin);
        lever_ = halfDiagonal > 0.0 ? halfDiagonal : 1.0;
    }

    [[nodiscard]] StrainPlane plane(const Vector& p) const {
        return {p[0] - (p[1] * xc_ + p[2] * yc_) / lever_, p[1] / lever_, p[2] / lever_};
    }
    [[nodiscard]] Vector unknowns(const StrainPlane& s) const {
        return {s.eps0 + s.kx * xc_ + s.ky * yc_, s.kx * lever_, s.ky * lever_};
    }
    Vector residual(const Vector& p, bool extended, TrialResult* state = nullptr) {
        const TrialResult t = section_.evaluatePlane(plane(p), extended);
        if (state != nullptr) *state = t;
        const double m1 = t.momentX - yc_ * t.axial;
        const double m2 = t.momentY - xc_ * t.axial;
        return {t.axial - load_.axial, (m2 - load_.m2) / lever_, (m1 - load_.m1) / lever_};
    }

private:
    FibreSection& section_;
    SectionLoad load_;
    double xc_;
    double yc_;
    double lever_ = 1.0;
};

// Along the step d from p the potential is convex, so its slope g(t) = r(p + t d) . d grows with
// t from g(0) < 0. The full step is taken while it still falls (doubled while it falls steeply);
// past the bottom, a regula falsi that halves the kept end closes on it.
double lineSearch(Equations& equations, const Vector& p, const Vector& d, const Vector& r, Vector& r_at) {
    const double g0 = dot(r, d);
    double t = 1.0;
    r_at = equations.residual(along(p, t, d), true);
    double g = dot(r_at, d);
    if (!std::isfinite(g)) return 0.0;
    if (g <= 0.0) {
        for (int k = 0; k < kLineDoublings && g < 0.5 * g0; ++k) {
            const Vector r_next = equations.residual(along(p, 2.0 * t, d), true);
            const double g_next = dot(r_next, d);
            if (!std::isfinite(g_next) || g_next > 0.0) break;
            t *= 2.0;
            r_at = r_next;
            g = g_next;
        }
        return t;
    }
    double low = 0.0;
    double g_low = g0;
    double high = t;
    double g_high = g;
    int kept = 0;
    Vector r_high = r_at;
    for (int k = 0; k < kLineTrials; ++k) {
        double next = high - g_high * (high - low) / (g_high - g_low);
        if (!(next > low && next < high)) next = 0.5 * (low + high);
        const Vector r_next = equations.residual(along(p, next, d), true);
        const double g_next = dot(r_next, d);
        if (!std::isfinite(g_next)) break;
        r_at = r_next;
        if (std::abs(g_next) <= kLineShare * std::abs(g0)) return next;
        if (g_next < 0.0) {
            low = next;
            g_low = g_next;
            if (kept == -1) g_high *= 0.5;
            kept = -1;
        } else {
            high = next;
            g_high = g_next;
            r_high = r_next;
            if (kept == 1) g_low *= 0.5;
            kept = 1;
        }
    }
    // The closest end below the bottom still lowers the potential.
    if (low > 0.0) {
        r_at = equations.residual(along(p, low, d), true);
        return low;
    }
    r_at = r_high;
    return 0.0;
}

// Newton from one start; true when the resultants met the load to `fine`.
bool newton(Equations& equations, Vector& p, double fine, int& iterations) {
    Vector r = equations.residual(p, true);
    for (iterations = 0; iterations < kNewtonIterations; ++iterations) {
        if (!finite(r)) return false;
        if (largest(r) <= fine) return true;
        Matrix j{};
        for (int c = 0; c < 3; ++c) {
            Vector shifted = p;
            shifted[c] += kJacobianStep;
            const Vector rc = equations.residual(shifted, true);
            for (int row = 0; row < 3; ++row)
                j[row][c] = (rc[row] - r[row]) / kJacobianStep;
        }
        // The Jacobian is the Hessian of the potential: symmetric.
        for (int row = 0; row < 3; ++row)
            for (int c = 0; c < row; ++c)
                j[row][c] = j[c][row] = 0.5 * (j[row][c] + j[c][row]);
        Vector d{};
        if (!solveRegularised(j, {-r[0], -r[1], -r[2]}, d)) return false;
        if (!(dot(r, d) < 0.0)) return false;
        Vector r_next{};
        const double t = lineSearch(equations, p, d, r, r_next);
        if (!(t > 0.0)) return false;
        const Vector next = along(p, t, d);
        if (next == p) return false;
        p = next;
        r = r_next;
    }
    return finite(r) && largest(r) <= fine;
}

} // namespace

DirectSolution solveDirectly(FibreSection& section, const SectionGeometry& geometry, const SectionLoad& load,
                             double forceTolerance, const std::vector<StrainPlane>& starts) {
    Equations equations(section, geometry, load);
    const double fine = kDirectShare * forceTolerance;
    DirectSolution solution;
    for (const StrainPlane& start : starts) {
        ++solution.startsTried;
        Vector p = equations.unknowns(start);
        if (!finite(p)) continue;
        int iterations = 0;
        const bool converged = newton(equations, p, fine, iterations);
        solution.iterations += iterations;
        if (!converged) continue;
        solution.converged = true;
        solution.plane = equations.plane(p);
        // The real laws at the plane found: the same resultants within the limits, and the steel
        // stresses that the result hands on.
        const Vector real = equations.residual(p, false, &solution.state);
        const bool fibres = section.fibresWithinStrainLimits(solution.state) &&
                            section.stripsWithinLimits(solution.plane) && finite(real) &&
                            largest(real) <= fine;
        solution.withinLimits = fibres && section.withinStrainLimits(solution.state);
        solution.fibrePastLimit = !fibres;
        solution.pinnedPastLimit = fibres && !solution.withinLimits && section.planeIsPinned(solution.plane);
        return solution;
    }
    return solution;
}

} // namespace solver
