#include "host_callbacks.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace erxlat {

namespace {

// Offsets of the host entry record.
constexpr int kRecordWord = 0;
constexpr int kRecordExtra = 42;
constexpr int kRecordCode = 44;
constexpr int kRecordPairs = 74;
constexpr int kRecordText = 114;
static_assert(kRecordText + 1 + kItemTextLength + 1 <= kHostEntrySize);

std::intptr_t Call(TranslationContext &context, int code, std::intptr_t data,
                   std::intptr_t length) {
    if (context.hostCallback == nullptr)
        return 0;
    return context.hostCallback(context.request, code, data, length);
}

std::int16_t ReadInt16(const unsigned char *p) {
    return static_cast<std::int16_t>(p[0] | (p[1] << 8));
}

int HostLookupWord(TranslationContext &context, int code, const char *word, UnpackedEntry &entry) {
    if (context.queryFlag != 0)
        return 0;
    return HostLookupWord(context.hostCallback, context.request, code, word, entry);
}

} // namespace

void UnpackHostEntry(const unsigned char *record, UnpackedEntry &entry) {
    const int wordLength = std::min<int>(record[kRecordWord], kHostWordLength);
    std::memcpy(entry.word, record + kRecordWord + 1, wordLength);
    entry.word[wordLength] = 0;
    entry.extra = ReadInt16(record + kRecordExtra);
    std::memcpy(entry.code, record + kRecordCode, kCodeLength);
    entry.code[kCodeLength] = 0;
    for (int k = 0; k < kItemPairs; ++k) {
        entry.paradigms[k] = ReadInt16(record + kRecordPairs + 4 * k);
        entry.forms[k] = ReadInt16(record + kRecordPairs + 4 * k + 2);
    }
    const int textLength = std::min<int>(record[kRecordText], kItemTextLength);
    std::memcpy(entry.text, record + kRecordText + 1, textLength);
    entry.text[textLength] = 0;
}

int HostLookupWord(HostCallback callback, TranslateRequest *request, int code, const char *word,
                   UnpackedEntry &entry) {
    if (callback == nullptr)
        return 0;
    unsigned char prefixed[kHostWordLength + 2] = {};
    const std::size_t n = std::min<std::size_t>(std::strlen(word), kHostWordLength);
    prefixed[0] = static_cast<unsigned char>(n);
    std::memcpy(prefixed + 1, word, n);
    unsigned char record[kHostEntrySize] = {};
    record[kRecordWord] = kHostWordLength;
    record[kRecordText] = kItemTextLength;
    const std::intptr_t answer = callback(request, code, reinterpret_cast<std::intptr_t>(prefixed),
                                          reinterpret_cast<std::intptr_t>(record));
    if (answer == 0)
        return 0;
    UnpackHostEntry(record, entry);
    return 1;
}

void QueryHostOptions(TranslationContext &context) {
    context.optionWord = 0;
    if (context.queryFlag != 0)
        return;
    if (Call(context, CB_GET_OPTIONS, reinterpret_cast<std::intptr_t>(&context.optionWord), 0) != 1)
        context.optionWord = 0;
}

int HostTokenLength(TranslationContext &context, const unsigned char *bufferPointer,
                    std::int16_t remaining) {
    if (context.queryFlag != 0)
        return 0;
    return static_cast<int>(
        Call(context, CB_MATCH_LENGTH, reinterpret_cast<std::intptr_t>(bufferPointer), remaining) &
        0xFF);
}

int HostLookupPhrase(TranslationContext &context, const char *word, UnpackedEntry &entry) {
    return HostLookupWord(context, CB_LOOKUP_PHRASE, word, entry);
}

int HostLookupUnknown(TranslationContext &context, const char *word, UnpackedEntry &entry) {
    return HostLookupWord(context, CB_LOOKUP_UNKNOWN, word, entry);
}

void SendUnknownDone(TranslationContext &context) {
    if (context.queryFlag == 0)
        Call(context, CB_UNKNOWN_DONE, 0, 0);
}

void SendOutputText(TranslationContext &context, const unsigned char *text, std::int32_t length) {
    if (context.queryFlag == 0)
        Call(context, CB_OUTPUT_TEXT, reinterpret_cast<std::intptr_t>(text), length);
}

void SendAlignment(const PositionMap &map, HostCallback callback, TranslateRequest *request,
                   std::int32_t outputOffset) {
    const std::int32_t count = map.GetPairCount();
    std::vector<AlignmentRecord> records;
    try {
        records.resize(count);
    } catch (const std::bad_alloc &) {
        return;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        const AlignmentPair pair = map.GetPair(i);
        records[i] = AlignmentRecord{pair.sourceStart, pair.sourceStart + pair.sourceLength - 1,
                                     pair.targetStart + outputOffset,
                                     pair.targetStart + pair.targetLength - 1 + outputOffset};
    }
    if (callback != nullptr)
        callback(request, CB_ALIGNMENT, 4 * count, reinterpret_cast<std::intptr_t>(records.data()));
}

void SendAlignment(TranslationContext &context, std::int32_t outputOffset) {
    SendAlignment(context.positionMap, context.hostCallback, context.request, outputOffset);
}

} // namespace erxlat
