// Project files of threaded rods and bonded bars through the File commands: a design saved, reset
// by New and opened again comes back as it was; the files are the ones the line table gives, byte
// for byte; a file that is not a project of the family is refused and changes nothing; Save never
// leaves a half-written file and never replaces a file without a question.
#include "common/number_text.h"
#include "common/path_text.h"
#include "designer/catalogue/catalogue.h"
#include "designer/input/box_values.h"
#include "designer/input/kernel/project_file.h"
#include "designer/input/project_commands.h"
#include "designer/input/project_file_window.h"
#include "designer/input/saved_state.h"
#include "designer/shell/main_window.h"
#include "input_fixture.h"

#include <cerrno>
#include <cstring>
#include <functional>

using namespace tenacor;
using namespace tenacor::testing;
using designer::base::barFamily;
using designer::base::Family;
using designer::base::rodFamily;
using services::Answer;
using services::FileDialogKind;

namespace {

const fs::path fixtures = fs::path(TENACOR_INPUT_FIXTURES);

// Lines of a file by number (from 1) and their new text, applied in order.
using LineTexts = std::vector<std::pair<int, std::string>>;

std::string withLines(const std::string& bytes, const LineTexts& lineTexts) {
    std::vector<std::string> lines;
    std::stringstream in(bytes);
    for (std::string l; std::getline(in, l);)
        lines.push_back(l.substr(0, l.size() - 1));
    for (const auto& [line, text] : lineTexts)
        lines.at(static_cast<std::size_t>(line - 1)) = text;
    std::string out;
    for (const std::string& l : lines)
        out += l + "\r\n";
    return out;
}

// A list on its first item unless a rule has already chosen one.
void firstIfFree(forms::ComboBox& list) {
    if (list.listIndex() <= 0 && list.listCount() > 1) list.userChoose(1);
}

// The installation choices below the product, then the embedment depth at its least value, left
// as the user leaves the box (which writes the least member thickness).
void completeInstallation(InputWindow& w) {
    firstIfFree(w.campo_temperatura);
    firstIfFree(w.condizione_foro);
    firstIfFree(w.classe_acciaio);
    firstIfFree(w.d);
    EXPECT_GT(w.d.listIndex(), 0) << *w.d.property("List");
    const auto format = w.program().services().numberFormat();
    if (const auto hefmin = common::regionalValue(w.hefmin.text(), format)) {
        w.hef.setText(common::pointText(*hefmin));
        designer::catalogue::controlla_hef(w.catalogueControls());
    }
    EXPECT_FALSE(w.hef.text().empty());
    EXPECT_FALSE(w.hmin.text().empty());
}

struct DesignCase {
    const char* shownName;
    const base::Family& family;
    int lingua;
    RegionalFormat regional;
    std::function<void(InputWindow&)> prepare;
};

const DesignCase cases[] = {
    {"rods, Italian, seismic C2", base::rodFamily, common::Italian, RegionalFormat::italian(),
     [](InputWindow& w) {
         w.verifica_sismica.userClick();
         w.categoria_C2.userClick();
         completeInstallation(w);
         w.h.setText("500");
         w.c1.setText("150");
         w.s1.setText("200");
         w.s2.setText("180.5");
         w.control("Text14").setText("400");
         w.control("Text13").setText("380");
         w.control("Text11").setText("20");
         w.NSd.setText("30");
     }},
    {"rods, English, polyester", base::rodFamily, common::English, RegionalFormat::english(),
     [](InputWindow& w) {
         w.condizione_cls.userChoose(2);
         w.perforazione.userChoose(1);
         w.prodotto.userChoose(w.prodotto.find("Tenacor GM LS"));
         firstIfFree(w.classe_acciaio);
         w.d.userChoose(w.d.find("12"));
         w.h.setText("200");
         w.c1.setText("100");
         w.c2.setText("100");
         w.VSd1.setText("4.5");
     }},
    {"rods, Italian, one anchor", base::rodFamily, common::Italian, RegionalFormat::english(),
     [](InputWindow& w) {
         w.condizione_cls.userChoose(2);
         w.perforazione.userChoose(1);
         w.prodotto.userChoose(w.prodotto.find("Tenacor RX 720"));
         completeInstallation(w);
         w.numero_ancoranti.userChoose(0);
         w.NSd.setText("12.5");
         w.VSd1.setText("3");
         w.c1.setText("200");
     }},
    {"rods, English, lever arm", base::rodFamily, common::English, RegionalFormat::italian(),
     [](InputWindow& w) {
         w.braccio_leva.userChoose(2);
         w.e1.setText("20");
         w.alfaM.setText("1.5");
         w.classe_cls.userChoose(3);
         w.armatura_supporto.userChoose(2);
         w.MSd3.setText("-2.5");
     }},
    {"bars, Italian, cored hole", base::barFamily, common::Italian, RegionalFormat::italian(),
     [](InputWindow& w) {
         w.condizione_cls.userChoose(2);
         w.perforazione.userChoose(2);
         completeInstallation(w);
         w.h.setText("250");
         w.numero_ancoranti.userChoose(2);
         w.s2.setText("150");
     }},
    // A category chosen and the seismic option unticked again: the window keeps the choice,
    // hidden, and so does the file.
    {"rods, English, seismic C2 unticked", base::rodFamily, common::English, RegionalFormat::italian(),
     [](InputWindow& w) {
         w.verifica_sismica.userClick();
         w.categoria_C2.userClick();
         w.verifica_sismica.userClick();
         w.prodotto.userChoose(w.prodotto.find("Tenacor RX 720"));
         completeInstallation(w);
         w.NSd.setText("10");
     }},
    {"bars, Italian, seismic C1 unticked", base::barFamily, common::Italian, RegionalFormat::english(),
     [](InputWindow& w) {
         w.verifica_sismica.userClick();
         w.verifica_sismica.userClick();
         w.condizione_cls.userChoose(2);
         w.perforazione.userChoose(1);
         firstIfFree(w.prodotto);
         completeInstallation(w);
         w.h.setText("300");
     }},
    {"bars, English, seismic C1 and lever arm", base::barFamily, common::English, RegionalFormat::english(),
     [](InputWindow& w) {
         w.verifica_sismica.userClick();
         w.riempimento_fori.userClick();
         firstIfFree(w.prodotto);
         completeInstallation(w);
         w.armatura_fessurazione.userClick();
         w.armatura_bordo.userChoose(3);
         w.c3.setText("95.5");
     }},
};

} // namespace

