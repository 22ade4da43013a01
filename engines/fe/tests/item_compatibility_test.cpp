// The item compatibility tests: insertion marks, person, number and gender agreement, the
// agreement of a verb with another item, shared roles and semantic kinds. The feature readers
// are the rule library's stand-ins, scripted per item and inflection character.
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
    void Person(int item, int person) {
        ScriptStandin(RuleStandin::GetItemPerson, static_cast<std::int16_t>(person), {item});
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
        {2, 12, 1}, {2, 13, 0}, {4, 13, 1},  {4, 12, 0}, {7, 1, 1},
    };
    Two("v0", "m0");
    for (const Case &c : cases) {
        ClearStandinScripts();
        Person(1, c.a);
        Person(2, c.b);
        EXPECT_EQ(ArePersonsCompatible(*context, 1, 2), c.answer) << c.a << " " << c.b;
    }
    // A pronoun of kind e or 1 agrees with any person.
    ClearStandinScripts();
    Person(1, 1);
    Person(2, 4);
    ScriptStandin(RuleStandin::IsKindEOr1Item, 1, {2});
    EXPECT_EQ(ArePersonsCompatible(*context, 1, 2), 1);
}

TEST_F(ItemCompatibilityTest, PersonsAreReadFromEachItemsInflectionCharacter) {
    Two(Code0("v0", {{3, 'x'}}), Code0("m0", {{3, 'y'}}));
    RecordStandinCalls();
    ArePersonsCompatible(*context, 1, 2);
    EXPECT_EQ(RecordedCallsOf(RuleStandin::GetItemPerson),
              (std::vector<std::string>{"1," + std::to_string('x'), "2," + std::to_string('y')}));
}

TEST_F(ItemCompatibilityTest, NumbersDisagreeOnlyAsSingularAgainstPlural) {
    struct Case {
        int a;
        int b;
        int answer;
    };
    const Case cases[] = {{1, 2, 0}, {2, 1, 0}, {1, 1, 1}, {2, 2, 1}, {0, 2, 1},
                          {1, 0, 1}, {3, 1, 1}, {1, 3, 1}, {2, 3, 1}};
    Two(Code0("n0", {{3, 'a'}}), Code0("n0", {{3, 'b'}}));
    for (const Case &c : cases) {
        ClearStandinScripts();
        ScriptStandin(RuleStandin::GetItemNumber, static_cast<std::int16_t>(c.a), {1});
        ScriptStandin(RuleStandin::GetItemNumber, static_cast<std::int16_t>(c.b), {2});
        EXPECT_EQ(AreNumbersCompatible(*context, 1, 2, ' '), c.answer) << c.a << " " << c.b;
    }
}

// A verb form reads its number from a given character; a blank means its own code[3].
TEST_F(ItemCompatibilityTest, AVerbReadsItsNumberFromTheGivenCharacter) {
    Two(Code0("v0", {{3, 'p'}}), Code0("n0", {{3, 'a'}}));
    ScriptStandin(RuleStandin::GetItemNumber, 1, {1, 'p'});
    ScriptStandin(RuleStandin::GetItemNumber, 2, {1, 'z'});
    ScriptStandin(RuleStandin::GetItemNumber, 1, {2, 'a'});
    ScriptStandin(RuleStandin::GetItemNumber, 2, {2, 'z'});
    EXPECT_EQ(AreNumbersCompatible(*context, 1, 2, ' '), 1);
    // 'z' is read for the verb only; the noun keeps its own singular.
    EXPECT_EQ(AreNumbersCompatible(*context, 1, 2, 'z'), 0);
}

