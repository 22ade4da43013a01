// The bytes of a plain-text document and its text: which encoding a file is read in and which
// one a save writes, so that what is saved reads back the same.
#pragma once

#include "platform/win_types.h"

#include <string>
#include <string_view>

namespace ptralvex {

// The text of a file's bytes. A file with a UTF-16 byte-order mark (either byte order) is read
// as UTF-16; one with a UTF-8 byte-order mark, or whose bytes are valid UTF-8 and hold a
// character beyond ASCII, as UTF-8; any other in the code page. A zero character inside the
// text is read as a blank, and heldZero tells so.
struct DecodedText {
    std::u16string text;
    bool heldZero = false;
};
DecodedText DecodeDocumentText(std::string_view bytes, platform::UINT codePage);

// Whether every character of the text has a byte of its own in the code page.
bool FitsCodePage(std::u16string_view text, platform::UINT codePage);

// The bytes a save writes: the text in the code page when every character fits it and the
// bytes read back as the same text; otherwise a UTF-8 byte-order mark and the text as UTF-8.
struct EncodedText {
    std::string bytes;
    bool utf8 = false;
};
EncodedText EncodeDocumentText(std::u16string_view text, platform::UINT codePage);

// The text as UTF-8 behind a byte-order mark; a lone surrogate becomes U+FFFD.
std::string Utf8WithMark(std::u16string_view text);

} // namespace ptralvex
