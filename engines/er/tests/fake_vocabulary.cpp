/*
 * Answers the engine's dictionary calls from maps that a test fills in, using the record layout of
 * the real entries. The constructor installs the four functions and sets the paradigm ranges; the
 * destructor puts back the earlier functions and tables. Since plain function pointers carry no
 * object, the functions find the maps through one global pointer, so one fake may exist at a time.
 */
#include "fake_vocabulary.h"

#include <algorithm>
#include <cstring>

namespace erxlat::testing {

namespace {

FakeVocabulary *current = nullptr;

// Writes a counted string without a terminator. Text beyond the capacity is cut, and bytes after
// the text keep their old values.
void PutText(std::uint8_t &length, std::uint8_t *at, const std::string &text, int capacity) {
    const int n = std::min<int>(text.size(), capacity);
    length = static_cast<std::uint8_t>(n);
    std::memcpy(at, text.data(), n);
}

// The code field is 30 bytes wide and padded with spaces, not zeros.
void PutCode(std::uint8_t *at, const std::string &code) {
    std::memset(at, ' ', 30);
    std::memcpy(at, code.data(), std::min<std::size_t>(code.size(), 30));
}

// Ten pairs of 16-bit numbers, low byte first, with unused pairs zero. The pair (101, 1005)
// becomes the bytes 65 00 ED 03 in hex.
void PutPairs(std::uint8_t *at, const std::vector<std::pair<std::int16_t, std::int16_t>> &pairs) {
    std::memset(at, 0, 40);
    for (std::size_t k = 0; k < pairs.size() && k < 10; ++k) {
        at[4 * k] = static_cast<unsigned char>(pairs[k].first & 0xFF);
        at[4 * k + 1] = static_cast<unsigned char>((pairs[k].first >> 8) & 0xFF);
        at[4 * k + 2] = static_cast<unsigned char>(pairs[k].second & 0xFF);
        at[4 * k + 3] = static_cast<unsigned char>((pairs[k].second >> 8) & 0xFF);
    }
}

void ReadExt(DictHandle, const char *text, std::uint8_t, DictEntry *entry, DictPhraseEntry *phrase,
             std::int16_t *phraseLength, std::uint8_t *mode, std::int16_t *dictIndex, WordSlot *,
             std::int16_t *, std::int32_t) {
    FakeVocabulary &fake = CurrentFake();
    *phraseLength = 0;
    const std::string all(text);
    const std::string word = all.substr(0, all.find(' '));
    const auto it = fake.words.find(word);
    // Tested before the missing-word case, so it applies to unknown words too, and the entry is
    // not filled. Nothing here resets it; it holds until the test sets it back to -1.
    if (fake.forcedAnswer >= 0) {
        *mode = static_cast<std::uint8_t>(fake.forcedAnswer);
        return;
    }
    if (it == fake.words.end()) {
        *mode = 0;
        return;
    }
    const FakeWord &w = it->second;
    PutText(entry->wordLength, entry->word, word, 40);
    PutCode(entry->codeString, w.code);
    PutPairs(entry->pairs, w.pairs);
    PutText(entry->textLength, entry->text, w.text, 86);
    const std::string after = word.size() < all.size() ? all.substr(word.size() + 1) : "";
    // The phrase must follow the headword directly and end at a word boundary: with "cream" as the
    // rest, "ice cream cold" matches and "ice creamy" does not.
    if (!w.phraseRest.empty() && after.rfind(w.phraseRest, 0) == 0 &&
        (after.size() == w.phraseRest.size() || after[w.phraseRest.size()] == ' ')) {
        PutText(phrase->phraseLength, phrase->phrase, w.phraseRest, 53);
        PutCode(phrase->codeString, w.phraseCode);
        PutPairs(phrase->pairs, w.phrasePairs);
        PutText(phrase->textLength, phrase->text, w.phraseText, 86);
        *phraseLength = static_cast<std::int16_t>(w.phraseRest.size());
    }
    // Replaces the length even when no phrase matched, in which case the phrase record stays
    // unfilled.
    if (fake.forcedPhraseLength >= 0)
        *phraseLength = static_cast<std::int16_t>(fake.forcedPhraseLength);
    *dictIndex = -1;
    *mode = 1;
}

void ReadFn(DictHandle, const std::uint8_t *, std::uint8_t, DictEntry *, DictPhraseEntry *,
            std::int16_t *phraseLength, std::uint8_t *found, std::int16_t *, std::int16_t *) {
    *phraseLength = 0;
    *found = 0;
}

// The ending's length goes in out[0] and its text starts at out[1].
void Flex(DictHandle, std::uint8_t *out, std::int16_t paradigm, std::int16_t form) {
    const auto it = CurrentFake().endings.find({paradigm, form});
    PutText(out[0], out + 1, it == CurrentFake().endings.end() ? std::string() : it->second, 255);
}

// Every handle names the fake's one dictionary.
int DictNameEx(DictHandle, std::int16_t, char *out) {
    std::strcpy(out, "Fake");
    // A nonzero answer marks the handle as known; with 0 LibraryInit refuses to start.
    return 1;
}

} // namespace

FakeVocabulary::FakeVocabulary() {
    current = this;
    previous = SetVocabFunctions(VocabFunctions{&ReadExt, &ReadFn, &Flex, &DictNameEx});
    previousFlex = Tables().flex;
    // These match the bases in kFlexSource, so the ranges stay the same when a test loads that
    // file.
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

// Needs a living FakeVocabulary, as the pointer is null before the first and after its
// destruction.
FakeVocabulary &CurrentFake() {
    return *current;
}

} // namespace erxlat::testing
