#include "clauses/word_order_transfer.h"

#include "clauses/clause_items.h"
#include "clauses/clause_relations.h"
#include "clauses/clause_workspace.h"
#include "clauses/infinitive_to.h"
#include "clauses/item_compatibility.h"
#include "clauses/pronoun_adverb_rules.h"
#include "clauses/transfer_standins.h"
#include "clauses/variant_access.h"
#include "clauses/verb_phrase_extents.h"
#include "clauses/word_order_moves.h"
#include "readings.h"
#include "rule_services.h"
#include "syntax/clitic_objects.h"
#include "syntax/complement_searches.h"
#include "syntax/coordination.h"
#include "syntax/governing_groups.h"
#include "syntax/group_scans.h"
#include "syntax/insertions.h"
#include "syntax/phrase_extents.h"
#include "syntax/rule_helpers.h"
#include "syntax/subject_finders.h"
#include "syntax/time_negation.h"
#include "syntax/verb_government.h"
#include "syntax/word_class_predicates.h"
#include "synthesis/adverb_placement.h"
#include "synthesis/articles.h"
#include "synthesis/auxiliary_words.h"
#include "synthesis/group_finishing.h"
#include "synthesis/negation.h"
#include "synthesis/predicates.h"
#include "synthesis/synthesis_helpers.h"
#include "synthesis/tag_chars.h"

#include "feframework/word_items.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace fexlat::clauses {

namespace {

using feframework::Term;
using feframework::TranslationVariant;
using feframework::VariantPart;
using syntax::Has;
using P = std::int16_t;

std::size_t U(int i) {
    return static_cast<std::size_t>(i);
}

// No walk over a clause takes more steps than the list has items.
constexpr int kMaxSteps = kItemEntries;

bool IsVerbLetter(unsigned char c) {
    return c == 'v' || c == 0xA3 || c == 0xEE || c == 0xEF || c == 'b' || c == 'y' || c == 'g';
}

P Head(TranslationContext &context, P group) {
    return group >= 1 ? EndOfGroup(context, group) : P{0};
}

P PhraseStartOf(TranslationContext &context, P item) {
    return item >= 1 && item <= kMaxItemPosition ? context.clauses.phraseStart[U(item)] : P{0};
}

P PhraseEndOf(TranslationContext &context, P item) {
    return item >= 1 && item <= kMaxItemPosition ? context.clauses.phraseEnd[U(item)] : P{0};
}

bool InSet(const PositionSet &set, P item) {
    return item >= 1 && SetFind(set, item) >= 0;
}

// The first item of the head's phrase that carries its content: leading prepositions, the
// items of a relative subject group of the verb and brackets or quotes are passed over. The
// head itself when nothing else qualifies.
P FirstContentOfPhrase(TranslationContext &context, P head, P last) {
    const P marked = FindMarkedSubjectGroup(context, head, last);
    const bool relative = marked >= 1 && IsRelativeGroup(context, marked) != 0;
    const P start = std::max<P>(PhraseStartOf(context, head), 1);
    for (P i = start; i <= last && i <= head; ++i) {
        if (Has(context, i, Reading::P))
            continue;
        if (relative && i >= StartOfGroup(context, marked) && i <= EndOfGroup(context, marked))
            continue;
        if (IsBracketOrQuoteChar(context, Code(context, i, 0)) != 0)
            continue;
        return i;
    }
    return head;
}

// The last group of the coordination that starts with the group, within the limit.
P LastConjunct(TranslationContext &context, P group, P limit) {
    P g = group;
    for (int step = 0; step < kMaxSteps; ++step) {
        const P next = FindNextConjunct(context, g, limit);
        if (next <= g)
            break;
        g = next;
    }
    return g;
}

// Remaps one stored position after a move; positions outside lo..hi stay.
struct Remap {
    P lo = 0;
    P hi = -1;
    std::array<P, kItemEntries> to{};
    P operator()(P old) const { return old >= lo && old <= hi ? to[U(old)] : old; }
};

void RemapSet(PositionSet &set, const Remap &remap) {
    const int n = std::min<int>(set.count, kSetCapacity);
    for (int k = 0; k < n; ++k)
        set.elements[U(k)] = remap(set.elements[U(k)]);
    std::sort(set.elements.begin(), set.elements.begin() + n);
}

void RemapList(RoleList &list, const Remap &remap) {
    const int n = std::min<int>(list.count, kRoleListCapacity);
    for (int k = 0; k < n; ++k)
        list.items[U(k)] = remap(list.items[U(k)]);
}

// The groups of lo..hi follow their items when each lies wholly inside the moved run or
// wholly inside the part it passed; a group cut by the move keeps its positions.
void RemapGroups(TranslationContext &context, const Remap &remap, P first, P last) {
    GroupTable &t = context.groups;
    const P gLo = GroupOfItem(context, remap.lo);
    const P gHi = GroupOfItem(context, remap.hi);
    if (gLo < 1 || gHi < gLo || StartOfGroup(context, gLo) != remap.lo ||
        EndOfGroup(context, gHi) != remap.hi)
        return;
    std::vector<std::pair<P, P>> spans;
    for (P g = gLo; g <= gHi; ++g) {
        const P s = StartOfGroup(context, g);
        const P e = EndOfGroup(context, g);
        const bool inRun = s >= first && e <= last;
        const bool outRun = e < first || s > last;
        if (!inRun && !outRun)
            return;
        spans.emplace_back(remap(s), remap(e));
    }
    std::sort(spans.begin(), spans.end());
    for (std::size_t k = 0; k < spans.size(); ++k)
        SetGroupSpan(context, P16(gLo + static_cast<int>(k)), spans[k].first, spans[k].second);
    (void)t;
}

// The English text of a part after its tag characters.
std::string AfterTags(TranslationContext &context, const VariantPart *part) {
    return part != nullptr ? std::string(SkipTagChars(context, part->text)) : std::string();
}

bool IsEmptyWord(TranslationContext &context, const VariantPart *part) {
    return part != nullptr && AfterTags(context, part) == "@";
}

// The item has a pronoun reading.
bool IsPronoun(TranslationContext &context, P item) {
    return Has(context, item, Reading::M);
}

// Empties the item's translation: its only variant becomes "@".
void Empty(TranslationContext &context, P item) {
    if (Term *term = ItemAt(context, item))
        term->SetSingleVariant(feframework::kLiteralParadigm, 0, "@");
}

} // namespace

