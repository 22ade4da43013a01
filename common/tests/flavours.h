// The libraries' forms of the utility classes, as the typed tests take them.
#pragma once

#include "feframework/utility_classes.h"
#include "rupair/data_file.h"
#include "rupair/pointer_array.h"
#include "vocab32/data_file.h"
#include "vocab32/pointer_array.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace tvcommon::testing {

// kSetAtReleases: SetAt releases the element it replaces (the French pair's SetAt is the
// shared array's ReplaceAt).
struct VocabFlavour {
    using Array = vocab32::CPointerArray;
    using File = vocab32::CDataFile;
    static constexpr bool kSetAtReleases = false;
    static constexpr bool kSeekAnswersPosition = false;
};

struct RussianFlavour {
    using Array = rupair::CPointerArray;
    using File = rupair::CDataFile;
    static constexpr bool kSetAtReleases = false;
    static constexpr bool kSeekAnswersPosition = false;
};

struct FrenchFlavour {
    using Array = feframework::CPointerArray;
    using File = feframework::CDataFile;
    static constexpr bool kSetAtReleases = true;
    static constexpr bool kSeekAnswersPosition = false;
};

// The English-French engine's file: Seek answers the position it reached.
struct EnglishFrenchFlavour {
    using Array = feframework::CPointerArray;
    using File = feframework::EnglishFrenchDataFile;
    static constexpr bool kSetAtReleases = true;
    static constexpr bool kSeekAnswersPosition = true;
};

using Flavours =
    ::testing::Types<VocabFlavour, RussianFlavour, FrenchFlavour, EnglishFrenchFlavour>;
// The English-French pair's array is the French pair's.
using ArrayFlavours = ::testing::Types<VocabFlavour, RussianFlavour, FrenchFlavour>;

// Names the flavours in the test names.
class FlavourNames {
public:
    template <class T> static std::string GetName(int) {
        if (std::is_same_v<T, VocabFlavour>)
            return "Vocab32";
        if (std::is_same_v<T, EnglishFrenchFlavour>)
            return "EnglishFrenchPair";
        return std::is_same_v<T, RussianFlavour> ? "RussianPair" : "FrenchPair";
    }
};

// A fresh folder per test, removed when the test ends.
class TempDir {
public:
    TempDir() {
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char &c : name) {
            if (c == '/') {
                c = '-';
            }
        }
        path_ = std::filesystem::temp_directory_path() /
                ("tvcommon-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    const std::filesystem::path &Path() const { return path_; }
    std::string File(const std::string &name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline void WriteBytes(const std::filesystem::path &path, const std::vector<std::uint8_t> &bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Bytes 0, 1, 2, ... n - 1.
inline std::vector<std::uint8_t> Numbered(int n) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    }
    return bytes;
}

} // namespace tvcommon::testing
