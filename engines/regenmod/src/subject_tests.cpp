#include "subject_tests.h"

#include "item_services.h"
#include "order_services.h"
#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "verb_group_state.h"

#include <algorithm>

namespace regenmod {

namespace {

constexpr char kI = static_cast<char>(platform::oem866("и")[0]);        // и
constexpr char kIy = static_cast<char>(platform::oem866("й")[0]);       // й
constexpr char kL = static_cast<char>(platform::oem866("л")[0]);        // л
constexpr char kZh = static_cast<char>(platform::oem866("ж")[0]);       // ж
constexpr char kVerbal = static_cast<char>(platform::oem866("э")[0]);   // э
constexpr char kSoftSign = static_cast<char>(platform::oem866("ь")[0]); // ь

// The case letter of a form that is the genitive singular and the nominative plural but not the
// accusative plural (an animate feminine noun: «собаки», «сестры»). The agreement table reads it
// as a nominative only; after a verb that takes a genitive subject it is that genitive.
constexpr char kGenitiveOrNominativePlural = 'i';
// The case letters a subject can stand in.
constexpr auto kSubjectCases = platform::oem866("1vлюdsbpxiф");
// Case letters that make an agreeing entry plural with a plural group, and
// (without 'j') bar an entry from a singular one.
constexpr auto kPluralCases = platform::oem866("jлюdspbi");
constexpr auto kBarredCases = platform::oem866("люdspbi");
// Groups whose person letter asks for a pronoun subject.
constexpr char kPronounPersons[] = "f12isyl";

bool InSet(char c, const char *set) {
    return CharInSet(c, set) != 0;
}

int Length(const SynthesisContext &context) {
    return std::clamp<int>(context.orderLength, 0, kOrderCapacity);
}

char Cls(const SynthesisContext &context, int k) {
    return SentencePos(context, k, rupair::kCodeClass);
}

void SetPos(SynthesisContext &context, int k, int pos, char c) {
    if (k >= 1 && k <= Length(context))
        SetEntryPos(context, k, pos, c);
}

bool IsNominal(const SynthesisContext &context, int k) {
    const char c = Cls(context, k);
    return c == 'n' || c == 'm';
}

bool Agrees(const SynthesisContext &context, int k, char caseLetter, int mode) {
    return k >= 1 && k <= Length(context) && EntryAgrees(context, k, caseLetter, mode);
}

bool AllowsGenitive(const char *g) {
    const char p5 = CodePos(g, 5);
    const char p7 = CodePos(g, 7);
    return p5 == kI || (CodePos(g, 13) == static_cast<char>(platform::oem866("я")[0]) &&
                        (p5 == 'b' || p7 == kI || p7 == kIy));
}

bool NoAccusative(const char *code) {
    return code != nullptr && !InSet(CodePos(code, 6), "4fa");
}

// The pronoun subject of a group in the first or second person or of a
// person letter of its own.
bool AgreesAsPersonalPronoun(const SynthesisContext &context, const char *g, int k) {
    const char g1 = CodePos(g, rupair::kCodeFeature);
    const char g3 = CodePos(g, 3);
    if (Cls(context, k) != 'm' || SentencePos(context, k, rupair::kCodeFeature) != '1')
        return false;
    const char p2 = SentencePos(context, k, 2);
    const char p3 = SentencePos(context, k, 3);
    return (p2 == '2' && p3 == 'p' && (g1 == 'f' || g1 == '2')) ||
           (p2 == '1' && g1 == '1' && p3 == g3) || (p2 == '2' && g1 == '2' && p3 == g3);
}

bool IsQPronoun(const SynthesisContext &context, int k) {
    return Cls(context, k) == 'm' && SentencePos(context, k, 3) == '0' &&
           SentencePos(context, k, 5) == 'q';
}

// The group of the subject found at c ends at the entry this returns: a
// comma before a 'g' entry or a conjunction, a preposition "with", a
// preposition before a pronoun object, or (in a clause of mode 'l') an
// infinitive or an object; 0 when nothing ends it before the clause end.
int SubjectGroupEnd(const SynthesisContext &context, const char *g, int c, int last, char mode) {
    for (int j = c + 1; j < last; ++j) {
        const char cj = Cls(context, j);
        const char next = Cls(context, j + 1);
        const char before = Cls(context, j - 1);
        if ((cj == ',' || cj == '(') &&
            (next == 'g' || (next == 'c' && SentencePos(context, j + 1, 7) == kSoftSign))) {
            if (j - 1 != 0)
                return j - 1;
        } else if (cj == 'p' && SentencePos(context, j, 7) == kL) {
            int end = j - 1;
            if (j > 2 && (before == 'd' || before == 'g'))
                end = j - 2;
            else if (j > 2 && before == 'c' && Cls(context, j - 2) == ',')
                end = j - 3;
            else if (j > 2 && before == 'c')
                end = j - 2;
            if (end != 0)
                return end;
        } else if (cj == 'p' && next == 'm' && SentencePos(context, j + 1, 8) == 't') {
            if (j - 1 != 0)
                return j - 1;
        } else if (mode == 'l' && cj != 'p') {
            const bool bareInfinitive =
                cj == 'i' && !(before == 'n' && SentencePos(context, j - 1, 4) == 'i');
            const bool objectAfterNominal =
                InSet(CodePos(g, 6), "4fa") && InSet(before, "mn70") && (cj == 'm' || cj == 'n') &&
                InSet(SentencePos(context, j, rupair::kCodeFeature), "vx4");
            if ((bareInfinitive || objectAfterNominal) && j - 1 != 0)
                return j - 1;
        }
    }
    return 0;
}

} // namespace

int IsSubjectCaseLetter(const SynthesisContext &, char letter) {
    return InSet(letter, kSubjectCases.data()) ? 1 : 0;
}

int AgreesWithVerbGroup(SynthesisContext &context, const char *g, int k) {
    if (g == nullptr || k < 1 || k > Length(context))
        return 0;
    const char g1 = CodePos(g, rupair::kCodeFeature);
    const char g2 = CodePos(g, 2);
    const char g3 = CodePos(g, 3);
    const char g0 = CodePos(g, rupair::kCodeClass);
    const char p1 = SentencePos(context, k, rupair::kCodeFeature);
    const char p3 = SentencePos(context, k, 3);
    if (InSet(g1, kPronounPersons))
        return AgreesAsPersonalPronoun(context, g, k) ? 1 : 0;
    const bool plural = g3 == 'p' || (g3 == '0' && CodePos(g, 17) != 'i' && g0 == kVerbal) ||
                        (g2 == 'r' && g3 == '0' && g0 != kVerbal);
    if (plural) {
        if (p3 == 'p' || InSet(p1, kPluralCases.data())) {
            if (k != 1 && Cls(context, k - 1) == '0')
                return 0;
            MarkOrderEntryNoun(context, k);
            return 1;
        }
        return g3 == '0' || IsQPronoun(context, k) ? 1 : 0;
    }
    if ((p3 == 'p' && !IsHMarkedCode(ItemCode(context, FirstItemOf(context, k)))) ||
        InSet(p1, kBarredCases.data()))
        return 0;
    const bool personal =
        Cls(context, k) == 'm' && p1 == '1' && InSet(SentencePos(context, k, 2), "12");
    return g3 == 'e' || g3 == 'n' || (g3 == 'm' && p3 == 'm') || (g3 == 'f' && p3 == 'f') ||
                   ((g3 == 'm' || g3 == 'f') && personal) || p3 == 'e' || IsQPronoun(context, k)
               ? 1
               : 0;
}

void FindSubjectAfterVerb(SynthesisContext &context, const char *g, int v, int last, char mode,
                          int &placeAfter, int &candidate2, char &mark2) {
    if (g == nullptr)
        return;
    last = std::min(last, Length(context));
    const bool verbModeSubject =
        mode == 'v' && (CodePos(g, 7) == kIy || CodePos(g, 7) == kI) && CodePos(g, 3) == 'e';
    int found = 0;
    bool candidateOnly = false; // the search ended at a candidate (mark 'o' or better)
    for (int k = std::max(v + 1, 1); k <= last && found == 0; ++k) {
        const char c = Cls(context, k);
        const char before = Cls(context, k - 1);
        if (!IsNominal(context, k)) {
            if (c == '(' || c == 'i' ||
                (c == 'p' && SentencePos(context, k, 7) == kL && !InSet(before, "seg")) ||
                (c == 'g' && before == ',') ||
                (c == 'c' && SentencePos(context, k, 7) == kSoftSign && before == ','))
                return;
            continue;
        }
        const char p1 = SentencePos(context, k, rupair::kCodeFeature);
        if (p1 == '1' && (AgreesWithVerbGroup(context, g, k) != 0 || verbModeSubject)) {
            if (before == 'c' || before == 'p')
                continue;
            candidate2 = k;
            mark2 = kSubjectMark;
            found = k;
        } else if (k > 1 && before == 'd' && SentencePos(context, k - 1, 5) == 'r' &&
                   Agrees(context, k, '1', 1)) {
            found = k;
            candidateOnly = true;
        } else if (k > 1 && before == 'd' && SentencePos(context, k - 1, 6) == '2' &&
                   SentencePos(context, k - 1, 7) != 'c') {
            if (k >= 3 && Cls(context, k - 2) == 'p')
                continue;
            if (Agrees(context, k, '2', 2)) {
                found = k;
                candidateOnly = true;
            } else {
                FilterGroupsByMarker(context, 1, '$', LastItemOf(context, k - 1));
            }
        } else if (k > 2 && before == 'p' && SentencePos(context, k - 1, 7) == kZh && k == v + 2 &&
                   CodePos(g, 6) == '0') {
            candidate2 = k;
            mark2 = kSubjectMark;
            found = k;
        } else if (InSet(before, "pg0cj")) {
            continue;
        } else if ((Agrees(context, k, '2', 1) || p1 == kGenitiveOrNominativePlural) &&
                   AllowsGenitive(g)) {
            SetPos(context, k, rupair::kCodeFeature, '1');
            candidate2 = k;
            mark2 = kSubjectMark;
            found = k;
        } else if ((IsSubjectCaseLetter(context, p1) != 0 || p1 == '0') &&
                   (before != 'i' || k == v + 1 || NoAccusative(EntryCode(context, k - 1))) &&
                   (AgreesWithVerbGroup(context, g, k) != 0 || verbModeSubject)) {
            found = k;
            candidateOnly = true;
        }
    }
    if (found == 0)
        return;
    if (candidateOnly) {
        candidate2 = found;
        mark2 = 'o';
        if (!InSet(CodePos(g, 6), "42fa") &&
            (CodePos(g, rupair::kCodeClass) != kVerbal || SentencePos(context, found, 3) == 'n')) {
            mark2 = kSubjectMark;
            SetPos(context, found, rupair::kCodeFeature, '1');
        }
    }
    // A pronoun subject is a group of its own unless a preposition marked 'z'
    // follows it.
    if (Cls(context, found) == 'm' &&
        !(Cls(context, found + 1) == 'p' && SentencePos(context, found + 1, 2) == 'z'))
        placeAfter = found;
    else if (placeAfter == 0)
        placeAfter = SubjectGroupEnd(context, g, found, last, mode);
    if (placeAfter == 0)
        placeAfter = last;
}

} // namespace regenmod
