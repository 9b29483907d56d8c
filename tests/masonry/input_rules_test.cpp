// Rules of the input window that scripts cannot reach easily: the key filter and the clearing of
// the results by every input change.
#include "common/looks.h"
#include "masonry/input/key_filter.h"
#include "masonry_fixture.h"
#include "tests/common/page_keys_check.h"
#include "tests/common/paste_check.h"

namespace tenacor::testing {
namespace {

using masonry::input::filtro_numerico;

TEST(KeyFilter, NumbersBelowOneAndSignsWhereActionsMayBeNegative) {
    struct Case {
        int key;
        const char* text;
        int selStart, selLength;
        bool withSign;
        int wanted;
    };
    const Case cases[] = {
        {'0', "", 0, 0, false, '0'},    // "0.5" from an empty box
        {'.', "", 0, 0, false, '.'},    // ".5" too
        {',', "12", 2, 0, false, '.'},  // a comma is a point
        {'.', "1.2", 3, 0, false, 0},   // one point only
        {'.', "1.2", 0, 3, false, '.'}, // unless it is replaced
        {'-', "", 0, 0, false, 0},      // no sign in a geometry box
        {'-', "", 0, 0, true, '-'},     // a force may be negative
        {'-', "5", 1, 0, true, 0},      // but only in front
        {'-', "-5", 0, 0, true, 0},     // and once
        {'a', "", 0, 0, true, 0},       {' ', "", 0, 0, true, 0}, {8, "5", 1, 0, false, 8}, // backspace
        {22, "", 0, 0, false, 0},                                                           // Ctrl+V
    };
    for (const Case& c : cases)
        EXPECT_EQ(filtro_numerico(c.key, c.text, c.selStart, c.selLength, c.withSign), c.wanted)
            << char(c.key) << " on " << c.text;
}

TEST_F(MasonryProgram, EveryInputChangeClearsResultsAndButtons) {
    auto& m = openMasonry(common::Italian, RegionalFormat::italian());
    auto showResults = [&] {
        resultsWindow().betaN_acciaio.setText("0,50");
        resultsWindow().betaN_acciaio.setBackColor(forms::colors::lightGreen);
        m.Command4.setVisible(true);
        m.Command2.setVisible(true);
    };
    auto cleared = [&] {
        return resultsWindow().betaN_acciaio.text().empty() && !m.Command4.visible() &&
               !m.Command2.visible() &&
               resultsWindow().betaN_acciaio.backColor() == common::colore_sola_lettura;
    };
    showResults();
    numero_ancoranti(m, "2");
    EXPECT_TRUE(cleared()) << "two anchors";
    showResults();
    numero_ancoranti(m, "4"); // empties no box, and still clears
    EXPECT_TRUE(cleared()) << "four anchors";
    showResults();
    m.confinamento1.setListIndex(1);
    EXPECT_TRUE(cleared()) << "confinement";
    showResults();
    m.sigmad.setText("0.3");
    EXPECT_TRUE(cleared()) << "wall compression";
    showResults();
    m.braccio_leva.selectQuietly(1);
    m.aggiorna_braccio_leva();
    EXPECT_TRUE(cleared()) << "lever arm";
}

} // namespace
} // namespace tenacor::testing

