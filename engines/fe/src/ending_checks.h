// The endings of French verb forms checked against the conjugation table (FLET): whether
// the ending of a word fits the conjugation row that its dictionary entry names, and which
// tense and person it then is, written into the entry's codes.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The ending (zero-terminated; lowered in place when the word is in capitals) against the
// row of the entry in the context's lookupRecord: 1 when a slot of the row has that ending
// (the entry recoded into the inflected form, endingSlot the slot), else 0 (the entry as it
// was). The third argument is not read.
std::int16_t CheckEndingAgainstFlet(TranslationContext &context, char *ending, std::int16_t unused);

// The item at itemCount: 1 when it is not of class 'z', or when its row's first empty
// ending gives it a form (the item replaced by the recoded one); 0 when it stays unknown.
std::int16_t CheckUnknownVerbForm(TranslationContext &context);

// Folds the run of items ending at *index into one: the item n places back takes the place
// of the last, its codes cleared; marker 'y' makes it a determiner before a copy of the
// last item, marker 'z' a pronoun of the value; every item behind the index goes. Items
// outside the list leave it as it is.
void RecodeItemRun(TranslationContext &context, std::int16_t *index, std::int16_t n, char marker,
                   char value);

} // namespace fexlat
