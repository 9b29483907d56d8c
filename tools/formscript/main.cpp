// formscript: drives a window program's windows from a script, as a user would, and checks
// what they show. Usage:
//   formscript [--program designer|rebar|masonry] [--locale it|en] [--folder DIR]
//              [--qt [--shots DIR]] SCRIPT
// With --qt the windows are also shown on the desktop (off screen without a display), and the
// script's `shot NAME` saves pictures of them into the --shots folder.
#include "script_runner.h"

#ifdef TENACOR_FORMSCRIPT_QT
#include "qt_script_view.h"
#endif

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace tenacor::formscript;

namespace {

int usage() {
    std::cerr
        << "usage: formscript [--program NAME] [--locale it|en] [--folder DIR] [--qt [--shots DIR]] SCRIPT\n";
    return 2;
}

fs::path ownFolder() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() : self.parent_path();
}

// A fresh program folder with the section solver beside the windows, as the installed system has it.
fs::path makeProgramFolder() {
    std::string pattern = (fs::temp_directory_path() / "formscript-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary program folder");
    return pattern;
}

// The section solver and the pictures of the windows, linked from the build's program folder.
void linkProgramFiles(const fs::path& folder) {
    for (const char* name : {"elaboratore", "immagini"}) {
        const fs::path source = ownFolder() / name;
        std::error_code error;
        if (fs::exists(source, error) && !fs::exists(folder / name, error))
            fs::create_symlink(source, folder / name, error);
    }
}

} // namespace

int main(int argc, char** argv) {
    std::string programName = "designer";
    std::string locale = "en";
    fs::path folder;
    fs::path scriptPath;
    bool desktop = false;
    fs::path shots;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--program" || arg == "--locale" || arg == "--folder" || arg == "--shots") &&
            i + 1 < argc) {
            const std::string value = argv[++i];
            if (arg == "--program") programName = value;
            if (arg == "--locale") locale = value;
            if (arg == "--folder") folder = value;
            if (arg == "--shots") shots = fs::absolute(value);
        } else if (arg == "--qt") {
            desktop = true;
        } else if (arg.rfind("--", 0) == 0 || !scriptPath.empty()) {
            return usage();
        } else {
            scriptPath = arg;
        }
    }
    if (scriptPath.empty() || (locale != "it" && locale != "en")) return usage();
    if (!shots.empty() && !desktop) return usage();
#ifndef TENACOR_FORMSCRIPT_QT
    if (desktop) {
        std::cerr << "formscript: this build has no desktop view (--qt)\n";
        return 2;
    }
#endif
    const ProgramEntry* entry = findProgram(programName);
    if (entry == nullptr) {
        std::cerr << "formscript: no program " << programName << " in this build\n";
        return 2;
    }
    std::ifstream script(scriptPath);
    if (!script) {
        std::cerr << "formscript: cannot read " << scriptPath << "\n";
        return 2;
    }

    const bool temporary = folder.empty();
    try {
        if (temporary) folder = makeProgramFolder();
        fs::create_directories(folder);
        linkProgramFiles(folder);
    } catch (const std::exception& error) {
        std::cerr << "formscript: " << error.what() << "\n";
        return 2;
    }

    RunOptions options;
    options.programFolder = fs::absolute(folder);
    options.scriptFolder = fs::absolute(scriptPath).parent_path();
    options.italian = locale == "it";
#ifdef TENACOR_FORMSCRIPT_QT
    std::unique_ptr<QtScriptView> view;
    if (desktop) {
        view = std::make_unique<QtScriptView>(argc, argv, shots);
        options.view = view->hooks();
    }
#endif
    int failures = 0;
    {
        ScriptRunner runner(*entry, options);
        failures = runner.run(script, std::cout);
#ifdef TENACOR_FORMSCRIPT_QT
        if (view) view->detach(); // before the windows it shows go
#endif
    }
    if (temporary) {
        std::error_code error;
        fs::remove_all(folder, error);
    }
    return failures == 0 ? 0 : 1;
}
