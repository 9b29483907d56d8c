// The eighteen help topics of the rebar program on the desktop, in both languages and on a small
// and a large screen: each opens from its icon at the top left corner, as wide as the topic's
// window and as high as its text. The text fills the window from just below the title, wholly in
// view: no scroll bar, its first line not above the window's top, and no more than a margin of
// blank below its last line.
#include "platform/qt/control_view.h"
#include "platform/qt/form_surface.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_text_metrics.h"
#include "rebar/help/help_windows.h"
#include "scripted_program.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace tenacor::qt {
namespace {

// The icon of each topic, 1 to 18: on the input window, in its advanced-option panels, and on
// the certification-data window.
const char* const icons[] = {"Riprese1.Image1",  "Riprese1.Image5",   "Riprese1.Image2",  "Riprese1.Image13",
                             "Riprese1.Image14", "Riprese1.aiuto1",   "Riprese1.Image3",  "Riprese1.Image4",
                             "Riprese1.Image16", "Riprese1.Image12",  "Riprese1.Image29", "Riprese1.Image28",
                             "Riprese1.Image25", "DatiCertR.Image12", "Riprese1.Image32", "Riprese1.Image34",
                             "Riprese1.Image33", "Riprese1.Image35"};

struct Screen {
    int width, height; // pixels
};

TEST(RebarHelpPages, EveryTopicShowsItsWholeTextBelowTheTitleInAWindowOfItsSize) {
    forms::setTextMetrics(std::make_shared<QtTextMetrics>());
    for (const bool english : {false, true})
        for (const Screen screen : {Screen{1366, 768}, Screen{1920, 1080}}) {
            testing::ScriptedProgram scripted;
            ASSERT_EQ(scripted.start("rebar", "screen " + std::to_string(screen.width) + "x" +
                                                  std::to_string(screen.height) + "\nlang " +
                                                  (english ? "1" : "3") +
                                                  "\nstart\nclick Riprese1.Command5\n"
                                                  "click Riprese1.Command7\nshow DatiCertR\n"),
                      "");
            for (int topic = 1; topic <= rebar::help::topicCount; ++topic) {
                const std::string name = rebar::help::helpWindowName(topic, english);
                SCOPED_TRACE(name + " on " + std::to_string(screen.width) + "x" +
                             std::to_string(screen.height));
                const std::string icon = icons[topic - 1];
                forms::Form& holder = scripted.program().form(icon.substr(0, icon.find('.')));
                holder.control(icon.substr(icon.find('.') + 1)).userClick();
                testing::settleEvents();
                auto& help = static_cast<rebar::help::HelpWindow&>(scripted.program().form(name));
                ASSERT_TRUE(help.visible());
                EXPECT_EQ(help.left(), 0);
                EXPECT_EQ(help.top(), 0);
                EXPECT_LE(help.height(), screen.height * 15);

                const FormView* shown = scripted.view->viewOf(help);
                auto* browser = qobject_cast<QTextBrowser*>(shown->viewOf(help.document())->widget());
                ASSERT_NE(browser, nullptr);
                EXPECT_EQ(browser->geometry(), shown->surface()->rect());
                EXPECT_EQ(browser->verticalScrollBar()->maximum(), 0);
                EXPECT_EQ(browser->horizontalScrollBar()->maximum(), 0);
                // The first line lies in view below the title, and the window ends soon after the last.
                const QTextDocument& text = *browser->document();
                const QRectF first = text.documentLayout()->blockBoundingRect(text.begin());
                EXPECT_GE(browser->geometry().top() + browser->viewport()->y() + first.top(), 0);
                const int blank = browser->viewport()->height() - static_cast<int>(text.size().height());
                EXPECT_GE(blank, 0);
                EXPECT_LE(blank, 12);
                scripted.program().unload(name);
            }
        }
}

} // namespace
} // namespace tenacor::qt
