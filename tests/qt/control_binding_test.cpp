// Each kind of control both ways: a change in the model shows in its widget, and what the user
// does on the widget reaches the model.
#include "platform/qt/caption_widget.h"
#include "platform/qt/font_mapping.h"
#include "platform/qt/system_colors.h"
#include "window_view_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <algorithm>
#include <functional>

namespace tenacor::qt::testing {
namespace {

using namespace tenacor::forms;

struct Case {
    const char* what;
    std::function<void()> act;
    std::function<void()> check;
};

void runCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        QApplication::processEvents();
        c.check();
    }
}

class ControlBinding : public WindowViewTest {
protected:
    QAction* menuAction(int top, int item) const {
        auto* frame = static_cast<QMainWindow*>(formView()->window());
        QAction* menu = frame->menuBar()->actions().at(top);
        return item < 0 ? menu : menu->menu()->actions().at(item);
    }
    long count(const std::string& entry) const {
        return std::count(window->log.begin(), window->log.end(), entry);
    }
};

TEST_F(ControlBinding, ModelChangesShowInTheWidgets) {
    Showcase& w = *window;
    auto* text1 = widgetOf<QLineEdit>(w.Text1);
    auto* text2 = widgetOf<QLineEdit>(w.Text2);
    auto* combo = widgetOf<QComboBox>(w.Combo1);
    auto* list = widgetOf<QListWidget>(w.List1);
    auto* check = widgetOf<QCheckBox>(w.Check1);
    auto* option1 = widgetOf<QRadioButton>(w.Option1);
    auto* option2 = widgetOf<QRadioButton>(w.Option2);
    const std::filesystem::path picture = services.programFolder() / "vetrina_bandiera.png";
    QImage flag(30, 20, QImage::Format_RGB32);
    flag.fill(Qt::green);
    ASSERT_TRUE(flag.save(QString::fromStdString(picture.string())));

    runCases({
        {"text", [&] { w.Text1.setText("12,5"); }, [&] { EXPECT_EQ(text1->text(), "12,5"); }},
        {"locked", [&] { w.Text1.setLocked(true); }, [&] { EXPECT_TRUE(text1->isReadOnly()); }},
        {"alignment", [&] { w.Text1.setAlignment(Alignment::Right); },
         [&] { EXPECT_TRUE(text1->alignment() & Qt::AlignRight); }},
        {"back colour", [&] { w.Text1.setBackColor(colors::yellow); },
         [&] { EXPECT_EQ(text1->palette().color(QPalette::Base), QColor(255, 255, 0)); }},
        {"fore colour", [&] { w.Text1.setForeColor(colors::red); },
         [&] { EXPECT_EQ(text1->palette().color(QPalette::Text), QColor(255, 0, 0)); }},
        {"system colour", [&] { w.Text2.setBackColor(colors::buttonFace); },
         [&] { EXPECT_EQ(text2->palette().color(QPalette::Base), QColor(212, 208, 200)); }},
        {"font and its metric twin", [&] { w.Text1.setFont(fontOf("Times New Roman", 12, true)); },
         [&] {
             EXPECT_EQ(text1->font().family(), "Liberation Serif");
             EXPECT_TRUE(text1->font().bold());
             EXPECT_EQ(text1->font().pixelSize(), 16);
         }},
        {"place in twips", [&] { w.Text2.move(300, 450, 1500, 300); },
         [&] { EXPECT_EQ(text2->geometry(), QRect(20, 30, 100, 20)); }},
        {"enabled", [&] { w.Text2.setEnabled(false); }, [&] { EXPECT_FALSE(text2->isEnabled()); }},
        {"visible", [&] { w.Text2.setVisible(false); }, [&] { EXPECT_FALSE(text2->isVisible()); }},
        {"label caption", [&] { w.Label1.setCaption("hef [mm]"); },
         [&] {
             EXPECT_EQ(static_cast<CaptionWidget*>(controlView(w.Label1)->widget())->caption(), "hef [mm]");
         }},
        {"combo items", [&] { w.Combo1.addItem("C35/45"); },
         [&] {
             ASSERT_EQ(combo->count(), 4);
             EXPECT_EQ(combo->itemText(3), "C35/45");
         }},
        {"combo selection", [&] { w.Combo1.setListIndex(1); },
         [&] { EXPECT_EQ(combo->currentText(), "C25/30"); }},
        {"list selection", [&] { w.List1.setListIndex(2); }, [&] { EXPECT_EQ(list->currentRow(), 2); }},
        {"list cleared", [&] { w.List1.clear(); }, [&] { EXPECT_EQ(list->count(), 0); }},
        {"check ticked", [&] { w.Check1.setValue(1); }, [&] { EXPECT_EQ(check->checkState(), Qt::Checked); }},
        {"check greyed", [&] { w.Check1.setValue(2); },
         [&] { EXPECT_EQ(check->checkState(), Qt::PartiallyChecked); }},
        {"option group",
         [&] {
             w.Option2.setValue(true);
             w.Option1.setValue(true);
         },
         [&] {
             EXPECT_TRUE(option1->isChecked());
             EXPECT_FALSE(option2->isChecked());
         }},
        {"frame caption", [&] { w.Frame1.setCaption("Classe"); },
         [&] { EXPECT_EQ(widgetOf<QGroupBox>(w.Frame1)->title(), "Classe"); }},
        {"frame hides what it holds", [&] { w.Frame1.setVisible(false); },
         [&] { EXPECT_FALSE(option1->isVisible()); }},
        {"button caption", [&] { w.Command1.setCaption("Esporta"); },
         [&] { EXPECT_EQ(widgetOf<QPushButton>(w.Command1)->text(), "Esporta"); }},
        {"grid cell", [&] { w.Grid1.setTextMatrix(1, 2, "3.50"); },
         [&] { EXPECT_EQ(widgetOf<QTableWidget>(w.Grid1)->item(1, 2)->text(), "3.50"); }},
        {"document", [&] { w.Document1.setRichText("<p><b>TR 029</b></p>"); },
         [&] { EXPECT_EQ(widgetOf<QTextBrowser>(w.Document1)->toPlainText(), "TR 029"); }},
        {"image", [&] { w.Image1.setPicture(picture.filename().string()); },
         [&] { EXPECT_EQ(widgetOf<QLabel>(w.Image1)->pixmap().size(), QSize(30, 20)); }},
        {"line between its ends", [&] {},
         [&] {
             const QRect place = controlView(w.Line1)->widget()->geometry();
             EXPECT_TRUE(place.contains(400, 300));
             EXPECT_TRUE(place.contains(533, 300));
         }},
        {"menu caption", [&] { w.mnuOpen.setCaption("Open"); },
         [&] { EXPECT_EQ(menuAction(0, 0)->text(), "Open"); }},
        {"menu disabled", [&] { w.mnuOpen.setEnabled(false); },
         [&] { EXPECT_FALSE(menuAction(0, 0)->isEnabled()); }},
        {"window caption", [&] { w.setCaption("Nuovo progetto"); },
         [&] { EXPECT_EQ(formView()->window()->windowTitle(), "Nuovo progetto"); }},
        {"window hidden", [&] { w.hide(); }, [&] { EXPECT_FALSE(formView()->window()->isVisible()); }},
    });
}

