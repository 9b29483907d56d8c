// The loads per bar: opened from the certification window at the top left of the main window with
// the sketch of the number of bars, its captions by language, its boxes right-aligned and read-only,
// "Esci" hiding it with what it shows, and the bar plan drawn again when the pointer passes over it.
#include "bar_fixture.h"
#include "designer/bars/bar_loads.h"
#include "designer/loads/detail_boxes.h"
#include "designer/results/certification_window.h"
#include "designer/results/detail_windows.h"
#include "tests/designer/plan_watch.h"

using namespace tenacor;
using namespace tenacor::testing;
using designer::results::Sollbar;

namespace {

struct LoadsPerBar : BarDesign {
    Sollbar& open() {
        auto& cert = program.form<designer::results::Barre8>();
        cert.show();
        cert.Command10.userClick();
        return program.form<Sollbar>();
    }
    std::vector<bool> sketches(Sollbar& w) {
        std::vector<bool> shown;
        for (forms::PictureBox* sketch : w.sketches)
            shown.push_back(sketch->visible());
        return shown;
    }
};

INSTANTIATE_TEST_SUITE_P(Languages, LoadsPerBar, ::testing::Values(true, false),
                         [](const auto& format) { return format.param ? "italiano" : "english"; });

TEST_P(LoadsPerBar, OpensWithTheSketchOfTheNumberOfBars) {
    program.form("MDIForm1").show();
    // The sketches stand in the order 1, 2, 4, 3, 6, 8 bars.
    const std::pair<const char*, std::vector<bool>> cases[] = {
        {"1", {true, false, false, false, false, false}}, {"2", {false, true, false, false, false, false}},
        {"3", {false, false, false, true, false, false}}, {"4", {false, false, true, false, false, false}},
        {"6", {false, false, false, false, true, false}}, {"8", {false, false, false, false, false, true}},
    };
    for (const auto& [bars, expected] : cases) {
        SCOPED_TRACE(bars);
        design(bars, {});
        Sollbar& w = open();
        EXPECT_TRUE(w.visible());
        EXPECT_EQ(w.left(), 0);
        EXPECT_EQ(w.top(), 0);
        EXPECT_EQ(sketches(w), expected);
        w.Command1.userClick();
        EXPECT_FALSE(w.visible());
        EXPECT_TRUE(program.isLoaded(Sollbar::Name));
    }
}

TEST_P(LoadsPerBar, CaptionsByLanguageAndReadOnlyBoxes) {
    // Loaded as the distribution loads it.
    auto& w = static_cast<Sollbar&>(designer::loads::detailWindow(program, Sollbar::Name));
    EXPECT_EQ(w.Frame3.caption(), italian() ? "Sollecitazioni" : "Loads");
    EXPECT_EQ(w.Command1.caption(), italian() ? "Esci" : "Exit");
    EXPECT_EQ(program.form<designer::results::Barre8>().Command10.caption(),
              italian() ? "Sollecitazioni" : "Loads");
    for (forms::TextBox* box : w.NSdanc) {
        EXPECT_EQ(box->alignment(), forms::Alignment::Right) << box->name();
        EXPECT_TRUE(box->locked());
        EXPECT_FALSE(box->enabled());
    }
    EXPECT_EQ(w.NSdanc[0]->name(), "Text14");
    EXPECT_EQ(w.VSdanc[7]->name(), "Text7");
    EXPECT_FALSE(w.visible());
}

TEST_P(LoadsPerBar, ADistributionWhileItIsShownChangesItsBoxesInPlace) {
    program.form("MDIForm1").show();
    auto& in = input();
    design("2", {{&in.s1, "100"}, {&in.NSd, "20"}, {&in.MSd2, "2"}});
    certification("300,00", "150,00", "200,00", "100,00", "300,00", "150,00");
    Sollbar& w = open();
    designer::bars::distributeBarLoads(program, designer::bars::BarLoadsCall::StartOfRun);
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.NSdanc[0]->text(), "30");
    EXPECT_EQ(w.NSdanc[1]->text(), "-10");
    EXPECT_EQ(w.VSdanc[2]->text(), "-");
    EXPECT_EQ(sketches(w), (std::vector<bool>{false, true, false, false, false, false}));
}

TEST_P(LoadsPerBar, PassingOverItRedrawsTheBarPlanWhileResultsAreShown) {
    PlanWatch plan(program, designer::base::barFamily);
    auto& w = static_cast<Sollbar&>(designer::loads::detailWindow(program, Sollbar::Name));
    EXPECT_FALSE(plan.drawnBy([&] { w.MouseMove(0, 0, 100, 100); }));
    program.form<designer::section::Barre3>().betaN_acciaio.setText(number("0,50"));
    EXPECT_TRUE(plan.drawnBy([&] { w.MouseMove(0, 0, 100, 100); }));
    EXPECT_TRUE(plan.drawnBy([&] { w.Frame3.MouseMove(0, 0, 100, 100); }));
    // Not over a box or a sketch.
    EXPECT_FALSE(plan.drawnBy([&] { w.NSdanc[0]->MouseMove(0, 0, 10, 10); }));
    EXPECT_FALSE(plan.drawnBy([&] { w.sketches[0]->MouseMove(0, 0, 10, 10); }));
}

} // namespace
