// The government and complement frames, the noun-group scanners, the neighbour predicates and
// the p, m and c reading tests on small word lists built from CodeString literals.
#include "homonym_fixture.h"

#include "homonyms/function_word_tests.h"
#include "homonyms/government.h"
#include "homonyms/neighbour_predicates.h"
#include "homonyms/noun_group_scanners.h"

#include <cstring>

namespace fexlat::testing {
namespace {

namespace government_scanners_test {

// A verb by its government code (v feature 5) and frame code (v feature 2).
Word Verb(char government, char frame = ' ', const char *text = "pense") {
    return {Codes("v0", std::string{'3', ' ', frame, ' ', ' ', government}), text};
}
Word Prep(char letter, const char *text = "à") {
    return {Codes("p0", std::string{' ', letter}), text};
}
const Word kInfinitive{Codes("v0", "0"), "manger"};
const Word kFinite{Codes("v0", "3"), "mange"};
const Word kPoint{Codes("."), "."};
const Word kComma{Codes(","), ","};
const Word kLe{Codes("t0", "a"), "le"};
const Word kLa{Codes("t0", "b"), "la"};
const Word kChat{Codes("n0", "a"), "chat"};
const Word kChien{Codes("n0", "a"), "chien"};
const Word kNoir{Codes("a0", "a"), "noir"};
const Word kNoire{Codes("a0", "b"), "noire"};
const Word kEt{Codes("c0", " a"), "et"};

class Frames : public HomonymTest {
protected:
    // The first character of the item's first variant, which the mark tests read.
    void SetText(std::int16_t p, const char *text) {
        std::strcpy(context->lexColl->TermAt(p)->GetVariantPart(0, 0)->text, text);
    }
};

TEST_F(Frames, GovernmentCodesReadTheirRowsOnly) {
    struct Case {
        const char *what;
        std::vector<Word> words;
        std::int16_t position;
        unsigned char letter;
        std::int16_t complement;
        std::int16_t direct;
        int expected;
    };
    // A contracted article: t feature 1 'c', its p reading (feature 1 'u') not a.
    const Word du{Codes("tp", " c   u"), "du"};
    const Case cases[] = {
        {"code 1 governs a", {Verb('1'), Prep('a'), kChat, kPoint}, 1, 'v', 2, 0, 1},
        {"code 1 governs d", {Verb('1'), Prep('d'), kChat, kPoint}, 1, 'v', 2, 0, 1},
        {"code 1 does not govern e", {Verb('1'), Prep('e'), kChat, kPoint}, 1, 'v', 2, 0, 0},
        {"code a governs a", {Verb('a'), Prep('a'), kChat, kPoint}, 1, 'v', 2, 0, 1},
        {"code a does not govern d", {Verb('a'), Prep('d'), kChat, kPoint}, 1, 'v', 2, 0, 0},
        {"code { governs k", {Verb('{'), Prep('k'), kChat, kPoint}, 1, 'v', 2, 0, 1},
        {"code 9 governs g directly", {Verb('9'), kPoint}, 1, 'v', 'g', 1, 1},
        {"code 5 judges a contracted article by the row of d",
         {Verb('5'), du, kChat, kPoint},
         1,
         'v',
         2,
         0,
         1},
        {"code 5 does not govern k", {Verb('5'), Prep('k'), kChat, kPoint}, 1, 'v', 2, 0, 0},
        {"a code outside every row governs nothing",
         {Verb('z'), Prep('a'), kPoint},
         1,
         'v',
         2,
         0,
         0},
        {"a blank code governs nothing", {Verb(' '), Prep('m'), kPoint}, 1, 'v', 2, 0, 0},
        {"the n reading reads feature 4",
         {{Codes("n0", "a   1"), "goût"}, Prep('d'), kPoint},
         1,
         'n',
         2,
         0,
         1},
        {"a reading the word lacks governs nothing",
         {Verb('1'), Prep('a'), kPoint},
         1,
         'n',
         2,
         0,
         0},
        {"the complement must lie below the count", {Verb('1'), Prep('a')}, 1, 'v', 2, 0, 0},
        {"a position outside the list", {Verb('1'), Prep('a'), kPoint}, 0, 'v', 'a', 1, 0},
    };
    for (const Case &c : cases) {
        Words(c.words);
        EXPECT_EQ(GovernsComplement(*context, c.position, c.letter, c.complement, c.direct),
                  c.expected)
            << c.what;
    }
}

TEST_F(Frames, ParticiplesGovernTheirPrepositionsWhateverTheirCode) {
    const Word participle{Codes("e0", "a    x"), "pensé"};
    for (char letter : {'a', 'c', 'e', 'g', 'd', 'k'}) {
        Words({participle, Prep(letter), kChat, kPoint});
        const int asE = GovernsComplement(*context, 1, 'e', 2, 0);
        const int as19 = GovernsComplement(*context, 1, kParticipleLetter, 2, 0);
        EXPECT_EQ(asE, letter == 'd' || letter == 'k' ? 0 : 1) << letter;
        EXPECT_EQ(as19, letter == 'k' ? 0 : 1) << letter;
        // The code test alone has no shortcut.
        EXPECT_EQ(MatchGovernmentCode(*context, 1, 'e', 2, 0), 0) << letter;
    }
}

TEST_F(Frames, TheAlternateCaseReadsFeatureNine) {
    // Feature 5 'x' governs nothing; feature 9 '1' governs a.
    const std::string codes = Codes("v0", "3    x   1");
    Words({{codes, "pense"}, Prep('a'), kChat, kPoint});
    EXPECT_EQ(GovernsComplement(*context, 1, 'v', 2, 0), 0);
    Words({{With(codes, 26, 'S'), "pense"}, Prep('a'), kChat, kPoint});
    EXPECT_EQ(GovernsComplement(*context, 1, 'v', 2, 0), 1);
    EXPECT_EQ(GovernsNextP(*context, 1, 'v'), 1);
    // The next item must lie below the count.
    Words({{With(codes, 26, 'S'), "pense"}, Prep('a')});
    EXPECT_EQ(GovernsNextP(*context, 1, 'v'), 0);
}

TEST_F(Frames, ComplementFrames) {
    // An adjective with frame code '6' (a feature 5): "de" + infinitive.
    const Word adjective{Codes("a0", "a    6"), "prêt"};
    struct Case {
        const char *what;
        std::vector<Word> words;
        unsigned char letter;
        std::int16_t complement;
        std::int16_t ignoreObject;
        int expected;
    };
    const Case cases[] = {
        {"an adjective, de and an infinitive",
         {adjective, Prep('d'), kInfinitive, kPoint},
         'a',
         0,
         0,
         1},
        {"the same with the complement given",
         {adjective, Prep('d'), kInfinitive, kPoint},
         'a',
         3,
         0,
         1},
        {"a noun between refuses any infinitive",
         {adjective, kChat, Prep('d'), kInfinitive, kPoint},
         'a',
         4,
         0,
         0},
        {"unless the object is ignored",
         {adjective, kChat, Prep('d'), kInfinitive, kPoint},
         'a',
         4,
         1,
         1},
        {"a finite verb is no infinitive", {adjective, Prep('d'), kFinite, kPoint}, 'a', 3, 0, 0},
        {"a direct infinitive after a verb of frame a",
         {Verb(' ', 'a'), kInfinitive, kPoint},
         'v',
         0,
         0,
         1},
        {"a verb of frame 6 takes a noun between",
         {Verb(' ', '6'), kChat, Prep('d'), kInfinitive, kPoint},
         'v',
         4,
         0,
         1},
        {"a verb of frame a does not",
         {Verb(' ', 'a'), kChat, Prep('d'), kInfinitive, kPoint},
         'v',
         4,
         0,
         0},
        {"a complement past the list", {adjective, Prep('d'), kInfinitive, kPoint}, 'a', 9, 0, 0},
    };
    for (const Case &c : cases) {
        Words(c.words);
        EXPECT_EQ(CheckComplementFrame(*context, 1, c.letter, c.complement, c.ignoreObject),
                  c.expected)
            << c.what;
    }
}

TEST_F(Frames, AWAttributeVerbNeedsAnObjectPronounBeforeIt) {
    const Word verb{Codes("v0", "3         w"), "rend"};
    const Word pronoun{Codes("m0", "3 b"), "le"};
    const Word other{Codes("m0", "3 a"), "il"};
    Words({pronoun, verb, kNoir, kPoint});
    EXPECT_EQ(AcceptsAttribute(*context, 2, 'v', 'a'), 1);
    Words({other, verb, kNoir, kPoint});
    EXPECT_EQ(AcceptsAttribute(*context, 2, 'v', 'a'), 0);
    Words({other, {With(verb.codes, 26, 's'), "rend"}, kNoir, kPoint});
    EXPECT_EQ(AcceptsAttribute(*context, 2, 'v', 'a'), 1);
    // A code of the adjective set needs nothing before; the attribute must lie below the count.
    Words({other, {Codes("v0", "3         b"), "est"}, kNoir, kPoint});
    EXPECT_EQ(AcceptsAttribute(*context, 2, 'v', 'a'), 1);
    Words({other, {Codes("v0", "3         b"), "est"}, kNoir});
    EXPECT_EQ(AcceptsAttribute(*context, 2, 'v', 'a'), 0);
}

TEST_F(Frames, NounScanners) {
    // noun, de, noun, agreeing adjective: the first noun.
    Words({kChat, Prep('d', "de"), kChien, kNoir, kPoint});
    EXPECT_EQ(FindNounBefore(*context, 4), 1);
    // A noun right before the conjunction that precedes the adjective is not taken.
    Words({kChat, kEt, kNoir, kPoint});
    EXPECT_EQ(FindNounBefore(*context, 3), 0);
    // Leftward head over an agreeing adjective, not over a disagreeing one.
    Words({kChat, kNoir, kNoir, kPoint});
    EXPECT_EQ(FindAgreeingHeadNoun(*context, 3, 0), 1);
    Words({kChat, kNoire, kNoir, kPoint});
    EXPECT_EQ(FindAgreeingHeadNoun(*context, 3, 0), 0);
    EXPECT_EQ(FindAgreeingHeadNoun(*context, 3, 2), 0) << "no such direction";
    // Rightward over the article and an adjective; the next noun only over a prenominal one
    // (a feature 2 'a').
    Words({kLe, kNoir, kChat, kPoint});
    EXPECT_EQ(FindAgreeingHeadNoun(*context, 1, 1), 3);
    EXPECT_EQ(FindNextNoun(*context, 1), 0);
    Words({kLe, {Codes("a0", "a a"), "petit"}, kChat, kPoint});
    EXPECT_EQ(FindNextNoun(*context, 1), 3);
    EXPECT_EQ(FindNextNoun(*context, 4), 0) << "the last item";
}

TEST_F(Frames, AGroupBeforeMustReachItsEnd) {
    std::int16_t start = -1;
    Words({kLe, kChat, kNoir, kPoint});
    EXPECT_EQ(FindNounGroupBefore(*context, 4, start), 2);
    EXPECT_EQ(start, 1);
    // The rightward check stops one item short of the end: no group, and start stays 0.
    Words({kLe, kChat, kNoire, kPoint});
    start = -1;
    EXPECT_EQ(FindNounGroupBefore(*context, 4, start), 0);
    EXPECT_EQ(start, 0);
    // A group that would run past the count is not found.
    Words({kLe, kChat, kNoir});
    EXPECT_EQ(FindNounGroupBefore(*context, 9, start), 0);
    EXPECT_EQ(FindNounChainHead(*context, 1, 9), 0);
    // "le chat du chien": a chain from the article to the last noun.
    Words({kLe, kChat, {Codes("tp", " c   d"), "du"}, kChien, kPoint});
    EXPECT_EQ(FindNounChainHead(*context, 1, 4), 2);
    EXPECT_EQ(FindNounChainHead(*context, 1, 3), 0);
}

TEST_F(Frames, PrenominalRuns) {
    const Word possessive{Codes("s0", "a"), "son"};
    Words({kLe, possessive, kChat, kPoint});
    EXPECT_EQ(PrenominalRunAgrees(*context, 1, 3), 1) << "t then s, both checked";
    EXPECT_EQ(FindPrenominalStart(*context, 3), 1);
    Words({kLa, possessive, kChat, kPoint});
    EXPECT_EQ(PrenominalRunAgrees(*context, 1, 3), 0) << "the article does not agree";
    EXPECT_EQ(FindPrenominalStart(*context, 3), 2);
    Words({kPoint, kChat, kPoint});
    EXPECT_EQ(FindPrenominalStart(*context, 2), 2) << "nothing agrees: the noun itself";
    EXPECT_EQ(PrenominalRunAgrees(*context, 0, 2), 0);
}

TEST_F(Frames, ANumeralBeforeItsNoun) {
    // «un» (h features 0 and 1 '0' '1') goes with a singular noun, any other numeral with a
    // noun that can be plural.
    const Word un{Codes("h0", "01"), "un"};
    const Word deux{Codes("h0", "02"), "deux"};
    const Word chats{Codes("n0", "c"), "chats"};
    struct Case {
        Word numeral;
        Word noun;
        int expected;
    };
    for (const Case &c : {Case{un, kChat, 1}, Case{deux, kChat, 0}, Case{deux, chats, 1}}) {
        Words({c.numeral, c.noun, kPoint});
        EXPECT_EQ(PrenominalRunAgrees(*context, 1, 2), c.expected) << c.numeral.text << c.noun.text;
    }
}

TEST_F(Frames, TheNounAnAdjectiveAgreesWith) {
    Words({kChat, kNoir, kPoint});
    EXPECT_EQ(FindAgreeingNounBefore(*context, 2), 1);
    EXPECT_EQ(AgreesWithNounBefore(*context, 2, 'a'), 1);
    Words({kChat, kNoire, kPoint});
    EXPECT_EQ(FindAgreeingNounBefore(*context, 2), 0);
    EXPECT_EQ(AgreesWithNounBefore(*context, 2, 'a'), 0);
    // Over a coordinated adjective; a comma with no further link after the adjective is none.
    Words({kChat, kNoir, kEt, kNoir, kPoint});
    EXPECT_EQ(FindAgreeingNounBefore(*context, 4), 1);
    Words({kChat, kComma, kNoir, kPoint});
    EXPECT_EQ(FindAgreeingNounBefore(*context, 3), 0);
    EXPECT_EQ(FindAgreeingNounBefore(*context, 1), 0) << "nothing before the first item";
}

TEST_F(Frames, QuantityWordsBeforeDe) {
    // «beaucoup de chats»: an adverb of quantity (d feature 0 'e') before «de».
    const Word beaucoup{Codes("d0", "e"), "beaucoup"};
    const Word de = Prep('d', "de");
    Words({beaucoup, de, kLe, kChat, kPoint});
    EXPECT_EQ(IsQuantityWord(*context, 1), 1);
    EXPECT_EQ(FollowsQualifier(*context, 2), 1);
    EXPECT_EQ(StartsQuantityComplement(*context, 1), 1);
    EXPECT_EQ(FollowsQualifier(*context, 1), 0);
    Words({kChat, de, kLe, kChat, kPoint});
    EXPECT_EQ(FollowsQualifier(*context, 2), 0) << "a noun is no quantity word";
    EXPECT_EQ(StartsQuantityComplement(*context, 1), 0);
    Words({beaucoup, de});
    EXPECT_EQ(StartsQuantityComplement(*context, 1), 0) << "no group after the list's end";
}

TEST_F(Frames, SoitSoitBeforeInfinitives) {
    const Word soit{Codes("j0"), "soit"};
    Words({soit, kInfinitive, kComma, soit, kInfinitive, kPoint});
    EXPECT_EQ(MatchSoitSoitInfinitive(*context, 1), 1) << "the second after";
    EXPECT_EQ(MatchSoitSoitInfinitive(*context, 4), 1) << "the first before";
    Words({soit, kFinite, kComma, soit, kInfinitive, kPoint});
    EXPECT_EQ(MatchSoitSoitInfinitive(*context, 1), 0) << "no infinitive after the first";
}

TEST_F(Frames, EnclosingMarksPairUp) {
    const Word quote{Codes("\""), "\""};
    const Word bracket{Codes(")"), ")"};
    // « " chat , chien et vache " »: the middle noun is inside the quotes.
    Words({quote, kChat, kComma, kChien, kEt, kChat, quote, kPoint});
    SetText(1, "\"");
    SetText(7, "\"");
    EXPECT_EQ(FindEnclosingMarks(*context, 4, 'n', '"'), 1);
    // A quote opening and a bracket closing do not pair.
    Words({quote, kChat, kComma, kChien, kEt, kChat, bracket, kPoint});
    SetText(1, "\"");
    SetText(7, ")");
    EXPECT_EQ(FindEnclosingMarks(*context, 4, 'n', '"'), 0);
}

TEST_F(Frames, AdjectivesThatGovernTheNextPrepositionAreNotCoordinated) {
    const Word governing{Codes("a0", "a   d"), "fier"};
    Words({kNoir, kEt, kNoir, Prep('d', "de"), kChat, kPoint});
    EXPECT_EQ(AreCoordinatedAdjectives(*context, 1, 3), 1);
    Words({kNoir, kEt, governing, Prep('d', "de"), kChat, kPoint});
    EXPECT_EQ(AreCoordinatedAdjectives(*context, 1, 3), 0);
    EXPECT_EQ(AreCoordinatedAdjectives(*context, 3, 1), 0) << "out of order";
}

TEST_F(Frames, PronounAndConjunctionTests) {
    // m feature 1 0xE9: neither kept nor dropped.
    const Word marked{Codes("m0", "3\xE9"), "en"};
    Words({marked, kFinite, kPoint});
    EXPECT_EQ(TestKeepReadingM(*context, 1, 1), 0);
    EXPECT_EQ(TestDropReadingM(*context, 1), 0);
    // A c.1 's' conjunction finds another one across brackets, whatever stands inside.
    const Word si{Codes("c0", " s"), "si"};
    const Word open{Codes("("), "("};
    const Word close{Codes(")"), ")"};
    Words({si, open, kPoint, close, si, kPoint});
    EXPECT_EQ(TestKeepReadingC(*context, 5, 0), 1);
    Words({si, kPoint, si, kPoint});
    EXPECT_EQ(TestKeepReadingC(*context, 3, 0), 0) << "a sentence mark ends the scan";
    // A conjunction-or-preposition after a resolved verb: dropped without a verb after the group.
    const Word pour{Codes("cp", "a     u"), "pour"};
    Words({kFinite, pour, kLe, kChat, kPoint});
    EXPECT_EQ(TestDropReadingC(*context, 2), 1);
    Words({kFinite, pour, kLe, kChat, kFinite, kPoint});
    EXPECT_EQ(TestDropReadingC(*context, 2), 0);
}

TEST_F(Frames, PrepositionTests) {
    // At the last item the drop test of p answers 0.
    Words({kChat, Prep('x')});
    EXPECT_EQ(TestDropReadingP(*context, 2), 0);
    // "de" before an infinitive: kept; with flag 1 confirmed against the word's noun reading.
    Words({Prep('d', "de"), kInfinitive, kPoint});
    EXPECT_EQ(TestKeepReadingP(*context, 1, 0), 1);
    EXPECT_EQ(TestKeepReadingP(*context, 1, 1), 1);
    // A preposition-or-noun «de» before a settled infinitive keeps the preposition without
    // confirmation; before a verb-or-noun its conclusion is confirmed against the noun reading.
    const Word deNoun{Codes("pn", " d   a"), "de"};
    Words({kLe, deNoun, kInfinitive, kPoint});
    ASSERT_NE(TestKeepReadingN(*context, 2, 0), 0) << "the article agrees with the noun reading";
    EXPECT_EQ(TestKeepReadingP(*context, 2, 1), 1);
    Words({kLe, deNoun, {Codes("xb", "0"), "manger"}, kPoint});
    ASSERT_EQ(TestKeepReadingP(*context, 2, 0), 1);
    EXPECT_EQ(TestKeepReadingP(*context, 2, 1), TestKeepReadingN(*context, 2, 0) != 0 ? 0 : 1);
    // A preposition-or-noun (p block at 3, n at 8) with p feature 1 '1' before a preposition,
    // after an agreeing article: the p conclusion holds, the n keep test vetoes it under flag 1.
    const Word prepNoun{Codes("pn", " 1   a"), "contre"};
    Words({kLe, prepNoun, Prep('a'), kChat, kPoint});
    ASSERT_EQ(TestKeepReadingP(*context, 2, 0), 1);
    const int nounKept = TestKeepReadingN(*context, 2, 0);
    EXPECT_EQ(TestKeepReadingP(*context, 2, 1), nounKept != 0 ? 0 : 1);
}

} // namespace government_scanners_test

} // namespace
} // namespace fexlat::testing
