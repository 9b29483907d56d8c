// Runs a script line by line: each command through the table of the script language, the parts
// it includes, and the failure lines and the count at the end.
#include "script_runner.h"

#include "platform/forms/forms.h"
#include "script_languages.h"
#include "script_target.h"
#include "script_words.h"

#include <algorithm>
#include <fstream>
#include <istream>
#include <ostream>

namespace tenacor::formscript {

using namespace tenacor::forms;

ScriptRunner::ScriptRunner(const ProgramEntry& entry, RunOptions options)
    : entry_(entry), options_(std::move(options)) {
    const auto format =
        options_.italian ? services::RegionalFormat::italian() : services::RegionalFormat::english();
    const int language = options_.italian ? services::languageItalian : services::languageEnglishUs;
    services_ = std::make_unique<services::HeadlessServices>(options_.programFolder, format, language);
    services_->onUnexpected([this](const std::string& what) { fail(what); });
    program_ = std::make_unique<Program>(*services_);
    entry_.defineWindows(*program_);
    if (options_.view.attach) options_.view.attach(*program_);
}

ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::fail(const std::string& message) {
    ++failed_;
    if (out_ == nullptr) return;
    *out_ << "line " << line_;
    if (!part_.empty()) *out_ << " (" << part_ << " line " << partLine_ << ")";
    *out_ << ": " << message << '\n';
}

void ScriptRunner::runLines(std::istream& script, const std::string& part, int depth) {
    std::string text;
    int number = 0;
    while (std::getline(script, text)) {
        ++number;
        if (part.empty()) {
            line_ = number;
        } else {
            partLine_ = number;
        }
        if (!text.empty() && text.back() == '\r') text.pop_back();
        const auto first = text.find_first_not_of(" \t");
        if (first == std::string::npos || text[first] == '#') continue;
        const auto line = lineForLanguage(text.substr(first), options_.italian);
        if (!line) continue;
        const auto [command, rest] = firstWord(regionalNumbers(*line, options_.italian));
        if (command == "include") {
            include(rest, depth);
            continue;
        }
        try {
            execute(command, rest);
        } catch (const std::exception& error) {
            fail(error.what());
        }
        if (options_.view.settle) options_.view.settle();
    }
}

// The lines of a shared part of several scripts, run in place.
void ScriptRunner::include(const std::string& name, int depth) {
    std::ifstream part(options_.scriptFolder / name);
    if (depth >= 8 || !part) {
        fail(depth >= 8 ? "parts include each other too deeply" : "cannot read the part " + quoted(name));
        return;
    }
    const std::string outerPart = part_;
    const int outerLine = partLine_;
    part_ = name;
    runLines(part, name, depth + 1);
    part_ = outerPart;
    partLine_ = outerLine;
}

int ScriptRunner::run(std::istream& script, std::ostream& out) {
    out_ = &out;
    runLines(script, {}, 0);
    if (services_->answersLeft()) {
        ++line_;
        fail("answers were queued for questions that were never asked");
    }
    out << passed_ << " passed, " << failed_ << " failed\n";
    out_ = nullptr;
    return failed_;
}

// The commands of the script language. A user action and `start` mark what the services have
// recorded so far, so that the expectations about message boxes, shell calls and started programs
// look at what the action did; after a user action with no window left the program ends, as the
// event loop ends it.
struct ScriptRunner::CommandRow {
    std::string_view name;
    CommandKind kind;
    void (ScriptRunner::*run)(const std::string& rest);
};

std::span<const ScriptRunner::CommandRow> ScriptRunner::commands() {
    static constexpr CommandRow table[] = {
        {"lang", CommandKind::Setting, &ScriptRunner::commandLang},
        {"start", CommandKind::Start, &ScriptRunner::commandStart},
        {"set", CommandKind::UserAction, &ScriptRunner::commandSet},
        {"leave", CommandKind::UserAction, &ScriptRunner::commandLeave},
        {"choose", CommandKind::UserAction, &ScriptRunner::commandChoose},
        {"click", CommandKind::UserAction, &ScriptRunner::commandClick},
        {"key", CommandKind::UserAction, &ScriptRunner::commandKey},
        {"type", CommandKind::UserAction, &ScriptRunner::commandType},
        {"close", CommandKind::UserAction, &ScriptRunner::commandClose},
        {"show", CommandKind::Setting, &ScriptRunner::commandShow},
        {"answer", CommandKind::Setting, &ScriptRunner::commandAnswer},
        {"expect", CommandKind::Check, &ScriptRunner::commandExpect},
        {"print", CommandKind::Check, &ScriptRunner::commandPrint},
        {"expect-msgbox", CommandKind::Check, &ScriptRunner::commandExpectMsgbox},
        {"expect-msgbox-title", CommandKind::Check, &ScriptRunner::commandExpectMsgboxTitle},
        {"expect-shell", CommandKind::Check, &ScriptRunner::commandExpectShell},
        {"expect-started", CommandKind::Check, &ScriptRunner::commandExpectStarted},
        {"expect-ended", CommandKind::Check, &ScriptRunner::commandExpectEnded},
        {"expect-beeps", CommandKind::Check, &ScriptRunner::commandExpectBeeps},
        {"expect-file", CommandKind::Check, &ScriptRunner::commandExpectFile},
        {"expect-lines", CommandKind::Check, &ScriptRunner::commandExpectLines},
        {"expect-nofile", CommandKind::Check, &ScriptRunner::commandExpectNofile},
        {"put", CommandKind::Setting, &ScriptRunner::commandPut},
        {"put-sized", CommandKind::Setting, &ScriptRunner::commandPutSized},
        {"screen", CommandKind::Setting, &ScriptRunner::commandScreen},
        {"shot", CommandKind::Setting, &ScriptRunner::commandShot},
        {"today", CommandKind::Setting, &ScriptRunner::commandToday},
    };
    return table;
}

void ScriptRunner::execute(const std::string& command, const std::string& rest) {
    const auto all = commands();
    const auto row =
        std::find_if(all.begin(), all.end(), [&](const CommandRow& r) { return r.name == command; });
    if (row == all.end()) throw CommandFailed("unknown command " + quoted(command));
    if (row->kind == CommandKind::Start || row->kind == CommandKind::UserAction) {
        messagesBefore_ = services_->messages().size();
        shellCallsBefore_ = services_->shellCalls().size();
        startsBefore_ = services_->starts().size();
    }
    (this->*row->run)(rest);
    if (row->kind == CommandKind::UserAction) program_->endIfNoWindows();
}

} // namespace tenacor::formscript
