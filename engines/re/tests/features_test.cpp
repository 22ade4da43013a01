// Feature access and conversions of the chunk's words, over a small word list.
#include "re_features.h"
#include "re_letter_sets.h"
#include "re_morphology.h"
#include "re_tables.h"

#include "platform/oem_literal.h"
#include "rupair/readings.h"
#include "rupair/word_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace rexlat {
namespace {

using rupair::WordNode;

constexpr std::int16_t kNoun = 750;
constexpr std::int16_t kAdjective = 850;

class Features : public ::testing::Test {
protected:
    void SetUp() override {
        saved = Tables().flex.header;
        Tables().flex.header[5] = 100;
        Tables().flex.header[15] = 700;
        Tables().flex.header[16] = 800;
        Tables().flex.header[17] = 900;
        context.words = std::make_unique<rupair::WordList>();
        SetEndingFunction(&NoForm);
    }
    void TearDown() override {
        SetEndingFunction(nullptr);
        Tables().flex.header = saved;
    }
    // An inflection table whose adjectives have no synthetic degrees.
    static void NoForm(DictHandle, std::uint8_t *out, std::int16_t, std::int16_t) {
        out[0] = 1;
        out[1] = '&';
    }

    // Appends a word: its code (blank-filled to 30) with the class letter at
    // 27, and one reading per (paradigm, text).
    WordNode &Add(const std::string &code, char wordClass,
                  std::initializer_list<std::pair<std::int16_t, const char *>> readings) {
        auto *node = new WordNode;
        node->codeString.fill(' ');
        std::memcpy(node->codeString.data(), code.data(), std::min<std::size_t>(code.size(), 30));
        node->codeString[27] = wordClass;
        for (const auto &[paradigm, text] : readings)
            rupair::AddReadingWithVariant(*node, paradigm, 1, text, 1);
        context.words->InsertItem(static_cast<std::int16_t>(context.words->GetCount() + 1), node);
        return *node;
    }
    std::string Code(std::int16_t word, int from, int count) {
        return std::string(context.words->Node(word)->codeString.data() + from,
                           static_cast<std::size_t>(count));
    }
    int Readings(std::int16_t word) { return context.words->Node(word)->GetCount(); }

