/*
 * Opens dictionary files, checks that they belong together and fetches entry blocks by bucket
 * number. The general file has to be opened first, because it fills the shared DictionarySetState
 * with the code tables, headword index and language ids that the other files are compared with and
 * decoded by. Bucket offsets go through a small cache in the object, whole blocks through the
 * set's cache under a tag taken when the file opens. The reads share one file position, so a
 * lookup seeks before it reads.
 */
#include "vocab32/dictionary_file.h"

#include "vocab32/byte_order.h"
#include "vocab32/entry_block.h"

#include <algorithm>
#include <cstring>

namespace vocab32 {

namespace {

struct LanguageIdRow {
    std::uint16_t id;
    std::uint16_t bit;
};

// Each id has a single bit of its own, so the bits of several languages can be joined in one mask.
// An id that is not listed yields 0 from LanguageBitOfId.
constexpr LanguageIdRow kLanguageIds[] = {
    {0x0700, 4}, {0x0900, 1}, {0x0A00, 32}, {0x0C00, 8}, {0x1000, 16}, {0x1900, 2},
};

struct MagicRow {
    const char *magic;
    std::uint16_t recordSize;
    bool general;
};

// The magic decides two later checks in Open: whether the file may be opened as general, and the
// record size that the header has to repeat at offset 36.
constexpr MagicRow kMagics[] = {
    {"KFGD", kRecordSizeGeneral, true},
    {"KFSD", kRecordSizeShort, false},
    {"KFTD", kRecordSizeLong, false},
};

// The number of characters the general dictionary's name ends with after its
// directory: "GENDICT", the dot and the two-letter prefix.
constexpr std::size_t kGeneralNameTail = 10;
constexpr std::string_view kFlexStem = "FLEX";

const MagicRow *FindMagic(const std::uint8_t *header) {
    for (const MagicRow &row : kMagics) {
        if (std::memcmp(header, row.magic, 4) == 0) {
            return &row;
        }
    }
    return nullptr;
}

bool ReadExactly(CDataFile &file, void *buffer, std::int32_t count) {
    return file.Read(buffer, count) == count;
}

} // namespace

std::uint16_t LanguageBitOfId(std::uint16_t languageId) {
    for (const LanguageIdRow &row : kLanguageIds) {
        if (row.id == languageId) {
            return row.bit;
        }
    }
    return 0;
}

// Joins two copies of one text with a bitwise OR, so a byte that is zero in one copy is taken from
// the other: 0x41 and 0x00 give 0x41. The first position where both are zero ends the text, and
// the rest of out stays zero from the fill. The shortest of the three spans limits the loop.
void MergeInfoText(std::span<const std::uint8_t> copyA, std::span<const std::uint8_t> copyB,
                   std::span<std::uint8_t> out) {
    std::fill(out.begin(), out.end(), std::uint8_t{0});
    const std::size_t n = std::min({copyA.size(), copyB.size(), out.size()});
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = static_cast<std::uint8_t>(copyA[i] | copyB[i]);
        if (out[i] == 0) {
            break;
        }
    }
}

// The result of Open goes out through error, 0 for success and 1 for failure. After a failure the
// file and name are released at once, and the null file_ makes later bucket lookups fail.
DictionaryFile::DictionaryFile(std::string fileName, bool general, DictionarySetState *set,
                               std::int16_t &error)
    : set_(set), fileName_(std::move(fileName)) {
    error = Open(general) ? 0 : 1;
    if (error != 0) {
        CloseDictionaryFile();
    }
}

DictionaryFile::~DictionaryFile() {
    CloseDictionaryFile();
}

// May run twice, from the constructor after a failed open and again from the destructor; the null
// test makes the second call do nothing to the file.
void DictionaryFile::CloseDictionaryFile() {
    if (file_ != nullptr) {
        file_->Close();
        file_.reset();
    }
    fileName_.clear();
    fileName_.shrink_to_fit();
}

// Derives the flex file's name by cutting the last 10 characters and adding FLEX and the
// extension, so DATA/GENDICT.EN becomes DATA/FLEX.EN. It needs extension_ and header_, which is
// why Open calls it only after both are filled. The two files belong together when the four stamp
// bytes near the flex file's end equal those at header offset 39.
bool DictionaryFile::CheckFlexStamp() {
    const std::size_t keep =
        fileName_.size() > kGeneralNameTail ? fileName_.size() - kGeneralNameTail : 0;
    std::string flexName = fileName_.substr(0, keep);
    flexName += kFlexStem;
    flexName += extension_;
    CDataFile flex;
    if (!flex.OpenExisting(flexName.c_str(), kAccessRead)) {
        return false;
    }
    std::uint8_t stamp[4] = {};
    const bool read = flex.Seek(-kFlexStampDistance, kSeekEnd) == 0 && ReadExactly(flex, stamp, 4);
    flex.Close();
    if (!read) {
        return false;
    }
    const std::uint32_t headerStamp = LoadU32(header_.data() + 39);
    // Stored before the comparison, so the set holds the header's stamp even when the two differ.
    if (set_ != nullptr) {
        set_->flexStamp = headerStamp;
    }
    return LoadU32(stamp) == headerStamp;
}

