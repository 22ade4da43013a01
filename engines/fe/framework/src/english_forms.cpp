/*
 * Builds an English word form by appending an ending to a base text. The paradigm ranges, taken
 * from a header table, tell how many forms a paradigm has, and BuildEnglishWordForm checks the
 * form number against them before it asks the caller's reader for the ending.
 */
#include "feframework/english_forms.h"

#include "vocab32/text_routines.h"

#include <cstring>

namespace feframework {

EnglishParadigmRanges EnglishParadigmRanges::FromHeader(std::span<const std::int16_t, 18> bounds) {
    EnglishParadigmRanges r;
    r.nounBase = bounds[15];
    r.adjectiveBase = bounds[16];
    r.verbBase = bounds[17];
    r.verbCount = bounds[5];
    r.nounForms = bounds[9];
    r.adjectiveForms = bounds[10];
    r.verbForms = bounds[11];
    return r;
}

// Each base is the last number before its class. With bases 0, 100 and 150 and 40 verbs, paradigm
// 100 is a noun, 101 an adjective, 190 the last verb, and 191 has no forms.
std::int16_t EnglishParadigmRanges::FormCount(std::int16_t paradigm) const {
    // Compared in 32 bits: a verb base near the 16-bit limit must not wrap.
    const std::int32_t p = paradigm;
    if (p > nounBase && p <= adjectiveBase)
        return nounForms;
    if (p > adjectiveBase && p <= verbBase)
        return adjectiveForms;
    if (p > verbBase && p <= std::int32_t{verbBase} + verbCount)
        return verbForms;
    return 0;
}

void BuildEnglishWordForm(const EnglishParadigmRanges &ranges, EndingReader read, void *reader,
                          const char *baseText, std::int16_t paradigm, std::int16_t formCode,
                          char (&out)[kText86 + 1], int flags) {
    const char *base = baseText == nullptr ? "" : baseText;
    const bool markMissing = (flags & kMarkMissingForm) != 0;
    out[0] = 0;
    if (paradigm == kFixedTextParadigm) {
        vocab32::CopyStringMax(base, out, kText86);
        return;
    }
    std::int32_t form = formCode;
    if (form > kFormMark)
        form -= kFormMark;
    const std::int16_t count = ranges.FormCount(paradigm);
    // The reader is called only with a form from 1 to count; otherwise the result is the bare
    // base, or the missing-form text when the flag asks for it.
    if (form < 1 || count == 0 || form > count || read == nullptr) {
        vocab32::CopyStringMax(markMissing ? kMissingForm : base, out, kText86);
        return;
    }
    char ending[kEndingBufferSize] = {};
    read(reader, paradigm, static_cast<std::int16_t>(form), ending, sizeof ending);
    // Ends the text even if the reader filled the whole buffer.
    ending[kEndingBufferSize - 1] = 0;
    if (markMissing && std::strcmp(ending, kMissingForm) == 0) {
        vocab32::CopyStringMax(kMissingForm, out, kText86);
        return;
    }
    vocab32::CopyStringMax(base, out, kText86);
    const std::size_t used = std::strlen(out);
    // The ending gets only the room the base has left, so a long base shortens the ending.
    vocab32::CopyStringMax(ending, out + used, static_cast<std::int16_t>(kText86 - used));
}

} // namespace feframework