int MoveInClause(TranslationContext &context, std::int16_t first, std::int16_t last,
                 std::int16_t target, std::int16_t from, std::int16_t to) {
    const P count = std::min<P>(Count(context), kMaxItemPosition);
    last = std::min(last, count);
    if (first < 1 || from < first || to > last || from > to || target < first ||
        target > last + 1 || (target >= from && target <= to + 1))
        return 0;
    const int length = to - from + 1;
    Remap remap;
    remap.lo = std::min(target, from);
    remap.hi = target < from ? to : P16(target - 1);
    for (int i = remap.lo; i <= remap.hi; ++i) {
        if (i >= from && i <= to)
            remap.to[U(i)] =
                P16(target < from ? target + (i - from) : target - length + (i - from));
        else
            remap.to[U(i)] = P16(target < from ? i + length : i - length);
    }
    Term *moved = ItemAt(context, from);
    MoveItem(context, target, from, to);
    if (moved == nullptr || ItemAt(context, remap(from)) != moved)
        return 0;
    ClauseWorkspace &w = context.clauses;
    for (PositionSet *set : {&w.predicateCandidates, &w.nominalCandidates, &w.subjects,
                             &w.assignedPredicates, &w.directObjects, &w.indirectObjects})
        RemapSet(*set, remap);
    if (w.currentSubject >= 1)
        w.currentSubject = remap(w.currentSubject);
    if (w.currentPredicate >= 1)
        w.currentPredicate = remap(w.currentPredicate);
    for (ClauseRecord &record : w.clauses) {
        RemapList(record.subjects, remap);
        RemapList(record.predicates, remap);
        RemapList(record.complements, remap);
    }
    RemapGroups(context, remap, from, to);
    return 1;
}

ClausePhrases SetClausePhraseExtents(TranslationContext &context, std::int16_t first,
                                     std::int16_t last) {
    ClausePhrases out;
    if (first < 1 || last < first)
        return out;
    const ClauseWorkspace &w = context.clauses;
    const P s = w.currentSubject;
    const P p = w.currentPredicate;
    if (p >= first && p <= last) {
        out.pe = PhraseStartOf(context, Head(context, GroupOfItem(context, p)));
        out.pEnd = std::max(PhraseEndOf(context, p), FindPhraseEnd(context, p, last));
    }
    if (s >= first && s <= last) {
        out.sStart = PhraseStartOf(context, Head(context, GroupOfItem(context, s)));
        // Over the subjects coordinated with S.
        P g = GroupOfItem(context, s);
        for (int step = 0; step < kMaxSteps; ++step) {
            const P next = FindNextConjunct(context, g, last);
            if (next <= g || FindPreviousConjunct(context, next, first) != g ||
                !InSet(w.subjects, Head(context, next)))
                break;
            g = next;
        }
        const P end = FindGroupPhraseEnd(context, g, last);
        out.sEnd = std::max(Head(context, GroupOfItem(context, end)), PhraseEndOf(context, s));
    }
    // The phrase ends of the clause's verbs, participles, adjectives and subjects, which the
    // moves of the next pass read.
    ExtendVerbPhraseEnds(context, GroupOfItem(context, first), GroupOfItem(context, last));
    return out;
}

namespace {

// The run of clitics or complements of the verb to be moved behind it.
struct Run {
    P cs = -1;
    P ce = -1;
    bool Exists() const { return cs >= 1 && ce >= cs; }
    void Clear() { cs = ce = -1; }
};

// The run that the object o of the verb gives: its clitic group and the groups coordinated
// with it, or failing that the verb's clitic of the other role.
Run ObjectRun(TranslationContext &context, P o, P e, P vx, unsigned char own, unsigned char other,
              P last) {
    Run run;
    const P og = GroupOfItem(context, o);
    if (og >= 1 && IsPronoun(context, Head(context, og)) &&
        (FindCliticPronoun(context, vx, own) == og || FindCliticPronoun(context, e, own) == og)) {
        run.cs = StartOfGroup(context, og);
        run.ce = FindGroupPhraseEnd(context, LastConjunct(context, og, last), last);
        return run;
    }
    P c = FindCliticPronoun(context, e, other);
    if (c < 1)
        c = FindCliticPronoun(context, vx, other);
    if (c >= 1) {
        run.cs = StartOfGroup(context, c);
        run.ce = EndOfGroup(context, c);
    }
    return run;
}

class VerbOrder {
public:
    VerbOrder(TranslationContext &context, P first, P last, ClausePhrases &phrases)
        : c_(context), f_(first), l_(last), ph_(phrases), s_(context.clauses.currentSubject),
          p_(context.clauses.currentPredicate) {}

