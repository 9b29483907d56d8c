// A target of a script command: "WINDOW.CONTROL.Property", "WINDOW.Property" or "WINDOW.CONTROL",
// with the window and control it names once found.
#pragma once

#include "platform/forms/forms.h"
#include "script_runner.h"

#include <string>

namespace tenacor::formscript {

struct ScriptRunner::Target {
    std::string window;
    std::string control; // empty for the window itself
    std::string property;
    std::string spec;
    forms::Form* form = nullptr;
    forms::Control* ctl = nullptr;
};

} // namespace tenacor::formscript
