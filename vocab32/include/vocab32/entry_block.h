// Bounded reading of entry blocks: entries, articles, translation groups and
// their packed texts. Every count and length is checked against the block;
// a read that would run past it fails and yields nothing.
#pragma once

#include "vocab32/block_cache.h"
#include "vocab32/byte_order.h"
#include "vocab32/packed_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vocab32 {

inline constexpr int kCodeStringLength = 30;
inline constexpr int kMaxTextLength = 255;

using CodeStringBuffer = std::array<std::uint8_t, kCodeStringLength>;

// A read position inside one block. Once a read fails the cursor stays failed.
class BlockCursor {
public:
    explicit BlockCursor(std::span<const std::uint8_t> block) : block_(block) {}

    bool ReadU8(std::uint8_t &value) {
        const std::uint8_t *p = nullptr;
        if (!Take(1, p)) {
            return false;
        }
        value = *p;
        return true;
    }
    bool ReadU16(std::uint16_t &value) {
        const std::uint8_t *p = nullptr;
        if (!Take(2, p)) {
            return false;
        }
        value = LoadU16(p);
        return true;
    }
    // A length byte and that many bytes, returned as a view into the block.
    bool ReadCounted(std::span<const std::uint8_t> &bytes) {
        std::uint8_t n = 0;
        const std::uint8_t *p = nullptr;
        if (!ReadU8(n) || !Take(n, p)) {
            return false;
        }
        bytes = std::span<const std::uint8_t>(p, n);
        return true;
    }
    // Steps over n bytes.
    bool Skip(std::size_t n) {
        const std::uint8_t *p = nullptr;
        return Take(n, p);
    }
    // Steps over a length byte and that many bytes.
    bool SkipCounted() {
        std::uint8_t n = 0;
        return ReadU8(n) && Skip(n);
    }
    bool Ok() const { return ok_; }
    std::size_t Position() const { return position_; }
    std::size_t Remaining() const { return ok_ ? block_.size() - position_ : 0; }

private:
    bool Take(std::size_t n, const std::uint8_t *&p) {
        if (!ok_ || n > block_.size() - position_) {
            ok_ = false;
            return false;
        }
        p = block_.data() + position_;
        position_ += n;
        return true;
    }

    std::span<const std::uint8_t> block_;
    std::size_t position_ = 0;
    bool ok_ = true;
};

struct ArticleTranslation {
    std::uint16_t paradigm = 0;
    std::uint16_t form = 0;
    std::string text;
};

struct ArticleData {
    std::vector<std::vector<ArticleTranslation>> groups;
    std::string headword;
    CodeStringBuffer code{};
    std::uint16_t value = 0;
};

// An article as the lookups pass it to the records, in fixed storage: the
// headword whole, the first ten paradigm and form pairs and the beginning of
// the joined translation text, as far as the largest record holds it. The
// text and pairs of the first ten groups alone are a prefix of these.
inline constexpr std::size_t kFoundTextMax = 127;
inline constexpr std::size_t kFoundPairMax = 10;
inline constexpr std::size_t kFoundGroupLimit = 10;

struct FoundPair {
    std::uint16_t paradigm = 0;
    std::uint16_t form = 0;
};

struct FoundArticle {
    // The headword and text arrays are read only as far as their lengths say,
    // and every lookup sets up several articles: they are not cleared.
    FoundArticle() {}
    // Empty again, as a new article is.
    void Clear() {
        headwordLength = 0;
        code = {};
        value = 0;
        pairCount = 0;
        pairCountTenGroups = 0;
        textLength = 0;
        textLengthTenGroups = 0;
    }

    std::array<std::uint8_t, kMaxTextLength> headword;
    std::size_t headwordLength = 0;
    CodeStringBuffer code{};
    std::uint16_t value = 0;
    // Read only below pairCount.
    std::array<FoundPair, kFoundPairMax> pairs;
    std::size_t pairCount = 0;
    std::size_t pairCountTenGroups = 0;
    // Each group's translations joined by '&', the group's last '&' made '#'.
    std::array<std::uint8_t, kFoundTextMax> text;
    std::size_t textLength = 0;
    std::size_t textLengthTenGroups = 0;

