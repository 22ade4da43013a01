// Predicate rendering, imperatives and the passive be on hand-analysed segments; the English
// verb group they end with is read in the forms of the verb's parts and in the agreement codes.
#include "clause_builder.h"

#include "clauses/variant_access.h"
#include "syntax/item_features.h"
#include "synthesis/imperatives.h"
#include "synthesis/predicates.h"

#include <memory>
#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

class SynthesisPredicatesTest : public ClauseTest {
protected:
    std::string Verb(std::int16_t number, std::int16_t person, std::int16_t tense = 1) {
        const unsigned char letter =
            ComputeInflectionCode(*context, clauses::VerbClass(), number, 1, person, tense, 3);
        return Code0("v0", {{3, static_cast<char>(letter)}});
    }
    std::string Pronoun(std::int16_t number, std::int16_t person) {
        const unsigned char letter = ComputeInflectionCode(
            *context, clauses::SpecialAdjectiveClass(), number, 1, person, 0, 0);
        return Code0("m0", {{3, static_cast<char>(letter)}});
    }
    // A verb part of the test's verb paradigm in the written form.
    static std::string VerbPart(int formCode, const std::string &text) {
        return std::to_string(ParadigmOf("V")) + ":" + std::to_string(formCode) + ":" + text;
    }
};

TEST_F(SynthesisPredicatesTest, QuantityNounsByTheirEnglishHead) {
    struct Case {
        const char *head;
        std::int16_t expected;
    };
    const Case cases[] = {{"a lot of", 1}, {"a lot", 1},       {"the majorit", 1}, {"minorit", 1},
                          {"most", 1},     {"mostly", 0},      {"50%", 1},         {"lot", 0},
                          {"the most", 1}, {"a great deal", 0}};
    for (const Case &c : cases) {
        Items({{"n0", "beaucoup", std::string("N:1:") + c.head}});
        EXPECT_EQ(IsQuantityNoun(*context, 1), c.expected) << c.head;
    }
    // Not a noun.
    Items({{"d0", "beaucoup", "L:0:a lot of"}});
    EXPECT_EQ(IsQuantityNoun(*context, 1), 0);
}

// «il mange»: the verb group is built in the subject's third person singular ("eats"), even
// when the French verb's own letter says otherwise.
TEST_F(SynthesisPredicatesTest, APronounSubjectGivesTheVerbGroupItsPerson) {
    struct Case {
        std::int16_t subjectNumber, subjectPerson, verbNumber, verbPerson;
        // The number both groups agree in.
        std::int16_t agreedNumber;
        int formCode;
        char personNumber;
        // The subject's letter afterwards; 0: its own.
        char subjectLetter;
    };
    const Case cases[] = {
        {1, 4, 1, 4, 1, 2, 's', 0}, // il mange: eats
        {1, 4, 2, 4, 1, 2, 's', 0}, // the subject's number wins: eats
        {2, 4, 2, 4, 2, 1, 's', 0}, // ils mangent: eat
        {1, 1, 1, 1, 1, 1, 'm', 0}, // je mange: eat
        {2, 2, 2, 2, 2, 1, 'v', 0}, // vous mangez: eat
        // A subject of either number takes the verb's, and the plural third person's letter.
        {3, 4, 2, 4, 2, 1, 's', 'u'},
    };
    for (const Case &c : cases) {
        const std::string subject = Pronoun(c.subjectNumber, c.subjectPerson);
        Items({{subject, "il", "S:0:he"}, {Verb(c.verbNumber, c.verbPerson), "mange", "V:0:eat"}});
        OneItemGroups();
        RenderPredicate(*context, 2, 1);
        EXPECT_EQ(Variants(2), VerbPart(c.formCode, "eat")) << c.subjectNumber << c.subjectPerson;
        // The agreement goes back into the verb group and the subject group.
        EXPECT_EQ(CodeAt(2, 3), Verb(c.agreedNumber, c.subjectPerson)[3])
            << c.subjectNumber << c.subjectPerson;
        EXPECT_EQ(CodeAt(2, 20), c.personNumber) << c.subjectNumber << c.subjectPerson;
        EXPECT_EQ(CodeAt(1, 3), c.subjectLetter != 0 ? c.subjectLetter : subject[3])
            << c.subjectNumber << c.subjectPerson;
    }
}

