// An article-like 't' before an 'h' item: the pair reads as "this" (эт)
// when a verb, a comma or a noun group follows.
#include "wordclass/handlers.h"
#include "wordclass/item_rules.h"
#include "wordclass/item_tests.h"

#include "code_positions.h"
#include "platform/oem_literal.h"

namespace erxlat {

namespace {

constexpr auto kThis = platform::oem866("эт");

bool Applies(const ItemView &v) {
    const int h = v.i;
    const unsigned char n0 = v.C(h + 1, kCodeClass);
    if (n0 == 'v')
        return true;
    if (In(n0, "zy") && NextBreaksGroupOrDeterminer(v.context, h + 1) != 0)
        return true;
    if (n0 == ',' && v.C(h + 2, kCodeClass) != 'h')
        return true;
    const unsigned char after = v.C(h + 2, kCodeClass);
    return n0 == 'n' && v.C(h + 1, 3) == 'm' && after != 'j' && after != platform::oem866("п")[0] &&
           IsCodePH(ReadItem(v.context, h + 2).code) == 0 &&
           !(after == 'z' && v.C(h + 2, 8) == 't' && In(v.C(h + 3, kCodeClass), "p="));
}

} // namespace

void ApplyClassTRule(TranslationContext &context, int h) {
    const ItemView v{context, h};
    const int t = h - 1;
    v.Set(t, kCodeClass, 's');
    if (!Applies(v))
        return;
    SetItemTranslation(context, t, 356, 20, kThis.data());
    if (v.C(h + 1, kCodeClass) != 'n') {
        v.Template(h, "n00mc000o");
        if (SentenceItem *item = WritableItem(context, h))
            item->forms[0] = 20;
    }
}

} // namespace erxlat
