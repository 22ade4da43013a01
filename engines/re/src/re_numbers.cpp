// The token resets of the lexical stage and the items of number tokens:
// digit tokens with their agreement digit, dollar amounts, numbers with a
// Russian ending (ordinals, plain numbers and years) and sizes in kilobytes
// or megabytes.
#include "re_morphology.h"
#include "re_recognizers.h"

#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "rupair/strings.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace rexlat {

namespace {

// Turns a numeric token into context.lexical.wordEntry: a 30-character class code and a text, in
// most cases closed by '#'. SetNumberCode writes the whole code, while MarkNumberPunctuation and
// SetAgreementDigit patch single positions of it and so have to come after it. SplitDollarToken
// goes further and adds two word nodes itself, moving wordIndex between them.
// RecognizeNumberWithEnding matches Russian endings through MatchParadigmEnding and stops at the
// first form left in context.morphology, so morphForm must be zero when it starts. A result of 1
// means the item is built; 0 means it is not, though RecognizeSizeUnit may have changed the entry
// by then.
constexpr int kCodeChars = rupair::kCodeLength; // 30
constexpr int kPartLength = 40;
constexpr int kEndingLength = 7;
constexpr int kTextLength = rupair::kItemTextLength; // 86

// Codes of the number items.
constexpr auto kNumberCode = platform::oem866("h000000б10                 h  ");
constexpr auto kCountedNounCode = platform::oem866("n21pd00э0                  n  ");
// Completes a work code behind a three-character paradigm label, hence three characters shorter
// than a full code.
constexpr auto kWorkCodeTail = platform::oem866("0000б000                   ");
static_assert(kNumberCode.size() == kCodeChars);
static_assert(kCountedNounCode.size() == kCodeChars);
static_assert(kWorkCodeTail.size() == kCodeChars - 3);

// The bounds are text because four-digit strings sort in the same order as their values. The upper
// bound is exclusive: 2499 counts as a year, 2500 does not.
constexpr char kYearLow[] = "1000";
constexpr char kYearHigh[] = "2500";

// The label goes into the first three characters of the work code and the number selects the
// paradigm to match. The two may differ: label 014 is matched as paradigm 12.
struct ParadigmLabel {
    const char *label;
    std::int16_t paradigm;
};
// Order matters in both lists, since the first paradigm that yields a form ends the search.
constexpr ParadigmLabel kOrdinalParadigms[] = {
    {"377", 377}, {"378", 378}, {"379", 379}, {"313", 313}};
constexpr ParadigmLabel kCardinalParadigms[] = {
    {"014", 12},  {"180", 180}, {"181", 181}, {"184", 184}, {"374", 374},
    {"375", 375}, {"387", 387}, {"389", 389}, {"001", 1},
};

// Needs a code buffer of at least 31 bytes, because the terminator is written behind the 30
// characters.
void SetCode(rupair::UnpackedEntry &entry, const char *code) {
    std::memcpy(entry.code, code, kCodeChars);
    entry.code[kCodeChars] = 0;
}

bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

// A letter of code page 866, Ё and ё included.
bool IsCyrillicLetter(unsigned char c) {
    // Two ranges are needed because code page 866 puts box-drawing characters between п and р. The
    // comparison relies on unsigned values, as these letters all lie above 127.
    return (c >= platform::oem866("А")[0] && c <= platform::oem866("п")[0]) ||
           (c >= platform::oem866("р")[0] && c <= platform::oem866("ё")[0]);
}

// An empty text passes, so a caller that needs at least one character has to check for that
// itself.
bool AllOf(const char *text, bool (*test)(unsigned char)) {
    for (; *text != 0; ++text)
        if (!test(static_cast<unsigned char>(*text)))
            return false;
    return true;
}

bool IsNumberPartChar(unsigned char c) {
    return IsDigit(c) || c == '.' || c == ',' || c == '%';
}

// The paradigms of the list tried in order while no form matched.
void MatchList(TranslationContext &context, char *ending, const ParadigmLabel *list, int count,
               char *workCode) {
    // A form left over from earlier work stops the loop before its first round. After a failed
    // search workCode still holds the code of the last paradigm tried, so callers look at
    // morphForm before using it.
    for (int i = 0; i < count && context.morphology.morphForm == 0; ++i) {
        std::memcpy(workCode, list[i].label, 3);
        std::memcpy(workCode + 3, kWorkCodeTail.data(), kCodeChars - 3);
        workCode[kCodeChars] = 0;
        MatchParadigmEnding(context, ending, list[i].paradigm, context.morphology.morphKind,
                            context.morphology.morphForm, workCode, 1);
    }
}

void SetTextWithEnd(rupair::UnpackedEntry &entry, const char *text) {
    rupair::ConcatStrings(text, "#", entry.text, kTextLength);
}

} // namespace

