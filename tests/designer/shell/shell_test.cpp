// The designer's front where a table is clearer than a script: the sizes that follow the screen,
// the language file, the keyboard scrolling, and the messages that name a missing file.
#include "common/keyboard_scrolling.h"
#include "common/language.h"
#include "designer/designer_program.h"
#include "designer/input/lever_arm_help.h"
#include "designer/results/plan_redraw.h"
#include "designer/shell/intro_pages.h"
#include "designer/shell/main_window.h"
#include "designer/shell/reference_documents.h"
#include "platform/headless/headless_services.h"
#include "tests/common/page_keys_check.h"
#include "tests/designer/plan_watch.h"
#include "tests/temporary_folder.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace tenacor;
using namespace tenacor::designer::shell;
using namespace tenacor::designer::base;
using tenacor::designer::input::Help6;
using tenacor::designer::input::Help6EN;
namespace base = tenacor::designer::base;
using services::RegionalFormat;
namespace fs = std::filesystem;

namespace {

// Each test gets a fresh fixture: a folder on disk, headless services working in it, and a program
// running on those services. The members are built in the order they are declared, and each one
// needs the one before it, so the order must stay. The tests steer the services (screen, system
// language, queued answers) before the call under test and read back the messages and starts they
// recorded.
struct Designer : ::testing::Test {
    fs::path folder = tenacor::testing::testFolderPath("designer-shell");
    services::HeadlessServices services{folder, RegionalFormat::english(), services::languageEnglishUs};
    forms::Program program{services};

    // The windows have to be defined before a test asks the program for a form by type or by name.
    Designer() {
        fs::create_directories(folder);
        designer::programEntry().defineWindows(program);
    }
    // This also runs when an ASSERT has ended a test early, so a lang.ini or a folder of that name
    // never reaches the next test through this fixture.
    ~Designer() override { fs::remove_all(folder); }

