// The rendering of a clause's groups after their roles and verb groups are settled: empty
// articles, the English object pronouns, the sub-codes of pronouns, preposition variants, the
// agent of a passive verb ("by"), the complements of infinitives, the English negation of each
// verb ("does not eat") with "some" made "any" under it, adverbs, attachments and coordination;
// and a clause opened by the relative pronoun of kind p, whose referent, agent ("by", "with")
// or "of" is found here.
#include "clauses/analysis_support.h"
#include "clauses/clause_items.h"
#include "clauses/clause_relations.h"
#include "clauses/clause_workspace.h"
#include "clauses/conjunct_transfer.h"
#include "clauses/item_compatibility.h"
#include "clauses/rule_library_standins.h"
#include "clauses/transfer_passes.h"
#include "clauses/transfer_standins.h"
#include "clauses/variant_access.h"
#include "readings.h"
#include "rule_services.h"
#include "synthesis/articles.h"
#include "synthesis/group_finishing.h"
#include "synthesis/possessive_relatives.h"
#include "synthesis/predicates.h"
#include "synthesis/prepositions.h"
#include "synthesis/synthesis_helpers.h"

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
using synthesis::AddInFront;
using synthesis::DropMarked;
using synthesis::HasMarked;
using synthesis::KeepMarked;
using synthesis::Single;

constexpr const char *kVerbClasses = "v\xA3\xEE\xEF"
                                     "byg";
constexpr const char *kSettledRoles = "DISPAF";
constexpr const char *kFeminineMarker = "\x7F";
constexpr const char *kPluralMarker = "{";
constexpr const char *kThingMarker = "\xF0";
constexpr const char *kPrepositionMarker = "^";
constexpr const char *kNegatedHeadMarker = "\xAA";
constexpr const char *kAdverbJMarker = "\xBF";
// The class letter of «être» and the verbs that link a subject to its predicate.
constexpr unsigned char kCopulaClass = 0xEE;

// The walk over the clause's groups never takes more steps than the table has groups, with
// room for the steps that move it back.
constexpr int kMaxGroupSteps = 4 * kItemEntries;

bool IsVerbClass(const TranslationContext &context, std::int16_t item) {
    return item >= 1 && CodeIn(context, item, 0, kVerbClasses);
}

bool IsPreposition(TranslationContext &context, std::int16_t item, unsigned char kind) {
    return Has(context, item, Reading::P) && Code(context, item, 4) == kind;
}

// The text of the item's preferred part after its tags, "" when it has none.
const char *PreferredText(TranslationContext &context, std::int16_t item) {
    return synthesis::TextAfterTags(context, GetPreferredPart(context, item));
}

bool PreferredIsEmpty(TranslationContext &context, std::int16_t item) {
    return std::strcmp(PreferredText(context, item), "@") == 0;
}

// The main verb of the item's preferred variant is its have part.
bool MainVerbIsHave(TranslationContext &context, std::int16_t item) {
    const feframework::TranslationVariant *variant = GetPreferredVariant(context, item);
    if (variant == nullptr)
        return false;
    const feframework::VariantPart *have = FindHavePart(context, variant);
    return have != nullptr && FindMainVerbPart(context, variant) == have;
}

// Puts the literal text in place of the item's preferred part.
void SetPreferredPart(TranslationContext &context, std::int16_t item, const char *text) {
    feframework::Term *term = ItemAt(context, item);
    const std::int16_t v = GetPreferredVariantIndex(context, item);
    const std::int16_t p = GetPreferredPartIndex(context, item);
    if (term != nullptr && v >= 0 && p >= 0)
        term->SetVariantPart(v, p, feframework::kLiteralParadigm, 0, text);
}

class GroupRendering {
public:
    GroupRendering(TranslationContext &context, std::int16_t first, std::int16_t last,
                   std::int16_t scopeHead, std::int16_t negation)
        : c_(context), f_(first), l_(last), h_(scopeHead), neg_(negation),
          s_(context.clauses.currentSubject), p_(context.clauses.currentPredicate) {}

    void Run();

private:
    bool InRole(std::int16_t x) const {
        const ClauseWorkspace &w = c_.clauses;
        return In(w.subjects, x) || In(w.directObjects, x) || In(w.indirectObjects, x);
    }
    std::int16_t ClauseKind() const {
        const ClauseRecord *r = RecordOf(c_, c_.clauses.currentClause);
        return r != nullptr ? static_cast<std::int16_t>(r->kind) : std::int16_t{-1};
    }

    void PredicateNounArticle(std::int16_t g, std::int16_t f, std::int16_t e);
    void EmptyArticles(std::int16_t g, std::int16_t f, std::int16_t e);
    std::int16_t TimeGroups(std::int16_t g, std::int16_t e);
    void ObjectPronoun(std::int16_t g, std::int16_t e);
    void PronounSubcode(std::int16_t g, std::int16_t f, std::int16_t e);
    void PrepositionMarkers(std::int16_t f, std::int16_t e);
    void PassiveAgent(std::int16_t e);
    void Infinitive(std::int16_t g, std::int16_t e);
    void Negation(std::int16_t g, std::int16_t e);
    void NegateOnVerb(std::int16_t g, std::int16_t e, std::int16_t v);
    bool NegateGroup(std::int16_t g, std::int16_t verb);
    void SomeToAnyInObjects(std::int16_t e);
    void RenderPredicatesFor(std::int16_t g);

