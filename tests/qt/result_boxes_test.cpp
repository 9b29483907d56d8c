// The value boxes of the three window programs as the desktop shows them: a locked box reads as a
// result, not as a disabled field (its text in the window-text colour on its own colour), and the
// text on the red and green colours of a ratio keeps a contrast of 4.5:1.
#include "common/language.h"
#include "designer/designer_program.h"
#include "masonry/masonry_program.h"
#include "platform/forms/forms.h"
#include "platform/headless/headless_services.h"
#include "platform/qt/form_view.h"
#include "platform/qt/program_view.h"
#include "platform/qt/system_colors.h"
#include "rebar/rebar_program.h"
#include "rebar/results/result_windows.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QScrollBar>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using namespace tenacor;
namespace fs = std::filesystem;

TEST(ColourContrast, MeasuresAsTheAccessibilityGuidelines) {
    // Relative luminances: black 0, white 1, #808080 0.2159, #404040 0.0513, pure red 0.2126.
    const QColor black(0, 0, 0), white(255, 255, 255), grey(0x80, 0x80, 0x80), dark(0x40, 0x40, 0x40),
        red(255, 0, 0);
    EXPECT_NEAR(qt::contrastRatio(black, white), 21.0, 1e-9);
    EXPECT_NEAR(qt::contrastRatio(white, grey), 1.05 / 0.2659, 0.005); // 3,95
    EXPECT_NEAR(qt::contrastRatio(dark, red), 0.2626 / 0.1013, 0.005); // 2,59
    EXPECT_NEAR(qt::contrastRatio(red, black), 0.2626 / 0.05, 0.005);  // 5,25
    // On red black reads better than white (4,00); on dark blue white does.
    EXPECT_EQ(qt::readableOn(red, dark), black);
    EXPECT_EQ(qt::readableOn(QColor(0, 0, 128), black), white);
    EXPECT_EQ(qt::readableOn(white, grey), black);
    // A colour that reads well enough is kept.
    EXPECT_EQ(qt::readableOn(white, QColor(0, 0, 255)), QColor(0, 0, 255));
}

// The windows with value boxes: all of them for the colours; for the room, those that show
// results, a window's frame standing for the window where only that frame holds results.
struct ProgramWindows {
    const char* program;
    forms::ProgramEntry (*entry)();
    std::vector<const char*> windows;
    std::vector<const char*> results;
};

const std::vector<ProgramWindows>& valueWindows() {
    static const std::vector<ProgramWindows> all = {
        {"designer",
         designer::programEntry,
         {"Ancoraggi3", "Ancoraggi2", "Ancoraggi4", "Ancoraggi6", "Ancoraggi7", "Ancoraggi8", "Soll",
          "Barre3", "Barre2", "Barre4", "Barre6", "Barre7", "Barre8", "Sollbar"},
         {"Ancoraggi3", "Ancoraggi2", "Ancoraggi4", "Ancoraggi6", "Ancoraggi7", "Ancoraggi8", "Soll",
          "Barre3", "Barre2", "Barre4", "Barre6", "Barre7", "Barre8", "Sollbar"}},
        {"rebar",
         rebar::programEntry,
         {"Riprese1", "Risultatisup", "Risultatiinf", "DatiCertR"},
         {"Riprese1/Frame3", "Risultatisup", "Risultatiinf", "DatiCertR"}},
        {"masonry",
         masonry::programEntry,
         {"Muratura", "Ancoraggi33", "Ancoraggi44", "Ancoraggi22", "Ancoraggi88", "Soll"},
         {"Ancoraggi33", "Ancoraggi44", "Ancoraggi22", "Ancoraggi88", "Soll"}},
    };
    return all;
}

bool inside(const forms::Control& control, const std::string& frame) {
    for (const forms::Control* c = control.container(); c != nullptr; c = c->container())
        if (c->name() == frame) return true;
    return false;
}

// The colours a line edit paints its text and background with, in the state it is in.
std::pair<QColor, QColor> shownColours(const QLineEdit& edit) {
    const QPalette::ColorGroup group = edit.isEnabled() ? QPalette::Active : QPalette::Disabled;
    return {edit.palette().color(group, QPalette::Text), edit.palette().color(group, QPalette::Base)};
}

struct ResultBoxes : ::testing::TestWithParam<ProgramWindows> {
    fs::path folder = fs::temp_directory_path() / ("result-boxes-" + std::to_string(::getpid()));
    services::HeadlessServices services{folder, services::RegionalFormat::italian(),
                                        services::languageItalian};
    forms::Program program{services};

    ResultBoxes() {
        fs::create_directories(folder);
        GetParam().entry().defineWindows(program);
    }
    ~ResultBoxes() override { fs::remove_all(folder); }

    // Every locked box of the windows ("Window" or "Window/Frame") with the line edit that shows it.
    template <typename Visit>
    void forEachLockedBox(qt::ProgramView& view, const std::vector<const char*>& windows, Visit visit) {
        for (const std::string entry : windows) {
            const std::string name = entry.substr(0, entry.find('/'));
            const std::string frame =
                entry.find('/') == std::string::npos ? "" : entry.substr(entry.find('/') + 1);
            forms::Form& window = program.form(name);
            const qt::FormView* shown = view.viewOf(window);
            ASSERT_NE(shown, nullptr) << name;
            for (forms::Control* c : window.controls()) {
                auto* box = dynamic_cast<forms::TextBox*>(c);
                if (box == nullptr || !box->locked() || shown->viewOf(*box) == nullptr) continue;
                // A box narrower than a digit only passes the scrolling keys and shows no value.
                if (box->width() < 200) continue;
                if (!frame.empty() && !inside(*box, frame)) continue;
                auto* edit = qobject_cast<QLineEdit*>(shown->viewOf(*box)->widget());
                if (edit == nullptr) continue;
                SCOPED_TRACE(name + "." + box->name());
                visit(*box, *edit);
            }
        }
    }
};