    // Takes pixels and gives twips at 15 per pixel: 1366 x 768 becomes 20490 x 11520.
    services::ScreenMetrics screen(int widthPixels, int heightPixels) {
        return {widthPixels * 15, heightPixels * 15, 15, 15};
    }
};

// On a small screen the window is 1000 twips less than the screen each way: 15360 gives 14360. On
// a large one it stays at 19700 x 15000. The height switches at 15500: there it is still 15000,
// while one twip less gives 15499 - 1000 = 14499, so it jumps instead of shrinking gradually.
TEST_F(Designer, MainWindowFitsTheScreen) {
    const struct {
        int width, height; // screen, twips
        int windowWidth, windowHeight;
    } cases[] = {
        {15360, 11520, 14360, 10520}, // 1024 x 768 pixels
        {28800, 16200, 19700, 15000}, // 1920 x 1080 pixels
        {28800, 15500, 19700, 15000}, // 15500 - 500 is not less than 15000
        {28800, 15499, 19700, 14499},
    };
    for (const auto& c : cases) {
        services.setScreen({c.width, c.height, 15, 15});
        auto& main = program.form<MDIForm1>();
        EXPECT_EQ(main.width(), c.windowWidth) << c.width << " x " << c.height;
        EXPECT_EQ(main.height(), c.windowHeight) << c.width << " x " << c.height;
        EXPECT_FALSE(main.maxButton());
        // Unloaded so that the next row gets a new window, fitted to its own screen.
        program.unload(main);
    }
}

TEST_F(Designer, HelpViewerShowsScrollBarsOnlyOnASmallScreen) {
    // The page: the text from its heading and the figures below it, 11000 x 7815 twips.
    services.setScreen(screen(1366, 768));
    // The screen of 20490 x 11520 twips holds the whole page, so the window takes exactly the
    // page's size.
    auto& large = program.form<Help6>();
    EXPECT_FALSE(large.VScroll1.visible());
    EXPECT_FALSE(large.HScroll1.visible());
    EXPECT_EQ(large.width(), 11000);
    EXPECT_EQ(large.height(), 7815);
    EXPECT_EQ(large.OLE1.top(), 0);
    EXPECT_EQ(large.OLE1.left(), 0);
    EXPECT_EQ(large.Image1.top(), large.OLE1.top() + large.OLE1.height() + 120);
    EXPECT_LE(large.Image1.top() + large.Image1.height(), large.clientHeight());
    EXPECT_EQ(large.OLE1.backColor(), forms::colors::windowBackground);
    program.unload(large);

    services.setScreen(screen(640, 480)); // 9600 x 7200 twips
    // The window is 700 twips less than the screen each way, 8900 x 6500, and the visible part 300
    // less again, 8600 x 6200. The range of each bar is the hidden rest of the page: 1615 down and
    // 2400 across.
    auto& small = program.form<Help6EN>();
    EXPECT_TRUE(small.VScroll1.visible());
    EXPECT_EQ(small.VScroll1.height(), 6200);
    EXPECT_EQ(small.height(), 6500);
    EXPECT_EQ(small.VScroll1.max(), 7815 - 6200);
    EXPECT_EQ(small.VScroll1.smallChange, 150);
    EXPECT_TRUE(small.HScroll1.visible());
    EXPECT_EQ(small.width(), 8900);
    EXPECT_EQ(small.HScroll1.max(), 11000 - 8600);
    // Both bars at the edges of the smaller window, where the user reaches them.
    EXPECT_EQ(small.VScroll1.left() + small.VScroll1.width(), small.clientWidth());
    EXPECT_EQ(small.HScroll1.top() + small.HScroll1.height(), small.clientHeight());

    // Scrolling moves the page by the change of the bar; back to 0 restores the designed places.
    const int documentTop = small.OLE1.top();
    const int imageTop = small.Image1.top();
    // 1615 is the bar's maximum, so this goes to the very end of the page. The bar itself must
    // stay at the top while the page moves under it.
    small.VScroll1.userScroll(1615);
    EXPECT_EQ(small.OLE1.top(), documentTop - 1615);
    EXPECT_EQ(small.VScroll1.top(), 0);
    small.VScroll1.userScroll(1615); // the same value again moves nothing
    EXPECT_EQ(small.Image1.top(), imageTop - 1615);
    // A value set from code has to move the page just as the user's scrolling does.
    small.VScroll1.setValue(0);
    EXPECT_EQ(small.OLE1.top(), documentTop);
    EXPECT_EQ(small.Image1.top(), imageTop);
}

// Leading blanks and any text after the number are ignored. Empty content and text without a
// number give no code, and neither does 99999999, although it would fit an int.
TEST_F(Designer, LanguageFileIsReadByItsFirstNumber) {
    const struct {
        const char* content;
        std::optional<int> code;
    } cases[] = {
        {" 3\r\n", 3},
        {"3", 3},
        {" 1 and more text\r\n", 1},
        {" 2\r\n", 2},
        {"", std::nullopt},
        {"italiano\r\n", std::nullopt},
        {"99999999\r\n", std::nullopt},
    };
    for (const auto& c : cases) {
        // Binary mode keeps the line ends exactly as the table gives them. The unnamed stream
        // closes at the end of the statement, so the content is on disk before it is read.
        std::ofstream(folder / "lang.ini", std::ios::binary) << c.content;
        EXPECT_EQ(common::readLanguageFile(folder / "lang.ini"), c.code) << '"' << c.content << '"';
    }
    EXPECT_EQ(common::readLanguageFile(folder / "missing.ini"), std::nullopt);
}

TEST_F(Designer, SwissItalianSystemStartsInEnglish) {
    services.setSystemLanguageId(2064);
    EXPECT_EQ(common::establishLanguage(program), common::English);
    services.setSystemLanguageId(services::languageItalian);
    // Without a stored choice the system language decides again; a file left by the first call
    // could otherwise answer for it.
    fs::remove(folder / "lang.ini");
    EXPECT_EQ(common::establishLanguage(program), common::Italian);
}

TEST_F(Designer, LanguageFileThatCannotBeWrittenIsReported) {
    // Opening a folder for writing as a file fails whatever the user's rights are, so the error is
    // certain.
    fs::create_directory(folder / "lang.ini"); // a folder where the file should be
    services.setSystemLanguageId(services::languageItalian);
    services.queueAnswer(services::Answer::Ok);
    EXPECT_EQ(common::establishLanguage(program), common::Italian);
    ASSERT_EQ(services.messages().size(), 1u);
    // rfind from position 0 gives 0 only if the text starts with this prefix. The error number
    // after it is left open.
    EXPECT_EQ(services.messages()[0].text.rfind("[Index 1001] Errore n. ", 0), 0u);
    EXPECT_NE(services.messages()[0].text.find((folder / "lang.ini").string()), std::string::npos);
    EXPECT_EQ(services.messages()[0].title, "Tenacor Software Design 3.0");
}

// Whatever the screen, the page keys scroll the document area from every working window of both
// families; the main window is fitted on the small screen only.
TEST_F(Designer, PageKeysScrollTheDocumentAreaFromEveryWorkingWindow) {
    for (const auto& size : {screen(1366, 768), screen(1920, 1080)}) {
        services.setScreen(size);
        program.form<MDIForm1>().show();
        const auto windows = {"Ancoraggi1", "Ancoraggi3", "Ancoraggi2", "Ancoraggi4",
                              "Ancoraggi6", "Ancoraggi7", "Ancoraggi8", "Soll",
                              "Barre1",     "Barre3",     "Barre2",     "Barre4",
                              "Barre6",     "Barre7",     "Barre8",     "Sollbar"};
        for (const char* name : windows)
            program.form(name).show();
        tenacor::testing::expectPageKeysScrollFrom(program, windows);
        // The main window goes before the next size is set, so that the second pass fits a new
        // one.
        program.unload("MDIForm1");
    }
}

// After each step the plan is drawn again where a verification has shown its result.
TEST_F(Designer, KeysRedrawThePlanOnceAResultIsShown) {
    std::vector<std::pair<bool, forms::Form::ScrollStep>> scrolls;
    tenacor::testing::PlanWatch plan(program, rodFamily);
    auto& verification = program.form("Ancoraggi3");
    auto& main = program.form<MDIForm1>();
    main.DocumentScroll += [&](bool vertical, auto step) { scrolls.emplace_back(vertical, step); };

    // A key that scrolls is followed by the plan's redraw; true when the plan was drawn.
    const auto press = [&](int key) {
        // The redraw depends on the scroll call's answer, so a key that does not scroll can never
        // draw.
        return plan.drawnBy([&] {
            if (common::scorri_con_tasti(program, key)) designer::results::ridisegna(program);
        });
    };
    // 40 is the Down arrow, 37 the Left arrow.
    EXPECT_FALSE(press(40)); // before any verification: scrolls, draws nothing
    verification.control("Text42").setText("0,85");
    EXPECT_TRUE(press(37));
    EXPECT_FALSE(press(36)); // Home: not a scrolling key
    // Two entries for three keys: Down scrolled although it drew nothing, and Home left no trace.
    // Left arrives as a horizontal LineUp.
    ASSERT_EQ(scrolls.size(), 2u);
    EXPECT_EQ(scrolls[0], std::pair(true, forms::Form::ScrollStep::LineDown));
    EXPECT_EQ(scrolls[1], std::pair(false, forms::Form::ScrollStep::LineUp));
}

TEST_F(Designer, DocumentPathsFollowTheLanguage) {
    const struct {
        const char* item;
        int lingua;
        std::optional<fs::path> path;
    } cases[] = {
        {"RXs", common::English, fs::path("Schede tecniche") / "S-tenacor rx-EN.pdf"},
        {"RXs", common::Italian, fs::path("Schede tecniche") / "S-tenacor rx.pdf"},
        {"RXs", 2, std::nullopt},
        {"carotato", common::English, fs::path("Certificazioni") / "C-Tenacor RX foro carotato.pdf"},
        {"TR045", 2, fs::path("Norme") / "TR045.pdf"},
        {"GmB", common::Italian, fs::path("Schede di sicurezza") / "Tenacor GM LS" / "GM-Comp.B.pdf"},
        {"Guida", common::English, fs::path("Design Guide Concrete.pdf")},
    };
    // RXs has a file for each of English and Italian and none for language 2, which gives no path
    // at all. TR045 gives its path for language 2 as well.
    for (const auto& c : cases) {
        const ReferenceDocument* row = document(c.item);
        // The row is dereferenced below, so an unknown item has to end the test here.
        ASSERT_NE(row, nullptr) << c.item;
        EXPECT_EQ(documentPath(*row, c.lingua), c.path) << c.item << " " << c.lingua;
    }
}

TEST_F(Designer, MissingDocumentGetsAMessageThatNamesIt) {
    common::lingua(program) = common::Italian;
    services.queueAnswer(services::Answer::Ok);
    // The test never creates the Norme folder, so the document is certain to be missing. The
    // message gives the full path under the services' folder.
    apri_documento(program, *document("TR029"));
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(services.messages()[0].text,
              "Documento non trovato:\n" + (folder / "Norme" / "TR029.pdf").string());
    EXPECT_EQ(services.messages()[0].title, "Attenzione");
}

TEST_F(Designer, HandOverStartsTheCompanionProgramAndLeaves) {
    const fs::path rebar = folder / "tenacor-rebar";
    std::ofstream(rebar) << "#!/bin/sh\nexit 0\n";
    // On Unix a script starts only with the execute permission, which a newly written file does
    // not have.
    fs::permissions(rebar, fs::perms::owner_all);
    common::lingua(program) = common::English;
    auto& page = program.form<frmIntro2>();
    page.show();
    page.Check3.setValue(1);
    page.Label6.userClick();
    ASSERT_EQ(services.starts().size(), 1u);
    EXPECT_TRUE(services.starts()[0].started);
    EXPECT_EQ(services.starts()[0].executable, rebar);
    // The click closes the intro page but does not have to end the program; that follows from
    // endIfNoWindows, once no window is left.
    EXPECT_FALSE(program.isLoaded("frmIntro2"));
    program.endIfNoWindows();
    EXPECT_TRUE(program.ended());
}

} // namespace
