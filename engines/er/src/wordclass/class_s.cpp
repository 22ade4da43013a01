// Determiners of kind '3' (class 's'): a relative word, "тот", "каждый" or
// an empty word, by the items around them.
#include "wordclass/handlers.h"
#include "wordclass/item_rules.h"

#include "code_positions.h"
#include "platform/oem_literal.h"

namespace erxlat {

namespace {

constexpr auto kThat = platform::oem866("т");
constexpr auto kThatText = platform::oem866("т#");
constexpr auto kEach = platform::oem866("кажд");

// What may follow a determiner that stands for a noun by itself.
constexpr auto kStandAloneNext = platform::oem866("vx.jпgdm:z!?;h=");
// The same letters as kStandAloneNext without 'v' and 'x'. After a verb, a determiner followed by
// another 'v' therefore stays free in StandAlone, while one followed by '.' does not.
constexpr auto kAfterVerbNext = platform::oem866(".jпgdm:z!?;h=");
constexpr auto kFunctionKinds = platform::oem866("tsqи");

// Changes only the class and position 4; the rest of the word's code stays, unlike the readings
// that lay a whole template over it.
void Relative(ItemView &v) {
    v.Set(v.i, kCodeClass, 'h');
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

// Guards the StandAlone row. A next 'p' is enough unless its position 4 is 'h' or 'w'; then the
// item before must be 't', 's' or 'a'. A ',' or 'c' counts only when the item after it is neither
// class 'h' nor feature '4'. With ',' and then 'h' the result is false, and the last row of kRules
// gives the determiner class 'h' as well.
bool StandsAlone(const ItemView &v) {
    const unsigned char n0 = v.Next(kCodeClass);
    return In(n0, kStandAloneNext.data()) ||
           (n0 == '0' && In(v.Next(kCodeFeature), kFunctionKinds.data())) ||
           (In(n0, ",c") && v.At(2, kCodeClass) != 'h' && v.At(2, kCodeFeature) != '4') ||
           (n0 == 'p' && In(v.Next(4), "hw") && In(v.Prev(kCodeClass), "tsa")) ||
           (n0 == 'p' && !In(v.Next(4), "hw")) || (In(n0, "ts") && In(v.Prev(kCodeClass), "ast")) ||
           (In(n0, "tsa") && In(v.Prev(kCodeClass), "as"));
}

// The determiner stands for a noun: "that", "each" or a relative word.
void StandAlone(ItemView &v) {
    const unsigned char p0 = v.Prev(kCodeClass);
    const bool free = !In(p0, "aset") &&
                      !(In(p0, "vi") && In(v.Next(kCodeClass), kAfterVerbNext.data())) &&
                      v.Prev(kCodeFeature) != '8' && !(p0 == 'n' && v.Prev(kCodeFeature) == 'g');
    // Not free means that the item before already claims the word. After 'a', 's' or 'e', or after
    // feature '8' or '9', it gets fixed text; otherwise, for instance between a 'v' and a '.', it
    // is translated as "т". Both cases end in the same noun code.
    if (!free) {
        if (In(p0, "ase") || In(v.Prev(kCodeFeature), "89"))
            v.Fixed(v.i, "");
        else
            SetItemTranslation(v.context, v.i, 355, 1, kThat.data());
        v.Template(v.i, "n00ec00000");
        return;
    }
    if (v.Next(kCodeClass) == 'j' || v.Next(kCodeClass) == platform::oem866("п")[0]) {
        // The text is set directly here, so the paradigm number 355, which the other "т" branches
        // pass to SetItemTranslation, has to be stored by hand.
        if (SentenceItem *item = WritableItem(v.context, v.i))
            item->paradigms[0] = 355;
        v.Text(v.i, kThatText.data());
        v.Template(v.i, "n00ec00000");
    } else if (v.Next(kCodeClass) == 'v' ||
               (v.Next(kCodeClass) == 'd' && v.At(2, kCodeClass) == 'v')) {
        SetItemTranslation(v.context, v.i, 253, 1, kEach.data());
        v.Set(v.i, kCodeClass, 'm');
        v.Set(v.i, 3, '0');
        v.Set(v.i, kCodeFeature, In(v.Next(kCodeFeature), "34") ? '1' : '0');
        v.Set(v.i, 5, 'r');
    } else {
        Relative(v);
    }
}

// Rows that look at particular neighbours stand before the broad StandsAlone row, which would
// otherwise take many of their words. The tests i >= 2 and i >= 3 keep the look back on items 1
// and up, off the sentinel.
constexpr ItemRule kRules[] = {
    {RULE_IF(v.i >= 2 && In(v.Prev(kCodeClass), "ps") && v.Prev(4) == '8'), &Relative},
    {RULE_IF(v.Next(kCodeClass) == '0' && v.Next(kCodeFeature) == 'r'), &Relative},
    {RULE_IF(v.Prev(kCodeClass) == 'n' && v.Prev(5) == 'n'), &Relative},
    {RULE_IF(v.i >= 3 && v.At(-2, kCodeClass) == 't' && v.Prev(kCodeClass) == 'a'), &EmptyNoun},
    {RULE_IF(v.Prev(kCodeClass) == 'j' && v.Prev(kCodeFeature) == platform::oem866("б")[0]),
     &EmptyNoun},
    {RULE_IF(v.Next(kCodeClass) == 'p' && v.Next(4) == 'f' && v.At(2, kCodeClass) == 'j' &&
             v.At(2, kCodeFeature) == platform::oem866("б")[0]),
     RULE_DO(v.Template(v.i, "m00e300"); SetItemTranslation(v.context, v.i, 355, 1, kThat.data()))},
    {RULE_IF(v.Prev(kCodeClass) == 'v' && In(v.At(2, kCodeClass), "vy") &&
             v.Next(kCodeClass) == '='),
     &EmptyPronoun},
    {RULE_IF(v.Prev(kCodeClass) == 'j' && v.Prev(4) == 'i' && In(v.Next(kCodeClass), "vx")),
     &EmptyPronoun},
    {RULE_IF(StandsAlone(v)), &StandAlone},
    {RULE_IF(In(v.Next(kCodeClass), "c,") || (v.Next(kCodeClass) == 'p' && v.Next(4) == 'w')),
     RULE_DO(if (v.At(2, kCodeClass) == 'h') v.Set(v.i, kCodeClass, 'h');
             else if (v.At(2, kCodeClass) != 's') v.Template(v.i, "n00ec00000");
             else v.Set(v.i, kCodeClass, 's'))},
};

} // namespace

void HandleClassS(TranslationContext &context, int i) {
    ItemView v{context, i, context.clause.clauseStart};
    // The result is not needed: a word that no row matches is still committed, with the code it
    // came with.
    ApplyFirstRule(v, kRules);
    v.CommitX();
}

} // namespace erxlat
