// The clause transfer's pass over readings, prepositions and verb groups: what is still
// ambiguous is settled, prepositional groups get their English preposition ("to" before an
// indirect object), "ensemble" before a noun complement becomes "all" or "whole", the subject of
// a relative clause is found, each finite predicate gets its English verb group, and
// participles after their noun are attached.
#include "clauses/analysis_support.h"
#include "clauses/clause_items.h"
#include "clauses/clause_relations.h"
#include "clauses/clause_workspace.h"
#include "clauses/item_compatibility.h"
#include "clauses/participles.h"
#include "clauses/rule_library_standins.h"
#include "clauses/transfer_passes.h"
#include "clauses/transfer_standins.h"
#include "clauses/variant_access.h"
#include "drop_readings.h"
#include "keep_readings.h"
#include "readings.h"
#include "rule_services.h"
#include "synthesis/articles.h"
#include "synthesis/complement_prepositions.h"
#include "synthesis/fixed_constructions.h"
#include "synthesis/relatives.h"
#include "synthesis/synthesis_helpers.h"
#include "synthesis/verb_links.h"

#include "feframework/word_items.h"

#include <cstring>

namespace fexlat::clauses {

namespace {

using support::Cls;
using support::End;
using support::Grp;
using support::Has;
using support::In;
using support::Start;
using synthesis::DropMarked;
using synthesis::Single;

// Values of code 11 that close an item to the preposition and participle steps. 'D' and 'I' are
// among them and are also written by this pass, so a role given early in a step shuts out the
// later ones.
constexpr const char *kSettledRoles = "DISPAF";
// The literal is split because a hex escape takes in every hex digit that follows: joined up, \xEF
// and the letter b would be read as one longer escape.
constexpr const char *kVerbClasses = "v\xA3\xEE\xEF"
                                     "byge";
constexpr const char *kNegativeVerbMarker = "\xCB";
constexpr const char *kRelativeMarks = "sahnmoeyd";

// The walk never takes more steps than the table has groups, with room for the steps that
// move it back after a participle is attached.
constexpr int kMaxGroupSteps = 4 * kItemEntries;

bool IsPreposition(TranslationContext &context, std::int16_t item, unsigned char kind) {
    return Has(context, item, Reading::P) && Code(context, item, 4) == kind;
}

// Visits the groups of one clause in order and settles the reading of each head first, since the
// preposition, relative and verb steps all test readings. s_ is the current subject at
// construction and is not refreshed during the walk.
class ReadingsAndVerbGroups {
public:
    ReadingsAndVerbGroups(TranslationContext &context, std::int16_t first, std::int16_t last)
        : c_(context), f_(first), l_(last), s_(context.clauses.currentSubject) {}

    void Run();

private:
    void Ambiguous(std::int16_t g, std::int16_t e);
    bool Prepositional(std::int16_t g, std::int16_t f, std::int16_t e);
    bool Ensemble(std::int16_t g, std::int16_t f, std::int16_t e);
    void RelativeSubject(std::int16_t g, std::int16_t e);
    void VerbGroup(std::int16_t g, std::int16_t e);

