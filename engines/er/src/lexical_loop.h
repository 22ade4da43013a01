// The pieces of the lexical loop other stages call: the token-state resets,
// the node makers at the end of the dictionary paths, and the nodes of host
// tags and host-defined tokens.
#pragma once

#include "translation_context.h"

#include <cstdint>

namespace erxlat {

void ResetTokenState(TranslationContext &context);
void ClearPerTokenState(TranslationContext &context);

std::int16_t MakeWordNode(TranslationContext &context, UnpackedEntry entry,
                          std::int16_t *itemCount);
std::int16_t MakePhraseNode(TranslationContext &context, UnpackedPhraseEntry phrase,
                            std::int16_t *itemCount);
// Merges the word and the found phrase into one node when the phrase ends at
// a word end; 1 when made.
std::int16_t AcceptPhraseMatch(TranslationContext &context, std::int16_t phraseLength,
                               UnpackedPhraseEntry &phrase);

// The node of a host token of the given length; never moves scanPosition
// past the chunk.
void MakeHostTokenNode(TranslationContext &context, int length, UnpackedEntry entry);

} // namespace erxlat
