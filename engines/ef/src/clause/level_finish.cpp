/*
 * Brackets the clause rules of one sub-clause level. PrepareLevelForRules saves the clause state,
 * rebuilds the subject list and fixes the readings the rules start from; FinishClauseLevel then
 * works on the groups in a fixed order: clitics, inversion, conjunction readings, level summary.
 * The two are a pair, because the restore at the end goes back to the state saved at the start.
 * Both act on the current level, and the marks left on an embedded level's groups steer the later
 * search for the enclosing level's conjunction.
 */
#include "clause/level_finish.h"

#include "clause/clause_access.h"
#include "clause/clause_rule_ops.h"
#include "clause/clitics.h"
#include "clause/level_run_observer.h"
#include "frame/clause_state.h"
#include "frame/item_groups.h"
#include "frame/item_operations.h"

#include <algorithm>

namespace efxlat {

using namespace clause_access;

namespace {

constexpr char kMarkBeforeMeans = '\x14';
constexpr char kMarkOpening = '\x0F';
constexpr char kMarkPersonReading = '\xBA';
constexpr char kMarkThingReading = '\xB9';

// The first verb group of the current level (the one the merged groups were folded into).
int FirstVerbGroup(const TranslationContext &context) {
    // With verb group number 3 and a span counter of 1, the position of verb group 2 is returned.
    const int L = CurrentLevel(context);
    return VerbPos(context, VerbGroupNumber(context, L) - context.clause.spanCounter);
}

void EnterSubject(SubClauseLevel &level, int g) {
    // A group beyond the capacity is dropped without notice, so the count never passes the end of
    // the list.
    if (level.subjectCount < kSubjectListCapacity)
        level.subjectList[static_cast<std::size_t>(level.subjectCount++)] =
            static_cast<std::int16_t>(g);
}

// After a conjunction of sub-class 'z' ("so", "nor") French puts the verb before its subject.
void InvertAfterConjunction(TranslationContext &context, int V) {
    const SubClauseLevel &level = Current(context);
    const int f = level.firstGroup;
    const int s = level.subjectGroup;
    if (level.linkKind != 'j' || GSub(context, f) != 'z' || s == 0 || V == 0)
        return;
    // Subject or verb must stand right behind the conjunction: with f = 4, one of them is group 5.
    if (s != f + 1 && V != f + 1)
        return;
    const int S = HeadOf(context, s);
    const bool marked = IsMarkerHSubject(context, S) != 0 ||
                        (At(context, S, 27) == 'N' && At(context, S, 29) == 'L');
    // When subject and verb fill f + 1 and f + 2, f + 3 is the group after the pair; one of
    // another class, such as a noun group, prevents the inversion.
    if (!marked || !In(GCls(context, f + 3), ".,pd"))
        return;
    if (Cls(context, S) == 'm') {
        InvertSubjectPronoun(context, V);
        // s and V are still the positions read before the inversion, so only a pronoun that
        // already followed its verb changes places with it.
        if (s == V + 1)
            SwapClauseGroups(context, V, s);
    } else if (s == V - 1) {
        SwapClauseGroups(context, s, V);
    }
}

// A conjunction that opens the level chooses its reading by what the level holds.
void OpeningConjunction(TranslationContext &context, int a, int b, int V) {
    int c = 0;
    if (GCls(context, a) == 'j' && GAt(context, a, 4) == 'k')
        c = a;
    else if (GCls(context, a) == 'c' && GCls(context, a + 1) == 'j' &&
             GAt(context, a + 1, 4) == 'W')
        c = a + 1;
    if (c == 0)
        return;
    if (a + 1 < b && GCls(context, b - 1) == 'p' && GAt(context, b - 1, 4) == 'm') {
        SelectMarkedGroup(context, HeadOf(context, c), kMarkBeforeMeans, 1, nullptr);
        SetItemTranslation(context, HeadOf(context, b - 1), kLiteral, 0, "@");
    }
    // Not an alternative to the test above: when both hold, this selection is made last on the
    // same conjunction.
    if (GAt(context, V, 13) == 'd' || GAt(context, V, 19) == 'u')
        SelectMarkedGroup(context, HeadOf(context, c), kMarkOpening, 1, nullptr);
}

// The group of the conjunction that links the level, passing commas, coordinators and
// adverbs; 0 when none.
int ConjunctionMark(const TranslationContext &context, int a, int b) {
    const SubClauseLevel &level = Level(context, CurrentLevel(context));
    int j = level.linkKind == 'p' && GCls(context, a) == 'p' ? a + 1 : a;
    for (; j <= b && j <= GroupCount(context); ++j) {
        const char c = GCls(context, j);
        if (In(c, ",cd")) {
            // FinishClauseLevel puts 'b' on the first group of an embedded level. Stopping here
            // keeps that level's conjunction from being taken for this one's.
            if (GAt(context, j + 1, 187) == 'b')
                return 0;
            continue;
        }
        // The first group that is not passed over decides; a conjunction further on is not looked
        // for.
        return In(c, "j\xAF") ? j : 0;
    }
    return 0;
}

} // namespace

void MarkItemFeatureR(TranslationContext &context, int i) {
    Put(context, i, 5, 'r');
}

void PrepareLevelForRules(TranslationContext &context, int first, int last) {
    // Saved before any change, so that FinishClauseLevel can return to this point.
    SaveClauseState(context);
    const int L = CurrentLevel(context);
    SubClauseLevel &level = Current(context);
    level.subjectCount = 0;
    if (level.subjectGroup != 0) {
        EnterSubject(level, level.subjectGroup);
        if (level.secondSubjectGroup != 0)
            EnterSubject(level, level.secondSubjectGroup);
    }
    const int f = HeadOf(context, first);
    if (Cls(context, f) == 'd' && At(context, f, 4) == 'a' && At(context, f, 171) != 'd' &&
        !(first < last && GCls(context, first + 1) == 'i'))
        Put(context, f, 0, 'j');
    const int number = VerbGroupNumber(context, L);
    const bool person = IsMarkerHSubject(context, HeadOf(context, level.subjectGroup)) != 0;
    // With verb group number 3 and one merged group, groups 2 and 3 are looked at; the lower bound
    // of 1 holds when more are merged than precede.
    for (int v = std::max(1, number - MergedVerbGroups(context)); v <= number; ++v) {
        const int g = VerbPos(context, v);
        const int V = HeadOf(context, g);
        // g must lie before last, so that the noun group at g + 1 still belongs to the level.
        if (g == 0 || At(context, V, 19) != 'r' || g >= last || GCls(context, g + 1) != 'n')
            continue;
        const int n = HeadOf(context, g + 1);
        const bool counted =
            In(At(context, n, 6), "u\xED") && Cls(context, ClauseGroupStart(context, g + 1)) == 'h';
        if (!counted && !In(At(context, n, 19), "u\xED"))
            continue;
        SelectMarkedGroup(context, V, person ? kMarkPersonReading : kMarkThingReading, 1, nullptr);
        // For a level linked by 'n', NounVisit of the group walk reads this position as the verb's
        // preposition code.
        Put(context, V, 15, '1');
    }
}

void FinishClauseLevel(TranslationContext &context, int a, int b, int, int, int restore) {
    ReportLevelRun(context, 'F', a, b);
    TransferState &t = context.transfer;
    const int L = CurrentLevel(context);
    const int groups = GroupCount(context);
    const int from = std::max(a, 1);
    const int to = std::min(b, groups);
    // Starting at 2 or later keeps the preposition at j - 1 a real group inside the level.
    for (int j = std::max(from + 1, 2); j <= to; ++j)
        if (GCls(context, j) == 'i' && GAt(context, j, 175) == 'i' && GCls(context, j - 1) == 'p' &&
            GAt(context, j - 1, 8) == 'g')
            SelectMarkedGroup(context, HeadOf(context, j - 1), kMarkOpening, 1, nullptr);
    // Clitics go in before the inversions below, which then find them already placed.
    for (int k = from; k <= to; ++k)
        if (In(GCls(context, k), "vzig"))
            PlaceClitics(context, k, 1);
    SubClauseLevel &level = Current(context);
    const int V = FirstVerbGroup(context);
    if (V != 0 && At(context, ValueOf(context, V), 21) == 'T' && In(GAt(context, V, 26), "0 ") &&
        level.subjectGroup != 0 && QuestionFollows(context, HeadOf(context, V)) != 0)
        InvertSubjectPronoun(context, V);
    InvertAfterConjunction(context, V);
    OpeningConjunction(context, a, b, V);
    const int mark = ConjunctionMark(context, a, b);
    for (int g = from; g <= to; ++g)
        if (GCls(context, g) == 'd' && In(GAt(context, g, 5), "dm"))
            FilterGroupsByMarker(context, 0, '=', HeadOf(context, g));
    // Finishing level 1 clears the summaries of level 2 and up, so nothing from embedded levels
    // stays behind.
    for (int k = L + 1; k <= kSubClauseLevels; ++k)
        Level(context, k).clauseSummary.fill('\0');
    const int opener = GCls(context, a) == 'c' ? a + 1 : a;
    if (GCls(context, opener) == 'j' && GAt(context, opener, 4) == 'L' &&
        GAt(context, V, 13) == 'r')
        SelectMarkedGroup(context, HeadOf(context, opener), kMarkOpening, 1, nullptr);
    std::array<char, feframework::kCodeAreaSize> summary{};
    summary[0] = mark != 0 ? 'j' : GCls(context, a) == 'c' ? 'c' : '\0';
    summary[1] = t.markedVerbFlag != 0 ? '+' : '\0';
    t.lastFinishedLevel = static_cast<std::int16_t>(L);
    if (L > 1) {
        GPut(context, level.firstGroup, 187, 'b');
        GPut(context, level.lastGroup, 187, 'e');
    }
    // A level opened by a coordinator with no conjunction after it keeps the summary it had.
    if (summary[0] != 'c')
        level.clauseSummary = summary;
    ++t.clauseLevelCounter;
    // Done last, since the steps above still work with the insertions made by the rules.
    if (restore != 0)
        RestoreClauseState(context);
}

} // namespace efxlat
