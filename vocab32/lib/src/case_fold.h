// The language in which phrase matching folds letter case, and the folding
// itself through ALPHAKIT.
#pragma once

#include <array>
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

// The folding of one language read from ALPHAKIT once, for every character:
// its small form as LowerOemInto writes it, and whether it is a small letter
// as HasSmallLetter tests it. A lookup compares phrases character by character
// through it without a call per character.
class CaseFolding {
public:
    explicit CaseFolding(std::uint32_t language = 1);

    std::uint32_t Language() const { return language_; }
    std::uint8_t Lower(std::uint8_t c) const { return lower_[c]; }
    bool IsSmall(std::uint8_t c) const { return small_[c]; }

private:
    std::uint32_t language_;
    std::array<std::uint8_t, 256> lower_{};
    std::array<bool, 256> small_{};
};

} // namespace vocab32
