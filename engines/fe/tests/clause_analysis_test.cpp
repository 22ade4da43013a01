// The clause analysis on hand-analysed segments: the predicate, the cuts of the clause and the
// nominals it settles.
#include "clause_builder.h"

#include "clauses/boundary_validation.h"
#include "clauses/clause_analysis.h"
#include "readings.h"
#include "syntax/item_features.h"

#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

using clauses::AnalyzeClause;

class ClauseAnalysisTest : public ClauseTest {
protected:
    std::string Verb(std::int16_t number, std::int16_t person = 4) {
        const unsigned char letter =
            ComputeInflectionCode(*context, clauses::VerbClass(), number, 1, person, 1, 3);
        return Code0("v0", {{3, static_cast<char>(letter)}});
    }
    void Segment(int last) {
        W().segmentEnd = static_cast<std::int16_t>(last);
        W().currentClause = 1;
    }
    // Everything the analysis may change, as text.
    std::string Snapshot() {
        std::string out = Words() + "|";
        for (int i = 1; i <= Count(); ++i)
            out += std::string(TermAt(i).codes.data(), 30) + Variants(i) + "|";
        for (int b : BoundaryList())
            out += std::to_string(b) + ",";
        for (const clauses::PositionSet *set :
             {&W().predicateCandidates, &W().nominalCandidates, &W().subjects,
              &W().assignedPredicates, &W().directObjects, &W().indirectObjects})
            for (int e : SetItems(*set))
                out += std::to_string(e) + ";";
        for (int i = 1; i <= Count(); ++i)
            out += std::to_string(W().phraseStart[static_cast<std::size_t>(i)]) + "-" +
                   std::to_string(W().phraseEnd[static_cast<std::size_t>(i)]) + " ";
        return out + std::to_string(W().currentPredicate) + "/" +
               std::to_string(W().currentSubject);
    }
};

TEST_F(ClauseAnalysisTest, AClauseThatIsNoSpanIsLeftAsItIs) {
    Items({{Code0("n0", {{3, 'a'}}), "chat"}, {Verb(1), "mange"}, {".", "."}});
    OneItemGroups();
    Boundaries({1, 3});
    Segment(3);
    Fill(W().predicateCandidates, {2});
    Fill(W().nominalCandidates, {1});
    W().currentPredicate = 7;
    W().currentSubject = 7;
    const std::string before = Snapshot();
    for (const auto &[first, last] : {std::pair{2, 2}, std::pair{3, 1}, std::pair{0, 0}}) {
        AnalyzeClause(*context, static_cast<std::int16_t>(first), static_cast<std::int16_t>(last));
        EXPECT_EQ(Snapshot(), before) << first << ".." << last;
    }
}

TEST_F(ClauseAnalysisTest, ThePredicateCandidateOfTheClauseIsItsPredicate) {
    Items({{Code0("n0", {{3, 'a'}}), "chat"}, {Verb(1), "mange"}, {".", "."}});
    OneItemGroups();
    Boundaries({1, 3});
    Segment(3);
    Fill(W().predicateCandidates, {2});
    Fill(W().nominalCandidates, {1});
    AnalyzeClause(*context, 1, 3);
    EXPECT_EQ(W().currentPredicate, 2);
    EXPECT_EQ(SetItems(W().assignedPredicates), std::vector<int>({2}));
    EXPECT_EQ(BoundaryList(), std::vector<int>({1, 3}));
}

TEST_F(ClauseAnalysisTest, TheBoundaryVerbOfThePreviousClauseIsNoCandidate) {
    // "... dort , chat ferme ." -- the clause starts at "dort", the predicate of the clause
    // before; "ferme" (verb or noun) is taken only when "chat" is its subject on trial.
    const auto build = [&](bool withNominal) {
        Items({{Verb(1), "dort"},
               {",", ","},
               {Code0("n0", {{3, 'a'}}), "chat"},
               {Code0("xv", {{3, 'n'}, {17, 'a'}}), "ferme"},
               {".", "."}});
        OneItemGroups();
        Boundaries({1, 5});
        Segment(5);
        Fill(W().predicateCandidates, {1});
        Fill(W().assignedPredicates, {1});
        if (withNominal)
            Fill(W().nominalCandidates, {3});
    };
    build(false);
    AnalyzeClause(*context, 1, 5);
    EXPECT_EQ(W().currentPredicate, -1);
    EXPECT_EQ(SetItems(W().predicateCandidates), std::vector<int>({1}));
    build(true);
    AnalyzeClause(*context, 1, 5);
    EXPECT_EQ(W().currentPredicate, 4);
    EXPECT_EQ(SetItems(W().predicateCandidates), std::vector<int>({1, 4}));
    EXPECT_EQ(CodeAt(4, 0), 'v');
}

