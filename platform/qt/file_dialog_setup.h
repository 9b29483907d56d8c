// The open and save dialogs of the window programs, as the desktop's file dialog: the filter's
// pairs of description and patterns, the filter chosen first, the folder it opens on (the
// program folder when none is given, the folder of a preset full path), the preset name, and
// the overwrite question of the save dialog only when asked for.
#pragma once

#include "platform/services/services.h"

#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>

class QWidget;

namespace tenacor::qt {

struct FileDialogSetup {
    QString title;
    QStringList nameFilters;
    QString selectedFilter;
    QString folder;
    QString fileName; // the name shown in the name box, without its folder
    bool save = false;
    bool existingFileOnly = false;
    bool confirmOverwrite = false;
};

FileDialogSetup fileDialogSetup(services::FileDialogKind kind, const services::FileDialogRequest& request,
                                const std::filesystem::path& programFolder);

// Shows the dialog; the confirmed path, or nothing when the user cancelled.
std::optional<std::filesystem::path> runFileDialog(const FileDialogSetup& setup, QWidget* parent);

} // namespace tenacor::qt
