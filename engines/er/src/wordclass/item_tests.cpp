/*
 * Answers yes-or-no questions about the items of a sentence, which the word-class rules use as
 * conditions. Each test reads single characters of an item's code, often of the item after it as
 * well, and changes nothing, so the answers hold only until a rule rewrites a code. The tests for
 * a following break also use the clause's end boundary, so the last item of a clause counts as
 * followed by one. One function searches instead of testing: it returns the position of a matching
 * neighbour, or zero.
 */
#include "wordclass/item_tests.h"

#include "translation_context.h"
#include "wordclass/clause_workspace.h"

#include "code_positions.h"
#include "platform/oem_literal.h"
#include "rupair/strings.h"

namespace erxlat {

namespace {

// Membership of a code character in a literal set; the terminator never
// matches, so the empty item past the last one is in no set.
bool In(unsigned char c, const char *set) {
    return rupair::CharPos(c, set) != 0;
}

unsigned char C(const TranslationContext &context, int k, int p) {
    return CodeAt(context, k, p);
}

bool IsLastItem(const TranslationContext &context, int k) {
    // The boundary is one past the last item: with the boundary at 7, item 6 is the last.
    return k + 1 == context.clause.endBoundary;
}

// The next item is a verb-like z: a relative reading or class '6'.
bool NextIsBreakingZ(const TranslationContext &context, int k) {
    return C(context, k + 1, kCodeClass) == 'z' &&
           (C(context, k + 1, 3) == 'r' || C(context, k + 1, kCodeFeature) == '6');
}

} // namespace

int IsNounModifier(const TranslationContext &context, int k) {
    // Wider in its features than IsModifierOrPreposition, which lacks the last two characters of
    // this set but accepts class 'p'.
    static constexpr auto kSecond = platform::oem866("sqrtиl");
    return In(C(context, k, kCodeClass), "tas") ||
           In(C(context, k, kCodeFeature), kSecond.data()) ||
           (C(context, k, kCodeClass) == 'n' && C(context, k, en::noun::kPossessive) == 's');
}

int IsModifierOrPreposition(const TranslationContext &context, int k) {
    return In(C(context, k, kCodeClass), "tasp") || In(C(context, k, kCodeFeature), "sqrt") ||
           (C(context, k, kCodeClass) == 'n' && C(context, k, en::noun::kPossessive) == 's');
}

int IsAdjectiveLike(const TranslationContext &context, int k) {
    return C(context, k, kCodeClass) == 'a' || C(context, k, kCodeFeature) == '9';
}

int IsPronounRM(const TranslationContext &context, int k) {
    // A 'q' at position 12 excludes a pronoun that would otherwise match.
    return C(context, k, kCodeClass) == 'm' && In(C(context, k, 5), "rm") &&
           C(context, k, 12) != 'q';
}

int IsPronounRMOrNounP(const TranslationContext &context, int k) {
    return IsPronounRM(context, k) ||
           (C(context, k, kCodeClass) == 'n' && C(context, k, en::noun::kLexicalSubclass) == 'p');
}

int IsClassTOrS(const TranslationContext &context, int k) {
    return In(C(context, k, kCodeClass), "ts");
}

int IsClassTE(const TranslationContext &context, int k) {
    return C(context, k, kCodeClass) == 't' && C(context, k, 3) == 'e';
}

int IsDeterminerOrPossessive(const TranslationContext &context, int k) {
    // The k > 1 condition belongs to the noun branch alone: a possessive noun as item 1 does not
    // count, while an 's' item there does.
    return C(context, k, kCodeClass) == 's' || (k > 1 && C(context, k, kCodeClass) == 'n' &&
                                                C(context, k, en::noun::kPossessive) == 's');
}

int IsThirdPluralPronoun(const TranslationContext &context, int k) {
    return InChunk(context, k) && C(context, k, kCodeClass) == 'm' &&
           C(context, k, en::pronoun::kNumber) == 'm' && C(context, k, 4) == '3' &&
           C(context, k, 6) == 'p';
}

int IsMarkerHSubject(const TranslationContext &context, int k) {
    if (!InChunk(context, k))
        return 0;
    const unsigned char c0 = C(context, k, kCodeClass);
    // Each class has its own condition: a noun needs 'p' at position 6, a 'j' needs feature 'r',
    // and a pronoun needs 'i' or 'p' at position 6 but neither feature '3' nor 's' at position 7.
    return (c0 == 'n' && C(context, k, 6) == 'p') ||
           (c0 == 'j' && C(context, k, kCodeFeature) == 'r') ||
           (c0 == 'm' && In(C(context, k, 6), "ip") && C(context, k, kCodeFeature) != '3' &&
            C(context, k, 7) != 's');
}

int IsCodePH(const char *code) {
    // Takes a bare code string, which may be null or short. The tests for zero come before the
    // identity is read, so that a string ending early is refused first.
    return code != nullptr && code[kCodeClass] == 'p' && code[kCodeFeature] != 0 && code[2] != 0 &&
           code[3] != 0 && code[en::preposition::kIdentity] == 'h';
}

int IsClassTFollower(const TranslationContext &context, int k) {
    if ((C(context, k, kCodeClass) == 'a' || C(context, k, kCodeFeature) == '9') &&
        C(context, k, 8) == 'c')
        return 1;
    if (C(context, k, kCodeClass) == 'd' && C(context, k, 6) == 'c')
        return 1;
    // Unlike the two cases above, this one depends on the left neighbour, which must be a 't' with
    // '0' at position 3.
    return C(context, k, kCodeFeature) == 'r' && In(C(context, k, 3), "ml") &&
           C(context, k - 1, kCodeClass) == 't' && C(context, k - 1, 3) == '0';
}

int AgreesWithNextPreposition(const TranslationContext &context, int k) {
    const unsigned char next = C(context, k + 1, kCodeClass);
    if (!In(next, "p="))
        return 0;
    // Position 7 of item k says what it can be followed by. The accepted characters depend on the
    // next item: one set for '=', one for a preposition with 'm' at position 4, one for 't'.
    // Another preposition never agrees.
    const unsigned char c7 = C(context, k, 7);
    if (next == '=')
        return c7 == 'e' || c7 == platform::oem866("ч")[0] || c7 == 'h';
    if (C(context, k + 1, 4) == 'm')
        return c7 == platform::oem866("ж")[0] || c7 == '4';
    if (C(context, k + 1, 4) == 't')
        return c7 == 'a';
    return 0;
}

int NextBreaksPrepGroup(const TranslationContext &context, int k) {
    // The narrower of the two break tests: whatever breaks here also breaks in NextBreaksGroup,
    // which adds more classes, every 'j' and more features of class '0'.
    const unsigned char next = C(context, k + 1, kCodeClass);
    const unsigned char next1 = C(context, k + 1, kCodeFeature);
    return In(next, "v.p)d:;?!,=c") ||
           (next == 'j' && next1 != platform::oem866("б")[0] && next1 != 'h' && next1 != 'r') ||
           NextIsBreakingZ(context, k) || (next == '0' && In(next1, "lp")) ||
           IsLastItem(context, k);
}

int NextBreaksGroup(const TranslationContext &context, int k) {
    static constexpr auto kBreaks = platform::oem866("v.p)пjdm:;-?!,=c");
    static constexpr auto kFunctionKinds = platform::oem866("иltsrpc");
    const unsigned char next = C(context, k + 1, kCodeClass);
    return In(next, kBreaks.data()) || NextIsBreakingZ(context, k) ||
           (next == '0' && In(C(context, k + 1, kCodeFeature), kFunctionKinds.data())) ||
           IsLastItem(context, k);
}

int NextBreaksGroupOrDeterminer(const TranslationContext &context, int k) {
    return NextBreaksGroup(context, k) || In(C(context, k + 1, kCodeClass), "ts");
}

int IsQuestionAhead(const TranslationContext &context, int k) {
    // The search includes item k itself, and the first deciding mark wins. With a comma at 5 and
    // '?' at 8 the answer is 1, but a ';' at 7 makes it 0.
    const int n = ChunkItemCount(context);
    for (int j = k; j <= n; ++j) {
        const unsigned char c = C(context, j, kCodeClass);
        if (In(c, ".:;!"))
            return 0;
        if (c == '?')
            return 1;
    }
    return 0;
}

std::int16_t FindNeighbourByFeature(const TranslationContext &context, int start, int near, int far,
                                    int direction, int position, const char *set) {
    const int n = ChunkItemCount(context);
    // Callers count code positions from 1, the code from 0, so position 1 reads the class
    // character.
    const int p = position - 1;
    if (direction == kSearchLeftwards) {
        for (int k = start - near; k >= start - far; --k) {
            // The item at clauseStart is outside the search. With start 10, near 1 and far 3 the
            // candidates are 9, 8 and 7, but if clauseStart is 8 only 9 is tested.
            if (k > n || k < 1 || k <= context.clause.clauseStart)
                return 0;
            if (In(C(context, k, p), set))
                return static_cast<std::int16_t>(k);
        }
        return 0;
    }
    // The rightward search first finds where it must stop. Marks are looked for from start itself,
    // so a mark there gives 0. Without a mark the stop is the last item, and the stop item is
    // never a candidate.
    int stop = n;
    for (int k = start; k <= start + far - 1; ++k) {
        if (InChunk(context, k) && In(C(context, k, kCodeClass), "!?.:;")) {
            stop = k;
            break;
        }
    }
    // With start 4, near 1 and far 3 the candidates are 5, 6 and 7; a mark at 6 leaves only 5.
    for (int k = start + near; k <= start + far; ++k) {
        if (k > n || k >= stop)
            return 0;
        if (In(C(context, k, p), set))
            return static_cast<std::int16_t>(k);
    }
    return 0;
}

} // namespace erxlat
