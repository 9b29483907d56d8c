// The project files of the three window programs: one value a line, in the fixed order of a
// program's table of lines, each line ended by CR LF. Each kind of line has one reader, which
// gives the value in the form its writer writes it or the reason the line does not hold one; one
// loop reads a whole file against a program's table. The programs keep their tables, the checks
// of lines that cannot go together and what only they have.
#pragma once

#include "box_number.h"
#include "file_read.h"
#include "number_line.h"
#include "project_lines.h"
#include "project_refusal.h"
#include "result.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tenacor::common {

// How a line holds its value.
enum class LineKind {
    Tick,     // a check box: " 0" or " 1"
    Option,   // an option button: "True" or "False"
    Position, // a list's position: " 2", or "-1" with nothing selected
    Item,     // a list's chosen item by its text ("4", "Senza braccio di leva")
    Text,     // a box's text, a comma turned into the point when read
};

// A line of a program's table: the control whose value it holds, and how.
struct ProjectLine {
    const char* control;
    LineKind kind;
    int positions = 0; // a list set by position: how many it has; 0 for one the catalogue fills
};

// The value of one line as its writer writes it, or why the line holds none (the reason's kind
// is the kind of the line).
using LineRead = Result<std::string, LineKind>;

// The texts that the writers write.
std::string tickText(int value);     // " 0", " 1"
std::string optionText(bool value);  // "True", "False"
std::string positionText(int value); // " 2", "-1"

// The readers, one a kind, of a line's value without the blanks around it. A tick is 0 or 1, an
// option True or False in any case of letters; a position one to three digits, below `positions`
// when the list has fixed ones, or -1 where a list may be left without a selection.
LineRead readTick(std::string_view value);
LineRead readOption(std::string_view value);
LineRead readPosition(std::string_view value, int positions, bool noneAllowed);
LineRead readItem(std::string_view value, bool isItem);

// What Open asks of a box's value besides what its keys type and its least value: the designer
// also refuses a value its calculation cannot carry (beyond the limit, too small to tell from 0)
// and a sign or a point without digits.
enum class BoxValueCheck { typedAndLeast, wholeValue };

// A number box as a line's reader checks it.
struct BoxLine {
    BoxName name;        // the box's least value, and its name in the reasons
    TakenFromKeys typed; // what its keys write, typed in full into the empty box
    double limit;        // the magnitude its calculation carries
    BoxValueCheck check;
};

// A box's text with a comma turned into the point: empty, or a number its box takes. A value
// below the least of its box is refused first, naming the limit; then what is no number, or a
// number its keys cannot write.
LineRead readBoxText(std::string_view value, const BoxLine& box);

// A program's project file: its table of lines, how its text is written and what its readers
// need of the program.
struct ProjectLayout {
    std::span<const ProjectLine> lines;
    LineEncoding encoding;
    bool listsMayBeUnselected = false; // a position of -1 opens a list without a selection
    // The values of the lines that an earlier build's files lack at their end, as a new design
    // has them; empty when every file has all the lines.
    std::span<const char* const> linesOfOlderFiles = {};
    std::function<BothLanguages(std::string_view control)> lineName; // as the window names it
    std::function<bool(std::string_view control, std::string_view value)> isItem;
    std::function<BoxLine(std::string_view control)> box;
};

// Why a project file gives no design: it could not be read, or it holds no project of the
// program. The reason's texts are the sentence that says why: the read's, or the line's.
struct ProjectRefusal {
    std::optional<ReadRefusal> unread; // the bytes could not be had
    LineRefusal line;                  // otherwise: the line at fault, with its control and why
};
using ProjectRead = Result<std::vector<std::string>, ProjectRefusal>;

// The file's values are refused at a line (0: the count of lines), naming the line's control.
ProjectRead lineRefused(const ProjectLayout& layout, std::size_t index, BothLanguages why);
ProjectRead lineRefused(const ProjectLayout& layout, std::string_view control, BothLanguages why);

// The bytes of a file: each value followed by CR LF, in the layout's encoding.
std::string projectFileText(const ProjectLayout& layout, const std::vector<std::string>& values);

// The values of a file's lines, each read by its kind's reader: refused when its last line lacks
// its line end (a file cut inside it), when it has not the table's count of lines (nor an earlier
// build's), or at the first line that holds no value of its kind.
ProjectRead readProjectLines(const ProjectLayout& layout, std::string_view bytes);

// Reads a whole file and checks it with `check` (a program's reader of its bytes).
ProjectRead readProjectFile(const std::filesystem::path& file,
                            const std::function<ProjectRead(std::string_view bytes)>& check);

// The warning of a file that gave no design, in the warning's language of `code`: the words that
// every program says of a file it cannot read, or of one that is no valid project.
std::string projectReadText(int code, const std::filesystem::path& file, const Reason<ProjectRefusal>& why);

} // namespace tenacor::common