namespace tenacor::testing {
namespace {

TEST_F(MasonryProgram, LeverArmHelpScrollsOnASmallScreen) {
    // A screen lower than the page, 150 pixels of 15 twips: the bar is the screen less 1000 twips,
    // the window 300 more, and the bar runs over what the window does not show.
    services.setScreen({1024 * 15, 150 * 15, 15, 15});
    openMasonry(common::Italian, RegionalFormat::italian());
    program.form<masonry::input::Muratura>().aiuto6.userClick();
    forms::Form& help = program.form("Help8M");
    auto& bar = help.control<forms::ScrollBar>("VScroll1");
    forms::Control& page = help.control("OLE1");
    const int content = page.height() + (help.height() - help.clientHeight());
    EXPECT_TRUE(bar.visible());
    EXPECT_EQ(bar.height(), 1250);
    EXPECT_EQ(help.height(), 1550);
    EXPECT_GT(content, 1250);
    EXPECT_EQ(bar.max(), content - 1250);
    EXPECT_EQ(bar.smallChange, 150);
    // The page follows the bar and comes back to its place.
    const int top = page.top();
    bar.userScroll(150);
    EXPECT_EQ(page.top(), top - 150);
    bar.userScroll(0);
    EXPECT_EQ(page.top(), top);
}

// On an ordinary screen the lever-arm page shows whole, as high as its text, without a bar.
TEST_F(MasonryProgram, LeverArmHelpShowsWholeOnAnOrdinaryScreen) {
    services.setScreen({1366 * 15, 768 * 15, 15, 15});
    openMasonry(common::Italian, RegionalFormat::italian());
    program.form<masonry::input::Muratura>().aiuto6.userClick();
    forms::Form& help = program.form("Help8M");
    EXPECT_FALSE(help.control("VScroll1").visible());
    EXPECT_FALSE(help.control("HScroll1").visible());
    EXPECT_EQ(help.control("OLE1").height(), help.clientHeight());
    EXPECT_LT(help.height(), 768 * 15 / 2);
}

TEST_F(MasonryProgram, LeverArmHelpSaysWhatTheVerificationDoes) {
    // A bearing layer takes the lever arm away only up to half the rod diameter; beyond it the rod
    // bends free (alpha_M 1), with its bending resistance reduced by its tension.
    openMasonry(common::Italian, RegionalFormat::italian());
    const struct {
        const char* window;
        const char* said;
        const char* notSaid;
        const char* tension;
    } helps[] = {{"Help8M", "metà del diametro", "incastro è considerato pieno", "ridotto dalla trazione"},
                 {"Help8MEN", "half the rod diameter", "fully restrained", "reduced by the tension"}};
    for (const auto& h : helps) {
        const std::string& text = program.form(h.window).control<forms::Document>("OLE1").richText();
        EXPECT_NE(text.find(h.said), std::string::npos) << h.window;
        EXPECT_EQ(text.find(h.notSaid), std::string::npos) << h.window;
        EXPECT_NE(text.find(h.tension), std::string::npos) << h.window;
    }
}

} // namespace
} // namespace tenacor::testing

namespace tenacor::testing {
namespace {

// Whatever the screen, the page keys scroll the document area from the input window, the results
// window and the detail and loads windows; the window they come from stays in front.
TEST_F(MasonryProgram, PageKeysScrollTheDocumentAreaFromEveryWindow) {
    services.setScreen({1920 * 15, 1080 * 15, 15, 15});
    auto& m = openMasonry(common::English, RegionalFormat::english());
    EXPECT_EQ(program.form("MDIForm1").height(), 13800); // kept its size: no fit to the screen
    fourRods(m);
    m.Command10.userClick();
    m.Command4.userClick();
    program.form("Ancoraggi88").control("Command10").userClick();
    expectPageKeysScrollFrom(
        program, {"Muratura", "Ancoraggi33", "Ancoraggi44", "Ancoraggi22", "Ancoraggi88", "Soll"});
}

} // namespace
} // namespace tenacor::testing

