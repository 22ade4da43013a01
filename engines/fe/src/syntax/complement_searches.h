// Complement, adverb and mark searches: the nominal group between two groups, a verb's
// infinitive and prepositional complements, the adverb of an item's phrase and the end of an
// adverb run, the link of a participle to its auxiliary, the negation-like mark kind of a
// group, the recoding of an item as an article and the choice between two pronoun groups.
// Items are 1-based positions, groups 1-based GroupTable numbers; the searches answer 0 for
// none.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

std::int16_t FindNominalGroupBetween(TranslationContext &context, std::int16_t first,
                                     std::int16_t second);
// The infinitive group that complements the verb, not beyond the limit; an ambiguous
// infinitive keeps only its verb reading.
std::int16_t FindInfinitiveComplement(TranslationContext &context, std::int16_t verb,
                                      std::int16_t limit);
std::int16_t FindLastInfinitiveComplement(TranslationContext &context, std::int16_t verb,
                                          std::int16_t limit);
std::int16_t FindPrepositionalComplementGroup(TranslationContext &context, std::int16_t verb,
                                              std::int16_t first, std::int16_t last);
std::int16_t FindAdverbGroupInPhrase(TranslationContext &context, std::int16_t item,
                                     std::int16_t limit);
// The group that holds the phrase end of the adverb run from the group.
std::int16_t FindAdverbRunEnd(TranslationContext &context, std::int16_t group, std::int16_t limit);
// Joins the participle (or adjective) to the auxiliary before it; nothing for auxiliary -1.
void LinkAuxiliaryAndParticiple(TranslationContext &context, std::int16_t auxiliary,
                                std::int16_t participle);
// 0 none, 1 a "no" rendering, 2 a '*' mark, 3 a restriction, 4 a negation.
std::int16_t GetGroupMarkKind(TranslationContext &context, std::int16_t group);
// The item becomes an article of the kind; code[9] and on stay.
void RecodeAsArticle(TranslationContext &context, std::int16_t item, unsigned char kind);
std::int16_t ChoosePronounGroup(TranslationContext &context, std::int16_t first,
                                std::int16_t second);

} // namespace fexlat
