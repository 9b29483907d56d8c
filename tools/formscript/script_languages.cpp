// The lines of a script run in both languages: the prefix of a line for one language and the
// numbers in braces, turned into the run's regional format.
#include "script_languages.h"

#include <algorithm>

namespace tenacor::formscript {

namespace {

bool isNumber(const std::string& text) {
    const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() <= start || text[start] < '0' || text[start] > '9') return false;
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == ','; });
}

// The English decimal point and thousands comma swapped, as the Italian format writes them.
std::string italianSeparators(std::string number) {
    for (char& c : number)
        c = c == '.' ? ',' : c == ',' ? '.' : c;
    return number;
}

} // namespace

std::optional<std::string> lineForLanguage(const std::string& line, bool italian) {
    const bool forItalian = line.starts_with("it: "), forEnglish = line.starts_with("en: ");
    if (!forItalian && !forEnglish) return line;
    if (forItalian != italian) return std::nullopt;
    return line.substr(4);
}

std::string regionalNumbers(const std::string& line, bool italian) {
    std::string result;
    std::size_t from = 0;
    for (std::size_t open = line.find('{'); open != std::string::npos; open = line.find('{', from)) {
        const std::size_t close = line.find('}', open);
        if (close == std::string::npos) break;
        const std::string inside = line.substr(open + 1, close - open - 1);
        result += line.substr(from, open - from);
        if (isNumber(inside)) {
            result += italian ? italianSeparators(inside) : inside;
        } else {
            result += line.substr(open, close - open + 1);
        }
        from = close + 1;
    }
    return result + line.substr(from);
}

} // namespace tenacor::formscript
