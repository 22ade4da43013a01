/*
 * Finds dates, centuries, years and clock times in the item list and folds the items of each into
 * one item with French text. RecognizeDates works from itemCount: it tries a period noun with a
 * year, a numeric date and a century before it collects the positions of weekday, day, month and
 * year for MergeDate. The merging code shares one order: read the renderings and codes of the
 * neighbours, hand their spans to the surviving item, then remove them from the list, since their
 * contents are gone afterwards. DatePreposition decides for dates, clock times and bare years
 * whether the word before them is drawn in. Some tests also rewrite codes that later steps read,
 * so they are not pure queries.
 */
#include "lexical/dates.h"

#include "frame/char_class_table.h"
#include "frame/grammar_codes.h"
#include "frame/reading_selection.h"
#include "frame/terms.h"
#include "lexical/derivation_rules.h"
#include "lexical/item_access.h"
#include "lexical/lexical_services.h"
#include "lexical/numbers.h"
#include "lexical/tokens.h"
#include "lexical/word_rules.h"
#include "wordclass/noun_group.h"

#include "feframework/position_map.h"
#include "platform/oem_literal.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace efxlat {

namespace {

constexpr std::int16_t kLiteral = feframework::kLiteralParadigm;
constexpr auto kUntil = platform::oem850("jusqu'à");
constexpr auto kAfter = platform::oem850("après");
constexpr auto kTo = platform::oem850("à");
constexpr auto kCentury = platform::oem850("siècle");
// The letter at code position 4 that DatePreposition renders as «ce n'est que» or «ce n'est
// qu'en».
constexpr unsigned char kOnlyThen = 0xE2;

using item_access::At;
using item_access::CodeAt;
using item_access::Count;

// Overwrites the first n code positions and pads a short code with blanks, so no feature of the
// former reading survives there. Positions from n on keep their values.
void WriteCode(Term &term, std::string_view code, std::size_t n = 28) {
    for (std::size_t k = 0; k < n; ++k)
        term.codes[k] = k < code.size() ? code[k] : ' ';
}

// A negative spanId means the item has no span; then, or without a position map, nothing is
// recorded and the merge still goes on.
void AbsorbAfter(TranslationContext &context, const Term &kept, const Term &absorbed) {
    if (context.positionMap != nullptr && kept.spanId >= 0 && absorbed.spanId >= 0)
        context.positionMap->AbsorbSpanAfter(kept.spanId, absorbed.spanId);
}

bool IsLetter(unsigned char c) {
    return (kCharClassTable[c] & (kAsciiSmall | kAsciiCapital | kSmallLetter | kCapitalLetter)) !=
           0;
}

bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

// Matches one alternative from the start of the text; true when it reaches the text's end.
bool MatchAlternative(std::string_view pattern, std::string_view text) {
    // Pattern signs: '9' is one digit, 'a' one letter, 'h' a run of digits, 'A' a run of letters,
    // and other characters stand for themselves. Thus "h:h" takes "9:30" but not "9:" or "9:30x".
    std::size_t t = 0;
    for (const char p : pattern) {
        const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
        if (p == '9' || p == 'a') {
            if (t >= text.size() || !(p == '9' ? IsDigit(at(t)) : IsLetter(at(t))))
                return false;
            ++t;
        } else if (p == 'h' || p == 'A') {
            // A run takes as much as it can and never gives back, so a '9' directly after an 'h'
            // could not match.
            const std::size_t start = t;
            while (t < text.size() && (p == 'h' ? IsDigit(at(t)) : IsLetter(at(t))))
                ++t;
            if (t == start)
                return false;
        } else {
            if (t >= text.size() || text[t] != p)
                return false;
            ++t;
        }
    }
    return t == text.size();
}

// The words after a clock time that say which half of the day it is.
bool IsDayHalfWord(const Term *term) {
    if (term == nullptr)
        return false;
    // Compared in small letters and as a whole word, so "P.M." counts and "pms" does not.
    std::string word(term->text.data());
    for (char &c : word)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    constexpr std::string_view kWords[] = {"a.m.", "p.m.", "am", "pm"};
    for (const std::string_view w : kWords)
        if (word == w)
            return true;
    return false;
}

// The hour of a clock time in the 24-hour reckoning: 12 added in the afternoon, and 12 taken
// off a 12 or 24 then (midnight and noon).
int ConvertHour(int hour, const Term *half) {
    // The first letter is enough because the callers have already checked the word with
    // IsDayHalfWord, which also rules out null.
    const char first = half->text[0];
    if (first == 'p' || first == 'P')
        hour += 12;
    // 9 with "pm" gives 21; 12 with "pm" goes to 24 and back to 12; 12 with "am" becomes 0.
    if (hour == 12 || hour == 24)
        hour -= 12;
    return hour;
}

// The first rendering's parts of an item: paradigm, form code and text.
struct PartCopy {
    std::int16_t paradigm = kLiteral;
    std::int16_t formCode = 0;
    std::string text;
};

// Returns copies and not pointers, because MergeDate replaces the variants of an item whose own
// parts it still needs. A null item or one without a rendering gives an empty list.
std::vector<PartCopy> CopyParts(const Term *term, std::size_t most = 10) {
    std::vector<PartCopy> parts;
    const feframework::TranslationVariant *variant = term == nullptr ? nullptr : term->Variant(0);
    for (std::int16_t k = 0; variant != nullptr && k < variant->GetCount() && parts.size() < most;
         ++k) {
        const feframework::VariantPart *part = variant->Part(k);
        parts.push_back({part->paradigm, part->formCode, part->text});
    }
    return parts;
}

bool IsThe(const Term *term) {
    return CodeAt(term, 0) == 't' && CodeAt(term, 3) == '0';
}

// Goes by the codes, not the spelling. DatePreposition answers «de» for the same letter at
// position 4 when the date has a day and no weekday.
bool IsOf(const Term *term) {
    return CodeAt(term, 0) == 'p' && CodeAt(term, 4) == 'h';
}

// The modal reading of "may": IsMonthAt weighs its neighbours, and MergeDate recodes it as the
// noun «mai».
bool IsMayModal(const Term *term) {
    return CodeAt(term, 0) == 'v' && CodeAt(term, 1) == '3' && CodeAt(term, 8) == 'm';
}

// The weekday names of the short words "sat", "wed" and "sun", by their second letter.
std::string_view WeekdayBySecondLetter(char letter) {
    switch (letter) {
    case 'a':
        return "samedi";
    case 'e':
        return "mercredi";
    case 'u':
        return "dimanche";
    default:
        return "";
    }
}

} // namespace

