// The contraction table of the French surface pass: articles and prepositions contracted,
// elisions before a vowel or h, the rows bound to an item's class or code, the word-boundary
// test on a pattern's first occurrence, and the 86-character bound of a translation.
#include "item_builder.h"

#include "clause/surface/contraction.h"
#include "frame/data_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace contraction_test {

constexpr std::int16_t kLit = 32000;

struct Case {
    const char *name;
    const char *classPair;
    std::string text;
    std::vector<std::pair<std::int16_t, std::int16_t>> pairs;
    std::vector<std::pair<int, char>> codes;
    std::string expected;
};

// Paradigms: nouns 1..59, adjectives 60..139, verbs 141..340.
class ContractionTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = Tables().bounds;
        FlexBounds &b = Tables().bounds;
        b.nounBase = 0;
        b.adjectiveBase = 60;
        b.verbBase = 140;
        b.verbParadigmCount = 200;
        b.verbEnd = 340;
    }
    void TearDown() override { Tables().bounds = saved; }
    void Put(const std::vector<Case> &items) {
        std::vector<BuiltItem> built;
        for (const Case &c : items)
            built.push_back({c.classPair, c.text, c.codes});
        PutItems(context, built);
        for (std::size_t k = 0; k < items.size(); ++k)
            for (std::size_t p = 0; p < items[k].pairs.size(); ++p) {
                At(static_cast<int>(k) + 1).paradigms[p] = items[k].pairs[p].first;
                At(static_cast<int>(k) + 1).formCodes[p] = items[k].pairs[p].second;
            }
    }
    SentenceItem &At(int k) { return (*context.sentenceItems)[static_cast<std::size_t>(k)]; }
    FlexBounds saved{};
    TranslationContext context;
};

TEST_F(ContractionTest, RowsContractAndElideWithinAPart) {
    const std::string longText(78, 'a');
    const std::vector<Case> cases = {
        {"article before a vowel",
         "n0",
         "le\x01"
         "arbre#",
         {{1, 1}},
         {},
         "l\x02"
         "arbre#"},
        {"article before h",
         "n0",
         "la\x01"
         "heure#",
         {{1, 1}},
         {},
         "l\x02"
         "heure#"},
        {"de le before a consonant", "n0", "de\x01le\x01livre#", {{1, 1}}, {}, "du\x01livre#"},
        {"de le before a vowel",
         "n0",
         "de\x01le\x01"
         "arbre#",
         {{1, 1}},
         {},
         "de\x01l\x02"
         "arbre#"},
        {"\x85 les",
         "n0",
         "\x85\x01les\x01"
         "chats#",
         {{1, 1}},
         {},
         "aux\x01"
         "chats#"},
        {"\x85 le", "n0", "\x85 le\x01mur#", {{1, 1}}, {}, "au\x01mur#"},
        {"de les", "n0", "de\x01les\x01murs#", {{1, 1}}, {}, "des\x01murs#"},
        {"\x85 le in a verb stays",
         "v0",
         "\x85\x01le\x01voir#",
         {{141, 1}},
         {},
         "\x85\x01le\x01voir#"},
        {"je before a vowel verb",
         "v0",
         "je\x01"
         "aime#",
         {{141, 1}},
         {},
         "j\x02"
         "aime#"},
        {"je outside a verb stays",
         "n0",
         "je\x01"
         "aime#",
         {{1, 1}},
         {},
         "je\x01"
         "aime#"},
        {"je before a consonant", "v0", "je\x01parle#", {{141, 1}}, {}, "je\x01parle#"},
        {"ne before a vowel",
         "v0",
         "ne\x01"
         "est#",
         {{141, 1}},
         {},
         "n\x02"
         "est#"},
        {"ne outside a verb stays",
         "n0",
         "ne\x01"
         "est#",
         {{1, 1}},
         {},
         "ne\x01"
         "est#"},
        {"doubled de",
         "n0",
         "de\x01"
         "de\x01vin#",
         {{1, 1}},
         {},
         "de\x01vin#"},
        {"first occurrence inside a word",
         "n0",
         "belle\x01le\x01"
         "arbre#",
         {{1, 1}},
         {},
         "belle\x01le\x01"
         "arbre#"},
        {"si il", "g0", "si il#", {{kLit, 0}}, {}, "s'il#"},
        {"si at the end of a verb base + 192", "v0", "si\x01#", {{332, 1}}, {}, "s\x02#"},
        {"si with another paradigm", "v0", "si\x01#", {{333, 1}}, {}, "si\x01#"},
        {"que on", "g0", "que on#", {{kLit, 0}}, {}, "que l'on#"},
        {"row that would pass 86 characters",
         "g0",
         longText + " que on#",
         {{kLit, 0}},
         {},
         longText + " qu\x02on#"},
        {"la at the start of the first part", "n0", "la maison#", {{1, 1}}, {}, "la\x01maison#"},
        {"la in a second part stays",
         "n0",
         "chat&la maison#",
         {{1, 1}, {2, 1}},
         {},
         "chat&la maison#"},
        {"a literal merges into the next part",
         "n0",
         "de&le\x01"
         "arbre#",
         {{kLit, 0}, {1, 1}},
         {},
         "de l\x02"
         "arbre#"},
        {"des becomes les by code 9 L",
         "n0",
         "des chats#",
         {{1, 1}},
         {{9, 'L'}},
         "les\x01"
         "chats#"},
    };
    for (const Case &c : cases) {
        Put({c});
        ApplyContractionTable(context);
        EXPECT_EQ(std::string(At(1).text), c.expected) << c.name;
    }
}

