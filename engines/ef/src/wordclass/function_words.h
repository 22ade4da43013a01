// The handler of function words (class '0'): the dispatch on the sub-class, the word
// operations its rule families share, and the families of the plain function word, the
// preposition or clause opener, the noun-or-adverb word, the word without readings, and the
// noun, adjective and preposition homonyms.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

void HandleFunctionWord(TranslationContext &context, int *i, int clauseStart, char *openerClass,
                        std::int16_t *openerValue, int flag);

// The template's characters (without its terminator) over the start of item i's code.
void SetCodePrefix(TranslationContext &context, int i, const char *code);
// Code positions 28 (the quote mark) and 29 (the casing mark) of item i.
void SetCodeMarks(TranslationContext &context, int i, char quote, char casing);
// The noun reading, then the noun rules with the clause start.
void ResolveAsNoun(TranslationContext &context, int i, int clauseStart);
// The adjective reading, without noun renderings.
void ResolveAsAdjective(TranslationContext &context, int i);
// The adjective reading coded "a0"; before a numeral (mode other than 'v') the two items
// exchange their translations and the word is coded "s0". Code position 10 is kept at 189.
void RecodeAsAdjective(TranslationContext &context, int i, char mode);
// The adverb reading; an adverb of kind 'h' takes sub-class 'a'.
void ResolveAsAdverb(TranslationContext &context, int i);
// A verb or infinitive whose code position 13 is 'r' or 'b'.
bool IsVerbMarkedRB(const TranslationContext &context, int i);
void KeepMarkedGroupsB0FE(TranslationContext &context, int i);
// The word becomes an adverb phrase with «à le» in front (so «au»); a word two before with
// code position 5 0xEE the same.
void PrefixALe(TranslationContext &context, int i);
// "not": after a verb the verb carries the negation code and the word says nothing, else the
// word is «pas».
void HandleNot(TranslationContext &context, int i);
void KeepAdjectiveParadigms51To55(TranslationContext &context, int i);

} // namespace efxlat
