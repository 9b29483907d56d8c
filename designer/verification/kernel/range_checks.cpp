/*
 * Compares the embedment depth, member thickness, edge distances and spacings with the product
 * limits and stops at the first one that fails. firstRangeViolation sets the order and leaves each
 * minimum test to belowLimit. Depth and thickness get a fixed message, while edges and spacings
 * share a limit and so get one built by boxBelowLimit with box name and limit. The result carries
 * the field for the focus and texts in the chosen language.
 */
#include "designer/verification/kernel/range_checks.h"

#include "common/number_text.h"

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

RangeViolation violation(RangeField field, const Texts& texts, bool italian) {
    return {field, italian ? "Attenzione" : "Caution", italian ? texts.italian : texts.english};
}

// "Edge distance c_3 is less than the minimum value (c_min = 40.00 mm)": the box, and its limit as
// the limit's box shows it, or that it has none.
RangeViolation boxBelowLimit(RangeField field, const char* box, bool edge, const std::optional<double>& limit,
                             const RangeInput& in, bool italian) {
    // One flag picks both the symbol and the wording, so it must agree with the limit passed in:
    // c_min for edges, s_min for spacings.
    const std::string symbol = edge ? "c_min" : "s_min";
    const std::string stated =
        limit ? symbol + " = " + common::fixedText(std::abs(*limit), 2, in.format, true) + " mm"
              : symbol + (italian ? " non disponibile" : " not available");
    std::string message =
        italian ? std::string(edge ? "Valore distanza dal bordo " : "Valore interasse ") + box +
                      " minore del valore minimo"
                : std::string(edge ? "Edge distance " : "Spacing ") + box + " is less than the minimum value";
    return {field, italian ? "Attenzione" : "Caution", message + " (" + stated + ")"};
}

// A limit that cannot be read fails, whether or not the value is exempt.
bool belowLimit(double value, const std::optional<double>& limit, bool exemptWhenZero) {
    if (!limit) return true;
    if (exemptWhenZero && value == 0) return false;
    // The sign of the limit is ignored, and equality passes: with a limit of 40, the value 40 is
    // accepted and 39.9 is not.
    return std::abs(*limit) > value;
}

} // namespace

std::optional<RangeViolation> firstRangeViolation(const RangeInput& in, bool italian) {
    // A product with fixed embedment skips both depth limits, so missing ones do not matter for
    // it.
    if (in.embedmentFree) {
        if (belowLimit(in.hef, in.hefmin, false)) return violation(RangeField::hef, embedmentText, italian);
        // The missing limit is tested first because the comparison dereferences it. A depth equal
        // to the maximum passes.
        if (!in.hefmax || std::abs(*in.hefmax) < in.hef)
            return violation(RangeField::hef, embedmentText, italian);
    }
    if (belowLimit(in.h, in.hmin, false)) return violation(RangeField::h, thicknessText, italian);
    // The order of the entries is the order of checking, so if c_3 and c_1 are both too small, c_3
    // is reported. The index counts from 0, the box name from 1.
    constexpr struct {
        RangeField field;
        int index;
        const char* box;
    } edges[] = {{RangeField::c3, 2, "c_3"},
                 {RangeField::c4, 3, "c_4"},
                 {RangeField::c1, 0, "c_1"},
                 {RangeField::c2, 1, "c_2"}};
    for (const auto& edge : edges)
        if (belowLimit(in.c[edge.index], in.cmin, true))
            return boxBelowLimit(edge.field, edge.box, true, in.cmin, in, italian);
    if (belowLimit(in.s1, in.smin, true))
        return boxBelowLimit(RangeField::s1, "s_1", false, in.smin, in, italian);
    if (belowLimit(in.s2, in.smin, true))
        return boxBelowLimit(RangeField::s2, "s_2", false, in.smin, in, italian);
    // Reached only when each check that applies has passed; an empty result lets the verification
    // go on.
    return std::nullopt;
}

} // namespace tenacor::designer::verification
