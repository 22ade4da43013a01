// The answer buffer of the base-form queries, shared by the query loop and the record
// writer.
#pragma once

#include "feframework/word_items.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace fexlat {

// The answer buffer: every field counts in the offset, but a byte is written only below the
// caller's length. overflow notes a byte that could not be written.
struct AnswerWriter {
    char *buffer;
    std::int32_t length;
    std::int32_t offset;
    bool &overflow;

    bool Inside(std::int32_t at) const { return at >= 0 && at < length; }
    void PutAt(std::int32_t at, unsigned char c) {
        if (Inside(at))
            buffer[at] = static_cast<char>(c);
        else if (length > 0)
            overflow = true;
    }
    void Put8(unsigned char c) { PutAt(offset++, c); }
    void Put16(std::int32_t value) {
        Put8(static_cast<unsigned char>(value & 0xFF));
        Put8(static_cast<unsigned char>((value >> 8) & 0xFF));
    }
    void Patch16(std::int32_t at, std::int32_t value) {
        PutAt(at, static_cast<unsigned char>(value & 0xFF));
        PutAt(at + 1, static_cast<unsigned char>((value >> 8) & 0xFF));
    }
    // Text bytes count only while they fit.
    void PutText(const char *text, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            if (!Inside(offset)) {
                if (length > 0)
                    overflow = true;
                return;
            }
            buffer[offset++] = text[i];
        }
    }
    // An 8-bit length (the full length) and the text.
    void PutCounted(const char *text) {
        const std::size_t n = std::min<std::size_t>(std::strlen(text), 255);
        Put8(static_cast<unsigned char>(n));
        PutText(text, n);
    }
    // The CodeString as 256 characters, NUL written as a blank.
    void PutCodes(const feframework::Term &term) {
        char codes[feframework::kCodeAreaSize];
        for (int i = 0; i < feframework::kCodeAreaSize; ++i)
            codes[i] = term.codes[static_cast<std::size_t>(i)] == 0
                           ? ' '
                           : term.codes[static_cast<std::size_t>(i)];
        PutText(codes, sizeof codes);
    }
};

} // namespace fexlat