TEST_F(ItemCompatibilityTest, GendersAreReadFromCode4OfAVerbForm) {
    Two(Code0("e0", {{3, 'a'}}), Code0("n0", {{3, 'b'}}));
    ScriptStandin(RuleStandin::GetItemGender, 1, {1});
    ScriptStandin(RuleStandin::GetItemGender, 2, {2});
    EXPECT_EQ(AreGendersCompatible(*context, 1, 2), 0);
    ClearStandinScripts();
    ScriptStandin(RuleStandin::GetItemGender, 0, {1});
    ScriptStandin(RuleStandin::GetItemGender, 2, {2});
    EXPECT_EQ(AreGendersCompatible(*context, 1, 2), 1);
    // A verb-form item: its code[4] gives the gender once its code[3] has one.
    Two(Code0("v0", {{3, 'a'}, {4, 'f'}}), Code0("n0", {{3, 'b'}}));
    ClearStandinScripts();
    ScriptStandin(RuleStandin::GetItemGender, 1, {1, 'a'});
    ScriptStandin(RuleStandin::GetItemGender, 2, {1, 'f'});
    ScriptStandin(RuleStandin::GetItemGender, 2, {2});
    EXPECT_EQ(AreGendersCompatible(*context, 1, 2), 1);
    ClearStandinScripts();
    ScriptStandin(RuleStandin::GetItemGender, 3, {1});
    ScriptStandin(RuleStandin::GetItemGender, 1, {2});
    EXPECT_EQ(AreGendersCompatible(*context, 1, 2), 1);
    ClearStandinScripts();
    ScriptStandin(RuleStandin::GetItemGender, 1, {1});
    ScriptStandin(RuleStandin::GetItemGender, 3, {2});
    EXPECT_EQ(AreGendersCompatible(*context, 1, 2), 1);
}

TEST_F(ItemCompatibilityTest, TwoPronounsOfAPersonAndAThingDoNotAgree) {
    Two("m0", "m0");
    ScriptStandin(RuleStandin::IsPersonItem, 1, {1});
    ScriptStandin(RuleStandin::IsThingItem, 1, {2});
    EXPECT_EQ(AreItemsInAgreement(*context, 1, 2), 0);
    ClearStandinScripts();
    ScriptStandin(RuleStandin::IsPersonItem, 1, {1});
    ScriptStandin(RuleStandin::IsPersonItem, 1, {2});
    EXPECT_EQ(AreItemsInAgreement(*context, 1, 2), 1);
    // A noun and a pronoun: the person/thing test is not asked.
    Two("n0", "m0");
    ScriptStandin(RuleStandin::IsPersonItem, 1, {1});
    ScriptStandin(RuleStandin::IsThingItem, 1, {2});
    EXPECT_EQ(AreItemsInAgreement(*context, 1, 2), 1);
}

TEST_F(ItemCompatibilityTest, TwoVerbsAgreeInNumberAndPerson) {
    Two("v0", "v0");
    Person(1, 1);
    Person(2, 4);
    EXPECT_EQ(AreItemsInAgreement(*context, 1, 2), 0);
    ClearStandinScripts();
    Person(1, 12);
    Person(2, 2);
    EXPECT_EQ(AreItemsInAgreement(*context, 1, 2), 1);
    ScriptStandin(RuleStandin::GetItemNumber, 1, {1});
    ScriptStandin(RuleStandin::GetItemNumber, 2, {2});
    EXPECT_EQ(AreItemsInAgreement(*context, 1, 2), 0);
}

// With an auxiliary of class 0xEF heading its group, the verb is read as a past participle
// for the number and gender tests, and its codes are put back.
TEST_F(ItemCompatibilityTest, AVerbReadAsAParticipleGetsItsCodesBack) {
    const std::string verb = Code0("v0", {{3, 'k'}, {4, 'f'}});
    Items({{"\xEF"
            "0"},
           {verb},
           {Code0("n0", {{3, 'b'}})}});
    Groups({{1, 2}, {3, 3}});
    ScriptStandin(RuleStandin::FindGroupVerb, 1, {1});
    ScriptStandin(RuleStandin::GetItemGender, 1, {2, 'f'});
    ScriptStandin(RuleStandin::GetItemGender, 2, {3});
    ScriptStandin(RuleStandin::GetItemGender, 1, {2, 'k'});
    RecordStandinCalls();
    // The participle reading disagrees in gender; number and person then decide.
    EXPECT_EQ(AreItemsInAgreement(*context, 2, 3), 1);
    EXPECT_EQ(std::string(TermAt(2).codes.data(), 30), verb);
    // The number was asked of the participle reading: code[3] then held code[4]'s 'f'.
    bool askedAsParticiple = false;
    for (const std::string &call : RecordedCallsOf(RuleStandin::GetItemNumber))
        askedAsParticiple = askedAsParticiple || call == "2," + std::to_string('f');
    EXPECT_TRUE(askedAsParticiple);
    // Persons disagree too: 0.
    Person(2, 1);
    Person(3, 4);
    EXPECT_EQ(AreItemsInAgreement(*context, 2, 3), 0);
    EXPECT_EQ(std::string(TermAt(2).codes.data(), 30), verb);
}