    TranslationContext &c_;
    std::int16_t f_;
    std::int16_t l_;
    std::int16_t h_;
    std::int16_t neg_;
    std::int16_t s_;
    std::int16_t p_;
    std::int16_t gF_ = 0;
    std::int16_t gL_ = 0;
};

void GroupRendering::Run() {
    gF_ = GroupOfItem(c_, f_);
    gL_ = GroupOfItem(c_, l_);
    if (gF_ < 1 || gL_ < gF_)
        return;
    std::int16_t g = gF_;
    for (int step = 0; step < kMaxGroupSteps && g >= gF_ && g <= gL_ && g <= c_.groups.count;
         ++step) {
        std::int16_t e = End(c_, g);
        std::int16_t f = Start(c_, g);
        if (e < 1 || f < 1)
            break;
        EmptyArticles(g, f, e);
        TranslatePossessive(c_, g, f_, l_);
        g = TimeGroups(g, End(c_, g));
        e = End(c_, g);
        f = Start(c_, g);
        ObjectPronoun(g, e);
        PronounSubcode(g, f, e);
        ChoosePronounOrAdverb(c_, g, f_, l_);
        PrepositionMarkers(f, e);
        if (IsVerbClass(c_, e) || Cls(c_, e) == 'e')
            PassiveAgent(e);
        if (IsVerbClass(c_, e)) {
            Infinitive(g, e);
            Negation(g, e);
            PlaceAdverbInVerbGroup(c_, g, f_, l_);
        }
        if (IsAdverbKindJ(c_, e) != 0 && HasMarked(c_, e, kAdverbJMarker))
            KeepMarked(c_, e, kAdverbJMarker);
        if (Cls(c_, e) == '"') {
            const std::int16_t back = ResolvePrecedingGroupHeads(c_, g, f_, l_);
            if (back >= gF_ && back < g) {
                g = back;
                continue;
            }
        }
        if (IsItemOfClause(c_, c_.clauses.currentClause, e) != 0) {
            const feframework::Term *term = ItemAt(c_, e);
            const std::int16_t before = term != nullptr ? term->GetCount() : std::int16_t{0};
            RenderAttachments(c_, g);
            SelectPersonThingVariants(c_, g);
            term = ItemAt(c_, e);
            const std::int16_t after = term != nullptr ? term->GetCount() : std::int16_t{0};
            if (after < before && e == s_ && p_ != -1)
                RenderPredicatesFor(g);
        }
        PredicateNounArticle(g, f, e);
        TransferConjuncts(c_, e, l_);
        gL_ = GroupOfItem(c_, l_);
        g = P16(g + 1);
    }
}

// A time noun in no role ("la nuit", "le lundi") and the time nouns coordinated with it become
// adverbials of time with their English preposition or quantifier; the walk goes on after the
// last group handled.
std::int16_t GroupRendering::TimeGroups(std::int16_t g, std::int16_t e) {
    if (Cls(c_, e) != 'n' || IsTimeExpression(c_, e) == 0 || Code(c_, e, 11) == 'S' || InRole(e))
        return g;
    const Conjuncts conjuncts(c_, e, f_, l_, 1);
    const std::int16_t count = conjuncts.Count() > 0 ? conjuncts.Count() : std::int16_t{1};
    for (std::int16_t k = 1; k <= count; ++k) {
        const std::int16_t head = conjuncts.Count() > 0 ? conjuncts.ItemOf(k) : e;
        if (head < 1)
            continue;
        if (Cls(c_, head) == 'n' && IsTimeExpression(c_, head) != 0) {
            const std::int16_t group = Grp(c_, head);
            if (RenderSahedGroup(c_, group) != 0) {
                SetCode(c_, head, 0, 'd');
                SetCode(c_, head, 1, 'n');
            }
            if (group >= g && group <= gL_)
                g = group;
        } else if (Has(c_, head, Reading::N)) {
            break;
        }
    }
    return g;
}

// Steps on articles and prepositions that English does not say: an article of code[1] 'm', the
// preposition before a subject, and the contracted article before a direct object whose
// article went (code[25] 't').
void GroupRendering::EmptyArticles(std::int16_t g, std::int16_t f, std::int16_t e) {
    if (Cls(c_, e) == 't' && Code(c_, e, 1) == 'm')
        Single(c_, e, "@");
    if (In(c_.clauses.subjects, e) && IsPreposition(c_, f, 'd')) {
        const feframework::VariantPart *part =
            FindPartOfClass(c_, f, feframework::kLiteralParadigm);
        if (part != nullptr && std::strcmp(part->text, "@") != 0)
            SetPreferredPart(c_, f, "@");
    }
    const bool articleOfKindC = Cls(c_, f) == 't' && Code(c_, f, 4) == 'c';
    if ((IsPreposition(c_, f, 'd') || articleOfKindC) && f < e &&
        CanBeDirectObject(c_, e, -1) != 0 && Code(c_, e, 25) == 't' && Code(c_, e, 24) != 'N') {
        std::int16_t k = f;
        while (k < e && HasReadingT(c_, k) == 0)
            k = P16(k + 1);
        if (k < e && Code(c_, k, 4) == 'c' && fexlat::StartsWithPreposition(c_, k) != 0 &&
            !PreferredIsEmpty(c_, k))
            SetPreferredPart(c_, k, "@");
    }
    (void)g;
}