// Changes the item when the noun reading is a weekday, so a call leaves its marks even if no date
// is built afterwards.
int IsWeekdayAt(TranslationContext &context, int i) {
    Term *term = At(context, i);
    if (term == nullptr)
        return 0;
    const auto position = static_cast<std::int16_t>(i);
    const char feature2 = ReadingFeatureN2(context, position);
    if (CodeAt(term, 0) == 'n' && (feature2 == '1' || feature2 == 'a') &&
        ReadingFeatureN3(context, position) == 't') {
        if (term->codes[kCodeCapitalMark] == 'L')
            term->codes[kCodeCapitalMark] = ' ';
        // The 'a' tells MergeDate and MergeNumericDate that the item already has its French
        // weekday; without it they write one from the second letter of the word.
        term->codes[5] = 'a';
        return 1;
    }
    // The three short words are accepted by their exact spelling alone, and their codes stay as
    // they are.
    const std::string_view word(term->text.data());
    return word == "wed" || word == "sun" || word == "sat" ? 1 : 0;
}

int IsMonthAt(TranslationContext &context, int i) {
    Term *term = At(context, i);
    if (term == nullptr)
        return 0;
    if (CodeAt(term, 0) == 'n' && CodeAt(term, 5) == 0xA1 && CodeAt(term, 6) == 't') {
        // RecognizeYearsAndNumberTokens gives a year noun the same codes at positions 5 and 6, so
        // the test for a leading digit keeps "1999" from passing as a month.
        const unsigned char first = static_cast<unsigned char>(term->baseForm[0]);
        return CodeAt(term, 3) != 'm' && !IsDigit(first) && first != 'c' ? 1 : 0;
    }
    // The recoding lasts beyond this call, though the answer here is still no.
    if (CodeAt(term, 0) == 'n' && CodeAt(term, 6) == 0xAB) {
        term->codes[6] = 't';
        return 0;
    }
    if (!IsMayModal(term))
        return 0;
    const Term *p = At(context, i - 1);
    const Term *n = At(context, i + 1);
    const unsigned char pc = CodeAt(p, 0);
    const unsigned char nc = CodeAt(n, 0);
    const bool nAdjectiveQ = nc == 'a' && CodeAt(n, 6) == 'q';
    // With the mark 'L' one fitting neighbour on either side is enough for the month; without it
    // the tests below run in an order that matters.
    if (CodeAt(term, kCodeCapitalMark) == 'L') {
        if ((pc != 0 &&
             std::string_view(",ahpt").find(static_cast<char>(pc)) != std::string_view::npos) ||
            (pc == '0' && CodeAt(p, 1) == 'l'))
            return 1;
        if ((nc != 0 &&
             std::string_view(",=hp").find(static_cast<char>(nc)) != std::string_view::npos) ||
            nAdjectiveQ)
            return 1;
        if (nc != '0' && nc != 'a')
            return 0;
        return CodeAt(n, 1) == 'l' ? 1 : 0;
    }
    // After a class 'c' item that itself follows a 'z', 'v' or 'g' item, the word stays a verb
    // whatever comes next.
    if (pc == 'c' &&
        std::string_view("zvg").find(static_cast<char>(CodeAt(At(context, i - 2), 0))) !=
            std::string_view::npos &&
        CodeAt(At(context, i - 2), 0) != 0)
        return 0;
    if (nAdjectiveQ || ((nc == 'a' || nc == '0') && CodeAt(n, 1) == 'l'))
        return 1;
    // The following word is asked before the preceding one: with a 't' item before and a 'v' item
    // after, the answer is no, although the 't' alone would have given yes.
    if (nc != 0 && std::string_view("fimvy").find(static_cast<char>(nc)) != std::string_view::npos)
        return 0;
    if (nc == 'h' || nc == 'p')
        return 1;
    if (pc == 'a' || pc == 'p' || pc == 't')
        return 1;
    if (pc == 'h')
        return CodeAt(p, 20) == 'h' && CodeAt(p, 21) == '3' ? 0 : 1;
    return 0;
}

