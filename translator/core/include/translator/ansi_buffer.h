// An owned, zero-terminated 8-bit text: the form in which text crosses to ALPHAKIT, VOCAB32
// and the engine libraries.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace translator {

class AnsiBuffer {
public:
    AnsiBuffer() = default;
    // A block of size + 1 zero bytes.
    explicit AnsiBuffer(std::size_t size);
    // A copy of the bytes; a null text gives an empty (null) buffer.
    explicit AnsiBuffer(const char *text);
    AnsiBuffer(const char *text, std::size_t length);
    // UTF-16 text in the Windows code page (StrUnicodeToAnsiBuff: a character outside its
    // tables becomes 127).
    explicit AnsiBuffer(std::u16string_view text);
    AnsiBuffer(const char16_t *text, std::size_t length);
    AnsiBuffer(const AnsiBuffer &other);
    AnsiBuffer &operator=(const AnsiBuffer &other);
    AnsiBuffer &operator=(const char *text);
    AnsiBuffer &operator=(std::u16string_view text);
    virtual ~AnsiBuffer();

    // Frees the old block and allocates size + 1 zero bytes; false (buffer null) on failure.
    bool Allocate(std::size_t size);
    void Free() noexcept;

    // The text, or "" when the buffer is null.
    const char *Text() const noexcept { return buffer_ ? buffer_.get() : ""; }
    // The block itself (null when empty), for conversions in place.
    char *Data() noexcept { return buffer_.get(); }
    // Length of the zero-terminated text.
    std::size_t Length() const noexcept;
    bool IsNull() const noexcept { return buffer_ == nullptr; }
    // Each byte widened to one character unchanged.
    std::u16string ToUtf16() const;

private:
    bool CopyBytes(const char *text, std::size_t length);
    bool ConvertUtf16(const char16_t *text, std::size_t length);

    std::unique_ptr<char[]> buffer_;
};

} // namespace translator
