// The keep and drop tests of the a (adjective) reading: agreement with the noun it qualifies
// to the right (NX) or to the left (LN), coordination with another adjective, a verb that
// takes an adjective complement, degree adverbs before it.
#include "homonyms/item_view.h"
#include "homonyms/reading_tests.h"

#include "feframework/strings.h"

#include "platform/oem_literal.h"

namespace fexlat {

using homonyms::In;
using homonyms::ItemView;

namespace {

// Kept in code page 850 for the byte comparison with an item's word in TestDropReadingA.
constexpr auto kEte = platform::oem850("été");

// A coordinator: a comma, or a c word of feature 1 'a', '0' or 'u' (looking right also 'c').
bool Coordinator(const ItemView &w, int x, bool right) {
    const unsigned char c1 = w.F(x, 'c', 1);
    return w.Pos(x, 1) == ',' || In(right ? "a0uc" : "a0u", c1);
}

// The 'j' mark walk of KA17 and FA4 from i - 2 down: at i - 2 the a, d or code position 3
// mark, below it the d mark, ending at the first word without a d reading.
bool JMarkBefore(const ItemView &w, int i) {
    const int x0 = i - 2;
    if (w.F(x0, 'a', 3) == 'j' || w.F(x0, 'd', 3) == 'j' || w.Pos(x0, 3) == 'j')
        return true;
    // For i = 6, item 4 has had the wider test above, and items 3, 2 and 1 are now tried for the
    // 'd' mark. The mark is tested before the missing reading ends the walk.
    for (int x = x0 - 1; x >= 1; --x) {
        if (w.F(x, 'd', 3) == 'j')
            return true;
        if (!w.Has(x, 'd'))
            return false;
    }
    return false;
}

// An a, e or marked n word at x that the adjective at i continues.
bool CoordinatedModifier(const ItemView &w, int x, int i) {
    // The marked noun counts without an agreement test, unlike the other two.
    return (w.Has(x, 'a') && w.Agree(x, 'a', i, 'a')) ||
           (w.Has(x, 'e') && w.Agree(x, 'e', i, 'a')) || (w.Has(x, 'n') && w.Pos(x, 3) == '!');
}

bool TakesAdjective(TranslationContext &context, const ItemView &w, int x) {
    // A word may have both readings, so each is asked about with its own class and either one is
    // enough.
    return (w.Has(x, 'v') && TakesComplementOfClass(context, w.P(x), 'v', 'a')) ||
           (w.Has(x, 'e') && TakesComplementOfClass(context, w.P(x), 'e', 'a'));
}

} // namespace

// Gathers evidence in v, which the tests can only raise to 1, so most of them are skipped once it
// is set. With flag 0 that evidence is the answer. With any other flag the adjective reading must
// also be without a rival: it fails as soon as another reading of the word passes its own keep
// test.
int TestKeepReadingA(TranslationContext &context, std::int16_t position, std::int16_t flag) {
    const ItemView w(context);
    const int i = position;
    if (!w.Has(i, 'a'))
        return 0;
    const bool prenominal = In("ac", w.F(i, 'a', 2));
    const unsigned char a3 = w.F(i, 'a', 3);
    const int nx = FindNextNoun(context, position);
    int ln = FindNounForAdjectiveBefore(context, position);
    if (ln == 0)
        ln = FindPrecedingNoun(context, position);
    const auto agreesNext = [&]() { return nx != 0 && w.Agree(i, 'a', nx, 'n'); };

    int v = w.F(i - 1, 'j', 1) == 'e' && a3 == 't' ? 1 : 0;
    if ((w.Has(i - 1, 'p') || w.Has(i - 1, 't')) && prenominal && w.Agree(i - 1, 't', i, 'a') &&
        agreesNext())
        v = 1;
    if (w.Has(i - 1, 's') && prenominal && w.Agree(i - 1, 's', i, 'a') && agreesNext())
        v = 1;
    if (In("ac", w.F(i - 1, 'a', 2)) && prenominal && w.Agree(i - 1, 'a', i, 'a') && agreesNext())
        v = 1;
    // Among the tests on the noun to the right, this is the one that admits an adjective outside
    // the prenominal set, and only with feature 3 's'.
    if (v == 0 && ((prenominal && a3 == 'z') || a3 == 's') && agreesNext())
        v = 1;
    if (v == 0 && prenominal && agreesNext())
        v = 1;
    if (v == 0 && ln != 0 && w.Agree(ln, 'n', i, 'a'))
        v = 1;
    // Coordination to the left needs agreement and the same code at position 29. The link is a
    // single coordinator between the two, or a 'k' word of feature 'i' before each of them: for i
    // = 4 those stand at 1 and 3, and the other adjective at 2.
    if (v == 0 && i > 2 && w.Has(i - 2, 'a') &&
        (Coordinator(w, i - 1, false) ||
         (i > 3 && w.F(i - 3, 'k', 1) == 'i' && w.F(i - 1, 'k', 1) == 'i')) &&
        w.Agree(i - 2, 'a', i, 'a') && w.Pos(i, 29) == w.Pos(i - 2, 29))
        v = 1;
    // The mirror case to the right. It is refused when both words could also be nouns after a 't'
    // word, because the pair may then be two coordinated nouns.
    if (v == 0 && w.Ex(i + 2) && w.Has(i + 2, 'a') && Coordinator(w, i + 1, true) &&
        !(w.Has(i, 'n') && w.Has(i + 2, 'n') && w.Has(i - 1, 't')) && w.Agree(i + 2, 'a', i, 'a') &&
        w.Pos(i + 2, 29) == w.Pos(i, 29))
        v = 1;
    // One intensifying adverb may stand between the coordinator and the second adjective: for i =
    // 3 the coordinator is at 4, the adverb at 5 and the adjective at 6. The next test is the same
    // pattern to the left.
    if (v == 0 && w.Ex(i + 3) && w.Has(i + 3, 'a') && In("xyzj", w.F(i + 2, 'd', 2)) &&
        Coordinator(w, i + 1, true) && w.Agree(i + 3, 'a', i, 'a') &&
        w.Pos(i + 3, 29) == w.Pos(i, 29))
        v = 1;
    if (v == 0 && i > 3 && w.Has(i - 3, 'a') && Coordinator(w, i - 2, false) &&
        In("xyzj", w.F(i - 1, 'd', 2)) && w.Agree(i - 3, 'a', i, 'a') &&
        w.Pos(i, 29) == w.Pos(i - 3, 29))
        v = 1;
    if (v == 0 && i > 3 && w.Has(i - 3, 'a') && w.Pos(i - 2, 1) == ',' && w.Has(i - 1, 'c') &&
        w.Agree(i - 3, 'a', i, 'a') && w.Pos(i, 29) == w.Pos(i - 3, 29))
        v = 1;
    if (v == 0) {
        // Passes over 'd' and 'k' words to the word that may govern the adjective. With a verb at
        // 2, adverbs at 3 and 4 and the adjective at 5, x stops at 2. A 'v' or 'e' reading ends
        // the walk even when the word is also an adverb.
        int x = i - 1;
        while (x >= 1 && !w.Has(x, 'v') && !w.Has(x, 'e') && (w.Has(x, 'd') || w.Has(x, 'k')))
            --x;
        if (x >= 1 && TakesAdjective(context, w, x))
            v = 1;
    }
    if (v == 0 && i < w.n && (i == 1 || !w.Has(i - 1, 't') || !w.Has(i, 'n')) &&
        (w.Has(i + 1, 'p') || w.F(i + 1, 't', 1) == 'c') &&
        GovernsComplement(context, position, 'a', w.P(i + 1), 0))
        v = 1;
    if (v == 0 && MarkedWordBeforeJVerbFrame(context, position))
        v = 1;
    // An 's' word before a possible noun skips this block, so its adverb reading proves nothing
    // there. Otherwise 'd' or 'h' as adverb feature 1 is enough. A 'j' word of feature 'a' is
    // enough too, unless the word itself has 'd' feature 1 'f'; then, as without such a 'j' word,
    // an intensifier is required.
    if (i >= 2 && !(w.Has(i - 1, 's') && w.Has(i, 'n'))) {
        const unsigned char before = w.F(i - 1, 'd', 1);
        const bool intensifier = In("xyzj", w.F(i - 1, 'd', 2));
        if (before == 'd' || before == 'h')
            v = 1;
        else if (w.F(i - 1, 'j', 1) != 'a') {
            if (intensifier)
                v = 1;
        } else if (w.F(i, 'd', 1) == 'f') {
            if (intensifier)
                v = 1;
        } else {
            v = 1;
        }
    }
    if (v == 0 && i > 2 && w.F(i - 1, 'j', 1) == 'e' &&
        (w.Has(i - 2, 'a') || w.Has(i - 2, 'd') || w.Has(i - 2, 'e')) && JMarkBefore(w, i))
        v = 1;
    if (v == 0 && w.F(i - 1, 'd', 1) == 'e' && w.F(i + 1, 'j', 1) == 'e')
        v = 1;
    // After an agreeing 't' word the adjective is kept for want of a better reading: no noun to
    // the left, no 'n' or 'm' reading, and no 's' reading that a following noun could use.
    if (v == 0 && w.Has(i - 1, 't') && (!w.Has(i, 's') || nx == 0) && !w.Has(i, 'n') && ln == 0 &&
        !w.Has(i, 'm') && w.Agree(i - 1, 't', i, 'a'))
        v = 1;
    if (v == 0 && i > 2 && w.Pos(i - 1, 1) == ',' && w.Has(i - 2, 'n') &&
        w.Agree(i - 2, 'n', i, 'a') && w.Ex(i + 2) && w.Has(i + 1, 'p'))
        v = 1;
    if (v == 0 || flag == 0)
        return v;
    // The rivals are called with 0, the value for which this function answers from its evidence
    // alone, without a contest.
    if ((w.Has(i, 'v') && TestKeepReadingV(context, position, 0)) ||
        (w.Has(i, 'd') && TestKeepReadingD(context, position, 0)) ||
        (w.Has(i, 'n') && TestKeepReadingN(context, position, 0)) ||
        (w.Has(i, 'h') && TestKeepReadingH(context, position, 0)) ||
        (w.Has(i, 'm') && TestKeepReadingM(context, position, 0)) ||
        (w.Has(i, 'c') && TestKeepReadingC(context, position, 0)) ||
        (w.Has(i, 's') && TestKeepReadingS(context, position, 0)) ||
        (w.Has(i, 'p') && TestKeepReadingP(context, position, 0)) ||
        (w.Has(i, 'e') && TestKeepReadingE(context, position, 0)))
        return 0;
    return 1;
}

namespace {

// DA9: after a degree or intensifying adverb.
int AfterDegreeAdverb(TranslationContext &context, const ItemView &w, int i) {
    // The adjective normally survives here. It goes when the adverb has feature 1 'm' and the noun
    // reading passes its own keep test with no 'p' complement following, or when the word has an
    // 'm' reading after an adverb of feature 2 'z'.
    const std::int16_t p = w.P(i);
    if (w.F(i - 1, 'd', 1) == 'm' && w.Has(i, 'n') && !GovernsNextP(context, p, 'a') &&
        w.GN(i) == i && TestKeepReadingN(context, p, 0))
        return 1;
    return w.Has(i, 'm') && w.F(i - 1, 'd', 2) == 'z' ? 1 : 0;
}

} // namespace

// The first test that fits decides: 1 drops the reading, 0 protects it from every test further
// down. The order is therefore part of the rule, and moving a test changes the answer for words
// that fit several.
int TestDropReadingA(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    const int i = position;
    if (!w.Ex(i))
        return 0;
    const bool prenominal = In("ac", w.F(i, 'a', 2));
    const unsigned char a3 = w.F(i, 'a', 3);
    const int nx = FindNextNoun(context, position);
    // True for the third item of a sentence: position 3, or position 8 when item 5 is a sentence
    // end.
    if ((i == 3 || (i > 3 && In(homonyms::kSentenceEnd, w.Pos(i - 3, 1)))) && w.Has(i, 'd') &&
        w.UnHas(i - 1, 'd') && w.UnHas(i - 2, 'e'))
        return 1;
    if (w.F(i, 'm', 1) == 'h' && w.F(i + 1, 'j', 1) == 'e')
        return 1;
    if (w.F(i - 1, 'j', 1) == 'e' && a3 == 't')
        return 0;
    if (w.F(i - 2, 'p', 1) == 'd' && w.Has(i - 1, 'a') && w.Has(i, 'n') &&
        FindNounForAdjectiveBefore(context, position) == 0 && nx == 0)
        return 1;
    if (w.Has(i, 'h') && w.Has(i + 1, 'n') && CanBePlural(context, w.P(i + 1), 0) &&
        !w.Agree(i, 'a', i + 1, 'n'))
        return 1;
    // The same evidence speaks for the adjective in TestKeepReadingA; here only the drop tests
    // above outrank it.
    if (MarkedWordBeforeJVerbFrame(context, position))
        return 0;
    if (w.Has(i, 'e') && a3 != 'C' &&
        ((w.Ex(i - 1) && HasClassEE(context, w.P(i - 1)) && w.F(i - 2, 'm', 1) == 'k') ||
         (i > 3 && IsPairNEOrEEE(context, w.P(i - 1)) && HasClassEFOrPV(context, w.P(i - 2)) &&
          w.F(i - 3, 'm', 1) == 'k')) &&
        i < w.n &&
        (w.F(i + 1, 'j', 1) == 'e' || w.GN(i + 1) != 0 ||
         (w.Ex(i + 2) && w.F(i + 1, 'p', 1) == 'd' && w.F(i + 2, 'v', 0) == '0')))
        return 1;
    if (w.Has(i, 'e') && a3 != 'C' && GovernsComplement(context, position, 'e', 'd', 1) && i > 3 &&
        HasClassEE(context, w.P(i - 1)) && w.F(i - 3, 'm', 1) == 'k' && w.F(i - 2, 'd', 1) == 0xE8)
        return 1;
    // From here AfterDegreeAdverb has the last word, and no later test is reached. An adverb
    // without one of the listed features leads there only if the word's noun reading is itself due
    // to be dropped.
    if (i >= 2 &&
        (w.F(i - 1, 'd', 1) == 'd' ||
         (w.UnHas(i - 1, 'd') && w.Has(i, 'n') && TestDropReadingN(context, position)) ||
         w.F(i - 1, 'd', 1) == 'h' || w.F(i - 1, 'j', 1) == 'a' || In("xyzj", w.F(i - 1, 'd', 2))))
        return AfterDegreeAdverb(context, w, i);
    if (w.UnHas(i - 1, 't') && prenominal && !w.Agree(i - 1, 't', i, 'a'))
        return 1;
    if (w.Has(i - 1, 't') && prenominal && w.Agree(i - 1, 't', i, 'a'))
        return 0;
    if (w.Has(i + 1, 'n') && prenominal && w.Agree(i + 1, 'n', i, 'a'))
        return 0;
    if (prenominal && a3 == 'z' && w.UnHas(i + 1, 'n') && w.F(i + 1, 'n', 3) != 'q' &&
        !w.Agree(i, 'a', i + 1, 'n'))
        return 1;
    if (w.Has(i - 1, 'a') && w.Agree(i - 1, 'a', i, 'a'))
        return 0;
    // With a 'c' or 'j' word following, feature 3 '2' survives this point only if an agreeing noun
    // stands directly before.
    if (a3 == '2' && i < w.n && (!w.Has(i - 1, 'n') || !w.Agree(i - 1, 'n', i, 'a')) &&
        (w.Has(i + 1, 'c') || w.Has(i + 1, 'j')))
        return 1;
    // The partner stands at i - 2, or at i - 3 when a comma and a 'c' word both come between:
    // partner at 1, comma at 2, 'c' word at 3, adjective at 4.
    if (((i >= 3 && (w.Sep(i - 1) || w.Has(i - 1, 'c'))) ||
         (i > 3 && w.F(i - 3, 'k', 1) == 'i' && w.F(i - 1, 'k', 1) == 'i')) &&
        (CoordinatedModifier(w, i - 2, i) ||
         (i > 3 && w.Has(i - 1, 'c') && w.Pos(i - 2, 1) == ',' &&
          CoordinatedModifier(w, i - 3, i))))
        return 0;
    if (i > 3 && w.Sep(i - 2) && In("xyzj", w.F(i - 1, 'd', 2)) && w.F(i - 1, 'c', 1) != 'c' &&
        CoordinatedModifier(w, i - 3, i))
        return 0;
    if (w.F(i - 1, 'd', 1) == 'e' && w.F(i + 1, 'j', 1) == 'e')
        return 0;
    // Noun, 'd' preposition, possible noun: the word is taken as the noun's complement rather than
    // as an adjective.
    if (w.Has(i, 'n') && w.F(i - 1, 'p', 1) == 'd' && w.UnHas(i - 2, 'n'))
        return 1;
    if (i + 1 < w.n && w.Sep(i + 1)) {
        // Looks past the separator for an agreeing partner, skipping degree and intensifying
        // words. With i = 2, a separator at 3 and an adverb at 4, an agreeing adjective at 5
        // protects the reading, provided more items follow it. Another kind of word ends the scan
        // without a decision.
        for (int x = i + 2; x < w.n; ++x) {
            if ((w.Has(x, 'a') && w.Agree(x, 'a', i, 'a')) ||
                (w.Has(x, 'e') && w.Agree(x, 'e', i, 'a')))
                return 0;
            const unsigned char d1 = w.F(x, 'd', 1);
            if (!(d1 == 'd' || d1 == 'h' || w.F(x, 'j', 1) == 'a' || In("xyzj", w.F(x, 'd', 2))))
                break;
        }
    }
    // A noun directly before that does not agree drops the reading, unless the adjective may
    // belong to an earlier noun, across a preposition or a separator, or the noun has 'h' at code
    // position 28 and a singular noun beside a plural adjective is possible.
    if (w.UnHas(i - 1, 'n') && !HasAgreeingNounToLeft(context, position, 'a') &&
        !w.Agree(i - 1, 'n', i, 'a') && w.F(i - 2, 'p', 1) != 'd' &&
        !(i > 3 && w.Sep(i - 2) && w.Has(i - 3, 'n')) &&
        !(i > 3 && w.F(i - 3, 'p', 1) == 'd' && (w.Has(i - 2, 't') || w.Has(i - 2, 's'))) &&
        w.F(i - 2, 'p', 1) != 'c' &&
        !(w.Pos(i - 1, 28) == 'h' && CanBeSingular(context, w.P(i - 1), 'n') &&
          CanBePlural(context, position, 'a')))
        return 1;
    if ((w.Has(i + 1, 'p') && GovernsComplement(context, position, 'a', w.P(i + 1), 0)) ||
        (i < w.n && !w.Has(i, 'm') && (w.F(i + 1, 'j', 1) == 'c' || w.F(i + 1, 'c', 1) == 'c')))
        return 0;
    if (w.Ex(i + 2) && !w.Has(i, 'm') && w.Pos(i + 1, 1) == ',' &&
        (w.F(i + 2, 'j', 1) == 'c' || w.F(i + 2, 'c', 1) == 'c'))
        return 0;
    if (w.Pos(i - 1, 1) == ',' && !w.Has(i - 2, 'n') && !w.Has(i - 2, 'a') && !w.Has(i - 2, 'm') &&
        w.Ex(i - 2) && !(w.Pos(i - 2, 1) == '0' && w.Pos(i - 2, 2) == '0'))
        return 1;
    // The final walk left over adverbs and k words (and double quotes).
    int x = i - 1;
    while (x >= 1 && !w.Has(x, 'v') && !w.Has(x, 'e') &&
           (w.Has(x, 'd') || w.Has(x, 'k') || w.Pos(x, 1) == '"'))
        --x;
    if (x >= 1 && TakesAdjective(context, w, x))
        return 0;
    if (w.Ex(i - 2) && HasClassEE(context, w.P(i - 2)) && w.F(i - 1, 'j', 1) == 'e')
        return 0;
    if (w.F(i - 1, 'c', 1) == 'c') {
        // The search starts from the 'c' word, and the noun it finds protects only a word that
        // cannot be a noun itself.
        const int h = FindAgreeingHeadNoun(context, w.P(i - 1), 0);
        if (h != 0 && w.Agree(h, 'n', i, 'a') && !w.Has(i, 'n'))
            return 0;
    }
    if (i > 2 && w.F(i - 1, 'j', 1) == 'e' &&
        (w.Has(i - 2, 'a') || w.Has(i - 2, 'd') || w.Has(i - 2, 'e')) && JMarkBefore(w, i))
        return 0;
    if (w.Has(i, 'a') && w.Has(i, 's') && !prenominal && i < w.n && nx != 0 && w.UnHas(nx, 'n') &&
        w.Agree(i, 's', nx, 'n'))
        return 1;
    if (w.Ex(i - 1) && HasClassEEOrEF(context, w.P(i - 1)) && w.Has(i, 'd') && w.Has(i + 1, 'e'))
        return 1;
    if (w.Pos(i - 1, 1) == 0xEE)
        return 0;
    if (w.Pos(i - 2, 1) == 0xEF && feframework::StrEqual(w.Word(i - 1), kEte.data()))
        return 0;
    if (HasAgreeingNounToLeft(context, position, 'a'))
        return 0;
    if ((nx != 0 && prenominal && w.Agree(i, 'a', nx, 'n')) ||
        (!w.Has(i, 'n') && !w.Has(i, 'm') && w.Has(i - 1, 't') && w.Agree(i - 1, 't', i, 'a')))
        return 0;
    // The numbers clash, a noun that cannot be plural before an adjective that cannot be singular,
    // but the adjective stays when the noun reading is to be dropped, so that the word does not
    // lose both.
    if (w.UnHas(i - 1, 'n') && !CanBePlural(context, w.P(i - 1), 'n') &&
        !CanBeSingular(context, position, 'a') && w.Has(i, 'n') &&
        TestDropReadingN(context, position))
        return 0;
    // Without evidence either way, the reading survives only at the start of a sentence, and only
    // if the word has no 'n', 'm' or 'd' reading to fall back on.
    if ((i > 1 && !In(homonyms::kSentenceEnd, w.Pos(i - 1, 1))) || w.Has(i, 'n') || w.Has(i, 'm') ||
        w.Has(i, 'd'))
        return 1;
    return 0;
}

} // namespace fexlat
