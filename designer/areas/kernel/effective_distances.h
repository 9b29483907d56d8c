// The edge distances and spacings of a group as the projected areas take them: clipped at the
// characteristic values of one failure mode.
#pragma once

#include <array>

namespace tenacor::designer::areas {

// Characteristic spacing and edge distance of one failure mode [mm], as the certification shows them.
struct Characteristic {
    double scr = 0;
    double ccr = 0;
};

struct Effective {
    std::array<double, 4> c{}; // c1' to c4' [mm]
    double s1 = 0;             // s1' [mm]
    double s2 = 0;             // s2' [mm]
    double scr = 0;            // |s_cr| [mm]
    double half() const { return scr * 0.5; }
};

// An edge distance above |c_cr| becomes |c_cr|, and one that is then 0 (no edge on that side)
// becomes |s_cr| / 2; a spacing above |s_cr| becomes |s_cr|, a spacing of 0 stays 0.
Effective effectiveDistances(const std::array<double, 4>& c, double s1, double s2, const Characteristic& cr);

} // namespace tenacor::designer::areas
