// The whole verification on the windows, under both regional formats: the seismic variant and
// what a later run without it shows, the stops (incomplete input, a limit that cannot be read, a
// check that cannot be computed) and what they leave, the waivers of splitting and edge, and the
// pry-out of a group that is verified anchor by anchor by the step handed in to the run. Values worked by
// hand from the published formulas and the certified values of the rod.
#include "common/number_text.h"
#include "designer/commands/run_commands.h"
#include "designer/verification/rod_verification_run.h"
#include "tests/designer/section/section_fixture.h"
#include "tests/designer/verification/hand_rounding.h"

#include <algorithm>
#include <functional>
#include <numbers>

using namespace tenacor;
using namespace tenacor::testing;
using designer::verification::RunEnd;

namespace {

constexpr forms::Color green = 0x80FF80;
constexpr forms::Color red = 0x0000FF;

struct VerificationRun : RodDesign, ::testing::WithParamInterface<bool> {
    RegionalFormat format() const {
        return GetParam() ? RegionalFormat::italian() : RegionalFormat::english();
    }
    // A number as the format shows it, given in the Italian form.
    std::string number(const char* italian) const {
        std::string text = italian;
        if (!GetParam())
            for (char& c : text)
                c = c == ',' ? '.' : c;
        return text;
    }
    std::string number(double value) const {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", value);
        std::string shown = text;
        if (GetParam()) std::replace(shown.begin(), shown.end(), '.', ',');
        return shown;
    }
    std::string box(const char* window, const char* control) {
        return program.form(window).control<forms::TextBox>(control).text();
    }
    forms::TextBox& row(const char* control) { return verificationWindow().control<forms::TextBox>(control); }
    RunEnd run() { return designer::commands::visualizza_risultati(program).end; }
    // What the last run told the user.
    std::string why() {
        const std::string status = program.form<designer::input::Ancoraggi1>().messaggio_verifica.caption();
        auto& in = program.form<designer::input::Ancoraggi1>();
        const std::string focus = in.activeControl() ? " [" + in.activeControl()->name() + "]" : "";
        return (services.messages().empty() ? status : services.messages().back().text + status) + focus;
    }

    // The product and the rod, after a change that refills their lists.
    void chooseRod(designer::input::Ancoraggi1& in) {
        const bool it = common::lingua(program) != common::English;
        if (in.perforazione.enabled()) choose(in.perforazione, it ? "Rotopercussione" : "Rotopercussion");
        choose(in.prodotto, "Tenacor RX 720");
        choose(in.campo_temperatura, "24°C/40°C");
        choose(in.condizione_foro, it ? "Foro secco, umido o bagnato" : "Dry and wet concrete");
        choose(in.classe_acciaio, it ? "classe 5.8" : "class 5.8");
        choose(in.d, "12");
        if (in.armatura_bordo.enabled())
            choose(in.armatura_bordo, it ? "Senza armatura di bordo" : "Without edge reinforcement");
    }

