// The record a verb group is synthesised with, and the small accessors of
// order-list entries that the verb-group rules share. Entry k covers the
// work-area items orderItems[k-1] + 1 .. orderItems[k]; position j of entry k
// is byte j + 1 of its order code. An entry outside 0..110 reads as blanks
// and is never written.
#pragma once

#include "item_services.h"
#include "rupair/code_positions.h"
#include "synthesis_context.h"
#include "work_area.h"

#include <array>
#include <cstdint>
#include <span>

namespace regenmod {

// The complement slots of a clause (entries, 0 none).
struct ComplementSlots {
    int objectEntry = 0;
    int indirectEntry = 0;
    int prepositionalEntry = 0;
    int secondEntry = 0;
};

struct VerbGroupState {
    // Byte 0 unused, bytes 1..30 the group's code positions 0..29.
    std::array<char, kOrderCodeSize> code{};
    char requiredCase = '0';
    std::int16_t foundEntry = 0;
    std::int16_t subjectEntry = 0;
    char subjectNumber = 'e';
    char subjectGender = 'm';
    ComplementSlots slots;
    std::int32_t noSubjectPromoted = 1;
    char adverbialMark = ' ';
    std::array<char, kSlotTextSize> savedWord{};
};

// Position pos of a 31-byte code (byte pos + 1); a blank for a null code.
inline char CodePos(const char *code, int pos) {
    return code != nullptr ? code[pos + 1] : ' ';
}

inline bool IsEntry(int k) {
    return k >= 0 && k < kOrderEntries;
}

inline char EntryPos(const SynthesisContext &context, int k, int pos) {
    return IsEntry(k) ? context.orderCodes[static_cast<std::size_t>(k)][pos + 1] : ' ';
}

inline void SetEntryPos(SynthesisContext &context, int k, int pos, char c) {
    if (IsEntry(k))
        context.orderCodes[static_cast<std::size_t>(k)][pos + 1] = c;
}

inline char EntryClass(const SynthesisContext &context, int k) {
    return EntryPos(context, k, rupair::kCodeClass);
}

inline const char *EntryCode(const SynthesisContext &context, int k) {
    return IsEntry(k) ? context.orderCodes[static_cast<std::size_t>(k)].data() : nullptr;
}

inline int FirstItemOf(const SynthesisContext &context, int k) {
    return k >= 1 && IsEntry(k) ? context.orderItems[static_cast<std::size_t>(k - 1)] + 1 : 0;
}

inline int LastItemOf(const SynthesisContext &context, int k) {
    return k >= 1 && IsEntry(k) ? context.orderItems[static_cast<std::size_t>(k)] : 0;
}

inline bool IsSingleEntry(const SynthesisContext &context, int k) {
    return k >= 1 && FirstItemOf(context, k) == LastItemOf(context, k);
}

// The text of a work-area item with its capacity; empty outside 1..250.
inline std::span<char> ItemText(SynthesisContext &context, int item) {
    if (!IsEditableItem(context, item))
        return {};
    return {context.workArea->texts[static_cast<std::size_t>(item)].data(), kSlotTextSize};
}

// The text of an item or "" when it is no editable slot.
inline const char *ItemTextOr(const SynthesisContext &context, int item) {
    return IsEditableItem(context, item)
               ? context.workArea->texts[static_cast<std::size_t>(item)].data()
               : "";
}

// The capital mark (work-area code position 29) of an item, null outside 1..250.
inline char *CapitalMarkOf(SynthesisContext &context, int item) {
    return IsEditableItem(context, item)
               ? &context.workArea->codes[static_cast<std::size_t>(item)][30]
               : nullptr;
}

// The work-area code of an item (31 bytes), null outside 1..250.
inline const char *ItemCode(const SynthesisContext &context, int item) {
    return IsEditableItem(context, item)
               ? context.workArea->codes[static_cast<std::size_t>(item)].data()
               : nullptr;
}

inline PairTriple *ItemPair(SynthesisContext &context, int item, int j) {
    return IsEditableItem(context, item) && j >= 1 && j < kSlotTriples
               ? &context.workArea
                      ->pairs[static_cast<std::size_t>(item)][static_cast<std::size_t>(j)]
               : nullptr;
}

// A work-area code is marked 'h' at position 5 or 0 (an hour).
inline bool IsHMarkedCode(const char *code) {
    return code != nullptr && (CodePos(code, 5) == 'h' || CodePos(code, rupair::kCodeClass) == 'h');
}

// The letters of time nouns; the character 0 counts as one.
bool IsTimeNoun(char c);

// Entry k agrees with case c in mode m (its case and number letters).
bool EntryAgrees(const SynthesisContext &context, int k, char c, int mode);

// The whole new text prefix + old text of item, set only when it fits in the
// 86 characters of an item; 1 when set. The old text stays otherwise.
int PrefixRawText(SynthesisContext &context, int item, const char *prefix);
// Replaces the text of an item when it fits (no pairs change); 1 when set.
int ReplaceItemText(SynthesisContext &context, int item, const char *text);

// PrefixWordToItem with word on the first item of entry k, with that item's
// capital mark.
void PrefixWordToEntry(SynthesisContext &context, int k, const char *word);

// A fixed text (paradigm 32000, form 0) on an item.
void SetFixedText(SynthesisContext &context, int item, const char *text);

// The FLEX bound of a base number (15 nouns, 16 adjectives, 17 verbs).
std::int16_t FlexBound(int base);

} // namespace regenmod