void ResetWordScan(TranslationContext &context) {
    context.lexical.textPos = 0;
    context.lexical.phraseStart = 0;
    context.wordIndex = 0;
    context.lexical.quoteOpen = 0;
}

// Leaves morphParadigm as it is; only ResetTokenFields clears that as well.
void ResetMorphFields(TranslationContext &context) {
    context.morphology.morphNegated = 0;
    context.morphology.morphEnding.fill(0);
    context.morphology.reflexiveKind = 0;
    context.morphology.phraseReflexiveKind = 0;
    context.morphology.morphForm = 0;
    context.morphology.morphKind = 0;
}

void ResetTokenFields(TranslationContext &context) {
    context.lexical.caseMark = ' ';
    context.lexical.quoteMark = 0;
    context.lexical.dictIndex = 0;
    context.lexical.lookupFound = 0;
    context.morphology.morphParadigm = 0;
    ResetMorphFields(context);
}

// Expects length to be the token's length on entry. A joined quotation mark is not added to it, so
// the percent test below still looks at the last character of the original token.
void SetNumberCode(TranslationContext &context, char *token, std::int16_t *length) {
    rupair::UnpackedEntry &entry = context.lexical.wordEntry;
    SetCode(entry, kNumberCode.data());
    const unsigned char *sentence = context.SentenceText();
    const int next = context.lexical.textPos + 1;
    // The mark joins the token only while the token has room for it; it
    // stays a token of its own otherwise.
    const std::size_t used = std::strlen(token);
    // Only a token with a dot takes the following mark. With used below 40 the mark and its
    // terminator land at index 40 at most, so the token buffer must hold 41 bytes.
    if (sentence != nullptr && next >= 0 && next < rupair::kSentenceBufferSize &&
        sentence[next] == '"' && std::strchr(token, '.') != nullptr &&
        used < static_cast<std::size_t>(kPartLength)) {
        token[used] = '"';
        token[used + 1] = 0;
        SetTextWithEnd(entry, token);
        context.lexical.textPos = static_cast<std::int16_t>(context.lexical.textPos + 2);
    }
    // Only the reported length shrinks: "50%" goes from 3 to 2 while the token keeps its percent
    // sign.
    if (*length > 0 && token[*length - 1] == '%')
        --*length;
}

// Replaces one token such as "$250" by two nodes, the dollar item first and the amount after it.
// All checks come before the first write, so a result of 0 leaves the entry and the node list
// untouched. On success wordIndex stands on the amount's node.
std::int16_t SplitDollarToken(TranslationContext &context, char *token) {
    const int n = static_cast<int>(std::strlen(token));
    if (n <= 1 || token[0] != '$')
        return 0;
    for (int i = 1; i < n; ++i)
        if (std::strchr("0123456789.,", token[i]) == nullptr)
            return 0;
    rupair::UnpackedEntry &entry = context.lexical.wordEntry;
    // Overwrites six positions only; the rest of the code stays as the entry had it.
    std::memcpy(entry.code, "h00m00", 6);
    // The singular applies to amounts ending in 1 but not in 11: "$1" and "$21" get it, "$11" does
    // not. For "$1" the character before the digit is the dollar sign, so reading n - 2 is in
    // range.
    if (token[n - 1] == '1' && token[n - 2] != '1') {
        entry.code[rupair::ru::numeral::kNumber] = 'e';
        entry.code[rupair::ru::numeral::kAgreement] = '1';
    }
    rupair::CopyString("$#", entry.text, kTextLength);
    AddWordNode(context, entry);
    if (context.words) {
        // The dollar node covers one character, so its end is drawn back by the length of the
        // amount, 3 for "$250".
        if (rupair::WordNode *node = context.words->Node(context.wordIndex))
            node->endPosition = static_cast<std::int16_t>(node->endPosition - (n - 1));
    }
    // Has to happen between the two AddWordNode calls, as the amount is a node of its own behind
    // the dollar item.
    ++context.wordIndex;
    SetCode(entry, kCountedNounCode.data());
    rupair::CopyString(token + 1, entry.text, kPartLength);
    AddWordNode(context, entry);
    return 1;
}

void MarkNumberPunctuation(TranslationContext &context, const char *token) {
    char *code = context.lexical.wordEntry.code;
    if (std::strchr(token, '-') != nullptr)
        code[rupair::ru::numeral::kCompoundMark] = '-';
    // Tested after the dash, so in a token with both characters the slash is the mark that
    // remains.
    if (std::strchr(token, '/') != nullptr) {
        code[rupair::kCodeClass] = 'n';
        code[rupair::ru::numeral::kCompoundMark] = '/';
        code[rupair::ru::noun::kArticle] = 't';
    }
}

