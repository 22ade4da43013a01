/*
 * Keeps a list of owned pointers in either the inline slots or a heap block, with storage_
 * pointing at whichever is in use. Insertions pass through GrowForInsertion, which raises the
 * capacity with Reserve and then lets EnsureSlots supply real slots. Capacity is therefore partly
 * a promise: it can exceed the inline slots while no heap block exists. Removing the last element
 * or emptying the array drops storage and capacity to zero but keeps the growth step.
 */
#include "tvcommon/pointer_array.h"

#include "tvcommon/data_file.h"

#include <cstring>
#include <memory>
#include <new>
#include <utility>

namespace tvcommon {

namespace {

constexpr int kHeaderFieldBytes = 2;

} // namespace

CPointerArray::CPointerArray(std::int16_t initialCapacity, std::int16_t growth) {
    // The growth step must be set first, since Reserve rounds by it; SetGrowth keeps it at 1 or
    // more, so the division there is never by zero.
    SetGrowth(growth);
    Reserve(initialCapacity);
}

CPointerArray::~CPointerArray() {
    // Virtual calls made here reach this class's DeleteElement, not a subclass's.
    DeleteAll();
}

void *CPointerArray::ReadElement(CDataFile &) {
    return nullptr;
}

void CPointerArray::DeleteElement(void *element) {
    delete static_cast<CBaseObject *>(element);
}

// Compares addresses, not contents, so a null argument finds the first null element.
std::int16_t CPointerArray::IndexOf(const void *element) const {
    for (int i = 0; i < count_; ++i) {
        if (storage_[i] == element) {
            return static_cast<std::int16_t>(i);
        }
    }
    return -1;
}

int CPointerArray::Reserve(int n) {
    // Rounds up to a multiple of the growth step: n = 5 with growth 4 gives (5 + 3) / 4 * 4 = 8.
    const int c = (n + growth_ - 1) / growth_ * growth_;
    if (c < count_ || c < 0 || c >= kMaxSlots) {
        return 0;
    }
    if (storage_ == nullptr) {
        // The elements start in the inline slots; EnsureSlots moves them out when they
        // outgrow those.
        storage_ = inline_.data();
        capacity_ = static_cast<std::int16_t>(c);
        return 1;
    }
    if (c == capacity_) {
        return 1;
    }
    if (c == 0) {
        return 0;
    }
    // Only a heap block has to be resized. While the elements are inline just the capacity number
    // changes, and shrinking to kInlineSlots or fewer brings them back inline; they fit because c
    // is not below the count. A failed allocation leaves the array as it was.
    if (OnHeap()) {
        void **slots = c <= kInlineSlots ? inline_.data()
                                         : new (std::nothrow) void *[static_cast<std::size_t>(c)];
        if (slots == nullptr) {
            return 0;
        }
        std::memcpy(slots, storage_, sizeof(void *) * static_cast<std::size_t>(count_));
        delete[] storage_;
        storage_ = slots;
    }
    capacity_ = static_cast<std::int16_t>(c);
    return 1;
}

// Expects storage_ to be set, so Reserve must have succeeded before. The block gets the full
// capacity_, not n, so later insertions up to that capacity need no further allocation.
int CPointerArray::EnsureSlots(int n) {
    if (OnHeap() || n <= kInlineSlots) {
        return 1;
    }
    void **slots = new (std::nothrow) void *[static_cast<std::size_t>(capacity_)];
    if (slots == nullptr) {
        return 0;
    }
    std::memcpy(slots, storage_, sizeof(void *) * static_cast<std::size_t>(count_));
    storage_ = slots;
    return 1;
}

int CPointerArray::GrowForInsertion() {
    // With capacity 8 and 7 elements, 7 + 1 >= 8 triggers the step, so the eighth element goes in
    // only after growing. At the slot limit Reserve refuses, and the insertion fails with the
    // array unchanged.
    if (count_ + 1 >= capacity_ && !Reserve(capacity_ + growth_)) {
        return 0;
    }
    return EnsureSlots(count_ + 1);
}

int CPointerArray::InsertAt(std::int16_t i, void *element) {
    if (!IsValidIndex(i, true) || !GrowForInsertion()) {
        return 0;
    }
    std::memmove(&storage_[i + 1], &storage_[i],
                 sizeof(void *) * static_cast<std::size_t>(count_ - i));
    storage_[i] = element;
    ++count_;
    return 1;
}

std::int16_t CPointerArray::Append(void *element) {
    const std::int16_t index = count_;
    return InsertAt(index, element) ? index : static_cast<std::int16_t>(-1);
}

int CPointerArray::SetAt(std::int16_t i, void *element) {
    if (!IsValidIndex(i, true)) {
        return 0;
    }
    if (i == count_) {
        return InsertAt(i, element);
    }
    storage_[i] = element;
    return 1;
}

// The new element is in place before the old one is released, so DeleteElement never sees the old
// pointer in that slot.
int CPointerArray::ReplaceAt(std::int16_t i, void *element) {
    if (!IsValidIndex(i, true)) {
        return 0;
    }
    if (i == count_) {
        return InsertAt(i, element);
    }
    void *old = storage_[i];
    storage_[i] = element;
    DeleteElement(old);
    return 1;
}

int CPointerArray::DetachAt(std::int16_t i) {
    if (!IsValidIndex(i, false)) {
        return 0;
    }
    std::memmove(&storage_[i], &storage_[i + 1],
                 sizeof(void *) * static_cast<std::size_t>(count_ - i - 1));
    --count_;
    if (count_ == 0) {
        // The next insertion starts again in the inline slots, with a capacity of one growth step.
        FreeStorage();
    }
    return 1;
}

int CPointerArray::DeleteAt(std::int16_t i) {
    if (!IsValidIndex(i, false)) {
        return 0;
    }
    void *element = storage_[i];
    // DetachAt may free the storage, so the pointer is saved beforehand and released only once it
    // is out of the array.
    DetachAt(i);
    DeleteElement(element);
    return 1;
}

// Moving to its own place or to just behind itself would change nothing and answers 0. A move asks
// for room as an insertion does, so it can raise the capacity, or fail when that is refused,
// though the count stays the same.
int CPointerArray::MoveItem(std::int16_t from, std::int16_t to) {
    if (!IsValidIndex(from, false) || !IsValidIndex(to, true) || from == to || to == from + 1) {
        return 0;
    }
    if (!GrowForInsertion()) {
        return 0;
    }
    void *element = storage_[from];
    // Taking the element out shifts the target down by one when moving forward. In A B C D E, from
    // 1 to 4 slides C and D down and puts B at index 3, giving A C D B E; from 3 to 1 gives A D B
    // C E.
    if (to > from) {
        std::memmove(&storage_[from], &storage_[from + 1],
                     sizeof(void *) * static_cast<std::size_t>(to - from - 1));
        storage_[to - 1] = element;
    } else {
        std::memmove(&storage_[to + 1], &storage_[to],
                     sizeof(void *) * static_cast<std::size_t>(from - to));
        storage_[to] = element;
    }
    return 1;
}

void CPointerArray::DeleteAll() {
    // The elements leave the array before they are released, so a release
    // never sees a half-emptied array.
    const int n = count_;
    // Takes over the heap block so that it outlives the release loop. Inline elements are copied
    // out instead, because a release that inserts into this array would overwrite those slots.
    std::unique_ptr<void *[]> heap(OnHeap() ? storage_ : nullptr);
    std::array<void *, kInlineSlots> kept;
    void **elements = storage_;
    if (heap == nullptr && n > 0) {
        std::memcpy(kept.data(), storage_, sizeof(void *) * static_cast<std::size_t>(n));
        elements = kept.data();
    }
    storage_ = nullptr;
    count_ = 0;
    capacity_ = 0;
    for (int i = 0; i < n; ++i) {
        DeleteElement(elements[i]);
    }
}

void CPointerArray::FreeStorage() {
    if (OnHeap()) {
        delete[] storage_;
    }
    storage_ = nullptr;
    count_ = 0;
    capacity_ = 0;
}

void CPointerArray::ForEach(ElementFunction function, void *a, void *b) const {
    if (function == nullptr) {
        return;
    }
    // The count and storage are read afresh at each step, so a function that removes the current
    // element makes the walk skip the one after it.
    for (int i = 0; i < count_; ++i) {
        function(storage_[i], a, b);
    }
}

void *CPointerArray::FindFirst(ElementTest test, void *a, void *b) const {
    if (test == nullptr) {
        return nullptr;
    }
    for (int i = 0; i < count_; ++i) {
        if (test(storage_[i], a, b) != 0) {
            return storage_[i];
        }
    }
    return nullptr;
}

void *CPointerArray::FindLast(ElementTest test, void *a, void *b) const {
    if (test == nullptr) {
        return nullptr;
    }
    for (int i = count_ - 1; i >= 0; --i) {
        if (test(storage_[i], a, b) != 0) {
            return storage_[i];
        }
    }
    return nullptr;
}

int CPointerArray::Load(CDataFile &stream) {
    DeleteAll();
    std::int16_t header[3] = {};
    for (std::int16_t &field : header) {
        unsigned char bytes[kHeaderFieldBytes] = {};
        const int got = stream.Read(bytes, kHeaderFieldBytes);
        if (got < kHeaderFieldBytes) {
            // The array is already empty at this point, and the answer is 0 or 1, the bytes
            // obtained for the broken field.
            return got < 0 ? 0 : got;
        }
        // Low byte first: 0x2C 0x01 gives 300.
        field = static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
    }
    const std::int16_t count = header[0];
    const std::int16_t capacity = header[1];
    SetGrowth(header[2]);
    if (count == 0) {
        return Reserve(capacity);
    }
    // The stored capacity matters only for an empty array; otherwise the count is rounded up by
    // the loaded growth step, so 5 elements with growth 4 get capacity 8. EnsureSlots must follow,
    // as Reserve alone may leave only the inline slots.
    if (count < 0 || !Reserve(count) || !EnsureSlots(count)) {
        return 0;
    }
    // The elements go into the reserved slots as they are read; a missing element is null.
    for (int i = 0; i < count; ++i) {
        storage_[i] = ReadElement(stream);
        // The count advances with each element, so it covers only slots already filled, including
        // those holding null.
        count_ = static_cast<std::int16_t>(i + 1);
    }
    return count_;
}

void CPointerArray::SwapAt(std::int16_t a, std::int16_t b) {
    if (IsValidIndex(a, false) && IsValidIndex(b, false)) {
        std::swap(storage_[a], storage_[b]);
    }
}

} // namespace tvcommon
