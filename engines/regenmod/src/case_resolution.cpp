/*
 * Settles the Russian case and gender letters of noun groups and picks the English preposition
 * that expresses a case. A governor's letter may leave several cases open, and the item's own
 * letter, which may be just as ambiguous, narrows it to a digit where the two allow. The functions
 * are mostly chains of letter sets in which the first match wins, so the order of the tests
 * matters. Item codes are read and written through bounds-checked accessors on the work area,
 * while the current governor and its letter come from the context. Resolving a case and choosing
 * its preposition are separate steps, and the caller carries the digit from one to the other.
 */
#include "case_resolution.h"

#include "agreement_tables.h"
#include "module_tables.h"
#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "work_area.h"

#include <cstring>
#include <initializer_list>

namespace regenmod {

namespace {

// Code-page-866 letters lie above 0x7F, so where char is signed they are negative. Casting the
// constant to char makes both sides of a comparison negative alike; compared as an unsigned value,
// such a letter would never match.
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
    // strncpy leaves no terminator when the value fills the space, so the last byte is always set
    // to zero; a longer value is cut.
    text[text.size() - 1] = 0;
}

bool ValidSlot(const SynthesisContext &context, int k) {
    return context.workArea != nullptr && k >= 0 && k <= kLastWorkSlot;
}

// The gender that a governor digit gives the letter c with the noun's own
// gender n.
char GenderForDigit(char g, char c, char n) {
    // Digits and letters without a rule of their own keep the noun's gender n. For example, digit
    // '2' with letter 'r' gives 'p', while digit '2' with 'v' returns n.
    switch (g) {
    case '4':
        if (In(c, {platform::oem866("л")[0], platform::oem866("ю")[0], 'b', 'i'}))
            return 'p';
        return c == 'd' ? 'm' : n;
    case '2':
        if (In(c, {'s', 'i', platform::oem866("ю")[0]}))
            return 'f';
        if (c == 'd')
            return 'm';
        if (c == 'r')
            return 'p';
        if (c == L(platform::oem866("л")[0]))
            return n == 'q' ? 'f' : 'n';
        return n;
    case '5':
        if (c == 'r')
            return 'f';
        return c == L(platform::oem866("ж")[0]) ? 'm' : n;
    case '6':
        return n == 'q' ? 'f' : 'm';
    case '3':
        return c == L(platform::oem866("ж")[0]) ? 'p' : n;
    default:
        return n;
    }
}

// The combination under a governor that is neither a digit nor one of the
// governing letters: decided by the current case letter.
void ResolveByCurrentCase(char c, char n, char &caseLetter, char &gender, std::int16_t &failure) {
    // A copy is tested because the branches write caseLetter through the reference. A current case
    // of '0' means nothing has been decided yet, so the item's own letters are taken over.
    const char current = caseLetter;
    auto set = [&](char newCase, char newGender) {
        caseLetter = newCase;
        gender = newGender;
    };
    if (current == '0') {
        set(c, n);
    } else if (current == 'v') {
        // The branch order decides both case and gender: 's' against current 'v' gives case '1'
        // and gender 'p', while 'b' keeps 'v' and gives 'p'. One branch changes the case alone and
        // leaves the gender as the caller passed it.
        if (c == 'v')
            set('v', n);
        else if (In(c, {'b', 'd', platform::oem866("л")[0], platform::oem866("ю")[0]}))
            set('v', 'p');
        else if (In(c, {'g', platform::oem866("я")[0]}))
            set('v', 'm');
        else if (In(c, {'i', 'p', 's'}))
            set('1', 'p');
        else if (c == L(platform::oem866("ф")[0]))
            set('v', 'n');
        else if (In(c, {platform::oem866("г")[0], platform::oem866("п")[0]}))
            caseLetter = '4';
        else
            failure = 1;
    } else if (current == L(platform::oem866("и")[0])) {
        // This exit must precede the assignment of 'f' below, since the pair with 'v' is masculine
        // here.
        if (c == 'v') {
            set('v', 'm');
            return;
        }
        // The gender is written before the letters are tested, so after a failure it has changed
        // although the case has not. Callers have to look at failure before using either output.
        gender = 'f';
        if (In(c, {platform::oem866("л")[0], 'i'}))
            caseLetter = '2';
        else if (In(c, {platform::oem866("ю")[0], 's'}))
            caseLetter = L(platform::oem866("б")[0]);
        else if (c == L(platform::oem866("щ")[0]))
            caseLetter = L(platform::oem866("щ")[0]);
        else
            failure = 1;
    } else if (current == 'w') {
        gender = 'f';
        if (c == 'r')
            caseLetter = '5';
        else if (In(c, {'i', platform::oem866("л")[0]}))
            caseLetter = '2';
        else if (In(c, {'s', platform::oem866("ю")[0]}))
            caseLetter = L(platform::oem866("б")[0]);
        else if (In(c, {platform::oem866("б")[0], platform::oem866("щ")[0]}))
            caseLetter = c;
        else
            failure = 1;
    } else if (current == L(platform::oem866("ж")[0])) {
        if (c == L(platform::oem866("ж")[0]))
            set(L(platform::oem866("ж")[0]), n);
        else
            failure = 1;
    } else if (current == L(platform::oem866("п")[0])) {
        // As above, the gender is set even when the case letter then turns out not to fit.
        gender = 'p';
        if (c == 'r')
            caseLetter = '2';
        else if (In(c, {'k', platform::oem866("г")[0], platform::oem866("п")[0]}))
            caseLetter = c;
        else
            failure = 1;
    } else if (current == 'g') {
        if (In(c, {'d', platform::oem866("г")[0]}))
            set(L(platform::oem866("г")[0]), 'm');
        else if (c == L(platform::oem866("л")[0]))
            set('2', 'n');
        else
            failure = 1;
    } else {
        // A current case with no rule, such as a digit, cannot be combined; both outputs keep
        // their values.
        failure = 1;
    }
}

} // namespace

