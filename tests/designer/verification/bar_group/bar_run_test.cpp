// The bar verification run on the real windows, with the program's steps but the resin data and the
// load distribution given as fixed values: how a run ends and what it leaves on the window in each
// case.
#include "common/language.h"
#include "common/looks.h"
#include "designer/commands/run_commands.h"
#include "designer/commands/run_steps.h"
#include "designer/designer_program.h"
#include "designer/input/barre1.h"
#include "designer/section/bar_verification_window.h"
#include "designer/verification/bar_run.h"
#include "designer/verification/result_row_display.h"
#include "platform/headless/headless_services.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace tenacor;
using namespace tenacor::designer::verification;
using services::RegionalFormat;

namespace {

namespace fs = std::filesystem;

BarCertification certification() {
    BarCertification c;
    c.N_Rk_s = 62.2;
    c.gamma_Ms = 1.4;
    c.gamma_Mc = 1.5;
    c.gamma_Mp = 1.8;
    c.gamma_Msp = 1.5;
    c.tau_Rk_cr = 7;
    c.tau_Rk_ucr = 10;
    c.s_cr_N = 300;
    c.c_cr_N = 150;
    c.s_cr_Np = 300;
    c.c_cr_Np = 150;
    c.s_cr_sp = 400;
    c.c_cr_sp = 200;
    c.psi_c = 1.0;
    c.V_Rk_s = 14.00;
    c.gamma_Ms_V = 1.50;
    c.k = 2;
    c.gamma_Mcp = 1.5;
    c.gamma_Mc_V = 1.5;
    return c;
}

BarLoads twoBarLoads() {
    BarLoads l;
    l.N = {5, 5};
    l.V = {4.2, 4.2};
    l.tension.N_h_Sd = 5;
    l.tension.N_g_Sd = 10;
    l.tension.nt = 2;
    l.tension.A_c_N = l.tension.A_p_N = 400 * 300.0;
    l.tension.A_sp_N = 450 * 400.0;
    l.shear.V_h_Sd = 4.2;
    l.shear.V_g_Sd = 8.4;
    l.shear.V1_rows = {8.4, 0, 0};
    l.shear.A_V_N_c = l.shear.A_V_N_p = 400 * 300.0;
    l.shear.edges.V = {8.4, 0, 0, 0};
    l.shear.edges.V1kN = 8.4;
    return l;
}

// The program's steps of the run, with the resin data and the distribution given.
struct GivenData : designer::commands::WindowBarSteps {
    std::function<BarResinData()> resin = [] { return BarResinData{certification(), ""}; };
    std::function<BarDistribution()> loads = [] { return BarDistribution{twoBarLoads(), false, ""}; };
    BarResinData resinData(forms::Program&) const override { return resin(); }
    BarDistribution distribute(forms::Program&) const override { return loads(); }
};

struct BarRun : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("designer-bar-run-" + std::to_string(::getpid()));
    services::HeadlessServices services{folder, RegionalFormat::italian(), services::languageItalian};
    forms::Program program{services};
    designer::input::Barre1* in = nullptr;
    designer::section::Barre3* window = nullptr;
    GivenData given;

    BarRun() {
        fs::create_directories(folder);
        designer::programEntry().defineWindows(program);
        in = &program.form<designer::input::Barre1>();
        window = &program.form<designer::section::Barre3>();
    }
    ~BarRun() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    RunOutcome run() { return verifyBarGroup(program, given); }

    // Every list on its first item, the boxes of two bars of 12 mm at 150 mm, one edge at 100 mm.
    void fill() {
        for (forms::ComboBox* list :
             {&in->condizione_cls, &in->classe_cls, &in->armatura_supporto, &in->armatura_bordo,
              &in->perforazione, &in->prodotto, &in->campo_temperatura, &in->condizione_foro, &in->d,
              &in->classe_acciaio, &in->braccio_leva})
            if (list->listCount() > 1) list->setListIndex(1);
        in->numero_ancoranti.setListIndex(in->numero_ancoranti.find("2"));
        in->hef.setText("100");
        in->h.setText("200");
        in->c1.setText("100");
        in->s1.setText("150");
        in->s2.setLocked(true); // two bars in one row have no s2
        in->NSd.setText("10");
        in->VSd1.setText("8.4");
    }
};

TEST_F(BarRun, IncompleteInputChangesNoResult) {
    window->tension[0].ratio->setText("0,45");
    const RunOutcome outcome = run();
    EXPECT_EQ(outcome.end, RunEnd::Incomplete);
    // The request names the first field missing, which has the focus.
    EXPECT_EQ(in->messaggio_verifica.caption(),
              "      Attenzione! È necessario completare tutti i campi richiesti. "
              "Primo campo da completare: Condizioni del supporto.");
    EXPECT_EQ(in->activeControl(), &in->condizione_cls);
    EXPECT_EQ(in->messaggio_verifica.backColor(), forms::colors::yellow);
    EXPECT_EQ(window->tension[0].ratio->text(), "0,45");
    // "Calcola" of the program ends so too.
    EXPECT_EQ(designer::commands::calcola_barre(program).end, RunEnd::Incomplete);
}

