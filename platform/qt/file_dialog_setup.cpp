#include "file_dialog_setup.h"

#include <QFileDialog>
#include <algorithm>

namespace tenacor::qt {

namespace {

// "Progetto (*.ternuBF)|*.ternuBF" holds pairs of description and patterns ("*.a;*.b").
QStringList nameFilters(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts))
            if (!patterns.contains(pattern.trimmed())) patterns.append(pattern.trimmed());
        QString description = parts[i].trimmed();
        // A description that already shows its patterns in brackets keeps one pair of them.
        if (description.endsWith(')') && description.contains('('))
            description = description.left(description.lastIndexOf('(')).trimmed();
        filters.append(QStringLiteral("%1 (%2)").arg(description, patterns.join(' ')));
    }
    return filters;
}

} // namespace

FileDialogSetup fileDialogSetup(services::FileDialogKind kind, const services::FileDialogRequest& request,
                                const std::filesystem::path& programFolder) {
    FileDialogSetup setup;
    setup.title = QString::fromStdString(request.title);
    setup.nameFilters = nameFilters(request.filter);
    if (!setup.nameFilters.isEmpty()) {
        const auto index = std::clamp<qsizetype>(request.filterIndex, 1, setup.nameFilters.size()) - 1;
        setup.selectedFilter = setup.nameFilters[index];
    }
    std::filesystem::path folder = request.initialFolder.empty() ? programFolder : request.initialFolder;
    const std::filesystem::path preset(request.fileName);
    if (preset.has_parent_path())
        folder = preset.is_absolute() ? preset.parent_path() : folder / preset.parent_path();
    setup.folder = QString::fromStdString(folder.string());
    setup.fileName = QString::fromStdString(preset.filename().string());
    setup.save = kind == services::FileDialogKind::Save;
    setup.existingFileOnly = !setup.save && request.fileMustExist;
    setup.confirmOverwrite = setup.save && request.overwritePrompt;
    return setup;
}

std::optional<std::filesystem::path> runFileDialog(const FileDialogSetup& setup, QWidget* parent) {
    QFileDialog dialog(parent, setup.title, setup.folder);
    dialog.setAcceptMode(setup.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(setup.existingFileOnly ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !setup.confirmOverwrite);
    if (!setup.nameFilters.isEmpty()) {
        dialog.setNameFilters(setup.nameFilters);
        dialog.selectNameFilter(setup.selectedFilter);
    }
    if (!setup.fileName.isEmpty()) dialog.selectFile(setup.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return std::filesystem::path(dialog.selectedFiles().front().toStdString());
}

} // namespace tenacor::qt
