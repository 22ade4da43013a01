// The item of a successful dictionary lookup: the full stop after an abbreviation taken into
// it or left as the sentence end, the Term added, and the word's plural or possessive ending
// fitted to it (the literal token when its class takes none).
#pragma once

#include "frame/ef_context.h"

#include "feframework/lookup_records.h"

#include <cstdint>

namespace efxlat {

// For an abbreviation's entry followed by " .": the scan position moves past the dot when two
// capitalised words, or a word that is not capitalised, follow (or the entry precedes names,
// 'p' at 6 and 8); otherwise the dot ends the sentence and a translation ending in ".#" loses
// that dot.
void AbsorbAbbreviationDot(TranslationContext &context, feframework::LookupRecord &record);
void AbsorbAbbreviationDotForPhrase(TranslationContext &context,
                                    feframework::ExtendedLookupRecord &record);
// The dot check on the record, the Term at the item number, then the ending of the token;
// when the Term's class takes no such ending, the literal item of the saved token instead.
// AddTermFromLookup's answer.
int AddLookedUpTerm(TranslationContext &context, feframework::LookupRecord record,
                    std::int16_t *index);

} // namespace efxlat
