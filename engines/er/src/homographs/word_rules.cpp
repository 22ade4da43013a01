// The word rules of the homograph chain: a month with a day number, numerals
// with the noun they count, readings chosen by their marker letters, a
// participle before a past form, and the chain's closing rules.
#include "homographs/homograph_internal.h"
#include "homographs/rule_support.h"

#include "class_codes.h"
#include "dict_lookup.h"
#include "word_nodes.h"

#include "rupair/strings.h"

#include "code_positions.h"
#include "platform/oem_literal.h"

#include <cstring>

namespace erxlat {

using namespace homographs;
using rupair::kErMarkerSet;

namespace {

constexpr auto kMayStem = platform::oem866("ма");
constexpr auto kTo = platform::oem866("к");
constexpr auto kIn = platform::oem866("в");
constexpr auto kOn = platform::oem866("на");
constexpr auto kBefore = platform::oem866("перед#");
constexpr auto kPart = platform::oem866("част");
constexpr auto kCountStem = platform::oem866("т");
constexpr auto kSkSuffix = platform::oem866("ск");
constexpr std::int16_t kMayParadigm = 34;
constexpr std::int16_t kBeforeParadigm = 203;

// A missing item is ruled out before its noun code is read. The test needs both the month mark at
// position 5 and 't' at position 6.
bool IsMonth(TranslationContext &context, int j) {
    return Word(context, j) != nullptr &&
           GetNounCodeChar(context, static_cast<std::int16_t>(j), 5) == kMonthMark &&
           GetNounCodeChar(context, static_cast<std::int16_t>(j), 6) == 't';
}

// Recognises the word "may" when it was coded as a modal verb. ApplyMonthDayRule then has to give
// it the month's stem and paradigm itself, because its readings are not those of a noun.
bool IsModalMay(TranslationContext &context, int j) {
    return ClassOf(context, j) == 'v' && CodeAt(context, j, kCodeFeature) == '3' &&
           CodeAt(context, j, 8) == 'm';
}

// Words that can govern a date. ApplyMonthDayRule hands them to AdjustDatePreposition once month
// and day have become one word.
bool IsDateLead(TranslationContext &context, int j) {
    return ClassIn(context, j, "=p") || CodeBegins(context, j, "0l");
}

// The day test: a number (or adjective) of one or two characters, or a
// short form with a hyphen ("5-th"); two digits begin with 0 to 3.
bool IsDayNumber(TranslationContext &context, int i) {
    const rupair::WordNode *word = Word(context, i);
    if (word == nullptr || !ClassIn(context, i, "ha"))
        return false;
    const char *form = word->englishForm.data();
    const std::size_t length = std::strlen(form);
    // The part before the hyphen is measured, so "21-st" has length 5 and head 2 and passes
    // because '2' is in the set. "45-th" fails here and again below, where its full length of 5 is
    // too long.
    if (CodeAt(context, i, 2) == '-' && length <= 5) {
        const char *hyphen = std::strchr(form, '-');
        const std::size_t head =
            hyphen != nullptr ? static_cast<std::size_t>(hyphen - form) : length;
        if (head <= 1 || (head == 2 && OneOf(form[0], "0123")))
            return true;
    }
    // A single character passes whatever it is, while two characters need a first one from 0 to 3:
    // "7" and "31" are days, "45" is not.
    return length <= 1 || (length == 2 && OneOf(form[0], "0123"));
}

// The word before a date or an ordinal that does not become one date word:
// '=' becomes "к", the preposition "перед" keeps its own paradigm and takes
// the ordinal's form code 18.
void AdjustWordBeforeMonth(TranslationContext &context, int before, int numeral) {
    rupair::WordNode *word = Word(context, before);
    if (word == nullptr)
        return;
    if (ClassOf(context, before) == '=') {
        SetSingleFixed(context, before, kTo.data());
        SetCode(*word, "0l01s00");
    } else if (CodeBegins(context, before, "0l") && CodeAt(context, before, 4) == 's') {
        // The bounds 202 and 204 leave room for just the preposition's own paradigm, 203.
        rupair::KeepReadingsByParadigm(*word, kBeforeParadigm - 1, kBeforeParadigm + 1,
                                       kErMarkerSet);
        char joined[kItemTextLength + 1];
        JoinedTexts(context, before, joined);
        // The form goes to the numeral's first variant, and only when the joined texts of the word
        // are exactly "перед#". With another text beside it the comparison fails and the numeral
        // keeps its form.
        if (std::strcmp(joined, kBefore.data()) == 0)
            if (rupair::ReadingVariant *v = FirstVariant(context, numeral))
                v->form = 18;
        if (word->codeString[2] == 'f')
            word->codeString[2] = '0';
    }
}

// The month (or the modal homograph) before a comma and a number stays a
// month noun of its first reading.
constexpr auto kMonthNounCode = platform::oem866("n00ecбt0o");

} // namespace

// Takes the current item as the number and looks back for a month. A day directly after the month
// is merged into the month's node; a month followed by a comma is only fixed as a noun. Later
// tests handle other numbers and a class 'y' month before a comma. Answers 1 when a case applied,
// else 0.
std::int16_t ApplyMonthDayRule(TranslationContext &context) {
    const int i = context.itemCount;
    if (Word(context, i) == nullptr)
        return 0;
    if (IsDayNumber(context, i)) {
        const char *day = Word(context, i)->englishForm.data();
        bool made = false;
        // "May 5" becomes one word with two variants, the day in front of the month as Russian
        // orders them. The form has to be raised before the day is prepended, since afterwards
        // variant 0 is the day's fixed text and no longer the month.
        if (i > 1 && IsMonth(context, i - 1)) {
            rupair::WordNode *month = Word(context, i - 1);
            SetCode(*month, platform::oem866("dб000"));
            KeepFirst(context, i - 1);
            rupair::AddToVariantForm(*month, 0, 1);
            PrependVariant(context, i - 1, kFixedTextParadigm, 0, day);
            made = true;
        } else if (i > 2 && ClassOf(context, i - 1) == ',' && IsMonth(context, i - 2)) {
            SetCode(*Word(context, i - 2), kMonthNounCode);
            KeepFirst(context, i - 2);
            return 1;
        } else if (i > 2 && ClassOf(context, i - 1) == ',' && IsModalMay(context, i - 2)) {
            rupair::WordNode *may = Word(context, i - 2);
            SetCode(*may, kMonthNounCode);
            // Before a comma the month stands alone, so it gets form 1. In the merged date below
            // it gets form 2, the genitive that follows a day number, which is what a month in
            // form 1 reaches by the added one above.
            rupair::SetSingleVariant(*may, kMayParadigm, 1, kMayStem.data());
            return 1;
        } else if (i >= 2 && IsModalMay(context, i - 1)) {
            rupair::WordNode *may = Word(context, i - 1);
            SetCode(*may, platform::oem866("dб000"));
            char text[kWordTextLength + 1];
            rupair::CopyString(day, text, kWordTextLength);
            rupair::SetSingleVariant(*may, kFixedTextParadigm, 0, text);
            AppendVariant(context, i - 1, kMayParadigm, 2, kMayStem.data());
            made = true;
        }
        if (made) {
            // The word directly before the month is tried first, and the one before that only
            // across an article. For "on the May 5" i is 4: item 2 is the article and governs
            // nothing, so item 1 is the one adjusted, against the month at item 3.
            for (int lead : {i - 2, i - 3}) {
                if (lead == i - 3 && !(i > 3 && ClassOf(context, i - 2) == 't'))
                    break;
                if (lead >= 1 && IsDateLead(context, lead))
                    AdjustDatePreposition(context, static_cast<std::int16_t>(lead),
                                          static_cast<std::int16_t>(i - 1));
            }
            // The day's text already stands in the month's node, so its own node can go. The
            // current item moves back to the merged word, which is inflected last, when its
            // variants and forms are complete.
            DeleteWord(context, i);
            context.itemCount = static_cast<std::int16_t>(i - 1);
            InflectAllVariants(context, static_cast<std::int16_t>(i - 1));
            return 1;
        }
    }
    // With a month or "may" directly before it, a day number has already returned above, so what
    // arrives here is a longer number such as "1998". The month stays a separate word, and only
    // the word before it is adjusted.
    if (ClassIn(context, i, "0ha") && OneOf(FirstText(context, i)[0], "189") && i > 2 &&
        (IsMonth(context, i - 1) || IsModalMay(context, i - 1))) {
        // The number's position is passed, not the month's, because after "перед" it is the number
        // that takes form 18.
        AdjustWordBeforeMonth(context, i - 2, i);
        return 1;
    }
    // Here the current word may be of any kind: the comma after a class 'y' month is enough to fix
    // that month as a noun.
    if (i > 2 && ClassOf(context, i - 1) == ',' && ClassOf(context, i - 2) == 'y' &&
        IsMonth(context, i - 2)) {
        SetCode(*Word(context, i - 2), kMonthNounCode);
        KeepFirst(context, i - 2);
        return 1;
    }
    return 0;
}

namespace {

// The counted-noun marks (noun feature 5) that the numeral rule reads.
constexpr auto kCountedMarks = platform::oem866("abyг\x1D");

// By the counted noun's feature 5: the mode of its numeral and the
// preposition put in front of the group.
struct CountedRow {
    char mark;
    char mode;
    // Null means that the group gets no preposition.
    const char *preposition;
};
// The rows for 'y', 'a' and 'b' put "в" or "на" in front of the group, and the last row leaves the
// case of the numeral and noun to do the work alone. A mark without a row leaves the mode at 0,
// for which SetNumeralForms changes nothing.
constexpr CountedRow kCountedRows[] = {
    {'y', '5', kIn.data()},
    {'a', '3', kIn.data()},
    {'b', '5', kOn.data()},
    {kMarkA3, '4', nullptr},
};

// Gives the finished group an adverb-like 'd' code in both class positions. This overwrites
// position 5, where the counted-noun mark stood, so a caller has to read that mark before calling.
void SetCountedCode(TranslationContext &context, int w) {
    if (rupair::WordNode *word = Word(context, w)) {
        SetCode(*word, "d00t0000");
        word->codeString[kCodeSecondClass] = 'd';
    }
}

// Word i counts the word before it (a numeral, "several" and the like).
bool CountsWordBefore(TranslationContext &context, int i) {
    // The first item has nothing before it, and 's' at position 4 of the word's own code excludes
    // it from counting.
    if (i < 2 || CodeAt(context, i, 4) == 's')
        return false;
    const int b = i - 1;
    const char c = ClassOf(context, b);
    const char p1 = CodeAt(context, b, kCodeFeature);
    // The alternatives look at the preceding word alone, except the last: 's' with 't' at position
    // 4 counts as a numeral only if the noun itself carries kMarkA3 at position 5 or kMark1D at
    // position 17.
    return (p1 == '9' && CodeAt(context, b, 6) == 't') ||
           (c == 'y' && p1 == 'v' && CodeAt(context, b, 18) == 't') ||
           (p1 == 's' && CodeAt(context, b, 4) == 'h') ||
           (c == 's' && CodeAt(context, b, 4) == 'e') ||
           (p1 == 't' && CodeAt(context, b, 3) == 'e') || c == kMarkAF ||
           (p1 == 's' && CodeAt(context, b, 4) == 't' &&
            (CodeAt(context, i, 5) == kMarkA3 || CodeAt(context, i, 17) == kMark1D));
}

// The next word's noun reading joins the group with form code 5.
void AbsorbNextNoun(TranslationContext &context, int w) {
    rupair::WordNode *next = Word(context, w + 1);
    if (next == nullptr)
        return;
    // The other readings are dropped first, so that the variant copied next is a noun. It is
    // appended before the node is deleted, because the pointer refers into that node.
    rupair::KeepReadingsByParadigm(*next, NounLow(), NounHigh(), kErMarkerSet);
    if (const rupair::ReadingVariant *v = FirstVariant(context, w + 1))
        AppendVariant(context, w, v->paradigm, 5, v->text.data());
    DeleteWord(context, w + 1);
}

} // namespace

// Works on the counted noun as current item. If a numeral precedes it, both become one node
// holding an optional preposition, the numeral and the noun, in that order, with forms chosen by
// the noun's mark. Without a numeral, a marked noun may still get "в" or form 5. It answers 0 only
// when the current word has no counted mark or has 'm' at position 3.
std::int16_t ApplyNumeralRule(TranslationContext &context) {
    const int i = context.itemCount;
    rupair::WordNode *word = Word(context, i);
    if (word == nullptr ||
        !OneOf(GetNounCodeChar(context, static_cast<std::int16_t>(i), 5), kCountedMarks) ||
        CodeAt(context, i, 3) == 'm')
        return 0;
    const int count = WordCount(context);
    if (!CountsWordBefore(context, i)) {
        // A noun marked 'a' that follows one of these classes without a numeral turns into "в"
        // plus form 4. The test of the following word keeps the rule away from a noun with a class
        // 'h' word behind it.
        if (i > 1 && i < count && CodeAt(context, i, 5) == 'a' &&
            (ClassIn(context, i - 1, "nyzgxveda") || (CodeAt(context, i - 1, kCodeFeature) == '8' &&
                                                      CodeAt(context, i - 1, 12) != kMarkA4)) &&
            CodeAt(context, i - 1, 6) != '7' && ClassOf(context, i + 1) != 'h') {
            // The form is set while the noun is still variant 0; after the next call that place
            // belongs to "в".
            rupair::SetVariantForm(*word, 0, 4);
            PrependVariant(context, i, kFixedTextParadigm, 0, kIn.data());
            SetCountedCode(context, i);
            if (CodeAt(context, i + 1, kCodeFeature) == '8' && CodeAt(context, i + 1, 5) == kMarkA3)
                AbsorbNextNoun(context, i);
            return 1;
        }
        // Covers a preposition, a noun marked 'a' and then a noun marked kMarkA3. This last noun
        // takes form 5, the same form AbsorbNextNoun gives such a noun when it is merged instead.
        if (i > 2 && ClassOf(context, i - 2) == 'p' && CodeAt(context, i - 1, 5) == 'a' &&
            CodeAt(context, i, 5) == kMarkA3) {
            rupair::KeepReadingsByParadigm(*word, NounLow(), NounHigh(), kErMarkerSet);
            rupair::SetVariantForm(*word, 0, 5);
            SetCountedCode(context, i);
        }
        // The answer is 1 even when neither case above changed the word.
        return 1;
    }
    // Position of the word in front of the numeral, with an article skipped. For "the three days"
    // at the start of the text i is 3 and j is 0, so the tests guarded by j > 0 are passed over.
    const int j = ClassOf(context, i - 2) == 't' ? i - 3 : i - 2;
    // A preposition or one of the other listed words already governs the group. "In two days" has
    // j at 1 with class 'p', so numeral and noun stay separate and no second preposition is added.
    if (j > 0 &&
        (ClassOf(context, j) == 'p' || CodeAt(context, j, kCodeFeature) == 'l' ||
         (CodeAt(context, j, kCodeFeature) == '9' && OneOf(CodeAt(context, j, 10), "bn")) ||
         (ClassIn(context, j, "vzg") && CodeAt(context, j, 6) == 't')))
        return 1;
    const bool sentenceStart =
        i == 2 || ClassIn(context, j, ".?!;") || (i == 3 && ClassOf(context, 1) == 't');
    // At the start of a sentence a group followed by a verb is its subject, as in "Three days
    // passed". Turning it into an adverbial with a preposition would take the subject away.
    if (sentenceStart && i < count && ClassIn(context, i + 1, "vz"))
        return 1;
    rupair::WordNode *numeral = Word(context, i - 1);
    // Noun and numeral are narrowed to their own paradigm ranges, the numeral's lying between
    // NounHigh and AdjectiveHigh. Variant 0 of the numeral, copied below, then belongs to a
    // numeral reading.
    rupair::DeleteReadingsByParadigm(*word, NounHigh(), AdjectiveHigh(), kErMarkerSet);
    rupair::KeepReadingsByParadigm(*numeral, NounHigh(), AdjectiveHigh(), kErMarkerSet);
    if (ClassOf(context, i - 1) == kMarkAF)
        rupair::SetSingleVariant(*numeral, static_cast<std::int16_t>(NounHigh() + 55), 1,
                                 kCountStem.data());
    if (CodeAt(context, i - 1, 18) == 't')
        rupair::KeepReadingsByParadigmAround(*numeral, static_cast<std::int16_t>(NounHigh() + 69),
                                             kErMarkerSet);
    if (CodeAt(context, i, 17) == kMark1D) {
        rupair::KeepReadingsByParadigmAround(*word, static_cast<std::int16_t>(NounLow() + 13),
                                             kErMarkerSet);
        // Rewriting the mark makes the noun match the kMarkA3 row below, which gives mode '4' and
        // no preposition.
        word->codeString[5] = kMarkA3;
    }
    // Mode '3' set here skips the table below altogether, so such a group takes accusative forms
    // but gets no preposition.
    char mode = OneOf(CodeAt(context, i - 1, 4), "eth") ? '3' : 0;
    // The numeral goes in front of the noun, which leaves it as variant 0 and the noun as variant
    // 1, the layout SetNumeralForms reads. Its own node is deleted only after the copy; the noun
    // then moves down to position i - 1, which is w.
    if (const rupair::ReadingVariant *v = FirstVariant(context, i - 1)) {
        const rupair::ReadingVariant copy = *v;
        PrependVariant(context, i, copy.paradigm, copy.form, copy.text.data());
    }
    DeleteWord(context, i - 1);
    --context.itemCount;
    const int w = i - 1;
    if (mode != '3') {
        for (const CountedRow &row : kCountedRows) {
            if (CodeAt(context, w, 5) != row.mark)
                continue;
            mode = row.mode;
            // The preposition pushes numeral and noun to variants 1 and 2; SetNumeralForms detects
            // that shift by itself.
            if (row.preposition != nullptr)
                PrependVariant(context, w, kFixedTextParadigm, 0, row.preposition);
            break;
        }
    }
    SetNumeralForms(context, static_cast<std::int16_t>(w), mode);
    // This test needs the noun's mark at position 5, which SetCountedCode wipes out, so the code
    // is changed last.
    if (w < WordCount(context) && CodeAt(context, w, 5) == 'a' &&
        CodeAt(context, w + 1, 5) == kMarkA3)
        AbsorbNextNoun(context, w);
    SetCountedCode(context, w);
    return 1;
}

namespace {

// Noun paradigms by the numeral forms they take.
struct ParadigmGroup {
    std::int16_t paradigm;
    int group;
};
// A paradigm that is not listed gets group 0: its noun still takes the form of the mode, but the
// numeral keeps the form it had.
constexpr ParadigmGroup kNumeralGroups[] = {
    {1, 1},  {8, 1},  {15, 1},  {28, 1},  {95, 1}, {216, 1}, {5, 2},  {12, 2},
    {13, 2}, {78, 2}, {100, 2}, {101, 2}, {2, 3},  {21, 3},  {26, 3},
};

// By mode: the noun's form code and the numeral's form code of groups 1 to 3.
// The numeral stands in the accusative, instrumental or prepositional; the
// noun it counts takes the genitive singular after an accusative two to four
// ("три книги"), else the plural of the numeral's case ("тремя книгами",
// "в трёх книгах"), never the singular of that case.
struct NumeralModeRow {
    char mode;
    std::int16_t nounForm;
    std::int16_t numeralForms[3];
};
// For a noun of paradigm 5, which is group 2, mode '4' gives the noun form 11 and the numeral form
// 12. For paradigm 2, group 3, mode '5' gives 12 and 19.
constexpr NumeralModeRow kNumeralModes[] = {
    {'3', 2, {4, 11, 17}},
    {'4', 11, {6, 12, 18}},
    {'5', 12, {7, 13, 19}},
};

} // namespace

// Expects the first reading to hold numeral and noun side by side, with or without a preposition
// in front. With fewer than two variants, or with a mode that has no row, nothing changes.
void SetNumeralForms(TranslationContext &context, std::int16_t a, char mode) {
    rupair::WordNode *word = Word(context, a);
    const rupair::WordReading *reading = word != nullptr ? word->Reading(0) : nullptr;
    if (reading == nullptr || reading->GetCount() < 2)
        return;
    rupair::ReadingVariant *noun = reading->Variant(1);
    rupair::ReadingVariant *numeral = reading->Variant(0);
    // If variant 1 is not a noun, a preposition is taken to stand at variant 0 and both pointers
    // move on by one. Without a variant 2 there is no noun to set, and the forms stay as they are.
    if (!rupair::IsInOpenRange(noun->paradigm, NounLow(), NounHigh())) {
        noun = reading->Variant(2);
        numeral = reading->Variant(1);
        if (noun == nullptr)
            return;
    }
    int group = 0;
    for (const ParadigmGroup &row : kNumeralGroups)
        if (row.paradigm == noun->paradigm)
            group = row.group;
    for (const NumeralModeRow &row : kNumeralModes) {
        if (row.mode != mode)
            continue;
        noun->form = row.nounForm;
        if (group != 0)
            numeral->form = row.numeralForms[group - 1];
    }
}

// Decides whether a word with 'g' in its adjective code is used as a noun. It keeps the readings
// marked "s" only at the end of a group, after an article or after a noun and a class 'c' word,
// and recodes the word as a noun. Elsewhere those readings are removed and the answer is 0,
// although the word has changed.
std::int16_t ApplySMarkerRule(TranslationContext &context) {
    const int i = context.itemCount;
    rupair::WordNode *word = Word(context, i);
    if (word == nullptr || GetAdjectiveCode4(context, static_cast<std::int16_t>(i)) != 'g')
        return 0;
    const bool nounGroup =
        (ClassOf(context, i - 1) == 't' && CodeAt(context, i - 1, 3) == '0') ||
        (ClassOf(context, i - 1) == 'c' && i > 2 && ClassOf(context, i - 2) == 'n' &&
         CodeAt(context, i - 2, kCodeFeature) == 'c');
    if (IsGroupBoundaryAfter(context, static_cast<std::int16_t>(i)) == 1 && i > 1 && nounGroup) {
        rupair::KeepReadingsOfClass(*word, "s", kErMarkerSet);
        SetCode(*word, "nc0ec0p0p", 26);
        return 1;
    }
    rupair::DeleteReadingsOfClass(*word, "s", kErMarkerSet);
    return 0;
}

// Readings marked "p" survive only after a possessive, either a class 's' word with 'p' at
// position 4 or a noun with the possessive mark. In other surroundings they are removed and the
// answer is 0.
std::int16_t ApplyPMarkerRule(TranslationContext &context) {
    const int i = context.itemCount;
    rupair::WordNode *word = Word(context, i);
    if (word == nullptr || IsUncoded(context, i) || rupair::HasReadingOfClass(*word, "p") == 0)
        return 0;
    if (i > 1 && ((ClassOf(context, i - 1) == 's' && CodeAt(context, i - 1, 4) == 'p') ||
                  (ClassOf(context, i - 1) == 'n' &&
                   CodeAt(context, i - 1, en::noun::kPossessive) == 's'))) {
        rupair::KeepReadingsOfClass(*word, "p", kErMarkerSet);
        return 1;
    }
    rupair::DeleteReadingsOfClass(*word, "p", kErMarkerSet);
    return 0;
}

// Replaces an auxiliary and the past form after it by a single noun in "-ing", so that "after
// having finished" is handled as "after finishing". It builds the "-ing" word from the past form
// and goes on only if the dictionary has it with a noun paradigm. A separate first case recodes
// the words instead of replacing them.
std::int16_t ApplyParticipleRule(TranslationContext &context) {
    const int i = context.itemCount;
    if (Word(context, i) == nullptr || ClassOf(context, i + 1) != 'z' || i <= 1 ||
        !(ClassIn(context, i - 1, "p=s") || CodeAt(context, i - 1, kCodeFeature) == 'l'))
        return 0;
    // Here 'h' at position 4 of the preceding word, with a noun before it, leads to new codes
    // only: the words stay in the list and no dictionary lookup takes place.
    if (CodeAt(context, i - 1, 4) == 'h' && i > 2 &&
        HasNounCode(context, static_cast<std::int16_t>(i - 2)) != 0) {
        SetCode(*Word(context, i - 1), "=00200");
        SetCodeChar(context, i, kCodeClass, 'i');
        if (ClassIn(context, i - 2, "n0")) {
            SetCodeChar(context, i, 5, kMarkA4);
            SetCodeChar(context, i, 17, kMarkA4);
        } else if (ClassIn(context, i - 2, "xy")) {
            SetCodeChar(context, i, 17, kMarkA4);
        }
        return 1;
    }
    const rupair::WordNode *next = Word(context, i + 1);
    char g[kLookupTextLength + 1];
    rupair::CopyString(next->englishForm.data(), g, kWordTextLength);
    std::size_t n = std::strlen(g);
    if (n <= 3)
        return 0;
    // Past forms with these features are used as they stand; the others must end in "ed", which is
    // cut. "Finished" gives "finish", and "carried" gives "carri", which the next step turns into
    // "carry".
    if (!OneOf(CodeAt(context, i + 1, kCodeFeature), "5qm")) {
        if (n < 2 || std::strcmp(g + n - 2, "ed") != 0)
            return 0;
        n -= 2;
        g[n] = 0;
    }
    if (n > 0 && g[n - 1] == 'i')
        g[n - 1] = 'y';
    char withIng[kLookupTextLength + 1];
    rupair::ConcatStrings(g, "ing", withIng, kWordTextLength);
    UnpackedEntry entry{};
    UnpackedPhraseEntry phrase{};
    std::int16_t phraseLength = 0;
    std::int16_t found = 0;
    std::int16_t dictIndex = 0;
    std::int16_t lastDictIndex = 0;
    LookupWord(context, withIng, entry, phrase, phraseLength, found, dictIndex, lastDictIndex);
    // Second try with the last letter doubled. A form such as "split", used as it stands, first
    // gives "spliting" and only now "splitting".
    if (found == 0 && n > 0) {
        char doubled[kLookupTextLength + 1];
        const char last[2] = {g[n - 1], 0};
        rupair::ConcatStrings(g, last, doubled, kWordTextLength);
        rupair::ConcatStrings(doubled, "ing", doubled, kWordTextLength);
        dictIndex = 0;
        LookupWord(context, doubled, entry, phrase, phraseLength, found, dictIndex, lastDictIndex);
    }
    if (found == 0)
        return 0;
    // At least one noun paradigm is required, since the new word has to stand as a noun after the
    // word that governs it.
    bool noun = false;
    for (std::int16_t p : entry.paradigms)
        noun = noun || rupair::IsInOpenRange(p, NounLow(), NounHigh()) != 0;
    if (!noun)
        return 0;
    auto node = NodeOfEntry(entry, next->endPosition, 'W');
    if (!node)
        return 0;
    // The new node takes over the end position and the position handle of the word it replaces, so
    // it keeps that word's place in the source text.
    node->positionHandle = next->positionHandle;
    // The list owns the node only after a successful replacement, hence the release that follows.
    // On failure the smart pointer still owns it and frees it, and the sentence is unchanged.
    if (context.wordList->ReplaceItem(static_cast<std::int16_t>(i + 1), node.get()) == 0)
        return 0;
    node.release();
    // With "after" at 1, "having" at 2 and the new noun at 3, deleting item 2 moves the noun to 2,
    // and the current item goes back to 1.
    DeleteWord(context, i);
    --context.itemCount;
    return 1;
}

// A row of independent rules. The first three cases return as soon as they match; the later ones
// change the words and fall through, so several can act in one call, and the answer is then 0.
std::int16_t ApplyFinalWordRules(TranslationContext &context) {
    const int i = context.itemCount;
    rupair::WordNode *word = Word(context, i);
    if (word == nullptr)
        return 0;
    const int count = WordCount(context);
    const auto nounChar = [&](int j, int k) {
        return Word(context, j) != nullptr
                   ? GetNounCodeChar(context, static_cast<std::int16_t>(j), k)
                   : static_cast<char>(0);
    };
    // A country or city adjective before a noun: the adjective form in -ск.
    if (i >= 2 && CodeAt(context, i, kCodeLength - 2) != '(' && nounChar(i - 1, 6) == 'g' &&
        nounChar(i - 1, 8) == 'g' &&
        (ClassOf(context, i) == 'n' || CodeAt(context, i, kCodeFeature) == '8')) {
        rupair::WordNode *before = Word(context, i - 1);
        rupair::ReadingVariant *v = FirstVariant(context, i - 1);
        // Only a name with one reading, one variant and paradigm 6 can take the suffix, as its
        // stem is then unambiguous. Any other name just loses the 'g' at position 6 of its code.
        if (before->GetCount() == 1 && FirstReadingSize(context, i - 1) == 1 && v->paradigm == 6) {
            SetCode(*before, "s000");
            before->codeString[kCodeSecondClass] = 's';
            rupair::ConcatStrings(v->text.data(), kSkSuffix.data(), v->text.data(),
                                  kItemTextLength);
            v->paradigm = 303;
        } else {
            before->codeString[6] = '0';
        }
        return 1;
    }
    // An opening quotation mark after a comma, unless a verb with a feature other than '0'
    // follows. If the item three back is a quotation mark as well, the codes stay untouched, yet
    // the answer is still 1.
    if (i >= 4 && i < count && ClassOf(context, i) == '"' && ClassOf(context, i - 1) == ',' &&
        !(ClassOf(context, i + 1) == 'v' && CodeAt(context, i + 1, kCodeFeature) != '0')) {
        if (!(i > 3 && ClassOf(context, i - 3) == '"')) {
            word->codeString[kCodeClass] = 'j';
            word->codeString[kCodeFeature] = 'z';
            if (ClassIn(context, i + 1, "vzx"))
                SetCodeChar(context, i + 1, 8, '0');
        }
        return 1;
    }
    if (i > 1 && ClassOf(context, i - 1) == 'n' &&
        CodeAt(context, i - 1, en::noun::kLexicalClass) == kMarkEA) {
        const bool joins =
            (ClassOf(context, i) == 'n' && OneOf(nounChar(i, 5), platform::oem866("aб"))) ||
            (ClassOf(context, i) == '0' && CodeAt(context, i, kCodeFeature) == '8' &&
             nounChar(i, 5) == kMarkA3);
        // Returning here also skips the remaining rules for a word that follows such a noun
        // without joining it.
        if (!joins)
            return 0;
        rupair::KeepReadingsByParadigm(*word, NounLow(), NounHigh(), kErMarkerSet);
        KeepFirst(context, i);
        // Raising the form by one turns form 1 into form 2, the genitive singular, so the noun
        // depends on the one before it. Inflection comes next, so the reading appended to the
        // previous word is already in its final form.
        if (rupair::WordReading *reading = word->Reading(0))
            for (int v = 0; v < reading->GetCount(); ++v)
                if (rupair::ReadingVariant *variant = reading->Variant(v);
                    variant != nullptr && variant->paradigm < NounHigh())
                    ++variant->form;
        InflectAllVariants(context, static_cast<std::int16_t>(i));
        AppendFirstReading(context, i - 1, i);
        rupair::WordNode *before = Word(context, i - 1);
        before->codeString[kCodeFeature] = '0';
        // The joined word takes positions 3 to 8 from the second noun; they have to be copied
        // before that noun's node is deleted.
        for (int k = 3; k <= 8; ++k)
            before->codeString[static_cast<std::size_t>(k)] =
                word->codeString[static_cast<std::size_t>(k)];
        DeleteWord(context, i);
        --context.itemCount;
        return 1;
    }
    if (i > 1 && GetAdjectiveCode6(context, static_cast<std::int16_t>(i)) == 'q' &&
        ((ClassOf(context, i - 1) == 's' && CodeAt(context, i - 1, kCodeFeature) == '3') ||
         (ClassOf(context, i - 1) == 't' && CodeAt(context, i - 1, 3) == 'e' &&
          IsGroupBoundaryAfter(context, static_cast<std::int16_t>(i)) == 1))) {
        if (CodeAt(context, i, 5) == 'p')
            rupair::SetVariantPair(*word, 0, 12, 1);
        else
            AppendVariant(context, i, 12, 1, kPart.data());
        // "@" stands for an empty translation, so the word before "часть" disappears from the
        // output.
        if (ClassOf(context, i - 1) == 's' && CodeAt(context, i - 1, kCodeFeature) == '3')
            SetSingleFixed(context, i - 1, "@");
        SetCode(*word, "n00ec000o");
    }
    if (i + 1 < WordCount(context) && ClassOf(context, i) == 'h' &&
        CodeBegins(context, i + 1, "n00ec&&go") && nounChar(i + 2, 5) == '&') {
        // The number absorbs the noun after it: the variant is copied out of that noun's node,
        // appended to the number, and the node is then deleted.
        if (const rupair::ReadingVariant *v = FirstVariant(context, i + 1)) {
            const rupair::ReadingVariant copy = *v;
            AppendVariant(context, i, copy.paradigm, copy.form, copy.text.data());
        }
        DeleteWord(context, i + 1);
    }
    // Removes the full stop between such a word and the noun after it. Rules that take a '.' item
    // for the start of a new sentence, as ApplyNumeralRule does, then no longer see one here.
    if (CodeAt(context, i, 2) == '*' &&
        (ClassOf(context, i) == 'p' || CodeAt(context, i, kCodeFeature) == '8') &&
        i + 2 <= WordCount(context) &&
        HasNounCode(context, static_cast<std::int16_t>(i + 2)) != 0 &&
        ClassOf(context, i + 1) == '.')
        DeleteWord(context, i + 1);
    if (i + 2 <= WordCount(context) && CodeAt(context, i, kCodeFeature) == '8' &&
        CodeAt(context, i, 5) == '@' && ClassOf(context, i + 1) == 'p' &&
        CodeAt(context, i + 1, en::preposition::kIdentity) == 'h' &&
        HasNounCode(context, static_cast<std::int16_t>(i + 2)) != 0 &&
        CodeAt(context, i + 2, 6) == 'g' && CodeAt(context, i + 2, 8) == 'g') {
        // Deleting the preposition moves the name from i + 2 to i + 1, which is why the following
        // calls address i + 1.
        DeleteWord(context, i + 1);
        rupair::KeepReadingsByParadigm(*Word(context, i + 1), NounLow(), NounHigh(), kErMarkerSet);
        rupair::KeepReadingsByParadigm(*word, NounLow(), NounHigh(), kErMarkerSet);
        word->codeString[kCodeClass] = 'n';
        if (const rupair::ReadingVariant *v = FirstVariant(context, i + 1)) {
            const rupair::ReadingVariant copy = *v;
            AppendVariant(context, i, copy.paradigm, copy.form, copy.text.data());
        }
        DeleteWord(context, i + 1);
        // The joined word gets the 'g' at position 8 that was required of the name, so that later
        // tests can treat the whole as a name.
        word->codeString[8] = 'g';
    }
    return 0;
}

} // namespace erxlat
