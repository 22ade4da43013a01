// The clause stage of a chunk on hand-analysed segments, with the real boundary validation,
// the real predicate steps of the clause analysis and the real transfer; the analysis's later
// stage (subject and mode) is scripted, and the transfer's later passes record the clauses
// they run on: the cut into segments, the boundaries merged
// and set apart, the letter-closing formula and the records.
#include "clause_builder.h"

#include "clauses/clause_analysis.h"
#include "clauses/clause_analysis_standins.h"
#include "clauses/clause_driver.h"
#include "clauses/clause_records.h"
#include "clauses/clause_workspace.h"
#include "clauses/segment_groups.h"
#include "clauses/transfer_standins.h"
#include "clauses/variant_access.h"
#include "readings.h"
#include "syntax/item_features.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace fexlat::testing {
namespace {

using namespace clauses;

namespace clause_driver_test {

using Spans = std::vector<std::pair<int, int>>;

// The items of the spans, in order.
std::vector<int> ItemsOfSpans(const Spans &spans) {
    std::vector<int> items;
    for (const auto &[s, e] : spans)
        for (int i = s; i <= e; ++i)
            items.push_back(i);
    return items;
}

} // namespace clause_driver_test

using clause_driver_test::ItemsOfSpans;
using clause_driver_test::Spans;

class ClauseDriverTest : public ClauseTest {
protected:
    void SetUp() override {
        ClauseTest::SetUp();
        // The clauses as the real predicate steps leave them to the subject and mode stage.
        ObjectsAndComplementsStandinHook() = [this](TranslationContext &, ClauseAnalysis &c) {
            analysed.emplace_back(c.first, c.last);
            if (onAnalyze)
                onAnalyze(c.first, c.last);
        };
        // The clauses the real transfer is run on, seen from its first pass after the
        // negation scope.
        TransferPassStandinHook() = [this](TranslationContext &, std::int16_t s, std::int16_t e) {
            transferred.emplace_back(s, e);
        };
    }
    void TearDown() override {
        ObjectsAndComplementsStandinHook() = nullptr;
        TransferPassStandinHook() = nullptr;
        ClauseTest::TearDown();
    }
    // The clause stage of one segment from first to last over the given interior boundaries,
    // as the chunk's driver runs it once the boundaries are found.
    void RunSegment(int first, int last, const std::vector<int> &interior) {
        PrepareChunkWorkspace(*context);
        PrepareSegmentWorkspace(*context, static_cast<std::int16_t>(first));
        AnalyzeSegmentGroups(*context, static_cast<std::int16_t>(first), W().lastItem);
        std::vector<int> list{first};
        list.insert(list.end(), interior.begin(), interior.end());
        list.push_back(last);
        W().boundaryCount = 0;
        for (int item : list)
            W().boundaries[static_cast<std::size_t>(W().boundaryCount++)] =
                static_cast<std::int16_t>(item);
        W().segmentEnd = static_cast<std::int16_t>(last);
        AnalyzeSegmentClauses(*context, static_cast<std::int16_t>(first),
                              static_cast<std::int16_t>(last));
        boundariesAtFinish.push_back(BoundaryList());
        std::vector<int> levels;
        for (int c = 1; c < W().boundaryCount; ++c)
            levels.push_back(W().clauses[static_cast<std::size_t>(c)].level);
        levelsAtFinish.push_back(levels);
    }
    // Every item gets a second copy of each of its variants; the finishing of a segment
    // collapses the copies of the items it handles.
    void DoubleVariants() {
        for (int i = 1; i <= Count(); ++i) {
            feframework::Term &term = TermAt(i);
            const std::int16_t n = term.GetCount();
            for (std::int16_t v = 0; v < n; ++v)
                ASSERT_GE(term.Add(new feframework::TranslationVariant(*term.Variant(v))), 0);
        }
    }
    // The items whose copies were collapsed.
    std::vector<int> FinishedItems() {
        std::vector<int> items;
        for (int i = 1; i <= Count(); ++i)
            if (TermAt(i).GetCount() == 1)
                items.push_back(i);
        return items;
    }