// Save, New, Open: every control of the input window shows what it showed before the save, and
// saving again gives the same file.
TEST_F(InputWindows, SaveNewOpenRestoresTheDesign) {
    int count = 0;
    for (const DesignCase& designCase : cases) {
        SCOPED_TRACE(designCase.shownName);
        const std::string projectName = "progetto" + std::to_string(++count);
        const std::string copyName = "copia" + std::to_string(count);
        InputWindow& w = openInput(designCase.family, designCase.lingua, designCase.regional);
        designCase.prepare(w);
        const auto previous = snapshot(w);
        const std::string familyExtension = designCase.lingua == common::Italian
                                                ? designCase.family.italianExtension
                                                : designCase.family.englishExtension;

        services.queueAnswer(Answer::Ok);
        services.queueFile(FileDialogKind::Save, projectName);
        designer::input::salva_progetto(program, program.form<designer::shell::MDIForm1>().dialogo_file());
        ASSERT_TRUE(fs::exists(folder / (projectName + familyExtension)));

        designer::input::nuovo_progetto(program, program.form<designer::shell::MDIForm1>().dialogo_file());
        EXPECT_EQ(w.numero_ancoranti.text(), "4");
        EXPECT_EQ(w.verifica_sismica.value(), 0);
        EXPECT_EQ(w.prodotto.listCount(), 1);

        services.queueFile(FileDialogKind::Open, projectName + familyExtension);
        designer::input::apri_progetto(program, program.form<designer::shell::MDIForm1>().dialogo_file());
        expectSameState(previous, snapshot(w), "after open");

        services.queueAnswer(Answer::Ok);
        services.queueFile(FileDialogKind::Save, copyName);
        designer::input::salva_progetto(program, program.form<designer::shell::MDIForm1>().dialogo_file());
        EXPECT_EQ(readFile(folder / (copyName + familyExtension)),
                  readFile(folder / (projectName + familyExtension)));
        EXPECT_FALSE(services.answersLeft());
        program.unloadAll();
    }
}

// Positions and item texts do not depend on the language: a project saved in English opens in
// Italian with the same choices, and the Italian Open dialog lists it beside the Italian files.
TEST_F(InputWindows, ProjectSavedInEnglishOpensInItalian) {
    InputWindow& en = openInput(base::rodFamily, common::English, RegionalFormat::english());
    en.condizione_cls.userChoose(2);
    en.perforazione.userChoose(1);
    en.prodotto.userChoose(en.prodotto.find("Tenacor ZR LS"));
    completeInstallation(en);
    en.braccio_leva.userChoose(4);
    en.e1.setText("35");
    ASSERT_TRUE(designer::input::Salvafile(en, folder / "inglese"));
    const std::string prodotto = en.prodotto.text();
    const int d = en.d.listIndex();
    const std::string hef = en.hef.text();
    program.unloadAll();

    InputWindow& it = openInput(base::rodFamily, common::Italian, RegionalFormat::italian());
    services.queueFile(FileDialogKind::Open, "inglese.ternuTR");
    designer::input::apri_progetto(program, program.form<designer::shell::MDIForm1>().dialogo_file());
    EXPECT_EQ(services.dialogs().back().request.filter, "file TERNU|*.ternuBF;*.ternuTR");
    EXPECT_EQ(it.condizione_cls.text(), "CLS Non Fessurato");
    EXPECT_EQ(it.prodotto.text(), prodotto);
    EXPECT_EQ(it.d.listIndex(), d);
    EXPECT_EQ(it.hef.text(), hef);
    EXPECT_EQ(it.braccio_leva.text(), "Fissaggio distanziato con serraggio");
    EXPECT_TRUE(it.e1.visible());
    EXPECT_EQ(it.e1.text(), "35");
}

// The files as the line table gives them, written by hand: 41 lines for rods, 38 for bars, CR LF,
// ticks with a blank, options as True/False, list positions, item texts and box texts.
TEST_F(InputWindows, GoldenRodFile) {
    InputWindow& w = openInput(base::rodFamily, common::Italian, RegionalFormat::italian());
    w.condizione_cls.userChoose(2);
    w.classe_cls.userChoose(2);
    w.armatura_supporto.userChoose(1);
    w.perforazione.userChoose(1);
    choose(w.prodotto, 3);
    choose(w.campo_temperatura, 1);
    firstIfFree(w.condizione_foro);
    firstIfFree(w.classe_acciaio);
    choose(w.d, 3);
    const std::pair<const char*, const char*> boxes[] = {
        {"Text10", "125"},   {"Text33", "200"},  {"Text85", "100"}, {"Text45", "150"},
        {"Text50", "120.5"}, {"Text54", "130"},  {"Text14", "300"}, {"Text13", "280"},
        {"Text11", "15"},    {"Text55", "12.5"}, {"Text19", "10"},  {"Text3", "-3"},
        {"Text4", "4.25"},   {"Text58", "6"},    {"Text88", "15"},  {"Text6", "1.2"}};
    for (const auto& [box, text] : boxes)
        w.control(box).setText(text);
    w.braccio_leva.userChoose(1);
    w.e1.setText("20");
    w.alfaM.setText("1.5");
    ASSERT_TRUE(designer::input::Salvafile(w, folder / "progetto"));
    EXPECT_EQ(readFile(folder / "progetto.ternuBF"), readFile(fixtures / "rods.ternuBF"));
}

