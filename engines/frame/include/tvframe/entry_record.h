// The working form of a dictionary entry that every engine reads: the word
// and its translation text as NUL-terminated strings, the CodeString ended by
// a NUL, and the ten (paradigm, form code) pairs split into two arrays. The
// engines fill it from VOCAB32's records and from the host's entry record.
#pragma once

#include <cstdint>

namespace tvframe {

inline constexpr int kEntryWordLength = 40; // characters of a headword
inline constexpr int kEntryCodeLength = 30; // characters of a CodeString
inline constexpr int kEntryPairs = 10;      // (paradigm, form code) pairs
inline constexpr int kEntryTextLength = 86; // characters of a translation text

struct UnpackedEntry {
    char word[kEntryWordLength + 2];
    std::int16_t extra;
    char code[kEntryCodeLength + 1];
    std::int16_t paradigms[kEntryPairs];
    std::int16_t forms[kEntryPairs];
    char text[kEntryTextLength + 1];
};

} // namespace tvframe
