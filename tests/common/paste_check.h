// For the tests of the window programs: a text pasted into a box and what came of it. The box
// takes it as its keys would, or refuses it whole with a beep and keeps its text; a message that
// names the box may say why.
#pragma once

#include "platform/forms/forms.h"
#include "platform/headless/headless_services.h"

#include <functional>
#include <gtest/gtest.h>

namespace tenacor::testing {

struct PasteOutcome {
    const char* after;   // nullptr: refused, the box keeps its text
    const char* message; // nullptr: none, only the beep of a refusal
};

// `ready`, when given, runs once the box holds `before`, just before the paste.
inline void expectPaste(services::HeadlessServices& services, forms::TextBox& box, const char* before,
                        const char* pasted, const PasteOutcome& expected,
                        const std::function<void()>& ready = {}) {
    box.setFocus();
    box.setText(before);
    if (ready) ready();
    const int beeps = services.beeps();
    const std::size_t messages = services.messages().size();
    if (expected.message != nullptr) services.queueAnswer(services::Answer::Ok);
    box.userType(pasted);
    EXPECT_EQ(box.text(), expected.after != nullptr ? expected.after : before);
    EXPECT_EQ(box.selStart(), static_cast<int>(box.text().size()));
    EXPECT_EQ(services.beeps(), beeps + (expected.after != nullptr ? 0 : 1));
    ASSERT_EQ(services.messages().size(), messages + (expected.message != nullptr ? 1 : 0));
    if (expected.message != nullptr) {
        EXPECT_EQ(services.messages().back().text, expected.message);
    }
}

} // namespace tenacor::testing
