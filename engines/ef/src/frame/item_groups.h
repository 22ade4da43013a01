// The editing of an item's translation groups that the word-class rules and the clause passes
// share: setting and prefixing a text, putting a word in front of every group, the marker
// filters and the form-code shift, and the neighbour search by a code character. Each goes
// through the item's variant table and is written back only when the text still fits its 86
// characters; an item outside 1..itemCount is never written.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

// The item's text becomes the text and '#' (cut to 86 characters), pair 0 (paradigm, slot)
// (slot -1 keeps the old one), pairs 1 and 2 (0, 0). -1, with nothing done, when paradigm
// and slot are both -1; 0 for an item outside the chunk; else 1.
int SetItemTranslation(TranslationContext &context, int i, std::int16_t paradigm, std::int16_t slot,
                       const char *text);
// The text goes in front of the item's text (behind a leading "@", and behind a leading
// quote character of a quote item); its last character becomes byte 1 (the joining blank).
// Stored only when the result stays below 86 characters; a '\' at position 27 is cleared.
int PrefixItemText(TranslationContext &context, int i, const char *text);
// For every group: a literal word goes with a blank in front of a non-empty literal first
// part (without the blank before an empty one); otherwise the word becomes a new first part.
int PrependWordToGroups(TranslationContext &context, int i, const char *word, std::int16_t paradigm,
                        std::int16_t slot);
// The part (text, paradigm, slot) becomes the first part of every group; nothing for an empty
// text with paradigm 0 or 32000. The result of the store (0 when the text would not fit).
int PrependPartToGroups(TranslationContext &context, int i, const char *text, std::int16_t paradigm,
                        std::int16_t slot);
// The part (text, paradigm, slot) goes after the last part of every group (an item without
// parts gets it as its only one); nothing for an empty text with paradigm 0 or 32000. The
// result of the store (0 when the text would not fit).
int AppendPartToGroups(TranslationContext &context, int i, const char *text, std::int16_t paradigm,
                       std::int16_t slot);
// 1 when a comma stands before the text's last character.
int HasInnerComma(const char *text);
// 0 when no group of the item holds a marker of the set; otherwise the groups that hold none
// of them are deleted (with the flag only those that carry some other marker) on the item and
// its partner, and 1.
int KeepGroupsWithAnyMarker(TranslationContext &context, int i, const char *markers, int flag);
// Deletes every group with a marker on the item and its partner, never the last group.
int DropMarkedGroups(TranslationContext &context, int i);
// When some group holds the marker, every group loses it and, with the drop flag, the groups
// that held none are deleted (the partner alike); *out becomes 1 then.
int SelectMarkedGroup(TranslationContext &context, int i, char marker, int drop, int *out);
// Mode 1 keeps the groups with the marker (which they lose); mode 0 deletes them, except that
// the last group left only loses it. 1 when no group holds it or the item is not valid.
int FilterGroupsByMarker(TranslationContext &context, int mode, char marker, int i);
// Adds the offset to the slot of the first verb or adjective part of each group (slot 100
// becomes offset + 2, slot 1100 offset + 1002).
int AdjustGroupFormCodes(TranslationContext &context, int i, int offset);
// Keeps (keep 1) or deletes the groups with a part whose paradigm lies strictly between low
// and high; a keep that finds none, and a delete that would take every group, change nothing.
int FilterItemGroupsByParadigm(TranslationContext &context, int i, std::int16_t low,
                               std::int16_t high, int keep);
// The first item whose code position p - 1 holds a character of the set: leftwards (direction
// 1) from i - offset down to i - window, not at or before the clause start; rightwards from
// i + offset up to i + window, before the first sentence mark among items i..i + window - 1
// (else up to the count). 0 when none.
int FindNeighbourByFeature(TranslationContext &context, int i, int offset, int window,
                           int direction, int p, const char *set);

} // namespace efxlat
