// Reading a whole file: the bytes as they are on disk, an empty file as empty bytes, and nothing
// for a path that is not a regular file (a pipe must not hold the program up).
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
    for (const fs::path& path : {folder / "assente.BTer", folder / "cartella.BTer", folder / "pipe"})
        EXPECT_FALSE(readWholeFile(path).has_value()) << path;
}

} // namespace
