/*
 * Exchanges data with the host through its callback. A word goes out length-prefixed and its entry
 * comes back in a byte record with fixed offsets, which UnpackHostEntry converts once the host has
 * answered nonzero; alignment pairs go out as one array of records. The buffers handed to the
 * callback live only until the function here returns, so the host has to copy what it wants to
 * keep.
 */
#include "rupair/host_protocol.h"

#include "rupair/table_file.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace rupair {

namespace {

// Offsets of the host entry record.
constexpr int kRecordWord = 0;
constexpr int kRecordExtra = 42;
constexpr int kRecordCode = 44;
constexpr int kRecordPairs = 74;
// Ten pairs of two 16-bit numbers fill bytes 74 to 113, so the length byte of the text follows at
// 114.
constexpr int kRecordText = 114;
static_assert(kRecordText + 1 + rupair::kItemTextLength + 1 <= kHostEntrySize);

} // namespace

void UnpackHostEntry(const unsigned char *record, UnpackedEntry &entry) {
    // The host's length byte is not taken as it is: a larger value is cut to the field, as is the
    // text length below.
    const int wordLength = std::min<int>(record[kRecordWord], kHostWordLength);
    std::memcpy(entry.word, record + kRecordWord + 1, wordLength);
    entry.word[wordLength] = 0;
    entry.extra = ReadInt16(record + kRecordExtra);
    std::memcpy(entry.code, record + kRecordCode, rupair::kCodeLength);
    entry.code[rupair::kCodeLength] = 0;
    for (int k = 0; k < rupair::kItemPairs; ++k) {
        // A pair takes four bytes with the paradigm first, so pair 2 has its paradigm at 82 and
        // its form at 84.
        entry.paradigms[k] = ReadInt16(record + kRecordPairs + 4 * k);
        entry.forms[k] = ReadInt16(record + kRecordPairs + 4 * k + 2);
    }
    const int textLength = std::min<int>(record[kRecordText], rupair::kItemTextLength);
    std::memcpy(entry.text, record + kRecordText + 1, textLength);
    entry.text[textLength] = 0;
}

int HostLookupWord(HostCallback callback, TranslateRequest *request, int code, const char *word,
                   UnpackedEntry &entry) {
    if (callback == nullptr)
        return 0;
    // Room for the length byte, the word and a zero left by the initialization. A longer word is
    // cut to kHostWordLength before the lookup.
    unsigned char prefixed[kHostWordLength + 2] = {};
    const std::size_t n = std::min<std::size_t>(std::strlen(word), kHostWordLength);
    prefixed[0] = static_cast<unsigned char>(n);
    std::memcpy(prefixed + 1, word, n);
    unsigned char record[kHostEntrySize] = {};
    // Both length bytes tell the host the room for its texts; after the call the same bytes are
    // read as the lengths of the answer.
    record[kRecordWord] = kHostWordLength;
    record[kRecordText] = rupair::kItemTextLength;
    const std::intptr_t answer = callback(request, code, reinterpret_cast<std::intptr_t>(prefixed),
                                          reinterpret_cast<std::intptr_t>(record));
    // On 0 the caller's entry stays untouched.
    if (answer == 0)
        return 0;
    UnpackHostEntry(record, entry);
    return 1;
}

void SendAlignment(const rupair::PositionMap &map, HostCallback callback, TranslateRequest *request,
                   std::int32_t outputOffset) {
    const std::int32_t count = map.GetPairCount();
    std::vector<AlignmentRecord> records;
    try {
        records.resize(count);
    } catch (const std::bad_alloc &) {
        // Without memory for the records the alignment is dropped and the host gets no call.
        return;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        const rupair::AlignmentPair pair = map.GetPair(i);
        // Starts and lengths become inclusive first and last positions, and only the target side
        // is shifted: target start 5, length 3 and offset 100 give 105 to 107.
        records[i] = AlignmentRecord{pair.sourceStart, pair.sourceStart + pair.sourceLength - 1,
                                     pair.targetStart + outputOffset,
                                     pair.targetStart + pair.targetLength - 1 + outputOffset};
    }
    // The number passed counts record fields, four to a pair, so 3 pairs are announced as 12.
    if (callback != nullptr)
        callback(request, CB_ALIGNMENT, 4 * count, reinterpret_cast<std::intptr_t>(records.data()));
}

} // namespace rupair
