// The position map of the engine frame, and how the Russian pair's word
// list and sentence items take their span handles from it.
#pragma once

#include "rupair/sentence_item.h"
#include "rupair/word_list.h"

#include "tvframe/position_map.h"

#include <cstdint>
#include <span>

namespace rupair {

using tvframe::AlignmentPair;
using tvframe::kFirstSpanHandle;
using tvframe::kMapChars;
using tvframe::kMapPairs;
using tvframe::kMapSpans;
using tvframe::kNoSpan;
using tvframe::MapWordsToSource;
using tvframe::PositionMap;
using tvframe::SourceSpan;

// Puts word i's handle into the tenth pair of item i (items 1..count) when
// that pair is unused.
void StoreItemHandles(PositionMap &map, std::span<const std::int32_t> handles,
                      SentenceItemArray &items, int count);

// The same on a chunk's word list: every node's positionHandle is set, and
// item i takes node i's handle.
void MapWordsToSource(PositionMap &map, rupair::WordList &wordList);
void StoreItemHandles(PositionMap &map, const rupair::WordList &wordList, SentenceItemArray &items,
                      int count);

} // namespace rupair
