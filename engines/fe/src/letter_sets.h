// The membership test of a code letter in a small set of letters, which the rules ask in
// their innermost loops ("is code[0] one of "nmsha""). A set is a NUL-ended text; a NUL letter
// is in no set. A set written as a literal (or a char array) is tested letter by letter with
// its length known, so that the compiler turns the test into a few compares or a bit test; a
// set given through a pointer is walked up to its NUL.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace fexlat::letter_sets {

namespace detail {

// The letters before the array's first NUL, compared with c.
template <std::size_t N, std::size_t... I>
[[gnu::always_inline]] inline bool InLetters(const char (&set)[N], unsigned char c,
                                             std::index_sequence<I...>) {
    bool ended = false;
    bool found = false;
    ((ended = ended || set[I] == 0,
      found = found || (!ended && static_cast<unsigned char>(set[I]) == c)),
     ...);
    return found;
}

} // namespace detail

// A set given through a pointer.
template <class Set, std::enable_if_t<std::is_convertible_v<Set, const char *>, int> = 0>
inline bool InSet(Set letters, unsigned char c) {
    if (c == 0)
        return false;
    for (const char *set = letters; *set != 0; ++set)
        if (*set == static_cast<char>(c))
            return true;
    return false;
}

// A literal or char array: chosen over the pointer form for an array argument, as the more
// specialised template.
template <std::size_t N>
[[gnu::always_inline]] inline bool InSet(const char (&set)[N], unsigned char c) {
    if constexpr (N > 32)
        return InSet(static_cast<const char *>(set), c); // a buffer, not a short set
    else
        return c != 0 && detail::InLetters(set, c, std::make_index_sequence<N>{});
}

} // namespace fexlat::letter_sets
