/*
 * Works through a chunk segment by segment: it finds the clause boundaries of each, prunes them,
 * analyses the clauses between them and transfers the results. The steps share the workspace in
 * context.clauses, where a list of n item positions describes n - 1 clauses: clause c runs from
 * entry c - 1 to entry c, and its result is kept in record c. Analysis must come before transfer,
 * because transfer reads the subjects, predicates, mode and span back from the records. Entries
 * leave the list or shift while the steps run, so an index or count taken earlier has to be read
 * again or clamped. Transfer can even replace items, so the outer walk reads the segment end and
 * the item count afresh for each segment.
 */
#include "clauses/clause_driver.h"

#include "clauses/boundary_validation.h"
#include "clauses/clause_analysis.h"
#include "clauses/clause_boundaries.h"
#include "clauses/clause_items.h"
#include "clauses/clause_records.h"
#include "clauses/clause_relations.h"
#include "clauses/clause_transfer.h"
#include "clauses/clause_workspace.h"
#include "clauses/item_compatibility.h"
#include "clauses/segment_finishing.h"
#include "clauses/segment_groups.h"
#include "drop_readings.h"
#include "fe_context.h"
#include "keep_readings.h"
#include "readings.h"
#include "syntax/clause_spans.h"
#include "syntax/coordination.h"
#include "syntax/insertions.h"
#include "syntax/phrase_extents.h"
#include "syntax/word_class_predicates.h"
#include "synthesis/fixed_constructions.h"

#include "feframework/word_items.h"

#include <algorithm>
#include <array>