// Takes a number with any mark as long as it lies from 1 to 31; the length of the month is not
// considered.
int IsDayNumberAt(TranslationContext &context, int i) {
    std::int32_t value = 0;
    char kind = 0;
    return GetNumberMark(context, i, &value, &kind) != 0 && value >= 1 && value <= 31 ? 1 : 0;
}

// The arguments are list positions, with -1 for a part that is absent; first is where the date
// begins, including a weekday or an article. The merged item ends up at first, one before it when
// a preposition is drawn in, or one after it when the article stays outside.
void MergeDate(TranslationContext &context, int first, int month, int day, int year, int weekday) {
    if (month < 0 || At(context, month) == nullptr) {
        if (Term *head = At(context, first); head != nullptr && head->codes[0] == 'd')
            head->codes[kCodeNumberJoin] = 't';
        return;
    }
    // The type steers DatePreposition. A weekday counts only together with a day, and
    // RecognizeDates does not call with a weekday alone.
    int type = kDateMonthOnly;
    if (day > 0)
        type = weekday > 0 ? (year > 0 ? kDateWeekdayDayYear : kDateWeekdayDay)
                           : (year > 0 ? kDateDayAndYear : kDateDayOnly);
    else if (year > 0)
        type = kDateYearOnly;
    // The weekday may stand behind the year, so the end is the largest position; absent parts are
    // -1 and drop out.
    const int last = std::max({month, day, year, weekday});
    Term *monthItem = At(context, month);
    // Must come before the parts are copied, or the date would take over the rendering of the
    // verb.
    if (IsMayModal(monthItem)) {
        monthItem->SetSingleVariant(1, 1, "mai");
        WriteCode(*monthItem, "n00ec\xA1t0o");
    }
    // The surviving item can itself be the month or the weekday, and its variants are replaced
    // below, so the parts are saved first.
    const std::vector<PartCopy> monthParts = CopyParts(monthItem, 5);
    const std::vector<PartCopy> yearParts =
        year > 0 ? CopyParts(At(context, year)) : std::vector<PartCopy>{};
    std::vector<PartCopy> weekdayParts;
    if (weekday > 0) {
        Term *w = At(context, weekday);
        if (CodeAt(w, 5) != 'a')
            w->SetSingleVariant(1, 1, WeekdayBySecondLetter(w->text[1]));
        weekdayParts = CopyParts(w, 1);
        if (!weekdayParts.empty())
            weekdayParts[0].text += ",";
    }
    std::vector<PartCopy> dayParts;
    if (day > 0) {
        std::int32_t value = 0;
        char kind = 0;
        GetNumberMark(context, day, &value, &kind);
        // The number is rendered anew on its own item, hence before CopyParts reads it. A 1 with
        // the mark '2' keeps the rendering it has.
        if (kind == '2' && value != 1)
            RenderNumber(context, day, value, '4');
        else if (kind == '1')
            RenderNumber(context, day, value, '3');
        dayParts = CopyParts(At(context, day));
    }
    // The preposition before the date goes into it when it has a French text for the date.
    int start = first;
    // With a day, an article after the date also counts as its end; without one the group must
    // really end there.
    const bool groupEnds =
        day > 0 ? IsGroupEndOrArticle(context, last) != 0 : IsGroupEnd(context, last) != 0;
    std::string preposition = "@";
    bool tookPreposition = false;
    // When "the" opens the date and the noun group goes on, the preposition belongs to that larger
    // group and is left alone.
    if (first > 1 && (groupEnds || !IsThe(At(context, first)))) {
        if (DatePreposition(context, first - 1, &preposition, type) != 0) {
            start = first - 1;
            tookPreposition = true;
        } else {
            preposition = "@";
        }
    }
    // In "the May 1999 report" the article belongs to the noun that follows, so the merge starts
    // at the month and "the" stays an item of its own.
    if (!tookPreposition && IsThe(At(context, first)) && !groupEnds)
        start = first + 1;
    Term *head = At(context, start);
    for (int k = start + 1; k <= last; ++k)
        AbsorbAfter(context, *head, *At(context, k));
    // With a day or a preposition the result has class 'd'; a bare month, with or without a year,
    // stays a noun of class 'n' and can still take part in a noun group.
    WriteCode(*head, day > 0 || tookPreposition ? "d00t0" : "n00ec\xA1t0o");
    if (day <= 0 && !tookPreposition)
        head->codes[5] = static_cast<char>(0xA1);
    // Drops the old renderings, after which the parts are appended in French order. "Friday, May
    // 5, 1999" gives «@», «vendredi,», «le», «5», «mai», «1999», where «@» stands for a
    // preposition without a French word.
    head->SetSingleVariant(kLiteral, 0, preposition);
    const auto add = [head](const PartCopy &part, std::int16_t formCode) {
        // Literal parts keep their own form code; the others are set to the form asked for.
        head->AddPartToAllVariants(
            part.paradigm, part.paradigm == kLiteral ? part.formCode : formCode, part.text, 1);
    };
    if (day > 0) {
        for (const PartCopy &part : weekdayParts)
            add(part, 1);
        head->AddPartToAllVariants(kLiteral, 0, "le", 1);
        for (PartCopy part : dayParts) {
            // Inside the rendering of the day «à» contracts with the article of the second day, as
            // in «le 5 au 7 mai».
            if (part.text == kTo.data())
                part.text = "au";
            add(part, part.formCode);
        }
    }
    for (const PartCopy &part : monthParts)
        add(part, 1);
    for (const PartCopy &part : yearParts)
        add(part, 1);
    RenderVariantForms(context, start);
    // The item no longer stands for one source word. With an empty base form the tests for a
    // leading digit cannot take it for a number again.
    head->text.fill(0);
    head->baseForm.fill(0);
    // Removed from the back, so the positions still to be removed do not shift.
    for (int k = last; k > start; --k)
        context.lexColl->RemoveTerm(static_cast<std::int16_t>(k));
    if (head->codes[0] == 'd')
        head->codes[kCodeNumberJoin] = 't';
    context.itemCount = static_cast<std::int16_t>(start);
}

