#include "designer/areas/kernel/effective_distances.h"

#include <cmath>

namespace tenacor::designer::areas {

Effective effectiveDistances(const std::array<double, 4>& c, double s1, double s2, const Characteristic& cr) {
    Effective e;
    e.scr = std::abs(cr.scr);
    const double ccr = std::abs(cr.ccr);
    for (int k = 0; k < 4; ++k) {
        e.c[k] = c[k] > ccr ? ccr : c[k];
        if (e.c[k] == 0) e.c[k] = e.half();
    }
    e.s1 = s1 <= e.scr ? s1 : e.scr;
    e.s2 = s2 <= e.scr ? s2 : e.scr;
    return e;
}

} // namespace tenacor::designer::areas
