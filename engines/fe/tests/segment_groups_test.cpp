// The group pass of a segment on hand-analysed segments: where the segment ends, pronoun
// subjects with the clitics between them and their verb, the phrase of an infinitive after
// its preposition, and the unknown words read from their endings.
#include "clause_builder.h"

#include "clauses/clause_workspace.h"
#include "clauses/segment_groups.h"

#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

using namespace clauses;

namespace segment_groups_test {

// A third-person singular pronoun of the case at code[5] ('a' subject, 'b' direct, 'c'
// indirect object).
std::string Pronoun(char pronounCase) {
    return Code0("m0", {{3, 'c'}, {5, pronounCase}});
}

} // namespace segment_groups_test

using segment_groups_test::Pronoun;

class SegmentGroupsTest : public ClauseTest {};

TEST_F(SegmentGroupsTest, TheSegmentEndsAtTheFirstSentenceMarkOrAtTheLastGroup) {
    struct Case {
        const char *name;
        const char *mark;
        int expected;
    };
    // "Paul dort <mark> Marie chante ." : the first '.', '!' or '?' ends the segment; a
    // comma or a colon does not, so the segment runs on to the second sentence's point.
    const Case cases[] = {{"point", ".", 3},
                          {"bang", "!", 3},
                          {"question", "?", 3},
                          {"comma", ",", 6},
                          {"colon", ":", 6}};
    for (const Case &c : cases) {
        Items({{"n0", "Paul"}, {"v0", "dort"}, {c.mark}, {"n0", "Marie"}, {"v0", "chante"}, {"."}});
        OneItemGroups();
        EXPECT_EQ(AnalyzeSegmentGroups(*context, 1, 6), c.expected) << c.name;
    }
    // Without final punctuation: the end of the last item's group, here a two-item group.
    Items({{"n0", "Paul"}, {"v0", "dort"}, {"d0", "bien"}, {"d0", "ici"}});
    Groups({{1, 1}, {2, 2}, {3, 4}});
    EXPECT_EQ(AnalyzeSegmentGroups(*context, 1, 4), 4);
    // A later segment starts from its own first group.
    Items({{"n0", "Paul"}, {"v0", "dort"}, {"."}, {"n0", "Marie"}, {"v0", "chante"}, {"!"}});
    OneItemGroups();
    EXPECT_EQ(AnalyzeSegmentGroups(*context, 4, 6), 6);
}

TEST_F(SegmentGroupsTest, APronounBeforeAFiniteVerbIsItsSubjectWithTheCliticsPassedOn) {
    // "il le lui donne ." : il the subject; le and lui, the two pronouns between it and the
    // verb, take the object roles, and the verb's phrase starts at the first of them.
    Items({{Pronoun('a'), "il"},
           {Pronoun('b'), "le"},
           {Pronoun('c'), "lui"},
           {Code0("v0", {{3, 'n'}}), "donne"},
           {"."}});
    OneItemGroups();
    EXPECT_EQ(AnalyzeSegmentGroups(*context, 1, 5), 5);
    EXPECT_EQ(SetItems(W().subjects), std::vector<int>{1});
    EXPECT_EQ(SetItems(W().assignedPredicates), std::vector<int>{4});
    EXPECT_EQ(FindPredicateCandidate(*context, 4), 0);
    EXPECT_GE(FindNominalCandidate(*context, 1), 0);
    EXPECT_EQ(SetItems(W().directObjects), std::vector<int>{2});
    EXPECT_EQ(SetItems(W().indirectObjects), std::vector<int>{3});
    EXPECT_EQ(W().phraseStart[4], 2);
    // The pronouns are no subjects of their own.
    EXPECT_LT(FindSubject(*context, 2), 0);
    EXPECT_LT(FindSubject(*context, 3), 0);
}

TEST_F(SegmentGroupsTest, ANonFiniteVerbTakesNoPronounSubject) {
    // "il le manger ." : an infinitive has no subject; the pronoun il stays a candidate only.
    Items({{Pronoun('a'), "il"}, {Pronoun('b'), "le"}, {Code0("b0", {{3, '0'}}), "manger"}, {"."}});
    OneItemGroups();
    AnalyzeSegmentGroups(*context, 1, 4);
    EXPECT_EQ(W().subjects.count, 0);
    EXPECT_EQ(W().assignedPredicates.count, 0);
}

