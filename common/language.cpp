#include "language.h"

#include "file_read.h"
#include "path_text.h"
#include "platform/services/services.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace tenacor::common {

namespace {
struct LanguageSetting {
    int lingua = 0;
};
} // namespace

int& lingua(forms::Program& program) {
    return program.globals<LanguageSetting>().lingua;
}

void setLanguage(forms::Program& program, int code) {
    lingua(program) = code;
    program.services().useInterfaceLanguage(code == Italian ? services::languageItalian
                                                            : services::languageEnglishUs);
}

std::optional<int> readLanguageFile(const std::filesystem::path& file) {
    const FileBytes read = readWholeFile(file);
    if (!read) return std::nullopt;
    const std::string& text = read.value();
    // A file saved by an editor may begin with the UTF-8 byte-order mark.
    std::size_t i = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n'))
        ++i;
    std::size_t end = i;
    if (end < text.size() && (text[end] == '-' || text[end] == '+')) ++end;
    const std::size_t digits = end;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
        ++end;
    if (end == digits || end - digits > 5) return std::nullopt;
    const int value = std::stoi(text.substr(i, end - i));
    if (value < -32768 || value > 32767) return std::nullopt;
    return value;
}

bool writeLanguageFile(const std::filesystem::path& file, int code) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << ' ' << code << "\r\n";
    out.close();
    return static_cast<bool>(out);
}

std::filesystem::path languageFilePath(forms::Program& program) {
    return program.services().programFolder() / "lang.ini";
}

int establishLanguage(forms::Program& program) {
    const auto file = languageFilePath(program);
    std::error_code error;
    const bool exists = std::filesystem::is_regular_file(file, error);
    const auto code = exists ? readLanguageFile(file) : std::nullopt;
    if (code == English || code == Italian) {
        setLanguage(program, *code);
        return *code;
    }
    const int current =
        !exists && program.services().systemLanguageId() == services::languageItalian ? Italian : English;
    setLanguage(program, current);
    if (!writeLanguageFile(file, current)) {
        // The language holds for this run; the user learns why the choice will not be remembered.
        const int failure = errno;
        program.services().messageBox({"[Index 1001] Errore n. " + std::to_string(failure) + ": " +
                                           std::strerror(failure) + " (" + pathText(file) + ")",
                                       "Tenacor Software Design 3.0", services::MessageButtons::Ok,
                                       services::MessageIcon::None});
    }
    return current;
}

} // namespace tenacor::common
