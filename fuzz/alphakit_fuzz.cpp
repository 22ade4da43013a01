// ALPHAKIT's string conversions on fuzzed text, languages and lengths: the
// buffer forms with a length that fits the buffers (a 16-bit count also with
// high bits that it ignores), the terminated forms on terminated text.
#include "alphakit/alphakit.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

namespace {

using BuffFn = char *(*)(std::uint32_t, const char *, char *, std::uint32_t);
using InPlaceFn = char *(*)(std::uint32_t, char *, std::uint32_t);
using TerminatedFn = char *(*)(std::uint32_t, const char *, char *);
using TerminatedInPlaceFn = char *(*)(std::uint32_t, char *);

// Conversions from a source to a separate buffer, each run with both forms of the count.
constexpr BuffFn kBuff16[] = {StrAnsiToOemBuff, StrOemToAnsiBuff, BiAnsiToOemBuff, BiOemToAnsiBuff,
                              StrAnsiChangeLayoutBuff};
// These overwrite their text, so each gets a fresh copy.
constexpr InPlaceFn kInPlace16[] = {StrAnsiLowerBuff, StrAnsiUpperBuff,   StrOemLowerBuff,
                                    StrOemUpperBuff,  StrAnsiReverseBuff, StrOemReverseBuff};
constexpr TerminatedFn kTerminated[] = {StrAnsiToOem, StrOemToAnsi, BiAnsiToOem, BiOemToAnsi,
                                        StrAnsiChangeLayout};
constexpr TerminatedInPlaceFn kTerminatedInPlace[] = {StrAnsiLower, StrAnsiUpper,   StrOemLower,
                                                      StrOemUpper,  StrAnsiReverse, StrOemReverse};

} // namespace

// One input drives every conversion. The provider takes the numbers from the end of the input and
// leaves the front as text, and numbers missing from a short input come out as 0. Changing the
// order or types of the reads gives saved inputs another meaning.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const auto language = provider.ConsumeIntegral<std::uint32_t>();
    const auto high = provider.ConsumeIntegral<std::uint16_t>();
    const auto cut = provider.ConsumeIntegral<std::uint16_t>();
    std::string text = provider.ConsumeRemainingBytesAsString();
    // Keeps the count within 16 bits, so the high half added below never overlaps it.
    if (text.size() > 65535)
        text.resize(65535);
    // The length given: at most the text, with fuzzed high bits for the 16-bit counts.
    const std::uint32_t count = text.empty() ? 0 : cut % (text.size() + 1);
    // With 5 bytes of text and cut 20 the count is 20 % 6 = 2; high 3 then makes 0x00030002, whose
    // low 16 bits are still 2.
    const std::uint32_t count16 = (static_cast<std::uint32_t>(high) << 16) | count;
    // Holds the whole text, a terminator and one spare, and starts as zeros.
    std::vector<char> out(text.size() + 2);
    std::vector<char16_t> wide(text.size() + 2);

    for (const BuffFn fn : kBuff16) {
        fn(language, text.c_str(), out.data(), count16);
        fn(language, text.c_str(), out.data(), count);
    }
    for (const InPlaceFn fn : kInPlace16) {
        // Each function starts from the unchanged text, not from the result of the one before.
        std::string copy = text;
        fn(language, copy.data(), count16);
    }
    // Conversions into the source itself.
    {
        // Source and destination are the same buffer here, and the second conversion works on what
        // the first one left.
        std::string copy = text;
        StrAnsiToOemBuff(language, copy.data(), copy.data(), count);
        BiOemToAnsiBuff(language, copy.data(), copy.data(), count);
    }
    // Terminated forms read up to the first zero.
    for (const TerminatedFn fn : kTerminated)
        fn(language, text.c_str(), out.data());
    for (const TerminatedInPlaceFn fn : kTerminatedInPlace) {
        // The string's own terminator ends the text; a zero byte inside the fuzzed text ends it
        // sooner.
        std::string copy = text;
        fn(language, copy.data());
    }
    IsAnsiRussianBuff(language, text.c_str(), count16);
    IsAnsiRussian(language, text.c_str());
    // The second text is whatever the conversions above left in out, which is at least as long as
    // the count.
    StrAnsiCompareBuff(language, text.c_str(), out.data(), count16);
    StrOemCompareBuff(language, text.c_str(), out.data(), count);
    // The second argument is the tail of the same text. At the largest count it points at the
    // terminator and is an empty string.
    StrAnsiCompare(language, text.c_str(), text.c_str() + count);
    StrOemCompare(language, text.c_str(), text.c_str() + count);

    StrAnsiToUnicodeBuff(language, text.c_str(), wide.data(), count16);
    StrAnsiToUnicodeBuff2(language, text.c_str(), wide.data(), count);
    StrAnsiToUnicode(language, text.c_str(), wide.data());
    // UTF-16 text of fuzzed units, terminated.
    std::vector<char16_t> units(text.size() / 2 + 1, 0);
    // Bytes pair up low first: 0x41, 0x04 give 0x0441. An odd last byte is dropped: 5 bytes give 3
    // units, two filled and the last left zero as terminator.
    for (std::size_t k = 0; k + 1 < text.size(); k += 2)
        units[k / 2] = static_cast<char16_t>(static_cast<std::uint8_t>(text[k]) |
                                             static_cast<std::uint8_t>(text[k + 1]) << 8);
    // Half the byte count, so the units given never reach past the filled ones: a count of 5 gives
    // 2.
    const std::uint32_t unitCount = count / 2 < units.size() ? count / 2 : 0;
    // The fuzzed high bits go into this 16-bit count as well, while the second form below gets the
    // plain number.
    StrUnicodeToAnsiBuff(units.data(), out.data(),
                         (static_cast<std::uint32_t>(high) << 16) | unitCount);
    StrUnicodeToAnsiBuff2(units.data(), out.data(), unitCount);
    StrUnicodeToAnsi(units.data(), out.data());
    return 0;
}