TEST_P(ResultBoxes, ShowTheirTextReadablyOnEveryColourOfTheirValue) {
    qt::ProgramView view(program, folder, qt::TwipsScale());
    const QColor windowText = qt::toQColor(forms::colors::windowText);
    int measured = 0;
    forEachLockedBox(view, GetParam().windows, [&](forms::TextBox& box, const QLineEdit& edit) {
        const auto [text, back] = shownColours(edit);
        EXPECT_EQ(back, qt::toQColor(box.backColor()));
        if (box.foreColor() == forms::colors::windowText) {
            EXPECT_EQ(text, windowText);
        }
        EXPECT_GE(qt::contrastRatio(text, back), 4.5);
        // The colours of a ratio: pure red and light green.
        for (const forms::Color ratio : {forms::Color{0x0000FF}, forms::Color{0x80FF80}}) {
            const forms::Color own = box.backColor();
            box.setBackColor(ratio);
            const auto [onRatio, ratioBack] = shownColours(edit);
            EXPECT_EQ(ratioBack, qt::toQColor(ratio));
            EXPECT_GE(qt::contrastRatio(onRatio, ratioBack), 4.5);
            box.setBackColor(own);
        }
        ++measured;
    });
    EXPECT_GT(measured, 0);
}

TEST_P(ResultBoxes, ShowTheLongestValueWhole) {
    qt::ProgramView view(program, folder, qt::TwipsScale());
    forEachLockedBox(view, GetParam().results, [&](forms::TextBox& box, QLineEdit& edit) {
        for (const char* value : {"-1.234,56", "12.345,67", "-1,234.56", "12,345.67"}) {
            box.setText(value);
            const QRect room = edit.contentsRect().marginsRemoved(edit.textMargins());
            const int needed = edit.fontMetrics().horizontalAdvance(QString::fromUtf8(value)) + 4;
            EXPECT_LE(needed, room.width()) << value << " " << box.width();
            EXPECT_TRUE(edit.alignment().testFlag(Qt::AlignRight)) << value;
        }
    });
}

// The loads per bar are the plain text of the number, up to 15 significant digits: 1234.56789012345
// with its sign is the longest a force below ten thousand kN gives.
TEST(BarLoads, ShowThePlainTextOfTheirNumberWhole) {
    const fs::path folder = fs::temp_directory_path() / ("bar-loads-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    services::HeadlessServices services{folder, services::RegionalFormat::italian(),
                                        services::languageItalian};
    forms::Program program{services};
    designer::programEntry().defineWindows(program);
    qt::ProgramView view(program, folder, qt::TwipsScale());
    forms::Form& loads = program.form("Sollbar");
    int measured = 0;
    for (forms::Control* c : loads.controls()) {
        auto* box = dynamic_cast<forms::TextBox*>(c);
        auto* edit = box ? qobject_cast<QLineEdit*>(view.viewOf(loads)->viewOf(*box)->widget()) : nullptr;
        if (edit == nullptr || !box->locked()) continue;
        SCOPED_TRACE(box->name());
        for (const char* value : {"-1234,56789012345", "-1234.56789012345"}) {
            box->setText(value);
            const QRect room = edit->contentsRect().marginsRemoved(edit->textMargins());
            EXPECT_LE(edit->fontMetrics().horizontalAdvance(QString::fromUtf8(value)) + 4, room.width())
                << value;
        }
        ++measured;
    }
    EXPECT_EQ(measured, 16);
    fs::remove_all(folder);
}

// The rebar program's details on the smallest screen it is used on, 1366 x 768, in either language:
// the certification data and the two result windows stand together in the document area, down to
// their last rows (l_0, N_Rd, V_m), without scrolling.
TEST(RebarDetails, StandWholeInTheDocumentAreaOfA1366x768Screen) {
    for (const int lingua : {common::Italian, common::English}) {
        const fs::path folder = fs::temp_directory_path() / ("rebar-details-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        std::ofstream(folder / "lang.ini", std::ios::binary) << ' ' << lingua << "\r\n";
        services::HeadlessServices services{folder, services::RegionalFormat::italian(),
                                            services::languageItalian};
        services.setScreen({1366 * 15, 768 * 15, 15, 15});
        forms::Program program{services};
        const forms::ProgramEntry entry = rebar::programEntry();
        entry.defineWindows(program);
        qt::ProgramView view(program, folder, qt::TwipsScale());
        entry.start(program);
        rebar::results::mostra_dettagli(program);
        QApplication::processEvents();
        auto* area = view.viewOf(program.form("MDIForm1"))->window()->findChild<QMdiArea*>();
        ASSERT_NE(area, nullptr);
        const QRect inView = area->viewport()->rect();
        for (const char* name : {"DatiCertR", "Risultatisup", "Risultatiinf"}) {
            const QRect shown = view.viewOf(program.form(name))->window()->geometry();
            EXPECT_TRUE(inView.contains(shown))
                << lingua << " " << name << " bottom " << shown.bottom() << " of " << inView.bottom();
        }
        EXPECT_EQ(area->verticalScrollBar()->value(), 0);
        fs::remove_all(folder);
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, ResultBoxes, ::testing::ValuesIn(valueWindows()),
                         [](const auto& programs) { return std::string(programs.param.program); });

} // namespace