namespace {

// Day, month (either order) and year of two or four digits, one separator of ".-/" between
// them, at most 10 characters.
bool IsNumericDateBody(std::string_view text) {
    // Ten characters are just enough for "31/12/1999".
    if (text.size() > 10)
        return false;
    std::size_t at = 0;
    // Reads up to most digits into value and leaves at on the character after them; fails when
    // there are fewer than least.
    const auto digits = [&](std::size_t least, std::size_t most, int *value) {
        std::size_t n = 0;
        *value = 0;
        while (at < text.size() && n < most && IsDigit(static_cast<unsigned char>(text[at]))) {
            *value = *value * 10 + (text[at] - '0');
            ++at;
            ++n;
        }
        return n >= least;
    };
    int first = 0;
    int second = 0;
    int year = 0;
    if (!digits(1, 2, &first) || first >= 32 || at >= text.size())
        return false;
    const char separator = text[at];
    if (separator != '.' && separator != '-' && separator != '/')
        return false;
    ++at;
    // The second separator must equal the first, so "12/10-99" is refused.
    if (!digits(1, 2, &second) || at >= text.size() || text[at] != separator)
        return false;
    ++at;
    const std::size_t yearStart = at;
    // The reader lets three digits through, so the length is checked again: "99" and "1999" pass,
    // "199" does not.
    if (!digits(2, 4, &year) || at != text.size() || (at - yearStart != 2 && at - yearStart != 4))
        return false;
    // Either order will do: "31/12/99" passes as day and month, "12/31/99" as month and day, while
    // "31/13/99" fails both ways.
    return second <= 12 || (first <= 12 && second <= 31);
}

// The item's span taken in by the kept one, whichever comes first.
void AbsorbSpan(TranslationContext &context, const Term &kept, const Term &absorbed, bool after) {
    if (context.positionMap == nullptr || kept.spanId < 0 || absorbed.spanId < 0)
        return;
    // The two calls take their arguments in opposite order: the kept span comes first here and
    // second in the other branch.
    if (after)
        context.positionMap->AbsorbSpanAfter(kept.spanId, absorbed.spanId);
    else
        context.positionMap->AbsorbSpanBefore(absorbed.spanId, kept.spanId);
}

// "summer 1999": the period noun takes the year in.
bool MergePeriodAndYear(TranslationContext &context, int c) {
    const Term *next = At(context, c + 1);
    if (next == nullptr || !IsDigit(static_cast<unsigned char>(next->baseForm[0])) ||
        IsYearAt(context, c + 1) == 0 || IsPeriodNounAt(context, c) == 0)
        return false;
    // Comes after all the tests, so a pair that is turned down keeps its readings.
    KeepReadingN(context, static_cast<std::int16_t>(c));
    Term *period = At(context, c);
    // IsPeriodNounAt accepts both 0x1D and 0xA3; the first is narrowed to its marked variants and
    // recoded as the second.
    if (static_cast<unsigned char>(period->codes[5]) == 0x1D) {
        period->KeepVariantsWithMarker("\x0E");
        period->codes[5] = static_cast<char>(0xA3);
    }
    const Term *year = At(context, c + 1);
    if (const feframework::VariantPart *part = year->GetVariantPart(0, 0))
        period->AddPartToAllVariants(part->paradigm, part->formCode, std::string(part->text), 1);
    AbsorbAfter(context, *period, *year);
    // The merged item takes the later of the two source positions.
    period->sourcePos = std::max(period->sourcePos, year->sourcePos);
    context.lexColl->RemoveTerm(static_cast<std::int16_t>(c + 1));
    return true;
}

// "the 20th century": the number takes the century noun's French and code.
bool MergeCentury(TranslationContext &context, int s) {
    std::int32_t value = 0;
    char kind = 0;
    if (IsCenturyNounAt(context, s + 1) == 0 || GetNumberMark(context, s, &value, &kind) == 0 ||
        kind == '4')
        return false;
    // The number must be in the form that goes with «siècle» before the noun is appended, because
    // the noun is added to all variants present at that moment.
    if (kind == '3')
        RenderNumber(context, s, value, '1');
    else if (kind == '2')
        KeepAdjectiveVariants(context, static_cast<std::int16_t>(s));
    Term *number = At(context, s);
    Term *century = At(context, s + 1);
    if (const feframework::VariantPart *part = century->GetVariantPart(0, 0))
        number->AddPartToAllVariants(part->paradigm, part->formCode, std::string(part->text), 1);
    // From here on the number has all the codes of the century noun, so it behaves as that noun in
    // the sentence.
    std::copy(century->codes.begin(), century->codes.end(), number->codes.begin());
    // The century noun's span reaches over the item after it, which shares it.
    if (Term *following = At(context, s + 2)) {
        AbsorbAfter(context, *century, *following);
        following->spanId = century->spanId;
    }
    AbsorbAfter(context, *number, *century);
    number->sourcePos = std::max(number->sourcePos, century->sourcePos);
    context.lexColl->RemoveTerm(static_cast<std::int16_t>(s + 1));
    return true;
}

} // namespace

