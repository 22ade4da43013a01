// Dropping one reading of an ambiguous word: from a two-reading word the other reading is
// kept through its keep selector; from a word of three or four readings the class pair is
// recoded to the layout of the readings that remain, their blocks moved, and the variants
// filtered. Every operation takes the 1-based position of a Term of the context's word
// list; a class pair its table does not list, or a position that names no Term, changes
// nothing.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

void DropReadingN(TranslationContext &context, std::int16_t position);
void DropReadingA(TranslationContext &context, std::int16_t position);
void DropReadingV(TranslationContext &context, std::int16_t position);
void DropReadingVForward(TranslationContext &context, std::int16_t position);
void DropReadingE(TranslationContext &context, std::int16_t position);
void DropReadingP(TranslationContext &context, std::int16_t position);
void DropReadingD(TranslationContext &context, std::int16_t position);
void DropReadingM(TranslationContext &context, std::int16_t position);
void DropReadingT(TranslationContext &context, std::int16_t position);
void DropReadingS(TranslationContext &context, std::int16_t position);
void DropReadingH(TranslationContext &context, std::int16_t position);
void DropReadingK(TranslationContext &context, std::int16_t position);
void DropReadingC(TranslationContext &context, std::int16_t position);
void DropReadingJ(TranslationContext &context, std::int16_t position);

} // namespace fexlat
