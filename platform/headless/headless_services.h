// Services for tests and scripts: every modal question is answered from a queue that the test
// fills beforehand, and every call is recorded. A question that no answer was queued for is a
// failure of the test, reported with its text.
#pragma once

#include "../services/process_runner.h"
#include "../services/services.h"

#include <deque>
#include <functional>
#include <stdexcept>
#include <vector>

namespace tenacor::services {

struct UnexpectedInteraction : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct RecordedDialog {
    FileDialogKind kind;
    FileDialogRequest request;
    std::optional<std::filesystem::path> answer;
};

struct RecordedShellCall {
    enum class Kind { Document, WebAddress, Launch } kind;
    std::string target;
    ShellResult result;
};

struct RecordedStart {
    std::filesystem::path executable;
    std::filesystem::path workingFolder;
    bool started;
};

class HeadlessServices : public Services {
public:
    HeadlessServices(std::filesystem::path programFolder, RegionalFormat format, int languageId);

    // Answers for the next questions, in order.
    void queueAnswer(Answer answer) { messageAnswers_.push_back(answer); }
    void queueFile(FileDialogKind kind, std::optional<std::filesystem::path> path);
    bool answersLeft() const;

    // Where an unexpected question goes; by default it throws UnexpectedInteraction. After the
    // report, a message box takes its first button and a file dialog is cancelled.
    void onUnexpected(std::function<void(const std::string&)> report) { unexpected_ = std::move(report); }

    const std::vector<MessageRequest>& messages() const { return messages_; }
    const std::vector<RecordedDialog>& dialogs() const { return dialogs_; }
    const std::vector<RecordedShellCall>& shellCalls() const { return shellCalls_; }
    const std::vector<RecordedStart>& starts() const { return starts_; }
    int beeps() const { return beeps_; }
    ProcessRunner& processes() { return processes_; }

    void setNumberFormat(RegionalFormat format) { format_ = format; }
    // Fixes the date that the clock gives, so that a report's date can be checked.
    void setToday(CalendarDate date) { today_ = date; }
    void setSystemLanguageId(int id) { languageId_ = id; }

    Answer messageBox(const MessageRequest& request) override;
    std::optional<std::filesystem::path> fileDialog(FileDialogKind kind,
                                                    const FileDialogRequest& request) override;
    ShellResult openDocument(const std::filesystem::path& path) override;
    ShellResult openWebAddress(const std::string& address) override;
    ShellResult launchDocument(const std::filesystem::path& path) override;
    // Whether the desktop has a program that shows written files (a spreadsheet program); it has.
    void setDesktopPrograms(bool available) { desktopPrograms_ = available; }
    std::optional<ProcessId> startProgram(const std::filesystem::path& executable,
                                          const std::filesystem::path& workingFolder) override;
    bool isRunning(ProcessId process) override { return processes_.isRunning(process); }
    void stopProgram(ProcessId process) override { processes_.stop(process); }
    std::optional<int> exitStatus(ProcessId process) override {
        if (processes_.isRunning(process)) return std::nullopt;
        return processes_.exitCode(process);
    }
    std::filesystem::path programFolder() const override { return programFolder_; }
    RegionalFormat numberFormat() const override { return format_; }
    int systemLanguageId() const override { return languageId_; }
    void beep() override { ++beeps_; }
    ScreenMetrics screen() const override { return screen_; }
    CalendarDate today() const override { return today_ ? *today_ : localToday(); }
    void setScreen(ScreenMetrics screen) { screen_ = screen; }

private:
    void unexpected(const std::string& what);

    std::filesystem::path programFolder_;
    RegionalFormat format_;
    int languageId_;
    std::deque<Answer> messageAnswers_;
    std::deque<std::pair<FileDialogKind, std::optional<std::filesystem::path>>> fileAnswers_;
    std::function<void(const std::string&)> unexpected_;
    std::vector<MessageRequest> messages_;
    std::vector<RecordedDialog> dialogs_;
    std::vector<RecordedShellCall> shellCalls_;
    std::vector<RecordedStart> starts_;
    int beeps_ = 0;
    bool desktopPrograms_ = true;
    ScreenMetrics screen_;
    std::optional<CalendarDate> today_;
    ProcessRunner processes_;
};

std::string_view answerName(Answer answer);
std::string_view iconName(MessageIcon icon);

} // namespace tenacor::services
