// The dictionary layer on the sample dictionary through the real VOCAB32: found and unknown
// words, packed entries with their long codes and twelve translations, the record limits, the
// quote mark and the phrase's blanks, word forms, and the repeat lookup of a phrase answer.
#include "engine_fixture.h"

#include "frame/ef_context.h"
#include "lexical/dictionary_access.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace efxlat::testing {
namespace {

// Lets unique_ptr hand the context back through DeleteTranslationContext, the counterpart of
// NewTranslationContext, instead of a plain delete.
struct ContextDeleter {
    void operator()(TranslationContext *c) const { DeleteTranslationContext(c); }
};

// Runs the lookups on a context made straight from the open dictionary handle, with no MainInit.
// The members are the in and out arguments of LookupWord, so they keep their values from one call
// of Look to the next; a test that loops clears the word record itself.
class DictionaryAccessTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        context.reset(NewTranslationContext(handle));
        ASSERT_NE(context, nullptr);
    }
    // LookupWord from the first dictionary with the given flags into the records.
    std::int16_t Look(const char *text, int flags = 0) {
        // The index goes in as the dictionary to start from and comes back changed, so without
        // this reset a second call would start where the last one ended.
        dictIndex = 0;
        LookupWord(*context, text, word, phrase, &phraseLength, &answer, &dictIndex, &indexCopy,
                   flags);
        return answer;
    }

    std::unique_ptr<TranslationContext, ContextDeleter> context;
    LookupRecord word{};
    ExtendedLookupRecord phrase{};
    // Minus one is neither a length nor an answer the tests expect, so a lookup that forgot to
    // write these two would show.
    std::int16_t phraseLength = -1;
    std::int16_t answer = -1;
    std::int16_t dictIndex = 0;
    // Starts different from the 0 that Look puts in dictIndex, so that finding the two equal
    // afterwards proves the copy was written.
    std::int16_t indexCopy = 7;
};

TEST_F(DictionaryAccessTest, AFoundWordFillsTheRecordInBothRoads) {
    // The default road and the plain one must fill the record alike; the record is cleared between
    // them so that the second cannot pass on what the first left.
    for (const int flags : {0, kLookupPlain}) {
        word = LookupRecord{};
        ASSERT_EQ(Look("cat", flags), 1) << flags;
        // The headword is padded with blanks to 40 characters: 3 for "cat" and 37 blanks. The
        // codes are padded too, up to their zero byte at 255.
        EXPECT_EQ(std::string(word.Text), "cat" + std::string(37, ' '));
        EXPECT_EQ(std::string(word.Codes, 4), "n00a");
        EXPECT_EQ(word.Codes[4], ' ');
        EXPECT_EQ(word.Codes[255], 0);
        EXPECT_EQ(word.Paradigms[0], 1);
        EXPECT_EQ(word.FormCodes[0], 1);
        // A zero paradigm ends the list of pairs; "cat" has one rendering and so one pair.
        EXPECT_EQ(word.Paradigms[1], 0);
        EXPECT_STREQ(word.Translation, "chat#");
        EXPECT_EQ(word.DictIndex, dictIndex);
        EXPECT_EQ(indexCopy, dictIndex);
        EXPECT_EQ(phraseLength, 0);
    }
}

TEST_F(DictionaryAccessTest, AnUnknownWordLeavesTheRecordsAlone) {
    std::memcpy(word.Text, "kept", 5);
    word.DictIndex = 5;
    // A value the lookup must replace. The caller's record keeps its 5 and its text, while the
    // context's own word record is marked as not found.
    context->dictionary.wordRecord.DictIndex = 9;
    for (const int flags : {0, kLookupPlain}) {
        EXPECT_EQ(Look("zorblat", flags), 0);
        EXPECT_EQ(phraseLength, 0);
        EXPECT_STREQ(word.Text, "kept");
        EXPECT_EQ(word.DictIndex, 5);
        EXPECT_EQ(context->dictionary.wordRecord.DictIndex, feframework::kNotFoundIndex);
    }
}

