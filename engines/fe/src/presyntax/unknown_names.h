// The per-item recogniser of proper names, titles, initials, abbreviations, quoted titles,
// addresses and rights notices: the items of such a name become one Term translated by the
// French text itself and coded as a noun.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fexlat {

struct TranslationContext;

// 1 when it claimed the current item (the driver then runs no further recogniser on it).
int RecognizeUnknownWords(TranslationContext &context);

// The item is coded as a name ("n00m00a0n0") or as a literal ("0000000000") and translated
// by its own spelling.
void MakeNameFromSource(TranslationContext &context, std::int16_t item);
void MakeLiteralFromSource(TranslationContext &context, std::int16_t item);

// A rights notice («COPYRIGHT 1998 Dupont», «(C) 2001», «© Dupont») from item s on becomes
// one item; 1 when it was joined.
int RecognizeRightsNotice(TranslationContext &context, std::int16_t s);
bool IsRightsWord(TranslationContext &context, std::int16_t k);
bool IsRightsSign(TranslationContext &context, std::int16_t k);
bool IsDigitChar(unsigned char c);
// The texts of all parts of the first variant joined by single blanks.
void GetFirstPartText(TranslationContext &context, std::int16_t k, char *out, std::size_t size);

} // namespace fexlat
