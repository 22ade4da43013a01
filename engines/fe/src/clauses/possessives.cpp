/*
 * Chooses the English determiner for a French possessive by finding the possessor and then
 * narrowing the determiner's variants by their markers, or replacing them. The possessor search
 * widens step by step, each step running only while nothing has been found, and -1 stands for
 * none. If the possessed noun governs an infinitive with «de», the possessor found is passed on to
 * it, for agreement and for an object pronoun. A separate search finds the antecedent of a subject
 * pronoun. Both searches read the subject sets and the records of earlier clauses, which must be
 * filled by then.
 */
#include "clauses/possessives.h"

#include "clauses/analysis_support.h"
#include "clauses/clause_items.h"
#include "clauses/clause_relations.h"
#include "clauses/clause_workspace.h"
#include "clauses/item_compatibility.h"
#include "clauses/variant_access.h"
#include "data_files.h"
#include "fe_context.h"
#include "lookup.h"
#include "readings.h"
#include "rule_services.h"
#include "syntax/complement_searches.h"
#include "syntax/coordination.h"
#include "syntax/governing_groups.h"
#include "syntax/group_agreement.h"
#include "syntax/group_scans.h"
#include "syntax/item_features.h"
#include "syntax/word_class_predicates.h"
#include "synthesis/auxiliary_words.h"
#include "synthesis/prepositions.h"
#include "synthesis/tag_chars.h"
#include "synthesis/verb_group.h"

#include "feframework/word_items.h"

#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace fexlat::clauses {

