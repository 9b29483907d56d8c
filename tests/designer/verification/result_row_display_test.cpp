// The result rows on the verification window: texts in both regional formats, colours by the
// unrounded ratio, a waived row behind its notice and back again, the interaction with its one
// exponent.
#include "common/language.h"
#include "common/looks.h"
#include "designer/designer_program.h"
#include "designer/section/verification_window.h"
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

// Writes result rows and interaction totals into the real verification window, run on headless
// services, and reads back the texts, colours and visibility of its controls. Every test gets a
// new fixture, hence its own program and window, so nothing shown by one test reaches another.
// Within a test the same controls are written more than once on purpose, to show that a later
// result fully replaces the earlier one. The members are built in the order declared: the services
// take the folder and the program takes the services, so that order must stay.
struct RowsOnTheWindow : ::testing::Test {
    // The process id keeps test processes that run at the same time from sharing, and deleting,
    // one folder.
    fs::path folder = fs::temp_directory_path() / ("designer-rows-" + std::to_string(::getpid()));
    services::HeadlessServices services{folder, RegionalFormat::italian(), services::languageItalian};
    forms::Program program{services};
    // Points to a form reached through the program and is not deleted here; it stays null if the
    // form is not of the expected type.
    designer::section::Ancoraggi3* window = nullptr;

