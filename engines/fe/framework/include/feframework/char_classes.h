// What the French engines' character tables share: the class table built from ranges of
// code page 850 and the chunk cutter's alphabet of that code page. An engine passes its own
// ranges and says whether a possessive 's' keeps its apostrophe.
#pragma once

#include "tvframe/char_classes.h"
#include "tvframe/chunk_cutter.h"

#include <cstddef>
#include <cstdint>

namespace feframework {

// The characters first..last take the class value.
struct ClassRange {
    unsigned char first;
    unsigned char last;
    std::uint8_t value;
};

template <std::size_t N>
consteval tvframe::CharClassTable ClassTableOf(const ClassRange (&ranges)[N]) {
    tvframe::CharClassTable table{};
    for (const ClassRange &range : ranges)
        for (int c = range.first; c <= range.last; ++c)
            table[static_cast<std::size_t>(c)] = range.value;
    return table;
}

// Code page 850's second apostrophe, soft hyphen, no-break space and frame graphics.
inline constexpr unsigned char kAltApostrophe = 0xC2;
inline constexpr unsigned char kSoftHyphen = 0xF0;
inline constexpr unsigned char kNoBreakSpace = 0xFF;
inline constexpr unsigned char kGraphicFirst = 0xB0;
inline constexpr unsigned char kGraphicLast = 0xDF;

// The cutter's alphabet of code page 850 over the engine's classes. Neither French engine
// copies addresses whole, and both cut a full chunk after a closing mark behind a sentence
// mark first.
consteval tvframe::CutterAlphabet CodePage850CutterAlphabet(const tvframe::CharClassTable &classes,
                                                            bool possessiveS) {
    tvframe::CutterAlphabet alphabet;
    alphabet.classes = classes;
    alphabet.altApostrophe = kAltApostrophe;
    alphabet.altDashes[0] = kSoftHyphen;
    alphabet.graphicFirst = kGraphicFirst;
    alphabet.graphicLast = kGraphicLast;
    alphabet.blankByte = kNoBreakSpace;
    alphabet.possessiveS = possessiveS;
    alphabet.copiesAddresses = false;
    alphabet.closingMarkCutFirst = true;
    return alphabet;
}

} // namespace feframework
