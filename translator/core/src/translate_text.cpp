#include "translator/translate_text.h"

#include "alphakit/alphakit.h"
#include "translator/ansi_buffer.h"

#include <array>
#include <new>

namespace translator {

namespace {

constexpr std::array<char16_t, 3> kSeparators{u'\r', u'\n', u'\f'};
constexpr std::u16string_view kSeparatorSet{kSeparators.data(), kSeparators.size()};
constexpr std::u16string_view kBlanks = u" \t";
constexpr std::u16string_view kSentenceEnds = u".!?";

bool IsRussianSide(std::uint32_t dirId) noexcept {
    return SourceLanguage(dirId) == kLanguageRussian || TargetLanguage(dirId) == kLanguageRussian;
}

bool IsBlank(char16_t unit) {
    return kBlanks.find(unit) != std::u16string_view::npos;
}

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

// Sends one request of at most kMaxRequestChars characters.
void SendRequest(TranslationDirection &direction, const char16_t *run, std::size_t length) {
    const TranslateProc translate = direction.engine.Translate();
    if (length == 0 || translate == nullptr)
        return;
    AnsiBuffer text(run, length);
    if (text.IsNull())
        return;
    StrAnsiToOemBuff(InputLanguage(direction.dirId), text.Data(), text.Data(),
                     static_cast<std::uint32_t>(length));
    TranslateRequest request{};
    request.text = text.Data();
    request.length = static_cast<std::uint16_t>(text.Length());
    request.hostData = &direction;
    translate(&request, &OnEngineOutput);
}

} // namespace

std::uint32_t InputLanguage(std::uint32_t dirId) noexcept {
    return IsRussianSide(dirId) ? kLanguageRussian : SourceLanguage(dirId);
}

std::uint32_t OutputLanguage(std::uint32_t dirId) noexcept {
    return IsRussianSide(dirId) ? kLanguageRussian : TargetLanguage(dirId);
}

std::u16string TranslateText(TranslationDirection &direction, std::u16string_view text) {
    const std::size_t end = text.find(u'\0');
    if (end != std::u16string_view::npos)
        text = text.substr(0, end);
    if (text.empty())
        return {};
    direction.outputBuffer.clear();
    std::size_t p = 0;
    while (p < text.size()) {
        if (kSeparatorSet.find(text[p]) != std::u16string_view::npos) {
            direction.outputBuffer.push_back(text[p]);
            ++p;
            continue;
        }
        std::size_t next = text.find_first_of(kSeparatorSet, p);
        if (next == std::u16string_view::npos)
            next = text.size();
        TranslateRun(direction, text.data() + p, next - p);
        p = next;
    }
    std::u16string result = std::move(direction.outputBuffer);
    direction.outputBuffer.clear();
    return result;
}

std::size_t RequestCutPosition(std::u16string_view run) noexcept {
    if (run.size() <= kMaxRequestChars)
        return run.size();
    std::size_t lastBlank = 0;
    // A cut after position i keeps run[0..i]; the piece may be at most kMaxRequestChars long.
    for (std::size_t i = kMaxRequestChars; i-- > 0;) {
        if (!IsBlank(run[i]))
            continue;
        if (lastBlank == 0)
            lastBlank = i + 1;
        if (i > 0 && kSentenceEnds.find(run[i - 1]) != std::u16string_view::npos)
            return i + 1;
    }
    if (lastBlank != 0)
        return lastBlank;
    std::size_t cut = kMaxRequestChars;
    if (IsHighSurrogate(run[cut - 1]))
        --cut;
    return cut;
}

void TranslateRun(TranslationDirection &direction, const char16_t *run, std::size_t length) {
    if (run == nullptr)
        return;
    std::u16string_view rest(run, length);
    while (!rest.empty()) {
        const std::size_t cut = RequestCutPosition(rest);
        try {
            SendRequest(direction, rest.data(), cut);
        } catch (const std::bad_alloc &) {
            // Out of memory: this piece is left out, the rest is still translated.
        }
        rest.remove_prefix(cut);
    }
}

std::intptr_t OnEngineOutput(TranslateRequest *request, int code, std::intptr_t data,
                             std::intptr_t length) {
    if ((code & 0xFFFF) != CB_OUTPUT_TEXT || request == nullptr || request->hostData == nullptr ||
        data == 0 || length <= 0)
        return 0;
    try {
        // The whole length counts: a chunk's text may be longer than 16 bits
        // can count (a request of blanks comes back as long as it went out).
        AppendOutputChunk(*static_cast<TranslationDirection *>(request->hostData),
                          reinterpret_cast<const char *>(data), static_cast<std::size_t>(length));
    } catch (...) {
        // Nothing may leave the callback into the engine; the chunk is dropped.
    }
    return 0;
}

void AppendOutputChunk(TranslationDirection &direction, const char *data, std::size_t length) {
    AnsiBuffer text(data, length);
    if (text.IsNull())
        return;
    const std::uint32_t language = OutputLanguage(direction.dirId);
    StrOemToAnsi(language, text.Data(), text.Data());
    const std::size_t converted = text.Length();
    std::u16string wide(converted, u'\0');
    if (converted > 0)
        StrAnsiToUnicodeBuff2(language, text.Text(), wide.data(),
                              static_cast<std::uint32_t>(converted));
    direction.outputBuffer += wide;
}

} // namespace translator
