// What the rebar program's File commands say about its project files, and its question before a
// changed project is left.
#pragma once

#include "common/project_save.h"
#include "common/unsaved_changes.h"

namespace tenacor::rebar::shell {

inline constexpr common::ProjectFileTexts projectFileTexts{
    .openFileType = {"file RebarTERNU", "file RebarTERNU"},
    .saveFileType = {"file RebarITTERNU", "file RebarENTERNU"},
    .reminder = {},
    .replaceQuestion = {"Il file \"{path}\" esiste già. Sostituirlo?",
                        "The file \"{path}\" already exists. Replace it?"},
};

inline constexpr common::UnsavedChangesQuestion unsavedChangesQuestion{
    .text = {"Il progetto è stato modificato. Salvarlo?", "The project has been changed. Save it?"},
    .title = {"Attenzione", "Caution"},
    .buttons = services::MessageButtons::YesNoCancel,
};

} // namespace tenacor::rebar::shell