namespace tenacor::testing {
namespace {

TEST_F(MasonryProgram, ASpanishSystemGetsEnglishAndTheFileNoOtherCode) {
    services.setSystemLanguageId(1034);
    services.setNumberFormat(RegionalFormat::english());
    masonry::programEntry().start(program);
    EXPECT_EQ(common::lingua(program), common::English);
    std::ifstream file(folder / "lang.ini", std::ios::binary);
    std::string line;
    std::getline(file, line);
    EXPECT_EQ(line, " 1\r");
    EXPECT_EQ(program.form("MDIForm1").control("Norma").caption(), "Codes");
}

// A text that reaches a box at once (a paste) is taken as its keys would take it typed in full, or
// refused whole: the box keeps its text and beeps. A comma is the decimal point under an Italian
// regional format only, and a text that holds one is refused under an English one, naming the box.
// A separator followed by three digits may be a thousands separator under either format, and a sign
// that the box's keys do not take is below its least value: both are refused with a message that
// names the box.
TEST_F(MasonryProgram, PastedTextIsTakenWholeOrRefusedWhole) {
    using Outcome = tenacor::testing::PasteOutcome;
    const std::string dueIt =
        "Il valore incollato in MSd1 (1,234.5) ha più di un separatore: un numero ha un solo separatore "
        "decimale, la virgola (12,5), e si scrive senza separatore delle migliaia (1000).";
    const std::string dueEn =
        "Il valore incollato in MSd1 (1,234.5) ha più di un separatore: un numero ha un solo separatore "
        "decimale, il punto (12.5), e si scrive senza separatore delle migliaia (1000).";
    const char* braccio =
        "Il valore di e1 (-5) non può essere usato nel calcolo: deve essere maggiore di 0 mm.";
    const char* stress =
        "Il valore di sigmad (-1) non può essere usato nel calcolo: non può essere minore di "
        "0 N/mm².";
    const char* thousandsIt =
        "Il valore incollato in NSd (12.500): il punto seguito da tre cifre potrebbe separare le migliaia. "
        "Scrivere il numero senza separatore delle migliaia (12500), oppure con la virgola (12,500) se ha "
        "tre decimali.";
    const char* thousandsEn =
        "Il valore incollato in NSd (12,500): la virgola seguita da tre cifre potrebbe separare le migliaia. "
        "Scrivere il numero senza separatore delle migliaia (12500), oppure con il punto (12.500) se ha tre "
        "decimali.";
    const struct {
        const char* box;
        const char* before;
        const char* pasted;
        Outcome italian; // under an Italian regional format
        Outcome english; // under an English one
    } cases[] = {
        {"Text3", "1", "-5", {"-5", nullptr}, {"-5", nullptr}}, // M_Sd,1 may act either way
        {"Text3", "1", ".5", {".5", nullptr}, {".5", nullptr}}, // a value below one
        {"Text3", "1", "12,5", {"12.5", nullptr}, {"12.5", nullptr}},
        {"Text3",
         "1",
         "\xe2\x88\x92"
         "5",
         {nullptr, nullptr},
         {nullptr, nullptr}}, // typographic minus
        {"Text3", "1", "1e3", {nullptr, nullptr}, {nullptr, nullptr}},
        {"Text3", "1", "2.5E+3", {nullptr, nullptr}, {nullptr, nullptr}},
        {"Text3", "1", "1,234.5", {nullptr, dueIt.c_str()}, {nullptr, dueEn.c_str()}},
        {"Text1", "10", "-5", {nullptr, braccio}, {nullptr, braccio}}, // a lever arm has no sign
        {"Text7", "0", "-1", {nullptr, stress}, {nullptr, stress}},
        {"Text50", "100", "20abc", {nullptr, nullptr}, {nullptr, nullptr}},
        // Three decimals: a number after the format's decimal separator, maybe a thousand after the other.
        {"Text55", "1", "12.500", {nullptr, thousandsIt}, {"12.500", nullptr}},
        {"Text55", "1", "12,500", {"12.500", nullptr}, {nullptr, thousandsEn}},
        {"Text55", "1", "0.125", {"0.125", nullptr}, {"0.125", nullptr}},
    };
    for (const RegionalFormat& format : {RegionalFormat::italian(), RegionalFormat::english()}) {
        auto& m = openMasonry(common::Italian, format);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.box) + " \"" + c.pasted + "\"");
            tenacor::testing::expectPaste(services, m.control<forms::TextBox>(c.box), c.before, c.pasted,
                                          format == RegionalFormat::italian() ? c.italian : c.english);
        }
        program.unloadAll();
    }
}

