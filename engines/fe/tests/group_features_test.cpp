// The group scans and the feature readers on hand-analysed segments: the verb of a group by
// its precedence of classes, the first modifier and class of a group, the features read from
// the inflection letters and the letters computed back from features.
#include "clause_builder.h"

#include "clauses/variant_access.h"
#include "syntax/group_scans.h"
#include "syntax/item_features.h"

#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

// The readers under test take a group number or an item position, both counted from 1, so a test
// lays out its items first and then the groups over them. The class reading stands at the front of
// an item's code, its inflection letter at index 3.
class GroupFeaturesTest : public ClauseTest {
protected:
    // The items as one group.
    void OneGroup(const std::vector<std::string> &codes) {
        // Starts from an empty list, so that the group table set at the end covers exactly the
        // codes passed in, even when a test calls this in a loop.
        Items({});
        for (const std::string &code : codes) {
            auto term = std::make_unique<feframework::Term>();
            std::memcpy(term->codes.data(), Code0(code).data(), 30);
            std::strcpy(term->text.data(), "mot");
            // The ASSERT macro returns from this helper, not from the test that called it. It
            // stands before the release so that a term the list refused is still freed by the
            // unique_ptr; after a successful Add the helper must give up the pointer, or the list
            // would hold a deleted term.
            ASSERT_GE(context->lexColl->Add(term.get()), 0);
            term.release();
        }
        Groups({{1, static_cast<int>(codes.size())}});
    }
};

// "xv" holds a noun and a verb reading (ambiguous), "xa" an adjective, a verb and a
// participle reading.
TEST_F(GroupFeaturesTest, TheGroupVerbFollowsThePrecedenceOfClasses) {
    struct Case {
        std::vector<std::string> codes;
        int verb;
    };
    // Class outranks position: v before b gives 1, and so do 0xEF before v and y before e. Between
    // equals the later item wins, as {v0, v0} gives 2. The string "\xEE" "0" is split because a
    // hex escape takes in every hex digit that follows, so the 0 would become part of it.
    const Case cases[] = {
        {{"b0", "v0"}, 2},
        {{"v0", "b0"}, 1},
        {{"v0", "xv"}, 2},
        {{"v0", "\xEE"
                "0"},
         2},
        {{"\xEF"
          "0",
          "v0"},
         1},
        {{"v0", "v0"}, 2},
        {{"n0"}, -1},
        {{"p0", "e0", "a0"}, 2},
        {{"n0", "a0", "y0"}, 3},
        {{"y0", "e0"}, 1},
        {{"xa", "n0"}, 1},
        {{"n0", "t0"}, -1},
    };
    for (const Case &c : cases) {
        OneGroup(c.codes);
        EXPECT_EQ(FindGroupVerb(*context, 1), c.verb) << c.codes[0] << " " << c.codes.size();
    }
    // A group outside the table has no verb.
    EXPECT_EQ(FindGroupVerb(*context, 2), -1);
    // The list still holds the last case with its single group 1, so 2 lies just past the table
    // and 0 just below it.
    EXPECT_EQ(FindGroupVerb(*context, 0), -1);
}

TEST_F(GroupFeaturesTest, TheFirstModifierStandsBeforeTheEndItemAndTheClassScanSeesTheEnd) {
    // A lone adjective is itself the end item of its group, so it is not reported as a modifier.
    OneGroup({"a0"});
    EXPECT_EQ(FindFirstModifierInGroup(*context, 1), -1);
    // The preposition is passed over and the article at 2 is taken before the adjective at 3.
    OneGroup({"p0", "t0", "a0", "n0"});
    EXPECT_EQ(FindFirstModifierInGroup(*context, 1), 2);
    // The adjective at 3 is the end item and the noun at 2 is no modifier, which leaves nothing to
    // find.
    OneGroup({"p0", "n0", "a0"});
    EXPECT_EQ(FindFirstModifierInGroup(*context, 1), -1);
    OneGroup({"p0", "t0", "n0"});
    EXPECT_EQ(FindClassInGroup(*context, 1, 'n'), 3);
    EXPECT_EQ(FindClassInGroup(*context, 1, 'p'), 1);
    EXPECT_EQ(FindClassInGroup(*context, 1, 'v'), -1);
}

