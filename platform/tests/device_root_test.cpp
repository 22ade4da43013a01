/*
 * Tests how the device root is found, how device and host paths become paths on the host, and how
 * names are matched without case. The path tests build a small tree in a TempDeviceRoot and
 * compare the mapped result with the spelling on disk. The root lookup is tested by changing
 * environment variables, which ScopedEnv restores at the end of each block. The cases rely on a
 * host file system that tells upper from lower case.
 */
#include "platform/device_root.h"
#include "platform/file.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::TempDeviceRoot;

// Sets or clears an environment variable for one test and puts it back after.
class ScopedEnv {
public:
    // A null value clears the variable, while an empty string sets it to empty; the tests need
    // both. The old value is copied because setenv may invalidate the pointer getenv returned.
    ScopedEnv(const char *name, const char *value) : name_(name) {
        if (const char *old = std::getenv(name)) {
            old_ = old;
            had_ = true;
        }
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    // had_ tells a variable that was unset from one that was empty, so an unset one is removed
    // again.
    ~ScopedEnv() {
        if (had_) {
            ::setenv(name_, old_.c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // Kept as a pointer, so the name must outlive the object; the tests pass literals.
    const char *name_;
    std::string old_;
    bool had_ = false;
};

TEST(DeviceRoot, ComesFromTheEnvironmentInOrder) {
    {
        // Both variables are set, which shows that this one wins and that its value is used as
        // given, with no subfolder added.
        ScopedEnv root("TRALVEX_DEVICE_ROOT", "/some/root");
        ScopedEnv data("XDG_DATA_HOME", "/xdg");
        EXPECT_EQ(DeviceRoot(), fs::path("/some/root"));
    }
    {
        // An empty value counts as not set, so the lookup goes on to XDG_DATA_HOME.
        ScopedEnv root("TRALVEX_DEVICE_ROOT", "");
        ScopedEnv data("XDG_DATA_HOME", "/xdg");
        EXPECT_EQ(DeviceRoot(), fs::path("/xdg/tralvex/device"));
    }
    {
        // Both earlier sources are cleared, whatever the machine running the test has set, so that
        // HOME decides.
        ScopedEnv root("TRALVEX_DEVICE_ROOT", nullptr);
        ScopedEnv data("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", "/home/someone");
        EXPECT_EQ(DeviceRoot(), fs::path("/home/someone/.local/share/tralvex/device"));
    }
    {
        // A relative XDG_DATA_HOME is not a valid setting and is passed over.
        ScopedEnv root("TRALVEX_DEVICE_ROOT", nullptr);
        ScopedEnv data("XDG_DATA_HOME", "relative");
        ScopedEnv home("HOME", "/h");
        EXPECT_EQ(DeviceRoot(), fs::path("/h/.local/share/tralvex/device"));
    }
}

TEST(MapDevicePath, MatchesExistingComponentsIgnoringCase) {
    TempDeviceRoot root;
    root.WriteFile("Program Files/TRALVEX/ERXLAT32.so", "x");
    struct Case {
        std::string_view device;
        fs::path expected; // below the root
    };
    // Components that exist take the spelling on disk, and those that don't, such as New.txt, keep
    // the caller's. Mixed and doubled separators count as one, and dot components are resolved.
    const Case cases[] = {
        {"\\Program Files\\TRALVEX\\ERXLAT32.so", "Program Files/TRALVEX/ERXLAT32.so"},
        {"\\PROGRAM FILES\\tralvex\\erxlat32.SO", "Program Files/TRALVEX/ERXLAT32.so"},
        {"\\program files/Tralvex//New.txt", "Program Files/TRALVEX/New.txt"},
        {"\\Program Files\\.\\TRALVEX\\..\\TRALVEX", "Program Files/TRALVEX"},
        {"\\", ""},
        {"\\Missing\\Deeper\\File.TXT", "Missing/Deeper/File.TXT"},
    };
    for (const Case &c : cases) {
        const MappedPath mapped = MapDevicePath(c.device);
        ASSERT_TRUE(mapped.ok()) << c.device;
        // Joining an empty path would append a separator, and the result would not compare equal
        // to the root itself.
        const fs::path expected = c.expected.empty() ? root.Path() : root.Path() / c.expected;
        EXPECT_EQ(mapped.hostPath, expected) << c.device;
    }
}

TEST(MapDevicePath, MatchesCyrillicAndAccentedNamesIgnoringCase) {
    TempDeviceRoot root;
    root.WriteFile("Документы/Été.txt", "x");
    // Every letter that differs here takes two bytes in UTF-8, so folding ASCII alone would not
    // find the file. This also goes through the UTF-16 overload.
    const MappedPath mapped = MapDevicePath(std::u16string_view(u"\\ДОКУМЕНТЫ\\éTÉ.TXT"));
    ASSERT_TRUE(mapped.ok());
    EXPECT_EQ(mapped.hostPath, root.Path() / "Документы" / "Été.txt");
}

TEST(MapDevicePath, RefusesPathsThatLeaveTheRoot) {
    TempDeviceRoot root;
    root.WriteFile("inside/file", "x");
    // One link leads out of the root and one stays inside, so the test shows that the target of a
    // link decides, not the link as such.
    fs::create_directory_symlink("/", root.Path() / "escape");
    fs::create_directory_symlink(root.Path() / "inside", root.Path() / "alias");
    struct Case {
        std::string_view device;
        PathStatus expected;
    };
    // In the second case the first ".." only returns to the root and the next one leaves it.
    // ESCAPE shows that the link is recognised in another case too. The last case gives its
    // length, 8, because a view made from the bare literal would end at the embedded null, after
    // three characters.
    const Case cases[] = {
        {"\\..", PathStatus::OutsideRoot},
        {"\\inside\\..\\..\\etc\\passwd", PathStatus::OutsideRoot},
        {"\\escape\\etc\\passwd", PathStatus::OutsideRoot},
        {"\\ESCAPE", PathStatus::OutsideRoot},
        {"\\alias\\file", PathStatus::Ok}, // a link that stays inside is fine
        {"inside\\file", PathStatus::NotDevicePath},
        {"/inside/file", PathStatus::NotDevicePath},
        {"", PathStatus::InvalidName},
        {std::string_view("\\in\0side", 8), PathStatus::InvalidName},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(MapDevicePath(c.device).status, c.expected) << c.device;
        // A refused path must come with an empty hostPath, so that a caller who forgets the status
        // has no path to use.
        EXPECT_TRUE(MapDevicePath(c.device).ok() || MapDevicePath(c.device).hostPath.empty());
    }
}

TEST(MapDevicePath, RefusesIllFormedUtf16) {
    TempDeviceRoot root;
    // A high surrogate followed by a plain letter has no UTF-8 form. The closing zero is needed
    // because the view is made from a pointer.
    const char16_t lone[] = {u'\\', 0xD800, u'a', 0};
    EXPECT_EQ(MapDevicePath(std::u16string_view(lone)).status, PathStatus::InvalidName);
}

TEST(MapDevicePath, TakesEightBitPathsThatAreNotUtf8AsLatin1) {
    TempDeviceRoot root;
    // "\été" narrowed to its low bytes, as the translator hands paths to the engines.
    const MappedPath mapped = MapDevicePath(std::string_view("\\\xE9t\xE9"));
    ASSERT_TRUE(mapped.ok());
    EXPECT_EQ(mapped.hostPath, root.Path() / "été");
}

TEST(ResolvePath, UsesHostPathsAsTheyAre) {
    TempDeviceRoot root;
    // The leading separator decides: a slash marks a host path, which is not placed below the
    // root, and a backslash a device path, which is.
    const MappedPath host = ResolvePath(std::string_view("/tmp/Some File"));
    ASSERT_TRUE(host.ok());
    EXPECT_EQ(host.hostPath, fs::path("/tmp/Some File"));
    const MappedPath device = ResolvePath(std::u16string_view(u"\\a"));
    ASSERT_TRUE(device.ok());
    EXPECT_EQ(device.hostPath, root.Path() / "a");
}

// A host path finds its file whatever the case of each of its components, as a device path
// does: a reader that spells a name otherwise than the build wrote it still opens the file.
TEST(ResolvePath, MatchesTheComponentsOfAHostPathWithoutCase) {
    TempDeviceRoot root;
    // The names mix upper and lower case, so that folding a request to either case alone would not
    // give the name on disk.
    const fs::path folder = root.Path() / "Data" / "RU-en";
    fs::create_directories(folder);
    ASSERT_EQ(SaveFileAtomically((folder / "FLEX.RE").string(), std::string_view("x")),
              FileStatus::Ok);
    const std::string base = root.Path().string();
    struct Case {
        std::string path;
        fs::path expected;
    };
    const Case cases[] = {
        {base + "/Data/RU-en/FLEX.RE", folder / "FLEX.RE"},
        {base + "/data/ru-EN/FLEX.re", folder / "FLEX.RE"},
        {base + "/DATA/ru-en/flex.Re", folder / "FLEX.RE"},
        // What does not exist is kept as written from the first missing component on.
        {base + "/data/ru-en/Missing/x", folder / "Missing" / "x"},
        {base + "/nothing/FLEX.RE", root.Path() / "nothing" / "FLEX.RE"},
    };
    for (const Case &c : cases) {
        const MappedPath mapped = ResolvePath(std::string_view(c.path));
        ASSERT_TRUE(mapped.ok()) << c.path;
        EXPECT_EQ(mapped.hostPath, c.expected) << c.path;
    }
    // Opening must apply the same matching by itself, without a call to ResolvePath first.
    File file;
    EXPECT_EQ(file.OpenRead(std::string_view(base + "/data/ru-en/flex.re")), FileStatus::Ok);
}

TEST(NamesEqualNoCase, FoldsTheLettersOfTheSystemsLanguages) {
    struct Case {
        std::string_view a, b;
        bool equal;
    };
    // Ё (0x0401) folds by 80 to 0x0451, and Œ (0x0152) by 1 to 0x0153, so the pairs reach
    // different ranges of the table. Folding changes case only: е and ё remain different letters.
    // The pair abc and abcd checks that a prefix is not taken for a match.
    const Case cases[] = {
        {"ERXLAT32.DLL", "erxlat32.dll", true},
        {"Ёлка", "ёЛКА", true},
        {"ŒUVRE", "œuvre", true},
        {"ÉTÉ", "été", true},
        {"abc", "abd", false},
        {"abc", "abcd", false},
        {"е", "ё", false},
        {"", "", true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(NamesEqualNoCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
    }
}

TEST(FindFileNoCase, PrefersTheExactNameThenTheFirstInNameOrder) {
    TempDeviceRoot root;
    // Three names that differ only in case, written in an order that is not the sorted one, so the
    // answer cannot come from the order of creation.
    root.WriteFile("b/readme.TXT", "1");
    root.WriteFile("b/README.txt", "2");
    root.WriteFile("b/ReadMe.txt", "3");
    const fs::path dir = root.Path() / "b";
    EXPECT_EQ(FindFileNoCase(dir, "ReadMe.txt"), dir / "ReadMe.txt");
    // No file has exactly this name and all three match without case. Capitals sort before small
    // letters, which puts README.txt first.
    EXPECT_EQ(FindFileNoCase(dir, "readme.txt"), dir / "README.txt"); // "README" < "ReadMe"
    EXPECT_EQ(FindFileNoCase(dir, "other.txt"), std::nullopt);
    EXPECT_EQ(FindFileNoCase(dir / "missing", "readme.txt"), std::nullopt);
    // The argument is a single name: one with a separator finds nothing, although this path would
    // lead back to the same folder.
    EXPECT_EQ(FindFileNoCase(dir, "../b/readme.txt"), std::nullopt);
}

} // namespace
} // namespace platform
