// The services on the desktop: Qt's message boxes and file dialogs, the desktop's programs for
// documents and web addresses, programs started directly from the program folder, and the
// regional settings of the system locale.
#pragma once

#include "platform/services/process_runner.h"
#include "platform/services/services.h"

#include <QLocale>

class QWidget;

namespace tenacor::qt {

class QtServices : public services::Services {
public:
    explicit QtServices(std::filesystem::path programFolder, QLocale locale = QLocale::system());

    services::Answer messageBox(const services::MessageRequest& request) override;
    std::optional<std::filesystem::path> fileDialog(services::FileDialogKind kind,
                                                    const services::FileDialogRequest& request) override;
    services::ShellResult openDocument(const std::filesystem::path& path) override;
    services::ShellResult openWebAddress(const std::string& address) override;
    services::ShellResult launchDocument(const std::filesystem::path& path) override;
    std::optional<services::ProcessId> startProgram(const std::filesystem::path& executable,
                                                    const std::filesystem::path& workingFolder) override;
    bool isRunning(services::ProcessId process) override;
    void stopProgram(services::ProcessId process) override;
    std::optional<int> exitStatus(services::ProcessId process) override;
    std::filesystem::path programFolder() const override { return programFolder_; }
    services::RegionalFormat numberFormat() const override;
    int systemLanguageId() const override;
    void beep() override;
    services::ScreenMetrics screen() const override;
    void useInterfaceLanguage(int languageId) override;

private:
    QWidget* dialogParent() const;
    void tellUser(const std::string& italian, const std::string& english);

    std::filesystem::path programFolder_;
    QLocale locale_;
    // Programs started as our own children, so that their end and exit status are ours to see.
    services::ProcessRunner processes_;
};

} // namespace tenacor::qt