TEST_F(DictionaryAccessTest, APackedEntryComesBackWithItsSecondFeatureBlock) {
    ASSERT_EQ(Look("run"), 1);
    EXPECT_EQ(std::string(word.Codes, 15), "v000i0000000000");
    // The second feature block starts at position 30, not right after the fifteen codes of the
    // first; its own fifteen end at 44, which leaves a blank at 45.
    EXPECT_EQ(std::string(word.Codes + 30, 15), "r00000000000002");
    EXPECT_EQ(word.Codes[45], ' ');
    // Ten pairs, the tenth with its real form code; the text cut with "#" at 86 characters.
    EXPECT_EQ(word.Paradigms[0], 32000);
    EXPECT_EQ(word.Paradigms[1], 141);
    EXPECT_EQ(word.Paradigms[9], 32000);
    EXPECT_EQ(word.FormCodes[9], 0);
    EXPECT_EQ(std::strlen(word.Translation), 86u);
    EXPECT_EQ(word.Translation[85], '#');
    EXPECT_EQ(std::string(word.Translation, 14), "courir#fonctio");

    // The whole entry, all twelve pairs, as the unpacker gives it.
    DictEntryDi entry{};
    // Both lengths go in as the size of the text buffer and come back as the lengths of the
    // answer; the scripted reader further down sets them to 3 and 4 in the same way.
    entry.wordLength = entry.textLength = kDictEntryDiTextSize;
    DictEntryDi phraseEntry = entry;
    // The key is a counted string: the length 3, the letters, then a zero byte.
    std::uint8_t key[] = {3, 'r', 'u', 'n', 0};
    std::int16_t length = 0;
    std::uint8_t found = 0;
    std::int16_t index = 0;
    std::int16_t copy = 0;
    DHReadFNDi(handle, key, 0, &entry, &phraseEntry, &length, &found, &index, &copy);
    ASSERT_EQ(found, 1);
    // A stored pair takes four bytes, so the tenth pair's form code is in bytes 38 and 39, low
    // byte first. It is 15000 or more here, yet the record above shows 0 for the same pair: the
    // lookup must not pass the stored value through.
    EXPECT_GE(entry.pairs[4 * 9 + 2] | (entry.pairs[4 * 9 + 3] << 8), 15000);
    UnpackedEntry unpacked;
    ASSERT_EQ(UnpackDictEntry(entry, unpacked), tvformats::UnpackResult::Unpacked);
    // The eleventh and twelfth pairs, which the lookup record's ten have no room for; the zero
    // paradigm after them ends the list.
    EXPECT_EQ(unpacked.pairs[10].paradigm, 32000);
    EXPECT_EQ(unpacked.pairs[11].paradigm, 32000);
    EXPECT_EQ(unpacked.pairs[12].paradigm, 0);
    const std::string text = unpacked.translation;
    // The last 17 characters are "parcourir#" (10) and "lancer#" (7), the part that the record's
    // cut at 86 characters loses.
    EXPECT_EQ(text.substr(text.size() - 17), "parcourir#lancer#");
}

TEST_F(DictionaryAccessTest, AWordOfThreeReadingsKeepsEverySecondBlock) {
    ASSERT_EQ(Look("light"), 1);
    EXPECT_EQ(std::string(word.Codes, 2), "yb");
    // 41 codes from position 30 reach position 70, so both further readings are kept without a gap
    // and the blanks begin at 71.
    EXPECT_EQ(std::string(word.Codes + 30, 41), "t000000000000000000000000f00000000000000a");
    EXPECT_EQ(word.Codes[71], ' ');
    EXPECT_STREQ(word.Translation, "allum#lumi\x8Are#l\x82ger#");
}

// Builds an unpacked entry by hand with blank codes and no pairs. Both copies include the zero
// byte and check no size, so the texts must fit the entry's fields.
UnpackedEntry EntryWith(const std::string &headword, const std::string &translation) {
    UnpackedEntry entry{};
    std::memset(entry.code, ' ', sizeof entry.code);
    std::memcpy(entry.headword, headword.c_str(), headword.size() + 1);
    std::memcpy(entry.translation, translation.c_str(), translation.size() + 1);
    return entry;
}

TEST_F(DictionaryAccessTest, RecordsCutTextsAtTheirWidths) {
    struct Case {
        std::size_t headword;
        std::size_t translation;
        std::size_t wordKept;
        std::size_t phraseKept;
        std::size_t translationKept;
        // Set for the cases whose translation is longer than 86 characters and is therefore cut.
        bool hashAt86;
    };
    const Case cases[] = {
        {40, 86, 40, 40, 86, false},
        {41, 87, 40, 41, 86, true},
        {53, 120, 40, 53, 86, true},
        {70, 5, 40, 53, 5, false},
    };
    for (const Case &c : cases) {
        // The length counts the closing "#": 87 gives 86 times 'x' and the mark. Cut to 86, the
        // text would end in 'x', so the last kept character is overwritten with "#" to close the
        // rendering.
        const std::string translation = std::string(c.translation - 1, 'x') + "#";
        const UnpackedEntry entry = EntryWith(std::string(c.headword, 'h'), translation);
        LookupRecord record{};
        FillLookupRecord(entry, record);
        EXPECT_EQ(std::strlen(record.Text), 40u);
        // The text is 40 long with or without padding, so the last 'h' tells how much of the
        // headword was kept.
        EXPECT_EQ(std::string(record.Text).find_last_of('h') + 1, c.wordKept);
        EXPECT_EQ(std::strlen(record.Translation), c.translationKept);
        EXPECT_EQ(record.Translation[c.translationKept - 1], '#');
        ExtendedLookupRecord ext{};
        FillExtLookupRecord(entry, ext);
        // The phrase text holds up to 53 characters and is not padded: a headword of 41 stays 41
        // here, while the word record cuts it to 40.
        EXPECT_EQ(std::strlen(ext.PhraseText), c.phraseKept);
        EXPECT_EQ(ext.PhraseLength, c.phraseKept);
        EXPECT_EQ(std::strlen(ext.Translation), c.translationKept);
        if (c.hashAt86) {
            // The character before the mark is still text, so the cut gave up just one position
            // for the "#".
            EXPECT_EQ(ext.Translation[84], 'x');
        }
    }
}

