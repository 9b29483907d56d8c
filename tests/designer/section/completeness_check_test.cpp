// The completeness check: the first input missing or unusable, in its fixed order, gets the focus
// and stops the calculation with the caution text, a beep and no file.
#include "section_fixture.h"

#include <functional>
#include <string>

using namespace tenacor;
using namespace tenacor::testing;
using designer::input::Ancoraggi1;

namespace {

// A text that the keys cannot produce but a project file may hold.
void setAsFromFile(designer::input::InputWindow& in, forms::TextBox& box, const char* text) {
    const designer::input::InputWindow::TextsFromCode fromFile(in);
    box.setText(text);
}

std::string focus(const Ancoraggi1& in) {
    return in.activeControl() == nullptr ? std::string("none") : in.activeControl()->name();
}

TEST_F(RodDesign, FreshWindowStopsAtTheConcreteStateOrAtTheSeismicCategory) {
    auto& in = openInput(common::Italian, RegionalFormat::italian());
    EXPECT_FALSE(verificationWindow().controllo_dati());
    EXPECT_EQ(focus(in), "Combo3");
    in.verifica_sismica.setValue(1);
    in.categoria_C1.setValue(false);
    in.categoria_C2.setValue(false);
    EXPECT_FALSE(verificationWindow().controllo_dati());
    EXPECT_EQ(focus(in), "Option1");
}

TEST_F(RodDesign, FirstMissingInputGetsTheFocus) {
    using Change = std::function<void(Ancoraggi1&)>;
    const struct {
        const char* testCase;
        Change change;
        const char* focus; // "" when the check passes
    } cases[] = {
        {"complete", [](Ancoraggi1&) {}, ""},
        {"concrete class heading", [](Ancoraggi1& in) { in.classe_cls.setListIndex(0); }, "Combo4"},
        {"hef not a number", [](Ancoraggi1& in) { setAsFromFile(in, in.hef, "abc"); }, "Text10"},
        {"hef zero", [](Ancoraggi1& in) { in.hef.userType("0"); }, "Text10"},
        {"c3 empty", [](Ancoraggi1& in) { in.c3.userType(""); }, ""},
        {"c1 150, c3 empty", [](Ancoraggi1& in) { in.c1.userType("150"); }, ""},
        {"c3 not a number", [](Ancoraggi1& in) { setAsFromFile(in, in.c3, "abc"); }, "Text45"},
        {"s1 open and empty", [](Ancoraggi1& in) { in.s1.userType(""); }, "Text50"},
        {"s2 locked and empty",
         [](Ancoraggi1& in) {
             in.s2.userType("");
             in.s2.setLocked(true);
         },
         ""},
        {"tfix zero", [](Ancoraggi1& in) { in.tfix.userType("0"); }, "Text11"},
        {"h empty", [](Ancoraggi1& in) { in.h.userType(""); }, "Text33"},
        {"all loads empty",
         [](Ancoraggi1& in) {
             for (auto* box : {&in.NSd, &in.MSd1, &in.MSd2})
                 box->userType("");
         },
         "Text55"},
        {"only the torsion",
         [](Ancoraggi1& in) {
             for (auto* box : {&in.NSd, &in.MSd1, &in.MSd2})
                 box->userType("");
             in.MSd3.userType("2");
         },
         ""},
        {"eN2 not a number", [](Ancoraggi1& in) { setAsFromFile(in, in.eN2, "x"); }, "Text67"},
        {"MSd3 not a number", [](Ancoraggi1& in) { setAsFromFile(in, in.MSd3, "-"); }, "Text6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.testCase);
        // A new input window for each case.
        program.unload("Ancoraggi1");
        auto& in = openInput(common::Italian, RegionalFormat::italian());
        fill(in);
        c.change(in);
        in.dropFocus();
        EXPECT_EQ(verificationWindow().controllo_dati(), std::string(c.focus).empty());
        if (std::string(c.focus).empty())
            EXPECT_EQ(focus(in), "none");
        else
            EXPECT_EQ(focus(in), c.focus);
    }
}

TEST_F(RodDesign, ABoxIsANumberOnlyAsTheCalculationReadsIt) {
    // The calculation reads "12,5" as 12: it is refused under either regional format, named as no
    // number, rather than verified as 12 kN. A point decimal passes under both.
    for (const bool italian : {true, false}) {
        SCOPED_TRACE(italian ? "Italian" : "English");
        program.unload("Ancoraggi1");
        auto& in =
            openInput(common::English, italian ? RegionalFormat::italian() : RegionalFormat::english());
        fill(in);
        setAsFromFile(in, in.NSd, "12,5");
        in.dropFocus();
        services.queueAnswer(services::Answer::Ok);
        EXPECT_FALSE(verificationWindow().controllo_dati());
        EXPECT_EQ(focus(in), "Text55");
        EXPECT_EQ(services.messages().back().text,
                  "The value of NSd (12,5) is not a number: correct it to run the calculation.");
        in.NSd.userType("12.5");
        in.hef.userType("1.25e2");
        in.dropFocus();
        EXPECT_TRUE(verificationWindow().controllo_dati());
    }
}

TEST_F(RodDesign, ABoxTheProgramWroteIsReadInTheRegionalFormat) {
    // The catalogue writes a fixed depth in the regional format and locks the box: the check reads
    // it as the calculation does, so "125,00" is 125 under an Italian format; typed, the same text
    // would be read as 125 and ",00" left over, and is refused, named as no number. A locked text
    // that is no number is asked for as missing: the user cannot correct a locked box.
    const struct {
        RegionalFormat format;
        const char* written;
        bool locked;
        bool passes;
        const char* message = nullptr;
    } cases[] = {
        {RegionalFormat::italian(), "125,00", true, true},
        {RegionalFormat::english(), "125.00", true, true},
        {RegionalFormat::english(), "125,0x", true, false},
        {RegionalFormat::italian(), "1.125,50", true, true},
        {RegionalFormat::italian(), "125,00", false, false,
         "Il valore di hef (125,00) non è un numero: correggerlo per eseguire il calcolo."},
        {RegionalFormat::italian(), "125.00", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.written) + (c.locked ? " locked" : " typed"));
        program.unload("Ancoraggi1");
        auto& in = openInput(common::Italian, c.format);
        fill(in);
        setAsFromFile(in, in.hef, c.written);
        in.hef.setLocked(c.locked);
        in.dropFocus();
        const std::size_t before = services.messages().size();
        if (c.message != nullptr) services.queueAnswer(services::Answer::Ok);
        EXPECT_EQ(verificationWindow().controllo_dati(), c.passes);
        if (!c.passes) {
            EXPECT_EQ(focus(in), "Text10");
        }
        ASSERT_EQ(services.messages().size(), before + (c.message != nullptr ? 1 : 0));
        if (c.message != nullptr) {
            EXPECT_EQ(services.messages().back().text, c.message);
        }
    }
}

const std::string digits400(400, '9');

TEST_F(RodDesign, ANumberTheCalculationCannotCarryIsRefusedByName) {
    const struct {
        const char* testCase;
        forms::TextBox& (*box)(Ancoraggi1&);
        const char* text;
        const char* focus;
        const char* message; // English, English regional format
    } cases[] = {
        {"eccentricity 1e308", [](Ancoraggi1& in) -> forms::TextBox& { return in.eN1; }, "1e308", "Text19",
         "The value of eN1 (1e308) cannot be used in the calculation: its magnitude may not exceed 1,000,000 "
         "mm."},
        {"moment above the range", [](Ancoraggi1& in) -> forms::TextBox& { return in.MSd2; }, "-1000000.5",
         "Text4",
         "The value of MSd2 (-1000000.5) cannot be used in the calculation: its magnitude may not exceed "
         "1,000,000 kNm."},
        {"plate side of no area", [](Ancoraggi1& in) -> forms::TextBox& { return in.hfix; }, "0.001",
         "Text13",
         "The value of hfix (0.001) cannot be used in the calculation: the plate sides must be at least 0.01 "
         "mm."},
        {"negative plate side", [](Ancoraggi1& in) -> forms::TextBox& { return in.bfix; }, "-300", "Text14",
         "The value of bfix (-300) cannot be used in the calculation: the plate sides must be at least 0.01 "
         "mm."},
        // No double holds it: named as too large, not asked for as missing; the quote is cut.
        {"a number of 400 digits", [](Ancoraggi1& in) -> forms::TextBox& { return in.NSd; },
         digits400.c_str(), "Text55",
         "The value of NSd (999999999999999999999999...) cannot be used in the calculation: its magnitude "
         "may not exceed 1,000,000 kN."},
        // Below the least value of its box: a plate of negative thickness, an edge beyond the edge.
        {"negative plate thickness", [](Ancoraggi1& in) -> forms::TextBox& { return in.tfix; }, "-5",
         "Text11", "The value of tfix (-5) cannot be used in the calculation: it must be greater than 0 mm."},
        {"negative edge distance", [](Ancoraggi1& in) -> forms::TextBox& { return in.c3; }, "-40", "Text45",
         "The value of c3 (-40) cannot be used in the calculation: it may not be less than 0 mm."},
        // The point of a box is its decimal point: "1.000" of an earlier version's file is one.
        {"three decimals pass", [](Ancoraggi1& in) -> forms::TextBox& { return in.NSd; }, "1.000", "", ""},
        {"the largest value passes", [](Ancoraggi1& in) -> forms::TextBox& { return in.eV2; }, "1000000", "",
         ""},
        {"three decimals after a zero pass", [](Ancoraggi1& in) -> forms::TextBox& { return in.NSd; },
         "0.125", "", ""},
        {"an edge of 0 is no edge", [](Ancoraggi1& in) -> forms::TextBox& { return in.c3; }, "0", "", ""},
        {"a half without its zero passes", [](Ancoraggi1& in) -> forms::TextBox& { return in.NSd; }, ".5", "",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.testCase);
        program.unload("Ancoraggi1");
        auto& in = openInput(common::English, RegionalFormat::english());
        fill(in);
        const std::size_t before = services.messages().size();
        if (!std::string(c.focus).empty()) services.queueAnswer(services::Answer::Ok);
        setAsFromFile(in, c.box(in), c.text);
        in.dropFocus();
        EXPECT_EQ(verificationWindow().controllo_dati(), std::string(c.focus).empty());
        if (std::string(c.focus).empty()) {
            EXPECT_EQ(services.messages().size(), before);
            continue;
        }
        EXPECT_EQ(focus(in), c.focus);
        ASSERT_EQ(services.messages().size(), before + 1);
        EXPECT_EQ(services.messages().back().text, c.message);
        EXPECT_EQ(services.messages().back().title, "Caution");
    }
}

// "Calcola" on a refused value: its message alone, no request to complete the boxes, the text kept
// and nothing verified.
TEST_F(RodDesign, ARefusedValueIsNotAskedForAsMissing) {
    installSolver();
    auto& in = openInput(common::Italian, RegionalFormat::italian());
    fill(in);
    in.NSd.userType(digits400);
    services.queueAnswer(services::Answer::Ok);
    prepareCalculation();
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(services.messages().back().text,
              "Il valore di NSd (999999999999999999999999...) non può essere usato nel calcolo: in valore "
              "assoluto non può superare 1.000.000 kN.");
    EXPECT_EQ(services.beeps(), 0);
    EXPECT_EQ(in.messaggio_verifica.caption(), "");
    EXPECT_EQ(in.NSd.text(), digits400);
    EXPECT_EQ(focus(in), "Text55");
    EXPECT_FALSE(fs::exists(folder / "1.in"));
    EXPECT_EQ(verifications, 0);
}

TEST_F(RodDesign, IncompleteInputGivesTheCautionTextABeepAndNoFile) {
    installSolver();
    const struct {
        int lingua;
        const char* text;
    } languages[] = {
        {common::Italian,
         "      Attenzione! È necessario completare tutti i campi richiesti. Primo campo da completare: h."},
        {common::English,
         "          Caution! It is necessary to complete all required boxes. First box to complete: h."},
        {2, ""},
    };
    int beeps = 0;
    for (const auto& l : languages) {
        SCOPED_TRACE(l.lingua);
        program.unload("Ancoraggi1");
        auto& in = openInput(l.lingua, RegionalFormat::english());
        fill(in);
        in.h.userType("");
        verificationWindow().betaN_acciaio.setText("0.50");
        prepareCalculation();
        EXPECT_EQ(services.beeps(), ++beeps);
        EXPECT_EQ(in.messaggio_verifica.caption(), l.text);
        EXPECT_EQ(in.messaggio_verifica.backColor(), forms::colors::yellow);
        EXPECT_EQ(focus(in), "Text33");
        // The results were cleared; no check, no file, no solver, no verification.
        EXPECT_EQ(verificationWindow().betaN_acciaio.text(), "");
        EXPECT_TRUE(services.messages().empty());
        EXPECT_FALSE(fs::exists(folder / "1.in"));
        EXPECT_TRUE(services.starts().empty());
        EXPECT_EQ(verifications, 0);
    }
    // The next click with complete input empties the caution text again.
    auto& in = program.form<Ancoraggi1>();
    common::lingua(program) = common::Italian;
    in.h.userType("250");
    prepareCalculation();
    EXPECT_EQ(in.messaggio_verifica.caption(), "");
    EXPECT_EQ(verifications, 1);
}

} // namespace