    // Places the complements of the head of group g; the last group it handled.
    P Visit(P g);

private:
    void FollowChain();
    void PronounsInPhrase();
    void PlacePronoun(P x, P h, bool neighbour);
    bool MovePronounBehindInfinitive(P x, P h);
    void FindRun();
    void EmptyDoubledClitic();
    void FindFixedAdverb();
    void Move();
    P GroupStart(P g) const { return StartOfGroup(c_, g); }

    TranslationContext &c_;
    P f_, l_;
    ClausePhrases &ph_;
    P s_, p_;
    P g_ = 0, e_ = 0, ck_ = 0, vx_ = 0, vg_ = 0, ve_ = 0;
    Run run_;
    P adverb_ = -1, adverbTarget_ = -1;
};

void VerbOrder::FollowChain() {
    if (!CodeIn(c_, vx_, 18, "bB"))
        return;
    P i = FindInfinitiveComplement(c_, vx_, l_);
    for (int step = 0; step < kMaxSteps && i >= 1; ++step) {
        const P iv = FindGroupVerb(c_, i);
        if (iv < 1 || !CodeIn(c_, iv, 1, "Yz"))
            break;
        const TranslationVariant *preferred = GetPreferredVariant(c_, vx_);
        const VariantPart *part = GetPreferredPart(c_, vx_);
        const VariantPart *auxiliary =
            preferred != nullptr ? FindAuxiliaryPart(c_, preferred) : nullptr;
        if (HasOpenValencyCode(c_, vx_) == 0 &&
            (preferred == nullptr || FindDoOrModalPart(c_, preferred) != part) &&
            !(auxiliary != nullptr && auxiliary == part && AfterTags(c_, auxiliary) == "should"))
            break;
        const P a = Code(c_, iv, 1) == 'Y' ? i : FindDirectObjectGroup(c_, vx_);
        const P b = FindIndirectObjectGroup(c_, vx_, 0);
        if (HasOpenValencyCode(c_, vx_) != 0 || ((a < 1 || a == i) && (b < 1 || b == i))) {
            const P next = Head(c_, i);
            if (next <= vx_)
                break;
            vx_ = next;
            i = CodeIn(c_, vx_, 18, "bB") ? FindInfinitiveComplement(c_, vx_, l_) : P{0};
            continue;
        }
        // The infinitive keeps its own complements: the verb's phrase ends before it.
        const P end = P16(PhraseStartOf(c_, Head(c_, i)) - 1);
        if (end >= vx_ && vx_ <= kMaxItemPosition)
            c_.clauses.phraseEnd[U(vx_)] = end;
        break;
    }
}

// The pronouns inside the verb's phrase that the clause analysis gave no role: a pronoun
// before the verb group takes "too" and the mark of an object pronoun, one after it takes
// "to"; a plural pronoun joins its referent and, unless its rendering can be joined to the
// word it belongs to, goes behind the phrase it closes.
void VerbOrder::PronounsInPhrase() {
    const ClauseWorkspace &w = c_.clauses;
    const P neighbour = FindMarkedNeighbourGroup(c_, vx_);
    const P gFirst = GroupOfItem(c_, ck_);
    const P gLast = GroupOfItem(c_, std::min(ve_, l_));
    for (P x = gFirst; x >= 1 && x <= gLast; ++x) {
        const P h = Head(c_, x);
        const bool isNeighbour = neighbour >= 1 && x == neighbour;
        // A pronoun led by a preposition («à lui») is the preposition's, whether the group
        // pass put the two in one group or left the preposition a group of its own.
        if (!IsPronoun(c_, h) || Has(c_, GroupStart(x), Reading::P) ||
            IsPronounAfterPreposition(c_, h) != 0 || CodeIn(c_, h, 11, "DISA") ||
            (Code(c_, h, 11) == 'P' && !isNeighbour))
            continue;
        if ((Code(c_, h, 11) == 'F' && w.impersonalMode != 0) || Code(c_, h, 0) == 'o' ||
            (InSet(w.subjects, h) && !isNeighbour) || InSet(w.directObjects, h) ||
            InSet(w.indirectObjects, h) || CodeIn(c_, h, 10, "23"))
            continue;
        const Term *before = ItemAt(c_, h);
        PlacePronoun(x, h, isNeighbour);
        // A pronoun moved behind its phrase leaves the group list shorter here.
        if (ItemAt(c_, h) != before && x > gFirst)
            --x;
    }
}

// A pronoun of either case («tout», «rien») alone in its group between the verb and the
// infinitive the verb governs is the infinitive's object: the infinitive gets the "to" of the
// verb's construction (or loses its own after a modal) and the pronoun goes behind it, marked
// as an object («Ils veulent tout manger.» "They want to eat everything.").
bool VerbOrder::MovePronounBehindInfinitive(P x, P h) {
    if (Code(c_, h, 5) != '0' || GroupStart(x) != h || x <= vg_)
        return false;
    const P infinitive = FindInfinitiveAfterGroup(c_, x);
    if (infinitive < 1 || infinitive > l_ || RenderInfinitiveTo(c_, vg_, x) == 0)
        return false;
    if (MoveInClause(c_, f_, l_, P16(infinitive + 1), h, h) == 0)
        return true;
    // Moved behind the infinitive, the pronoun now stands at the infinitive's old place.
    SetCode(c_, infinitive, 10, '2');
    return true;
}

void VerbOrder::PlacePronoun(P x, P h, bool neighbour) {
    const P vgHead = Head(c_, vg_);
    if (IsPluralKindItem(c_, h) == 0 || HasEmptyTranslation(c_, h) != 0) {
        if (h < GroupStart(vg_)) {
            PrefixPronounToToo(c_, e_, -1);
            SetPluralSubcodeOfM(c_, h);
            SetCode(c_, h, 10, '2');
            if (IsSayVerb(c_, vgHead) != 0)
                RenderSayVerb(c_, vgHead);
        } else if (HasEmptyTranslation(c_, h) == 0 && MovePronounBehindInfinitive(x, h)) {
            // The pronoun is the object of the infinitive after it; nothing more to place.
        } else if (Code(c_, vgHead, 17) != '!' && HasEmptyTranslation(c_, h) == 0 &&
                   IsVerbComplementGroup(c_, vg_, x) == 0) {
            if (Term *first = ItemAt(c_, GroupStart(x)))
                first->PrependToAllVariants("to ");
        }
        return;
    }
    // The referent: the subject, or for a pronoun of kind e or 1 that disagrees with it the
    // verb's direct object.
    P r = s_;
    const bool kindE1 = IsKindEOr1Item(c_, h) != 0;
    if (kindE1 && (r < 1 || AreItemsInAgreement(c_, r, h) == 0)) {
        const P d = Head(c_, FindDirectObjectGroup(c_, vx_));
        if (d >= 1 && !Has(c_, d, Reading::V) && AreItemsInAgreement(c_, d, h) != 0)
            r = d;
    }
    const auto join = [&](P referent) {
        fexlat::MarkGroupPairHeads(c_, GroupOfItem(c_, referent), x);
        SetCode(c_, h, 11, referent == s_ ? 'P' : Code(c_, referent, 11));
        SetCode(c_, h, 10, referent == s_ ? '0' : Code(c_, referent, 10));
    };
    const bool agrees = r >= 1 && AreItemsInAgreement(c_, r, h) != 0;
    const P governing = FindGoverningPredicateGroup(c_, vx_);
    if (governing >= 1 && agrees) {
        join(r);
    } else if (GetVerbFormKind(c_, vx_, Code(c_, vx_, 3)) != 0) {
        if (agrees)
            join(r);
        else if (!kindE1)
            PrefixPronounToToo(c_, h, -1);
    } else {
        const P n = Head(c_, FindNominalGroupBetween(c_, vg_, governing));
        r = n >= 1 && AreItemsInAgreement(c_, n, h) != 0 ? n : P{-1};
        if (r >= 1) {
            fexlat::MarkGroupPairHeads(c_, GroupOfItem(c_, r), x);
            SetCode(c_, h, 11, 'P');
            SetCode(c_, h, 10, '0');
        }
    }
    // The referent's own pronoun is not said twice: the parts of h that repeat it go.
    if (r >= 1 && IsPronoun(c_, r)) {
        Term *own = ItemAt(c_, h);
        const Term *ref = ItemAt(c_, r);
        const P cls = GetItemWordClass(c_, r);
        for (P i = 0; own != nullptr && ref != nullptr && i < ref->GetCount(); ++i) {
            const VariantPart *last = FindLastPartOfClass(c_, cls, ref->Variant(i));
            if (last == nullptr || GetPartWordClass(c_, last) != cls)
                continue;
            for (P j = P16(own->GetCount() - 1); j >= 0; --j) {
                TranslationVariant *variant = own->Variant(j);
                VariantPart *firstPart =
                    variant != nullptr && variant->Count() > 0 ? variant->Part(0) : nullptr;
                if (firstPart == nullptr || firstPart->paradigm != last->paradigm ||
                    AfterTags(c_, firstPart) != AfterTags(c_, last))
                    continue;
                variant->RemovePart(firstPart);
                if (variant->Count() == 0)
                    own->RemoveVariant(variant);
            }
        }
        if (own != nullptr && own->GetCount() == 0) {
            Empty(c_, h);
            return;
        }
    }
    if (Code(c_, h, 11) != 'P')
        return;
    P y = FindVerbOfPronoun(c_, l_, f_, h);
    if (y < 1 && neighbour)
        y = vg_;
    const P limit = Head(c_, GroupOfItem(c_, std::min(ve_, l_)));
    P t = GroupOfItem(c_, FindPhraseEnd(c_, y >= 1 ? Head(c_, y) : h, limit));
    const P before = FindPrecedingVerbGroup(c_, GroupStart(x), Head(c_, t));
    if (y >= 1 && before > y && FindGoverningPredicateCandidateGroup(c_, Head(c_, before)) != y)
        t = y;
    if (t < 1 || (Code(c_, h, 4) == '1' && y >= 1 && RenderInfinitiveTo(c_, y, x) != 0))
        return;
    const P target = Head(c_, t);
    if (JoinTranslation(c_, target, h) == 0) {
        PrefixPronounToToo(c_, e_, s_);
        if (target != h)
            MoveInClause(c_, f_, l_, P16(target + 1), h, h);
    }
}

void VerbOrder::FindRun() {
    run_.Clear();
    const ClauseWorkspace &w = c_.clauses;
    const P gs = GroupStart(g_);
    const P vgs = GroupStart(vg_);
    const P vgHead = Head(c_, vg_);
    const auto inPlace = [&](P o) {
        return (o >= ck_ && o < gs) || (o >= PhraseStartOf(c_, vgHead) && o < vgs) ||
               (o > vgHead && o <= ve_);
    };
    const auto scan = [&](const PositionSet &set, unsigned char own, unsigned char other) {
        for (int k = 0; k < set.count && k < kSetCapacity; ++k) {
            const P o = set.elements[U(k)];
            if (!inPlace(o) || Code(c_, o, 10) != '3')
                continue;
            run_ = ObjectRun(c_, o, e_, vx_, own, other, l_);
            return;
        }
    };
    if (Code(c_, vx_, 17) == '!' && Code(c_, vx_, 7) == 0xEB &&
        (!CodeIn(c_, vx_, 18, "bB") || FindInfinitiveComplement(c_, vx_, l_) < 1 ||
         FindCliticPronoun(c_, vx_, 'd') >= 1))
        scan(w.directObjects, 'b', 'c');
    else if (Code(c_, e_, 22) == '!' && (Code(c_, e_, 9) == '0' || Code(c_, e_, 11) == '0'))
        scan(w.indirectObjects, 'c', 'b');
    if (run_.Exists() && IsInParenthetical(c_, run_.cs, f_, l_) != 0) {
        const P start = FindParentheticalStart(c_, run_.cs, f_, l_);
        const P end = FindParentheticalEnd(c_, run_.cs, f_, l_);
        if (start >= ck_ && end >= 1 && end <= ve_) {
            run_.ce = Head(c_, GroupOfItem(c_, end));
            run_.cs = GroupStart(GroupOfItem(c_, start));
        }
    }
    if (!run_.Exists()) {
        const P m = FindMarkedSubjectGroup(c_, vx_, l_);
        const P h = Head(c_, m);
        if (m >= 1 && h > ck_ && h < vx_ && IsPronoun(c_, h)) {
            run_.cs = GroupStart(m);
            run_.ce = h;
        }
    }
    // A run between the finite verb and the infinitive's phrase: the chain is cut back.
    if (run_.Exists() && run_.cs > e_ && run_.cs < PhraseStartOf(c_, Head(c_, vg_))) {
        ve_ = P16(PhraseStartOf(c_, Head(c_, vg_)) - 1);
        vx_ = e_;
        vg_ = g_;
    }
}

void VerbOrder::EmptyDoubledClitic() {
    const P l = FirstContentOfPhrase(c_, Head(c_, vg_), l_);
    if (l != ck_ && l < GroupStart(vg_) && ck_ < GroupStart(g_)) {
        if (run_.Exists() && IsPronoun(c_, run_.cs) && s_ >= 1 && IsPronoun(c_, s_) && p_ == e_ &&
            AreItemsInAgreement(c_, s_, run_.cs) != 0 && !CodeIn(c_, vx_, 25, "sSp")) {
            SetCode(c_, vx_, 25, 's');
            RenderAttachments(c_, vg_);
            Empty(c_, run_.cs);
            if (run_.cs < GroupStart(g_))
                ck_ = l;
            run_.Clear();
            return;
        }
        P hE = FindCliticPronoun(c_, e_, 'c');
        if (hE < 1)
            hE = FindCliticPronoun(c_, e_, 'b');
        P hV = FindCliticPronoun(c_, vx_, 'c');
        if (hV < 1)
            hV = FindCliticPronoun(c_, vx_, 'b');
        if (hE < 1) {
            ck_ = l;
            return;
        }
        if (hV < 1 || hV == hE)
            return;
        const P he = Head(c_, hE);
        const P hv = Head(c_, hV);
        if (IsEmptyWord(c_, GetPreferredPart(c_, he)) || IsEmptyWord(c_, GetPreferredPart(c_, hv)))
            return;
        if (CodeIn(c_, he, 11, "ID") && Code(c_, he, 11) == Code(c_, hv, 11) &&
            AreItemsInAgreement(c_, he, hv) != 0) {
            SetCode(c_, vx_, 25, 's');
            RenderAttachments(c_, vg_);
            Empty(c_, hv);
            if (run_.cs == hv || run_.cs == GroupStart(hV))
                run_.Clear();
        } else {
            Empty(c_, he);
            if (run_.cs == he || run_.cs == GroupStart(hE))
                run_.Clear();
            ck_ = l;
        }
        return;
    }
    if (ck_ >= GroupStart(g_))
        ck_ = l;
}

void VerbOrder::FindFixedAdverb() {
    adverb_ = adverbTarget_ = -1;
    const P a = FindAdverbGroupInPhrase(c_, e_, l_);
    if (a < 1)
        return;
    const P r = FindAdverbRunEnd(c_, a, l_);
    const P h = Head(c_, a);
    if (r < 1 || Head(c_, r) != GroupStart(a) || Code(c_, h, 5) == 'b' ||
        IsFixedAdverbTranslation(c_, h) == 0)
        return;
    // Down from the end of the verb phrase over the trailing time groups and adverbs.
    const P limit = std::min<P>(ve_, P16(c_.clauses.segmentEnd - 1));
    P x = GroupOfItem(c_, std::min(limit, l_));
    for (int step = 0; step < kMaxSteps && x > a; ++step, --x) {
        const P hx = Head(c_, x);
        if (IsTimeExpression(c_, hx) == 0 && !Has(c_, hx, Reading::D))
            break;
    }
    adverb_ = Head(c_, r);
    adverbTarget_ = x + 1 > GroupOfItem(c_, l_) ? P16(l_ + 1) : GroupStart(P16(x + 1));
}

// The position of the Term within the clause, -1 when it is not there.
P PositionOf(TranslationContext &context, const Term *term, P first, P last) {
    for (P i = first; term != nullptr && i <= last; ++i)
        if (ItemAt(context, i) == term)
            return i;
    return -1;
}

void VerbOrder::Move() {
    const P k = GroupOfItem(c_, ck_);
    const P gs = GroupStart(g_);
    const P vgs = GroupStart(vg_);
    const P target = P16(Head(c_, vg_) + 1);
    // The adverb and the item it goes before are found again by their Terms after the moves.
    const Term *adverb = adverb_ >= 1 ? ItemAt(c_, adverb_) : nullptr;
    const Term *before = adverbTarget_ >= 1 ? ItemAt(c_, adverbTarget_) : nullptr;
    const bool toEnd = adverbTarget_ == P16(l_ + 1);
    if (!run_.Exists()) {
        if (ck_ < gs)
            MoveInClause(c_, f_, l_, target, GroupStart(k), P16(gs - 1));
        else if (e_ < ck_ && ck_ < vgs)
            MoveInClause(c_, f_, l_, target, GroupStart(k), P16(vgs - 1));
    } else if (run_.ce < gs || run_.ce < vgs) {
        const P n = run_.ce < gs ? P16(gs - run_.ce) : P16(vgs - run_.ce);
        const P cs = run_.cs;
        if (MoveInClause(c_, f_, l_, target, GroupStart(GroupOfItem(c_, run_.cs)),
                         Head(c_, GroupOfItem(c_, run_.ce))) != 0) {
            // What stood before the run in the verb's phrase follows it behind the verb.
            const P m = ck_ < cs ? P16(cs - ck_) : P16(n - 1);
            if (m >= 1)
                MoveInClause(c_, f_, l_, target, ck_, P16(ck_ + m - 1));
        }
    } else if (run_.cs > Head(c_, vg_)) {
        const P n = ck_ <= gs ? P16(gs - GroupStart(k)) : P16(vgs - GroupStart(k));
        int moved = 0;
        if (ck_ < gs)
            moved = MoveInClause(c_, f_, l_, target, GroupStart(k), P16(gs - 1));
        else if (e_ < ck_ && ck_ < vgs)
            moved = MoveInClause(c_, f_, l_, target, GroupStart(k), P16(vgs - 1));
        // The run goes right behind the verb, in front of what was moved there.
        MoveInClause(c_, f_, l_, P16(target - (moved != 0 ? n : 0)),
                     GroupStart(GroupOfItem(c_, run_.cs)), Head(c_, GroupOfItem(c_, run_.ce)));
    }
    if (adverb != nullptr && (before != nullptr || toEnd)) {
        const P a = PositionOf(c_, adverb, f_, l_);
        const P b = toEnd ? P16(l_ + 1) : PositionOf(c_, before, f_, l_);
        if (a >= 1 && b >= 1)
            MoveInClause(c_, f_, l_, b, a, a);
    }
}

P VerbOrder::Visit(P g) {
    g_ = g;
    e_ = Head(c_, g);
    if (!IsVerbLetter(Code(c_, e_, 0)))
        return g;
    ck_ = FirstContentOfPhrase(c_, e_, l_);
    vx_ = e_;
    FollowChain();
    vg_ = GroupOfItem(c_, vx_);
    ve_ = std::max(PhraseEndOf(c_, vx_), vx_);
    if (p_ == e_) {
        ph_.pe = ck_;
        ph_.pEnd = ve_;
    }
    PronounsInPhrase();
    FindRun();
    EmptyDoubledClitic();
    FindFixedAdverb();
    Move();
    const P after = GroupOfItem(c_, std::min(ve_, l_));
    return after > g ? after : g;
}

} // namespace

