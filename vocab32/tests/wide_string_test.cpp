/*
 * Checks a reference-counted, copy-on-write wide string, from sharing and locking to searching,
 * editing and comparison. Equal text pointers are the evidence that two strings share a block, and
 * different ones that a write or a lock has separated them. Operations that change a string are
 * therefore often run while a second string shares its block, which must keep the old text. Empty
 * results are expected to lead back to one static block unless the string is locked.
 */
#include "vocab32/wide_string.h"

#include <gtest/gtest.h>

#include <string>

namespace vocab32 {
namespace {

// Copies by the stored length instead of stopping at a zero, so a wrong length shows up in the
// comparison.
std::u16string Of(const CWideString &s) {
    return std::u16string(s.Text(), s.Length());
}

TEST(WideStringTest, CopiesShareOneBlockUntilOneIsWritten) {
    CWideString first(u"hello");
    CWideString copy(first);
    EXPECT_EQ(first.Text(), copy.Text());
    EXPECT_EQ(first.RefCount(), 2);
    // Writing gives this string a block of its own first, which is why the count of the other one
    // falls back to 1.
    copy.SetCharAt(0, u'j');
    EXPECT_EQ(Of(first), u"hello");
    EXPECT_EQ(Of(copy), u"jello");
    EXPECT_NE(first.Text(), copy.Text());
    EXPECT_EQ(first.RefCount(), 1);

    CWideString assigned;
    assigned = first;
    EXPECT_EQ(assigned.Text(), first.Text());
    assigned.AppendText(u"!");
    EXPECT_EQ(Of(first), u"hello");
    EXPECT_EQ(Of(assigned), u"hello!");
}

TEST(WideStringTest, EmptyStringsShareTheStaticBlock) {
    const CWideString made;
    const CWideString fromEmptyOem("");
    // The cast picks the wide-text constructor, as a bare nullptr could fit more than one.
    const CWideString fromNull(static_cast<const char16_t *>(nullptr));
    const CWideString zeroCount(u"abc", 0);
    const CWideString noRepeat(u'x', -1);
    for (const CWideString *s : {&made, &fromEmptyOem, &fromNull, &zeroCount, &noRepeat}) {
        EXPECT_EQ(s->Text(), *CWideString::GetEmptyWideString());
        EXPECT_EQ(s->IsEmpty(), 1);
        EXPECT_EQ(s->Text()[0], 0);
    }
    CWideString s(u"abc");
    s.Clear();
    EXPECT_EQ(s.Text(), *CWideString::GetEmptyWideString());
    EXPECT_EQ(Of(s + u""), u"");
    EXPECT_EQ((s + u"").Text(), *CWideString::GetEmptyWideString());
}

TEST(WideStringTest, ALockedStringIsCopiedNotShared) {
    CWideString locked(u"abc");
    locked.Lock();
    // A count of -1 marks a locked block. Such a block is not shared in either direction:
    // assigning to the string copies the characters in, and copying from it makes a new block.
    EXPECT_EQ(locked.RefCount(), -1);
    CWideString other(u"xyz");
    locked.Assign(other);
    EXPECT_NE(locked.Text(), other.Text());
    EXPECT_EQ(other.RefCount(), 1);
    EXPECT_EQ(Of(locked), u"xyz");
    CWideString copy(locked);
    EXPECT_NE(copy.Text(), locked.Text());
    EXPECT_EQ(Of(copy), u"xyz");
    locked.Clear();
    // Even when cleared, a locked string keeps its own block with length 0 and does not switch to
    // the static empty one. Unlocking then makes it an ordinary block with one owner.
    EXPECT_NE(locked.Text(), *CWideString::GetEmptyWideString());
    EXPECT_EQ(locked.Length(), 0);
    locked.Unlock();
    EXPECT_EQ(locked.RefCount(), 1);
}

TEST(WideStringTest, PartsAreCutAtTheEnds) {
    const CWideString five(u"abcde");
    const CWideString four(u"abcd");
    struct Case {
        CWideString result;
        std::u16string expected;
    };
    // Starts and counts are brought into range rather than refused: a start of -2 is taken as 0
    // with the count of 2 kept, giving "ab". The span functions treat their argument as a set of
    // characters, so "ba" also matches a leading "ab".
    const Case kCases[] = {
        {five.Substring(3, 100), u"de"},
        {five.Substring(7), u""},
        {five.Substring(-2, 2), u"ab"},
        {five.Substring(1, -1), u""},
        {five.Substring(0), u"abcde"},
        {four.LeftPart(-1), u""},
        {four.RightPart(10), u"abcd"},
        {four.RightPart(2), u"cd"},
        {four.LeftPart(3), u"abc"},
        {five.LeadingSpan(u"ba"), u"ab"},
        {five.LeadingSpanExcept(u"dc"), u"ab"},
        {five.LeadingSpan(nullptr), u""},
    };
    for (const Case &c : kCases) {
        EXPECT_EQ(Of(c.result), c.expected);
    }
}

TEST(WideStringTest, Searches) {
    const CWideString s(u"a\u0141bcab");
    EXPECT_EQ(s.IndexOfChar('b'), 2);
    EXPECT_EQ(s.LastIndexOfChar('b'), 5);
    EXPECT_EQ(s.IndexOfChar('z'), -1);
    // An 8-bit argument: 0x141 arrives as its low byte 0x41 ('A'), which is absent.
    EXPECT_EQ(s.IndexOfChar(static_cast<char>(0x141)), -1);
    const CWideString high(u"x\u00E9");
    // Where char is signed this argument is negative, so it has to be widened as an unsigned byte
    // to match U+00E9.
    EXPECT_EQ(high.IndexOfChar('\xE9'), 1);
    EXPECT_EQ(s.IndexOfText(u"ca"), 3);
    EXPECT_EQ(s.IndexOfText(u"cc"), -1);
    // The earliest position in the string wins, not the order of the set: 'b' at 2 comes before
    // 'c' at 3.
    EXPECT_EQ(s.IndexOfAny(u"cb"), 2);
    EXPECT_EQ(s.IndexOfAny(u"xyz"), -1);
}

TEST(WideStringTest, ExtractField) {
    struct Case {
        const char16_t *text;
        int field;
        int result;
        std::u16string target;
    };
    // Fields count from 0. An empty field that exists gives 1, as in the second field of ",,x"; a
    // field past the end gives 0 and empties the target, while null text gives 0 and leaves the
    // target alone.
    const Case kCases[] = {
        {u"a,b,c", 2, 1, u"c"}, {u"a,b,c", 3, 0, u""},    {u"a,b,c", 0, 1, u"a"},
        {u",,x", 1, 1, u""},    {nullptr, 0, 0, u"keep"},
    };
    for (const Case &c : kCases) {
        CWideString target(u"keep");
        EXPECT_EQ(CWideString::ExtractField(target, c.text, c.field, u','), c.result);
        EXPECT_EQ(Of(target), c.target);
    }
}

TEST(WideStringTest, ConcatenationAndAppending) {
    const CWideString a(u"ab");
    EXPECT_EQ(Of(a + CWideString(u"cd")), u"abcd");
    EXPECT_EQ(Of(u"x" + a), u"xab");
    EXPECT_EQ(Of(a + u'z'), u"abz");
    EXPECT_EQ(Of('\xE9' + a), u"\u00E9ab");
    CWideString grow;
    for (int i = 0; i < 100; ++i) {
        grow.AppendChar('a' + i % 26);
    }
    EXPECT_EQ(grow.Length(), 100);
    EXPECT_EQ(grow.CharAt(27), u'b');
    CWideString self(u"xy");
    // The source is the string's own text, which must stay readable while the longer result is
    // built.
    self.Append(self);
    EXPECT_EQ(Of(self), u"xyxy");
    char16_t *buffer = self.WritableBuffer(10);
    EXPECT_GE(self.Capacity(), 10);
    buffer[4] = u'!';
    buffer[5] = 0;
    // Writing through the buffer does not update the length. CommitBuffer finds it again from the
    // terminator, here at index 5, so the zero has to be written first.
    self.CommitBuffer();
    EXPECT_EQ(Of(self), u"xyxy!");
    self.Compact();
    EXPECT_EQ(self.Capacity(), 5);
    // This form sets the length at once and places the terminator itself, so no commit is needed.
    char16_t *exact = self.WritableBufferOfLength(2);
    EXPECT_EQ(exact[2], 0);
    EXPECT_EQ(Of(self), u"xy");
}

TEST(WideStringTest, CaseReversalAndComparison) {
    CWideString s(u"Abc\u0434\u00E9");
    // Shares the block before the case change, so ToUpper has to separate the two and leave this
    // one as it was.
    CWideString shared(s);
    s.ToUpper();
    EXPECT_EQ(Of(s), u"ABC\u0414\u00C9");
    EXPECT_EQ(Of(shared), u"Abc\u0434\u00E9");
    s.ToLower();
    EXPECT_EQ(Of(s), u"abc\u0434\u00E9");
    s.Reverse();
    EXPECT_EQ(Of(s), u"\u00E9\u0434cba");
    const CWideString b(u"b");
    EXPECT_LT(b.Compare(u"c"), 0);
    EXPECT_EQ(b.CompareNoCase(u"B"), 0);
    EXPECT_NE(b.Compare(u"B"), 0);
    EXPECT_TRUE(u"a" < b);
    EXPECT_TRUE(b > u"a");
    EXPECT_FALSE(u"c" < b);
    EXPECT_TRUE(u"b" <= b);
    EXPECT_TRUE(b == u"b");
    EXPECT_TRUE(CWideString(u"a") < b);
}

TEST(WideStringTest, FromOemUsesTheEnglishTables) {
    // OEM 850: 0x82 is e acute, 0x81 u diaeresis.
    const CWideString s("caf\x82 \x81");
    EXPECT_EQ(Of(s), u"caf\u00E9 \u00FC");
    EXPECT_EQ(Of(CWideString::FromOem("plain")), u"plain");
}

} // namespace
} // namespace vocab32