TEST_F(BarRun, CompletedRunShowsEveryRowAndTheButtons) {
    fill();
    const RunOutcome outcome = run();
    ASSERT_EQ(outcome.end, RunEnd::Completed) << outcome.message << " " << outcome.field;
    // Steel: 5 against 62,20 / 1,40 = 44,43; shear steel 4,20 against 9,33.
    EXPECT_EQ(window->tension[0].acting->text(), "5,00");
    EXPECT_EQ(window->tension[0].resistance->text(), "44,43");
    EXPECT_EQ(window->tension[0].ratio->text(), "0,11");
    EXPECT_EQ(window->shear[0].resistance->text(), "9,33");
    EXPECT_EQ(window->shear[0].ratio->text(), "0,45");
    EXPECT_EQ(window->shear[0].ratio->backColor(), ratioGreen);
    EXPECT_FALSE(window->interaction.ratio->text().empty());
    EXPECT_TRUE(window->Command2.visible());
    EXPECT_TRUE(window->Command4.visible());
    EXPECT_EQ(in->messaggio_verifica.caption(), "");
}

TEST_F(BarRun, UncomputableCheckStopsTheRunWithItsMessage) {
    fill();
    given.resin = [] {
        BarCertification c = certification();
        c.gamma_Mc.reset();
        return BarResinData{c, ""};
    };
    services.queueAnswer(services::Answer::Ok);
    const RunOutcome outcome = run();
    EXPECT_EQ(outcome.end, RunEnd::NotComputable);
    EXPECT_EQ(outcome.message, "Verifica non calcolabile: manca il valore di gamma_Mc");
    EXPECT_EQ(window->tension[1].ratio->text(), "");
    EXPECT_FALSE(window->Command2.visible());
}

// A check of the shear part that cannot be computed stops the run after the tension rows were
// written: none of them stays, for they would read as the result of a verification.
TEST_F(BarRun, AStopAfterTheTensionRowsLeavesNoRow) {
    fill();
    given.resin = [] {
        BarCertification c = certification();
        c.k.reset();
        return BarResinData{c, ""};
    };
    services.queueAnswer(services::Answer::Ok);
    const RunOutcome outcome = run();
    EXPECT_EQ(outcome.end, RunEnd::NotComputable);
    EXPECT_EQ(outcome.message, "Verifica non calcolabile: manca il valore di k");
    for (const auto& row : window->tension)
        for (forms::TextBox* box : {row.acting, row.resistance, row.ratio})
            EXPECT_EQ(box->text(), "") << box->name();
    EXPECT_EQ(window->tension[0].ratio->backColor(), common::colore_sola_lettura);
    EXPECT_FALSE(window->Command4.visible());
}

// The product data that refuse the run stop it with their own message, shown once.
TEST_F(BarRun, ProductDataThatRefuseStopTheRunWithTheirMessage) {
    fill();
    given.resin = [] {
        return BarResinData{std::nullopt, "Valore non certificato per questa scelta: tau_Rk,cr"};
    };
    services.queueAnswer(services::Answer::Ok);
    const RunOutcome outcome = run();
    EXPECT_EQ(outcome.end, RunEnd::NotComputable);
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(services.messages()[0].text, "Valore non certificato per questa scelta: tau_Rk,cr");
    EXPECT_EQ(window->tension[0].ratio->text(), "");
}

TEST_F(BarRun, PryoutBarByBarWhenTheShearsPullBothWays) {
    fill();
    given.loads = [] {
        BarLoads l = twoBarLoads();
        l.V = {4.2, 2.0};
        l.shear.V1_rows = {4.2, -2.0, 0};
        l.shear.V2_columns = {1, -1, 0};
        l.shear.V1 = {4.2, -2.0};
        return BarDistribution{l, false, ""};
    };
    const RunOutcome outcome = run();
    ASSERT_EQ(outcome.end, RunEnd::Completed) << outcome.message;
    // The bar at the edge, with the smaller area and edge factor and the larger shear, governs:
    // its own shear is the acting value of the row.
    EXPECT_EQ(window->shear[1].acting->text(), "4,20");
}

TEST_F(BarRun, CompressedGroupStops) {
    fill();
    given.loads = [] { return BarDistribution{std::nullopt, true, ""}; };
    EXPECT_EQ(run().end, RunEnd::Compressed);
    EXPECT_FALSE(window->Command4.visible());
}

} // namespace
