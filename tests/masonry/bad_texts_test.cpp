// Texts that the number boxes of the input window must not take for numbers they do not show, in
// both languages: a paste is taken whole or refused whole, typed keys leave only what the filter
// lets through, and what the box then shows is the number the verification computes with. A text
// that reaches a box otherwise (a project file) is named at "Calcola" and nothing is computed.
#include "masonry/commands/verification_command.h"
#include "masonry_fixture.h"

#include <string>

namespace tenacor::testing {
namespace {

using masonry::calculation::calcola_muratura;
using masonry::calculation::RunOutcome;

struct Language {
    int code;
    RegionalFormat format;
    const char* name;
};
const Language languages[] = {{common::Italian, RegionalFormat::italian(), "it"},
                              {common::English, RegionalFormat::english(), "en"}};

// Four rods d8 in solid brick, s1 100, s2 200, N_Sd 20 kN and M_1,Sd 1 kNm: 7,5 kN on the top rods.
masonry::input::Muratura& design(MasonryProgram& p, const Language& l) {
    auto& m = p.openMasonry(l.code, l.format);
    m.s1.setText("100");
    m.s2.setText("200");
    m.dmin.setText("50");
    m.NSd.setText("20");
    m.MSd1.setText("1");
    return m;
}

// The keys of a text typed one by one at the end of the box; a character beyond the keyboard's
// codes arrives as an edit of the whole text, as the view hands it on.
void typeKeys(forms::TextBox& box, const std::string& text) {
    box.setFocus();
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x80) {
            box.select(static_cast<int>(box.text().size()), 0);
            box.userKey({}, c);
        } else {
            box.userType(box.text() + c);
        }
    }
}

// The most loaded rod as the steel row shows it.
std::string Nmax(MasonryProgram& p) {
    return p.resultsWindow().resultRow(1).acting->text();
}

struct BadText {
    const char* text;
    const char* typed; // what the keys leave in an empty box
};
const BadText badTexts[] = {
    {"inf", ""},     {"nan", ""},        {"1e308", "1308"},
    {"12abc", "12"}, {"\xd9\xa3", ""}, // Arabic-Indic three
    {" 5", "5"},     {"1e-320", "1320"}, {"5 ", "5"},
};

// e_N,1 and e_N,2 carry the keys of the other boxes: a pasted bad text is refused whole with a
// beep and the box keeps its number; typed, only digits, one point and a leading sign get in.
TEST_F(MasonryProgram, EccentricitiesOfTheNormalForceTakeOnlyNumbers) {
    for (const Language& l : languages) {
        SCOPED_TRACE(l.name);
        auto& m = design(*this, l);
        for (forms::TextBox* box : {&m.eN1, &m.eN2}) {
            SCOPED_TRACE(box->name());
            for (const BadText& bad : badTexts) {
                SCOPED_TRACE(bad.text);
                box->setText("10");
                const int beeps = services.beeps();
                box->userType(bad.text);
                EXPECT_EQ(box->text(), "10");
                EXPECT_EQ(services.beeps(), beeps + 1);
                box->setText("");
                typeKeys(*box, bad.text);
                EXPECT_EQ(box->text(), bad.typed);
            }
            // A sign in front, a point before the digits: -0,5 mm.
            box->setText("");
            typeKeys(*box, "-.5");
            EXPECT_EQ(box->text(), "-.5");
            box->setText("");
        }
        // e_N,1 -0,5 mm: M_2' = 20 x (-0,5) / 1000 = -0,01 kNm, -0,01 / (2 x 0,1) = -0,05 kN on the
        // right column: the top left rod carries 7,5 + 0,05 = 7,55 kN.
        typeKeys(m.eN1, "-.5");
        EXPECT_EQ(calcola_muratura(program), RunOutcome::completed);
        EXPECT_EQ(Nmax(*this), l.code == common::Italian ? "7,55" : "7.55");
        program.unload(m);
    }
}

// ".5" typed into an empty box reads as the 0,5 it shows in both languages. One rod with N_Sd .5:
// 0,50 kN on it.
TEST_F(MasonryProgram, APointBeforeTheDigitsIsTheNumberItShows) {
    for (const Language& l : languages) {
        SCOPED_TRACE(l.name);
        auto& m = design(*this, l);
        numero_ancoranti(m, "1");
        m.NSd.setText("");
        typeKeys(m.NSd, ".5");
        EXPECT_EQ(m.NSd.text(), ".5");
        EXPECT_EQ(calcola_muratura(program), RunOutcome::completed);
        EXPECT_EQ(Nmax(*this), l.code == common::Italian ? "0,50" : "0.50");
        program.unload(m);
    }
}

// A text that reaches e_N,1 from a project file: named at "Calcola" and nothing computed, either
// in a message box (a number beyond the limit, a text with letters after its digits) or in the
// request to complete the boxes (a text without a digit), with the focus in the box.
TEST_F(MasonryProgram, ABadTextFromAFileIsNamedAndNothingIsComputed) {
    struct Row {
        const char* text;
        const char* message; // English; empty: the request to complete the boxes
    };
    const Row rows[] = {
        {"inf", ""},
        {"nan", ""},
        {"\xd9\xa3", ""},
        {"1e308", "The value of eN1 (1e308) cannot be used in the calculation: its magnitude may not exceed "
                  "1,000,000 mm."},
        {"12abc", "The value of eN1 (12abc) is not a number: correct it to run the calculation."},
    };
    auto& m = design(*this, languages[1]);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        m.eN1.setText(row.text);
        const std::size_t messages = services.messages().size();
        if (*row.message != '\0') services.queueAnswer(services::Answer::Ok);
        const RunOutcome outcome = calcola_muratura(program);
        EXPECT_EQ(resultsWindow().resultRow(1).acting->text(), "");
        EXPECT_FALSE(m.Command2.visible());
        EXPECT_EQ(m.eN1.text(), row.text);
        if (*row.message != '\0') {
            EXPECT_EQ(outcome, RunOutcome::stopped);
            ASSERT_EQ(services.messages().size(), messages + 1);
            EXPECT_EQ(services.messages().back().text, row.message);
        } else {
            EXPECT_EQ(outcome, RunOutcome::incomplete);
            EXPECT_EQ(services.messages().size(), messages);
            EXPECT_EQ(
                m.messaggio_verifica.caption(),
                "              Caution! It is necessary to complete all                                     "
                "         required boxes. First box to complete: eN,1.");
            EXPECT_TRUE(m.eN1.hasFocus());
        }
    }
}

} // namespace
} // namespace tenacor::testing