// Derives the digit that governs agreement from the end of the integer part. A comma ends that
// part only when the token has no dot: "1,200.5" is cut at the dot and gives '0', while "3,5" is
// cut at the comma and gives '3'.
void SetAgreementDigit(TranslationContext &context, const char *token) {
    const int n = static_cast<int>(std::strlen(token));
    const char *stop = std::strchr(token, '.');
    if (stop == nullptr)
        stop = std::strchr(token, ',');
    const int integer = stop != nullptr ? static_cast<int>(stop - token) : n;
    char *code = context.lexical.wordEntry.code;
    // A token without integer digits (".5") agrees like zero.
    if (integer <= 0) {
        code[rupair::ru::numeral::kAgreement] = '0';
        return;
    }
    code[rupair::ru::numeral::kAgreement] = token[integer - 1];
    // The numbers 11 to 14 agree like 5 in Russian, not like their last digit: "12" and "112" give
    // '5', but "22" gives '2'. "10" keeps its '0'.
    if (integer >= 2 && token[integer - 2] == '1' && token[integer - 1] >= '1' &&
        token[integer - 1] <= '4')
        code[rupair::ru::numeral::kAgreement] = '5';
}

void ReplaceSeparatorsWithDollar(TranslationContext &context, char *token) {
    char *text = context.lexical.wordEntry.text;
    const std::size_t textLength = std::strlen(text);
    for (std::size_t i = 0; token[i] != 0; ++i) {
        if (token[i] != '&' && token[i] != '#')
            continue;
        token[i] = '$';
        // Token and entry text are changed at the same index, which presumes that the text begins
        // with the token. The text may be shorter, and nothing is written past its end.
        if (i < textLength)
            text[i] = '$';
    }
}

// Tries the ordinal reading first and the plain number only if that fails. The entry is written
// here only once a reading is accepted, but morphKind and morphForm may have been changed by the
// matching even when the result is 0.
std::int16_t RecognizeNumberWithEnding(TranslationContext &context, const char *token) {
    const char *dash = std::strchr(token, '-');
    if (dash == nullptr)
        return 0;
    char number[kPartLength + 1];
    char endingPart[kPartLength + 1];
    rupair::CopySubstring(
        token, 0, static_cast<std::int16_t>(std::min<std::ptrdiff_t>(dash - token, kPartLength)),
        number, kPartLength);
    rupair::CopyString(dash + 1, endingPart, kPartLength);
    // Both tests also accept an empty part, which is why the length n is checked before number[n -
    // 1] is read below.
    if (!AllOf(number, IsNumberPartChar) || !AllOf(endingPart, IsCyrillicLetter))
        return 0;
    char ending[kEndingLength + 1];
    rupair::CopyString(endingPart, ending, kEndingLength);

    char workCode[kCodeChars + 1] = {};
    MatchList(context, ending, kOrdinalParadigms, std::size(kOrdinalParadigms), workCode);
    rupair::UnpackedEntry &entry = context.lexical.wordEntry;
    const int n = static_cast<int>(std::strlen(number));
    // The endings й, м and го are accepted as ordinal even when none of the four paradigms gave a
    // form.
    if (context.morphology.morphForm > 0 ||
        std::strcmp(ending, platform::oem866("й").data()) == 0 ||
        std::strcmp(ending, platform::oem866("м").data()) == 0 ||
        std::strcmp(ending, platform::oem866("го").data()) == 0) {
        char english[kPartLength + 1];
        const char last = n > 0 ? number[n - 1] : 0;
        const char *suffix = "-th";
        if (last == '%') {
            // The percent sign is part of number, so a length of 2 with a leading 1 means exactly
            // "1%", giving "1%-'s"; "5%" gives "5%-s'".
            suffix = n == 2 && number[0] == '1' ? "-'s" : "-s'";
        } else if (context.morphology.morphForm > 19 && n > 1) {
            suffix = "-s'";
        } else {
            // Numbers ending in 11, 12 and 13 keep "-th", whereas "1", "21" and "101" take "-st".
            // The length test keeps number[n - 2] from being read for a single character.
            if (n == 1 || number[n - 2] != '1') {
                if (last == '1')
                    suffix = "-st";
                else if (last == '2')
                    suffix = "-nd";
                else if (last == '3')
                    suffix = "-rd";
            }
            if (last == '2')
                workCode[1] = 'v';
        }
        rupair::ConcatStrings(number, suffix, english, kPartLength);
        // A year is written as the bare number: "1990" stays "1990#", while "90" with the same
        // ending gets a suffix. The length test ensures that the four compared bytes exist.
        const bool year = n == 4 && std::memcmp(number, kYearLow, 4) >= 0 &&
                          std::memcmp(number, kYearHigh, 4) < 0;
        SetTextWithEnd(entry, year ? number : english);
        entry.code[rupair::kCodeClass] = 'a';
        entry.code[4] = 't';
        entry.code[rupair::ru::adjective::kKind] = static_cast<char>(platform::oem866("п")[0]);
        entry.code[rupair::ru::adjective::kAttributive] =
            static_cast<char>(platform::oem866("б")[0]);
        entry.code[rupair::kCodeClassCharacter] = 'h';
        // Without a matched form workCode describes only the last paradigm tried, so its case and
        // gender must not reach the entry.
        if (context.morphology.morphForm > 0) {
            entry.code[rupair::ru::adjective::kCase] = workCode[rupair::ru::adjective::kCase];
            entry.code[rupair::ru::adjective::kGender] = workCode[rupair::ru::adjective::kGender];
        }
        return 1;
    }
    MatchList(context, ending, kCardinalParadigms, std::size(kCardinalParadigms), workCode);
    if (context.morphology.morphForm > 0 ||
        std::strcmp(ending, platform::oem866("х").data()) == 0) {
        // Unlike an ordinal, the number loses its Russian ending without an English suffix in its
        // place.
        SetTextWithEnd(entry, number);
        entry.code[rupair::kCodeClass] = 'h';
        entry.code[rupair::ru::adjective::kKind] = 'h';
        entry.code[rupair::ru::adjective::kAttributive] =
            static_cast<char>(platform::oem866("б")[0]);
        entry.code[rupair::kCodeClassCharacter] = 'h';
        if (context.morphology.morphForm > 0)
            entry.code[rupair::kCodeFeature] = workCode[1];
        return 1;
    }
    return 0;
}

