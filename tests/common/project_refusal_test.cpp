// The one wording of a refused Open: the file is no valid project, the line with its box or list
// and why, the file on a line of its own; and the line end that the last line must have.
#include "common/language.h"
#include "common/project_refusal.h"

#include <gtest/gtest.h>
#include <string>

namespace tenacor::common {
namespace {

const std::filesystem::path file = "/progetti/piastra.ATernu";

TEST(ProjectRefusal, TheLineTheBoxAndWhyInBothLanguages) {
    const BoxName joint{"spessore giunti", "joint thickness", "mm", BoxSign::positive};
    const LineRefusal notANumber{
        17, {"spessore giunti", "joint thickness"}, numberLineReason(NumberLineFault::notANumber, "NaN")};
    EXPECT_EQ(
        projectRefusalText(Italian, file, notANumber),
        "Il file selezionato non è un file di progetto valido: riga 17 (spessore giunti), il valore (NaN) "
        "non è un numero.\n/progetti/piastra.ATernu");
    EXPECT_EQ(
        projectRefusalText(English, file, notANumber),
        "The selected file is not a valid project file: line 17 (joint thickness), the value (NaN) is not "
        "a number.\n/progetti/piastra.ATernu");
    const LineRefusal notAsTyped{
        17, {"spessore giunti", "joint thickness"}, numberLineReason(NumberLineFault::notAsTyped, "1e308")};
    EXPECT_EQ(
        lineRefusalClause(English, notAsTyped),
        "line 17 (joint thickness), the value (1e308) is not written as its box takes it: digits only, one "
        "point or comma and a minus sign in front.");
    // A value below its box's least value, with the limit written without grouping.
    const LineRefusal below{12, {"e1", "e1"}, boxFaultReason(BoxNumberFault::belowLeast, joint, "-5", 1e6)};
    EXPECT_EQ(lineRefusalClause(Italian, below),
              "riga 12 (e1), il valore (-5) non può essere usato nel calcolo: deve essere maggiore di 0 mm.");
    const LineRefusal beyond{
        12, {"e1", "e1"}, boxFaultReason(BoxNumberFault::beyondLimit, joint, "2e6", 1e6)};
    EXPECT_EQ(lineRefusalClause(English, beyond),
              "line 12 (e1), the value (2e6) cannot be used in the calculation: its magnitude may not exceed "
              "1000000 mm.");
    // The file as a whole.
    EXPECT_EQ(projectRefusalText(Italian, file, {0, {}, lineCountReason(40, 41)}),
              "Il file selezionato non è un file di progetto valido: ha 40 righe invece di 41.\n"
              "/progetti/piastra.ATernu");
    // A long value is quoted by its first 24 characters.
    EXPECT_EQ(lineRefusalClause(English, {3, {"Combo4", "Combo4"}, positionReason(std::string(30, '7'), 10)}),
              "line 3 (Combo4), the value (" + std::string(24, '7') +
                  "...) is not a position of the list, 0 to 9.");
}

TEST(ProjectRefusal, ListsTicksAndOptions) {
    EXPECT_EQ(optionReason("Vero").italian, "il valore (Vero) non è True o False.");
    EXPECT_EQ(tickReason("2").english, "the value (2) is not 0 or 1.");
    EXPECT_EQ(positionReason("x", 0).english, "the value (x) is not a position of the list.");
    EXPECT_EQ(itemReason("9").italian, "il valore (9) non è una voce dell'elenco.");
}

// Every line a writer writes ends with CR LF: a text without the line end at its end was cut.
TEST(ProjectRefusal, TheLastLineMustEnd) {
    EXPECT_TRUE(lastLineEnded("0.3\r\n"));
    EXPECT_TRUE(lastLineEnded("a\r\n\r\n"));
    EXPECT_TRUE(lastLineEnded(""));
    EXPECT_FALSE(lastLineEnded("a\r\n0"));
    EXPECT_FALSE(lastLineEnded("a\r\n0.3\r"));
    EXPECT_EQ(
        lineRefusalClause(Italian, {41, {"MSd3", "MSd3"}, unendedLineReason("0")}),
        "riga 41 (MSd3), il valore (0) non termina con il fine riga: il file è stato troncato e il valore "
        "può esserlo con esso.");
    EXPECT_EQ(
        lineRefusalClause(English, {41, {"MSd3", "MSd3"}, unendedLineReason("0")}),
        "line 41 (MSd3), the value (0) has no line end: the file was cut short, and the value may be cut "
        "with it.");
}

} // namespace
} // namespace tenacor::common
