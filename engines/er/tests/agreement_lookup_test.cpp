// The agreement lookups: form codes mapped by agreement digit and case slot,
// the agreement of nouns from the FLEX noun table, and the features a
// subject item gives the words that agree with it.
#include "transfer/agreement_lookup.h"

#include "clause_builder.h"

#include <gtest/gtest.h>

namespace erxlat::testing {
namespace {

// Gives the lookups a small agreement table whose values the expected results below are worked out
// from. A change to an entry has to be followed in those rows.
class AgreementLookups : public ClauseChunk {
protected:
    void SetUp() override {
        ClauseChunk::SetUp();
        // Paradigm 5 feminine of digit 5, 6 masculine of digit 1, 7 a noun
        // of digit 2 (a plural-only noun), 168 of digit 1; 9 left empty.
        Entry(5, 'g', '5');
        Entry(6, 'm', '1');
        Entry(7, 's', '2');
        Entry(168, 'm', '1');
        // The feature test reaches this entry both from a noun and from a relative; both take
        // letter s and digit 4 from it.
        Entry(179, 's', '4');
    }
    // The table holds two bytes for each paradigm, the letter and then the digit, with paradigms
    // counted from 1. Paradigm 5 fills bytes 8 and 9. Paradigm 0 would give a negative index, so
    // it must not be passed.
    void Entry(int paradigm, char letter, char digit) {
        Tables().flex.agreement[static_cast<std::size_t>(2 * (paradigm - 1))] =
            static_cast<unsigned char>(letter);
        Tables().flex.agreement[static_cast<std::size_t>(2 * (paradigm - 1) + 1)] =
            static_cast<unsigned char>(digit);
    }
};

TEST_F(AgreementLookups, FormCodesByDigitAndSlot) {
    const struct {
        // The form code to map. A code above 1000 carries a flag that the result keeps: 1163 is
        // block 163 with the flag, and gives 1000 + 162 + 13 = 1175.
        int f;
        char c;
        // The case slot, usable from 1 to 12. The rows with 13 and 0 test both sides of that
        // range.
        int s;
        // The offset for the fallback, which applies when the digit or the slot is unusable. Rows
        // that find a form in the table leave it 0.
        int o;
        int want;
    } kCases[] = {
        {1, '5', 2, 0, 9},                            // no block: the table's form
        {1021, '1', 7, 0, 1040},                      // block 21 with the flag: 20 + 1000 + 20
        {50, 'x', 3, 4, 55},                          // no digit: f + o + 1 for o >= 4
        {50, 'x', 3, 3, 53},                          // ... and f + o below 4
        {50, '1', 13, 4, 54},                         // a slot outside 1..12: f + o
        {50, '1', 0, 2, 52},     {47, '3', 4, 0, 51}, // block 47: 46 + 5
        {163, '6', 10, 0, 186},                       // block 163: 162 + 24
        {140, '4', 1, 0, 150},                        // block 137: 136 + 14
        {80, '2', 3, 0, 72},                          // block 73, digit 2 has no singular: 72 + 0
        {20, '1', 12, 0, 26},                         // 20 is below every block
        {1163, '5', 6, 0, 1175},
    };
    for (const auto &c : kCases)
        EXPECT_EQ(MapFormCodeByAgreement(*context, c.f, c.c, c.s, c.o), c.want)
            << c.f << " " << c.c << " " << c.s << " " << c.o;
}

// Each item has a list of pairs, paradigm and form, and the search takes the first pair whose
// paradigm belongs to a noun. For paradigms 300 and 350 it goes on to the next pair, so {300, 1},
// {6, 2} yields the entry of 6 with form 2. With no noun pair left, an item marked plural gets
// form 7. The table gives paradigm 168 the digit 1, so the expected 3 shows that the lookup
// overrides the table there.
TEST_F(AgreementLookups, NounAgreementFromTheFlexTable) {
    const struct {
        const char *name;
        Row item;
        char letter;
        char digit;
        int form;
    } kCases[] = {
        {"first noun pair", {Code("n"), "a&b#", {{5, 3}, {6, 2}}}, 'g', '5', 3},
        {"paradigm 300 is no noun of the table",
         {Code("n"), "a&b#", {{300, 1}, {6, 2}}},
         'm',
         '1',
         2},
        {"an adjective pair is passed over", {Code("n"), "a&b#", {{350, 1}, {5, 4}}}, 'g', '5', 4},
        {"digit 2 has no letter", {Code("n"), "a#", {{7, 1}}}, '0', '2', 1},
        {"paradigms 168 and 169 are digit 3", {Code("n"), "a#", {{168, 8}}}, 'm', '3', 8},
        {"the first paradigm 0 ends the search",
         {Code("n"), "a&b#", {{0, 0}, {5, 1}}},
         'm',
         '0',
         0},
        {"no noun pair, plural", {Code("n00m"), "a#", {{350, 1}}}, '0', '1', 7},
        {"an entry the table leaves empty", {Code("n"), "a#", {{9, 2}}}, 'm', '0', 2},
    };
    for (const auto &c : kCases) {
        Items({c.item});
        // These starting values are not among the expected results, so an output the lookup fails
        // to set shows up.
        char letter = '?';
        char digit = '?';
        std::int16_t form = -1;
        GetNounAgreementInfo(*context, 1, letter, digit, form);
        EXPECT_EQ(letter, c.letter) << c.name;
        EXPECT_EQ(digit, c.digit) << c.name;
        EXPECT_EQ(form, c.form) << c.name;
    }
}

TEST_F(AgreementLookups, FeaturesBySubjectClass) {
    // A question mark, or -1 for the form, means that the lookup is expected to leave that output
    // untouched, because the test starts them with these values.
    struct Want {
        // The number comes from position 3 of the code, counted from 0, and is passed on as it
        // stands, as the x of n00x shows. A plural form overrides it: form 8 gives m although the
        // code names no number.
        char person, number, letter, kind, digit;
        // Forms from 7 up are the plural ones in these rows, so a plural pronoun or relative gets
        // 7 and a singular one can get 1.
        int form;
    };
    const struct {
        const char *name;
        Row item;
        Want want;
    } kCases[] = {
        {"feminine noun", {Code("n00e"), "a#", {{5, 2}}}, {'3', 'e', 'g', 'n', '5', 2}},
        {"noun in a plural form", {Code("n"), "a#", {{6, 8}}}, {'3', 'm', '0', 'n', '1', 8}},
        {"noun of digit 2", {Code("n"), "a#", {{7, 1}}}, {'3', 'm', '0', 'n', '2', 1}},
        {"noun of paradigm 179", {Code("n"), "a#", {{179, 1}}}, {'3', 'e', 's', 'n', '4', 1}},
        {"noun without a noun pair",
         {Code("n00x"), "a#", {{350, 1}}},
         {'3', 'x', 'm', 'n', '0', 0}},
        {"noun marked plural at 27",
         {Code("n", {{27, 'm'}}), "a#", {{5, 1}}},
         {'3', 'm', '0', '?', '0', -1}},
        {"plural pronoun", {Code("m00m1"), "a#", {{250, 7}}}, {'1', 'm', '0', 'm', '1', 7}},
        {"pronoun of paradigm 251", {Code("m"), "a#", {{251, 1}}}, {'3', 'e', 'g', 'm', '5', 1}},
        {"pronoun form 14", {Code("m"), "a#", {{250, 14}}}, {'3', 'e', 's', 'm', '4', 14}},
        {"pronoun of paradigm 196 («оно»)",
         {Code("m"), "a#", {{196, 1}}},
         {'3', 'e', 's', 'm', '4', 1}},
        {"other pronoun", {Code("m"), "a#", {{250, 1}}}, {'3', 'e', 'm', 'm', '1', 1}},
        {"relative of kind 0xA1, plural",
         {Code("j\xA1", {{9, '0'}}), "a#"},
         {'3', 'm', '0', 'n', '1', 7}},
        {"relative of kind 0xA1", {Code("j\xA1", {{9, 'g'}}), "a#"}, {'3', 'e', 'g', 'n', '1', -1}},
        {"relative of paradigm 179", {Code("j"), "a#", {{179, 3}}}, {'3', 'e', 's', '?', '4', 1}},
        {"any other item", {Code("v"), "a#", {{450, 3}}}, {'3', 'e', 'm', '?', '1', 1}},
    };
    for (const auto &c : kCases) {
        // The clause holds this one item, which is why every lookup asks for item 1.
        Items({c.item});
        Want got{'?', '?', '?', '?', '?', -1};
        std::int16_t form = -1;
        GetAgreementFeatures(*context, 1, got.person, got.number, got.letter, got.kind, got.digit,
                             form);
        EXPECT_EQ(got.person, c.want.person) << c.name;
        EXPECT_EQ(got.number, c.want.number) << c.name;
        EXPECT_EQ(got.letter, c.want.letter) << c.name;
        EXPECT_EQ(got.kind, c.want.kind) << c.name;
        EXPECT_EQ(got.digit, c.want.digit) << c.name;
        // Compared also where -1 is wanted, which proves that the form was not written.
        EXPECT_EQ(form, c.want.form) << c.name;
    }
}

// The digit at position 10 alone decides the letter: 5 gives g, 4 gives s, 2 gives 0 for no
// letter, and both 1 and 0 give m.
TEST_F(AgreementLookups, AgreementFromCodeAndLetterOffsets) {
    const struct {
        char digit;
        char letter;
    } kCases[] = {{'5', 'g'}, {'4', 's'}, {'2', '0'}, {'1', 'm'}, {'0', 'm'}};
    for (const auto &c : kCases) {
        // Only position 10 is set explicitly, so the letter has to be derived from the digit and
        // not read from the code.
        Items({{Code("n", {{10, c.digit}}), "a#"}});
        char letter = '?';
        char digit = '?';
        GetAgreementFromCode(*context, 1, letter, digit);
        EXPECT_EQ(digit, c.digit);
        EXPECT_EQ(letter, c.letter) << c.digit;
    }
    // The letter adds a step to the form given: m adds 0, g adds 1, s adds 2. The letter 0 shares
    // the step of s, so 10 becomes 12 for both.
    EXPECT_EQ(LetterFormOffset('g', 10), 11);
    EXPECT_EQ(LetterFormOffset('m', 10), 10);
    EXPECT_EQ(LetterFormOffset('s', 10), 12);
    EXPECT_EQ(LetterFormOffset('0', 10), 12);
}

} // namespace
} // namespace erxlat::testing
