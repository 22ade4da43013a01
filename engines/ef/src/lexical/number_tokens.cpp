/*
 * Recognises tokens made of digits or close to them, such as amounts, ordinals, decades, sizes in
 * kilobytes, "(s)" endings, initials and "No", and gives them a rendering and a grammar code. The
 * functions share the state in the context: the token, sentencePos, itemCount as the item being
 * filled, and the dictionary's wordRecord. Some only fill wordRecord and leave it to the caller to
 * add the item; others add, replace or remove items themselves and may move sentencePos past
 * characters they took in. An int answer of 0 tells the caller that the token was not taken,
 * though the record may have been marked on the way.
 */
#include "lexical/number_tokens.h"

#include "frame/char_class_table.h"
#include "frame/data_files.h"
#include "frame/grammar_codes.h"
#include "frame/reading_selection.h"
#include "frame/terms.h"
#include "lexical/dictionary_access.h"
#include "lexical/hyphenated_words.h"
#include "lexical/lexical_services.h"
#include "lexical/lexical_stage.h"
#include "lexical/slash_words.h"
#include "lexical/tokens.h"

#include "platform/oem_literal.h"
#include "vocab32/text_routines.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace efxlat {

namespace {

// Admits the slash, which kNumberCharacters does not, so that "1/4th" can be read as an ordinal.
constexpr std::string_view kOrdinalNumberCharacters = "0123456789.,/";
// The code heads of ordinals and decades, written over the start of the record's code.
constexpr std::string_view kOrdinalHead = "a00000q0a                   ";
// The two decade heads differ at position 5 alone; MakeDecadeRecord picks one by its plural
// argument.
constexpr std::string_view kDecadePossessiveHead = "n00mc\xA1t0oX                    ";
constexpr std::string_view kDecadePluralHead = "n00mcyt0oX                    ";
static_assert(kOrdinalHead.size() == 28);
// The heads are copied over the code at their full length, so a lost trailing blank would leave a
// position of an earlier code standing.
static_assert(kDecadePossessiveHead.size() == 30 && kDecadePluralHead.size() == 30);
constexpr std::string_view kNumberCharacters = "0123456789.,";
constexpr std::string_view kDigitTokenHead = "h00000000                  h  ";
constexpr std::string_view kCurrencyHead = "n00ec&\xEDgo                     ";
// Six positions only: written over the currency head for the number that follows a sign, it leaves
// the remainder of that code in place.
constexpr std::string_view kNumberAfterSignHead = "h00m00";
static_assert(kDigitTokenHead.size() == 30 && kCurrencyHead.size() == 30);
constexpr int kCodeCurrencySign = 177;
constexpr auto kDecadeRendering = platform::oem850("les années ");
constexpr auto kOrdinalEnding = platform::oem850("ème");
constexpr std::size_t kTokenLimit = feframework::kWordTextLength;

// The class table decides what a digit is. The cast keeps characters above 0x7F from becoming
// negative indexes.
bool IsDigitLike(char c) {
    return (kCharClassTable[static_cast<unsigned char>(c)] & kDigit) != 0;
}

// True for n = 0 as well; the callers below ask about at least one character.
bool AllDigitLike(const char *text, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        if (!IsDigitLike(text[i]))
            return false;
    }
    return true;
}

// The translation becomes the text followed by "#", within the record's field.
void SetTranslation(feframework::LookupRecord &record, std::string_view text) {
    // Clearing first and cutting at two below the field size leaves room for the "#" and a closing
    // null, however long the text is.
    std::memset(record.Translation, 0, sizeof record.Translation);
    const std::size_t n = std::min(text.size(), sizeof record.Translation - 2);
    std::memcpy(record.Translation, text.data(), n);
    record.Translation[n] = '#';
}

// Empty text passes, and so does a lone "." or ",": callers to whom that matters must test for it,
// as ReadCurrencyNumber does for empty text.
bool AllNumberCharacters(std::string_view text) {
    return text.find_first_not_of(kNumberCharacters) == std::string_view::npos;
}

// The record's code: the default code with the head over its start.
void SetCodeHead(feframework::LookupRecord &record, std::string_view head) {
    // Starts from blanks with '0' in the first 26 positions, so that nothing of an earlier word's
    // code remains, then lays the head on top. The last byte is the closing null.
    std::memset(record.Codes, ' ', sizeof record.Codes);
    std::memset(record.Codes, '0', 26);
    record.Codes[sizeof record.Codes - 1] = 0;
    std::memcpy(record.Codes, head.data(), head.size());
}

} // namespace

