// Two words written apart with a hyphen item between them ("cat - dog", "dark - blue"): two
// nouns of one kind, or two adjectives of colour, join into one item whose rendering is both
// renderings with a hyphen between them.
#pragma once

#include "feframework/lookup_records.h"
#include "frame/ef_context.h"

namespace efxlat {

// The pair whose second word is at ItemCount; 1 when joined (ItemCount then on the joined
// item), else 0 and nothing changed.
int JoinHyphenatedPair(TranslationContext &context);
// The join itself on the two words' records: the item at ItemCount becomes the joined item,
// using ItemCount + 1 as a work place. 1 when a rule held, else 0 and nothing changed.
int CombineHyphenatedPair(TranslationContext &context, const feframework::LookupRecord &first,
                          const feframework::LookupRecord &second);

} // namespace efxlat
