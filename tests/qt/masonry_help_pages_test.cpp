// The thirteen help topics of the masonry program on the desktop, in both languages and on a small
// and a large screen: each opens from its icon at the top left corner, its text on white filling
// the window below the title, wholly in view, with no more than a margin of blank below its last
// line: no window many times larger than its text.
#include "masonry/help/help_windows.h"
#include "platform/qt/control_view.h"
#include "platform/qt/form_surface.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_text_metrics.h"
#include "scripted_program.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace tenacor::qt {
namespace {

// The icon of each topic, in the order of the windows Help1M to Help13M.
const char* const icons[] = {"Muratura.Image12",    "Muratura.Image35",    "Muratura.aiuto9",
                             "Muratura.aiuto12",    "Muratura.aiuto13",    "Muratura.aiuto10",
                             "Muratura.aiuto14",    "Muratura.aiuto6",     "Ancoraggi33.aiuto15",
                             "Ancoraggi33.aiuto16", "Ancoraggi33.aiuto17", "Muratura.Image1",
                             "Muratura.Image2"};

TEST(MasonryHelpPages, EveryTopicShowsItsWholeTextOnWhiteInAWindowOfItsSize) {
    forms::setTextMetrics(std::make_shared<QtTextMetrics>());
    const std::vector<std::string>& names = masonry::help::helpWindowNames();
    ASSERT_EQ(names.size(), 26u);
    for (const bool english : {false, true})
        for (const auto& [width, height] : {std::pair{1366, 768}, std::pair{1920, 1080}}) {
            testing::ScriptedProgram scripted;
            ASSERT_EQ(scripted.start("masonry", "screen " + std::to_string(width) + "x" +
                                                    std::to_string(height) + "\nlang " +
                                                    (english ? "1" : "3") + "\nstart\n"),
                      "");
            for (std::size_t topic = 0; topic < 13; ++topic) {
                const std::string& name = names[topic + (english ? 13 : 0)];
                SCOPED_TRACE(name + " on " + std::to_string(width) + "x" + std::to_string(height));
                const std::string icon = icons[topic];
                forms::Form& holder = scripted.program().form(icon.substr(0, icon.find('.')));
                holder.control(icon.substr(icon.find('.') + 1)).userClick();
                testing::settleEvents();
                forms::Form& help = scripted.program().form(name);
                ASSERT_TRUE(help.visible());
                EXPECT_EQ(help.left(), 0);
                EXPECT_EQ(help.top(), 0);
                const FormView* shown = scripted.view->viewOf(help);
                auto* browser = qobject_cast<QTextBrowser*>(shown->viewOf(help.control("OLE1"))->widget());
                ASSERT_NE(browser, nullptr);
                EXPECT_EQ(browser->geometry(), shown->surface()->rect());
                EXPECT_EQ(browser->palette().color(QPalette::Base), QColor(Qt::white));
                EXPECT_EQ(browser->verticalScrollBar()->maximum(), 0);
                EXPECT_EQ(browser->horizontalScrollBar()->maximum(), 0);
                const int blank =
                    browser->viewport()->height() - static_cast<int>(browser->document()->size().height());
                EXPECT_GE(blank, 0);
                EXPECT_LE(blank, 12);
                scripted.program().unload(name);
            }
        }
}

} // namespace
} // namespace tenacor::qt
