// One-character tokens the tokeniser may hand over: list markers ("a)"), a letter in quotes,
// a capital vowel that belongs to the noun before it ("vitamine A"), an initial with its dot
// ("J."), a lone capital and short letter formulas ("A+ B").
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The token's character stands at sentencePos and at the start of wordText; the Term goes to
// itemCount. 1 when the token was taken (the item is of kind 'L', sentencePos may have moved
// past the characters taken with it), 0 when the tokeniser goes on with it; a token length
// other than 1 is never taken.
std::int16_t HandleSingleLetterToken(TranslationContext &context, std::int16_t tokenLength);

} // namespace fexlat
