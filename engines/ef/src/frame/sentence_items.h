// The chunk's word list flattened into the array of sentence items that the word-class rules,
// the clause passes and the French synthesis work on.
#pragma once

#include "sentence_item.h"

#include "feframework/word_items.h"

#include <cstdint>

namespace efxlat {

// Items a chunk's word list fills at most; record 250 then gets class byte 0.
inline constexpr std::int16_t kMostFilledItems = 249;

// Fills items 1..n from the Terms 1..n of the list (n at most 249): each item's code (position
// 255 a NUL), its joined translation (86 characters at most), its ten pairs and its source
// position. The class byte of record n + 1 becomes 0; n goes into count. The sentinel record 0
// and the records behind n + 1 are not written.
void FillSentenceItems(const feframework::LexColl &list, SentenceItems &items, std::int16_t &count);

} // namespace efxlat
