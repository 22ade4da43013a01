// The phrase dictionary with typed gaps: the sample dictionary's "take X into account" merged
// around its gap through the pre-syntactic passes, and the matcher's gap tests on word lists
// built here with a phrase candidate put into the context's records.
#include "context_fixture.h"
#include "item_builder.h"

#include "lexical/phrase_dictionary.h"
#include "lexical/presyntax.h"

#include "vocab32/text_routines.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace phrase_dictionary_test {

// Each item's first rendering, its parts joined by '&', the items by blanks.
std::string Items(const TranslationContext &context) {
    std::string out;
    for (std::int16_t i = 1; i <= context.lexColl->GetCount(); ++i) {
        const feframework::TranslationVariant *variant = TermAt(context, i)->Variant(0);
        out += i == 1 ? "" : " ";
        for (std::int16_t j = 0; variant != nullptr && j < variant->GetCount(); ++j)
            out += std::string(j == 0 ? "" : "&") + variant->Part(j)->text;
    }
    return out;
}

class PhraseChunkTest : public EfChunkTest {
protected:
    void Run(const std::string &text) {
        AnalyzeChunk(text);
        RunPreSyntaxPasses(*context);
    }
};

TEST_F(PhraseChunkTest, AGapPhraseMergesAroundItsGap) {
    struct Case {
        const char *text;
        std::string items;
    };
    const Case cases[] = {
        // The head takes the phrase's rendering before the gap; the gap's items stay; the
        // words after the gap go.
        {"He took the risk into account.", " t&compte&de @ risque ."},
        {"They take the risk into account.", " t&compte&de @ risque ."},
        // Without a gap word the phrase's words alone make the phrase.
        {"He took into account.", " t&compte&de ."},
        // A gap that is not a noun group: no phrase.
        {"He took happily into account.", " pr heureusement dans compte ."},
        // The sentence ends before the phrase does.
        {"He took the risk into.", " pr @ risque dans ."},
    };
    for (const Case &c : cases) {
        Run(c.text);
        EXPECT_EQ(Items(*context), c.items) << c.text;
    }
    Run("He took the risk into account.");
    const Term *head = TermAt(*context, 2);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->codes[kCodeGapType], 'a');
    EXPECT_EQ(std::string(head->codes.data(), 7), "v000se3");
    EXPECT_EQ(head->GetVariantPart(0, 0)->paradigm, 147);
    EXPECT_STREQ(head->text.data(), "took {24 into account");
}

// A word list built for the matcher: each item from its class pair, its text and code
// overrides; every item carries the phrase flag.
void PutTerms(TranslationContext &context, const std::vector<BuiltItem> &items) {
    context.lexColl.reset(new feframework::LexColl);
    std::int16_t position = 0;
    for (const BuiltItem &b : items) {
        feframework::LookupRecord record{};
        std::memset(record.Codes, '0', 26);
        std::memset(record.Codes + 26, ' ', feframework::kCodeAreaSize - 27);
        std::memcpy(record.Codes, b.classPair.data(), b.classPair.size());
        for (const auto &[at, c] : b.codes)
            record.Codes[at] = c;
        SetHeadword(record, b.text);
        vocab32::CopyStringMax((b.text + "#").c_str(), record.Translation,
                               feframework::kTranslationLength);
        record.Paradigms[0] = feframework::kLiteralParadigm;
        std::unique_ptr<Term> term = TermFromLookup(record, ++position, 'W');
        term->phraseFlag = 1;
        std::strncpy(term->text.data(), b.text.c_str(), term->text.size() - 1);
        InsertTermAt(*context.lexColl, position, term);
    }
    context.itemCount = 1;
}

// The candidate: phrase text, gap type, translation with its pairs.
void PutCandidate(TranslationContext &context, const char *phrase, char type,
                  const char *translation, int pairs) {
    auto &record = context.dictionary.phraseRecord;
    record = {};
    std::strcpy(record.PhraseText, phrase);
    std::memset(record.Codes, '0', 26);
    std::memset(record.Codes + 26, ' ', feframework::kCodeAreaSize - 27);
    record.Codes[0] = 'i';
    record.Codes[kCodeGapType] = type;
    std::strcpy(record.Translation, translation);
    for (int k = 0; k < pairs; ++k)
        record.Paradigms[k] = feframework::kLiteralParadigm;
}

