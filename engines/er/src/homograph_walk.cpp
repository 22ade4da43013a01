// The homograph walk of a chunk: every word is offered to the homograph
// rules in a fixed order, then the sentence end is completed, phrases with
// gaps are merged and the words still unknown are offered to the host.
#include "code_positions.h"
#include "dict_phrases.h"
#include "homograph_rules.h"
#include "lexical_stage.h"

namespace erxlat {

namespace {

int WordCount(const TranslationContext &context) {
    return context.wordList ? context.wordList->GetCount() : 0;
}

const rupair::WordNode *CurrentWord(const TranslationContext &context) {
    return context.wordList ? context.wordList->Node(context.itemCount) : nullptr;
}

// The rules of which the first that takes the word ends its step.
using TakingRule = std::int16_t (*)(TranslationContext &);
constexpr TakingRule kTakingRules[] = {
    ApplyCompoundPrepositionRule, ApplyHomographRulesA, ApplyPersonNameRule,
    ApplyMeasureAdjectiveRule,    ApplyHyphenPairRule,
};
// The rules that all run, in order, on a word none of the first took.
constexpr TakingRule kLateRules[] = {ApplyYearNumberRule, ApplyDateRule, ApplyHomographRuleChain};

void OfferWord(TranslationContext &context) {
    if (const rupair::WordNode *word = CurrentWord(context);
        word != nullptr && word->codeString[kCodeCaseMark] == 'L')
        ApplyCapitalizedWordRule(context);
    if (const rupair::WordNode *word = CurrentWord(context);
        word != nullptr && word->tokenClass == 'Z')
        ApplyZTokenRule(context);
    for (TakingRule rule : kTakingRules)
        if (rule(context) != 0)
            return;
    for (TakingRule rule : kLateRules)
        rule(context);
}

} // namespace

void ResolveHomographs(TranslationContext &context) {
    context.lexical.quoteToggle = 0;
    context.lexical.bracketToggle = 0;
    for (context.itemCount = 1; context.itemCount <= WordCount(context); ++context.itemCount)
        OfferWord(context);
    CompleteSentenceEnd(context);
    for (context.itemCount = 1; context.itemCount <= WordCount(context); ++context.itemCount)
        RecognizeDictPhrases(context);
    UsePastOfSameSpelling(context);
    for (context.itemCount = 1; context.itemCount <= WordCount(context); ++context.itemCount)
        HostOverrideUnknown(context);
    context.itemCount = static_cast<std::int16_t>(WordCount(context));
}

} // namespace erxlat
