// Reflexive pronouns ("himself", "itself"): "сам" on the antecedent right
// before a verb, otherwise an adverb ("непосредственно", "самостоятельно")
// or a pronoun form, by the item before the pronoun.
#include "wordclass/handlers.h"
#include "wordclass/item_rules.h"

#include "code_positions.h"
#include "platform/oem_literal.h"

namespace erxlat {

namespace {

constexpr auto kSelf = platform::oem866("сам");
constexpr auto kDirectly = platform::oem866("непосредственно");
constexpr auto kByItself = platform::oem866("самостоятельно");
constexpr auto kInDirectly = platform::oem866("в&непосредственно#");
constexpr auto kFormDirectly = platform::oem866("&непосредственно#");
constexpr auto kEmptyDirectly = platform::oem866("@&непосредственно#");
constexpr auto kIn = platform::oem866("в");

void Adverb(ItemView &v) {
    v.Template(v.i, "d00000000");
}

// The pronoun's own text (of two parts) with the fixed second part.
void TwoParts(ItemView &v, const char *text) {
    v.Text(v.i, text);
    if (SentenceItem *item = WritableItem(v.context, v.i)) {
        item->paradigms[1] = kFixedTextParadigm;
        item->forms[1] = 0;
    }
}

// The pronoun form of its paradigm, followed by "непосредственно".
void OwnForm(ItemView &v, const char *text) {
    if (v.X(3) == 'e')
        SetItemTranslation(v.context, v.i, 257, 1, "");
    else
        SetItemTranslation(v.context, v.i, 192, 7, "");
    TwoParts(v, text);
    v.Set(v.i, 6, '0');
}

void WithIn(ItemView &v) {
    SetItemTranslation(v.context, v.i, 244, 7, kIn.data());
    v.Set(v.i, 6, '0');
    TwoParts(v, kInDirectly.data());
}

void ByKind12(ItemView &v) {
    if (v.X(4) == '1')
        OwnForm(v, kFormDirectly.data());
    else if (v.X(4) == '2')
        WithIn(v);
}

// The first verb part of each alternative of item k takes the form flag.
void FlagFirstVerbParts(TranslationContext &context, int k) {
    SentenceItem *item = WritableItem(context, k);
    if (item == nullptr)
        return;
    int part = 0;
    bool flagged = false;
    for (const char *c = item->text; *c != 0 && part < kItemPairs; ++c) {
        if (*c != '&' && *c != '#')
            continue;
        const std::int16_t p = item->paradigms[part];
        std::int16_t &form = item->forms[part];
        if (!flagged && p > 400 && p != kFixedTextParadigm) {
            if (form <= 1000)
                form = static_cast<std::int16_t>(form + 1000);
            flagged = true;
        }
        ++part;
        if (*c == '#')
            flagged = false;
    }
}

bool AfterVerbAtPAndD(const ItemView &v) {
    return (In(v.At(-2, kCodeClass), "vi") && v.At(-2, 18) == 'i') || v.At(-2, kCodeClass) == 'e';
}

// By the class of the item before the pronoun.
constexpr ItemRule kRules[] = {
    {RULE_IF(In(v.Prev(kCodeClass), "iv") && v.Prev(18) == 'i'),
     RULE_DO(Adverb(v); v.Fixed(v.i, kDirectly.data()))},
    {RULE_IF(In(v.Prev(kCodeClass), "iv")), RULE_DO()},
    {RULE_IF(v.Prev(kCodeClass) == 'n' && v.Prev(kCodeFeature) == 'g'),
     RULE_DO(Adverb(v); v.Fixed(v.i, ""))},
    {RULE_IF(v.Prev(kCodeClass) == 'n' && v.X(4) == '3'),
     RULE_DO(v.Fixed(v.i, v.X(3) == v.Prev(3) || In(v.Prev(3), "s0") ? kDirectly.data()
                                                                     : kByItself.data());
             Adverb(v))},
    {RULE_IF(v.Prev(kCodeClass) == 'n'), RULE_DO(Adverb(v); v.Fixed(v.i, kByItself.data()))},
    {RULE_IF(In(v.Prev(kCodeClass), "0N")),
     RULE_DO(v.Fixed(v.i, v.X(4) == '3' ? kDirectly.data() : kByItself.data()); Adverb(v))},
    {RULE_IF(v.Prev(kCodeClass) == 'p' && v.Prev(4) == 'd' && AfterVerbAtPAndD(v)),
     RULE_DO(if (v.X(4) == '3') {
         if (v.X(3) == 'e')
             v.Fixed(v.i, kDirectly.data());
         v.Set(v.i, 6, '0');
     } else ByKind12(v))},
    {RULE_IF(v.Prev(kCodeClass) == 'p' && v.Prev(4) == 'd'), RULE_DO(Adverb(v); v.Fixed(v.i, ""))},
    {RULE_IF(v.Prev(kCodeClass) == 'p'),
     RULE_DO(if (In(v.X(4), "03")) v.Set(v.i, 6, '0'); else ByKind12(v))},
    {RULE_IF(v.Prev(kCodeClass) == 'g' && v.X(4) == '1'),
     RULE_DO(OwnForm(v, kEmptyDirectly.data()))},
    {RULE_IF(v.Prev(kCodeClass) == 'g' && v.X(4) == '2'), &WithIn},
    {RULE_IF(v.Prev(kCodeClass) == 'g' && v.X(4) == '3' && v.X(3) == 'e' &&
             v.Prev(kCodeFeature) == 'g' && v.Prev(13) == '1'),
     RULE_DO(FlagFirstVerbParts(v.context, v.i - 1); Adverb(v); v.Fixed(v.i, ""))},
    {RULE_IF(v.Prev(kCodeClass) == 'g' && v.X(4) == '3' && v.X(3) == 'e'),
     RULE_DO(v.Set(v.i, 6, '0'))},
    {RULE_IF(v.Prev(kCodeClass) == 'g' && v.X(4) == '3'),
     RULE_DO(SetItemTranslation(v.context, v.i, 194, 7, ""); v.Set(v.i, 6, '0');
             TwoParts(v, kEmptyDirectly.data()))},
    {RULE_IF(v.Prev(kCodeClass) == 'g'), RULE_DO()},
    {RULE_IF(true), RULE_DO(Adverb(v); v.Fixed(v.i, kDirectly.data()))},
};

// "сам" before the antecedent right before the pronoun; false when the rule
// does not apply. Only an item of the chunk is an antecedent: the pronoun
// that opens the chunk has none.
bool SelfOnAntecedent(ItemView &v) {
    if (!InChunk(v.context, v.i - 1) || !In(v.Prev(kCodeClass), "n0m") ||
        !In(v.Prev(kCodeFeature), "0g") || !In(v.Next(kCodeClass), "vzxy"))
        return false;
    v.Fixed(v.i, "");
    Adverb(v);
    int antecedent = v.i - 1;
    if (In(v.At(-2, kCodeClass), "an")) {
        if (In(v.At(-3, kCodeClass), "an"))
            return true;
        antecedent = v.i - 2;
    }
    SentenceItem *item = WritableItem(v.context, antecedent);
    if (item == nullptr)
        return true;
    PrependItemVariant(v.context, antecedent, kSelf.data(), 371, 1);
    if (item->paradigms[1] == 251)
        item->forms[0] = 8;
    if (item->forms[1] == 7)
        item->forms[0] = 20;
    if (item->code[kCodeCaseMark] != 'C')
        item->code[kCodeCaseMark] = ' ';
    return true;
}

} // namespace

void HandleReflexivePronoun(TranslationContext &context, int i) {
    ItemView v{context, i, context.clause.clauseStart};
    if (v.Prev(kCodeClass) == '0' && v.Prev(kCodeFeature) == '8')
        v.Set(i - 1, kCodeClass, 'n');
    if (SelfOnAntecedent(v))
        return; // the pronoun gives no entry of its own
    ApplyFirstRule(v, kRules);
    v.CommitX();
}

} // namespace erxlat
