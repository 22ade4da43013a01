// Adverbs (class 'd'): "up"/"down" before a place, "too" before an
// adjective, "then" after a comma, "nevertheless".
#include "wordclass/handlers.h"
#include "wordclass/item_rules.h"
#include "wordclass/item_tests.h"

#include "platform/oem_literal.h"

namespace erxlat {

namespace {

constexpr auto kUpTo = platform::oem866("вверх на");
constexpr auto kDownTo = platform::oem866("вниз на#");
constexpr auto kToo = platform::oem866("слишком");
constexpr auto kThen = platform::oem866("то#");
constexpr auto kAfterwards = platform::oem866("затем#");
constexpr auto kPresent = platform::oem866("настоящ");
constexpr auto kNevertheless = platform::oem866("тем не менее");

// Place features of the word after "up" or "down".
constexpr char kPlaceFeatures[] = {static_cast<char>(0xED), 'u', static_cast<char>(0xEF), 0};

bool UpOrDown(const ItemView &v) {
    return In(v.X(4), "ud");
}

// The current sub-clause, or the clause, opens with a 'j' of kind 'i'.
bool ConditionalHead(const ItemView &v) {
    const ClauseWorkspace &ws = v.context.clause;
    if (ws.clauseCount > 0) {
        const int position = ws.clauseStarts[static_cast<std::size_t>(ws.clauseCount)];
        // Only an entry of this clause: past the sequence's length stand
        // entries of an earlier clause.
        if (position >= 1 && position <= ws.sequenceLength) {
            const int head = ws.sequenceItem[static_cast<std::size_t>(position)];
            if (v.C(head, 0) == 'j' && v.C(head, 4) == 'i')
                return true;
        }
    }
    return v.C(v.s + 1, 0) == 'j' && v.C(v.s + 1, 4) == 'i';
}

constexpr ItemRule kRules[] = {
    {RULE_IF(UpOrDown(v) && (((In(v.Next(0), "tah") || (v.Next(0) == 's' && v.Next(1) == '3') ||
                               In(v.Next(1), "8t")) &&
                              In(v.At(2, 6), kPlaceFeatures)) ||
                             In(v.Next(6), kPlaceFeatures))),
     RULE_DO(v.Fixed(v.i, kUpTo.data()); if (v.X(4) != 'u') v.Text(v.i, kDownTo.data());
             v.Set(v.i, 0, 'p'); v.Set(v.i, 4, 'a'); v.Set(v.i, 3, '3'))},
    {RULE_IF(UpOrDown(v) && v.Prev(0) == 'v' && v.Prev(13) == 'r'),
     RULE_DO(SelectVariantsByParadigm(v.context, v.i, 219, 221, ' '); v.Set(v.i, 4, '0'))},
    {RULE_IF(v.X(4) == 'c' && (In(v.Next(0), "ad") || (v.Next(0) == '0' && In(v.Next(1), "q9")))),
     RULE_DO(v.Fixed(v.i, kToo.data()); if (IsClassTE(v.context, v.i + 2)) v.Set(v.i + 2, 0, 'a'))},
    {RULE_IF(v.X(8) == 't' && v.Prev(0) == ',' && ConditionalHead(v)),
     RULE_DO(if (!In(v.Next(0), "viy")) v.Set(v.i, 0, 'j'); v.Text(v.i, kThen.data()))},
    {RULE_IF(v.X(8) == 't' &&
             ((v.Prev(0) == 'c' && v.Prev(4) == 'd') ||
              (v.Prev(0) == ',' &&
               (In(v.Next(0), "pvyxz") || IsClassTE(v.context, v.i + 1) || v.Next(1) == 0xA8)))),
     RULE_DO(v.Text(v.i, kAfterwards.data()))},
    {RULE_IF(v.X(8) != 't' && v.X(4) == 0xA2 && IsClassTE(v.context, v.i + 1) &&
             In(v.At(2, 0), "ny") && !In(v.At(2, 1), "vb")),
     RULE_DO(v.Fixed(v.i, ""); SetItemTranslation(v.context, v.i + 1, 390, 1, kPresent.data());
             v.Set(v.i + 1, 0, 's'))},
    {RULE_IF(v.X(8) != 't' && v.X(4) == '2' && (v.i == v.s + 1 || In(v.Prev(0), ",c")) &&
             In(v.Next(0), ",mst") && !IsClassTE(v.context, v.i + 1)),
     RULE_DO(v.Fixed(v.i, kNevertheless.data()))},
};

} // namespace

void HandleClassD(TranslationContext &context, int i, int clauseStart) {
    ItemView v{context, i, clauseStart};
    ApplyFirstRule(v, kRules);
    v.CommitX();
}

} // namespace erxlat
