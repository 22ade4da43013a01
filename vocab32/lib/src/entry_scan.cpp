#include "entry_scan.h"

#include "vocab32/packed_text.h"

namespace vocab32 {

std::span<const std::uint8_t> ReadBlockOf(DictionaryFile &file, std::string_view word) {
    const std::uint16_t bucket = WordBucket(std::span<const std::uint8_t>(
        reinterpret_cast<const std::uint8_t *>(word.data()), word.size()));
    return file.EntryBlock(bucket);
}

MatchedEntry ScanEntryBlock(std::span<const std::uint8_t> block,
                            const std::array<CodeTable, 3> &tables, std::string_view word,
                            const PhraseVisitor *visitPhrases) {
    BlockCursor cursor(block);
    std::uint8_t entryCount = 0;
    if (!ReadBlockEntryCount(cursor, entryCount)) {
        return {};
    }
    const std::span<const std::uint8_t> wordBytes(
        reinterpret_cast<const std::uint8_t *>(word.data()), word.size());
    for (int e = 0; e < entryCount; ++e) {
        MatchedEntry entry;
        entry.offset = cursor.Position();
        std::uint16_t articleCount = 0;
        bool equal = false;
        // Headwords are compared as they are decoded: most differ at their
        // first letter.
        if (!ReadEntryStart(cursor, articleCount, entry.wordFlag) || articleCount == 0 ||
            !SkipArticleMatching(cursor, tables[0], wordBytes, equal)) {
            return {};
        }
        if (!equal) {
            if (!SkipArticles(cursor, tables, articleCount - 1u)) {
                return {};
            }
            continue;
        }
        if (visitPhrases != nullptr) {
            std::array<std::uint8_t, kMaxTextLength> text;
            CodeStringBuffer code;
            std::size_t length = 0;
            for (int a = 1; a < articleCount; ++a) {
                if (!SkipArticle(cursor, tables, text, length, code)) {
                    return {};
                }
                (*visitPhrases)(
                    a, std::string_view(reinterpret_cast<const char *>(text.data()), length), code);
            }
        }
        entry.matched = true;
        entry.headword = wordBytes;
        return entry;
    }
    return {};
}

bool BuildArticles(std::span<const std::uint8_t> block, const std::array<CodeTable, 3> &tables,
                   const MatchedEntry &entry, int phraseIndex, FoundArticle &word,
                   FoundArticle *phrase) {
    if (entry.offset > block.size()) {
        return false;
    }
    BlockCursor cursor(block.subspan(entry.offset));
    std::uint16_t articleCount = 0;
    std::uint8_t flag = 0;
    if (!ReadEntryStart(cursor, articleCount, flag) ||
        !ReadFoundArticle(cursor, tables, word, entry.matched ? &entry.headword : nullptr)) {
        return false;
    }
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
