#include "lexical/dates.h"

#include "frame/char_class_table.h"
#include "frame/grammar_codes.h"
#include "frame/terms.h"
#include "lexical/lexical_services.h"
#include "lexical/numbers.h"
#include "lexical/tokens.h"
#include "wordclass/noun_group.h"

#include "feframework/position_map.h"
#include "platform/oem_literal.h"

#include <cstring>
#include <string>

namespace efxlat {

namespace {

constexpr std::int16_t kLiteral = feframework::kLiteralParadigm;
constexpr auto kUntil = platform::oem850("jusqu'à");
constexpr auto kAfter = platform::oem850("après");
constexpr auto kTo = platform::oem850("à");
constexpr unsigned char kOnlyThen = 0xE2;

int Count(const TranslationContext &context) {
    return context.lexColl == nullptr ? 0 : context.lexColl->GetCount();
}

Term *At(const TranslationContext &context, int i) {
    if (i < 1 || i > Count(context))
        return nullptr;
    return TermAt(context, static_cast<std::int16_t>(i));
}

unsigned char CodeAt(const Term *term, int k) {
    return term == nullptr ? 0
                           : static_cast<unsigned char>(term->codes[static_cast<std::size_t>(k)]);
}

void WriteCode(Term &term, std::string_view code, std::size_t n = 28) {
    for (std::size_t k = 0; k < n; ++k)
        term.codes[k] = k < code.size() ? code[k] : ' ';
}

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
    std::size_t t = 0;
    for (const char p : pattern) {
        const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
        if (p == '9' || p == 'a') {
            if (t >= text.size() || !(p == '9' ? IsDigit(at(t)) : IsLetter(at(t))))
                return false;
            ++t;
        } else if (p == 'h' || p == 'A') {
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
    const char first = half->text[0];
    if (first == 'p' || first == 'P')
        hour += 12;
    if (hour == 12 || hour == 24)
        hour -= 12;
    return hour;
}

} // namespace

int MatchCharPattern(const TranslationContext &, std::string_view pattern, std::string_view text) {
    while (true) {
        const std::size_t bar = pattern.find('|');
        if (MatchAlternative(pattern.substr(0, bar), text))
            return 1;
        if (bar == std::string_view::npos)
            return 0;
        pattern.remove_prefix(bar + 1);
    }
}

int DatePreposition(TranslationContext &context, int i, std::string *text, int dateType) {
    *text = "@";
    const Term *item = At(context, i);
    if (item == nullptr)
        return 0;
    const unsigned char cls = CodeAt(item, 0);
    const bool equalsTwo = cls == '=' && CodeAt(item, 3) == '2';
    if (!(cls == 'p' || (cls == '0' && CodeAt(item, 1) == 'l') || equalsTwo))
        return 0;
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
    if (found.empty())
        return 0;
    *text = found;
    return 1;
}

int IsYearAt(const TranslationContext &context, int i) {
    std::int32_t value = 0;
    char kind = 0;
    return GetNumberMark(context, i, &value, &kind) != 0 && kind == '3' && value >= 1001 &&
                   value <= 2099
               ? 1
               : 0;
}

int RecognizeClockTime(TranslationContext &context, int i) {
    Term *time = At(context, i);
    if (time == nullptr)
        return 0;
    Term *half = At(context, i + 1);
    const std::string_view base(time->baseForm.data());
    std::string text;
    if (MatchCharPattern(context, "h:h", base) != 0 && (base.size() == 4 || base.size() == 5)) {
        // "9:30 p.m.": «21h30».
        if (!IsDayHalfWord(half))
            return 0;
        const std::size_t colon = base.find(':');
        std::int32_t hour = 0;
        ParseDigits(base.substr(0, colon), &hour);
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
    if (i > 1 && DatePreposition(context, i - 1, &preposition, kDateMonthOnly) != 0) {
        Term *before = At(context, i - 1);
        if (preposition != "@")
            time->AddPartToAllVariants(kLiteral, 0, preposition, 0);
        WriteCode(*time, "d00t0000");
        time->codes[kCodeNumberJoin] = 't';
        if (context.positionMap != nullptr && before->spanId >= 0 && time->spanId >= 0)
            context.positionMap->AbsorbSpanBefore(before->spanId, time->spanId);
        context.lexColl->RemoveTerm(static_cast<std::int16_t>(i - 1));
        context.itemCount = static_cast<std::int16_t>(i - 1);
    }
    return 0;
}

int RecognizeYearsAndNumberTokens(TranslationContext &context) {
    const int c = context.itemCount;
    Term *year = At(context, c);
    if (year == nullptr || (year->tokenKind != kKindDigits && year->tokenKind != kKindMixed))
        return 0;
    const std::string_view base(year->baseForm.data(), strnlen(year->baseForm.data(), 40));
    Term *before = At(context, c - 1);
    if (CodeAt(year, 0) != 'h' || base.size() != 4 || base < "1700" || base > "2100")
        return 0;
    const bool afterThe = CodeAt(before, 0) == 't' && CodeAt(before, 3) == '0';
    if (MatchNounGroup(context, kGroupHeadNoun, 0, c) != 0 && !afterThe)
        return 0;
    std::string preposition;
    if (c > 1 && DatePreposition(context, c - 1, &preposition, kDateMonthOnly) != 0) {
        // "in 1999": «en 1999», one adverb of time.
        before->SetSingleVariant(kLiteral, 0, preposition);
        const feframework::TranslationVariant *variant = year->Variant(0);
        for (std::int16_t k = 0; variant != nullptr && k < variant->GetCount(); ++k)
            before->AddPartToAllVariants(kLiteral, 0, variant->Part(k)->text, 1);
        AbsorbAfter(context, *before, *year);
        context.lexColl->RemoveTerm(static_cast<std::int16_t>(c));
        WriteCode(*before, "dt0t0000 ", 9);
        before->codes[kCodeNumberJoin] = 't';
        before->text.fill(0);
        before->baseForm.fill(0);
        context.itemCount = static_cast<std::int16_t>(c - 1);
        return 1;
    }
    if (afterThe) {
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
