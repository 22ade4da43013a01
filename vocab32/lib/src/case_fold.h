// The language in which phrase matching folds letter case, and the folding
// itself through ALPHAKIT.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace vocab32 {

class DictionaryFile;

// The LanguageBit named by the first letter of the direction prefix in the
// general dictionary's file name (its second-to-last character).
std::uint32_t CaseFoldLanguage(const DictionaryFile &general);

// Capitals (as ALPHAKIT reports them for the language) made small, written to
// out as far as it holds; the result is the number of characters written.
std::size_t LowerOemInto(std::uint32_t language, std::string_view text, std::span<char> out);
// True when the two texts, of equal length below 256 characters, agree once
// both are upper-cased in the language.
bool EqualInCapitals(std::uint32_t language, std::string_view a, std::string_view b);
// True when the text holds a letter that ALPHAKIT reports as small.
bool HasSmallLetter(std::uint32_t language, std::string_view text);

} // namespace vocab32