int IsPeriodNounAt(TranslationContext &context, int i) {
    Term *term = At(context, i);
    if (term == nullptr || CodeHasReadingN(term->codes.data()) == 0)
        return 0;
    const auto c = static_cast<unsigned char>(FeatureBlockOf(context, term->codes.data(), 'n')[2]);
    return c == 0xA3 || c == 0x1D ? 1 : 0;
}

int IsCenturyNounAt(TranslationContext &context, int i) {
    Term *term = At(context, i);
    // The last item of the list is refused, so an accepted century noun has an item after it.
    if (term == nullptr || i >= Count(context))
        return 0;
    const feframework::VariantPart *part = term->GetVariantPart(0, 0);
    // The noun is known by the French text of its first rendering, not by its English spelling.
    if (part == nullptr || std::string_view(part->text) != kCentury.data() ||
        CodeHasReadingN(term->codes.data()) == 0)
        return 0;
    return FeatureBlockOf(context, term->codes.data(), 'n')[0] == 'e' ? 1 : 0;
}

int IsNumericDate(std::string_view text) {
    // One or two characters and a dash may stand before the date: "5-12/10/1999" is accepted by
    // its rest "12/10/1999". For "12-10-99" the rest "10-99" fails and the whole text is then
    // tried.
    for (const std::size_t dash : {std::size_t{1}, std::size_t{2}})
        if (text.size() > dash && text[dash] == '-' && IsNumericDateBody(text.substr(dash + 1)))
            return 1;
    return IsNumericDateBody(text) ? 1 : 0;
}

void WriteYearNounCode(char *buffer) {
    // Eleven bytes are the ten code characters and the closing zero, so the buffer needs room for
    // at least eleven.
    std::memcpy(buffer, "n00ec0000X", 11);
}