// A person noun alone in its group right behind a copula («Mon frère est médecin.») names what
// the subject is: English says it with "a" ("My brother is a doctor."). A plural, a name, a
// noun with a determiner or a modifier of its own, and a noun of code[25] 't' or 'e' or
// code[8] 'n' keep what they have, as a one-item person complement does.
void GroupRendering::PredicateNounArticle(std::int16_t g, std::int16_t f, std::int16_t e) {
    if (f != e || g <= gF_ || Cls(c_, e) != 'n' || !Has(c_, e, Reading::N) ||
        Cls(c_, End(c_, P16(g - 1))) != kCopulaClass || In(c_.clauses.subjects, e) ||
        IsPersonItem(c_, e) == 0 || GetItemNumber(c_, e, Code(c_, e, 3)) == 2 ||
        CodeIn(c_, e, 25, "te") || Code(c_, e, 8) == 'n' || Code(c_, e, 29) == 'L')
        return;
    SetGroupArticle(c_, g, "a");
}

// The English form of a direct-object pronoun before its verb: feminine, plural or thing by
// the verb's participle, or by the object of the verb it is coordinated with.
void GroupRendering::ObjectPronoun(std::int16_t g, std::int16_t e) {
    if (!In(c_.clauses.directObjects, e) || !Has(c_, e, Reading::M))
        return;
    const std::int16_t v = FindVerbOfPronoun(c_, l_, f_, e);
    feframework::Term *term = ItemAt(c_, e);
    if (v <= g || term == nullptr || term->GetCount() < 2 ||
        !(HasMarked(c_, e, kFeminineMarker) || HasMarked(c_, e, kPluralMarker) ||
          HasMarked(c_, e, kThingMarker)))
        return;
    feframework::TranslationVariant *r = GetPreferredVariant(c_, e);
    // The preferred variant goes when more than one is left and one of them is feminine.
    auto removePreferred = [&] {
        if (r != nullptr && term->GetCount() > 1 && HasMarked(c_, e, kFeminineMarker))
            term->RemoveVariant(r);
    };
    const std::int16_t ve = End(c_, v);
    if (GetItemGender(c_, ve, Code(c_, ve, 4)) == 2 && IsPersonItem(c_, e) != 0 &&
        IsThingItem(c_, e) == 0) {
        KeepMarked(c_, e, kFeminineMarker);
        return;
    }
    const std::int16_t previous = FindPreviousConjunct(c_, v, f_);
    if (previous > 0 && previous < v) {
        const std::int16_t d = FindDirectObjectGroup(c_, End(c_, previous));
        const std::int16_t dh = d > 0 ? End(c_, d) : std::int16_t{0};
        if (dh < 1 || Has(c_, dh, Reading::V) || AreItemsInAgreement(c_, dh, e) == 0)
            return;
        if (IsThingItem(c_, dh) != 0) {
            term->KeepVariantsWithMarker(kThingMarker);
            return;
        }
        if (IsPersonItem(c_, dh) != 0)
            DropMarked(c_, e, kThingMarker);
        const unsigned char letter = Code(c_, dh, 3);
        const bool plural = GetItemNumber(c_, dh, letter) == 2;
        const bool feminine = GetItemGender(c_, dh, letter) == 2;
        if (plural && feminine) {
            if (HasMarked(c_, e, kFeminineMarker)) {
                DropMarked(c_, e, kPluralMarker);
                removePreferred();
            }
        } else if (plural) {
            DropMarked(c_, e, kFeminineMarker);
        } else {
            DropMarked(c_, e, kPluralMarker);
            if (feminine)
                removePreferred();
            else
                DropMarked(c_, e, kFeminineMarker);
        }
        return;
    }
    const unsigned char letter = Code(c_, e, 3);
    if (GetItemGender(c_, e, letter) != 2)
        DropMarked(c_, e, kFeminineMarker);
    else
        removePreferred();
    if (GetItemNumber(c_, e, letter) != 2)
        DropMarked(c_, e, kPluralMarker);
}

