// Pronouns of kind 'r' or 'm' at position 5: whether the pronoun opens a
// sub-clause (a relative "who", "which", "that") or is a plain pronoun.
#include "code_positions.h"
#include "platform/oem_literal.h"
#include "word_forms.h"
#include "wordclass/handlers.h"
#include "wordclass/item_rules.h"

namespace erxlat {

namespace {

// Settles whether a pronoun opens a clause by running it through an ordered table of rules on its
// neighbours, then commits it whatever the outcome. The rules work on a plain ItemView, and this
// wider view carries the two caller variables that opening a clause needs.
// MakePossessiveDeterminer works apart from the table and turns a pronoun before a noun-like item
// into a ready-made word.
struct PronounView : ItemView {
    std::int16_t *coordinatedWordItem = nullptr;
    char *resolvedClass = nullptr;
};

// The cast holds only because HandleClassM applies the table to a PronounView. Running these rules
// on a bare ItemView would be undefined behaviour.
void Open(ItemView &v) {
    auto &p = static_cast<PronounView &>(v);
    OpenClause(v.context, v.context.clause.clauseCount, *p.resolvedClass, *p.coordinatedWordItem);
}

void Plain(ItemView &v) {
    v.Set(v.i, 5, '0');
}

constexpr auto kOpeners = platform::oem866("jп(,");

// A pronoun of kind 'm' before a verb, not after a preposition.
bool BeforeVerb(const ItemView &v) {
    // With a class 'd' item in between, only 'v' or 'y' counts as the verb; 'z' must follow
    // directly.
    return v.X(5) == 'm' &&
           (In(v.Next(kCodeClass), "vyz") ||
            (In(v.At(2, kCodeClass), "vy") && v.Next(kCodeClass) == 'd')) &&
           v.Prev(kCodeClass) != 'p';
}

// Holds once a clause has been opened, or when the first item of the current one has feature 'l'.
bool ClauseGoesOn(const ItemView &v) {
    return v.context.clause.clauseCount != 0 || v.C(v.s + 1, kCodeFeature) == 'l';
}

// Order matters, since several conditions overlap. The narrow exceptions stand above the bare
// BeforeVerb rule, which would otherwise open a clause for them too. The rule with an empty action
// is there to stop the search, leaving position 5 as 'm' and the clause state untouched.
constexpr ItemRule kRules[] = {
    {RULE_IF(In(v.Prev(kCodeClass), kOpeners.data())), RULE_DO(v.Set(v.i, 5, 'r'); Open(v))},
    {RULE_IF(v.X(5) == 'r'), &Open},
    {RULE_IF(v.X(5) == 'm' && v.Next(kCodeClass) == 'v' && v.X(3) == 'm' &&
             (v.Next(5) == 'e' || v.Next(3) == '8')),
     &Plain},
    {RULE_IF(v.X(5) == 'm' && v.At(2, kCodeClass) == 'v' && v.X(3) == 'm' &&
             v.Next(kCodeClass) == 'd' && (v.At(2, 5) == 'e' || v.At(2, 3) == '8')),
     &Plain},
    {RULE_IF(BeforeVerb(v) && v.Prev(kCodeClass) == 'v' && v.Prev(7) == 'x' &&
             In(v.Next(kCodeClass), "yv")),
     RULE_DO()},
    {RULE_IF(BeforeVerb(v) &&
             ((In(v.Prev(kCodeClass), "vi") && (In(v.Prev(16), "tbgcv") || In(v.Prev(11), "wh"))) ||
              (v.Prev(kCodeClass) == 'g' && In(v.Prev(4), "whl")))),
     &Open},
    {RULE_IF(BeforeVerb(v) && In(v.Prev(kCodeClass), "vi") &&
             (v.Prev(18) == 't' || (v.Prev(18) == 'r' && v.Next(kCodeClass) != 'v'))),
     &Plain},
    {RULE_IF(BeforeVerb(v)), &Open},
    {RULE_IF(v.X(5) == 'm' && v.Prev(kCodeClass) == 'p'), &Plain},
    {RULE_IF(v.X(5) == 'm' && ClauseGoesOn(v) && In(v.Prev(kCodeClass), "vi") &&
             v.Prev(18) == 't' && In(v.Prev(16), "0c")),
     &Plain},
    {RULE_IF(v.X(5) == 'm' && ClauseGoesOn(v)), &Open},
};

} // namespace

// Each check comes before the first write, so false leaves the item as it was.
bool MakePossessiveDeterminer(TranslationContext &context, int i) {
    SentenceItem *item = WritableItem(context, i);
    if (item == nullptr || !InChunk(context, i + 1))
        return false;
    const std::int16_t paradigm = item->paradigms[0];
    const std::int16_t form = item->forms[0];
    // Accepts paradigms 1 to 299 with forms 2 to 6 and 8 to 12.
    if (paradigm <= 0 || paradigm >= 300 || form < 2 || form > 12 || form == 7)
        return false;
    if (!In(CodeAt(context, i + 1, kCodeClass), "naxy"))
        return false;
    char word[kWordFormLength + 1] = {};
    const char *end = std::strchr(item->text, '#');
    // The stem is the part before '#', so "abc#" gives 3. A text without the mark gives 0.
    const std::size_t stem = end != nullptr ? static_cast<std::size_t>(end - item->text) : 0;
    // The zeroed buffer has one byte more than this limit, so a stem of full length still ends in
    // a zero.
    if (stem > kWordFormLength)
        return false;
    std::memcpy(word, item->text, stem);
    GenerateWordForm(context, word, paradigm, form, word);
    // The inflected word is stored as fixed text, and the item's code then becomes class 's'.
    SetItemTranslation(context, i, kFixedTextParadigm, 0, word);
    std::memcpy(item->code, "s0000", 5);
    return true;
}

void HandleClassM(TranslationContext &context, int i, std::int16_t &coordinatedWordItem,
                  char &resolvedClass) {
    PronounView v{{context, i, context.clause.clauseStart}, &coordinatedWordItem, &resolvedClass};
    ApplyFirstRule(v, kRules);
    v.CommitX();
}

} // namespace erxlat
