#include "vocab32/block_cache.h"

#include <algorithm>

namespace vocab32 {

BlockCache::BlockCache(std::size_t arenaBytes)
    : arenaBytes_(std::max(arenaBytes, kMinimumArenaBytes)) {}

std::size_t BlockCache::MemoryBytes() const {
    return arena_ == nullptr ? 0 : arenaBytes_ + kIndexSlots * sizeof(Slot);
}

// Blocks are laid one after the other; when the next one does not fit, the
// cache starts afresh. A new generation makes every index slot stale at once.
void BlockCache::Flush() {
    head_ = 0;
    if (++generation_ == 0) {
        std::fill(index_.get(), index_.get() + kIndexSlots, Slot{});
        generation_ = 1;
    }
}

void BlockCache::Allocate() {
    if (arena_ == nullptr) {
        arena_ = std::make_unique_for_overwrite<std::uint8_t[]>(arenaBytes_);
        index_ = std::make_unique<Slot[]>(kIndexSlots);
    }
}

std::uint8_t *BlockCache::Reserve(std::size_t length) {
    Allocate();
    // The block, its keys at an even offset, and the next block at an even
    // offset again.
    const std::size_t room = KeysAt(length) + kMaxKeys * sizeof(EntryKey);
    if (length > 0xFFFF || room > arenaBytes_) {
        return nullptr;
    }
    if (room > arenaBytes_ - head_) {
        Flush();
    }
    return arena_.get() + head_;
}

CachedBlock BlockCache::Commit(std::uint64_t tag, std::uint16_t bucket, std::size_t length,
                               std::size_t keyCount, bool holdsPhrases) {
    keyCount = std::min(keyCount, kMaxKeys);
    Slot &slot = index_[SlotOf(tag, bucket)];
    slot = Slot{tag,
                generation_,
                static_cast<std::uint32_t>(head_),
                bucket,
                static_cast<std::uint16_t>(length),
                static_cast<std::uint8_t>(keyCount),
                static_cast<std::uint8_t>(holdsPhrases ? 1 : 0)};
    const std::uint8_t *start = arena_.get() + head_;
    const CachedBlock block{
        {start, length},
        {std::launder(reinterpret_cast<const EntryKey *>(start + KeysAt(length))), keyCount},
        holdsPhrases};
    head_ += KeysAt(length) + keyCount * sizeof(EntryKey);
    return block;
}

void BlockCache::CommitEmpty(std::uint64_t tag, std::uint16_t bucket) {
    Allocate();
    index_[SlotOf(tag, bucket)] = Slot{tag, generation_, 0, bucket, 0};
}

} // namespace vocab32
