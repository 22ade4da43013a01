// Dates: a day number with a month (or the month that is the homograph of
// the modal verb) becomes one date word, and the preposition before it the
// Russian preposition that governs the date.
#include "homograph_rules.h"
#include "homographs/homograph_internal.h"
#include "homographs/rule_support.h"

#include "class_codes.h"
#include "word_nodes.h"

#include "rupair/char_class.h"
#include "rupair/strings.h"

#include "code_positions.h"
#include "platform/oem_literal.h"

#include <cstring>

namespace erxlat {

using namespace homographs;
using rupair::kErMarkerSet;

namespace {

// Folds a day and a month into one date word and fits the preposition in front of it.
// ApplyDateRule looks back from itemCount, settles the position d where the date will stand and
// collects the variants there, the day first. AdjustLeads then changes the lead word and,
// depending on it, the form of the day. FinishDate comes last, as it deletes the merged words and
// inflects the forms settled by then. An ordinal with no month before it is not merged; only its
// lead word and form may change. Each path answers 0, so the result does not tell whether a date
// was made.
constexpr auto kMayStem = platform::oem866("ма");
constexpr auto kTo = platform::oem866("к");
constexpr auto kBefore = platform::oem866("перед#");
constexpr std::int16_t kMayParadigm = 34;
constexpr std::int16_t kBeforeParadigm = 203;
// Character class of digits and '$'.
constexpr std::uint8_t kDigitClass = rupair::kDigitOrDollar;

constexpr auto kOnDate = platform::oem866("на");
constexpr auto kToDate = platform::oem866("к");
constexpr auto kWith = platform::oem866("с");
constexpr auto kThan = platform::oem866("чем");
constexpr auto kAbout = platform::oem866("приблизительно");
constexpr auto kUntil = platform::oem866("до");
constexpr auto kFrom = platform::oem866("от");

// The preposition before a date by its preposition code: its fixed text,
// the form code of the date's first variant (0 unchanged), and whether the
// preposition code is cleared or the word made a plain date mark.
struct DatePreposition {
    char code;
    const char *text;
    std::int16_t dayForm;
    bool clearCode;
    bool dateMark;
};
// The first row whose code matches is used; a preposition whose code has no row stays as it was.
// Code 'd', for example, writes "к" and puts the day into form 16.
constexpr DatePreposition kDatePrepositions[] = {
    {'t', kOnDate.data(), 17, false, false},
    {'d', kToDate.data(), 16, false, false},
    {'m', kWith.data(), 0, false, false},
    {'8', kThan.data(), 0, false, false},
    {'9', kAbout.data(), 0, false, false},
    {'w', kUntil.data(), 0, false, false},
    {'h', kFrom.data(), 0, true, false},
    {'f', "", 0, false, true},
    {'l', "", 0, false, true},
};

bool IsMonth(TranslationContext &context, int j) {
    return Word(context, j) != nullptr &&
           GetNounCodeChar(context, static_cast<std::int16_t>(j), 5) == kMonthMark &&
           GetNounCodeChar(context, static_cast<std::int16_t>(j), 6) == 't';
}
bool IsMay(TranslationContext &context, int j) {
    return ClassOf(context, j) == 'v' && CodeAt(context, j, kCodeFeature) == '3' &&
           CodeAt(context, j, 8) == 'm';
}
bool IsDay(TranslationContext &context, int j) {
    return ClassIn(context, j, "ah") && rupair::HasCharClass(FirstText(context, j)[0], kDigitClass);
}
bool IsOrdinal(TranslationContext &context, int j) {
    return ClassOf(context, j) == 'a' &&
           GetAdjectiveCodeChar(context, static_cast<std::int16_t>(j), 6) == 'q';
}
bool IsOf(TranslationContext &context, int j) {
    return ClassOf(context, j) == 'p' && CodeAt(context, j, en::preposition::kIdentity) == 'h';
}
bool IsLead(TranslationContext &context, int j) {
    // "0l" also starts the code that AdjustDatePreposition gives a recoded '=' word, so such a
    // word still counts as a lead.
    return ClassIn(context, j, "p=") || CodeBegins(context, j, "0l");
}

void SetDateCode(TranslationContext &context, int d, const char *code) {
    if (rupair::WordNode *word = Word(context, d))
        SetCode(*word, code);
}

void SetDayForm(TranslationContext &context, int d) {
    // Form 15 is the default, which AdjustLeads may replace afterwards; fixed text is left alone.
    if (rupair::ReadingVariant *v = FirstVariant(context, d);
        v && v->paradigm != kFixedTextParadigm)
        v->form = 15;
}

// The preposition (or article and preposition) before the date word d.
void AdjustLeads(TranslationContext &context, int d) {
    if (d > 1 && IsLead(context, d - 1))
        AdjustDatePreposition(context, static_cast<std::int16_t>(d - 1),
                              static_cast<std::int16_t>(d));
    // At most one of the two tests holds, since a lead at d - 1 is not of class 't'. With d = 3,
    // an article at word 2 makes word 1 the possible lead.
    if (d > 2 && ClassOf(context, d - 1) == 't' && IsLead(context, d - 2))
        AdjustDatePreposition(context, static_cast<std::int16_t>(d - 2),
                              static_cast<std::int16_t>(d));
}

void FinishDate(TranslationContext &context, int d, int last) {
    // Deleted from the end down, so that the positions still to be deleted do not shift: d = 3 and
    // last = 5 removes word 5, then word 4.
    for (int k = last; k > d; --k)
        DeleteWord(context, k);
    // Back onto the date word, so that the walk's next step reaches the word that followed the
    // date.
    context.itemCount = static_cast<std::int16_t>(d);
    InflectAllVariants(context, static_cast<std::int16_t>(d));
}

// The preposition "перед" keeps its own reading and gives the ordinal form 18.
bool NarrowBefore(TranslationContext &context, int c) {
    rupair::WordNode *word = Word(context, c);
    // The bounds 202 and 204 enclose paradigm 203. The word must exist, which the callers have
    // established.
    rupair::KeepReadingsByParadigm(*word, kBeforeParadigm - 1, kBeforeParadigm + 1, kErMarkerSet);
    char joined[kItemTextLength + 1];
    JoinedTexts(context, c, joined);
    // The closing '#' is part of the comparison, so it holds only when a single reading with a
    // single variant is left.
    const bool before = std::strcmp(joined, kBefore.data()) == 0;
    if (word->codeString[2] == 'f')
        word->codeString[2] = '0';
    return before;
}

} // namespace

// Word c is the lead and b the date word. The day must already be the first variant of b, because
// the form chosen here goes to that variant; when b has none, the lead is still changed.
void AdjustDatePreposition(TranslationContext &context, std::int16_t c, std::int16_t b) {
    rupair::WordNode *word = Word(context, c);
    if (word == nullptr)
        return;
    rupair::ReadingVariant *v = FirstVariant(context, b);
    const char cls = ClassOf(context, c);
    if (cls == 'p') {
        for (const DatePreposition &row : kDatePrepositions) {
            if (row.code != word->codeString[4])
                continue;
            SetSingleFixed(context, c, row.text);
            if (row.dayForm != 0 && v != nullptr)
                v->form = row.dayForm;
            if (row.clearCode)
                word->codeString[4] = '0';
            if (row.dateMark) {
                // The class is written after the blanking, which covers its position too.
                for (int k = 0; k <= 8; ++k)
                    word->codeString[static_cast<std::size_t>(k)] = '0';
                word->codeString[kCodeClass] = 'd';
            }
            break;
        }
    } else if (cls == '=') {
        SetSingleFixed(context, c, kTo.data());
        if (v != nullptr)
            v->form = 16;
        // This code has 's' at position 4, so another call on the same word takes the branch
        // below.
        SetCode(*word, "0l01s00");
    } else if (word->codeString[4] == 's') {
        if (NarrowBefore(context, c) && v != nullptr)
            v->form = 18;
    }
}

std::int16_t ApplyDateRule(TranslationContext &context) {
    const int i = context.itemCount;
    if (Word(context, i) == nullptr)
        return 0;
    int d = 0;
    bool may = false;
    if (i >= 2 && IsMonth(context, i) && IsDay(context, i - 1)) {
        d = i - 1;
    } else if (i >= 3 && IsMonth(context, i) && IsOf(context, i - 1) && IsDay(context, i - 2)) {
        d = i - 2;
    } else if (i >= 2 && IsMay(context, i) && IsDay(context, i - 1)) {
        char joined[kItemTextLength + 1];
        JoinedTexts(context, i - 1, joined);
        // The joined text counts its closing '#': "12#" has length 3 and passes as a day, "100#"
        // has length 4 and is refused.
        if (ClassOf(context, i - 1) == 'h' && std::strlen(joined) > 3)
            return 0;
        d = i - 1;
        may = true;
    } else if (i >= 3 && IsMay(context, i) && IsOf(context, i - 1) && IsDay(context, i - 2)) {
        d = i - 2;
        may = true;
    } else {
        // Word i ends no pair of day and month, so the remaining case is an ordinal, which may
        // stand after its month.
        if (!IsOrdinal(context, i))
            return 0;
        rupair::ReadingVariant *ordinal = FirstVariant(context, i);
        if (i > 1 && IsMonth(context, i - 1)) {
            // The date takes the month's place, and the ordinal is put ahead of the month so that
            // the day comes first here too.
            SetDateCode(context, i - 1, platform::oem866("dб000").data());
            KeepFirst(context, i - 1);
            if (ordinal != nullptr) {
                const rupair::ReadingVariant copy = *ordinal;
                // The form goes up by one, so an ordinal in form 2 enters the date in form 3.
                PrependVariant(context, i - 1, copy.paradigm,
                               static_cast<std::int16_t>(copy.form + 1), copy.text.data());
            }
            rupair::AddToVariantForm(*Word(context, i - 1), 1, 1);
        } else if (i >= 2 && IsMay(context, i - 1)) {
            SetDateCode(context, i - 1, platform::oem866("dб000").data());
            // The modal verb's readings are replaced as a whole by the month's stem.
            rupair::SetSingleVariant(*Word(context, i - 1), kMayParadigm, 2, kMayStem.data());
            if (ordinal != nullptr) {
                const rupair::ReadingVariant copy = *ordinal;
                PrependVariant(context, i - 1, copy.paradigm,
                               static_cast<std::int16_t>(copy.form + 1), copy.text.data());
            }
        } else {
            if (i < 2 || ordinal == nullptr)
                return 0;
            // No month here, so nothing is merged and itemCount stays. The ordinal gets form 18
            // when the lead narrows to "перед", and form 2 after the other leads handled here.
            if (ClassOf(context, i - 1) == '=') {
                SetSingleFixed(context, i - 1, kTo.data());
                SetCode(*Word(context, i - 1), "0l01s00");
                ordinal->form = 2;
            } else if (CodeBegins(context, i - 1, "0l") && CodeAt(context, i - 1, 4) == 's') {
                ordinal->form = NarrowBefore(context, i - 1) ? 18 : 2;
            }
            return 0;
        }
        // SetDayForm is not called on this path: the ordinal keeps its raised form unless
        // AdjustLeads sets another.
        d = i - 1;
        AdjustLeads(context, d);
        FinishDate(context, d, i);
        return 0;
    }
    // The default form must be set before AdjustLeads runs, or it would undo the preposition's
    // choice: with code 't' the day goes to 15 and then to 17.
    SetDateCode(context, d, "d0000");
    SetDayForm(context, d);
    if (may) {
        // Appended behind the day, so the first variant of d, which AdjustLeads changes, is still
        // the day.
        AppendVariant(context, d, kMayParadigm, 2, kMayStem.data());
    } else {
        // The month is cut down to its first reading, and that is copied into d before FinishDate
        // deletes word i.
        KeepFirst(context, i);
        if (rupair::ReadingVariant *month = FirstVariant(context, i)) {
            const rupair::ReadingVariant copy = *month;
            AppendVariant(context, d, copy.paradigm, static_cast<std::int16_t>(copy.form + 1),
                          copy.text.data());
        }
    }
    AdjustLeads(context, d);
    FinishDate(context, d, i);
    return 0;
}

} // namespace erxlat
