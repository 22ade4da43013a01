// Short accessors of the chunk's words that the syntax steps share: the word
// at a 1-based index (none outside 1..count), the word count, and one
// position of a word's CodeString (0 for a word that does not exist; a write
// to one is dropped).
#pragma once

#include "re_context.h"
#include "re_step_words.h"

#include "rupair/code_positions.h"
#include "rupair/word_list.h"

#include <cstdint>

namespace rexlat::wordaccess {

inline constexpr int kClassPos = rupair::kCodeClassCharacter;

// The short names the network and group steps use for the shared accessors.
inline rupair::WordNode *Word(TranslationContext &context, std::int16_t word) {
    return WordAt(context, word);
}

inline std::int16_t Count(const TranslationContext &context) {
    return static_cast<std::int16_t>(WordCount(context));
}

inline unsigned char At(TranslationContext &context, std::int16_t word, int position) {
    return CodeOf(context, word, position);
}

inline void Put(TranslationContext &context, std::int16_t word, int position, char c) {
    if (rupair::WordNode *node = Word(context, word))
        node->codeString[static_cast<std::size_t>(position)] = c;
}

inline unsigned char ClassOf(TranslationContext &context, std::int16_t word) {
    return At(context, word, kClassPos);
}

// The same reads as char, for the steps that compare them with character
// literals; 0 for a word that does not exist.
inline char Letter(TranslationContext &context, std::int16_t word, int position) {
    return static_cast<char>(At(context, word, position));
}

inline char ClassLetter(TranslationContext &context, std::int16_t word) {
    return Letter(context, word, kClassPos);
}

inline bool In(unsigned char c, const char *set) {
    return InSet(c, set);
}

} // namespace rexlat::wordaccess