void OrderWordsAroundVerbs(TranslationContext &context, std::int16_t first, std::int16_t last,
                           ClausePhrases &phrases) {
    if (first < 1 || last < first)
        return;
    VerbOrder order(context, first, last, phrases);
    const P gL = GroupOfItem(context, last);
    for (P g = GroupOfItem(context, first); g >= 1 && g <= gL; ++g)
        g = order.Visit(g);
}

namespace {

// The part of the verb's variant that a question puts in front of its subject: the do- or
// modal part, else the auxiliary part, else the main-verb part; of a do- or modal part and an
// auxiliary part, the earlier.
VariantPart *PartToFront(TranslationContext &context, const TranslationVariant *variant) {
    VariantPart *doOrModal = FindDoOrModalPart(context, variant);
    VariantPart *auxiliary = FindAuxiliaryPart(context, variant);
    if (doOrModal != nullptr && auxiliary != nullptr) {
        for (std::int16_t i = 0; i < variant->Count(); ++i)
            if (variant->Part(i) == doOrModal || variant->Part(i) == auxiliary)
                return variant->Part(i);
    }
    if (doOrModal != nullptr)
        return doOrModal;
    if (auxiliary != nullptr)
        return auxiliary;
    return FindMainVerbPart(context, variant);
}

// Puts the English auxiliary of the verb, or its whole fronted part, in front of the item's
// first variant; a "not" after the auxiliary stays behind the subject ("Is he not big?", "Do
// they not eat?": "Is not he big?" is no English). 1 when something was put there.
int FrontAuxiliary(TranslationContext &context, P verb, P front) {
    Term *verbTerm = ItemAt(context, verb);
    Term *frontTerm = ItemAt(context, front);
    TranslationVariant *variant = GetPreferredVariant(context, verb);
    if (verbTerm == nullptr || frontTerm == nullptr || variant == nullptr ||
        frontTerm->GetCount() == 0)
        return 0;
    VariantPart *part = PartToFront(context, variant);
    if (part == nullptr)
        return 0;
    const char *tagsEnd = SkipTagChars(context, part->text);
    const std::string tags(part->text, static_cast<std::size_t>(tagsEnd - part->text));
    const std::string text(tagsEnd);
    if (FindAuxiliaryWord(text.c_str()) != nullptr) {
        std::size_t n = text.find(' ');
        if (n == std::string::npos)
            n = text.size();
        const std::string word = text.substr(0, n);
        const std::string rest = n < text.size() ? text.substr(n + 1) : std::string();
        frontTerm->AddPartAt(0, feframework::kLiteralParadigm, 0, word.c_str(), 0);
        if (rest.empty() && part->paradigm == feframework::kLiteralParadigm) {
            variant->RemovePart(part);
        } else {
            const std::string kept = tags + rest;
            std::strncpy(part->text, kept.c_str(), feframework::kText86);
            part->text[feframework::kText86] = 0;
        }
    } else if (part->paradigm == feframework::kLiteralParadigm && text.size() > 4 &&
               text.compare(text.size() - 4, 4, " not") == 0) {
        // A negated do-part ("do not") goes to the front without its "not".
        const std::string word = text.substr(0, text.size() - 4);
        frontTerm->AddPartAt(0, feframework::kLiteralParadigm, 0, word.c_str(), 0);
        const std::string kept = tags + "not";
        std::strncpy(part->text, kept.c_str(), feframework::kText86);
        part->text[feframework::kText86] = 0;
    } else {
        frontTerm->AddPartAt(0, part->paradigm, part->formCode, text.c_str(), 0);
        variant->RemovePart(part);
    }
    if (variant->Count() == 0)
        verbTerm->RemoveVariant(variant);
    if (verbTerm->GetCount() == 0)
        verbTerm->SetSingleVariant(feframework::kLiteralParadigm, 0, "@");
    return 1;
}

// The variant's main verb is an English verb form, not a literal (an unknown word).
bool IsEnglishVerb(TranslationContext &context, const TranslationVariant *variant) {
    const VariantPart *main = FindMainVerbPart(context, variant);
    return main != nullptr && main->paradigm != feframework::kLiteralParadigm &&
           GetPartWordClass(context, main) == VerbClass();
}

bool EndsWithQuestionMark(TranslationContext &context) {
    const P end = context.clauses.segmentEnd;
    const Term *term = ItemAt(context, end);
    return term != nullptr &&
           (Code(context, end, 0) == '?' || std::strcmp(term->text.data(), "?") == 0);
}

} // namespace