namespace {

using feframework::kLiteralParadigm;
using feframework::Term;
using feframework::TranslationVariant;
using feframework::VariantPart;

// Offsets of the English personal-pronoun paradigms from the adjective base.
constexpr std::int16_t kIt = 22;
constexpr std::int16_t kThey = 23;
constexpr std::int16_t kHe = 24;
constexpr std::int16_t kShe = 25;
// A form code works together with a stem and a paradigm: stem "h" in the he paradigm gives "his"
// in the possessive form. The she paradigm goes with an empty stem, so there the whole word comes
// from the inflection.
constexpr std::int16_t kPossessiveForm = 3;
constexpr std::int16_t kObjectForm = 1;

// Variants of a determiner are told apart by marker characters in their text. Keep and Drop filter
// on them, so the order of these calls decides which variants remain.
constexpr char kThingMarker[] = "\xF0";
constexpr char kFeminineMarker[] = "\x7F";
constexpr char kPluralMarker[] = "{";
// The marker of a noun's rendering after a possessive («sa femme», "his wife"): the byte 0x9D
// of the engine's code page, written as the character that code page stores there. (U+009D,
// a control character, has no place in the code page and would come back as 0x7F, the
// feminine marker.)
constexpr char16_t kSpouseMarkerW[] = u"\u00D8";

std::int16_t Pronoun(std::int16_t offset) {
    // The paradigm numbers depend on the loaded tables, so they are computed at run time: with a
    // base of 100, kHe would be 124.
    return P16(Tables().bounds.adjBase + offset);
}

using support::Drop;
using support::Has;
using support::Keep;
void SetSingle(TranslationContext &context, std::int16_t i, const char *text, std::int16_t paradigm,
               std::int16_t formCode) {
    if (Term *term = ItemAt(context, i))
        term->SetSingleVariant(paradigm, formCode, text);
}

bool Person(TranslationContext &context, std::int16_t x) {
    return IsPersonItem(context, x) != 0;
}
// The person and thing tests are independent and may both hold for one word, which is why callers
// that need a clear case test one and exclude the other.
bool Thing(TranslationContext &context, std::int16_t x) {
    return IsThingItem(context, x) != 0;
}
// x has no pronoun reading, or is a pronoun of code[6] 'o', 'p' or 'x'.
bool Opx(TranslationContext &context, std::int16_t x) {
    return HasReadingM(context, x) == 0 || CodeIn(context, x, 6, "opx");
}

// The "the" rewrite: the first part of the first variant reads "the" from where its leading
// English preposition ends, and becomes a literal. Nothing is written past the part's text.
void RewriteAsThe(TranslationContext &context, std::int16_t item) {
    Term *term = ItemAt(context, item);
    TranslationVariant *variant = term != nullptr ? term->Variant(0) : nullptr;
    VariantPart *part = variant != nullptr ? variant->Part(0) : nullptr;
    if (part == nullptr)
        return;
    const char *at = SkipLeadingPreposition(context, item, variant);
    // The offset is meaningful only if the returned pointer lies inside this part's text, so that
    // is checked before the subtraction.
    if (at == nullptr || at < part->text || at > part->text + feframework::kText86)
        return;
    const auto offset = static_cast<std::size_t>(at - part->text);
    if (offset + 3 > feframework::kText86)
        return;
    // Four bytes are copied, the last being the terminator. For "of a" the offset is 3, which
    // gives "of the". The check above keeps the terminator at or before index kText86.
    std::memcpy(part->text + offset, "the", 4);
    part->paradigm = kLiteralParadigm;
    part->formCode = 0;
}

// The article of the group whose head part renders something (not "@"), 0 when none.
std::int16_t RenderedArticle(TranslationContext &context, std::int16_t group) {
    const std::int16_t t = FindClassInGroup(context, group, 't');
    if (t <= 0)
        return 0;
    const VariantPart *head = GetPreferredPart(context, t);
    return head != nullptr && std::strcmp(head->text, "@") != 0 ? t : 0;
}

// Either puts no condition on the candidate; a clause without a predicate also yields it.
enum class Wanted { Person, Thing, Either };

// What the clause's predicate asks of its subject.
Wanted WantedByPredicate(TranslationContext &context) {
    const std::int16_t v = context.clauses.currentPredicate;
    if (ItemAt(context, v) == nullptr)
        return Wanted::Either;
    // Code 10 is read together with the direct-object mark and code 25. For example, '8' with the
    // mark asks for a thing, and without it for nothing in particular. The person tests come
    // first, so 'c' or 'o' in code 6 outweighs code 10.
    const unsigned char k10 = Code(context, v, 10);
    const bool bang = Code(context, v, 17) == '!';
    const bool sFlag = CodeIn(context, v, 25, "sS");
    if (CodeIn(context, v, 6, "co") || k10 == '1' || ((k10 == '3' || k10 == '7') && bang) ||
        (k10 == '5' && sFlag))
        return Wanted::Person;
    if (k10 == '2' || (k10 == '8' && bang) || (k10 == '6' && sFlag))
        return Wanted::Thing;
    return Wanted::Either;
}

// The kind of the clause record of an index, -1 for none (record 0 summarises the main clause
// and is no clause of an item).
std::int32_t KindOfClause(TranslationContext &context, std::int16_t clause) {
    const ClauseRecord *record = clause >= 1 ? RecordOf(context, clause) : nullptr;
    return record != nullptr ? record->kind : -1;
}

// Holds what every candidate is compared with, so that the subject set and the role lists of the
// previous clause go through the same test.
struct AntecedentSearch {
    TranslationContext &context;
    std::int16_t pronoun;
    std::int16_t head;
    std::int32_t kind;
    Wanted wanted;

