// Clause-boundary detection on hand-analysed segments: where a segment ends, where its clauses
// begin, how a connector is re-coded on the way, the correlative pairs, the verb trial and the
// full boundary list.
#include "clause_builder.h"

#include "clauses/clause_boundaries.h"
#include "clauses/clause_workspace.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace fexlat::testing {
namespace {
namespace clause_boundaries_test {

using namespace clauses;
using List = std::vector<int>;

const std::string kKindC = Code0("c0", {{4, 'c'}});
// "soit" as the sample dictionary codes it: a verb form that reads as a negation-like item.
const std::string kSoit = Code0("\xEE"
                                "00n");
const std::string kTantot = Code0("d0", {{4, 'T'}});

class ClauseBoundariesTest : public ClauseTest {
protected:
    // One group per item, the boundary list at item 1, the pre-syntactic passes done.
    void Segment(std::initializer_list<ItemLine> lines) {
        Items(lines);
        OneItemGroups();
        Boundaries({1});
        context->token.preSyntaxDone = 1;
        W().lastItem = static_cast<std::int16_t>(Count());
        W().segmentEnd = static_cast<std::int16_t>(Count());
    }
    // The same from the CodeStrings alone.
    void Segment(const std::vector<std::string> &codes) {
        Items({});
        for (const std::string &code : codes) {
            auto term = std::make_unique<feframework::Term>();
            std::memcpy(term->codes.data(), Code0(code).data(), 30);
            std::strcpy(term->text.data(), "mot");
            ASSERT_GE(context->lexColl->Add(term.get()), 0);
            term.release();
        }
        PrepareChunkWorkspace(*context);
        PrepareSegmentWorkspace(*context, 1);
        OneItemGroups();
        Boundaries({1});
        context->token.preSyntaxDone = 1;
        W().lastItem = static_cast<std::int16_t>(Count());
        W().segmentEnd = static_cast<std::int16_t>(Count());
    }
    std::int16_t Find(int first = 1, int last = 0) {
        return FindClauseBoundaries(*context, static_cast<std::int16_t>(first),
                                    static_cast<std::int16_t>(last == 0 ? Count() : last));
    }
};

TEST_F(ClauseBoundariesTest, ASentenceMarkBeforeTheLastItemEndsTheSegment) {
    for (const char *mark : {".", "!", "?", ":", ";"}) {
        Segment(
            {{"n0", "chat"}, {"v0", "dort"}, {mark}, {kKindC, "comme"}, {"n0", "chien"}, {"."}});
        EXPECT_EQ(Find(), 3) << mark;
        EXPECT_EQ(BoundaryList(), (List{1, 3})) << mark;
        // Nothing after the mark is walked: the connector after it would be a subordinator.
        EXPECT_EQ(CodeAt(4, 0), 'c') << mark;
    }
}

TEST_F(ClauseBoundariesTest, AColonInsideABracketedInsertionEndsNothing) {
    struct Case {
        const char *name;
        std::vector<std::string> codes;
        int end;
    };
    const Case cases[] = {
        // The insertion runs past the group after the colon: the walk goes on to the point.
        {"inside", {"n0", "v0", "(", "n0", ":", "n0", "n0", ")", "n0", "."}, 10},
        // The insertion closes right after the colon: the colon ends the segment.
        {"closing", {"n0", "v0", "(", "n0", ":", ")", "n0", "."}, 5},
        // No insertion at all.
        {"outside", {"n0", "v0", "n0", ":", "n0", "n0", "."}, 4},
    };
    for (const Case &c : cases) {
        Segment(c.codes);
        EXPECT_EQ(Find(), c.end) << c.name;
    }
}

TEST_F(ClauseBoundariesTest, TwoCorrelativeConnectorsOfOneKindRenderAsAPair) {
    // "tantôt il mange , tantôt il dort .": adverbs of the connector kind T.
    Segment({{kTantot, FR("tantôt"), "L:0:now"},
             {Code0("m0", {{5, 'a'}}), "il"},
             {"v0", "mange"},
             {","},
             {kTantot, FR("tantôt"), "L:0:now"},
             {Code0("m0", {{5, 'a'}}), "il"},
             {"v0", "dort"},
             {"."}});
    EXPECT_EQ(Find(), 8);
    EXPECT_EQ(Variants(1), "32000:0:sometimes");
    EXPECT_EQ(Variants(5), "32000:0:sometimes");
    EXPECT_EQ(CodeAt(1, 0), 'k');
    EXPECT_EQ(CodeAt(5, 0), 'c');
    // "soit il mange , soit il dort .": the first "soit" opens the segment, so the walk takes
    // it as its first correlative before any group is visited.
    Segment({{kSoit, "soit", "L:0:be"},
             {Code0("m0", {{5, 'a'}}), "il"},
             {"v0", "mange"},
             {","},
             {kSoit, "soit", "L:0:be"},
             {Code0("m0", {{5, 'a'}}), "il"},
             {"v0", "dort"},
             {"."}});
    EXPECT_EQ(Find(), 8);
    EXPECT_EQ(Variants(1), "32000:0:either");
    EXPECT_EQ(Variants(5), "32000:0:or");
    // A connector of another kind makes no pair.
    Segment({{kTantot, FR("tantôt"), "L:0:now"},
             {Code0("m0", {{5, 'a'}}), "il"},
             {"v0", "mange"},
             {","},
             {Code0("d0", {{4, 'm'}}), "autant", "L:0:as much"},
             {Code0("m0", {{5, 'a'}}), "il"},
             {"v0", "dort"},
             {"."}});
    EXPECT_EQ(Find(), 8);
    EXPECT_EQ(Variants(1), "32000:0:now");
    EXPECT_EQ(Variants(5), "32000:0:as much");
}

TEST_F(ClauseBoundariesTest, NegativeVerbConnectorsLeaveThePredicateSets) {
    // Two negated verbs, each leading its group after a coordinator: "ne ... ni ne ...".
    const std::string negated = Code0("\xEE"
                                      "0",
                                      {{3, 'n'}});
    Segment({{"n0", "il"}, {negated, "mange"}, {","}, {negated, "dort"}, {"n0"}, {"."}});
    Fill(W().predicateCandidates, {2, 4});
    Fill(W().assignedPredicates, {2, 4});
    EXPECT_EQ(Find(), 6);
    EXPECT_EQ(SetItems(W().predicateCandidates), List{});
    EXPECT_EQ(SetItems(W().assignedPredicates), List{});
    EXPECT_EQ(Variants(2), "32000:0:either");
    EXPECT_EQ(Variants(4), "32000:0:or");
}

TEST_F(ClauseBoundariesTest, AKindCConnectorAfterAnOpeningMarkIsASubordinator) {
    // After the mark that ends the sentence before: a subordinator that opens a clause, and
    // the clause after its comma another.
    Segment(
        std::vector<std::string>{".", kKindC, Code0("m0", {{5, 'a'}}), "v0", ",", "n0", "v0", "."});
    EXPECT_EQ(Find(), 8);
    EXPECT_EQ(BoundaryList(), (List{1, 2, 5, 8}));
    EXPECT_EQ(CodeAt(2, 0), 'j');
    // After a comma, with a subject and a verb before the next comma: a subordinator too.
    Segment(std::vector<std::string>{"n0", "v0", ",", kKindC, Code0("m0", {{5, 'a'}}), "v0", ",",
                                     "d0", "."});
    EXPECT_EQ(Find(), 9);
    EXPECT_EQ(CodeAt(4, 0), 'j');
    EXPECT_EQ(BoundaryList(), (List{1, 4, 9}));
    // A segment led by a quote: the connector after it opens a clause.
    Segment({{"\""},
             {kKindC, "comme",
              "L:0:like|L:0:\xCB"
              "as|L:0:\xAE"
              "since"},
             {Code0("m0", {{5, 'a'}}), "il"},
             {"v0", "dort"},
             {"."}});
    Find();
    EXPECT_EQ(CodeAt(2, 0), 'j');
    EXPECT_EQ(CodeAt(2, 3), 'd');
    EXPECT_EQ(CodeAt(2, 4), 'c');
    EXPECT_EQ(CodeAt(2, 5), '0');
    // Of its marked renderings only those of the conjunction stay.
    EXPECT_EQ(Variants(2), "32000:0:since");
}

TEST_F(ClauseBoundariesTest, AKindCConnectorBeforeANounBetweenCommasBecomesAPreposition) {
    // "il parle , comme médecin , souvent .": no clause between the commas.
    Segment({{"n0", "il"},
             {"v0", "parle"},
             {","},
             {kKindC, "comme",
              "L:0:like|L:0:\xCB"
              "as|L:0:\xAE"
              "since"},
             {"n0", FR("médecin")},
             {","},
             {"d0", "souvent"},
             {"."}});
    Fill(W().subjects, {4});
    EXPECT_EQ(Find(), 8);
    EXPECT_EQ(CodeAt(4, 0), 'p');
    // The connector's group took in the noun.
    EXPECT_EQ(context->groups.count, 7);
    EXPECT_EQ(StartOfGroup(*context, 4), 4);
    EXPECT_EQ(EndOfGroup(*context, 4), 5);
    EXPECT_EQ(SetItems(W().subjects), List{});
    EXPECT_EQ(Variants(4), "32000:0:like");
}

TEST_F(ClauseBoundariesTest, AFailedVerbTrialLeavesTheItemAsItWas) {
    // An item that reads as a verb or a participle right after the first group, whose verb
    // reading gives no subject and verb: it goes back to what it was.
    Segment({{"n0", "porte"},
             {Code0("x\xE4", {{6, 'o'}, {12, 'q'}}), "ferme", "V:3:close|A:1:closed"},
             {"."},
             {"n0"},
             {"."}});
    feframework::Term &before = TermAt(2);
    before.sourcePos = 17;
    before.spanId = 5;
    std::strcpy(before.baseForm.data(), "fermer");
    const std::string codes(before.codes.data(), 30);
    const std::string variants = Variants(2);
    Find();
    const feframework::Term &after = TermAt(2);
    EXPECT_EQ(std::string(after.codes.data(), 30), codes);
    EXPECT_EQ(Variants(2), variants);
    EXPECT_STREQ(after.text.data(), "ferme");
    EXPECT_STREQ(after.baseForm.data(), "fermer");
    EXPECT_EQ(after.sourcePos, 17);
    EXPECT_EQ(after.spanId, 5);
    EXPECT_EQ(after.tokenKind, 'W');
    // No item was lost or shifted.
    EXPECT_EQ(Words(), "porte ferme mot mot mot");
    EXPECT_EQ(SetItems(W().predicateCandidates), List{});
}

TEST_F(ClauseBoundariesTest, ASuccessfulVerbTrialKeepsTheVerbReading) {
    // ", ferme-t-il ." : with its verb reading the item has its inverted subject after it.
    Segment({{","},
             {Code0("x\xE4", {{6, 'o'}}), "ferme", "V:3:close|A:1:closed"},
             {Code0("m0", {{5, 'a'}, {9, '-'}}), "il"},
             {"."}});
    EXPECT_EQ(Find(), 4);
    EXPECT_EQ(CodeAt(2, 0), 'v');
    EXPECT_EQ(SetItems(W().predicateCandidates), List{2});
    EXPECT_EQ(BoundaryList(), (List{1, 2, 4}));
}

TEST_F(ClauseBoundariesTest, ClausesJoinedByACommaACoordinatorOrAQueItem) {
    // "le chat dort X le chien mange ." with one group per item.
    const std::string joints[] = {",", Code0("c0", {{4, 'i'}}), Code0("j0", {{4, 'e'}}), kKindC};
    for (const std::string &joint : joints) {
        Segment(std::vector<std::string>{"n0", "v0", joint, "n0", "v0", "."});
        EXPECT_EQ(Find(), 6) << joint;
        EXPECT_EQ(BoundaryList(), (List{1, 3, 6})) << joint;
    }
    // A verb after the comma with no subject of its own opens nothing.
    Segment(std::vector<std::string>{"n0", "v0", ",", "v0", "n0", "."});
    EXPECT_EQ(Find(), 6);
    EXPECT_EQ(BoundaryList(), (List{1, 6}));
}

TEST_F(ClauseBoundariesTest, APendingCommaLeavesTheLastEntryForTheCurrentGroup) {
    // "le chat dort , le chien mange ." after earlier clauses: the comma is placed when the
    // second subject is reached, as long as the list keeps a free entry after it.
    struct Case {
        int already;
        List placed; // the boundaries from the segment's first item on, counted from it
    };
    const Case cases[] = {{1, {1, 3, 7}}, {29, {1, 3, 7}}, {30, {1, 7}}, {31, {1}}};
    for (const Case &c : cases) {
        std::vector<std::string> codes(static_cast<std::size_t>(c.already - 1), "n0");
        for (const char *code : {"n0", "v0", ",", "t0", "n0", "v0", "."})
            codes.push_back(code);
        Segment(codes);
        W().boundaryCount = 0;
        for (int i = 1; i <= c.already; ++i)
            W().boundaries[static_cast<std::size_t>(W().boundaryCount++)] =
                static_cast<std::int16_t>(i);
        EXPECT_EQ(Find(c.already), Count()) << c.already;
        List placed;
        for (const int b : BoundaryList())
            if (b >= c.already)
                placed.push_back(b - c.already + 1);
        EXPECT_EQ(placed, c.placed) << c.already;
        EXPECT_LE(W().boundaryCount, kMaxBoundaries);
    }
}

TEST_F(ClauseBoundariesTest, ABracketLedSegmentEndsAtItsClosingBracket) {
    // "( il dort ) le chat mange ." : the clause in the brackets is the segment.
    Segment({{"("},
             {Code0("m0", {{5, 'a'}}), "il"},
             {"v0", "dort"},
             {")"},
             {"n0", "chat"},
             {"v0", "mange"},
             {"."}});
    EXPECT_EQ(Find(), 4);
    const List list = BoundaryList();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.back(), 4);
}

TEST_F(ClauseBoundariesTest, AWalkWithNoGroupAfterTheFirstAddsNothing) {
    Segment({{"n0"}, {"."}});
    Groups({{1, 2}});
    EXPECT_EQ(Find(), 2);
    EXPECT_EQ(BoundaryList(), (List{1}));
    // An item outside the word list changes nothing either.
    EXPECT_EQ(Find(9, 12), 12);
    EXPECT_EQ(BoundaryList(), (List{1}));
}

} // namespace clause_boundaries_test
} // namespace
} // namespace fexlat::testing
