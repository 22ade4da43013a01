/*
 * Judges, from the neighbouring items, whether the p, m or c reading of an ambiguous word should
 * be kept or dropped. A keep test collects evidence for its reading and, when its flag is set,
 * lets Confirm withdraw the verdict if a competing reading has a good case too. A drop test takes
 * the first rule that applies, and its 0 means only that no reason to drop was found. The tests
 * call one another with flag 0, and none of the code here writes to the word list.
 */
#include "homonyms/function_word_tests.h"

#include "homonyms/government.h"
#include "homonyms/item_view.h"
#include "homonyms/neighbour_predicates.h"
#include "homonyms/noun_group_scanners.h"
#include "homonyms/reading_tests.h"

#include "feframework/word_items.h"

#include <cstring>

namespace fexlat {

using homonyms::In;
using homonyms::ItemView;
using homonyms::kSentenceEnd;

namespace {

// The two pronoun sets hold values of m feature 2. The values d, i and j are in both, so such a
// word can pass as subject or object. The c tests spell the subject set out again as a literal,
// which has to change together with this one.
constexpr char kClausePunctuation[] = ",.:;?!";
constexpr char kSubjectPronouns[] = "adhij";
constexpr char kObjectPronouns[] = "bdeij";

using KeepTest = int (*)(TranslationContext &, std::int16_t, std::int16_t);

// One rival reading of the same word, with the test that speaks for it.
struct Competitor {
    char reading;
    KeepTest keep;
};

// The confirmation of a keep verdict: 0 when the Term has a competing reading whose own keep
// test (flag 0) holds.
int Confirm(const ItemView &w, int i, std::initializer_list<Competitor> competitors) {
    // Passing flag 0 is what ends the recursion: the p and m tests list each other as competitors
    // and would otherwise call each other without end.
    for (const Competitor &competitor : competitors)
        if (w.Has(i, competitor.reading) && competitor.keep(w.c, w.P(i), 0) != 0)
            return 0;
    return 1;
}

// CodeString position k counted from 0.
unsigned char Code(const ItemView &w, int x, int k) {
    return w.Pos(x, k + 1);
}

bool ClauseInitial(const ItemView &w, int k) {
    // Position 1 is accepted first, so the item before it is never read.
    if (k <= 1 || In(kSentenceEnd, Code(w, k - 1, 0)))
        return true;
    // A conjunction at the very start does not count as content. With a conjunction at 1 the word
    // at 2 is still clause-initial, and so is the word at 3 after a sentence mark at 1 and a
    // conjunction at 2.
    return w.Has(k - 1, 'c') && (k - 1 == 1 || In(kSentenceEnd, Code(w, k - 2, 0)));
}

bool Agrees(const ItemView &w, int subject, int verb) {
    return w.Ex(subject) && w.Ex(verb) &&
           CheckSubjectVerbAgreement(w.c, w.P(subject), w.P(verb)) != 0;
}

// The calls in this file use two forms: with direct 0 the complement is the position of an item,
// with direct 1 it is a code letter such as 'd' or 'a'.
bool Governs(const ItemView &w, int position, unsigned char letter, int complement, int direct) {
    return w.Ex(position) &&
           GovernsComplement(w.c, w.P(position), letter, static_cast<std::int16_t>(complement),
                             static_cast<std::int16_t>(direct)) != 0;
}

bool Plural(const ItemView &w, int x, unsigned char letter) {
    return w.Ex(x) && CanBePlural(w.c, w.P(x), letter) != 0;
}

// The length of the text of the first part of the first variant.
std::size_t FirstPartLength(const ItemView &w, int x) {
    if (!w.Ex(x))
        return 0;
    // A Term without a first part counts as length 0, so it cannot pass the one-character test in
    // TestDropReadingP.
    const feframework::VariantPart *part = w.c.lexColl->TermAt(w.P(x))->GetVariantPart(0, 0);
    return part == nullptr ? 0 : std::strlen(part->text);
}

// p feature 1 'u' after a noun of quantity class 'q' of one of the listed kinds.
bool UnitAfterQuantityNoun(const ItemView &w, int i, bool withA8) {
    if (w.F(i, 'p', 1) != 'u' || i < 2 || w.F(i - 1, 'n', 3) != 'q')
        return false;
    // Kind 0xA8 counts for the keep test alone. The drop test passes false, so such a word gets no
    // protection from it there.
    const unsigned char n2 = w.F(i - 1, 'n', 2);
    return In("aigeh2\xED", n2) || (withA8 && n2 == 0xA8);
}

bool LinkedByP1(const ItemView &w, int i) {
    // Both halves of a linked pair pass, the first through its own feature and the second through
    // that of the item before it. In the first case the partner may not be the last item.
    return (i + 1 < w.n && w.Has(i + 1, 'p') && w.F(i, 'p', 1) == '1') ||
           (i >= 2 && w.F(i - 1, 'p', 1) == '1');
}

// Step 5 of the keep test of p: the words with p feature 1 'y'.
void KeepPY(const ItemView &w, int i, int &r, bool &noConfirm) {
    const int n = w.n;
    // Where no branch of this function applies, r and noConfirm keep the values they came in with.
    if (Code(w, i + 1, 0) == ':') {
        r = 1;
        noConfirm = true;
        return;
    }
    // An adverb between two commas is stepped over. For the word at 1 with commas at 2 and 4, the
    // group is looked for at 5.
    int g = i + 1;
    if (i + 3 < n && Code(w, i + 1, 0) == ',' && w.Has(i + 2, 'd') && Code(w, i + 3, 0) == ',')
        g = i + 4;
    int last = 0;
    const int t = w.FE(g, last);
    // If the noun u opens the sentence and agrees with this word as its verb, the word may well be
    // that verb, so nothing is claimed for the preposition.
    const int u = FindAgreeingHeadNoun(w.c, w.P(i), 0);
    const int start = u != 0 ? FindPrenominalStart(w.c, w.P(u)) : 0;
    if (u != 0 && (start == 1 || In(kSentenceEnd, Code(w, start - 1, 0))) && Agrees(w, u, i) &&
        In("pn", w.F(u, 'n', 5)))
        return;
    // Read without the negation: leave when the item before has m feature 5 'a' and agrees with
    // this word as its subject.
    if (!(i == 1 || w.F(i - 1, 'm', 5) != 'a' || !Agrees(w, i - 1, i)))
        return;
    // The first branch that fits decides. In several of them noConfirm follows whether the word
    // that gave the evidence is itself settled, since an ambiguous neighbour should not silence
    // the competing readings.
    if (t != 0 && Plural(w, t, 0)) {
        r = 1;
        noConfirm = true;
    } else if (In("cdefghij", w.F(i + 1, 'm', 2))) {
        r = 1;
        noConfirm = w.Un(i + 1);
    } else if (i + 1 < n && w.Has(i + 1, 'd') && In("cdefghij", w.F(i + 2, 'm', 2))) {
        r = 1;
        noConfirm = w.Un(i + 2);
    } else if ((t != 0 && In("ch", w.F(i + 1, 's', 1))) || w.Has(i + 1, 'h')) {
        r = 1;
        noConfirm = w.Un(i + 1);
    } else if (i + 1 < n && w.Has(i + 1, 't') && w.Has(i + 2, 'h')) {
        r = 1;
        noConfirm = w.Un(i + 2);
    } else if (t != 0 && w.F(t, 'n', 3) == 'U') {
        r = 1;
        noConfirm = w.Un(t);
    } else if (t != 0 && last + 1 < n) {
        // Looks for a second member joined to the first group. If that group ends at 4 and a
        // separator at 5 has a group behind it, the verdict needs no confirmation. With the
        // separator at 7, after a p and an n word, the verdict is the same but open to
        // confirmation.
        for (int k = last + 1; k < n && r == 0; ++k) {
            if (w.Sep(k)) {
                if (w.FE(k + 1) != 0) {
                    r = 1;
                    noConfirm = k == last + 1;
                } else if (w.GN(k + 2) != 0) {
                    r = 1;
                    // The second member has a p word of its own. If a word of the same p feature
                    // already stood inside the first member, the two are parallel and confirmation
                    // is dropped.
                    for (int m = i + 2; m <= k - 2; ++m)
                        if (w.F(m, 'p', 1) == w.F(k + 1, 'p', 1))
                            noConfirm = true;
                } else {
                    break;
                }
            } else if (!(w.Has(k, 'p') || w.Has(k, 'n') || w.Has(k, 't') || w.Has(k, 'a') ||
                         w.Has(k, 's') || w.Has(k, 'd'))) {
                break;
            }
        }
    } else if ((i + 2 < n && w.F(i + 1, 'v', 0) == '0' && w.Has(i + 2, 'c') &&
                w.F(i + 3, 'v', 0) == '0') ||
               (Code(w, i + 1, 14) == 'A' && w.F(i + 1, 'a', 3) == 's')) {
        // Two infinitives joined by a conjunction serve as the two members just as noun groups do.
        r = 1;
        noConfirm = w.Un(i + 1);
    }
}

} // namespace

// Evidence is gathered in numbered steps. Once r is 1 nothing sets it back. The flag decided
// closes steps 4 to 6, while step 7 runs only if r is still 0. The direct returns of 1 bypass
// Confirm, whatever the flag.
int TestKeepReadingP(TranslationContext &context, std::int16_t position, std::int16_t flag) {
    const ItemView w(context);
    const int i = position;
    const int n = w.n;
    if (!w.Ex(i))
        return 0;
    const unsigned char p1 = w.F(i, 'p', 1);
    int r = 0;
    bool decided = false;
    bool noConfirm = false;
    // 1-3: a linked preposition, "t" before an auxiliary-like verb form, "c" before a group.
    if (LinkedByP1(w, i)) {
        r = 1;
        decided = true;
    }
    if (!decided && p1 == 't' && i < n && w.F(i + 1, 'v', 0) == '1' &&
        HasClassEE(context, w.P(i + 1)) != 0) {
        r = 1;
        decided = true;
    }
    // Testing i == 1 first keeps the two lookups at i - 1 inside the list.
    if (p1 == 'c' && i < n && (i == 1 || (!w.Has(i - 1, 'm') && !w.Has(i - 1, 'n'))) &&
        (w.Has(i + 1, 't') || w.Has(i + 1, 's') || w.Has(i + 1, 'n') ||
         In("ac", w.F(i + 1, 'a', 2)))) {
        r = 1;
        decided = true;
    }
    // 4: "de", "à" or a '^' preposition before an infinitive over pronouns.
    if (!decided && (Code(w, i, 2) == '^' || p1 == 'd' || p1 == 'a')) {
        // The infinitive test comes before the pronoun test, so a word with both readings counts
        // as the infinitive. With pronouns at i + 1 and i + 2, an infinitive at i + 3 is found,
        // provided it is not the last item.
        for (int k = i + 1; k < n; ++k) {
            if (w.F(k, 'v', 0) == '0') {
                r = 1;
                decided = true;
                noConfirm = w.Un(k);
                break;
            }
            if (!w.Has(k, 'm'))
                break;
        }
    }
    if (!decided && p1 == 'y' && i < n)
        KeepPY(w, i, r, noConfirm);
    // 6: a noun group after the preposition.
    bool toStep7 = false;
    if (!decided && p1 != 'y' && i < n && (w.F(i, 'j', 1) != 'c' || !ClauseInitial(w, i))) {
        // g is where the group is expected to start: normally right after the word, one item later
        // behind an adverb, two later when item i + 2 follows a qualifier.
        int g = i + 1;
        if (i + 3 < n && FollowsQualifier(context, w.P(i + 2)) != 0)
            g = i + 3;
        else if (w.Has(i + 1, 'd'))
            g = i + 2;
        int last = 0;
        int t = w.FE(g, last);
        // A lone pronoun stands in for a group that begins and ends at g.
        if (t == 0 && w.Has(g, 'm')) {
            t = g;
            last = g;
        }
        // Some pronouns do not count as the object of a preposition. Clearing t sends them on to
        // the weaker evidence of step 7.
        if (t != 0 && w.Has(t, 'm') && w.F(t, 'm', 3) != 'p' && !In("fgij", w.F(t, 'm', 2)) &&
            Code(w, t, 0) == 'm')
            t = 0;
        const bool notS = p1 != 's';
        // A preposition of feature 's' accepts only nouns with one of these two features; the
        // others accept any head.
        const auto qualifies = [&](int x) {
            return notS || w.F(x, 'n', 3) == 'q' || w.F(x, 'n', 5) == 'm';
        };
        // With a break before the word and an agreeing verb after the group, the group is a
        // subject and not the object of this word. The empty branch keeps the later ones from
        // claiming it, but step 7 may still set r.
        if (t != 0 && last < n && w.Has(last + 1, 'v') && Agrees(w, t, last + 1) &&
            (i == 1 || In(",.?!:", Code(w, i - 1, 0)))) {
            // The group is the subject of the verb after it.
        } else if ((t != 0 && qualifies(t)) || (w.Has(g, 'n') && qualifies(g))) {
            r = 1;
        } else if (t != 0 && i >= 2 && w.Has(i - 1, 'n') && Governs(w, i - 1, 'n', i, 0) &&
                   qualifies(t)) {
            r = 1;
        } else if (w.UnHas(i + 1, 't')) {
            r = 1;
        } else if (t == 0) {
            toStep7 = true;
        } else if (Code(w, t, 0) == 'o' && (p1 == 's' || p1 == 'u')) {
            r = 1;
        }
        // Such a head settles the matter at once, even where the group was just taken for a
        // subject.
        if (!toStep7 && t != 0 && w.F(t, 'n', 2) == 'h')
            return 1;
    }
    // 7: the neighbours that call for a preposition.
    if (r == 0) {
        // Each alternative checks its own bounds, because the word may be the first or the last
        // item here.
        const bool governed = (i < n && In("dfgh", w.F(i + 1, 'm', 2))) ||
                              (i < n && In("ef", w.F(i + 1, 'd', 0))) ||
                              (i >= 2 && w.Has(i - 1, 'n') && Governs(w, i - 1, 'n', i, 0)) ||
                              (i >= 2 && w.Has(i - 1, 'v') && Governs(w, i - 1, 'v', i, 0)) ||
                              (i >= 2 && w.Has(i - 1, 'e') && Governs(w, i - 1, 'e', i, 0)) ||
                              (p1 == 't' && i >= 2 && w.F(i - 1, 'v', 3) == 's') ||
                              (p1 == 't' && i >= 2 && w.F(i - 1, 'e', 3) == 's');
        if (governed)
            r = 1;
    }
    // 8: a "de" after the word.
    if (i + 1 < n && w.F(i + 1, 'p', 1) == 'd') {
        const int h = w.FE(i + 2);
        if (h != 0 && Plural(w, h, 'n')) {
            r = 1;
        } else if (p1 == 'j') {
            // For feature 'j' an infinitive after "de" is as good as a plural group. With "de" at
            // 3 and a pronoun at 4, an infinitive at 5 is accepted.
            int k = i + 2;
            while (k <= n && w.Has(k, 'm'))
                ++k;
            if (k <= n && w.F(k, 'v', 0) == '0')
                r = 1;
        }
        if (p1 == 'j' && (!w.Has(i, 'n') || TestDropReadingN(context, w.P(i)) != 0 ||
                          (i >= 2 && Code(w, i - 1, 0) == ',')))
            return 1;
    }
    // A weak last resort for feature 'a' at the start of a sentence, used only when no step found
    // evidence.
    if (r == 0 && p1 == 'a' && (i == 1 || In(kSentenceEnd, Code(w, i - 1, 0))))
        r = 1;
    // These two cases overrule the competitors, so they must return before the confirmation below.
    if (UnitAfterQuantityNoun(w, i, true))
        return 1;
    if (p1 == 'c' && i < n && w.F(i + 1, 'v', 0) == '1')
        return 1;
    if (flag != 0 && r == 1 && !noConfirm)
        return Confirm(w, i,
                       {{'v', TestKeepReadingV},
                        {'m', TestKeepReadingM},
                        {'n', TestKeepReadingN},
                        {'c', TestKeepReadingC},
                        {'d', TestKeepReadingD}});
    return r;
}

// The order of the rules matters: each early return of 0 shields the word from the drop rules
// further down. There is no confirmation step here.
int TestDropReadingP(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    const int i = position;
    const int n = w.n;
    if (!w.Ex(i))
        return 0;
    const unsigned char p1 = w.F(i, 'p', 1);
    if (UnitAfterQuantityNoun(w, i, false) || LinkedByP1(w, i))
        return 0;
    // A following "de" is decided completely in this block. A plural group after it protects the
    // reading, otherwise any feature but 'j' is dropped, and 'j' depends on an infinitive behind
    // the pronouns.
    if (i + 1 < n && w.F(i + 1, 'p', 1) == 'd') {
        const int h = w.FE(i + 2);
        if (h != 0 && Plural(w, h, 'n'))
            return 0;
        if (p1 != 'j')
            return 1;
        int k = i + 2;
        while (k < n && w.Has(k, 'm'))
            ++k;
        if (k < n)
            return w.F(k, 'v', 0) != '0' ? 1 : 0;
        // Only pronouns were found before the last item, so there is no infinitive to support the
        // reading.
        return 1;
    }
    if (i < n && p1 == 'y' && Code(w, i + 1, 0) == ':')
        return 0;
    // A preposition cannot stand directly before the end of a sentence. The length test limits
    // this to marks of one character: "." has length 1, while a text of three dots has length 3
    // and does not count.
    if (i < n && In(kSentenceEnd, Code(w, i + 1, 0)) && FirstPartLength(w, i + 1) == 1)
        return 1;
    if (i < n && w.UnHas(i + 1, 'p'))
        return 1;
    if (i >= 2 && w.UnHas(i - 1, 't'))
        return 1;
    // Feature 'y' is exempt, so a settled preposition in front does not rule it out.
    if (i >= 2 && w.UnHas(i - 1, 'p') && p1 != 'y')
        return 1;
    if (i >= 2 && w.UnHas(i - 1, 'm') && w.Has(i, 'd') && i + 1 < n && w.UnHas(i + 1, 'v'))
        return 1;
    if (Code(w, i, 2) == '^' || p1 == 'd' || p1 == 'a') {
        // Must come before the verb rule below, so that an infinitive reached over pronouns keeps
        // the preposition.
        for (int k = i + 1; k < n; ++k) {
            if (w.F(k, 'v', 0) == '0')
                return 0;
            if (!w.Has(k, 'm'))
                break;
        }
    }
    // Of the verb forms, only '0' and '1' can follow a preposition; any other settled verb
    // excludes it.
    if (i < n && w.UnHas(i + 1, 'v') && !In("01", w.F(i + 1, 'v', 0)))
        return 1;
    // Code counts from 0, so this is the code that RenderFaitInFact reads as Pos 3.
    if (Code(w, i, 2) == 'i' && i >= 2 && w.Has(i - 1, 'm') &&
        (i == n || (!In("dfgh", w.F(i + 1, 'm', 2)) && !w.Has(i + 1, 'n'))))
        return 1;
    if ((p1 == 'i' || p1 == 'f') && i < n && In(kClausePunctuation, Code(w, i + 1, 0)))
        return 1;
    if (p1 == 'f' && i < n && w.F(i + 1, 'm', 3) == 'o' && w.Un(i + 1))
        return 1;
    if (i == n)
        return 0;
    int last = 0;
    const int h = w.FE(i + 1, last);
    // The last rule drops the reading only if something else can take its place: another reading
    // whose keep test holds, or a following pronoun of m feature 2 'a'.
    const bool otherReading = (w.Has(i, 'm') && TestKeepReadingM(context, w.P(i), 0) != 0) ||
                              (w.Has(i, 'd') && TestKeepReadingD(context, w.P(i), 0) != 0) ||
                              (w.Has(i, 'n') && TestKeepReadingN(context, w.P(i), 0) != 0) ||
                              (w.Has(h, 'm') && w.F(h, 'm', 2) == 'a');
    if (h == 0 || !w.Un(h) || !otherReading)
        return 0;
    // The group after the word is the subject of the settled verb behind it, so it cannot also be
    // the object of a preposition. For a word at 1 with a group ending at 3, the verb must be at
    // 4.
    if (!(last < n && w.UnHas(last + 1, 'v') && Agrees(w, h, last + 1)))
        return 0;
    if (i == 1)
        return 1;
    return In(",.?!:", Code(w, i - 1, 0)) ? 1 : 0;
}

// Steps 1 to 4 can only set b, and step 5 runs only if they did not. The checks after it may clear
// b again or set it late, so their order is part of the result.
int TestKeepReadingM(TranslationContext &context, std::int16_t position, std::int16_t flag) {
    const ItemView w(context);
    const int i = position;
    const int n = w.n;
    if (!w.Ex(i))
        return 0;
    const unsigned char m1 = w.F(i, 'm', 1);
    const unsigned char m2 = w.F(i, 'm', 2);
    const unsigned char m3 = w.F(i, 'm', 3);
    // TestDropReadingM returns 0 for this feature as well, so neither test takes a position on
    // such words.
    if (m1 == 0xE9)
        return 0;
    // The verb after the pronoun, over adverbs and settled object pronouns.
    int g = 0;
    {
        // With an adverb at i + 1 and a settled object pronoun at i + 2, a verb at i + 3 becomes
        // g. The loop stops at n and the check after it includes n, so a verb in last place is
        // found too; g stays 0 if there is none.
        int k = i + 1;
        while (k < n && !w.Has(k, 'v')) {
            if (Code(w, k, 0) == 'o')
                break;
            if ((w.Has(k, 'd') && w.F(k, 'd', 1) != 'f') ||
                (w.Un(k) && In(kObjectPronouns, w.F(k, 'm', 2))))
                ++k;
            else
                break;
        }
        if (k <= n && w.Has(k, 'v'))
            g = k;
    }
    int b = 0;
    // 1: "moi-même, ..." style appositions.
    if ((i == 3 || (i > 3 && In(",.;:?!(\"'", Code(w, i - 3, 0)))) &&
        std::strchr(w.Word(i - 2), '-') != nullptr && w.F(i - 2, 'm', 1) == 'M' &&
        w.F(i - 2, 'm', 3) == 'p' && Code(w, i - 1, 0) == ',' && (m3 == 'o' || m3 == 'x') &&
        w.Agree(i - 2, 'm', i, 'm'))
        b = 1;
    // 2: a subject or object pronoun before its verb.
    if ((i < n && g != 0 && In(kSubjectPronouns, m2) && Agrees(w, i, g)) ||
        (i < n && g != 0 && In(kObjectPronouns, m2) && Agrees(w, i, g)) ||
        (i < n && i >= 2 && g != 0 && In(kObjectPronouns, m2) && w.F(g, 'v', 0) == '0' &&
         w.Has(i - 1, 'v') && Agrees(w, i, i - 1)) ||
        (i >= 2 && i < n && g != 0 && In(kSubjectPronouns, w.F(i - 1, 'm', 2)) &&
         Agrees(w, i - 1, g)) ||
        (i < n && In(kSubjectPronouns, m2) && Code(w, i + 1, 0) == 'j' && Code(w, i + 1, 4) == 'e'))
        b = 1;
    // 3: a raw negation mark with no modifier on either side.
    const unsigned char c24 = Code(w, i, 24);
    if ((c24 == '-' || c24 == 'W') &&
        (i == n || (!w.Has(i + 1, 'n') && !w.Has(i + 1, 's') && !In("ac", w.F(i + 1, 'a', 2)))) &&
        (i < 3 || Code(w, i - 1, 0) != '"' || !w.Has(i - 2, 't')) &&
        (i == 1 || (!w.Has(i - 1, 't') && !w.Has(i - 1, 's') && !In("ac", w.F(i - 1, 'a', 2))))) {
        // A separator between a noun and this word may join the two as equals, so in that case the
        // mark alone does not decide.
        if (i > 2 && w.Has(i - 2, 'n')) {
            if (!w.Sep(i - 1))
                b = 1;
        } else {
            b = 1;
        }
    }
    // The pattern of "il la voit": the word could be an article, but it stands between a subject
    // pronoun and the verb agreeing with that pronoun.
    if (i >= 2 && w.Has(i, 't') && In(kSubjectPronouns, w.F(i - 1, 'm', 2)) && i < n && g != 0 &&
        Agrees(w, i, g))
        b = 1;
    // 5: the first context that holds decides.
    if (b == 0) {
        // The first context that matches closes the chain even when its own answer is 0; later
        // contexts are then not tried.
        if (i < n && (In(kObjectPronouns, m2) || In("cdeg", m2)) && m3 != 'e' && g != 0 &&
            w.Has(g, 'v')) {
            b = ReadingFeatureVThrough(context, w.P(g), 4) != '0'
                    ? 1
                    : (HasClassEE(context, w.P(g)) != 0 ? 1 : 0);
        } else if (i >= 2 && w.UnHas(i - 1, 'p') && In("ad", w.F(i - 1, 'p', 1))) {
            b = In("an", w.F(i, 't', 0)) ? 1 : 0;
        } else if (m1 == 'f' && m3 == '0' && i < n && !In("ac", w.F(i + 1, 'a', 2)) &&
                   !w.Has(i + 1, 'n') && i >= 2) {
            b = w.Has(i - 1, 't') || w.Has(i - 1, 'p') ? 1 : 0;
        } else if (Code(w, i, 2) == 'i' && g != 0) {
            b = Governs(w, g, 'v', 'd', 1) ? 1 : 0;
        } else if (Code(w, i, 2) == 'i' && i < n) {
            b = Code(w, i + 1, 0) == 'g' ? 1 : 0;
        } else if (m1 == 'f' && m3 == '0' && i >= 2 && w.Has(i - 1, 't') &&
                   w.Agree(i - 1, 't', i, 'm')) {
            // After an agreeing determiner the reading is kept, unless the word can also be an
            // adjective with a noun still to come.
            b = !w.Has(i, 'a') || FindNextNoun(context, w.P(i)) == 0 ? 1 : 0;
        } else if (i + 1 < n && w.F(i + 1, 'm', 1) == 'j') {
            b = w.F(i + 2, 'j', 1) == 'e' ? 1 : 0;
        } else if (i < n && w.F(i, 'm', 5) == 0xAF) {
            b = w.F(i + 1, 'p', 1) == 'd' || w.F(i + 1, 't', 1) == 'c' ? 1 : 0;
        } else if (i >= 2 && m1 == '1' && HasClassEEOrEF(context, w.P(i - 1)) != 0 && i < n) {
            b = w.Has(i + 1, 'e') ? 1 : 0;
        } else if (i > 2 && Code(w, i - 1, 0) == ',' &&
                   (HasClassEFOrPV(context, w.P(i - 2)) != 0 ||
                    HasClassEE(context, w.P(i - 2)) != 0)) {
            // Looks for an insertion between an auxiliary and its participle. With the auxiliary
            // at 2, a comma at 3 and the word at 4, an adverb at 5 is skipped, and a comma at 6
            // followed by a participle at 7 gives 1.
            for (int k = i + 1; k < n && w.Un(k); ++k) {
                if (w.Has(k, 'd'))
                    continue;
                b = Code(w, k, 0) == ',' && w.Has(k + 1, 'e') ? 1 : 0;
                break;
            }
        } else if (i >= 2 && w.UnHas(i - 1, 'p') &&
                   !(w.Has(i, 't') && TestKeepReadingT(context, w.P(i), 0) != 0) &&
                   !(w.Has(i, 'd') && TestKeepReadingD(context, w.P(i), 0) != 0)) {
            // After a settled preposition the pronoun is the default, and only a possessive
            // reading that passes its own test defeats it.
            b = w.Has(i, 's') ? (TestKeepReadingS(context, w.P(i), 0) == 0 ? 1 : 0) : 1;
        }
    }
    // This overrides all the steps above: after such a verb, a determiner reading that holds is
    // preferred.
    if (w.Has(i, 't') && TestKeepReadingT(context, w.P(i), 0) != 0 && i >= 2 &&
        HasClassEE(context, w.P(i - 1)) != 0)
        b = 0;
    if (b == 0 && w.Has(i, 't') && i + 1 < n && w.F(i + 1, 'm', 1) == 'c' && w.Has(i + 2, 'v') &&
        !In("0 ", w.F(i + 2, 'v', 4)) && w.F(i + 2, 'v', 4) != 0)
        b = Governs(w, i + 2, 'v', 'a', 1) ? 1 : 0;
    // A pronoun placed after its verb is assumed to be the object; the two scans that follow look
    // for reasons against it.
    if (b == 0 && i >= 2 && w.Has(i - 1, 'v') && !w.Has(i, 't') && In(kObjectPronouns, m2) &&
        m3 != 'e' &&
        !(w.F(i - 1, 'v', 4) == '0' && HasClassEE(context, w.P(i - 1)) == 0 &&
          w.F(i - 1, 'e', 4) == '0')) {
        b = 1;
        int k = i + 1;
        while (k < n && (w.Has(k, 'd') || w.Has(k, 'k')))
            ++k;
        // A group directly ahead suggests that the word belongs to it and not to the verb.
        if (w.GN(k) != 0)
            b = 0;
        // An object pronoun already standing before the verb also cancels the assumption. If item
        // i - 1 can be a participle, an auxiliary is passed over: with the word at 5, the
        // participle at 4 and the auxiliary at 3, a pronoun at 2 clears b. Item 1 is not examined.
        for (int k2 = i - 2; b == 1 && k2 >= 2; --k2) {
            if (w.Has(k2, 'd') || w.Has(k2, 'k'))
                continue;
            if (In(kObjectPronouns, w.F(k2, 'm', 2))) {
                b = 0;
                break;
            }
            if (HasClassEEOrEF(context, w.P(k2)) != 0 && w.Has(i - 1, 'e'))
                continue;
            break;
        }
    }
    if (flag != 0 && b == 1)
        return Confirm(w, i,
                       {{'a', TestKeepReadingA},
                        {'t', TestKeepReadingT},
                        {'d', TestKeepReadingD},
                        {'n', TestKeepReadingN},
                        {'e', TestKeepReadingE},
                        {'p', TestKeepReadingP},
                        {'s', TestKeepReadingS}});
    return b;
}

// The first rule that fits decides, so the protective returns of 0 must stay ahead of the general
// rules on the right-hand neighbour.
int TestDropReadingM(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    const int i = position;
    const int n = w.n;
    if (!w.Ex(i))
        return 0;
    const unsigned char m1 = w.F(i, 'm', 1);
    if (m1 == 0xE9)
        return 0;
    // This kind needs an agreeing determiner directly before it; without one it is dropped at
    // once.
    if (m1 == 'f' && w.F(i, 'm', 3) == '0')
        return i >= 2 && w.Has(i - 1, 't') && w.Agree(i - 1, 't', i, 'm') ? 0 : 1;
    if (i < n && m1 == 'j' && w.Has(i + 1, 'v') && HasClassEE(context, w.P(i + 1)) == 0)
        return 1;
    if (i >= 2 && w.UnHas(i - 1, 't') && m1 != 'f' && m1 != '1' && m1 != 'h')
        return 1;
    // Feature 'h' is fully decided in this block, which has no way through to the rules below.
    if (m1 == 'h') {
        if (i >= 2) {
            if (w.UnHas(i - 1, 's'))
                return 0;
            if (w.Has(i - 1, 't') || w.Has(i - 1, 'h') || w.Has(i - 1, 's') ||
                In("dy", w.F(i - 1, 'p', 1)))
                return 0;
        }
        if ((i < n && (w.F(i + 1, 'p', 1) == 'd' || w.F(i + 1, 't', 1) == 'c')) ||
            (i > 2 && w.Sep(i - 1) && (w.Has(i - 2, 'n') || w.Has(i - 2, 'm'))))
            return 0;
        // Nothing on the left supported the reading, and at the end of the list nothing on the
        // right can.
        if (i == n)
            return 1;
        return w.F(i + 1, 'j', 1) == 'e' ? 0 : 1;
    }
    if (i >= 2 && w.UnHas(i - 1, 's'))
        return 1;
    if (i >= 2 && w.UnHas(i - 1, 'p') &&
        (!w.Has(i, 't') || TestKeepReadingT(context, w.P(i), 0) != 0) &&
        (i == n || !w.Has(i + 1, 'v')) && w.F(i, 'm', 2) == 'a')
        return 1;
    // The word is read as the article of the settled word after it, as in "le livre".
    if (i < n && w.Has(i, 't') && w.Un(i + 1) &&
        (w.Has(i + 1, 'n') || w.Has(i + 1, 'a') || w.Has(i + 1, 'h') || w.Has(i + 1, 's')))
        return 1;
    // After such a verb the word may be its complement, so the right-hand neighbour is no longer
    // allowed to drop it.
    if (i >= 2 && (HasClassEE(context, w.P(i - 1)) != 0 ||
                   (w.Has(i - 1, 'v') && w.F(i - 1, 'v', 10) != '0') ||
                   (w.Has(i - 1, 'e') && w.F(i - 1, 'e', 10) != '0')))
        return 0;
    // From here on the evidence is the next item alone, which counts only when it is settled.
    if (i == n || !w.Un(i + 1))
        return 0;
    if (w.Has(i, 's') && TestKeepReadingS(context, w.P(i), 0) == 0)
        return 0;
    if (w.Has(i + 1, 'n') || w.Has(i + 1, 'a') || w.Has(i + 1, 'h'))
        return 1;
    return w.Has(i + 1, 's') ? 1 : 0;
}

// Three cases: feature 's' looks for a partner in the sentence, feature 'c' at the start of a
// clause needs a comma and a subject further on, and the others are judged by what stands next to
// them. A 'c' word inside a clause is kept by default unless its j reading holds.
int TestKeepReadingC(TranslationContext &context, std::int16_t position, std::int16_t flag) {
    const ItemView w(context);
    const int i = position;
    const int n = w.n;
    if (!w.Ex(i))
        return 0;
    const unsigned char c1 = w.F(i, 'c', 1);
    const int h = w.FE(i + 1);
    int result = 0;
    if (c1 == 's') {
        result = i < n && In("\"(", Code(w, i + 1, 28)) ? 1 : 0;
        // Another "s" conjunction in the same sentence; the brackets only decide where a
        // sentence mark ends the scan.
        int depth = 0;
        // Going left, a closing bracket raises the depth and an opening one lowers it; the scan to
        // the right does the reverse. A full stop inside a bracketed remark is therefore passed
        // over.
        for (int k = i - 1; result == 0 && k >= 1; --k) {
            const unsigned char c0 = Code(w, k, 0);
            if (depth == 0 && In(kSentenceEnd, c0))
                break;
            if (w.F(k, 'c', 1) == 's') {
                result = 1;
                break;
            }
            if (w.F(k, 'j', 1) == 'q')
                break;
            if (In(")}]", c0))
                ++depth;
            if (In("({[", c0))
                --depth;
        }
        depth = 0;
        for (int k = i + 1; result == 0 && k < n; ++k) {
            const unsigned char c0 = Code(w, k, 0);
            if (depth == 0 && In(kSentenceEnd, c0))
                break;
            if (w.F(k, 'c', 1) == 's') {
                result = 1;
                break;
            }
            if (w.F(k, 'j', 1) == 'q')
                break;
            if (In("({[", c0))
                ++depth;
            if (In(")}]", c0))
                --depth;
        }
    } else if (c1 == 'c' && ClauseInitial(w, i)) {
        int last = 0;
        w.FE(i + 1, last);
        // With the word at 1 and a group ending at 3, there must be a comma at 4 and a subject
        // pronoun or a group at 5. An end of 0 means that no group was found.
        result = last > 0 && last + 1 < n && Code(w, last + 1, 0) == ',' &&
                         (In("adhij", w.F(last + 2, 'm', 2)) || w.GN(last + 2) != 0)
                     ? 1
                     : 0;
    } else if (c1 != 'c' || (w.F(i, 'j', 1) == 'c' && TestKeepReadingJ(context, w.P(i), 0) != 0)) {
        // Feature 'b' is satisfied by a comma before it; otherwise a group must follow, directly
        // or behind a preposition.
        result = (c1 == 'b' && i > 1 && Code(w, i - 1, 0) == ',') || h != 0 ||
                         (i + 2 < n && w.Has(i + 1, 'p') && w.GN(i + 2) != 0)
                     ? 1
                     : 0;
    } else {
        result = 1;
    }
    // An opening bracket before a word that could also be a verb rescues the conjunction,
    // whichever case failed above.
    if (result == 0 && w.Has(i, 'v') && i > 1 && Code(w, i - 1, 0) == '(')
        result = 1;
    if (flag != 0 && result == 1)
        return Confirm(w, i, {{'p', TestKeepReadingP}, {'v', TestKeepReadingV}});
    return result;
}

int TestDropReadingC(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    const int i = position;
    const int n = w.n;
    if (!w.Ex(i))
        return 0;
    // A settled preposition or determiner needs something to introduce, which a conjunction cannot
    // be.
    if (i > 1 && w.Un(i - 1) && (w.Has(i - 1, 'p') || w.Has(i - 1, 't') || w.Has(i - 1, 's')))
        return 1;
    // Mirrors the clause-initial case of TestKeepReadingC: the reading survives on the same comma
    // and subject that the keep test asks for, so the two conditions should be changed together.
    if (w.F(i, 'c', 1) == 'c' && ClauseInitial(w, i)) {
        int last = 0;
        w.FE(i + 1, last);
        if (last < 1 || last + 1 >= n || Code(w, last + 1, 0) != ',')
            return 1;
        if (In("adhij", w.F(last + 2, 'm', 2)))
            return 0;
        return w.GN(last + 2) == 0 ? 1 : 0;
    }
    if (w.Has(i, 'p') && i > 1 && w.Has(i - 1, 'v')) {
        // An ambiguous verb is too weak a basis for dropping the reading.
        if (!w.Un(i - 1) || i >= n)
            return 0;
        int last = 0;
        if (w.FE(i + 1, last) != 0) {
            // One object pronoun may stand between the group and its verb. With the group ending
            // at 5 and the pronoun at 6, the verb is looked for at 7. If there is none, no clause
            // follows and the conjunction reading is dropped.
            if (last + 1 < n && In(kObjectPronouns, w.F(last + 1, 'm', 2)))
                ++last;
            if (!w.Has(last + 1, 'v'))
                return 1;
        }
    }
    return 0;
}

} // namespace fexlat