    bool Passes(std::int16_t x, std::int32_t k) const {
        if (AreItemsInAgreement(context, pronoun, x) == 0)
            return false;
        // A word that counts as both person and thing satisfies either demand.
        if (wanted == Wanted::Thing && !Thing(context, x))
            return false;
        if (wanted == Wanted::Person && !Person(context, x))
            return false;
        if (HasReadingM(context, x) != 0 && !CodeIn(context, x, 6, "opx") &&
            Code(context, x, 0) != 'o')
            return false;
        // Clause kind 2 is the one that can exclude a candidate: it is refused unless the
        // pronoun's clause has the same kind or the pronoun's head has class 'o'. A kind of -1,
        // for no clause, passes.
        return k == kind || Code(context, head, 0) == 'o' || k != 2;
    }
    // Reads the list from its end, so the entry added last is preferred.
    std::int16_t LastPassing(const RoleList &list, std::int32_t k) const {
        for (std::int16_t i = P16(list.count - 1); i >= 0; --i)
            if (Passes(list.items[static_cast<std::size_t>(i)], k))
                return list.items[static_cast<std::size_t>(i)];
        return -1;
    }
};

// The possessor's own pronoun stem passed on to the determiner: s gets one variant per stem
// that a variant of the possessor ends in.
void PassPronounStem(TranslationContext &context, std::int16_t s, std::int16_t possessor) {
    Term *det = ItemAt(context, s);
    const Term *owner = ItemAt(context, possessor);
    if (det == nullptr || owner == nullptr)
        return;
    // The determiner is emptied before the possessor's variants are read, so the two must be
    // different items.
    while (det->GetCount() > 0)
        det->RemoveAt(0);
    // Stem and paradigm both have to match. A possessor part with stem "th" in the they paradigm
    // gives the determiner "th" in the possessive form.
    const struct {
        const char *stem;
        std::int16_t offset;
    } stems[] = {{"h", kHe}, {"", kShe}, {"th", kThey}, {"it", kIt}};
    for (std::int16_t i = 0; i < owner->GetCount(); ++i) {
        const VariantPart *part =
            FindLastPartOfClass(context, SpecialAdjectiveClass(), owner->Variant(i));
        if (part == nullptr)
            continue;
        const char *text = SkipTagChars(context, part->text);
        for (const auto &stem : stems)
            if (part->paradigm == Pronoun(stem.offset) && std::strcmp(text, stem.stem) == 0)
                det->AddVariant(part->paradigm, kPossessiveForm, stem.stem, 1);
    }
    // If no stem matched, "the" is set, so the determiner is not left without a rendering.
    if (det->GetCount() == 0 || HasEmptyTranslation(context, s) != 0)
        SetSingle(context, s, "the", kLiteralParadigm, 0);
}

// Returns the item position of the possessor or -1. The order is the previous clause if the noun
// is a subject, the subjects of the current clause, the phrase of the governing verb, and last the
// nearest noun to the left.
std::int16_t FindPossessor(TranslationContext &context, std::int16_t n, std::int16_t group,
                           std::int16_t number, bool pn, std::int16_t opening,
                           std::int16_t closing) {
    ClauseWorkspace &w = context.clauses;
    const std::int16_t c = w.currentClause;
    // The number compared is the one the determiner demands of its possessor, not that of the
    // possessed noun.
    const auto fits = [&](std::int16_t x) {
        return GetItemPerson(context, x, Code(context, x, 3)) == 4 &&
               GetItemNumber(context, x, Code(context, x, 3)) == number;
    };
    // When the possessed noun is clearly a person, a thing is not accepted as its possessor.
    const auto notThing = [&](std::int16_t x) { return !pn || !Thing(context, x); };
    // Goes from the end of the list and skips positions that no longer hold an item.
    const auto lastOf = [&](const RoleList &list, auto accepts) -> std::int16_t {
        for (std::int16_t i = P16(list.count - 1); i >= 0; --i)
            if (const std::int16_t x = list.items[static_cast<std::size_t>(i)];
                ItemAt(context, x) != nullptr && accepts(x))
                return x;
        return -1;
    };
    std::int16_t p = -1;
    // The previous clause, for a possessed subject.
    if (FindSubject(context, n) >= 0 && c > 1) {
        // Reached only for c > 1, since record 0 summarises the main clause and is not a
        // predecessor.
        const ClauseRecord &previous = w.clauses[static_cast<std::size_t>(c - 1)];
        p = lastOf(previous.subjects,
                   [&](std::int16_t x) { return Opx(context, x) && fits(x) && notThing(x); });
        if (p == -1)
            p = lastOf(previous.complements,
                       [&](std::int16_t x) { return Opx(context, x) && fits(x); });
    }
    const ClauseRecord *current = c >= 1 ? RecordOf(context, c) : nullptr;
    // The noun itself is left out, otherwise a possessed subject could become its own possessor.
    if (p == -1 && current != nullptr)
        p = lastOf(current->subjects, [&](std::int16_t x) {
            return x != n && Opx(context, x) && fits(x) && notThing(x);
        });
    // The phrase of the verb that governs the noun.
    const std::int16_t v = FindVerbOfPronoun(context, closing, opening, n);
    if (p == -1 && v > 0) {
        const std::int16_t ve = EndOfGroup(context, v);
        const std::int16_t lo = ve >= 1 && ve <= kMaxItemPosition
                                    ? w.phraseStart[static_cast<std::size_t>(ve)]
                                    : std::int16_t{0};
        // For a verb position outside the table, lo is 0 and hi is -1. That range is empty, so the
        // phrase search finds nothing.
        const std::int16_t hi = ve >= 1 && ve <= kMaxItemPosition
                                    ? w.phraseEnd[static_cast<std::size_t>(ve)]
                                    : std::int16_t{-1};
        if (current != nullptr)
            p = lastOf(current->complements,
                       [&](std::int16_t x) { return x != n && lo <= x && x <= hi && fits(x); });
        // Skipped when the noun is itself an indirect object. Otherwise the latest fitting
        // indirect object inside the verb's phrase and not after the noun is taken.
        if (p == -1 && FindIndirectObject(context, n) < 0)
            for (std::int16_t i = P16(w.indirectObjects.count - 1); i >= 0 && p == -1; --i) {
                const std::int16_t x = w.indirectObjects.elements[static_cast<std::size_t>(i)];
                if (x != n && Opx(context, x) && lo <= x && x <= hi && x <= n && fits(x) &&
                    notThing(x))
                    p = x;
            }
    }
    // The nearest noun or non-relative pronoun group before the possessed group.
    if (p == -1) {
        const std::int16_t stop = GroupOfItem(context, opening);
        for (std::int16_t g = P16(group - 1); g >= 1 && g >= stop; --g) {
            const std::int16_t x = EndOfGroup(context, g);
            if (HasReadingN(context, x) != 0 ||
                (HasReadingM(context, x) != 0 && !CodeIn(context, x, 6, "opx"))) {
                if (fits(x) && notThing(x))
                    p = x;
                // The first noun or suitable pronoun to the left ends the walk even if it does not
                // fit; a more distant one is not tried.
                break;
            }
        }
    }
    return p;
}

// The determiner's rendering when a possessor was found.
void ChooseForPossessor(TranslationContext &context, std::int16_t s, std::int16_t n,
                        std::int16_t group, std::int16_t p) {
    const unsigned char letter = Code(context, p, 3);
    VerbFeatures features;
    features.person = GetItemPerson(context, p, letter);
    const std::int16_t f = ChooseFormCode(context, p, GetItemNumber(context, p, letter),
                                          GetItemGender(context, p, letter), features);
    // Form code 2 is settled here alone. A variant with the plural marker is preferred, and only
    // without one are the thing variants dropped for the sake of a person.
    if (f == 2) {
        if (Has(context, s, kPluralMarker))
            Keep(context, s, kPluralMarker);
        else if (Person(context, p) || Person(context, n))
            Drop(context, s, kThingMarker);
        return;
    }
    // For the other form codes the plural variants go first, so the choices below are made among
    // the rest.
    Drop(context, s, kPluralMarker);
    bool flexIsAmpersand = false;
    // The possessor's own word is inflected in the possessive form, and the result "&" makes it be
    // treated like a thing.
    if (const VariantPart *head = FindPartOfClass(context, p, GetItemWordClass(context, p))) {
        std::array<char, feframework::kText86 + 1> flex{};
        GetFlexText(context, flex.data(), flex.size(), head->paradigm, kPossessiveForm);
        flexIsAmpersand = std::strcmp(flex.data(), "&") == 0;
    }
    // Tested before the person case, so a possessor that counts as both takes the thing variant.
    if (flexIsAmpersand || Thing(context, p)) {
        Keep(context, s, kThingMarker);
    } else if (Person(context, p) || Person(context, n)) {
        // This also changes the possessor. If only the possessed noun is a person, the possessor's
        // thing renderings are dropped so that the two fit together.
        if (!Person(context, p))
            Drop(context, p, kThingMarker);
        Drop(context, s, kThingMarker);
        const std::int16_t gender = GetItemGender(context, p, letter);
        // Gender 2 keeps the feminine variants and gender 1 drops them. With another value both
        // stay available.
        if (gender == 2)
            Keep(context, s, kFeminineMarker);
        else if (gender == 1)
            Drop(context, s, kFeminineMarker);
    } else if (HasReadingM(context, p) != 0 && CodeIn(context, p, 4, "kwb")) {
        // A possessor that is itself such a pronoun passes its stem on, so that the determiner
        // follows its renderings.
        PassPronounStem(context, s, p);
    } else if (RenderedArticle(context, group) == 0) {
        SetSingle(context, s, "the", kLiteralParadigm, 0);
    }
}

// The determiner's rendering when no possessor was found.
void ChooseWithoutPossessor(TranslationContext &context, std::int16_t s, std::int16_t n,
                            std::int16_t group, std::int16_t number) {
    // A person or a rendered article leaves the gendered variants open; only the thing and plural
    // ones go. This also avoids writing "the" beside an article.
    if (Person(context, n) || RenderedArticle(context, group) != 0) {
        Drop(context, s, kThingMarker);
        Drop(context, s, kPluralMarker);
        return;
    }
    Drop(context, s, kThingMarker);
    Drop(context, s, kFeminineMarker);
    if (number == 2) {
        // Without a marked plural variant, stem "th" in the they paradigm supplies "their".
        if (Has(context, s, kPluralMarker))
            Keep(context, s, kPluralMarker);
        else
            SetSingle(context, s, "th", Pronoun(kThey), kPossessiveForm);
        return;
    }
    Drop(context, s, kPluralMarker);
    // RewriteAsThe looks at the first part alone, so the literal parts are merged first.
    if (Term *term = ItemAt(context, s))
        MergeLiteralParts(context, term->Variant(0));
    RewriteAsThe(context, s);
}

} // namespace

