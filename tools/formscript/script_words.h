// The words of a script line: the first word and the rest, a text in quotes for a failure line,
// and the failure of a command.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace tenacor::formscript {

// A failed command: its message becomes the failure line.
struct CommandFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string quoted(const std::string& text);

// Splits off the first word; a word in double quotes may hold blanks. The rest starts after the
// single blank that follows the word, verbatim.
std::pair<std::string, std::string> firstWord(const std::string& text);

} // namespace tenacor::formscript
