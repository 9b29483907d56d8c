// A changed design is never lost without a question: New, Open, Exit and closing the main window
// ask "save the changes?" while the design differs from the one last saved, opened or created.
// Save writes it and goes on; a Save whose dialog is cancelled or whose file cannot be written,
// and Cancel, keep the design and the program as they were; Discard goes on without writing.
#include "masonry/input/muratura.h"
#include "masonry/masonry_program.h"
#include "masonry/shell/main_window.h"
#include "platform/headless/headless_services.h"
#include "stand_in_designer.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace tenacor::testing {
namespace {

namespace fs = std::filesystem;
using masonry::input::Muratura;
using masonry::shell::MDIForm1;
using services::Answer;
using services::FileDialogKind;
using services::RegionalFormat;

enum class Command { New, Open, Exit, Close };
enum class Reply { SaveDone, SaveCancelled, SaveFailed, Discard, Cancel };

const char* name(Command c) {
    constexpr const char* names[] = {"New", "Open", "Exit", "Close"};
    return names[static_cast<int>(c)];
}

const char* name(Reply r) {
    constexpr const char* names[] = {"save", "save cancelled", "save failed", "discard", "cancel"};
    return names[static_cast<int>(r)];
}

std::string line(const fs::path& file, int number) {
    std::ifstream in(file, std::ios::binary);
    std::string text;
    for (int i = 0; i < number; ++i)
        std::getline(in, text);
    if (!text.empty() && text.back() == '\r') text.pop_back();
    return text;
}

// One run of the program, Italian, in a program folder of its own; "altro.MurTernu" holds a
// design whose design action NSd is 7.
struct Session {
    fs::path folder;
    services::HeadlessServices services;
    forms::Program program{services};
    Muratura* m = nullptr;

    explicit Session(fs::path where)
        : folder(std::move(where)), services(folder, RegionalFormat::italian(), services::languageItalian) {
        fs::create_directories(folder);
        putStandInDesigner(folder);
        std::ofstream(folder / "lang.ini", std::ios::binary) << " 3\r\n";
        masonry::programEntry().defineWindows(program);
        masonry::programEntry().start(program);
        m = &program.form<Muratura>();
        type("7");
        services.queueFile(FileDialogKind::Save, folder / "altro");
        main().Salva.userClick();
        main().Nuovo.userClick(); // saved just now: no question
    }

    MDIForm1& main() { return program.form<MDIForm1>(); }

    void type(const char* nsd) {
        m->NSd.setFocus();
        m->NSd.setText("");
        m->NSd.userType(nsd);
    }

    void run(Command c) {
        switch (c) {
        case Command::New: main().Nuovo.userClick(); break;
        case Command::Open: main().Apri.userClick(); break;
        case Command::Exit: main().Esci.userClick(); break;
        case Command::Close: program.unload(MDIForm1::Name, forms::UnloadMode::UserClose); break;
        }
    }
};

TEST(MasonryUnsavedChanges, NewOpenExitAndCloseAskBeforeAChangedDesignIsLost) {
    const fs::path base = fs::temp_directory_path() / ("masonry-unsaved-" + std::to_string(::getpid()));
    fs::remove_all(base);
    struct Case {
        bool changed;
        Reply reply; // only when asked
        bool goesOn;
        bool written;
    };
    const Case cases[] = {
        {false, Reply::Cancel, true, false},        {true, Reply::SaveDone, true, true},
        {true, Reply::SaveCancelled, false, false}, {true, Reply::SaveFailed, false, false},
        {true, Reply::Discard, true, false},        {true, Reply::Cancel, false, false},
    };
    int row = 0;
    for (const Command command : {Command::New, Command::Open, Command::Exit, Command::Close}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(name(command)) +
                         (c.changed ? ", changed, " + std::string(name(c.reply)) : ", unchanged"));
            Session s(base / std::to_string(row++));
            if (c.changed) s.type("12");
            const std::size_t messagesBefore = s.services.messages().size();
            if (c.changed) {
                s.services.queueAnswer(c.reply == Reply::Discard  ? Answer::No
                                       : c.reply == Reply::Cancel ? Answer::Cancel
                                                                  : Answer::Yes);
                if (c.reply == Reply::SaveDone) s.services.queueFile(FileDialogKind::Save, s.folder / "muro");
                if (c.reply == Reply::SaveCancelled) s.services.queueFile(FileDialogKind::Save, std::nullopt);
                if (c.reply == Reply::SaveFailed) {
                    s.services.queueFile(FileDialogKind::Save, s.folder / "assente" / "muro");
                    s.services.queueAnswer(Answer::Ok);
                }
            }
            if (c.goesOn && command == Command::Open)
                s.services.queueFile(FileDialogKind::Open, s.folder / "altro.MurTernu");
            s.run(command);

            const auto& messages = s.services.messages();
            const bool asked = messages.size() > messagesBefore;
            EXPECT_EQ(asked, c.changed);
            if (asked) {
                const services::MessageRequest& question = messages[messagesBefore];
                EXPECT_EQ(question.text, "Il progetto è stato modificato. Salvare le modifiche?");
                EXPECT_EQ(question.title, "Attenzione");
                EXPECT_EQ(question.buttons, services::MessageButtons::SaveDiscardCancel);
            }
            EXPECT_FALSE(s.services.answersLeft());
            EXPECT_EQ(fs::exists(s.folder / "muro.MurTernu"), c.written);
            if (c.written) {
                EXPECT_EQ(line(s.folder / "muro.MurTernu", 22), "12");
            }

            const bool leaves = command == Command::Exit || command == Command::Close;
            EXPECT_EQ(s.program.loaded(MDIForm1::Name) == nullptr, leaves && c.goesOn);
            EXPECT_EQ(s.services.starts().size(), leaves && c.goesOn ? 1u : 0u);
            if (leaves && c.goesOn) continue;
            const char* expected = !c.goesOn ? (c.changed ? "12" : "") : command == Command::Open ? "7" : "";
            EXPECT_EQ(s.m->NSd.text(), expected);
            // What New or Open left is the saved design: no further question.
            if (c.goesOn) s.run(Command::New);
        }
    }
    fs::remove_all(base);
}

} // namespace
} // namespace tenacor::testing
