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
// The word token with a slash at ItemCount (ItemCount raised past a first item of two):
// 1 when its items were made, 0 when it is no slash word or a word beside a lone slash is
// not known.
int AnalyzeSlashWord(TranslationContext &context);

} // namespace efxlat
