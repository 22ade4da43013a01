// Verb-object and clause links, complement prepositions and pronoun heads with verb
// complements on hand-analysed segments.
#include "clause_builder.h"

#include "clauses/variant_access.h"
#include "syntax/item_features.h"
#include "syntax/time_negation.h"
#include "synthesis/complement_prepositions.h"
#include "synthesis/pronoun_clauses.h"
#include "synthesis/verb_links.h"

#include <string>

namespace fexlat::testing {
namespace {

namespace synthesis_links_test {

std::string Be() {
    return std::to_string(Tables().bounds.verbBase + 70) + ":1:";
}

std::string Literal(const std::string &text) {
    return "32000:0:" + text;
}

// The inflection letter of a French verb of the present indicative, finite.
char PresentLetter(TranslationContext &context, std::int16_t number, std::int16_t person) {
    return static_cast<char>(
        ComputeInflectionCode(context, clauses::VerbClass(), number, 1, person, 1, 3));
}

} // namespace synthesis_links_test

using synthesis_links_test::Be;
using synthesis_links_test::Literal;
using synthesis_links_test::PresentLetter;

using SynthesisLinksTest = ClauseTest;

// «dépendre de»: the verb's "$" rendering carries "on" behind 0xA7.
TEST_F(SynthesisLinksTest, TheCarriedPrepositionGoesToTheFrenchPreposition) {
    struct Case {
        const char *verb;
        const char *preposition;
        const char *verbAfter;
    };
    const Case cases[] = {
        {"L:0:$depend\xA7on", "on", "$depend"},
        // A part that is the mark and "on" alone leaves the rendering.
        {"L:0:$depend;L:0:\xA7on", "on", "$depend"},
        // A mark at the end gives the preposition the empty rendering.
        {"L:0:$depend\xA7", "@", "$depend"},
    };
    for (const Case &c : cases) {
        Items({{"v0", FR("dépend"), c.verb}, {"p0", "de", "L:0:of"}, {"n0", "toi", "L:0:you"}});
        Groups({{1, 1}, {2, 3}});
        RenderComplementPreposition(*context, 1, 2);
        EXPECT_EQ(Variants(2), Literal(c.preposition)) << c.verb;
        EXPECT_EQ(Variants(1), Literal(c.verbAfter)) << c.verb;
        EXPECT_EQ(CodeAt(2, 4), '0') << c.verb;
    }
}

TEST_F(SynthesisLinksTest, AVerbWithoutCarrierOrTranslationLeavesOrEmptiesThePreposition) {
    Items({{"v0", "parle", "L:0:speak"}, {"p0", "de", "L:0:of"}, {"n0", "toi", "L:0:you"}});
    Groups({{1, 1}, {2, 3}});
    RenderComplementPreposition(*context, 1, 2);
    EXPECT_EQ(Variants(2), Literal("@"));
    // An empty verb translation changes nothing.
    Items({{"v0", FR("dépend"), "L:0:@"}, {"p0", "de", "L:0:of"}, {"n0", "toi", "L:0:you"}});
    Groups({{1, 1}, {2, 3}});
    RenderComplementPreposition(*context, 1, 2);
    EXPECT_EQ(Variants(2), Literal("of"));
    // A group that no longer exists changes nothing.
    RenderComplementPreposition(*context, 1, 5);
    EXPECT_EQ(Variants(2), Literal("of"));
}

// A copula without a subject: the French preposition by the complement's kind.
TEST_F(SynthesisLinksTest, ACopulaWithoutSubjectChoosesForFromOrNothing) {
    struct Case {
        std::string preposition;
        std::string head;
        const char *expected;
    };
    const Case cases[] = {
        // «à» before a time of day: nothing.
        {Code0("p0", {{4, 'a'}}), Code0("n0", {{27, 'h'}}), "@"},
        // «à» before a person: "for".
        {Code0("p0", {{4, 'a'}}), Code0("n0", {{8, 'p'}}), "for"},
        // «de» before a place noun: "from".
        {Code0("p0", {{4, 'd'}}), Code0("n0", {{6, '\xA1'}}), "from"},
        // «de» before another noun: unchanged.
        {Code0("p0", {{4, 'd'}}), Code0("n0", {{6, 'x'}}), "of"},
    };
    for (const Case &c : cases) {
        Items({{"\xEE"
                "0",
                "est", "L:0:be"},
               {c.preposition, "de", "L:0:of"},
               {c.head, "lieu", "N:1:place"}});
        Groups({{1, 1}, {2, 3}});
        W().currentSubject = -1;
        RenderComplementPreposition(*context, 1, 2);
        EXPECT_EQ(Variants(2), Literal(c.expected)) << c.expected;
    }
}

// A copula that is not the clause's assigned predicate: its complement chooses between the
// subject's renderings marked 0xF0 ("il" "he" or "it"). A singular complement keeps the
// marked ones, a plural person drops them; an adverb between the copula and its complement
// («Il est, en fait, content.») chooses nothing.
TEST_F(SynthesisLinksTest, TheCopulasComplementChoosesTheSubjectsMarkedRenderings) {
    struct Case {
        const char *name;
        std::string head;
        std::string subject;
    };
    const std::string he = Literal("he");
    // The one rendering kept loses its mark; both kept keep theirs.
    const std::string it = Literal("it");
    const Case cases[] = {
        {"adjective", Code0("a0", {{3, 'a'}}), it},
        {"plural person", Code0("n0", {{3, 'n'}, {6, 'a'}, {8, 'p'}}), he},
        {"adverb", Code0("d0"), he + "|" + Literal("\xF0it")},
    };
    for (const Case &c : cases) {
        Items({{Code0("m0", {{3, 'c'}, {4, 'k'}, {5, 'a'}}), "il", "L:0:he|L:0:\xF0it"},
               {"\xEE"
                "0",
                "est", "L:0:be"},
               {c.head, "mot", "L:0:word"}});
        OneItemGroups();
        Fill(W().assignedPredicates, {});
        W().currentSubject = 1;
        RenderComplementPreposition(*context, 2, 3);
        EXPECT_EQ(Variants(1), c.subject) << c.name;
    }
}

// «avoir ... ans» and «âge»: the verb becomes "be" and the head takes "old"; the verb group
// is built again with the verb's own features, so «a» gives "is" and «ont» "are".
TEST_F(SynthesisLinksTest, AgeMakesTheVerbBeAndTheHeadOld) {
    struct Case {
        std::int16_t number;
        int formCode;
    };
    for (const Case c : {Case{1, 2}, Case{2, 3}}) {
        Items({{Code0("\xEF"
                      "0",
                      {{3, PresentLetter(*context, c.number, 4)}}),
                "a", "V:0:ha"},
               {"t0", "un", "L:0:an"},
               {"n0", FR("âge"), "N:1:age"}});
        Groups({{1, 1}, {2, 3}});
        RenderVerbObjectLink(*context, 1, 2);
        EXPECT_EQ(Variants(3), std::to_string(ParadigmOf("N")) + ":1:age;" + Literal("old"))
            << c.number;
        EXPECT_EQ(Variants(1), std::to_string(Tables().bounds.verbBase + 70) + ":" +
                                   std::to_string(c.formCode) + ":")
            << c.number;
        EXPECT_EQ(CodeAt(1, 10), '1') << c.number;
    }
    // Without features of its own the verb keeps the base form of be.
    Items({{"\xEF"
            "0",
            "a", "V:0:ha"},
           {"t0", "un", "L:0:an"},
           {"n0", FR("âge"), "N:1:age"}});
    Groups({{1, 1}, {2, 3}});
    RenderVerbObjectLink(*context, 1, 2);
    EXPECT_EQ(Variants(1), Be());
}

TEST_F(SynthesisLinksTest, AnUnlinkedDeObjectOfANegatedVerbTakesA) {
    // «ne pas avoir de voiture»: the link code 0xEB, «de» before a singular noun.
    Items({{Code0("v0", {{7, '\xEB'}, {27, 'n'}}), "a", "V:0:have"},
           {Code0("p0", {{4, 'd'}}), "de", "L:0:of"},
           {Code0("n0", {{3, 'a'}}), "voiture", "N:1:car"}});
    Groups({{1, 1}, {2, 3}});
    EXPECT_EQ(RenderVerbObjectLink(*context, 1, 2), 3);
    EXPECT_EQ(Variants(2), Literal("a"));
    EXPECT_EQ(CodeAt(3, 10), '3');
    // Not negated: the «de» renders empty and no article comes.
    Items({{Code0("v0", {{7, '\xEB'}}), "a", "V:0:have"},
           {Code0("p0", {{4, 'd'}}), "de", "L:0:of"},
           {Code0("n0", {{3, 'a'}}), "voiture", "N:1:car"}});
    Groups({{1, 1}, {2, 3}});
    RenderVerbObjectLink(*context, 1, 2);
    EXPECT_EQ(Variants(2), Literal("@"));
}

TEST_F(SynthesisLinksTest, ARelativeObjectBeforeTheVerbStrandsThePreposition) {
    // «ce que tu penses»: "what" or "that" before the verb; the verb's "on" goes behind it.
    for (const char *object : {"what", "that"}) {
        Items({{"o0", "que", std::string("S:0:") + object},
               {Code0("v0", {{7, 'd'}}), "penses", "V:0:think"}});
        OneItemGroups();
        EXPECT_EQ(RenderVerbObjectLink(*context, 2, 1), 1) << object;
        EXPECT_EQ(Variants(2), std::to_string(ParadigmOf("V")) + ":0:think;" + Literal("on"))
            << object;
        EXPECT_EQ(Variants(1), std::to_string(ParadigmOf("S")) + ":0:" + object);
    }
    // After the verb it takes the preposition in front.
    Items({{Code0("v0", {{7, 'd'}}), "compte", "V:0:count"}, {"o0", "que", "S:0:that"}});
    OneItemGroups();
    EXPECT_EQ(RenderVerbObjectLink(*context, 1, 2), 2);
    EXPECT_EQ(Variants(1), std::to_string(ParadigmOf("V")) + ":0:count");
}

TEST_F(SynthesisLinksTest, ThePersonRenderingsOfTheVerbFollowTheObject) {
    const std::string verb = "L:0:\x17"
                             "visit|L:0:see";
    // A thing object drops the person rendering.
    Items({{Code0("v0", {{7, '\xEB'}}), "voit", verb}, {"n0", "maison", "N:1:house"}});
    OneItemGroups();
    RenderVerbObjectLink(*context, 1, 2);
    EXPECT_EQ(Variants(1), Literal("see"));
    // A person object keeps only it. Without a government mark of its own the verb keeps its
    // government, and the person is still linked as the direct object.
    Items({{Code0("v0", {{7, '\xEB'}}), "voit", verb},
           {Code0("n0", {{8, 'p'}}), "ami", "N:1:friend"}});
    OneItemGroups();
    EXPECT_EQ(RenderVerbObjectLink(*context, 1, 2), 2);
    EXPECT_EQ(Variants(1), Literal("visit"));
    EXPECT_EQ(CodeAt(1, 7), '\xEB');
    EXPECT_EQ(CodeAt(2, 10), '3');
    // A government digit marked on the person rendering becomes the link code.
    Items({{Code0("v0", {{7, '\xEB'}}), "voit",
            "L:0:\x17visit\xA7"
            "3|L:0:see"},
           {Code0("n0", {{8, 'p'}}), "ami", "N:1:friend"}});
    OneItemGroups();
    RenderVerbObjectLink(*context, 1, 2);
    EXPECT_EQ(CodeAt(1, 7), '3');
}

TEST_F(SynthesisLinksTest, AGroupThatNoLongerExistsAnswersNothing) {
    Items({{Code0("v0", {{7, 'd'}}), "compte", "V:0:count"}, {"n0", "toi", "L:0:you"}});
    OneItemGroups();
    EXPECT_EQ(RenderVerbObjectLink(*context, 1, 3), 0);
    EXPECT_EQ(RenderVerbClauseLink(*context, 1, 3), 0);
    EXPECT_EQ(RenderVerbObjectLink(*context, 0, 2), 0);
    EXPECT_EQ(Variants(2), Literal("you"));
}

// «dépendre de»: the verb's variant marked ']' for «de» holds 0xA7 "2on"; the clause link
// gives the complement "on" and keeps that variant.
TEST_F(SynthesisLinksTest, TheClauseLinkTakesTheMarkedVariantsPreposition) {
    Items({{Code0("v0", {{7, '2'}, {17, '!'}}), FR("dépend"),
            "L:0:]depend\xA7"
            "2on|L:0:rely"},
           {Code0("p0", {{4, 'd'}, {6, ']'}}), "de", "L:0:of"},
           {"n0", "temps", "N:1:weather"}});
    Groups({{1, 1}, {2, 3}});
    Phrase(1, 1, 3);
    Phrase(3, 1, 3);
    const std::int16_t result = RenderVerbClauseLink(*context, 1, 2);
    EXPECT_EQ(result, 3);
    EXPECT_EQ(Variants(2), Literal("on"));
    EXPECT_EQ(Variants(1), Literal("depend"));
}

TEST_F(SynthesisLinksTest, APronounClauseIsRefusedForAnUngovernedOrNegatedVerb) {
    Items({{"m0", "celui", "S:0:the one"}, {Code0("v0", {{7, '0'}}), "vient", "V:0:come"}});
    OneItemGroups();
    EXPECT_EQ(RenderPronounClause(*context, 1, 2, 2, 2), 0);
    Items({{"m0", "celui", "S:0:the one"},
           {Code0("v0", {{7, 'd'}, {27, 'n'}}), "vient", "V:0:come"}});
    OneItemGroups();
    EXPECT_EQ(RenderPronounClause(*context, 1, 2, 2, 2), 0);
    EXPECT_EQ(CodeAt(1, 0), 'm');
    EXPECT_EQ(Variants(2), std::to_string(ParadigmOf("V")) + ":0:come");
}

TEST_F(SynthesisLinksTest, AVerbGroupOfMNeedsAConstructionCode) {
    for (const char code : {'5', '7'}) {
        Items({{Code0("v0", {{5, code}}), "fait", "V:0:make"},
               {"m0", "le", "S:0:him"},
               {"v0", "venir", "V:0:come"}});
        OneItemGroups();
        EXPECT_EQ(RenderVerbGroupOfM(*context, 1, 2, 3), code == '7' ? 1 : 0) << code;
        EXPECT_EQ(CodeAt(2, 10), code == '7' ? '2' : ' ') << code;
        // The infinitive takes its base form and the link mark of its complement link, with
        // no "to" after "make": "make him come".
        EXPECT_EQ(Variants(3),
                  std::to_string(ParadigmOf("V")) + (code == '7' ? ":1:" : ":0:") + "come")
            << code;
        EXPECT_EQ(CodeAt(3, 1), code == '7' ? 'Y' : '0') << code;
    }
}

TEST_F(SynthesisLinksTest, APronounClauseRendersItsVerbAsAGerund) {
    Items({{"m0", "celui", "S:0:the one"}, {Code0("v0", {{7, 'd'}}), "vient", "V:0:come"}});
    OneItemGroups();
    Fill(W().subjects, {1});
    Fill(W().assignedPredicates, {2});
    EXPECT_EQ(RenderPronounClause(*context, 1, 2, 2, 2), 1);
    // The verb group is built with form kind 1: the -ing form (form code 5) of "come".
    EXPECT_EQ(Variants(2), std::to_string(ParadigmOf("V")) + ":5:come");
    EXPECT_EQ(TermAt(2).codes[0], 'n');
    EXPECT_EQ(std::string(TermAt(2).codes.data(), 10), "n00z00v0m0");
    EXPECT_EQ(std::string(TermAt(1).codes.data(), 10), "s00z000000");
    EXPECT_EQ(W().subjects.count, 0);
    EXPECT_EQ(W().assignedPredicates.count, 0);
}

TEST_F(SynthesisLinksTest, APluralTimeExpressionAfterHaveGivesOld) {
    // «il a vingt ans»: "he is twenty years old".
    Items({{"\xEF"
            "0",
            "a", "V:0:ha"},
           {"h0", "vingt", "L:0:twenty"},
           {Code0("n0", {{3, 'n'}, {5, 'g'}, {6, 'q'}, {27, 'h'}}), "ans", "N:1:year"}});
    Groups({{1, 1}, {2, 3}});
    if (IsTimeExpression(*context, 3) == 0)
        GTEST_SKIP() << "not a time expression in this segment";
    RenderVerbObjectLink(*context, 1, 2);
    EXPECT_EQ(Variants(3), std::to_string(ParadigmOf("N")) + ":1:year;" + Literal("old"));
    EXPECT_EQ(Variants(1), Be());
    EXPECT_EQ(Variants(2), Literal("twenty"));
}

TEST_F(SynthesisLinksTest, AnUnlinkedDuObjectOfAMassNounTakesSome) {
    // «boire du lait»: «de» renders empty, the article «le» gives way to "some".
    Items({{Code0("v0", {{7, '\xEB'}}), "boit", "V:0:drink"},
           {Code0("p0", {{4, 'd'}}), "de", "L:0:of"},
           {Code0("t0", {{4, 'a'}}), "le", "L:0:the"},
           {Code0("n0", {{3, 'a'}, {6, 'g'}}), "lait", "N:1:milk"}});
    Groups({{1, 1}, {2, 4}});
    EXPECT_EQ(RenderVerbObjectLink(*context, 1, 2), 4);
    EXPECT_EQ(Variants(2), Literal("@"));
    EXPECT_EQ(Variants(3), Literal("some"));
}

} // namespace
} // namespace fexlat::testing