    Spans analysed;
    Spans transferred;
    std::vector<std::vector<int>> boundariesAtFinish;
    std::vector<std::vector<int>> levelsAtFinish;
    std::function<void(int, int)> onAnalyze;
};

TEST_F(ClauseDriverTest, TheChunkIsCutIntoSentenceSegments) {
    struct Case {
        const char *name;
        std::vector<ItemLine> items;
        Spans segments;
    };
    const Case cases[] = {
        {"one sentence", {{"n0", "Paul"}, {"v0", "dort"}, {"."}}, {{1, 3}}},
        {"two sentences",
         {{"n0", "Paul"}, {"v0", "dort"}, {"."}, {"n0", "Marie"}, {"v0", "chante"}, {"!"}},
         {{1, 3}, {4, 6}}},
        {"no final punctuation", {{"n0", "Paul"}, {"v0", "dort"}}, {{1, 2}}},
        // The second segment would start on the chunk's last item: it is not analysed.
        {"last item alone", {{"n0", "Paul"}, {"v0", "dort"}, {"."}, {"n0", "Marie"}}, {{1, 3}}},
        {"one item", {{"n0", "Paul"}}, {}},
    };
    for (const Case &c : cases) {
        Items(c.items);
        OneItemGroups();
        DoubleVariants();
        analysed.clear();
        transferred.clear();
        clauses::RunClauseAnalysis(*context);
        EXPECT_EQ(FinishedItems(), ItemsOfSpans(c.segments)) << c.name;
        // One clause a segment, analysed and transferred over the whole segment.
        EXPECT_EQ(analysed, c.segments) << c.name;
        EXPECT_EQ(transferred, c.segments) << c.name;
    }
}

TEST_F(ClauseDriverTest, AClosingQuoteAfterTheFinalMarkJoinsTheSegment) {
    // « "Paul dort !" Marie chante . »: the quote closes the quotation opened in the segment.
    Items({{"\"", "\""},
           {"n0", "Paul"},
           {"v0", "dort"},
           {"!"},
           {"\"", "\""},
           {"n0", "Marie"},
           {"v0", "chante"},
           {"."}});
    OneItemGroups();
    DoubleVariants();
    context->token.preSyntaxDone = 1;
    clauses::RunClauseAnalysis(*context);
    EXPECT_EQ(FinishedItems(), ItemsOfSpans({{1, 4}, {6, 8}}));
    // Without the opening quote the quote after "!" starts the next segment.
    Items({{"n0", "Paul"},
           {"v0", "dort"},
           {"!"},
           {"\"", "\""},
           {"n0", "Marie"},
           {"v0", "chante"},
           {"."}});
    OneItemGroups();
    DoubleVariants();
    context->token.preSyntaxDone = 1;
    clauses::RunClauseAnalysis(*context);
    EXPECT_EQ(FinishedItems(), ItemsOfSpans({{1, 3}, {4, 7}}));
}

TEST_F(ClauseDriverTest, BoundariesWithoutContentOrRejectedLeaveTheList) {
    // "Paul dort , , il chante ." with boundaries at both commas: nothing but a comma lies
    // between them, so the second one goes and its clause joins the next.
    Items({{"n0", "Paul"},
           {Code0("v0", {{3, 'n'}}), "dort"},
           {","},
           {","},
           {Code0("m0", {{5, 'a'}}), "il"},
           {Code0("v0", {{3, 'n'}}), "chante"},
           {"."}});
    OneItemGroups();
    RunSegment(1, 7, {3, 4});
    EXPECT_EQ(analysed, (Spans{{1, 3}, {3, 7}}));
    EXPECT_EQ(boundariesAtFinish.back(), (std::vector<int>{1, 3, 7}));
}

TEST_F(ClauseDriverTest, ABoundaryTheValidationRejectsLeavesTheList) {
    // "il (ne) mange que pain ." with a boundary at "que": after the negated verb "que" opens
    // no clause but becomes "only", so one clause runs over the segment. Without the
    // negation mark it opens a clause of its own.
    const auto build = [this](char negation) {
        const unsigned char letter =
            ComputeInflectionCode(*context, clauses::VerbClass(), 1, 1, 4, 1, 3);
        Items({{Code0("m0", {{5, 'a'}}), "il", "L:0:he"},
               {Code0("v0", {{3, static_cast<char>(letter)}, {27, negation}}), "mange", "V:0:eat"},
               {Code0("j0", {{4, 'e'}}), "que", "L:0:that"},
               {Code0("n0", {{3, 'a'}}), "pain", "N:0:bread"},
               {".", ".", "L:0:."}});
        OneItemGroups();
        analysed.clear();
        boundariesAtFinish.clear();
    };
    build('N');
    RunSegment(1, 5, {3});
    EXPECT_EQ(analysed, (Spans{{1, 5}}));
    EXPECT_EQ(boundariesAtFinish.back(), (std::vector<int>{1, 5}));
    EXPECT_NE(Variants(3).find("only"), std::string::npos) << Variants(3);
    build(' ');
    RunSegment(1, 5, {3});
    EXPECT_EQ(analysed, (Spans{{1, 3}, {3, 5}}));
    EXPECT_EQ(Variants(3).find("only"), std::string::npos) << Variants(3);
}

TEST_F(ClauseDriverTest, AClauseBetweenCommasAfterACompleteClauseStaysAClauseOfItsOwn) {
    // "Paul dort , pense-t-il , mais Marie chante .": the analysis takes "dort" as the first
    // clause's predicate, so with its scripted subject "Paul" that clause is complete and the
    // inserted clause is not set apart: three clauses, each analysed and transferred once in
    // order, and no boundary detached.
    Items({{"n0", "Paul"},
           {Code0("v0", {{3, 'n'}}), "dort"},
           {","},
           {Code0("v0", {{3, 'n'}, {6, 'c'}, {17, '-'}}), "pense"},
           {Code0("m0", {{3, 'c'}, {5, 'a'}, {9, '-'}}), "il"},
           {","},
           {"c0", "mais"},
           {"n0", "Marie"},
           {Code0("v0", {{3, 'n'}}), "chante"},
           {"."}});
    OneItemGroups();
    onAnalyze = [this](int s, int) {
        const int subject = s == 1 ? 1 : s == 3 ? 5 : 8;
        AddSubject(*context, static_cast<std::int16_t>(subject));
        AddNominalCandidate(*context, static_cast<std::int16_t>(subject));
    };
    RunSegment(1, 10, {3, 6});
    EXPECT_EQ(analysed, (Spans{{1, 3}, {3, 6}, {6, 10}}));
    EXPECT_EQ(transferred, (Spans{{1, 3}, {3, 6}, {6, 10}}));
    EXPECT_EQ(boundariesAtFinish.back(), (std::vector<int>{1, 3, 6, 10}));
    EXPECT_EQ(W().detachedCount, 0);
    EXPECT_NE(CodeAt(3, 20), '`');
    // Each record holds its own predicate; the inverted subject of the inserted clause went
    // in front of its verb, and the record follows the verb to its new place.
    EXPECT_EQ(Words(), "Paul dort mot il pense mot mais Marie chante mot");
    EXPECT_EQ(W().clauses[1].predicates.First(), 2);
    EXPECT_EQ(W().clauses[2].predicates.First(), 5);
    EXPECT_EQ(W().clauses[3].predicates.First(), 9);
}

TEST_F(ClauseDriverTest, AClauseOpenedByARelativeGroupStartsAtTheGroupsFirstItem) {
    // "Paul voit la femme à qui il parle ." with the boundary at "qui" inside the group
    // "à qui": after the clause's closing step the boundary is the group's first item.
    Items({{"n0", "Paul"},
           {Code0("v0", {{3, 'n'}}), "voit"},
           {"t0", "la"},
           {"n0", "femme"},
           {"p0", FR("à")},
           {Code0("m0", {{6, 'k'}}), "qui"},
           {Code0("m0", {{5, 'a'}}), "il"},
           {Code0("v0", {{3, 'n'}}), "parle"},
           {"."}});
    Groups({{1, 1}, {2, 2}, {3, 4}, {5, 6}, {7, 7}, {8, 8}, {9, 9}});
    RunSegment(1, 9, {6});
    EXPECT_EQ(boundariesAtFinish.back(), (std::vector<int>{1, 5, 9}));
}

TEST_F(ClauseDriverTest, TheNestingLevelStopsAtFive) {
    // "Paul dit que x que x ... ." with seven clauses, each opened by a subordinator and
    // dependent on the one before it.
    std::vector<ItemLine> lines{{"n0", "Paul"}, {Code0("v0", {{3, 'n'}}), "dit"}};
    std::vector<int> interior;
    for (int k = 0; k < 6; ++k) {
        interior.push_back(static_cast<int>(lines.size()) + 1);
        lines.push_back({"o0", "que"});
        lines.push_back({Code0("v0", {{3, 'n'}}), "dort"});
    }
    lines.push_back({"."});
    Items(lines);
    OneItemGroups();
    RunSegment(1, 15, interior);
    ASSERT_EQ(levelsAtFinish.size(), 1u);
    EXPECT_EQ(levelsAtFinish[0], (std::vector<int>{0, 1, 2, 3, 4, 5, 5}));
}

TEST_F(ClauseDriverTest, TheBoundaryListEndsAtTheSegmentsLastItem) {
    std::vector<ItemLine> lines(40, ItemLine{"n0", "chat"});
    Items(lines);
    OneItemGroups();
    // A list without its last boundary takes it.
    Boundaries({1, 5, 9});
    EndBoundaryListAt(*context, 40);
    EXPECT_EQ(BoundaryList(), (std::vector<int>{1, 5, 9, 40}));
    // Entries past the segment's end go; one at the end stays alone.
    Boundaries({1, 5, 40, 45});
    EndBoundaryListAt(*context, 40);
    EXPECT_EQ(BoundaryList(), (std::vector<int>{1, 5, 40}));
    // A full list keeps its 31 entries: the last interior one gives way to the segment's end.
    std::vector<int> full;
    for (int k = 1; k <= kMaxBoundaries; ++k)
        full.push_back(k);
    W().boundaryCount = 0;
    for (int item : full)
        W().boundaries[static_cast<std::size_t>(W().boundaryCount++)] =
            static_cast<std::int16_t>(item);
    EndBoundaryListAt(*context, 40);
    ASSERT_EQ(W().boundaryCount, kMaxBoundaries);
    EXPECT_EQ(W().boundaries[29], 30);
    EXPECT_EQ(W().boundaries[30], 40);
    // A segment of one item has no clause: the list stays at its first item.
    Boundaries({7});
    EndBoundaryListAt(*context, 7);
    EXPECT_EQ(BoundaryList(), (std::vector<int>{7}));
}

class LetterClosingTest : public ClauseDriverTest {
protected:
    // "Paul dort . Veuillez agréer l'expression . Marie chante ." with the formula's verb
    // imperative and its object marked.
    void Chunk3() {
        Items({{"n0", "Paul"},
               {Code0("v0", {{3, 'n'}}), "dort"},
               {".", "."},
               {"v0", "veuillez"},
               {"b0", FR("agréer")},
               {"t0", "l'"},
               {Code0("n0", {{3, 'c'}}), "expression", "L:0:>expression|L:0:phrase"},
               {".", "."},
               {"n0", "Marie"},
               {Code0("v0", {{3, 'n'}}), "chante"},
               {".", "."}});
        Groups(
            {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}});
        onAnalyze = [this](int s, int) {
            if (s != 4)
                return;
            AddAssignedPredicate(*context, 4);
            W().subjectlessMode = 1;
            for (int verb : {4, 5}) {
                SetCodeOf(verb, 17, '!');
                Phrase(verb, verb, 7);
            }
            SetCodeOf(7, 11, 'D');
        };
    }
};

