// The clause-boundary validation on hand-analysed segments.
#include "clause_builder.h"

#include "clauses/boundary_validation.h"
#include "readings.h"
#include "syntax/item_features.h"

#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

using clauses::ValidateClauseBoundary;

class BoundaryValidationTest : public ClauseTest {
protected:
    std::string Verb(std::int16_t number, std::int16_t tense = 1) {
        const unsigned char letter =
            ComputeInflectionCode(*context, clauses::VerbClass(), number, 1, 4, tense, 3);
        return Code0("v0", {{3, static_cast<char>(letter)}});
    }
    void Segment(int last) {
        W().segmentEnd = static_cast<std::int16_t>(last);
        W().currentClause = 1;
    }
};

TEST_F(BoundaryValidationTest, EntriesThatAreNoRelativesStayAndAQueWordTakesItsJReading) {
    struct Case {
        const char *what;
        std::string code;
        char settled; // class letter afterwards
    };
    const Case cases[] = {
        {"coordinator", Code0("c0", {{4, 'i'}}), 'c'},
        {"subordinator", Code0("j0", {{4, 'a'}}), 'j'},
        {"ambiguous adverb or subordinator", "dj", 'j'},
        {"ambiguous subordinator or conjunction", "jc", 'j'},
    };
    for (const Case &c : cases) {
        Items({{Code0("m0", {{5, 'a'}}), "il"},
               {Verb(1), "dort"},
               {c.code, "mot"},
               {Code0("m0", {{5, 'a'}}), "il"},
               {Verb(1), "mange"},
               {".", "."}});
        OneItemGroups();
        Boundaries({1, 3, 6});
        Segment(6);
        Fill(W().predicateCandidates, {2, 5});
        EXPECT_EQ(ValidateClauseBoundary(*context, 1), 1) << c.what;
        EXPECT_EQ(BoundaryList(), std::vector<int>({1, 3, 6})) << c.what;
        EXPECT_EQ(CodeAt(3, 0), c.settled) << c.what;
        EXPECT_EQ(IsAmbiguous(*context, 3), 0) << c.what;
    }
    // The first and the last entry, and entries outside the list, are kept untouched.
    const std::string before = Words() + Variants(3);
    for (const int entry : {0, 2, -1, 7})
        EXPECT_EQ(ValidateClauseBoundary(*context, static_cast<std::int16_t>(entry)), 1) << entry;
    EXPECT_EQ(Words() + Variants(3), before);
}

class RelativeAntecedentTest : public BoundaryValidationTest {
protected:
    // "le chat qui mangera ." -- the noun's number letter, the verb's number and person (a
    // future form, whose persons are all told apart).
    void CatWhoEats(char nounNumber, std::int16_t number, std::int16_t person) {
        const unsigned char letter =
            ComputeInflectionCode(*context, clauses::VerbClass(), number, 1, person, 2, 3);
        Items({{Code0("n0", {{3, nounNumber}}), "chat", "N:0:cat"},
               {Code0("o0", {{3, 'g'}, {5, 'a'}}), "qui", kQuiVariants},
               {Code0("v0", {{3, static_cast<char>(letter)}}), "mange", "V:0:eat"},
               {".", ".", "L:0:."}});
        OneItemGroups();
        Boundaries({1, 2, 4});
        Segment(4);
        Fill(W().predicateCandidates, {3});
        Fill(W().nominalCandidates, {1});
    }
    static constexpr const char *kQuiVariants = "L:0:who|L:0:which|L:0:that";
    std::string Untouched() {
        const std::string l = std::to_string(feframework::kLiteralParadigm);
        return l + ":0:who|" + l + ":0:which|" + l + ":0:that";
    }
};

TEST_F(RelativeAntecedentTest, AnAgreeingThingAntecedentGivesWhich) {
    CatWhoEats('a', 1, 4);
    EXPECT_EQ(ValidateClauseBoundary(*context, 1), 1);
    EXPECT_EQ(BoundaryList(), std::vector<int>({1, 2, 4}));
    EXPECT_EQ(Variants(2), std::to_string(Tables().bounds.adjBase + 1) + ":1:which");
}

