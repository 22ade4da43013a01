// Homonym decisions over a range, the correlative que and the comma after an item, on
// hand-analysed segments. Letters at index 3 of the nouns and determiners: 'a' masculine
// singular, 'b' feminine singular.
#include "clause_builder.h"

#include "clauses/rule_library_standins.h"
#include "syntax/range_decisions.h"

#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

namespace range_decisions_test {

// A noun that can also be an adjective ("xp": n block at 3, a block at 10), feminine singular.
std::string NounOrAdjective() {
    return Code0("xp", {{3, 'b'}, {10, 'b'}});
}

} // namespace range_decisions_test

using range_decisions_test::NounOrAdjective;

class RangeDecisionsTest : public ClauseTest {
protected:
    std::pair<int, int> GroupSpan(int g) {
        return {context->groups.starts[static_cast<std::size_t>(g - 1)],
                context->groups.ends[static_cast<std::size_t>(g - 1)]};
    }
};

TEST_F(RangeDecisionsTest, AnAgreeingDeterminerTakesTheNounIntoItsGroup) {
    // "la porte": the determiner agrees, so the noun reading stands and the two are one group.
    Items({{Code0("t0", {{3, 'b'}})}, {NounOrAdjective()}});
    OneItemGroups();
    Boundaries({1, 2});
    Fill(W().nominalCandidates, {1, 2});
    EXPECT_EQ(FindAmbiguousNoun(*context, 1, 2), 2);
    EXPECT_EQ(ResolveNounsInRange(*context, 1, 2), 2);
    EXPECT_EQ(CodeAt(2, 0), 'n');
    ASSERT_EQ(context->groups.count, 1);
    EXPECT_EQ(GroupSpan(1), std::make_pair(1, 2));
    // The determiner left the role sets with its group.
    EXPECT_EQ(SetItems(W().nominalCandidates), std::vector<int>{2});
    EXPECT_EQ(FindAmbiguousNoun(*context, 1, 2), -1);
}

TEST_F(RangeDecisionsTest, ADisagreeingDeterminerMergesNothing) {
    struct Case {
        const char *name;
        std::vector<char> determiners;
    };
    // The nearest determiner disagrees; or the nearest agrees and the one before it does not.
    const Case cases[] = {{"nearest", {'a'}}, {"second", {'a', 'b'}}};
    for (const Case &c : cases) {
        if (c.determiners.size() == 1)
            Items({{Code0("t0", {{3, c.determiners[0]}})}, {NounOrAdjective()}});
        else
            Items({{Code0("t0", {{3, c.determiners[0]}})},
                   {Code0("t0", {{3, c.determiners[1]}})},
                   {NounOrAdjective()}});
        OneItemGroups();
        const int n = Count();
        Boundaries({1, n});
        EXPECT_EQ(ResolveNounsInRange(*context, 1, static_cast<std::int16_t>(n)), -1) << c.name;
        EXPECT_EQ(context->groups.count, n) << c.name;
        EXPECT_EQ(CodeAt(n, 0), 'x') << c.name << ": the noun is still undecided";
    }
}

TEST_F(RangeDecisionsTest, APrepositionalGroupAfterTheNounStopsTheWalk) {
    // "la porte de Paul": the noun's group ends before the preposition's group.
    Items({{Code0("t0", {{3, 'b'}})}, {NounOrAdjective()}, {"p0"}, {Code0("n0", {{3, 'a'}})}});
    Groups({{1, 1}, {2, 2}, {3, 4}});
    Boundaries({1, 4});
    EXPECT_EQ(ResolveNounsInRange(*context, 1, 4), 2);
    ASSERT_EQ(context->groups.count, 2);
    EXPECT_EQ(GroupSpan(1), std::make_pair(1, 2));
    EXPECT_EQ(GroupSpan(2), std::make_pair(3, 4));
}

