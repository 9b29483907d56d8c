// Reading a whole file: the bytes as they are on disk, an empty file as empty bytes, and for
// anything else the reason it was not read: nothing there, a folder, a pipe or a device (a pipe
// must not hold the program up, a link to /dev/zero must not feed it without end), a file beyond
// the bound, a read that the system breaks off.
#include "common/file_read.h"
#include "tests/temporary_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace tenacor::common;
namespace fs = std::filesystem;

namespace {

struct FileRead : ::testing::Test {
    fs::path folder = tenacor::testing::testFolderPath("file-read");
    FileRead() { fs::create_directories(folder); }
    ~FileRead() override { fs::remove_all(folder); }

    fs::path written(const char* name, const std::string& bytes) const {
        std::ofstream out(folder / name, std::ios::binary);
        out << bytes;
        return folder / name;
    }
};

TEST_F(FileRead, TheBytesComeBackUnchanged) {
    const std::string bytes = std::string("\xEF\xBB\xBF 3\r\n\0\xE8 ", 10) + std::string(70000, 'x');
    const FileBytes read = readWholeFile(written("p.BTer", bytes));
    ASSERT_TRUE(read);
    EXPECT_EQ(read.value(), bytes);
    const FileBytes empty = readWholeFile(written("vuoto.BTer", ""));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty.value(), "");
    // A link to a regular file is read.
    fs::create_symlink(written("vero.ini", "password_fogli=x"), folder / "link.ini");
    EXPECT_EQ(readWholeFile(folder / "link.ini").value(), "password_fogli=x");
}

TEST_F(FileRead, WhatIsNoRegularFileIsRefusedWithItsReason) {
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    fs::create_directories(folder / "cartella.BTer");
    const fs::path tooLarge = written("grande.json", "{");
    fs::resize_file(tooLarge, kLargestFileRead + 1); // sparse: no disk is filled
    // A link counts as what it points to.
    fs::create_symlink("/dev/zero", folder / "zero.ini");
    fs::create_symlink("/dev/urandom", folder / "casuale.ini");
    fs::create_symlink(folder / "pipe", folder / "pipe.json");
    fs::create_symlink(folder / "cartella.BTer", folder / "cartella.json");
    fs::create_symlink(folder / "assente.BTer", folder / "rotto.json");
    fs::create_symlink(tooLarge, folder / "grande.ini");
    // The reason's words in both languages, for a message that has already named the file.
    const struct {
        const char* italian;
        const char* english;
    } missing{"Il file non esiste.", "The file does not exist."},
        folderText{"È una cartella, non un file.", "It is a folder, not a file."},
        notAFile{"Non è un file ordinario (è un dispositivo o una pipe).",
                 "It is not an ordinary file (it is a device or a pipe)."},
        tooLargeText{"Supera i 16 MB che un file può avere.", "It is larger than the 16 MB a file may hold."},
        readError{"Il file non si lascia aprire o leggere.", "The file cannot be opened or read."};
    const struct {
        fs::path path;
        ReadRefusal refusal;
        decltype(missing) words;
    } cases[] = {
        {folder / "assente.BTer", ReadRefusal::Missing, missing},
        {folder / "rotto.json", ReadRefusal::Missing, missing},
        {written("file", "x") / "sotto.ini", ReadRefusal::Missing, missing}, // a file is no folder
        {folder / "cartella.BTer", ReadRefusal::Folder, folderText},
        {folder / "cartella.json", ReadRefusal::Folder, folderText},
        {folder / "pipe", ReadRefusal::NotAFile, notAFile},
        {folder / "pipe.json", ReadRefusal::NotAFile, notAFile},
        {folder / "zero.ini", ReadRefusal::NotAFile, notAFile},
        {folder / "casuale.ini", ReadRefusal::NotAFile, notAFile},
        {tooLarge, ReadRefusal::TooLarge, tooLargeText},
        {folder / "grande.ini", ReadRefusal::TooLarge, tooLargeText},
        // A regular file whose read the system breaks off at its first byte.
        {"/proc/self/mem", ReadRefusal::ReadError, readError},
    };
    for (const auto& c : cases) {
        const FileBytes read = readWholeFile(c.path);
        ASSERT_FALSE(read) << c.path;
        EXPECT_EQ(read.error().kind, c.refusal) << c.path;
        EXPECT_EQ(read.error().text(true), c.words.italian) << c.path;
        EXPECT_EQ(read.error().text(false), c.words.english) << c.path;
        // Nothing of a refused file can be taken for its bytes.
        EXPECT_THROW((void)read.value(), std::exception) << c.path;
    }
}

TEST_F(FileRead, AFileOfTheBoundIsReadWhole) {
    const fs::path largest = written("largest.json", "{");
    fs::resize_file(largest, kLargestFileRead);
    const FileBytes read = readWholeFile(largest);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), kLargestFileRead);
    EXPECT_EQ(read->front(), '{');
}

} // namespace
