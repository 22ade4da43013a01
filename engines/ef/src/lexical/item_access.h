// Bounds-checked access to the chunk's Terms for the word rules: the count, the Term at a
// 1-based position (null outside 1..count), a code letter of a Term (0 for no Term) and tests
// of its letters.
#pragma once

#include "frame/ef_context.h"
#include "frame/terms.h"
#include "lexical/lexical_services.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace efxlat::item_access {

inline int Count(const TranslationContext &context) {
    return context.lexColl == nullptr ? 0 : context.lexColl->GetCount();
}

inline Term *At(const TranslationContext &context, int i) {
    if (i < 1 || i > Count(context))
        return nullptr;
    return TermAt(context, static_cast<std::int16_t>(i));
}

inline unsigned char CodeAt(const Term *term, int k) {
    return term == nullptr ? 0
                           : static_cast<unsigned char>(term->codes[static_cast<std::size_t>(k)]);
}

// Whether code position k of the Term holds one of the letters of the set (never for 0).
inline bool In(const Term *term, int k, std::string_view set) {
    const unsigned char c = CodeAt(term, k);
    return c != 0 && set.find(static_cast<char>(c)) != std::string_view::npos;
}

// Whether the Term's class pair (code positions 0 and 1) is the pair given.
inline bool Pair(const Term *term, std::string_view pair) {
    return term != nullptr && term->codes[0] == pair[0] && term->codes[1] == pair[1];
}

} // namespace efxlat::item_access
