// The text of the window programs' project files: one value a line, each line ended by CR LF, the
// values as the windows hold them (UTF-8) or in the 8-bit Western code page (ISO 8859-1).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tenacor::common {

enum class LineEncoding { utf8, westernEightBit };

// The file's bytes: each value followed by CR LF, in the encoding.
std::string projectLinesText(const std::vector<std::string>& values, LineEncoding encoding);

// The lines of a text: ended by LF, a CR before it dropped; a last line without LF counts, and
// nothing after the last LF is no line. A project file holds its lines so: the writer ends every
// value with its line end, an empty last value too, so a file cut at its last line end is one line
// short and every reader refuses it, where taking an empty last value would open it without the
// value.
std::vector<std::string_view> splitLines(std::string_view text);

// The value without the blanks and tabs around it.
std::string_view trimmedValue(std::string_view text);

// Whether two words read the same but for the case of their ASCII letters ("True", "TRUE").
bool sameIgnoringCase(std::string_view a, std::string_view b);

// UTF-8 to the 8-bit Western code page and back. A character beyond the code page, or a broken
// sequence, becomes '?'.
std::string toWesternEightBit(std::string_view utf8);
std::string fromWesternEightBit(std::string_view bytes);

} // namespace tenacor::common
