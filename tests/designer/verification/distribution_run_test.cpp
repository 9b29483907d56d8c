// The run at the end of "Calcola": the solver's stresses on their anchors in the loads window, a
// result that cannot be read or a product without certification values stopping the run with a
// message, and nothing of an earlier run left behind. Under both regional formats.
#include "designer/verification/rod_distribution_run.h"
#include "tests/designer/section/section_fixture.h"

using namespace tenacor;
using namespace tenacor::testing;

namespace {

struct DistributionRun : RodDesign, ::testing::WithParamInterface<bool> {
    RegionalFormat format() const {
        return GetParam() ? RegionalFormat::italian() : RegionalFormat::english();
    }
    std::string number(const char* italian) const {
        std::string text = italian;
        if (!GetParam())
            for (char& c : text)
                c = c == ',' ? '.' : c;
        return text;
    }
    std::string box(const char* window, const char* control) {
        return program.form(window).control<forms::TextBox>(control).text();
    }

    // Four M16 rods of class 4.6 in the epoxy resin, dry hammer-drilled holes, spacings 150.
    designer::input::Ancoraggi1& design(int lingua) {
        auto& in = openInput(lingua, format());
        fill(in);
        const bool it = lingua != common::English;
        choose(in.prodotto, "Tenacor RX 720");
        choose(in.campo_temperatura, "24°C/40°C");
        choose(in.condizione_foro, it ? "Foro secco, umido o bagnato" : "Dry and wet concrete");
        choose(in.classe_acciaio, it ? "classe 4.6" : "class 4.6");
        choose(in.d, "16");
        for (auto [b, text] : std::initializer_list<std::pair<forms::TextBox*, const char*>>{
                 {&in.hef, "125"}, {&in.h, "250"}, {&in.s1, "150"}, {&in.s2, "150"}})
            b->userType(text);
        return in;
    }
    // A stand-in solver that leaves these stresses and moments [N mm] of its frame.
    void standInSolver(const std::string& stresses, double M1, double M2) {
        std::ofstream(folder / "righe_mom", std::ios::binary) << momentLine(M1, M2);
        std::ofstream(folder / "righe_cur", std::ios::binary) << stresses;
        installFakeSolver("cp righe_cur cur.out\ncp righe_mom mom.out");
    }
};

TEST_P(DistributionRun, SolverStressesOnTheirAnchorsInEitherOrientation) {
    // Stress -10 k N/mm² on steel point k of the 157 mm² rods: 1.57 k kN.
    standInSolver("  -10.0\r\n  -20.0\r\n  -30.0\r\n  -40.0\r\n  sigmas\r\n", -3e6, -5e6);
    auto& in = design(common::Italian);
    // N 12 kN, M1 -3, M2 5 kNm: the load went to the solver mirrored; anchor 1 (top left) holds the
    // stress of the point at the bottom right, 2.
    verificationWindow().Command1.userClick();
    ASSERT_TRUE(services.messages().empty()) << services.messages().back().text;
    EXPECT_EQ(box("Soll", "Text14"), number("3,14"));
    EXPECT_EQ(box("Soll", "Text1"), number("1,57"));
    EXPECT_EQ(box("Soll", "Text4"), number("6,28"));
    EXPECT_EQ(box("Soll", "Text2"), number("4,71"));
    EXPECT_EQ(box("Ancoraggi4", "Text13"), number("6,28"));
    EXPECT_EQ(box("Ancoraggi4", "Text9"), number("15,70"));

    // M1 3 kNm alone: the plain orientation, each anchor the point at its own place.
    standInSolver("  -10.0\r\n  -20.0\r\n  -30.0\r\n  -40.0\r\n  sigmas\r\n", -3e6, 0);
    in.MSd1.userType("3");
    in.MSd2.userType("");
    verificationWindow().Command1.userClick();
    ASSERT_TRUE(services.messages().empty()) << services.messages().back().text;
    EXPECT_EQ(box("Soll", "Text14"), number("4,71"));
    EXPECT_EQ(box("Soll", "Text1"), number("6,28"));
    EXPECT_EQ(box("Soll", "Text4"), number("1,57"));
    EXPECT_EQ(box("Soll", "Text2"), number("3,14"));
}

TEST_P(DistributionRun, AResultThatCannotBeReadIsNoResult) {
    for (const char* damaged :
         {"  -10.0\r\n  sigmas\r\n", "  -10.0\r\n  -20.0\r\n  ******\r\n  -40.0\r\n  sigmas\r\n"}) {
        SCOPED_TRACE(damaged);
        standInSolver(damaged, -3e6, -5e6);
        program.unload("Ancoraggi1");
        design(common::English);
        const std::size_t before = services.messages().size();
        services.queueAnswer(services::Answer::Ok);
        verificationWindow().Command1.userClick();
        ASSERT_EQ(services.messages().size(), before + 1);
        EXPECT_EQ(
            services.messages().back().text,
            "The output of the base-plate section solver could not be read: the file cur.out must hold one "
            "number per anchor followed by the word sigmas. No results: calculate again.");
        EXPECT_EQ(box("Soll", "Text14"), "");
        EXPECT_EQ(box("Ancoraggi4", "Text13"), "");
        // The message was the whole answer: the design stays open, with nothing to detail.
        EXPECT_TRUE(program.form("Ancoraggi1").visible());
        EXPECT_TRUE(verificationWindow().visible());
        EXPECT_FALSE(verificationWindow().Command4.visible());
        services.queueAnswer(services::Answer::Ok);
        const auto outcome = designer::verification::distributeRodLoads(program);
        EXPECT_EQ(outcome.end, designer::verification::RunEnd::NotComputable);
    }
}

TEST_P(DistributionRun, AProductWithoutCertificationValuesStopsAndLeavesNothingOfTheLastRun) {
    installSolver();
    auto& in = design(common::Italian);
    in.MSd1.userType("");
    in.MSd2.userType("");
    verificationWindow().Command1.userClick();
    ASSERT_TRUE(services.messages().empty());
    EXPECT_EQ(box("Soll", "Text14"), number("3,00"));
    EXPECT_EQ(box("Ancoraggi8", "Text17"), number("375,00"));
    EXPECT_EQ(designer::verification::distributeRodLoads(program).end,
              designer::verification::RunEnd::Completed);
    // A changed input leaves none of the run's values standing.
    in.NSd.userType("13");
    EXPECT_EQ(box("Soll", "Text14"), "");
    EXPECT_EQ(box("Ancoraggi4", "Text3"), "");
    EXPECT_EQ(box("Ancoraggi2", "Text47"), "");
    EXPECT_EQ(box("Ancoraggi8", "Text14"), "");
    verificationWindow().Command1.userClick();
    EXPECT_EQ(box("Soll", "Text14"), number("3,25"));

    // Another product's data take the place of the first one's.
    choose(in.prodotto, "Tenacor ZR LS");
    choose(in.campo_temperatura, "24°C/40°C");
    choose(in.classe_acciaio, "classe 4.6");
    choose(in.d, "16");
    verificationWindow().Command1.userClick();
    ASSERT_TRUE(services.messages().empty());
    EXPECT_EQ(box("Ancoraggi8", "Text61"), number("12,00"));

    // A temperature range that the product's certificate does not list (as a damaged project could
    // leave): the run names what it misses.
    in.campo_temperatura.addItem("60°C/90°C");
    in.campo_temperatura.selectQuietly(in.campo_temperatura.listCount() - 1);
    services.queueAnswer(services::Answer::Ok);
    verificationWindow().Command1.userClick();
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(services.messages().back().text,
              "Valori di certificazione mancanti o non leggibili: tau_Rk,ucr (tauRkucr). Il prodotto scelto "
              "non ha dati per questa scelta: nessuna verifica eseguita.");
    EXPECT_EQ(box("Ancoraggi8", "Text17"), "");
    EXPECT_EQ(box("Ancoraggi4", "Text3"), "");
    EXPECT_EQ(box("Ancoraggi4", "Text11"), "");
    EXPECT_EQ(box("Ancoraggi2", "Text47"), "");
}

INSTANTIATE_TEST_SUITE_P(Formats, DistributionRun, ::testing::Bool());

} // namespace
