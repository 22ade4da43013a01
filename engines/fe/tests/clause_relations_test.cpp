// Clause relations on hand-analysed segments: content items, coordinated, sharing and
// governing clauses, clause kinds, short inserted clauses set apart, the closing step of a
// clause and the letter-closing formula.
#include "clause_builder.h"

#include "clauses/clause_relations.h"
#include "clauses/clause_workspace.h"

#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

using namespace clauses;

class ClauseRelationsTest : public ClauseTest {
protected:
    // "Le chat mange , le chien dort ." as subject, verb, opener, subject, verb, point, with
    // the opener's codes given; one group per item, clauses 1..3 and 3..6.
    void TwoClauses(const std::string &opener, int secondKind = 0) {
        Items({{"n0", "chat"},
               {"v0", "mange"},
               {opener, "x"},
               {"n0", "chien"},
               {"v0", "dort"},
               {"."}});
        OneItemGroups();
        Boundaries({1, 3, 6});
        Record(1, 1, 3, {1}, {2});
        Record(2, 3, 6, {4}, {5}, secondKind);
        W().currentClause = 0;
    }
};

TEST_F(ClauseRelationsTest, ASpanOfCommasAndPlainConjunctionsHasNoContentItem) {
    Items({{","}, {"c0", "et"}, {","}, {"k0"}, {"n0", "chat"}});
    OneItemGroups();
    EXPECT_EQ(FindFirstContentItem(*context, 1, 5), 5);
    EXPECT_EQ(FindFirstContentItem(*context, 1, 6), 5);
    // A conjunction that opens an inversion, or of kind e, carries content.
    Items({{","}, {"c0", "ni", "L:0:never"}, {","}, {"k0"}, {"n0", "chat"}});
    OneItemGroups();
    EXPECT_EQ(FindFirstContentItem(*context, 1, 5), 2);
    Items({{","}, {Code0("c0", {{6, 'e'}}), "que"}, {"n0"}});
    OneItemGroups();
    EXPECT_EQ(FindFirstContentItem(*context, 1, 3), 2);
    // Items that render empty are skipped too.
    Items({{"n0", "y", "L:0:@"}, {"n0", "chat", "L:0:cat"}});
    OneItemGroups();
    EXPECT_EQ(FindFirstContentItem(*context, 1, 3), 2);
    EXPECT_EQ(SkipEmptyItems(*context, 1, 3), 2);
}

TEST_F(ClauseRelationsTest, TheLastContentItemStepsBackOverPunctuationGroups) {
    Items({{"n0"}, {"n0"}, {"v0"}, {","}, {"c0"}, {"."}});
    Groups({{1, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}});
    EXPECT_EQ(FindLastContentItem(*context, 1, 6), 3);
    EXPECT_EQ(FindLastContentItem(*context, 5, 6), 5);
}

TEST_F(ClauseRelationsTest, AnItemBelongsToItsClauseInsideItsEnds) {
    TwoClauses(",");
    EXPECT_EQ(IsItemOfClause(*context, 2, 4), 1);
    EXPECT_EQ(IsItemOfClause(*context, 2, 3), 0); // the opening comma
    EXPECT_EQ(IsItemOfClause(*context, 1, 1), 1);
    EXPECT_EQ(IsItemOfClause(*context, 2, 6), 1);
    EXPECT_EQ(IsItemOfClause(*context, 2, 7), 0);
    TwoClauses("o0");
    EXPECT_EQ(IsItemOfClause(*context, 1, 3), 0); // a subordinator ends no clause
}

TEST_F(ClauseRelationsTest, ACommaClauseWithCoordinableRolesContinuesTheClauseBefore) {
    TwoClauses(",");
    EXPECT_EQ(CanCoordinate(*context, 4, 1), 1);
    EXPECT_EQ(CanCoordinate(*context, 5, 2), 1);
    EXPECT_EQ(FindCoordinatedClause(*context, 2), 1);
    // Roles that cannot be coordinated: a hyphen-inverted verb after a plain one.
    SetCodeOf(5, 17, '-');
    EXPECT_EQ(CanCoordinate(*context, 5, 2), 0);
    EXPECT_EQ(FindCoordinatedClause(*context, 2), 0);
    // The very same predicate item is no coordination.
    TwoClauses(",");
    Record(2, 3, 6, {4}, {2});
    EXPECT_EQ(FindCoordinatedClause(*context, 2), 0);
    // A subordinator after a verb opens no coordinated clause.
    TwoClauses("o0");
    EXPECT_EQ(FindCoordinatedClause(*context, 2), 0);
    EXPECT_EQ(FindCoordinatedClause(*context, 1), 0);
    EXPECT_EQ(FindCoordinatedClause(*context, 9), 0);
}