// «je suis» and «il est»: the 0x97 renderings are the first person's.
TEST_F(SynthesisPredicatesTest, FirstPersonRenderingsAreKeptForTheFirstPersonOnly) {
    const std::string be = "L:0:\x97"
                           "am|L:0:is";
    Items({{Code0("m0", {{3, 'a'}}), "je", "S:0:I"}, {Verb(1, 1), "suis", be}});
    OneItemGroups();
    RenderPredicate(*context, 2, 1);
    EXPECT_EQ(Variants(2), "32000:0:am");
    Items({{Pronoun(1, 4), "il", "S:0:he"}, {Verb(1, 4), "est", be}});
    OneItemGroups();
    RenderPredicate(*context, 2, 1);
    EXPECT_EQ(Variants(2), "32000:0:is");
}

TEST_F(SynthesisPredicatesTest, AnInfinitiveSubjectTakesTheThirdPersonSingular) {
    // The French verb's second person plural letter is not read: "is", not "are".
    Items({{Code0("v0", {{3, '0'}}), "nager", "V:0:swim"}, {Verb(2, 2), "est", "V:0:be"}});
    OneItemGroups();
    RenderPredicate(*context, 2, 1);
    EXPECT_EQ(Variants(2), VerbPart(2, "be"));
    // Nothing else happens: neither group takes the agreement.
    EXPECT_EQ(CodeAt(2, 3), Verb(2, 2)[3]);
    EXPECT_EQ(CodeAt(2, 20), ' ');
}

TEST_F(SynthesisPredicatesTest, NoSubjectLeftByTheImpersonalRulesRendersNothing) {
    // «il en résulte que»: the impersonal rules render "as a result" and leave no subject, so
    // no verb group is built and no agreement is written.
    Items({{Code0("m0", {{3, Pronoun(1, 4)[3]}, {4, 'k'}}), "il", "L:0:he|L:0:\xF0it"},
           {Code0("m0", {{7, 'd'}}), "en", "L:0:of it"},
           {Code0(Verb(1, 4), {{14, '1'}}), FR("résulte"), "V:0:result"},
           {Code0("j0", {{4, 'e'}}), "que", "L:0:that"}});
    OneItemGroups();
    Boundaries({1, 4});
    Fill(W().subjects, {1});
    Phrase(3, 2, 3);
    ASSERT_NE(IsReflexivePronounForVerb(*context, 1, 3), 0);
    RenderPredicate(*context, 3, 1);
    EXPECT_EQ(W().impersonalMode, 1);
    EXPECT_EQ(Variants(1), "32000:0:as");
    EXPECT_EQ(Variants(3), "32000:0:a result");
    EXPECT_EQ(CodeAt(3, 3), Verb(1, 4)[3]);
    EXPECT_EQ(CodeAt(3, 20), ' ');
    // A subject of another kind goes through the ordinary agreement: "results".
    Items({{Pronoun(1, 4), "il", "L:0:he"}, {Verb(1, 4), FR("résulte"), "V:0:result"}});
    OneItemGroups();
    RenderPredicate(*context, 2, 1);
    EXPECT_EQ(W().impersonalMode, 0);
    EXPECT_EQ(Variants(2), VerbPart(2, "result"));
}

TEST_F(SynthesisPredicatesTest, TheFirstPersonPluralImperativeTakesLetUs) {
    Items({{Verb(2, 1), "allons", "V:0:go"}, {".", ".", "L:0:."}});
    OneItemGroups();
    EXPECT_EQ(RenderImperative(*context, 1), 1);
    // The verb takes its base form (form code 1), not the first person plural's.
    EXPECT_EQ(Variants(1), "32000:0:let us;" + VerbPart(1, "go"));
    EXPECT_EQ(Count(), 2);
}

