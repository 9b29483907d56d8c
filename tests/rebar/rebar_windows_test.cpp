#include "common/language.h"
#include "common/number_text.h"
#include "platform/headless/headless_services.h"
#include "rebar/help/help_windows.h"
#include "rebar/input/riprese1.h"
#include "rebar/kernel/installation.h"
#include "rebar/rebar_program.h"
#include "rebar/results/result_windows.h"
#include "rebar/shell/main_window.h"
#include "tests/common/page_keys_check.h"
#include "tests/common/paste_check.h"
#include "tests/temporary_folder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <tuple>
#include <unistd.h>

namespace tenacor::rebar {
namespace {

namespace fs = std::filesystem;
using services::Answer;
using services::FileDialogKind;
using services::RegionalFormat;

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path fixture(const std::string& name) {
    return fs::path(TENACOR_REBAR_FIXTURES) / name;
}

// The rebar program started in a temporary program folder of its own, in a language and a
// regional format.
struct RebarProgram : ::testing::Test {
    fs::path folder = tenacor::testing::testFolderPath("rebar-windows");
    std::unique_ptr<services::HeadlessServices> services;
    std::unique_ptr<forms::Program> program;

    RebarProgram() { fs::create_directories(folder); }
    ~RebarProgram() override {
        program.reset();
        fs::remove_all(folder);
    }

