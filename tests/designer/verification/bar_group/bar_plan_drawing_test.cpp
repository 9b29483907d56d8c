// The plan of the bar group drawn on the bar verification window from the bar input window, and
// its coordinate captions; redrawn when the pointer passes over the window with a result shown.
#include "designer/designer_program.h"
#include "designer/results/bar_plan_drawing.h"
#include "designer/section/bar_verification_window.h"
#include "platform/headless/headless_services.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>
#include <variant>

using namespace tenacor;
using services::RegionalFormat;

namespace {

namespace fs = std::filesystem;

struct BarPlanOnTheWindow : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("designer-bar-plan-" + std::to_string(::getpid()));
    services::HeadlessServices services{folder, RegionalFormat::italian(), services::languageItalian};
    forms::Program program{services};
    forms::Form* input = nullptr;
    designer::section::Barre3* window = nullptr;

    BarPlanOnTheWindow() {
        fs::create_directories(folder);
        designer::programEntry().defineWindows(program);
        input = &program.form("Barre1");
        window = dynamic_cast<designer::section::Barre3*>(&program.form(designer::section::Barre3::Name));
    }
    ~BarPlanOnTheWindow() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    void oneBarWithEveryEdgeAt100() {
        for (const char* edge : {"Text85", "Text87", "Text45", "Text46"})
            input->control(edge).setText("100");
        input->control("Combo11").setText("1");
    }
    int count(bool circles) const {
        int n = 0;
        for (const auto& item : window->Picture1.canvas().items())
            n += circles ? std::holds_alternative<forms::DrawnCircle>(item)
                         : std::holds_alternative<forms::DrawnLine>(item);
        return n;
    }
};

TEST_F(BarPlanOnTheWindow, OneBarWithEveryEdgeAt100) {
    ASSERT_NE(window, nullptr);
    oneBarWithEveryEdgeAt100();
    designer::results::bar::disegna_ancoraggi_risultati(program);
    // The picture of 7453 x 5715 twips: corners at 1303.75 twips from the bar at its centre.
    const auto captions = window->coordinateCaptions();
    EXPECT_EQ(captions[0]->caption(), "2422,75");
    EXPECT_EQ(captions[1]->caption(), "1553,75");
    EXPECT_EQ(captions[6]->caption(), "5030,25");
    EXPECT_EQ(captions[7]->caption(), "4161");
    EXPECT_EQ(captions[8]->caption(), "3726,5");
    EXPECT_EQ(captions[9]->caption(), "2857,5");
    EXPECT_EQ(captions[10]->caption(), "");
    EXPECT_EQ(captions[11]->caption(), "0");
    EXPECT_EQ(captions[7]->name(), "Label104");
    EXPECT_EQ(count(false), 4); // the four edges
}

TEST_F(BarPlanOnTheWindow, RedrawnOnlyWithAResult) {
    oneBarWithEveryEdgeAt100();
    window->Picture1.canvas().cls();
    window->MouseMove(0, 0, 10, 10);
    EXPECT_EQ(count(false), 0); // no result: nothing drawn
    window->betaN_acciaio.setText("0,45");
    window->Frame2.MouseMove(0, 0, 10, 10);
    EXPECT_EQ(count(false), 4);
    // Without the left edge, the outline runs along the margin.
    input->control("Text85").setText("0");
    window->Picture1.canvas().cls();
    designer::results::bar::disegna_ancoraggi_risultati(program);
    EXPECT_EQ(window->coordinateCaptions()[0]->caption(), "250");
}

} // namespace