TEST_F(ClauseAnalysisTest, AnAmbiguousNounOrVerbHeadingTheClauseLosesItsVerbReading) {
    Items({{Code0("xv", {{3, 'n'}, {17, 'a'}}), "ferme"},
           {Code0("a0", {{3, 'a'}}), "grande"},
           {".", "."}});
    OneItemGroups();
    Boundaries({1, 3});
    Segment(3);
    AnalyzeClause(*context, 1, 3);
    EXPECT_EQ(CodeAt(1, 0), 'n');
    EXPECT_EQ(W().currentPredicate, -1);
}

// "le chat qui mange est noir ." on a hand-made segment: the relative is kept as the start of
// a clause of its own, whose predicate is "mange"; the clause after it has "est".
TEST_F(ClauseAnalysisTest, TheRelativeClauseOfTheCatHasItsOwnPredicate) {
    Items({{Code0("t0", {{3, 'a'}}), "le", "L:0:the"},
           {Code0("n0", {{3, 'a'}}), "chat", "N:0:cat"},
           {Code0("o0", {{3, 'g'}, {5, 'a'}}), "qui", "L:0:who|L:0:which|L:0:that"},
           {Verb(1), "mange", "V:0:eat"},
           {Code0("\xEE"
                  "0",
                  {{3, '\xAD'}}),
            "est", "V+69:3:be"},
           {Code0("a0", {{3, 'a'}}), "noir", "A:0:black"},
           {".", ".", "L:0:."}});
    Groups({{1, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}});
    Boundaries({1, 3, 5, 7});
    Segment(7);
    Fill(W().predicateCandidates, {4, 5});
    Fill(W().nominalCandidates, {2});
    ASSERT_EQ(clauses::ValidateClauseBoundary(*context, 1), 1);
    ASSERT_EQ(clauses::ValidateClauseBoundary(*context, 2), 1);
    EXPECT_EQ(Variants(3), std::to_string(Tables().bounds.adjBase + 1) + ":1:which");
    // The relative clause.
    W().currentClause = 2;
    AnalyzeClause(*context, 3, 5);
    EXPECT_EQ(W().currentPredicate, 4);
    const std::vector<int> boundaries = BoundaryList();
    ASSERT_GE(boundaries.size(), 3u);
    EXPECT_EQ(boundaries[1], 3);
    EXPECT_GE(boundaries[2], 4);
    EXPECT_LE(boundaries[2], 5);
    // The clause after it.
    W().currentClause = 3;
    AnalyzeClause(*context, static_cast<std::int16_t>(boundaries[2]), 7);
    EXPECT_EQ(W().currentPredicate, 5);
    EXPECT_EQ(SetItems(W().assignedPredicates), std::vector<int>({4, 5}));
}

TEST_F(ClauseAnalysisTest, ADeComplementOfANegatedVerbBecomesANominalCandidate) {
    // "il (ne) mange (pas) de pain ." -- only the negated verb makes "pain" a candidate.
    for (const char negation : {'n', 'N', ' '}) {
        Items({{Code0("m0", {{5, 'a'}}), "il", "L:0:he"},
               {Code0(Verb(1), {{27, negation}}), "mange", "V:0:eat"},
               {Code0("p0", {{4, 'd'}}), "de", "L:0:of"},
               {Code0("n0", {{3, 'a'}}), "pain", "N:0:bread"},
               {".", ".", "L:0:."}});
        Groups({{1, 1}, {2, 2}, {3, 4}, {5, 5}});
        Boundaries({1, 5});
        Segment(5);
        Fill(W().predicateCandidates, {2});
        Fill(W().nominalCandidates, {1});
        AnalyzeClause(*context, 1, 5);
        EXPECT_EQ(W().currentPredicate, 2) << negation;
        EXPECT_EQ(SetItems(W().nominalCandidates),
                  negation == ' ' ? std::vector<int>({1}) : std::vector<int>({1, 4}))
            << negation;
    }
}

