// The case, gender and preposition tables of the clause network.
#include "case_resolution.h"
#include "module_tables.h"
#include "work_area.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

namespace case_resolution_test {

using namespace regenmod;

// Turns a byte value into a char through an explicit cast. Where char is signed, a constant above
// 127 such as 0xA6 would be a narrowing conversion inside the braces of the tables below and would
// not compile.
constexpr char L(unsigned value) {
    return static_cast<char>(value);
}

// The rows fall into three kinds. Governor '3' comes back whatever the letter, governor '0' hands
// back the letter itself ('r' gives 'r'), and a letter governor looks the pair up, so 'a' with 'b'
// gives '4'. A pair without a digit of its own mostly gives the governor back, as 'a' with 's'
// does, but 'z' with 0xAF gives the letter.
TEST(ResolveGovernedCase, TableRowsInOrder) {
    struct Case {
        char governor;
        char letter;
        char want;
    };
    const Case cases[] = {
        {'3', 'x', '3'},     {'3', 'r', '3'},     {'0', 'r', 'r'},     {'0', L(0xA6), L(0xA6)},
        {'a', 'b', '4'},     {'y', L(0xEF), '4'}, {'a', 'w', '5'},     {'a', 's', 'a'},
        {'f', L(0xA1), '3'}, {'t', 's', '4'},     {'t', L(0xEE), '3'}, {'f', L(0xEE), 'f'},
        {'r', 'n', '2'},     {'r', L(0xA6), '5'}, {'r', 'v', 'r'},     {L(0xE9), 'q', '3'},
        {L(0xEE), '2', '3'}, {'z', 'v', '4'},     {'z', 'p', '6'},     {'z', L(0xAF), L(0xAF)},
        {'z', 'r', 'z'},     {'q', 'b', 'q'},
    };
    SynthesisContext context;
    for (const Case &c : cases) {
        // One context serves all rows, so the governor has to be set again before every call.
        context.caseGovernor = c.governor;
        // The message goes through unsigned char and int so that a letter such as 0xA6 prints as
        // 166, not as a raw byte or a negative number.
        EXPECT_EQ(ResolveGovernedCase(context, c.letter), c.want)
            << "governor " << int(static_cast<unsigned char>(c.governor)) << " letter "
            << int(static_cast<unsigned char>(c.letter));
    }
}

// The class letter matters for code '0': class 'e' turns it into '5', while class 'n' leaves '0'.
// Code '?' gives '3' for both classes, and a code without an entry, 'x', comes back unchanged.
TEST(GovernedCaseOf, GovernmentCodesToCaseDigits) {
    struct Case {
        char code;
        char classLetter;
        char want;
    };
    const Case cases[] = {
        {'6', 'n', '0'},     {'2', 'n', '2'}, {'5', 'e', '5'},     {'?', 'n', '3'},
        {'?', 'e', '3'},     {'i', 'v', '3'}, {L(0xAC), 'n', '5'}, {'8', 'n', '5'},
        {L(0xE8), 'n', '4'}, {'k', 'n', '4'}, {'7', 'n', '2'},     {L(0xE2), 'n', '2'},
        {'0', 'e', '5'},     {'0', 'n', '0'}, {'1', 'n', '1'},     {'x', 'e', 'x'},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GovernedCaseOf(c.code, c.classLetter), c.want)
            << int(static_cast<unsigned char>(c.code)) << " class " << c.classLetter;
}

// The current case is both input and output. With governor 'q', current case 'v' and letter 'i'
// the case becomes '1' and the gender 'p'. A wanted gender of '*' means the call must leave the
// gender alone. Failure does not always do so: current 0xA8 with 'r' keeps its case and reports 1,
// yet the gender has already become 'f'.
TEST(ResolveCaseAndGender, GoverningLettersAndCurrentCase) {
    struct Case {
        const char *what;
        char governor, letter, gender, current;
        char wantCase, wantGender;
        std::int16_t wantFailure;
    };
    const Case cases[] = {
        {"own case digit wins", 'r', '4', 'f', 'v', '4', 'f', 0},
        {"r with s", 'r', 's', 'm', '0', '2', 'f', 0},
        {"r with 0xAB and q", 'r', L(0xAB), 'q', '0', '2', 'f', 0},
        {"r with 0xAB", 'r', L(0xAB), 'm', '0', '2', 'n', 0},
        {"r with 0xA6 and z", 'r', L(0xA6), 'z', '0', '5', 'm', 0},
        {"r with other letter", 'r', 'w', 'n', 'v', 'w', 'n', 0},
        {"a with 0xEE", 'a', L(0xEE), 'm', '0', '4', 'p', 0},
        {"y with v keeps gender", 'y', 'v', 'f', '0', '4', '*', 0},
        {"a with 0xA6", 'a', L(0xA6), 'm', '0', '5', 'k', 0},
        {"t with 0xEE", 't', L(0xEE), 'm', 'x', '3', 'f', 0},
        {"f with 0xEE changes nothing", 'f', L(0xEE), 'm', 'x', 'x', '*', 0},
        {"f with b", 'f', 'b', 'n', '0', '4', 'm', 0},
        {"i with r", 'i', 'r', 'n', '0', '5', 'f', 0},
        {"i with other changes nothing", 'i', 'v', 'n', 'x', 'x', '*', 0},
        {"z with s", 'z', 's', 'm', '0', '6', 'f', 0},
        {"z with b", 'z', 'b', 'm', '0', '4', 'p', 0},
        {"other governor, current 0", 'q', 'w', 'n', '0', 'w', 'n', 0},
        {"current v with i", 'q', 'i', 'n', 'v', '1', 'p', 0},
        {"current v with 0xAF", 'q', L(0xAF), 'n', 'v', '4', '*', 0},
        {"current v fails", 'q', 'w', 'n', 'v', 'v', '*', 1},
        {"current 0xA8 with v", 'q', 'v', 'n', L(0xA8), 'v', 'm', 0},
        {"current 0xA8 fails after gender", 'q', 'r', 'n', L(0xA8), L(0xA8), 'f', 1},
        {"current w with r", 'q', 'r', 'n', 'w', '5', 'f', 0},
        {"current 0xAF fails after gender", 'q', 'b', 'n', L(0xAF), L(0xAF), 'p', 1},
        {"current g with 0xAB", 'q', L(0xAB), 'f', 'g', '2', 'n', 0},
        {"unknown current case fails", 'q', 'r', 'n', 'x', 'x', '*', 1},
    };
    SynthesisContext context;
    for (const Case &c : cases) {
        char caseLetter = c.current;
        // '*' and 7 are marks that no row expects as a newly written result, so an output the call
        // leaves alone shows up. The failure flag in particular has to be written as 0 on success,
        // not just raised on error.
        char gender = '*';
        std::int16_t failure = 7;
        ResolveCaseAndGender(context, c.governor, c.letter, c.gender, caseLetter, gender, failure);
        EXPECT_EQ(caseLetter, c.wantCase) << c.what;
        EXPECT_EQ(gender, c.wantGender) << c.what;
        EXPECT_EQ(failure, c.wantFailure) << c.what;
    }
}

// With agreement guaranteed, the rows isolate the choice of gender, which depends on the governor,
// the letter and the incoming gender together: '2' with 0xAB gives 'f' for gender 'q' but 'n' for
// gender 'm'.
TEST(ResolveCaseAndGender, DigitGovernorTakesTheCaseWhenTheLettersAgree) {
    struct Case {
        char governor, letter, gender;
        char wantGender;
    };
    const Case cases[] = {
        {'2', 's', 'm', 'f'},     {'2', 'r', 'm', 'p'}, {'2', L(0xAB), 'q', 'f'},
        {'2', L(0xAB), 'm', 'n'}, {'4', 'b', 'm', 'p'}, {'4', 'd', 'f', 'm'},
        {'5', L(0xA6), 'f', 'm'}, {'6', 'k', 'q', 'f'}, {'6', 'k', 'n', 'm'},
        {'3', L(0xA6), 'm', 'p'}, {'1', 'x', 'n', 'n'},
    };
    SynthesisContext context;
    for (const Case &c : cases) {
        // The current case equal to the governor always agrees.
        char caseLetter = c.governor;
        char gender = '*';
        std::int16_t failure = 7;
        ResolveCaseAndGender(context, c.governor, c.letter, c.gender, caseLetter, gender, failure);
        EXPECT_EQ(failure, 0) << c.governor << " " << int(static_cast<unsigned char>(c.letter));
        EXPECT_EQ(caseLetter, c.governor);
        EXPECT_EQ(gender, c.wantGender)
            << c.governor << " " << int(static_cast<unsigned char>(c.letter));
    }
}

// A failing digit governor must leave both outputs as they came in, unlike some failing letter
// governors above, which have already written the gender. The flag starts at 0 here, so the 1 has
// to come from the call.
TEST(ResolveCaseAndGender, DigitGovernorThatDoesNotAgreeLeavesCaseAndGender) {
    SynthesisContext context;
    char caseLetter = 'x';
    char gender = 'q';
    std::int16_t failure = 0;
    // 'y' stands for no case set that the accusative takes.
    ResolveCaseAndGender(context, '4', 'y', 'm', caseLetter, gender, failure);
    EXPECT_EQ(failure, 1);
    EXPECT_EQ(caseLetter, 'x');
    EXPECT_EQ(gender, 'q');
}

// Cases '2', '3' and '5' fall back to "of", "to" and "by" for the letter 'x', while '4' gives no
// preposition there. A letter equal to the case digit, as in '2' with '2', also gives an empty
// text.
TEST(PrepositionForCase, CasesAndGovernmentLetters) {
    struct Case {
        char caseDigit, letter;
        const char *want;
    };
    const Case cases[] = {
        {'2', 'x', "of"},     {'2', L(0xA1), "on"},  {'2', '2', ""},        {'2', '7', "in"},
        {'2', 's', "with"},   {'2', L(0xA6), "to"},  {'2', L(0xA7), "for"}, {'3', '3', ""},
        {'3', 'w', "in"},     {'3', L(0xEE), "for"}, {'3', 'x', "to"},      {'4', 'x', ""},
        {'4', L(0xE7), "in"}, {'4', '9', "for"},     {'4', L(0xAD), "on"},  {'4', L(0xE8), "of"},
        {'4', L(0xEF), "to"}, {'5', 'v', "in"},      {'5', 'q', "for"},     {'5', '5', ""},
        {'5', 'a', "with"},   {'5', 'r', "with"},    {'5', L(0xAB), "to"},  {'5', L(0xAC), "of"},
        {'5', L(0xE6), "as"}, {'5', 'x', "by"},      {'6', 'x', ""},        {'6', L(0xA1), ""},
        {'1', 's', ""},
    };
    for (const Case &c : cases) {
        ClauseText text;
        // The old content makes the empty rows meaningful: the call must clear the buffer, not
        // merely skip writing to it.
        std::strcpy(text.data(), "stale");
        PrepositionForCase(c.caseDigit, c.letter, text);
        EXPECT_STREQ(text.data(), c.want)
            << c.caseDigit << " " << int(static_cast<unsigned char>(c.letter));
    }
}

// A work area with blank codes and the FLEX bounds of a small table, put
// back afterwards.
class ClauseItems : public ::testing::Test {
protected:
    // Tables() is shared by the whole test program, so its FLEX part is copied before the bounds
    // are changed.
    void SetUp() override {
        savedFlex_ = Tables().flex;
        // The tests pick paradigms around these bounds: 110, 119, 120 and 150 lie between 100 and
        // 200 and count as nouns, while 250 lies above 200 and counts as an adjective.
        Tables().flex.header[15] = 100;
        Tables().flex.header[16] = 200;
        Tables().flex.header[17] = 300;
        area_ = std::make_unique<SynthesisWorkArea>();
        for (auto &code : area_->codes) {
            code.fill(' ');
            // Index 0 holds the number of positions, and the letters start at index 1, which is
            // why SetCode shifts by one.
            code[0] = 30;
        }
        for (auto &pairs : area_->pairs)
            for (auto &pair : pairs)
                pair = {0, 0, 0};
        for (auto &text : area_->texts)
            text.fill(0);
        context_.workArea = area_.get();
        context_.itemCount = 6;
    }
    void TearDown() override { Tables().flex = savedFlex_; }