void InvertSubjectAndVerb(TranslationContext &context, std::int16_t first, std::int16_t last,
                          ClausePhrases &phrases) {
    if (first < 1 || last < first)
        return;
    ClauseWorkspace &w = context.clauses;
    const P gL = GroupOfItem(context, last);
    for (P g = GroupOfItem(context, first); g >= 1 && g <= gL; ++g) {
        const P h = Head(context, g);
        const P s = w.currentSubject;
        const P p = w.currentPredicate;
        if (h < 1 || h != s)
            continue;
        const P pe = phrases.pe;
        if (Code(context, h, 11) != 'P' && Code(context, h, 15) != '?' &&
            FindInClauseSubjects(context, w.currentClause, h) >= 0 && pe > 0 &&
            pe < PhraseStartOf(context, h) && phrases.pEnd < PhraseEndOf(context, h) &&
            phrases.sStart >= 1 && phrases.sEnd >= phrases.sStart) {
            // The subject phrase, with the insertion that holds it, goes before the predicate.
            P start = phrases.sStart;
            P end = phrases.sEnd;
            if (IsInParenthetical(context, end, first, last) != 0) {
                const P e = FindParentheticalEnd(context, end, first, last);
                end = e >= end ? e : end;
            }
            if (IsInParenthetical(context, start, first, last) != 0) {
                const P b = FindParentheticalStart(context, start, first, last);
                start = b >= 1 && b <= start ? b : start;
            }
            if (MoveInClause(context, first, last, pe, start, end) != 0) {
                const P moved = P16(end - start + 1);
                phrases.sStart = pe;
                phrases.sEnd = P16(pe + moved - 1);
                phrases.pe = P16(pe + moved);
                phrases.pEnd = P16(phrases.pEnd + moved);
                g = GroupOfItem(context, phrases.sEnd);
            }
            continue;
        }
        // A subject the analysis marked as asked may follow its verb without the inversion
        // mark of a pronoun («Où travaille ton père ?»); a question gives it that mark below.
        const bool askedAfterVerb = Code(context, h, 15) == '?' && pe >= 1 && pe < h;
        if ((Code(context, h, 9) != '-' && !askedAfterVerb) || IsRelativeGroup(context, g) != 0)
            continue;
        const ClauseRecord *record = RecordOf(context, w.currentClause);
        // A question clause, or an inverted subject that the subject analysis marked as asked:
        // behind a question adverb («Où habitez-vous ?») the clause kinds count the clause as
        // a statement, since the adverb opens it.
        const bool question =
            EndsWithQuestionMark(context) &&
            (w.questionClause == w.currentClause || (record != nullptr && record->kind == 3) ||
             Code(context, h, 15) == '?');
        const bool fronted = Code(context, h, 11) == 'P' && p >= 1 && h < p;
        const bool inverted =
            IsInvertedClause(context) != 0 &&
            IsInversionAdverb(context, FindFirstContentItem(context, first, last)) != 0;
        if (!(question || fronted || inverted) || pe < 1 || !Has(context, pe, Reading::V) ||
            (Code(context, h, 9) != '-' && !question))
            continue;
        // The question's verb group asks with "do" only before a subject marked inverted.
        if (askedAfterVerb)
            SetCode(context, h, 9, '-');
        // A verb with neither auxiliary nor do- or modal part asks with do-support first.
        if (const TranslationVariant *variant = GetPreferredVariant(context, pe);
            variant != nullptr && FindDoOrModalPart(context, variant) == nullptr &&
            FindAuxiliaryPart(context, variant) == nullptr && IsEnglishVerb(context, variant))
            RenderQuestionVerbGroup(context, GroupOfItem(context, pe), g);
        if (FrontAuxiliary(context, pe, StartOfGroup(context, g)) == 0)
            continue;
        if (pe < h) {
            // The subject group and its conjuncts go in front of the verb.
            const P end = Head(
                context, GroupOfItem(context, FindGroupPhraseEnd(
                                                  context, LastConjunct(context, g, last), last)));
            const P start = StartOfGroup(context, g);
            if (MoveInClause(context, first, last, pe, start, end) != 0)
                g = GroupOfItem(context, P16(pe + (end - start)));
        }
    }
}