TEST_F(InputWindows, GoldenBarFile) {
    InputWindow& w = openInput(base::barFamily, common::English, RegionalFormat::english());
    w.verifica_sismica.userClick();
    w.riempimento_fori.userClick();
    w.classe_cls.userChoose(4);
    w.armatura_supporto.userChoose(2);
    w.armatura_bordo.userChoose(3);
    w.armatura_fessurazione.userClick();
    choose(w.prodotto, 2);
    choose(w.campo_temperatura, 3);
    choose(w.condizione_foro, 2);
    firstIfFree(w.classe_acciaio);
    choose(w.d, 2);
    w.numero_ancoranti.userChoose(1);
    const std::pair<const char*, const char*> boxes[] = {
        {"Text10", "110"}, {"Text33", "250"}, {"Text85", "80"}, {"Text46", "95.5"},
        {"Text50", "100"}, {"Text55", "20"},  {"Text19", "5"},  {"Text4", "1.5"},
        {"Text58", "8"},   {"Text88", "10"},  {"Text6", "0.5"}};
    for (const auto& [box, text] : boxes)
        w.control(box).setText(text);
    ASSERT_TRUE(designer::input::Salvafile(w, folder / "progetto"));
    EXPECT_EQ(readFile(folder / "progetto.ternuPR"), readFile(fixtures / "bars.ternuPR"));
}

