// What the masonry program's File commands say about its project files.
#pragma once

#include "common/project_save.h"

namespace tenacor::masonry::input {

inline constexpr common::ProjectFileTexts projectFileTexts{
    .openFileType = {"file MurTERNU", "file BTERNU"},
    .saveFileType = {"file MurTERNU", "file BTERNU"},
    .reminder = {},
    .replaceQuestion = {"Il file {name} esiste già. Sostituirlo?",
                        "The file {name} already exists. Replace it?"},
};

} // namespace tenacor::masonry::input
