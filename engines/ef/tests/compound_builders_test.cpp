// The builders of hyphenated compounds on records made for each case: numeral compounds,
// participle compounds, the word-class joins and the preposition compounds.
#include "compound_record.h"
#include "context_fixture.h"

#include "frame/terms.h"
#include "lexical/compound_builders.h"
#include "lexical/compound_parts.h"
#include "lexical/derived_words.h"
#include "lexical/lexical_services.h"
#include "lexical/presyntax.h"
#include "lexical/slash_words.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace compound_builders_test {

constexpr std::int16_t kLit = feframework::kLiteralParadigm;

} // namespace compound_builders_test

using compound_builders_test::kLit;

class CompoundBuildersTest : public EfItemOneTest {};

TEST_F(CompoundBuildersTest, ANumeralBeforeANounOrAnAdjectiveIsOneAdjective) {
    const CompoundRecord year = MadeRecord("year", "n00b",
                                           "ann\x82"
                                           "e#",
                                           {{4, 1}});
    const CompoundRecord day = MadeRecord("day", "n00a", "jour#", {{1, 1}});
    struct Case {
        CompoundRecord first;
        CompoundRecord second;
        const char *translation;
    };
    const Case cases[] = {
        // "one" and "1" keep the noun's form; any other numeral makes it plural. The noun's
        // code position 3 chooses "de" or "Ã ".
        {MadeRecord("one", "h000", "un#", {{kLit, 0}}), year,
         "\x85 un&ann\x82"
         "e#"},
        {MadeRecord("1", "h000", "1#", {{kLit, 0}}), year,
         "\x85 1&ann\x82"
         "e#"},
        {MadeRecord("two", "h000", "deux#", {{kLit, 0}}), year,
         "\x85 deux&ann\x82"
         "es#"},
        {MadeRecord("ten", "h000", "dix#", {{kLit, 0}}), day, "de dix&jours#"},
        // No noun: the second word joins with a hyphen, without "de" or "Ã ".
        {MadeRecord("ten", "h000", "dix#", {{kLit, 0}}),
         MadeRecord("black", "a000", "noir#", {{61, 1}}), "dix&-noir#"},
        // The ordinal of a compound numeral.
        {MadeRecord("twenty", "h000", "vingt#", {{kLit, 0}}),
         MadeRecord("first", "a000", "premi#", {{67, 1}}), "vingt&-et-uni\x8Ame#"},
        // Two numerals: the second after the first.
        {MadeRecord("twenty", "h000", "vingt#", {{kLit, 0}}),
         MadeRecord("five", "h000", "cinq#", {{kLit, 0}}), "vingt&cinq#"},
    };
    for (const Case &c : cases) {
        CompoundRecord out{};
        BuildNumberCompound(*context, c.first, c.second, out);
        EXPECT_STREQ(out.Translation, c.translation) << c.first.Text << "-" << c.second.Text;
        if (c.second.Codes[0] != 'h') {
            EXPECT_EQ(std::string(out.Codes, 9), "a0000a00a") << c.second.Text;
            EXPECT_EQ(out.Codes[27], '-') << c.second.Text;
        }
        // Every part of the text keeps a pair of its own.
        EXPECT_NE(out.Paradigms[0], 0);
    }
}

TEST_F(CompoundBuildersTest, AParticipleCompoundLinksANounWithDe) {
    const CompoundRecord made = MadeRecord("made", "e00b", "fait#", {{kLit, 0}});
    struct Case {
        CompoundRecord first;
        const char *translation;
    };
    const Case cases[] = {
        // A noun: participle, "de", noun.
        {MadeRecord("hand", "n00a", "main#", {{4, 1}}), "fait&de&main#"},
        // A fixed-text first word: only its fixed renderings, nothing added.
        {MadeRecord("self", "a000", "auto#noir#", {{kLit, 0}, {61, 1}}), "auto&fait#"},
        // Neither: the participle joins the first word with a hyphen.
        {MadeRecord("black", "a000", "noir#", {{61, 1}}), "noir&-fait#"},
    };
    for (const Case &c : cases) {
        CompoundRecord out{};
        BuildParticipleCompound(*context, c.first, made, out);
        EXPECT_STREQ(out.Translation, c.translation) << c.first.Text;
        EXPECT_EQ(std::string(out.Codes, 4), "e00r") << c.first.Text;
        EXPECT_EQ(out.Codes[27], '-') << c.first.Text;
    }
}

