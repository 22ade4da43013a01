/*
 * Splits a segment into clauses by walking its groups from left to right and entering boundary
 * items in the clause workspace. In a visit, ambiguous que-words and connectors are settled first;
 * then the class of the group's last item decides whether the group opens a clause. An opener goes
 * through the bracket step to the placing step, while the others go to the step that may keep a
 * comma or coordinator as the pending item. A later opener can turn that pending item into a
 * boundary. On the way the walk also renders correlative pairs, recodes items, joins groups and
 * may end the segment early.
 */
#include "clauses/clause_boundaries.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/item_compatibility.h"
#include "drop_readings.h"
#include "fe_context.h"
#include "keep_readings.h"
#include "readings.h"
#include "syntax/clause_spans.h"
#include "syntax/clitic_objects.h"
#include "syntax/coordination.h"
#include "syntax/governing_groups.h"
#include "syntax/insertions.h"
#include "syntax/item_features.h"
#include "syntax/object_roles.h"
#include "syntax/phrase_extents.h"
#include "syntax/range_decisions.h"
#include "syntax/rule_helpers.h"
#include "syntax/subject_finders.h"
#include "syntax/subject_roles.h"
#include "syntax/time_negation.h"
#include "syntax/word_class_predicates.h"
#include "synthesis/correlatives.h"

#include "feframework/word_items.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>

namespace fexlat::clauses {

namespace {

using P = std::int16_t;
using syntax::Has;

constexpr char kVerbClasses[] = "v\xEE\xEF";
// The classes whose item is itself the boundary when a pending item is placed.
constexpr char kSelfBoundaryClasses[] = "!?;:(){}[]<>j+-o*\"./";
// The closing brackets.
constexpr char kClosers[] = ")]}>";
// The classes a coordinator's scan steps over on its way to the first word after the last
// boundary.
constexpr char kSkippedClasses[] = "ck+-/?:;(){}[]*\".,!";
// The end classes of the groups that may hold an earlier conjunct of a coordinator.
constexpr char kConjunctClasses[] = "n\xAFmoasev\xEE\xEF"
                                    "byg";
// The correlative list: 30 slots, at most 9 entered.
constexpr int kCorrelativeSlots = 30;
// Once nine are held, Enter can still make a new item the current one but reports it as not added,
// so its caller goes on instead of stopping at a first member.
constexpr int kMaxCorrelatives = 9;
// While the list holds fewer entries a pending item may still become a boundary: the last
// entry stays free for the current group's own boundary.
constexpr P kPendingBoundaryLimit = kMaxBoundaries - 1;

P Min(int a, int b) {
    return P16(std::min(a, b));
}
P Max(int a, int b) {
    return P16(std::max(a, b));
}

// Groups and items both count from 1. Sums such as g + 1 are int, so these wrappers narrow them
// back in one place.
P End(const TranslationContext &context, int g) {
    return EndOfGroup(context, P16(g));
}
P Start(const TranslationContext &context, int g) {
    return StartOfGroup(context, P16(g));
}
P GroupCount(const TranslationContext &context) {
    return context.groups.count;
}
P LastBoundary(const TranslationContext &context) {
    return BoundaryAt(context, context.clauses.boundaryCount - 1);
}
// The search gives an index into the list, so 0 is a hit; positions below 1 stand for no item and
// are turned away first.
bool IsBoundary(TranslationContext &context, P x) {
    return x >= 1 && FindBoundary(context, x) >= 0;
}
bool InPositionSet(const PositionSet &set, P x) {
    return SetFind(set, x) >= 0;
}
bool IsBracketChar(const TranslationContext &context, unsigned char c) {
    return c != 0 && IsBracketOrQuoteChar(context, c) != 0;
}
// An item whose class letter or code[19] is a bracket.
bool IsBracketItem(const TranslationContext &context, P x) {
    return IsBracketChar(context, Code(context, x, 0)) ||
           IsBracketChar(context, Code(context, x, 19));
}
// For an item that is no bracket this gives code[19], whatever it holds, so the callers ask
// IsBracketItem first.
unsigned char BracketCharOf(const TranslationContext &context, P x) {
    return IsBracketChar(context, Code(context, x, 0)) ? Code(context, x, 0) : Code(context, x, 19);
}
bool IsVerbClass(const TranslationContext &context, P x) {
    return CodeIn(context, x, 0, kVerbClasses);
}
bool IsQueOrJ(TranslationContext &context, P x) {
    return IsQueItem(context, x) != 0 || Has(context, x, Reading::J);
}
bool FiniteVerb(TranslationContext &context, P x) {
    return GetVerbFormKind(context, x, Code(context, x, 3)) == 3;
}
// An earlier item of 0 or -1 means that there is none, and it matches nothing.
bool SameKind(TranslationContext &context, P a, P b) {
    return a >= 1 && HaveSameConnectorKind(context, a, b) != 0;
}
bool Spans(TranslationContext &context, P a, P b) {
    return SpanFormsClause(context, a, b) != 0;
}
void RemoveFrom(TranslationContext &context, P x,
                std::int16_t (*find)(TranslationContext &, std::int16_t),
                void (*remove)(TranslationContext &, std::int16_t)) {
    // The index is looked up afresh for each removal, as it may not hold after the set has
    // changed.
    if (const P i = find(context, x); i >= 0)
        remove(context, i);
}
void LeavePredicateSets(TranslationContext &context, P x) {
    RemoveFrom(context, x, FindPredicateCandidate, RemovePredicateCandidateAt);
    RemoveFrom(context, x, FindAssignedPredicate, RemoveAssignedPredicateAt);
}

// A date-like noun before a dash: a date or time noun, a time expression, a noun of kind 'q'
// or a unit noun.
bool IsDateLikeNoun(TranslationContext &context, P x) {
    const bool noun = Has(context, x, Reading::N);
    return (noun && Code(context, x, 8) == 'g' && CodeIn(context, x, 6, "\xA1\xAF\xA2")) ||
           IsTimeExpression(context, x) != 0 || (noun && Code(context, x, 6) == 'q') ||
           (noun && Code(context, x, 2) == 'U' && Code(context, x, 8) == 'n');
}

// Tries the verb reading of the ambiguous item y: the copy of its Term is made first (no
// copy, no trial), the verb reading is kept and the test is run. On failure the copy takes the
// item's place again in one step, so the item is as it was and no position shifts.
template <class Test> bool TryVerbReading(TranslationContext &context, P y, Test test) {
    const feframework::Term *term = ItemAt(context, y);
    if (term == nullptr)
        return false;
    std::unique_ptr<feframework::Term> copy = syntax::BackupOf(*term);
    if (copy == nullptr)
        return false;
    KeepReadingV(context, y);
    if (test())
        return true;
    // List indexes start at 0 and item positions at 1, hence y - 1. A nonzero result means that
    // the list has taken the copy, so the unique_ptr lets go of it; otherwise the unique_ptr frees
    // it.
    if (context.lexColl->SetAt(P16(y - 1), copy.get()) != 0)
        copy.release();
    return false;
}

// Clause sends the group on to Brackets and PlaceBoundary, which may still refuse it. Comma sends
// it to CommaStep, where its last item may become the pending one.
enum class Outcome { Clause, Comma };

// Walks one segment once. The open bracket, the pending item and the correlatives are carried from
// group to group, so the groups must be visited in order and an object serves a single Run.
class BoundaryWalk {
public:
    BoundaryWalk(TranslationContext &context, P first, P last)
        : context_(context), first_(first), segmentEnd_(last) {}

