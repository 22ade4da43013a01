/*
 * Decodes and indexes entry blocks, in which one bucket's entries are stored back to back. The
 * article functions move a shared BlockCursor through one layout: translation groups, packed
 * headword, packed code and a two-byte value. Skipping and reading variants consume the same
 * bytes, so they can be mixed while walking a block. IndexEntryBlock checks a whole block and
 * writes a key per entry; HeadwordProbe then uses those keys to test a word without walking the
 * block again.
 */
#include "vocab32/entry_block.h"

#include "vocab32/byte_order.h"

#include <algorithm>

namespace vocab32 {

bool ReadBlockEntryCount(BlockCursor &cursor, std::uint8_t &entryCount) {
    return cursor.ReadU8(entryCount);
}

bool ReadEntryStart(BlockCursor &cursor, std::uint16_t &articleCount, std::uint8_t &wordFlag) {
    return cursor.ReadU16(articleCount) && cursor.ReadU8(wordFlag);
}

namespace {

// Walks the translation groups of an article, announcing each group and
// handing each translation with its packed text to the callbacks.
template <class OnGroup, class OnTranslation>
bool WalkGroups(BlockCursor &cursor, OnGroup onGroup, OnTranslation onTranslation) {
    // A failure midway returns false after earlier callbacks have already run, so a caller has to
    // discard what it gathered; ReadArticleData and ReadFoundArticle reset their article for this
    // reason.
    std::uint8_t groupCount = 0;
    if (!cursor.ReadU8(groupCount)) {
        return false;
    }
    for (int g = 0; g < groupCount; ++g) {
        std::uint8_t translationCount = 0;
        if (!cursor.ReadU8(translationCount)) {
            return false;
        }
        // Called once the group's count is known, even if that count is 0, so an empty group still
        // counts as a group. It also comes before the group's translations, which lets
        // ReadArticleData append to groups.back().
        onGroup();
        for (int t = 0; t < translationCount; ++t) {
            std::uint16_t paradigm = 0;
            std::uint16_t form = 0;
            std::span<const std::uint8_t> packed;
            if (!cursor.ReadU16(paradigm) || !cursor.ReadU16(form) || !cursor.ReadCounted(packed)) {
                return false;
            }
            onTranslation(paradigm, form, packed);
        }
    }
    return true;
}

// Steps over the translation groups of an article without decoding them.
bool SkipGroups(BlockCursor &cursor) {
    return WalkGroups(
        cursor, [] {}, [](std::uint16_t, std::uint16_t, std::span<const std::uint8_t>) {});
}

// Decodes the headword, or takes the known one (a headword that was compared
// equal to it, so that decoding would give the same characters).
bool ReadHeadAndCode(BlockCursor &cursor, const std::array<CodeTable, 3> &tables,
                     std::array<std::uint8_t, kMaxTextLength> &headword,
                     std::size_t &headwordLength, CodeStringBuffer &code,
                     const std::span<const std::uint8_t> *knownHeadword = nullptr) {
    std::span<const std::uint8_t> packedHead;
    std::span<const std::uint8_t> packedCode;
    if (!cursor.ReadCounted(packedHead) || !cursor.ReadCounted(packedCode)) {
        return false;
    }
    // A known headword too long for the buffer is passed over, and the packed one is decoded up to
    // the buffer's size instead.
    if (knownHeadword != nullptr && knownHeadword->size() <= headword.size()) {
        headwordLength = knownHeadword->size();
        std::copy(knownHeadword->begin(), knownHeadword->end(), headword.begin());
    } else {
        headwordLength = UnpackText(tables[0], packedHead, headword);
    }
    // UnpackText adds no padding, so the blanks laid down here remain behind a code shorter than
    // the buffer.
    code.fill(' ');
    UnpackText(tables[1], packedCode, code);
    return true;
}

} // namespace

// Moves past a whole article and reports whether its headword equals word. The variable equal is
// set only when the result is true; on false the cursor may stand in the middle of the article.
bool SkipArticleMatching(BlockCursor &cursor, const CodeTable &headwordTable,
                         std::span<const std::uint8_t> word, bool &equal) {
    // The groups, the headword, the CodeString and the value.
    std::span<const std::uint8_t> packedHead;
    if (!SkipGroups(cursor) || !cursor.ReadCounted(packedHead) || !cursor.SkipCounted() ||
        !cursor.Skip(2)) {
        return false;
    }
    equal = UnpackedEquals(headwordTable, packedHead, kMaxTextLength, word);
    return true;
}

bool SkipArticle(BlockCursor &cursor, const std::array<CodeTable, 3> &tables,
                 std::array<std::uint8_t, kMaxTextLength> &headword, std::size_t &headwordLength,
                 CodeStringBuffer &code) {
    // The operands run from left to right, which is the order of the parts in the block; swapping
    // two would read the wrong bytes.
    return SkipGroups(cursor) && ReadHeadAndCode(cursor, tables, headword, headwordLength, code) &&
           cursor.Skip(2);
}

// Hands out the headword still packed, for callers that compare or decode it themselves.
bool SkipArticlePacked(BlockCursor &cursor, std::span<const std::uint8_t> &packedHeadword) {
    return SkipGroups(cursor) && cursor.ReadCounted(packedHeadword) && cursor.SkipCounted() &&
           cursor.Skip(2);
}

bool SkipArticles(BlockCursor &cursor, const std::array<CodeTable, 3> &tables,
                  std::uint32_t count) {
    bool unused = false;
    for (std::uint32_t i = 0; i < count; ++i) {
        // With an empty word the comparison stops after at most one decoded character, and its
        // result is not used.
        if (!SkipArticleMatching(cursor, tables[0], {}, unused)) {
            return false;
        }
    }
    return true;
}

bool ReadArticleData(BlockCursor &cursor, const std::array<CodeTable, 3> &tables,
                     ArticleData &article) {
    article = ArticleData{};
    // One buffer serves all decoding here: each translation is copied into its own string before
    // the next overwrites it, and the headword comes last.
    std::array<std::uint8_t, kMaxTextLength> text{};
    const bool groupsRead = WalkGroups(
        cursor, [&] { article.groups.emplace_back(); },
        [&](std::uint16_t paradigm, std::uint16_t form, std::span<const std::uint8_t> packed) {
            const std::size_t n = UnpackText(tables[2], packed, text);
            article.groups.back().push_back(
                {paradigm, form, std::string(reinterpret_cast<const char *>(text.data()), n)});
        });
    std::size_t headLength = 0;
    if (!groupsRead || !ReadHeadAndCode(cursor, tables, text, headLength, article.code) ||
        !cursor.ReadU16(article.value)) {
        article = ArticleData{};
        return false;
    }
    article.headword.assign(reinterpret_cast<const char *>(text.data()), headLength);
    return true;
}

namespace {

// Appends the texts of an article's translations to a fixed buffer as the
// records join them, stopping at the buffer's end.
class TextJoiner {
public:
    explicit TextJoiner(FoundArticle &article) : article_(article) {}

