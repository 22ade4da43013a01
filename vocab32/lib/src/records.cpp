#include "records.h"

#include <algorithm>
#include <cstring>

namespace vocab32 {

namespace {

constexpr std::size_t kGroupTextMax = 250;

// The ten paradigm and form pairs, one per translation in article order.
void FillPairs(const ArticleData &article, std::uint8_t *pairs) {
    std::memset(pairs, 0, 4 * kDictPairCount);
    std::size_t n = 0;
    for (const auto &group : article.groups) {
        for (const ArticleTranslation &t : group) {
            if (n == kDictPairCount) {
                return;
            }
            StoreRecordU16(pairs + 4 * n, t.paradigm);
            StoreRecordU16(pairs + 4 * n + 2, t.form);
            ++n;
        }
    }
}

void CopyCode(const ArticleData &article, std::uint8_t *code) {
    std::memcpy(code, article.code.data(), kDictCodeStringSize);
}

// Writes at most capacity characters of text and returns the count.
std::uint8_t PutText(const std::string &text, std::uint8_t *field, std::size_t capacity) {
    const std::size_t n = std::min(text.size(), capacity);
    std::memcpy(field, text.data(), n);
    return static_cast<std::uint8_t>(n);
}

} // namespace

std::string JoinTranslationTexts(const ArticleData &article, std::size_t capacity) {
    std::string joined;
    for (const auto &group : article.groups) {
        std::string text;
        for (const ArticleTranslation &t : group) {
            text += t.text;
            text += '&';
        }
        if (!text.empty()) {
            text.back() = '#';
        }
        if (text.size() > kGroupTextMax) {
            text.resize(kGroupTextMax);
        }
        joined += text;
        if (joined.size() >= capacity) {
            break;
        }
    }
    if (joined.size() > capacity) {
        joined.resize(capacity);
    }
    return joined;
}

void FillDictEntry(const ArticleData &article, DictEntry &record) {
    std::memset(record.word, ' ', kDictEntryWordSize);
    PutText(article.headword, record.word, kDictEntryWordSize);
    record.wordLength = static_cast<std::uint8_t>(kDictEntryWordSize);
    CopyCode(article, record.codeString);
    FillPairs(article, record.pairs);
    record.textLength =
        PutText(JoinTranslationTexts(article, kDictTextSize), record.text, kDictTextSize);
}

void FillDictPhraseEntry(const ArticleData &article, DictPhraseEntry &record) {
    std::memset(record.phrase, ' ', kDictPhraseTextSize - 1);
    record.phrase[kDictPhraseTextSize - 1] = 0;
    record.phraseLength = PutText(article.headword, record.phrase, kDictPhraseTextSize);
    StoreRecordU16(record.fullLength, static_cast<std::uint16_t>(article.headword.size()));
    CopyCode(article, record.codeString);
    FillPairs(article, record.pairs);
    record.textLength =
        PutText(JoinTranslationTexts(article, kDictTextSize), record.text, kDictTextSize);
}

void FillDictEntryDi(const ArticleData &article, DictEntryDi &record) {
    // Only the first ten groups reach this record.
    ArticleData limited = article;
    if (limited.groups.size() > kDictPairCount) {
        limited.groups.resize(kDictPairCount);
    }
    FillPairs(limited, record.pairs);
    record.textLength = PutText(JoinTranslationTexts(limited, kDictEntryDiTextSize), record.text,
                                kDictEntryDiTextSize);
    record.wordLength = PutText(limited.headword, record.word, kDictEntryDiTextSize);
    CopyCode(limited, record.codeString);
}

} // namespace vocab32
