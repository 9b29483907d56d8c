// The arrow and page keys scroll the main window's document area from every window inside it: one
// step per key, of the key's kind, from the window itself and from its controls that make no use
// of the key, whatever the size of the screen; lists keep the keys, and the window in front stays
// in front.
#include "common/keyboard_scrolling.h"
#include "platform/headless/headless_services.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace tenacor::common {
namespace {

using namespace tenacor::forms;
using Step = std::pair<bool, Form::ScrollStep>; // vertical, step

struct KeyboardScrolling : ::testing::Test {
    services::HeadlessServices services{std::filesystem::temp_directory_path(),
                                        services::RegionalFormat::english(), services::languageEnglishUs};
    Program program{services};
    std::vector<Step> steps;
    int redraws = 0;

    KeyboardScrolling() {
        program.define("MDIForm1", [](Program& p) {
            auto form = std::make_unique<Form>(p, "MDIForm1");
            form->setMdiForm(true);
            return form;
        });
        for (const char* name : {"Input", "Details"})
            program.define(name, [name](Program& p) {
                auto form = std::make_unique<Form>(p, name);
                form->setMdiChild(true);
                form->add<TextBox>("Text1");
                form->add<CommandButton>("Command1");
                form->add<CheckBox>("Check1");
                form->add<OptionButton>("Option1");
                form->add<ComboBox>("Combo1");
                form->add<ListBox>("List1");
                return form;
            });
        program.define("Help", [](Program& p) {
            auto form = std::make_unique<Form>(p, "Help");
            form->add<TextBox>("Text1");
            return form;
        });
        scrollDocumentAreaWithKeys(program, [this] { ++redraws; });
        program.form("MDIForm1").DocumentScroll +=
            [this](bool vertical, Form::ScrollStep step) { steps.emplace_back(vertical, step); };
    }
};

TEST_F(KeyboardScrolling, EachKeyAsksForItsStep) {
    const struct {
        int key;
        std::vector<Step> steps;
    } cases[] = {
        {40, {{true, Form::ScrollStep::LineDown}}},
        {38, {{true, Form::ScrollStep::LineUp}}},
        {34, {{true, Form::ScrollStep::PageDown}}},
        {33, {{true, Form::ScrollStep::PageUp}}},
        {39, {{false, Form::ScrollStep::LineDown}}},
        {37, {{false, Form::ScrollStep::LineUp}}},
        {36, {}}, // Home
        {65, {}},
    };
    for (const auto& c : cases) {
        steps.clear();
        redraws = 0;
        EXPECT_EQ(scorri_con_tasti(program, c.key), !c.steps.empty()) << c.key;
        EXPECT_EQ(steps, c.steps) << c.key;
        program.form("Input").userKey({c.key, 0}, 0);
        EXPECT_EQ(steps.size(), 2 * c.steps.size()) << c.key;
        EXPECT_EQ(redraws, static_cast<int>(c.steps.size())) << c.key;
    }
}

TEST_F(KeyboardScrolling, EveryWindowInsideTheMainWindowAndItsControlsPassThePageKeys) {
    Form& input = program.form("Input");
    Form& details = program.form("Details");
    // A control that a routine adds once the window stands (an element of a control array).
    details.add<TextBox>("Text2");
    for (Form* window : {&input, &details}) {
        window->takeFocus();
        steps.clear();
        window->userKey({34, 0}, 0);
        EXPECT_EQ(steps.size(), 1u) << window->name();
        for (Control* c : window->controls()) {
            c->setFocus();
            steps.clear();
            c->userKey({34, 0}, 0);
            const bool list = c->kind() == ControlKind::ComboBox || c->kind() == ControlKind::ListBox;
            EXPECT_EQ(steps.size(), list ? 0u : 1u) << window->name() << "." << c->name();
            EXPECT_EQ(program.focusedForm(), window) << c->name();
        }
    }
    // A window of its own on the desktop is no part of the document area.
    Form& help = program.form("Help");
    help.show();
    steps.clear();
    help.control("Text1").setFocus();
    help.control("Text1").userKey({34, 0}, 0);
    EXPECT_TRUE(steps.empty());
}

} // namespace
} // namespace tenacor::common
