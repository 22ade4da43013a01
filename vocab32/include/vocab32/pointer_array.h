// Growable arrays of owned element pointers: the shared array, and the sorted array that
// VOCAB32's tables use.
#pragma once

#include "tvcommon/pointer_array.h"
#include "vocab32/base_object.h"

#include <cstdint>

namespace vocab32 {

// The shared growable array of owned element pointers, with 0-based indexes.
using CPointerArray = tvcommon::CPointerArray;

// Elements in ascending key order, kept so by whoever inserts them.
class CSortedArray : public CPointerArray {
public:
    using CPointerArray::CPointerArray;

    // Byte-wise comparison of two zero-terminated strings.
    virtual std::int16_t CompareKeys(const void *a, const void *b) const;
    // Binary search: 1 with the index of an equal element, or 0 with the index
    // at which the key would be inserted.
    virtual int Find(const void *key, std::int16_t &index) const;
    // The key of an element; the base takes the element as its own string.
    virtual const void *KeyOf(const void *element) const;
};

} // namespace vocab32
