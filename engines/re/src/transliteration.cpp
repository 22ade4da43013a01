// Russian words in Latin letters: each Cyrillic letter by its own rendering,
// a few pairs of letters by a rendering of their own.
#include "platform/oem_literal.h"
#include "re_word_services.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace rexlat {

namespace {

// The result is length-prefixed with a single byte, so 255 characters is the most it can describe.
constexpr std::size_t kMaxLatinLength = 255;

// One letter in both cases with its rendering for each. The codes are unsigned because Cyrillic
// letters lie above 127 in code page 866 and would compare as negative numbers in a signed char.
struct Letter {
    unsigned char lower;
    unsigned char upper;
    const char *lowerText;
    const char *upperText;
};

// The table in its search order.
constexpr Letter kLetters[] = {
    {platform::oem866("а")[0], platform::oem866("А")[0], "a", "A"},
    {platform::oem866("б")[0], platform::oem866("Б")[0], "b", "B"},
    {platform::oem866("в")[0], platform::oem866("В")[0], "v", "V"},
    {platform::oem866("г")[0], platform::oem866("Г")[0], "g", "G"},
    {platform::oem866("д")[0], platform::oem866("Д")[0], "d", "D"},
    {platform::oem866("е")[0], platform::oem866("Е")[0], "ye", "YE"},
    {platform::oem866("ё")[0], platform::oem866("Ё")[0], "yo", "YO"},
    {platform::oem866("ж")[0], platform::oem866("Ж")[0], "zh", "ZH"},
    {platform::oem866("з")[0], platform::oem866("З")[0], "z", "Z"},
    {platform::oem866("и")[0], platform::oem866("И")[0], "i", "I"},
    {platform::oem866("й")[0], platform::oem866("Й")[0], "y", "Y"},
    {platform::oem866("к")[0], platform::oem866("К")[0], "k", "K"},
    {platform::oem866("л")[0], platform::oem866("Л")[0], "l", "L"},
    {platform::oem866("м")[0], platform::oem866("М")[0], "m", "M"},
    {platform::oem866("н")[0], platform::oem866("Н")[0], "n", "N"},
    {platform::oem866("о")[0], platform::oem866("О")[0], "o", "O"},
    {platform::oem866("п")[0], platform::oem866("П")[0], "p", "P"},
    {platform::oem866("р")[0], platform::oem866("Р")[0], "r", "R"},
    {platform::oem866("с")[0], platform::oem866("С")[0], "s", "S"},
    {platform::oem866("т")[0], platform::oem866("Т")[0], "t", "T"},
    {platform::oem866("у")[0], platform::oem866("У")[0], "u", "U"},
    {platform::oem866("ф")[0], platform::oem866("Ф")[0], "f", "F"},
    {platform::oem866("х")[0], platform::oem866("Х")[0], "kh", "KH"},
    {platform::oem866("ц")[0], platform::oem866("Ц")[0], "ts", "TS"},
    {platform::oem866("ч")[0], platform::oem866("Ч")[0], "ch", "CH"},
    {platform::oem866("ш")[0], platform::oem866("Ш")[0], "sh", "SH"},
    {platform::oem866("щ")[0], platform::oem866("Щ")[0], "shch", "SHCH"},
    {platform::oem866("ь")[0], platform::oem866("Ь")[0], "", ""},
    {platform::oem866("ы")[0], platform::oem866("Ы")[0], "y", "Y"},
    {platform::oem866("ъ")[0], platform::oem866("Ъ")[0], "", ""},
    {platform::oem866("э")[0], platform::oem866("Э")[0], "e", "E"},
    {platform::oem866("ю")[0], platform::oem866("Ю")[0], "yu", "YU"},
    {platform::oem866("я")[0], platform::oem866("Я")[0], "ya", "YA"},
};

// A pair: the first letter (either case) followed by the second in one
// case gives the rendering; an empty rendering stands for the first letter's
// own rendering followed by the second's in that case ("oe", "OE").
struct Pair {
    unsigned char firstLower;
    // Compared with the raw next byte, so the case matters here and each combination needs one row
    // per case of the second letter.
    unsigned char second;
    const char *text;
};

constexpr unsigned char kO = platform::oem866("о")[0];
// The same byte as kSmallYe below: this name is used for the first letter of a pair, the other for
// the second.
constexpr unsigned char kYe = platform::oem866("е")[0];
constexpr unsigned char kI = platform::oem866("и")[0];
constexpr unsigned char kY = platform::oem866("ы")[0];
constexpr unsigned char kSmallYe = platform::oem866("е")[0];
constexpr unsigned char kCapitalYe = platform::oem866("Е")[0];
constexpr unsigned char kSmallShortI = platform::oem866("й")[0];
constexpr unsigned char kCapitalShortI = platform::oem866("Й")[0];

// The pairs avoid the doubled sounds of the single renderings: "ее" would give "yeye" letter by
// letter and gives "ee" here. A fixed rendering follows the case of the second letter alone, so
// "Ие" gives "ie" and "иЕ" gives "IE".
constexpr Pair kPairs[] = {
    {kO, kSmallYe, nullptr},    {kO, kCapitalYe, nullptr}, {kYe, kSmallYe, "ee"},
    {kYe, kCapitalYe, "EE"},    {kYe, kSmallShortI, "ey"}, {kYe, kCapitalShortI, "EY"},
    {kI, kSmallYe, "ie"},       {kI, kCapitalYe, "IE"},    {kI, kSmallShortI, "ii"},
    {kI, kCapitalShortI, "II"}, {kY, kSmallShortI, "y"},   {kY, kCapitalShortI, "Y"},
};

// Null means the byte is no Cyrillic letter of the table, as with digits, Latin letters and
// punctuation; the caller then copies it as it stands.
const Letter *FindLetter(unsigned char c) {
    for (const Letter &letter : kLetters)
        if (letter.lower == c || letter.upper == c)
            return &letter;
    return nullptr;
}

// c must be one of the letter's two codes, since whatever is not the lower one gets the capital
// rendering.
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

// Adds only what still fits. As out never grows past the limit, the subtraction cannot wrap below
// zero. A rendering may be cut in the middle: with 254 characters present, "shch" adds just "s".
void Append(std::string &out, const char *text) {
    out.append(text, std::min(std::strlen(text), kMaxLatinLength - out.size()));
}

} // namespace