    // One M12 rod of class 5.8 in the epoxy resin, cracked C20/25, h_ef 100, member 200, c1 100,
    // 10 kN of tension, no lever arm.
    designer::input::Ancoraggi1& design(int lingua = common::Italian) {
        auto& in = openInput(lingua, format());
        const bool it = lingua != common::English;
        choose(in.condizione_cls, it ? "CLS Fessurato" : "Cracked Concrete");
        choose(in.classe_cls, "C20/25");
        choose(in.armatura_supporto, it ? "Normale" : "Normal");
        choose(in.armatura_bordo, it ? "Senza armatura di bordo" : "Without edge reinforcement");
        chooseRod(in);
        choose(in.numero_ancoranti, "1");
        choose(in.braccio_leva, it ? "Senza braccio di leva" : "Without lever arm");
        for (auto [b, text] :
             std::initializer_list<std::pair<forms::TextBox*, const char*>>{{&in.hef, "100"},
                                                                            {&in.h, "200"},
                                                                            {&in.c1, "100"},
                                                                            {&in.bfix, "200"},
                                                                            {&in.hfix, "200"},
                                                                            {&in.tfix, "10"},
                                                                            {&in.NSd, "10"}})
            b->userType(text);
        return in;
    }
};

TEST_P(VerificationRun, SeismicRowsThenNothingSeismicLeftInALaterRun) {
    auto& in = design();
    in.verifica_sismica.userClick(); // category C1, gap not filled
    chooseRod(in);
    ASSERT_EQ(run(), RunEnd::Completed) << why();
    // Single anchor, C1: steel 28.00 x 1 x 1 x 1; cone 36.00 x (750.00 / 900.00) x 0.90 = 27.00,
    // 27.00 / 1.8 = 15.00, x 1 x 0.85 x 1 = 12.75, 10 / 12.75 = 0.78; combined 28.27 x (750.00 /
    // 900.00) x 0.90 = 21.20, 21.20 / 1.8 = 11.78, x 1 x 1 x 0.68 = 8.01, and 10 / 8.01 = 1.25 fails.
    EXPECT_EQ(row("Text5").text(), number("28,00"));
    EXPECT_EQ(box("Ancoraggi4", "Text14"), "-");
    EXPECT_EQ(box("Ancoraggi6", "Text17"), number("0,36"));
    EXPECT_EQ(row("Text23").text(), number("12,75"));
    EXPECT_EQ(box("Ancoraggi4", "Text23"), number("15,00"));
    EXPECT_EQ(box("Ancoraggi6", "Text7"), number("12,75"));
    EXPECT_EQ(row("Text43").text(), number("0,78"));
    EXPECT_EQ(row("Text59").text(), number("8,01"));
    EXPECT_EQ(row("Text41").text(), number("1,25"));
    EXPECT_EQ(row("Text41").backColor(), red);
    EXPECT_EQ(box("Ancoraggi4", "Text19"), "-");
    EXPECT_EQ(box("Ancoraggi6", "Text19"), number("1,25"));

    in.verifica_sismica.userClick();
    chooseRod(in);
    choose(in.braccio_leva, "Senza braccio di leva");
    ASSERT_EQ(run(), RunEnd::Completed);
    // The ordinary resistances, the ratios in the ordinary copies (10 / 15.00 and 10 / 11.78), no
    // seismic value anywhere.
    EXPECT_EQ(row("Text23").text(), number("15,00"));
    EXPECT_EQ(box("Ancoraggi4", "Text17"), number("0,67"));
    EXPECT_EQ(box("Ancoraggi4", "Text19"), number("0,85"));
    EXPECT_EQ(row("Text41").backColor(), green);
    for (const char* seismic : {"Text13", "Text7", "Text11", "Text16", "Text17", "Text18", "Text19", "Text5"})
        EXPECT_EQ(box("Ancoraggi6", seismic), "") << seismic;
}

TEST_P(VerificationRun, IncompleteInputAndAnUnreadableLimitStopWithNoRowLeft) {
    auto& in = design();
    ASSERT_EQ(run(), RunEnd::Completed);
    EXPECT_FALSE(verificationWindow().betaN_acciaio.text().empty());
    in.hef.userType("");
    EXPECT_EQ(run(), RunEnd::Incomplete);
    EXPECT_EQ(in.messaggio_verifica.caption(), "      Attenzione! È necessario completare tutti i campi "
                                               "richiesti. Primo campo da completare: h_ef.");
    EXPECT_TRUE(verificationWindow().betaN_acciaio.text().empty());
    EXPECT_FALSE(verificationWindow().Command4.visible());

    // A limit the product rules left unreadable cannot be met: the spacing check fails, though
    // a single anchor has no spacing, and the focus goes to s1.
    in.hef.userType("100");
    in.smin.setText("");
    services.queueAnswer(services::Answer::Ok);
    EXPECT_EQ(run(), RunEnd::OutOfRange);
    ASSERT_FALSE(services.messages().empty());
    EXPECT_EQ(services.messages().back().text,
              "Valore interasse s_1 minore del valore minimo (s_min non disponibile)");
    EXPECT_EQ(services.messages().back().title, "Attenzione");
    EXPECT_EQ(in.activeControl(), &in.s1);
    EXPECT_TRUE(verificationWindow().betaN_acciaio.text().empty());
}

// Every stop says how the run ended, what it told the user and which box took the focus; only a
// run that got through its last check is completed.
TEST_P(VerificationRun, EveryStopSaysHowTheRunEnded) {
    auto& in = design();
    const struct {
        const char* what;
        std::function<void()> change;
        RunEnd end;
        const forms::Control* field;
    } cases[] = {
        {"the design", [] {}, RunEnd::Completed, nullptr},
        {"the anchor in compression", [&] { in.NSd.userType("-10"); }, RunEnd::Compressed, nullptr},
        {"no h_ef",
         [&] {
             in.NSd.userType("10");
             in.hef.userType("");
         },
         RunEnd::Incomplete, &in.hef},
        {"an unreadable spacing limit",
         [&] {
             in.hef.userType("100");
             in.smin.setText("");
             services.queueAnswer(services::Answer::Ok);
         },
         RunEnd::OutOfRange, &in.s1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        const auto outcome = designer::commands::visualizza_risultati(program);
        EXPECT_EQ(outcome.end, c.end) << why();
        EXPECT_EQ(outcome.completed(), c.end == RunEnd::Completed);
        EXPECT_EQ(outcome.field, c.field != nullptr ? c.field->name() : "");
        if (c.end == RunEnd::Completed) {
            EXPECT_EQ(outcome.message, "");
        } else {
            // What the run told, on the status line or in a message box.
            const std::string told = services.messages().empty() ? "" : services.messages().back().text;
            EXPECT_TRUE(outcome.message == in.messaggio_verifica.caption() || outcome.message == told)
                << outcome.message;
            EXPECT_FALSE(outcome.message.empty());
        }
    }
    // An outcome that no step set is no completed run.
    EXPECT_FALSE(designer::verification::RunOutcome{}.completed());
}

TEST_P(VerificationRun, SplittingWaivedByCrackControlReinforcement) {
    auto& in = design(common::English);
    in.armatura_fessurazione.userClick();
    ASSERT_EQ(run(), RunEnd::Completed);
    EXPECT_FALSE(row("Text44").visible());
    EXPECT_TRUE(verificationWindow().Label48.visible());
    EXPECT_FALSE(verificationWindow().Label47.visible());
    for (const char* detail : {"Text24", "Text32", "Text37", "Text25", "Text36"})
        EXPECT_EQ(box("Ancoraggi4", detail), "-") << detail;
    // Without it, c1 = 100 lies within 1.2 c_cr,sp = 120: required.
    in.armatura_fessurazione.userClick();
    ASSERT_EQ(run(), RunEnd::Completed);
    EXPECT_TRUE(row("Text44").visible());
    EXPECT_FALSE(verificationWindow().Label48.visible());
    EXPECT_EQ(row("Text44").text(), number("0,38"));
}

TEST_P(VerificationRun, EdgeOfTwoAnchorsFarFromEveryEdgeIsWaived) {
    auto& in = design();
    choose(in.numero_ancoranti, "2");
    for (auto [b, text] : std::initializer_list<std::pair<forms::TextBox*, const char*>>{
             {&in.hef, "80"}, {&in.s1, "100"}, {&in.c1, "950"}, {&in.c4, "900"}, {&in.VSd1, "-5"}})
        b->userType(text);
    // 10 h_ef = 800 and 60 d = 720: both edges beyond both.
    ASSERT_EQ(run(), RunEnd::Completed) << why();
    EXPECT_FALSE(row("Text4").visible());
    EXPECT_TRUE(verificationWindow().Label41.visible());
    EXPECT_EQ(box("Ancoraggi2", "Text84"), "-");
    // At exactly 10 h_ef the check is required.
    in.c4.userType("800");
    ASSERT_EQ(run(), RunEnd::Completed);
    EXPECT_TRUE(row("Text4").visible());
    EXPECT_FALSE(verificationWindow().Label41.visible());
}

TEST_P(VerificationRun, GroupUnderTorsionGoesThroughTheAnchorByAnchorStep) {
    auto& in = design();
    choose(in.numero_ancoranti, "4");
    for (auto [b, text] : std::initializer_list<std::pair<forms::TextBox*, const char*>>{
             {&in.s1, "100"}, {&in.s2, "100"}, {&in.c1, ""}, {&in.MSd3, "1"}})
        b->userType(text);
    // The program's anchor-by-anchor routine: the governing anchor carries the torsion share
    // M r / sum r² = 1000 x 70.71 / (4 x 70.71²) = 3.54 kN.
    ASSERT_EQ(run(), RunEnd::Completed) << why();
    EXPECT_EQ(row("Text7").text(), number("3,54"));

    // The run goes on with what the step it is handed returns.
    struct FixedAnchor : designer::verification::RodRunSteps {
        mutable designer::verification::PryoutBasicValues handed;
        designer::verification::Computed<designer::verification::PryoutAnchorCase>
        pryoutByAnchor(forms::Program&,
                       const designer::verification::PryoutBasicValues& basic) const override {
            handed = basic;
            return designer::verification::PryoutAnchorCase{20, 3};
        }
    } fixed;
    ASSERT_EQ(designer::verification::verifyRodGroup(program, fixed).end, RunEnd::Completed) << why();
    const designer::verification::PryoutBasicValues& handed = fixed.handed;
    EXPECT_NEAR(handed.N0_Rk_c, 36, 1e-9);
    ASSERT_TRUE(handed.N0_Rk_p);
    EXPECT_NEAR(*handed.N0_Rk_p, 28.27, 1e-9);
    // V_Rk,cp = 2 x 20 = 40, V_Rd,cp = 40 / 1.5 = 26.67, 3 / 26.67 = 0.11.
    EXPECT_EQ(box("Ancoraggi2", "Text52"), number("40,00"));
    EXPECT_EQ(row("Text7").text(), number("3,00"));
    EXPECT_EQ(row("Text53").text(), number("26,67"));
    EXPECT_EQ(row("Text3").text(), number("0,11"));
}

// In a seismic verification the step is handed the seismic N0_Rk,p and the row takes the seismic
// case it returns; the shear details keep the static one.
TEST_P(VerificationRun, SeismicGroupUnderTorsionTakesTheSeismicCaseOfTheStep) {
    auto& in = design();
    choose(in.numero_ancoranti, "4");
    for (auto [b, text] : std::initializer_list<std::pair<forms::TextBox*, const char*>>{
             {&in.s1, "100"}, {&in.s2, "100"}, {&in.c1, ""}, {&in.MSd3, "1"}})
        b->userType(text);
    in.verifica_sismica.userClick(); // category C1, gap not filled
    chooseRod(in);
    struct FixedAnchor : designer::verification::RodRunSteps {
        mutable designer::verification::PryoutBasicValues handed;
        designer::verification::Computed<designer::verification::PryoutAnchorCase>
        pryoutByAnchor(forms::Program&,
                       const designer::verification::PryoutBasicValues& basic) const override {
            handed = basic;
            return designer::verification::PryoutAnchorCase{20, 3,
                                                            designer::verification::PryoutCase{14, 2.5}};
        }
    } fixed;
    ASSERT_EQ(designer::verification::verifyRodGroup(program, fixed).end, RunEnd::Completed) << why();
    // M12 in RX 720: tau_Rk,seis = 0,68 x 7,5 = 5,10, N0_Rk,p = pi x 12 x 100 x 5,10 = 19,23.
    ASSERT_TRUE(fixed.handed.N0_Rk_p_seis);
    EXPECT_NEAR(*fixed.handed.N0_Rk_p_seis, 19.23, 1e-9);
    // The shear details: 2 x 20 = 40,00, / 1,5 = 26,67. The row: 2 x 14 = 28, / 1,5 = 18,67, x 0,50 x
    // 0,75 x 1 = 7,00 against 2,50 kN: 0,36.
    EXPECT_EQ(box("Ancoraggi2", "Text52"), number("40,00"));
    EXPECT_EQ(box("Ancoraggi2", "Text53"), number("26,67"));
    EXPECT_EQ(box("Ancoraggi7", "Text16"), number("5,10"));
    EXPECT_EQ(box("Ancoraggi7", "Text18"), number("14,00"));
    EXPECT_EQ(box("Ancoraggi7", "Text7"), number("7,00"));
    EXPECT_EQ(row("Text7").text(), number("2,50"));
    EXPECT_EQ(row("Text53").text(), number("7,00"));
    EXPECT_EQ(row("Text3").text(), number("0,36"));

    // A step that returns no seismic case leaves the check not computable, with its message.
    struct StaticOnly : designer::verification::RodRunSteps {
        designer::verification::Computed<designer::verification::PryoutAnchorCase>
        pryoutByAnchor(forms::Program&, const designer::verification::PryoutBasicValues&) const override {
            return designer::verification::PryoutAnchorCase{20, 3};
        }
    } staticOnly;
    services.queueAnswer(services::Answer::Ok);
    const auto outcome = designer::verification::verifyRodGroup(program, staticOnly);
    EXPECT_EQ(outcome.end, RunEnd::NotComputable);
    EXPECT_NE(outcome.message.find("N_Rk (pry-out, seismic)"), std::string::npos) << outcome.message;
}

TEST_P(VerificationRun, ShearAloneIsVerifiedThoughNoConeOfTensionedAnchorsExists) {
    auto& in = design();
    in.NSd.userType("0");
    in.VSd2.userType("5");
    // No anchor in tension: the cone of the tensioned anchors has no area and no resistance, yet
    // the shear checks run and the run completes with the shear frame alone.
    ASSERT_EQ(run(), RunEnd::Completed) << why();
    EXPECT_FALSE(verificationWindow().Frame5.visible());
    EXPECT_TRUE(verificationWindow().Frame2.visible());
    EXPECT_FALSE(verificationWindow().Frame1.visible());
    EXPECT_EQ(row("Text6").text(), number("5,00"));
    EXPECT_FALSE(row("Text2").text().empty());
    EXPECT_TRUE(verificationWindow().Command4.visible());
}

TEST_P(VerificationRun, SteelShearWithLeverArmTakesTheTensionOfTheRun) {
    auto& in = design();
    choose(in.braccio_leva, "Fissaggio con strato non portante");
    for (auto [b, text] : std::initializer_list<std::pair<forms::TextBox*, const char*>>{
             {&in.e1, "20"}, {&in.alfaM, "2"}, {&in.VSd2, "1"}})
        b->userType(text);
    ASSERT_EQ(run(), RunEnd::Completed) << why();
    // alpha_M M0_Rk,s (1 - N_Sd / N_Rd,s) / (e1 + d / 2) = 2 x 65 x (1 - 10 / 28) / 26 = 3.21 kN,
    // V_Rd,s = 3.21 / 1.25 = 2.57, and 1 / 2.57 = 0.39.
    EXPECT_EQ(box("Ancoraggi2", "Text47"), number("3,21"));
    EXPECT_EQ(row("Text49").text(), number("2,57"));
    EXPECT_EQ(row("Text2").text(), number("0,39"));
    EXPECT_EQ(box("Ancoraggi2", "Text17"), number("0,39"));
}

TEST_P(VerificationRun, TwoRunsOnTheSameInputShowTheSame) {
    auto& in = design();
    in.VSd1.userType("-5");
    auto shown = [&] {
        std::vector<std::string> rows;
        for (forms::Control* c : verificationWindow().controls())
            if (c->kind() == forms::ControlKind::TextBox)
                rows.push_back(c->name() + "=" + static_cast<forms::TextBox*>(c)->text() + "/" +
                               std::to_string(c->backColor()) + (c->visible() ? "" : " hidden"));
        return rows;
    };
    ASSERT_EQ(run(), RunEnd::Completed) << why();
    const auto first = shown();
    ASSERT_EQ(run(), RunEnd::Completed) << why();
    EXPECT_EQ(shown(), first);
}

// The tension rows of one M12 rod of class 5.8 (N_Rk,s 42, gamma_Ms 1.5; tau_Rk 7.5 cracked, 15
// non-cracked; gamma_M 1.8) worked from the published formulas, each factor rounded as shown, for
// edges near and beyond the characteristic distances, dense reinforcement and both concrete states.
TEST_P(VerificationRun, TensionRowsAsWorkedByHand) {
    const struct {
        bool cracked;
        double c1, hef, h;
        bool dense;
    } cases[] = {
        {true, 100, 100, 200, false},  // the edge within c_cr,N and c_cr,Np
        {false, 0, 80, 200, true},     // no edge; psi_re = 0.9
        {true, 60, 70, 150, true},     // the nearest edge allowed; psi_re = 0.85
        {false, 200, 120, 300, false}, // the edge beyond c_cr,N = 180: psi_s clipped at 1; splitting waived
    };
    using tenacor::testing::r2;
    using tenacor::testing::shownAreaQuotient;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.c1 + 1000 * k.hef);
        program.unload("Ancoraggi1");
        auto& in = design();
        choose(in.condizione_cls, k.cracked ? "CLS Fessurato" : "CLS Non Fessurato");
        chooseRod(in);
        choose(in.armatura_supporto, k.dense ? "Infittita" : "Normale");
        choose(in.braccio_leva, "Senza braccio di leva");
        in.hef.userType(std::to_string(static_cast<int>(k.hef)));
        in.h.userType(std::to_string(static_cast<int>(k.h)));
        in.c1.userType(k.c1 > 0 ? std::to_string(static_cast<int>(k.c1)) : "");
        ASSERT_EQ(run(), RunEnd::Completed) << why();
        const double hmin = *common::regionalValue(in.hmin.text(), format());
        EXPECT_EQ(in.psic_cls.text(), number("1,00"));

        // A single anchor: the projected area reaches c_cr on every side but the edge's.
        auto area = [&](double c_cr) { return ((k.c1 > 0 ? std::min(k.c1, c_cr) : c_cr) + c_cr) * 2 * c_cr; };
        auto psi_s = [&](double c_cr) {
            return std::min(r2(0.7 + 0.3 * (k.c1 > 0 ? k.c1 : c_cr) / c_cr), 1.0);
        };
        const double psi_re = k.dense ? std::min(r2(0.5 + k.hef / 200), 1.0) : 1;

        const double N0 = r2((k.cracked ? 7.2 : 10.1) * 5 * std::pow(k.hef, 1.5) / 1000);
        const double s_crN = 3 * k.hef, c_crN = s_crN / 2;
        const double coneRatio = shownAreaQuotient(area(c_crN), s_crN * s_crN);
        const double NRdc = r2(r2(N0 * coneRatio * psi_s(c_crN) * psi_re) / 1.8);
        EXPECT_EQ(row("Text23").text(), number(NRdc)) << N0 << " " << coneRatio;
        EXPECT_EQ(row("Text43").text(), number(r2(10 / NRdc)));

        const double tau = k.cracked ? 7.5 : 15;
        const double s_crNp = std::min(r2(20 * 12 * std::sqrt(15 / 7.5)), 3 * k.hef), c_crNp = r2(s_crNp / 2);
        const double N0p = r2(std::numbers::pi * 12 * k.hef * tau / 1000);
        const double bondRatio = shownAreaQuotient(area(c_crNp), s_crNp * s_crNp);
        const double NRdp = r2(r2(N0p * bondRatio * psi_s(c_crNp) * psi_re) / 1.8);
        EXPECT_EQ(row("Text59").text(), number(NRdp)) << N0p << " " << bondRatio;
        EXPECT_EQ(row("Text41").text(), number(r2(10 / NRdp)));

        // c_cr,sp = 2 h_ef (2.5 - h / h_ef), within h_ef and 2.4 h_ef.
        const double c_crsp = std::clamp(r2(2 * k.hef * (2.5 - k.h / k.hef)), k.hef, 2.4 * k.hef);
        const bool waived = (k.c1 == 0 || k.c1 >= 1.2 * c_crsp) && k.h >= 2 * hmin;
        EXPECT_EQ(row("Text44").visible(), !waived);
        if (waived) continue;
        const double splitRatio = shownAreaQuotient(area(c_crsp), 4 * c_crsp * c_crsp);
        double psi_h = std::max(r2(std::pow(k.h / hmin, 2.0 / 3)), 1.0);
        const double cap = std::pow(2 * k.hef / hmin, 2.0 / 3);
        if (cap < psi_h) psi_h = r2(cap);
        const double NRdsp = r2(r2(N0 * splitRatio * psi_s(c_crsp) * psi_re * psi_h) / 1.8);
        EXPECT_EQ(row("Text37").text(), number(NRdsp)) << splitRatio << " " << psi_h;
        EXPECT_EQ(row("Text44").text(), number(r2(10 / NRdsp)));
    }
}

