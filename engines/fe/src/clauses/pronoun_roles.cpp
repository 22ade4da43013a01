// The clause transfer's pass over pronoun heads: "too" before a connector, a pronoun marked
// '+' that takes over the role of the word before it (the noun then gets "very") or becomes
// the subject, «aussi» recoded as an adverb, and the English forms and roles of the pronouns
// the clause analysis left open.
#include "clauses/analysis_support.h"
#include "clauses/clause_items.h"
#include "clauses/clause_relations.h"
#include "clauses/clause_workspace.h"
#include "clauses/item_compatibility.h"
#include "clauses/rule_library_standins.h"
#include "clauses/transfer_passes.h"
#include "clauses/transfer_standins.h"
#include "clauses/variant_access.h"
#include "clauses/word_order_moves.h"
#include "readings.h"
#include "rule_services.h"
#include "synthesis/articles.h"
#include "synthesis/fixed_constructions.h"
#include "synthesis/predicates.h"
#include "synthesis/prepositions.h"
#include "synthesis/relatives.h"
#include "synthesis/synthesis_helpers.h"

#include "vocab32/wide_string.h"

#include "feframework/word_items.h"

namespace fexlat::clauses {

namespace {

using support::End;
using support::Grp;
using support::Has;
using support::In;
using support::Start;
using synthesis::AddInFront;
using synthesis::DropMarked;
using synthesis::HasMarked;
using synthesis::Single;

constexpr const char *kFeminineMarker = "\x7F";
constexpr const char *kThingMarker = "\xF0";

bool NounOrPronoun(TranslationContext &context, std::int16_t x) {
    return Has(context, x, Reading::N) || Has(context, x, Reading::M);
}

bool KindEOr1(TranslationContext &context, std::int16_t x) {
    return IsKindEOr1Item(context, x) != 0;
}

// Makes the item an adverb: «aussi» "also".
void RecodeAsAdverb(TranslationContext &context, std::int16_t e) {
    // Blanking code 23 takes away a '+', so later tests for that mark no longer match the item.
    SetCode(context, e, 0, 'd');
    SetCode(context, e, 3, 'c');
    SetCode(context, e, 23, ' ');
}

// Walks the groups of one clause and settles the pronoun at the head of each in three steps: Too,
// TakesOver, Forms. Roles are kept in two places, the role sets of the clause workspace and the
// item's own codes 5, 10 and 11, so a change to one of them usually needs the matching change to
// the other.
class PronounHeads {
public:
    PronounHeads(TranslationContext &context, std::int16_t first, std::int16_t last)
        : c_(context), f_(first), l_(last), s_(context.clauses.currentSubject),
          p_(context.clauses.currentPredicate) {}

    void Run();

private:
    void Too(std::int16_t g, std::int16_t e);
    void TakesOver(std::int16_t g, std::int16_t e);
    void Aussi(std::int16_t g, std::int16_t e);
    void Forms(std::int16_t g, std::int16_t e);
    void PluralKind(std::int16_t g, std::int16_t e);
    void JoinRoles(std::int16_t e, std::int16_t t);

