// Replacing a file through a temporary one: the target ends with exactly the new bytes, or, when
// any step fails, with exactly its old bytes (or still absent); no temporary file is left behind.
#include "common/file_replace.h"
#include "tests/temporary_folder.h"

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

    static std::string leggi(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    static void scrivi(const fs::path& file, const std::string& bytes) {
        std::ofstream out(file, std::ios::binary);
        out << bytes;
    }
    std::vector<std::string> nomi() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

// Every byte of the literal, the NUL within it too.
using namespace std::string_literals;
const std::string nuovi = "linea 1\r\n\0\xe8 binaria\r\n"s;

} // namespace

TEST_F(FileReplace, WritesANewFileOrReplacesAnOldOne) {
    const fs::path target = folder / "progetto.ternuBF";
    ASSERT_TRUE(sostituisci_file(target, nuovi));
    EXPECT_EQ(leggi(target), nuovi);
    ASSERT_TRUE(sostituisci_file(target, "corto"));
    EXPECT_EQ(leggi(target), "corto");
    ASSERT_TRUE(sostituisci_file(target, ""));
    EXPECT_TRUE(fs::exists(target));
    EXPECT_EQ(leggi(target), "");
    EXPECT_EQ(nomi(), std::vector<std::string>{"progetto.ternuBF"});
}

// Each step failing in turn, over an existing target and with none.
TEST_F(FileReplace, AFailureKeepsTheOldBytesAndLeavesNoTemporaryFile) {
    const PassoSostituzione passi[] = {PassoSostituzione::crea, PassoSostituzione::scrivi,
                                       PassoSostituzione::svuota, PassoSostituzione::chiudi,
                                       PassoSostituzione::rinomina};
    for (const std::optional<std::string>& vecchi :
         {std::optional<std::string>("vecchio\r\n"), std::optional<std::string>()}) {
        for (const PassoSostituzione passo : passi) {
            SCOPED_TRACE(std::to_string(static_cast<int>(passo)) + (vecchi ? " over a file" : " new file"));
            const fs::path target = folder / "progetto.ternuBA";
            fs::remove(target);
            if (vecchi) scrivi(target, *vecchi);
            EXPECT_FALSE(sostituisci_file(target, nuovi, passo));
            if (vecchi) {
                EXPECT_EQ(leggi(target), *vecchi);
                EXPECT_EQ(nomi(), std::vector<std::string>{"progetto.ternuBA"});
            } else {
                EXPECT_FALSE(fs::exists(target));
                EXPECT_TRUE(nomi().empty());
            }
        }
    }
}

// Failures that the system gives: the target is a folder, or its folder does not exist.
TEST_F(FileReplace, ATargetThatCannotBeAFileIsRefused) {
    fs::create_directories(folder / "cartella.ternuBF" / "dentro");
    EXPECT_FALSE(sostituisci_file(folder / "cartella.ternuBF", nuovi));
    EXPECT_TRUE(fs::is_directory(folder / "cartella.ternuBF" / "dentro"));
    EXPECT_FALSE(sostituisci_file(folder / "manca" / "progetto.ternuBF", nuovi));
    EXPECT_EQ(nomi(), std::vector<std::string>{"cartella.ternuBF"});
}
