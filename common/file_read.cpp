#include "file_read.h"

#include <exception>
#include <fstream>
#include <iterator>

namespace tenacor::common {

std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    try {
        std::ifstream in(file, std::ios::binary);
        if (!in) return std::nullopt;
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) return std::nullopt;
        return bytes;
    } catch (const std::exception&) {
        // Memory for the bytes ran out, or the stream gave up: the file is not read.
        return std::nullopt;
    }
}

} // namespace tenacor::common
