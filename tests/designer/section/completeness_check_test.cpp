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
void daFile(designer::input::InputWindow& in, forms::TextBox& box, const char* text) {
    const designer::input::InputWindow::TextsFromCode fromFile(in);
    box.setText(text);
}

std::string fuoco(const Ancoraggi1& in) {
    return in.activeControl() == nullptr ? std::string("none") : in.activeControl()->name();
}

TEST_F(RodDesign, FreshWindowStopsAtTheConcreteStateOrAtTheSeismicCategory) {
    auto& in = apri(common::Italian, RegionalFormat::italian());
    EXPECT_FALSE(verifica().controllo_dati());
    EXPECT_EQ(fuoco(in), "Combo3");
    in.verifica_sismica.setValue(1);
    in.categoria_C1.setValue(false);
    in.categoria_C2.setValue(false);
    EXPECT_FALSE(verifica().controllo_dati());
    EXPECT_EQ(fuoco(in), "Option1");
}

TEST_F(RodDesign, FirstMissingInputGetsTheFocus) {
    using Modifica = std::function<void(Ancoraggi1&)>;
    const struct {
        const char* caso;
        Modifica modifica;
        const char* fuoco; // "" when the check passes
    } casi[] = {
        {"complete", [](Ancoraggi1&) {}, ""},
        {"concrete class heading", [](Ancoraggi1& in) { in.classe_cls.setListIndex(0); }, "Combo4"},
        {"hef not a number", [](Ancoraggi1& in) { daFile(in, in.hef, "abc"); }, "Text10"},
        {"hef zero", [](Ancoraggi1& in) { in.hef.userType("0"); }, "Text10"},
        {"c3 empty", [](Ancoraggi1& in) { in.c3.userType(""); }, ""},
        {"c1 150, c3 empty", [](Ancoraggi1& in) { in.c1.userType("150"); }, ""},
        {"c3 not a number", [](Ancoraggi1& in) { daFile(in, in.c3, "abc"); }, "Text45"},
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
        {"eN2 not a number", [](Ancoraggi1& in) { daFile(in, in.eN2, "x"); }, "Text67"},
        {"MSd3 not a number", [](Ancoraggi1& in) { daFile(in, in.MSd3, "-"); }, "Text6"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        // A new input window for each case.
        program.unload("Ancoraggi1");
        auto& in = apri(common::Italian, RegionalFormat::italian());
        compila(in);
        c.modifica(in);
        in.dropFocus();
        EXPECT_EQ(verifica().controllo_dati(), std::string(c.fuoco).empty());
        if (std::string(c.fuoco).empty())
            EXPECT_EQ(fuoco(in), "none");
        else
            EXPECT_EQ(fuoco(in), c.fuoco);
    }
}

TEST_F(RodDesign, ABoxIsANumberOnlyAsTheCalculationReadsIt) {
    // The calculation reads "12,5" as 12: it is refused under either regional format rather than
    // verified as 12 kN. A point decimal passes under both.
    for (const bool italiano : {true, false}) {
        SCOPED_TRACE(italiano ? "Italian" : "English");
        program.unload("Ancoraggi1");
        auto& in = apri(common::English, italiano ? RegionalFormat::italian() : RegionalFormat::english());
        compila(in);
        daFile(in, in.NSd, "12,5");
        in.dropFocus();
        EXPECT_FALSE(verifica().controllo_dati());
        EXPECT_EQ(fuoco(in), "Text55");
        in.NSd.userType("12.5");
        in.hef.userType("1.25e2");
        in.dropFocus();
        EXPECT_TRUE(verifica().controllo_dati());
    }
}

TEST_F(RodDesign, IncompleteInputGivesTheCautionTextABeepAndNoFile) {
    installa_elaboratore();
    const struct {
        int lingua;
        const char* testo;
    } lingue[] = {
        {common::Italian, "      Attenzione! E' necessario completare tutti i campi richiesti."},
        {common::English, "          Caution! It is necessary to complete all required boxes."},
        {2, ""},
    };
    int beeps = 0;
    for (const auto& l : lingue) {
        SCOPED_TRACE(l.lingua);
        program.unload("Ancoraggi1");
        auto& in = apri(l.lingua, RegionalFormat::english());
        compila(in);
        in.h.userType("");
        verifica().betaN_acciaio.setText("0.50");
        verifica().Command1.userClick();
        EXPECT_EQ(services.beeps(), ++beeps);
        EXPECT_EQ(in.messaggio_verifica.caption(), l.testo);
        EXPECT_EQ(in.messaggio_verifica.backColor(), forms::colors::yellow);
        EXPECT_EQ(fuoco(in), "Text33");
        // The results were cleared; no check, no file, no solver, no verification.
        EXPECT_EQ(verifica().betaN_acciaio.text(), "");
        EXPECT_TRUE(services.messages().empty());
        EXPECT_FALSE(fs::exists(folder / "1.in"));
        EXPECT_TRUE(services.starts().empty());
        EXPECT_EQ(verifiche, 0);
    }
    // The next click with complete input empties the caution text again.
    auto& in = program.form<Ancoraggi1>();
    common::lingua(program) = common::Italian;
    in.h.userType("250");
    verifica().Command1.userClick();
    EXPECT_EQ(in.messaggio_verifica.caption(), "");
    EXPECT_EQ(verifiche, 1);
}

} // namespace
