// The designer's windows as the desktop lays out their texts: measured with the desktop's font
// metrics, no caption runs past its label, no label crosses its frame's border, the information
// panels hold their texts clear of the title, the intro paragraph keeps its links inline and clear
// of the pictogram, the captions' indices stand below their letters, and the notice of a solver
// stopped at its time limit holds its text.
#include "common/governing_check.h"
#include "common/language.h"
#include "designer/catalogue/waiting_lists.h"
#include "designer/designer_program.h"
#include "designer/input/ancoraggi1.h"
#include "designer/input/barre1.h"
#include "designer/section/notice_windows.h"
#include "designer/section/verification_window.h"
#include "designer/shell/intro_pages.h"
#include "designer/shell/start_page.h"
#include "platform/headless/headless_services.h"
#include "platform/qt/qt_text_metrics.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using namespace tenacor;
namespace fs = std::filesystem;

constexpr int border = 45; // twips that a frame's border line takes at its edge

struct DesignerLayout : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("designer-layout-" + std::to_string(::getpid()));
    services::HeadlessServices services{folder, services::RegionalFormat::english(),
                                        services::languageEnglishUs};
    forms::Program program{services};

    DesignerLayout() {
        forms::setTextMetrics(std::make_shared<qt::QtTextMetrics>());
        fs::create_directories(folder);
        designer::programEntry().defineWindows(program);
    }
    ~DesignerLayout() override {
        forms::setTextMetrics(std::make_shared<forms::TextMetrics>());
        fs::remove_all(folder);
    }

    static int textWidth(const forms::Control& c) {
        return static_cast<int>(std::ceil(forms::textMetrics().widthTwips(c.caption(), c.font())));
    }
    static int lineHeight(const forms::Control& c) {
        return static_cast<int>(std::ceil(forms::textMetrics().heightTwips(c.font())));
    }
    // The height that a word-wrapped caption needs in its label's width.
    static int wrappedHeight(const forms::Label& l) {
        return static_cast<int>(forms::wrappedLines(l.caption(), l.font(), l.width()).size()) * lineHeight(l);
    }
};

// Every label of the panel shows its whole text inside the panel.
void expectPanelHoldsItsTexts(const forms::PictureBox& panel) {
    int labels = 0;
    for (const forms::Control* c : panel.form().controls()) {
        if (c->container() != &panel || c->kind() != forms::ControlKind::Label) continue;
        const auto& l = static_cast<const forms::Label&>(*c);
        ++labels;
        EXPECT_FALSE(l.caption().empty()) << l.name();
        EXPECT_GE(l.left(), 0) << l.name();
        EXPECT_LE(l.left() + l.width(), panel.width()) << l.name();
        EXPECT_LE(l.top() + l.height(), panel.height()) << l.name();
        EXPECT_LE(static_cast<int>(forms::wrappedLines(l.caption(), l.font(), l.width()).size()) *
                      static_cast<int>(std::ceil(forms::textMetrics().heightTwips(l.font()))),
                  l.height())
            << l.name() << ": " << l.caption();
    }
    EXPECT_EQ(labels, 8);
    EXPECT_EQ(panel.backColor(), forms::colors::white);
}

TEST_F(DesignerLayout, StartPagePanelsHoldTheirTextsBelowTheTitleAndFlags) {
    for (const int lingua : {common::Italian, common::English}) {
        common::lingua(program) = lingua;
        auto& page = program.form<designer::shell::frmIntro1>();
        for (const forms::PictureBox* panel : {&page.PicInfo, &page.Picture2}) {
            SCOPED_TRACE(panel->name());
            expectPanelHoldsItsTexts(*panel);
            EXPECT_GE(panel->top(), page.imglangita3.top() + page.imglangita3.height());
            EXPECT_GE(panel->top(), page.Label5.top() + page.Label5.height());
            EXPECT_LE(panel->top() + panel->height(), page.Picture1.top());
            EXPECT_LE(panel->left() + panel->width(), page.clientWidth());
        }
        program.unload(page);
    }
}

TEST_F(DesignerLayout, InputWindowPanelsHoldTheAboutTexts) {
    for (const char* name : {"Ancoraggi1", "Barre1"}) {
        auto& window = static_cast<designer::input::InputWindow&>(program.form(name));
        for (const forms::PictureBox* panel : {&window.PicInfo, &window.Picture2}) {
            SCOPED_TRACE(std::string(name) + "." + panel->name());
            expectPanelHoldsItsTexts(*panel);
            EXPECT_LE(panel->left() + panel->width(), window.clientWidth());
        }
    }
}