TEST_F(ClauseRelationsTest, ClausesSharingARoleAndTheMainClause) {
    TwoClauses(",");
    Record(2, 3, 6, {1}, {5});
    EXPECT_EQ(FindClauseSharingRole(*context, 2), 1);
    EXPECT_EQ(FindClauseSharingRole(*context, 1), -1);
    EXPECT_EQ(CountTopLevelClauses(*context), 1);
    EXPECT_EQ(FindMainClause(*context), 1);
    TwoClauses(",");
    EXPECT_EQ(FindClauseSharingRole(*context, 2), -1);
    EXPECT_EQ(CountTopLevelClauses(*context), 2);
    W().clauses[1].kind = 2;
    EXPECT_EQ(FindMainClause(*context), 2);
}

TEST_F(ClauseRelationsTest, ADependentClauseOpenedByASubordinatorDependsOnTheOneBefore) {
    TwoClauses("o0", 2);
    EXPECT_EQ(FindGoverningClause(*context, 2), 1);
    // A plain clause depends on none.
    TwoClauses("o0", 0);
    EXPECT_EQ(FindGoverningClause(*context, 2), 0);
    // An opener that is no subordinator or que-word governs nothing.
    TwoClauses("n0", 2);
    EXPECT_EQ(FindGoverningClause(*context, 2), 0);
}

TEST_F(ClauseRelationsTest, TheKindOfTheClauseBeingStored) {
    struct Case {
        const char *name;
        std::string opener;
        const char *end;
        bool relative;
        int kind;
    };
    // A subordinator (class o) and a pronoun of subclass k (code[6]) make their groups
    // relative.
    const Case cases[] = {
        {"subordinator with a subject", "o0", ".", true, 2},
        {"preposition", "p0", ".", false, 1},
        {"adverb", "d0", ".", false, 1},
        {"relative group ending in '?'", Code0("m0", {{6, 'k'}}), "?", true, 3},
        {"relative group", Code0("m0", {{6, 'k'}}), ".", true, 2},
    };
    for (const Case &c : cases) {
        Items({{"n0", "chat"},
               {"v0", "mange"},
               {c.opener, "x"},
               {"n0", "chien"},
               {"v0", "dort"},
               {c.end}});
        OneItemGroups();
        Boundaries({1, 3, 6});
        Record(1, 1, 3, {1}, {2});
        W().currentClause = 2;
        W().currentSubject = 4;
        W().currentPredicate = 5;
        AddSubject(*context, 4);
        EXPECT_EQ(IsRelativeGroup(*context, 3), c.relative ? 1 : 0) << c.name;
        EXPECT_EQ(GetClauseKind(*context, 3, 6), c.kind) << c.name;
    }
}

TEST_F(ClauseRelationsTest, AClauseWithASetApartPredicateIsAttachedOrDependent) {
    TwoClauses(",");
    AddAssignedPredicate(*context, 5);
    SetCodeOf(5, 1, '@');
    W().currentSubject = -1;
    W().currentPredicate = -1;
    EXPECT_EQ(ContainsDetachedPredicate(*context, 3, 6), 1);
    EXPECT_EQ(GetClauseKind(*context, 3, 6), 2);
    TwoClauses("c0");
    AddAssignedPredicate(*context, 5);
    SetCodeOf(5, 1, '@');
    W().currentSubject = -1;
    W().currentPredicate = -1;
    EXPECT_EQ(GetClauseKind(*context, 3, 6), 1);
    TwoClauses(",");
    EXPECT_EQ(ContainsDetachedPredicate(*context, 3, 6), 0);
}

