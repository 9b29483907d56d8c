// The masonry project file: its 36 lines, written and read back byte for byte, the 34 lines of
// earlier versions' files, and the files that the reader refuses before anything on screen changes.
#include "common/file_read.h"
#include "common/path_text.h"
#include "masonry/input/project_commands.h"
#include "masonry/input/project_file.h"
#include "masonry/input/saved_state.h"
#include "masonry/shell/main_window.h"
#include "masonry_fixture.h"

#include <cerrno>
#include <cstring>
#include <sstream>

namespace tenacor::testing {
namespace {

using namespace tenacor::masonry::input;

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A design with every kind of line away from its New value.
void fillEveryKindOfLine(Muratura& m) {
    m.tipo_elemento.selectQuietly(5);
    m.aggiorna_unita_muratura();
    m.tessitura.setListIndex(1);
    m.classe_malta.setListIndex(1);
    m.spessore_giunto.setText("4.5");
    m.campo_temperatura.setListIndex(1);
    m.d.setListIndex(2);
    m.classe_acciaio.setListIndex(2);
    m.numero_ancoranti.selectQuietly(1);
    m.aggiorna_numero_ancoranti();
    m.h.setText("300");
    m.s1.setText("150.5");
    m.c1.setText("200");
    m.c2.setText("250");
    m.dmin.setText("30");
    m.braccio_leva.selectQuietly(1);
    m.aggiorna_braccio_leva();
    m.e1.setText("12");
    m.NSd.setText("-2.5");
    m.eN1.setText("10");
    m.VSd1.setText("3");
    m.MSd2.setText("0.5");
    m.confinamento2.setListIndex(1);
    m.sigmad.setText("0.2");
    m.confinement3.setListIndex(1);
}

TEST_F(MasonryProgram, ProjectComesBackByteForByte) {
    Muratura& m = openMasonry(common::English, RegionalFormat::italian());
    fillEveryKindOfLine(m);
    const fs::path first = folder / "first.BTernu";
    ASSERT_TRUE(Salvafile(program, first));
    const std::string bytes = readBytes(first);
    // 36 lines, each ending in CR LF; the confinement of the upper and lower edges last.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 36);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 36);
    EXPECT_TRUE(bytes.ends_with("\r\n 0\r\n 1\r\n0.2\r\n 1\r\n 0\r\n"));
    EXPECT_EQ(bytes.substr(0, 47), "''HIz B - 1.0 1NF 12-1''\r\n 1\r\n 1\r\n 1\r\n4.5\r\n 0\r\n");
    EXPECT_NE(bytes.find("\r\nWith non-bearing layer\r\n12\r\n 0\r\n-2.5\r\n10\r\n\r\n3\r\n"),
              std::string::npos);

    resetToNewProject(program);
    EXPECT_EQ(m.h.text(), "120");
    const common::ProjectRead reading = readProject(first);
    ASSERT_TRUE(reading) << common::projectReadText(common::English, "", reading.error());
    Aprifile(program, reading.value());
    EXPECT_EQ(m.tipo_elemento.text(), "''HIz B - 1.0 1NF 12-1''");
    EXPECT_EQ(m.bb.text(), "240"); // header position
    EXPECT_EQ(m.numero_ancoranti.text(), "2");
    EXPECT_TRUE(m.s2.locked());
    EXPECT_TRUE(m.e1.visible());
    EXPECT_EQ(m.s1.text(), "150.5");
    EXPECT_EQ(m.confinement3.listIndex(), 1);
    EXPECT_EQ(m.confinement4.listIndex(), 0);
    const fs::path second = folder / "second.BTernu";
    ASSERT_TRUE(Salvafile(program, second));
    EXPECT_EQ(readBytes(second), bytes);
}

// A colleague's project saved in the other language: the Open dialog lists the files of both
// languages, those of the language in force first, and the file opens with its values, its lists
// in the language in force.
TEST_F(MasonryProgram, AProjectOfTheOtherLanguageIsListedAndOpens) {
    const struct {
        int saved, opened;
        const char* filter;
        const char* leverArm;
    } cases[] = {
        {common::Italian, common::English, "file BTERNU|*.BTernu;*.MurTernu", "With non-bearing layer"},
        {common::English, common::Italian, "file MurTERNU|*.MurTernu;*.BTernu",
         "Fissaggio con strato non portante"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        fillEveryKindOfLine(openMasonry(c.saved, RegionalFormat::italian()));
        const fs::path file = projectPath(folder / "collega", c.saved);
        ASSERT_TRUE(Salvafile(program, file));
        program.unloadAll();
        Muratura& m = openMasonry(c.opened, RegionalFormat::english());
        services.queueFile(services::FileDialogKind::Open, file);
        program.form<masonry::shell::MDIForm1>().Apri.userClick();
        EXPECT_EQ(services.dialogs().back().request.filter, c.filter);
        EXPECT_EQ(m.s1.text(), "150.5");
        EXPECT_EQ(m.NSd.text(), "-2.5");
        EXPECT_EQ(m.braccio_leva.text(), c.leverArm);
        EXPECT_FALSE(projectChanged(program));
        program.unloadAll();
        fs::remove(file);
    }
}

// Open names the file it refuses: the reason, a line break and the path, in the language in force.
TEST_F(MasonryProgram, ARefusedFileIsNamed) {
    const struct {
        int lingua;
        const char* reason;
    } cases[] = {
        {common::Italian, "Il file selezionato non è un file di progetto valido: ha 2 righe invece di 36."},
        {common::English, "The selected file is not a valid project file: it has 2 lines instead of 36."},
    };
    for (const auto& c : cases) {
        Muratura& m = openMasonry(c.lingua, RegionalFormat::english());
        const fs::path shortFile = folder / "corto.MurTernu";
        std::ofstream(shortFile, std::ios::binary) << "''Forato''\r\n 0\r\n";
        m.NSd.setText("20");
        services.queueFile(services::FileDialogKind::Open, shortFile);
        services.queueAnswer(services::Answer::No); // the changed design is not saved
        services.queueAnswer(services::Answer::Ok);
        program.form<masonry::shell::MDIForm1>().Apri.userClick();
        ASSERT_FALSE(services.messages().empty());
        EXPECT_EQ(services.messages().back().text, std::string(c.reason) + "\n" + shortFile.string());
        EXPECT_EQ(m.NSd.text(), "20");
        program.unloadAll();
    }
}

TEST(ProjectFile, ExtensionAddedOnlyWhenMissing) {
    EXPECT_EQ(projectPath("/d/muro", common::Italian), fs::path("/d/muro.MurTernu"));
    EXPECT_EQ(projectPath("/d/muro.MurTernu", common::Italian), fs::path("/d/muro.MurTernu"));
    EXPECT_EQ(projectPath("/d/muro.murternu", common::Italian), fs::path("/d/muro.murternu"));
    EXPECT_EQ(projectPath("/d/muro", common::English), fs::path("/d/muro.BTernu"));
    EXPECT_EQ(projectPath("/d/muro.MurTernu", common::English), fs::path("/d/muro.MurTernu.BTernu"));
}

// The lines of a plain four-anchor project as earlier versions wrote it, to spoil one at a time.
std::vector<std::string> validRows() {
    return {"''Mattone pieno''",
            " 0",
            " 0",
            " 1",
            "5",
            " 0",
            " 0",
            "8",
            " 0",
            "4",
            "120",
            "100",
            "100",
            "",
            "",
            "",
            "",
            "50",
            "Senza braccio di leva",
            "",
            " 0",
            "10",
            "",
            "",
            "",
            "",
            "",
            "",
            "",
            "",
            "",
            " 0",
            " 0",
            "0"};
}

std::string joinLines(const std::vector<std::string>& lineTexts) {
    std::string bytes;
    for (const std::string& r : lineTexts)
        bytes += r + "\r\n";
    return bytes;
}

TEST(ProjectFile, RefusesEveryLineThatDoesNotFit) {
    ASSERT_TRUE(parseProject(joinLines(validRows())).ok());
    struct SpoiltLine {
        std::size_t lineNumber;
        const char* lineValue;
    };
    const SpoiltLine spoiltLines[] = {
        {0, "''Mattone''"},   // no such unit
        {1, " 2"},            // position beyond the list
        {5, " 3"},            // a tick is 0 or 1
        {5, "01"},            // written as the writer writes it
        {7, "14"},            // no such diameter
        {9, "3"},             // no such number of anchors
        {18, "With a layer"}, // no such lever-arm case
        {19, "-5"},           // a lever arm behind the wall face
        {31, "x"},            // a position that is no number
    };
    for (const SpoiltLine& g : spoiltLines) {
        auto lineTexts = validRows();
        lineTexts[g.lineNumber] = g.lineValue;
        const common::ProjectRead reading = parseProject(joinLines(lineTexts));
        EXPECT_FALSE(reading.ok()) << "line " << g.lineNumber + 1;
        ASSERT_FALSE(reading);
        EXPECT_EQ(reading.error().kind.line.line, static_cast<int>(g.lineNumber + 1));
    }
    // Cut inside its last line: the wall stress would open cut, so the file is refused by that line.
    const std::string whole = joinLines(validRows());
    const common::ProjectRead cut = parseProject(whole.substr(0, whole.size() - 2));
    ASSERT_FALSE(cut);
    EXPECT_EQ(cut.error().kind.line.line, 34);
    EXPECT_EQ(cut.error().kind.line.name.english, "sigmad");
    // Two lines short (an empty last line may lack its line end: one line short may be that).
    auto twoShort = validRows();
    twoShort.pop_back();
    twoShort.pop_back();
    EXPECT_FALSE(parseProject(joinLines(twoShort)).ok());
    EXPECT_FALSE(parseProject("").ok());
    // Today's 36 lines; one short of them is refused, and so is a confinement beyond its list.
    auto full = validRows();
    full.insert(full.end(), {" 1", " 0"});
    ASSERT_TRUE(parseProject(joinLines(full)).ok());
    full.pop_back();
    EXPECT_FALSE(parseProject(joinLines(full)).ok());
    full.push_back(" 2");
    EXPECT_FALSE(parseProject(joinLines(full)).ok());
    // A spacing that one anchor keeps empty contradicts the count.
    auto oneAnchor = validRows();
    oneAnchor[9] = "1";
    EXPECT_FALSE(parseProject(joinLines(oneAnchor)).ok());
    oneAnchor[11] = oneAnchor[12] = "";
    oneAnchor[21] = "10";
    EXPECT_TRUE(parseProject(joinLines(oneAnchor)).ok());
}

// A file of an earlier version has no lines for the upper and lower edges: it opens with both
// unconfined, whatever the design on screen had, and every other value as it was written. Today's
// file opens with its own.
TEST_F(MasonryProgram, AnEarlierFileOpensWithTheUpperAndLowerEdgesUnconfined) {
    Muratura& m = openMasonry(common::Italian, RegionalFormat::italian());
    m.confinement3.setListIndex(1);
    m.confinement4.setListIndex(1);
    const common::ProjectRead earlier = parseProject(joinLines(validRows()));
    ASSERT_TRUE(earlier.ok());
    Aprifile(program, earlier.value());
    EXPECT_EQ(m.confinement3.listIndex(), 0);
    EXPECT_EQ(m.confinement4.listIndex(), 0);
    // Saved again, it has today's 36 lines: the earlier 34 as they were and the two unconfined edges.
    std::vector<std::string> expectedLines = validRows();
    expectedLines.insert(expectedLines.end(), {" 0", " 0"});
    EXPECT_EQ(projectText(projectValues(program)), joinLines(expectedLines));

    auto today = validRows();
    today.insert(today.end(), {" 0", " 1"});
    const common::ProjectRead current = parseProject(joinLines(today));
    ASSERT_TRUE(current.ok());
    Aprifile(program, current.value());
    EXPECT_EQ(m.confinement3.listIndex(), 0);
    EXPECT_EQ(m.confinement4.listIndex(), 1);
}

// A unit by its English text opens as the one the Italian text names.
TEST(ProjectFile, AUnitByItsTextInEitherLanguage) {
    auto lineTexts = validRows();
    lineTexts[0] = "''Solid brick''";
    const common::ProjectRead reading = parseProject(joinLines(lineTexts));
    ASSERT_TRUE(reading.ok());
    EXPECT_EQ(masonry::input::unitIndex(reading.value()[0]), 0);
    EXPECT_EQ(masonry::input::unitIndex("''Mattone pieno''"), 0);
    EXPECT_EQ(masonry::input::unitIndex("''Forato''"), 2);
    EXPECT_EQ(masonry::input::unitIndex("''Solid''"), -1);
}

// Open names a file that it cannot read and says why, in the words of the other programs: the
// file in quotes, the reason on the next line (for a file too large the 16 MB limit), and the
// design on screen stays.
TEST_F(MasonryProgram, AMissingOrUnreadableFileIsRefusedWithItsReason) {
    const fs::path large = folder / "grande.MurTernu";
    std::ofstream(large, std::ios::binary) << "''Forato''\r\n";
    fs::resize_file(large, common::kLargestFileRead + 1);
    const struct {
        fs::path file;
        const char* italian;
        const char* english;
    } cases[] = {
        {folder / "assente.MurTernu", "Il file non esiste.", "The file does not exist."},
        {folder, "È una cartella, non un file.", "It is a folder, not a file."},
        {"/dev/zero", "Non è un file ordinario (è un dispositivo o una pipe).",
         "It is not an ordinary file (it is a device or a pipe)."},
        {large, "Supera i 16 MB che un file può avere.", "It is larger than the 16 MB a file may hold."},
    };
    for (const int lingua : {common::Italian, common::English}) {
        Muratura& m = openMasonry(lingua, RegionalFormat::english());
        m.NSd.setText("20");
        for (const auto& c : cases) {
            SCOPED_TRACE(c.file.string() + " " + std::to_string(lingua));
            if (projectChanged(program)) services.queueAnswer(services::Answer::No);
            services.queueFile(services::FileDialogKind::Open, c.file);
            services.queueAnswer(services::Answer::Ok);
            program.form<masonry::shell::MDIForm1>().Apri.userClick();
            ASSERT_FALSE(services.messages().empty());
            const std::string shownName = common::pathText(c.file);
            EXPECT_EQ(services.messages().back().text,
                      lingua == common::Italian
                          ? "Impossibile leggere il file \"" + shownName + "\"\n" + c.italian
                          : "The file \"" + shownName + "\" could not be read\n" + c.english);
            EXPECT_EQ(m.NSd.text(), "20");
            EXPECT_FALSE(services.answersLeft());
        }
        program.unloadAll();
    }
}

// Save tells a file that the system would not write with the system's reason, in the words of the
// other programs, and leaves nothing behind: here a name taken by a folder, and a folder that is not
// there.
TEST_F(MasonryProgram, ASaveRefusedByTheSystemSaysWhy) {
    for (const int lingua : {common::Italian, common::English}) {
        openMasonry(lingua, RegionalFormat::english());
        const std::string extension = lingua == common::Italian ? ".MurTernu" : ".BTernu";
        fs::create_directories(folder / ("cartella" + extension));
        const struct {
            std::string chosen;
            fs::path file;
            int error;
        } cases[] = {
            {"cartella" + extension, folder / ("cartella" + extension), EISDIR},
            {"manca/muro", folder / "manca" / ("muro" + extension), ENOENT},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.file.string());
            services.queueFile(services::FileDialogKind::Save, c.chosen);
            services.queueAnswer(services::Answer::Ok);
            EXPECT_FALSE(
                salva_progetto(program, program.form<masonry::shell::MDIForm1>().projectFileDialog()));
            ASSERT_FALSE(services.messages().empty());
            const std::string shownName = common::pathText(c.file);
            const std::string why = std::to_string(c.error) + ": " + std::strerror(c.error);
            EXPECT_EQ(services.messages().back().text,
                      lingua == common::Italian
                          ? "Impossibile salvare il file \"" + shownName + "\"\nErrore n. " + why
                          : "The file \"" + shownName + "\" could not be saved\nError no. " + why);
            EXPECT_FALSE(services.answersLeft());
        }
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
        program.unloadAll();
    }
}

TEST(ProjectFile, ACommaBelongsToItsValue) {
    auto lineTexts = validRows();
    lineTexts[21] = "12,5";
    const common::ProjectRead reading = parseProject(joinLines(lineTexts));
    ASSERT_TRUE(reading.ok());
    EXPECT_EQ(reading.value()[21], "12.5");
    EXPECT_EQ(reading.value()[22], "");
    EXPECT_EQ(reading.value().size(), 36u);
}

// The number boxes' lines through File > Open: a line is taken only as its box would take it from
// the keys. A line that is no number, or that no key could write, refuses the file naming the box,
// the value and the file, and the design on screen stays with its results.
struct ProjectNumbers : MasonryProgram {
    fs::path file = folder / "muro.MurTernu";