TEST_F(RelativeAntecedentTest, AnAntecedentThatFailsNumberLeavesTheRelativeAsItIs) {
    struct Case {
        const char *what;
        char nounNumber;
        std::int16_t number;
        std::int16_t person;
    };
    const Case cases[] = {
        {"plural noun, singular verb", 'c', 1, 4},
        {"singular noun, plural verb", 'a', 2, 4},
    };
    for (const Case &c : cases) {
        CatWhoEats(c.nounNumber, c.number, c.person);
        EXPECT_EQ(ValidateClauseBoundary(*context, 1), 1) << c.what;
        EXPECT_EQ(BoundaryList(), std::vector<int>({1, 2, 4})) << c.what;
        EXPECT_EQ(Variants(2), Untouched()) << c.what;
    }
}

TEST_F(RelativeAntecedentTest, AQueItemOnTheWayLeftEndsTheWalk) {
    // "chat que qui mange ." -- the que item right before the relative stops the search for
    // an antecedent: the entry stays and the relative keeps its renderings.
    Items({{Code0("n0", {{3, 'a'}}), "chat", "N:0:cat"},
           {Code0("j0", {{4, 'e'}}), "que", "L:0:that"},
           {Code0("o0", {{3, 'g'}, {5, 'a'}}), "qui", kQuiVariants},
           {Verb(1), "mange", "V:0:eat"},
           {".", ".", "L:0:."}});
    OneItemGroups();
    Boundaries({1, 3, 5});
    Segment(5);
    Fill(W().predicateCandidates, {4});
    Fill(W().nominalCandidates, {1});
    EXPECT_EQ(ValidateClauseBoundary(*context, 1), 1);
    EXPECT_EQ(BoundaryList(), std::vector<int>({1, 3, 5}));
    EXPECT_EQ(Variants(3), Untouched());
}

TEST_F(BoundaryValidationTest, NeQueAfterANegatedVerbGivesOnly) {
    // "il (ne) mange que pain ." -- the verb carries the negation mark 'N' at code[27].
    const auto build = [&](char negation) {
        Items({{Code0("m0", {{5, 'a'}}), "il", "L:0:he"},
               {Code0(Verb(1), {{27, negation}}), "mange", "V:0:eat"},
               {Code0("j0", {{4, 'e'}}), "que", "L:0:that"},
               {Code0("n0", {{3, 'a'}}), "pain", "N:0:bread"},
               {".", ".", "L:0:."}});
        OneItemGroups();
        Boundaries({1, 3, 5});
        Segment(5);
        Fill(W().predicateCandidates, {2});
        Fill(W().nominalCandidates, {1, 4});
    };
    const std::string only = std::to_string(feframework::kLiteralParadigm) + ":0:\xAAonly";
    build('N');
    // No clause opens at "que": it becomes the adverb "only", rendered once.
    EXPECT_EQ(ValidateClauseBoundary(*context, 1), 0);
    const std::string variants = Variants(3);
    ASSERT_NE(variants.find(only), std::string::npos) << variants;
    EXPECT_EQ(variants.find(only, variants.find(only) + 1), std::string::npos) << variants;
    EXPECT_EQ(CodeAt(3, 0), 'd');
    EXPECT_EQ(CodeAt(3, 1), 'Q');
    build(' ');
    ValidateClauseBoundary(*context, 1);
    EXPECT_EQ(Variants(3).find(only), std::string::npos) << Variants(3);
}

TEST_F(BoundaryValidationTest, QueBeforeASubjunctiveWithoutAntecedentGivesThat) {
    // "il faut que le chat mange ." -- "mange" a present subjunctive (tense class 6).
    Items({{Code0("m0", {{5, 'a'}}), "il", "L:0:it"},
           {Verb(1), "faut", "V:0:be necessary"},
           {Code0("j0", {{4, 'e'}}), "que", "L:0:which|L:0:that"},
           {Code0("n0", {{3, 'a'}}), "chat", "N:0:cat"},
           {Verb(1, 6), "mange", "V:0:eat"},
           {".", ".", "L:0:."}});
    OneItemGroups();
    Boundaries({1, 3, 6});
    Segment(6);
    Fill(W().predicateCandidates, {2, 5});
    Fill(W().nominalCandidates, {1, 4});
    W().currentPredicate = 2;
    EXPECT_EQ(ValidateClauseBoundary(*context, 1), 1);
    EXPECT_EQ(BoundaryList(), std::vector<int>({1, 3, 6}));
    EXPECT_NE(Variants(3).find("that"), std::string::npos) << Variants(3);
    // The antecedent rule found nothing before "faut": the verb is not marked handled and
    // "que" keeps a rendering of its own.
    EXPECT_NE(CodeAt(5, 1), '@');
    EXPECT_EQ(Variants(3).find(":@"), std::string::npos) << Variants(3);
}