bool DictionaryFile::Open(bool general) {
    if (set_ == nullptr) {
        return false;
    }
    const std::size_t dot = fileName_.rfind('.');
    extension_ = dot == std::string::npos ? std::string() : fileName_.substr(dot);
    file_ = std::make_unique<CDataFile>();
    if (!file_->OpenExisting(fileName_.c_str(), kAccessRead)) {
        return false;
    }
    if (file_->Seek(0, kSeekBegin) != 0 || !ReadExactly(*file_, header_.data(), kHeaderSize)) {
        return false;
    }
    const MagicRow *magic = FindMagic(header_.data());
    if (magic == nullptr || magic->general != general) {
        return false;
    }
    infoOffset_ = LoadU32(header_.data() + 8);
    if (general && !CheckFlexStamp()) {
        return false;
    }
    value16_ = LoadU32(header_.data() + 16);
    value28_ = LoadU32(header_.data() + 28);
    value32_ = LoadU32(header_.data() + 32);
    recordSize_ = LoadU16(header_.data() + 36);
    if (recordSize_ != magic->recordSize) {
        return false;
    }
    // The length byte could be as high as 255; the cap bounds the copy, and the fill before it
    // leaves zeros behind a shorter text.
    const std::size_t versionLength = std::min<std::size_t>(header_[47], kVersionTextMax);
    versionText_.fill('\0');
    std::memcpy(versionText_.data(), header_.data() + 48, versionLength);
    const std::array<std::uint16_t, 2> ids = {LoadU16(header_.data() + 24),
                                              LoadU16(header_.data() + 26)};
    if (general) {
        if (!IsVersion300() || ReadCodeTables(set_->codeTables) != 0) {
            return false;
        }
        // Built from table 0 because headwords are packed with it; IndexEntryBlock later receives
        // this index for the blocks of each file in the set.
        set_->headwordIndex = PackIndex(set_->codeTables[0]);
        set_->generalByte38 = header_[38];
        set_->generalValue12 = LoadU32(header_.data() + 12);
        set_->languageIds = ids;
        dictionaryId_ = LoadU32(header_.data() + 43);
    } else {
        std::array<CodeTable, 3> own{};
        // A version 300 file is matched to the set by its pair of language ids, and its own tables
        // do not decide the result. A file of another version is accepted only if its three code
        // tables were read and equal those of the set.
        const bool tablesRead = ReadCodeTables(own) == 0;
        if (IsVersion300()) {
            languageIds_ = ids;
            dictionaryId_ = LoadU32(header_.data() + 43);
            if (ids != set_->languageIds) {
                return false;
            }
        } else if (!tablesRead || own != set_->codeTables) {
            return false;
        }
    }
    if (ReadInfoBlock() != 0) {
        return false;
    }
    for (CacheSlot &slot : cache_) {
        slot = CacheSlot{};
    }
    // Taken last, so a file that fails a check uses up no tag. The tag keeps equal bucket numbers
    // of different files apart in the shared cache.
    blockTag_ = set_->blockCache.NewFileTag();
    return true;
}

// The three tables are the last kCodeTablesSize bytes of the file and are read in the order
// headwords, codes, translations.
int DictionaryFile::ReadCodeTables(std::array<CodeTable, 3> &tables) {
    if (file_ == nullptr || file_->Seek(-kCodeTablesSize, kSeekEnd) != 0) {
        return 1;
    }
    for (CodeTable &table : tables) {
        if (!ReadExactly(*file_, table.data(), kCodeTableSize)) {
            return 1;
        }
    }
    return 0;
}

int DictionaryFile::ReadInfoBlock() {
    // The header's offset is unsigned while Seek takes a signed 32-bit number, so a value above
    // 0x7FFFFFFF is refused before the cast could turn it negative.
    if (file_ == nullptr || infoOffset_ > 0x7FFFFFFFu ||
        file_->Seek(static_cast<std::int32_t>(infoOffset_), kSeekBegin) != 0) {
        return 1;
    }
    std::array<std::uint8_t, kInfoBlockSize> block{};
    if (!ReadExactly(*file_, block.data(), kInfoBlockSize)) {
        return 1;
    }
    const std::uint8_t *p = block.data();
    infoValue_ = LoadU16(p);
    std::memcpy(infoBytes_.data(), p + 2, infoBytes_.size());
    // The two copies of a text lie directly behind each other, each as long as the output field.
    // The steps between the offsets 6, 38, 166 and 422 leave room for copies of 16, 64 and 128
    // bytes, so a change to a field's size also moves where its second copy is looked for.
    auto merge = [p](int offset, std::span<std::uint8_t> out) {
        const std::size_t size = out.size();
        MergeInfoText(std::span(p + offset, size), std::span(p + offset + size, size), out);
    };
    merge(6, shortName_);
    merge(38, secondText_);
    merge(166, thirdText_);
    merge(422, fourthText_);
    return 0;
}