TEST_F(DesignerLayout, DisclaimerTextEndsBeforeTheButtons) {
    for (const int lingua : {common::Italian, common::English}) {
        common::lingua(program) = lingua;
        auto& disclaimer = program.form<designer::shell::Resp1>();
        EXPECT_LT(disclaimer.Label1.left() + disclaimer.Label1.width(), disclaimer.Command1.left());
        EXPECT_LE(wrappedHeight(disclaimer.Label1), disclaimer.Label1.height())
            << disclaimer.Label1.caption();
        program.unload(disclaimer);
    }
}

// The paragraph ends above "Letto", its lines beside the pictogram end before it, and each link
// lies over a blank gap of one of its lines.
void expectLinksInline(const designer::shell::IntroPage& page, const forms::Label& paragraph,
                       std::initializer_list<const forms::Label*> links) {
    SCOPED_TRACE(page.name() + "." + paragraph.name());
    const auto width = [&](const std::string& text, const forms::Font& font) {
        return forms::textMetrics().widthTwips(text, font);
    };
    const int line = static_cast<int>(std::ceil(forms::textMetrics().heightTwips(paragraph.font())));
    EXPECT_LE(paragraph.top() + paragraph.height(), page.Label10.top());
    const auto lines = forms::wrappedLines(paragraph.caption(), paragraph.font(), 1e9);
    EXPECT_EQ(static_cast<int>(lines.size()) * line, paragraph.height());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(width(lines[i], paragraph.font()), paragraph.width()) << lines[i];
        if (paragraph.top() + static_cast<int>(i + 1) * line > page.Image1.top()) {
            EXPECT_LE(paragraph.left() + width(lines[i], paragraph.font()), page.Image1.left()) << lines[i];
        }
    }
    for (const forms::Label* link : links) {
        SCOPED_TRACE(link->name());
        EXPECT_EQ((link->top() - paragraph.top()) % line, 0);
        EXPECT_GE(link->top(), paragraph.top());
        EXPECT_LE(link->top() + link->height(), paragraph.top() + paragraph.height());
        EXPECT_GE(link->left(), paragraph.left());
        EXPECT_LE(link->left() + link->width(), paragraph.left() + paragraph.width());
        EXPECT_GE(link->width(), width(link->caption(), link->font()));
        if (link->top() + link->height() > page.Image1.top()) {
            EXPECT_LE(link->left() + link->width(), page.Image1.left());
        }
        // The gap under the link is blank: its text is not in the paragraph.
        const auto row = static_cast<std::size_t>((link->top() - paragraph.top()) / line);
        ASSERT_LT(row, lines.size());
        EXPECT_EQ(lines[row].find(link->caption().substr(0, 3)), std::string::npos) << lines[row];
    }
}

TEST_F(DesignerLayout, IntroParagraphsKeepTheirLinksInlineBesideThePictogram) {
    for (const int lingua : {common::Italian, common::English}) {
        common::lingua(program) = lingua;
        const bool italian = lingua == common::Italian;
        auto& anchors = program.form<designer::shell::frmIntro>();
        expectLinksInline(anchors, italian ? anchors.Label13 : anchors.Label20,
                          {&anchors.Label1, &anchors.Label3, &anchors.Label4, &anchors.Label9});
        program.unload(anchors);
        for (const char* name : {"frmIntro2", "frmIntro3"}) {
            auto& page = static_cast<designer::shell::IntroPage&>(program.form(name));
            expectLinksInline(page, italian ? page.Label13 : page.Label20, {&page.Label1, &page.Label9});
            program.unload(page);
        }
    }
}

// Labels inside the frames of the input windows: whole texts, clear of the frame's border, and the
// boxes clear of the frames' bottom border.
TEST_F(DesignerLayout, InputWindowTextsStayInsideTheirFrames) {
    for (const int lingua : {common::Italian, common::English}) {
        common::lingua(program) = lingua;
        for (const char* name : {"Ancoraggi1", "Barre1"}) {
            auto& window = program.form(name);
            for (const forms::Control* c : window.controls()) {
                const forms::Control* frame = c->container();
                if (frame == nullptr || frame->kind() != forms::ControlKind::Frame || !c->visible()) continue;
                SCOPED_TRACE(std::string(name) + "." + c->name());
                EXPECT_LE(c->left() + c->width(), frame->width() - border);
                EXPECT_LE(c->top() + c->height(), frame->height() - border);
                if (c->kind() == forms::ControlKind::Label &&
                    !static_cast<const forms::Label*>(c)->wordWrap()) {
                    EXPECT_LE(textWidth(*c), c->width()) << c->caption();
                }
            }
            for (const forms::Control* c : window.controls()) {
                if (c->kind() != forms::ControlKind::Frame) continue;
                // A frame's caption starts about 120 twips in and must end before its right border.
                EXPECT_LE(textWidth(*c) + 240, c->width())
                    << name << "." << c->name() << ": " << c->caption();
            }
            program.unload(window);
        }
    }
}

