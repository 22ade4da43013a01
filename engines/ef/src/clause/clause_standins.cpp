#include "clause/clause_standins.h"

#include "frame/item_operations.h"

#include <algorithm>
#include <cstring>

namespace efxlat {

void TransferClause(TranslationContext &context, int, int) {
    context.clause.sequenceLength = 0;
    context.clause.clauseCount = 0;
    context.clause.groupCount = 0;
    context.walk.verbCandidateCount = 0;
    context.walk.clauseVerbItem = 0;
}

void FinishClauseTransfer(TranslationContext &, int, int) {}

int GetAgreementFeatures(TranslationContext &context, int i, char *number, char *gender,
                         char *person, int *consonant, const void *, int) {
    char n = 'e';
    char g = 'm';
    int starts = 1;
    if (context.sentenceItems != nullptr && IsValidItemIndex(context, i) != 0) {
        const SentenceItem &item = (*context.sentenceItems)[static_cast<std::size_t>(i)];
        if (item.code[2] == 'f')
            g = 'f';
        if (item.code[3] == 'm')
            n = 'm';
        const auto first = static_cast<unsigned char>(item.text[0]);
        starts = first != 0 && std::strchr("aeiouhAEIOUH\x82\x85\x8A\x88\x83", first) == nullptr;
    }
    if (number != nullptr)
        *number = n;
    if (gender != nullptr)
        *gender = g;
    if (person != nullptr)
        *person = '3';
    if (consonant != nullptr)
        *consonant = starts;
    return starts;
}

void ApplyDEntreRules(TranslationContext &, std::int16_t &, int, int, const char *) {}

void MergeAdverbAtMark(TranslationContext &, int) {}

int RemoveGroupRecord(TranslationContext &context, int g) {
    ClauseState &clause = context.clause;
    const int count = std::min<int>(clause.groupCount, kClauseGroupCapacity);
    if (g < 1 || g > count)
        return 0;
    for (int k = g; k < count; ++k) {
        clause.groupStart[static_cast<std::size_t>(k)] =
            clause.groupStart[static_cast<std::size_t>(k + 1)];
        clause.groupEnd[static_cast<std::size_t>(k)] =
            clause.groupEnd[static_cast<std::size_t>(k + 1)];
    }
    clause.groupCount = static_cast<std::int16_t>(count - 1);
    const int verbs = std::min<int>(clause.boundaryCount, kBoundaryCapacity);
    for (int k = 0; k < verbs; ++k) {
        std::int16_t &entry = clause.boundary[static_cast<std::size_t>(k)];
        if (entry >= g)
            --entry;
    }
    return 1;
}

void MarkNegatedVerb(TranslationContext &, int) {}

} // namespace efxlat
