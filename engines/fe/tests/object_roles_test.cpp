// Object role tests and the clitic and object finders on hand-analysed segments.
#include "clause_builder.h"

#include "syntax/clitic_objects.h"
#include "syntax/object_roles.h"

#include <string>

namespace fexlat::testing {
namespace {

class ObjectRolesTest : public ClauseTest {
protected:
    // A pronoun of the case (m feature 2, code[5]).
    static std::string Pronoun(char pronounCase,
                               std::initializer_list<std::pair<int, char>> at = {}) {
        std::string code = Code0("m0", at);
        code[5] = pronounCase;
        return code;
    }
};

TEST_F(ObjectRolesTest, AnyVerbTakesMarkedItemsAndAccusativePronounsAsDirectObjects) {
    struct Case {
        std::string code;
        int direct;
        int directForm;
        int indirectForm;
    };
    const Case cases[] = {
        {Pronoun('b'), 1, 1, 0}, // la, le
        {Pronoun('e'), 1, 0, 0}, // me, te: either object
        {Pronoun('c'), 0, 0, 1}, // leur
        {Pronoun('a'), 0, 0, 0}, // il
        {Pronoun('f'), 0, 0, 0}, // eux
        {Pronoun('g'), 0, 0, 0}, // lui
        {Pronoun('d'), 1, 0, 0}, // moi, at the chunk start
        {Code0("d0", {{11, 'D'}}), 1, 1, 0},
        {Code0("v0", {{11, 'D'}}), 1, 1, 0},
        {Code0("d0", {{11, 'I'}}), 0, 0, 1},
        {"d0", 0, 0, 0},
        {"n0", 1, 0, 0},
    };
    for (const Case &c : cases) {
        Items({{c.code}, {"v0"}});
        OneItemGroups();
        EXPECT_EQ(CanBeDirectObject(*context, 1, -1), c.direct) << c.code;
        EXPECT_EQ(IsDirectObjectForm(*context, 1, -1), c.directForm) << c.code;
        EXPECT_EQ(IsIndirectObjectForm(*context, 1), c.indirectForm) << c.code;
    }
    EXPECT_EQ(CanBeDirectObject(*context, 0, -1), 0);
    EXPECT_EQ(CanBeIndirectObject(*context, -1, -1), 0);
}

TEST_F(ObjectRolesTest, AnyVerbIndirectObjectsByCaseAndPlace) {
    struct Case {
        const char *name;
        std::string before; // empty: the pronoun opens the chunk
        char pronounCase;
        int answer;
    };
    const Case cases[] = {
        {"d at item 1", "", 'd', 1},
        {"g at item 1", "", 'g', 1},
        {"d after a preposition", "p0", 'd', 0},
        {"g after a preposition", "p0", 'g', 0},
        {"g after a verb", "v0", 'g', 1},
        // «nous», «vous»: subject and object alike, a dative unless a preposition leads.
        {"i at item 1", "", 'i', 1},
        {"i after a verb", "v0", 'i', 1},
        {"i after a preposition", "p0", 'i', 0},
        {"c anywhere", "p0", 'c', 1},
        {"e anywhere", "p0", 'e', 1},
        {"b never", "", 'b', 0},
        {"f never", "", 'f', 0},
    };
    for (const Case &c : cases) {
        if (c.before.empty())
            Items({{Pronoun(c.pronounCase)}, {"v0"}});
        else
            Items({{c.before}, {Pronoun(c.pronounCase)}, {"v0"}});
        OneItemGroups();
        EXPECT_EQ(CanBeIndirectObject(*context, c.before.empty() ? 1 : 2, -1), c.answer) << c.name;
    }
}

TEST_F(ObjectRolesTest, ADeComplementOfANegatedVerbIsItsDirectObject) {
    struct Case {
        const char *name;
        char negation;
        char nounMark; // code[25]
        int answer;
    };
    // "je ne mange pas de pain": "de pain" is the object of the negated verb.
    const Case cases[] = {
        {"negated verb", 'n', ' ', 1},
        {"negated verb, N", 'N', ' ', 1},
        {"negated verb, noun marked e", 'n', 'e', 0},
        {"negated verb, noun marked t", 'n', 't', 0},
        {"plain verb", ' ', ' ', 0},
    };
    for (const Case &c : cases) {
        Items({{Pronoun('a'), "je"},
               {Code0("v0", {{27, c.negation}}), "mange"},
               {Code0("p0", {{4, 'd'}}), "de"},
               {Code0("n0", {{25, c.nounMark}}), "pain"}});
        Groups({{1, 1}, {2, 2}, {3, 4}});
        Boundaries({1, 4});
        EXPECT_EQ(CanBeDirectObject(*context, 4, 2), c.answer) << c.name;
    }
    // A preposition of another kind never leads a direct object.
    Items({{Pronoun('a')}, {Code0("v0", {{27, 'n'}})}, {Code0("p0", {{4, 'a'}})}, {"n0"}});
    Groups({{1, 1}, {2, 2}, {3, 4}});
    Boundaries({1, 4});
    EXPECT_EQ(CanBeDirectObject(*context, 4, 2), 0);
}

TEST_F(ObjectRolesTest, DirectObjectsOfAGivenVerb) {
    struct Case {
        const char *name;
        std::string x;
        std::string verb;
        bool xFirst;
        bool xSubject;
        int answer;
    };
    const Case cases[] = {
        {"a noun after the verb", "n0", "v0", false, false, 1},
        {"a noun after a verb whose object came before", "n0", Code0("v0", {{2, 'O'}}), false,
         false, 0},
        {"a noun in the subject set", "n0", "v0", false, true, 0},
        {"the verb is a participle", "n0", "e0", false, false, 0},
        {"the verb's object is linked and the noun unmarked", "n0", Code0("v0", {{17, '!'}}), false,
         false, 0},
        {"an accusative pronoun before the verb", Pronoun('b'), "v0", true, false, 1},
        {"a subject pronoun before the verb", Pronoun('a'), "v0", true, false, 0},
        {"a dative pronoun before the verb", Pronoun('c'), "v0", true, false, 0},
        {"a disjunctive pronoun before the verb", Pronoun('f'), "v0", true, false, 0},
        {"a disjunctive pronoun after the verb", Pronoun('f'), "v0", false, false, 0},
        // «en» behind its verb («Il en mange.») is the verb's object; before it, it is not.
        {"the disjunctive en after the verb", Pronoun('f', {{7, 'd'}}), "v0", false, false, 1},
        {"the disjunctive en before the verb", Pronoun('f', {{7, 'd'}}), "v0", true, false, 0},
        {"the dative en after the verb", Pronoun('c', {{7, 'd'}}), "v0", false, false, 0},
    };
    for (const Case &c : cases) {
        if (c.xFirst)
            Items({{c.x}, {c.verb}});
        else
            Items({{c.verb}, {c.x}});
        OneItemGroups();
        Boundaries({1, 2});
        const int x = c.xFirst ? 1 : 2;
        const int v = c.xFirst ? 2 : 1;
        if (c.xSubject)
            clauses::AddSubject(*context, static_cast<std::int16_t>(x));
        Phrase(v, 1, 2);
        EXPECT_EQ(
            CanBeDirectObject(*context, static_cast<std::int16_t>(x), static_cast<std::int16_t>(v)),
            c.answer)
            << c.name;
    }
}

TEST_F(ObjectRolesTest, PrepositionalObjectsWithoutAVerb) {
    struct Case {
        const char *name;
        std::string lead;
        int answer;
    };
    const Case cases[] = {
        {"a contracted article (du)", Code0("t0", {{4, 'c'}}), 1},
        {"a preposition", "p0", 1},
        {"a plain article", Code0("t0", {{4, 'a'}}), 0},
    };
    for (const Case &c : cases) {
        Items({{c.lead}, {"n0"}});
        Groups({{1, 2}});
        EXPECT_EQ(CanBePrepositionalObject(*context, 2, -1), c.answer) << c.name;
    }
    // A noun in no group is nobody's prepositional object.
    Items({{"p0"}, {"n0"}});
    Groups({{1, 1}});
    EXPECT_EQ(CanBePrepositionalObject(*context, 2, -1), 0);
}

TEST_F(ObjectRolesTest, PronounsAfterAPreposition) {
    struct Case {
        const char *name;
        char pronounCase;
        char hyphen; // code[9]
        bool ownGroup;
        int answer;
    };
    // "avec lui" as one group or as two.
    const Case cases[] = {
        {"f in the preposition's group", 'f', ' ', false, 1},
        {"f after the preposition's group", 'f', ' ', true, 1},
        {"g in the preposition's group", 'g', ' ', false, 1},
        {"d after the preposition's group", 'd', ' ', true, 1},
        {"f joined by a hyphen", 'f', '-', false, 0},
        {"g joined by a hyphen", 'g', '-', false, 0},
        {"d joined by a hyphen", 'd', '-', true, 0},
        {"a subject pronoun", 'a', ' ', false, 1},
        {"a subject pronoun after the group", 'a', ' ', true, 0},
    };
    for (const Case &c : cases) {
        Items({{"p0", "avec"}, {Pronoun(c.pronounCase, {{9, c.hyphen}}), "lui"}, {"v0"}});
        if (c.ownGroup)
            OneItemGroups();
        else
            Groups({{1, 2}, {3, 3}});
        EXPECT_EQ(IsPronounAfterPreposition(*context, 2), c.answer) << c.name;
    }
    // A disjunctive pronoun after a verb follows no preposition.
    Items({{"v0"}, {Pronoun('f')}, {"."}});
    OneItemGroups();
    EXPECT_EQ(IsPronounAfterPreposition(*context, 2), 0);
    EXPECT_EQ(IsPronounAfterPreposition(*context, 0), 0);
}

class CliticFinderTest : public ObjectRolesTest {
protected:
    // "il la lui donne": subject, accusative and dative clitics before the verb.
    void IlLaLuiDonne() {
        Items({{Pronoun('a'), "il"}, {Pronoun('b'), "la"}, {Pronoun('c'), "lui"}, {"v0", "donne"}});
        OneItemGroups();
        Boundaries({1, 4});
        Phrase(4, 1, 4);
    }
};

TEST_F(CliticFinderTest, CliticsByCaseLetterBeforeTheVerbsGroup) {
    IlLaLuiDonne();
    EXPECT_EQ(FindCliticPronoun(*context, 4, 'a'), 1);
    EXPECT_EQ(FindCliticPronoun(*context, 4, 'b'), 2);
    EXPECT_EQ(FindCliticPronoun(*context, 4, 'c'), 3);
    EXPECT_EQ(HasCliticPronoun(*context, 4, 'f'), 0);
    // Only the verb's phrase counts.
    Phrase(4, 2, 4);
    EXPECT_EQ(FindCliticPronoun(*context, 4, 'a'), 0);
    // 'a' looks only at class 'm': a noun with 'a' at code[5] is no clitic.
    Items({{Code0("n0", {{5, 'a'}})}, {"v0"}});
    OneItemGroups();
    Phrase(2, 1, 2);
    EXPECT_EQ(FindCliticPronoun(*context, 2, 'a'), 0);
    // A pronoun after the verb ("donne-t-il") is not before the verb's group.
    Items({{"v0"}, {Pronoun('a')}});
    OneItemGroups();
    Phrase(1, 1, 2);
    EXPECT_EQ(FindCliticPronoun(*context, 1, 'a'), 0);
}

TEST_F(CliticFinderTest, RolesFromTheObjectSetsComeFirst) {
    IlLaLuiDonne();
    // "la" taken as the indirect object: it is the clitic of roles 'c' and 'd'.
    Fill(W().indirectObjects, {2});
    EXPECT_EQ(FindCliticPronoun(*context, 4, 'c'), 2);
    EXPECT_EQ(FindCliticPronoun(*context, 4, 'd'), 2);
    // "lui" in the direct-object set is the clitic of role 'b'; for role 'c' only its case
    // letter finds it.
    Fill(W().indirectObjects, {});
    Fill(W().directObjects, {3});
    EXPECT_EQ(FindCliticPronoun(*context, 4, 'b'), 3);
    EXPECT_EQ(FindCliticPronoun(*context, 4, 'c'), 3);
}

TEST_F(CliticFinderTest, DirectObjectGroups) {
    IlLaLuiDonne();
    // The accusative clitic in the direct-object set is the object without the verb's '!'.
    Fill(W().directObjects, {2});
    EXPECT_EQ(FindDirectObjectGroup(*context, 4), 2);
    // Without a clitic of role 'b' and without '!': none.
    Items({{Pronoun('a')}, {"v0"}, {Code0("n0", {{11, 'D'}})}});
    OneItemGroups();
    Boundaries({1, 3});
    Phrase(2, 1, 3);
    EXPECT_EQ(FindDirectObjectGroup(*context, 2), 0);
    // With '!' the marked noun of the phrase.
    SetCodeOf(2, 17, '!');
    EXPECT_EQ(FindDirectObjectGroup(*context, 2), 3);
    // Outside the verb's phrase it is not found.
    Phrase(2, 1, 2);
    EXPECT_EQ(FindDirectObjectGroup(*context, 2), 0);
    // An infinitive complement that no preposition opens ("il veut partir").
    SetCodeOf(2, 18, 'b');
    SetCodeOf(3, 0, 'b');
    SetCodeOf(3, 11, ' ');
    EXPECT_EQ(FindDirectObjectGroup(*context, 2), 3);
}

TEST_F(CliticFinderTest, AnIndirectCliticBeforeTheFirstGroupLetsTheSearchGoOn) {
    // "lui donne à Marie" (hand-made): the dative clitic and a marked "à" group.
    Items({{Pronoun('c'), "lui"},
           {Code0("v0", {{22, '!'}}), "donne"},
           {Code0("p0", {{4, 'a'}}), FR("à")},
           {Code0("n0", {{11, 'I'}}), "marie"}});
    Groups({{1, 1}, {2, 2}, {3, 4}});
    Boundaries({1, 4});
    Phrase(2, 1, 4);
    EXPECT_EQ(FindIndirectObjectGroup(*context, 2, 0), 1);
    EXPECT_EQ(FindIndirectObjectGroup(*context, 2, 3), 3);
    // A group inside another group's phrase is not the verb's: a later group whose phrase
    // starts at "à".
    Items({{Pronoun('c'), "lui"},
           {Code0("v0", {{22, '!'}}), "donne"},
           {Code0("p0", {{4, 'a'}}), FR("à")},
           {Code0("n0", {{11, 'I'}}), "marie"},
           {"n0"}});
    Groups({{1, 1}, {2, 2}, {3, 4}, {5, 5}});
    Boundaries({1, 5});
    Phrase(2, 1, 4);
    EXPECT_EQ(FindIndirectObjectGroup(*context, 2, 3), 3);
    Phrase(5, 3, 5);
    EXPECT_EQ(FindIndirectObjectGroup(*context, 2, 3), 0);
    // Without '!' the marked group does not count.
    SetCodeOf(2, 22, ' ');
    EXPECT_EQ(FindIndirectObjectGroup(*context, 2, 3), 0);
}

TEST_F(ObjectRolesTest, DeComplementWithAClitic) {
    // "il en parle de son voyage" reduced: a clitic of role 'd' in the object sets, a verb
    // that governs the "de" group (government code 'd' at code[8]); without government (code
    // '0') it is no complement of the verb.
    Items({{Pronoun('b'), "en"},
           {Code0("v0", {{8, '0'}}), "parle"},
           {Code0("p0", {{4, 'd'}}), "de"},
           {"n0", "voyage"}});
    Groups({{1, 1}, {2, 2}, {3, 4}});
    Boundaries({1, 4});
    Phrase(2, 1, 4);
    Fill(W().directObjects, {1});
    EXPECT_EQ(IsDeComplementWithClitic(*context, 2, 4), 0);
    SetCodeOf(2, 8, 'd');
    EXPECT_EQ(IsDeComplementWithClitic(*context, 2, 4), 1);
    // Another preposition is no "de" complement.
    SetCodeOf(3, 4, 'a');
    EXPECT_EQ(IsDeComplementWithClitic(*context, 2, 4), 0);
}

} // namespace
} // namespace fexlat::testing
