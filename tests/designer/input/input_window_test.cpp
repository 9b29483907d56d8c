// The input windows of threaded rods and bonded bars: their state at load, the routines that the
// seismic option, the layout and the lever arm run, the clearing of the results on any change,
// the key filter of the typed boxes and the new-design state of the New command.
#include "designer/input/input_window.h"
#include "designer/input/kernel/key_filter.h"
#include "designer/input/project_commands.h"
#include "designer/results/certification_window.h"
#include "designer/results/detail_windows.h"
#include "designer/shell/main_window.h"
#include "input_fixture.h"
#include "tests/common/paste_check.h"

#include <algorithm>
#include <functional>

using namespace tenacor;
using namespace tenacor::testing;
using designer::base::barFamily;
using designer::base::Family;
using designer::base::rodFamily;

namespace {

constexpr forms::Color readOnly = forms::rgb(238, 243, 250);

} // namespace

TEST_F(InputWindows, LoadShowsHeadingsAndTheFourAnchorLayoutInBothLanguages) {
    const struct {
        const base::Family& family;
        int lingua;
        const char *condition, *prodotto, *d, *braccio, *frame4, *caption;
    } cases[] = {
        // The diameter and steel lists, empty, say that they wait for the product.
        {base::rodFamily, common::Italian, "Condizioni del supporto", "Scelta del prodotto",
         "Scegliere il prodotto", "Senza braccio di leva", "Barra filettata",
         "Ancoraggi con barre filettate"},
        {base::rodFamily, common::English, "Concrete Conditions", "Product", "Choose product first",
         "Without lever arm", "Threaded rod", "Anchorages with threaded rod"},
        {base::barFamily, common::Italian, "Condizioni del supporto", "Scelta del prodotto",
         "Scegliere il prodotto", "Senza braccio di leva", "Barra di armatura",
         "Ancoraggi con barre di armatura"},
        {base::barFamily, common::English, "Concrete Conditions", "Product", "Choose product first",
         "Without lever arm", "Reinforcing bar", "Anchorages with rebars"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(designer::input::inputWindowName(c.family)) + " " +
                     std::to_string(c.lingua));
        InputWindow& w = openInput(c.family, c.lingua, RegionalFormat::italian());
        EXPECT_EQ(w.caption(), c.caption);
        EXPECT_EQ(w.condizione_cls.text(), c.condition);
        EXPECT_EQ(w.condizione_cls.listCount(), 3);
        EXPECT_EQ(w.classe_cls.listCount(), 5);
        EXPECT_EQ(w.armatura_bordo.listCount(), 4);
        EXPECT_EQ(w.prodotto.text(), c.prodotto);
        EXPECT_EQ(w.prodotto.listCount(), 1);
        EXPECT_EQ(w.d.text(), c.d);
        EXPECT_EQ(w.classe_acciaio.text(), c.d);
        EXPECT_EQ(w.braccio_leva.text(), c.braccio);
        EXPECT_EQ(w.braccio_leva.listCount(), c.family.leverArmCases);
        EXPECT_EQ(w.numero_ancoranti.text(), "4");
        EXPECT_EQ(w.Frame4.caption(), c.frame4);
        EXPECT_EQ(w.frame11.caption(), c.lingua == common::Italian ? "Interasse ancoraggi" : "Spacing");
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_EQ(w.schizzi_disposizione()[i]->visible(), i == 3) << i;
        for (const forms::Control* hidden : std::initializer_list<const forms::Control*>{
                 &w.Label93, &w.categoria_C1, &w.categoria_C2, &w.riempimento_fori, &w.aiuto1, &w.aiuto15,
                 &w.e1, &w.alfaM, &w.Label14, &w.Label92, &w.malta_30MPa, &w.PicInfo, &w.Picture2,
                 &w.psic_cls})
            EXPECT_FALSE(hidden->visible()) << hidden->name();
        EXPECT_FALSE(w.hef.locked());
        EXPECT_EQ(w.hef.backColor(), forms::colors::windowBackground);
        for (const forms::TextBox* limit : {&w.hefmin, &w.hefmax, &w.hmin, &w.cmin, &w.smin}) {
            EXPECT_TRUE(limit->locked()) << limit->name();
            EXPECT_EQ(limit->backColor(), readOnly) << limit->name();
        }
        EXPECT_EQ(w.find("Text14") != nullptr, c.family.rods());
        EXPECT_EQ(w.messaggio_verifica.caption(), "");
        program.unloadAll();
    }
}

