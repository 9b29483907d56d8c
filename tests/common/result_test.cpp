#include "common/result.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace tenacor::common {
namespace {

enum class Missing { spacing, edgeDistance };
using Spacing = Result<double, Missing>;

Spacing spacing(double s) {
    if (s > 0) return s;
    return Reason<Missing>{Missing::spacing, "Inserire l'interasse s", "Enter the spacing s"};
}

TEST(Result, AValueIsOkAndHasNoReason) {
    const Spacing s = spacing(150);
    ASSERT_TRUE(s.ok());
    EXPECT_TRUE(static_cast<bool>(s));
    EXPECT_EQ(s.value(), 150);
    EXPECT_THROW((void)s.error(), std::exception);
}

TEST(Result, AFailureHasItsKindAndBothTextsAndNoValue) {
    const Spacing s = spacing(0);
    ASSERT_FALSE(s.ok());
    EXPECT_FALSE(static_cast<bool>(s));
    EXPECT_EQ(s.error().kind, Missing::spacing);
    EXPECT_EQ(s.error().text(true), "Inserire l'interasse s");
    EXPECT_EQ(s.error().text(false), "Enter the spacing s");
    EXPECT_THROW((void)s.value(), std::exception);
}

// A failure passes up a chain unchanged, into a result of another value.
TEST(Result, AReasonPassesToAResultOfAnotherValue) {
    const Spacing s = spacing(-1);
    const Result<std::string, Missing> shown = s.ok()
                                                   ? Result<std::string, Missing>(std::to_string(s.value()))
                                                   : Result<std::string, Missing>(s.error());
    ASSERT_FALSE(shown.ok());
    EXPECT_EQ(shown.error().english, "Enter the spacing s");
    EXPECT_EQ(shown.error().italian, "Inserire l'interasse s");
}

} // namespace
} // namespace tenacor::common
