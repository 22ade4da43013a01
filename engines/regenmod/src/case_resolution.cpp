#include "case_resolution.h"

#include "agreement_tables.h"
#include "module_tables.h"
#include "work_area.h"

#include <cstring>
#include <initializer_list>

namespace regenmod {

namespace {

constexpr char L(unsigned value) {
    return static_cast<char>(value);
}

bool In(char c, std::initializer_list<unsigned> set) {
    for (unsigned v : set)
        if (c == L(v))
            return true;
    return false;
}

bool IsCaseDigit(char c) {
    return c >= '1' && c <= '6';
}

void SetText(ClauseText &text, const char *value) {
    std::strncpy(text.data(), value, text.size() - 1);
    text[text.size() - 1] = 0;
}

bool ValidSlot(const SynthesisContext &context, int k) {
    return context.workArea != nullptr && k >= 0 && k <= kLastWorkSlot;
}

// The gender that a governor digit gives the letter c with the noun's own
// gender n.
char GenderForDigit(char g, char c, char n) {
    switch (g) {
    case '4':
        if (In(c, {0xAB, 0xEE, 'b', 'i'}))
            return 'p';
        return c == 'd' ? 'm' : n;
    case '2':
        if (In(c, {'s', 'i', 0xEE}))
            return 'f';
        if (c == 'd')
            return 'm';
        if (c == 'r')
            return 'p';
        if (c == L(0xAB))
            return n == 'q' ? 'f' : 'n';
        return n;
    case '5':
        if (c == 'r')
            return 'f';
        return c == L(0xA6) ? 'm' : n;
    case '6':
        return n == 'q' ? 'f' : 'm';
    case '3':
        return c == L(0xA6) ? 'p' : n;
    default:
        return n;
    }
}

// The combination under a governor that is neither a digit nor one of the
// governing letters: decided by the current case letter.
void ResolveByCurrentCase(char c, char n, char &caseLetter, char &gender, std::int16_t &failure) {
    const char current = caseLetter;
    auto set = [&](char newCase, char newGender) {
        caseLetter = newCase;
        gender = newGender;
    };
    if (current == '0') {
        set(c, n);
    } else if (current == 'v') {
        if (c == 'v')
            set('v', n);
        else if (In(c, {'b', 'd', 0xAB, 0xEE}))
            set('v', 'p');
        else if (In(c, {'g', 0xEF}))
            set('v', 'm');
        else if (In(c, {'i', 'p', 's'}))
            set('1', 'p');
        else if (c == L(0xE4))
            set('v', 'n');
        else if (In(c, {0xA3, 0xAF}))
            caseLetter = '4';
        else
            failure = 1;
    } else if (current == L(0xA8)) {
        if (c == 'v') {
            set('v', 'm');
            return;
        }
        gender = 'f';
        if (In(c, {0xAB, 'i'}))
            caseLetter = '2';
        else if (In(c, {0xEE, 's'}))
            caseLetter = L(0xA1);
        else if (c == L(0xE9))
            caseLetter = L(0xE9);
        else
            failure = 1;
    } else if (current == 'w') {
        gender = 'f';
        if (c == 'r')
            caseLetter = '5';
        else if (In(c, {'i', 0xAB}))
            caseLetter = '2';
        else if (In(c, {'s', 0xEE}))
            caseLetter = L(0xA1);
        else if (In(c, {0xA1, 0xE9}))
            caseLetter = c;
        else
            failure = 1;
    } else if (current == L(0xA6)) {
        if (c == L(0xA6))
            set(L(0xA6), n);
        else
            failure = 1;
    } else if (current == L(0xAF)) {
        gender = 'p';
        if (c == 'r')
            caseLetter = '2';
        else if (In(c, {'k', 0xA3, 0xAF}))
            caseLetter = c;
        else
            failure = 1;
    } else if (current == 'g') {
        if (In(c, {'d', 0xA3}))
            set(L(0xA3), 'm');
        else if (c == L(0xAB))
            set('2', 'n');
        else
            failure = 1;
    } else {
        failure = 1;
    }
}

} // namespace

char SlotCodeAt(const SynthesisContext &context, int k, int pos) {
    if (!ValidSlot(context, k) || pos < 0 || pos >= 30)
        return ' ';
    return context.workArea->codes[k][pos + 1];
}

void SetSlotCodeAt(SynthesisContext &context, int k, int pos, char value) {
    if (!ValidSlot(context, k) || pos < 0 || pos >= 30)
        return;
    context.workArea->codes[k][pos + 1] = value;
}

char ResolveGovernedCase(const SynthesisContext &context, char c) {
    const char g = context.caseGovernor;
    if (IsCaseDigit(g))
        return g;
    if (g == '0')
        return c;
    if (g == 'a' || g == 'y') {
        if (In(c, {'4', 'b', 'd', 'g', 'v', 0xA3, 0xAB, 0xAF, 0xE4, 0xEE, 0xEF}))
            return '4';
        if (In(c, {'5', 'r', 'w', 0xA6}))
            return '5';
    }
    if (g == 'f' || g == 't') {
        if (In(c, {'3', 'w', 0xE9, 0xA6, 0xA1}))
            return '3';
        if (In(c, {'4', 0xAB, 'v', 'g', 0xAF, 0xA3, 's', 0xEF, 0xE4, 'd', 'b'}))
            return '4';
    }
    if (g == 't' && c == L(0xEE))
        return '3';
    if (g == 'r') {
        if (In(c, {'2', 0xAB, 'i', 'd', 0xEF, 0xEE, 'g', 's', 0xAF, 0xA3, 0xA1, 'k', 'n'}))
            return '2';
        if (In(c, {'5', 0xA6}))
            return '5';
    }
    if (In(g, {0xE9, 0xEE}))
        return '3';
    if (g == 'z') {
        if (In(c, {'4', 'd', 'g', 'v', 0xA3, 0xAB, 0xEF}))
            return '4';
        if (In(c, {'6', 'k', 'p', 's', 'w', 0xA1, 0xE9}))
            return '6';
        if (c == L(0xAF))
            return L(0xAF);
    }
    return g;
}

char GovernedCaseOf(char x, char classLetter) {
    if (x == '6')
        return '0';
    if (In(x, {'2', '3', '4', '5'}))
        return x;
    if (In(x, {'?', 0xE9, 0xEE, 'w', 'i'}))
        return '3';
    if (In(x, {'b', 0xAB, 0xAC, 0xAF, 0xE6, 'q', 'v', '8', 'r'}))
        return '5';
    if (In(x, {0xAD, 0xE7, 0xEF, 0xE8, '9', 'f', 'a', 'k'}))
        return '4';
    if (In(x, {0xA6, 0xA1, 0xE2, 0xA7, 's', '7'}))
        return '2';
    if (x == '0')
        return classLetter == 'e' ? '5' : '0';
    return x;
}

void ResolveCaseAndGender(SynthesisContext &, char g, char c, char n, char &caseLetter,
                          char &gender, std::int16_t &failure) {
    failure = 0;
    if (IsCaseDigit(c)) {
        caseLetter = c;
        gender = n;
        return;
    }
    if (IsCaseDigit(g)) {
        if (CodeLettersAgree(g, '0', caseLetter, c, 1) == 0) {
            failure = 1;
            return;
        }
        caseLetter = g;
        gender = GenderForDigit(g, c, n);
        return;
    }
    if (g == 'a' || g == 'y') {
        if (In(c, {0xAB, 0xEE, 'v', 'g', 0xAF, 0xA3, 'd', 0xEF})) {
            caseLetter = '4';
            if (In(c, {0xAB, 0xEE}))
                gender = 'p';
            else if (In(c, {'d', 'g', 0xEF}))
                gender = 'm';
        } else if (In(c, {0xA6, 'w', 'r'})) {
            caseLetter = '5';
            if (c == L(0xA6))
                gender = n == 'z' ? 'm' : 'k';
            else if (c == 'r')
                gender = 'f';
        } else {
            caseLetter = c;
            gender = n;
        }
        return;
    }
    if (g == 'f' || g == 't') {
        if (In(c, {'w', 0xE9, 0xA6, 0xA1, 's'})) {
            caseLetter = '3';
            if (c == L(0xA6))
                gender = 'p';
            else if (c == 's')
                gender = 'f';
        } else if (In(c, {0xAB, 'v', 'g', 0xAF, 0xA3, 'b', 0xE4, 'd'})) {
            caseLetter = '4';
            if (c == L(0xAB))
                gender = 'p';
            else if (In(c, {'b', 'd', 'g'}))
                gender = 'm';
        } else if (g == 't' && c == L(0xEE)) {
            caseLetter = '3';
            gender = 'f';
        }
        return;
    }
    if (g == 'i') {
        if (In(c, {0xA1, 0xEE, 0xE9, 's'})) {
            caseLetter = '3';
            if (In(c, {0xEE, 's'}))
                gender = 'f';
        } else if (c == 'r') {
            caseLetter = '5';
            gender = 'f';
        }
        return;
    }
    if (g == 'r') {
        if (In(c, {0xAB, 0xEE, 'g', 0xAF, 0xA3, 0xA1, 's', 'k', 'd', 'i'})) {
            caseLetter = '2';
            if (c == L(0xAB))
                gender = n == 'q' ? 'f' : 'n';
            else if (In(c, {0xEE, 0xA1, 's', 'i'}))
                gender = 'f';
            else if (c == 'd')
                gender = 'm';
        } else if (c == L(0xA6)) {
            caseLetter = '5';
            gender = n == 'z' ? 'm' : 'k';
        } else {
            caseLetter = c;
            gender = n;
        }
        return;
    }
    if (g == 'z') {
        if (In(c, {'v', 0xA3})) {
            caseLetter = '4';
            gender = n;
        } else if (In(c, {'b', 0xAB})) {
            caseLetter = '4';
            gender = 'p';
        } else if (In(c, {'d', 'g', 0xEF})) {
            caseLetter = '4';
            gender = 'm';
        } else if (In(c, {'k', 'w', 0xA1, 0xE9})) {
            caseLetter = '6';
            gender = n;
        } else if (c == 's') {
            caseLetter = '6';
            gender = 'f';
        } else {
            caseLetter = c;
            gender = n;
        }
        return;
    }
    ResolveByCurrentCase(c, n, caseLetter, gender, failure);
}

void PrepositionForCase(char caseDigit, char letter, ClauseText &text) {
    const char *word = "";
    switch (caseDigit) {
    case '2':
        word = letter == L(0xA1)   ? "on"
               : letter == '2'     ? ""
               : letter == '7'     ? "in"
               : letter == 's'     ? "with"
               : letter == L(0xA6) ? "to"
               : letter == L(0xA7) ? "for"
                                   : "of";
        break;
    case '3':
        word = letter == '3' ? "" : letter == 'w' ? "in" : letter == L(0xEE) ? "for" : "to";
        break;
    case '4':
        word = letter == L(0xE7)   ? "in"
               : letter == '9'     ? "for"
               : letter == L(0xAD) ? "on"
               : letter == L(0xE8) ? "of"
               : letter == L(0xEF) ? "to"
                                   : "";
        break;
    case '5':
        word = letter == 'v'                 ? "in"
               : letter == 'q'               ? "for"
               : letter == '5'               ? ""
               : In(letter, {'a', 'b', 'r'}) ? "with"
               : letter == L(0xAB)           ? "to"
               : letter == L(0xAC)           ? "of"
               : letter == L(0xE6)           ? "as"
                                             : "by";
        break;
    default:
        break;
    }
    SetText(text, word);
}

void PrepositionForPhrase(SynthesisContext &context, std::int16_t p, std::int16_t phraseHeadItem,
                          ClauseText &pendingPreposition) {
    if (phraseHeadItem != 0) {
        pendingPreposition[0] = 0;
        return;
    }
    if (pendingPreposition[0] != 0)
        return;
    const char letter = context.governorLetter;
    auto agrees = [&](char required, int k) {
        return CodeLettersAgree(required, '0', SlotCodeAt(context, k, 1), SlotCodeAt(context, k, 3),
                                2) != 0;
    };
    if (agrees('3', p)) {
        const int next = p + 1;
        if (SlotCodeAt(context, next, 7) == L(0xA1) && SlotCodeAt(context, next + 1, 0) == 'n' &&
            !agrees('5', next + 1)) {
            PrepositionForCase('3', letter, pendingPreposition);
        } else {
            PrepositionForCase(agrees('5', next) ? '5' : '3', letter, pendingPreposition);
        }
        return;
    }
    for (char required : {'5', '4', '2'}) {
        if (agrees(required, p)) {
            PrepositionForCase(required, letter, pendingPreposition);
            return;
        }
    }
    pendingPreposition[0] = 0;
}

void MakeItemPlural(SynthesisContext &context, std::int16_t item) {
    if (!ValidSlot(context, item))
        return;
    const SynthesisFlexTables &flex = Tables().flex;
    auto &pairs = context.workArea->pairs[item];
    SetSlotCodeAt(context, item, 3, 'p');
    if (pairs[1].paradigm != flex.Bound(15) + 19)
        SetSlotCodeAt(context, item, 11, 'p');
    for (int v = 1; v < kSlotTriples; ++v) {
        if (pairs[v].paradigm <= 0 || pairs[v].paradigm >= flex.Bound(16))
            break;
        pairs[v].form = 2;
    }
}

} // namespace regenmod
