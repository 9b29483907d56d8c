// The headless services: scripted answers, recorded calls, and a failure for every question
// that a test did not expect.
#include "platform/headless/headless_services.h"
#include "tests/temporary_folder.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace tenacor::services;
namespace fs = std::filesystem;

namespace {

struct HeadlessTest : ::testing::Test {
    // Declared before the services because they are constructed with this path. The folder itself
    // is made in SetUp and removed with its contents in TearDown.
    fs::path folder = tenacor::testing::testFolderPath("headless");
    HeadlessServices services{folder, RegionalFormat::italian(), languageItalian};
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }
};

TEST_F(HeadlessTest, MessageBoxTakesTheQueuedAnswerAndIsRecorded) {
    services.queueAnswer(Answer::No);
    const MessageRequest request{"Sovrascrivere?", "Attenzione", MessageButtons::YesNo,
                                 MessageIcon::Question};
    EXPECT_EQ(services.messageBox(request), Answer::No);
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(services.messages()[0].text, "Sovrascrivere?");
}

TEST_F(HeadlessTest, UnexpectedMessageBoxFailsWithItsText) {
    try {
        // Nothing is queued, so the call throws, and the message names both the text and the title
        // of the box.
        services.messageBox(
            {"Valore fuori campo", "Attenzione", MessageButtons::Ok, MessageIcon::Exclamation});
        FAIL() << "no failure";
    } catch (const UnexpectedInteraction& e) {
        EXPECT_STREQ(e.what(), "unexpected message box \"Valore fuori campo\" (title \"Attenzione\")");
    }
}

TEST_F(HeadlessTest, AnswerThatTheBoxDoesNotOfferIsReported) {
    std::vector<std::string> reports;
    // With a callback set, the mismatch is reported and not thrown, and the call returns Ok, the
    // button this box does have.
    services.onUnexpected([&](const std::string& what) { reports.push_back(what); });
    services.queueAnswer(Answer::Yes);
    EXPECT_EQ(services.messageBox({"Fatto", "", MessageButtons::Ok, MessageIcon::None}), Answer::Ok);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "message box \"Fatto\" has no button yes");
}

TEST_F(HeadlessTest, FileDialogTellsAConfirmedPathFromACancel) {
    FileDialogRequest request;
    request.title = "Salva progetto";
    request.fileName = "Tenacor Software Design 3.0"; // a preset name is not a confirmation
    // An empty optional stands for Cancel. The two queued answers are used in the order they were
    // queued.
    services.queueFile(FileDialogKind::Save, std::nullopt);
    services.queueFile(FileDialogKind::Save, fs::path("progetto.ternuBF"));
    EXPECT_EQ(services.fileDialog(FileDialogKind::Save, request), std::nullopt);
    // The relative path that was queued comes back joined to the folder given to the services.
    EXPECT_EQ(services.fileDialog(FileDialogKind::Save, request), folder / "progetto.ternuBF");
    EXPECT_EQ(services.dialogs().size(), 2u);
}

TEST_F(HeadlessTest, DialogOfTheOtherKindIsUnexpected) {
    // The queued answer is for Save, so an Open dialog finds none.
    services.queueFile(FileDialogKind::Save, fs::path("x"));
    EXPECT_THROW(services.fileDialog(FileDialogKind::Open, {}), UnexpectedInteraction);
}

TEST_F(HeadlessTest, ShellOpenRecordsAndTellsAMissingDocument) {
    // The document has to exist on disk, since opening depends on the file being there. The failed
    // call is recorded as well.
    std::ofstream(folder / "Guida.pdf") << "%PDF";
    EXPECT_EQ(services.openDocument(folder / "Guida.pdf"), ShellResult::Opened);
    EXPECT_EQ(services.openDocument(folder / "Norme" / "TR029.pdf"), ShellResult::NotFound);
    ASSERT_EQ(services.shellCalls().size(), 2u);
    EXPECT_EQ(services.shellCalls()[1].target, (folder / "Norme" / "TR029.pdf").string());
}

TEST_F(HeadlessTest, StartedProgramRunsInItsWorkingFolderUntilItEnds) {
    const auto process = services.startProgram(TEST_HELPER_PROGRAM, folder);
    ASSERT_TRUE(process);
    // The helper ends with exit code 3 and leaves the file "ran" in its working folder.
    EXPECT_EQ(services.processes().wait(*process), 3);
    EXPECT_FALSE(services.isRunning(*process));
    EXPECT_TRUE(fs::exists(folder / "ran"));
}

TEST_F(HeadlessTest, StillRunningProgramCanBeStopped) {
    // This file is written before the start and keeps the helper running long enough to be
    // stopped. "ran" is then absent because the helper never reached its end.
    std::ofstream(folder / "sleep") << "";
    const auto process = services.startProgram(TEST_HELPER_PROGRAM, folder);
    ASSERT_TRUE(process);
    EXPECT_TRUE(services.isRunning(*process));
    services.stopProgram(*process);
    EXPECT_FALSE(services.isRunning(*process));
    EXPECT_FALSE(fs::exists(folder / "ran"));
}

TEST_F(HeadlessTest, MissingProgramDoesNotStart) {
    EXPECT_FALSE(services.startProgram(folder / "Rebar", folder));
    // The attempt is recorded even though no process came of it.
    ASSERT_EQ(services.starts().size(), 1u);
    EXPECT_FALSE(services.starts()[0].started);
}

TEST_F(HeadlessTest, OtherProgramsStartedOrNotAreNotOurs) {
    EXPECT_FALSE(services.isRunning(1)); // init is running, but we did not start it
}

} // namespace
