// The French surface pass: the vowel-or-h test on a letter or on a word's form from the
// inflection table, and the adjective forms chosen by the word that follows them.
#include "context_fixture.h"
#include "item_builder.h"

#include "clause/surface/french_surface.h"
#include "frame/data_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace french_surface_test {

// An expected 1 means the next word counts as beginning with a consonant, and 0 means a vowel or
// h. The slot stays 1 throughout, and 32000 is the literal paradigm, which has no inflected form
// to look up.
TEST(BeginsWithConsonantTest, LettersAndMarks) {
    struct Case {
        char c;
        std::int16_t paradigm;
        int expected;
    };
    TranslationContext context;
    // 'y' and both cases of 'h' count with the vowels. Bytes above 0x7F are judged one by one:
    // \x82 gives 0 but \x87 gives 1. A space, a mark with the literal paradigm, a mark with
    // paradigm 0 and the terminating null all give 1, so a missing word behaves like a consonant.
    const std::vector<Case> cases = {
        {'a', 32000, 0},    {'h', 32000, 0},    {'H', 32000, 0},    {'y', 32000, 0},
        {'\x82', 32000, 0}, {'\xD4', 32000, 0}, {'\xB7', 32000, 0}, {'b', 32000, 1},
        {'\x87', 32000, 1}, {' ', 32000, 1},    {'@', 32000, 1},    {'#', 0, 1},
        {'\0', 32000, 1},
    };
    // The cast through unsigned char makes a failing high byte print as 130, say, and not as a
    // negative number where char is signed.
    for (const Case &c : cases)
        EXPECT_EQ(BeginsWithConsonant(context, c.c, c.paradigm, 1), c.expected)
            << static_cast<int>(static_cast<unsigned char>(c.c));
}

// A mark reads the first letter of the form the sample's inflection table gives.
class BeginsWithConsonantFormTest : public EfContextTest {};

TEST_F(BeginsWithConsonantFormTest, MarksReadTheFormOfParadigmAndSlot) {
    struct Case {
        char c;
        std::int16_t paradigm;
        std::int16_t slot;
        int expected;
    };
    // The character is only a mark here, so paradigm and slot decide the answer. For slot 1002 the
    // flag of 1000 comes off and slot 2 is read; its form "eil" begins with a vowel, hence 0.
    const std::vector<Case> cases = {
        {'@', 64, 1, 0},     // "eux"
        {'&', 69, 3, 1},     // "ne"
        {'\0', 66, 1002, 0}, // the verb rules' flag is left out: "eil"
        {'#', 64, 45, 0},    // a slot past 41 reads slot 1: "eux"
        {'@', 32000, 1, 1},  // a literal's mark
    };
    for (const Case &c : cases) {
        EXPECT_EQ(BeginsWithConsonant(*context, c.c, c.paradigm, c.slot), c.expected)
            << c.paradigm << "/" << c.slot;
    }
}

// On the sample's inflection table: a slot past its class's range takes the class's
// fallback slot; a good slot stays.
TEST_F(BeginsWithConsonantFormTest, FormSlotsOutsideTheirRangeFallBack) {
    struct Case {
        const char *classPair;
        std::int16_t paradigm;
        std::int16_t slot;
        std::int16_t expectedParadigm;
        std::int16_t expectedSlot;
    };
    // The range follows the paradigm, while the fallback of a verb also depends on the item's
    // class pair: the same paradigm 141 falls back to slot 3 on "v0" and to slot 41 on "i0". Slot
    // 1005 is tested as 5, which lies within an adjective's 1 to 6, and is kept with its flag.
    const std::vector<Case> cases = {
        {"n0", 1, 2, 1, 2},         // chats
        {"n0", 1, 7, 1, 1},         // past a noun's two forms
        {"a0", 61, 9, 61, 1},       // past an adjective's six forms
        {"a0", 61, 1005, 61, 1005}, // the verb rules' flag on a good slot
        {"v0", 141, 50, 141, 3},    // past a verb's 41 forms, a verb item
        {"i0", 141, 0, 141, 41},    // no slot, an infinitive item
    };
    for (const Case &c : cases) {
        PutItems(*context, {{c.classPair, "x#"}});
        SentenceItem &item = (*context->sentenceItems)[1];
        item.paradigms[0] = c.paradigm;
        item.formCodes[0] = c.slot;
        SettleFormSlots(*context);
        EXPECT_EQ(item.paradigms[0], c.expectedParadigm) << c.paradigm << "/" << c.slot;
        EXPECT_EQ(item.formCodes[0], c.expectedSlot) << c.paradigm << "/" << c.slot;
    }
}

// Paradigms: nouns 1..60, adjectives 61..140, verbs 141..290.
class SurfacePassTest : public ::testing::Test {
protected:
    // The bounds belong to tables shared beyond this fixture, so they are saved before being
    // replaced. A class's first paradigm is its base plus one, and verbEnd has to equal verbBase
    // plus verbParadigmCount: 140 + 150 = 290.
    void SetUp() override {
        saved = Tables().bounds;
        FlexBounds &b = Tables().bounds;
        b.nounBase = 0;
        b.adjectiveBase = 60;
        b.verbBase = 140;
        b.verbParadigmCount = 150;
        b.verbEnd = 290;
    }
    // Without this, later tests in the same process would run on the bounds set above.
    void TearDown() override { Tables().bounds = saved; }
    // Items are counted from 1, as in the clause tables.
    SentenceItem &At(int k) { return (*context.sentenceItems)[static_cast<std::size_t>(k)]; }
    FlexBounds saved{};
    TranslationContext context;
};