// A non-finite verb ('0' or '1' at code[3]) takes number and person from code[20].
TEST_F(GroupFeaturesTest, ANonFiniteVerbReadsCode20) {
    struct Case {
        char at3;
        char at20;
        int number;
        int person;
    };
    // A letter in code[20] carries both features, a digit the person alone: 'n' gives number 2 and
    // person 1, while '2' gives number 0 and person 2. The third person is coded 4, and 0 means
    // that the feature is not given.
    const Case cases[] = {{'0', 'm', 1, 1}, {'1', 's', 3, 4}, {'0', '3', 0, 4}, {'1', 'n', 2, 1},
                          {'0', 't', 1, 2}, {'0', 'v', 2, 2}, {'0', ' ', 0, 0}, {'1', '2', 0, 2}};
    for (const Case &c : cases) {
        Items({{Code0("v0", {{3, c.at3}, {20, c.at20}})}});
        OneItemGroups();
        EXPECT_EQ(GetItemNumber(*context, 1, c.at3), c.number) << c.at3 << c.at20;
        EXPECT_EQ(GetItemPerson(*context, 1, c.at3), c.person) << c.at3 << c.at20;
    }
}

TEST_F(GroupFeaturesTest, AnotherLetterThanItsOwnIsReadAsANominalLetter) {
    Items({{Code0("v0", {{3, '\xEF'}, {4, 'n'}})}});
    OneItemGroups();
    EXPECT_EQ(GetItemNumber(*context, 1, '\xEF'), 1);
    // These letters give the row they stand in within the number-gender table of
    // InflectionCodesOfTheEdgeCases: 'a' is in row 1, 'n' in row 2, 'f' in row 3. The verb's own
    // 0xEF at index 3 plays no part.
    for (const auto &[letter, number] : {std::pair{'a', 1}, std::pair{'n', 2}, std::pair{'f', 3}})
        EXPECT_EQ(GetItemNumber(*context, 1, letter), number) << letter;
}

TEST_F(GroupFeaturesTest, GenderIsThreeForUnknownLettersOfCoveredClassesOnly) {
    struct Case {
        const char *code;
        char letter;
        int gender;
    };
    // The class decides how a letter is read: 'b' is feminine for n but gives 0 for k, a class
    // without gender. A letter the class does not know gives 3, not 0, so callers can tell an open
    // gender from a missing one.
    const Case cases[] = {
        {"n0", 'a', 1}, {"n0", 'b', 2}, {"n0", 'x', 3}, {"n0", ' ', 3}, {"m0", 'n', 2},
        {"m0", 'c', 1}, {"m0", 'x', 3}, {"v0", 'd', 2}, {"v0", '7', 1}, {"v0", 'm', 3},
        {"v0", 'x', 3}, {"p0", 'a', 0}, {"k0", 'b', 0}, {"e0", 's', 2}, {"a0", 'h', 1},
    };
    for (const Case &c : cases) {
        Items({{c.code}});
        OneItemGroups();
        EXPECT_EQ(GetItemGender(*context, 1, c.letter), c.gender) << c.code << " " << c.letter;
    }
}

// After the passive auxiliary 0xEE a participle agrees like a noun: 'h' masculine, 's'
// feminine, which the verb letters do not know.
TEST_F(GroupFeaturesTest, AParticipleAfterThePassiveAuxiliaryAgreesLikeANoun) {
    Items({{"\xEE"
            "0"},
           {"v0"},
           {"v0"}});
    // Item 2 shares a group with the auxiliary before it, while item 3 stands alone and serves as
    // the contrast.
    Groups({{1, 2}, {3, 3}});
    EXPECT_EQ(GetItemGender(*context, 2, 's'), 2);
    EXPECT_EQ(GetItemGender(*context, 3, 's'), 3);
    // The auxiliary's code at index 24 of the verb itself has the same effect as an auxiliary item
    // in front of it, so item 3 changes from 3 to 2 without regrouping.
    SetCodeOf(3, 24, '\xEE');
    EXPECT_EQ(GetItemGender(*context, 3, 's'), 2);
}