TEST_F(CompoundBuildersTest, TheWordClassJoinsOrderAndLinkTheWords) {
    const CompoundRecord cat = MadeRecord("cat", "n00a", "chat#", {{1, 1}});
    const CompoundRecord black = MadeRecord("black", "a000", "noir#", {{61, 1}});
    CompoundRecord out{};
    // Adjective and noun: the noun first.
    JoinAdjectiveNoun(*context, black, cat, "black-cat", out);
    EXPECT_STREQ(out.Translation, "chat&noir#");

    // Noun and adjective: the adjective's position 3 gives the link, or none.
    struct LinkCase {
        char letter;
        const char *translation;
    };
    const LinkCase links[] = {
        {'3', "fond\x82&sur chat#"}, {'a', "fond\x82&de chat#"}, {'x', "fond\x82&chat#"}};
    for (const LinkCase &c : links) {
        CompoundRecord based = MadeRecord("based", "a000", "fond\x82#", {{kLit, 0}});
        based.Codes[3] = c.letter;
        JoinNounAdjective(*context, cat, based, "cat-based", out);
        EXPECT_STREQ(out.Translation, c.translation) << c.letter;
    }

    // Two nouns: the second first, "de" between.
    const CompoundRecord sugar = MadeRecord("sugar", "n00a", "sucre#", {{1, 1}});
    const CompoundRecord bowl = MadeRecord("bowl", "n00a", "bol#", {{1, 1}});
    JoinNounNoun(*context, sugar, bowl, 1, "sugar-bowl", out);
    EXPECT_STREQ(out.Translation, "bol&de sucre#");

    // Two adjectives: 'v' puts the first in form 5 before the second; 'x' joins them in order
    // with a hyphen.
    CompoundRecord red = MadeRecord("red", "a00v", "rouge#", {{kLit, 0}});
    JoinAdjectiveAdjective(*context, black, red, 1, "black-red", out);
    EXPECT_STREQ(out.Translation, "rouge&noirs#");
    red.Codes[3] = 'x';
    JoinAdjectiveAdjective(*context, black, red, 1, "black-red", out);
    EXPECT_STREQ(out.Translation, "noir&-rouge#");
    JoinAdjectiveAdjective(*context, black, red, 256, "blackred", out);
    EXPECT_STREQ(out.Translation, "noir&rouge#");
}

TEST_F(CompoundBuildersTest, APrepositionCompoundNeedsAPrepositionAndANoun) {
    const CompoundRecord up = MadeRecord("up", "d000", "haut#", {{kLit, 0}});
    const CompoundRecord to = MadeRecord("to", "p000", "\x85#", {{kLit, 0}});
    const CompoundRecord date = MadeRecord("date", "n00a", "date#", {{4, 1}});
    const CompoundRecord black = MadeRecord("black", "a000", "noir#", {{61, 1}});
    CompoundRecord out = MadeRecord("kept", "n000", "kept#", {{kLit, 0}});
    // A middle word that is no preposition, or a last word without a noun: declined, the
    // output untouched.
    EXPECT_EQ(BuildPrepositionCompound(*context, up, up, date, out), 0);
    EXPECT_EQ(BuildPrepositionCompound(*context, to, up, black, out), 0);
    EXPECT_EQ(BuildPrepositionAdjective(*context, up, date, out), 0);
    EXPECT_STREQ(out.Translation, "kept#");

    EXPECT_EQ(BuildPrepositionCompound(*context, to, up, date, out), 1);
    // The fixed link joins the noun's part: "à" and "-date".
    EXPECT_STREQ(out.Translation, "\x85 -date#");
    EXPECT_EQ(BuildPrepositionAdjective(*context, to, date, out), 1);
    EXPECT_EQ(std::string(out.Codes, 3), "a0p");
}

