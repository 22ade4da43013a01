// The plain word and phrase lookup over the dictionaries of a set.
#pragma once

#include "dictionary_set.h"
#include "vocab32/entry_block.h"

#include <cstdint>
#include <string_view>

namespace vocab32 {

struct DictionaryAnswer {
    bool hasWord = false; // the headword matched: word holds article 0
    bool hasPhrase = false;
    std::uint8_t wordFlag = 0;
    FoundArticle word;
    FoundArticle phrase;
};

// A lookup's text without its trailing blanks, cut at its first blank, with
// the bucket of its first word: the same in every dictionary of the set.
struct LookupKey {
    explicit LookupKey(std::string_view text);

    std::string_view first;
    std::string_view rest; // after the blank; empty without one
    std::uint16_t bucket = 0;
};

// One dictionary: the entry of the key's first word and the best phrase
// that begins the rest of the text, written over answer.
void LookupInDictionary(const DictionarySet &set, DictionaryFile &file, const LookupKey &key,
                        DictionaryAnswer &answer);

struct ChainResult {
    bool found = false;
    bool hasWord = false;
    bool hasPhrase = false;
    std::int16_t dictIndex = 0;
    std::int16_t phraseDictIndex = 0;
    // The answer of the dictionary whose articles were kept (its word and,
    // with hasPhrase, its phrase); it lives until the next lookup.
    const DictionaryAnswer *answer = nullptr;
};

// The search over the user dictionaries from dictIndex (only that one with
// onlyThis) and then the general dictionary.
ChainResult LookupChain(const DictionarySet &set, std::string_view text, bool onlyThis,
                        std::int16_t dictIndex);

// The text with its trailing blanks removed.
std::string_view TrimTrailingBlanks(std::string_view text);

} // namespace vocab32
