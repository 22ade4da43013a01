// The dictionary lookup layer of the French pair: words and phrases looked up in the
// direction's user and general dictionaries through VOCAB32 into the engine's two fixed
// records, the endings of paradigm forms, and the extended phrase lookup of the
// pre-syntactic passes.
#pragma once

#include "feframework/lookup_records.h"
#include "feframework/strings.h"

#include "tvframe/entry_record.h"
#include "vocab32/vocab32.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace fexlat {

struct TranslationContext;

using feframework::kLookupTextLength;
using feframework::kNotFoundIndex;
using feframework::kPhraseTextLength;
using feframework::kTranslationLength;
inline constexpr int kCodeLength = feframework::kRecordCodeLength;
inline constexpr int kPairs = feframework::kRecordPairs;
inline constexpr int kLookupKeyLength = 255;
inline constexpr int kResultSlots = 100;

using feframework::ExtendedLookupRecord;
using feframework::LookupRecord;

// The dictionary's answers to LookupWord within one Translate call. A word's analysis asks
// for the same key again and again (the word path, the phrase retry, the ending walk and the
// entry's checks), and a chunk repeats its common words. The dictionary set does not change
// while a call runs; the cache is emptied when a call starts and ends and is not used outside
// one (IsInDict and GetBases always ask the dictionary). A slot holds what the dictionary
// call wrote, so that the records are filled from it exactly as from a fresh answer.
struct LookupAnswerCache {
    static constexpr int kSlots = 256;
    struct Slot {
        bool used = false;
        // The question: the set, the lookup function, plain or extended, where the search
        // started (and for the plain lookup the phrase index it was given), the key.
        std::intptr_t handle = 0;
        DHReadExtDiProc readExtDi = nullptr;
        bool plain = false;
        std::int16_t dictIndexIn = 0;
        std::int16_t phraseDictIndexIn = 0;
        std::int16_t keyLength = 0;
        std::array<char, kLookupKeyLength + 1> key{};
        // The answer.
        DictEntryDi word{};
        DictEntryDi phrase{};
        std::int16_t phraseLength = 0;
        std::uint8_t found = 0;
        std::int16_t dictIndexOut = 0;
        std::int16_t phraseDictIndexOut = 0;
        // The extended lookup's last used slot counted more than one word.
        bool lastSlotSpansWords = false;
    };
    // Whether the set holds an entry headed by a word: the ending walk asks it for every stem
    // it tries, with the text behind the stem. A chunk's words give a few hundred stems, so
    // fewer slots would drop answers that are asked again.
    static constexpr int kHeadwordSlots = 256;
    static constexpr int kHeadwordLength = 40;
    struct HeadwordSlot {
        bool used = false;
        std::intptr_t handle = 0;
        std::int16_t length = 0;
        std::array<char, kHeadwordLength> word{};
        int answer = 0;
    };
    // The phrase mode's walk over the stems of a word that heads no phrase through any stem
    // (PhraseAnalysisFindsNothing): its outcome depends on the word alone.
    static constexpr int kPhraseWalkSlots = 64;
    struct PhraseWalkSlot {
        bool used = false;
        std::intptr_t handle = 0;
        std::int16_t length = 0;
        std::array<char, kHeadwordLength> word{};
        bool headsPhrase = false;
        bool tried = false;
        bool lastLookedUp = false;
        bool lastIsFirst = false;
        std::int16_t lastStemLength = 0;
    };
    bool active = false;
    // Two slots a set, chosen by the question's hash; recent names the way of a set that
    // answered or was filled last.
    std::array<Slot, kSlots> slots{};
    std::array<std::uint8_t, kSlots / 2> recent{};
    std::array<HeadwordSlot, kHeadwordSlots> headwords{};
    std::array<PhraseWalkSlot, kPhraseWalkSlots> phraseWalks{};

    void Reset(bool nowActive) {
        for (Slot &slot : slots)
            slot.used = false;
        recent.fill(0);
        for (HeadwordSlot &slot : headwords)
            slot.used = false;
        for (PhraseWalkSlot &slot : phraseWalks)
            slot.used = false;
        active = nowActive;
    }
};

// The lookup's own fields of the context.
struct LookupState {
    std::uint8_t phraseFlag = 0;
    std::int16_t repeatLookupFlag = 0;
    ExtendedLookupRecord extendedRecord{};
    LookupRecord lookupRecord{};
    // The word-and-phrase lookup LookupWord calls; tests put a dictionary in its place that
    // answers what the sample dictionary cannot.
    DHReadExtDiProc readExtDi = &DHReadExtDi;
    // Made when the first Translate call starts; null outside a call's reach or when memory
    // ran out (then every lookup asks the dictionary).
    std::unique_ptr<LookupAnswerCache> answers;
};

// Empties the context's answer cache and switches it on for a Translate call, and empties
// and switches it off when the call ends.
class LookupAnswerScope {
public:
    explicit LookupAnswerScope(LookupState &lookup);
    ~LookupAnswerScope();
    LookupAnswerScope(const LookupAnswerScope &) = delete;
    LookupAnswerScope &operator=(const LookupAnswerScope &) = delete;

private:
    LookupAnswerCache *cache_;
};

// Bit 0 of LookupWord's flags: DHReadFNDi instead of DHReadExtDi.
inline constexpr int kLookupPlain = 1;

// Looks the key (a word, or a word and the sentence text behind it, at most 255 characters)
// up. answer: 1 found (the records filled), else 0. dictIndex: in, where to start; out, the
// dictionary that answered.
void LookupWord(TranslationContext &context, const char *key, LookupRecord &record,
                ExtendedLookupRecord &extended, std::int16_t *phraseLength, std::int16_t *answer,
                std::int16_t *dictIndex, std::int16_t *phraseDictIndex, int flags);
// DHHasHeadword for the key's first word (up to its first blank), answered from the answer
// cache within a Translate call.
int HasHeadword(TranslationContext &context, const char *key);

// DHReadFNDi restricted to the one dictionary the index names.
void LookupInOneDictionary(TranslationContext &context, const char *word, LookupRecord &record,
                           ExtendedLookupRecord &extended, std::int16_t *phraseLength,
                           std::int16_t *answer, std::int16_t *dictIndex);

// With a non-zero flag LookupInOneDictionary (the phrase dictionary index is not touched),
// else LookupWord with flags 0.
void LookupFormByFlag(TranslationContext &context, int flag, const char *word, LookupRecord &record,
                      ExtendedLookupRecord &extended, std::int16_t *phraseLength,
                      std::int16_t *answer, std::int16_t *dictIndex, std::int16_t *phraseDictIndex);

// The literal record of a token in the context's lookupRecord.
void ResetLookupRecord(TranslationContext &context, const char *text);
// A host's entry record as a lookup record (HostValue from its 16-bit value).
void LookupRecordFromHostEntry(const tvframe::UnpackedEntry &entry, LookupRecord &record);

// The ending of a form of an English paradigm, zero-terminated and cut to outSize - 1
// characters; empty for a paradigm or form below 1.
void GetFlexText(TranslationContext &context, char *out, std::size_t outSize, std::int16_t paradigm,
                 std::int16_t form);
void ReadFletText(char *out, std::size_t outSize, std::int16_t paradigm, std::int16_t slot,
                  std::intptr_t dictionaryHandle);

// The extended phrase lookup for the item at itemCount (pattern phrases starting there).
void RunExtendedLookup(TranslationContext &context);

} // namespace fexlat
