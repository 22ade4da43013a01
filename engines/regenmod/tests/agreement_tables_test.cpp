// The code-letter agreement tests over the module's case and preposition
// tables.
#include "agreement_tables.h"

#include <gtest/gtest.h>

namespace {

using namespace regenmod;

// The calls are made while a table is being built, so a row already holds its result when Check
// sees it; what names the row in a failure message.
struct Case {
    const char *what;
    int got;
    int want;
};

// Uses EXPECT and not ASSERT, so one wrong row does not hide those after it.
void Check(std::initializer_list<Case> cases) {
    for (const Case &c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
}

// The second and fourth arguments are the preposition letters, here '0' and a blank for none. The
// last argument is the first table row searched: 'y' and 0xA6 meet in row 5, so a search from row
// 1 finds them and one from row 6 does not.
TEST(CodeLettersAgree, CasesWithoutPreposition) {
    Check({
        {"g in row 2", CodeLettersAgree('2', '0', 'g', ' ', 1), 1},
        {"n not in row 4", CodeLettersAgree('4', '0', 'n', ' ', 1), 0},
        {"any case 'a'", CodeLettersAgree('a', '0', '5', ' ', 1), 1},
        {"item 'j' agrees", CodeLettersAgree('3', '0', 'j', ' ', 1), 1},
        {"equal letters", CodeLettersAgree('q', '0', 'q', ' ', 1), 1},
        {"letter for case 5", CodeLettersAgree('q', '0', '5', ' ', 1), 1},
        {"letter not for case 2", CodeLettersAgree('q', '0', '2', ' ', 1), 0},
        // 'y' stands for cases 4 and 5; 0xA6 agrees with case 5 only.
        {"grouped rows from 1", CodeLettersAgree('y', '0', '\xA6', ' ', 1), 1},
        {"grouped rows from 6", CodeLettersAgree('y', '0', '\xA6', ' ', 6), 0},
        {"a blank never agrees", CodeLettersAgree('2', '0', ' ', ' ', 1), 0},
    });
}

// With prepositions the case letters alone no longer decide. 'g' and 0xA3 agree while both sides
// have 'm', and stop agreeing when the item's letter becomes 'f'.
TEST(CodeLettersAgree, CasesWithPreposition) {
    Check({
        {"z before p becomes 6", CodeLettersAgree('z', 'p', '6', 'p', 1), 1},
        {"z before p becomes 4", CodeLettersAgree('z', 'p', '4', 'p', 1), 1},
        {"same letter other case", CodeLettersAgree('2', 'm', '3', 'm', 1), 0},
        // Group 1 case 2 lists 0xA3 and 'g': they agree under preposition m.
        {"group list", CodeLettersAgree('g', 'm', '\xA3', 'm', 1), 1},
        {"item letter outside the group", CodeLettersAgree('g', 'm', '\xA3', 'f', 1), 0},
        {"v against a genitive form", CodeLettersAgree('v', 'm', 'g', 'm', 1), 0},
        // 'd' in group 3 with case 'g' is judged as 'n' with case 2.
        {"derived group n", CodeLettersAgree('g', 'd', '2', 'n', 1), 1},
        // 'k' in group 1 with case '3' and item letter 'z' is judged as 'm'.
        {"k judged as m", CodeLettersAgree('3', 'k', '\xE9', 'z', 1), 1},
        {"k judged as m, other case", CodeLettersAgree('3', 'k', '\xA6', 'z', 1), 0},
        {"k as group 5 then 1", CodeLettersAgree('4', 'k', 'v', 'm', 1), 1},
        {"b has no rows", CodeLettersAgree('2', 'b', 'g', 'm', 1), 0},
    });
}

// Digits and letters are tried in both orders, as '3' with 't' and 't' with '3', so the test must
// not depend on which side holds the digit.
TEST(CaseLettersCompatible, Rows) {
    Check({
        {"x against 0xAF", CaseLettersCompatible('x', '\xAF', 1), 0},
        {"0xA3 against x", CaseLettersCompatible('\xA3', 'x', 1), 0},
        {"equal", CaseLettersCompatible('q', 'q', 1), 1},
        {"any", CaseLettersCompatible('a', '3', 1), 1},
        {"digit row", CaseLettersCompatible('3', 't', 1), 1},
        {"digit row the other way", CaseLettersCompatible('t', '3', 1), 1},
        {"not in the digit's row", CaseLettersCompatible('1', 'w', 1), 0},
        {"shared row", CaseLettersCompatible('y', 'r', 1), 1},
        {"shared row before the start", CaseLettersCompatible('x', 'v', 2), 1},
        {"row only before the start", CaseLettersCompatible('r', '\xA6', 6), 0},
    });
}

// The first argument is the case, and it can reverse the answer for the same pair: 'r' and 'm'
// agree in case 5 but not in 3, 'p' and 'm' in case 2 but not in 1. Equal letters agree even under
// 0xAB, which rejects 'm' with 'k'.
TEST(PrepositionLettersAgree, Matrix) {
    Check({
        {"compatible but 0xAB", PrepositionLettersAgree('\xAB', 'm', 'k'), 0},
        {"compatible", PrepositionLettersAgree('2', 'm', 'k'), 1},
        {"equal", PrepositionLettersAgree('\xAB', 'q', 'q'), 1},
        {"r and m in case 5", PrepositionLettersAgree('5', 'r', 'm'), 1},
        {"r and m in case 3", PrepositionLettersAgree('3', 'r', 'm'), 0},
        {"n and r with 0xA6", PrepositionLettersAgree('\xA6', 'n', 'r'), 1},
        {"outside mnfkp", PrepositionLettersAgree('2', 'm', 'q'), 0},
        {"p against m", PrepositionLettersAgree('1', 'p', 'm'), 0},
        {"p against m in case 2", PrepositionLettersAgree('2', 'p', 'm'), 1},
        {"f against m", PrepositionLettersAgree('2', 'f', 'm'), 0},
    });
}

// Takes two letters and no start row: 'g' and 'k' meet in row 2, 'v' and 'b' in row 1.
TEST(ShareCaseRow, Rows) {
    Check({
        {"row 2", ShareCaseRow('g', 'k'), 1},
        {"no shared row", ShareCaseRow('g', '\xA6'), 0},
        {"v against g", ShareCaseRow('v', 'g'), 0},
        {"0xAF against v", ShareCaseRow('\xAF', 'v'), 0},
        {"v and b in row 1", ShareCaseRow('v', 'b'), 1},
    });
}

} // namespace
