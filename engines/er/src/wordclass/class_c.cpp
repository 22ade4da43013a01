// Conjunctions (class 'c'): "except" and "almost" readings of kind 'c',
// and "а" for a contrast after "not".
#include "wordclass/handlers.h"
#include "wordclass/item_rules.h"
#include "wordclass/item_tests.h"

#include "code_positions.h"
#include "platform/oem_literal.h"

namespace erxlat {

namespace {

// Rewrites one conjunction item by its neighbours and then commits it. Code position 4 picks the
// path: 'c' goes through the rule table, 'd' through a separate test for a contrast. Both paths
// end in CommitX, so an item that matches nothing is still committed.
constexpr auto kExcept = platform::oem866("кроме");
constexpr auto kAlmost = platform::oem866("почти");
constexpr auto kBut = platform::oem866("а");

bool AfterPronounOfKindB(const ItemView &v) {
    return v.i >= 2 && v.Prev(kCodeClass) == 'm' && v.Prev(6) == 'b';
}

// "but" meaning "except": after a pronoun of kind 'n' before a noun group.
bool Except(const ItemView &v) {
    if (AfterPronounOfKindB(v) && In(v.Next(kCodeClass), "tsh"))
        return true;
    const int k = FindNeighbourByFeature(v.context, v.i, 2, 8, kSearchLeftwards, 1, "m");
    // k is 0 when the search finds no pronoun. The last verb must be absent or stand before the
    // pronoun: with k = 4, a verb at 3 passes and one at 5 fails.
    return k != 0 && v.C(k, 6) == 'n' &&
           (IsNounModifier(v.context, v.i + 1) != 0 || In(v.Next(kCodeClass), "nh")) &&
           v.Prev(kCodeFeature) != '5' && v.Prev(kCodeClass) != ',' && (v.V() == 0 || v.V() < k);
}

constexpr ItemRule kKindCRules[] = {
    {RULE_IF(Except(v)), RULE_DO(v.Template(v.i, "p001000"); v.Fixed(v.i, kExcept.data()))},
    {RULE_IF(AfterPronounOfKindB(v) && In(v.Next(kCodeClass), "vza")),
     RULE_DO(v.Template(v.i, "d0000000"); v.Template(v.i - 1, "d0000000"); v.Fixed(v.i - 1, " ");
             v.Fixed(v.i, kAlmost.data()))},
};

} // namespace

void HandleClassC(TranslationContext &context, int i, int lastVerbItem) {
    // The rules read the last verb through a pointer to this copy, so the caller's value cannot
    // change here.
    std::int16_t lastVerb = static_cast<std::int16_t>(lastVerbItem);
    ItemView v{context, i, context.clause.clauseStart, &lastVerb};
    if (v.X(4) == 'c')
        ApplyFirstRule(v, kKindCRules);
    if (InChunk(context, i) && v.X(4) == 'd' && v.Next(kCodeClass) == 'f' &&
        In(v.At(2, kCodeClass), "pth=") && IsClassTE(context, i + 2) == 0 &&
        FindNeighbourByFeature(context, i, 2, 10, kSearchLeftwards, 1, "f") == 0)
        v.Fixed(i, kBut.data());
    v.CommitX();
}

} // namespace erxlat
