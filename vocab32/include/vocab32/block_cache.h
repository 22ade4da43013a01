// The entry-block cache that the files of one dictionary set share: copies of
// blocks read once, each with a key per entry, and the buckets found empty, so
// that a lookup of a word whose bucket was read before touches no file,
// whether the word is there or not. Its memory is fixed when it is first
// used, whatever the size or number of the dictionaries: blocks and keys
// share one arena.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>

namespace vocab32 {

// What a lookup needs of one entry of a cached block to pass over it without
// reading it: where the entry and its headword's packed text stand in the
// block, the headword's decoded length, and a check of its characters.
struct EntryKey {
    // Bit 7 of check: the headword is not packed as PackText packs it, so it is
    // compared by decoding; bits 0 to 6: HeadwordCheck of its text.
    static constexpr std::uint8_t kDecodeToCompare = 0x80;
    static constexpr std::uint8_t kCheckBits = 0x7F;

    std::uint16_t entryOffset = 0;
    std::uint16_t headwordOffset = 0; // of the headword's length byte
    std::uint8_t headwordLength = 0;
    std::uint8_t check = 0;
};
static_assert(sizeof(EntryKey) == 6);

// A cached block and the keys of its entries, in block order.
struct CachedBlock {
    std::span<const std::uint8_t> bytes;
    std::span<const EntryKey> keys;
    // Some entry of the block has phrase articles after its word article; when
    // none has, no word of the block's bucket heads a phrase.
    bool holdsPhrases = false;
};

class BlockCache {
public:
    // Room for the largest block a file can hold, and the index slots. Four
    // megabytes keep the blocks of a large general dictionary.
    static constexpr std::size_t kDefaultArenaBytes = std::size_t{4} << 20;
    // A block has at most 255 entries.
    static constexpr std::size_t kMaxKeys = 255;
    static constexpr std::size_t kMinimumArenaBytes = 65536;
    static constexpr std::size_t kIndexSlots = std::size_t{1} << 14;

    explicit BlockCache(std::size_t arenaBytes = kDefaultArenaBytes);

    // A number that no other file of this cache had or will have.
    std::uint64_t NewFileTag() { return ++lastTag_; }

    // What the cache holds of a file's bucket: nothing (known false), the
    // fact that the bucket is empty (known, no block), or its block and keys.
    struct Entry {
        bool known = false;
        CachedBlock block;
    };
    Entry Lookup(std::uint64_t tag, std::uint16_t bucket) const {
        if (index_ == nullptr) {
            return {};
        }
        const Slot &slot = index_[SlotOf(tag, bucket)];
        if (slot.generation != generation_ || slot.tag != tag || slot.bucket != bucket) {
            return {};
        }
        const std::uint8_t *start = arena_.get() + slot.offset;
        return {true,
                {{start, slot.length},
                 {std::launder(reinterpret_cast<const EntryKey *>(start + KeysAt(slot.length))),
                  slot.keyCount},
                 slot.holdsPhrases != 0}};
    }
    // The cached block of a file's bucket; empty when it is not cached or the
    // bucket is empty.
    std::span<const std::uint8_t> Find(std::uint64_t tag, std::uint16_t bucket) const {
        return Lookup(tag, bucket).block.bytes;
    }

    // Space for a block of length bytes (at most 65535) and its keys, which
    // the caller fills and then commits. Making room may drop every cached
    // block, so a view that Find gave earlier is invalid after this call.
    std::uint8_t *Reserve(std::size_t length);
    // Where the keys of a block of length bytes go in the reserved space: up
    // to kMaxKeys of them, written with placement new.
    static std::size_t KeysAt(std::size_t length) { return (length + 1) & ~std::size_t{1}; }
    // Records the block and the keyCount keys just written at the reserved
    // space, and whether some entry of it has phrases.
    CachedBlock Commit(std::uint64_t tag, std::uint16_t bucket, std::size_t length,
                       std::size_t keyCount, bool holdsPhrases);
    // Records that a file's bucket is empty; it takes an index slot and no
    // room in the arena.
    void CommitEmpty(std::uint64_t tag, std::uint16_t bucket);

    std::size_t ArenaBytes() const { return arenaBytes_; }
    // Bytes held now: the arena and the index once the first block came in.
    std::size_t MemoryBytes() const;

private:
    struct Slot {
        std::uint64_t tag = 0;
        std::uint32_t generation = 0; // 0: never filled
        std::uint32_t offset = 0;
        std::uint16_t bucket = 0;
        std::uint16_t length = 0;
        std::uint8_t keyCount = 0;
        std::uint8_t holdsPhrases = 0;
    };
    static_assert(sizeof(Slot) == 24,
                  "the keys' count and the phrase flag take no room of their own");

    static std::size_t SlotOf(std::uint64_t tag, std::uint16_t bucket) {
        const std::uint64_t mixed = (tag * 0x9E3779B97F4A7C15ull) >> 40;
        return (static_cast<std::size_t>(mixed) ^ bucket) & (kIndexSlots - 1);
    }
    void Allocate();
    void Flush();

    std::size_t arenaBytes_;
    std::unique_ptr<std::uint8_t[]> arena_;
    std::unique_ptr<Slot[]> index_;
    std::size_t head_ = 0;
    std::uint32_t generation_ = 1;
    std::uint64_t lastTag_ = 0;
};

} // namespace vocab32
