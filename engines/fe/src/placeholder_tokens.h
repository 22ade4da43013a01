// Inline placeholder tokens: text that was coded already stands in the input as one token,
// "ZQYW", a number, "P" and the code text, and becomes one item carrying that code without a
// dictionary lookup. The hex form of code texts ("AZ00" and pairs of hexadecimal digits) for
// hosts that pass codes in wide text.
#pragma once

#include "lookup.h"

#include "feframework/hex_codes.h"
#include "feframework/placeholder_tokens.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fexlat {

struct TranslationContext;

using feframework::ParsePlaceholderToken;
// "ZQYW", the number in decimal, "P" and the text, cut to capacity - 1 characters; the
// length written.
std::size_t BuildPlaceholderToken(char *out, std::size_t capacity, std::int32_t number,
                                  const char *text);
using feframework::DecodeHexCodes;
using feframework::EncodeHexCodes;

// The tokeniser's placeholder step at sentencePos: 1 when a placeholder token stood there and
// its item is made (sentencePos behind it), else 0.
int AddPlaceholderItem(TranslationContext &context);

} // namespace fexlat