// Sets up wordRecord for a token of digits and tidies the token in place. The token must not be
// empty, since substr(1) below throws std::out_of_range on an empty view. The length is the
// caller's count and is lowered for characters that do not belong to the number.
void PrepareNumberCode(TranslationContext &context, char *token, std::int16_t *length) {
    feframework::LookupRecord &record = context.dictionary.wordRecord;
    SetCodeHead(record, kDigitTokenHead);
    const int next = context.lexical.sentencePos + 1;
    const unsigned char *text = context.sentenceText.get();
    std::size_t n = strnlen(token, kTokenLimit);
    // A quotation mark right behind a token with a dot is drawn into it: 3.5 becomes 3.5" and the
    // translation 3.5"#. sentencePos moves on by 2 so that the mark is not read again as a token.
    if (text != nullptr && next < context.chunk.sentenceLength && text[next] == '"' &&
        std::memchr(token, '.', n) != nullptr && n < kTokenLimit) {
        token[n++] = '"';
        token[n] = 0;
        SetTranslation(record, std::string_view(token, n));
        context.lexical.sentencePos = static_cast<std::int16_t>(context.lexical.sentencePos + 2);
    }
    // The percent sign leaves the count but stays in the text. For "#12%" the length drops from 4
    // to 3, and the test below then sees just "12".
    if (*length > 0 && static_cast<std::size_t>(*length) <= n && token[*length - 1] == '%')
        --*length;
    const auto digits = std::string_view(token, n).substr(
        1, static_cast<std::size_t>(std::clamp<int>(*length - 1, 0, static_cast<int>(n))));
    if ((token[0] == '&' || token[0] == '#') && *length > 1 && AllNumberCharacters(digits)) {
        // Moving n bytes from the second character on carries the closing null along. The
        // translation loses its sign too, if it has one, so that both texts agree.
        std::memmove(token, token + 1, n);
        if (record.Translation[0] == '&' || record.Translation[0] == '#')
            std::memmove(record.Translation, record.Translation + 1,
                         std::strlen(record.Translation + 1) + 1);
        --*length;
    }
}

// Handles three shapes: a sign alone and a sign behind the number each make one item, while a sign
// in front makes two, the currency and then the number, and leaves ItemCount on the number.
// Answers 0 for a token without a sign or with anything but number characters beside it.
int ReadCurrencyNumber(TranslationContext &context, char *token) {
    feframework::LookupRecord &record = context.dictionary.wordRecord;
    const std::size_t n = strnlen(token, kTokenLimit);
    if (n == 0)
        return 0;
    const auto isSign = [](char c) { return kCurrencySigns.find(c) != std::string_view::npos; };
    const bool signFirst = isSign(token[0]);
    const bool signLast = !signFirst && isSign(token[n - 1]);
    if (n == 1 && signFirst) {
        SetCodeHead(record, kCurrencyHead);
        // The text and translation are levelled to "$", whatever the sign was; the code keeps the
        // real one.
        record.Codes[kCodeCurrencySign] = token[0];
        record.Translation[0] = '$';
        token[0] = '$';
        AddTermFromLookup(context, record, context.itemCount);
        return 1;
    }
    // Stays empty when there is no sign at either end, which the next test turns away.
    const std::string_view number = signFirst  ? std::string_view(token + 1, n - 1)
                                    : signLast ? std::string_view(token, n - 1)
                                               : std::string_view();
    if (n < 2 || number.empty() || !AllNumberCharacters(number))
        return 0;
    const char sign = signFirst ? token[0] : token[n - 1];
    SetCodeHead(record, kCurrencyHead);
    record.Codes[kCodeCurrencySign] = sign;
    if (signLast) {
        // The number and the "$" share one translation here: for "50" with a sign behind it,
        // "50$#".
        SetTranslation(record, std::string(number) + "$");
        AddTermFromLookup(context, record, context.itemCount);
        return 1;
    }
    // "$1" and "$21" agree in the singular, "$11" does not.
    if (token[n - 1] == '1' && token[n - 2] != '1') {
        record.Codes[3] = 'e';
        record.Codes[4] = '1';
    }
    SetTranslation(record, "$");
    SetHeadword(record, "$");
    AddTermFromLookup(context, record, context.itemCount);
    // Both items come from one token, so the currency is moved back one place to keep its source
    // position ahead of the number's.
    if (Term *currency = TermAt(context, context.itemCount))
        --currency->sourcePos;
    ++context.itemCount;
    // Replaces only the first six positions; the sign stored at kCodeCurrencySign is left standing
    // and goes with the number too.
    std::memcpy(record.Codes, kNumberAfterSignHead.data(), kNumberAfterSignHead.size());
    std::memset(record.Translation, 0, sizeof record.Translation);
    std::memcpy(record.Translation, number.data(), number.size());
    SetHeadword(record, number);
    AddTermFromLookup(context, record, context.itemCount);
    return 1;
}