void MergeNumericDate(TranslationContext &context, int date, int weekday) {
    Term *head = At(context, date);
    Term *day = weekday > 0 ? At(context, weekday) : nullptr;
    if (head == nullptr)
        return;
    // The numeric date keeps its own rendering and is the item that survives; weekday is a
    // position on either side of it, or not above 0 when there is none.
    const int first = day != nullptr ? std::min(date, weekday) : date;
    const int last = day != nullptr ? std::max(date, weekday) : date;
    if (day != nullptr)
        AbsorbSpan(context, *head, *day, weekday > date);
    std::string preposition;
    bool found = false;
    if ((IsGroupEnd(context, last) != 0 || CodeAt(At(context, last + 1), 0) == 't') && first > 1) {
        found = DatePreposition(context, first - 1, &preposition,
                                day != nullptr ? kDateWeekdayDay : kDateDayOnly) != 0;
        WriteCode(*head, "d00t0");
        if (found)
            head->codes[kCodeNumberJoin] = 't';
    }
    if (day != nullptr) {
        if (CodeAt(day, 5) != 'a')
            day->SetSingleVariant(1, 1, WeekdayBySecondLetter(day->text[1]));
        // A comma is written when one follows a weekday that leads the date, or when one stands
        // before the weekday.
        const bool comma = (weekday < date && CodeAt(At(context, weekday + 1), 0) == ',') ||
                           CodeAt(At(context, weekday - 1), 0) == ',';
        // Parts are put in front here, so they are added from last to first: comma, weekday, «le»,
        // preposition. The result reads preposition, «le», weekday, comma, date.
        if (comma)
            head->AddPartToAllVariants(kLiteral, 0, ",", 0);
        if (const feframework::VariantPart *part = day->GetVariantPart(0, 0))
            head->AddPartToAllVariants(part->paradigm, found ? 1 : 0, std::string(part->text), 0);
    }
    if (found) {
        head->AddPartToAllVariants(kLiteral, 0, "le", 0);
        head->AddPartToAllVariants(kLiteral, 0, preposition, 0);
    }
    // The items from the preposition (or the first of the two) up to the date go, and a
    // weekday after the date.
    const int from = found ? first - 1 : first;
    for (int k = date - 1; k >= from; --k) {
        if (const Term *gone = At(context, k))
            AbsorbSpan(context, *head, *gone, false);
        context.lexColl->RemoveTerm(static_cast<std::int16_t>(k));
    }
    // After the removals the date has moved down to from, and a weekday behind it by the same
    // amount. With the preposition at 3, the date at 4 and the weekday at 5, the date is now at 3
    // and the weekday at 4.
    const int at = date - (date - from);
    if (day != nullptr && weekday > date)
        context.lexColl->RemoveTerm(static_cast<std::int16_t>(at + (weekday - date)));
    context.itemCount = static_cast<std::int16_t>(at);
}

void RecognizeDates(TranslationContext &context) {
    const int c = context.itemCount;
    const int count = Count(context);
    if (At(context, c) == nullptr)
        return;
    // The tests run from the most specific to the most general, and the first that merges ends the
    // search.
    if (MergePeriodAndYear(context, c))
        return;
    int weekday = -1;
    int s = c;
    if (IsWeekdayAt(context, c) != 0) {
        weekday = c;
        s = CodeAt(At(context, c + 1), 0) == ',' ? c + 2 : c + 1;
    }
    // The base form is measured within the size of its buffer, so it need not end in a zero.
    if (const Term *token = At(context, s);
        token != nullptr && IsDigit(static_cast<unsigned char>(token->baseForm[0])) &&
        IsNumericDate(std::string_view(token->baseForm.data(),
                                       strnlen(token->baseForm.data(), token->baseForm.size()))) !=
            0) {
        if (weekday < 0 && IsWeekdayAt(context, s + 1) != 0)
            weekday = s + 1;
        else if (weekday < 0 && IsWeekdayAt(context, s + 2) != 0)
            weekday = s + 2;
        MergeNumericDate(context, s, weekday);
        return;
    }
    if (MergeCentury(context, s))
        return;
    if (IsThe(At(context, s)))
        ++s;
    if (s > count)
        return;
    int month = -1;
    int day = -1;
    int year = -1;
    int next = s;
    if (IsMonthAt(context, s) != 0 && s < count) {
        month = s;
        next = s + 1;
        // "the" or a comma after the month is skipped only if a day number follows, as in "May the
        // 5th"; otherwise it stays outside the date.
        if (IsThe(At(context, next)) || CodeAt(At(context, next), 0) == ',')
            if (IsDayNumberAt(context, next + 1) != 0)
                ++next;
        if (IsDayNumberAt(context, next) != 0)
            day = next++;
    } else if (IsDayNumberAt(context, s) != 0) {
        day = s;
        next = s + 1;
        if (IsThe(At(context, next)) || IsOf(At(context, next)))
            ++next;
        // A number without a month after it is no date, and nothing has been merged up to here.
        if (IsMonthAt(context, next) == 0)
            return;
        month = next++;
    } else if (IsMonthAt(context, s) != 0 && s == count) {
        month = s;
        next = s + 1;
    } else {
        return;
    }
    // The comma in "May 5, 1999" is stepped over because a year follows; in "May 5, we left" it is
    // left in the sentence.
    if (CodeAt(At(context, next), 0) == ',' || IsOf(At(context, next)))
        if (IsYearAt(context, next + 1) != 0)
            ++next;
    if (IsYearAt(context, next) != 0)
        year = next;
    if (weekday < 0) {
        // With a year a comma must come between: in "May 5, 1999, Friday" the year is item 4, the
        // comma 5 and the weekday 6. Without a year the weekday must follow the day or month
        // directly.
        const int after = year > 0 ? year + 2 : std::max(month, day) + 1;
        if ((year < 0 || CodeAt(At(context, year + 1), 0) == ',') && IsWeekdayAt(context, after))
            weekday = after;
    }
    // A "the" before the date is its article: «le» of the date takes its place.
    const int first = weekday < 0 && c > 1 && IsThe(At(context, c - 1)) ? c - 1 : c;
    // A weekday with a month but no day is left unmerged.
    if (day > 0 || weekday < 0)
        MergeDate(context, first, month, day, year, weekday);
}

