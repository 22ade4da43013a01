// The source spans of this engine's words: each Term gets the span of the request text it
// came from, and each item carries its Term's span to the output in its tenth pair.
#pragma once

#include "feframework/position_map.h"
#include "frame/sentence_item.h"

#include <cstdint>

namespace efxlat {

// Gives every Term of the list its span: from its own start (spanStart) when it has one,
// else from the end of the words before, to its source position. A Term with an empty range
// shares the span before; one whose characters have no input position gets 0.
void RegisterTermSpans(feframework::PositionMap &map, feframework::LexColl &list);
// For items 1..count with Term i: the Term's span takes its word tag, and the item, when its
// ninth and tenth paradigm numbers are free, takes the span in the tenth (form code 0).
void BindSentenceItems(feframework::PositionMap &map, const feframework::LexColl &list,
                       SentenceItems &items, std::int16_t count);

} // namespace efxlat