    P Run();

private:
    TranslationContext &context_;
    P first_;
    P firstGroup_ = 0;
    // The group under visit. AdverbsAndQueWords may move it on by one in mid-visit, so the steps
    // after it read g_ and X() afresh.
    P g_ = 0;
    // Goes down when a group is deleted or the segment ends early, which also stops the loop in
    // Run.
    P lastGroup_ = 0;
    P segmentEnd_;
    // The value '0', with openItem_ 0, means that nothing is open. Only one bracket or quote is
    // remembered at a time, so nesting is not tracked.
    unsigned char openChar_ = '0';
    P openItem_ = 0;
    // An item that may yet become a boundary, 0 for none. It is entered only when a later group
    // shows that the text around it can be divided there.
    P pending_ = 0;
    // The correlative that later items are compared with, -1 for none. Enter may set it back to an
    // older entry of the list.
    P current_ = -1;
    std::array<P, kCorrelativeSlots> correlatives_{};
    int correlativeCount_ = 0;
    // Whether the group still counts as a clause opener. Visit sets it after ByClass, and Brackets
    // and PlaceBoundary may clear it again; Coordinators uses it only as a working value for its
    // own result.
    bool flag_ = false;

    ClauseWorkspace &W() { return context_.clauses; }
    P X() const { return End(context_, g_); }
    P LastB() const { return LastBoundary(context_); }