TEST_F(SynthesisPredicatesTest, ThePolitePluralImperativeTakesPleaseOnce) {
    Items({{Verb(2, 2), "venez", "L:0:come"}, {".", ".", "L:0:."}});
    OneItemGroups();
    Boundaries({1, 2});
    W().currentClause = 1;
    W().currentPredicate = 1;
    W().segmentEnd = 2;
    RenderImperative(*context, 1);
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Variants(1), "32000:0:please");
    EXPECT_EQ(CodeAt(1, 0), 'd');
    EXPECT_EQ(CodeAt(1, 20), '~');
    EXPECT_EQ(W().currentPredicate, 2);
    // A "please" already in front of the group is not doubled.
    Items({{"d0", "svp", "L:0:please"}, {Verb(2, 2), "venez", "L:0:come"}, {".", ".", "L:0:."}});
    OneItemGroups();
    Boundaries({1, 3});
    W().currentClause = 1;
    W().currentPredicate = 2;
    W().segmentEnd = 3;
    RenderImperative(*context, 2);
    EXPECT_EQ(Count(), 3);
}

TEST_F(SynthesisPredicatesTest, AFullWordListTakesNoPlease) {
    Items({{Verb(2, 2), "venez", "L:0:come"}, {".", ".", "L:0:."}});
    while (Count() < clauses::kMaxItemPosition) {
        auto term = std::make_unique<feframework::Term>(TermAt(2));
        ASSERT_GE(context->lexColl->Add(term.get()), 0);
        term.release();
    }
    OneItemGroups();
    Boundaries({1, 2});
    W().currentClause = 1;
    W().currentPredicate = 1;
    W().segmentEnd = 2;
    EXPECT_EQ(RenderImperative(*context, 1), 1);
    EXPECT_EQ(Count(), clauses::kMaxItemPosition);
    EXPECT_EQ(Variants(1), "32000:0:come");
}

TEST_F(SynthesisPredicatesTest, LetMarksTheImperativeAndGoesInFront) {
    Items({{Verb(1, 4), "vienne", "V:0:come"}});
    OneItemGroups();
    RenderLet(*context, 1);
    EXPECT_EQ(CodeAt(1, 2), 'I');
    // "let" and the base form of the verb.
    EXPECT_EQ(Variants(1), "32000:0:let;" + VerbPart(1, "come"));
}

TEST_F(SynthesisPredicatesTest, ThePassiveBeGoesInFrontOfAVerbStem) {
    Items({{Verb(1, 4), "mange", "V:0:eat"}});
    OneItemGroups();
    Boundaries({1, 1});
    InsertBeAuxiliary(*context, 1);
    EXPECT_EQ(Variants(1), std::to_string(Tables().bounds.verbBase + 70) + ":1:;" +
                               std::to_string(ParadigmOf("V")) + ":0:eat");
}

TEST_F(SynthesisPredicatesTest, ImpersonalHeadNeedsAnAdverbOfKindV) {
    Items({{"n0", "chat", "N:1:cat"}, {"v0", "dort", "V:0:sleep"}});
    OneItemGroups();
    EXPECT_EQ(MarkImpersonalHead(*context, 1, 2), 0);
    EXPECT_EQ(CodeAt(1, 0), 'n');
}

TEST_F(SynthesisPredicatesTest, TheInversionOrderLeavesASubjectBeforeItsVerb) {
    Items({{Pronoun(1, 4), "il", "S:0:he"}, {Verb(1, 4), "mange", "V:0:eat"}});
    OneItemGroups();
    Fill(W().subjects, {1});
    CheckInversionOrder(*context, 1, 2, 1, 2);
    EXPECT_EQ(CodeAt(1, 11), ' ');
    EXPECT_EQ(CodeAt(2, 17), ' ');
}

