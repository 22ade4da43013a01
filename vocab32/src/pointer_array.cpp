/*
 * Finds a key in a sorted array by binary search, taking each probed element itself as its key and
 * ordering keys by strcmp.
 */
#include "vocab32/pointer_array.h"

#include <cstring>

namespace vocab32 {

std::int16_t CSortedArray::CompareKeys(const void *a, const void *b) const {
    const int d = std::strcmp(static_cast<const char *>(a), static_cast<const char *>(b));
    return static_cast<std::int16_t>(d < 0 ? -1 : (d > 0 ? 1 : 0));
}

const void *CSortedArray::KeyOf(const void *element) const {
    return element;
}

// On a miss index is where the key would go to keep the order: in a, c, e, a search for d gives 2.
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