TEST_F(ControlBinding, ALockedBoxTooNarrowForItsValueShowsItsLeadingDigits) {
    Showcase& w = *window;
    auto* text1 = widgetOf<QLineEdit>(w.Text1);
    w.Text1.setAlignment(Alignment::Right);
    w.Text1.setLocked(true);
    w.Text1.setText("33,3333333333333333333333333333333");
    QApplication::processEvents();
    ASSERT_GT(text1->fontMetrics().horizontalAdvance(text1->text()), text1->width());
    EXPECT_EQ(text1->cursorPosition(), 0);
    // An open box shows its start too while it is not edited ("-12.345" keeps its sign in view);
    // once it takes the focus it edits from the model's caret, at the end of what was typed.
    auto* text2 = widgetOf<QLineEdit>(w.Text2);
    w.Text2.setText("");
    w.Text2.userType("12345678901234567890123456789012345678901234567890");
    QApplication::processEvents();
    EXPECT_EQ(text2->cursorPosition(), 0);
    text2->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(text2->hasFocus());
    EXPECT_EQ(text2->cursorPosition(), 50);
    // Left again, it shows its start.
    text1->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(text2->cursorPosition(), 0);
}

TEST_F(ControlBinding, UserActionsOnTheWidgetsReachTheModel) {
    Showcase& w = *window;
    auto* text1 = widgetOf<QLineEdit>(w.Text1);
    auto* list = widgetOf<QListWidget>(w.List1);
    auto* grid = widgetOf<QTableWidget>(w.Grid1);
    w.Combo1.setListIndex(0);

    runCases({
        {"typing", [&] { QTest::keyClicks(text1, "42"); }, [&] { EXPECT_EQ(w.Text1.text(), "42"); }},
        {"pasting over the text",
         [&] {
             QApplication::clipboard()->setText("7.5");
             QTest::keyClick(text1, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(text1, Qt::Key_V, Qt::ControlModifier);
         },
         [&] { EXPECT_EQ(w.Text1.text(), "7.5"); }},
        {"Delete",
         [&] {
             QTest::keyClick(text1, Qt::Key_Home);
             QTest::keyClick(text1, Qt::Key_Delete);
         },
         [&] { EXPECT_EQ(w.Text1.text(), ".5"); }},
        {"picking with the keyboard", [&] { QTest::keyClick(widgetOf<QComboBox>(w.Combo1), Qt::Key_Down); },
         [&] { EXPECT_EQ(w.Combo1.listIndex(), 1); }},
        {"picking a list row",
         [&] {
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                               list->visualItemRect(list->item(2)).center());
         },
         [&] { EXPECT_EQ(w.List1.listIndex(), 2); }},
        {"ticking", [&] { QTest::mouseClick(widgetOf<QCheckBox>(w.Check1), Qt::LeftButton); },
         [&] { EXPECT_EQ(w.Check1.value(), 1); }},
        {"choosing an option", [&] { QTest::mouseClick(widgetOf<QRadioButton>(w.Option2), Qt::LeftButton); },
         [&] {
             EXPECT_TRUE(w.Option2.value());
             EXPECT_FALSE(w.Option1.value());
             EXPECT_TRUE(widgetOf<QRadioButton>(w.Option2)->isChecked());
         }},
        {"pressing a button", [&] { QTest::mouseClick(widgetOf<QPushButton>(w.Command1), Qt::LeftButton); },
         [&] { EXPECT_EQ(count("Command1.Click"), 1); }},
        {"clicking a label", [&] { QTest::mouseClick(controlView(w.Label1)->widget(), Qt::LeftButton); },
         [&] { EXPECT_EQ(count("Label1.Click"), 1); }},
        {"clicking a picture", [&] { QTest::mouseClick(controlView(w.Picture1)->widget(), Qt::LeftButton); },
         [&] { EXPECT_EQ(count("Picture1.Click"), 1); }},
        {"clicking a grid cell",
         [&] {
             QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                               grid->visualItemRect(grid->item(1, 2)).center());
         },
         [&] {
             EXPECT_EQ(w.Grid1.row(), 1);
             EXPECT_EQ(w.Grid1.col(), 2);
             EXPECT_EQ(count("Grid1.Click"), 1);
         }},
        {"choosing a menu item", [&] { menuAction(0, 0)->trigger(); },
         [&] { EXPECT_EQ(count("mnuOpen.Click"), 1); }},
    });
}

