// The verdict at the top of the rebar results holds, word-wrapped, the longest verdict a run can
// give, in either language, and the rows of the results stand below it.
#include "common/governing_check.h"
#include "common/language.h"
#include "platform/qt/qt_text_metrics.h"
#include "rebar/input/riprese1.h"
#include "scripted_program.h"

#include <cmath>
#include <gtest/gtest.h>

namespace tenacor::qt {
namespace {

TEST(RebarVerdictLayout, TheVerdictHoldsEveryCheckAboveTheResults) {
    forms::setTextMetrics(std::make_shared<QtTextMetrics>());
    const struct {
        int lingua;
        std::vector<std::string> checks;
    } languages[] = {
        {common::Italian,
         {"area armatura esistente superiore", "area armatura esistente inferiore",
          "profondità inferiore l_v / l_max"}},
        {common::English,
         {"area of the existing bottom bars", "area of the existing top bars", "bottom depth l_v / l_max"}},
    };
    for (const auto& language : languages) {
        testing::ScriptedProgram scripted;
        ASSERT_EQ(
            scripted.start("rebar", std::string("lang ") + std::to_string(language.lingua) + "\nstart\n"),
            "");
        auto& w = scripted.program().form<rebar::input::Riprese1>();
        const forms::Label& line = w.verdict;
        const int lineHeight = static_cast<int>(std::ceil(forms::textMetrics().heightTwips(line.font())));
        for (const std::string& check : language.checks) {
            const auto verdict =
                *common::verdictOf(std::vector<common::CheckRatio>{{check, 2, 1, "1.234,56"}});
            const std::string text = common::verdictText(verdict, language.lingua);
            SCOPED_TRACE(text);
            EXPECT_LE(static_cast<int>(forms::wrappedLines(text, line.font(), line.width()).size()) *
                          lineHeight,
                      line.height());
        }
        EXPECT_LE(line.top() + line.height(), w.Label106.top());
        EXPECT_LE(w.Label34.top() + w.Label34.height(), w.Frame3.height());
        EXPECT_LE(w.Frame3.top() + w.Frame3.height(), w.clientHeight());
    }
    forms::setTextMetrics(std::make_shared<forms::TextMetrics>());
}

} // namespace
} // namespace tenacor::qt
