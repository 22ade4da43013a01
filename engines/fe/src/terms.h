// Terms from lookup records and back: a looked-up word becomes a Term of the chunk's word
// list (its flat translation text split into variants of parts), a Term is written back into
// a record, and the word list is flattened into the sentence items.
#pragma once

#include "lookup.h"

#include "feframework/context.h"
#include "feframework/word_items.h"

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The item of the sentence-item area, as its 160 bytes hold it.
struct SentenceItem {
    std::int16_t position;
    char code[kCodeLength + 1];
    char text[kTranslationLength + 1];
    std::int16_t paradigms[kPairs];
    std::int16_t forms[kPairs];
};
static_assert(sizeof(SentenceItem) == feframework::kSentenceItemSize);

// Fills the WordForm's text, codes, variants, spanId and dictIndex from the record.
void WordFormFromLookup(feframework::WordForm &form, const LookupRecord &record);

// Adds the Term of the record at position p (1-based) of the context's word list: appended
// at count + 1, else in place of the Term at p. 1, or 0 when p was rejected.
int AddTermFromLookup(TranslationContext &context, LookupRecord record, std::int16_t p);
// The same with the Term's source position s.
int AddTermFromLookupAt(TranslationContext &context, LookupRecord record, std::int16_t p,
                        std::int16_t s);
// One Term for a unit of a first word and the phrase element of the extended record.
int AddTermFromLookupPair(TranslationContext &context, LookupRecord first,
                          const ExtendedLookupRecord &unit, std::int16_t p);

// The Term's flat translation: the variants as long as at most ten parts are written, cut
// at 86 characters.
void JoinVariantTexts(const feframework::Term &term, char (&out)[kTranslationLength + 1]);
void TermToLookupRecord(const feframework::Term &term, LookupRecord &record);

// Writes the Terms into the items 1, 2, ... (at most 249) of the list's item area; the class
// byte of the item after the last is 0.
void FillSentenceItems(feframework::LexColl &list, std::int16_t &itemCount);

} // namespace fexlat
