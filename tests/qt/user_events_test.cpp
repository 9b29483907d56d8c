// What the user does fires the model's events once each, in the order the window programs
// expect, and the model's own changes to the widgets fire nothing more.
#include "window_view_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <cctype>

namespace tenacor::qt::testing {
namespace {

using namespace tenacor::forms;
using Log = std::vector<std::string>;

class UserEvents : public WindowViewTest {
protected:
    void focusText1() {
        window->Text1.setFocus();
        settle();
        window->log.clear();
    }
};

TEST_F(UserEvents, TypingGoesThroughTheKeyFilterAndChangesOncePerAcceptedKey) {
    // The number boxes' filter: a comma becomes a point, letters are refused.
    window->Text1.KeyPress += [](int& key) {
        if (key == ',') key = '.';
        if (std::isalpha(key)) key = 0;
    };
    focusText1();
    QLineEdit* edit = widgetOf<QLineEdit>(window->Text1);
    QTest::keyClicks(edit, "1,x");

    EXPECT_EQ(window->Text1.text(), "1.");
    EXPECT_EQ(edit->text(), "1.");
    EXPECT_EQ(edit->cursorPosition(), 2);
    const Log expected = {"Text1.KeyDown", "Text1.KeyPress", "Text1.Change", "Text1.KeyUp",
                          "Text1.KeyDown", "Text1.KeyPress", "Text1.Change", "Text1.KeyUp",
                          "Text1.KeyDown", "Text1.KeyPress", "Text1.KeyUp"};
    EXPECT_EQ(window->log, expected);
}

// A paste reaches the model as one whole text: a box with a whole-text rule takes it as its keys
// would have taken it typed in full, or refuses it whole and the widget shows the box's text again.
TEST_F(UserEvents, PasteGoesThroughTheWholeTextRuleOfTheBox) {
    window->Text1.setWholeTextRule([](std::string_view text) {
        return forms::typedInFull(text, [](int key, std::string_view) {
            if (key == ',') return int('.');
            return std::isdigit(key) || key == '.' || key == '-' ? key : 0;
        });
    });
    window->Text1.setText("7");
    focusText1();
    QLineEdit* edit = widgetOf<QLineEdit>(window->Text1);
    const struct {
        const char* pasted;
        const char* after;
        int beeps;
    } cases[] = {{"12,5", "12.5", 0},
                 {"1e3", "12.5", 1},
                 {"\xe2\x88\x92"
                  "5",
                  "12.5", 1},
                 {"-5", "-5", 0}};
    for (const auto& c : cases) {
        const int beeps = services.beeps();
        SCOPED_TRACE(c.pasted);
        QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        edit->selectAll();
        edit->paste();
        EXPECT_EQ(window->Text1.text(), c.after);
        EXPECT_EQ(edit->text().toStdString(), c.after);
        EXPECT_EQ(services.beeps(), beeps + c.beeps);
    }
}

TEST_F(UserEvents, TypingInTheMiddleKeepsTheCaretWhereTheUserPutIt) {
    window->Text1.setText("125");
    focusText1();
    QLineEdit* edit = widgetOf<QLineEdit>(window->Text1);
    edit->setCursorPosition(1);
    QTest::keyClick(edit, Qt::Key_Period);
    EXPECT_EQ(window->Text1.text(), "1.25");
    EXPECT_EQ(edit->cursorPosition(), 2);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(window->Text1.text(), "125");
}

TEST_F(UserEvents, TabLeavesTheBoxWithValidateThenLostFocusThenGotFocus) {
    focusText1();
    QTest::keyClick(widgetOf<QLineEdit>(window->Text1), Qt::Key_Tab);
    settle();
    const Log expected = {"Text1.Validate", "Text1.LostFocus", "Text2.GotFocus"};
    EXPECT_EQ(window->log, expected);
    EXPECT_EQ(window->activeControl(), &window->Text2);
    EXPECT_TRUE(focusWidgetOf(window->Text2)->hasFocus());
}

TEST_F(UserEvents, ValidateCanKeepTheFocusWhereverTheUserClicks) {
    window->Text1.Validate += [](bool& keep) { keep = true; };
    focusText1();
    QTest::mouseClick(widgetOf<QLineEdit>(window->Text2), Qt::LeftButton);
    settle();
    const Log expected = {"Text1.Validate", "Text2.MouseDown", "Text2.MouseUp"};
    EXPECT_EQ(window->log, expected);
    EXPECT_EQ(window->activeControl(), &window->Text1);
    EXPECT_TRUE(focusWidgetOf(window->Text1)->hasFocus());
}

TEST_F(UserEvents, ClickingIntoAnotherBoxMovesTheFocusOnce) {
    focusText1();
    QTest::mouseClick(widgetOf<QLineEdit>(window->Text2), Qt::LeftButton);
    settle();
    // As on the desktop, the box takes the focus as the button goes down.
    const Log expected = {"Text1.Validate", "Text1.LostFocus", "Text2.GotFocus", "Text2.MouseDown",
                          "Text2.MouseUp"};
    EXPECT_EQ(window->log, expected);
    EXPECT_TRUE(focusWidgetOf(window->Text2)->hasFocus());
}

TEST_F(UserEvents, PickingAnItemSetsTheSelectionBeforeItsOneClick) {
    int indexSeenByClick = -2;
    window->Combo1.Click += [&] { indexSeenByClick = window->Combo1.listIndex(); };
    focusText1();
    QComboBox* combo = widgetOf<QComboBox>(window->Combo1);
    combo->setFocus(Qt::MouseFocusReason);
    window->log.clear();
    QTest::keyClick(combo, Qt::Key_Down);
    settle();
    EXPECT_EQ(indexSeenByClick, 0);
    EXPECT_EQ(window->Combo1.text(), "C20/25");
    const Log expected = {"Combo1.KeyDown", "Combo1.KeyUp", "Combo1.Click"};
    EXPECT_EQ(window->log, expected);
}

TEST_F(UserEvents, PressingAButtonMovesTheFocusThenClicksOnce) {
    focusText1();
    QTest::mouseClick(widgetOf<QPushButton>(window->Command1), Qt::LeftButton);
    settle();
    const Log expected = {"Command1.MouseDown", "Command1.MouseUp",  "Text1.Validate",
                          "Text1.LostFocus",    "Command1.GotFocus", "Command1.Click"};
    EXPECT_EQ(window->log, expected);
}

TEST_F(UserEvents, TheSpaceBarPressesTheFocusedButtonThroughTheModel) {
    window->Command1.setFocus();
    settle();
    window->log.clear();
    QTest::keyClick(focusWidgetOf(window->Command1), Qt::Key_Space);
    const Log expected = {"Command1.KeyDown", "Command1.KeyPress", "Command1.Click", "Command1.KeyUp"};
    EXPECT_EQ(window->log, expected);
}

TEST_F(UserEvents, ChangesMadeByTheModelFireTheirEventsOnlyOnce) {
    window->Text1.setText("150");
    window->Combo1.setListIndex(2);
    window->List1.setListIndex(1);
    window->Check1.setValue(1);
    settle();
    const Log expected = {"Text1.Change", "Combo1.Click", "List1.Click", "Check1.Click"};
    EXPECT_EQ(window->log, expected);
    EXPECT_EQ(widgetOf<QListWidget>(window->List1)->currentRow(), 1);
}

} // namespace
} // namespace tenacor::qt::testing
