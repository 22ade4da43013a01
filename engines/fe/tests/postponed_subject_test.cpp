// The postponed subject search on hand-analysed clauses, steered by the verb's construction
// class at index 14.
#include "clause_builder.h"

#include "syntax/postponed_subject.h"

#include <string>

namespace fexlat::testing {
namespace {

class PostponedSubjectTest : public ClauseTest {
protected:
    // "il <verb> le livre .": a pronoun, the verb, a determined noun that is a nominal
    // candidate, and the full stop.
    void VerbAndNoun(const std::string &verb) {
        Items({{"m0", "il"}, {verb, "faut"}, {"t0", "le"}, {"n0", "livre"}, {".", "."}});
        Groups({{1, 1}, {2, 2}, {3, 4}, {5, 5}});
        Boundaries({1, 5});
        Fill(W().nominalCandidates, {4});
        Fill(W().subjects, {1});
    }
};

TEST_F(PostponedSubjectTest, ARelativeOpeningGroupIsTakenFirst) {
    // "dont ... est": class 'h' with auxiliary letter 's' in a clause opened by a relative
    // group led by a "de" preposition.
    const std::string verb = Code0("v0", {{14, 'h'}, {25, 's'}});
    Items({{Code0("p0", {{4, 'd'}}), "de"},
           {Code0("j0", {{4, 'e'}}), "que"},
           {verb, "est"},
           {"n0", "livre"}});
    Groups({{1, 2}, {3, 3}, {4, 4}});
    Boundaries({1, 4});
    EXPECT_EQ(FindPostponedSubjectGroup(*context, 3), 1);
    // Without the auxiliary letter the opening group is not taken at once.
    SetCodeOf(3, 25, ' ');
    EXPECT_NE(FindPostponedSubjectGroup(*context, 3), 1);
}

TEST_F(PostponedSubjectTest, TheNounAfterTheVerbAndTheVetoesOfItsClass) {
    struct Case {
        unsigned char construction;
        int answer;
    };
    // A noun group after the verb is its postponed subject; the classes w, x, j and n take no
    // noun or pronoun.
    const Case cases[] = {{'h', 3}, {'2', 3}, {'w', 0}, {'x', 0}, {'j', 0}, {'n', 0}};
    for (const Case &c : cases) {
        VerbAndNoun(Code0("v0", {{14, static_cast<char>(c.construction)}, {25, 's'}}));
        EXPECT_EQ(FindPostponedSubjectGroup(*context, 2), c.answer) << c.construction;
    }
}

TEST_F(PostponedSubjectTest, AQueClause) {
    // "il faut que ...": a que-item with a j reading is the postponed subject; class '2' vetoes
    // it.
    const std::string que = Code0("j0", {{4, 'e'}});
    for (const char construction : {'1', '2'}) {
        Items({{"m0", "il"},
               {Code0("v0", {{14, construction}}), "faut"},
               {que, "que"},
               {"m0", "tu"},
               {"v0", "viennes"}});
        OneItemGroups();
        Boundaries({1, 5});
        Fill(W().subjects, {1});
        EXPECT_EQ(FindPostponedSubjectGroup(*context, 2), construction == '1' ? 3 : 0)
            << construction;
    }
}

TEST_F(PostponedSubjectTest, AVerbOutsideAnyClauseGetsNoFallback) {
    // Nothing after the verb but the full stop: no group, and in clause 0 no fallback either.
    Items({{"m0", "il"}, {Code0("v0", {{14, 'h'}}), "faut"}, {".", "."}});
    OneItemGroups();
    Boundaries({});
    EXPECT_EQ(FindPostponedSubjectGroup(*context, 2), 0);
}

} // namespace
} // namespace fexlat::testing