TEST_F(RangeDecisionsTest, ATrialThatFailsPutsBothWordsBackInPlace) {
    // A determiner-or-noun before a noun of the other gender: read as a determiner it does not
    // agree, so both words are put back as they were, in their own places.
    const std::string determinerOrNoun = Code0("sn", {{3, 'a'}, {9, 'a'}});
    Items({{determinerOrNoun, "tel"}, {Code0("n0", {{3, 'b'}}), "porte"}});
    OneItemGroups();
    Boundaries({1, 2});
    TermAt(1).spanId = 7;
    TermAt(2).spanId = 8;
    ResolveNounsInRange(*context, 1, 2);
    EXPECT_EQ(context->groups.count, 2);
    EXPECT_EQ(Text(1), "tel");
    EXPECT_EQ(Text(2), "porte");
    EXPECT_EQ(TermAt(1).spanId, 7);
    EXPECT_EQ(TermAt(2).spanId, 8);
    EXPECT_EQ(CodeAt(1, 0), 'n');
    EXPECT_EQ(CodeAt(2, 0), 'n');
    // Of one gender the two agree: the first is read as the determiner of the second, and
    // they are one group.
    Items({{Code0("sn", {{3, 'b'}, {9, 'b'}}), "telle"}, {Code0("n0", {{3, 'b'}}), "porte"}});
    OneItemGroups();
    Boundaries({1, 2});
    EXPECT_EQ(ResolveNounsInRange(*context, 1, 2), 2);
    EXPECT_EQ(CodeAt(1, 0), 's');
    ASSERT_EQ(context->groups.count, 1);
    EXPECT_EQ(GroupSpan(1), std::make_pair(1, 2));
}

TEST_F(RangeDecisionsTest, AmbiguousFiniteVerb) {
    // "xv": a verb (block at 3) or a noun (block at 17); index 3 'n' a finite form.
    Items({{"n0"}, {Code0("xv", {{3, 'n'}})}, {Code0("xv", {{3, '0'}})}});
    OneItemGroups();
    EXPECT_EQ(FindAmbiguousFiniteVerb(*context, 1, 3), 2);
    EXPECT_EQ(FindAmbiguousFiniteVerb(*context, 3, 3), -1);
    EXPECT_EQ(FindAmbiguousNoun(*context, 1, 3), 2);
}

TEST_F(RangeDecisionsTest, ThePronounsBeforeAnAmbiguousVerbStartItsPhrase) {
    // «Paul le lui donne»: two object pronouns (third person, accusative and dative case at
    // index 5) before a verb-or-noun; the verb's phrase starts at the first of them, which
    // take their object roles.
    Items({{"n0", "Paul"},
           {Code0("m0", {{3, 'c'}, {5, 'b'}}), "le"},
           {Code0("m0", {{3, 'c'}, {5, 'c'}}), "lui"},
           {Code0("xv", {{3, 'n'}}), "donne"},
           {".", "."}});
    OneItemGroups();
    Boundaries({1, 5});
    EXPECT_EQ(SelectFiniteVerbInRange(*context, 1, 5), 4);
    EXPECT_EQ(W().phraseStart[4], 2);
    EXPECT_EQ(CodeAt(4, 0), 'v');
    EXPECT_EQ(clauses::FindDirectObject(*context, 2), 0);
    EXPECT_EQ(clauses::FindIndirectObject(*context, 3), 0);
}

TEST_F(RangeDecisionsTest, AVerbWithoutPronounsIsPutBack) {
    // No pronoun before the verb-or-noun: it is put back as it was, in its own place.
    Items({{"n0", "Paul"}, {Code0("xv", {{3, 'n'}}), "porte"}, {"."}});
    OneItemGroups();
    Boundaries({1, 3});
    TermAt(2).spanId = 4;
    EXPECT_EQ(ResolveVerbsInRange(*context, 1, 3), -1);
    EXPECT_EQ(CodeAt(2, 0), 'x');
    EXPECT_EQ(TermAt(2).spanId, 4);
    // With a pronoun that is no object of the verb, the phrase does not start before the
    // verb's group: put back too.
    Items({{"n0", "Paul"},
           {Code0("m0", {{3, 'c'}, {5, 'i'}}), "la"},
           {Code0("xv", {{3, 'n'}}), "porte"},
           {"."}});
    OneItemGroups();
    Boundaries({1, 4});
    EXPECT_EQ(ResolveVerbsInRange(*context, 1, 4), -1);
    EXPECT_EQ(CodeAt(3, 0), 'x');
    // An object pronoun starts the phrase and decides the verb.
    Items({{"n0", "Paul"},
           {Code0("m0", {{3, 'c'}, {5, 'b'}}), "la"},
           {Code0("xv", {{3, 'n'}}), "porte"},
           {"."}});
    OneItemGroups();
    Boundaries({1, 4});
    EXPECT_EQ(ResolveVerbsInRange(*context, 1, 4), 3);
    EXPECT_EQ(CodeAt(3, 0), 'v');
    EXPECT_EQ(W().phraseStart[3], 2);
}

