// tenacor-masonry: the masonry program on the desktop. Its windows and routines come from the
// masonry library; here they get the desktop's view and services, with the program folder where
// the executable lies.
#include "masonry/masonry_program.h"
#include "platform/forms/forms.h"
#include "platform/qt/desktop_look.h"
#include "platform/qt/program_view.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_text_metrics.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <memory>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tenacor-masonry"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tenacor Software Design 3.0"));
    QApplication::setQuitOnLastWindowClosed(false); // the program decides when it ends
    tenacor::qt::applyDesktopLook(application);
    tenacor::forms::setTextMetrics(std::make_shared<tenacor::qt::QtTextMetrics>());

    const std::filesystem::path programFolder = QApplication::applicationDirPath().toStdString();
    const QString icon =
        QString::fromStdString((programFolder / "immagini" / "muratura" / "icona.png").string());
    if (QFileInfo::exists(icon)) QApplication::setWindowIcon(QIcon(icon));
    tenacor::qt::QtServices services(programFolder);
    tenacor::forms::Program program(services);
    const tenacor::forms::ProgramEntry entry = tenacor::masonry::programEntry();
    entry.defineWindows(program);

    tenacor::qt::ProgramView view(program, programFolder);
    view.ended = [] { QApplication::quit(); };
    // A routine that fails tells the user what went wrong, and the program goes on.
    view.actions().reportFailure = [&services](const std::string& what) {
        services.messageBox(
            {what, {}, tenacor::services::MessageButtons::Ok, tenacor::services::MessageIcon::Critical});
    };
    entry.start(program);
    program.endIfNoWindows();
    if (program.ended()) return 0;
    return QApplication::exec();
}
