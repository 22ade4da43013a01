// The compound splitter, the elisions, the inverted pronouns and the spelling variants on the
// sample dictionary, through the tokeniser.
#include "compounds.h"

#include "data_files.h"
#include "fe_context.h"
#include "token_case.h"
#include "token_paths_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

using Compounds = TokenPathTest;

std::vector<std::string> Texts(const Compounds &, const feframework::LexColl &list) {
    std::vector<std::string> out;
    for (std::int16_t i = 1; i <= list.GetCount(); ++i)
        out.push_back(list.TermAt(i)->text.data());
    return out;
}

TEST_F(Compounds, SpellingVariantsEnd) {
    Chunk("x");
    context->itemCount = 3;
    context->lexical.capitalMark = ' ';
    char coeur[41] = {'c', static_cast<char>(0xB3), 'u', 'r', 0};
    EXPECT_EQ(NextSpellingVariant(*context, coeur), 1);
    EXPECT_STREQ(coeur, "coeur");
    char last[41] = {'s', static_cast<char>(0xB3), 0};
    EXPECT_EQ(NextSpellingVariant(*context, last), 0);
    EXPECT_EQ(std::string(last), std::string("s\xB3"));
    // Capitalised: "ete" walks é, è, ê, ë, then stops.
    context->lexical.capitalMark = 'L';
    char ete[41] = "ete";
    for (const unsigned char first : {0x82, 0x8A, 0x88, 0x89}) {
        ASSERT_EQ(NextSpellingVariant(*context, ete), 1);
        EXPECT_EQ(static_cast<unsigned char>(ete[0]), first);
        EXPECT_STREQ(ete + 1, "te");
    }
    EXPECT_EQ(NextSpellingVariant(*context, ete), 0);
    // Neither capitalised nor first: no accent.
    context->lexical.capitalMark = ' ';
    char plain[41] = "ete";
    EXPECT_EQ(NextSpellingVariant(*context, plain), 0);
    EXPECT_STREQ(plain, "ete");
    // A text longer than a word is never written past its terminator.
    char key[60] = {};
    std::memset(key, 'a', 50);
    key[10] = static_cast<char>(0xB3);
    EXPECT_EQ(NextSpellingVariant(*context, key), 1);
    EXPECT_EQ(std::strlen(key), 50u);
}

// Where the quick test says a text has no spelling, lowering it and walking its spellings
// (what the phrase retry would do) must change nothing: no variant, no accented capital
// noted. Every byte is tried at the front, second and later place of a key, with the accent
// step closed and open; a few texts must keep the walk.
TEST_F(Compounds, TextsWithoutSpellingsNeedNoWalk) {
    Chunk("x");
    context->itemCount = 3;
    int skipped = 0;
    for (const char mark : {' ', 'L'}) {
        context->lexical.capitalMark = mark;
        for (int b = 1; b < 256; ++b) {
            for (const std::size_t at : {0u, 1u, 5u}) {
                std::string text = "chat dort";
                text.insert(at, 1, static_cast<char>(b));
                SCOPED_TRACE(::testing::Message()
                             << "byte " << b << " at " << at << " mark '" << mark << "'");
                if (MayHaveSpellingVariant(*context, text.c_str()))
                    continue;
                ++skipped;
                char lowered[kLookupKeyLength + 1] = {};
                std::memcpy(lowered, text.data(), text.size());
                auto length = static_cast<std::int16_t>(text.size());
                std::int16_t answer = 0;
                char capital = ' ';
                context->token.accentedCapital = 0;
                NormalizeTokenCase(*context, lowered, &length, &answer, &capital);
                EXPECT_EQ(context->token.accentedCapital, 0);
                EXPECT_EQ(NextSpellingVariant(*context, lowered), 0);
                std::string asWritten = text;
                EXPECT_EQ(NextSpellingVariant(*context, asWritten.data()), 0);
            }
        }
    }
    // The test spares the walk for most texts: the closed accent step and plain letters.
    EXPECT_GT(skipped, 3 * 128);
    context->lexical.capitalMark = ' ';
    EXPECT_FALSE(MayHaveSpellingVariant(*context, "le chat dort"));
    EXPECT_FALSE(MayHaveSpellingVariant(*context, "LE CHAT \x82t\x82"));
    for (const char *text : {"c\xB3ur", "C\xB4UR", "\x91on", "x \x92on", "l'\x90t\x82"})
        EXPECT_TRUE(MayHaveSpellingVariant(*context, text)) << text;
    context->lexical.capitalMark = 'L';
    EXPECT_TRUE(MayHaveSpellingVariant(*context, "ete"));
}

