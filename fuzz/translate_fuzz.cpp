// An engine's Translate (ERXLAT32's or REXLAT32's) on fuzzed text of up to 65,535 bytes, with a
// host that answers fuzzed values to the options, match-length and phrase-lookup calls.
#include "engine_host.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

fuzzsupport::EngineHost host;

// The host's answers, taken in turn and reused from the start when used up.
struct Answers {
    std::vector<std::uint8_t> bytes;
    std::size_t next = 0;

    std::uint8_t Byte() {
        if (bytes.empty())
            return 0;
        const std::uint8_t b = bytes[next % bytes.size()];
        ++next;
        return b;
    }
    std::int32_t Word() {
        std::uint32_t value = 0;
        for (int k = 0; k < 4; ++k)
            value = value << 8 | Byte();
        return static_cast<std::int32_t>(value);
    }
};

Answers answers;

std::intptr_t Answer(TranslateRequest *, int code, std::intptr_t data, std::intptr_t length) {
    switch (code) {
    case CB_GET_OPTIONS: {
        const std::int32_t options = answers.Word();
        std::memcpy(reinterpret_cast<void *>(data), &options, sizeof options);
        return answers.Byte() & 1;
    }
    case CB_MATCH_LENGTH: {
        // Mostly small lengths, now and then anything at all.
        const std::uint8_t kind = answers.Byte();
        return kind < 200 ? kind % 16 : answers.Word();
    }
    case CB_LOOKUP_PHRASE:
    case CB_LOOKUP_UNKNOWN: {
        const std::uint8_t kind = answers.Byte();
        if (kind & 1) {
            auto *record = reinterpret_cast<std::uint8_t *>(length);
            for (int k = 0; k < kHostEntrySize; ++k)
                record[k] = answers.Byte();
        }
        return kind < 128 ? (kind >> 1) & 1 : answers.Word();
    }
    default:
        return 0;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    host.Start();
    if (host.Init() != kStatusLoaded)
        __builtin_trap();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    // The last byte counts the host's answers, which stand before it; the text
    // is the rest, from the start.
    std::size_t answerCount = size == 0 ? 0 : std::min<std::size_t>(data[size - 1], size - 1);
    const std::size_t textLength = std::min<std::size_t>(size - answerCount - (size > 0), 65535);
    std::vector<char> text(data, data + textLength);
    answers.bytes.assign(data + size - (size > 0) - answerCount, data + size - (size > 0));
    answers.next = 0;
    TranslateRequest request{text.data(), static_cast<std::uint16_t>(text.size()), nullptr};
    host.translate(&request, &Answer);
    return 0;
}
