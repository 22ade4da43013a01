// The translator's reading of a plain-text document from fuzzed bytes, in one of the device's
// code pages (the first byte chooses it), and the promise of its saving: what a save writes
// reads back as the same text.
#include "ptralvex/document_text.h"

#include "code_page_input.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace {

constexpr std::array<platform::UINT, 4> kCodePages{1252, 1251, 866, 850};

// A lone surrogate is written as U+FFFD, so such a text cannot read back as it was.
bool HasLoneSurrogate(std::u16string_view text) {
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char16_t c = text[k];
        if (c >= 0xD800 && c <= 0xDBFF && k + 1 < text.size() && text[k + 1] >= 0xDC00 &&
            text[k + 1] <= 0xDFFF) {
            ++k;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            return true;
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::optional<CodePageInput> input = ReadCodePageInput(data, size, kCodePages);
    if (!input)
        return 0;
    const platform::UINT codePage = input->codePage;
    const std::string_view bytes = input->bytes;
    const ptralvex::DecodedText read = ptralvex::DecodeDocumentText(bytes, codePage);
    if (read.text.find(u'\0') != std::u16string::npos)
        __builtin_trap();
    const ptralvex::EncodedText saved = ptralvex::EncodeDocumentText(read.text, codePage);
    const ptralvex::DecodedText again = ptralvex::DecodeDocumentText(saved.bytes, codePage);
    if (!HasLoneSurrogate(read.text) && again.text != read.text)
        __builtin_trap();
    return 0;
}