// Returns the item position of the antecedent or -1. The pronoun's group must head a subject, and
// candidates are tried from earlier subjects to later ones and then in the previous clause.
std::int16_t FindPronounAntecedent(TranslationContext &context, std::int16_t pronoun,
                                   std::int16_t opening, std::int16_t closing) {
    ClauseWorkspace &w = context.clauses;
    const std::int16_t head = EndOfGroup(context, GroupOfItem(context, pronoun));
    const std::int16_t at = FindSubject(context, head);
    if (ItemAt(context, pronoun) == nullptr || at < 0)
        return -1;
    const AntecedentSearch search{context, pronoun, head, GetClauseKind(context, opening, closing),
                                  WantedByPredicate(context)};
    // Earlier subjects, nearest first.
    for (std::int16_t i = P16(at - 1); i >= 0; --i) {
        // The kind passed is that of the candidate's own clause, because Passes compares it with
        // the pronoun's.
        const std::int16_t x = w.subjects.elements[static_cast<std::size_t>(i)];
        if (search.Passes(x, KindOfClause(context, FindClauseOfItem(context, x, 0, 0))))
            return x;
    }
    // Later subjects of the clause, whatever they denote.
    const std::int16_t own = FindSubject(context, pronoun);
    // The pronoun itself may be missing from the set, even though its group's head is there. Then
    // own is negative, and with -1 the scan starts at index 0.
    for (std::int16_t j = P16(own + 1); j < w.subjects.count; ++j) {
        const std::int16_t x = w.subjects.elements[static_cast<std::size_t>(j)];
        // The scan continues past a position beyond the clause, so it does not rely on the set
        // being sorted.
        if (x > closing)
            continue;
        const std::int16_t f = FindClauseOfItem(context, x, 0, 0);
        const std::int32_t k = KindOfClause(context, f);
        if (AreItemsInAgreement(context, pronoun, x) != 0 &&
            (HasReadingM(context, x) == 0 || CodeIn(context, x, 6, "opx")) && f >= 1 &&
            (k == search.kind || k != 2))
            return x;
    }
    // The subjects, then the complements, of the previous clause; the first clause has none.
    const std::int16_t c = w.currentClause;
    // The upper bound keeps the index within the clause records, and the lower one excludes record
    // 0.
    if (c <= 1 || c >= kClauseRecords)
        return -1;
    const ClauseRecord &previous = w.clauses[static_cast<std::size_t>(c - 1)];
    if (const std::int16_t x = search.LastPassing(previous.subjects, previous.kind); x != -1)
        return x;
    return search.LastPassing(previous.complements, previous.kind);
}