// A file that is not a project of the family is refused before anything is reset: the design on
// screen stays as it was, and the user is told.
TEST_F(InputWindows, OpenRefusesWhatIsNotAProjectAndKeepsTheDesign) {
    const std::string golden = readFile(fixtures / "rods.ternuBF");
    auto replaceLine = [&golden](int line, const std::string& text) {
        return withLines(golden, {{line, text}});
    };
    // A seismic design as the window holds it, which the cases below contradict one line at a time.
    const LineTexts seismicLines = {
        {1, " 1"}, {2, "True"}, {5, " 1"}, {10, " 1"}, {28, "Senza braccio di leva"}};
    auto seismicWith = [&golden, &seismicLines](LineTexts others) {
        LineTexts lineTexts = seismicLines;
        lineTexts.insert(lineTexts.end(), others.begin(), others.end());
        return withLines(golden, lineTexts);
    };
    ASSERT_TRUE(designer::input::parseProject(base::rodFamily, withLines(golden, seismicLines)));
    // Each file with what its refusal says after "The selected file is not a valid project file: ".
    const struct {
        const char* shownName;
        std::string bytes;
        const char* why;
    } file[] = {
        // Cut inside its last line: M_Sd,3 "1.2" would open as 1.
        {"cut inside its last line", golden.substr(0, golden.size() - 4),
         "line 41 (MSd3), the value (1) has no line end: the file was cut short, and the value may be cut "
         "with it."},
        // Cut at its last line end: M_Sd,3 (1.2) is missing, not empty.
        {"40 lines", golden.substr(0, golden.rfind("1.2\r\n")), "it has 40 lines instead of 41."},
        {"39 lines", golden.substr(0, golden.rfind("\r\n", golden.rfind("1.2\r\n") - 3) + 2),
         "it has 39 lines instead of 41."},
        {"42 lines", golden + "7\r\n", "it has 42 lines instead of 41."},
        {"a bar file", readFile(fixtures / "bars.ternuPR"), "it has 38 lines instead of 41."},
        {"a tick 2", replaceLine(1, " 2"),
         "line 1 (Required seismic verification), the value (2) is not 0 or 1."},
        {"an option Yes", replaceLine(2, "Yes"), "line 2 (C1), the value (Yes) is not True or False."},
        {"a position -2", replaceLine(11, "-2"),
         "line 11 (Product), the value (-2) is not a position of the list."},
        {"six anchors written 5", replaceLine(16, "5"),
         "line 16 (Number of anchors), the value (5) is not an item of the list."},
        {"an unknown lever-arm case", replaceLine(28, "Fissaggio con tasselli"),
         "line 28 (Lever arm / Stand-off fixing), the value (Fissaggio con tasselli) is not an item of the "
         "list."},
        {"an empty file", "", "it has 0 lines instead of 41."},
        {"seismic without a category", seismicWith({{2, "False"}}),
         "line 1 (Required seismic verification), the seismic verification needs category C1 or C2, which "
         "the "
         "file does not choose."},
        {"seismic with both categories", seismicWith({{3, "True"}}),
         "line 3 (C2), C1 and C2 are chosen together."},
        {"seismic in non-cracked concrete without a category", seismicWith({{2, "False"}, {5, " 2"}}),
         "line 1 (Required seismic verification), the seismic verification needs category C1 or C2, which "
         "the "
         "file does not choose."},
        {"seismic in non-cracked concrete", seismicWith({{5, " 2"}}),
         "line 5 (Concrete Conditions), with the seismic verification the concrete is cracked."},
        {"seismic without a concrete state", seismicWith({{5, " 0"}}),
         "line 5 (Concrete Conditions), with the seismic verification the concrete is cracked."},
        {"seismic with cored holes", seismicWith({{10, " 2"}}),
         "line 10 (Drilling method), with the seismic verification the holes are drilled by rotopercussion."},
        {"seismic without a drilling method", seismicWith({{10, "-1"}}),
         "line 10 (Drilling method), with the seismic verification the holes are drilled by rotopercussion."},
        {"seismic with a lever arm", seismicWith({{28, "With non-bearing layer"}}),
         "line 28 (Lever arm / Stand-off fixing), with seismic verification only fixing without lever arm is "
         "allowed."},
        {"both categories without seismic", withLines(golden, {{2, "True"}, {3, "True"}}),
         "line 3 (C2), C1 and C2 are chosen together."},
        {"hole filling without seismic", replaceLine(4, " 1"),
         "line 4 (No hole clearance), the hole filling needs the seismic verification."},
        {"concrete state 3", replaceLine(5, " 3"),
         "line 5 (Concrete Conditions), the value (3) is not a position of the list, 0 to 2."},
        {"concrete class 9", replaceLine(6, " 9"),
         "line 6 (Concrete class), the value (9) is not a position of the list, 0 to 4."},
        {"concrete class 5", replaceLine(6, " 5"),
         "line 6 (Concrete class), the value (5) is not a position of the list, 0 to 4."},
        {"member reinforcement 7", replaceLine(7, " 7"),
         "line 7 (Member Reinforcement), the value (7) is not a position of the list, 0 to 2."},
        {"edge reinforcement 4", replaceLine(8, " 4"),
         "line 8 (Edge reinforcement type), the value (4) is not a position of the list, 0 to 3."},
        {"drilling method 3", replaceLine(10, " 3"),
         "line 10 (Drilling method), the value (3) is not a position of the list, 0 to 2."},
        {"hole condition 3", replaceLine(13, " 3"),
         "line 13 (Hole conditions at the installation), the value (3) is not a position of the list, 0 to "
         "2."},
    };
    const struct {
        int lingua;
        const char* lineText;
        const char* title;
    } languages[] = {
        {common::Italian, "Il file selezionato non è un file di progetto valido: ", "Attenzione"},
        {common::English, "The selected file is not a valid project file: ", "Caution"}};
    for (const auto& lingua : languages) {
        InputWindow& w = openInput(base::rodFamily, lingua.lingua, RegionalFormat::italian());
        w.verifica_sismica.userClick();
        w.numero_ancoranti.userChoose(1);
        w.h.setText("300");
        w.messaggio_verifica.setCaption("Attenzione! È necessario completare tutti i campi richiesti.");
        const auto previous = snapshot(w);
        for (const auto& f : file) {
            SCOPED_TRACE(f.shownName);
            write(folder / "errato.ternuBF", f.bytes);
            // The design on screen was changed: Discard, then the file.
            services.queueAnswer(Answer::No);
            services.queueFile(FileDialogKind::Open, "errato.ternuBF");
            services.queueAnswer(Answer::Ok);
            designer::input::apri_progetto(program, program.form<designer::shell::MDIForm1>().dialogo_file());
            ASSERT_FALSE(services.messages().empty());
            // The line, its box or list and why; the refused file named on a line of its own.
            const std::string& lineText = services.messages().back().text;
            const std::string fileAlone = "\n" + common::pathText(folder / "errato.ternuBF");
            EXPECT_TRUE(lineText.starts_with(lingua.lineText)) << lineText;
            EXPECT_TRUE(lineText.ends_with(fileAlone)) << lineText;
            const std::string why(f.why);
            if (lingua.lingua == common::English) {
                EXPECT_EQ(lineText, lingua.lineText + why + fileAlone);
            } else if (&f == &file[0]) {
                EXPECT_EQ(lineText,
                          std::string(lingua.lineText) +
                              "riga 41 (MSd3), il valore (1) non termina con il fine riga: il file è stato "
                              "troncato e il valore può esserlo con esso." +
                              fileAlone);
            } else if (why.starts_with("line ")) {
                const std::string lineNumber = "riga " + why.substr(5, why.find(' ', 5) - 5) + " (";
                EXPECT_EQ(lineText.find(lineNumber), std::string(lingua.lineText).size()) << lineText;
            }
            EXPECT_EQ(services.messages().back().title, lingua.title);
            EXPECT_EQ(services.messages().back().icon, services::MessageIcon::Exclamation);
            expectSameState(previous, snapshot(w), f.shownName);
        }
        // A file that cannot be read (missing, a folder, beyond the size a file may have) leaves
        // the design too, and the message says that it could not be read, naming it, and why; a
        // cancelled dialog says nothing.
        fs::create_directories(folder / "cartella.ternuBF");
        std::ofstream(folder / "grande.ternuBF") << readFile(fixtures / "rods.ternuBF");
        fs::resize_file(folder / "grande.ternuBF", 16 * 1024 * 1024 + 1); // sparse: no disk is filled
        const struct {
            const char* file;
            const char* italian;
            const char* english;
        } unreadableFiles[] = {
            {"mancante.ternuBF", "Il file non esiste.", "The file does not exist."},
            {"cartella.ternuBF", "È una cartella, non un file.", "It is a folder, not a file."},
            {"grande.ternuBF", "Supera i 16 MB che un file può avere.",
             "It is larger than the 16 MB a file may hold."},
        };
        for (const auto& unreadableFile : unreadableFiles) {
            SCOPED_TRACE(unreadableFile.file);
            services.queueAnswer(Answer::No);
            services.queueFile(FileDialogKind::Open, unreadableFile.file);
            services.queueAnswer(Answer::Ok);
            designer::input::apri_progetto(program, program.form<designer::shell::MDIForm1>().dialogo_file());
            ASSERT_FALSE(services.messages().empty());
            const std::string shownName = (folder / unreadableFile.file).string();
            EXPECT_EQ(services.messages().back().text,
                      lingua.lingua == common::Italian
                          ? "Impossibile leggere il file \"" + shownName + "\"\n" + unreadableFile.italian
                          : "The file \"" + shownName + "\" could not be read\n" + unreadableFile.english);
            EXPECT_EQ(services.messages().back().title, lingua.title);
            EXPECT_EQ(services.messages().back().icon, services::MessageIcon::Exclamation);
        }
        const std::size_t shown = services.messages().size();
        services.queueAnswer(Answer::No);
        services.queueFile(FileDialogKind::Open, std::nullopt);
        designer::input::apri_progetto(program, program.form<designer::shell::MDIForm1>().dialogo_file());
        EXPECT_EQ(services.messages().size(), shown + 1);
        expectSameState(previous, snapshot(w), "unreadable or cancelled");
        EXPECT_FALSE(services.answersLeft());
        program.unloadAll();
    }
}

