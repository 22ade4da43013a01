/*
 * Exercises CDataFile against real files: opening, reading, seeking, writing, truncating and the
 * handling of names. Each test works in a temporary folder that the fixture creates beforehand and
 * deletes with its contents afterwards. Test files hold bytes equal to their own offset, so a byte
 * read back tells the position it came from and a read count tells which file is open. The second
 * fixture adds a device root inside that folder and redirects the process to it through an
 * environment variable.
 */
#include "ersupport/data_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

namespace ersupport {
namespace {

namespace fs = std::filesystem;

class DataFileTest : public ::testing::Test {
protected:
    // The process id and the test name keep tests that run at the same time out of each other's
    // folder.
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("er_support_file_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // A file of n bytes 0, 1, 2, ... under a UTF-8 name.
    fs::path MakeFile(const std::string &utf8Name, int n) {
        // Going through char8_t makes the path constructor take the bytes as UTF-8, whatever the
        // narrow encoding is.
        const fs::path path = dir / fs::path(reinterpret_cast<const char8_t *>(utf8Name.c_str()));
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < n; ++i) {
            out.put(static_cast<char>(i));
        }
        return path;
    }

    // The 8-bit name of a file in the test folder.
    std::string Name(const std::string &eightBitName) const {
        // Joined as plain bytes, not as a path, so that cp1251 bytes such as 0xCF reach CDataFile
        // unchanged.
        return dir.string() + "/" + eightBitName;
    }