// Slots over the items: the gap words have segment 0.
std::vector<WordSlot> Slots(const TranslationContext &context, const std::string &segments) {
    std::vector<WordSlot> slots(segments.size());
    for (std::size_t k = 0; k < segments.size(); ++k) {
        const Term *term = TermAt(context, static_cast<std::int16_t>(k + 1));
        std::strncpy(slots[k].word, term->text.data(), kWordSlotTextSize - 1);
        slots[k].segment = static_cast<std::uint8_t>(segments[k] - '0');
    }
    return slots;
}

class PhraseMatchTest : public EfWordListTest {};

const BuiltItem kTake{"i0", "take"};
const BuiltItem kThe{"t0", "le"};
const BuiltItem kRisk{"n0", "risque"};
const BuiltItem kBig{"a0", "grand"};
const BuiltItem kOften{"d0", "souvent"};
const BuiltItem kInto{"p0", "dans"};
const BuiltItem kAccount{"n0", "compte"};
const BuiltItem kStop{".0", "."};

TEST_F(PhraseMatchTest, GapTypesDecideWhatMayFillTheGap) {
    struct Case {
        char type;
        std::vector<BuiltItem> gap;
        bool question;
        bool matches;
        std::string items; // after the match
    };
    const Case cases[] = {
        // An object gap takes a noun group, not an adverb.
        {'a', {kThe, kRisk}, false, true, "t le risque ."},
        {'a', {kOften}, false, false, ""},
        // The gap "e" replaces the whole span: its adjective goes.
        {'e', {kBig}, false, true, "t ."},
        {'e', {kThe, kRisk}, false, false, ""},
        // An adverbial gap: the adverb goes in front of the head.
        {'c', {kOften}, false, true, "souvent t compte ."},
        // "l", "q" and "r" test the gap's last noun alone, which only a question lets
        // stand there, and keep the whole gap.
        {'l', {kThe, kRisk}, false, false, ""},
        {'l', {kThe, kRisk}, true, true, "t le risque compte ?"},
        {'q', {kThe, kRisk}, true, true, "t le risque ?"},
        {'r', {kThe, kRisk}, true, true, "t le risque compte ?"},
        // A type that no test names matches only without a gap.
        {'z', {kThe, kRisk}, false, false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(1, c.type) + " gap of " + std::to_string(c.gap.size()) +
                     (c.question ? " in a question" : ""));
        std::vector<BuiltItem> items{c.question ? BuiltItem{"i0", "take", {{6, 'b'}}} : kTake};
        items.insert(items.end(), c.gap.begin(), c.gap.end());
        items.insert(items.end(), {kInto, kAccount, c.question ? BuiltItem{"?0", "?"} : kStop});
        PutTerms(*context, items);
        std::string segments = "1" + std::string(c.gap.size(), '0') + "22";
        const bool tail = c.type == 'c' || c.type == 'l' || c.type == 'r';
        PutCandidate(*context, "{23 into account", c.type, tail ? "t&\x17&compte#" : "t&\x17#",
                     tail ? 3 : 2);
        const std::vector<WordSlot> slots = Slots(*context, segments);
        const int result = MatchPhraseEntry(*context, slots.data(), static_cast<int>(slots.size()));
        EXPECT_EQ(result, c.matches ? 1 : 0);
        if (c.matches)
            EXPECT_EQ(Items(*context), c.items);
        else
            EXPECT_EQ(context->lexColl->GetCount(), static_cast<int>(items.size()));
    }
}

TEST_F(PhraseMatchTest, AnAdverbMovedInFrontOfTheHeadKeepsItsSpanAndCaseMark) {
    PutTerms(*context, {kTake, kOften, kInto, kAccount, kStop});
    for (std::int16_t i = 1; i <= context->lexColl->GetCount(); ++i)
        TermAt(*context, i)->spanId = 100 + i;
    TermAt(*context, 1)->codes[29] = 'L';
    TermAt(*context, 2)->codes[29] = ' ';
    PutCandidate(*context, "{23 into account", 'c', "t&\x17&compte#", 3);
    const std::vector<WordSlot> slots = Slots(*context, "10222");
    ASSERT_EQ(MatchPhraseEntry(*context, slots.data(), 4), 1);
    ASSERT_EQ(Items(*context), "souvent t compte .");
    // Each item carries its own source span and case mark to its new place.
    EXPECT_EQ(TermAt(*context, 1)->spanId, 102);
    EXPECT_EQ(TermAt(*context, 1)->codes[29], ' ');
    EXPECT_EQ(TermAt(*context, 2)->spanId, 101);
    EXPECT_EQ(TermAt(*context, 2)->codes[29], 'L');
}