    input::Riprese1& start(int lingua, RegionalFormat format, services::ScreenMetrics screen = {}) {
        std::ofstream(folder / "lang.ini", std::ios::binary) << ' ' << lingua << "\r\n";
        services = std::make_unique<services::HeadlessServices>(folder, format, services::languageEnglishUs);
        services->setScreen(screen);
        program = std::make_unique<forms::Program>(*services);
        const forms::ProgramEntry entry = programEntry();
        entry.defineWindows(*program);
        entry.start(*program);
        return program->form<input::Riprese1>();
    }
    shell::MDIForm1& main() { return program->form<shell::MDIForm1>(); }
};

TEST_F(RebarProgram, StartsAsANewProjectInEitherLanguage) {
    struct Case {
        int lingua;
        RegionalFormat format;
        const char* shear;
        const char* concrete;
        const char* calculate;
        const char* width;
        const char* open;
    };
    const Case cases[] = {
        {common::Italian, RegionalFormat::italian(), "Taglio", "Classe calcestruzzo", "Calcola", "1.000",
         "Apri"},
        {common::English, RegionalFormat::english(), "Shear force", "Concrete class", "Calculate", "1,000",
         "Open"},
    };
    for (const Case& c : cases) {
        auto& w = start(c.lingua, c.format);
        EXPECT_EQ(w.Label13.caption(), c.shear);
        EXPECT_EQ(w.classe_cls.list(0), c.concrete);
        EXPECT_EQ(w.classe_cls.listCount(), 10);
        EXPECT_EQ(w.Command1.caption(), c.calculate);
        EXPECT_EQ(main().Apri.caption(), c.open);
        EXPECT_TRUE(w.Option1.value() && w.Option7.value() && w.Option8.value());
        EXPECT_EQ(w.larghezza_esistente.text(), c.width);
        EXPECT_TRUE(w.larghezza_nuova.locked());
        EXPECT_EQ(w.angolo_tirante_puntone.text(), "22");
        EXPECT_EQ(w.phisup.listCount(), 10);
        EXPECT_EQ(w.phisup.listIndex(), 0);
        EXPECT_EQ(w.prodotto.text(), "Tenacor RX 720");
        EXPECT_EQ(w.tipo_acciaio.caption(), "B 500 B");
        EXPECT_EQ(w.perforazione.listCount(), 3);
        EXPECT_EQ(w.alfa3sup.text(), "1");
        EXPECT_EQ(w.Eptrasv.text(), "0");
        EXPECT_FALSE(w.Command2.visible() || w.Command3.visible() || w.Frame9.visible() ||
                     w.Frame10.visible());
        EXPECT_EQ(w.NEd.alignment(), forms::Alignment::Right);
        EXPECT_EQ(w.lvsup.alignment(), forms::Alignment::Right);
        EXPECT_TRUE(w.sketches[c.lingua == common::Italian ? 0 : 5]->visible());
        EXPECT_TRUE(program->isLoaded(results::DatiCertR::Name));
        EXPECT_FALSE(program->form<results::DatiCertR>().visible());
    }
}

TEST_F(RebarProgram, MainWindowFitsTheScreen) {
    struct Case {
        int screenHeight, screenWidth, height, width;
    };
    for (const Case c : {Case{12000, 30000, 11000, 21000}, Case{14300, 30000, 13800, 21000},
                         Case{20000, 21400, 13800, 20400}}) {
        start(common::Italian, RegionalFormat::italian(), {c.screenWidth, c.screenHeight, 15, 15});
        EXPECT_EQ(main().height(), c.height);
        EXPECT_EQ(main().width(), c.width);
        EXPECT_FALSE(main().maxButton());
    }
}

TEST_F(RebarProgram, ANewProjectIsSavedAsItsDerivedFile) {
    struct Case {
        int lingua;
        RegionalFormat format;
        const char* fixture;
        const char* extension;
    };
    for (const Case& c :
         {Case{common::Italian, RegionalFormat::italian(), "new_it.RebarITATernu", ".RebarITATernu"},
          Case{common::English, RegionalFormat::english(), "new_en.RebarENTernu", ".RebarENTernu"}}) {
        start(c.lingua, c.format);
        services->queueFile(FileDialogKind::Save, folder / "progetto");
        main().Salva.userClick();
        EXPECT_EQ(bytesOf(folder / (std::string("progetto") + c.extension)), bytesOf(fixture(c.fixture)));
    }
}

// Files of both languages open in an Italian session, the Open dialog listing both, and are saved
// with the Italian extension byte for byte.
TEST_F(RebarProgram, OpenedProjectsAreSavedByteForByte) {
    for (const char* name : {"joint_it.RebarITATernu", "anchorage_en.RebarENTernu", "new_it.RebarITATernu"}) {
        start(common::Italian, RegionalFormat::italian());
        services->queueFile(FileDialogKind::Open, fixture(name));
        main().Apri.userClick();
        EXPECT_EQ(services->dialogs().back().request.filter,
                  "file RebarTERNU|*.RebarITATernu;*.RebarENTernu");
        const std::string stem = fs::path(name).stem().string();
        services->queueFile(FileDialogKind::Save, folder / stem);
        main().Salva.userClick();
        EXPECT_EQ(bytesOf(folder / (stem + ".RebarITATernu")), bytesOf(fixture(name))) << name;
    }
}

TEST_F(RebarProgram, AProjectIsRestoredWithItsListsAndLocks) {
    auto& w = start(common::English, RegionalFormat::english());
    services->queueFile(FileDialogKind::Open, fixture("anchorage_en.RebarENTernu"));
    main().Apri.userClick();
    EXPECT_EQ(services->dialogs().back().request.filter, "file RebarTERNU|*.RebarENTernu;*.RebarITATernu");
    EXPECT_TRUE(w.Option3.value());
    EXPECT_TRUE(w.Option6.value());
    EXPECT_TRUE(w.NEd.locked());
    EXPECT_EQ(w.larghezza_esistente.text(), "400");
    EXPECT_FALSE(w.larghezza_esistente.locked());
    EXPECT_EQ(w.prodotto.text(), "Tenacor ZR LS");
    EXPECT_FALSE(w.prodotto.enabled());
    EXPECT_EQ(w.tipo_acciaio.caption(), "B 500 A");
    EXPECT_EQ(w.phisup.text(), "16");
    EXPECT_EQ(w.phiinf.text(), "14");
    EXPECT_EQ(w.classe_cls.text(), "C35/45");
    EXPECT_TRUE(w.Ephisup.locked());
    EXPECT_EQ(w.alfa4sup.text(), "0.7");
    EXPECT_EQ(w.ptrasv.text(), "0.5");
}

TEST_F(RebarProgram, AFileThatIsNotAProjectLeavesTheProjectAsItWas) {
    auto& w = start(common::Italian, RegionalFormat::italian());
    w.MEd.setFocus();
    w.MEd.userType("50");
    for (const char* name : {"bad_text.RebarITATernu", "short.RebarITATernu"}) {
        services->queueAnswer(Answer::No); // the changed project may go
        services->queueFile(FileDialogKind::Open, fixture(name));
        services->queueAnswer(Answer::Ok);
        main().Apri.userClick();
        // The line, its box and why, then the file as the user picked it on a line of its own.
        EXPECT_EQ(
            services->messages().back().text,
            std::string("Il file selezionato non è un file di progetto valido: ") +
                (name == std::string("short.RebarITATernu")
                     ? "ha 30 righe invece di 50."
                     : "riga 40 (Barre post-installate, armatura superiore: copriferro), il valore (4O) non "
                       "è un numero.") +
                "\n" + fixture(name).string());
        EXPECT_EQ(w.MEd.text(), "50") << name;
    }
    services->queueAnswer(Answer::No);
    services->queueFile(FileDialogKind::Open, folder); // a folder cannot be read as a file
    services->queueAnswer(Answer::Ok);
    main().Apri.userClick();
    EXPECT_EQ(services->messages().back().text,
              "Impossibile leggere il file \"" + folder.string() + "\"\nÈ una cartella, non un file.");
    EXPECT_EQ(w.MEd.text(), "50");
    services->queueAnswer(Answer::No);
    services->queueFile(FileDialogKind::Open, std::nullopt);
    main().Apri.userClick();
    EXPECT_EQ(w.MEd.text(), "50");
    EXPECT_FALSE(services->answersLeft());
    // In English the same, with the file named.
    start(common::English, RegionalFormat::english());
    services->queueFile(FileDialogKind::Open, fixture("short.RebarITATernu"));
    services->queueAnswer(Answer::Ok);
    main().Apri.userClick();
    EXPECT_EQ(services->messages().back().text,
              "The selected file is not a valid project file: it has 30 lines instead of 50.\n" +
                  fixture("short.RebarITATernu").string());
    EXPECT_EQ(services->messages().back().title, "Caution");
    // A file beyond the size a file may have is not read, and the limit is said.
    const fs::path large = folder / "large.RebarENGTernu";
    std::ofstream(large).put('5');
    fs::resize_file(large, 16 * 1024 * 1024 + 1); // sparse: no disk is filled
    services->queueFile(FileDialogKind::Open, large);
    services->queueAnswer(Answer::Ok);
    main().Apri.userClick();
    EXPECT_EQ(services->messages().back().text, "The file \"" + large.string() +
                                                    "\" could not be read\nIt is larger than the 16 MB a "
                                                    "file may hold.");
}

TEST_F(RebarProgram, NewAndClosingAskBeforeAChangedProjectIsLost) {
    auto& w = start(common::English, RegionalFormat::english());
    fs::copy_file(fixture("../scripts/fixtures/program.sh"),
                  folder / services::executableName("tenacor-designer"));
    main().Nuovo.userClick(); // nothing changed: no question
    w.MEd.setFocus();
    w.MEd.userType("50");
    services->queueAnswer(Answer::Cancel);
    main().Nuovo.userClick();
    EXPECT_EQ(services->messages().back().text, "The project has been changed. Save the changes?");
    EXPECT_EQ(w.MEd.text(), "50");
    services->queueAnswer(Answer::Cancel);
    program->unload(main(), forms::UnloadMode::UserClose);
    EXPECT_TRUE(program->isLoaded(shell::MDIForm1::Name));
    EXPECT_TRUE(services->starts().empty());
    services->queueAnswer(Answer::No);
    main().Nuovo.userClick();
    EXPECT_EQ(w.MEd.text(), "");
    program->unload(main(), forms::UnloadMode::UserClose);
    program->endIfNoWindows();
    ASSERT_EQ(services->starts().size(), 1u);
    EXPECT_EQ(services->starts().front().executable, folder / services::executableName("tenacor-designer"));
    EXPECT_TRUE(program->ended());
}

TEST_F(RebarProgram, EveryInputChangeClearsTheResults) {
    auto& w = start(common::Italian, RegionalFormat::italian());
    auto& top = program->form<results::Risultatisup>();
    auto fill = [&] {
        for (forms::TextBox* box : {&w.lvsup, &w.NtotRdsup, &w.Vminf})
            box->setText("1,00");
        top.box("fbd").setText("2,70");
        top.box("dstar").setText("270,00");
        top.box("al").setText("135,00");
        top.box("nbarre").setText("5");
        program->form<results::DatiCertR>().lmax_sup.setText("1200");
        w.Command2.setVisible(true);
        w.Command3.setVisible(true);
        w.messaggio_riprese.setBackColor(0x00FFFF);
        w.messaggio_riprese.setCaption("Attenzione!");
    };
    w.Option9.setValue(true); // widths open
    const std::function<void()> changes[] = {
        [&] {
            w.larghezza_nuova.setFocus();
            w.larghezza_nuova.userType("300");
        },
        [&] {
            w.altezza_esistente.setFocus();
            w.altezza_esistente.userType("300");
        },
        [&] { w.allineamento_sezione.userChoose(2); },
        [&] {
            w.csup.setFocus();
            w.csup.userType("40");
        },
        [&] { w.classe_cls.userChoose(3); },
    };
    for (const auto& change : changes) {
        fill();
        change();
        EXPECT_EQ(w.lvsup.text(), "");
        EXPECT_EQ(w.Vminf.text(), "");
        EXPECT_EQ(top.box("fbd").text(), "");
        for (const char* name : {"dstar", "al", "nbarre"})
            EXPECT_EQ(top.box(name).text(), "") << name;
        EXPECT_EQ(program->form<results::DatiCertR>().lmax_sup.text(), "");
        EXPECT_FALSE(w.Command2.visible());
        EXPECT_FALSE(w.Command3.visible());
        // The status line speaks of the input before the change: it goes too.
        EXPECT_EQ(w.messaggio_riprese.caption(), "");
        EXPECT_EQ(w.messaggio_riprese.backColor(), 0xFAF3EEu);
    }
}

// The cover help states the certified minimum cover as "Calcola" applies it: each drilling rule's
// constant and factor of l_v, taken from the calculation at l_v 0 and 1000 mm, with the format's
// decimal separator, and the 10 mm more of the large bars.
TEST_F(RebarProgram, TheCoverHelpStatesTheMinimumCoverThatCalcolaAsksFor) {
    namespace calc = calculation;
    const struct {
        calc::Drilling drilling;
        bool aid;
        calc::Product product;
    } rules[] = {
        {calc::Drilling::hammer, false, calc::Product::RX_720},
        {calc::Drilling::hammer, true, calc::Product::RX_720},
        {calc::Drilling::compressedAirHammer, false, calc::Product::ZR_LS},
        {calc::Drilling::compressedAirHammer, true, calc::Product::ZR_LS},
        {calc::Drilling::coredHole, false, calc::Product::RX_910_Quake},
    };
    for (const int code : {common::Italian, common::English}) {
        const RegionalFormat format =
            code == common::Italian ? RegionalFormat::italian() : RegionalFormat::english();
        auto& w = start(code, format);
        w.Image15.userClick();
        const auto& help =
            static_cast<help::HelpWindow&>(program->form(help::helpWindowName(4, code == common::English)));
        const std::string text = help.document().richText();
        for (const auto& r : rules) {
            const double constant = calc::copriferro_min(r.drilling, r.aid, r.product, 12, 0);
            const double factor =
                (calc::copriferro_min(r.drilling, r.aid, r.product, 12, 1000) - constant) / 1000;
            // At l_v 1000 mm no floor of 2 phi applies to a 25 mm bar either.
            EXPECT_NEAR(calc::copriferro_min(r.drilling, r.aid, r.product, 25, 1000) - constant -
                            1000 * factor,
                        10, 1e-9);
            const std::string rule = common::fixedTextTrimmed(constant, 0, format) + " mm + " +
                                     common::fixedText(factor, 2, format) + " l<sub>v</sub>";
            EXPECT_NE(text.find(rule), std::string::npos) << rule;
        }
        EXPECT_NE(text.find("10 mm"), std::string::npos);
        // The example: hammer drilling without aid, l_v 250 mm.
        const double example =
            calc::copriferro_min(calc::Drilling::hammer, false, calc::Product::RX_720, 12, 250);
        EXPECT_NE(text.find(common::fixedText(0.06, 2, format) +
                            " × 250 = " + common::fixedTextTrimmed(example, 0, format) + " mm"),
                  std::string::npos);
    }
}

TEST_F(RebarProgram, ApplicationTypesLockWhatTheyDoNotUse) {
    auto& w = start(common::Italian, RegionalFormat::italian());
    w.Ephisup.setFocus();
    w.Ephisup.userType("12");
    w.Image9.userClick(); // the picture of type 3
    EXPECT_TRUE(w.Option3.value());
    EXPECT_EQ(w.Ephisup.text(), "");
    EXPECT_TRUE(w.Ephisup.locked());
    EXPECT_EQ(w.Eptrasv.text(), "0");
    EXPECT_TRUE(w.NEd.locked());
    EXPECT_FALSE(w.VEd.locked());
    EXPECT_TRUE(w.alfa4sup.enabled());
    EXPECT_TRUE(w.sketches[2]->visible());
    w.Option6.userClick();
    EXPECT_TRUE(w.VEd.locked());
    EXPECT_FALSE(w.larghezza_nuova.locked());
    EXPECT_EQ(w.larghezza_nuova.text(), "");
    w.Label28.userClick(); // load per section only under the serviceability state
    EXPECT_TRUE(w.Option8.value());
    w.Option1.userClick();
    EXPECT_TRUE(w.Option7.value());
    EXPECT_EQ(w.larghezza_nuova.text(), "1.000");
    EXPECT_FALSE(w.Ephisup.locked());
    EXPECT_FALSE(w.alfa4sup.enabled());
}

TEST_F(RebarProgram, TheProductDecidesItsLists) {
    auto& w = start(common::English, RegionalFormat::english());
    w.guida_perforazione.userChoose(1);
    w.prodotto.userChoose(1);
    EXPECT_EQ(w.tipo_acciaio.caption(), "BSt 500S");
    EXPECT_EQ(w.phisup.list(9), "32");
    EXPECT_EQ(w.phisup.find("22"), -1);
    EXPECT_EQ(w.perforazione.list(2), "Cored hole");
    EXPECT_EQ(w.guida_perforazione.listIndex(), 0);
    EXPECT_FALSE(w.guida_perforazione.enabled());
    w.tipo_presa.userChoose(1);
    EXPECT_EQ(w.prodotto.text(), "Tenacor ZR LS");
    EXPECT_FALSE(w.prodotto.enabled());
    EXPECT_TRUE(w.guida_perforazione.enabled());
    EXPECT_EQ(w.phisup.list(9), "25");
    EXPECT_EQ(w.perforazione.list(2), "Rotopercussion compressed air"); // whatever came before
    EXPECT_EQ(w.perforazione.listIndex(), 0);
}

} // namespace
} // namespace tenacor::rebar