TEST_F(DictionaryAccessTest, AMalformedRecordGivesAnEmptyEntry) {
    DictEntryDi entry{};
    entry.wordLength = 200;
    entry.textLength = 3;
    std::memcpy(entry.text, "ab#", 3);
    UnpackedEntry unpacked;
    // A refused entry still leaves the unpacked one in a state that can be filled into a record:
    // blanks for the headword and an empty translation, with nothing of "ab#" in it.
    EXPECT_EQ(UnpackDictEntry(entry, unpacked), tvformats::UnpackResult::Malformed);
    LookupRecord record{};
    FillLookupRecord(unpacked, record);
    EXPECT_EQ(std::string(record.Text), std::string(40, ' '));
    EXPECT_STREQ(record.Translation, "");
}

TEST_F(DictionaryAccessTest, FinishLookupMovesTheQuoteMarkAndTidiesThePhrase) {
    struct Case {
        char at28;
        char at183;
        char expect28;
        char expect183;
    };
    const Case cases[] = {
        {'q', '0', ' ', 'q'}, {'q', ' ', ' ', 'q'}, {'q', 'z', 'q', 'z'},
        {'0', '0', '0', '0'}, {' ', '0', ' ', '0'}, {0, '0', 0, '0'},
    };
    // A 'q' at 28 moves to 183, leaving a blank, when 183 holds '0' or a blank. With 'z' at 183
    // both stay, and so does a 28 that holds something other than 'q'.
    for (const Case &c : cases) {
        LookupRecord record{};
        ExtendedLookupRecord ext{};
        record.Codes[28] = ext.Codes[28] = c.at28;
        record.Codes[183] = ext.Codes[183] = c.at183;
        std::strcpy(ext.PhraseText, "  good   morning  to you");
        // The raw text has 24 characters. Two leading blanks go, the run of three loses two and
        // the run of two loses one, which makes 19; the length must follow the text.
        std::int16_t length = 24;
        FinishLookup(record, ext, &length);
        EXPECT_EQ(record.Codes[28], c.expect28);
        EXPECT_EQ(record.Codes[183], c.expect183);
        EXPECT_EQ(ext.Codes[28], c.expect28);
        EXPECT_EQ(ext.Codes[183], c.expect183);
        EXPECT_STREQ(ext.PhraseText, "good morning to you");
        EXPECT_EQ(length, 19);
    }
    // Without a phrase the phrase record is not touched.
    LookupRecord record{};
    ExtendedLookupRecord ext{};
    std::strcpy(ext.PhraseText, "  a  b");
    // A length of 0 means that no phrase was found, whatever the text field holds.
    std::int16_t none = 0;
    FinishLookup(record, ext, &none);
    EXPECT_STREQ(ext.PhraseText, "  a  b");
}

TEST_F(DictionaryAccessTest, GetFlexTextGivesTheFormsOfTheFrenchTable) {
    struct Case {
        std::int16_t paradigm;
        std::int16_t form;
        const char *text;
    };
    const Case cases[] = {
        {1, 2, "s"}, {3, 2, "aux"}, {141, 36, "\x82"}, {143, 3, ""},
        {0, 1, ""},  {1, 0, ""},    {-5, 2, ""},       {141, -1, ""},
    };
    for (const Case &c : cases) {
        // Filled beforehand, so that an empty result proves the buffer was written: a paradigm or
        // form of zero or below gives an empty string, not the old contents.
        char out[32] = "junk";
        GetFlexText(*context, out, sizeof out, c.paradigm, c.form);
        EXPECT_STREQ(out, c.text) << c.paradigm << " " << c.form;
    }
    // Two bytes hold one character and the zero byte, so "aux" is cut to "a".
    char small[2] = "x";
    GetFlexText(*context, small, sizeof small, 3, 2);
    EXPECT_STREQ(small, "a");
}

// An extended lookup that answers a phrase (2 + found) with the given slots.
struct ScriptedAnswer {
    std::uint8_t result = 0;
    std::int16_t slots = 0;
    // Written to the segment field of the last slot reported; a value above 1 there, over several
    // slots, is what leads to the repeat lookup.
    std::uint8_t lastSegment = 0;
    int calls = 0;
};
// Global because the context takes a plain function pointer, which cannot carry state. Assigning
// all four fields also sets the call count back to 0.
ScriptedAnswer scripted;

