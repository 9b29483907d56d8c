// The facilities of the desktop that the window programs use: modal questions, file dialogs, the
// shell, other programs, the regional settings, the clock. The desktop implements them with Qt; tests use
// the headless implementation, which answers from a script and records every call.
#pragma once

#include "calendar_date.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tenacor::services {

enum class MessageButtons {
    Ok = 0,
    OkCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
    // The question before changed work is left: Save answers Yes, Discard answers No.
    SaveDiscardCancel = 6
};
enum class MessageIcon { None = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
enum class Answer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageRequest {
    std::string text;
    std::string title;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
};

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
    std::string title;
    // Pairs of "description|pattern", joined by "|": "Progetto (*.ternuBF)|*.ternuBF".
    std::string filter;
    int filterIndex = 1;
    std::filesystem::path initialFolder;
    std::string fileName; // proposed name
    bool overwritePrompt = false;
    bool fileMustExist = false;
    bool pathMustExist = false;
    bool hideReadOnly = false;
};

// Regional number format of the user's settings.
struct RegionalFormat {
    char decimalSeparator = '.';
    char groupSeparator = ',';

    static RegionalFormat italian() { return {',', '.'}; }
    static RegionalFormat english() { return {'.', ','}; }
    bool operator==(const RegionalFormat&) const = default;
};

// Windows language identifiers, as the system reports its default language.
constexpr int languageItalian = 1040;
constexpr int languageEnglishUs = 1033;

enum class ShellResult { Opened, NotFound, Failed };

// The screen the windows are shown on, in twips.
struct ScreenMetrics {
    int widthTwips = 1920 * 15;
    int heightTwips = 1080 * 15;
    int twipsPerPixelX = 15;
    int twipsPerPixelY = 15;
};

using ProcessId = std::int64_t;

class Services {
public:
    virtual ~Services() = default;

    virtual Answer messageBox(const MessageRequest& request) = 0;
    // The confirmed path, or nothing when the user cancelled.
    virtual std::optional<std::filesystem::path> fileDialog(FileDialogKind kind,
                                                            const FileDialogRequest& request) = 0;

    // Opens a document or folder with the desktop's program for it.
    virtual ShellResult openDocument(const std::filesystem::path& path) = 0;
    virtual ShellResult openWebAddress(const std::string& address) = 0;
    // Shows a file that the program has just written with the desktop's program for its type (a
    // spreadsheet for a workbook), that program started directly, without a shell, and left running
    // on its own. It tells the user nothing: the caller says what went wrong, once.
    virtual ShellResult launchDocument(const std::filesystem::path& path) { return openDocument(path); }

    // Starts a program directly (no shell command line) with no arguments; nothing when it could not start.
    virtual std::optional<ProcessId> startProgram(const std::filesystem::path& executable,
                                                  const std::filesystem::path& workingFolder) = 0;
    // Whether a program that we started still runs.
    virtual bool isRunning(ProcessId process) = 0;
    virtual void stopProgram(ProcessId process) = 0;
    // How a started program ended: its exit code, or -1 when it did not end by itself (killed,
    // crashed); nothing while it runs or for a program we did not start.
    virtual std::optional<int> exitStatus(ProcessId process) = 0;

    // The folder of the executables, which holds the setting, templates, documents and exchange files.
    virtual std::filesystem::path programFolder() const = 0;
    virtual RegionalFormat numberFormat() const = 0;
    virtual int systemLanguageId() const = 0;
    virtual void beep() = 0;
    virtual ScreenMetrics screen() const { return {}; }
    // Today's date by the desktop's clock: the date of a calculation that a report states.
    virtual CalendarDate today() const { return localToday(); }
    // The language the program speaks (a Windows language identifier): the texts of the platform's
    // own dialogs and buttons follow it. Headless services have no such texts.
    virtual void useInterfaceLanguage(int /*languageId*/) {}
};

// Executables of the system, as named in the program folder of this platform.
std::filesystem::path executableName(std::string_view program);

} // namespace tenacor::services
