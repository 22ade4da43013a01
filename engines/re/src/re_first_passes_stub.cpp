// Stand-ins for the first word passes of the syntax stage (compound
// prepositions, names, abbreviations, word rules, noun pairs, digit groups,
// dates) until they have their own files: no rule takes a word.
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
void GroupDigits(TranslationContext &) {}
void AdjustCapitalMark(TranslationContext &) {}
void RecognizeDateTime(TranslationContext &) {}

} // namespace rexlat