TEST_F(ContractionTest, CodeYDropsOneArticleOnly) {
    Put({{"n", "n0", "les\x01le\x01livre#", {{1, 1}}, {{9, 'Y'}}, ""}});
    ApplyContractionTable(context);
    EXPECT_EQ(std::string(At(1).text), "le\x01livre#");
    EXPECT_EQ(At(1).code[9], ' ');
}

TEST_F(ContractionTest, RowTBlockedByAnAmpersandBeforeTheNoun) {
    const std::vector<std::pair<int, char>> nounT = {{5, 'T'}};
    Put({{"x", "a0", "rouge#", {{61, 1}}, {}, ""},
         {"n", "n0", "de des vins#", {{1, 1}}, nounT, ""}});
    ApplyContractionTable(context);
    EXPECT_EQ(std::string(At(2).text), "des\x01vins#");
    Put({{"x", "a0", "rouge#", {{61, 1}}, {{6, '&'}}, ""},
         {"n", "n0", "de des vins#", {{1, 1}}, nounT, ""}});
    ApplyContractionTable(context);
    EXPECT_EQ(std::string(At(2).text), "de\x01vins#");
}

TEST_F(ContractionTest, InvertedVerbsJoinTheirPronoun) {
    struct Inverted {
        const char *text;
        std::vector<std::pair<std::int16_t, std::int16_t>> pairs;
        const char *expected;
        char code2;
    };
    const std::vector<Inverted> cases = {
        {"a&il#", {{kLit, 0}, {kLit, 0}}, "a-t-il#", '0'},
        {"a&elle#", {{kLit, 0}, {kLit, 0}}, "a-t-elle#", '0'},
        {"est&il#", {{kLit, 0}, {kLit, 0}}, "est-il#", '0'},
        {"parle&je#", {{kLit, 0}, {kLit, 0}}, "parle-je#", '0'},
        {"a&nous#", {{kLit, 0}, {kLit, 0}}, "a-nous#", '0'},
        {"a&il#est&il#", {{kLit, 0}, {kLit, 0}, {kLit, 0}, {kLit, 0}}, "a-t-il#est-il#", '0'},
        // The pronoun stands in another group: nothing is joined and the mark stays.
        {"a#il#", {{kLit, 0}, {kLit, 0}}, "a#il#", 'I'},
    };
    for (const Inverted &c : cases) {
        Put({{"v", "v0", c.text, c.pairs, {{2, 'I'}}, ""}});
        JoinInvertedVerbs(context);
        EXPECT_EQ(std::string(At(1).text), c.expected) << c.text;
        EXPECT_EQ(At(1).code[2], c.code2) << c.text;
    }
}

TEST_F(ContractionTest, UnmarkedVerbsStayApart) {
    Put({{"v", "v0", "a&il#", {{kLit, 0}, {kLit, 0}}, {}, ""}});
    JoinInvertedVerbs(context);
    EXPECT_EQ(std::string(At(1).text), "a&il#");
}

} // namespace contraction_test
} // namespace
} // namespace efxlat::testing