TEST_F(LetterClosingTest, TheFormulaSegmentAloneBecomesSincerelyYours) {
    Chunk3();
    DoubleVariants();
    clauses::RunClauseAnalysis(*context);
    EXPECT_EQ(Words(), "Paul dort . veuillez . Marie chante .");
    EXPECT_EQ(Variants(4), "32000:0:sincerely Yours");
    // Every segment is finished, the one after the formula at its new place.
    EXPECT_EQ(FinishedItems(), ItemsOfSpans({{1, 3}, {4, 5}, {6, 8}}));
    // The formula is not transferred; the sentences around it are.
    EXPECT_EQ(transferred, (Spans{{1, 3}, {6, 8}}));
    // The sentence before keeps its groups; the formula is two one-item groups; the groups
    // after it moved back with their items.
    std::vector<std::pair<int, int>> groups;
    for (int g = 1; g <= context->groups.count; ++g)
        groups.emplace_back(StartOfGroup(*context, static_cast<std::int16_t>(g)),
                            EndOfGroup(*context, static_cast<std::int16_t>(g)));
    EXPECT_EQ(groups, (std::vector<std::pair<int, int>>{
                          {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}}));
    EXPECT_EQ(W().lastItem, 8);
}

TEST_F(LetterClosingTest, AnotherVerbIsNoFormula) {
    Chunk3();
    TermAt(4).text[0] = 'm';
    clauses::RunClauseAnalysis(*context);
    EXPECT_EQ(Count(), 11);
    EXPECT_EQ(transferred, (Spans{{1, 3}, {4, 8}, {9, 11}}));
}

