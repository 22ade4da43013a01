// Correlative connectors on hand-analysed segments.
#include "clause_builder.h"

#include "synthesis/conjunction_pairs.h"
#include "synthesis/correlatives.h"

#include <string>

namespace fexlat::testing {
namespace {

using SynthesisCorrelativesTest = ClauseTest;

// «ou ... ou» with '+' at index 24: "either ... or"; «ni ... ni» without it: "neither ... nor",
// index 24 'N'.
TEST_F(SynthesisCorrelativesTest, CoordinatingPairsByTheirMark) {
    struct Case {
        char mark;
        const char *first;
        const char *second;
        char at24;
    };
    for (const Case c : {Case{'+', "either", "or", '+'}, Case{' ', "neither", "nor", 'N'}}) {
        Items({{Code0("k0 0i", {{24, c.mark}}), "ni", "L:0:nor"},
               {Code0("n0"), "toi", "L:0:you"},
               {Code0("c0 0i", {{24, c.mark}}), "ni", "L:0:nor"},
               {Code0("n0"), "moi", "L:0:me"}});
        OneItemGroups();
        EXPECT_EQ(RenderEither(*context, 1), 1);
        EXPECT_EQ(RenderOrWhether(*context, 3), 1);
        EXPECT_EQ(Variants(1), std::string("32000:0:") + c.first);
        EXPECT_EQ(Variants(3), std::string("32000:0:") + c.second);
        EXPECT_EQ(CodeAt(1, 24), c.at24);
        EXPECT_EQ(CodeAt(3, 24), c.at24);
        // Both keep their conjunction codes.
        EXPECT_EQ(CodeAt(1, 0), 'k');
        EXPECT_EQ(CodeAt(3, 0), 'c');
    }
}

// «soit que ... soit que»: "whether"; «soit ... soit»: "either ... or", the verb-like items
// leaving the predicate sets.
TEST_F(SynthesisCorrelativesTest, ANegativePairWithAndWithoutQue) {
    Items({{Code0("\xEE", {{3, 'n'}}), "soit", "L:0:be"},
           {Code0("j0 0e"), "que", "L:0:that"},
           {Code0("n0"), "toi", "L:0:you"}});
    OneItemGroups();
    W().segmentEnd = 3;
    RenderEither(*context, 1);
    EXPECT_EQ(Variants(1), "32000:0:@");
    EXPECT_EQ(Variants(2), "32000:0:whether");
    EXPECT_EQ(CodeAt(2, 0), 'c');
    EXPECT_EQ(CodeAt(1, 0), 'k');
    EXPECT_EQ(static_cast<unsigned char>(CodeAt(1, 1)), 0xEE);
    Items({{Code0("\xEE", {{3, 'n'}}), "soit", "L:0:be"},
           {Code0("j0 0e"), "que", "L:0:that"},
           {Code0("n0"), "toi", "L:0:you"}});
    OneItemGroups();
    W().segmentEnd = 3;
    RenderOrWhether(*context, 1);
    EXPECT_EQ(Variants(1), "32000:0:or");
    EXPECT_EQ(Variants(2), "32000:0:whether");
    EXPECT_EQ(CodeAt(1, 3), 'b');
    // Without que: "either", and the item is no predicate any more.
    Items({{Code0("\xEE", {{3, 'n'}}), "soit", "L:0:be"}, {Code0("n0"), "toi", "L:0:you"}});
    OneItemGroups();
    Fill(W().predicateCandidates, {1});
    Fill(W().assignedPredicates, {1});
    RenderEither(*context, 1);
    EXPECT_EQ(Variants(1), "32000:0:either");
    EXPECT_TRUE(SetItems(W().predicateCandidates).empty());
    EXPECT_TRUE(SetItems(W().assignedPredicates).empty());
}

TEST_F(SynthesisCorrelativesTest, OrNextToOrIsLeftEmpty) {
    for (const bool neighbour : {true, false}) {
        Items({{Code0("cu"), "ou", "L:0:or"},
               {Code0(neighbour ? "c" : "n0"), neighbour ? "ou" : "toi",
                neighbour ? "L:0:or" : "L:0:you"}});
        OneItemGroups();
        RenderOrWhether(*context, 1);
        EXPECT_EQ(Variants(1), neighbour ? "32000:0:@" : "32000:0:or");
    }
}

// «plus ... plus»: "the more ... the more".
TEST_F(SynthesisCorrelativesTest, ConnectorLettersGiveTheirWords) {
    Items({{Code0("d0 0d"), "plus", "L:0:more"}, {Code0("d0 0d"), "plus", "L:0:more"}});
    OneItemGroups();
    RenderEither(*context, 1);
    RenderOrWhether(*context, 2);
    EXPECT_EQ(Variants(1), "32000:0:the more");
    EXPECT_EQ(Variants(2), "32000:0:the more");
    EXPECT_EQ(CodeAt(1, 0), 'k');
    EXPECT_EQ(CodeAt(2, 3), 'c');
}

} // namespace
} // namespace fexlat::testing

