// Growable arrays of owned element pointers.
//
// Counts, capacities and indexes are signed 16-bit values as in the stored
// layout; the storage never reaches kMaxSlots slots.
#pragma once

#include "vocab32/base_object.h"

#include <cstdint>

namespace vocab32 {

class CDataFile;

// A subclass that overrides DeleteElement calls DeleteAll in its own
// destructor: by the time the base destructor runs, the override is gone.
class CPointerArray : public CBaseObject {
public:
    // A slot counted as four bytes may not take more than 65535 bytes of storage.
    static constexpr int kMaxSlots = 16384;

    using ElementFunction = void (*)(void *element, void *a, void *b);
    using ElementTest = int (*)(void *element, void *a, void *b);

    CPointerArray(std::int16_t initialCapacity, std::int16_t growth);
    ~CPointerArray() override;
    CPointerArray(const CPointerArray &) = delete;
    CPointerArray &operator=(const CPointerArray &) = delete;

    // Makes one element from a stream; the base makes none.
    virtual void *ReadElement(CDataFile &stream);
    // Releases one element; the base deletes it as a CBaseObject.
    virtual void DeleteElement(void *element);
    // 0-based index of the first element equal to the pointer, -1 when absent.
    virtual std::int16_t IndexOf(const void *element) const;

    int Reserve(std::int16_t n);
    int InsertAt(std::int16_t index, void *element);
    std::int16_t Append(void *element);
    int SetAt(std::int16_t index, void *element);
    int ReplaceAt(std::int16_t index, void *element);
    int DetachAt(std::int16_t index);
    int DeleteAt(std::int16_t index);
    int MoveItem(std::int16_t from, std::int16_t to);
    void DeleteAll();
    void FreeStorage();
    int IsValidIndex(std::int16_t index, bool inserting) const;
    void ForEach(ElementFunction function, void *a, void *b) const;
    void *FindFirst(ElementTest test, void *a, void *b) const;
    void *FindLast(ElementTest test, void *a, void *b) const;
    // Reads count, capacity and growth (16-bit little-endian each), then the
    // elements through ReadElement.
    int Load(CDataFile &stream);

    std::int16_t Count() const { return count_; }
    std::int16_t Capacity() const { return capacity_; }
    std::int16_t Growth() const { return growth_; }
    bool HasStorage() const { return storage_ != nullptr; }
    // The element at a valid index, null otherwise.
    void *At(std::int16_t index) const;
    template <class T> T *AtAs(std::int16_t index) const { return static_cast<T *>(At(index)); }

private:
    int GrowForInsertion();

    std::int16_t capacity_ = 0;
    std::int16_t count_ = 0;
    std::int16_t growth_ = 1;
    void **storage_ = nullptr;
};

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
