// The pry-out frame of the shear detail window filled anchor by anchor: the governing anchor's
// values and symbols, worked out by hand from the published formulas (N_Rk,c = A_c,N / A0_c,N
// N0_Rk,c psi_re,N psi_ec,N psi_s,N and N_Rk,p likewise with the bond pair), under both regional
// formats; a run that cannot be computed leaves the frame empty and says why.
#include "common/language.h"
#include "designer/commands/run_steps.h"
#include "designer/designer_program.h"
#include "designer/input/ancoraggi1.h"
#include "designer/loads/loads_window_glue.h"
#include "designer/pryout/pryout_frame_boxes.h"
#include "designer/pryout/pryout_frame_glue.h"
#include "platform/headless/headless_services.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace tenacor;
using namespace tenacor::designer;
using pryout::BoxAddress;

namespace {

namespace fs = std::filesystem;

struct PryoutFrame : ::testing::TestWithParam<bool> {
    fs::path folder = fs::temp_directory_path() / ("designer-pryout-" + std::to_string(::getpid()));
    services::HeadlessServices services{folder, services::RegionalFormat::italian(),
                                        services::languageItalian};
    forms::Program program{services};

    PryoutFrame() {
        fs::create_directories(folder);
        programEntry().defineWindows(program);
        common::lingua(program) = common::Italian;
        services.setNumberFormat(italian() ? services::RegionalFormat::italian()
                                           : services::RegionalFormat::english());
    }
    ~PryoutFrame() override { fs::remove_all(folder); }

    bool italian() const { return GetParam(); }
    // A number as the Italian format writes it, in the format of the run.
    std::string number(std::string text) const {
        if (!italian())
            for (char& c : text)
                c = c == ',' ? '.' : c;
        return text;
    }

    void choose(forms::ComboBox& list, const std::string& item) {
        const int index = list.find(item);
        ASSERT_GE(index, 0) << list.name() << " has no item " << item;
        list.userChoose(index);
    }
    void set(const BoxAddress& a, const std::string& text) {
        designer::loads::detailBox(program, a).setText(text);
    }
    std::string shown(const BoxAddress& a) { return designer::loads::detailBox(program, a).text(); }
    std::string caption(const char* label) { return program.form("Ancoraggi2").control(label).caption(); }