    fs::path dir;
};

// Transfers without a file answer 0, but Seek and Truncate answer -1. Close must tolerate an
// object that never opened anything.
TEST_F(DataFileTest, OperationsWithoutAFileReportNothingDone) {
    CDataFile file;
    char buffer[4];
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.Read(buffer, 4), 0);
    EXPECT_EQ(file.Write(buffer, 4), 0);
    EXPECT_EQ(file.Flush(), 0);
    EXPECT_EQ(file.Seek(0, kSeekFromStart), -1);
    EXPECT_EQ(file.Truncate(0), -1);
    file.Close();
}

TEST_F(DataFileTest, OpenExistingNeedsTheFile) {
    CDataFile file;
    EXPECT_EQ(file.OpenExisting(Name("missing").c_str(), kAccessRead), 0);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(fs::exists(dir / "missing"));
    EXPECT_EQ(file.OpenExisting("", kAccessRead), 0);
    EXPECT_EQ(file.OpenExisting(nullptr, kAccessRead), 0);
}

TEST_F(DataFileTest, ReadsAndSeeks) {
    MakeFile("data", 100);
    CDataFile file;
    ASSERT_EQ(file.OpenExisting(Name("data").c_str(), kAccessRead), 1);
    unsigned char buffer[200];
    // 10 back from the end of 100 bytes is offset 90, so 10 of the 200 bytes asked for arrive and
    // the first has the value 90.
    EXPECT_EQ(file.Seek(-10, kSeekFromEnd), 0);
    EXPECT_EQ(file.Read(buffer, 200), 10);
    EXPECT_EQ(buffer[0], 90);
    // Negative offsets are expected to work from the end only, and there no further than the
    // length of the file: -101 of 100 bytes fails.
    EXPECT_EQ(file.Seek(-10, kSeekFromStart), -1);
    EXPECT_EQ(file.Seek(-1, kSeekFromCurrent), -1);
    EXPECT_EQ(file.Seek(-101, kSeekFromEnd), -1);
    // 5 from the start and 2 more give offset 7, whose byte is 7.
    EXPECT_EQ(file.Seek(5, kSeekFromStart), 0);
    EXPECT_EQ(file.Seek(2, kSeekFromCurrent), 0);
    EXPECT_EQ(file.Read(buffer, 1), 1);
    EXPECT_EQ(buffer[0], 7);
    EXPECT_EQ(file.Read(buffer, -3), 0);
    EXPECT_EQ(file.Write(buffer, 1), 0); // opened for reading only
}

TEST_F(DataFileTest, OpenAlwaysCreatesWritesAndTruncates) {
    CDataFile file;
    const std::string name = Name("made");
    ASSERT_EQ(file.OpenAlways(name.c_str(), kAccessRead | kAccessWrite), 1);
    EXPECT_EQ(file.Write("abcdef", 6), 6);
    // The size is asked of the file system while the file is still open, so the written bytes have
    // to be flushed first.
    EXPECT_EQ(file.Flush(), 1);
    EXPECT_EQ(fs::file_size(dir / "made"), 6u);
    EXPECT_EQ(file.Truncate(4), 1);
    EXPECT_EQ(file.Truncate(-1), -1);
    file.Close();
    // Still 4: the refused Truncate(-1) changed nothing.
    EXPECT_EQ(fs::file_size(dir / "made"), 4u);

    // An existing file is opened as it is, not emptied.
    ASSERT_EQ(file.OpenAlways(name.c_str(), kAccessRead), 1);
    // Zero-filled, so the 4 bytes read are followed by the terminator that the string comparison
    // needs.
    char buffer[8] = {};
    EXPECT_EQ(file.Read(buffer, 8), 4);
    EXPECT_STREQ(buffer, "abcd");
}

// The lengths 1 and 2 tell the files apart. A failed open also gives up the file held before, so
// the object ends closed and not on the file named two.
TEST_F(DataFileTest, OpeningAgainClosesTheFirstFile) {
    MakeFile("one", 1);
    MakeFile("two", 2);
    CDataFile file;
    ASSERT_EQ(file.OpenExisting(Name("one").c_str(), kAccessRead), 1);
    ASSERT_EQ(file.OpenExisting(Name("two").c_str(), kAccessRead), 1);
    unsigned char buffer[4];
    EXPECT_EQ(file.Read(buffer, 4), 2);
    EXPECT_EQ(file.OpenExisting(Name("missing").c_str(), kAccessRead), 0);
    EXPECT_FALSE(file.IsOpen());
}

TEST_F(DataFileTest, NamesAreWidenedFromCp1251) {
    // The bytes 0xCF 0xD0 0xC5 (cp1251 capitals PE, ER, IE) name the UTF-16 letters
    // U+041F U+0420 U+0415; the byte 0xA8 stays U+00A8 and is not the letter Io.
    MakeFile("\xD0\x9F\xD0\xA0\xD0\x95", 3);
    // These two bytes are U+00A8 in UTF-8. The lengths 3 and 5 show which file each name reached.
    MakeFile("\xC2\xA8", 5);
    CDataFile file;
    ASSERT_EQ(file.OpenExisting(Name("\xCF\xD0\xC5").c_str(), kAccessRead), 1);
    unsigned char buffer[8];
    EXPECT_EQ(file.Read(buffer, 8), 3);
    ASSERT_EQ(file.OpenExisting(Name("\xA8").c_str(), kAccessRead), 1);
    EXPECT_EQ(file.Read(buffer, 8), 5);
}

TEST_F(DataFileTest, NameLongerThanTheWideBufferIsRefused) {
    // 259 characters are the longest name; a longer one is refused, not cut.
    const std::string prefix = dir.string() + "/";
    // Prefix and filler together make kFileNameBufferLength - 1 characters, leaving one place for
    // the terminator. The temporary folder's own path must be shorter than that, or the unsigned
    // subtraction wraps.
    const std::string fits = prefix + std::string(kFileNameBufferLength - 1 - prefix.size(), 'n');
    const std::string tooLong = fits + "n";
    CDataFile file;
    ASSERT_EQ(file.OpenAlways(fits.c_str(), kAccessRead | kAccessWrite), 1);
    file.Close();
    EXPECT_EQ(file.OpenAlways(tooLong.c_str(), kAccessRead | kAccessWrite), 0);
    // The file named by fits exists by now, so a name cut to the buffer would open it and return
    // 1.
    EXPECT_EQ(file.OpenExisting(tooLong.c_str(), kAccessRead), 0);
    EXPECT_FALSE(fs::exists(tooLong));
}

// On Linux a plain open of a folder for reading can succeed, so the refusal needs a check of its
// own.
TEST_F(DataFileTest, FolderIsNoFile) {
    CDataFile file;
    EXPECT_EQ(file.OpenExisting(dir.string().c_str(), kAccessRead), 0);
    EXPECT_EQ(file.OpenAlways(dir.string().c_str(), kAccessRead), 0);
}

// Device paths map into the device root, matched without regard to case.
class DeviceDataFileTest : public DataFileTest {
protected:
    void SetUp() override {
        DataFileTest::SetUp();
        const char *old = std::getenv("TRALVEX_DEVICE_ROOT");
        // Copied before setenv, which may invalidate the pointer from getenv. An unset variable
        // and an empty one stay distinct.
        savedRoot = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
        setenv("TRALVEX_DEVICE_ROOT", (dir / "root").c_str(), 1);
        fs::create_directories(dir / "root" / "Program Files" / "TRALVEX");
    }
    // The environment belongs to the whole process, so the former value is put back for the tests
    // that follow.
    void TearDown() override {
        if (savedRoot) {
            setenv("TRALVEX_DEVICE_ROOT", savedRoot->c_str(), 1);
        } else {
            unsetenv("TRALVEX_DEVICE_ROOT");
        }
        DataFileTest::TearDown();
    }
    // Holds no value when the variable was not set before the test.
    std::optional<std::string> savedRoot;
};

TEST_F(DeviceDataFileTest, OpensThroughTheDeviceRoot) {
    MakeFile("root/Program Files/TRALVEX/FLEX.ER", 7);
    CDataFile file;
    ASSERT_EQ(file.OpenExisting("\\PROGRAM FILES\\tralvex\\flex.er", kAccessRead), 1);
    unsigned char buffer[16];
    EXPECT_EQ(file.Read(buffer, 16), 7);
}

// The file outside really exists beside the root, so the first refusal cannot come from a missing
// file. The second shows that creation is held back as well.
TEST_F(DeviceDataFileTest, PathLeavingTheRootIsRefused) {
    MakeFile("outside", 3);
    CDataFile file;
    EXPECT_EQ(file.OpenExisting("\\..\\outside", kAccessRead), 0);
    EXPECT_EQ(file.OpenAlways("\\..\\created", kAccessRead | kAccessWrite), 0);
    EXPECT_FALSE(fs::exists(dir / "created"));
}

} // namespace
} // namespace ersupport
