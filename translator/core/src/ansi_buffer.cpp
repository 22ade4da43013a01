/*
 * Holds a zero-terminated block of single-byte text, built from bytes or from UTF-16. The
 * constructors and assignments that take text fill it through CopyBytes or ConvertUtf16, and both
 * get their memory from Allocate, which drops the old block first. A null block is a state of its
 * own, distinct from empty text, and is also what a failed allocation leaves behind.
 */
#include "translator/ansi_buffer.h"

#include "alphakit/alphakit.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <new>

namespace translator {

AnsiBuffer::AnsiBuffer(std::size_t size) {
    Allocate(size);
}

AnsiBuffer::AnsiBuffer(const char *text) {
    if (text != nullptr)
        CopyBytes(text, std::strlen(text));
}

AnsiBuffer::AnsiBuffer(const char *text, std::size_t length) {
    if (text != nullptr)
        CopyBytes(text, length);
}

AnsiBuffer::AnsiBuffer(std::u16string_view text) {
    ConvertUtf16(text.data(), text.size());
}

AnsiBuffer::AnsiBuffer(const char16_t *text, std::size_t length) {
    if (text != nullptr)
        ConvertUtf16(text, length);
}

AnsiBuffer::AnsiBuffer(const AnsiBuffer &other) {
    if (!other.IsNull())
        CopyBytes(other.Text(), other.Length());
}

AnsiBuffer &AnsiBuffer::operator=(const AnsiBuffer &other) {
    if (this == &other)
        return *this;
    Free();
    if (!other.IsNull())
        CopyBytes(other.Text(), other.Length());
    return *this;
}

AnsiBuffer &AnsiBuffer::operator=(const char *text) {
    if (buffer_ && text == buffer_.get())
        return *this;
    if (text == nullptr) {
        Free();
        return *this;
    }
    // The source may lie in the old block: copy it out before freeing.
    AnsiBuffer copy(text);
    buffer_ = std::move(copy.buffer_);
    return *this;
}

AnsiBuffer &AnsiBuffer::operator=(std::u16string_view text) {
    Free();
    ConvertUtf16(text.data(), text.size());
    return *this;
}

AnsiBuffer::~AnsiBuffer() = default;

bool AnsiBuffer::Allocate(std::size_t size) {
    Free();
    // At the largest size_t, size + 1 would wrap to 0 and leave no room for the terminator.
    if (size >= std::numeric_limits<std::size_t>::max())
        return false;
    // The trailing () zeroes the block, so text copied in is already terminated: size 5 gives 6
    // zero bytes.
    buffer_.reset(new (std::nothrow) char[size + 1]());
    return buffer_ != nullptr;
}

void AnsiBuffer::Free() noexcept {
    buffer_.reset();
}

std::size_t AnsiBuffer::Length() const noexcept {
    // Counts to the first zero byte, not to the allocated size, so copying a buffer drops whatever
    // follows an inner zero.
    return buffer_ ? std::strlen(buffer_.get()) : 0;
}

std::u16string AnsiBuffer::ToUtf16() const {
    std::u16string text;
    const std::size_t length = Length();
    text.reserve(length);
    // Going through unsigned char keeps high bytes from sign-extending: 0xE0 becomes U+00E0, not
    // U+FFE0.
    for (std::size_t i = 0; i < length; ++i)
        text.push_back(static_cast<char16_t>(static_cast<unsigned char>(buffer_[i])));
    return text;
}

bool AnsiBuffer::CopyBytes(const char *text, std::size_t length) {
    if (!Allocate(length))
        return false;
    if (length > 0)
        std::memcpy(buffer_.get(), text, length);
    return true;
}

bool AnsiBuffer::ConvertUtf16(const char16_t *text, std::size_t length) {
    // The converter takes a 32-bit count, so a longer text is refused before the cast could cut
    // it.
    if (length > std::numeric_limits<std::uint32_t>::max() || !Allocate(length))
        return false;
    if (length > 0)
        StrUnicodeToAnsiBuff2(text, buffer_.get(), static_cast<std::uint32_t>(length));
    return true;
}

} // namespace translator