    // Opens the base project with line `lineNumber` (counted from 1) holding `lineValue`, through File >
    // Open; a refused file is told in a warning, which is answered.
    void openWithLine(std::size_t lineNumber, const std::string& lineValue, bool refused = false) {
        auto lineTexts = validRows();
        lineTexts[lineNumber - 1] = lineValue;
        std::ofstream(file, std::ios::binary) << joinLines(lineTexts);
        if (projectChanged(program)) services.queueAnswer(services::Answer::No);
        services.queueFile(services::FileDialogKind::Open, file);
        if (refused) services.queueAnswer(services::Answer::Ok);
        program.form<masonry::shell::MDIForm1>().Apri.userClick();
    }
};

TEST_F(ProjectNumbers, ALineTheBoxWouldNotTakeRefusesTheFile) {
    enum Fault { notANumber, notAsTyped };
    const struct {
        std::size_t lineNumber;
        const char* lineValue;
        const char* italian; // the box as the message names it
        const char* english;
        Fault fault;
    } cases[] = {
        {14, "NaN", "c1", "c1", notANumber}, // never an edge distance left out
        {23, "inf", "eN1", "eN1", notANumber},
        {22, "x", "NSd", "NSd", notANumber},
        {11, "12abc", "h", "h", notANumber}, // never its leading 12
        {12, "1e308", "s1", "s1", notAsTyped},
        {31, "-inf", "MSd3", "MSd3", notANumber},
        {34, "1,000.5", "sigmad", "sigmad", notANumber},
        {5, "+5", "spessore giunti", "joint thickness", notAsTyped},
        {18, "1E3", "dmin", "dmin", notAsTyped},
        {25, "Infinity", "VSd1", "VSd1", notANumber},
        {16, "0x10", "c2", "c2", notANumber},
        {27, "--5", "eV1", "eV1", notANumber},
        {20, "NaN", "e1", "e1", notANumber}, // a lever arm not in use is no number either
    };
    for (const int lingua : {common::Italian, common::English}) {
        const bool it = lingua == common::Italian;
        Muratura& m = openMasonry(lingua, it ? RegionalFormat::italian() : RegionalFormat::english());
        fourRods(m);
        m.Command10.userClick();
        ASSERT_TRUE(m.Command4.visible());
        const std::vector<std::string> computedDesign = projectValues(program);
        const std::string NSd_acciaio = resultsWindow().NSd_acciaio.text();
        ASSERT_FALSE(NSd_acciaio.empty());
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.lineNumber) + " " + c.lineValue);
            openWithLine(c.lineNumber, c.lineValue, true);
            const std::string lineNumber = (it ? "riga " : "line ") + std::to_string(c.lineNumber) + " (" +
                                           (it ? c.italian : c.english) + "), " +
                                           (it ? "il valore (" : "the value (") + c.lineValue + ")";
            const std::string reason =
                c.fault == notANumber
                    ? (it ? " non è un numero." : " is not a number.")
                    : (it ? " non è scritto come la sua casella lo accetta: solo cifre, un punto o una "
                            "virgola e il segno meno davanti."
                          : " is not written as its box takes it: digits only, one point or comma and a "
                            "minus sign in front.");
            ASSERT_FALSE(services.messages().empty());
            EXPECT_EQ(services.messages().back().text,
                      (it ? "Il file selezionato non è un file di progetto valido: "
                          : "The selected file is not a valid project file: ") +
                          lineNumber + reason + "\n" + file.string());
            EXPECT_EQ(services.messages().back().title, it ? "Attenzione" : "Caution");
            EXPECT_EQ(projectValues(program), computedDesign);
            EXPECT_EQ(resultsWindow().NSd_acciaio.text(), NSd_acciaio);
            EXPECT_TRUE(m.Command4.visible());
        }
        EXPECT_FALSE(services.answersLeft());
        program.unloadAll();
    }
}

