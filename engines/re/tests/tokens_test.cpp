/*
 * Checks how ClassifyToken cuts one token from the sentence text, and the character class table
 * declared in character_classes.h. Load places a chunk in a fresh context, and Cut runs the
 * tokenizer from a given position, returning the token and leaving its class, length and end
 * position in the fixture. A test can therefore walk through a chunk by passing the stored
 * position on to the next Cut, and use Text to see whether the sentence text itself was altered.
 */
#include "character_classes.h"
#include "re_tokens.h"

#include "platform/oem_literal.h"
#include "rupair/chunk_state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace rexlat {
namespace {

// A context whose sentence text is the given chunk, blanks behind it.
class Tokens : public ::testing::Test {
protected:
    void Load(std::string_view chunk) {
        context = std::make_unique<TranslationContext>();
        context->chunk.sentenceBuffer =
            std::make_unique<unsigned char[]>(rupair::kSentenceBufferSize);
        // Blanks end a token, so the rest of the buffer must hold them and not the zeros that
        // make_unique leaves.
        std::memset(context->SentenceText(), ' ', rupair::kSentenceBufferSize);
        std::memcpy(context->SentenceText(), chunk.data(), chunk.size());
        // Only the chunk is counted; the blanks behind it lie outside chunkLength.
        context->chunk.chunkLength = static_cast<std::int16_t>(chunk.size());
    }
    // Cuts the token at position; answers it and leaves class, length and position.
    std::string Cut(std::int16_t from = 0) {
        char token[kTokenTextSize];
        // Filling with 'x' exposes a missing terminator: the string built from the array would
        // then run on into the filler.
        std::memset(token, 'x', sizeof token);
        position = from;
        ClassifyToken(*context, token, tokenClass, length, position);
        return token;
    }
    std::string Text() const {
        return std::string(reinterpret_cast<const char *>(context->SentenceText()),
                           context->chunk.chunkLength);
    }

