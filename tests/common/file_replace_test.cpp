// Replacing a file through a temporary one: the target ends with exactly the new bytes, or, when
// any step fails, with exactly its old bytes (or still absent); no temporary file is left behind.
#include "common/file_replace.h"
#include "tests/temporary_folder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace tenacor::common;
namespace fs = std::filesystem;

namespace {

struct FileReplace : ::testing::Test {
    fs::path folder = tenacor::testing::testFolderPath("file-replace");
    FileReplace() { fs::create_directories(folder); }
    ~FileReplace() override { fs::remove_all(folder); }

    static std::string readBytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    static void writeBytes(const fs::path& file, const std::string& bytes) {
        std::ofstream out(file, std::ios::binary);
        out << bytes;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder))
            found.push_back(entry.path().filename().string());
        return found;
    }
};

// Every byte of the literal, the NUL within it too.
using namespace std::string_literals;
const std::string newBytes = "linea 1\r\n\0\xe8 binaria\r\n"s;

} // namespace

TEST_F(FileReplace, WritesANewFileOrReplacesAnOldOne) {
    const fs::path target = folder / "progetto.ternuBF";
    ASSERT_TRUE(replaceFile(target, newBytes));
    EXPECT_EQ(readBytes(target), newBytes);
    ASSERT_TRUE(replaceFile(target, "corto"));
    EXPECT_EQ(readBytes(target), "corto");
    ASSERT_TRUE(replaceFile(target, ""));
    EXPECT_TRUE(fs::exists(target));
    EXPECT_EQ(readBytes(target), "");
    EXPECT_EQ(names(), std::vector<std::string>{"progetto.ternuBF"});
}

// Each step failing in turn, over an existing target and with none.
TEST_F(FileReplace, AFailureKeepsTheOldBytesAndLeavesNoTemporaryFile) {
    const ReplacementStep steps[] = {ReplacementStep::create, ReplacementStep::write, ReplacementStep::flush,
                                     ReplacementStep::close, ReplacementStep::rename};
    for (const std::optional<std::string>& oldBytes :
         {std::optional<std::string>("vecchio\r\n"), std::optional<std::string>()}) {
        for (const ReplacementStep step : steps) {
            SCOPED_TRACE(std::to_string(static_cast<int>(step)) + (oldBytes ? " over a file" : " new file"));
            const fs::path target = folder / "progetto.ternuBA";
            fs::remove(target);
            if (oldBytes) writeBytes(target, *oldBytes);
            // The step that failed is the one named, with the system's reason in both languages.
            const Replacement replaced = replaceFile(target, newBytes, step);
            ASSERT_FALSE(replaced);
            EXPECT_EQ(replaced.error().kind, step);
            EXPECT_TRUE(replaced.error().italian.starts_with("Errore n. ")) << replaced.error().italian;
            EXPECT_TRUE(replaced.error().english.starts_with("Error no. ")) << replaced.error().english;
            EXPECT_EQ(replaced.error().italian.substr(10), replaced.error().english.substr(10));
            if (oldBytes) {
                EXPECT_EQ(readBytes(target), *oldBytes);
                EXPECT_EQ(names(), std::vector<std::string>{"progetto.ternuBA"});
            } else {
                EXPECT_FALSE(fs::exists(target));
                EXPECT_TRUE(names().empty());
            }
        }
    }
}

// Failures that the system gives: the target is a folder, or its folder does not exist; both stop
// the replacement before any file is made, with the system's number and words.
TEST_F(FileReplace, ATargetThatCannotBeAFileIsRefused) {
    fs::create_directories(folder / "cartella.ternuBF" / "dentro");
    const struct {
        fs::path target;
        int error;
    } cases[] = {{folder / "cartella.ternuBF", EISDIR}, {folder / "manca" / "progetto.ternuBF", ENOENT}};
    for (const auto& c : cases) {
        const Replacement replaced = replaceFile(c.target, newBytes);
        ASSERT_FALSE(replaced) << c.target;
        const std::string reason = std::to_string(c.error) + ": " + std::strerror(c.error);
        EXPECT_EQ(replaced.error().kind, ReplacementStep::create);
        EXPECT_EQ(replaced.error().italian, "Errore n. " + reason);
        EXPECT_EQ(replaced.error().english, "Error no. " + reason);
    }
    EXPECT_TRUE(fs::is_directory(folder / "cartella.ternuBF" / "dentro"));
    EXPECT_EQ(names(), std::vector<std::string>{"cartella.ternuBF"});
}
