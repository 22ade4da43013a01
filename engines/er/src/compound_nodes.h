// The node builders that compound, phrase and homograph rules share: nodes
// for the parts of a compound, a first part joined to a following entry
// written with a leading hyphen, a phrase that absorbs an ending glued to its
// last word, the PREFIX table's prefixes of a part, and case marks applied
// to a Russian text. All act on the node at itemCount.
#pragma once

#include "translation_context.h"

#include <cstdint>

namespace erxlat {

void AddEntryNode(TranslationContext &context, UnpackedEntry entry, char mark);
void AddPhraseEntryNode(TranslationContext &context, const UnpackedPhraseEntry &phrase, char mark);
void AddFixedTextNode(TranslationContext &context, const char *word, char mark);
// Joins auxiliaryText (the first part as written) and secondPartEntry into
// one node; answers 1.
std::int16_t AttachHyphenSuffix(TranslationContext &context);
// The same from a numeral node and the noun node after it; 1 when built.
std::int16_t RetryHyphenSuffix(TranslationContext &context);
// Strips a PREFIX-table prefix from word and looks the rest up into entry,
// the rendering put before each alternative.
void AnalyzePrefixedPart(TranslationContext &context, const char *word, std::int16_t &prefixLength,
                         UnpackedEntry &entry, std::int16_t &prefixFound, std::int16_t &found,
                         std::int16_t &prefixIndex);
// Upper-cases text by a case mark: 'L' the first letter of every word, 'C'
// every letter.
void ApplyCaseMark(TranslationContext &context, char mark, char *text);

} // namespace erxlat
