// The text of one chunk's output while an engine assembles it: a buffer that
// grows block by block, from the start of assembly until the per-call loop
// has sent it with CB_OUTPUT_TEXT and frees it. An engine's output state
// derives from it and adds its own working fields.
#pragma once

#include <cstdint>
#include <memory>

namespace tvframe {

// The buffer grows by blocks of this many bytes.
inline constexpr int kOutputBlock = 1024;

// A chunk's assembled output, valid until the engine's EndChunk.
struct ChunkOutput {
    const unsigned char *text;
    std::int32_t length;
};

struct GrowingOutput {
    // outputBlocks blocks of kOutputBlock bytes, outputCapacity in all.
    std::unique_ptr<unsigned char[]> outputBuffer;
    std::int32_t outputBlocks = 0;
    std::int32_t outputCapacity = 0;
    // Length written so far, and the chunk's final length.
    std::int32_t outputPosition = 0;
    std::int32_t outputLength = 0;

    // A fresh buffer of one block, nothing written and no final length; false
    // (no buffer) without memory.
    bool Start();
    // Room for extra more bytes, growing block by block; false, the text kept
    // as it is, when the buffer cannot grow.
    bool Reserve(std::int32_t extra);
    // Writes the bytes at the end; without room nothing is written.
    void Append(const char *text, std::int32_t length);
    void Append(char c) { Append(&c, 1); }
    // The byte back places before the end; 0 when fewer are written.
    unsigned char Last(std::int32_t back = 1) const;
    // The byte at a position below outputPosition.
    unsigned char At(std::int32_t at) const { return outputBuffer[at]; }
    // Drops the last byte written, if any.
    void DropLast();
    // Removes count bytes from at on, as far as they are written.
    void Erase(std::int32_t at, std::int32_t count);
    // What has been written becomes the chunk's final length.
    void Finish() { outputLength = outputPosition; }
    // The final text: null with length 0 when the buffer could not be made.
    ChunkOutput Output() const;
    // Frees the buffer once the text has been sent.
    void Release();
};

} // namespace tvframe
