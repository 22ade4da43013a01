// The user's own '#' and '&' inside the engines' texts. Translation texts use both as
// separators ('#' ends an alternative, '&' ends a word of a group), so a token that holds them
// keeps them as two stand-in bytes instead: bytes that never reach a chunk from the user's
// text, since the chunk cutter reads both as dashes. The output writes the stand-ins back as
// the characters the user typed.
#pragma once

#include <cstddef>

namespace rupair {

inline constexpr unsigned char kHeldNumberSign = 0xC6;
inline constexpr unsigned char kHeldAmpersand = 0xDD;

// The character as a token holds it: '#' and '&' become their stand-ins.
constexpr char HoldUserMark(char c) {
    if (c == '#')
        return static_cast<char>(kHeldNumberSign);
    if (c == '&')
        return static_cast<char>(kHeldAmpersand);
    return c;
}

// The character as the user typed it.
constexpr char ReleaseUserMark(char c) {
    if (static_cast<unsigned char>(c) == kHeldNumberSign)
        return '#';
    if (static_cast<unsigned char>(c) == kHeldAmpersand)
        return '&';
    return c;
}

// The stand-ins of a text written back in place.
inline void ReleaseUserMarks(char *text, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i)
        text[i] = ReleaseUserMark(text[i]);
}

// The class letter both engines give the label a chunk starts with (a list marker, or a token
// of characters no other class takes).
inline constexpr unsigned char kLabelClass = 0xE9;

// A part "@" is the texts' mark of a word written as nothing, except in the item of the user's
// own lone '@': a punctuation item whose class letter is the character itself, or the label
// of a chunk that is nothing but the '@'.
inline bool IsEmptyWordMark(const char *part, char itemClass) {
    return part[0] == '@' && part[1] == 0 && itemClass != '@' &&
           static_cast<unsigned char>(itemClass) != kLabelClass;
}

} // namespace rupair
