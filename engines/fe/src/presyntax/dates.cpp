// Dates and years of the per-item chain.
#include "dates.h"

#include "char_class_table.h"
#include "combine_variants.h"
#include "data_files.h"
#include "expression_support.h"
#include "keep_readings.h"
#include "pass_standins.h"
#include "quoted_names.h"

#include "platform/oem_literal.h"
#include "vocab32/text_routines.h"

#include <cstring>

namespace fexlat {

using namespace expr;

namespace {

constexpr char kDayOfMonthCodes[] = "n00a0cq0l0";
constexpr char kNumericDateCodes[] = "n00z0cq0m0";
constexpr char kYearCodes[] = "n00z0iq0m0";
// The run of blanks is part of the template, since it fixes where the closing 'd' falls. Both
// rules that write it pass a length of 28.
constexpr char kAdverbialYearCodes[] = "d00b000000                 d";
constexpr char kEmptyPrepositionCodes[] = "p000000000";
// Separators and conjunctions between two numbers or dates.
constexpr char kSeparators[] = "//-,c|";
// Converted to code page 850 because AddRelativeYear compares it byte by byte with the source
// word, and the "é" has to be the same byte in both.
constexpr auto kPasse = platform::oem850("passé");

bool Digit(unsigned char c) {
    return (kCharClassTable[c] & kClassDigit) != 0;
}
// Every character of the text is a digit (the digit flag also takes a few currency signs,
// which no year or day holds).
bool AllDigits(const char *text) {
    for (; *text != 0; ++text)
        if (*text < '0' || *text > '9')
            return false;
    return true;
}

bool Num(TranslationContext &c, P k) {
    return HasH(c, k) || A3(c, k) == 'x';
}
bool Dig(TranslationContext &c, P k) {
    return ItemAt(c, k) != nullptr && Digit(static_cast<unsigned char>(FirstText(c, k)[0]));
}
// Checks length and kind but not the characters, so rules that need a real year also call Year.
bool H4(TranslationContext &c, P k) {
    return FirstTextLength(c, k) == 4 && Kind(c, k) == 'H';
}
// A year from 1001 to 2999, written with four digits.
bool Year(TranslationContext &c, P k) {
    // Comparing the strings gives the same order as comparing the numbers, because the text has
    // exactly four digits. Both limits are excluded: "1000" and "3000" fail, "1001" and "2999"
    // pass.
    const char *text = FirstText(c, k);
    return ItemAt(c, k) != nullptr && FirstTextLength(c, k) == 4 && AllDigits(text) &&
           std::strcmp(text, "1000") > 0 && std::strcmp(text, "3000") < 0;
}
// A year of two digits from 01 to 98.
bool ShortYear(TranslationContext &c, P k) {
    const char *text = FirstText(c, k);
    return ItemAt(c, k) != nullptr && FirstTextLength(c, k) == 2 && AllDigits(text) &&
           std::strcmp(text, "00") > 0 && std::strcmp(text, "99") < 0;
}
bool AnyYear(TranslationContext &c, P k) {
    return Year(c, k) || ShortYear(c, k);
}
// Code 28 set to 'h' marks an item that has already taken in its number or date. DateRange and
// AddRelativeYear accept it as proof of that, as the number is no longer a separate item.
bool Marked(TranslationContext &c, P k) {
    return CodeAt(c, k, 28) == 'h';
}
void Mark(TranslationContext &c, P k) {
    SetCodeAt(c, k, 28, 'h');
}
// A year written in digits can carry the first of these codes too, which is why DayAndMonth and
// AfterCurrentWord also check the kind of the item.
bool IsYearNoun(TranslationContext &c, P k) {
    const unsigned char n2 = N2(c, k);
    return n2 == 'i' || n2 == 0xA8;
}

// The year at k+1 behind a comma at the end of k; refused when it would not fit.
bool AttachYear(TranslationContext &c, P k) {
    // Nothing is changed before this test, so on false both items are as they were. On success
    // "May 3" and "1998" become "May 3, 1998" at k, and the year's own item is gone.
    if (!JoinFits(c, k, At(k, 1)))
        return false;
    char year[feframework::kText86 + 1];
    vocab32::CopyStringMax(FirstText(c, At(k, 1)), year, feframework::kText86);
    ConcatOntoLastPart(c, k, ",");
    Append(c, k, year);
    RemoveInto(c, At(k, 1), k);
    return true;
}

// The English ordinal suffix of the digits by their last one: 1-st, 2-nd, 3-rd, else -th.
const char *SuffixOfLastDigit(char last) {
    // Numbers in the teens are left to the callers, which choose "-th" before asking here: 21
    // gives "21-st", but 11 must give "11-th".
    return last == '1' ? "-st" : last == '2' ? "-nd" : last == '3' ? "-rd" : "-th";
}

// What a rule tells RecognizeDates to do next: FRules lets the closing rules run, while Stop ends
// the work on this item.
enum class Next { Stop, FRules, PrepositionStage };

// R1 and R2: "de" N "à" M before a unit or a month.
bool Ranges(TranslationContext &c, P &j) {
    // The pattern takes five items, and the strict comparison guarantees that the fifth, the unit
    // or month, exists.
    if (!(At(j, 3) < Count(c) && P1(c, j) == 'd' && Num(c, At(j, 1)) && P1(c, At(j, 2)) == 'a' &&
          Num(c, At(j, 3)) && JoinFits(c, j, At(j, 4))))
        return false;
    const unsigned char n2 = N2(c, At(j, 4));
    if (InSet("mhi", n2)) {
        SetLiteral(c, j, "from");
        SetLiteral(c, At(j, 2), "to");
        SetNounFormWhereDefined(c, At(j, 4), 2);
        // Five items need four merges. Each joins the item at j into its neighbour and leaves the
        // result at j, so the index does not change.
        for (int k = 0; k < 4; ++k)
            MergeIntoNext(c, j);
        RenderVariantForms(c, j);
        Mark(c, j);
        return true;
    }
    if (n2 != 'c')
        return false;
    // Done while the number is still a separate item before the month, since AddRelativeYear looks
    // for it there. It removes a word behind the month, so the indexes of the range stay valid.
    AddRelativeYear(c, At(j, 4));
    // After such an adverb the two numbers are alternatives, not a range: "de" stays a separate
    // item, and the two numbers and the month become one item, "3 or 5" and the month, at the next
    // place.
    if (j > 1 && InSet("dh", D1(c, At(j, -1)))) {
        MergeIntoNext(c, At(j, 3));
        Prepend(c, At(j, 3), "or");
        Remove(c, At(j, 2));
        MergeIntoNext(c, At(j, 1));
        j = At(j, 1);
        Mark(c, j);
        return true;
    }
    DropVariantsMarkedA1(c, At(j, 4));
    // This call sees the number and the "de" before "à", so it writes both "from" and "to" or
    // "till". It has to run before the merges, which remove those neighbours.
    TranslateDatePreposition(c, At(j, 2), At(j, 4));
    MergeIntoNext(c, At(j, 2));
    MergeIntoNext(c, At(j, 1));
    // "from" is copied in front of the numbers, and its old item then becomes an empty
    // preposition. The range ends up as two items, the empty one at j and the whole phrase behind
    // it.
    Combine(c, j, At(j, 1), At(j, 1));
    SetLiteral(c, j, "@");
    presyntax::WriteCodeTemplate(c, j, kEmptyPrepositionCodes, 10);
    MergeIntoNext(c, At(j, 1));
    RenderVariantForms(c, At(j, 1));
    j = At(j, 1);
    Mark(c, j);
    SetCodeAt(c, j, 25, 'p');
    // The year joins without a comma here, unlike in AttachYear: "from 3 to 5 May 1998".
    if (j < Count(c) && N2(c, j) == 'c' && Year(c, At(j, 1)) && JoinFits(c, j, At(j, 1))) {
        char year[feframework::kText86 + 1];
        vocab32::CopyStringMax(FirstText(c, At(j, 1)), year, feframework::kText86);
        Append(c, j, year);
        Remove(c, At(j, 1));
    }
    return true;
}

// The day before a month: an ordinal, or a number written with one or two digits (a longer
// number is no day).
bool DayNumberBefore(TranslationContext &c, P j) {
    const P d = At(j, -1);
    return A3(c, d) == 'x' || (HasH(c, d) && Dig(c, d) && FirstTextLength(c, d) <= 2);
}

// R3: a day number and «courant»: a day of the current month.
void CurrentMonth(TranslationContext &c, P &j) {
    if (!(j > 1 && N3(c, j) == 'C' && DayNumberBefore(c, j) && JoinFits(c, At(j, -1), j)))
        return;
    // The word for the current month disappears and the day number stays, now with the codes of a
    // day of the month: "3 courant" becomes "3 inst.".
    RemoveInto(c, j, At(j, -1));
    j = At(j, -1);
    presyntax::WriteCodeTemplate(c, j, kDayOfMonthCodes, 20);
    Append(c, j, "inst.");
}

// R4: a day and a month, month first, with the year before or after it.
bool DayAndMonth(TranslationContext &c, P &j) {
    if (!(j >= 2 && N2(c, j) == 'c' && DayNumberBefore(c, j)))
        return false;
    // An article before the day and a possible verb after the month stop the rule, unless a
    // preposition stands in front of the article.
    if (j > 2 && HasT(c, At(j, -2)) && j < Count(c) && HasV(c, At(j, 1)) &&
        (j < 4 || !HasP(c, At(j, -3))))
        return false;
    if (!JoinFits(c, At(j, -1), j))
        return false;
    KeepReadingN(c, j);
    if (HasA(c, At(j, -1)))
        KeepReadingA(c, At(j, -1));
    P d = At(j, -1);
    KeepFirst(c, j);
    // Two days that share a month, each with its article, as in "3 ou le 5 mai". The second
    // article is removed and the conjunction and first day are merged into the second day, so
    // three items disappear and both indexes drop by three.
    if (d > 3 && HasT(c, At(d, -1)) && C1(c, At(d, -2)) == 'u' &&
        CodeAt(c, At(d, -3), 1) == CodeAt(c, d, 1) && JoinFits(c, At(d, -3), j)) {
        Remove(c, At(d, -1));
        MergeIntoNext(c, At(d, -2));
        MergeIntoNext(c, At(d, -3));
        d = At(d, -3);
        j = At(j, -3);
    }
    Mark(c, j);
    // The month is given first and the day second, which turns "3 mai" into "May 3".
    Combine(c, j, d, j);
    RemoveInto(c, d, j);
    j = At(j, -1);
    NeutralizeGender(c, j, 'n');
    RenderVariantForms(c, j);
    // A year in front is swapped with the date so that it stands behind it, where AttachYear
    // expects it. j follows the date to its new place.
    if (j > 1 && Kind(c, At(j, -1)) == 'H' && N2(c, At(j, -1)) == 'i') {
        c.lexColl->SwapTerms(At(j, -1), j);
        j = At(j, -1);
        AttachYear(c, j);
    } else if (j < Count(c) && AnyYear(c, At(j, 1))) {
        AttachYear(c, j);
    }
    return true;
}

// R5: dd.mm.yyyy, dd/mm/yy, d.mm.yyyy, d/mm/yy.
bool NumericDate(TranslationContext &c, P j) {
    if (j < 2 || ItemAt(c, j) == nullptr)
        return false;
    const char *text = FirstText(c, j);
    const int n = FirstTextLength(c, j);
    // The length shows how many digits the day has: 8 or 10 characters mean two, 7 or 9 mean one.
    // Other lengths are no date.
    const int first = n == 8 || n == 10 ? 2 : n == 7 || n == 9 ? 1 : -1;
    if (first < 0)
        return false;
    // The month has two digits, so the second separator is three characters on: in "3/05/98" they
    // are at 1 and 4, in "03.05.1998" at 2 and 5.
    const int second = first + 3;
    const char separator = text[first];
    if ((separator != '.' && separator != '/') || text[second] != separator)
        return false;
    // The day, month and year are digits: a date of letters is none.
    for (int i = 0; i < n; ++i)
        if (i != first && i != second && (text[i] < '0' || text[i] > '9'))
            return false;
    presyntax::WriteCodeTemplate(c, j, kNumericDateCodes, 20);
    return true;
}

// R6: a year after a preposition, or enclosed in commas with it.
bool YearAfterPreposition(TranslationContext &c, P &j, Next &next) {
    if (!((H4(c, j) && Year(c, j)) || IsYearNoun(c, j)))
        return false;
    // With a possible verb or noun before it, or a noun after it, the number may be a plain count,
    // so the rule refuses and YearAfterC gets its turn.
    if (j > 1 && (HasV(c, At(j, -1)) || HasN(c, At(j, -1))))
        return false;
    if (j < Count(c) && HasN(c, At(j, 1)))
        return false;
    next = Next::FRules;
    const char *text = FirstText(c, j);
    for (int i = 0; i < 4; ++i) {
        // A year noun spelled in letters also reaches this point. It counts as handled, but Stop
        // keeps the closing rules from running on it.
        if (!Digit(static_cast<unsigned char>(text[i]))) {
            next = Next::Stop;
            return true;
        }
    }
    if (j > 1 && P1(c, At(j, -1)) != 'd')
        TranslateDatePreposition(c, At(j, -1), j);
    if (Kind(c, j) == 'H')
        presyntax::WriteCodeTemplate(c, j, kYearCodes, 20);
    // Comma, preposition, year and comma become one adverbial item. With the year at 4, removing
    // the preposition puts it at 3, removing the first comma puts it at 2, and the last comma is
    // then at 3.
    if (j > 2 && CodeAt(c, At(j, -2), 1) == ',' && HasP(c, At(j, -1)) && j < Count(c) &&
        CodeAt(c, At(j, 1), 1) == ',' && JoinFits(c, At(j, -2), At(j, 1))) {
        KeepReadingP(c, At(j, -1));
        char preposition[feframework::kText86 + 1];
        // The preposition's text is copied before its item is removed, after
        // TranslateDatePreposition has had its chance to set the English word.
        vocab32::CopyStringMax(FirstText(c, At(j, -1)), preposition, feframework::kText86);
        Prepend(c, j, preposition);
        Remove(c, At(j, -1));
        j = At(j, -1);
        presyntax::WriteCodeTemplate(c, j, kAdverbialYearCodes, 28);
        Prepend(c, j, ",");
        Append(c, j, ",");
        Remove(c, At(j, -1));
        j = At(j, -1);
        Remove(c, At(j, 1));
    }
    return true;
}

// R7: four digits after a preposition of sub-class 'c'.
void YearAfterC(TranslationContext &c, P &j) {
    if (!(H4(c, j) && (j == Count(c) || IsYearNoun(c, At(j, 1)) || !HasN(c, At(j, 1))) && j > 1 &&
          P1(c, At(j, -1)) == 'c'))
        return;
    // The preposition is removed and the year takes over as an adverbial, so j moves down with it.
    Remove(c, At(j, -1));
    j = At(j, -1);
    presyntax::WriteCodeTemplate(c, j, kAdverbialYearCodes, 28);
}

bool NumberLikeOrMonth(TranslationContext &c, P k) {
    return HasA(c, k) || HasH(c, k) || N2(c, k) == 'c';
}

// «le» before a date with no preposition: English writes no article before the month and day.
// Behind a verb the date is an adverbial and takes "on" («Il travaille le 3 mai» "He works on
// May 3"); elsewhere the article is emptied («Le 3 mai.» "May 3.").
void DateArticle(TranslationContext &c, P g) {
    const Term *article = ItemAt(c, At(g, -1));
    if (g < 2 || article == nullptr || !HasT(c, At(g, -1)) || HasP(c, At(g, -1)))
        return;
    const char *word = presyntax::SourceText(*article);
    // An exact comparison of the source word, so other articles are left as they are.
    if (std::strcmp(word, "le") != 0 && std::strcmp(word, "Le") != 0)
        return;
    if (g > 2 && HasV(c, At(g, -2))) {
        SetLiteral(c, At(g, -1), "on");
        return;
    }
    SetLiteral(c, At(g, -1), "@");
    SetCodeAt(c, At(g, -1), 3, 't');
}

// The preposition before a day and month or a numeric date.
Next PrepositionStage(TranslationContext &c, P &j) {
    P g = j;
    // In a range with two articles both are removed, the later one first so that the earlier index
    // stays valid. With the second date at 6, it ends at 4, and the next test then recognises the
    // range.
    if (g > 5 && HasT(c, At(g, -1)) && P1(c, At(g, -2)) == 'a' && NumberLikeOrMonth(c, At(g, -3)) &&
        HasT(c, At(g, -4)) && P1(c, At(g, -5)) == 'd') {
        Remove(c, At(g, -1));
        Remove(c, At(g, -4));
        g = At(g, -2);
        j = g;
    }
    // The second date of a range keeps its prepositions untranslated here, because DateRange among
    // the closing rules handles both together.
    if (g > 3 && P1(c, At(g, -1)) == 'a' && NumberLikeOrMonth(c, At(g, -2)) &&
        P1(c, At(g, -3)) == 'd')
        return Next::FRules;
    // On the first date of a range nothing is done yet; the range is settled when the second date
    // is reached.
    if (g > 1 && P1(c, At(g, -1)) == 'd' && g < Count(c) && P1(c, At(g, 1)) == 'a')
        return Next::Stop;
    if (g > 2 && P1(c, At(g, -2)) == 'd' && HasT(c, At(g, -1)) && g < Count(c) &&
        P1(c, At(g, 1)) == 'a')
        return Next::Stop;
    if (g > 1 && HasP(c, At(g, -1))) {
        TranslateDatePreposition(c, At(g, -1), g);
        return Next::FRules;
    }
    // The preposition alone carries the meaning in English, so the article between it and the date
    // is removed after the translation.
    if (g > 2 && HasP(c, At(g, -2)) && HasT(c, At(g, -1))) {
        TranslateDatePreposition(c, At(g, -2), g);
        Remove(c, At(g, -1));
        j = At(j, -1);
        return Next::Stop;
    }
    DateArticle(c, g);
    return Next::FRules;
}

// Removes the item before p when it has a t reading; true when it did.
bool RemoveArticleBefore(TranslationContext &c, P p) {
    if (p > 1 && HasT(c, At(p, -1))) {
        Remove(c, At(p, -1));
        return true;
    }
    return false;
}

// F1 to F3: «le mois de mai», «le jour de lundi», «jour de lundi». True when one fired.
bool DayAndMonthNouns(TranslationContext &c, P &j) {
    if (j > 3 && N2(c, j) == 'c' && N3(c, j) == 'q' && P1(c, At(j, -1)) == 'd' &&
        N2(c, At(j, -2)) == 'g') {
        // Removed from the back, so the second index is still right. For "le mois de mai" with the
        // month at 4, items 3 and 2 go, then the article at 1, and the month ends at 1.
        Remove(c, At(j, -1));
        Remove(c, At(j, -2));
        j = At(j, -2);
        if (RemoveArticleBefore(c, j))
            j = At(j, -1);
        // A second month in the list loses its "de" as well, so month, separator and month stand
        // next to each other, as TwoMonths needs for a conjunction.
        if (At(j, 2) < Count(c) && InSet(kSeparators, CodeAt(c, At(j, 1), 1)) &&
            P1(c, At(j, 2)) == 'd' && N2(c, At(j, 3)) == 'c')
            Remove(c, At(j, 2));
        return true;
    }
    const Term *dayNoun = ItemAt(c, At(j, -3));
    if (j >= 4 && N2(c, j) == 'b' && HasT(c, At(j, -1)) && P1(c, At(j, -2)) == 'd' &&
        dayNoun != nullptr && presyntax::SourceText(*dayNoun)[0] == 'j' &&
        (N2(c, At(j, -3)) == 'j' || N2(c, At(j, -3)) == 0xEE)) {
        Remove(c, At(j, -2));
        Remove(c, At(j, -3));
        // j now stands on the article that was in front of the weekday, with the weekday just
        // behind it.
        j = At(j, -3);
        if (RemoveArticleBefore(c, j))
            j = At(j, -1);
        return true;
    }
    if (j >= 3 && N2(c, j) == 'b' && P1(c, At(j, -1)) == 'd' && N2(c, At(j, -2)) == 'j') {
        Remove(c, At(j, -1));
        Remove(c, At(j, -2));
        j = At(j, -2);
        if (RemoveArticleBefore(c, j))
            j = At(j, -1);
        return true;
    }
    return false;
}

// F4: numbers before a noun that takes ordinals get -st, -nd, -rd or -th.
void OrdinalLoop(TranslationContext &c, P &j) {
    // Works backwards through a list of numbers. With "1", a comma, "2" and the noun at 4, the
    // noun takes "2-nd" and moves to 3, takes the comma and moves to 2, then takes "1-st" and ends
    // at 1.
    for (;;) {
        const P number = At(j, -1);
        if (!JoinFits(c, number, j))
            return;
        const Term *term = ItemAt(c, number);
        const char *digits = term->baseForm.data();
        const auto length = static_cast<int>(std::strlen(digits));
        KeepFirst(c, number);
        if (MayBeMasculine(c, j, 'n') && HasH(c, number) && length > 0) {
            const char last = digits[length - 1];
            // A '1' before the last digit forces "-th": 12 and 112 get it, while 22 gets "-nd".
            const bool teen = length > 1 && digits[length - 2] == '1';
            ConcatOntoLastPart(c, number, teen ? "-th" : SuffixOfLastDigit(last));
        }
        MergeIntoNext(c, number);
        j = number;
        Mark(c, j);
        if (!(j >= 3 && InSet(kSeparators, CodeAt(c, At(j, -1), 1)) && Num(c, At(j, -2)) &&
              JoinFits(c, At(j, -1), j)))
            return;
        MergeIntoNext(c, At(j, -1));
        j = At(j, -1);
    }
}

// F7: a year noun before four digits.
void YearAfterYearNoun(TranslationContext &c, P &j) {
    const P noun = At(j, -1);
    if (!JoinFits(c, noun, j))
        return;
    if (j < 3 || !(HasA(c, At(j, -2)) || HasS(c, At(j, -2)))) {
        // The gender of the year noun picks the wording: a feminine noun gives "1998's", any other
        // "year 1998".
        if (MayBeFeminine(c, noun, 'n')) {
            if (feframework::VariantPart *part = ItemAt(c, j)->GetVariantPart(0, 0))
                vocab32::ConcatStringsMax(part->text, "'s", part->text, feframework::kText86);
        } else {
            Prepend(c, j, "year");
        }
        // The number's item takes over the noun's codes, so later rules treat it as the year noun.
        // Mark comes after the copy, which would otherwise overwrite code 28.
        std::memcpy(ItemAt(c, j)->codes.data(), ItemAt(c, noun)->codes.data(), 30);
        Mark(c, j);
        RemoveInto(c, noun, j);
        j = noun;
    } else {
        // With an adjective or similar word before it the noun has to stay, so the year is joined
        // behind it with "of".
        Append(c, noun, "of");
        Combine(c, noun, j, noun);
        RemoveInto(c, j, noun);
        j = noun;
    }
    // The index steps back to the word before the year, and if that is an article it is emptied.
    if (j > 1)
        j = At(j, -1);
    if (j != 0 && HasT(c, j)) {
        SetLiteral(c, j, "@");
        SetCodeAt(c, j, 3, 't');
    }
}

// F8: «au 3 de la rue», «le 21 du mois»: the number with its ordinal suffix.
bool OrdinalBeforeNoun(TranslationContext &c, P &j) {
    if (!(j > 5 && N2(c, j) == 'g' && (HasT(c, At(j, -1)) || M1(c, At(j, -1)) == 'j') &&
          P1(c, At(j, -2)) == 'd' && Num(c, At(j, -3)) && HasT(c, At(j, -4)) &&
          InSet("hq", P1(c, At(j, -5)))))
        return false;
    // The noun, the word before it and "de" are removed from the back, so the remaining indexes
    // stay right. With the noun at 6 the number is at 3, and at 2 once its own article is gone.
    Remove(c, j);
    Remove(c, At(j, -1));
    Remove(c, At(j, -2));
    j = At(j, -3);
    char text[feframework::kWordTextLength + 4];
    vocab32::CopyStringMax(FirstText(c, j), text, feframework::kWordTextLength);
    const auto n = static_cast<int>(std::strlen(text));
    if (n > 0) {
        // One digit, or two digits not starting with '1', go by the last digit: "3" gives "3-rd",
        // "21" gives "21-st". "12" and numbers of three or more digits get "-th".
        const bool byLast = n == 1 || (n == 2 && text[0] != '1');
        vocab32::ConcatStringsMax(text, byLast ? SuffixOfLastDigit(text[n - 1]) : "-th", text,
                                  feframework::kWordTextLength + 3);
    }
    SetLiteral(c, j, text);
    TranslateDatePreposition(c, At(j, -2), j);
    Remove(c, At(j, -1));
    j = At(j, -1);
    return true;
}

// F10: "de" date "à" date: "from" date "till" date.
void DateRange(TranslationContext &c, P &j) {
    if (!(j > 3 && P1(c, At(j, -3)) == 'd' && N3(c, At(j, -2)) == 'q' &&
          (Marked(c, At(j, -2)) || N2(c, At(j, -2)) == 'c') && P1(c, At(j, -1)) == 'a' &&
          N3(c, j) == 'q' && (Marked(c, j) || N2(c, j) == 'c') && JoinFits(c, At(j, -3), j)))
        return;
    // Called while all four items are separate, because it finds the "de" by looking back two
    // items from "à" and writes "from" there as well.
    TranslateDatePreposition(c, At(j, -1), j);
    DropVariantsMarkedA1(c, j);
    MergeIntoNext(c, At(j, -1));
    j = At(j, -1);
    DropVariantsMarkedA1(c, At(j, -1));
    MergeIntoNext(c, At(j, -1));
    j = At(j, -1);
    MergeIntoNext(c, At(j, -1));
    j = At(j, -1);
    // The four items are now one, at the place of the former "de", and the changed codes make the
    // range an adverbial instead of a noun.
    SetCodeAt(c, j, 1, 'd');
    SetCodeAt(c, j, 2, 'n');
}

// F11: a noun of kind 'f', "de" and a year noun: the year noun joins it with "of".
void OfYear(TranslationContext &c, P &j) {
    if (!(IsYearNoun(c, j) && j > 2 && !(j < Count(c) && H4(c, At(j, 1)))))
        return;
    // k ends on the word that links the two nouns: directly before the year noun, or one further
    // back when a plain article stands between.
    P k = At(j, -1);
    if (HasT(c, At(j, -1)) && T1(c, At(j, -1)) != 'c')
        k = At(j, -2);
    if (!(k > 1 && (P1(c, k) == 'd' || T1(c, k) == 'c') && N2(c, At(k, -1)) == 'f' &&
          JoinFits(c, At(k, -1), j)))
        return;
    KeepReadingN(c, At(k, -1));
    Prepend(c, j, "of");
    Combine(c, At(k, -1), j, At(k, -1));
    SetCodeAt(c, At(k, -1), 15, 'E');
    // Runs from the back so that no index shifts before it is used; it removes the year noun, any
    // article and the linking word.
    for (P p = j; p >= k; --p)
        Remove(c, p);
    j = At(k, -1);
}

// F12: month, conjunction, month.
void TwoMonths(TranslationContext &c, P &j) {
    if (!(j > 2 && N2(c, j) == 'c' && C1(c, At(j, -1)) == 'a' && N2(c, At(j, -2)) == 'c' &&
          JoinFits(c, At(j, -2), j)))
        return;
    KeepReadingN(c, j);
    KeepReadingN(c, At(j, -2));
    // The conjunction's text is saved and put in front of the second month, then the first month
    // goes in front of both. With the months at 1 and 3, the joined item ends at 1.
    char conjunction[feframework::kText86 + 1];
    vocab32::CopyStringMax(FirstText(c, At(j, -1)), conjunction, feframework::kText86);
    Prepend(c, j, conjunction);
    Remove(c, At(j, -1));
    j = At(j, -1);
    PrependPartsOf(c, At(j, -1), j);
    Remove(c, At(j, -1));
    j = At(j, -1);
    NeutralizeGender(c, j, 'n');
}

// F15: after a word of kind 'C' («courant», «cours»).
void AfterCurrentWord(TranslationContext &c, P &j) {
    if (!(j > 1 && N3(c, At(j, -1)) == 'C'))
        return;
    if (H4(c, j) && Year(c, j) && !(j < Count(c) && HasN(c, At(j, 1)))) {
        presyntax::WriteCodeTemplate(c, j, kYearCodes, 20);
        if (Term *term = ItemAt(c, j))
            term->AddPartToAllVariants(static_cast<P>(Tables().bounds.nounBase + 2), 1, "year", 0);
        SetCodeAt(c, j, 3, 'z');
    }
    // "de" is removed first, so the code read below belongs to the noun that has moved into its
    // place.
    if (P1(c, j) == 'd' && j < Count(c) && N2(c, At(j, 1)) == 'g')
        Remove(c, j);
    const unsigned char n2 = N2(c, j);
    if (InSet("cge", n2) || (n2 == 'i' && Kind(c, j) == 'H')) {
        presyntax::WriteCodeTemplate(c, At(j, -1), kEmptyPrepositionCodes, 25);
        SetLiteral(c, At(j, -1), n2 == 'i' ? "in" : "in the course of");
        if (j > 3 && HasT(c, At(j, -2)) && P1(c, At(j, -3)) == 'g') {
            // The preposition goes first, which moves the article into its place, so the same
            // index removes both. The phrase set on the word before j already contains the
            // preposition.
            Remove(c, At(j, -3));
            Remove(c, At(j, -3));
            j = At(j, -2);
        }
    }
}

void FRules(TranslationContext &c, P &j) {
    // The earlier rules may have moved j, so the range is checked again before any item is read.
    if (j < 1 || j > Count(c) || DayAndMonthNouns(c, j))
        return;
    if (j > 1 && Num(c, At(j, -1)) && N2(c, j) == 0xED)
        OrdinalLoop(c, j);
    // F5: weekday, comma, day.
    const P day = At(j, 1);
    // A numeral longer than two digits is no day, a feminine noun behind it makes it a count, as
    // in "lundi 3 heures", and a month behind it is left for F6, once day and month are one item.
    if (N2(c, j) == 'b' && j < Count(c) && Dig(c, day) && InSet("ah", CodeAt(c, day, 1)) &&
        (!HasH(c, day) || FirstTextLength(c, day) <= 2) &&
        !(day < Count(c) && HasH(c, day) && HasN(c, At(j, 2)) && MayBeFeminine(c, At(j, 2), 'n')) &&
        !(day < Count(c) && N2(c, At(j, 2)) == 'c') && JoinFits(c, j, day)) {
        DropVariantsMarkedA1(c, j);
        Append(c, j, ",");
        Combine(c, j, day, j);
        Mark(c, j);
        RemoveInto(c, day, j);
    }
    // F6: weekday, comma, date.
    if (j > 1 && N2(c, At(j, -1)) == 'b' && N2(c, j) == 'c' && JoinFits(c, At(j, -1), j)) {
        DropVariantsMarkedA1(c, At(j, -1));
        // The joined item stays at the weekday's place: "Monday" and "May 3" become "Monday, May
        // 3". The weekday's article is then removed.
        j = At(j, -1);
        Append(c, j, ",");
        RenderVariantForms(c, j);
        RenderVariantForms(c, At(j, 1));
        AppendPartsOf(c, At(j, 1), j);
        RemoveInto(c, At(j, 1), j);
        if (RemoveArticleBefore(c, j))
            j = At(j, -1);
    }
    if (j > 1 && H4(c, j) && IsYearNoun(c, At(j, -1)))
        YearAfterYearNoun(c, j);
    if (OrdinalBeforeNoun(c, j))
        return;
    if (j >= 1 && j < Count(c) && InSet("dc", N2(c, j)) && AnyYear(c, At(j, 1))) {
        KeepReadingN(c, j);
        DropVariantsMarkedA1(c, j);
        // Marked only when the year was really joined; if it did not fit, both items stay
        // separate.
        if (AttachYear(c, j))
            Mark(c, j);
    }
    DateRange(c, j);
    OfYear(c, j);
    TwoMonths(c, j);
    // F13: weekday and a part of the day.
    if (j > 1 && N2(c, At(j, -1)) == 'b' && N2(c, j) == 'a' && JoinFits(c, At(j, -1), j)) {
        KeepReadingN(c, j);
        Combine(c, At(j, -1), j, At(j, -1));
        RemoveInto(c, j, At(j, -1));
        j = At(j, -1);
    }
    // F14: a day noun, "de" and a month.
    if (j > 3 && N2(c, j) == 'c' && P1(c, At(j, -1)) == 'd' && N2(c, At(j, -2)) == 'g') {
        Remove(c, At(j, -1));
        Remove(c, At(j, -2));
        j = At(j, -2);
        return;
    }
    AfterCurrentWord(c, j);
    AddRelativeYear(c, j);
}

} // namespace

void TranslateDatePreposition(TranslationContext &c, P a, P d) {
    if (ItemAt(c, a) == nullptr)
        return;
    if (HasP(c, a))
        KeepReadingP(c, a);
    const char *text = nullptr;
    bool clear = true;
    switch (P1(c, a)) {
    case 'a':
        // The second half of a range: a noun, number or ordinal before "à", and "de" before that.
        // Both prepositions are settled here, and code 5 is left as it was.
        if (a > 2 && (HasN(c, At(a, -1)) || HasH(c, At(a, -1)) || A3(c, At(a, -1)) == 'x') &&
            P1(c, At(a, -2)) == 'd') {
            SetLiteral(c, At(a, -2), "from");
            const bool time =
                N3(c, d) == 'q' || (d < Count(c) && HasH(c, d) && N3(c, At(d, 1)) == 'q');
            text = time ? "till" : "to";
            clear = false;
        } else {
            text = N2(c, d) == 'c' ? "on" : "in";
        }
        break;
    case 'f':
        text = "after";
        break;
    case 'h':
        text = N2(c, d) == 'c' ? "by" : "for";
        break;
    case 'q':
        text = "by";
        break;
    case 's':
        text = "during";
        break;
    case 'y':
        text = "between";
        break;
    default:
        // Any other preposition keeps its own translation, although it may already have been
        // reduced to its preposition reading.
        return;
    }
    SetLiteral(c, a, text);
    if (clear)
        SetCodeAt(c, a, 5, '0');
}

void AddRelativeYear(TranslationContext &c, P b) {
    // The month must have its number, either as the item before it or already merged and marked. A
    // month alone followed by an adjective is left unchanged.
    if (!(((b > 1 && HasH(c, At(b, -1))) || Marked(c, b)) && N2(c, b) == 'c' && b < Count(c) &&
          HasA(c, At(b, 1))))
        return;
    const char *word = presyntax::SourceText(*ItemAt(c, At(b, 1)));
    const char *words = nullptr;
    // These two words are tested first, so they give "of this year" even if the adjective's code
    // would also fit the second branch.
    if (std::strcmp(word, "prochain") == 0 || std::strcmp(word, "dernier") == 0)
        words = "of this year";
    else if (A3(c, At(b, 1)) == '3' || std::strcmp(word, kPasse.data()) == 0)
        words = "of last year";
    if (words == nullptr)
        return;
    Remove(c, At(b, 1));
    Append(c, b, words);
}

// Whether one of the rules may apply at j: each tests the item's own kind first.
bool MayBeDate(TranslationContext &c, P j) {
    // A quick filter in front of the rules. A new rule that starts from another kind of item must
    // be added here too, or RecognizeDates returns before reaching it.
    const ItemGate g = ReadGate(c, j);
    if (g.p1() == 'd' || g.kind() == 'H' || g.kind() == 'N' || InSet("Cq", g.n3()) ||
        InSet("cbigda\xA8\xED", g.n2()))
        return true;
    // Lengths 7 to 10 are the ones NumericDate accepts; the second test lets through whatever
    // follows the word that AfterCurrentWord looks for.
    const int n = FirstTextLength(c, j);
    return (n >= 7 && n <= 10) || N3(c, At(j, -1)) == 'C';
}

void RecognizeDates(TranslationContext &c) {
    // A reference to the context's own index, so when a rule shortens the item list and moves j,
    // the pass goes on from the new place.
    P &j = c.itemCount;
    if (j < 1 || j > Count(c) || !MayBeDate(c, j))
        return;
    if (Ranges(c, j))
        return;
    CurrentMonth(c, j);
    Next next = Next::FRules;
    // The order matters: a day with a month is tried before a numeric date, and only those two go
    // through PrepositionStage. The year rules are tried when neither applies.
    if (DayAndMonth(c, j) || NumericDate(c, j)) {
        next = PrepositionStage(c, j);
    } else if (!YearAfterPreposition(c, j, next)) {
        YearAfterC(c, j);
    }
    if (next == Next::FRules)
        FRules(c, j);
}

} // namespace fexlat
