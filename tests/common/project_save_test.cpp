// The Save command and the "save changes?" question that the three window programs share, run with
// each program's own texts: the dialog it shows, the words of the replace question and of the
// failure in both languages, what is written and what is kept.
#include "common/project_save.h"
#include "common/unsaved_changes.h"
#include "designer/input/project_file_texts.h"
#include "masonry/input/project_file_texts.h"
#include "platform/headless/headless_services.h"
#include "rebar/input/project_file_texts.h"
#include "tests/temporary_folder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

using namespace tenacor;
using services::Answer;
using services::FileDialogKind;
using services::MessageButtons;
namespace fs = std::filesystem;

namespace {

struct ProjectSave : ::testing::Test {
    fs::path folder = tenacor::testing::testFolderPath("project-save");
    services::HeadlessServices services{folder, services::RegionalFormat::italian(),
                                        services::languageEnglishUs};
    forms::Program program{services};
    common::CommonDialog dialog{services};

    ProjectSave() { fs::create_directories(folder); }
    ~ProjectSave() override { fs::remove_all(folder); }

    static std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    static void write(const fs::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
};

// A writer that puts one line into the file it is given, or fails without writing and says why.
std::function<common::Saved(const fs::path&)> writer(bool works, std::vector<fs::path>& written) {
    return [works, &written](const fs::path& file) -> common::Saved {
        written.push_back(file);
        if (!works) return common::SaveReason{common::SaveRefusal::NotWritten, "Perché no.", "Why not."};
        std::ofstream(file, std::ios::binary) << "nuovo";
        return common::Done{};
    };
}

TEST(ProjectFileName, TheExtensionIsAppendedOnlyWhenTheNameLacksIt) {
    const struct {
        fs::path chosen;
        const char* extension;
        fs::path expected;
    } cases[] = {
        {"/d/muro", ".MurTernu", "/d/muro.MurTernu"},
        {"/d/muro.MurTernu", ".MurTernu", "/d/muro.MurTernu"},
        {"/d/muro.murTERNU", ".MurTernu", "/d/muro.murTERNU"},
        {"/d/muro.MurTernu", ".BTernu", "/d/muro.MurTernu.BTernu"},
        {"/d/.BTernu", ".BTernu", "/d/.BTernu"},
        {"/d/x.BTernu/muro", ".BTernu", "/d/x.BTernu/muro.BTernu"}, // the folder's name does not count
        {"/d/muroBTernu", ".BTernu", "/d/muroBTernu.BTernu"},
        {fs::path(u8"/d/perché/città"), ".ternuBF", fs::path(u8"/d/perché/città.ternuBF")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(common::withExtension(c.chosen, c.extension), c.expected) << c.chosen;
}

TEST(ProjectFileName, MessagesNameTheFileByPathOrName) {
    const fs::path file = fs::path(u8"/d/perché {name}/città.BTernu");
    EXPECT_EQ(common::fileText("Il file {name} esiste già.", file), "Il file città.BTernu esiste già.");
    // The path is put in as it stands, never read again for placeholders.
    EXPECT_EQ(common::fileText("\"{path}\"", file), "\"/d/perché {name}/città.BTernu\"");
    EXPECT_EQ(common::fileText("Impossibile salvare il file", file), "Impossibile salvare il file");
}

// Each program's texts through the shared routine, in both languages: the dialog, the question
// before a file that the dialog did not ask about is replaced (No keeps it), and the failure, which
// every program tells in the same words with the writer's reason.
TEST_F(ProjectSave, EachProgramSaysItsOwnWordsAndOneFailure) {
    const struct {
        const char* program;
        const common::ProjectFileTexts& texts;
        int lingua;
        const char* extension;
        const char* reminder; // null: none
        const char* filter;
        const char* proposed; // the name the dialog proposes; null: none
        std::string replace;  // for folder/p + extension
    } cases[] = {
        {"designer", designer::input::projectFileTexts, common::Italian, ".ternuBF",
         "Salvare il file nella directory del programma", "file TERNU|*.ternuBF;*.ternuBF",
         "Tenacor Software Design 3.0", "Il file esiste già. Sostituirlo?"},
        {"designer", designer::input::projectFileTexts, common::English, ".ternuTR",
         "Save the file in the program folder", "file TERNU|*.ternuTR;*.ternuTR",
         "Tenacor Software Design 3.0", "The file already exists. Replace it?"},
        {"rebar", rebar::shell::projectFileTexts, common::Italian, ".RebarITATernu", nullptr,
         "file RebarITTERNU|*.RebarITATernu;*.RebarITATernu", nullptr,
         "Il file \"{f}/p.RebarITATernu\" esiste già. Sostituirlo?"},
        {"rebar", rebar::shell::projectFileTexts, common::English, ".RebarENTernu", nullptr,
         "file RebarENTERNU|*.RebarENTernu;*.RebarENTernu", nullptr,
         "The file \"{f}/p.RebarENTernu\" already exists. Replace it?"},
        {"masonry", masonry::input::projectFileTexts, common::Italian, ".MurTernu", nullptr,
         "file MurTERNU|*.MurTernu;*.MurTernu", nullptr, "Il file p.MurTernu esiste già. Sostituirlo?"},
        {"masonry", masonry::input::projectFileTexts, common::English, ".BTernu", nullptr,
         "file BTERNU|*.BTernu;*.BTernu", nullptr, "The file p.BTernu already exists. Replace it?"},
    };
    const auto withFolder = [this](std::string text) {
        if (const auto at = text.find("{f}"); at != std::string::npos) text.replace(at, 3, folder.string());
        return text;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + (c.lingua == common::Italian ? " Italian" : " English"));
        common::lingua(program) = c.lingua;
        const std::string caution = c.lingua == common::Italian ? "Attenzione" : "Caution";
        const fs::path existing = folder / (std::string("p") + c.extension);
        write(existing, "vecchio");
        std::vector<fs::path> written;

        // "p" chosen, "p.ext" exists: asked; No writes nothing.
        const std::size_t before = services.messages().size();
        if (c.reminder != nullptr) services.queueAnswer(Answer::Ok);
        services.queueFile(FileDialogKind::Save, folder / "p");
        services.queueAnswer(Answer::No);
        EXPECT_FALSE(common::saveProject(program, dialog, c.texts, c.extension, writer(true, written)));
        ASSERT_EQ(services.messages().size() - before, c.reminder != nullptr ? 2u : 1u);
        if (c.reminder != nullptr) {
            EXPECT_EQ(services.messages()[before].text, c.reminder);
            EXPECT_EQ(services.messages()[before].title, caution);
        }
        EXPECT_EQ(services.messages().back().text, withFolder(c.replace));
        EXPECT_EQ(services.messages().back().title, caution);
        EXPECT_EQ(services.messages().back().buttons, MessageButtons::YesNo);
        EXPECT_TRUE(written.empty());
        EXPECT_EQ(read(existing), "vecchio");
        const auto& request = services.dialogs().back().request;
        EXPECT_EQ(request.title, c.lingua == common::Italian ? "Salva" : "Save");
        EXPECT_EQ(request.filter, c.filter);
        EXPECT_EQ(request.initialFolder, folder);
        EXPECT_TRUE(request.overwritePrompt);
        if (c.proposed != nullptr) {
            EXPECT_EQ(request.fileName, c.proposed);
        }

        // Yes replaces it with the file of the extension, never "p" itself.
        if (c.reminder != nullptr) services.queueAnswer(Answer::Ok);
        services.queueFile(FileDialogKind::Save, folder / "p");
        services.queueAnswer(Answer::Yes);
        EXPECT_TRUE(common::saveProject(program, dialog, c.texts, c.extension, writer(true, written)));
        EXPECT_EQ(written, std::vector<fs::path>{existing});
        EXPECT_EQ(read(existing), "nuovo");

        // A failed write is told with the file's name and the writer's reason.
        if (c.reminder != nullptr) services.queueAnswer(Answer::Ok);
        services.queueFile(FileDialogKind::Save, folder / "q");
        services.queueAnswer(Answer::Ok);
        EXPECT_FALSE(common::saveProject(program, dialog, c.texts, c.extension, writer(false, written)));
        const std::string failed = folder.string() + "/q" + c.extension;
        EXPECT_EQ(services.messages().back().text,
                  c.lingua == common::Italian ? "Impossibile salvare il file \"" + failed + "\"\nPerché no."
                                              : "The file \"" + failed + "\" could not be saved\nWhy not.");
        EXPECT_EQ(services.messages().back().title, caution);
        EXPECT_FALSE(services.answersLeft());
        fs::remove(existing);
    }
}

// The programs' writer: the file holds the bytes, or the system says why not; a folder that
// refuses new files (a file stands where a folder should) leaves nothing behind.
TEST_F(ProjectSave, TheWriterGivesTheSystemsReason) {
    EXPECT_TRUE(common::replaceProjectFile(folder / "p.BTernu", "34 righe").ok());
    EXPECT_EQ(read(folder / "p.BTernu"), "34 righe");
    const auto saved = common::replaceProjectFile(folder / "p.BTernu" / "q.BTernu", "34 righe");
    ASSERT_FALSE(saved);
    const std::string reason = std::to_string(ENOTDIR) + ": " + std::strerror(ENOTDIR);
    EXPECT_EQ(saved.error().kind, common::SaveRefusal::NotWritten);
    EXPECT_EQ(saved.error().italian, "Errore n. " + reason);
    EXPECT_EQ(saved.error().english, "Error no. " + reason);
    EXPECT_EQ(read(folder / "p.BTernu"), "34 righe");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

// A name the dialog confirmed is written without a second question; a cancelled dialog writes
// nothing and says nothing.
TEST_F(ProjectSave, TheDialogsOwnAnswerIsNotAskedAgain) {
    common::lingua(program) = common::English;
    std::vector<fs::path> written;
    write(folder / "p.BTernu", "vecchio");
    services.queueFile(FileDialogKind::Save, folder / "p.bternu");
    EXPECT_TRUE(common::saveProject(program, dialog, masonry::input::projectFileTexts, ".BTernu",
                                    writer(true, written)));
    EXPECT_EQ(written, std::vector<fs::path>{folder / "p.bternu"});
    services.queueFile(FileDialogKind::Save, std::nullopt);
    EXPECT_FALSE(common::saveProject(program, dialog, masonry::input::projectFileTexts, ".BTernu",
                                     writer(true, written)));
    EXPECT_EQ(written.size(), 1u);
    EXPECT_TRUE(services.messages().empty());
    EXPECT_FALSE(services.answersLeft());
}

// A language code without project files: no reminder, nothing written, and the user is told in
// English, as every warning to a code other than Italian.
TEST_F(ProjectSave, ALanguageWithoutExtensionSavesNothingAndSaysSo) {
    common::lingua(program) = 2;
    std::vector<fs::path> written;
    services.queueFile(FileDialogKind::Save, folder / "p");
    services.queueAnswer(Answer::Ok);
    EXPECT_FALSE(common::saveProject(program, dialog, designer::input::projectFileTexts, nullptr,
                                     writer(true, written)));
    EXPECT_TRUE(written.empty());
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(services.messages().back().text,
              "The file \"" + (folder / "p").string() +
                  "\" could not be saved\nThe language chosen in lang.ini (2) has no project files.");
    EXPECT_EQ(services.messages().back().title, "Caution");
    EXPECT_EQ(services.dialogs().back().request.filter, "");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 0);
}

// The question before changed work is left, one wording for the three programs: Save leaves the
// work only when the save happened, Discard leaves it, Cancel keeps it.
TEST_F(ProjectSave, TheUnsavedChangesQuestionLeavesTheWorkOnlyWhenItMay) {
    const struct {
        int lingua;
        const char* text;
        const char* title;
    } languages[] = {
        {common::Italian, "Il progetto è stato modificato. Salvare le modifiche?", "Attenzione"},
        {common::English, "The project has been changed. Save the changes?", "Caution"},
    };
    const struct {
        Answer answer;
        bool saved;
        bool mayLeave;
        int saves;
    } answers[] = {
        {Answer::Yes, true, true, 1},
        {Answer::Yes, false, false, 1},
        {Answer::No, true, true, 0},
        {Answer::Cancel, true, false, 0},
    };
    for (const auto& p : languages) {
        common::lingua(program) = p.lingua;
        for (const auto& a : answers) {
            SCOPED_TRACE(std::string(p.text) + " " + std::string(services::answerName(a.answer)));
            int saves = 0;
            services.queueAnswer(a.answer);
            EXPECT_EQ(common::mayLeaveChangedWork(program,
                                                  [&] {
                                                      ++saves;
                                                      return a.saved;
                                                  }),
                      a.mayLeave);
            EXPECT_EQ(saves, a.saves);
            EXPECT_EQ(services.messages().back().text, p.text);
            EXPECT_EQ(services.messages().back().title, p.title);
            EXPECT_EQ(services.messages().back().buttons, MessageButtons::SaveDiscardCancel);
            EXPECT_EQ(services.messages().back().icon, services::MessageIcon::Question);
        }
    }
}

} // namespace
