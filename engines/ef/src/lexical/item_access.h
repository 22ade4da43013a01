// Bounds-checked access to the chunk's Terms for the word rules: the count, the Term at a
// 1-based position (null outside 1..count) and a code letter of a Term (0 for no Term).
#pragma once

#include "frame/ef_context.h"
#include "frame/terms.h"
#include "lexical/lexical_services.h"

#include <cstddef>
#include <cstdint>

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

} // namespace efxlat::item_access
