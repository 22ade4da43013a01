// The clause analysis on hand-analysed segments: the predicate, the cuts of the clause and the
// nominals it settles.
#include "clause_builder.h"

#include "clauses/clause_analysis.h"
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

} // namespace
} // namespace fexlat::testing
