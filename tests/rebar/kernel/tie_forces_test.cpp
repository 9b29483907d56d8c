// Tie forces of whole runs worked by hand: the shear's tie force on every chord in tension (EN
// 1992-1-1 6.2.3 (7)), axial tension shared by statics about mid-height, and the existing bars that a
// lap loads beyond f_yd.
#include "rebar/kernel/rebar_calculation.h"
#include "tests/rebar/kernel/rebar_joint_fixture.h"

#include <gtest/gtest.h>

namespace tenacor::rebar::calculation {
namespace {

// Type 1 per metre, RX 720 hammer drilling with drilling aid, C25/30, slabs 300 high, existing 12 mm
// at 150 (cover 30, axes 36), new 16 mm at 150 (cover 40, axes 48), strut angle 22 degrees.
JointInput slabAt150(int type, double M, double V) {
    JointInput in = beamSlabJoint();
    in.tipo_applicazione = type;
    in.MEd = M, in.VEd = V;
    in.Essup = in.Esinf = 150;
    in.phisup = in.phiinf = 16, in.ssup = in.sinf = 150;
    in.estensione_sollecitazione = 100;
    return in;
}

TEST(TieForces, TheShearPullsTheChordInTensionWhateverItsSign) {
    // A metre holds 1000 / 150 = 6.67 bars: A_s = 6.667 x 201.06 = 1340.41 mm² (new), 753.98 (existing).
    // Bending alone, the cracked section: b x^2 / 2 + 15 (A_s + A_i) x - 15 A_s h = 0 gives x = 76.752,
    // J_x = 7.84832e8 mm^4, tension 15 x 50000 x (252 - x) / J_x x A_s = 224.48 kN; the compressed
    // bars -36.83. Existing bars (axes 36): 207.42 and -27.64. The shear adds 60 / (2 tan 22°) = 74.25
    // to the chord in tension: 298.73 new and 281.67 existing, for either sign of V, and leaves the
    // compressed chord as it is. New: A_s,nec = 298.73 / 434.78 x 1000 = 687.08, sigma_sd = 298.73 x
    // 1000 / 1340.41 = 222.86, l_b,rqd = 4 x 222.86 / 2.70 = 330.16, l_0 = 330.16 x 0.78 x 1.5 =
    // 386.29; existing: sigma_sd = 281.67 x 1000 / 753.98 = 373.58, l_b,rqd = 3 x 373.58 / 2.70 =
    // 415.09, l_0 = 415.09 x 0.78 x 1.5 = 485.66; l_v = 30 + 485.66 = 515.66 (the axes 12 apart).
    struct Row {
        double M, V;
    };
    for (const Row row : {Row{50, 60}, Row{-50, -60}, Row{50, -60}, Row{-50, 60}}) {
        SCOPED_TRACE(testing::Message() << "M " << row.M << " V " << row.V);
        const JointOutcome run = calculateJoint(slabAt150(1, row.M, row.V));
        ASSERT_TRUE(run.ok());
        const SideResults& pulled = row.M > 0 ? run->sup : run->inf;
        const SideResults& pushed = row.M > 0 ? run->inf : run->sup;
        EXPECT_SHOWS(pulled.SEd, 298.73);
        EXPECT_SHOWS(pulled.Asnec, 687.08);
        EXPECT_SHOWS(pulled.sigmasd, 222.86);
        EXPECT_SHOWS(pulled.lbrqd, 330.16);
        EXPECT_SHOWS(pulled.l0, 386.29);
        EXPECT_SHOWS(pulled.ESEd, 281.67);
        EXPECT_SHOWS(pulled.El0, 485.66);
        EXPECT_SHOWS(pulled.lv, 515.66);
        EXPECT_SHOWS(pushed.SEd, -36.83);
        EXPECT_SHOWS(pushed.ESEd, -27.64);
    }
    // The same on the chords of a column-foundation joint and of bars following the moment diagram.
    for (const int type : {2, 5}) {
        for (const Row row : {Row{50, -60}, Row{-50, 60}}) {
            SCOPED_TRACE(testing::Message() << "type " << type << " M " << row.M);
            const JointOutcome run = calculateJoint(slabAt150(type, row.M, row.V));
            ASSERT_TRUE(run.ok());
            EXPECT_SHOWS((row.M > 0 ? run->sup : run->inf).SEd, 298.73);
            EXPECT_SHOWS((row.M > 0 ? run->inf : run->sup).SEd, -36.83);
        }
    }
}

TEST(TieForces, AShearAboveTheChordsCompressionPullsTheCompressedLayer) {
    // The joint above at M 5: the bending stresses are a tenth of those at 50, tension 22.4479 new
    // and 20.7419 existing, which is also all the compression of the other chord (N 0). The struts
    // pull each chord by 74.2526: the chord in tension carries 22.4479 + 74.2526 = 96.70 (existing
    // 94.99), the other is pulled by 74.2526 - 22.4479 = 51.80 (existing 74.2526 - 20.7419 = 53.51),
    // a tension whatever the sign of V. At M 20 the compression 89.79 (existing 82.97) outweighs the
    // struts: the layer keeps its compression, -36.83 x 20 / 50 = -14.73 (existing -11.05). Shear
    // alone, both chords 74.25.
    struct Row {
        double M, V, pulled, pushed, E_pulled, E_pushed;
    };
    for (const Row row :
         {Row{5, 60, 96.70, 51.80, 94.99, 53.51}, Row{-5, 60, 96.70, 51.80, 94.99, 53.51},
          Row{5, -60, 96.70, 51.80, 94.99, 53.51}, Row{20, 60, 164.04, -14.73, 157.22, -11.05},
          Row{0, 60, 74.25, 74.25, 74.25, 74.25}}) {
        SCOPED_TRACE(testing::Message() << "M " << row.M << " V " << row.V);
        const JointOutcome run = calculateJoint(slabAt150(1, row.M, row.V));
        ASSERT_TRUE(run.ok());
        const SideResults& pulled = row.M >= 0 ? run->sup : run->inf;
        const SideResults& pushed = row.M >= 0 ? run->inf : run->sup;
        EXPECT_SHOWS(pulled.SEd, row.pulled);
        EXPECT_SHOWS(pushed.SEd, row.pushed);
        EXPECT_SHOWS(pulled.ESEd, row.E_pulled);
        EXPECT_SHOWS(pushed.ESEd, row.E_pushed);
    }
}

TEST(TieForces, AnEndAnchorageAddsAnAxialTension) {
    // Type 3 under N 40 and V -60: F_E = 74.25 + 40 = 114.25 on the bottom; a compression N -40
    // leaves 74.25, the top nothing either way.
    for (const double N : {40.0, -40.0}) {
        JointInput in = slabAt150(3, 0, -60);
        in.NEd = N;
        const JointOutcome run = calculateJoint(in);
        ASSERT_TRUE(run.ok()) << N;
        EXPECT_SHOWS(run->inf.SEd, N > 0 ? 114.25 : 74.25);
        EXPECT_SHOWS(run->sup.SEd, 0);
    }
}

TEST(TieForces, AnEndAnchorageTakesTheShearOnTheFaceItsSignNames) {
    // Type 3: no section analysis; 60 / (2 tan 22°) = 74.25 in tension on the top for a positive V and
    // on the bottom for a negative one, never as a compression.
    struct Row {
        double V, top, bottom;
    };
    for (const Row row : {Row{60, 74.25, 0}, Row{-60, 0, 74.25}}) {
        const JointOutcome run = calculateJoint(slabAt150(3, 0, row.V));
        ASSERT_TRUE(run.ok()) << row.V;
        EXPECT_SHOWS(run->sup.SEd, row.top);
        EXPECT_SHOWS(run->inf.SEd, row.bottom);
    }
}

TEST(TieForces, AxialTensionIsSharedByStaticsAboutMidHeight) {
    // h 300, new 16 mm bars at 100 with covers 40 (top) and 100 (bottom): axes at 252 and 108 from the
    // bottom, 10 bars a metre, 2010.62 mm² a layer. N 500 at mid-height: the bottom takes 500 x
    // (252 - 150) / 144 = 354.17, the top 500 x 42 / 144 = 145.83; with M 0.01 the top takes (21000 +
    // 10) / 144 = 145.90 and the bottom 354.10; A_s,nec = 354.17 / 434.78 x 1000 = 814.59 and 814.43.
    // The existing 12 mm bars at 150 (covers 30, axes 228 apart) lie symmetric: 250 each, and 250 +/-
    // 10 / 228 = 250.04 and 249.96 with M 0.01.
    struct Row {
        double M, top, bottom, A_nec, E_top, E_bottom;
    };
    for (const Row row :
         {Row{0, 145.83, 354.17, 814.59, 250, 250}, Row{0.01, 145.90, 354.10, 814.43, 250.04, 249.96}}) {
        JointInput in = beamSlabJoint();
        in.NEd = 500, in.MEd = row.M;
        in.Essup = in.Esinf = 150;
        in.phisup = in.phiinf = 16, in.ssup = in.sinf = 100;
        in.csup = 40, in.cinf = 100;
        const JointOutcome run = calculateJoint(in);
        ASSERT_TRUE(run.ok()) << row.M;
        EXPECT_SHOWS(run->sup.SEd, row.top);
        EXPECT_SHOWS(run->inf.SEd, row.bottom);
        EXPECT_SHOWS(run->inf.Asnec, row.A_nec);
        EXPECT_SHOWS(run->sup.ESEd, row.E_top);
        EXPECT_SHOWS(run->inf.ESEd, row.E_bottom);
    }
}

TEST(TieForces, ExistingBarsBeyondTheDesignYieldStrengthStopTheRun) {
    // Type 1 per metre, C25/30, slabs 300 high, N -100, M 65; existing 10 mm bars at 300 with cover 30
    // (axes 35): 1000 / 300 x 78.54 = 261.80 mm² a layer. The existing section cracks with the force
    // 650 - 150 = 500 beyond the compressed edge: the tie of the existing bars in tension is 208.65 kN,
    // sigma_sd = 208.65 x 1000 / 261.80 = 796.98 N/mm², 1.83 f_yd; it needs 208.65 / 434.78 x 1000 =
    // 479.90 mm². The new 16 mm bars at 200 (cover 60) would carry theirs.
    struct Row {
        double M;
        StopReason reason;
    };
    for (const Row row : {Row{65, StopReason::existingTopReinforcementTooSmall},
                          Row{-65, StopReason::existingBottomReinforcementTooSmall}}) {
        JointInput in = beamSlabJoint();
        in.NEd = -100, in.MEd = row.M;
        in.Ephisup = in.Ephiinf = 10, in.Essup = in.Esinf = 300;
        in.phisup = in.phiinf = 16, in.csup = in.cinf = 60;
        const JointOutcome run = calculateJoint(in);
        ASSERT_FALSE(run.ok()) << row.M;
        EXPECT_EQ(run.error().kind.reason, row.reason);
        EXPECT_EQ(run.error().kind.place, StopPlace::statusLabel);
        EXPECT_NEAR(run.error().kind.value, 479.90, 1e-9);
        EXPECT_NEAR(run.error().kind.secondValue, 261.80, 1e-9);
    }
}

} // namespace
} // namespace tenacor::rebar::calculation