    // Copies letters up to the terminating zero or the 30th position, and leaves the rest as it
    // was. Character i lands at index i + 1, the place SlotCodeAt reads for position i.
    void SetCode(int k, const char *positions) {
        for (int i = 0; positions[i] != 0 && i < 30; ++i)
            area_->codes[k][i + 1] = positions[i];
    }

    SynthesisFlexTables savedFlex_;
    // The context keeps a plain pointer to this area. Declared before the context, the area is
    // destroyed after it.
    std::unique_ptr<SynthesisWorkArea> area_;
    SynthesisContext context_;
};

// Readings count from 1 and start in form 1. The two nouns go to form 2, and the code gets 'p' at
// positions 3 and 11.
TEST_F(ClauseItems, MakeItemPluralMarksTheLeadingNounReadings) {
    area_->pairs[2][1] = {0, 110, 1};
    area_->pairs[2][2] = {0, 150, 1};
    area_->pairs[2][3] = {0, 250, 1}; // an adjective ends the run
    // This is a noun paradigm again, so its unchanged form shows that the run ends at the
    // adjective instead of skipping it.
    area_->pairs[2][4] = {0, 120, 1};
    MakeItemPlural(context_, 2);
    EXPECT_EQ(SlotCodeAt(context_, 2, 3), 'p');
    EXPECT_EQ(SlotCodeAt(context_, 2, 11), 'p');
    EXPECT_EQ(area_->pairs[2][1].form, 2);
    EXPECT_EQ(area_->pairs[2][2].form, 2);
    EXPECT_EQ(area_->pairs[2][3].form, 1);
    EXPECT_EQ(area_->pairs[2][4].form, 1);
}

TEST_F(ClauseItems, MakeItemPluralKeepsTheNumberOfAnInvariantNoun) {
    area_->pairs[3][1] = {0, 119, 1};
    // Puts 'm' at position 3 and 'e' at position 11. The first must turn into 'p' while the 'e'
    // survives, although the reading still moves to form 2.
    SetCode(3, "n  m       e");
    MakeItemPlural(context_, 3);
    EXPECT_EQ(SlotCodeAt(context_, 3, 3), 'p');
    EXPECT_EQ(SlotCodeAt(context_, 3, 11), 'e');
    EXPECT_EQ(area_->pairs[3][1].form, 2);
}

TEST_F(ClauseItems, MakeItemPluralStopsAtTheTenthReadingAndOutsideTheSlots) {
    // All triples get a noun paradigm, so nothing in the data ends the run and the limit has to
    // come from the function. Triple 0 is filled too, to show that it is not treated as a reading.
    for (int v = 0; v < kSlotTriples; ++v)
        area_->pairs[250][v] = {0, 110, 1};
    MakeItemPlural(context_, 250);
    for (int v = 1; v <= 10; ++v)
        EXPECT_EQ(area_->pairs[250][v].form, 2) << v;
    EXPECT_EQ(area_->pairs[250][0].form, 1);
    MakeItemPlural(context_, 251);
    MakeItemPlural(context_, -1);
    EXPECT_EQ(SlotCodeAt(context_, 251, 3), ' ');
}

// Both calls share one buffer, so their order matters: with 0 as the third argument "with" must
// survive, and with 4 the same text is then cleared.
TEST_F(ClauseItems, PrepositionForPhraseClearsUnderAPhraseHeadAndKeepsAChoice) {
    ClauseText pending;
    std::strcpy(pending.data(), "with");
    PrepositionForPhrase(context_, 2, 0, pending);
    EXPECT_STREQ(pending.data(), "with");
    PrepositionForPhrase(context_, 2, 4, pending);
    EXPECT_STREQ(pending.data(), "");
}

} // namespace case_resolution_test
} // namespace
