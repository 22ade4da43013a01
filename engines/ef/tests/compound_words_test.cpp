// The records of the words of a compound and the hyphenated word step, on the sample data:
// word parts looked up on their own, the cross product of two words' translations with its
// joins and limits, the small text operations, and the items a hyphenated token becomes.
#include "compound_record.h"
#include "context_fixture.h"

#include "frame/data_files.h"
#include "lexical/compound_parts.h"
#include "lexical/hyphenated_words.h"
#include "lexical/lexical_items.h"
#include "lexical/lexical_services.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace compound_words_test {

std::string HeadwordOf(const CompoundRecord &record) {
    std::string text(record.Text, strnlen(record.Text, sizeof record.Text));
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

int PairCount(const CompoundRecord &record) {
    int n = 0;
    while (n < 10 && record.Paradigms[n] != 0)
        ++n;
    return n;
}

// The sample dictionary with "wash" marked '*' at code position 2 (an entry that may stand
// for the word with a full stop), and answering "cats" and "dog's" with the shorter headwords
// "cat" and "dog", as a dictionary that finds the longest headword a word begins with does.
void StarredReadExtDi(DictHandle set, const char *text, std::uint8_t onlyThis, DictEntryDi *word,
                      DictEntryDi *phrase, std::int16_t *phraseLength, std::uint8_t *mode,
                      std::int16_t *dictIndex, WordSlot *slots, std::int16_t *slotCount,
                      std::int32_t minSlots) {
    const std::string asked(text);
    const char *looked = asked == "cats" ? "cat" : asked == "dog's" ? "dog" : text;
    DHReadExtDi(set, looked, onlyThis, word, phrase, phraseLength, mode, dictIndex, slots,
                slotCount, minSlots);
    const std::string headword(reinterpret_cast<const char *>(word->word), word->wordLength);
    if (headword == "wash")
        word->codeString[2] = '*';
}

} // namespace compound_words_test

using compound_words_test::HeadwordOf;
using compound_words_test::PairCount;

class CompoundPartsTest : public EfItemOneTest {};

TEST_F(CompoundPartsTest, AWordPartIsFoundAsTypedInAnotherCaseOrByItsEnding) {
    context->dictionary.readExtDi = &compound_words_test::StarredReadExtDi;
    struct Case {
        const char *word;
        int result;
        const char *headword;
        const char *translation; // "" not checked
    };
    const Case cases[] = {
        {"cat", 1, "cat", "chat#"},
        {"Cat", 1, "cat", "chat#"},
        {"CAT", 1, "cat", "chat#"},
        // A plural or possessive noun: through the shorter headword or the English endings.
        {"cats", 6, "cat", ""},
        {"dog's", 6, "dog", ""},
        // A full stop is dropped only for an entry that may stand for the word with it.
        {"wash.", 1, "wash", ""},
        {"dog.", 0, "", ""},
        {"", 0, "", ""},
        {"zorblat", 0, "", ""},
        {"1st", 1, "", "1er#"},
        {"1,000", 1, "", ""},
    };
    for (const Case &c : cases) {
        context->itemCount = 1;
        context->lexColl.reset(new feframework::LexColl);
        CompoundRecord record{};
        const int result = AnalyzeWordPart(*context, c.word, record, 0);
        if (c.result == 6 && result == 5) {
            // The ending lookup took the word: the same noun, through the English endings.
            EXPECT_EQ(HeadwordOf(record).substr(0, 3), std::string(c.word).substr(0, 3)) << c.word;
            continue;
        }
        EXPECT_EQ(result, c.result) << c.word;
        if (c.headword[0] != 0) {
            EXPECT_EQ(HeadwordOf(record), c.headword) << c.word;
        }
        if (c.translation[0] != 0) {
            EXPECT_STREQ(record.Translation, c.translation) << c.word;
        }
        if (c.word[0] != 0) {
            EXPECT_NE(TermAt(*context, 1), nullptr) << c.word << ": the word's item is placed";
        }
    }
}

