// The readers of the project files' lines, one a kind, and the loop that reads a whole file
// against a program's table: the value as the writer writes it, or the reason in both languages.
#include "common/file_read.h"
#include "common/language.h"
#include "common/project_file.h"
#include "common/project_save.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace tenacor::common {
namespace {

// A line read as `value`, or refused with `english` (empty: read).
struct LineCase {
    const char* text;
    const char* value;
    const char* english;
};

// Shared by the tests of the single-line readers. ASSERT_ macros return only from this function,
// so after a failure the caller's loop goes on to the next case; the trace puts the line's text in
// quotes, so that an empty or blank one can still be seen in the report.
void expectRead(const LineRead& read, const LineCase& c, LineKind kind) {
    SCOPED_TRACE(std::string("'") + c.text + "'");
    // An empty reason marks a line that must be read. The early return matters: error() is asked
    // for only when the read was refused, and the kind is compared only then.
    if (std::string(c.english).empty()) {
        ASSERT_TRUE(read) << read.error().english;
        EXPECT_EQ(read.value(), c.value);
        return;
    }
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().kind, kind);
    EXPECT_EQ(read.error().english, c.english);
}

// The tick is matched as text, not as a number: "01" is refused although it equals 1. An accepted
// value comes back with a blank in front, "1" as " 1".
TEST(ProjectFileLines, ATickIsZeroOrOneWrittenWithItsBlank) {
    const LineCase cases[] = {
        {"0", " 0", ""},
        {"1", " 1", ""},
        {"2", "", "the value (2) is not 0 or 1."},
        {"01", "", "the value (01) is not 0 or 1."},
        {"", "", "the value () is not 0 or 1."},
        {"True", "", "the value (True) is not 0 or 1."},
    };
    for (const LineCase& c : cases)
        expectRead(readTick(c.text), c, LineKind::Tick);
    // The table holds the English reasons only, so one refusal checks the Italian wording apart.
    EXPECT_EQ(readTick("x").error().italian, "il valore (x) non è 0 o 1.");
}

// Any letter case is read, but the value comes back in one spelling, "fALSE" as "False", and
// without the blank that ticks and positions get.
TEST(ProjectFileLines, AnOptionIsTrueOrFalseInAnyCase) {
    const LineCase cases[] = {
        {"True", "True", ""},
        {"fALSE", "False", ""},
        {"TRUE", "True", ""},
        {"Yes", "", "the value (Yes) is not True or False."},
        {"1", "", "the value (1) is not True or False."},
    };
    for (const LineCase& c : cases)
        expectRead(readOption(c.text), c, LineKind::Option);
    EXPECT_EQ(readOption("Vero").error().italian, "il valore (Vero) non è True o False.");
}

// Unlike a tick, a position is read as a number: "02" becomes " 2". The blank stands where the
// minus sign would, so "-1" comes back without one.
TEST(ProjectFileLines, APositionWithinItsList) {
    const struct {
        LineCase line;
        // The length of the list, so 3 allows 0 to 2. With 0 the length is not known here: the
        // reason then gives no range, and "999" is read while "1000" is refused.
        int positions;
        // Whether -1, no item chosen, is accepted. It lets in -1 alone: "-2" is refused either
        // way.
        bool noneAllowed;
    } cases[] = {
        {{"0", " 0", ""}, 3, false},
        {{"2", " 2", ""}, 3, false},
        {{"02", " 2", ""}, 3, false},
        {{"3", "", "the value (3) is not a position of the list, 0 to 2."}, 3, false},
        {{"x", "", "the value (x) is not a position of the list, 0 to 2."}, 3, false},
        {{"-1", "", "the value (-1) is not a position of the list, 0 to 2."}, 3, false},
        {{"-1", "-1", ""}, 3, true},
        {{"-2", "", "the value (-2) is not a position of the list, 0 to 2."}, 3, true},
        // A list that the catalogue fills: any position of three digits at most.
        {{"12", " 12", ""}, 0, true},
        {{"999", " 999", ""}, 0, false},
        {{"1000", "", "the value (1000) is not a position of the list."}, 0, false},
        {{"", "", "the value () is not a position of the list."}, 0, false},
        {{"1.5", "", "the value (1.5) is not a position of the list."}, 0, false},
    };
    for (const auto& c : cases)
        expectRead(readPosition(c.line.text, c.positions, c.noneAllowed), c.line, LineKind::Position);
    EXPECT_EQ(readPosition("5", 2, false).error().italian,
              "il valore (5) non è una posizione dell'elenco, da 0 a 1.");
}