    TranslationContext &c_;
    std::int16_t f_;
    std::int16_t l_;
    // Subject and predicate are read once, at construction. When PluralKind stores a new
    // currentSubject in the workspace, s_ still holds the old one for the rest of the walk. A p_
    // of -1 means the clause has no predicate.
    std::int16_t s_;
    std::int16_t p_;
    std::int16_t gF_ = 0;
    std::int16_t gL_ = 0;
};

void PronounHeads::Run() {
    gF_ = GroupOfItem(c_, f_);
    gL_ = GroupOfItem(c_, l_);
    if (gF_ < 1 || gL_ < gF_)
        return;
    for (std::int16_t g = gF_; g <= gL_ && g <= c_.groups.count; g = P16(g + 1)) {
        const std::int16_t e = End(c_, g);
        if (e < 1)
            break;
        Too(g, e);
        TakesOver(g, e);
        // The head is read again here because TakesOver may have moved items, and the e fetched
        // above could then be out of date.
        Forms(g, End(c_, g));
        // l_ is a fixed item position while the groups around it can change, so the last group is
        // looked up again whenever it does not end exactly at l_.
        if (End(c_, gL_) != l_)
            gL_ = GroupOfItem(c_, l_);
    }
}

// "too" for a pronoun before a connector of kind m.
void PronounHeads::Too(std::int16_t g, std::int16_t e) {
    // The test g >= gL_ keeps the connector inside the clause: the last group has no following
    // group that may be looked at.
    if (!Has(c_, e, Reading::M) || !(CodeIn(c_, e, 5, "fg") || CodeIn(c_, e, 4, "wyz")) || g >= gL_)
        return;
    const std::int16_t next = End(c_, P16(g + 1));
    if (IsConnectorKindM(c_, next) == 0)
        return;
    // Only one combination blocks "too": a connector marked '+' after a pronoun that is not. If
    // both carry the mark, or the connector has none, the group is rendered.
    if (Code(c_, next, 23) != '+' || Code(c_, e, 23) == '+')
        fexlat::RenderToo(c_, g);
}

// e takes t's role sets, and the marks of its role when t lies in another group.
void PronounHeads::JoinRoles(std::int16_t e, std::int16_t t) {
    ClauseWorkspace &w = c_.clauses;
    // The direct object set is tried first, so a t found in both sets passes on only that role. If
    // t is in neither set, e joins none, but the codes below are still copied when the groups
    // differ.
    if (In(w.directObjects, t))
        SetAdd(w.directObjects, e);
    else if (In(w.indirectObjects, t))
        SetAdd(w.indirectObjects, e);
    const std::int16_t gt = Grp(c_, t);
    const std::int16_t ge = Grp(c_, e);
    if (gt != ge) {
        fexlat::MarkGroupPairHeads(c_, gt, ge);
        SetCode(c_, e, 10, Code(c_, t, 10));
        SetCode(c_, e, 11, Code(c_, t, 11));
    }
}

// A pronoun marked '+' («lui-même», «tous», «aussi»).
void PronounHeads::TakesOver(std::int16_t g, std::int16_t e) {
    // A pronoun that already has an object role is left alone. Otherwise the outcomes are tried in
    // a fixed order: take the role of the word before it, become a subject beside the predicate,
    // or join a word before it that is itself a subject.
    ClauseWorkspace &w = c_.clauses;
    if (Code(c_, e, 23) != '+' || In(w.directObjects, e) || In(w.indirectObjects, e) ||
        !Has(c_, e, Reading::M))
        return;
    const bool kindE1 = KindEOr1(c_, e);
    std::int16_t t = 0;
    // The candidate t is the head of the preceding group when e opens its own group, otherwise the
    // item directly before e. Both must be a noun or pronoun, and 0 stands for no candidate.
    if (e == Start(c_, g) && g > gF_ && NounOrPronoun(c_, End(c_, P16(g - 1))))
        t = End(c_, P16(g - 1));
    else if (e > Start(c_, gF_) && NounOrPronoun(c_, P16(e - 1)))
        t = P16(e - 1);
    // A pronoun of kind E or 1 is turned away early only when number and gender both fail. With
    // just one mismatch it still has to pass the general agreement test that follows.
    if (t >= 1 && (t < Start(c_, gF_) ||
                   (kindE1 && AreNumbersCompatible(c_, t, e, ' ') == 0 &&
                    AreGendersCompatible(c_, t, e) == 0) ||
                   AreItemsInAgreement(c_, t, e) == 0))
        t = 0;
    if (t >= 1 && !In(w.subjects, t) && NounOrPronoun(c_, t)) {
        // Only a noun in a group led by a preposition gets "very". A pronoun, or a noun without a
        // preposition, keeps its rendering, and e then simply takes over the role.
        if (!Has(c_, t, Reading::M) && !kindE1 &&
            fexlat::StartsWithPreposition(c_, Start(c_, Grp(c_, t))) != 0) {
            Single(c_, e, "@");
            AddInFront(c_, t, "very");
        }
        JoinRoles(e, t);
        return;
    }
    // Without a predicate this is false even if e agrees with the subject. With one, agreement
    // with either the predicate or the subject is enough, and an e with code 4 '1' also passes
    // beside a predicate of number 2.
    const bool agreesWithPredicate =
        p_ != -1 &&
        ((Code(c_, e, 4) == '1' && GetItemNumber(c_, p_, Code(c_, p_, 3)) == 2) ||
         AreItemsInAgreement(c_, p_, e) != 0 || (s_ != -1 && AreItemsInAgreement(c_, s_, e) != 0));
    if (agreesWithPredicate) {
        if (s_ >= 1)
            fexlat::MarkGroupPairHeads(c_, Grp(c_, s_), g);
        if (CanBeSubject(c_, e, -1) != 0) {
            SetAdd(w.subjects, e);
            // The order of the operands matters: RenderInfinitiveTo changes the rendering and may
            // run only for code 4 '1'. When it succeeds, code 5 is not set and nothing is moved.
            const bool to = Code(c_, e, 4) == '1' && RenderInfinitiveTo(c_, Grp(c_, p_), g) != 0;
            if (!to) {
                SetCode(c_, e, 5, 'a');
                if (Code(c_, e, 4) != '1' && t >= 1 && Has(c_, t, Reading::M)) {
                    // The position just after the predicate's phrase. With l_ = 9, a phrase ending
                    // at 9 gives 10, which is l_ + 1 and still allowed; one ending at 10 gives 11
                    // and the pronoun stays where it is.
                    const std::int16_t after = P16(syntax::PhraseEnd(c_, p_) + 1);
                    const std::int16_t from = Start(c_, g);
                    // The move stays inside the clause.
                    if (after > e && after <= l_ + 1 && from >= f_)
                        MoveItem(c_, after, from, e);
                } else if (Code(c_, e, 4) != '1') {
                    Aussi(g, e);
                }
            }
            SetCode(c_, e, 10, '0');
        } else if (!kindE1) {
            Aussi(g, e);
        }
        return;
    }
    if (t >= 1 && (AreItemsInAgreement(c_, t, e) != 0 ||
                   (kindE1 && AreNumbersCompatible(c_, t, e, ' ') != 0))) {
        // A t that gets this far is already a subject, because the other candidates returned
        // above. The pronoun therefore becomes a subject beside it.
        fexlat::MarkGroupPairHeads(c_, Grp(c_, t), g);
        if (In(w.subjects, t)) {
            SetAdd(w.subjects, e);
            SetCode(c_, e, 5, 'a');
            SetCode(c_, e, 10, '0');
        }
    }
}

// «aussi» after its verb's subject: the verb's phrase starts at it, and it is the adverb "also".
void PronounHeads::Aussi(std::int16_t g, std::int16_t e) {
    // The phrase start is widened for any word marked '+' that stands before the verb's phrase,
    // whatever its text. Only the recoding below asks for the word «aussi».
    if (Code(c_, e, 23) == '+' && g < gL_) {
        const std::int16_t next = End(c_, P16(g + 1));
        if (Has(c_, next, Reading::V) && syntax::PhraseStart(c_, next) > e && next >= 1 &&
            next <= kMaxItemPosition)
            c_.clauses.phraseStart[static_cast<std::size_t>(next)] = Start(c_, g);
    }
    const feframework::Term *term = ItemAt(c_, e);
    if (term != nullptr && ContainsWord(c_, term->text.data(), vocab32::CWideString(u"aussi")) != 0)
        RecodeAsAdverb(c_, e);
}

void PronounHeads::Forms(std::int16_t g, std::int16_t e) {
    if (!Has(c_, e, Reading::M))
        return;
    ClauseWorkspace &w = c_.clauses;
    // Kept as a lambda so that the preposition lookup runs only when the cheaper tests before it
    // have not decided.
    auto led = [&] { return fexlat::StartsWithPreposition(c_, Start(c_, g)) != 0; };
    if (IsPronounKindA(c_, e) != 0 && (In(w.nominalCandidates, e) || In(w.subjects, e) || led())) {
        DropMarked(c_, e, kFeminineMarker);
        SetCode(c_, e, 3, 'c');
        return;
    }
    if (IsSubordinatorKindQ(c_, e) != 0 && (led() || IsDirectObjectForm(c_, e, -1) != 0) &&
        IsPersonItem(c_, e) == 0) {
        if (HasMarked(c_, e, kThingMarker)) {
            DropMarked(c_, e, kThingMarker);
        } else {
            fexlat::RenderRelativeWho(c_, e, -1);
            fexlat::SetPluralSubcodeOfM(c_, e);
        }
        SetCode(c_, e, 8, 'a');
        return;
    }
    // Marked pronouns belong to TakesOver and object pronouns have their role already, so neither
    // may reach PluralKind and be given another.
    if (IsPluralKindItem(c_, e) != 0 && Code(c_, e, 23) != '+' && !In(w.directObjects, e) &&
        !In(w.indirectObjects, e))
        PluralKind(g, e);
}

// A pronoun of plural kind («tous», «chacun»): joined to its referent with "too", given its
// referent's role, or made an adverb when nothing agrees with it.
void PronounHeads::PluralKind(std::int16_t g, std::int16_t e) {
    ClauseWorkspace &w = c_.clauses;
    const bool kindE1 = KindEOr1(c_, e);
    if (fexlat::StartsWithPreposition(c_, Start(c_, g)) != 0) {
        // After a preposition the pronoun gets no role of its own. It is at most linked to the
        // subject it agrees with, and the referent passed on is that subject or 0.
        if (s_ >= 1 && AreItemsInAgreement(c_, s_, e) != 0) {
            fexlat::MarkGroupPairHeads(c_, Grp(c_, s_), g);
            if (!kindE1)
                PrefixPronounToToo(c_, e, s_);
        } else if (!kindE1) {
            PrefixPronounToToo(c_, e, 0);
        }
        return;
    }
    if (const std::int16_t v = FindVerbOfPronoun(c_, l_, f_, e); v >= 1) {
        std::int16_t a = s_;
        const std::int16_t vh = End(c_, v);
        // The subject is the first choice as referent. The clitic object of the verb replaces it
        // only if the subject is missing or disagrees; if there is no such clitic either, the test
        // below fails and the pronoun becomes an adverb.
        if ((a < 1 || AreItemsInAgreement(c_, a, e) == 0) && HasCliticPronoun(c_, vh, 'd') != 0) {
            const std::int16_t clitic = FindCliticPronoun(c_, vh, 'd');
            a = clitic >= 1 ? End(c_, Grp(c_, clitic)) : std::int16_t{0};
        }
        if (a >= 1 && AreItemsInAgreement(c_, a, e) != 0) {
            fexlat::MarkGroupPairHeads(c_, Grp(c_, a), g);
            if (Has(c_, a, Reading::M) && e < a) {
                PrefixPronounToToo(c_, e, s_);
                Single(c_, a, "@");
            }
            // A referent that is an object hands over its object sets and its codes 10 and 11. A
            // referent that is a subject gives fixed codes instead, 'P' and '0'.
            if (!In(w.subjects, a)) {
                if (In(w.directObjects, a))
                    SetAdd(w.directObjects, e);
                if (In(w.indirectObjects, a))
                    SetAdd(w.indirectObjects, e);
                SetCode(c_, e, 11, Code(c_, a, 11));
                SetCode(c_, e, 10, Code(c_, a, 10));
            } else {
                SetAdd(w.subjects, e);
                SetCode(c_, e, 11, 'P');
                SetCode(c_, e, 10, '0');
            }
        } else {
            RecodeAsAdverb(c_, e);
        }
        return;
    }
    if (s_ > 0 && s_ != e && AreItemsInAgreement(c_, s_, e) != 0) {
        fexlat::MarkGroupPairHeads(c_, Grp(c_, s_), g);
        // The pronoun takes the place of a subject pronoun that follows it. With e = 5 and s_ = 7,
        // item 7 is rendered "@" and currentSubject becomes 5.
        if (Has(c_, s_, Reading::M) && e < s_) {
            PrefixPronounToToo(c_, e, s_);
            Single(c_, s_, "@");
            w.currentSubject = e;
        }
        if (!In(w.subjects, e)) {
            SetAdd(w.subjects, e);
            SetCode(c_, e, 11, 'P');
            SetCode(c_, e, 10, '0');
        }
        return;
    }
    if (e == s_ && p_ != -1 && !kindE1) {
        PrefixPronounToToo(c_, e, 0);
        const std::int16_t sg = FindSubjectGroupBeforeVerb(c_, p_);
        const std::int16_t sh = sg >= 1 ? End(c_, sg) : std::int16_t{0};
        // The pronoun is itself the recorded subject here, so a second subject pronoun that agrees
        // with it is rendered "@", but only when its group comes after g.
        if (sg >= 1 && sg != g && sg > g && Has(c_, sh, Reading::M) &&
            AreItemsInAgreement(c_, sh, e) != 0)
            Single(c_, sh, "@");
        return;
    }
    if (!kindE1)
        PrefixPronounToToo(c_, e, 0);
}

} // namespace

// The hook runs before the range check, so it also sees bounds that the pass itself rejects. The
// pass needs 1 <= first <= last <= item count and returns without changes otherwise. The current
// subject and predicate must be set before the call, since they are read when the walker is built.
void TransferPronounHeads(TranslationContext &context, std::int16_t first, std::int16_t last) {
    if (auto &hook = TransferPassStandinHook())
        hook(context, first, last);
    if (context.lexColl == nullptr || first < 1 || last < first ||
        last > context.lexColl->GetCount())
        return;
    PronounHeads(context, first, last).Run();
}

} // namespace fexlat::clauses