TEST_F(BoundaryValidationTest, ASecondRelativeCoordinatedWithTheFirstTakesItsRenderings) {
    // "le chat qui mange et qui dort ." -- the first "qui" already rendered "which".
    Items({{Code0("n0", {{3, 'a'}}), "chat", "N:0:cat"},
           {Code0("o0", {{3, 'g'}, {5, 'a'}}), "qui", "A:1:which"},
           {Verb(1), "mange", "V:0:eat"},
           {Code0("c0", {{4, 'i'}}), "et", "L:0:and"},
           {Code0("o0", {{3, 'g'}, {5, 'a'}}), "qui", "L:0:who|L:0:which|L:0:that"},
           {Verb(1), "dort", "V:0:sleep"},
           {".", ".", "L:0:."}});
    OneItemGroups();
    Boundaries({1, 2, 5, 7});
    Segment(7);
    Fill(W().predicateCandidates, {3, 6});
    Fill(W().nominalCandidates, {1});
    EXPECT_EQ(ValidateClauseBoundary(*context, 2), 1);
    EXPECT_EQ(Variants(5), Variants(2));
}

TEST_F(BoundaryValidationTest, AnAdverbBeforeQueTakesThePairRenderingOfItsKind) {
    // "il dort alors que je mange ." -- the adverb's kind letter (place 4) picks the English
    // of the pair: "alors que" is "whereas" on the adverb and nothing on "que"; "aussitôt
    // que" is "as" + "soon as".
    struct Case {
        char kind;
        const char *que;
        const char *adverb;
    };
    const Case cases[] = {{'p', "@", "whereas"}, {'x', "soon as", "as"}};
    for (const Case &c : cases) {
        Items({{Code0("m0", {{5, 'a'}}), "il", "L:0:he"},
               {Verb(1), "dort", "V:0:sleep"},
               {Code0("d0", {{4, c.kind}}), "alors", "L:0:then"},
               {Code0("j0", {{4, 'e'}}), "que", "L:0:that"},
               {Code0("m0", {{5, 'a'}}), "je", "L:0:I"},
               {Verb(1), "mange", "V:0:eat"},
               {".", ".", "L:0:."}});
        OneItemGroups();
        Boundaries({1, 4, 7});
        Segment(7);
        Fill(W().predicateCandidates, {2, 6});
        Fill(W().nominalCandidates, {1, 5});
        EXPECT_EQ(ValidateClauseBoundary(*context, 1), 1) << c.kind;
        EXPECT_NE(Variants(4).find(std::string("\xAE") + c.que), std::string::npos)
            << c.kind << ": " << Variants(4);
        EXPECT_NE(Variants(3).find(std::string("\xF8") + c.adverb), std::string::npos)
            << c.kind << ": " << Variants(3);
    }
}

class SubjunctiveAntecedentTest : public BoundaryValidationTest {
protected:
    // "Paul cherche , un livre que je lise ." -- "lise" a present subjunctive; "livre" has a
    // rendering led by the concessive mark 0xEC, which the antecedent rule looks for at the
    // end of each group left of "que".
    void BookThatIRead() {
        Items({{Code0("n0", {{3, 'a'}}), "Paul", "N:0:Paul"},
               {Verb(1), "cherche", "V:0:look for"},
               {",", ",", "L:0:,"},
               {Code0("t0", {{3, 'a'}}), "un", "L:0:a"},
               {Code0("n0", {{3, 'a'}}), "livre",
                "N:0:book|N:0:\xEC"
                "book"},
               {Code0("j0", {{4, 'e'}}), "que", "L:0:that"},
               {Code0("m0", {{5, 'a'}}), "je", "L:0:I"},
               {Verb(1, 6), "lise", "L:0:read"},
               {".", ".", "L:0:."}});
        Groups({{1, 1}, {2, 2}, {3, 3}, {4, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}});
        Segment(9);
        Fill(W().predicateCandidates, {2, 8});
        Fill(W().nominalCandidates, {1, 5, 7});
    }
};

TEST_F(SubjunctiveAntecedentTest, TheEntryMovesToTheCommaOpeningTheAntecedentsInsertion) {
    BookThatIRead();
    Boundaries({1, 6, 9});
    EXPECT_EQ(ValidateClauseBoundary(*context, 1), 1);
    EXPECT_EQ(BoundaryList(), std::vector<int>({1, 3, 9}));
    // The antecedent keeps one rendering, the verb is handled and "que" renders
    // nothing of its own.
    EXPECT_EQ(TermAt(5).GetCount(), 1) << Variants(5);
    EXPECT_NE(Variants(5).find(":book"), std::string::npos) << Variants(5);
    EXPECT_EQ(CodeAt(8, 1), '@');
    EXPECT_EQ(CodeAt(6, 11), '@');
}