// The object or possessive form of a personal pronoun after a preposition or in a
// coordination.
void GroupRendering::PronounSubcode(std::int16_t g, std::int16_t f, std::int16_t e) {
    if (!Has(c_, e, Reading::M))
        return;
    const feframework::VariantPart *head = GetPreferredPart(c_, e);
    const std::int16_t personal = P16(synthesis::AdjBase() + 20);
    if (head == nullptr || GetPartWordClass(c_, head) != personal)
        return;
    const bool subject = In(c_.clauses.subjects, e);
    const bool led = fexlat::StartsWithPreposition(c_, f) != 0;
    const feframework::VariantPart *literal =
        Has(c_, f, Reading::P) ? FindPartOfClass(c_, f, feframework::kLiteralParadigm) : nullptr;
    const bool prepositionSaid = literal != nullptr && std::strcmp(literal->text, "@") != 0;
    if ((!subject && (prepositionSaid || led || CodeIn(c_, e, 10, "23"))) || (subject && led)) {
        fexlat::SetPluralSubcodeOfM(c_, e);
        return;
    }
    auto isCoordinator = [&](std::int16_t x) {
        return (Has(c_, x, Reading::C) && CodeIn(c_, x, 3, "ac")) || Cls(c_, x) == ',';
    };
    if (g - 1 > gF_ && isCoordinator(End(c_, P16(g - 1)))) {
        const std::int16_t previous = FindPreviousConjunct(c_, g, f_);
        const std::int16_t ph = previous > 0 && previous < g ? End(c_, previous) : std::int16_t{0};
        if (ph < 1 || (subject && !In(c_.clauses.subjects, ph)) || Has(c_, ph, Reading::A) ||
            Has(c_, ph, Reading::E) || ReadingFeatureV0Is1(c_, ph) != 0) {
            if (!subject && !CodeIn(c_, e, 11, kSettledRoles))
                fexlat::SetPluralSubcodeOfM(c_, e);
        } else {
            fexlat::SetPluralSubcodeOfM(c_, e);
        }
    }
    if (g + 1 < gL_ && isCoordinator(End(c_, P16(g + 1))) && FindNextConjunct(c_, g, l_) > g)
        fexlat::SetPluralSubcodeOfM(c_, e);
}

// A preposition's variants marked '^' serve when it opens its verb's phrase and go otherwise.
void GroupRendering::PrepositionMarkers(std::int16_t f, std::int16_t e) {
    if (!Has(c_, f, Reading::P) || !HasMarked(c_, f, kPrepositionMarker))
        return;
    const std::int16_t v = f == e ? FindVerbOfPronoun(c_, l_, f_, e) : std::int16_t{0};
    if (f == e && v > 0 && syntax::PhraseStart(c_, End(c_, v)) == f)
        KeepMarked(c_, f, kPrepositionMarker);
    else if (f < e)
        DropMarked(c_, f, kPrepositionMarker);
}

// Whether the agent head counts as a person: a person, a noun of a person's kind, or a
// pronoun-like head led by a preposition of kind 'e'.
bool CountsAsPerson(TranslationContext &context, std::int16_t head, std::int16_t group) {
    static constexpr char kPersonNounKinds[] = "ab[Pe\xA1\xAF\xA2\xA3\xA9xmj";
    if (IsPersonItem(context, head) != 0)
        return true;
    if (Has(context, head, Reading::N))
        return CodeIn(context, head, 6, kPersonNounKinds) || Code(context, head, 8) == 'm';
    const std::int16_t f = Start(context, group);
    return IsPreposition(context, f, 'e');
}

// The agent of a passive verb: "by" in front of the agent and of the conjuncts of the same
// kind (persons with persons, things with things).
void GroupRendering::PassiveAgent(std::int16_t e) {
    if (Code(c_, e, 1) == 0xE2 || GetAuxiliaryClass(c_, e) != 2)
        return;
    const std::int16_t p = FindPrepositionalComplementGroup(c_, e, syntax::PhraseStart(c_, e), l_);
    if (p < 1 || CodeIn(c_, End(c_, p), 11, kSettledRoles))
        return;
    const Conjuncts conjuncts(c_, End(c_, p), f_, l_, 1);
    const std::int16_t count = conjuncts.Count() > 0 ? conjuncts.Count() : std::int16_t{1};
    auto headOf = [&](std::int16_t k) {
        return conjuncts.Count() > 0 ? conjuncts.ItemOf(k) : End(c_, p);
    };
    std::int16_t kind = -2; // -2 unset so far, -1 mixed, 0 things, 1 persons
    std::int16_t j = 0;
    for (std::int16_t k = 1; k <= count; ++k) {
        const std::int16_t head = headOf(k);
        if (head < 1)
            continue;
        SetCode(c_, head, 11, 'A');
        const bool person = IsPersonItem(c_, head) != 0 && IsThingItem(c_, head) == 0;
        const bool thing = IsThingItem(c_, head) != 0 && IsPersonItem(c_, head) == 0;
        const bool personNoun = IsNounOfClassBxzKPM(c_, head) != 0;
        if (kind == -2 && (person || personNoun || thing)) {
            kind = person || personNoun ? 1 : 0;
            j = Grp(c_, head);
        } else if ((kind == 0 && person) || (kind == 1 && thing)) {
            kind = -1;
        }
    }
    for (std::int16_t k = 1; k <= count; ++k) {
        const std::int16_t head = headOf(k);
        const std::int16_t group = Grp(c_, head);
        if (group < 1)
            continue;
        if (kind >= 0 && j > 0 && IsPersonItem(c_, head) == 0 && IsThingItem(c_, head) == 0)
            MarkGroupPairHeads(c_, j, group);
        const bool person = CountsAsPerson(c_, head, group);
        if (k > 1 && person != (kind == 1))
            continue;
        const std::int16_t first = Start(c_, group);
        if (Has(c_, first, Reading::P)) {
            SetPreferredPart(c_, first, "by");
        } else if (fexlat::StartsWithPreposition(c_, first) != 0) {
            fexlat::StripLeadingPrepositions(c_, first);
            AddInFront(c_, first, "by");
        }
    }
}

