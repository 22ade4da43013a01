// The allocations a context makes when it is built. Each asks AllocationRefused first, so
// that a test can make the n-th of them fail and see that nothing is left behind.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace feframework {

// True when this allocation is to fail (the countdown set by RefuseAllocation reached it).
bool AllocationRefused();
// Makes the n-th allocation from now fail (1 the next one); 0 switches the failure off.
void RefuseAllocation(int n);

template <class T, class... Args> std::unique_ptr<T> MakeOwned(Args &&...args) {
    if (AllocationRefused())
        return nullptr;
    return std::unique_ptr<T>(new (std::nothrow) T(std::forward<Args>(args)...));
}

// n value-initialised (zeroed) elements.
template <class T> std::unique_ptr<T[]> MakeOwnedArray(std::size_t n) {
    if (AllocationRefused())
        return nullptr;
    return std::unique_ptr<T[]>(new (std::nothrow) T[n]());
}

} // namespace feframework
