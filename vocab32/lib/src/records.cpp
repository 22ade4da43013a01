/*
 * Copies a found article into the fixed-size records handed to callers. Each fill function cuts
 * texts to the field's capacity and stores the resulting count beside them, while the pairs and
 * the code string go through shared helpers. The records differ in padding and in which of the
 * article's counts they use.
 */
#include "records.h"

#include <algorithm>
#include <cstring>

namespace vocab32 {

namespace {

// The ten paradigm and form pairs, one per translation in article order.
void FillPairs(const FoundArticle &article, std::size_t count, std::uint8_t *pairs) {
    // Pairs beyond count stay zero. Each takes four bytes, so pair 3 has its paradigm at 12 and
    // its form at 14.
    std::memset(pairs, 0, 4 * kDictPairCount);
    for (std::size_t n = 0; n < count && n < kDictPairCount; ++n) {
        StoreRecordU16(pairs + 4 * n, article.pairs[n].paradigm);
        StoreRecordU16(pairs + 4 * n + 2, article.pairs[n].form);
    }
}

void CopyCode(const FoundArticle &article, std::uint8_t *code) {
    std::memcpy(code, article.code.data(), kDictCodeStringSize);
}

// Writes at most capacity characters of the text and returns the count.
std::uint8_t PutText(const std::uint8_t *text, std::size_t length, std::uint8_t *field,
                     std::size_t capacity) {
    // The count is returned in one byte, so capacity must not exceed 255.
    const std::size_t n = std::min(length, capacity);
    std::memcpy(field, text, n);
    return static_cast<std::uint8_t>(n);
}

} // namespace

void FillDictEntry(const FoundArticle &article, DictEntry &record) {
    std::memset(record.word, ' ', kDictEntryWordSize);
    PutText(article.headword.data(), article.headwordLength, record.word, kDictEntryWordSize);
    // Holds the full field width, not the headword's length; the blanks set above fill the rest.
    record.wordLength = static_cast<std::uint8_t>(kDictEntryWordSize);
    CopyCode(article, record.codeString);
    FillPairs(article, article.pairCount, record.pairs);
    record.textLength =
        PutText(article.text.data(), article.textLength, record.text, kDictTextSize);
}

void FillDictPhraseEntry(const FoundArticle &article, DictPhraseEntry &record) {
    std::memset(record.phrase, ' ', kDictPhraseTextSize - 1);
    record.phrase[kDictPhraseTextSize - 1] = 0;
    record.phraseLength = PutText(article.headword.data(), article.headwordLength, record.phrase,
                                  kDictPhraseTextSize);
    // Keeps the length before cutting, so a reader can tell that phrase was shortened.
    StoreRecordU16(record.fullLength, static_cast<std::uint16_t>(article.headwordLength));
    CopyCode(article, record.codeString);
    FillPairs(article, article.pairCount, record.pairs);
    record.textLength =
        PutText(article.text.data(), article.textLength, record.text, kDictTextSize);
}

void FillDictEntryDi(const FoundArticle &article, DictEntryDi &record) {
    // Pairs and text must both use the ten-group counts, or they would cover different
    // translations.
    FillPairs(article, article.pairCountTenGroups, record.pairs);
    record.textLength = PutText(article.text.data(), article.textLengthTenGroups, record.text,
                                kDictEntryDiTextSize);
    record.wordLength =
        PutText(article.headword.data(), article.headwordLength, record.word, kDictEntryDiTextSize);
    CopyCode(article, record.codeString);
}

} // namespace vocab32