char SlotCodeAt(const SynthesisContext &context, int k, int pos) {
    // The blank for an invalid slot lets callers look at the neighbours p - 1 and p + 1 without
    // checking bounds themselves, because a blank matches none of the letters they test.
    if (!ValidSlot(context, k) || pos < 0 || pos >= 30)
        return ' ';
    // A slot's code has one byte in front of position 0, so position 3 is byte 4.
    return context.workArea->codes[k][pos + 1];
}

void SetSlotCodeAt(SynthesisContext &context, int k, int pos, char value) {
    if (!ValidSlot(context, k) || pos < 0 || pos >= 30)
        return;
    context.workArea->codes[k][pos + 1] = value;
}

char ResolveGovernedCase(const SynthesisContext &context, char c) {
    const char g = context.caseGovernor;
    // A digit is already a single case and overrules the item, while '0' requires nothing and lets
    // the item's own letter stand. The remaining governors leave more than one case possible.
    if (IsCaseDigit(g))
        return g;
    if (g == '0')
        return c;
    // The item's letter picks one of the cases the governor permits: 'a' with 'v' gives '4' and
    // 'a' with 'r' gives '5'. A letter in neither set falls through to the end and returns 'a'
    // itself, still undecided.
    if (g == 'a' || g == 'y') {
        if (In(c, {'4', 'b', 'd', 'g', 'v', platform::oem866("г")[0], platform::oem866("л")[0],
                   platform::oem866("п")[0], platform::oem866("ф")[0], platform::oem866("ю")[0],
                   platform::oem866("я")[0]}))
            return '4';
        if (In(c, {'5', 'r', 'w', platform::oem866("ж")[0]}))
            return '5';
    }
    if (g == 'f' || g == 't') {
        if (In(c, {'3', 'w', platform::oem866("щ")[0], platform::oem866("ж")[0],
                   platform::oem866("б")[0]}))
            return '3';
        if (In(c, {'4', platform::oem866("л")[0], 'v', 'g', platform::oem866("п")[0],
                   platform::oem866("г")[0], 's', platform::oem866("я")[0],
                   platform::oem866("ф")[0], 'd', 'b'}))
            return '4';
    }
    // This letter decides for 't' alone; under 'f' it leaves the governor open.
    if (g == 't' && c == L(platform::oem866("ю")[0]))
        return '3';
    if (g == 'r') {
        if (In(c, {'2', platform::oem866("л")[0], 'i', 'd', platform::oem866("я")[0],
                   platform::oem866("ю")[0], 'g', 's', platform::oem866("п")[0],
                   platform::oem866("г")[0], platform::oem866("б")[0], 'k', 'n'}))
            return '2';
        if (In(c, {'5', platform::oem866("ж")[0]}))
            return '5';
    }
    // These two governors mean '3' whatever the item's letter is.
    if (In(g, {platform::oem866("щ")[0], platform::oem866("ю")[0]}))
        return '3';
    if (g == 'z') {
        if (In(c, {'4', 'd', 'g', 'v', platform::oem866("г")[0], platform::oem866("л")[0],
                   platform::oem866("я")[0]}))
            return '4';
        if (In(c, {'6', 'k', 'p', 's', 'w', platform::oem866("б")[0], platform::oem866("щ")[0]}))
            return '6';
        // This letter does not settle the choice between '4' and '6', so the result stays a letter
        // and callers cannot count on a digit.
        if (c == L(platform::oem866("п")[0]))
            return L(platform::oem866("п")[0]);
    }
    return g;
}

