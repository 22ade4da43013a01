// Word nodes from and to the unpacked dictionary records, and the copy of a
// chunk's nodes into its sentence items: the readings of a record's text are
// its parts split at '#' (a new reading) and '&' (the next word of the same
// reading), each part paired with the next (paradigm, form) pair.
#pragma once

#include "rupair/dict_entry.h"
#include "rupair/sentence_item.h"
#include "rupair/word_list.h"

#include <cstdint>

namespace rupair {

// Fills node from entry without touching its reading storage: English form,
// CodeString and the readings appended; the entry's word and text lose their
// trailing blanks.
void FillNodeFromEntry(WordNodeBase &node, UnpackedEntry &entry);
// Fills node (readings cleared to capacity 16, growth 4) from entry.
void FromDictEntry(WordNodeBase &node, UnpackedEntry &entry);
// The same for a word node, with the end position and the token class (P, R
// and S folded to W); the token text is left empty.
void FromDictEntry(WordNode &node, UnpackedEntry &entry, std::int16_t endPosition, char tokenClass);

// The readings' text form: the parts of a reading joined by '&', '#' after
// each reading, while the part total stays within 10; at most 86 characters
// (out holds 87 bytes).
void JoinReadingTexts(const WordNodeBase &node, char *out);
// True when one more part of that text still fits the node's item: a part of its own beside
// the item's span handle, and the joined texts within 86 characters. A merge that would pass
// either leaves the words apart, since the item would lose the text that does not fit.
bool HasRoomForPart(const WordNodeBase &node, const char *text);
// The entry (or phrase record) rewritten from the node: English form,
// CodeString, joined reading texts and a pair per part (at most ten, the
// others 0).
void WordNodeToDictEntry(const WordNodeBase &node, UnpackedEntry &entry);
void WordNodeToPhraseEntry(const WordNodeBase &node, UnpackedPhraseEntry &phrase);

// Copies word nodes 1 to at most 249 into the item array the list points to
// (end position, CodeString, joined translation text, ten pairs); the class
// byte of the item after the last copied one becomes 0. count receives the
// list's word count.
void FillSentenceItems(WordList &wordList, std::int16_t &count);

} // namespace rupair
