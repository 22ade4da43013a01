#include "case_fold.h"

#include "alphakit/alphakit.h"
#include "vocab32/dictionary_file.h"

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

std::string LowerOem(std::uint32_t language, std::string_view text) {
    std::string out(text);
    for (char &c : out) {
        const auto b = static_cast<unsigned char>(c);
        if (IsOemUpper(language, b) != 0) {
            c = static_cast<char>(OemToLower(language, b));
        }
    }
    return out;
}

std::string UpperOem(std::uint32_t language, std::string_view text) {
    std::string out(text);
    if (!out.empty()) {
        StrOemUpperBuff(language, out.data(), static_cast<std::uint32_t>(out.size()));
    }
    return out;
}

bool HasSmallLetter(std::uint32_t language, std::string_view text) {
    for (char c : text) {
        if (IsOemLower(language, static_cast<unsigned char>(c)) != 0) {
            return true;
        }
    }
    return false;
}

} // namespace vocab32
