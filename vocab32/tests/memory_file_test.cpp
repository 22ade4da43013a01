// VOCAB32's in-memory file and whole-file reader; the data file itself is tested with the
// Russian pair's in the shared typed suite.
#include "vocab32/data_file.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

namespace vocab32 {
namespace {

// Byte i holds the value i, so a byte read back tells the position it came from. That is
// unambiguous up to 256 bytes; the tests use 100 and 200.
std::vector<std::uint8_t> Numbered(int n) {
    std::vector<std::uint8_t> bytes(n);
    for (int i = 0; i < n; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i);
    }
    return bytes;
}

// The stream closes on return, which flushes the bytes before a test opens the file for reading.
void WriteBytes(const std::string &name, const std::vector<std::uint8_t> &bytes) {
    std::ofstream out(name, std::ios::binary);
    out.write(reinterpret_cast<const char *>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// The in-memory stand-in positions as the file object does.
TEST(MemoryFileTest, SeekAcceptsANegativeOffsetOnlyFromTheEnd) {
    struct Case {
        std::int32_t offset;
        int origin;
        int result;
        int byteAfter; // the byte read after the seek, -1 for none
    };
    // With 100 bytes, -10 from the end lands on 90 and -100 on 0, while -101 would fall before the
    // start and is refused. Seeking to the very end succeeds, but the next read gets nothing.
    // Origin 7 is none of the three known ones.
    constexpr Case kCases[] = {
        {-10, kSeekEnd, 0, 90},      {-10, kSeekBegin, -1, -1},
        {-10, kSeekCurrent, -1, -1}, {0, kSeekEnd, 0, -1},
        {-100, kSeekEnd, 0, 0},      {-101, kSeekEnd, -1, -1},
        {42, kSeekBegin, 0, 42},     {5, 7, -1, -1},
    };
    for (const Case &c : kCases) {
        // A new file per case starts at position 0, so no case depends on an earlier seek.
        CMemoryFile file(Numbered(100));
        EXPECT_EQ(file.Seek(c.offset, c.origin), c.result) << c.offset << "/" << c.origin;
        if (c.result == 0) {
            std::uint8_t b = 0;
            const std::int32_t got = file.Read(&b, 1);
            if (c.byteAfter < 0) {
                EXPECT_EQ(got, 0);
            } else {
                ASSERT_EQ(got, 1) << c.offset << "/" << c.origin;
                EXPECT_EQ(b, c.byteAfter) << c.offset << "/" << c.origin;
            }
        }
    }
}

TEST(MemoryFileTest, SeekFromTheCurrentPosition) {
    CMemoryFile memory(Numbered(100));
    std::uint8_t b[4] = {};
    EXPECT_EQ(memory.Read(b, 4), 4);
    // The read of 4 bytes leaves the position at 4, and 4 + 6 = 10.
    EXPECT_EQ(memory.Seek(6, kSeekCurrent), 0);
    EXPECT_EQ(memory.Read(b, 1), 1);
    EXPECT_EQ(b[0], 10);
}

TEST(MemoryFileTest, ReadWholeFileRefusesAFileAboveTheLimit) {
    testing::TempDir dir;
    const std::string name = dir.File("data");
    WriteBytes(name, Numbered(200));
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(ReadWholeFile(name.c_str(), 200, bytes));
    EXPECT_EQ(bytes, Numbered(200));
    // The limit is inclusive: 200 bytes pass at 200 and fail at 199. The vector still holds the
    // first read's bytes here, so the check after this call shows that a refusal empties it.
    EXPECT_FALSE(ReadWholeFile(name.c_str(), 199, bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(ReadWholeFile(dir.File("absent").c_str(), 1000, bytes));
}

} // namespace
} // namespace vocab32