TEST_F(CompoundPartsTest, ANumberWithACurrencySignIsOnePartOfNumberAndSign) {
    struct Case {
        const char *word;
        const char *translation;
        const char *code; // the first places of the record's code
        char unit;        // place 19
    };
    const Case cases[] = {
        // The sign before the number: one part, the number followed by the sign.
        {"$5", "5&$#", "08pecX00o", '$'},
        {"$100", "100&$#", "08pecX00o", '$'},
        // The sign after it: the currency reader's one item.
        {"5$", "5$#", "n00ec&", 0},
    };
    for (const Case &c : cases) {
        context->itemCount = 1;
        context->lexColl.reset(new feframework::LexColl);
        CompoundRecord record{};
        EXPECT_EQ(AnalyzeWordPart(*context, c.word, record, 0), 1) << c.word;
        EXPECT_STREQ(record.Translation, c.translation) << c.word;
        EXPECT_EQ(std::string(record.Codes, std::strlen(c.code)), c.code) << c.word;
        if (c.unit != 0) {
            EXPECT_EQ(record.Codes[19], c.unit) << c.word;
        }
        // The current position stays on the part's one item.
        EXPECT_EQ(context->itemCount, 1) << c.word;
        EXPECT_EQ(context->lexColl->GetCount(), 1) << c.word;
    }
}

TEST_F(CompoundPartsTest, APluralPartKeepsTheNounAndCountsAsPlural) {
    // The sample dictionary does not answer "cats" itself: the English endings find it.
    CompoundRecord record{};
    EXPECT_EQ(AnalyzeWordPart(*context, "cats", record, 0), 5);
    EXPECT_STREQ(record.Translation, "chat#");

    // A dictionary that answers with the shorter headword: the noun reading, counted plural.
    context->dictionary.readExtDi = &compound_words_test::StarredReadExtDi;
    context->itemCount = 1;
    record = {};
    ASSERT_EQ(AnalyzeWordPart(*context, "cats", record, 0), 6);
    EXPECT_EQ(record.Codes[3], 'm');
    EXPECT_EQ(record.FormCodes[0], 2); // chat, form 2: chats
    context->itemCount = 1;
    record = {};
    ASSERT_EQ(AnalyzeWordPart(*context, "dog's", record, 0), 6);
    EXPECT_EQ(record.Codes[4], 's');
    EXPECT_EQ(record.FormCodes[0], 1);
}

