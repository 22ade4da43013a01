// The lookup layer on the sample dictionary: word and phrase records, the literal record,
// and the endings of paradigm forms.
#include "lexical_fixture.h"

#include "lookup.h"
#include "tokens.h"

#include <gtest/gtest.h>

#include <string>

namespace fexlat::testing {
namespace {

class Lookup : public LexicalTest {
protected:
    std::int16_t Find(const char *key, int flags = 0) {
        LexicalWork &work = context->lexical;
        work.dictIndex = 0;
        std::int16_t answer = -1;
        LookupWord(*context, key, context->lookup.lookupRecord, context->lookup.extendedRecord,
                   &work.phraseLength, &answer, &work.dictIndex, &work.phraseDictIndex, flags);
        return answer;
    }
    using LexicalWork = feframework::LexicalWork;
};

TEST_F(Lookup, AWordOfFiveCharactersIsPaddedToForty) {
    for (int flags : {0, kLookupPlain}) {
        SCOPED_TRACE(flags);
        ASSERT_EQ(Find("merci", flags), 1);
        const LookupRecord &record = context->lookup.lookupRecord;
        EXPECT_EQ(std::string(record.Text), "merci" + std::string(35, ' '));
        EXPECT_EQ(record.HostValue, 0);
        EXPECT_EQ(std::string(record.Codes), "d000" + std::string(26, ' '));
        EXPECT_STREQ(record.Translation, "thank you#thanks#");
        EXPECT_EQ(record.Paradigms[0], 32000);
        EXPECT_EQ(record.Paradigms[1], 32000);
        EXPECT_EQ(record.Paradigms[2], 0);
        EXPECT_EQ(record.DictIndex, -1) << "the general dictionary";
    }
}

TEST_F(Lookup, APhraseBehindTheWordFillsTheExtendedRecord) {
    ASSERT_EQ(Find("merci beaucoup ."), 1);
    EXPECT_EQ(context->lexical.phraseLength, 8);
    const ExtendedLookupRecord &phrase = context->lookup.extendedRecord;
    EXPECT_STREQ(phrase.PhraseText, "beaucoup");
    EXPECT_EQ(phrase.PhraseLength, 8);
    EXPECT_STREQ(phrase.Translation, "thank you very much#");
    EXPECT_EQ(phrase.DictIndex, -1);
}

TEST_F(Lookup, AWordTheDictionaryLacksLeavesTheRecordsButTheIndex) {
    ASSERT_EQ(Find("merci"), 1);
    EXPECT_EQ(Find("zorblat"), 0);
    EXPECT_EQ(context->lookup.lookupRecord.DictIndex, kNotFoundIndex);
    EXPECT_STREQ(context->lookup.lookupRecord.Translation, "thank you#thanks#");
}

TEST_F(Lookup, ALongTranslationIsCutAndClosed) {
    const std::string long90(90, 'x');
    std::string source = SampleSource("GENDICT.");
    source += "entry zzlong\n  code d000\n  group\n    tr 32000 0 " + long90 + "\nend\n";
    data.WriteFileFrom("GENDICT.", source);
    ASSERT_EQ(DoneDictionary(handle), handle);
    handle = InitDictionary(data.Directory().c_str(), kDirectionPrefix);
    context->dictHandle = handle;
    ASSERT_EQ(Find("zzlong"), 1);
    EXPECT_EQ(std::string(context->lookup.lookupRecord.Translation), std::string(85, 'x') + "#");
}

TEST_F(Lookup, TheLiteralRecordOfAToken) {
    ResetLookupRecord(*context, "zorblat");
    const LookupRecord &record = context->lookup.lookupRecord;
    EXPECT_EQ(std::string(record.Codes), "000000000                  0  ");
    EXPECT_STREQ(record.Translation, "zorblat#");
    EXPECT_STREQ(record.Text, "zorblat");
    EXPECT_EQ(record.Paradigms[0], 32000);
    EXPECT_EQ(record.FormCodes[0], 0);
    const std::string long90(90, 'y');
    ResetLookupRecord(*context, long90.c_str());
    EXPECT_EQ(std::string(record.Translation), std::string(86, 'y'));
    EXPECT_EQ(std::string(record.Text), std::string(40, 'y'));
}

TEST_F(Lookup, TheEndingOfAParadigmForm) {
    struct Case {
        std::int16_t paradigm, form;
        const char *ending;
    };
    const Case kCases[] = {{51, 2, "s"}, {53, 2, "en"}, {74, 3, "iest"}, {51, 1, ""},
                           {0, 2, ""},   {51, 0, ""},   {-3, 1, ""}};
    for (const Case &c : kCases) {
        char out[8] = "junk";
        GetFlexText(*context, out, sizeof out, c.paradigm, c.form);
        EXPECT_STREQ(out, c.ending) << c.paradigm << " " << c.form;
    }
    char small[3] = {};
    GetFlexText(*context, small, sizeof small, 74, 3);
    EXPECT_STREQ(small, "ie") << "cut to the buffer";
}

// The sample dictionary's answer with 2 added (a gap phrase seen behind the word), and, when
// asked, two used slots of which the last counts two phrase segments.
struct GapAnswer {
    static inline bool twoSegments = false;
    static inline int calls = 0;
    static void Read(DictHandle set, const char *text, std::uint8_t onlyThis, DictEntryDi *word,
                     DictEntryDi *phrase, std::int16_t *phraseLength, std::uint8_t *mode,
                     std::int16_t *dictIndex, WordSlot *slots, std::int16_t *slotCount,
                     std::int32_t minSlots) {
        ++calls;
        DHReadExtDi(set, text, onlyThis, word, phrase, phraseLength, mode, dictIndex, slots,
                    slotCount, minSlots);
        *mode = static_cast<std::uint8_t>(*mode + 2);
        // Where the extended lookup stopped, away from where the caller started.
        *dictIndex = 3;
        if (twoSegments) {
            *slotCount = 2;
            slots[1].segment = 2;
        } else {
            // One slot only, however many segments it counts.
            *slotCount = 1;
            slots[0].segment = 2;
        }
    }
};

TEST_F(Lookup, AGapPhraseAnswerSetsThePhraseFlagAndMayRepeatThePlainLookup) {
    struct Case {
        const char *key;
        bool twoSegments;
        std::int16_t answer, dictIndex, repeat;
    };
    const Case kCases[] = {
        {"merci", false, 1, 3, 0},   // 3: found, the phrase flag set
        {"zorblat", false, 0, 3, 0}, // 2: nothing found, the phrase flag set
        {"merci", true, 1, -1, 1},   // repeated through the plain lookup from index 0
        {"zorblat", true, 0, 0, 1},  // the plain lookup finds nothing either
    };
    context->lookup.readExtDi = &GapAnswer::Read;
    for (const Case &c : kCases) {
        SCOPED_TRACE(std::string(c.key) + (c.twoSegments ? " two segments" : ""));
        GapAnswer::twoSegments = c.twoSegments;
        GapAnswer::calls = 0;
        context->lookup.phraseFlag = 0;
        context->lookup.repeatLookupFlag = c.repeat == 0 ? 7 : 0;
        ResetLookupRecord(*context, "kept");
        EXPECT_EQ(Find(c.key), c.answer);
        EXPECT_EQ(GapAnswer::calls, 1) << "the repeat asks the plain lookup only";
        EXPECT_EQ(context->lookup.phraseFlag, 1);
        EXPECT_EQ(context->lookup.repeatLookupFlag, c.repeat);
        EXPECT_EQ(context->lexical.dictIndex, c.dictIndex);
        if (c.repeat == 0) {
            EXPECT_EQ(context->lexical.phraseDictIndex, 3);
        }
        const LookupRecord &record = context->lookup.lookupRecord;
        if (c.answer == 1) {
            EXPECT_STREQ(record.Translation, "thank you#thanks#");
            EXPECT_EQ(record.DictIndex, c.dictIndex);
        } else {
            EXPECT_STREQ(record.Translation, "kept#") << "the record is left as it was";
            EXPECT_EQ(record.DictIndex, kNotFoundIndex);
        }
    }
}

TEST_F(Lookup, TheExtendedLookupRunsOnlyForATermWithThePhraseFlag) {
    Chunk("le chat");
    TokenizeSentence(*context);
    ASSERT_EQ(Count(), 2);
    ResetLookupRecord(*context, "kept");
    context->itemCount = 1;
    RunExtendedLookup(*context);
    EXPECT_STREQ(context->lookup.lookupRecord.Translation, "kept#") << "no phrase flag";
    context->lexColl->TermAt(1)->phraseFlag = 1;
    RunExtendedLookup(*context);
    EXPECT_EQ(Count(), 2) << "no pattern phrase is applied";
    context->itemCount = 3;
    RunExtendedLookup(*context); // no Term there
}

} // namespace
} // namespace fexlat::testing
