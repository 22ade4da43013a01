// A growable array of owned element pointers.
//
// Counts, capacities and indexes are signed 16-bit values as in the stored layout; the
// storage never reaches kMaxSlots slots. All operations here take 0-based indexes; the
// libraries that address elements otherwise (the Russian pair's 1-based items) add their
// operations in a derived class.
#pragma once

#include "tvcommon/base_object.h"

#include <array>
#include <cstdint>

namespace tvcommon {

class CDataFile;

// The array grows by one growth step when an insertion would take its last free slot, so a
// capacity of N holds N - 1 elements before the next step. Elements are released through the
// virtual DeleteElement; the elements of a plain CPointerArray are CBaseObject pointers. A
// subclass that overrides DeleteElement calls DeleteAll in its own destructor: by the time
// the base destructor runs, the override is gone. Up to kInlineSlots elements live inside
// the array itself, whatever its capacity: the word lists make and drop thousands of small
// arrays a chunk, and those never go to the system allocator.
class CPointerArray : public CBaseObject {
public:
    // A slot counted as four bytes may not take more than 65535 bytes of storage.
    static constexpr int kMaxSlots = 16384;
    // Elements up to this many take no allocation.
    static constexpr int kInlineSlots = 4;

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

    // Capacity n rounded up to the growth step; 0 when that is below the count, negative, at
    // the slot limit, or (with storage) zero.
    int Reserve(int n);
    int InsertAt(std::int16_t index, void *element);
    // The new element's index, -1 when the array cannot grow.
    std::int16_t Append(void *element);
    // Stores without releasing the old element; the count appends.
    int SetAt(std::int16_t index, void *element);
    // Stores and releases the old element; the count appends.
    int ReplaceAt(std::int16_t index, void *element);
    int DetachAt(std::int16_t index);
    int DeleteAt(std::int16_t index);
    // Moves the element at from so that it stands before the element now at to.
    int MoveItem(std::int16_t from, std::int16_t to);
    void DeleteAll();
    void FreeStorage();
    int IsValidIndex(std::int16_t i, bool inserting) const {
        return i >= 0 && (inserting ? i <= count_ : i < count_) ? 1 : 0;
    }
    void ForEach(ElementFunction function, void *a, void *b) const;
    void *FindFirst(ElementTest test, void *a, void *b) const;
    void *FindLast(ElementTest test, void *a, void *b) const;
    // Reads count, capacity and growth (16-bit little-endian each), then the elements
    // through ReadElement. Returns the element count; for an empty array Reserve's result;
    // 0 when reserving fails; a short read's length.
    int Load(CDataFile &stream);

    std::int16_t Count() const { return count_; }
    std::int16_t Capacity() const { return capacity_; }
    std::int16_t Growth() const { return growth_; }
    bool HasStorage() const { return storage_ != nullptr; }
    // The element at a valid index, null otherwise.
    void *At(std::int16_t i) const {
        // The count is never negative: one unsigned compare bounds i to 0..count - 1.
        return static_cast<std::uint16_t>(i) < static_cast<std::uint16_t>(count_) ? storage_[i]
                                                                                  : nullptr;
    }
    template <class T> T *AtAs(std::int16_t index) const { return static_cast<T *>(At(index)); }

protected:
    void SetGrowth(std::int16_t growth) { growth_ = growth < 1 ? std::int16_t{1} : growth; }
    // Exchanges two elements at valid indexes.
    void SwapAt(std::int16_t a, std::int16_t b);

private:
    // Room for one more element: the capacity grown by a step when the insertion would take
    // its last free slot, and slots for it.
    int GrowForInsertion();
    // Slots for n elements (n at most the capacity): the inline slots, or a heap block of the
    // whole capacity once n outgrows them.
    int EnsureSlots(int n);
    bool OnHeap() const { return storage_ != nullptr && storage_ != inline_.data(); }

    std::int16_t capacity_ = 0;
    std::int16_t count_ = 0;
    std::int16_t growth_ = 1;
    // The slots: inline_ (while the elements fit there, whatever the capacity), a heap block
    // of capacity_ slots, or none.
    void **storage_ = nullptr;
    std::array<void *, kInlineSlots> inline_;
};

} // namespace tvcommon
