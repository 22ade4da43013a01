// Small rules that the clause rule driver, the rule sets and the group parse share: the
// preposition a governing verb asks for, an adverb inserted at its mark inside the next
// word's translation, and the verb form after a que-link.
#pragma once

#include "frame/ef_context.h"
#include "frame/item_operations.h"

#include <cstdint>

namespace efxlat {

// The preposition that verb code C governs for the head of group g: none when C[18] is '0'
// or 'i'; value 3 for the letter 'f'; otherwise the preposition table's entry of C[15] (an
// "en" marks a noun head 'X').
void GovernedPrepositionOfVerb(TranslationContext &context, const char *code, std::int16_t &value,
                               char (&text)[kItemPrepositionText + 1], int g);
// An adverb before item a goes into a's translation at its mark byte (0x17 masculine, 0x11
// feminine) and says nothing itself; without such an adverb, or with an adverb of two words,
// the mark is deleted and the adverb stays.
void MergeAdverbAtMark(TranslationContext &context, int a);
// The verb parts of group g take the form after a que-link (34, or 1034 with the verb rules'
// flag); participles and infinitives stay. 1 when a verb was found.
int ApplyQueLinkRule(TranslationContext &context, int g);
// The subject pronoun of a question goes behind the verb of group g (code position 2 'I'):
// the subject's own pronoun, or «il», «elle», «ils», «elles» by the verb's agreement; a
// subject pronoun of no part or of several parts puts nothing.
void InvertSubjectPronoun(TranslationContext &context, int g);

} // namespace efxlat