// Works on a noun with 's' in code 26 and the first possessive item before it. Fixed cases are
// settled first, then the possessor is searched and the determiner's variants are chosen; a
// governed infinitive comes last because it needs the possessor found.
void TranslatePossessive(TranslationContext &context, std::int16_t group, std::int16_t opening,
                         std::int16_t closing) {
    const std::int16_t n = EndOfGroup(context, group);
    if (ItemAt(context, n) == nullptr || HasReadingN(context, n) == 0 ||
        Code(context, n, 26) != 's')
        return;
    std::int16_t s = 0;
    for (std::int16_t i = StartOfGroup(context, group); i >= 1 && i <= n && s == 0; ++i)
        if (HasReadingS(context, i) != 0 && CodeIn(context, i, 4, "sl"))
            s = i;
    if (s == 0)
        return;
    // This is the number of the possessor: 's' in code 4 asks for one possessor, 'l' for several.
    const std::int16_t number = Code(context, s, 4) == 's' ? 1 : 2;
    const bool pn = Person(context, n) && !Thing(context, n);
    // The two nouns whose possessive names the other spouse.
    if (MatchesWordWithPlural(context, n, u"femme") != 0) {
        // "His" is set without a search, and the noun keeps its "wife" rendering through the
        // marker. For «mari» below only the determiner has to change.
        SetSingle(context, s, "h", Pronoun(kHe), kPossessiveForm);
        if (Term *term = ItemAt(context, n))
            term->KeepVariantsWithMarkerW(kSpouseMarkerW);
        return;
    }
    if (MatchesWordWithPlural(context, n, u"mari") != 0) {
        SetSingle(context, s, "", Pronoun(kShe), kPossessiveForm);
        return;
    }
    std::int16_t p = -1;
    // These nouns take the person named in the next group as possessor, if that group still lies
    // in the clause, and otherwise themselves when they denote a person.
    if (CodeIn(context, n, 2, "mM3") || Code(context, n, 6) == '[') {
        const std::int16_t next = EndOfGroup(context, P16(group + 1));
        if (group < GroupOfItem(context, closing) && HasReadingN(context, next) != 0 &&
            Person(context, next))
            p = next;
        else if (Person(context, n))
            p = n;
    }
    if (Code(context, n, 6) == '?') {
        // One "the" is enough for the group. If an article is already rendered it is rewritten;
        // otherwise the determiner becomes "the" once its marked variants are dropped.
        if (const std::int16_t t = RenderedArticle(context, group); t > 0) {
            RewriteAsThe(context, t);
        } else {
            Drop(context, s, kThingMarker);
            Drop(context, s, kFeminineMarker);
            Drop(context, s, kPluralMarker);
            RewriteAsThe(context, s);
        }
        return;
    }
    if (p == -1)
        p = FindPossessor(context, n, group, number, pn, opening, closing);
    // A determiner without a preferred part is left alone, but the possessor found still serves
    // the infinitive below.
    if (GetPreferredPart(context, s) != nullptr) {
        if (p == -1)
            ChooseWithoutPossessor(context, s, n, group, number);
        else
            ChooseForPossessor(context, s, n, group, p);
    }
    // An infinitive after «de» that the possessed noun governs.
    if (Code(context, n, 6) == '@' && Code(context, n, 18) == 'b') {
        const std::int16_t y = FindInfinitiveComplement(context, n, closing);
        const std::int16_t ye = EndOfGroup(context, y);
        const std::int16_t x = ye >= 1 && ye <= kMaxItemPosition
                                   ? context.clauses.phraseStart[static_cast<std::size_t>(ye)]
                                   : std::int16_t{0};
        // Only a phrase that opens with a preposition of code 4 'd' is bound. Without a possessor
        // the group 0 is passed, and the default agreement values apply.
        if (y > 0 && HasReadingP(context, x) != 0 && Code(context, x, 4) == 'd')
            BindInfinitiveToPossessor(context, p > 0 ? GroupOfItem(context, p) : std::int16_t{0},
                                      y);
    }
}

