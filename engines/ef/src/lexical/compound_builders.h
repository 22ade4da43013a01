// The builders of the hyphenated compounds whose French is more than a plain join of their
// words: numeral compounds ("ten-year" «de dix ans»), compounds with a participle or an -ing
// word, the four word-class joins and the compounds with a preposition. Each takes the
// records of the words and writes one record of the whole word.
#pragma once

#include "frame/ef_context.h"
#include "lexical/compound_parts.h"

#include <cstdint>

namespace efxlat {

// A numeral before a noun or an adjective ("ten-year", "one-year", "twenty-first").
void BuildNumberCompound(TranslationContext &context, const CompoundRecord &first,
                         const CompoundRecord &second, CompoundRecord &out);
// A first word before a participle: participle, "de", noun; or first word, "-" participle.
void BuildParticipleCompound(TranslationContext &context, const CompoundRecord &first,
                             const CompoundRecord &second, CompoundRecord &out);
// An -ing second word after a word without a noun, adjective or adverb reading, after an
// adverb, after an adjective and after a noun.
void BuildIngCompound(TranslationContext &context, const CompoundRecord &first,
                      const CompoundRecord &second, const char *text, CompoundRecord &out);
void BuildAdverbIngCompound(TranslationContext &context, const CompoundRecord &first,
                            const CompoundRecord &second, const char *text, CompoundRecord &out);
void BuildAdjectiveIngCompound(TranslationContext &context, const CompoundRecord &first,
                               const CompoundRecord &second, const char *text, CompoundRecord &out);
void BuildNounIngCompound(TranslationContext &context, const CompoundRecord &first,
                          const CompoundRecord &second, const char *text, CompoundRecord &out);
// The word-class joins. The lookup class of the first word decides, for two nouns and two
// adjectives, whether the words are joined with a hyphen (below 256) or without one.
void JoinAdjectiveNoun(TranslationContext &context, const CompoundRecord &first,
                       const CompoundRecord &second, const char *text, CompoundRecord &out);
void JoinNounAdjective(TranslationContext &context, const CompoundRecord &first,
                       const CompoundRecord &second, const char *text, CompoundRecord &out);
void JoinNounNoun(TranslationContext &context, const CompoundRecord &first,
                  const CompoundRecord &second, std::uint16_t lookupClass, const char *text,
                  CompoundRecord &out);
void JoinAdjectiveAdjective(TranslationContext &context, const CompoundRecord &first,
                            const CompoundRecord &second, std::uint16_t lookupClass,
                            const char *text, CompoundRecord &out);
// A preposition between two words, the last with a noun reading; and a preposition before a
// word with a noun reading. 1 when built, 0 when declined (out is then not written).
int BuildPrepositionCompound(TranslationContext &context, const CompoundRecord &middle,
                             const CompoundRecord &first, const CompoundRecord &last,
                             CompoundRecord &out);
int BuildPrepositionAdjective(TranslationContext &context, const CompoundRecord &first,
                              const CompoundRecord &second, CompoundRecord &out);

} // namespace efxlat
