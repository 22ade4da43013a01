// Transliteration: an English word written with Russian letters by a fixed
// table of letters and letter groups. The result is a phonetic
// approximation for names and words without a translation.
#include "word_queries.h"

#include "rupair/strings.h"

#include "platform/oem_literal.h"

#include <array>
#include <cstring>
#include <string_view>

namespace erxlat {

namespace {

constexpr int kMaxOutput = 255;

// A short Cyrillic text in code page 866, converted at compile time.
struct Oem {
    std::array<char, 8> bytes{};
    constexpr const char *data() const { return bytes.data(); }
};
template <std::size_t N> consteval Oem Cyr(const char (&utf8)[N]) {
    const auto converted = platform::Oem866Text(utf8);
    Oem out;
    for (std::size_t k = 0; k < converted.size() && k + 1 < out.bytes.size(); ++k)
        out.bytes[k] = converted.data()[k];
    return out;
}

// The Cyrillic text of each small Latin letter, a to z.
constexpr std::array<Oem, 26> kLetters = {
    Cyr("а"), Cyr("б"), Cyr("к"), Cyr("д"), Cyr("е"), Cyr("ф"),  Cyr("г"), Cyr("х"), Cyr("и"),
    Cyr("й"), Cyr("к"), Cyr("л"), Cyr("м"), Cyr("н"), Cyr("о"),  Cyr("п"), Cyr("к"), Cyr("р"),
    Cyr("с"), Cyr("т"), Cyr("у"), Cyr("в"), Cyr("в"), Cyr("кс"), Cyr("и"), Cyr("з"),
};

// What a letter-group rule does with the text written for its first letter.
enum class Effect : std::uint8_t {
    Keep,    // the letter's own text stays
    Replace, // the letter's text gives way to the rule's
    Append,  // the rule's text follows the letter's
    Silent,  // the letter's text goes
};

// Where the group must stand in the word.
enum class Place : std::uint8_t { Anywhere, Final, Initial };

// A letter-group rule: the group (small letters, '?' any vowel), where it
// stands (Final: its last letter is the word's last), the effect and text,
// and the letters it consumes. Rules are tried in order; the first that
// applies wins.
struct Rule {
    std::string_view group;
    Place place;
    Effect effect;
    Oem text;
    int consumed;
};

constexpr Oem kNone = Cyr("");
constexpr char kVowels[] = "aoeuiy";

constexpr Rule kRules[] = {
    {"e", Place::Final, Effect::Silent, kNone, 1},
    {"y", Place::Final, Effect::Replace, Cyr("и"), 1},
    {"th", Place::Anywhere, Effect::Keep, kNone, 2},
    {"gh", Place::Anywhere, Effect::Keep, kNone, 2},
    {"wh", Place::Anywhere, Effect::Keep, kNone, 2},
    {"ow", Place::Anywhere, Effect::Append, Cyr("у"), 2},
    {"ew", Place::Final, Effect::Replace, Cyr("ю"), 2},
    {"gue", Place::Final, Effect::Keep, kNone, 3},
    {"que", Place::Final, Effect::Replace, Cyr("к"), 3},
    {"ch", Place::Anywhere, Effect::Replace, Cyr("ч"), 2},
    {"zh", Place::Anywhere, Effect::Replace, Cyr("ж"), 2},
    {"ck", Place::Anywhere, Effect::Replace, Cyr("к"), 2},
    {"sh", Place::Anywhere, Effect::Replace, Cyr("ш"), 2},
    {"ts", Place::Anywhere, Effect::Replace, Cyr("ц"), 2},
    {"tz", Place::Anywhere, Effect::Replace, Cyr("ц"), 2},
    {"hn", Place::Anywhere, Effect::Replace, Cyr("н"), 2},
    {"kn", Place::Anywhere, Effect::Replace, Cyr("н"), 2},
    {"kh", Place::Anywhere, Effect::Replace, Cyr("х"), 2},
    {"ph", Place::Anywhere, Effect::Replace, Cyr("ф"), 2},
    {"dg", Place::Anywhere, Effect::Append, Cyr("ж"), 2},
    {"ay", Place::Anywhere, Effect::Replace, Cyr("ей"), 2},
    {"oy", Place::Anywhere, Effect::Replace, Cyr("ой"), 2},
    {"ey", Place::Anywhere, Effect::Replace, Cyr("ей"), 2},
    {"ee", Place::Anywhere, Effect::Replace, Cyr("и"), 2},
    {"oo", Place::Anywhere, Effect::Replace, Cyr("у"), 2},
    {"yu", Place::Anywhere, Effect::Replace, Cyr("ю"), 2},
    {"sch", Place::Anywhere, Effect::Replace, Cyr("ш"), 3},
    {"eau", Place::Anywhere, Effect::Replace, Cyr("о"), 3},
    {"j?", Place::Anywhere, Effect::Replace, Cyr("дж"), 1},
    {"cei", Place::Anywhere, Effect::Replace, Cyr("си"), 3},
    // c before i or e; c before y (the y written as и) comes in the code.
    {"ci", Place::Anywhere, Effect::Replace, Cyr("с"), 1},
    {"ce", Place::Anywhere, Effect::Replace, Cyr("с"), 1},
};

// The rules after "c before y": they need more than a group test.
constexpr Rule kLateRules[] = {
    {"j", Place::Initial, Effect::Replace, Cyr("дж"), 1},
    {"igh", Place::Anywhere, Effect::Replace, Cyr("ай"), 3},
    {"eigh", Place::Anywhere, Effect::Replace, Cyr("ей"), 4},
    {"aigh", Place::Anywhere, Effect::Replace, Cyr("ей"), 4},
};

constexpr auto kSmallI = Cyr("и");
constexpr auto kSmallK = Cyr("к");
constexpr auto kSmallV = Cyr("в");
constexpr auto kMac = Cyr("Мак");
constexpr auto kYe = Cyr("е");
constexpr auto kYa = Cyr("я");

bool IsLatin(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsCapital(char c) {
    return c >= 'A' && c <= 'Z';
}
char Small(char c) {
    return IsCapital(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

// The work text, every append bounded to 255 characters.
class Output {
public:
    std::size_t Size() const { return length; }
    void Cut(std::size_t n) {
        if (n < length)
            length = n;
    }
    // Appends text; with capital the first letter is a capital.
    void Add(const char *text, bool capital) {
        for (std::size_t k = 0; text[k] != 0 && length < kMaxOutput; ++k)
            bytes[length++] = k == 0 && capital ? rupair::UpperCaseCp866(text[k]) : text[k];
    }
    void AddRaw(char c) {
        if (length < kMaxOutput)
            bytes[length++] = c;
    }
    const char *Data() const { return bytes.data(); }

private:
    std::array<char, kMaxOutput> bytes{};
    std::size_t length = 0;
};

bool GroupMatches(const Rule &rule, const char *word, int i, int n) {
    const int m = static_cast<int>(rule.group.size());
    if (i + m > n)
        return false;
    if (rule.place == Place::Final && i + m != n)
        return false;
    if (rule.place == Place::Initial && i != 0)
        return false;
    for (int k = 0; k < m; ++k) {
        const char want = rule.group[k];
        const char have = Small(word[i + k]);
        if (want == '?' ? std::strchr(kVowels, have) == nullptr || have == 0 : have != want)
            return false;
    }
    return true;
}

// Applies the rule to the text written for the letter (from mark on).
int Apply(const Rule &rule, Output &out, std::size_t mark, bool capital) {
    switch (rule.effect) {
    case Effect::Keep:
        break;
    case Effect::Silent:
        out.Cut(mark);
        break;
    case Effect::Replace:
        out.Cut(mark);
        out.Add(rule.text.data(), capital);
        break;
    case Effect::Append:
        out.Add(rule.text.data(), false);
        break;
    }
    return rule.consumed;
}

// Tries the rules in order at position i; the letters consumed.
int ApplyRules(char *word, int i, int n, Output &out, std::size_t mark) {
    const char c = word[i];
    const bool capital = IsCapital(c);
    for (const Rule &rule : kRules) {
        // A final e or y is silent or и only in a word of more than one letter.
        if (rule.place == Place::Final && rule.group.size() == 1 && n <= 1)
            continue;
        if (GroupMatches(rule, word, i, n))
            return Apply(rule, out, mark, capital);
    }
    if (Small(c) == 'c' && i + 1 < n && Small(word[i + 1]) == 'y') {
        out.Cut(mark);
        out.Add(Cyr("с").data(), capital);
        out.Add(kSmallI.data(), IsCapital(word[i + 1]));
        return 2;
    }
    if (Small(c) == 'q' && i + 1 < n && Small(word[i + 1]) == 'u') {
        out.Cut(mark);
        out.Add(kSmallK.data(), capital);
        out.Add(kSmallV.data(), IsCapital(word[i + 1]));
        return 2;
    }
    for (const Rule &rule : kLateRules) {
        if (rule.place == Place::Initial && n <= 1)
            continue;
        if (GroupMatches(rule, word, i, n))
            return Apply(rule, out, mark, capital);
    }
    if (i == 0 && c == 'M' && n >= 3 && word[1] == 'c' && IsCapital(word[2])) {
        out.Cut(0);
        out.Add(kMac.data(), false);
        word[2] = Small(word[2]);
        return 2;
    }
    if (i == 0 && Small(c) == 'y' && n >= 2 && (word[1] == 'e' || word[1] == 'a')) {
        out.Cut(0);
        out.Add(word[1] == 'e' ? kYe.data() : kYa.data(), capital);
        return 2;
    }
    return 1;
}

} // namespace

std::int32_t TransliterateWord(TranslationContext *, const char *input, char *output) {
    char word[kMaxOutput + 1];
    const int n = static_cast<unsigned char>(input[0]);
    std::memcpy(word, input + 1, n);
    word[n] = 0;
    Output out;
    for (int i = 0; i < n;) {
        const char c = word[i];
        if (!IsLatin(c)) {
            out.AddRaw(c);
            ++i;
            continue;
        }
        const std::size_t mark = out.Size();
        out.Add(kLetters[Small(c) - 'a'].data(), IsCapital(c));
        i += ApplyRules(word, i, n, out, mark);
    }
    output[0] = static_cast<char>(out.Size());
    std::memcpy(output + 1, out.Data(), out.Size());
    return static_cast<std::int32_t>(out.Size());
}

} // namespace erxlat