namespace tenacor::rebar {
namespace {

// The joint of the serviceability example, complete; each case empties or changes one input and
// names the box that must take the focus when "Calcola" finds the input incomplete.
TEST_F(RebarProgram, CalcolaPutsTheFocusOnTheFirstMissingInputAndNamesIt) {
    struct Case {
        const char* control;
        const char* value; // a text, or for a list the position as text
        const char* focus;
        const char* place; // as the caution text names it
    };
    const Case cases[] = {
        {"Text5", "", "Text3", "Sollecitazioni: sforzo normale"}, // no action at all
        {"Text4", "-", "Text4", "Sollecitazioni: taglio"},        // an action that is not a number
        {"Combo6", "0", "Combo6", "Prodotto e condizioni di installazione: perforazione"}, // at its heading
        {"Combo3", "0", "Combo3", "Struttura esistente: classe calcestruzzo"},
        {"Text8", "", "Text8", "Struttura esistente: altezza"},
        {"Text26", "", "Text26", "Struttura esistente, armatura superiore: diametro"},
        {"Text38", "", "Text38", "Struttura esistente, armatura inferiore: copriferro"},
        // transverse pressure: empty is missing, its panel opens
        {"Text1", "", "Text1", "Struttura esistente: pressione trasversale"},
        {"Text13", "", "Text13", "Struttura nuova: altezza"},
        {"Combo15", "0", "Combo15", "Struttura nuova: allineamento sezione"},
        {"Combo1", "0", "Combo1", "Barre post-installate, armatura superiore: aderenza"},
        {"Combo4", "0", "Combo4", "Barre post-installate, armatura superiore: diametro"},
        {"Text11", "", "Text11", "Barre post-installate, armatura superiore: interasse"},
        {"Text24", "", "Text24", "Barre post-installate, armatura superiore: copriferro"},
        {"Combo8", "0", "Combo8", "Barre post-installate, armatura inferiore: diametro"},
        {"Text32", "", "Text32", "Barre post-installate, armatura inferiore: copriferro"},
        {"Text25", "", "Text25", "Barre post-installate: pressione trasversale"}, // the last check
    };
    for (const Case& c : cases) {
        auto& w = start(common::Italian, RegionalFormat::italian());
        services->queueFile(FileDialogKind::Open, fixture("joint_it.RebarITATernu"));
        main().Apri.userClick();
        forms::Control& target = w.control(c.control);
        if (auto* list = dynamic_cast<forms::ComboBox*>(&target)) {
            list->setListIndex(std::stoi(c.value));
        } else {
            target.setText(c.value);
        }
        w.Command1.userClick();
        ASSERT_NE(w.activeControl(), nullptr) << c.control;
        EXPECT_EQ(w.activeControl()->name(), c.focus) << c.control;
        EXPECT_EQ(w.messaggio_riprese.caption(), std::string(45, ' ') + "Attenzione!" + std::string(55, ' ') +
                                                     "E' necessario completare tutti i campi richiesti (" +
                                                     c.place + ").");
        EXPECT_TRUE(w.control(c.focus).reachable()) << c.control;
        EXPECT_EQ(services->beeps(), 1);
    }
}

// A run that the calculation stops without a message of its own (no limit state selected, which
// only code can bring about) still ends with a word and nothing shown.
TEST_F(RebarProgram, ARunNeverEndsSilently) {
    auto& w = start(common::English, RegionalFormat::english());
    services->queueFile(FileDialogKind::Open, fixture("joint_it.RebarITATernu"));
    main().Apri.userClick();
    w.Command1.userClick();
    ASSERT_TRUE(w.Command2.visible());
    w.Option7.setValue(false);
    w.Command1.userClick();
    EXPECT_FALSE(w.messaggio_riprese.caption().empty());
    EXPECT_FALSE(w.Command2.visible());
    EXPECT_EQ(w.lvsup.text(), "");
    EXPECT_EQ(program->form<results::Risultatisup>().box("SEd").text(), "");
}

// The locked width of the strip shows 1000 in the regional format and reads back as 1000 under it,
// whichever way the per-metre option was reached: at the start, from the per-section option, by its
// caption, or back from the ultimate state.
TEST_F(RebarProgram, TheStripWidthReadsBackAsItsValueInEitherFormat) {
    for (const auto& [lingua, format, shown] :
         {std::tuple{common::Italian, RegionalFormat::italian(), "1.000"},
          std::tuple{common::English, RegionalFormat::english(), "1,000"}}) {
        auto& w = start(lingua, format);
        const std::function<void()> ways[] = {
            [] {},
            [&w] {
                w.Option9.userClick();
                w.Option8.userClick();
            },
            [&w] {
                w.Option9.userClick();
                w.Label27.userClick();
            },
            [&w] {
                w.Option6.userClick();
                w.Option7.userClick();
            },
        };
        for (const auto& way : ways) {
            way();
            for (const forms::TextBox* width : {&w.larghezza_esistente, &w.larghezza_nuova}) {
                EXPECT_EQ(width->text(), shown) << lingua;
                EXPECT_EQ(common::regionalValue(width->text(), format), 1000.0) << lingua;
                EXPECT_TRUE(width->locked());
            }
        }
    }
}

// Whatever the screen, the page keys scroll the document area from the input window and from the
// result and certification windows that "Dettagli" lays over it, which stay in front.
TEST_F(RebarProgram, PageKeysScrollTheDocumentAreaFromEveryWindow) {
    for (const services::ScreenMetrics& screen : {services::ScreenMetrics{1366 * 15, 768 * 15, 15, 15},
                                                  services::ScreenMetrics{1920 * 15, 1080 * 15, 15, 15}}) {
        auto& w = start(common::English, RegionalFormat::english(), screen);
        services->queueFile(FileDialogKind::Open, fixture("joint_it.RebarITATernu"));
        main().Apri.userClick();
        w.Command1.userClick();
        w.Command3.userClick();
        tenacor::testing::expectPageKeysScrollFrom(*program,
                                                   {input::Riprese1::Name, results::Risultatisup::Name,
                                                    results::Risultatiinf::Name, results::DatiCertR::Name});
    }
}

// A text that reaches a box at once (a paste) is taken as its keys would take it typed in full, or
// refused whole: the box keeps its text and beeps. The box holds the point reading: one separator
// is the decimal point, unless it separates thousands under the regional format and three digits
// follow it; two separators, a separator in a box of whole numbers and a sign that the box's keys
// do not take are refused too, each with a message that names the box.
TEST_F(RebarProgram, PastedTextIsTakenWholeOrRefusedWhole) {
    using Outcome = tenacor::testing::PasteOutcome;
    const std::string twoIt =
        "Il valore incollato in MEd (1,234.5) ha più di un separatore: un numero ha un solo separatore "
        "decimale, la virgola (12,5), e si scrive senza separatore delle migliaia (1000).";
    const std::string twoEn =
        "Il valore incollato in MEd (1,234.5) ha più di un separatore: un numero ha un solo separatore "
        "decimale, il punto (12.5), e si scrive senza separatore delle migliaia (1000).";
    const char* height =
        "Il valore di altezza esistente (-300) non può essere usato nel calcolo: deve essere "
        "maggiore di 0 mm.";
    const char* pressure =
        "Il valore di pressione trasversale (-1) non può essere usato nel calcolo: non può "
        "essere minore di 0 N/mm².";
    const char* whole =
        "La casella diametro esistente superiore accetta solo numeri interi, senza separatore decimale.";
    const char* thousand = "Il valore incollato in copriferro superiore (1,000): la virgola seguita da tre "
                           "cifre potrebbe separare "
                           "le migliaia. Scrivere il numero senza separatore delle migliaia (1000), oppure "
                           "con il punto (1.000) se "
                           "ha tre decimali.";
    const char* threeDecimals =
        "Il valore incollato in MEd (2.375): il punto seguito da tre cifre potrebbe separare le migliaia. "
        "Scrivere il numero senza separatore delle migliaia (2375), oppure con la virgola (2,375) se ha tre "
        "decimali.";
    const struct {
        const char* box;
        const char* before;
        const char* pasted;
        Outcome italian; // under an Italian regional format
        Outcome english; // under an English one
    } cases[] = {
        {"Text5", "20", "-300", {"-300", nullptr}, {"-300", nullptr}}, // M_Ed is signed
        {"Text5", "20", "12,5", {"12.5", nullptr}, {"12.5", nullptr}},
        {"Text5", "20", ".5", {".5", nullptr}, {".5", nullptr}}, // a half, as in the other programs
        {"Text5", "20", "1e3", {nullptr, nullptr}, {nullptr, nullptr}},
        {"Text5", "20", "2.5E+3", {nullptr, nullptr}, {nullptr, nullptr}},
        {"Text5", "20", "1,234.5", {nullptr, twoIt.c_str()}, {nullptr, twoEn.c_str()}},
        {"Text5", "20", "2.375", {nullptr, threeDecimals}, {"2.375", nullptr}},
        {"Text5",
         "20",
         "\xe2\x88\x92"
         "5",
         {nullptr, nullptr},
         {nullptr, nullptr}},                                           // typographic minus
        {"Text8", "300", "-300", {nullptr, height}, {nullptr, height}}, // a height has no sign
        {"Text25", "0", "-1", {nullptr, pressure}, {nullptr, pressure}},
        {"Text8", "300", "0400", {"400", nullptr}, {"400", nullptr}}, // its keys drop a leading zero
        {"Text8", "300", "450", {"450", nullptr}, {"450", nullptr}},
        {"Text26", "12", "12.5", {nullptr, whole}, {nullptr, whole}}, // a diameter is whole
        {"Text24", "30", "1,000", {"1.000", nullptr}, {nullptr, thousand}},
        {"Text24", "30", "1.0000", {"1.0000", nullptr}, {"1.0000", nullptr}},
    };
    for (const RegionalFormat& format : {RegionalFormat::italian(), RegionalFormat::english()}) {
        input::Riprese1& w = start(common::Italian, format);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.box) + " \"" + c.pasted + "\"");
            tenacor::testing::expectPaste(*services, w.control<forms::TextBox>(c.box), c.before, c.pasted,
                                          format == RegionalFormat::italian() ? c.italian : c.english);
        }
        program.reset();
    }
}

} // namespace
} // namespace tenacor::rebar