TEST(ProjectFileLines, AnItemIsOneTheProgramKnows) {
    // The reader gets the answer to whether the item is known as its second argument and looks
    // nothing up itself; an accepted text comes back unchanged.
    expectRead(readItem("Senza braccio di leva", true), {"", "Senza braccio di leva", ""}, LineKind::Item);
    expectRead(readItem("5", false), {"5", "", "the value (5) is not an item of the list."}, LineKind::Item);
    EXPECT_EQ(readItem("5", false).error().italian, "il valore (5) non è una voce dell'elenco.");
}

// The keys of this box write digits and one point, as the positive boxes do.
bool typedPositive(std::string_view text) {
    // Empty text passes, since it has no foreign character and no point. The comma is not in the
    // set, so for "12,5" to be read as "12.5" the reader has to turn it into a point before it
    // asks here.
    return text.find_first_not_of("0123456789.") == std::string_view::npos &&
           std::count(text.begin(), text.end(), '.') <= 1;
}

// The keys of a box that takes a sign in front, and the sign or the point alone.
bool typedWithSign(std::string_view text) {
    // Drops one leading sign from the local view only. "-" leaves empty text, which passes; "5-3"
    // keeps its inner sign and fails.
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    return typedPositive(text);
}

TEST(ProjectFileLines, ABoxTakesWhatItsKeysTypeAndNotBelowItsLeast) {
    // Of these names only the unit shows in the reasons expected below, "mm" here and "kN" for the
    // force. The sign decides whether "-5" is below the least value.
    const BoxName thickness{"spessore", "thickness", "mm", BoxSign::positive};
    const BoxName force{"NSd", "NSd", "kN", BoxSign::any};
    const BoxLine positive{thickness, typedWithSign, 1e6, BoxValueCheck::typedAndLeast};
    const BoxLine signedBox{force, typedWithSign, 1e6, BoxValueCheck::typedAndLeast};
    // Differs from signedBox in the check alone, so the same text given to both shows what the
    // check changes: "2000000" and "-" pass there and are refused here. The limit itself, 1000000,
    // is still accepted.
    const BoxLine whole{force, typedWithSign, 1e6, BoxValueCheck::wholeValue};
    const struct {
        LineCase line;
        const BoxLine& box;
    } cases[] = {
        {{"", "", ""}, positive},
        {{"12,5", "12.5", ""}, positive},
        {{"120", "120", ""}, positive},
        // Below the least value, named with the limit before anything else.
        {{"-5", "", "the value (-5) cannot be used in the calculation: it must be greater than 0 mm."},
         positive},
        {{"-5", "-5", ""}, signedBox},
        {{"abc", "", "the value (abc) is not a number."}, signedBox},
        {{"5-3", "", "the value (5-3) is not a number."}, signedBox},
        {{"1E5", "",
          "the value (1E5) is not written as its box takes it: digits only, one point or comma and a minus "
          "sign in front."},
         signedBox},
        // Beyond the limit: typed, for "Calcola" to name, unless Open checks the whole value.
        {{"2000000", "2000000", ""}, signedBox},
        {{"2000000", "",
          "the value (2000000) cannot be used in the calculation: its magnitude may not exceed 1000000 kN."},
         whole},
        {{"1000000", "1000000", ""}, whole},
        // A sign alone is what the keys write before the digits; the whole value is a number.
        {{"-", "-", ""}, signedBox},
        {{"-", "", "the value (-) is not a number."}, whole},
    };
    for (const auto& c : cases)
        expectRead(readBoxText(c.line.text, c.box), c.line, LineKind::Text);
    EXPECT_EQ(readBoxText("-5", positive).error().italian,
              "il valore (-5) non può essere usato nel calcolo: deve essere maggiore di 0 mm.");
}

