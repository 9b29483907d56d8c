// The resultants of a rectangular plate under a strain plane, worked out apart from the solver for
// its tests: the parabola-rectangle concrete integrated along the strain gradient in closed form,
// and the bilinear rod law.
#pragma once

#include "input_model.h"

#include <algorithm>
#include <cmath>

namespace solver::test {

// Parabola-rectangle concrete with its integrals from 0: s1(e) = int sigma, s2(e) = int t sigma(t).
struct Concrete {
    double fcd;
    double ec2;
    double ecu;

    [[nodiscard]] double stress(double e) const {
        if (e <= 0.0 || e > ecu) return 0.0;
        return e <= ec2 ? fcd * 1000.0 * e * (1.0 - 250.0 * e) : fcd;
    }
    [[nodiscard]] double s1(double e) const {
        if (e <= 0.0) return 0.0;
        const double p = std::min(e, ec2);
        double value = fcd * 1000.0 * (p * p / 2.0 - 250.0 * p * p * p / 3.0);
        if (e > ec2) value += fcd * (std::min(e, ecu) - ec2);
        return value;
    }
    [[nodiscard]] double s2(double e) const {
        if (e <= 0.0) return 0.0;
        const double p = std::min(e, ec2);
        double value = fcd * 1000.0 * (p * p * p / 3.0 - 250.0 * p * p * p * p / 4.0);
        if (e > ec2) {
            const double q = std::min(e, ecu);
            value += fcd * (q * q - ec2 * ec2) / 2.0;
        }
        return value;
    }
};

// The concrete of a material row of law 6.
inline Concrete concreteOf(const MaterialRow& law) {
    return {law.entry(3), law.entry(2), law.entry(4)};
}

struct Resultants {
    double axial = 0.0;
    double sumY = 0.0; // integral of sigma y
    double sumX = 0.0; // integral of sigma x
};

// The rectangle 0..w x 0..h under eps = e0 + kx x + ky y, cut into thin strips across the steeper
// direction of the plane; along each strip the law is integrated in closed form:
// int sigma(c + k t) dt = (s1(c + k l) - s1(c)) / k, int t sigma dt = [s2 - c s1] / k^2.
inline Resultants concreteOver(const Concrete& law, double w, double h, double e0, double kx, double ky) {
    if (kx == 0.0 && ky == 0.0) {
        const double force = law.stress(e0) * w * h;
        return {force, force * h / 2.0, force * w / 2.0};
    }
    constexpr int kStrips = 20000;
    const bool alongY = std::abs(ky) * h >= std::abs(kx) * w;
    const double across = alongY ? w : h;
    const double along = alongY ? h : w;
    const double k = alongY ? ky : kx;
    const double k_across = alongY ? kx : ky;
    const double width = across / kStrips;
    Resultants r;
    for (int i = 0; i < kStrips; ++i) {
        const double s = (i + 0.5) * width;
        const double c = e0 + k_across * s;
        const double end = c + k * along;
        const double force = (law.s1(end) - law.s1(c)) / k * width;
        const double moment =
            ((law.s2(end) - c * law.s1(end)) - (law.s2(c) - c * law.s1(c))) / (k * k) * width;
        r.axial += force;
        if (alongY) {
            r.sumY += moment;
            r.sumX += s * force;
        } else {
            r.sumX += moment;
            r.sumY += s * force;
        }
    }
    return r;
}

// The bilinear rod law: E up to f_y, then the hardening modulus up to the ultimate strain; in both
// signs (law 3), or in tension alone (law 7, nothing in compression).
inline double rodStress(const MaterialRow& steel, double strain) {
    if (steel.type() == 7.0 && strain >= 0.0) return 0.0;
    const double ey = steel.entry(2);
    const double modulus = steel.entry(3);
    const double a = std::abs(strain);
    const double stress = a <= ey ? modulus * a : modulus * ey + (a - ey) * steel.entry(5);
    return strain < 0.0 ? -stress : stress;
}

} // namespace solver::test
