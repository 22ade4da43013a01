// The preposition, possessive, antecedent and pronoun-or-adverb rules of the clause transfer,
// on hand-analysed clauses.
#include "clause_builder.h"

#include "clauses/infinitive_to.h"
#include "clauses/possessives.h"
#include "clauses/preposition_choice.h"
#include "clauses/pronoun_adverb_rules.h"
#include "clauses/relative_one.h"
#include "data_files.h"

#include <string>

namespace fexlat::testing {
namespace {

using clauses::ChooseEnglishPreposition;

class TransferRulesTest : public ClauseTest {
protected:
    void OneClause() {
        OneItemGroups();
        Boundaries({0, Count()});
        W().currentClause = 1;
    }
    static std::string L(const std::string &text) { return "32000:0:" + text; }
    static std::string Pronoun(int offset, int form, const std::string &text) {
        return std::to_string(Tables().bounds.adjBase + offset) + ":" + std::to_string(form) + ":" +
               text;
    }
};

// «à» by the semantic class of the noun it governs; unlisted classes drop the variants marked
// '^' and give "to" for a person (or a noun of class b, x, z, K, P, M).
TEST_F(TransferRulesTest, APrepositionOfKindAFollowsTheNounsClass) {
    struct Case {
        char nounClass; // code[5] of the noun
        char at6;       // code[6]
        char at8;       // code[8]: 'p' a person
        std::string want;
    };
    const Case cases[] = {
        {'!', '0', '0', L("by") + "|" + L("^in")},
        {')', '0', '0', L("with") + "|" + L("^in")},
        {'.', '0', '0', L("on") + "|" + L("^in")},
        {'4', '0', '0', L("at") + "|" + L("^in")},
        {'7', '0', '0', L("for") + "|" + L("^in")},
        {']', '0', '0', L("to") + "|" + L("^in")},
        {'r', '0', '0', L("in") + "|" + L("^in")},
        {'0', '0', 'p', L("to")},
        {'0', '0', '0', L("at")},
        {'0', 'b', '0', L("to")},
    };
    for (const Case &c : cases) {
        Items({{Code0("p0", {{4, 'a'}}), FR("à"), "L:0:at|L:0:^in"},
               {Code0("n0", {{3, 'a'}, {5, c.nounClass}, {6, c.at6}, {8, c.at8}}), "gare",
                "N:0:station"}});
        Groups({{1, 2}});
        Boundaries({0, 2});
        W().currentClause = 1;
        ChooseEnglishPreposition(*context, 1, 'a');
        EXPECT_EQ(Variants(1), c.want) << c.nounClass << c.at6 << c.at8;
    }
}

TEST_F(TransferRulesTest, APrepositionBeforeAPronounGivesToForAPersonOnly) {
    // «à lui»: a person pronoun; «à cela»: a thing (code[8] 'i').
    const struct {
        char at8;
        std::string want;
    } cases[] = {{'p', L("to") + "|" + L("^in")}, {'i', L("at")}};
    for (const auto &c : cases) {
        Items({{Code0("p0", {{4, 'a'}}), FR("à"), "L:0:at|L:0:^in"},
               {Code0("m0", {{3, 'c'}, {8, c.at8}}), "lui", "S3:2:h"}});
        Groups({{1, 2}});
        Boundaries({0, 2});
        W().currentClause = 1;
        ChooseEnglishPreposition(*context, 1, 'a');
        EXPECT_EQ(Variants(1), c.want) << c.at8;
    }
}

TEST_F(TransferRulesTest, ANounWithARoleKeepsTheDictionaryRendering) {
    const auto setUp = [&] {
        Items({{Code0("p0", {{4, 'a'}}), FR("à"), "L:0:at|L:0:^in"},
               {Code0("n0", {{3, 'a'}, {5, '!'}}), "gare", "N:0:station"}});
        Groups({{1, 2}});
        Boundaries({0, 2});
        W().currentClause = 1;
    };
    const std::string unchanged = L("at") + "|" + L("^in");
    setUp();
    Fill(W().subjects, {2});
    ChooseEnglishPreposition(*context, 1, 'a');
    EXPECT_EQ(Variants(1), unchanged);
    setUp();
    Fill(W().indirectObjects, {2});
    ChooseEnglishPreposition(*context, 1, 'a');
    EXPECT_EQ(Variants(1), unchanged);
    setUp();
    SetCodeOf(2, 11, 'D');
    ChooseEnglishPreposition(*context, 1, 'a');
    EXPECT_EQ(Variants(1), unchanged);
    // Neither noun nor pronoun: nothing.
    setUp();
    SetCodeOf(2, 0, 'a');
    ChooseEnglishPreposition(*context, 1, 'a');
    EXPECT_EQ(Variants(1), unchanged);
}

TEST_F(TransferRulesTest, OtherKindsWriteTheirListedPrepositionOrDrop) {
    struct Case {
        unsigned char kind;
        unsigned char nounClass;
        std::string want;
    };
    const Case cases[] = {
        {'c', '%', L("on") + "|" + L("^in")},
        {'c', 'x', L("for") + "|" + L("^in")},
        {'c', 'a', L("at")},
        {'e', 0x18, L("through") + "|" + L("^in")},
        {'g', 'v', L("in") + "|" + L("^in")},
        {'h', 0xE6, L("for") + "|" + L("^in")},
        {'k', 0xAD, L("to") + "|" + L("^in")},
        {'l', '6', L("under") + "|" + L("^in")},
        {'l', 0xF9, L("in") + "|" + L("^in")},
        {'m', '$', L("in") + "|" + L("^in")},
        {'m', '%', L("at")},
        {'z', '!', L("at")},
        // 'r' writes "to" only after a verb of motion and never drops.
        {'r', '!', L("at") + "|" + L("^in")},
    };
    for (const Case &c : cases) {
        Items(
            {{Code0("p0", {{4, static_cast<char>(c.kind)}}), "sur", "L:0:at|L:0:^in"},
             {Code0("n0", {{3, 'a'}, {5, static_cast<char>(c.nounClass)}}), "table", "N:0:table"}});
        Groups({{1, 2}});
        Boundaries({0, 2});
        W().currentClause = 1;
        ChooseEnglishPreposition(*context, 1, c.kind);
        EXPECT_EQ(Variants(1), c.want) << c.kind << " " << c.nounClass;
    }
}

TEST_F(TransferRulesTest, APrepositionWithoutALiteralPartGetsNoText) {
    Items({{Code0("p0", {{4, 'a'}}), FR("à"), "N:0:at"},
           {Code0("n0", {{3, 'a'}, {5, '!'}}), "gare", "N:0:station"}});
    Groups({{1, 2}});
    Boundaries({0, 2});
    W().currentClause = 1;
    ChooseEnglishPreposition(*context, 1, 'a');
    EXPECT_EQ(Variants(1), std::to_string(Tables().bounds.nounBase + 1) + ":0:at");
}

// «Il revient de chez moi»: after a verb of motion «chez» is "from", and the pronoun takes its
// possessive form with "home" after it.
TEST_F(TransferRulesTest, ChezGivesFromAndAPossessiveWithHome) {
    Items({{Code0("m0", {{3, 'c'}, {5, 'a'}}), "il", "S3:0:h"},
           {Code0("v0", {{3, 'h'}, {6, 'm'}}), "revient", "V:0:come back"},
           {Code0("p0", {{4, static_cast<char>(0xE8)}}), "chez", "L:0:at"},
           {Code0("m0", {{3, 'a'}, {8, 'p'}}), "moi", "S7:2:"}});
    Groups({{1, 1}, {2, 2}, {3, 4}});
    Boundaries({1, 4});
    W().currentClause = 1;
    Phrase(2, 2, 4);
    ChooseEnglishPreposition(*context, 3, 0xE8);
    EXPECT_EQ(Variants(3), L("from"));
    const std::string home = std::to_string(Tables().bounds.nounBase + 20) + ":1:home";
    EXPECT_EQ(Variants(4), Pronoun(28, 3, "") + ";" + home);
    // Without a verb of motion the preposition keeps its text; the pronoun still goes home.
    Items({{Code0("m0", {{3, 'c'}, {5, 'a'}}), "il", "S3:0:h"},
           {Code0("v0", {{3, 'h'}}), "reste", "V:0:stay"},
           {Code0("p0", {{4, static_cast<char>(0xE8)}}), "chez", "L:0:at"},
           {Code0("m0", {{3, 'a'}, {8, 'p'}}), "moi", "S7:2:"}});
    Groups({{1, 1}, {2, 2}, {3, 4}});
    Boundaries({1, 4});
    W().currentClause = 1;
    Phrase(2, 2, 4);
    ChooseEnglishPreposition(*context, 3, 0xE8);
    EXPECT_EQ(Variants(3), L("at"));
    EXPECT_EQ(Variants(4), Pronoun(28, 3, "") + ";" + home);
}

// «le chat du voisin»: the contracted article before a de-complement is "of" with "the".
TEST_F(TransferRulesTest, AContractedArticleBeforeADeComplementBecomesOfThe) {
    Items({{Code0("n0", {{3, 'a'}}), "chat", "N:0:cat"},
           {Code0("t0", {{3, 'a'}, {4, 'c'}}), "du", "L:0:the"},
           {Code0("n0", {{3, 'a'}}), "voisin", "N:0:neighbour"}});
    Groups({{1, 1}, {2, 3}});
    Boundaries({0, 3});
    W().currentClause = 1;
    ChooseEnglishPreposition(*context, 2, 'd');
    EXPECT_EQ(CodeAt(2, 0), 'p');
    EXPECT_EQ(CodeAt(2, 4), 'd');
    EXPECT_EQ(Variants(2).rfind(L("of"), 0), 0u) << Variants(2);
}

// «Il aime sa femme.», «Elle aime son mari.»: the possessive names the other spouse.
TEST_F(TransferRulesTest, FemmeAndMariTakeTheOtherSpousesPossessive) {
    struct Case {
        const char *noun;
        char at3;
        const char *english;
        std::string determiner;
    };
    const Case cases[] = {{"femme", 'b', "N:0:wife", Pronoun(24, 3, "h")},
                          {"femmes", 'd', "N:0:wives", Pronoun(24, 3, "h")},
                          {"mari", 'a', "N:0:husband", Pronoun(25, 3, "")}};
    for (const Case &c : cases) {
        Items({{Code0("m0", {{3, 'c'}, {5, 'a'}}), "il", "S24:0:h"},
               {Code0("v0", {{3, 'h'}}), "aime", "V:0:like"},
               {Code0("s0", {{3, 'b'}, {4, 's'}}), "sa", "L:0:his|L:0:\x7Fher|L:0:\xF0its"},
               {Code0("n0", {{3, c.at3}, {8, 'p'}, {26, 's'}}), c.noun, c.english}});
        Groups({{1, 1}, {2, 2}, {3, 4}});
        Boundaries({0, 4});
        W().currentClause = 1;
        clauses::TranslatePossessive(*context, 3, 0, 4);
        EXPECT_EQ(Variants(3), c.determiner) << c.noun;
    }
}

// «sa femme» keeps the rendering marked for a possessive, 0x9D in the code page ("wife"), and
// drops the others ("woman"); a variant marked 0x7F (the feminine marker) is no such rendering.
TEST_F(TransferRulesTest, FemmeAfterAPossessiveKeepsItsMarkedRendering) {
    Items({{Code0("m0", {{3, 'c'}, {5, 'a'}}), "il", "S24:0:h"},
           {Code0("v0", {{3, 'h'}}), "aime", "V:0:like"},
           {Code0("s0", {{3, 'b'}, {4, 's'}}), "sa", "L:0:his|L:0:\x7Fher"},
           {Code0("n0", {{3, 'b'}, {8, 'p'}, {26, 's'}}), "femme",
            "N:0:woman|N:0:\x7Flady|N:0:\x9Dwife"}});
    Groups({{1, 1}, {2, 2}, {3, 4}});
    Boundaries({0, 4});
    W().currentClause = 1;
    clauses::TranslatePossessive(*context, 3, 0, 4);
    EXPECT_EQ(Variants(3), Pronoun(24, 3, "h"));
    EXPECT_EQ(Variants(4), std::to_string(Tables().bounds.nounBase + 1) + ":0:wife");
}

TEST_F(TransferRulesTest, APossessiveFollowsItsPossessor) {
    struct Case {
        const char *what;
        const char *subjectCode; // code[3] of the subject noun
        char subjectAt8;
        std::string want;
    };
    const Case cases[] = {
        // «Le garçon prend son livre.»: a masculine person keeps the unmarked "his".
        {"masculine person", "a", 'p', L("his")},
        // «La fille prend son livre.»: a feminine person keeps the 0x7F "her".
        {"feminine person", "b", 'p', L("her")},
        // «Le chat prend son jouet.»: a thing possessor keeps "its".
        {"thing", "a", '0', L("its")},
    };
    for (const Case &c : cases) {
        Items({{Code0("n0", {{3, c.subjectCode[0]}, {8, c.subjectAt8}}), "nom", "N:0:boy"},
               {Code0("v0", {{3, 'h'}}), "prend", "V:0:take"},
               {Code0("s0", {{3, 'a'}, {4, 's'}}), "son", "L:0:his|L:0:\x7Fher|L:0:\xF0its"},
               {Code0("n0", {{3, 'a'}, {26, 's'}}), "livre", "N:0:book"}});
        Groups({{1, 1}, {2, 2}, {3, 4}});
        Boundaries({0, 4});
        W().currentClause = 1;
        Record(1, 1, 4, {1}, {2});
        Fill(W().subjects, {1});
        clauses::TranslatePossessive(*context, 3, 0, 4);
        EXPECT_EQ(Variants(3), c.want) << c.what;
    }
}

TEST_F(TransferRulesTest, APossessiveWithoutPossessorBecomesTheOrTheirForm) {
    // «leur» with no possessor and no plural variant: the "th" possessive form.
    Items({{Code0("s0", {{3, 'a'}, {4, 'l'}}), "leur", "L:0:his|L:0:\x7Fher"},
           {Code0("n0", {{3, 'a'}, {26, 's'}}), "livre", "N:0:book"}});
    Groups({{1, 2}});
    Boundaries({0, 2});
    W().currentClause = 1;
    clauses::TranslatePossessive(*context, 1, 0, 2);
    EXPECT_EQ(Variants(1), Pronoun(23, 3, "th"));
    // «son» with a noun that is no person and no article: "the".
    Items({{Code0("s0", {{3, 'a'}, {4, 's'}}), "son", "L:0:his|L:0:\x7Fher"},
           {Code0("n0", {{3, 'a'}, {26, 's'}}), "livre", "N:0:book"}});
    Groups({{1, 2}});
    Boundaries({0, 2});
    W().currentClause = 1;
    clauses::TranslatePossessive(*context, 1, 0, 2);
    EXPECT_EQ(Variants(1), L("the"));
    // A noun of code[6] '?' always gives "the".
    Items({{Code0("m0", {{3, 'c'}, {5, 'a'}, {8, 'p'}}), "il", "S24:0:h"},
           {Code0("s0", {{3, 'a'}, {4, 's'}}), "son", "L:0:his|L:0:\x7Fher|L:0:\xF0its"},
           {Code0("n0", {{3, 'a'}, {6, '?'}, {26, 's'}}), "livre", "N:0:book"}});
    Groups({{1, 1}, {2, 3}});
    Boundaries({0, 3});
    W().currentClause = 1;
    Record(1, 1, 3, {1}, {});
    Fill(W().subjects, {1});
    clauses::TranslatePossessive(*context, 2, 0, 3);
    EXPECT_EQ(Variants(2), L("the"));
    // No possessive determiner, or no mark at code[26]: nothing.
    Items({{Code0("s0", {{3, 'a'}, {4, 's'}}), "son", "L:0:his|L:0:\x7Fher"},
           {Code0("n0", {{3, 'a'}}), "livre", "N:0:book"}});
    Groups({{1, 2}});
    Boundaries({0, 2});
    W().currentClause = 1;
    clauses::TranslatePossessive(*context, 1, 0, 2);
    EXPECT_EQ(Variants(1), L("his") + "|" + L("\x7Fher"));
}

TEST_F(TransferRulesTest, ThePossessiveRewriteNeverWritesPastThePart) {
    // A preposition rendering that fills the whole part leaves no room for "the".
    const std::string full(86, 'x');
    Items({{Code0("s0", {{3, 'a'}, {4, 's'}}), "son", "L:0:" + full},
           {Code0("n0", {{3, 'a'}, {26, 's'}}), "livre", "N:0:book"}});
    Groups({{1, 2}});
    Boundaries({0, 2});
    W().currentClause = 1;
    clauses::TranslatePossessive(*context, 1, 0, 2);
    EXPECT_LE(std::string(TermAt(1).Variant(0)->Part(0)->text).size(), 86u);
}

// «Il»... : only a subject pronoun gets an antecedent; the predicate's wish for a person
// passes over an agreeing thing.
TEST_F(TransferRulesTest, TheAntecedentOfASubjectPronoun) {
    const auto setUp = [&](char verbAt10) {
        Items({{Code0("n0", {{3, 'a'}, {8, 'p'}}), "homme", "N:0:man"},
               {Code0("n0", {{3, 'a'}}), "livre", "N:0:book"},
               {Code0("v0", {{3, 'h'}}), "est", "V:0:be"},
               {Code0("m0", {{3, 'c'}, {5, 'a'}, {6, 'o'}}), "il", "S24:0:h"},
               {Code0("v0", {{3, 'h'}, {10, verbAt10}}), "parle", "V:0:speak"}});
        OneItemGroups();
        Boundaries({0, 5});
        W().currentClause = 1;
        Record(1, 1, 5, {1, 2, 4}, {3, 5});
        Fill(W().subjects, {1, 2, 4});
        W().currentPredicate = 5;
    };
    setUp('0');
    EXPECT_EQ(clauses::FindPronounAntecedent(*context, 4, 0, 5), 2);
    setUp('1');
    EXPECT_EQ(clauses::FindPronounAntecedent(*context, 4, 0, 5), 1);
    setUp('2');
    EXPECT_EQ(clauses::FindPronounAntecedent(*context, 4, 0, 5), 2);
    // Not a subject: no search.
    setUp('0');
    Fill(W().subjects, {1, 2});
    EXPECT_EQ(clauses::FindPronounAntecedent(*context, 4, 0, 5), -1);
}

TEST_F(TransferRulesTest, TheFirstClauseNeverReadsARecordOfTheSegment) {
    // Record 0 summarises the main clause and record 1 is the clause itself: neither is the
    // clause before, so a pronoun without an earlier subject has no antecedent.
    Items({{Code0("m0", {{3, 'c'}, {5, 'a'}, {6, 'o'}}), "il", "S24:0:h"},
           {Code0("v0", {{3, 'h'}}), "parle", "V:0:speak"}});
    OneItemGroups();
    Boundaries({0, 2});
    W().currentClause = 1;
    Record(0, 1, 2, {1}, {2});
    context->clauses.clauses[0].complements.Append(1);
    Record(1, 1, 2, {1}, {2});
    Fill(W().subjects, {1});
    W().currentPredicate = 2;
    EXPECT_EQ(clauses::FindPronounAntecedent(*context, 1, 0, 2), -1);
    // In the second clause the first clause's subject is found.
    Items({{Code0("n0", {{3, 'a'}, {8, 'p'}}), "homme", "N:0:man"},
           {Code0("v0", {{3, 'h'}}), "vient", "V:0:come"},
           {Code0("m0", {{3, 'c'}, {5, 'a'}, {6, 'o'}}), "il", "S24:0:h"},
           {Code0("v0", {{3, 'h'}}), "parle", "V:0:speak"}});
    OneItemGroups();
    Boundaries({0, 2, 4});
    W().currentClause = 2;
    Record(1, 1, 2, {}, {2});
    context->clauses.clauses[1].complements.Append(1);
    Record(2, 3, 4, {3}, {4});
    Fill(W().subjects, {3});
    W().currentPredicate = 4;
    EXPECT_EQ(clauses::FindPronounAntecedent(*context, 3, 2, 4), 1);
}

TEST_F(TransferRulesTest, TooTakesThePronounItStandsFor) {
    struct Case {
        char at3; // code[3] of the "too" item: its number and person
        std::string want;
    };
    const Case cases[] = {
        {'a', Pronoun(28, 1, "") + ";" + L("too")},   // first singular
        {'d', Pronoun(26, 1, "") + ";" + L("too")},   // first plural
        {'s', Pronoun(23, 1, "th") + ";" + L("too")}, // third plural
        {'0', Pronoun(22, 1, "it") + ";" + L("too")}, // no number
    };
    for (const Case &c : cases) {
        // «moi aussi», «nous aussi», «eux aussi» as one pronoun item rendered "too".
        Items({{Code0("m0", {{3, c.at3}}), "aussi", "L:0:too"}});
        OneClause();
        clauses::PrefixPronounToToo(*context, 1, 0);
        EXPECT_EQ(Variants(1), c.want) << c.at3;
    }
    // Already led by the same pronoun, or not the bare "too": unchanged.
    Items({{Code0("m0", {{3, 'a'}}), "aussi", "L:0:also"}});
    OneClause();
    clauses::PrefixPronounToToo(*context, 1, 0);
    EXPECT_EQ(Variants(1), L("also"));
}

TEST_F(TransferRulesTest, APronounOrAdverbWordIsSettledByItsRole) {
    // «en» m+d without a 0xA6 variant is never touched.
    Items({{Code0("md"), "en", "L:0:of it|L:0:from there"}});
    OneClause();
    clauses::ChoosePronounOrAdverb(*context, 1, 1, 1);
    EXPECT_EQ(Variants(1), L("of it") + "|" + L("from there"));
    // A subject keeps the pronoun rendering; with no verb the adverb stays.
    Items({{Code0("md"), "y", "L:0:\xA6it|L:0:there"}});
    OneClause();
    Fill(W().subjects, {1});
    clauses::ChoosePronounOrAdverb(*context, 1, 1, 1);
    EXPECT_EQ(Variants(1), L("it"));
    Items({{Code0("md"), "y", "L:0:\xA6it|L:0:there"}});
    OneClause();
    clauses::ChoosePronounOrAdverb(*context, 1, 1, 1);
    EXPECT_EQ(Variants(1), L("there"));
}

TEST_F(TransferRulesTest, NeverIsFoundInTheInsertedWord) {
    Items({{Code0("d0"), "jamais",
            "L:0:\xAA"
            "ever;L:0:never|L:0:ever"},
           {Code0("d0"), "toujours",
            "L:0:\xAA"
            "always|L:0:ever"},
           {Code0("d0"), "jamais", "L:0:never"}});
    OneClause();
    EXPECT_EQ(clauses::HasNeverVariant(*context, 1), 1);
    EXPECT_EQ(clauses::HasNeverVariant(*context, 2), 0);
    EXPECT_EQ(clauses::HasNeverVariant(*context, 3), 0);
}

TEST_F(TransferRulesTest, PersonOrThingRenderingsFollowTheGroupsHead) {
    // «ce qui» before a person noun loses its thing rendering; before a thing keeps only it.
    const struct {
        char at8;
        std::string want;
    } cases[] = {{'p', L("whom")}, {'0', L("which")}};
    for (const auto &c : cases) {
        Items({{Code0("a0", {{3, 'a'}}), "quel", "L:0:\xF0which|L:0:whom"},
               {Code0("n0", {{3, 'a'}, {8, c.at8}}), "nom", "N:0:man"}});
        Groups({{1, 2}});
        clauses::SelectPersonThingVariants(*context, 1);
        EXPECT_EQ(Variants(1), c.want) << c.at8;
    }
}

TEST_F(TransferRulesTest, AnObjectWithAPossessiveOfCodeBIsNotNegated) {
    Items({{Code0("v0", {{3, 'h'}}), "est", "V69:0:be"},
           {Code0("s0", {{3, 'a'}, {4, 's'}, {6, 'b'}}), "son", "L:0:his"},
           {Code0("n0", {{3, 'a'}}), "livre", "N:0:book"}});
    Groups({{1, 1}, {2, 3}});
    EXPECT_EQ(clauses::CanNegateObject(*context, 1, 2), 0);
    EXPECT_EQ(Variants(1), std::to_string(Tables().bounds.verbBase + 70) + ":0:be");
}

// «son envie de partir» with no possessor: «de» becomes the object pronoun standing for a
// possessor who is a person of either gender ("her" marked feminine, "him"), outside the
// infinitive's phrase.
TEST_F(TransferRulesTest, TheDeBeforeAnInfinitiveStandsForThePossessor) {
    Items({{Code0("p0", {{4, 'd'}}), "de", "L:0:of"}, {Code0("b0"), "partir", "V:0:leave"}});
    OneItemGroups();
    Boundaries({1, 2});
    W().currentClause = 1;
    Phrase(2, 1, 2);
    clauses::BindInfinitiveToPossessor(*context, 0, 2);
    EXPECT_EQ(CodeAt(1, 0), 'm');
    EXPECT_EQ(CodeAt(1, 5), 'a');
    EXPECT_EQ(CodeAt(1, 8), 'a');
    EXPECT_EQ(Variants(1), L("@") + "|" + Pronoun(25, 1, "\x7F") + "|" + Pronoun(24, 1, "h"));
    EXPECT_EQ(W().phraseStart[2], 2);
}

// «Il y pense»: «y» that its verb governs becomes the indirect object; the verb is then marked,
// so a second such word of the clause is an adverb.
TEST_F(TransferRulesTest, APronounOrAdverbWordTakenAsIndirectObjectMarksTheVerb) {
    Items({{Code0("md"), "y", "L:0:\xA6it|L:0:there"},
           {Code0("v0", {{3, 'h'}}), "pense", "V:0:think"}});
    OneItemGroups();
    Boundaries({1, 2});
    W().currentClause = 1;
    Phrase(2, 1, 2);
    Fill(W().indirectObjects, {1});
    clauses::ChoosePronounOrAdverb(*context, 1, 1, 2);
    EXPECT_EQ(Variants(1), L("it"));
    EXPECT_EQ(CodeAt(1, 11), 'I');
    EXPECT_EQ(CodeAt(2, 22), '!');
}

// "ils veulent tout manger" / "il peut tout manger": the infinitive after the pronoun «tout»
// takes "to" after a verb of the to-construction and loses its "to" after a modal; a verb of
// neither construction, a preposition before the infinitive, or no infinitive leave it.
TEST_F(TransferRulesTest, TheInfinitiveAfterAPronounTakesOrLosesTo) {
    struct Case {
        const char *name;
        char construction;
        std::string infinitive;
        std::string variants;
        bool preposition;
        std::int16_t result;
        std::string after;
    };
    const std::string bare = "V:1:eat";
    const std::string to = "L:0:to;V:1:eat";
    const Case cases[] = {
        {"veulent", 't', "b0000", bare, false, 1, "32000:0:to;101:1:eat"},
        {"veulent, to already", 't', "b0000", to, false, 1, "32000:0:to;101:1:eat"},
        {"peut", 'l', "b0000", to, false, 1, "101:1:eat"},
        {"mangent", ' ', "b0000", bare, false, 0, "101:1:eat"},
        {"a preposition before", 't', "b0000", bare, true, 0, "101:1:eat"},
        {"a finite verb after", 't', Code0("v0", {{3, 'h'}}), bare, false, 0, "101:1:eat"},
    };
    for (const Case &k : cases) {
        std::vector<ItemLine> lines = {
            {Code0("v0", {{3, 'v'}, {5, k.construction}}), "veulent", "V:0:want"},
            {Code0("m0", {{3, 't'}, {4, '1'}}), "tout", "L:0:everything"}};
        if (k.preposition)
            lines.push_back({Code0("p0", {{4, 'a'}}), FR("à"), "L:0:to"});
        lines.push_back({k.infinitive, "manger", k.variants});
        lines.push_back({".", ".", "L:0:."});
        Items(lines);
        if (k.preposition)
            Groups({{1, 1}, {2, 2}, {3, 4}, {5, 5}});
        else
            OneItemGroups();
        EXPECT_EQ(clauses::RenderInfinitiveTo(*context, 1, 2), k.result) << k.name;
        EXPECT_EQ(Variants(k.preposition ? 4 : 3), k.after) << k.name;
    }
}

// "le garçon dont le père travaille": «dont» before a group of the definite article is
// "whose", and the article goes; before the singular indefinite article of a noun it is "one of
// whose" with the noun in the plural ("the boy one of whose friends works"); a plural
// indefinite article, a noun with no English plural or an article of another kind change
// nothing.
TEST_F(TransferRulesTest, DontBeforeADefiniteGroupIsWhose) {
    struct Case {
        char kind;
        char number;
        const char *noun;
        std::int16_t result;
        const char *pronoun;
        const char *article;
        const char *head;
    };
    const Case cases[] = {
        {'a', 'a', "N:1:father", 1, "32000:0:whose", "32000:0:@", "51:1:father"},
        {'b', 'a', "N:1:friend", 1, "32000:0:@", "32000:0:one of whose", "51:2:friend"},
        {'b', 'c', "N:1:friend", 0, "32000:0:of which", "32000:0:the", "51:1:friend"},
        {'b', 'a', "L:0:bread", 0, "32000:0:of which", "32000:0:the", "32000:0:bread"},
        {'c', 'a', "N:1:friend", 0, "32000:0:of which", "32000:0:the", "51:1:friend"},
    };
    for (const Case &k : cases) {
        Items({{Code0("n0", {{3, 'a'}}), FR("garçon"), "N:1:boy"},
               {Code0("m0", {{7, 'd'}}), "dont", "L:0:of which"},
               {Code0("t0", {{3, k.number}, {4, k.kind}}), "le", "L:0:the"},
               {Code0("n0", {{3, k.number}}), FR("père"), k.noun},
               {".", ".", "L:0:."}});
        Groups({{1, 1}, {2, 2}, {3, 4}, {5, 5}});
        EXPECT_EQ(clauses::RenderRelativeOne(*context, 2, 3), k.result) << k.kind << k.noun;
        EXPECT_EQ(Variants(2), k.pronoun) << k.kind << k.noun;
        EXPECT_EQ(Variants(3), k.article) << k.kind << k.noun;
        EXPECT_EQ(Variants(4), k.head) << k.kind << k.noun;
    }
    // A referent before the pronoun, or out of the table, is refused.
    EXPECT_EQ(clauses::RenderRelativeOne(*context, 2, 1), 0);
    EXPECT_EQ(clauses::RenderRelativeOne(*context, 2, 99), 0);
}

} // namespace
} // namespace fexlat::testing
