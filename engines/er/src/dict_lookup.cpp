/*
 * Wraps the vocabulary library's two lookups and turns their raw records into unpacked entries.
 * LookupWord and LookupGapPhrase go through readExt, LookupWordForms through readFn; when the
 * function is not bound, each answers as if nothing was found. CheckPhraseMatch runs after a
 * successful LookupWord, on the phrase left in context.lexical, and may cancel it or look up a
 * shorter text in its place. MakeDefaultEntry supplies a fixed-text entry without consulting a
 * dictionary.
 */
#include "dict_lookup.h"
#include "code_positions.h"

#include "vocab_binding.h"

#include "rupair/strings.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace erxlat {

namespace {

constexpr char kDefaultCode[] = "000000000                  0  ";
// The extra byte is the literal's closing zero, which MakeDefaultEntry leaves out when it copies
// kCodeLength bytes.
static_assert(sizeof(kDefaultCode) == kCodeLength + 1);
// One byte carries the mode into readExt and the answer out. LookupWord reads the answer as a sum:
// 1 for a found word plus 2 for the phrase flag, so 3 sets phraseFlag and found, while 2 sets
// phraseFlag alone.
constexpr std::uint8_t kModeWord = 3;
constexpr std::uint8_t kModeGapPhrase = 4;
constexpr std::uint8_t kAnswerGapPhrase = 2;

// The records as the library expects them before a lookup: the length bytes
// hold the capacities.
struct RawRecords {
    // The braces zero both records, which LookupGapPhrase relies on: it unpacks them even when no
    // lookup ran.
    DictEntry entry{};
    DictPhraseEntry phrase{};
    RawRecords() {
        entry.wordLength = kEntryWordLength;
        entry.textLength = kItemTextLength;
        phrase.phraseLength = kPhraseWordLength;
        phrase.textLength = kItemTextLength;
    }
};

bool IsRefusedPhrase(const char *code) {
    return code[kCodeClass] == 'p' &&
           static_cast<unsigned char>(code[en::phrase::kRefused]) == kRefusedPhraseMark;
}

int FirstWordLength(const char *text) {
    int n = 0;
    while (text[n] != 0 && text[n] != ' ')
        ++n;
    return n;
}

} // namespace

using rupair::UnpackDictEntry;
using rupair::UnpackDictPhraseEntry;

void LookupWord(TranslationContext &context, const char *text, UnpackedEntry &entry,
                UnpackedPhraseEntry &phrase, std::int16_t &phraseLength, std::int16_t &found,
                std::int16_t &dictIndex, std::int16_t &lastDictIndex) {
    phraseLength = 0;
    std::uint8_t answer = kModeWord;
    RawRecords raw;
    if (Vocab().readExt != nullptr) {
        std::int16_t slotCount = static_cast<std::int16_t>(context.lookupSlots.size());
        Vocab().readExt(context.dictionaryHandle, text, 0, &raw.entry, &raw.phrase, &phraseLength,
                        &answer, &dictIndex, context.lookupSlots.data(), &slotCount, 1);
    } else {
        answer = 0;
    }
    lastDictIndex = dictIndex;
    // The flag's share must be taken off before found is read, or an answer of 3 would count as a
    // miss.
    if (answer >= kAnswerGapPhrase) {
        context.lexical.phraseFlag = 1;
        answer = static_cast<std::uint8_t>(answer - kAnswerGapPhrase);
    } else if (dictIndex == 0) {
        // Without the flag in the answer, phraseFlag is cleared only at index 0; at another index
        // the value from an earlier lookup stands.
        context.lexical.phraseFlag = 0;
    }
    found = answer == 1 ? 1 : 0;
    if (found == 0) {
        phraseLength = 0;
        return;
    }
    // A phrase cannot reach past the text it was found in.
    phraseLength =
        std::clamp<std::int16_t>(phraseLength, 0, static_cast<std::int16_t>(std::strlen(text)));
    UnpackDictEntry(raw.entry, entry);
    if (phraseLength != 0)
        UnpackDictPhraseEntry(raw.phrase, phrase);
}

