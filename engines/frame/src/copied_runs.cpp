/*
 * Finds stretches of source text that can stand as they are: web and mail addresses, and runs too
 * long for the caller's limit. AddressLength measures an address at the head of a text.
 * CopiedRunOfSpan follows a span handle through the position map back to the source and uses that
 * measure to accept or refuse the run it finds. HoldsStartOf then tells whether an item still
 * carries the cut-off start of such a run. No state is kept, and a returned run is a view into the
 * caller's source, so it lives only as long as that text.
 */
#include "tvframe/copied_runs.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

namespace tvframe {

namespace {

// StartsWithNoCase lower-cases the text but not these entries, so they must be written in lower
// case to match.
constexpr std::array<std::string_view, 4> kWebStarts = {"http://", "https://", "ftp://", "www."};
// Characters an address may hold besides letters and digits.
constexpr std::string_view kAddressMarks = "-._~:/?#[]@!$&'()*+,;=%";
// Characters that end a sentence or close a bracket after an address.
constexpr std::string_view kTrailingMarks = ".,;:!?)]'\"";

bool IsBlank(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsAlnum(unsigned char c) {
    return c < 0x80 && std::isalnum(c) != 0;
}

bool IsAddressChar(unsigned char c) {
    return IsAlnum(c) || (c != 0 && kAddressMarks.find(static_cast<char>(c)) != kAddressMarks.npos);
}

bool StartsWithNoCase(std::span<const unsigned char> text, std::string_view start) {
    if (text.size() < start.size())
        return false;
    for (std::size_t i = 0; i < start.size(); ++i)
        if (std::tolower(text[i]) != start[i])
            return false;
    return true;
}

// A name, '@', and a domain holding a dot with a letter or digit on both sides.
bool IsMailAddress(std::span<const unsigned char> run) {
    const auto at = std::find(run.begin(), run.end(), '@');
    if (at == run.begin() || at == run.end() || std::find(at + 1, run.end(), '@') != run.end())
        return false;
    const auto dot = std::find(at + 1, run.end(), '.');
    return dot != run.end() && dot != at + 1 && dot + 1 != run.end() && IsAlnum(*(dot + 1));
}

} // namespace

std::size_t AddressLength(std::span<const unsigned char> text) {
    std::size_t length = 0;
    while (length < text.size() && IsAddressChar(text[length]))
        ++length;
    while (length > 0 &&
           kTrailingMarks.find(static_cast<char>(text[length - 1])) != kTrailingMarks.npos)
        --length;
    const std::span<const unsigned char> run = text.first(length);
    const bool web = std::any_of(kWebStarts.begin(), kWebStarts.end(), [&](std::string_view s) {
        return run.size() > s.size() && StartsWithNoCase(run, s);
    });
    return web || IsMailAddress(run) ? length : 0;
}

std::string_view CopiedRunOfSpan(const PositionMap &map, std::int32_t handle,
                                 std::string_view source, std::size_t longest) {
    const SourceSpan *span = map.Span(handle);
    if (span == nullptr || span->start < 0 || span->length <= 0 ||
        static_cast<std::size_t>(span->start) >= source.size())
        return {};
    // A span that runs past the end of the source is shortened by substr, not refused.
    std::string_view run = source.substr(static_cast<std::size_t>(span->start),
                                         static_cast<std::size_t>(span->length));
    const auto blank = [](char c) { return IsBlank(static_cast<unsigned char>(c)); };
    while (!run.empty() && blank(run.front()))
        run.remove_prefix(1);
    while (!run.empty() && blank(run.back()))
        run.remove_suffix(1);
    if (run.empty() || std::any_of(run.begin(), run.end(), blank))
        return {};
    const std::span<const unsigned char> bytes(reinterpret_cast<const unsigned char *>(run.data()),
                                               run.size());
    return run.size() > longest || AddressLength(bytes) == run.size() ? run : std::string_view();
}

bool HoldsStartOf(std::string_view itemText, std::string_view run, std::size_t longest) {
    // With a limit of 5, the run "abcdefgh" is matched by the item "abcde#" in either case; a run
    // within the limit must be held whole before the '#'.
    const std::size_t held = std::min(longest, run.size());
    if (itemText.size() != held + 1 || itemText.back() != '#')
        return false;
    for (std::size_t i = 0; i < held; ++i)
        if (std::tolower(static_cast<unsigned char>(itemText[i])) !=
            std::tolower(static_cast<unsigned char>(run[i])))
            return false;
    return true;
}

} // namespace tvframe