TEST_F(ControlBinding, AScrollBarShowsItsRangeAndTheUserMovesIt) {
    ScrollBar& bar = window->VScroll1;
    int changes = 0;
    bar.Change += [&] { ++changes; };
    bar.setRange(0, 2980);
    bar.smallChange = 150;
    bar.largeChange = 150;
    bar.setValue(300);
    QApplication::processEvents();
    auto* widget = widgetOf<QScrollBar>(bar);
    EXPECT_EQ(widget->orientation(), Qt::Vertical);
    EXPECT_EQ(widget->maximum(), 2980);
    EXPECT_EQ(widget->singleStep(), 150);
    EXPECT_EQ(widget->value(), 300);
    changes = 0;
    widget->triggerAction(QAbstractSlider::SliderSingleStepAdd); // the user clicks the arrow
    QApplication::processEvents();
    EXPECT_EQ(bar.value(), 450);
    EXPECT_EQ(changes, 1);
}

TEST_F(ControlBinding, ALabelBreaksItsCaptionAtBlanksInLinesAsHighAsItsFont) {
    window->Label1.setCaption("Profondità di posa del tassello");
    window->Label1.setBackColor(colors::white);
    window->Label1.setForeColor(colors::black);
    const QImage face = controlView(window->Label1)->widget()->grab().toImage();
    // The top row of each line of ink.
    std::vector<int> lineTops;
    bool inked = false;
    for (int y = 0; y < face.height(); ++y) {
        bool rowInked = false;
        for (int x = 0; x < face.width(); ++x)
            rowInked = rowInked || face.pixelColor(x, y).lightness() < 100;
        if (rowInked && !inked) lineTops.push_back(y);
        inked = rowInked;
    }
    ASSERT_GE(lineTops.size(), 2u);
    const int lineHeight = static_cast<int>(QFontMetricsF(toQFont(window->Label1.font())).height());
    EXPECT_NEAR(lineTops[1] - lineTops[0], lineHeight, 1);
}

TEST_F(ControlBinding, TheCloseButtonAsksTheWindowWhichMayRefuse) {
    int asked = 0;
    bool refuse = true;
    window->QueryUnload += [&](bool& cancel, UnloadMode mode) {
        ++asked;
        EXPECT_EQ(mode, UnloadMode::UserClose);
        cancel = refuse;
    };
    QWidget* frame = formView()->window();
    frame->close();
    settle();
    EXPECT_TRUE(program.isLoaded(Showcase::Name));
    EXPECT_TRUE(frame->isVisible());

    refuse = false;
    frame->close();
    settle();
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(program.isLoaded(Showcase::Name));
    EXPECT_EQ(view->viewOf(*window), nullptr);
    EXPECT_TRUE(program.ended()); // no window left
}

} // namespace
} // namespace tenacor::qt::testing
