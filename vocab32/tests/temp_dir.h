// A fresh folder per test, removed when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace vocab32::testing {

// The path is built from the running test's names, so an object can be made only while a test
// runs. A second one in the same test would get the same path and empty the first one's folder.
class TempDir {
public:
    TempDir() {
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test processes running at the same time apart.
        path_ = std::filesystem::temp_directory_path() /
                ("vocab32-" + Clean(info->test_suite_name()) + "-" + Clean(info->name()) + "-" +
                 std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    // A copy would remove the folder while the other object still uses it.
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    const std::filesystem::path &Path() const { return path_; }
    std::string File(const std::string &name) const { return (path_ / name).string(); }

private:
    // Parameterized tests have slashes in their names, which would otherwise create nested
    // folders.
    static std::string Clean(std::string name) {
        for (char &c : name) {
            if (c == '/') {
                c = '_';
            }
        }
        return name;
    }

    std::filesystem::path path_;
};

} // namespace vocab32::testing
