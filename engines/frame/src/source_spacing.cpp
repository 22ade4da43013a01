#include "tvframe/source_spacing.h"

#include <algorithm>
#include <cstring>

namespace tvframe {

namespace {

constexpr std::string_view kAsciiQuotes = "\"'`";
// Marks written as the user spaced them besides quotes and points.
constexpr std::string_view kSpacedMarks = "()[]{}<>/:\t";

constexpr std::uint8_t kLetterOrDigit =
    kLatinSmall | kLatinCapital | kNationalSmall | kNationalCapital | kDigitOrDollar;

bool IsBlank(unsigned char c) {
    return c == ' ' || c == '\r' || c == '\n';
}

bool IsQuote(unsigned char c, const CutterAlphabet &alphabet) {
    if (kAsciiQuotes.find(static_cast<char>(c)) != kAsciiQuotes.npos)
        return true;
    return c >= 0x80 && std::memchr(alphabet.quoteBytes, c, sizeof alphabet.quoteBytes) != nullptr;
}

// Quotes, brackets, slashes, colons and tabs, or a run of two points or more.
bool IsSpacedMarkText(std::string_view text, const CutterAlphabet &alphabet) {
    if (text.empty())
        return false;
    if (text.size() >= 2 && text.find_first_not_of('.') == text.npos)
        return true;
    return std::all_of(text.begin(), text.end(), [&](char c) {
        const auto u = static_cast<unsigned char>(c);
        return c != 0 && (IsQuote(u, alphabet) || kSpacedMarks.find(c) != kSpacedMarks.npos);
    });
}

} // namespace

MarkSpacing SpacingOfMark(const PositionMap &map, std::int32_t handle, std::string_view source,
                          std::string_view itemText, const CutterAlphabet &alphabet) {
    MarkSpacing spacing;
    const SourceSpan *span = map.Span(handle);
    if (span == nullptr || span->start < 0 || span->length <= 0 ||
        static_cast<std::size_t>(span->start) + static_cast<std::size_t>(span->length) >
            source.size() ||
        itemText.empty())
        return spacing;
    const std::string_view run = source.substr(static_cast<std::size_t>(span->start),
                                               static_cast<std::size_t>(span->length));
    const std::size_t end = static_cast<std::size_t>(span->start + span->length);
    const bool blankAfter =
        end >= source.size() || IsBlank(static_cast<unsigned char>(source[end]));
    if (!IsSpacedMarkText(itemText, alphabet)) {
        // A list label that takes the tab after it ("a<tab>"): the tab keeps its spacing too.
        spacing.joinAfter = itemText.back() == '\t' && run.back() == '\t' && !blankAfter;
        return spacing;
    }
    // The item stands for marks the user wrote, not for a word a rule turned into one.
    const bool marks = std::none_of(run.begin(), run.end(), [&](char c) {
        const auto u = static_cast<unsigned char>(c);
        return IsBlank(u) || (alphabet.classes[u] & kLetterOrDigit) != 0;
    });
    if (!marks)
        return spacing;
    spacing.isMark = true;
    spacing.nextStart = static_cast<std::int32_t>(end);
    spacing.joinBefore =
        span->start > 0 && !IsBlank(static_cast<unsigned char>(source[span->start - 1]));
    spacing.joinAfter = !blankAfter;
    spacing.tabs = itemText.find_first_not_of('\t') == itemText.npos;
    spacing.opensSentence = spacing.joinAfter &&
                            IsQuote(static_cast<unsigned char>(itemText.front()), alphabet) &&
                            (alphabet.classes[static_cast<unsigned char>(source[end])] &
                             (kLatinCapital | kNationalCapital)) != 0;
    return spacing;
}

} // namespace tvframe
