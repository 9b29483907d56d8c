// The words of a script line: the first word and a text in quotes.
#include "script_words.h"

namespace tenacor::formscript {

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::pair<std::string, std::string> firstWord(const std::string& text) {
    if (!text.empty() && text[0] == '"') {
        const auto close = text.find('"', 1);
        if (close == std::string::npos) throw CommandFailed("unclosed quote in " + quoted(text));
        const std::string word = text.substr(1, close - 1);
        if (close + 1 < text.size() && text[close + 1] != ' ')
            throw CommandFailed("a blank must follow the closing quote in " + quoted(text));
        const std::string rest = close + 1 < text.size() ? text.substr(close + 2) : std::string{};
        return {word, rest};
    }
    const auto blank = text.find(' ');
    if (blank == std::string::npos) return {text, {}};
    return {text.substr(0, blank), text.substr(blank + 1)};
}

} // namespace tenacor::formscript