// "hier , chien , chat et souris (, il dort) ." -- "chat" and "souris" continue the
// coordination of "chien", which is no candidate. The removal of the kept conjuncts'
// candidates is skipped only when the conjuncts kept end at the left conjunct's own group.
// With a clause after the coordination all three conjuncts are kept -- a count equal to the
// left conjunct's group, 3, which a count-with-group comparison would take for the skip --
// and the candidates go; without it only the left conjunct is kept, and they stay.
TEST_F(ClauseAnalysisTest, NominalsOfACoordinationLedByANonCandidateLeaveTheCandidates) {
    for (const bool clauseAfter : {true, false}) {
        const ItemLine comma{",", ",", "L:0:,"};
        const ItemLine hier{Code0("d0", {{1, '0'}}), "hier", "L:0:yesterday"};
        const ItemLine chien{Code0("n0", {{3, 'a'}}), "chien", "N:0:dog"};
        const ItemLine chat{Code0("n0", {{3, 'a'}}), "chat", "N:0:cat"};
        const ItemLine et{Code0("c0", {{4, 'i'}}), "et", "L:0:and"};
        const ItemLine souris{Code0("n0", {{3, 'b'}}), "souris", "N:0:mouse"};
        const ItemLine il{Code0("m0", {{5, 'a'}}), "il", "L:0:he"};
        const ItemLine dort{Verb(1), "dort", "V:0:sleep"};
        const ItemLine stop{".", ".", "L:0:."};
        if (clauseAfter)
            Items({hier, comma, chien, comma, chat, et, souris, comma, il, dort, stop});
        else
            Items({hier, comma, chien, comma, chat, et, souris, stop});
        OneItemGroups();
        const int last = Count();
        Boundaries({1, last});
        Segment(last);
        if (clauseAfter)
            Fill(W().predicateCandidates, {10});
        Fill(W().nominalCandidates, {5, 7});
        AnalyzeClause(*context, 1, static_cast<std::int16_t>(last));
        EXPECT_EQ(SetItems(W().nominalCandidates),
                  clauseAfter ? std::vector<int>() : std::vector<int>({5, 7}))
            << clauseAfter;
    }
}

TEST_F(ClauseAnalysisTest, ALaterPredicateWithItsOwnSubjectCutsTheClauseBeforeThatSubject) {
    // "le chat mange il dort ." -- "dort" has its own subject "il", after the subject of
    // "mange": the clause ends at the item before the phrase of that subject, the new boundary
    // item "mange" being shared by the two clauses.
    Items({{Code0("t0", {{3, 'a'}}), "le", "L:0:the"},
           {Code0("n0", {{3, 'a'}}), "chat", "N:0:cat"},
           {Verb(1), "mange", "V:0:eat"},
           {Code0("m0", {{5, 'a'}}), "il", "L:0:he"},
           {Verb(1), "dort", "V:0:sleep"},
           {".", ".", "L:0:."}});
    Groups({{1, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}});
    Phrase(2, 1, 2);
    Boundaries({1, 6});
    Segment(6);
    Fill(W().predicateCandidates, {3, 5});
    Fill(W().nominalCandidates, {2, 4});
    AnalyzeClause(*context, 1, 6);
    EXPECT_EQ(W().currentPredicate, 3);
    EXPECT_EQ(BoundaryList(), std::vector<int>({1, 3, 6}));
    EXPECT_EQ(SetItems(W().assignedPredicates), std::vector<int>({3}));
}

