/*
 * Works out which letter, number and form a Russian word must take to agree with another item.
 * NounTableEntry turns a paradigm into a letter and digit; GetNounAgreementInfo picks the first
 * usable paradigm of an item, and GetAgreementFeatures combines that with the item's class code to
 * add person and number. MapFormCodeByAgreement goes on from digit and case slot to a form code
 * through kFormSlotTable. Results travel through reference parameters, and the items themselves
 * are not written.
 */
#include "transfer/agreement_lookup.h"

#include "code_positions.h"
#include "data_files.h"
#include "platform/oem_literal.h"
#include "translation_context.h"
#include "wordclass/clause_workspace.h"

namespace erxlat {

namespace {

// The first form codes of the adjective and participle blocks, highest
// first; a code below 21 belongs to no block.
constexpr int kBlockStarts[] = {163, 137, 73, 47, 21};
// A form code above this carries a flag, which is taken off to find the block and added back to
// the result; 1000 itself counts as unflagged.
constexpr int kFlagOffset = 1000;
// The paradigm of the pronoun "оно".
constexpr int kNeuterPronoun = 196;

// The FLEX noun-table letter and digit of a noun paradigm 1..300.
bool NounTableEntry(int paradigm, char &letter, char &digit) {
    const FlexTables &flex = Tables().flex;
    if (paradigm < 1 || paradigm > 300)
        return false;
    // Two bytes per paradigm, letter then digit: paradigm 3 is at bytes 4 and 5. A table that ends
    // before the digit makes the lookup fail.
    const std::size_t at = static_cast<std::size_t>(2 * (paradigm - 1));
    if (at + 1 >= flex.agreement.size())
        return false;
    // An entry the table leaves empty reads as the default agreement, so that
    // no zero byte reaches a CodeString.
    letter = flex.agreement[at] != 0 ? static_cast<char>(flex.agreement[at]) : 'm';
    digit = flex.agreement[at + 1] != 0 ? static_cast<char>(flex.agreement[at + 1]) : '0';
    return true;
}

} // namespace

std::int16_t MapFormCodeByAgreement(TranslationContext &, int f, char c, int s, int o) {
    // Codes below 21 keep base 0. For f = 1050 the flag comes off, 50 falls in the block starting
    // at 47, and base becomes 46 + 1000; digit '1' in slot 4 then gives 1050 again.
    int base = 0;
    if (f >= 21) {
        int flag = 0;
        int plain = f;
        if (plain > kFlagOffset) {
            plain -= kFlagOffset;
            flag = kFlagOffset;
        }
        int start = 21;
        for (int candidate : kBlockStarts) {
            if (plain >= candidate) {
                start = candidate;
                break;
            }
        }
        base = start - 1 + flag;
    }
    if (s < 1 || s > 12)
        return static_cast<std::int16_t>(f + o);
    if (c >= '1' && c <= '6')
        return static_cast<std::int16_t>(
            base +
            kFormSlotTable[static_cast<std::size_t>(c - '1')][static_cast<std::size_t>(s - 1)]);
    return static_cast<std::int16_t>(f + o + (o >= 4 ? 1 : 0));
}

void GetNounAgreementInfo(TranslationContext &context, int item, char &letter, char &digit,
                          std::int16_t &form) {
    const SentenceItem &it = ReadItem(context, item);
    for (int k = 0; k < kItemPairs && it.paradigms[k] != 0; ++k) {
        const int p = it.paradigms[k];
        // A paradigm of 300 or above is passed over and the next pair gets its chance; letter and
        // digit are written only when the lookup succeeds.
        if (p >= 300 || !NounTableEntry(p, letter, digit))
            continue;
        if (p == 168 || p == 169)
            digit = '3';
        if (digit == '2')
            letter = '0';
        form = it.forms[k];
        return;
    }
    // No paradigm was usable, so the number in the item's code decides. Form 0 in the second case
    // makes GetAgreementFeatures take the number from the code.
    if (CodeAt(context, item, en::noun::kNumber) == 'm') {
        letter = '0';
        digit = '1';
        form = 7;
    } else {
        letter = 'm';
        digit = '0';
        form = 0;
    }
}

void GetAgreementFeatures(TranslationContext &context, int item, char &person, char &number,
                          char &letter, char &kind, char &digit, std::int16_t &form) {
    person = '3';
    number = 'e';
    letter = '0';
    digit = '1';
    const SentenceItem &it = ReadItem(context, item);
    const unsigned char cls = CodeAt(context, item, kCodeClass);
    const int paradigm1 = it.paradigms[0];
    const int form1 = it.forms[0];
    switch (cls) {
    case 'n':
        if (CodeAt(context, item, kCodeSecondClass) == 'm') {
            number = 'm';
            digit = '0';
            return;
        }
        GetNounAgreementInfo(context, item, letter, digit, form);
        kind = 'n';
        // Forms 1 to 6 leave number at 'e'. Form 7 and above, or digit '2', give number 'm' and
        // letter '0', while digit stays as the lookup set it.
        if (form <= 6 && digit != '2') {
            if (form1 == 14 || paradigm1 == 179) {
                letter = 's';
                digit = '4';
            } else if (form == 0) {
                number = static_cast<char>(CodeAt(context, item, en::noun::kNumber));
            }
        } else {
            number = 'm';
            letter = '0';
        }
        return;
    case 'm':
        form = static_cast<std::int16_t>(form1);
        kind = 'm';
        letter = 'm';
        if (CodeAt(context, item, en::pronoun::kNumber) == 'm') {
            letter = '0';
            person = static_cast<char>(CodeAt(context, item, en::pronoun::kPerson));
            number = 'm';
        } else if (form1 == 14 || paradigm1 == 179 || paradigm1 == kNeuterPronoun) {
            // "оно" is neuter as "что" is: "Оно пришло" (the masculine gave "Оно пришёл").
            letter = 's';
            digit = '4';
        } else if (paradigm1 == 251) {
            letter = 'g';
            digit = '5';
        }
        return;
    case 'j':
        if (CodeAt(context, item, kCodeFeature) == platform::oem866("б")[0]) {
            kind = 'n';
            letter = static_cast<char>(CodeAt(context, item, en::kAgreementLetter));
            // form is written only for letter '0'; with another letter the caller's old value
            // stays.
            if (letter == '0') {
                form = 7;
                number = 'm';
            }
            return;
        }
        if (paradigm1 == 179) {
            letter = 's';
            digit = '4';
            form = 1;
            return;
        }
        break;
    default:
        break;
    }
    // Reached by class 'j' without either special case and by classes not handled above; kind
    // keeps the caller's value.
    letter = 'm';
    digit = '1';
    form = 1;
}

void GetAgreementFromCode(TranslationContext &context, int item, char &letter, char &digit) {
    digit = static_cast<char>(CodeAt(context, item, en::kAgreementDigit));
    letter = digit == '5' ? 'g' : digit == '4' ? 's' : digit == '2' ? '0' : 'm';
}

int LetterFormOffset(char letter, int base) {
    return letter == 'g' ? base + 1 : letter == 'm' ? base : base + 2;
}

} // namespace erxlat
