// The keep and drop tests of the n (noun) reading: agreement with the determiners, possessives
// and adjectives around it, coordinated nouns, complements it governs, a verb or participle
// before it that takes a noun, and the fixed frames of quoted and capitalised units.
#include "homonyms/item_view.h"
#include "homonyms/reading_tests.h"
#include "quote_items.h"

namespace fexlat {

using homonyms::In;
using homonyms::ItemView;

namespace {

using ClassTest = int (*)(TranslationContext &, std::int16_t);

// The w.Ex check lets the rules ask about positions such as i - 1 or i + 1 without first testing
// for the ends of the list.
bool Class(TranslationContext &context, const ItemView &w, ClassTest test, int x) {
    return w.Ex(x) && test(context, w.P(x)) != 0;
}

bool Pre(const ItemView &w, int x) {
    return In("ac", w.F(x, 'a', 2));
}

bool Unknown(const ItemView &w, int x) {
    return w.Pos(x, 1) == '0' && w.Pos(x, 2) == '0';
}

bool Capital(const ItemView &w, int x) {
    return In("LC", w.Pos(x, 30));
}

// A noun or a pronoun of the pronoun set.
bool NounOrPronoun(const ItemView &w, int x) {
    return w.Has(x, 'n') || In(homonyms::kPronouns, w.F(x, 'm', 1));
}

// The coordination scans of K9 and K10: from first in steps of step, counting the nouns in
// the same quote state; 1 when the verdict is set.
int CoordinatedNouns(const ItemView &w, int i, int first, int step, int at, bool slash) {
    // One noun in the same quote state is enough when it shares feature 3 with the word or the
    // link is a slash; otherwise two are needed. With the word at 4, a separator at 5, a
    // determiner at 6, a noun at 7, a separator at 8 and a noun at 9, the scan starts at 6, passes
    // the determiner, counts 7, passes 8, counts 9 and returns 1.
    int counted = 0;
    for (int k = first; k >= 1 && k <= w.n; k += step) {
        if (w.Pos(k, 29) == w.Pos(i, 29) && w.Has(k, 'n')) {
            ++counted;
            if (w.F(k, 'n', 3) == w.F(i, 'n', 3) || slash)
                return 1;
            continue;
        }
        // A separator at the position "at", directly beside the first link, ends the scan, while
        // later separators are passed as links of the run.
        if (!w.Has(k, 't') && w.F(k, 'k', 1) != 'b' && (k == at || !w.Sep(k)))
            break;
    }
    return counted >= 2 ? 1 : 0;
}

// The verdict rules K1 to K30: 0 or 1, or 2 for "returns 1 at once".
int NounVerdict(TranslationContext &context, const ItemView &w, int i) {
    const std::int16_t pi = w.P(i);
    const unsigned char n2 = w.F(i, 'n', 2);
    const unsigned char n3 = w.F(i, 'n', 3);
    const unsigned char n5 = w.F(i, 'n', 5);
    const unsigned char a3 = w.F(i, 'a', 3);
    const auto takesNoun = [&](int x, char r) {
        return w.Ex(x) &&
               TakesComplementOfClass(context, w.P(x), static_cast<unsigned char>(r), 'n') != 0;
    };
    const auto headLeft = [&](int x) {
        return w.Ex(x) && FindAgreeingHeadNoun(context, w.P(x), 0) != 0;
    };
    const auto ee = [&](int x) { return Class(context, w, HasClassEE, x); };
    const auto efpv = [&](int x) { return Class(context, w, HasClassEFOrPV, x); };
    const auto neeee = [&](int x) { return Class(context, w, IsPairNEOrEEE, x); };
    // False when a "de" complement may open right after the word. A noun group found further on
    // may then belong to that complement and not to the word, so K8 and K23 must not skip their
    // scans because of it.
    const bool noPrepositionalBreak =
        i == w.n || (w.F(i + 1, 'p', 1) != 'd' && w.F(i + 1, 't', 1) != 'c');

    // The rules raise v from 0 to 1; K22 alone may take back a 1, and it is its own. The v == 0
    // guards spare further scans once a rule holds. K28 to K30 must run even when v is already 1,
    // because their 2 also overrides the word's other readings in K31.
    int v = 0;
    // K1
    if (w.Has(i - 1, 'h') &&
        (CanBePlural(context, pi, 'n') ||
         (w.F(i - 1, 'h', 1) == '1' && CanBeSingular(context, pi, 'n'))) &&
        (i == w.n || !w.Has(i + 1, 'n')))
        v = 1;
    // K2
    if (v == 0 && (w.Has(i - 1, 'p') || w.Has(i - 1, 't')) && w.Agree(i - 1, 't', i, 'n')) {
        // The determiner may belong to a later noun. With the determiner at 1, the word at 2 and a
        // noun at 3, nothing is decided here if word 2, read as a possessive, agrees with 3. The
        // same holds if word 2 reads as a prenominal adjective, but then the noun at 3 must be
        // settled.
        const int g = w.GN(i);
        if (!(w.Has(i, 's') && g > i && w.Agree(i, 's', g, 'n')) &&
            !(Pre(w, i) && g > i && w.Un(g) && w.Agree(i, 'a', g, 'n')))
            v = 1;
    }
    // K3, K4
    if (v == 0 && !Pre(w, i) && !w.Has(i, 's') &&
        !(w.Ex(i - 1) && w.Has(i, 'a') && w.Un(i - 1) && w.Has(i - 1, 'a') && !Pre(w, i - 1)) &&
        w.Has(i + 1, 'a') && w.Agree(i, 'n', i + 1, 'a'))
        v = 1;
    if (v == 0 && !Pre(w, i) && w.Has(i + 1, 'e') && w.Agree(i, 'n', i + 1, 'e'))
        v = 1;
    // K5, K6, K7
    if (v == 0 && Pre(w, i - 1) && w.Agree(i - 1, 'a', i, 'n') &&
        !(w.Ex(i + 1) && Pre(w, i) && w.Has(i + 1, 'n') && w.Agree(i, 'a', i + 1, 'n')))
        v = 1;
    // K5 gives way when the word could itself be a prenominal adjective of the noun after it. This
    // rule makes no such exception, but asks more of the adjective before: first code 'a' and
    // feature 3 'z'.
    if (v == 0 && w.Pos(i - 1, 1) == 'a' && Pre(w, i - 1) && w.F(i - 1, 'a', 3) == 'z' &&
        w.Agree(i - 1, 'a', i, 'n'))
        v = 1;
    if (v == 0 && w.Has(i - 1, 's') && In("bcd", w.F(i - 1, 's', 2)) && w.Agree(i - 1, 's', i, 'n'))
        v = 1;
    // K8 passes over K9 and K10 when a settled group in the same quote state follows.
    const int g1 = w.GN(i + 1);
    const bool skipScans =
        g1 != 0 && w.Un(g1) && w.Pos(i, 29) == w.Pos(g1, 29) && noPrepositionalBreak;
    if (!skipScans) {
        if (v == 0 && w.Sep(i + 1)) {
            // A comma followed by a 'k' item with feature 1 'i' counts as one link of two items.
            // With the word at 4, the scan then starts at 7 instead of 6.
            const bool over = w.Pos(i + 1, 1) == ',' && w.F(i + 2, 'k', 1) == 'i';
            v = CoordinatedNouns(w, i, over ? i + 3 : i + 2, 1, i + 2, w.Pos(i + 1, 1) == '/');
        }
        if (v == 0) {
            // The mirror image of the scan to the right. The bound i >= 4 guarantees that an item
            // stands before the comma at i - 2.
            if (i >= 4 && w.Pos(i - 2, 1) == ',' && w.F(i - 1, 'k', 1) == 'i')
                v = CoordinatedNouns(w, i, i - 3, -1, i - 2, w.Pos(i - 1, 1) == '/');
            else if (w.Sep(i - 1))
                v = CoordinatedNouns(w, i, i - 2, -1, i - 2, w.Pos(i - 1, 1) == '/');
        }
    }
    // K11, K12
    if (v == 0 && w.Has(i + 1, 'p') && GovernsComplement(context, pi, 'n', w.P(i + 1), 0))
        v = 1;
    if (v == 0 && w.Ex(i + 2) && !FollowsQualifier(context, w.P(i + 1)) &&
        (w.F(i + 1, 'p', 1) == 'd' || w.F(i + 1, 't', 1) == 'c') && w.GN(i + 2) != 0)
        v = 1;
    // K13
    if (v == 0 && i >= 3 && w.F(i - 1, 'p', 1) == 'd' && !(i < w.n && g1 != 0 && w.Un(g1))) {
        // Either the "de" before the word has a head noun to its left, or the word is in a second,
        // coordinated "de" complement. With the word at 7, "de" at 6, a separator at 5 and h = r =
        // 4, item 3 must be "de" and have a head noun to its left in turn.
        if (headLeft(i - 1)) {
            v = 1;
        } else if (i > 5 && w.Sep(i - 2)) {
            const int h = FindAgreeingHeadNoun(context, w.P(i - 2), 0);
            if (h != 0) {
                const int r = LinkedRunStart(context, w.P(h));
                if (r > 3 && w.F(r - 1, 'p', 1) == 'd' && headLeft(r - 1))
                    v = 1;
            }
        }
    }
    // K14, K15, K16
    if (v == 0 && w.Has(i - 1, 'v') && takesNoun(i - 1, 'v') && !ee(i - 1) &&
        (!w.Has(i, 'd') || g1 == 0) &&
        ((!w.Has(i, 's') && !Pre(w, i)) || i == w.n || !w.Has(i + 1, 'n')))
        v = 1;
    if (v == 0 && w.Has(i - 1, 'e') && takesNoun(i - 1, 'e'))
        v = 1;
    // For a word that can be plural this holds even when a noun follows, where K1 refuses. The
    // singular case stays with K1.
    if (w.Has(i - 1, 'h') && CanBePlural(context, pi, 'n'))
        v = 1;
    // K17, K18: quotes and brackets.
    if (v == 0 && w.Has(i - 2, 't') &&
        (IsQuoteChar(context, w.Pos(i - 1, 1)) || IsBracketChar(context, w.Pos(i - 1, 1))) &&
        w.Agree(i - 2, 't', i, 'n'))
        v = 1;
    // TestDropReadingN returns 0 at its start for the same quote marks, so the two tests do not
    // pull against each other here.
    if (v == 0 && IsQuoteChar(context, w.Pos(i, 29)))
        v = 1;
    // K19, K20, K21
    if (n2 == 'f' && (w.Has(i + 1, 'h') || In("jbcdegi\xED", w.F(i + 1, 'n', 2))))
        v = 1;
    if (v == 0 && w.Pos(i + 1, 30) == 'L' && (n5 == 'n' || n3 == 'a' || n2 == 0x1C))
        v = 1;
    // The word may be an infinitive after "de". The walk starts at i - 2 because i - 1 is the
    // "de", and goes on only over items with a 'd' reading: with the word at 6, a verb marked 'n'
    // at 3 counts if item 4 has such a reading. TestDropReadingN makes a similar walk.
    if (v == 0 && w.F(i, 'v', 0) == '0' && w.F(i - 1, 'p', 1) == 'd') {
        for (int x = i - 2; x >= 1; --x) {
            if (w.Has(x, 'v') && In("nN", w.Pos(x, 28))) {
                v = 1;
                break;
            }
            if (!w.Has(x, 'd'))
                break;
        }
    }
    // K22: an object after a verb, unless a noun group from the left reaches the word.
    if (v == 0 && w.Has(i - 1, 'v') && w.F(i - 1, 'v', 4) != '0' &&
        !HasFunctionReading(context, pi) &&
        (i + 1 >= w.n || !FollowsQualifier(context, w.P(i + 1))) &&
        (g1 == 0 || w.Pos(i + 1, 1) == 'o')) {
        v = 1;
        // The 1 is provisional when the word also reads as an adjective: the verb before it may
        // then belong to a noun group that the word closes. The walk tries the verb's own position
        // first and moves left only over items that can be adjectives. The extent is set anew for
        // each start, so one attempt cannot affect the next.
        if (w.Has(i, 'a')) {
            for (int x = i - 1; x >= 1; --x) {
                int extent = i;
                if (w.FE(x, extent) != 0) {
                    v = 0;
                    break;
                }
                if (!w.Has(x, 'a'))
                    break;
            }
        }
    }
    // K23 passes over K24.
    const int g0 = w.GN(i);
    // The word then leads to a settled noun on its right, so a conjunction before it may be
    // linking that noun and says nothing about this reading.
    const bool skipK24 = g0 != 0 && w.Un(g0) && g0 > i && noPrepositionalBreak;
    if (!skipK24 && v == 0 && w.F(i - 1, 'c', 1) == 'c' &&
        (headLeft(i - 1) || (i >= 4 && w.Pos(i - 2, 1) == ',' && headLeft(i - 2))))
        v = 1;
    // K25, K26, K27
    if (v == 0 && Capital(w, i + 1) && n3 == 'U')
        v = 1;
    if (v == 0 && w.Has(i, 'v') && !w.Has(i, 's') && !w.Has(i, 'p') && w.SentStart(i))
        v = 1;
    if (v == 0 && n2 == 'a' && w.F(i - 1, 'n', 3) == 'q')
        v = 1;
    // K28: a noun after a pronoun or noun and a verb or auxiliary that takes it.
    const auto takesObject = [&](int x) { return takesNoun(x, 'v') || ee(x); };
    const bool rAdj = !w.Has(i, 'a') || a3 == 'r';
    // Three frames, then their counterparts with a quote mark between the subject and the verb,
    // which moves the subject one place left: i - 2 becomes i - 3, and i - 3 becomes i - 4. The
    // pairs are not exact copies: the third frame wants a noun where the sixth also takes a
    // pronoun, and the fourth does not look at the 'p' reading.
    if ((NounOrPronoun(w, i - 2) && n3 == 'a' && n5 == 'p' && takesObject(i - 1) &&
         !w.Has(i, 'e') && (!w.Has(i, 'p') || i + 1 >= w.n || g1 == 0) && rAdj) ||
        (NounOrPronoun(w, i - 2) && ee(i - 1) && a3 == 'r') ||
        (w.Has(i - 3, 'n') && efpv(i - 2) && neeee(i - 1) && a3 == 'r') ||
        (NounOrPronoun(w, i - 3) && w.Pos(i - 2, 1) == '"' && n3 == 'a' && n5 == 'p' &&
         takesObject(i - 1) && !w.Has(i, 'e') && rAdj) ||
        (NounOrPronoun(w, i - 3) && w.Pos(i - 2, 1) == '"' && ee(i - 1) && a3 == 'r') ||
        (i > 4 && NounOrPronoun(w, i - 4) && w.Pos(i - 3, 1) == '"' && efpv(i - 2) &&
         neeee(i - 1) && a3 == 'r'))
        return 2;
    // K29
    if (w.Pos(i, 29) == '(' && w.Pos(i - 1, 29) == '0') {
        // At the start of a bracketed stretch, a settled noun before it keeps the reading
        // outright. After anything else the 1 can still be overruled by K31.
        if (w.UnHas(i - 1, 'n'))
            return 2;
        v = 1;
    }
    // K30: units with capitalised parts, and '*' nouns before numerals or unknown words.
    const auto unitAt = [&](int x) {
        return (Capital(w, x) && w.Pos(x, 3) == 'U') || In("ng", w.F(x, 'n', 5));
    };
    // The result is 2 so that K31 cannot give such a word to another reading. TestDropReadingN has
    // matching exits that return 0 for 'U' and '*' nouns.
    if ((n3 == 'U' && w.Ex(i + 1) && unitAt(i + 1)) ||
        (w.Ex(i + 2) && n3 == 'U' && Capital(w, i + 1) && w.Has(i + 1, 't') && unitAt(i + 2)) ||
        (n3 == '*' && w.Has(i + 1, 'h')) || (n3 == '*' && w.Ex(i + 1) && Unknown(w, i + 1)))
        return 2;
    return v;
}

} // namespace

int TestKeepReadingN(TranslationContext &context, std::int16_t position, std::int16_t flag) {
    const ItemView w(context);
    const int i = position;
    if (!w.Has(i, 'n'))
        return 0;
    const int verdict = NounVerdict(context, w, i);
    if (verdict == 2)
        return 1;
    // Flag 0 asks for the noun's own verdict and stops before K31. With another flag, a plain 1
    // survives only if none of the readings asked below passes its own test. The 't' and 'h'
    // readings are not asked, so they never overrule the noun here.
    if (verdict == 0 || flag == 0)
        return verdict;
    // K31: the word's other readings (flag 0).
    if ((w.Has(i, 'v') && TestKeepReadingV(context, position, 0)) ||
        (w.Has(i, 'e') && TestKeepReadingE(context, position, 0)) ||
        (w.Has(i, 'p') && TestKeepReadingP(context, position, 0)) ||
        (w.Has(i, 'd') && TestKeepReadingD(context, position, 0)) ||
        (w.Has(i, 'j') && TestKeepReadingJ(context, position, 0)) ||
        (w.Has(i, 'c') && TestKeepReadingC(context, position, 0)) ||
        (w.Has(i, 'm') && TestKeepReadingM(context, position, 0)) ||
        (w.Has(i, 's') && TestKeepReadingS(context, position, 0)) ||
        (w.Has(i, 'a') && TestKeepReadingA(context, position, 0)) ||
        (w.Has(i, 'k') && TestKeepReadingK(context, position, 0)))
        return 0;
    return 1;
}

namespace {

// The rules A1 to A19 the decision list jumps to.
int DropAfterModifier(TranslationContext &context, const ItemView &w, int i) {
    // An ordered list: the first test that matches returns, 1 to drop the reading and 0 to leave
    // it. A 0 shields the word only from the tests below it, so an agreeing adjective after the
    // word does not save it from a settled determiner that disagrees.
    const std::int16_t pi = w.P(i);
    const unsigned char n2 = w.F(i, 'n', 2);
    const unsigned char n3 = w.F(i, 'n', 3);
    const unsigned char n5 = w.F(i, 'n', 5);
    // With a 'k' reading the noun must be introduced from the left: by agreeing premodifiers, by a
    // qualifier or by "de". Position 1 has nothing before it, so it is dropped before i - 1 is
    // looked at.
    if (w.Has(i, 'k')) {
        if (i == 1)
            return 1;
        if (!IsAgreeingPremodifierRun(context, w.P(i - 1), pi) &&
            !FollowsQualifier(context, w.P(i - 1)) && w.F(i - 1, 'p', 1) != 'd')
            return 1;
    }
    if (w.Has(i, 'c') && w.Pos(i - 1, 1) == ',' && w.Pos(i + 1, 1) == ',' &&
        (!w.Ex(i + 2) || !w.Has(i + 2, 'n')))
        return 1;
    if (w.Pos(i, 1) == 0xEE && !(w.Has(i - 1, 't') && w.Agree(i - 1, 't', i, 'n')) &&
        !(w.Has(i - 1, 's') && w.Agree(i - 1, 's', i, 'n')))
        return 1;
    // Disagreement counts only when the item before is settled; an ambiguous one might turn out
    // not to be a determiner or adjective.
    if (w.Un(i - 1) && ((w.Has(i - 1, 't') && !w.Agree(i - 1, 't', i, 'n')) ||
                        (Pre(w, i - 1) && !w.Agree(i - 1, 'a', i, 'n'))))
        return 1;
    if (w.Un(i - 1) && w.Has(i - 1, 's') && In("bcd", w.F(i - 1, 's', 2)) &&
        !w.Agree(i - 1, 's', i, 'n'))
        return 1;
    // A verb that takes a noun would speak for the reading, so the word is dropped after one only
    // when its own keep test fails too. Flag 0 leaves the word's other readings out of that
    // question.
    if ((w.Has(i - 1, 'v') && !HasClassEE(context, w.P(i - 1)) &&
         TakesComplementOfClass(context, w.P(i - 1), 'v', 'n') &&
         !TestKeepReadingN(context, pi, 0) && !In("np", n5)) ||
        w.UnHas(i - 1, 'm') || (w.UnHas(i - 1, 'n') && n2 != 'f'))
        return 1;
    if (w.Has(i + 1, 'a') && w.Agree(i, 'n', i + 1, 'a'))
        return 0;
    if (w.Pos(i - 1, 1) == ',' && n3 != 'U' && !w.Has(i - 2, 'n') && !w.Has(i - 2, 'a') &&
        (!w.Sep(i + 1) || i == w.n))
        return 1;
    // In a list, the determiner of the previous noun is compared with this word. With a determiner
    // at 1, a noun at 2, a comma at 3 and the word at 4, disagreement between 1 and 4 drops the
    // reading. The i < 5 check comes first so that position 0 is not consulted.
    if (i > 3 && w.Pos(i - 1, 1) == ',' && w.Has(i - 2, 'n') &&
        (i < 5 || w.F(i - 4, 'p', 1) != 'd') && w.F(i - 3, 't', 1) != 'c' && w.Has(i - 3, 't') &&
        !w.Agree(i - 3, 't', i, 'n', 2))
        return 1;
    if (n2 == 'f' && w.Has(i + 1, 'h'))
        return 0;
    if (w.Un(i - 1) && ((w.Has(i - 1, 'a') && !Pre(w, i - 1)) || w.F(i - 1, 'k', 1) == 'b'))
        return 1;
    // The word can serve as the adjective of the settled noun after it, so the noun reading gives
    // way.
    if (Pre(w, i) && n2 != 'f' && (n3 != 'a' || w.F(i + 1, 'n', 5) != 'n') && w.UnHas(i + 1, 'n'))
        return 1;
    if (w.UnHas(i + 1, 't') && !TestKeepReadingN(context, pi, 0))
        return 1;
    if (w.Pos(i - 1, 1) == 0xEE && w.Un(i - 1) && w.Has(i, 'a') && In("glmr", n5))
        return 1;
    // K22 accepts an object only after a verb whose feature 4 is not '0'. This is the opposite
    // case, limited to a settled verb.
    if (w.Un(i - 1) && !In("01", w.F(i - 1, 'v', 0)) && w.F(i - 1, 'v', 4) == '0' &&
        w.F(i - 1, 'v', 11) == '0' && w.Pos(i - 1, 1) != 0xEE)
        return 1;
    if (w.F(i - 1, 'p', 1) == 'c' && w.Has(i, 'a') && w.F(i + 1, 'c', 1) == 'a' &&
        w.UnHas(i + 2, 'a'))
        return 1;
    if (w.Has(i, 's') && w.UnHas(i + 1, 'n'))
        return 1;
    // Only a numeral that calls for a plural can still drop the word. With features 0 and 1 equal
    // to '0' and '1' the reading stays; with '0' and '3', or '2' and '1', it is dropped unless the
    // word can be plural.
    if (i == 1 || !w.Has(i - 1, 'h') || (w.F(i - 1, 'h', 0) <= '0' && w.F(i - 1, 'h', 1) <= '1') ||
        CanBePlural(context, pi, 'n'))
        return 0;
    return 1;
}

} // namespace

// Tests are tried in order and the first match returns: 1 drops the noun reading, 0 leaves it
// alone without claiming that it is right. Where the item before can introduce a noun, the
// decision passes to DropAfterModifier, which checks agreement and the neighbours more closely.
int TestDropReadingN(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    const int i = position;
    if (!w.Ex(i))
        return 0;
    const std::int16_t pi = w.P(i);
    const unsigned char n2 = w.F(i, 'n', 2);
    const unsigned char n3 = w.F(i, 'n', 3);
    const unsigned char n5 = w.F(i, 'n', 5);
    const unsigned char a3 = w.F(i, 'a', 3);
    const auto ee = [&](int x) { return Class(context, w, HasClassEE, x); };
    const auto efpv = [&](int x) { return Class(context, w, HasClassEFOrPV, x); };
    const auto takesNoun = [&](int x, char r) {
        return w.Has(x, r) &&
               TakesComplementOfClass(context, w.P(x), static_cast<unsigned char>(r), 'n') != 0;
    };
    const unsigned char mark = w.Pos(i, 29);
    if (IsBracketChar(context, mark) || IsQuoteChar(context, mark))
        return 0;
    if (n3 == '*' && (w.Has(i + 1, 'h') || (w.Ex(i + 1) && Unknown(w, i + 1))))
        return 0;
    if ((efpv(i) || ee(i)) && (w.Has(i + 1, 'e') || (w.Pos(i + 1, 1) == '"' && w.Has(i + 2, 'e'))))
        return 1;
    if (ee(i) && i >= 2 && !(w.Has(i - 1, 't') && w.Agree(i - 1, 't', i, 'n')))
        return 1;
    // For a noun before the class EE item, feature 3 'r' leaves the reading in place, in line with
    // K28, which keeps it in that frame.
    if (ee(i - 1) && ((w.Has(i - 2, 'n') && !In("pn", w.F(i - 2, 'n', 5))) ||
                      (w.Has(i - 2, 'm') && !In(homonyms::kPronouns, w.F(i - 2, 'm', 1)))))
        return a3 == 'r' ? 0 : 1;
    if (Capital(w, i + 1) && n3 == 'U')
        return 0;
    if (efpv(i - 2) && Class(context, w, IsPairNEOrEEE, i - 1) && w.Has(i - 3, 'n') &&
        !In("pn", w.F(i - 3, 'n', 5)))
        return a3 == 'r' ? 0 : 1;
    if ((ee(i - 1) || takesNoun(i - 1, 'v')) && In("np", n5))
        return 0;
    // This must precede the next test, which would leave a sentence-initial word before a comma as
    // a noun.
    if (w.Has(i, 'j') && w.SentStart(i) && w.Pos(i + 1, 1) == ',')
        return 1;
    if (w.SentStart(i) && n3 != 'N' && In(":;,.", w.Pos(i + 1, 1)))
        return 0;
    if (i + 2 < w.n && w.UnHas(i + 2, 'n') && w.Sep(i + 1))
        return 0;
    // The word after an opening quote or bracket counts from the mark.
    const int v = i >= 2 && (w.Pos(i - 1, 1) == '"' || w.Pos(i - 1, 1) == '(') ? i - 1 : i;
    // With the word at 5 and an opening mark at 4, v is 4 and b is 3, so the item before the mark
    // is examined. With the mark at 1, v is 1 and b is 0, which is why the tests on b check v
    // first.
    const int b = v - 1;
    if (v > 1 &&
        (w.Has(b, 't') || (Pre(w, b) && w.Agree(v, 'n', b, 'a')) || w.Has(b, 'h') ||
         w.Pos(b, 1) == ',' || w.F(b, 'c', 1) == 'a' || In("bcd", w.F(b, 's', 2)) ||
         w.F(b, 'k', 1) == 'i' || Class(context, w, IsClassKWithEA, b) ||
         (w.Has(b, 'v') && w.F(b, 'v', 4) != '0' && !HasFunctionReading(context, w.P(v))) ||
         In("ctbed", w.F(b, 'p', 1)) || w.F(b, 'p', 4) == 'd'))
        return DropAfterModifier(context, w, i);
    if (w.F(v, 'n', 2) == 'f' ||
        (v > 1 && w.F(b, 'p', 1) == 'd' &&
         ((v > 2 && w.Has(v - 2, 'v') && w.Pos(v - 2, 28) == 'n') ||
          (v > 3 && w.Has(v - 3, 'v') && w.Has(v - 2, 'e') && w.Pos(v - 2, 28) == 'n'))))
        return DropAfterModifier(context, w, i);
    // From here on, nothing before the word has clearly introduced a noun, so a competing 'k', 'j'
    // or 'p' reading is enough to drop it.
    if (HasKJOrPReading(context, pi))
        return 1;
    if (w.SentStart(i) && w.Ex(i + 2) && In(",c", w.Pos(i + 1, 1)) && w.Has(i + 2, 'n'))
        return 0;
    if ((w.Sep(i - 1) && w.Has(i - 2, 'n')) ||
        ((v == 1 || In(homonyms::kSentenceEnd, w.Pos(b, 1))) &&
         (w.Has(i + 1, 'a') || w.Has(i + 1, 'e'))))
        return 0;
    if (w.SentStart(i) && w.Ex(i + 3) &&
        ((w.F(i + 1, 'p', 1) == 'd' && w.Has(i + 2, 't') && w.Has(i + 3, 'n')) ||
         (w.F(i + 1, 't', 1) == 'c' && w.Has(i + 2, 'n'))))
        return 0;
    if ((w.SentStart(i) && w.Ex(i + 2) && w.F(i + 1, 'p', 1) == 'd' && w.Has(i + 2, 'n')) ||
        (n2 == 'a' && w.F(i - 1, 'n', 3) == 'q') ||
        (n5 == 'p' && (takesNoun(i - 1, 'v') || takesNoun(i - 1, 'e'))))
        return 0;
    // Prepositions with feature 1 in "ctbed" or feature 4 'd' have already gone to
    // DropAfterModifier; the remaining ones leave the reading in place.
    if (w.Has(i - 1, 'p'))
        return 0;
    const unsigned char v0 = w.F(v, 'v', 0);
    if (HasFunctionReading(context, pi) || (v0 == '0' && (v == 1 || !w.Has(b, 'p'))))
        return 1;
    // The test above has returned unless v > 1 and item b has a 'p' reading, so b can be read
    // here. As in K21, only "de" after a verb marked 'n' or 'N', with nothing but 'd' readings
    // between, saves the noun.
    if (v0 == '0') {
        if (w.F(b, 'p', 1) == 'd') {
            for (int x = v - 2; x >= 1; --x) {
                if (w.Has(x, 'v') && In("nN", w.Pos(x, 28)))
                    return 0;
                if (!w.Has(x, 'd'))
                    break;
            }
        }
        return 1;
    }
    return DropAfterModifier(context, w, i);
}

} // namespace fexlat
