// "a" or "an" by the first letter, with the words in h that are said with a vowel and the
// words in u that are said with a "y" sound.
#include "indefinite_article.h"

#include <cstdint>
#include <cstring>

namespace fexlat {

namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The word begins with the letters, matched in either case.
bool BeginsWith(const char *word, const char *letters) {
    for (; *letters != 0; ++word, ++letters)
        if (Lower(*word) != *letters)
            return false;
    return true;
}

// A word in u that takes "a": the whole word (exact) or a beginning of it (at least
// minLength characters).
struct UWord {
    const char *letters;
    std::int16_t minLength;
    bool exact;
};

constexpr UWord kUWords[] = {
    {"unilateral", 10, true}, {"unidimensional", 14, true},
    {"unic", 4, false},       {"unif", 4, false},
    {"unip", 4, false},       {"uniq", 4, false},
    {"univ", 4, false},       {"union", 5, false},
    {"unisex", 6, true},      {"unisexual", 9, true},
    {"unison", 6, true},      {"unisonous", 9, true},
    {"unit", 4, true},        {"unite", 5, true},
    {"united", 6, true},      {"unity", 5, true},
    {"unitized", 8, true},    {"usa", 3, false},
    {"use", 3, false},        {"usu", 3, false},
    {"ute", 3, true},         {"utensil", 7, true},
    {"uteri", 5, true},       {"uterine", 7, true},
    {"uterus", 6, true},      {"util", 5, false},
    {"utop", 5, false},       {"utricle", 7, true},
    {"utricular", 9, true},
};

// The unit- words with "ar" after "unit" are judged against these alone.
constexpr UWord kUnitarWords[] = {
    {"unitary", 7, true}, {"unitarian", 9, true}, {"unitarianism", 12, true}};

template <std::size_t N> bool Matches(const UWord (&table)[N], const char *word, std::int16_t n) {
    for (const UWord &row : table) {
        const auto length = static_cast<std::int16_t>(std::strlen(row.letters));
        if ((row.exact ? n == length : n >= row.minLength) && BeginsWith(word, row.letters))
            return true;
    }
    return false;
}

bool TakesA(const char *word, std::int16_t n) {
    if (n > 6 && BeginsWith(word, "unitar"))
        return Matches(kUnitarWords, word, n);
    if (Matches(kUWords, word, n))
        return true;
    return n >= 3 && (word[1] == '-' || Lower(word[1]) == 'v');
}

} // namespace

int ChooseIndefiniteArticle(TranslationContext &, const char *word) {
    if (word == nullptr)
        return 0;
    // The length as a 16-bit count.
    const auto n = static_cast<std::int16_t>(std::strlen(word));
    if (word[0] != 0 && std::strchr("aeioAEIO", word[0]) != nullptr)
        return 1;
    if ((n > 4 && std::strncmp(word, "honor", 5) == 0) ||
        (n > 5 && std::strncmp(word, "honour", 6) == 0) ||
        (n > 5 && std::strncmp(word, "honest", 6) == 0) ||
        (n > 3 && std::strncmp(word, "hour", 4) == 0))
        return 1;
    if (word[0] != 'u' && word[0] != 'U')
        return 0;
    if (n <= 2)
        return 1;
    return TakesA(word, n) ? 0 : 1;
}

} // namespace fexlat
