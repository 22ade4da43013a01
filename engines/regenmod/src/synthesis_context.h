// The per-caller state of the synthesis and the small services every rule of
// the module uses: character sets, the verb-group marks and word endings.
#pragma once

#include "clause_state.h"

#include "rupair/sentence_item.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace regenmod {

inline constexpr int kOrderEntries = 111;  // entries 0..110
inline constexpr int kOrderCapacity = 108; // entries held in one sentence
inline constexpr int kOrderCodeSize = 31;  // byte 0 unused, bytes 1..30 the code
inline constexpr int kVerbGroupMarks = 13; // entries 1..12 used
inline constexpr int kMaxVerbGroupMarks = 12;

struct SynthesisWorkArea;

struct SynthesisContext {
    std::intptr_t dictionaryHandle = 0;
    SynthesisWorkArea *workArea = nullptr;
    rupair::SentenceItem *items = nullptr;
    std::int16_t itemCount = 0;
    std::int16_t firstItem = 0;
    std::int16_t afterLastItem = 0;
    std::int16_t clearedEachCall = 0;
    std::int16_t verbGroupMarkCount = 0;
    std::int16_t orderLength = 0;
    std::int16_t sentenceStart = 0;
    std::array<std::int16_t, kOrderEntries> orderItems{};
    std::array<std::array<char, kOrderCodeSize>, kOrderEntries> orderCodes{};
    std::array<std::int16_t, kVerbGroupMarks> verbGroupMarks{};
    char caseGovernor = 0;
    char governorLetter = 0;
    ClauseWalkState clause;
};

// A code character given by its value (the upper half of code page 866).
constexpr char H(int value) {
    return static_cast<char>(value);
}

// c is one of the characters of set; the NUL is in no set (CharInSet counts it).
inline bool In(char c, const char *set) {
    // A loop over the few letters of the set, inlined where the set is a literal, costs less
    // than a call of strchr.
    if (c == 0)
        return false;
    for (; *set != 0; ++set)
        if (*set == static_cast<char>(c))
            return true;
    return false;
}

// 1 when c occurs in the NUL-terminated set; the terminator counts, so the
// character 0 is in every set.
int CharInSet(char c, const char *set);
// 1-based position of the first c in text, 0 when absent; the character 0
// gives the length + 1.
int CharPos(char c, const char *text);
// 1-based position of needle in haystack, 0 when absent, 1 for an empty needle.
int SubstringPos(const char *needle, const char *haystack);
// A decimal digit sets value and found 1; anything else sets found 0 only.
void ParseDigit(char c, std::int16_t *value, std::int32_t *found);
// Records the current order length as the next verb-group mark; past 12
// marks the last one is overwritten.
void MarkVerbGroup(SynthesisContext &context);
// The ending of a form through the dictionary library, NUL-terminated, into
// output (at least 256 bytes); output is left alone unless both paradigm and
// form are positive.
void InflectWithDictionary(const std::intptr_t *dictionaryHandle, std::int16_t paradigm,
                           std::int16_t form, char *output);
// 1 for a pointer; for null a "NULL pointer received" box with the text and 0.
int ReportNullPointer(const void *pointer, const char *text);

// The context's start values (nothing else is read before the first chunk).
void InitSynthesisContext(SynthesisContext &context, std::intptr_t dictionaryHandle);

} // namespace regenmod
