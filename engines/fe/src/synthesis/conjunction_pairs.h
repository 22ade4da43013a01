// Conjunctions made of an adverb and the que item after it: "whereas", "all the more",
// "although", "so ... as", "as well as", "now", "as soon as", "what is more". The adverb's
// kind letter (CodeString index 4) chooses the rendering; the que item gets a 0xAE variant and
// the adverb a 0xF8 variant, which later rules choose between.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// Each appends the que item's variant, drops the adverb's earlier 0xF8 variants and appends
// its new one; 1.
std::int16_t RenderWhereas(TranslationContext &context, std::int16_t adverb, std::int16_t que);
std::int16_t RenderAllTheMore(TranslationContext &context, std::int16_t adverb, std::int16_t que);
std::int16_t RenderAlthough(TranslationContext &context, std::int16_t adverb, std::int16_t que);
std::int16_t RenderSoAs(TranslationContext &context, std::int16_t adverb, std::int16_t que);
std::int16_t RenderAsWellAs(TranslationContext &context, std::int16_t adverb, std::int16_t que);
std::int16_t RenderNow(TranslationContext &context, std::int16_t adverb, std::int16_t que);
std::int16_t RenderAsSoonAs(TranslationContext &context, std::int16_t adverb, std::int16_t que);
// The que item gets "what is more" and the adverb the empty rendering; no variant is dropped.
std::int16_t RenderWhatIsMore(TranslationContext &context, std::int16_t adverb, std::int16_t que);

// The rule of the pair table for the adverb's kind letter, run on the two items: its result,
// or 0 (nothing changed) for a letter the table has no row for.
std::int16_t RenderConjunctionPair(TranslationContext &context, std::int16_t adverb,
                                   std::int16_t que);

} // namespace fexlat