// «quelques-uns viennent»: "some" of persons takes "people" after it.
TEST_F(SynthesisPredicatesTest, APluralSomeOfPersonsTakesPeople) {
    Items({{Code0("n0", {{3, 'n'}, {8, 'p'}}), "certains", "N:1:some"},
           {Verb(2, 4), "viennent", "V:0:come"}});
    OneItemGroups();
    ChooseQuantifierNumber(*context, 2, 1, 0);
    const std::string noun = std::to_string(ParadigmOf("N"));
    EXPECT_EQ(Variants(1), noun + ":1:some;" + noun + ":1:people");
    // Not a person: no "people".
    Items(
        {{Code0("n0", {{3, 'n'}}), "certains", "N:1:some"}, {Verb(2, 4), "viennent", "V:0:come"}});
    OneItemGroups();
    ChooseQuantifierNumber(*context, 2, 1, 0);
    EXPECT_EQ(Variants(1), noun + ":1:some");
}

TEST_F(SynthesisPredicatesTest, APunctuatedInvertedVerbIsMarkedLinked) {
    // «, dit-il»: the verb (code[6] 'c') before its subject after a comma.
    Items({{",", ",", "L:0:,"},
           {Code0("v0", {{6, 'c'}}), "dit", "V:0:say"},
           {Pronoun(1, 4), "il", "S:0:he"}});
    OneItemGroups();
    CheckInversionOrder(*context, 1, 3, 3, 2);
    EXPECT_EQ(CodeAt(2, 17), '!');
    EXPECT_EQ(CodeAt(2, 2), 'O');
    // Linked already: nothing changes.
    Items({{",", ",", "L:0:,"},
           {Code0("v0", {{2, 'V'}, {6, 'c'}}), "dit", "V:0:say"},
           {Pronoun(1, 4), "il", "S:0:he"}});
    OneItemGroups();
    CheckInversionOrder(*context, 1, 3, 3, 2);
    EXPECT_EQ(CodeAt(2, 2), 'V');
}

TEST_F(SynthesisPredicatesTest, ThePassiveAfterHaveTakesBeen) {
    const std::string have = std::to_string(Tables().bounds.verbBase + 30) + ":1:ha";
    Items({{Verb(1, 4), "a", have + ";V:2:eat"}});
    OneItemGroups();
    Boundaries({1, 1});
    InsertBeAuxiliary(*context, 1);
    EXPECT_EQ(Variants(1), have + ";" + std::to_string(ParadigmOf("V")) + ":2:eat;32000:0:been");
    // A be auxiliary already there: nothing is inserted.
    const std::string be = std::to_string(Tables().bounds.verbBase + 70) + ":1:";
    Items({{Verb(1, 4), "est", be + ";V:2:eat"}});
    OneItemGroups();
    Boundaries({1, 1});
    InsertBeAuxiliary(*context, 1);
    EXPECT_EQ(Variants(1), be + ";" + std::to_string(ParadigmOf("V")) + ":2:eat");
}

TEST_F(SynthesisPredicatesTest, ThePassiveBeReachesEveryCoordinatedVerb) {
    // «aimé et respecté»: both participles take the be part, each once.
    const std::string et = Code0("c0", {{4, 'i'}});
    Items({{Verb(1, 4), "aime", "V:2:lov"},
           {et, "et", "L:0:and"},
           {Verb(1, 4), "respecte", "V:2:respect"}});
    OneItemGroups();
    Boundaries({1, 3});
    W().currentClause = 1;
    InsertBeAuxiliary(*context, 1);
    const std::string be = std::to_string(Tables().bounds.verbBase + 70) + ":1:;";
    const std::string verb = std::to_string(ParadigmOf("V"));
    EXPECT_EQ(Variants(1), be + verb + ":2:lov");
    EXPECT_EQ(Variants(2), "32000:0:and");
    EXPECT_EQ(Variants(3), be + verb + ":2:respect");
}

} // namespace
} // namespace fexlat::testing
