/*
 * Answers three lookups over the items of one group, reading class letters from code 0 and, where
 * those don't settle it, the item's possible readings. Each lookup first takes its bounds from
 * GroupSpan and gives up with -1 if they are unusable. The verb search weighs the whole span by
 * rank, while the other two stop at their first match.
 */
#include "syntax/group_scans.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "readings.h"

namespace fexlat {

namespace {

using clauses::Code;

// The verb classes by precedence, 0 first: a later item of a class replaces the candidate
// unless the candidate's class ranks before it; -1 for every other class.
struct VerbRank {
    unsigned char letter;
    int rank;
};
constexpr VerbRank kVerbRanks[] = {{'v', 0}, {0xA3, 0}, {'b', 1}, {'g', 2},
                                   {'y', 3}, {'e', 4},  {'a', 5}};

int RankOf(unsigned char c) {
    for (const VerbRank &r : kVerbRanks)
        if (r.letter == c)
            return r.rank;
    return -1;
}

bool HasVerbLikeReading(TranslationContext &context, std::int16_t item) {
    return HasReadingV(context, item) != 0 || HasReadingE(context, item) != 0 ||
           HasReadingA(context, item) != 0;
}

// The scanned span of a group; false for a group outside the table.
bool GroupSpan(const TranslationContext &context, std::int16_t group, std::int16_t &start,
               std::int16_t &end) {
    start = clauses::StartOfGroup(context, group);
    end = clauses::EndOfGroup(context, group);
    // Rejects a start of 0, reversed bounds and an end past the item count, so the loops index
    // only counted items.
    return start >= 1 && end >= start && end <= clauses::Count(context);
}

} // namespace

std::int16_t FindGroupVerb(TranslationContext &context, std::int16_t group) {
    std::int16_t start = 0;
    std::int16_t end = 0;
    if (!GroupSpan(context, group, start, end))
        return -1;
    // Only a provisional choice: the first item may be no verb at all, which the test after the
    // loop catches.
    std::int16_t candidate = start;
    for (std::int16_t i = start; i <= end; ++i) {
        const unsigned char c = Code(context, i, 0);
        // These two classes win outright, whatever candidate is held.
        if (c == 0xEF || c == 0xEE)
            return i;
        const int rank = RankOf(c);
        if (rank >= 0) {
            const int held = RankOf(Code(context, candidate, 0));
            // Lower ranks win and ties go to the later item: after 'v' (0) an 'e' (4) fails 0 >=
            // 4, but after 'e' a 'v' passes 4 >= 0.
            if (held < 0 || held >= rank) {
                candidate = i;
                continue;
            }
        }
        // Reached by unranked or outranked items; an ambiguous one with a verb-like reading
        // displaces even a better-ranked candidate.
        if (IsAmbiguous(context, i) != 0 && HasVerbLikeReading(context, i))
            candidate = i;
    }
    if (RankOf(Code(context, candidate, 0)) >= 0 || HasVerbLikeReading(context, candidate))
        return candidate;
    return -1;
}

std::int16_t FindFirstModifierInGroup(TranslationContext &context, std::int16_t group) {
    std::int16_t start = 0;
    std::int16_t end = 0;
    if (!GroupSpan(context, group, start, end))
        return -1;
    // The end item is excluded, so a one-item group gives -1.
    for (std::int16_t i = start; i < end; ++i)
        if (HasReadingT(context, i) != 0 || HasReadingS(context, i) != 0 ||
            HasReadingH(context, i) != 0 || HasReadingA(context, i) != 0 ||
            HasReadingE(context, i) != 0 || ReadingFeatureV0Is1(context, i) != 0)
            return i;
    return -1;
}

std::int16_t FindClassInGroup(TranslationContext &context, std::int16_t group,
                              unsigned char classLetter) {
    std::int16_t start = 0;
    std::int16_t end = 0;
    if (!GroupSpan(context, group, start, end))
        return -1;
    for (std::int16_t i = start; i <= end; ++i)
        if (Code(context, i, 0) == classLetter)
            return i;
    return -1;
}

} // namespace fexlat
