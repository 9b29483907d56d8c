// The results of a bar group on the bar verification window: rows in both regional formats, a
// waived check behind the notice of its language, the clause notes, the frames by the forces
// and the interaction with its one exponent.
#include "common/language.h"
#include "designer/designer_program.h"
#include "designer/section/bar_verification_window.h"
#include "designer/verification/bar_rows_display.h"
#include "designer/verification/result_row_display.h"
#include "platform/headless/headless_services.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace tenacor;
using namespace tenacor::designer::verification;
using services::RegionalFormat;

namespace {

namespace fs = std::filesystem;

// Fixture that writes to the real windows of a headless program. The order of the members matters:
// the services are built from the folder and the program from the services, and they are destroyed
// in reverse. The process id in the folder name keeps test processes running at the same time out
// of each other's files.
struct BarRows : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("designer-bar-rows-" + std::to_string(::getpid()));
    services::HeadlessServices services{folder, RegionalFormat::italian(), services::languageItalian};
    forms::Program program{services};
    designer::section::Barre3* window = nullptr;

    BarRows() {
        fs::create_directories(folder);
        designer::programEntry().defineWindows(program);
        // The cast gives null when the form is of another type, which the first test asserts
        // before it uses the window.
        window = dynamic_cast<designer::section::Barre3*>(&program.form(designer::section::Barre3::Name));
    }
    ~BarRows() override {
        // With an error code the removal reports a failure instead of throwing, which in a
        // destructor would end the whole test run.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

// The ratio is copied from the row once, so a row replaced later leaves the old ratio behind.
ModeRow mode(double acting, double resistance) {
    ModeRow m;
    m.R_d = resistance;
    m.row = resultRow(acting, resistance, "R_d");
    m.ratio = m.row.ratio;
    return m;
}

BarTension tension() {
    BarTension t;
    t.steel = mode(20, 44.43);
    t.coneRow = mode(40, 42.11);
    // 40 / 39.8 = 1.00503, just over the half step, so two decimals give 1.01 and not 1.00.
    t.combinedRow = mode(40, 39.8);
    t.splittingRow = mode(40, 30);
    // Only the row is replaced: the ratio beside it stays at 40 / 30 = 1.33, so the notice appears
    // only if the display goes by the row.
    t.splittingRow.row = notRequiredRow("Edges beyond 1.2 c_cr,sp and member at least 2 h_min thick");
    t.notes = {"", "punto 5.2.2.4 f)", "punto 5.2.2.6", "Procedura semplificata a favore di sicurezza."};
    return t;
}

TEST_F(BarRows, TensionRowsAndNotes) {
    ASSERT_NE(window, nullptr);
    // Language and number format are separate arguments: the second pass writes English numbers
    // under Italian notices, over the boxes filled by the first.
    for (const auto& format : {RegionalFormat::italian(), RegionalFormat::english()}) {
        showBarTension(*window, tension(), common::Italian, format);
        const bool it = format == RegionalFormat::italian();
        EXPECT_EQ(window->tension[0].acting->text(), it ? "20,00" : "20.00");
        EXPECT_EQ(window->tension[0].resistance->text(), it ? "44,43" : "44.43");
        EXPECT_EQ(window->tension[0].ratio->text(), it ? "0,45" : "0.45");
        EXPECT_EQ(window->tension[0].ratio->backColor(), ratioGreen);
        // 40 / 39,80 shows 1,01 and fails.
        EXPECT_EQ(window->tension[2].ratio->text(), it ? "1,01" : "1.01");
        EXPECT_EQ(window->tension[2].ratio->backColor(), ratioRed);
    }
    // Splitting waived: its boxes hidden, the Italian notice over them.
    EXPECT_FALSE(window->tension[3].acting->visible());
    // Each language has its own notice label, and only one of the two may show.
    EXPECT_TRUE(window->Label47.visible());
    EXPECT_FALSE(window->Label48.visible());
    EXPECT_EQ(window->Label47.caption(), "Verifica non necessaria");
    EXPECT_EQ(window->nota_5224f.caption(), "punto 5.2.2.4 f)");
    EXPECT_EQ(window->nota_5223g.caption(), "");
    EXPECT_TRUE(window->nota_tre_bordi.border());
    // The English notice in English.
    showBarTension(*window, tension(), common::English, RegionalFormat::english());
    // The same window changes language here, so the Italian label left visible by the loop must be
    // hidden again.
    EXPECT_TRUE(window->Label48.visible());
    EXPECT_FALSE(window->Label47.visible());
    EXPECT_EQ(window->Label48.caption(), "Verification is not required");
}

TEST_F(BarRows, EdgeRowWaivedAndNarrowMemberNote) {
    BarShear s;
    s.steel = mode(4.2, 9.33);
    s.pryoutRow = mode(8.4, 44.23);
    // The edge row gets no ratio at all, only the waiver.
    s.edgeRow.row = notRequiredRow("Every edge beyond 10 h_ef and 60 d");
    s.narrowMember =
        NarrowMemberNote{"Simplified procedure:TR029 has a more precise calculation for anchorages in "
                         "a narrow, thin member",
                         "section 5.2.3.4 i)"};
    showBarShear(*window, s, common::English, RegionalFormat::english());
    EXPECT_EQ(window->shear[0].ratio->text(), "0.45");
    EXPECT_EQ(window->shear[0].ratio->backColor(), ratioGreen);
    EXPECT_FALSE(window->shear[2].ratio->visible());
    EXPECT_TRUE(window->Label49.visible());
    EXPECT_EQ(window->Label49.caption(), "Verification is not required");
    EXPECT_EQ(window->nota_5234i.caption(), "section 5.2.3.4 i)");
    EXPECT_TRUE(window->nota_elemento_sottile.border());
    // Without the note both labels are emptied again.
    s.narrowMember.reset();
    showBarShear(*window, s, common::English, RegionalFormat::english());
    EXPECT_EQ(window->nota_5234i.caption(), "");
    EXPECT_FALSE(window->nota_elemento_sottile.border());
}

TEST_F(BarRows, FramesAndInteraction) {
    // The first flag alone brings up Frame5; the other two frames stay hidden until their forces
    // are present.
    showBarFrames(*window, {true, false, false});
    EXPECT_TRUE(window->control("Frame5").visible());
    EXPECT_FALSE(window->control("Frame2").visible());
    EXPECT_FALSE(window->control("Frame1").visible());
    showBarFrames(*window, {true, true, true});
    EXPECT_TRUE(window->control("Frame1").visible());

    // Cone governs tension with 0.95 and steel governs shear with 0.30, so the exponent is 1.5:
    // 0.926 + 0.164 = 1.09. The acting and resistance boxes of this row hold those two ratios, not
    // forces.
    InteractionInput in;
    in.tension = {0.40, 0.60, 0.95, 0.50};
    in.shear = {0.30, 0.20, 0.10};
    showInteraction(*window, interaction(in), RegionalFormat::italian());
    EXPECT_EQ(window->interaction.acting->text(), "0,95");
    EXPECT_EQ(window->interaction.resistance->text(), "0,30");
    EXPECT_EQ(window->interaction.ratio->text(), "1,09");
    EXPECT_EQ(window->interaction.ratio->backColor(), ratioRed);
    EXPECT_TRUE(window->esponente_N.visible());
    EXPECT_EQ(window->esponente_N.caption(), "1,5");
    EXPECT_EQ(window->esponente_V.caption(), "1,5");
    // The seismic sum is plain, 0.95 + 0.30 = 1.25, and with an exponent of 1 both exponent
    // labels, visible from the call before, must disappear.
    in.seismic = true;
    showInteraction(*window, interaction(in), RegionalFormat::italian());
    EXPECT_EQ(window->interaction.ratio->text(), "1,25");
    EXPECT_FALSE(window->esponente_N.visible());
    EXPECT_FALSE(window->esponente_V.visible());
}

} // namespace