TEST_F(ClauseDriverTest, StoredRecordsTakeTheirRolesFromTheSets) {
    // "Paul dort , Marie chante ." as two clauses; the record of each takes the subjects
    // and predicates that lie in it, and the summary takes the main clause's.
    Items({{"n0", "Paul"},
           {Code0("v0", {{3, 'n'}}), "dort"},
           {","},
           {"n0", "Marie"},
           {Code0("v0", {{3, 'n'}}), "chante"},
           {"."}});
    OneItemGroups();
    Boundaries({1, 3, 6});
    for (int s : {1, 4})
        AddSubject(*context, static_cast<std::int16_t>(s));
    for (int p : {2, 5})
        AddAssignedPredicate(*context, static_cast<std::int16_t>(p));
    W().segmentClauseKind = 0;
    for (std::int16_t c : {1, 2}) {
        W().currentClause = c;
        StoreClauseRecord(*context, c);
    }
    const ClauseRecord &r1 = W().clauses[1];
    const ClauseRecord &r2 = W().clauses[2];
    EXPECT_EQ(r1.start, 1);
    EXPECT_EQ(r1.end, 3);
    EXPECT_EQ(r1.subjects.First(), 1);
    EXPECT_EQ(r1.predicates.First(), 2);
    EXPECT_EQ(r2.subjects.First(), 4);
    EXPECT_EQ(r2.predicates.First(), 5);
    EXPECT_EQ(r1.mode, 0);
    W().currentClause = 0;
    SummariseMainClause(*context);
    EXPECT_EQ(W().clauses[0].start, 1);
    EXPECT_EQ(W().clauses[0].end, 6);
    EXPECT_EQ(W().clauses[0].subjects.First(), 1);
    // An index outside the records changes nothing.
    StoreClauseRecord(*context, 31);
    StoreClauseRecord(*context, 0);
    EXPECT_EQ(W().clauses[0].subjects.First(), 1);
}

} // namespace
} // namespace fexlat::testing