// Stands in for the extended reader and answers with "ext#", a text the test can tell from the
// dictionary's "chat#". The checks hold the caller to its side: the mode goes in as 0 and the slot
// count as the size of the array.
void ScriptedReadExtDi(DictHandle, const char *, std::uint8_t, DictEntryDi *word, DictEntryDi *,
                       std::int16_t *phraseLength, std::uint8_t *mode, std::int16_t *,
                       WordSlot *slots, std::int16_t *slotCount, std::int32_t) {
    ++scripted.calls;
    EXPECT_EQ(*mode, 0);
    EXPECT_EQ(*slotCount, kWordSlots);
    *mode = scripted.result;
    *slotCount = scripted.slots;
    *phraseLength = 0;
    // Keeps a scripted count beyond the array from being used as an index, so that such a count
    // can be reported to the caller without a write past the end.
    if (scripted.slots > 0 && scripted.slots <= kWordSlots)
        slots[scripted.slots - 1].segment = scripted.lastSegment;
    word->wordLength = 3;
    std::memcpy(word->word, "ext", 3);
    word->textLength = 4;
    std::memcpy(word->text, "ext#", 4);
}

TEST_F(DictionaryAccessTest, APhraseAnswerOverManySlotsIsAskedAgainPlainly) {
    context->dictionary.readExtDi = &ScriptedReadExtDi;
    // Result 3 is a phrase (2) with its word found (1), over two slots with the last in segment 2.
    // The repeat does not come back through this hook, so the count stays at 1.
    scripted = {3, 2, 2, 0};
    ASSERT_EQ(Look("cat"), 1);
    EXPECT_EQ(scripted.calls, 1);
    EXPECT_EQ(context->dictionary.repeatMark, 1);
    EXPECT_EQ(context->dictionary.phraseFlag, 1);
    // The answer is the plain lookup's, from the real dictionary.
    EXPECT_STREQ(word.Translation, "chat#");
}

TEST_F(DictionaryAccessTest, APhraseAnswerOverOneWordIsTaken) {
    context->dictionary.readExtDi = &ScriptedReadExtDi;
    struct Case {
        std::uint8_t result;
        std::int16_t slots;
        std::uint8_t lastSegment;
        std::int16_t answer;
    };
    // Each case lacks something the repeat needs: the last segment is 1, there is one slot, the
    // segment is 1 and no word was found, the result is no phrase, or the slot count is 500. So
    // the scripted answer stands, and result 2 answers 0.
    const Case cases[] = {{3, 2, 1, 1}, {3, 1, 5, 1}, {2, 2, 1, 0}, {1, 2, 5, 1}, {3, 500, 5, 1}};
    for (const Case &c : cases) {
        scripted = {c.result, c.slots, c.lastSegment, 0};
        // Cleared for the case with result 1, which must leave it at 0 after earlier cases have
        // set it.
        context->dictionary.phraseFlag = 0;
        word = LookupRecord{};
        EXPECT_EQ(Look("cat"), c.answer);
        EXPECT_EQ(context->dictionary.repeatMark, 0);
        EXPECT_EQ(context->dictionary.phraseFlag, c.result >= 2 ? 1 : 0);
        if (c.answer == 1) {
            EXPECT_STREQ(word.Translation, "ext#");
        }
    }
}

TEST_F(DictionaryAccessTest, APhraseIsFoundWithItsFirstWord) {
    // One call fills both records: the word record for "good" and the phrase record for "good
    // morning". The words "to you" are not part of the match.
    ASSERT_EQ(Look("good morning to you"), 1);
    EXPECT_STREQ(word.Translation, "bon#");
    ASSERT_GT(phraseLength, 0);
    // The phrase's own text is the words after its first one.
    EXPECT_STREQ(phrase.PhraseText, "morning");
    EXPECT_EQ(phrase.PhraseLength, 7);
    EXPECT_STREQ(phrase.Translation, "bonjour#");
    EXPECT_EQ(std::string(phrase.Codes, 4), "d000");
    EXPECT_EQ(phrase.DictIndex, dictIndex);
}

TEST_F(DictionaryAccessTest, TheOneDictionaryLookupFindsTheGeneralDictionary) {
    // Called directly because Look would set the index to 0; here the search starts from -1.
    dictIndex = -1;
    LookupWordInOneDictionary(*context, "dog", word, phrase, &phraseLength, &answer, &dictIndex);
    EXPECT_EQ(answer, 1);
    EXPECT_STREQ(word.Translation, "chien#");
}

} // namespace
} // namespace efxlat::testing
