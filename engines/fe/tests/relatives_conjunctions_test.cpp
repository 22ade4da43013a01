// The relatives and conjunctions of a clause on hand-analysed clauses.
#include "clause_builder.h"

#include "clauses/clause_analysis_standins.h"

#include <string>

namespace fexlat::testing {
namespace {

class RelativesTest : public ClauseTest {
protected:
    static std::string L(const std::string &text) { return "32000:0:" + text; }
    void Clause(int last) {
        OneItemGroups();
        Boundaries({1, last});
        W().currentClause = 1;
    }
};

// A que object opening a clause without a verb: its relative (0xAE) and conjunction (0xCB)
// readings go and "that" stays.
TEST_F(RelativesTest, AQueObjectWithoutAVerbKeepsThat) {
    Items({{Code0("j0", {{4, 'e'}, {11, 'D'}}), "que",
            "L:0:\xAEwhich|L:0:\xCB"
            "as|L:0:that"},
           {Code0("n0", {{3, 'a'}}), "chat", "N:0:cat"}});
    Clause(2);
    W().currentSubject = -1;
    W().currentPredicate = -1;
    clauses::TransferRelativesAndConjunctions(*context, 1, 2);
    EXPECT_EQ(Variants(1), L("that"));
}

// «les chats parmi lesquels ...»: a relative of kind p after a plural-like antecedent that is
// the subject before the verb takes "among" and its code[7] becomes '0'.
TEST_F(RelativesTest, ARelativeAfterAPluralAntecedentTakesAmong) {
    Items({{Code0("n0", {{3, 'n'}, {6, 'P'}}), "chats", "N:0:cat"},
           {Code0("m0", {{3, 's'}, {4, 'p'}, {7, 'x'}}), "lesquels", "L:0:which"},
           {Code0("v0", {{3, 'h'}}), "dorment", "V:0:sleep"}});
    Clause(3);
    Fill(W().subjects, {1});
    W().currentSubject = 1;
    W().currentPredicate = 3;
    clauses::TransferRelativesAndConjunctions(*context, 2, 3);
    EXPECT_NE(Variants(2).find("among"), std::string::npos) << Variants(2);
    EXPECT_EQ(CodeAt(2, 7), '0');
}

// Items outside the chunk: nothing happens.
TEST_F(RelativesTest, PositionsOutsideTheChunkChangeNothing) {
    Items({{Code0("j0", {{4, 'e'}}), "que", "L:0:that"}});
    Clause(1);
    W().currentSubject = -1;
    W().currentPredicate = -1;
    clauses::TransferRelativesAndConjunctions(*context, 0, 9);
    clauses::TransferRelativesAndConjunctions(*context, 300, 1);
    EXPECT_EQ(Variants(1), L("that"));
}

} // namespace
} // namespace fexlat::testing