// Puts at code position 4 the digit that the number agrees by: the last one of the integer part,
// or '5' where that digit does not decide. "21" gives '1', "3.5" gives '3', and "12" and "30" give
// '5'.
void SetNumberAgreement(TranslationContext &context, const char *token) {
    const std::size_t length = strnlen(token, kTokenLimit);
    const std::string_view text(token, length);
    std::size_t integer = length;
    const std::size_t dot = text.find('.');
    // Without a dot the integer part ends at the first comma, if there is one. A dot followed by
    // exactly three characters, in a token longer than four, counts as a separator of thousands:
    // "1.234" is taken whole and agrees by its '4'.
    if (dot == std::string_view::npos) {
        integer = std::min(text.find(','), length);
    } else if (!(length > 4 && text[length - 4] == '.')) {
        integer = dot;
    }
    // A number without digits before its mark (",5") has no digit to agree with.
    if (integer == 0)
        return;
    char *code = context.dictionary.wordRecord.Codes;
    const char last = text[integer - 1];
    code[4] = last;
    // Covers 11 to 14 and numbers ending in 0. A lone "0" has no digit before it and keeps '0'.
    if (integer > 1 && ((text[integer - 2] == '1' && last >= '1' && last <= '4') || last == '0'))
        code[4] = '5';
}

// The two marks are independent, so a token such as "1-1/2" gets both.
void MarkNumberShape(TranslationContext &context, const char *token) {
    char *code = context.dictionary.wordRecord.Codes;
    if (std::strchr(token, '-') != nullptr)
        code[2] = '-';
    if (std::strchr(token, '/') != nullptr) {
        code[0] = 'n';
        code[9] = 'X';
    }
}

// Fills wordRecord for an English ordinal: "1st" becomes "1er", "21st" "21e" and "5th" "5ème". It
// works on a copy, so the token is the same afterwards whether it was taken or not.
int ReadOrdinalNumber(TranslationContext &context, const char *token) {
    char copy[feframework::kText86 + 1] = {};
    vocab32::CopyStringMax(token, copy, feframework::kText86);
    // Takes out the first hyphen, with the closing null moved along, so that "20-th" reads as
    // "20th".
    if (char *hyphen = std::strchr(copy, '-'))
        std::memmove(hyphen, hyphen + 1, std::strlen(hyphen + 1) + 1);
    const std::string_view text(copy);
    // When the text is all number characters the search gives npos; the cut to the text's size
    // then leaves an empty suffix, which is refused below.
    const std::size_t digits =
        std::min(text.find_first_not_of(kOrdinalNumberCharacters), text.size());
    // The suffix alone is no number.
    if (digits == 0)
        return 0;
    const std::string_view number = text.substr(0, digits);
    const std::string_view suffix = text.substr(digits);
    char ordinal[feframework::kText86 + 1] = {};
    std::memcpy(ordinal, number.data(), number.size());
    if (suffix == "st") {
        // French writes the first "1er"; every other number ending in 1 takes "e" ("21e").
        std::strcat(ordinal, number == "1" ? "er" : "e");
    } else if (suffix == "th" || suffix == "nd" || suffix == "d" || suffix == "h" ||
               suffix == "rd") {
        // The ending takes three bytes in code page 850 and can be longer than the suffix it
        // replaces, so the room is tested. "er" and "e" are no longer than "st" and need no such
        // test.
        if (number.size() + std::strlen(kOrdinalEnding.data()) > feframework::kText86)
            return 0;
        std::strcat(ordinal, kOrdinalEnding.data());
    } else {
        return 0;
    }
    feframework::LookupRecord &record = context.dictionary.wordRecord;
    // Writes 28 positions and leaves the later ones as the caller set them.
    std::memcpy(record.Codes, kOrdinalHead.data(), kOrdinalHead.size());
    SetTranslation(record, ordinal);
    return 1;
}

// Reads a number with 's behind it, but not as the first item. For "1990's" the bare "1990" goes
// into numberText, while the token keeps its ending; the possessive mark, the token kind and two
// code positions record the finding. On a mismatch it returns without setting any of them.
void ReadNumberPossessive(TranslationContext &context, std::int16_t item, char *token,
                          char (&numberText)[feframework::kWordTextLength + 1]) {
    std::size_t n = strnlen(token, kTokenLimit);
    if (item < 2 || n <= 2 || token[n - 2] != '\'' || token[n - 1] != 's')
        return;
    // "#5's" loses its "#" first. The bound n > 3 makes sure that at least one character stands
    // between the sign and the 's.
    if (token[0] == '#' && n > 3 && AllNumberCharacters(std::string_view(token + 1, n - 3))) {
        std::memmove(token, token + 1, n);
        --n;
    }
    const std::string_view number(token, n - 2);
    if (!AllNumberCharacters(number))
        return;
    context.scan.possessiveMark = 'R';
    std::memset(numberText, 0, sizeof numberText);
    std::memcpy(numberText, number.data(), number.size());
    context.lexical.tokenKind = 'H';
    context.dictionary.wordRecord.Codes[3] = 'e';
    context.dictionary.wordRecord.Codes[4] = 's';
}

