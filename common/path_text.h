// A path as text for the user: UTF-8 whatever the platform's code page, so that no name can
// fail to convert.
#pragma once

#include <filesystem>
#include <string>

namespace tenacor::common {

inline std::string pathText(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace tenacor::common