// An empty diameter or steel list says what it waits for; the words show whole beside the list's
// button, in both languages, on both input windows.
TEST_F(DesignerLayout, WaitingListHeadingsShowWhole) {
    constexpr int arrow = 300; // twips that the list's button takes at its right
    for (const char* name : {"Ancoraggi1", "Barre1"}) {
        auto& window = static_cast<designer::input::InputWindow&>(program.form(name));
        for (const forms::ComboBox* list : {&window.d, &window.classe_acciaio})
            for (const designer::catalogue::BilingualText* text :
                 {&designer::catalogue::awaitingProduct, &designer::catalogue::awaitingHole,
                  &designer::catalogue::awaitingSteel, &designer::catalogue::listHeading})
                for (const std::string_view words : {text->italian, text->english}) {
                    SCOPED_TRACE(std::string(name) + "." + list->name() + ": " + std::string(words));
                    EXPECT_LE(forms::textMetrics().widthTwips(std::string(words), list->font()) + arrow,
                              list->width());
                }
    }
}

// The verdict line holds the longest verdict it can give on one line: a failing design governed by
// any row of either verification window, in either language, with a ratio as wide as "1.234,56".
TEST_F(DesignerLayout, VerdictLineHoldsEveryVerdict) {
    for (const int lingua : {common::Italian, common::English}) {
        common::lingua(program) = lingua;
        for (const char* name : {"Ancoraggi3", "Barre3"}) {
            auto& window = static_cast<designer::section::VerificationWindow&>(program.form(name));
            std::vector<std::string> names{window.Frame1.caption()};
            for (std::size_t i = 0; i < window.rowLabels.size(); ++i)
                names.push_back(window.rowLabels[i]->caption() +
                                (i < 4 ? common::byLanguage(lingua, " (trazione)", " (tension)")
                                       : common::byLanguage(lingua, " (taglio)", " (shear)")));
            for (const std::string& check : names) {
                const auto verdict =
                    *common::verdictOf(std::vector<common::CheckRatio>{{check, 2, 1, "1.234,56"}});
                const std::string text = common::verdictText(verdict, lingua);
                SCOPED_TRACE(std::string(name) + ": " + text);
                EXPECT_LE(forms::textMetrics().widthTwips(text, window.verdict.font()) + 120,
                          window.verdict.width());
                EXPECT_LE(lineHeight(window.verdict), window.verdict.height());
            }
            program.unload(window);
        }
    }
}

TEST_F(DesignerLayout, IndicesStandSmallAndLoweredAfterTheirLetters) {
    auto& window = program.form<designer::input::Ancoraggi1>();
    const struct {
        const char* box;
        const char* letter;
        const char* index;
    } cases[] = {{"Text55", "N", "Sd"},
                 {"Text3", "M", "1 Sd"},
                 {"Text7", "h", "ef,min"},
                 {"Text58", "V", "Sd,1"},
                 {"Text33", "h", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        const auto& letter = window.control<forms::Label>(std::string("etichetta_") + c.box);
        EXPECT_EQ(letter.caption(), c.letter);
        const forms::Control* index = window.find(std::string("pedice_") + c.box);
        if (c.index == nullptr) {
            EXPECT_EQ(index, nullptr);
            continue;
        }
        ASSERT_NE(index, nullptr);
        EXPECT_EQ(index->caption(), c.index);
        EXPECT_LT(index->font().size, letter.font().size);
        EXPECT_GT(index->top(), letter.top());
        EXPECT_EQ(index->left(), letter.left() + letter.width());
        EXPECT_LE(index->left() + index->width(), window.control(c.box).left());
    }
}

// The notice of a solver stopped at its time limit holds its whole text above its button, in
// either language, the limit written in the regional format of a grouping language (10 s here).
TEST_F(DesignerLayout, TimeLimitNoticeHoldsItsTextAboveItsButton) {
    for (const char* name : {"Form3", "Form3EN"}) {
        SCOPED_TRACE(name);
        auto& notice = static_cast<designer::section::CompatibilityError&>(program.form(name));
        EXPECT_NE(notice.messageLabel.caption().find(" 10 s "), std::string::npos)
            << notice.messageLabel.caption();
        EXPECT_LE(wrappedHeight(notice.messageLabel), notice.messageLabel.height())
            << notice.messageLabel.caption();
        EXPECT_LE(notice.messageLabel.top() + notice.messageLabel.height(), notice.ok.top());
        EXPECT_LE(notice.messageLabel.left() + notice.messageLabel.width(), notice.clientWidth());
        EXPECT_LE(notice.ok.top() + notice.ok.height(), notice.clientHeight());
    }
}

} // namespace
