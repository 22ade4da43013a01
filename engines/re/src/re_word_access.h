// Short accessors of the chunk's words that the syntax steps share: the word
// at a 1-based index (none outside 1..count), the word count, and one
// position of a word's CodeString (0 for a word that does not exist; a write
// to one is dropped).
#pragma once

#include "re_context.h"

#include "ersupport/word_list.h"

#include <cstdint>
#include <cstring>

namespace rexlat::wordaccess {

inline constexpr int kClassPos = 27;

inline ersupport::WordNode *Word(TranslationContext &context, std::int16_t word) {
    return context.words ? context.words->Node(word) : nullptr;
}

inline std::int16_t Count(const TranslationContext &context) {
    return context.words ? context.words->GetCount() : 0;
}

inline unsigned char At(TranslationContext &context, std::int16_t word, int position) {
    const ersupport::WordNode *node = Word(context, word);
    return node != nullptr
               ? static_cast<unsigned char>(node->codeString[static_cast<std::size_t>(position)])
               : 0;
}

inline void Put(TranslationContext &context, std::int16_t word, int position, char c) {
    if (ersupport::WordNode *node = Word(context, word))
        node->codeString[static_cast<std::size_t>(position)] = c;
}

inline unsigned char ClassOf(TranslationContext &context, std::int16_t word) {
    return At(context, word, kClassPos);
}

// c is one of the characters of set (never the NUL).
inline bool In(unsigned char c, const char *set) {
    return c != 0 && std::strchr(set, static_cast<char>(c)) != nullptr;
}

} // namespace rexlat::wordaccess
