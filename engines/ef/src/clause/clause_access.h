// Reading and writing items and groups of the clause being transferred, for the clause
// passes: an item outside 1..itemCount reads as a code of zero bytes and an empty text and is
// never written; a group outside 0..101 has no head.
#pragma once

#include "frame/ef_context.h"
#include "frame/item_operations.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace efxlat::clause_access {

inline constexpr std::int16_t kLiteral = 32000;
inline constexpr std::size_t kCodeCopy = feframework::kCodeAreaSize - 1;

inline bool Valid(const TranslationContext &context, int k) {
    return context.sentenceItems != nullptr && IsValidItemIndex(context, k) != 0;
}
inline SentenceItem *Item(TranslationContext &context, int k) {
    return Valid(context, k) ? &(*context.sentenceItems)[static_cast<std::size_t>(k)] : nullptr;
}
inline const char *Code(const TranslationContext &context, int k) {
    static constexpr std::array<char, feframework::kCodeAreaSize> kNoItem{};
    return Valid(context, k) ? (*context.sentenceItems)[static_cast<std::size_t>(k)].code
                             : kNoItem.data();
}
inline const char *TextOf(const TranslationContext &context, int k) {
    return Valid(context, k) ? (*context.sentenceItems)[static_cast<std::size_t>(k)].text : "";
}
inline char At(const TranslationContext &context, int k, int p) {
    return Code(context, k)[p];
}
inline char Cls(const TranslationContext &context, int k) {
    return At(context, k, 0);
}
inline char Sub(const TranslationContext &context, int k) {
    return At(context, k, 1);
}
inline void Put(TranslationContext &context, int k, int p, char c) {
    if (SentenceItem *item = Item(context, k))
        item->code[p] = c;
}
inline bool In(char c, const char *set) {
    return c != '\0' && std::strchr(set, c) != nullptr;
}

inline int GroupCount(const TranslationContext &context) {
    return std::clamp<int>(context.clause.groupCount, 0, kClauseGroupCapacity);
}
// GroupItem of group g: its head item; 0 outside 0..101.
inline int HeadOf(const TranslationContext &context, int g) {
    if (g < 0 || g > kClauseGroupCapacity)
        return 0;
    return context.clause.groupEnd[static_cast<std::size_t>(g)];
}
// GroupValue of group g.
inline int ValueOf(const TranslationContext &context, int g) {
    if (g < 0 || g > kClauseGroupCapacity)
        return 0;
    return context.clause.groupStart[static_cast<std::size_t>(g)];
}
// The code of group g's head, and one position of it.
inline char GAt(const TranslationContext &context, int g, int p) {
    return At(context, HeadOf(context, g), p);
}
inline char GCls(const TranslationContext &context, int g) {
    return GAt(context, g, 0);
}
inline char GSub(const TranslationContext &context, int g) {
    return GAt(context, g, 1);
}
inline void GPut(TranslationContext &context, int g, int p, char c) {
    Put(context, HeadOf(context, g), p, c);
}

inline int VerbCount(const TranslationContext &context) {
    return std::clamp<int>(context.clause.boundaryCount, 0, kBoundaryCapacity);
}
// The group position of verb group v (1-based); 0 outside the list.
inline int VerbPos(const TranslationContext &context, int v) {
    if (v < 1 || v > VerbCount(context))
        return 0;
    return context.clause.boundary[static_cast<std::size_t>(v - 1)];
}

inline int CurrentLevel(const TranslationContext &context) {
    return std::clamp<int>(context.transfer.currentSubClause, 1, kSubClauseLevels);
}
inline SubClauseLevel &Level(TranslationContext &context, int L) {
    return context.transfer.levels[static_cast<std::size_t>(std::clamp(L, 1, kSubClauseLevels))];
}
inline const SubClauseLevel &Level(const TranslationContext &context, int L) {
    return context.transfer.levels[static_cast<std::size_t>(std::clamp(L, 1, kSubClauseLevels))];
}
inline SubClauseLevel &Current(TranslationContext &context) {
    return Level(context, CurrentLevel(context));
}
// The level's verb-group number (an index into the verb-group list).
inline std::int16_t &VerbGroupNumber(TranslationContext &context, int L) {
    return context.clause.boundaryIndex[static_cast<std::size_t>(std::clamp(L, 1, 3) - 1)];
}
inline std::int16_t VerbGroupNumber(const TranslationContext &context, int L) {
    return context.clause.boundaryIndex[static_cast<std::size_t>(std::clamp(L, 1, 3) - 1)];
}
// MergedVerbGroups of the clause transfer.
inline std::int16_t &MergedVerbGroups(TranslationContext &context) {
    return context.clause.spanCounter;
}

} // namespace efxlat::clause_access
