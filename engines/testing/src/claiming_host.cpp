/*
 * Plays a translation host from prepared tables. The engine reaches Callback with a code, and the
 * ClaimingHost found through the request's hostData answers it. Claim tells how many characters of
 * the coming text form one token; Fill then writes the record for a word, from claims or from
 * unknownAnswers. Output, alignment records and unknown lookups pile up in the object over all
 * calls and are not reset here.
 */
#include "tvtesting/claiming_host.h"

#include <algorithm>
#include <cstring>

namespace tvtesting {

ClaimingHost::ClaimingHost(std::string text) : source(std::move(text)) {
    // The request points into source and at this object, so it holds only while the object keeps
    // its address and source is left unchanged.
    request.text = source.data();
    // The length field has 16 bits: without the cap a text of 65536 characters would wrap to
    // length 0.
    request.length = static_cast<std::uint16_t>(std::min<std::size_t>(source.size(), 65535));
    request.hostData = this;
}

// The meaning of data and length changes with the code: a lookup passes the record to fill in
// length, and an alignment call passes its size in data and its records in length.
std::intptr_t ClaimingHost::Callback(TranslateRequest *request, int code, std::intptr_t data,
                                     std::intptr_t length) {
    auto &host = *static_cast<ClaimingHost *>(request->hostData);
    switch (code) {
    case CB_GET_OPTIONS:
        *reinterpret_cast<std::int32_t *>(data) = host.options;
        return 1;
    case CB_MATCH_LENGTH:
        return host.Claim(reinterpret_cast<const char *>(data), length);
    case CB_LOOKUP_PHRASE:
        return Fill(host.claims, reinterpret_cast<const unsigned char *>(data),
                    reinterpret_cast<unsigned char *>(length));
    case CB_LOOKUP_UNKNOWN: {
        const auto *word = reinterpret_cast<const unsigned char *>(data);
        // Logged before the answer is sought, so words without an answer and repeated words are
        // listed too.
        host.unknownLookups.emplace_back(reinterpret_cast<const char *>(word + 1), word[0]);
        return Fill(host.unknownAnswers, word, reinterpret_cast<unsigned char *>(length));
    }
    case CB_UNKNOWN_DONE:
        ++host.unknownDone;
        return 0;
    case CB_OUTPUT_TEXT:
        host.output.append(reinterpret_cast<const char *>(data), static_cast<std::size_t>(length));
        // The joined output loses the chunk borders; this list keeps them.
        host.chunkTexts.emplace_back(reinterpret_cast<const char *>(data),
                                     static_cast<std::size_t>(length));
        return 0;
    case CB_ALIGNMENT: {
        const auto *records = reinterpret_cast<const AlignmentRecord *>(length);
        // The division turns data into a number of records: 12 appends three.
        host.alignment.insert(host.alignment.end(), records, records + data / 4);
        return 0;
    }
    default:
        return 0;
    }
}

std::intptr_t ClaimingHost::Claim(const char *text, std::intptr_t remaining) const {
    // The first token in key order that fits wins, not the longest: with "New" and "New York" both
    // claimed, the text "New York" gives 3.
    for (const auto &[token, entry] : claims) {
        const auto n = static_cast<std::intptr_t>(token.size());
        // The length test comes first, so memcmp stays within the remaining text.
        if (n > remaining || std::memcmp(text, token.data(), token.size()) != 0)
            continue;
        // The end of the text counts as a space. "Ann" is claimed in "Ann", "Ann b" and "Ann's",
        // but not in "Anna".
        const char after = n < remaining ? text[n] : ' ';
        if (after == ' ' || after == '\'' || after == 0)
            return n;
    }
    return 0;
}

// The record: the word's length and letters (40 at most), the 30 code
// characters at 44, ten little-endian (paradigm, form) pairs at 74, the
// text's length at 114 and its letters (86 at most) from 115.
std::intptr_t ClaimingHost::Fill(const std::map<std::string, HostEntry> &entries,
                                 const unsigned char *word, unsigned char *record) {
    // The word has its length in the first byte and no terminator, so the key is built from that
    // count.
    const auto it = entries.find(std::string(reinterpret_cast<const char *>(word + 1), word[0]));
    if (it == entries.end())
        return 0;
    const HostEntry &entry = it->second;
    const std::size_t wordLength = std::min<std::size_t>(it->first.size(), 40);
    record[0] = static_cast<unsigned char>(wordLength);
    std::memcpy(record + 1, it->first.data(), wordLength);
    // The code is padded with spaces, not terminated: a code of 4 characters is followed by 26
    // spaces.
    std::memset(record + 44, ' ', 30);
    std::memcpy(record + 44, entry.code.data(), std::min<std::size_t>(entry.code.size(), 30));
    // Pairs the entry does not have read as (0, 0).
    std::memset(record + 74, 0, 40);
    for (std::size_t k = 0; k < entry.pairs.size() && k < 10; ++k) {
        const auto [paradigm, form] = entry.pairs[k];
        // Pair 2 starts at 82; a paradigm of 300 (0x012C) is stored there as 0x2C, 0x01.
        record[74 + 4 * k] = static_cast<unsigned char>(paradigm & 0xFF);
        record[75 + 4 * k] = static_cast<unsigned char>((paradigm >> 8) & 0xFF);
        record[76 + 4 * k] = static_cast<unsigned char>(form & 0xFF);
        record[77 + 4 * k] = static_cast<unsigned char>((form >> 8) & 0xFF);
    }
    const std::size_t textLength = std::min<std::size_t>(entry.text.size(), 86);
    record[114] = static_cast<unsigned char>(textLength);
    std::memcpy(record + 115, entry.text.data(), textLength);
    return 1;
}

} // namespace tvtesting