// Only the code head depends on plural; the rendering is the same, so "1990" gives "les années
// 1990#" either way. Positions beyond the head keep their former values.
void MakeDecadeRecord(const char *text, feframework::LookupRecord &record, int plural) {
    const std::string_view head = plural != 0 ? kDecadePluralHead : kDecadePossessiveHead;
    std::memcpy(record.Codes, head.data(), head.size());
    record.Paradigms[0] = feframework::kLiteralParadigm;
    record.FormCodes[0] = 0;
    char rendering[feframework::kTranslationLength + 1] = {};
    std::strcpy(rendering, kDecadeRendering.data());
    // The bound keeps one byte back for the "#" besides the closing null, which strncat writes
    // beyond its count.
    std::strncat(rendering, text, sizeof rendering - 2 - std::strlen(rendering));
    SetTranslation(record, rendering);
}

// Takes "1990's" and "90's", then "1990s" and "90s", told apart by their exact lengths, and
// finally a year with a slash. For the decades the token is cut to its digits in place; a capital
// S is noted as the capital mark before that.
int ReadDecadeToken(TranslationContext &context, char *token) {
    const std::size_t n = strnlen(token, kTokenLimit);
    const auto isS = [](char c) { return c == 's' || c == 'S'; };
    // The lengths 6 and 4 leave four or two characters before the apostrophe, and these must be
    // digits.
    if (((n == 6 && isS(token[5])) || (n == 4 && isS(token[3]))) && token[n - 2] == '\'') {
        if (!AllDigitLike(token, n - 2))
            return 0;
        if (token[n - 1] == 'S')
            context.lexical.capitalMark = 'C';
        token[n - 2] = 0;
        MakeDecadeRecord(token, context.dictionary.wordRecord, 0);
        return 1;
    }
    if ((n == 5 && isS(token[4])) || (n == 3 && isS(token[2]))) {
        if (!AllDigitLike(token, n - 1))
            return 0;
        // Just the two-digit form can have lost its apostrophe to an item of its own. That item is
        // dropped and ItemCount steps back, so that the decade takes its place.
        if (n == 3 && context.itemCount > 1 && context.lexColl != nullptr) {
            // "'90s": the apostrophe before it was an item of its own.
            const Term *previous =
                TermAt(context, static_cast<std::int16_t>(context.itemCount - 1));
            const feframework::VariantPart *part =
                previous != nullptr ? previous->GetVariantPart(0, 0) : nullptr;
            if (part != nullptr && part->text[0] == '\'') {
                context.lexColl->RemoveTerm(static_cast<std::int16_t>(context.itemCount - 1));
                --context.itemCount;
            }
        }
        if (token[n - 1] == 'S')
            context.lexical.capitalMark = 'C';
        token[n - 1] = 0;
        MakeDecadeRecord(token, context.dictionary.wordRecord, 1);
        return 1;
    }
    const char *slash = std::strchr(token, '/');
    // A slash right after four digits, as in "1990/91", makes the token an adjective by its code.
    // The translation is not touched.
    if (n >= 6 && slash == token + 4 && AllDigitLike(token, 4)) {
        context.dictionary.wordRecord.Codes[0] = 'a';
        return 1;
    }
    return 0;
}

// Tries the hyphen first and the slash only if that gives nothing, so a token with both can still
// be read by its slash.
int SplitMixedToken(TranslationContext &context) {
    feframework::LexicalWork &work = context.lexical;
    // The analyses may overwrite the shared record, so a copy is put back when neither succeeds
    // and the caller finds the record as it left it.
    const feframework::LookupRecord saved = context.dictionary.wordRecord;
    const char *token = work.wordText.data();
    char mark = 0;
    if (std::strchr(token, '-') != nullptr && AnalyzeHyphenatedWord(context) != 0)
        mark = '-';
    else if (std::strchr(token, '/') != nullptr && AnalyzeSlashWord(context) != 0)
        mark = '/';
    if (mark == 0) {
        context.dictionary.wordRecord = saved;
        return 0;
    }
    if (Term *term = TermAt(context, context.itemCount); term != nullptr) {
        term->codes[kCodeCapitalMark] = work.capitalMark;
        // A word mark of '\\' or 'N' already set on the item has precedence over the hyphen or
        // slash.
        if (term->codes[kCodeWordMark] != '\\' && term->codes[kCodeWordMark] != 'N')
            term->codes[kCodeWordMark] = mark;
    }
    return 1;
}