    void Visit();
    void AdverbsAndQueWords();
    void ConnectorKindC();
    Outcome ByClass();
    Outcome Nouns();
    Outcome Pronouns();
    Outcome CommasAndQueWords(bool fromStart);
    Outcome Coordinators();
    Outcome OtherClass();
    Outcome Adverbs();
    Outcome Verbs();
    bool Enter(P x, bool plusRule);
    void RenderPair(P a, P b);
    void Brackets();
    void PlaceBoundary();
    void CommaStep();
};

// Prepares the first boundary, the open bracket and the correlative list, then visits the groups
// after the first. The result is the end of the segment as the walk left it, which lies before the
// given end when a sentence mark, a colon, a semicolon or a closing bracket cut it short.
P BoundaryWalk::Run() {
    if (ItemAt(context_, first_) == nullptr || segmentEnd_ < first_)
        return segmentEnd_;
    // A., a bracket that opens the segment.
    if (IsBracketItem(context_, first_) && !CodeIn(context_, first_, 0, kClosers) &&
        !CodeIn(context_, first_, 19, kClosers)) {
        openChar_ = BracketCharOf(context_, first_);
        openItem_ = first_;
    }
    if (W().boundaryCount < 1)
        W().boundaryCount = 1;
    // The newest slot is overwritten, not appended to: with a count of 0 or 1 first_ goes to index
    // 0, with a count of 3 to index 2.
    W().boundaries[static_cast<std::size_t>(Min(W().boundaryCount, kMaxBoundaries) - 1)] = first_;
    firstGroup_ = GroupOfItem(context_, first_);
    lastGroup_ = GroupOfItem(context_, segmentEnd_);
    if (firstGroup_ < 1 || lastGroup_ < firstGroup_)
        return segmentEnd_;
    // With -1 as the other item, the call asks about this item alone and serves as the gate for
    // the correlative list. The first group is entered here because the loop starts one group
    // later.
    if (const P e = End(context_, firstGroup_); HaveSameConnectorKind(context_, e, -1) != 0) {
        current_ = e;
        correlatives_[0] = e;
        correlativeCount_ = 1;
    }
    // Both limits are read again on each turn, since a visit can shorten the segment or delete a
    // group. Starting at the second group ensures that a group g - 1 exists.
    for (g_ = P16(firstGroup_ + 1); g_ <= lastGroup_ && g_ <= GroupCount(context_); ++g_)
        Visit();
    return segmentEnd_;
}

void BoundaryWalk::Visit() {
    flag_ = false;
    // These two steps come first because they may recode the item, merge its group with the next
    // or move g_ on; the class read by ByClass must be the one they leave.
    AdverbsAndQueWords();
    if (IsConnectorKindC(context_, X()) != 0)
        ConnectorKindC();
    if (ByClass() == Outcome::Comma) {
        CommaStep();
        return;
    }
    flag_ = true;
    Brackets();
    PlaceBoundary();
}

// Adverbs of kind 9 and ambiguous que-words.
void BoundaryWalk::AdverbsAndQueWords() {
    const P g = g_;
    const P x = X();
    const P count = GroupCount(context_);
    const bool kind9 = IsAdverbKind9(context_, x) != 0;
    const bool ambiguousJ = Has(context_, x, Reading::J) && IsAmbiguous(context_, x) != 0;
    // The next two groups are tested as subject and verb, so both must exist: g + 1 < count allows
    // g + 2 to be the last group.
    if ((kind9 || ambiguousJ) && g + 1 < count) {
        const P far = End(context_, Min(g + 4, count));
        const P before = End(context_, g - 1);
        const bool startsClause = StartsWithSubjectAndVerb(context_, x, far) != 0;
        // Even without a subject and verb ahead, the item is tested here when it stands where a
        // clause can begin: after a que-word, pronoun, bracket, comma or coordinator.
        if (startsClause || g == 1 || CodeIn(context_, before, 0, "ojm") ||
            IsBracketItem(context_, before) || CodeIn(context_, before, 0, "c,")) {
            const P a = End(context_, g + 1);
            const P b = End(context_, g + 2);
            const auto pair = [&](P s, P v) {
                return InPositionSet(W().subjects, s) && InPositionSet(W().assignedPredicates, v) &&
                       CanBeSubject(context_, s, v) != 0;
            };
            // The subject may stand before or after its verb. For g = 4, a ends group 5 and b ends
            // group 6, and either may be the subject of the other.
            if (pair(a, b) || pair(b, a) || startsClause) {
                // When group g + 2 is no assigned predicate, or its code[17] is '-', the boundary
                // is entered at once and the visit goes on with group g + 1. Otherwise the item is
                // only recoded as 'j', and ByClass takes it together with the que-words.
                if (!InPositionSet(W().assignedPredicates, b) || Code(context_, b, 17) == '-') {
                    AddClauseBoundary(context_, x);
                    // The rest of the visit is the next group's, inside the segment.
                    if (g_ < lastGroup_)
                        ++g_;
                } else {
                    SetCode(context_, x, 0, 'j');
                    for (int k = 3; k <= 9; ++k)
                        SetCode(context_, x, k, '0');
                }
            } else if (kind9) {
                SetCode(context_, x, 3, 'd');
                SetCode(context_, x, 4, 'c');
            }
            return;
        }
    }
    if (ambiguousJ) {
        // The ambiguity is settled within three groups on either side, for group 10 groups 7 to
        // 13, cut at the group of the first boundary and at the last group. The noun reading is
        // tried before the verb reading, and the que reading is dropped only when there is
        // neither.
        const P from = Start(context_, Max(g - 3, GroupOfItem(context_, BoundaryAt(context_, 0))));
        const P to = End(context_, Min(g + 3, count));
        if (Has(context_, x, Reading::N))
            ResolveNounsInRange(context_, from, to);
        else if (Has(context_, x, Reading::V))
            ResolveVerbsInRange(context_, from, to);
        else
            DropReadingJ(context_, x);
    }
}

// A connector of kind c: a subordinator, a conjunction, a preposition or an adverb.
void BoundaryWalk::ConnectorKindC() {
    const P g = g_;
    const P x = X();
    const P count = GroupCount(context_);
    const P before = End(context_, g - 1);
    bool opens = g == 1 || CodeIn(context_, before, 0, "?;:c.!") || IsBracketItem(context_, before);
    // After a comma the connector opens a clause unless it stands between two commas with no
    // subject and verb before the right one: such a stretch is an insertion and leaves the running
    // clause whole.
    if (!opens && Code(context_, before, 0) == ',') {
        const bool inserted =
            IsBetweenCommas(context_, x, 1, 0, 0) != 0 &&
            StartsWithSubjectAndVerb(context_, x, FindRightComma(context_, x, 1, 0, 0)) == 0;
        opens = !inserted;
    }
    const P next = End(context_, g + 1);
    const P nextStart = Start(context_, g + 1);
    // A nominal that follows without a preposition is entered as a candidate first, unless it is
    // one already. The connector then becomes a 'j' item, which ByClass reads as a que-word.
    if (opens && Code(context_, x, 0) != 'j') {
        if (Has(context_, x, Reading::P) && g < lastGroup_ &&
            (Has(context_, next, Reading::N) || Has(context_, next, Reading::M) ||
             Has(context_, next, Reading::H)) &&
            !Has(context_, nextStart, Reading::P) && !InPositionSet(W().nominalCandidates, next))
            AddNominalCandidate(context_, next);
        SetCode(context_, x, 0, 'j');
        SetCode(context_, x, 1, '0');
        SetCode(context_, x, 2, '0');
        SetCode(context_, x, 3, 'd');
        SetCode(context_, x, 4, 'c');
        for (int k = 5; k <= 9; ++k)
            SetCode(context_, x, k, '0');
        // The first marker found wins, and only the renderings that carry it stay. With neither
        // marker the renderings are left alone.
        feframework::Term *term = ItemAt(context_, x);
        if (term->FindVariantWithMarker("\xAE") != 0)
            term->KeepVariantsWithMarker("\xAE");
        else if (term->FindVariantWithMarker("\xCB") != 0)
            term->KeepVariantsWithMarker("\xCB");
        return;
    }
    const P far = End(context_, Min(g + 5, count));
    // The choice between conjunction and preposition needs a nominal in the next group: a noun, or
    // a pronoun that can follow a preposition and does not itself begin a subject and verb.
    if (g < lastGroup_ && !Has(context_, nextStart, Reading::P) &&
        (Has(context_, next, Reading::N) ||
         (Has(context_, next, Reading::M) && CanBePrepositionalObject(context_, next, -1) != 0 &&
          StartsWithSubjectAndVerb(context_, x, far) == 0))) {
        // The connector tried as a conjunction for one conjunct search.
        const unsigned char saved = Code(context_, x, 0);
        SetCode(context_, x, 0, 'c');
        const P conjunct = FindPreviousConjunct(context_, P16(g + 1), LastB());
        SetCode(context_, x, 0, saved);
        const auto conjunction = [&] {
            if (CanBeSubject(context_, next, -1) != 0)
                AddNominalCandidate(context_, next);
            if (feframework::Term *term = ItemAt(context_, x);
                term->FindVariantWithMarker("\xCB") != 0)
                term->KeepVariantsWithMarker("\xCB");
            KeepReadingC(context_, x);
        };
        // An earlier conjunct makes the connector a conjunction. A result of g + 1 is the next
        // group itself and counts as none. Failing that, a subject and verb within the next five
        // groups do the same, provided that the connector is not set off by commas.
        if (conjunct >= 1 && conjunct != g + 1) {
            conjunction();
        } else if (IsBetweenCommas(context_, x, 1, 0, 0) == 0 &&
                   StartsWithSubjectAndVerb(context_, x, far) != 0) {
            conjunction();
        } else {
            // A preposition: its group takes in the next one.
            RecodeAsPreposition(context_, x, '0', nullptr);
            // The span is widened before the next group is deleted, and next was read before
            // either. If the connector ends group 4 and the nominal group 5, group 4 now ends at
            // the nominal and the old group 6 becomes group 5. From here X() gives the nominal,
            // which ByClass will judge, while x still names the connector.
            SetGroupSpan(context_, g, Start(context_, g), next);
            if (DeleteGroup(context_, P16(g + 1)) != 0 && lastGroup_ > g)
                --lastGroup_;
            // As a preposition the item can be neither subject nor object, so it leaves all four
            // nominal sets.
            RemoveFrom(context_, x, FindSubject, RemoveSubjectAt);
            RemoveFrom(context_, x, FindNominalCandidate, RemoveNominalCandidateAt);
            RemoveFrom(context_, x, FindDirectObject, RemoveDirectObjectAt);
            RemoveFrom(context_, x, FindIndirectObject, RemoveIndirectObjectAt);
            const P v = FindVerbOfPronoun(context_, segmentEnd_, LastB(), x);
            // Group g + 1 is already the one after the merged group. A verb behind the merge has
            // its phrase begin there, so that the phrase does not take in the prepositional group;
            // the range check guards the phraseStart array.
            if (v > g) {
                const P verb = End(context_, v);
                if (verb >= 1 && verb <= kMaxItemPosition)
                    W().phraseStart[static_cast<std::size_t>(verb)] =
                        Min(segmentEnd_, Start(context_, g + 1));
            }
            if (x <= kMaxItemPosition)
                W().phraseStart[static_cast<std::size_t>(x)] =
                    syntax::PhraseStart(context_, Start(context_, g));
            feframework::Term *term = ItemAt(context_, x);
            // The reverse of the other branches, which keep these renderings for a subordinator or
            // a conjunction.
            if (term->FindVariantWithMarker("\xAE") != 0)
                term->DropVariantsWithMarker("\xAE");
            if (term->FindVariantWithMarker("\xCB") != 0)
                term->DropVariantsWithMarker("\xCB");
        }
        return;
    }
    // Reached when no fitting nominal follows, so that neither conjunction nor preposition was
    // chosen. Without an adverb reading the item stays as it is.
    if (Has(context_, x, Reading::D)) {
        KeepReadingD(context_, x);
        if (feframework::Term *term = ItemAt(context_, x); term->FindVariantWithMarker("\xAD") != 0)
            term->KeepVariantsWithMarker("\xAD");
    }
}

// Decides by the class letter of the group's last item. The handlers pass items on to one another:
// adverbs may go on to CommasAndQueWords, and that method ends in Coordinators when it finds no
// opener.
Outcome BoundaryWalk::ByClass() {
    const P g = g_;
    const P x = X();
    const unsigned char c = Code(context_, x, 0);
    switch (c) {
    case '.':
    case '!':
    case '?':
        // The loop in Run stops after this visit, but the mark itself still goes through Brackets
        // and PlaceBoundary.
        segmentEnd_ = x;
        lastGroup_ = g;
        return Outcome::Clause;
    case ':':
    case ';': {
        // Inside a parenthesis these marks do not end the segment while another group still ends
        // before the closing side. A parenthesis that starts at the first boundary and reaches the
        // segment's end is the segment itself, so there the mark does end it.
        if (IsInParenthetical(context_, x, 0, 0) != 0) {
            const P s = FindParentheticalStart(context_, x, 0, 0);
            const P e = FindParentheticalEnd(context_, x, 0, 0);
            if ((s == -1 || s != BoundaryAt(context_, 0) || e < End(context_, lastGroup_) - 1) &&
                g < lastGroup_ && End(context_, g + 1) < e)
                return Outcome::Comma;
        }
        segmentEnd_ = x;
        lastGroup_ = g;
        return Outcome::Clause;
    }
    case 'o':
        return Outcome::Clause;
    case 'm':
        return Pronouns();
    case 'h':
    case 'n':
    case 's':
        return Nouns();
    case 'd':
        return Adverbs();
    case ',':
        return CommasAndQueWords(false);
    case 'j':
        return CommasAndQueWords(true);
    case 'c':
        return Coordinators();
    default:
        if (IsVerbClass(context_, x))
            return Verbs();
        return OtherClass();
    }
}

// Apart from relative groups, a noun opens a clause only if it can be a subject and the text since
// the last boundary already has a verb or forms a clause. Unless it stands in the last group, it
// also needs a predicate candidate after it that fits it.
Outcome BoundaryWalk::Nouns() {
    const P g = g_;
    const P x = X();
    if (IsRelativeGroup(context_, g) != 0 || g == 1)
        return Outcome::Clause;
    if (CanBeSubject(context_, x, -1) == 0)
        return Outcome::Comma;
    const P p = End(context_, g - 1);
    const P lastB = LastB();
    const P v = FindPrecedingVerbGroup(context_, lastB, p);
    // Only a verb one or two groups back counts: for g = 7, group 5 or 6. If the noun can be its
    // object, or is found as its subject after the verb, it belongs to the running clause.
    if (v > 0 && v > g - 3) {
        const P verb = End(context_, v);
        if (CanBeDirectObject(context_, x, verb) != 0 ||
            FindSubjectGroupInRange(context_, verb, syntax::PhraseStart(context_, verb),
                                    Min(End(context_, g + 1), W().lastItem)) == g)
            return Outcome::Comma;
    }
    const bool spans = Spans(context_, lastB, p);
    if ((CanBeSubject(context_, x, p) != 0 && !spans) || CodeIn(context_, p, 0, ",c") ||
        (!spans && FindVerbGroupInRange(context_, lastB, p) < 1) ||
        !Spans(context_, Start(context_, g), segmentEnd_))
        return Outcome::Comma;
    if (g >= lastGroup_)
        return Outcome::Clause;
    const auto predicate = [&](P y) {
        return IsVerbClass(context_, y) && InPositionSet(W().predicateCandidates, y);
    };
    // The subject may be a coordination, with the verb after its next conjunct. A verb that does
    // not accept x alone still counts when its number is 2 and its person is that of x.
    const P n = FindNextConjunct(context_, g, segmentEnd_);
    if (n >= 1 && lastB < End(context_, n) && n < lastGroup_) {
        const P y = End(context_, n + 1);
        if (predicate(y)) {
            if (CanBeSubject(context_, x, y) != 0)
                return Outcome::Clause;
            if (GetItemNumber(context_, y, Code(context_, y, 3)) == 2 &&
                GetItemPerson(context_, y, Code(context_, y, 3)) ==
                    GetItemPerson(context_, x, Code(context_, x, 3)))
                return Outcome::Clause;
        }
    }
    // The noun's phrase can run past its group, so the verb is looked for right after the phrase
    // end. The second search takes the end from FindGroupPhraseEnd and asks whether noun and verb
    // form a clause, not whether the noun can be the subject.
    const P e = FindPhraseEnd(context_, x, segmentEnd_);
    if (const P eg = GroupOfItem(context_, e); eg >= 1 && eg < lastGroup_) {
        const P y = End(context_, eg + 1);
        if (predicate(y) && CanBeSubject(context_, x, y) != 0)
            return Outcome::Clause;
    }
    const P f = FindGroupPhraseEnd(context_, g, segmentEnd_);
    if (const P fg = GroupOfItem(context_, f); fg >= 1 && fg < lastGroup_) {
        const P z = End(context_, fg + 1);
        if (predicate(z) && Spans(context_, x, z))
            return Outcome::Clause;
    }
    return Outcome::Comma;
}

// Apart from relative groups, a pronoun opens a clause only when it is the subject of the first
// verb after it and the items since the last boundary already form a clause.
Outcome BoundaryWalk::Pronouns() {
    const P g = g_;
    const P x = X();
    if (g == 1)
        return Outcome::Comma;
    if (IsRelativeGroup(context_, g) != 0) {
        // The new class is what PlaceBoundary and the visits of the following groups will see.
        SetCode(context_, x, 0, 'o');
        return Outcome::Clause;
    }
    const P p = End(context_, g - 1);
    const P lastB = LastB();
    const P v = FindFirstVerbGroup(context_, End(context_, g + 1), segmentEnd_);
    if (v < 1 || FindSubjectGroupBeforeVerb(context_, End(context_, v)) != g)
        return Outcome::Comma;
    const bool subject = InPositionSet(W().subjects, x);
    if (!Spans(context_, lastB, p) && FindVerbGroupInRange(context_, lastB, p) > 0 && !subject &&
        Code(context_, x, 9) == '-')
        return Outcome::Comma;
    if (!Spans(context_, x, segmentEnd_) && FindVerbGroupInRange(context_, x, segmentEnd_) > 0 &&
        !subject)
        return Outcome::Comma;
    // A pronoun that can be the direct object of a verb stays in that verb's clause. The verb may
    // lie on either side, up to three groups ahead, so Min and Max put the two groups in order for
    // the comma test.
    const P w = FindVerbOfPronoun(context_, End(context_, Min(g + 3, lastGroup_)), lastB, x);
    if (w > 0 &&
        HasOddCommasBetween(context_, Start(context_, Min(g, w)), End(context_, Max(g, w))) == 0 &&
        !Has(context_, p, Reading::C) && CodeIn(context_, End(context_, w), 16, "0P") &&
        CanBeDirectObject(context_, x, End(context_, w)) != 0)
        return Outcome::Comma;
    return Spans(context_, lastB, p) ? Outcome::Clause : Outcome::Comma;
}

// With fromStart an item that has a que reading opens a clause at once. A comma comes in with
// false and skips that test.
Outcome BoundaryWalk::CommasAndQueWords(bool fromStart) {
    const P g = g_;
    const P x = X();
    if (fromStart && Has(context_, x, Reading::J))
        return Outcome::Clause;
    const P y = End(context_, g + 1);
    if (g < lastGroup_ && InPositionSet(W().predicateCandidates, y) &&
        Code(context_, y, 6) == 'o' && Spans(context_, x, segmentEnd_))
        return Outcome::Clause;
    // A word that is not yet a settled verb gets the same chance by trial. The verb reading stays
    // only if groups g to g + 2 then start with a subject and verb, and the word is entered as a
    // candidate because the later tests look for verbs in that set.
    if (g < lastGroup_ && IsAmbiguous(context_, y) != 0 && g + 1 < lastGroup_ &&
        Has(context_, y, Reading::V) && Has(context_, y, Reading::E) &&
        !Has(context_, y, Reading::N) && Code(context_, y, 6) == 'o') {
        const P from = Start(context_, g);
        if (TryVerbReading(context_, y, [&] {
                return StartsWithSubjectAndVerb(context_, from, End(context_, g + 2)) != 0;
            })) {
            AddPredicateCandidate(context_, y);
            return Outcome::Clause;
        }
    }
    return Coordinators();
}

// Makes x, or an older entry of its kind, the current correlative. True means that x was added as
// the first of its kind and has no partner yet. With an entry at 3 and x = 9 of the same kind,
// current_ becomes 3 and the result is false. Under plusRule an item whose code[23] is '+' does
// not replace the current one by itself.
bool BoundaryWalk::Enter(P x, bool plusRule) {
    if (!(plusRule && Code(context_, x, 23) == '+'))
        current_ = x;
    for (int i = correlativeCount_ - 1; i >= 0; --i)
        if (SameKind(context_, correlatives_[static_cast<std::size_t>(i)], x)) {
            current_ = correlatives_[static_cast<std::size_t>(i)];
            break;
        }
    if (current_ == x && correlativeCount_ < kMaxCorrelatives) {
        correlatives_[static_cast<std::size_t>(correlativeCount_++)] = x;
        return true;
    }
    return false;
}

// The two may come in either order: for 9 and 3, item 3 gets the first half of the English pair
// and item 9 the second.
void BoundaryWalk::RenderPair(P a, P b) {
    ::fexlat::RenderEither(context_, Min(a, b));
    ::fexlat::RenderOrWhether(context_, Max(a, b));
}

// Works in three steps. It pairs x with an earlier correlative, looks at the group after x for a
// new subject or finite verb, and last scans the clause since the last boundary for a pronoun
// subject with its verb. Rendering a pair does not end the method, as the same item may also open
// a clause.
Outcome BoundaryWalk::Coordinators() {
    const P g = g_;
    const P x = X();
    const P lastB = LastB();
    const P count = GroupCount(context_);
    // A connector of kind U counts as a correlative only when it does more than join its
    // neighbours. In plain coordination the next conjunct of group g - 1 is g + 1; then x counts
    // only if another such connector ends group g - 2.
    const auto placedU = [&] {
        return g == 1 ||
               FindNextConjunct(context_, P16(g - 1), End(context_, lastGroup_)) != g + 1 ||
               (g > 2 && IsConnectorKindU(context_, End(context_, g - 2)) != 0);
    };
    const bool kindU = IsConnectorKindU(context_, x) != 0;
    if (Has(context_, x, Reading::D) || IsNegativeItem(context_, x) != 0 || (kindU && placedU())) {
        if (!(current_ > 0 && SameKind(context_, current_, x))) {
            if (HaveSameConnectorKind(context_, x, -1) == 0)
                return Outcome::Comma;
            if (Enter(x, true))
                return Outcome::Comma;
        }
        const P c = current_;
        // The earlier member must lie in the running clause or be a boundary itself. A negative
        // one may also stand just before a boundary que-word: with c = 5, the boundary is at 6.
        const auto earlierStands = [&] {
            return c >= lastB || IsBoundary(context_, c) ||
                   (IsNegativeItem(context_, c) != 0 && c < W().lastItem &&
                    IsBoundary(context_, P16(c + 1)) && IsQueOrJ(context_, P16(c + 1)));
        };
        // The two members must be linked: by a comma or coordinator before x, by a que reading
        // right after it, or by an earlier conjunct of the following group that lies before x.
        const auto joined = [&] {
            if (CodeIn(context_, End(context_, g - 1), 0, "c,"))
                return true;
            if (g < count && Has(context_, End(context_, g + 1), Reading::J))
                return true;
            if (g < count) {
                const P k = FindPreviousConjunct(context_, P16(g + 1), c);
                return k >= 1 && k <= g - 1;
            }
            return false;
        };
        if (g > 1 && c > 0 && c != x && earlierStands() && SameKind(context_, c, x) &&
            (!kindU ||
             (AreInSameParenthetical(context_, c, x, 0, 0, 1) != 0 &&
              (FindNextConjunct(context_, P16(g - 1), End(context_, lastGroup_)) != g + 1 ||
               (g > 2 && IsConnectorKindU(context_, End(context_, g - 2)) != 0)))) &&
            joined())
            RenderPair(c, x);
    }
    const P y = End(context_, g + 1);
    const P p = End(context_, g - 1);
    if (g < lastGroup_) {
        if (Has(context_, y, Reading::M) && Code(context_, y, 9) == '-')
            return Outcome::Clause;
        const auto closesBefore = [&] {
            return g == 1 || Spans(context_, lastB, p) ||
                   FindVerbGroupInRange(context_, lastB, p) >= 1;
        };
        if (CodeIn(context_, y, 0, "nmoh") && CanBeSubject(context_, y, -1) != 0 &&
            Code(context_, y, 2) != 'M' && closesBefore() &&
            Spans(context_, Start(context_, g + 1), segmentEnd_)) {
            // A nominal without an earlier conjunct starts a clause of its own. One that continues
            // a coordination stays in the clause only if enough text follows for x to be an inner
            // link: with g = 4, lastGroup_ 7 gives Comma and lastGroup_ 6 gives Clause.
            const P c = FindPreviousConjunct(context_, P16(g + 1), lastB);
            if (c < 1 || c == g + 1)
                return Outcome::Clause;
            if (c == g - 1)
                return g + 2 < lastGroup_ ? Outcome::Comma : Outcome::Clause;
            const P ce = End(context_, c);
            const P cs = Start(context_, c);
            // Conjuncts of incompatible subclasses are not taken as one coordination, except where
            // the earlier group starts with one of the listed prepositions and its number is not
            // 2.
            if (AreSubclassesCompatible(context_, ce, y) == 0 &&
                !(Has(context_, cs, Reading::P) && CodeIn(context_, cs, 4, "yz\xAF") &&
                  GetItemNumber(context_, ce, Code(context_, ce, 3)) != 2))
                return Outcome::Clause;
            return g + 2 < lastGroup_ ? Outcome::Comma : Outcome::Clause;
        }
        if (IsVerbClass(context_, y) && FiniteVerb(context_, y) && closesBefore() &&
            Spans(context_, Start(context_, g + 1), segmentEnd_)) {
            // A finite verb with no conjunct inside the running clause begins a new predicate. The
            // result is only noted here, and the method returns it after the scan below.
            const P c = FindPreviousConjunct(context_, P16(g + 1), lastB);
            if (c < 1 || End(context_, c) < lastB || c == g + 1)
                flag_ = true;
        }
    }
    // A subject and a verb after a clause-opening comma or coordinator.
    if (CodeIn(context_, lastB, 0, "c,") && Spans(context_, lastB, x)) {
        P s = -1;
        P v = -1;
        // Stops at the first pronoun marked '-' and verb that meet, in either order: s waits for a
        // verb, v for a pronoun. A verb whose own subject group carries the mark settles it at
        // once. A pair that does not fit also ends the scan and leaves flag_ as it was.
        for (P i = GroupOfItem(context_, lastB); i >= 1 && i <= g; ++i) {
            const P item = End(context_, i);
            if (Has(context_, item, Reading::M) && Code(context_, item, 9) == '-' &&
                CanBeSubject(context_, item, -1) != 0 && s == -1) {
                if (v != -1) {
                    flag_ = flag_ || CanBeSubject(context_, item, v) != 0;
                    break;
                }
                s = item;
            } else if (Has(context_, item, Reading::V) && v == -1) {
                const P sg = FindSubjectGroupBeforeVerb(context_, item);
                if (sg >= 1 && Code(context_, End(context_, sg), 9) == '-') {
                    flag_ = true;
                    break;
                }
                if (s != -1) {
                    flag_ = flag_ || CanBeSubject(context_, s, item) != 0;
                    break;
                }
                v = item;
            }
        }
    }
    return flag_ ? Outcome::Clause : Outcome::Comma;
}

Outcome BoundaryWalk::OtherClass() {
    const P g = g_;
    const P x = X();
    // Only the segment's second group gets this trial, since the test starts at the first group
    // and runs through the group after the word.
    if (IsAmbiguous(context_, x) != 0 && g == firstGroup_ + 1 && g < lastGroup_ &&
        Has(context_, x, Reading::V) && Has(context_, x, Reading::E) &&
        !Has(context_, x, Reading::N) && Code(context_, x, 6) == 'o') {
        const P from = Start(context_, firstGroup_);
        if (TryVerbReading(context_, x, [&] {
                return StartsWithSubjectAndVerb(context_, from, End(context_, g + 1)) != 0;
            })) {
            AddPredicateCandidate(context_, x);
            return Outcome::Clause;
        }
    }
    return IsBracketItem(context_, X()) ? Outcome::Clause : Outcome::Comma;
}

Outcome BoundaryWalk::Adverbs() {
    const P g = g_;
    const P x = X();
    // A linking adverb skips the correlative gate. Other adverbs leave the method here when they
    // have no connector kind or are the first of their kind.
    const bool linking = Code(context_, x, 5) == 'b' && IsTimeExpression(context_, x) == 0;
    if (!linking && !(current_ > 0 && SameKind(context_, current_, x))) {
        if (HaveSameConnectorKind(context_, x, -1) == 0)
            return Outcome::Comma;
        if (Enter(x, true))
            return Outcome::Comma;
    }
    const P lastB = LastB();
    // The pair is rendered only when a comma or coordinator stands right before the later adverb
    // and the earlier one lies in the running clause or is a boundary.
    if (g > 1 && CodeIn(context_, End(context_, g - 1), 0, "c,") && current_ > 0 && current_ != x &&
        (current_ >= lastB || IsBoundary(context_, current_)) && SameKind(context_, current_, x)) {
        RenderPair(current_, x);
        return CommasAndQueWords(true);
    }
    if (x == current_ || Code(context_, x, 5) == 'b')
        return CommasAndQueWords(true);
    return Outcome::Comma;
}

Outcome BoundaryWalk::Verbs() {
    const P g = g_;
    const P x = X();
    const P c = current_;
    const P lastB = LastB();
    const P count = GroupCount(context_);
    const auto joinedBefore = [&] {
        return CodeIn(context_, End(context_, g - 1), 0, "c,") ||
               (g < count && Has(context_, End(context_, g + 1), Reading::J));
    };
    // A negative item that begins its group and has no subject before it may lead a correlative
    // pair. An earlier verb as current correlative blocks this when it lies before the last
    // boundary.
    const bool leadsNegated = x == Start(context_, g) && IsNegativeItem(context_, x) != 0 &&
                              FindSubjectGroupBeforeVerb(context_, x) < 1 &&
                              Code(context_, x, 17) != '-' &&
                              (c == -1 || !Has(context_, c, Reading::V) || c >= lastB);
    const bool pairsWithEarlier =
        c > 0 && GroupOfItem(context_, BoundaryAt(context_, 0)) < g && joinedBefore() &&
        (IsBoundary(context_, c) || c >= lastB ||
         (IsNegativeItem(context_, c) != 0 && c < W().lastItem &&
          IsBoundary(context_, P16(c + 1)) && IsQueOrJ(context_, P16(c + 1)))) &&
        SameKind(context_, c, x);
    if (leadsNegated || pairsWithEarlier) {
        // Passing false makes x current even when its code[23] is '+', unless an entry of its kind
        // is found.
        if (!(c > 0 && SameKind(context_, c, x)))
            Enter(x, false);
        const P earlier = current_;
        if (earlier != x && earlier > 0 && g > 1 &&
            (joinedBefore() || IsBracketItem(context_, End(context_, g - 1)) ||
             (g < count &&
              CanCoordinate(context_, End(context_, g - 1), End(context_, g + 1)) != 0))) {
            RenderPair(earlier, x);
            // Both items now serve as connectors, so neither may stay available as the predicate
            // of a clause.
            LeavePredicateSets(context_, earlier);
            LeavePredicateSets(context_, x);
            return Outcome::Comma;
        }
    }
    const P p = End(context_, g - 1);
    const P y = End(context_, g + 1);
    // From here x is tested as a verb standing before its subject. It needs fitting codes or a que
    // or relative item as the last boundary, a complete clause behind it, and in the next group a
    // nominal that can be its subject.
    if (!(Code(context_, x, 7) == '0' || CodeIn(context_, x, 6, "mdo") ||
          CodeIn(context_, x, 25, "sS") || CodeIn(context_, lastB, 0, "oj")))
        return Outcome::Comma;
    if ((g != 1 && !Spans(context_, lastB, p)) || g >= lastGroup_)
        return Outcome::Comma;
    if (!(CodeIn(context_, y, 0, "mnh") && CanBeSubject(context_, y, x) != 0))
        return Outcome::Comma;
    // A verb that is itself the current correlative does not open a clause here; it may only
    // become the pending item.
    if (x == current_) {
        pending_ = ChooseBoundaryNearComma(context_, pending_, x, segmentEnd_);
        return Outcome::Comma;
    }
    // If the nominal belongs to no verb nearby, a finite x opens the clause. If it belongs to x,
    // it must not be readable as the direct object of x, for then the order is plain verb and
    // object. If it belongs to another verb, x opens nothing.
    const P w = FindVerbOfPronoun(context_, End(context_, Min(g + 2, lastGroup_)), lastB, y);
    if (w < 1)
        return FiniteVerb(context_, x) ? Outcome::Clause : Outcome::Comma;
    if (w == g) {
        if (!FiniteVerb(context_, x))
            return Outcome::Comma;
        if (CodeIn(context_, x, 16, "0P") && CanBeDirectObject(context_, y, x) != 0)
            return Outcome::Comma;
        return Outcome::Clause;
    }
    return Outcome::Comma;
}

// Brackets and quotes of a clause-opening group.
void BoundaryWalk::Brackets() {
    // Closes the open bracket, opens a new one or forgets the old one. Each of these cases clears
    // flag_, so PlaceBoundary does not enter the bracket; the boundaries it needs are entered
    // here.
    const P g = g_;
    const P x = X();
    const unsigned char c0 = Code(context_, x, 0);
    const unsigned char c19 = Code(context_, x, 19);
    const auto pairs = [&](unsigned char open, unsigned char close) {
        return (open == '(' && close == ')') || (open == '[' && close == ']') ||
               (open == '{' && close == '}') || (open == '<' && close == '>');
    };
    const bool bracket = IsBracketItem(context_, x);
    const P o = openItem_;
    // A quote or dash is closed by the same character, a bracket by its partner through pairs. The
    // content must form a clause, or a boundary must already stand on the first item inside.
    if (bracket && (c0 == openChar_ || c19 == openChar_ || pairs(openChar_, c0)) && o >= 1 &&
        (Spans(context_, o, x) || IsBoundary(context_, P16(o + 1)))) {
        const P h = FindClauseHeadGroup(context_, o, x);
        if (h > 0) {
            const P head = End(context_, h);
            if ((Has(context_, head, Reading::N) || Has(context_, head, Reading::M)) &&
                CanBeSubject(context_, head, -1) != 0) {
                // A boundary on the first item inside is moved out to the bracket: with the
                // bracket at 5, an entry of 6 becomes 5, so that no two boundaries stand side by
                // side.
                if (const P at = FindBoundary(context_, P16(o + 1)); at >= 0)
                    W().boundaries[static_cast<std::size_t>(at)] = o;
                else
                    AddClauseBoundary(context_, o);
                AddClauseBoundary(context_, x);
            }
        }
        if (!Spans(context_, o, x)) {
            const P v = FindVerbGroupInRange(context_, o, x);
            const P verb = End(context_, v);
            // Content that is not a full clause can still have a verb of form kind 0. Without a
            // preposition at the head of its phrase it is made a predicate candidate and recoded
            // to match.
            if (v > 0 && GetVerbFormKind(context_, verb, Code(context_, verb, 3)) == 0 &&
                !Has(context_, syntax::PhraseStart(context_, verb), Reading::P) &&
                CodeIn(context_, x, 0, kClosers)) {
                AddPredicateCandidate(context_, verb);
                SetCode(context_, verb, 3, 0xA2);
                SetCode(context_, verb, 2, 'I');
                SetCode(context_, verb, 0, 'v');
            }
        }
        // A segment whose first boundary is a bracket ends at the closing one, and the loop in Run
        // stops here.
        if (IsBracketItem(context_, BoundaryAt(context_, 0))) {
            segmentEnd_ = x;
            lastGroup_ = g;
            AddClauseBoundary(context_, x);
        }
        openChar_ = '0';
        openItem_ = 0;
        flag_ = false;
    } else if (bracket && !InSet(kClosers, BracketCharOf(context_, x)) &&
               (openChar_ == '0' || openItem_ == 0)) {
        const P before = End(context_, g - 1);
        // While only the first boundary is entered, a dash after a date-like noun, or an opening
        // mark beside another bracket or before a group whose code[29] is 'L', becomes a boundary
        // at once. Later in the segment the mark is only remembered.
        if (W().boundaryCount == 1 && g > firstGroup_ && c0 == '-' &&
            IsDateLikeNoun(context_, before)) {
            AddClauseBoundary(context_, x);
        } else if (W().boundaryCount == 1 &&
                   ((g < GroupCount(context_) &&
                     Code(context_, Start(context_, g + 1), 29) == 'L') ||
                    (g > firstGroup_ && (IsBracketChar(context_, Code(context_, before, 0)) ||
                                         IsBracketChar(context_, Code(context_, before, 28)))))) {
            AddClauseBoundary(context_, x);
        }
        openChar_ = BracketCharOf(context_, x);
        openItem_ = x;
        flag_ = false;
    } else if (IsBracketChar(context_, c0)) {
        openChar_ = '0';
        openItem_ = 0;
        flag_ = false;
    } else if (IsBracketChar(context_, c19) &&
               (InSet(kClosers, c19) || (c19 == openChar_ && openItem_ >= 1))) {
        openChar_ = '0';
        openItem_ = 0;
        flag_ = false;
    }
    // A que-word or relative in the next group will open the clause in its own visit, so the comma
    // or coordinator before it must not take the boundary.
    if (CodeIn(context_, x, 0, ",c") && g < lastGroup_ &&
        CodeIn(context_, End(context_, g + 1), 0, "jo"))
        flag_ = false;
}

// Placing the boundary of a clause-opening group, or at the pending item before it.
void BoundaryWalk::PlaceBoundary() {
    const P g = g_;
    const P x = X();
    const P p = pending_;
    const P lastB = LastB();
    P b = x;
    // The pending item counts only when it lies strictly between the last boundary and this group.
    // From here b = 0 means that no place for the group's own boundary has been found yet.
    if (flag_ && lastB < p && p < Start(context_, g)) {
        b = 0;
        if (CodeIn(context_, x, 0, kSelfBoundaryClasses)) {
            b = x;
        } else if (IsRelativeGroup(context_, g) != 0) {
            b = Start(context_, g);
        } else if (CodeIn(context_, x, 0, ",c")) {
            if (g < lastGroup_ && CodeIn(context_, End(context_, g + 1), 0, ",c"))
                b = x;
            else if (GroupOfItem(context_, lastB) < g &&
                     CodeIn(context_, End(context_, g - 1), 0, ",c"))
                b = End(context_, g - 1);
            else if (g < lastGroup_ && Has(context_, End(context_, g + 1), Reading::M) &&
                     Code(context_, End(context_, g + 1), 9) == '-')
                b = x;
            else if (g + 2 <= lastGroup_ && Spans(context_, x, End(context_, g + 2)))
                b = x;
        }
        const bool s = Spans(context_, lastB, p);
        const P verbsBefore = s ? P16(0) : FindVerbGroupInRange(context_, lastB, p);
        // Where the text before the pending item has no verb, a detached attribute is enough for
        // it to stand apart.
        const P v = verbsBefore != 0 ? verbsBefore : FindDetachedAttribute(context_, lastB, p);
        const bool closes = s || v > 0;
        const P before = End(context_, g - 1);
        const bool opens =
            Spans(context_, p, before) || FindVerbGroupInRange(context_, p, before) > 0;
        // The pending item and the group's own boundary can take two entries in one visit, so the
        // pending one is refused when only one is free.
        const bool room = W().boundaryCount < kPendingBoundaryLimit;
        // The place of the group's own boundary is settled. The pending item is added only if the
        // text on both sides of it holds and the final choice still prefers it, and it goes in
        // first to keep the list in sentence order.
        if (b == x) {
            if (closes && g >= 2 && opens && room &&
                ChooseBoundaryNearComma(context_, p, x, segmentEnd_) == p)
                AddClauseBoundary(context_, p);
            pending_ = 0;
        } else if (g >= 2 && ((closes && !opens) ||
                              (opens && !s && FindVerbGroupInRange(context_, lastB, p) < 1))) {
            // Only one side of the pending item is complete, so the decision is put off. If b is
            // still 0, this visit enters no boundary for the group.
            pending_ = ChooseBoundaryNearComma(context_, p, x, segmentEnd_);
        } else if (g >= 2 && opens && (s || FindVerbGroupInRange(context_, lastB, p) >= 1) &&
                   room) {
            AddClauseBoundary(context_, p);
            pending_ = 0;
            if (b == 0)
                b = x;
        } else if (W().boundaryCount >= kMaxBoundaries) {
            flag_ = false;
        } else {
            // A pending item directly before the group takes the boundary itself: with p in group
            // 6 and g = 7, b becomes p.
            if (p != 0 && g == GroupOfItem(context_, p) + 1)
                b = p;
            pending_ = 0;
        }
    } else if (pending_ >= 1) {
        // A pending item that was not weighed above is dropped, so CommaStep below starts with
        // none.
        pending_ = 0;
    }
    // The boundary belongs on the item before a subject, not on the subject. With the previous
    // group ending at 4 and the noun's group holding items 5 and 6, b moves from 6 to 4. If the
    // previous group is a relative, b goes to the start of that group.
    if (b == x && CodeIn(context_, x, 0, "nshm") && CanBeSubject(context_, x, -1) != 0 && g >= 2)
        b = IsRelativeGroup(context_, P16(g - 1)) != 0 ? Start(context_, g - 1)
                                                       : End(context_, g - 1);
    else if (b == x && CodeIn(context_, x, 0, "nshm") && IsRelativeGroup(context_, g) != 0 && g > 1)
        b = End(context_, g - 1);
    if (flag_) {
        if (b != 0)
            AddClauseBoundary(context_, b);
        return;
    }
    CommaStep();
}

// Lets a comma, a coordinator or a linking adverb compete with the pending item. At other items
// the pending one stays as it is.
void BoundaryWalk::CommaStep() {
    const P x = X();
    if (CodeIn(context_, x, 0, ",c") ||
        (Has(context_, x, Reading::D) && Code(context_, x, 5) == 'b' &&
         IsTimeExpression(context_, x) == 0))
        pending_ = ChooseBoundaryNearComma(context_, pending_, x, segmentEnd_);
}

// The last entry of a coordination after a coordinator at p: x, when x lies within it.
bool CoordinatorCoversX(TranslationContext &context, P lastB, P p, P x, P e) {
    const P gp = GroupOfItem(context, p);
    const P gx = GroupOfItem(context, x);
    for (P i = GroupOfItem(context, lastB); i >= 1 && i < gp; ++i) {
        if (!CodeIn(context, End(context, i), 0, kConjunctClasses))
            continue;
        // The conjunct must lie after group i and reach beyond x, so that x stands between two
        // members of one coordination.
        const P k = FindNextConjunct(context, i, x);
        if (i < k && x < End(context, k)) {
            if (CodeIn(context, x, 0, ",d"))
                return true;
            if (GroupOfItem(context, e) <= gx)
                return true;
            // A comma or adverb at x needs no more than that. For other items the coordination
            // must not go on to a further conjunct that reaches the group of x and still ends by
            // e.
            const P k2 = FindNextConjunct(context, k, e);
            if (k2 < gx || e < End(context, k2))
                return true;
        }
    }
    return false;
}

} // namespace

std::int16_t FindClauseBoundaries(TranslationContext &context, std::int16_t first,
                                  std::int16_t last) {
    // Without an item list nothing is walked: the given end comes back and the workspace stays as
    // it was.
    if (context.lexColl == nullptr)
        return last;
    return BoundaryWalk(context, first, last).Run();
}

// Gives the better place for a boundary, the pending item or the new one, or 0 when nothing is
// pending and the new item does not divide the text. It may also enter the pending item as a
// boundary and return the new one, so the last boundary can differ after the call.
std::int16_t ChooseBoundaryNearComma(TranslationContext &context, std::int16_t pending,
                                     std::int16_t item, std::int16_t segmentEnd) {
    const P p = pending;
    const P x = item;
    const P e = segmentEnd;
    const P lastB = LastBoundary(context);
    const P n = context.clauses.boundaryCount;
    const P bigE = context.clauses.segmentEnd;
    // With nothing pending, the item qualifies only if the text on both sides of it forms a
    // clause.
    if (p == 0)
        return Spans(context, x, e) && Spans(context, lastB, x) ? x : P16(0);
    const P gp = GroupOfItem(context, p);
    const P gx = GroupOfItem(context, x);
    const unsigned char pc = Code(context, p, 0);
    // A pending comma holds its place when a detached attribute lies on either side of it or when
    // a subject and verb follow it before x.
    if (pc == ',' && (FindDetachedAttribute(context, lastB, p) != 0 ||
                      (p < bigE && FindDetachedAttribute(context, p, bigE) != 0) ||
                      StartsWithSubjectAndVerb(context, p, x) != 0))
        return p;
    if (Code(context, x, 0) == ',' && StartsWithSubjectAndVerb(context, x, bigE) != 0)
        return x;
    if (pc == 'c') {
        if (CoordinatorCoversX(context, lastB, p, x, e))
            return x;
        if (CodeIn(context, x, 0, ",d") && x < e && Code(context, End(context, gx + 1), 0) == 'c')
            return x;
        // Only the first group that is not skipped is tested, and the break ends the loop there.
        // If the clause begins with a que-word or relative, a comma at x is preferred to the
        // coordinator.
        for (P j = GroupOfItem(context, lastB); j >= 1 && j <= GroupCount(context); ++j) {
            const P end = End(context, j);
            if (CodeIn(context, end, 0, kSkippedClasses))
                continue;
            if (CodeIn(context, end, 0, "jo") && Code(context, x, 0) == ',')
                return x;
            break;
        }
    } else if (pc != ',') {
        if (lastB < p && Spans(context, p, x)) {
            // With the list full, or the text before the pending item incomplete, no boundary can
            // go there and x takes over.
            if (n > kPendingBoundaryLimit || !Spans(context, lastB, p))
                return x;
            if (FindPrecedingVerbGroup(context, lastB, p) > 0 ||
                FindFirstVerbGroup(context, lastB, p) > 0) {
                const P v = FindPrecedingVerbGroup(context, lastB, p);
                const P after = End(context, gp + 1);
                // An insertion between commas may follow the pending item and part a verb from its
                // object. The group after the right comma is therefore tested: if it can be the
                // object of the verb before the pending item, within the same parenthesis, the
                // clause is not cut there.
                if (v >= 1 && HasCliticPronoun(context, End(context, v), 'b') == 0 && gp + 1 < gx &&
                    IsBetweenCommas(context, after, 0, p, x) != 0) {
                    const P r = GroupOfItem(context, FindRightComma(context, after, 0, p, x));
                    if (r + 1 >= gx)
                        return x;
                    const P object = End(context, r + 1);
                    if (!(AreInSameParenthetical(context, End(context, v), object, 0, 0, 1) != 0 &&
                          CanBeDirectObject(context, object, End(context, v)) != 0))
                        AddClauseBoundary(context, p);
                    return x;
                }
                if (gp + 1 < gx)
                    AddClauseBoundary(context, p);
                return x;
            }
            const P c = FindPreviousConjunct(context, P16(gp + 1), lastB);
            const P y = End(context, gp + 1);
            const P m = CodeIn(context, y, 0, "ayes") || ReadingFeatureV0Is1(context, y) != 0 ||
                                Has(context, y, Reading::E)
                            ? FindGoverningGroup(context, y)
                            : P16(0);
            // A conjunct or governing group other than the group's own ties the following words to
            // the text before the pending item, so a boundary there would part them.
            if ((c <= 0 || c == gp + 1) && (m <= 0 || m == gp + 1))
                AddClauseBoundary(context, p);
            return x;
        }
        if (!Spans(context, lastB, p) && Spans(context, lastB, x))
            return x;
    }
    // The final choice between the two.
    if (Spans(context, lastB, p)) {
        if (!Spans(context, lastB, x))
            return p;
        // Both items complete the clause. The earlier one wins unless the group before it has a
        // conjunct between the two items, which shows that it stands inside a coordination, and
        // the group after x does not reach back before x. With no group before the pending item, f
        // is 0 and the pending item is kept.
        const P f = gp >= 2 ? FindFirstConjunct(context, End(context, gp - 1), e, 1) : P16(0);
        if (End(context, f) < x && gp < f && x < e &&
            FindFirstConjunct(context, End(context, gx + 1), e, 0) >= gx)
            return x;
        return p;
    }
    // The text up to the pending item is no clause, so x is taken if it completes one; otherwise
    // the pending item goes on waiting.
    return Spans(context, lastB, x) ? x : p;
}

} // namespace fexlat::clauses
