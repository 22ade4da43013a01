/*
 * Fills one clause record from the workspace and condenses the main clause into record 0. The span
 * is set first, because the role lists are filtered by it and the complements are collected from
 * the predicates just stored. Kind and level are settled last, by asking which earlier clause
 * shares a role with this one, is coordinated with it or governs it. Those searches read
 * lower-numbered records, so clauses must be stored in ascending order and summarised afterwards.
 * Storing a clause can also change the earlier record it shares a role with.
 */
#include "clauses/clause_records.h"

#include "clauses/clause_items.h"
#include "clauses/clause_relations.h"
#include "clauses/clause_workspace.h"
#include "fe_context.h"
#include "readings.h"
#include "syntax/clitic_objects.h"
#include "syntax/coordination.h"
#include "syntax/word_class_predicates.h"

#include <algorithm>

namespace fexlat::clauses {

namespace {

using P = std::int16_t;

bool InSetOf(const PositionSet &set, P item) {
    return SetFind(set, item) >= 0;
}

// The end items of the direct-object groups of the clause's predicates that have their
// direct object, with the groups coordinated with them; an object clause opened by que
// stands for its own object.
void CollectComplements(TranslationContext &context, ClauseRecord &r) {
    for (P k = 0; k < r.predicates.count; ++k) {
        const P p = r.predicates.items[static_cast<std::size_t>(k)];
        if (Code(context, p, 17) != '!')
            continue;
        P g = FindDirectObjectGroup(context, p);
        // A chain of verbs each governing the next: the object of the last; the chain is no
        // longer than the group table.
        for (P steps = 0; g >= 1 && steps < context.groups.count; ++steps) {
            // A governed verb that has an object itself passes the search on, so the object of the
            // innermost verb is recorded, not the verb.
            const P e = EndOfGroup(context, g);
            if (HasReadingV(context, e) == 0 || Code(context, e, 17) != '!')
                break;
            g = FindDirectObjectGroup(context, e);
        }
        if (g < 1) {
            // This que stands on the closing boundary and so also opens the next clause;
            // FindGoverningClause finds the governing record by looking for that opener among the
            // complements.
            if (IsQueItem(context, r.end) != 0 && HasReadingJ(context, r.end) != 0 &&
                Code(context, r.end, 11) == 'D')
                r.complements.Append(r.end);
            continue;
        }
        feframework::CPointerArray *list =
            CollectConjuncts(context, EndOfGroup(context, g), r.start, r.end, 0);
        if (list == nullptr)
            continue;
        for (P i = 1; i <= list->GetCount(); ++i) {
            // IndexOf counts from 0 and item positions from 1; an index of -1 gives 0 and is
            // dropped.
            const P item = P16(context.lexColl->IndexOf(list->GetItem(i)) + 1);
            if (item >= 1)
                r.complements.Append(EndOfGroup(context, GroupOfItem(context, item)));
        }
        DeleteConjunctList(context, list);
    }
}

// The two records' subject lists united: the longer (c on a tie) takes what the other lacks,
// and the other becomes a copy of it.
void UniteSubjects(TranslationContext &context, P c, P i) {
    // The references point into the workspace, so the earlier record changes too. With c holding
    // {4} and i holding {4, 9}, i is the longer, nothing is added and c becomes {4, 9}.
    ClauseWorkspace &w = context.clauses;
    ClauseRecord &rc = w.clauses[static_cast<std::size_t>(c)];
    ClauseRecord &ri = w.clauses[static_cast<std::size_t>(i)];
    const bool cLonger = rc.subjects.count >= ri.subjects.count;
    ClauseRecord &big = cLonger ? rc : ri;
    ClauseRecord &other = cLonger ? ri : rc;
    const P bigIndex = cLonger ? c : i;
    for (P k = 0; k < other.subjects.count; ++k) {
        const P s = other.subjects.items[static_cast<std::size_t>(k)];
        if (FindInClauseSubjects(context, bigIndex, s) < 0)
            big.subjects.Append(s);
    }
    other.subjects = big.subjects;
}

// Works as UniteSubjects does, but a predicate counts as lacking when FindClauseOfPredicate names
// a clause other than the longer record's.
void UnitePredicates(TranslationContext &context, P c, P i) {
    ClauseWorkspace &w = context.clauses;
    ClauseRecord &rc = w.clauses[static_cast<std::size_t>(c)];
    ClauseRecord &ri = w.clauses[static_cast<std::size_t>(i)];
    const bool cLonger = rc.predicates.count >= ri.predicates.count;
    ClauseRecord &big = cLonger ? rc : ri;
    ClauseRecord &other = cLonger ? ri : rc;
    const P bigIndex = cLonger ? c : i;
    for (P k = 0; k < other.predicates.count; ++k) {
        const P p = other.predicates.items[static_cast<std::size_t>(k)];
        if (FindClauseOfPredicate(context, p, 0, 0) != bigIndex)
            big.predicates.Append(p);
    }
    other.predicates = big.predicates;
}

// Keeps the complements that are clause boundaries, such as a que opening an object clause; an
// object inside its clause is not carried into the summary.
void AppendBoundaryComplements(TranslationContext &context, ClauseRecord &to,
                               const ClauseRecord &from) {
    for (P k = 0; k < from.complements.count; ++k) {
        const P x = from.complements.items[static_cast<std::size_t>(k)];
        if (FindBoundary(context, x) >= 0)
            to.complements.Append(x);
    }
}

void AppendAll(RoleList &to, const RoleList &from) {
    for (P k = 0; k < from.count; ++k)
        to.Append(from.items[static_cast<std::size_t>(k)]);
}

} // namespace

void StoreClauseRecord(TranslationContext &context, std::int16_t i) {
    ClauseWorkspace &w = context.clauses;
    if (i < 1 || i >= kClauseRecords)
        return;
    ClauseRecord &r = w.clauses[static_cast<std::size_t>(i)];
    // Neighbouring clauses share an item: clause 2 runs from boundary 1 to boundary 2, where
    // clause 3 starts.
    r.start = BoundaryAt(context, i - 1);
    r.end = BoundaryAt(context, i);
    r.subjects.Clear();
    r.predicates.Clear();
    r.complements.Clear();

    for (P k = 0; k < w.subjects.count; ++k) {
        const P s = w.subjects.elements[static_cast<std::size_t>(k)];
        if (s >= r.start && FindClauseOfItem(context, s, 0, 0) == i &&
            (s < r.end || (s == r.end && IsSubordinatorKindQ(context, s) == 0)))
            r.subjects.Append(s);
    }
    // A clause with no subject of its own takes the current one even from outside its span;
    // FindClauseSharingRole can then recognise the common item.
    if (r.subjects.count == 0 && w.currentSubject != -1 && InSetOf(w.subjects, w.currentSubject))
        r.subjects.Append(w.currentSubject);

    // IsItemOfClause reads the span from record i, so start and end must already be stored.
    for (P k = 0; k < w.assignedPredicates.count; ++k) {
        const P p = w.assignedPredicates.elements[static_cast<std::size_t>(k)];
        if (r.start <= p && p <= r.end && IsItemOfClause(context, i, p) != 0)
            r.predicates.Append(p);
    }
    if (r.predicates.count == 0 && w.currentPredicate != -1 &&
        InSetOf(w.assignedPredicates, w.currentPredicate))
        r.predicates.Append(w.currentPredicate);

    CollectComplements(context, r);

    // Kind and mode must be in place before the searches below, which compare them. The level is
    // not reset: the value held on entry takes part in that comparison.
    r.kind = w.segmentClauseKind;
    r.mode = w.impersonalMode != 0 ? 1 : w.subjectlessMode != 0 ? 2 : 0;

    const P c = FindClauseSharingRole(context, i);
    if (c < 1) {
        const P f = FindCoordinatedClause(context, i);
        if (f >= 1 && f < kClauseRecords && f != i) {
            r.kind = w.clauses[static_cast<std::size_t>(f)].kind;
            r.level = w.clauses[static_cast<std::size_t>(f)].level;
        }
    } else if (c < kClauseRecords) {
        const ClauseRecord &rc = w.clauses[static_cast<std::size_t>(c)];
        r.kind = rc.kind;
        // Differing counts trigger the union, after which both records hold the same lists.
        if (rc.subjects.count != r.subjects.count || rc.predicates.count != r.predicates.count) {
            UniteSubjects(context, c, i);
            UnitePredicates(context, c, i);
        }
    }

    const P b = FindGoverningClause(context, i);
    if (b >= 1 && b < kClauseRecords) {
        // One deeper than the governing clause: level 1 gives 2, level 5 stays 5.
        r.level = std::min(w.clauses[static_cast<std::size_t>(b)].level + 1, kMaxClauseLevel);
    } else if (c < 1) {
        // With no governing or shared clause, a level of 0 is replaced by one step out from the
        // clause before: 2 gives 1, 0 stays 0. Clause 1 does not look back, since record 0 is the
        // summary.
        if (r.level == 0) {
            const std::int32_t before =
                i < 2 ? 0 : w.clauses[static_cast<std::size_t>(i - 1)].level;
            r.level = before == 0 ? 0 : before - 1;
        }
    } else if (c < kClauseRecords) {
        r.level = w.clauses[static_cast<std::size_t>(c)].level;
    }
    // Whatever the records it was taken from held, the level stays within its range.
    r.level = std::clamp(r.level, std::int32_t{0}, kMaxClauseLevel);
}

void SummariseMainClause(TranslationContext &context) {
    ClauseWorkspace &w = context.clauses;
    ClauseRecord &r0 = w.clauses[0];
    const P m = FindMainClause(context);
    // The span covers the whole segment and is written even when no main clause is found.
    r0.start = BoundaryAt(context, 0);
    r0.end = BoundaryAt(context, std::max(0, w.boundaryCount - 1));
    if (m < 1 || m >= kClauseRecords)
        return;
    const ClauseRecord &rm = w.clauses[static_cast<std::size_t>(m)];
    r0.subjects = rm.subjects;
    r0.predicates = rm.predicates;
    r0.complements.Clear();
    AppendBoundaryComplements(context, r0, rm);
    r0.kind = rm.kind;
    r0.mode = rm.mode;
    r0.level = 0;
    const int clauseCount = std::min<int>(w.boundaryCount, kMaxBoundaries);
    for (P c = P16(m + 1); c < clauseCount; ++c) {
        const ClauseRecord &rc = w.clauses[static_cast<std::size_t>(c)];
        const P k = FindCoordinatedClause(context, c);
        if (k == m && rc.kind == r0.kind && rc.mode == r0.mode) {
            AppendAll(r0.subjects, rc.subjects);
            AppendAll(r0.predicates, rc.predicates);
            AppendBoundaryComplements(context, r0, rc);
        } else if (k > 0) {
            // If clause k opens an object clause of the main one, a clause coordinated with it
            // counts as one too: with k opening at 5 and c at 9, complements {5} become {5, 9}.
            // The count is taken beforehand so that entries added here are not scanned in the same
            // pass.
            const P startK = BoundaryAt(context, k - 1);
            const P startC = BoundaryAt(context, c - 1);
            const P n = r0.complements.count;
            for (P x = 0; x < n && r0.complements.count < kRoleListCapacity; ++x)
                if (r0.complements.items[static_cast<std::size_t>(x)] == startK)
                    r0.complements.Append(startC);
        }
    }
}

} // namespace fexlat::clauses