// The complements of an infinitive: its own infinitive complement, the groups it governs, and
// "some" made "any" after "sans".
void GroupRendering::Infinitive(std::int16_t g, std::int16_t e) {
    // A finite verb that was also a noun keeps the class letter 'b' of the infinitive: only
    // the form of inflection letter '0' is an infinitive here.
    if (GetVerbFormKind(c_, e, Code(c_, e, 3)) != 0 || (Cls(c_, e) == 'b' && Code(c_, e, 3) != '0'))
        return;
    // An infinitive that an auxiliary of its own verb group governs (the "will" of the future)
    // belongs to that verb group: it has no complements of its own to render.
    if (const std::int16_t governing = FindGoverningGroup(c_, e);
        governing >= 1 && CodeIn(c_, End(c_, governing), 0, "\xEE\xEF"))
        return;
    const std::int16_t verb = FindGroupVerb(c_, g);
    const unsigned char mark = verb >= 1 ? Code(c_, verb, 1) : 0;
    const std::int16_t opening = syntax::PhraseStart(c_, e);
    const bool openedByPreposition = Has(c_, opening, Reading::P);
    if (!InSet("YzZ", mark) && PreferredIsEmpty(c_, e) && openedByPreposition) {
        if (Code(c_, e, 19) == 'F')
            fexlat::RenderVerbComplements(c_, -1, FindInfinitiveComplement(c_, e, l_), -1);
        else
            Single(c_, opening, "@");
    } else if (!InSet("YzZ", mark) && !PreferredIsEmpty(c_, e)) {
        const std::int16_t h = FindGoverningGroup(c_, e);
        const std::int16_t hh = h > 0 ? End(c_, h) : std::int16_t{0};
        const Conjuncts conjuncts(c_, e, f_, l_, 1);
        const std::int16_t count = conjuncts.Count() > 0 ? conjuncts.Count() : std::int16_t{1};
        const bool ofNoun = opening > f_ && IsPreposition(c_, opening, 'a') && verb == e &&
                            Has(c_, hh, Reading::N) && Code(c_, hh, 9) == '0' &&
                            Code(c_, e, 17) != '!';
        const std::int16_t q = openedByPreposition ? Grp(c_, opening) : std::int16_t{0};
        for (std::int16_t k = 1; k <= count; ++k) {
            const std::int16_t group = conjuncts.Count() > 0 ? conjuncts.GroupOf(k) : g;
            if (group < 1)
                continue;
            if (ofNoun) {
                fexlat::RenderVerbComplements(c_, h, group, -1);
                continue;
            }
            const std::int16_t own = syntax::PhraseStart(c_, End(c_, group));
            const bool sameKind = group != g && Has(c_, own, Reading::P) && openedByPreposition &&
                                  Code(c_, own, 4) == Code(c_, opening, 4);
            fexlat::RenderVerbComplements(c_, -1, group, sameKind ? std::int16_t{-1} : q);
            if (const std::int16_t cv = FindGroupVerb(c_, group); cv >= 1)
                SetCode(c_, cv, 1, 'Z');
        }
    }
    const std::int16_t verbNow = FindGroupVerb(c_, g);
    if (!InSet("Yyz", verbNow >= 1 ? Code(c_, verbNow, 1) : 0) &&
        IsPreposition(c_, syntax::PhraseStart(c_, e), 'b'))
        SomeToAnyInObjects(e);
}

// "some" made "any" in the direct-object and indirect-object groups of the verb and their
// conjuncts.
void GroupRendering::SomeToAnyInObjects(std::int16_t e) {
    for (const std::int16_t object :
         {FindDirectObjectGroup(c_, e), FindIndirectObjectGroup(c_, e, 0)}) {
        if (object < 1)
            continue;
        const Conjuncts conjuncts(c_, End(c_, object), f_, l_, 1);
        if (conjuncts.Count() == 0) {
            fexlat::SomeToAny(c_, object);
            continue;
        }
        for (std::int16_t k = 1; k <= conjuncts.Count(); ++k)
            if (const std::int16_t group = conjuncts.GroupOf(k); group >= 1)
                fexlat::SomeToAny(c_, group);
    }
}