std::uint8_t LookupGapPhrase(TranslationContext &context, WordSlot *slots, std::int16_t &count,
                             std::int16_t &dictIndex, std::int16_t minSlots) {
    std::uint8_t answer = kModeGapPhrase;
    RawRecords raw;
    // With no filled slot there is no first word to search for, so the answer is 0 and count,
    // dictIndex and phraseLength keep their values. On a real call the phrase length goes straight
    // into context.lexical.
    if (Vocab().readExt != nullptr && count > 0) {
        Vocab().readExt(context.dictionaryHandle, slots[0].word, 0, &raw.entry, &raw.phrase,
                        &context.lexical.phraseLength, &answer, &dictIndex, slots, &count,
                        minSlots);
    } else {
        answer = 0;
    }
    UnpackDictEntry(raw.entry, context.lexical.currentEntry);
    UnpackDictPhraseEntry(raw.phrase, context.lexical.currentPhrase);
    return answer;
}

void LookupWordForms(TranslationContext &context, const char *word, UnpackedEntry &entry,
                     UnpackedPhraseEntry &phrase, std::int16_t &phraseLength, std::int16_t &found,
                     std::int16_t &dictIndex) {
    phraseLength = 0;
    found = 0;
    if (Vocab().readFn == nullptr)
        return;
    RawRecords raw;
    // readFn takes a length byte followed by the letters: "cat" goes in as 3, 'c', 'a', 't'. The
    // two spare bytes hold that length and a closing zero, and a longer word is cut to
    // kLookupTextLength.
    std::uint8_t prefixed[kLookupTextLength + 2] = {};
    const int length = std::min<int>(std::strlen(word), kLookupTextLength);
    prefixed[0] = static_cast<unsigned char>(length);
    std::memcpy(prefixed + 1, word, length);
    std::uint8_t foundByte = 0;
    // A separate copy takes the second index the call may write, so the caller sees only
    // dictIndex.
    std::int16_t phraseIndex = dictIndex;
    Vocab().readFn(context.dictionaryHandle, prefixed, 1, &raw.entry, &raw.phrase, &phraseLength,
                   &foundByte, &dictIndex, &phraseIndex);
    found = foundByte == 1 ? 1 : 0;
    if (found == 0) {
        phraseLength = 0;
        return;
    }
    phraseLength = std::max<std::int16_t>(phraseLength, 0);
    UnpackDictEntry(raw.entry, entry);
    if (phraseLength != 0)
        UnpackDictPhraseEntry(raw.phrase, phrase);
}

void MakeDefaultEntry(UnpackedEntry &entry, const char *word) {
    rupair::CopyString(word, entry.word, kEntryWordLength);
    std::memcpy(entry.code, kDefaultCode, kCodeLength);
    char text[kItemTextLength + 1];
    // The rendering is the word itself with "#" after it, "cat" giving "cat#"; paradigm 0 below
    // marks it as fixed text.
    rupair::ConcatStrings(word, "#", text, kItemTextLength);
    std::memcpy(entry.text, text, sizeof text);
    for (int k = 0; k < kItemPairs; ++k) {
        entry.paradigms[k] = 0;
        entry.forms[k] = 0;
    }
    entry.paradigms[0] = kFixedTextParadigm;
}

void MakeDefaultEntry(TranslationContext &context, const char *word) {
    MakeDefaultEntry(context.lexical.currentEntry, word);
}

