// The item compatibility tests: insertion marks, person, number and gender agreement, the
// agreement of a verb with another item, shared roles and semantic kinds. The features come
// from the items' own inflection letters; the role tests are the rule library's stand-ins,
// scripted per item.
#include "clause_builder.h"

#include "clauses/clause_workspace.h"
#include "clauses/item_compatibility.h"

#include <string>

namespace fexlat::testing {
namespace {

using namespace clauses;

class ItemCompatibilityTest : public ClauseTest {
protected:
    // Items 1 and 2 with the given codes, each its own group.
    void Two(const std::string &a, const std::string &b) {
        Items({{a}, {b}});
        OneItemGroups();
    }
    // A CodeString whose inflection letter reads as the person: verb letters for 0 to 13
    // (0xED the shared first-or-second and 0xAD the first-or-third singular forms), an
    // adjective for 14 (any person).
    static std::string PersonCode(int person) {
        const struct {
            int person;
            char letter;
        } letters[] = {{0, '0'}, {1, '\xEF'}, {2, '\xE2'}, {4, 'h'}, {12, '\xED'}, {13, '\xAD'}};
        if (person == 14)
            return "a0";
        for (const auto &l : letters)
            if (l.person == person)
                return Code0("v0", {{3, l.letter}});
        ADD_FAILURE() << "no letter for person " << person;
        return "v0";
    }
    // A noun whose inflection letter reads as the number (0 none, 1 'a', 2 'c', 3 '7').
    static std::string NumberCode(int number) {
        const char letters[] = {' ', 'a', 'c', '7'};
        return Code0("n0", {{3, letters[number]}});
    }
};

TEST_F(ItemCompatibilityTest, BracketOrQuoteCharacters) {
    for (const char c : std::string("{}()<>[]+-*/\""))
        EXPECT_EQ(IsBracketOrQuoteChar(*context, c), 1) << c;
    for (const char c : std::string(",;.:'!?a0 "))
        EXPECT_EQ(IsBracketOrQuoteChar(*context, c), 0) << c;
    // Only the low byte counts.
    EXPECT_EQ(IsBracketOrQuoteChar(*context, 0x100 | '('), 1);
    EXPECT_EQ(IsBracketOrQuoteChar(*context, 0), 0);
}

TEST_F(ItemCompatibilityTest, PersonsAgreeByTheirBitValuesAndTheSharedForms) {
    struct Case {
        int a;
        int b;
        int answer;
    };
    const Case cases[] = {
        {0, 4, 1},  {4, 0, 1},  {14, 1, 1},  {2, 14, 1}, {4, 4, 1},   {1, 2, 0},
        {1, 4, 0},  {2, 4, 0},  {12, 1, 1},  {12, 2, 1}, {12, 13, 1}, {12, 4, 0},
        {13, 1, 1}, {13, 4, 1}, {13, 12, 1}, {13, 2, 0}, {1, 12, 1},  {1, 13, 1},
        {2, 12, 1}, {2, 13, 0}, {4, 13, 1},  {4, 12, 0},
    };
    for (const Case &c : cases) {
        Two(PersonCode(c.a), PersonCode(c.b));
        EXPECT_EQ(ArePersonsCompatible(*context, 1, 2), c.answer) << c.a << " " << c.b;
    }
    // A pronoun of kind 1 (code[4]) agrees with any person.
    Two(PersonCode(1), Code0("m0", {{3, 'c'}}));
    EXPECT_EQ(ArePersonsCompatible(*context, 1, 2), 0);
    Two(PersonCode(1), Code0("m0", {{3, 'c'}, {4, '1'}}));
    EXPECT_EQ(ArePersonsCompatible(*context, 1, 2), 1);
}

TEST_F(ItemCompatibilityTest, PersonsAreReadFromEachItemsInflectionCharacter) {
    // 'x': first person plural of a verb; 'c' and 'a': third and first person pronouns.
    Two(Code0("v0", {{3, 'x'}}), Code0("m0", {{3, 'c'}}));
    EXPECT_EQ(ArePersonsCompatible(*context, 1, 2), 0);
    Two(Code0("v0", {{3, 'x'}}), Code0("m0", {{3, 'a'}}));
    EXPECT_EQ(ArePersonsCompatible(*context, 1, 2), 1);
}

TEST_F(ItemCompatibilityTest, NumbersDisagreeOnlyAsSingularAgainstPlural) {
    struct Case {
        int a;
        int b;
        int answer;
    };
    const Case cases[] = {{1, 2, 0}, {2, 1, 0}, {1, 1, 1}, {2, 2, 1}, {0, 2, 1},
                          {1, 0, 1}, {3, 1, 1}, {1, 3, 1}, {2, 3, 1}};
    for (const Case &c : cases) {
        Two(NumberCode(c.a), NumberCode(c.b));
        EXPECT_EQ(AreNumbersCompatible(*context, 1, 2, ' '), c.answer) << c.a << " " << c.b;
    }
}

// A verb form reads its number from a given character; a blank means its own code[3].
TEST_F(ItemCompatibilityTest, AVerbReadsItsNumberFromTheGivenCharacter) {
    // 0xEF: a first person singular verb; 'a' a singular noun.
    Two(Code0("v0", {{3, '\xEF'}}), Code0("n0", {{3, 'a'}}));
    EXPECT_EQ(AreNumbersCompatible(*context, 1, 2, ' '), 1);
    // The plural 'n' is read for the verb only; the noun keeps its own singular.
    EXPECT_EQ(AreNumbersCompatible(*context, 1, 2, 'n'), 0);
}

TEST_F(ItemCompatibilityTest, GendersAreReadFromCode4OfAVerbForm) {
    // 'a' masculine, 'b' feminine, 'm' either gender.
    Two(Code0("e0", {{3, 'a'}}), Code0("n0", {{3, 'b'}}));
    EXPECT_EQ(AreGendersCompatible(*context, 1, 2), 0);
    // A preposition has no gender.
    Two(Code0("p0", {{3, 'a'}}), Code0("n0", {{3, 'b'}}));
    EXPECT_EQ(AreGendersCompatible(*context, 1, 2), 1);
    // A verb-form item: its code[4] gives the gender once its code[3] has one.
    Two(Code0("v0", {{3, 'a'}, {4, 'f'}}), Code0("n0", {{3, 'b'}}));
    EXPECT_EQ(AreGendersCompatible(*context, 1, 2), 1);
    Two(Code0("v0", {{3, 'b'}, {4, 'a'}}), Code0("n0", {{3, 'b'}}));
    EXPECT_EQ(AreGendersCompatible(*context, 1, 2), 0);
    Two(Code0("e0", {{3, 'm'}}), Code0("n0", {{3, 'a'}}));
    EXPECT_EQ(AreGendersCompatible(*context, 1, 2), 1);
    Two(Code0("e0", {{3, 'a'}}), Code0("n0", {{3, 'm'}}));
    EXPECT_EQ(AreGendersCompatible(*context, 1, 2), 1);
}

TEST_F(ItemCompatibilityTest, TwoPronounsOfAPersonAndAThingDoNotAgree) {
    // code[8]: 'a' a person, 'i' a thing.
    const std::string person = Code0("m0", {{8, 'a'}});
    const std::string thing = Code0("m0", {{8, 'i'}});
    Two(person, thing);
    EXPECT_EQ(AreItemsInAgreement(*context, 1, 2), 0);
    Two(person, person);
    EXPECT_EQ(AreItemsInAgreement(*context, 1, 2), 1);
    // A noun and a pronoun: the person/thing test is not asked.
    Two(Code0("n0", {{6, 'a'}}), thing);
    EXPECT_EQ(AreItemsInAgreement(*context, 1, 2), 1);
}

TEST_F(ItemCompatibilityTest, TwoVerbsAgreeInNumberAndPerson) {
    Two(PersonCode(1), PersonCode(4));
    EXPECT_EQ(AreItemsInAgreement(*context, 1, 2), 0);
    Two(PersonCode(12), PersonCode(2));
    EXPECT_EQ(AreItemsInAgreement(*context, 1, 2), 1);
    // 's': second person plural against the singular 0xED.
    Two(PersonCode(12), Code0("v0", {{3, 's'}}));
    EXPECT_EQ(AreItemsInAgreement(*context, 1, 2), 0);
}

// With an auxiliary of class 0xEF heading its group, the verb is read as a past participle
// for the number and gender tests, and its codes are put back.
TEST_F(ItemCompatibilityTest, AVerbReadAsAParticipleGetsItsCodesBack) {
    struct Case {
        char verbLetter; // code[3]: 0xAC first, 'k' third person singular simple past
        char nounLetter; // code[3]: 'b' feminine, 'a' masculine singular
        int answer;
    };
    // code[4] 'f': a feminine participle. The participle reading agrees with a feminine noun
    // whatever the persons; against a masculine one, number and person decide.
    const Case cases[] = {{'\xAC', 'b', 1}, {'\xAC', 'a', 0}, {'k', 'a', 1}};
    for (const Case &c : cases) {
        const std::string verb = Code0("v0", {{3, c.verbLetter}, {4, 'f'}});
        Items({{"\xEF"
                "0"},
               {verb},
               {Code0("n0", {{3, c.nounLetter}})}});
        Groups({{1, 2}, {3, 3}});
        EXPECT_EQ(AreItemsInAgreement(*context, 2, 3), c.answer) << c.verbLetter << c.nounLetter;
        EXPECT_EQ(std::string(TermAt(2).codes.data(), 30), verb);
    }
}

TEST_F(ItemCompatibilityTest, APassiveAuxiliaryAsksNumberPersonAndGender) {
    // After the passive auxiliary 0xEE the participle's code[4] 'f' agrees like a noun's.
    for (const auto &[noun, answer] : {std::pair{'a', 0}, std::pair{'b', 1}}) {
        Items({{"\xEE"
                "0"},
               {Code0("v0", {{4, 'f'}})},
               {Code0("n0", {{3, noun}})}});
        Groups({{1, 2}, {3, 3}});
        EXPECT_EQ(AreItemsInAgreement(*context, 2, 3), answer) << noun;
        EXPECT_EQ(AreItemsInAgreement(*context, 3, 2), answer) << noun;
    }
}

TEST_F(ItemCompatibilityTest, CanShareRoleByTheRoleOfTheOtherGroup) {
    struct Case {
        const char *name;
        char xKind;
        bool ySubject;
        bool yObject;
        bool xSubject;
        bool xObject;
        int answer;
    };
    const Case cases[] = {
        {"subject group, x can be a subject", '0', true, false, true, false, 1},
        {"subject group, x cannot", '0', true, false, false, true, 0},
        {"object group, x can be an object", '0', false, true, false, true, 1},
        {"object group, x cannot", '0', false, true, true, false, 0},
        {"no role, x a subject", '0', false, false, true, false, 1},
        {"kind b never", 'b', true, false, true, false, 0},
        {"kind e never", 'e', true, false, true, false, 0},
    };
    for (const Case &c : cases) {
        // A noun can be the subject and the direct object of any verb, a word of class 0xAF
        // only the subject, an adjective only the object, an adverb neither.
        const char *x = c.xSubject ? (c.xObject ? "n0"
                                                : "\xAF"
                                                  "0")
                                   : (c.xObject ? "a0" : "d0");
        Items({{Code0(x, {{5, c.xKind}})}, {"v0"}, {"n0"}});
        OneItemGroups();
        ASSERT_EQ(CanBeSubject(*context, 1, -1), c.xSubject ? 1 : 0) << c.name;
        ASSERT_EQ(CanBeDirectObject(*context, 1, -1), c.xObject ? 1 : 0) << c.name;
        if (c.ySubject)
            AddSubject(*context, 3);
        if (c.yObject)
            AddDirectObject(*context, 3);
        EXPECT_EQ(CanShareRole(*context, 1, 3), c.answer) << c.name;
    }
    // A pronoun after a preposition ("avec lui") cannot take the role of a group without one.
    Items({{"p0"}, {Code0("m0", {{5, 'f'}})}, {"v0"}, {"n0"}});
    Groups({{1, 2}, {3, 3}, {4, 4}});
    EXPECT_EQ(CanShareRole(*context, 2, 4), 0);
    // The same pronoun without its preposition can.
    Items({{"d0"}, {Code0("m0", {{5, 'f'}})}, {"v0"}, {"n0"}});
    Groups({{1, 2}, {3, 3}, {4, 4}});
    EXPECT_EQ(CanShareRole(*context, 2, 4), 1);
    // An item in no group shares nothing.
    context->groups.count = 2;
    EXPECT_EQ(CanShareRole(*context, 2, 4), 0);
}

TEST_F(ItemCompatibilityTest, SemanticKindsLinkByTheirLetterSets) {
    struct Case {
        char ka;
        const char *linked;
    };
    // For each kind of a: the kinds of b it links with (of "0abcdefghij").
    const Case cases[] = {
        {'0', "abdefghij"}, {'i', "abdefghij"},   {'j', "abdefghij"}, {'b', "bdei"},
        {'c', "cdeg"},      {'d', "0abcdefghij"}, {'e', "bcdegj"},    {'f', "dfghj"},
        {'g', "cdefghj"},   {'h', "adfghij"},     {'x', ""},
    };
    const std::string kinds = "0abcdefghij";
    for (const Case &c : cases) {
        for (const char kb : kinds) {
            Two(Code0("n0", {{5, c.ka}}), Code0("n0", {{5, kb}}));
            const bool expected = std::string(c.linked).find(kb) != std::string::npos;
            EXPECT_EQ(AreSemanticallyCompatible(*context, 1, 2), expected ? 1 : 0)
                << c.ka << " " << kb;
        }
    }
}

TEST_F(ItemCompatibilityTest, KindALinksWithFAndGWhenTheOtherCanBeASubject) {
    // A noun in no group is no subject; in a group of its own it is.
    Two(Code0("n0", {{5, 'a'}}), Code0("n0", {{5, 'f'}}));
    context->groups.count = 1;
    EXPECT_EQ(AreSemanticallyCompatible(*context, 1, 2), 0);
    OneItemGroups();
    EXPECT_EQ(AreSemanticallyCompatible(*context, 1, 2), 1);
    // With '+' at code[23] the two must also agree.
    Two(Code0("n0", {{3, 'a'}, {5, 'a'}}), Code0("n0", {{3, 'c'}, {5, 'g'}, {23, '+'}}));
    EXPECT_EQ(AreSemanticallyCompatible(*context, 1, 2), 0);
}

TEST_F(ItemCompatibilityTest, APersonOnlyAndAThingOnlyAreNeverCompatible) {
    // code[6] 'a': a noun of a person; a plain noun is a thing.
    Two(Code0("n0", {{5, 'd'}, {6, 'a'}}), Code0("n0", {{5, 'd'}}));
    EXPECT_EQ(AreSemanticallyCompatible(*context, 1, 2), 0);
    EXPECT_EQ(AreSemanticallyCompatible(*context, 2, 1), 0);
    // A noun with a rendering marked 0xF0 is neither.
    Items({{Code0("n0", {{5, 'd'}, {6, 'a'}}), "mot", "L:0:\xF0it"}, {Code0("n0", {{5, 'd'}})}});
    OneItemGroups();
    EXPECT_EQ(AreSemanticallyCompatible(*context, 1, 2), 1);
}

} // namespace
} // namespace fexlat::testing
