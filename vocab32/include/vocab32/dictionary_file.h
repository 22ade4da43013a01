// One open dictionary file: header checks, the bucket table with its cache,
// entry blocks, the information block and the code tables.
#pragma once

#include "vocab32/base_object.h"
#include "vocab32/block_cache.h"
#include "vocab32/data_file.h"
#include "vocab32/packed_text.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace vocab32 {

inline constexpr int kHeaderSize = 128;
inline constexpr int kBucketTableOffset = 128;
inline constexpr int kInfoBlockSize = 448;
inline constexpr int kCodeTablesSize = 3 * kCodeTableSize;
inline constexpr int kBucketCacheSlots = 512;
inline constexpr std::uint16_t kEmptyCacheSlot = 0xFFFF;
// The 16-bit block length plus room to spare, as the lookups keep it.
inline constexpr std::size_t kBlockBufferSize = 65540;
inline constexpr int kFlexStampDistance = 516;
inline constexpr int kVersionTextMax = 12;
inline constexpr std::string_view kVersion300 = "VERSION 3.00";

inline constexpr std::uint16_t kRecordSizeGeneral = 19;
inline constexpr std::uint16_t kRecordSizeShort = 72;
inline constexpr std::uint16_t kRecordSizeLong = 708;

inline constexpr int kShortNameSize = 16;
inline constexpr int kSecondTextSize = 64;
inline constexpr int kThirdTextSize = 128;
inline constexpr int kFourthTextSize = 9;

// Maps a language id of a file header (a primary language id shifted left
// by eight bits) to its LanguageBit, 0 for an unknown id.
std::uint16_t LanguageBitOfId(std::uint16_t languageId);

// What the files of one dictionary set share: the general dictionary's code
// tables and the values that opening it records.
struct DictionarySetState {
    std::array<CodeTable, 3> codeTables{};
    // Code table 1 as a packing index, for comparing words with headwords.
    PackIndex headwordIndex;
    std::uint8_t generalByte38 = 0;
    std::uint32_t generalValue12 = 0;
    std::uint32_t flexStamp = 0;
    std::array<std::uint16_t, 2> languageIds{}; // source, target
    // Entry blocks of every file of the set, read once.
    BlockCache blockCache;
};

// The block buffer that ReadEntryBlock fills.
using EntryBlockBuffer = std::array<std::uint8_t, kBlockBufferSize>;

class DictionaryFile : public CBaseObject {
public:
    // Opens the file as the general dictionary (general true) or as a user
    // dictionary of the set. error becomes 0 when the file was accepted, 1
    // otherwise; a refused object has already released its file and name.
    DictionaryFile(std::string fileName, bool general, DictionarySetState *set,
                   std::int16_t &error);
    ~DictionaryFile() override;

    void CloseDictionaryFile();

    // The entry-block offset of a bucket through the cache; -1 when the bucket
    // table cannot be read (nothing is cached then).
    std::int32_t ReadBucketOffset(std::uint16_t bucket);
    // Reads the bucket's entry block (the bytes after its 16-bit length) into
    // the buffer; the result is the block view, empty for an empty bucket or
    // a block that cannot be read whole.
    std::span<const std::uint8_t> ReadEntryBlock(std::uint16_t bucket, EntryBlockBuffer &buffer);
    // The bucket's entry block as the lookups read it: from the set's block
    // cache when it was read before (no file access), else read once through
    // the bucket offset and kept; an empty bucket is kept as empty, an
    // unreadable offset is not kept. A block whose entries do not fill it exactly
    // or whose headwords belong to other buckets (a file changed under us) is
    // refused. The view lives until the next block is read into the cache.
    std::span<const std::uint8_t> EntryBlock(std::uint16_t bucket) {
        return CachedEntryBlock(bucket).bytes;
    }
    // The same block with the keys of its entries. A block or an empty bucket
    // that the cache holds is answered inline; the rest goes to ReadEntryBlockOnce.
    CachedBlock CachedEntryBlock(std::uint16_t bucket) {
        if (file_ != nullptr && set_ != nullptr && bucket < kBucketCount) {
            if (const BlockCache::Entry cached = set_->blockCache.Lookup(blockTag_, bucket);
                cached.known) {
                return cached.block;
            }
        }
        return ReadEntryBlockOnce(bucket);
    }
    // 0 on success, 1 when the last 45 bytes cannot be read.
    int ReadCodeTables(std::array<CodeTable, 3> &tables);
    // 0 on success, 1 when the 448 bytes cannot be read.
    int ReadInfoBlock();