// The seismic option: ticked, it offers the categories, fixes cracked concrete and hammer drilling
// and forbids a lever arm; unticked, it frees them again.
TEST_F(InputWindows, SeismicOptionTickAndUntick) {
    for (const base::Family* family : {&base::rodFamily, &base::barFamily}) {
        SCOPED_TRACE(designer::input::inputWindowName(*family));
        InputWindow& w = openInput(*family, common::Italian, RegionalFormat::italian());
        w.braccio_leva.userChoose(2);
        w.verifica_sismica.userClick();
        EXPECT_TRUE(w.Label93.visible());
        EXPECT_TRUE(w.categoria_C1.visible());
        EXPECT_TRUE(w.categoria_C1.value());
        EXPECT_EQ(w.categoria_C2.visible(), family->rods());
        EXPECT_TRUE(w.riempimento_fori.visible());
        EXPECT_EQ(w.condizione_cls.listIndex(), 1);
        EXPECT_FALSE(w.condizione_cls.enabled());
        EXPECT_EQ(w.perforazione.listIndex(), 1);
        EXPECT_FALSE(w.perforazione.enabled());
        EXPECT_EQ(w.braccio_leva.listIndex(), 0);
        EXPECT_FALSE(w.braccio_leva.enabled());
        EXPECT_FALSE(w.e1.visible());
        EXPECT_TRUE(w.Label14.visible());
        EXPECT_FALSE(w.Label92.visible());

        w.riempimento_fori.userClick();
        w.verifica_sismica.userClick();
        EXPECT_FALSE(w.Label93.visible());
        EXPECT_FALSE(w.categoria_C1.visible());
        EXPECT_FALSE(w.riempimento_fori.visible());
        EXPECT_EQ(w.riempimento_fori.value(), 0);
        EXPECT_TRUE(w.condizione_cls.enabled());
        EXPECT_FALSE(w.condizione_cls.locked());
        // Rods keep cracked concrete, which the catalogue drills by hammer; bars go back to the
        // heading and the drilling method is free again.
        EXPECT_EQ(w.condizione_cls.listIndex(), family->rods() ? 1 : 0);
        EXPECT_EQ(w.perforazione.listIndex(), family->rods() ? 1 : 0);
        EXPECT_EQ(w.perforazione.enabled(), !family->rods());
        EXPECT_TRUE(w.braccio_leva.enabled());
        EXPECT_FALSE(w.Label14.visible());
        program.unloadAll();
    }
}

TEST_F(InputWindows, CategoryC2OffersTheSeismicProductAlone) {
    InputWindow& w = openInput(base::rodFamily, common::English, RegionalFormat::english());
    w.verifica_sismica.userClick();
    EXPECT_TRUE(w.Label92.visible());
    w.categoria_C2.userClick();
    EXPECT_FALSE(w.categoria_C1.value());
    EXPECT_EQ(w.prodotto.text(), "Tenacor RX 910 Quake");
    EXPECT_FALSE(w.prodotto.enabled());
    w.categoria_C1.userClick();
    EXPECT_EQ(w.prodotto.listIndex(), 0);
    EXPECT_TRUE(w.prodotto.enabled());
    EXPECT_NE(w.prodotto.find("Tenacor RX 720"), -1);
    EXPECT_NE(w.prodotto.find("Tenacor ZR LS"), -1);
}

// The user's choice of a layout locks and empties what the layout does not use; a choice made by
// a routine runs nothing.
TEST_F(InputWindows, LayoutOfTheAnchorGroup) {
    const struct {
        int item;
        std::vector<const char*> locked;
    } cases[] = {
        {0, {"Text50", "Text54", "Text19", "Text67", "Text3", "Text4", "Text88", "Text5", "Text6"}},
        {1, {"Text54", "Text67", "Text3"}},
        {2, {"Text50", "Text19", "Text4"}},
        {3, {}},
        {4, {}},
        {5, {}},
    };
    InputWindow& w = openInput(base::barFamily, common::Italian, RegionalFormat::italian());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        for (forms::TextBox* box : {&w.s1, &w.s2, &w.eN1, &w.eN2, &w.MSd1, &w.MSd2, &w.eV1, &w.eV2, &w.MSd3})
            box->setText("7");
        w.numero_ancoranti.userChoose(c.item);
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_EQ(w.schizzi_disposizione()[i]->visible(), static_cast<int>(i) == c.item);
        for (forms::TextBox* box :
             {&w.s1, &w.s2, &w.eN1, &w.eN2, &w.MSd1, &w.MSd2, &w.eV1, &w.eV2, &w.MSd3}) {
            const bool locked = std::find(c.locked.begin(), c.locked.end(), box->name()) != c.locked.end();
            EXPECT_EQ(box->locked(), locked) << box->name();
            EXPECT_EQ(box->backColor(), locked ? readOnly : forms::colors::windowBackground) << box->name();
            EXPECT_EQ(box->text(), locked ? "" : "7") << box->name();
        }
    }
    w.numero_ancoranti.setListIndex(0);
    EXPECT_TRUE(w.schizzi_disposizione()[5]->visible());
    EXPECT_FALSE(w.s1.locked());
}