TEST_F(SurfacePassTest, SlotsFollowTheNextWordsFirstLetter) {
    struct Case {
        const char *name;
        std::string adjective;
        std::vector<std::pair<std::int16_t, std::int16_t>> pairs;
        const char *next; // nullptr: the adjective is the last item
        std::int16_t nextParadigm;
        std::int16_t expected;
    };
    // Slots 1 and 3 are the forms before a consonant, 2 and 4 their partners before a vowel or h,
    // so a wrong one moves by one within its pair. In "vi&ami#" the part behind '&' decides: "ami"
    // turns slot 1 into 2 although the next item, "chien", begins with a consonant.
    const std::vector<Case> cases = {
        {"slot 1 before a vowel", "vi#", {{66, 1}}, "arbre#", 1, 2},
        {"slot 1 before h", "vi#", {{66, 1}}, "homme#", 1, 2},
        {"slot 2 before a consonant", "vi#", {{66, 2}}, "chien#", 1, 1},
        {"slot 3 before a vowel", "vi#", {{66, 3}}, "heure#", 4, 4},
        {"slot 4 before a consonant", "vi#", {{66, 4}}, "maison#", 4, 3},
        {"slot 5 never moves", "vi#", {{66, 5}}, "arbres#", 1, 5},
        {"the last item counts as before a consonant", "vi#", {{66, 2}}, nullptr, 0, 1},
        {"the next part of the same item", "vi&ami#", {{66, 1}, {1, 1}}, "chien#", 1, 2},
        {"a noun keeps its slot", "ami#", {{1, 1}}, "arbre#", 1, 1},
        {"a literal keeps its slot", "vi#", {{32000, 1}}, "arbre#", 1, 1},
    };
    for (const Case &c : cases) {
        // The first item has the adjective class pair in every row, even the noun and literal
        // ones. What exempts those two is their paradigm, 1 or 32000, lying outside 61 to 140.
        std::vector<BuiltItem> items = {{"a0", c.adjective}};
        if (c.next != nullptr)
            items.push_back({"n0", c.next});
        PutItems(context, items);
        // One pair goes to each part of the text, so "vi&ami#" needs two.
        for (std::size_t p = 0; p < c.pairs.size(); ++p) {
            At(1).paradigms[p] = c.pairs[p].first;
            At(1).formCodes[p] = c.pairs[p].second;
        }
        if (c.next != nullptr) {
            At(2).paradigms[0] = c.nextParadigm;
            At(2).formCodes[0] = 1;
        }
        ChooseAdjectiveSlots(context);
        EXPECT_EQ(At(1).formCodes[0], c.expected) << c.name;
    }
}

TEST_F(SurfacePassTest, ImplicitWordsCommaAndSymbol) {
    struct Case {
        const char *name;
        std::vector<BuiltItem> items;
        std::vector<std::int16_t> firstParadigms;
        std::string expected;
    };
    // The expected string is the texts of all items run together, so an emptied item shows as a
    // lone '#': in "#10&$&dollars#" the symbol has left its own item and stands between the noun's
    // two parts. The two comma rows differ only in the paradigm of "et", 32000 against 141, which
    // shows that the text alone does not remove the comma.
    const std::vector<Case> cases = {
        {"pas before an adverb", {{"f0", "pas#"}, {"d0", "vite#"}}, {32000, 32000}, "non#vite#"},
        {"pas before a verb stays",
         {{"f0", "pas#"}, {"v0", "vient#"}},
         {32000, 32000},
         "pas#vient#"},
        {"comma before a literal et", {{",0", ",#"}, {"c0", "et#"}}, {32000, 32000}, "@#et#"},
        {"comma before a dictionary et", {{",0", ",#"}, {"c0", "et#"}}, {32000, 141}, ",#et#"},
        {"dollar behind the noun's first part",
         {{"$0", "$#"}, {"n0", "10&dollars#", {{5, '&'}}}},
         {32000, 32000},
         "#10&$&dollars#"},
        {"dollar before a noun without the mark",
         {{"$0", "$#"}, {"n0", "10&dollars#"}},
         {32000, 32000},
         "$#10&dollars#"},
        {"superlative article", {{"d0", "plus#", {{7, 's'}}}}, {32000}, "le\x01plus#"},
        {"no article after an adjective",
         {{"a0", "grand#"}, {"d0", "plus#", {{7, 's'}}}},
         {32000, 32000},
         "grand#plus#"},
        {"no article before a text with l", {{"d0", "le plus#", {{7, 's'}}}}, {32000}, "le plus#"},
    };
    for (const Case &c : cases) {
        PutItems(context, c.items);
        for (std::size_t k = 0; k < c.firstParadigms.size(); ++k)
            At(static_cast<int>(k) + 1).paradigms[0] = c.firstParadigms[k];
        // The loop above sets only the first part of each item. The part behind '&' needs its own
        // literal paradigm, since both parts of this noun are plain text.
        if (c.items.size() > 1 && c.items[1].text == "10&dollars#")
            At(2).paradigms[1] = 32000;
        AddImplicitWords(context);
        EXPECT_EQ(ItemTexts(context), c.expected) << c.name;
    }
}

// The symbol comes from code position 177 of the same item and replaces '$' in every alternative,
// so "10&$#$#" changes twice. The second item has no symbol set there and keeps its '$', which
// also shows that the first item's symbol does not carry over.
TEST_F(SurfacePassTest, SymbolPlaceholdersTakeTheItemsSymbol) {
    PutItems(context, {{"n0", "10&$#$#", {{177, '\xC8'}}}, {"n0", "5&$#"}});
    RestoreSymbolPlaceholders(context);
    EXPECT_EQ(ItemTexts(context), "10&\xC8#\xC8#5&$#");
}

} // namespace french_surface_test
} // namespace
} // namespace efxlat::testing