TEST_F(CompoundBuildersTest, VerbPartsAreFrozenAndMayBecomesTheMonth) {
    // Flag 0 only rebuilds the translation; a text without separators becomes empty.
    CompoundRecord record = MadeRecord("w", "v000", "march&vite#", {{141, 41}, {kLit, 0}});
    FreezeVerbParts(*context, record, 0);
    EXPECT_STREQ(record.Translation, "march&vite#");
    EXPECT_EQ(record.Paradigms[0], 141);
    record = MadeRecord("w", "v000", "march", {{141, 41}});
    FreezeVerbParts(*context, record, 0);
    EXPECT_STREQ(record.Translation, "");

    CompoundRecord may = MadeRecord("may", "v3000000m", "pouvoir#", {{kLit, 0}});
    MayAsMonth(*context, may);
    EXPECT_STREQ(may.Translation, "mai#");
    EXPECT_EQ(may.Codes[0], 'n');
    // Only the modal: another verb is left alone.
    CompoundRecord walk = MadeRecord("walk", "v000", "march#", {{141, 41}});
    MayAsMonth(*context, walk);
    EXPECT_STREQ(walk.Translation, "march#");
}

TEST_F(CompoundBuildersTest, NoIsTheAdverbNon) {
    CompoundRecord no = MadeRecord("no  ", "t000", "aucun#", {{kLit, 0}, {kLit, 0}});
    MakeNoAdverb(*context, no);
    EXPECT_STREQ(no.Translation, "non#");
    EXPECT_EQ(std::string(no.Codes, 8), "d0000000");
    EXPECT_EQ(no.Paradigms[1], 0);
    CompoundRecord cat = MadeRecord("cat", "n00a", "chat#", {{1, 1}});
    MakeNoAdverb(*context, cat);
    EXPECT_STREQ(cat.Translation, "chat#");
}

TEST_F(CompoundBuildersTest, DefiniteArticlesGoBeforeNounParts) {
    struct Case {
        CompoundRecord record;
        const char *translation;
    };
    const Case cases[] = {
        {MadeRecord("cat", "n00a", "chat#", {{1, 1}}), "le chat#"},
        {MadeRecord("cats", "n00a", "chat#", {{1, 2}}), "les chat#"},
        {MadeRecord("house", "n00b", "maison#", {{4, 1}}), "la maison#"},
        // Fixed text takes none; a record without a noun reading is left alone.
        {MadeRecord("cat", "n00a", "chat&ici#", {{1, 1}, {kLit, 0}}), "le chat&ici#"},
        {MadeRecord("black", "a000", "noir#", {{61, 1}}), "noir#"},
    };
    for (const Case &c : cases) {
        CompoundRecord record = c.record;
        AddDefiniteArticles(*context, record);
        EXPECT_STREQ(record.Translation, c.translation) << c.record.Text;
    }
}

TEST_F(CompoundBuildersTest, ASlashPartWithOtherReadingsKeepsItsMainOnes) {
    struct Case {
        CompoundRecord record;
        const char *pair; // the class pair afterwards
        const char *translation;
    };
    const Case cases[] = {
        // A verb that is also a preposition-like word: the verb.
        {MadeRecord("set", "gs", "mett#ensemble#", {{148, 41}, {kLit, 0}}), "v0", "mett#"},
        // A participle that is also a relative word: the participle.
        {MadeRecord("given", "zw", "donn\x82#\x82tant donn\x82#", {{141, 36}, {kLit, 0}}), "e0",
         "donn\x82#"},
        // Verb, noun and another reading: the verb and the noun, as one record.
        {MadeRecord("work", "gg", "travaill#travail#au travail#", {{141, 41}, {1, 1}, {kLit, 0}}),
         "gr", "travaill#travail#"},
        // Noun, adjective and another reading: the noun and the adjective.
        {MadeRecord("light", "02", "lumi\x8Are#l\x82ger#allum\x82#", {{2, 1}, {61, 1}, {kLit, 0}}),
         "08", "lumi\x8Are#l\x82ger#"},
        // Other readings only, or main readings only: as it is.
        {MadeRecord("and", "c0", "et#", {{kLit, 0}}), "c0", "et#"},
        {MadeRecord("cat", "n0", "chat#", {{1, 1}}), "n0", "chat#"},
    };
    for (const Case &c : cases) {
        CompoundRecord record = c.record;
        SplitSlashHomonym(*context, record);
        EXPECT_EQ(std::string(record.Codes, 2), c.pair) << c.record.Text;
        EXPECT_STREQ(record.Translation, c.translation) << c.record.Text;
    }
}