namespace fexlat::testing {
namespace {

using ConjunctionRenderingTest = ClauseTest;

TEST_F(ConjunctionRenderingTest, TheQueItemBecomesThat) {
    Items({{Code0("j0 0e"), "que", "L:0:which"}});
    OneItemGroups();
    RenderThatConjunction(*context, 1);
    EXPECT_EQ(Variants(1), "32000:0:that");
    EXPECT_EQ(std::string(TermAt(1).codes.data(), 10), "j00be00000");
}

// «en le faisant»: the participle's "by " gives way to "while".
TEST_F(ConjunctionRenderingTest, WhileReplacesBy) {
    Items({{Code0("m0"), "il", "L:0:he"},
           {Code0("\xEE", {{3, 'n'}}), "est", "L:0:is"},
           {Code0("g", {{3, '1'}}), "faisant", "L:0:by doing|L:0:by making"},
           {Code0("j0 0e"), "que", "L:0:that"}});
    OneItemGroups();
    Phrase(3, 3, 3);
    EXPECT_EQ(RenderWhile(*context, 1, 2, 3, 4), 1);
    EXPECT_EQ(Variants(1), "32000:0:@");
    EXPECT_EQ(Variants(2), "32000:0:@");
    EXPECT_EQ(Variants(4), "32000:0:@");
    EXPECT_EQ(Variants(3), "32000:0:while;32000:0:doing|32000:0:while;32000:0:making");
}

} // namespace
} // namespace fexlat::testing

namespace fexlat::testing {
namespace {

using GerundMarkTest = ClauseTest;

// «en partant»: the present participle becomes a gerund and "en" is left empty.
TEST_F(GerundMarkTest, APresentParticipleAfterEnBecomesAGerund) {
    for (const bool participle : {true, false}) {
        Items({{Code0("p0 0c"), "en", "L:0:in"},
               {Code0(participle ? "y0i1" : "v0i1"), "partant", "L:0:leaving"}});
        Groups({{1, 2}});
        Phrase(2, 1, 2);
        EXPECT_EQ(MarkGroupHeadG(*context, 1), participle ? 1 : 0);
        EXPECT_EQ(CodeAt(2, 0), participle ? 'g' : 'v');
        EXPECT_EQ(Variants(1), participle ? "32000:0:@" : "32000:0:in");
    }
    EXPECT_EQ(MarkGroupHeadG(*context, 7), 0);
}

TEST_F(GerundMarkTest, TheTableActionsThatChangeNothingOrEmpty) {
    Items({{Code0("d0 4"), "bien", "L:0:well"}, {Code0("j0 0e"), "que", "L:0:that"}});
    OneItemGroups();
    EXPECT_EQ(AlwaysAccept(*context, 1), 1);
    EXPECT_EQ(AlwaysAcceptNoArgs(), 1);
    EXPECT_EQ(&PassThrough(*context, 1), context);
    EXPECT_EQ(Variants(1), "32000:0:well");
    EXPECT_EQ(ResetCodeAndEmptyItem(*context, 1, 2), 1);
    EXPECT_EQ(CodeAt(1, 3), '0');
    EXPECT_EQ(Variants(2), "32000:0:@");
}

} // namespace
} // namespace fexlat::testing

namespace fexlat::testing {
namespace {

using ComparisonThanTest = ClauseTest;

// «autre ... que»: "than" is added to que; the adverb groups between with a 0xF8 rendering
// join the marked group, the group numbers counting on past each merge.
TEST_F(ComparisonThanTest, ThanAfterTheMarkedGroupAndItsRenumberedWalk) {
    Items({{Code0("m0", {{4, 'h'}}), "autre", "L:0:other"},
           {Code0("d0"), "bien", "L:0:\xF8well|L:0:fine"},
           {Code0("j0 0e"), "que", "L:0:that|L:0:\xAEthan"}});
    OneItemGroups();
    EXPECT_EQ(RenderThan(*context, 3, 1), 1);
    EXPECT_EQ(Variants(2), "32000:0:fine");
    EXPECT_EQ(Variants(3), "32000:0:that|32000:0:\xAEthan|32000:0:\xCBthan");
    ASSERT_EQ(context->groups.count, 2);
    EXPECT_EQ(clauses::EndOfGroup(*context, 1), 2);
    // Two adverb groups: after the first merge the next number already names que's group,
    // so the second adverb stays apart.
    Items({{Code0("m0", {{4, 'h'}}), "autre", "L:0:other"},
           {Code0("d0"), "bien", "L:0:\xF8well|L:0:fine"},
           {Code0("d0"), "mieux",
            "L:0:\xF8"
            "better|L:0:best"},
           {Code0("j0 0e"), "que", "L:0:that|L:0:\xAEthan"}});
    OneItemGroups();
    EXPECT_EQ(RenderThan(*context, 4, 1), 1);
    EXPECT_EQ(context->groups.count, 3);
    EXPECT_EQ(Variants(3), "32000:0:\xF8"
                           "better|32000:0:best");
    // A group without a comparison mark: nothing is added.
    Items({{Code0("n0"), "chose", "L:0:thing"}, {Code0("j0 0e"), "que", "L:0:that"}});
    OneItemGroups();
    EXPECT_EQ(RenderThan(*context, 2, 1), 0);
    EXPECT_EQ(Variants(2), "32000:0:that");
}

} // namespace
} // namespace fexlat::testing

