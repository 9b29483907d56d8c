// The desktop view for scripted runs (--qt): the same script drives the model, and the windows
// are shown with Qt, on the offscreen platform when there is no display; `shot NAME` saves a
// picture of every window on the screen. Kept apart so the driver builds without Qt.
#pragma once

#include "script_runner.h"

#include <filesystem>
#include <memory>

namespace tenacor::formscript {

class QtScriptView {
public:
    // Makes the application; pictures go into shotFolder (none are saved when it is empty).
    QtScriptView(int& argc, char** argv, std::filesystem::path shotFolder);
    ~QtScriptView();
    QtScriptView(const QtScriptView&) = delete;
    QtScriptView& operator=(const QtScriptView&) = delete;

    ViewHooks hooks();
    // Drops the view while the program it shows still exists.
    void detach();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace tenacor::formscript
