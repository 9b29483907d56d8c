/*
 * Reads the solver's stress list line by line, with blanks and carriage returns stripped from both
 * ends. Numbers are collected until the expected count is reached, and the next line must then be
 * the closing word. Whatever follows that word is not looked at.
 */
#include "designer/section/kernel/solver_stresses.h"

#include "common/project_lines.h"

#include <charconv>
#include <cmath>

namespace tenacor::designer::section {

namespace {

std::string_view trimmed(std::string_view line) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

std::optional<double> wholeNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<std::vector<double>> steelStresses(std::string_view text, int points) {
    // With a count of 0, a text starting with the closing word would otherwise pass as an empty
    // result.
    if (points < 1) return std::nullopt;
    std::vector<double> stresses;
    for (const std::string_view raw : common::splitLines(text)) {
        const std::string_view line = trimmed(raw);
        // Tested before parsing, so one number too many fails here, as does a blank line before
        // the closing word.
        if (static_cast<int>(stresses.size()) == points) {
            if (line == "sigmas") return stresses;
            return std::nullopt;
        }
        const auto value = wholeNumber(line);
        if (!value) return std::nullopt;
        stresses.push_back(*value);
    }
    return std::nullopt;
}

} // namespace tenacor::designer::section