TEST_F(PhraseMatchTest, TheLastWordMayCarryOnlyAPluralEnding) {
    struct Case {
        const char *ending;
        int result;
    };
    for (const Case &c : {Case{"", 1}, Case{"s", 1}, Case{"es", 1}, Case{"ies", 1}, Case{"ed", 0},
                          Case{"ing", 0}}) {
        PutTerms(*context, {kTake, kThe, kRisk, kInto, kAccount, kStop});
        PutCandidate(*context, "{23 into account", 'a', "t&\x17#", 2);
        std::vector<WordSlot> slots = Slots(*context, "10022");
        std::strcpy(slots[4].ending, c.ending);
        EXPECT_EQ(MatchPhraseEntry(*context, slots.data(), 5), c.result) << c.ending;
    }
}

TEST_F(PhraseMatchTest, ACandidateLongerThanTheSentenceNeverMatches) {
    PutTerms(*context, {kTake, kThe, kRisk, kInto});
    PutCandidate(*context, "{23 into account", 'a', "t&\x17#", 2);
    std::vector<WordSlot> slots(5);
    for (WordSlot &slot : slots)
        slot.segment = 2;
    slots[0].segment = 1;
    std::strcpy(slots[0].word, "take");
    EXPECT_EQ(MatchPhraseEntry(*context, slots.data(), 5), 0);
    EXPECT_EQ(context->lexColl->GetCount(), 4);
}

TEST_F(PhraseMatchTest, SplitPhrasesArePartneredFrom128AndRoundAfter255) {
    struct Case {
        std::uint8_t before;
        std::uint8_t after;
    };
    for (const Case &c : {Case{0, 128}, Case{128, 129}, Case{200, 201}, Case{255, 128}}) {
        PutTerms(*context, {kTake, kThe, kRisk, kInto, kAccount, kStop});
        // Two alternatives, the first going on after the gap.
        PutCandidate(*context, "{23 into account", 'j', "t&\x17&compte#prendre#", 4);
        context->dictionary.partnerCounter = c.before;
        const std::vector<WordSlot> slots = Slots(*context, "10022");
        ASSERT_EQ(MatchPhraseEntry(*context, slots.data(), 5), 1);
        EXPECT_EQ(context->dictionary.partnerCounter, c.after);
        const auto mark = static_cast<char>(c.after);
        EXPECT_EQ(TermAt(*context, 1)->codes[kCodePartner], mark);
        EXPECT_EQ(TermAt(*context, 4)->codes[kCodePartner], mark);
        EXPECT_EQ(Items(*context), "t le risque compte .");
    }
}

TEST_F(PhraseMatchTest, WithoutAGapMarkerTheLastWordStillBecomesATailItem) {
    PutTerms(*context, {kTake, kThe, kRisk, kInto, kAccount, kStop});
    PutCandidate(*context, "{23 into account", 'j', "prendre#", 1);
    const std::vector<WordSlot> slots = Slots(*context, "10022");
    ASSERT_EQ(MatchPhraseEntry(*context, slots.data(), 5), 1);
    // The whole translation goes to the head; the tail keeps an empty one and, after two
    // words, the code of an adjective.
    EXPECT_EQ(Items(*context), "prendre le risque  .");
    EXPECT_EQ(std::string(TermAt(*context, 4)->codes.data(), 9), "a0000000a");
    // Without a tail translation there is no partner mark.
    EXPECT_EQ(context->dictionary.partnerCounter, 0);
}

TEST_F(PhraseMatchTest, AnAdjectiveAfterACommaTakesTheVerbHeadAgain) {
    const BuiltItem kVerb{"i1", "take"};
    const BuiltItem kComma{",0", ","};
    struct Case {
        BuiltItem afterComma;
        std::string items;
    };
    const Case cases[] = {
        {kBig, "t le risque , take grand ."},
        // Not an adjective: nothing is repeated.
        {kOften, "t le risque , souvent ."},
    };
    for (const Case &c : cases) {
        PutTerms(*context, {kVerb, kThe, kRisk, kInto, kAccount, kComma, c.afterComma, kStop});
        PutCandidate(*context, "{23 into account", 'a', "t&\x17#", 2);
        // The phrase's own first pair differs from the head's.
        context->dictionary.phraseRecord.FormCodes[0] = 1;
        const std::vector<WordSlot> slots = Slots(*context, "10022");
        ASSERT_EQ(MatchPhraseEntry(*context, slots.data(), 5), 1);
        EXPECT_EQ(Items(*context), c.items);
    }
}

