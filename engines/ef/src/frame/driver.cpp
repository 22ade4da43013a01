#include "driver.h"

#include "char_class_table.h"
#include "lexical/dictionary_access.h"

#include "feframework/allocation.h"
#include "feframework/cstrng.h"
#include "vocab32/text_routines.h"
#include "vocab32/vocab32.h"

#include "efxlat32/efxlat32.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace efxlat {

namespace {

constexpr std::int32_t kTitleLimit = 255;

std::uint8_t ClassOf(char c) {
    return kCharClassTable[static_cast<unsigned char>(c)];
}

bool IsLetterOrDigit(char c) {
    return (ClassOf(c) & kAlphanumeric) != 0;
}

} // namespace

int IsTitleText(const char *text, std::int32_t length) {
    if (text == nullptr || length < 1 || length > kTitleLimit)
        return 0;
    std::array<char, kTitleLimit + 1> copy{};
    std::memcpy(copy.data(), text, static_cast<std::size_t>(length));
    const char *t = copy.data();
    int i = static_cast<int>(std::strlen(t)) - 1;
    while (i >= 0 && t[i] == ' ')
        --i;
    if (i < 0)
        return 0;
    if (i > 0 && (t[i] == '?' || t[i] == '!'))
        --i;
    // More than four characters up to the current one, the last three of them "...".
    if (i + 1 > 4 && std::strncmp(t + i - 2, "...", 3) == 0)
        i -= 3;
    if (!IsLetterOrDigit(t[i]))
        return 0;
    int capitalised = 0;
    int others = 0;
    for (; i >= 0; --i) {
        if (!IsLetterOrDigit(t[i]) || (i > 0 && t[i - 1] != ' '))
            continue;
        // Only A-Z count as capitals: an accented capital begins an other word.
        if ((ClassOf(t[i]) & kAsciiCapital) != 0)
            ++capitalised;
        else
            ++others;
    }
    return capitalised >= others ? 1 : 0;
}

void TransliterationWorker(TranslationContext &, const char *source, char *destination) {
    vocab32::CopyStringMax(source, destination, efxlat32::kTransliterationLimit);
}

void AssembleOutput(TranslationContext &context, std::int32_t &outputLength) {
    outputLength = 0;
    // A later chunk begins with the blank carried over from the cut, which parts it from the
    // chunk before.
    const std::int32_t length =
        std::clamp<std::int32_t>(context.chunk.sentenceLength, 0, feframework::kSentenceBufferSize);
    context.chunk.firstChunk = 0;
    context.outputText =
        feframework::MakeOwnedArray<unsigned char>(static_cast<std::size_t>(length) + 1);
    if (context.outputText == nullptr)
        return;
    unsigned char *out = context.outputText.get();
    const unsigned char *chunk = context.sentenceText.get();
    std::memcpy(out, chunk, static_cast<std::size_t>(length));
    outputLength = length;
    feframework::PositionMap &map = *context.positionMap;
    for (std::int32_t start = 0; start < length;) {
        if (chunk[start] == ' ') {
            ++start;
            continue;
        }
        std::int32_t end = start;
        while (end < length && chunk[end] != ' ')
            ++end;
        const std::int32_t span = map.AddSourceSpan(start, end - 1);
        if (span >= 0)
            map.AddAlignment(start, end, span, 0, 0);
        start = end;
    }
}

void LookupQueryWord(TranslationContext &context) {
    feframework::LexicalWork &work = context.lexical;
    LookupWord(context, work.wordText.data(), context.dictionary.wordRecord,
               context.dictionary.phraseRecord, &work.phraseLength, &work.lookupAnswer,
               &work.dictIndex, &work.phraseDictIndex, 0);
}

void NormalizeTokenCase(TranslationContext &context, char *word) {
    bool changed = false;
    for (char *c = word; *c != 0; ++c) {
        const auto lower =
            static_cast<char>(feframework::CharToLower(static_cast<unsigned char>(*c), 0));
        changed = changed || lower != *c;
        *c = lower;
    }
    context.lexical.capitalMark = changed ? 'L' : ' ';
}

} // namespace efxlat