    TranslationContext &c_;
    std::int16_t f_;
    std::int16_t l_;
    std::int16_t s_;
    std::int16_t gF_ = 0;
    std::int16_t gL_ = 0;
};

void ReadingsAndVerbGroups::Run() {
    gF_ = GroupOfItem(c_, f_);
    gL_ = GroupOfItem(c_, l_);
    if (gF_ < 1 || gL_ < gF_)
        return;
    std::int16_t g = gF_;
    // The step limit is needed because attaching a participle can send g backwards; the group
    // bounds alone would not guarantee an end.
    for (int step = 0; step < kMaxGroupSteps && g >= gF_ && g <= gL_ && g <= c_.groups.count;
         ++step) {
        const std::int16_t e = End(c_, g);
        const std::int16_t f = Start(c_, g);
        if (e < 1 || f < 1)
            break;
        if (IsAmbiguous(c_, e) != 0)
            Ambiguous(g, e);
        // At most one of the two applies: Ensemble is tried only if Prepositional declined the
        // group.
        if (!Prepositional(g, f, e) && !Ensemble(g, f, e)) {
            if (IsPreposition(c_, f, 'a') && Has(c_, e, Reading::M) && IsPersonItem(c_, e) != 0 &&
                !CodeIn(c_, e, 11, kSettledRoles) &&
                std::strcmp(synthesis::TextAfterTags(c_, GetPreferredPart(c_, e)), "@") != 0)
                Single(c_, f, "to");
        }
        if (CodeIn(c_, e, 0, kVerbClasses)) {
            RelativeSubject(g, e);
            VerbGroup(g, e);
        }
        std::int16_t next = P16(g + 1);
        if ((Has(c_, e, Reading::A) || Has(c_, e, Reading::E) || ReadingFeatureV0Is1(c_, e) != 0) &&
            GetVerbFormKind(c_, e, Code(c_, e, 3)) != 4 && !CodeIn(c_, e, 11, kSettledRoles)) {
            const std::int16_t r = AttachPostposedParticiple(c_, P16(g - 1), g, f_, l_);
            // After an attachment at an earlier group r the walk resumes right behind r. With g =
            // 6, r = 4 continues at 5 and r = 5 visits 6 again, while r = 0 goes on to 7.
            next = r >= 1 && r < g ? P16(r + 1) : P16(g + 1);
        }
        // Attaching can change the groups, so the last one is derived again from the fixed item
        // position l_ before the loop tests it.
        gL_ = GroupOfItem(c_, l_);
        g = next;
    }
}

void ReadingsAndVerbGroups::Ambiguous(std::int16_t g, std::int16_t e) {
    ClauseWorkspace &w = c_.clauses;
    // Each stage may settle the reading, so ambiguity is tested again before the next: first
    // participle complements, then the noun reading, then the verb reading.
    if ((Has(c_, e, Reading::V) && ReadingFeatureV0Is1(c_, e) != 0) || Has(c_, e, Reading::E) ||
        Has(c_, e, Reading::A))
        TransferParticipleComplements(c_, g, f_, l_);
    if (IsAmbiguous(c_, e) != 0 && Has(c_, e, Reading::N)) {
        const std::int16_t r = ResolveNounsInRange(c_, f_, l_);
        // A verb is looked for only when the noun resolution returns this very item. If that verb
        // can take it as direct object and the link is rendered, it is recorded as object 'D'; in
        // every other case it just keeps its noun reading.
        const std::int16_t v = r == e ? FindVerbOfPronoun(c_, l_, f_, e) : std::int16_t{0};
        if (v >= 1 && CanBeDirectObject(c_, e, End(c_, v)) != 0 &&
            RenderVerbObjectLink(c_, v, g) != 0) {
            SetAdd(w.directObjects, e);
            SetCode(c_, e, 11, 'D');
            SetCode(c_, End(c_, v), 17, '!');
        } else {
            KeepReadingN(c_, e);
        }
    }
    if (IsAmbiguous(c_, e) == 0 || !Has(c_, e, Reading::V))
        return;
    const bool negative = IsNegativeItem(c_, e) != 0;
    // A verb already assigned as predicate must keep its verb reading, so this case is decided
    // before the ones that may drop it.
    if (In(w.assignedPredicates, e)) {
        if (negative)
            DropMarked(c_, e, kNegativeVerbMarker);
        KeepReadingV(c_, e);
        return;
    }
    const std::int16_t before = g > gF_ ? End(c_, P16(g - 1)) : std::int16_t{0};
    // True where a negative verb can open a phrase: in the first group of the clause, or after a
    // head of class ',' or 'c', a bracket or a quote. Only then is a marked subject group looked
    // for.
    const bool opens = g == gF_ || CodeIn(c_, before, 0, ",c") ||
                       IsBracketOrQuoteChar(c_, Code(c_, before, 0)) != 0;
    const std::int16_t s = negative && opens ? FindMarkedSubjectGroup(c_, e, End(c_, gL_)) : 0;
    const std::int16_t sh = s >= 1 ? End(c_, s) : std::int16_t{0};
    if (s >= 1 &&
        (HasReadingH(c_, sh) != 0 || Code(c_, sh, 27) == 'h' || FindClassInGroup(c_, s, 'h') >= 1))
        RenderThatIs(c_, g);
    else
        DropReadingV(c_, e);
    // Whether rendered by RenderThatIs or stripped of its verb reading, the item stops being a
    // predicate candidate. VerbGroup tests that set first and so will not build a verb group for
    // it in the same step.
    support::Leave(w.predicateCandidates, e);
}

// A prepositional group: "to" before an indirect object, else the English preposition by its
// noun. False when the group is not one.
bool ReadingsAndVerbGroups::Prepositional(std::int16_t g, std::int16_t f, std::int16_t e) {
    ClauseWorkspace &w = c_.clauses;
    // A contracted article with an empty translation is handled like a preposition, unless the
    // group's head is a subject. It is an article, so ChooseEnglishPreposition below gets 'd' in
    // place of the article's own code.
    const bool contracted = !Has(c_, f, Reading::P) && IsContractedArticle(c_, f) != 0 &&
                            HasEmptyTranslation(c_, f) != 0 && !In(w.subjects, e);
    if (!Has(c_, f, Reading::P) && !contracted)
        return false;
    const unsigned char kind = Code(c_, f, 4);
    // Declining noun complements of kind 'd' is what lets Ensemble see them. Those with 0x01 in
    // code 5 are the exception and get their preposition here.
    if (!(Has(c_, e, Reading::N) || Has(c_, e, Reading::M)) || CodeIn(c_, e, 11, kSettledRoles) ||
        (kind == 'd' && Code(c_, e, 5) != 0x01 && IsNounComplementGroup(c_, g, f_) != 0))
        return false;
    const std::int16_t v = kind == 'a' ? FindVerbOfPronoun(c_, l_, f_, e) : std::int16_t{0};
    if (v >= 1 && IsVerbComplementGroup(c_, v, g) != 0) {
        SetCode(c_, End(c_, v), 22, '!');
        Single(c_, f, "to");
        fexlat::SetPluralSubcodeOfM(c_, e);
        SetCode(c_, e, 11, 'I');
        SetAdd(w.indirectObjects, e);
    }
    // Heads that came in with 'I' were declined above, so an 'I' at this point was set just now,
    // and the "to" must not be overwritten.
    if (Code(c_, e, 11) != 'I')
        ChooseEnglishPreposition(c_, g, contracted ? 'd' : kind);
    return true;
}

// «l'ensemble des ...» "all the ...", «l'ensemble du pays» "the whole country".
bool ReadingsAndVerbGroups::Ensemble(std::int16_t g, std::int16_t f, std::int16_t e) {
    if (g <= gF_)
        return false;
    const std::int16_t ensemble = End(c_, P16(g - 1));
    if (IsNounEnsemble(c_, ensemble) == 0 || IsNounComplementGroup(c_, g, f_) == 0)
        return false;
    const std::int16_t a = FindClassInGroup(c_, g, 't');
    const std::int16_t a0 = FindClassInGroup(c_, P16(g - 1), 't');
    // The article before «ensemble» and the word linking it to its complement are rendered "@"
    // before the number is looked at, so this holds for each outcome below.
    if (a0 >= 1)
        Single(c_, a0, "@");
    Single(c_, f, "@");
    const unsigned char letter = Code(c_, e, 3);
    const bool plural = GetItemNumber(c_, e, letter) == 2;
    const bool articleOfKind = a >= 1 && (IsContractedArticle(c_, a) != 0 || Code(c_, a, 4) == 'a');
    // "all" needs a plural noun and also a fitting article, a word of class 's' or 'h' in the
    // group, or 'h' in code 27. A singular noun gets "whole". A plural with none of these gets
    // neither word, and the group still counts as handled.
    if (!plural || (!articleOfKind && FindClassInGroup(c_, g, 's') < 1 &&
                    FindClassInGroup(c_, g, 'h') < 1 && Code(c_, e, 27) != 'h')) {
        if (GetItemNumber(c_, e, letter) == 1) {
            SetCode(c_, e, 2, 't');
            // For "the whole country" the article belongs in front of "whole", so the noun's own
            // article is emptied here and "the" is set on the group before.
            if (a >= 1 && HasEmptyTranslation(c_, a) == 0)
                Single(c_, a, "@");
            Single(c_, ensemble, "whole", P16(synthesis::AdjBase() + 1), 1);
            fexlat::SetGroupArticle(c_, P16(g - 1), "the");
        }
        return true;
    }
    Single(c_, ensemble, "all");
    // An article that already has a translation is kept, and an empty one becomes "the". Without
    // an article the group gets "the", except when its class 's' word has code 4 'z': that word
    // stays and no article is added.
    if (a >= 1) {
        if (HasEmptyTranslation(c_, a) != 0)
            Single(c_, a, "the");
        return true;
    }
    const std::int16_t s = FindClassInGroup(c_, g, 's');
    if (s < 1) {
        fexlat::SetGroupArticle(c_, g, "the");
    } else if (Code(c_, s, 4) != 'z') {
        Single(c_, s, "@");
        fexlat::SetGroupArticle(c_, g, "the");
    }
    return true;
}

// The subject of a relative clause: a relative pronoun marked as the verb's subject is dropped
// when its referent is already the subject; otherwise its heads are rendered.
void ReadingsAndVerbGroups::RelativeSubject(std::int16_t g, std::int16_t e) {
    ClauseWorkspace &w = c_.clauses;
    std::int16_t o = 0;
    // The relative is found through the mark in the verb's code 26. The one other way in is a
    // «que» that opens the clause, carries 'S' in code 11 and meets a verb marked 'j'; its group
    // is then the first one.
    if (CodeIn(c_, e, 26, kRelativeMarks))
        o = FindMarkedSubjectGroup(c_, e, l_);
    else if (IsQueItem(c_, f_) != 0 && Code(c_, f_, 11) == 'S' && Code(c_, e, 26) == 'j')
        o = gF_;
    if (o < 1)
        return;
    const std::int16_t h = FindGoverningGroup(c_, End(c_, o));
    const std::int16_t kind = GetVerbFormKind(c_, e, Code(c_, e, 3));
    // Clearing both codes removes the link from both ends, the relative's role and the verb's
    // mark. A verb of form kind 1 or 2 keeps the link when the referent is also the group
    // governing it.
    if (h >= 1 && In(w.subjects, End(c_, h)) &&
        ((kind != 1 && kind != 2) || h != FindGoverningGroup(c_, e)) &&
        GetAuxiliaryClass(c_, e) == 0) {
        SetCode(c_, End(c_, o), 11, '0');
        SetCode(c_, e, 26, '0');
        return;
    }
    // The phrase end is refreshed even if the next test returns, so the stored value is current
    // for a relative that already has a role too.
    if (e >= 1 && e <= kMaxItemPosition)
        w.phraseEnd[static_cast<std::size_t>(e)] = FindPhraseEnd(c_, e, l_);
    const std::int16_t oh = End(c_, o);
    if (In(w.subjects, oh) || In(w.directObjects, oh) || In(w.indirectObjects, oh))
        return;
    std::array<std::int16_t, kMaxConjuncts> heads{};
    std::size_t count = 0;
    heads[count++] = oh;
    // Collects coordinated relatives after the first. Each must lie further on and name the
    // current one as its previous conjunct, which keeps the walk moving forward, and the array
    // size caps it. A conjunct with another settled role ends it, but one already marked 'S' is
    // accepted.
    for (std::int16_t c = o; count < heads.size();) {
        const std::int16_t next = FindNextConjunct(c_, c, l_);
        if (next <= c || FindPreviousConjunct(c_, next, f_) != c)
            break;
        const std::int16_t nh = End(c_, next);
        if (CodeIn(c_, nh, 11, "DIPAF"))
            break;
        SetCode(c_, nh, 11, 'S');
        heads[count++] = nh;
        c = next;
    }
    const std::int16_t antecedent = FindGoverningPredicateGroup(c_, e) >= 1 ? s_ : std::int16_t{-1};
    for (std::size_t k = 0; k < count; ++k) {
        if (Has(c_, heads[k], Reading::J))
            fexlat::RenderTaggedRelative(c_, heads[k], antecedent);
        // This runs for each collected head, whereas the relative rendering above is limited to
        // those with reading J.
        fexlat::RenderComplementPreposition(c_, g, Grp(c_, heads[k]));
    }
}

// The English verb group of a finite predicate, unless an assigned predicate of a clause with
// a subject already has it.
void ReadingsAndVerbGroups::VerbGroup(std::int16_t g, std::int16_t e) {
    const ClauseWorkspace &w = c_.clauses;
    if (!In(w.predicateCandidates, e) || (In(w.assignedPredicates, e) && s_ != -1) ||
        Code(c_, e, 1) == '@' || Code(c_, e, 2) == 'I')
        return;
    const unsigned char letter = Code(c_, e, 3);
    // Only form kind 3 goes on, the same 3 that is passed to BuildEnglishVerbGroup below.
    if (GetVerbFormKind(c_, e, letter) != 3)
        return;
    // A verb with its subject before it has its verb group from the verb-group network
    // already, in the person of that subject (the verb's own letter may stand for two). A
    // pronoun right before the verb is its subject, or an object pronoun after the subject.
    const std::int16_t before = P16(Start(c_, g) - 1);
    if ((s_ >= 1 && s_ < e) || (before >= f_ && Has(c_, before, Reading::M)) ||
        FindSubjectGroupBeforeVerb(c_, e) >= 1)
        return;
    std::int16_t person = GetItemPerson(c_, e, letter);
    // The person values 12 and 13 are reduced to a single one for the verb group: 12 becomes 1 and
    // 13 becomes 4. Others pass unchanged.
    if (person == 13)
        person = 4;
    else if (person == 12)
        person = 1;
    BuildEnglishVerbGroup(
        c_, g, GetItemNumber(c_, e, letter), GetItemGender(c_, e, Code(c_, e, 4)),
        VerbFeatures{person, GetVerbTense(c_, e, letter), 3, GetAuxiliaryClass(c_, e)});
}

} // namespace

// Needs 1 <= first <= last <= item count and a loaded item list; otherwise nothing is changed. The
// current subject must be set beforehand, because the walker copies it when it is built.
void TransferReadingsAndVerbGroups(TranslationContext &context, std::int16_t first,
                                   std::int16_t last) {
    if (context.lexColl == nullptr || first < 1 || last < first ||
        last > context.lexColl->GetCount())
        return;
    ReadingsAndVerbGroups(context, first, last).Run();
}

} // namespace fexlat::clauses
