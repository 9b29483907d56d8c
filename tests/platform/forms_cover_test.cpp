// A panel shown over other controls takes them out of the user's reach: they are no tab stops,
// take no focus, keys, typing or choice, and a focused one loses the focus when the panel opens.
#include "platform/forms/forms.h"
#include "platform/headless/headless_services.h"

#include <gtest/gtest.h>

namespace tenacor::forms {
namespace {

// A frame with an options panel that opens over its lower half, as the advanced options of an
// input window do, and an about panel beside it. Places in twips, in the window's client area:
// Frame2 covers y 1500 to 2600 of Frame1; Picture1 covers x 3500 to 6000, y 0 to 1000.
class Panels : public Form {
public:
    static constexpr const char* Name = "Panels";
    explicit Panels(Program& p) : Form(p, Name) {
        Frame2.setVisible(false);
        Picture1.setVisible(false);
        Combo1.addItem("Good");
        Combo1.addItem("Poor");
        Combo1.setListIndex(0);
    }

    Frame& Frame1 = add<Frame>("Frame1", nullptr, 0, 0, 4000, 3000);
    TextBox& Text1 = add<TextBox>("Text1", &Frame1, 120, 300, 900, 360);
    TextBox& Text2 = add<TextBox>("Text2", &Frame1, 120, 1800, 900, 360);      // under the panel
    ComboBox& Combo1 = add<ComboBox>("Combo1", &Frame1, 1200, 2100, 900, 330); // under the panel
    CheckBox& Check1 = add<CheckBox>("Check1", &Frame1, 2400, 1500, 900, 600); // its middle under it
    TextBox& Text3 = add<TextBox>("Text3", &Frame1, 120, 1200, 900, 360);      // only its edge under it
    CommandButton& Command1 = add<CommandButton>("Command1", &Frame1, 3000, 2640, 900, 300); // below it
    TextBox& Text6 = add<TextBox>("Text6", &Frame1, 3600, 300, 300, 300); // under the about panel
    Frame& Frame2 = add<Frame>("Frame2", &Frame1, 0, 1500, 4000, 1100);
    TextBox& Text4 = add<TextBox>("Text4", &Frame2, 120, 300, 900, 360); // in the panel
    Label& Label1 = add<Label>("Label1", &Frame1, 2400, 2200, 900, 285); // painted below the panel
    TextBox& Text5 = add<TextBox>("Text5", nullptr, 5000, 0, 900, 360);  // under the about panel
    PictureBox& Picture1 = add<PictureBox>("Picture1", nullptr, 3500, 0, 2500, 1000);
};

struct FormsCover : ::testing::Test {
    services::HeadlessServices services{"/tmp", services::RegionalFormat::english(),
                                        services::languageEnglishUs};
    Program program{services};
    Panels* w = nullptr;

    void SetUp() override {
        program.define<Panels>();
        w = &program.form<Panels>();
        w->show();
    }

    std::vector<std::string> tabStops() const {
        std::vector<std::string> names;
        for (const Control* c : w->tabOrder())
            names.push_back(c->name());
        return names;
    }
    // The names of the controls that Tab visits from the first one, until it comes round again.
    std::vector<std::string> tabChain() {
        std::vector<std::string> names;
        w->focusNext();
        const Control* first = w->activeControl();
        for (const Control* c = first; c != nullptr;) {
            names.push_back(c->name());
            w->focusNext();
            c = w->activeControl();
            if (c == first) break;
        }
        return names;
    }
};

TEST_F(FormsCover, TabStopsAreTheControlsNoPanelCovers) {
    using Names = std::vector<std::string>;
    const struct {
        bool options, about;
        Names chain;
    } cases[] = {
        {false, false, {"Text1", "Text2", "Combo1", "Check1", "Text3", "Command1", "Text6", "Text5"}},
        {true, false, {"Text1", "Text3", "Command1", "Text6", "Text4", "Text5"}},
        {false, true, {"Text1", "Text2", "Combo1", "Check1", "Text3", "Command1"}},
        {true, true, {"Text1", "Text3", "Command1", "Text4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("options ") + boolText(c.options) + ", about " + boolText(c.about));
        w->dropFocus();
        w->Frame2.setVisible(c.options);
        w->Picture1.setVisible(c.about);
        EXPECT_EQ(tabStops(), c.chain);
        EXPECT_EQ(tabChain(), c.chain);
    }
}

TEST_F(FormsCover, WhatAPanelCoversAndWhatItLeavesInView) {
    w->Frame2.setVisible(true);
    w->Picture1.setVisible(true);
    const struct {
        const Control* control;
        const Control* panel;
    } cases[] = {
        {&w->Text1, nullptr},      {&w->Text2, &w->Frame2},  {&w->Combo1, &w->Frame2},
        {&w->Check1, &w->Frame2},  {&w->Text3, nullptr},     {&w->Command1, nullptr},
        {&w->Text4, nullptr},      {&w->Label1, &w->Frame2}, {&w->Text5, &w->Picture1},
        {&w->Text6, &w->Picture1}, {&w->Frame1, nullptr},    {&w->Frame2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control->name());
        EXPECT_EQ(c.control->coveredBy(), c.panel);
        EXPECT_EQ(c.control->reachable(), c.panel == nullptr);
    }
}

TEST_F(FormsCover, APanelThatOpensOverTheFocusedBoxTakesTheFocusAndNothingReachesTheBox) {
    w->Text2.setText("150");
    ASSERT_TRUE(w->Text2.setFocus());
    w->Frame2.setVisible(true);
    EXPECT_EQ(w->activeControl(), nullptr);

    int events = 0;
    for (Control* c : {static_cast<Control*>(&w->Text2), static_cast<Control*>(&w->Combo1),
                       static_cast<Control*>(&w->Check1)}) {
        c->KeyDown += [&](KeyEvent&) { ++events; };
        c->KeyPress += [&](int&) { ++events; };
        c->Change += [&] { ++events; };
        c->Click += [&] { ++events; };
    }
    w->Text2.userKey({'7', 0}, '7');
    w->Text2.userType("7");
    w->Combo1.userChoose(1);
    w->Combo1.userKey({40, 0}, 0);
    w->Check1.userClick();
    EXPECT_EQ(events, 0);
    EXPECT_EQ(w->Text2.text(), "150");
    EXPECT_EQ(w->Combo1.listIndex(), 0);
    EXPECT_EQ(w->Check1.value(), 0);
    EXPECT_FALSE(w->Text2.setFocus());
    EXPECT_EQ(w->activeControl(), nullptr);

    // Closed again, the panel gives the boxes back.
    w->Frame2.setVisible(false);
    EXPECT_TRUE(w->Text2.setFocus());
    w->Text2.userType("7");
    EXPECT_EQ(w->Text2.text(), "7");
}

TEST_F(FormsCover, APanelThatMovesOverTheFocusedBoxTakesTheFocus) {
    w->Picture1.move(0, 3500, 2500, 1000);
    w->Picture1.setVisible(true);
    ASSERT_TRUE(w->Text1.setFocus());
    w->Picture1.move(0, 0, 2500, 1000);
    EXPECT_EQ(w->activeControl(), nullptr);
}

} // namespace
} // namespace tenacor::forms
