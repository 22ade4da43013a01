// Stand-ins for the passes and queries of other parts of the engine (see the header).
#include "pass_standins.h"

#include "agreement.h"
#include "fe_context.h"
#include "group_table.h"
#include "items.h"
#include "noun_group_automaton.h"
#include "readings.h"

#include <algorithm>

namespace fexlat {

int KeepNameAfterNamingVerb(TranslationContext &) {
    return 0;
}
int AttachNumberToNoun(TranslationContext &) {
    return 0;
}
int RecognizeUnknownWords(TranslationContext &) {
    return 0;
}
int RecognizeDimensions(TranslationContext &) {
    return 0;
}
int RecognizeMultiplicatives(TranslationContext &) {
    return 0;
}
int RecognizeDates(TranslationContext &) {
    return 0;
}
int RunNumberRules(TranslationContext &) {
    return 0;
}

void JoinAbbreviationDots(TranslationContext &) {}
void WalkVerbGroupNetworkA(TranslationContext &) {}
void WalkVerbGroupNetworkB(TranslationContext &) {}
void JoinSplitUnits(TranslationContext &) {}
void WalkAdjectiveNetwork(TranslationContext &) {}
void RecognizeTimeExpressions(TranslationContext &) {}
void AdjustLateReadings(TranslationContext &) {}
void SetEFormClass(TranslationContext &) {}
void RunLateGroupRules(TranslationContext &) {}
void ResolveSingleItemGroups(TranslationContext &) {}
void RecognizeSetPhrases(TranslationContext &) {}

int CanBeFeminine(TranslationContext &, std::int16_t, unsigned char) {
    return 0;
}
int CanBeMasculine(TranslationContext &, std::int16_t, unsigned char) {
    return 0;
}
void NeutralizeGender(TranslationContext &, std::int16_t, unsigned char) {}

// The closing actions: only the pushes, the advance and the cut into groups.
void NoteAdjective(TranslationContext &context, std::int16_t &item) {
    NounGroupState &s = context.presyntax.nounGroup;
    GetGenderNumberBits(context, s.genderAccumulator, s.numberAccumulator, item);
    ++item;
}

void PushNounHead(TranslationContext &context, std::int16_t &item) {
    PushNounStack(context, item);
    ++item;
}

void PushAdjective(TranslationContext &context, std::int16_t &item) {
    PushAdjectiveStack(context, item);
    ++item;
}

void SaveLastAdjective(TranslationContext &context) {
    NounGroupState &s = context.presyntax.nounGroup;
    if (s.adjectiveStackTop >= 0)
        s.savedAdjectiveItem = s.adjectiveStack[static_cast<std::size_t>(s.adjectiveStackTop)];
    s.adjectiveStack.fill(0);
}

void CloseNounGroup(TranslationContext &context, std::int16_t &) {
    NounGroupState &s = context.presyntax.nounGroup;
    s.groupArticleItem = 0;
    s.groupPossessiveItem = 0;
    s.groupNumeralItem = 0;
    s.adjectiveStack.fill(0);
    s.adjectiveStackTop = -1;
}

// One group per stacked noun, from the item after the group before it; prepositions and
// links are groups of their own. The walk goes on after the last group.
void EndNounGroup(TranslationContext &context, std::int16_t &item) {
    NounGroupState &s = context.presyntax.nounGroup;
    if (s.nounStackTop < 0)
        return;
    std::int16_t from = s.groupStartItem;
    for (int k = 0; k <= s.nounStackTop; ++k) {
        const std::int16_t entry = s.nounStack[static_cast<std::size_t>(k)];
        if (entry < from || entry > presyntax::Count(context))
            continue;
        if (StackEntryIsPrepD(context, k) || StackEntryIsLink(context, k) ||
            StackEntryIsPrepC(context, k)) {
            if (from < entry)
                AddGroup(context, from, static_cast<std::int16_t>(entry - 1));
            AddGroup(context, entry, entry);
        } else if (k == s.nounStackTop) {
            // The last head takes the words walked behind it (its adjectives).
            AddGroup(context, from,
                     std::max<std::int16_t>(entry, static_cast<std::int16_t>(item - 1)));
        } else {
            AddGroup(context, from, entry);
        }
        from = static_cast<std::int16_t>(entry + 1);
    }
    if (context.groups.count > 0)
        item = static_cast<std::int16_t>(GroupEnd(context, context.groups.count) + 1);
}

} // namespace fexlat
