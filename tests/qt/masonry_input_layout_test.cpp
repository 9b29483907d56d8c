// The masonry input window as the desktop shows it: every number box shows a number of eight
// characters whole, and its symbol, box and unit stand apart and inside their frame, every caption
// inside its label, in both languages.
#include "common/governing_check.h"
#include "common/language.h"
#include "masonry/results/ancoraggi33.h"
#include "platform/qt/form_view.h"
#include "platform/qt/program_view.h"
#include "platform/qt/qt_text_metrics.h"
#include "tests/masonry/masonry_fixture.h"

#include <QLineEdit>
#include <QStyle>
#include <cmath>

namespace {

using namespace tenacor;

constexpr int border = 45; // twips that a frame's border line takes at its edge

// The masonry program measured with the desktop's text metrics.
struct MasonryInputLayout : tenacor::testing::MasonryProgram {
    MasonryInputLayout() { forms::setTextMetrics(std::make_shared<qt::QtTextMetrics>()); }
    ~MasonryInputLayout() override { forms::setTextMetrics(std::make_shared<forms::TextMetrics>()); }

    // The input window with the lever arm box on show (a layer under the fixture).
    masonry::input::Muratura& openInput(int lingua) {
        auto& m = openMasonry(lingua, services::RegionalFormat::italian());
        m.braccio_leva.selectQuietly(1);
        m.aggiorna_braccio_leva();
        return m;
    }
    static int textWidth(const std::string& text, const forms::Font& font) {
        return static_cast<int>(std::ceil(forms::textMetrics().widthTwips(text, font)));
    }
};

// Whether the control shows: it and every frame that holds it visible.
bool shows(const forms::Control& c) {
    for (const forms::Control* p = &c; p != nullptr; p = p->container())
        if (!p->visible()) return false;
    return true;
}

// Where a control may stand: inside its frame's border line, or inside the window.
struct Room {
    int left, right, bottom;
};
Room room(const forms::Form& window, const forms::Control& c) {
    const forms::Control* frame = c.container();
    if (frame == nullptr) return {0, window.clientWidth(), window.clientHeight()};
    if (frame->kind() != forms::ControlKind::Frame) return {0, frame->width(), frame->height()};
    return {border, frame->width() - border, frame->height() - border};
}

// The boxes the user types into: those on show that the program does not lock at its start.
std::vector<forms::TextBox*> typedBoxes(forms::Form& window) {
    std::vector<forms::TextBox*> boxes;
    for (forms::Control* c : window.controls())
        if (auto* box = dynamic_cast<forms::TextBox*>(c); box != nullptr && !box->locked() && shows(*box))
            boxes.push_back(box);
    return boxes;
}

// Eight characters with a sign or without, as a reopened project shows them without the caret.
TEST_F(MasonryInputLayout, EveryNumberBoxShowsEightCharactersWhole) {
    auto& m = openInput(common::Italian);
    qt::ProgramView view(program, folder, qt::TwipsScale());
    const qt::FormView* shown = view.viewOf(m);
    ASSERT_NE(shown, nullptr);
    int measured = 0;
    for (forms::TextBox* box : typedBoxes(m)) {
        SCOPED_TRACE(box->name());
        auto* edit = qobject_cast<QLineEdit*>(shown->viewOf(*box)->widget());
        ASSERT_NE(edit, nullptr);
        // The text runs inside the box's frame and the line edit's margin of 2 pixels a side.
        const int frame =
            edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
        const int room = edit->contentsRect().marginsRemoved(edit->textMargins()).width() - 2 * frame - 4;
        for (const char* value : {"-1234.56", "12345.67", "-12.3456"}) {
            EXPECT_LE(edit->fontMetrics().horizontalAdvance(QString::fromUtf8(value)), room)
                << value << " in " << box->width() << " twips";
        }
        ++measured;
    }
    EXPECT_EQ(measured, 21);
}

// Each control inside its frame, each caption inside its label, and a box's symbol on its left and
// its unit on its right, clear of it.
TEST_F(MasonryInputLayout, SymbolsBoxesAndUnitsStandApartInsideTheirFrames) {
    for (const int lingua : {common::Italian, common::English}) {
        auto& m = openInput(lingua);
        for (const forms::Control* c : m.controls()) {
            if (!shows(*c)) continue;
            SCOPED_TRACE(c->name() + " (" + std::to_string(lingua) + ")");
            const Room r = room(m, *c);
            EXPECT_GE(c->left(), r.left);
            EXPECT_LE(c->left() + c->width(), r.right);
            EXPECT_LE(c->top() + c->height(), r.bottom);
            const auto* label = dynamic_cast<const forms::Label*>(c);
            if (label != nullptr && !label->caption().empty() && !label->wordWrap()) {
                EXPECT_LE(textWidth(label->caption(), label->font()), label->width()) << label->caption();
            }
            if (c->kind() == forms::ControlKind::Frame) {
                EXPECT_LE(textWidth(c->caption(), c->font()) + 240, c->width()) << c->caption();
            }
        }
        for (forms::TextBox* box : typedBoxes(m)) {
            SCOPED_TRACE(box->name() + " (" + std::to_string(lingua) + ")");
            const forms::Control* symbol = m.find("symbol" + box->name());
            const forms::Control* unit = m.find("unit" + box->name());
            if (symbol != nullptr) {
                EXPECT_LE(symbol->left() + textWidth(symbol->caption(), symbol->font()), box->left());
            }
            if (unit != nullptr) {
                EXPECT_GE(unit->left(), box->left() + box->width());
            }
        }
        program.unloadAll();
    }
}

// The message line beside "Calcola" holds the longest verdict a run can give, word-wrapped: a
// failing wall governed by any row or by the combined check with its limit, in either language.
TEST_F(MasonryInputLayout, MessageLineHoldsEveryVerdict) {
    for (const int lingua : {common::Italian, common::English}) {
        auto& m = openInput(lingua);
        auto& results = program.form<masonry::results::Ancoraggi33>();
        std::vector<std::pair<std::string, std::string>> checks{{results.Frame1.caption(), "1,2"}};
        for (int row = 1; row <= 8; ++row)
            checks.push_back({results.resultRow(row).name->caption() +
                                  (row <= 4 ? common::byLanguage(lingua, " (trazione)", " (tension)")
                                            : common::byLanguage(lingua, " (taglio)", " (shear)")),
                              ""});
        const forms::Label& line = m.messaggio_verifica;
        const int lineHeight = static_cast<int>(std::ceil(forms::textMetrics().heightTwips(line.font())));
        for (const auto& [name, limit] : checks) {
            const auto verdict =
                *common::verdictOf(std::vector<common::CheckRatio>{{name, 2, 1, "1.234,56"}});
            const std::string text = common::verdictText(verdict, lingua, limit);
            SCOPED_TRACE(text);
            EXPECT_TRUE(line.wordWrap());
            EXPECT_LE(static_cast<int>(forms::wrappedLines(text, line.font(), line.width()).size()) *
                          lineHeight,
                      line.height());
        }
        program.unloadAll();
    }
}

} // namespace
