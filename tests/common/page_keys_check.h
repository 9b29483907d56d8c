// For the tests of the window programs: from each named window of the document area, page down and
// page up, pressed on the window itself and on every control of it that can hold the focus and
// makes no use of them, ask the document area for one page each way, and the window stays the one
// in front. Lists keep the keys to move through their items.
#pragma once

#include "platform/forms/forms.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace tenacor::testing {

inline void expectPageKeysScrollFrom(forms::Program& program, std::initializer_list<const char*> windows) {
    using forms::Form;
    using Step = std::pair<bool, Form::ScrollStep>;
    const std::vector<Step> pageDownAndUp = {{true, Form::ScrollStep::PageDown},
                                             {true, Form::ScrollStep::PageUp}};
    // The handler outlives the check: it keeps what it records alive itself.
    const auto steps = std::make_shared<std::vector<Step>>();
    program.form("MDIForm1").DocumentScroll +=
        [steps](bool vertical, Form::ScrollStep step) { steps->emplace_back(vertical, step); };
    const auto pressPages = [&steps](auto& target) {
        steps->clear();
        target.userKey({34, 0}, 0);
        target.userKey({33, 0}, 0);
        return *steps;
    };
    for (const char* name : windows) {
        SCOPED_TRACE(name);
        Form& window = program.form(name);
        ASSERT_TRUE(window.visible());
        window.takeFocus();
        EXPECT_EQ(pressPages(window), pageDownAndUp);
        EXPECT_EQ(program.focusedForm(), &window);
        for (forms::Control* c : window.controls()) {
            if (!c->setFocus()) continue;
            const bool list = c->kind() == forms::ControlKind::ComboBox ||
                              c->kind() == forms::ControlKind::ListBox ||
                              c->kind() == forms::ControlKind::Grid;
            EXPECT_EQ(pressPages(*c), list ? std::vector<Step>{} : pageDownAndUp) << c->name();
            EXPECT_EQ(program.focusedForm(), &window) << c->name();
        }
    }
}

} // namespace tenacor::testing
