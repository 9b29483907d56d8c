// One script for both languages: a line that only one language's run takes, and the numbers that
// each run writes in its regional format.
#pragma once

#include <optional>
#include <string>

namespace tenacor::formscript {

// A line starting "it: " runs only in the Italian run, one starting "en: " only in the English
// run, both without the prefix; any other line runs in both as it stands.
std::optional<std::string> lineForLanguage(const std::string& line, bool italian);

// Every "{1,234.56}" of a line, a number written with the English separators, becomes the number
// in the run's regional format: "1,234.56" in English, "1.234,56" in Italian. Braces around
// anything but a number stay as they are.
std::string regionalNumbers(const std::string& line, bool italian);

} // namespace tenacor::formscript