// The reader takes what the writer leaves and what a hand may: a lone LF, blanks around values,
// commas in numbers, options in any letter case.
TEST_F(InputWindows, ReaderAcceptsLooseButValidLines) {
    const std::string bytes = readFile(fixtures / "rods.ternuBF");
    std::string loose;
    for (const char c : bytes)
        if (c != '\r') loose += c;
    auto values = designer::input::parseProject(base::rodFamily, loose);
    ASSERT_TRUE(values);
    EXPECT_EQ(values->size(), 41u);
    std::string comma = bytes;
    comma.replace(comma.find("120.5"), 5, " 120,5 ");
    values = designer::input::parseProject(base::rodFamily, comma);
    ASSERT_TRUE(values);
    EXPECT_EQ(values.value()[22], "120.5");
    // An empty last value keeps its line end; without it the file is one line short, as a file cut
    // at its last line end is, and it is refused rather than opened without M_Sd,3.
    const std::string emptyLast = withLines(bytes, {{41, ""}});
    ASSERT_TRUE(designer::input::parseProject(base::rodFamily, emptyLast));
    EXPECT_FALSE(designer::input::parseProject(base::rodFamily, emptyLast.substr(0, emptyLast.size() - 2)));
    std::string options = bytes;
    options.replace(options.find("False"), 5, " fALSE");
    values = designer::input::parseProject(base::rodFamily, options);
    ASSERT_TRUE(values);
    EXPECT_EQ(values.value()[1], "False");
}

// A box's line is empty or a number, read with a point (a comma turned into one), no larger than
// the calculation can carry and not below its box's least value; a line that reads two ways or not
// at all is refused with its box named.
TEST_F(InputWindows, ReaderRefusesValuesTheCalculationCannotTake) {
    const std::string golden = readFile(fixtures / "rods.ternuBF");
    // Below every number a double holds, without an exponent: too small, never read as 0.
    const std::string tiny = "0." + std::string(400, '0') + "1";
    const struct {
        int lineNumber;
        const char* lineText;
        const char* control; // "" when the file is read
    } cases[] = {
        {33, "1e308", "Text19"},
        {33, "1E+400", "Text19"},
        {36, "-1000000.01", "Text4"},
        {17, "abc", "Text10"},
        {25, "1.234,5", "Text14"},
        {39, "12-5", "Text88"},
        {33, "1000000", ""},
        {36, "-1e6", "Text4"},
        {32, tiny.c_str(), "Text55"},
        {33, "", ""},
        // What the box's keys would not take is refused as from a paste: no exponent, no blank.
        {27, "1E5", "Text11"},
        {18, "1 000", "Text33"},
        {27, "5", ""},
        {17, "125,00", ""},
        // Below the least value of the box: a plate of negative thickness, a lever arm behind the
        // face, an edge beyond the edge. 0 is a value not yet given, which "Calcola" asks for.
        {27, "-5", "Text11"},
        {29, "-5", "Text1"},
        {30, "-1,5", "Text2"},
        {21, "-40", "Text45"},
        {18, "-200", "Text33"},
        {27, "0", ""},
        {21, "0", ""},
        {39, "-5", ""}, // e_V,1 acts either way
        // Three decimals are decimals, as the box held them: a thousand is "1000".
        {32, "1.000", ""},
        {32, "12.375", ""},
        {33, "1234.567", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lineNumber) + " " + c.lineText);
        const auto read =
            designer::input::parseProject(rodFamily, withLines(golden, {{c.lineNumber, c.lineText}}));
        EXPECT_EQ(read.ok(), std::string(c.control).empty());
        if (std::string(c.control).empty()) continue;
        const common::LineRefusal& refusal = read.error().kind.line;
        // The line as the file counts it, its box by the window's name, the value as the file holds it.
        EXPECT_EQ(refusal.line, c.lineNumber);
        EXPECT_EQ(refusal.name.english, designer::input::boxCaption(c.control));
        const std::string lineText(c.lineText);
        EXPECT_NE(refusal.why.english.find("(" + lineText.substr(0, 24)), std::string::npos)
            << refusal.why.english;
    }
}