// Reads sizes such as "64K" and "64MB"; a token with another ending, or one that begins with 0, is
// tried as a decade instead. On success wordRecord holds the unit's dictionary entry with the
// number set before its translation, so the grammar is that of the unit.
int ReadNumberWithUnit(TranslationContext &context) {
    feframework::LexicalWork &work = context.lexical;
    char *token = work.wordText.data();
    const std::size_t n = strnlen(token, kTokenLimit);
    if (n == 0 || !IsDigitLike(token[0]))
        return 0;
    if (token[0] == '0')
        return ReadDecadeToken(context, token);
    const char last = token[n - 1];
    // The 'N' in the code is left for the caller to see, although the answer is 0.
    const auto notNumber = [&] {
        context.dictionary.wordRecord.Codes[0] = 'N';
        return 0;
    };
    std::size_t digits = 0;
    const char *unit = nullptr;
    // A bare K counts as "kb": "64K" gives two digits and that unit. A bare M is not accepted,
    // only M or m followed by b or B.
    if (n >= 2 && (last == 'K' || last == 'k')) {
        digits = n - 1;
        unit = "kb";
    } else if (n >= 3 && (last == 'b' || last == 'B') &&
               std::string_view("KkMm").find(token[n - 2]) != std::string_view::npos) {
        digits = n - 2;
        unit = token[n - 2] == 'K' || token[n - 2] == 'k' ? "kb" : "mb";
    } else {
        return ReadDecadeToken(context, token) != 0 ? 1 : notNumber();
    }
    if (!AllDigitLike(token, digits))
        return notNumber();
    // The digits are stored apart because the look-up of the unit below writes its result into
    // wordRecord.
    char *number = context.scan.numberText;
    std::memset(number, 0, sizeof context.scan.numberText);
    std::memcpy(number, token, std::min(digits, kTokenLimit));
    vocab32::CopyStringMax(unit, context.scan.unitWord, kTokenLimit);
    std::int16_t answer = 0;
    LookupWord(context, context.scan.unitWord, context.dictionary.wordRecord,
               context.dictionary.phraseRecord, &work.phraseLength, &answer, &work.dictIndex,
               &work.phraseDictIndex, 0);
    if (answer == 0) {
        // Without an entry for the unit, the record is set up for the token again so that nothing
        // of the failed look-up is used.
        ResetLookupRecord(context, token);
        return 0;
    }
    feframework::LookupRecord &record = context.dictionary.wordRecord;
    char rendering[feframework::kTranslationLength + 1] = {};
    vocab32::CopyStringMax(number, rendering, feframework::kTranslationLength);
    // French writes a blank between a number and its unit ("10 Ko").
    std::string joined = std::string(number) + " " + record.Translation;
    // Cut to the field's length. rendering started zero-filled and joined is at least as long as
    // the number already in it, so the copy below leaves a closing null.
    joined.resize(std::min<std::size_t>(joined.size(), feframework::kTranslationLength));
    std::memcpy(rendering, joined.data(), joined.size());
    std::memcpy(record.Translation, rendering, sizeof record.Translation);
    record.Translation[feframework::kTranslationLength] = 0;
    record.Codes[19] = 'u';
    return 1;
}

// Splits a token at its first dot when the part before it is a dictionary word. That word becomes
// the item, and the rest is added as literal text behind its renderings. Answers 0, with no item
// added, if there is no dot or the word is unknown.
int AnalyzeDottedToken(TranslationContext &context, const char *token) {
    feframework::LexicalWork &work = context.lexical;
    const char *dot = token == nullptr ? nullptr : std::strchr(token, '.');
    if (dot == nullptr)
        return 0;
    char *head = context.scan.numberText;
    // One more than the distance to the dot, so that the head includes it; the limit keeps a
    // closing null in the buffer.
    const auto headLength =
        std::min<std::size_t>(static_cast<std::size_t>(dot - token) + 1, kTokenLimit);
    std::memset(head, 0, sizeof context.scan.numberText);
    std::memcpy(head, token, headLength);
    vocab32::CopyStringMax(dot + 1, context.scan.unitWord, kTokenLimit);
    std::int16_t answer = 0;
    const auto lookUp = [&] {
        LookupWord(context, head, context.dictionary.wordRecord, context.dictionary.phraseRecord,
                   &work.phraseLength, &answer, &work.dictIndex, &work.phraseDictIndex, 0);
        return answer != 0;
    };
    // The form with its dot comes first, so an abbreviation entered with a dot wins over the same
    // letters without it. A token that begins with the dot has no second form to try.
    if (!lookUp()) {
        head[headLength - 1] = 0;
        if (head[0] == 0 || !lookUp())
            return 0;
    }
    CheckPhraseMatch(context, token);
    AddTermFromLookup(context, context.dictionary.wordRecord, context.itemCount);
    // The rest after the dot as typed.
    const char *saved = work.baseForm.data();
    // The base form is preferred to the token for the rest of the text; without a dot in it the
    // token's own rest serves.
    const char *savedDot = std::strchr(saved, '.');
    char rest[feframework::kWordTextLength + 1] = {};
    vocab32::CopyStringMax(savedDot != nullptr ? savedDot + 1 : dot + 1, rest,
                           feframework::kWordTextLength);
    char cased[feframework::kWordTextLength + 1];
    // ClassifyCasing gets a separate buffer, so rest keeps the typed letters whatever the call
    // does to its argument.
    vocab32::CopyStringMax(rest, cased, feframework::kWordTextLength);
    char mark = ' ';
    ClassifyCasing(context, cased, static_cast<std::int16_t>(std::strlen(cased)), &answer, &mark);
    Term *term = TermAt(context, context.itemCount);
    if (term == nullptr)
        return 1;
    // An item marked as all capitals is lowered to 'L' when the rest is not in capitals, since the
    // mark must hold for the whole token.
    if (term->codes[29] == 'C' && mark != 'C')
        term->codes[29] = 'L';
    work.tokenKind = 'W';
    if (rest[0] != 0)
        term->AddPartToAllVariants(feframework::kLiteralParadigm, 0, rest, 1);
    return 1;
}

