// The clause walk after the verb group: case prepositions, fixed adverbials,
// articles, marker filters, objects and commas before infinitives.
#include "adverbials.h"

#include "clause_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace adverbials_test {

using namespace regenmod;
using regenmod::testing::ClauseFixture;

using C = ClauseFixture;

// A one-byte string; the tests use its byte through kLe[0] as a code letter, at position 1 as a
// case and at position 5 as a lexical letter.
const std::string kLe(1, '\xAB');

void Walk(C &f, int first, int last, int skipFirst = 0, int skipLast = 0,
          const VerbGroupState *group = nullptr) {
    ClauseComplements clause;
    clause.first = first;
    clause.last = last;
    clause.skipFirst = skipFirst;
    clause.skipLast = skipLast;
    clause.group = group;
    CompleteClauseComplements(f.context(), clause);
}

// Only the noun, entry 2, is walked; the entry before it serves as context and is what blocks or
// allows the preposition. An instrumental after a verb gives "by", but after an adjective with the
// same case at position 6 it gives nothing. Position 24 becomes 'p' for "by" and "to" and stays
// '0' for "in" and "of".
TEST(ClauseComplements, CasePrepositionsOfAFreeNoun) {
    struct Case {
        char before;   // class of the entry before the noun
        char before6;  // its position 6
        char case1;    // the noun's case letter
        char lexical7; // the noun's position 7
        const char *text;
        char mark24;
    };
    const Case cases[] = {
        {'v', '0', '5', '0', "by knife#", 'p'},    // instrumental
        {'v', '0', '5', '\xAF', "in knife#", '0'}, // instrumental of manner
        {'s', '5', '5', '0', "knife#", '0'},       // the adjective governs it
        {'e', '5', '5', '0', "knife#", '0'},       {'v', '0', '3', '0', "to knife#", 'p'}, // dative
        {'0', '0', '2', '0', "of knife#", '0'}, // genitive after a finished entry
        {'v', '0', '4', '0', "knife#", '0'},    // accusative: nothing
        {'d', '2', '2', '0', "knife#", '0'},    // comparative without 'c'
    };
    for (const Case &c : cases) {
        C f;
        f.Add(C::EntryCode({{0, c.before}, {6, c.before6}}), "sharp#");
        const int noun = f.Add(
            C::EntryCode({{0, 'n'}, {1, c.case1}, {5, 'x'}, {7, c.lexical7}, {10, 't'}}), "knife#");
        f.Add(C::EntryCode({{0, '.'}}), ".#");
        Walk(f, 2, 2);
        EXPECT_EQ(f.LastText(noun), c.text) << c.before << c.before6 << c.case1;
        EXPECT_EQ(f.Pos(noun, 24), c.mark24) << c.before << c.case1;
        // Class '0' marks an entry as done, and the noun gets it even in the rows where its text
        // does not change.
        EXPECT_EQ(f.Pos(noun, 0), '0') << "a finished noun";
    }
}

// The counterpart of the last row above: with 'c' at position 7 of the adverb the comparison is
// recognised and "than" is added.
TEST(ClauseComplements, ThanAfterAComparativeAdverb) {
    C f;
    f.Add(C::EntryCode({{0, 'd'}, {6, '2'}, {7, 'c'}}), "more#");
    const int noun = f.Add(C::EntryCode({{0, 'n'}, {1, kLe[0]}, {5, 'x'}, {10, 't'}}), "brother#");
    Walk(f, 2, 2);
    EXPECT_EQ(f.LastText(noun), "than brother#");
    // The case letter is rewritten too, from 0xAB to '2', so later steps see a genitive.
    EXPECT_EQ(f.Pos(noun, 1), '2');
}

// Position 5 picks the phrase: 'd' replaces "day" by "afternoon", while '2' keeps "evening" and
// puts "at the" before it. With 't' at position 26 the noun is still replaced but gets no
// preposition.
TEST(ClauseComplements, TimeNounInTheInstrumental) {
    struct Case {
        char lexical5, mark26;
        const char *before, *text;
    };
    const Case cases[] = {
        {'d', '0', "day#", "in the afternoon#"},
        {'2', '0', "evening#", "at the evening#"},
        {'d', 't', "day#", "the afternoon#"},
    };
    for (const Case &c : cases) {
        C f;
        f.Add(C::EntryCode({{0, 'v'}}), "came#");
        const int noun =
            f.Add(C::EntryCode({{0, 'n'}, {1, '5'}, {5, c.lexical5}, {26, c.mark26}}), c.before);
        Walk(f, 2, 2);
        EXPECT_EQ(f.LastText(noun), c.text) << c.lexical5 << c.mark26;
    }
}

// The whole text is replaced, not prefixed, so the paradigm has to change with it; "house" would
// otherwise still be inflected by its old number.
TEST(ClauseComplements, AtHomeAtTheClauseStart) {
    C f;
    const int noun = f.Add(C::EntryCode({{0, 'n'}, {1, kLe[0]}, {5, kLe[0]}}), "house#");
    f.Add(C::EntryCode({{0, 'v'}}), "sit#");
    Walk(f, 1, 2);
    EXPECT_EQ(f.LastText(noun), "at home#");
    EXPECT_EQ(f.Pair(LastItemOf(f.context(), noun), 1).paradigm, 32000);
}

