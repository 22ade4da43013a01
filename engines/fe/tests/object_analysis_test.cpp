// The object and complement steps of the clause analysis on hand-analysed clauses: direct
// objects among the nominal candidates, the check of the object sets, and the sets' order.
#include "clause_builder.h"

#include "clauses/clause_analysis.h"
#include "clauses/clause_analysis_standins.h"
#include "clauses/object_analysis.h"
#include "clauses/variant_access.h"
#include "syntax/item_features.h"

#include <algorithm>
#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

class ObjectAnalysisTest : public ClauseTest {
protected:
    // Government code ' ': a verb that takes a direct object.
    std::string Verb(char government = ' ') {
        const unsigned char letter =
            ComputeInflectionCode(*context, clauses::VerbClass(), 1, 1, 4, 1, 3);
        return Code0("v0", {{3, static_cast<char>(letter)}, {7, government}});
    }
    // «Il mange la pomme .»: subject, verb, article and noun, the verb's phrase over the noun.
    void EatsTheApple() {
        Items({{Code0("m0", {{3, 'c'}, {5, 'a'}}), "il", "S3:0:h"},
               {Verb(), "mange", "V:0:eat"},
               {Code0("t0", {{3, 'b'}}), "la", "L:0:the"},
               {Code0("n0", {{3, 'b'}}), "pomme", "N:0:apple"},
               {".", ".", "L:0:."}});
        Groups({{1, 1}, {2, 2}, {3, 4}, {5, 5}});
        Boundaries({1, 5});
        W().segmentEnd = 5;
        W().currentClause = 1;
        Phrase(2, 2, 4);
        Fill(W().predicateCandidates, {2});
        Fill(W().nominalCandidates, {1, 4});
    }
    static bool Ascending(const clauses::PositionSet &set) {
        for (int i = 1; i < set.count; ++i)
            if (set.elements[static_cast<std::size_t>(i - 1)] >=
                set.elements[static_cast<std::size_t>(i)])
                return false;
        return true;
    }
};

std::intptr_t SilentHost(TranslateRequest *, int, std::intptr_t, std::intptr_t) {
    return 0;
}

// Through the engine on the sample data: after the object steps of every clause the
// candidate, subject and object sets are still strictly ascending (a resolved noun that takes
// a candidate's place is removed and added, never written over the entry).
TEST_F(ObjectAnalysisTest, TheSetsStaySortedThroughTheEngine) {
    for (std::string text : {"Il a un kilo de pommes.", "Il mange la pomme rouge.",
                             "Le petit chat noir mange la souris grise."}) {
        TranslateRequest request{text.data(), static_cast<std::uint16_t>(text.size()), nullptr};
        ASSERT_EQ(Exports::Translate(&request, &SilentHost), 0) << text;
        for (const clauses::PositionSet *set :
             {&W().nominalCandidates, &W().subjects, &W().directObjects, &W().indirectObjects})
            EXPECT_TRUE(Ascending(*set)) << text;
    }
}

// Through the engine on the sample data: a pronoun of any case after a verb of direct-object
// government is the verb's direct object, also under a negation; after a verb without that
// government it is not.
TEST_F(ObjectAnalysisTest, APronounAfterATransitiveVerbIsItsDirectObject) {
    struct Case {
        std::string text;
        std::vector<int> objects;
    };
    const Case cases[] = {
        {"Il mange quelque chose.", {3}},
        {"Il voit quelqu'un.", {3}},
        {"Il ne mange pas tout.", {3}},
        {"Il chante quelque chose.", {}},
    };
    for (Case c : cases) {
        TranslateRequest request{c.text.data(), static_cast<std::uint16_t>(c.text.size()), nullptr};
        ASSERT_EQ(Exports::Translate(&request, &SilentHost), 0) << c.text;
        EXPECT_EQ(SetItems(W().directObjects), c.objects) << c.text;
    }
}

// A direct object that the earlier stages found but the verb cannot take leaves the set (the
// subject pronoun here); the same index is looked at again, so the entry after it is checked
// too, and an entry outside the clause stays.
TEST_F(ObjectAnalysisTest, ADirectObjectTheVerbCannotTakeLeavesTheSet) {
    EatsTheApple();
    Phrase(2, 1, 4);
    Fill(W().subjects, {1});
    Fill(W().directObjects, {1, 7});
    W().currentSubject = 1;
    W().currentPredicate = 2;
    clauses::ClauseAnalysis clause;
    clause.first = 1;
    clause.last = 5;
    clause.firstGroup = 1;
    clause.lastGroup = 4;
    clause.predicate = 2;
    clause.subject = 1;
    clauses::AnalyzeObjectsAndComplements(*context, clause);
    EXPECT_EQ(SetItems(W().directObjects), std::vector<int>({7}));
    EXPECT_TRUE(Ascending(W().indirectObjects));
}

TEST_F(ObjectAnalysisTest, TheTestHookStillReplacesTheSteps) {
    EatsTheApple();
    int calls = 0;
    clauses::ObjectsAndComplementsStandinHook() = [&](TranslationContext &,
                                                      clauses::ClauseAnalysis &) { ++calls; };
    clauses::AnalyzeClause(*context, 1, 5);
    clauses::ObjectsAndComplementsStandinHook() = nullptr;
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(SetItems(W().directObjects).empty());
}

} // namespace
} // namespace fexlat::testing
