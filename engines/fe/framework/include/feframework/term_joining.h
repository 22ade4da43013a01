// Two small operations on word items that no stage of the engine calls yet: joining the
// translation of one Term onto another, and the value pass-through.
#pragma once

#include "feframework/word_items.h"

#include <cstdint>

namespace feframework {

// Joins the translation of the Term at positionB onto the Term at positionA (1-based): the
// last part of A's last variant takes the text of B's first part directly behind its own (cut
// at 86 characters) with B's paradigm and form code; B's further parts are added at the end of
// every variant of A, and B's further variants are copied behind A's. 1, or 0 (nothing
// changed) when a position names no Term or a Term has no variant with a part.
int AppendItemTranslation(LexColl &list, std::int16_t positionA, std::int16_t positionB);

// The value unchanged.
inline std::int32_t PassThroughValue(std::int32_t value) {
    return value;
}

} // namespace feframework