TEST_F(SubjunctiveAntecedentTest, WithoutTheMarkedRenderingThereIsNoAntecedent) {
    BookThatIRead();
    TermAt(5).SetSingleVariant(feframework::kLiteralParadigm, 0, "book");
    Boundaries({1, 6, 9});
    EXPECT_EQ(ValidateClauseBoundary(*context, 1), 1);
    EXPECT_EQ(BoundaryList(), std::vector<int>({1, 6, 9}));
    EXPECT_NE(CodeAt(8, 1), '@');
}

TEST_F(SubjunctiveAntecedentTest, AnAntecedentGroupThatAlreadyStartsAClauseRejectsTheEntry) {
    BookThatIRead();
    Boundaries({1, 4, 6, 9});
    EXPECT_EQ(ValidateClauseBoundary(*context, 2), 0);
    EXPECT_EQ(BoundaryList(), std::vector<int>({1, 4, 6, 9}));
}

TEST_F(BoundaryValidationTest, APrepositionAndRelativeAfterANounMoveTheEntryToTheNounsPhrase) {
    // "Paul voit la maison dans laquelle il vit ." -- the clause begins with the noun phrase
    // "la maison" the relative refers to.
    Items({{Code0("n0", {{3, 'a'}}), "Paul", "N:0:Paul"},
           {Verb(1), "voit", "L:0:sees"},
           {Code0("t0", {{3, 'b'}}), "la", "L:0:the"},
           {Code0("n0", {{3, 'b'}}), "maison", "N:0:house"},
           {Code0("p0", {{4, 'd'}}), "dans", "L:0:in"},
           {Code0("o0", {{3, 'g'}}), "laquelle", "L:0:which"},
           {Code0("m0", {{5, 'a'}}), "il", "L:0:he"},
           {Verb(1), "vit", "L:0:lives"},
           {".", ".", "L:0:."}});
    Groups({{1, 1}, {2, 2}, {3, 4}, {5, 6}, {7, 7}, {8, 8}, {9, 9}});
    Phrase(4, 3, 4);
    Boundaries({1, 6, 9});
    Segment(9);
    Fill(W().predicateCandidates, {2, 8});
    Fill(W().nominalCandidates, {1, 4, 7});
    EXPECT_EQ(ValidateClauseBoundary(*context, 1), 1);
    EXPECT_EQ(BoundaryList(), std::vector<int>({1, 3, 9}));
    EXPECT_EQ(Variants(6), std::to_string(Tables().bounds.adjBase + 1) + ":1:which");
}

TEST_F(BoundaryValidationTest, QueAfterAComparativeGivesThan) {
    // "le chat est plus grand que le chien ." -- the group "plus grand" carries the comparison
    // mark ('q' at code[6] of the adverb); without it «que» stays "that".
    const auto build = [&](char mark) {
        Items({{Code0("t0", {{3, 'a'}}), "le", "L:0:the"},
               {Code0("n0", {{3, 'a'}}), "chat", "N:0:cat"},
               {Code0("\xEE"
                      "0",
                      {{3, '\xAD'}}),
                "est", "V+69:3:be"},
               {Code0("d0", {{6, mark}}), "plus", "L:0:more"},
               {Code0("a0", {{3, 'a'}}), "grand", "A:0:big"},
               {Code0("j0", {{4, 'e'}}), "que", "L:0:that"},
               {Code0("t0", {{3, 'a'}}), "le", "L:0:the"},
               {Code0("n0", {{3, 'a'}}), "chien", "N:0:dog"},
               {".", ".", "L:0:."}});
        Groups({{1, 2}, {3, 3}, {4, 5}, {6, 6}, {7, 8}, {9, 9}});
        Boundaries({1, 6, 9});
        Segment(9);
        Fill(W().predicateCandidates, {3});
        Fill(W().nominalCandidates, {2, 8});
    };
    build('q');
    EXPECT_EQ(ValidateClauseBoundary(*context, 1), 1);
    EXPECT_NE(Variants(6).find("than"), std::string::npos) << Variants(6);
    EXPECT_EQ(CodeAt(6, 0), 'c');
    build(' ');
    ValidateClauseBoundary(*context, 1);
    EXPECT_EQ(Variants(6).find("than"), std::string::npos) << Variants(6);
}

} // namespace
} // namespace fexlat::testing
