// Garbage that has a data file's size: the bytes that a damaged copy of a
// table holds in place of its records, for the tests that a reader refuses
// it when it loads the table.
#pragma once

#include "tvtesting/engine_session.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace tvtesting {

enum class Garbage { kZeros, kOnes, kRandom };

inline const char *GarbageName(Garbage kind) {
    return kind == Garbage::kZeros ? "all zeros" : kind == Garbage::kOnes ? "all 0xFF" : "random";
}

// size bytes of the kind; random bytes come from a fixed seed, so a run repeats.
inline std::vector<std::uint8_t> GarbageBytes(Garbage kind, std::size_t size) {
    std::vector<std::uint8_t> bytes(size, kind == Garbage::kOnes ? 0xFF : 0x00);
    if (kind == Garbage::kRandom) {
        std::uint32_t state = 0x2545F491u;
        for (std::uint8_t &b : bytes) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            b = static_cast<std::uint8_t>(state >> 24);
        }
    }
    return bytes;
}

// One row of a garbage table: the data file (its name in the data folder),
// what it holds instead of its records, and MainInit's answer.
struct GarbageCase {
    std::string file;
    Garbage kind;
    std::int32_t status;
};

// Lays out a good data folder of the engine, hands its directory (with its
// trailing separator) to use, and removes the folder again.
using WithDataFolder =
    std::function<void(const std::function<void(const std::string &directory)> &use)>;

// For each row, with GoogleTest expectations: a good data folder whose file
// is overwritten with garbage of the file's size, a dictionary set opened on
// it, MainInit answering the row's status, and Translate of sampleText
// refused unless MainInit succeeded; then MainDone and the set closed.
void ExpectGarbageAtMainInit(EngineSession &session, std::span<const GarbageCase> cases,
                             const WithDataFolder &withFolder, const char *prefix,
                             const std::string &sampleText);

} // namespace tvtesting