int MatchCharPattern(const TranslationContext &, std::string_view pattern, std::string_view text) {
    while (true) {
        // The alternatives are split at '|' and tried from left to right; one that covers the
        // whole text is enough.
        const std::size_t bar = pattern.find('|');
        if (MatchAlternative(pattern.substr(0, bar), text))
            return 1;
        if (bar == std::string_view::npos)
            return 0;
        pattern.remove_prefix(bar + 1);
    }
}

// Answers 1 when the item at i can go into a date of this type. The text is reset to «@» first,
// and an answer of 1 may also leave «@», which means the preposition is taken in without a French
// word.
int DatePreposition(TranslationContext &context, int i, std::string *text, int dateType) {
    *text = "@";
    const Term *item = At(context, i);
    if (item == nullptr)
        return 0;
    const unsigned char cls = CodeAt(item, 0);
    const bool equalsTwo = cls == '=' && CodeAt(item, 3) == '2';
    if (!(cls == 'p' || (cls == '0' && CodeAt(item, 1) == 'l') || equalsTwo))
        return 0;
    // Dates with a weekday are not among these, so a letter such as 'h' gives «de» for "5 May" but
    // nothing for "Friday 5 May".
    const bool dayTypes = dateType == kDateDayAndYear || dateType == kDateDayOnly;
    const unsigned char letter = CodeAt(item, 4);
    std::string_view found;
    switch (letter) {
    case '9':
        found = "environ";
        break;
    case 'd':
        found = "avant";
        break;
    case 'f':
        if (dateType == kDateYearOnly || dateType == kDateMonthOnly)
            found = "en";
        break;
    case 'h':
        if (dayTypes)
            found = "de";
        break;
    case 'l':
        if (dayTypes || dateType == kDateWeekdayDay || dateType == kDateWeekdayDayYear)
            found = "@";
        break;
    case 'm':
        found = "de";
        break;
    case 's':
        if (CodeAt(item, 6) == '0')
            found = kUntil.data();
        else if (CodeAt(item, 6) == 'b' && CodeAt(item, 3) == '1')
            found = "depuis";
        else if (CodeAt(item, 6) == 'b' && CodeAt(item, 3) == '+')
            found = "avant";
        else if (CodeAt(item, 6) == 'k')
            found = kAfter.data();
        break;
    case 't':
        found = "pour";
        break;
    case 'w':
        found = "tout";
        break;
    case kOnlyThen:
        found = dayTypes ? "ce n'est que" : "ce n'est qu'en";
        break;
    default:
        if (equalsTwo)
            found = kTo.data();
        break;
    }
    // No French text for this type of date: the caller leaves the preposition as an item of its
    // own.
    if (found.empty())
        return 0;
    *text = found;
    return 1;
}

int IsYearAt(const TranslationContext &context, int i) {
    std::int32_t value = 0;
    char kind = 0;
    // The mark '3' is required besides the range from 1001 to 2099, so no day number can be read
    // as a year.
    return GetNumberMark(context, i, &value, &kind) != 0 && kind == '3' && value >= 1001 &&
                   value <= 2099
               ? 1
               : 0;
}