TEST_F(ClauseAnalysisTest, AVerbCoordinatedWithThePredicateIsNoCutPoint) {
    // "le chat mange et dort ." -- "dort" joins the predicate; the clause stays whole.
    Items({{Code0("t0", {{3, 'a'}}), "le", "L:0:the"},
           {Code0("n0", {{3, 'a'}}), "chat", "N:0:cat"},
           {Verb(1), "mange", "V:0:eat"},
           {Code0("c0", {{4, 'i'}}), "et", "L:0:and"},
           {Verb(1), "dort", "V:0:sleep"},
           {".", ".", "L:0:."}});
    Groups({{1, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}});
    Phrase(2, 1, 2);
    Boundaries({1, 6});
    Segment(6);
    Fill(W().predicateCandidates, {3, 5});
    Fill(W().nominalCandidates, {2});
    AnalyzeClause(*context, 1, 6);
    EXPECT_EQ(W().currentPredicate, 3);
    EXPECT_EQ(BoundaryList(), std::vector<int>({1, 6}));
    EXPECT_EQ(SetItems(W().assignedPredicates), std::vector<int>({3, 5}));
}

TEST_F(ClauseAnalysisTest, AShortInsertedClauseCutsTheClauseAtItsLeftComma) {
    // "Paul dort , il pense , ." -- the first predicate candidate of the clause, "pense", stands
    // in a short inserted clause with its subject "il"; what comes before the left comma forms
    // a clause of its own ("Paul" its subject): the clause ends at the comma and has no
    // predicate.
    Items({{Code0("n0", {{3, 'a'}}), "Paul", "N:0:Paul"},
           {Verb(1), "dort", "V:0:sleep"},
           {",", ",", "L:0:,"},
           {Code0("m0", {{5, 'a'}}), "il", "L:0:he"},
           {Verb(1), "pense", "L:0:thinks"},
           {",", ",", "L:0:,"},
           {".", ".", "L:0:."}});
    OneItemGroups();
    Boundaries({1, 7});
    Segment(7);
    Fill(W().predicateCandidates, {5});
    Fill(W().nominalCandidates, {1, 4});
    Fill(W().subjects, {1});
    AnalyzeClause(*context, 1, 7);
    EXPECT_EQ(BoundaryList(), std::vector<int>({1, 3, 7}));
    EXPECT_EQ(W().currentPredicate, -1);
    // A detached boundary at the comma leaves the clause whole.
    Items({{Code0("n0", {{3, 'a'}}), "Paul", "N:0:Paul"},
           {Verb(1), "dort", "V:0:sleep"},
           {",", ",", "L:0:,"},
           {Code0("m0", {{5, 'a'}}), "il", "L:0:he"},
           {Verb(1), "pense", "L:0:thinks"},
           {",", ",", "L:0:,"},
           {".", ".", "L:0:."}});
    OneItemGroups();
    Boundaries({1, 7});
    Segment(7);
    Fill(W().predicateCandidates, {5});
    Fill(W().nominalCandidates, {1, 4});
    Fill(W().subjects, {1});
    clauses::AddDetachedBoundary(*context, 3);
    AnalyzeClause(*context, 1, 7);
    EXPECT_EQ(BoundaryList(), std::vector<int>({1, 7}));
    EXPECT_EQ(W().currentPredicate, 5);
}

TEST_F(ClauseAnalysisTest, AnAmbiguousItemAfterAConjunctionTakesTheReadingOfTheConjunctBefore) {
    // "il mange et ferme ." -- "ferme" (verb or noun) after "et" coordinates with the verb
    // "mange": it becomes a verb and shares its standing as a predicate.
    Items({{Code0("m0", {{5, 'a'}}), "il", "L:0:he"},
           {Verb(1), "mange", "L:0:eats"},
           {Code0("c0", {{4, 'i'}}), "et", "L:0:and"},
           {Code0("xv", {{3, 'n'}, {17, 'a'}}), "ferme", "L:0:closes|N:0:farm"},
           {".", ".", "L:0:."}});
    OneItemGroups();
    Boundaries({1, 5});
    Segment(5);
    Fill(W().predicateCandidates, {2});
    Fill(W().nominalCandidates, {1});
    AnalyzeClause(*context, 1, 5);
    EXPECT_EQ(W().currentPredicate, 2);
    EXPECT_EQ(CodeAt(4, 0), 'v');
    EXPECT_EQ(IsAmbiguous(*context, 4), 0);
    EXPECT_EQ(SetItems(W().predicateCandidates), std::vector<int>({2, 4}));
    EXPECT_EQ(SetItems(W().assignedPredicates), std::vector<int>({2, 4}));
}

