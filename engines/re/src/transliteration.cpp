// Russian words in Latin letters: each Cyrillic letter by its own rendering,
// a few pairs of letters by a rendering of their own.
#include "re_word_services.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace rexlat {

namespace {

constexpr std::size_t kMaxLatinLength = 255;

struct Letter {
    unsigned char lower;
    unsigned char upper;
    const char *lowerText;
    const char *upperText;
};

// The table in its search order.
constexpr Letter kLetters[] = {
    {0xA0, 0x80, "a", "A"},   {0xA1, 0x81, "b", "B"},   {0xA2, 0x82, "v", "V"},
    {0xA3, 0x83, "g", "G"},   {0xA4, 0x84, "d", "D"},   {0xA5, 0x85, "ye", "YE"},
    {0xF1, 0xF0, "yo", "YO"}, {0xA6, 0x86, "zh", "ZH"}, {0xA7, 0x87, "z", "Z"},
    {0xA8, 0x88, "i", "I"},   {0xA9, 0x89, "y", "Y"},   {0xAA, 0x8A, "k", "K"},
    {0xAB, 0x8B, "l", "L"},   {0xAC, 0x8C, "m", "M"},   {0xAD, 0x8D, "n", "N"},
    {0xAE, 0x8E, "o", "O"},   {0xAF, 0x8F, "p", "P"},   {0xE0, 0x90, "r", "R"},
    {0xE1, 0x91, "s", "S"},   {0xE2, 0x92, "t", "T"},   {0xE3, 0x93, "u", "U"},
    {0xE4, 0x94, "f", "F"},   {0xE5, 0x95, "kh", "KH"}, {0xE6, 0x96, "ts", "TS"},
    {0xE7, 0x97, "ch", "CH"}, {0xE8, 0x98, "sh", "SH"}, {0xE9, 0x99, "shch", "SHCH"},
    {0xEC, 0x9C, "", ""},     {0xEB, 0x9B, "y", "Y"},   {0xEA, 0x9A, "", ""},
    {0xED, 0x9D, "e", "E"},   {0xEE, 0x9E, "yu", "YU"}, {0xEF, 0x9F, "ya", "YA"},
};

// A pair: the first letter (either case) followed by the second in one
// case gives the rendering; an empty rendering stands for the first letter's
// own rendering followed by the second's in that case ("oe", "OE").
struct Pair {
    unsigned char firstLower;
    unsigned char second;
    const char *text;
};

constexpr unsigned char kO = 0xAE;
constexpr unsigned char kYe = 0xA5;
constexpr unsigned char kI = 0xA8;
constexpr unsigned char kY = 0xEB;
constexpr unsigned char kSmallYe = 0xA5;
constexpr unsigned char kCapitalYe = 0x85;
constexpr unsigned char kSmallShortI = 0xA9;
constexpr unsigned char kCapitalShortI = 0x89;

constexpr Pair kPairs[] = {
    {kO, kSmallYe, nullptr},    {kO, kCapitalYe, nullptr}, {kYe, kSmallYe, "ee"},
    {kYe, kCapitalYe, "EE"},    {kYe, kSmallShortI, "ey"}, {kYe, kCapitalShortI, "EY"},
    {kI, kSmallYe, "ie"},       {kI, kCapitalYe, "IE"},    {kI, kSmallShortI, "ii"},
    {kI, kCapitalShortI, "II"}, {kY, kSmallShortI, "y"},   {kY, kCapitalShortI, "Y"},
};

const Letter *FindLetter(unsigned char c) {
    for (const Letter &letter : kLetters)
        if (letter.lower == c || letter.upper == c)
            return &letter;
    return nullptr;
}

const char *Rendering(const Letter &letter, unsigned char c) {
    return c == letter.lower ? letter.lowerText : letter.upperText;
}

// The pair of letter followed by next, null when they form none.
const Pair *FindPair(const Letter &letter, unsigned char next) {
    for (const Pair &pair : kPairs)
        if (pair.firstLower == letter.lower && pair.second == next)
            return &pair;
    return nullptr;
}

void Append(std::string &out, const char *text) {
    out.append(text, std::min(std::strlen(text), kMaxLatinLength - out.size()));
}

} // namespace

std::int32_t TransliterateWord(TranslationContext &, const char *word, char *output) {
    // The word as a zero-terminated copy of its own: the caller's
    // length-prefixed buffer is left as it was.
    const auto *source = reinterpret_cast<const unsigned char *>(word);
    const std::size_t length = source[0];
    std::string text(reinterpret_cast<const char *>(source + 1), length);
    text.resize(std::strlen(text.c_str()));

    std::string out;
    for (std::size_t p = 0; p < text.size(); ++p) {
        const auto c = static_cast<unsigned char>(text[p]);
        const Letter *letter = FindLetter(c);
        if (letter == nullptr) {
            const char single[2] = {static_cast<char>(c), 0};
            Append(out, single);
            continue;
        }
        const Pair *pair = p + 1 < text.size()
                               ? FindPair(*letter, static_cast<unsigned char>(text[p + 1]))
                               : nullptr;
        if (pair == nullptr) {
            Append(out, Rendering(*letter, c));
            continue;
        }
        if (pair->text != nullptr) {
            Append(out, pair->text);
        } else {
            Append(out, Rendering(*letter, c));
            Append(out, pair->second == kSmallYe ? "e" : "E");
        }
        ++p;
    }
    output[0] = static_cast<char>(out.size());
    std::memcpy(output + 1, out.data(), out.size());
    return static_cast<std::int32_t>(out.size());
}

} // namespace rexlat
