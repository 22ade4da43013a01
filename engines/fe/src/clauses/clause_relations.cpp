/*
 * Answers how the clauses of a segment relate to one another, and rewrites items where the answer
 * changes their rendering. The searches read the stored clause records, walking back from a clause
 * to lower-numbered ones; for the current clause, whose record may not be final, several of them
 * use the workspace's current subject, predicate and kind instead. Role sharing and coordination
 * are the base questions on which the search for the governing clause is built, and the kind of a
 * clause also depends on coordination. The last functions mark inserted clauses, choose the
 * rendering of clause openers and recognise letter formulas, and some codes they write steer later
 * calls.
 */
#include "clauses/clause_relations.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/item_compatibility.h"
#include "clauses/rule_library_standins.h"
#include "clauses/variant_access.h"
#include "fe_context.h"
#include "readings.h"
#include "synthesis/correlatives.h"
#include "synthesis/predicates.h"
#include "synthesis/relatives.h"

#include <algorithm>

namespace fexlat::clauses {

namespace {

using feframework::Term;
using P = std::int16_t;

constexpr ClauseRecord kNoRecord{};

// An index without a record yields the shared empty record, so callers can read fields without a
// null test. Code that has to write to a record goes through RecordOf and checks the pointer
// itself.
const ClauseRecord &Rec(TranslationContext &context, int clause) {
    const ClauseRecord *record = RecordOf(context, P16(clause));
    return record == nullptr ? kNoRecord : *record;
}

unsigned char Cls(const TranslationContext &context, P item) {
    return Code(context, item, 0);
}

bool IsBracketOrQuote(const TranslationContext &context, P item) {
    return ItemAt(context, item) != nullptr && IsBracketOrQuoteChar(context, Cls(context, item));
}

// The limit is exclusive: four boundaries enclose clauses 1, 2 and 3, so valid numbers stay below
// the boundary count.
int ClauseLimit(const TranslationContext &context) {
    return std::min<int>(context.clauses.boundaryCount, kMaxBoundaries);
}

bool IsClause(const TranslationContext &context, int clause) {
    return clause >= 1 && clause < ClauseLimit(context);
}

// The first content group's end item of a clause, by its boundaries.
unsigned char FirstContentClass(TranslationContext &context, int clause) {
    const P item =
        FindFirstContentItem(context, BoundaryAt(context, clause - 1), BoundaryAt(context, clause));
    return Cls(context, EndOfGroup(context, GroupOfItem(context, item)));
}

// The kind that counts for a clause: the one about to be stored for the current clause.
std::int32_t KindOf(TranslationContext &context, int clause) {
    // The record of the current clause receives its kind only when it is stored, so until then the
    // workspace value is the one to trust.
    if (clause == context.clauses.currentClause)
        return context.clauses.segmentClauseKind;
    return Rec(context, clause).kind;
}

// A missing subject, held as -1, is simply not a time item, so callers need not check for it.
bool IsTimeItem(TranslationContext &context, P item) {
    return item >= 1 && (IsTimeExpression(context, item) != 0 || Code(context, item, 6) == 'q');
}

bool HasVariantMarkedB8(TranslationContext &context, P item) {
    const Term *term = ItemAt(context, item);
    return term != nullptr && term->FindVariantWithMarker("\xB8") != 0;
}

} // namespace

// The limit itself is not examined. It is also the answer when nothing is found, so a caller
// cannot take the result as proof of a translated item.
std::int16_t SkipEmptyItems(TranslationContext &context, std::int16_t from, std::int16_t limit) {
    for (P p = std::max<P>(from, 1); p < limit && p <= Count(context); ++p)
        if (HasEmptyTranslation(context, p) == 0)
            return p;
    return limit;
}

std::int16_t FindFirstContentItem(TranslationContext &context, std::int16_t from,
                                  std::int16_t limit) {
    for (P p = SkipEmptyItems(context, from, limit); p < limit && p <= Count(context); ++p) {
        if (CodeIn(context, p, 0, ",k0.?!:;") || IsBracketOrQuote(context, p) ||
            HasEmptyTranslation(context, p) != 0)
            continue;
        // A conjunction is passed over only if it merely links. One that shapes its clause, such
        // as que or one coded 'e', 'p' or 'Q', is returned, because GetClauseKind decides by
        // exactly these codes of the first content item.
        const bool plainConjunction =
            HasReadingC(context, p) != 0 &&
            !(CodeIn(context, p, 6, "ep") || Code(context, p, 1) == 'Q' ||
              IsInversionAdverb(context, p) != 0 || IsQueItem(context, p) != 0 ||
              GetGroupMarkKind(context, GroupOfItem(context, p)) != 0);
        if (!plainConjunction)
            return p;
    }
    return limit;
}

std::int16_t FindLastContentItem(TranslationContext &context, std::int16_t from,
                                 std::int16_t item) {
    // Walks back by whole groups and returns a group's end item. Unlike the forward search it
    // skips every class 'c' item, and it stops at the group that holds from, even if that group
    // has no content.
    P g = GroupOfItem(context, item);
    while (g > 1 && from < StartOfGroup(context, g)) {
        const P y = EndOfGroup(context, g);
        if (!(CodeIn(context, y, 0, ",k0.c?!:;") || IsBracketOrQuote(context, y) ||
              HasEmptyTranslation(context, y) != 0))
            break;
        --g;
    }
    return EndOfGroup(context, g);
}

// Decides to which of two neighbouring clauses their shared boundary item belongs; anything
// strictly inside the span belongs without further test. With records 1 to 6 and 6 to 12, a plain
// comma at 6 is an item of the first clause only, while a relative at 6 with no C reading goes to
// the second.
std::int16_t IsItemOfClause(TranslationContext &context, std::int16_t clause, std::int16_t item) {
    const ClauseRecord &record = Rec(context, clause);
    const P s = record.start;
    const P e = record.end;
    const P g = GroupOfItem(context, item);
    if (s < item && item < e)
        return 1;
    if (item == s) {
        if (HasReadingC(context, item) != 0 || Cls(context, item) == ',')
            return 0;
        if (!IsBracketOrQuote(context, item))
            return 1;
        // A closing bracket at the start ends something in the clause before. Another bracket or
        // quote belongs here only if the text after it is enclosed together with it before the
        // clause ends.
        if (CodeIn(context, StartOfGroup(context, g), 0, ")>}]") || EndOfGroup(context, g) >= e)
            return 0;
        return IsInParenthetical(context, EndOfGroup(context, P16(g + 1)), StartOfGroup(context, g),
                                 e) != 0
                   ? 1
                   : 0;
    }
    if (item == e) {
        const P y = EndOfGroup(context, g);
        // An opener at the end introduces the next clause, so it is refused here and left for the
        // start test of that clause.
        if (Cls(context, y) == 'o' || IsRelativeGroup(context, g) != 0 ||
            HasReadingJ(context, y) != 0)
            return 0;
        if (!IsBracketOrQuote(context, y))
            return 1;
        // The mirror of the test at the start: an opening bracket belongs to what follows, and
        // another mark counts only if it encloses text of this clause.
        if (CodeIn(context, y, 0, "(<{[") || s >= StartOfGroup(context, g))
            return 0;
        return IsInParenthetical(context, EndOfGroup(context, P16(g - 1)), s, y) != 0 ? 1 : 0;
    }
    return 0;
}

// Returns the nearest earlier clause that clause b continues as an equal, or 0. Both must have the
// same roles filled, with compatible but different items, and must agree in kind, mode and level.
// The result is always lower than b, which is what lets callers follow a chain of coordinated
// clauses to its first member.
std::int16_t FindCoordinatedClause(TranslationContext &context, std::int16_t b) {
    const ClauseWorkspace &w = context.clauses;
    if (b <= 1 || !IsClause(context, b))
        return 0;
    const ClauseRecord &rb = Rec(context, b);
    const bool current = b == w.currentClause;
    const P s = current ? w.currentSubject : rb.subjects.First();
    const P p = current ? w.currentPredicate : rb.predicates.First();
    // A subject taken over from another clause means a shared role, which FindClauseSharingRole
    // reports, and not coordination.
    if (s >= 1 && (s < BoundaryAt(context, b - 1) || s > BoundaryAt(context, b)))
        return 0;
    const P opener = BoundaryAt(context, b - 1);
    // The clause must open with a comma or conjunction, or with a 'j' or 'o' item directly after
    // one, as in "et que".
    if (!CodeIn(context, opener, 0, ",c")) {
        const P g = GroupOfItem(context, opener);
        if (!CodeIn(context, opener, 0, "jo") || g <= 1 ||
            !CodeIn(context, EndOfGroup(context, P16(g - 1)), 0, ",c"))
            return 0;
    }
    for (int i = b - 1; i >= 1; --i) {
        const ClauseRecord &ri = Rec(context, i);
        if (ri.predicates.count > 0) {
            const P pr = ri.predicates.First();
            const P gp = GroupOfItem(context, pr);
            const bool auxiliary = Cls(context, pr) == 0xEF || HasClassEFOrPV(context, pr) != 0 ||
                                   HasClassEE(context, pr) != 0 ||
                                   (CodeIn(context, pr, 16, "0P") && Code(context, pr, 17) != '!');
            // Here the comma or conjunction follows the earlier clause's auxiliary-like predicate
            // inside that clause, so the clause is passed over as a partner.
            if (gp != 0 && EndOfGroup(context, gp) < ri.end &&
                CodeIn(context, EndOfGroup(context, P16(gp + 1)), 0, "c,") && auxiliary) {
                if (i < 2)
                    return 0;
                continue;
            }
        }
        // An absent role matches only an absent role: a clause without a subject cannot be
        // coordinated with one that has a subject.
        const auto matches = [&](P own, const RoleList &theirs) {
            if (own < 1)
                return theirs.count == 0;
            return theirs.count > 0 && CanCoordinate(context, own, theirs.First()) != 0;
        };
        if (!matches(s, ri.subjects) || !matches(p, ri.predicates))
            continue;
        // The same item in both clauses is again a shared role, so it rules out coordination.
        if ((s >= 1 && s == ri.subjects.First()) || (p >= 1 && p == ri.predicates.First()))
            continue;
        if (ri.kind == 2 && FirstContentClass(context, b) != FirstContentClass(context, i))
            continue;
        // GetClauseKind asks for the coordinated clause in order to settle the kind. While the
        // current record still holds -1, the roles alone therefore decide, without comparing kind,
        // mode or level.
        if (current && b != 0 && rb.kind == -1)
            return P16(i);
        // Kinds 0 and 1 are interchangeable here; 2 and 3 match only themselves.
        const bool kinds = ri.kind == rb.kind || (ri.kind < 2 && rb.kind < 2);
        if (kinds && ri.mode == rb.mode && ri.level == rb.level)
            return P16(i);
    }
    return 0;
}

// Finds the nearest earlier clause whose first subject or first predicate is the very same item.
// The answer for none is -1, not 0, so callers test for a value below 1.
std::int16_t FindClauseSharingRole(TranslationContext &context, std::int16_t b) {
    const ClauseWorkspace &w = context.clauses;
    if (b <= 1 || !IsClause(context, b))
        return -1;
    const ClauseRecord &rb = Rec(context, b);
    P s = rb.subjects.First();
    P p = rb.predicates.First();
    // Without a stored subject, both roles are taken from the workspace, provided a clause is
    // being worked on.
    if (rb.subjects.count == 0 && w.currentClause != 0) {
        s = w.currentSubject;
        p = w.currentPredicate;
    }
    for (int n = b - 1; n >= 1; --n) {
        const ClauseRecord &rn = Rec(context, n);
        if ((s > 0 && s == rn.subjects.First()) || (p > 0 && p == rn.predicates.First()))
            return P16(n);
        // A kind 2 clause with neither subject nor predicate is treated as one with a later clause
        // of another kind, as long as the first subject and predicate of that later clause, where
        // present, are its own items.
        if (rn.kind == 2 && rn.subjects.count == 0 && rn.predicates.count == 0 && rb.kind != 2) {
            if (rb.subjects.count > 0 && IsItemOfClause(context, b, rb.subjects.First()) == 0)
                continue;
            if (rb.predicates.count == 0 || IsItemOfClause(context, b, rb.predicates.First()) != 0)
                return P16(n);
        }
    }
    return -1;
}

// A clause that repeats a role of an earlier one is not counted again: of three clauses, with the
// third sharing the subject of the first, the result is 2. Clause 1 always counts, having nothing
// before it.
std::int16_t CountTopLevelClauses(TranslationContext &context) {
    P count = 0;
    for (int i = 1; i < ClauseLimit(context); ++i)
        if (FindClauseSharingRole(context, P16(i)) < 1)
            ++count;
    return count;
}

// Finds the clause on which b depends, or 0. It first moves from b to the clause it shares a role
// with, then to the first of the coordinated clauses, and only there looks at the opener.
// StoreClauseRecord derives the nesting level from the result.
std::int16_t FindGoverningClause(TranslationContext &context, std::int16_t b) {
    const ClauseWorkspace &w = context.clauses;
    P x = FindClauseSharingRole(context, b);
    if (x < 1)
        x = b;
    // The chain of coordinated clauses goes to earlier clauses only; the cap guards it.
    P top = 0;
    for (P c = FindCoordinatedClause(context, x); c > 0 && c < (top == 0 ? x : top);
         c = FindCoordinatedClause(context, c))
        top = c;
    // The first clause of a coordination is the one that follows its governor. If clause 3 is
    // coordinated with clause 2 and both are of kind 2, x becomes 2 and the search starts at
    // clause 1; without this step, clause 2 would seem to govern clause 3.
    if (KindOf(context, b) == 2) {
        if (top > 0)
            x = top;
    } else {
        if (top > 0 && Rec(context, top).kind != 2)
            x = top;
        if (!(x > 0 && (x == w.currentClause || Rec(context, x).kind == 2)))
            return 0;
    }
    const bool dependent =
        Rec(context, x).kind == 2 || (x == w.currentClause && w.segmentClauseKind == 2);
    // If the clause reached is not dependent itself, the question falls back to the opener of b.
    if (!dependent)
        x = b;
    if (x <= 1 || !IsClause(context, x))
        return 0;
    const P y = EndOfGroup(context, GroupOfItem(context, BoundaryAt(context, x - 1)));
    if (!CodeIn(context, y, 0, "oj"))
        return 0;
    // Without code 'D' the opener is taken to depend on the clause just before it. With 'D' it may
    // be the object of a verb further back, so the record that lists it as a complement is
    // preferred.
    if (Code(context, y, 11) != 'D')
        return P16(x - 1);
    for (int r = x - 1; r >= 1; --r)
        if (Rec(context, r).complements.Find(y) >= 0)
            return P16(r);
    return P16(x - 1);
}

namespace {

// The result of GetClauseKind before the question adjustments, and which applies.
struct KindResult {
    P kind;
    int rule; // 9, 10, or 0 for a final result
};

} // namespace

// Settles the kind of the clause from s to e, mostly from its first content item x. Clear cases
// return at once; the others leave a provisional kind and a rule number, and the two tests at the
// end may turn that kind into 3 for a question. Kind 2 is the one FindGoverningClause treats as
// dependent, and FindMainClause accepts 0, 1 and 3. Earlier clauses must already be stored, since
// their kinds are consulted.
std::int16_t GetClauseKind(TranslationContext &context, std::int16_t s, std::int16_t e) {
    const ClauseWorkspace &w = context.clauses;
    const P sj = w.currentSubject;
    const P pr = w.currentPredicate;
    const P wg = GroupOfItem(context, FindFirstContentItem(context, s, e));
    const P x = EndOfGroup(context, wg);
    // A subject that lies before the clause was taken over from another one, and the kind comes
    // along with it: with the subject at 3 and s at 8, the clause gets the kind of the clause
    // holding item 3.
    if (sj >= 1 && sj < s) {
        const P k = FindClauseOfItem(context, sj, 0, 0);
        if (k != 0)
            return P16(Rec(context, k).kind);
    }
    if (ContainsDetachedPredicate(context, s, e) != 0)
        return HasReadingC(context, s) != 0 ? 1 : 2;
    // Item s is shared with the clause before, so the item after it is used to identify this
    // clause.
    const P i = ClauseOfItem(context, P16(s + 1));
    const P j = FindCoordinatedClause(context, i);
    P n = FindMainClause(context);
    // While no main clause is stored, this clause stands in for it, so i == n below also means
    // that it may become the main clause.
    if (n == 0)
        n = i;
    int r = -1;
    if (j != 0 && n != 0 && n != w.currentClause) {
        r = Rec(context, j).kind;
        if (r == 0 || r == 1)
            r = 0;
        // A dependent partner passes its kind on only if this clause starts with its subject or
        // with a linking conjunction; otherwise the partner is disregarded.
        if (r == 2) {
            if (i != n &&
                (sj == x || (HasReadingC(context, x) != 0 && IsInversionAdverb(context, x) == 0)))
                return 2;
            r = -1;
        }
    }
    const bool relative = IsRelativeGroup(context, wg) != 0;
    const bool xSubject = FindSubject(context, x) != -1;
    bool q = (i != 0 && i == w.questionClause) || (j != 0 && j == w.questionClause);
    // The question is inferred from the final '?' only while no question clause is recorded and
    // the segment is not in subjectless mode.
    if (!q && w.questionClause == 0 && w.subjectlessMode == 0 &&
        Cls(context, w.segmentEnd) == '?') {
        const bool sjRelative = sj != -1 && IsRelativeGroup(context, GroupOfItem(context, sj)) != 0;
        const bool mainHasSubjects =
            n != 0 && n != w.currentClause && Rec(context, n).subjects.count > 0;
        q = i == n ||
            (sj != -1 && HasReadingM(context, sj) != 0 && Code(context, sj, 9) == '-' && pr != -1 &&
             Code(context, pr, 17) == '-') ||
            (relative && !xSubject && (r == 0 || r == 3 || r == -1)) ||
            (sj != -1 && Code(context, sj, 15) == '?') ||
            (sjRelative && ((j == 0 && !mainHasSubjects) ||
                            (j != 0 && (Rec(context, j).kind == 0 || Rec(context, j).kind == 3))));
    }
    const unsigned char xClass = Cls(context, x);
    const bool endsWithQuestion = Cls(context, e) == '?';
    const bool firstIsPreposition = HasReadingP(context, StartOfGroup(context, wg)) != 0;
    const auto vea = [&](P item) {
        return HasReadingV(context, item) != 0 || HasReadingE(context, item) != 0 ||
               HasReadingA(context, item) != 0;
    };
    KindResult result{1, 10};
    if ((xClass == 'j' || xClass == 'o' || relative) && !xSubject) {
        // An opener that is not the subject. Class 'j' stays provisional so that a question can
        // still change it, whereas the other openers are decided here.
        if (xClass == 'j') {
            result = {2, 9};
        } else {
            if (q)
                return 3;
            if (xClass != 'o' && (i == n || (n != 0 && j == n)))
                return 1;
            return 2;
        }
    } else if (InSet("mn\xAF", xClass) &&
               EndOfGroup(context, P16(wg + 1)) < EndOfGroup(context, GroupOfItem(context, e)) &&
               Cls(context, EndOfGroup(context, P16(wg + 1))) == 'k' &&
               Code(context, EndOfGroup(context, P16(wg + 1)), 1) == 'j') {
        // A nominal x followed by a 'k' group coded 'j' is handled like a 'j' opener, provided
        // that group comes before the last group of the clause.
        result = {2, 9};
    } else if (xSubject && (pr == -1 || x < pr)) {
        if (!endsWithQuestion) {
            // A first clause that continues text not closed by '.', '?' or '!' gets 1 instead of
            // 0, if the predicate and subject codes allow it.
            if (s == w.boundaries[0] && s > 1 && !CodeIn(context, P16(s - 1), 0, ".?!") && pr > 0 &&
                CodeIn(context, pr, 6, "cCo") && Code(context, x, 9) == '-')
                result = {1, 10};
            else if (xClass == 'o' || relative)
                result = {2, 9};
            else
                result = {0, 10};
        } else if (relative && q) {
            // This 0 does not survive: with rule 10, a relative and a question, the last test
            // turns it into 3.
            result = {0, 10};
        } else if (x >= pr) {
            // This branch is entered with no predicate or with x before it, so the condition holds
            // exactly when the predicate is missing (-1).
            result = {1, 10};
        } else {
            result = relative ? KindResult{2, 9} : KindResult{0, 10};
        }
    } else if ((HasReadingN(context, x) != 0 || HasReadingM(context, x) != 0) && !xSubject &&
               firstIsPreposition) {
        if (pr != -1 && Code(context, pr, 1) == 0xC3) {
            result = {2, 9};
        } else if (Code(context, x, 4) != 'D' && IsTimeExpression(context, x) == 0) {
            if (relative || endsWithQuestion)
                return 3;
            if (HasReadingM(context, x) != 0 && CodeIn(context, x, 6, "kq")) {
                result = {2, 9};
            } else {
                // A prepositional phrase at the front gives 0 if it is an indirect object set off
                // by commas with the subject's group right after the comma, for example comma in
                // group 3 and subject in group 4. In other cases the kind is 1.
                const P comma = FindRightComma(context, x, 1, 0, 0);
                const P enclosing = FindEnclosingPhraseGroup(context, x);
                const bool detachedObject =
                    FindDirectObject(context, x) == -1 && Code(context, x, 6) != 'q' &&
                    (w.boundaries[0] >= s || (sj != -1 && pr != -1) ||
                     IsBracketOrQuote(context, s)) &&
                    FindIndirectObject(context, x) != -1 && sj >= s && sj <= e &&
                    AreInSameParenthetical(context, x, sj, 0, 0, 1) == 0 &&
                    IsBetweenCommas(context, x, 1, 0, 0) != 0 &&
                    (enclosing <= 0 || !vea(EndOfGroup(context, enclosing))) && comma >= 1 &&
                    GroupOfItem(context, sj) == GroupOfItem(context, comma) + 1;
                result = {P16(detachedObject ? 0 : 1), 10};
            }
        }
    } else {
        if (HasReadingN(context, x) != 0 && FindNominalCandidate(context, x) != -1 && !xSubject &&
            FindDirectObject(context, x) == -1 && Code(context, x, 2) == 'M' &&
            !firstIsPreposition) {
            result = {0, 10};
        } else if (HasReadingP(context, x) != 0 || HasReadingD(context, x) != 0) {
            // A clause opening with a preposition or adverb returns here and skips the question
            // tests below.
            return 1;
        } else if ((sj == -1 || pr == -1 || pr == x || !vea(x)) &&
                   !(HasReadingC(context, x) != 0 && Code(context, x, 6) == 'p')) {
            if (HasReadingC(context, x) != 0 &&
                (Code(context, x, 6) == 'e' || Code(context, x, 1) == 'Q')) {
                result = {2, 9};
            } else if (sj != -1 || pr != -1) {
                // A pronoun coded D, I, S or A counts through its verb: the kind becomes 0 if that
                // verb has a subject, or if it is the current predicate of the segment's opening
                // main clause. Other items need to be a subject or have a predicate candidate.
                const P vg = FindVerbOfPronoun(context, e, s, x);
                const P verbEnd = vg > 0 ? EndOfGroup(context, vg) : P{0};
                const bool disa = CodeIn(context, x, 11, "DISA");
                if (disa && vg > 0 &&
                    (FindSubject(context, verbEnd) != -1 ||
                     (s == w.boundaries[0] && sj > 0 && verbEnd == pr && i == n)))
                    result = {0, 10};
                else if (!disa && (xSubject || FindPredicateCandidate(context, x) != -1))
                    result = {0, 10};
            }
        }
    }
    if (result.rule == 9 && result.kind == 2 && q &&
        (relative || (IsQueItem(context, x) != 0 && ClauseOfItem(context, x) == 1)))
        return 3;
    if (result.rule == 10 && (result.kind == 0 || result.kind == 1) && q &&
        (relative || (sj != -1 && Code(context, sj, 15) == '?')))
        return 3;
    return result.kind;
}

// The first clause of kind 0, 1 or 3 with a subject is taken. It may lack a predicate only if its
// first subject is not coded 'M' in code[2]. Zero means none, which callers must handle, since
// record 0 is the summary and not a clause.
std::int16_t FindMainClause(TranslationContext &context) {
    for (int i = 1; i < ClauseLimit(context); ++i) {
        const ClauseRecord &record = Rec(context, i);
        if ((record.kind == 0 || record.kind == 1 || record.kind == 3) &&
            record.subjects.count > 0 &&
            (record.predicates.count > 0 || Code(context, record.subjects.First(), 2) != 'M'))
            return P16(i);
    }
    return 0;
}

// Looks for a predicate that stands apart from the regular structure, in the groups of both end
// items and those between. An end item without a group gives 0.
std::int16_t ContainsDetachedPredicate(TranslationContext &context, std::int16_t from,
                                       std::int16_t to) {
    const P first = GroupOfItem(context, from);
    const P last = GroupOfItem(context, to);
    if (first == 0 || last == 0)
        return 0;
    for (P g = first; g <= last; ++g) {
        const P y = EndOfGroup(context, g);
        if (Code(context, y, 11) == '@')
            return 1;
        if (HasReadingV(context, y) == 0 || FindAssignedPredicate(context, y) == -1)
            continue;
        // DetachInsertedClause writes this '@', so a clause it has marked is recognised here on
        // later calls.
        if (Code(context, y, 1) == '@')
            return 1;
        if (Cls(context, y) == 0xEE && GetVerbTense(context, y, Code(context, y, 3)) == 6) {
            const P subject = FindSubjectGroupBeforeVerb(context, y);
            if (subject > 0 && IsPronounKindJOrE(context, EndOfGroup(context, subject)) != 0 &&
                IsQueItem(context, from) != 0)
                return 1;
        }
    }
    return 0;
}

// Tests whether the text between two commas interrupts a clause that continues after the second.
// The size and content of the insertion are checked first, then whether the text around it
// supplies a subject and predicate that fit together.
std::int16_t IsShortInsertedClause(TranslationContext &context, std::int16_t a, std::int16_t b) {
    const ClauseWorkspace &w = context.clauses;
    if (Cls(context, a) != ',' || Cls(context, b) != ',')
        return 0;
    const P f = GroupOfItem(context, FindFirstContentItem(context, a, b));
    const P l = GroupOfItem(context, FindLastContentItem(context, a, b));
    // Two or three groups of content qualify: groups 4 to 5 or 4 to 6 pass, while 4 alone or 4 to
    // 7 do not.
    if (f == 0 || (l - f != 1 && l - f != 2))
        return 0;
    for (P g = f; g <= l; ++g) {
        const P y = EndOfGroup(context, g);
        if ((HasReadingN(context, y) != 0 || HasReadingM(context, y) != 0 ||
             HasReadingH(context, y) != 0) &&
            Code(context, y, 16) == 'M')
            return 0;
    }
    if (CodeIn(context, EndOfGroup(context, f), 0, "oj") ||
        CodeIn(context, EndOfGroup(context, l), 0, "oj"))
        return 0;
    // ci is the clause holding the first comma and cj the one after the second; a second comma at
    // or past the segment end selects the last clause.
    const P ci = a < 2 ? P{1} : ClauseOfItem(context, a);
    const P cj = b < w.segmentEnd ? ClauseOfItem(context, P16(b + 1)) : P16(w.boundaryCount - 1);
    if (ci < 1)
        return 0;
    // Searches the part before the first comma and then the part after the second, so a candidate
    // on the left wins. The membership test is passed in because nominals and predicates are
    // assigned to clauses by different functions.
    const auto firstOf = [&](const PositionSet &set, auto inClause) {
        for (int k = 0; k < set.count; ++k)
            if (inClause(set.elements[static_cast<std::size_t>(k)], ci, BoundaryAt(context, ci - 1),
                         a))
                return set.elements[static_cast<std::size_t>(k)];
        for (int k = 0; k < set.count; ++k)
            if (cj >= 1 &&
                inClause(set.elements[static_cast<std::size_t>(k)], cj, b, BoundaryAt(context, cj)))
                return set.elements[static_cast<std::size_t>(k)];
        return P{-1};
    };
    const P n = firstOf(w.nominalCandidates, [&](P item, P clause, P lo, P hi) {
        return FindClauseOfItem(context, item, lo, hi) == clause;
    });
    const P p = firstOf(w.predicateCandidates, [&](P item, P clause, P lo, P hi) {
        return FindClauseOfPredicate(context, item, lo, hi) == clause;
    });
    // Without a nominal around the insertion, only a predicate on the left coded 'I' in code[2] is
    // accepted.
    if (n < 1)
        return p > 0 && ClauseOfItem(context, p) == ci && Code(context, p, 2) == 'I' ? 1 : 0;
    // A nominal on the left must already be a subject or, in the current clause, fit the predicate
    // found. One on the right has to fit that predicate.
    if (ClauseOfItem(context, n) == ci)
        return FindSubject(context, n) != -1 ||
                       (ci == w.currentClause && p > 0 && CanBeSubject(context, n, p) != 0)
                   ? 1
                   : 0;
    return p > 0 && CanBeSubject(context, n, p) != 0 ? 1 : 0;
}

// Marks the clause between commas a and b as inserted and returns 1, or returns 0 with nothing
// changed. With boundaries 1, 5, 9 and 14 and commas at 5 and 9, c is 1 and d is 2: clause 1 comes
// before, clause 2 is the insertion and clause 3 follows. The second comma therefore cannot be the
// last boundary.
std::int16_t DetachInsertedClause(TranslationContext &context, std::int16_t a, std::int16_t b) {
    ClauseWorkspace &w = context.clauses;
    if (IsShortInsertedClause(context, a, b) == 0)
        return 0;
    const P c = FindBoundary(context, a);
    const P d = FindBoundary(context, b);
    if (c < 0 || d < 1 || d >= w.boundaryCount - 1)
        return 0;
    const ClauseRecord &before = Rec(context, c);
    ClauseRecord *inserted = RecordOf(context, d);
    if (inserted == nullptr)
        return 0;
    // If the text after the insertion forms a clause of its own and the one before is complete,
    // nothing was interrupted.
    if (SpanFormsClause(context, BoundaryAt(context, d), BoundaryAt(context, d + 1)) != 0 &&
        before.subjects.count > 0 && before.predicates.count > 0)
        return 0;
    if (inserted->subjects.count == 0 || inserted->predicates.count == 0)
        return 0;
    const ClauseRecord &previous = Rec(context, d - 1);
    if (previous.subjects.count == 0 && previous.predicates.count == 0)
        return 0;
    // A subject agreeing with that of a coordinated clause points to one more member of a series,
    // not to an insertion.
    const P f = FindCoordinatedClause(context, P16(c + 1));
    if (f > 0 && f < c + 1 && Rec(context, f).subjects.count > 0 && w.currentSubject >= 1 &&
        AreItemsInAgreement(context, Rec(context, f).subjects.First(), w.currentSubject) != 0)
        return 0;
    const P su = inserted->subjects.First();
    const P pr = inserted->predicates.First();
    if (IsReflexivePronounForVerb(context, su, pr) != 0 && w.impersonalMode == 0) {
        RenderImpersonalIt(context, su, pr);
        RenderPredicate(context, GroupOfItem(context, pr), GroupOfItem(context, su));
    } else if (CodeIn(context, pr, 6, "bco") && (pr < su || Code(context, su, 9) == '-') &&
               inserted->kind == 0) {
        // The record and the workspace value change together, because StoreClauseRecord copies the
        // workspace kind into the record.
        inserted->kind = 1;
        w.segmentClauseKind = 1;
    }
    // The marks come last: code[0] is the class letter, and rewriting it earlier would change what
    // the tests and rendering above see.
    for (int k = 0; k < inserted->predicates.count; ++k)
        SetCode(context, inserted->predicates.items[static_cast<std::size_t>(k)], 1, '@');
    for (int k = 0; k < inserted->subjects.count; ++k)
        SetCode(context, inserted->subjects.items[static_cast<std::size_t>(k)], 0, 0xAF);
    return 1;
}

namespace {

// Step 2 of FinishClause: the groups before a relative or que opener e, walked leftwards
// down to group f, choose "when" or "where" for it.
void RenderOpenerByAntecedent(TranslationContext &context, P e, P f, P g) {
    const ClauseWorkspace &w = context.clauses;
    bool renderedByVerb = false;
    int groupsAfterVerb = 0;
    for (P gg = P16(g - 1); gg >= f && gg >= 1; --gg) {
        // After the verb has chosen, one more group to its left may still overrule it: with the
        // verb in group 5, group 4 is examined and group 3 ends the walk.
        if (renderedByVerb && ++groupsAfterVerb > 1)
            break;
        const P y = EndOfGroup(context, gg);
        const bool adverb = HasReadingD(context, y) != 0;
        const bool timeNoun = adverb ? Code(context, y, 1) == 'n'
                                     : HasReadingN(context, y) != 0 && Code(context, y, 6) == 'q';
        if (timeNoun) {
            ::fexlat::RenderWhen(context, e, -1);
            // code[3] records the choice, 'c' for "when" and 'e' for "where". When e later opens
            // the next clause, 'c' keeps FinishClause from choosing again, and '0' in code[4]
            // closes its "where" branch.
            SetCode(context, e, 3, 'c');
            // Clearing the 'q' keeps this noun from being taken for a time item by that code
            // again.
            SetCode(context, y, 6, '0');
            SetCode(context, e, 4, '0');
            return;
        }
        if (!adverb && IsPlaceNoun(context, y) != 0) {
            ::fexlat::RenderWhere(context, e, -1);
            SetCode(context, e, 3, 'e');
            SetCode(context, e, 4, '0');
            return;
        }
        if (adverb && Code(context, y, 3) == 'b') {
            ::fexlat::RenderWhen(context, e, -1);
            SetCode(context, e, 3, 'c');
            SetCode(context, e, 4, '0');
            return;
        }
        if (adverb && CodeIn(context, y, 3, "art")) {
            // Marked variants are used only if the opener is not already set to "when" and there
            // is a predicate to choose by; otherwise "where" is rendered directly.
            if (Code(context, e, 3) == 'c' || w.currentPredicate == -1 ||
                !HasVariantMarkedB8(context, e)) {
                ::fexlat::RenderWhere(context, e, -1);
            } else if (Term *term = ItemAt(context, e)) {
                if (CodeIn(context, w.currentPredicate, 6, "mn"))
                    term->KeepVariantsWithMarker("\xB8");
                else
                    term->DropVariantsWithMarker("\xB8");
            }
            SetCode(context, e, 3, 'e');
            SetCode(context, e, 4, '0');
            return;
        }
        if (HasReadingV(context, y) != 0 && Code(context, y, 1) != 0xE2 &&
            CodeIn(context, y, 6, "mdn")) {
            // The verb decides through its subject: a time subject gives "when", another gives
            // "where" unless code[3] already says "when". The walk goes on either way.
            if (!renderedByVerb && y == w.currentPredicate && w.currentSubject >= 1) {
                if (IsTimeItem(context, w.currentSubject)) {
                    ::fexlat::RenderWhen(context, e, -1);
                    renderedByVerb = true;
                } else if (Code(context, e, 3) != 'c') {
                    ::fexlat::RenderWhere(context, e, -1);
                    SetCode(context, e, 3, 'e');
                    renderedByVerb = true;
                }
            }
            continue;
        }
        // Any other verb, noun or adverb ends the walk, so an antecedent beyond it has no
        // influence.
        if (HasReadingV(context, y) != 0 || HasReadingN(context, y) != 0 || adverb)
            break;
    }
    if (renderedByVerb)
        SetCode(context, e, 4, '0');
}

} // namespace

// Completes the rendering of the words at both edges of a clause, after its subject, predicate and
// kind are known. The closing boundary e is treated first, as the opener of the next clause, then
// the opener d of this one, and finally openers joined by a comma or conjunction.
void FinishClause(TranslationContext &context, std::int16_t s, std::int16_t e) {
    const ClauseWorkspace &w = context.clauses;
    P d = s;
    // Moves past punctuation to the real opener; if there is none, d ends on e.
    while (d < e && ItemAt(context, d) != nullptr &&
           (IsBracketOrQuote(context, d) || CodeIn(context, d, 0, ",\xE9 0.!?:;")))
        ++d;
    const P f = GroupOfItem(context, d);
    const P g = GroupOfItem(context, e);
    if (HasReadingJ(context, e) != 0 && CodeIn(context, e, 3, "ve") && g > 1)
        RenderOpenerByAntecedent(context, e, f, g);
    const P pr = w.currentPredicate;
    // A clause with a detached predicate keeps its opener as it is, as does a relative in a clause
    // of kind 3.
    if (HasReadingJ(context, d) != 0 && Code(context, d, 3) == 'e' &&
        ContainsDetachedPredicate(context, d, e) == 0 &&
        (IsRelativeGroup(context, f) == 0 || w.segmentClauseKind != 3) && pr >= 1) {
        if (HasVariantMarkedB8(context, d)) {
            // With a predicate coded 'm' or 'n', a time subject gives "when" and another subject
            // keeps the marked variants; any other predicate removes them.
            if (CodeIn(context, pr, 6, "mn")) {
                if (IsTimeItem(context, w.currentSubject))
                    ::fexlat::RenderWhen(context, d, -1);
                else
                    ItemAt(context, d)->KeepVariantsWithMarker("\xB8");
            } else {
                ItemAt(context, d)->DropVariantsWithMarker("\xB8");
            }
        } else if (Code(context, d, 4) == 'b' && CodeIn(context, pr, 6, "mdn")) {
            ::fexlat::RenderWhere(context, d, -1);
        }
    }
    // Correlatives and openers that share their rendering across a coordination.
    const P lastBoundary = BoundaryAt(context, w.boundaryCount - 1);
    if (!(e < lastBoundary && (CodeIn(context, e, 0, "c,") ||
                               CodeIn(context, EndOfGroup(context, P16(g - 1)), 0, "c,"))))
        return;
    // Steps over commas and conjunctions to the next opener: with a comma in group 6, a
    // conjunction in 7 and que in 8, gg stops at 8.
    P gg = g;
    while (gg >= 1 && gg < context.groups.count &&
           CodeIn(context, EndOfGroup(context, gg), 0, "c,"))
        ++gg;
    const P next = StartOfGroup(context, gg);
    if (next <= d)
        return;
    // Two coordinating conjunctions, one at each opener, form a pair and are rendered together as
    // "either" and "or".
    if (IsCoordinatingConjunction(context, d) != 0 &&
        IsCoordinatingConjunction(context, next) != 0) {
        ::fexlat::RenderEither(context, d);
        ::fexlat::RenderOrWhether(context, next);
    }
    const P x = EndOfGroup(context, f);
    if (AreInSameParenthetical(context, x, next, StartOfGroup(context, f), next, 0) == 0)
        return;
    if (Code(context, next, 11) == '@' && Code(context, x, 11) != '@')
        return;
    if (FindBoundary(context, next) + 1 !=
        FindCoordinatedClause(context, P16(FindBoundary(context, d) + 1)))
        return;
    if ((IsQueItem(context, x) != 0 && IsQueItem(context, next) != 0) ||
        (HasReadingJ(context, x) != 0 && IsQueItem(context, next) != 0 &&
         Cls(context, x) == Cls(context, next))) {
        ::fexlat::CopyVariants(context, next, x);
    } else if (Cls(context, x) == 'o' && Cls(context, next) == 'o' &&
               AreItemsInAgreement(context, x, next) != 0) {
        // The codes pass from the first relative to the later one, so the first must be settled
        // before this point.
        for (int k : {3, 13, 12})
            SetCode(context, next, k, Code(context, x, k));
    }
}

// Recognises a closing formula such as "Veuillez agréer l'expression": an opening verb, perhaps a
// chain of infinitives, then a typical noun as object. A match returns 1 and also narrows the
// translations of that noun and those coordinated with it, so the call is more than a test.
std::int16_t IsLetterFormula(TranslationContext &context, std::int16_t c) {
    const ClauseRecord *record = RecordOf(context, c);
    if (record == nullptr || record->predicates.count == 0)
        return 0;
    P p = record->predicates.First();
    const auto startsWithAny = [&](P item, std::initializer_list<const char16_t *> words) {
        for (const char16_t *word : words)
            if (WordStartsWith(context, item, word) != 0)
                return true;
        return false;
    };
    // Subjectless clauses (mode 2) need an imperative such as "veuillez", ordinary ones (mode 0) a
    // form such as "prions"; an impersonal clause never matches.
    if (record->mode == 2) {
        if (!startsWithAny(p, {u"veuill", u"recev", u"agré"}))
            return 0;
    } else if (record->mode == 0) {
        if (!startsWithAny(p, {u"prions", u"prie", u"présent"}))
            return 0;
    } else {
        return 0;
    }
    // Each step of the infinitive chain moves right, so the chain ends within the list.
    for (int steps = 0; steps < kMaxItemPosition; ++steps) {
        const P group = FindInfinitiveComplement(context, p, record->end);
        if (group <= 0)
            break;
        const P y = EndOfGroup(context, group);
        // An infinitive outside the list rejects the whole formula instead of just ending the
        // chain. A formula without an infinitive leaves p on the opening verb.
        if (y <= p || !startsWithAny(y, {u"accepter", u"recevoir", u"exprimer", u"agréer",
                                         u"présenter", u"croire"}))
            return 0;
        p = y;
    }
    // "Croire" takes its object with a preposition, so it is looked up as an indirect object; the
    // other verbs take a direct one.
    const P objectGroup = WordStartsWith(context, p, u"croi") != 0
                              ? FindIndirectObjectGroup(context, p, 0)
                              : FindDirectObjectGroup(context, p);
    if (objectGroup <= 0)
        return 0;
    const P y = EndOfGroup(context, objectGroup);
    if (HasReadingN(context, y) == 0)
        return 0;
    // A noun already coded '>' is accepted as it is; another must be one of these words or its
    // plural.
    if (Code(context, y, 6) != '>') {
        bool known = false;
        for (const char16_t *word : {u"expression", u"assurance", u"salutation", u"hommage",
                                     u"sentiment", u"excuse", u"remerciement", u"considération"})
            known = known || MatchesWordWithPlural(context, y, word) != 0;
        if (!known)
            return 0;
    }
    feframework::CPointerArray *conjuncts =
        CollectConjuncts(context, y, record->start, record->end, 0);
    for (P k = 0; conjuncts != nullptr && k < conjuncts->GetCount(); ++k) {
        // GetAt and IndexOf count from 0 and items from 1. An item without a group yields group 0,
        // for which the inner loop does not run.
        const P item = P16(context.lexColl->IndexOf(conjuncts->GetAt(k)) + 1);
        const P group = GroupOfItem(context, item);
        for (P i = StartOfGroup(context, group); group != 0 && i <= EndOfGroup(context, group);
             ++i) {
            Term *term = ItemAt(context, i);
            // Items lacking a variant with this marker keep all their translations.
            if (term != nullptr && term->FindVariantWithMarker(">") != 0)
                term->KeepVariantsWithMarker(">");
        }
    }
    // The collected list is released here, after the last use of its entries; the returns above
    // come before it is created.
    DeleteConjunctList(context, conjuncts);
    return 1;
}

} // namespace fexlat::clauses