class InsertedClauseTest : public ClauseRelationsTest {
protected:
    // "Le chat , dit-il , mange ." with the inserted clause's verb and pronoun codes.
    void Segment(const std::string &verb, const std::string &pronoun = "m0") {
        Items(
            {{"n0", "chat"}, {","}, {verb, "dit"}, {pronoun, "il"}, {","}, {"v0", "mange"}, {"."}});
        OneItemGroups();
        Boundaries({1, 2, 5, 7});
        Record(1, 1, 2, {1}, {});
        Record(2, 2, 5, {4}, {3});
        Record(3, 5, 7, {}, {6});
        W().currentClause = 3;
        AddSubject(*context, 1);
        for (int n : {1, 4})
            AddNominalCandidate(*context, static_cast<std::int16_t>(n));
        for (int p : {3, 6})
            AddPredicateCandidate(*context, static_cast<std::int16_t>(p));
    }
};

TEST_F(InsertedClauseTest, AShortClauseBetweenCommasOfAClauseWithASubjectIsSetApart) {
    Segment(Code0("v0", {{6, 'c'}}));
    EXPECT_EQ(IsShortInsertedClause(*context, 2, 5), 1);
    EXPECT_EQ(DetachInsertedClause(*context, 2, 5), 1);
    EXPECT_EQ(CodeAt(3, 1), '@');
    EXPECT_EQ(static_cast<unsigned char>(CodeAt(4, 0)), 0xAF);
    // The verb before its subject: the inserted clause is inverted.
    EXPECT_EQ(W().clauses[2].kind, 1);
    EXPECT_EQ(W().segmentClauseKind, 1);
}

TEST_F(InsertedClauseTest, AnInsertionOpenedOrClosedByASubordinatorOrQueIsNotSetApart) {
    for (const char *verb : {"o0", "j0"}) {
        Segment(verb);
        EXPECT_EQ(IsShortInsertedClause(*context, 2, 5), 0) << verb;
        EXPECT_EQ(DetachInsertedClause(*context, 2, 5), 0) << verb;
        EXPECT_EQ(CodeAt(4, 0), 'm');
    }
    Segment("v0", "o0");
    EXPECT_EQ(IsShortInsertedClause(*context, 2, 5), 0);
}

TEST_F(InsertedClauseTest, TheEnclosingClauseMustHaveASubject) {
    Segment("v0");
    RemoveSubjectAt(*context, FindSubject(*context, 1));
    W().currentClause = 2;
    EXPECT_EQ(IsShortInsertedClause(*context, 2, 5), 0);
    // The current clause's own nominal can be the subject of the later predicate.
    ASSERT_EQ(CanBeSubject(*context, 1, 6), 1);
    W().currentClause = 1;
    EXPECT_EQ(IsShortInsertedClause(*context, 2, 5), 1);
}

TEST_F(InsertedClauseTest, AReflexiveInsertionIsRenderedImpersonally) {
    // A pronoun of the reflexive kind k (code[4]) with a verb of class l (code[14]).
    Segment(Code0("v0", {{14, 'l'}}), Code0("m0", {{4, 'k'}}));
    EXPECT_EQ(DetachInsertedClause(*context, 2, 5), 1);
    // The impersonal rendering of the insertion is in place: the clause is marked impersonal.
    EXPECT_EQ(W().impersonalMode, 1);
    EXPECT_EQ(W().clauses[2].kind, 0);
}

TEST_F(ClauseRelationsTest, FinishClauseRendersARelativeOpenerAfterATimeOrPlaceNoun) {
    for (bool place : {false, true}) {
        Items({{"t0", "le"},
               {Code0("n0", {{6, place ? 'e' : 'q'}}), place ? "lieu" : "jour"},
               {Code0("j0", {{3, 'v'}}), FR("où")},
               {"n0"},
               {"."}});
        OneItemGroups();
        Boundaries({1, 3, 5});
        FinishClause(*context, 1, 3);
        // Without an antecedent the opener is the plain English word.
        EXPECT_EQ(Variants(3), place ? "32000:0:where" : "32000:0:when");
        EXPECT_EQ(CodeAt(3, 3), place ? 'e' : 'c');
        EXPECT_EQ(CodeAt(3, 4), '0');
        EXPECT_EQ(CodeAt(2, 6), place ? 'e' : '0');
    }
}

TEST_F(ClauseRelationsTest, FinishClauseStopsAtAVerbOrNounOfNoTimeOrPlace) {
    Items({{"n0", "chat"},
           {"v0", "mange"},
           {Code0("j0", {{3, 'e'}}), "que", "L:0:that|L:0:which"},
           {"n0"},
           {"."}});
    OneItemGroups();
    Boundaries({1, 3, 5});
    FinishClause(*context, 1, 3);
    EXPECT_EQ(Variants(3), "32000:0:that|32000:0:which");
    EXPECT_EQ(CodeAt(3, 3), 'e');
    EXPECT_EQ(CodeAt(3, 4), ' ');
}

