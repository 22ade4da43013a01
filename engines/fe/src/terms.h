// Terms from lookup records and back: a looked-up word becomes a Term of the chunk's word
// list (its flat translation text split into variants of parts), a Term is written back into
// a record, and the word list is flattened into the sentence items.
#pragma once

#include "feframework/term_records.h"

#include "lookup.h"

#include "feframework/context.h"
#include "feframework/word_items.h"

#include <cstdint>
#include <memory>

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
using feframework::WordFormFromLookup;
// A new WordForm (spanId and dictIndex as a new one has them) with the text, codes and
// variants of a record; null when memory runs out.
std::unique_ptr<feframework::WordForm> WordFormFromItemRecord(const LookupRecord &record);
// The same from a phrase record: its PhraseText (cut to 40 characters), codes, slots and
// translation.
std::unique_ptr<feframework::WordForm> WordFormFromAltRecord(const ExtendedLookupRecord &record);

// A Term made from the record with the source position and token kind ('P', 'R' and 'S'
// are stored as 'W'), its other fields as a new Term has them; null when memory runs out.
std::unique_ptr<feframework::Term> TermFromLookup(const LookupRecord &record,
                                                  std::int16_t sourcePos, char kind);
// The element count of a word list, a Term (its variants) or a variant (its parts).
inline std::int16_t GetItemCount(const feframework::CPointerArray &collection) {
    return collection.GetCount();
}

// Adds the Term of the record at position p (1-based) of the context's word list: appended
// at count + 1, else in place of the Term at p. 1, or 0 when p was rejected.
int AddTermFromLookup(TranslationContext &context, const LookupRecord &record, std::int16_t p);
// The same with the Term's source position s.
int AddTermFromLookupAt(TranslationContext &context, const LookupRecord &record, std::int16_t p,
                        std::int16_t s);
// One Term for a unit of a first word and the phrase element of the extended record.
int AddTermFromLookupPair(TranslationContext &context, LookupRecord first,
                          const ExtendedLookupRecord &unit, std::int16_t p);
// The Term of a sentence item (no text, DictIndex -2; the item's 31 code bytes begin the
// codes, the rest are 0) at position p, as AddTermFromLookup puts it.
int AddTermFromSentenceItem(TranslationContext &context, std::int16_t p, const SentenceItem &item);

// The Term's flat translation: the variants as long as at most ten parts are written, cut
// at 86 characters.
void JoinVariantTexts(const feframework::Term &term, char (&out)[kTranslationLength + 1]);
void TermToLookupRecord(const feframework::Term &term, LookupRecord &record);
// The Term in the phrase record form: its text cut to 53 characters, PhraseLength the whole
// text's length, codes, the joined translation and the parts' slots; no span id and no
// DictIndex.
void TermToLookupRecordEx(const feframework::Term &term, ExtendedLookupRecord &record);
// The Term at the position (1-based) of the context's word list written into the item: its
// code bytes 0 to 30, translation and slots; the item's position is left as it was. 0, with
// the item untouched, when there is no Term there.
int TermToSentenceItem(const TranslationContext &context, std::int16_t position,
                       SentenceItem &item);

// Writes the Terms into the items 1, 2, ... (at most 249) of the list's item area; the class
// byte of the item after the last is 0.
void FillSentenceItems(feframework::LexColl &list, std::int16_t &itemCount);
// A new word list (no item area, no position map) of the context's sentence items 1 to n
// (n at most 250, the last item the area holds): each a Term with the text "*", the item's
// codes, translation and slots, DictIndex -2, the rest as a new Term has it. Null when memory
// runs out.
std::unique_ptr<feframework::LexColl> RebuildLexColl(const TranslationContext &context,
                                                     std::int16_t n);

} // namespace fexlat
