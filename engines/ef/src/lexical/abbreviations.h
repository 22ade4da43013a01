// A word followed by its full stop as one dictionary entry (an abbreviation such as "Mr." or
// "e.g."), and whether that full stop also ends the sentence.
#pragma once

#include "frame/ef_context.h"

#include "feframework/lookup_records.h"

namespace efxlat {

// The token kind of an abbreviation that takes its full stop.
inline constexpr char kKindAbbreviation = 'T';

// With the scan position just after the word and a full stop after the blank there: the word,
// its full stop and the text after it looked up (lowered once when that fails). Found: the
// record holds the entry, a phrase that runs on beyond the abbreviation answers 1 with the
// scan position past the full stop; otherwise the full stop is judged: it belongs to the
// abbreviation (consumed) before a lower-case word or before two capitalised words, and ends
// the sentence (stays a token; a '.' before the translation's last character is removed)
// at the end of the chunk or before one capitalised word. The token kind becomes 'T'.
// 0 with nothing changed when no entry was found.
int LookupAbbreviation(TranslationContext &context, const char *word,
                       feframework::LookupRecord &record);

} // namespace efxlat
