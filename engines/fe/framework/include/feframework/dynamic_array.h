// The typed, 1-based growable array of the French pair's utility library: plain 32-bit
// values and pointers, strings, names. It grows in steps of eight elements and never
// shrinks its block; misuse is reported (when reports are on) and answered with a neutral
// result, never thrown. Every block an array holds is counted in one library-wide figure.
#pragma once

#include <cstdint>
#include <new>
#include <utility>

namespace feframework {

// The bytes all arrays hold now.
std::int32_t DynamicArrayBytes();
// The report line " (CDynamicArray) line N: message" appended to "dyn_err.log" while
// reports are on; they are off unless a caller turns them on.
void CDynamicArrayReportError(int line, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
void SetCDynamicArrayReports(bool on);

namespace detail {
void CountDynamicArrayBytes(std::int64_t delta);
} // namespace detail

template <typename T> class CDynamicArray {
public:
    static constexpr int kStep = 8;

    CDynamicArray() {
        storage_ = Allocate(kStep);
        if (storage_ != nullptr)
            capacity_ = kStep;
        else
            CDynamicArrayReportError(__LINE__, "Out of memory");
    }
    CDynamicArray(const CDynamicArray &) = delete;
    CDynamicArray &operator=(const CDynamicArray &) = delete;
    ~CDynamicArray() { Free(storage_, capacity_); }

    // The count becomes n, growing the block to a multiple of eight when needed; n, or 0 for
    // a negative n or when the block cannot grow (the array is then unchanged). Elements
    // past a smaller count keep their values.
    int Resize(int n) {
        if (n < 0)
            return 0;
        if (n > capacity_) {
            const int capacity = (n + kStep - 1) / kStep * kStep;
            T *grown = Allocate(capacity);
            if (grown == nullptr) {
                CDynamicArrayReportError(__LINE__, "Out of memory");
                return 0;
            }
            for (int k = 0; k < count_; ++k)
                grown[k] = std::move(storage_[k]);
            Free(storage_, capacity_);
            storage_ = grown;
            capacity_ = capacity;
        }
        count_ = n;
        return n;
    }

    // Element i (1-based). Outside 1..count: a report, and the last slot of the block (its
    // own guard when the array has no block), so that nothing outside it is ever written.
    T &At(int i) {
        if (i >= 1 && i <= count_)
            return storage_[i - 1];
        CDynamicArrayReportError(__LINE__, "Index out of bounds (%d)", i);
        return capacity_ > 0 ? storage_[capacity_ - 1] : guard_;
    }
    const T &At(int i) const { return const_cast<CDynamicArray *>(this)->At(i); }

    // Appends a copy; 0 when the array cannot grow.
    int Add(const T &element) {
        if (Resize(count_ + 1) == 0)
            return 0;
        storage_[count_ - 1] = element;
        return 1;
    }

    int Count() const { return count_; }
    int Capacity() const { return capacity_; }

private:
    static T *Allocate(int n) {
        T *block = new (std::nothrow) T[static_cast<std::size_t>(n)]();
        if (block != nullptr)
            detail::CountDynamicArrayBytes(static_cast<std::int64_t>(n) * sizeof(T));
        return block;
    }
    static void Free(T *block, int n) {
        if (block == nullptr)
            return;
        delete[] block;
        detail::CountDynamicArrayBytes(-static_cast<std::int64_t>(n) * sizeof(T));
    }

    T *storage_ = nullptr;
    int count_ = 0;
    int capacity_ = 0;
    T guard_{};
};

} // namespace feframework
