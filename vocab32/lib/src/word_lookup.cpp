#include "word_lookup.h"

#include "case_fold.h"
#include "entry_scan.h"
#include "records.h"
#include "vocab32/packed_text.h"

#include "platform/export.h"

#include <algorithm>
#include <array>
#include <string>

namespace vocab32 {

std::string_view TrimTrailingBlanks(std::string_view text) {
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

LookupKey::LookupKey(std::string_view text) {
    text = TrimTrailingBlanks(text);
    const std::size_t blank = text.find(' ');
    first = text.substr(0, blank);
    rest = blank == std::string_view::npos ? std::string_view{} : text.substr(blank + 1);
    bucket = WordBucket(std::span<const std::uint8_t>(
        reinterpret_cast<const std::uint8_t *>(first.data()), first.size()));
}

void LookupInDictionary(const DictionarySet &set, DictionaryFile &file, const LookupKey &key,
                        DictionaryAnswer &answer) {
    answer.hasWord = false;
    answer.hasPhrase = false;
    answer.wordFlag = 0;
    const std::string_view first = key.first;
    const std::string_view rest = key.rest;
    // Phrase texts are at most kMaxTextLength characters, so no more of the
    // rest takes part in a comparison.
    const std::size_t comparable = std::min<std::size_t>(rest.size(), kMaxTextLength);
    const CaseFolding &folding = set.caseFolding;
    const CodeTable &headwordTable = set.state.codeTables[0];

    int bestIndex = -1;
    std::size_t bestLength = 0;
    // A phrase is decoded only as far as it agrees with the rest in small
    // letters: a match of either kind needs that, and most phrases of a word
    // differ from the rest at their first letters. A phrase longer than the
    // rest is given up at the rest's end.
    auto onPhrase = [&](int index, std::span<const std::uint8_t> packed) {
        bool exact = true;
        bool hasSmall = false;
        bool agrees = true;
        const std::size_t n = ForEachUnpacked(
            headwordTable, packed, kMaxTextLength, [&](std::size_t at, std::uint8_t c) {
                if (at >= comparable) {
                    agrees = false;
                    return false;
                }
                const auto r = static_cast<std::uint8_t>(rest[at]);
                if (c != r) {
                    exact = false;
                    if (folding.Lower(c) != folding.Lower(r)) {
                        agrees = false;
                        return false;
                    }
                }
                hasSmall = hasSmall || folding.IsSmall(c);
                return true;
            });
        if (!agrees) {
            return;
        }
        // A phrase written with a small letter matches the text in any case;
        // one written all in capitals only the text's own case.
        const bool matches = exact || hasSmall;
        if ((n > bestLength && matches) || (n == bestLength && exact)) {
            bestIndex = index;
            bestLength = n;
        }
    };
    const PackedPhraseVisitor visit(onPhrase);
    const CachedBlock block = file.CachedEntryBlock(key.bucket);
    // The phrases are compared by their texts alone: their CodeStrings are not decoded.
    const MatchedEntry entry = rest.empty() ? ScanEntryBlock(block, set.state, first, nullptr)
                                            : ScanEntryPhraseTexts(block, set.state, first, visit);
    if (!entry.matched) {
        return;
    }
    answer.wordFlag = entry.wordFlag;
    if (!BuildArticles(block.bytes, set.state.codeTables, entry, bestIndex, answer.word,
                       bestIndex > 0 ? &answer.phrase : nullptr)) {
        return;
    }
    answer.hasWord = true;
    answer.hasPhrase = bestIndex > 0;
}

ChainResult LookupChain(const DictionarySet &set, std::string_view text, bool onlyThis,
                        std::int16_t dictIndex) {
    ChainResult result;
    const LookupKey key(text);
    // Without trailing blanks, a text has a blank exactly when something follows it.
    const bool isPhrase = !key.rest.empty();

    // The answer kept so far and the one of the dictionary asked now; they
    // trade places when the new one is kept. Module-wide, as the scan state.
    static std::array<DictionaryAnswer, 2> answers;
    DictionaryAnswer *asked = &answers[0];
    DictionaryAnswer *kept = &answers[1];
    auto keep = [&] {
        result.answer = asked;
        std::swap(asked, kept);
    };
    std::size_t bestPhraseLength = 0;
    // One dictionary of the search; true when the search ends with it.
    auto ask = [&](std::int16_t index) {
        DictionaryFile *file = set.ByIndex(index);
        if (file == nullptr) {
            return false;
        }
        const DictionaryAnswer &answer = *asked;
        LookupInDictionary(set, *file, key, *asked);
        if (!isPhrase) {
            if (answer.hasWord && answer.wordFlag == 1) {
                result.found = true;
                result.hasWord = true;
                result.dictIndex = index;
                keep();
                return true;
            }
            return false;
        }
        if (answer.hasPhrase) {
            // Ties go to the dictionary searched first.
            if (answer.phrase.headwordLength > bestPhraseLength) {
                bestPhraseLength = answer.phrase.headwordLength;
                result.hasPhrase = true;
                result.hasWord = true;
                result.dictIndex = index;
                result.phraseDictIndex = index;
                keep();
            }
        } else if (answer.hasWord && answer.wordFlag == 1 && !result.hasWord) {
            result.hasWord = true;
            result.dictIndex = index;
            keep();
        }
        return false;
    };
    // User dictionaries from dictIndex (only that one with onlyThis), then the
    // general dictionary.
    if (dictIndex >= 0) {
        const int last = onlyThis ? dictIndex : set.UserCount() - 1;
        for (int k = dictIndex; k <= last && k < set.UserCount(); ++k) {
            if (ask(static_cast<std::int16_t>(k))) {
                return result;
            }
        }
    }
    if (ask(kGeneralDictionaryIndex)) {
        return result;
    }
    result.found = result.hasPhrase || result.hasWord;
    return result;
}

namespace {

// The length-prefixed text of the caller as a view.
std::string_view PrefixedText(const std::uint8_t *text) {
    return std::string_view(reinterpret_cast<const char *>(text + 1), text[0]);
}

template <class WordRecord, class PhraseRecord, class Fill>
void ReadFN(DictHandle handle, const std::uint8_t *text, std::uint8_t onlyThis, WordRecord *word,
            PhraseRecord *phrase, std::int16_t *phraseLength, std::uint8_t *found,
            std::int16_t *dictIndex, std::int16_t *phraseDictIndex, Fill fill) {
    if (word != nullptr) {
        reinterpret_cast<std::uint8_t *>(word)[0] = 0;
    }
    if (phrase != nullptr) {
        reinterpret_cast<std::uint8_t *>(phrase)[0] = 0;
    }
    if (found != nullptr) {
        *found = 0;
    }
    if (phraseLength != nullptr) {
        *phraseLength = 0;
    }
    const DictionarySet *set = SetOfHandle(handle);
    if (set == nullptr || text == nullptr || word == nullptr || phrase == nullptr ||
        found == nullptr || dictIndex == nullptr) {
        return;
    }
    const ChainResult result = LookupChain(*set, PrefixedText(text), onlyThis != 0, *dictIndex);
    if (!result.found) {
        return;
    }
    *found = 1;
    *dictIndex = result.dictIndex;
    if (result.hasWord) {
        fill(result.answer->word, *word);
    }
    if (result.hasPhrase) {
        fill(result.answer->phrase, *phrase);
        if (phraseDictIndex != nullptr) {
            *phraseDictIndex = result.phraseDictIndex;
        }
    }
    if (phraseLength != nullptr && result.hasPhrase) {
        *phraseLength = static_cast<std::int16_t>(result.answer->phrase.headwordLength);
    }
}

} // namespace

} // namespace vocab32

TV_API void DHReadFN(DictHandle set, const std::uint8_t *text, std::uint8_t onlyThis,
                     DictEntry *word, DictPhraseEntry *phrase, std::int16_t *phraseLength,
                     std::uint8_t *found, std::int16_t *dictIndex, std::int16_t *phraseDictIndex) {
    struct Fill {
        void operator()(const vocab32::FoundArticle &a, DictEntry &r) const {
            vocab32::FillDictEntry(a, r);
        }
        void operator()(const vocab32::FoundArticle &a, DictPhraseEntry &r) const {
            vocab32::FillDictPhraseEntry(a, r);
        }
    };
    vocab32::ReadFN(set, text, onlyThis, word, phrase, phraseLength, found, dictIndex,
                    phraseDictIndex, Fill{});
}

TV_API int DHHeadsPhrase(DictHandle set, const char *text) {
    const vocab32::DictionarySet *dictionaries = vocab32::SetOfHandle(set);
    if (dictionaries == nullptr || text == nullptr) {
        return 0;
    }
    // The first word as DHReadFN reads it: up to the first blank, uncut.
    std::string_view word(text);
    word = word.substr(0, word.find(' '));
    const std::uint16_t bucket = vocab32::WordBucket(std::span<const std::uint8_t>(
        reinterpret_cast<const std::uint8_t *>(word.data()), word.size()));
    const auto headsPhrase = [&](vocab32::DictionaryFile *file) {
        if (file == nullptr) {
            return false;
        }
        // Most blocks hold no phrase at all: their words are answered without a scan.
        const vocab32::CachedBlock block = file->CachedEntryBlock(bucket);
        return block.holdsPhrases &&
               vocab32::ScanEntryBlock(block, dictionaries->state, word, nullptr).articleCount > 1;
    };
    for (std::int16_t index = 0; index < dictionaries->UserCount(); ++index) {
        if (headsPhrase(dictionaries->User(index))) {
            return 1;
        }
    }
    return headsPhrase(dictionaries->general.get()) ? 1 : 0;
}

TV_API void DHReadFNDi(DictHandle set, const std::uint8_t *text, std::uint8_t onlyThis,
                       DictEntryDi *word, DictEntryDi *phrase, std::int16_t *phraseLength,
                       std::uint8_t *found, std::int16_t *dictIndex,
                       std::int16_t *phraseDictIndex) {
    const auto fill = [](const vocab32::FoundArticle &a, DictEntryDi &r) {
        vocab32::FillDictEntryDi(a, r);
    };
    vocab32::ReadFN(set, text, onlyThis, word, phrase, phraseLength, found, dictIndex,
                    phraseDictIndex, fill);
    if (phraseLength != nullptr && *phraseLength != 0 && phrase != nullptr) {
        *phraseLength = phrase->wordLength;
    }
}