TEST_F(CompoundPartsTest, CombinedTranslationsAreTheCrossProductOfTheWords) {
    const std::int16_t lit = feframework::kLiteralParadigm;
    struct Case {
        const char *name;
        CompoundRecord first;
        CompoundRecord second;
        int mode;
        const char *translation;
        int pairs;
    };
    const Case cases[] = {
        // The base (second) keeps both alternatives, the other word only its first.
        {"two alternatives", MadeRecord("ex", "d0", "ex#old#", {{lit, 0}, {lit, 0}}),
         MadeRecord("cat", "n0", "chat#matou#", {{1, 1}, {1, 1}}), kJoinHyphen,
         "ex&-chat#ex&-matou#", 4},
        // An empty rendering on either side leaves the other side's words alone.
        {"empty first", MadeRecord("x", "d0", "@#", {{lit, 0}}),
         MadeRecord("cat", "n0", "chat#", {{1, 1}}), kJoinHyphen, "&chat#", 2},
        {"empty second", MadeRecord("cat", "n0", "chat#", {{1, 1}}),
         MadeRecord("x", "d0", "@#", {{lit, 0}}), kJoinHyphen, "chat&#", 2},
        // No second hyphen after a fixed part that ends with one.
        {"no second hyphen", MadeRecord("ex", "d0", "ex-#", {{lit, 0}}),
         MadeRecord("cat", "n0", "chat#", {{1, 1}}), kJoinHyphen, "ex-&chat#", 2},
        // Blanks of a hyphen join become hyphens.
        {"blanks", MadeRecord("up", "d0", "en haut#", {{lit, 0}}),
         MadeRecord("cat", "n0", "chat#", {{1, 1}}), kJoinHyphen, "en-haut&-chat#", 2},
        {"separate", MadeRecord("well", "d0", "bien#", {{lit, 0}}),
         MadeRecord("cat", "n0", "chat#", {{1, 1}}), kJoinSeparate, "bien&chat#", 2},
        // A fused join makes the last part of the first and the first of the second one part.
        {"fused", MadeRecord("porte", "n0", "porte#", {{1, 1}}),
         MadeRecord("feuille", "n0", "feuille#", {{2, 1}}), kJoinFused, "portefeuille#", 1},
        {"slash", MadeRecord("cat", "n0", "chat#", {{1, 1}}),
         MadeRecord("dog", "n0", "chien#", {{1, 1}}), kJoinSlash, "chat&/chien#", 2},
        // Two verbs of one kind joined by a slash render nothing of their own.
        {"two verbs", MadeRecord("go", "v1", "aller#", {{300, 1}}),
         MadeRecord("come", "v1", "venir#", {{301, 1}}), kJoinSlash, "@#", 1},
        // With the base bit the first word is the base and keeps its alternatives.
        {"first is base", MadeRecord("cat", "n0", "chat#matou#", {{1, 1}, {1, 1}}),
         MadeRecord("x", "d0", "ici#l\x85#", {{lit, 0}, {lit, 0}}), kFirstIsBase,
         "chat&ici#matou&ici#", 4},
    };
    for (const Case &c : cases) {
        CompoundRecord out{};
        CombinePartRecords(*context, c.first, c.second, "a-b", out, c.mode);
        EXPECT_STREQ(out.Translation, c.translation) << c.name;
        EXPECT_EQ(PairCount(out), c.pairs) << c.name;
        EXPECT_EQ(out.DictIndex, kBuiltRecordIndex) << c.name;
        // The empty rendering of two verbs is the base record's own.
        EXPECT_EQ(HeadwordOf(out), std::strcmp(c.translation, "@#") == 0 ? "come" : "a-b")
            << c.name;
    }
}

