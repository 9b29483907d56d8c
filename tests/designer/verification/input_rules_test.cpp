// What precedes the checks: the range checks of the installation limits, the result frames, the
// nearest and farthest edges, the notes on the simplified procedure, the drill-hole diameters.
#include "designer/verification/kernel/certification_additions.h"
#include "designer/verification/kernel/group_layout.h"
#include "designer/verification/kernel/range_checks.h"
#include "designer/verification/kernel/simplified_notes.h"

#include <gtest/gtest.h>

using namespace tenacor::designer::verification;

namespace {

// Feeds the kernel's input-side functions small hand-made inputs and compares exact fields,
// numbers and texts. The range tests start from one input that breaks no limit and change a value
// or two, so the violation reported can come only from that change. Edge arrays hold c_1 to c_4 in
// order, and a zero means the edge is absent, not that it lies at distance zero. The tests share
// no state; those that change one input step by step depend on the order of their own lines.
RangeInput withinLimits() {
    RangeInput in;
    in.hef = 100;
    in.h = 200;
    in.c = {100, 0, 100, 0};
    in.s1 = 100;
    in.s2 = 0;
    in.hefmin = 60;
    in.hefmax = 160;
    in.hmin = 130;
    in.cmin = 40;
    in.smin = 40;
    return in;
}

TEST(RangeChecks, FirstViolationInOrderWithItsTextAndFocus) {
    // The starting input must give no violation, otherwise the cases below could report a fault
    // they did not introduce. It also shows that the zeros for c_2, c_4 and s_2 are skipped,
    // although 0 is below the minimum of 40.
    EXPECT_FALSE(firstRangeViolation(withinLimits(), true));
    const struct {
        void (*change)(RangeInput&);
        RangeField field;
        const char *italian, *english;
    } cases[] = {
        {[](RangeInput& in) { in.hef = 59; }, RangeField::hef,
         "Valore profondità di ancoraggio non compresa nell'intervallo", "Anchorage depth is out of range"},
        {[](RangeInput& in) { in.hef = 161; }, RangeField::hef,
         "Valore profondità di ancoraggio non compresa nell'intervallo", "Anchorage depth is out of range"},
        {[](RangeInput& in) { in.h = 129; }, RangeField::h,
         "Valore spessore elemento strutturale minore del valore minimo",
         "Member thickness is less than the minimum value"},
        // The edge distances and spacings name their box and its limit, written as its box shows
        // it in the regional format.
        {[](RangeInput& in) {
             in.c = {30, 0, 30, 0};
         },
         RangeField::c3, // c3 before c1
         "Valore distanza dal bordo c_3 minore del valore minimo (c_min = 40.00 mm)",
         "Edge distance c_3 is less than the minimum value (c_min = 40.00 mm)"},
        {[](RangeInput& in) {
             // c_2 is zero in the starting input, so giving it 39 both makes the edge present and
             // puts it 1 mm under the limit.
             in.c = {100, 39, 100, 0};
         },
         RangeField::c2, "Valore distanza dal bordo c_2 minore del valore minimo (c_min = 40.00 mm)",
         "Edge distance c_2 is less than the minimum value (c_min = 40.00 mm)"},
        {[](RangeInput& in) {
             // With c_3 set to zero the search passes over it and reaches c_1, where 1000 is below
             // 1250.5. The number follows the regional format and not the language of the message,
             // so the English text also reads 1.250,50.
             in.c = {1000, 0, 0, 0};
             in.cmin = 1250.5;
             in.format = tenacor::services::RegionalFormat::italian();
         },
         RangeField::c1, "Valore distanza dal bordo c_1 minore del valore minimo (c_min = 1.250,50 mm)",
         "Edge distance c_1 is less than the minimum value (c_min = 1.250,50 mm)"},
        {[](RangeInput& in) { in.s2 = 35; }, RangeField::s2,
         "Valore interasse s_2 minore del valore minimo (s_min = 40.00 mm)",
         "Spacing s_2 is less than the minimum value (s_min = 40.00 mm)"},
        {[](RangeInput& in) {
             // Only 0.01 below the limit: the comparison has no tolerance that would let 39.99
             // pass as 40.
             in.s1 = 39.99;
             in.format = tenacor::services::RegionalFormat::italian();
         },
         RangeField::s1, "Valore interasse s_1 minore del valore minimo (s_min = 40,00 mm)",
         "Spacing s_1 is less than the minimum value (s_min = 40,00 mm)"},
        // A limit that cannot be read cannot be met, even for an absent edge.
        {[](RangeInput& in) { in.cmin.reset(); }, RangeField::c3,
         "Valore distanza dal bordo c_3 minore del valore minimo (c_min non disponibile)",
         "Edge distance c_3 is less than the minimum value (c_min not available)"},
    };
    for (const auto& k : cases) {
        // A fresh copy for each case, so that one change never carries over into the next.
        RangeInput in = withinLimits();
        k.change(in);
        const auto italian = firstRangeViolation(in, true);
        // Stops the test here if nothing is reported, because the lines below read through the
        // optional.
        ASSERT_TRUE(italian) << k.english;
        EXPECT_EQ(italian->field, k.field);
        EXPECT_EQ(italian->title, "Attenzione");
        EXPECT_EQ(italian->message, k.italian);
        const auto english = firstRangeViolation(in, false);
        EXPECT_EQ(english->title, "Caution");
        EXPECT_EQ(english->message, k.english);
    }
}

TEST(RangeChecks, LimitsPassAndFixedEmbedmentIsNotChecked) {
    RangeInput in = withinLimits();
    // Depth, thickness, edge distances and spacing now sit exactly on their minimum values, which
    // are still allowed.
    in.hef = 60;
    in.h = 130;
    in.c = {40, 0, 40, 0};
    in.s1 = 40;
    EXPECT_FALSE(firstRangeViolation(in, false));
    // 500 would exceed the former maximum of 160, and both limits are then removed. With
    // embedmentFree false neither the value nor the missing limits may raise a violation, unlike a
    // missing c_min, which does.
    in.hef = 500;
    in.hefmin.reset();
    in.hefmax.reset();
    in.embedmentFree = false;
    EXPECT_FALSE(firstRangeViolation(in, false));
}

TEST(GroupLayout, FramesFollowTheAnchorForces) {
    const std::array<double, 9> none{};
    std::array<double, 9> tension{};
    // Tension acts on one anchor and shear on another. The interaction frame is still expected, so
    // it depends on the group having both actions and not on a single anchor carrying both.
    tension[4] = 5;
    std::array<double, 9> shear{};
    shear[0] = 2;
    const Frames both = framesOf(tension, shear);
    EXPECT_TRUE(both.tension && both.shear && both.interaction);
    const Frames onlyTension = framesOf(tension, none);
    EXPECT_TRUE(onlyTension.tension);
    EXPECT_FALSE(onlyTension.shear || onlyTension.interaction);
    std::array<double, 9> compressed{};
    // A negative force is compression: it opens no tension frame, and so no interaction frame even
    // with shear present.
    compressed[0] = -4;
    const Frames onlyShear = framesOf(compressed, shear);
    EXPECT_FALSE(onlyShear.tension || onlyShear.interaction);
    EXPECT_TRUE(onlyShear.shear);
}

TEST(GroupLayout, NearestAndFarthestGivenEdge) {
    // The absent edges must be left out before the minimum is taken, or the answer would be 0
    // instead of 60.
    EXPECT_EQ(c_nearest({0, 80, 0, 60}), 60);
    EXPECT_FALSE(c_nearest({0, 0, 0, 0}));
    EXPECT_EQ(c_max({0, 120, 0, 300}), 300);
    // With no edge given the farthest distance is a plain 0, while the nearest one is an empty
    // optional; callers have to tell the two apart.
    EXPECT_EQ(c_max({0, 0, 0, 0}), 0);
    EXPECT_EQ(givenEdges({0, 120, 0, 300}), 2);
}

TEST(SimplifiedNotes, ClausesOfTheModesWithinTheirEdgeDistance) {
    // Three edges are given and the farthest is 120. That is beyond the first distance, 110, so
    // the combined clause stays empty, but within 150 for the cone and 200 for splitting.
    SimplifiedNotesInput in{DesignMethod::TR029, {100, 120, 80, 0}, 110, 150, 200};
    SimplifiedNotes notes = simplifiedNotes(in, true);
    EXPECT_EQ(notes.combined, "");
    EXPECT_EQ(notes.cone, "punto 5.2.2.4 f)");
    EXPECT_EQ(notes.splitting, "punto 5.2.2.6");
    EXPECT_EQ(notes.longNote,
              "Procedura semplificata a favore di sicurezza. Essendo l'ancoraggio vicino a tre o più "
              "bordi può essere eseguita una verifica più accurata secondo quanto indicato nel TR029");

    // Four edges at 90 lie within all three distances, so every clause appears.
    in.c = {90, 90, 90, 90};
    notes = simplifiedNotes(in, false);
    EXPECT_EQ(notes.combined, "section 5.2.2.3 g)");
    EXPECT_EQ(notes.cone, "section 5.2.2.4 f)");
    EXPECT_EQ(notes.splitting, "section 5.2.2.6");
    // The text is compared character by character, including the two spaces before "may".
    EXPECT_EQ(notes.longNote,
              "Simplified procedure. Being the anchor near three or more edges, a more accurate "
              "verification  may be performed as indicated in TR029");

    in.c = {90, 90, 0, 0}; // two edges: no note
    notes = simplifiedNotes(in, false);
    EXPECT_TRUE(notes.cone.empty() && notes.longNote.empty());

    in = {DesignMethod::AnnexC, {100, 100, 100, 100}, std::nullopt, 150, 90};
    // The combined distance is missing, which leaves that clause empty instead of failing. The
    // farthest edge at 100 is beyond the splitting distance of 90 but within the cone's 150, so
    // only the cone clause remains.
    notes = simplifiedNotes(in, false);
    EXPECT_EQ(notes.combined, "");
    EXPECT_EQ(notes.cone, "section 5.2.2.4 f)");
    EXPECT_EQ(notes.splitting, "");
    EXPECT_EQ(notes.longNote,
              "Simplified procedure. Being the anchor near three or more edges, a more accurate "
              "verification  may be performed as indicated in Annex C");

    in.c = {150, 100, 100, 100}; // c_max equal to c_cr,N counts
    EXPECT_EQ(simplifiedNotes(in, true).cone, "punto 5.2.2.4 f)");
}

TEST(DrillHoles, ByProductAndDiameter) {
    // The same 27 mm gives 30 here and 32 for the next product: the diameter alone does not decide
    // the hole.
    EXPECT_EQ(d0_drill_hole("Tenacor RX 910 Quake", 27), 30);
    EXPECT_EQ(d0_drill_hole("Tenacor RX 720", 27), 32);
    EXPECT_EQ(d0_drill_hole("Tenacor ZR LS", 30), 35);
    EXPECT_EQ(d0_drill_hole("Tenacor GM LS", 24), 28);
    // A diameter with no hole for this product gives an empty result, not the value of a
    // neighbouring size.
    EXPECT_FALSE(d0_drill_hole("Tenacor GM LS", 27));
    // The name ends in a space and no diameter is expected for it; keep the space when editing
    // this line.
    EXPECT_FALSE(d0_drill_hole("Tenacor RX 720 ", 12));
}

} // namespace

namespace {

TEST(CertificationAdditions, CategoryC2MovesTheBondStrengthToItsSeismicBox) {
    // The strength arrives as finished text and is passed on unchanged; the box that does not
    // apply gets a dash.
    const SeismicBondTexts c2 = seismicBondTexts(true, true, "6,50");
    EXPECT_EQ(c2.tauRkseis, "6,50");
    EXPECT_EQ(c2.tauRkcr, "-");
    EXPECT_TRUE(c2.seismicFactorsDashed);
    // The other three combinations leave the strength in its ordinary box. Category C2 without the
    // seismic flag has no effect, so both must be set.
    for (const auto& [seismic, categoryC2] :
         {std::pair{true, false}, std::pair{false, true}, std::pair{false, false}}) {
        const SeismicBondTexts other = seismicBondTexts(seismic, categoryC2, "12,00");
        EXPECT_EQ(other.tauRkseis, "-");
        EXPECT_EQ(other.tauRkcr, "12,00");
        EXPECT_FALSE(other.seismicFactorsDashed);
    }
}

} // namespace
