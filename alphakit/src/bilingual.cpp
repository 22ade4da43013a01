// Text that mixes two languages: conversion run by run, keyboard-layout
// change between Russian and another language, and Russian detection.
#include "alphakit/alphakit.h"
#include "char_ops.h"
#include "char_tables.h"
#include "platform/export.h"

#include <cstring>

namespace alphakit {
namespace {

// Works on text in two languages by counting the letters of each and choosing a lookup table or
// direction from the counts. The Bi conversions make that choice for each run of letters, the
// layout change makes it once for a whole string, and the Russian test returns whether Russian
// letters outnumber the others. The string forms measure the source and then use the same loops as
// the Buff forms. Nothing is kept between calls; the character tables are only read.
std::uint32_t LowHalf(std::uint32_t pair) {
    return pair & kCount16Mask;
}
std::uint32_t HighHalf(std::uint32_t pair) {
    return pair >> 16;
}

// The member of a pair that is not Russian; all languages when neither is.
std::uint32_t OtherLanguageOfPair(std::uint32_t pair) {
    // The low half is tried first, but 0x00010002 and 0x00020001 both give 1. Russian paired with
    // an empty half gives 0, which selects the English table yet matches no letter in a set test.
    if (LowHalf(pair) == kRussian) {
        return HighHalf(pair);
    }
    if (HighHalf(pair) == kRussian) {
        return LowHalf(pair);
    }
    // Used as a set, this makes a Russian letter count for the other side too; used to pick a
    // table, its lowest bit selects English.
    return kAllLanguages;
}

bool IsLetterOf(std::uint32_t languages, Plane classPlane, int ch) {
    return classPlane == kOemClass ? IsOemAlpha(languages, ch) != 0
                                   : IsAnsiAlpha(languages, ch) != 0;
}

// Converts each run of letters of either language of the pair with the table
// of the language that has more letters in the run; the low language wins a
// tie. Characters between runs always use the English table.
char *ConvertByRuns(std::uint32_t pair, Plane classPlane, Plane conversion, const char *src,
                    char *dst, std::size_t len) {
    if (!src || !dst) {
        return dst;
    }
    const std::uint32_t low = LowHalf(pair);
    const std::uint32_t high = HighHalf(pair);
    // The union decides what belongs to a run, so a letter of either language extends it. With a
    // pair of 0 nothing is a letter and the whole text goes through the English table.
    const std::uint32_t both = low | high;
    const CharTable &lowTable = TableOf(low);
    const CharTable &highTable = TableOf(high);
    std::size_t p = 0;
    while (p < len) {
        while (p < len && !IsLetterOf(both, classPlane, src[p])) {
            dst[p] = static_cast<char>(Lookup(TableOf(kEnglish), conversion, src[p]));
            ++p;
        }
        // The run is measured to its end before any of it is written: when dst is src, converted
        // bytes would otherwise be classified as if they were still in the source code page.
        const std::size_t runStart = p;
        // Sixteen bits are enough because the callers limit len to 65535. A letter that both
        // languages have raises both counts and so does not tip the choice.
        std::uint16_t lowCount = 0;
        std::uint16_t highCount = 0;
        while (p < len && IsLetterOf(both, classPlane, src[p])) {
            lowCount += Lookup(lowTable, classPlane, src[p]) != kNotALetter;
            highCount += Lookup(highTable, classPlane, src[p]) != kNotALetter;
            ++p;
        }
        if (p > runStart) {
            // With pair 0x00020001, a run of one English and three Russian letters counts 1 to 3
            // and goes whole through the Russian table; at 2 to 2 it goes through the English one.
            const std::uint32_t runLanguage = lowCount < highCount ? high : low;
            MapBytes(runLanguage, conversion, src + runStart, dst + runStart, p - runStart);
        }
    }
    return dst;
}

// Plane 11 (Russian to the other layout) unless the whole zero-terminated
// source holds strictly more letters of the other language than Russian ones.
Plane ChooseLayoutPlane(std::uint32_t other, const char *src) {
    // Full-width counters, because this scan runs to the terminator and has no 16-bit limit.
    std::size_t otherCount = 0;
    std::size_t russianCount = 0;
    for (const char *p = src; *p != '\0'; ++p) {
        otherCount += IsAnsiAlpha(other, *p) != 0;
        russianCount += IsAnsiAlpha(kRussian, *p) != 0;
    }
    return otherCount > russianCount ? kToRussianLayout : kFromRussianLayout;
}

} // namespace
} // namespace alphakit

