// An engine's Translate (ERXLAT32's, REXLAT32's or EFXLAT32's) on fuzzed text of up to 65,535
// bytes, with a host that answers fuzzed values to the options, match-length and phrase-lookup
// calls.
#include "engine_host.h"

#include "tvtesting/fuzzed_host.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

fuzzsupport::EngineHost host;

tvtesting::FuzzedAnswers answers;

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
    TranslateRequest request{text.data(), static_cast<std::uint16_t>(text.size()), &answers};
    host.translate(&request, &tvtesting::AnswerFuzzed);
    return 0;
}
