#include "clause/clause_standins.h"

#include "clause/clause_access.h"
#include "clause/clause_rules.h"
#include "clause/level_opening.h"
#include "frame/item_groups.h"

#include <algorithm>
#include <cstring>

namespace efxlat {

using namespace clause_access;

namespace {

LevelRunObserver g_observer = nullptr;
void *g_observerData = nullptr;

void Report(const TranslationContext &context, char kind, int first, int last) {
    if (g_observer != nullptr)
        g_observer(g_observerData, context, LevelRun{kind, first, last, CurrentLevel(context)});
}

} // namespace

void ReportLevelRun(const TranslationContext &context, char kind, int first, int last) {
    Report(context, kind, first, last);
}

void SetLevelRunObserver(LevelRunObserver observer, void *data) {
    g_observer = observer;
    g_observerData = data;
}

void ApplyDEntreRules(TranslationContext &, std::int16_t &, int, int, const char *) {}

void PlaceClitics(TranslationContext &, int, int) {}

void MarkItemFeatureR(TranslationContext &context, int i) {
    Put(context, i, 5, 'r');
}

void PrepareLevelForRules(TranslationContext &, int, int) {}

void WalkLevelGroups(TranslationContext &, int, int, int) {}

void FinishClauseLevel(TranslationContext &context, int first, int last, int, int, int) {
    Report(context, 'F', first, last);
}

void LoadSubClauseVerb(TranslationContext &context, int, std::int16_t *, std::int16_t *out) {
    const int L = CurrentLevel(context);
    SubClauseLevel &level = Level(context, L);
    const int pos = VerbPos(context, VerbGroupNumber(context, L));
    std::memcpy(level.verbCode.data(), Code(context, HeadOf(context, pos)), kCodeCopy);
    const int before = HeadOf(context, pos - 1);
    context.transfer.beforeVerbClass = {Cls(context, before), Sub(context, before),
                                        At(context, before, 4)};
    level.verbGroupPosition = static_cast<std::int16_t>(pos);
    if (out != nullptr)
        *out = static_cast<std::int16_t>(pos + 1);
}

void MergeInfinitive(TranslationContext &context, int g, int v, std::int16_t *out, std::int16_t *) {
    AdjustGroupFormCodes(context, HeadOf(context, g), 35);
    GPut(context, g, 0, 'i');
    ClauseState &clause = context.clause;
    const int count = VerbCount(context);
    if (v >= 1 && v <= count) {
        std::copy(clause.boundary.begin() + v, clause.boundary.begin() + count,
                  clause.boundary.begin() + v - 1);
        clause.boundary[static_cast<std::size_t>(count - 1)] = 0;
        clause.boundaryCount = static_cast<std::int16_t>(count - 1);
    }
    if (out != nullptr)
        *out = static_cast<std::int16_t>(g + 1);
    Current(context).verbCode[24] = 'i';
}

void OpenNextLevel(TranslationContext &context, int g, int end, int start) {
    SubClauseLevel &level = Current(context);
    level.lastGroup = static_cast<std::int16_t>(g - 1);
    RunClauseRules(context, end, start);
}

int GerundGroupAtStart(TranslationContext &) {
    return 0;
}

void ConvertGerundGroups(TranslationContext &, int) {}

void AdvanceToNextVerbGroup(TranslationContext &context, std::int16_t *v, std::int16_t *count,
                            std::int16_t *out) {
    ++MergedVerbGroups(context);
    ++*v;
    VerbGroupNumber(context, CurrentLevel(context)) = *v;
    LoadSubClauseVerb(context, *v, count, out);
}

char MergeObjectInfinitive(TranslationContext &, int, int, int, std::int16_t *, std::int16_t *) {
    return 'f';
}

} // namespace efxlat
