// Pattern phrases and abbreviations with a dot. A pattern phrase is a multi-word entry whose
// words may stand apart in the sentence with other words between them; the extended lookup
// hands each answer to ApplyPatternPhrase, which checks the inserted words and the head word
// against the entry's codes and replaces the phrase's words by one phrase Term. A word
// followed by a dot is looked up with its dot ("M.", "etc.") and the dot is given to the
// abbreviation or left as the sentence's end.
#pragma once

#include "lookup.h"

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// Positions of the pattern codes in the phrase record's codes.
inline constexpr int kPatternHeadClass = 19;
inline constexpr int kPatternInsertKind = 21;
inline constexpr int kPatternRebuildMode = 22;
// The place of an inserted word in a verb phrase's translation, and the mark of the part
// that goes to a noun of the phrase.
inline constexpr char kInsertedWordMarker = 0x0E;
inline constexpr char kNounPartMarker = 0x0F;

// The phrase of the extended lookup's answer applied from itemCount: 1 when it was (the
// dictionary loop stops), else 0 with the items as they were. slots are the answer's word
// slots (86 bytes each), count the number it covers; the dictionary index is not read.
int ApplyPatternPhrase(TranslationContext &context, const unsigned char *slots, std::int16_t count,
                       std::int16_t dictIndex);

// 1 when the word with the dot behind it (or a phrase beginning so) was found into record;
// sentencePos then stands behind the dot when the dot belongs to the abbreviation, else on
// the dot (the sentence's end), and the token kind is 'T'.
int AnalyzeAbbreviationDot(TranslationContext &context, const char *word, LookupRecord &record);

// The form code of the first verb part of the Term at the position (variants and parts in
// order), without its 1000 or 2000 mark; 0 when it has none.
void FirstVerbFormCode(TranslationContext &context, std::int16_t position, std::int16_t *out);

} // namespace fexlat
