// What the masonry program's File commands say about its project files, and its question before a
// changed design is left.
#pragma once

#include "common/project_save.h"
#include "common/unsaved_changes.h"

namespace tenacor::masonry::input {

inline constexpr common::ProjectFileTexts projectFileTexts{
    .openFileType = {"file MurTERNU", "file BTERNU"},
    .saveFileType = {"file MurTERNU", "file BTERNU"},
    .reminder = {},
    .replaceQuestion = {"Il file {name} esiste già. Sostituirlo?",
                        "The file {name} already exists. Replace it?"},
    .saveFailed = {"Impossibile salvare il file \"{path}\".", "The file could not be saved: \"{path}\"."},
};

inline constexpr common::UnsavedChangesQuestion unsavedChangesQuestion{
    .text = {"Il progetto è stato modificato. Salvare le modifiche?",
             "The project has been changed. Save the changes?"},
    .title = {"Attenzione", "Caution"},
    .buttons = services::MessageButtons::SaveDiscardCancel,
};

} // namespace tenacor::masonry::input