using namespace alphakit;

TV_API char *BiAnsiToOemBuff(std::uint32_t pair, const char *src, char *dst, std::uint32_t len) {
    return ConvertByRuns(pair, kAnsiClass, kAnsiToOem, src, dst, len & kCount16Mask);
}
TV_API char *BiOemToAnsiBuff(std::uint32_t pair, const char *src, char *dst, std::uint32_t len) {
    return ConvertByRuns(pair, kOemClass, kOemToAnsi, src, dst, len & kCount16Mask);
}
TV_API char *BiAnsiToOem(std::uint32_t pair, const char *src, char *dst) {
    if (!src || !dst) {
        return dst;
    }
    // Taken before the conversion, since dst may be src. For 65537 characters n is 1, so one
    // character is converted and the terminator lands in dst[1].
    const std::size_t n = std::strlen(src) & kCount16Mask;
    ConvertByRuns(pair, kAnsiClass, kAnsiToOem, src, dst, n);
    dst[n] = '\0';
    return dst;
}
TV_API char *BiOemToAnsi(std::uint32_t pair, const char *src, char *dst) {
    if (!src || !dst) {
        return dst;
    }
    return ConvertByRuns(pair, kOemClass, kOemToAnsi, src, dst, std::strlen(src) & kCount16Mask);
}

TV_API unsigned char AnsiChangeLayout(std::uint32_t pair, int ch) {
    // The direction is decided from this one byte, without looking at its neighbours as the string
    // forms do.
    const CharTable &table = TableOf(OtherLanguageOfPair(pair));
    return Lookup(table, IsAnsiAlpha(kRussian, ch) ? kFromRussianLayout : kToRussianLayout, ch);
}

TV_API char *StrAnsiChangeLayoutBuff(std::uint32_t pair, const char *src, char *dst,
                                     std::uint32_t len) {
    if (!src || !dst) {
        return dst;
    }
    const std::uint32_t other = OtherLanguageOfPair(pair);
    // Must be settled before the loop: when dst is src, the loop overwrites the letters that are
    // counted here.
    const Plane plane = ChooseLayoutPlane(other, src);
    const CharTable &table = TableOf(other);
    const std::size_t n = len & kCount16Mask;
    for (std::size_t i = 0; i < n; ++i) {
        dst[i] = static_cast<char>(Lookup(table, plane, src[i]));
    }
    return dst;
}

TV_API char *StrAnsiChangeLayout(std::uint32_t pair, const char *src, char *dst) {
    if (!src) {
        return dst;
    }
    return StrAnsiChangeLayoutBuff(pair, src, dst,
                                   static_cast<std::uint32_t>(std::strlen(src) & kCount16Mask));
}

TV_API int IsAnsiRussianBuff(std::uint32_t language, const char *buf, std::uint32_t len) {
    if (!buf) {
        return 0;
    }
    // A value such as 5 with an empty high half stays a set, so a letter of English or German
    // counts once. A pair without Russian compares against all languages, Russian included, so
    // Russian can never lead and the answer is 0.
    std::uint32_t comparison = language;
    if (language == 0) {
        comparison = kEnglish;
    } else if (HighHalf(language) != 0) {
        comparison = OtherLanguageOfPair(language);
    }
    std::uint16_t russianCount = 0;
    std::uint16_t otherCount = 0;
    const std::size_t n = len & kCount16Mask;
    for (std::size_t i = 0; i < n; ++i) {
        russianCount += IsAnsiAlpha(kRussian, buf[i]) != 0;
        otherCount += IsAnsiAlpha(comparison, buf[i]) != 0;
    }
    // A tie is not Russian: two Russian and two English letters give 0, as does a text without
    // letters.
    return russianCount > otherCount ? 1 : 0;
}

TV_API int IsAnsiRussian(std::uint32_t language, const char *str) {
    if (!str) {
        return 0;
    }
    return IsAnsiRussianBuff(language, str,
                             static_cast<std::uint32_t>(std::strlen(str) & kCount16Mask));
}
