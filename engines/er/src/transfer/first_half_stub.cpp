// Stand-ins for the operations of the first half of the clause transfer,
// built to their documented behaviour so that the rules of this folder work
// on real items; the first half's own files replace this one.
#include "transfer/first_half.h"

#include "data_files.h"
#include "transfer/group_access.h"
#include "translation_context.h"
#include "wordclass/clause_workspace.h"
#include "wordclass/item_tests.h"
#include "wordclass/text_operations.h"

#include "ersupport/strings.h"

#include <array>
#include <cstring>

namespace erxlat {

namespace {

using ersupport::CharPos;

// Rows are picked by agreement characters '1' to '6', columns by a slot number from 1 to 12; the
// value is a 1-based position inside a block of form codes. Rows '1' and '3' differ in slots 4 and
// 10 (4 and 23 against 5 and 24), and row '2' has no positions for slots 1 to 6, where the 0 makes
// the lookup return the bare base.
constexpr std::array<std::array<std::int16_t, 12>, 6> kFormSlotTable = {{
    {1, 2, 3, 4, 6, 7, 20, 21, 22, 23, 25, 26},
    {0, 0, 0, 0, 0, 0, 20, 21, 22, 23, 25, 26},
    {1, 2, 3, 5, 6, 7, 20, 21, 22, 24, 25, 26},
    {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 26},
    {8, 9, 10, 11, 12, 13, 20, 21, 22, 23, 25, 26},
    {8, 9, 10, 11, 12, 13, 20, 21, 22, 24, 25, 26},
}};

// One mode and the codes it accepts. Two of the sets are split into adjacent literals because a
// hex escape takes in every hex digit after it: "\xAB" followed directly by "a" would be read as
// one escape.
struct ModeSet {
    char mode;
    const char *set;
};

// The verb government codes that each preposition code accepts.
constexpr ModeSet kModeSets[] = {
    {'t', "r,\xAF\xA7\xED\xE9x12\xAB"
          "a;\x1D\x1F\x7F"},
    {'z', "(*\xAC\xE2/"},
    {'l', "n5#xf,\xCBm7*\"@$:="},
    {'7', "q\xEB-3jouv+"},
    {'=', "\xEE"
          "er\xE4\xEBh\xE7\xEDy&6*\xA3,?!\xEC\xEA\xB3\xB4"},
    {'f', "\xEF\xE6h8*)"},
};

} // namespace

// With c from '1' to '6' and s from 1 to 12, the result is the start of f's block plus a table
// position, and o is ignored. For f = 1050, c = '2', s = 7, the flag is 1000, the block starts at
// 47, the base is 1046 and position 20 gives 1066. An f below 21 has base 0.
std::int16_t MapFormCodeByAgreement(TranslationContext &, int f, char c, int s, int o) {
    int base = 0;
    if (f >= 21) {
        int flag = 0;
        int plain = f;
        if (plain > 1000) {
            plain -= 1000;
            flag = 1000;
        }
        int start = 21;
        if (plain >= 163)
            start = 163;
        else if (plain >= 137)
            start = 137;
        else if (plain >= 73)
            start = 73;
        else if (plain >= 47)
            start = 47;
        base = start - 1 + flag;
    }
    // A slot outside the table must leave here, since s - 1 indexes the row below.
    if (s < 1 || s > 12)
        return static_cast<std::int16_t>(f + o);
    if (c >= '1' && c <= '6')
        return static_cast<std::int16_t>(
            base +
            kFormSlotTable[static_cast<std::size_t>(c - '1')][static_cast<std::size_t>(s - 1)]);
    // Offsets from 4 up skip one position, in step with row '1' of the table: from f = 1, offset 3
    // gives 4 and offset 4 gives 6.
    return static_cast<std::int16_t>(f + o + (o >= 4 ? 1 : 0));
}

// The first paradigm from 1 to 299 decides all three results; others are passed over until a zero
// ends the list. Without such a paradigm the results come from code 3, so the outputs are set on
// every path.
void GetNounAgreementInfo(TranslationContext &context, int item, char &letter, char &digit,
                          std::int16_t &form) {
    const SentenceItem &it = ReadItem(context, item);
    const FlexTables &flex = Tables().flex;
    for (int k = 0; k < kItemPairs && it.paradigms[k] != 0; ++k) {
        const int p = it.paradigms[k];
        if (p < 1 || p >= 300)
            continue;
        // Each paradigm owns two bytes, letter then digit: paradigm 5 reads bytes 8 and 9. A table
        // too short for both gives 'm' and '1'.
        const std::size_t at = static_cast<std::size_t>(2 * (p - 1));
        letter = static_cast<char>(at + 1 < flex.agreement.size() ? flex.agreement[at] : 'm');
        digit = static_cast<char>(at + 1 < flex.agreement.size() ? flex.agreement[at + 1] : '1');
        if (p == 168 || p == 169)
            digit = '3';
        // Digit '2' carries no letter of its own, the same pairing GetAgreementFromCode makes. The
        // test follows the override for 168 and 169, so those two keep their letter.
        if (digit == '2')
            letter = '0';
        form = it.forms[k];
        return;
    }
    if (CodeAt(context, item, 3) == 'm') {
        letter = '0';
        digit = '1';
        form = 7;
    } else {
        letter = 'm';
        digit = '0';
        form = 0;
    }
}

void GetAgreementFromCode(TranslationContext &context, int item, char &letter, char &digit) {
    digit = static_cast<char>(CodeAt(context, item, 10));
    letter = digit == '5' ? 'g' : digit == '4' ? 's' : digit == '2' ? '0' : 'm';
}

// Any letter but 'g' and 'm', including the '0' that goes with digit '2', takes the third form:
// from base 10, 'm' gives 10, 'g' 11, 's' and '0' 12.
int LetterFormOffset(char letter, int base) {
    return letter == 'g' ? base + 1 : letter == 'm' ? base : base + 2;
}

// A zero code or a mode without a row is accepted by nothing.
int IsCodeInModeSet(TranslationContext &, char mode, char c) {
    if (c == 0)
        return 0;
    for (const ModeSet &row : kModeSets)
        if (row.mode == mode)
            return CharPos(static_cast<unsigned char>(c), row.set) != 0 ? 1 : 0;
    return 0;
}

// Besides setting the mark, this rewrites codes of the following groups, so it is not a plain
// query. The mark is always assigned; code is read at position 14 and left unchanged.
void GetGovernmentMark(TranslationContext &context, int g, char *code, char &mark) {
    const int p2 = GroupItem(context, g - 2);
    const int p1 = GroupItem(context, g - 1);
    const int gi = GroupItem(context, g);
    const int n1 = GroupItem(context, g + 1);
    const int n2 = GroupItem(context, g + 2);
    const int n3 = GroupItem(context, g + 3);
    if (CodeAt(context, n1, 0) == 'n') {
        if ((CodeAt(context, n1, 6) == '&' || CodeAt(context, n1, 24) == 's') &&
            CodeAt(context, n2, 0) == 'p' &&
            (CodeAt(context, n2, 4) == 'h' || CodeAt(context, n2, 4) == '8') &&
            CodeAt(context, n3, 0) != 'm') {
            // The group after the preposition hands its codes 5 and 6 to the one before it.
            SetCodeAt(context, n1, 5, CodeAt(context, n3, 5));
            SetCodeAt(context, n1, 6, CodeAt(context, n3, 6));
            if (CodeAt(context, n3, 0) == 'n' && CodeAt(context, n3, 3) == 'e')
                if (SentenceItem *it = WritableItem(context, n2))
                    std::strcpy(it->text, "#");
        } else if (CodeAt(context, n1, 6) == '&' && CodeAt(context, n2, 0) == 'n') {
            // Code 12 records that code 5 was '&', which has to happen before the next line
            // overwrites it.
            if (CodeAt(context, n1, 5) == '&')
                SetCodeAt(context, n1, 12, '&');
            SetCodeAt(context, n1, 5, CodeAt(context, n2, 5));
            SetCodeAt(context, n1, 6, CodeAt(context, n2, 6));
        }
    }
    const bool accepts =
        IsCodeInModeSet(context, static_cast<char>(CodeAt(context, gi, 4)), code[14]) != 0;
    if (CodeAt(context, n1, 0) == 'j' && CodeAt(context, n1, 1) == 0xA1 && accepts) {
        SetCodeAt(context, n1, 5, '0');
        SetCodeAt(context, n1, 6, '0');
    }
    // The order of the tests matters. An accepted 'j' group wins outright; then the previous
    // group's own code 7 counts unless it is '0'. A 'd' group with '0' there is looked through to
    // an 'e' or 'g' before it: if that one holds '5', the mark is '5', and if it holds '0', the
    // mark is '~'.
    const unsigned char c1 = CodeAt(context, p1, 0);
    if (CodeAt(context, n1, 0) == 'j' && accepts)
        mark = '0';
    else if (g >= 2 && CharPos(c1, "anegd") != 0 && CodeAt(context, p1, 7) != '0')
        mark = static_cast<char>(CodeAt(context, p1, 7));
    else if (g >= 2 && c1 == 'd' &&
             (CodeAt(context, p2, 0) == 'e' || CodeAt(context, p2, 0) == 'g'))
        mark = CodeAt(context, p2, 7) == '0' ? '~' : static_cast<char>(CodeAt(context, p2, 7));
    else if (c1 == 'e' || c1 == 'g')
        mark = '~';
    else
        mark = '0';
}

// Gives the preposition its word and letter and repeats both on a coordinated preposition further
// on. The return value is '0' on every path; without a writable item, code stays untouched.
char SetPrepositionText(TranslationContext &context, int g, char *code, char letter,
                        const char *word) {
    const int q = GroupItem(context, g);
    SentenceItem *it = WritableItem(context, q);
    if (it == nullptr)
        return '0';
    // A comma already opening the text is kept in front of the new word.
    if (it->text[0] == ',')
        ersupport::ConcatStrings(", ", word, it->text, kItemTextLength);
    else
        ersupport::CopyString(word, it->text, kItemTextLength);
    it->code[3] = letter;
    const int count = ChunkItemCount(context);
    // The search covers items q + 3 to q + 10, stops at closing punctuation, and ends at the first
    // 'p' item whether or not it matches.
    for (int k = q + 3; k <= q + 10 && k <= count; ++k) {
        const unsigned char c = CodeAt(context, k, 0);
        if (CharPos(c, "!?.:;") != 0)
            break;
        if (c != 'p')
            continue;
        if (CodeAt(context, k, 4) != '0' && CodeAt(context, k, 4) == CodeAt(context, q, 4)) {
            const unsigned char b = CodeAt(context, k - 1, 0);
            const unsigned char b2 = CodeAt(context, k - 2, 0);
            // The repeat must follow a comma or a 'c' item directly, or with a single 'd' or 'f'
            // item in between.
            if (b == ',' || b == 'c' || ((b == 'd' || b == 'f') && (b2 == ',' || b2 == 'c'))) {
                if (SentenceItem *rep = WritableItem(context, k)) {
                    rep->code[3] = letter;
                    ersupport::CopyString(it->text, rep->text, kItemTextLength);
                }
            }
        }
        break;
    }
    // Cleared after the loop, which compares against this code. The '0' put in code[14] is in none
    // of the mode sets, so a later GetGovernmentMark with the same array finds nothing accepted.
    it->code[4] = '0';
    code[14] = '0';
    return '0';
}

// The 'z' variant is the fallback when no 'r' one is found, and only then are the form codes
// adjusted by 1000. In both cases the item of group h ends up with an empty fixed text.
void KeepRMarkedVariant(TranslationContext &context, int g, int h) {
    const int v = GroupItem(context, g);
    int found = 0;
    SelectMarkedGroup(context, v, 'r', 1, found);
    if (found == 0) {
        SelectMarkedGroup(context, v, 'z', 1, found);
        AdjustGroupFormCodes(context, v, 1000);
    }
    SetItemTranslation(context, GroupItem(context, h), kFixedTextParadigm, 0, "");
}

} // namespace erxlat
