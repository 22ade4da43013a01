// The engine's dictionary access: a word with the phrases that begin with it
// (extended lookup), a word alone (plain lookup), the fixed-text default entry
// every token starts from, and the check that cancels or shortens a phrase.
#pragma once

#include "translation_context.h"

#include "vocab32/vocab32.h"

#include <cstdint>

namespace erxlat {

// Slots handed to the extended lookup; the engine never reads them back.
inline constexpr int kLookupSlots = kDefaultSlotCount;

// Looks text (zero-terminated: a token and its look-ahead window) up; sets
// context.lexical.phraseFlag. found is 1 when the word was found; the records are
// untouched when it was not.
void LookupWord(TranslationContext &context, const char *text, UnpackedEntry &entry,
                UnpackedPhraseEntry &phrase, std::int16_t &phraseLength, std::int16_t &found,
                std::int16_t &dictIndex, std::int16_t &lastDictIndex);
// The same through the plain lookup, without phrases of the look-ahead.
void LookupWordForms(TranslationContext &context, const char *word, UnpackedEntry &entry,
                     UnpackedPhraseEntry &phrase, std::int16_t &phraseLength, std::int16_t &found,
                     std::int16_t &dictIndex);

// The phrase-with-gaps lookup over words the caller has put into the slots
// (slot 0 the phrase's first word): count in, the filled slots, out, the
// slots the match spans; dictIndex in, the first dictionary searched, out,
// the one that held the match (-1 the general dictionary); minSlots the least
// span taken. Both records are unpacked into currentEntry and currentPhrase
// whatever the answer; the answer is 0 when nothing was found.
std::uint8_t LookupGapPhrase(TranslationContext &context, WordSlot *slots, std::int16_t &count,
                             std::int16_t &dictIndex, std::int16_t minSlots);

// Fills entry with the fixed-text default of word; extra keeps its value.
void MakeDefaultEntry(UnpackedEntry &entry, const char *word);
void MakeDefaultEntry(TranslationContext &context, const char *word);

// Adjusts phraseLength after a successful lookup of lookupText; answers 1.
std::int16_t CheckPhraseMatch(TranslationContext &context, const char *lookupText);
std::int16_t RecheckPhraseMatch(TranslationContext &context, const char *text);

} // namespace erxlat
