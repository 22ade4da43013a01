/*
 * Carries requests and results to the host through its one callback, and turns the host's byte
 * record into an UnpackedEntry. Most traffic goes through Call, which answers 0 when the link is
 * muted or has no callback, so callers read 0 as no answer. A word lookup sends a length-prefixed
 * word with an empty record and unpacks that record only after a nonzero answer. SendAlignment
 * calls the callback directly and checks only that there is one.
 */
#include "tvframe/host_link.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace tvframe {

namespace {

// Offsets of the host entry record.
constexpr int kRecordWord = 0;
constexpr int kRecordExtra = 42;
constexpr int kRecordCode = 44;
constexpr int kRecordPairs = 74;
constexpr int kRecordText = 114;
static_assert(kRecordText + 1 + kEntryTextLength + 1 <= kHostEntrySize);

// The low byte comes first, and the value is built from bytes because the record's fields need not
// be aligned. FF FF reads as -1.
std::int16_t ReadInt16(const unsigned char *p) {
    return static_cast<std::int16_t>(p[0] | (p[1] << 8));
}

std::intptr_t Call(HostLink &link, int code, std::intptr_t data, std::intptr_t length) {
    if (link.muted != 0 || link.callback == nullptr)
        return 0;
    return link.callback(link.request, code, data, length);
}

} // namespace

void QueryHostOptions(HostLink &link) {
    link.optionWord = 0;
    // The host may have written to the word before answering something other than 1, so it is
    // cleared again.
    if (Call(link, CB_GET_OPTIONS, reinterpret_cast<std::intptr_t>(&link.optionWord), 0) != 1)
        link.optionWord = 0;
}

std::intptr_t HostTokenLength(HostLink &link, const void *text, std::int16_t remaining) {
    return Call(link, CB_MATCH_LENGTH, reinterpret_cast<std::intptr_t>(text), remaining);
}

void UnpackHostEntry(const unsigned char *record, UnpackedEntry &entry) {
    // The length byte comes from the host, so it is capped before it decides how much is copied
    // and where the terminator goes.
    const int wordLength = std::min<int>(record[kRecordWord], kHostWordLength);
    std::memcpy(entry.word, record + kRecordWord + 1, wordLength);
    entry.word[wordLength] = 0;
    entry.extra = ReadInt16(record + kRecordExtra);
    std::memcpy(entry.code, record + kRecordCode, kEntryCodeLength);
    entry.code[kEntryCodeLength] = 0;
    for (int k = 0; k < kEntryPairs; ++k) {
        // Each pair takes four bytes, paradigm first: pair 1 is read at offsets 78 and 80.
        entry.paradigms[k] = ReadInt16(record + kRecordPairs + 4 * k);
        entry.forms[k] = ReadInt16(record + kRecordPairs + 4 * k + 2);
    }
    const int textLength = std::min<int>(record[kRecordText], kEntryTextLength);
    std::memcpy(entry.text, record + kRecordText + 1, textLength);
    entry.text[textLength] = 0;
}

int HostLookupWord(HostLink &link, int code, const char *word, UnpackedEntry &entry) {
    if (link.muted != 0 || link.callback == nullptr || word == nullptr)
        return 0;
    // Room for the length byte, the longest word and a closing zero; a longer word is cut.
    unsigned char prefixed[kHostWordLength + 2] = {};
    const std::size_t n = std::min<std::size_t>(std::strlen(word), kHostWordLength);
    prefixed[0] = static_cast<unsigned char>(n);
    std::memcpy(prefixed + 1, word, n);
    unsigned char record[kHostEntrySize] = {};
    // The length bytes go out holding the most each field may carry. UnpackHostEntry reads them
    // back, and text bytes the host leaves alone are zero.
    record[kRecordWord] = kHostWordLength;
    record[kRecordText] = kEntryTextLength;
    const std::intptr_t answer = Call(link, code, reinterpret_cast<std::intptr_t>(prefixed),
                                      reinterpret_cast<std::intptr_t>(record));
    // On a zero answer the caller's entry is left as it was.
    if (answer == 0)
        return 0;
    UnpackHostEntry(record, entry);
    return 1;
}

void SendUnknownDone(HostLink &link) {
    Call(link, CB_UNKNOWN_DONE, 0, 0);
}

void SendCode5(HostLink &link) {
    Call(link, kCode5, 0, 0);
}

void SendOutputText(HostLink &link, const unsigned char *text, std::int32_t length) {
    Call(link, CB_OUTPUT_TEXT, reinterpret_cast<std::intptr_t>(text), length);
}

void SendAlignment(HostLink &link, const PositionMap &map, std::int32_t outputOffset) {
    const std::int32_t count = map.GetPairCount();
    std::vector<AlignmentRecord> records;
    try {
        records.resize(count);
    } catch (const std::bad_alloc &) {
        // Without memory for the records no alignment is sent at all.
        return;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        const AlignmentPair pair = map.GetPair(i);
        // Ends are inclusive and only the target side is shifted: source 10 with length 4 becomes
        // 10 to 13, and target 0 with length 5 at offset 100 becomes 100 to 104.
        records[i] = AlignmentRecord{pair.sourceStart, pair.sourceStart + pair.sourceLength - 1,
                                     pair.targetStart + outputOffset,
                                     pair.targetStart + pair.targetLength - 1 + outputOffset};
    }
    // The count is given in numbers, four to a record, so 3 pairs are announced as 12.
    if (link.callback != nullptr)
        link.callback(link.request, CB_ALIGNMENT, 4 * count,
                      reinterpret_cast<std::intptr_t>(records.data()));
}

} // namespace tvframe
