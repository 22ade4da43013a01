// The English text of a chunk from its synthesised items: alternatives in
// brackets, duplicates and marker characters dropped, word forms, quotes,
// capitals and punctuation spacing; each item's output range goes into the
// position map.
#pragma once

#include "re_context.h"

#include <cstdint>

namespace rexlat {

// Builds output.outputBuffer and output.outputLength from items 1..wordIndex. Without
// memory for the buffer the chunk's text is empty.
void AssembleOutput(TranslationContext &context);

// The English form of stem in paradigm with the form code (above 1000: less
// 1000), at most 86 characters, into output (87 bytes).
void GenerateWordForm(TranslationContext &context, const char *stem, std::int16_t paradigm,
                      std::int16_t form, char *output);

// Capitals of output.capitalWork from output.capitalPos on by the item's
// case mark (code position 29, which may change).
void CapitalizeText(TranslationContext &context, char *code);

// True for the case marks of a word written with capitals: 'L' and 'C' inside
// a sentence, '1' and '2' at its start.
constexpr bool IsWrittenCapitalMark(char mark) {
    return mark == 'L' || mark == 'C' || mark == '1' || mark == '2';
}

} // namespace rexlat