class DerivedWordTest : public EfChunkItemsTest {};

TEST_F(DerivedWordTest, SansCompoundsSlashWordsAndKeyTokensBecomeTheirItems) {
    struct Case {
        const char *text;
        std::vector<std::string> items;
        char classLetter; // of the first item, ' ' not checked
    };
    const Case cases[] = {
        // "Without X" in its written forms, with any letter case.
        {"sugar-free", {"sans sucre#"}, 'd'},
        {"No-sugar", {"sans sucre#"}, 'd'},
        {"WITHOUT-sugar", {"sans sucre#"}, 'd'},
        {"Free-of-sugar", {"sans sucre#"}, 'd'},
        {"with-out-sugar", {"sans sucre#"}, 'd'},
        // A rest without a noun reading is no sans-compound.
        {"without-here", {"sans#", "-#", "ici#"}, ' '},
        // "X-based" with a noun X; with two hyphens it is no suffix compound.
        {"milk-based", {"\x85 base&de lait#"}, 'a'},
        // A hyphen at either edge: a hyphen item before or after the word; a prefix of the
        // prefix table before its hyphen is its French rendering.
        {"-cat", {"-#", "chat#"}, '-'},
        {"cat-", {"chat#", "-#"}, 'n'},
        {"counter-", {"contre#", "-#"}, 'd'},
        {"-zorb", {"-zorb#"}, ' '},
        // "X-like" with a noun: «à» and the noun with its article.
        // (semblable, the preposition and the noun are three parts: the -like rule's).
        {"cat-like", {"semblable&\x85&le chat#"}, 'a'},
        // A word the dictionary holds without its hyphen.
        {"e-mail", {"courriel#"}, 'n'},
        // Key combinations and symbol tokens are kept as written.
        {"Shift-Tab", {"0Shift-Tab#"}, 'n'},
        // Slash alternatives: the reading both parts share (the pronouns' forms «il», «elle»
        // come from their paradigms, their stems empty).
        {"he/she", {"&/#"}, 'm'},
        {"and/or", {"et&/ou#"}, 'c'},
        // Three parts: the reading all of them share.
        {"and/or/and", {"et&/ou&/et#"}, 'c'},
        {"cat/dog/cat", {"chat&/chien&/chat#"}, 'n'},
        // Pronouns and conjunctions have no main reading: they join whole (the pronouns'
        // stems empty, as above).
        {"he/she/we", {"&/&/#"}, 'm'},
        {"and/or/but", {"et&/ou&/mais#"}, 'c'},
        // A lone letter is never a part: the token as written.
        {"i/o", {"0i/o#"}, ' '},
        // A slash at either end: the word and a slash item.
        {"and/", {"et#", "/#"}, 'c'},
        {"/and", {"/#", "et#"}, ' '},
    };
    for (const Case &c : cases) {
        AnalyzeChunk(c.text);
        ASSERT_EQ(Count(), static_cast<std::int16_t>(c.items.size())) << c.text;
        for (std::size_t k = 0; k < c.items.size(); ++k)
            EXPECT_EQ(TextOf(static_cast<std::int16_t>(k + 1)), c.items[k]) << c.text << " " << k;
        if (c.classLetter != ' ') {
            EXPECT_EQ(TermAt(*context, 1)->codes[0], c.classLetter) << c.text;
        }
        // Every item's source position lies inside the chunk, in order.
        for (std::int16_t k = 1; k <= Count(); ++k) {
            EXPECT_LE(TermAt(*context, k)->SourcePosition(),
                      static_cast<std::int16_t>(std::strlen(c.text)))
                << c.text << " " << k;
            if (k > 1) {
                EXPECT_LE(TermAt(*context, k - 1)->SourcePosition(),
                          TermAt(*context, k)->SourcePosition())
                    << c.text << " " << k;
            }
        }
    }
    // A hyphenated token with a symbol is an adverbial item kept as written; "well-known" is
    // no key combination.
    context->lexColl.reset(new feframework::LexColl);
    context->itemCount = 1;
    std::strcpy(context->scan.tokenCopy.data(), "x-y=z");
    EXPECT_EQ(RecognizeKeyCombination(*context, "x-y=z"), 1);
    EXPECT_EQ(TextOf(1), "0x-y=z#");
    EXPECT_EQ(TermAt(*context, 1)->codes[0], 'd');
    EXPECT_EQ(TermAt(*context, 1)->codes[165], 'x');
    EXPECT_EQ(RecognizeKeyCombination(*context, "well-known"), 0);
}

} // namespace
} // namespace efxlat::testing