namespace {

constexpr char kKindLetter = 'L';
constexpr int kCodeNegationMark = 192;

// Gives an empty view when there is no text and limits the length to the buffer's size, so the
// helpers built on it need no checks of their own.
std::string_view SentenceText(const TranslationContext &context) {
    if (context.sentenceText == nullptr)
        return {};
    const auto length =
        std::clamp<std::int32_t>(context.chunk.sentenceLength, 0, feframework::kSentenceBufferSize);
    return {reinterpret_cast<const char *>(context.sentenceText.get()),
            static_cast<std::size_t>(length)};
}

// The character at a position of the chunk, 0 outside it.
char CharAt(const TranslationContext &context, std::int32_t position) {
    // Positions before the start or past the end give 0, so callers can look behind and ahead with
    // plain sums such as p - 3 and p + 5.
    const std::string_view text = SentenceText(context);
    return position >= 0 && static_cast<std::size_t>(position) < text.size()
               ? text[static_cast<std::size_t>(position)]
               : 0;
}

bool IsAsciiCapitalChar(char c) {
    return c >= 'A' && c <= 'Z';
}

// Plain '0' to '9', unlike IsDigitLike, which follows the class table.
bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// The literal item of the token at ItemCount, of kind 'L'.
int MakeLetterItem(TranslationContext &context) {
    // The record is reset from wordText before the item is made, so a caller that joins a dot or
    // bracket to the letter must change wordText first. The kind is set before the item is added.
    ResetLookupRecord(context, context.lexical.wordText.data());
    context.lexical.tokenKind = kKindLetter;
    AddTermFromLookup(context, context.dictionary.wordRecord, context.itemCount);
    return 1;
}

// The token that begins at the position: 'H' digits (with number punctuation), 'N' digits
// with other characters, 'W' otherwise; 0 when there is none.
char PeekTokenKind(const TranslationContext &context, std::int16_t position) {
    // Looks ahead without moving sentencePos. The token runs to the next blank or the end of the
    // text: "12,5" is 'H', "12a" is 'N' and "apples" is 'W'.
    const std::string_view text = SentenceText(context);
    const std::size_t from = SkipBlanks(context, position);
    if (from >= text.size())
        return 0;
    std::size_t end = text.find(' ', from);
    end = end == std::string_view::npos ? text.size() : end;
    const std::string_view token = text.substr(from, end - from);
    const bool digits = token.find_first_of("0123456789") != std::string_view::npos;
    if (!digits)
        return 'W';
    return AllNumberCharacters(token) ? 'H' : 'N';
}

} // namespace

// Turns a noun, "(", "s" and ")" into one noun item whose rendering shows the optional plural. The
// noun stands at ItemCount - 2 and the bracket at ItemCount - 1, hence the need for more than two
// items. Nothing is changed until the closing bracket and the noun reading have been confirmed.
int ReadPluralMarker(TranslationContext &context) {
    feframework::LexicalWork &work = context.lexical;
    const std::string_view token(work.wordText.data());
    const std::int16_t n = context.itemCount;
    if (n <= 2 || (token != "s" && token != "es" && token != "ies") || context.lexColl == nullptr)
        return 0;
    const Term *bracket = TermAt(context, static_cast<std::int16_t>(n - 1));
    if (bracket == nullptr || bracket->codes[0] != '(' ||
        CharAt(context, work.sentencePos + 1) != ')')
        return 0;
    const auto noun = static_cast<std::int16_t>(n - 2);
    if (HasReadingN(context, noun) == 0)
        return 0;
    // Steps over the closing bracket, which therefore never becomes an item. The marker is removed
    // before the opening bracket so that both indexes hold.
    work.sentencePos = static_cast<std::int16_t>(work.sentencePos + 2);
    context.lexColl->RemoveTerm(n);
    context.lexColl->RemoveTerm(static_cast<std::int16_t>(n - 1));
    context.itemCount = noun;
    KeepReadingN(context, noun);
    std::int16_t parts = 0;
    feframework::KeepFirstVariant(*context.lexColl, noun, parts);
    Term *term = TermAt(context, noun);
    const feframework::TranslationVariant *first = term == nullptr ? nullptr : term->Variant(0);
    // From the removals on the answer is 1 even if no rendering can be built, because the marker's
    // items are already gone.
    if (first == nullptr)
        return 1;
    const FlexBounds &bounds = Tables().bounds;
    auto *rebuilt = new (std::nothrow) feframework::TranslationVariant;
    if (rebuilt == nullptr)
        return 1;
    bool placed = false;
    // The rendering is built anew, since the brackets belong right behind the noun part and not at
    // the end of the parts.
    for (std::int16_t j = 0; j < first->GetCount(); ++j) {
        const feframework::VariantPart *part = first->Part(j);
        if (part == nullptr)
            continue;
        rebuilt->AppendPart(part->text, part->paradigm, part->formCode);
        // Only the first noun part gets the brackets. A noun paradigm lies strictly between the
        // two bases; the opening bracket borrows that paradigm with the form mapped from the
        // noun's, so that the ending is formed behind it.
        if (!placed && part->paradigm > bounds.nounBase && part->paradigm < bounds.adjectiveBase) {
            // The bracket takes the noun's plural ending: "chat(s)".
            rebuilt->AppendPart("(", part->paradigm,
                                MapFormCode(part->paradigm, part->formCode, 0));
            rebuilt->AppendPart(")", feframework::kLiteralParadigm, 0);
            placed = true;
        }
    }
    // Swaps the finished rendering in for the first one, the only one left after KeepFirstVariant.
    term->ReplaceVariant(0, rebuilt);
    return 1;
}

