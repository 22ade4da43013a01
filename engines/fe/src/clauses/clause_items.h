// Small readers of the chunk's items for the clause stage, which names CodeString positions
// 0-based (code[0] the class letter): an item that does not exist reads as code 0 and is
// never written.
#pragma once

#include "fe_context.h"
#include "presyntax/items.h"

#include <cstdint>

namespace fexlat::clauses {

using presyntax::Count;
using presyntax::InSet;
using presyntax::ItemAt;

// code[k] of item p, 0 for an item that does not exist or k outside the code.
inline unsigned char Code(const TranslationContext &context, std::int16_t p, int k) {
    return presyntax::CodeAt(context, p, k + 1);
}

inline void SetCode(const TranslationContext &context, std::int16_t p, int k, unsigned char c) {
    presyntax::SetCodeAt(context, p, k + 1, c);
}

// 1 when code[k] of item p is one of the set (a NUL never is).
template <class Set>
[[gnu::always_inline]] inline bool CodeIn(const TranslationContext &context, std::int16_t p, int k,
                                          const Set &set) {
    return InSet(set, Code(context, p, k));
}

inline std::int16_t P16(int value) {
    return static_cast<std::int16_t>(value);
}

} // namespace fexlat::clauses
