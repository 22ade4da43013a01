// The rich-ink control's reading of an RTF document from fuzzed bytes, in one of the device's
// ANSI code pages (the first byte chooses it), and the promise of its saving: the text it
// read, written as RTF, reads back as the same text.
#include "platform/ui/rtf.h"

#include "code_page_input.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::array<platform::UINT, 3> kCodePages{1252, 1251, 1250};

// A save writes every line end as one paragraph, which reads back as "\r\n".
std::u16string WithParagraphEnds(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size() + 8);
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char16_t c = text[k];
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && k + 1 < text.size() && text[k + 1] == u'\n')
                ++k;
            out += u"\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::optional<CodePageInput> input = ReadCodePageInput(data, size, kCodePages);
    if (!input)
        return 0;
    const platform::UINT codePage = input->codePage;
    const std::string_view bytes = input->bytes;
    const std::optional<std::u16string> read = platform::ui::ReadRtf(bytes, codePage);
    if (!read)
        return 0;
    const std::optional<std::u16string> again =
        platform::ui::ReadRtf(platform::ui::WriteRtf(*read), codePage);
    if (!again || *again != WithParagraphEnds(*read))
        __builtin_trap();
    return 0;
}
