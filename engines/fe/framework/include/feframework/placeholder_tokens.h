// Inline placeholder tokens of both French engines: text that was coded already stands in
// the input as one token, "ZQYW", a number, "P" and the code text, and becomes one item
// carrying that code without a dictionary lookup.
#pragma once

#include "feframework/lookup_records.h"

#include <cstdint>
#include <string_view>

namespace feframework {

inline constexpr std::string_view kPlaceholderStart = "ZQYW";

// The number when the text starts with a placeholder token, its code text (up to the first
// blank, at most 30 characters: a CodeString's head) copied zero-terminated into code; else
// -1. A number past the 32-bit range reads as the largest 32-bit value.
std::int32_t ParsePlaceholderToken(std::string_view text, char (&code)[kRecordCodeLength + 1]);

} // namespace feframework
