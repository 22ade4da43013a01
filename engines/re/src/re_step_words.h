// Small accessors that the per-word steps of the syntax stage share: words by
// their 1-based number (null outside 1..count), code characters, the first
// variant's text and the fixing of a word into fixed English texts.
#pragma once

#include "re_context.h"

#include "platform/oem_literal.h"
#include "rupair/word_list.h"

#include <cstdint>
#include <cstring>

namespace rexlat {

inline int WordCount(const TranslationContext &context) {
    return context.words ? context.words->GetCount() : 0;
}

inline rupair::WordNode *WordAt(TranslationContext &context, int number) {
    return context.words ? context.words->Node(number) : nullptr;
}

// Code position k of word number; 0 for no word or a position outside the code.
inline unsigned char CodeOf(TranslationContext &context, int number, int k) {
    rupair::WordNode *node = WordAt(context, number);
    if (node == nullptr || k < 0 || k >= rupair::kCodeLength)
        return 0;
    return static_cast<unsigned char>(node->codeString[k]);
}

inline rupair::ReadingVariant *FirstVariantOf(TranslationContext &context, int number) {
    rupair::WordNode *node = WordAt(context, number);
    rupair::WordReading *reading = node != nullptr ? node->Reading(0) : nullptr;
    return reading != nullptr ? reading->Variant(0) : nullptr;
}

// The first variant's text of word number; "" when it has none.
inline const char *FirstTextOf(TranslationContext &context, int number) {
    rupair::ReadingVariant *variant = FirstVariantOf(context, number);
    return variant != nullptr ? variant->text.data() : "";
}

// Deletes word number when it exists.
inline void DeleteWord(TranslationContext &context, int number) {
    if (WordAt(context, number) != nullptr)
        context.words->DeleteItem(static_cast<std::int16_t>(number));
}

// 1 when c is a member of set (the terminator is no member).
inline bool InSet(unsigned char c, const char *set) {
    // A loop over the few letters of the set, inlined where the set is a literal, costs less
    // than a call of strchr.
    if (c == 0)
        return false;
    for (; *set != 0; ++set)
        if (*set == static_cast<char>(c))
            return true;
    return false;
}

inline bool IsCyrillicCapital(unsigned char c) {
    return (c >= platform::oem866("А")[0] && c <= platform::oem866("Я")[0]) ||
           c == platform::oem866("Ё")[0];
}

inline bool IsCyrillicSmall(unsigned char c) {
    return (c >= platform::oem866("а")[0] && c <= platform::oem866("п")[0]) ||
           (c >= platform::oem866("р")[0] && c <= platform::oem866("я")[0]) ||
           c == platform::oem866("ё")[0];
}

// Keeps only the word's first reading and turns every part into its
// generated English form as a fixed text.
void FixWord(TranslationContext &context, int number);

} // namespace rexlat