TEST_F(CompoundPartsTest, ACombinationStaysWithinTenPairsAndEightySixCharacters) {
    const std::int16_t lit = feframework::kLiteralParadigm;
    // Six alternatives of two parts on the base side: the first word's part and two parts
    // make three pairs per alternative, so only three alternatives fit ten pairs.
    CompoundRecord first = MadeRecord("x", "d0", "tres#", {{lit, 0}});
    CompoundRecord second = MadeRecord(
        "y", "n0", "aa&bb#cc&dd#ee&ff#gg&hh#ii&jj#kk&ll#",
        {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    CompoundRecord out{};
    CombinePartRecords(*context, first, second, "x-y", out, kJoinSeparate);
    EXPECT_STREQ(out.Translation, "tres&aa&bb#tres&cc&dd#tres&ee&ff#");
    EXPECT_EQ(PairCount(out), 9);

    // Long texts: whole alternatives only, never past 86 characters.
    const std::string long1(40, 'a');
    const std::string long2(40, 'b');
    first = MadeRecord("x", "d0", (long1 + "#").c_str(), {{lit, 0}});
    second = MadeRecord("y", "n0", (long2 + "#" + long2 + "#").c_str(), {{1, 1}, {1, 1}});
    CombinePartRecords(*context, first, second, "x-y", out, kJoinSeparate);
    EXPECT_LE(std::strlen(out.Translation), 86u);
    EXPECT_EQ(std::string(out.Translation), long1 + "&" + long2 + "#");
    EXPECT_EQ(PairCount(out), 2);
}

TEST_F(CompoundPartsTest, FixedLinkPartsJoinTheNextPart) {
    const std::int16_t lit = feframework::kLiteralParadigm;
    struct Case {
        const char *text;
        std::vector<std::pair<std::int16_t, std::int16_t>> pairs;
        const char *joined;
        int pairCount;
    };
    const Case cases[] = {
        {"bien&connu#", {{lit, 0}, {61, 1}}, "bien connu#", 1},
        // Directly after a hyphen, and nothing for a part that holds nothing.
        {"ex-&chat#", {{lit, 0}, {1, 1}}, "ex-chat#", 1},
        {"&chat#", {{lit, 0}, {1, 1}}, "chat#", 1},
        // A part of an inflecting paradigm keeps its place; a last fixed part too.
        {"chat&noir#", {{1, 1}, {61, 1}}, "chat&noir#", 2},
        {"chat&ici#", {{1, 1}, {lit, 0}}, "chat&ici#", 2},
    };
    for (const Case &c : cases) {
        CompoundRecord record = MadeRecord("w", "n0", c.text, c.pairs);
        DropEmptyLinkParts(*context, record);
        EXPECT_STREQ(record.Translation, c.joined) << c.text;
        EXPECT_EQ(PairCount(record), c.pairCount) << c.text;
    }
    // The item's span id in the tenth pair stays.
    CompoundRecord spanned = MadeRecord("w", "n0", "bien&connu#", {{lit, 0}, {61, 1}});
    spanned.Paradigms[9] = 10004;
    DropEmptyLinkParts(*context, spanned);
    EXPECT_EQ(spanned.Paradigms[9], 10004);
}

TEST_F(CompoundPartsTest, FormCodesAreSetAndThePartsRenderedAsFixedText) {
    const std::int16_t lit = feframework::kLiteralParadigm;
    // Literal parts stay as they are; a noun part becomes its word form.
    CompoundRecord record = MadeRecord("w", "n0", "a&b#", {{lit, 0}, {lit, 0}});
    FreezeTranslationParts(*context, record.Translation, record.Paradigms, record.FormCodes, 2);
    EXPECT_STREQ(record.Translation, "a&b#");
    EXPECT_EQ(record.Paradigms[0], lit);
    EXPECT_EQ(record.Paradigms[1], lit);
    EXPECT_EQ(record.Paradigms[2], 0);

    record = MadeRecord("w", "n0", "chat&ici#", {{1, 2}, {lit, 0}});
    FreezeTranslationParts(*context, record.Translation, record.Paradigms, record.FormCodes, 2);
    EXPECT_STREQ(record.Translation, "chats&ici#");

    // A noun's form code grows by the value less one, an adjective's becomes the value.
    record = MadeRecord("w", "n0", "chat&noir#", {{1, 1}, {61, 1}});
    SetFormCodes(*context, record, 2);
    EXPECT_STREQ(record.Translation, "chats&noir#");
    EXPECT_EQ(PairCount(record), 2);
    EXPECT_EQ(record.Paradigms[1], lit);
    record = MadeRecord("w", "a0", "noir#", {{61, 1}});
    SetFormCodes(*context, record, 3);
    EXPECT_STREQ(record.Translation, "noire#");
    record = MadeRecord("w", "n0", "chat&noir#", {{1, 1}, {61, 1}});
    SetFormCodes(*context, record, 1);
    EXPECT_STREQ(record.Translation, "chat&noir#");
}

TEST_F(CompoundPartsTest, AdjectivePartsAgreeWithTheNounOfTheirAlternative) {
    const std::int16_t lit = feframework::kLiteralParadigm;
    struct Case {
        const char *name;
        CompoundRecord record;
        const char *agreed;
        int alternatives;
        int parts;
    };
    const Case cases[] = {
        // A plural noun: the adjective takes its masculine plural.
        {"plural", MadeRecord("w", "n0", "noir&chat#", {{61, 1}, {1, 2}}), "noirs chats#", 1, 1},
        // A feminine noun (paradigm 4): the feminine singular.
        {"feminine", MadeRecord("w", "n0", "noir&maison#", {{61, 1}, {4, 1}}), "noire maison#", 1,
         1},
        // An alternative without a noun stays as it is; the next one agrees on its own.
        {"no noun",
         MadeRecord("w", "n0", "tr\x8As&noir#noir&chat#", {{lit, 0}, {61, 1}, {61, 1}, {1, 2}}),
         "tr\x8As&noir#noirs chats#", 2, 3},
    };
    for (const Case &c : cases) {
        CompoundRecord record = c.record;
        EXPECT_EQ(AgreeCompoundTranslation(*context, record), c.alternatives) << c.name;
        EXPECT_STREQ(record.Translation, c.agreed) << c.name;
        EXPECT_EQ(record.Paradigms[0], lit) << c.name;
        // One fixed pair per part of the new text.
        EXPECT_EQ(PairCount(record), c.parts) << c.name;
    }
}

TEST_F(CompoundPartsTest, TextOperations) {
    char text[87] = "chat&noir#chien#";
    char part[87] = {};
    PopFirstPart(text, part);
    EXPECT_STREQ(part, "chat&");
    PopFirstPart(text, part);
    EXPECT_STREQ(part, "noir#");
    EXPECT_STREQ(text, "chien#");

    struct Tidy {
        const char *text;
        char mark;
        const char *tidied;
    };
    const Tidy tidies[] = {
        {"de-ami#", '0', "d'ami#"},
        {"verre de eau#", '0', "verre d'eau#"},
        // Not the end of a longer word, and nothing for a literal of the text.
        {"monde entier#", '0', "monde entier#"},
        {"de-ami#", '\\', "de-ami#"},
        {"bien -connu#", '0', "bien-connu#"},
        {"bien - connu#", '0', "bien - connu#"},
    };
    for (const Tidy &t : tidies) {
        CompoundRecord record = MadeRecord("w", "n0", t.text, {{32000, 0}});
        record.Codes[27] = t.mark;
        TidyCompoundFrench(record);
        EXPECT_STREQ(record.Translation, t.tidied) << t.text;
    }

    CompoundRecord alternatives = MadeRecord("w", "n0", "chat#chien#", {{1, 1}, {1, 1}});
    PrefixAlternatives("de ", alternatives);
    EXPECT_STREQ(alternatives.Translation, "de chat#de chien#");

    EXPECT_EQ(EqualIgnoreCase("-Made", "-made"), 1);
    EXPECT_EQ(EqualIgnoreCase("-Mad", "-made"), 0);
    EXPECT_EQ(EqualIgnoreCase("-M\x82", "-m\x82"), 1);
    EXPECT_EQ(IsInflectingParadigm(0), 0);
    EXPECT_EQ(IsInflectingParadigm(32000), 0);
    EXPECT_EQ(IsInflectingParadigm(static_cast<std::int16_t>(Tables().bounds.adjectiveBase + 34)),
              0);
    EXPECT_EQ(IsInflectingParadigm(1), 1);

    CompoundRecord literal{};
    MakeLiteralRecord(*context, "a#b&c", literal);
    EXPECT_STREQ(literal.Translation, "a*b*c#");
    EXPECT_EQ(literal.Paradigms[0], 32000);
    EXPECT_EQ(literal.DictIndex, kBuiltRecordIndex);
    MakeLiteralRecord(*context, std::string(60, 'x').c_str(), literal);
    EXPECT_EQ(HeadwordOf(literal).size(), 40u);
}

TEST_F(CompoundPartsTest, RecordsOfOneHeadwordMergeIntoTwoReadings) {
    const CompoundRecord noun = MadeRecord("light", "n0", "lumi\x8Are#", {{2, 1}});
    const CompoundRecord adjective = MadeRecord("light", "a0", "l\x82ger#", {{61, 1}});
    CompoundRecord out{};
    ASSERT_EQ(MergeRecords(*context, noun, adjective, out, "08"), 1);
    EXPECT_EQ(std::string(out.Codes, 2), "08");
    EXPECT_STREQ(out.Translation, "lumi\x8Are#l\x82ger#");
    EXPECT_EQ(PairCount(out), 2);
    EXPECT_EQ(out.DictIndex, kBuiltRecordIndex);

    // Other headwords, or an adjective after an adjective, are refused and out stays.
    const CompoundRecord other = MadeRecord("dark", "a0", "sombre#", {{61, 1}});
    CompoundRecord kept = out;
    EXPECT_EQ(MergeRecords(*context, noun, other, out, "08"), 0);
    EXPECT_EQ(MergeRecords(*context, adjective, adjective, out, "08"), 0);
    EXPECT_STREQ(out.Translation, kept.Translation);
}

TEST_F(CompoundPartsTest, SharedReadingsAreCombinedOneByOne) {
    // "light" as noun and adjective both times: each reading combined, then merged.
    const CompoundRecord homonym =
        MadeRecord("light", "08", "lumi\x8Are#l\x82ger#", {{2, 1}, {61, 1}});
    CompoundRecord out{};
    CombineSharedReadings(*context, homonym, homonym, "light/light", out, kJoinSlash);
    EXPECT_EQ(std::string(out.Codes, 2), "08");
    EXPECT_EQ(out.DictIndex, kBuiltRecordIndex);
    EXPECT_NE(std::strstr(out.Translation, "lumi\x8Are&/lumi\x8Are#"), nullptr) << out.Translation;
    // Nothing shared: the main readings of each word, combined.
    const CompoundRecord noun = MadeRecord("cat", "n0", "chat#", {{1, 1}});
    const CompoundRecord adverb = MadeRecord("here", "d0", "ici#", {{32000, 0}});
    CombineSharedReadings(*context, noun, adverb, "cat/here", out, kJoinSlash);
    EXPECT_STREQ(out.Translation, "chat&/ici#");
}

TEST_F(CompoundPartsTest, GroupsAreKeptOrDroppedByTheirMarkers) {
    CompoundRecord record = MadeRecord("w", "n0", "!chat#chien#", {{1, 1}, {1, 1}});
    EXPECT_EQ(KeepGroupsWithMarker(record, '!'), 1);
    EXPECT_STREQ(record.Translation, "chat#");
    record = MadeRecord("w", "n0", "chat#chien#", {{1, 1}, {1, 1}});
    EXPECT_EQ(KeepGroupsWithMarker(record, '!'), 0);
    EXPECT_STREQ(record.Translation, "chat#chien#");

    record = MadeRecord("w", "n0", "!chat#chien#", {{1, 1}, {1, 1}});
    EXPECT_EQ(DropMarkedRecordGroups(record), 1);
    EXPECT_STREQ(record.Translation, "chien#");
    // Every group marked: the record stays.
    record = MadeRecord("w", "n0", "!chat#%chien#", {{1, 1}, {1, 1}});
    EXPECT_EQ(DropMarkedRecordGroups(record), 0);
    EXPECT_STREQ(record.Translation, "!chat#%chien#");

    EXPECT_EQ(HasOtherReading(MadeRecord("go", "v1", "aller#", {{150, 1}})), 1);
    EXPECT_EQ(HasMainReading(MadeRecord("go", "v1", "aller#", {{150, 1}})), 0);
    EXPECT_EQ(HasMainReading(MadeRecord("cat", "n0", "chat#", {{1, 1}})), 1);
}

TEST_F(CompoundPartsTest, ClassPairsAreReducedForThePatterns) {
    struct Case {
        const char *first;
        const char *second;
        const char *first2;
        const char *second2;
    };
    const Case cases[] = {
        {"v0", "d0", "v0", "d0"}, {"n0", "v0", "n0", "v0"}, {"06", "ze", "08", "a0"},
        {"nq", "x6", "n0", "n0"}, {"ng", "a0", "ng", "a0"}, {"??", "??", "??", "??"},
    };
    for (const Case &c : cases) {
        char first[3] = {c.first[0], c.first[1], 0};
        char second[3] = {c.second[0], c.second[1], 0};
        AdjustCompoundClassPairs(*context, first, second);
        EXPECT_STREQ(first, c.first2) << c.first << "+" << c.second;
        EXPECT_STREQ(second, c.second2) << c.first << "+" << c.second;
    }
}

class HyphenatedWordTest : public EfChunkItemsTest {};

TEST_F(HyphenatedWordTest, ATokenBecomesOneItemALiteralOrItsWords) {
    struct Case {
        const char *text;
        std::vector<std::string> items;
        char mark; // code position 27 of the first item
    };
    const Case cases[] = {
        {"ex-president", {"ex&-pr\x82sident#"}, '-'},
        {"Foo-Bar", {"Foo-Bar#"}, 'N'},
        // An adverb before a noun: one item of the two joined.
        {"well-house", {"bien&-maison#"}, '-'},
        // A noun before a verb: the verb leads, the noun follows as fixed text.
        {"cat-walk", {"march&chat#"}, '-'},
        // A known word before an adverb: the two words side by side, the first the base.
        {"cat-here", {"chat&ici#"}, '-'},
        // An adjective before a noun: the noun leads.
        {"black-cat", {"chat&noir#"}, '-'},
        // Three words: a conjunction between two nouns joins them, between two verbs their
        // infinitives.
        {"cat-and-dog", {"chat&-et-chien#"}, '-'},
        {"walk-and-play", {"marcher-et-jouer#"}, '-'},
        // Two verbs make no compound: the words and the hyphen item (a verb part holds its
        // stem).
        {"walk-play", {"march#", "-#", "jou#"}, '-'},
        // A middle word that no analysis knows keeps the token whole; a middle noun is no
        // compound of these forms, and the token stays as typed.
        {"cat-zorb-dog", {"cat-zorb-dog#"}, 'N'},
        {"red-cat-dog", {"red-cat-dog#"}, ' '},
        // Edge forms wait for the derived-word rules: the literal word.
        {"-x", {"-x#"}, ' '},
    };
    for (const Case &c : cases) {
        AnalyzeChunk(c.text);
        ASSERT_EQ(Count(), static_cast<std::int16_t>(c.items.size())) << c.text;
        for (std::size_t k = 0; k < c.items.size(); ++k)
            EXPECT_EQ(TextOf(static_cast<std::int16_t>(k + 1)), c.items[k]) << c.text << " " << k;
        if (c.mark != ' ') {
            EXPECT_EQ(TermAt(*context, 1)->codes[27], c.mark) << c.text;
        }
        // Every item's source position lies inside the chunk.
        for (std::int16_t k = 1; k <= Count(); ++k)
            EXPECT_LE(TermAt(*context, k)->SourcePosition(),
                      static_cast<std::int16_t>(std::strlen(c.text)))
                << c.text << " " << k;
    }
}

TEST_F(HyphenatedWordTest, ASplitNeverPassesTheWordList) {
    // 244 words, then a token that splits into three items: the list stays within its 246.
    std::string text;
    for (int k = 0; k < 244; ++k)
        text += "a ";
    text += "walk-play";
    AnalyzeChunk(text);
    EXPECT_LE(Count(), 246);
    // A token whose words no longer fit stays one literal item.
    EXPECT_EQ(TextOf(Count()), "walk-play#");
    for (std::int16_t k = 1; k <= Count(); ++k)
        ASSERT_NE(TermAt(*context, k), nullptr) << k;
}

TEST_F(HyphenatedWordTest, ShortTokensAreLeftToTheStage) {
    for (const char *token : {"-x", "x-", "a-b", "ab"}) {
        context->lexColl.reset(new feframework::LexColl);
        context->itemCount = 1;
        std::memset(context->scan.tokenCopy.data(), 0, context->scan.tokenCopy.size());
        std::strcpy(context->scan.tokenCopy.data(), token);
        std::strcpy(context->lexical.wordText.data(), token);
        EXPECT_EQ(AnalyzeHyphenatedWord(*context), 0) << token;
    }
}

TEST_F(HyphenatedWordTest, ASecondWordLikeMadeAfterAnAdjectiveKeepsTheAdjective) {
    context->lexColl.reset(new feframework::LexColl);
    context->itemCount = 1;
    char word[41] = "red-made";
    std::strcpy(context->scan.tokenCopy.data(), word);
    CompoundRecord record{};
    EXPECT_EQ(AnalyzeHyphenatedCompound(*context, word, record, 0), kCompoundWhole);
    EXPECT_STREQ(record.Translation, "rouge#");
    // "a" and "i" are never words of a compound: with an unknown word the token stays whole.
    char single[41] = "a-zorb";
    std::strcpy(context->scan.tokenCopy.data(), single);
    EXPECT_EQ(AnalyzeHyphenatedCompound(*context, single, record, 0), kCompoundLiteral);
}

} // namespace
} // namespace efxlat::testing
