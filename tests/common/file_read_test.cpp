// Reading a whole file: the bytes as they are on disk, an empty file as empty bytes, and nothing
// for a path that is not a regular file (a pipe must not hold the program up, a link to /dev/zero
// must not feed it without end) or that holds more than the bound.
#include "common/file_read.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace tenacor::common;
namespace fs = std::filesystem;

namespace {

struct FileRead : ::testing::Test {
    fs::path folder =
        fs::temp_directory_path() / ("file-read-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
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
    EXPECT_EQ(readWholeFile(written("p.BTer", bytes)), bytes);
    EXPECT_EQ(readWholeFile(written("vuoto.BTer", "")), std::string());
}

TEST_F(FileRead, WhatIsNotARegularFileIsNotRead) {
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    fs::create_directories(folder / "cartella.BTer");
    // A link counts as what it points to: a device that never ends, a pipe, nothing.
    fs::create_symlink("/dev/zero", folder / "zero.ini");
    fs::create_symlink(folder / "pipe", folder / "pipe.json");
    fs::create_symlink(folder / "assente.BTer", folder / "rotto.json");
    for (const fs::path& path : {folder / "assente.BTer", folder / "cartella.BTer", folder / "pipe",
                                 folder / "zero.ini", folder / "pipe.json", folder / "rotto.json"})
        EXPECT_FALSE(readWholeFile(path).has_value()) << path;
    // A link to a regular file is read.
    fs::create_symlink(written("vero.ini", "password_fogli=x"), folder / "link.ini");
    EXPECT_EQ(readWholeFile(folder / "link.ini"), "password_fogli=x");
}

TEST_F(FileRead, AFileBeyondTheBoundIsNotRead) {
    const fs::path largest = written("largest.json", "{");
    fs::resize_file(largest, kLargestFileRead); // sparse: no disk is filled
    const auto read = readWholeFile(largest);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->size(), kLargestFileRead);
    EXPECT_EQ(read->front(), '{');
    fs::resize_file(largest, kLargestFileRead + 1);
    EXPECT_FALSE(readWholeFile(largest).has_value());
}

} // namespace
