// The dictionary lookups over the library's records: unpacking, the
// default entry, and answers that would move the scan out of the text.
#include "dict_lookup.h"
#include "fake_vocabulary.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace erxlat::testing {
namespace {

// Each test gets its own vocabulary and context, so a forced answer or a changed context flag ends
// with the test that set it.
class Lookup : public ::testing::Test {
protected:
    void SetUp() override {
        context = MakeContext(0);
        ASSERT_NE(context, nullptr);
        fake.words["dog"] =
            FakeWord{"n", std::string(platform::oem866("собак#")), {{11, 1}}, "", "", "", {}};
        // "cream" is a phrase under "ice" with its own code, text and pairs, so the same first
        // word can be looked up with and without its phrase.
        fake.words["ice"] = FakeWord{
            "n",         std::string(platform::oem866("лёд#")),       {{32000, 0}},        "cream",
            "n  phrase", std::string(platform::oem866("мороженое#")), {{32000, 0}, {0, 0}}};
    }

    // Both -7 values are marks no lookup is expected to return: a test that then reads 0 proves
    // LookupWord wrote the field rather than left it alone.
    struct Answer {
        UnpackedEntry entry{};
        UnpackedPhraseEntry phrase{};
        std::int16_t phraseLength = -7;
        std::int16_t found = -7;
        std::int16_t dictIndex = 0;
        std::int16_t lastDictIndex = 0;
    };

    Answer Find(const char *text) {
        Answer a;
        LookupWord(*context, text, a.entry, a.phrase, a.phraseLength, a.found, a.dictIndex,
                   a.lastDictIndex);
        return a;
    }

    // Declared before the context, so it is built first and destroyed last.
    FakeVocabulary fake;
    std::unique_ptr<TranslationContext> context;
};

// The one-letter code comes back filled with blanks to kCodeLength, and the pair after the last
// one used reads 0.
TEST_F(Lookup, UnpacksTheWordRecord) {
    const Answer a = Find("dog");
    ASSERT_EQ(a.found, 1);
    EXPECT_STREQ(a.entry.word, "dog");
    EXPECT_EQ(std::string(a.entry.code, 3), "n  ");
    EXPECT_EQ(std::strlen(a.entry.code), static_cast<std::size_t>(kCodeLength));
    EXPECT_EQ(std::string(a.entry.text), std::string(platform::oem866("собак#")));
    EXPECT_EQ(a.entry.paradigms[0], 11);
    EXPECT_EQ(a.entry.forms[0], 1);
    EXPECT_EQ(a.entry.paradigms[1], 0);
    EXPECT_EQ(a.phraseLength, 0);
}

TEST_F(Lookup, UnpacksThePhraseRecordOnlyWhenAPhraseWasFound) {
    const Answer alone = Find("ice");
    ASSERT_EQ(alone.found, 1);
    EXPECT_EQ(alone.phraseLength, 0);
    EXPECT_STREQ(alone.phrase.phrase, "");

    // The length counts only the words after the entry: "cream" gives 5, without "ice" or the
    // blank between them.
    const Answer a = Find("ice cream is cold");
    ASSERT_EQ(a.found, 1);
    EXPECT_EQ(a.phraseLength, 5);
    EXPECT_STREQ(a.phrase.phrase, "cream");
    EXPECT_EQ(std::string(a.phrase.text), std::string(platform::oem866("мороженое#")));
    EXPECT_EQ(a.phrase.paradigms[0], 32000);
}

// A miss still sets found and phraseLength to 0, but the caller's entry keeps its old content,
// here "keep".
TEST_F(Lookup, NotFoundLeavesTheRecordsAlone) {
    Answer a;
    std::strcpy(a.entry.word, "keep");
    LookupWord(*context, "cat", a.entry, a.phrase, a.phraseLength, a.found, a.dictIndex,
               a.lastDictIndex);
    EXPECT_EQ(a.found, 0);
    EXPECT_EQ(a.phraseLength, 0);
    EXPECT_STREQ(a.entry.word, "keep");
}

TEST_F(Lookup, PhraseLengthNeverReachesPastTheText) {
    // All three claims exceed the 8 characters of "dog runs", 18 by little and 32767 by the most
    // an int16 holds; the result must stay within 0 to 8.
    for (const int claimed : {32767, 300, 18}) {
        fake.forcedPhraseLength = claimed;
        const char *text = "dog runs";
        const Answer a = Find(text);
        ASSERT_EQ(a.found, 1);
        EXPECT_GE(a.phraseLength, 0) << claimed;
        EXPECT_LE(a.phraseLength, static_cast<std::int16_t>(std::strlen(text))) << claimed;
    }
}

TEST_F(Lookup, UnknownAnswerBytesAreNotFound) {
    for (const int answer : {0, 5, 0x10, 0xFF}) {
        fake.forcedAnswer = answer;
        EXPECT_EQ(Find("dog").found, 0) << answer;
    }
    fake.forcedAnswer = 3; // a gap phrase and the word
    EXPECT_EQ(Find("dog").found, 1);
    EXPECT_EQ(context->lexical.phraseFlag, 1);
}

// MakeDefaultEntry works on a used record: the old paradigm 9 in slot 3 must be cleared, while
// extra keeps its 42.
TEST_F(Lookup, DefaultEntryIsTheWordAsFixedText) {
    UnpackedEntry entry{};
    entry.extra = 42;
    entry.paradigms[3] = 9;
    MakeDefaultEntry(entry, "zork");
    EXPECT_STREQ(entry.word, "zork");
    EXPECT_STREQ(entry.text, "zork#");
    EXPECT_EQ(entry.paradigms[0], kFixedTextParadigm);
    EXPECT_EQ(entry.paradigms[3], 0);
    EXPECT_EQ(entry.extra, 42);
    EXPECT_EQ(std::strlen(entry.code), static_cast<std::size_t>(kCodeLength));

    // A word 20 characters too long is cut to kEntryWordLength, and the text with its '#' must
    // still fit kItemTextLength.
    const std::string longWord(kEntryWordLength + 20, 'q');
    MakeDefaultEntry(entry, longWord.c_str());
    EXPECT_EQ(std::strlen(entry.word), static_cast<std::size_t>(kEntryWordLength));
    EXPECT_LE(std::strlen(entry.text), static_cast<std::size_t>(kItemTextLength));
}

TEST_F(Lookup, UnboundLibraryFindsNothing) {
    // SetVocabFunctions hands back the table it replaces. It is put back before the checks, so a
    // failing check cannot leave the empty table in place.
    const VocabFunctions saved = SetVocabFunctions(VocabFunctions{});
    const Answer a = Find("dog");
    SetVocabFunctions(saved);
    EXPECT_EQ(a.found, 0);
    EXPECT_EQ(a.phraseLength, 0);
}

} // namespace
} // namespace erxlat::testing
