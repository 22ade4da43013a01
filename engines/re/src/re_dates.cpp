// Dates, clock times, hour ranges, years and compound numerals.
#include "re_dates.h"

#include "english_output.h"
#include "re_features.h"
#include "re_step_words.h"
#include "re_syntax_steps.h"
#include "reading_filters.h"

#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "rupair/readings.h"
#include "rupair/strings.h"
#include "rupair/word_records.h"

#include <cstring>
#include <string>

namespace rexlat {

namespace {

using rupair::kFixedTextParadigm;
using rupair::kVariantTextLength;
using rupair::WordNode;

constexpr int kClassPos = rupair::kCodeClassCharacter;
// The marks below are single CP866 bytes held as unsigned char, because these letters lie above
// 127 and a comparison with a signed char would fail.
constexpr unsigned char kDayMark = platform::oem866("п")[0];
constexpr unsigned char kMonthMark = platform::oem866("б")[0];
constexpr unsigned char kHourWordMark = platform::oem866("ъ")[0];
constexpr unsigned char kYearMark = platform::oem866("ю")[0];
// Written at the compound mark of a merged number or date. MergeYearWord looks for this letter at
// position 2 to accept a number that is not a plain four-digit year.
constexpr unsigned char kMergedNumeral = platform::oem866("ц")[0];
// Limit on the two texts MergeCompoundNumeral joins, counted without the blank between them.
constexpr std::size_t kMaxNumeralText = 80;

// SetCode copies exactly kCodeLength bytes, so a shorter literal would be read past its end. The 1
// taken off is the terminating zero, which is not copied.
static_assert(sizeof kTimeAdverbCode - 1 == rupair::kCodeLength);

bool IsPreposition(TranslationContext &context, int k) {
    return CodeOf(context, k, rupair::kCodeClass) == 'p';
}

// Position 3 of a preposition's code holds its identifier letter. The two letters accepted here
// are the same ones that carry till = 1 in kTimePrepositions, so a change to one place needs the
// other.
bool IsTillPreposition(TranslationContext &context, int k) {
    return IsPreposition(context, k) &&
           (CodeOf(context, k, 3) == kDayMark || CodeOf(context, k, 3) == platform::oem866("ф")[0]);
}

bool IsFromPreposition(TranslationContext &context, int k) {
    return IsPreposition(context, k) && CodeOf(context, k, 3) == 'c';
}

// MergeIntoTimeWord writes kTimeAdverbCode, which has these two letters, so this test also
// recognises the result of an earlier merge. That is how "from" and "till" halves made at
// different cursor positions find each other.
bool IsTimeExpression(TranslationContext &context, int k) {
    return CodeOf(context, k, rupair::kCodeClass) == 'd' && CodeOf(context, k, 5) == 't';
}

// The '0' at position 5 means the number is marked neither as an hour nor as a day, so
// IsHourNumber and IsDayNumber both accept it and the neighbouring words decide.
bool IsBareNumber(TranslationContext &context, int k) {
    return CodeOf(context, k, rupair::kCodeClass) == 'h' && CodeOf(context, k, 5) == '0';
}

bool IsHourWord(TranslationContext &context, int k) {
    return WordAt(context, k) != nullptr &&
           static_cast<unsigned char>(GetNounFeature5(context, static_cast<std::int16_t>(k))) ==
               kHourWordMark;
}

bool HasMonthFeature(TranslationContext &context, int k) {
    return WordAt(context, k) != nullptr &&
           static_cast<unsigned char>(GetNounFeature5(context, static_cast<std::int16_t>(k))) ==
               kMonthMark;
}

std::string TextOf(TranslationContext &context, int k) {
    return FirstTextOf(context, k);
}

// Replaces the text of the first part and leaves its paradigm and form alone. Callers that want
// the text taken literally run FixWord first; otherwise the new text is still inflected by the old
// paradigm.
void SetText(TranslationContext &context, int k, const std::string &text) {
    if (rupair::ReadingVariant *part = FirstVariantOf(context, k))
        rupair::CopyString(text.c_str(), part->text.data(), kVariantTextLength);
}

// Overwrites the whole code, so whatever a caller still needs from the old one, such as its case
// or class, must be read before this call.
void SetCode(TranslationContext &context, int k, const char *code) {
    if (WordNode *node = WordAt(context, k))
        std::memcpy(node->codeString.data(), code, rupair::kCodeLength);
}

// Word first becomes a time adverbial with the one fixed text; the words
// after it up to last go, and the cursor comes to first.
void MergeIntoTimeWord(TranslationContext &context, int first, int last, const std::string &text) {
    WordNode *node = WordAt(context, first);
    if (node == nullptr)
        return;
    rupair::SetSingleVariant(*node, kFixedTextParadigm, 0,
                             text.substr(0, kVariantTextLength).c_str());
    SetCode(context, first, kTimeAdverbCode);
    // The index stays at first + 1 because each deletion moves the following words down by one.
    // With first 2 and last 5, three deletions at 3 remove the old words 3, 4 and 5.
    for (int k = first + 1; k <= last; ++k)
        DeleteWord(context, first + 1);
    context.wordIndex = static_cast<std::int16_t>(first);
}

// Appends the first part of word from to word to; false, and nothing changed, when the item
// of word to has no room left for it.
bool AppendFirstVariant(TranslationContext &context, int from, int to) {
    // The room test comes before the change, so callers delete the source word only after a true
    // result and no text is lost when the item is full.
    WordNode *target = WordAt(context, to);
    rupair::ReadingVariant *part = FirstVariantOf(context, from);
    if (target == nullptr || part == nullptr || !rupair::HasRoomForPart(*target, part->text.data()))
        return false;
    const rupair::ReadingVariant copy = *part;
    rupair::AddVariantToFirstReading(*target, copy.paradigm, copy.form, copy.text.data(), 1,
                                     Markers());
    return true;
}

// The English preposition of a time expression by the identifier letter of
// the preposition before the digit token.
struct TimePreposition {
    // Compared with position 3 of the preposition's code.
    unsigned char identifier;
    const char *text;
    // Handed to the caller as the till flag, which lets RecognizeDigitToken join a "till" part to
    // the time expression before it.
    std::int16_t till;
};

constexpr TimePreposition kTimePrepositions[] = {
    {'t', "from ", 0},
    {'c', "from ", 0},
    {'k', "by ", 0},
    {'n', "on ", 0},
    {platform::oem866("в")[0], "at ", 0},
    {kDayMark, "till ", 1},
    {platform::oem866("ф")[0], "till ", 1},
};

// Accepts digits mixed with comma, period, colon and hyphen: "12:30" and "1,5" pass, "5th" fails
// at the 't', and an empty token fails at once.
bool IsDigitTokenText(const char *token) {
    if (*token == 0)
        return false;
    for (const char *p = token; *p != 0; ++p)
        if (!((*p >= '0' && *p <= '9') || InSet(static_cast<unsigned char>(*p), ",.:-")))
            return false;
    return true;
}

} // namespace

// Turns a word into finished English: one reading is kept and each of its parts is replaced by the
// form generated from its paradigm and form number. Merges call it before TextOf so that they join
// inflected text rather than the base form. Parts already fixed are skipped, so a second call does
// not inflect them again.
void FixWord(TranslationContext &context, int number) {
    WordNode *node = WordAt(context, number);
    if (node == nullptr)
        return;
    rupair::KeepFirstReading(*context.words, static_cast<std::int16_t>(number), nullptr);
    rupair::WordReading *reading = node->Reading(0);
    for (int v = 0; reading != nullptr && v < reading->GetCount(); ++v) {
        rupair::ReadingVariant *variant = reading->Variant(v);
        if (variant->paradigm == kFixedTextParadigm)
            continue;
        char formed[kVariantTextLength + 1] = {};
        GenerateWordForm(context, variant->text.data(), variant->paradigm, variant->form, formed);
        rupair::CopyString(formed, variant->text.data(), kVariantTextLength);
        // Marking the part as fixed text with form 0 keeps the finished form from being inflected
        // a second time.
        variant->paradigm = kFixedTextParadigm;
        variant->form = 0;
    }
}

// An hour is a word of class 'h', 'a' or 'n' marked 'h' at position 5, or a bare number.
// IsDayNumber differs only in the mark it wants, so a bare number such as 5 passes both.
std::int16_t IsHourNumber(TranslationContext &context, int index) {
    const unsigned char first = CodeOf(context, index, rupair::kCodeClass);
    const unsigned char fifth = CodeOf(context, index, 5);
    return static_cast<std::int16_t>((InSet(first, "han") && fifth == 'h') ||
                                     (first == 'h' && fifth == '0'));
}

std::int16_t IsDayNumber(TranslationContext &context, int index) {
    const unsigned char first = CodeOf(context, index, rupair::kCodeClass);
    const unsigned char fifth = CodeOf(context, index, 5);
    return static_cast<std::int16_t>((InSet(first, "han") && fifth == kDayMark) ||
                                     (first == 'h' && fifth == '0'));
}

// The text is built from the preposition and the word at start + 1, while the words up to
// wordIndex are removed. RecognizeDigitToken passes the word just before the cursor, so exactly
// two words become one. The flag is cleared first, so each early return leaves it 0.
void MergePrepositionWithTime(TranslationContext &context, int start, std::int16_t *tillFlag) {
    *tillFlag = 0;
    if (!IsPreposition(context, start) || WordAt(context, start + 1) == nullptr)
        return;
    const unsigned char identifier = CodeOf(context, start, 3);
    const TimePreposition *found = nullptr;
    for (const TimePreposition &row : kTimePrepositions)
        if (row.identifier == identifier)
            found = &row;
    if (found == nullptr)
        return;
    std::string text = found->text;
    // A clock time takes "at" where other tokens after this preposition take "on": "12:30" gives
    // "at 12:30", while "12.05" gives "on 12.05".
    if (identifier == 'n' && std::strchr(WordAt(context, start + 1)->tokenText.data(), ':'))
        text = "at ";
    MergeIntoTimeWord(context, start, context.wordIndex, text + TextOf(context, start + 1));
    *tillFlag = found->till;
}

std::int16_t RecognizeDigitToken(TranslationContext &context) {
    const int i = context.wordIndex;
    WordNode *node = WordAt(context, i);
    if (node == nullptr || (node->tokenClass != 'H' && node->tokenClass != 'N') ||
        !IsDigitTokenText(node->tokenText.data()))
        return 0;
    const std::size_t n = std::strlen(node->tokenText.data());
    // A digit token right after another number of class 'h' becomes a further part of that word,
    // so "10" followed by "000" ends as one word with two parts. The joined word is not tried as a
    // clock time or date afterwards.
    if (i > 1 && CodeOf(context, i - 1, rupair::kCodeClass) == 'h' &&
        CodeOf(context, i - 1, rupair::kCodeQuote) == ' ' &&
        AppendFirstVariant(context, i, i - 1)) {
        DeleteWord(context, i);
        context.wordIndex = static_cast<std::int16_t>(i - 1);
        return 1;
    }
    if (std::strchr(node->tokenText.data(), ',') != nullptr)
        node->codeString[3] = ',';
    bool tillMerged = false;
    for (const char separator : {'.', '-', ':'}) {
        // The cursor and the word are read again for each separator because a merge moves the
        // cursor to the preposition's place and deletes the digit token. From then on node must
        // not be used, while n still holds the digit token's length.
        const int current = context.wordIndex;
        WordNode *word = WordAt(context, current);
        if (word == nullptr)
            break;
        const std::int16_t at = rupair::CharPos(separator, word->tokenText.data());
        // In the four accepted pairs, length and separator position differ by 2 or by 5, so the
        // tail has one of two fixed sizes. A three-character token such as "1.5" is left alone.
        const bool shaped = (at == 2 && (n == 4 || n == 7)) || (at == 3 && (n == 5 || n == 8));
        if (shaped && current > 1 && IsPreposition(context, current - 1)) {
            std::int16_t till = 0;
            MergePrepositionWithTime(context, current - 1, &till);
            tillMerged = tillMerged || till == 1;
        }
    }
    const int current = context.wordIndex;
    // The "from" half was merged when the cursor stood on its own digit token. Now that the "till"
    // half is one word too, "from 10.00" and "till 12.30" become two parts of a single adverbial.
    if (tillMerged && IsTimeExpression(context, current) && current > 1 &&
        IsTimeExpression(context, current - 1) &&
        AppendFirstVariant(context, current, current - 1)) {
        DeleteWord(context, current);
        context.wordIndex = static_cast<std::int16_t>(current - 1);
    }
    const int c = context.wordIndex;
    // The bound keeps c - 3 at 1 or above. The four words preposition, hour, conjunction-class
    // word 'c' and time expression collapse into one, whose text starts with "between".
    if (c > 3 && IsTimeExpression(context, c) && IsPreposition(context, c - 3) &&
        IsHourNumber(context, c - 2) == 1 && CodeOf(context, c - 1, rupair::kCodeClass) == 'c')
        MergeIntoTimeWord(context, c - 3, c,
                          "between " + TextOf(context, c - 2) + " " + TextOf(context, c - 1) + " " +
                              TextOf(context, c));
    return 1;
}

// The cursor stands on an hour word that closes the range, and the patterns below look back from
// it. The first pattern that fits ends the search, even if its text test then prevents a merge.
// The lower bounds on i keep the furthest word looked at from falling below 1.
void MergeHourRange(TranslationContext &context) {
    const int i = context.wordIndex;
    auto hour = [&](int k) { return IsHourNumber(context, k) == 1; };
    auto hourWordNotT = [&](int k) {
        return IsHourWord(context, k) && CodeOf(context, k, 2) != 't';
    };
    // Four words: "from", the start hour, "till", and the hour word with no number of its own.
    // Such a lone "hour" means one o'clock, so a start of 10 gives "from 10 o'clock till 1
    // o'clock".
    if (i > 3 && IsTillPreposition(context, i - 1) && (hour(i - 2) || IsHourWord(context, i - 2)) &&
        IsFromPreposition(context, i - 3)) {
        FixWord(context, i - 2);
        if (TextOf(context, i) == "hour")
            MergeIntoTimeWord(context, i - 3, i,
                              "from " + TextOf(context, i - 2) + " o'clock till 1 o'clock");
        return;
    }
    // The same range with an hour word after the start number as well. That word is dropped, since
    // the wording already supplies "o'clock".
    if (i >= 5 && IsTillPreposition(context, i - 1) && hour(i - 3) && IsHourWord(context, i - 2) &&
        IsFromPreposition(context, i - 4)) {
        FixWord(context, i - 3);
        if (TextOf(context, i) == "hour")
            MergeIntoTimeWord(context, i - 4, i,
                              "from " + TextOf(context, i - 3) + " o'clock till 1 o'clock");
        return;
    }
    // Here the end has its own number, and the hour word at the cursor serves both ends: from, 9,
    // till, 11, hour word gives "from 9 o'clock till 11 o'clock". A start that is just "hour" is
    // written as 1.
    if (i >= 5 && hour(i - 1) && IsTillPreposition(context, i - 2) &&
        (hour(i - 3) || hourWordNotT(i - 3)) && IsFromPreposition(context, i - 4)) {
        FixWord(context, i - 3);
        FixWord(context, i - 1);
        const std::string from = TextOf(context, i - 3) == "hour" ? "1" : TextOf(context, i - 3);
        MergeIntoTimeWord(context, i - 4, i,
                          "from " + from + " o'clock till " + TextOf(context, i - 1) + " o'clock");
        return;
    }
    // Both ends have a number and an hour word, six words in all. Both hour words are dropped in
    // favour of "o'clock".
    if (i >= 6 && hour(i - 1) && IsTillPreposition(context, i - 2) && hour(i - 4) &&
        hourWordNotT(i - 3) && IsFromPreposition(context, i - 5)) {
        FixWord(context, i - 4);
        FixWord(context, i - 1);
        MergeIntoTimeWord(context, i - 5, i,
                          "from " + TextOf(context, i - 4) + " o'clock till " +
                              TextOf(context, i - 1) + " o'clock");
        return;
    }
    // Five words with a joining word of class 'c' between the hours: 2, "and", 3 gives "between 2
    // and 3 o'clock".
    if (i >= 5 && IsPreposition(context, i - 4) && CodeOf(context, i - 4, 3) == '0' &&
        CodeOf(context, i - 4, 6) == '5' && hour(i - 3) &&
        CodeOf(context, i - 2, rupair::kCodeClass) == 'c')
        MergeIntoTimeWord(context, i - 4, i,
                          "between " + TextOf(context, i - 3) + " " + TextOf(context, i - 2) + " " +
                              TextOf(context, i - 1) + " o'clock");
}

void MergeDayAndMonth(TranslationContext &context) {
    const int i = context.wordIndex;
    if (i <= 1 || WordAt(context, i) == nullptr)
        return;
    // Taken before FixWord, because the month's word is deleted below and its name is needed again
    // when the start of a day range has no month of its own.
    const std::string month = TextOf(context, i);
    FixWord(context, i);
    FixWord(context, i - 1);
    std::string day = TextOf(context, i - 1);
    if (!day.empty() && day[0] == '"')
        day.erase(0, 1);
    const bool bare = IsBareNumber(context, i - 1);
    // A bare number gives "May 5", any other day number gives "the fifth of May". The bare test
    // above has to run before SetCode replaces the day's code with the month's.
    SetText(context, i - 1,
            bare ? TextOf(context, i) + " " + day : "the " + day + " of " + TextOf(context, i));
    WordNode *monthNode = WordAt(context, i);
    const char dayCase = static_cast<char>(CodeOf(context, i - 1, rupair::kCodeFeature));
    // The merged word takes the month's code but the day's case, since the day is what the
    // sentence governs. A day without a case ('0') gets 'j'.
    monthNode->codeString[rupair::kCodeFeature] = dayCase == '0' ? 'j' : dayCase;
    SetCode(context, i - 1, monthNode->codeString.data());
    WordAt(context, i - 1)->codeString[rupair::ru::numeral::kCompoundMark] =
        static_cast<char>(kMergedNumeral);
    DeleteWord(context, i);
    const int c = i - 1;
    context.wordIndex = static_cast<std::int16_t>(c);
    // Completes a day range once its end has a month. From, 5, till, "May 10" first gives the
    // start the same month, then becomes "from May 5 till May 10". A start of class 'n' keeps its
    // text as it is.
    if (c > 3 && IsTillPreposition(context, c - 1) &&
        (IsDayNumber(context, c - 2) == 1 || HasMonthFeature(context, c - 2)) &&
        IsFromPreposition(context, c - 3)) {
        FixWord(context, c - 2);
        if (CodeOf(context, c - 2, rupair::kCodeClass) != 'n') {
            const std::string from = TextOf(context, c - 2);
            SetText(context, c - 2,
                    IsBareNumber(context, c - 2) ? month + " " + from
                                                 : "the " + from + " of " + month);
        }
        MergeIntoTimeWord(context, c - 3, c,
                          "from " + TextOf(context, c - 2) + " till " + TextOf(context, c));
    }
}

void MergeYearWord(TranslationContext &context) {
    const int i = context.wordIndex;
    if (i <= 1 || WordAt(context, i) == nullptr)
        return;
    const std::string number = TextOf(context, i - 1);
    // Four digits beginning with 1 or 2 count as a year: 1995 passes, 995 and 3000 do not.
    // Anything else needs the merged-numeral mark, as a year spelled out in several words has.
    const bool year = IsBareNumber(context, i - 1) && number.size() == 4 &&
                      (number[0] == '1' || number[0] == '2') &&
                      number.find_first_not_of("0123456789") == std::string::npos;
    if (!year) {
        if (CodeOf(context, i - 1, 2) != kMergedNumeral)
            return;
        FixWord(context, i - 1);
    }
    SetCode(context, i - 1, WordAt(context, i)->codeString.data());
    // Set after SetCode, which has just overwritten the number's code with that of the year word.
    WordAt(context, i - 1)->codeString[rupair::ru::numeral::kCompoundMark] =
        static_cast<char>(kMergedNumeral);
    DeleteWord(context, i);
    context.wordIndex = static_cast<std::int16_t>(i - 1);
}

void AppendYearToDate(TranslationContext &context) {
    const int i = context.wordIndex;
    WordNode *year = WordAt(context, i);
    if (i <= 1 || year == nullptr ||
        !(IsTimeExpression(context, i - 1) || HasMonthFeature(context, i - 1)))
        return;
    FixWord(context, i - 1);
    // The date is fixed first so that the comma follows its finished form: "May 5" becomes "May
    // 5,".
    SetText(context, i - 1, TextOf(context, i - 1) + ",");
    WordNode *date = WordAt(context, i - 1);
    // The parts of all readings of the year go into the date's first reading with their own
    // paradigm and form, so they can still be inflected. The year's word is deleted only after
    // they have been copied.
    for (int r = 0; r < year->GetCount(); ++r) {
        rupair::WordReading *reading = year->Reading(r);
        for (int v = 0; v < reading->GetCount(); ++v) {
            const rupair::ReadingVariant *part = reading->Variant(v);
            rupair::AddVariantToFirstReading(*date, part->paradigm, part->form, part->text.data(),
                                             1, Markers());
        }
    }
    DeleteWord(context, i);
    context.wordIndex = static_cast<std::int16_t>(i - 1);
}

// Joins the number word at the cursor with the one before it. The pass reaches longer numerals
// step by step: "two" and "hundred" become one word, which the next number word can then take in.
void MergeCompoundNumeral(TranslationContext &context) {
    const int i = context.wordIndex;
    WordNode *node = WordAt(context, i);
    if (node == nullptr || !InSet(CodeOf(context, i, kClassPos), "nah"))
        return;
    WordNode *before = WordAt(context, i - 1);
    // The null test comes first so that the code of a missing word is not consulted. The two
    // negated conditions keep a number written in digits apart from a neighbour marked as a day
    // number, in either order. Otherwise the word before must itself be a number marked as hour or
    // day, or be of class 'h'.
    const bool joins =
        before != nullptr &&
        !(CodeOf(context, i - 1, kClassPos) == 'h' && before->tokenClass == 'H' &&
          CodeOf(context, i, 5) == kDayMark) &&
        !(CodeOf(context, i, kClassPos) == 'h' && node->tokenClass == 'H' &&
          CodeOf(context, i - 1, 5) == kDayMark) &&
        ((InSet(CodeOf(context, i - 1, kClassPos), "na") &&
          (CodeOf(context, i - 1, 5) == 'h' || CodeOf(context, i - 1, 5) == kDayMark)) ||
         CodeOf(context, i - 1, kClassPos) == 'h');
    if (joins) {
        // A sum of 79 is the largest accepted, which with the blank makes 80 characters. At the
        // limit both words stay separate and unchanged.
        if (TextOf(context, i - 1).size() + TextOf(context, i).size() >= kMaxNumeralText)
            return;
        FixWord(context, i - 1);
        // The earlier part is fixed but the last one keeps its paradigm and form, so the joined
        // text is still inflected at its end, as in "twenty five".
        SetText(context, i, TextOf(context, i - 1) + " " + TextOf(context, i));
        node->codeString[rupair::ru::numeral::kCompoundMark] = static_cast<char>(kMergedNumeral);
        // Must come before the deletion, because it reads the code of the word about to go. The
        // copy includes the class character itself.
        if (before->tokenClass == 'H' && node->codeString[rupair::kCodeQuote] == '(')
            std::memcpy(node->codeString.data(), before->codeString.data(), kClassPos + 1);
        DeleteWord(context, i - 1);
        context.wordIndex = static_cast<std::int16_t>(i - 1);
        return;
    }
    const std::string text = TextOf(context, i);
    // Reached when nothing was joined in front, so a lone "hundred" becomes "one hundred" while
    // "two hundred" does not gain a second number.
    if ((text == "hundred" || text == "thousand" || text == "million") &&
        (CodeOf(context, i, 3) == 'f' || CodeOf(context, i, 3) == 'm'))
        SetText(context, i, "one " + text);
}

void MergeNumberRange(TranslationContext &context) {
    const int i = context.wordIndex;
    // The cursor is on the word between two numbers, and the preposition stands two words back.
    // The bounds guarantee that both i - 2 and i + 1 exist.
    if (!(i > 2 && i < WordCount(context)) || IsHourNumber(context, i + 1) == 0 ||
        IsHourNumber(context, i - 1) == 0 || CodeOf(context, i - 2, kClassPos) != 'p' ||
        CodeOf(context, i - 2, 3) != 'w')
        return;
    FixWord(context, i - 1);
    FixWord(context, i);
    FixWord(context, i + 1);
    WordNode *node = WordAt(context, i);
    // Both numbers are copied into strings now, as their words are deleted at the end.
    const std::string low = TextOf(context, i - 1);
    const std::string high = TextOf(context, i + 1);
    rupair::AddVariantToFirstReading(*node, kFixedTextParadigm, 0, low.c_str(), 0, Markers());
    rupair::AddVariantToFirstReading(*node, kFixedTextParadigm, 0, "to", 1, Markers());
    rupair::AddVariantToFirstReading(*node, kFixedTextParadigm, 0, high.c_str(), 1, Markers());
    // Copies only the first 25 characters of the adverbial code; the class character is set
    // separately and the remaining positions keep the word's own values.
    std::memcpy(node->codeString.data(), kTimeAdverbCode, 25);
    node->codeString[kClassPos] = 'd';
    // Indexes shift with each deletion. With i = 3, deleting 1 twice removes the preposition and
    // the low number, the middle word is then 1 and the high number 2, so the last call deletes 2
    // and the cursor ends at 1.
    DeleteWord(context, i - 2);
    DeleteWord(context, i - 2);
    DeleteWord(context, i - 1);
    context.wordIndex = static_cast<std::int16_t>(i - 2);
}

// Digit tokens are tried first and end the step even when nothing was merged. For the rest,
// position 5 of the code picks the merge, and the word before the cursor is checked before dates
// and hours are tried.
void RecognizeDateTime(TranslationContext &context) {
    if (RecognizeDigitToken(context) == 1)
        return;
    const int i = context.wordIndex;
    if (WordAt(context, i) == nullptr)
        return;
    switch (CodeOf(context, i, 5)) {
    case '1':
        MergeNumberRange(context);
        break;
    case 'h':
    case kDayMark:
        MergeCompoundNumeral(context);
        break;
    case kMonthMark:
        if (i > 1 && IsDayNumber(context, i - 1) == 1)
            MergeDayAndMonth(context);
        break;
    case kHourWordMark:
        if (i > 1 && (IsHourNumber(context, i - 1) == 1 || IsPreposition(context, i - 1)))
            MergeHourRange(context);
        break;
    case kYearMark:
        if (i > 1 && IsDayNumber(context, i - 1) == 1) {
            MergeYearWord(context);
            // Read again because MergeYearWord moves the cursor back when it merges. For "May 5",
            // 1995 and the year word at 3, the cursor comes to 2, word 1 is the date, and the
            // result is "May 5, 1995" at 1.
            const int c = context.wordIndex;
            if (c >= 2 && (IsTimeExpression(context, c - 1) || HasMonthFeature(context, c - 1)))
                AppendYearToDate(context);
        }
        break;
    default:
        break;
    }
}

} // namespace rexlat
