/*
 * Answers small pattern questions about the items around one position, such as agreement before a
 * noun, quantity words with a "de", enclosing marks and paired "soit". Each public function builds
 * its own ItemView over the context, so no result is carried from one call to the next and no
 * order of calls is needed. Some answers rest on others: the search for the start of a run repeats
 * the run test, and the quantity complement test goes through the "de" test to the quantity word
 * test.
 */
#include "homonyms/neighbour_predicates.h"

#include "homonyms/government.h"
#include "homonyms/item_view.h"
#include "quote_items.h"

#include "feframework/output_formation.h"
#include "feframework/strings.h"
#include "feframework/word_items.h"

#include <cstring>

namespace fexlat {

using homonyms::In;
using homonyms::ItemView;

namespace {

// The verb form codes of form group 6.
constexpr char kFormGroup6[] = "\xA6\xEBnir\xA1\xE4\xE7\xA4\xA3\xAD\xA2\xAB";

// The text of an item: the first character of the first part of its first variant.
unsigned char ItemText(const ItemView &w, int x) {
    if (!w.Ex(x))
        return 0;
    const feframework::VariantPart *part = w.c.lexColl->TermAt(w.P(x))->GetVariantPart(0, 0);
    return part == nullptr ? 0 : static_cast<unsigned char>(part->text[0]);
}

bool IsWord(const ItemView &w, int x, const char *word) {
    return w.Ex(x) && feframework::StrEqual(w.Word(x), word) != 0;
}

// A link of a coordinated list: a comma or a conjunction with c feature 1 'a'.
bool ListLink(const ItemView &w, int x) {
    return w.Pos(x, 1) == ',' || w.F(x, 'c', 1) == 'a';
}

// The «soit ..., soit ...» test with the member test given.
template <class Member> int SoitSoit(const ItemView &w, int x, Member member) {
    if (!IsWord(w, x, "soit") || x >= w.n || !member(x + 1))
        return 0;
    // The shortest pair is soit, member, comma, soit, member, so with x = 3 the second member can
    // stand at 7 at the earliest, hence x + 4.
    for (int i = x + 4; i < w.n; ++i)
        if (w.Pos(i - 2, 1) == ',' && IsWord(w, i - 1, "soit") && member(i))
            return 1;
    // Here x is the second "soit", with the comma directly before it. With x = 6, k starts at 4
    // and looks for a member there with its "soit" at 3.
    if (x > 1 && w.Pos(x - 1, 1) == ',')
        for (int k = x - 2; k >= 2; --k)
            if (IsWord(w, k - 1, "soit") && member(k))
                return 1;
    return 0;
}

} // namespace

int PrenominalRunAgrees(TranslationContext &context, std::int16_t start, std::int16_t noun) {
    const ItemView w(context);
    if (start < 1 || start >= noun || !w.Ex(noun))
        return 0;
    const int s = start;
    // An 'h' item asks only that the noun can be plural; one whose first two h features are '0'
    // and '1' asks that it can be singular.
    const bool first =
        (w.Has(s, 't') && w.Agree(s, 't', noun, 'n')) ||
        (w.Has(s, 's') && w.Agree(s, 's', noun, 'n')) ||
        (w.Has(s, 'a') && w.Agree(s, 'a', noun, 'n')) ||
        (w.Has(s, 'h') && CanBePlural(context, noun, 'n') != 0) ||
        (w.F(s, 'h', 0) == '0' && w.F(s, 'h', 1) == '1' && CanBeSingular(context, noun, 'n') != 0);
    if (!first)
        return 0;
    // The first item decides what may follow it. When neither case applies, kind stays 0 and the
    // run passes only if it is one item long, because the loop below then has nothing to check.
    char kind = 0;
    if (w.Has(s, 't') || w.Has(s, 's'))
        kind = 't';
    else if (w.Has(s, 'h') || (w.Has(s, 'a') && In("ac", w.F(s, 'a', 2))))
        kind = 'a';
    for (int i = s + 1; i < noun; ++i) {
        if (kind == 't') {
            const bool agrees = (w.Has(i, 't') && w.Agree(i, 't', noun, 'n')) ||
                                (w.Has(i, 's') && w.Agree(i, 's', noun, 'n')) ||
                                (w.Has(i, 'a') && w.Agree(i, 'a', noun, 'n')) ||
                                (w.Has(i, 'h') && CanBePlural(context, noun, 'n') != 0);
            if (!agrees)
                return 0;
        } else if (kind == 'a') {
            if (!(w.Has(i, 'a') && w.Agree(i, 'a', noun, 'n')))
                return 0;
        } else {
            return 0;
        }
    }
    return 1;
}

// Each step left tests the whole run again, since the new first item changes what may follow. With
// the noun at 5, passes from 4 and 3 and a failure from 2 give 3; starts beyond the failure are
// not tried.
std::int16_t FindPrenominalStart(TranslationContext &context, std::int16_t noun) {
    int b = noun - 1;
    while (b > 0 && PrenominalRunAgrees(context, static_cast<std::int16_t>(b), noun) != 0)
        --b;
    return static_cast<std::int16_t>(b + 1);
}

int IsQuantityWord(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    const int x = position;
    return w.F(x, 't', 1) == 'b' || w.F(x, 'd', 0) == 'e' || w.F(x, 'm', 5) == 0xAF ||
                   w.F(x, 'a', 3) == 's' || w.Has(x, 'h')
               ? 1
               : 0;
}

// A preposition «de» (or a contracted article) behind a qualifier: an indefinite article, a
// degree adverb, a quantity pronoun, a quantity adjective or a number («beaucoup de», «trois
// de», «un de»).
int FollowsQualifier(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    const int x = position;
    if (x < 2 || !w.Ex(x))
        return 0;
    if (w.F(x, 'p', 1) != 'd' && w.F(x, 't', 1) != 'c')
        return 0;
    return IsQuantityWord(context, w.P(x - 1));
}

// The position is that of the quantity word itself, because FollowsQualifier looks back one item.
// With x = 4 the "de" is at 5 and the noun group is tested at 6.
int StartsQuantityComplement(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    const int x = position;
    return x >= 1 && x + 1 < w.n && FollowsQualifier(context, w.P(x + 1)) != 0 && w.GN(x + 2) != 0
               ? 1
               : 0;
}

int IsMarkedBeforeJClause(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    const int x = position;
    if (x <= 1 || !w.Ex(x))
        return 0;
    const feframework::Term *before = context.lexColl->TermAt(w.P(x - 1));
    static constexpr char kMarker[] = "\xEC";
    if (before == nullptr || before->FindVariantWithMarker(kMarker) == 0)
        return 0;
    if (!w.Has(x, 'a') && !w.Has(x, 'n') && !w.Has(x, 'd') && !w.Has(x, 'e'))
        return 0;
    // x + 2 must lie below n because the last test may read x + 3.
    if (x + 2 >= w.n || w.F(x + 1, 'j', 1) != 'e')
        return 0;
    if (x > 2 && In("adhec", w.F(x - 2, 'p', 1)))
        return 0;
    if (In(kFormGroup6, w.F(x + 2, 'v', 0)))
        return 1;
    // One 'm' item may stand between the 'j' word and the verb form, which moves the form to x +
    // 3.
    return w.Has(x + 2, 'm') && In(kFormGroup6, w.F(x + 3, 'v', 0)) ? 1 : 0;
}

std::int16_t FindEnclosingMarks(TranslationContext &context, std::int16_t position,
                                unsigned char letter, unsigned char kind) {
    const ItemView w(context);
    const int x = position;
    if (!w.Ex(x))
        return 0;
    const auto quote = [&](int y) { return IsQuoteChar(context, ItemText(w, y)) != 0; };
    const auto bracket = [&](int y) { return IsBracketChar(context, ItemText(w, y)) != 0; };
    const auto mark = [&](int y) {
        return (kind == '"' && quote(y)) || (kind == '(' && bracket(y));
    };
    // An 'e' reading counts as a member only to the right of the item. For letters other than 'n'
    // and 'a' nothing is a member.
    const auto member = [&](int y, bool rightward) {
        if (letter == 'n')
            return w.Has(y, 'n');
        if (letter == 'a')
            return w.Has(y, 'a') || (rightward && w.Has(y, 'e'));
        return false;
    };
    int open = 0;
    int close = 0;
    // Either sort of mark will do here. Modifiers are passed on the left only; the closing mark
    // must follow the noun at once.
    if (kind == 'i' && letter == 'n') {
        for (int y = x - 1; y > 0; --y) {
            if (quote(y) || bracket(y)) {
                open = y;
                break;
            }
            if (!w.Has(y, 'a') && !w.Has(y, 's') && !w.Has(y, 't'))
                break;
        }
        if (x < w.n && (quote(x + 1) || bracket(x + 1)))
            close = x + 1;
    } else {
        // Link and member are crossed as a pair. With mark, member, comma, item at 1 to 4, y
        // starts at 3, finds the member at 2 and lands on the mark at 1.
        for (int y = x - 1; y > 0;) {
            if (mark(y)) {
                open = y;
                break;
            }
            if (y >= 2 && ListLink(w, y) && member(y - 1, false))
                y -= 2;
            else
                break;
        }
        for (int y = x + 1; y < w.n;) {
            if (mark(y)) {
                close = y;
                break;
            }
            if (ListLink(w, y) && member(y + 1, true)) {
                y += 2;
            } else if (letter == 'n' &&
                       ((w.UnHas(y, 'n') && w.F(y, 'n', 5) == 'n') ||
                        (w.Pos(y, 1) == '0' && w.Pos(y, 2) == '0' &&
                         std::strlen(context.lexColl->TermAt(w.P(y))->baseForm.data()) == 1) ||
                        w.Has(y, 'h'))) {
                ++y;
            } else if (ListLink(w, y)) {
                // A link without a member after it is crossed alone, which the left scan does not
                // allow.
                ++y;
            } else {
                break;
            }
        }
    }
    if (open == 0 || close == 0)
        return 0;
    // Finding two marks is not enough: the closing one must be the partner of the opening one.
    return feframework::ClosingQuoteChar(ItemText(w, open)) == ItemText(w, close) ? w.P(open) : 0;
}

int MatchSoitSoitInfinitive(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    return SoitSoit(w, position, [&](int y) { return w.F(y, 'v', 0) == '0'; });
}

// Two nouns that both hold 'm' or '0' in feature 3 give 0, although the values are equal.
int HaveSameNounSubclass(TranslationContext &context, std::int16_t first, std::int16_t second) {
    const ItemView w(context);
    const unsigned char n3 = w.F(first, 'n', 3);
    // An unset (blank) or missing feature is no subclass either.
    return n3 != 0 && n3 != ' ' && n3 != '0' && n3 != 'm' && n3 == w.F(second, 'n', 3) &&
                   w.F(first, 'n', 5) == w.F(second, 'n', 5)
               ? 1
               : 0;
}

int IsFunctionWordOrVerbForm(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    const int x = position;
    if (!w.Ex(x))
        return 0;
    const unsigned char c0 = w.Pos(x, 1);
    const unsigned char c1 = w.Pos(x, 2);
    return w.Has(x, 'k') || w.F(x, 'p', 1) == 's' || w.F(x, 'v', 0) == '1' || w.Has(x, 'e') ||
                   w.Has(x, 'j') || w.Has(x, 'p') || w.Has(x, 'c') || c0 == 0xEE ||
                   (c0 == 'n' && c1 == 'e') || (c0 == 'e' && c1 == 0xEE) || w.F(x, 'n', 3) == 'N' ||
                   w.Has(x, 'm') || w.Has(x, 'd')
               ? 1
               : 0;
}

int IsParticleWord(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    return w.Has(position, 'k') || w.Has(position, 'j') || w.Has(position, 'p') ? 1 : 0;
}

// Nothing between the two adjectives is examined, so a 1 does not show that a comma or conjunction
// links them.
int AreCoordinatedAdjectives(TranslationContext &context, std::int16_t first, std::int16_t second) {
    const ItemView w(context);
    const int x = first;
    const int y = second;
    if (y >= w.n || x <= 0 || x >= y)
        return 0;
    if (GovernsComplement(context, w.P(y), 'a', w.P(y + 1), 0) != 0)
        return 0;
    if (w.Pos(x, 29) != w.Pos(y, 29) || !w.UnHas(x, 'a') || !w.Agree(x, 'a', y, 'a'))
        return 0;
    const unsigned char a3 = w.F(y, 'a', 3);
    // Only the second adjective's value can forbid a difference: 'q' then 'b' passes, 'b' then 'q'
    // does not.
    return w.F(x, 'a', 3) == a3 || !In("qjs", a3) ? 1 : 0;
}

} // namespace fexlat