TEST_F(GroupFeaturesTest, PersonsOfPronounsNounsAndModifiers) {
    struct Case {
        const char *code;
        char letter;
        int person;
    };
    // For m the letter decides the person, and an unknown one gives 0. The other rows have a blank
    // letter, so their class alone decides: 14 for a, e and h, 4 for n and t, 0 for p.
    const Case cases[] = {{"m0", 'z', 14}, {"m0", 'a', 1},  {"m0", 'r', 2},  {"m0", 'u', 4},
                          {"m0", 'x', 0},  {"a0", ' ', 14}, {"e0", ' ', 14}, {"h0", ' ', 14},
                          {"n0", ' ', 4},  {"t0", ' ', 4},  {"p0", ' ', 0}};
    for (const Case &c : cases) {
        Items({{c.code}});
        OneItemGroups();
        EXPECT_EQ(GetItemPerson(*context, 1, c.letter), c.person) << c.code << " " << c.letter;
    }
}

// Every letter of the verb table reads back as the number it was written for, the tense (a
// present first-or-third form as tense 7) and the person (the shared forms as 12 or 13).
TEST_F(GroupFeaturesTest, EveryVerbLetterReadsBackAsItsFeatures) {
    const std::int16_t verb = clauses::VerbClass();
    int letters = 0;
    // Tenses 8 and 11 are left out because they have no verb letter; the edge cases below expect
    // '0' for 8 and 11.
    for (std::int16_t tense : {1, 2, 3, 4, 5, 6, 7, 9, 10})
        for (std::int16_t person : {1, 2, 4, 12, 13})
            for (std::int16_t number : {1, 2}) {
                // The letter is kept unsigned because a plain char may be signed; 0xAD would then
                // be negative and the comparisons with 0xAD and 0xE7 below would fail.
                const unsigned char letter =
                    ComputeInflectionCode(*context, verb, number, 1, person, tense, 3);
                // With form kind 3, '0' means that no letter exists for this combination. With
                // kind 0 the same character is a real answer, the non-finite form.
                if (letter == '0')
                    continue;
                ++letters;
                Items({{Code0("v0", {{3, static_cast<char>(letter)}})}});
                OneItemGroups();
                const std::string what = std::to_string(tense) + "/" + std::to_string(person) +
                                         "/" + std::to_string(number);
                EXPECT_EQ(GetItemNumber(*context, 1, letter), number) << what;
                EXPECT_EQ(GetVerbTense(*context, 1, letter), letter == 0xAD ? 7 : tense) << what;
                const bool shared12 =
                    std::string("\xED\xEE\xE9\xEA\xA9\xE4").find(static_cast<char>(letter)) !=
                    std::string::npos;
                // Letters of either shared set do not tell which person they were computed from,
                // so reading them back gives 12 or 13 even if the loop asked for person 1, 2 or 4.
                const bool shared13 = letter == 0xAD || letter == 0xE7;
                EXPECT_EQ(GetItemPerson(*context, 1, letter), shared12   ? 12
                                                              : shared13 ? 13
                                                                         : person)
                    << what;
                EXPECT_EQ(GetVerbFormKind(*context, 1, letter), 3) << what;
            }
    // Of the 90 combinations 54 have a letter. Without this count a function that answered '0'
    // throughout would pass, since every round would be skipped.
    EXPECT_EQ(letters, 54);
}