namespace fexlat::testing {
namespace {

using ThatForClauseTest = ClauseTest;

// «(il faut) que tu viennes»: a verb of tense class 7 or 9 is recoded and marked 'D', and que
// reads "that"; a verb of another class gives up unless the verb is of class 6.
TEST_F(ThatForClauseTest, TheQueClauseVerbsByTenseClass) {
    struct Case {
        char letter;
        std::int16_t result;
        char at19;
        char at3; // the verb's letter afterwards, recoded for the present
    };
    // The shared first-or-third singular keeps its letter (no person to recode it by); the
    // second singular subjunctive («viennes») becomes the present's; a class-6 letter becomes
    // the third singular present.
    for (const Case c : {Case{'\xAD', 1, 'D', '\xAD'}, Case{'\xA2', 1, 'D', '\xE2'},
                         Case{'x', 0, ' ', 'x'}, Case{'n', 1, ' ', 'h'}}) {
        Items({{Code0("j0 0e"), "que", "L:0:which"},
               {Code0("m0"), "tu", "L:0:you"},
               {Code0("v", {{3, c.letter}}), "viennes", "L:0:come"}});
        OneItemGroups();
        Boundaries({0, 3});
        W().currentClause = 1;
        EXPECT_EQ(RenderThatForClause(*context, 3, 1, 0), c.result) << c.letter;
        EXPECT_EQ(CodeAt(3, 19), c.at19);
        EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(CodeAt(3, 3))),
                  static_cast<int>(static_cast<unsigned char>(c.at3)))
            << c.letter;
        EXPECT_EQ(Variants(1), c.result == 1 ? "32000:0:that" : "32000:0:which");
    }
}

// An adverb in the group before a que item: its kind letter chooses the conjunction, the que
// item gets the 0xAE rendering and the adverb its new 0xF8 rendering in place of the old one.
TEST_F(SynthesisCorrelativesTest, TheConjunctionPairTableByTheAdverbsKind) {
    struct Case {
        char letter;
        const char *que;
        const char *adverb;
    };
    const Case cases[] = {
        {'p', "\xAE@", "\xF8whereas"},
        {'l', "\xAE@",
         "\xF8"
         "all the more"},
        {'j', "\xAE@",
         "\xF8"
         "although"},
        {'n', "\xAEso",
         "\xF8"
         "as"},
        {'5',
         "\xAE"
         "as",
         "\xF8"
         "as well"},
        {'z', "\xAE@", "\xF8now"},
        {'x', "\xAEsoon as",
         "\xF8"
         "as"},
    };
    for (const Case &c : cases) {
        Items({{Code0("d0", {{4, c.letter}}), "mot",
                "L:0:still|L:0:\xF8"
                "even"},
               {Code0("j0 0e"), "que", "L:0:that"}});
        OneItemGroups();
        EXPECT_EQ(RenderConjunctionPair(*context, 1, 2), 1) << c.letter;
        EXPECT_EQ(Variants(2), std::string("32000:0:that|32000:0:") + c.que) << c.letter;
        EXPECT_EQ(Variants(1), std::string("32000:0:still|32000:0:") + c.adverb) << c.letter;
    }
    // "what is more" drops nothing: the adverb's earlier 0xF8 rendering stays.
    Items({{Code0("d0", {{4, 'f'}}), "plus",
            "L:0:more|L:0:\xF8"
            "even"},
           {Code0("j0 0e"), "que", "L:0:that"}});
    OneItemGroups();
    EXPECT_EQ(RenderConjunctionPair(*context, 1, 2), 1);
    EXPECT_EQ(Variants(2), "32000:0:that|32000:0:\xAEwhat is more");
    EXPECT_EQ(Variants(1), "32000:0:more|32000:0:\xF8"
                           "even|32000:0:\xF8@");
    // Kind c is accepted as it is; a letter without a row is none of the table's.
    for (const char letter : {'c', 'q'}) {
        Items({{Code0("d0", {{4, letter}}), "mot", "L:0:still"},
               {Code0("j0 0e"), "que", "L:0:that"}});
        OneItemGroups();
        EXPECT_EQ(RenderConjunctionPair(*context, 1, 2), letter == 'c' ? 1 : 0);
        EXPECT_EQ(Variants(1), "32000:0:still");
        EXPECT_EQ(Variants(2), "32000:0:that");
    }
}

} // namespace
} // namespace fexlat::testing
