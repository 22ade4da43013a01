// Adverbs (class 'd'): "up"/"down" before a place, "too" before an
// adjective, "then" after a comma, "nevertheless".
#include "wordclass/handlers.h"
#include "wordclass/item_rules.h"
#include "wordclass/item_tests.h"

#include "code_positions.h"
#include "platform/oem_literal.h"

namespace erxlat {

namespace {

// Picks the Russian text of one adverb item from its own code and its neighbours, then commits it.
// The rules form one ordered table, and some of them also change the item's class or the item
// after it, so that later handling sees a preposition, conjunction or adjective instead of an
// adverb. The clause start is needed for the rules that ask how the clause opens. An adverb that
// no rule matches is committed as it came.
constexpr auto kUpTo = platform::oem866("вверх на");
// Texts passed to Text end in '#', while those passed to Fixed do not; the two kinds cannot be
// swapped.
constexpr auto kDownTo = platform::oem866("вниз на#");
constexpr auto kToo = platform::oem866("слишком");
constexpr auto kThen = platform::oem866("то#");
constexpr auto kAfterwards = platform::oem866("затем#");
// A stem without an ending, which is why it goes through SetItemTranslation with 390 and 1 and not
// through Fixed.
constexpr auto kPresent = platform::oem866("настоящ");
constexpr auto kNevertheless = platform::oem866("тем не менее");

// Place features of the word after "up" or "down".
constexpr auto kPlaceFeatures = platform::oem866("эuя");

bool UpOrDown(const ItemView &v) {
    return In(v.X(4), "ud");
}

// The current sub-clause, or the clause, opens with a 'j' of kind 'i'.
bool ConditionalHead(const ItemView &v) {
    const ClauseWorkspace &ws = v.context.clause;
    if (ws.clauseCount > 0) {
        // The count itself is the index of the current sub-clause, so slot 0 is not read here.
        const int position = ws.clauseStarts[static_cast<std::size_t>(ws.clauseCount)];
        // Only an entry of this clause: past the sequence's length stand
        // entries of an earlier clause.
        if (position >= 1 && position <= ws.sequenceLength) {
            const int head = ws.sequenceItem[static_cast<std::size_t>(position)];
            if (v.C(head, kCodeClass) == 'j' && v.C(head, 4) == 'i')
                return true;
        }
    }
    // Reached also when a sub-clause is open but does not begin with such a word, so an outer
    // conditional clause still counts.
    return v.C(v.s + 1, kCodeClass) == 'j' && v.C(v.s + 1, 4) == 'i';
}

// Order matters. An adverb with 't' at position 8 after a comma is tried first as "то", which
// needs a conditional head, and only then as "затем". In the first rule the test for 'u' must come
// before position 4 is set to 'a', or "up" would receive the text for "down".
constexpr ItemRule kRules[] = {
    {RULE_IF(UpOrDown(v) && (((In(v.Next(kCodeClass), "tah") ||
                               (v.Next(kCodeClass) == 's' && v.Next(kCodeFeature) == '3') ||
                               In(v.Next(kCodeFeature), "8t")) &&
                              In(v.At(2, 6), kPlaceFeatures.data())) ||
                             In(v.Next(6), kPlaceFeatures.data()))),
     RULE_DO(v.Fixed(v.i, kUpTo.data()); if (v.X(4) != 'u') v.Text(v.i, kDownTo.data());
             v.Set(v.i, kCodeClass, 'p'); v.Set(v.i, 4, 'a'); v.Set(v.i, 3, '3'))},
    {RULE_IF(UpOrDown(v) && v.Prev(kCodeClass) == 'v' && v.Prev(13) == 'r'),
     RULE_DO(SelectVariantsByParadigm(v.context, v.i, 219, 221, ' '); v.Set(v.i, 4, '0'))},
    {RULE_IF(v.X(4) == 'c' && (In(v.Next(kCodeClass), "ad") ||
                               (v.Next(kCodeClass) == '0' && In(v.Next(kCodeFeature), "q9")))),
     RULE_DO(v.Fixed(v.i, kToo.data());
             if (IsClassTE(v.context, v.i + 2)) v.Set(v.i + 2, kCodeClass, 'a'))},
    {RULE_IF(v.X(8) == 't' && v.Prev(kCodeClass) == ',' && ConditionalHead(v)),
     RULE_DO(if (!In(v.Next(kCodeClass), "viy")) v.Set(v.i, kCodeClass, 'j');
             v.Text(v.i, kThen.data()))},
    {RULE_IF(v.X(8) == 't' && ((v.Prev(kCodeClass) == 'c' && v.Prev(4) == 'd') ||
                               (v.Prev(kCodeClass) == ',' &&
                                (In(v.Next(kCodeClass), "pvyxz") || IsClassTE(v.context, v.i + 1) ||
                                 v.Next(kCodeFeature) == platform::oem866("и")[0])))),
     RULE_DO(v.Text(v.i, kAfterwards.data()))},
    {RULE_IF(v.X(8) != 't' && v.X(4) == platform::oem866("в")[0] && IsClassTE(v.context, v.i + 1) &&
             In(v.At(2, kCodeClass), "ny") && !In(v.At(2, kCodeFeature), "vb")),
     RULE_DO(v.Fixed(v.i, ""); SetItemTranslation(v.context, v.i + 1, 390, 1, kPresent.data());
             v.Set(v.i + 1, kCodeClass, 's'))},
    {RULE_IF(v.X(8) != 't' && v.X(4) == '2' && (v.i == v.s + 1 || In(v.Prev(kCodeClass), ",c")) &&
             In(v.Next(kCodeClass), ",mst") && !IsClassTE(v.context, v.i + 1)),
     RULE_DO(v.Fixed(v.i, kNevertheless.data()))},
};

} // namespace

void HandleClassD(TranslationContext &context, int i, int clauseStart) {
    ItemView v{context, i, clauseStart};
    ApplyFirstRule(v, kRules);
    v.CommitX();
}

} // namespace erxlat
