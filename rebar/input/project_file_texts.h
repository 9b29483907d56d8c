// What the rebar program's File commands say about its project files.
#pragma once

#include "common/project_save.h"

namespace tenacor::rebar::shell {

inline constexpr common::ProjectFileTexts projectFileTexts{
    .openFileType = {"file RebarTERNU", "file RebarTERNU"},
    .saveFileType = {"file RebarITTERNU", "file RebarENTERNU"},
    .reminder = {},
    .replaceQuestion = {"Il file \"{path}\" esiste già. Sostituirlo?",
                        "The file \"{path}\" already exists. Replace it?"},
};

} // namespace tenacor::rebar::shell
