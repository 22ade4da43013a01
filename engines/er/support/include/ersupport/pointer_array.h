// The base object and the growable array of owned element pointers on which
// the Russian pair's word lists stand.
#pragma once

#include <cstdint>
#include <memory>

namespace ersupport {

class CDataFile;

// Root of the objects that containers delete through their virtual destructor.
class CBaseObject {
public:
    CBaseObject() = default;
    CBaseObject(const CBaseObject &) = delete;
    CBaseObject &operator=(const CBaseObject &) = delete;
    virtual ~CBaseObject() = default;
};

// Storage never reaches this many slots.
inline constexpr int kPointerArraySlotLimit = 16384;

// An array of owned element pointers with a 16-bit capacity, count and growth
// step. It grows by one growth step when an insertion would take its last free
// slot, so a capacity of N holds N - 1 elements before the next step. Elements
// are released through the virtual DeleteElement; the elements of a plain
// CPointerArray are CBaseObject pointers.
class CPointerArray : public CBaseObject {
public:
    using ElementFunction = void (*)(void *element, void *a, void *b);
    using ElementTest = int (*)(void *element, void *a, void *b);

    CPointerArray(std::int16_t initialCapacity, std::int16_t growth);
    ~CPointerArray() override;

    // Makes one element from a stream; the base makes none.
    virtual void *ReadElement(CDataFile &stream);
    // Releases one element; the base deletes it as a CBaseObject.
    virtual void DeleteElement(void *element);
    // 0-based index of the first element equal to the pointer, -1 when absent.
    virtual std::int16_t IndexOf(const void *element) const;

    // 0-based operations.
    int Reserve(int n);
    int InsertAt(std::int16_t i, void *element);
    std::int16_t Append(void *element);
    int SetAt(std::int16_t i, void *element);
    int ReplaceAt(std::int16_t i, void *element);
    int DetachAt(std::int16_t i);
    int DeleteAt(std::int16_t i);
    int MoveItem(std::int16_t from, std::int16_t to);
    void DeleteAll();
    void FreeStorage();
    int IsValidIndex(std::int16_t i, bool inserting) const;
    void ForEach(ElementFunction function, void *a, void *b) const;
    void *FindFirst(ElementTest test, void *a, void *b) const;
    void *FindLast(ElementTest test, void *a, void *b) const;
    // Reads count, capacity and growth (16-bit little-endian each), then the
    // elements through ReadElement. Returns the element count; for an empty
    // array Reserve's result; 0 when reserving fails; a short read's length.
    int Load(CDataFile &stream);

    // Element at a 0-based index, null outside 0..count - 1.
    void *GetAt(std::int16_t i) const;

    // 1-based item operations, as the engines address words and items.
    std::int16_t GetCount() const { return count_; }
    void *GetItem(std::int16_t i) const;
    int InsertItem(std::int16_t i, void *element);
    int ReplaceItem(std::int16_t i, void *element);
    int DeleteItem(std::int16_t i);
    int DetachItem(std::int16_t i);
    void SwapItems(std::int16_t i, std::int16_t j);

    std::int16_t GetCapacity() const { return capacity_; }
    std::int16_t GetGrowth() const { return growth_; }

protected:
    void SetGrowth(std::int16_t growth) { growth_ = growth < 1 ? 1 : growth; }

private:
    int GrowForInsertion();

    std::int16_t capacity_ = 0;
    std::int16_t count_ = 0;
    std::int16_t growth_ = 1;
    std::unique_ptr<void *[]> storage_;
};

} // namespace ersupport
