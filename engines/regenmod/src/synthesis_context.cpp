/*
 * Holds the start-up of the per-caller state and the small lookups and services the synthesis
 * rules share. The position lookups count from 1 so that 0 can mean absent. MarkVerbGroup works on
 * the context's current order length, so it has to be called at the moment the order list has
 * reached the point to be marked. InflectWithDictionary passes a request on to the dictionary
 * library with the handle that InitSynthesisContext stored or another one given by the caller.
 */
#include "synthesis_context.h"

#include "module_messages.h"

#include "rupair/flex_tables.h"

#include "vocab32/vocab32.h"

#include <algorithm>
#include <cstring>

namespace regenmod {

namespace {

constexpr int kEndingBufferSize = 256;

} // namespace

int CharInSet(char c, const char *set) {
    if (set == nullptr)
        return 0;
    for (const char *p = set;; ++p) {
        // Comparing before testing for the end is what lets the terminator itself match.
        if (*p == c)
            return 1;
        if (*p == 0)
            return 0;
    }
}

int CharPos(char c, const char *text) {
    if (text == nullptr)
        return 0;
    for (int i = 0;; ++i) {
        if (text[i] == c)
            return i + 1;
        if (text[i] == 0)
            return 0;
    }
}

int SubstringPos(const char *needle, const char *haystack) {
    if (needle == nullptr || haystack == nullptr)
        return 0;
    const char *found = std::strstr(haystack, needle);
    return found == nullptr ? 0 : static_cast<int>(found - haystack) + 1;
}

void ParseDigit(char c, std::int16_t *value, std::int32_t *found) {
    if (c >= '0' && c <= '9') {
        *found = 1;
        *value = static_cast<std::int16_t>(c - '0');
    } else {
        *found = 0;
    }
}

void MarkVerbGroup(SynthesisContext &context) {
    if (context.verbGroupMarkCount < kMaxVerbGroupMarks)
        ++context.verbGroupMarkCount;
    // With 12 marks the count stays at 12 and that entry is replaced; the lower bound keeps a
    // negative count from reaching below entry 1.
    const int k = std::clamp<int>(context.verbGroupMarkCount, 1, kMaxVerbGroupMarks);
    context.verbGroupMarks[k] = context.orderLength;
}

void InflectWithDictionary(const std::intptr_t *dictionaryHandle, std::int16_t paradigm,
                           std::int16_t form, char *output) {
    if (paradigm <= 0 || form <= 0 || dictionaryHandle == nullptr || output == nullptr)
        return;
    rupair::InflectWord(output, kEndingBufferSize, paradigm, form, &::DFLEX, *dictionaryHandle);
}

int ReportNullPointer(const void *pointer, const char *text) {
    if (pointer != nullptr)
        return 1;
    ShowModuleBox(text, "NULL pointer received");
    return 0;
}

void InitSynthesisContext(SynthesisContext &context, std::intptr_t dictionaryHandle) {
    context.dictionaryHandle = dictionaryHandle;
    context.verbGroupMarkCount = 0;
    context.orderLength = 0;
    context.sentenceStart = 0;
    // Entry 0, the code bytes after the first, the clause state and the item fields are left as
    // they were.
    for (int k = 1; k < kOrderEntries; ++k) {
        context.orderItems[k] = 0;
        context.orderCodes[k][0] = 0;
    }
    for (int k = 1; k < kVerbGroupMarks; ++k)
        context.verbGroupMarks[k] = 0;
    context.caseGovernor = 0;
    context.governorLetter = 0;
}

} // namespace regenmod
