// The GroupTable of the chunk: consecutive item groups, numbered from 1, each a start and an
// end item; the operations that keep it in step with the word list, and FormNounGroups, which
// fills it from the noun-group automaton and joins the groups that quotes or brackets enclose.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// Appends (start, end); nothing when the table is full. A group swallows the groups it covers.
void AddGroup(TranslationContext &context, std::int16_t start, std::int16_t end);
// The group that holds the item, 0 when none.
std::int16_t FindGroupOfItem(TranslationContext &context, std::int16_t item);
void MergeGroups(TranslationContext &context, std::int16_t first, std::int16_t last);
void SwapAdjacentGroups(TranslationContext &context, std::int16_t g);
// Removes the Term from the word list and the table.
void RemoveItemFromGroups(TranslationContext &context, std::int16_t item);
void DeleteGroupAndTerms(TranslationContext &context, std::int16_t g);
void PrefixGroupWithCopyOfEnd(TranslationContext &context, std::int16_t g);
// A copy of group g's last item goes in front of the group as a group of its own; nothing
// when the table is full.
void InsertCopyOfGroupEnd(TranslationContext &context, std::int16_t g);
void FormNounGroups(TranslationContext &context);

// Group g's start and end (1-based), 0 outside 1..250; inline, defined with the context.
inline std::int16_t GroupStart(const TranslationContext &context, std::int16_t g);
inline std::int16_t GroupEnd(const TranslationContext &context, std::int16_t g);

} // namespace fexlat