TEST_F(SegmentGroupsTest, AnInfinitiveAfterItsPrepositionStartsItsPhraseThere) {
    // "Paul travaille pour manger ." : the infinitive's phrase starts at the preposition.
    Items({{"n0", "Paul"},
           {Code0("v0", {{3, 'n'}}), "travaille"},
           {"p0", "pour"},
           {Code0("b0", {{3, '0'}}), "manger"},
           {"."}});
    OneItemGroups();
    EXPECT_EQ(AnalyzeSegmentGroups(*context, 1, 5), 5);
    EXPECT_EQ(W().phraseStart[4], 3);
    // An adverb between them is passed over.
    Items({{"p0", "pour"}, {"d0", "bien"}, {Code0("b0", {{3, '0'}}), "manger"}, {"."}});
    OneItemGroups();
    AnalyzeSegmentGroups(*context, 1, 4);
    EXPECT_EQ(W().phraseStart[3], 1);
    // A noun between them ends the search: the infinitive keeps its own phrase start.
    Items({{"p0", "pour"}, {"n0", "Paul"}, {Code0("b0", {{3, '0'}}), "manger"}, {"."}});
    OneItemGroups();
    AnalyzeSegmentGroups(*context, 1, 4);
    EXPECT_EQ(W().phraseStart[3], 3);
}

TEST_F(SegmentGroupsTest, OnlyUnknownWordsOfMoreThanThreeCharactersAreReadFromTheirEnding) {
    // "ils bont ." and "ils ont ." with the second word unknown: the ending "ont" gives the
    // four-letter word a verb reading; the three-letter word, and a four-letter one that
    // starts with a quote, stay unknown.
    struct Case {
        const char *word;
        bool read;
    };
    for (const Case &c : {Case{"bont", true}, Case{"ont", false}, Case{"\"ont", false}}) {
        Items({{Pronoun('a'), "ils"}, {"0", c.word, ""}, {"."}});
        OneItemGroups();
        const std::string before(TermAt(2).codes.data(), 30);
        AnalyzeSegmentGroups(*context, 1, 3);
        if (c.read)
            EXPECT_NE(CodeAt(2, 0), '0') << c.word;
        else
            EXPECT_EQ(std::string(TermAt(2).codes.data(), 30), before) << c.word;
    }
    // A word of another token kind (a name, a number) is not an unknown word.
    Items({{Pronoun('a'), "ils"}, {"0", "bont", ""}, {"."}});
    OneItemGroups();
    TermAt(2).tokenKind = 'N';
    AnalyzeSegmentGroups(*context, 1, 3);
    EXPECT_EQ(CodeAt(2, 0), '0');
}

TEST_F(SegmentGroupsTest, ASingleObjectPronounBeforeItsVerb) {
    struct Case {
        char pronounCase;
        bool direct;
        bool indirect;
    };
    // "Paul la voit ." and "Paul lui parle .": the one clitic is the object of its case, and
    // the verb's phrase starts at it.
    for (const Case &c : {Case{'b', true, false}, Case{'c', false, true}}) {
        Items({{"n0", "Paul"},
               {Pronoun(c.pronounCase), "la"},
               {Code0("v0", {{3, 'n'}}), "voit"},
               {"."}});
        OneItemGroups();
        EXPECT_EQ(FindVerbPhraseStart(*context, 3, -1, 2), 2) << c.pronounCase;
        EXPECT_EQ(FindDirectObject(*context, 2) >= 0, c.direct) << c.pronounCase;
        EXPECT_EQ(FindIndirectObject(*context, 2) >= 0, c.indirect) << c.pronounCase;
    }
    // "Paul le y met ." : y is the indirect object and the pronoun before it the direct one.
    Items({{"n0", "Paul"},
           {Pronoun('b'), "le"},
           {Code0("m0", {{3, 'c'}, {4, 'Y'}}), "y"},
           {Code0("v0", {{3, 'n'}}), "met"},
           {"."}});
    OneItemGroups();
    EXPECT_EQ(FindVerbPhraseStart(*context, 4, 2, 3), 2);
    EXPECT_EQ(SetItems(W().directObjects), std::vector<int>{2});
    EXPECT_EQ(SetItems(W().indirectObjects), std::vector<int>{3});
    // No pronoun: the start of the verb's group.
    Items({{"n0", "Paul"}, {"d0", "ne"}, {Code0("v0", {{3, 'n'}}), "voit"}, {"."}});
    Groups({{1, 1}, {2, 3}, {4, 4}});
    EXPECT_EQ(FindVerbPhraseStart(*context, 3, -1, -1), 2);
    EXPECT_EQ(W().directObjects.count + W().indirectObjects.count, 0);
}

} // namespace
} // namespace fexlat::testing