TEST_F(InputWindows, LeverArmShowsItsInputsForTheCasesThatUseThem) {
    InputWindow& w = openInput(base::rodFamily, common::Italian, RegionalFormat::italian());
    for (int item = 0; item < 5; ++item) {
        w.braccio_leva.userChoose(item);
        for (const char* name :
             {"Text1", "Text2", "Label2", "Label72", "Label73", "Label18", "Label13", "Aiuto7", "Line4"})
            EXPECT_EQ(w.control(name).visible(), item > 0) << item << " " << name;
    }
    w.e1.setText("25");
    w.braccio_leva.userChoose(0);
    EXPECT_EQ(w.e1.text(), "25");
    w.braccio_leva.setListIndex(3); // by a routine: no routine runs
    EXPECT_FALSE(w.e1.visible());
}

// Any change of input clears what the last verification left: rows, colours, notes, buttons,
// the certification values and the status line; bars also put away their detail windows.
TEST_F(InputWindows, ChangeClearsTheResultsOfAFilledVerificationWindow) {
    for (const base::Family* family : {&base::rodFamily, &base::barFamily}) {
        SCOPED_TRACE(designer::input::inputWindowName(*family));
        InputWindow& w = openInput(*family, common::Italian, RegionalFormat::italian());
        auto& v = verificationWindow(w);
        for (forms::Control* c : v.controls()) {
            if (c->kind() == forms::ControlKind::TextBox) c->setText("1,23");
            if (c->name().starts_with("Label")) c->setCaption("nota");
        }
        for (forms::TextBox* ratio : v.ratioBoxes())
            ratio->setBackColor(forms::colors::red);
        for (forms::Label* note : {&v.nota_tre_bordi, &v.nota_elemento_sottile})
            note->setBorder(true);
        for (forms::Control* c : std::initializer_list<forms::Control*>{
                 &v.Command2, &v.Command4, &v.Label47, &v.Label41, &v.esponente_N, &v.esponente_V})
            c->setVisible(true);
        for (forms::Control* c :
             std::initializer_list<forms::Control*>{v.tension[3].ratio, v.shear[2].ratio, &v.Frame2})
            c->setVisible(false);
        v.Picture1.canvas().line(0, 0, 100, 100);
        auto& cert = static_cast<designer::results::CertificationWindow&>(
            program.form(designer::results::detailsOf(*family).certification));
        cert.tauRkcr.setText("12,00");
        program.form(designer::results::detailsOf(*family).shear).show();
        program.form(designer::results::detailsOf(*family).loads).show();
        w.messaggio_verifica.setCaption("Attenzione! È necessario completare tutti i campi richiesti.");
        w.messaggio_verifica.setBackColor(forms::colors::yellow);

        w.NSd.userType("5");

        for (forms::Control* c : v.controls()) {
            if (c->kind() == forms::ControlKind::TextBox) {
                EXPECT_EQ(c->text(), "") << c->name();
            }
        }
        for (forms::TextBox* ratio : v.ratioBoxes())
            EXPECT_EQ(ratio->backColor(), readOnly) << ratio->name();
        for (forms::Label* note : {&v.nota_tre_bordi, &v.nota_5223g, &v.nota_5224f, &v.nota_5226,
                                   &v.nota_5234i, &v.nota_elemento_sottile})
            EXPECT_EQ(note->caption(), "") << note->name();
        EXPECT_FALSE(v.nota_tre_bordi.border());
        EXPECT_EQ(v.esponente_N.caption(), "a");
        EXPECT_EQ(v.esponente_N.font().name, "Symbol");
        // No stray alpha beside an interaction that has no result.
        EXPECT_FALSE(v.esponente_N.visible());
        EXPECT_FALSE(v.esponente_V.visible());
        EXPECT_FALSE(v.Command2.visible());
        EXPECT_FALSE(v.Command4.visible());
        EXPECT_FALSE(v.Label47.visible());
        EXPECT_FALSE(v.Label41.visible());
        EXPECT_TRUE(v.tension[3].ratio->visible());
        EXPECT_TRUE(v.Frame2.visible());
        // The bar verification shows its edge row again itself when its next run needs it.
        EXPECT_EQ(v.shear[2].ratio->visible(), family->rods());
        EXPECT_TRUE(v.Picture1.canvas().items().empty());
        EXPECT_EQ(cert.tauRkcr.text(), "");
        EXPECT_EQ(w.messaggio_verifica.caption(), "");
        EXPECT_EQ(w.messaggio_verifica.backColor(), readOnly);
        EXPECT_EQ(program.form(designer::results::detailsOf(*family).shear).visible(), family->rods());
        EXPECT_EQ(program.form(designer::results::detailsOf(*family).loads).visible(), family->rods());
        program.unloadAll();
    }
}