TEST_F(ItemCompatibilityTest, APassiveAuxiliaryAsksNumberPersonAndGender) {
    Items({{"\xEE"
            "0"},
           {Code0("v0", {{4, 'f'}})},
           {"n0"}});
    Groups({{1, 2}, {3, 3}});
    ScriptStandin(RuleStandin::FindGroupVerb, 1, {1});
    ScriptStandin(RuleStandin::GetItemGender, 2, {2});
    ScriptStandin(RuleStandin::GetItemGender, 1, {3});
    EXPECT_EQ(AreItemsInAgreement(*context, 2, 3), 0);
    EXPECT_EQ(AreItemsInAgreement(*context, 3, 2), 0);
    ClearStandinScripts();
    ScriptStandin(RuleStandin::FindGroupVerb, 1, {1});
    EXPECT_EQ(AreItemsInAgreement(*context, 2, 3), 1);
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
        Items({{Code0("n0", {{5, c.xKind}})}, {"v0"}, {"n0"}});
        OneItemGroups();
        ClearStandinScripts();
        if (c.ySubject)
            AddSubject(*context, 3);
        if (c.yObject)
            AddDirectObject(*context, 3);
        ScriptStandin(RuleStandin::CanBeSubject, c.xSubject ? 1 : 0, {1});
        ScriptStandin(RuleStandin::CanBeDirectObject, c.xObject ? 1 : 0, {1});
        EXPECT_EQ(CanShareRole(*context, 1, 3), c.answer) << c.name;
    }
    // A pronoun after a preposition cannot take the role of a group without one.
    Items({{"m0"}, {"v0"}, {"n0"}});
    OneItemGroups();
    ClearStandinScripts();
    ScriptStandin(RuleStandin::CanBeSubject, 1, {1});
    ScriptStandin(RuleStandin::IsPronounAfterPreposition, 1, {1});
    EXPECT_EQ(CanShareRole(*context, 1, 3), 0);
    // An item in no group shares nothing.
    context->groups.count = 2;
    ClearStandinScripts();
    ScriptStandin(RuleStandin::CanBeSubject, 1, {1});
    EXPECT_EQ(CanShareRole(*context, 1, 3), 0);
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
            ClearStandinScripts();
            const bool expected = std::string(c.linked).find(kb) != std::string::npos;
            EXPECT_EQ(AreSemanticallyCompatible(*context, 1, 2), expected ? 1 : 0)
                << c.ka << " " << kb;
        }
    }
}

TEST_F(ItemCompatibilityTest, KindALinksWithFAndGWhenTheOtherCanBeASubject) {
    Two(Code0("n0", {{5, 'a'}}), Code0("n0", {{5, 'f'}}));
    EXPECT_EQ(AreSemanticallyCompatible(*context, 1, 2), 0);
    ScriptStandin(RuleStandin::CanBeSubject, 1, {2});
    EXPECT_EQ(AreSemanticallyCompatible(*context, 1, 2), 1);
    // With '+' at code[23] the two must also agree.
    Two(Code0("n0", {{5, 'a'}}), Code0("n0", {{5, 'g'}, {23, '+'}}));
    ScriptStandin(RuleStandin::CanBeSubject, 1, {2});
    ScriptStandin(RuleStandin::GetItemNumber, 1, {1});
    ScriptStandin(RuleStandin::GetItemNumber, 2, {2});
    EXPECT_EQ(AreSemanticallyCompatible(*context, 1, 2), 0);
}

TEST_F(ItemCompatibilityTest, APersonOnlyAndAThingOnlyAreNeverCompatible) {
    Two(Code0("n0", {{5, 'd'}}), Code0("n0", {{5, 'd'}}));
    ScriptStandin(RuleStandin::IsPersonItem, 1, {1});
    ScriptStandin(RuleStandin::IsThingItem, 1, {2});
    EXPECT_EQ(AreSemanticallyCompatible(*context, 1, 2), 0);
    EXPECT_EQ(AreSemanticallyCompatible(*context, 2, 1), 0);
    // An item that is both a person and a thing is neither only.
    ScriptStandin(RuleStandin::IsThingItem, 1, {1});
    EXPECT_EQ(AreSemanticallyCompatible(*context, 1, 2), 1);
}

} // namespace
} // namespace fexlat::testing
