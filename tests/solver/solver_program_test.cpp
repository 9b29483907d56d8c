// The solver program as the designer starts it, in a working folder whose "1.in" is no file it may
// read: it ends at once with exit code 1 and says why on the console, whatever stands in the
// file's place (a pipe that no one writes, a link to a device without end, a folder, a file beyond
// the bound), and writes no result.
#include "test_folder.h"
#include "tests/child_process.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace solver {
namespace {

namespace fs = std::filesystem;

// The solver run in `folder`, its console caught, stopped after `seconds` so that a run that hangs
// fails here instead of holding the suite up: nothing when it did not end by itself in time.
std::optional<tenacor::testing::ChildEnding> runSolverIn(const fs::path& folder, int seconds) {
    return tenacor::testing::runInChild(
        [&folder](int output) {
            if (::dup2(output, STDOUT_FILENO) < 0 || ::chdir(folder.c_str()) != 0) return 127;
            ::execl(SOLVER_PROGRAM, SOLVER_PROGRAM, static_cast<char*>(nullptr));
            return 127;
        },
        std::chrono::seconds(seconds));
}

TEST(SolverProgram, RefusesAnInputThatIsNoRegularFileOfAtMost16MBOrIsCut) {
    const std::string notOrdinary =
        "ERRORE: IL FILE DI INGRESSO 1.in NON E' UN FILE ORDINARIO (E' UN DISPOSITIVO O UNA PIPE)";
    const struct {
        const char* what;
        void (*put)(const fs::path& input);
        std::string reason;
    } cases[] = {
        {"a pipe that no one writes", [](const fs::path& in) { ASSERT_EQ(::mkfifo(in.c_str(), 0600), 0); },
         notOrdinary},
        {"a link to /dev/zero", [](const fs::path& in) { fs::create_symlink("/dev/zero", in); }, notOrdinary},
        {"a link to /dev/urandom", [](const fs::path& in) { fs::create_symlink("/dev/urandom", in); },
         notOrdinary},
        {"a folder", [](const fs::path& in) { fs::create_directory(in); },
         "ERRORE: IL FILE DI INGRESSO 1.in E' UNA CARTELLA"},
        {"16 MB and one byte",
         [](const fs::path& in) {
             std::ofstream(in, std::ios::binary) << test::readFixture("golden_4xM16_8.8.in");
             fs::resize_file(in, 16 * 1024 * 1024 + 1); // sparse: no disk is filled
         },
         "ERRORE: IL FILE DI INGRESSO 1.in SUPERA I 16 MB"},
        {"nothing", [](const fs::path&) {}, "ERRORE: IMPOSSIBILE APRIRE IL FILE DI INGRESSO 1.in"},
        {"cut inside its last line, \" 0 \\r\\n\" written as \" 0\"",
         [](const fs::path& in) {
             const std::string text = test::readFixture("golden_4xM16_8.8.in");
             std::ofstream(in, std::ios::binary) << text.substr(0, text.size() - 3);
         },
         "ERRORE: IL FILE DI INGRESSO 1.in E' TRONCATO: L'ULTIMA RIGA NON TERMINA CON IL FINE RIGA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const test::TestFolder folder;
        folder.write("cur.out", "stale result of an earlier run\r\n");
        c.put(folder.path() / "1.in");
        const auto ending = runSolverIn(folder.path(), 20);
        ASSERT_TRUE(ending) << "the solver did not end";
        EXPECT_EQ(ending->exitCode, 1);
        EXPECT_EQ(ending->output,
                  " " + c.reason + "\n IL FILE cur.out NON E' STATO SCRITTO\nStop - Program terminated.\n");
        EXPECT_FALSE(folder.exists("cur.out"));
    }
}

// The bound itself is read: a file of exactly 16 MB is the golden input followed by blanks.
TEST(SolverProgram, ReadsAnInputOfExactly16MB) {
    const test::TestFolder folder;
    std::string text = test::readFixture("golden_4xM16_8.8.in");
    text.resize(16 * 1024 * 1024, ' ');
    folder.write("1.in", text);
    const auto ending = runSolverIn(folder.path(), 60);
    ASSERT_TRUE(ending) << "the solver did not end";
    EXPECT_EQ(ending->exitCode, 0) << ending->output;
    EXPECT_TRUE(folder.exists("cur.out"));
}

} // namespace
} // namespace solver
