/*
 * Collects output text in a buffer that grows one block at a time. Start drops any earlier text
 * and takes the first block, and Append reserves room before it copies. outputPosition is the
 * write end that Append, DropLast and Erase move; Output reports outputLength instead, which those
 * calls leave alone.
 */
#include "tvframe/output_buffer.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace tvframe {

namespace {

// One more block, the text written so far copied over; false (the buffer
// unchanged) without memory.
bool Grow(GrowingOutput &output) {
    const std::int32_t blocks = output.outputBlocks + 1;
    std::unique_ptr<unsigned char[]> grown(new (std::nothrow) unsigned char[blocks * kOutputBlock]);
    if (!grown)
        return false;
    // The old buffer is replaced only after its text is copied, so a failed allocation loses
    // nothing.
    if (output.outputPosition > 0)
        std::memcpy(grown.get(), output.outputBuffer.get(), output.outputPosition);
    output.outputBuffer = std::move(grown);
    output.outputBlocks = blocks;
    output.outputCapacity = blocks * kOutputBlock;
    return true;
}

} // namespace

bool GrowingOutput::Start() {
    Release();
    // This must come before Grow, which would otherwise copy that many bytes out of the buffer
    // just released.
    outputPosition = 0;
    outputLength = 0;
    return Grow(*this);
}

bool GrowingOutput::Reserve(std::int32_t extra) {
    while (outputPosition + extra > outputCapacity)
        if (!Grow(*this))
            return false;
    return true;
}

void GrowingOutput::Append(const char *text, std::int32_t length) {
    // Without memory the whole piece is dropped and the text so far stays; the caller is not told.
    if (length <= 0 || !Reserve(length))
        return;
    std::memcpy(outputBuffer.get() + outputPosition, text, length);
    outputPosition += length;
}

unsigned char GrowingOutput::Last(std::int32_t back) const {
    // Counted from 1 for the last byte; a position before the text's start gives 0.
    return back >= 1 && outputPosition >= back ? outputBuffer[outputPosition - back] : 0;
}

void GrowingOutput::DropLast() {
    if (outputPosition > 0)
        --outputPosition;
}

void GrowingOutput::Erase(std::int32_t at, std::int32_t count) {
    if (at < 0 || at >= outputPosition || count <= 0)
        return;
    // With 10 bytes written, erasing 5 at 7 removes only the 3 that are there.
    count = std::min(count, outputPosition - at);
    std::memmove(outputBuffer.get() + at, outputBuffer.get() + at + count,
                 outputPosition - at - count);
    outputPosition -= count;
}

ChunkOutput GrowingOutput::Output() const {
    return {outputBuffer.get(), outputBuffer ? outputLength : 0};
}

void GrowingOutput::Release() {
    outputBuffer.reset();
    outputBlocks = 0;
    outputCapacity = 0;
}

} // namespace tvframe