// What the window can hold is read: a seismic design with either category and with or without
// the hole filling, a category kept without the seismic option, the last item of every list of
// fixed items, a list without a selection, and positions of the lists that the catalogue fills,
// which the rules check when the file is applied. A bar file with C2, which the bar window never
// shows and no bar product certifies, is not read.
TEST_F(InputWindows, ReaderAcceptsEveryStateTheWindowCanHold) {
    const std::string rods = readFile(fixtures / "rods.ternuBF");
    const std::string bars = readFile(fixtures / "bars.ternuPR");
    const LineTexts seismicLines = {{1, " 1"}, {2, "True"}, {5, " 1"}, {10, " 1"}, {28, "Without lever arm"}};
    auto seismicWith = [&seismicLines](LineTexts others) {
        LineTexts lineTexts = seismicLines;
        lineTexts.insert(lineTexts.end(), others.begin(), others.end());
        return lineTexts;
    };
    const struct {
        const char* shownName;
        const base::Family& family;
        std::string bytes;
        int lineNumber; // 0: read; else the line that the refusal names
    } cases[] = {
        {"rods, seismic C1", base::rodFamily, withLines(rods, seismicLines), 0},
        {"rods, seismic C2 with hole filling", base::rodFamily,
         withLines(rods, seismicWith({{2, "False"}, {3, "True"}, {4, " 1"}})), 0},
        {"rods, C2 kept without seismic", base::rodFamily, withLines(rods, {{3, "True"}}), 0},
        {"rods, C1 kept without seismic", base::rodFamily, withLines(rods, {{2, "True"}}), 0},
        {"rods, last fixed items", base::rodFamily,
         withLines(rods, {{5, " 2"}, {6, " 4"}, {7, " 2"}, {8, " 3"}, {10, " 2"}, {13, " 2"}}), 0},
        {"rods, no selection", base::rodFamily, withLines(rods, {{6, "-1"}, {8, "-1"}}), 0},
        {"rods, catalogue lists beyond today's items", base::rodFamily,
         withLines(rods, {{11, " 9"}, {12, " 9"}, {14, " 9"}, {15, " 12"}}), 0},
        {"bars, seismic C1 with hole filling", base::barFamily, bars, 0},
        // The bar window never shows category C2: no bar product has values for it.
        {"bars, seismic C2", base::barFamily, withLines(bars, {{2, "False"}, {3, "True"}}), 3},
        {"bars, C2 kept without seismic", base::barFamily,
         withLines(bars, {{1, " 0"}, {2, "False"}, {3, "True"}, {4, " 0"}}), 3},
        {"bars, seismic without a category", base::barFamily, withLines(bars, {{2, "False"}}), 1},
        {"bars, seismic in non-cracked concrete", base::barFamily, withLines(bars, {{5, " 2"}}), 5},
        {"bars, seismic with a lever arm", base::barFamily,
         withLines(bars, {{25, "With bearing layer (R>30 MPa)"}}), 25},
        {"bars, hole filling without seismic", base::barFamily, withLines(bars, {{1, " 0"}}), 4},
        {"bars, concrete class 9", base::barFamily, withLines(bars, {{6, " 9"}}), 6},
        {"bars, member reinforcement 7", base::barFamily, withLines(bars, {{7, " 7"}}), 7},
    };
    for (const auto& c : cases) {
        const auto read = designer::input::parseProject(c.family, c.bytes);
        EXPECT_EQ(read.ok(), c.lineNumber == 0) << c.shownName;
        if (c.lineNumber != 0) {
            EXPECT_EQ(read.error().kind.line.line, c.lineNumber) << c.shownName;
        }
    }
}

// The categories that a file restores are shown only beside the seismic tick, and without it
// their routines do not run: the product list stays as the concrete and drilling rules give it.
TEST_F(InputWindows, CategoryFromAFileIsShownOnlyWithTheSeismicOption) {
    const std::string bars = readFile(fixtures / "bars.ternuPR");
    const struct {
        const char* shownName;
        LineTexts lineTexts;
        bool seismicLines, C1, C2;
    } cases[] = {
        {"seismic C1", {}, true, true, false},
        {"C1 kept", {{1, " 0"}, {4, " 0"}}, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shownName);
        InputWindow& w = openInput(base::barFamily, common::English, RegionalFormat::english());
        write(folder / "categoria.ternuPR", withLines(bars, c.lineTexts));
        services.queueFile(FileDialogKind::Open, "categoria.ternuPR");
        designer::input::apri_progetto(program, program.form<designer::shell::MDIForm1>().dialogo_file());
        EXPECT_EQ(w.verifica_sismica.value(), c.seismicLines ? 1 : 0);
        EXPECT_EQ(w.categoria_C1.value(), c.C1);
        EXPECT_EQ(w.categoria_C2.value(), c.C2);
        EXPECT_EQ(w.categoria_C1.visible(), c.seismicLines);
        EXPECT_EQ(w.categoria_C2.visible(), c.seismicLines && c.C2);
        EXPECT_EQ(w.Label93.visible(), c.seismicLines);
        if (!c.seismicLines) {
            // Cracked concrete, hammer drilling: both bar products, the one of the file chosen.
            EXPECT_EQ(*w.prodotto.property("List"), "Product | Tenacor RX 720 | Tenacor ZR LS");
            EXPECT_TRUE(w.prodotto.enabled());
        }
        EXPECT_EQ(w.prodotto.text(), "Tenacor ZR LS");
        program.unloadAll();
    }
    // Category C2, which no bar product certifies, makes a bar file a bad file: the design stays.
    for (const LineTexts& C2 :
         {LineTexts{{2, "False"}, {3, "True"}}, LineTexts{{1, " 0"}, {2, "False"}, {3, "True"}, {4, " 0"}}}) {
        InputWindow& w = openInput(base::barFamily, common::English, RegionalFormat::english());
        write(folder / "categoria.ternuPR", withLines(bars, C2));
        services.queueFile(FileDialogKind::Open, "categoria.ternuPR");
        services.queueAnswer(Answer::Ok);
        designer::input::apri_progetto(program, program.form<designer::shell::MDIForm1>().dialogo_file());
        ASSERT_FALSE(services.messages().empty());
        EXPECT_EQ(services.messages().back().text,
                  "The selected file is not a valid project file: line 3 (C2), category C2 has no values for "
                  "reinforcing bars.\n" +
                      common::pathText(folder / "categoria.ternuPR"));
        EXPECT_FALSE(w.categoria_C2.value());
        EXPECT_EQ(w.prodotto.listIndex(), 0);
        program.unloadAll();
    }
}

