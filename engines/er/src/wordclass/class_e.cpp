// Participles (class 'e'): narrowed to an adjective-like reading, made an
// adverbial participle or a participial phrase, or joined to the last
// verb's group, by the item that stands before them.
#include "wordclass/handlers.h"
#include "wordclass/item_rules.h"
#include "wordclass/xyz_readings.h"

#include "code_positions.h"
#include "platform/oem_literal.h"

namespace erxlat {

namespace {

// Decides how a participle is read from its partner, the item that stands before it once adverbs
// and a negative determiner are skipped. HandleClassE finds the partner and runs the ordered
// table; the chosen action narrows the translation variants and commits the item, or joins it to
// the partner's phrase or to the last verb. The last rule is true for everything, so no participle
// leaves without a reading.
constexpr auto kWould = platform::oem866("б");

constexpr auto kIntroducers = platform::oem866("иl");

struct ParticipleView : ItemView {
    int p = 0; // the partner item before the participle
};

void Default(ItemView &v) {
    // The variants are narrowed before the group markers are resolved, and CommitX comes last so
    // that it sees the final code.
    NarrowClassEItem(v.context, v.i);
    ResolveGroupMarkers(v.context, v.i, ' ');
    v.CommitX();
}

void Adverbial(ItemView &v) {
    MakeAdverbialParticiple(v.context, v.i);
    ResolveGroupMarkers(v.context, v.i, ' ');
    v.CommitX();
}

int Partner(const ItemView &v) {
    // The downcast is valid because HandleClassE, the one user of this table, passes a
    // ParticipleView.
    return static_cast<const ParticipleView &>(v).p;
}

// Later rules rely on earlier ones having failed: below the test for "c,", the partner is known to
// be a conjunction or a comma. In the participial phrase rule i - p entries are dropped, so with p
// = 5 and i = 7 two go, one more than the single item between them.
constexpr ItemRule kRules[] = {
    {RULE_IF(Partner(v) == v.s && In(v.Next(kCodeClass), ".,!")), &Default},
    {RULE_IF(In(v.C(Partner(v), kCodeFeature), kIntroducers.data()) &&
             (In(v.Next(kCodeClass), "nyx") || v.Next(kCodeFeature) == '8')),
     &Default},
    {RULE_IF(Partner(v) >= 1 && In(v.C(Partner(v), kCodeFeature), kIntroducers.data())),
     RULE_DO(DropLatestEntries(v.context, v.i - Partner(v));
             std::int16_t participle = static_cast<std::int16_t>(v.i);
             CommitParticipialPhrase(v.context, participle, Partner(v)))},
    {RULE_IF((Partner(v) == v.s || Partner(v) == v.s + 1) &&
             (In(v.Next(kCodeClass), "nyx0acg") || v.Next(kCodeFeature) == '8' ||
              (v.i > 1 && v.Prev(kCodeClass) == 'd') || v.At(2, kCodeClass) == 'v')),
     &Default},
    {RULE_IF(Partner(v) == v.s || Partner(v) == v.s + 1), &Adverbial},
    {RULE_IF(!In(v.C(Partner(v), kCodeClass), "c,")), &Default},
    {RULE_IF(v.X(6) == 'x' && v.C(Partner(v), kCodeClass) == ','), &Default},
    {RULE_IF(In(v.At(-2, kCodeClass), "ea")), &Default},
    {RULE_IF(v.V() == 0 && v.C(Partner(v), kCodeClass) == 'c'), &Default},
    {RULE_IF(v.Vc(5) != '0' && v.Next(kCodeClass) == 'n'), &Default},
    {RULE_IF(v.Vc(5) != '0'), RULE_DO(JoinAsParticiple(v.context, *v.lastVerbItem, v.i))},
    {RULE_IF(v.Vc(6) != '0'), RULE_DO(if (v.X(kCodeFeature) == '1') {
         SetItemTranslation(v.context, v.i, 729, 7, kWould.data());
         v.Set(v.i, 6, 'r');
         v.Set(v.i, 8, 's');
     } JoinAsMainVerb(v.context, *v.lastVerbItem, v.i))},
    {RULE_IF(v.C(Partner(v), kCodeClass) == ',' && v.X(6) == 'g' && v.Next(kCodeClass) != 'p'),
     &Adverbial},
    {RULE_IF(true), &Default},
};

} // namespace

void NarrowClassEItem(TranslationContext &context, int i) {
    const ItemView v{context, i};
    // In this branch alone the class becomes 'a'; the other two keep 'e'. Positions 8 and 17 are
    // cleared in all three.
    if (v.X(15) == 'x') {
        SelectVariantsByParadigm(context, i, 300, 400, '1');
        v.Set(i, kCodeClass, 'a');
        for (int p = 3; p <= 6; ++p)
            v.Set(i, p, '0');
    } else if (v.X(kCodeFeature) != 'e' || In(v.Next(kCodeClass), "pd")) {
        SelectVariantsByParadigm(context, i, 300, 400, ' ');
        char kept = 0;
        SelectGroupsByVerbForm(context, i, ' ', 0, kept);
    } else {
        SelectVariantsByParadigm(context, i, 300, 400, '1');
    }
    v.Set(i, 8, '0');
    v.Set(i, 17, '0');
}

void HandleClassE(TranslationContext &context, int i, int clauseStart, std::int16_t &lastVerbItem) {
    // The view holds the address of the caller's variable, so a join that changes the last verb is
    // seen by the caller.
    ParticipleView v{{context, i, clauseStart, &lastVerbItem}};
    int p = i - 1;
    if (v.C(i - 1, kCodeClass) == 'd')
        p = i - 2;
    // With i = 7, an adverb at 6, 'f' at 5 and a comma at 4, p goes from 6 to 5 and then to 4.
    if (p > 2 && v.C(p, kCodeClass) == 'f' && In(v.C(p - 1, kCodeClass), ",c"))
        --p;
    v.p = p;
    ApplyFirstRule(v, kRules);
}

} // namespace erxlat
