// The folders that tests make in the system's temporary folder (TMPDIR where it is set): one per
// test and process, named for both, so that tests running side by side never share one, and
// removed whole when the test ends, so that a run leaves the temporary folder as it found it.
#pragma once

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <unistd.h>

namespace tenacor::testing {

// "<prefix>-<process>-<test>" in the temporary folder. The name of a parameterised test holds a
// '/' ("Suite/Test/0"); it becomes '_', or the folder would stand one level down and its removal
// would leave the folder above it behind.
inline std::filesystem::path testFolderPath(std::string_view prefix) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(prefix) + "-" + std::to_string(::getpid());
    if (test != nullptr) name += std::string("-") + test->name();
    std::replace(name.begin(), name.end(), '/', '_');
    return std::filesystem::temp_directory_path() / name;
}

// A fresh folder of the running test, removed with what it holds when the object goes, whatever
// rights the test left on it.
class TemporaryFolder {
public:
    explicit TemporaryFolder(std::string_view prefix) : path_(testFolderPath(prefix)) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace tenacor::testing
