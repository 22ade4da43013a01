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

void AgreeGroupModifiers(TranslationContext &context, std::int16_t &g, int, int, const char *) {
    TransferState &t = context.transfer;
    const int E = HeadOf(context, g);
    const int verb = HeadOf(context, t.governingVerbGroup);
    const bool governs = In(Cls(context, verb), "vi") || Cls(context, verb) == 'g';
    if (!governs || g == Current(context).subjectGroup || t.secondObjectGroup != 0 ||
        g == t.objectGroup || At(context, E, 5) == 'r')
        return;
    if (t.objectGroup == 0) {
        if (!In(Cls(context, E - 1), "vig"))
            return;
        t.objectGroup = g;
    } else {
        if (t.objectCaseLetter != '0')
            return;
        if (g == t.objectGroup + 2 && In(GCls(context, g - 1), ",c")) {
            t.objectGroup = 0;
        } else if (g > t.objectGroup + 2) {
            return;
        } else {
            t.secondObjectGroup = g;
        }
    }
    static constexpr char kCaseKeys[] = "3124q56789rvzwi";
    static constexpr char kCases[] = "adeee1111111111";
    const char m = At(context, verb, Cls(context, verb) == 'g' ? 8 : 15);
    const char *found = m == '\0' ? nullptr : std::strchr(kCaseKeys, m);
    t.objectCaseLetter = found != nullptr ? kCases[found - kCaseKeys] : '0';
    if (found != nullptr && At(context, E, 6) == 'p')
        if (SentenceItem *item = Item(context, E))
            item->formCodes[0] = 4;
}

void WalkLevelGroups(TranslationContext &, int, int, int) {}

} // namespace efxlat
