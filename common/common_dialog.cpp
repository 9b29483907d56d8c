#include "common_dialog.h"

#include "path_text.h"

namespace tenacor::common {

bool CommonDialog::show(services::FileDialogKind kind) {
    services::FileDialogRequest request;
    request.title = DialogTitle;
    request.filter = Filter;
    request.filterIndex = FilterIndex;
    // A proposed name that holds a full path opens the dialog in that path's folder.
    std::filesystem::path folder = InitDir.empty() ? services_.programFolder() : InitDir;
    if (FileName.has_parent_path() && FileName.is_absolute()) folder = FileName.parent_path();
    request.initialFolder = folder;
    request.fileName = pathText(FileName.filename());
    request.overwritePrompt = overwritePrompt;
    request.fileMustExist = fileMustExist;
    const auto chosen = services_.fileDialog(kind, request);
    if (!chosen) return false;
    FileName = *chosen;
    FileTitle = pathText(chosen->filename());
    return true;
}

} // namespace tenacor::common
