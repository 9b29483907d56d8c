// The order of events of the window layer: routines depend on it as they did on the original
// window system, so each rule has a test that fails when the order changes.
#include "forms_test_window.h"

#include <gtest/gtest.h>

using namespace tenacor::forms;
using namespace tenacor::forms::testing;
using Log = std::vector<std::string>;

namespace {

// Drives the controls of a recording window through setters, focus moves and simulated user input,
// then compares the recorded entries with an exact ordered list. Each check calls take(), which
// also empties the log, so an expectation sees just what happened since the previous take(). A
// bare take() in the middle of a test discards the entries of its setup. The FormsControls tests
// at the end build the same window fixture themselves and look at lookup by name, control arrays
// and menus.
class FormsEvents : public ::testing::Test, public WindowFixture {
protected:
    // Initialising this reference loads the window. The WindowFixture base is constructed before
    // this member, so the program and the log it needs already exist.
    Window& w = window();
    // Loading the window has already recorded Window.Load, which is dropped here so that a test
    // body starts with an empty log.
    void SetUp() override { log.take(); }
};

TEST_F(FormsEvents, SettingTextRunsChangeOnlyWhenTheTextChanges) {
    w.Text1.setText("12");
    EXPECT_EQ(log.take(), (Log{"Text1.Change"}));
    w.Text1.setText("12");
    EXPECT_EQ(log.take(), Log{});
    w.Text1.setText("");
    EXPECT_EQ(log.take(), (Log{"Text1.Change"}));
}

TEST_F(FormsEvents, SettingListIndexRunsClickEveryTimeAndShowsTheItem) {
    // Indexes count from 0 and the window fills the list with "heading", "C20/25" and "C25/30", so
    // index 1 shows "C20/25".
    w.Combo1.setListIndex(1);
    EXPECT_EQ(log.take(), (Log{"Combo1.Click"}));
    EXPECT_EQ(w.Combo1.text(), "C20/25");
    w.Combo1.setListIndex(1); // the same item again: its handler runs again
    EXPECT_EQ(log.take(), (Log{"Combo1.Click"}));
    w.Combo1.clear(); // emptying a list selects nothing and runs nothing
    EXPECT_EQ(log.take(), Log{});
    EXPECT_EQ(w.Combo1.listIndex(), -1);
    EXPECT_EQ(w.Combo1.text(), "");
}

TEST_F(FormsEvents, ImageComboRunsClickForTheUserOnly) {
    w.Combo1.setImageCombo(true);
    w.Combo1.setListIndex(2);
    EXPECT_EQ(log.take(), Log{});
    EXPECT_EQ(w.Combo1.text(), "C25/30");
    // The user's choice first brings the focus to the box, hence GotFocus before Click. No control
    // held the focus before, so nothing is validated or left.
    w.Combo1.userChoose(1);
    EXPECT_EQ(log.take(), (Log{"Combo1.GotFocus", "Combo1.Click"}));
}

TEST_F(FormsEvents, OptionButtonClearsItsSiblingsInTheSameContainerOnly) {
    // Option3 sits on the window itself, Option1 and Option2 in Frame1, so Option3 and one of the
    // other two can be selected together.
    w.Option3.setValue(true);
    w.Option1.setValue(true);
    EXPECT_EQ(log.take(), (Log{"Option3.Click", "Option1.Click"}));
    w.Option2.setValue(true);
    EXPECT_EQ(log.take(), (Log{"Option2.Click"})); // Option1 is cleared without its routine
    EXPECT_FALSE(w.Option1.value());
    EXPECT_TRUE(w.Option3.value()); // another container, another group
    w.Option2.setValue(true);       // already selected: no routine
    w.Option2.setValue(false);      // cleared by code: no routine
    EXPECT_EQ(log.take(), Log{});
}

TEST_F(FormsEvents, CheckBoxRunsClickOnEveryChangeOfValue) {
    w.Check1.setValue(1);
    w.Check1.setValue(1);
    EXPECT_EQ(log.take(), (Log{"Check1.Click"}));
    // The value goes from 1 back to 0, and the focus arrives before the value changes.
    w.Check1.userClick();
    EXPECT_EQ(log.take(), (Log{"Check1.GotFocus", "Check1.Click"}));
    EXPECT_EQ(w.Check1.value(), 0);
}

TEST_F(FormsEvents, MovingTheFocusValidatesThenLosesThenGains) {
    w.Text1.setFocus();
    w.Text2.setFocus();
    // Text1 gains the focus without a Validate before it because no control held it. Only the
    // second move has a control to leave.
    EXPECT_EQ(log.take(), (Log{"Text1.GotFocus", "Text1.Validate", "Text1.LostFocus", "Text2.GotFocus"}));
    EXPECT_EQ(w.activeControl(), &w.Text2);
}

TEST_F(FormsEvents, ValidateCanKeepTheFocus) {
    w.Text1.setFocus();
    w.Text1.Validate += [](bool& keep) { keep = true; };
    log.take();
    // A refused move is reported by the return value as well as by the unchanged active control.
    EXPECT_FALSE(w.moveFocus(&w.Text2));
    EXPECT_EQ(log.take(), (Log{"Text1.Validate"}));
    EXPECT_EQ(w.activeControl(), &w.Text1);
}

TEST_F(FormsEvents, ValidateThatKeepsTheFocusAlsoStopsTheClick) {
    w.Text1.Validate += [](bool& keep) { keep = true; };
    w.Text1.setFocus();
    log.take();
    // Each of the three actions first tries to take the focus from Text1. Validate refuses each
    // time, so the click, the toggle and the choice are dropped, leaving one Validate entry per
    // attempt.
    w.Command1.userClick();
    w.Check1.userClick();
    w.Combo1.userChoose(2);
    EXPECT_EQ(log.take(), (Log{"Text1.Validate", "Text1.Validate", "Text1.Validate"}));
    EXPECT_EQ(w.Check1.value(), 0);
    EXPECT_EQ(w.Combo1.listIndex(), -1);
}

TEST_F(FormsEvents, ValidateCannotMoveTheFocus) {
    // The focus request made inside Validate has no effect: no Combo1 event appears, Validate does
    // not run a second time, and the move to Text2 completes.
    w.Text1.Validate += [this](bool&) { w.Combo1.setFocus(); };
    w.Text1.setFocus();
    log.take();
    w.Text2.setFocus();
    EXPECT_EQ(log.take(), (Log{"Text1.Validate", "Text1.LostFocus", "Text2.GotFocus"}));
}

TEST_F(FormsEvents, ControlThatCausesNoValidationSkipsValidate) {
    // The setting belongs to the control that receives the focus, yet it decides whether the
    // control being left is validated: Text1.Validate is absent below.
    w.Command1.setCausesValidation(false);
    w.Text1.setFocus();
    log.take();
    w.Command1.userClick();
    EXPECT_EQ(log.take(), (Log{"Text1.LostFocus", "Command1.GotFocus", "Command1.Click"}));
}

TEST_F(FormsEvents, LostFocusRoutineCanSendTheFocusBack) {
    // A field check that finds the value out of range returns the focus to its box.
    w.Text1.LostFocus += [this] { w.Text1.setFocus(); };
    w.Text1.setFocus();
    log.take();
    w.Command1.userClick();
    // The recorder was attached when the window was built, so LostFocus is logged before the added
    // routine takes the focus back. Command1 therefore never gets the focus, but its Click still
    // runs.
    EXPECT_EQ(log.take(), (Log{"Text1.Validate", "Text1.LostFocus", "Text1.GotFocus", "Command1.Click"}));
    EXPECT_EQ(w.activeControl(), &w.Text1);
}

TEST_F(FormsEvents, LostFocusRoutineThatFailsLeavesTheFocusUsable) {
    w.Text1.LostFocus += [] { throw std::runtime_error("routine failed"); };
    w.Text1.setFocus();
    // The exception of the routine passes through setFocus to the caller.
    EXPECT_THROW(w.Text2.setFocus(), std::runtime_error);
    log.take();
    // The next moves work as usual: nothing of the failed move is left behind.
    w.Combo1.setFocus();
    w.Check1.setFocus();
    EXPECT_EQ(w.activeControl(), &w.Check1);
    // The first entry leaves Text2, so the failed move had still handed the focus on. Text1 is not
    // left again, and its throwing routine does not run a second time.
    EXPECT_EQ(log.take(), (Log{"Text2.Validate", "Text2.LostFocus", "Combo1.GotFocus", "Combo1.Validate",
                               "Combo1.LostFocus", "Check1.GotFocus"}));
}

TEST_F(FormsEvents, LeavingMovesToTheNextControlInTabOrder) {
    // Consecutive places put the skipped box directly between the start and the expected end: from
    // 0 past 1 to 2.
    w.Text1.setTabIndex(0);
    w.Text2.setTabIndex(1);
    w.Combo1.setTabIndex(2);
    w.Text2.setVisible(false); // hidden controls are skipped
    w.Text1.setFocus();
    log.take();
    w.focusNext();
    EXPECT_EQ(log.take(), (Log{"Text1.Validate", "Text1.LostFocus", "Combo1.GotFocus"}));
}

// A locked box takes no typing: Tab passes it by, while a routine may still give it the focus.
TEST_F(FormsEvents, TabPassesALockedBoxBy) {
    w.Text1.setTabIndex(0);
    w.Text2.setTabIndex(1);
    w.Combo1.setTabIndex(2);
    w.Text2.setLocked(true);
    w.Text1.setFocus();
    w.focusNext();
    EXPECT_EQ(w.activeControl(), &w.Combo1);
    EXPECT_TRUE(w.Text2.setFocus());
    // With the lock removed, the same step from Text1 stops at Text2, which shows that the lock
    // and not the tab order made Tab pass it.
    w.Text2.setLocked(false);
    w.Text1.setFocus();
    w.focusNext();
    EXPECT_EQ(w.activeControl(), &w.Text2);
}

TEST_F(FormsEvents, TypedKeyRunsKeyDownKeyPressChangeKeyUp) {
    w.Text1.setFocus();
    log.take();
    // KeyDown reports the key code, 55 for '7', while KeyPress reports the character. The text
    // changes only after KeyPress, so its routine can still alter the key.
    w.Text1.userKey({'7', 0}, '7');
    EXPECT_EQ(log.take(), (Log{"Text1.KeyDown 55", "Text1.KeyPress 7", "Text1.Change", "Text1.KeyUp"}));
    EXPECT_EQ(w.Text1.text(), "7");
}

TEST_F(FormsEvents, KeyPressCanChangeOrCancelTheKey) {
    // The character arrives by reference: what the routine leaves in it is typed, and 0 drops the
    // key. From "12", the comma adds ".", the x adds nothing and the 5 gives "12.5"; Backspace
    // then leaves "12.".
    w.Text1.KeyPress += [](int& key) {
        if (key == ',') key = '.';
        if (key == 'x') key = 0;
    };
    w.Text1.setText("12");
    w.Text1.userKey({188, 0}, ',');
    w.Text1.userKey({'X', 0}, 'x');
    w.Text1.userKey({'5', 0}, '5');
    EXPECT_EQ(w.Text1.text(), "12.5");
    w.Text1.userKey({8, 0}, '\b');
    EXPECT_EQ(w.Text1.text(), "12.");
}

TEST_F(FormsEvents, EnterAndEscapePressTheDefaultAndCancelButtons) {
    auto& cancel = w.add<CommandButton>("Annulla");
    // This button is added after the window's constructor attached its recorders, so it has to
    // write its own log entry.
    cancel.Click += [] { Window::note("Annulla.Click"); };
    w.Command1.setDefault(true);
    cancel.setCancel(true);
    w.Text1.setFocus();
    log.take();
    // The default button takes the key before the box does: the box logs no key event, and the
    // button is pressed without receiving the focus.
    w.Text1.userKey({13, 0}, '\r');
    EXPECT_EQ(log.take(), (Log{"Command1.Click"}));
    EXPECT_EQ(w.activeControl(), &w.Text1);
    w.Text1.userKey({27, 0}, 27);
    EXPECT_EQ(log.take(), (Log{"Annulla.Click"}));
    // Without a default button, Enter is an ordinary key of the box.
    w.Command1.setDefault(false);
    w.Text1.userKey({13, 0}, '\r');
    // No Change follows KeyPress, since Enter leaves the text of the box as it was.
    EXPECT_EQ(log.take(), (Log{"Text1.KeyDown 13", "Text1.KeyPress \r", "Text1.KeyUp"}));
}

TEST_F(FormsEvents, KeyAfterAChangeRoutineRewroteTheTextTypesAtItsEnd) {
    w.Text1.Change += [this] {
        if (w.Text1.text() == "abc") w.Text1.setText("");
    };
    w.Text1.setText("ab");
    // The text becomes "abc" and the routine empties it, so a typing position of 3 would now lie
    // beyond the end. The 7 must land in the empty box, the first Backspace removes it, and the
    // second finds nothing to remove.
    w.Text1.userKey({'C', 0}, 'c'); // the routine empties the box
    w.Text1.userKey({'7', 0}, '7');
    w.Text1.userKey({8, 0}, '\b');
    w.Text1.userKey({8, 0}, '\b');
    EXPECT_EQ(w.Text1.text(), "");
}

TEST_F(FormsEvents, BackspaceTakesAWholeCharacter) {
    // The last character takes two bytes in UTF-8. Removing just one of them would leave an
    // invalid string.
    w.Text1.setText("citt\xC3\xA0"); // "città"
    w.Text1.userKey({8, 0}, '\b');
    EXPECT_EQ(w.Text1.text(), "citt");
}

TEST_F(FormsEvents, LockedBoxTakesNoKeysButCodeStillWritesIt) {
    w.Text1.setLocked(true);
    w.Text1.userKey({'5', 0}, '5');
    EXPECT_EQ(w.Text1.text(), "");
    w.Text1.setText("60.00");
    EXPECT_EQ(w.Text1.text(), "60.00");
}

TEST_F(FormsEvents, MovingToAnotherWindowTakesTheFocusFromTheFirst) {
    // Typing a value and then pressing a button of another window runs the value's LostFocus.
    program.define("Other", [](Program& p) {
        auto form = std::make_unique<Form>(p, "Other");
        form->add<CommandButton>("Calcola").Click += [] { Window::note("Other.Calcola.Click"); };
        return form;
    });
    w.Text1.setFocus();
    log.take();
    program.form("Other").control("Calcola").userClick();
    // Leaving for another window runs LostFocus without Validate, and the first window is left
    // with no active control.
    EXPECT_EQ(log.take(), (Log{"Text1.LostFocus", "Other.Calcola.Click"}));
    EXPECT_EQ(w.activeControl(), nullptr);
}

TEST(FormsControls, ControlArraysAreFoundByNameAndIndex) {
    WindowFixture f;
    Window& w = f.window();
    EXPECT_EQ(&w.control("unilab(3)"), &w.unilab3);
    // Elements are looked up by their own index and not by position: at(1) is unilab(1), and the
    // array has just the indexes 1 and 3.
    const auto elements = w.controlArray("unilab");
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements.at(1), &w.unilab1);
    EXPECT_EQ(w.unilab3.baseName(), "unilab");
    EXPECT_EQ(w.unilab3.arrayIndex(), 3);
    EXPECT_FALSE(w.Text1.arrayIndex());
}

TEST(FormsControls, MenusKeepTheirOrderAndIgnoreDisabledItems) {
    WindowFixture f;
    Window& w = f.window();
    w.mnuSep.setCaption("-");
    // The bar lists the top-level menu alone. The items added under mnuFile are reached through
    // its children, in the order they were added.
    ASSERT_EQ(w.menuBar(), (std::vector<MenuItem*>{&w.mnuFile}));
    EXPECT_EQ(w.mnuFile.children(), (std::vector<MenuItem*>{&w.mnuNew, &w.mnuSep, &w.mnuExit}));
    EXPECT_TRUE(w.mnuSep.separator());
    f.log.take();
    w.mnuNew.setEnabled(false);
    w.mnuNew.userClick();
    w.mnuExit.userClick();
    EXPECT_EQ(f.log.take(), (Log{"mnuExit.Click"}));
}

TEST(FormsControls, UnknownControlNamesTheWindowAndTheControl) {
    WindowFixture f;
    // The text of the exception is checked too, which EXPECT_THROW would not do.
    try {
        f.window().control("Text99");
        FAIL() << "no exception";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Window has no control Text99");
    }
}

} // namespace
