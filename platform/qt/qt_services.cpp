#include "qt_services.h"

#include "desktop_look.h"
#include "document_launch.h"
#include "file_dialog_setup.h"
#include "message_box.h"
#include "regional_settings.h"

#include <QApplication>
#include <QDesktopServices>
#include <QScreen>
#include <QUrl>
#include <QWidget>
#include <cmath>

namespace tenacor::qt {

QtServices::QtServices(std::filesystem::path programFolder, QLocale locale)
    : programFolder_(std::move(programFolder)), locale_(std::move(locale)) {}

QWidget* QtServices::dialogParent() const {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

services::Answer QtServices::messageBox(const services::MessageRequest& request) {
    return showMessageBox(request, dialogParent());
}

std::optional<std::filesystem::path> QtServices::fileDialog(services::FileDialogKind kind,
                                                            const services::FileDialogRequest& request) {
    return runFileDialog(fileDialogSetup(kind, request, programFolder_), dialogParent());
}

void QtServices::tellUser(const std::string& italian, const std::string& english) {
    const bool inItalian = systemLanguageId() == services::languageItalian;
    messageBox({inItalian ? italian : english,
                {},
                services::MessageButtons::Ok,
                services::MessageIcon::Exclamation});
}

services::ShellResult QtServices::openDocument(const std::filesystem::path& path) {
    std::error_code error;
    const std::string shown = path.string();
    // The desktop says nothing useful about a file that is not there; the user must learn which.
    if (!std::filesystem::exists(path, error)) {
        tellUser("Il documento " + shown + " non è stato trovato.",
                 "The document " + shown + " was not found.");
        return services::ShellResult::NotFound;
    }
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(shown))))
        return services::ShellResult::Opened;
    tellUser("Nessun programma di questo computer apre " + shown + ".",
             "No program on this computer opens " + shown + ".");
    return services::ShellResult::Failed;
}

services::ShellResult QtServices::launchDocument(const std::filesystem::path& path) {
    return launchWithDesktopProgram(path);
}

services::ShellResult QtServices::openWebAddress(const std::string& address) {
    if (QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromStdString(address))))
        return services::ShellResult::Opened;
    tellUser("Impossibile aprire l'indirizzo " + address + ".",
             "The address " + address + " could not be opened.");
    return services::ShellResult::Failed;
}

std::optional<services::ProcessId> QtServices::startProgram(const std::filesystem::path& executable,
                                                            const std::filesystem::path& workingFolder) {
    const std::filesystem::path program = executable.is_absolute() ? executable : programFolder_ / executable;
    // Started directly, with no command line for a shell to read.
    return processes_.start(program, workingFolder.empty() ? programFolder_ : workingFolder);
}

bool QtServices::isRunning(services::ProcessId process) {
    return processes_.isRunning(process);
}

void QtServices::stopProgram(services::ProcessId process) {
    processes_.stop(process);
}

std::optional<int> QtServices::exitStatus(services::ProcessId process) {
    if (processes_.isRunning(process)) return std::nullopt;
    return processes_.exitCode(process);
}

services::RegionalFormat QtServices::numberFormat() const {
    return regionalFormat(locale_);
}

int QtServices::systemLanguageId() const {
    return languageId(locale_);
}

void QtServices::beep() {
    QApplication::beep();
}

void QtServices::useInterfaceLanguage(int languageId) {
    useQtTranslations(QLocale(languageId == services::languageItalian ? QLocale::Italian : QLocale::English));
}

services::ScreenMetrics QtServices::screen() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {};
    // Twips are physical: a screen set to a larger text size has fewer twips to a pixel.
    const double twipsPerPixel = 1440.0 / screen->logicalDotsPerInch();
    const QSize pixels = screen->geometry().size();
    const int perPixel = static_cast<int>(std::lround(twipsPerPixel));
    return {static_cast<int>(std::lround(pixels.width() * twipsPerPixel)),
            static_cast<int>(std::lround(pixels.height() * twipsPerPixel)), perPixel, perPixel};
}

} // namespace tenacor::qt
