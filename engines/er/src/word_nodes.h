// The context's word nodes from dictionary records (the records and nodes
// themselves are the support library's), the rebuilding of nodes from the
// sentence items, and the pass that turns a word's variants into their
// inflected forms.
#pragma once

#include "translation_context.h"

#include "rupair/word_list.h"
#include "rupair/word_records.h"

#include <cstdint>

namespace erxlat {

using rupair::FillSentenceItems;
using rupair::FromDictEntry;
using rupair::JoinReadingTexts;
using rupair::WordNodeToDictEntry;
using rupair::WordNodeToPhraseEntry;

void AddWordNode(TranslationContext &context, UnpackedEntry entry, std::int16_t number);
void AddWordNodeAt(TranslationContext &context, UnpackedEntry entry, std::int16_t number,
                   std::int16_t endPosition);
void AddMergedWordNode(TranslationContext &context, UnpackedEntry entry, UnpackedPhraseEntry phrase,
                       std::int16_t number);
void CopyDictEntry(const UnpackedEntry &source, UnpackedEntry &target);
void InflectAllVariants(TranslationContext &context, std::int16_t number);

// A new list of nodes rebuilt from items 1..count; null without memory.
rupair::WordList *ItemsToWordList(TranslationContext &context, std::int16_t count);

} // namespace erxlat
