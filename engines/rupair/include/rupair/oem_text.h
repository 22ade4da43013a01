// Short code page 866 texts held by value, so that tables of rules can keep Russian words
// and code-letter sets written readable in one row type.
#pragma once

#include "platform/oem_literal.h"

#include <array>
#include <cstddef>

namespace rupair {

inline constexpr std::size_t kOemTextCapacity = 32;
using OemText = std::array<char, kOemTextCapacity>;

template <std::size_t N> consteval OemText Ru(const char (&text)[N]) {
    const auto converted = platform::Oem866Text(text);
    // A text past the capacity stops the compilation here.
    if (converted.view().size() >= kOemTextCapacity)
        throw "text longer than an OemText holds";
    OemText out{};
    for (std::size_t i = 0; i < converted.view().size(); ++i)
        out[i] = converted.data()[i];
    return out;
}

// Code bytes that are no letters, taken as they are.
template <std::size_t N> consteval OemText Bytes(const char (&text)[N]) {
    static_assert(N <= kOemTextCapacity);
    OemText out{};
    for (std::size_t i = 0; i + 1 < N; ++i)
        out[i] = text[i];
    return out;
}

// One code page 866 letter as its byte.
template <std::size_t N> consteval unsigned char RuChar(const char (&text)[N]) {
    return static_cast<unsigned char>(platform::Oem866Text(text).data()[0]);
}

} // namespace rupair