// A small program's file: a tick, a list of two, a list by its items, a box; files of an earlier
// build lack the box, which opens as "7".
constexpr ProjectLine lines[] = {
    {"Check1", LineKind::Tick},
    {"Combo1", LineKind::Position, 2},
    {"Combo2", LineKind::Item},
    {"Text1", LineKind::Text},
};
// Values for the lines missing at the end of an older file. One entry means that three lines are
// completed to four, while a file of two lines is refused by its count.
constexpr const char* olderLines[] = {"7"};
// Stands outside the functions so that the box lambda in layout, which captures nothing, can use
// it.
const BoxName lengthName{"lunghezza", "length", "mm", BoxSign::positive};

// The table and the older lines have static storage, so the layout can be returned and used after
// this call. The members are named in their declared order, as C++ requires.
ProjectLayout layout(LineEncoding encoding) {
    return {.lines = lines,
            .encoding = encoding,
            .linesOfOlderFiles = olderLines,
            .lineName = [](std::string_view control) -> BothLanguages {
                return {"casella " + std::string(control), "box " + std::string(control)};
            },
            .isItem = [](std::string_view, std::string_view value) { return value == "Più" || value == "4"; },
            .box =
                [](std::string_view) {
                    // typedPositive would refuse "-5" for its form, yet the reason expected below
                    // is the limit, so the least value has to be checked before the form.
                    return BoxLine{lengthName, typedPositive, 1e6, BoxValueCheck::typedAndLeast};
                }};
}

TEST(ProjectFileLines, AFileIsReadLineByLineAgainstItsTable) {
    // The blanks around a value are dropped before its reader sees it, so " 1 " and "1" give the
    // same " 1".
    const ProjectRead read = readProjectLines(layout(LineEncoding::utf8), " 1\r\n 1 \r\n4\r\n 12,5\r\n");
    ASSERT_TRUE(read) << read.error().english;
    EXPECT_EQ(read.value(), (std::vector<std::string>{" 1", " 1", "4", "12.5"}));
    // The 8-bit Western code page: "Più" is one byte for its ù.
    const ProjectRead western =
        readProjectLines(layout(LineEncoding::westernEightBit), "0\r\n0\r\nPi\xF9\r\n\r\n");
    ASSERT_TRUE(western);
    // The item list compares with UTF-8 text, so the line is accepted only if the byte was
    // converted before the check.
    EXPECT_EQ(western.value()[2], "Più");
    // Writing the values gives the code page's byte back, and the empty last value keeps a line
    // end of its own. The ticks gain their blank, so the text differs from what was read.
    EXPECT_EQ(projectFileText(layout(LineEncoding::westernEightBit), western.value()),
              " 0\r\n 0\r\nPi\xF9\r\n\r\n");
    // An earlier build's file gets the lines it lacks.
    const ProjectRead older = readProjectLines(layout(LineEncoding::utf8), "0\r\n1\r\n4\r\n");
    ASSERT_TRUE(older);
    EXPECT_EQ(older.value(), (std::vector<std::string>{" 0", " 1", "4", "7"}));
}

