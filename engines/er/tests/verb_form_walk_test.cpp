// The walk of the verb-form transfer over a span's groups: visit marks,
// cases after prepositions and conjunctions, the split of "никак",
// adjective cases, negation and infinitives of purpose.
#include "transfer/verb_form_transfer.h"

#include "verb_clause_builder.h"

#include <gtest/gtest.h>

namespace erxlat::testing {
namespace {

// Checks what TransferVerbForm does to the groups after a subject and a verb, by building a clause
// item by item and reading back texts, form codes and state. Most tests call Clause, which puts
// the subject in group 1 and the verb in group 2, so the rows under test start at group 3; Run
// then walks from group 1 to the last. The two tests that need another opening build items, groups
// and level themselves. Items marked by Visited count as already handled, but their codes can
// still steer their neighbours.
class VerbFormWalk : public VerbClause {
protected:
    // Subject (group 1) and verb (group 2) before the groups under test.
    void Clause(std::initializer_list<Row> rest) {
        std::vector<Row> rows = {{Code("m", {{3, 'e'}}), RU("он#"), {{190, 1}}},
                                 {Code("v0e"), RU("дал#"), {{500, 101}}}};
        rows.insert(rows.end(), rest.begin(), rest.end());
        ItemsFrom(rows);
        const int k = static_cast<int>(rows.size());
        std::vector<int> heads;
        for (int g = 1; g <= k; ++g)
            heads.push_back(g);
        // Each group holds exactly one item: with k = 5, last runs from 1 to 5 and lead from 0 to
        // 4. Group and item numbers therefore coincide, and the tests use one number for both.
        GroupStack &stack = context->clause.groupStack;
        stack.last[0] = 0;
        for (int g = 1; g <= k; ++g) {
            stack.last[static_cast<std::size_t>(g)] = static_cast<std::int16_t>(g);
            stack.lead[static_cast<std::size_t>(g)] = static_cast<std::int16_t>(g - 1);
        }
        stack.top = static_cast<std::int16_t>(k);
        // Zero entries stand on both sides of the used range, at 0 and at k + 1.
        stack.last[static_cast<std::size_t>(k + 1)] = 0;
        count = k;
        Level({.kind = ' ', .subjectGroup = 1, .verbGroupNo = 1, .endGroup = k}, {2});
    }
    void Run() { TransferVerbForm(*context, 1, count, count); }
    // An item that an earlier span has visited.
    static std::string Visited(std::string code) {
        // Byte 25 is the visit mark; the walk writes the same 'L' itself, as the first test checks
        // on a noun.
        code[25] = 'L';
        return code;
    }
    int count = 0;
};

// The noun's form is one more than the preposition's digit, so '4' gives form 5.
TEST_F(VerbFormWalk, NounAfterAPrepositionTakesItsCaseDigit) {
    for (char digit : {'1', '2', '4', '5'}) {
        Clause({{Visited(Code("p", {{3, digit}})), RU("к#")},
                {Code("n"), RU("дом#"), {{5, 1}}},
                {Code("."), ".#"}});
        Run();
        EXPECT_EQ(Form(4), 1 + (digit - '0')) << digit;
        EXPECT_EQ(At(4, 25), 'L');
    }
}

TEST_F(VerbFormWalk, VisitedGroupIsPassedOverWithItsCommaAndNegation) {
    for (bool visited : {false, true}) {
        Clause({{Code("d", {{2, ','}}), RU("здесь#")},
                {visited ? Visited(Code("v", {{2, 'f'}})) : Code("v", {{2, 'f'}}), RU("жил#")},
                {Code("."), ".#"}});
        // The first pass ends with 1 here, so the value is reset before the second pass, which
        // expects 0.
        State().negationPending = 0;
        Run();
        EXPECT_EQ(State().negationPending, visited ? 0 : 1) << visited;
        EXPECT_EQ(TextOf(3), RU(", здесь#"));
    }
}

TEST_F(VerbFormWalk, NegativeNikakSplitsAroundAShortPreposition) {
    struct Case {
        std::string preposition;
        std::string prepositionAfter;
        std::string wordAfter;
    };
    // The one-letter preposition goes inside the word, giving "ни с" and "как"; the six-letter one
    // and the empty text "@#" leave both items as they were.
    const Case cases[] = {
        {RU("с#"), RU("ни с#"), RU("как#")},
        {RU("против#"), RU("против#"), RU("никак#")},
        {"@#", "@#", RU("никак#")},
    };
    for (const Case &c : cases) {
        Clause({{Visited(Code("p", {{3, '4'}})), c.preposition},
                {Code("m", {{2, 'f'}}), RU("никак#"), {{32000, 0}}},
                {Code("."), ".#"}});
        Run();
        EXPECT_EQ(TextOf(3), c.prepositionAfter) << c.preposition;
        EXPECT_EQ(TextOf(4), c.wordAfter) << c.preposition;
    }
}

// Only group 4 stands right after the preposition. Group 6 gets form 5, from digit '4', through
// the noun before the conjunction.
TEST_F(VerbFormWalk, CoordinatedNounTakesTheCaseOfTheNounBeforeTheConjunction) {
    Clause({{Visited(Code("p", {{3, '4'}})), RU("с#")},
            {Code("n"), RU("брат#"), {{5, 1}}},
            {Code("c"), RU("и#")},
            {Code("n"), RU("сестра#"), {{6, 1}}},
            {Code("."), ".#"}});
    Run();
    EXPECT_EQ(Form(4), 5);
    EXPECT_EQ(Form(6), 5);
}

// The texts of groups 4 and 5 change places, and the noun behind them gets form 3 from the digit
// '2' of the moved preposition.
TEST_F(VerbFormWalk, PrepositionTwoGroupsBackMovesBehindTheConjunction) {
    Clause({{Code("n"), RU("книга#"), {{6, 1}}},
            {Visited(Code("p", {{3, '2'}})), RU("к#")},
            {Code("c"), RU("и#")},
            {Code("n"), RU("сестра#"), {{6, 1}}},
            {Code("."), ".#"}});
    Run();
    EXPECT_EQ(TextOf(4), RU("и#"));
    EXPECT_EQ(TextOf(5), RU("к#"));
    EXPECT_EQ(Form(6), 3);
}

TEST_F(VerbFormWalk, AdjectiveAfterAPrepositionShiftsItsFormsByTheCase) {
    struct Case {
        char digit;
        std::int16_t form;
    };
    // Adjective forms do not follow the noun rule of digit plus one throughout: '2' and '3' give 3
    // and 4, but '4' and '5' give 6 and 7. Of the two readings, only the first is left in the
    // text.
    for (const Case &c : {Case{'2', 3}, Case{'3', 4}, Case{'4', 6}, Case{'5', 7}}) {
        Clause({{Visited(Code("p", {{3, c.digit}})), RU("к#")},
                {Code("a"), "w" + RU("нов#") + RU("стар#"), {{310, 1}, {310, 5}}},
                {Code("."), ".#"}});
        Run();
        EXPECT_EQ(TextOf(4), RU("нов#")) << c.digit;
        EXPECT_EQ(Form(4), c.form) << c.digit;
    }
}

TEST_F(VerbFormWalk, InfinitiveOfPurposeGetsChtobyAndTheInfinitiveForm) {
    struct Case {
        std::string before;
        std::string text;
        std::int16_t form;
    };
    // The word before the infinitive is "деньги" in both cases; its class code alone decides
    // whether «чтобы» is added.
    const Case cases[] = {
        {Code("n"), RU(", чтобы купи#"), 100},
        // After a conjunction the infinitive stays as it is.
        {Code("c"), RU("купи#"), 2},
    };
    for (const Case &c : cases) {
        Clause({{Visited(c.before), RU("деньги#"), {{6, 1}}},
                {Code("i"), RU("купи#"), {{500, 2}}},
                {Code("."), ".#"}});
        Run();
        EXPECT_EQ(TextOf(4), c.text) << c.before;
        EXPECT_EQ(Form(4), c.form) << c.before;
        EXPECT_EQ(State().lastInfinitiveGroup, 4);
    }
}

TEST_F(VerbFormWalk, NounAfterAnInfinitiveTakesTheInfinitivesGovernment) {
    // The infinitive's code asks the accusative ('f' at position 15).
    Clause({{Code("c"), RU("и#")},
            {Code("i", {{5, 'a'}, {15, 'f'}}), RU("купи#"), {{500, 2}}},
            {Code("n"), RU("книга#"), {{6, 1}}},
            {Code("."), ".#"}});
    Run();
    EXPECT_EQ(Form(5), 4);
    EXPECT_EQ(State().lastInfinitiveGroup, 4);
}

// Built without Clause, because here the subject is group 2 and the verb group 3. The item has two
// readings, and becoming class 'j' leaves it with the first.
TEST_F(VerbFormWalk, FunctionWordBeforeTheSubjectBecomesAConjunction) {
    Items({{Code("0l"), RU("как#так#"), {{31500, 0}, {500, 3}}},
           {Code("m", {{3, 'e'}}), RU("он#"), {{190, 1}}},
           {Code("v0e"), RU("дал#"), {{500, 101}}},
           {Code("."), ".#"}});
    Groups({1, 2, 3, 4});
    Level({.kind = ' ', .subjectGroup = 2, .verbGroupNo = 1, .endGroup = 4}, {3});
    TransferVerbForm(*context, 1, 4, 4);
    EXPECT_EQ(At(1, 0), 'j');
    EXPECT_EQ(TextOf(1), RU("как#"));
}

TEST_F(VerbFormWalk, ParticipleOpeningTheSpanTakesTheInstrumental) {
    struct Case {
        std::string code;
        std::int16_t form;
        std::int16_t after;
    };
    // Form 1 becomes 6, the same value that case digit '4' gives an adjective. A form of 1011 or a
    // second code byte "ш" keeps the participle as it is.
    const Case cases[] = {
        {Code("e"), 1, 6},
        {Code("e"), 1011, 1011},
        {Code(RU("eш")), 1, 1},
    };
    for (const Case &c : cases) {
        Items({{c.code, RU("будучи#"), {{310, c.form}}},
               {Code("n"), RU("врач#"), {{5, 1}}},
               {Code("v0e"), RU("работа#"), {{500, 3}}},
               {Code("."), ".#"}});
        Groups({1, 2, 3, 4});
        Level({.kind = ' ', .subjectGroup = 2, .verbGroupNo = 1, .endGroup = 4}, {3});
        TransferVerbForm(*context, 1, 4, 4);
        EXPECT_EQ(Form(1), c.after) << c.code << c.form;
    }
}

TEST_F(VerbFormWalk, RelativeWordAfterAPrepositionAgreesWithItsNoun) {
    // "о которой": the relative word carries the feminine agreement data.
    Clause({{Visited(Code("p", {{3, '5'}, {4, 'h'}})), RU("о#")},
            {Code("j", {{9, 'e'}, {10, '5'}}), RU("котор#"), {{369, 1}}},
            {Code("."), ".#"}});
    // Set after Clause, which builds the level with kind ' '.
    State().levels[1].kind = 'n';
    Run();
    EXPECT_EQ(State().agreementGender, '5');
    EXPECT_EQ(State().agreementNumber, 1);
    EXPECT_EQ(Form(4), 9);
}

// The comma goes to the start of the preposition's text, although that group is already visited,
// and the conjunction's text stays unchanged.
TEST_F(VerbFormWalk, ConjunctionAfterAPrepositionGetsACommaBeforeThePreposition) {
    Clause({{Visited(Code("p")), RU("до#")}, {Code("j"), RU("того как#")}, {Code("."), ".#"}});
    Run();
    EXPECT_EQ(TextOf(3), RU(", до#"));
    EXPECT_EQ(TextOf(4), RU("того как#"));
}

} // namespace
} // namespace erxlat::testing