// Save never writes a file that Open would refuse: a state that only code can make (a lever arm
// beside the seismic option, a line break in a box) is not saved, the user is told and the old
// file stays.
TEST_F(InputWindows, SaveRefusesWhatOpenWouldRefuseAndKeepsTheOldFile) {
    // Each state with the line that the reader would refuse, in Italian and in English.
    const struct {
        std::function<void(InputWindow&)> make;
        const char *italian, *english;
    } states[] = {
        {[](InputWindow& w) {
             w.verifica_sismica.userClick();
             w.braccio_leva.selectQuietly(1);
         },
         " Riga 28 (Braccio di leva / Fissaggio distanziato), con verifica sismica è ammesso solo il "
         "fissaggio "
         "senza braccio di leva.",
         " Line 28 (Lever arm / Stand-off fixing), with seismic verification only fixing without lever arm "
         "is "
         "allowed."},
        {[](InputWindow& w) {
             const InputWindow::TextsFromCode fromCode(w);
             w.NSd.setText("12\r\n5");
         },
         " Ha 42 righe invece di 41.", " It has 42 lines instead of 41."},
    };
    const struct {
        int lingua;
        const char *previous, *afterwards;
    } languages[] = {{common::Italian, "Impossibile salvare il file \"",
                      "\"\nIl progetto contiene dati che non potrebbero essere riaperti; un file esistente "
                      "resta com'era."},
                     {common::English, "The file \"",
                      "\" could not be saved\nThe design holds data that could not be opened again; an "
                      "existing file stays as it was."}};
    for (const auto& lingua : languages) {
        for (const auto& windowState : states) {
            InputWindow& w = openInput(base::rodFamily, lingua.lingua, RegionalFormat::italian());
            windowState.make(w);
            const std::string shownName =
                lingua.lingua == common::Italian ? "vecchio.ternuBF" : "vecchio.ternuTR";
            write(folder / shownName, "vecchio\r\n");
            services.queueAnswer(Answer::Ok);
            services.queueFile(FileDialogKind::Save, shownName);
            services.queueAnswer(Answer::Ok);
            designer::input::salva_progetto(program,
                                            program.form<designer::shell::MDIForm1>().dialogo_file());
            // The message names the file and says why nothing was written.
            EXPECT_EQ(services.messages().back().text,
                      lingua.previous + common::pathText(folder / shownName) + lingua.afterwards +
                          (lingua.lingua == common::Italian ? windowState.italian : windowState.english));
            EXPECT_EQ(readFile(folder / shownName), "vecchio\r\n");
            EXPECT_FALSE(services.answersLeft());
            program.unloadAll();
        }
    }
}

// A project name is a path from the dialog to the file, whatever its characters; the extension is
// compared on the name without letter case and never doubled.
TEST_F(InputWindows, ProjectNamesStayPathsWhateverTheirCharacters) {
    const struct {
        int lingua;
        fs::path shownName;
        fs::path expected;
    } cases[] = {
        {common::Italian, folder / "progetto", folder / "progetto.ternuBF"},
        {common::Italian, folder / "progetto.TERNUbf", folder / "progetto.TERNUbf"},
        {common::English, folder / "progetto.ternuBF", folder / "progetto.ternuBF.ternuTR"},
        {common::English, folder / ".ternuTR", folder / ".ternuTR"},
        {common::Italian, folder / u8"perché 1½" / u8"città", folder / u8"perché 1½" / u8"città.ternuBF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(designer::input::projectPath(base::rodFamily, c.lingua, c.shownName), c.expected)
            << c.shownName;

    InputWindow& w = openInput(base::rodFamily, common::Italian, RegionalFormat::italian());
    w.h.setText("300");
    fs::create_directories(folder / u8"perché 1½");
    services.queueAnswer(Answer::Ok);
    services.queueFile(FileDialogKind::Save, fs::path(u8"perché 1½") / u8"città");
    designer::input::salva_progetto(program, program.form<designer::shell::MDIForm1>().dialogo_file());
    ASSERT_TRUE(fs::exists(folder / u8"perché 1½" / u8"città.ternuBF"));
    designer::input::nuovo_progetto(program, program.form<designer::shell::MDIForm1>().dialogo_file());
    EXPECT_EQ(w.h.text(), "");
    services.queueFile(FileDialogKind::Open, fs::path(u8"perché 1½") / u8"città.ternuBF");
    designer::input::apri_progetto(program, program.form<designer::shell::MDIForm1>().dialogo_file());
    EXPECT_EQ(w.h.text(), "300");
    EXPECT_FALSE(services.answersLeft());
}

// Save: the extension of the language is added once; a file that the dialog did not ask about is
// replaced only after a question; a failed write keeps the old file and says so.
TEST_F(InputWindows, SaveAddsTheExtensionOnceAndAsksBeforeReplacing) {
    InputWindow& w = openInput(base::barFamily, common::Italian, RegionalFormat::italian());
    w.h.setText("300");

    services.queueAnswer(Answer::Ok);
    services.queueFile(FileDialogKind::Save, "gia.ternuBA");
    designer::input::salva_progetto(program, program.form<designer::shell::MDIForm1>().dialogo_file());
    EXPECT_TRUE(fs::exists(folder / "gia.ternuBA"));
    EXPECT_FALSE(fs::exists(folder / "gia.ternuBA.ternuBA"));
    const auto& reminder = services.messages().front();
    EXPECT_EQ(reminder.text, "Salvare il file nella directory del programma");
    EXPECT_EQ(reminder.title, "Attenzione");
    const auto& dialog = services.dialogs().back().request;
    EXPECT_EQ(dialog.title, "Salva");
    EXPECT_EQ(dialog.filter, "file TERNU|*.ternuBA;*.ternuBA");
    EXPECT_EQ(dialog.fileName, "Tenacor Software Design 3.0");
    EXPECT_EQ(dialog.initialFolder, folder);
    EXPECT_TRUE(dialog.overwritePrompt);

    // "nome" confirmed, "nome.ternuBA" exists: asked; No keeps the old file.
    write(folder / "nome.ternuBA", "vecchio");
    services.queueAnswer(Answer::Ok);
    services.queueFile(FileDialogKind::Save, "nome");
    services.queueAnswer(Answer::No);
    designer::input::salva_progetto(program, program.form<designer::shell::MDIForm1>().dialogo_file());
    EXPECT_EQ(services.messages().back().text, "Il file esiste già. Sostituirlo?");
    EXPECT_EQ(services.messages().back().buttons, services::MessageButtons::YesNo);
    EXPECT_EQ(readFile(folder / "nome.ternuBA"), "vecchio");
    services.queueAnswer(Answer::Ok);
    services.queueFile(FileDialogKind::Save, "nome");
    services.queueAnswer(Answer::Yes);
    designer::input::salva_progetto(program, program.form<designer::shell::MDIForm1>().dialogo_file());
    EXPECT_EQ(readFile(folder / "nome.ternuBA"), readFile(folder / "gia.ternuBA"));

    // The target cannot be written (it is a folder; or its folder is gone): the user is told and
    // nothing is left behind.
    fs::create_directories(folder / "cartella.ternuBA");
    services.queueAnswer(Answer::Ok);
    services.queueFile(FileDialogKind::Save, "cartella.ternuBA");
    services.queueAnswer(Answer::Ok);
    designer::input::salva_progetto(program, program.form<designer::shell::MDIForm1>().dialogo_file());
    // The message names the file and gives the system's reason.
    EXPECT_EQ(services.messages().back().text,
              "Impossibile salvare il file \"" + common::pathText(folder / "cartella.ternuBA") +
                  "\"\nErrore n. " + std::to_string(EISDIR) + ": " + std::strerror(EISDIR));
    services.queueAnswer(Answer::Ok);
    services.queueFile(FileDialogKind::Save, "manca/progetto");
    services.queueAnswer(Answer::Ok);
    designer::input::salva_progetto(program, program.form<designer::shell::MDIForm1>().dialogo_file());
    EXPECT_EQ(services.messages().back().text,
              "Impossibile salvare il file \"" + common::pathText(folder / "manca" / "progetto.ternuBA") +
                  "\"\nErrore n. " + std::to_string(ENOENT) + ": " + std::strerror(ENOENT));
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();

    // Cancel writes nothing.
    const std::size_t files = static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
    services.queueAnswer(Answer::Ok);
    services.queueFile(FileDialogKind::Save, std::nullopt);
    designer::input::salva_progetto(program, program.form<designer::shell::MDIForm1>().dialogo_file());
    EXPECT_EQ(static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {})), files);
    EXPECT_FALSE(services.answersLeft());
}

