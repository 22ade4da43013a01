#include "tvframe/source_spacing.h"

#include "tvframe/host_tag.h"

#include <algorithm>
#include <cstring>

namespace tvframe {

namespace {

constexpr std::string_view kAsciiQuotes = "\"'`";
// Marks written as the user spaced them besides quotes and points.
constexpr std::string_view kSpacedMarks = "()[]{}<>/:\t";
// Marks that end a sentence; the blank after one is the user's to give or leave out.
constexpr std::string_view kSentenceMarks = ".!?";
constexpr std::string_view kOpeningBrackets = "([{<";
constexpr std::string_view kClosingBrackets = ")]}>";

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

bool IsOpeningMark(unsigned char c, const CutterAlphabet &alphabet) {
    return IsQuote(c, alphabet) ||
           (c != 0 && kOpeningBrackets.find(static_cast<char>(c)) != kOpeningBrackets.npos);
}

bool IsClosingMark(unsigned char c, const CutterAlphabet &alphabet) {
    return IsQuote(c, alphabet) ||
           (c != 0 && kClosingBrackets.find(static_cast<char>(c)) != kClosingBrackets.npos);
}

bool BlankAt(std::string_view source, std::size_t pos) {
    return pos < source.size() && IsBlank(static_cast<unsigned char>(source[pos]));
}

// A host tag begins at pos: at the text's start or after a blank.
bool TagStartsAt(std::string_view source, std::size_t pos) {
    if (pos >= source.size() || (pos > 0 && !BlankAt(source, pos - 1)))
        return false;
    const std::string_view rest = source.substr(pos);
    return ParseHostTag(
               std::span(reinterpret_cast<const unsigned char *>(rest.data()), rest.size()), {}) >=
           0;
}

// The run of non-blanks that ends just before pos is a host tag (a tag runs to the next blank).
bool TagEndsAt(std::string_view source, std::size_t pos) {
    if (pos == 0 || pos > source.size() || BlankAt(source, pos - 1))
        return false;
    std::size_t start = pos;
    while (start > 0 && !BlankAt(source, start - 1))
        --start;
    return TagStartsAt(source, start);
}

// The blanks of source[from, to) (blanks only) that the user wrote: less the one that ends a
// host tag on either side.
std::size_t UserBlanks(std::string_view source, std::size_t from, std::size_t to) {
    std::size_t blanks = to - from;
    if (blanks > 0 && TagEndsAt(source, from))
        --blanks;
    if (blanks > 0 && TagStartsAt(source, to))
        --blanks;
    return blanks;
}

// Where the blanks after pos end (the first non-blank from pos on, or the text's end).
std::size_t SkipBlanksForward(std::string_view source, std::size_t pos) {
    while (BlankAt(source, pos))
        ++pos;
    return pos;
}

// Where the blanks before pos begin.
std::size_t SkipBlanksBack(std::string_view source, std::size_t pos) {
    while (pos > 0 && BlankAt(source, pos - 1))
        --pos;
    return pos;
}

// The source span of a handle, or nullptr when it is unknown or leaves the source.
const SourceSpan *SpanInSource(const PositionMap &map, std::int32_t handle,
                               std::string_view source) {
    const SourceSpan *span = map.Span(handle);
    if (span == nullptr || span->start < 0 || span->length <= 0 ||
        static_cast<std::size_t>(span->start) + static_cast<std::size_t>(span->length) >
            source.size())
        return nullptr;
    return span;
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
    const SourceSpan *span = SpanInSource(map, handle, source);
    if (span == nullptr || itemText.empty())
        return spacing;
    const auto start = static_cast<std::size_t>(span->start);
    const std::string_view run = source.substr(start, static_cast<std::size_t>(span->length));
    const std::size_t end = start + run.size();
    // The user wrote a blank after the span: the text ends there, or blanks follow that are
    // more than a host tag's own.
    const std::size_t after = SkipBlanksForward(source, end);
    const bool blankAfter =
        after >= source.size() || (after > end && UserBlanks(source, end, after) > 0);
    if (itemText.size() == 1 && run == itemText &&
        kSentenceMarks.find(itemText.front()) != kSentenceMarks.npos) {
        spacing.joinAfter = !blankAfter;
        return spacing;
    }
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
    const std::size_t before = SkipBlanksBack(source, start);
    spacing.joinBefore =
        start > 0 && (before == start || (before > 0 && UserBlanks(source, before, start) == 0));
    spacing.joinAfter = !blankAfter;
    spacing.tabs = itemText.find_first_not_of('\t') == itemText.npos;
    spacing.opensSentence = spacing.joinAfter &&
                            IsQuote(static_cast<unsigned char>(itemText.front()), alphabet) &&
                            (alphabet.classes[static_cast<unsigned char>(source[end])] &
                             (kLatinCapital | kNationalCapital)) != 0;
    return spacing;
}

EnclosingMarks MarksAroundWord(const PositionMap &map, std::int32_t handle, std::string_view source,
                               const CutterAlphabet &alphabet) {
    EnclosingMarks marks;
    const SourceSpan *span = SpanInSource(map, handle, source);
    if (span == nullptr)
        return marks;
    const auto first = static_cast<std::size_t>(span->start);
    const std::size_t end = first + static_cast<std::size_t>(span->length);
    const auto at = [&](std::size_t pos) { return static_cast<unsigned char>(source[pos]); };
    if (end - first > 1 && IsOpeningMark(at(first), alphabet)) {
        const std::size_t word = SkipBlanksForward(source.substr(0, end), first + 1);
        marks.opening = at(first);
        marks.blankAfterOpening = UserBlanks(source, first + 1, word) > 0;
    } else {
        const std::size_t before = SkipBlanksBack(source, first);
        if (before > 0 && IsOpeningMark(at(before - 1), alphabet)) {
            marks.opening = at(before - 1);
            marks.blankAfterOpening = UserBlanks(source, before, first) > 0;
        }
    }
    if (end - first > 1 && IsClosingMark(at(end - 1), alphabet)) {
        const std::size_t word = SkipBlanksBack(source, end - 1);
        marks.closing = at(end - 1);
        marks.blankBeforeClosing = word > first && UserBlanks(source, word, end - 1) > 0;
    } else {
        const std::size_t after = SkipBlanksForward(source, end);
        if (after < source.size() && IsClosingMark(at(after), alphabet)) {
            marks.closing = at(after);
            marks.blankBeforeClosing = UserBlanks(source, end, after) > 0;
        }
    }
    return marks;
}

} // namespace tvframe
