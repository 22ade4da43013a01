/*
 * Works out what a French participle or adjective after its noun governs and which English shape
 * it takes: moved before the noun, left in place, rendered as a verb group or as a relative
 * clause. The complement step records the objects it finds in the clause's object sets and marks
 * them in codes 11, 17 and 22. The placement step reads those marks, so it sees these objects only
 * if the complement step ran before it. Groups and item positions are separate numberings, and a
 * move rewrites the position sets, clause record and phrase start so that both still fit.
 */
#include "clauses/participles.h"

#include "agreement.h"
#include "clauses/analysis_support.h"
#include "clauses/clause_items.h"
#include "clauses/clause_relations.h"
#include "clauses/clause_workspace.h"
#include "clauses/item_compatibility.h"
#include "clauses/rule_library_standins.h"
#include "clauses/variant_access.h"
#include "clauses/word_order_moves.h"
#include "keep_readings.h"
#include "readings.h"
#include "synthesis/articles.h"
#include "synthesis/group_finishing.h"
#include "synthesis/imperatives.h"
#include "synthesis/predicates.h"
#include "synthesis/prepositions.h"
#include "synthesis/synthesis_helpers.h"
#include "synthesis/verb_links.h"

#include "feframework/word_items.h"

#include <cstring>

namespace fexlat::clauses {

namespace {

using support::Cls;
using support::Conjuncts;
using support::End;
using support::Grp;
using support::Has;
using support::In;
using support::Start;

// Values of code 11 that mean an item already has its role. Such an item is passed over as an
// object, and a participle that has one is neither moved nor chained.
constexpr const char *kSettledRoles = "DISPAF";
// The same roles plus 'H'. This list is used where a detached participle is about to be rendered
// as the verb of its noun, for that noun and its first conjunct.
constexpr const char *kSettledRolesH = "DISPAFH";
// Values of code 0 that let an item be tried as an object. The hex escape ends before 'm' because
// that is no hex digit; a letter from a to f placed right after it would be read as part of the
// escape.
constexpr const char *kObjectClasses = "n\xAFmhta";

// A participle chain never holds more groups than a coordination.
constexpr int kMaxChain = kMaxConjuncts;

// Item positions start at 1, so 0, which callers use for a missing item, simply lacks the feature
// and is not looked up.
bool HasFeature01(TranslationContext &context, std::int16_t x) {
    return x >= 1 && ReadingFeatureV0Is1(context, x) != 0;
}

bool HasBracketOrQuoteClass(const TranslationContext &context, std::int16_t x) {
    return x >= 1 && IsBracketOrQuoteChar(context, Code(context, x, 0)) != 0;
}

bool Settled(const TranslationContext &context, std::int16_t x, const char *roles) {
    return CodeIn(context, x, 11, roles);
}

// The English verb group of the participle group with the participle's own features.
void BuildParticipleGroup(TranslationContext &context, std::int16_t g, std::int16_t x) {
    const synthesis::ItemFeatures f = synthesis::FeaturesOf(context, x);
    BuildEnglishVerbGroup(context, g, f.number, f.gender, f.verb);
}

// The participle's rendering has an auxiliary or a do-or-modal part of its own (one that is
// not the main verb of x's preferred variant).
bool HasOwnAuxiliary(TranslationContext &context, std::int16_t group, std::int16_t x) {
    // The group's verb may be an item other than x. When it is x itself, a main verb that is also
    // found as the auxiliary or modal is not counted as an auxiliary.
    const std::int16_t verb = FindGroupVerb(context, group);
    if (verb < 1)
        return false;
    const feframework::TranslationVariant *variant = GetPreferredVariant(context, verb);
    if (variant == nullptr)
        return false;
    // The parts are compared by address, not by text. If x has no preferred variant, main stays
    // null and an auxiliary or modal part that is found counts as the group's own.
    const feframework::TranslationVariant *own = GetPreferredVariant(context, x);
    const feframework::VariantPart *main =
        own != nullptr ? FindMainVerbPart(context, own) : nullptr;
    const feframework::VariantPart *aux = FindAuxiliaryPart(context, variant);
    const feframework::VariantPart *modal = FindDoOrModalPart(context, variant);
    return (aux != nullptr && aux != main) || (modal != nullptr && modal != main);
}

} // namespace

// Looks left for an agreeing item, then tries three kinds of object in turn: direct, through a
// preposition, and the one found after the verb. Each success gives the object its role and puts a
// mark on x, while the KeepReading calls narrow x on the way. What is left of x's readings at the
// end decides between a verb group and an adjective.
void TransferParticipleComplements(TranslationContext &context, std::int16_t g, std::int16_t first,
                                   std::int16_t last) {
    const std::int16_t x = End(context, g);
    const std::int16_t gFirst = GroupOfItem(context, first);
    const std::int16_t gLast = GroupOfItem(context, last);
    if (x < 1 || gFirst < 1)
        return;
    // Agreement is tested on the adjective reading when x has one, otherwise on the participle
    // reading.
    const unsigned char asLetter = Has(context, x, Reading::A) ? 'a' : 'e';
    bool agrees = false;
    // The walk goes from the nearest group back to the group of the first item and ends at the
    // first agreement. Only the fact of agreement is used afterwards; the noun itself is not
    // remembered.
    for (std::int16_t i = P16(g - 1); i >= gFirst && !agrees; i = P16(i - 1)) {
        const std::int16_t y = End(context, i);
        agrees = (Has(context, y, Reading::N) || Has(context, y, Reading::A) ||
                  Has(context, y, Reading::E)) &&
                 CheckAgreement(context, y, 'n', x, asLetter, 0) != 0;
    }
    if (!agrees)
        return;
    const bool f01 = HasFeature01(context, x);
    // With neither the participle reading nor the feature, x can take no object here, so it is
    // settled as an adjective at once.
    if (!Has(context, x, Reading::E) && !f01) {
        KeepReadingA(context, x);
        return;
    }
    ClauseWorkspace &w = context.clauses;
    // The direct object of a participle that takes one.
    if (f01 && ReadingFeature(context, x, Reading::E, 4) != '0') {
        // The first group that passes the general check decides. The search ends there even when
        // the check against x or the link fails, so a later group is not tried in its place.
        for (std::int16_t j = P16(g + 1); j <= gLast; j = P16(j + 1)) {
            const std::int16_t y = End(context, j);
            if (!CodeIn(context, y, 0, kObjectClasses) || CanBeDirectObject(context, y, -1) == 0 ||
                Settled(context, y, kSettledRoles))
                continue;
            // The verb reading is fixed before the second check, which asks about this verb in
            // particular where the first check passed -1.
            KeepReadingV(context, x);
            // The role, the set entry and the mark on x are written together and only after the
            // link was rendered, so a failed link leaves no half-recorded object.
            if (CanBeDirectObject(context, y, x) != 0 && RenderVerbObjectLink(context, g, j) != 0) {
                SetAdd(w.directObjects, y);
                SetCode(context, y, 11, 'D');
                SetCode(context, x, 17, '!');
            }
            break;
        }
    }
    // An indirect object through a preposition.
    for (std::int16_t j = P16(g + 1); j <= gLast; j = P16(j + 1)) {
        // Both ways through the body end in a break, so the group right after the participle is
        // the one examined.
        const std::int16_t y = End(context, j);
        const std::int16_t f = Start(context, j);
        if (CodeIn(context, y, 0, kObjectClasses) && Has(context, f, Reading::P) &&
            !Settled(context, y, kSettledRoles) &&
            FindVerbGoverningComplement(context, x, y) != 0) {
            // When x has both readings the participle reading wins; the verb reading is kept only
            // in its absence.
            if (Has(context, x, Reading::E))
                KeepReadingE(context, x);
            else
                KeepReadingV(context, x);
            if (RenderVerbClauseLink(context, g, j) != 0) {
                SetAdd(w.indirectObjects, y);
                SetCode(context, y, 11, 'I');
                SetCode(context, x, 22, '!');
            }
            break;
        }
        // No object is recorded here, yet a following group whose first item has 'e' in code 4
        // still settles x as a participle.
        if (Has(context, x, Reading::E) && Code(context, f, 4) == 'e')
            KeepReadingE(context, x);
        break;
    }
    // An object after the verb.
    if (const std::int16_t j = FindObjectGroupAfterVerb(context, x, first, last); j > 0) {
        const std::int16_t y = End(context, j);
        // A group that one of the steps above recorded has role 'D' or 'I' by now, so this test
        // also keeps it from being linked a second time.
        if (!Settled(context, y, kSettledRoles) && !Has(context, y, Reading::V)) {
            if (Has(context, x, Reading::E))
                KeepReadingE(context, x);
            else if (Has(context, x, Reading::V))
                KeepReadingV(context, x);
            if (RenderVerbClauseLink(context, g, j) != 0) {
                SetAdd(w.indirectObjects, y);
                SetCode(context, y, 11, 'I');
                SetCode(context, x, 22, '!');
            }
        }
    }
    // Asked last, because the steps above may have reduced x to one reading. An x that is still
    // ambiguous becomes an adjective if it can be one; otherwise it is left as it is.
    if (IsAmbiguous(context, x) == 0) {
        BuildParticipleGroup(context, g, x);
    } else if (Has(context, x, Reading::A)) {
        KeepReadingA(context, x);
        // For an adjective the object is recorded without rendering a link, unlike in the verb
        // cases above.
        const std::int16_t j = FindObjectGroupAfterVerb(context, x, first, last);
        const std::int16_t y = j > 0 ? End(context, j) : std::int16_t{0};
        if (y >= 1 && !Settled(context, y, kSettledRoles)) {
            SetAdd(w.indirectObjects, y);
            SetCode(context, y, 11, 'I');
            SetCode(context, x, 22, '!');
        }
    }
}

namespace {

// The state of one decision on a postposed participle.
class PostposedParticiple {
public:
    // x_ is read once, here. MoveBeforeNoun shifts items and would make it stale, so Run returns
    // straight after a move.
    PostposedParticiple(TranslationContext &context, std::int16_t n, std::int16_t p,
                        std::int16_t first, std::int16_t last)
        : c_(context), n_(n), p_(p), f_(first), l_(last), x_(End(context, p)) {}

