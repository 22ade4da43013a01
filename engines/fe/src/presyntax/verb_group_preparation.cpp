// The preparatory passes of verb-group pass A that are per position: a participle's reading
// before a vowel, quotes and particles brought next to their verb, the pronouns behind a
// verb's hyphen put in front of it, "either"/"neither" pairs, and a particle dropped between
// an auxiliary and its participle.
#include "verb_group_rules.h"

#include "fe_context.h"
#include "items.h"
#include "keep_readings.h"
#include "readings.h"
#include "token_case.h"
#include "verb_groups.h"
#include "verb_tense_rules.h"

namespace fexlat {
namespace {

using P = std::int16_t;
using presyntax::CodeAt;
using presyntax::Count;
using presyntax::InSet;
using presyntax::ItemAt;
using presyntax::SetCodeAt;

constexpr char kSentenceMarks[] = ".:;?!\xE9";

unsigned char K1(TranslationContext &context, P p) {
    return ReadingFeature(context, p, Reading::K, 1);
}

// There is no lower bound here; callers test i first, as i > 3 does for a step back of three.
P Prev(P p, int by = 1) {
    return static_cast<P>(p - by);
}

} // namespace

void PrepareParticlesAndQuotes(TranslationContext &context) {
    P pairStart = 0;
    // Positions start at 1, and stopping before Count keeps `next` on an existing item.
    for (P i = 1; i < Count(context); ++i) {
        const P next = static_cast<P>(i + 1);
        if (K1(context, i) == 'x' && HasReading(context, i, Reading::E) != 0 &&
            IsVowelOem(context, static_cast<unsigned char>(ItemAt(context, next)->text[0])) != 0)
            KeepReadingE(context, i);
        // The quote comes to stand in front. The word is then met again at i + 1, so it can pass a
        // second quote in the same way.
        if (K1(context, i) == 'x' && CodeAt(context, next, 1) == '"')
            context.lexColl->SwapTerms(i, next);
        if (K1(context, i) == 'i') {
            if (pairStart == 0) {
                // Only the first such word is remembered. With words at 3, 6 and 9 in one
                // sentence, both 6 and 9 rewrite item 3.
                pairStart = i;
            } else {
                presyntax::Term &first = *ItemAt(context, pairStart);
                first.SetSingleVariant(feframework::kLiteralParadigm, 0, "either");
                first.AddVariant(feframework::kLiteralParadigm, 0, "\xAAneither", 1);
            }
        }
        // Read before the swaps below, which can put a different item at i.
        const bool sentenceEnd = InSet(kSentenceMarks, CodeAt(context, i, 1));
        // Seen from i = 5: the words at 2, 3 and 4 match and the one at 5 changes places with 4,
        // landing right behind 3.
        if (i > 3 && K1(context, i) == 'b' && IsPairNEOrEEE(context, Prev(i)) != 0 &&
            HasClassEFOrPV(context, Prev(i, 2)) != 0 && K1(context, Prev(i, 3)) == 'x')
            context.lexColl->SwapTerms(i, Prev(i));
        if (i > 3 && K1(context, Prev(i, 3)) == 'x' && HasClassEEOrEF(context, Prev(i, 2)) != 0 &&
            CodeAt(context, Prev(i), 1) == '"' && K1(context, i) == 'b') {
            // Two swaps carry the quote to the front. With i = 5, the order 2, 3, quote, 5 becomes
            // 2, quote, 3, 5 and then quote, 2, 3, 5.
            context.lexColl->SwapTerms(Prev(i), Prev(i, 2));
            context.lexColl->SwapTerms(Prev(i, 2), Prev(i, 3));
        }
        if (sentenceEnd)
            pairStart = 0;
    }
}

void FrontHyphenatedClitics(TranslationContext &context) {
    bool subjectSeen = false;
    for (P i = 1; i < Count(context); ++i) {
        if (presyntax::IsUnambiguous(context, i) && CodeAt(context, i, 18) == '-' &&
            (HasReading(context, i, Reading::V) != 0 || HasReading(context, i, Reading::E) != 0)) {
            // The pronouns right before the verb: they end up after the ones that move.
            P front = i;
            while (front > 1 && HasReading(context, Prev(front), Reading::M) != 0)
                front = Prev(front);
            P c = static_cast<P>(i + 1);
            while (c < Count(context) && ReadingFeature(context, c, Reading::M, 6) == '-') {
                SetCodeAt(context, c, 24, '+');
                // A result of 0 counts as a failed move and ends the loop, so the pronouns after
                // this one stay behind the verb too.
                if (MoveTermBefore(context, c, front) == 0)
                    break;
                c = static_cast<P>(front + 1);
            }
        }
        if (InSet(kSentenceMarks, CodeAt(context, i, 1))) {
            // The flag covers one sentence; a subject before the mark must not count for a verb
            // after it.
            subjectSeen = false;
            continue;
        }
        if (ReadingFeature(context, i, Reading::J, 1) == 'e') {
            subjectSeen = true;
            continue;
        }
        if (HasReading(context, i, Reading::N) != 0 ||
            InSet("adhij", ReadingFeature(context, i, Reading::M, 2))) {
            // A pronoun reading other than kind 'a' right behind an 'x' word does not count as a
            // subject. At position 1 there is no word before it, so the item counts.
            if (!(i > 1 && HasReading(context, i, Reading::M) != 0 &&
                  ReadingFeature(context, i, Reading::M, 2) != 'a' && K1(context, Prev(i)) == 'x'))
                subjectSeen = true;
            // The item is finished either way, so it never reaches the verb test below, even when
            // it was not counted as a subject.
            continue;
        }
        // A verb with no subject before it since the sentence began.
        if (HasReading(context, i, Reading::V) != 0 && presyntax::IsUnambiguous(context, i) &&
            !InSet("i<", CodeAt(context, i, 3)) && !subjectSeen &&
            InSet("sq\xAD\xED\xA2\xEA\xE2", ReadingFeature(context, i, Reading::V, 0)))
            SetCodeAt(context, i, 3, 'i');
    }
}

void DropParticleBeforeParticiple(TranslationContext &context) {
    for (P i = 1; i < Count(context); ++i) {
        const P next = static_cast<P>(i + 1);
        // For i = 3 this needs the 'x' word at 1, the verb at 2 and the 'b' word at 4, which is
        // removed so that 5 moves up to 4. The tests i > 2 and next < Count come before the reads
        // at i - 2 and i + 2 that depend on them.
        if (InSet("-W", CodeAt(context, i, 25)) && i > 2 &&
            (HasClassEFOrPV(context, Prev(i)) != 0 || HasClassEE(context, Prev(i)) != 0) &&
            K1(context, Prev(i, 2)) == 'x' && next < Count(context) && K1(context, next) == 'b' &&
            HasReading(context, static_cast<P>(i + 2), Reading::E) != 0)
            context.lexColl->RemoveTerm(next);
    }
}

} // namespace fexlat