// With a language code other than the two there is no extension to give the file: nothing is
// written, and the user learns it, in English as every warning to such a code.
TEST_F(InputWindows, SaveWithAnUnknownLanguageSaysNothingWasSaved) {
    openInput(base::rodFamily, 2, RegionalFormat::italian());
    services.queueFile(FileDialogKind::Save, "progetto");
    services.queueAnswer(Answer::Ok);
    designer::input::salva_progetto(program, program.form<designer::shell::MDIForm1>().dialogo_file());
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(services.messages().back().text,
              "The file \"" + common::pathText(folder / "progetto") +
                  "\" could not be saved\nThe language chosen in lang.ini (2) has no project files.");
    EXPECT_EQ(services.messages().back().title, "Caution");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 0);
}

// Open applies the rules of typing: a value the box's keys would not take refuses the file with
// its message and the design on screen stays; a value a field check corrects is corrected with the
// check's message, and the design counts as changed; a file the checks leave alone counts as saved.
TEST_F(InputWindows, OpenAppliesTheRulesOfTheBoxes) {
    const std::string golden = readFile(fixtures / "rods.ternuBF");
    for (const int lingua : {common::Italian, common::English}) {
        SCOPED_TRACE(lingua);
        const bool it = lingua == common::Italian;
        InputWindow& w = openInput(base::rodFamily, lingua, RegionalFormat::italian());
        const auto openFile = [&](const std::string& bytes) {
            write(folder / "regole.ternuBF", bytes);
            if (designer::input::projectModified(w)) services.queueAnswer(Answer::No);
            services.queueFile(FileDialogKind::Open, "regole.ternuBF");
            designer::input::apri_progetto(program, program.form<designer::shell::MDIForm1>().dialogo_file());
        };

        // The golden file as it is: nothing to correct, nothing to ask at Exit.
        openFile(golden);
        EXPECT_FALSE(designer::input::projectModified(w));
        const auto reopened = snapshot(w);
        const std::string cmin = w.cmin.text();
        const std::string c_min = common::pointText(*common::regionalValue(cmin, RegionalFormat::italian()));

        // A plate thickness of 1E5 cannot be typed: the file is refused, the design stays.
        services.queueAnswer(Answer::Ok);
        openFile(withLines(golden, {{27, "1E5"}}));
        EXPECT_EQ(
            services.messages().back().text,
            std::string(
                it ? "Il file selezionato non è un file di progetto valido: riga 27 (tfix), il valore (1E5) "
                     "non "
                     "è scritto come la sua casella lo accetta: solo cifre, un punto o una virgola e "
                     "il segno meno davanti."
                   : "The selected file is not a valid project file: line 27 (tfix), the value (1E5) is not "
                     "written as its box takes it: digits only, one point or comma and a minus sign "
                     "in front.") +
                "\n" + common::pathText(folder / "regole.ternuBF"));
        expectSameState(reopened, snapshot(w), "1E5");
        EXPECT_FALSE(designer::input::projectModified(w));

        // An edge distance of 1 mm: the edge check puts c_min in its place, says so, and the design
        // is no longer the file's.
        services.queueAnswer(Answer::Ok);
        openFile(withLines(golden, {{19, "1"}}));
        EXPECT_EQ(services.messages().back().text,
                  (it ? "Valore distanza dal bordo c_1 minore del valore minimo (c_min = " + cmin +
                            " mm: la casella ora contiene "
                      : "Edge distance c_1 is less than the minimum value (c_min = " + cmin +
                            " mm: the box now holds ") +
                      common::shownNumber(c_min, RegionalFormat::italian()) + ")");
        EXPECT_EQ(w.c1.text(), c_min);
        EXPECT_TRUE(designer::input::projectModified(w));
        EXPECT_FALSE(services.answersLeft());
        program.unloadAll();
    }
}