namespace fexlat::clauses {

namespace {

using feframework::Term;
using P = std::int16_t;

// Value of code[20] on the first item of a span set apart; ',' marks the last item, and '~' an
// item that is both.
constexpr unsigned char kDetachedStart = 0x60;

std::size_t U(int x) {
    return static_cast<std::size_t>(x);
}

// The class letter is the code at position 0. Much of the clause logic tests it: ',' for a comma,
// 'c', 'j' and 'o' for words that link or open clauses.
unsigned char Cls(const TranslationContext &context, P x) {
    return Code(context, x, 0);
}

// An item whose class letter is a bracket or quote character.
bool IsBracketItem(const TranslationContext &context, P x) {
    return ItemAt(context, x) != nullptr && IsBracketOrQuoteChar(context, Cls(context, x)) != 0;
}

// An item whose class letter or code[19] is a bracket or quote character.
bool IsBracketMarked(const TranslationContext &context, P x) {
    return ItemAt(context, x) != nullptr &&
           (IsBracketOrQuoteChar(context, Cls(context, x)) != 0 ||
            IsBracketOrQuoteChar(context, Code(context, x, 19)) != 0);
}

bool IsBracketAt19(const TranslationContext &context, P x) {
    return ItemAt(context, x) != nullptr &&
           IsBracketOrQuoteChar(context, Code(context, x, 19)) != 0;
}

// Capped at the table size, so loops that run up to this count stay inside the boundary array even
// if the stored count is larger.
int BoundaryCount(const TranslationContext &context) {
    return std::min<int>(context.clauses.boundaryCount, kMaxBoundaries);
}

P B(const TranslationContext &context, int index) {
    return BoundaryAt(context, index);
}

// Only interior entries leave the list: the segment's first and last items stay its ends.
void RemoveInterior(TranslationContext &context, int index) {
    // A request for the first or last entry, or for an index outside the list, does nothing, so
    // callers may pass index + 1 without checking whether it is the closing boundary.
    if (index >= 1 && index < BoundaryCount(context) - 1)
        RemoveBoundaryAt(context, P16(index));
}

bool Relative(TranslationContext &context, P item) {
    return IsRelativeGroup(context, GroupOfItem(context, item)) != 0;
}

// A clause number outside the table gets a shared blank record, wiped at each such call. Callers
// can therefore ask for the clause after the last one and find empty sets, but anything written to
// that record is lost.
ClauseRecord &Rec(TranslationContext &context, int clause) {
    static ClauseRecord none;
    if (clause < 0 || clause >= kClauseRecords) {
        none = ClauseRecord{};
        return none;
    }
    return context.clauses.clauses[U(clause)];
}

bool HasMarkedVariant(TranslationContext &context, P x, const char *marker) {
    const Term *term = ItemAt(context, x);
    return term != nullptr && term->FindVariantWithMarker(marker) != 0;
}

// The variants are narrowed only when at least one carries the marker; a word without such a
// variant is left as it was.
void KeepMarked(TranslationContext &context, P x, const char *marker) {
    if (Term *term = ItemAt(context, x); term != nullptr && HasMarkedVariant(context, x, marker))
        term->KeepVariantsWithMarker(marker);
}

// Step 1: boundaries that the validation rejects, or with no content since the boundary
// before, leave the list.
void ValidateBoundaries(TranslationContext &context) {
    // Verdicts go into a copy, with -1 for a rejected entry, so the list keeps its indices and
    // stays whole while ValidateClauseBoundary looks at it.
    std::array<P, kMaxBoundaries> copy = context.clauses.boundaries;
    for (int i = 1; i < BoundaryCount(context) - 1; ++i) {
        if (ValidateClauseBoundary(context, P16(i)) == 0) {
            copy[U(i)] = -1;
            continue;
        }
        // Content is measured from the nearest entry that is still kept. With boundaries 1, 5, 6,
        // 12 and 5 rejected, entry 6 is tested for content from 1, not from 5. Entry 0 is never
        // marked, so the search back has a floor.
        int k = i - 1;
        while (k > 0 && copy[U(k)] == -1)
            --k;
        if (FindFirstContentItem(context, copy[U(k)], copy[U(i)]) >= copy[U(i)])
            copy[U(i)] = -1;
    }
    // Running from the back keeps the lower indices of the list in step with the copy while
    // entries are taken out.
    for (int i = BoundaryCount(context) - 2; i >= 1; --i) {
        if (copy[U(i)] != -1)
            continue;
        const P found = FindBoundary(context, B(context, i));
        if (found >= 0)
            RemoveInterior(context, found);
    }
}

// Step 2, branch T rule 3: whether every nominal candidate lets the boundary go.
bool NominalsLetBoundaryGo(TranslationContext &context, P s, P b, P n) {
    // With no candidates at all the answer is false and the boundary stays.
    const PositionSet &set = context.clauses.nominalCandidates;
    if (set.count == 0)
        return false;
    for (P k = 0; k < set.count; ++k) {
        const P x = set.elements[U(k)];
        // A candidate passes if it lies outside s..b, if the next candidate in the set ends the
        // group of its next conjunct, or if s..n forms a clause. With s = 1, b = 6 and candidates
        // 3 and 9, item 9 passes by position, while 3 needs 9 to be the end of its conjunct or the
        // wider span to be a clause.
        const bool passes =
            x < s || x > b ||
            (k + 1 < set.count &&
             set.elements[U(k + 1)] ==
                 EndOfGroup(context, FindNextConjunct(context, GroupOfItem(context, x), n))) ||
            SpanFormsClause(context, s, n) != 0;
        if (!passes)
            return false;
    }
    return true;
}

// Step 2: neighbouring boundaries merged. Answers the start index.
int MergeBoundaries(TranslationContext &context, P segmentStart) {
    // Index of the boundary where analysis will begin. It moves past 0 when a later boundary falls
    // in the same group as the segment's first item.
    int startIndex = 0;
    const P firstGroup = GroupOfItem(context, segmentStart);
    // Every pass removes an entry or moves on, so the walk ends; the cap guards the tables.
    int a = 1;
    for (int guard = 0; a < BoundaryCount(context) - 1 && guard < 4 * kMaxBoundaries; ++guard) {
        // The count is read again on each pass because the pass before may have removed an entry.
        const int n = BoundaryCount(context);
        // A span with a detached predicate keeps both of its boundaries: the walk jumps over them,
        // or stops if the jump would leave the interior of the list.
        if (ContainsDetachedPredicate(context, B(context, a), B(context, a + 1)) != 0) {
            if (a + 2 >= n - 1)
                break;
            a += 2;
            continue;
        }
        // Three neighbouring boundaries: the question is whether s..b and b..nb can each stand as
        // a clause, or whether b or nb has to go.
        const P s = B(context, a - 1);
        const P b = B(context, a);
        const P nb = B(context, a + 1);
        const P x = EndOfGroup(context, GroupOfItem(context, FindFirstContentItem(context, b, nb)));
        const bool xOpens = CodeIn(context, x, 0, "jo");
        const bool xRelative = Relative(context, x);
        // Two equal entries would enclose an empty clause, so one is dropped and the same index is
        // looked at again.
        if (b == s) {
            RemoveInterior(context, a);
            continue;
        }
        // Reasons to keep b for now: it lies in the segment's first group or before it, an opener
        // or relative follows it, or the span after it forms a clause by itself.
        if (GroupOfItem(context, b) <= firstGroup || xOpens || xRelative ||
            SpanFormsClause(context, b, nb) != 0) {
            // An opener whose own span holds no full clause, or has no verb group before nb and an
            // odd number of commas, may reach beyond nb. Removing nb lengthens the span, and since
            // a does not move, the longer span is judged again.
            if ((xOpens || xRelative) &&
                (SpanFormsClause(context, b, nb) == 0 ||
                 (FindPrecedingVerbGroup(context, b, nb) < 1 && Cls(context, nb) != ',' &&
                  !IsBracketItem(context, nb) && HasOddCommasBetween(context, b, nb) != 0))) {
                // The look-ahead stops at the boundary after nb or at the end of the third group
                // after nb's, whichever comes first. With nb in group 7 it goes no further than
                // group 10, or the last group if there are fewer.
                P l = B(context, a + 2);
                const P lowered = EndOfGroup(
                    context, std::min<P>(P16(GroupOfItem(context, nb) + 3), context.groups.count));
                if (lowered <= l)
                    l = lowered;
                const P gn = GroupOfItem(context, nb);
                if ((StartsWithSubjectAndVerb(context, nb, l) == 0 ||
                     FindNominalInClause(context, P16(a + 1)) == -1) &&
                    !CodeIn(context, nb, 0, "jo") &&
                    !(IsRelativeGroup(context, gn) != 0 && gn != GroupOfItem(context, b)) &&
                    a + 1 < n - 1) {
                    RemoveInterior(context, a + 1);
                    continue;
                }
            }
            if (GroupOfItem(context, b) == firstGroup) {
                // The stretch before b lies within the first group, so analysis starts with the
                // clause that opens at b.
                startIndex = a;
            } else if (a == 1 && !xOpens && !xRelative && SpanFormsClause(context, s, b) == 0) {
                const P head = FindClauseHeadGroup(context, s, b);
                const P headEnd = EndOfGroup(context, head);
                // A comma next to a detached attribute is a real break when the span has a head
                // group whose last item has one of the three readings; such a comma keeps its
                // boundary, as a '-' does.
                const bool attributeComma =
                    Cls(context, b) == ',' && FindDetachedAttribute(context, s, b) >= 1 &&
                    head >= 1 &&
                    (HasReadingN(context, headEnd) != 0 || HasReadingM(context, headEnd) != 0 ||
                     HasReadingH(context, headEnd) != 0);
                if (Cls(context, b) != '-' && !attributeComma) {
                    // With three entries b is the sole interior one; once it is gone the whole
                    // segment is a single clause and the loop ends.
                    if (n == 3) {
                        RemoveInterior(context, a);
                        a = 1;
                        continue;
                    }
                    if (NominalsLetBoundaryGo(context, s, b, nb)) {
                        RemoveInterior(context, a);
                        continue;
                    }
                }
            }
            ++a;
            continue;
        }
        // Branch E.
        if (IsBracketItem(context, b)) {
            ++a;
            continue;
        }
        const bool nOpens =
            CodeIn(context, nb, 0, "oj") || Relative(context, nb) || IsBracketMarked(context, nb);
        if (a + 1 < n - 1 && SpanFormsClause(context, s, b) != 0) {
            // The clause before takes the stretch if it still forms a clause up to nb and either b
            // is a que with reading D or a comma at nb is followed by a subject and verb. It also
            // takes it when nb is itself an opener, relative or bracket, since that boundary must
            // survive.
            const bool first =
                (SpanFormsClause(context, s, nb) != 0 &&
                 ((IsQueItem(context, b) != 0 && HasReadingD(context, b) != 0) ||
                  (Cls(context, nb) == ',' &&
                   StartsWithSubjectAndVerb(context, nb, B(context, a + 2)) != 0))) ||
                nOpens;
            // The index stays put after a removal, so the new neighbours are compared on the next
            // pass.
            RemoveInterior(context, first ? a : a + 1);
        } else if (SpanFormsClause(context, s, nb) != 0) {
            RemoveInterior(context, a);
        } else if (IsBracketAt19(context, b)) {
            if (a + 1 >= n - 1 || CodeIn(context, nb, 0, "oj") || IsBracketMarked(context, nb)) {
                ++a;
                continue;
            }
            RemoveInterior(context, a + 1);
        } else {
            // Neither half is a clause and neither is their union. Verb groups that can be
            // coordinated across b show one shared clause, so b goes. Otherwise nb goes only if b
            // is a comma or coordinator, nb is an interior boundary, and nb is no opener,
            // connector, comma or bracket.
            const P v1 = FindVerbGroupInRange(context, s, b);
            const P v2 = FindVerbGroupInRange(context, b, nb);
            const bool coordinated =
                v1 >= 1 && v2 >= 1 &&
                CanCoordinate(context, EndOfGroup(context, v1), EndOfGroup(context, v2)) != 0;
            const bool dropA = !CodeIn(context, b, 0, "c,") || a + 1 >= n - 1 ||
                               CodeIn(context, nb, 0, "ojc,") || IsBracketMarked(context, nb) ||
                               coordinated;
            RemoveInterior(context, dropA ? a : a + 1);
        }
    }
    // Later removals may have shortened the list below the remembered index. With 3 entries left
    // the last clause starts at index 1, so a start index of 2 becomes 1.
    return std::min(startIndex, std::max(0, BoundaryCount(context) - 2));
}

// If both sides are clauses by themselves, the que links clauses rather than phrases, and its
// boundary must stay.
bool BothHalvesFormClauses(TranslationContext &context, int a) {
    const P b = B(context, a);
    return SpanFormsClause(context, B(context, a - 1), b) != 0 &&
           SpanFormsClause(context, b, B(context, a + 1)) != 0;
}

// Step 3: a que that joins two conjuncts is a conjunction, not a clause opener.
void ReadQueAsConjunction(TranslationContext &context) {
    for (int a = 1; a < BoundaryCount(context) - 1; ++a) {
        const P b = B(context, a);
        // Candidates are que items that have reading J and a variant with the marker, and whose
        // code[11] is not 'D'.
        if (!(IsQueItem(context, b) != 0 && HasReadingJ(context, b) != 0 &&
              HasMarkedVariant(context, b, "\xAE") && Code(context, b, 11) != 'D'))
            continue;
        const P gb = GroupOfItem(context, b);
        const P stop = GroupOfItem(context, B(context, a - 1));
        // Looks back group by group from the que to the boundary before it, and gives up at the
        // first group that shows none of the signs of a correlative partner.
        for (P g = P16(gb - 1); g >= 1 && g >= stop; --g) {
            const P y = EndOfGroup(context, g);
            const bool markJQ = GroupHasMarkJ(context, g) != 0 || GroupHasMarkQ(context, g) != 0;
            if (HasReadingD(context, y) == 0 && !markJQ && !HasMarkedVariant(context, y, "\xF8"))
                break;
            // These readings are narrowed as soon as a partner is seen, and stay narrowed even if
            // the boundary is kept in the end.
            KeepMarked(context, y, "\xF8");
            KeepMarked(context, b, "\xAE");
            if (markJQ) {
                // The class 'c' is a trial: it is in place while the conjunct searches run, and
                // 'j' is written back if no conjunct is found or both halves are clauses.
                SetCode(context, b, 0, 'c');
                const P next = B(context, a + 1);
                if ((FindNextConjunct(context, g, next) > g ||
                     (HasReadingD(context, y) != 0 && gb < GroupOfItem(context, next) &&
                      FindPreviousConjunct(context, P16(gb + 1), B(context, a - 1)) > 0)) &&
                    !BothHalvesFormClauses(context, a)) {
                    SetCode(context, b, 1, 'Q');
                    RemoveInterior(context, a);
                    // Cancels the loop's own step, because the entry after the removed one now
                    // sits at this index.
                    --a;
                    break;
                }
                SetCode(context, b, 0, 'j');
                continue;
            }
            if (IsPronounKindR(context, y) != 0) {
                SetCode(context, b, 0, 'c');
                // For a pronoun partner the test runs backwards from the group after the que, and
                // the conjunct found must lie at the partner's group or before it.
                const P p = FindPreviousConjunct(context, P16(gb + 1), B(context, a - 1));
                if (p >= 1 && p <= g && !BothHalvesFormClauses(context, a)) {
                    RemoveInterior(context, a);
                    // The pronoun keeps reading D only if it is ambiguous and the conjunct is
                    // another group or ends in an item that has reading D; in other cases that
                    // reading is dropped.
                    if (IsAmbiguous(context, y) != 0 &&
                        (p != g || HasReadingD(context, EndOfGroup(context, p)) != 0))
                        KeepReadingD(context, y);
                    else
                        DropReadingD(context, y);
                    --a;
                    break;
                }
                SetCode(context, b, 0, 'j');
            }
        }
    }
}

// The marks of a span set apart between commas on its first and last items.
void MarkDetachedSpan(TranslationContext &context, P s, P e) {
    // Marks already present are combined, not overwritten. If one span ends at item 8 (',') and
    // another starts there, item 8 becomes '~'. A span of one item gets the start mark first and
    // then, as its own end, '~' as well.
    const unsigned char cs = Code(context, s, 20);
    if (cs != '~' && cs != kDetachedStart)
        SetCode(context, s, 20, cs == ',' ? '~' : kDetachedStart);
    const unsigned char ce = Code(context, e, 20);
    if (ce != '~' && ce != ',')
        SetCode(context, e, 20, ce == kDetachedStart ? '~' : ',');
}

// An inserted clause set apart: transferred at once, its roles out of the sets, its span
// marked.
void SetInsertedClauseApart(TranslationContext &context, P s, P e) {
    ClauseWorkspace &w = context.clauses;
    TransferClause(context, s, e);
    const ClauseRecord &r = Rec(context, w.currentClause);
    // The first predicate and first subject leave both the assigned sets and the candidate sets,
    // so the surrounding clause cannot pick them up when it is analysed. First() gives -1 for an
    // empty set.
    if (const P p = r.predicates.First(); p != -1) {
        RemoveAssignedPredicateAt(context, FindAssignedPredicate(context, p));
        RemovePredicateCandidateAt(context, FindPredicateCandidate(context, p));
    }
    if (const P su = r.subjects.First(); su != -1) {
        RemoveSubjectAt(context, FindSubject(context, su));
        RemoveNominalCandidateAt(context, FindNominalCandidate(context, su));
    }
    MarkDetachedSpan(context, s, e);
}

// Moves boundary k by one item, never onto or past its neighbours.
void MoveBoundary(TranslationContext &context, int k, int by) {
    const P moved = P16(B(context, k) + by);
    if (k < 1 || k >= BoundaryCount(context))
        return;
    // Entries must stay strictly ascending, or a clause would be empty or reversed. With
    // boundaries 1, 6, 7, moving 6 forward by one is refused.
    if (moved <= B(context, k - 1) ||
        (k + 1 < BoundaryCount(context) && moved >= B(context, k + 1)))
        return;
    context.clauses.boundaries[U(k)] = moved;
}

// Step 4.4: the closing step of clause index + 1 and the final shape of its boundaries.
void CompleteClause(TranslationContext &context, int index, P s, P e) {
    ClauseWorkspace &w = context.clauses;
    FinishClause(context, s, e);
    const P g = GroupOfItem(context, s);
    const P ge = EndOfGroup(context, g);
    // A clause led by an opener or relative begins at the start of that whole group. For a group
    // 7..8 with s = 8 the boundary moves back to 7, unless the previous boundary is already at 7
    // or later.
    if (g >= 1 && (Cls(context, ge) == 'o' || IsRelativeGroup(context, g) != 0)) {
        const P start = StartOfGroup(context, g);
        if (index == 0 || start > B(context, index - 1))
            w.boundaries[U(index)] = start;
        if (CodeIn(context, ge, 11, "DISAF") && FindSubject(context, ge) >= 0)
            RemoveSubjectAt(context, FindSubject(context, ge));
    }
    // The closing boundary is not adjusted: h and y become 0, which makes plainEnd false and rules
    // out each of the moves below.
    const bool last = index + 1 >= BoundaryCount(context) - 1;
    const P h = last ? P16(0) : GroupOfItem(context, e);
    const P y = h >= 1 ? EndOfGroup(context, h) : P16(0);
    // The record of this clause was stored before this call, and the next clause's record is blank
    // if its number is outside the table.
    const ClauseRecord &ri = Rec(context, index + 1);
    const ClauseRecord &rn = Rec(context, index + 2);
    const P end = B(context, index + 1);
    // The boundary sits on an ordinary word that ends its group, not on a comma, connector, que,
    // relative or bracket that would naturally separate clauses.
    const bool plainEnd = y >= 1 && !CodeIn(context, y, 0, "jc,o") && IsQueItem(context, y) == 0 &&
                          IsRelativeGroup(context, h) == 0 && !IsBracketItem(context, y) &&
                          end == y;
    // The move decides which clause owns the end word. With the boundary at 9, moving it to 10
    // puts word 9 (or a closing bracket) inside the earlier clause; moving it to 8 puts the word
    // inside the next clause, whose subject it is.
    if (IsBracketItem(context, ge) && h >= 1 && IsBracketItem(context, y)) {
        MoveBoundary(context, index + 1, 1);
    } else if (!last && plainEnd && (ri.subjects.Find(y) < 0 || Code(context, y, 11) == 'P') &&
               rn.subjects.Find(y) < 0 && end < w.segmentEnd) {
        MoveBoundary(context, index + 1, 1);
    } else if (index + 2 <= BoundaryCount(context) - 1 && plainEnd && rn.subjects.Find(y) >= 0) {
        MoveBoundary(context, index + 1, -1);
    }
}

// Step 4: every clause analysed and stored; inserted clauses set apart and transferred.
void AnalyzeClauses(TranslationContext &context, int startIndex) {
    ClauseWorkspace &w = context.clauses;
    w.waitingSubjectCount = 0;
    w.currentClause = P16(startIndex + 1);
    int index = startIndex;
    // Each pass stores a clause and moves on, or takes a boundary out of the list.
    for (int guard = 0; index < BoundaryCount(context) - 1 && guard < 8 * kMaxBoundaries; ++guard) {
        // Both modes are cleared for each clause, so that a mode set for one does not carry over
        // to the next.
        w.impersonalMode = 0;
        w.subjectlessMode = 0;
        w.currentClause = P16(index + 1);
        AnalyzeClause(context, B(context, index), B(context, index + 1));
        // AnalyzeClause may change the list and the current clause number, so the index is taken
        // back from the workspace and clamped to a clause that still exists.
        if (BoundaryCount(context) < 2)
            break;
        index = std::clamp(w.currentClause - 1, 0, BoundaryCount(context) - 2);
        w.currentClause = P16(index + 1);
        const P s = B(context, index);
        const P e = B(context, index + 1);
        const bool last = index + 1 >= BoundaryCount(context) - 1;
        // The clause is stored if it has content, if its end item belongs to it, or if it is the
        // last; other stretches are folded into what follows.
        if (FindFirstContentItem(context, s, e) < e ||
            IsItemOfClause(context, w.currentClause, e) != 0 || last) {
            w.segmentClauseKind = GetClauseKind(context, s, e);
            StoreClauseRecord(context, w.currentClause);
            if (DetachInsertedClause(context, s, e) == 0) {
                CompleteClause(context, index, s, e);
                ++index;
                continue;
            }
            SetInsertedClauseApart(context, s, e);
            if (last) {
                ++index;
                continue;
            }
            // The inserted clause's boundaries move to the detached list, and the text around it
            // is analysed again as one clause. With 1, 5, 9, 14 and the insertion 5..9, first 9
            // and then 5 leave, the index steps back to 0, and 1..14 is analysed. Taking out the
            // later entry first keeps the earlier index valid.
            AddDetachedBoundary(context, e);
            RemoveInterior(context, index + 1);
            if (index > 0) {
                const ClauseRecord &before = Rec(context, index);
                // The clause before had a subject but no predicate. Since it is about to be
                // analysed again, its subject is first taken off the waiting count.
                if (before.subjects.count > 0 && before.predicates.count == 0 &&
                    w.waitingSubjectCount > 0 && w.waitingSubjectCount <= index)
                    --w.waitingSubjectCount;
                AddDetachedBoundary(context, s);
                RemoveInterior(context, index);
                --index;
            }
            continue;
        }
        // An empty stretch loses its end boundary to the detached list. If that position is
        // already there, the stretch is stored as it is and the walk goes on.
        if (FindDetachedBoundary(context, e) < 0) {
            AddDetachedBoundary(context, e);
            RemoveInterior(context, index + 1);
            continue;
        }
        StoreClauseRecord(context, w.currentClause);
        ++index;
    }
}

// Mode 0 is the neutral state; TransferClauses reads 1 as impersonal and 2 as subjectless.
void ClearRecord(ClauseRecord &r) {
    r.start = 0;
    r.end = 0;
    r.subjects.Clear();
    r.predicates.Clear();
    r.complements.Clear();
    r.kind = -1;
    r.mode = 0;
    r.level = 0;
}

// The groups of the items first..oldEnd, now the formula and its final punctuation, become
// two one-item groups; the groups before stay, the groups after move back by `removed`.
void RebuildFormulaGroups(TranslationContext &context, P first, P oldEnd, P removed) {
    GroupTable &table = context.groups;
    const int count = std::min<int>(table.count, kMaxItemPosition);
    int before = 0;
    while (before < count && table.ends[U(before)] < first)
        ++before;
    int after = before;
    while (after < count && table.starts[U(after)] <= oldEnd)
        ++after;
    // Built in a copy, because one old group may become two, and writing in place would then
    // overwrite entries not yet read. With groups 1-2, 3-4, 5-8, 9, 10-11, first = 5, oldEnd = 9
    // and removed = 3, the result is 1-2, 3-4, 5, 6, 7-8.
    GroupTable rebuilt = table;
    int n = before;
    for (P item : {first, P16(first + 1)}) {
        if (n >= kMaxItemPosition)
            break;
        rebuilt.starts[U(n)] = item;
        rebuilt.ends[U(n)] = item;
        ++n;
    }
    for (int g = after; g < count && n < kMaxItemPosition; ++g, ++n) {
        rebuilt.starts[U(n)] = P16(table.starts[U(g)] - removed);
        rebuilt.ends[U(n)] = P16(table.ends[U(g)] - removed);
    }
    rebuilt.count = P16(n);
    table = rebuilt;
}

// The segment is a letter-closing formula: its items before the final punctuation become the
// one item "sincerely Yours". Only this segment changes: the sentences before keep their
// groups, and those after move back with their items and are still analysed. False when the
// items could not be replaced.
bool RenderFormulaSegment(TranslationContext &context) {
    ClauseWorkspace &w = context.clauses;
    const P first = B(context, 0);
    const P oldEnd = w.segmentEnd;
    const P last = P16(oldEnd - 1);
    if (first < 1 || last < first)
        return false;
    // The item count before and after tells whether the replacement took place: a formula of items
    // 5..8 must lose exactly 3 items and leave the final punctuation at 6.
    const int before = presyntax::Count(context);
    RenderLetterClosing(context, first, last);
    const P removed = P16(before - presyntax::Count(context));
    if (removed != last - first || w.segmentEnd != first + 1)
        return false;
    // The sets, groups, boundaries and records still hold positions from before the replacement,
    // so they are rebuilt here for one clause from the formula to its punctuation.
    ResetClauseSets(context);
    RebuildFormulaGroups(context, first, oldEnd, removed);
    // The chunk's last item moves back too, because RunClauseAnalysis uses it to decide whether
    // another segment follows.
    w.lastItem = P16(std::max(0, w.lastItem - removed));
    w.boundaries.fill(0);
    w.boundaries[0] = first;
    w.boundaries[1] = w.segmentEnd;
    w.boundaryCount = 2;
    w.detachedBoundaries.fill(0);
    w.detachedCount = 0;
    for (ClauseRecord &r : w.clauses)
        ClearRecord(r);
    for (int i : {0, 1}) {
        w.clauses[U(i)].start = first;
        w.clauses[U(i)].end = w.segmentEnd;
    }
    // Phrase extents from the formula onwards shrink to the item itself; those of earlier items
    // are still valid and are left alone.
    for (int i = first; i < kItemEntries; ++i) {
        w.phraseStart[U(i)] = P16(i);
        w.phraseEnd[U(i)] = P16(i);
    }
    return true;
}

// Step 6: every clause from the start index transferred, unless the segment is a
// letter-closing formula.
void TransferClauses(TranslationContext &context, int startIndex) {
    ClauseWorkspace &w = context.clauses;
    for (int c = startIndex + 1; c <= BoundaryCount(context) - 1; ++c) {
        // The workspace still describes the clause handled last, so subject, predicate and modes
        // are loaded from this clause's record before anything is transferred.
        const ClauseRecord &r = Rec(context, c);
        w.currentClause = P16(c);
        w.currentSubject = r.subjects.First();
        w.currentPredicate = r.predicates.First();
        w.subjectlessMode = r.mode == 2 ? 1 : 0;
        w.impersonalMode = r.mode == 1 ? 1 : 0;
        const P m = FindMainClause(context);
        // The replacement changes the items, so it comes last, after the cheaper conditions: fewer
        // than three top-level clauses, and this clause is the main one or there is none. On
        // success the remaining clauses no longer exist, hence the return.
        if (IsLetterFormula(context, P16(c)) != 0 && CountTopLevelClauses(context) < 3 &&
            (c == m || m == 0) && RenderFormulaSegment(context))
            return;
        // The span kept in the record is preferred; the boundary pair serves only when the record
        // has no valid range.
        const bool stored = r.start >= 1 && r.end >= r.start;
        TransferClause(context, stored ? r.start : B(context, c - 1),
                       stored ? r.end : B(context, c));
    }
}

} // namespace

void AnalyzeSegmentClauses(TranslationContext &context, std::int16_t start, std::int16_t) {
    ClauseWorkspace &w = context.clauses;
    // Pruning comes first, because analysis and transfer number their clauses by the list that is
    // left.
    ValidateBoundaries(context);
    const int startIndex = MergeBoundaries(context, start);
    ReadQueAsConjunction(context);
    AnalyzeClauses(context, std::min(startIndex, std::max(0, BoundaryCount(context) - 2)));
    w.currentClause = 0;
    SummariseMainClause(context);
    // Worked out again, since the analysis may have removed boundaries and the old start index
    // could now lie past the last clause.
    const int from = std::min(startIndex, std::max(0, BoundaryCount(context) - 2));
    w.currentClause = P16(from + 1);
    TransferClauses(context, from);
    // If the list has a single entry, both arguments are that same item.
    FinishSegment(context, B(context, 0), B(context, std::max(0, BoundaryCount(context) - 1)));
}

void EndBoundaryListAt(TranslationContext &context, P end) {
    ClauseWorkspace &w = context.clauses;
    // Needs a list with at least its first entry, which is kept in every case. With 1, 5, 12 and
    // end = 9, entry 12 is cleared and 9 is added, giving 1, 5, 9.
    while (w.boundaryCount > 1 && w.boundaries[U(w.boundaryCount - 1)] > end)
        w.boundaries[U(--w.boundaryCount)] = 0;
    if (end <= w.boundaries[0] || w.boundaries[U(w.boundaryCount - 1)] == end)
        return;
    // When the table is full the last entry is overwritten, so the list still closes at the
    // segment's end.
    if (w.boundaryCount < kMaxBoundaries)
        ++w.boundaryCount;
    w.boundaries[U(w.boundaryCount - 1)] = end;
}

void RunClauseAnalysis(TranslationContext &context) {
    ClauseWorkspace &w = context.clauses;
    PrepareChunkWorkspace(context);
    P a = w.firstItem;
    // Every segment ends at or after its first item, so the walk moves on each time.
    while (a < presyntax::Count(context) && a <= w.lastItem) {
        PrepareSegmentWorkspace(context, a);
        const P e = AnalyzeSegmentGroups(context, a, w.lastItem);
        P c = FindClauseBoundaries(context, a, e);
        c = std::clamp<P>(c, a, P16(presyntax::Count(context)));
        // Set before the analysis, which uses it as the limit for moving boundaries and may itself
        // change it when a formula is rendered; that is why it is read back afterwards.
        w.segmentEnd = c;
        EndBoundaryListAt(context, c);
        AnalyzeSegmentClauses(context, a, c);
        const P end = w.segmentEnd;
        // A bracket right after the sentence mark goes with this segment if the mark lies inside
        // the parenthetical. With '.' at 12 and the bracket at 13 the segment ends at 13, and the
        // next one starts at 14 instead of on a stray bracket.
        if (end < presyntax::Count(context) && CodeIn(context, end, 0, ".?!") &&
            IsBracketItem(context, P16(end + 1)) &&
            IsInParenthetical(context, end, B(context, 0), P16(end + 1)) != 0)
            w.segmentEnd = P16(end + 1);
        a = P16(std::max<int>(w.segmentEnd, a) + 1);
    }
}

} // namespace fexlat::clauses
