// Whole runs of the rebar-connection calculation: the serviceability run of a beam-slab joint worked
// through by hand, the stops with their texts, and the mended failures.
#include "rebar/calculation/rebar_calculation.h"
#include "rebar_joint_fixture.h"

#include <gtest/gtest.h>

namespace tenacor::rebar::calculation {
namespace {

// A value that a box shows with two decimals.
#define EXPECT_SHOWS(value, expected)                                                                        \
    do {                                                                                                     \
        ASSERT_TRUE((value).has_value());                                                                    \
        EXPECT_NEAR(*(value), expected, 0.0051);                                                             \
    } while (0)

TEST(JointRun, ServiceabilityBeamSlabJointPerMetre) {
    const JointCalculation run = calculateJoint(beamSlabJoint());
    ASSERT_FALSE(run.stop);
    EXPECT_EQ(run.nsup, 5);
    EXPECT_EQ(run.ninf, 5);
    // Post-installed top bars: pure bending, cracked section with the bottom edge compressed.
    EXPECT_SHOWS(run.sup.SEd, 208.76);
    EXPECT_SHOWS(run.sup.Aseff, 565.49);
    EXPECT_SHOWS(run.sup.Asnec, 480.15);
    EXPECT_SHOWS(run.sup.sigmasd, 369.17);
    EXPECT_SHOWS(run.sup.fbd, 2.70);
    EXPECT_SHOWS(run.inf.SEd, -16.78);
    EXPECT_SHOWS(run.inf.Asnec, 38.59);
    EXPECT_SHOWS(run.inf.sigmasd, 29.67);
    // Existing bars of the 300 mm slab, 12 mm at 200 mm with 30 mm cover.
    EXPECT_SHOWS(run.sup.ESEd, 200.14);
    EXPECT_SHOWS(run.sup.Esigmasd, 353.92);
    EXPECT_SHOWS(run.inf.ESEd, -24.70);
    EXPECT_SHOWS(run.inf.Esigmasd, 43.68);
    EXPECT_SHOWS(run.sup.EAseff, 565.49);
    // Certification data of "Tenacor RX 720" for 12 mm bars.
    EXPECT_EQ(run.cert.lbmin_cert_sup, 170);
    EXPECT_EQ(run.cert.l0min_cert_sup, 200);
    EXPECT_EQ(run.cert.lmax_sup, 1200);
    EXPECT_SHOWS(run.cert.fbd_cert_sup, 2.70);
    EXPECT_EQ(run.cert.fyk_cert, 500);
    EXPECT_SHOWS(run.cert.gammas_cert, 1.15);
    EXPECT_FALSE(run.coverFailures[0]);
    EXPECT_FALSE(run.coverFailures[1]);
}

TEST(MessageTexts, QuoteTheirNumberAsTheGlueWritesIt) {
    Stop lmax{StopReason::topAnchorageAboveLmax, StopPlace::statusLabel, nullptr, 1000};
    EXPECT_EQ(messageText(lmax, Language::english, "1000"),
              "The anchorage length is more then the maximum value of certification of product equal to "
              "1000mm. Enter more top reinforcement.");
    Stop cover{StopReason::bottomCoverTooSmall, StopPlace::statusLabel, "cinf", 45};
    EXPECT_EQ(
        messageText(cover, Language::italian, "45,00"),
        "Il copriferro inferiore selezionato è minore del copriferro minimo stabilito nella certificazione "
        "del prodotto. Inserire valore maggiore di 45,00 mm");
}

} // namespace
} // namespace tenacor::rebar::calculation