    std::string_view Headword() const {
        return {reinterpret_cast<const char *>(headword.data()), headwordLength};
    }
    std::string_view Text() const {
        return {reinterpret_cast<const char *>(text.data()), textLength};
    }
};

// The entry count E at the start of a block.
bool ReadBlockEntryCount(BlockCursor &cursor, std::uint8_t &entryCount);
// The article count N and the word flag at the start of an entry.
bool ReadEntryStart(BlockCursor &cursor, std::uint16_t &articleCount, std::uint8_t &wordFlag);
// Steps over one article, decoding only its headword (into headword, its
// length in headwordLength) and its CodeString (laid over 30 blanks).
bool SkipArticle(BlockCursor &cursor, const std::array<CodeTable, 3> &tables,
                 std::array<std::uint8_t, kMaxTextLength> &headword, std::size_t &headwordLength,
                 CodeStringBuffer &code);
// Steps over one article, decoding nothing; packedHeadword views its packed
// headword in the block.
bool SkipArticlePacked(BlockCursor &cursor, std::span<const std::uint8_t> &packedHeadword);
// Reads one article whole.
bool ReadArticleData(BlockCursor &cursor, const std::array<CodeTable, 3> &tables,
                     ArticleData &article);
// Reads one article into fixed storage, without allocating; false (and an
// empty article) when it runs past the block. A caller that has compared the
// article's headword with a word (SkipArticleMatching) may pass that word, so
// that it is not decoded again.
bool ReadFoundArticle(BlockCursor &cursor, const std::array<CodeTable, 3> &tables,
                      FoundArticle &article,
                      const std::span<const std::uint8_t> *knownHeadword = nullptr);
// Seven bits of a headword's characters, kept in its entry's key so that a
// lookup compares few headwords with its word.
std::uint8_t HeadwordCheck(std::span<const std::uint8_t> text);

// Checks that the block is one bucket's block as written (its entries fill it
// exactly, each has an article, and each headword hashes to the bucket) and
// writes the key of each entry, in block order, with placement new into keys
// (room for BlockCache::kMaxKeys), and, when holdsPhrases is given, whether
// some entry has phrase articles. The result is the number of entries, or -1
// for a block that is not whole; no byte outside the block is read.
int IndexEntryBlock(std::span<const std::uint8_t> block, const std::array<CodeTable, 3> &tables,
                    const PackIndex &headwordIndex, std::uint16_t bucket, EntryKey *keys,
                    bool *holdsPhrases = nullptr);

// A word as lookups compare it with the headwords of a block's keys.
class HeadwordProbe {
public:
    HeadwordProbe(const CodeTable &table, const PackIndex &index,
                  std::span<const std::uint8_t> word);

    // True when the key's headword, decoded as SkipArticle decodes it, is the
    // word. The packed text is compared packed when it was packed as PackText
    // packs, else character by character as it is decoded.
    bool Matches(std::span<const std::uint8_t> block, const EntryKey &key);

private:
    const CodeTable &table_;
    const PackIndex &index_;
    std::span<const std::uint8_t> word_;
    std::uint8_t check_ = 0;
    bool possible_ = true;
};
// Steps over the remaining articles of an entry, decoding nothing.
bool SkipArticles(BlockCursor &cursor, const std::array<CodeTable, 3> &tables, std::uint32_t count);
// Steps over one article and tells whether its headword, decoded as
// SkipArticle decodes it, is the word; decodes no more than it compares.
bool SkipArticleMatching(BlockCursor &cursor, const CodeTable &headwordTable,
                         std::span<const std::uint8_t> word, bool &equal);

} // namespace vocab32
