// The one-item group decisions (see the header).
#include "homonyms/single_item_groups.h"

#include "agreement.h"
#include "fe_context.h"
#include "homonyms/class_lexical_rules.h"
#include "homonyms/homonym_standins.h"
#include "keep_readings.h"
#include "presyntax/determiner_rules.h"
#include "presyntax/group_table.h"
#include "presyntax/items.h"
#include "presyntax/parallel_groups.h"
#include "readings.h"

namespace fexlat {

namespace {

using P = std::int16_t;

struct Groups {
    TranslationContext &c;

    // The end item of group h: the word the rules look at.
    P At(P h) const { return h >= 1 ? GroupEnd(c, h) : P{0}; }
    bool Unambiguous(P h) const { return presyntax::IsUnambiguous(c, At(h)); }
    bool Has(P h, Reading reading) const {
        return At(h) >= 1 && HasReading(c, At(h), reading) != 0;
    }
};

// Rule CP: the preposition reading of a conjunction-or-preposition when the noun just before
// governs it, or a verb before it (over one noun group and adverbs) does.
bool ResolveConjunctionOrPreposition(const Groups &r, P &g) {
    const P item = r.At(g);
    const P before = static_cast<P>(g - 1);
    if (g > 1 && r.Unambiguous(before) && r.Has(before, Reading::N) &&
        GovernsComplement(r.c, r.At(before), 'n', item, 0) != 0) {
        KeepReadingP(r.c, item);
        ResolvePrepositionGroup(r.c, g);
        return true;
    }
    P h = before;
    bool passedNoun = false;
    while (h > 1) {
        if (!passedNoun && r.Has(h, Reading::N)) {
            passedNoun = true;
        } else if (!r.Has(h, Reading::D)) {
            break;
        }
        --h;
    }
    if (h >= 1 && r.Unambiguous(h) && r.Has(h, Reading::V) &&
        GovernsComplement(r.c, r.At(h), 'v', item, 0) != 0 &&
        (!passedNoun || ReadingFeatureV4(r.c, r.At(h)) != '0')) {
        KeepReadingP(r.c, item);
        ResolvePrepositionGroup(r.c, g);
        return true;
    }
    return false;
}

// Rule VN1: after a verb (over adverbs) and a determiner-or-pronoun, a verb-or-noun is the
// noun of the determiner's group.
void ResolveNounAfterDeterminer(const Groups &r, P &g) {
    const P item = r.At(g);
    const P determiner = static_cast<P>(g - 1);
    if (g <= 2 || !r.Has(determiner, Reading::T) || !r.Has(determiner, Reading::M))
        return;
    P h = static_cast<P>(g - 2);
    while (h > 1 &&
           ((r.Unambiguous(h) && r.Has(h, Reading::D)) || IsClassPairDN(r.c, r.At(h)) != 0))
        --h;
    if (!r.Has(h, Reading::V) || !r.Unambiguous(h) || ReadingFeatureV4(r.c, r.At(h)) == '0')
        return;
    KeepReadingT(r.c, r.At(determiner));
    KeepReadingN(r.c, item);
    P slot = item;
    ApplyLexicalRuleN(r.c, slot);
    MergeGroups(r.c, determiner, g);
    g = determiner;
    P copy = g;
    RenderSuchOther(r.c, g, copy);
}

// Rule VN2: verb, noun, comma or conjunction, then a verb-or-noun of the verb's tense that is
// not a noun of the same kind as the one before: the second verb of a coordination.
void ResolveCoordinatedVerb(const Groups &r, P g) {
    const P item = r.At(g);
    if (g <= 3 || !r.Has(g, Reading::V) || !r.Has(g, Reading::N))
        return;
    const unsigned char link = presyntax::CodeAt(r.c, r.At(static_cast<P>(g - 1)), 1);
    const P noun = static_cast<P>(g - 2);
    const P verb = static_cast<P>(g - 3);
    if ((link != ',' && link != 'c') || !r.Unambiguous(noun) || !r.Has(noun, Reading::N) ||
        !r.Unambiguous(verb) || !r.Has(verb, Reading::V) ||
        SameVerbFormGroup(r.c, r.At(verb), item, 0) == 0)
        return;
    if (ReadingFeatureN2(r.c, r.At(noun)) != ReadingFeatureN2(r.c, item) ||
        ReadingFeatureN3(r.c, r.At(noun)) != ReadingFeatureN3(r.c, item))
        KeepReadingV(r.c, item);
}

} // namespace

void ResolveSingleItemGroups(TranslationContext &context) {
    const Groups r{context};
    for (P g = 1; g >= 1 && g <= context.groups.count; ++g) {
        const P item = r.At(g);
        if (item < 1 || GroupStart(context, g) != item || IsAmbiguous(context, item) == 0)
            continue;
        if (r.Has(g, Reading::C) && r.Has(g, Reading::P) && ResolveConjunctionOrPreposition(r, g))
            continue;
        if (r.Has(g, Reading::V) && r.Has(g, Reading::N))
            ResolveNounAfterDeterminer(r, g);
        if (r.At(g) >= 1 && r.Has(g, Reading::V) && r.Has(g, Reading::N))
            ResolveCoordinatedVerb(r, g);
    }
}

} // namespace fexlat
