// The chunk cutter's state, shared by the engines of the Russian pair: the
// chunk's normalised text and the rest of the host text carried over to the
// next chunk.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace rupair {

inline constexpr int kSentenceBufferSize = 1025;
// Positions a chunk can fill; the cutter blanks the whole buffer.
inline constexpr int kBlankedBufferPositions = 1000;
inline constexpr int kCarryCapacity = 1000;

// The chunk cutter's state: the chunk's normalised text and the rest of the
// host text carried over to the next chunk.
struct ChunkState {
    // The chunk's normalised text (kSentenceBufferSize bytes).
    std::unique_ptr<unsigned char[]> sentenceBuffer;
    // Characters of the chunk in the buffer, trailing blanks not counted.
    std::int16_t chunkLength = 0;
    // Blanks the tokeniser inserted into the chunk to split over-long runs;
    // the position map still counts the chunk's characters without them.
    std::int16_t insertedBlanks = 0;
    // 1 when the chunk reaches the end of the host text, 0 when a rest is
    // carried to the next chunk.
    std::int16_t endOfTextFlag = 0;
    // 1 from the start of a call until the first chunk's output has begun.
    std::int16_t firstChunkFlag = 0;
    // Blanks before the chunk's output (the host text's own for the first
    // chunk, 1 for every later one) and after the last chunk's output. They
    // count host characters, so they are kept 32-bit.
    std::int32_t leadingBlanks = 0;
    std::int32_t trailingBlanks = 0;
    // True when the chunk goes on with a word that the chunk before was cut inside (a run
    // without a blank longer than a chunk): its output then follows without a blank.
    bool continuesWord = false;
    // The rest of a cut chunk and the host position where reading continues.
    std::int16_t carryLength = 0;
    std::int32_t carrySourcePosition = 0;
    std::array<unsigned char, kCarryCapacity> carryText{};
    // Ё and ё (0xF0, 0xF1) are letters of the text's words, as in Russian
    // text; the English-Russian engine's table gives them no class.
    bool yoIsLetter = false;
};

} // namespace rupair
