// The data file as VOCAB32 and the Russian pair have it: the shared behaviour for both, then
// the Russian pair's code page 1251 and the French pair's code page 1252 file names.
#include "flavours.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace tvcommon::testing {
namespace {

namespace fs = std::filesystem;

template <class Flavour> class DataFileTest : public ::testing::Test {
protected:
    using File = typename Flavour::File;
    TempDir dir;
};

TYPED_TEST_SUITE(DataFileTest, Flavours, FlavourNames);

// What Seek answers when it reaches the position: the position itself for a file whose Seek
// answers it, else 0.
template <class Flavour> int SeekAnswer(int position) {
    return Flavour::kSeekAnswersPosition ? position : 0;
}

TYPED_TEST(DataFileTest, WithoutAnOpenFileNothingHappens) {
    typename TypeParam::File file;
    std::uint8_t buffer[4] = {};
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.Read(buffer, 4), 0);
    EXPECT_EQ(file.Write(buffer, 4), 0);
    EXPECT_EQ(file.Flush(), 0);
    EXPECT_EQ(file.Close(), 0);
    EXPECT_EQ(file.Seek(0, kSeekBegin), -1);
    EXPECT_EQ(file.Truncate(0), -1);
}

TYPED_TEST(DataFileTest, SeekAcceptsANegativeOffsetOnlyFromTheEnd) {
    struct Case {
        std::int32_t offset;
        int origin;
        int position;  // -1 when the seek is refused
        int byteAfter; // the byte read after the seek, -1 for none
    };
    constexpr Case kCases[] = {
        {-10, kSeekEnd, 90, 90},     {-10, kSeekBegin, -1, -1},
        {-10, kSeekCurrent, -1, -1}, {0, kSeekEnd, 100, -1},
        {-100, kSeekEnd, 0, 0},      {-101, kSeekEnd, -1, -1},
        {42, kSeekBegin, 42, 42},    {5, 7, -1, -1},
    };
    const std::string name = this->dir.File("hundred");
    WriteBytes(name, Numbered(100));
    for (const Case &c : kCases) {
        typename TypeParam::File file;
        ASSERT_EQ(file.OpenExisting(name.c_str(), kAccessRead), 1);
        const int expected = c.position < 0 ? -1 : SeekAnswer<TypeParam>(c.position);
        EXPECT_EQ(file.Seek(c.offset, c.origin), expected) << c.offset << "/" << c.origin;
        if (c.position >= 0) {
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

TYPED_TEST(DataFileTest, ReadsAndSeeks) {
    const std::string name = this->dir.File("data");
    WriteBytes(name, Numbered(100));
    typename TypeParam::File file;
    ASSERT_EQ(file.OpenExisting(name.c_str(), kAccessRead), 1);
    unsigned char buffer[200];
    EXPECT_EQ(file.Seek(-10, kSeekEnd), SeekAnswer<TypeParam>(90));
    EXPECT_EQ(file.Read(buffer, 200), 10);
    EXPECT_EQ(buffer[0], 90);
    EXPECT_EQ(file.Seek(-1, kSeekCurrent), -1);
    EXPECT_EQ(file.Seek(5, kSeekBegin), SeekAnswer<TypeParam>(5));
    EXPECT_EQ(file.Seek(2, kSeekCurrent), SeekAnswer<TypeParam>(7));
    EXPECT_EQ(file.Read(buffer, 1), 1);
    EXPECT_EQ(buffer[0], 7);
    EXPECT_EQ(file.Read(buffer, -3), 0);
    EXPECT_EQ(file.Read(nullptr, 3), 0);
    EXPECT_EQ(file.Write(buffer, 1), 0); // opened for reading only
}

TYPED_TEST(DataFileTest, OpenExistingNeedsTheFileAndOpenAlwaysCreatesIt) {
    const std::string name = this->dir.File("new.dat");
    typename TypeParam::File file;
    EXPECT_EQ(file.OpenExisting(name.c_str(), kAccessRead), 0);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(fs::exists(name));
    EXPECT_EQ(file.OpenExisting("", kAccessRead), 0);
    EXPECT_EQ(file.OpenExisting(nullptr, kAccessRead), 0);
    ASSERT_EQ(file.OpenAlways(name.c_str(), kAccessRead | kAccessWrite), 1);
    EXPECT_EQ(file.Write("abcdef", 6), 6);
    EXPECT_EQ(file.Flush(), 1);
    EXPECT_EQ(fs::file_size(name), 6u);
    EXPECT_EQ(file.Truncate(4), 1);
    EXPECT_EQ(file.Truncate(-1), -1);
    EXPECT_EQ(file.Close(), 1);
    EXPECT_EQ(fs::file_size(name), 4u);

    // OpenAlways keeps what an existing file holds, whatever the access.
    for (std::uint32_t access : {kAccessRead | kAccessWrite, kAccessRead}) {
        ASSERT_EQ(file.OpenAlways(name.c_str(), access), 1);
        char text[8] = {};
        EXPECT_EQ(file.Read(text, 8), 4);
        EXPECT_STREQ(text, "abcd");
    }
}

TYPED_TEST(DataFileTest, AWriteAfterAReadGoesWhereTheReadStopped) {
    const std::string name = this->dir.File("update");
    WriteBytes(name, Numbered(8));
    typename TypeParam::File file;
    ASSERT_EQ(file.OpenExisting(name.c_str(), kAccessRead | kAccessWrite), 1);
    std::uint8_t b[3] = {};
    ASSERT_EQ(file.Read(b, 3), 3);
    ASSERT_EQ(file.Write("\xAA", 1), 1);
    ASSERT_EQ(file.Close(), 1);
    std::vector<std::uint8_t> expected = Numbered(8);
    expected[3] = 0xAA;
    std::ifstream in(name, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, expected);
}

TYPED_TEST(DataFileTest, OpeningAgainClosesTheFirstFile) {
    WriteBytes(this->dir.File("one"), Numbered(1));
    WriteBytes(this->dir.File("two"), Numbered(2));
    typename TypeParam::File file;
    ASSERT_EQ(file.OpenExisting(this->dir.File("one").c_str(), kAccessRead), 1);
    ASSERT_EQ(file.OpenExisting(this->dir.File("two").c_str(), kAccessRead), 1);
    unsigned char buffer[4];
    EXPECT_EQ(file.Read(buffer, 4), 2);
    EXPECT_EQ(file.OpenExisting(this->dir.File("missing").c_str(), kAccessRead), 0);
    EXPECT_FALSE(file.IsOpen());
}

TYPED_TEST(DataFileTest, AFolderIsNotAFile) {
    typename TypeParam::File file;
    const std::string folder = this->dir.Path().string();
    EXPECT_EQ(file.OpenExisting(folder.c_str(), kAccessRead), 0);
    EXPECT_EQ(file.OpenAlways(folder.c_str(), kAccessRead), 0);
    EXPECT_EQ(file.OpenAlways(folder.c_str(), kAccessRead | kAccessWrite), 0);
}

// Device paths map into the device root, matched without regard to case.
template <class Flavour> class DeviceDataFileTest : public DataFileTest<Flavour> {
protected:
    void SetUp() override {
        const char *old = std::getenv("TRALVEX_DEVICE_ROOT");
        savedRoot = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
        root = this->dir.Path() / "root";
        setenv("TRALVEX_DEVICE_ROOT", root.c_str(), 1);
        fs::create_directories(root / "Program Files" / "TRALVEX");
    }
    void TearDown() override {
        if (savedRoot) {
            setenv("TRALVEX_DEVICE_ROOT", savedRoot->c_str(), 1);
        } else {
            unsetenv("TRALVEX_DEVICE_ROOT");
        }
    }
    std::optional<std::string> savedRoot;
    fs::path root;
};

TYPED_TEST_SUITE(DeviceDataFileTest, Flavours, FlavourNames);

TYPED_TEST(DeviceDataFileTest, OpensThroughTheDeviceRootIgnoringCase) {
    WriteBytes(this->root / "Program Files" / "TRALVEX" / "GENDICT.ER", Numbered(10));
    typename TypeParam::File file;
    for (const char *name :
         {"\\program files\\tralvex\\gendict.er", "\\PROGRAM FILES\\tralvex\\GenDict.ER"}) {
        ASSERT_EQ(file.OpenExisting(name, kAccessRead), 1) << name;
        std::uint8_t b[16] = {};
        EXPECT_EQ(file.Read(b, 16), 10);
    }
}

TYPED_TEST(DeviceDataFileTest, PathLeavingTheRootIsRefused) {
    WriteBytes(this->dir.Path() / "outside", Numbered(3));
    typename TypeParam::File file;
    EXPECT_EQ(file.OpenExisting("\\..\\outside", kAccessRead), 0);
    EXPECT_EQ(file.OpenAlways("\\..\\created", kAccessRead | kAccessWrite), 0);
    EXPECT_FALSE(fs::exists(this->dir.Path() / "created"));
}

// The Russian pair widens its 8-bit file names from code page 1251.
class Cp1251NamesTest : public DataFileTest<RussianFlavour> {
protected:
    // A file of n bytes 0, 1, 2, ... under a UTF-8 name.
    void MakeFile(const std::string &utf8Name, int n) {
        WriteBytes(dir.Path() / fs::path(reinterpret_cast<const char8_t *>(utf8Name.c_str())),
                   Numbered(n));
    }
    // The 8-bit name of a file in the test folder.
    std::string Name(const std::string &eightBitName) const {
        return dir.Path().string() + "/" + eightBitName;
    }
};

TEST_F(Cp1251NamesTest, NamesAreWidenedFromCp1251) {
    // The bytes 0xCF 0xD0 0xC5 (cp1251 capitals PE, ER, IE) name the UTF-16 letters
    // U+041F U+0420 U+0415; the byte 0xA8 stays U+00A8 and is not the letter Io.
    MakeFile("\xD0\x9F\xD0\xA0\xD0\x95", 3);
    MakeFile("\xC2\xA8", 5);
    rupair::CDataFile file;
    ASSERT_EQ(file.OpenExisting(Name("\xCF\xD0\xC5").c_str(), rupair::kAccessRead), 1);
    unsigned char buffer[8];
    EXPECT_EQ(file.Read(buffer, 8), 3);
    ASSERT_EQ(file.OpenExisting(Name("\xA8").c_str(), rupair::kAccessRead), 1);
    EXPECT_EQ(file.Read(buffer, 8), 5);
}

TEST_F(Cp1251NamesTest, NameLongerThanTheWideBufferIsRefused) {
    // 259 characters are the longest name; a longer one is refused, not cut.
    const std::string prefix = dir.Path().string() + "/";
    const std::string fits =
        prefix + std::string(rupair::kFileNameBufferLength - 1 - prefix.size(), 'n');
    const std::string tooLong = fits + "n";
    rupair::CDataFile file;
    ASSERT_EQ(file.OpenAlways(fits.c_str(), kAccessRead | kAccessWrite), 1);
    file.Close();
    EXPECT_EQ(file.OpenAlways(tooLong.c_str(), kAccessRead | kAccessWrite), 0);
    EXPECT_EQ(file.OpenExisting(tooLong.c_str(), kAccessRead), 0);
    EXPECT_FALSE(fs::exists(tooLong));
}

TEST_F(Cp1251NamesTest, VocabularyFilesTakeTheNameAsItIs) {
    // VOCAB32 does not widen: the same bytes open the file whose name holds exactly them.
    WriteBytes(dir.Path() / "\xCF\xD0\xC5", Numbered(4));
    vocab32::CDataFile file;
    ASSERT_EQ(file.OpenExisting(Name("\xCF\xD0\xC5").c_str(), kAccessRead), 1);
    unsigned char buffer[8];
    EXPECT_EQ(file.Read(buffer, 8), 4);
}

// The French pair widens its 8-bit file names from code page 1252 with ALPHAKIT's French
// tables: the byte 0xE9 names U+00E9 (e acute), 0x9C names U+0153 (the ligature oe).
TEST(FrenchNamesTest, NamesAreWidenedFromCp1252) {
    TempDir dir;
    WriteBytes(dir.Path() / fs::path(u8"\u00e9t\u00e9"), Numbered(3));
    WriteBytes(dir.Path() / fs::path(u8"\u0153uf"), Numbered(5));
    feframework::CDataFile file;
    unsigned char buffer[8];
    ASSERT_EQ(file.OpenExisting((dir.Path().string() + "/\xE9t\xE9").c_str(), kAccessRead), 1);
    EXPECT_EQ(file.Read(buffer, 8), 3);
    ASSERT_EQ(file.OpenExisting((dir.Path().string() + "/\x9Cuf").c_str(), kAccessRead), 1);
    EXPECT_EQ(file.Read(buffer, 8), 5);
    // VOCAB32 takes the bytes as they are, so the same name is another file there.
    vocab32::CDataFile plain;
    EXPECT_EQ(plain.OpenExisting((dir.Path().string() + "/\xE9t\xE9").c_str(), kAccessRead), 0);
    // The English-French engine widens with the English tables, which give the same letters.
    feframework::EnglishFrenchDataFile english;
    ASSERT_EQ(english.OpenExisting((dir.Path().string() + "/\xE9t\xE9").c_str(), kAccessRead), 1);
    EXPECT_EQ(english.Read(buffer, 8), 3);
}

} // namespace
} // namespace tvcommon::testing
