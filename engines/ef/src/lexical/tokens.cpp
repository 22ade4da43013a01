/*
 * Turns the raw bytes of the chunk text into tokens and prepares words for lookup. ClassifyToken
 * walks from the given position towards the next blank, lets KindAfter update the kind character
 * by character, and edits the shared sentence buffer when it cuts a token or normalises an
 * apostrophe. ClassifyCasing lowers a word in the caller's buffer and keeps its capital pattern as
 * a mark. The case mappings use a pair table, because the accented letters of code page 850 do not
 * lie 32 apart as the ASCII letters do.
 */
#include "tokens.h"

#include "frame/char_class_table.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace efxlat {

namespace {

constexpr std::string_view kPunctuationSet{".,?!;:[]()+\"`'_=-{}<>*&%$#\\/|@"};
constexpr std::string_view kNumberPunctuation{".,+-&*/%"};
constexpr std::string_view kWordPunctuation{".'-/\""};
constexpr char kMarkerRun[] = "AZJQ";
constexpr unsigned char kSecondApostrophe = 0xC2;

// The accented small letters of code page 850 and their capitals.
struct CasePair {
    unsigned char small;
    unsigned char capital;
};
constexpr CasePair kAccentedCases[] = {
    {0x81, 0x9A}, {0x82, 0x90}, {0x83, 0xB6}, {0x84, 0x8E}, {0x85, 0xB7},
    {0x87, 0x80}, {0x88, 0xD2}, {0x89, 0xD3}, {0x8A, 0xD4}, {0x8B, 0xD8},
    {0x8C, 0xD7}, {0x93, 0xE2}, {0x96, 0xEA}, {0x97, 0xEB}, {0xA0, 0xB5},
};

std::uint8_t ClassOf(unsigned char c) {
    return kCharClassTable[c];
}

bool In(std::string_view set, unsigned char c) {
    return c != 0 && set.find(static_cast<char>(c)) != std::string_view::npos;
}

// The kind after the character c, by its class (the first test that holds).
char KindAfter(TranslationContext &context, unsigned char &c, unsigned char *at, char kind) {
    // The kind is a running state that starts as a blank. "A4" goes from word to mixed; "3.5"
    // stays digits through the dot, while "3:5" turns mixed because the colon is not number
    // punctuation. A graphic kind is left as it is by digits and ASCII letters.
    const std::uint8_t cls = ClassOf(c);
    if ((cls & kDigit) != 0 || c == 0xDA) {
        return kind == ' ' || kind == kKindPunctuation ? kKindDigits
               : kind == kKindWord                     ? kKindMixed
                                                       : kind;
    }
    if ((cls & (kAsciiSmall | kAsciiCapital)) != 0) {
        return kind == ' '                                       ? kKindWord
               : kind == kKindDigits || kind == kKindPunctuation ? kKindMixed
                                                                 : kind;
    }
    if ((cls & (kSmallLetter | kCapitalLetter)) != 0)
        return kKindMixed;
    if ((cls & kOtherChar) != 0 && c >= 0xB0 && c <= 0xDF)
        return kKindMixed;
    // The caller deals with the plain apostrophe itself, so this test is there for 0xC2. It
    // becomes 0x27 both in the text and in the caller's c, which is what goes into the token.
    if (IsApostrophe(context, c) != 0) {
        *at = '\'';
        c = '\'';
        return kind == ' ' ? kKindWord : kind;
    }
    if (In(kPunctuationSet, c)) {
        if (kind == ' ')
            return kKindPunctuation;
        if ((kind == kKindDigits || kind == kKindMixed) && In(kNumberPunctuation, c))
            return kind;
        if (kind == kKindWord && In(kWordPunctuation, c))
            return kind;
        return kind == kKindPunctuation ? kind : kKindMixed;
    }
    return kind;
}

// The length of a marker run "AZJQ...X" that begins at p: 4 and the characters up to and
// including the first 'X' (or up to the chunk's end).
int MarkerRunLength(const unsigned char *text, int p, int end) {
    // "AZJQ12X" gives 7: four for the marker, two digits and the closing 'X'.
    int run = 4;
    for (int k = p + 4; k < end && k < feframework::kSentenceBufferSize; ++k) {
        ++run;
        if (text[k] == 'X')
            break;
    }
    return run;
}

} // namespace

