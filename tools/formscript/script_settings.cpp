// The script commands that set the scene: the language, the start, a window shown, the answers
// queued for message boxes and file dialogs, files put into the program's folder, the screen and
// the shots, the date.
#include "platform/forms/forms.h"
#include "script_runner.h"
#include "script_words.h"

#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace tenacor::formscript {

using namespace tenacor::forms;
using services::Answer;
using services::FileDialogKind;

namespace {

std::optional<Answer> parseAnswer(const std::string& word) {
    static const std::map<std::string, Answer> answers = {
        {"ok", Answer::Ok},
        {"cancel", Answer::Cancel},
        {"yes", Answer::Yes},
        {"no", Answer::No},
        {"abort", Answer::Abort},
        {"retry", Answer::Retry},
        {"ignore", Answer::Ignore},
        // The buttons of the question before changed work is left.
        {"save", Answer::Yes},
        {"discard", Answer::No},
    };
    const auto it = answers.find(word);
    if (it == answers.end()) return std::nullopt;
    return it->second;
}

} // namespace

void ScriptRunner::commandLang(const std::string& rest) {
    std::ofstream file(options_.programFolder / "lang.ini", std::ios::binary | std::ios::trunc);
    file << ' ' << std::stoi(rest) << "\r\n";
}

void ScriptRunner::commandStart(const std::string&) {
    entry_.start(*program_);
}

// Loads the window when it is not loaded and shows it, as a routine of the program would: a look at a
// window that no flow reaches yet.
void ScriptRunner::commandShow(const std::string& rest) {
    if (!program_->defined(rest)) throw CommandFailed("no window " + rest);
    program_->form(rest).show();
}

void ScriptRunner::commandAnswer(const std::string& rest) {
    const auto [kind, value] = firstWord(rest);
    if (kind == "msgbox") {
        const auto answer = parseAnswer(value);
        if (!answer) throw CommandFailed("unknown answer " + quoted(value));
        services_->queueAnswer(*answer);
    } else if (kind == "open" || kind == "save") {
        const auto dialog = kind == "open" ? FileDialogKind::Open : FileDialogKind::Save;
        services_->queueFile(dialog,
                             value == "cancel" ? std::nullopt : std::optional<std::filesystem::path>(value));
    } else {
        throw CommandFailed("answer takes msgbox, open or save, not " + quoted(kind));
    }
}

void ScriptRunner::commandPut(const std::string& rest) {
    const auto [name, from] = firstWord(rest);
    std::filesystem::path source(from);
    if (source.is_relative()) source = options_.scriptFolder / source;
    const auto target = programPath(name);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy_file(source, programPath(name), std::filesystem::copy_options::overwrite_existing);
}

// "put-sized NAME BYTES": a file of that many zero bytes in the program folder, as large as a
// bound needs without filling the disk (the system keeps the zeros as a hole).
void ScriptRunner::commandPutSized(const std::string& rest) {
    const auto [name, size] = firstWord(rest);
    std::size_t used = 0;
    const unsigned long long bytes = std::stoull(size, &used);
    if (used != size.size()) throw CommandFailed("put-sized wants a number of bytes, got " + quoted(size));
    const auto target = programPath(name);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
    std::ofstream(target, std::ios::binary | std::ios::trunc).close();
    std::filesystem::resize_file(target, bytes);
}

// The screen the windows are shown on, in pixels of 15 twips: "screen 1366x768".
void ScriptRunner::commandScreen(const std::string& rest) {
    const auto cross = rest.find('x');
    if (cross == std::string::npos) throw CommandFailed("screen wants WIDTHxHEIGHT, got " + quoted(rest));
    const int width = std::stoi(rest.substr(0, cross));
    const int height = std::stoi(rest.substr(cross + 1));
    if (width <= 0 || height <= 0) throw CommandFailed("screen wants a positive size, got " + quoted(rest));
    services_->setScreen({width * 15, height * 15, 15, 15});
}

// The date that the clock gives, "today 2024-03-15": a report states it as its calculation's.
void ScriptRunner::commandToday(const std::string& rest) {
    int year = 0, month = 0, day = 0;
    char dash1 = 0, dash2 = 0;
    std::istringstream in(rest);
    in >> year >> dash1 >> month >> dash2 >> day;
    if (!in || dash1 != '-' || dash2 != '-' || month < 1 || month > 12 || day < 1 || day > 31)
        throw CommandFailed("today wants YYYY-MM-DD, got " + quoted(rest));
    services_->setToday({year, month, day});
}

void ScriptRunner::commandShot(const std::string& rest) {
    if (options_.view.shot) options_.view.shot(rest);
}

} // namespace tenacor::formscript