TEST_F(Compounds, ApostropheSplitNeedsAnApostrophe) {
    Chunk("chat .");
    context->itemCount = 1;
    std::strcpy(context->lexical.wordText.data(), "chat");
    EXPECT_EQ(SplitAtApostrophe(*context), 0);
}

TEST_F(Compounds, TokensAndTheirItems) {
    struct Case {
        const char *sentence;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"l'homme .", {"l'", "homme", "."}},
        {"aujourd'hui .", {"aujourd'hui", "."}},
        {"mangent-ils ?", {"ils", "mang", "?"}},
        {"parle-t-il ?", {"il", "parle", "?"}},
        // «en», an adverb of place for «aller» (which governs no «de»), goes behind the verb.
        {"va-t'en .", {"t'", "va", "en"}},
        {"-l'on .", {"-", "l'", "on", "."}},
        {"xyzzy-il .", {"il", "xyzzy", "."}},
        {"quatre-vingt-dix .", {"quatre-vingt-dix", "."}},
        {"soixante-mille .", {"soixante", "mille", "."}},
        {"week-end .", {"weekend", "."}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sentence);
        Tokenize(c.sentence);
        std::vector<std::string> texts = Texts(*this, *context->lexColl);
        if (texts.size() > c.texts.size())
            texts.resize(c.texts.size());
        EXPECT_EQ(texts, c.texts);
    }
}

TEST_F(Compounds, AHyphenInFrontOfAnElision) {
    Tokenize("-l'on .");
    ASSERT_GE(Count(), 3);
    EXPECT_EQ(Text(1), "-");
    EXPECT_EQ(Item(1).codes[27], '-');
    EXPECT_EQ(Parts(2), "the");
}

TEST_F(Compounds, AnUnknownVerbBehindAPronoun) {
    Tokenize("xyzzy-il .");
    ASSERT_GE(Count(), 2);
    EXPECT_EQ(Codes(2, 16), "v000000000000000");
    EXPECT_EQ(Item(2).codes[17], '-');
}

TEST_F(Compounds, APossessive) {
    Tokenize("Peter's chat's .");
    ASSERT_GE(Count(), 4);
    EXPECT_EQ(Parts(1), "of");
    EXPECT_EQ(Item(2).codes[8], 'n');
    const std::int16_t nounBase = Tables().bounds.nounBase;
    EXPECT_EQ(Parts(2), "Peter/" + std::to_string(nounBase + 21) + "/1");
    EXPECT_EQ(Item(4).codes[8], 'l');
    EXPECT_EQ(Item(4).codes[14], 'U');
    EXPECT_EQ(Parts(4), "chat/" + std::to_string(nounBase + 1) + "/1");
}

TEST_F(Compounds, JoinedParts) {
    // The first part with its hyphen and the second: one item, the first part's words first.
    Tokenize("porte-monnaie .");
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Parts(1), "holder/51/1|change/51/1");
    // Two adjectives that neither keep test favours: three items, the hyphen in the middle.
    Tokenize("sourd-muet .");
    ASSERT_EQ(Count(), 4);
    EXPECT_EQ(Text(2), "-");
    EXPECT_EQ(Item(2).codes[0], '-');
    EXPECT_EQ(Item(2).codes[27], '-');
    // Two numerals, the first of them a unit: one numeral item.
    Tokenize("deux-trois .");
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Item(1).codes[0], 'h');
    EXPECT_EQ(Parts(1), "two|-|three");
    // A noun and digits: the noun keeps its noun reading and the digits become a numeral.
    Tokenize("le chat-123 .");
    ASSERT_EQ(Count(), 4);
    EXPECT_EQ(Parts(2), "cat/51/1");
    EXPECT_EQ(Text(3), "123");
    EXPECT_EQ(Item(3).codes[0], 'h');
    // Two numerals, the first of them a ten (units digit 0): two numeral items, which the
    // number rules join later. («vingt-deux» is an entry of its own.)
    Tokenize("vingt-mille .");
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Parts(1), "twenty");
    EXPECT_EQ(Parts(2), "thousand");
    // An unknown first part goes in front of the known second.
    Tokenize("xyz-chat .");
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Parts(1).substr(0, 4), "xyz-");
}

// A token ending in «-là» whose first part is an inflected form: the class join of the form and
// «là», with capitals or without.
TEST_F(Compounds, AnInflectedFormBeforeLa) {
    for (const char *token : {"chats-l\x85 .", "Chats-l\x85 .", "grands-l\x85 ."}) {
        Tokenize(token);
        ASSERT_EQ(Count(), 3) << token;
        EXPECT_EQ(Parts(1), std::strchr(token, 'g') != nullptr ? "bi/73/1" : "cat/51/2") << token;
        EXPECT_EQ(Parts(2), "there") << token;
    }
}