void AddToBeforeMarkedPronouns(TranslationContext &context, std::int16_t first, std::int16_t last) {
    if (first < 1 || last < first)
        return;
    last = std::min<P>(last, std::min<P>(Count(context), kMaxItemPosition));
    const auto ownPart = [&](P item) {
        return FindPartOfClass(context, item, GetItemWordClass(context, item));
    };
    const auto leadingPreposition = [&](P item) {
        const P g = GroupOfItem(context, item);
        return g >= 1 && StartOfGroup(context, g) < item &&
               Has(context, StartOfGroup(context, g), Reading::P);
    };
    for (P m = first; m <= last; ++m) {
        if (!IsPronoun(context, m) || Code(context, m, 10) != '2' ||
            CodeIn(context, m, 11, "DISPAF") || Has(context, m, Reading::P))
            continue;
        const VariantPart *own = ownPart(m);
        if (own == nullptr || IsEmptyWord(context, own) || leadingPreposition(m))
            continue;
        P before = -1;
        for (P i = P16(m - 1); i >= first; --i) {
            const VariantPart *part = ownPart(i);
            if (part != nullptr && !IsEmptyWord(context, part)) {
                before = i;
                break;
            }
        }
        if (before < 1)
            continue;
        const unsigned char letter = Code(context, before, 0);
        if (IsVerbLetter(letter) || letter == 'p' || letter == 't' || leadingPreposition(before) ||
            Has(context, before, Reading::P))
            continue;
        if (Term *term = ItemAt(context, m); term != nullptr && term->GetCount() > 0)
            term->PrependToVariant(0, "to ");
    }
}

} // namespace fexlat::clauses
