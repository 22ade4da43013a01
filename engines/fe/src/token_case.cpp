/*
 * Lowers 8-bit tokens in place, reduces their capitals to a one-character mark, and applies such a
 * mark to text. Two 256-entry tables do the letter mapping, while the character class table
 * decides what counts as a capital. Sentence tokens and single queried words share one lowering
 * step; afterwards a token drops an initial mark at a sentence start, and a query gains one when
 * the text changed without a mark. Lowering can also set context.token.accentedCapital, which is
 * not cleared here.
 */
#include "token_case.h"

#include "char_class_table.h"
#include "fe_context.h"

#include <cstring>

namespace fexlat {

namespace {

struct CasePair {
    unsigned char lower;
    unsigned char upper;
};

// The accented letters of the French text and their capitals. 0xA0 (a acute) has 0xB5 as
// its capital, but 0xB5 is not lowered: the text never writes it for a capital a acute.
constexpr CasePair kAccentedPairs[] = {
    {0x81, 0x9A}, {0x82, 0x90}, {0x83, 0xB6}, {0x84, 0x8E}, {0x85, 0xB7}, {0x87, 0x80},
    {0x88, 0xD2}, {0x89, 0xD3}, {0x8A, 0xD4}, {0x8B, 0xD8}, {0x8C, 0xD7}, {0x91, 0x92},
    {0x93, 0xE2}, {0x96, 0xEA}, {0x97, 0xEB}, {0xA0, 0xB5}, {0xB3, 0xB4},
};
constexpr unsigned char kUpperOnly = 0xB5;

constexpr CaseTable BuildUpper() {
    CaseTable t{};
    for (int c = 0; c < 256; ++c)
        t[static_cast<std::size_t>(c)] =
            static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    for (const CasePair &p : kAccentedPairs)
        t[p.lower] = p.upper;
    return t;
}

constexpr CaseTable BuildLower() {
    CaseTable t{};
    for (int c = 0; c < 256; ++c)
        t[static_cast<std::size_t>(c)] =
            static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    for (const CasePair &p : kAccentedPairs)
        if (p.upper != kUpperOnly)
            t[p.upper] = p.lower;
    // 0xC4 is a second byte that lowers to 0x84. The upper table sends 0x84 to 0x8E, so 0xC4 does
    // not survive a round trip.
    t[0xC4] = 0x84;
    return t;
}

// Accented capitals after a token's first character that mark the token.
constexpr unsigned char kAccentedCapitals[] = {0x80, 0x8E, 0x90, 0x9A, 0xB6, 0xB7, 0xC4, 0xD2,
                                               0xD3, 0xD4, 0xD7, 0xD8, 0xE2, 0xEA, 0xEB};

constexpr unsigned char kVowels[] = {
    'A',  'E',  'I',  'O',  'U',  'Y',  'a',  'e',  'i',  'o',  'u',  'y',  0x81, 0x82, 0x83,
    0x84, 0x85, 0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8E, 0x90, 0x91, 0x92, 0x93, 0x96, 0x97, 0x9A,
    0xB3, 0xB4, 0xB6, 0xB7, 0xC4, 0xD2, 0xD3, 0xD4, 0xD7, 0xD8, 0xE2, 0xEA, 0xEB};

template <std::size_t N> bool In(const unsigned char (&set)[N], unsigned char c) {
    for (unsigned char s : set)
        if (s == c)
            return true;
    return false;
}

bool IsUpperLetter(unsigned char c) {
    return (kCharClassTable[c] & kClassUpperAccented) != 0;
}

// Steps shared by the tokeniser's form and the word query's: lowers the token and gives its
// mark.
char LowerAndMark(TranslationContext &context, unsigned char *t, int n) {
    char mark = kMarkNone;
    const unsigned char *blank =
        static_cast<const unsigned char *>(std::memchr(t, ' ', static_cast<std::size_t>(n)));
    const int firstBlank = blank == nullptr ? n : static_cast<int>(blank - t);
    const bool apostrophe = n > 1 && IsApostrophe(context, t[1]) != 0;
    int capitals = 0;
    if (n > 0 && IsUpperLetter(t[0])) {
        t[0] = kLowerTable[t[0]];
        mark = kMarkInitial;
        capitals = 1;
    }
    // In d'Arras the first letter is small, so the capital at index 2 sets the mark by itself.
    if (n > 2 && apostrophe && IsUpperLetter(t[2]))
        mark = kMarkInitial;
    // Starts at 1, so a leading accented capital does not set the flag. The set test must come
    // before the lowering, which replaces the byte it looks for.
    for (int j = 1; j < n; ++j) {
        // Every accented capital lies above the ASCII range.
        if (t[j] >= 0x80 && In(kAccentedCapitals, t[j]))
            context.token.accentedCapital = 1;
        if (!IsUpperLetter(t[j]))
            continue;
        t[j] = kLowerTable[t[j]];
        ++capitals;
        // A second capital near the front reads as capitals: PARIS turns to 'C' at j = 1. Behind
        // an apostrophe, index 2 is the word's own initial, so L'Arras stays 'L' while L'ARRAS
        // turns to 'C' at j = 3. Capitals further in, or after the first blank, are lowered
        // without changing the mark here.
        const bool early = j == 1 || (j == 2 && !apostrophe) || (j == 3 && apostrophe);
        if (j < firstBlank && mark == kMarkInitial && early)
            mark = kMarkCapitals;
    }
    // Exactly two capitals and a hyphen read as a compound: A-B became 'C' at j = 2 and goes back
    // to 'L' here.
    if (capitals == 2 && std::memchr(t, '-', static_cast<std::size_t>(n)) != nullptr)
        mark = kMarkInitial;
    return mark;
}

bool AtSentenceStart(const TranslationContext &context) {
    if (context.itemCount == 1)
        return true;
    const feframework::Term *before =
        context.lexColl == nullptr
            ? nullptr
            : context.lexColl->TermAt(static_cast<std::int16_t>(context.itemCount - 1));
    // With no Term to look at, the answer is no and an initial mark is kept.
    if (before == nullptr)
        return false;
    // Plain char may be signed; without the cast a 0xE9 byte could be negative and never match.
    const auto c = static_cast<unsigned char>(before->codes[0]);
    return c == '.' || c == '!' || c == '?' || c == 0xE9;
}

} // namespace

// constinit has both tables filled before any dynamic initialisation runs, so static constructors
// elsewhere can use them.
constinit const CaseTable kUpperTable = BuildUpper();
constinit const CaseTable kLowerTable = BuildLower();

unsigned char ToUpperOem(const TranslationContext &, unsigned char c) {
    return kUpperTable[c];
}

unsigned char ToLowerOem(const TranslationContext &, unsigned char c) {
    return kLowerTable[c];
}

int IsApostrophe(const TranslationContext &, unsigned char c) {
    return c == 0x27 || c == 0xC2 ? 1 : 0;
}

int IsVowelOem(const TranslationContext &, unsigned char c) {
    return In(kVowels, c) ? 1 : 0;
}

int IsVowelAscii(const TranslationContext &, unsigned char c) {
    // strchr also finds the terminating zero, so c == 0 has to be ruled out first.
    return c != 0 && std::strchr("AEIOaeio", c) != nullptr ? 1 : 0;
}

int IsAmpOrHash(const TranslationContext &, unsigned char c) {
    return c == '&' || c == '#' ? 1 : 0;
}

int ReturnZeroCharTest(const TranslationContext &, unsigned char) {
    return 0;
}

void NormalizeTokenCase(TranslationContext &context, char *token, std::int16_t *length,
                        std::int16_t *answer, char *mark) {
    *mark = kMarkNone;
    if (*answer != 0) {
        *answer = 0;
        // The extended record has a say only when the length is not zero; the plain record is
        // asked either way.
        const bool keepPhrase =
            *length != 0 && context.lookup.extendedRecord.Codes[29] == kKeepCase;
        if (keepPhrase || context.lookup.lookupRecord.Codes[29] == kKeepCase)
            return;
    }
    *answer = 0;
    // A negative length counts as 0, and a zero byte inside the length ends the token early.
    const int n =
        static_cast<int>(strnlen(token, static_cast<std::size_t>(*length < 0 ? 0 : *length)));
    *mark = LowerAndMark(context, reinterpret_cast<unsigned char *>(token), n);
    // The buffer needs room for one byte beyond the length. *length itself is not updated.
    token[n] = 0;
    // Only 'L' is dropped; 'C' survives at a sentence start.
    if (*mark == kMarkInitial && AtSentenceStart(context))
        *mark = kMarkNone;
}

void NormalizeQueryCase(TranslationContext &context, char *word, char *mark) {
    const int n = static_cast<int>(std::strlen(word));
    // The extra zeroed byte keeps the copy terminated when strncpy fills all kWordTextLength
    // characters.
    char before[feframework::kWordTextLength + 1] = {};
    std::strncpy(before, word, feframework::kWordTextLength);
    *mark = LowerAndMark(context, reinterpret_cast<unsigned char *>(word), n);
    // In pH the first letter is small, so lowering leaves no mark; the changed text then gives
    // 'L'.
    if (*mark == kMarkNone && std::strncmp(before, word, feframework::kWordTextLength) != 0)
        *mark = kMarkInitial;
}

void ApplyCapitalMark(const TranslationContext &, char mark, char *text) {
    auto *t = reinterpret_cast<unsigned char *>(text);
    if (mark == kMarkCapitals) {
        for (; *t != 0; ++t)
            *t = kUpperTable[*t];
        return;
    }
    if (mark != kMarkInitial)
        return;
    // With 'L', "rue d'arras" becomes "Rue D'Arras".
    for (std::size_t i = 0; t[i] != 0; ++i)
        if (i == 0 || t[i - 1] == ' ' || t[i - 1] == '"' || t[i - 1] == '\'')
            t[i] = kUpperTable[t[i]];
}

} // namespace fexlat
