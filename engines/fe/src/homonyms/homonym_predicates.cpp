#include "homonyms/homonym_predicates.h"

#include "homonyms/item_view.h"

#include "feframework/word_items.h"

namespace fexlat {

using homonyms::In;
using homonyms::ItemView;

namespace {

// A word the scans pass over: a comma, a c word, or a word without reading.
bool IsLinkOrBlank(const ItemView &w, int x) {
    return w.Pos(x, 1) == ',' || w.Has(x, 'c') || (w.Pos(x, 1) == '0' && w.Pos(x, 2) == '0');
}

// The premodifier x agrees with the noun by the first of its t, s, a and h readings.
bool PremodifierAgrees(const ItemView &w, int x, int noun) {
    for (char r : {'t', 's', 'a', 'h'})
        if (w.Has(x, r))
            return w.Agree(x, r, noun, 'n');
    return false;
}

// 1 when a variant of the Term begins with a reading marker.
bool HasMarkedVariant(TranslationContext &context, int x) {
    const feframework::Term *term = context.lexColl->TermAt(static_cast<std::int16_t>(x));
    if (term == nullptr)
        return false;
    for (std::int16_t v = 0; v < term->Count(); ++v) {
        const feframework::VariantPart *part = term->GetVariantPart(v, 0);
        if (part != nullptr &&
            In(feframework::kMarkerSetBang, static_cast<unsigned char>(part->text[0])))
            return true;
    }
    return false;
}

} // namespace

int IsUnambiguous(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    if (!w.Ex(position))
        return 0;
    return CodeIsUnambiguous(
        reinterpret_cast<const unsigned char *>(context.lexColl->TermAt(position)->codes.data()));
}

int HasFunctionReading(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    const int x = position;
    for (char r : {'k', 'e', 'j', 'p', 'c', 'm', 'd'})
        if (w.Has(x, r))
            return 1;
    const unsigned char c1 = w.Pos(x, 1);
    const unsigned char c2 = w.Pos(x, 2);
    if (w.F(x, 'p', 1) == 's' || w.F(x, 'v', 0) == '1' || c1 == 0xEE || (c1 == 'n' && c2 == 'e') ||
        (c1 == 'e' && c2 == 0xEE) || w.F(x, 'n', 3) == 'N')
        return 1;
    return 0;
}

int HasKJOrPReading(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    return w.Has(position, 'k') || w.Has(position, 'j') || w.Has(position, 'p') ? 1 : 0;
}

int IsAgreeingPremodifierRun(TranslationContext &context, std::int16_t start, std::int16_t noun) {
    const ItemView w(context);
    if (start < 1 || start >= noun || !w.Ex(noun))
        return 0;
    for (int x = start; x < noun; ++x)
        if (!PremodifierAgrees(w, x, noun))
            return 0;
    return 1;
}

std::int16_t LinkedRunStart(TranslationContext &context, std::int16_t position) {
    std::int16_t r = position;
    while (r > 1 && IsAgreeingPremodifierRun(context, static_cast<std::int16_t>(r - 1), position))
        --r;
    return r;
}

int MarkedWordBeforeJVerbFrame(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    const int i = position;
    if (!w.Ex(i - 1) || !HasMarkedVariant(context, i - 1))
        return 0;
    if (!w.Has(i, 'a') && !w.Has(i, 'n') && !w.Has(i, 'd') && !w.Has(i, 'e'))
        return 0;
    if (w.F(i + 1, 'j', 1) != 'e')
        return 0;
    if (w.Has(i - 2, 'p') && In("adhec", w.F(i - 2, 'p', 1)))
        return 0;
    const unsigned char v0 = w.F(i + 2, 'v', 0);
    if (In("nir", v0) || v0 > 0x7F)
        return 1;
    return w.Has(i + 2, 'm') && In("nir", w.F(i + 3, 'v', 0)) ? 1 : 0;
}

std::int16_t FindPrecedingNoun(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    for (int x = position - 1; x >= 1; --x) {
        if (w.Has(x, 'n')) {
            // noun + de + noun: the first noun.
            if (w.F(x - 1, 'p', 1) == 'd' && w.Has(x - 2, 'n'))
                return w.P(x - 2);
            return w.P(x);
        }
        const bool agreeingModifier = (w.Has(x, 'a') && w.Agree(x, 'a', position, 'a')) ||
                                      (w.Has(x, 'e') && w.Agree(x, 'e', position, 'a'));
        if (!agreeingModifier && !IsLinkOrBlank(w, x))
            return 0;
    }
    return 0;
}

std::int16_t FindNounForAdjectiveBefore(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    const int i = position;
    // The words after the adjective continue a coordination: the noun is not settled here.
    if ((w.Pos(i + 1, 1) == ',' || w.F(i + 1, 'c', 1) == 'a') && w.Has(i + 2, 'a'))
        return 0;
    for (int x = i - 1; x >= 1; --x) {
        if (w.Has(x, 'n')) {
            if (w.Agree(x, 'n', i, 'a'))
                return w.P(x);
            // A de-complement: the noun before "de" may be the one qualified.
            if (w.F(x - 1, 'p', 1) == 'd' && w.Has(x - 2, 'n') && w.Agree(x - 2, 'n', i, 'a'))
                return w.P(x - 2);
            return 0;
        }
        const bool agreeingModifier = (w.Has(x, 'a') && w.Agree(x, 'a', i, 'a')) ||
                                      (w.Has(x, 'e') && w.Agree(x, 'e', i, 'a'));
        const bool adverbBeforeAdjective = w.Has(x, 'd') && w.Has(x + 1, 'a');
        if (!agreeingModifier && !adverbBeforeAdjective && !IsLinkOrBlank(w, x))
            return 0;
    }
    return 0;
}

int HasAgreeingNounToLeft(TranslationContext &context, std::int16_t position,
                          unsigned char letter) {
    const ItemView w(context);
    if (!w.Has(position, static_cast<char>(letter)))
        return 0;
    for (int x = position - 1; x >= 1; --x) {
        if (w.Has(x, 'n')) {
            if (w.Agree(x, 'n', position, static_cast<char>(letter)))
                return 1;
            // Go on over a de-complement or a coordinated group.
            int y = x - 1;
            while (y >= 1 && (w.Has(y, 't') || w.Has(y, 's') || w.Has(y, 'a') || w.Has(y, 'h')) &&
                   !w.Has(y, 'n'))
                --y;
            if (y >= 1 && (w.F(y, 'p', 1) == 'd' || IsLinkOrBlank(w, y))) {
                x = y;
                continue;
            }
            return 0;
        }
        const bool passed = w.Has(x, 'd') || w.Has(x, 'a') || w.Has(x, 'e') ||
                            w.F(x, 'p', 1) == 'd' || IsLinkOrBlank(w, x);
        if (!passed)
            return 0;
    }
    return 0;
}

int QualifiedGroupFollows(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    const int next = position + 1;
    return w.Ex(next) && FollowsQualifier(context, w.P(next)) && w.GN(next + 2) != 0 ? 1 : 0;
}

int SentenceInitialParticipleFrame(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    const int i = position;
    if (!w.Has(i, 'e') || !w.SentStart(i))
        return 0;
    for (int x = i + 1; x <= w.n && !In(homonyms::kSentenceEnd, w.Pos(x, 1)); ++x) {
        if (w.Pos(x, 1) != ',')
            continue;
        const int head = w.GN(x + 1);
        if (head != 0 && w.Agree(head, 'n', i, 'e'))
            return w.Un(head) ? 1 : 2;
        if (w.Has(x + 1, 'm') && w.Agree(x + 1, 'm', i, 'e'))
            return w.Un(x + 1) ? 1 : 2;
        return 0;
    }
    return 0;
}

int TakesComplementOfClass(TranslationContext &context, std::int16_t position, unsigned char letter,
                           unsigned char wordClass) {
    const ItemView w(context);
    if ((letter != 'v' && letter != 'e') || !w.Has(position, static_cast<char>(letter)))
        return 0;
    const int next = position + 1;
    if (wordClass == 'n')
        return w.GN(next) != 0 && CheckComplementFrame(context, position, letter, w.P(next), 0) ? 1
                                                                                                : 0;
    if (wordClass == 'a' || wordClass == 'e')
        return CheckComplementFrame(context, position, letter, 0, 0) ? 1 : 0;
    return 0;
}

} // namespace fexlat