TEST_F(RangeDecisionsTest, CorrelativeQueWithTheMarkerZero) {
    // "tant ... que": with the marker '0' and no text the que renders empty, the adverb
    // becomes an adjective and the groups from the adverb to the last item are one.
    const std::string que = Code0("j0", {{4, 'e'}});
    for (const std::u16string &text : {std::u16string(), std::u16string(u"as")}) {
        Items({{Code0("d0", {{3, 'e'}}), "tant"}, {"n0"}, {que, "que"}, {"n0"}});
        OneItemGroups();
        Boundaries({1, 4});
        EXPECT_EQ(LinkCorrelativeQue(*context, 1, 4, '0', vocab32::CWideString(text.c_str())), 1);
        EXPECT_EQ(Variants(3), text.empty() ? "32000:0:@" : "32000:0:as");
        EXPECT_EQ(CodeAt(3, 0), 'c');
        EXPECT_EQ(CodeAt(3, 3), 'c');
        EXPECT_EQ(CodeAt(1, 0), 's');
        EXPECT_EQ(CodeAt(1, 4), 'u');
        ASSERT_EQ(context->groups.count, 1);
        EXPECT_EQ(GroupSpan(1), std::make_pair(1, 4));
    }
    // Another marker: the que keeps its 0xCB variant (the marker goes) and is marked 'Q'; the
    // adverb becomes a preposition of that kind.
    Items({{Code0("d0", {{3, 'e'}})},
           {que, "que",
            "L:0:that|L:0:\xCB"
            "as"}});
    OneItemGroups();
    EXPECT_EQ(LinkCorrelativeQue(*context, 1, 2, 'k', vocab32::CWideString()), 1);
    EXPECT_EQ(Variants(2), "32000:0:as");
    EXPECT_EQ(CodeAt(2, 1), 'Q');
    EXPECT_EQ(CodeAt(1, 0), 'p');
    EXPECT_EQ(CodeAt(1, 5), 'k');
    // No adverb of kind e, or no que: nothing.
    Items({{Code0("d0", {{3, 'a'}})}, {que, "que"}});
    OneItemGroups();
    EXPECT_EQ(LinkCorrelativeQue(*context, 1, 2, '0', vocab32::CWideString()), 0);
    Items({{Code0("d0", {{3, 'e'}})}, {"n0"}});
    OneItemGroups();
    EXPECT_EQ(LinkCorrelativeQue(*context, 1, 2, '0', vocab32::CWideString()), 0);
    EXPECT_EQ(CodeAt(1, 0), 'd');
}

TEST_F(RangeDecisionsTest, CommaOnlyBetweenWords) {
    struct Case {
        const char *name;
        std::string left;
        std::string right;
        std::string rightCode;
        std::string expectedLeft;
        std::string expectedRight;
    };
    const Case cases[] = {
        {"between letters", "L:0:Paul", "L:0:he", "m0", "32000:0:Paul;32000:0:,", "32000:0:he"},
        {"before a conjunction", "L:0:Paul", "L:0:and", "c0", "32000:0:Paul", "32000:0:and"},
        {"after a comma", "L:0:Paul,", "L:0:he", "m0", "32000:0:Paul,", "32000:0:he"},
        {"before a bracket", "L:0:Paul", "L:0:(he", "m0", "32000:0:Paul", "32000:0:(he"},
        {"two variants on the left", "L:0:Paul|L:0:Peter", "L:0:he", "m0",
         "32000:0:Paul|32000:0:Peter", "32000:0:, he"},
    };
    for (const Case &c : cases) {
        Items({{"n0", "Paul", c.left}, {c.rightCode, "il", c.right}});
        OneItemGroups();
        Boundaries({1, 2});
        InsertCommaAfterItem(*context, 1);
        EXPECT_EQ(Variants(1), c.expectedLeft) << c.name;
        EXPECT_EQ(Variants(2), c.expectedRight) << c.name;
    }
    // An empty left item takes the comma as its only rendering.
    Items({{"n0", "Paul", "L:0:Paul"}, {"d0", "mot", "L:0:@"}, {"m0", "il", "L:0:he"}});
    OneItemGroups();
    InsertCommaAfterItem(*context, 2);
    EXPECT_EQ(Variants(2), "32000:0:,");
    // The last item of the list has nothing after it.
    InsertCommaAfterItem(*context, 3);
    EXPECT_EQ(Variants(3), "32000:0:he");
}

} // namespace
} // namespace fexlat::testing
