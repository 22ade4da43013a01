// The last recogniser of the per-item chain: number expressions of age and measure, a dot
// before a comma, one-character labels, "in" and "by" before time nouns, sentence marks at the
// ends of the chunk, the article inside a contracted preposition, and the verb variants whose
// English is marked for a separate auxiliary word.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// On the current item (context.itemCount), which the rules may move.
void RunNumberRules(TranslationContext &context);
void RunNumberGroupRules(TranslationContext &context);
void JoinNumberUnitCompound(TranslationContext &context, std::int16_t adjective, std::int16_t first,
                            std::int16_t last);
void SetInOrByBeforeTime(TranslationContext &context);
void NormalizeSentenceMarks(TranslationContext &context);
// 1 when the preposition's article was split off into an item of its own after it.
int SplitContractedDeterminer(TranslationContext &context, std::int16_t position);
void SplitMarkedVerbVariants(TranslationContext &context, std::int16_t position);

} // namespace fexlat