// A check that puts its minimum into the box says so after its own words: the minimum and what
// the box holds now, in the language in force.
TEST_F(MasonryProgram, ReplacingChecksSayTheLimitAndTheNewValue) {
    const struct {
        int lingua;
        const char* wanted;
    } cases[] = {
        {common::Italian, "Valore distanza dal bordo c_1 minore del valore minimo (c_min = 50 mm: la casella "
                          "ora contiene 50)"},
        {common::English,
         "Edge distance c_1 is less than the minimum value (c_min = 50 mm: the box now holds 50)"},
        // A code the setting file does not know, set while the program runs: English, as every warning.
        {2, "Edge distance c_1 is less than the minimum value (c_min = 50 mm: the box now holds 50)"},
    };
    for (const auto& c : cases) {
        auto& m = openMasonry(c.lingua == common::Italian ? common::Italian : common::English,
                              RegionalFormat::english());
        common::lingua(program) = c.lingua;
        m.cmin.setText("50");
        m.c1.setText("30");
        services.queueAnswer(services::Answer::Ok);
        m.checkEdges(m.c1);
        ASSERT_FALSE(services.messages().empty());
        EXPECT_EQ(services.messages().back().text, c.wanted);
        EXPECT_EQ(services.messages().back().title, c.lingua == common::Italian ? "Attenzione" : "Caution");
        EXPECT_EQ(m.c1.text(), "50");
        program.unloadAll();
    }
}

// The four edge distances share c_min and the two spacings s_min: each warning names the box that
// now holds the limit, as the designer's do, in both languages.
TEST_F(MasonryProgram, LimitWarningsNameTheirBox) {
    for (const int lingua : {common::Italian, common::English}) {
        auto& m = openMasonry(lingua, RegionalFormat::english());
        const bool it = lingua == common::Italian;
        const struct {
            forms::TextBox* box;
            forms::TextBox* limit;
            const char* name;
        } cases[] = {{&m.c1, &m.cmin, "c_1"}, {&m.c2, &m.cmin, "c_2"}, {&m.c3, &m.cmin, "c_3"},
                     {&m.c4, &m.cmin, "c_4"}, {&m.s1, &m.smin, "s_1"}, {&m.s2, &m.smin, "s_2"}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const bool edge = c.limit == &m.cmin;
            c.limit->setText("120");
            c.box->setText("20");
            services.queueAnswer(services::Answer::Ok);
            if (edge)
                m.checkEdges(*c.box);
            else
                m.checkSpacings(*c.box);
            ASSERT_FALSE(services.messages().empty());
            const std::string symbol = edge ? "c_min" : "s_min";
            const std::string expected =
                it ? std::string(edge ? "Valore distanza dal bordo " : "Valore interasse ") + c.name +
                         " minore del valore minimo (" + symbol + " = 120 mm: la casella ora contiene 120)"
                   : std::string(edge ? "Edge distance " : "Spacing ") + c.name +
                         " is less than the minimum value (" + symbol + " = 120 mm: the box now holds 120)";
            EXPECT_EQ(services.messages().back().text, expected);
            EXPECT_EQ(c.box->text(), "120");
        }
        program.unloadAll();
    }
}

// Beside each edge distance a mark draws the side of the wall it means thick, as the masonry plan
// draws it: c1 (Text85) at the left, c2 (Text45) at the right, c3 (Text87) at the top, c4 (Text46) at
// the bottom.
TEST_F(MasonryProgram, EdgeBoxesShowTheSideTheyMean) {
    auto& m = openMasonry(common::Italian, RegionalFormat::italian());
    const struct {
        const char* box;
        int side; // 1 left, 2 top, 3 right, 4 bottom
    } edges[] = {{"Text85", 1}, {"Text45", 3}, {"Text87", 2}, {"Text46", 4}};
    for (const auto& e : edges)
        for (int side = 1; side <= 4; ++side) {
            SCOPED_TRACE(std::string(e.box) + " side " + std::to_string(side));
            const auto& line = m.control<forms::LineControl>("lato" + std::to_string(side) + "_" + e.box);
            EXPECT_EQ(line.container(), &m.Frame1);
            EXPECT_EQ(line.borderWidth, side == e.side ? 3 : 1);
            EXPECT_LT(line.left() + line.width(), m.control(e.box).left());
            EXPECT_GT(line.left(), m.control("symbol" + std::string(e.box)).left() +
                                       m.control("symbol" + std::string(e.box)).width());
        }
}

} // namespace
} // namespace tenacor::testing
