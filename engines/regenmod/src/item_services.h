// The editing of an item's translation in the work area (its groups of
// alternatives, its words and their paradigm/form pairs) and the append to
// the order list. Items are work-area slots 1..250; a slot outside that range
// is never read or written. No edit writes more than 86 characters or more
// than ten pairs: an edit whose result would not fit leaves the item as it
// was.
#pragma once

#include "synthesis_context.h"
#include "work_area.h"

#include <array>
#include <cstdint>
#include <span>

namespace regenmod {

// Pairs 1..10 of a slot (index 0 unused).
using ItemPairs = std::array<PairTriple, kSlotTriples>;

inline constexpr std::int16_t kFixedParadigm = 32000;    // a fixed text, not inflected
inline constexpr int kMaxTextLength = kSlotTextSize - 1; // 86 characters

// 1 when item is a slot of the work area that may be edited (1..250).
bool IsEditableItem(const SynthesisContext &context, int item);

// Keeps the groups whose mark equals mark: a group's mark is '1' when one of
// its words has a paradigm strictly between low and high, else a blank.
// 1 when the item changed, 0 when no group would be left.
int SelectVariantsByParadigm(SynthesisContext &context, int item, std::int16_t low,
                             std::int16_t high, char mark);
// Keeps the groups in which some word has the form code ("]" also ends a word).
void KeepGroupsWithForm(SynthesisContext &context, int item, std::int16_t form);
// keep 1: keeps the groups holding the marker and takes the marker out of
// them; keep 0: drops those groups. 1 changed, 0 not.
int FilterGroupsByMarker(SynthesisContext &context, int keep, char marker, int item);
// text + "#" becomes the item's text; pair 1 := (paradigm, form), pairs 2
// and 3 := (0, 0). A null text counts as empty and is reported in a box.
void SetItemTranslation(SynthesisContext &context, int item, std::int16_t paradigm,
                        std::int16_t form, const char *text);
void SetAllFormCodes(SynthesisContext &context, int item, std::int16_t form);
// In each group the first word with a verb paradigm gets delta added to its
// form code.
void ShiftVerbFormCode(SynthesisContext &context, int item, std::int16_t delta);
void SetVerbFormCodes(SynthesisContext &context, int item, std::int16_t form);
// A trailing blank of word is removed (in the caller's string); every group
// gets "&" + word before its "#", the new word the given pair.
void AppendWordToGroups(SynthesisContext &context, int item, char *word, std::int16_t paradigm,
                        std::int16_t form);
// word + "&" + text; pairs move up one and pair 1 := (paradigm, form).
void PrependWord(SynthesisContext &context, int item, const char *word, std::int16_t paradigm,
                 std::int16_t form);
// PrependWord on the item after the item of order entry entry - 1.
void PrependWordAtEntry(SynthesisContext &context, int entry, const char *word,
                        std::int16_t paradigm, std::int16_t form);
// Removes the first word (up to and including the first "&") and moves pairs
// 2..10 down to 1..9; a text without "&" stays.
void RemoveFirstWord(std::span<char> text, ItemPairs &pairs);
void RemoveFirstWordOfItem(SynthesisContext &context, int item);
// Removes every word equal to word with that form code; 1 when changed.
int RemoveWordWithForm(std::span<char> text, ItemPairs &pairs, const char *word, std::int16_t form);
// Puts word in front of text ("#" and "@#" are replaced); a trailing blank of
// word is removed in the caller's string. text is a NUL-terminated buffer
// whose span is its capacity; a result that does not fit leaves it alone.
void PrefixWordToText(char *word, std::span<char> text, std::int16_t paradigm);
int HasSeveralWords(const char *text);
// Appends (item, code bytes 1..30) to the order list; nothing past 108 entries.
void PushOrderedItem(SynthesisContext &context, std::int16_t item, const char *code);

} // namespace regenmod