// Answers 0 on each path, also after a merge; the change shows in the list and in itemCount.
int RecognizeClockTime(TranslationContext &context, int i) {
    Term *time = At(context, i);
    if (time == nullptr)
        return 0;
    Term *half = At(context, i + 1);
    const std::string_view base(time->baseForm.data());
    std::string text;
    // The pattern allows digit runs of any length, so the size limits it to forms such as "9:30"
    // and "12:30".
    if (MatchCharPattern(context, "h:h", base) != 0 && (base.size() == 4 || base.size() == 5)) {
        // "9:30 p.m.": «21h30».
        if (!IsDayHalfWord(half))
            return 0;
        const std::size_t colon = base.find(':');
        std::int32_t hour = 0;
        ParseDigits(base.substr(0, colon), &hour);
        // "12:15 am" becomes «0h15»: the hour goes through ConvertHour and the minutes are copied
        // as written.
        text = std::to_string(ConvertHour(hour, half)) + "h" + std::string(base.substr(colon + 1));
    } else {
        // "12 pm": «12h00».
        std::int32_t value = 0;
        char kind = 0;
        if (GetNumberMark(context, i, &value, &kind) == 0 || kind != '3' || value >= 13 ||
            value < 0 || !IsDayHalfWord(half))
            return 0;
        text = std::to_string(ConvertHour(value, half)) + "h00";
    }
    time->SetSingleVariant(kLiteral, 0, text);
    WriteCode(*time, "d00t0000");
    AbsorbAfter(context, *time, *half);
    context.lexColl->RemoveTerm(static_cast<std::int16_t>(i + 1));
    context.itemCount = static_cast<std::int16_t>(i);
    // A preposition before the time that gives a French text goes in front of it.
    std::string preposition;
    // Asking with the month type lets a preposition coded 'f' give «en» and keeps out those that
    // need a day.
    if (i > 1 && DatePreposition(context, i - 1, &preposition, kDateMonthOnly) != 0) {
        Term *before = At(context, i - 1);
        if (preposition != "@")
            time->AddPartToAllVariants(kLiteral, 0, preposition, 0);
        WriteCode(*time, "d00t0000");
        time->codes[kCodeNumberJoin] = 't';
        if (context.positionMap != nullptr && before->spanId >= 0 && time->spanId >= 0)
            context.positionMap->AbsorbSpanBefore(before->spanId, time->spanId);
        context.lexColl->RemoveTerm(static_cast<std::int16_t>(i - 1));
        // The time moved down one place when the preposition before it was removed.
        context.itemCount = static_cast<std::int16_t>(i - 1);
    }
    return 0;
}

// Answers 1 only when a preposition and the year were merged; a mere change of the year's codes
// answers 0.
int RecognizeYearsAndNumberTokens(TranslationContext &context) {
    const int c = context.itemCount;
    Term *year = At(context, c);
    if (year == nullptr || (year->tokenKind != kKindDigits && year->tokenKind != kKindMixed))
        return 0;
    const std::string_view base(year->baseForm.data(), strnlen(year->baseForm.data(), 40));
    Term *before = At(context, c - 1);
    // Digit strings of equal length sort like numbers, so comparing the text is enough for the
    // range from 1700 to 2100.
    if (CodeAt(year, 0) != 'h' || base.size() != 4 || base < "1700" || base > "2100")
        return 0;
    const bool afterThe = CodeAt(before, 0) == 't' && CodeAt(before, 3) == '0';
    // A year inside a group with a head noun is left alone unless "the" stands directly before it.
    if (MatchNounGroup(context, kGroupHeadNoun, 0, c) != 0 && !afterThe)
        return 0;
    std::string preposition;
    // After "the" this cannot succeed, since DatePreposition refuses class 't'; the article case
    // is handled below.
    if (c > 1 && DatePreposition(context, c - 1, &preposition, kDateMonthOnly) != 0) {
        // "in 1999": «en 1999», one adverb of time.
        before->SetSingleVariant(kLiteral, 0, preposition);
        const feframework::TranslationVariant *variant = year->Variant(0);
        // The preposition's item survives here and the year goes, so the texts of the year's first
        // rendering are added behind the preposition as literals.
        for (std::int16_t k = 0; variant != nullptr && k < variant->GetCount(); ++k)
            before->AddPartToAllVariants(kLiteral, 0, variant->Part(k)->text, 1);
        AbsorbAfter(context, *before, *year);
        context.lexColl->RemoveTerm(static_cast<std::int16_t>(c));
        // Only nine positions are rewritten; the later ones stay as the preposition had them,
        // apart from the join mark set next.
        WriteCode(*before, "dt0t0000 ", 9);
        before->codes[kCodeNumberJoin] = 't';
        before->text.fill(0);
        before->baseForm.fill(0);
        context.itemCount = static_cast<std::int16_t>(c - 1);
        return 1;
    }
    if (afterThe) {
        // The place of the year decides its class: 'a' after "the", '0' after a comma or a class
        // 'd' item, and otherwise a noun.
        year->codes[0] = 'a';
    } else if (CodeAt(before, 0) == ',' || CodeAt(before, 0) == 'd') {
        year->codes[0] = '0';
    } else {
        WriteCode(*year, "n00ec0t0o", 9);
        year->codes[5] = static_cast<char>(0xA1);
        year->codes[9] = 'X';
    }
    return 0;
}

} // namespace efxlat