// Gives the infinitive and its conjuncts the possessor's agreement, then recodes the preposition
// before it as a pronoun. In effect the possessor becomes the infinitive's logical subject.
void BindInfinitiveToPossessor(TranslationContext &context, std::int16_t possessorGroup,
                               std::int16_t infinitiveGroup) {
    ClauseWorkspace &w = context.clauses;
    const std::int16_t c = w.currentClause;
    const std::int16_t a = BoundaryAt(context, c - 1);
    const std::int16_t e = BoundaryAt(context, c);
    const std::int16_t v = EndOfGroup(context, infinitiveGroup);
    if (ItemAt(context, v) == nullptr || v > kMaxItemPosition)
        return;
    const std::int16_t x = w.phraseStart[static_cast<std::size_t>(v)];
    if (ItemAt(context, x) == nullptr)
        return;
    const std::int16_t q = EndOfGroup(context, possessorGroup);
    // Without a possessor the values are number 1, gender 3 and person 4, and the pronoun item is
    // coded as a person.
    const bool owner = possessorGroup >= 1 && ItemAt(context, q) != nullptr;
    const std::int16_t number = owner ? GetItemNumber(context, q, Code(context, q, 3)) : 1;
    const std::int16_t gender = owner ? GetItemGender(context, q, Code(context, q, 3)) : 3;
    VerbFeatures features;
    features.person = owner ? GetItemPerson(context, q, Code(context, q, 3)) : 4;
    features.tenseClass = GetVerbTense(context, v, Code(context, v, 3));
    if (features.tenseClass == 0)
        features.tenseClass = 1;
    features.formKind = 3;
    features.auxiliaryClass = GetAuxiliaryClass(context, v);
    // The infinitive and every verb coordinated with it agree with the possessor.
    {
        const support::Conjuncts verbs(context, v, a, e, 0);
        // The conjuncts are numbered from 1, so the loop includes Count().
        for (std::int16_t k = 1; k <= verbs.Count(); ++k) {
            const std::int16_t g = verbs.GroupOf(k);
            SetGroupAgreement(context, g, number, gender, P16(features.person),
                              P16(features.tenseClass), P16(features.formKind),
                              P16(features.auxiliaryClass));
            BuildEnglishVerbGroup(context, g, number, gender, features);
        }
    }
    // The «de» item becomes the object pronoun of the possessor.
    const bool personOwner = !owner || (Person(context, q) && !Thing(context, q));
    // The item is recoded before its renderings are chosen, because the person and thing tests
    // below are made on the item itself. Code 8 carries over what is known of the possessor, with
    // '0' when that is not clear.
    SetCode(context, x, 0, 'm');
    SetCode(context, x, 3,
            ComputeInflectionCode(context, SpecialAdjectiveClass(), number, gender, 4, 0, 0));
    SetCode(context, x, 5, 'a');
    SetCode(context, x, 8,
            personOwner ? 'a' : (Thing(context, q) && !Person(context, q) ? 'i' : '0'));
    // The remaining codes are cleared so that nothing of the former preposition stays behind in
    // the pronoun.
    for (int k : {1, 2, 4, 6, 7, 9})
        SetCode(context, x, k, '0');
    Term *term = ItemAt(context, x);
    // The silent "@" variant replaces the old renderings, and the pronoun variants are added after
    // it.
    term->SetSingleVariant(kLiteralParadigm, 0, "@");
    const auto append = [&](const char *text, std::int16_t offset, bool feminineMark) {
        auto variant = std::unique_ptr<TranslationVariant>(new (std::nothrow) TranslationVariant());
        if (variant == nullptr || !variant->AppendPart(text, Pronoun(offset), kObjectForm))
            return;
        if (feminineMark)
            PrependToFirstPart(context, *variant, vocab32::CWideString(u"\u007F"));
        // The term takes ownership only if Add accepts the variant. Otherwise the smart pointer
        // still holds it and frees it.
        if (term->Add(variant.get()) >= 0)
            variant.release();
    };
    // With gender 3 a single person could be either, so a marked "her" is offered before the "him"
    // that follows. The item then has three variants: "@", "her" and "him".
    if (gender == 3 && Person(context, x) && !Thing(context, x) && number != 2)
        append("", kShe, true);
    // Number is decided before gender, so several possessors give "them" whatever their gender is.
    if (number == 2)
        append("th", kThey, false);
    else if (!Person(context, x) || Thing(context, x))
        append("it", kIt, false);
    else if (gender == 2)
        append("", kShe, false);
    else
        append("h", kHe, false);
    // The pronoun no longer opens the infinitive's phrase, so the phrase now starts at the item
    // after the pronoun's group.
    if (w.phraseStart[static_cast<std::size_t>(v)] == x)
        w.phraseStart[static_cast<std::size_t>(v)] =
            P16(EndOfGroup(context, GroupOfItem(context, x)) + 1);
}

} // namespace fexlat::clauses