// The preposition's text is "for#" in each row, so the result can come only from its letter at
// position 3. The phrase lands on the pronoun, the preposition is left with a bare end mark, and
// 't' at position 10 is set on the pronoun.
TEST(ClauseComplements, PronounAfterPrepositionBecomesAFixedAdverbial) {
    struct Case {
        char preposition3;
        const char *text;
    };
    const Case cases[] = {{'\xE2', "thus#"},
                          {'\xE4', "before#"},
                          {'\xAB', "for this purpose#"},
                          {'m', "besides#"},
                          {'z', "from this#"}};
    for (const Case &c : cases) {
        C f;
        f.Add(C::EntryCode({{0, 'v'}}), "do#");
        const int preposition =
            f.Add(C::EntryCode({{0, 'p'}, {3, c.preposition3}, {6, '4'}}), "for#");
        const int pronoun = f.Add(C::EntryCode({{0, 'm'}, {1, '4'}, {5, '\xE2'}}), "this#");
        Walk(f, 1, 3);
        EXPECT_EQ(f.LastText(pronoun), c.text) << c.preposition3;
        EXPECT_EQ(f.LastText(preposition), "#");
        EXPECT_EQ(f.Pos(pronoun, 10), 't');
    }
    // The letter 'q' has no fixed phrase, so both words must keep their texts.
    C other;
    other.Add(C::EntryCode({{0, 'v'}}), "do#");
    const int preposition = other.Add(C::EntryCode({{0, 'p'}, {3, 'q'}, {6, '4'}}), "for#");
    const int pronoun = other.Add(C::EntryCode({{0, 'm'}, {1, '4'}, {5, '\xE2'}}), "this#");
    Walk(other, 1, 3);
    EXPECT_EQ(other.LastText(pronoun), "this#");
    EXPECT_EQ(other.LastText(preposition), "for#");
}

// The adverb changes because of what follows it: a preposition, then a noun with 'a' at position
// 7. The walk therefore has to look past its own entry.
TEST(ClauseComplements, EvenForTheAdverbBeforeAPrepositionPhrase) {
    C f;
    f.Add(C::EntryCode({{0, 'v'}}), "came#");
    const int adverb = f.Add(C::EntryCode({{0, 'd'}, {1, '\xE9'}}), "already#");
    f.Add(C::EntryCode({{0, 'p'}, {3, 'q'}, {6, '4'}}), "at#");
    f.Add(C::EntryCode({{0, 'n'}, {1, '4'}, {5, 'x'}, {7, 'a'}, {10, 't'}}), "dawn#");
    Walk(f, 1, 4);
    EXPECT_EQ(f.LastText(adverb), "even#");
}

// With 'q' at position 5 an adjective takes the preposition a noun would, but the instrumental
// gives "with" here where a noun gives "by". The accusative again adds nothing.
TEST(ClauseComplements, QualifiedAdjectiveGetsARawCasePreposition) {
    struct Case {
        char case1;
        const char *text;
    };
    const Case cases[] = {{'5', "with red#"}, {'3', "to red#"}, {'2', "of red#"}, {'4', "red#"}};
    for (const Case &c : cases) {
        C f;
        f.Add(C::EntryCode({{0, 'v'}}), "paint#");
        const int adjective = f.Add(C::EntryCode({{0, 'a'}, {1, c.case1}, {5, 'q'}}), "red#");
        Walk(f, 2, 2);
        EXPECT_EQ(f.LastText(adjective), c.text) << c.case1;
    }
}

// A text slot has 87 bytes. With "with " in front, 82 letters and the end mark make 88 characters,
// too many even before the NUL, so the text must stay whole and unprefixed.
TEST(ClauseComplements, ARawPrefixThatWouldOverflowKeepsTheOldText) {
    C f;
    f.Add(C::EntryCode({{0, 'v'}}), "paint#");
    const std::string longText = std::string(82, 'r') + "#";
    const int adjective = f.Add(C::EntryCode({{0, 'a'}, {1, '5'}, {5, 'q'}}), longText);
    Walk(f, 2, 2);
    EXPECT_EQ(f.LastText(adjective), longText);
    // The longest text that still fits: 5 + 80 + 1 characters and the NUL fill the 87 bytes
    // exactly.
    const std::string fits = std::string(80, 'r') + "#";
    C g;
    g.Add(C::EntryCode({{0, 'v'}}), "paint#");
    const int other = g.Add(C::EntryCode({{0, 'a'}, {1, '5'}, {5, 'q'}}), fits);
    Walk(g, 2, 2);
    EXPECT_EQ(g.LastText(other), "with " + fits);
}

