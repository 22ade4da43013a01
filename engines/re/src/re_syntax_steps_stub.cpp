// Stand-ins for the rules of the syntax and transfer stage until they have
// their own files: no rule takes a word, and the words pass as they are.
#include "re_syntax_steps.h"

namespace rexlat {

std::int16_t MergeCompoundPreposition(TranslationContext &) {
    return 0;
}

std::int16_t RecognizeInitialsAndSurname(TranslationContext &) {
    return 0;
}

void JoinAbbreviationTokens(TranslationContext &) {}
void ApplyWordRules(TranslationContext &) {}
void LookupNounPairPhrase(TranslationContext &) {}
void ResolveClassesBeforeAdjectiveNetwork(TranslationContext &) {}
void WalkAdjectiveNetwork(TranslationContext &) {}
void ResolveClassesBetweenNetworks(TranslationContext &) {}
void WalkVerbNetwork(TranslationContext &) {}
void AnalyzeSentenceWords(TranslationContext &) {}
void GroupDigits(TranslationContext &) {}
void AdjustCapitalMark(TranslationContext &) {}
void RecognizeDateTime(TranslationContext &) {}

} // namespace rexlat
