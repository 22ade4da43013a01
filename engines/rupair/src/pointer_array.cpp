#include "rupair/pointer_array.h"

namespace rupair {

namespace {

// A 1-based number as a 0-based index; numbers below 1 become -1, never valid.
std::int16_t ToIndex(std::int16_t number) {
    return number < 1 ? static_cast<std::int16_t>(-1) : static_cast<std::int16_t>(number - 1);
}

} // namespace

int CPointerArray::InsertItem(std::int16_t i, void *element) {
    return InsertAt(ToIndex(i), element);
}

int CPointerArray::ReplaceItem(std::int16_t i, void *element) {
    return ReplaceAt(ToIndex(i), element);
}

int CPointerArray::DeleteItem(std::int16_t i) {
    return DeleteAt(ToIndex(i));
}

int CPointerArray::DetachItem(std::int16_t i) {
    return DetachAt(ToIndex(i));
}

void CPointerArray::SwapItems(std::int16_t i, std::int16_t j) {
    SwapAt(ToIndex(i), ToIndex(j));
}

} // namespace rupair
