// An engine library for the translator's tests. Built several times: FAKE_NO_MAININIT,
// FAKE_NO_TRANSLATE, FAKE_NO_TRANSLITERATION and FAKE_NO_MAINDONE leave out one entry each.
#include "fake_state.h"
#include "tralvex/engine_api.h"

#include "platform/export.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Keeps each answer of the host in call order. The build without Translate has no caller for it,
// hence maybe_unused.
[[maybe_unused]] void Ask(TranslateRequest *request, HostCallback callback, int code,
                          std::intptr_t data, std::intptr_t length) {
    fakes::State().answers.push_back(callback(request, code, data, length));
}

} // namespace

#ifndef FAKE_NO_MAININIT
// The result comes from the shared state, so a test can choose what the host sees.
TV_API std::int32_t MainInit(std::intptr_t dictionary, const char *directory, const char *prefix) {
    fakes::State().calls.push_back("MainInit(" + std::to_string(dictionary) + "," + directory +
                                   "," + prefix + ")");
    return fakes::State().mainInitResult;
}
#endif

#ifndef FAKE_NO_TRANSLATE
TV_API std::int32_t Translate(TranslateRequest *request, HostCallback callback) {
    fakes::FakeState &state = fakes::State();
    state.calls.push_back("Translate");
    // Copied, because the host's text buffer lives only as long as this call.
    state.requests.emplace_back(request->text, request->length);
    state.requestHosts.push_back(request->hostData);

    // A preset the host overwrites only when it answers the options, so the recorded word shows
    // whether it did.
    std::int32_t options = 0x7FFFFFFF;
    Ask(request, callback, CB_GET_OPTIONS, reinterpret_cast<std::intptr_t>(&options), 0);
    state.optionWords.push_back(options);
    Ask(request, callback, CB_LOOKUP_PHRASE, 0, 0);
    Ask(request, callback, CB_LOOKUP_UNKNOWN, 0, 0);
    Ask(request, callback, CB_UNKNOWN_DONE, 0, 0);
    Ask(request, callback, CB_MATCH_LENGTH, reinterpret_cast<std::intptr_t>(request->text),
        request->length);

    std::vector<std::string> chunks = state.outputChunks;
    // With no chunks set, the request is echoed: "abc" comes back as "T(abc)".
    if (chunks.empty())
        chunks.push_back("T(" + std::string(request->text, request->length) + ")");
    for (const std::string &chunk : chunks) {
        // End positions are inclusive: "abc" answered by "T(abc)" gives 0 to 2 and 0 to 5. Each
        // chunk's record spans the whole request, and its address holds only during the callback.
        const AlignmentRecord record{0, request->length - 1, 0,
                                     static_cast<std::int32_t>(chunk.size()) - 1};
        Ask(request, callback, CB_ALIGNMENT, 4, reinterpret_cast<std::intptr_t>(&record));
        // A code with high bits set still counts by its low 16 bits.
        Ask(request, callback, CB_OUTPUT_TEXT | 0x10000,
            reinterpret_cast<std::intptr_t>(chunk.data()),
            static_cast<std::intptr_t>(chunk.size()));
    }
    return 0;
}
#endif

#ifndef FAKE_NO_TRANSLITERATION
TV_API std::int32_t Transliteration(const char *, char *) {
    fakes::State().calls.push_back("Transliteration");
    return 0;
}
#endif

#ifndef FAKE_NO_MAINDONE
TV_API void MainDone() {
    fakes::State().calls.push_back("MainDone");
}
#endif