    bool IsOpen() const { return file_ != nullptr; }
    CDataFile *File() { return file_.get(); }
    const std::string &FileName() const { return fileName_; }
    const std::array<std::uint8_t, kHeaderSize> &Header() const { return header_; }
    std::uint32_t Value16() const { return value16_; }
    std::uint32_t Value28() const { return value28_; }
    std::uint32_t Value32() const { return value32_; }
    std::uint32_t InfoOffset() const { return infoOffset_; }
    std::uint16_t RecordSize() const { return recordSize_; }
    std::uint16_t InfoValue() const { return infoValue_; }
    const std::array<std::uint8_t, 4> &InfoBytes() const { return infoBytes_; }
    const std::array<std::uint8_t, kShortNameSize> &ShortName() const { return shortName_; }
    const std::array<std::uint8_t, kSecondTextSize> &SecondText() const { return secondText_; }
    const std::array<std::uint8_t, kThirdTextSize> &ThirdText() const { return thirdText_; }
    const std::array<std::uint8_t, kFourthTextSize> &FourthText() const { return fourthText_; }
    std::uint32_t DictionaryId() const { return dictionaryId_; }
    void SetDictionaryId(std::uint32_t id) { dictionaryId_ = id; }
    std::string_view VersionText() const { return versionText_.data(); }
    bool IsVersion300() const { return VersionText() == kVersion300; }
    const std::array<std::uint16_t, 2> &LanguageIds() const { return languageIds_; }
    DictionarySetState *Set() const { return set_; }

private:
    struct CacheSlot {
        std::uint16_t bucket = kEmptyCacheSlot;
        std::int32_t offset = 0;
    };

    // CachedEntryBlock for a bucket whose block the cache does not hold.
    CachedBlock ReadEntryBlockOnce(std::uint16_t bucket);
    // The bucket's offset through the 512-slot cache; false when it cannot be
    // read (nothing is cached then).
    bool BucketOffset(std::uint16_t bucket, std::int32_t &offset);
    bool Open(bool general);
    bool CheckFlexStamp();

    std::array<CacheSlot, kBucketCacheSlots> cache_{};
    DictionarySetState *set_ = nullptr;
    std::uint64_t blockTag_ = 0; // this file's blocks in the set's cache
    std::unique_ptr<CDataFile> file_;
    std::array<std::uint8_t, kHeaderSize> header_{};
    std::uint32_t value16_ = 0;
    std::uint32_t value28_ = 0;
    std::uint32_t infoOffset_ = 0;
    std::uint16_t recordSize_ = 0;
    std::uint32_t value32_ = 0;
    std::string fileName_;
    std::string extension_;
    std::uint16_t infoValue_ = 0;
    std::array<std::uint8_t, 4> infoBytes_{};
    std::array<std::uint8_t, kShortNameSize> shortName_{};
    std::array<std::uint8_t, kSecondTextSize> secondText_{};
    std::array<std::uint8_t, kThirdTextSize> thirdText_{};
    std::array<std::uint8_t, kFourthTextSize> fourthText_{};
    std::uint32_t dictionaryId_ = 0;
    std::array<char, kVersionTextMax + 1> versionText_{};
    std::array<std::uint16_t, 2> languageIds_{};
};

// Opens a dictionary file; null when it cannot be opened or is refused.
std::unique_ptr<DictionaryFile> OpenDictionaryFile(std::string fileName, bool general,
                                                   DictionarySetState *set);

// The text of a two-copy information field: the OR of the copies up to and
// including the first zero, at most the field's size; the rest of out is 0.
void MergeInfoText(std::span<const std::uint8_t> copyA, std::span<const std::uint8_t> copyB,
                   std::span<std::uint8_t> out);

} // namespace vocab32
