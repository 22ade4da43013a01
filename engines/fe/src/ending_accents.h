// Accents that a verb form written in capitals has lost, put back into its ending so that it
// can be compared with the accented endings of the conjugation table.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The longest ending the conjugation table compares.
inline constexpr int kEndingLength = 10;

// The ending (zero-terminated) and its work copy (at least kEndingLength + 1 bytes, already
// holding the ending) of a word of the conjugation row: both are lowered when the word is in
// capitals, and the work copy gets the accents of the row's endings back. The ending's first
// letter takes a grave accent where the stem's vowel carries it.
void RestoreEndingAccents(TranslationContext &context, std::int16_t paradigm, char *ending,
                          char *workCopy);

} // namespace fexlat
