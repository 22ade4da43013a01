// Words written with a slash: alternatives such as "and/or", "he/she" and "input/output"
// become one item whose readings are those the parts share, each reading's translation the
// parts' translations joined by a slash; a slash at either end of a word is an item of its
// own.
#pragma once

#include "frame/ef_context.h"
#include "lexical/compound_parts.h"

#include <cstdint>

namespace efxlat {

// The part "no" as the French adverb «non».
void MakeNoAdverb(TranslationContext &context, CompoundRecord &record);
// A part of a slash word that has other readings beside its main ones, cut down to the main
// ones that join with the other parts: a participle homonym ('z' with 'w' or 'c') to its
// participle, "gs" to its verb, 'g' with 'g' or 'c' to its verb and noun (class pair "gr"),
// '0' with '2' or 0xEF to its noun and adjective ("08"). Any other record stays as it is.
void SplitSlashHomonym(TranslationContext &context, CompoundRecord &record);
// The word token with a slash at ItemCount (ItemCount raised past a first item of two):
// 1 when its items were made, 0 when it is no slash word or a word beside a lone slash is
// not known.
int AnalyzeSlashWord(TranslationContext &context);

} // namespace efxlat
