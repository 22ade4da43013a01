/*
 * Links a verb group to one complement group by working out which preposition, if any, English
 * puts between them, and writes it to the complement group or behind the verb.
 * RenderVerbObjectLink treats the complement as the verb's object and first adjusts the renderings
 * for persons, ages and measures. RenderVerbClauseLink derives the preposition code from the
 * governing word and hands a negated «de» object to RenderVerbObjectLink. Both record the
 * complement's role in code 10 of its last item: '3' for a direct object, '2' for one that stands
 * without its preposition. The clause boundaries come from the context's current clause, which has
 * to be set before either is called.
 */
#include "synthesis/verb_links.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/rule_library_standins.h"
#include "clauses/variant_access.h"
#include "readings.h"
#include "rule_services.h"
#include "syntax/clitic_objects.h"
#include "syntax/complement_searches.h"
#include "syntax/coordination.h"
#include "syntax/governing_groups.h"
#include "syntax/group_scans.h"
#include "syntax/item_features.h"
#include "syntax/object_roles.h"
#include "syntax/rule_helpers.h"
#include "syntax/time_negation.h"
#include "syntax/verb_government.h"
#include "syntax/word_class_predicates.h"
#include "synthesis/articles.h"
#include "synthesis/prepositions.h"
#include "synthesis/synthesis_helpers.h"

#include "platform/oem_literal.h"

#include <memory>