char GovernedCaseOf(char x, char classLetter) {
    // Case '6' is turned into '0', which means no governed case to callers such as TestParticiple.
    if (x == '6')
        return '0';
    // The digits '2' to '5' stand for themselves, but '7', '8' and '9' are government codes, not
    // cases: they give '2', '5' and '4' below. Codes not listed are returned unchanged, so the
    // result need not be a digit.
    if (In(x, {'2', '3', '4', '5'}))
        return x;
    if (In(x, {'?', platform::oem866("щ")[0], platform::oem866("ю")[0], 'w', 'i'}))
        return '3';
    if (In(x, {'b', platform::oem866("л")[0], platform::oem866("м")[0], platform::oem866("п")[0],
               platform::oem866("ц")[0], 'q', 'v', '8', 'r'}))
        return '5';
    if (In(x, {platform::oem866("н")[0], platform::oem866("ч")[0], platform::oem866("я")[0],
               platform::oem866("ш")[0], '9', 'f', 'a', 'k'}))
        return '4';
    if (In(x, {platform::oem866("ж")[0], platform::oem866("б")[0], platform::oem866("т")[0],
               platform::oem866("з")[0], 's', '7'}))
        return '2';
    if (x == '0')
        return classLetter == 'e' ? '5' : '0';
    return x;
}

