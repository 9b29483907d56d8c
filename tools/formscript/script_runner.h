// Runs a script of user actions and expectations against a program's windows. One command a
// line; a TEXT is everything after the single blank that follows the target, verbatim. `include
// PART` runs the lines of a shared part (a path from the script's folder) in place; `screen
// WIDTHxHEIGHT` sets the screen that the windows size themselves to, in pixels; `show WINDOW` shows
// a window as the program's code would; `type TARGET TEXT` types TEXT key by key, as `key` types one.
// One script may run in both languages (registered as NAME_it_en.fs, run with --locale it and en):
// a line prefixed `it: ` or `en: ` runs only in that language's run, and `{1,234.56}`, a number
// with the English separators, is written in the run's regional format (`1.234,56` in Italian);
// the lines of an included part follow the same rules in the run that includes it.
#pragma once

#include "known_programs.h"
#include "platform/headless/headless_services.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>

namespace tenacor::formscript {

// What a desktop view adds to a run: showing the windows and taking pictures of them.
struct ViewHooks {
    std::function<void(forms::Program&)> attach;
    std::function<void()> settle;                      // let the view catch up with the model
    std::function<void(const std::string& name)> shot; // save pictures of the visible windows
};

struct RunOptions {
    std::filesystem::path programFolder; // made beforehand by the caller
    std::filesystem::path scriptFolder;  // for relative paths of `put`
    bool italian = false;
    ViewHooks view;
};

class ScriptRunner {
public:
    ScriptRunner(const ProgramEntry& entry, RunOptions options);
    ~ScriptRunner();

    // Runs every line; prints a line per failure and, last, "N passed, N failed".
    // Returns the number of failures.
    int run(std::istream& script, std::ostream& out);

    services::HeadlessServices& services() { return *services_; }
    forms::Program& program() { return *program_; }

private:
    struct Target;
    void runLines(std::istream& script, const std::string& part, int depth);
    void include(const std::string& name, int depth);
    // Runs one command of the table below.
    void execute(const std::string& command, const std::string& rest);
    enum class CommandKind { Setting, Start, UserAction, Check };
    struct CommandRow;
    static std::span<const CommandRow> commands();
    void commandLang(const std::string& rest);
    void commandStart(const std::string& rest);
    void commandSet(const std::string& rest);
    void commandLeave(const std::string& rest);
    void commandChoose(const std::string& rest);
    void commandClick(const std::string& rest);
    void commandKey(const std::string& rest);
    void commandType(const std::string& rest);
    void commandClose(const std::string& rest);
    void commandShow(const std::string& rest);
    void commandAnswer(const std::string& rest);
    void commandExpect(const std::string& rest);
    void commandPrint(const std::string& rest);
    void commandExpectMsgbox(const std::string& rest);
    void commandExpectMsgboxTitle(const std::string& rest);
    void commandExpectShell(const std::string& rest);
    void commandExpectStarted(const std::string& rest);
    void commandExpectEnded(const std::string& rest);
    void commandExpectBeeps(const std::string& rest);
    void commandExpectFile(const std::string& rest);
    void commandExpectLines(const std::string& rest);
    void commandExpectNofile(const std::string& rest);
    void commandPut(const std::string& rest);
    void commandPutSized(const std::string& rest);
    void commandScreen(const std::string& rest);
    void commandShot(const std::string& rest);
    void commandToday(const std::string& rest);
    void expectLastMessage(const std::string& rest, bool title);
    void expectEqual(const std::string& what, const std::string& expected, const std::string& actual);
    void fail(const std::string& message);
    void pass() { ++passed_; }
    Target target(const std::string& spec, bool load = true);
    forms::Control& usableControl(const Target& t, const char* action);
    std::string read(const Target& t);
    std::filesystem::path programPath(const std::string& name) const;

    const ProgramEntry& entry_;
    RunOptions options_;
    std::unique_ptr<services::HeadlessServices> services_;
    std::unique_ptr<forms::Program> program_;
    std::ostream* out_ = nullptr;
    int line_ = 0;
    std::string part_; // the included part being run, if any, and its line
    int partLine_ = 0;
    // What the services had recorded when the last user action began: an expectation about a
    // message box, a shell call or a started program looks at what that action did.
    std::size_t messagesBefore_ = 0;
    std::size_t shellCallsBefore_ = 0;
    std::size_t startsBefore_ = 0;
    int passed_ = 0;
    int failed_ = 0;
};

} // namespace tenacor::formscript