TEST_F(InputWindows, ListChoiceAndCrackControlHideTheDetailWindows) {
    InputWindow& w = openInput(base::rodFamily, common::Italian, RegionalFormat::italian());
    const std::function<void()> actions[] = {
        [&w] { w.armatura_supporto.userChoose(1); }, [&w] { w.armatura_fessurazione.userClick(); },
        [&w] { w.numero_ancoranti.userChoose(4); }, [&w] { w.Frame9.userClick(); }};
    for (const auto& action : actions) {
        program.form("Ancoraggi2").show();
        program.form("Soll").show();
        verificationWindow(w).betaN_acciaio.setText("0,50");
        action();
        EXPECT_FALSE(program.form("Ancoraggi2").visible());
        EXPECT_FALSE(program.form("Soll").visible());
    }
    // The heading of a list is no choice: nothing runs.
    program.form("Ancoraggi2").show();
    verificationWindow(w).betaN_acciaio.setText("0,50");
    w.armatura_supporto.userChoose(0);
    EXPECT_TRUE(program.form("Ancoraggi2").visible());
    EXPECT_EQ(verificationWindow(w).betaN_acciaio.text(), "0,50");
}

TEST(KeyFilter, TurnsACommaIntoAPointAndRefusesWhatIsNoNumber) {
    const struct {
        int key;
        const char* text;
        int selStart, selLength;
        int expected;
    } cases[] = {
        {'7', "", 0, 0, '7'},
        {'0', "12", 2, 0, '0'},
        {',', "12", 2, 0, '.'},
        {'.', "12", 2, 0, '.'},
        {',', "12.5", 4, 0, 0},
        {'.', "12.5", 4, 0, 0},
        {',', "12.5", 2, 1, '.'},
        {'.', "12.5", 0, 4, '.'},
        {'-', "", 0, 0, '-'},
        {8, "12", 2, 0, 8},
        {3, "12", 0, 2, 3},
        {22, "", 0, 0, 22},
        {24, "12", 0, 2, 24},
        {26, "", 0, 0, 26},
        {'a', "", 0, 0, 0},
        {'E', "1", 1, 0, 0},
        {' ', "1", 1, 0, 0},
        {'\r', "1", 1, 0, 0},
        {'+', "", 0, 0, 0},
        // A minus sign goes only in front, once: "1-5" would read 1.
        {'-', "15", 0, 0, '-'},
        {'-', "15", 1, 0, 0},
        {'-', "15", 2, 0, 0},
        {'-', "-15", 0, 0, 0},
        {'-', "-15", 0, 1, '-'},
        {'-', "-15", 0, 3, '-'},
        {'-', "-15", 1, 0, 0},
        {'-', "1-", 0, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(designer::input::filtro_numerico(c.key, c.text, c.selStart, c.selLength), c.expected)
            << static_cast<char>(c.key) << " into \"" << c.text << "\"";
}

TEST_F(InputWindows, TypedBoxesFilterTheirKeys) {
    InputWindow& w = openInput(base::barFamily, common::Italian, RegionalFormat::italian());
    w.c1.setFocus();
    // The second comma is refused with its message; the letters go without one.
    services.queueAnswer(services::Answer::Ok);
    for (const char key : std::string("1a2,5,x"))
        w.c1.userKey({0, 0}, key);
    EXPECT_EQ(w.c1.text(), "12.5");
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(services.messages().back().text,
              "La casella c1 ha già il separatore decimale: un numero ne ha uno solo e si scrive senza "
              "separatore delle migliaia (1000).");
}

TEST(KeyFilter, NumberFormOfATextThatCameWithoutKeys) {
    const struct {
        const char* text;
        int caret;
        const char* expected;
        int expectedCaret;
    } cases[] = {
        {"12,5", 4, "12.5", 4},  {"12.5", 4, "12.5", 4}, {"1-5", 3, "15", 2}, {"-12,5 kN", 8, "-12.5", 5},
        {"--3", 3, "-3", 2},     {" 20 ", 4, "20", 2},   {"abc", 3, "", 0},   {"1.234,5", 7, "1.2345", 6},
        {"1a2,5", 3, "12.5", 2}, {"\t7\r\n", 4, "7", 1}, {"-", 1, "-", 1},    {"12\xc2\xb0", 4, "12", 2},
        {"", 0, "", 0},
    };
    for (const auto& c : cases) {
        int caret = c.caret;
        EXPECT_EQ(designer::input::numericText(c.text, caret), c.expected) << c.text;
        EXPECT_EQ(caret, c.expectedCaret) << c.text;
    }
}

// A text that reaches a typed box at once (a paste, a cut, a drop) is taken as the keys would have
// taken it typed in full, and clears the results as any change does; a text the keys would not take
// in full is refused whole: the box keeps its text and beeps. One separator is the decimal point,
// unless it is the one that separates thousands under the regional format and three digits follow
// it: such a text ("1,000" English, "-12.500" Italian) is refused with the message that names the
// box and proposes both readings in the format's notation. Two separators are refused the same way.
// A lever arm pasted negative is taken here, as typed, and refused by "Calcola".
TEST_F(InputWindows, PastedTextIsTakenWholeOrRefusedWhole) {
    using Outcome = tenacor::testing::PasteOutcome;
    const auto separators = [](const char* box, const char* example) {
        return "Il valore incollato in " + std::string(box) +
               " (1,234.5) ha più di un separatore: un numero ha un solo separatore decimale, " + example +
               ", e si scrive senza separatore delle migliaia (1000).";
    };
    const std::string dueIt = separators("MSd3", "la virgola (12,5)"),
                      dueEn = separators("MSd3", "il punto (12.5)");
    const std::string thousand =
        "Il valore incollato in NSd (1,000): la virgola seguita da tre cifre potrebbe separare le migliaia. "
        "Scrivere il numero senza separatore delle migliaia (1000), oppure con il punto (1.000) se ha tre "
        "decimali.";
    const std::string twelveThousand =
        "Il valore incollato in MSd3 (-12.500): il punto seguito da tre cifre potrebbe separare le migliaia. "
        "Scrivere il numero senza separatore delle migliaia (-12500), oppure con la virgola (-12,500) se ha "
        "tre decimali.";
    const struct {
        const char* box;
        const char* before;
        const char* pasted;
        Outcome italian; // under an Italian regional format
        Outcome english; // under an English one
    } cases[] = {
        // The format's decimal separator, or the other one where no thousands can be read.
        {"Text55", "7", "12,5", {"12.5", nullptr}, {"12.5", nullptr}},
        {"Text10", "7", "80,5", {"80.5", nullptr}, {"80.5", nullptr}},
        {"Text2", "1", "1,5", {"1.5", nullptr}, {"1.5", nullptr}},
        {"Text14", "7", "300,0", {"300.0", nullptr}, {"300.0", nullptr}},
        {"Text50", "7", "150.5", {"150.5", nullptr}, {"150.5", nullptr}},
        {"Text6", "7", "-12,5", {"-12.5", nullptr}, {"-12.5", nullptr}},
        {"Text6", "7", "", {"", nullptr}, {"", nullptr}},
        // A typographic minus: the load would change sign.
        {"Text6",
         "7",
         "\xe2\x88\x92"
         "5",
         {nullptr, nullptr},
         {nullptr, nullptr}},
        {"Text6", "7", "1e3", {nullptr, nullptr}, {nullptr, nullptr}},
        {"Text6", "7", "2.5E+3", {nullptr, nullptr}, {nullptr, nullptr}},
        {"Text6", "7", "1,234.5", {nullptr, dueIt.c_str()}, {nullptr, dueEn.c_str()}},
        {"Text58", "7", "1-5", {nullptr, nullptr}, {nullptr, nullptr}},
        {"Text6", "7", "-0,75 kNm", {nullptr, nullptr}, {nullptr, nullptr}},
        {"Text33", "7", " 250 ", {nullptr, nullptr}, {nullptr, nullptr}},
        {"Text85", "7", "abc", {nullptr, nullptr}, {nullptr, nullptr}},
        // Three decimals after the format's decimal separator are decimals; after the other one
        // they may be a thousand.
        {"Text55", "7", "1,000", {"1.000", nullptr}, {nullptr, thousand.c_str()}},
        {"Text6", "7", "-12.500", {nullptr, twelveThousand.c_str()}, {"-12.500", nullptr}},
        // Decimals that no thousands separator could make.
        {"Text55", "7", "0,125", {"0.125", nullptr}, {"0.125", nullptr}},
        {"Text55", "7", "0.125", {"0.125", nullptr}, {"0.125", nullptr}},
        {"Text55", "7", "1234.5", {"1234.5", nullptr}, {"1234.5", nullptr}},
        {"Text55", "7", "1234.567", {"1234.567", nullptr}, {"1234.567", nullptr}},
        {"Text55", "7", "1.0000", {"1.0000", nullptr}, {"1.0000", nullptr}},
        {"Text1", "7", "-5", {"-5", nullptr}, {"-5", nullptr}},
    };
    for (const base::Family* family : {&base::rodFamily, &base::barFamily}) {
        for (const RegionalFormat& format : {RegionalFormat::italian(), RegionalFormat::english()}) {
            InputWindow& w = openInput(*family, common::Italian, format);
            w.braccio_leva.userChoose(1);
            for (const auto& c : cases) {
                if (w.find(c.box) == nullptr) continue;
                const Outcome& wanted = format == RegionalFormat::italian() ? c.italian : c.english;
                SCOPED_TRACE(std::string(designer::input::inputWindowName(*family)) + " " + c.box + " \"" +
                             c.pasted + "\"");
                // A refused paste is no change: the results stay.
                expectPaste(services, w.control<forms::TextBox>(c.box), c.before, c.pasted, wanted,
                            [&w] { w.messaggio_verifica.setCaption("avviso"); });
                EXPECT_EQ(w.messaggio_verifica.caption(), wanted.after != nullptr ? "" : "avviso");
            }
            program.unloadAll();
        }
    }
}

// Texts that code puts into the boxes keep their form: a project file's value (a number with an
// exponent, which the point reading takes whole) and the fixed embedment depth that the catalogue
// writes, in the regional format, for the polyester product.
TEST_F(InputWindows, TextsPutByCodeAreKeptAsTheyCome) {
    InputWindow& w = openInput(base::rodFamily, common::Italian, RegionalFormat::italian());
    {
        const InputWindow::TextsFromCode code(w);
        w.NSd.setText("1E3");
    }
    EXPECT_EQ(w.NSd.text(), "1E3");
    // Without the mark, the same text is taken as one that came without the keys.
    w.NSd.setText("1E3 ");
    EXPECT_EQ(w.NSd.text(), "13");
    w.condizione_cls.userChoose(2);
    w.perforazione.userChoose(1);
    choose(w.prodotto, std::string("Tenacor GM LS"));
    choose(w.d, std::string("12"));
    ASSERT_TRUE(w.hef.locked());
    EXPECT_NE(w.hef.text().find(','), std::string::npos) << w.hef.text();
}

// New: the new-design state, whatever was on screen.
TEST_F(InputWindows, NewAfterASeismicC2DesignWithOneAnchorAndALeverArm) {
    InputWindow& w = openInput(base::rodFamily, common::Italian, RegionalFormat::italian());
    w.braccio_leva.userChoose(2);
    w.e1.setText("30");
    w.alfaM.setText("2");
    w.numero_ancoranti.userChoose(0);
    w.verifica_sismica.userClick();
    w.categoria_C2.userClick();
    w.riempimento_fori.userClick();
    w.h.setText("300");
    w.control("Text14").setText("250");
    w.messaggio_verifica.setCaption("avviso");
    // No design window opens Help19: a plain window of that name stands for it.
    program.define("Help19", [](forms::Program& p) { return std::make_unique<forms::Form>(p, "Help19"); });
    for (const char* window : {"Ancoraggi2", "Ancoraggi8", "vertici", "Help1", "Help18", "Help19", "Help1EN"})
        program.form(window).show();

    services.queueAnswer(services::Answer::No); // the changed design is discarded
    designer::input::nuovo_progetto(program, program.form<designer::shell::MDIForm1>().dialogo_file());

    EXPECT_EQ(w.verifica_sismica.value(), 0);
    EXPECT_FALSE(w.categoria_C1.value());
    EXPECT_FALSE(w.categoria_C2.value());
    EXPECT_FALSE(w.categoria_C2.visible());
    EXPECT_FALSE(w.riempimento_fori.visible());
    EXPECT_EQ(w.riempimento_fori.value(), 0);
    EXPECT_EQ(w.condizione_cls.listIndex(), 0);
    EXPECT_TRUE(w.condizione_cls.enabled());
    EXPECT_TRUE(w.braccio_leva.enabled());
    EXPECT_EQ(w.braccio_leva.listIndex(), 0);
    EXPECT_FALSE(w.Label14.visible());
    EXPECT_FALSE(w.Label92.visible());
    EXPECT_EQ(w.prodotto.listCount(), 1);
    EXPECT_EQ(w.prodotto.text(), "Scelta del prodotto");
    EXPECT_EQ(w.campo_temperatura.text(), "Temperatura di esercizio");
    EXPECT_EQ(w.numero_ancoranti.text(), "4");
    EXPECT_TRUE(w.schizzi_disposizione()[3]->visible());
    EXPECT_FALSE(w.schizzi_disposizione()[0]->visible());
    for (forms::TextBox* box : {&w.s1, &w.s2, &w.eN1, &w.eN2, &w.MSd1, &w.MSd2, &w.eV1, &w.eV2, &w.MSd3}) {
        EXPECT_EQ(box->text(), "") << box->name();
        EXPECT_FALSE(box->locked()) << box->name();
        EXPECT_EQ(box->backColor(), forms::colors::windowBackground) << box->name();
    }
    EXPECT_EQ(w.h.text(), "");
    EXPECT_EQ(w.control("Text14").text(), "");
    EXPECT_FALSE(w.e1.visible());
    EXPECT_EQ(w.e1.text(), "30");
    EXPECT_EQ(w.messaggio_verifica.caption(), "");
    for (const char* closed : {"Ancoraggi2", "Ancoraggi8", "vertici", "Help1", "Help18"})
        EXPECT_FALSE(program.isLoaded(closed)) << closed;
    for (const char* open : {"Help19", "Help1EN", "Ancoraggi3"})
        EXPECT_TRUE(program.isLoaded(open)) << open;

    // New twice: nothing changes on screen; a window opened in between closes.
    const auto before = snapshot(w);
    program.form("Ancoraggi4").show();
    designer::input::nuovo_progetto(program, program.form<designer::shell::MDIForm1>().dialogo_file());
    expectSameState(before, snapshot(w), "second New");
    EXPECT_FALSE(program.isLoaded("Ancoraggi4"));

    // A lever-arm case chosen again shows the old values.
    w.braccio_leva.userChoose(1);
    EXPECT_TRUE(w.e1.visible());
    EXPECT_EQ(w.alfaM.text(), "2");
}

// Beside each edge distance of both input windows a mark draws the side it means thick, as the plan
// draws it: c1 (Text85) at the left, c2 (Text87) at the top, c3 (Text45) at the right, c4 (Text46) at
// the bottom.
TEST_F(InputWindows, EdgeBoxesShowTheSideTheyMean) {
    const struct {
        const char* box;
        int side; // 1 left, 2 top, 3 right, 4 bottom
    } edges[] = {{"Text85", 1}, {"Text87", 2}, {"Text45", 3}, {"Text46", 4}};
    for (const base::Family* family : {&base::rodFamily, &base::barFamily}) {
        InputWindow& w = openInput(*family, common::English, RegionalFormat::english());
        for (const auto& e : edges)
            for (int side = 1; side <= 4; ++side) {
                SCOPED_TRACE(std::string(designer::input::inputWindowName(*family)) + " " + e.box + " side " +
                             std::to_string(side));
                const auto& line = w.control<forms::LineControl>("lato" + std::to_string(side) + "_" + e.box);
                EXPECT_EQ(line.container(), w.control(e.box).container());
                EXPECT_EQ(line.borderWidth, side == e.side ? 3 : 1);
                EXPECT_LT(line.left() + line.width(), w.control(e.box).left());
            }
        program.unloadAll();
    }
}

TEST_F(InputWindows, NewAfterAPolyesterDesignInEnglishLeavesTheOtherFamilyAlone) {
    program.form("Barre1").hide();
    auto& bars = static_cast<InputWindow&>(program.form("Barre1"));
    bars.h.setText("123");
    InputWindow& w = openInput(base::rodFamily, common::English, RegionalFormat::english());
    w.condizione_cls.userChoose(2);
    w.perforazione.userChoose(1);
    choose(w.prodotto, std::string("Tenacor GM LS"));
    choose(w.d, std::string("12"));
    ASSERT_TRUE(w.hef.locked());
    ASSERT_FALSE(w.campo_temperatura.visible());

    services.queueAnswer(services::Answer::No); // the changed design is discarded
    designer::input::nuovo_progetto(program, program.form<designer::shell::MDIForm1>().dialogo_file());

    EXPECT_TRUE(w.campo_temperatura.visible());
    EXPECT_TRUE(w.condizione_foro.visible());
    EXPECT_FALSE(w.control("Label17").visible());
    EXPECT_FALSE(w.control("Label91").visible());
    EXPECT_EQ(w.hef.text(), "");
    EXPECT_FALSE(w.hef.locked());
    EXPECT_EQ(w.hef.backColor(), forms::colors::windowBackground);
    EXPECT_EQ(w.hefmin.text(), "");
    EXPECT_EQ(w.hefmax.text(), "");
    EXPECT_EQ(w.prodotto.text(), "Product");
    EXPECT_EQ(w.d.text(), "Choose product first");
    EXPECT_EQ(bars.h.text(), "123");
}

// The request to complete the boxes names the field that stopped the run: a box by its symbol, a
// list by its heading or its label, a choice by its frame, in the window's language.
TEST_F(InputWindows, TheRequestToCompleteNamesTheMissingField) {
    const struct {
        const char* control;
        const char *italian, *english;
    } cases[] = {
        {"Text10", "h_ef", "h_ef"},
        {"Text3", "M_1,Sd", "M_1,Sd"},
        {"Text19", "e_N,1", "e_N,1"},
        {"Text58", "V_Sd,1", "V_Sd,1"},
        {"Combo3", "Condizioni del supporto", "Concrete Conditions"},
        {"Combo7", "Tipologia di perforazione", "Drilling method"},
        {"Combo1", "Diametro", "Diameter"},
        {"Combo12", "Acciaio", "Steel"},
    };
    for (const int lingua : {common::Italian, common::English}) {
        InputWindow& w = openInput(base::rodFamily, lingua, RegionalFormat::italian());
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.control) + " " + std::to_string(lingua));
            w.control(c.control).setFocus();
            w.askToCompleteFields();
            EXPECT_EQ(
                w.messaggio_verifica.caption(),
                lingua == common::Italian
                    ? std::string("      Attenzione! È necessario completare tutti i campi richiesti. Primo "
                                  "campo da completare: ") +
                          c.italian + "."
                    : std::string("          Caution! It is necessary to complete all required boxes. First "
                                  "box to complete: ") +
                          c.english + ".");
        }
        // A field that could not take the focus is named all the same.
        w.setMissingField(w.numero_ancoranti);
        w.askToCompleteFields();
        EXPECT_NE(w.messaggio_verifica.caption().find(lingua == common::Italian
                                                          ? "completare: Numero ancoraggi."
                                                          : "complete: Number of anchors."),
                  std::string::npos);
        program.unloadAll();
    }
}

