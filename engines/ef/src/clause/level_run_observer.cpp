/*
 * Holds one program-wide callback and its data pointer, and passes it the reported run stamped
 * with the level current at that moment; without a callback, a report does nothing.
 */
#include "clause/level_run_observer.h"

#include "clause/clause_access.h"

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

// A null observer turns reporting off; data is only borrowed, so it must stay valid until another
// call replaces it.
void SetLevelRunObserver(LevelRunObserver observer, void *data) {
    g_observer = observer;
    g_observerData = data;
}

} // namespace efxlat
