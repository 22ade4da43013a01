/*
 * Finds the group that serves as subject of the current sub-clause level and prepares the link by
 * which the next level hangs on it. The search walks leftward from a given group, weighs what it
 * meets by class and code letters, and asks IsAttachedToPrevious whether a noun already belongs to
 * the group before it. On the way it can rewrite a relative word as "qui" or "ce qui" and set the
 * current level's link fields. LinkPrepositionalRelative and MakeGroupConjunction write into the
 * level after the current one instead, so what they do depends on which level is current when they
 * are called.
 */
#include "clause/relatives.h"

#include "clause/clause_access.h"
#include "clause/verb_constructions.h"
#include "clause/verb_merging.h"
#include "frame/item_groups.h"
#include "wordclass/verb_group_items.h"

#include <cstring>

namespace efxlat {

using namespace clause_access;

namespace {

constexpr char kQuote = '"';

// The head of group g, 0 (no head) outside 1..s_IS.
int H(const TranslationContext &context, int g) {
    // Neighbours are read through this check, so callers can ask for g - 2 or g + 2 near either
    // end of the sentence without testing bounds themselves.
    return g >= 1 && g <= GroupCount(context) ? HeadOf(context, g) : 0;
}
char C(const TranslationContext &context, int g) {
    return Cls(context, H(context, g));
}
char S(const TranslationContext &context, int g) {
    return Sub(context, H(context, g));
}
char A(const TranslationContext &context, int g, int p) {
    return At(context, H(context, g), p);
}
// A function word of class '0' and sub-class '0'.
bool IsZeroZero(const TranslationContext &context, int g) {
    return H(context, g) != 0 && C(context, g) == '0' && S(context, g) == '0';
}
bool IsRelativeWord(const TranslationContext &context, int g) {
    return C(context, g) == '\xAF' || (C(context, g) == 'j' && In(S(context, g), "\xA1hrj"));
}
// The copy takes a fixed kCodeCopy bytes and does not stop at a terminator, so code must have that
// many readable; whatever follows them in the array stays zero from the fill.
void CopyCode(std::array<char, kLinkCodeSize> &to, const char *code) {
    to.fill('\0');
    std::memcpy(to.data(), code, kCodeCopy);
}
void SetText(TranslationContext &context, int item, const char *text) {
    SetItemTranslation(context, item, kLiteral, 0, text);
}

} // namespace

SubClauseLevel *NextLevel(TranslationContext &context) {
    const int L = CurrentLevel(context);
    return L < kSubClauseLevels ? &Level(context, L + 1) : nullptr;
}

int IsAttachedToPrevious(TranslationContext &context, int g) {
    const int P = H(context, g - 1);
    if (P == 0)
        return 0;
    const char pc = Cls(context, P);
    // A class 'd' group whose sub-class is not 'j' is looked through for the verb test: with a
    // verb at g - 2 and such a group at g - 1, Sg is still the verb. The other tests keep to g -
    // 1.
    const int Sg = pc == 'd' && Sub(context, P) != 'j' ? H(context, g - 2) : P;
    const char *pcode = Code(context, P);
    // This is the item directly after the head, which need not be the head of a group.
    const int afterP = P + 1;
    const bool nounAfterP = Cls(context, afterP) == 'n';
    const char *scode = Code(context, Sg);
    const bool attached =
        In(pc, ".;:?!pg(\"") || (pc == 'e' && pcode[17] != '0') ||
        (pc == 'a' && pcode[7] != '0' && !In(pcode[5], "hg")) ||
        (pc == 'd' && Sub(context, P) == 'j' && pcode[17] != '0') ||
        (pc == 'd' && Sub(context, P) == '1') ||
        (Sg != 0 && In(scode[0], "vi") && In(scode[18], "tr") && scode[7] != 'x') ||
        (pc == 'n' && ((pcode[5] == 'c' && nounAfterP) ||
                       (nounAfterP && (A(context, g, 27) == '.' || A(context, g, 28) == kQuote)) ||
                       (Sub(context, P) == 'g' && pcode[8] != 'z'))) ||
        (pc == '0' && Sub(context, P) == '0') ||
        (pc == 'j' && Sub(context, P) == 'h' && C(context, g + 1) == 'i');
    return attached ? 1 : 0;
}

// Three stages run in order, each one only while there is no result: the leftward scan with its
// fallback, the gerund and relative-word rules at the lower end, and a last scan for weaker
// patterns. verbCode must not be null and is read as far as index 194.
int FindRelativeAntecedent(TranslationContext &context, int a, int b, std::int16_t *out, char mode,
                           const char *verbCode, int verbPosition) {
    SubClauseLevel &level = Current(context);
    // When out is the level's own subjectGroup, this clears it before the scan, so hasSubject
    // below is false and a noun after a comma can become the fallback.
    if (out != nullptr)
        *out = 0;
    int fallback = 0;
    int lowest = b;
    // The lower bound moves past an opening 'd' group and then a comma: with b = 3 a 'd' group and
    // 4 a comma, the scan ends at 5. The order matters, since the comma test looks at the bound
    // already moved.
    if (C(context, lowest) == 'd' && A(context, lowest, 4) != 't')
        ++lowest;
    if (C(context, lowest) == ',')
        ++lowest;
    const int R = H(context, lowest);
    const int firstVerb = VerbPos(context, VerbGroupNumber(context, CurrentLevel(context)) -
                                               MergedVerbGroups(context));
    int result = 0;
    bool decided = false;
    // Groups nearest to a are tried first. A group is taken (result and break), passed over
    // (continue), or ends the search without being taken (break alone), in which case a remembered
    // fallback is used after the loop.
    for (int d = a; d >= lowest && d >= 1 && !decided; --d) {
        const int f = H(context, d);
        if (f == 0)
            continue;
        const char fc = Cls(context, f);
        const char pc = C(context, d - 1);
        const char pSub = S(context, d - 1);
        const bool hasSubject = level.subjectGroup != 0;
        if (fc == 'n' && At(context, f, 28) != '(') {
            // A noun at the lower bound is taken without looking at its neighbours, because no
            // group further left is left to try.
            if (d == lowest) {
                result = d;
                break;
            }
            if (IsAttachedToPrevious(context, d) != 0)
                continue;
            // A noun behind a '0'/'0' group is kept as a fallback while the scan looks for a
            // better one further left; meeting a second such noun settles on the first.
            if (IsZeroZero(context, d - 1)) {
                if (fallback != 0)
                    break;
                fallback = d;
                continue;
            }
            // A noun after class 'c' counts only directly above the lower bound; elsewhere the
            // scan passes to the group before it.
            if (pc == 'c') {
                if (d != lowest + 1)
                    continue;
                if (fallback != 0)
                    break;
            }
            if (pc == ',') {
                if (hasSubject)
                    continue;
                if (fallback != 0)
                    break;
                fallback = d;
                continue;
            }
            const bool linkSub = In(pSub, "l\xA8");
            if (hasSubject && linkSub && fallback == 0) {
                fallback = d;
                continue;
            }
            // Behind a linking sub-class the noun is refused if a fallback exists, or if it stands
            // second in the range and a comma follows it. The break still ends the scan, so an
            // earlier fallback wins.
            if (!(linkSub && (fallback != 0 || (d == lowest + 1 && C(context, d + 1) == ','))))
                result = d;
            break;
        }
        if (fc == 'j' && At(context, f, 4) == 'v') {
            level.linkKind = 'k';
            result = d;
            break;
        }
        if (IsRelativeWord(context, d)) {
            // Without a preposition before it, a relative word ends the scan whether or not it is
            // taken, so no noun to its left can become the subject here. It is taken as "qui" only
            // at the lower bound, where it is also R; sub-class 'j' is left to the later rule.
            if (pc != 'p') {
                if (level.linkKind == '\xA1')
                    break;
                const char nc = C(context, d + 1);
                const bool verbFollows = nc == 'v' || (nc == 'd' && C(context, d + 2) == 'v');
                if (!IsZeroZero(context, d + 1) && fallback == 0 &&
                    ((VerbCount(context) > 1 && In(pc, "nm,0")) || verbFollows) && d == lowest &&
                    Sub(context, R) != 'j') {
                    level.linkKind = 'k';
                    result = d;
                    SetText(context, f, "qui");
                }
                break;
            }
            // After a preposition the relative word's code is saved for the link, and the word
            // itself is subject only if a verb follows at once. A preposition with 'h' at index 4
            // does not stop the scan.
            if (A(context, d - 1, 4) != 'h') {
                CopyCode(level.linkCode, Code(context, f));
                level.linkKind = 'p';
                if (Sub(context, f) == 'h' && C(context, d + 1) == 'v') {
                    result = d;
                    SetText(context, f, "ce qui");
                }
                break;
            }
            continue;
        }
        if (fc == 'd' && At(context, f, 4) == 't' && (d == lowest || pc != 'e')) {
            if (C(context, d + 1) != ',' && (verbCode[13] == 'r' || In(verbCode[194], "bce"))) {
                RenderHereThere(context, d, verbPosition);
                result = d;
                break;
            }
            continue;
        }
        if (fc == '0' && Sub(context, f) == '0') {
            // Such a word is subject only when it opens the range, the level's verb stands right
            // after it, and nothing before it claims it.
            if (firstVerb == d + 1 && d == lowest && !(pc == 'n' && A(context, d - 1, 5) == 'c') &&
                IsAttachedToPrevious(context, d) == 0) {
                result = d;
                break;
            }
            continue;
        }
        if (fc == kQuote || fc == ',') {
            if (verbCode[19] == 's' && d + 1 == verbPosition)
                break;
            continue;
        }
        if (fc == 'm') {
            const char c5 = At(context, f, 5);
            if (c5 == 'r') {
                result = d;
                break;
            }
            // With 'm' at index 5 the group must be free of the one before it, except at the lower
            // bound or after an opening bracket or quote; 'r' above needs no such test.
            if (c5 != 'm')
                continue;
            if (d != lowest && IsAttachedToPrevious(context, d) != 0 && pc != '(' && pc != kQuote)
                continue;
            result = d;
            break;
        }
    }
    if (result == 0 && fallback != 0)
        result = fallback;
    // In mode '1' a gerund at the lower end can supply the subject. Its groups are converted
    // first, and in the first case the result is then read from the level's firstGroup, not from
    // lowest.
    if (result == 0 && mode == '1') {
        const auto isGerund = [&](int item) {
            const SentenceItem *it = Item(context, item);
            return it != nullptr && Cls(context, item) == 'g' && Sub(context, item) == 'g' &&
                   it->formCodes[0] != 11;
        };
        if (isGerund(R)) {
            ConvertGerundGroups(context, lowest);
            result = level.firstGroup;
        } else if (Cls(context, R) == 'j' && isGerund(H(context, lowest + 1))) {
            ConvertGerundGroups(context, lowest + 1);
            result = lowest + 1;
        }
    }
    if (result == 0 && lowest < GroupCount(context) && Cls(context, R) == 'j' &&
        Sub(context, R) == 'j') {
        const char n1 = C(context, lowest + 1);
        // One 'd' group may stand between the relative word and its verb. The text "qui" is
        // withheld only when class 'i' follows directly; after 'd' and then 'i' it is still
        // written.
        if (In(n1, "iv") || (n1 == 'd' && In(C(context, lowest + 2), "iv"))) {
            result = lowest;
            if (n1 != 'i')
                SetText(context, R, "qui");
        }
    }
    // This last scan accepts patterns the first one refused, such as an 'm' group attached to a
    // verb with 'r' at index 18. It stops at the first hit from the right.
    for (int d = a; result == 0 && d >= lowest && d >= 1; --d) {
        const int f = H(context, d);
        const int p = H(context, d - 1);
        if (Cls(context, f) == 'm' && At(context, f, 5) == 'm' && In(Cls(context, p), "vi") &&
            At(context, p, 18) == 'r')
            result = d;
        else if (IsZeroZero(context, d) && d + 1 == verbPosition && Cls(context, p) == ',')
            result = d;
        else if (VerbCount(context) == 1 && Cls(context, f) == 'n' && Cls(context, p) == 'c' &&
                 Sub(context, p) == 'c')
            result = d;
    }
    if (out != nullptr)
        *out = static_cast<std::int16_t>(result);
    return result;
}

int FindRelativeAntecedent(TranslationContext &context, int from, int to, char mode) {
    SubClauseLevel &level = Current(context);
    return FindRelativeAntecedent(context, from, to, &level.subjectGroup, mode,
                                  level.verbCode.data(), level.verbGroupPosition);
}

void LinkPrepositionalRelative(TranslationContext &context, std::int16_t &cursor) {
    SubClauseLevel *next = NextLevel(context);
    const int j = cursor;
    if (j < 1 || j > GroupCount(context))
        return;
    // With j = 4, group 2 is the owned noun, 3 the preposition and 4 the relative. For sub-class
    // '\xA1' "dont" goes in front of group 2 and the texts of 3 and 4 are emptied; other
    // sub-classes keep their texts, but the cursor still moves to 2.
    if (j > 2 && A(context, j - 2, 24) == 's') {
        if (S(context, j) == '\xA1') {
            // The owned noun's group begins after the antecedent's head (the clause's start
            // for the first group).
            PrependWordToGroups(context, HeadOf(context, j - 3) + 1, "dont", kLiteral, 0);
            SetText(context, H(context, j - 1), "");
            SetText(context, H(context, j), "");
        }
        cursor = static_cast<std::int16_t>(j - 2);
        if (next != nullptr) {
            next->subjectGroup = static_cast<std::int16_t>(j - 2);
            next->linkKind = 's';
        }
        return;
    }
    const char c2 = C(context, j - 2);
    if (j > 2 && A(context, j - 1, 4) == 'h' && In(S(context, j), "\xA1h") &&
        (c2 == 'n' || (c2 == 'm' && In(A(context, j - 2, 6), "bnis0")))) {
        if (S(context, j) == '\xA1') {
            Put(context, H(context, j - 2), 11, '+');
            SetText(context, H(context, j - 1), "");
            SetText(context, H(context, j), "");
        }
        cursor = static_cast<std::int16_t>(j - 2);
        if (next != nullptr)
            next->linkKind = 'n';
        return;
    }
    // Here the preposition stays in the French text and the relative's code goes along in
    // linkCode. The subject is cleared so that the next level has to find its own.
    if (next != nullptr) {
        CopyCode(next->linkCode, Code(context, H(context, j)));
        next->linkKind = 'p';
        next->subjectGroup = 0;
    }
    cursor = static_cast<std::int16_t>(j - 1);
}

int TakesClauseComplement(TranslationContext &context, int g) {
    const int h = H(context, g);
    const char c = Cls(context, h);
    const char *code = Code(context, h);
    if (In(c, "vi") && In(code[16], "bgtcv"))
        return 1;
    if (c == 'a' && In(code[5], "\xAF\xA6"))
        return 1;
    if (c == 'm' && code[6] == 'b')
        return 1;
    // A comma is looked through to the verb before it, which must then also have '0' at index 5.
    if (g > 1 && c == ',') {
        const int p = H(context, g - 1);
        if (In(Cls(context, p), "vi") && In(At(context, p, 16), "bgtcv") &&
            At(context, p, 5) == '0')
            return 1;
    }
    return 0;
}

int VerbTakesBareClause(TranslationContext &context, int g) {
    const SubClauseLevel &level = Current(context);
    const char after = C(context, level.verbGroupPosition + 1);
    return level.verbCode[16] == 'c' && after != ',' && after != 'c' &&
                   IsAttachedToPrevious(context, g) == 0
               ? 1
               : 0;
}

// A verb code that is neither 'e' nor 'm' fits both numbers: 'e' with 'e' or '0' gives 1, 'e' with
// 'm' gives 0. A group marked with any other letter never fits.
int NumberFitsVerb(TranslationContext &context, int g, const char *verbCode) {
    const char number = A(context, g, 3);
    return (number == 'e' && verbCode[2] != 'm') || (number == 'm' && verbCode[2] != 'e') ? 1 : 0;
}

// Both ends are included, and a range with a above g gives 0.
int HasCommaOrConjunctionFrom(TranslationContext &context, int a, int g) {
    for (int k = g; k >= a && k >= 1; --k)
        if (In(C(context, k), ",c"))
            return 1;
    return 0;
}

// A group without a head leaves everything untouched, including *var. At the last level the head
// still becomes a conjunction, but no link is recorded.
void MakeGroupConjunction(TranslationContext &context, int g, std::int16_t *var) {
    const int h = H(context, g);
    if (h == 0)
        return;
    Put(context, h, 0, 'j');
    if (var != nullptr)
        *var = static_cast<std::int16_t>(g);
    verbgroup::ResolveGroupMarkers(context, h, ' ', true);
    if (SubClauseLevel *next = NextLevel(context)) {
        next->linkKind = 'j';
        next->firstGroup = static_cast<std::int16_t>(g);
    }
}

} // namespace efxlat
