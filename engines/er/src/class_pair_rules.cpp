// The class-pair rules of hyphenated compounds whose two elements are both
// dictionary words: noun + adjective, two adjectives, two nouns, a word and
// a participle, a word and a class 'g' word, an adverb and a noun.
#include "code_positions.h"
#include "hyphen_compounds.h"

namespace erxlat {

void ApplyNounAdjectiveRule(TranslationContext &context) {
    JoinHyphenDefault(context);
}
void ApplyAdjectivePairRule(TranslationContext &context) {
    JoinHyphenDefault(context);
}
void ApplyNounPairRule(TranslationContext &context) {
    JoinHyphenDefault(context);
}
void ApplyParticipleCompoundRule(TranslationContext &context) {
    JoinHyphenDefault(context);
}
void ApplyClassGCompoundRule(TranslationContext &context) {
    JoinHyphenDefault(context);
}
void ApplyAdverbNounRule(TranslationContext &context) {
    JoinHyphenDefault(context);
}

} // namespace erxlat