    // Ends the group before it, turning that group's last '&' into '#'. A group with A and B
    // followed by a group with C gives A&B#C# after Finish.
    void StartGroup() {
        EndGroup();
        // Here groups_ counts the groups already started, so equality means that the first group
        // beyond the limit is opening. The lengths reached so far are those of the groups within
        // the limit.
        if (groups_ == kFoundGroupLimit) {
            article_.textLengthTenGroups = article_.textLength;
            article_.pairCountTenGroups = article_.pairCount;
        }
        ++groups_;
    }
    void Add(const CodeTable &table, std::uint16_t paradigm, std::uint16_t form,
             std::span<const std::uint8_t> packed) {
        // Pairs and text have separate limits: a pair is still recorded when the text buffer is
        // full, and text is still added when the pairs are full.
        if (article_.pairCount < kFoundPairMax) {
            article_.pairs[article_.pairCount++] = {paradigm, form};
        }
        std::size_t &length = article_.textLength;
        if (length < kFoundTextMax) {
            // As much of the text as the buffer still holds, decoded in place.
            length += UnpackText(table, packed,
                                 std::span(article_.text.data() + length, kFoundTextMax - length));
        }
        // A separator needs one free place. In a buffer of 250, a text ending at length 249 gets
        // its '&' at index 249, while one that reaches 250 gets none, and kNone keeps EndGroup
        // from writing past the end.
        lastAmpersand_ = length < kFoundTextMax ? length : kNone;
        if (length < kFoundTextMax) {
            article_.text[length++] = '&';
        }
    }
    // Has to follow the last Add, since no further StartGroup will close the final group. If the
    // limit was not exceeded, StartGroup did not record the shortened lengths, so they are set to
    // the full ones here.
    void Finish() {
        EndGroup();
        if (groups_ <= kFoundGroupLimit) {
            article_.textLengthTenGroups = article_.textLength;
            article_.pairCountTenGroups = article_.pairCount;
        }
    }

private:
    static constexpr std::size_t kNone = ~std::size_t{0};

