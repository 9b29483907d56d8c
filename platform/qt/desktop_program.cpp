#include "desktop_program.h"

#include "desktop_look.h"
#include "program_application.h"
#include "program_view.h"
#include "qt_services.h"
#include "qt_text_metrics.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <memory>

namespace tenacor::qt {

int runDesktopProgram(int argc, char** argv, const DesktopProgram& desktopProgram) {
    const std::unique_ptr<QApplication> application = makeProgramApplication(argc, argv);
    QApplication::setApplicationName(QString::fromStdString(desktopProgram.applicationName));
    if (!desktopProgram.displayName.empty())
        QApplication::setApplicationDisplayName(QString::fromStdString(desktopProgram.displayName));
    QApplication::setQuitOnLastWindowClosed(false); // the program decides when it ends
    applyDesktopLook(*application);
    forms::setTextMetrics(std::make_shared<QtTextMetrics>());

    const std::filesystem::path programFolder = QApplication::applicationDirPath().toStdString();
    const QString icon = QString::fromStdString((programFolder / desktopProgram.iconInFolder).string());
    if (QFileInfo::exists(icon)) QApplication::setWindowIcon(QIcon(icon));
    QtServices services(programFolder);
    forms::Program program(services);
    desktopProgram.entry.defineWindows(program);

    ProgramView view(program, programFolder);
    view.ended = [] { QApplication::quit(); };
    // A routine that fails tells the user what went wrong, and the program goes on.
    view.actions().reportFailure = [&services](const std::string& what) {
        services.messageBox({what, {}, services::MessageButtons::Ok, services::MessageIcon::Critical});
    };
    desktopProgram.entry.start(program);
    program.endIfNoWindows();
    if (program.ended()) return 0;
    return QApplication::exec();
}

} // namespace tenacor::qt