TEST_F(ClauseAnalysisTest, ASegmentWithoutGroupsOrCandidatesIsAnalysedSafely) {
    // Items that no group holds, boundaries beyond the list, sets left empty: nothing is read
    // outside the word list and the boundaries stay.
    Items({{Code0("o0", {{5, 'a'}}), "qui"}, {Code0("j0", {{4, 'e'}}), "que"}, {Verb(1), "dort"}});
    context->groups = GroupTable{};
    Boundaries({1, 2, 3});
    Segment(3);
    EXPECT_EQ(clauses::ValidateClauseBoundary(*context, 1), 1);
    AnalyzeClause(*context, 1, 3);
    AnalyzeClause(*context, 2, 250);
    EXPECT_EQ(BoundaryList(), std::vector<int>({1, 2, 3}));
    EXPECT_EQ(W().currentPredicate, -1);
}

namespace clause_analysis_test {

std::intptr_t SilentHost(TranslateRequest *, int, std::intptr_t, std::intptr_t) {
    return 0;
}

} // namespace clause_analysis_test

// Through the engine on the sample data, once the clause driver runs the analysis (and the
// sample dictionary holds "qui"): the relative clause of the sentence is a clause record of
// its own whose predicates hold "mange" and not "est".
TEST_F(ClauseAnalysisTest, AnInfinitiveTakesToAfterItsVerbButNotAfterASplitAuxiliary) {
    // "il aime manger ." and "il [shall] manger ." -- the future's auxiliary, split off the
    // verb form ('*' at place 1), has the infinitive as its own verb: no "to" before it.
    const unsigned char present =
        ComputeInflectionCode(*context, clauses::VerbClass(), 1, 1, 4, 1, 3);
    struct Case {
        const char *what;
        std::string code;
        bool to;
    };
    const Case cases[] = {
        {"verb", Verb(1), true},
        {"split auxiliary", Code0("\xEE*000a000000000", {{3, static_cast<char>(present)}}), false},
    };
    for (const Case &c : cases) {
        Items({{Code0("m0", {{5, 'a'}}), "il", "L:0:he"},
               {c.code, "aime", "V:0:like"},
               {Code0("b0000"), "manger", "V:0:eat"},
               {".", ".", "L:0:."}});
        OneItemGroups();
        Boundaries({1, 4});
        Segment(4);
        Fill(W().predicateCandidates, {2});
        Fill(W().nominalCandidates, {1});
        AnalyzeClause(*context, 1, 4);
        EXPECT_EQ(Variants(3).find("to") != std::string::npos, c.to)
            << c.what << ": " << Variants(3);
    }
}

TEST_F(ClauseAnalysisTest, TheRelativeClauseIsRecordedThroughTheEngine) {
    std::string text = "Le chat qui mange est noir.";
    TranslateRequest request{text.data(), static_cast<std::uint16_t>(text.size()), nullptr};
    ASSERT_EQ(Exports::Translate(&request, &clause_analysis_test::SilentHost), 0);
    // The word list is gone after the call; the records keep item positions: "Le" 1,
    // "chat" 2, "qui" 3, "mange" 4, "est" 5, "noir" 6, "." 7.
    const std::int16_t qui = 3;
    const std::int16_t mange = 4;
    const std::int16_t est = 5;
    int relative = 0;
    for (int c = 1; c < clauses::kClauseRecords; ++c)
        if (W().clauses[static_cast<std::size_t>(c)].predicates.Find(mange) >= 0)
            relative = c;
    ASSERT_GT(relative, 0);
    const clauses::ClauseRecord &record = W().clauses[static_cast<std::size_t>(relative)];
    EXPECT_EQ(record.predicates.Find(est), -1);
    EXPECT_LE(record.start, qui);
    EXPECT_GE(record.end, mange);
    EXPECT_LE(record.end, est);
}

} // namespace
} // namespace fexlat::testing