// The English negation of group g's verb relative to the clause's negation scope.
void GroupRendering::Negation(std::int16_t g, std::int16_t e) {
    const std::int16_t v = FindGroupVerb(c_, g);
    if (v < 1)
        return;
    const unsigned char mark = Code(c_, v, 27);
    const std::int16_t w = h_ >= 1 ? FindVerbOfPronoun(c_, l_, f_, h_) : std::int16_t{-1};
    const bool marked = mark == 'n' || mark == 'N';
    const bool scopeTookIt =
        neg_ == 1 && h_ >= 1 &&
        (w < 1 || w == g || g == FindGoverningPredicateCandidateGroup(c_, End(c_, w)));
    if (!marked || scopeTookIt || (v != e && CodeIn(c_, e, 27, "nN"))) {
        if (neg_ == 0 && GetGroupMarkKind(c_, g) == 2 && Code(c_, e, 2) != '4' &&
            HasMarked(c_, e, kNegatedHeadMarker)) {
            fexlat::RenderNeitherNor(c_, g);
            neg_ = 1;
        } else {
            fexlat::RenderOnly(c_, g);
        }
        return;
    }
    bool onVerb = mark == 'n';
    if (mark == 'N') {
        const bool noScopeCase =
            h_ < 1 &&
            (FindGoverningPredicateGroup(c_, e) < 1 || s_ == -1 || Code(c_, s_, 24) != 'N') &&
            (CodeIn(c_, e, 2, "yx>") || (Cls(c_, f_) == 'j' && Code(c_, f_, 4) == 'a'));
        const bool scopeCase =
            h_ >= 1 &&
            (IsQueItem(c_, h_) == 0 || (Has(c_, h_, Reading::M) && CodeIn(c_, e, 2, "y>")) ||
             Code(c_, e, 2) == 'x') &&
            (w == g ||
             (CodeIn(c_, e, 18, "bB") && (w < 1 || w == FindInfinitiveComplement(c_, e, l_))) ||
             w < 1);
        onVerb = noScopeCase || scopeCase;
    }
    if (onVerb) {
        NegateOnVerb(g, e, v);
        return;
    }
    const std::int16_t k = h_ >= 1 ? Grp(c_, h_) : std::int16_t{0};
    if (mark != 'N' || k < 1 || IsQueItem(c_, h_) == 0 || Code(c_, e, 2) == 'x' ||
        (CodeIn(c_, h_, 11, "DISA@") && CodeIn(c_, e, 2, "y>"))) {
        if (!CodeIn(c_, e, 2, "yx>")) {
            fexlat::RenderOnly(c_, g);
            return;
        }
        // Without a subject, the verb under a governing predicate carries no mark of its own.
        const unsigned char subjectMark =
            FindGoverningPredicateGroup(c_, e) >= 1 && s_ >= 1 ? Code(c_, s_, 24) : 0;
        if (subjectMark == 'N' || !NegateGroup(g, v))
            fexlat::RenderOnly(c_, g);
        return;
    }
    fexlat::RenderNeitherNor(c_, k);
}

// Whether "not" (or "do not" as a part of its own) fits into every variant of the item: a
// part more and four characters more in each text.
bool HasRoomForNegation(TranslationContext &context, std::int16_t item) {
    const feframework::Term *term = ItemAt(context, item);
    if (term == nullptr)
        return true;
    constexpr std::size_t kNot = sizeof("not ") - 1;
    for (std::int16_t i = 0; i < term->GetCount(); ++i) {
        const feframework::TranslationVariant *variant = term->Variant(i);
        if (variant == nullptr)
            continue;
        if (!synthesis::HasRoomForPart(variant))
            return false;
        for (std::int16_t j = 0; j < variant->Count(); ++j)
            if (std::strlen(variant->Part(j)->text) + kNot > feframework::kText86)
                return false;
    }
    return true;
}

// "not" in group g's verb group: the group is rendered negated and its verb marked 'n'. A verb
// group without room for it keeps its words as they are.
bool GroupRendering::NegateGroup(std::int16_t g, std::int16_t verb) {
    if (!HasRoomForNegation(c_, verb) || !HasRoomForNegation(c_, End(c_, g)) ||
        fexlat::PlaceNegation(c_, g).Length() == 0)
        return false;
    fexlat::RenderNeitherNor(c_, g);
    SetCode(c_, verb, 27, 'n');
    return true;
}