TEST(ProjectFileLines, AFileIsRefusedAtItsFirstFaultWithTheLineAndItsControl) {
    const struct {
        const char* bytes;
        // Counted from 1. It is 0 when the number of lines is wrong, as no single line is then at
        // fault.
        int line;
        const char* english;
        const char* italian;
    } cases[] = {
        {"1\r\n2\r\n4\r\n5\r\n", 2,
         "line 2 (box Combo1), the value (2) is not a position of the list, 0 to 1.",
         "riga 2 (casella Combo1), il valore (2) non è una posizione dell'elenco, da 0 a 1."},
        {"1\r\n1\r\n5\r\n-5\r\n", 3, "line 3 (box Combo2), the value (5) is not an item of the list.",
         "riga 3 (casella Combo2), il valore (5) non è una voce dell'elenco."},
        {"1\r\n1\r\n4\r\n-5\r\n", 4,
         "line 4 (box Text1), the value (-5) cannot be used in the calculation: it must be greater than 0 "
         "mm.",
         "riga 4 (casella Text1), il valore (-5) non può essere usato nel calcolo: deve essere maggiore di 0 "
         "mm."},
        // Cut inside its last line: named by that line, whatever the count.
        {"1\r\n1\r\n4\r\n0.3", 4,
         "line 4 (box Text1), the value (0.3) has no line end: the file was cut short, and the value may be "
         "cut "
         "with it.",
         "riga 4 (casella Text1), il valore (0.3) non termina con il fine riga: il file è stato troncato e "
         "il "
         "valore può esserlo con esso."},
        {"1\r\n1\r\n4\r\n5\r\n6", 5,
         "line 5, the value (6) has no line end: the file was cut short, and the value may be cut with it.",
         "riga 5, il valore (6) non termina con il fine riga: il file è stato troncato e il valore può "
         "esserlo "
         "con esso."},
        {"1\r\n1\r\n", 0, "it has 2 lines instead of 4.", "ha 2 righe invece di 4."},
        {"", 0, "it has 0 lines instead of 4.", "ha 0 righe invece di 4."},
        {"1\r\n1\r\n4\r\n5\r\n6\r\n", 0, "it has 5 lines instead of 4.", "ha 5 righe invece di 4."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const ProjectRead read = readProjectLines(layout(LineEncoding::utf8), c.bytes);
        ASSERT_FALSE(read);
        // unread is set when the file itself could not be read; here the bytes were there and
        // their content was refused.
        EXPECT_FALSE(read.error().kind.unread);
        EXPECT_EQ(read.error().kind.line.line, c.line);
        EXPECT_EQ(read.error().english, c.english);
        EXPECT_EQ(read.error().italian, c.italian);
    }
    // A program's own check of lines that cannot go together names the line of its control.
    const ProjectRead conflict =
        lineRefused(layout(LineEncoding::utf8), "Combo2", {"no", "not with the tick."});
    // Combo2 is the third entry of the table, and the line number comes from that place.
    EXPECT_EQ(conflict.error().kind.line.line, 3);
    EXPECT_EQ(conflict.error().english, "line 3 (box Combo2), not with the tick.");
}

TEST(ProjectFileLines, AFileThatCannotBeReadOrIsNoProjectIsToldAsEveryProgramTellsIt) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "project_file_test";
    std::filesystem::create_directories(folder);
    // readProjectFile only fetches the bytes and hands them to this check, so the table is the
    // same as in the tests above.
    const auto check = [](std::string_view bytes) {
        return readProjectLines(layout(LineEncoding::utf8), bytes);
    };
    const std::filesystem::path missing = folder / "missing.prj";
    const ProjectRead unread = readProjectFile(missing, check);
    ASSERT_FALSE(unread);
    EXPECT_EQ(unread.error().kind.unread, ReadRefusal::Missing);
    // The expected text is built from a fresh failed read of the same path, so this holds the
    // project message to the general one in both languages, whatever its wording.
    for (const int code : {Italian, English})
        EXPECT_EQ(projectReadText(code, missing, unread.error()),
                  unreadFileText(code, missing, readWholeFile(missing).error()));

    const std::filesystem::path shortFile = folder / "short.prj";
    // The unnamed stream is closed at the end of the statement, so the bytes are on disk before
    // the read below. Binary mode keeps CR LF as written on Windows too. One line plus the one
    // older line makes two, not four, so the file is refused.
    std::ofstream(shortFile, std::ios::binary) << "1\r\n";
    const ProjectRead notAProject = readProjectFile(shortFile, check);
    ASSERT_FALSE(notAProject);
    EXPECT_EQ(projectReadText(English, shortFile, notAProject.error()),
              "The selected file is not a valid project file: it has 1 lines instead of 4.\n" +
                  shortFile.string());
    // Opening the file again empties it first, so it now holds exactly four lines, the last an
    // empty box, which is a valid value.
    std::ofstream(shortFile, std::ios::binary) << "1\r\n0\r\n4\r\n\r\n";
    EXPECT_TRUE(readProjectFile(shortFile, check));
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace tenacor::common
