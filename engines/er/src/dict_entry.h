// The engine's working forms of the dictionary's word and phrase records:
// zero-terminated texts and the (paradigm, form) pairs split into two arrays.
// The lookup wrappers fill them from the raw records of the dictionary
// library, the host fills them through its entry record, and the word-node
// builders turn them into nodes and back.
#pragma once

#include "sentence_item.h"

#include <cstdint>

namespace erxlat {

inline constexpr int kEntryWordLength = 40;
inline constexpr int kPhraseWordLength = 53;

struct UnpackedEntry {
    char word[kEntryWordLength + 2];
    std::int16_t extra;
    char code[kCodeLength + 1];
    std::int16_t paradigms[kItemPairs];
    std::int16_t forms[kItemPairs];
    char text[kItemTextLength + 1];
};

struct UnpackedPhraseEntry {
    char phrase[kPhraseWordLength + 1];
    std::int16_t fullLength;
    unsigned char reserved[2];
    char code[kCodeLength + 1];
    std::int16_t paradigms[kItemPairs];
    std::int16_t forms[kItemPairs];
    char text[kItemTextLength + 1];
};

} // namespace erxlat