// Decides whether a one-letter token is a literal, such as a list mark, a quoted letter, an
// initial or the letter "a", or a word for the ordinary look-up, which is the answer 0. "s'"
// passes the length test too.
int ReadSingleLetter(TranslationContext &context, std::int16_t length) {
    feframework::LexicalWork &work = context.lexical;
    char *token = work.wordText.data();
    const bool letterS = length == 2 && (token[0] == 's' || token[0] == 'S') && token[1] == '\'';
    if (length != 1 && !letterS)
        return 0;
    const std::int16_t p = work.sentencePos;
    // The offsets here count on tokens set apart by one blank, with p at the blank behind the
    // letter: p + 1 is the next token, and p + 3 the one after a single mark.
    const char next = CharAt(context, p + 1);
    if (next == ')' || next == '>') {
        // Outside quotes the bracket becomes part of the letter, as in "a)", and is stepped over.
        // Within quotes it is left as a token of its own, but the letter is a literal all the
        // same.
        if (context.scan.quoteOpen == 0) {
            const std::size_t n = std::strlen(token);
            if (n < kTokenLimit) {
                token[n] = next;
                token[n + 1] = 0;
            }
            vocab32::CopyStringMax(token, work.baseForm.data(), feframework::kWordTextLength);
            work.sentencePos = static_cast<std::int16_t>(p + 2);
        }
        return MakeLetterItem(context);
    }
    if (context.scan.quoteOpen != 0 && next == '"' && p >= 3 && CharAt(context, p - 3) == '"')
        return MakeLetterItem(context);
    // A digit behind the dot rules an initial out.
    if (IsAsciiCapitalChar(token[0]) && next == '.' && !IsDigitLike(CharAt(context, p + 3))) {
        // An initial: a letter the dictionary knows, alone or with its dot, is looked up as a
        // word.
        feframework::LookupRecord word{};
        feframework::ExtendedLookupRecord phrase{};
        std::int16_t phraseLength = 0;
        std::int16_t answer = 0;
        std::int16_t index = 0;
        std::int16_t copy = 0;
        // The look-ups write to local records, but the main record's index is saved and put back
        // so that the trial leaves it unchanged.
        const std::int16_t wordIndex = context.dictionary.wordRecord.DictIndex;
        char withDot[4] = {token[0], ' ', '.', 0};
        const char letter[2] = {token[0], 0};
        for (const char *text :
             {static_cast<const char *>(letter), static_cast<const char *>(withDot)}) {
            index = 0;
            // The letter is tried alone and then with a blank and a dot. A hit for either sends
            // the token to the ordinary look-up.
            LookupWord(context, text, word, phrase, &phraseLength, &answer, &index, &copy, 0);
            if (answer != 0)
                break;
        }
        context.dictionary.wordRecord.DictIndex = wordIndex;
        if (answer != 0)
            return 0;
        // The dot is joined only when the text goes on and no capital follows it; otherwise the
        // dot stays a separate token.
        if (p + 2 < context.chunk.sentenceLength && !IsAsciiCapitalChar(CharAt(context, p + 3))) {
            std::strcat(token, ".");
            vocab32::CopyStringMax(token, work.baseForm.data(), feframework::kWordTextLength);
            work.capitalMark = 'L';
            MakeLetterItem(context);
            // The item was made while sentencePos was still in front of the dot, so its source
            // position is set again after the move.
            work.sentencePos = static_cast<std::int16_t>(p + 2);
            if (Term *term = TermAt(context, context.itemCount); term != nullptr)
                term->sourcePos = work.sentencePos;
            return 1;
        }
    }
    if (length == 1 && (token[0] == 'a' || token[0] == 'A')) {
        // Within the sentence "a" is the article unless a punctuation mark or "&" follows. "Plan
        // A." thus keeps its letter, while "a house" goes to the look-up.
        if (p < context.chunk.sentenceLength &&
            std::string_view(".,:;?!&").find(next) == std::string_view::npos)
            return 0;
        if (token[0] == 'A')
            work.capitalMark = 'L';
        return MakeLetterItem(context);
    }
    return 0;
}