    // Four anchors, s1 = 200, s2 = 100, c1..c4 = 50, 60, 70, 80, h_ef = 60 in a densely reinforced
    // member (psi_re = 0.5 + 60 / 200 = 0.8); cone pair 150 / 300 with N0_Rk,c 30.50 shown, bond
    // pair 60 / 120 with N0_Rk,p 6.00 shown; shears 2, 3, 1, 4 kN on nodes 1, 2, 4, 5.
    void fourAnchors() {
        auto& in = program.form<input::Ancoraggi1>();
        choose(in.numero_ancoranti, "4");
        choose(in.armatura_supporto, "Infittita");
        for (auto [box, text] :
             std::initializer_list<std::pair<forms::TextBox*, const char*>>{{&in.c1, "50"},
                                                                            {&in.c2, "60"},
                                                                            {&in.c3, "70"},
                                                                            {&in.c4, "80"},
                                                                            {&in.s1, "200"},
                                                                            {&in.s2, "100"},
                                                                            {&in.hef, "60"}})
            box->setText(text);
        set({loads::DetailWindow::Certification, "Text16"}, number("150,00"));
        set({loads::DetailWindow::Certification, "Text17"}, number("300,00"));
        set({loads::DetailWindow::Certification, "Text63"}, number("60,00"));
        set({loads::DetailWindow::Certification, "Text62"}, number("120,00"));
        set(pryout::N0Rkc_cono, number("30,50"));
        set(pryout::A0cN_cono, number("900,00"));
        set(pryout::N0Rkp_comb, number("6,00"));
        set(pryout::A0pN_comb, number("144,00"));
        loads::Distribution d;
        d.Vanc = {2, 3, 0, 1, 4};
        program.globals<loads::PublishedLoads>().last = d;
    }
};

INSTANTIATE_TEST_SUITE_P(RegionalFormats, PryoutFrame, ::testing::Bool());

TEST_P(PryoutFrame, BondSetOfTheGoverningAnchor) {
    fourAnchors();
    const auto outcome = pryout::pryout_aderenza(program);
    ASSERT_TRUE(outcome.ok()) << outcome.error().kind.quantity;
    // Node 5: c_k = 70 (edge 3). Cone: (70 + 100)(80 + 50) = 22100 mm², psi_s,N = 0.7 + 0.3 x 70 / 150
    // = 0.84, N_Rk,c = 22100 / 90000 x 30.5 x 0.8 x 0.84 = 5.03. Bond: c' = 60, h1 = 60, h2 = 50:
    // (60 + 60)(60 + 50) = 13200 mm², psi_s,Np = 1, N_Rk,p = 13200 / 14400 x 6 x 0.8 = 4.40, the
    // lower; r5 = 4 / 4.40 = 0.91 beats r1 = 2 / 3.58, r2 = 3 / 4.16 and r4 = 1 / 3.83.
    EXPECT_EQ(shown(pryout::N0Rkc_pryout), number("6,00"));
    EXPECT_EQ(shown(pryout::AcN_pryout), number("132,00"));
    EXPECT_EQ(shown(pryout::A0cN_pryout), number("144,00"));
    EXPECT_EQ(shown(pryout::rappAcN_pryout), number("0,92")); // 132 / 144
    EXPECT_EQ(shown(pryout::psisN_pryout), number("1,00"));
    EXPECT_EQ(shown(pryout::psireN_pryout), number("0,80"));
    EXPECT_EQ(shown(pryout::psiecN_pryout), number("1,00"));
    EXPECT_EQ(shown(pryout::psigNp_pryout), number("1,00"));
    EXPECT_EQ(shown(pryout::NRkc_pryout), number("4,40"));
    EXPECT_EQ(shown(pryout::VgSd_pryout), number("4,00")); // the governing anchor's shear alone
    EXPECT_EQ(caption("Label80"), "Rk,p");
    for (const char* area : {"Label4", "Label16", "Label47", "Label49"})
        EXPECT_EQ(caption(area), "c,Np") << area;
    EXPECT_EQ(caption("Label39"), "s,Np");
    EXPECT_EQ(caption("Label37"), "re,Np");
    EXPECT_EQ(caption("Label35"), "ec,Np");
    EXPECT_EQ(caption("Label42"), "y");
    EXPECT_TRUE(program.form("Ancoraggi2").control("Label43").visible());
    EXPECT_EQ(caption("Label43"), "g,Np");
    EXPECT_EQ(caption("Label87"), "Rk,p");
}

// With the seismic N0_Rk,p the group is rated again and that case returned; the frame shows the
// static one. 0,68 x 6,00 = 4,08: node 5 by its bond 13200 / 14400 x 4,08 x 0,8 = 2,99, r = 4 / 2,99 =
// 1,34 against 2 / 2,61, 3 / 2,99 and 1 / 2,61 of nodes 1, 2 and 4 (their bond now the lower).
TEST_P(PryoutFrame, TheSeismicCaseIsRatedAndNotShown) {
    fourAnchors();
    verification::PryoutBasicValues basics{30.5, 900, 6, 144};
    basics.N0_Rk_p_seis = 4.08;
    const auto outcome = pryout::pryoutFrame(program, basics);
    ASSERT_TRUE(outcome.ok()) << outcome.error().kind.quantity;
    EXPECT_NEAR(outcome->N_Rk, 4.40, 1e-9);
    EXPECT_NEAR(outcome->V_Sd, 4, 1e-9);
    ASSERT_TRUE(outcome->seismic.has_value());
    EXPECT_NEAR(outcome->seismic->N_Rk, 2.99, 1e-9);
    EXPECT_NEAR(outcome->seismic->V_Sd, 4, 1e-9);
    EXPECT_EQ(shown(pryout::N0Rkc_pryout), number("6,00"));
    EXPECT_EQ(shown(pryout::NRkc_pryout), number("4,40"));
    // Without the seismic verification there is no seismic case.
    EXPECT_FALSE(pryout::pryout_aderenza(program)->seismic.has_value());
}

TEST_P(PryoutFrame, ConeSetReplacesTheBondSet) {
    fourAnchors();
    ASSERT_TRUE(pryout::pryout_aderenza(program).ok());
    const auto outcome = pryout::pryout_cono(program);
    ASSERT_TRUE(outcome.ok()) << outcome.error().kind.quantity;
    // By the cone alone node 5 still governs: r = 0.56, 0.72, 0.24, 0.79 (N_Rk,c 3.58, 4.16, 4.23, 5.03).
    EXPECT_EQ(shown(pryout::N0Rkc_pryout), number("30,50"));
    EXPECT_EQ(shown(pryout::AcN_pryout), number("221,00"));
    EXPECT_EQ(shown(pryout::A0cN_pryout), number("900,00"));
    EXPECT_EQ(shown(pryout::rappAcN_pryout), number("0,25")); // 221 / 900 = 0.2456
    EXPECT_EQ(shown(pryout::psisN_pryout), number("0,84"));
    EXPECT_EQ(shown(pryout::psireN_pryout), number("0,80"));
    EXPECT_EQ(shown(pryout::psigNp_pryout), "-");
    EXPECT_EQ(shown(pryout::NRkc_pryout), number("5,03"));
    EXPECT_EQ(shown(pryout::VgSd_pryout), number("4,00"));
    EXPECT_EQ(caption("Label80"), "Rk,c");
    EXPECT_EQ(caption("Label49"), "c,N");
    EXPECT_EQ(caption("Label42"), "-");
    EXPECT_FALSE(program.form("Ancoraggi2").control("Label43").visible());
    EXPECT_EQ(caption("Label87"), "Rk,c");
}

TEST_P(PryoutFrame, EqualResistancesShowTheBondSet) {
    // One anchor far from every edge, the two pairs and basic resistances alike: N_Rk,c = N_Rk,p = 20.
    auto& in = program.form<input::Ancoraggi1>();
    choose(in.numero_ancoranti, "1");
    in.hef.setText("100");
    for (const char* box : {"Text16", "Text63"})
        set({loads::DetailWindow::Certification, box}, number("150,00"));
    for (const char* box : {"Text17", "Text62"})
        set({loads::DetailWindow::Certification, box}, number("300,00"));
    set(pryout::N0Rkc_cono, number("20,00"));
    set(pryout::N0Rkp_comb, number("20,00"));
    set(pryout::A0cN_cono, number("900,00"));
    set(pryout::A0pN_comb, number("900,00"));
    loads::Distribution d;
    d.Vanc = {5};
    program.globals<loads::PublishedLoads>().last = d;
    ASSERT_TRUE(pryout::pryout_aderenza(program).ok());
    EXPECT_EQ(shown(pryout::NRkc_pryout), number("20,00"));
    EXPECT_EQ(shown(pryout::rappAcN_pryout), number("1,00"));
    EXPECT_EQ(shown(pryout::psigNp_pryout), number("1,00"));
    EXPECT_EQ(caption("Label87"), "Rk,p");
    EXPECT_EQ(shown(pryout::VgSd_pryout), number("5,00"));
}

TEST_P(PryoutFrame, WhatCannotBeComputedLeavesTheFrameEmptyAndNamesIt) {
    struct Case {
        const char* name;
        BoxAddress box;
        const char* text;
        const char* named; // the quantity that the error names
    };
    const Case cases[] = {
        {"empty c_cr,N", {loads::DetailWindow::Certification, "Text16"}, "", "c_cr,N"},
        {"zero s_cr,Np", {loads::DetailWindow::Certification, "Text62"}, "0", "s_cr,Np"},
        {"reference area shown as 0", pryout::A0pN_comb, "0,00", "A0_p,N"},
        {"no basic bond resistance", pryout::N0Rkp_comb, "", "N0_Rk,p"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fourAnchors();
        ASSERT_TRUE(pryout::pryout_aderenza(program).ok());
        set(c.box, number(c.text));
        const auto outcome = pryout::pryout_aderenza(program);
        ASSERT_FALSE(outcome.ok());
        EXPECT_EQ(outcome.error().kind.quantity, c.named);
        for (const BoxAddress& a : pryout::frameBoxes)
            EXPECT_EQ(shown(a), "") << a.control;
    }
}

TEST_P(PryoutFrame, ChangedInputEmptiesTheFrame) {
    fourAnchors();
    ASSERT_TRUE(pryout::pryout_aderenza(program).ok());
    program.form<input::Ancoraggi1>().hef.setText("70");
    for (const BoxAddress& a : pryout::frameBoxes)
        EXPECT_EQ(shown(a), "") << a.control;
}

TEST_P(PryoutFrame, TheVerificationGoesOnWithTheValuesAsShown) {
    fourAnchors();
    const auto verify = [this](const verification::PryoutBasicValues& basics) {
        return commands::WindowRodSteps{}.pryoutByAnchor(program, basics);
    };
    // Without a bond chain every anchor is rated by its cone: node 5, N_Rk,c = 5.03.
    const auto cone = verify({30.5, 900, std::nullopt, std::nullopt});
    ASSERT_TRUE(cone.ok()) << cone.error().kind.quantity;
    EXPECT_DOUBLE_EQ(cone->N_Rk, 5.03);
    EXPECT_DOUBLE_EQ(cone->V_Sd, 4);
    EXPECT_EQ(shown(pryout::NRkc_pryout), number("5,03"));
    const auto bond = verify({30.5, 900, 6, 144});
    ASSERT_TRUE(bond.ok()) << bond.error().kind.quantity;
    EXPECT_DOUBLE_EQ(bond->N_Rk, 4.4);
    EXPECT_EQ(caption("Label87"), "Rk,p");
}

} // namespace
