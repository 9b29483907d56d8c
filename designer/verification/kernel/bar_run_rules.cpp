/*
 * Decides whether the input of a bar run is complete, and looks up the drill hole of a bar.
 * firstMissingBarInput goes through the fields in a fixed order and returns the name of the first
 * control that needs attention, or nothing when the run can start. Numbers are read through a
 * function supplied by the caller, so these rules depend on no window.
 */
#include "designer/verification/kernel/bar_run_rules.h"

namespace tenacor::designer::verification {

namespace {
struct BarHole {
    int d, d0; // mm
};
// Bar diameter first, hole diameter second. Only these nine sizes have a hole.
constexpr BarHole barHoles[] = {{8, 12},  {10, 14}, {12, 16}, {14, 18}, {16, 20},
                                {20, 24}, {25, 32}, {28, 35}, {32, 40}};
} // namespace

// The order of the tests decides which control is named when several are wrong, so moving a test
// changes what the user is sent to first.
std::optional<std::string>
firstMissingBarInput(const BarInputState& in,
                     const std::function<std::optional<double>(std::string_view)>& read) {
    // For required numbers: text that cannot be read and a plain 0 both count as missing.
    const auto nonZero = [&](const std::string& text) {
        const std::optional<double> v = read(text);
        return v && *v != 0;
    };
    // For optional numbers: an empty box is accepted, and only text that cannot be read is
    // reported.
    const auto malformed = [&](const std::string& text) { return !text.empty() && !read(text); };
    if (in.seismic && !in.categoryC1 && !in.categoryC2) return "Option1";
    const std::pair<int, const char*> lists[] = {
        {in.concreteState, "Combo3"}, {in.concreteClass, "Combo4"}, {in.memberReinforcement, "Combo6"}};
    // Position 0 of a list counts as nothing chosen.
    for (const auto& [position, control] : lists)
        if (position == 0) return control;
    if (in.edgeReinforcementEnabled && in.edgeReinforcement == 0) return "Combo8";
    const std::pair<int, const char*> more[] = {{in.drilling, "Combo7"},    {in.product, "Combo5"},
                                                {in.temperature, "Combo9"}, {in.holeCondition, "Combo10"},
                                                {in.diameter, "Combo1"},    {in.steel, "Combo12"}};
    for (const auto& [position, control] : more)
        if (position == 0) return control;
    if (in.bars.empty()) return "Combo11";
    if (!nonZero(in.hef)) return "Text10";
    if (!nonZero(in.h)) return "Text33";
    const std::pair<const std::string*, const char*> edges[] = {
        {&in.c1, "Text85"}, {&in.c2, "Text87"}, {&in.c3, "Text45"}, {&in.c4, "Text46"}};
    for (const auto& [text, control] : edges)
        if (malformed(*text)) return control;
    // A locked spacing is not asked for, so its text is not examined.
    if (!in.s1Locked && !nonZero(in.s1)) return "Text50";
    if (!in.s2Locked && !nonZero(in.s2)) return "Text54";
    if (in.leverArm.empty()) return "Combo2";
    if (in.e1Shown && !nonZero(in.e1)) return "Text1";
    if (in.alphaMShown && !nonZero(in.alphaM)) return "Text2";
    // Some action must be given; the eccentricities alone are none.
    if (in.NSd.empty() && in.VSd1.empty() && in.VSd2.empty() && in.MSd1.empty() && in.MSd2.empty() &&
        in.MSd3.empty())
        return "Text55";
    const std::pair<const std::string*, const char*> actions[] = {
        {&in.NSd, "Text55"}, {&in.eN1, "Text19"},  {&in.eN2, "Text67"},  {&in.MSd1, "Text3"},
        {&in.MSd2, "Text4"}, {&in.VSd1, "Text58"}, {&in.VSd2, "Text70"}, {&in.eV1, "Text88"},
        {&in.eV2, "Text5"},  {&in.MSd3, "Text6"}};
    // Reached once some action is given; every box that is filled, eccentricities included, must
    // then be readable.
    for (const auto& [text, control] : actions)
        if (malformed(*text)) return control;
    return std::nullopt;
}

// The match is exact: 16 gives 20, while 18 is not in the table and gives none, with no rounding
// to a neighbour.
std::optional<int> d0_bar_drill_hole(int d) {
    for (const auto& row : barHoles)
        if (row.d == d) return row.d0;
    return std::nullopt;
}

} // namespace tenacor::designer::verification