// The comma is the last walked entry and the infinitive lies just behind the range. Its item gets
// the text "@#" and class '0'; the class is byte 1 because byte 0 holds the length.
TEST(ClauseComplements, CommaBeforeAnInfinitiveIsEmptied) {
    C f;
    f.Add(C::EntryCode({{0, 'v'}}), "decided#");
    const int comma = f.Add(C::EntryCode({{0, ','}}), ",#");
    f.Add(C::EntryCode({{0, 'i'}}), "leave#");
    f.Add(C::EntryCode({{0, '.'}}), ".#");
    Walk(f, 1, 2);
    const int item = LastItemOf(f.context(), comma);
    EXPECT_EQ(f.Text(item), "@#");
    EXPECT_EQ(f.work.area->codes[item][1], '0');
}

// Here the comma itself lies behind the walked range. The entry's class is 'i' in both runs and
// only the class in the item's own code differs: 'v' empties the comma, 'i' keeps it.
TEST(ClauseComplements, CommaAfterTheClauseByTheInfinitivesOwnClass) {
    for (const char itemClass : {'v', 'i'}) {
        C f;
        f.Add(C::EntryCode({{0, 'v'}}), "decided#");
        const int comma = f.Add(C::EntryCode({{0, ','}}), ",#");
        const int infinitive = f.Add(C::EntryCode({{0, 'i'}}), "leave#");
        f.Add(C::EntryCode({{0, '.'}}), ".#");
        f.work.area->codes[FirstItemOf(f.context(), infinitive)][1] = itemClass;
        Walk(f, 1, 1);
        EXPECT_EQ(f.LastText(comma), itemClass == 'i' ? ",#" : "@#") << itemClass;
    }
}

// The comma is part of the word's own text, not an entry, and is cut off because a full stop
// follows.
TEST(ClauseComplements, TrailingCommaOfTheEntryBeforeAPoint) {
    C f;
    const int adverb = f.Add(C::EntryCode({{0, 'x'}}), "here,#");
    f.Add(C::EntryCode({{0, '.'}}), ".#");
    Walk(f, 1, 2);
    EXPECT_EQ(f.LastText(adverb), "here#");
}

// A text may hold variants, each closed by '#', and a marker decides which one stays. After '$'
// the later variant wins, a leading '*' or '?' drops the first, and a leading '!' keeps the first
// and drops the rest.
TEST(ClauseComplements, AdverbMarkerFilters) {
    struct Case {
        const char *text, *want;
    };
    const Case cases[] = {{"slow#$fast#", "fast#"},
                          {"*quick#slow#", "slow#"},
                          {"?when#then#", "then#"},
                          {"!very#much#", "very#"}};
    for (const Case &c : cases) {
        C f;
        const int adverb = f.Add(C::EntryCode({{0, 'd'}}), c.text);
        f.Add(C::EntryCode({{0, 'v'}}), "run#");
        Walk(f, 1, 2);
        EXPECT_EQ(f.LastText(adverb), c.want) << c.text;
    }
}

// The skipped noun has the same case and lexical letters as the one that takes "by" in the first
// test, so its unchanged text and class show that the range was honoured. The tail of class '7'
// gets "of" in its first item.
TEST(ClauseComplements, SkipRangeKeepsItsEntriesAndOfBeforeAGenitiveTail) {
    C f;
    const int subject = f.Add(C::EntryCode({{0, 'n'}, {1, '1'}, {10, 't'}}), "man#");
    const int skipped = f.Add(C::EntryCode({{0, 'n'}, {1, '5'}, {5, 'x'}, {10, 't'}}), "stick#");
    const int noun = f.Add(C::EntryCode({{0, 'n'}, {1, '4'}, {10, 't'}}), "roof#");
    const int tail = f.Add(C::EntryCode({{0, '7'}}), "house#");
    Walk(f, 1, 4, 2, 2);
    EXPECT_EQ(f.Pos(subject, 0), '0');
    EXPECT_EQ(f.Pos(skipped, 0), 'n');
    EXPECT_EQ(f.LastText(skipped), "stick#");
    EXPECT_EQ(f.Pos(noun, 0), '0');
    EXPECT_EQ(f.FirstText(tail), "of house#");
}

// The same accusative noun gets no preposition in a plain walk; named as the object of this verb
// group it gets "to" and the mark at position 24. The subject has no 't' at position 10 and
// receives the article.
TEST(ClauseComplements, SubjectAndObjectGoToTheirBuilders) {
    C f;
    const int subject = f.Add(C::EntryCode({{0, 'n'}, {1, '1'}}), "boy#");
    f.Add(C::EntryCode({{0, 'v'}}), "writes#");
    const int object = f.Add(C::EntryCode({{0, 'n'}, {1, '4'}, {10, 't'}}), "letter#");
    VerbGroupState group;
    group.code = C::Code31(C::EntryCode({{0, 'v'}, {6, '4'}, {9, '\xE9'}}));
    ClauseComplements clause;
    clause.first = 1;
    clause.last = 3;
    clause.group = &group;
    clause.subjectEntry = subject;
    clause.objectEntry = object;
    CompleteClauseComplements(f.context(), clause);
    EXPECT_EQ(f.LastText(subject), "the boy#");
    EXPECT_EQ(f.LastText(object), "to letter#");
    EXPECT_EQ(f.Pos(object, 24), 'p');
}

} // namespace adverbials_test
} // namespace
