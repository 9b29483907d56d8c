// Whole runs of the rebar-connection calculation: the serviceability run of a beam-slab joint worked
// through by hand, the stops with their texts, and the mended failures.
#include "rebar/kernel/rebar_calculation.h"
#include "tests/rebar/kernel/rebar_joint_fixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <utility>

namespace tenacor::rebar::calculation {
namespace {

TEST(JointRun, ServiceabilityBeamSlabJointPerMetre) {
    const JointOutcome run = calculateJoint(beamSlabJoint());
    ASSERT_TRUE(run.ok());
    EXPECT_EQ(run->nsup, 5);
    EXPECT_EQ(run->ninf, 5);
    // Post-installed top bars: pure bending, cracked section with the bottom edge compressed. The bar
    // axes lie at 40 + 12 / 2 = 46 mm from the faces: d = 254, x = 56.365 (b x^2 / 2 + 15 (A_s + A_i) x
    // - 15 A_s h = 0), J_x = 3.9192e8 mm^4, sigma_s = 15 x 50e3 x 197.635 / J_x = 0.37821 kN/mm^2, F_s =
    // 0.37821 x 565.49 = 213.87; A_s,nec = 213.87 / 434.78 x 1000 = 491.90, sigma_sd = 213.87 x 1000 /
    // 565.49 = 378.20; F_i = -15 x 50e3 x 10.365 / J_x x 565.49 = -11.22, sigma_sd = 19.84.
    EXPECT_SHOWS(run->sup.SEd, 213.87);
    EXPECT_SHOWS(run->sup.Aseff, 565.49);
    EXPECT_SHOWS(run->sup.Asnec, 491.90);
    EXPECT_SHOWS(run->sup.sigmasd, 378.20);
    EXPECT_SHOWS(run->sup.fbd, 2.70);
    EXPECT_SHOWS(run->sup.lbrqd, 420.22); // 12 / 4 x 378.20 / 2.70
    EXPECT_SHOWS(run->inf.SEd, -11.22);
    EXPECT_SHOWS(run->inf.Asnec, 25.81);
    EXPECT_SHOWS(run->inf.sigmasd, 19.84);
    // Existing bars of the 300 mm slab, 12 mm at 200 mm with 30 mm cover: axes at 36 mm, the same x,
    // sigma_s = 0.36308 kN/mm^2.
    EXPECT_SHOWS(run->sup.ESEd, 205.32);
    EXPECT_SHOWS(run->sup.Esigmasd, 363.08);
    EXPECT_SHOWS(run->inf.ESEd, -20.14);
    EXPECT_SHOWS(run->inf.Esigmasd, 35.62);
    EXPECT_SHOWS(run->sup.EAseff, 565.49);
    // The offset of the lapped bars between their axes: |(30 + 6) - (40 + 6)| = 10.
    EXPECT_SHOWS(run->sup.sbarre, 10.00);
    // Certification data of "Tenacor RX 720" for 12 mm bars.
    EXPECT_EQ(run->cert.lbmin_cert_sup, 170);
    EXPECT_EQ(run->cert.l0min_cert_sup, 200);
    EXPECT_EQ(run->cert.lmax_sup, 1200);
    EXPECT_SHOWS(run->cert.fbd_cert_sup, 2.70);
    EXPECT_EQ(run->cert.fyk_cert, 500);
    EXPECT_SHOWS(run->cert.gammas_cert, 1.15);
    // l_v = 30 + the existing lap 403.42 x 0.78 x 1.5 = 502.00 asks for a top cover of 30 + 0.02 x
    // 502.00 = 40.04: the 40 typed fall short. The bottom asks for 30 + 0.02 x 230.00 = 34.60.
    ASSERT_TRUE(run->coverFailures[0]);
    EXPECT_NEAR(run->coverFailures[0]->kind.value, 40.04, 1e-9);
    EXPECT_FALSE(run->coverFailures[1]);
}

TEST(JointRun, SectionCasesOfTheNewSlab) {
    struct Row {
        double N, V, M;
        double F_s, F_i, A_nec_s, sigma_sd_s;
    };
    const Row rows[] = {
        {-100, 0, 50, 163.27, -19.81, 375.52, 288.72}, // cracked, bottom edge compressed
        {0, 0, -50, -11.22, 213.87, 25.81, 19.84},     // the mirror of the beam-slab run
        {100, 0, 0, 50.00, 50.00, 115.00, 88.42},      // tension on the bars
        {-100, 0, 0, -2.68, -2.68, 6.16, 4.74},        // y_G at mid-height: 2.68 x 1000 / 565.49
        {-1000, 0, 5, -24.95, -28.57, 57.39, 44.12},   // uncracked
        // Shear alone: at a section without moment the struts pull both chords by 50 / (2 tan 45°),
        // whatever the sign of V.
        {0, 50, 0, 25.00, 25.00, 57.50, 44.21},
        {0, -50, 0, 25.00, 25.00, 57.50, 44.21},
    };
    for (const Row& row : rows) {
        JointInput in = beamSlabJoint();
        in.NEd = row.N, in.VEd = row.V, in.MEd = row.M;
        in.angolo_tirante_puntone = 45;
        const JointOutcome run = calculateJoint(in);
        ASSERT_TRUE(run.ok()) << row.N << " " << row.M;
        EXPECT_SHOWS(run->sup.SEd, row.F_s);
        EXPECT_SHOWS(run->inf.SEd, row.F_i);
        EXPECT_SHOWS(run->sup.Asnec, row.A_nec_s);
        EXPECT_SHOWS(run->sup.sigmasd, row.sigma_sd_s);
    }
    // The lever arm shows as d* where bars follow the moment diagram.
    JointInput in = beamSlabJoint();
    in.tipo_applicazione = 5;
    in.NEd = -100;
    in.angolo_tirante_puntone = 45;
    in.estensione_sollecitazione = 100;
    const JointOutcome run = calculateJoint(in);
    ASSERT_TRUE(run.ok());
    EXPECT_SHOWS(run->sup.dstar, 229.42);
    EXPECT_SHOWS(run->sup.al, 114.71); // the shown 229.42 / (2 tan 45°)
}

TEST(JointRun, AxialTensionAloneTakesTheDistanceOfTheBarLayersAsLeverArm) {
    // Bars following the moment diagram under a tension without moment: the state has no lever arm
    // of its own, so the shift of the tension line uses the distance of the bar axes, 254 - 46.
    JointInput in = beamSlabJoint();
    in.tipo_applicazione = 5;
    in.MEd = 0;
    in.NEd = 100;
    in.angolo_tirante_puntone = 45;
    const JointOutcome run = calculateJoint(in);
    ASSERT_TRUE(run.ok());
    EXPECT_SHOWS(run->sup.dstar, 208.00);
    EXPECT_SHOWS(run->sup.al, 104.00);
    EXPECT_SHOWS(run->inf.dstar, 208.00);
}

TEST(JointRun, TooLittlePostInstalledSteelStopsInTheStatusLabel) {
    // N 100 at mid-height with M 50 (bar axes at 46 and 254): F_s = 266.21 kN needs 266.21 / 434.78 x
    // 1000 = 612.28 mm², five 12 mm bars give 565.49; the message quotes both areas.
    JointInput in = beamSlabJoint();
    in.NEd = 100;
    in.angolo_tirante_puntone = 45;
    in.format = services::RegionalFormat::italian();
    JointOutcome run = calculateJoint(in);
    ASSERT_FALSE(run.ok());
    EXPECT_EQ(run.error().kind.reason, StopReason::topReinforcementTooSmall);
    EXPECT_EQ(run.error().kind.place, StopPlace::statusLabel);
    EXPECT_NEAR(run.error().kind.value, 612.28, 1e-9);
    EXPECT_NEAR(run.error().kind.secondValue, 565.49, 1e-9);
    // The stop says it in both languages, the areas in the regional format of the boxes.
    EXPECT_EQ(run.error().italian,
              "Armatura effettiva non sufficiente: inserire maggiore armatura superiore post-installata "
              "(A_s,nec = 612,28 mm² necessaria, A_s,eff = 565,49 mm² presente)");
    in.format = services::RegionalFormat::english();
    EXPECT_EQ(calculateJoint(in).error().english,
              "Reinforcement is not enough: enter higher post-installed top reinforcement (A_s,nec = "
              "612.28 mm² required, A_s,eff = 565.49 mm² provided)");
    in.MEd = -50;
    run = calculateJoint(in);
    ASSERT_FALSE(run.ok());
    EXPECT_EQ(run.error().kind.reason, StopReason::bottomReinforcementTooSmall);
    EXPECT_NEAR(run.error().kind.value, 612.28, 1e-9);
    EXPECT_EQ(messageText(run.error().kind, Language::italian, "612,28", "565,49"),
              "Armatura effettiva non sufficiente: inserire maggiore armatura inferiore post-installata "
              "(A_s,nec = 612,28 mm² necessaria, A_s,eff = 565,49 mm² presente)");
}

TEST(JointRun, AMetreOfBarsAt452IsTooLittleForTheCoverExample) {
    // 16 mm bars at 452 per metre under N -100, M 65 (covers 40, axes at 48): 1000 / 452 = 2.21 bars,
    // A_s = 2.212 x 201.06 = 444.83 mm², carry S_Ed = 225.60 kN, which needs 225.60 / 434.78 x 1000 =
    // 518.88 mm² (a stress of 507 N/mm², above f_yk). Three bars, trunc(904 / 452) + 1, passed.
    JointInput in = beamSlabJoint();
    in.NEd = -100, in.MEd = 65;
    in.phisup = in.phiinf = 16;
    in.ssup = in.sinf = 452;
    const JointOutcome run = calculateJoint(in);
    ASSERT_FALSE(run.ok());
    EXPECT_EQ(run.error().kind.reason, StopReason::topReinforcementTooSmall);
}

TEST(JointRun, TheAreaIsFoundShortOnTheUnroundedTieForce) {
    // Axial tension alone on 16 mm bars at 200 per metre: each layer carries N / 2 on A_s,eff =
    // 5 x pi 16^2 / 4 = 1005.31 mm², which holds 1005.31 x 434.7826 / 1000 = 437.0913 kN.
    // N 874.186: S_Ed = 437.093 shows 437.09, whose A_s,nec 437.09 / 434.7826 x 1000 = 1005.307 would
    // pass, but the tie itself needs 1005.314 mm². N 874.18: the tie of 437.09 kN needs 1005.307 mm²
    // and passes.
    struct Row {
        double N;
        bool stops;
    };
    for (const Row row : {Row{874.186, true}, Row{874.18, false}}) {
        JointInput in = beamSlabJoint();
        in.tipo_applicazione = 5;
        in.MEd = 0, in.NEd = row.N;
        in.phisup = in.phiinf = 16;
        const JointOutcome run = calculateJoint(in);
        const bool stopped = !run.ok() && run.error().kind.reason == StopReason::topReinforcementTooSmall;
        EXPECT_EQ(stopped, row.stops) << row.N;
        if (!row.stops) {
            ASSERT_TRUE(run.ok());
            EXPECT_SHOWS(run->sup.SEd, 437.09);
            EXPECT_SHOWS(run->sup.Asnec, 1005.31);
        }
    }
}

TEST(JointRun, ExistingBarsOfTheSlab) {
    JointInput in = beamSlabJoint();
    in.MEd = 0;
    in.NEd = 100; // each layer carries half
    JointOutcome run = calculateJoint(in);
    ASSERT_TRUE(run.ok());
    EXPECT_SHOWS(run->sup.ESEd, 50.00);
    EXPECT_SHOWS(run->sup.Esigmasd, 88.42);
    in.VEd = 20; // 20 / (2 tan 22°) = 24.75 to both ties, both in tension
    run = calculateJoint(in);
    ASSERT_TRUE(run.ok());
    EXPECT_SHOWS(run->sup.ESEd, 74.75);
    EXPECT_SHOWS(run->sup.Esigmasd, 132.19);
    EXPECT_SHOWS(run->inf.ESEd, 74.75);
    in.VEd = -20;
    run = calculateJoint(in);
    ASSERT_TRUE(run.ok());
    EXPECT_SHOWS(run->sup.ESEd, 74.75);
    EXPECT_SHOWS(run->inf.ESEd, 74.75);
}

TEST(JointRun, UltimateStateTakesTheDesignYieldStrength) {
    JointInput in = beamSlabJoint();
    in.stato_limite = LimitState::ultimate;
    in.MEd = 0;
    in.larghezza_nuova = 1000;
    const JointOutcome run = calculateJoint(in);
    ASSERT_TRUE(run.ok());
    for (const SideResults* side : {&run->sup, &run->inf}) {
        EXPECT_FALSE(side->SEd);
        EXPECT_FALSE(side->Aseff);
        EXPECT_FALSE(side->Asnec);
        EXPECT_FALSE(side->ESEd);
        EXPECT_FALSE(side->EAseff);
        EXPECT_SHOWS(side->sigmasd, 434.78);
        EXPECT_SHOWS(side->Esigmasd, 434.78);
        EXPECT_SHOWS(side->lbrqd, 483.09); // 3 * 434.7826 / 2.70
    }
}

TEST(JointRun, AnchorageTypesShowNoExistingBars) {
    JointInput in = beamSlabJoint();
    in.tipo_applicazione = 3;
    in.MEd = 0;
    in.VEd = 50;
    const JointOutcome run = calculateJoint(in);
    ASSERT_TRUE(run.ok());
    for (const SideResults* side : {&run->sup, &run->inf}) {
        EXPECT_FALSE(side->Eaderenza);
        EXPECT_FALSE(side->Efbd);
        EXPECT_FALSE(side->Ealfa2);
        EXPECT_FALSE(side->El0);
        EXPECT_FALSE(side->l0min);
        EXPECT_FALSE(side->alfa6);
        EXPECT_FALSE(side->sbarre);
        EXPECT_TRUE(side->lbd);
        EXPECT_TRUE(side->alfa4);
    }
}

TEST(JointRun, CertifiedMarksFollowTheBondAtTheUltimateStateInC20_25) {
    JointInput in = beamSlabJoint();
    in.stato_limite = LimitState::ultimate;
    in.classe_cls = ConcreteClass::C20_25;
    in.aderenzainf = Bond::poor;
    JointOutcome run = calculateJoint(in);
    ASSERT_TRUE(run.ok());
    EXPECT_TRUE(run->sup.asterisco_l0min);
    EXPECT_FALSE(run->inf.asterisco_l0min);
    EXPECT_FALSE(run->sup.asterisco_lbmin);
    EXPECT_EQ(run->inf.aderenza, Bond::poor);
    EXPECT_EQ(run->inf.Eaderenza, Bond::good);
    in.tipo_applicazione = 3;
    run = calculateJoint(in);
    EXPECT_TRUE(run->sup.asterisco_lbmin);
    EXPECT_FALSE(run->sup.asterisco_l0min);
    in.classe_cls = ConcreteClass::C25_30; // every run starts with the marks hidden
    run = calculateJoint(in);
    EXPECT_FALSE(run->sup.asterisco_lbmin);
}

struct StopCase {
    const char* name;
    void (*change)(JointInput&);
    StopReason reason;
    StopPlace place;
    const char* focus;
};

TEST(JointRun, StopsOfTheInputChecks) {
    const StopCase cases[] = {
        {"narrower existing member",
         [](JointInput& in) {
             in.modalita_carico = LoadMode::perSection;
             in.larghezza_esistente = 999;
         },
         StopReason::existingWidthTooSmall, StopPlace::messageBox, "larghezza_esistente"},
        {"lower existing member", [](JointInput& in) { in.altezza_esistente = 299; },
         StopReason::existingHeightTooSmall, StopPlace::messageBox, "altezza_esistente"},
        {"12 mm at 59 mm", [](JointInput& in) { in.ssup = 59; }, StopReason::spacingTooSmall,
         StopPlace::messageBox, "ssup"},
        {"bottom 10 mm at 49 mm",
         [](JointInput& in) {
             in.phiinf = 10;
             in.sinf = 49;
         },
         StopReason::spacingTooSmall, StopPlace::messageBox, "sinf"},
        {"seismic 12 mm at 47 mm",
         [](JointInput& in) {
             in.prodotto = Product::RX_910_Quake;
             in.ssup = 47;
         },
         StopReason::spacingTooSmallQuake, StopPlace::messageBox, "ssup"},
        {"top cover above half the strip", [](JointInput& in) { in.csup = 501; }, StopReason::noRoomTopBars,
         StopPlace::messageBox, nullptr},
        // 1000 - 2 x 495 = 10 mm is less than one bar of 12 mm.
        {"no room for the top bars' axes", [](JointInput& in) { in.csup = 495; }, StopReason::noRoomTopBars,
         StopPlace::messageBox, nullptr},
        {"bottom cover above half the strip", [](JointInput& in) { in.cinf = 501; },
         StopReason::noRoomBottomBars, StopPlace::messageBox, nullptr},
        {"no limit state", [](JointInput& in) { in.stato_limite = LimitState::none; },
         StopReason::noLimitState, StopPlace::none, nullptr},
        {"existing top bars do not fit",
         [](JointInput& in) {
             in.altezza_esistente = 2000;
             in.Ecsup = 501;
         },
         StopReason::noRoomExistingTopBars, StopPlace::messageBox, nullptr},
        {"existing bottom bars do not fit, ultimate state",
         [](JointInput& in) {
             in.stato_limite = LimitState::ultimate;
             in.altezza_esistente = 2000;
             in.Ecinf = 501;
         },
         StopReason::noRoomExistingBottomBars, StopPlace::messageBox, nullptr},
        {"shear with a strut angle of 0",
         [](JointInput& in) {
             in.VEd = 10;
             in.angolo_tirante_puntone = 0;
         },
         StopReason::strutAngleZero, StopPlace::statusLabel, "angolo_tirante_puntone"},
        {"moment diagram with a strut angle of 0",
         [](JointInput& in) {
             in.tipo_applicazione = 5;
             in.angolo_tirante_puntone = 0;
         },
         StopReason::strutAngleZero, StopPlace::statusLabel, "angolo_tirante_puntone"},
        // The typed covers leave 12 mm, but the bar axes, 46 + 254 = 300 mm from the faces, meet.
        {"bar axes that meet", [](JointInput& in) { in.cinf = 248; }, StopReason::coversExceedHeight,
         StopPlace::statusLabel, "csup"},
        {"application type 6", [](JointInput& in) { in.tipo_applicazione = 6; }, StopReason::invalidChoice,
         StopPlace::statusLabel, nullptr},
        {"concrete class before the list",
         [](JointInput& in) { in.classe_cls = static_cast<ConcreteClass>(-1); }, StopReason::invalidChoice,
         StopPlace::statusLabel, "classe_cls"},
        {"seismic cored 30 mm bars",
         [](JointInput& in) {
             in.prodotto = Product::RX_910_Quake;
             in.perforazione = Drilling::coredHole;
             in.phisup = 30;
         },
         StopReason::noBondStrength, StopPlace::statusLabel, nullptr},
    };
    for (const StopCase& c : cases) {
        JointInput in = beamSlabJoint();
        c.change(in);
        const JointOutcome run = calculateJoint(in);
        ASSERT_FALSE(run.ok()) << c.name;
        EXPECT_EQ(run.error().kind.reason, c.reason) << c.name;
        EXPECT_EQ(run.error().kind.place, c.place) << c.name;
        if (c.focus)
            EXPECT_STREQ(run.error().kind.focus, c.focus) << c.name;
        else
            EXPECT_EQ(run.error().kind.focus, nullptr) << c.name;
    }
}

TEST(JointRun, LimitsThatPass) {
    const std::pair<const char*, void (*)(JointInput&)> cases[] = {
        {"equal members", [](JointInput& in) { in.modalita_carico = LoadMode::perSection; }},
        {"12 mm at 60 mm", [](JointInput& in) { in.ssup = 60; }},
        {"10 mm at 50 mm",
         [](JointInput& in) {
             in.phisup = 10;
             in.ssup = 50;
         }},
        {"seismic 12 mm at 48 mm",
         [](JointInput& in) {
             in.prodotto = Product::RX_910_Quake;
             in.ssup = 48;
         }},
        {"seismic 10 mm at 40 mm",
         [](JointInput& in) {
             in.prodotto = Product::RX_910_Quake;
             in.phisup = 10;
             in.ssup = 40;
         }},
    };
    for (const auto& [name, change] : cases) {
        JointInput in = beamSlabJoint();
        change(in);
        const JointOutcome run = calculateJoint(in);
        EXPECT_TRUE(run.ok()) << name << " " << static_cast<int>(run.error().kind.reason);
    }
}

TEST(JointRun, BarCountsPerMetrePerSectionAndAtTheUltimateState) {
    // A metre of a continuous joint holds 1000 / s bars, whatever the cover: trunc((1000 - 2 c - phi)
    // / s) + 1 would count up to one bar more (4 at 300, 3 at 452).
    struct Row {
        double c, phi, s, n;
    };
    const Row perMetre[] = {{30, 12, 100, 10},
                            {40, 12, 300, 1000.0 / 300},
                            {40, 12, 452, 1000.0 / 452},
                            {50, 12, 150, 1000.0 / 150}};
    for (const Row& row : perMetre) {
        JointInput in = beamSlabJoint();
        in.MEd = 5;
        in.csup = row.c, in.phisup = row.phi, in.ssup = row.s;
        in.cinf = row.c, in.phiinf = row.phi, in.sinf = row.s;
        const JointOutcome run = calculateJoint(in);
        ASSERT_TRUE(run.ok()) << row.s << " " << static_cast<int>(run.error().kind.reason);
        EXPECT_DOUBLE_EQ(run->nsup, row.n) << row.s;
        EXPECT_DOUBLE_EQ(run->ninf, row.n) << row.s;
        EXPECT_TRUE(run->barsPerMetre);
    }
    JointInput in = beamSlabJoint();
    in.modalita_carico = LoadMode::perSection;
    in.larghezza_esistente = in.larghezza_nuova = 300;
    in.ssup = in.sinf = 100;
    in.MEd = 5;
    JointOutcome run = calculateJoint(in);
    ASSERT_TRUE(run.ok()) << static_cast<int>(run.error().kind.reason);
    EXPECT_EQ(run->nsup, 3); // trunc((300 - 80 - 12) / 100) + 1
    EXPECT_FALSE(run->barsPerMetre);
    in = beamSlabJoint();
    in.stato_limite = LimitState::ultimate; // per metre still chosen: the new member's width counts
    in.larghezza_esistente = in.larghezza_nuova = 300;
    in.ssup = in.sinf = 100;
    run = calculateJoint(in);
    ASSERT_TRUE(run.ok());
    EXPECT_EQ(run->nsup, 3);
    EXPECT_FALSE(run->barsPerMetre);
    // One bar fits exactly where the width leaves one diameter between the covers, 2 x 144 + 12 = 300.
    in.csup = 144;
    in.ssup = 60;
    run = calculateJoint(in);
    EXPECT_EQ(run->nsup, 1);
    ASSERT_FALSE(!run.ok() && run.error().kind.reason == StopReason::noRoomTopBars);
    in.csup = 144.5;
    run = calculateJoint(in);
    ASSERT_FALSE(run.ok());
    EXPECT_EQ(run.error().kind.reason, StopReason::noRoomTopBars);
}

TEST(JointRun, AnchorageLongerThanCertifiedStops) {
    // 8 mm bars of "Tenacor RX 720" (l_max 1000 mm) lapped with poorly bonded 16 mm existing bars
    // at the design yield strength.
    JointInput in = beamSlabJoint();
    in.stato_limite = LimitState::ultimate;
    in.classe_cls = ConcreteClass::C12_15;
    in.phisup = 8;
    in.Ephisup = 16;
    in.Eaderenzasup = Bond::poor;
    JointOutcome run = calculateJoint(in);
    ASSERT_FALSE(run.ok());
    EXPECT_EQ(run.error().kind.reason, StopReason::topAnchorageAboveLmax);
    EXPECT_EQ(run.error().kind.place, StopPlace::statusLabel);
    EXPECT_EQ(run.error().kind.value, 1000);
    EXPECT_EQ(
        run.error().italian,
        "Lunghezza di ancoraggio necessaria maggiore del valore massimo definito nella certificazione del "
        "prodotto pari a 1000mm. Inserire maggiore armatura superiore.");
    in = beamSlabJoint();
    in.stato_limite = LimitState::ultimate;
    in.classe_cls = ConcreteClass::C12_15;
    in.phiinf = 8;
    in.Ephiinf = 16;
    in.Eaderenzainf = Bond::poor;
    run = calculateJoint(in);
    ASSERT_FALSE(run.ok());
    EXPECT_EQ(run.error().kind.reason, StopReason::bottomAnchorageAboveLmax);
    EXPECT_EQ(
        run.error().english,
        "The anchorage length is more than the maximum value of certification of product equal to 1000mm. "
        "Enter more bottom reinforcement.");
}

TEST(JointRun, AnchorageEqualToTheCertifiedMaximumPasses) {
    // Bars following the moment diagram: l_v = extent + a_l + l_b,min against the l_max of 1000 mm of
    // 10 mm "Tenacor RX 720" bars. Top 10 mm bars (axis 45) over 12 mm bars (axis 46), M 5 alone:
    // T_s = 20.995 kN, d* = 5000 / T_s = 238.15, a_l = 238.15 / (2 tan 22°) = 294.72097, l_b,min = 100
    // (l_b,rqd 49.52). An extent of 605.279 reaches 999.99997 mm, shown 1000.00, and passes; 605.28
    // reaches 1000.001 mm, still shown 1000.00 with the shown a_l, beyond the certified 1000.
    JointInput in = beamSlabJoint();
    in.tipo_applicazione = 5;
    in.MEd = 5;
    in.phisup = 10;
    in.estensione_sollecitazione = 605.279;
    JointOutcome run = calculateJoint(in);
    ASSERT_TRUE(run.ok());
    EXPECT_SHOWS(run->sup.dstar, 238.15);
    EXPECT_SHOWS(run->sup.al, 294.72);
    EXPECT_SHOWS(run->sup.lbmin, 100.00);
    EXPECT_SHOWS(run->sup.lv, 1000.00);
    for (const double extent : {605.28, 605.29}) {
        in.estensione_sollecitazione = extent;
        run = calculateJoint(in);
        ASSERT_FALSE(run.ok()) << extent;
        EXPECT_EQ(run.error().kind.reason, StopReason::topAnchorageAboveLmax) << extent;
    }
}

TEST(JointRun, CoversBelowTheMinimumAreReportedTopAndBottom) {
    JointInput in = beamSlabJoint();
    in.guida_perforazione = false; // 30 + 0.06 l_v: 30 + 0.06 x 502 = 60.12 on top, 43.80 at the bottom
    JointOutcome run = calculateJoint(in);
    ASSERT_TRUE(run.ok());
    ASSERT_TRUE(run->coverFailures[0]);
    ASSERT_TRUE(run->coverFailures[1]);
    EXPECT_EQ(run->coverFailures[0]->kind.reason, StopReason::topCoverTooSmall);
    EXPECT_STREQ(run->coverFailures[0]->kind.focus, "csup");
    EXPECT_NEAR(run->coverFailures[0]->kind.value, 60.12, 1e-9);
    EXPECT_STREQ(run->coverFailures[1]->kind.focus, "cinf");
    EXPECT_NEAR(run->coverFailures[1]->kind.value, 43.80, 1e-9);
    EXPECT_EQ(run->coverFailures[0]->english,
              "The top concrete cover selected is less than the minimum cover defined in the product "
              "certification. Enter value greater than 60.12 mm");
    // A cover equal to the minimum passes.
    in.cinf = 43.80;
    run = calculateJoint(in);
    EXPECT_FALSE(run->coverFailures[1]);
}

TEST(JointRun, ACoverEqualToAMinimumShownRoundedDownFallsShort) {
    // Members in compression at the ultimate state, 16 mm bars at 100 with poor bond in C20/25:
    // l_v = l_bd = 16 / 4 x 434.78 / 1.61 = 1080.20 whatever the cover, and hammer drilling without
    // aid asks for 30 + 0.06 x 1080.20 = 94.812 mm, shown 94.81.
    JointInput in;
    in.tipo_applicazione = 4;
    in.stato_limite = LimitState::ultimate;
    in.modalita_carico = LoadMode::perSection;
    in.larghezza_esistente = in.larghezza_nuova = 400;
    in.altezza_esistente = in.altezza_nuova = 500;
    in.classe_cls = ConcreteClass::C20_25;
    in.aderenzasup = Bond::poor;
    in.phisup = 16, in.ssup = 100;
    in.phiinf = 20, in.sinf = 120, in.cinf = 90;
    struct Row {
        double c;
        bool fails;
    };
    for (const Row row : {Row{94.81, true}, Row{94.82, false}}) {
        in.csup = row.c;
        const JointOutcome run = calculateJoint(in);
        ASSERT_TRUE(run.ok()) << row.c;
        EXPECT_SHOWS(run->sup.lv, 1080.20);
        EXPECT_SHOWS(run->sup.copriferro_min, 94.81);
        EXPECT_EQ(run->coverFailures[0].has_value(), row.fails) << row.c;
        if (row.fails) {
            EXPECT_NEAR(run->coverFailures[0]->kind.value, 94.81, 1e-9);
        }
    }
}

TEST(MessageTexts, InBothLanguages) {
    struct Row {
        StopReason reason;
        const char* italian;
        const char* english;
    };
    const Row rows[] = {
        {StopReason::existingWidthTooSmall,
         "La base della struttura nuova non può essere superiore alla base della struttura esistente",
         "The width of the new structure can not be higher than the width of the existing structure"},
        {StopReason::existingHeightTooSmall,
         "L'altezza della struttura nuova non può essere superiore all'altezza della struttura esistente",
         "The height of the new structure can not be higher than the height of the existing structure"},
        {StopReason::spacingTooSmall,
         "Inserire valore interasse superiore a 50 mm e a 5 volte il diametro della barra post-installata",
         "Enter spacing greater than 50 mm and 5 times the diameter of post-installed rebar"},
        {StopReason::spacingTooSmallQuake,
         "Inserire valore interasse superiore a 40 mm e a 4 volte il diametro della barra post-installata",
         "Enter spacing greater than 40 mm and 4 times the diameter of post-installed rebar"},
        {StopReason::noRoomTopBars, "Inserire armatura superiore", "Enter top reinforcement"},
        {StopReason::noRoomBottomBars, "Inserire armatura inferiore", "Enter bottom reinforcement"},
        {StopReason::noRoomExistingTopBars, "Inserire armatura esistente superiore",
         "Enter existing top reinforcement"},
        {StopReason::noRoomExistingBottomBars, "Inserire armatura esistente inferiore",
         "Enter existing bottom reinforcement"},
        // Too little steel quotes the area needed and the area there.
        {StopReason::topReinforcementTooSmall,
         "Armatura effettiva non sufficiente: inserire maggiore armatura superiore post-installata "
         "(A_s,nec = 479,90 mm² necessaria, A_s,eff = 261,80 mm² presente)",
         "Reinforcement is not enough: enter higher post-installed top reinforcement (A_s,nec = 479.90 "
         "mm² required, A_s,eff = 261.80 mm² provided)"},
        {StopReason::bottomReinforcementTooSmall,
         "Armatura effettiva non sufficiente: inserire maggiore armatura inferiore post-installata "
         "(A_s,nec = 479,90 mm² necessaria, A_s,eff = 261,80 mm² presente)",
         "Reinforcement is not enough: enter higher post-installed bottom reinforcement (A_s,nec = "
         "479.90 mm² required, A_s,eff = 261.80 mm² provided)"},
        {StopReason::existingTopReinforcementTooSmall,
         "Armatura esistente superiore non sufficiente: la sovrapposizione trasmette solo la forza che "
         "l'armatura esistente porta (A_s,nec = 479,90 mm² necessaria, A_s,eff = 261,80 mm² presente)",
         "Existing top reinforcement is not enough: a lap transmits only the force that the existing "
         "reinforcement carries (A_s,nec = 479.90 mm² required, A_s,eff = 261.80 mm² provided)"},
        {StopReason::existingBottomReinforcementTooSmall,
         "Armatura esistente inferiore non sufficiente: la sovrapposizione trasmette solo la forza che "
         "l'armatura esistente porta (A_s,nec = 479,90 mm² necessaria, A_s,eff = 261,80 mm² presente)",
         "Existing bottom reinforcement is not enough: a lap transmits only the force that the existing "
         "reinforcement carries (A_s,nec = 479.90 mm² required, A_s,eff = 261.80 mm² provided)"},
    };
    for (const Row& row : rows) {
        const Stop stop{row.reason, StopPlace::messageBox, nullptr, 479.90, {}, 261.80};
        EXPECT_EQ(messageText(stop, Language::italian, "479,90", "261,80"), row.italian);
        EXPECT_EQ(messageText(stop, Language::english, "479.90", "261.80"), row.english);
    }
    // The messages of the mended failures exist in both languages.
    for (StopReason reason :
         {StopReason::strutAngleZero, StopReason::noBondStrength, StopReason::noCertifiedData,
          StopReason::zeroInput, StopReason::coversExceedHeight, StopReason::invalidChoice,
          StopReason::neutralAxisNotFound, StopReason::sectionNotComputable, StopReason::notComputable}) {
        const Stop stop{reason, StopPlace::statusLabel, nullptr, 0, {}};
        EXPECT_EQ(messageText(stop, Language::italian).rfind("Calcolo interrotto: ", 0), 0u);
        EXPECT_EQ(messageText(stop, Language::english).rfind("Calculation stopped: ", 0), 0u);
    }
}

TEST(JointRun, AValueThatIsNotFiniteStopsTheRunAndIsNamed) {
    // An alpha1 of the existing top bars that is not a number leaves their lap length undefined.
    JointInput in = beamSlabJoint();
    in.Ealfa1sup = std::nan("");
    const JointOutcome run = calculateJoint(in);
    ASSERT_FALSE(run.ok());
    EXPECT_EQ(run.error().kind.reason, StopReason::notComputable);
    EXPECT_EQ(
        messageText(run.error().kind, Language::english),
        "Calculation stopped: a result cannot be computed from the data entered: l_0 of the existing top "
        "bars.");
}

TEST(MessageTexts, AValueThatIsNotFiniteIsNamed) {
    const Stop stop{
        StopReason::notComputable, StopPlace::statusLabel, nullptr, 0, {"l_bd", "superiori", "top"}};
    EXPECT_EQ(
        messageText(stop, Language::english),
        "Calculation stopped: a result cannot be computed from the data entered: l_bd of the top bars.");
    EXPECT_EQ(messageText(stop, Language::italian), "Calcolo interrotto: un risultato non è calcolabile con "
                                                    "i dati inseriti: l_bd delle barre superiori.");
}

TEST(MessageTexts, QuoteTheirNumberAsTheGlueWritesIt) {
    Stop lmax{StopReason::topAnchorageAboveLmax, StopPlace::statusLabel, nullptr, 1000, {}};
    EXPECT_EQ(messageText(lmax, Language::english, "1000"),
              "The anchorage length is more than the maximum value of certification of product equal to "
              "1000mm. Enter more top reinforcement.");
    Stop cover{StopReason::bottomCoverTooSmall, StopPlace::statusLabel, "cinf", 45, {}};
    EXPECT_EQ(
        messageText(cover, Language::italian, "45,00"),
        "Il copriferro inferiore selezionato è minore del copriferro minimo stabilito nella certificazione "
        "del prodotto. Inserire valore maggiore di 45,00 mm");
}

} // namespace
} // namespace tenacor::rebar::calculation