TEST_F(GroupFeaturesTest, InflectionCodesOfTheEdgeCases) {
    const std::int16_t verb = clauses::VerbClass();
    const std::int16_t noun = clauses::NounClass();
    const std::int16_t adjective = clauses::AdjectiveClass();
    // Despite the accessor's name, this class value selects the pronoun letters checked further
    // down.
    const std::int16_t pronoun = clauses::SpecialAdjectiveClass();
    // Gender does not matter for a finite verb: 0 here and 3 on the next line give the same
    // letter.
    EXPECT_EQ(ComputeInflectionCode(*context, verb, 1, 0, 13, 1, 3), 0xAD);
    EXPECT_EQ(ComputeInflectionCode(*context, verb, 1, 3, 13, 1, 3), 0xAD);
    EXPECT_EQ(ComputeInflectionCode(*context, verb, 3, 1, 1, 1, 3), '0');
    // The shared person 12 has no present plural letter.
    EXPECT_EQ(ComputeInflectionCode(*context, verb, 2, 1, 12, 1, 3), '0');
    EXPECT_EQ(ComputeInflectionCode(*context, verb, 1, 1, 1, 8, 3), '0');
    EXPECT_EQ(ComputeInflectionCode(*context, verb, 1, 1, 1, 11, 3), '0');
    EXPECT_EQ(ComputeInflectionCode(*context, verb, 1, 1, 1, -5, 3), '0');
    // Non-finite forms.
    EXPECT_EQ(ComputeInflectionCode(*context, verb, 1, 1, 0, 0, 0), '0');
    EXPECT_EQ(ComputeInflectionCode(*context, verb, 1, 1, 0, 0, 1), '1');
    EXPECT_EQ(ComputeInflectionCode(*context, verb, 2, 2, 0, 0, 2), 'd');
    EXPECT_EQ(ComputeInflectionCode(*context, verb, 3, 1, 0, 0, 2), '7');
    // Without a gender the participle takes a letter from the third column of the table below, but
    // number 3 gives 'm', the letter of row 1, and not the '0' of row 3.
    EXPECT_EQ(ComputeInflectionCode(*context, verb, 3, 0, 0, 0, 2), 'm');
    EXPECT_EQ(ComputeInflectionCode(*context, verb, 2, 0, 0, 0, 2), 'n');
    // Number-gender letters.
    const char table[3][3] = {{'a', 'b', 'm'}, {'c', 'd', 'n'}, {'7', 'f', '0'}};
    // Rows are numbers and columns genders, so n = 2 and g = 2 give 'd'. The noun is asked with
    // person, tense and form filled in and the adjective with zeros there, yet both answer from
    // the same table.
    for (std::int16_t n = 1; n <= 3; ++n)
        for (std::int16_t g = 1; g <= 3; ++g) {
            EXPECT_EQ(ComputeInflectionCode(*context, noun, n, g, 4, 1, 3), table[n - 1][g - 1]);
            EXPECT_EQ(ComputeInflectionCode(*context, adjective, n, g, 0, 0, 0),
                      table[n - 1][g - 1]);
        }
    // Number or gender just outside 1 to 3 must give '0' and not a neighbouring cell.
    for (const auto &[n, g] : {std::pair{0, 1}, std::pair{4, 1}, std::pair{1, 0}, std::pair{1, 9}})
        EXPECT_EQ(ComputeInflectionCode(*context, noun, static_cast<std::int16_t>(n),
                                        static_cast<std::int16_t>(g), 4, 1, 3),
                  '0');
    // Pronoun letters.
    EXPECT_EQ(ComputeInflectionCode(*context, pronoun, 3, 0, 4, 0, 0), 'g');
    EXPECT_EQ(ComputeInflectionCode(*context, pronoun, 2, 2, 4, 0, 0), 's');
    // A third person plural needs a gender to choose its letter, whereas number 3 above gets 'g'
    // without one.
    EXPECT_EQ(ComputeInflectionCode(*context, pronoun, 2, 0, 4, 0, 0), '0');
    EXPECT_EQ(ComputeInflectionCode(*context, pronoun, 1, 2, 1, 0, 0), 'm');
    EXPECT_EQ(ComputeInflectionCode(*context, pronoun, 2, 3, 2, 0, 0), 'e');
    EXPECT_EQ(ComputeInflectionCode(*context, pronoun, 1, 1, 14, 0, 0), '0');
    // Any other class value selects no table.
    EXPECT_EQ(ComputeInflectionCode(*context, clauses::kNoWordClass, 1, 1, 1, 1, 3), '0');
    // The present first-or-third form reads back as tense 7.
    Items({{Code0("v0", {{3, '\xAD'}})}});
    OneItemGroups();
    EXPECT_EQ(GetVerbTense(*context, 1, 0xAD), 7);
}

