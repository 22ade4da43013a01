// English word forms of a translation variant's parts. A part is an English base text with an
// English paradigm and a form code; the word the output shows is the base text followed by the
// ending the inflection table gives the form. The paradigm ranges and the form counts come from
// the header of the direction's inflection table; the ending itself is read by the engine (the
// reader is passed in), so that the framework holds no dictionary call.
#pragma once

#include "feframework/strings.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace feframework {

// Paradigm 32000: the part is fixed text.
inline constexpr std::int16_t kFixedTextParadigm = 32000;
// Added to a form code as a mark that later stages read.
inline constexpr std::int16_t kFormMark = 1000;
// Flag bit of BuildEnglishWordForm: a missing form is written "&".
inline constexpr int kMarkMissingForm = 2;
// The text of a form that a paradigm lacks.
inline constexpr char kMissingForm[] = "&";
// The text buffer an ending is read into.
inline constexpr std::size_t kEndingBufferSize = 256;

struct EnglishParadigmRanges {
    std::int16_t nounBase = 0;
    std::int16_t adjectiveBase = 0;
    std::int16_t verbBase = 0;
    std::int16_t verbCount = 0;
    std::int16_t nounForms = 0;
    std::int16_t adjectiveForms = 0;
    std::int16_t verbForms = 0;

    // From the 18 values of the inflection table's header: noun base 15, adjective base 16,
    // verb base 17, verb count 5; form counts 9 (nouns), 10 (adjectives), 11 (verbs).
    static EnglishParadigmRanges FromHeader(std::span<const std::int16_t, 18> bounds);
    // The form count of the paradigm's range; 0 outside the English ranges (a paradigm equal
    // to a base belongs to the range below it).
    std::int16_t FormCount(std::int16_t paradigm) const;
};

// Reads the inflection table's text of (paradigm, form), zero-terminated, into out of size
// bytes.
using EndingReader = void (*)(void *reader, std::int16_t paradigm, std::int16_t form, char *out,
                              std::size_t size);

// Writes the English word of the part into out (86 characters and a zero). Paradigm 32000
// copies the base text. A form code above 1000 counts less 1000. A form of an English paradigm
// within its range's form count gets the table's ending; the ending "&" (a form the paradigm
// lacks) gives "&" with the flag bit 2, else the base text followed by "&". A form that is not
// taken gives "&" with the bit, else the base text.
void BuildEnglishWordForm(const EnglishParadigmRanges &ranges, EndingReader read, void *reader,
                          const char *baseText, std::int16_t paradigm, std::int16_t formCode,
                          char (&out)[kText86 + 1], int flags);

} // namespace feframework