namespace {

// Every help icon of the input windows opens its page at the top left of the screen, titled and
// written in the language in force; another language code opens none.
TEST_F(InputWindows, EveryHelpIconOpensItsPageInTheLanguageInForce) {
    const struct {
        const char* icon;
        const char* page;
        const char* italian; // the heading of each page
        const char* english;
    } icons[] = {
        {"aiuto1", "Help1", "Categorie di prestazione sismica (TR 045)",
         "Seismic performance categories (TR 045)"},
        {"aiuto15", "Help18", "Riempimento dei fori", "Hole filling"},
        {"aiuto13", "Help13", "Campo di temperatura e condizioni del foro",
         "Temperature range and hole conditions"},
        {"aiuto6", "Help6", "Braccio di leva del carico di taglio", "Lever arm of the shear load"},
        {"Aiuto7", "Help7", "Braccio di leva: e<sub>1</sub> e α<sub>M</sub>",
         "Lever arm: e<sub>1</sub> and α<sub>M</sub>"},
    };
    for (const Family* family : {&rodFamily, &barFamily})
        for (const int lingua : {common::Italian, common::English, 2}) {
            SCOPED_TRACE(std::string(designer::input::inputWindowName(*family)) + " " +
                         std::to_string(lingua));
            InputWindow& w = openInput(*family, lingua, RegionalFormat::italian());
            // The seismic icons show with the seismic option, e1 and alpha_M with a lever arm.
            w.verifica_sismica.userClick();
            for (const auto& i : icons) {
                SCOPED_TRACE(i.icon);
                if (std::string(i.icon) == "Aiuto7") {
                    w.verifica_sismica.userClick();
                    w.braccio_leva.userChoose(1);
                }
                auto& icon = w.control(i.icon);
                ASSERT_TRUE(icon.shown());
                icon.userClick();
                const std::string page = std::string(i.page) + (lingua == common::English ? "EN" : "");
                if (lingua != common::Italian && lingua != common::English) {
                    EXPECT_FALSE(program.isLoaded(i.page));
                    EXPECT_FALSE(program.isLoaded(std::string(i.page) + "EN"));
                    continue;
                }
                forms::Form& help = program.form(page);
                EXPECT_TRUE(help.visible());
                EXPECT_EQ(help.caption(), lingua == common::Italian ? "Aiuto" : "Help");
                EXPECT_EQ(help.left(), 0);
                EXPECT_EQ(help.top(), 0);
                const std::string text = help.control<forms::Document>("OLE1").richText();
                EXPECT_NE(text.find(std::string("<h3>") +
                                    (lingua == common::Italian ? i.italian : i.english) + "</h3>"),
                          std::string::npos)
                    << text;
            }
            program.unloadAll();
        }
}

} // namespace
