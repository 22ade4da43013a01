/*
 * Checks the calls that describe dictionaries instead of looking words up: names, ids, file
 * details and exports with fixed results. The fixture writes the source texts of lib_fixture.h to
 * disk, and SetUp opens the general dictionary and then two user ones, so expected names and ids
 * come from those texts. Index -1 means the general dictionary and 0 upwards the user ones, while
 * the calls that take a path also reach files the set has not opened.
 */
#include "lib_fixture.h"

namespace vocab32::testing {
namespace {

class InfoTest : public LibFixture {
protected:
    void SetUp() override {
        LibFixture::SetUp();
        Open();
        // Opening order fixes the index: User(0) becomes 0 and User(1) becomes 1, which the tests
        // below rely on.
        ASSERT_EQ(SetUserDictionaryOpen(set_, User(0).c_str(), nullptr), 0);
        ASSERT_EQ(SetUserDictionaryOpen(set_, User(1).c_str(), nullptr), 0);
    }
};

// The first byte holds the length, so the text needs no terminator; a bad index yields such a text
// too, not null.
std::string Prefixed(const std::uint8_t *p) {
    return Field(p + 1, p[0]);
}

TEST_F(InfoTest, DictionaryNames) {
    EXPECT_EQ(Prefixed(GetDictName(set_, -1)), "General");
    EXPECT_EQ(Prefixed(GetDictName(set_, 0)), User(0));
    EXPECT_EQ(Prefixed(GetDictName(set_, 5)), "Bad Index!");
    EXPECT_EQ(Prefixed(GetDictName(set_, -7)), "Bad Index!");
    char out[kDictNameExSize];
    EXPECT_EQ(GetDictNameEx(set_, 0, out), 1);
    EXPECT_STREQ(out, "Mine");
    EXPECT_EQ(GetDictNameEx(set_, 1, out), 1); // empty short name: the default
    EXPECT_EQ(std::string(out), std::string("<\xC1\xE5\xE7 \xE8\xEC\xE5\xED\xE8>"));
    EXPECT_EQ(GetDictNameEx(set_, -1, out), 1);
    EXPECT_EQ(static_cast<unsigned char>(out[0]), 0xC3); // "Г" in Windows-1251
    // Dirties the buffer so that the zero checked below must come from the failing call; index 2
    // is one past the last open dictionary.
    out[0] = 'x';
    EXPECT_EQ(GetDictNameEx(set_, 2, out), 0);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(GetDictNameEx(set_, 0, nullptr), 0);
}

TEST_F(InfoTest, SixteenCharacterShortNameGivesFifteen) {
    BuildDictionary(User(3), std::string("magic KFSD\nname ABCDEFGHIJKLMNOP\n") + kCodes +
                                 "entry a\n  group\n    tr 1 1 a\n");
    // Two user dictionaries are already open, so this third one gets index 2 despite its file
    // number 3.
    ASSERT_EQ(SetUserDictionaryOpen(set_, User(3).c_str(), nullptr), 0);
    char out[kDictNameExSize];
    EXPECT_EQ(GetDictNameEx(set_, 2, out), 1);
    EXPECT_STREQ(out, "ABCDEFGHIJKLMNO");
}

TEST_F(InfoTest, FileInfoChecksTheCodeTables) {
    std::uint8_t value[4] = {};
    std::uint8_t info[kFileInfoSize] = {};
    EXPECT_EQ(GetFileInfo(set_, (dir_ + "GENDICT.ER").c_str(), value, info), 19);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(info + 6)), "General");
    // User(1) differs from the general dictionary in version but shares its code tables and is
    // accepted; User(2), with other tables, gives -1.
    EXPECT_EQ(GetFileInfo(set_, User(1).c_str(), value, info), 708);
    EXPECT_EQ(GetFileInfo(set_, User(2).c_str(), value, info), -1);
    EXPECT_EQ(GetFileInfo(set_, (dir_ + "FLEX.ER").c_str(), value, info), -1);
    EXPECT_EQ(GetFileInfo(set_, (dir_ + "none").c_str(), value, info), -1);
    EXPECT_EQ(GetFileInfo(set_, nullptr, value, info), -1);
}

TEST_F(InfoTest, IdsAndDirId) {
    EXPECT_EQ(GetUID(set_, -1), 77u);
    EXPECT_EQ(GetUID(set_, 0), 501u);
    EXPECT_EQ(GetUID(set_, 1), 0u); // 708-byte records, other version
    EXPECT_EQ(GetUID(set_, 9), 0u);
    EXPECT_EQ(SetUID(set_, 0, 42), 1);
    EXPECT_EQ(GetUID(set_, 0), 42u);
    EXPECT_EQ(SetUID(set_, 9, 42), 0);
    // Two numbers packed into one: 2 in the high 16 bits and 1 in the low ones, 131072 + 1 =
    // 131073.
    EXPECT_EQ(GetDictionaryDirID((dir_ + "GENDICT.ER").c_str()), (2 << 16) + 1);
    EXPECT_EQ(GetDictionaryDirID(User(1).c_str()), 0);
    EXPECT_EQ(GetDictionaryDirID((dir_ + "none").c_str()), 0);
    EXPECT_EQ(StatusDict(set_, -1), 0);
}

TEST_F(InfoTest, FixedAndInertExports) {
    EXPECT_EQ(GetDllType(), 5000);
    EXPECT_EQ(GetDictVersion(), 544);
    EXPECT_EQ(GetNumberOfDicts(), -1);
    EXPECT_EQ(TransferHeader(), 1);
    for (int (*f)() : {SetUserDictionary, SwapUserDictionary, EnumDict, DDelete, SizeOfUserDict,
                       HasPhrases, SetUserDictionaryNew, IsDictionaryCompatible}) {
        EXPECT_EQ(f(), 0);
    }
    for (std::intptr_t (*f)(std::intptr_t) : {DPor, DRead, DWrite, DWriteExt, DebugWrite}) {
        EXPECT_EQ(f(1234), 1234);
    }
    char s[] = "abc";
    // Returns its first argument and empties the string by zeroing one byte, so 'b' stays behind
    // it.
    EXPECT_EQ(DHReadF(7, 0, 0, 0, 0, 0, s), 7);
    EXPECT_EQ(s[0], 0);
    EXPECT_EQ(s[1], 'b');
}

} // namespace
} // namespace vocab32::testing
