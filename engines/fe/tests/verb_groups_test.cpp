// The verb-group automaton on small word lists: the upkeep of the group's members when Terms
// move or go, the node tests of both passes, and the action codes that record the members.
#include "presyntax/verb_groups.h"

#include "readings.h"

#include "presyntax_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

namespace verb_groups_test {

using P = std::int16_t;

Word Verb(const std::string &text = "mange") {
    return {text, Codes("v0", "h"), "eat#"};
}
Word Pronoun(const std::string &text = "il") {
    return {text, Codes("m0", "a"), "he#"};
}
Word Adverb(const std::string &text = "bien") {
    return {text, Codes("d0", "0a"), "well#"};
}

class VerbGroups : public PreSyntaxTest {
protected:
    VerbGroupState &State() { return context->presyntax.verbGroup; }
    // Four words a, b, c, d.
    void FourWords() { Words({Unknown("a"), Unknown("b"), Unknown("c"), Unknown("d")}); }
};

TEST_F(VerbGroups, ShiftMovesOnlyTheMembersAfterThePosition) {
    FourWords();
    State().verbItem = 2;
    State().participleItem = 3;
    State().headVerb = 4;
    State().participleTaken = 1;
    P p = 2;
    ShiftVerbGroupState(*context, p, '+');
    EXPECT_EQ(p, 2);
    EXPECT_EQ(State().verbItem, 2); // a member at p stays
    EXPECT_EQ(State().participleItem, 4);
    EXPECT_EQ(State().headVerb, 5);
    EXPECT_EQ(State().negationFirst, 0); // unset members stay unset
    EXPECT_EQ(State().participleTaken, 1);
    ShiftVerbGroupState(*context, p, '-');
    EXPECT_EQ(p, 0);
    EXPECT_EQ(State().verbItem, 2);
    EXPECT_EQ(State().participleItem, 3);
    EXPECT_EQ(State().headVerb, 4);
    EXPECT_EQ(State().participleTaken, 1); // the flag is not a position
}

TEST_F(VerbGroups, MoveTermBeforeKeepsTheMembersOnTheirTerms) {
    // A pronoun after the verb goes in front of it: the members between move one on.
    FourWords();
    State().verbItem = 3;      // "c"
    State().headVerb = 3;      // "c"
    State().negationFirst = 1; // "a", before the move
    P from = 4;
    P to = 2;
    EXPECT_EQ(MoveTermBefore(*context, from, to), 1);
    EXPECT_EQ(Texts(), "a d b c");
    EXPECT_EQ(from, 2);
    EXPECT_EQ(to, 3);
    EXPECT_EQ(State().verbItem, 4);
    EXPECT_EQ(State().headVerb, 4);
    EXPECT_EQ(State().negationFirst, 1);
    // Forward: "d" at 2 goes before "c" at 4; "b" moves one back.
    State().verbItem = 3; // "b"
    from = 2;
    to = 4;
    EXPECT_EQ(MoveTermBefore(*context, from, to), 1);
    EXPECT_EQ(Texts(), "a b d c");
    EXPECT_EQ(State().verbItem, 2);
}

TEST_F(VerbGroups, MoveTermBeforeRefusesMovesThatChangeNothingOrLeaveTheList) {
    struct Case {
        P from, to;
    };
    for (const Case c : {Case{2, 2}, Case{2, 3}, Case{0, 2}, Case{2, 5}, Case{5, 1}}) {
        FourWords();
        State().headVerb = 3;
        P from = c.from;
        P to = c.to;
        EXPECT_EQ(MoveTermBefore(*context, from, to), 0) << c.from << " before " << c.to;
        EXPECT_EQ(Texts(), "a b c d");
        EXPECT_EQ(from, c.from);
        EXPECT_EQ(to, c.to);
        EXPECT_EQ(State().headVerb, 3);
    }
}

TEST_F(VerbGroups, RemoveVerbGroupItemClosesTheGapAndStepsTheCursorBack) {
    FourWords();
    State().headVerb = 4;
    P p = 2;
    P cursor = 3;
    EXPECT_EQ(RemoveVerbGroupItem(*context, p, cursor), 1);
    EXPECT_EQ(Texts(), "a c d");
    EXPECT_EQ(p, 0);
    EXPECT_EQ(cursor, 2);
    EXPECT_EQ(State().headVerb, 3);
    // Out of range: nothing changes.
    for (P bad : {P{0}, P{4}, P{-1}}) {
        p = bad;
        EXPECT_EQ(RemoveVerbGroupItem(*context, p, cursor), 0);
        EXPECT_EQ(p, bad);
        EXPECT_EQ(cursor, 2);
        EXPECT_EQ(Texts(), "a c d");
        EXPECT_EQ(State().headVerb, 3);
    }
}

TEST_F(VerbGroups, NodeTestsReadCodesAndReadingsByTestPosition) {
    Words({Verb(), Pronoun(), Adverb(), Adj("grand", "a a")});
    const unsigned char m1 = ReadingFeature(*context, 2, Reading::M, 1);
    const unsigned char d1 = ReadingFeature(*context, 3, Reading::D, 1);
    ASSERT_NE(m1, 0);
    ASSERT_NE(d1, 0);
    struct Case {
        const char *name;
        P item;
        int position;
        unsigned char expected;
        int a, b; // results of pass A and pass B
    };
    const Case cases[] = {
        {"position 0 always holds", 9, 0, 'x', 1, 1},
        {"an item after the last fails", 5, 1, 'v', 0, 0},
        {"class letter", 1, 1, 'v', 1, 1},
        {"class letter, other", 1, 1, 'n', 0, 0},
        {"code position 4", 1, 4, 'h', 1, 1},
        {"d reading", 3, 1, 'd', 1, 1},
        {"no d reading", 1, 1, 'd', 0, 0},
        {"d feature 1", 3, 32, d1, 1, 1},
        {"m reading", 2, 41, ' ', 1, 1},
        {"no m reading", 1, 41, ' ', 0, 0},
        {"m feature 1", 2, 42, m1, 1, 1},
        // Pass B: 'e' asks for an e reading, 'a' for an adjective with no agreeing noun after it.
        {"50 'a' on an adjective", 4, 50, 'a', 0, 1},
        {"50 'a' on a verb", 1, 50, 'a', 0, 0},
        {"50 'e' on an adjective", 4, 50, 'e', 0, 0},
        {"50 other", 4, 50, 'x', 0, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(TestVerbGroupNodeA(*context, c.item, c.position, c.expected), c.a) << c.name;
        EXPECT_EQ(TestVerbGroupNodeB(*context, c.item, c.position, c.expected), c.b) << c.name;
    }
}

TEST_F(VerbGroups, PositionsAbove50ReadKFeaturesInPassAAndMFeaturesInPassB) {
    Words({Pronoun()});
    const unsigned char m11 = ReadingFeature(*context, 1, Reading::M, 11);
    const unsigned char k1 = ReadingFeature(*context, 1, Reading::K, 1);
    EXPECT_EQ(TestVerbGroupNodeB(*context, 1, 52, m11), 1);
    EXPECT_EQ(TestVerbGroupNodeA(*context, 1, 52, k1), 1);
    EXPECT_EQ(TestVerbGroupNodeA(*context, 1, 51, 'x'), HasReading(*context, 1, Reading::K));
    // Pass B has no k rows: 'k' at position 1 is the class letter.
    EXPECT_EQ(TestVerbGroupNodeB(*context, 1, 1, 'k'), 0);
    EXPECT_EQ(TestVerbGroupNodeB(*context, 1, 1, 'm'), 1);
}

TEST_F(VerbGroups, PassAActionsRecordTheMembers) {
    FourWords();
    struct Case {
        int code;
        P VerbGroupState::*field; // null: none is recorded
        P cursorAfter;
    };
    const Case cases[] = {
        {2, nullptr, 3},
        {3, &VerbGroupState::negationFirst, 3},
        {4, &VerbGroupState::cliticItem, 3},
        {5, &VerbGroupState::verbItem, 3},
        // The second particle and the negative word are tested again by the next node.
        {7, &VerbGroupState::negationSecond, 2},
        {8, &VerbGroupState::negationWord, 2},
        {9, &VerbGroupState::cliticCandidate, 3},
        {1, nullptr, 2},
        {200, nullptr, 2},
    };
    for (const Case &c : cases) {
        ResetVerbGroupState(*context, 1);
        P cursor = 2;
        DoVerbGroupActionA(*context, c.code, cursor);
        EXPECT_EQ(cursor, c.cursorAfter) << c.code;
        if (c.field != nullptr) {
            EXPECT_EQ(State().*(c.field), 2) << c.code;
        }
        EXPECT_EQ(Texts(), "a b c d") << c.code;
    }
}

TEST_F(VerbGroups, PassBAuxiliariesExcludeEachOther) {
    FourWords();
    P cursor = 1;
    DoVerbGroupActionB(*context, 3, cursor);
    EXPECT_EQ(State().haveAuxItem, 1);
    DoVerbGroupActionB(*context, 4, cursor);
    EXPECT_EQ(State().beAuxItem, 2);
    EXPECT_EQ(State().haveAuxItem, 0);
    EXPECT_EQ(cursor, 3);
    // 26 drops the word and names the group's main verb: here the be auxiliary.
    DoVerbGroupActionB(*context, 26, cursor);
    EXPECT_EQ(State().droppedWord, 3);
    EXPECT_EQ(State().mainVerbItem, 2);
    EXPECT_EQ(cursor, 4);
}

TEST_F(VerbGroups, PassBParticipleIsNotRecordedTwice) {
    FourWords();
    State().participleItem = 2;
    P cursor = 3;
    DoVerbGroupActionB(*context, 8, cursor);
    EXPECT_EQ(State().participleItem, 2);
    EXPECT_EQ(cursor, 3);
    cursor = 4;
    DoVerbGroupActionB(*context, 8, cursor);
    EXPECT_EQ(State().participleItem, 4);
    EXPECT_EQ(cursor, 5);
}

TEST_F(VerbGroups, PassBCode14TakesThePendingParticipleOrAnAuxiliaryAsHead) {
    FourWords();
    P cursor = 3;
    DoVerbGroupActionB(*context, 14, cursor); // nothing set: nothing happens
    EXPECT_EQ(cursor, 3);
    EXPECT_EQ(State().headVerb, 0);
    EXPECT_EQ(State().participleItem, 0);

    State().haveAuxItem = 1;
    DoVerbGroupActionB(*context, 14, cursor);
    EXPECT_EQ(State().headVerb, 1);
    EXPECT_EQ(State().haveAuxItem, 0);
    EXPECT_EQ(cursor, 3);

    State().pendingParticiple = 2;
    DoVerbGroupActionB(*context, 14, cursor);
    EXPECT_EQ(State().participleItem, 2);
    EXPECT_EQ(State().pendingParticiple, 0);
    EXPECT_EQ(cursor, 4);
}

TEST_F(VerbGroups, PassBCode17ChoosesTheHead) {
    Words({Pronoun(), Verb(), Adj(), Unknown("x")});
    P cursor = 3;
    DoVerbGroupActionB(*context, 17, cursor); // no member: the item before the cursor
    EXPECT_EQ(State().headVerb, 2);

    ResetVerbGroupState(*context, 1);
    State().verbItem = 2;
    State().beAuxItem = 2;
    State().predicateAdjective = 3;
    State().insertStart = 3;
    DoVerbGroupActionB(*context, 17, cursor); // the adjective after the auxiliary wins
    EXPECT_EQ(State().headVerb, 3);
    EXPECT_EQ(State().verbItem, 0); // the finite verb before the head is done with
    EXPECT_EQ(State().insertStart, 0);
    EXPECT_EQ(Texts(), "il mange grand x");
}

TEST_F(VerbGroups, PassBCode31TakesTheConstructionVerb) {
    FourWords();
    State().recentPastVerb = 2;
    State().toConstructionVerb = 3;
    P cursor = 4;
    DoVerbGroupActionB(*context, 31, cursor);
    EXPECT_EQ(State().verbItem, 3);
    EXPECT_EQ(State().toConstructionVerb, 0);
    EXPECT_EQ(State().recentPastVerb, 0);
    EXPECT_EQ(cursor, 4);
}

TEST_F(VerbGroups, BothPassesOverTheSampleNetworkLeaveTheChunkWhole) {
    Words({Pronoun(), Verb(), Adverb(), Comma(), Noun()});
    WalkVerbGroupNetworkA(*context);
    WalkVerbGroupNetworkB(*context);
    EXPECT_EQ(Texts(), "il mange bien , chat");
}

// «ne» and «pas» of the sample (d feature 1 'x' and 'p') around a verb, with object pronouns
// between «ne» and the verb: the particles go and the verb is negated; the pronouns stay.
TEST_F(VerbGroups, PassANegatesAVerbAfterObjectPronouns) {
    const Word ne{"ne", Codes("d0", "0x"), "@#"};
    const Word pas{"pas", Codes("d0", "0p"), "@#"};
    const Word la{"la", Codes("tm", "b   o b"), "the#her#"};
    const Word lui{"lui", Codes("m0", "c g"), "him#"};
    const Word stop{".", Codes(". "), ".#", 'Z'};
    struct Case {
        std::vector<Word> words;
        const char *texts;
        int verb; // 0: nothing negated
    };
    const Case cases[] = {
        {{Pronoun("je"), ne, la, Verb("vois"), pas, stop}, "je la vois .", 3},
        {{Pronoun(), ne, lui, Verb("parle"), pas, stop}, "il lui parle .", 3},
        {{Pronoun(), ne, la, lui, Verb("donne"), pas, stop}, "il la lui donne .", 4},
        {{Pronoun(), ne, Verb(), pas, stop}, "il mange .", 2},
        // Without «pas» the words stay and the verb is not negated.
        {{Pronoun(), ne, la, Verb(), stop}, "il ne la mange .", 0},
    };
    for (const Case &c : cases) {
        Words(c.words);
        WalkVerbGroupNetworkA(*context);
        EXPECT_EQ(Texts(), c.texts);
        if (c.verb > 0)
            EXPECT_EQ(CodeAt(static_cast<P>(c.verb), 28), 'n') << c.texts;
        else
            for (P i = 1; i <= static_cast<P>(c.words.size()); ++i)
                EXPECT_NE(CodeAt(i, 28), 'n') << c.texts;
    }
}

} // namespace verb_groups_test
} // namespace
} // namespace fexlat::testing
