#include "syntax/phrase_extents.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/rule_library_standins.h"
#include "presyntax/items.h"
#include "syntax/complement_searches.h"
#include "syntax/insertions.h"
#include "syntax/rule_helpers.h"
#include "syntax/subject_finders.h"

#include <algorithm>

namespace fexlat {

namespace {

using clauses::Code;
using clauses::CodeIn;
using clauses::EndOfGroup;
using clauses::GroupOfItem;
using clauses::InSet;
using clauses::P16;
using clauses::StartOfGroup;
using syntax::PhraseStart;

// The class letters of the end item of a verb group.
constexpr const char *kVerbGroupClasses = "v\xEE\xEF"
                                          "gyb\xA3";

bool IsVerbGroup(TranslationContext &context, std::int16_t g) {
    return CodeIn(context, EndOfGroup(context, g), 0, kVerbGroupClasses);
}

bool InWordList(TranslationContext &context, std::int16_t item) {
    return item >= 1 && item <= clauses::Count(context);
}

} // namespace

std::int16_t FindVerbPhraseEnd(TranslationContext &context, std::int16_t a, std::int16_t lim) {
    const std::int16_t ga = GroupOfItem(context, a);
    const std::int16_t count = context.groups.count;
    if (ga < 1 || !InWordList(context, lim) || lim <= a)
        return a;
    const bool marked = CodeIn(context, a, 26, "ansmh");
    std::int16_t i = P16(ga + 1);
    for (; i <= count && EndOfGroup(context, i) < lim; ++i) {
        const std::int16_t e = EndOfGroup(context, i);
        if (CodeIn(context, e, 0,
                   "jQ.;?!v\xA3"
                   "gy\xEE\xEF"
                   "be"))
            break;
        if (CodeIn(context, e, 0, "nasmh") &&
            !(marked && i == FindMarkedSubjectGroup(context, a, lim)))
            break;
    }
    // The walk reached the limit's group: the phrase runs to it, less trailing punctuation,
    // conjunctions and relatives.
    if (i > count || EndOfGroup(context, i) >= lim) {
        i = std::min(i, count);
        while (i > ga && CodeIn(context, EndOfGroup(context, i), 0, "ojQc.!?;:,"))
            --i;
        return std::clamp(EndOfGroup(context, i), a, lim);
    }
    // A verb that takes an infinitive complement here reaches over that complement's phrase.
    if (CodeIn(context, a, 18, "bB") && !CodeIn(context, a, 5, "678bcdfq") &&
        i == FindInfinitiveComplement(context, a, lim))
        return std::clamp(clauses::FindPhraseEnd(context, EndOfGroup(context, i), lim), a, lim);
    const std::int16_t start = PhraseStart(context, EndOfGroup(context, i));
    return std::clamp(P16((start >= 1 ? start : StartOfGroup(context, i)) - 1), a, lim);
}

std::int16_t FindPrecedingVerbGroup(TranslationContext &context, std::int16_t first,
                                    std::int16_t from) {
    if (!InWordList(context, from) || !InWordList(context, first))
        return 0;
    const std::int16_t s = GroupOfItem(context, first);
    const std::int16_t b = GroupOfItem(context, from);
    if (s < 1 || b < 1)
        return 0;
    const std::int16_t rangeStart = StartOfGroup(context, s);
    for (std::int16_t i = b; i >= s && i >= 1;) {
        if (IsVerbGroup(context, i))
            return i;
        if (i != b && CodeIn(context, EndOfGroup(context, i), 0, "c,")) {
            // A comma insertion is stepped over to the group before its left comma; any other
            // comma or conjunction closes the search.
            if (i <= s)
                return 0;
            const std::int16_t before = EndOfGroup(context, P16(i - 1));
            if (IsBetweenCommas(context, before, 0, rangeStart, from) == 0)
                return 0;
            const std::int16_t left = FindLeftComma(context, before, 0, rangeStart, from);
            const std::int16_t leftGroup = GroupOfItem(context, left);
            if (left <= rangeStart || leftGroup < 1 || leftGroup >= i)
                return 0;
            i = P16(leftGroup - 1);
            continue;
        }
        --i;
    }
    return 0;
}

std::int16_t FindFirstVerbGroup(TranslationContext &context, std::int16_t first,
                                std::int16_t last) {
    if (!InWordList(context, first) || !InWordList(context, last))
        return 0;
    const std::int16_t x = GroupOfItem(context, first);
    const std::int16_t y = GroupOfItem(context, last);
    if (x < 1)
        return 0;
    for (std::int16_t g = x; g <= y && g <= context.groups.count; ++g)
        if (IsVerbGroup(context, g))
            return g;
    return 0;
}

} // namespace fexlat
