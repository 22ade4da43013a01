// The French engines' chunk loop around the frame's chunk cutter: the next chunk of the
// call's input copy into the sentence buffer, normalised by the engine's alphabet, with the
// rest of a full chunk carried into the next one. An engine keeps the carry in its context
// and passes its alphabet.
#pragma once

#include "feframework/context.h"

#include "tvframe/chunk_cutter.h"

#include <array>
#include <cstdint>
#include <memory>

namespace feframework {

inline constexpr int kChunkCarrySize = 1000;

// The work copy a chunk prepared, kept for the next chunk of the same call: every byte of it
// from its start position on is what a later chunk would prepare again.
struct PreparedWorkCopy {
    std::unique_ptr<unsigned char[]> bytes;
    const char *input = nullptr;
    std::int32_t length = 0;
    std::int32_t from = 0;
};

// The rest of a cut chunk, which the next chunk of the call begins with.
struct ChunkCarry {
    // Normalised characters carried, and the input position where normalising goes on.
    std::int16_t carryCount = 0;
    std::int32_t carryPosition = 0;
    // The work copy's state where the last full chunk stopped reading, so that the next
    // chunk prepares only the input from there on.
    tvframe::WorkCopyResume resume;
    PreparedWorkCopy prepared;
    std::array<unsigned char, kChunkCarrySize> carryText{};
};

// Blanks the first 1000 bytes of the sentence buffer; on the first chunk skips and counts
// the input's leading blanks, on a later one places the carried characters first (their
// input positions moved to the front of the map) and skips the blanks from the carry
// position on; normalises; sets the chunk length without trailing blanks and counts the
// input's trailing blanks.
void NextChunk(ContextBase &context, ChunkCarry &carry, const tvframe::CutterAlphabet &alphabet,
               const char *input, std::int32_t length);
// Appends normalised characters of the input from pos on to out (count characters so far),
// sets endOfInput when the input is used up, or cuts the chunk when it reaches 996. When
// the work copy cannot be made the input ends here.
void NormalizeChunk(ContextBase &context, ChunkCarry &carry,
                    const tvframe::CutterAlphabet &alphabet, const char *input, std::int32_t length,
                    unsigned char *out, std::int32_t &count, std::int32_t &pos);
// Cuts a chunk of 996 characters or more back to a sentence, comma or word end and carries
// the rest; restPos is where reading goes on. Nothing for a shorter chunk.
void CutChunk(ContextBase &context, ChunkCarry &carry, const tvframe::CutterAlphabet &alphabet,
              unsigned char *out, std::int32_t &count, std::int32_t restPos);
// Hands the chunk's text from position on back, in front of what is already carried, so
// that the next chunk begins with it: a stage that can take no more of the chunk (the
// tokeniser past its 246th word) loses nothing. A chunk that ended the input is then no
// longer the last, and the chunk's sentenceLength ends before the rest. Nothing for a
// position outside 1..sentenceLength-1.
void CarryUntakenText(ContextBase &context, ChunkCarry &carry, std::int32_t position);

} // namespace feframework
