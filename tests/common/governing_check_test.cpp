// The verdict of a run: the check most used up governs, decided on the ratios before rounding and
// over each check's own limit; the design passes only when that check does.
#include "common/governing_check.h"
#include "common/language.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

using tenacor::common::CheckRatio;
using tenacor::common::verdictOf;
using tenacor::common::verdictText;

TEST(GoverningCheck, TheMostUsedCheckGovernsAndDecidesTheVerdict) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        std::vector<CheckRatio> checks;
        const char* governing;
        bool verified;
    } cases[] = {
        {"largest ratio", {{"a", 0.36, 1, ""}, {"b", 0.93, 1, ""}, {"c", 0.29, 1, ""}}, "b", true},
        {"tie: the earlier", {{"a", 0.5, 1, ""}, {"b", 0.5, 1, ""}}, "a", true},
        {"exactly at the limit passes", {{"a", 1.0, 1, ""}, {"b", 0.2, 1, ""}}, "a", true},
        {"1.004 shown 1,00 fails", {{"a", 0.99, 1, ""}, {"b", 1.004, 1, ""}}, "b", false},
        {"a used-up resistance", {{"a", 3, 1, ""}, {"b", inf, 1, ""}}, "b", false},
        {"a ratio that is no number fails", {{"a", 0.5, 1, ""}, {"b", std::nan(""), 1, ""}}, "b", false},
        // The solid brick's combined check may reach 1.2: 1.1 of 1.2 is used less than 0.95 of 1.
        {"own limits", {{"a", 0.95, 1, ""}, {"b", 1.1, 1.2, ""}}, "a", true},
        {"beyond its own limit", {{"a", 0.95, 1, ""}, {"b", 1.21, 1.2, ""}}, "b", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto verdict = verdictOf(c.checks);
        ASSERT_TRUE(verdict.has_value());
        EXPECT_EQ(verdict->governing.name, c.governing);
        EXPECT_EQ(verdict->verified, c.verified);
    }
    EXPECT_FALSE(verdictOf({}).has_value());
}

TEST(GoverningCheck, TheVerdictNamesTheCheckAndItsRatioAsShown) {
    using tenacor::common::English;
    using tenacor::common::Italian;
    const auto passing = *verdictOf(std::vector<CheckRatio>{{"Acciaio (taglio)", 0.926, 1, "0,93"}});
    EXPECT_EQ(verdictText(passing, Italian), "Verifica soddisfatta – governa: Acciaio (taglio), β = 0,93");
    const auto failing = *verdictOf(std::vector<CheckRatio>{{"Steel (shear)", 1.08, 1, "1.08"}});
    EXPECT_EQ(verdictText(failing, English),
              "Design NOT verified – governing check: Steel (shear), β = 1.08");
    const auto usedUp = *verdictOf(
        std::vector<CheckRatio>{{"Steel (shear)", std::numeric_limits<double>::infinity(), 1, "> 99"}});
    EXPECT_EQ(verdictText(usedUp, English), "Design NOT verified – governing check: Steel (shear), β > 99");
    const auto combined = *verdictOf(std::vector<CheckRatio>{{"Azione combinata", 1.1, 1.2, "1,10"}});
    EXPECT_EQ(verdictText(combined, Italian, "1,2"),
              "Verifica soddisfatta – governa: Azione combinata, β = 1,10 (limite 1,2)");
    EXPECT_EQ(verdictText(combined, English, "1.2"),
              "Design verified – governing check: Azione combinata, β = 1,10 (limit 1.2)");
}

} // namespace
