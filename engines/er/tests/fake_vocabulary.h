// A small English-Russian dictionary and inflection table behind the
// dictionary library's function types, installed in place of the bound
// entries for the engine's tests.
#pragma once

#include "data_files.h"
#include "vocab_binding.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace erxlat::testing {

struct FakeWord {
    std::string code;
    std::string text; // cp866, parts ended by '&' or '#'
    std::vector<std::pair<std::int16_t, std::int16_t>> pairs;
    std::string phraseRest; // words after the headword, empty for none
    std::string phraseCode;
    std::string phraseText;
    std::vector<std::pair<std::int16_t, std::int16_t>> phrasePairs;
};

// Paradigm ranges of the fake table: nouns 11..60, adjectives 61..100,
// verbs 101..139.
inline constexpr std::int16_t kNounBase = 10;
inline constexpr std::int16_t kNounLast = 60;
inline constexpr std::int16_t kAdjectiveLast = 100;
inline constexpr std::int16_t kVerbCount = 40;

class FakeVocabulary {
public:
    FakeVocabulary();
    ~FakeVocabulary();
    FakeVocabulary(const FakeVocabulary &) = delete;
    FakeVocabulary &operator=(const FakeVocabulary &) = delete;

    std::map<std::string, FakeWord> words;
    // (paradigm, form) -> ending; "&" a missing form. Absent pairs answer "".
    std::map<std::pair<int, int>, std::string> endings;
    // The next extended lookup answers this instead, when set (>= 0).
    int forcedAnswer = -1;
    // Every found word answers this phrase length instead, when set (>= 0).
    int forcedPhraseLength = -1;

private:
    VocabFunctions previous;
    FlexTables previousFlex;
};

FakeVocabulary &CurrentFake();

} // namespace erxlat::testing