std::int16_t CheckPhraseMatch(TranslationContext &context, const char *lookupText) {
    // p, c and overlap refer into context.lexical, so when the loop below looks a shorter text up,
    // the ';' test at the end reads the new phrase, not the one the call began with.
    std::int16_t &p = context.lexical.phraseLength;
    const char *c = context.lexical.currentPhrase.code;
    std::int32_t &overlap = context.lexical.phraseOverlapFlag;
    // A refused phrase is dropped once: the overlap flag that cancels it is cleared with it.
    if (p > 0 && IsRefusedPhrase(c) && overlap != 0) {
        p = 0;
        overlap = 0;
    }
    if (p > 0 && c[kCodePhraseRule] == 'r') {
        // A longer phrase beginning at a later word of this one wins.
        char rest[kLookupTextLength + 1];
        const int from = std::min<int>(context.lexical.scanPosition + 1, context.chunk.chunkLength);
        const int count = std::min<int>(context.chunk.chunkLength - from, kLookupTextLength);
        rupair::CopySubstring(reinterpret_cast<const char *>(context.SentenceText()),
                              static_cast<std::int16_t>(from), static_cast<std::int16_t>(count),
                              rest, kLookupTextLength);
        const char *b = rest;
        int remaining = p;
        for (int i = 0; remaining >= 0 && *b != 0; ++i) {
            // Fresh scratch records for each word matter because LookupWord leaves them untouched
            // on a miss; a kept one would show the refusal mark of an earlier phrase. The
            // dictionary indexes and phraseFlag are still the context's own.
            UnpackedEntry scratchEntry{};
            UnpackedPhraseEntry scratchPhrase{};
            std::int16_t q = 0;
            std::int16_t g = 0;
            LookupWord(context, b, scratchEntry, scratchPhrase, q, g, context.lexical.dictIndex,
                       context.lexical.lastDictIndex);
            if (IsRefusedPhrase(scratchPhrase.code) && q > 0) {
                q = 0;
                if (i == 0)
                    overlap = 1;
            }
            const int w = FirstWordLength(b);
            const int shifted = q - remaining + w;
            const int probe = w + 1 + shifted;
            if (g != 0 && shifted > 0 && probe < static_cast<int>(std::strlen(b)) + 1 &&
                (b[probe] == ' ' || b[probe] == 0)) {
                char cut[kLookupTextLength + 1];
                const int k = FirstWordLength(context.lexical.currentEntry.word);
                // Keeps lookupText up to the end of the word before b. For "take part in" with p 7
                // and b at "in", remaining is 2 and k is 4, so keep is 9 and cut is "take part". k
                // has to be read before the lookup below replaces currentEntry.
                const int keep = std::clamp(p - remaining + k, 0, kLookupTextLength);
                rupair::CopySubstring(
                    lookupText, 0,
                    static_cast<std::int16_t>(std::min<int>(keep, std::strlen(lookupText))), cut,
                    kLookupTextLength);
                p = 0;
                std::int16_t found = 0;
                LookupWord(context, cut, context.lexical.currentEntry,
                           context.lexical.currentPhrase, p, found, context.lexical.dictIndex,
                           context.lexical.lastDictIndex);
                if (found != 0 && p > 0)
                    overlap = 0;
                break;
            }
            // Takes off the word and one space. In the same example remaining goes 7, 2, -1, which
            // ends the loop after the phrase's last word.
            remaining -= w + 1;
            b += w;
            if (*b == ' ')
                ++b;
        }
        // The overlap flag raised in the loop thus outlives this check only when the cut left no
        // phrase.
        if (p > 0)
            overlap = 0;
    }
    if (p > 0 && c[kCodePhraseRule] == ';') {
        // A ';' phrase holds only right after a comma node; as the first item, or without a word
        // list, it is cancelled.
        const rupair::WordNode *previous = context.itemCount > 1 && context.wordList
                                               ? context.wordList->Node(context.itemCount - 1)
                                               : nullptr;
        if (previous == nullptr || previous->codeString[kCodeClass] != ',')
            p = 0;
    }
    return 1;
}

std::int16_t RecheckPhraseMatch(TranslationContext &context, const char *text) {
    return CheckPhraseMatch(context, text);
}

} // namespace erxlat
