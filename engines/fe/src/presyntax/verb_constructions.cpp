// Three French verb constructions that pass B renders: a verb whose infinitive English puts
// "to" in front of, a verb whose own English goes in front of the infinitive, and the recent
// past ("venir de", English "have just"); and the gerund («en» before a verb form), English
// "by" or "while" in front of the verb.
#include "verb_group_rules.h"

#include "combine_variants.h"
#include "data_files.h"
#include "fe_context.h"
#include "items.h"
#include "keep_readings.h"
#include "readings.h"
#include "verb_groups.h"
#include "verb_tense_rules.h"

#include <cstring>

namespace fexlat {
namespace {

using P = std::int16_t;
using feframework::kLiteralParadigm;
using feframework::Term;
using presyntax::CodeAt;
using presyntax::Count;
using presyntax::InSet;
using presyntax::ItemAt;
using presyntax::SetCodeAt;

// Tense codes (place 4) of the verb of each construction. The to-construction takes every
// present code, those of a form shared by two persons too («veux» of «je» and «tu», «aiment»):
// without them «Ils aiment chanter.» lost its "to".
constexpr const char *kToConstructionCodes = kPresentSet;
// Tense codes that let the verb count as a recent past. TenseIn also accepts the codes of
// kProgressivePastSet, so those need no entry here.
constexpr char kRecentPastCodes[] = "\xED\xEDhqsv\xAB";
// The auxiliary code of a construction verb whose English goes to its infinitive.
constexpr char kConstructionAuxCodes[] = "\xEE*000a000000000           ";
// RenderToConstruction copies exactly 26 codes out of this string. A shorter literal would make it
// read past the end, a longer one would be cut off.
static_assert(sizeof kConstructionAuxCodes - 1 == 26);

constexpr P kHaveOffset = 30;

unsigned char Feature(TranslationContext &context, P p, Reading reading, int j) {
    return ReadingFeature(context, p, reading, static_cast<P>(j));
}

// The progressive past codes pass whichever set the caller names, so both constructions that test
// their tense accept them.
bool TenseIn(TranslationContext &context, P p, const char *set) {
    const unsigned char code = CodeAt(context, p, 4);
    return InSet(set, code) || InSet(kProgressivePastSet, code);
}

void KeepPeriphrastic(TranslationContext &context, P p) {
    if (Term *term = ItemAt(context, p))
        term->KeepVariantsWithMarker("%");
}

// A word put in front of the verb variants of the Term; a Term with no verb part (a predicate
// adjective) gets it in front of every variant.
void PutInFront(TranslationContext &context, P p, const char *text) {
    Term *term = ItemAt(context, p);
    if (term == nullptr)
        return;
    // One variant with a verb part is enough to choose the verb path, so the search stops at the
    // first hit.
    bool verb = false;
    for (P i = 0; i < term->Count() && !verb; ++i)
        verb = FindVerbPartInVariant(context, p, i) != nullptr;
    if (verb)
        AddPartToVerbVariants(context, p, kLiteralParadigm, 0, text, 0);
    else
        term->AddPartToAllVariants(kLiteralParadigm, 0, text, 0);
}

// The word before the gerund's marker that makes it "while" («tout en ...»).
bool WhileBefore(TranslationContext &context, P g) {
    const P before = static_cast<P>(g - 1);
    // The test of g comes first so that item 0 is never asked for its features when the marker
    // opens the chunk.
    return g > 1 && (Feature(context, before, Reading::S, 1) == 'e' ||
                     Feature(context, before, Reading::D, 1) == 'e' ||
                     Feature(context, before, Reading::M, 1) == '1');
}

// The construction verb keeps its English and becomes an auxiliary, while the head verb receives
// "to". With a tense outside the set nothing is changed at all.
void RenderToConstruction(TranslationContext &context, P &cursor) {
    VerbGroupState &s = context.presyntax.verbGroup;
    const P t = s.toConstructionVerb;
    if (ItemAt(context, t) == nullptr || !TenseIn(context, t, kToConstructionCodes))
        return;
    KeepPeriphrastic(context, t);
    // Saved before the copy, which overwrites the tense along with the other codes; it is put back
    // right after.
    const unsigned char tense = CodeAt(context, t, 4);
    std::memcpy(ItemAt(context, t)->codes.data(), kConstructionAuxCodes, 26);
    SetCodeAt(context, t, 4, tense);
    KeepReadingV(context, s.headVerb);
    SelectPronominalVariants(context, s.headVerb);
    AddPartToVerbVariants(context, s.headVerb, kLiteralParadigm, 0, "to", 0);
    // The gathered span starts at the conjunction item if the group has one, otherwise at the
    // construction verb, and ends at the head verb.
    GatherVerbGroupInserts(context,
                           s.conjunctionItem != 0 ? s.conjunctionItem : s.toConstructionVerb,
                           s.headVerb, cursor, 1);
}

// The construction verb disappears as an item: its tense code and its English both pass to the
// head verb, which is then rendered as the finite verb.
void RenderFusedConstruction(TranslationContext &context, P &cursor) {
    VerbGroupState &s = context.presyntax.verbGroup;
    const P u = s.fusedConstructionVerb;
    if (ItemAt(context, u) == nullptr || ItemAt(context, s.headVerb) == nullptr)
        return;
    KeepPeriphrastic(context, u);
    KeepReadingV(context, s.headVerb);
    SelectPronominalVariants(context, s.headVerb);
    SetCodeAt(context, s.headVerb, 1, 'v');
    SetCodeAt(context, s.headVerb, 4, CodeAt(context, u, 4));
    // The buffer is zeroed and one byte longer than the longest copy, so the text stays terminated
    // even when it is cut at kText86.
    char text[feframework::kText86 + 1] = {};
    const char *own = presyntax::FirstPartText(context, u);
    std::memcpy(text, own, strnlen(own, feframework::kText86));
    AddPartToVerbVariants(context, s.headVerb, kLiteralParadigm, 0, text, 0);
    GatherVerbGroupInserts(context,
                           s.conjunctionItem != 0 ? s.conjunctionItem : s.fusedConstructionVerb,
                           s.headVerb, cursor, 1);
    // Removal waits until the tense and text have been taken over. From here on positions are read
    // from the state again, not from u, because removing an item shifts those behind it.
    RemoveVerbGroupItem(context, s.fusedConstructionVerb, cursor);
    RenderVerbTenseForms(context, s.headVerb);
}

// The French verb turns into the auxiliary "ha", and "just" goes in front of the item that carries
// the meaning: the participle, the predicate adjective or, without either, the head verb.
void RenderRecentPast(TranslationContext &context, P &cursor) {
    VerbGroupState &s = context.presyntax.verbGroup;
    if (ItemAt(context, s.recentPastVerb) == nullptr ||
        !TenseIn(context, s.recentPastVerb, kRecentPastCodes) ||
        ItemAt(context, s.headVerb) == nullptr)
        return;
    KeepPeriphrastic(context, s.recentPastVerb);
    RemoveVerbGroupItem(context, s.recentPastLink, cursor);
    // Both positions are read only after the link is gone, since its removal can shift them.
    const P w = s.recentPastVerb;
    const P h = s.headVerb;
    SetCodeAt(context, w, 1, 0xEF);
    KeepReadingV(context, h);
    SetCodeAt(context, w, 2, '0');
    SetCodeAt(context, w, 27, 'e');
    // The head's code at place 28 moves to the auxiliary unless that already has one; the head
    // loses it in either case.
    if (CodeAt(context, w, 28) == ' ')
        SetCodeAt(context, w, 28, CodeAt(context, h, 28));
    SetCodeAt(context, h, 28, ' ');
    SetCodeAt(context, w, 6, '0');
    if ((s.participleItem != 0 || s.predicateAdjective != 0) && HasClassEEOrEF(context, h) != 0) {
        // "been" must go in before "just" does further down. Each is put at the front, so the
        // later word stands first: "just been elected".
        PutInFront(context, s.predicateAdjective != 0 ? s.predicateAdjective : s.participleItem,
                   "been");
        SetCodeAt(context, h, 2, '-');
    }
    if (s.participleItem == 0 && s.predicateAdjective != 0)
        s.participleItem = s.predicateAdjective;
    if (s.participleItem == 0)
        s.participleItem = h;
    // The participle item takes over the head's role from here; h still holds the old position for
    // this function.
    s.headVerb = 0;
    const P e = s.participleItem;
    // The item's own code at place 4 is kept at place 5 before the auxiliary's tense replaces it,
    // so these two lines cannot change places.
    SetCodeAt(context, e, 5, CodeAt(context, e, 4));
    SetCodeAt(context, e, 4, CodeAt(context, w, 4));
    SetCodeAt(context, e, 1, 'e');
    SelectPronominalVariants(context, e);
    // All former variants give way to this single one, so none of the verb's own English is left.
    ItemAt(context, w)
        ->SetSingleVariant(static_cast<P>(Tables().bounds.verbBase + kHaveOffset), 3, "ha");
    SetVerbFormInAllVariants(context, e, 4);
    PutInFront(context, e, "just");
    GatherVerbGroupInserts(context, s.conjunctionItem != 0 ? s.conjunctionItem : s.recentPastVerb,
                           s.participleItem, cursor, 1);
}

} // namespace

// The recent past comes last because it clears headVerb, which the other two constructions still
// need.
void RenderPeriphrasticConstructions(TranslationContext &context, P &cursor) {
    VerbGroupState &s = context.presyntax.verbGroup;
    if (s.toConstructionVerb != 0)
        RenderToConstruction(context, cursor);
    if (s.fusedConstructionVerb != 0)
        RenderFusedConstruction(context, cursor);
    if (s.recentPastVerb != 0)
        RenderRecentPast(context, cursor);
}

// With e at 0 the verb itself gets its tense forms; otherwise e is the participle and is reduced
// to its E reading. The word before g must still be in place, as it decides between "while" and
// "by".
void AddGerundPreposition(TranslationContext &context, P g, P v, P e, P &cursor) {
    (void)cursor;
    Term *verb = ItemAt(context, v);
    if (verb == nullptr)
        return;
    KeepReadingV(context, v);
    if (e == 0)
        RenderVerbTenseForms(context, v);
    else
        KeepReadingE(context, e);
    verb = ItemAt(context, v);
    verb->AddPartToAllVariants(kLiteralParadigm, 0, WhileBefore(context, g) ? "while" : "by", 0);
}

void RenderGerundConstruction(TranslationContext &context, P &cursor) {
    VerbGroupState &s = context.presyntax.verbGroup;
    // The preposition belongs in front of the whole verb group, so an auxiliary, if there is one,
    // is taken before the cursor's item.
    P v = s.haveAuxItem != 0 ? s.haveAuxItem : s.beAuxItem != 0 ? s.beAuxItem : cursor;
    if (v < 1 || v > Count(context))
        return;
    P g = 0;
    // Looks back at most three items: with v at 5 it tries 4, 3 and 2. Of two neighbouring items
    // marked 'i' the later one is passed over.
    for (P i = static_cast<P>(v - 1); i >= 1 && i >= v - 3; --i) {
        if (CodeAt(context, i, 3) == 'i' && HasReading(context, i, Reading::V) == 0 &&
            (i == 1 || CodeAt(context, static_cast<P>(i - 1), 3) != 'i')) {
            g = i;
            break;
        }
        // Only items with an M reading whose feature 2 is not 'a' may stand between marker and
        // verb; anything else ends the search.
        if (HasReading(context, i, Reading::M) == 0 || Feature(context, i, Reading::M, 2) == 'a')
            break;
        if (presyntax::IsUnambiguous(context, i))
            SetCodeAt(context, i, 3, '0');
    }
    if (g == 0)
        return;
    // Each round handles one verb of a coordinated series that shares the marker g.
    for (;;) {
        if (HasClassEFOrPV(context, v) != 0) {
            SetCodeAt(context, v, 2, 'g');
            if (s.participleItem != 0)
                SetCodeAt(context, s.participleItem, 1, 'g');
        } else if (HasClassEE(context, v) != 0) {
            SetCodeAt(context, v, 2, 'g');
        } else {
            KeepReadingV(context, v);
            SetCodeAt(context, v, 1, 'g');
        }
        AddGerundPreposition(context, g, v, s.participleItem, cursor);
        if (WhileBefore(context, g)) {
            P before = static_cast<P>(g - 1);
            if (RemoveVerbGroupItem(context, before, cursor) != 0) {
                // The removed word stood in front of both, so verb and marker each move down by
                // one: g 3 and v 4 become 2 and 3.
                v = static_cast<P>(v - 1);
                g = static_cast<P>(g - 1);
            }
        }
        const P next = static_cast<P>(v + 1);
        // A comma or 'c' item followed by a verb reading continues the series: from v at 4, item 5
        // links and item 6 is next. Requiring next below Count keeps v + 2 inside the chunk.
        if (!(next < Count(context) && InSet(",c", CodeAt(context, next, 1)) &&
              Feature(context, static_cast<P>(v + 2), Reading::V, 0) == '1'))
            break;
        v = static_cast<P>(v + 2);
    }
    // The marker goes only after the last verb, because every round looks at the word before it.
    RemoveVerbGroupItem(context, g, cursor);
}

} // namespace fexlat
