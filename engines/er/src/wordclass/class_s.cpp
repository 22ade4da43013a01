// Determiners of kind '3' (class 's'): a relative word, "тот", "каждый" or
// an empty word, by the items around them.
#include "wordclass/handlers.h"
#include "wordclass/item_rules.h"

#include "platform/oem_literal.h"

namespace erxlat {

namespace {

constexpr auto kThat = platform::oem866("т");
constexpr auto kThatText = platform::oem866("т#");
constexpr auto kEach = platform::oem866("кажд");

// What may follow a determiner that stands for a noun by itself.
constexpr char kStandAloneNext[] = {
    'v', 'x', '.', 'j', static_cast<char>(0xAF), 'g', 'd', 'm', ':', 'z', '!', '?',
    ';', 'h', '=', 0};
constexpr char kAfterVerbNext[] = {
    '.', 'j', static_cast<char>(0xAF), 'g', 'd', 'm', ':', 'z', '!', '?', ';', 'h', '=', 0};
constexpr char kFunctionKinds[] = {'t', 's', 'q', static_cast<char>(0xA8), 0};

void Relative(ItemView &v) {
    v.Set(v.i, 0, 'h');
    v.Set(v.i, 4, '1');
}

void EmptyNoun(ItemView &v) {
    v.Fixed(v.i, "");
    v.Template(v.i, "n00ec0000");
}

void EmptyPronoun(ItemView &v) {
    v.Template(v.i, "m00m2mp");
    v.Fixed(v.i, "");
}

bool StandsAlone(const ItemView &v) {
    const unsigned char n0 = v.Next(0);
    return In(n0, kStandAloneNext) || (n0 == '0' && In(v.Next(1), kFunctionKinds)) ||
           (In(n0, ",c") && v.At(2, 0) != 'h' && v.At(2, 1) != '4') ||
           (n0 == 'p' && In(v.Next(4), "hw") && In(v.Prev(0), "tsa")) ||
           (n0 == 'p' && !In(v.Next(4), "hw")) || (In(n0, "ts") && In(v.Prev(0), "ast")) ||
           (In(n0, "tsa") && In(v.Prev(0), "as"));
}

// The determiner stands for a noun: "that", "each" or a relative word.
void StandAlone(ItemView &v) {
    const unsigned char p0 = v.Prev(0);
    const bool free = !In(p0, "aset") && !(In(p0, "vi") && In(v.Next(0), kAfterVerbNext)) &&
                      v.Prev(1) != '8' && !(p0 == 'n' && v.Prev(1) == 'g');
    if (!free) {
        if (In(p0, "ase") || In(v.Prev(1), "89"))
            v.Fixed(v.i, "");
        else
            SetItemTranslation(v.context, v.i, 355, 1, kThat.data());
        v.Template(v.i, "n00ec00000");
        return;
    }
    if (v.Next(0) == 'j' || v.Next(0) == 0xAF) {
        if (SentenceItem *item = WritableItem(v.context, v.i))
            item->paradigms[0] = 355;
        v.Text(v.i, kThatText.data());
        v.Template(v.i, "n00ec00000");
    } else if (v.Next(0) == 'v' || (v.Next(0) == 'd' && v.At(2, 0) == 'v')) {
        SetItemTranslation(v.context, v.i, 253, 1, kEach.data());
        v.Set(v.i, 0, 'm');
        v.Set(v.i, 3, '0');
        v.Set(v.i, 1, In(v.Next(1), "34") ? '1' : '0');
        v.Set(v.i, 5, 'r');
    } else {
        Relative(v);
    }
}

constexpr ItemRule kRules[] = {
    {RULE_IF(v.i >= 2 && In(v.Prev(0), "ps") && v.Prev(4) == '8'), &Relative},
    {RULE_IF(v.Next(0) == '0' && v.Next(1) == 'r'), &Relative},
    {RULE_IF(v.Prev(0) == 'n' && v.Prev(5) == 'n'), &Relative},
    {RULE_IF(v.i >= 3 && v.At(-2, 0) == 't' && v.Prev(0) == 'a'), &EmptyNoun},
    {RULE_IF(v.Prev(0) == 'j' && v.Prev(1) == 0xA1), &EmptyNoun},
    {RULE_IF(v.Next(0) == 'p' && v.Next(4) == 'f' && v.At(2, 0) == 'j' && v.At(2, 1) == 0xA1),
     RULE_DO(v.Template(v.i, "m00e300"); SetItemTranslation(v.context, v.i, 355, 1, kThat.data()))},
    {RULE_IF(v.Prev(0) == 'v' && In(v.At(2, 0), "vy") && v.Next(0) == '='), &EmptyPronoun},
    {RULE_IF(v.Prev(0) == 'j' && v.Prev(4) == 'i' && In(v.Next(0), "vx")), &EmptyPronoun},
    {RULE_IF(StandsAlone(v)), &StandAlone},
    {RULE_IF(In(v.Next(0), "c,") || (v.Next(0) == 'p' && v.Next(4) == 'w')),
     RULE_DO(if (v.At(2, 0) == 'h') v.Set(v.i, 0, 'h');
             else if (v.At(2, 0) != 's') v.Template(v.i, "n00ec00000"); else v.Set(v.i, 0, 's'))},
};

} // namespace

void HandleClassS(TranslationContext &context, int i) {
    ItemView v{context, i, context.clause.clauseStart};
    ApplyFirstRule(v, kRules);
    v.CommitX();
}

} // namespace erxlat
