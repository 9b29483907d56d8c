// The solver program as the designer starts it, in a working folder whose "1.in" is no file it may
// read: it ends at once with exit code 1 and says why on the console, whatever stands in the
// file's place (a pipe that no one writes, a link to a device without end, a folder, a file beyond
// the bound), and writes no result.
#include "test_folder.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace elaboratore {
namespace {

namespace fs = std::filesystem;

struct Ending {
    int exitCode;
    std::string console;
};

// The solver run in `folder`, stopped after `seconds` so that a run that hangs fails here instead of
// holding the suite up: nothing when it did not end by itself in time.
std::optional<Ending> runSolverIn(const fs::path& folder, int seconds) {
    int channel[2];
    if (::pipe(channel) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        if (::dup2(channel[1], STDOUT_FILENO) < 0 || ::chdir(folder.c_str()) != 0) ::_exit(127);
        ::execl(SOLVER_PROGRAM, SOLVER_PROGRAM, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(channel[1]);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            ::close(channel[0]);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::string console;
    char buffer[4096];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        console.append(buffer, static_cast<std::size_t>(got));
    ::close(channel[0]);
    if (!WIFEXITED(status)) return Ending{-1, console};
    return Ending{WEXITSTATUS(status), console};
}

TEST(SolverProgram, RefusesAnInputThatIsNoRegularFileOfAtMost16MB) {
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
             std::ofstream(in, std::ios::binary) << test::read_fixture("golden_4xM16_8.8.in");
             fs::resize_file(in, 16 * 1024 * 1024 + 1); // sparse: no disk is filled
         },
         "ERRORE: IL FILE DI INGRESSO 1.in SUPERA I 16 MB"},
        {"nothing", [](const fs::path&) {}, "ERRORE: IMPOSSIBILE APRIRE IL FILE DI INGRESSO 1.in"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const test::TestFolder folder;
        folder.write("cur.out", "stale result of an earlier run\r\n");
        c.put(folder.path() / "1.in");
        const std::optional<Ending> ending = runSolverIn(folder.path(), 20);
        ASSERT_TRUE(ending) << "the solver did not end";
        EXPECT_EQ(ending->exitCode, 1);
        EXPECT_EQ(ending->console,
                  " " + c.reason + "\n IL FILE cur.out NON E' STATO SCRITTO\nStop - Program terminated.\n");
        EXPECT_FALSE(folder.exists("cur.out"));
    }
}

// The bound itself is read: a file of exactly 16 MB is the golden input followed by blanks.
TEST(SolverProgram, ReadsAnInputOfExactly16MB) {
    const test::TestFolder folder;
    std::string text = test::read_fixture("golden_4xM16_8.8.in");
    text.resize(16 * 1024 * 1024, ' ');
    folder.write("1.in", text);
    const std::optional<Ending> ending = runSolverIn(folder.path(), 60);
    ASSERT_TRUE(ending) << "the solver did not end";
    EXPECT_EQ(ending->exitCode, 0) << ending->console;
    EXPECT_TRUE(folder.exists("cur.out"));
}

} // namespace
} // namespace elaboratore
