// What a bar verification checks before it starts, field by field in its order, and the
// drill-hole diameter of each bar.
#include "common/number_text.h"
#include "designer/verification/kernel/bar_run_rules.h"

#include <gtest/gtest.h>

using namespace tenacor::designer::verification;

namespace {

std::optional<double> typed(std::string_view text) {
    return tenacor::common::regionalValue(text, tenacor::services::RegionalFormat::english());
}

BarInputState complete() {
    BarInputState in;
    in.concreteState = 1;
    in.concreteClass = 2;
    in.memberReinforcement = 1;
    in.edgeReinforcement = 1;
    in.drilling = 1;
    in.product = 1;
    in.temperature = 1;
    in.holeCondition = 1;
    in.diameter = 3;
    in.steel = 1;
    in.bars = "2";
    in.leverArm = "Senza braccio di leva";
    in.hef = "100";
    in.h = "200";
    in.c1 = "100";
    in.s1 = "150";
    in.s2Locked = true;
    in.NSd = "20";
    return in;
}

TEST(BarRunRules, FirstMissingInputInItsOrder) {
    EXPECT_FALSE(firstMissingBarInput(complete(), typed).has_value());
    const struct {
        void (*spoil)(BarInputState&);
        const char* focus;
    } cases[] = {
        {[](BarInputState& in) { in.seismic = true; }, "Option1"},
        {[](BarInputState& in) { in.concreteState = 0; }, "Combo3"},
        {[](BarInputState& in) { in.edgeReinforcement = 0; }, "Combo8"},
        {[](BarInputState& in) { in.steel = 0; }, "Combo12"},
        {[](BarInputState& in) { in.bars = ""; }, "Combo11"},
        {[](BarInputState& in) { in.hef = "0"; }, "Text10"},
        {[](BarInputState& in) { in.h = ""; }, "Text33"},
        {[](BarInputState& in) { in.c3 = "a"; }, "Text45"},
        {[](BarInputState& in) { in.s1 = ""; }, "Text50"},
        {[](BarInputState& in) { in.leverArm = ""; }, "Combo2"},
        {[](BarInputState& in) {
             in.e1Shown = true;
             in.e1 = "0";
         },
         "Text1"},
        {[](BarInputState& in) {
             in.NSd = "";
             in.eN1 = "30";
         },
         "Text55"}, // an eccentricity alone is no action
        {[](BarInputState& in) { in.MSd3 = "x"; }, "Text6"},
        {[](BarInputState& in) { // the first of several goes first
             in.product = 0;
             in.hef = "";
         },
         "Combo5"},
    };
    for (const auto& k : cases) {
        BarInputState in = complete();
        k.spoil(in);
        EXPECT_EQ(firstMissingBarInput(in, typed).value_or("none"), k.focus);
    }
    // What may be left out: an empty edge, a locked spacing, a disabled edge-reinforcement list,
    // the seismic category with the seismic option ticked and C2 chosen.
    BarInputState in = complete();
    in.c4 = "";
    in.edgeReinforcementEnabled = false;
    in.edgeReinforcement = 0;
    in.seismic = true;
    in.categoryC2 = true;
    EXPECT_FALSE(firstMissingBarInput(in, typed).has_value());
}

TEST(BarRunRules, DrillHoleOfEachBar) {
    const int d[] = {8, 10, 12, 14, 16, 20, 25, 28, 32};
    const int d0[] = {12, 14, 16, 18, 20, 24, 32, 35, 40};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(d0_bar_drill_hole(d[i]), d0[i]) << d[i];
    EXPECT_FALSE(d0_bar_drill_hole(24).has_value());
}

} // namespace