    std::array<std::int16_t, 18> saved{};
    TranslationContext context;
};

TEST_F(Features, BlocksFollowTheClassCharacter) {
    Add("n1234567890abcdefghijk", 'n', {{kNoun, "dog"}});
    Add("x1234567abcdefghij", 'x', {{kAdjective, "big"}});
    Add("01234567890d3456", '\xA7', {{kAdjective, "well"}});
    Add("                             L", 'n', {});
    EXPECT_EQ(GetNounFeature(context, 1, 1), '1');
    EXPECT_EQ(HasNounReading(context, 1), 1);
    EXPECT_EQ(GetAdjectiveFeature(context, 1, 0), 0);   // a noun has no adjective block
    EXPECT_EQ(GetAdjectiveFeature(context, 2, 0), 'a'); // block at 8
    EXPECT_EQ(GetAdverbFeature(context, 3, 0), 'd');    // block at 11
    EXPECT_EQ(CanBeAdjective(context, 2), 1);
    EXPECT_EQ(CanBeVerb(context, 1), 0);
    EXPECT_EQ(CanBeAdverb(context, 3), 1);
    // A class without a verb block refers to the capital mark.
    context.words->Node(4)->codeString[29] = 'L';
    EXPECT_EQ(GetVerbFeaturePtr(context, 4, 3), 'L');
}

TEST_F(Features, WordOutsideTheListIsNoWord) {
    Add("n", 'n', {{kNoun, "dog"}});
    for (const std::int16_t word : {0, 2, -1, 250}) {
        EXPECT_EQ(GetNounFeature(context, word, 0), 0) << word;
        EXPECT_EQ(HasNounReading(context, word), 0) << word;
        EXPECT_EQ(CanBeVerb(context, word), 0) << word;
        EXPECT_EQ(GetVerbFeaturePtr(context, word, 0), 0) << word;
        ConvertToNoun(context, word);
        ConvertToAdjective(context, word);
        ConvertToPredicateReading(context, word);
        SetOrdinalSuffix(context, word);
        std::int16_t at = word;
        EXPECT_EQ(MergeDegreeWord(context, &at, 1), 0) << word;
        EXPECT_EQ(ApplyDegree(context, &at, 1, 4), 0) << word;
        EXPECT_EQ(at, word);
    }
    EXPECT_EQ(context.words->GetCount(), 1);
    EXPECT_EQ(Code(1, 0, 1), "n");
}

TEST_F(Features, Conversions) {
    // A class 'y' word becomes the adjective 'v' and keeps positions 11-14.
    Add("y234567890ABCDEFGHIJKLMNOP", 'y', {{kAdjective, "open"}, {kNoun, "opening"}});
    ConvertToAdjective(context, 1);
    EXPECT_EQ(Code(1, 0, 5), "v3rm7");
    EXPECT_EQ(Code(1, 11, 4), "BCDE");
    EXPECT_EQ(Code(1, 15, 11), std::string(11, ' '));
    EXPECT_EQ(Code(1, 27, 1), "v");
    EXPECT_EQ(Readings(1), 1);
    // A class 'e' word keeps its code.
    Add("e2345", 'e',
        {{kAdjective, "\xAF"
                      "able"}});
    ConvertToAdjective(context, 2);
    EXPECT_EQ(Code(2, 0, 5), "e2345");
    // A noun without a noun-range reading keeps its readings but its class
    // and code change.
    Add("k234567890ABCDEFGHIJKLMNOP", 'k', {{kAdjective, "red"}});
    ConvertToNoun(context, 3);
    EXPECT_EQ(Code(3, 0, 1), "n");
    EXPECT_EQ(Code(3, 27, 1), "n");
    EXPECT_EQ(Code(3, 11, 16), std::string(16, ' '));
    EXPECT_EQ(Readings(3), 1);
    // The predicate reading of 'q' takes the capital mark into position 14.
    Add("q23456789012345abcdefghijkl", 'q', {{kAdjective, "ready"}});
    context.words->Node(4)->codeString[29] = 'L';
    ConvertToPredicateReading(context, 4);
    EXPECT_EQ(Code(4, 0, 1), "\xED");
    EXPECT_EQ(Code(4, 1, 11), "bcdefghijkl");
    EXPECT_EQ(Code(4, 12, 3), "00L");
    EXPECT_EQ(Code(4, 29, 1), " ");
    // A preposition keeps only its marked translation.
    Add("l", 'l', {{32000, "!in"}, {32000, "inside"}});
    ConvertToPreposition(context, 5);
    EXPECT_EQ(Code(5, 0, 1), "p");
    EXPECT_EQ(Readings(5), 1);
    // The marked translation is kept (its marker letter taken off).
    EXPECT_STREQ(context.words->Node(5)->Reading(0)->Variant(0)->text.data(), "in");
}

TEST_F(Features, DegreeOperations) {
    Add("d      d", 'd', {{32000, "more"}});
    Add("a", 'a', {{kAdjective, "nice"}});
    std::int16_t word = 2;
    // A count above one changes nothing.
    EXPECT_EQ(ApplyDegree(context, &word, 2, 1), 0);
    // After a word whose position 7 is 'd', only the code marks change.
    EXPECT_EQ(MergeDegreeWord(context, &word, 1), 0);
    EXPECT_EQ(Code(2, 4, 2), "ty");
    EXPECT_EQ(context.words->GetCount(), 2);
    // The first word of the chunk has nothing to merge.
    word = 1;
    EXPECT_EQ(MergeDegreeWord(context, &word, 1), 0);
    // With no synthetic form the degree word goes in front of the text.
    context.words->Node(1)->codeString[7] = ' ';
    word = 2;
    EXPECT_EQ(MergeDegreeWord(context, &word, 1), 1);
    EXPECT_EQ(word, 1);
    EXPECT_EQ(context.words->GetCount(), 1);
    EXPECT_STREQ(context.words->Node(1)->Reading(0)->Variant(0)->text.data(), "more nice");
    StripMoreOrMuch(context, 1, 1);
    EXPECT_STREQ(context.words->Node(1)->Reading(0)->Variant(0)->text.data(), "nice");
}

// A letter set made at compile time answers for every byte as the set's letters say: the
// letters of code page 866 above 0x7F as well, and never the terminator 0.
TEST(LetterSets, EveryByteAnswersAsTheLettersSay) {
    struct Case {
        LetterSet set;
        std::string letters;
    };
    const Case cases[] = {
        {MakeLetterSet(".?!"), ".?!"},
        {MakeLetterSet(platform::oem866("[qvyжлпю").view()),
         std::string(platform::oem866("[qvyжлпю").view())},
        {MakeLetterSet(std::string_view("a\0b", 3)), "ab"},
        {MakeLetterSet(""), ""},
    };
    for (const Case &c : cases)
        for (int b = 0; b < 256; ++b) {
            const auto letter = static_cast<char>(b);
            const bool member = b != 0 && c.letters.find(letter) != std::string::npos;
            EXPECT_EQ(c.set(letter), member) << c.letters << " byte " << b;
            EXPECT_EQ(c.set(static_cast<unsigned char>(b)), member) << c.letters << " byte " << b;
        }
}

} // namespace
} // namespace rexlat
