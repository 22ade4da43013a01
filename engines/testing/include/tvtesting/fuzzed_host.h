// The host of the engines' Translate fuzz targets: the engine loaded through the kit's
// loader (the built libraries in a folder of their own), a dictionary set of the target's
// sample folder, and a callback that answers the options, match-length and lookup calls
// with fuzzed values. A fuzz target keeps its host to the end of the process: the libraries
// stay loaded (VOCAB32 cannot be unloaded), and what they hold stays reachable.
#pragma once

#include "tvtesting/loaded_engine.h"

#include "tralvex/engine_api.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace tvtesting {

// The host's answers, taken in turn and reused from the start when used up.
struct FuzzedAnswers {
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

// The callback; the request's hostData is the FuzzedAnswers.
inline std::intptr_t AnswerFuzzed(TranslateRequest *request, int code, std::intptr_t data,
                                  std::intptr_t length) {
    FuzzedAnswers &answers = *static_cast<FuzzedAnswers *>(request->hostData);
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

class FuzzedHost {
public:
    // Loads the engine and opens the sample folder's dictionary set with the loaded
    // VOCAB32, then MainInit on the folder; aborts when any of it fails.
    FuzzedHost(const BuiltLibraries &built, std::string sampleFolder, const char *directionPrefix)
        : engine(built), folder(std::move(sampleFolder)), prefix(directionPrefix) {
        if (!engine.Error().empty())
            Fail(engine.Error().c_str());
        dictionary = engine.OpenDictionary(folder, prefix);
        if (dictionary == -1)
            Fail("no dictionary in the sample folder");
        if (engine.mainInit(dictionary, folder.c_str(), prefix) != kStatusLoaded)
            Fail("MainInit failed");
    }
    FuzzedHost(const FuzzedHost &) = delete;
    FuzzedHost &operator=(const FuzzedHost &) = delete;

    // Translate on fuzzed input: the last byte counts the host's answers, which stand
    // before it; the text is the rest, from the start, at most 65,535 bytes.
    void Translate(const std::uint8_t *data, std::size_t size) {
        const std::size_t answerCount =
            size == 0 ? 0 : std::min<std::size_t>(data[size - 1], size - 1);
        const std::size_t textLength =
            std::min<std::size_t>(size - answerCount - (size > 0), 65535);
        std::vector<char> text(data, data + textLength);
        FuzzedAnswers answers;
        answers.bytes.assign(data + size - (size > 0) - answerCount, data + size - (size > 0));
        TranslateRequest request{text.data(), static_cast<std::uint16_t>(text.size()), &answers};
        engine.translate(&request, &AnswerFuzzed);
    }

private:
    [[noreturn]] static void Fail(const char *what) {
        std::fprintf(stderr, "cannot start the fuzz host: %s\n", what);
        std::abort();
    }

    LoadedEngine engine;
    std::string folder;
    const char *prefix;
    std::intptr_t dictionary = -1;
};

} // namespace tvtesting
