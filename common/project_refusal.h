// An Open refused for what its file holds, in the one wording of the three window programs: the
// file is no valid project; the line at fault, with its box or list as the window names it, and
// why; the file on a line of its own, as the system spells it. The design on screen stays as it
// was: a reader refuses before anything is applied.
#pragma once

#include "box_number.h"
#include "number_line.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace tenacor::common {

// A text in the two languages of the warnings.
struct BothLanguages {
    std::string italian;
    std::string english;
};

// Why a file's content was refused. `line` counts from 1; 0 is the file as a whole (its number of
// lines). `name` is the control of the line as the window names it, empty for none.
struct LineRefusal {
    int line = 0;
    BothLanguages name;
    BothLanguages why; // a clause: "il valore (abc) non è un numero."
};

// The warning of a refused Open in the warning's language of `code`.
std::string projectRefusalText(int code, const std::filesystem::path& file, const LineRefusal& refusal);
// The line and its reason alone ("riga 23 (NSd), il valore (abc) non è un numero.").
std::string lineRefusalClause(int code, const LineRefusal& refusal);
// The same as a sentence of its own ("Riga 23 ..."), which a refused Save gives after its words.
std::string lineRefusalSentence(int code, const LineRefusal& refusal);

// Whether the text ends with a line end: the writers end every line, the last one too, so a file
// without it was cut inside its last line, whose value may be cut with it ("0.3" read as "0").
// An empty text has no line to end.
bool lastLineEnded(std::string_view text);

// The reasons that every reader gives, with the value as the file holds it (cut after 24
// characters).
BothLanguages lineCountReason(std::size_t lines, std::size_t expected);
BothLanguages unendedLineReason(std::string_view value);
BothLanguages optionReason(std::string_view value); // not True or False
BothLanguages tickReason(std::string_view value);   // not 0 or 1
// Not 0 to positions - 1; positions 0 for a list that the catalogue fills.
BothLanguages positionReason(std::string_view value, int positions);
BothLanguages itemReason(std::string_view value); // not an item of the list
BothLanguages numberLineReason(NumberLineFault fault, std::string_view value);
// A number that its box refuses (beyond the limit, below its least value, too small). Its limits
// are whole numbers or powers of ten, written without grouping: the same under every format.
BothLanguages boxFaultReason(BoxNumberFault fault, const BoxName& box, std::string_view value, double limit);

} // namespace tenacor::common