// Tells "No" before a number ("no. 5", "No 12") from "no" as a reply. As a number sign it is
// looked up as "no." and added as an item; as a reply the item already at ItemCount is rewritten
// to "non". In other uses, such as "no books", it answers 0 and the word goes its usual way.
int RecognizeNumberSign(TranslationContext &context) {
    feframework::LexicalWork &work = context.lexical;
    const std::string_view token(work.wordText.data());
    if (token != "No" && token != "NO" && token != "no")
        return 0;
    const std::int16_t p = work.sentencePos;
    const std::int16_t length = context.chunk.sentenceLength;
    const char next = CharAt(context, p + 1);
    const Term *previous = TermAt(context, static_cast<std::int16_t>(context.itemCount - 1));
    const bool first = context.itemCount <= 1;
    const auto previousFeature = [&] {
        return !first &&
               ReadingFeatureN2(context, static_cast<std::int16_t>(context.itemCount - 1)) == 'v';
    };
    bool numberSign = false;
    // In a quote of kind 1, at the end of the sentence or before a hyphen it is a negation,
    // whatever else follows.
    bool negation = context.scan.quoteKind == 1 || p >= length || next == '-';
    if (!negation && (next == '.' || next == ':')) {
        const char after = CharAt(context, p + 3);
        const char kind = PeekTokenKind(context, static_cast<std::int16_t>(p + 2));
        // With a dot or colon behind it, any one of these signs is enough. "no. 5" qualifies by
        // its digit; "no. I" in mid-sentence qualifies by none, unless the word before has the
        // feature 'v', and becomes the negation.
        numberSign =
            IsAsciiDigit(after) ||
            (token == "No" && (first || previous == nullptr || previous->codes[0] != '"')) ||
            (after == ':' && IsAsciiDigit(CharAt(context, p + 5))) || previousFeature() || first ||
            kind == 'N' || kind == 'H';
        negation = !numberSign;
    } else if (!negation) {
        // Without a mark behind it, a token with digits must follow or the word before must have
        // the feature.
        const char kind = PeekTokenKind(context, p);
        if (kind != 'N' && kind != 'H' && !previousFeature())
            return 0;
        numberSign = true;
    }
    if (numberSign) {
        vocab32::CopyStringMax("no.", context.scan.numberText, kTokenLimit);
        std::int16_t answer = 0;
        LookupWord(context, context.scan.numberText, context.dictionary.wordRecord,
                   context.dictionary.phraseRecord, &work.phraseLength, &answer, &work.dictIndex,
                   &work.phraseDictIndex, 0);
        if (answer == 0) {
            // No such entry: the dot stays in the text and the word is looked up as it is.
            ResetLookupRecord(context, work.wordText.data());
            return 0;
        }
        // The mark is covered by the looked-up "no." and must not be read again. This waits until
        // the look-up has succeeded, so that a failure leaves it in the text.
        if (next == '.' || next == ':')
            work.sentencePos = static_cast<std::int16_t>(p + 2);
        AddTermFromLookup(context, context.dictionary.wordRecord, context.itemCount);
        if (Term *term = TermAt(context, context.itemCount); term != nullptr) {
            term->codes[29] = 'L';
            term->codes[1] = 'g';
        }
        return 1;
    }
    if (!negation)
        return 0;
    // Unlike the number sign, this branch needs an item that already exists at ItemCount and
    // changes it in place.
    Term *term = TermAt(context, context.itemCount);
    if (term == nullptr)
        return 0;
    std::memset(term->codes.data(), '0', 9);
    term->codes[kCodeNegationMark] = 'f';
    term->tokenKind = kKindLetter;
    // The casing marks follow the spelling: 'L' for "No" and 'C' for "NO"; "no" leaves the
    // position as it was.
    if (token == "No")
        term->codes[29] = 'L';
    else if (token == "NO")
        term->codes[29] = 'C';
    term->SetSingleVariant(feframework::kLiteralParadigm, 0, "non");
    if (context.scan.quoteKind == 1 && context.itemCount > 1) {
        // «"Non"» as one item in place of the opening quote.
        Term *quote = TermAt(context, static_cast<std::int16_t>(context.itemCount - 1));
        // The opening quote's item takes over the text and the code, and only then is the item of
        // "No" removed, since its code is copied from there. sentencePos steps over the closing
        // quote but not past the end of the sentence.
        if (quote != nullptr) {
            quote->SetSingleVariant(feframework::kLiteralParadigm, 0, "\"Non\"");
            quote->codes = term->codes;
            work.sentencePos = static_cast<std::int16_t>(std::min<std::int32_t>(p + 2, length));
            context.lexColl->RemoveTerm(context.itemCount);
            --context.itemCount;
        }
    }
    return 1;
}

} // namespace efxlat
