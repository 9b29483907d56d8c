// The Tab keys of the rebar input window under the headless windows: a box that an open
// advanced-option panel covers is no stop, and the keys typed after a Tab reach only the box the
// user sees.
#include "common/language.h"
#include "platform/headless/headless_services.h"
#include "rebar/input/riprese1.h"
#include "rebar/rebar_program.h"
#include "rebar/shell/main_window.h"
#include "tests/rebar/tab_chains.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace tenacor::rebar {
namespace {

namespace fs = std::filesystem;

struct RebarTabs : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("rebar-tabs-" + std::to_string(::getpid()));
    std::unique_ptr<services::HeadlessServices> services;
    std::unique_ptr<forms::Program> program;

    RebarTabs() {
        fs::create_directories(folder);
        std::ofstream(folder / "lang.ini", std::ios::binary) << ' ' << common::Italian << "\r\n";
        services = std::make_unique<services::HeadlessServices>(folder, services::RegionalFormat::english(),
                                                                services::languageEnglishUs);
        program = std::make_unique<forms::Program>(*services);
        const forms::ProgramEntry entry = programEntry();
        entry.defineWindows(*program);
        entry.start(*program);
    }
    ~RebarTabs() override {
        program.reset();
        fs::remove_all(folder);
    }
    input::Riprese1& window() { return program->form<input::Riprese1>(); }
};

TEST_F(RebarTabs, TabSkipsTheBoxesUnderAnOpenPanel) {
    for (const testing::RebarTabChain& c : testing::rebarTabChains()) {
        SCOPED_TRACE(std::string("new bars' options ") + forms::boolText(c.newBarsOptions) +
                     ", existing bars' options " + forms::boolText(c.existingBarsOptions));
        auto& w = window();
        // The user opens or closes the panels with their "+" buttons.
        if (w.Frame9.visible() != c.newBarsOptions) w.Command5.userClick();
        if (w.Frame10.visible() != c.existingBarsOptions) w.Command7.userClick();
        // Values in range: leaving their boxes says nothing.
        for (forms::TextBox* cover : {&w.csup, &w.cinf, &w.Ecsup, &w.Ecinf})
            cover->setText("30");
        for (forms::TextBox* alpha3 : {&w.alfa3sup, &w.alfa3inf, &w.Ealfa3sup, &w.Ealfa3inf})
            alpha3->setText("1");
        ASSERT_TRUE(w.csup.setFocus());
        std::vector<std::string> chain = {w.activeControl()->name()};
        while (chain.size() < c.chain.size()) {
            w.focusNext();
            ASSERT_NE(w.activeControl(), nullptr);
            chain.push_back(w.activeControl()->name());
        }
        EXPECT_EQ(chain, c.chain);
    }
}

// With the panel open, three Tabs from the top cover lead to the top alpha_3 in the panel, and the
// keys typed there stay there: the bottom spacing, cover and diameter under the panel keep theirs.
TEST_F(RebarTabs, KeysAfterTheTabsReachTheBoxInView) {
    auto& w = window();
    w.csup.setText("30");
    w.Command5.userClick();
    const std::string bottomSpacing = w.sinf.text();
    const std::string bottomCover = w.cinf.text();
    const int bottomDiameter = w.phiinf.listIndex();
    ASSERT_TRUE(w.csup.setFocus());
    for (int tab = 0; tab < 3; ++tab)
        w.focusNext();
    ASSERT_EQ(w.activeControl(), &w.alfa3sup);
    w.alfa3sup.setText("");
    for (const char key : std::string("0.8"))
        w.alfa3sup.userKey({key == '.' ? 190 : key, 0}, key);
    w.alfa3sup.userKey({40, 0}, 0); // down, which would move a list
    EXPECT_EQ(w.alfa3sup.text(), "0.8");
    EXPECT_EQ(w.sinf.text(), bottomSpacing);
    EXPECT_EQ(w.cinf.text(), bottomCover);
    EXPECT_EQ(w.phiinf.listIndex(), bottomDiameter);
}

// Calcola that finds a box under an open panel empty closes the panel, so that the user sees the
// box that takes the focus.
TEST_F(RebarTabs, ABoxAtFaultUnderAnOpenPanelComesIntoView) {
    auto& w = window();
    services->queueFile(services::FileDialogKind::Open,
                        fs::path(TENACOR_REBAR_FIXTURES) / "joint_it.RebarITATernu");
    program->form<shell::MDIForm1>().Apri.userClick();
    w.cinf.setText("");
    w.Command5.userClick();
    ASSERT_TRUE(w.Frame9.visible());
    w.Command1.userClick();
    EXPECT_EQ(w.activeControl(), &w.cinf);
    EXPECT_FALSE(w.Frame9.visible());
}

} // namespace
} // namespace tenacor::rebar
