/*
 * Prepares the context for a French call and decides whether a text looks like a title, beside a
 * few small services that a translation run can call on. BeginFrenchCall resets the per-call
 * state, copies the host's text into the context and hands that copy, not the host's text, to the
 * title test it was given. The services copy length-prefixed strings, store a byte, answer option
 * queries with 0 and print a term for tracing.
 */
#include "feframework/driver.h"

#include "alphakit/alphakit.h"
#include "vocab32/text_routines.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>

namespace feframework {

namespace {

constexpr std::int32_t kTitleLimit = 255;
constexpr int kPrefixedCapacity = 255;

bool IsLetterOrDigit(unsigned char c) {
    return IsOemAlphaNumeric(vocab32::kFrenchTextLanguage, c) != 0;
}

} // namespace

void BeginFrenchCall(ContextBase &context, TitleTest isTitle) {
    context.basesQueryFlag = 0;
    context.chunk.firstChunk = 1;
    context.positionMap->Reset();
    const TranslateRequest *request = context.host.request;
    // The length passes through 16 bits, so a request of 40000 reads as -25536 and takes the
    // negative-length path below.
    std::int32_t length = static_cast<std::int16_t>(request->length);
    if (length < 0)
        length = kNegativeLengthRead;
    // The copy is zero-filled, and its length is what was copied, so that the cutter never
    // reads behind a zero byte of the host's text.
    context.inputCopy.reset(new (std::nothrow) char[static_cast<std::size_t>(length) + 1]());
    // The length stays 0 when the allocation fails or the host gives no text; in the second case
    // the title test still runs, on an empty copy.
    context.inputLength = 0;
    if (context.inputCopy != nullptr && request->text != nullptr) {
        const std::size_t copied = strnlen(request->text, static_cast<std::size_t>(length));
        std::memcpy(context.inputCopy.get(), request->text, copied);
        context.inputLength = static_cast<std::int32_t>(copied);
    }
    context.positionMap->ResetSentence();
    context.titleFlag =
        context.inputCopy == nullptr ? 0 : isTitle(context.inputCopy.get(), context.inputLength);
}

// Scans from the end and counts a word by its first character, which must start the text or follow
// a blank. Ties count as titles: "Le chat Noir" has two capitals against one and gives 1, "Le chat
// noir" has one against two and gives 0. Blank or empty text gives 1.
int IsTitleText(const char *text, std::int32_t length) {
    if (length > kTitleLimit)
        return 0;
    std::array<char, kTitleLimit + 1> copy{};
    std::memcpy(copy.data(), text, static_cast<std::size_t>(std::max(length, 0)));
    const char *t = copy.data();
    int i = static_cast<int>(std::strlen(t)) - 1;
    while (i >= 0 && t[i] == ' ')
        --i;
    if (i < 0)
        return 1;
    if (i > 0 && (t[i] == '?' || t[i] == '!'))
        --i;
    // With i at least 3, the step back cannot leave the text: "Oui..." goes from index 5 to 2. A
    // single final full stop is not skipped, so it fails the next test.
    if (i >= 3 && std::strncmp(t + i - 2, "...", 3) == 0)
        i -= 3;
    if (!IsLetterOrDigit(static_cast<unsigned char>(t[i])))
        return 0;
    int capitalised = 0;
    int others = 0;
    for (; i >= 0; --i) {
        const auto c = static_cast<unsigned char>(t[i]);
        if (!IsLetterOrDigit(c) || (i > 0 && t[i - 1] != ' '))
            continue;
        if (IsOemUpper(vocab32::kFrenchTextLanguage, c) != 0)
            ++capitalised;
        else
            ++others;
    }
    return capitalised >= others ? 1 : 0;
}

std::int32_t TransliterationWorker(const unsigned char *source, unsigned char *destination) {
    std::array<unsigned char, kPrefixedCapacity + 1> work{};
    // The first byte is the length, at most 255, so prefix and characters always fit the 256 bytes
    // of work.
    std::memcpy(work.data(), source, static_cast<std::size_t>(source[0]) + 1);
    vocab32::PrefixedToZeroTerminated(work.data());
    vocab32::CopyStringMax(reinterpret_cast<const char *>(work.data()),
                           reinterpret_cast<char *>(destination), kPrefixedCapacity);
    vocab32::ZeroTerminatedToPrefixed(destination);
    return 0;
}

int QueryStringOption(ContextBase &, const char *, const char *) {
    return 0;
}

// Writes one line per variant, with parts as text/class and number/form. If the class step returns
// "N" and sets base to 100, paradigm 130 with form 3 prints as "/N30/3" after its text. The result
// lives in the context's trace buffer, so the next dump overwrites it.
const char *DumpLexColl(ContextBase &context, std::int16_t termIndex,
                        ParadigmClassStep paradigmClass) {
    char *out = context.traceText.data();
    const auto write = [&](const std::string &text) {
        vocab32::CopyStringMax(text.c_str(), out, kTraceTextSize - 1);
        return out;
    };
    if (context.lexColl == nullptr)
        return write("LexColl does not exist");
    const Term *term = context.lexColl->TermAt(termIndex);
    if (term == nullptr)
        return write("Invalid Term");
    std::string dump = "\n";
    for (std::int16_t i = 0; i < term->Count(); ++i) {
        if (i > 0)
            dump += '\n';
        const TranslationVariant &variant = *term->Variant(i);
        for (std::int16_t j = 0; j < variant.Count(); ++j) {
            const VariantPart &part = *variant.Part(j);
            if (j > 0)
                dump += ' ';
            dump += part.text;
            dump += '/';
            std::int16_t base = 0;
            if (part.paradigm != kLiteralParadigm) {
                dump += paradigmClass(part.paradigm, base);
            }
            dump += std::to_string(part.paradigm - base) + "/" + std::to_string(part.formCode);
        }
    }
    return write(dump);
}

int StoreByte(ContextBase &, unsigned char value, unsigned char *destination) {
    *destination = value;
    return 0;
}

} // namespace feframework
