// What the designer's File commands say about its project files, and its question before a
// changed design is left.
#pragma once

#include "common/project_save.h"
#include "common/unsaved_changes.h"

namespace tenacor::designer::input {

inline constexpr common::ProjectFileTexts projectFileTexts{
    .openFileType = {"file TERNU", "file TERNU"},
    .saveFileType = {"file TERNU", "file TERNU"},
    .reminder = {"Salvare il file nella directory del programma", "Save the file in the program folder"},
    .replaceQuestion = {"Il file esiste già. Sostituirlo?", "The file already exists. Replace it?"},
    .proposedName = "Tenacor Software Design 3.0",
};

inline constexpr common::UnsavedChangesQuestion unsavedChangesQuestion{
    .text = {"Il progetto è stato modificato. Salvare le modifiche?",
             "The design has been changed. Save the changes?"},
    .title = {"Tenacor Software Design 3.0", "Tenacor Software Design 3.0"},
    .buttons = services::MessageButtons::SaveDiscardCancel,
};

} // namespace tenacor::designer::input
