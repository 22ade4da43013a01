// Homonym decisions over a range of items, the correlative que and the comma after an item.
// Ranges are given by their first and last item and walked group by group, each group
// represented by its end item; the searches answer -1 for none.
#pragma once

#include "vocab32/wide_string.h"

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The end item of the first group of the range that is ambiguous with a finite v reading.
std::int16_t FindAmbiguousFiniteVerb(TranslationContext &context, std::int16_t first,
                                     std::int16_t last);
// The first ambiguous verb of the range with a finite v reading keeps it; up to three pronouns
// before it that cannot be its subject keep their pronoun reading and start its phrase. The
// verb, -1 when none.
std::int16_t SelectFiniteVerbInRange(TranslationContext &context, std::int16_t first,
                                     std::int16_t last);
// Tries the ambiguous verbs of the range in turn: one stands when clitic pronouns before it
// start its phrase before its group; the others are put back as they were. The verb decided,
// -1 when none.
std::int16_t ResolveVerbsInRange(TranslationContext &context, std::int16_t first,
                                 std::int16_t last);
// The end item of the first group of the range that is ambiguous with an n reading.
std::int16_t FindAmbiguousNoun(TranslationContext &context, std::int16_t first, std::int16_t last);
// Settles the ambiguous noun readings of the range against the determiners before them and
// the agreeing modifiers after them, merging the groups that then form one noun group; the
// first noun so decided that can be a direct object.
std::int16_t ResolveNounsInRange(TranslationContext &context, std::int16_t first,
                                 std::int16_t last);
// Joins the correlative adverb to the que-items after it up to the last item: with the
// marker '0' the que-items render as the text (or empty) and the adverb becomes an adjective,
// with another marker they keep their 0xCB variants and the adverb becomes a preposition.
// 1 when a que-item was linked.
std::int16_t LinkCorrelativeQue(TranslationContext &context, std::int16_t adverb, std::int16_t last,
                                unsigned char marker, vocab32::CWideString text);
// Renders a comma after the item when the English words on either side are words.
void InsertCommaAfterItem(TranslationContext &context, std::int16_t item);

} // namespace fexlat