    std::unique_ptr<TranslationContext> context;
    // The starting values '?' and -1 differ from the results the tests expect, so an output that
    // ClassifyToken leaves unset shows up.
    char tokenClass = '?';
    std::int16_t length = -1;
    std::int16_t position = -1;
};

TEST_F(Tokens, ClassesFollowTheCharacters) {
    struct Case {
        std::string text;
        char tokenClass;
    };
    // The class depends on the neighbours of a sign as well as on the sign. A hyphen alone is 'Z',
    // before a digit it gives 'H', and before or between Cyrillic letters 'W'. A comma keeps a
    // number at 'H' but turns a Cyrillic word into 'N'.
    const Case cases[] = {
        {std::string(platform::oem866("слово").view()), 'W'},
        {std::string(platform::oem866("Ёлка").view()), 'W'},
        {"12", 'H'},
        {"1.5", 'H'},
        {"1,5", 'H'},
        {std::string(platform::oem866("а12").view()), 'N'},
        {std::string(platform::oem866("12а").view()), 'N'},
        {"USA", 'N'},
        {"-", 'Z'},
        {"(", 'Z'},
        {std::string(platform::oem866("-то").view()), 'W'},
        {std::string(platform::oem866("/их").view()), 'W'},
        {"-1", 'H'},
        {std::string(platform::oem866("кто-то").view()), 'W'},
        {std::string(platform::oem866("кто,то").view()), 'N'},
        {"\x01" + std::string(platform::oem866("да").view()), 'G'},
        {"\x01"
         "a",
         'N'},
        {"\x01.", 'N'},
        {"\xB4", 'Z'},
        {"~", ' '},
        {"$", 'Z'},
    };
    for (const Case &c : cases) {
        // The second word proves that the cut stops at the blank and not at the end of the chunk.
        Load(c.text + " next");
        EXPECT_EQ(Cut(), c.text);
        EXPECT_EQ(tokenClass, c.tokenClass) << c.text;
        EXPECT_EQ(length, static_cast<std::int16_t>(c.text.size()));
        EXPECT_EQ(position, static_cast<std::int16_t>(c.text.size()));
    }
}

TEST_F(Tokens, TheNextTokenStartsAfterTheBlank) {
    Load(std::string(platform::oem866("он здесь").view()));
    EXPECT_EQ(Cut(), std::string(platform::oem866("он").view()));
    // The first cut ends on the blank at position 2, so the next one starts at 3 and its five
    // letters end at 8, the length of the chunk.
    EXPECT_EQ(Cut(static_cast<std::int16_t>(position + 1)),
              std::string(platform::oem866("здесь").view()));
    EXPECT_EQ(position, 8);
    // At the chunk's end there is no token.
    EXPECT_EQ(Cut(position), "");
    EXPECT_EQ(tokenClass, ' ');
    EXPECT_EQ(length, 0);
}

TEST_F(Tokens, ARunPastThirtyNineCharactersIsOneTokenUpToTheBlank) {
    const std::string letter(platform::oem866("д").view());
    std::string word39;
    for (int k = 0; k < 39; ++k)
        word39 += letter;
    // Exactly 39 letters still form an ordinary word; the class '0' appears only with a longer
    // run.
    Load(word39);
    EXPECT_EQ(Cut(), word39);
    EXPECT_EQ(tokenClass, 'W');
    EXPECT_EQ(context->chunk.chunkLength, 39);

    // The token holds the first 39 characters; the text is left as it was and the position
    // moves to the blank after the whole run.
    Load(word39 + letter + letter + " x");
    EXPECT_EQ(Cut(), word39);
    EXPECT_EQ(tokenClass, '0');
    // Length and position part here: 39 characters are kept, but the run has 41, so the position
    // is 41. The chunk counts 43 with the blank and "x".
    EXPECT_EQ(length, 39);
    EXPECT_EQ(position, 41);
    EXPECT_EQ(context->chunk.chunkLength, 43);
    EXPECT_EQ(context->chunk.insertedBlanks, 0);
    EXPECT_EQ(Text(), word39 + letter + letter + " x");
    // Position 41 is the blank, so the next token starts at 42.
    EXPECT_EQ(Cut(42), "x");
}

TEST_F(Tokens, AFullBufferIsCutWithoutWritingPastIt) {
    std::string text(rupair::kSentenceBufferSize - 1, 'a');
    Load(text);
    // Leaves 45 letters up to the end of the chunk, more than the 39 a token holds, so the long
    // run is met at the very end of the buffer.
    const std::int16_t start = static_cast<std::int16_t>(text.size() - 45);
    EXPECT_EQ(Cut(start), std::string(39, 'a'));
    EXPECT_EQ(tokenClass, '0');
    EXPECT_EQ(context->chunk.chunkLength, static_cast<std::int16_t>(text.size()));
}

TEST_F(Tokens, SeparatorsOfTranslationTextsAreHeldApartFromThem) {
    struct Case {
        const char *text;
        const char *token;
    };
    // An ampersand is replaced only inside a longer token, a number sign also when it stands
    // alone. The literals are split because a hex escape would otherwise take the following 'b' as
    // another digit.
    const Case cases[] = {{"a&b", "a\xDD"
                                  "b"},
                          {"&", "&"},
                          {"#", "\xC6"},
                          {"a#b", "a\xC6"
                                  "b"}};
    for (const Case &c : cases) {
        Load(c.text);
        EXPECT_EQ(Cut(), c.token);
        // The sentence text keeps its characters.
        EXPECT_EQ(Text(), c.text);
    }
}

TEST_F(Tokens, AnAltApostropheInsideAWordBecomesAnApostrophe) {
    const std::string word = std::string(platform::oem866("д").view()) + "\xC2" +
                             std::string(platform::oem866("Артаньян").view());
    Load(word);
    const std::string expected = std::string(platform::oem866("д").view()) + "'" +
                                 std::string(platform::oem866("Артаньян").view());
    EXPECT_EQ(Cut(), expected);
    EXPECT_EQ(tokenClass, 'W');
    // Unlike the separators above, this replacement is also written back to the sentence text.
    EXPECT_EQ(Text(), expected);

    // At the start of a token 0xC2 has no letter before it, so token and text both keep it.
    Load("\xC2"
         "a");
    EXPECT_EQ(Cut(), "\xC2"
                     "a");
    EXPECT_EQ(tokenClass, 'N');
    EXPECT_EQ(Text(), "\xC2"
                      "a");
}

TEST(CharacterClasses, EachCharacterHasItsOneClass) {
    struct Case {
        unsigned char c;
        std::uint8_t bits;
    };
    // The rows include places where a class breaks off: 0xF0 is a capital and 0xF1 a small letter,
    // and 0xC2 is inner punctuation between the graphics 0xC1 and 0xC3.
    const Case cases[] = {
        {'a', kSmallLatin},
        {'Z', kCapitalLatin},
        {0xA0, kSmallCyrillic},
        {0xEF, kSmallCyrillic},
        {0xF1, kSmallCyrillic},
        {0x80, kCapitalCyrillic},
        {0xF0, kCapitalCyrillic},
        {0x00, kControlOrGraphic},
        {0xC1, kControlOrGraphic},
        {0xC3, kControlOrGraphic},
        {0xFB, kControlOrGraphic},
        {0xFF, kControlOrGraphic},
        {'5', kDigit},
        {'\'', kInnerPunctuation},
        {'.', kInnerPunctuation},
        {'\\', kInnerPunctuation},
        {0xC2, kInnerPunctuation},
        {'!', kOuterPunctuation},
        {'"', kOuterPunctuation},
        {'`', kOuterPunctuation},
        {'}', kOuterPunctuation},
        {'<', kOuterPunctuation},
        {'>', kOuterPunctuation},
        {' ', 0},
        {'$', 0},
        {'&', 0},
        {'_', 0},
        {'=', 0},
        {0x7F, 0},
        {0xF2, 0},
        {0xFA, 0},
        {0xFE, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CharacterClasses[c.c], c.bits) << int(c.c);
    // Every value is one class or none.
    for (int c = 0; c < 256; ++c) {
        // bits & (bits - 1) removes the lowest set bit, so it is 0 only for no bit or a single
        // one: 4 & 3 is 0, but 6 & 5 is 4.
        const int bits = CharacterClasses[c];
        EXPECT_EQ(bits & (bits - 1), 0) << c;
    }
}

} // namespace
} // namespace rexlat
