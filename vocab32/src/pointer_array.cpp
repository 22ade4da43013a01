#include "vocab32/pointer_array.h"

#include "vocab32/data_file.h"

#include <cstdlib>
#include <cstring>

namespace vocab32 {

CPointerArray::CPointerArray(std::int16_t initialCapacity, std::int16_t growth)
    : growth_(growth < 1 ? std::int16_t{1} : growth) {
    Reserve(initialCapacity);
}

CPointerArray::~CPointerArray() {
    DeleteAll();
}

void *CPointerArray::ReadElement(CDataFile &) {
    return nullptr;
}

void CPointerArray::DeleteElement(void *element) {
    delete static_cast<CBaseObject *>(element);
}

std::int16_t CPointerArray::IndexOf(const void *element) const {
    for (std::int16_t i = 0; i < count_; ++i) {
        if (storage_[i] == element) {
            return i;
        }
    }
    return -1;
}

int CPointerArray::Reserve(std::int16_t n) {
    const int g = growth_;
    const auto c = static_cast<std::int16_t>(((n + g - 1) / g) * g);
    if (c < count_) {
        return 0;
    }
    if (storage_ == nullptr) {
        if (c >= kMaxSlots) {
            return 0;
        }
        // A capacity of 0 still allocates an (empty) block.
        void **block = static_cast<void **>(std::malloc(sizeof(void *) * (c > 0 ? c : 1)));
        if (block == nullptr) {
            return 0;
        }
        storage_ = block;
        capacity_ = c;
        return 1;
    }
    if (c == capacity_) {
        return 1;
    }
    if (c <= 0 || c >= kMaxSlots) {
        return 0;
    }
    void **block = static_cast<void **>(std::malloc(sizeof(void *) * c));
    if (block == nullptr) {
        return 0;
    }
    if (count_ > 0) {
        std::memcpy(block, storage_, sizeof(void *) * count_);
    }
    std::free(storage_);
    storage_ = block;
    capacity_ = c;
    return 1;
}

int CPointerArray::GrowForInsertion() {
    if (storage_ != nullptr && count_ + 1 < capacity_) {
        return 1;
    }
    const int wanted = capacity_ + growth_;
    if (wanted >= kMaxSlots) {
        return 0;
    }
    return Reserve(static_cast<std::int16_t>(wanted));
}

int CPointerArray::IsValidIndex(std::int16_t index, bool inserting) const {
    if (index < 0) {
        return 0;
    }
    return (inserting ? index <= count_ : index < count_) ? 1 : 0;
}

int CPointerArray::InsertAt(std::int16_t index, void *element) {
    if (!IsValidIndex(index, true) || !GrowForInsertion()) {
        return 0;
    }
    std::memmove(storage_ + index + 1, storage_ + index, sizeof(void *) * (count_ - index));
    storage_[index] = element;
    ++count_;
    return 1;
}

std::int16_t CPointerArray::Append(void *element) {
    const std::int16_t index = count_;
    return InsertAt(index, element) ? index : std::int16_t{-1};
}

int CPointerArray::SetAt(std::int16_t index, void *element) {
    if (index == count_) {
        return Append(element) >= 0 ? 1 : 0;
    }
    if (!IsValidIndex(index, false)) {
        return 0;
    }
    storage_[index] = element;
    return 1;
}

int CPointerArray::ReplaceAt(std::int16_t index, void *element) {
    if (index == count_) {
        return Append(element) >= 0 ? 1 : 0;
    }
    if (!IsValidIndex(index, false)) {
        return 0;
    }
    DeleteElement(storage_[index]);
    storage_[index] = element;
    return 1;
}

int CPointerArray::DetachAt(std::int16_t index) {
    if (!IsValidIndex(index, false)) {
        return 0;
    }
    std::memmove(storage_ + index, storage_ + index + 1, sizeof(void *) * (count_ - index - 1));
    --count_;
    if (count_ == 0) {
        FreeStorage();
    }
    return 1;
}

int CPointerArray::DeleteAt(std::int16_t index) {
    if (!IsValidIndex(index, false)) {
        return 0;
    }
    DeleteElement(storage_[index]);
    return DetachAt(index);
}

int CPointerArray::MoveItem(std::int16_t from, std::int16_t to) {
    if (from == to || to == from + 1 || !IsValidIndex(from, false) || !IsValidIndex(to, true)) {
        return 0;
    }
    if (!GrowForInsertion()) {
        return 0;
    }
    void *element = storage_[from];
    if (to > from) {
        std::memmove(storage_ + from, storage_ + from + 1, sizeof(void *) * (to - from - 1));
        storage_[to - 1] = element;
    } else {
        std::memmove(storage_ + to + 1, storage_ + to, sizeof(void *) * (from - to));
        storage_[to] = element;
    }
    return 1;
}

void CPointerArray::DeleteAll() {
    for (std::int16_t i = 0; i < count_; ++i) {
        DeleteElement(storage_[i]);
    }
    FreeStorage();
}

void CPointerArray::FreeStorage() {
    std::free(storage_);
    storage_ = nullptr;
    count_ = 0;
    capacity_ = 0;
}

void *CPointerArray::At(std::int16_t index) const {
    return IsValidIndex(index, false) ? storage_[index] : nullptr;
}

void CPointerArray::ForEach(ElementFunction function, void *a, void *b) const {
    if (function == nullptr) {
        return;
    }
    for (std::int16_t i = 0; i < count_; ++i) {
        function(storage_[i], a, b);
    }
}

void *CPointerArray::FindFirst(ElementTest test, void *a, void *b) const {
    if (test == nullptr) {
        return nullptr;
    }
    for (std::int16_t i = 0; i < count_; ++i) {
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

namespace {

// One little-endian 16-bit number; the result is the number of bytes read.
int ReadInt16(CDataFile &stream, std::int16_t &value) {
    unsigned char bytes[2] = {0, 0};
    const std::int32_t got = stream.Read(bytes, 2);
    value = static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
    return got < 0 ? 0 : got;
}

} // namespace

int CPointerArray::Load(CDataFile &stream) {
    DeleteAll();
    std::int16_t count = 0;
    std::int16_t capacity = 0;
    std::int16_t growth = 0;
    for (std::int16_t *field : {&count, &capacity, &growth}) {
        const int got = ReadInt16(stream, *field);
        if (got < 2) {
            return got;
        }
    }
    growth_ = growth < 1 ? std::int16_t{1} : growth;
    if (count == 0) {
        return Reserve(capacity);
    }
    if (!Reserve(count)) {
        return 0;
    }
    for (std::int16_t i = 0; i < count; ++i) {
        storage_[i] = ReadElement(stream);
        count_ = static_cast<std::int16_t>(i + 1);
    }
    return count_;
}

std::int16_t CSortedArray::CompareKeys(const void *a, const void *b) const {
    const int d = std::strcmp(static_cast<const char *>(a), static_cast<const char *>(b));
    return static_cast<std::int16_t>(d < 0 ? -1 : (d > 0 ? 1 : 0));
}

const void *CSortedArray::KeyOf(const void *element) const {
    return element;
}

int CSortedArray::Find(const void *key, std::int16_t &index) const {
    int low = 0;
    int high = Count() - 1;
    while (high >= low) {
        const int mid = (low + high) / 2;
        const std::int16_t d = CompareKeys(key, KeyOf(At(static_cast<std::int16_t>(mid))));
        if (d == 0) {
            index = static_cast<std::int16_t>(mid);
            return 1;
        }
        if (d < 0) {
            high = mid - 1;
        } else {
            low = mid + 1;
        }
    }
    index = static_cast<std::int16_t>(low);
    return 0;
}

} // namespace vocab32