TEST_F(GroupFeaturesTest, FormKindsAndAuxiliaryClasses) {
    struct Case {
        std::string code;
        char letter;
        int kind;
        int auxiliary;
    };
    // The kind follows the letter: 'a' makes 0xEE a participle of kind 2, 'f' a finite form of
    // kind 3. The auxiliary class is 2 for the participles here, or comes from a mark at index 25.
    // The ambiguous "xv" still has a kind but gives -1 for the auxiliary, as the noun does for
    // both.
    const Case cases[] = {
        {"\xEE"
         "0",
         'f', 3, 0},
        {"\xEE"
         "0",
         'a', 2, 2},
        {"b0", '0', 0, 0},
        {"y0", '1', 1, 0},
        {"g0", ' ', 4, 0},
        {"e0", 'a', 2, 2},
        {"v0", 'h', 3, 0},
        {Code0("v0", {{25, 'S'}}), 'h', 3, 1},
        {Code0("v0", {{25, 'p'}}), 'h', 3, 2},
        {"n0", 'a', -1, -1},
        {"xv", '0', 0, -1},
    };
    for (const Case &c : cases) {
        // Two rows have already been through Code0 to set index 25; this second call adds the
        // letter at 3, and their expected classes 1 and 2 depend on that mark surviving.
        Items({{Code0(c.code, {{3, c.letter}})}});
        OneItemGroups();
        EXPECT_EQ(GetVerbFormKind(*context, 1, c.letter), c.kind) << c.code << c.letter;
        EXPECT_EQ(GetAuxiliaryClass(*context, 1), c.auxiliary) << c.code << c.letter;
    }
}

TEST_F(GroupFeaturesTest, TheAuxiliaryClassIsWrittenOnTheGroupsEndItem) {
    Items({{"\xEF"
            "0"},
           {"v0"},
           {"n0"}});
    Groups({{1, 2}, {3, 3}});
    for (std::int16_t cls : {0, 3, -1})
        SetGroupAuxiliaryClass(*context, 1, cls);
    // One check covers the three calls above: 0, 3 and -1 must leave the mark blank.
    EXPECT_EQ(CodeAt(2, 25), ' ');
    SetGroupAuxiliaryClass(*context, 1, 1);
    EXPECT_EQ(CodeAt(2, 25), 's');
    EXPECT_EQ(CodeAt(1, 25), ' ');
    SetGroupAuxiliaryClass(*context, 1, 2);
    EXPECT_EQ(CodeAt(2, 25), 'p');
    // A group outside the table writes nothing.
    SetGroupAuxiliaryClass(*context, 3, 1);
    // Item 3 exists although group 3 does not, so a writer that mistook the group number for an
    // item position would be caught here.
    EXPECT_EQ(CodeAt(3, 25), ' ');
}

TEST_F(GroupFeaturesTest, TenseClassesInCommon) {
    struct Case {
        int t;
        int u;
        int common;
    };
    // Classes 7, 9 and 10 cover several tenses: 7 matches 1 and 6, 9 matches 1 and 3, 10 matches 1
    // and 4. Where 7 meets 9 the answer is 6, although both also match 1. Class 8 does not match
    // even itself, and 0 stands for nothing in common.
    const Case cases[] = {{1, 9, 1},  {2, 2, 2},  {2, 5, 0}, {3, 9, 3}, {4, 10, 4}, {6, 7, 6},
                          {7, 1, 1},  {7, 9, 6},  {7, 3, 0}, {9, 7, 6}, {9, 3, 3},  {10, 7, 1},
                          {10, 4, 4}, {10, 6, 0}, {8, 8, 0}, {0, 1, 0}, {-1, 1, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(MatchTenseClasses(static_cast<std::int16_t>(c.t), static_cast<std::int16_t>(c.u)),
                  c.common)
            << c.t << " " << c.u;
}

} // namespace
} // namespace fexlat::testing
