// The string class and the typed array: capacities, 1-based editing at and past the ends,
// conversions, the record form, the case tables of both code pages, the splits, and the
// report lines while reports are on.
#include "feframework/cstrng.h"
#include "feframework/dynamic_array.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using feframework::CDynamicArray;
using feframework::CStrng;

// Uses the stored length and not the terminator, so a wrong length shows up in the comparison.
std::string Str(const CStrng &s) {
    return std::string(s.Text(), static_cast<std::size_t>(s.Length()));
}

std::vector<std::string> Pieces(const CDynamicArray<CStrng> &array) {
    std::vector<std::string> out;
    for (int k = 1; k <= array.Count(); ++k)
        out.push_back(Str(array.At(k)));
    return out;
}

// Runs in a folder of its own with reports on, so that the logs can be read.
class Reports : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = std::filesystem::current_path();
        // The process id keeps test processes that run at the same time out of each other's logs.
        dir_ = std::filesystem::temp_directory_path() /
               ("cstrng-reports-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        std::filesystem::current_path(dir_);
        feframework::SetCStrngReports(true);
        feframework::SetCDynamicArrayReports(true);
    }
    void TearDown() override {
        feframework::SetCStrngReports(false);
        feframework::SetCDynamicArrayReports(false);
        // The working folder has to be left before it is removed.
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(dir_);
    }
    // A log that does not exist reads as an empty string, so a search in it simply finds nothing.
    static std::string Log(const char *name) {
        std::ifstream in(name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::filesystem::path old_, dir_;
};

// The terminator needs a byte too, so a length of 31 still fits in 32, while 32 already needs 64.
TEST(CStrng, CapacityIsTheNextMultipleOf32AboveTheLength) {
    struct Case {
        int length;
        int capacity;
    };
    for (const Case c : {Case{0, 32}, Case{31, 32}, Case{32, 64}, Case{63, 64}, Case{64, 96}}) {
        const CStrng s =
            CStrng::FromText(std::string(static_cast<std::size_t>(c.length), 'x').c_str());
        EXPECT_EQ(s.Length(), c.length);
        EXPECT_EQ(s.Capacity(), c.capacity) << c.length;
    }
    CStrng empty;
    empty.Assign(CStrng::FromText(std::string(40, 'a').c_str()));
    EXPECT_EQ(empty.Capacity(), 64);
    // A block that is large enough is kept; Compact gives back what is spare.
    CStrng big = CStrng::FromText(std::string(100, 'b').c_str());
    // The block for 100 characters has 128 bytes and stays that size for a text of 5 until Compact
    // cuts it to 32.
    big.AssignText("short");
    EXPECT_EQ(big.Capacity(), 128);
    big.Compact();
    EXPECT_EQ(big.Capacity(), 32);
    EXPECT_EQ(Str(big), "short");
    // A substring's block follows the whole text.
    EXPECT_EQ(CStrng::FromSubstring(std::string(70, 'c').c_str(), 2, 3).Capacity(), 96);
}

TEST(CStrng, EditingAtAndPastTheEnds) {
    const CStrng six = CStrng::FromText("abcdef");
    struct Case {
        const char *what;
        CStrng got;
        const char *want;
    };
    CStrng inserted = six;
    // Positions count from 1, so in a text of six, 7 is the place just after the last character
    // and 8 is out of range.
    inserted.Insert(7, CStrng::FromText("XY"));
    CStrng insertedFront = six;
    insertedFront.Insert(1, CStrng::FromText("XY"));
    CStrng refused = six;
    refused.Insert(8, CStrng::FromText("XY"));
    CStrng self = six;
    // The argument is the very string being changed. The result must hold the old text whole
    // between its halves: abc + abcdef + def.
    self.Insert(4, self);
    CStrng deleted = six;
    deleted.Delete(2, 2);
    CStrng deletedPast = six;
    deletedPast.Delete(5, 10);
    CStrng left = six;
    left.DeleteLeft(6);
    CStrng cut = six;
    cut.CutAt(3);
    CStrng trimmed = CStrng::FromText("  word\t");
    trimmed.Trim();
    CStrng reversed = six;
    reversed.Reverse();
    // Too large a count is treated differently by method: Mid(3, 10) is cut to what exists, but
    // Left(7) gives nothing. When the pattern is absent, BeforeFirst returns the whole text and
    // AfterFirst an empty one. FromSubstring counts its start from 0, unlike Mid, so 3 in "abc" is
    // already past the end.
    const Case cases[] = {
        {"Mid(3, 10) runs past the end", six.Mid(3, 10), "cdef"},
        {"Mid(7, 1) starts past the end", six.Mid(7, 1), ""},
        {"Mid(0, 2)", six.Mid(0, 2), ""},
        {"Tail(3)", six.Tail(3), "cdef"},
        {"Tail(7)", six.Tail(7), ""},
        {"Left(2)", six.Left(2), "ab"},
        {"Left(7)", six.Left(7), ""},
        {"Left(0)", six.Left(0), ""},
        {"Insert(7) appends", inserted, "abcdefXY"},
        {"Insert(1)", insertedFront, "XYabcdef"},
        {"Insert(8) is refused", refused, "abcdef"},
        {"Insert of itself", self, "abcabcdefdef"},
        {"Delete(2, 2)", deleted, "adef"},
        {"Delete past the end cuts", deletedPast, "abcd"},
        {"DeleteLeft(6)", left, ""},
        {"CutAt(3)", cut, "ab"},
        {"Trim", trimmed, "word"},
        {"Reverse", reversed, "fedcba"},
        {"BeforeFirst", six.BeforeFirst("cd"), "ab"},
        {"BeforeFirst absent", six.BeforeFirst("zz"), "abcdef"},
        {"AfterFirst", CStrng::AfterFirst(six, "cd"), "ef"},
        {"AfterFirst absent", CStrng::AfterFirst(six, "zz"), ""},
        {"Concat", CStrng::Concat(six, CStrng::FromText("!")), "abcdef!"},
        {"FromSubstring past the end", CStrng::FromSubstring("abc", 3, 1), ""},
        {"FromInt", CStrng::FromInt(-42), "-42"},
        {"FromHex", CStrng::FromHex(31, 4), "001F"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Str(c.got), c.want) << c.what;
    // Find gives a 1-based position, which leaves 0 free to mean not found; an empty pattern also
    // counts as not found.
    EXPECT_EQ(six.Find(CStrng::FromText("cde")), 3);
    EXPECT_EQ(six.Find(CStrng::FromText("x")), 0);
    EXPECT_EQ(six.Find(CStrng()), 0);
    EXPECT_EQ(six.StartsWith(CStrng::FromText("abc")), 1);
    EXPECT_EQ(six.EndsWith(CStrng::FromText("ef")), 1);
    EXPECT_EQ(six.EndsWith(CStrng::FromText("abcdefg")), 0);
    EXPECT_EQ(six.CharValue(1), 'a');
    EXPECT_EQ(six.CharFromEnd(1), 'f');
}

TEST(CStrng, ABadIndexNeverWritesTheTerminatorOfAnEmptyString) {
    CStrng empty;
    // CharAt hands out a reference even for a bad index, so the write has to land somewhere other
    // than the string's own terminator.
    empty.CharAt(1) = 'x';
    EXPECT_EQ(empty.Length(), 0);
    EXPECT_STREQ(empty.Text(), "");
    CStrng moved = CStrng::FromText("abc");
    CStrng taker = std::move(moved);
    moved.CutAt(1); // a moved-from string stays usable
    moved.AppendChar('z');
    EXPECT_EQ(Str(moved), "z");
    EXPECT_EQ(Str(taker), "abc");
}

TEST(CStrng, AppendAndFormatMayReadTheirOwnText) {
    CStrng s = CStrng::FromText("ab");
    s.Append(s);
    EXPECT_EQ(Str(s), "abab");
    // Both arguments point into the buffer that receives the result, so the new text must be
    // complete before the old one is overwritten.
    s.Format("%s-%s", s.Text(), s.Text());
    EXPECT_EQ(Str(s), "abab-abab");
    // A zero character is not appended: the length stays at the 9 characters of abab-abab.
    s.AppendChar('\0');
    EXPECT_EQ(s.Length(), 9);
    s.Format("%d%%", 12);
    EXPECT_EQ(Str(s), "12%");
}

// "ab" and "abc" tie because only two characters are compared, yet == still tells them apart. Ties
// do not carry over: "ab" also ties with "abd", while "abc" < "abd". These operators therefore do
// not give the ordering that std::sort or std::map requires. The empty string is a case of its own
// and sorts before "ab".
TEST(CStrng, OrderComparesTheShorterLengthOnly) {
    const CStrng ab = CStrng::FromText("ab"), abc = CStrng::FromText("abc");
    const CStrng b = CStrng::FromText("b"), empty;
    EXPECT_FALSE(ab < abc);
    EXPECT_FALSE(ab > abc);
    EXPECT_TRUE(ab <= abc && ab >= abc);
    EXPECT_FALSE(ab == abc);
    EXPECT_TRUE(ab < b);
    EXPECT_TRUE(empty < ab);
    EXPECT_TRUE(ab == "ab");
    EXPECT_TRUE("ab" == ab);
    // Bytes compare unsigned: an accented letter sorts after ASCII.
    EXPECT_TRUE(CStrng::FromText("\x82t") > CStrng::FromText("zt"));
}

TEST(CStrng, Numbers) {
    struct Case {
        const char *text;
        int value;
        int error;
    };
    for (const Case c : {Case{"0x1F", 31, 0}, Case{"0X1f", 31, 0}, Case{"123", 123, 0},
                         Case{"-7", -7, 0}, Case{"12a", 0, 1}, Case{"", 0, 1}, Case{"0x", 0, 1}}) {
        // Starts at -1, so a success has to write the 0 itself.
        int error = -1;
        EXPECT_EQ(CStrng::FromText(c.text).ToIntWithError(error), c.value) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
    // ToInt keeps the leading digits, where ToIntWithError rejects the whole text and gives 0.
    EXPECT_EQ(CStrng::FromText("12a").ToInt(), 12);
}

TEST(CStrng, RecordFormReadsBackAndRefusesDamage) {
    const CStrng s = CStrng::FromText("caf\x82");
    std::uint8_t buffer[16] = {};
    EXPECT_EQ(s.Serialize(buffer, 7), 0);
    // The record is a 4-byte length, low byte first, followed by the characters without a
    // terminator: 4 + 4 = 8 bytes. A buffer of 7 is refused with 0.
    ASSERT_EQ(s.Serialize(buffer, sizeof buffer), 8);
    EXPECT_EQ(buffer[0], 4);
    EXPECT_EQ(buffer[3], 0);
    CStrng back;
    EXPECT_EQ(back.Deserialize(buffer, 8), 8);
    EXPECT_TRUE(back == s);
    EXPECT_EQ(back.Deserialize(buffer, 7), 0); // short
    // A refused record leaves the earlier value in place.
    EXPECT_TRUE(back == s);
    std::uint8_t huge[8] = {0, 0, 0, 0x80, 'a', 'b', 'c', 'd'};
    EXPECT_EQ(back.Deserialize(huge, 8), 0); // a length with the high bit set
    // This length is the largest positive 32-bit value, so adding the 4 header bytes to it in a
    // signed 32-bit int would overflow before any comparison with the buffer size.
    std::uint8_t long1[8] = {0xFF, 0xFF, 0xFF, 0x7F, 'a', 'b', 'c', 'd'};
    EXPECT_EQ(back.Deserialize(long1, 8), 0); // more than the buffer holds
    EXPECT_EQ(s.SerializedSize(), 8);
}

TEST(CStrng, CaseAndLetterTablesOfBothCodePages) {
    using namespace feframework;
    // Mode 0 selects code page 850 and mode 1 selects 866. The 866 pairs cover both lower-case
    // blocks: 0xA0 to 0xAF lie 0x20 above their capitals, but 0xE0 to 0xEF lie 0x50 above, so one
    // fixed offset would not do.
    struct Case {
        unsigned char lower, upper;
        int mode;
    };
    // é/É, ç/Ç, à/À in 850; а/А, п/П, р/Р, я/Я, ё/Ё in 866.
    for (const Case c : {Case{0x82, 0x90, 0}, Case{0x87, 0x80, 0}, Case{0x85, 0xB7, 0},
                         Case{'q', 'Q', 0}, Case{0xA0, 0x80, 1}, Case{0xAF, 0x8F, 1},
                         Case{0xE0, 0x90, 1}, Case{0xEF, 0x9F, 1}, Case{0xF1, 0xF0, 1}}) {
        EXPECT_EQ(CharToUpper(c.lower, c.mode), c.upper) << int(c.lower);
        EXPECT_EQ(CharToLower(c.upper, c.mode), c.lower) << int(c.upper);
        EXPECT_TRUE(IsLowerChar(c.lower, c.mode));
        EXPECT_TRUE(IsUpperChar(c.upper, c.mode));
    }
    EXPECT_EQ(CharToUpper(0x98, 0), 'Y'); // ÿ has no capital of its own in 850
    // The way back gives plain 'y', so 0x98 does not survive a round trip through upper case.
    EXPECT_EQ(CharToLower('Y', 0), 'y');
    EXPECT_EQ(CharStripAccent(0x82), 'e');
    EXPECT_EQ(CharStripAccent(0x80), 'C');
    EXPECT_TRUE(IsVowel(0x82, 0));     // é
    EXPECT_TRUE(IsConsonant(0x87, 0)); // ç
    EXPECT_FALSE(IsVowel('b', 0));
    EXPECT_TRUE(IsVowel(0xA0, 1));      // а
    EXPECT_TRUE(IsConsonant(0xAF, 1));  // п
    EXPECT_FALSE(IsConsonant(0xEF, 1)); // я
    // The classes combine like bits: 1 for a letter in 850, 2 for a letter in 866, 3 for both, and
    // 4 for neither.
    EXPECT_EQ(LetterClass('a'), 3);
    EXPECT_EQ(LetterClass(0xB5), 1); // Á: only 850 (866 has a box line there)
    EXPECT_EQ(LetterClass(0x82), 3); // é in 850, В in 866
    EXPECT_EQ(LetterClass(0xAB), 2); // л: only 866
    EXPECT_EQ(LetterClass('1'), 4);
    EXPECT_TRUE(IsCharInString('b', "abc"));
    // Unlike strchr, the terminator does not count as part of the string.
    EXPECT_FALSE(IsCharInString('\0', "abc"));
    CStrng s = CStrng::FromText("\x82l\x8Ave");
    s.MakeUpper(0);
    EXPECT_EQ(Str(s), "\x90L\xD4VE");
}

TEST(CStrng, Splits) {
    using feframework::SplitAtCharacters;
    using feframework::SplitByLetterClass;
    using feframework::SplitWords;
    CDynamicArray<CStrng> array;
    // Left in the array on purpose: the next result shows that a split discards earlier contents.
    array.Add(CStrng::FromText("stale"));
    SplitWords("a-b c", array, ' ');
    EXPECT_EQ(Pieces(array), (std::vector<std::string>{"a", "-", "b", "c"}));
    // A hyphen is a piece of its own, and one at the start leaves an empty piece before it. Empty
    // pieces between ordinary separators, as in "a,,b,", are dropped.
    SplitWords("-x", array, ' ');
    EXPECT_EQ(Pieces(array), (std::vector<std::string>{"", "-", "x"}));
    SplitWords("a,,b,", array, ',');
    EXPECT_EQ(Pieces(array), (std::vector<std::string>{"a", "b"}));
    SplitWords(" \t\r\n ", array, ' ');
    EXPECT_EQ(array.Count(), 0);
    // Here the separator stays at the end of its piece. Blanks around a piece go, but the one
    // inside "two ;" remains.
    SplitAtCharacters("  one, two ;three  ", array, ",;");
    EXPECT_EQ(Pieces(array), (std::vector<std::string>{"one,", "two ;", "three"}));
    SplitAtCharacters("  one, two ", array, "");
    EXPECT_EQ(Pieces(array), (std::vector<std::string>{"one, two"}));
    // 0xA0 is a letter in both code pages, so it joins the 866 letter before it instead of
    // starting a new piece. The blank and the digits belong to neither and stay together.
    SplitByLetterClass("\xB5\xD2\xAB\xA0 12", array);
    EXPECT_EQ(Pieces(array), (std::vector<std::string>{"\xB5\xD2", "\xAB\xA0", " 12"}));
}

TEST(CDynamicArray, GrowsInStepsOfEightAndNeverShrinks) {
    CDynamicArray<int> a;
    EXPECT_EQ(a.Capacity(), 8);
    struct Step {
        int resize, result, count, capacity;
    };
    // The steps run on one array, so capacity carries over: 9 rounds up to 16, 17 to 24, and 24
    // remains at count 0. A negative size acts as 0.
    for (const Step s : {Step{9, 9, 9, 16}, Step{16, 16, 16, 16}, Step{17, 17, 17, 24},
                         Step{0, 0, 0, 24}, Step{-1, 0, 0, 24}}) {
        EXPECT_EQ(a.Resize(s.resize), s.result) << s.resize;
        EXPECT_EQ(a.Count(), s.count) << s.resize;
        EXPECT_EQ(a.Capacity(), s.capacity) << s.resize;
    }
}

TEST(CDynamicArray, ElementsSurviveGrowthAndABadIndexGivesTheLastSlot) {
    CDynamicArray<CStrng> a;
    for (int k = 1; k <= 20; ++k)
        ASSERT_EQ(a.Add(CStrng::FromInt(k)), 1);
    EXPECT_EQ(a.Capacity(), 24);
    for (int k = 1; k <= 20; ++k)
        EXPECT_EQ(a.At(k).ToInt(), k);
    a.Resize(3);
    EXPECT_EQ(a.At(3).ToInt(), 3);
    // Index 0 is bad, so this writes to the last slot of the block, 24, which lies beyond the
    // values 1 to 20 checked below.
    a.At(0).AssignText("guard");
    EXPECT_EQ(Str(a.At(24 + 1000)), "guard"); // every bad index lands on slot 24
    a.Resize(20);
    EXPECT_EQ(a.At(19).ToInt(), 19); // shrinking kept the values
}

TEST(CDynamicArray, TheByteCountReturnsAfterAnArrayIsGone) {
    // The count is shared by all arrays, so the test compares with a starting value and not with
    // zero.
    const std::int32_t before = feframework::DynamicArrayBytes();
    {
        CDynamicArray<std::int32_t> ints;
        CDynamicArray<CStrng> strings;
        ints.Resize(100);
        strings.Resize(9);
        // Capacity is what counts: 100 rounds up to 104 and 9 to 16. For strings only the CStrng
        // objects are included, not their text blocks.
        EXPECT_EQ(feframework::DynamicArrayBytes() - before,
                  static_cast<std::int32_t>(104 * sizeof(std::int32_t) + 16 * sizeof(CStrng)));
    }
    EXPECT_EQ(feframework::DynamicArrayBytes(), before);
}

TEST_F(Reports, BadIndexesAndLeftoversAreReportedOnlyWhileReportsAreOn) {
    CStrng six = CStrng::FromText("abcdef");
    (void)six.Mid(7, 1);
    (void)CStrng::FromText("12a").ToInt();
    // The array is empty, so index 1 is reported although the block already has 8 slots: the check
    // goes by count, not capacity.
    CDynamicArray<int> a;
    (void)a.At(1);
    const std::string strings = Log("str_err.log");
    EXPECT_NE(strings.find(" (CStrng) line "), std::string::npos) << strings;
    EXPECT_NE(strings.find(": Index out of bounds (7)\n"), std::string::npos) << strings;
    EXPECT_NE(strings.find(": Cannot convert '12a' to integer\n"), std::string::npos) << strings;
    EXPECT_NE(Log("dyn_err.log").find(" (CDynamicArray) line "), std::string::npos);
    EXPECT_NE(Log("dyn_err.log").find(": Index out of bounds (1)\n"), std::string::npos);
    feframework::SetCStrngReports(false);
    // The old log has to go first; only then does a missing file prove that the next bad index
    // wrote nothing.
    std::filesystem::remove("str_err.log");
    (void)six.Mid(9, 1);
    EXPECT_FALSE(std::filesystem::exists("str_err.log"));
}

} // namespace
