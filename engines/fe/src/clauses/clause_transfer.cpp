/*
 * Settles how a clause's French negation comes out in English, then runs the clause's transfer
 * passes in a fixed order. The walk goes from group to group, sends those of mark kind above 2
 * that belong to the current clause through Candidate, and keeps a running flag and a scope group
 * in one short-lived object. The verb's code 27 is shared state: it turns from 'N' to 'n' once the
 * negation has been placed. The scope's head item and the flag then go to the group rendering. The
 * context's current clause, subject and predicate must be set before the walk starts.
 */
#include "clauses/clause_transfer.h"

#include "clauses/clause_items.h"
#include "clauses/clause_relations.h"
#include "clauses/clause_workspace.h"
#include "clauses/conjunct_transfer.h"
#include "clauses/rule_library_standins.h"
#include "clauses/transfer_passes.h"
#include "clauses/transfer_standins.h"
#include "clauses/variant_access.h"
#include "clauses/word_order_transfer.h"
#include "readings.h"
#include "syntax/clause_spans.h"
#include "syntax/clitic_objects.h"
#include "syntax/complement_searches.h"
#include "syntax/coordination.h"
#include "syntax/governing_groups.h"
#include "syntax/group_scans.h"
#include "syntax/phrase_extents.h"
#include "syntax/rule_helpers.h"
#include "syntax/time_negation.h"
#include "syntax/word_class_predicates.h"
#include "synthesis/auxiliary_words.h"
#include "synthesis/correlatives.h"
#include "synthesis/negated_determiners.h"
#include "synthesis/negation.h"
#include "synthesis/synthesis_helpers.h"

#include "feframework/word_items.h"

namespace fexlat::clauses {

namespace {

using syntax::Has;
using synthesis::AddInFront;
using synthesis::HasMarked;
using synthesis::KeepMarked;
using synthesis::Single;

constexpr const char *kNegativeMoreMarker = "\xAA";

// The walk over a clause's groups never takes more steps than the table has groups.
constexpr int kMaxClimb = kItemEntries;

// Searches answer 0 or -1 for "none", so such a position is refused before the lookup and callers
// can pass a failed search straight in.
bool InSet(const PositionSet &set, std::int16_t item) {
    return item >= 1 && SetFind(set, item) >= 0;
}

// The English rendering of the item's preferred variant has the have-form as its main verb.
bool MainVerbIsHave(TranslationContext &context, std::int16_t item) {
    // Both lookups must land on the same part: a have that merely accompanies another main verb
    // gives false, as does a missing variant or have-part.
    const feframework::TranslationVariant *variant = GetPreferredVariant(context, item);
    if (variant == nullptr)
        return false;
    const feframework::VariantPart *have = FindHavePart(context, variant);
    return have != nullptr && FindMainVerbPart(context, variant) == have;
}

bool IsPrepositionOfKindB(TranslationContext &context, std::int16_t item) {
    return Has(context, item, Reading::P) && Code(context, item, 4) == 'b';
}

// The state of the negation walk over one clause.
class NegationScope {
public:
    // Subject and predicate are copied once, so a change to them in the context during the walk is
    // not noticed here.
    NegationScope(TranslationContext &context, std::int16_t first, std::int16_t last)
        : c_(context), f_(first), l_(last), s_(context.clauses.currentSubject),
          p_(context.clauses.currentPredicate) {}

    std::int16_t Run();
    // The negation flag the walk left: 1 when the clause's negation has found its place.
    std::int16_t Negation() const { return neg_; }

private:
    // For a group below 1 this gives 0 and VerbOf gives -1; both fail the ">= 1" tests, so a
    // failed group search can be chained.
    std::int16_t Head(std::int16_t g) const { return g >= 1 ? EndOfGroup(c_, g) : 0; }
    std::int16_t VerbOf(std::int16_t g) const { return g >= 1 ? FindGroupVerb(c_, g) : -1; }
    // The verb of group g carries a negation mark ('N' still to place, 'n' placed).
    bool VerbMarked(std::int16_t g) const {
        const std::int16_t verb = VerbOf(g);
        return verb >= 1 && CodeIn(c_, verb, 27, "nN");
    }
    // A group without a verb answers a blank, which matches neither 'N' nor 'n'.
    unsigned char VerbMark(std::int16_t g) const {
        const std::int16_t verb = VerbOf(g);
        return verb >= 1 ? Code(c_, verb, 27) : ' ';
    }
    void SetVerbMark(std::int16_t g, unsigned char mark) {
        if (const std::int16_t verb = VerbOf(g); verb >= 1)
            SetCode(c_, verb, 27, mark);
    }
    // The phrase of group g's head is opened by a preposition of kind 'b' (an infinitive).
    bool OpenedByInfinitivePreposition(std::int16_t g) const {
        return g >= 1 && IsPrepositionOfKindB(c_, syntax::PhraseStart(c_, Head(g)));
    }
    bool HaveVerb(std::int16_t v) const { return v >= 1 && MainVerbIsHave(c_, Head(v)); }
    std::int16_t ClauseKind() const {
        const ClauseRecord *r = RecordOf(c_, c_.clauses.currentClause);
        // -1 stands for a missing record and equals neither of the kinds tested in this class, 2
        // and 3.
        return r != nullptr ? static_cast<std::int16_t>(r->kind) : std::int16_t{-1};
    }

