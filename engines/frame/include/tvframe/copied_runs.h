// Runs of the user's text that the output copies as they were written, in place of what an
// item holds of them: a word longer than a token, and a web or e-mail address. The chunk
// cutter keeps an address in one piece; the output finds the run again by the item's span.
#pragma once

#include "tvframe/position_map.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace tvframe {

// The length of the web address ("http://", "https://", "ftp://" or "www." and what follows)
// or e-mail address (name, '@', a domain with a dot) at the start of text, up to the next
// blank and without the punctuation that ends a sentence or closes a bracket after it; 0 when
// no address starts there.
std::size_t AddressLength(std::span<const unsigned char> text);

// The source text of a span when, blanks at its ends aside, it is one run without a blank
// that is longer than longest characters or is a whole address. Empty for any other span, an
// unknown handle or a span outside the source.
std::string_view CopiedRunOfSpan(const PositionMap &map, std::int32_t handle,
                                 std::string_view source, std::size_t longest);

// True when the item text holds the run's start as a token does: its first longest
// characters (all of a shorter run), letter case aside, and the '#' that ends a text.
bool HoldsStartOf(std::string_view itemText, std::string_view run, std::size_t longest);

} // namespace tvframe
