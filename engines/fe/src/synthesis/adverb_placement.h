// Adverbs in the English verb group ("has often spoken") and the say verbs that take "to"
// before their indirect object. Items and groups are 1-based positions of the current chunk.
#pragma once

#include "feframework/word_items.h"

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// Chooses the renderings of the one-item adverb group in the verb's phrase and moves it into
// the verb group when it fits there; 1 when the adverb was handled inside the verb group.
std::int16_t PlaceAdverbInVerbGroup(TranslationContext &context, std::int16_t verbGroup,
                                    std::int16_t unused, std::int16_t limit);
// Takes the adverb's English text out of the adverb item and writes it into every variant of
// the verb; the adverb variant given, or null for its preferred one. 1 when nothing was
// placed, 0 when the verb's variants were processed.
std::int16_t InsertAdverbIntoVerbGroup(TranslationContext &context, std::int16_t verbGroup,
                                       std::int16_t adverbGroup,
                                       feframework::TranslationVariant *adverbVariant);
// 1 when the item renders as "today", "tomorrow", "yesterday" or "a lot".
std::int16_t IsFixedAdverbTranslation(TranslationContext &context, std::int16_t item);
// 1 when a variant of the item renders a say verb ("say", "speak", "point out") followed by
// "to" or a coded part.
std::int16_t IsSayVerb(TranslationContext &context, std::int16_t item);
// Puts "to" behind the say verb of every variant that has none.
void RenderSayVerb(TranslationContext &context, std::int16_t item);

} // namespace fexlat
