// The open and save dialogs as the window programs use them: properties set beforehand, the
// user's choice handed back in FileName. One object lives in each program's main window, and
// what one command leaves in it is still there at the next.
#pragma once

#include "platform/services/services.h"

#include <filesystem>
#include <string>

namespace tenacor::common {

class CommonDialog {
public:
    explicit CommonDialog(services::Services& services) : services_(services) {}

    std::string DialogTitle;
    std::string Filter; // "description|pattern|description|pattern"
    int FilterIndex = 0;
    std::filesystem::path InitDir;  // empty: the program folder
    std::filesystem::path FileName; // in: the proposed name (it may hold a full path); out: the chosen path
    std::string FileTitle;          // out: the chosen file's name without its folder
    std::string DefaultExt;
    bool overwritePrompt = false;
    bool fileMustExist = false;

    // True when the user confirmed a file; a cancel leaves FileName as it was, so a caller that
    // proposed a name can still tell the two apart. Paths are Unicode and of any length.
    bool ShowOpen() { return show(services::FileDialogKind::Open); }
    bool ShowSave() { return show(services::FileDialogKind::Save); }

private:
    bool show(services::FileDialogKind kind);

    services::Services& services_;
};

} // namespace tenacor::common