// A bucket can be cached in just one slot, bucket % kBucketCacheSlots, and replaces whichever
// bucket was there. The slot is written after a successful read, so a failed one leaves the older
// pair intact. Table entries take four bytes: bucket 10 is read at kBucketTableOffset + 40.
bool DictionaryFile::BucketOffset(std::uint16_t bucket, std::int32_t &offset) {
    if (file_ == nullptr || bucket >= kBucketCount) {
        return false;
    }
    CacheSlot &slot = cache_[bucket % kBucketCacheSlots];
    if (slot.bucket == bucket) {
        offset = slot.offset;
        return true;
    }
    std::uint8_t bytes[4] = {};
    if (file_->Seek(kBucketTableOffset + 4 * bucket, kSeekBegin) != 0 ||
        !ReadExactly(*file_, bytes, 4)) {
        return false;
    }
    slot.bucket = bucket;
    slot.offset = static_cast<std::int32_t>(LoadU32(bytes));
    offset = slot.offset;
    return true;
}

std::int32_t DictionaryFile::ReadBucketOffset(std::uint16_t bucket) {
    std::int32_t offset = -1;
    return BucketOffset(bucket, offset) ? offset : -1;
}

// Reads past the cache into the caller's buffer, and the returned span is valid only as long as
// that buffer is unchanged. A block is stored as a two-byte length and then that many bytes. An
// empty bucket and a failed read both give an empty span.
std::span<const std::uint8_t> DictionaryFile::ReadEntryBlock(std::uint16_t bucket,
                                                             EntryBlockBuffer &buffer) {
    const std::int32_t offset = ReadBucketOffset(bucket);
    if (offset <= 0 || file_->Seek(offset, kSeekBegin) != 0) {
        return {};
    }
    std::uint8_t lengthBytes[2] = {};
    if (!ReadExactly(*file_, lengthBytes, 2)) {
        return {};
    }
    const std::uint16_t length = LoadU16(lengthBytes);
    if (!ReadExactly(*file_, buffer.data(), length)) {
        return {};
    }
    return std::span<const std::uint8_t>(buffer.data(), length);
}

// Loads, indexes and commits a block on its first request. The early returns for failed reads
// record nothing in the cache, whereas an offset of 0 or less is remembered as an empty bucket.
CachedBlock DictionaryFile::ReadEntryBlockOnce(std::uint16_t bucket) {
    if (file_ == nullptr || set_ == nullptr || bucket >= kBucketCount) {
        return {};
    }
    BlockCache &cache = set_->blockCache;
    if (const BlockCache::Entry cached = cache.Lookup(blockTag_, bucket); cached.known) {
        return cached.block;
    }
    std::int32_t offset = 0;
    if (!BucketOffset(bucket, offset)) {
        return {};
    }
    // An empty bucket is kept as such, so that the words that hash to it are
    // answered without the file from now on.
    if (offset <= 0) {
        cache.CommitEmpty(blockTag_, bucket);
        return {};
    }
    if (file_->Seek(offset, kSeekBegin) != 0) {
        return {};
    }
    std::uint8_t lengthBytes[2] = {};
    if (!ReadExactly(*file_, lengthBytes, 2)) {
        return {};
    }
    const std::uint16_t length = LoadU16(lengthBytes);
    std::uint8_t *room = cache.Reserve(length);
    if (room == nullptr || !ReadExactly(*file_, room, length)) {
        return {};
    }
    // The keys go behind the block, in the room reserved for them.
    bool holdsPhrases = false;
    const int keys = IndexEntryBlock(
        std::span<const std::uint8_t>(room, length), set_->codeTables, set_->headwordIndex, bucket,
        reinterpret_cast<EntryKey *>(room + BlockCache::KeysAt(length)), &holdsPhrases);
    // A negative count means that the block's structure is broken or a headword belongs to another
    // bucket; such a block is not committed.
    if (keys < 0) {
        return {};
    }
    return cache.Commit(blockTag_, bucket, length, static_cast<std::size_t>(keys), holdsPhrases);
}

// Turns the constructor's error code into a null pointer, so the caller gets either a fully opened
// file or nothing.
std::unique_ptr<DictionaryFile> OpenDictionaryFile(std::string fileName, bool general,
                                                   DictionarySetState *set) {
    std::int16_t error = 1;
    auto file = std::make_unique<DictionaryFile>(std::move(fileName), general, set, error);
    if (error != 0) {
        return nullptr;
    }
    return file;
}

} // namespace vocab32
