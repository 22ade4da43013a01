/*
 * Converts the bytes of a document to UTF-16 text and back. Decoding obeys a byte-order mark
 * first, then accepts unmarked bytes as UTF-8 if they are wholly well formed, and otherwise uses
 * the code page. Encoding prefers the code page but decodes its own result to check it, and turns
 * to marked UTF-8 if the text does not come back unchanged. A change to the detection rules
 * therefore also changes which encoding is written.
 */
#include "ptralvex/document_text.h"

#include "platform/code_page.h"
#include "platform/device_root.h"
#include "platform/utf8.h"

namespace ptralvex {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";
constexpr char16_t kReplacement = u'\uFFFD';

// Code points from 0x10000 up become a surrogate pair: U+1F600 leaves 0xF600, which splits into
// 0xD83D and 0xDE00.
void AppendCodePoint(std::u16string &text, char32_t c) {
    if (c >= 0x10000) {
        c -= 0x10000;
        text.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        text.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
        text.push_back(static_cast<char16_t>(c));
    }
}

// UTF-8 to UTF-16; a byte that starts no well-formed sequence becomes U+FFFD. False when any
// did.
bool DecodeUtf8(std::string_view bytes, std::u16string &text) {
    bool wellFormed = true;
    text.reserve(bytes.size());
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        char32_t c = 0;
        if (platform::DecodeUtf8(bytes, pos, c)) {
            AppendCodePoint(text, c);
        } else {
            text.push_back(kReplacement);
            wellFormed = false;
            // Moves on by a single byte, so a well-formed sequence starting right after the bad
            // byte is still found.
            ++pos;
        }
    }
    return wellFormed;
}

bool HasNonAscii(std::string_view bytes) {
    for (const char b : bytes) {
        if (static_cast<unsigned char>(b) >= 0x80)
            return true;
    }
    return false;
}

std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian) {
    std::u16string text;
    text.reserve(bytes.size() / 2 + 1);
    std::size_t i = 0;
    // The bytes 41 04 give U+0441 in little-endian order and U+4104 in big-endian order.
    for (; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        text.push_back(
            static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first));
    }
    // A file cut inside its last character keeps a mark of it.
    if (i < bytes.size())
        text.push_back(kReplacement);
    return text;
}

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

DecodedText DecodeDocumentText(std::string_view bytes, platform::UINT codePage) {
    DecodedText result;
    if (bytes.starts_with(kUtf16LittleMark) || bytes.starts_with(kUtf16BigMark)) {
        result.text = DecodeUtf16(bytes.substr(2), bytes.starts_with(kUtf16BigMark));
    } else if (bytes.starts_with(kUtf8Mark)) {
        // The mark settles the encoding, so malformed bytes stay as U+FFFD here; in unmarked bytes
        // a single one sends the whole text to the code page.
        DecodeUtf8(bytes.substr(kUtf8Mark.size()), result.text);
    } else {
        std::u16string utf8;
        // Pure ASCII offers no evidence of UTF-8 and goes to the code page.
        if (HasNonAscii(bytes) && DecodeUtf8(bytes, utf8))
            result.text = std::move(utf8);
        else
            result.text = platform::MultiByteToWideChar(codePage, bytes);
    }
    // Zeros are replaced one for one, so the text keeps its length; heldZero tells the caller that
    // it was altered.
    for (char16_t &unit : result.text) {
        if (unit == 0) {
            unit = u' ';
            result.heldZero = true;
        }
    }
    return result;
}

// A character the code page lacks does not survive the trip there and back, so the comparison
// fails.
bool FitsCodePage(std::u16string_view text, platform::UINT codePage) {
    return platform::MultiByteToWideChar(codePage, platform::WideCharToMultiByte(codePage, text)) ==
           text;
}

std::string Utf8WithMark(std::u16string_view text) {
    std::u16string wellFormed(text);
    // A valid pair is stepped over whole; a lone surrogate, which UTF-8 cannot represent, becomes
    // U+FFFD.
    for (std::size_t i = 0; i < wellFormed.size(); ++i) {
        if (IsHighSurrogate(wellFormed[i]) && i + 1 < wellFormed.size() &&
            IsLowSurrogate(wellFormed[i + 1]))
            ++i;
        else if (IsHighSurrogate(wellFormed[i]) || IsLowSurrogate(wellFormed[i]))
            wellFormed[i] = kReplacement;
    }
    std::string out;
    platform::Utf16ToUtf8(wellFormed, out);
    return std::string(kUtf8Mark) + out;
}

// In code page 1251 the text U+0420 U+00B0 gives the bytes D0 B0, which also form valid UTF-8 for
// U+0430. Reading them back would yield another text, so this one is written as marked UTF-8.
EncodedText EncodeDocumentText(std::u16string_view text, platform::UINT codePage) {
    EncodedText result;
    result.bytes = platform::WideCharToMultiByte(codePage, text);
    // Bytes of the code page that would read as another encoding (a run of letters that
    // happens to be valid UTF-8, or a byte-order mark) are not written that way.
    if (platform::MultiByteToWideChar(codePage, result.bytes) == text &&
        DecodeDocumentText(result.bytes, codePage).text == text)
        return result;
    result.bytes = Utf8WithMark(text);
    result.utf8 = true;
    return result;
}

} // namespace ptralvex