namespace efxlat::testing {
namespace {

TEST_F(DerivedWordTest, AWordAndItsSlashNeverPassTheWordList) {
    // 245 words, then a word with a slash that would make two items: the list stays within
    // its 246, the token kept as written.
    std::string text;
    for (int k = 0; k < 245; ++k)
        text += "a ";
    text += "and/";
    AnalyzeChunk(text);
    EXPECT_LE(Count(), 246);
    for (std::int16_t k = 1; k <= Count(); ++k)
        ASSERT_NE(TermAt(*context, k), nullptr) << k;
}

// The sample's "room" as a noun that takes a code or a label ('c' at code position 5).
void LabelRoomReadExtDi(DictHandle set, const char *text, std::uint8_t onlyThis, DictEntryDi *word,
                        DictEntryDi *phrase, std::int16_t *phraseLength, std::uint8_t *mode,
                        std::int16_t *dictIndex, WordSlot *slots, std::int16_t *slotCount,
                        std::int32_t minSlots) {
    DHReadExtDi(set, text, onlyThis, word, phrase, phraseLength, mode, dictIndex, slots, slotCount,
                minSlots);
    const std::string headword(reinterpret_cast<const char *>(word->word), word->wordLength);
    if (headword == "room")
        word->codeString[5] = 'c';
}

TEST_F(DerivedWordTest, ASlashWordBesideANounOfALabelIsKeptAsWritten) {
    context->dictionary.readExtDi = &LabelRoomReadExtDi;
    struct Case {
        const char *text;
        std::string first; // the slash word's item
        char classLetter;
    };
    const Case cases[] = {
        // Before the noun, with a blank after it, and after it: the token as written.
        {"and/or room is here", "0and/or#", 'a'},
        {"room and/or", "0and/or#", 'a'},
        // Before another word, or before the noun at the end: the slash alternatives.
        {"and/or cat is here", "et&/ou#", 'c'},
        {"and/or room", "et&/ou#", 'c'},
    };
    for (const Case &c : cases) {
        AnalyzeChunk(c.text);
        const std::int16_t at = c.text[0] == 'r' ? 2 : 1;
        EXPECT_EQ(TextOf(at), c.first) << c.text;
        EXPECT_EQ(TermAt(*context, at)->codes[0], c.classLetter) << c.text;
    }
}

TEST_F(DerivedWordTest, WithOptionEightAnUnknownSlashWordIsTransliteratedAndKeepsItsEnd) {
    AnalyzeChunk("cat/zorb");
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(TextOf(1), "0cat/zorb#");
    context->host.optionWord |= kOptionTransliterateUnknown;
    AnalyzeChunk("cat/zorb");
    ASSERT_EQ(Count(), 1);
    // One alternative that ends as every other does, with the kept-as-written mark in front.
    EXPECT_EQ(TextOf(1), "0cat/zorb#");
    EXPECT_EQ(TermAt(*context, 1)->codes[0], 'd');
    EXPECT_EQ(TermAt(*context, 1)->codes[27], '\\');
}

} // namespace
} // namespace efxlat::testing