    std::int16_t Run();

private:
    bool ClauseEndFlag() const;
    bool Qualifies(std::int16_t n, std::int16_t l) const;
    // The chain stops at group c (end item xc, next conjunct b).
    bool ChainStops(std::int16_t c, std::int16_t b) const;
    bool MayMoveBefore(std::int16_t c, std::int16_t b) const;
    std::int16_t MoveBeforeNoun(std::int16_t c);

    TranslationContext &c_;
    // n_ and p_ are group numbers, while f_ and l_ are item positions. Run may replace n_ by
    // another noun group or by 0 for none; the other fields keep their values.
    std::int16_t n_;
    std::int16_t p_;
    std::int16_t f_;
    std::int16_t l_;
    std::int16_t x_;
};

// Tells whether the participle closes the clause, which forbids moving it. The last item must lie
// in group p_ or p_ + 1, and a following group must be a comma, bracket or quote. With p_ = 4, a
// clause ending in group 5 passes if that group is a comma, and one ending in group 6 fails. A
// clause that ends at the last boundary never qualifies.
bool PostposedParticiple::ClauseEndFlag() const {
    const std::int16_t q = GroupOfItem(c_, l_);
    const ClauseWorkspace &w = c_.clauses;
    if (End(c_, q) == BoundaryAt(c_, w.boundaryCount - 1) || (q != p_ && q != p_ + 1))
        return false;
    if (q == p_ + 1 && Cls(c_, End(c_, q)) != ',' && !HasBracketOrQuoteClass(c_, End(c_, q)))
        return false;
    // With a predicate in the clause, the answer rests on its being a short inserted clause;
    // without one, the position alone is enough.
    if (w.currentPredicate >= 1)
        return IsShortInsertedClause(c_, f_, l_) != 0;
    return true;
}

// The noun qualifies if it agrees with x_, stands before the phrase of x_ and is not contradicted
// by l, the governing group found for x_. An l of 0 means none was found and leaves the choice to
// n_.
bool PostposedParticiple::Qualifies(std::int16_t n, std::int16_t l) const {
    if (n_ < 1)
        return false;
    return (Has(c_, n, Reading::N) || HasReadingH(c_, n) != 0 || Has(c_, n, Reading::M) ||
            IsTimeExpression(c_, n) != 0) &&
           AreItemsInAgreement(c_, n, x_) != 0 && (l == 0 || l == n_) &&
           n < syntax::PhraseStart(c_, x_);
}

// False means that the chain may grow from c to b. That needs a bare participle at c, b later than
// c with c as its previous conjunct, and nothing but separators between them. Because b > c holds
// whenever the answer is false, the chain moves forward at each step of the caller's loop.
bool PostposedParticiple::ChainStops(std::int16_t c, std::int16_t b) const {
    const std::int16_t xc = End(c_, c);
    const std::int16_t gL = GroupOfItem(c_, l_);
    // For the last group of the sentence there is no neighbour, and 0 makes the tests on e1 and f1
    // fail harmlessly.
    const std::int16_t e1 = c < c_.groups.count ? End(c_, P16(c + 1)) : std::int16_t{0};
    const std::int16_t f1 = c < c_.groups.count ? Start(c_, P16(c + 1)) : std::int16_t{0};
    if (Code(c_, xc, 17) == '!' || Code(c_, xc, 22) == '!' || HasOwnAuxiliary(c_, c, xc))
        return true;
    if (CodeIn(c_, xc, 25, "sS") || CodeIn(c_, xc, 26, "nhaes") || Settled(c_, xc, kSettledRoles) ||
        CodeIn(c_, xc, 18, "bB"))
        return true;
    // A phrase that ends beyond the participle has words depending on it, and the chain must not
    // cut them off.
    if (FindGroupPhraseEnd(c_, c, l_) != xc)
        return true;
    if (Has(c_, e1, Reading::C) && (IsQueItem(c_, e1) != 0 || (Code(c_, e1, 3) == 'c' && b != c)))
        return true;
    const bool passiveLike =
        Has(c_, xc, Reading::E) || (HasFeature01(c_, xc) && Code(c_, xc, 25) == 'p');
    // After a passive-like participle a prepositional group normally stops the chain. One with 'd'
    // in code 4 does so only when it is the participle's indirect object.
    if (passiveLike && c != gL &&
        (Has(c_, e1, Reading::D) ||
         (Has(c_, f1, Reading::P) &&
          (Code(c_, f1, 4) != 'd' || P16(c + 1) == FindIndirectObjectGroup(c_, xc, 0)))))
        return true;
    if (c >= b || FindPreviousConjunct(c_, b, f_) != c)
        return true;
    // With c = 4 and b = 6, group 5 alone is checked and must be a separator or a plain
    // coordinator. With b = c + 1 there is nothing to check.
    for (std::int16_t k = P16(c + 1); k < b; k = P16(k + 1)) {
        const std::int16_t y = End(c_, k);
        const bool plainCoordinator =
            Cls(c_, y) == 'c' && IsQueItem(c_, y) == 0 && Code(c_, y, 3) != 'c';
        if (!CodeIn(c_, y, 0, ",dk") && !plainCoordinator)
            return true;
    }
    return false;
}

// Asks of the chain's last group whether it is bare enough to stand before a noun: no object, no
// auxiliary, no settled role and nothing hanging on it. The tests resemble those of ChainStops and
// share their code lists, so a change to one list probably concerns the other.
bool PostposedParticiple::MayMoveBefore(std::int16_t c, std::int16_t b) const {
    const std::int16_t xc = End(c_, c);
    const std::int16_t gL = GroupOfItem(c_, l_);
    const std::int16_t e1 = c < c_.groups.count ? End(c_, P16(c + 1)) : std::int16_t{0};
    const std::int16_t f1 = c < c_.groups.count ? Start(c_, P16(c + 1)) : std::int16_t{0};
    if (Code(c_, xc, 17) == '!' || Code(c_, xc, 22) == '!' || HasOwnAuxiliary(c_, c, xc))
        return false;
    if (CodeIn(c_, xc, 25, "sS") || CodeIn(c_, xc, 26, "nhaes") || Settled(c_, xc, kSettledRoles) ||
        CodeIn(c_, xc, 18, "bB"))
        return false;
    // A coordinator with 'c' in code 3 blocks the move only if a conjunct follows, that is, when b
    // lies beyond c.
    if (c < gL && Cls(c_, e1) == 'c' &&
        (IsQueItem(c_, e1) != 0 || (Code(c_, e1, 3) == 'c' && c < b)))
        return false;
    const bool passiveLike =
        Has(c_, xc, Reading::E) || (HasFeature01(c_, xc) && Code(c_, xc, 25) == 'p');
    if (passiveLike && c < gL) {
        // Here a time expression also keeps the participle behind the noun, a test that ChainStops
        // does not make.
        if (Has(c_, e1, Reading::D) || IsTimeExpression(c_, e1) != 0)
            return false;
        if (Has(c_, f1, Reading::P) &&
            !(Code(c_, f1, 4) == 'd' && P16(c + 1) != FindIndirectObjectGroup(c_, xc, 0)))
            return false;
    }
    return FindGroupPhraseEnd(c_, c, l_) == xc;
}

// Moves the participle chain P..C in front of the noun of group N ("un chat endormi" "a
// sleeping cat"): the noun's roles follow it to its new place, and the indefinite article is
// chosen again for the new first word. A move that would leave the clause is refused.
std::int16_t PostposedParticiple::MoveBeforeNoun(std::int16_t c) {
    // For "un chat endormi" as items 3, 4 and 5, n is 4 and both from and to are 5. After the move
    // the participle is item 4, the noun is item 5, and the noun group spans 3 to 5.
    const std::int16_t n = End(c_, n_);
    const std::int16_t from = Start(c_, p_);
    const std::int16_t to = End(c_, c);
    // The noun must stand directly before the participle group and the whole stretch must lie
    // inside the clause. Returning p_ tells the caller to go on as if no move had been tried.
    if (n < f_ || to > l_ || from <= n || n_ + 1 != p_ || c - n_ > kMaxChain)
        return p_;
    ClauseWorkspace &w = c_.clauses;
    // The noun's places in the sets are looked up before the move; afterwards position n holds a
    // different item.
    const std::int16_t nominal = SetFind(w.nominalCandidates, n);
    const std::int16_t subject = SetFind(w.subjects, n);
    const std::int16_t direct = SetFind(w.directObjects, n);
    const std::int16_t indirect = SetFind(w.indirectObjects, n);
    ClauseRecord *record = RecordOf(c_, w.currentClause);
    const std::int16_t inRecord = record != nullptr ? record->subjects.Find(n) : std::int16_t{-1};
    // The phrase start is saved for the same reason, since the table is indexed by item position.
    const std::int16_t start = syntax::PhraseStart(c_, n);
    const bool wasSubject = w.currentSubject == n;
    // The chain's heads are put into their modifier form and their attachments rendered while the
    // groups still exist; they are deleted further down.
    for (std::int16_t g = P16(n_ + 1); g <= c; g = P16(g + 1)) {
        const std::int16_t head = End(c_, g);
        // The participle reading is tested first, so an item that also has the feature takes
        // subcode 4 and not 5.
        if (Has(c_, head, Reading::E))
            fexlat::SetSubcodeOfClass(c_, head, synthesis::VerbBase(), 4);
        else if (HasFeature01(c_, head))
            fexlat::SetSubcodeOfClass(c_, head, synthesis::VerbBase(), 5);
        fexlat::RenderAttachments(c_, g);
    }
    MoveItem(c_, n, from, to);
    // The noun group is widened over the moved words before their own groups are deleted.
    SetGroupSpan(c_, n_, Start(c_, n_), to);
    // The same index is deleted each time because the later groups move down. With n_ = 2 and c =
    // 4, group 3 is deleted twice.
    for (std::int16_t k = P16(c - n_); k > 0; --k)
        DeleteGroup(c_, P16(n_ + 1));
    // The noun now ends the chain.
    auto rewrite = [&](PositionSet &set, std::int16_t index) {
        // A negative index means that the noun was not in that set, and nothing is written.
        if (index >= 0 && index < set.count)
            set.elements[static_cast<std::size_t>(index)] = to;
    };
    rewrite(w.nominalCandidates, nominal);
    rewrite(w.subjects, subject);
    rewrite(w.directObjects, direct);
    rewrite(w.indirectObjects, indirect);
    if (record != nullptr && inRecord >= 0 && inRecord < record->subjects.count)
        record->subjects.items[static_cast<std::size_t>(inRecord)] = to;
    if (wasSubject)
        w.currentSubject = to;
    if (to >= 1 && to <= kMaxItemPosition)
        w.phraseStart[static_cast<std::size_t>(to)] = start;
    const std::int16_t article = FindClassInGroup(c_, n_, 't');
    if (article >= 1) {
        const char *text = synthesis::TextAfterTags(c_, GetPreferredPart(c_, article));
        // The article part may begin with an English preposition, as in "of a", so the comparison
        // has to start behind it.
        const bool led = fexlat::StartsWithPreposition(c_, article) != 0;
        const char *after =
            led ? fexlat::SkipLeadingPreposition(c_, article, GetPreferredVariant(c_, article))
                : text;
        // Only an indefinite article depends on the next word's sound, so "the" and other texts
        // stay as they are.
        if (after != nullptr && (std::strcmp(after, "a") == 0 || std::strcmp(after, "an") == 0))
            fexlat::SetGroupArticle(c_, n_, "a");
    }
    // The participle groups are gone, merged into the noun group, so that is where the caller goes
    // on.
    return n_;
}

// Settles in turn whether the participle is already handled, which group governs it, whether
// commas set it off, and which noun it belongs to. After that it is rendered as a verb group,
// moved before the noun, or turned into a relative clause. Where none of these applies, the
// returned group just tells the caller how far to skip.
std::int16_t PostposedParticiple::Run() {
    ClauseWorkspace &w = c_.clauses;
    if (x_ < 1 || Has(c_, Start(c_, p_), Reading::P))
        return p_;
    // A participle that is already a subject is not attached to a noun. The flag 1 asks for the
    // last of its conjuncts, so the caller skips them together.
    if (In(w.subjects, x_))
        return FindFirstConjunct(c_, x_, l_, 1);
    // A later member of a coordination is left alone, because the chain is built from its first
    // member. The exception is an earlier conjunct that itself governs this participle.
    if (const std::int16_t k = FindFirstConjunct(c_, x_, l_, 0);
        k > 0 && k < p_ && Start(c_, k) >= f_ && FindGoverningGroup(c_, x_) != k)
        return p_;
    // Once d is true, the participle is not moved before the noun.
    bool d = ClauseEndFlag();
    std::int16_t l = FindGoverningGroup(c_, x_);
    if (l > 0 && (AreItemsInAgreement(c_, End(c_, l), x_) == 0 ||
                  AreInSameParenthetical(c_, End(c_, l), x_, f_, l_, 0) == 0)) {
        // If the rejected governor is the very noun group passed in, no other candidate remains.
        // Otherwise l is reset to 0, so that n_ is judged on its own agreement.
        if (n_ == l)
            return p_;
        l = 0;
    }
    // The insertion the participle stands in, and whether it is a detached attribute.
    std::int16_t o = 0;
    // o and t become the left and right edge of the stretch in which a detached attribute is
    // looked for. Missing commas are replaced by the ends of the clause.
    std::int16_t t = 0;
    bool detached = false;
    bool between = IsBetweenCommas(c_, x_, 1, f_, l_) != 0;
    if (between) {
        o = FindLeftComma(c_, x_, 1, f_, l_);
        t = FindRightComma(c_, x_, 1, f_, l_);
    } else {
        t = FindRightComma(c_, x_, 1, f_, l_);
        // A comma on the other side of a bracket does not delimit this participle, so -1 discards
        // it and the clause end is used.
        if (t >= 1 && AreInSameParenthetical(c_, x_, P16(t - 1), f_, l_, 0) == 0)
            t = -1;
        if (t < 1) {
            t = l_;
        } else {
            // At the opening of the sentence one comma on the right is enough to set the
            // participle off, as its start serves as the left edge.
            if (f_ == BoundaryAt(c_, 0))
                between = true;
            if (t > l_)
                t = l_;
        }
        o = FindLeftComma(c_, x_, 1, f_, l_);
        if (o >= 1 && AreInSameParenthetical(c_, P16(o + 1), x_, f_, l_, 0) == 0)
            o = -1;
        // The mirror case: a comma on the left is enough when the clause runs to the last boundary
        // or ends in an item with reading J.
        if (!between && o > 0 &&
            (l_ == BoundaryAt(c_, w.boundaryCount - 1) || Has(c_, l_, Reading::J)))
            between = true;
    }
    if (o < 1 || o < f_)
        o = f_;
    // The participle counts as detached if no verb is found for it and its coordination touches an
    // edge: the right comma is the end of the segment, or the left one is not beyond the first
    // boundary.
    if (between && FindDetachedAttribute(c_, o, t) == p_) {
        const std::int16_t lastConjunct = End(c_, FindFirstConjunct(c_, x_, l_, 1));
        const std::int16_t firstConjunct = End(c_, FindFirstConjunct(c_, x_, l_, 0));
        detached = !(FindVerbOfPronoun(c_, l_, f_, x_) > 0 ||
                     (FindRightComma(c_, lastConjunct, 1, f_, l_) != w.segmentEnd &&
                      FindLeftComma(c_, firstConjunct, 1, f_, l_) > BoundaryAt(c_, 0)));
    }
    // An attribute of the noun before a de-complement when that noun agrees.
    const std::int16_t gF = GroupOfItem(c_, f_);
    // If the governor is group 5 and begins with a preposition of code 4 'd', group 4 takes its
    // place when it is a noun that agrees and ChoosePronounGroup does not prefer 5. This may
    // repeat leftwards, but not past the clause's first group.
    for (int steps = 0; l > gF && steps < kMaxChain; ++steps) {
        const std::int16_t lf = Start(c_, l);
        if (!Has(c_, lf, Reading::P) || Code(c_, lf, 4) != 'd')
            break;
        const std::int16_t before = End(c_, P16(l - 1));
        if ((Has(c_, before, Reading::N) || Has(c_, before, Reading::M)) &&
            AreItemsInAgreement(c_, before, x_) != 0 && ChoosePronounGroup(c_, P16(l - 1), l) != l)
            l = P16(l - 1);
        else
            break;
    }
    // When the preceding noun does not fit, the governor takes its place. If that is 0 and the
    // participle is not detached, n_ becomes 0 and the chain test further down returns p_.
    if (!Qualifies(End(c_, n_), l)) {
        if (l > 0 || !detached) {
            n_ = l;
        } else if (FindClauseHeadGroup(c_, o, t) == p_) {
            // A detached participle without a governor may describe the current subject. Setting d
            // then keeps it where it stands.
            const std::int16_t s = w.currentSubject;
            if (!HasFeature01(c_, x_) && s >= 1 && !Has(c_, s, Reading::V) &&
                CanCoordinate(c_, x_, s) != 0 && !CodeIn(c_, x_, 18, "bB") &&
                !CodeIn(c_, x_, 26, "eynaomhsd")) {
                n_ = GroupOfItem(c_, s);
                d = true;
            } else if (Has(c_, x_, Reading::E)) {
                // With no subject to lean on, the participle is rendered on its own, without a
                // noun to agree with.
                return RenderAttachedParticiple(c_, p_, 0);
            }
        }
    }
    const std::int16_t n = n_ >= 1 ? End(c_, n_) : std::int16_t{0};
    if (n_ > 0 && detached && !Settled(c_, n, kSettledRolesH) && In(w.nominalCandidates, n) &&
        Has(c_, x_, Reading::E) && AreInSameParenthetical(c_, n, x_, f_, l_, 1) != 0) {
        // The noun must be the first of its coordination, and it must not already be a subject in
        // a clause with a predicate, which would give it a second verb.
        const std::int16_t k = FindFirstConjunct(c_, n, l_, 0);
        const std::int16_t ke = k >= 1 ? End(c_, k) : std::int16_t{0};
        if ((k < 1 || k == n_) && !Settled(c_, ke, kSettledRolesH) &&
            (!In(w.subjects, ke) || w.currentPredicate < 1))
            return RenderAttachedParticiple(c_, p_, n_);
    }
    const bool nounOrNumeral = Has(c_, n, Reading::N) || HasReadingH(c_, n) != 0;
    const bool modifierLike = Has(c_, x_, Reading::A) || Has(c_, x_, Reading::E) ||
                              (HasFeature01(c_, x_) && Cls(c_, x_) != 'g');
    // What follows needs noun and participle side by side. A noun found farther off, such as the
    // subject above, therefore ends here with p_ unchanged.
    if (!(n_ > 0 && nounOrNumeral && n_ + 1 == p_ && modifierLike && !HasOwnAuxiliary(c_, p_, x_) &&
          CodeIn(c_, x_, 0, "eya\xEE\xEF") && AreItemsInAgreement(c_, n, x_) != 0))
        return p_;
    // The participle chain: the coordinated participles that go with it.
    std::int16_t chain = p_;
    std::int16_t b = FindNextConjunct(c_, p_, l_);
    // Grows the chain conjunct by conjunct. For "A, B et C" it can pass from A to B to C, as long
    // as each step is linked and each member is bare.
    for (int steps = 0; steps < kMaxChain && !ChainStops(chain, b); ++steps) {
        chain = b;
        b = FindNextConjunct(c_, b, l_);
    }
    if (!d && MayMoveBefore(chain, b))
        return MoveBeforeNoun(chain);
    // Code 18 'b' makes ChainStops answer true for x_ at once and MayMoveBefore answer false. The
    // chain is therefore p_ alone when this case is reached.
    if (HasFeature01(c_, x_) && Code(c_, x_, 6) == 'y' && Code(c_, x_, 18) == 'b') {
        const std::int16_t f2 = FindInfinitiveComplement(c_, x_, l_);
        const std::int16_t v2 = f2 >= 1 ? FindGroupVerb(c_, f2) : std::int16_t{0};
        if (v2 >= 1 && Code(c_, v2, 1) == 'Y')
            RenderParticipleAsRelative(c_, n_, chain, l_);
    }
    return chain;
}

} // namespace

std::int16_t AttachPostposedParticiple(TranslationContext &context, std::int16_t nounGroup,
                                       std::int16_t participleGroup, std::int16_t first,
                                       std::int16_t last) {
    // nounGroup is not checked, since 0 or less is a valid way to say that there is no noun.
    if (participleGroup < 1 || participleGroup > context.groups.count || first < 1 || last < first)
        return participleGroup;
    return PostposedParticiple(context, nounGroup, participleGroup, first, last).Run();
}

// Fixes one set of agreement values and applies it to the participle and its conjuncts. The values
// come from the noun, unless there is none or the participle has the feature; then they come from
// the participle itself.
std::int16_t RenderAttachedParticiple(TranslationContext &context, std::int16_t p, std::int16_t n) {
    const std::int16_t x = End(context, p);
    if (x < 1)
        return p;
    const std::int16_t noun = n >= 1 ? End(context, n) : std::int16_t{0};
    const bool own = n < 1 || HasFeature01(context, x);
    const std::int16_t source = own ? x : noun;
    const unsigned char letter = Code(context, source, own ? 4 : 3);
    const std::int16_t number = GetItemNumber(context, source, letter);
    const std::int16_t gender = GetItemGender(context, source, letter);
    const std::int16_t person = own ? std::int16_t{14} : GetItemPerson(context, noun, letter);
    const std::int16_t mood = own ? std::int16_t{4} : std::int16_t{3};
    // The noun becomes the subject of the new verb group. It is entered in the set once, and its
    // leading English prepositions go because a subject takes none.
    if (n >= 1) {
        SetCode(context, noun, 10, '0');
        if (!In(context.clauses.subjects, noun))
            SetAdd(context.clauses.subjects, noun);
        fexlat::StripLeadingPrepositions(context, Start(context, n));
    }
    const std::int16_t c = context.clauses.currentClause;
    const Conjuncts conjuncts(context, x, BoundaryAt(context, c - 1), BoundaryAt(context, c), 1);
    // Without a list of conjuncts the loop still runs once, on p itself.
    const std::int16_t count = conjuncts.Count() > 0 ? conjuncts.Count() : std::int16_t{1};
    std::int16_t looked = p;
    for (std::int16_t k = 1; k <= count; ++k) {
        const std::int16_t m = conjuncts.Count() > 0 ? conjuncts.GroupOf(k) : p;
        const std::int16_t y = End(context, m);
        if (m < 1 || y < 1)
            break;
        // The loop ends at the first conjunct that cannot be a verb here, so looked stays on the
        // last one that was rendered.
        if (!Has(context, y, Reading::E) && !HasFeature01(context, y) && Cls(context, y) != 'g')
            break;
        looked = m;
        const std::int16_t object = FindDirectObjectGroup(context, y);
        // Without the feature, the verb is passive if code 7 is set, or if it has a marked direct
        // object that is not itself a verb.
        const bool passive =
            !HasFeature01(context, y) &&
            (Code(context, y, 7) != '0' || (Code(context, y, 17) == '!' && object >= 1 &&
                                            !Has(context, End(context, object), Reading::V)));
        if (passive) {
            InsertBeAuxiliary(context, m);
            if (!CodeIn(context, y, 25, "sSp"))
                SetCode(context, y, 25, 'p');
        } else if (mood == 4) {
            // The "ha" part is added when the rendering has no "have", or when its "have" is the
            // main verb and so cannot serve as the auxiliary.
            const std::int16_t verb = FindGroupVerb(context, m);
            const feframework::TranslationVariant *variant =
                verb >= 1 ? GetPreferredVariant(context, verb) : nullptr;
            const feframework::VariantPart *have =
                variant != nullptr ? FindHavePart(context, variant) : nullptr;
            if (verb >= 1 && (have == nullptr || have == FindMainVerbPart(context, variant)))
                if (feframework::Term *term = ItemAt(context, verb))
                    term->AddPartToAllVariants(P16(synthesis::VerbBase() + 30), 1, "ha", 0);
        }
        const std::int16_t voice = passive ? std::int16_t{1} : std::int16_t{0};
        // The class depends on the noun: 'v' for a verb with a subject, 'g' for one standing
        // alone.
        SetCode(context, y, 0, n >= 1 ? 'v' : 'g');
        SetGroupAgreement(context, m, number, gender, person, mood, 4, voice);
        if (n >= 1) {
            fexlat::RenderPredicate(context, m, n);
        } else {
            BuildEnglishVerbGroup(context, m, number, gender, VerbFeatures{person, mood, 4, voice});
        }
    }
    return looked;
}

// Tests on the noun come first. The verb's codes are consulted only when the noun is known neither
// as a person nor as a thing, and "that" remains when they say nothing either.
const char *ChooseParticipleRelative(TranslationContext &context, std::int16_t noun,
                                     std::int16_t v) {
    if (IsPersonItem(context, noun) != 0)
        return "who";
    if (IsThingItem(context, noun) != 0)
        return "which";
    const bool object = FindDirectObjectGroup(context, v) >= 1;
    const unsigned char k = Code(context, v, 10);
    const bool noObjectMark = !object && Code(context, v, 17) != '!';
    const bool active = CodeIn(context, v, 25, "sS");
    struct Row {
        bool holds;
        const char *pronoun;
    };
    // The first row that holds wins, so the "who" rows take precedence. Code 10 '8' gives "which"
    // with a direct object but "who" with neither object nor mark; '7' is the reverse.
    const Row rows[] = {
        {k == '1', "who"},
        {object && (k == '3' || k == '7'), "who"},
        {noObjectMark && k == '8', "who"},
        {k == '5' && active, "who"},
        {CodeIn(context, v, 6, "obc"), "who"},
        {k == '2', "which"},
        {object && (k == '4' || k == '8'), "which"},
        {noObjectMark && k == '7', "which"},
        {k == '6' && active, "which"},
    };
    for (const Row &row : rows)
        if (row.holds)
            return row.pronoun;
    return "that";
}

// Number, gender and person come from the noun and the tense from the first participle, and the
// whole chain shares them. A tense of 0 is replaced by 1.
void RenderParticipleAsRelative(TranslationContext &context, std::int16_t n, std::int16_t p,
                                std::int16_t limit) {
    const std::int16_t noun = End(context, n);
    const std::int16_t x = End(context, p);
    if (noun < 1 || x < 1)
        return;
    const unsigned char letter = Code(context, noun, 3);
    const std::int16_t number = GetItemNumber(context, noun, letter);
    const std::int16_t gender = GetItemGender(context, noun, letter);
    const std::int16_t person = GetItemPerson(context, noun, letter);
    std::int16_t tense = GetVerbTense(context, x, Code(context, x, 3));
    if (tense == 0)
        tense = 1;
    std::int16_t h = FindNextConjunct(context, p, limit);
    // A result equal to p is allowed: it leads to one pass of the loop, which renders p alone.
    if (h < p)
        return;
    const std::int16_t c = context.clauses.currentClause;
    std::int16_t l = p;
    for (int steps = 0; steps < kMaxChain; ++steps) {
        // With p = 4 and its conjunct 6, the first pass has l = 4 and h = 6, finds them linked and
        // renders group 4. The second has l = 6 and h = 6, renders group 6 and ends because h
        // equals l.
        const bool linked = FindPreviousConjunct(context, h, BoundaryAt(context, c - 1)) == l;
        const std::int16_t k = FindNextConjunct(context, l, limit);
        const std::int16_t v = End(context, l);
        SetCode(context, v, 0, 'v');
        SetGroupAgreement(context, l, number, gender, person, tense, 3, 0);
        if (const std::int16_t verb = FindGroupVerb(context, l); verb >= 1) {
            feframework::TranslationVariant *variant = GetPreferredVariant(context, verb);
            feframework::VariantPart *be =
                variant != nullptr ? FindBeOrModalPart(context, variant) : nullptr;
            // A literal auxiliary cannot agree with the noun. Its word is cut off the text and the
            // be paradigm takes its place before the predicate is rendered.
            if (be != nullptr && be->paradigm == feframework::kLiteralParadigm) {
                be->paradigm = synthesis::BeParadigm();
                be->formCode = 1;
                if (char *aux = const_cast<char *>(fexlat::FindAuxiliaryWord(be->text)))
                    *aux = '\0';
            }
        }
        fexlat::RenderPredicate(context, l, n);
        // Just the first group gets the pronoun; the coordinated ones share it, as in "who ... and
        // ...".
        if (l == p)
            if (feframework::Term *term = ItemAt(context, Start(context, l)))
                term->AddPartToAllVariants(feframework::kLiteralParadigm, 0,
                                           ChooseParticipleRelative(context, noun, v), 0);
        if (!linked || h == l || k < h)
            break;
        l = h;
        h = k;
    }
}

} // namespace fexlat::clauses
