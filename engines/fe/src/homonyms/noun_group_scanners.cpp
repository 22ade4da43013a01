/*
 * Walks left or right from a position over modifiers, separators and "de" complements to the noun
 * they belong to, and returns its position or 0. Where agreement with the noun matters, some scans
 * first find the noun and then go over the crossed items again, since they cannot be compared
 * before it is known. FindNounChainHead is built on FindAgreeingHeadNoun, and AgreesWithNounBefore
 * on repeated calls of FindNounGroupBefore, whose start output tells it where to go on.
 */
#include "homonyms/noun_group_scanners.h"

#include "homonyms/item_view.h"
#include "keep_readings.h"

namespace fexlat {

using homonyms::In;
using homonyms::ItemView;

namespace {

// A word without a dictionary class: code[0] and code[1] both '0'.
bool DoubleZero(const ItemView &w, int x) {
    return w.Ex(x) && w.Pos(x, 1) == '0' && w.Pos(x, 2) == '0';
}

// Either reading of x may agree. The last argument picks the reading of y: 'n' when y is the noun,
// 'a' when y is another modifier.
bool AgreesAsModifier(const ItemView &w, int x, int y, char as) {
    return w.Agree(x, 'a', y, as) || w.Agree(x, 'e', y, as);
}

// A preposition d or a contracted article: the link of a "de" complement.
bool DeLink(const ItemView &w, int x) {
    return w.F(x, 'p', 1) == 'd' || w.F(x, 't', 1) == 'c';
}

bool MarkedA1(const ItemView &w, int x) {
    return w.Ex(x) && FindVariantMarkedA1(w.c, w.P(x)) != 0;
}

bool PrenominalAdjective(const ItemView &w, int x) {
    return w.Has(x, 'a') && In("ac", w.F(x, 'a', 2));
}

// Past the noun found with a comma for separator: the coordinated modifiers that follow must
// hold a comma or conjunction that is not the last item before the walk ends.
bool TailHasLink(const ItemView &w, int s) {
    int link = 0;
    int k = s + 1;
    for (; k < w.n; ++k) {
        if (w.Has(k, 'a') || w.Has(k, 'e'))
            continue;
        if (w.Has(k, 'd') && (w.Has(k + 1, 'a') || w.Has(k + 1, 'e')))
            continue;
        if (w.Pos(k, 1) == ',' || In("au", w.F(k, 'c', 1))) {
            link = k;
            continue;
        }
        break;
    }
    // With the separator s at 4, adjective 5, conjunction 6, adjective 7 and a verb at 8, k stops
    // at 8 and link is 6, so the tail passes. If the walk stopped at 7, link would equal k - 1 and
    // the tail would fail.
    return link != 0 && link != k - 1;
}

} // namespace

std::int16_t FindNounBefore(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    const int i = position;
    int s = 0;
    for (int k = i - 1; k >= 1 && k <= w.n; --k) {
        // A noun directly before the last separator seen is not taken as the noun: with a comma at
        // 5, a noun at 4 must pass as an agreeing modifier, while one at 3 is accepted.
        const bool free = s == 0 || k < s - 1;
        if (w.Has(k, 'n') && free) {
            // In "noun de noun" the first noun is the head, so a hit at 5 with the link at 4
            // returns 3.
            if (k > 2 && DeLink(w, k - 1) && w.Has(k - 2, 'n'))
                return w.P(k - 2);
            return w.P(k);
        }
        if (!AgreesAsModifier(w, k, i, 'a')) {
            if (In("c,", w.Pos(k, 1)))
                s = k;
            else if (!(DoubleZero(w, k) && context.lexColl->TermAt(w.P(k))->tokenKind == 'W'))
                return 0;
        }
    }
    return 0;
}

std::int16_t FindAgreeingNounBefore(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    const int i = position;
    if (!w.Ex(i))
        return 0;
    const unsigned char quote = w.Pos(i, 29);
    int s = 0;
    int k = i - 1;
    while (k >= 1) {
        if (w.Has(k, 'n') && w.Agree(k, 'n', i, 'a')) {
            if (s == 0)
                return w.P(k);
            if (w.Pos(s, 1) == ',')
                return TailHasLink(w, s) ? w.P(k) : 0;
            if (k + 4 == i && w.F(k + 1, 'p', 1) == 'd' && MarkedA1(w, k + 2) && k + 3 == s)
                return w.P(k);
        }
        // s holds a separator still waiting for a modifier on its left. An agreeing modifier
        // settles it, but only if its code position 29 equals that of the starting item.
        if (AgreesAsModifier(w, k, i, 'a') && (s == 0 || w.Pos(k, 29) == quote)) {
            s = 0;
            --k;
            continue;
        }
        if (k > 1) {
            if (w.F(k - 1, 'p', 1) == 'd' && MarkedA1(w, k) && (s == 0 || w.Pos(k, 29) == quote)) {
                s = 0;
                k -= 2;
                continue;
            }
            if (w.Has(k, 'c') && s == 0 && w.Pos(k - 1, 1) == ',') {
                s = k - 2;
                k -= 2;
                continue;
            }
        }
        const bool link = w.Pos(k, 1) == ',' || (w.Has(k, 'c') && w.F(k, 'c', 1) != 'c');
        // While a separator is pending, a second one is not accepted; only unclassed words and
        // adverbs before a modifier may still be passed.
        if (s != 0 || !link) {
            if (!DoubleZero(w, k) && !(w.Has(k, 'd') && (w.Has(k + 1, 'a') || w.Has(k + 1, 'e'))))
                return 0;
        } else {
            s = k;
        }
        --k;
    }
    return 0;
}

std::int16_t FindNounGroupBefore(TranslationContext &context, std::int16_t end,
                                 std::int16_t &start) {
    // Cleared before the first return, so the caller reads 0 on every failure.
    start = 0;
    const ItemView w(context);
    if (end < 2 || end > w.n + 1)
        return 0;
    int head = 0;
    int s = 0;
    for (int k = end - 1; k >= 1;) {
        if (w.Has(k, 'n') && (s != k + 1 || w.Pos(s, 1) == ',')) {
            head = k;
            break;
        }
        if (w.Has(k, 'a') || w.Has(k, 'e') || w.F(k, 'v', 0) == '1') {
            --k;
            continue;
        }
        // A noun right before a conjunction is passed with its "de". In noun 2, de 3, noun 4,
        // conjunction 5, adjective 6 with end 7, k goes from 4 to 2 and the head is 2.
        if (s != 0 && k > 1 && w.F(k - 1, 'p', 1) == 'd' && w.Has(k, 'n')) {
            k -= 2;
            continue;
        }
        if (In("c,", w.Pos(k, 1))) {
            s = k;
            --k;
            continue;
        }
        if (DoubleZero(w, k) || (w.Has(k, 'd') && w.F(k, 'd', 0) != 'a') || w.Pos(k, 1) == '"') {
            --k;
            continue;
        }
        return 0;
    }
    if (head == 0)
        return 0;
    int j = head + 1;
    while (j < end) {
        if (AgreesAsModifier(w, j, head, 'n') || w.F(j, 'v', 0) == '1' || In("c,", w.Pos(j, 1)) ||
            DoubleZero(w, j) || w.Has(j, 'd') || w.Pos(j, 1) == '"') {
            ++j;
        } else if (w.F(j, 'p', 1) == 'd' && w.Has(j + 1, 'n')) {
            j += 2;
        } else {
            break;
        }
    }
    // The items after the head must reach exactly up to end. A "de" at end - 1 followed by a noun
    // at end moves j to end + 1, which fails too.
    if (j != end)
        return 0;
    int first = head;
    for (int y = head - 1; y >= 1; --y) {
        const bool premodifier =
            (w.Has(y, 'a') && In("ac", w.F(y, 'a', 2)) && w.Agree(y, 'a', head, 'n')) ||
            w.Agree(y, 's', head, 'n') || w.Agree(y, 't', head, 'n') || w.Has(y, 'h');
        if (!premodifier)
            break;
        first = y;
    }
    start = w.P(first);
    return w.P(head);
}

std::int16_t FindAgreeingHeadNoun(TranslationContext &context, std::int16_t position,
                                  std::int16_t direction) {
    const ItemView w(context);
    const int i = position;
    if (!w.Ex(i))
        return 0;
    int h = 0;
    if (direction == 0) {
        // The modifiers are passed first: a noun-or-adjective next to the noun is a modifier.
        for (int k = i - 1; k >= 1; --k) {
            if (w.Has(k, 'a') || w.Has(k, 'e') || w.Has(k, 'h') || w.F(k, 'v', 0) == '1')
                continue;
            if (!w.Has(k, 'n'))
                return 0;
            h = k;
            break;
        }
        if (h == 0)
            return 0;
        // The walk above looked at readings only; agreement is checked now that the noun is known.
        // The item at position itself is not compared.
        for (int j = h + 1; j < i; ++j)
            if (!AgreesAsModifier(w, j, h, 'n') && w.F(j, 'v', 0) != '1' && !w.Has(j, 'h'))
                return 0;
        return w.P(h);
    }
    if (direction != 1)
        return 0;
    for (int k = i + 1; k < w.n; ++k) {
        if (w.Has(k, 'a') || w.Has(k, 'e') || w.Has(k, 't') || w.Has(k, 's') || w.Has(k, 'h') ||
            w.F(k, 'v', 0) == '1')
            continue;
        if (!w.Has(k, 'n'))
            return 0;
        h = k;
        break;
    }
    if (h == 0)
        return 0;
    for (int j = i + 1; j < h; ++j) {
        const bool agrees = AgreesAsModifier(w, j, h, 'n') || w.Agree(j, 't', h, 'n') ||
                            w.Agree(j, 's', h, 'n') || w.Agree(j, 'h', h, 'n') ||
                            w.F(j, 'v', 0) == '1';
        if (!agrees)
            return 0;
    }
    return w.P(h);
}

std::int16_t FindNounChainHead(TranslationContext &context, std::int16_t position,
                               std::int16_t end) {
    const ItemView w(context);
    int b = FindAgreeingHeadNoun(context, position, 1);
    if (b == 0 && w.Has(position, 'n'))
        b = position;
    int k = b;
    // The chain must arrive exactly at end, the item after it. With noun 3, de 4, noun 5 and end
    // 6, where 6 is no link, modifier or noun, k goes 3, 5, 6 and the result is 3.
    while (k != 0 && k < end) {
        if (DeLink(w, k + 1)) {
            int next = k + 2 < w.n ? FindAgreeingHeadNoun(context, w.P(k + 2), 1) : 0;
            if (next == 0)
                next = w.Has(k + 2, 'n') ? k + 2 : 0;
            k = next;
        } else if (AgreesAsModifier(w, k + 1, k, 'n') || w.F(k + 1, 'v', 0) == '1') {
            k += 2;
        } else {
            ++k;
            break;
        }
    }
    return b != 0 && k == end ? w.P(b) : 0;
}

int AgreesWithNounBefore(TranslationContext &context, std::int16_t position, unsigned char letter) {
    const ItemView w(context);
    const int i = position;
    if (!w.Ex(i))
        return 0;
    const char as = static_cast<char>(letter);
    int c = i;
    // c is the exclusive right edge of the stretch still to search. Each way of going on makes it
    // smaller, so the loop ends.
    while (c > 0) {
        std::int16_t w0 = 0;
        const int h = FindNounGroupBefore(context, w.P(c), w0);
        const int start = w0;
        if (h == 0)
            return 0;
        if (w.Agree(h, 'n', i, as))
            return 1;
        if (h > 6 && w.F(h - 2, 'p', 1) == 'd' && w.F(h - 3, 'c', 1) == 'a' && w.Has(h - 4, 'n') &&
            w.F(h - 6, 'p', 1) == 'd' && w.Agree(h - 4, 'n', h, 'n')) {
            NeutralizeNumber(context, w.P(h), 'n');
            return w.Agree(h, 'n', i, 'a') ? 1 : 0;
        }
        // Two coordinated complements are skipped together. With noun 2, de 3, noun 4, conjunction
        // 5, de 6, noun 7, the group at 4 is found next and c becomes 3, so noun 2 is tried.
        if (start > 2 && w.F(start - 1, 'p', 1) == 'd' &&
            (w.Pos(start - 2, 1) == ',' || w.Has(start - 2, 'c'))) {
            std::int16_t before = 0;
            if (FindNounGroupBefore(context, w.P(start - 2), before) == 0 || before < 2 ||
                w.F(before - 1, 'p', 1) != 'd')
                return 0;
            // Go on from the "de" that opens the coordinated complement.
            c = before - 1;
            continue;
        }
        if (start > 2 && In(homonyms::kSeparators, w.Pos(start - 1, 1))) {
            std::int16_t other = 0;
            const int g = FindNounGroupBefore(context, w.P(start - 1), other);
            if (g == 0)
                return 0;
            if (w.Agree(g, 'n', i, 'a') || w.Agree(g, 'n', i, 'e'))
                return 1;
            // Coordinated nouns can take a plural modifier though each is singular, so agreement
            // is tried once more after NeutralizeNumber.
            NeutralizeNumber(context, w.P(g), 'n');
            return w.Agree(g, 'n', i, 'a') || w.Agree(g, 'n', i, 'e') ? 1 : 0;
        }
        // The preposition stands before start, but a contracted article can be the first item of
        // the group itself, hence the two different edges.
        if (start > 1 && w.F(start - 1, 'p', 1) == 'd')
            c = start - 1;
        else if (w.F(start, 't', 1) == 'c')
            c = start;
        else
            return 0;
    }
    return 0;
}

std::int16_t FindNextNoun(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    const int i = position;
    const bool possessives = w.F(i, 'a', 3) == 'z';
    const auto modifier = [&](int x) {
        return PrenominalAdjective(w, x) || (possessives && w.Has(x, 's'));
    };
    for (int k = i + 1; k >= 1 && k <= w.n;) {
        // The noun reading is tested before the modifier reading, the reverse of
        // FindAgreeingHeadNoun, and agreement is not checked.
        if (w.Has(k, 'n'))
            return w.P(k);
        if (modifier(k)) {
            ++k;
            continue;
        }
        if (w.Pos(k, 1) == ',' || w.Has(k, 'c')) {
            if (k + 1 < w.n && modifier(k + 1)) {
                ++k;
                continue;
            }
            // Link, adverb and adjective are crossed at once: with the link at 4, the walk goes on
            // at 7.
            if (w.Has(k + 1, 'd') && In("xyzj", w.F(k + 1, 'd', 2)) &&
                PrenominalAdjective(w, k + 2)) {
                k += 3;
                continue;
            }
            return 0;
        }
        if (w.Pos(k, 1) == '"' || (w.Has(k, 'h') && CanBePlural(context, w.P(i), 'a') != 0)) {
            ++k;
            continue;
        }
        return 0;
    }
    return 0;
}

} // namespace fexlat
