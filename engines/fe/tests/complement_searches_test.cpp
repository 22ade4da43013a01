// Complement, adverb and mark searches on hand-analysed segments.
#include "clause_builder.h"

#include "syntax/complement_searches.h"
#include "syntax/finder_keeps.h"

#include "readings.h"

#include <string>

namespace fexlat::testing {
namespace {

class ComplementSearchesTest : public ClauseTest {
protected:
    // Every item's codes and variants, to see what a call changed.
    std::string State() {
        std::string out;
        for (int i = 1; i <= Count(); ++i) {
            out += std::string(TermAt(i).codes.data(), 30) + "/" + Variants(i) + "\n";
        }
        return out;
    }
};

TEST_F(ComplementSearchesTest, TheInfinitiveComplementOfAVerb) {
    struct Case {
        const char *name;
        std::string between;
        int answer;
    };
    // "veut X partir": what stands between the verb and the infinitive.
    const Case cases[] = {
        {"an adverb", "d0", 3},
        {"a finite verb", "v0", 0},
        {"a participle", "e0", 0},
        {"a noun with a complement code", Code0("n0", {{9, 'd'}}), 0},
        {"an adjective with a complement code", Code0("a0", {{8, 'd'}}), 0},
        {"a preposition with 0xA3 at code[3]", Code0("p0", {{3, '\xA3'}}), 0},
    };
    for (const Case &c : cases) {
        Items({{"v0", "veut"}, {c.between}, {"b0", "partir"}, {"."}});
        OneItemGroups();
        Boundaries({1, 4});
        EXPECT_EQ(FindInfinitiveComplement(*context, 1, 4), c.answer) << c.name;
    }
    // Right after the verb; not beyond the limit; none after a verb in no group.
    Items({{"v0", "veut"}, {"b0", "partir"}, {"."}});
    OneItemGroups();
    Boundaries({1, 3});
    EXPECT_EQ(FindInfinitiveComplement(*context, 1, 3), 2);
    EXPECT_EQ(FindInfinitiveComplement(*context, 1, 1), 0);
    EXPECT_EQ(FindLastInfinitiveComplement(*context, 1, 3), 2);
    context->groups.count = 0;
    EXPECT_EQ(FindInfinitiveComplement(*context, 1, 3), 0);
}

TEST_F(ComplementSearchesTest, TheInfinitiveWalkSettlesTheReadingItsChoiceNames) {
    // "veut partir ." with "partir" a verb or a noun: the walk stops at it and keeps its verb
    // reading. The choice names that reading and changes nothing; keeping what it names leaves
    // the items as the walk leaves them.
    const auto build = [&] {
        Items({{"v0", "veut", "L:0:wants"},
               {Code0("xv", {{3, '0'}, {17, 'a'}}), "partir", "L:0:leave|N:0:departure"},
               {".", ".", "L:0:."}});
        OneItemGroups();
        Boundaries({1, 3});
    };
    build();
    ASSERT_NE(IsAmbiguous(*context, 2), 0);
    const std::string before = State();
    const FinderKeep keep = InfinitiveReadingToKeep(*context, 2);
    EXPECT_EQ(keep.item, 2);
    EXPECT_EQ(keep.reading, 'v');
    EXPECT_EQ(State(), before);
    KeepFinderReading(*context, keep);
    const std::string kept = State();
    EXPECT_NE(kept, before);
    EXPECT_EQ(IsAmbiguous(*context, 2), 0);

    build();
    EXPECT_EQ(FindInfinitiveComplement(*context, 1, 3), 2);
    EXPECT_EQ(State(), kept);
    // Once settled there is nothing left to keep, and the walk changes nothing more.
    EXPECT_FALSE(InfinitiveReadingToKeep(*context, 2).Any());
    EXPECT_EQ(FindInfinitiveComplement(*context, 1, 3), 2);
    EXPECT_EQ(State(), kept);
    // No choice keeps nothing.
    KeepFinderReading(*context, FinderKeep{});
    KeepFinderReading(*context, FinderKeep{0, 'v'});
    EXPECT_EQ(State(), kept);
}

TEST_F(ComplementSearchesTest, APrepositionalComplementNeedsAVerbOfKindP) {
    // "parle de voyage": a verb with 'p' at code[25] and a "de" group after it.
    Items({{Code0("v0", {{25, 'p'}})}, {Code0("p0", {{4, 'd'}})}, {"n0"}});
    Groups({{1, 1}, {2, 3}});
    Boundaries({1, 3});
    EXPECT_EQ(FindPrepositionalComplementGroup(*context, 1, 1, 3), 2);
    // A preposition of another kind.
    SetCodeOf(2, 4, 'a');
    EXPECT_EQ(FindPrepositionalComplementGroup(*context, 1, 1, 3), 0);
    // Without 'p' no group is looked at.
    SetCodeOf(2, 4, 'd');
    SetCodeOf(1, 25, ' ');
    EXPECT_EQ(FindPrepositionalComplementGroup(*context, 1, 1, 3), 0);
}

TEST_F(ComplementSearchesTest, LinkingAParticipleToItsAuxiliary) {
    // "a mangé": the participle takes the auxiliary's person code and its verb form.
    Items({{Code0("v0", {{3, 'h'}}), "a"}, {Code0("e0", {{3, 'a'}}), FR("mangé")}});
    Groups({{1, 2}});
    LinkAuxiliaryAndParticiple(*context, 1, 2);
    EXPECT_EQ(CodeAt(1, 23), 'A');
    EXPECT_EQ(CodeAt(2, 4), 'a');
    EXPECT_EQ(CodeAt(2, 3), 'h');
    EXPECT_EQ(CodeAt(2, 0), 'v');
    EXPECT_EQ(CodeAt(2, 24), '0');
    EXPECT_EQ(CodeAt(2, 23), 'E');
    // An auxiliary marked 'E' keeps its mark.
    Items({{Code0("v0", {{23, 'E'}})}, {"e0"}});
    Groups({{1, 2}});
    LinkAuxiliaryAndParticiple(*context, 1, 2);
    EXPECT_EQ(CodeAt(1, 23), 'E');
    // No auxiliary: nothing changes.
    Items({{"v0"}, {"e0"}});
    Groups({{1, 2}});
    LinkAuxiliaryAndParticiple(*context, -1, 2);
    EXPECT_EQ(TermAt(2).codes[0], 'e');
    EXPECT_EQ(CodeAt(2, 23), ' ');
}

TEST_F(ComplementSearchesTest, MarkKindsOfAGroup) {
    struct Case {
        const char *name;
        std::string lead;
        std::string head;
        int kind;
    };
    const Case cases[] = {
        {"'4' before 'N'", "d0", Code0("n0", {{2, '4'}, {24, 'N'}}), 3},
        {"'*' at the head", "d0", Code0("n0", {{23, '*'}}), 2},
        {"a rendered negation", "d0", Code0("n0", {{24, 'N'}}), 4},
        {"a positive rendering", "d0", Code0("n0", {{24, '+'}}), 0},
        {"led by a preposition of kind b", Code0("p0", {{4, 'b'}}), Code0("n0", {{24, 'W'}}), 0},
        {"'W' inside", Code0("d0", {{24, 'W'}}), "n0", 3},
        {"a negated determiner", Code0("s0", {{24, '-'}}), "n0", 4},
        {"a negated adverb", Code0("d0", {{24, '-'}}), "n0", 0},
        {"a restricted negation", Code0("d0", {{24, '-'}, {23, '+'}}), "n0", 3},
        {"nothing", "d0", "n0", 0},
    };
    for (const Case &c : cases) {
        Items({{c.lead}, {c.head}});
        Groups({{1, 2}});
        EXPECT_EQ(GetGroupMarkKind(*context, 1), c.kind) << c.name;
    }
    // A "no" rendering (0xAA) of an item.
    Items({{"s0", "aucun",
            "L:0:\xAA"
            "no|L:0:any"},
           {"n0"}});
    Groups({{1, 2}});
    EXPECT_EQ(GetGroupMarkKind(*context, 1), 1);
    // "nul": an adjective of negation.
    Items({{Code0("a0", {{24, '-'}}), "nul"}, {"n0"}});
    Groups({{1, 2}});
    EXPECT_EQ(GetGroupMarkKind(*context, 1), 4);
    EXPECT_EQ(GetGroupMarkKind(*context, 5), 0);
}

TEST_F(ComplementSearchesTest, RecodingAsAnArticleKeepsTheLaterCodes) {
    Items({{Code0("n0abcdefghijklmnopqrstuvwxyz")}});
    RecodeAsArticle(*context, 1, 'b');
    EXPECT_EQ(std::string(TermAt(1).codes.data(), 30), "t00zb0000hijklmnopqrstuvwxyz  ");
    RecodeAsArticle(*context, 9, 'b');
}

TEST_F(ComplementSearchesTest, ChoosingBetweenTwoPronounGroups) {
    const std::string opx = Code0("m0", {{6, 'o'}});
    Items({{opx}, {Code0("m0", {{6, 'x'}})}});
    OneItemGroups();
    EXPECT_EQ(ChoosePronounGroup(*context, 1, 2), 2);
    // Only the first a pronoun of kind o.
    Items({{opx}, {"n0"}});
    OneItemGroups();
    EXPECT_EQ(ChoosePronounGroup(*context, 1, 2), 1);
    // A determiner in the second group only.
    Items({{"n0"}, {"s0"}, {"n0"}});
    Groups({{1, 1}, {2, 3}});
    EXPECT_EQ(ChoosePronounGroup(*context, 1, 2), 2);
    // Neither has one: the first, unless the second's head is marked 't' or 'e'.
    Items({{"n0"}, {"n0"}});
    OneItemGroups();
    EXPECT_EQ(ChoosePronounGroup(*context, 1, 2), 1);
}

TEST_F(ComplementSearchesTest, NominalGroupsBetweenAndAdverbRuns) {
    // A verb with a closed valency code, a nominal candidate, then a noun.
    Items({{Code0("v0", {{5, '6'}})}, {"n0"}, {"n0"}});
    OneItemGroups();
    Fill(W().nominalCandidates, {2});
    EXPECT_EQ(FindNominalGroupBetween(*context, 1, 3), 2);
    SetCodeOf(1, 5, 'a');
    EXPECT_EQ(FindNominalGroupBetween(*context, 1, 3), 0);
    // "très vite": two adverbs of one kind make a run; a noun ends it.
    Items({{Code0("d0", {{3, 'b'}})}, {Code0("d0", {{3, 'b'}})}, {"n0"}});
    OneItemGroups();
    Boundaries({1, 3});
    EXPECT_EQ(FindAdverbRunEnd(*context, 1, 3), 2);
    SetCodeOf(2, 3, 'c');
    EXPECT_EQ(FindAdverbRunEnd(*context, 1, 3), 1);
}

} // namespace
} // namespace fexlat::testing
