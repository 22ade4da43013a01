/*
 * Hands the group ranges given to the rule sets to one observer shared by the whole process, and
 * works out sub-clause starts from verb positions and commas. The observer and its data pointer
 * are set together and used on each report, so the data must stay valid while the observer is set.
 * With no observer, a report does nothing.
 */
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

int FindRelativeAntecedent(TranslationContext &, int, int, char) {
    return 0;
}

void TransferImperative(TranslationContext &context, int v, int g) {
    Report(context, 'I', v, g);
}

void RenderHereThere(TranslationContext &, int, int) {}

void RenderThereBeInverted(TranslationContext &, int) {}

void LinkPrepositionalRelative(TranslationContext &, std::int16_t &) {}

int IsAttachedToPrevious(TranslationContext &, int) {
    return 0;
}

int EmbeddedLevelEnd(TranslationContext &context, int i) {
    return VerbPos(context, i);
}

// With verb groups at 3 and 8, groups 4 to 6 are tested, and a comma at 5 gives 6. The last comma
// wins, unless a conjunction follows one: that returns at once with *restart set to 1.
int NextSubClauseStart(TranslationContext &context, int i, int *restart) {
    const int from = VerbPos(context, i) + 1;
    const int next = VerbPos(context, i + 1);
    *restart = 0;
    int afterComma = 0;
    for (int g = from; g <= next - 2; ++g) {
        if (GCls(context, g) != ',')
            continue;
        afterComma = g + 1;
        ApplyConjunctionCar(context, g + 1);
        if (In(GCls(context, g + 1), "j\xAF")) {
            *restart = 1;
            return g + 1;
        }
    }
    if (afterComma != 0)
        return afterComma;
    return GCls(context, next - 1) == 'd' ? next - 1 : next;
}

} // namespace efxlat