void GroupRendering::NegateOnVerb(std::int16_t g, std::int16_t e, std::int16_t v) {
    const unsigned char mark = Code(c_, v, 27);
    const std::int16_t k = h_ >= 1 ? Grp(c_, h_) : std::int16_t{0};
    if (mark == 'N' && h_ >= 1 && Code(c_, h_, 2) == '4' && k >= 1 && Start(c_, k) == End(c_, k))
        Single(c_, h_, "@");
    // An object that takes the negation itself: "il n'y a pas de ..." ("there is no ..."), "il
    // n'a pas de ..." ("he has no ...").
    auto objectOf = [&](std::int16_t head, bool thereOnly) {
        if (ClauseKind() == 3)
            return std::int16_t{0};
        const bool there = In(c_.clauses.assignedPredicates, head) && s_ >= 1 &&
                           std::strcmp(PreferredText(c_, s_), "there") == 0;
        if (!there && (thereOnly || !MainVerbIsHave(c_, head)))
            return std::int16_t{0};
        const std::int16_t o = FindDirectObjectGroup(c_, head);
        const std::int16_t oh = o >= 1 ? End(c_, o) : std::int16_t{0};
        if (oh < 1 || (Has(c_, oh, Reading::M) && CodeIn(c_, oh, 6, "opx")) || Cls(c_, oh) == 'o' ||
            Has(c_, oh, Reading::V))
            return std::int16_t{0};
        // A pronoun object («Je n'en ai pas.») has no determiner to take the negation: the verb
        // keeps it.
        if (!there && Has(c_, oh, Reading::M) && !Has(c_, oh, Reading::N))
            return std::int16_t{0};
        // A definite object of have («Il n'a pas le livre.») is no "no ...": the verb keeps
        // the negation.
        if (!there && Has(c_, Start(c_, o), Reading::T) &&
            ReadingFeature(c_, Start(c_, o), Reading::T, 1) == 'a')
            return std::int16_t{0};
        return o;
    };
    auto negateCoordination = [&](std::int16_t o) {
        for (std::int16_t c = o, steps = 0; c >= 1 && steps < kMaxConjuncts; ++steps) {
            const std::int16_t next = FindNextConjunct(c_, c, l_);
            if (next <= c || FindPreviousConjunct(c_, next, f_) != c)
                break;
            fexlat::RenderNeitherNor(c_, c);
            c = next;
        }
    };
    const std::int16_t o = objectOf(e, false);
    if (o >= 1 && CanNegateObject(c_, g, o) != 0) {
        negateCoordination(o);
        neg_ = 1;
    } else if (o >= 1 && fexlat::RenderNeitherNor(c_, o) != -1) {
        fexlat::RenderOnly(c_, g);
        neg_ = 1;
    } else if (NegateGroup(g, v)) {
        SomeToAnyInObjects(e);
        neg_ = 1;
    }
    // The verb groups coordinated after g share its negation.
    for (std::int16_t c = FindNextConjunct(c_, g, l_), prev = g, steps = 0;
         c > prev && steps < kMaxConjuncts; ++steps) {
        if (FindPreviousConjunct(c_, c, f_) != prev)
            break;
        const std::int16_t cv = FindGroupVerb(c_, c);
        const bool markedToo = cv >= 1 && CodeIn(c_, cv, 27, "nN");
        if (!markedToo && !(c > g + 1 && IsCoordinatingConjunction(c_, End(c_, P16(c - 1))) != 0)) {
            fexlat::RenderOnly(c_, g);
            break;
        }
        const std::int16_t ce = End(c_, c);
        const std::int16_t oc = objectOf(ce, true);
        const std::int16_t have = MainVerbIsHave(c_, ce) ? objectOf(ce, false) : std::int16_t{0};
        if (oc >= 1 && CanNegateObject(c_, c, oc) != 0) {
            negateCoordination(oc);
            neg_ = 1;
        } else if (have >= 1 && fexlat::RenderNeitherNor(c_, have) != -1) {
            fexlat::RenderOnly(c_, c);
            neg_ = 1;
        } else if (cv >= 1 && !(cv != ce && CodeIn(c_, ce, 27, "nN")) && NegateGroup(c, cv)) {
            neg_ = 1;
        }
        prev = c;
        c = FindNextConjunct(c_, c, l_);
    }
}

// The predicates of the clause rendered again for a subject whose variants changed.
void GroupRendering::RenderPredicatesFor(std::int16_t g) {
    const ClauseRecord *r = RecordOf(c_, c_.clauses.currentClause);
    if (r != nullptr && r->predicates.count > 0) {
        // A copy: rendering may change the record.
        const RoleList predicates = r->predicates;
        for (std::int16_t k = 0; k < predicates.count; ++k)
            if (const std::int16_t pg = Grp(c_, predicates.items[static_cast<std::size_t>(k)]);
                pg >= 1)
                fexlat::RenderPredicate(c_, pg, g);
        return;
    }
    const Conjuncts conjuncts(c_, p_, f_, l_, 1);
    if (conjuncts.Count() == 0) {
        fexlat::RenderPredicate(c_, Grp(c_, p_), g);
        return;
    }
    for (std::int16_t k = 1; k <= conjuncts.Count(); ++k)
        if (const std::int16_t pg = conjuncts.GroupOf(k); pg >= 1)
            fexlat::RenderPredicate(c_, pg, g);
}

// Whether group g can be what the relative pronoun of kind p refers to.
std::int16_t IsRelativeReferentGroup(TranslationContext &context, std::int16_t g) {
    const std::int16_t e = End(context, g);
    if (e < 1)
        return 0;
    const std::int16_t right =
        GroupOfItem(context, BoundaryAt(context, context.clauses.currentClause));
    const std::int16_t nextFirst = g < context.groups.count ? Start(context, P16(g + 1)) : 0;
    const std::int16_t nextHead = g < context.groups.count ? End(context, P16(g + 1)) : 0;
    if (Has(context, e, Reading::M) && HasMarkedNeText(context, e) == 0 &&
        FindClassInGroup(context, g, 'h') < 1 && Code(context, e, 27) != 'h' &&
        (g >= right ||
         ((!Has(context, nextFirst, Reading::P) || Code(context, nextHead, 4) != 'd') &&
          IsContractedArticle(context, nextFirst) == 0)))
        return 0;
    if (Has(context, e, Reading::N)) {
        if (CodeIn(context, e, 8, "ng") || CodeIn(context, e, 2, "3Mm") ||
            Code(context, e, 6) == '[')
            return 0;
    } else if (HasReadingH(context, e) == 0 && !Has(context, e, Reading::M)) {
        return 0;
    }
    const std::int16_t s = FindClassInGroup(context, g, 's');
    return s >= 1 && Code(context, s, 6) == 'e' ? 0 : 1;
}