    void EndGroup() {
        if (lastAmpersand_ != kNone) {
            article_.text[lastAmpersand_] = '#';
        }
        lastAmpersand_ = kNone;
    }

    FoundArticle &article_;
    std::size_t groups_ = 0;
    std::size_t lastAmpersand_ = kNone;
};

static_assert(kFoundTextMax <= 250, "a group's text is cut at 250 characters");

} // namespace

bool ReadFoundArticle(BlockCursor &cursor, const std::array<CodeTable, 3> &tables,
                      FoundArticle &article, const std::span<const std::uint8_t> *knownHeadword) {
    article.Clear();
    TextJoiner joiner(article);
    const bool groupsRead = WalkGroups(
        cursor, [&] { joiner.StartGroup(); },
        [&](std::uint16_t paradigm, std::uint16_t form, std::span<const std::uint8_t> packed) {
            joiner.Add(tables[2], paradigm, form, packed);
        });
    // Runs even after a failed walk; the failure branch below then clears what it wrote.
    joiner.Finish();
    if (!groupsRead ||
        !ReadHeadAndCode(cursor, tables, article.headword, article.headwordLength, article.code,
                         knownHeadword) ||
        !cursor.ReadU16(article.value)) {
        article.Clear();
        return false;
    }
    return true;
}

// Condenses a headword into the few bits of a key so that most unequal words are told apart
// without touching the block. For "ab" h is 97 * 33 + 98 = 3299, h >> 7 is 25, and the mix before
// masking is 3322. Keys and probes must use the same function, and the mask must leave the
// kDecodeToCompare bit free.
std::uint8_t HeadwordCheck(std::span<const std::uint8_t> text) {
    std::uint32_t h = 0;
    for (const std::uint8_t c : text) {
        h = h * 33 + c;
    }
    return static_cast<std::uint8_t>((h ^ (h >> 7) ^ (h >> 14)) & EntryKey::kCheckBits);
}

// Returns the number of entries, or -1 if the block is malformed, in which case some keys may
// already be written. The room at keys must hold as many keys as the block's first byte states, at
// most 255.
int IndexEntryBlock(std::span<const std::uint8_t> block, const std::array<CodeTable, 3> &tables,
                    const PackIndex &headwordIndex, std::uint16_t bucket, EntryKey *keys,
                    bool *holdsPhrases) {
    // EntryKey stores offsets in 16 bits, so positions in a larger block could not be kept.
    if (block.size() > 0xFFFF) {
        return -1;
    }
    BlockCursor cursor(block);
    std::uint8_t entryCount = 0;
    if (!ReadBlockEntryCount(cursor, entryCount)) {
        return -1;
    }
    std::array<std::uint8_t, kMaxTextLength> headword;
    bool phrases = false;
    for (int e = 0; e < entryCount; ++e) {
        const std::size_t entryOffset = cursor.Position();
        std::uint16_t articleCount = 0;
        std::uint8_t wordFlag = 0;
        if (!ReadEntryStart(cursor, articleCount, wordFlag) || articleCount == 0 ||
            !SkipGroups(cursor)) {
            return -1;
        }
        // Taken before ReadCounted, so it points at the length byte in front of the packed
        // headword, where Matches expects it.
        const std::size_t headwordOffset = cursor.Position();
        std::span<const std::uint8_t> packed;
        if (!cursor.ReadCounted(packed) || !cursor.SkipCounted() || !cursor.Skip(2)) {
            return -1;
        }
        const std::size_t length = UnpackText(tables[0], packed, headword);
        const std::span<const std::uint8_t> text(headword.data(), length);
        // A headword that fills the decoding buffer may have been cut; it is
        // not compared.
        if (length < kMaxTextLength && WordBucket(text) != bucket) {
            return -1;
        }
        // The first article has been consumed above, and a count of 0 was refused, so the
        // subtraction cannot wrap.
        if (!SkipArticles(cursor, tables, articleCount - 1u)) {
            return -1;
        }
        phrases = phrases || articleCount > 1;
        std::uint8_t check = HeadwordCheck(text);
        // A text can be packed in more than one way. If the stored bytes differ from what PackText
        // would write, comparing bytes would miss an equal word, so the flag makes Matches decode
        // instead.
        if (!IsCanonicalPacking(tables[0], headwordIndex, packed)) {
            check |= EntryKey::kDecodeToCompare;
        }
        // Placement new creates the key in raw memory, such as the cache room passed by
        // ReadEntryBlockOnce.
        new (keys + e) EntryKey{static_cast<std::uint16_t>(entryOffset),
                                static_cast<std::uint16_t>(headwordOffset),
                                static_cast<std::uint8_t>(length), check};
    }
    // Bytes left over after the last entry mean that the counts and the block's length disagree.
    if (!cursor.Ok() || cursor.Remaining() != 0) {
        return -1;
    }
    if (holdsPhrases != nullptr) {
        *holdsPhrases = phrases;
    }
    return entryCount;
}

// The check value is computed once for the word and reused for each key. A word longer than
// kMaxTextLength cannot equal a decoded headword, so possible_ makes Matches refuse it.
HeadwordProbe::HeadwordProbe(const CodeTable &table, const PackIndex &index,
                             std::span<const std::uint8_t> word)
    : table_(table), index_(index), word_(word), check_(HeadwordCheck(word)),
      possible_(word.size() <= kMaxTextLength) {}

// Compares the cheap values from the key first and reads the block only when length and check bits
// agree. Equal check bits do not prove equal words, so the text itself is still compared.
bool HeadwordProbe::Matches(std::span<const std::uint8_t> block, const EntryKey &key) {
    if (!possible_ || key.headwordLength != word_.size() ||
        (key.check & EntryKey::kCheckBits) != check_ || key.headwordOffset >= block.size()) {
        return false;
    }
    const std::size_t size = block[key.headwordOffset];
    // The offset was found to be below block.size(), so the subtraction cannot wrap. In a block of
    // 100 bytes with the length byte at 90, at most 9 packed bytes may follow.
    if (size > block.size() - key.headwordOffset - 1) {
        return false;
    }
    const std::span<const std::uint8_t> packed = block.subspan(key.headwordOffset + 1u, size);
    if ((key.check & EntryKey::kDecodeToCompare) != 0) {
        return UnpackedEquals(table_, packed, kMaxTextLength, word_);
    }
    return PackedEquals(index_, word_, packed);
}

} // namespace vocab32