void ResolveCaseAndGender(SynthesisContext &, char g, char c, char n, char &caseLetter,
                          char &gender, std::int16_t &failure) {
    // Only failure is given a value on every path. Several branches write the case but not the
    // gender, or neither, so the caller must fill caseLetter and gender beforehand.
    failure = 0;
    // An item whose case is certain overrules any governor and keeps its own gender, so the
    // current case letter has no influence here.
    if (IsCaseDigit(c)) {
        caseLetter = c;
        gender = n;
        return;
    }
    if (IsCaseDigit(g)) {
        // The digit must agree with the current case letter combined with the item's letter; on a
        // mismatch both outputs stay untouched.
        if (CodeLettersAgree(g, '0', caseLetter, c, 1) == 0) {
            failure = 1;
            return;
        }
        caseLetter = g;
        gender = GenderForDigit(g, c, n);
        return;
    }
    if (g == 'a' || g == 'y') {
        // Governor 'a' or 'y' is settled as '4' or '5' by the item's letter. With 'v' the case
        // becomes '4' and the gender keeps the caller's value; with 'd' it becomes 'm'.
        if (In(c, {platform::oem866("л")[0], platform::oem866("ю")[0], 'v', 'g',
                   platform::oem866("п")[0], platform::oem866("г")[0], 'd',
                   platform::oem866("я")[0]})) {
            caseLetter = '4';
            if (In(c, {platform::oem866("л")[0], platform::oem866("ю")[0]}))
                gender = 'p';
            else if (In(c, {'d', 'g', platform::oem866("я")[0]}))
                gender = 'm';
        } else if (In(c, {platform::oem866("ж")[0], 'w', 'r'})) {
            caseLetter = '5';
            if (c == L(platform::oem866("ж")[0]))
                gender = n == 'z' ? 'm' : 'k';
            else if (c == 'r')
                gender = 'f';
        } else {
            // A letter outside both sets does not fail: the item's own case and gender pass
            // through unresolved.
            caseLetter = c;
            gender = n;
        }
        return;
    }
    if (g == 'f' || g == 't') {
        if (In(c, {'w', platform::oem866("щ")[0], platform::oem866("ж")[0],
                   platform::oem866("б")[0], 's'})) {
            caseLetter = '3';
            if (c == L(platform::oem866("ж")[0]))
                gender = 'p';
            else if (c == 's')
                gender = 'f';
        } else if (In(c, {platform::oem866("л")[0], 'v', 'g', platform::oem866("п")[0],
                          platform::oem866("г")[0], 'b', platform::oem866("ф")[0], 'd'})) {
            caseLetter = '4';
            if (c == L(platform::oem866("л")[0]))
                gender = 'p';
            else if (In(c, {'b', 'd', 'g'}))
                gender = 'm';
        } else if (g == 't' && c == L(platform::oem866("ю")[0])) {
            caseLetter = '3';
            gender = 'f';
        }
        // Unlike the branch above, letters not listed here leave both outputs at their incoming
        // values, with failure still 0.
        return;
    }
    // This governor is settled as '3' or '5'; other letters change nothing.
    if (g == 'i') {
        if (In(c, {platform::oem866("б")[0], platform::oem866("ю")[0], platform::oem866("щ")[0],
                   's'})) {
            caseLetter = '3';
            if (In(c, {platform::oem866("ю")[0], 's'}))
                gender = 'f';
        } else if (c == 'r') {
            caseLetter = '5';
            gender = 'f';
        }
        return;
    }
    if (g == 'r') {
        if (In(c,
               {platform::oem866("л")[0], platform::oem866("ю")[0], 'g', platform::oem866("п")[0],
                platform::oem866("г")[0], platform::oem866("б")[0], 's', 'k', 'd', 'i'})) {
            caseLetter = '2';
            // For example, this letter with n equal to 'q' gives case '2' and gender 'f', and with
            // another n gives gender 'n', the same result as GenderForDigit under digit '2'.
            if (c == L(platform::oem866("л")[0]))
                gender = n == 'q' ? 'f' : 'n';
            else if (In(c, {platform::oem866("ю")[0], platform::oem866("б")[0], 's', 'i'}))
                gender = 'f';
            else if (c == 'd')
                gender = 'm';
        } else if (c == L(platform::oem866("ж")[0])) {
            caseLetter = '5';
            gender = n == 'z' ? 'm' : 'k';
        } else {
            caseLetter = c;
            gender = n;
        }
        return;
    }
    // Governor 'z' is settled as '4' or '6', and each path here writes the gender as well.
    if (g == 'z') {
        if (In(c, {'v', platform::oem866("г")[0]})) {
            caseLetter = '4';
            gender = n;
        } else if (In(c, {'b', platform::oem866("л")[0]})) {
            caseLetter = '4';
            gender = 'p';
        } else if (In(c, {'d', 'g', platform::oem866("я")[0]})) {
            caseLetter = '4';
            gender = 'm';
        } else if (In(c, {'k', 'w', platform::oem866("б")[0], platform::oem866("щ")[0]})) {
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
    // The text is overwritten in every case, so a digit without a preposition clears what was
    // there before.
    const char *word = "";
    switch (caseDigit) {
    case '2':
        // A letter equal to the digit means the bare case, which English expresses without a
        // preposition: '2' with '2' gives an empty text, '2' with 's' gives "with", and an
        // unlisted letter gives "of".
        word = letter == L(platform::oem866("б")[0])   ? "on"
               : letter == '2'                         ? ""
               : letter == '7'                         ? "in"
               : letter == 's'                         ? "with"
               : letter == L(platform::oem866("ж")[0]) ? "to"
               : letter == L(platform::oem866("з")[0]) ? "for"
                                                       : "of";
        break;
    case '3':
        word = letter == '3'                           ? ""
               : letter == 'w'                         ? "in"
               : letter == L(platform::oem866("ю")[0]) ? "for"
                                                       : "to";
        break;
    case '4':
        // Here the fallback is an empty text, since a plain direct object takes no preposition.
        word = letter == L(platform::oem866("ч")[0])   ? "in"
               : letter == '9'                         ? "for"
               : letter == L(platform::oem866("н")[0]) ? "on"
               : letter == L(platform::oem866("ш")[0]) ? "of"
               : letter == L(platform::oem866("я")[0]) ? "to"
                                                       : "";
        break;
    case '5':
        word = letter == 'v'                           ? "in"
               : letter == 'q'                         ? "for"
               : letter == '5'                         ? ""
               : In(letter, {'a', 'b', 'r'})           ? "with"
               : letter == L(platform::oem866("л")[0]) ? "to"
               : letter == L(platform::oem866("м")[0]) ? "of"
               : letter == L(platform::oem866("ц")[0]) ? "as"
                                                       : "by";
        break;
    default:
        break;
    }
    SetText(text, word);
}

void PrepositionForPhrase(SynthesisContext &context, std::int16_t p, std::int16_t phraseHeadItem,
                          ClauseText &pendingPreposition) {
    // A phrase that already has a head item gets no preposition, and one chosen earlier is
    // dropped.
    if (phraseHeadItem != 0) {
        pendingPreposition[0] = 0;
        return;
    }
    // The first choice stands until someone clears the text, so later nouns of the phrase do not
    // replace it.
    if (pendingPreposition[0] != 0)
        return;
    const char letter = context.governorLetter;
    auto agrees = [&](char required, int k) {
        // The preposition letter is '0' and the grouped-case search starts at row 2, which leaves
        // row 1 out.
        return CodeLettersAgree(required, '0', SlotCodeAt(context, k, rupair::ru::kCase),
                                SlotCodeAt(context, k, rupair::ru::kGender), 2) != 0;
    };
    // Case '3' is tested first because such an item may also pass for '5', and then its neighbours
    // decide. If the next item is attributive and the noun behind it does not fit '5', '3' stands;
    // otherwise the next item yields '5' if it fits that case and '3' if not.
    if (agrees('3', p)) {
        const int next = p + 1;
        if (SlotCodeAt(context, next, rupair::ru::kAttributive) == L(platform::oem866("б")[0]) &&
            SlotCodeAt(context, next + 1, rupair::kCodeClass) == 'n' && !agrees('5', next + 1)) {
            PrepositionForCase('3', letter, pendingPreposition);
        } else {
            PrepositionForCase(agrees('5', next) ? '5' : '3', letter, pendingPreposition);
        }
        return;
    }
    // Where an item fits several cases, the order '5', '4', '2' decides.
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
    SetSlotCodeAt(context, item, rupair::ru::kGender, 'p');
    // One noun paradigm, Bound(15) + 19, keeps its English number letter although its gender
    // becomes plural, so callers that need the number have to read it back.
    if (pairs[1].paradigm != flex.Bound(15) + 19)
        SetSlotCodeAt(context, item, rupair::ru::noun::kEnglishNumber, 'p');
    // Form 2 is the plural of a noun reading. The loop starts at triple 1 and stops at the first
    // one that is empty or at Bound(16) or above, so nouns after a word of another kind keep their
    // forms.
    for (int v = 1; v < kSlotTriples; ++v) {
        if (pairs[v].paradigm <= 0 || pairs[v].paradigm >= flex.Bound(16))
            break;
        pairs[v].form = 2;
    }
}

} // namespace regenmod
