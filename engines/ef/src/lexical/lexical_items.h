// Form-code operations on a word's Term that the ending, compound and word rules share.
#pragma once

#include "frame/ef_context.h"
#include "frame/terms.h"

#include "feframework/lookup_records.h"

#include <cstdint>

namespace efxlat {

// Every part of every rendering takes MapFormCode of its paradigm and form code under the
// kind; kind 4 is kind 0 and then kind 3.
void SetFormCodesOfTerm(Term &term, int kind);
// The same on the Term at item a (nothing outside the word list).
void SetFormCodesAll(TranslationContext &context, std::int16_t a, int kind);
// Unless keep is set, every part that is a verb's form 36 gets the paradigm one past the
// inflection table's verbs; then the renderings holding that paradigm are dropped, never the
// last one. 1 when one was dropped.
int DropVerbForm36VariantsOfTerm(Term &term, int keep);
int DropVerbForm36Variants(TranslationContext &context, std::int16_t a, int keep);

// The first n parts of the translation text rendered as their French word forms (leading
// marker characters kept in front) and made fixed text: the text ends with '#', the first n
// paradigms become 32000 and every other pair 0.
void FreezeTranslationParts(const TranslationContext &context, char *text, std::int16_t *paradigms,
                            std::int16_t *formCodes, int n);

// The item at ItemCount made again from the record: a leading marker character goes from
// every part and code position 27 takes the mark. The item keeps its source position and
// span. 1, or 0 when ItemCount names no item of the list (nor the place after it).
int ReplaceItemFromRecord(TranslationContext &context, const feframework::LookupRecord &record,
                          char mark);
// The record's Term in place of the item at the 1-based position (or after the last item),
// keeping the old item's source position and span. 1, or 0 when the position is refused.
int RemakeItemFromRecord(TranslationContext &context, const feframework::LookupRecord &record,
                         int at);
// A literal item of the text at ItemCount with the mark at position 27 (a hyphen marked '-' is
// a hyphen item: class letter '-' too). 1, or 0 when the place was refused.
int AddLiteralItemWithMark(TranslationContext &context, const char *text, char mark);
// The dictionary's entry of the text (at most 256 characters) in place of the item at the
// 1-based position, which keeps its source position and span. 1 when found and placed; 0 with
// the list unchanged otherwise.
int LookupIntoCurrentItem(TranslationContext &context, const char *text, int item);

} // namespace efxlat