bool HasAdjectiveX(TranslationContext &context, std::int16_t g) {
    const std::int16_t a = g >= 1 ? FindClassInGroup(context, g, 'a') : std::int16_t{0};
    return a >= 1 && Code(context, a, 6) == 'x';
}

} // namespace

void RenderClauseGroups(TranslationContext &context, std::int16_t first, std::int16_t last,
                        std::int16_t scopeHead, std::int16_t negation) {
    if (context.lexColl == nullptr || first < 1 || last < first ||
        last > context.lexColl->GetCount())
        return;
    GroupRendering(context, first, last, scopeHead, negation).Run();
}

void TransferRelativeOfKindP(TranslationContext &context, std::int16_t first, std::int16_t last) {
    if (context.lexColl == nullptr || first < 1 || last < first ||
        last > context.lexColl->GetCount() || IsPronounKindP(context, first) == 0 ||
        Code(context, first, 7) != 'd')
        return;
    const std::int16_t p = context.clauses.currentPredicate;
    const std::int16_t s = context.clauses.currentSubject;
    const std::int16_t gF = GroupOfItem(context, first);
    const std::int16_t a = p != -1 ? FindGoverningGroup(context, first) : std::int16_t{0};
    if (a > 0 && Has(context, End(context, a), Reading::N) &&
        Code(context, End(context, a), 6) == '@') {
        Single(context, first, "@");
        return;
    }
    // The verb whose objects the pronoun may stand for: down the infinitives it governs.
    auto infinitiveOf = [&](std::int16_t group) {
        const std::int16_t head = End(context, group);
        if (!CodeIn(context, head, 18, "bB"))
            return std::int16_t{0};
        const std::int16_t i = FindInfinitiveComplement(context, head, last);
        const std::int16_t iv = i >= 1 ? FindGroupVerb(context, i) : std::int16_t{0};
        return iv >= 1 && CodeIn(context, iv, 1, "zY\xC3") ? i : std::int16_t{0};
    };
    std::int16_t pg = p >= 1 ? GroupOfItem(context, p) : std::int16_t{0};
    std::int16_t i = pg >= 1 ? infinitiveOf(pg) : std::int16_t{0};
    for (int steps = 0; pg >= 1 && i >= 1 && i != pg && steps < kMaxConjuncts; ++steps) {
        const std::int16_t object = FindDirectObjectGroup(context, End(context, pg));
        if (object < 1 || Has(context, End(context, object), Reading::V))
            pg = i;
        i = infinitiveOf(i);
    }
    const std::int16_t sg = s >= 1 && s > first ? GroupOfItem(context, s) : std::int16_t{0};
    const std::int16_t sc = sg >= 1 && IsRelativeReferentGroup(context, sg) != 0 ? sg : 0;
    const std::int16_t o = pg >= 1 ? FindDirectObjectGroup(context, End(context, pg)) : 0;
    std::int16_t m = pg >= 1 ? FindMarkedSubjectGroup(context, End(context, pg), last) : 0;
    if (m >= 1 && fexlat::StartsWithPreposition(context, Start(context, m)) != 0 &&
        Has(context, Start(context, m), Reading::P))
        m = 0;
    auto choose = [&](std::int16_t x, std::int16_t y) -> std::int16_t {
        if (x < 1)
            return y >= 1 && IsRelativeReferentGroup(context, y) != 0 && y > gF ? y : 0;
        if (y >= 1 && HasAdjectiveX(context, y) && !HasAdjectiveX(context, x))
            return y;
        return x;
    };
    const std::int16_t d = choose(choose(sc, o), m);
    if (d >= 1 && RenderRelativeOne(context, gF, d) != 0)
        return;
    const std::int16_t hx = End(context, gF);
    const std::int16_t hy = Start(context, gF);
    if (pg >= 1 && GetAuxiliaryClass(context, End(context, pg)) == 2 &&
        FindPrepositionalComplementGroup(
            context, End(context, pg), syntax::PhraseStart(context, End(context, pg)), last) < 1) {
        SetCode(context, hx, 11, 'A');
        const bool person = IsPersonItem(context, hx) != 0 ||
                            (a > 0 && IsPersonItem(context, End(context, a)) != 0);
        AddInFront(context, hy, person ? "by" : "with");
        fexlat::SetPluralSubcodeOfM(context, hx);
        return;
    }
    const std::int16_t gL = GroupOfItem(context, last);
    if (pg < 1 && d < 1 && gL == gF + 1 && CodeIn(context, last, 0, ":-"))
        fexlat::RenderAmong(context, gF, 0);
    fexlat::RenderOf(context, gF);
    fexlat::SetPluralSubcodeOfM(context, hx);
}

} // namespace fexlat::clauses
