// The script commands that check: a property's value, the last message box, shell call and started
// program, the end of the program, the beeps and the files written.
#include "platform/forms/forms.h"
#include "script_runner.h"
#include "script_target.h"
#include "script_words.h"

#include <fstream>
#include <ostream>

namespace tenacor::formscript {

using namespace tenacor::forms;

namespace {

std::vector<std::string> fileLines(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw CommandFailed("file " + path.filename().string() + " does not exist");
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// A message as a script writes it on one line: "\n" for a line break and "{folder}" for the
// program folder, where a message names a file.
std::string writtenMessage(std::string text, const std::filesystem::path& folder) {
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    const std::string placeholder = "{folder}", path = folder.string();
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + path.size()))
        text.replace(at, placeholder.size(), path);
    return text;
}

} // namespace

void ScriptRunner::expectEqual(const std::string& what, const std::string& expected,
                               const std::string& actual) {
    if (expected == actual) {
        pass();
    } else {
        fail("expected " + what + " " + quoted(expected) + ", got " + quoted(actual));
    }
}

void ScriptRunner::commandExpect(const std::string& rest) {
    const auto [spec, expected] = firstWord(rest);
    const Target t = target(spec, !spec.ends_with(".Loaded"));
    expectEqual(spec, expected, read(t));
}

void ScriptRunner::commandPrint(const std::string& rest) {
    const Target t = target(rest);
    *out_ << rest << " = " << quoted(read(t)) << '\n';
}

void ScriptRunner::expectLastMessage(const std::string& rest, bool title) {
    const auto& messages = services_->messages();
    if (messages.size() <= messagesBefore_)
        throw CommandFailed("expected a message box " + quoted(rest) + ", none was shown by the last action");
    const auto& last = messages.back();
    expectEqual(title ? "message box title" : "message box", writtenMessage(rest, options_.programFolder),
                title ? last.title : last.text);
}

void ScriptRunner::commandExpectMsgbox(const std::string& rest) {
    expectLastMessage(rest, false);
}

void ScriptRunner::commandExpectMsgboxTitle(const std::string& rest) {
    expectLastMessage(rest, true);
}

void ScriptRunner::commandExpectShell(const std::string& rest) {
    const auto& calls = services_->shellCalls();
    if (calls.size() <= shellCallsBefore_)
        throw CommandFailed("expected the shell to open " + quoted(rest) +
                            ", the last action opened nothing");
    std::string target = calls.back().target;
    const std::string folder = options_.programFolder.string() + "/";
    if (target.rfind(folder, 0) == 0) target = target.substr(folder.size());
    expectEqual("shell open", rest, target);
}

void ScriptRunner::commandExpectStarted(const std::string& rest) {
    const auto& starts = services_->starts();
    if (starts.size() <= startsBefore_)
        throw CommandFailed("expected a start of " + quoted(rest) + ", the last action started nothing");
    expectEqual("started program", rest, starts.back().executable.filename().string());
}

void ScriptRunner::commandExpectEnded(const std::string& rest) {
    expectEqual("program ended", rest.empty() ? "True" : rest, boolText(program_->ended()));
}

void ScriptRunner::commandExpectBeeps(const std::string& rest) {
    expectEqual("beeps", rest, std::to_string(services_->beeps()));
}

void ScriptRunner::commandExpectFile(const std::string& rest) {
    const auto [name, afterName] = firstWord(rest);
    const auto [lineText, expected] = firstWord(afterName);
    const auto lines = fileLines(programPath(name));
    const int number = std::stoi(lineText);
    if (number < 1 || number > static_cast<int>(lines.size()))
        throw CommandFailed(name + " has " + std::to_string(lines.size()) + " lines, no line " + lineText);
    expectEqual(name + " line " + lineText, expected, lines[static_cast<std::size_t>(number - 1)]);
}

void ScriptRunner::commandExpectLines(const std::string& rest) {
    const auto [name, count] = firstWord(rest);
    expectEqual(name + " line count", count, std::to_string(fileLines(programPath(name)).size()));
}

void ScriptRunner::commandExpectNofile(const std::string& rest) {
    const auto [name, ignored] = firstWord(rest);
    if (std::filesystem::exists(programPath(name))) {
        fail("expected no file " + name + ", it exists");
    } else {
        pass();
    }
}

} // namespace tenacor::formscript
