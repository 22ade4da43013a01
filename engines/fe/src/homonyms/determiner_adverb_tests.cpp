// The keep and drop tests of the d (adverb) and t (article or determiner) readings.
#include "homonyms/item_view.h"
#include "homonyms/reading_tests.h"

#include "feframework/strings.h"

namespace fexlat {

using homonyms::In;
using homonyms::ItemView;

namespace {

// The n feature 2 letters of a time noun after which a d word of d feature 0 'b' stays.
constexpr char kTimeNounLetters[] = "a\xEFj\xEE"
                                    "bcdegi\xA8\xED"
                                    "hk";
// The v feature 5 values after which a d word of d feature 1 'y' is no adverb.
constexpr char kVerbFeature5Exclusions[] = "acmbqnafpdlkjoehg]!)?^~9[@\xA9&";

// The t reading of i agrees with the word after it read as one of its categories.
bool TAgreesWithNext(const ItemView &w, int i, int y, bool withPronoun) {
    // One agreeing reading of y is enough, even if y is ambiguous. The m reading counts just when
    // the caller asks: TestKeepReadingT asks for it on the next word but not on one behind a quote
    // or bracket.
    return (w.Has(y, 'n') && w.Agree(i, 't', y, 'n')) ||
           (w.Has(y, 'a') && w.Agree(i, 't', y, 'a')) ||
           (withPronoun && w.Has(y, 'm') && w.Agree(i, 't', y, 'm')) ||
           (w.Has(y, 's') && w.F(y, 's', 2) == 'b' && w.Agree(i, 't', y, 's')) ||
           (w.Has(y, 'e') && w.Agree(i, 't', y, 'e'));
}

// The steps of KD3 for a d word of feature 1 'e': 1 or 0 when they decide, -1 to go on (with
// the verdict possibly set).
int AdverbOfDegreeSteps(TranslationContext &context, const ItemView &w, int i, int &v) {
    const int h = w.FE(i + 1);
    const std::int16_t pi = w.P(i);
    if (w.Has(i - 1, 'v') && w.F(i - 1, 'v', 4) != '0' && h != 0 &&
        (!w.Has(i, 's') || !TestKeepReadingS(context, pi, 0)))
        return 1;
    if ((w.UnHas(i - 1, 't') || w.UnHas(i - 1, 's')) && (w.Has(i + 1, 'a') || w.Has(i + 1, 'd')))
        return 1;
    // Setting v and returning -1 keeps the verdict but still lets rival readings overrule it
    // later, while a returned 1 leaves TestKeepReadingD at once, before its flag check.
    if (i < w.n && (w.F(i + 1, 'c', 1) == 'c' || w.F(i + 1, 'j', 1) == 'c')) {
        v = 1;
        return -1;
    }
    if (i == w.n || (!w.Has(i + 1, 'a') && !w.Has(i + 1, 'd') && !w.Has(i + 1, 'e')))
        return 0;
    if (w.Ex(i + 2) && w.F(i + 2, 'j', 1) == 'e' && (w.Has(i + 1, 'a') || w.Has(i + 1, 'e')))
        return 1;
    // The s reading fits the noun group, so the adverb needs proof: a determiner before it with an
    // adjective next, or an adjective head that the word before agrees with or takes as a
    // complement. Without it the verdict is 0.
    if (h != 0 && w.Agree(i, 's', h, 'n')) {
        if (w.Has(i + 1, 'a') && (w.Has(i - 1, 't') || w.Has(i - 1, 's')))
            return 1;
        if (w.Has(h, 'a') && TestKeepReadingA(context, w.P(h), 0)) {
            if ((w.UnHas(i - 1, 'a') && w.Agree(i - 1, 'a', h, 'a')) ||
                (w.UnHas(i - 1, 'n') && w.Agree(i - 1, 'n', h, 'a')) ||
                (w.Has(i - 1, 'v') && TakesComplementOfClass(context, w.P(i - 1), 'v', 'a')) ||
                (w.Has(i - 1, 'e') && TakesComplementOfClass(context, w.P(i - 1), 'e', 'a')))
                return 1;
            // Joined adjectives: the one before the comma or conjunction must agree with h, and no
            // noun may follow h, or h could belong to that noun instead.
            if (i > 2 && In(",c", w.Pos(i - 1, 1)) && FindNextNoun(context, w.P(h)) == 0 &&
                w.Has(i - 2, 'a') && w.Agree(i - 2, 'a', h, 'a'))
                return 1;
        }
        return 0;
    }
    return -1;
}

// KD7: a noun group before the adverb that stands as the object of a verb (or of a participle)
// whose feature 10 is '0', following de-complements from group start to group start.
bool ObjectGroupBefore(TranslationContext &context, const ItemView &w, int i) {
    if (w.Has(i - 1, 'v'))
        return true;
    if (w.Pos(i - 1, 1) == ',')
        return false;
    for (int o = i - 1; o >= 1;) {
        std::int16_t start = 0;
        if (FindNounGroupBefore(context, w.P(o), start) == 0 || start < 1 || start > o)
            return false;
        const int s = start;
        const auto governs = [&](char r) {
            return s > 2 && w.Has(s - 1, 'p') && w.Has(s - 2, r) &&
                   GovernsComplement(context, w.P(s - 2), static_cast<unsigned char>(r), w.P(s - 1),
                                     0) &&
                   w.F(s - 2, r, 10) == '0';
        };
        if ((s > 1 && w.Has(s - 1, 'v') && w.F(s - 1, 'v', 10) == '0') || governs('v') ||
            (s > 1 && w.Has(s - 1, 'e') && w.F(s - 1, 'e', 10) == '0') || governs('e'))
            return true;
        if (s < 3 || w.F(s - 1, 'p', 1) != 'd')
            return false;
        // Crosses one de-complement: with a group from 5 and de at 4 the search goes on from 4,
        // and a group from 2 after a verb at 1 with feature 10 '0' gives true.
        o = s - 1;
    }
    return false;
}

bool EFOrPV(TranslationContext &context, const ItemView &w, int x) {
    return w.Ex(x) && HasClassEFOrPV(context, w.P(x));
}

} // namespace

// Apart from the early returns, the steps raise v to 1 and do not take it back, so one sign for
// the adverb is enough until the flag check.
int TestKeepReadingD(TranslationContext &context, std::int16_t position, std::int16_t flag) {
    const ItemView w(context);
    const int i = position;
    if (!w.Has(i, 'd'))
        return 0;
    const unsigned char d0 = w.F(i, 'd', 0);
    const unsigned char d1 = w.F(i, 'd', 1);
    int v = 0;
    bool passKD2 = false;
    // Such a word counts as an adverb in one pattern alone: d feature 0 'e' with de and a noun
    // group after it.
    if (d1 == 0xE9) {
        if (!(d0 == 'e' && w.Ex(i + 2) && w.F(i + 1, 'p', 1) == 'd' && w.FE(i + 2) != 0))
            return 0;
        v = 1;
        passKD2 = true;
    }
    if (!passKD2 && (i == 1 || In(",.?!:;", w.Pos(i - 1, 1))) && d0 == 'b')
        v = 1;
    if (d1 == 'e') {
        const int result = AdverbOfDegreeSteps(context, w, i, v);
        if (result >= 0)
            return result;
    }
    if (w.SentStart(i) && w.Pos(i + 1, 1) == ',')
        v = 1;
    if (v == 0 && w.UnHas(i - 2, 'd') && w.Sep(i - 1))
        v = 1;
    if (v == 0 && w.Ex(i + 2) && w.UnHas(i + 2, 'd') && w.Sep(i + 1))
        v = 1;
    // An object before the word leaves room for an adverb after it. Words whose a feature 2 is 'a'
    // or 'c' are left out before a sure noun, where they can be its adjective.
    if (v == 0 && i >= 2 && d1 != 0xE4 && !(In("ac", w.F(i, 'a', 2)) && w.UnHas(i + 1, 'n')) &&
        ObjectGroupBefore(context, w, i))
        v = 1;
    if (v == 0 && d1 == 'f' && (!w.Has(i, 'm') || i == 1 || !w.Has(i - 1, 't'))) {
        if (!w.Has(i, 'a')) {
            v = 1;
        } else {
            const int u = FindNounForAdjectiveBefore(context, position);
            // This step leaves v at 0 just when the adjective test passes and an unambiguous noun
            // before or after can carry the adjective; an ambiguous noun is not enough.
            const bool adjective = TestKeepReadingA(context, position, 0) != 0;
            if (!(u != 0 && w.Un(u) && adjective)) {
                const int next = FindNextNoun(context, position);
                if (next == 0 || !w.Un(next) || !adjective)
                    v = 1;
            }
        }
    }
    if (v == 0 && d1 == 'e' && (w.Has(i + 1, 'a') || w.Has(i + 1, 'd')))
        v = 1;
    // The word of the tested class may be at i + 1, at i + 2 behind a word marked '*' or 'i', or
    // at i + 3 behind 'i' and then '*', in that order.
    if (i >= 2 && w.F(i - 1, 'm', 1) == 'k' && d1 == 'y' &&
        (EFOrPV(context, w, i + 1) ||
         (w.Ex(i + 2) && w.Pos(i + 1, 2) == '*' && EFOrPV(context, w, i + 2)) ||
         (w.Ex(i + 2) && w.Pos(i + 1, 3) == 'i' &&
          (EFOrPV(context, w, i + 2) ||
           (w.Ex(i + 3) && w.Pos(i + 2, 2) == '*' && EFOrPV(context, w, i + 3))))))
        v = 1;
    if (v == 0 && d1 == 'y' && w.Has(i + 1, 'v') &&
        (In("ndm", ReadingFeatureVThrough(context, w.P(i + 1), 3)) ||
         !In(kVerbFeature5Exclusions, ReadingFeatureVThrough(context, w.P(i + 1), 5))))
        v = 1;
    if (v == 0 && i < w.n &&
        (((d1 == 0xE8 || d1 == 'y') && w.Has(i + 1, 'v')) ||
         (w.Has(i - 1, 'p') && w.F(i + 1, 'v', 0) == '0')) &&
        (!w.Has(i, 'a') || !TestKeepReadingA(context, position, 0)))
        v = 1;
    // Unlike the other steps, this one assigns the result of a test, so the v == 0 guard is needed
    // to keep an earlier 1.
    if (v == 0 && w.Has(i + 1, 'p'))
        v = GovernsComplement(context, position, 'd', w.P(i + 1), 0) ? 1 : 0;
    if (d0 == 'e' && i + 2 < w.n && (w.F(i + 1, 'p', 1) == 'd' || w.F(i + 1, 't', 1) == 'c') &&
        (w.GN(i + 2) != 0 || w.Has(i + 2, 'm')))
        v = 1;
    if (d1 == 0xE4 && w.SentStart(i))
        v = 1;
    if (d0 == 'b' && w.F(i - 1, 'n', 3) == 'q' && In(kTimeNounLetters, w.F(i - 1, 'n', 2)))
        v = 1;
    if (v == 0 && d1 == 'j' && w.F(i + 1, 'j', 1) == 'e')
        v = 1;
    // These are the same feature 2 letters that let TestKeepReadingT look past the adverb to the
    // adjective or participle behind it.
    if (v == 0 && In("xyzj", w.F(i, 'd', 2)) &&
        (w.Has(i + 1, 'a') || w.Has(i + 1, 'd') || w.Has(i + 1, 'e')))
        v = 1;
    if (v == 0 && w.Has(i - 1, 'd'))
        v = 1;
    if (v == 0 && d1 == 'j' &&
        ((w.Has(i + 1, 'v') && w.Pos(i + 1, 3) == '<') ||
         (w.Has(i - 1, 'v') && w.Pos(i - 1, 3) == '<')))
        v = 1;
    // With a flag, a rival reading that passes its own test cancels the adverb. The t and e
    // readings are not among the rivals asked.
    if (v == 0 || flag == 0)
        return v;
    // The word's other readings (flag 0).
    if ((w.Has(i, 'a') && TestKeepReadingA(context, position, 0)) ||
        (w.Has(i, 'n') && TestKeepReadingN(context, position, 0)) ||
        (w.Has(i, 's') && TestKeepReadingS(context, position, 0)) ||
        (w.Has(i, 'c') && TestKeepReadingC(context, position, 0)) ||
        (w.Has(i, 'p') && TestKeepReadingP(context, position, 0)) ||
        (w.Has(i, 'v') && TestKeepReadingV(context, position, 0)) ||
        (w.Has(i, 'm') && TestKeepReadingM(context, position, 0)))
        return 0;
    return 1;
}

namespace {

// The steps of DD4 for a d word of feature 1 'e': 1 or 0 when they decide, -1 to go on.
int DropDegreeSteps(TranslationContext &context, const ItemView &w, int i) {
    // Largely the cases of AdverbOfDegreeSteps with the meaning reversed: here 0 protects the
    // adverb and 1 drops it.
    const int h = w.FE(i + 1);
    if (w.Has(i - 1, 'v') && w.F(i - 1, 'v', 4) != '0' && h != 0)
        return 0;
    const bool pattern = i + 2 < w.n && In("da", w.F(i + 1, 'p', 1)) && w.F(i + 2, 't', 1) == 'a' &&
                         w.F(i + 3, 'd', 1) == 'h';
    if ((w.UnHas(i - 1, 't') || w.UnHas(i - 1, 's')) && i < w.n &&
        (w.Has(i + 1, 'a') || w.Has(i + 1, 'd') || pattern))
        return 0;
    // With no adjective, adverb, participle or pattern to modify, the adverb goes, except before a
    // c or j word of feature 1 'c', the case in which the keep test sets v.
    if (i == w.n || (!w.Has(i + 1, 'a') && !w.Has(i + 1, 'd') && !w.Has(i + 1, 'e') && !pattern)) {
        if (i == w.n)
            return 1;
        return w.F(i + 1, 'c', 1) == 'c' || w.F(i + 1, 'j', 1) == 'c' ? 0 : 1;
    }
    if (h == 0 || !w.Agree(i, 's', h, 'n'))
        return -1;
    if (w.Has(i + 1, 'a') && (w.Has(i - 1, 't') || w.Has(i - 1, 's')))
        return 0;
    const bool adjective = w.Has(h, 'a') && TestKeepReadingA(context, w.P(h), 0);
    const bool participle = w.Has(h, 'e') && TestKeepReadingE(context, w.P(h), 0);
    // The s reading agrees with the group and its head passes as neither adjective nor participle,
    // so s plus noun explains the words without an adverb.
    if (!adjective && !participle)
        return 1;
    if ((w.UnHas(i - 1, 'a') && w.Has(h, 'a') && w.Agree(i - 1, 'a', h, 'a')) ||
        (w.UnHas(i - 1, 'n') && w.Has(h, 'a') && w.Agree(i - 1, 'n', h, 'a')) ||
        (w.Has(h, 'a') &&
         ((w.Has(i - 1, 'v') && TakesComplementOfClass(context, w.P(i - 1), 'v', 'a')) ||
          (w.Has(i - 1, 'e') && TakesComplementOfClass(context, w.P(i - 1), 'e', 'a')))))
        return 0;
    if ((w.Ex(i + 2) && (w.Has(i + 1, 'a') || w.Has(i + 1, 'e')) && w.F(i + 2, 'j', 1) == 'e') ||
        (w.Has(h, 'e') && w.Ex(i - 1) && HasClassEEOrEF(context, w.P(i - 1))))
        return 0;
    // From here the adverb survives in one case, joined adjectives: with an adjective at 1, a
    // comma at 2 and i = 3, word 1 must agree with h and no noun may follow h.
    if (i <= 2 || !In(",c", w.Pos(i - 1, 1)) || FindNextNoun(context, w.P(h)) != 0 ||
        !w.Has(i - 2, 'a'))
        return 1;
    return w.Agree(i - 2, 'a', h, 'a') ? 0 : 1;
}

} // namespace

// Not the inverse of the keep test: both can return 0, as they do for most words of d feature 1
// 0xE9. The position is checked to exist, but not to have a d reading.
int TestDropReadingD(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    const int i = position;
    if (!w.Ex(i))
        return 0;
    const unsigned char d1 = w.F(i, 'd', 1);
    if (d1 == 0xE9)
        return 0;
    if (d1 == 'm' && w.F(i, 'j', 1) == 'a') {
        if (i == w.n)
            return 1;
        return w.Has(i + 1, 'd') || w.Has(i + 1, 'a') || w.Has(i + 1, 'e') ? 0 : 1;
    }
    if (d1 == 'o') {
        // A question word stays an adverb up to its question or exclamation mark.
        for (int x = i + 1; x <= w.n; ++x) {
            // These two marks are tested first, as they may also be among the sentence-end marks
            // and would then stop the scan without saving the word.
            if (In("?!", w.Pos(x, 1)))
                return 0;
            if (In(homonyms::kSentenceEnd, w.Pos(x, 1)))
                break;
        }
        return 1;
    }
    if (d1 == 'e') {
        const int result = DropDegreeSteps(context, w, i);
        if (result >= 0)
            return result;
    }
    if (w.F(i, 'd', 0) == 'e' && i + 2 < w.n && w.Has(i + 2, 'n') &&
        (w.F(i + 1, 'p', 1) == 'd' || w.F(i + 1, 't', 3) == ']'))
        return 0;
    if (w.UnHas(i - 1, 't')) {
        const int g = w.FE(i + 1);
        // After a sure article the adverb needs a word to modify inside the group. With i = 4 and
        // the head at 6, a feature 2 'x' word stays if word 5 has a or d; with the head at 5 it
        // goes.
        if (g == 0 || g == i + 1 || !In("xyzj", w.F(i, 'd', 2)) || i == w.n)
            return 1;
        return w.Has(i + 1, 'a') || w.Has(i + 1, 'd') ? 0 : 1;
    }
    if (w.UnHas(i - 1, 'e') && w.F(i - 1, 'e', 10) == 'e')
        return 1;
    if (i < w.n && (w.Has(i, 'p') || w.Has(i, 's'))) {
        int x = 0;
        const int g = w.FE(i + 1, x);
        if (w.Has(i + 1, 'n') &&
            (w.Un(i + 1) || (!w.Has(i + 1, 'd') && !w.Has(i + 1, 'v') && !w.Has(i + 1, 'm'))))
            return 1;
        if (g != 0 && w.Un(g)) {
            if (x >= 1 && x < w.n) {
                // Passes object pronouns to reach a verb. For a group ending at 6 and a pronoun at
                // 7, a verb at 8 that agrees with the head makes the group its subject, so the
                // group is no evidence for the p or s reading.
                while (x < w.n && In("bdeij", w.F(x + 1, 'm', 2)))
                    ++x;
                if (x >= w.n || !w.Has(x + 1, 'v') ||
                    !CheckSubjectVerbAgreement(context, w.P(g), w.P(x + 1)))
                    return 1;
            } else if (x >= w.n && d1 != 'e') {
                return 1;
            }
        }
    }
    if (d1 == 0xE8 && w.UnHas(i + 1, 'a'))
        return 1;
    if (w.UnHas(i - 1, 's') && w.Has(i, 'n'))
        return 1;
    // The two exempt feature 1 values are those that the keep test can accept before a verb.
    if (In("bdeij", w.F(i - 1, 'm', 2)) && w.Has(i - 1, 't') && d1 != 'y' && d1 != 0xE8 &&
        w.Has(i + 1, 'v'))
        return 1;
    if (!w.Has(i, 'm') || i == 1 || !w.Has(i - 1, 'p') || i == w.n)
        return 0;
    if (w.Has(i + 1, 'a') && w.Agree(i, 'm', i + 1, 'a'))
        return 1;
    return w.Has(i + 1, 'e') && w.Agree(i, 'm', i + 1, 'e') ? 1 : 0;
}

int TestKeepReadingT(TranslationContext &context, std::int16_t position, std::int16_t flag) {
    const ItemView w(context);
    const int i = position;
    if (!w.Has(i, 't'))
        return 0;
    int r = 0;
    if (i < w.n && TAgreesWithNext(w, i, i + 1, true))
        r = 1;
    if (r == 0 && w.Ex(i + 2) && In("xyzj", w.F(i + 1, 'd', 2)) &&
        ((w.Has(i + 2, 'a') && w.Agree(i, 't', i + 2, 'a')) ||
         (w.Has(i + 2, 'e') && w.Agree(i, 't', i + 2, 'e'))))
        r = 1;
    if (r == 0 && w.Pos(i + 1, 1) == '0' && w.Pos(i + 1, 2) == '0')
        r = In("LC", w.Pos(i + 1, 30)) ? 1 : 0;
    if (r == 0 && w.Ex(i + 2) && (w.Pos(i + 1, 1) == '"' || w.Pos(i + 1, 1) == '(') &&
        TAgreesWithNext(w, i, i + 2, false))
        r = 1;
    // An s word with no other reading needs agreement but not s feature 2 'b', which
    // TAgreesWithNext demands.
    if (r == 0 && w.UnHas(i + 1, 's'))
        r = w.Agree(i, 't', i + 1, 's') ? 1 : 0;
    if (r == 0 && w.UnHas(i + 1, 'h') &&
        (!w.Ex(i + 2) || (!w.Has(i + 2, 'a') && !w.Has(i + 2, 'n'))))
        r = 1;
    if (r == 0 || flag == 0)
        return r;
    // The m reading is the one rival asked here, so with a flag the article loses to a word that
    // passes as a pronoun.
    return w.Has(i, 'm') && TestKeepReadingM(context, position, 0) ? 0 : 1;
}

int TestDropReadingT(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    const int i = position;
    if (!w.Ex(i))
        return 0;
    // French contracts à and de with the article le into au and du, so a separate le after them is
    // a pronoun. This must precede the noun test below, which would otherwise protect the t
    // reading.
    if (i >= 2 && feframework::StrEqual(w.Word(i), "le") && In("ad", w.F(i - 1, 'p', 1)))
        return 1;
    if (w.Has(i + 1, 'n') || w.FE(i + 1) != 0)
        return 0;
    if (w.UnHas(i - 1, 'm') && w.Pos(i - 1, 1) == 'm' && In("adhij", w.F(i - 1, 'm', 2)))
        return 1;
    if (w.Has(i + 1, 'm') && (w.Un(i + 1) || w.F(i + 1, 'm', 1) == 'Y') &&
        w.F(i + 1, 'm', 1) != 'f' && w.F(i + 1, 'm', 3) != 'l')
        return 1;
    if (w.Has(i, 'm') && w.UnHas(i + 1, 'v'))
        return 1;
    if (w.UnHas(i + 1, 't'))
        return 1;
    if (i >= 2 && w.F(i, 't', 0) == 'n' && In("ad", w.F(i - 1, 'p', 1)))
        return 1;
    return 0;
}

} // namespace fexlat
