// Words joined by hyphens: the compound analysis that renders the whole token as one French
// item when the readings of its words allow it, and the lexical step that turns its answer
// into items (the compound, the token as one literal, or one item per word with or without
// hyphen items).
#pragma once

#include "frame/ef_context.h"
#include "lexical/compound_parts.h"

#include <cstdint>

namespace efxlat {

// Answers of AnalyzeHyphenatedCompound.
inline constexpr std::uint16_t kCompoundSplitWithHyphens = 0;
inline constexpr std::uint16_t kCompoundWhole = 1;
inline constexpr std::uint16_t kCompoundSplit = 2;
inline constexpr std::uint16_t kCompoundLiteral = 3;
inline constexpr std::uint16_t kCompoundSplitDollar = 6;
inline constexpr std::uint16_t kCompoundNotTaken = 32000;

// The class pairs of the two words reduced to the few the patterns test.
void AdjustCompoundClassPairs(TranslationContext &context, char *first, char *second);
void SimplifyClassPair(TranslationContext &context, char *pair);

// The word (at least one hyphen) as a compound: the record of the whole for the answer 1.
// The word may be shortened in place.
std::uint16_t AnalyzeHyphenatedCompound(TranslationContext &context, char *word,
                                        CompoundRecord &record, int flag);

// The lexical step for a word token holding a hyphen: 1 when it made the token's items at
// ItemCount (the last one without raising ItemCount), 0 when the stage goes on.
std::int16_t AnalyzeHyphenatedWord(TranslationContext &context);

} // namespace efxlat
