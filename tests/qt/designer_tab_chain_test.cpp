// The Tab chains of the designer's two input windows, as the keys walk them on the desktop and in
// the windows without a screen: frame by frame as an engineer fills in a design, the design actions
// one frame after the other (tension, moment, shear), and never into a box the user cannot type in
// (the limits, a box the layout does not use, the fixed depth of the polyester product) nor into a
// control that is hidden or disabled.
#include "platform/forms/forms.h"
#include "platform/qt/control_view.h"
#include "platform/qt/form_view.h"
#include "platform/qt/program_view.h"
#include "tests/designer/input/input_fixture.h"

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace tenacor;
using designer::input::InputWindow;
using Chain = std::vector<std::string>;

// The stops of a window from the seismic tick on, before and after the lists of the product.
const Chain choicesOfANewDesign = {"Check3", "Combo3", "Combo4",  "Combo6",  "Combo8", "Check1", "Combo7",
                                   "Combo5", "Combo9", "Combo10", "Combo12", "Combo1", "Combo2", "Combo11"};
const Chain rodPlate = {"Text14", "Text13", "Text11"};
const Chain depthToSpacings = {"Text10", "Text33", "Text85", "Text87",
                               "Text45", "Text46", "Text50", "Text54"};
// N, e_N,1, e_N,2 | M1, M2, M3 | V1, V2, e_V,1, e_V,2
const Chain allActions = {"Text55", "Text19", "Text67", "Text3",  "Text4",
                          "Text6",  "Text58", "Text70", "Text88", "Text5"};

Chain joined(std::initializer_list<Chain> parts) {
    Chain all;
    for (const Chain& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

struct TabCase {
    const char* name;
    const designer::base::Family* family;
    std::function<void(InputWindow&)> setUp;
    Chain expected;
};

std::vector<TabCase> tabCases() {
    using designer::base::barFamily;
    using designer::base::rodFamily;
    return {
        {"rods, new design", &rodFamily, [](InputWindow&) {},
         joined({choicesOfANewDesign, rodPlate, depthToSpacings, allActions})},
        {"bars, new design", &barFamily, [](InputWindow&) {},
         joined({choicesOfANewDesign, depthToSpacings, allActions})},
        // Seismic: the categories and the hole filling join the chain; cracked concrete, hammer
        // drilling and no lever arm are fixed, their lists out of it.
        {"rods, seismic", &rodFamily, [](InputWindow& w) { w.verifica_sismica.userClick(); },
         joined({{"Check3", "Option1", "Option2", "Check4", "Combo4", "Combo6", "Combo8", "Check1", "Combo5",
                  "Combo9", "Combo10", "Combo12", "Combo1", "Combo11"},
                 rodPlate,
                 depthToSpacings,
                 allActions})},
        // Bars have no category C2 to choose.
        {"bars, seismic", &barFamily, [](InputWindow& w) { w.verifica_sismica.userClick(); },
         joined({{"Check3", "Option1", "Check4", "Combo4", "Combo6", "Combo8", "Check1", "Combo5", "Combo9",
                  "Combo10", "Combo12", "Combo1", "Combo11"},
                 depthToSpacings,
                 allActions})},
        // Non-cracked concrete (no edge reinforcement, no crack control), a lever arm (e1 and
        // alpha_M), one anchor: no spacings, eccentricities nor moments.
        {"rods, one anchor with a lever arm", &rodFamily,
         [](InputWindow& w) {
             w.condizione_cls.userChoose(2);
             w.braccio_leva.userChoose(1);
             w.numero_ancoranti.userChoose(0);
         },
         joined(
             {{"Check3", "Combo3", "Combo4", "Combo6", "Combo7", "Combo5", "Combo9", "Combo10", "Combo12",
               "Combo1", "Combo2", "Text1", "Text2", "Combo11"},
              rodPlate,
              {"Text10", "Text33", "Text85", "Text87", "Text45", "Text46", "Text55", "Text58", "Text70"}})},
        // Two bars side by side: no s2, e_N,2 nor M1.
        {"bars, two bars", &barFamily, [](InputWindow& w) { w.numero_ancoranti.userChoose(1); },
         joined({choicesOfANewDesign,
                 {"Text10", "Text33", "Text85", "Text87", "Text45", "Text46", "Text50", "Text55", "Text19",
                  "Text4", "Text6", "Text58", "Text70", "Text88", "Text5"}})},
        // The polyester product: its depth is fixed, and it has no temperature or hole condition.
        {"rods, polyester product", &rodFamily,
         [](InputWindow& w) {
             w.condizione_cls.userChoose(2);
             w.perforazione.userChoose(1);
             w.prodotto.userChoose(w.prodotto.find("Tenacor GM LS"));
             w.d.userChoose(w.d.find("12"));
             ASSERT_TRUE(w.hef.locked());
         },
         joined({{"Check3", "Combo3", "Combo4", "Combo6", "Combo7", "Combo5", "Combo12", "Combo1", "Combo2",
                  "Combo11"},
                 rodPlate,
                 {"Text33", "Text85", "Text87", "Text45", "Text46", "Text50", "Text54"},
                 allActions})},
    };
}

struct TabChains : tenacor::testing::InputWindows {
    InputWindow& open(const TabCase& c) {
        InputWindow& w = openInput(*c.family, common::Italian, services::RegionalFormat::italian());
        c.setUp(w);
        return w;
    }

    static std::string focused(const forms::Form& w) {
        return w.activeControl() != nullptr ? w.activeControl()->name() : "(none)";
    }
};

// Tab from the first stop comes round to it again through every stop once; Shift+Tab walks the
// same round backwards.
TEST_F(TabChains, TabWalksEachInputWindowFrameByFrameOnTheDesktop) {
    for (const TabCase& c : tabCases()) {
        SCOPED_TRACE(c.name);
        qt::ProgramView view(program, folder, qt::TwipsScale());
        InputWindow& w = open(c);
        QApplication::processEvents();
        const qt::FormView* shown = view.viewOf(w);
        ASSERT_NE(shown, nullptr);
        const auto press = [&](bool backwards) {
            QWidget* widget = shown->viewOf(*w.activeControl())->focusWidget();
            QTest::keyClick(widget, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                            backwards ? Qt::ShiftModifier : Qt::NoModifier);
            QApplication::processEvents();
        };
        ASSERT_TRUE(w.control(c.expected.front()).setFocus());
        Chain walked{focused(w)};
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            press(false);
            walked.push_back(focused(w));
            // The desktop's focus follows the window's: the keys go where the chain says.
            EXPECT_EQ(shown->window()->window()->focusWidget(),
                      shown->viewOf(*w.activeControl())->focusWidget())
                << walked.back();
        }
        EXPECT_EQ(walked, joined({c.expected, {c.expected.front()}}));
        Chain back{focused(w)};
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            press(true);
            back.push_back(focused(w));
        }
        Chain reversed = walked;
        std::reverse(reversed.begin(), reversed.end());
        EXPECT_EQ(back, reversed);
        program.unloadAll();
    }
}

TEST_F(TabChains, TabWalksEachInputWindowFrameByFrameWithoutAScreen) {
    for (const TabCase& c : tabCases()) {
        SCOPED_TRACE(c.name);
        InputWindow& w = open(c);
        ASSERT_TRUE(w.control(c.expected.front()).setFocus());
        Chain walked;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            walked.push_back(focused(w));
            w.focusNext();
        }
        EXPECT_EQ(walked, c.expected);
        EXPECT_EQ(focused(w), c.expected.front());
        program.unloadAll();
    }
}

} // namespace
