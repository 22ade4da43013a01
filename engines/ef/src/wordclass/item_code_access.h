// The short reads of an item's code that the word-class rules make on almost every line: a
// character in a set, a code position, the class and the sub-class letter. An item outside
// the chunk reads as '\0' (through the verb group's CodeAt).
#pragma once

#include "frame/ef_context.h"
#include "wordclass/verb_group_items.h"

#include <cstdint>
#include <cstring>

namespace efxlat::itemcodes {

inline bool InSet(char c, const char *set) {
    return c != '\0' && std::strchr(set, c) != nullptr;
}
inline char C(const TranslationContext &context, int k, int p) {
    return verbgroup::CodeAt(context, k, p);
}
inline char Cls(const TranslationContext &context, int k) {
    return verbgroup::CodeAt(context, k, 0);
}
inline char Sub(const TranslationContext &context, int k) {
    return verbgroup::CodeAt(context, k, 1);
}
inline std::int16_t I16(int v) {
    return static_cast<std::int16_t>(v);
}

} // namespace efxlat::itemcodes
