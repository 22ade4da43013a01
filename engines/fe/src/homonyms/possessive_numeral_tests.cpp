// The keep and drop tests of the s (possessive) reading and the keep test of the h (numeral)
// reading. An s word is judged by its agreement with the word it qualifies: the next word,
// or the word after an opening quote or bracket.
#include "homonyms/item_view.h"
#include "homonyms/reading_tests.h"

namespace fexlat {

using homonyms::In;
using homonyms::ItemView;

namespace {

// The word an s word at i qualifies.
int Target(const ItemView &w, int i) {
    // The result may lie past the end: with five items and a quote at 5, an s word at 4 gets 6.
    // Callers therefore compare it with w.n before relying on it.
    return i < w.n && (w.Pos(i + 1, 1) == '"' || w.Pos(i + 1, 1) == '(') ? i + 2 : i + 1;
}

// The s word x agrees with y read as a noun, a pre-nominal adjective or an s word.
bool AgreeAny(const ItemView &w, int x, int y) {
    return (w.Has(y, 'n') && w.Agree(x, 's', y, 'n')) ||
           (In("ac", w.F(y, 'a', 2)) && w.Agree(x, 's', y, 'a')) ||
           (w.Has(y, 's') && w.Agree(x, 's', y, 's'));
}

} // namespace

// Four rules are tried in turn, each only while r is 0. Feature 2 of the s reading selects which
// of the first three may apply; the last looks left instead of at the target.
int TestKeepReadingS(TranslationContext &context, std::int16_t position, std::int16_t flag) {
    const ItemView w(context);
    const int i = position;
    if (!w.Has(i, 's'))
        return 0;
    const int t = Target(w, i);
    const unsigned char s2 = w.F(i, 's', 2);
    int r = 0;
    // A following s word supports this one only if its own feature 2 is not 'd'.
    if (t <= w.n && In("bcd", s2))
        r = (w.Has(t, 'n') && w.Agree(i, 's', t, 'n')) ||
                    (In("ac", w.F(t, 'a', 2)) && w.Agree(i, 's', t, 'a')) ||
                    (w.Has(t, 'e') && w.Agree(i, 's', t, 'e')) ||
                    (w.Has(t, 's') && w.Agree(i, 's', t, 's') && w.F(t, 's', 2) != 'd')
                ? 1
                : 0;
    // Agreement with a t word is not enough by itself: that word must be unambiguous or have a
    // group found from it.
    if (r == 0 && t <= w.n && w.Has(t, 't') && In("ad", s2) && w.Agree(i, 's', t, 't')) {
        int extent = 0;
        r = w.Un(t) || w.FE(t, extent) != 0 ? 1 : 0;
    }
    // A numeral may stand between the two. For an s word at 3 and a numeral at 4, agreement is
    // tested with 5, and t < w.n ensures that position exists.
    if (r == 0 && t < w.n && s2 != 'a' && w.Has(t, 'h'))
        r = AgreeAny(w, i, t + 1) ? 1 : 0;
    if (r == 0 && w.Has(i - 1, 't') && w.F(i, 's', 1) == 'l')
        r = w.Agree(i - 1, 't', i, 's') ? 1 : 0;
    if (r == 0 || flag == 0)
        return r;
    // Flag 0 limits each rival to its own evidence, and a single success turns the answer to 0.
    if ((w.Has(i, 'm') && TestKeepReadingM(context, position, 0)) ||
        (w.Has(i, 'd') && TestKeepReadingD(context, position, 0)) ||
        (w.Has(i, 'a') && TestKeepReadingA(context, position, 0)) ||
        (w.Has(i, 'n') && TestKeepReadingN(context, position, 0)))
        return 0;
    return 1;
}

// The first rule that returns decides. The agreeing t word on the left protects the reading from
// the feature 2 checks for 'b', 'c' and 'd', but not from the three drops tested before it.
int TestDropReadingS(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    const int i = position;
    if (!w.Ex(i))
        return 0;
    const unsigned char s1 = w.F(i, 's', 1);
    const unsigned char s2 = w.F(i, 's', 2);
    if (w.UnHas(i + 1, 'v'))
        return 1;
    if (s1 == 'e' && w.UnHas(i - 1, 's'))
        return 1;
    if (s2 == 'a' && !(w.Has(i + 1, 't') && w.Agree(i, 's', i + 1, 't')))
        return 1;
    if (w.Has(i - 1, 't') && w.Agree(i - 1, 't', i, 's') && s1 == 'l')
        return 0;
    // Feature 'b' survives through a quoted noun, through agreement with the next word or, failing
    // both, through agreement with the word after a numeral. Passing here does not end the test;
    // the rules further down still run.
    if (s2 == 'b' &&
        !(w.Ex(i + 2) && w.Pos(i + 1, 1) == '"' && w.Has(i + 2, 'n') &&
          w.Agree(i, 's', i + 2, 'n')) &&
        !(i < w.n && AgreeAny(w, i, i + 1))) {
        if (!w.Ex(i + 2) || !w.Has(i + 1, 'h'))
            return 1;
        if (!AgreeAny(w, i, i + 2))
            return 1;
    }
    if (s2 == 'c') {
        // The bracket is skipped only if a word follows it, so unlike Target this never steps past
        // a closing item at the end of the list.
        int g = i + 1 < w.n && (w.Pos(i + 1, 1) == '"' || w.Pos(i + 1, 1) == '(') ? i + 2 : i + 1;
        // One d word of these kinds may stand before the qualified word: with the s word at 2 and
        // such a d word at 3, agreement is tested at 4. A word that may itself be the a or n
        // target is not skipped.
        if (g < w.n && !w.Has(g, 'a') && !w.Has(g, 'n') && In("xyzj", w.F(g, 'd', 2)))
            ++g;
        const bool agrees = g <= w.n && ((w.Has(g, 'n') && w.Agree(i, 's', g, 'n')) ||
                                         (w.Has(g, 's') && w.Agree(i, 's', g, 's')) ||
                                         (w.Has(g, 'e') && w.Agree(i, 's', g, 'e')) ||
                                         (In("ac", w.F(g, 'a', 2)) && w.Agree(i, 's', g, 'a')));
        if (!agrees) {
            if (g + 1 > w.n || !w.Has(g, 'h'))
                return 1;
            const int u = g + 1;
            if (!((w.Has(u, 'n') && w.Agree(i, 's', u, 'n')) ||
                  (In("ac", w.F(u, 'a', 2)) && w.Agree(i, 's', u, 'a')) ||
                  (w.Has(u, 'e') && w.Agree(i, 's', u, 'e')) ||
                  (w.Has(u, 's') && w.Agree(g, 's', u, 's'))))
                return 1;
        }
        // Applies even when the agreement above was found: a noun reading that agrees with the t
        // word before it outweighs the s reading.
        if (w.Has(i, 'n') && w.Has(i - 1, 't') && w.Agree(i - 1, 't', i, 'n'))
            return 1;
    }
    if (s1 == 'e' && w.Has(i + 1, 'h') && w.Agree(i, 's', i + 1, 'h'))
        return 0;
    // Words with feature 'b' or 'c' that get this far have passed their own checks. Only 'd' still
    // has to show agreement, directly or over a numeral.
    if (s2 != 'd')
        return 0;
    const int t = Target(w, i);
    if (t <= w.n && ((w.Has(t, 't') && w.Agree(i, 's', t, 't')) || AgreeAny(w, i, t)))
        return 0;
    if (t + 1 > w.n || !w.Has(t, 'h'))
        return 1;
    const int u = t + 1;
    if ((w.Has(u, 'n') && w.Agree(i, 's', u, 'n')) ||
        (In("ac", w.F(u, 'a', 2)) && w.Agree(i, 's', u, 'a')) ||
        (w.Has(u, 's') && w.Agree(t, 's', u, 's')))
        return 0;
    return 1;
}

int TestKeepReadingH(TranslationContext &context, std::int16_t position, std::int16_t flag) {
    const ItemView w(context);
    const int i = position;
    if (!w.Has(i, 'h'))
        return 0;
    // The next word is looked at only when there is one, so a numeral at the end of the list gets
    // no support.
    int r = i < w.n && CanBePlural(context, w.P(i + 1), 0) ? 1 : 0;
    // Covers a p word between the numeral and its group, and can supply the evidence when the next
    // word itself gives none.
    if (w.Ex(i + 2) && w.F(i + 1, 'p', 1) == 'd' && w.GN(i + 2) != 0)
        r = 1;
    if (r == 0 || flag == 0)
        return r;
    // The a reading is the only rival consulted here; if its test holds, the numeral verdict is
    // withheld.
    return w.Has(i, 'a') && TestKeepReadingA(context, position, 0) ? 0 : 1;
}

} // namespace fexlat
