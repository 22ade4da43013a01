#include "clauses/subject_mode.h"

#include "clauses/analysis_support.h"
#include "clauses/clause_relations.h"
#include "clauses/item_compatibility.h"
#include "clauses/rule_library_standins.h"
#include "clauses/subject_tests.h"
#include "clauses/variant_access.h"
#include "keep_readings.h"
#include "presyntax/quoted_names.h"
#include "synthesis/articles.h"
#include "synthesis/fixed_constructions.h"
#include "synthesis/imperatives.h"
#include "synthesis/predicates.h"

#include "feframework/word_items.h"

namespace fexlat::clauses {

namespace {

using support::Cls;
using support::Conjuncts;
using support::End;
using support::Grp;
using support::Has;
using support::In;
using support::Leave;
using support::Start;
using support::TrialCopy;

std::int16_t CandidateAt(const PositionSet &set, std::int16_t i) {
    return i >= 0 && i < set.count ? set.elements[static_cast<std::size_t>(i)] : std::int16_t{-1};
}

std::int16_t PhraseStartAt(const TranslationContext &context, std::int16_t x) {
    if (x < 1 || x > kMaxItemPosition)
        return 0;
    return context.clauses.phraseStart[static_cast<std::size_t>(x)];
}

bool IsInfinitive(TranslationContext &context, std::int16_t x) {
    return x >= 1 && Has(context, x, Reading::V) &&
           GetVerbFormKind(context, x, Code(context, x, 3)) == 0;
}

std::int16_t NumberOf(TranslationContext &context, std::int16_t x) {
    return GetItemNumber(context, x, Code(context, x, 3));
}

std::int16_t PersonOf(TranslationContext &context, std::int16_t x) {
    return GetItemPerson(context, x, Code(context, x, 3));
}

void SetEmptyWord(TranslationContext &context, std::int16_t x) {
    if (feframework::Term *term = ItemAt(context, x))
        term->SetSingleVariant(feframework::kLiteralParadigm, 0, "@");
}

unsigned char SegmentEndMark(const TranslationContext &context) {
    const std::int16_t e = context.clauses.segmentEnd;
    return e >= 1 && e <= Count(context) ? Cls(context, e) : 0;
}

// A pronoun inverted after its verb (or marked so at code[9]) that a question moves.
bool IsInvertedPronoun(TranslationContext &context, std::int16_t x, std::int16_t predicate) {
    return Has(context, x, Reading::M) && (Code(context, x, 9) == '-' || x > predicate);
}

void MarkQuestion(TranslationContext &context, std::int16_t x) {
    SetCode(context, x, 15, '?');
    SetCode(context, x, 9, '-');
}

// Step 12: the index of the clause's first possible subject, the count for none.
std::int16_t FirstPossibleSubject(TranslationContext &context, const ClauseAnalysis &c) {
    ClauseWorkspace &w = context.clauses;
    std::int16_t e = 0;
    for (; e < w.nominalCandidates.count; ++e) {
        const std::int16_t y = CandidateAt(w.nominalCandidates, e);
        if (FindClauseOfItem(context, y, 0, 0) == w.currentClause &&
            (CanBeSubject(context, y, -1) != 0 || CanBeSubject(context, y, c.predicate) != 0))
            break;
    }
    if (c.predicate == -1)
        return e;
    // Step 12.2: an ambiguous noun tried as the subject when no candidate is one for sure.
    const std::int16_t y = CandidateAt(w.nominalCandidates, e);
    if (!(e >= w.nominalCandidates.count || Has(context, y, Reading::A) ||
          Has(context, y, Reading::S) || Has(context, y, Reading::E) ||
          ReadingFeatureV0Is1(context, y) != 0))
        return e;
    const std::int16_t n = FindAmbiguousNoun(context, c.first, c.last);
    if (n <= 0)
        return e;
    TrialCopy copy(context, n);
    // Without memory for the copy the noun is not tried.
    if (!copy.Made())
        return e;
    KeepReadingN(context, n);
    const bool added = !In(w.nominalCandidates, n) && AddNominalCandidate(context, n) != 0;
    if (AcceptSubject(context, n, c.predicate) != 0 &&
        AreInSameParenthetical(context, n, c.predicate, c.first, c.last, 1) != 0) {
        copy.Restore();
        const std::int16_t s = ResolveNounsInRange(context, c.first, c.last);
        w.currentSubject = s;
        const std::int16_t i = s != -1 ? SetFind(w.nominalCandidates, s) : std::int16_t{-1};
        if (i >= 0)
            return i;
        if (added)
            Leave(w.nominalCandidates, n);
        return w.nominalCandidates.count;
    }
    if (added)
        Leave(w.nominalCandidates, n);
    copy.Restore();
    return e;
}

// Step 13.1: a subject left waiting by an earlier clause without predicate.
void TakeWaitingSubject(TranslationContext &context, ClauseAnalysis &c, std::int16_t e) {
    ClauseWorkspace &w = context.clauses;
    if (w.waitingSubjectCount <= 0)
        return;
    const std::int16_t fc = FindFirstContentItem(context, c.first, c.last);
    const std::int16_t fg = Grp(context, fc);
    if (fc <= 0 || CodeIn(context, End(context, fg), 0, "oj") || IsRelativeGroup(context, fg) != 0)
        return;
    const std::int16_t y = CandidateAt(w.nominalCandidates, e);
    const bool ownSubject =
        y > 0 &&
        (y <= c.predicate || (y == End(context, FindSubjectGroupBeforeVerb(context, c.predicate)) &&
                              CanBeSubjectOfVerb(context, y, c.predicate) != 0)) &&
        CanBeSubject(context, y, c.predicate) != 0 &&
        SpanFormsClause(context, c.first, c.last) != 0;
    if (ownSubject || w.waitingSubjectCount >= w.currentClause ||
        GetClauseKind(context, c.first, c.last) == 2)
        return;
    c.subject = TakePendingSubject(context, c.predicate);
    if (c.subject > 0)
        --w.waitingSubjectCount;
}

// Step 13.2 C: y, an inverted pronoun, repeats an earlier candidate; the index of the
// candidate that becomes the subject (e when y stays it).
std::int16_t ComplexInversion(TranslationContext &context, const ClauseAnalysis &c, std::int16_t e,
                              std::int16_t y) {
    ClauseWorkspace &w = context.clauses;
    std::int16_t l = -1;
    for (std::int16_t k = static_cast<std::int16_t>(e - 1); k >= 0 && l < 0; --k) {
        const std::int16_t z = CandidateAt(w.nominalCandidates, k);
        if (z >= c.first && z <= c.last && !CodeIn(context, z, 11, "DISPAF") &&
            AreItemsInAgreement(context, z, y) != 0 &&
            IsRelativeGroup(context, Grp(context, z)) == 0)
            l = k;
    }
    const bool pronounKind = Has(context, y, Reading::M) && CodeIn(context, y, 4, "kwb");
    for (; l >= 0 && l < e; ++l) {
        const std::int16_t z = CandidateAt(w.nominalCandidates, l);
        if (!(z < y && z < c.predicate && IsTimeExpression(context, z) == 0 && pronounKind))
            continue;
        const bool agree = AreItemsInAgreement(context, z, y) != 0;
        const std::int16_t q = agree && CanBeSubject(context, z, c.predicate) != 0
                                   ? std::int16_t{0}
                                   : FindNextConjunct(context, Grp(context, z), y);
        // The second acceptance: y, plural, repeats coordinated nouns of which z is one. The
        // conjunct before q is a group, so it is compared with z's group (not with the
        // candidate's index in the set, which counts something else).
        const bool first = (q == 0 || End(context, q) == z) && agree;
        const bool second = q > 0 && ArePersonsCompatible(context, z, y) != 0 &&
                            NumberOf(context, y) == 2 && z < End(context, q) &&
                            FindPreviousConjunct(context, q, c.first) == Grp(context, z);
        if (first || second)
            break;
    }
    if (l < 0 || l >= e)
        return e;
    const std::int16_t z = CandidateAt(w.nominalCandidates, l);
    if (SegmentEndMark(context) == '?' && IsInvertedPronoun(context, y, c.predicate)) {
        const std::int16_t f = End(context, Grp(context, FindFirstConjunct(context, z, c.last, 0)));
        const std::int16_t fi = SetFind(w.nominalCandidates, f);
        if (f > 0 && fi >= 0) {
            l = fi;
            Conjuncts list(context, f, c.first, c.last, 0);
            for (std::int16_t k = 1; k <= list.Count(); ++k)
                MarkQuestion(context, list.ItemOf(k));
        } else {
            MarkQuestion(context, z);
        }
    }
    SetEmptyWord(context, y);
    Leave(w.subjects, y);
    const std::int16_t at = SetFind(w.nominalCandidates, y);
    if (at >= 0) {
        SetRemoveAt(w.nominalCandidates, at);
        if (at < l)
            --l;
    }
    return l;
}

// Step 13.2 D: a question's subject y before its verb, repeated by an inverted pronoun after
// it; the index of the subject.
std::int16_t QuestionSubject(TranslationContext &context, const ClauseAnalysis &c, std::int16_t e,
                             std::int16_t y) {
    ClauseWorkspace &w = context.clauses;
    std::int16_t l = static_cast<std::int16_t>(e + 1);
    for (; l < w.nominalCandidates.count; ++l) {
        const std::int16_t z = CandidateAt(w.nominalCandidates, l);
        if (z >= c.first && z <= c.last && !CodeIn(context, z, 11, "DISPAF") &&
            Cls(context, z) != 'o')
            break;
    }
    std::int16_t found = -1;
    for (; l < w.nominalCandidates.count && found < 0; ++l) {
        const std::int16_t z = CandidateAt(w.nominalCandidates, l);
        if (z > c.last || z < c.first)
            return e;
        if (z > y && IsInvertedPronoun(context, z, c.predicate) && CodeIn(context, z, 4, "kwb") &&
            Cls(context, z) != 'o' &&
            ((AreItemsInAgreement(context, z, y) != 0 &&
              CanBeSubject(context, z, c.predicate) != 0) ||
             (ArePersonsCompatible(context, z, y) != 0 && NumberOf(context, y) == 2)))
            found = l;
    }
    if (found < 0)
        return e;
    const std::int16_t z = CandidateAt(w.nominalCandidates, found);
    const std::int16_t gy = Grp(context, y);
    if (IsRelativeGroup(context, gy) != 0) {
        if (End(context, FindSubjectGroupInRange(context, c.predicate, y, c.last)) == y) {
            ApplySubjectAgreement(context, gy, Grp(context, z));
            SetCode(context, y, 11, 'S');
            SetCode(context, c.predicate, 26, Cls(context, y));
        }
        Leave(w.subjects, y);
        return found;
    }
    if (SegmentEndMark(context) == '?' && IsInvertedPronoun(context, z, c.predicate))
        MarkQuestion(context, y);
    SetEmptyWord(context, z);
    Leave(w.subjects, z);
    Leave(w.nominalCandidates, z);
    return e;
}

// Step 13.2 L: the candidate at index i is the clause's subject.
void TakeSubject(TranslationContext &context, ClauseAnalysis &c, std::int16_t i, std::int16_t gy) {
    ClauseWorkspace &w = context.clauses;
    const std::int16_t s = CandidateAt(w.nominalCandidates, i);
    if (Code(context, c.predicate, 2) == 'i')
        SetCode(context, c.predicate, 2, '0');
    c.subject = s;
    AddSubject(context, s);
    if (w.currentSubject == -1)
        w.currentSubject = s;
    else
        c.subject = w.currentSubject;
    const bool relative = IsRelativeGroup(context, gy) != 0;
    // A question's subject: an inverted pronoun, or any subject after its predicate.
    if ((SegmentEndMark(context) == '?' &&
         (IsInvertedPronoun(context, s, c.predicate) || s > c.predicate)) ||
        relative)
        SetCode(context, s, 15, '?');
    // A question asked by its mark alone: a pronoun subject opens the segment's only clause
    // before its verb («Tu aimes le café ?»); it is asked as an inverted one is.
    else if (SegmentEndMark(context) == '?' && Has(context, s, Reading::M) && s < c.predicate &&
             c.first == BoundaryAt(context, 0) && c.last == w.segmentEnd &&
             FindFirstContentItem(context, c.first, c.last) == Start(context, gy))
        MarkQuestion(context, s);
    // One word opens the segment's only clause before the subject and asks: «est-ce que» (an
    // empty adverb marked as asked, place 9 '-') before a noun or pronoun subject, or a question
    // adverb or conjunction before a pronoun subject; the subject is asked as an inverted one
    // is («Est-ce que le train est parti ?» "Did the train leave?", «Pourquoi tu ne manges pas
    // ?» "Why do you not eat?").
    else if (SegmentEndMark(context) == '?' && s < c.predicate &&
             c.first == BoundaryAt(context, 0) && c.last == w.segmentEnd) {
        const std::int16_t q = Start(context, gy) - 1;
        const std::int16_t first = FindFirstContentItem(context, c.first, c.last);
        const bool opens = q >= 1 && q >= c.first && (first == q || first == q + 1);
        const bool estCeQue = opens && Has(context, q, Reading::D) && Code(context, q, 9) == '-';
        const bool questionWord =
            opens && first == q && (Has(context, q, Reading::D) || Has(context, q, Reading::C));
        if ((estCeQue && (Has(context, s, Reading::N) || Has(context, s, Reading::M))) ||
            (questionWord && Has(context, s, Reading::M)))
            MarkQuestion(context, s);
    }
    if (GetClauseKind(context, c.first, c.last) == 3 && relative) {
        RenderGroupWhat(context, gy);
        if (feframework::Term *term = ItemAt(context, s))
            if (term->FindVariantWithMarker("\xB9") != 0)
                term->KeepVariantsWithMarker("\xB9");
        w.questionClause = w.currentClause;
    }
}

// Step 13.2 A: y, an object pronoun behind a marked (imperative or inverted) predicate, settles
// the predicate's person; when it can be the predicate's inverted subject after all, the
// clause is an impersonal inversion and y is rendered as nothing. True when y was such a
// pronoun: the clause then gets no subject from its candidates.
bool InvertedCliticOfMarkedPredicate(TranslationContext &context, const ClauseAnalysis &c,
                                     std::int16_t y) {
    ClauseWorkspace &w = context.clauses;
    const std::int16_t p = c.predicate;
    const std::int16_t pg = Grp(context, p);
    const std::int16_t ps = PhraseStartAt(context, p);
    const bool marked = CodeIn(context, p, 2, "iI") ||
                        (Code(context, p, 2) == 'V' && ps > 0 && Code(context, ps, 9) == '-');
    if (!marked || SegmentEndMark(context) == '?' || !Has(context, y, Reading::M))
        return false;
    const std::int16_t gv = FindGroupVerb(context, pg);
    if (!(Code(context, y, 9) == '-' || (gv > 0 && CodeIn(context, gv, 27, "nN"))))
        return false;
    if (!(y == End(context, FindSubjectGroupBeforeVerb(context, p)) || Code(context, y, 25) == 'x'))
        return false;
    if (!CodeIn(context, y, 5, "de") || AreItemsInAgreement(context, y, p) == 0 ||
        Code(context, p, 12) == '0')
        return false;
    RefreshGroupAgreement(context, pg);
    if (CanBeInvertedSubject(context, p, y) != 0) {
        SetCode(context, y, 0, 'k');
        SetCode(context, y, 4, 'x');
        SetEmptyWord(context, y);
        Leave(w.subjects, y);
        Leave(w.directObjects, y);
        Leave(w.indirectObjects, y);
        Leave(w.nominalCandidates, y);
        SetCode(context, p, 2, 'I');
        SetCode(context, p, 25, 's');
    }
    return true;
}

// A nominal after a verb marked as a possible imperative, where the clause opens with that
// verb's phrase and does not ask: the verb is the imperative and the nominal its object
// («Regarde la mer !» "Watch the sea!"), for French puts no noun subject behind a finite verb
// at the head of a statement. A pronoun is left to the inversion rules.
bool IsObjectOfImperative(TranslationContext &context, const ClauseAnalysis &c, std::int16_t y) {
    const std::int16_t p = c.predicate;
    if (Code(context, p, 2) != 'i' || y <= p || Has(context, y, Reading::M) ||
        SegmentEndMark(context) == '?')
        return false;
    const std::int16_t ps = PhraseStartAt(context, p);
    if (ps < 1 || FindFirstContentItem(context, c.first, c.last) < ps)
        return false;
    return CanBeDirectObject(context, y, p) != 0;
}

// Step 13: the subject of a clause with a predicate.
void ChooseSubject(TranslationContext &context, ClauseAnalysis &c, std::int16_t e) {
    ClauseWorkspace &w = context.clauses;
    TakeWaitingSubject(context, c, e);
    while (e < w.nominalCandidates.count && c.subject == -1) {
        const std::int16_t y = CandidateAt(w.nominalCandidates, e);
        if (y > c.last)
            break;
        const std::int16_t gy = Grp(context, y);
        if (InvertedCliticOfMarkedPredicate(context, c, y))
            break;
        if (IsObjectOfImperative(context, c, y) || AcceptSubject(context, y, c.predicate) == 0) {
            ++e;
            continue;
        }
        std::int16_t i = e;
        if (e > 0 && Has(context, y, Reading::M) && (y > c.predicate || Code(context, y, 9) == '-'))
            i = ComplexInversion(context, c, e, y);
        else if (y < c.predicate && SegmentEndMark(context) == '?')
            i = QuestionSubject(context, c, e, y);
        TakeSubject(context, c, i, gy);
        break;
    }
    if (c.subject == -1 && Code(context, c.predicate, 2) != 'I')
        c.subject = FindSubjectInEarlierClause(context, c.predicate);
    w.currentSubject = c.subject;
}

// Step 13b: a clause without predicate holds its subject for a later clause.
void HoldSubject(TranslationContext &context, ClauseAnalysis &c, std::int16_t e) {
    ClauseWorkspace &w = context.clauses;
    const std::int16_t y = CandidateAt(w.nominalCandidates, e);
    if (y <= 0)
        return;
    const std::int16_t v = FindVerbOfPronoun(context, c.last, c.first, y);
    if (v > 0 && CanBeDirectObject(context, y, End(context, v)) != 0)
        return;
    const std::int16_t gy = Grp(context, y);
    if (HasAdverbKindVInRange(context, c.first,
                              static_cast<std::int16_t>(Start(context, gy) - 1)) != 0)
        c.predicate = MarkImpersonalHead(context, c.first, gy);
    if (y < c.first || y > c.last ||
        IsNounComplementGroup(context, gy, Start(context, c.firstGroup)) != 0 || v > 0)
        return;
    w.currentSubject = c.subject = y;
    AddSubject(context, y);
    {
        Conjuncts list(context, y, c.first, c.last, 1);
        for (std::int16_t k = 1; k <= list.Count(); ++k)
            AddSubject(context, list.ItemOf(k));
    }
    if (w.waitingSubjectCount < 2 && w.waitingSubjectCount < w.currentClause)
        ++w.waitingSubjectCount;
}

// Step 14.3: an infinitive opening the clause is its subject; otherwise whether the verb's
// form asks for the subjectless mode.
void LookForInfinitiveSubject(TranslationContext &context, ClauseAnalysis &c, std::int16_t p,
                              std::int16_t pg) {
    ClauseWorkspace &w = context.clauses;
    std::int16_t g = Grp(context, FindFirstContentItem(context, c.first, c.last));
    for (; g >= 1 && g < c.lastGroup; ++g) {
        const std::int16_t x = End(context, g);
        const std::int16_t h = (Has(context, x, Reading::P) || Has(context, x, Reading::M))
                                   ? FindVerbOfPronoun(context, c.last, c.first, x)
                                   : std::int16_t{0};
        const bool passed = (h > 0 && IsInfinitive(context, End(context, h))) ||
                            Has(context, x, Reading::D) || Has(context, x, Reading::C) ||
                            Has(context, x, Reading::J);
        if (!passed)
            break;
    }
    if (g >= 1 && IsInfinitive(context, End(context, g))) {
        w.subjectlessMode = 0;
        AddSubject(context, End(context, g));
        w.currentSubject = c.subject = End(context, g);
        return;
    }
    if (!(NumberOf(context, p) == 1 && PersonOf(context, p) == 13)) {
        w.subjectlessMode = 1;
        return;
    }
    const std::int16_t gv = FindGroupVerb(context, pg);
    const bool negated = CodeIn(context, gv, 27, "nN");
    const std::int16_t cd = FindCliticPronoun(context, p, 'd');
    w.subjectlessMode = (CodeIn(context, p, 2, "iI") || (negated && Code(context, gv, 17) != '-') ||
                         (!negated && cd > 0 && Code(context, End(context, cd), 9) == '-'))
                            ? 1
                            : 0;
}

// Step 14.4: a subject clitic inside the verb's phrase, before the verb's group, is the
// subject after all.
void TakeCliticSubject(TranslationContext &context, ClauseAnalysis &c, std::int16_t p,
                       std::int16_t pg) {
    ClauseWorkspace &w = context.clauses;
    const std::int16_t ps = PhraseStartAt(context, p);
    if (w.currentSubject != -1 || ps < 1 || ps >= Start(context, pg) ||
        Code(context, p, 17) == '-' || (CodeIn(context, p, 27, "nN") && Code(context, p, 2) == 'i'))
        return;
    std::int16_t g = pg;
    for (std::int16_t h = Grp(context, ps); h >= 1 && h < pg; ++h) {
        if (Has(context, End(context, h), Reading::M)) {
            g = h;
            break;
        }
    }
    const std::int16_t z = End(context, g);
    if (!Has(context, z, Reading::M) || !CodeIn(context, z, 5, "fg") ||
        Code(context, z, 9) == '-' || AreItemsInAgreement(context, z, p) == 0)
        return;
    w.subjectlessMode = 0;
    if (IsPronounKindA(context, z) != 0)
        SetCode(context, z, 3, 'c');
    if (p <= kMaxItemPosition)
        w.phraseStart[static_cast<std::size_t>(p)] = Start(context, P16(g + 1));
    Leave(w.indirectObjects, z);
    AddNominalCandidate(context, z);
    AddSubject(context, z);
    w.currentSubject = c.subject = z;
}

// Step 14.5: the subjectless mode stays only with one of its confirmations.
bool ModeConfirmed(TranslationContext &context, const ClauseAnalysis &c, std::int16_t p,
                   std::int16_t pg) {
    ClauseWorkspace &w = context.clauses;
    const unsigned char m = Code(context, p, 2);
    if (m == 'I' || m == '>')
        return true;
    if (m == 'i' &&
        (NumberOf(context, p) == 2 || CodeIn(context, p, 27, "nN") ||
         CodeIn(context, p, 25, "sS") || PhraseStartAt(context, p) < Start(context, pg)))
        return true;
    if (SegmentEndMark(context) == '!' || CodeIn(context, p, 3, "qs"))
        return true;
    const ClauseRecord *r1 = RecordOf(context, 1);
    if (CodeIn(context, p, 3, "\xAD\xED\xA2\xE4\xEA") &&
        FindFirstContentItem(context, c.first, c.last) >= PhraseStartAt(context, p) &&
        (w.currentClause == 1 ||
         (r1 != nullptr && Code(context, r1->predicates.First(), 2) == 'I')))
        return true;
    const std::int16_t gv = FindGroupVerb(context, pg);
    return GetVerbTense(context, p, Code(context, p, 3)) == 6 && PersonOf(context, p) != 4 &&
           ((gv > 0 && (HasClassEFOrPV(context, gv) != 0 || HasClassEE(context, gv) != 0)) ||
            CodeIn(context, End(context, pg), 24, "\xEF\xEE") || m == '>');
}

// Step 14: a predicate without subject, joined to the clause before or in the subjectless
// mode, with its imperative rendering.
void ChooseMode(TranslationContext &context, ClauseAnalysis &c) {
    ClauseWorkspace &w = context.clauses;
    if (w.currentSubject != -1 || w.currentPredicate <= 0) {
        w.subjectlessMode = 0;
        return;
    }
    std::int16_t p = w.currentPredicate;
    const std::int16_t pg = Grp(context, p);
    const std::int16_t x = w.currentClause;
    const ClauseRecord *before =
        x > 1 ? RecordOf(context, static_cast<std::int16_t>(x - 1)) : nullptr;
    const bool joined = Code(context, p, 2) != 'I' && before != nullptr && before->mode != 2 &&
                        (Has(context, c.first, Reading::C) || Cls(context, c.first) == ',') &&
                        before->predicates.count > 0 &&
                        CanCoordinate(context, before->predicates.First(), p) != 0;
    if (joined) {
        w.currentSubject = before->subjects.count > 0 ? before->subjects.First() : std::int16_t{-1};
        w.currentPredicate = p = before->predicates.First();
        RemoveBoundaryAt(context, static_cast<std::int16_t>(x - 1));
        w.currentClause = static_cast<std::int16_t>(x - 1);
        w.subjectlessMode = 0;
    } else if (NumberOf(context, p) != 1 ||
               !(PersonOf(context, p) == 4 ||
                 (PersonOf(context, p) == 13 && w.subjectlessMode == 0))) {
        w.subjectlessMode = 1;
    } else {
        LookForInfinitiveSubject(context, c, p, pg);
    }
    TakeCliticSubject(context, c, p, pg);
    if (w.subjectlessMode != 1)
        return;
    if (!ModeConfirmed(context, c, p, pg)) {
        w.subjectlessMode = 0;
        return;
    }
    RefreshGroupAgreement(context, pg);
    std::int16_t cp = FindCliticPronoun(context, p, 'b');
    if (cp <= 0)
        cp = FindCliticPronoun(context, p, 'c');
    const std::int16_t ec = End(context, cp);
    if (cp > 0 && Has(context, ec, Reading::M) && !CodeIn(context, p, 25, "sSp") &&
        Code(context, ec, 25) == 'x' && CanBeInvertedSubject(context, p, ec) != 0) {
        SetCode(context, p, 25, 'S');
        SetCode(context, ec, 0, 'k');
        SetCode(context, ec, 4, 'x');
        SetEmptyWord(context, ec);
    }
    Conjuncts list(context, End(context, pg), c.first, c.last, 0);
    for (std::int16_t k = 1; k <= list.Count(); ++k) {
        const std::int16_t h = list.GroupOf(k);
        const std::int16_t eh = End(context, h);
        if (RenderImperative(context, h) != 0)
            SetCode(context, eh, 2, 'I');
        const std::int16_t ps = PhraseStartAt(context, eh);
        if (ps > 0 && Has(context, ps, Reading::M) && Code(context, ps, 25) == 'x' &&
            CanBeInvertedSubject(context, eh, ps) != 0) {
            SetCode(context, eh, 25, 'S');
            SetEmptyWord(context, ps);
        }
    }
}

// Step 15: «que» opening an inverted first clause with a negated verb of a wish tense.
void RenderWishClause(TranslationContext &context, const ClauseAnalysis &c) {
    ClauseWorkspace &w = context.clauses;
    const std::int16_t v = w.currentPredicate;
    if (c.first != BoundaryAt(context, 0) || IsInvertedClause(context) == 0 ||
        IsQueItem(context, c.first) == 0 || Has(context, c.first, Reading::M) ||
        GetClauseKind(context, c.first, c.last) == 3 || v < 1 || Code(context, v, 27) != 'N')
        return;
    const std::int16_t tense = GetVerbTense(context, v, Code(context, v, 3));
    if (tense == 1 || tense == 7 || tense == 10)
        RenderWish(context, v, c.first);
}

// Step 16: the exclamative renderings of a relative group opening an exclamation that is no
// dependent clause.
void KeepExclamativeRenderings(TranslationContext &context, const ClauseAnalysis &c,
                               std::int16_t fc) {
    const std::int16_t fg = Grp(context, fc);
    if (fc < 1 || GetClauseKind(context, fc, c.last) != 2 || IsRelativeGroup(context, fg) == 0 ||
        SegmentEndMark(context) != '!')
        return;
    const std::int16_t main = FindMainClause(context);
    if (main > 0 && main != context.clauses.currentClause)
        return;
    Conjuncts list(context, End(context, fg), c.first, c.last, 0);
    for (std::int16_t k = 1; k <= list.Count(); ++k) {
        const std::int16_t h = list.GroupOf(k);
        for (std::int16_t x = Start(context, h); x >= 1 && x <= End(context, h); ++x)
            if (feframework::Term *term = ItemAt(context, x);
                term != nullptr && term->FindVariantWithMarker("\xB9") != 0)
                term->KeepVariantsWithMarker("\xB9");
    }
}

// A negated predicate opening its clause whose marked subject group is a name, a number or a
// figure: "that is" ("n'est-ce pas", "à savoir").
bool ThatIsSubject(TranslationContext &context, std::int16_t ms) {
    const std::int16_t h = End(context, ms);
    return ms > 0 && In(context.clauses.nominalCandidates, h) &&
           (Has(context, h, Reading::H) || Code(context, h, 27) == 'h' ||
            (Has(context, h, Reading::N) && CodeIn(context, h, 6, "$\xD4X")) ||
            FindClassInGroup(context, ms, 'h') > 0);
}

// "that is" in place of predicate a: it is no predicate of the clause any more.
void RenderThatIsPredicate(TranslationContext &context, std::int16_t a) {
    ClauseWorkspace &w = context.clauses;
    RenderThatIs(context, Grp(context, a));
    Leave(w.predicateCandidates, a);
    Leave(w.assignedPredicates, a);
    if (w.currentPredicate == a)
        w.currentPredicate = -1;
}

enum class NegatedPredicate { None, Rendered, Let };

// Step 18.1 a: a negated predicate opening its clause (or following a comma) becomes "that is"
// or, before its subject in a first clause, "let".
NegatedPredicate RenderNegatedPredicate(TranslationContext &context, const ClauseAnalysis &c,
                                        std::int16_t a, std::int16_t &sg) {
    ClauseWorkspace &w = context.clauses;
    const std::int16_t ga = Grp(context, a);
    const std::int16_t ms = FindMarkedSubjectGroup(context, a, c.last);
    const bool opens =
        ga == c.firstGroup || (ga > 1 && Cls(context, End(context, P16(ga - 1))) == ',');
    if (!opens || (a == w.currentPredicate &&
                   AreInSameParenthetical(context, w.currentSubject, a, 0, 0, 1) != 0 && ms > 0))
        return NegatedPredicate::None;
    if (ms > 0) {
        if (!ThatIsSubject(context, ms))
            return NegatedPredicate::None;
        RenderThatIsPredicate(context, a);
        return NegatedPredicate::Rendered;
    }
    if (a >= w.currentSubject)
        return NegatedPredicate::None;
    if (w.currentClause == 1 && a == w.currentPredicate &&
        FindFirstContentItem(context, c.first, c.last) >= Start(context, ga)) {
        RenderLet(context, ga);
        w.subjectlessMode = 1;
        const std::int16_t s = w.currentSubject;
        {
            Conjuncts list(context, s, c.first, c.last, 0);
            for (std::int16_t k = 1; k <= list.Count(); ++k)
                Leave(w.subjects, list.ItemOf(k));
        }
        Leave(w.subjects, s);
        if (FindSubjectGroupInRange(context, a, c.first, c.last) == sg) {
            SetCode(context, s, 11, 'S');
            SetCode(context, End(context, ga), 26, Cls(context, s));
        }
        w.currentSubject = -1;
        sg = 0;
        return NegatedPredicate::Let;
    }
    const unsigned char before = ga > c.firstGroup ? Cls(context, End(context, P16(ga - 1))) : 0;
    if (ga > c.firstGroup && (before == ',' || IsBracketOrQuoteChar(context, before) != 0)) {
        RenderThatIsPredicate(context, a);
        return NegatedPredicate::Rendered;
    }
    return NegatedPredicate::None;
}

// Step 18.2: a subject coordinated with the clause's subject takes its forms and the verb's
// number.
void AgreeCoordinatedSubject(TranslationContext &context, const ClauseAnalysis &c, std::int16_t s) {
    const unsigned char own = Code(context, s, 3);
    ChooseFormCode(context, s, GetItemNumber(context, s, own), GetItemGender(context, s, own),
                   {GetItemPerson(context, s, own), 0, 0, 0});
    SetCode(context, s, 10, '0');
    const std::int16_t gk = Grp(context, s);
    if (ClauseOfItem(context, End(context, gk)) == context.clauses.currentClause)
        AdjustFormsBeforeNoun(context, Start(context, gk), End(context, gk));
    ChooseQuantifierNumber(context, Grp(context, c.predicate), gk, 0);
}

// Step 18: the English predicate of the clause from its subject, for the subject and each
// subject coordinated with it.
void RenderClausePredicates(TranslationContext &context, const ClauseAnalysis &c) {
    ClauseWorkspace &w = context.clauses;
    if (c.subject <= -1 || c.predicate <= -1 || w.currentSubject < 1)
        return;
    std::int16_t sg = Grp(context, w.currentSubject);
    const std::int16_t subject = w.currentSubject;
    const std::int16_t clause = ClauseOfItem(context, subject);
    const std::int16_t subjectClause = FindClauseOfItem(context, subject, 0, 0);
    for (std::int16_t k = 0; k < w.subjects.count; ++k) {
        const std::int16_t s = w.subjects.elements[static_cast<std::size_t>(k)];
        if (clause < 1 || s < BoundaryAt(context, P16(clause - 1)) ||
            s > BoundaryAt(context, clause) ||
            FindClauseOfItem(context, s, 0, 0) != subjectClause || s < subject ||
            (s != subject && CanCoordinate(context, subject, s) == 0))
            continue;
        if (s != subject) {
            AgreeCoordinatedSubject(context, c, s);
            continue;
        }
        for (std::int16_t i = 0; i < w.assignedPredicates.count && sg > 0; ++i) {
            const std::int16_t a = w.assignedPredicates.elements[static_cast<std::size_t>(i)];
            if (a < c.first || a > c.last)
                continue;
            if (IsNegativeItem(context, a) != 0) {
                const NegatedPredicate done = RenderNegatedPredicate(context, c, a, sg);
                if (done != NegatedPredicate::None)
                    break;
            }
            if (a < c.predicate)
                continue;
            if (w.currentPredicate == -1)
                w.currentPredicate = a;
            RenderPredicate(context, Grp(context, a), sg);
            if (w.currentSubject != s)
                sg = Grp(context, w.currentSubject);
        }
    }
}

} // namespace

void AnalyzeSubjectAndMode(TranslationContext &context, ClauseAnalysis &c) {
    ClauseWorkspace &w = context.clauses;
    std::int16_t e = FirstPossibleSubject(context, c);
    if (c.predicate != -1 && Code(context, c.predicate, 2) != 'I')
        ChooseSubject(context, c, e);
    else if (c.predicate == -1)
        HoldSubject(context, c, e);
    ChooseMode(context, c);
    RenderWishClause(context, c);
    const std::int16_t fc = FindFirstContentItem(context, c.first, c.last);
    KeepExclamativeRenderings(context, c, fc);
    // Step 17: an infinitive heading a clause with neither subject nor predicate.
    if (c.subject <= 0 && c.predicate <= 0 && GetClauseKind(context, fc, c.last) == 1) {
        const std::int16_t h = FindClauseHeadGroup(context, c.first, c.last);
        if (h > 0 && IsInfinitive(context, End(context, h))) {
            w.subjectlessMode = 1;
            if (RenderImperative(context, h) != 0)
                SetCode(context, End(context, h), 2, 'I');
        }
    }
    RenderClausePredicates(context, c);
    // Step 19: the clause end re-read after a join or cut, and the phrase ends.
    const std::int16_t b = BoundaryAt(context, w.currentClause);
    if (b != End(context, c.lastGroup) && b > 0) {
        c.last = b;
        c.lastGroup = Grp(context, b);
    }
    for (std::int16_t g = c.firstGroup; g <= c.lastGroup; ++g)
        if (const std::int16_t x = End(context, g); x >= 1 && x <= kMaxItemPosition)
            w.phraseEnd[static_cast<std::size_t>(x)] = FindPhraseEnd(context, x, c.last);
}

} // namespace fexlat::clauses