TEST_F(Compounds, NearTheItemLimitATokenStaysWhole) {
    std::string text;
    for (int i = 0; i < kMostTokens - 1; ++i)
        text += "oui ";
    text += "porte-monnaie .";
    Tokenize(text);
    ASSERT_EQ(Count(), kMostTokens);
    EXPECT_EQ(Text(kMostTokens), "porte-monnaie");
}

TEST_F(Compounds, SeparatorsAndPrefixes) {
    // A leading hyphen whose rest is a word: the hyphen item, then the word.
    Tokenize("-toi .");
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Text(1), "-");
    EXPECT_EQ(Item(1).codes[0], '-');
    EXPECT_EQ(Text(2), "toi");
    // A prefix of the PREFIX table and a word: one item, the rendering and "-" in front.
    Tokenize("anti-guerre .");
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Parts(1), "anti-war/51/1");
    // A token whose last piece is no pronoun is not peeled: "ciel" is no pronoun, and the
    // unknown parts stay one literal item.
    Tokenize("arc-en-ciel .");
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Text(1), "arc-en-ciel");
    // A hyphen first is never peeled as a pronoun: "-le" is the hyphen and the article.
    Tokenize("-le .");
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Text(1), "-");
    EXPECT_EQ(Text(2), "le");
}

TEST_F(Compounds, CapitalisedCompounds) {
    // Two first names: one item, the first name's text with "-" and the second as written.
    Tokenize("Marie-Pierre .");
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Parts(1), "Marie-Pierre");
    EXPECT_EQ(Text(1), "marie");
    // Tried with its capitals first, then lower-cased.
    Tokenize("Porte-Monnaie .");
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Parts(1), "holder/51/1|change/51/1");
}

TEST_F(Compounds, ElisionsAndTheSentence) {
    // The apostrophe becomes a blank of the sentence and the rest is the next token.
    Tokenize("l'homme .");
    EXPECT_EQ(context->sentenceText[1], ' ');
    // "quatre-vingt-mille": «quatre-vingt» is found whole and the hyphen behind it becomes a
    // blank.
    Tokenize("quatre-vingt-mille .");
    EXPECT_EQ(context->sentenceText[12], ' ');
    // "'s" alone is no possessive; "d'" in front of a compound found whole.
    Tokenize("d'avant-guerre .");
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Text(1), "d'");
    EXPECT_EQ(Text(2), "avant-guerre");
    Tokenize("'s .");
    EXPECT_GE(Count(), 2);
}

TEST_F(Compounds, SeparatorRunsAndLastTokens) {
    // Runs of separators and separators at the end of the chunk: literal items, nothing read
    // past the token (the text behind the run is untouched).
    const std::string runs[] = {"a" + std::string(39, '-'),
                                "l" + std::string(39, '\''),
                                "-" + std::string(39, '\''),
                                "l'",
                                "a-",
                                "a'"};
    for (const std::string &run : runs) {
        SCOPED_TRACE(run);
        Tokenize(run);
        ASSERT_GE(Count(), 1);
        EXPECT_LE(context->lexical.sentencePos, context->chunk.sentenceLength + 1);
        std::string all;
        for (std::int16_t i = 1; i <= Count(); ++i)
            all += Text(i);
        for (const char c : all)
            EXPECT_TRUE(run.find(c) != std::string::npos) << all;
    }
}

TEST_F(Compounds, ItemsKeepTheOrderOfTheirSourcePositions) {
    // Pronouns and elided words moved in front of their verb keep the source positions in
    // order, so that every item's span follows the one before.
    for (const char *sentence :
         {"il mangent-ils ?", "qu'a-t-il ?", "l'homme d'avant-guerre .", "moi donne-le-moi ."}) {
        SCOPED_TRACE(sentence);
        Tokenize(sentence);
        for (std::int16_t i = 2; i <= Count(); ++i)
            EXPECT_LE(Item(i - 1).sourcePos, Item(i).sourcePos) << i;
    }
}

TEST_F(Compounds, AMovedItemLeavesTheSourcePositionsInPlace) {
    Tokenize("le chat .");
    ASSERT_EQ(Count(), 3);
    const std::int16_t first = Item(1).sourcePos;
    const std::int16_t second = Item(2).sourcePos;
    ASSERT_LT(first, second);
    compound::SwapItems(*context, 1, 2);
    EXPECT_EQ(Text(1), "chat");
    EXPECT_EQ(Text(2), "le");
    EXPECT_EQ(Item(1).sourcePos, first);
    EXPECT_EQ(Item(2).sourcePos, second);
    // A position outside the list changes nothing.
    compound::SwapItems(*context, 3, 4);
    EXPECT_EQ(Text(3), ".");
}

} // namespace
} // namespace fexlat::testing