    RowsOnTheWindow() {
        fs::create_directories(folder);
        // The windows are defined before the form is asked for by name.
        designer::programEntry().defineWindows(program);
        window =
            dynamic_cast<designer::section::Ancoraggi3*>(&program.form(designer::section::Ancoraggi3::Name));
    }
    ~RowsOnTheWindow() override {
        // With an error code, a failed removal does not throw a filesystem error, which would end
        // the whole run if it left a destructor.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

TEST_F(RowsOnTheWindow, ConeRowInBothFormats) {
    ASSERT_NE(window, nullptr);
    const auto& row = window->tension[1];
    // 10 / 14.94 = 0.669, shown as 0,67.
    const ResultRow cone = resultRow(10, 14.94, "N_Rd,c");
    showResultRow(row, cone, common::Italian, RegionalFormat::italian());
    EXPECT_EQ(row.acting->text(), "10,00");
    EXPECT_EQ(row.resistance->text(), "14,94");
    EXPECT_EQ(row.ratio->text(), "0,67");
    EXPECT_EQ(row.ratio->backColor(), ratioGreen);
    // 1234.5 / 2000 = 0.617, shown as 0.62. The acting value is above a thousand to bring in the
    // group separator.
    showResultRow(row, resultRow(1234.5, 2000, "N_Rd,c"), common::English, RegionalFormat::english());
    EXPECT_EQ(row.acting->text(), "1,234.50");
    EXPECT_EQ(row.ratio->text(), "0.62");
}

TEST_F(RowsOnTheWindow, SmallestRatioAndRedJustAboveOne) {
    const auto& row = window->tension[0];
    for (const auto& format : {RegionalFormat::italian(), RegionalFormat::english()}) {
        // 0.4 / 100 = 0.004 would round to 0.00; a row shows 0.01 as its smallest ratio. On the
        // second pass the box is still red from the previous format and must turn green again.
        showResultRow(row, resultRow(0.4, 100, "N_Rd,s"), common::Italian, format);
        EXPECT_EQ(row.ratio->text(), format == RegionalFormat::italian() ? "0,01" : "0.01");
        EXPECT_EQ(row.ratio->backColor(), ratioGreen);
        // 16.06 / 16 = 1.00375 shows 1.00 yet is red, because the colour is decided before
        // rounding.
        showResultRow(row, resultRow(16.06, 16, "N_Rd,s"), common::Italian, format);
        EXPECT_EQ(row.ratio->text(), format == RegionalFormat::italian() ? "1,00" : "1.00");
        EXPECT_EQ(row.ratio->backColor(), ratioRed);
    }
}

TEST_F(RowsOnTheWindow, ErrorRowIsRedWithoutRatio) {
    const auto& row = window->shear[0];
    // A zero resistance allows no division: the ratio box is left empty and red, while the
    // resistance still shows its 0.00.
    showResultRow(row, resultRow(3, 0, "V_Rd,s"), common::English, RegionalFormat::english());
    EXPECT_EQ(row.ratio->text(), "");
    EXPECT_EQ(row.resistance->text(), "0.00");
    EXPECT_EQ(row.ratio->backColor(), ratioRed);
}

TEST_F(RowsOnTheWindow, WaivedRowShowsItsNoticeUntilRequiredAgain) {
    const auto& row = window->tension[3];
    const RowNotices notices{&window->Label47, &window->Label48};
    // The waiver hides the ratio box and shows the second of the two notices in its place; the
    // first stays hidden.
    showResultRow(row, notRequiredRow("waived"), common::English, RegionalFormat::english(), notices);
    EXPECT_FALSE(row.ratio->visible());
    EXPECT_FALSE(window->Label47.visible());
    EXPECT_TRUE(window->Label48.visible());
    EXPECT_EQ(row.ratio->backColor(), common::colore_sola_lettura);
    // The same row, now with a ratio of 5 / 10: the notice has to go and the box has to come back,
    // or the result would stay hidden.
    showResultRow(row, resultRow(5, 10, "N_Rd,sp"), common::English, RegionalFormat::english(), notices);
    EXPECT_TRUE(row.ratio->visible());
    EXPECT_FALSE(window->Label48.visible());
    EXPECT_EQ(row.ratio->text(), "0.50");
}

TEST_F(RowsOnTheWindow, InteractionShowsItsOneExponent) {
    // Steel governs tension with 0.7 and the third shear row governs with 0.5, so both terms take
    // 1.5: 0.5857 + 0.3536 = 0.9392.
    InteractionInput input{{0.7, 0.3, 0.2, 0.1}, {0.3, 0.1, 0.5}, false};
    showInteraction(*window, interaction(input), RegionalFormat::italian());
    EXPECT_EQ(window->interaction.ratio->text(), "0,94");
    EXPECT_EQ(window->esponente_N.caption(), "1,5");
    EXPECT_EQ(window->esponente_V.caption(), "1,5");
    EXPECT_EQ(window->interaction.ratio->backColor(), ratioGreen);
    // The seismic sum is linear, 0.45 + 0.62 = 1.07, and the exponent shown by the first call must
    // disappear.
    input.seismic = true;
    input.shear = {0.62, 0.1, 0.5};
    input.tension = {0.45, 0.3, 0.2, 0.1};
    showInteraction(*window, interaction(input), RegionalFormat::english());
    EXPECT_EQ(window->interaction.ratio->text(), "1.07");
    EXPECT_FALSE(window->esponente_N.visible());
    EXPECT_EQ(window->interaction.ratio->backColor(), ratioRed);
}

TEST_F(RowsOnTheWindow, InteractionTotalThatShowsZeroKeepsTheWindowColour) {
    // Seismic sum of a tension row of 0.016 and a shear row of 0.004: the rows show 0.02 and 0.01
    // and so do the two maxima, but the sum takes the ratios themselves, 0.016 + 0.004 = 0.020,
    // green (0.03 from the shown ones).
    InteractionInput input{
        {0.016, std::nullopt, std::nullopt, std::nullopt}, {0.004, std::nullopt, std::nullopt}, true};
    showInteraction(*window, interaction(input), RegionalFormat::italian());
    EXPECT_EQ(window->interaction.acting->text(), "0,02");
    // The maximum of 0.004 follows the rule of the rows and shows 0.01, not 0.00.
    EXPECT_EQ(window->interaction.resistance->text(), "0,01");
    EXPECT_EQ(window->interaction.ratio->text(), "0,02");
    EXPECT_EQ(window->interaction.ratio->backColor(), ratioGreen);
    // 0.016² + 0.004² = 0.000272: the total shows 0.00 and takes the window colour, neither green
    // nor red; both maxima still show their rows' ratios.
    input.seismic = false;
    // Each side has a single row, the steel one, so the exponent is 2.
    showInteraction(*window, interaction(input), RegionalFormat::english());
    EXPECT_EQ(window->interaction.acting->text(), "0.02");
    EXPECT_EQ(window->interaction.resistance->text(), "0.01");
    // The total has no smallest shown value as the rows do, so it may read 0.00.
    EXPECT_EQ(window->interaction.ratio->text(), "0.00");
    EXPECT_EQ(window->interaction.ratio->backColor(), common::colore_sola_lettura);
}

} // namespace
