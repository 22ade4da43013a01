#include "fake_vocabulary.h"

#include <algorithm>
#include <cstring>

namespace erxlat::testing {

namespace {

FakeVocabulary *current = nullptr;

void PutText(unsigned char *at, const std::string &text, int capacity) {
    const int n = std::min<int>(text.size(), capacity);
    at[0] = static_cast<unsigned char>(n);
    std::memcpy(at + 1, text.data(), n);
}

void PutCode(unsigned char *at, const std::string &code) {
    std::memset(at, ' ', 30);
    std::memcpy(at, code.data(), std::min<std::size_t>(code.size(), 30));
}

void PutPairs(unsigned char *at, const std::vector<std::pair<std::int16_t, std::int16_t>> &pairs) {
    std::memset(at, 0, 40);
    for (std::size_t k = 0; k < pairs.size() && k < 10; ++k) {
        at[4 * k] = static_cast<unsigned char>(pairs[k].first & 0xFF);
        at[4 * k + 1] = static_cast<unsigned char>((pairs[k].first >> 8) & 0xFF);
        at[4 * k + 2] = static_cast<unsigned char>(pairs[k].second & 0xFF);
        at[4 * k + 3] = static_cast<unsigned char>((pairs[k].second >> 8) & 0xFF);
    }
}

std::int32_t ReadExt(std::intptr_t, const char *text, std::uint8_t, unsigned char *entry,
                     unsigned char *phrase, std::int16_t *phraseLength, std::uint8_t *mode,
                     std::int16_t *dictIndex, unsigned char *, std::int16_t *, std::int32_t) {
    FakeVocabulary &fake = CurrentFake();
    ++fake.lookups;
    *phraseLength = 0;
    const std::string all(text);
    const std::string word = all.substr(0, all.find(' '));
    const auto it = fake.words.find(word);
    if (fake.forcedAnswer >= 0) {
        *mode = static_cast<std::uint8_t>(fake.forcedAnswer);
        return 0;
    }
    if (it == fake.words.end()) {
        *mode = 0;
        return 0;
    }
    const FakeWord &w = it->second;
    PutText(entry + kRawEntryWord, word, 40);
    PutCode(entry + kRawEntryCode, w.code);
    PutPairs(entry + kRawEntryPairs, w.pairs);
    PutText(entry + kRawEntryText, w.text, 86);
    const std::string after = word.size() < all.size() ? all.substr(word.size() + 1) : "";
    if (!w.phraseRest.empty() && after.rfind(w.phraseRest, 0) == 0 &&
        (after.size() == w.phraseRest.size() || after[w.phraseRest.size()] == ' ')) {
        PutText(phrase + kRawPhraseWord, w.phraseRest, 53);
        PutCode(phrase + kRawPhraseCode, w.phraseCode);
        PutPairs(phrase + kRawPhrasePairs, w.phrasePairs);
        PutText(phrase + kRawPhraseText, w.phraseText, 86);
        *phraseLength = static_cast<std::int16_t>(w.phraseRest.size());
    }
    *dictIndex = -1;
    *mode = 1;
    return 0;
}

std::int32_t ReadFn(std::intptr_t, const unsigned char *, std::uint8_t, unsigned char *,
                    unsigned char *, std::int16_t *phraseLength, std::uint8_t *found,
                    std::int16_t *, std::int16_t *) {
    *phraseLength = 0;
    *found = 0;
    return 0;
}

std::int32_t Flex(std::intptr_t, unsigned char *out, std::int16_t paradigm, std::int16_t form) {
    const auto it = CurrentFake().endings.find({paradigm, form});
    PutText(out, it == CurrentFake().endings.end() ? std::string() : it->second, 255);
    return 0;
}

} // namespace

FakeVocabulary::FakeVocabulary() {
    current = this;
    previous = SetVocabFunctions(VocabFunctions{&ReadExt, &ReadFn, &Flex});
    previousFlex = Tables().flex;
    Tables().flex.header[5] = kVerbCount;
    Tables().flex.header[15] = kNounBase;
    Tables().flex.header[16] = kNounLast;
    Tables().flex.header[17] = kAdjectiveLast;
}

FakeVocabulary::~FakeVocabulary() {
    SetVocabFunctions(previous);
    Tables().flex = previousFlex;
    current = nullptr;
}

FakeVocabulary &CurrentFake() {
    return *current;
}

} // namespace erxlat::testing
