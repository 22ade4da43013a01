/*
 * Picks a folding language from a dictionary's file name and does case work on OEM bytes through
 * ALPHAKIT. Lowering and the small-letter test go byte by byte, while comparison upper-cases
 * copies of both texts. CaseFolding runs the first two over the 256 byte values once and then
 * answers from its tables.
 */
#include "case_fold.h"

#include "alphakit/alphakit.h"
#include "vocab32/dictionary_file.h"

#include <algorithm>
#include <array>

namespace vocab32 {

namespace {

struct PrefixLanguage {
    char letter;
    std::uint32_t language;
};

constexpr std::array<PrefixLanguage, 5> kPrefixLanguages{{
    {'F', 8},  // French
    {'G', 4},  // German
    {'I', 16}, // Italian
    {'R', 2},  // Russian
    {'S', 32}, // Spanish
}};
constexpr std::uint32_t kEnglish = 1;

} // namespace

std::uint32_t CaseFoldLanguage(const DictionaryFile &general) {
    const std::string &name = general.FileName();
    if (name.size() < 2) {
        return kEnglish;
    }
    // For a name ending in ".fe" this is 'f', raised to 'F' below, which gives 8. A letter without
    // a row gives English.
    char letter = name[name.size() - 2];
    // Device file names ignore case, so the prefix may come in either.
    if (letter >= 'a' && letter <= 'z') {
        letter = static_cast<char>(letter - 'a' + 'A');
    }
    for (const PrefixLanguage &row : kPrefixLanguages) {
        if (row.letter == letter) {
            return row.language;
        }
    }
    return kEnglish;
}

std::size_t LowerOemInto(std::uint32_t language, std::string_view text, std::span<char> out) {
    // The shorter length bounds the loop; no terminator is written, so the caller has to use the
    // returned count.
    const std::size_t n = std::min(text.size(), out.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        out[i] =
            IsOemUpper(language, b) != 0 ? static_cast<char>(OemToLower(language, b)) : text[i];
    }
    return n;
}

bool EqualInCapitals(std::uint32_t language, std::string_view a, std::string_view b) {
    constexpr std::size_t kLimit = 256;
    // The limit keeps the copies inside the fixed arrays. Texts of 256 characters or more count as
    // unequal even when they are identical.
    if (a.size() != b.size() || a.size() >= kLimit) {
        return false;
    }
    std::array<char, kLimit> upperA;
    std::array<char, kLimit> upperB;
    std::copy(a.begin(), a.end(), upperA.begin());
    std::copy(b.begin(), b.end(), upperB.begin());
    if (!a.empty()) {
        const auto n = static_cast<std::uint32_t>(a.size());
        StrOemUpperBuff(language, upperA.data(), n);
        StrOemUpperBuff(language, upperB.data(), n);
    }
    return std::equal(upperA.begin(), upperA.begin() + a.size(), upperB.begin());
}

bool HasSmallLetter(std::uint32_t language, std::string_view text) {
    for (char c : text) {
        if (IsOemLower(language, static_cast<unsigned char>(c)) != 0) {
            return true;
        }
    }
    return false;
}

CaseFolding::CaseFolding(std::uint32_t language) : language_(language) {
    // The counter is an int because an 8-bit one would wrap from 255 to 0 and never end the loop.
    for (int c = 0; c < 256; ++c) {
        char text = static_cast<char>(c);
        char lower = 0;
        LowerOemInto(language, std::string_view(&text, 1), std::span(&lower, 1));
        lower_[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(lower);
        small_[static_cast<std::size_t>(c)] = HasSmallLetter(language, std::string_view(&text, 1));
    }
}

} // namespace vocab32
