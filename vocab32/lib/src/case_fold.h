// The language in which phrase matching folds letter case, and the folding
// itself through ALPHAKIT.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vocab32 {

class DictionaryFile;

// The LanguageBit named by the first letter of the direction prefix in the
// general dictionary's file name (its second-to-last character).
std::uint32_t CaseFoldLanguage(const DictionaryFile &general);

// Small letters (as ALPHAKIT reports them for the language) as capitals' counterparts.
std::string LowerOem(std::uint32_t language, std::string_view text);
std::string UpperOem(std::uint32_t language, std::string_view text);
// True when the text holds a letter that ALPHAKIT reports as small.
bool HasSmallLetter(std::uint32_t language, std::string_view text);

} // namespace vocab32