// Fails in three ways that leave different states: a token not starting with 1 to 9 changes
// nothing, a token of another shape sets the entry's class to 'N', and a unit the dictionary lacks
// is passed to InitFixedTextItem.
std::int16_t RecognizeSizeUnit(TranslationContext &context) {
    const char *token = context.lexical.tokenText.data();
    const int length = context.lexical.tokenLength;
    if (length < 1 || !IsDigit(static_cast<unsigned char>(token[0])) || token[0] == '0')
        return 0;
    int digits = -1;
    const char *key = nullptr;
    const char last = token[length - 1];
    // A bare K is enough for kilobytes, but megabytes need both letters: "640K" and "640KB" give
    // 640 and "kb", "5MB" gives 5 and "mb", and "5M" finds no key.
    if (length >= 2 && (last == 'K' || last == 'k')) {
        digits = length - 1;
        key = "kb";
    } else if (length >= 3 && (last == 'b' || last == 'B')) {
        const char unit = token[length - 2];
        if (unit == 'K' || unit == 'k')
            key = "kb";
        else if (unit == 'M' || unit == 'm')
            key = "mb";
        digits = length - 2;
    }
    // Everything before the unit must be digits, so "1.5MB" is turned down at the dot. Without a
    // key the loop does not run and digits is not used.
    bool head = key != nullptr;
    for (int i = 0; head && i < digits; ++i)
        head = IsDigit(static_cast<unsigned char>(token[i]));
    if (!head) {
        context.lexical.wordEntry.code[rupair::kCodeClass] = 'N';
        return 0;
    }
    rupair::CopySubstring(token, 0, static_cast<std::int16_t>(digits),
                          context.morphology.splitHead.data(), kPartLength);
    rupair::CopyString(key, context.morphology.splitTail.data(), kPartLength);
    std::int16_t found = 0;
    LookupWordAndPhrase(context, context.morphology.splitTail.data(), context.lexical.wordEntry,
                        context.lexical.phraseEntry, &context.lexical.phraseLength, &found,
                        &context.lexical.dictIndex, &context.lexical.phraseDictIndex);
    context.lexical.unitLookupFound = found;
    if (found == 0) {
        InitFixedTextItem(context, token);
        return 0;
    }
    // The lookup has put the unit's translation into the entry, and the digits go in front of it,
    // so this can only follow a successful lookup.
    rupair::ConcatStrings(context.morphology.splitHead.data(), context.lexical.wordEntry.text,
                          context.lexical.wordEntry.text, kTextLength);
    return 1;
}

} // namespace rexlat