// What the keys would write opens, and "Calcola" takes it as it takes a typed box: a comma is the
// files' decimal point, blanks around a value go, an empty box is asked for by name, and a number
// beyond what the calculation carries is named with its limit.
TEST_F(ProjectNumbers, ALineTheBoxWouldTakeOpens) {
    for (const int lingua : {common::Italian, common::English}) {
        const bool it = lingua == common::Italian;
        Muratura& m = openMasonry(lingua, it ? RegionalFormat::italian() : RegionalFormat::english());
        const std::size_t messageCount = services.messages().size();

        openWithLine(22, "12,5");
        EXPECT_EQ(m.NSd.text(), "12.5");
        openWithLine(22, "  7  ");
        EXPECT_EQ(m.NSd.text(), "7");
        openWithLine(22, "-");
        EXPECT_EQ(m.NSd.text(), "-");
        // The shears' eccentricities take either sign.
        openWithLine(27, "-30");
        EXPECT_EQ(m.eV1.text(), "-30");
        openWithLine(28, "-12,5");
        EXPECT_EQ(m.eV2.text(), "-12.5");
        // "1,000" opens as the point text its box held, which "Calcola" reads with the box's rule.
        openWithLine(22, "1,000");
        EXPECT_EQ(m.NSd.text(), "1.000");
        EXPECT_EQ(services.messages().size(), messageCount);

        // A wall without its thickness: the request names h, and nothing is computed.
        openWithLine(11, "");
        EXPECT_EQ(m.h.text(), "");
        m.Command10.userClick();
        EXPECT_TRUE(m.messaggio_verifica.caption().ends_with(it ? " Primo campo da completare: h."
                                                                : " First box to complete: h."))
            << m.messaggio_verifica.caption();
        EXPECT_FALSE(m.Command4.visible());
        EXPECT_EQ(services.messages().size(), messageCount);

        // A hundred meganewtons: typed, the box takes it, and "Calcola" names it.
        openWithLine(22, "100000000");
        EXPECT_EQ(m.NSd.text(), "100000000");
        services.queueAnswer(services::Answer::Ok);
        m.Command10.userClick();
        ASSERT_EQ(services.messages().size(), messageCount + 1);
        EXPECT_EQ(services.messages().back().text,
                  it ? "Il valore di NSd (100000000) non può essere usato nel calcolo: in valore assoluto "
                       "non può superare 1.000.000 kN."
                     : "The value of NSd (100000000) cannot be used in the calculation: its magnitude may "
                       "not exceed 1,000,000 kN.");
        EXPECT_EQ(resultsWindow().NSd_acciaio.text(), "");
        EXPECT_FALSE(services.answersLeft());
        program.unloadAll();
    }
}

} // namespace
} // namespace tenacor::testing
