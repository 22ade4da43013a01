// The number and mixed paths of the tokeniser: number codes, currency signs, storage units,
// ordinals, dotted tokens, decades with "'s" and a parenthesised ending behind a word.
#include "number_tokens.h"

#include "char_class_table.h"
#include "compounds.h"
#include "data_files.h"
#include "fe_context.h"
#include "keep_readings.h"
#include "phrase_retry.h"
#include "readings.h"
#include "slash_tokens.h"
#include "terms.h"
#include "token_case.h"
#include "tokens.h"

#include "platform/oem_literal.h"
#include "vocab32/text_routines.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace fexlat {

namespace {

using feframework::kLiteralParadigm;
using feframework::Term;

constexpr int kTokenLimit = feframework::kWordTextLength;

// The codes of a number and of a currency item, the head of the number item beside a sign
// and of an ordinal.
constexpr char kNumberCodes[] = "h00000000                  h  ";
constexpr auto kCurrencyCodes = platform::oem850("n00c00Ô0l0                    ");
constexpr char kAmountCodes[] = "h00m00";
constexpr char kOrdinalCodes[] = "a00m0ax00";
// SetCodes copies kCodeLength bytes from both strings, so they must fill the whole code field. The
// Ô counts as one byte because the literal is converted to the code page.
static_assert(sizeof kNumberCodes - 1 == kCodeLength);
static_assert(kCurrencyCodes.size() == kCodeLength);

constexpr char kNumberBody[] = "0123456789.,";
// Dollar, the two signs the code page puts at 0xDA and 0xC8, pound.
constexpr char kCurrencySigns[] = "$\xDA\xC8\x9C";
// Slash, hyphen and the Roman digits are allowed here, unlike in kNumberBody, so that XIe can be
// read as an ordinal.
constexpr char kBeforeOrdinalEnding[] = "0123456789.,/-ILVX";

// The endings are held in the code page of the token text, one byte per accented letter, so byte
// comparisons and the byte counts in RecognizeOrdinal agree.
constexpr auto kEndingE = platform::oem850("e");
constexpr auto kEndingEme = platform::oem850("ème");
constexpr auto kEndingIeme = platform::oem850("ième");
constexpr auto kEndingEr = platform::oem850("er");
constexpr auto kEndingErGrave = platform::oem850("èr");
constexpr auto kEndingEre = platform::oem850("ere");
constexpr auto kEndingEreGrave = platform::oem850("ère");
constexpr std::string_view kOrdinalEndings[] = {
    kEndingE, kEndingEme, kEndingIeme, kEndingEr, kEndingErGrave, kEndingEre, kEndingEreGrave};

// A zero byte is never a member, so the terminator cannot match.
bool Contains(const char *set, char c) {
    // A loop over the few letters of the set, inlined where the set is a literal, costs less
    // than a call of strchr.
    if (c == 0)
        return false;
    for (; *set != 0; ++set)
        if (*set == static_cast<char>(c))
            return true;
    return false;
}
bool IsDigitOrSign(char c) {
    // The cast keeps code page bytes above 0x7F from becoming negative indexes.
    return (kCharClassTable[static_cast<unsigned char>(c)] & kClassDigit) != 0;
}
// An empty range passes, so a caller that needs at least one character must test for that itself.
bool AllOf(const char *text, std::size_t n, bool (*test)(char)) {
    for (std::size_t i = 0; i < n; ++i)
        if (!test(text[i]))
            return false;
    return true;
}
bool IsNumberBodyChar(char c) {
    return Contains(kNumberBody, c);
}
bool EndsWith(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

char *Codes(TranslationContext &context) {
    return context.lookup.lookupRecord.Codes;
}
// Replaces the first n codes and leaves the rest of the record's codes as they were; kAmountCodes
// and kOrdinalCodes rely on this to change just the head.
void SetCodes(TranslationContext &context, const char *codes, std::size_t n) {
    std::memcpy(Codes(context), codes, n);
}
// Cuts the text so that it, with the closing '#' when asked for, fits in kTranslationLength. The
// text must not lie in the translation buffer itself, since memcpy allows no overlap.
void SetTranslation(TranslationContext &context, std::string_view text, bool hash) {
    char *translation = context.lookup.lookupRecord.Translation;
    const std::size_t room = static_cast<std::size_t>(kTranslationLength) - (hash ? 1 : 0);
    std::size_t n = std::min(text.size(), room);
    std::memcpy(translation, text.data(), n);
    if (hash)
        translation[n++] = '#';
    translation[n] = 0;
}

// The gender and number letter of the item's reading of the class made gender-neutral.
void NeutralizeGender(TranslationContext &context, std::int16_t position, Reading reading) {
    Term *term = context.lexColl->TermAt(position);
    if (term == nullptr || HasReading(context, position, reading) == 0)
        return;
    // The offset is looked up after the reading is known to exist, and one outside 1 to
    // kCodeLength - 1 changes nothing. Letters other than the four below are left alone.
    const std::int16_t k = ReadingOffset(context, position, reading, 0);
    if (k < 1 || k >= kCodeLength)
        return;
    char &c = term->codes[static_cast<std::size_t>(k)];
    if (c == 'a')
        c = '7';
    else if (c == 'b')
        c = 'f';
    else if (c == 'm' || c == 'w')
        c = 'z';
}

// A time of day ("14h30"): its hours and "h" become items, the minutes wait in lookupRecord for
// the caller to add. 1 when the token is one.
int SplitTimeToken(TranslationContext &context) {
    // The qualified name reaches the two-argument function of the outer namespace; its answer is
    // reduced to 0 or 1.
    return fexlat::SplitTimeToken(context, context.lexical.wordText.data()) != 0 ? 1 : 0;
}

// A token with a slash is split by the slash step, one with a hyphen by the compound step.
int SplitSlashOrHyphenToken(TranslationContext &context) {
    // The slash is tested first, so a token with both marks goes to the slash step.
    if (std::strchr(context.lexical.wordText.data(), '/') != nullptr)
        return SplitSlashToken(context);
    if (std::strchr(context.lexical.wordText.data(), '-') != nullptr)
        return SplitAtHyphen(context);
    return 0;
}

// The English ordinal ending of the number before it: "-st", "-nd", "-rd" after a last digit
// 1, 2 or 3 that follows no 1 (21-st, 101-st), "-th" otherwise (11-th, 12-th, XI-th).
const char *EnglishOrdinalEnding(std::string_view number) {
    if (number.empty())
        return "-th";
    // A number with 1 before its last digit is settled ahead of the switch: 112 gets "-th", while
    // 102 reaches the switch and gets "-nd". Roman numerals fall to the default.
    const char last = number.back();
    if (number.size() >= 2 && number[number.size() - 2] == '1')
        return "-th";
    switch (last) {
    case '1':
        return "-st";
    case '2':
        return "-nd";
    case '3':
        return "-rd";
    default:
        return "-th";
    }
}

// Two parts behind every noun part of low form code: the plural ending in brackets.
void AddBracketedPlural(Term &term, bool specialAdjectives, std::int16_t highestForm) {
    for (std::int16_t i = 0; i < term.Count(); ++i) {
        feframework::TranslationVariant *variant = term.Variant(i);
        for (std::int16_t j = 0; j < variant->Count(); ++j) {
            const feframework::VariantPart *part = variant->Part(j);
            const bool fits =
                IsNounParadigm(part->paradigm) != 0 ||
                (specialAdjectives && IsSpecialAdjectiveParadigm(part->paradigm) != 0);
            if (!fits || part->formCode > highestForm)
                continue;
            // The brackets are parts of their own here, not marks of the variant's front.
            const auto form = static_cast<std::int16_t>(part->formCode + 1);
            // The "(" takes the noun's paradigm and the next form code, while the ")" is a plain
            // literal. Both parts are made before either is inserted, so a failed allocation
            // leaves the variant unchanged.
            std::unique_ptr<feframework::VariantPart> open(
                feframework::NewVariantPart("(", part->paradigm, form));
            std::unique_ptr<feframework::VariantPart> close(
                feframework::NewVariantPart(")", kLiteralParadigm, 0));
            if (open == nullptr || close == nullptr ||
                variant->InsertAt(static_cast<std::int16_t>(j + 1), open.get()) == 0)
                return;
            // After a successful insertion the variant owns the part, so the smart pointer must
            // let go of it; until then it frees the part on an early return.
            open.release();
            if (variant->InsertAt(static_cast<std::int16_t>(j + 2), close.get()) == 0)
                return;
            close.release();
            // Steps over the two new parts. The "(" has a noun paradigm too, so with highestForm 1
            // and a part of form 0 it would have form 1 and be given brackets of its own.
            j = static_cast<std::int16_t>(j + 2);
        }
    }
}

// A position without a term answers false, so neighbours can be tested without a null check at the
// call.
bool BaseFormIs(TranslationContext &context, std::int16_t position, const char *a, const char *b) {
    const Term *term = context.lexColl->TermAt(position);
    return term != nullptr && (std::strcmp(term->baseForm.data(), a) == 0 ||
                               std::strcmp(term->baseForm.data(), b) == 0);
}
bool ClassIs(TranslationContext &context, std::int16_t position, char letter) {
    const Term *term = context.lexColl->TermAt(position);
    return term != nullptr && term->codes[0] == letter;
}

} // namespace

// Gives the record the number codes and tidies the token in place. It must run before
// MarkNumberPunctuation and SetNumberAgreementCodes, whose changes to single codes it would
// otherwise overwrite. The token's buffer needs room for kTokenLimit characters and a terminator.
void PrepareNumberToken(TranslationContext &context, char *token, std::int16_t *length) {
    SetCodes(context, kNumberCodes, kCodeLength);
    feframework::LexicalWork &work = context.lexical;
    const int next = work.sentencePos + 1;
    // A quotation mark right behind a token with a dot is drawn into the token, and the sentence
    // position moves on by two so that the mark is not read again.
    if (next < context.chunk.sentenceLength &&
        context.sentenceText[static_cast<std::size_t>(next)] == '"' &&
        std::strchr(token, '.') != nullptr) {
        const std::size_t n = std::strlen(token);
        if (n < static_cast<std::size_t>(kTokenLimit)) {
            token[n] = '"';
            token[n + 1] = 0;
        }
        SetTranslation(context, token, true);
        work.sentencePos = static_cast<std::int16_t>(work.sentencePos + 2);
    }
    const std::size_t n = std::strlen(token);
    // The percent sign stays in the text and is merely left out of the length, which keeps it out
    // of the digit test below.
    if (n > 0 && token[n - 1] == '%')
        *length = static_cast<std::int16_t>(std::max(*length - 1, 0));
    // A leading mark is dropped when number characters alone follow it within the length. For
    // "&12%" the length goes from 4 to 3, "12" passes the test and the token becomes "12%". A
    // translation already present loses its first character as well, to stay in step.
    if ((token[0] == '&' || token[0] == '#') && *length > 1) {
        const std::size_t upTo = std::min<std::size_t>(static_cast<std::size_t>(*length), n);
        if (AllOf(token + 1, upTo - 1, IsNumberBodyChar)) {
            std::memmove(token, token + 1, n);
            char *translation = context.lookup.lookupRecord.Translation;
            if (translation[0] != 0)
                std::memmove(translation, translation + 1, std::strlen(translation));
        }
    }
}

// Handles a sign alone, a sign behind a number and a sign before one. An answer of 0 means the
// record is unchanged and the token can go on as an ordinary number.
int SplitCurrencyToken(TranslationContext &context, const char *token) {
    const std::size_t length = std::strlen(token);
    if (length == 0)
        return 0;
    const bool first = Contains(kCurrencySigns, token[0]);
    const bool last = !first && Contains(kCurrencySigns, token[length - 1]);
    LookupRecord &record = context.lookup.lookupRecord;
    if (length == 1 && first) {
        SetCodes(context, kCurrencyCodes.data(), kCodeLength);
        AddTermFromLookup(context, record, context.itemCount);
        return 1;
    }
    if (length < 2 || (!first && !last))
        return 0;
    // The view excludes the sign at whichever end it stands. A sign at the front wins over one at
    // the back, which then fails the number test.
    const std::string_view number =
        first ? std::string_view(token + 1, length - 1) : std::string_view(token, length - 1);
    if (number.empty() || !AllOf(number.data(), number.size(), IsNumberBodyChar))
        return 0;
    // "50$" stays one item, with the whole token as its translation; "$50" is split below into the
    // amount and the sign.
    if (last) {
        SetCodes(context, kCurrencyCodes.data(), kCodeLength);
        SetTranslation(context, std::string_view(token, length), true);
        AddTermFromLookup(context, record, context.itemCount);
        return 1;
    }
    // The amount, then the sign: two items, the amount's source ending before the sign's.
    SetCodes(context, kCurrencyCodes.data(), kCodeLength);
    SetTranslation(context, number.substr(0, kTokenLimit), false);
    AddTermFromLookup(context, record, context.itemCount);
    if (Term *amount = context.lexColl->TermAt(context.itemCount))
        --amount->sourcePos;
    // The sign needs a position of its own, so the count moves on before its item is added and
    // ends on the sign.
    ++context.itemCount;
    SetCodes(context, kAmountCodes, sizeof kAmountCodes - 1);
    // The sign's codes follow the amount's last digit: $21 gets 'e' and '1', while $11 and $25
    // keep 'm' and '0'. For $1 the character before the last is the sign itself, so the index is
    // still valid.
    if (token[length - 1] == '1' && token[length - 2] != '1') {
        Codes(context)[3] = 'e';
        Codes(context)[4] = '1';
    }
    SetTranslation(context, std::string_view(token, 1), true);
    AddTermFromLookup(context, record, context.itemCount);
    return 1;
}

// Marks a hyphen in the third code and a slash in the first. The answer is the slash's position
// counted from 1, so "1/2" gives 2 and 0 means no slash.
std::int16_t MarkNumberPunctuation(TranslationContext &context, const char *token) {
    if (std::strchr(token, '-') != nullptr)
        Codes(context)[2] = '-';
    const char *slash = std::strchr(token, '/');
    if (slash == nullptr)
        return 0;
    Codes(context)[0] = 'n';
    return static_cast<std::int16_t>(slash - token + 1);
}

// SetTranslation ends texts with '#', so the token's own '#' and '&' are turned into '$'. The
// exchange is one for one: the length returned is the old one, and the translation is changed at
// the same positions, as far as it reaches.
std::int16_t MarkReservedChars(TranslationContext &context, char *token) {
    char *translation = context.lookup.lookupRecord.Translation;
    const std::size_t translationLength = std::strlen(translation);
    const std::size_t n = std::strlen(token);
    for (std::size_t i = 0; i < n; ++i)
        if (token[i] == '&' || token[i] == '#') {
            token[i] = '$';
            if (i < translationLength)
                translation[i] = '$';
        }
    return static_cast<std::int16_t>(n);
}

// Derives codes 3 and 4 from the last digit before the decimal mark. For "21" they become '5' and
// '1'; for a single digit code 3 is left as it was.
void SetNumberAgreementCodes(TranslationContext &context, const char *token) {
    const std::size_t length = std::strlen(token);
    std::size_t integer = length;
    if (const char *dot = std::strchr(token, '.')) {
        // A dot with exactly three characters behind it is taken as a thousands mark: "1.000"
        // counts as whole, with length 5, while "12.5" has an integer part of length 2. A comma is
        // considered only when there is no dot.
        integer =
            length > 4 && token[length - 4] == '.' ? length : static_cast<std::size_t>(dot - token);
    } else if (const char *comma = std::strchr(token, ',')) {
        integer = static_cast<std::size_t>(comma - token);
    }
    char *codes = Codes(context);
    // A number without digits before its mark (",5") has no last digit to agree with.
    if (integer >= 1)
        codes[4] = token[integer - 1];
    if (integer > 1) {
        // Numbers ending in 11 to 14 do not follow their last digit: "12" and "112" get '5' in
        // code 4 instead of '2'.
        if (token[integer - 2] == '1' && Contains("1234", token[integer - 1]))
            codes[4] = '5';
        codes[3] = '5';
    } else if (length > 1) {
        // A single digit with something behind it, as in "1,5", still gets '5' in code 3.
        codes[3] = '5';
    }
    // Three characters behind the comma make it a thousands mark in effect: in "1,000" the integer
    // part is 1 long and the token 5, so code 4 becomes '0' instead of '1'.
    if (length - integer == 4)
        codes[4] = '0';
}

// An answer of 1 means the record holds something for the caller to add: either the number with
// its unit, or the minutes left by a time of day.
int ReadStorageUnitToken(TranslationContext &context) {
    feframework::LexicalWork &work = context.lexical;
    TokenState &state = context.token;
    const char *word = work.wordText.data();
    const std::size_t n = std::min(std::strlen(word), static_cast<std::size_t>(kTokenLimit));
    if (n == 0 || !IsDigitOrSign(word[0]))
        return 0;
    if (word[0] == '0')
        return SplitTimeToken(context);
    const char *unit = nullptr;
    std::size_t head = 0;
    // "64K" gives the head "64" and the unit "kb"; "64MB" gives "64" and "mb". The second test
    // asks for more than two characters, so at least one is left for the head.
    if (n >= 2 && Contains("Kk", word[n - 1])) {
        head = n - 1;
        unit = "kb";
    } else if (n > 2 && Contains("bB", word[n - 1]) && Contains("KkMm", word[n - 2])) {
        head = n - 2;
        unit = Contains("Kk", word[n - 2]) ? "kb" : "mb";
    } else {
        if (SplitTimeToken(context) != 0)
            return 1;
        Codes(context)[0] = 'N';
        return 0;
    }
    if (!AllOf(word, head, IsDigitOrSign)) {
        Codes(context)[0] = 'N';
        return 0;
    }
    std::memcpy(state.wordHead.data(), word, head);
    state.wordHead[head] = 0;
    vocab32::CopyStringMax(unit, state.wordTail.data(), kTokenLimit);
    LookupWord(context, state.wordTail.data(), context.lookup.lookupRecord,
               context.lookup.extendedRecord, &work.phraseLength, &state.unitAnswer,
               &work.dictIndex, &work.phraseDictIndex, 0);
    if (state.unitAnswer == 0) {
        // The lookup worked on the shared record, so that is set up again from the token before
        // the next step uses it.
        ResetLookupRecord(context, word);
        return 0;
    }
    // The text is put together in a string of its own because its second half comes from the very
    // buffer SetTranslation writes to.
    std::string text = state.wordHead.data();
    text += context.lookup.lookupRecord.Translation;
    SetTranslation(context, text, false);
    return 1;
}

// The whole text must equal an ending, and case counts, so "ER" is not accepted.
int IsOrdinalSuffix(const char *text) {
    const std::string_view t(text);
    return std::find(std::begin(kOrdinalEndings), std::end(kOrdinalEndings), t) !=
                   std::end(kOrdinalEndings)
               ? 1
               : 0;
}

// Turns a French ordinal into the English form in the record's translation: "21ème" becomes
// "21-st" and "XIe" becomes "XI-th". The work is done on a copy, so the token is left alone.
int RecognizeOrdinal(TranslationContext &context, const char *token) {
    char copy[kTokenLimit + 1] = {};
    vocab32::CopyStringMax(token, copy, kTokenLimit);
    // "2-ème" is read as "2ème". Another hyphen stays, since it may belong to the number.
    if (char *hyphen = std::strrchr(copy, '-');
        hyphen != nullptr && IsOrdinalSuffix(hyphen + 1) != 0)
        std::memmove(hyphen, hyphen + 1, std::strlen(hyphen + 1) + 1);
    LookupRecord &record = context.lookup.lookupRecord;
    record.FormCodes[0] = 1;
    std::string_view text(copy);
    const char *ending = nullptr;
    std::size_t number = 0;
    const std::string_view tail = text.size() > 1 ? text.substr(1) : std::string_view{};
    // These forms need their own test: the general branch would take just the final "e" off "1ère"
    // and then refuse the letters left before it.
    if ((text.size() == 3 && (tail == kEndingEr.view() || tail == kEndingErGrave.view())) ||
        (text.size() == 4 && (tail == kEndingEre.view() || tail == kEndingEreGrave.view()))) {
        // Only the first: 1er, 1ère.
        if (copy[0] != '1')
            return 0;
        number = 1;
        ending = "-st";
    } else {
        std::size_t n = 0;
        // The longest ending goes first, because "ième" also ends in "ème" and in "e"; a shorter
        // match would leave letters in the number and have it refused. The size limits keep at
        // least one character for the number.
        if (text.size() > 4 && EndsWith(text, kEndingIeme))
            n = 4;
        else if (text.size() > 3 && EndsWith(text, kEndingEme))
            n = 3;
        else if (text.size() > 1 && EndsWith(text, kEndingE))
            n = 1;
        else
            return 0;
        number = text.size() - n;
        for (std::size_t i = 0; i < number; ++i)
            if (!Contains(kBeforeOrdinalEnding, copy[i]))
                return 0;
        ending = EnglishOrdinalEnding(text.substr(0, number));
    }
    // Cuts the ending off the copy. The English ending has to be chosen before this, as it was
    // read from the number in the same buffer.
    copy[number] = 0;
    char translation[kTokenLimit + 1] = {};
    vocab32::ConcatStringsMax(copy, ending, translation, kTokenLimit);
    std::memcpy(record.Codes, kOrdinalCodes, sizeof kOrdinalCodes - 1);
    record.Codes[27] = 'a';
    SetTranslation(context, translation, false);
    return 1;
}

// Reads a decade such as "1990's" as the number 1990: the token is cut from 6 characters to 4 and
// given number codes. Any other token is left as it is.
void ReadDigitsApostropheS(TranslationContext &context, std::int16_t, char *token) {
    const std::size_t length = std::strlen(token);
    if (length <= 2 || (token[length - 1] != 's' && token[length - 1] != 'S') ||
        token[length - 2] != '\'' || !AllOf(token, length - 2, IsDigitOrSign))
        return;
    token[length - 2] = 0;
    // The record is set up afresh from the shortened token before the number steps write their
    // codes to it.
    ResetLookupRecord(context, token);
    feframework::LexicalWork &work = context.lexical;
    work.wordLength = static_cast<std::int16_t>(length - 2);
    PrepareNumberToken(context, token, &work.wordLength);
    SetNumberAgreementCodes(context, token);
    work.tokenKind = kKindNumber;
}

// Looks up what stands before the first dot as a word and hangs the rest on it as literal text.
// The answer is 1 once the item has been added.
int AnalyzeDottedToken(TranslationContext &context, const char *token) {
    feframework::LexicalWork &work = context.lexical;
    TokenState &state = context.token;
    const char *dot = std::strchr(token, '.');
    if (dot == nullptr)
        return 0;
    const auto a = static_cast<std::size_t>(dot - token + 1);
    // The lookups below use the shared record, so a full copy is kept and put back when the token
    // turns out not to be such a word.
    const LookupRecord saved = context.lookup.lookupRecord;
    std::memcpy(state.wordHead.data(), token, a);
    state.wordHead[a] = 0;
    const char *word = work.wordText.data();
    vocab32::CopyStringMax(std::strlen(word) > a ? word + a : "", state.wordTail.data(),
                           kTokenLimit);
    std::int16_t answer = 0;
    const auto lookUp = [&] {
        LookupWord(context, state.wordHead.data(), context.lookup.lookupRecord,
                   context.lookup.extendedRecord, &work.phraseLength, &answer, &work.dictIndex,
                   &work.phraseDictIndex, 0);
    };
    lookUp();
    if (answer == 0) {
        // The first lookup includes the dot, as an abbreviation may be listed with it. For
        // "abc.def" the head is "abc." with a = 4, and clearing place 3 leaves "abc" for the
        // second try.
        state.wordHead[a - 1] = 0;
        lookUp();
    }
    if (answer == 0 || RetryPhraseLookup(context, token) == 0) {
        context.lookup.lookupRecord = saved;
        return 0;
    }
    AddTermFromLookup(context, context.lookup.lookupRecord, context.itemCount);
    char after[kTokenLimit + 1] = {};
    const char *written = work.baseForm.data();
    vocab32::CopyStringMax(std::strlen(written) > a ? written + a : "", after, kTokenLimit);
    char scratch[kTokenLimit + 1] = {};
    // The case step may rewrite its text, so it gets a scratch copy; only its mark is used, and
    // the text added to the term keeps its own spelling.
    std::memcpy(scratch, after, sizeof scratch);
    auto scratchLength = static_cast<std::int16_t>(std::strlen(scratch));
    std::int16_t noAnswer = 0;
    char mark = ' ';
    NormalizeTokenCase(context, scratch, &scratchLength, &noAnswer, &mark);
    Term *term = context.lexColl->TermAt(context.itemCount);
    if (term == nullptr)
        return 1;
    // The item keeps its 'C' only if the text behind the dot is marked 'C' too.
    if (term->codes[29] == 'C' && mark != 'C')
        term->codes[29] = 'L';
    work.tokenKind = kKindWord;
    term->AddPartToAllVariants(kLiteralParadigm, 0, after, 1);
    return 1;
}

// Joins an ending such as "(s)" or "(nt)" to the word before it. The "(" stands one position
// before the current one and the word two before, and ")" must come next in the sentence. An
// answer of 0 leaves the items as they were.
int JoinParenthesisedEnding(TranslationContext &context) {
    feframework::LexicalWork &work = context.lexical;
    const std::int16_t n = context.itemCount;
    const int next = work.sentencePos + 1;
    if (n <= 2 || !ClassIs(context, static_cast<std::int16_t>(n - 1), '(') ||
        next >= context.chunk.sentenceLength ||
        context.sentenceText[static_cast<std::size_t>(next)] != ')')
        return 0;
    const auto word = static_cast<std::int16_t>(n - 2);
    // Makes the word the current item again and moves past the ")". Both removals name the same
    // position because the following item slides into the gap left by the first.
    const auto join = [&] {
        context.itemCount = word;
        work.sentencePos = static_cast<std::int16_t>(work.sentencePos + 2);
        context.lexColl->RemoveTerm(static_cast<std::int16_t>(word + 1));
        context.lexColl->RemoveTerm(static_cast<std::int16_t>(word + 1));
    };
    const char *token = work.wordText.data();
    if (std::strcmp(token, "s") == 0 || std::strcmp(token, "S") == 0) {
        // The readings are tried in a fixed order, noun, adjective, then T, and the first one the
        // word has decides how it is joined.
        if (HasReadingN(context, word) != 0) {
            join();
            // This is a reference, so the shift below also moves the context's current item.
            std::int16_t &p = context.itemCount;
            // "le(s) ami(s)": the bracketed ending of the determiner goes with the noun's.
            if (p > 4 && ClassIs(context, static_cast<std::int16_t>(p - 1), ')') &&
                BaseFormIs(context, static_cast<std::int16_t>(p - 2), "s", "S") &&
                ClassIs(context, static_cast<std::int16_t>(p - 3), '(') &&
                HasReadingT(context, static_cast<std::int16_t>(p - 4)) != 0) {
                // With "le" at 1, its bracket items at 2 to 4 and "ami" at 5, three removals at
                // position 2 bring the noun down to 2. The position is therefore lowered after the
                // loop, not inside it.
                for (int k = 0; k < 3; ++k)
                    context.lexColl->RemoveTerm(static_cast<std::int16_t>(p - 3));
                p = static_cast<std::int16_t>(p - 3);
            }
            if (ClassIs(context, static_cast<std::int16_t>(p - 1), 't'))
                KeepReadingN(context, p);
            NeutralizeGender(context, p, Reading::N);
            if (Term *term = context.lexColl->TermAt(p))
                AddBracketedPlural(*term, false, 1);
            return 1;
        }
        if (HasReadingA(context, word) != 0) {
            join();
            KeepReadingA(context, word);
            return 1;
        }
        if (HasReadingT(context, word) != 0) {
            join();
            KeepReadingT(context, word);
            return 1;
        }
        if (ClassIs(context, word, 'm')) {
            join();
            NeutralizeGender(context, word, Reading::M);
            if (Term *term = context.lexColl->TermAt(word))
                AddBracketedPlural(*term, true, 0);
            return 1;
        }
        return 0;
    }
    const bool verbEnding = std::strcmp(token, "nt") == 0 || std::strcmp(token, "NT") == 0 ||
                            std::strcmp(token, "ent") == 0 || std::strcmp(token, "ENT") == 0;
    // The word must also have a verb reading, so "(nt)" behind another kind of word is not joined.
    if (verbEnding && HasReadingV(context, word) != 0) {
        join();
        KeepReadingV(context, word);
        return 1;
    }
    return 0;
}

// The dictionary has the first say; the token is treated as a plain number only when no entry is
// found or the phrase retry turns it down.
void RunNumberPath(TranslationContext &context) {
    feframework::LexicalWork &work = context.lexical;
    BuildLookupKey(context, true);
    LookupKey(context);
    if (work.lookupAnswer != 0) {
        NormalizeWord(context);
        if (RetryPhraseLookup(context, context.token.lookupKey.data()) != 0) {
            AddFoundItem(context);
            return;
        }
    }
    PrepareNumberToken(context, work.wordText.data(), &work.wordLength);
    // A currency token has already added its items at this point, so the path must end here or the
    // record would be added again.
    if (SplitCurrencyToken(context, work.wordText.data()) != 0)
        return;
    // The slash position is not needed on this path, just the codes this step marks.
    MarkNumberPunctuation(context, work.wordText.data());
    SetNumberAgreementCodes(context, work.wordText.data());
    AddTermFromLookup(context, context.lookup.lookupRecord, context.itemCount);
}

// Tries the readings of a mixed token in turn, and the first that fits adds the item. The order
// matters, as the steps share one lookup record and one word buffer. True comes back only when the
// token falls through to the end and is still of the word kind.
bool RunMixedPath(TranslationContext &context) {
    feframework::LexicalWork &work = context.lexical;
    char *word = work.wordText.data();
    MarkReservedChars(context, word);
    // Keeps the token with its reserved characters already replaced; the word is restored from
    // here after the ordinal step, and AnalyzeDottedToken takes the text behind the dot from here.
    vocab32::CopyStringMax(word, work.baseForm.data(), kTokenLimit);
    // The key: the token and all of the sentence behind it.
    char key[kLookupKeyLength + 1] = {};
    vocab32::CopyStringMax(word, key, kLookupKeyLength);
    const int from = std::max<int>(work.sentencePos, 0);
    // Stops one short of the array's end, so the last byte stays zero and the key is terminated
    // even when the sentence is longer.
    for (std::size_t k = std::strlen(key), p = static_cast<std::size_t>(from);
         k < static_cast<std::size_t>(kLookupKeyLength) &&
         p < static_cast<std::size_t>(std::max<int>(context.chunk.sentenceLength, 0));
         ++k, ++p)
        key[k] = static_cast<char>(context.sentenceText[p]);
    std::memcpy(context.token.lookupKey.data(), key, sizeof key);
    LookupKey(context);
    if (work.lookupAnswer != 0 && RetryPhraseLookup(context, context.token.lookupKey.data()) != 0) {
        AddFoundItem(context);
        return false;
    }
    NormalizeWord(context);
    if (RecognizeOrdinal(context, word) == 1) {
        AddTermFromLookup(context, context.lookup.lookupRecord, context.itemCount);
        return false;
    }
    // NormalizeWord works on the shared token state, so the splitting steps start again from the
    // kept spelling, and the length is measured anew below.
    vocab32::CopyStringMax(work.baseForm.data(), word, kTokenLimit);
    if (SplitSlashOrHyphenToken(context) != 0)
        return false;
    work.wordLength = static_cast<std::int16_t>(std::strlen(word));
    if (ReadStorageUnitToken(context) == 1) {
        AddTermFromLookup(context, context.lookup.lookupRecord, context.itemCount);
        return false;
    }
    NormalizeWord(context);
    if (AnalyzeDottedToken(context, word) == 1)
        return false;
    // This step answers nothing: it either rewrites the record as a number or leaves it, and the
    // same call below adds the item in both cases.
    ReadDigitsApostropheS(context, context.itemCount, word);
    AddTermFromLookup(context, context.lookup.lookupRecord, context.itemCount);
    return work.tokenKind == kKindWord;
}

} // namespace fexlat
