// The small edits the reading selectors make on a word's CodeString and variants: block
// moves and blanks that stay within the 30 code positions, the marker sets, the paradigm
// bounds, and deleting variants by a test while at least two remain.
#pragma once

#include "data_files.h"
#include "fe_context.h"

#include "feframework/word_items.h"

#include <cstdint>
#include <cstring>

namespace fexlat::edits {

using feframework::Term;
using feframework::TranslationVariant;
using feframework::VariantPart;

// The last position of the CodeString.
inline constexpr int kLastCode = 29;
// The markers of a question reading and the lead characters that keep a verbless variant.
inline constexpr char kQuestionSet[] = "?\xA2\xA3\xA4\xA8\xA9";
inline constexpr char kLeadSet[] = "%^]~[(}=+$-|_";
// The two markers of variants set aside while a selector filters.
inline constexpr char kSetAsideMarkers[] = "\xB9\xEC";
// The letters of position 3 that keep an 'x' word from being a verb.
inline constexpr char kFormLetters[] = "abcd7fm";
inline constexpr std::int16_t kBeforeLiteral = 31999;
inline constexpr std::int16_t kAfterLiteral = 32001;

inline Term *TermAt(TranslationContext &context, std::int16_t p) {
    return context.lexColl == nullptr ? nullptr : context.lexColl->TermAt(p);
}

inline unsigned char *CodesOf(Term &term) {
    return reinterpret_cast<unsigned char *>(term.codes.data());
}

inline bool InSet(const char *set, unsigned char c) {
    // A loop over the few letters of the set, inlined where the set is a literal, costs less
    // than a call of strchr.
    if (c == 0)
        return false;
    for (; *set != 0; ++set)
        if (*set == static_cast<char>(c))
            return true;
    return false;
}

// Copies count characters, left to right (an overlapping move works), from position from
// to position to; the move ends where either side would pass position 29.
inline void MoveCodes(unsigned char *codes, int from, int to, int count) {
    for (int i = 0; i < count && from + i <= kLastCode && to + i <= kLastCode; ++i)
        codes[to + i] = codes[from + i];
}

// Blanks positions first to last (at most 29); a '*' at keepStarA or keepStarB stays.
inline void BlankCodes(unsigned char *codes, int first, int last, int keepStarA = -1,
                       int keepStarB = -1) {
    for (int k = first; k <= last && k <= kLastCode; ++k)
        if (!(codes[k] == '*' && (k == keepStarA || k == keepStarB)))
            codes[k] = ' ';
}

struct Bounds {
    std::int16_t noun;
    std::int16_t adj;
    std::int16_t verb;
    std::int16_t verbEnd;
};
inline Bounds ParadigmBounds() {
    const FlexBounds &b = Tables().bounds;
    return {b.nounBase, b.adjBase, b.verbBase, b.verbLast};
}

inline const char *FirstText(const TranslationVariant &variant) {
    const VariantPart *part = variant.Part(0);
    return part == nullptr ? "" : part->text;
}

template <class Test> bool AnyPart(const TranslationVariant &variant, Test test) {
    for (std::int16_t j = 0; j < variant.Count(); ++j)
        if (test(*variant.Part(j)))
            return true;
    return false;
}

// Walks the variants while two are left, deleting each the test names.
template <class Test> void DeleteWhileTwoLeft(Term &term, Test deleted) {
    for (std::int16_t i = 0; i < term.Count() && term.Count() >= 2;) {
        if (deleted(*term.Variant(i)))
            term.RemoveAt(i);
        else
            ++i;
    }
}

inline void DropMarker(Term &term, unsigned char marker) {
    const char set[2] = {static_cast<char>(marker), 0};
    term.DropVariantsWithMarker(set);
}

} // namespace fexlat::edits
