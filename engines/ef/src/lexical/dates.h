// Dates, clock times and years on the chunk's word list: "on Monday, May 5, 1999" becomes
// one item «lundi, le 5 mai 1999», "9:30 p.m." becomes one item «21h30»,
// "12 pm" «12h00», and a year after a preposition joins it («en 1999»); the French text of a
// preposition before a date or time comes from one table by the preposition's letter and the
// date's type.
#pragma once

#include "frame/ef_context.h"

#include <string>
#include <string_view>

namespace efxlat {

// The types of a date by the parts it has (a month is always present); clock times and
// years are of type 3.
inline constexpr int kDateDayAndYear = 0;
inline constexpr int kDateDayOnly = 1;
inline constexpr int kDateYearOnly = 2;
inline constexpr int kDateMonthOnly = 3;
inline constexpr int kDateWeekdayDay = 4;
inline constexpr int kDateWeekdayDayYear = 5;

// 1 when the text matches one of the pattern's alternatives (separated by '|') from its start
// to its end: '9' one digit, 'h' one or more digits, 'a' one letter, 'A' one or more letters,
// any other character itself.
int MatchCharPattern(const TranslationContext &context, std::string_view pattern,
                     std::string_view text);
// The French text the preposition at i gives before a date of the type: 1 with the text, or
// 0 with "@" when the item is no such preposition or the table has no text for the type.
int DatePreposition(TranslationContext &context, int i, std::string *text, int dateType);
// A number in digits from 1001 to 2099.
int IsYearAt(const TranslationContext &context, int i);
// A weekday noun (its capital mark cleared, position 5 'a': its translation stays), or one
// of the short words "wed", "sun" and "sat".
int IsWeekdayAt(TranslationContext &context, int i);
// A month noun, or the modal "may" where its neighbours make it the month.
int IsMonthAt(TranslationContext &context, int i);
// A number from 1 to 31.
int IsDayNumberAt(TranslationContext &context, int i);
// A noun of a period of time (a season: its noun block's place 2 holds 0xA3 or 0x1D).
int IsPeriodNounAt(TranslationContext &context, int i);
// A noun «siècle» of the kind 'e' that is not the last item.
int IsCenturyNounAt(TranslationContext &context, int i);
// A date written in digits: day and month in either order, then the year of two or four
// digits, with one of '.', '-' or '/' between them ("5/12/1999", "12-05-99"); also after a
// day and a dash ("4-5/12/1999").
int IsNumericDate(std::string_view text);
// The code of a year read as a noun, with its NUL (11 bytes).
void WriteYearNounCode(char *buffer);
// The date in digits at date (with its weekday at weekday, -1 for none) becomes one item:
// the preposition's French text when one stands before it and the date ends its group, «le»,
// the weekday and the date; the current position is left on it.
void MergeNumericDate(TranslationContext &context, int date, int weekday);
// Joins the parts of a date (positions, -1 for a part that is absent) into one item: the
// preposition's French text, the weekday, «le», the day, the month and the year.
void MergeDate(TranslationContext &context, int first, int month, int day, int year, int weekday);
// The date rules for the item at the current position ("on Monday, May 5, 1999", "in May
// 1999", "the 12th of May").
void RecognizeDates(TranslationContext &context);
// A clock time at i ("9:30 p.m.", "12 pm") becomes one item; the current position is left on
// it (or on i). Always 0.
int RecognizeClockTime(TranslationContext &context, int i);
// The year, number-label and possessive rules for the digit token at the current position; 1
// when it was joined with the word before it.
int RecognizeYearsAndNumberTokens(TranslationContext &context);

} // namespace efxlat
