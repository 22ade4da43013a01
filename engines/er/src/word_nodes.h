// Word nodes from and to the engine's unpacked dictionary records, the copy
// of a chunk's nodes into its sentence items and back, and the pass that
// turns a word's variants into their inflected forms.
#pragma once

#include "translation_context.h"

#include "ersupport/word_list.h"

#include <cstdint>

namespace erxlat {

// Fills node (readings cleared to capacity 16, growth 4) from entry; the
// entry's word and text lose their trailing blanks.
void FromDictEntry(ersupport::WordNodeBase &node, UnpackedEntry &entry);
// The node of the context's current token, with end position, token class
// (P, R and S folded to W), phrase flag and surface text.
void FromDictEntry(ersupport::WordNode &node, UnpackedEntry &entry, std::int16_t endPosition,
                   char tokenClass);

void AddWordNode(TranslationContext &context, UnpackedEntry entry, std::int16_t number);
void AddWordNodeAt(TranslationContext &context, UnpackedEntry entry, std::int16_t number,
                   std::int16_t endPosition);
void AddMergedWordNode(TranslationContext &context, UnpackedEntry entry, UnpackedPhraseEntry phrase,
                       std::int16_t number);
void CopyDictEntry(const UnpackedEntry &source, UnpackedEntry &target);
void InflectAllVariants(TranslationContext &context, std::int16_t number);

void WordNodeToDictEntry(const ersupport::WordNodeBase &node, UnpackedEntry &entry);
void WordNodeToPhraseEntry(const ersupport::WordNodeBase &node, UnpackedPhraseEntry &phrase);
// The readings' text form, at most 86 characters (out holds 87 bytes).
void JoinReadingTexts(const ersupport::WordNodeBase &node, char *out);

void FillSentenceItems(ersupport::WordList &wordList, std::int16_t &count);
// A new list of nodes rebuilt from items 1..count; null without memory.
ersupport::WordList *ItemsToWordList(TranslationContext &context, std::int16_t count);

} // namespace erxlat
