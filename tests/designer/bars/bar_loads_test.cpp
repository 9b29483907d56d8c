// The distribution of a bar group on its windows: the loads window with each bar's force as computed,
// the acting loads of the detail windows, the group values and areas kept for the checks, the
// compressed group, the refused inputs, and nothing of an earlier run left behind. Every figure is
// worked out by hand from the statics of the group; under both regional formats.
#include "bar_fixture.h"
#include "designer/bars/bar_loads.h"

#include <cmath>
#include <numbers>

using namespace tenacor;
using namespace tenacor::testing;
using designer::bars::BarLoadsCall;
using designer::bars::BarLoadsOutcome;
using designer::bars::distributeBarLoads;

namespace {

constexpr const char* tensionBoxes[] = {"Text14", "Text1",  "Text4", "Text2",
                                        "Text11", "Text10", "Text8", "Text9"};
constexpr const char* shearBoxes[] = {"Text17", "Text62", "Text6", "Text5",
                                      "Text13", "Text12", "Text3", "Text7"};

struct BarLoads : BarDesign {
    // s_cr,N, c_cr,N, s_cr,Np, c_cr,Np, s_cr,sp, c_cr,sp as the resin data write them for the run (a
    // changed input empties them).
    std::array<const char*, 6> critical{"300,00", "150,00", "200,00", "100,00", "300,00", "150,00"};
    BarLoadsOutcome run(BarLoadsCall call = BarLoadsCall::StartOfRun) {
        certification(critical[0], critical[1], critical[2], critical[3], critical[4], critical[5]);
        return distributeBarLoads(program, call);
    }
    std::vector<std::string> column(const char* const (&boxes)[8]) {
        std::vector<std::string> texts;
        for (const char* b : boxes)
            texts.push_back(box("Sollbar", b));
        return texts;
    }
};

INSTANTIATE_TEST_SUITE_P(Formats, BarLoads, ::testing::Values(true, false),
                         [](const auto& format) { return format.param ? "italiano" : "english"; });

TEST_P(BarLoads, EachBarsTensionInTheLoadsWindow) {
    auto& in = input();
    const struct {
        const char* bars;
        std::vector<std::pair<forms::TextBox*, const char*>> boxes;
        std::vector<std::string> tensions; // with a decimal comma
    } cases[] = {
        // 20 / 2 = 10 kN each; M2 = 2 kNm over s1 = 0.1 m: +20 kN on the c1 side, -20 on the c3 side.
        {"2",
         {{&in.s1, "100"}, {&in.NSd, "20"}, {&in.MSd2, "2"}},
         {"30", "-10", "-", "-", "-", "-", "-", "-"}},
        // M1 = 6 kNm over the outer rows 0.3 m apart: +20 kN on the c2 side, 0 in the middle.
        {"3", {{&in.s2, "150"}, {&in.MSd1, "6"}}, {"20", "0", "-20", "-", "-", "-", "-", "-"}},
        // 10 / 4: the share is shown as it is, not rounded.
        {"4",
         {{&in.s1, "100"}, {&in.s2, "100"}, {&in.NSd, "10"}},
         {"2,5", "2,5", "2,5", "2,5", "-", "-", "-", "-"}},
        // M2 = 3 kNm over s1 = 0.2 m and three rows: +5 kN on column 1, -5 on column 2, plus 60 / 6.
        {"6",
         {{&in.s1, "200"}, {&in.s2, "100"}, {&in.NSd, "60"}, {&in.MSd2, "3"}},
         {"15", "5", "15", "5", "15", "5", "-", "-"}},
        // 80 / 8 on every bar of the ring; the empty centre has no box.
        {"8",
         {{&in.s1, "100"}, {&in.s2, "100"}, {&in.NSd, "80"}},
         {"10", "10", "10", "10", "10", "10", "10", "10"}},
        {"1", {{&in.NSd, "30"}}, {"30", "-", "-", "-", "-", "-", "-", "-"}},
        // 5 / 6 + 2 / (3 x 0.3) = 0.8333... + 2.2222... = 3.0555... and 0.8333... - 2.2222... = -1.3888...:
        // the plain number to 15 significant digits, which the boxes hold whole.
        {"6",
         {{&in.s1, "300"}, {&in.s2, "100"}, {&in.NSd, "5"}, {&in.MSd2, "2"}},
         {"3,05555555555556", "-1,38888888888889", "3,05555555555556", "-1,38888888888889",
          "3,05555555555556", "-1,38888888888889", "-", "-"}},
        // A tiny load as plain decimals, never a power of ten: 0.00000005 / 2 = 2.5E-08 kN.
        {"2",
         {{&in.s1, "100"}, {&in.NSd, "0.00000005"}},
         {"0,000000025", "0,000000025", "-", "-", "-", "-", "-", "-"}},
        // 0.00000005 / 3 = 1.666...E-08: the digits that the box holds, rounded at the 15th decimal.
        {"3",
         {{&in.s2, "150"}, {&in.NSd, "0.00000005"}},
         {"0,000000016666667", "0,000000016666667", "0,000000016666667", "-", "-", "-", "-", "-"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bars);
        for (forms::TextBox* b : {&in.s1, &in.s2, &in.NSd, &in.MSd1, &in.MSd2})
            b->userType("");
        design(c.bars, {});
        for (auto [b, text] : c.boxes)
            b->userType(text);
        ASSERT_EQ(run().end, BarLoadsOutcome::End::Completed) << services.messages().back().text;
        std::vector<std::string> expected;
        for (const std::string& t : c.tensions)
            expected.push_back(number(t));
        EXPECT_EQ(column(tensionBoxes), expected);
    }
}

TEST_P(BarLoads, TorsionOfFourBarsAndTheLoadsOfTheDetailWindows) {
    auto& in = input();
    // M_T = 1 kNm on bars 50 mm from both centre lines: sum of r² = 4 x 5000 = 20000 mm², so
    // 1 x 50 / 20000 x 1000 = 2.5 kN in each direction, sqrt(2 x 2.5²) = 3.53553390593274 kN to
    // 15 significant digits, the plain number that its box holds whole.
    design("4", {{&in.s1, "100"}, {&in.s2, "100"}, {&in.MSd3, "1"}});
    ASSERT_EQ(run().end, BarLoadsOutcome::End::Completed);
    for (int b = 0; b < 4; ++b)
        EXPECT_EQ(box("Sollbar", shearBoxes[b]), number("3,53553390593274")) << b;
    EXPECT_EQ(box("Sollbar", shearBoxes[4]), "-");
    EXPECT_EQ(box("Barre2", "Text13"), number("3,54"));
    EXPECT_EQ(box("Barre4", "Text13"), number("0,00"));
    // The rows push opposite ways and so do the columns: no pry-out shear of the group.
    EXPECT_EQ(box("Barre2", "Text2"), "");
    for (const int m : {1, 2, 4, 5})
        EXPECT_NEAR(group().Vanc[m - 1], std::sqrt(12.5), 1e-12) << m;
    // The shears cancel: no resultant, and its angle is that of no shear.
    EXPECT_EQ(group().VTOTk, 0);
    EXPECT_EQ(group().alfa, 0);
}

TEST_P(BarLoads, GroupValuesForTheChecks) {
    auto& in = input();
    // N 40 kN at e_N,2 = 100 mm: M1 = 4 kNm over the rows 0.2 m apart, +-10 kN on 10 kN a bar;
    // V_Sd,1 = 8 kN: 2 kN on each bar towards edge 3.
    design("4", {{&in.s1, "100"}, {&in.s2, "200"}, {&in.NSd, "40"}, {&in.eN2, "100"}, {&in.VSd1, "8"}});
    ASSERT_EQ(run().end, BarLoadsOutcome::End::Completed);
    EXPECT_EQ(box("Barre4", "Text13"), number("20,00"));
    for (const char* control : {"Text9", "Text8", "Text10"})
        EXPECT_EQ(box("Barre4", control), number("40,00"));
    EXPECT_EQ(box("Barre2", "Text13"), number("2,00"));
    EXPECT_EQ(box("Barre2", "Text2"), number("8,00"));
    const auto& g = group();
    EXPECT_EQ(g.Nanc, (std::array<double, 9>{20, 20, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(g.nt, 2);
    EXPECT_EQ(g.ec1, 0);
    EXPECT_EQ(g.ec2, 0);
    EXPECT_EQ(g.VTOTk, 8);
    // All of it in direction 1: at right angles to direction 2.
    EXPECT_DOUBLE_EQ(g.alfa, std::numbers::pi / 2);
    EXPECT_EQ(g.V1kr, (std::array<double, 3>{4, 4, 0}));
    EXPECT_EQ(g.V2kc, (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(g.V1kP, 8);
    EXPECT_EQ(g.V1kN, 0);
    // The shear towards edge 3 acts on the centre line; nothing pushes towards edge 1, whose offset
    // is then the centre's distance from y = 0, 1.5 s2.
    EXPECT_EQ(g.dc, (std::array<double, 4>{-300, -50, 0, -50}));
    EXPECT_EQ(g.VTOTc, (std::array<double, 4>{0, 4, 8, 4}));
}

TEST_P(BarLoads, ProjectedAreasOfEightBarsForEachPairOfCriticalValues) {
    auto& in = input();
    // Cone c_cr 150, s_cr 300: c1' 100, c2' 150 (no edge), c3' 150, c4' 150, a1 100, a2 150; the
    // rectangle 650 x 900 less the centre (4 a1 - S) (4 a2 - S) = 100 x 300: 555000 mm².
    // Bond c_cr 100, s_cr 200: every c' 100, a1 = a2 = 100; 600 x 600 less 200 x 200.
    // Splitting c_cr 150, s_cr 300, the cone's pair again.
    design("8", {{&in.c1, "100"},
                 {&in.c3, "500"},
                 {&in.c4, "200"},
                 {&in.s1, "200"},
                 {&in.s2, "400"},
                 {&in.NSd, "80"}});
    ASSERT_EQ(run().end, BarLoadsOutcome::End::Completed);
    const auto& g = group();
    EXPECT_DOUBLE_EQ(g.AcN, 555000);
    EXPECT_DOUBLE_EQ(g.ApN, 320000);
    EXPECT_DOUBLE_EQ(g.AspN, 555000);
    // The whole ring, tensioned or not: the same rectangles less the same centres.
    EXPECT_DOUBLE_EQ(g.AVNc, 555000);
    EXPECT_DOUBLE_EQ(g.AVNp, 320000);
    // Only row 1 in tension (no axial force, M1 = 16 kNm over 0.8 m, 3 bars a row: +-6.67 kN, the
    // middle row 0): bars 1, 2, 3, 650 x (150 + 150).
    in.NSd.userType("");
    in.MSd1.userType("16");
    ASSERT_EQ(run().end, BarLoadsOutcome::End::Completed);
    EXPECT_DOUBLE_EQ(group().AcN, 650 * 300);
    EXPECT_DOUBLE_EQ(group().AVNc, 555000);
}

TEST_P(BarLoads, SmallGroupAreasWithTheirCap) {
    auto& in = input();
    // Two bars 200 apart, c1 100, c3 400, c4 80, no edge 2, cone c_cr 150, s_cr 300: c1' 100, c2' 150,
    // c3' 150, c4' 80, a1 100; (100 + 100) x 230 + (150 + 100) x 230 = 103500, the group's rectangle.
    design("2", {{&in.c1, "100"}, {&in.c3, "400"}, {&in.c4, "80"}, {&in.s1, "200"}, {&in.NSd, "10"}});
    ASSERT_EQ(run().end, BarLoadsOutcome::End::Completed);
    EXPECT_DOUBLE_EQ(group().AcN, 103500);
    // Only bar 1 in tension (M2 = 2 kNm: +-10 on 5 a bar): it reaches s_cr / 2 towards bar 2.
    in.MSd2.userType("2");
    ASSERT_EQ(run().end, BarLoadsOutcome::End::Completed);
    EXPECT_DOUBLE_EQ(group().AcN, (100 + 150) * 230);
    EXPECT_DOUBLE_EQ(group().AVNc, 103500);
}

TEST_P(BarLoads, CertificationValuesAreReadAsTheyWereWritten) {
    auto& in = input();
    // c_cr,N 127,5 and s_cr,N 255 in the regional format: one bar 100 from edge 1 and no other edge,
    // (100 + 127.5) x (127.5 + 127.5) = 58012.5 mm² under either format.
    design("1", {{&in.c1, "100"}, {&in.NSd, "10"}});
    critical[0] = "255,00";
    critical[1] = "127,50";
    ASSERT_EQ(run().end, BarLoadsOutcome::End::Completed);
    EXPECT_DOUBLE_EQ(group().AcN, 58012.5);
    EXPECT_DOUBLE_EQ(group().AVNc, 58012.5);
}

TEST_P(BarLoads, EccentricityOfTheTensionedBars) {
    auto& in = input();
    // Two bars 100 apart under N 20 kN and M2 0.5 kNm: 10 +- 0.5 / 0.1 = 15 and 5 kN. The resultant
    // stands at (0 x 15 + 100 x 5) / 20 = 25 mm, the centroid of the two at 50: e_c,1 = 25, on the
    // side of edge 1.
    design("2", {{&in.s1, "100"}, {&in.NSd, "20"}, {&in.MSd2, "0.5"}});
    ASSERT_EQ(run().end, BarLoadsOutcome::End::Completed);
    EXPECT_EQ(group().nt, 2);
    EXPECT_DOUBLE_EQ(group().ec1, 25);
    EXPECT_EQ(group().ec2, 0);
    EXPECT_EQ(box("Barre4", "Text13"), number("15,00"));
}

TEST_P(BarLoads, ACompressedGroupIsReportedAndEndsTheRun) {
    auto& in = input();
    design("1", {{&in.NSd, "-10"}});
    const BarLoadsOutcome outcome = run();
    EXPECT_EQ(outcome.end, BarLoadsOutcome::End::CompressedGroup);
    const char* warning =
        italian() ? "Attenzione! Ancoranti in compressione" : "Caution! Compressed anchorages";
    EXPECT_EQ(outcome.message, warning);
    EXPECT_EQ(in.messaggio_verifica.caption(), warning);
    EXPECT_EQ(in.messaggio_verifica.backColor(), forms::colors::yellow);
    EXPECT_EQ(services.beeps(), 1);
    EXPECT_EQ(box("Sollbar", "Text14"), "-10");
    EXPECT_EQ(box("Barre4", "Text13"), number("0,00"));
    // Neither the shears of the group nor the areas are worked out.
    EXPECT_EQ(program.form("Barre2").control<forms::TextBox>("Text13").text(), "");
    EXPECT_EQ(group().AcN, 0);
    EXPECT_EQ(group().Nanc[0], -10);
}

TEST_P(BarLoads, AMomentWithoutLeverStopsTheRun) {
    auto& in = input();
    // The input window locks the moments that a single row or column cannot take; a project file or
    // a spacing of 0 still brings them.
    const struct {
        const char* bars;
        std::vector<std::pair<forms::TextBox*, const char*>> boxes;
        const char* moment;
    } cases[] = {
        {"2", {{&in.s1, "100"}, {&in.NSd, "10"}, {&in.MSd1, "5"}}, "M1"},
        // An eccentric force on one bar.
        {"1", {{&in.NSd, "5"}, {&in.eN1, "10"}}, "M2"},
        // Two bars in one place.
        {"2", {{&in.s1, "0"}, {&in.NSd, "10"}, {&in.MSd2, "1"}}, "M2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bars) + " " + c.moment);
        design(c.bars, {});
        for (forms::TextBox* b : {&in.s1, &in.NSd, &in.MSd1, &in.MSd2, &in.eN1})
            b->setText("");
        for (auto [b, text] : c.boxes)
            b->setText(text);
        const std::size_t before = services.messages().size();
        services.queueAnswer(services::Answer::Ok);
        const BarLoadsOutcome outcome = run();
        EXPECT_EQ(outcome.end, BarLoadsOutcome::End::Stopped);
        ASSERT_EQ(services.messages().size(), before + 1);
        EXPECT_EQ(services.messages().back().text, outcome.message);
        EXPECT_EQ(services.messages().back().title, italian() ? "Attenzione" : "Caution");
        const bool M1 = std::string(c.moment) == "M1";
        EXPECT_EQ(outcome.message,
                  italian()
                      ? (M1 ? "Il momento M1 = M1,Sd + NSd x eN,2 non può essere ripartito sulle barre: il "
                              "gruppo non ha braccio in direzione 2 (una sola fila di barre, o s2 = 0). "
                              "Nessuna verifica eseguita."
                            : "Il momento M2 = M2,Sd - NSd x eN,1 non può essere ripartito sulle barre: il "
                              "gruppo non ha braccio in direzione 1 (una sola colonna di barre, o s1 = 0). "
                              "Nessuna verifica eseguita.")
                      : (M1 ? "The moment M1 = M1,Sd + NSd x eN,2 cannot be shared among the bars: the "
                              "group has no lever arm in direction 2 (a single row of bars, or s2 = 0). No "
                              "verification was run."
                            : "The moment M2 = M2,Sd - NSd x eN,1 cannot be shared among the bars: the "
                              "group has no lever arm in direction 1 (a single column of bars, or s1 = 0). "
                              "No verification was run."));
        EXPECT_EQ(box("Sollbar", "Text14"), "");
    }
    // A moment that the eccentric force cancels is no moment: 2 - 20 x 100 / 1000 = 0.
    design("2", {});
    for (forms::TextBox* b : {&in.NSd, &in.MSd1, &in.MSd2, &in.eN1, &in.eN2})
        b->setText("");
    in.s1.setText("100");
    in.NSd.setText("20");
    in.MSd1.setText("2");
    in.eN2.setText("-100");
    EXPECT_EQ(run().end, BarLoadsOutcome::End::Completed);
    EXPECT_EQ(box("Sollbar", "Text14"), "10");
}

TEST_P(BarLoads, UnreadableCertificationValuesStopTheRun) {
    auto& in = input();
    design("4", {{&in.s1, "100"}, {&in.s2, "100"}, {&in.NSd, "10"}});
    critical[0] = "";
    critical[5] = "-";
    services.queueAnswer(services::Answer::Ok);
    const BarLoadsOutcome outcome = run();
    EXPECT_EQ(outcome.end, BarLoadsOutcome::End::Stopped);
    EXPECT_NE(outcome.message.find("s_cr,N (scrN_cert), c_cr,sp (ccrsp_cert)"), std::string::npos)
        << outcome.message;
    ASSERT_FALSE(services.messages().empty());
    EXPECT_EQ(services.messages().back().text, outcome.message);
    EXPECT_EQ(group().AcN, 0);
}

TEST_P(BarLoads, NothingOfAnEarlierRunIsRead) {
    auto& in = input();
    design("4", {{&in.s1, "100"}, {&in.s2, "100"}, {&in.MSd3, "1"}});
    program.form("Barre2").control<forms::TextBox>("Text2").setText("99");
    program.form("Sollbar").control<forms::TextBox>("Text14").setText("99");
    group().AspN = 7;
    group().VTOTc = {9, 9, 9, 9};
    ASSERT_EQ(run().end, BarLoadsOutcome::End::Completed);
    // Not written by this run: emptied when it started.
    EXPECT_EQ(box("Barre2", "Text2"), "");
    EXPECT_EQ(box("Sollbar", "Text14"), "0");
    // No bar in tension: no area.
    EXPECT_EQ(group().AspN, 0);
    // Torsion pushes bar 1 towards edge 3 and edge 2, bar 5 towards edges 1 and 4: 5 kN each way
    // with the parallel 5 kN of the nearest line.
    EXPECT_NEAR(group().VTOTc[0], std::sqrt(50.0), 1e-12);

    // A later call of the same run leaves what the run's other steps wrote in a box it does not write.
    program.form("Barre2").control<forms::TextBox>("Text2").setText(number("12,00"));
    ASSERT_EQ(run(BarLoadsCall::Again).end, BarLoadsOutcome::End::Completed);
    EXPECT_EQ(box("Barre2", "Text2"), number("12,00"));

    // A changed input empties the forces and the group values.
    in.MSd3.userType("2");
    for (const char* b : tensionBoxes)
        EXPECT_EQ(box("Sollbar", b), "");
    EXPECT_EQ(box("Barre2", "Text13"), "");
    EXPECT_EQ(group().Vanc[0], 0);
}

} // namespace
