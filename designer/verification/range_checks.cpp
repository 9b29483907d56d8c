/*
 * Tests the entered geometry against its limits and returns the first violation, with the field it
 * belongs to and a text in the chosen language. The order of the tests is therefore the order of
 * reporting: depth, thickness, edges, spacings. An empty result means that no test failed.
 */
#include "designer/verification/range_checks.h"

#include <cmath>

namespace tenacor::designer::verification {

namespace {

struct Texts {
    const char* italian;
    const char* english;
};
constexpr Texts embedmentText{"Valore profondità di ancoraggio non compresa nell'intervallo",
                              "Anchorage depth is out of range"};
constexpr Texts thicknessText{"Valore spessore elemento strutturale minore del valore minimo",
                              "Member thickness is less than the minimum value"};
constexpr Texts edgeText{"Valore distanza dal bordo minore del valore minimo",
                         "Edge distance is less than the minimum value"};
constexpr Texts spacingText{"Valore interasse minore del valore minimo",
                            "Spacing is less than the minimum value"};

RangeViolation violation(RangeField field, const Texts& texts, bool italian) {
    return {field, italian ? "Attenzione" : "Caution", italian ? texts.italian : texts.english};
}

// A limit that cannot be read fails, whether or not the value is exempt.
bool belowLimit(double value, const std::optional<double>& limit, bool exemptWhenZero) {
    if (!limit) return true;
    if (exemptWhenZero && value == 0) return false;
    // The sign of the limit is dropped and a value equal to it passes: against 50 or -50, 50
    // passes and 49.9 fails.
    return std::abs(*limit) > value;
}

} // namespace

std::optional<RangeViolation> firstRangeViolation(const RangeInput& in, bool italian) {
    // When the depth is not free, neither of its limits is looked at, so a missing one stops
    // nothing.
    if (in.embedmentFree) {
        if (belowLimit(in.hef, in.hefmin, false)) return violation(RangeField::hef, embedmentText, italian);
        // A missing upper limit fails like a missing lower one; a depth equal to the limit passes.
        if (!in.hefmax || std::abs(*in.hefmax) < in.hef)
            return violation(RangeField::hef, embedmentText, italian);
    }
    if (belowLimit(in.h, in.hmin, false)) return violation(RangeField::h, thicknessText, italian);
    // This order decides which field is named when several edges are too short: with c1 and c3
    // both below the minimum, c3 is reported. The index counts from 0 in `in.c`.
    constexpr struct {
        RangeField field;
        int index;
    } edges[] = {{RangeField::c3, 2}, {RangeField::c4, 3}, {RangeField::c1, 0}, {RangeField::c2, 1}};
    for (const auto& edge : edges)
        if (belowLimit(in.c[edge.index], in.cmin, true)) return violation(edge.field, edgeText, italian);
    // Both spacings share one minimum, and s1 is named first when both are too small. A spacing of
    // 0 passes as long as the minimum can be read.
    if (belowLimit(in.s1, in.smin, true)) return violation(RangeField::s1, spacingText, italian);
    if (belowLimit(in.s2, in.smin, true)) return violation(RangeField::s2, spacingText, italian);
    return std::nullopt;
}

} // namespace tenacor::designer::verification