namespace fexlat {

namespace {

using clauses::Code;
using clauses::CodeIn;
using clauses::EndOfGroup;
using clauses::GroupOfItem;
using clauses::P16;
using clauses::SetCode;
using clauses::StartOfGroup;
using feframework::Term;
using feframework::TranslationVariant;
using syntax::Has;
using syntax::PhraseStart;
using synthesis::FeaturesOf;

// Replaces a '0' code in the clause link before the preposition is set, since '0' there only says
// that no code is recorded.
constexpr unsigned char kNoPreposition = 0xEB;
constexpr unsigned char kTo = 0xE9;
// The same marker is passed as the number 0x17 in ChoosePersonRenderings, so the two must change
// together.
constexpr char kPersonMarker[] = "\x17";
constexpr char kVanishingPronoun[] = "\xF8";
// The verb classes whose complements the clause link renders.
constexpr char kLinkVerbClasses[] = "v\xEE\xEF"
                                    "bgy\xA3";

// The position of the verb's link code: 15 for a verb whose government moved there.
int LinkCodeIndex(TranslationContext &context, std::int16_t v) {
    // The code at 15 counts only when it is filled: a verb with 's' in code 25 but '0' in code 15
    // is still read at 7.
    return CodeIn(context, v, 25, "Ss") && Code(context, v, 15) != '0' ? 15 : 7;
}

bool IsPItemOfKind(TranslationContext &context, std::int16_t f, unsigned char kind) {
    return Has(context, f, Reading::P) && Code(context, f, 4) == kind;
}

// Tests the English text of the part that matches the item's word class, not the French word, so
// the answer can change once the renderings of the item change.
bool IsWhatOrThat(TranslationContext &context, std::int16_t e) {
    const feframework::VariantPart *part =
        clauses::FindPartOfClass(context, e, clauses::GetItemWordClass(context, e));
    return synthesis::TextIs(context, part, "what") || synthesis::TextIs(context, part, "that");
}

void BuildWithOwnFeatures(TranslationContext &context, std::int16_t group, std::int16_t v) {
    // The features are read from v at this moment, so callers set v's codes and renderings first.
    const synthesis::ItemFeatures f = FeaturesOf(context, v);
    BuildEnglishVerbGroup(context, group, f.number, f.gender, f.verb);
}

// The verb's renderings for a person object: dropped for a thing, chosen for a person.
void ChoosePersonRenderings(TranslationContext &context, std::int16_t v, std::int16_t e, int k) {
    Term *verb = clauses::ItemAt(context, v);
    if (verb == nullptr || verb->FindVariantWithMarker(kPersonMarker) == 0)
        return;
    TranslationVariant *marked = clauses::FindVariantByLeadChar(context, v, kPersonMarker, 0);
    if (marked == nullptr)
        return;
    // An object that passes both tests or neither leaves the verb's renderings as they are.
    const bool person = IsPersonItem(context, e) != 0;
    const bool thing = IsThingItem(context, e) != 0;
    if (!person && thing) {
        verb->RemoveVariant(marked);
        // Removing the last variant would leave the verb without a rendering, so the literal "@"
        // takes its place.
        if (verb->GetCount() == 0)
            verb->SetSingleVariant(synthesis::kLiteral, 0, "@");
    } else if (person && !thing) {
        // A person rendering with a government mark of its own governs by it; one without
        // keeps the verb's government (the object is still the verb's direct object).
        const unsigned char digit = GetVariantGovernmentDigit(context, v, 0x17);
        if (digit != '0')
            SetCode(context, v, k, digit);
        // Without a preposition text all person renderings stay as alternatives; with one, the
        // choice goes through ChooseMarkedVariant, as at the end of the clause link.
        if (TakeVariantPrepositionText(context, v, 0x17).IsEmpty() != 0)
            verb->KeepVariantsWithMarker(kPersonMarker);
        else
            ChooseMarkedVariant(context, v, 0x17);
    }
}

// «avoir 20 ans», «quel âge»: the verb becomes "be" and the head takes "old". False when the
// construction does not apply.
bool RenderAge(TranslationContext &context, std::int16_t vg, std::int16_t cg, std::int16_t v,
               std::int16_t e, std::int16_t f) {
    const std::int16_t n = GetItemNumber(context, e, Code(context, e, 3));
    // The time noun must be counted. A number other than 1 needs 'h' in code 27, as for «20 ans»;
    // number 1 needs 'e' in code 25, as for «un an».
    const bool years =
        HasClassEFOrPV(context, v) != 0 && IsTimeExpression(context, e) != 0 &&
        CodeIn(context, e, 5, "gi") &&
        ((n != 1 && Code(context, e, 27) == 'h') || (n == 1 && Code(context, e, 25) == 'e'));
    const bool age =
        Has(context, e, Reading::N) && MatchesWordWithPlural(context, e, u"\u00E2ge") != 0;
    if (!years && !age)
        return false;
    // The article of a single unit is turned into a numeral, so that «avoir un an» gives "one year
    // old" and not "a year old".
    if (n == 1 && Code(context, e, 25) == 'e' && Has(context, f, Reading::T)) {
        SetCode(context, f, 0, 'h');
        SetCode(context, f, 3, '0');
        SetCode(context, f, 4, '1');
        synthesis::Single(context, f, "one", P16(synthesis::NounBase() + 1), 1);
    }
    // In a relative group opened by «quel», the pair is replaced as a whole: «quel» becomes "how"
    // and «âge» becomes "old". Elsewhere the noun keeps its text and "old" is added to it.
    if (age && IsRelativeGroup(context, cg) != 0 && Has(context, f, Reading::S) &&
        Code(context, f, 4) == 'q') {
        synthesis::Single(context, f, "how");
        synthesis::Single(context, e, "old");
    } else {
        synthesis::AddLiteral(context, e, "old", true);
    }
    SetCode(context, v, 10, '1');
    // Only the preferred rendering is emptied and refilled. The be part goes in with the base form
    // code 1, and the build that follows turns it into the finite form, for example "is" for «il a
    // 20 ans». The part has to be in place before that build.
    if (TranslationVariant *preferred = clauses::GetPreferredVariant(context, v)) {
        preferred->DeleteAll();
        preferred->AppendPart("", synthesis::BeParadigm(), 1);
    }
    BuildWithOwnFeatures(context, vg, v);
    return true;
}

// «mesurer deux mètres»: a "be" rendering goes first.
void RenderMeasure(TranslationContext &context, std::int16_t vg, std::int16_t cg, std::int16_t v,
                   std::int16_t e) {
    const bool measureVerb = WordStartsWith(context, v, u"mesurer") != 0 ||
                             IsVerbOfSubclassU(context, v) != 0 || HasClassEFOrPV(context, v) != 0;
    if (!measureVerb || !Has(context, e, Reading::N) || Code(context, e, 6) != 'y' ||
        !(Code(context, e, 27) == 'h' || FindClassInGroup(context, cg, 'h') > 0))
        return;
    // A unit with a de-complement is a quantity of something («un kilo de pommes»), and a per
    // cent is a share: with «avoir» both are had, not measured ("He has 50%.").
    const bool measuredByName = WordStartsWith(context, v, u"mesurer") != 0;
    if (!measuredByName &&
        (Has(context, static_cast<std::int16_t>(e + 1), Reading::P) || Code(context, e, 3) == '7'))
        return;
    // The new variant belongs to the pointer until PutVariantFirst accepts it; a refusal frees it
    // on return. After success the pointer must let go, or the variant now held by the item would
    // be deleted. The verb's former renderings stay behind the new one.
    std::unique_ptr<TranslationVariant> be(synthesis::NewBeVariant());
    if (be == nullptr || clauses::PutVariantFirst(context, v, be.get()) == 0)
        return;
    be.release();
    BuildWithOwnFeatures(context, vg, v);
}

// An object pronoun before its verb takes the verb's agreement.
void AgreeObjectPronoun(TranslationContext &context, std::int16_t vg, std::int16_t cg,
                        std::int16_t v, std::int16_t e) {
    const std::int16_t groupVerb = FindGroupVerb(context, vg);
    if (!(e < v && Has(context, e, Reading::M) &&
          ((groupVerb != v && groupVerb > 0 && HasClassEFOrPV(context, groupVerb) != 0) ||
           (Code(context, v, 4) != '0' && Code(context, v, 24) == 0xEF))))
        return;
    // Runs before the features are read, so that any change it makes to the verb is seen below.
    ApplySubjectAgreement(context, cg, vg);
    const synthesis::ItemFeatures object = FeaturesOf(context, e);
    const synthesis::ItemFeatures verb = FeaturesOf(context, v);
    const synthesis::ItemFeatures verbAt4 = FeaturesOf(context, v, 4);
    // The object's number and gender are limited by the verb's values read at index 4, and the
    // smaller one wins. With object number 2 and verb number 1 the result is 1; a verb value of 0
    // sets no limit, so 2 stays. The person comes from the object, the tense features from the
    // verb.
    std::int16_t n = object.number;
    std::int16_t g = object.gender;
    if (n > 0 && verbAt4.number > 0)
        n = std::min(n, verbAt4.number);
    if (g > 0 && verbAt4.gender > 0)
        g = std::min(g, verbAt4.gender);
    SetGroupAgreement(context, cg, n, g, P16(object.verb.person), P16(verb.verb.tenseClass),
                      P16(verb.verb.formKind), P16(verb.verb.auxiliaryClass));
}

// A pronoun of a negated object that vanishes: its 0xF8 renderings go, or it renders empty.
void DropVanishingPronoun(TranslationContext &context, std::int16_t e) {
    if (!Has(context, e, Reading::M) || !synthesis::HasMarked(context, e, kVanishingPronoun))
        return;
    if (IsPronounKindR(context, e) != 0)
        synthesis::DropMarked(context, e, kVanishingPronoun);
    else
        synthesis::Single(context, e, "@");
}

bool IsGroupVerbNegated(TranslationContext &context, std::int16_t vg) {
    return CodeIn(context, FindGroupVerb(context, vg), 27, "nN");
}

std::int16_t ClosingBoundary(TranslationContext &context) {
    return clauses::BoundaryAt(context, context.clauses.currentClause);
}

// The current clause n lies between boundaries n - 1 and n, so neighbouring clauses share a
// boundary item.
std::int16_t OpeningBoundary(TranslationContext &context) {
    return clauses::BoundaryAt(context, context.clauses.currentClause - 1);
}

} // namespace

// Returns 0 when a group does not exist, and otherwise the complement's last item or the result of
// SetGroupPreposition. The clause link takes 0 to mean that nothing was linked and goes on with
// its own steps.
std::int16_t RenderVerbObjectLink(TranslationContext &context, std::int16_t vg, std::int16_t cg) {
    if (!synthesis::GroupExists(context, vg) || !synthesis::GroupExists(context, cg))
        return 0;
    const std::int16_t v = EndOfGroup(context, vg);
    const std::int16_t e = EndOfGroup(context, cg);
    const std::int16_t f = StartOfGroup(context, cg);
    const int k = LinkCodeIndex(context, v);
    // Done first because the steps below test the class and kind of the group's opening item.
    if (Has(context, f, Reading::P) && Code(context, f, 4) != 'd' && Code(context, f, 3) == 'e') {
        SetCode(context, f, 0, 's');
        SetCode(context, f, 3, 'z');
        SetCode(context, f, 6, '0');
    }
    ChoosePersonRenderings(context, v, e, k);
    // Age goes before measure, as both rebuild the verb as "be" and a time noun could meet the
    // tests of both; only one of them may apply.
    if (!RenderAge(context, vg, cg, v, e, f))
        RenderMeasure(context, vg, cg, v, e);
    AgreeObjectPronoun(context, vg, cg, v, e);

    // Read only now, since ChoosePersonRenderings may have replaced the code at k with that of the
    // person rendering.
    const unsigned char code = Code(context, v, k);
    const std::int16_t c = PrepositionIndexOfCode(code);
    // A pronoun with this preposition index stands bare in English, as in "gives him". A «que» or
    // class 'o' item before the verb returns at once, with neither the say verb nor the group's
    // preposition touched.
    if (c == 2 && Has(context, e, Reading::M)) {
        SetCode(context, e, 10, '2');
        if ((IsQueItem(context, e) != 0 || Code(context, e, 0) == 'o') && e < v)
            return e;
        if (IsSayVerb(context, v) != 0)
            RenderSayVerb(context, v);
        return SetGroupPreposition(context, kNoPreposition, cg, std::string());
    }
    if (c == 0) {
        SetCode(context, e, 10, '3');
        // The partitive «de» has no English word of its own. In «il mange de la viande» it is
        // blanked, and the article found after it leads to "some", provided the noun's code 6 is
        // in the list. In «il n'a pas de voiture» there is no such article and no modifier, and
        // the negated verb gives "a".
        if (IsPItemOfKind(context, f, 'd') && GetItemNumber(context, e, Code(context, e, 3)) == 1) {
            synthesis::Single(context, f, "@");
            const std::int16_t t = FindClassInGroup(context, cg, 't');
            if (Has(context, e, Reading::N) && t > 0 && Code(context, t, 4) != 'b' &&
                CodeIn(context, e, 6, "g\xE8pw\xA8\xEBm")) {
                SetGroupArticle(context, cg, "some");
            } else if (FindFirstModifierInGroup(context, cg) == -1 && Has(context, e, Reading::N) &&
                       !CodeIn(context, e, 6, "gm") && Code(context, e, 8) != 'm' &&
                       IsGroupVerbNegated(context, vg)) {
                SetGroupArticle(context, cg, "a");
                RecodeAsArticle(context, f, 'b');
            }
        }
        // Has to come before the part is looked up below, because a pronoun blanked to "@" here
        // must be recognised there as having no text.
        DropVanishingPronoun(context, e);
    }
    const feframework::VariantPart *own =
        clauses::FindPartOfClass(context, e, clauses::GetItemWordClass(context, e));
    // A preposition cannot stand before an empty pronoun, nor before a "what" or "that" that
    // precedes its verb, so it is added to the verb's own rendering instead.
    if ((Has(context, e, Reading::M) && synthesis::TextIs(context, own, "@")) ||
        ((IsQueItem(context, e) != 0 || Code(context, e, 0) == 'o') && IsWhatOrThat(context, e) &&
         e < v)) {
        // With a subordinator at the end of the next group, still within the clause, a pronoun of
        // this kind gets no preposition on the verb either.
        const std::int16_t next = EndOfGroup(context, P16(cg + 1));
        if (IsPronounKindJOrE(context, e) != 0 && next >= 1 && next <= ClosingBoundary(context) &&
            IsSubordinatorKindQ(context, next) != 0)
            return e;
        if (TranslationVariant *preferred = clauses::GetPreferredVariant(context, v);
            synthesis::HasRoomForPart(preferred))
            AddPrepositionPart(context, preferred, code);
        return e;
    }
    return SetGroupPreposition(context, code, cg, std::string());
}

std::int16_t RenderVerbClauseLink(TranslationContext &context, std::int16_t vg, std::int16_t cg) {
    if (!synthesis::GroupExists(context, vg) || !synthesis::GroupExists(context, cg))
        return 0;
    const std::int16_t v = EndOfGroup(context, vg);
    const std::int16_t e = EndOfGroup(context, cg);
    const std::int16_t f = StartOfGroup(context, cg);
    const bool complementGroup = IsVerbComplementGroup(context, vg, cg) != 0;

    // 1. The verb that governs the complement.
    const std::int16_t governing = FindVerbGoverningComplement(context, v, e);
    // Without a governing word the link goes on only for a complement in front of v inside v's own
    // phrase, and only when v already carries the direct object mark '!' in code 17.
    if (governing <= 0 &&
        !(CodeIn(context, v, 0, kLinkVerbClasses) && e <= v && e >= PhraseStart(context, v) &&
          complementGroup && Code(context, v, 17) == '!'))
        return 0;
    if (CodeIn(context, v, 18, "bB")) {
        const std::int16_t infinitive =
            FindInfinitiveComplement(context, v, ClosingBoundary(context));
        if (infinitive > 0 && e < v && e < EndOfGroup(context, infinitive))
            FindVerbGoverningComplement(context, EndOfGroup(context, infinitive), e);
    }
    // From here on l is the word whose government counts. A group that IsVerbComplementGroup
    // accepts stays with v even when another governing word was found.
    const std::int16_t l = governing > 0 && !complementGroup ? governing : v;

    // 2. A «de» complement of a noun of quantity after a verb that takes none.
    if (Has(context, e, Reading::N) &&
        CodeIn(context, e, 6,
               "e\xAF\xA2\xA3\xA9\xA1"
               "d") &&
        Code(context, e, 8) == 'g' && IsPItemOfKind(context, f, 'a') &&
        (Has(context, l, Reading::V) || Has(context, l, Reading::E)) &&
        !CodeIn(context, l, 6, "mn"))
        return 0;

    // 3. The marker of the verb renderings for the complement's French preposition.
    unsigned char ch = '0';
    // The marker is used twice: step 4 reads the government digit of the matching rendering, and
    // step 10 its preposition text. A group without a French preposition gets '^' for kind 'a' and
    // ']' for kind 'd'.
    if (Has(context, f, Reading::P)) {
        ch = Code(context, f, 6);
    } else {
        const unsigned char kind = GetComplementPrepositionCode(context, cg);
        ch = kind == 'a' ? '^' : kind == 'd' ? ']' : '0';
    }
    // A lone pronoun in front of the verb, with no marker found so far, is treated like an «à»
    // complement, as «lui» in «il lui parle».
    if (ch == '0' && f == e && Code(context, e, 0) == 'm' && e < l &&
        CodeIn(context, l, 0, "v\xEE\xEFgyb\xA3") && e >= PhraseStart(context, l))
        ch = '^';

    // 4, 5. The link code.
    unsigned char c = GetVariantGovernmentDigit(context, l, ch);
    // An impersonal verb with a person as complement takes "to" whatever its renderings say.
    // Because the code is then no longer '0', step 6 does not replace it with the verb's own
    // government code.
    if (context.clauses.impersonalMode != 0 && Has(context, l, Reading::V) &&
        FindGoverningPredicateGroup(context, l) != 0 &&
        (IsPItemOfKind(context, f, 'a') || cg == FindCliticPronoun(context, l, 'c') ||
         (!Has(context, f, Reading::P) && Has(context, e, Reading::M) && e < l)) &&
        (IsPersonItem(context, e) != 0 ||
         (Has(context, e, Reading::N) && CodeIn(context, e, 6, "ab[P"))))
        c = kTo;

    // 6. By the governing word's class.
    const unsigned char lClass = Code(context, l, 0);
    if (clauses::InSet("an\xAF", lClass)) {
        c = Code(context, l, 4) == '0' ? kNoPreposition : Code(context, l, 4);
    } else if (lClass == 'd') {
        c = Code(context, l, 9) == '0' ? kNoPreposition : Code(context, l, 9);
    } else if (clauses::InSet("begvy\xA3\xEE\xEF", lClass)) {
        if (FindVerbGoverningComplement(context, l, e) <= 0 && complementGroup) {
            c = IsSayVerb(context, l) != 0 && StartsWithPreposition(context, f) == 0
                    ? kTo
                    : kNoPreposition;
            SetCode(context, e, 10, '2');
        } else if (c == '0') {
            // The verb's general government is only a fallback; the digit of a rendering marked
            // for this French preposition has priority.
            c = Code(context, l, GetGovernmentPrepositionIndex(context, l));
        }
        // A negated «de» object is a direct object.
        if (IsPItemOfKind(context, f, 'd') && CanBeDirectObject(context, e, -1) == 0 &&
            CanBeDirectObject(context, e, l) != 0 && CodeIn(context, l, 27, "nN") &&
            Code(context, l, 17) != '!') {
            const std::int16_t opening = OpeningBoundary(context);
            const std::int16_t closing = ClosingBoundary(context);
            const std::int16_t openingGroup = GroupOfItem(context, opening);
            // A conjunct with a «de» or contracted article of its own, after a coordinating
            // conjunction, is kept out of the object link and goes through the ordinary steps
            // below.
            bool coordinated = false;
            if (openingGroup < cg &&
                IsCoordinatingConjunction(context, EndOfGroup(context, P16(cg - 1))) != 0) {
                const std::int16_t i = FindFirstConjunct(context, e, closing, 0);
                const std::int16_t u = FindCoordinatorGroup(context, opening, closing);
                const std::int16_t si = StartOfGroup(context, i);
                coordinated =
                    openingGroup < i && u > 0 && u == i - 1 &&
                    (IsPItemOfKind(context, si, 'd') || IsContractedArticle(context, si) != 0) &&
                    Code(context, l, 27) == 'n';
            }
            if (!coordinated) {
                const std::int16_t r = RenderVerbObjectLink(context, vg, cg);
                // The object marks are set only after a successful link. On 0 the code falls
                // through and the complement is still linked by preposition.
                if (r != 0) {
                    clauses::AddDirectObject(context, e);
                    if (CodeIn(context, e, 0, "om") && e < context.presyntax.verbGroup.verbItem)
                        SetCode(context, e, 5, 'b');
                    SetCode(context, e, 11, 'D');
                    // When v is also l, this mark fails the code 17 test above, so a second «de»
                    // complement is not taken as another direct object.
                    SetCode(context, v, 17, '!');
                    return r;
                }
            }
        }
        if (c == '0')
            c = kNoPreposition;
        // Decides between "gives him a book" and "speaks to him". In «il lui donne un livre» the
        // pronoun is e, inside the verb's phrase, and the book is m, after the phrase, so the
        // preposition is dropped. Without a direct object the preposition stays, or becomes "to"
        // for a complement group.
        if ((PrepositionIndexOfCode(c) == 2 || complementGroup) && Has(context, l, Reading::V) &&
            HasCliticPronoun(context, l, 'b') == 0) {
            std::int16_t m = FindDirectObjectGroup(context, l);
            const std::int16_t closing = ClosingBoundary(context);
            const std::int16_t opening = OpeningBoundary(context);
            // The direct object may be a whole clause or lie outside this one: a «que» at the
            // closing boundary, a relative at the opening boundary, or an infinitive complement
            // stands in for it.
            if (m < 1 && complementGroup) {
                if (Code(context, v, 17) == '!') {
                    if (Code(context, v, 19) == 'Q' && IsQueItem(context, closing) != 0)
                        m = GroupOfItem(context, closing);
                    else if (CodeIn(context, v, 2, "OV") && Code(context, opening, 0) == 'o')
                        m = GroupOfItem(context, opening);
                } else if (CodeIn(context, v, 6, "oc") && CodeIn(context, v, 18, "bB")) {
                    m = FindInfinitiveComplement(context, v, closing);
                }
            }
            const std::int16_t sm = StartOfGroup(context, m);
            const std::int16_t em = EndOfGroup(context, m);
            // A direct object inside the verb's phrase counts only if it follows the complement
            // and is not a bare pronoun, so "gives it to me" keeps its preposition.
            if (m > 0 &&
                (em < PhraseStart(context, l) || sm > syntax::PhraseEnd(context, l) ||
                 ((sm < em || !Has(context, em, Reading::M)) &&
                  (!Has(context, em, Reading::M) || StartsWithPreposition(context, sm) != 0) &&
                  cg < m)) &&
                e < l && e >= PhraseStart(context, l)) {
                SetCode(context, e, 10, '2');
                if (IsSayVerb(context, l) != 0)
                    RenderSayVerb(context, l);
                c = kNoPreposition;
            } else if (complementGroup && PrepositionIndexOfCode(c) != 2) {
                c = kTo;
            }
        }
    } else {
        // Other word classes have no government code to read here.
        return 0;
    }

    // 7. No preposition: the complement is a direct object.
    if (PrepositionIndexOfCode(c) == 0 && Code(context, e, 10) != '2') {
        // The test for '2' above protects a complement that lost its preposition in step 6: it has
        // the same empty code as a direct object but must keep its indirect role.
        SetCode(context, e, 10, '3');
        if (IsPItemOfKind(context, f, 'd') && Has(context, l, Reading::V) &&
            IsGroupVerbNegated(context, vg) && FindFirstModifierInGroup(context, cg) == -1 &&
            GetItemNumber(context, e, Code(context, e, 3)) == 1) {
            SetGroupArticle(context, cg, "a");
            RecodeAsArticle(context, f, 'b');
        }
        DropVanishingPronoun(context, e);
    }
    // 8. A negated object that keeps its «de».
    if (Code(context, e, 2) == 'N' && Has(context, l, Reading::V) && Code(context, l, 1) != 0xE2 &&
        Code(context, l, 6) == 'o' &&
        (IsPItemOfKind(context, f, 'd') || IsContractedArticle(context, f) != 0))
        return 0;
    // 9. A relative object before the verb leaves the preposition behind the verb.
    if (Has(context, e, Reading::M) && !Has(context, f, Reading::P) &&
        IsSubordinatorKindQ(context, e) == 0 &&
        (IsQueItem(context, e) != 0 || Code(context, e, 0) == 'o') && IsWhatOrThat(context, e) &&
        e < l) {
        // The preposition found in step 6 goes to the end of the verb's rendering, as in "that he
        // talks about"; the complement group itself gets none.
        if (TranslationVariant *preferred = clauses::GetPreferredVariant(context, l);
            synthesis::HasRoomForPart(preferred))
            AddPrepositionPart(context, preferred, c);
        return 1;
    }
    // 10. The preposition of the verb rendering chosen for the French preposition.
    const std::string w = synthesis::AsciiOf(TakeVariantPrepositionText(context, l, ch));
    // With an empty text the renderings of l all stay, and the preposition rests on the code c
    // alone.
    if (!w.empty())
        ChooseMarkedVariant(context, l, ch);
    return SetGroupPreposition(context, c, cg, w);
}

} // namespace fexlat
