/*
 * Checks how CDataFile, a file on disk, and CMemoryFile, its counterpart over a byte vector,
 * position, read, write and cut. Contents come from Numbered, where each byte equals its own
 * index, so the byte read after a seek tells where the seek went. CheckSeeks runs one table of
 * seeks over both classes, while the other tests take one rule each, such as opening, truncating
 * or the size limit of ReadWholeFile. Success is 0 for Seek but 1 for the open calls, Close and
 * Truncate.
 */
#include "vocab32/data_file.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

namespace vocab32 {
namespace {

// The value is the index cut to a byte, so contents tell positions apart only up to 256 bytes; the
// longest one used here is 200.
std::vector<std::uint8_t> Numbered(int n) {
    std::vector<std::uint8_t> bytes(n);
    for (int i = 0; i < n; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i);
    }
    return bytes;
}

// Binary mode keeps byte 10 from being written as a line end on some platforms. The stream closes
// when the function returns, so the file is complete before a test opens it.
void WriteBytes(const std::string &name, const std::vector<std::uint8_t> &bytes) {
    std::ofstream out(name, std::ios::binary);
    out.write(reinterpret_cast<const char *>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Where result is -1, byteAfter is not looked at.
struct SeekCase {
    std::int32_t offset;
    int origin;
    int result;
    int byteAfter; // the byte read after the seek, -1 for none
};

// Over 100 bytes, -10 from the end lands on 100 - 10 = 90 and -100 on the very first byte, while
// -101 would fall before the start and is refused. Seeking to the end itself succeeds but leaves
// nothing to read. The origin 7 is none of the three known ones.
constexpr SeekCase kSeekCases[] = {
    {-10, kSeekEnd, 0, 90},      {-10, kSeekBegin, -1, -1},
    {-10, kSeekCurrent, -1, -1}, {0, kSeekEnd, 0, -1},
    {-100, kSeekEnd, 0, 0},      {-101, kSeekEnd, -1, -1},
    {42, kSeekBegin, 0, 42},     {5, 7, -1, -1},
};

// Both the file object and its in-memory stand-in position alike.
template <class MakeFile> void CheckSeeks(MakeFile make) {
    for (const SeekCase &c : kSeekCases) {
        // A new file for each case, so that a seek from the current position starts at 0 and not
        // where the case before ended.
        auto file = make();
        EXPECT_EQ(file->Seek(c.offset, c.origin), c.result) << c.offset << "/" << c.origin;
        if (c.result == 0) {
            std::uint8_t b = 0;
            const std::int32_t got = file->Read(&b, 1);
            if (c.byteAfter < 0) {
                EXPECT_EQ(got, 0);
            } else {
                ASSERT_EQ(got, 1) << c.offset << "/" << c.origin;
                EXPECT_EQ(b, c.byteAfter) << c.offset << "/" << c.origin;
            }
        }
    }
}

TEST(DataFileTest, SeekAcceptsANegativeOffsetOnlyFromTheEnd) {
    testing::TempDir dir;
    const std::string name = dir.File("hundred");
    WriteBytes(name, Numbered(100));
    CheckSeeks([&] {
        auto file = std::make_unique<CDataFile>();
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this lambda
        // has to return the file.
        EXPECT_EQ(file->OpenExisting(name.c_str(), kAccessRead), 1);
        return file;
    });
    CheckSeeks([] { return std::make_unique<CMemoryFile>(Numbered(100)); });
}

TEST(DataFileTest, SeekFromTheCurrentPosition) {
    CMemoryFile memory(Numbered(100));
    std::uint8_t b[4] = {};
    EXPECT_EQ(memory.Read(b, 4), 4);
    // The read left the position at 4, so 6 further is byte 10.
    EXPECT_EQ(memory.Seek(6, kSeekCurrent), 0);
    EXPECT_EQ(memory.Read(b, 1), 1);
    EXPECT_EQ(b[0], 10);
}

TEST(DataFileTest, WithoutAnOpenFileNothingHappens) {
    CDataFile file;
    std::uint8_t buffer[4] = {};
    EXPECT_EQ(file.Read(buffer, 4), 0);
    EXPECT_EQ(file.Write(buffer, 4), 0);
    EXPECT_EQ(file.Flush(), 0);
    EXPECT_EQ(file.Close(), 0);
    EXPECT_EQ(file.Seek(0, kSeekBegin), -1);
    EXPECT_EQ(file.Truncate(0), -1);
}

TEST(DataFileTest, OpenExistingNeedsTheFileAndOpenAlwaysCreatesIt) {
    testing::TempDir dir;
    const std::string name = dir.File("new.dat");
    CDataFile file;
    EXPECT_EQ(file.OpenExisting(name.c_str(), kAccessRead), 0);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(std::filesystem::exists(name));
    ASSERT_EQ(file.OpenAlways(name.c_str(), kAccessRead | kAccessWrite), 1);
    EXPECT_EQ(file.Write("abcdef", 6), 6);
    // Cuts the six bytes written to "abcd", the four that the reopened file must give below.
    EXPECT_EQ(file.Truncate(4), 1);
    EXPECT_EQ(file.Close(), 1);
    EXPECT_EQ(std::filesystem::file_size(name), 4u);

    // OpenAlways keeps what an existing file holds.
    ASSERT_EQ(file.OpenAlways(name.c_str(), kAccessRead | kAccessWrite), 1);
    // The zeros matter: only four bytes are read, and the fifth ends the string for the
    // comparison.
    char text[8] = {};
    EXPECT_EQ(file.Read(text, 8), 4);
    EXPECT_STREQ(text, "abcd");
    EXPECT_EQ(file.OpenExisting("", kAccessRead), 0);
}

TEST(DataFileTest, ReadWholeFileRefusesAFileAboveTheLimit) {
    testing::TempDir dir;
    const std::string name = dir.File("data");
    WriteBytes(name, Numbered(200));
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(ReadWholeFile(name.c_str(), 200, bytes));
    EXPECT_EQ(bytes, Numbered(200));
    // The limit itself is still allowed, one byte less is not. The vector holds 200 bytes from the
    // call before, so this also checks that a refusal empties it.
    EXPECT_FALSE(ReadWholeFile(name.c_str(), 199, bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(ReadWholeFile(dir.File("absent").c_str(), 1000, bytes));
}

TEST(DataFileTest, AFolderIsNotAFile) {
    testing::TempDir dir;
    CDataFile file;
    EXPECT_EQ(file.OpenExisting(dir.Path().string().c_str(), kAccessRead), 0);
    EXPECT_EQ(file.OpenAlways(dir.Path().string().c_str(), kAccessRead | kAccessWrite), 0);
}

#ifdef VOCAB32_WITH_PLATFORM
TEST(DataFileTest, DevicePathsMapIntoTheDeviceRootIgnoringCase) {
    testing::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "Program Files" / "TRALVEX");
    WriteBytes((dir.Path() / "Program Files" / "TRALVEX" / "GENDICT.ER").string(), Numbered(10));
    ::setenv("TRALVEX_DEVICE_ROOT", dir.Path().string().c_str(), 1);
    CDataFile file;
    // The path differs in case from the folders and the file made above, and has backslashes, yet
    // must lead to the same ten bytes.
    EXPECT_EQ(file.OpenExisting("\\program files\\tralvex\\gendict.er", kAccessRead), 1);
    std::uint8_t b[16] = {};
    EXPECT_EQ(file.Read(b, 16), 10);
    file.Close();
    EXPECT_EQ(file.OpenExisting("\\..\\outside", kAccessRead), 0);
    ::unsetenv("TRALVEX_DEVICE_ROOT");
}
#endif

} // namespace
} // namespace vocab32
