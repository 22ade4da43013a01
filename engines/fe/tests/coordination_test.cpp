// Coordination tests and conjunct lists on hand-analysed segments.
#include "clause_builder.h"

#include "syntax/coordination.h"

#include <string>

namespace fexlat::testing {
namespace {

class CoordinationTest : public ClauseTest {
protected:
    const std::string et = Code0("c0", {{4, 'i'}});
};

TEST_F(CoordinationTest, VerbTestsGoByPosition) {
    // A verb whose group verb is another word (code[24] 0xEE) and a participle that agrees:
    // the verb first passes, the participle first never does.
    const std::string verb = Code0("v0", {{24, '\xEE'}});
    Items({{verb}, {et}, {"e0"}});
    OneItemGroups();
    EXPECT_EQ(CanCoordinate(*context, 1, 3), 1);
    Items({{"e0"}, {et}, {verb}});
    OneItemGroups();
    EXPECT_EQ(CanCoordinate(*context, 3, 1), 0);
    EXPECT_EQ(CanCoordinate(*context, 1, 3), 0);
    // Two finite verbs that agree; an adjective with a later verb never.
    Items({{"v0"}, {et}, {"v0"}});
    OneItemGroups();
    EXPECT_EQ(CanCoordinate(*context, 1, 3), 1);
    Items({{"a0"}, {et}, {"v0"}});
    OneItemGroups();
    EXPECT_EQ(CanCoordinate(*context, 1, 3), 0);
    // A chunk whose groups both end at item 1 or before: never.
    Items({{"n0"}});
    OneItemGroups();
    EXPECT_EQ(CanCoordinate(*context, 1, 1), 0);
}

TEST_F(CoordinationTest, NounsByTheirMarksAndPersons) {
    struct Case {
        const char *name;
        std::string a;
        std::string b;
        int answer;
    };
    // Subclasses that no family joins (r against a, companions x and y).
    const auto noun = [](char k25, char k6, char k8) {
        return Code0("n0", {{25, k25}, {6, k6}, {8, k8}});
    };
    const Case cases[] = {
        {"both marked e", noun('e', 'r', 'x'), noun('e', 'a', 'y'), 1},
        {"unmarked, subclasses apart", noun(' ', 'r', 'x'), noun(' ', 'a', 'y'), 0},
        {"unmarked, one subclass", noun(' ', 'r', 'x'), noun(' ', 't', 'y'), 1},
        // t against e reaches the person test: two persons (code[8] p and n) coordinate.
        {"t and e, two persons", noun('t', 'r', 'p'), noun('e', 'x', 'n'), 1},
        {"t and e, two things", noun('t', 'r', 'x'), noun('e', 'a', 'y'), 0},
    };
    for (const Case &c : cases) {
        Items({{c.a, "mot", "N:1:man"}, {et}, {c.b, "mot", "N:1:woman"}});
        OneItemGroups();
        EXPECT_EQ(CanCoordinate(*context, 1, 3), c.answer) << c.name;
    }
}

TEST_F(CoordinationTest, PrepositionalPairsByTheirKinds) {
    struct Case {
        const char *name;
        std::string leadA;
        std::string leadB;
        int answer;
    };
    const std::string du = Code0("t0", {{4, 'c'}});
    const auto p = [](char kind) { return Code0("p0", {{4, kind}}); };
    const Case cases[] = {
        {"a and a", p('a'), p('a'), 1}, {"a and d", p('a'), p('d'), 0},
        {"du and de", du, p('d'), 1},   {"du and a", du, p('a'), 0},
        {"de and du", p('d'), du, 1},
    };
    for (const Case &c : cases) {
        Items({{c.leadA}, {"n0"}, {et}, {c.leadB}, {"n0"}});
        Groups({{1, 2}, {3, 3}, {4, 5}});
        EXPECT_EQ(CanCoordinate(*context, 2, 5), c.answer) << c.name;
    }
}

TEST_F(CoordinationTest, SubclassFamilies) {
    struct Case {
        char a6;
        char a8;
        char b6;
        char b8;
        int answer;
    };
    const Case cases[] = {
        {'r', ' ', 't', ' ', 1}, {'r', 'x', 'a', 'y', 0}, {'r', 'x', 'a', 'g', 1},
        {'a', 'x', '?', 'y', 1}, {'a', 'x', 'r', 'y', 0}, {'g', 'x', '\xE8', 'y', 1},
        {'z', 'p', 'z', 'n', 1}, {'z', 'x', 'z', 'y', 1}, {'0', 'x', '0', 'y', 0},
        {'z', 'x', 'w', 'r', 1},
    };
    for (const Case &c : cases) {
        Items({{Code0("n0", {{6, c.a6}, {8, c.a8}})}, {Code0("n0", {{6, c.b6}, {8, c.b8}})}});
        EXPECT_EQ(AreSubclassesCompatible(*context, 1, 2), c.answer)
            << c.a6 << c.a8 << " " << c.b6 << c.b8;
    }
}

TEST_F(CoordinationTest, CoordinatorsAndPreviousConjuncts) {
    // "A et B , C et D"
    Items({{"n0"}, {et}, {"n0"}, {","}, {"n0"}, {et}, {"n0"}});
    OneItemGroups();
    Boundaries({1, 7});
    EXPECT_EQ(FindCoordinatorGroup(*context, 1, 7), 2);
    EXPECT_EQ(FindCoordinatorGroup(*context, 3, 5), 0);
    EXPECT_EQ(CountCoordinators(*context, 1, 7), 2);
    // Each noun's next conjunct is the noun after the comma or conjunction; the last group
    // and the separators have none.
    const int next[] = {0, 3, 2, 5, 4, 7, 6, 7};
    for (std::int16_t g = 1; g <= 7; ++g)
        EXPECT_EQ(FindNextConjunct(*context, g, 7), next[g]) << g;
    // Group 5 is reached from 3 only; no earlier group reaches group 3's separator; a group
    // right after the limit's: 0.
    EXPECT_EQ(FindPreviousConjunct(*context, 5, 1), 3);
    EXPECT_EQ(FindPreviousConjunct(*context, 4, 1), 4);
    EXPECT_EQ(FindPreviousConjunct(*context, 3, 3), 0);
    // The first conjunct walks left, the last one right.
    EXPECT_EQ(FindFirstConjunct(*context, 5, 7, 0), 1);
    EXPECT_EQ(FindFirstConjunct(*context, 3, 7, 1), 7);
    // Not beyond the limit's group.
    EXPECT_EQ(FindNextConjunct(*context, 3, 4), 3);
}

TEST_F(CoordinationTest, TheNextConjunctStepsOverAVerbsComplements) {
    // "mange le pain et boit": the verb's phrase holds its object, the second verb follows,
    // whether or not the clause stage has stored the verb's phrase yet.
    Items({{"v0"}, {"n0"}, {et}, {"v0"}});
    OneItemGroups();
    Boundaries({1, 4});
    EXPECT_EQ(FindNextConjunct(*context, 1, 4), 4);
    Phrase(1, 1, 2);
    EXPECT_EQ(FindNextConjunct(*context, 1, 4), 4);
    // A verb after a noun and a conjunction is no conjunct of the noun.
    Items({{"n0"}, {et}, {"v0"}});
    OneItemGroups();
    Boundaries({1, 3});
    EXPECT_EQ(FindNextConjunct(*context, 1, 3), 1);
    // A subject pronoun after the comma opens a clause of its own.
    Items({{"n0"}, {","}, {Code0("m0", {{5, 'a'}})}, {"v0"}});
    OneItemGroups();
    Boundaries({1, 4});
    EXPECT_EQ(FindNextConjunct(*context, 1, 4), 1);
    // A group outside the table has no conjunct.
    EXPECT_EQ(FindNextConjunct(*context, 9, 4), 9);
    EXPECT_EQ(FindNextConjunct(*context, 0, 4), 0);
}

TEST_F(CoordinationTest, AListOfTwelveStopsAtEleven) {
    // "A, B, C, D, E, F, G, H, I, J, K, L": the nouns are the odd items.
    std::vector<ItemLine> lines;
    Items({});
    for (int i = 1; i <= 23; ++i) {
        auto term = std::make_unique<feframework::Term>();
        std::memcpy(term->codes.data(), Code0(i % 2 == 1 ? "n0" : ",").data(), 30);
        std::strcpy(term->text.data(), "mot");
        ASSERT_GE(context->lexColl->Add(term.get()), 0);
        term.release();
    }
    clauses::PrepareChunkWorkspace(*context);
    clauses::PrepareSegmentWorkspace(*context, 1);
    OneItemGroups();
    Boundaries({1, 23});
    for (std::int16_t g = 1; g < 23; g += 2)
        EXPECT_EQ(FindNextConjunct(*context, g, 23), g + 2) << g;
    feframework::CPointerArray *list = CollectConjuncts(*context, 1, 1, 23, 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetCount(), kMaxConjuncts);
    EXPECT_EQ(FindInConjunctList(*context, 1, list), 1);
    EXPECT_EQ(FindInConjunctList(*context, 21, list), 11);
    EXPECT_EQ(FindInConjunctList(*context, 23, list), -1);
    EXPECT_EQ(IsInConjunctList(*context, 2, list), 0);
    DeleteConjunctList(*context, list);
    // The Terms stay in the word list.
    EXPECT_EQ(Count(), 23);
    // A null list.
    EXPECT_EQ(FindInConjunctList(*context, 1, nullptr), -1);
    EXPECT_EQ(IsInConjunctList(*context, 1, nullptr), 0);
    DeleteConjunctList(*context, nullptr);
    // An item in no group gives an empty list.
    context->groups.count = 0;
    list = CollectConjuncts(*context, 1, 1, 23, 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetCount(), 0);
    DeleteConjunctList(*context, list);
}

} // namespace
} // namespace fexlat::testing