// Concrete edge failure of one rod (cracked C20/25, h_ef 70, d 12, gamma_Mc,V 1.5) near edges 1
// and 2 in a member 120 thick, under V_Sd,2 = 5 kN: towards edge 2 and parallel to edge 1. Both
// edges worked from the published formulas; the one with the larger utilisation governs.
TEST_P(VerificationRun, EdgeTowardsWhichTheShearActsAndTheEdgeAlongIt) {
    using tenacor::testing::r2;
    auto& in = design();
    for (auto [b, text] : std::initializer_list<std::pair<forms::TextBox*, const char*>>{
             {&in.hef, "70"}, {&in.h, "120"}, {&in.c2, "80"}, {&in.VSd2, "5"}})
        b->userType(text);
    ASSERT_EQ(run(), RunEnd::Completed) << why();
    const double h = 120, hef = 70, d = 12;
    struct Edge {
        double V_Rd, psi_alpha, utilisation;
        bool thin;
    };
    // c, the lateral distances a and b (0: none), the parts of the shear perpendicular (P) and
    // parallel (Q) to the edge.
    auto edge = [&](double c, double a, double b, double P, double Q) {
        const double alpha = 0.1 * std::sqrt(hef / c), beta = 0.1 * std::pow(d / c, 0.2);
        const double V0 = r2(1.7 * std::pow(d, alpha) * std::pow(hef, beta) * 5 * std::pow(c, 1.5) / 1000);
        auto lateral = [&](double x) { return x == 0 ? 1.5 * c : std::min(x, 1.5 * c); };
        const double A = r2(std::min(h, 1.5 * c) * (lateral(a) + lateral(b)) / 100);
        const double A0 = r2(4.5 * c * c / 100);
        const double given = a == 0 ? b : b == 0 ? a : std::min(a, b);
        const double psi_s = given == 0 ? 1 : std::min(r2(0.7 + 0.3 * given / (1.5 * c)), 1.0);
        const double psi_h = std::max(r2(std::sqrt(1.5 * c / h)), 1.0);
        const double angle = P == 0 ? std::numbers::pi / 2 : std::atan(Q / P);
        const double psi_alpha =
            r2(std::sqrt(1 / (std::pow(std::cos(angle), 2) + std::pow(std::sin(angle) / 2.5, 2))));
        const double V_Rd = r2(r2(V0 * (A / A0) * psi_s * psi_h * psi_alpha) / 1.5);
        const double V = std::hypot(P, Q);
        return Edge{V_Rd, psi_alpha, V / V_Rd, std::max(a, b) < 1.5 * c && h < 1.5 * c};
    };
    const Edge edge1 = edge(100, 80, 0, 0, 5); // the shear runs along it
    const Edge edge2 = edge(80, 100, 0, 5, 0); // the shear pushes towards it
    EXPECT_EQ(edge1.psi_alpha, 2.5);
    const Edge& governing = edge1.utilisation > edge2.utilisation ? edge1 : edge2;
    EXPECT_EQ(box("Ancoraggi2", "Text84"), number(governing.V_Rd));
    EXPECT_EQ(box("Ancoraggi2", "Text81"), number(governing.psi_alpha));
    EXPECT_EQ(row("Text12").text(), number(governing.V_Rd));
    EXPECT_EQ(row("Text4").text(), number(r2(5 / governing.V_Rd)));
    EXPECT_EQ(verificationWindow().nota_5234i.caption(), governing.thin ? "punto 5.2.3.4 i)" : "");
}

INSTANTIATE_TEST_SUITE_P(Formats, VerificationRun, ::testing::Bool());

} // namespace
