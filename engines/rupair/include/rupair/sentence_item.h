// The fixed array of sentence items a chunk's words move into after the
// lexical stage. Every later stage works on the items by 1-based number.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace rupair {

inline constexpr int kCodeLength = 30;              // characters of a CodeString
inline constexpr int kItemTextLength = 86;          // characters of a translation text
inline constexpr int kItemPairs = 10;               // (paradigm, form) pairs per item
inline constexpr int kItemCapacity = 251;           // item 0 is the sentinel
inline constexpr int kMaxItems = kItemCapacity - 2; // FillSentenceItems stops at 249
inline constexpr std::int16_t kFixedTextParadigm = 32000;

// Byte layout of the 160-byte record shared with the rules and output stages.
struct SentenceItem {
    std::int16_t position;              // sentence-buffer position just after the word
    char code[kCodeLength];             // CodeString
    char codeEnd;                       // 0, so the code reads as a string
    char text[kItemTextLength + 1];     // translation text, NUL-terminated
    std::int16_t paradigms[kItemPairs]; // paradigm of each word part
    std::int16_t forms[kItemPairs];     // form code of each word part
};

static_assert(sizeof(SentenceItem) == 160);
static_assert(offsetof(SentenceItem, position) == 0);
static_assert(offsetof(SentenceItem, code) == 2);
static_assert(offsetof(SentenceItem, codeEnd) == 32);
static_assert(offsetof(SentenceItem, text) == 33);
static_assert(offsetof(SentenceItem, paradigms) == 120);
static_assert(offsetof(SentenceItem, forms) == 140);

using SentenceItemArray = std::array<SentenceItem, kItemCapacity>;

// The item's position-map handle lives in its tenth pair.
inline constexpr int kHandlePair = kItemPairs - 1;

} // namespace rupair