TEST_F(ClauseRelationsTest, CoordinatedConjunctionsRenderAsACorrelativePair) {
    // Coordinating conjunctions are of kind i (code[4]); the plain conjunction at item 4 is
    // passed over. '+' at code[24] asks for the positive pair.
    for (const bool positive : {true, false}) {
        const char mark = positive ? '+' : ' ';
        Items({{Code0("c0", {{4, 'i'}, {24, mark}}), "ou", "L:0:or"},
               {"n0"},
               {"v0"},
               {"c0", "ou", "L:0:or"},
               {Code0("k0", {{4, 'i'}, {24, mark}}), "ou", "L:0:or"},
               {"v0"},
               {"."}});
        OneItemGroups();
        Boundaries({1, 4, 7});
        // The clause ends at the second "ou"; the item behind the run of conjunctions pairs
        // with the first.
        FinishClause(*context, 1, 4);
        EXPECT_EQ(Variants(1), positive ? "32000:0:either" : "32000:0:neither");
        EXPECT_EQ(Variants(5), positive ? "32000:0:or" : "32000:0:nor");
        EXPECT_EQ(Variants(4), "32000:0:or");
        EXPECT_EQ(CodeAt(1, 24), positive ? '+' : 'N');
    }
}

class LetterFormulaTest : public ClauseRelationsTest {
protected:
    void Formula(const std::string &verb, const std::string &object, int mode = 2) {
        Items({{"v0", verb},
               {"b0", FR("agréer")},
               {"t0", "l'"},
               {Code0("n0", {{3, 'c'}}), object, "L:0:>expression|L:0:phrase"},
               {"."}});
        Groups({{1, 1}, {2, 2}, {3, 4}, {5, 5}});
        Boundaries({1, 5});
        Record(1, 1, 5, {}, {1}, 0, mode);
        // "agréer" is the verb's infinitive complement, "l'expression" the marked direct
        // object of the infinitive.
        ObjectOf(2);
    }
    void ObjectOf(int verb) {
        SetCodeOf(verb, 17, '!');
        SetCodeOf(4, 11, 'D');
        Phrase(verb, verb, 4);
    }
};

TEST_F(LetterFormulaTest, VeuillezAgreerLExpressionIsTheClosingFormula) {
    Formula("veuillez", "expressions");
    EXPECT_EQ(IsLetterFormula(*context, 1), 1);
    // The variant marked '>' is the only one left (the keep drops its marker).
    EXPECT_EQ(Variants(4), "32000:0:expression");
}

TEST_F(LetterFormulaTest, AnImperativeOfAgreerMatchesItsAccentedLetter) {
    Formula(FR("Agréez"), "expression");
    ObjectOf(1);
    EXPECT_EQ(IsLetterFormula(*context, 1), 1);
}

TEST_F(LetterFormulaTest, OtherVerbsModesOrObjectsAreNoFormula) {
    struct Case {
        const char *name;
        std::string verb;
        std::string object;
        int mode;
    };
    const Case cases[] = {
        {"another verb", "mangez", "expression", 2},
        {"veuillez not imperative", "veuillez", "expression", 0},
        {"another object", "veuillez", "chat", 2},
        {"impersonal mode", "veuillez", "expression", 1},
    };
    for (const Case &c : cases) {
        Formula(c.verb, c.object, c.mode);
        EXPECT_EQ(IsLetterFormula(*context, 1), 0) << c.name;
        EXPECT_EQ(Variants(4), "32000:0:>expression|32000:0:phrase") << c.name;
    }
    // An infinitive of another verb breaks the chain.
    Formula("veuillez", "expression");
    TermAt(2).text[0] = 'm';
    EXPECT_EQ(IsLetterFormula(*context, 1), 0);
    EXPECT_EQ(IsLetterFormula(*context, 3), 0);
}

TEST_F(LetterFormulaTest, PrionsAndPresentAreFormulasOfThePlainMode) {
    Formula("prions", "salutations", 0);
    EXPECT_EQ(IsLetterFormula(*context, 1), 1);
    Formula(FR("présentons"), "hommages", 0);
    EXPECT_EQ(IsLetterFormula(*context, 1), 1);
}

} // namespace
} // namespace fexlat::testing
