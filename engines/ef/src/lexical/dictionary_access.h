// The dictionary layer of the English-French engine: every word and phrase lookup goes
// through VOCAB32's DHReadExtDi or DHReadFNDi, every word form through DFLEX. VOCAB32's
// records become the engine's LookupRecord (the word) and ExtendedLookupRecord (the phrase
// found with it) here and nowhere else; entries stored packed (a CodeString past its 30th
// character, more than ten translation parts) are unpacked on the way.
#pragma once

#include "frame/ef_context.h"

#include "feframework/lookup_records.h"
#include "formats/packed_entry.h"
#include "vocab32/vocab32.h"

#include <cstddef>
#include <cstdint>

namespace efxlat {

using feframework::ExtendedLookupRecord;
using feframework::LookupRecord;
using tvformats::UnpackedEntry;

// Bit 0 of LookupWord's flags: DHReadFNDi instead of DHReadExtDi. Bit 1: only the user
// dictionary the index names is asked before the general one.
inline constexpr int kLookupPlain = 1;
inline constexpr int kLookupOneDictionary = 2;
inline constexpr int kLookupKeyLength = 255;
// Where FinishLookup keeps the quote or bracket mark of the entry's code.
inline constexpr int kCodeQuoteMark = 28;
inline constexpr int kCodeKeptQuoteMark = 183;

// Looks a zero-terminated word or phrase (at most 255 characters) up. answer: 1 found (the
// word record filled), else 0; phraseLength non-zero when a phrase was found as well (the
// phrase record filled). dictIndex: in, where to start; out, the dictionary that answered;
// indexCopy equals it.
void LookupWord(TranslationContext &context, const char *text, LookupRecord &word,
                ExtendedLookupRecord &phrase, std::int16_t *phraseLength, std::int16_t *answer,
                std::int16_t *dictIndex, std::int16_t *indexCopy, int flags);
// LookupWord with flags 2 and a private index copy.
void LookupWordInOneDictionary(TranslationContext &context, const char *text, LookupRecord &word,
                               ExtendedLookupRecord &phrase, std::int16_t *phraseLength,
                               std::int16_t *answer, std::int16_t *dictIndex);
// With a non-zero flag LookupWordInOneDictionary, else LookupWord with flags 0.
void LookupFormByFlag(TranslationContext &context, int flag, const char *text, LookupRecord &word,
                      ExtendedLookupRecord &phrase, std::int16_t *phraseLength,
                      std::int16_t *answer, std::int16_t *dictIndex, std::int16_t *indexCopy);

// The word form of a paradigm in a form (counted from 1) into out (outSize bytes, at least 1),
// zero-terminated; empty when either number is below 1.
void GetFlexText(const TranslationContext &context, char *out, std::size_t outSize,
                 std::int16_t paradigm, std::int16_t formCode);

// A VOCAB32 record as the whole entry, packed entries unpacked.
tvformats::UnpackResult UnpackDictEntry(const DictEntryDi &entry, UnpackedEntry &target);
// The record forms: the headword cut at 40 (blank-padded) or 53 characters, the 256 code
// characters (the last one zero), the first ten pairs and the first 86 characters of the
// translation, the 86th made "#" when the text was longer.
void FillLookupRecord(const UnpackedEntry &entry, LookupRecord &record);
void FillExtLookupRecord(const UnpackedEntry &entry, ExtendedLookupRecord &record);
// After a found lookup: the quote mark at position 28 moves to 183 when that is free, and the
// phrase's text loses its leading blanks and all but one blank of every run.
// A VOCAB32 word or phrase record made a lookup record of this engine (FillLookupRecord,
// FillExtLookupRecord).
void ConvertWordEntry(const DictEntryDi &entry, LookupRecord &record);
void ConvertPhraseEntry(const DictEntryDi &entry, ExtendedLookupRecord &record);
void FinishLookup(LookupRecord &word, ExtendedLookupRecord &phrase, std::int16_t *phraseLength);

} // namespace efxlat
