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

// Runs the contraction table and the joining of inverted verbs over items built in a context of
// the fixture's own, and compares the item texts, which both calls rewrite in place. The fixture
// first puts fixed paradigm bounds into the shared tables; Put then writes the items with a
// paradigm and form code for each part, the rule runs, and At reads the item back. In the texts
// '#' ends a group, '&' separates parts, \x01 is a joining blank and \x02 marks an elision, though
// some rows write an apostrophe instead, as in "s'il". The value 32000 is the paradigm of a
// literal part.
constexpr std::int16_t kLit = 32000;

struct Case {
    const char *name;
    const char *classPair;
    // A std::string and not a plain pointer, because one case puts its text together at run time
    // from the 78-character filler.
    std::string text;
    // Paradigm and form code of each part, in the order of the parts in the text; the count runs
    // on across group ends.
    std::vector<std::pair<std::int16_t, std::int16_t>> pairs;
    // Position in the item's code and the character to put there.
    std::vector<std::pair<int, char>> codes;
    std::string expected;
};

// Paradigms: nouns 1..59, adjectives 60..139, verbs 141..340.
class ContractionTest : public ::testing::Test {
protected:
    // The bounds are set by hand because no data files are loaded here. The verb end is the base
    // plus the count, 140 + 200 = 340, and the paradigms 1, 61 and 141 used below each lie one
    // above a base.
    void SetUp() override {
        saved = Tables().bounds;
        FlexBounds &b = Tables().bounds;
        b.nounBase = 0;
        b.adjectiveBase = 60;
        b.verbBase = 140;
        b.verbParadigmCount = 200;
        b.verbEnd = 340;
    }
    // The tables outlive the fixture, so the bounds go back to what they were; otherwise later
    // tests in the same program would run with these.
    void TearDown() override { Tables().bounds = saved; }
    // Only the class pair, text, codes and pairs are used; the name and the expected text are for
    // the caller. The paradigms are written after PutItems, so they replace whatever it left in
    // those slots.
    void Put(const std::vector<Case> &items) {
        std::vector<BuiltItem> built;
        for (const Case &c : items)
            built.push_back({c.classPair, c.text, c.codes});
        PutItems(context, built);
        for (std::size_t k = 0; k < items.size(); ++k)
            for (std::size_t p = 0; p < items[k].pairs.size(); ++p) {
                // The list counts from 0 and the sentence items from 1, hence the added one.
                At(static_cast<int>(k) + 1).paradigms[p] = items[k].pairs[p].first;
                At(static_cast<int>(k) + 1).formCodes[p] = items[k].pairs[p].second;
            }
    }
    SentenceItem &At(int k) { return (*context.sentenceItems)[static_cast<std::size_t>(k)]; }
    FlexBounds saved{};
    TranslationContext context;
};

TEST_F(ContractionTest, RowsContractAndElideWithinAPart) {
    // With " que on#" the text is 78 + 8 = 86 characters long. Turning "que on" into "que l'on"
    // would add two and make 88, so that row is passed over; the later elision of "que" still
    // applies and shortens the text to 85.
    const std::string longText(78, 'a');
    // Some cases pin down a limit and not a contraction. In "belle le arbre" the first "le" found
    // is the end of "belle", so the free-standing "le" after it is not elided either. The paradigm
    // 332 is the verb base 140 plus 192 and lets "si" elide at the end of a part, while 333 does
    // not.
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
    // Each case stands alone as item 1, so no neighbouring item can influence the row under test.
    for (const Case &c : cases) {
        Put({c});
        ApplyContractionTable(context);
        EXPECT_EQ(std::string(At(1).text), c.expected) << c.name;
    }
}

