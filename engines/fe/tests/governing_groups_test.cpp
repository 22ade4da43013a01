// Governing-group searches on hand-analysed segments.
#include "clause_builder.h"

#include "syntax/governing_groups.h"

#include <string>

namespace fexlat::testing {
namespace {

class GoverningGroupsTest : public ClauseTest {};

TEST_F(GoverningGroupsTest, EnclosingPhraseGroups) {
    // The only group of the segment is enclosed by nothing.
    Items({{"n0"}});
    OneItemGroups();
    EXPECT_EQ(FindEnclosingPhraseGroup(*context, 1), 0);
    EXPECT_EQ(FindOutermostPhraseGroup(*context, 1), 1);
    // "mange le pain": the verb's phrase holds the object's group.
    Items({{"v0"}, {"t0"}, {"n0"}});
    Groups({{1, 1}, {2, 3}});
    EXPECT_EQ(FindEnclosingPhraseGroup(*context, 3), 0);
    Phrase(1, 1, 3);
    EXPECT_EQ(FindEnclosingPhraseGroup(*context, 3), 1);
    EXPECT_EQ(FindOutermostPhraseGroup(*context, 3), 1);
    // A later head whose phrase starts at or before the group comes first.
    Items({{"v0"}, {"n0"}, {"v0"}});
    OneItemGroups();
    Phrase(1, 1, 2);
    Phrase(3, 2, 3);
    EXPECT_EQ(FindEnclosingPhraseGroup(*context, 2), 3);
    EXPECT_EQ(FindEnclosingPhraseGroup(*context, 0), 0);
}

TEST_F(GoverningGroupsTest, DeComplementsOfTheGroupBefore) {
    struct Case {
        const char *name;
        std::string lead;
        std::string noun;
        std::string before;
        int answer;
    };
    const std::string de = Code0("p0", {{4, 'd'}});
    const Case cases[] = {
        {"le livre de Paul", de, "n0", "n0", 1},
        {"a preposition of kind a", Code0("p0", {{4, 'a'}}), "n0", "n0", 0},
        {"a contracted article", Code0("t0", {{4, 'c'}}), "n0", "n0", 1},
        {"an adjective after de", de, "a0", "n0", 0},
        {"after a verb", de, "n0", "v0", 0},
        {"after a pronoun tied by +", de, "n0", Code0("m0", {{23, '+'}}), 0},
        {"after a pronoun", de, "n0", "m0", 1},
    };
    for (const Case &c : cases) {
        Items({{c.before}, {c.lead}, {c.noun}});
        Groups({{1, 1}, {2, 3}});
        EXPECT_EQ(IsNounComplementGroup(*context, 2, 1), c.answer) << c.name;
    }
    // The group before lies before the limit's group, or there is none.
    EXPECT_EQ(IsNounComplementGroup(*context, 2, 2), 0);
    EXPECT_EQ(IsNounComplementGroup(*context, 1, 1), 0);
}

TEST_F(GoverningGroupsTest, TheVerbOfAClitic) {
    // "il le voit": the clitic lies in the verb's phrase.
    Items({{Code0("m0", {{5, 'a'}})}, {Code0("m0", {{5, 'b'}})}, {"v0"}});
    OneItemGroups();
    Boundaries({1, 3});
    Phrase(3, 2, 3);
    EXPECT_EQ(FindVerbOfPronoun(*context, 3, 1, 2), 3);
    // Outside the phrase: no verb takes it.
    Phrase(3, 3, 3);
    EXPECT_EQ(FindVerbOfPronoun(*context, 3, 1, 2), 0);
    // A relative pronoun before the phrase is taken.
    Items({{"n0"}, {"o0"}, {"v0"}});
    OneItemGroups();
    Boundaries({1, 3});
    EXPECT_EQ(FindVerbOfPronoun(*context, 3, 1, 2), 3);
    // The verb itself is no pronoun of its own.
    EXPECT_EQ(FindVerbOfPronoun(*context, 3, 3, 3), 0);
}

TEST_F(GoverningGroupsTest, TheGoverningGroupOfModifiersRolesAndInfinitives) {
    // An adjective after the noun it agrees with; after a noun, "de" and a second noun that it
    // agrees with too, past the second noun to the first, unless the second has a modifier.
    Items({{"n0"}, {"a0"}});
    OneItemGroups();
    EXPECT_EQ(FindGoverningGroup(*context, 2), 1);
    Items({{Code0("n0", {{3, 'a'}})}, {Code0("a0", {{3, 'd'}})}});
    OneItemGroups();
    EXPECT_EQ(FindGoverningGroup(*context, 2), 0);
    const std::string de = Code0("p0", {{4, 'd'}});
    Items({{"n0"}, {de}, {"n0"}, {"a0"}});
    Groups({{1, 1}, {2, 3}, {4, 4}});
    EXPECT_EQ(FindGoverningGroup(*context, 4), 1);
    Items({{"n0"}, {de}, {"a0"}, {"n0"}, {"a0"}});
    Groups({{1, 1}, {2, 4}, {5, 5}});
    EXPECT_EQ(FindGoverningGroup(*context, 5), 2);
    // A direct object marked 'D' depends on the verb whose complement link is marked '!'.
    Items({{Code0("v0", {{17, '!'}})}, {Code0("n0", {{11, 'D'}})}});
    OneItemGroups();
    EXPECT_EQ(FindGoverningGroup(*context, 2), 1);
    SetCodeOf(1, 17, '0');
    EXPECT_EQ(FindGoverningGroup(*context, 2), 0);
    // An infinitive depends on the verb before it ("veut partir"), unless that verb takes no
    // infinitive (code[5] '0').
    Items({{"v0"}, {"b0"}});
    OneItemGroups();
    EXPECT_EQ(FindGoverningGroup(*context, 2), 1);
    SetCodeOf(1, 5, '0');
    EXPECT_EQ(FindGoverningGroup(*context, 2), 0);
    // Neither a modifier nor an infinitive head, and no role mark: the group whose phrase
    // holds it.
    Items({{"v0"}, {"d0"}});
    OneItemGroups();
    EXPECT_EQ(FindGoverningGroup(*context, 2), 0);
    Phrase(1, 1, 2);
    EXPECT_EQ(FindGoverningGroup(*context, 2), FindEnclosingPhraseGroup(*context, 2));
    EXPECT_EQ(FindGoverningGroup(*context, 2), 1);
    // An item in no group.
    context->groups.count = 1;
    EXPECT_EQ(FindGoverningGroup(*context, 2), 0);
}

TEST_F(GoverningGroupsTest, PredicatesAboveAnItem) {
    Items({{"v0"}, {"n0"}, {"a0"}});
    OneItemGroups();
    Fill(W().assignedPredicates, {1});
    EXPECT_EQ(FindGoverningPredicateGroup(*context, 1), 1);
    // The verb's phrase holds the noun and the adjective; the adjective depends on the noun,
    // the noun on the verb.
    Phrase(1, 1, 3);
    EXPECT_EQ(FindGoverningGroup(*context, 3), 2);
    EXPECT_EQ(FindGoverningGroup(*context, 2), 1);
    // The noun's group has no v reading: the climb from the adjective stops there.
    EXPECT_EQ(FindGoverningPredicateGroup(*context, 3), 0);
    EXPECT_EQ(FindGoverningPredicateGroup(*context, 2), 1);
    EXPECT_EQ(FindGoverningPredicateCandidateGroup(*context, 2), 0);
    Fill(W().predicateCandidates, {1});
    EXPECT_EQ(FindGoverningPredicateCandidateGroup(*context, 2), 1);
}

} // namespace
} // namespace fexlat::testing
