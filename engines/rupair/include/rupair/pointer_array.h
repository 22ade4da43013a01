// The base object and the growable array of owned element pointers on which the Russian
// pair's word lists stand: the shared array with the 1-based item operations and the
// accessor names of the engines.
#pragma once

#include "tvcommon/base_object.h"
#include "tvcommon/pointer_array.h"

#include <cstdint>

namespace rupair {

using CBaseObject = tvcommon::CBaseObject;

// Storage never reaches this many slots.
inline constexpr int kPointerArraySlotLimit = tvcommon::CPointerArray::kMaxSlots;

class CPointerArray : public tvcommon::CPointerArray {
public:
    using tvcommon::CPointerArray::CPointerArray;

    // Element at a 0-based index, null outside 0..count - 1.
    void *GetAt(std::int16_t i) const { return At(i); }
    std::int16_t GetCount() const { return Count(); }
    std::int16_t GetCapacity() const { return Capacity(); }
    std::int16_t GetGrowth() const { return Growth(); }

    // 1-based item operations, as the engines address words and items. A number outside
    // 1..count (1..count + 1 for an insertion) does nothing and gives null or 0.
    void *GetItem(std::int16_t i) const {
        return i < 1 ? nullptr : At(static_cast<std::int16_t>(i - 1));
    }
    int InsertItem(std::int16_t i, void *element);
    int ReplaceItem(std::int16_t i, void *element);
    int DeleteItem(std::int16_t i);
    int DetachItem(std::int16_t i);
    void SwapItems(std::int16_t i, std::int16_t j);
};

} // namespace rupair