// Both buffers start with a length byte and the text follows from index 1. The output needs room
// for up to 256 bytes and gets no terminating zero. An empty word writes a zero length and returns
// 0.
std::int32_t TransliterateWord(TranslationContext &, const char *word, char *output) {
    // The word as a zero-terminated copy of its own: the caller's
    // length-prefixed buffer is left as it was.
    const auto *source = reinterpret_cast<const unsigned char *>(word);
    const std::size_t length = source[0];
    std::string text(reinterpret_cast<const char *>(source + 1), length);
    // A zero byte inside the counted length ends the word early: length 5 with a zero after three
    // letters leaves three.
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
        // The last letter has no follower and is rendered by itself. Elsewhere a pair wins over
        // the single renderings: "синий" gives "sinii" and "красный" gives "krasny".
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
            // The first letter keeps its own case here, so "Ое" gives "Oe". The second is written
            // as a plain "e", without the "y" of its table rendering.
            Append(out, Rendering(*letter, c));
            Append(out, pair->second == kSmallYe ? "e" : "E");
        }
        // The second letter is used up and cannot open another pair: "еее" becomes "ee" and then
        // "ye".
        ++p;
    }
    output[0] = static_cast<char>(out.size());
    std::memcpy(output + 1, out.data(), out.size());
    return static_cast<std::int32_t>(out.size());
}

} // namespace rexlat
