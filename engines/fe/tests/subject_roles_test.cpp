// Subject role tests on hand-analysed segments.
#include "clause_builder.h"

#include "syntax/subject_roles.h"

#include <string>

namespace fexlat::testing {
namespace {

class SubjectRolesTest : public ClauseTest {
protected:
    static std::string Pronoun(char pronounCase,
                               std::initializer_list<std::pair<int, char>> at = {}) {
        std::string code = Code0("m0", at);
        code[5] = pronounCase;
        return code;
    }
};

TEST_F(SubjectRolesTest, AdjectivesAndParticiplesAreSubjectsOnlyBeforeTheirVerb) {
    for (const char *cls : {"a0", "s0", "e0", "y0"}) {
        Items({{cls}, {"v0"}});
        OneItemGroups();
        Boundaries({1, 2});
        EXPECT_EQ(CanBeSubject(*context, 1, -1), 0) << cls;
        EXPECT_EQ(CanBeSubject(*context, 1, 2),
                  std::string(cls) == "a0" || std::string(cls) == "s0" ? 1 : 0)
            << cls;
        // After its verb: never.
        Items({{"v0"}, {cls}});
        OneItemGroups();
        Boundaries({1, 2});
        EXPECT_EQ(CanBeSubject(*context, 2, 1), 0) << cls;
    }
}

TEST_F(SubjectRolesTest, AnyVerbTakesNounsSubjectPronounsAndClass0xAF) {
    struct Case {
        std::string code;
        bool grouped;
        int answer;
    };
    const Case cases[] = {
        {"\xAF"
         "0",
         false, 1},
        {"n0", false, 0},
        {"n0", true, 1},
        {Pronoun('a'), false, 1},
        {Pronoun('b'), true, 0},
        {Pronoun('c'), true, 0},
        {Pronoun('d'), true, 1},
        {"d0", true, 0},
    };
    for (const Case &c : cases) {
        Items({{c.code}, {"v0"}});
        if (c.grouped)
            OneItemGroups();
        else
            Groups({{2, 2}});
        EXPECT_EQ(CanBeSubject(*context, 1, -1), c.answer) << c.code;
    }
    EXPECT_EQ(CanBeSubject(*context, 0, -1), 0);
}

TEST_F(SubjectRolesTest, DisjunctivePronounsAtTheStartAndInMidClause) {
    // "Moi, je chante": the pronoun opens the segment and a comma follows it.
    Items({{Pronoun('f'), "moi"}, {","}, {Pronoun('a'), "je"}, {"v0", "chante"}});
    OneItemGroups();
    Boundaries({1, 4});
    EXPECT_EQ(CanBeSubject(*context, 1, -1), 1);
    // "il voit eux chat": in mid-clause, nothing detaches it.
    Items({{Pronoun('a')}, {"v0"}, {Pronoun('f'), "eux"}, {"n0"}});
    OneItemGroups();
    Boundaries({1, 4});
    EXPECT_EQ(CanBeSubject(*context, 3, -1), 0);
    // After a coordinating conjunction at the end of its clause ("il et lui").
    Items({{Pronoun('a'), "il"},
           {Code0("c0", {{4, 'i'}}), "et"},
           {Pronoun('g', {{23, '+'}}), "lui"}});
    OneItemGroups();
    Boundaries({1, 3});
    EXPECT_EQ(CanBeSubject(*context, 3, -1), 1);
}

TEST_F(SubjectRolesTest, AnInvertedVerbTakesOnlyAHyphenedPronoun) {
    // "voit-il": code[17] '-' on the verb, code[9] '-' on the pronoun.
    Items({{Code0("v0", {{17, '-'}})}, {Pronoun('a', {{9, '-'}})}});
    OneItemGroups();
    Boundaries({1, 2});
    EXPECT_EQ(CanBeSubject(*context, 2, 1), 1);
    SetCodeOf(2, 9, ' ');
    EXPECT_EQ(CanBeSubject(*context, 2, 1), 0);
    // "donne-moi", "donne-lui", "donne-le", peeled before their verb: behind the hyphen only a
    // subject form is the verb's subject; the others are the imperative's objects.
    for (const char pronounCase : {'a', 'd', 'g', 'b'}) {
        Items({{Pronoun(pronounCase, {{3, 'p'}, {9, '-'}})}, {Code0("v0", {{2, 'i'}, {17, '-'}})}});
        OneItemGroups();
        Boundaries({1, 2});
        EXPECT_EQ(CanBeSubject(*context, 1, 2), pronounCase == 'a' ? 1 : 0) << pronounCase;
    }
    // «nous» and «vous» are subject and object forms alike: behind the hyphen of a question they
    // are its inverted subject («Parlez-vous anglais ?»), of an imperative its object
    // («Donnez-nous le sel.»).
    for (const char end : {'?', '.', '!'}) {
        Items({{Pronoun('i', {{3, 'p'}, {9, '-'}})},
               {Code0("v0", {{2, 'i'}, {17, '-'}})},
               {std::string(1, end) + "0"}});
        OneItemGroups();
        Boundaries({1, 3});
        W().segmentEnd = 3;
        EXPECT_EQ(CanBeSubject(*context, 1, 2), end == '?' ? 1 : 0) << end;
    }
    // A non-finite verb has no subject.
    Items({{Pronoun('a')}, {"b0"}});
    OneItemGroups();
    Boundaries({1, 2});
    EXPECT_EQ(CanBeSubject(*context, 1, 2), 0);
}

TEST_F(SubjectRolesTest, SubjectsOfAVerbByItsPersonAndThingRequirements) {
    // Class 0xAF: always.
    Items({{"\xAF"
            "0"},
           {"b0"}});
    EXPECT_EQ(CanBeSubjectOfVerb(*context, 1, 2), 1);
    EXPECT_EQ(CanBeSubjectOfVerb(*context, 1, -1), 1);
    struct Case {
        const char *name;
        char need; // the verb's code[10]
        bool personNoun;
        int answer;
    };
    const Case cases[] = {
        {"no requirement, a person", ' ', true, 1}, {"no requirement, a thing", ' ', false, 1},
        {"no person (2), a person", '2', true, 0},  {"no person (2), a thing", '2', false, 1},
        {"no thing (1), a thing", '1', false, 0},   {"no thing (1), a person", '1', true, 1},
    };
    for (const Case &c : cases) {
        Items({{Code0("n0", {{6, c.personNoun ? 'a' : 'x'}}), "homme", "N:1:man"},
               {Code0("v0", {{10, c.need}})}});
        OneItemGroups();
        Boundaries({1, 2});
        EXPECT_EQ(CanBeSubjectOfVerb(*context, 1, 2), c.answer) << c.name;
    }
    // A noun led by a preposition is marked: not a subject.
    Items({{"p0"}, {"n0", "chat", "N:1:cat"}, {"v0"}});
    Groups({{1, 2}, {3, 3}});
    Boundaries({1, 3});
    EXPECT_EQ(CanBeSubjectOfVerb(*context, 2, 3), 0);
}

TEST_F(SubjectRolesTest, DeterminedPrepositionalGroups) {
    struct Case {
        const char *name;
        std::vector<std::string> group;
        int answer;
    };
    const Case cases[] = {
        {"de + article + plural noun", {"p0", "t0", Code0("n0", {{3, 'c'}})}, 1},
        {"de + singular noun", {"p0", Code0("n0", {{3, 'a'}})}, 0},
        {"du + singular noun of kind g",
         {Code0("t0", {{4, 'c'}}), Code0("n0", {{3, 'a'}, {6, 'g'}})},
         1},
        {"no preposition", {"t0", Code0("n0", {{3, 'c'}})}, 0},
    };
    for (const Case &c : cases) {
        Items({});
        std::vector<ItemLine> lines;
        for (const std::string &code : c.group)
            lines.push_back({code});
        for (const ItemLine &line : lines) {
            auto term = std::make_unique<feframework::Term>();
            std::memcpy(term->codes.data(), Code0(line.code).data(), 30);
            std::strcpy(term->text.data(), "mot");
            ASSERT_GE(context->lexColl->Add(term.get()), 0);
            term.release();
        }
        Groups({{1, static_cast<int>(c.group.size())}});
        EXPECT_EQ(IsDeterminedPrepositionalGroup(*context, 1), c.answer) << c.name;
    }
}

} // namespace
} // namespace fexlat::testing