// Every row of the contraction table on a part where it applies and on one where it must
// not (its letter test, its gate or the word boundary fails), in the table's order.
TEST_F(ContractionTest, EveryRowAppliesOnlyWhereItsTestsHold) {
    // Has no paradigm list, unlike Case: the loop below derives one pair from the class.
    struct Row {
        const char *name;
        const char *classPair;
        std::string text;
        std::vector<std::pair<int, char>> codes;
        std::string expected;
    };
    // With 'Y' at code 9 a leading article or "de" is dropped, so "des chats#" becomes "chats#";
    // without it the same text stays as it is.
    const std::vector<std::pair<int, char>> Y = {{9, 'Y'}};
    // With 'p' at code 9 "de de le vin#" loses its article and gives "de\x01vin#"; without it the
    // doubled "de" is reduced first and the remaining "de le" becomes "du", giving "du\x01vin#".
    const std::vector<std::pair<int, char>> D = {{9, 'p'}};
    // The number in a name is that of the table row. Where a row must not apply, the expected text
    // can still differ from the input, because another row takes it: "de dent#" is not a doubled
    // "de", yet the blank after its leading "de" becomes \x01. Order matters too: "que on" is
    // dealt with before the plain elision of "que", which would otherwise give "qu\x02on".
    const std::vector<Row> rows = {
        {"1 je before a vowel",
         "v0",
         "je aime#",
         {},
         "j\x02"
         "aime#"},
        {"1 je before a consonant", "v0", "je parle#", {}, "je parle#"},
        {"2 de de le of a mass noun", "n0", "de de le vin#", D, "de\x01vin#"},
        {"2 without the mass mark: de, then du", "n0", "de de le vin#", {}, "du\x01vin#"},
        {"3 de de la of a mass noun", "n0", "de de la bi\x8Are#", D,
         "de\x01"
         "bi\x8Are#"},
        {"4 de de", "n0", "de de vin#", {}, "de\x01vin#"},
        {"4 not before a longer word",
         "n0",
         "de dent#",
         {},
         "de\x01"
         "dent#"},
        {"5 le le",
         "n0",
         "le le chat#",
         {},
         "le\x01"
         "chat#"},
        {"5 not before a longer word", "n0", "le lent#", {}, "le lent#"},
        {"6 les les",
         "n0",
         "les les chats#",
         {},
         "les\x01"
         "chats#"},
        {"7 un un",
         "n0",
         "un un chat#",
         {},
         "un\x01"
         "chat#"},
        {"7 not before une", "n0", "un une#", {}, "un une#"},
        {"8 \x85 \x85", "n0", "\x85 \x85 Paris#", {}, "\x85\x01Paris#"},
        {"10 des by code Y", "n0", "des chats#", Y, "chats#"},
        {"10 des without it", "n0", "des chats#", {}, "des chats#"},
        {"11 de by code Y", "n0", "de vin#", Y, "vin#"},
        {"12 le by code Y", "n0", "le chat#", Y, "chat#"},
        {"13 la by code Y", "n0", "la maison#", Y, "maison#"},
        {"14 le before a consonant", "n0", "le chat#", {}, "le chat#"},
        {"17 de le in a verb", "v0", "de le voir#", {}, "de\x01le voir#"},
        {"19 de les in a verb", "v0", "de les voir#", {}, "de\x01les voir#"},
        {"21 \x85 des",
         "n0",
         "\x85 des chats#",
         {},
         "aux\x01"
         "chats#"},
        {"21 not before a longer word", "n0", "\x85 desserts#", {}, "\x85 desserts#"},
        {"22 de before a vowel",
         "n0",
         "de arbre#",
         {},
         "d\x02"
         "arbre#"},
        {"22 de before a consonant: the first part's joining blank",
         "n0",
         "de vin#",
         {},
         "de\x01vin#"},
        {"23 quoique before a vowel", "g0", "quoique il#", {}, "quoiqu\x02il#"},
        {"23 quoique before a consonant", "g0", "quoique tu#", {}, "quoique tu#"},
        {"24 du before a vowel",
         "n0",
         "du arbre#",
         {},
         "de l\x02"
         "arbre#"},
        {"24 du before a consonant: the joining blank", "n0", "du vin#", {}, "du\x01vin#"},
        {"26 me before a vowel",
         "v0",
         "me aime#",
         {},
         "m\x02"
         "aime#"},
        {"26 me before a consonant", "v0", "me voit#", {}, "me voit#"},
        {"27 te before a vowel",
         "v0",
         "te aime#",
         {},
         "t\x02"
         "aime#"},
        {"28 se before a vowel",
         "v0",
         "se appelle#",
         {},
         "s\x02"
         "appelle#"},
        {"28 se before a consonant", "v0", "se lave#", {}, "se lave#"},
        {"30 de des before a vowel",
         "n0",
         "de des arbres#",
         {},
         "d\x02"
         "arbres#"},
        {"31 de des before a consonant", "n0", "de des vins#", {}, "de\x01vins#"},
        {"32 de que before a vowel", "g0", "de que il#", {}, "de ce qu\x02il#"},
        {"35 de que before a consonant", "g0", "de que tu#", {}, "de ce que\x01tu#"},
        {"34 que before a vowel", "g0", "que il#", {}, "qu\x02il#"},
        {"34 que before a consonant", "g0", "que tu#", {}, "que tu#"},
        {"36 de qui", "g0", "de qui vient#", {}, "de ce qui\x01vient#"},
        {"36 not before a longer word", "g0", "de quinze#", {}, "de\x01quinze#"},
        {"39 si ils (not the row of si il)", "g0", "si ils#", {}, "s'ils#"},
        {"40 jusqu'\x85 le", "g0", "jusqu'\x85 le mur#", {}, "jusqu'au\x01mur#"},
        {"41 jusqu'\x85 les", "g0", "jusqu'\x85 les murs#", {}, "jusqu'aux\x01murs#"},
        {"42 puisque on", "g0", "puisque on#", {}, "puisque l'on#"},
        {"43 puisque before a vowel", "g0", "puisque il#", {}, "puisqu\x02il#"},
        {"43 puisque before a consonant", "g0", "puisque tu#", {}, "puisque tu#"},
        {"46 du at the start of the first part", "n0", "du pain#", {}, "du\x01pain#"},
    };
    for (const Row &r : rows) {
        // Verbs get 141, in the verb range, and every other class gets 1, in the noun range; that
        // includes "g0", which has the literal paradigm in the test above.
        const bool verb = r.classPair[0] == 'v';
        // The expected text is left empty here, since Put does not read it and the check below
        // uses the row's own.
        Put({{r.name, r.classPair, r.text, {{verb ? 141 : 1, 1}}, r.codes, ""}});
        ApplyContractionTable(context);
        EXPECT_EQ(std::string(At(1).text), r.expected) << r.name;
    }
}