    void Candidate(std::int16_t &g, std::int16_t kind);
    std::int16_t NegatedVerb(std::int16_t v) const;
    void WalkCoordination(std::int16_t &g, std::int16_t e, std::int16_t v);
    void ConnectorOfKindD(std::int16_t c, std::int16_t ec, std::int16_t v);
    void OneCoordinator(std::int16_t c, std::int16_t ec, std::int16_t v);
    void RenderWithoutNegationStep(std::int16_t g, std::int16_t e, std::int16_t u);
    // The first item of the phrase of group g: its opening preposition when it has one.
    std::int16_t PhraseOpening(std::int16_t g) const {
        const std::int16_t start = syntax::PhraseStart(c_, Head(g));
        return Has(c_, start, Reading::P) ? start : StartOfGroup(c_, g);
    }

    TranslationContext &c_;
    std::int16_t f_;
    std::int16_t l_;
    std::int16_t s_;
    std::int16_t p_;
    std::int16_t gF_ = 0;
    std::int16_t gL_ = 0;
    // Group of the first content item; a kind 4 word there is treated apart in
    // RenderWithoutNegationStep.
    std::int16_t gC_ = 0;
    std::int16_t neg_ = 0;
    // The flag as the current candidate sees it: 1 leads into WalkCoordination, 0 into
    // RenderWithoutNegationStep. It is set again for each candidate that is taken up, while neg_
    // lasts for the whole walk.
    std::int16_t here_ = 0;
    // Group whose head Run returns; -1 until a candidate has been taken up.
    std::int16_t scope_ = -1;
};

// Answers an item, not a group, or -1 when no group became the scope. With an unusable group range
// it leaves early, but neg_ already tells whether a negation particle was found.
std::int16_t NegationScope::Run() {
    neg_ = HasNegationParticle(c_, f_, l_) != 0 ? 1 : 0;
    scope_ = -1;
    gF_ = GroupOfItem(c_, f_);
    gL_ = GroupOfItem(c_, l_);
    gC_ = GroupOfItem(c_, FindFirstContentItem(c_, f_, l_));
    if (gF_ < 1 || gF_ > gL_)
        return -1;
    for (std::int16_t g = gF_; g >= 1 && g <= gL_ && g <= c_.groups.count; g = P16(g + 1)) {
        const std::int16_t kind = GetGroupMarkKind(c_, g);
        const std::int16_t e = Head(g);
        const bool inClause = IsItemOfClause(c_, c_.clauses.currentClause, e) != 0;
        if (inClause && kind > 2) {
            // Candidate takes g by reference and may move it over conjuncts it has dealt with.
            // Example: conjuncts in groups 3 and 5 leave g at 5, and the loop goes on with 6.
            Candidate(g, kind);
            continue;
        }
        if (inClause && kind == 2) {
            fexlat::RenderNeitherNor(c_, g);
        } else if (kind == 1) {
            // Kind 1 is rendered even outside the current clause, but needs a negation: either the
            // flag is already 1 or its verb is marked. Kind 2 above needs no such proof.
            const std::int16_t v = FindVerbOfPronoun(c_, l_, f_, e);
            if (neg_ == 1 || (v >= 1 && VerbMarked(v)))
                fexlat::RenderNeitherNor(c_, g);
        }
    }
    return scope_ >= 1 ? Head(scope_) : std::int16_t{-1};
}

// A group whose marks make it a candidate for the clause's negation.
void NegationScope::Candidate(std::int16_t &g, std::int16_t kind) {
    const std::int16_t e = Head(g);
    const std::int16_t e2 = g < c_.groups.count ? Head(P16(g + 1)) : std::int16_t{0};
    std::int16_t v = FindVerbOfPronoun(c_, l_, f_, e);
    const bool have = HaveVerb(v);
    // Once the flag is 1, a further negative word is taken up if it is the subject, or if no scope
    // exists yet, it is the particle or has a never-variant, and the subject is not itself of kind
    // above 2. Others are rendered by RenderOnly and leave flag and scope alone.
    const bool takenUp =
        neg_ == 0 || e == s_ ||
        (scope_ == -1 && (e == FindNegationParticle(c_, f_, l_) || HasNeverVariant(c_, e) != 0) &&
         (s_ == -1 || GetGroupMarkKind(c_, GroupOfItem(c_, s_)) <= 2));
    if (!takenUp) {
        fexlat::RenderOnly(c_, g);
        return;
    }
    const PositionSet &subjects = c_.clauses.subjects;
    const PositionSet &directObjects = c_.clauses.directObjects;
    const bool coordinator = IsCoordinatingConjunction(c_, e) != 0;
    bool toVerb = false;
    switch (Code(c_, e, 0)) {
    case 'h':
    case 'm':
    case 'n':
    case 'o':
    case 0xAF:
        if (kind == 4 &&
            (InSet(subjects, e) || (InSet(directObjects, e) && v >= 1 && VerbMarked(v) && have))) {
            // As subject, or as object of a negated have, the word takes the negation itself;
            // toVerb then skips the block for verbless sentences below.
            neg_ = 1;
            scope_ = g;
            toVerb = true;
        } else {
            scope_ = g;
        }
        break;
    case 'k':
        if (coordinator && g < gL_) {
            if (InSet(subjects, e2) || Code(c_, e2, 11) == 'S' ||
                (InSet(directObjects, e2) && have)) {
                // The conjunction is followed by a subject or object, so g and scope_ move on to
                // that group. e still names the conjunction, from which WalkCoordination later
                // collects the conjuncts.
                neg_ = 1;
                g = P16(g + 1);
                scope_ = g;
                toVerb = true;
                break;
            }
            // A conjunction without a verb borrows one: the next group itself when its head can be
            // read as V, E or A, or else the verb that a prepositional group belongs to.
            if (v < 1) {
                if (Has(c_, e2, Reading::V) || Has(c_, e2, Reading::E) || Has(c_, e2, Reading::A))
                    v = P16(g + 1);
                else if (IsPrepositionKindAOrD(c_, e2) != 0)
                    v = FindVerbOfPronoun(c_, l_, f_, e2);
            }
        }
        scope_ = g;
        break;
    default:
        scope_ = g;
        break;
    }
    if (!toVerb) {
        if (neg_ == 1) {
            scope_ = g;
        } else if (kind == 4 && FindVerbGroupInRange(c_, f_, l_) < 1 && p_ == -1 &&
                   l_ == c_.clauses.segmentEnd) {
            // A sentence without a verb: the negative word carries the negation itself.
            if (!coordinator || g == gL_ ||
                !(InSet(directObjects, e2) || Code(c_, e2, 11) == 'S')) {
                // A conjunction with no object or 'S' group after it cannot carry the negation, so
                // the flag stays 0, though the switch has already made it the scope.
                if (coordinator) {
                    neg_ = 0;
                } else {
                    neg_ = 1;
                    scope_ = g;
                }
            } else {
                neg_ = 1;
                scope_ = g;
                if (HaveVerb(FindVerbOfPronoun(c_, l_, f_, e2))) {
                    g = P16(g + 1);
                    scope_ = g;
                }
            }
        }
    }
    // p_ is an item while v is a group, hence the conversion; 0 means that no verb is known.
    if (v < 1 && InSet(subjects, e))
        v = p_ >= 1 ? GroupOfItem(c_, p_) : std::int16_t{0};
    v = NegatedVerb(v);

    here_ = neg_;
    // u begins as the mark kind and is set to 3 below to keep the word out of the kind 4 branches
    // of RenderWithoutNegationStep.
    std::int16_t u = kind;
    // With no negation so far, the verb's mark decides: 'N' sets the flag for any candidate, 'n'
    // for kind 4 alone. Example: kind 3 with a verb marked 'n' leaves here_ at 0, so the word goes
    // to RenderWithoutNegationStep.
    if (neg_ == 0 && v > 0) {
        if (VerbMark(v) == 'N')
            neg_ = here_ = 1;
        else
            neg_ = here_ = (VerbMark(v) == 'n' && kind == 4) ? 1 : 0;
    }
    // This comes after the mark has been read, so an infinitive opened by such a preposition
    // clears the flag even when its verb is marked 'N'.
    if (v > 0 && OpenedByInfinitivePreposition(v)) {
        neg_ = here_ = 0;
        u = 3;
    }
    if (ClauseKind() == 3 && here_ == 1 && v > 0 && VerbMarked(v)) {
        // A question: "ne ... jamais ?" asks without the negative word's own negation.
        neg_ = here_ = 0;
        SetVerbMark(v, 'n');
        u = 3;
    }
    // The two tests are not alternatives: WalkCoordination can clear here_, and the same candidate
    // then also goes through RenderWithoutNegationStep, with g at the last conjunct handled and e
    // unchanged.
    if (here_ == 1)
        WalkCoordination(g, e, v);
    if (here_ == 0)
        RenderWithoutNegationStep(g, e, u);
}

// The verb group that the negation of the candidate reaches: down infinitive complements of a
// predicate, or up to the verb that governs the candidate's verb.
std::int16_t NegationScope::NegatedVerb(std::int16_t v) const {
    // A group that is its own predicate candidate is followed downwards. Example: predicate 2 with
    // infinitive 4, which has infinitive 6 marked 'N', gives 6. The descent ends at a marked verb,
    // at one opened by an infinitive preposition, or where no further complement exists.
    if (v > 0 && FindGoverningPredicateCandidateGroup(c_, Head(v)) == v) {
        for (int step = 0; step < kMaxClimb && !VerbMarked(v) && !OpenedByInfinitivePreposition(v);
             ++step) {
            const std::int16_t next = FindInfinitiveComplement(c_, Head(v), l_);
            if (next < 1 || next == v)
                break;
            v = next;
        }
    }
    if (v > 0 && !VerbMarked(v) && !OpenedByInfinitivePreposition(v) &&
        FindGoverningPredicateCandidateGroup(c_, Head(v)) != v) {
        // The climb ends at the first marked verb or where the governor is no verb. If no mark
        // turns up, the answer is the highest verb reached, not the one it started from. The step
        // limit ends the loop should the links form a circle.
        for (int step = 0; step < kMaxClimb; ++step) {
            const std::int16_t up = FindGoverningGroup(c_, Head(v));
            if (up < 1 || up == v || !Has(c_, Head(up), Reading::V))
                break;
            v = up;
            if (VerbMarked(v) || OpenedByInfinitivePreposition(v))
                break;
        }
    }
    return v;
}

// Picks between "more", "no more" and "any more". The first and last turn the verb's 'N' into 'n'
// and clear the flag; "no more" leaves both as they are. v may be below 1, since the caller comes
// here before testing it.
void NegationScope::ConnectorOfKindD(std::int16_t c, std::int16_t ec, std::int16_t v) {
    if (c <= gL_ && c < c_.groups.count && IsQueItem(c_, Head(P16(c + 1))) != 0) {
        // "ne ... plus que": "more ... than".
        Single(c_, ec, "more");
        if (Code(c_, ec, 23) == '+')
            SetCode(c_, ec, 23, ' ');
        if (VerbMark(v) == 'N')
            SetVerbMark(v, 'n');
        neg_ = here_ = 0;
        return;
    }
    const std::int16_t verb = Head(v);
    // "no more" needs a have verb and an object that is no verb and stands after the connector.
    // Example: connector in group 3 and object in group 4 qualify; an object in group 2 falls
    // through to "any more".
    const std::int16_t d =
        v >= 1 && HasClassEFOrPV(c_, verb) != 0 ? FindDirectObjectGroup(c_, verb) : std::int16_t{0};
    if (d >= 1 && !Has(c_, Head(d), Reading::V) && d > c && HaveVerb(v)) {
        // "n'avoir plus de": "have no more"; the verb stays negated for its object.
        if (HasMarked(c_, ec, kNegativeMoreMarker))
            KeepMarked(c_, ec, kNegativeMoreMarker);
        else
            Single(c_, ec, "no more");
        return;
    }
    if (HasMarked(c_, ec, kNegativeMoreMarker)) {
        KeepMarked(c_, ec, kNegativeMoreMarker);
        NegativeToAny(c_, ec);
    } else {
        Single(c_, ec, "any more");
    }
    if (VerbMark(v) == 'N')
        SetVerbMark(v, 'n');
    if (Code(c_, ec, 23) == '+')
        SetCode(c_, ec, 23, ' ');
    neg_ = here_ = 0;
}

// "ne ... ni ... ni" with a single coordinating conjunction in the clause.
void NegationScope::OneCoordinator(std::int16_t c, std::int16_t ec, std::int16_t v) {
    // Both neighbours are looked up before any word is added or rendered.
    const std::int16_t first = FindFirstConjunct(c_, Head(v), l_, 0);
    const std::int16_t next = FindNextConjunct(c_, v, l_);
    // 'N' in code 24 shows that this conjunction has been rendered before; the second visit turns
    // it into '+' and ends the negation.
    if (Code(c_, ec, 24) == 'N') {
        fexlat::RenderOnly(c_, c);
        SetCode(c_, ec, 24, '+');
        neg_ = here_ = 0;
        return;
    }
    fexlat::RenderNeitherNor(c_, c);
    SetCode(c_, ec, 24, 'N');
    // One side at most gets a word. Example: verb in group 5 and a marked conjunct in group 2 put
    // "neither" before group 2's phrase; without such an earlier one, a marked conjunct in group 7
    // gets "nor".
    if (first > 0 && first < v && VerbMarked(first)) {
        AddInFront(c_, PhraseOpening(first), "neither");
    } else if (next > v && VerbMarked(next)) {
        RenderEither(c_, ec);
        AddInFront(c_, PhraseOpening(next), "nor");
    }
}

void NegationScope::WalkCoordination(std::int16_t &g, std::int16_t e, std::int16_t v) {
    // A null list means no conjuncts, and the loop then runs once on e itself.
    feframework::CPointerArray *list = CollectConjuncts(c_, e, f_, l_, 0);
    const std::int16_t count = list != nullptr ? list->GetCount() : std::int16_t{1};
    const bool coordinator = IsCoordinatingConjunction(c_, e) != 0;
    for (std::int16_t p = 1; p <= count; ++p) {
        // The list counts from 1, but IndexOf counts from 0: index 4 is item 5.
        const std::int16_t ec =
            list != nullptr ? P16(c_.lexColl->IndexOf(list->GetItem(p)) + 1) : e;
        const std::int16_t c = GroupOfItem(c_, ec);
        if (c < 1)
            break;
        const std::int16_t kc = GetGroupMarkKind(c_, c);
        // Keeps the group handled last, because g is not moved to c until the end of the turn.
        const std::int16_t before = g;
        bool stop = false;
        if (IsConnectorKindD(c_, ec) != 0) {
            ConnectorOfKindD(c, ec, v);
        } else if (v < 1 || !VerbMarked(v)) {
            if (e == s_ && ClauseKind() == 2) {
                // The subject of a dependent clause loses its own negation when the last predicate
                // of the governing clause is marked. With two predicates, items[1] is the one
                // read.
                const std::int16_t governing = FindGoverningClause(c_, c_.clauses.currentClause);
                if (const ClauseRecord *r = governing > 0 ? RecordOf(c_, governing) : nullptr;
                    r != nullptr && r->predicates.count > 0 &&
                    VerbMarked(GroupOfItem(
                        c_,
                        r->predicates.items[static_cast<std::size_t>(r->predicates.count - 1)])))
                    neg_ = here_ = 0;
            }
            if (here_ == 1) {
                if (kc != 0)
                    fexlat::RenderNeitherNor(c_, c);
            } else {
                if (kc == 2)
                    fexlat::RenderNeitherNor(c_, c);
                else
                    fexlat::RenderOnly(c_, c);
                // The loop is left after g has been moved, so Run goes on behind this conjunct.
                stop = true;
            }
        } else if (here_ == 0) {
            // The verb is marked but the flag is gone: an earlier conjunct has used up the
            // negation.
            fexlat::RenderOnly(c_, c);
            neg_ = here_ = 0;
        } else if (coordinator) {
            if (CountCoordinators(c_, f_, l_) == 1) {
                OneCoordinator(c, ec, v);
            } else {
                const std::int16_t k = FindCoordinatorGroup(c_, f_, l_);
                if (k > 0) {
                    // With several coordinators, the verb's mark is carried over to the one found:
                    // 'N' keeps the negation open, while another mark gives '+' and clears it. The
                    // conjuncts are transferred in both cases.
                    if (VerbMark(v) == 'N') {
                        SetCode(c_, Head(k), 24, 'N');
                    } else {
                        SetCode(c_, Head(k), 24, '+');
                        neg_ = here_ = 0;
                    }
                    TransferConjuncts(c_, Head(k), l_);
                }
            }
        } else if (Code(c_, Head(before), 2) == '4') {
            fexlat::RenderOnly(c_, before);
            neg_ = here_ = 0;
        } else if (!(kc == 0 &&
                     (c <= gF_ || IsCoordinatingConjunction(c_, Head(P16(c - 1))) == 0))) {
            // Reached for a group with a mark kind, or for an unmarked one directly after a
            // coordinating conjunction; another unmarked group is left as it is.
            fexlat::RenderNeitherNor(c_, c);
        }
        g = c;
        if (stop)
            break;
    }
    // The list belongs to this method, and both early exits from the loop still pass through here.
    if (list != nullptr)
        DeleteConjunctList(c_, list);
}

// A candidate that does not carry the negation on to a verb.
void NegationScope::RenderWithoutNegationStep(std::int16_t g, std::int16_t e, std::int16_t u) {
    if (u == 4 && g == gC_) {
        if (p_ != -1 && s_ != -1 && GetGroupMarkKind(c_, GroupOfItem(c_, s_)) > 2) {
            fexlat::RenderOnly(c_, g);
            return;
        }
        // The flag is raised first and taken back below if the governing clause, which must
        // precede this one, has a preceding verb that is marked or opened by an infinitive
        // preposition. The negation is then expressed there already.
        neg_ = 1;
        const std::int16_t clause = c_.clauses.currentClause;
        const std::int16_t governing = ClauseKind() == 2 ? FindGoverningClause(c_, clause) : 0;
        const ClauseRecord *r =
            governing > 0 && governing < clause ? RecordOf(c_, governing) : nullptr;
        const std::int16_t pv = r != nullptr ? FindPrecedingVerbGroup(c_, r->start, r->end) : 0;
        if (pv > 0 && (VerbMarked(pv) || OpenedByInfinitivePreposition(pv))) {
            neg_ = 0;
            fexlat::RenderOnly(c_, g);
        } else {
            scope_ = g;
            fexlat::RenderNeitherNor(c_, g);
        }
    } else if (Code(c_, e, 2) == '4') {
        fexlat::RenderOnly(c_, g);
        neg_ = 0;
    } else if (u == 4) {
        const std::int16_t start = syntax::PhraseStart(c_, e);
        // A kind 4 phrase that opens the clause's first group has no group before it to test and
        // is not rendered here. Elsewhere, a preceding C group with code 3 'c' selects RenderOnly,
        // and another one RenderNeitherNor.
        if (start > StartOfGroup(c_, gF_)) {
            const std::int16_t head = Head(P16(GroupOfItem(c_, start) - 1));
            if (Has(c_, head, Reading::C) && Code(c_, head, 3) == 'c')
                fexlat::RenderOnly(c_, g);
            else
                fexlat::RenderNeitherNor(c_, g);
        }
    } else if (u == 2) {
        fexlat::RenderNeitherNor(c_, g);
    } else {
        fexlat::RenderOnly(c_, g);
    }
}

} // namespace

// Returns the scope's head item, or -1 for none. The flag is written in both cases, and negation
// may be null when the caller does not need it.
std::int16_t TransferNegationScope(TranslationContext &context, std::int16_t first,
                                   std::int16_t last, std::int16_t *negation) {
    NegationScope scope(context, first, last);
    const std::int16_t head = scope.Run();
    if (negation != nullptr)
        *negation = scope.Negation();
    return head;
}

std::int16_t TransferClause(TranslationContext &context, std::int16_t first, std::int16_t last) {
    // Every pass reads the clause's groups again from its items: a pass that deletes or merges
    // groups leaves the next one a different group count.
    std::int16_t negation = 0;
    // The scope is kept as an item because group numbers can shift in the two passes that run
    // before RenderClauseGroups uses it.
    const std::int16_t scopeHead = TransferNegationScope(context, first, last, &negation);
    TransferPronounHeads(context, first, last);
    TransferReadingsAndVerbGroups(context, first, last);
    RenderClauseGroups(context, first, last, scopeHead, negation);
    TransferRelativeOfKindP(context, first, last);
    // The extents are taken after the rendering passes and shared by the two reordering passes
    // that follow, so a new pass that changes groups belongs before this line.
    ClausePhrases phrases = SetClausePhraseExtents(context, first, last);
    OrderWordsAroundVerbs(context, first, last, phrases);
    InvertSubjectAndVerb(context, first, last, phrases);
    AddToBeforeMarkedPronouns(context, first, last);
    return 0;
}

} // namespace fexlat::clauses
