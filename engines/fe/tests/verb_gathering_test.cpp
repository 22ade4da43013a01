// The words between a verb group's members brought to their English places, the adverb of a
// verb group, and two coordinated members joined into one Term, on small word lists.
#include "presyntax/verb_group_rules.h"

#include "presyntax/verb_groups.h"
#include "readings.h"

#include "presyntax_words.h"

#include <gtest/gtest.h>

#include <string>

namespace fexlat::testing {
namespace {

namespace verb_gathering_test {

using P = std::int16_t;

// The literal is split because a hex escape takes every hex digit after it, so "\xEF0" would not
// be 0xEF followed by '0'.
Word GatherAux() {
    return {"a",
            Codes("\xEF"
                  "0",
                  "h"),
            "ha#"};
}
Word GatherPronoun() {
    return {"lui", Codes("m0", "3kc"), "him#"};
}
Word GatherAdverb(char kind = '0') {
    return {"bien", Codes("d0", std::string("0") + kind), "well#"};
}
Word GatherParticiple() {
    return {"mang\x82", Codes("e0", "a"), "eaten#"};
}
Word GatherPeriod() {
    return {".", Codes(". "), ".#", 'Z'};
}

class VerbGathering : public PreSyntaxTest {
protected:
    VerbGroupState &State() { return context->presyntax.verbGroup; }
    // Places count from one, so place 28 is codes[27]; place 0 would wrap to a huge index in the
    // cast.
    void SetCode(P p, int at, char c) {
        context->lexColl->TermAt(p)->codes[static_cast<std::size_t>(at - 1)] = c;
    }
};

TEST_F(VerbGathering, PronounsGoInFrontInModeOneAndStayInModeZero) {
    struct Case {
        int mode;
        const char *texts;
    };
    const Case cases[] = {
        {1, "lui a mang\x82 bien ."},
        {0, "a lui mang\x82 bien ."},
    };
    for (const Case &c : cases) {
        // The list is rebuilt for each mode because gathering reorders it in place.
        Words({GatherAux(), GatherPronoun(), GatherAdverb(), GatherParticiple(), GatherPeriod()});
        State().haveAuxItem = 1;
        State().participleItem = 4;
        P cursor = 5;
        // Items 2 and 3 lie between members 1 and 4. The adverb goes behind the participle, which
        // drops from 4 to 3. In mode 1 the pronoun then swaps places with the auxiliary, so the
        // participle is at 3 in both modes.
        GatherVerbGroupInserts(*context, State().haveAuxItem, State().participleItem, cursor,
                               c.mode);
        EXPECT_EQ(Texts(), c.texts) << c.mode;
        // The moved words are marked as placed in the verb group.
        const P adverb = 4;
        EXPECT_EQ(CodeAt(adverb, 24), '+');
        if (c.mode == 1)
            EXPECT_EQ(CodeAt(1, 24), '+');
        else
            EXPECT_EQ(CodeAt(2, 24), ' ');
        EXPECT_EQ(State().participleItem, 3) << "the members follow the moves";
        EXPECT_EQ(cursor, 5);
    }
}

TEST_F(VerbGathering, MembersSideBySideHaveNothingToGather) {
    Words({GatherAux(), GatherParticiple(), GatherPeriod()});
    P left = 1;
    P right = 2;
    P cursor = 3;
    GatherVerbGroupInserts(*context, left, right, cursor, 1);
    EXPECT_EQ(Texts(), "a mang\x82 .");
    EXPECT_EQ(left, 1);
}

TEST_F(VerbGathering, AnAdverbOfRepetitionIsYetInANegatedGroupAndAgainElsewhere) {
    for (const char mark : {'n', ' '}) {
        Words({GatherAux(), GatherAdverb('2'), GatherParticiple()});
        // Place 28 of the auxiliary decides the rendering: 'n' gives "yet", a blank "again". The
        // adverb's own "well" is replaced either way, so each mark needs a fresh list.
        SetCode(1, 28, mark);
        RenderAdverbInVerbGroup(*context, 1, 2);
        EXPECT_EQ(Variants(2), mark == 'n' ? "yet" : "again");
        EXPECT_EQ(CodeAt(2, 24), '+');
    }
}

class CoordinatedItems : public VerbGathering {
protected:
    // Each '#' ends one rendering, so "washed#cleaned#" holds two. Both members get equal codes
    // and differ in negation only where a test sets it.
    Word Member(const std::string &text, const std::string &english) {
        return {text, Codes("e0", "a"), english};
    }
    Word And() { return {"et", Codes("c0", "a"), "and#"}; }
};

TEST_F(CoordinatedItems, UnmarkedRenderingsGiveEveryCombination) {
    Words({Member("lav\x82", "washed#cleaned#"), And(),
           Member("s\x82"
                  "ch\x82",
                  "dried#"),
           GatherPeriod()});
    P first = 1;
    P middle = 2;
    P last = 3;
    P cursor = 4;
    // Two renderings times one give two joined ones. Four Terms become two: the joined one at 1,
    // which last now names, and the period at 2. The conjunction has no Term left, so middle
    // becomes 0.
    JoinCoordinatedItems(*context, first, middle, last, cursor);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(last, 1);
    EXPECT_EQ(middle, 0);
    EXPECT_EQ(Variants(1), "washed|and|dried / cleaned|and|dried");
    EXPECT_EQ(cursor, 2) << "one step back per removed Term";
}

TEST_F(CoordinatedItems, RenderingsWithTheSameMarkerArePaired) {
    Words({Member("lav\x82", "%washed#^cleaned#"), And(),
           Member("s\x82"
                  "ch\x82",
                  "^dried#%wiped#"),
           GatherPeriod()});
    P first = 1;
    P middle = 2;
    P last = 3;
    P cursor = 4;
    // Pairing goes by marker, not by order: "washed" takes "wiped" although "dried" is listed
    // first. Two renderings on each side therefore give two results, not four.
    JoinCoordinatedItems(*context, first, middle, last, cursor);
    EXPECT_EQ(Count(), 2);
    // The marker leaves the first member's word and comes with its partner's.
    EXPECT_EQ(Variants(1), "washed|and|%wiped / cleaned|and|^dried");
}

TEST_F(CoordinatedItems, MembersWithDifferentNegationsStayApart) {
    Words({Member("lav\x82", "washed#"), And(),
           Member("s\x82"
                  "ch\x82",
                  "dried#"),
           GatherPeriod()});
    // Negates the first member alone, which is enough to keep all four Terms and leave last at 3.
    SetCode(1, 28, 'n');
    P first = 1;
    P middle = 2;
    P last = 3;
    P cursor = 4;
    JoinCoordinatedItems(*context, first, middle, last, cursor);
    EXPECT_EQ(Count(), 4);
    EXPECT_EQ(last, 3);
}

} // namespace verb_gathering_test
} // namespace
} // namespace fexlat::testing
