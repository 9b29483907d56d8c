// What the designer's File commands say about its project files.
#pragma once

#include "common/project_save.h"

namespace tenacor::designer::input {

inline constexpr common::ProjectFileTexts projectFileTexts{
    .openFileType = {"file TERNU", "file TERNU"},
    .saveFileType = {"file TERNU", "file TERNU"},
    .reminder = {"Salvare il file nella directory del programma", "Save the file in the program folder"},
    .replaceQuestion = {"Il file esiste già. Sostituirlo?", "The file already exists. Replace it?"},
    .proposedName = "Tenacor Software Design 3.0",
};

} // namespace tenacor::designer::input
