// Cutting the chunk's text into tokens: the characters from a position up to
// the next blank, with the token's class decided from its characters' classes.
#pragma once

#include "re_context.h"

#include <cstdint>

namespace rexlat {

// A token holds at most this many characters; the next one starts a new token.
inline constexpr int kMaxTokenChars = 39;

// Cuts the token at position into token (kTokenTextSize bytes, NUL-ended)
// and sets its class (' ', 'W', 'N', 'H', 'Z', 'G' or '0'), its length and
// the position of the blank after it. A run longer than 39 characters gets a
// blank inserted into the sentence text after its 39th, and the class '0';
// an 0xC2 inside a word is written back as an apostrophe.
void ClassifyToken(TranslationContext &context, char *token, char &tokenClass, std::int16_t &length,
                   std::int16_t &position);

} // namespace rexlat
