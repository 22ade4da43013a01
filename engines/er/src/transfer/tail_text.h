// Small reads and writes of item texts and codes that the clause-tail rules
// repeat: an item number outside the chunk reads as an empty item and is
// never written.
#pragma once

#include "rupair_names.h"
#include "transfer/group_access.h"
#include "transfer/oem_text.h"
#include "translation_context.h"
#include "wordclass/clause_workspace.h"

#include "code_positions.h"
#include "rupair/strings.h"

#include <cstring>

namespace erxlat::tail {

inline unsigned char Cls(const TranslationContext &c, int item) {
    return CodeAt(c, item, kCodeClass);
}
// Position p of the head item of group g.
inline unsigned char GAt(const TranslationContext &c, int g, int p) {
    return CodeAt(c, GroupItem(c, g), p);
}
inline bool TextIs(const TranslationContext &c, int item, const char *text) {
    return std::strcmp(TextOf(c, item), text) == 0;
}
inline bool TextIs(const TranslationContext &c, int item, const OemText &text) {
    return TextIs(c, item, text.data());
}
// The item's text := text, cut to the 86 characters of the field.
inline void SetText(TranslationContext &c, int item, const char *text) {
    if (SentenceItem *it = WritableItem(c, item))
        rupair::CopyString(text, it->text, kItemTextLength);
}
inline void SetText(TranslationContext &c, int item, const OemText &text) {
    SetText(c, item, text.data());
}
// The item's text := first + second (+ third), cut to 86 characters.
inline void SetJoined(TranslationContext &c, int item, const char *first, const char *second,
                      const char *third = "") {
    SentenceItem *it = WritableItem(c, item);
    if (it == nullptr)
        return;
    char out[kItemTextLength + 1];
    rupair::ConcatStrings(first, second, out, kItemTextLength);
    rupair::ConcatStrings(out, third, out, kItemTextLength);
    rupair::CopyString(out, it->text, kItemTextLength);
}
// Paradigm and form code k (1-based) of an item, 0 outside 1..10.
inline std::int16_t Paradigm(const TranslationContext &c, int item, int k = 1) {
    return k >= 1 && k <= kItemPairs ? ReadItem(c, item).paradigms[k - 1] : std::int16_t{0};
}
inline std::int16_t Form(const TranslationContext &c, int item, int k = 1) {
    return k >= 1 && k <= kItemPairs ? ReadItem(c, item).forms[k - 1] : std::int16_t{0};
}
inline void SetPair(TranslationContext &c, int item, int k, int paradigm, int form) {
    if (SentenceItem *it = WritableItem(c, item); it != nullptr && k >= 1 && k <= kItemPairs) {
        it->paradigms[k - 1] = static_cast<std::int16_t>(paradigm);
        it->forms[k - 1] = static_cast<std::int16_t>(form);
    }
}
inline void SetForm(TranslationContext &c, int item, int k, int form) {
    if (SentenceItem *it = WritableItem(c, item); it != nullptr && k >= 1 && k <= kItemPairs)
        it->forms[k - 1] = static_cast<std::int16_t>(form);
}
inline void SetParadigm(TranslationContext &c, int item, int k, int paradigm) {
    if (SentenceItem *it = WritableItem(c, item); it != nullptr && k >= 1 && k <= kItemPairs)
        it->paradigms[k - 1] = static_cast<std::int16_t>(paradigm);
}

} // namespace erxlat::tail
