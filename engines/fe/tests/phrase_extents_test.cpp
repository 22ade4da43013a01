// Phrase extents and the verb-group searches of a range on hand-analysed segments.
#include "clause_builder.h"

#include "syntax/phrase_extents.h"

#include <string>
#include <utility>
#include <vector>

namespace fexlat::testing {
namespace {

class PhraseExtentsTest : public ClauseTest {};

TEST_F(PhraseExtentsTest, HeadsWithoutAPhraseGiveThemselves) {
    struct Case {
        const char *name;
        std::string head;
    };
    const Case cases[] = {
        {"comma", ","},    {"conjunction", "c0"},    {"relative j", "j0"}, {"k", "k0"},
        {"class 0", "00"}, {"opening bracket", "("}, {"quote", "\""},
    };
    for (const Case &c : cases) {
        Items({{c.head}, {"n0"}, {"n0"}});
        OneItemGroups();
        Boundaries({1, 3});
        EXPECT_EQ(FindPhraseEnd(*context, 1, 3), 1) << c.name;
    }
    // A limit not after the head, or outside the list, gives the head too.
    Items({{"v0"}, {"n0"}, {"."}});
    OneItemGroups();
    Boundaries({1, 3});
    EXPECT_EQ(FindPhraseEnd(*context, 2, 2), 2);
    EXPECT_EQ(FindPhraseEnd(*context, 2, 1), 2);
    EXPECT_EQ(FindPhraseEnd(*context, 1, 9), 1);
    EXPECT_EQ(FindPhraseEnd(*context, 0, 3), 0);
}

TEST_F(PhraseExtentsTest, AVerbsPhraseHoldsItsObjectButNotTheFullStop) {
    // "mange le pain .": the phrase runs to the noun.
    Items({{"v0"}, {"t0"}, {"n0"}, {"."}});
    Groups({{1, 1}, {2, 3}, {4, 4}});
    Boundaries({1, 4});
    EXPECT_EQ(FindPhraseEnd(*context, 1, 4), 3);
    // The limit item itself bounds it.
    EXPECT_EQ(FindPhraseEnd(*context, 1, 3), 3);
    // A second verb ends the first one's phrase.
    Items({{"v0"}, {"n0"}, {"v0"}, {"n0"}});
    OneItemGroups();
    Boundaries({1, 4});
    EXPECT_EQ(FindPhraseEnd(*context, 1, 4), 2);
    // A subject after the object ends it too.
    Items({{"v0"}, {"n0"}, {"n0"}, {"."}});
    OneItemGroups();
    Boundaries({1, 4});
    Fill(context->clauses.subjects, {3});
    EXPECT_EQ(FindPhraseEnd(*context, 1, 4), 2);
}

TEST_F(PhraseExtentsTest, ANounEndsBeforeACommaAndConjunction) {
    // "le chat , et le chien": the phrase of the first noun leaves ", et" and the conjunct
    // outside; so does a bare "et".
    const std::string et = Code0("c0", {{4, 'i'}});
    Items({{"n0"}, {","}, {et}, {"n0"}});
    OneItemGroups();
    Boundaries({1, 4});
    EXPECT_EQ(FindPhraseEnd(*context, 1, 4), 1);
    Items({{"n0"}, {et}, {"n0"}});
    OneItemGroups();
    Boundaries({1, 3});
    EXPECT_EQ(FindPhraseEnd(*context, 1, 3), 1);
}

TEST_F(PhraseExtentsTest, ACommaInsertionIsSwallowedIntoANounsPhrase) {
    // "le livre de Paul , hélas , .": the insertion holds only an adverb, so the noun's
    // phrase runs through it, less its right comma.
    Items({{"n0"}, {"p0"}, {"n0"}, {","}, {"d0"}, {","}, {"."}});
    Groups({{1, 1}, {2, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}});
    Boundaries({1, 7});
    EXPECT_EQ(FindPhraseEnd(*context, 1, 7), 5);
    // With a verb in it the insertion stays outside.
    Items({{"n0"}, {"p0"}, {"n0"}, {","}, {"v0"}, {","}, {"."}});
    Groups({{1, 1}, {2, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}});
    Boundaries({1, 7});
    EXPECT_EQ(FindPhraseEnd(*context, 1, 7), 3);
}

TEST_F(PhraseExtentsTest, FirstVerbGroupOfEachVerbClass) {
    struct Case {
        const char *name;
        std::string verb;
        int answer;
    };
    const Case cases[] = {
        {"finite verb", "v0", 2},
        {"infinitive",
         "\xEE"
         "0",
         2},
        {"infinitive ef",
         "\xEF"
         "0",
         2},
        {"participle g", "g0", 2},
        {"participle y", "y0", 2},
        {"verb b", "b0", 2},
        {"verb A3",
         "\xA3"
         "0",
         2},
        {"adjective e is no verb", "e0", 0},
        {"noun", "n0", 0},
    };
    for (const Case &c : cases) {
        Items({{"n0"}, {c.verb}, {"v0"}});
        OneItemGroups();
        EXPECT_EQ(FindFirstVerbGroup(*context, 1, 2), c.answer) << c.name;
    }
    // The search goes on to the last item's group, and starts at the first item's.
    Items({{"n0"}, {"n0"}, {"v0"}, {"v0"}});
    Groups({{1, 2}, {3, 3}, {4, 4}});
    EXPECT_EQ(FindFirstVerbGroup(*context, 1, 4), 2);
    EXPECT_EQ(FindFirstVerbGroup(*context, 4, 4), 3);
    EXPECT_EQ(FindFirstVerbGroup(*context, 1, 2), 0);
    // Items beyond the word list find nothing.
    EXPECT_EQ(FindFirstVerbGroup(*context, 1, 5), 0);
    EXPECT_EQ(FindFirstVerbGroup(*context, 5, 5), 0);
    EXPECT_EQ(FindFirstVerbGroup(*context, 0, 4), 0);
}

TEST_F(PhraseExtentsTest, PrecedingVerbGroupStepsOverACommaInsertion) {
    // "Paul mange , dit-on , le pain": from the bread the verb before the insertion is found.
    Items({{"n0"}, {"v0"}, {","}, {"n0"}, {","}, {"n0"}});
    OneItemGroups();
    Boundaries({1, 6});
    EXPECT_EQ(FindPrecedingVerbGroup(*context, 1, 6), 2);
    // The from item's own group counts, even when it is a verb.
    EXPECT_EQ(FindPrecedingVerbGroup(*context, 1, 2), 2);
    // The insertion's left comma at the range start closes the search.
    EXPECT_EQ(FindPrecedingVerbGroup(*context, 3, 6), 0);
    // Beyond the word list: nothing.
    EXPECT_EQ(FindPrecedingVerbGroup(*context, 1, 7), 0);
}

TEST_F(PhraseExtentsTest, PrecedingVerbGroupStopsAtAPlainComma) {
    // "il mange , Paul": the comma does not close an insertion, so the verb is out of reach.
    Items({{"m0"}, {"v0"}, {","}, {"n0"}});
    OneItemGroups();
    Boundaries({1, 4});
    EXPECT_EQ(FindPrecedingVerbGroup(*context, 1, 4), 0);
    // A conjunction likewise.
    Items({{"m0"}, {"v0"}, {"c0"}, {"n0"}});
    OneItemGroups();
    Boundaries({1, 4});
    EXPECT_EQ(FindPrecedingVerbGroup(*context, 1, 4), 0);
    // Without either the walk goes back to the verb.
    Items({{"m0"}, {"v0"}, {"d0"}, {"n0"}});
    OneItemGroups();
    Boundaries({1, 4});
    EXPECT_EQ(FindPrecedingVerbGroup(*context, 1, 4), 2);
}

TEST_F(PhraseExtentsTest, VerbPhraseEndForAdverbs) {
    // "mange le pain .": the adverb's phrase of the verb ends before the object's phrase.
    Items({{"v0"}, {"t0"}, {"n0"}, {"."}});
    Groups({{1, 1}, {2, 3}, {4, 4}});
    Phrase(3, 2, 3);
    EXPECT_EQ(FindVerbPhraseEnd(*context, 1, 4), 1);
    // "mange bien souvent .": adverbs run to the limit, less the full stop.
    Items({{"v0"}, {"d0"}, {"d0"}, {"."}});
    OneItemGroups();
    EXPECT_EQ(FindVerbPhraseEnd(*context, 1, 4), 3);
    EXPECT_EQ(FindVerbPhraseEnd(*context, 1, 3), 3);
    // A second verb ends the phrase before its own phrase start.
    Items({{"v0"}, {"d0"}, {"v0"}, {"."}});
    OneItemGroups();
    Phrase(3, 3, 3);
    EXPECT_EQ(FindVerbPhraseEnd(*context, 1, 4), 2);
    // A limit not after the verb, or outside the list, gives the verb.
    EXPECT_EQ(FindVerbPhraseEnd(*context, 1, 1), 1);
    EXPECT_EQ(FindVerbPhraseEnd(*context, 1, 9), 1);
}

TEST_F(PhraseExtentsTest, GroupPhraseOfTheLastGroupIsTheLimit) {
    Items({{"v0"}, {"n0"}, {"."}});
    OneItemGroups();
    Boundaries({1, 3});
    EXPECT_EQ(FindGroupPhraseEnd(*context, 3, 3), 3);
    EXPECT_EQ(FindGroupPhraseEnd(*context, 3, 2), 2);
    EXPECT_EQ(FindGroupPhraseEnd(*context, 4, 3), 3);
    EXPECT_EQ(FindGroupPhraseEnd(*context, 0, 3), 3);
    // A group that ends in an item of class 0 is its own phrase.
    Items({{"00"}, {"n0"}, {"."}});
    OneItemGroups();
    Boundaries({1, 3});
    EXPECT_EQ(FindGroupPhraseEnd(*context, 1, 3), 1);
}

TEST_F(PhraseExtentsTest, GroupPhraseOfAVerbHoldsItsObjectAndAdverbs) {
    // Worked out by hand: the verb's phrase takes the nouns and adverbs that follow it, never
    // the full stop, and stops before the next verb.
    Items({{"v0"}, {"t0"}, {"n0"}, {"."}}); // mange le pain .
    Groups({{1, 1}, {2, 3}, {4, 4}});
    Boundaries({1, 4});
    EXPECT_EQ(FindGroupPhraseEnd(*context, 1, 4), 3);
    Items({{"v0"}, {"d0"}, {"t0"}, {"n0"}, {"."}}); // mange bien le pain .
    Groups({{1, 1}, {2, 2}, {3, 4}, {5, 5}});
    Boundaries({1, 5});
    EXPECT_EQ(FindGroupPhraseEnd(*context, 1, 5), 4);
    // The limit bounds the phrase.
    EXPECT_EQ(FindGroupPhraseEnd(*context, 1, 2), 2);
    Items({{"v0"}, {"n0"}, {","}, {"v0"}, {"."}}); // mange le pain , boit .
    OneItemGroups();
    Boundaries({1, 5});
    EXPECT_EQ(FindGroupPhraseEnd(*context, 1, 5), 2);
}

TEST_F(PhraseExtentsTest, GroupPhraseOfANounEndsBeforeItsConjunct) {
    // "le chat et le chien": the conjunction joins a second conjunct; the first noun's phrase
    // is its own group.
    const std::string et = Code0("c0", {{4, 'i'}});
    Items({{"t0"}, {"n0"}, {et}, {"t0"}, {"n0"}, {"v0"}});
    Groups({{1, 2}, {3, 3}, {4, 5}, {6, 6}});
    Boundaries({1, 6});
    EXPECT_EQ(FindGroupPhraseEnd(*context, 1, 6), 2);
    // A "de" complement belongs to the noun: "le livre de Paul mange".
    Items({{"t0"}, {"n0"}, {Code0("p0", {{4, 'd'}})}, {"n0"}, {"v0"}});
    Groups({{1, 2}, {3, 4}, {5, 5}});
    Boundaries({1, 5});
    EXPECT_EQ(FindGroupPhraseEnd(*context, 1, 5), 4);
}

} // namespace
} // namespace fexlat::testing