// A dictionary that offers the same candidate however often it is asked.
int g_asks = 0;
void SameCandidate(DictHandle, const char *, std::uint8_t, DictEntryDi *word, DictEntryDi *phrase,
                   std::int16_t *phraseLength, std::uint8_t *mode, std::int16_t *dictIndex,
                   WordSlot *slots, std::int16_t *slotCount, std::int32_t) {
    ++g_asks;
    std::memset(word, 0, sizeof *word);
    std::memset(phrase, 0, sizeof *phrase);
    const char text[] = "{23 into account";
    phrase->wordLength = sizeof text - 1;
    std::memcpy(phrase->word, text, sizeof text - 1);
    *phraseLength = 0;
    *mode = 1;
    *dictIndex = -1;
    *slotCount = 3;
    slots[0].segment = 1;
    slots[1].segment = 0;
    slots[2].segment = 2;
}

TEST_F(PhraseMatchTest, ASearchEndsWhenTheDictionaryOffersTheSameCandidateAgain) {
    PutTerms(*context, {kTake, kOften, kInto, kStop});
    context->dictionary.readExtDi = &SameCandidate;
    g_asks = 0;
    std::vector<WordSlot> slots = Slots(*context, "1111");
    EXPECT_EQ(SearchPhraseEntries(*context, slots.data(), 4), 0);
    EXPECT_EQ(g_asks, 2);
    EXPECT_EQ(context->lexColl->GetCount(), 4);
}

TEST_F(PhraseMatchTest, AnItemWithoutThePhraseFlagIsNeverOffered) {
    PutTerms(*context, {kTake, kThe, kRisk, kInto, kAccount, kStop});
    TermAt(*context, 1)->phraseFlag = 0;
    context->dictionary.readExtDi = &SameCandidate;
    g_asks = 0;
    LookupPhrases(*context);
    EXPECT_EQ(g_asks, 0);
}

// A dictionary that finds nothing and notes the word lists it was offered.
std::vector<int> g_offered;
std::vector<std::string> g_firstWords;
void NothingFound(DictHandle, const char *text, std::uint8_t, DictEntryDi *, DictEntryDi *,
                  std::int16_t *, std::uint8_t *mode, std::int16_t *, WordSlot *,
                  std::int16_t *slotCount, std::int32_t) {
    g_offered.push_back(*slotCount);
    g_firstWords.emplace_back(text);
    *mode = 0;
    *slotCount = 0;
}

TEST_F(PhraseMatchTest, TheWordListStopsAt100WordsOr250Characters) {
    const std::string long40(40, 'w');
    struct Case {
        std::vector<BuiltItem> items;
        int offered;
    };
    const Case cases[] = {
        {std::vector<BuiltItem>(120, BuiltItem{"n0", "w"}), 100},
        // Six words of 40 characters and their separators make 245 characters; a seventh
        // would pass 250.
        {std::vector<BuiltItem>(8, BuiltItem{"n0", long40}), 6},
        // An empty text ends the list.
        {{kTake, kThe, BuiltItem{"n0", ""}, kRisk}, 2},
    };
    for (const Case &c : cases) {
        PutTerms(*context, c.items);
        context->dictionary.readExtDi = &NothingFound;
        g_offered.clear();
        LookupPhrases(*context);
        // Both passes ask, the second with the same words when no item has a base form.
        EXPECT_EQ(g_offered, (std::vector<int>{c.offered, c.offered})) << c.items.size();
    }
}

TEST_F(PhraseMatchTest, TheSecondPassOffersTheBaseForms) {
    PutTerms(*context, {kTake, kThe, kRisk, kStop});
    std::strcpy(TermAt(*context, 1)->baseForm2.data(), "tak");
    context->dictionary.readExtDi = &NothingFound;
    g_firstWords.clear();
    LookupPhrases(*context);
    EXPECT_EQ(g_firstWords, (std::vector<std::string>{"take", "tak"}));
}

} // namespace phrase_dictionary_test
} // namespace
} // namespace efxlat::testing
