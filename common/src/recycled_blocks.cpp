#include "tvcommon/recycled_blocks.h"

#include <array>
#include <atomic>

namespace tvcommon {

namespace {

constexpr std::size_t kGranule = 16;
// Blocks up to this size are kept (the French pair's Term is the largest at about 480
// bytes); larger ones go straight back.
constexpr std::size_t kLargestKept = 512;
constexpr std::size_t kSizes = kLargestKept / kGranule;
// Blocks kept per size: more than one chunk's word list uses, and of the larger sizes no
// more than kKeptBytesPerSize together.
constexpr int kKeptPerSize = 1024;
constexpr std::size_t kKeptBytesPerSize = std::size_t{128} << 10;

constexpr int KeptLimit(std::size_t index) {
    const std::size_t bySize = kKeptBytesPerSize / ((index + 1) * kGranule);
    return bySize < kKeptPerSize ? static_cast<int>(bySize) : kKeptPerSize;
}

constexpr std::array<int, kSizes> BuildKeptLimits() {
    std::array<int, kSizes> limits{};
    for (std::size_t i = 0; i < kSizes; ++i)
        limits[i] = KeptLimit(i);
    return limits;
}
constexpr std::array<int, kSizes> kLimits = BuildKeptLimits();

std::size_t SizeIndex(std::size_t size) {
    return (size + kGranule - 1) / kGranule - 1;
}

// The kept blocks. A caller that finds the store in use by another thread
// (the engines serve one caller at a time, but nothing breaks if not) simply
// goes to the system allocator.
class Store {
public:
    constexpr Store() = default;
    Store(const Store &) = delete;
    Store &operator=(const Store &) = delete;
    ~Store() {
        closed_ = true;
        for (Kept &kept : kept_)
            while (kept.count > 0)
                ::operator delete(kept.blocks[static_cast<std::size_t>(--kept.count)]);
    }

    void *Take(std::size_t size) noexcept {
        if (size == 0 || size > kLargestKept)
            return ::operator new(size, std::nothrow);
        void *block = nullptr;
        if (!busy_.exchange(true, std::memory_order_acquire)) {
            Kept &kept = kept_[SizeIndex(size)];
            if (kept.count > 0)
                block = kept.blocks[static_cast<std::size_t>(--kept.count)];
            busy_.store(false, std::memory_order_release);
        }
        // Every block of a kept size is as large as its granule, so that any size of the
        // granule can use it again.
        return block != nullptr ? block
                                : ::operator new((SizeIndex(size) + 1) * kGranule, std::nothrow);
    }

    void Give(void *block, std::size_t size) noexcept {
        if (block == nullptr)
            return;
        if (size == 0 || size > kLargestKept) {
            ::operator delete(block);
            return;
        }
        if (!closed_ && !busy_.exchange(true, std::memory_order_acquire)) {
            const std::size_t index = SizeIndex(size);
            Kept &kept = kept_[index];
            const bool room = kept.count < kLimits[index];
            if (room)
                kept.blocks[static_cast<std::size_t>(kept.count++)] = block;
            busy_.store(false, std::memory_order_release);
            if (room)
                return;
        }
        ::operator delete(block);
    }

private:
    struct Kept {
        std::array<void *, kKeptPerSize> blocks{};
        int count = 0;
    };
    std::array<Kept, kSizes> kept_{};
    std::atomic<bool> busy_{false};
    bool closed_ = false;
};

constinit Store store;

} // namespace

void *TakeBlock(std::size_t size) noexcept {
    return store.Take(size);
}

void GiveBlock(void *block, std::size_t size) noexcept {
    store.Give(block, size);
}

} // namespace tvcommon
