// The designer's help pages on the desktop, opened from their icons in either language: the text
// takes the whole window, from its top below the title bar, and the page holds it all, with no
// scroll bar of its own.
#include "common/language.h"
#include "designer/designer_program.h"
#include "platform/forms/forms.h"
#include "platform/headless/headless_services.h"
#include "platform/qt/control_view.h"
#include "platform/qt/form_surface.h"
#include "platform/qt/form_view.h"
#include "platform/qt/program_view.h"

#include <QApplication>
#include <QScrollBar>
#include <QTextBrowser>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using namespace tenacor;
namespace fs = std::filesystem;

TEST(DesignerHelpPages, TextTakesTheWholeWindowAndFitsIt) {
    const struct {
        const char* window; // holding the icon
        const char* icon;
        const char* page; // the Italian window; the English one adds "EN"
    } pages[] = {
        {"Ancoraggi1", "aiuto1", "Help1"},   {"Ancoraggi1", "aiuto15", "Help18"},
        {"Ancoraggi1", "aiuto13", "Help13"}, {"Ancoraggi1", "Aiuto7", "Help7"},
        {"Ancoraggi3", "aiuto15", "Help15"}, {"Ancoraggi3", "aiuto16", "Help16"},
        {"Ancoraggi3", "aiuto17", "Help17"},
    };
    // The folder of the programs, where the build puts the pictures of the pages.
    const fs::path folder = fs::path(FORMSCRIPT_PROGRAM).parent_path();
    for (const int lingua : {common::Italian, common::English}) {
        services::HeadlessServices services{folder, services::RegionalFormat::italian(),
                                            services::languageItalian};
        forms::Program program{services};
        designer::programEntry().defineWindows(program);
        common::lingua(program) = lingua;
        qt::ProgramView view(program, folder, qt::TwipsScale());
        program.form("MDIForm1").show();
        forms::Form& input = program.form("Ancoraggi1");
        input.show();
        program.form("Ancoraggi3").show();
        // The seismic icons show with the seismic option; e1 and alpha_M with a lever arm, which the
        // seismic option does not allow.
        input.control<forms::CheckBox>("Check3").userClick();
        for (const auto& p : pages) {
            const std::string page = std::string(p.page) + (lingua == common::English ? "EN" : "");
            SCOPED_TRACE(page);
            if (std::string(p.icon) == "Aiuto7") {
                input.control<forms::CheckBox>("Check3").userClick();
                input.control<forms::ComboBox>("Combo2").userChoose(1);
            }
            program.form(p.window).control(p.icon).userClick();
            QApplication::processEvents();
            forms::Form& help = program.form(page);
            ASSERT_TRUE(help.visible());
            const qt::FormView* shown = view.viewOf(help);
            ASSERT_NE(shown, nullptr);
            auto* browser = qobject_cast<QTextBrowser*>(shown->viewOf(help.control("OLE1"))->widget());
            ASSERT_NE(browser, nullptr);
            EXPECT_EQ(browser->geometry(), shown->surface()->rect());
            EXPECT_EQ(browser->verticalScrollBar()->maximum(), 0);
            EXPECT_EQ(browser->horizontalScrollBar()->maximum(), 0);
        }
        program.unloadAll();
        QApplication::processEvents();
    }
}

} // namespace
