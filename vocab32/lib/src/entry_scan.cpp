/*
 * Finds a word's entry in the block of its bucket and reads the articles stored there. A first
 * pass compares headwords through the block's keys and can hand the phrases to a visitor, unpacked
 * or packed. It returns a MatchedEntry, whose offset lets BuildArticles go back to the same block
 * and build the chosen articles. Both passes must therefore run before another block is read.
 */
#include "entry_scan.h"

#include "vocab32/packed_text.h"

#include <algorithm>

namespace vocab32 {

CachedBlock ReadBlockOf(DictionaryFile &file, std::string_view word) {
    const std::uint16_t bucket = WordBucket(std::span<const std::uint8_t>(
        reinterpret_cast<const std::uint8_t *>(word.data()), word.size()));
    return file.CachedEntryBlock(bucket);
}

namespace {

// The entry whose headword is word. With withPhrases, its phrase articles,
// when it has any, go to visitPhrases(cursor, count) with the cursor past
// article 0; an answer of false is a damaged entry.
template <class VisitPhrases>
MatchedEntry FindEntry(const CachedBlock &block, const DictionarySetState &state,
                       std::string_view word, bool withPhrases, VisitPhrases visitPhrases) {
    const std::span<const std::uint8_t> wordBytes(
        reinterpret_cast<const std::uint8_t *>(word.data()), word.size());
    // The probe is set up once for the word and then tried on the keys in turn; the first that
    // matches decides the result.
    HeadwordProbe probe(state.codeTables[0], state.headwordIndex, wordBytes);
    for (const EntryKey &key : block.keys) {
        if (!probe.Matches(block.bytes, key)) {
            continue;
        }
        MatchedEntry entry;
        entry.offset = key.entryOffset;
        // An offset beyond the block is clamped to its end, because subspan needs an offset within
        // the span; the cursor is then empty.
        BlockCursor cursor(
            block.bytes.subspan(std::min<std::size_t>(key.entryOffset, block.bytes.size())));
        std::uint16_t articleCount = 0;
        if (!ReadEntryStart(cursor, articleCount, entry.wordFlag)) {
            return {};
        }
        entry.articleCount = articleCount;
        // The count includes article 0, so only a count of 2 or more means that there are phrases.
        if (withPhrases && articleCount > 1) {
            // Past article 0: its headword, CodeString and value.
            BlockCursor phrases(block.bytes.subspan(key.headwordOffset));
            // This second cursor starts at the headword and passes two counted fields and a
            // two-byte value.
            if (!phrases.SkipCounted() || !phrases.SkipCounted() || !phrases.Skip(2) ||
                !visitPhrases(phrases, articleCount)) {
                return {};
            }
        }
        entry.matched = true;
        entry.headword = wordBytes;
        return entry;
    }
    return {};
}

} // namespace

MatchedEntry ScanEntryBlock(const CachedBlock &block, const DictionarySetState &state,
                            std::string_view word, const PhraseVisitor *visitPhrases) {
    return FindEntry(
        block, state, word, visitPhrases != nullptr,
        [&](BlockCursor &phrases, std::uint16_t articleCount) {
            // These buffers are reused for the next phrase, so a visitor must copy whatever it
            // wants to keep after its call returns.
            std::array<std::uint8_t, kMaxTextLength> text;
            CodeStringBuffer code;
            std::size_t length = 0;
            for (int a = 1; a < articleCount; ++a) {
                // Phrases before a damaged one have already been visited when this fails. What a
                // visitor gathered therefore counts only if the returned entry is matched.
                if (!SkipArticle(phrases, state.codeTables, text, length, code)) {
                    return false;
                }
                (*visitPhrases)(
                    a, std::string_view(reinterpret_cast<const char *>(text.data()), length), code);
            }
            return true;
        });
}

MatchedEntry ScanEntryPhraseTexts(const CachedBlock &block, const DictionarySetState &state,
                                  std::string_view word, const PackedPhraseVisitor &visitPhrases) {
    return FindEntry(block, state, word, true,
                     [&](BlockCursor &phrases, std::uint16_t articleCount) {
                         std::span<const std::uint8_t> packed;
                         for (int a = 1; a < articleCount; ++a) {
                             if (!SkipArticlePacked(phrases, packed)) {
                                 return false;
                             }
                             visitPhrases(a, packed);
                         }
                         return true;
                     });
}

// Articles lie one behind another without an index, so reaching a phrase means reading the word
// article and skipping the phrases between. For phraseIndex 3 the cursor reads article 0, skips
// articles 1 and 2, and then reads article 3.
bool BuildArticles(std::span<const std::uint8_t> block, const std::array<CodeTable, 3> &tables,
                   const MatchedEntry &entry, int phraseIndex, FoundArticle &word,
                   FoundArticle *phrase) {
    if (entry.offset > block.size()) {
        return false;
    }
    BlockCursor cursor(block.subspan(entry.offset));
    std::uint16_t articleCount = 0;
    std::uint8_t flag = 0;
    // A matched entry passes on its known headword; otherwise a null pointer tells the reader that
    // there is none.
    if (!ReadEntryStart(cursor, articleCount, flag) ||
        !ReadFoundArticle(cursor, tables, word, entry.matched ? &entry.headword : nullptr)) {
        return false;
    }
    // A phrase index of 0 or below, or no place for a phrase, asks for the word article alone and
    // counts as success.
    if (phraseIndex <= 0 || phrase == nullptr) {
        return true;
    }
    if (phraseIndex >= articleCount ||
        !SkipArticles(cursor, tables, static_cast<std::uint32_t>(phraseIndex - 1))) {
        return false;
    }
    return ReadFoundArticle(cursor, tables, *phrase);
}

} // namespace vocab32
