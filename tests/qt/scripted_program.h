// A window program under the desktop view, brought to its state by a formscript setup, in a
// program folder of its own that goes with it.
#pragma once

#include "platform/qt/program_view.h"
#include "tools/formscript/known_programs.h"
#include "tools/formscript/script_runner.h"

#include <QApplication>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace tenacor::qt::testing {

inline void settleEvents() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class ScriptedProgram {
public:
    ScriptedProgram() = default;
    ScriptedProgram(const ScriptedProgram&) = delete;
    ScriptedProgram& operator=(const ScriptedProgram&) = delete;
    ~ScriptedProgram() {
        view.reset();
        settleEvents();
        runner.reset();
        std::error_code error;
        if (!folder.empty()) std::filesystem::remove_all(folder, error);
    }

    // Runs the setup's lines for the program; the parts it includes come from `scriptFolder`.
    // Empty when every line passed, else the runner's report.
    std::string start(const char* program, const std::string& setup,
                      const std::filesystem::path& scriptFolder = {}) {
        std::string pattern = (std::filesystem::temp_directory_path() / "scripted-program-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) return "no temporary folder";
        folder = pattern;
        formscript::RunOptions options;
        options.programFolder = folder;
        options.scriptFolder = scriptFolder;
        options.view.attach = [this](forms::Program& p) {
            view = std::make_unique<ProgramView>(p, folder, TwipsScale());
        };
        options.view.settle = settleEvents;
        runner = std::make_unique<formscript::ScriptRunner>(*formscript::findProgram(program), options);
        std::istringstream lines(setup);
        std::ostringstream out;
        return runner->run(lines, out) == 0 ? std::string() : out.str();
    }

    forms::Program& program() const { return runner->program(); }

    std::filesystem::path folder;
    std::unique_ptr<ProgramView> view;
    std::unique_ptr<formscript::ScriptRunner> runner;
};

} // namespace tenacor::qt::testing
