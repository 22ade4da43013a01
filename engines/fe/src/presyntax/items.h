// Small readers of the chunk's items that the pre-syntactic passes share: the count, a Term
// by its 1-based position, and its CodeString by 1-based position (an item that does not
// exist reads as blanks of code 0 and is never written).
#pragma once

#include "fe_context.h"
#include "letter_sets.h"

#include "feframework/word_items.h"

#include <cstdint>
#include <cstring>

namespace fexlat::presyntax {

using feframework::Term;

inline std::int16_t Count(const TranslationContext &context) {
    return context.lexColl == nullptr ? std::int16_t{0} : context.lexColl->GetCount();
}

inline Term *ItemAt(const TranslationContext &context, std::int16_t p) {
    return context.lexColl == nullptr ? nullptr : context.lexColl->TermAt(p);
}

// CodeString position `at` (1-based) of item p; 0 for an item that does not exist.
inline unsigned char CodeAt(const TranslationContext &context, std::int16_t p, int at) {
    const Term *term = ItemAt(context, p);
    if (term == nullptr || at < 1 || at > feframework::kCodeAreaSize)
        return 0;
    return static_cast<unsigned char>(term->codes[static_cast<std::size_t>(at - 1)]);
}

inline void SetCodeAt(const TranslationContext &context, std::int16_t p, int at, unsigned char c) {
    Term *term = ItemAt(context, p);
    if (term != nullptr && at >= 1 && at <= feframework::kCodeAreaSize)
        term->codes[static_cast<std::size_t>(at - 1)] = static_cast<char>(c);
}

// Writes the template over positions 1 to `width`, blanks after its end.
inline void WriteCodeTemplate(const TranslationContext &context, std::int16_t p, const char *text,
                              int width) {
    Term *term = ItemAt(context, p);
    if (term == nullptr)
        return;
    const std::size_t n = std::strlen(text);
    for (int i = 0; i < width && i < feframework::kCodeAreaSize; ++i)
        term->codes[static_cast<std::size_t>(i)] = static_cast<std::size_t>(i) < n ? text[i] : ' ';
}

// Whether the letter is one of the set's (letter_sets.h); a NUL letter never is.
using letter_sets::InSet;

// One reading only: position 2 is '0', '*' or '-', or 'g' or 'y' after class byte 0xEF or 0xEE.
inline bool IsUnambiguous(const TranslationContext &context, std::int16_t p) {
    if (ItemAt(context, p) == nullptr)
        return false;
    const unsigned char second = CodeAt(context, p, 2);
    if (second == '0' || second == '*' || second == '-')
        return true;
    const unsigned char first = CodeAt(context, p, 1);
    return (second == 'g' || second == 'y') && (first == 0xEF || first == 0xEE);
}

// The text of the first part of the first variant; "" when there is none.
inline const char *FirstPartText(const TranslationContext &context, std::int16_t p) {
    const Term *term = ItemAt(context, p);
    if (term == nullptr)
        return "";
    const feframework::VariantPart *part = term->GetVariantPart(0, 0);
    return part == nullptr ? "" : part->text;
}

// The token as it stood in the sentence; the looked-up text when none was kept.
inline const char *SourceText(const Term &term) {
    return term.baseForm[0] != 0 ? term.baseForm.data() : term.text.data();
}

} // namespace fexlat::presyntax