void ClassifyToken(TranslationContext &context, char (&token)[kTokenCapacity + 1], char *kind,
                   std::int16_t *length, std::int16_t *position) {
    unsigned char *text = context.sentenceText.get();
    std::int16_t &chunkLength = context.chunk.sentenceLength;
    *length = 0;
    *kind = ' ';
    token[0] = 0;
    int held = 0;
    int p = *position;
    // The character at index chunkLength is still read; the place behind it ends the token even
    // when no blank stands there.
    while (p >= 0 && p < feframework::kSentenceBufferSize && text[p] != ' ' &&
           p != chunkLength + 1) {
        unsigned char c = text[p];
        if ((ClassOf(c) & kOtherChar) != 0)
            *kind = kKindGraphic;
        if (c == '"' || c == '\'') {
            if (*kind == ' ' || *kind == kKindGraphic)
                *kind = kKindPunctuation;
        } else {
            *kind = KindAfter(context, c, text + p, *kind);
        }
        ++*length;
        bool cut = false;
        // A marker run that would not fit is pushed on whole, so it is not divided between two
        // tokens. A run right behind a blank is exempt, since a cut there would leave an empty
        // token.
        if (p + 3 < feframework::kSentenceBufferSize && std::memcmp(text + p, kMarkerRun, 4) == 0 &&
            (p == 0 || text[p - 1] != ' '))
            cut = *length + MarkerRunLength(text, p, chunkLength) >= kTokenCapacity;
        if (*length < kTokenCapacity && !cut) {
            token[held++] = static_cast<char>(c);
            token[held] = 0;
            ++p;
            continue;
        }
        // The rest of the chunk moves on by one behind a blank, as long as the buffer holds
        // it; else the token ends here without one.
        const int end = std::min<int>(chunkLength, feframework::kSentenceBufferSize - 1);
        if (chunkLength + 1 < feframework::kSentenceBufferSize && p <= end) {
            std::memmove(text + p + 1, text + p, static_cast<std::size_t>(end - p + 1));
            ++chunkLength;
            text[p] = ' ';
        }
        *kind = kKindCut;
        break;
    }
    *position = static_cast<std::int16_t>(p);
    const bool leadingMark = token[0] == '-' || token[0] == '.' || token[0] == '/';
    // "-like" comes out of the loop as mixed, because the mark is followed by letters, and is made
    // a word here. A cut token keeps its kind: its length counts one character more than it holds,
    // so the test meets the closing zero and fails.
    if (leadingMark && *length > 1) {
        bool letters = true;
        for (int k = 1; k < *length && k <= kTokenCapacity && letters; ++k) {
            const auto t = static_cast<unsigned char>(token[k]);
            letters = (ClassOf(t) & (kAsciiSmall | kAsciiCapital)) != 0 || t == '\'' ||
                      t == kSecondApostrophe;
        }
        if (letters)
            *kind = kKindWord;
    }
    // Only the token and its copy in the scan state get the '*'; the sentence text keeps the
    // original character. A '&' that stands alone is left as it is.
    for (char *t = token; *t != 0; ++t) {
        if ((*t == '&' && *length > 1) || *t == '#')
            *t = '*';
    }
    std::memcpy(context.scan.tokenCopy.data(), token, sizeof token);
}

void ClassifyCasing(TranslationContext &context, char *text, std::int16_t length,
                    std::int16_t *answer, char *mark) {
    *answer = 0;
    *mark = kMarkNone;
    // Text beyond 255 characters is dropped, as the closing zero goes in at n. The buffer
    // therefore needs n + 1 bytes.
    const int n = std::clamp<int>(length, 0, 255);
    if (n == 0)
        return;
    const char *blank =
        static_cast<const char *>(std::memchr(text, ' ', static_cast<std::size_t>(n)));
    const int firstBlank = blank == nullptr ? 0 : static_cast<int>(blank - text) + 1;
    const bool hyphen = std::memchr(text, '-', static_cast<std::size_t>(n)) != nullptr;
    char work[256];
    std::memset(work, ' ', 255);
    int capitals = 0;
    for (int k = 0; k < n; ++k) {
        const auto c = static_cast<unsigned char>(text[k]);
        if ((ClassOf(c) & kAsciiCapital) == 0) {
            work[k] = static_cast<char>(c);
            continue;
        }
        work[k] = static_cast<char>(ToLowerOem(context, c));
        ++capitals;
        if (k == 0)
            *mark = kMarkInitial;
        else if (k == 1 && *mark == kMarkInitial && (firstBlank == 0 || firstBlank > 1))
            *mark = kMarkCapitals;
    }
    // "TV-set" has exactly two capitals and a hyphen, so its 'C' falls back to 'L'. The count
    // covers the whole text, wherever the capitals stand.
    if (capitals == 2 && hyphen)
        *mark = kMarkInitial;
    std::memcpy(text, work, static_cast<std::size_t>(n));
    text[n] = 0;
}

unsigned char ToUpperOem(const TranslationContext &, unsigned char c) {
    // The pair table comes first, because subtracting 32 would give a wrong capital for these
    // letters: 0x82 becomes 0x90, not 0x62.
    for (const CasePair &pair : kAccentedCases)
        if (pair.small == c)
            return pair.capital;
    return (ClassOf(c) & kSmallLetter) != 0 ? static_cast<unsigned char>(c - 32) : c;
}

unsigned char ToLowerOem(const TranslationContext &, unsigned char c) {
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c + 32);
    for (const CasePair &pair : kAccentedCases)
        if (pair.capital == c)
            return pair.small;
    return c;
}

int IsLetterS(const TranslationContext &, unsigned char c) {
    return c == 'S' || c == 's' ? 1 : 0;
}

int IsLetterAOrI(const TranslationContext &, unsigned char c) {
    return c == 'A' || c == 'I' || c == 'i' ? 1 : 0;
}

int IsApostrophe(const TranslationContext &, unsigned char c) {
    return c == '\'' || c == kSecondApostrophe ? 1 : 0;
}

} // namespace efxlat