// Dropping an article uses up the mark. Once "les" is gone code 9 is blank, so "le" finds no 'Y'
// and stays in the text.
TEST_F(ContractionTest, CodeYDropsOneArticleOnly) {
    Put({{"n", "n0", "les\x01le\x01livre#", {{1, 1}}, {{9, 'Y'}}, ""}});
    ApplyContractionTable(context);
    EXPECT_EQ(std::string(At(1).text), "le\x01livre#");
    EXPECT_EQ(At(1).code[9], ' ');
}

// The noun is item 2 and carries 'T' at code 5, which turns "de des vins" into "des vins". An '&'
// at code 6 of the adjective before it prevents this, and the text then gets the ordinary result
// for "de des" before a consonant, "de vins".
TEST_F(ContractionTest, RowTBlockedByAnAmpersandBeforeTheNoun) {
    const std::vector<std::pair<int, char>> nounT = {{5, 'T'}};
    Put({{"x", "a0", "rouge#", {{61, 1}}, {}, ""},
         {"n", "n0", "de des vins#", {{1, 1}}, nounT, ""}});
    ApplyContractionTable(context);
    EXPECT_EQ(std::string(At(2).text), "des\x01vins#");
    // Both items are built again, because the first run has already rewritten the noun's text.
    Put({{"x", "a0", "rouge#", {{61, 1}}, {{6, '&'}}, ""},
         {"n", "n0", "de des vins#", {{1, 1}}, nounT, ""}});
    ApplyContractionTable(context);
    EXPECT_EQ(std::string(At(2).text), "de\x01vins#");
}

// The verb is marked by 'I' at code 2, and the pronoun must be the next part of the same group.
// Between "a" and "il" or "elle" a "-t-" is put in; "est" takes a plain hyphen, and so do "je" and
// "nous" even after a vowel.
TEST_F(ContractionTest, InvertedVerbsJoinTheirPronoun) {
    struct Inverted {
        const char *text;
        std::vector<std::pair<std::int16_t, std::int16_t>> pairs;
        const char *expected;
        // Code 2 after the call: '0' once a pronoun has been joined, still 'I' when none was.
        char code2;
    };
    // The text with two groups has four parts and so four pairs. Both of its groups are joined
    // under the one mark, so the mark must not stop the work after the first group.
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

// The same text as the first inverted case but without 'I' at code 2: the mark decides, not the
// sequence of verb and pronoun.
TEST_F(ContractionTest, UnmarkedVerbsStayApart) {
    Put({{"v", "v0", "a&il#", {{kLit, 0}, {kLit, 0}}, {}, ""}});
    JoinInvertedVerbs(context);
    EXPECT_EQ(std::string(At(1).text), "a&il#");
}

} // namespace contraction_test
} // namespace
} // namespace efxlat::testing
