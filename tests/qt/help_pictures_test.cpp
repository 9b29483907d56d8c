// The help on the checks of the verification window shows the pictures of its failure modes below
// its text, read from the program folder: four for tension, four for shear.
#include "designer/designer_program.h"
#include "platform/headless/headless_services.h"
#include "platform/qt/form_view.h"
#include "platform/qt/program_view.h"

#include <QImage>
#include <QRegularExpression>
#include <QTextBrowser>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace tenacor;

TEST(HelpPictures, ShowBelowTheTextOfTheHelpOnTheChecks) {
    // The folder of the programs, where the build puts the pictures.
    const std::filesystem::path folder = std::filesystem::path(FORMSCRIPT_PROGRAM).parent_path();
    services::HeadlessServices services{folder, services::RegionalFormat::italian(),
                                        services::languageItalian};
    forms::Program program{services};
    designer::programEntry().defineWindows(program);
    qt::ProgramView view(program, folder, qt::TwipsScale());
    const struct {
        const char* window;
        int pictures;
    } helps[] = {{"Help15", 1}, {"Help15EN", 1}, {"Help16", 2}, {"Help16EN", 1}};
    for (const auto& help : helps) {
        SCOPED_TRACE(help.window);
        forms::Form& window = program.form(help.window);
        auto* browser =
            qobject_cast<QTextBrowser*>(view.viewOf(window)->viewOf(window.control("OLE1"))->widget());
        ASSERT_NE(browser, nullptr);
        const QString html = QString::fromStdString(window.control<forms::Document>("OLE1").richText());
        const QRegularExpression source(QStringLiteral("<img src=\"([^\"]+)\""));
        int found = 0;
        for (auto match = source.globalMatch(html); match.hasNext(); ++found) {
            const QString file = match.next().captured(1);
            const QImage picture =
                browser->document()->resource(QTextDocument::ImageResource, QUrl(file)).value<QImage>();
            EXPECT_FALSE(picture.isNull()) << file.toStdString();
            // After the list of failure modes.
            EXPECT_GT(html.indexOf(file), html.lastIndexOf(QStringLiteral("</ul>")));
        }
        EXPECT_EQ(found, help.pictures);
    }
}

} // namespace
