/*
 * Decides whether two case letters, with or without a preposition letter, can stand for the same
 * Russian case. A case letter is a digit 1 to 6 for one case or another letter that may fit
 * several; row r of a table lists the letters that fit case r, and two letters agree when some row
 * brings them together. CodeLettersAgree compares plain cases itself and passes prepositions on to
 * PrepositionCaseAgree, which uses kDerivedRows to reduce them to a group that GroupCaseAgree can
 * test. The tables are constant and the answers are 1 or 0. Arguments are not freely
 * interchangeable, since several tests treat the two sides differently.
 */
#include "agreement_tables.h"
#include "platform/oem_literal.h"
#include "rupair/oem_text.h"

#include <array>
#include <cstring>

namespace regenmod {

namespace {

constexpr char kL = static_cast<char>(platform::oem866("л")[0]);   // л
constexpr char kYu = static_cast<char>(platform::oem866("ю")[0]);  // ю
constexpr char kI = static_cast<char>(platform::oem866("и")[0]);   // и
constexpr char kF = static_cast<char>(platform::oem866("ф")[0]);   // ф
constexpr char kYa = static_cast<char>(platform::oem866("я")[0]);  // я
constexpr char kP = static_cast<char>(platform::oem866("п")[0]);   // п
constexpr char kB = static_cast<char>(platform::oem866("б")[0]);   // б
constexpr char kG = static_cast<char>(platform::oem866("г")[0]);   // г
constexpr char kZh = static_cast<char>(platform::oem866("ж")[0]);  // ж
constexpr char kSch = static_cast<char>(platform::oem866("щ")[0]); // щ
constexpr char kTs = static_cast<char>(platform::oem866("ц")[0]);  // ц
constexpr char kN = static_cast<char>(platform::oem866("н")[0]);   // н
constexpr char kCh = static_cast<char>(platform::oem866("ч")[0]);  // ч
constexpr char kSh = static_cast<char>(platform::oem866("ш")[0]);  // ш
constexpr char kM = static_cast<char>(platform::oem866("м")[0]);   // м

// A row of letters ends at its first blank or zero byte.
struct Row {
    // Unused places are filled with zero bytes, which is where InRow stops. The longest row, case
    // 2 of kCaseTableA, uses 15 of the 16 places.
    std::array<char, 16> letters;
};

// Rows 1..6 (index 0 unused): the letters that agree with each case.
constexpr std::array<Row, 7> kCaseTableA{{
    {},
    {{'1', kL, kYu, 'v', kI, 'i', 'b', kF, kYa, 's', 'p', 'n'}},
    {{'2', kL, kYu, 'g', kP, kI, 'w', kB, kG, 'k', 'r', 'd', kYa, 's', 'n'}},
    {{'3', kYu, kI, 'w', kZh, kB, kSch, 's', kTs}},
    {{'4', 'v', kL, kG, kYu, kI, kP, 'g', 'd', 'b', kF}},
    {{'5', kI, 'w', kZh, 'r'}},
    {{'6', kYu, kSch, kI, 'w', kB, kP, 'k', 's', 'b', 'p', kF}},
}};

// The letters that stand for each case.
constexpr std::array<Row, 7> kCaseTableB{{
    {},
    {},
    {{'r'}},
    {{'i', 't', 'f', kSch, kYu, 'w', kG}},
    {{'t', 'f', 'y', 'a', 'z', kN, kCh, kYa, kSh}},
    {{'r', 'y', 'a', 'i', kL, kM, kP, 'd', kTs, 'q', 'v', kG}},
    {{'z'}},
}};

// The rows that CaseLettersCompatible reads.
constexpr std::array<Row, 7> kCaseTableC{{
    {},
    {{kL, kYu, 'v', kI, 'x'}},
    {{kL, kYu, 'g', kP, kI, 'w', kB, kG, 'k', 'r', 'd'}},
    {{kYu, kI, 'w', kZh, kB, kSch, 't'}},
    {{kG, kYu, kL, 'v', 'x', kI, 'z', kP, 'g', 't', 'y', 'd'}},
    {{kI, 'w', kZh, 'r', 'y'}},
    {{kYu, kSch, kI, 'w', 'z', kB, kP, 'k', 'g'}},
}};

// Preposition groups 1..5.
constexpr std::array<const char *, 6> kPrepositionGroups{"",      "mtkrzb", "ftqb",
                                                         "nkrdb", "prqdzb", "mn"};

// For groups 1..4 and cases 1..6 the letters that agree with the case.
constexpr std::array<std::array<Row, 7>, 5> kGroupCaseTableD{{
    {},
    {{{},
      {{'1', 'v', kYa}},
      {{'2', kG, 'd', 'g', 'n', kL, kYu}},
      {{'3', kSch, kYu}},
      {{'4', 'v', kYa, kI, 'g', kG}},
      {{'5', kZh}},
      {{'6', 'p', 'b', kSch, kYu}}}},
    {{{},
      {{'1', 'v'}},
      {{'2', kL, 'i', 'w', kYu, kB, 's', kI}},
      {{'3', 'w', kSch, kYu, kB, 's', kI}},
      {{'4', 'v'}},
      {{'5', 'w', 'r', kI}},
      {{'6', 'i', 'w', kSch, kYu, kB, 's', kI}}}},
    {{{},
      {{'1', 'v', kF}},
      {{'2', kL, 'g', kB}},
      {{'3', kB}},
      {{'4', 'v', kF}},
      {{'5', kZh}},
      {{'6', kF, kB}}}},
    {{{},
      {{'1', 'v', kL, 'i', 'b', 'd', kYu, 's', 'p'}},
      {{'2', 'k', kYa, 'r', kP, kG}},
      {{'3', kZh}},
      {{'4', 'v', kL, kG, 'b', kP, kYu}},
      {{'5'}},
      {{'6', 'k', kP}}}},
}};

// How a preposition letter outside "mpfn" is judged within one of its
// groups: for a required case among cases (null: any other) the group letter
// and case to test. A case of 0 stands for the required case itself.
struct DerivedRow {
    char preposition;
    int group; // 0: the groups without rows of their own
    rupair::OemText cases;
    char groupLetter;
    char caseLetter;
};

// 'k' in group 1 chooses its group letter and the case of 'g' from the item.
constexpr char kByItem = 1;

// The first matching row wins, so a row without cases must stay behind the others of its
// preposition and group. For 'd' in group 3, a required 'g' gives 'n' with '2', while '5' falls
// through to 'n' with '0'. Where no such last row exists, as for 'r', other cases find nothing.
constexpr DerivedRow kDerivedRows[] = {
    {'d', 3, rupair::Ru("2gл"), 'n', '2'},  {'d', 3, rupair::OemText{}, 'n', '0'},
    {'d', 0, rupair::Ru("z"), 'p', '4'},    {'d', 0, rupair::Ru("л"), 'p', 'v'},
    {'d', 0, rupair::OemText{}, 'p', '0'},  {'k', 1, rupair::Ru("2356"), kByItem, 0},
    {'k', 1, rupair::Ru("4"), 'm', '4'},    {'k', 1, rupair::Ru("g"), 'm', kByItem},
    {'k', 1, rupair::Ru("г"), 'm', kG},     {'k', 0, rupair::Ru("2g"), 'n', '2'},
    {'q', 2, rupair::Ru("sю"), 'f', kB},    {'q', 2, rupair::Ru("6z"), 'f', '6'},
    {'q', 2, rupair::Ru("iл"), 'f', '2'},   {'q', 2, rupair::Ru("r"), 'f', '5'},
    {'q', 2, rupair::OemText{}, 'f', '0'},  {'q', 0, rupair::Ru("z"), 'p', '4'},
    {'q', 0, rupair::Ru("is"), 'p', '1'},   {'q', 0, rupair::Ru("r"), 'p', '2'},
    {'q', 0, rupair::Ru("лю"), 'p', 'v'},   {'q', 0, rupair::OemText{}, 'p', '0'},
    {'r', 1, rupair::Ru("5ж"), 'm', '5'},   {'r', 3, rupair::Ru("5ж"), 'n', '5'},
    {'r', 0, rupair::Ru("3ж"), 'p', '3'},   {'t', 1, rupair::Ru("tvyzи"), 'm', 'v'},
    {'t', 0, rupair::Ru("wи"), 'f', 'w'},   {'t', 0, rupair::Ru("6z"), 'f', '6'},
    {'t', 0, rupair::Ru("2"), 'f', '2'},    {'t', 0, rupair::Ru("5y"), 'f', '5'},
    {'t', 0, rupair::Ru("rбщ"), 'f', 0},    {'t', 0, rupair::Ru("t"), 'f', '4'},
    {'t', 0, rupair::OemText{}, 'f', '0'},  {'z', 1, rupair::Ru("d"), 'm', kG},
    {'z', 1, rupair::Ru("6pbz"), 'm', '6'}, {'z', 1, rupair::Ru("2"), 'm', '2'},
    {'z', 1, rupair::Ru("5ж"), 'm', '5'},   {'z', 1, rupair::Ru("я"), 'm', 'v'},
    {'z', 1, rupair::OemText{}, 'm', '0'},  {'z', 0, rupair::Ru("pd"), 'p', '1'},
    {'z', 0, rupair::Ru("3ж"), 'p', '3'},   {'z', 0, rupair::Ru("b"), 'p', 'v'},
    {'z', 0, rupair::Ru("z"), 'p', '6'},    {'z', 0, rupair::Ru("я"), 'p', '2'},
    {'z', 0, rupair::OemText{}, 'p', '0'},
};

// Letter membership; the zero byte and the blank belong to no set.
bool In(char c, const char *set) {
    // strchr also finds the terminating zero of the set, so without the first test a zero byte
    // would count as a member.
    return c != 0 && c != ' ' && std::strchr(set, c) != nullptr;
}

bool InRow(char c, const Row &row) {
    if (c == 0 || c == ' ')
        return false;
    for (char letter : row.letters) {
        if (letter == 0 || letter == ' ')
            return false;
        if (letter == c)
            return true;
    }
    return false;
}

// 0 means "not a single case" and doubles as false in the callers' if conditions.
int CaseDigit(char c) {
    return c >= '1' && c <= '6' ? c - '0' : 0;
}

// Row 0 is empty, so lower values start at 1. A start row above 6 leaves the callers' loops
// nothing to check, and they return 0.
int FirstRow(int startRow) {
    return startRow < 1 ? 1 : startRow;
}

// These letters share row 4 with 'v' in kCaseTableA, yet must not agree with it. Callers therefore
// test for this pair before they search the rows.
bool IsGenitiveForm(char c) {
    return c == kP || c == 'g' || c == kG;
}

bool HasOwnRows(char preposition, int group) {
    for (const DerivedRow &row : kDerivedRows)
        if (row.preposition == preposition && row.group == group)
            return true;
    return false;
}

// The group letter and case for preposition p in group i; false when no row
// applies.
bool Derive(char p, int group, char x, char y, char z, char *groupLetter, char *caseLetter) {
    // Rows for the preposition's own group replace the general ones completely. 'r' in group 1
    // with case '3' finds nothing, although a general 'r' row lists '3'; that row serves 'r' in
    // group 4.
    const int rowGroup = HasOwnRows(p, group) ? group : 0;
    for (const DerivedRow &row : kDerivedRows) {
        if (row.preposition != p || row.group != rowGroup)
            continue;
        if (row.cases[0] != 0 && !In(x, row.cases.data()))
            continue;
        *groupLetter = row.groupLetter;
        if (row.groupLetter == kByItem)
            *groupLetter = (z == 'z' || y == kSch) ? 'm' : 'k';
        *caseLetter = row.caseLetter;
        // A derived case of '0' occurs in no row of kGroupCaseTableD, so GroupCaseAgree can accept
        // it only when y is '0' as well.
        if (row.caseLetter == 0)
            *caseLetter = x;
        else if (row.caseLetter == kByItem)
            *caseLetter = y == 'v' ? '2' : kG;
        return true;
    }
    return false;
}

} // namespace

int CodeLettersAgree(char x, char p, char y, char z, int startRow) {
    // 'a' on either side agrees with everything, but 'j' does so only as y.
    if (x == 'a' || In(y, "aj"))
        return 1;
    if (p == '0') {
        if (x == y)
            return 1;
        // A digit settles the matter by its own row, with no search of the others: '5' agrees with
        // 'w' but not with 'v'.
        if (const int row = CaseDigit(x))
            return InRow(y, kCaseTableA[row]) ? 1 : 0;
        // Here x is looked up in kCaseTableB, not in the table used for y. 'r' against '2' agrees;
        // row 1 of that table is empty, so a y of '1' is refused unless x equals it.
        if (const int row = CaseDigit(y))
            return InRow(x, kCaseTableB[row]) ? 1 : 0;
        // Neither letter is a digit, so one row must hold x in table B and y in table A. For 't'
        // and 'v' row 4 does; with startRow 5 that row is passed over and the answer is 0.
        for (int r = FirstRow(startRow); r <= 6; ++r)
            if (InRow(x, kCaseTableB[r]) && InRow(y, kCaseTableA[r]))
                return 1;
        return 0;
    }
    // Under 'p' the letter 'z' is narrowed to one case before any comparison: '6' if y is '6',
    // otherwise '4'.
    if (p == 'p' && x == 'z')
        x = y == '6' ? '6' : '4';
    if (p == z && x == y)
        return 1;
    return PrepositionCaseAgree(x, p, y, z);
}

int PrepositionCaseAgree(char x, char p, char y, char z) {
    if (In(p, "mpfn"))
        return GroupCaseAgree(p, x, y, z);
    // A preposition may belong to several groups, and one that agrees is enough. For p = 'k', x =
    // '5', y = 'ж', z = 'n', group 1 derives 'k' with '5'; GroupCaseAgree then finds both '5' and
    // 'ж' in row 5 of the 'n' group. Group 5 is left out because it serves only the derived letter
    // 'k'.
    for (int group = 1; group <= 4; ++group) {
        if (!In(p, kPrepositionGroups[group]))
            continue;
        char groupLetter = 0;
        char caseLetter = 0;
        if (Derive(p, group, x, y, z, &groupLetter, &caseLetter) &&
            GroupCaseAgree(groupLetter, caseLetter, y, z))
            return 1;
    }
    return 0;
}

int GroupCaseAgree(char group, char x, char y, char z) {
    static constexpr char kGroupLetters[] = "mfnpk";
    // A zero byte must be kept from strchr, which would find the end of the string and yield index
    // 6, beyond the tables.
    const char *found = group != 0 ? std::strchr(kGroupLetters, group) : nullptr;
    if (found == nullptr)
        return 0;
    int b = static_cast<int>(found - kGroupLetters) + 1;
    if ((y == 'v' && IsGenitiveForm(x)) || (x == 'v' && IsGenitiveForm(y)))
        return 0;
    // The item's own preposition letter has to belong to the group first; equal case letters alone
    // are not enough.
    if (!In(z, kPrepositionGroups[b]))
        return 0;
    if (x == y)
        return 1;
    // Group 5 has no rows in kGroupCaseTableD. The test above has limited z to 'm' or 'n', so it
    // is replaced by group 1 or group 3.
    if (b == 5)
        b = z == 'm' ? 1 : 3;
    for (int j = 1; j <= 6; ++j)
        if (InRow(y, kGroupCaseTableD[b][j]) && InRow(x, kGroupCaseTableD[b][j]))
            return 1;
    return 0;
}

int CaseLettersCompatible(char a, char b, int startRow) {
    if (a == b || a == 'a' || b == 'a')
        return 1;
    // 'x' shares row 4 of kCaseTableC with п and г, so the search below would wrongly join them.
    if ((a == 'x' && (b == kP || b == kG)) || (b == 'x' && (a == kP || a == kG)))
        return 0;
    if (const int row = CaseDigit(a))
        return InRow(b, kCaseTableC[row]) ? 1 : 0;
    if (const int row = CaseDigit(b))
        return InRow(a, kCaseTableC[row]) ? 1 : 0;
    // One row has to hold both letters. 't' and 'y' meet in row 4, so they are compatible from row
    // 1 but not when the search starts at row 5.
    for (int r = FirstRow(startRow); r <= 6; ++r)
        if (InRow(a, kCaseTableC[r]) && (b == '0' + r || InRow(b, kCaseTableC[r])))
            return 1;
    return 0;
}

int PrepositionLettersAgree(char c, char p, char q) {
    if (p == q)
        return 1;
    // 'r' stands in for 'm' in case '5' and for 'p' in case '3', but only when it is the first
    // letter. With ж the exchange works in both directions, through the next test.
    if (p == 'r' &&
        ((q == 'm' && c == '5') || (q == 'p' && c == '3') || (In(q, "pmn") && c == kZh)))
        return 1;
    if (In(p, "pmn") && q == 'r' && c == kZh)
        return 1;
    // Row p of the compatibility of "mnfkp": the letters q that agree with p.
    static constexpr const char *kCompatible[] = {"mkp", "nkp", "f", "mnkp", "p"};
    static constexpr char kLetters[] = "mnfkp";
    if (!In(p, kLetters) || !In(q, kLetters))
        return 0;
    // The order of kLetters must match the rows of kCompatible. For 'm' and 'k' the answer is 1 in
    // case '3' but 0 for л or ю.
    const int row = static_cast<int>(std::strchr(kLetters, p) - kLetters);
    if (In(q, kCompatible[row]))
        return c == kL || c == kYu ? 0 : 1;
    // A pair missing from the row still agrees if p is 'p' and the case is л, ю or '2': 'p' with
    // 'n' passes in case '2' and fails in case '3'.
    return (c == kL || c == kYu || c == '2') && p == 'p' ? 1 : 0;
}

int ShareCaseRow(char a, char b) {
    // Without this test 'v' and 'g' would agree, since row 4 of kCaseTableA holds both.
    if ((a == 'v' && IsGenitiveForm(b)) || (b == 'v' && IsGenitiveForm(a)))
        return 0;
    for (int r = 1; r <= 6; ++r)
        if (InRow(a, kCaseTableA[r]) && InRow(b, kCaseTableA[r]))
            return 1;
    return 0;
}

} // namespace regenmod
