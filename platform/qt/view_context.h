// What every view of a window needs from the program's view: the screen scale, the gate of the
// user's actions and the folder that relative picture names start from.
#pragma once

#include "twips_scale.h"
#include "user_actions.h"

#include <filesystem>

namespace tenacor::qt {

struct ViewContext {
    TwipsScale scale;
    UserActions* actions = nullptr;
    std::filesystem::path programFolder;
};

} // namespace tenacor::qt
