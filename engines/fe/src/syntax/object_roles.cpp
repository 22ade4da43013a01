/*
 * Tells by chains of tests whether an item can serve a verb as direct, indirect or prepositional
 * object; the first rule that settles the question returns. The public functions turn away an item
 * of 0 or less. Those that take a verb branch on it: one of 0 or less is judged by case, class and
 * leading preposition, a real one also by position, marks and government. The tests call one
 * another, and the inner calls pass a verb of -1, which keeps the direct-object test from calling
 * itself without end. The marks they read, such as code[11], must be written beforehand.
 */
#include "syntax/object_roles.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/item_compatibility.h"
#include "clauses/rule_library_standins.h"
#include "readings.h"
#include "syntax/clitic_objects.h"
#include "syntax/group_scans.h"
#include "syntax/insertions.h"
#include "syntax/item_features.h"
#include "syntax/rule_helpers.h"
#include "syntax/time_negation.h"
#include "syntax/verb_government.h"
#include "syntax/word_class_predicates.h"
#include "synthesis/prepositions.h"

namespace fexlat {

namespace {

using clauses::Code;
using clauses::CodeIn;
using clauses::Count;
using clauses::EndOfGroup;
using clauses::GroupOfItem;
using clauses::InSet;
using clauses::P16;
using clauses::StartOfGroup;
using syntax::GroupFor;
using syntax::GroupOf;
using syntax::Has;
using syntax::PhraseEnd;
using syntax::PhraseStart;

// The pronoun case and the other m features; 0 for an item without an m reading.
unsigned char MFeature(TranslationContext &context, std::int16_t x, std::int16_t j) {
    // The 0 returned here is the zero byte, not the letter '0' that case sets such as "0dij"
    // contain.
    return HasReadingM(context, x) != 0 ? ReadingFeatureM(context, x, j) : 0;
}

bool IsInfinitive(TranslationContext &context, std::int16_t x) {
    // Kind 0 is the infinitive and -1 means no verb at all, so the comparison must be with exactly
    // 0.
    return GetVerbFormKind(context, x, Code(context, x, 3)) == 0;
}

bool IsFinite(TranslationContext &context, std::int16_t x) {
    return GetVerbFormKind(context, x, Code(context, x, 3)) == 3;
}

bool IsPlural(TranslationContext &context, std::int16_t x) {
    // A form that can be either number gives 3 and does not count as plural here.
    return GetItemNumber(context, x, Code(context, x, 3)) == 2;
}

bool IsTime(TranslationContext &context, std::int16_t x) {
    return IsTimeExpression(context, x) != 0;
}

bool SameInsertion(TranslationContext &context, std::int16_t x, std::int16_t v) {
    return AreInSameParenthetical(context, x, v, 0, 0, 1) != 0;
}

std::int16_t LastBoundary(const TranslationContext &context) {
    const auto &w = context.clauses;
    // The count is capped so that the index stays inside the array. With no boundary the answer is
    // 0, and a verb at position 1 or later then counts as standing after the last boundary.
    const int n =
        w.boundaryCount < clauses::kMaxBoundaries ? w.boundaryCount : clauses::kMaxBoundaries;
    return n > 0 ? w.boundaries[static_cast<std::size_t>(n - 1)] : std::int16_t{0};
}

bool IsBoundary(TranslationContext &context, std::int16_t x) {
    return clauses::FindBoundary(context, x) >= 0;
}

// X before V, at a boundary or inside V's phrase; or, for an indirect object, anywhere up to
// V's phrase end, and for the object of a preposition after V up to its phrase end.
bool BeforeInPhrase(TranslationContext &context, std::int16_t x, std::int16_t v) {
    return x < v && (IsBoundary(context, x) || x >= PhraseStart(context, v));
}

bool InPhraseForIndirect(TranslationContext &context, std::int16_t x, std::int16_t v) {
    // The second half has no lower bound, unlike the prepositional version below. With the verb at
    // 5 and its phrase running from 4 to 8, an item at 2 passes here because 2 <= 8, but passes
    // there only if it is a boundary.
    return BeforeInPhrase(context, x, v) || x <= PhraseEnd(context, v);
}

bool InPhraseForPrepositional(TranslationContext &context, std::int16_t x, std::int16_t v) {
    return BeforeInPhrase(context, x, v) || (x > v && x <= PhraseEnd(context, v));
}

// The verb of V's group has a negation mark at code[27].
bool GroupVerbNegated(TranslationContext &context, std::int16_t v) {
    const std::int16_t gv = GroupOfItem(context, v);
    if (gv <= 0)
        return false;
    // The mark is read from the verb that FindGroupVerb names, which need not be v itself: v may
    // be another item of the same group.
    const std::int16_t w = FindGroupVerb(context, gv);
    return w > 0 && CodeIn(context, w, 27, "nN");
}

// The end item of group g-1 is of one of the classes.
bool PreviousEndOfClass(TranslationContext &context, std::int16_t g, const char *classes) {
    return g > 1 && CodeIn(context, EndOfGroup(context, P16(g - 1)), 0, classes);
}

// A noun subclass that takes a preposition without a determiner (code[6]).
bool BareNounSubclass(TranslationContext &context, std::int16_t x) {
    return Has(context, x, Reading::N) && CodeIn(context, x, 6,
                                                 "yX\xE4"
                                                 "$");
}

// Whether the nominal x of group (s..h) has a determiner of its own.
bool DeterminerTest(TranslationContext &context, std::int16_t x, const GroupOf &group) {
    const auto i = P16(group.s + 1);
    // A form that is surely singular is judged by its own subclass and by the item right after the
    // group's first one, which must be an article. Other numbers, including 3 for either, go to
    // the loop, where one determiner anywhere behind the first item is enough: with s = 4 and h =
    // 7, items 5 to 7 are tried.
    if (GetItemNumber(context, x, Code(context, x, 3)) == 1)
        return CodeIn(context, x, 6,
                      "g\xE8"
                      "pw\xA8\xEB"
                      "mH") &&
               Has(context, i, Reading::T) && Code(context, i, 4) != 'b';
    for (std::int16_t k = i; k >= 1 && k <= group.h; ++k)
        if (Has(context, k, Reading::T) ||
            (Has(context, k, Reading::S) && CodeIn(context, k, 6, "abdgh")) ||
            (Has(context, k, Reading::A) && Code(context, k, 5) != 'b'))
            return true;
    return false;
}

// The any-verb test of a nominal in a group (the third step).
std::int16_t NominalAnyVerb(TranslationContext &context, std::int16_t x, const GroupOf &group) {
    if (!Has(context, group.s, Reading::P))
        return 1;
    // A preposition with 'e' at code[3] has its own early answers before the common rule on
    // code[4]. Past this block and the line after it, code[4] is known to be 'd', so the remaining
    // tests deal with "de" groups alone.
    if (Code(context, group.s, 3) == 'e') {
        if (PreviousEndOfClass(context, group.g, "nmhsa"))
            return 0;
        if (Has(context, x, Reading::H) || Code(context, group.h, 27) == 'h' ||
            BareNounSubclass(context, x))
            return 1;
        if (Code(context, group.s, 4) != 'd')
            return 0;
    }
    if (Code(context, group.s, 4) != 'd')
        return 0;
    if (group.g > 1) {
        // A "de" group right behind another nominal is not counted as an object of the verb. The
        // exceptions are a nominal with 'n' or 'g' at code[8] and a time expression.
        const std::int16_t before = EndOfGroup(context, P16(group.g - 1));
        if (CodeIn(context, before, 0,
                   "n\xAF"
                   "mhsa") &&
            !CodeIn(context, before, 8, "ng") && !IsTime(context, before))
            return 0;
    }
    if (Has(context, x, Reading::T))
        return 0;
    // Classes outside the list are accepted at once. Of those in it, a noun or a time expression
    // needs a determiner, 'h' passes, and the others fall through to 0: an 'a' item that is no
    // time expression ends with 0 on the last line.
    if (!CodeIn(context, x, 0,
                "\xAF"
                "nhsaemo"))
        return 1;
    if (Code(context, x, 0) == 'n' || IsTime(context, x))
        return DeterminerTest(context, x, group) ? 1 : 0;
    return Code(context, x, 0) == 'h' ? 1 : 0;
}

std::int16_t DirectObjectAnyVerb(TranslationContext &context, std::int16_t x,
                                 const GroupOf &group) {
    if (Code(context, x, 11) == 'D')
        return 1;
    if (HasReadingM(context, x) != 0) {
        const unsigned char c = MFeature(context, x, 2);
        if (c == 'b' || c == 'e')
            return 1;
        // Cases 'b' and 'e' were accepted above. The cases listed here fit several roles, so the
        // answer turns on whether a preposition opens the group or, failing that, stands right
        // before the item. Any other case is refused.
        if (!InSet("0dij", c))
            return 0;
        if (IsSubordinatorKindQ(context, x) != 0)
            return 0;
        if (group.g > 0 && !Has(context, group.s, Reading::P))
            return 1;
        // The first item has nothing before it; this test must come before the read of x - 1.
        if (x == 1)
            return 1;
        return Has(context, P16(x - 1), Reading::P) ? 0 : 1;
    }
    const bool nominal = CodeIn(context, x, 0, "nhtas") ||
                         (Code(context, x, 0) == 'd' && Code(context, x, 1) == 'n');
    if (nominal && group.g != 0)
        return NominalAnyVerb(context, x, group);
    return 0;
}

// The prepositional step of a given verb: a nominal led by a preposition, or a pronoun that
// can be the object of one.
std::int16_t PrepositionalStep(TranslationContext &context, std::int16_t x, std::int16_t v,
                               const GroupOf &group) {
    // Here the preceding nominal rules out any group, not just a "de" group as in NominalAnyVerb,
    // and a time expression is not exempted.
    if (group.g > 1) {
        const std::int16_t before = EndOfGroup(context, P16(group.g - 1));
        if (CodeIn(context, before, 0, "nmhaes") && !CodeIn(context, before, 8, "ng"))
            return 0;
    }
    const bool preposition = Has(context, group.s, Reading::P);
    if (preposition && Code(context, group.s, 3) == 'e') {
        if (PreviousEndOfClass(context, group.g, "nmhsa"))
            return 0;
        // The plural is accepted here as well, which the any-verb test does not do.
        if (Has(context, x, Reading::H) || Code(context, group.h, 27) == 'h' ||
            BareNounSubclass(context, x) || IsPlural(context, x))
            return 1;
        if (Code(context, group.s, 4) != 'd')
            return 0;
    }
    if (preposition && Code(context, group.s, 4) != 'd')
        return 0;
    if (HasReadingM(context, x) != 0 && IsPronounAfterPreposition(context, x) != 0 &&
        MFeature(context, x, 4) != 'd')
        return 0;
    // A negated verb takes its object with a bare "de", as in "Il ne mange pas de pain". This has
    // to come before the determiner test, which would refuse "pain" because no article follows
    // "de".
    if (GroupVerbNegated(context, v) && !CodeIn(context, x, 25, "et"))
        return 1;
    if (Code(context, x, 0) == 'n' || IsTime(context, x))
        return DeterminerTest(context, x, group) ? 1 : 0;
    return Code(context, x, 0) == 'h' ? 1 : 0;
}

// Mostly a chain of refusals: an item that outlasts them is accepted near the end. Earlier
// acceptance comes from a marked object before the verb, from the 'Q' rule and from the hand-over
// to PrepositionalStep. Many tests ask for group.g != 0, so an item outside any group skips them.
std::int16_t DirectObjectOfVerb(TranslationContext &context, std::int16_t x, std::int16_t v,
                                const GroupOf &group) {
    const bool time = IsTime(context, x);
    const bool m = HasReadingM(context, x) != 0;
    const unsigned char m2 = MFeature(context, x, 2);
    const unsigned char role = Code(context, x, 11);
    // A time expression stays a candidate if one of three things holds: its own code[5] is in the
    // set, the verb has '0' or 'P' at code[16], or the verb's code[6] is in its set. Otherwise it
    // is left to be an adverbial.
    if (time && !CodeIn(context, x, 5, "fks0") && !CodeIn(context, v, 16, "0P") &&
        !CodeIn(context, v, 6, "b7tV"))
        return 0;
    // The 'D' mark on a grouped item and the '!' at the verb's code[17] belong together: a marked
    // item is refused by a verb without '!', and further down a verb with '!' refuses an item
    // without the mark.
    if (group.g != 0 && role == 'D') {
        if (Code(context, v, 17) != '!')
            return 0;
        if (x < v && CodeIn(context, v, 2, "OV") && BeforeInPhrase(context, x, v))
            return 1;
    }
    if (group.g != 0 && !SameInsertion(context, x, v))
        return 0;
    if (Code(context, v, 0) == 'e')
        return 0;
    if (IsAdverbKind6(context, x) != 0 && !(m && CodeIn(context, v, 6, "xy")))
        return 0;
    const std::int16_t aux = GetAuxiliaryClass(context, v);
    const bool linked = Code(context, v, 17) == '!';
    // Which letter counts depends on the auxiliary class: code[7] for class 0 and code[15] for
    // class 1. A verb with '0' at code[7] but another letter at code[15] is thus refused in class
    // 0 and goes on in class 1. A verb with '!' skips this test.
    if (!linked &&
        ((Code(context, v, 7) == '0' && aux == 0) || (Code(context, v, 15) == '0' && aux == 1)))
        return 0;
    if (linked && role != 'D')
        return 0;
    // FindCliticPronoun answers a group number, hence the comparison with group.g and not with x.
    if (Code(context, v, 19) == 'Q' && linked)
        return (IsQueItem(context, x) != 0 && role == 'D' && x > v) ||
                       group.g == FindCliticPronoun(context, v, 'b')
                   ? 1
                   : 0;
    if (Code(context, v, 1) == 0xE2)
        return 0;
    const std::int16_t gv = GroupOfItem(context, v);
    const std::int16_t w = gv > 0 ? FindGroupVerb(context, gv) : std::int16_t{-1};
    // For an object behind a verb built this way, the test goes on only if code[4] is one of
    // "am70" and code[2] is neither 'V' nor 'O'. Either condition failing refuses the item.
    // Objects before the verb are not affected.
    if (v < x && gv > 0 && w > 0 &&
        ((w < EndOfGroup(context, gv) && HasClassEFOrPV(context, w) != 0) ||
         Code(context, v, 24) == 0xEF) &&
        (!CodeIn(context, v, 4, "am70") || CodeIn(context, v, 2, "VO")))
        return 0;
    // An item already placed as a subject cannot be the object too. The current subject is
    // compared separately from the stored subjects.
    if (group.g != 0 &&
        (x == context.clauses.currentSubject || clauses::FindSubject(context, x) != -1))
        return 0;
    if (!CodeIn(context, x, 0, "nmosthea") && ReadingFeatureJ(context, x, 1) != 'e')
        return 0;
    if (IsSubordinatorKindQ(context, x) != 0 && x > v)
        return 0;
    if ((Has(context, x, Reading::N) || time) && group.g > 0 && m2 == 'b' && group.s == group.h)
        return 0;
    // 'p' at code[25] is what SetGroupAuxiliaryClass writes for class 2; such a verb gets no
    // direct object. A class 1 verb keeps the chance of one only if its code[15] names a known
    // preposition.
    if (Code(context, v, 25) == 'p')
        return 0;
    if (CodeIn(context, v, 25, "sS") &&
        PrepositionIndexOfCode(static_cast<int>(Code(context, v, 15))) == -1)
        return 0;
    if (gv > 0 && !CodeIn(context, v, 25, "sS") && w > 0) {
        if (w != v && Code(context, w, 0) != 0xEF && Code(context, w, 1) != '*')
            return 0;
        if (Code(context, v, 24) == 0xEE)
            return 0;
    }
    // From here PrepositionalStep has the last word for a group led by a preposition and for a
    // pronoun that could depend on one. The position and agreement tests below are not reached for
    // them.
    if (group.g != 0 && ((CodeIn(context, x, 0, "nstehamo") && Has(context, group.s, Reading::P)) ||
                         (m && CanBePrepositionalObject(context, x, -1) != 0)))
        return PrepositionalStep(context, x, v, group);
    if (group.g > 1 && IsContractedArticle(context, group.s) != 0) {
        const auto before = P16(group.g - 1);
        const std::int16_t end = EndOfGroup(context, before);
        const std::int16_t start = StartOfGroup(context, before);
        if ((CodeIn(context, end, 0, "\xAFn") || IsTime(context, end)) &&
            Has(context, start, Reading::P) && Code(context, start, 4) == 'a' &&
            Code(context, v, 16) != '0')
            return 0;
    }
    // A dative form is refused unless its m feature 4 is 'd' or the verb is negated.
    if (group.g != 0 && IsIndirectObjectForm(context, x) != 0 && MFeature(context, x, 4) != 'd' &&
        !GroupVerbNegated(context, v))
        return 0;
    // «en» that the clitic rule moved behind a verb taking an object stands for its object
    // («Il en mange.» "He eats some."), though it is marked disjunctive.
    const bool enBehind = m && m2 == 'f' && x > v && IsPronounEn(context, x) != 0;
    if (m && !InSet("bedij0", m2) && !enBehind)
        return 0;
    // 'O' or 'V' at the verb's code[2] goes with an object in front of it: nothing behind such a
    // verb is accepted, while a 'D' item in front of a verb without the letter is refused.
    const bool marked = CodeIn(context, v, 2, "OV");
    if (x > v && marked)
        return 0;
    if (x < v && !marked && role == 'D')
        return 0;
    if (x > v)
        return !m || !CodeIn(context, x, 4, "acgkpquwxyz") ? 1 : 0;
    if (m && InSet("acfgh", m2))
        return 0;
    if (m && group.g == 0 && v > x && (m2 == 'j' || m2 == '0'))
        return 0;
    if (m && v > x && (m2 == 'j' || m2 == '0') && Code(context, x, 0) == 'm')
        return 0;
    // This concerns a verb whose phrase begins in an earlier group, with the item further left
    // still, for example item 2, phrase start 4 and verb group starting at 6. If a clitic of role
    // 'b' with 'b' at code[5] is there, it fills the object's place and the distant item is
    // refused.
    if (group.g != 0 && gv > 0) {
        const std::int16_t ps = PhraseStart(context, v);
        if (ps > 0 && ps < StartOfGroup(context, gv) && ps > x) {
            const std::int16_t clitic = FindCliticPronoun(context, v, 'b');
            if (clitic > 0 && Code(context, EndOfGroup(context, clitic), 5) == 'b')
                return 0;
        }
    }
    // An object before the verb must agree with it in number and gender, as French requires of a
    // past participle with a preceding object ("les pommes qu'il a mangées"). An item with a J
    // reading is let off, and so is one with an H reading when the verb's code[4] is in the set.
    if (gv > 0 && w > 0 && w != v &&
        (Code(context, w, 0) == 0xEF || Code(context, v, 24) == 0xEF)) {
        const bool agree = clauses::AreNumbersCompatible(context, x, v, Code(context, v, 4)) != 0 &&
                           clauses::AreGendersCompatible(context, x, v) != 0;
        if (!agree && !(Has(context, x, Reading::H) && CodeIn(context, v, 4, "cd7nfz")) &&
            !Has(context, x, Reading::J))
            return 0;
    }
    // For these verbs a person needs a clear object form, not just a fitting position. Passing -1
    // makes IsDirectObjectForm look at case and mark alone, so it does not call back into this
    // chain.
    if (!CodeIn(context, v, 6, "copy") || IsPersonItem(context, x) == 0)
        return 1;
    return IsDirectObjectForm(context, x, -1);
}

// The final test of the prepositional object: a nominal whose group opens with a preposition
// or a contracted article.
std::int16_t PrepositionalFinal(TranslationContext &context, std::int16_t x, const GroupOf &group) {
    return (CodeIn(context, x, 0, "nsahe") || IsTime(context, x)) && group.g > 0 &&
                   (Has(context, group.s, Reading::P) ||
                    (Has(context, group.s, Reading::T) && Code(context, group.s, 4) == 'c'))
               ? 1
               : 0;
}

// The verb after a pronoun that follows a preposition: whether the pronoun is still the
// preposition's object rather than the verb's subject.
std::int16_t VerbAfterPronoun(TranslationContext &context, std::int16_t x, std::int16_t e,
                              unsigned char m2, bool needGroup) {
    // 1 means the pronoun stays with the preposition. An infinitive claims it, as "voir" claims
    // "le" in "pour le voir", so kind 0 gives 0. Participles and non-verbs leave it where it is,
    // apart from the case 'g' rule. A finite verb, kind 3, takes it as subject if the two agree.
    if (IsInfinitive(context, e))
        return 0;
    const std::int16_t ge = GroupOfItem(context, e);
    if (m2 == 'g' && ge > 0 && PhraseStart(context, EndOfGroup(context, ge)) > x)
        return 1;
    if (!IsFinite(context, e))
        return 1;
    if (needGroup && ge == 0)
        return 0;
    return clauses::AreItemsInAgreement(context, x, e) != 0 ? 0 : 1;
}

std::int16_t PronounPrepositionalAnyVerb(TranslationContext &context, std::int16_t x,
                                         const GroupOf &group, unsigned char m2) {
    if (group.g == 0) {
        const auto before = P16(x - 1);
        // Outside any group, a pronoun can still share the preposition of the pronoun right before
        // it, provided the two agree.
        if (x >= 2 && HasReadingM(context, before) != 0 && Code(context, x, 0) == 'm' &&
            IsPronounAfterPreposition(context, before) != 0 &&
            AgreesAndIsKindFH(context, before, x) != 0)
            return 1;
        return PrepositionalFinal(context, x, group);
    }
    if (Has(context, group.s, Reading::P) || IsContractedArticle(context, group.s) != 0)
        return 1;
    const std::int16_t modifier = FindFirstModifierInGroup(context, group.g);
    if (modifier > 0 && modifier != FindClassInGroup(context, group.g, 't'))
        return 1;
    // p is the nearest item that could be the governing preposition: the end of the previous
    // group, or the item before x when x is in the first group. With neither, nothing can govern
    // the pronoun.
    std::int16_t p = 0;
    if (group.g > 1)
        p = EndOfGroup(context, P16(group.g - 1));
    else if (x > 1)
        p = P16(x - 1);
    else
        return 0;
    if (!Has(context, p, Reading::P) && IsContractedArticle(context, p) == 0)
        return PrepositionalFinal(context, x, group);
    // Once a preposition or contracted article stands in front, these cases need no look at what
    // follows. The others might belong to a coming verb instead, so the next one or two items are
    // examined.
    if (InSet("j0h", m2) || IsPrepositionKindAOrD(context, p) == 0 || x == Count(context) - 1 ||
        Code(context, x, 0) == 'o')
        return 1;
    const auto e = P16(x + 1);
    if (Has(context, e, Reading::V))
        return VerbAfterPronoun(context, x, e, m2, false);
    const auto f = P16(x + 2);
    // With a second pronoun in between, the verb is sought one item further on, and a finite verb
    // must then be in a group for the preposition to keep the pronoun.
    if (Has(context, e, Reading::M) && Code(context, e, 0) != 'o' && e < Count(context) &&
        Has(context, f, Reading::V))
        return VerbAfterPronoun(context, x, f, m2, true);
    if (IsAmbiguous(context, p) != 0 && Code(context, p, 0) != 'p' && Has(context, e, Reading::M))
        return AgreesAndIsKindFH(context, x, e);
    return 1;
}

std::int16_t PronounAfterPrepositionFinal(TranslationContext &context, std::int16_t x,
                                          const GroupOf &group) {
    // Stricter than PrepositionalFinal about the opener, which must be an unambiguous preposition
    // and not a contracted article, but open to the pronoun classes 'm' and 'o'.
    return CodeIn(context, x, 0, "nsahemo") && group.g > 0 && Has(context, group.s, Reading::P) &&
                   IsAmbiguous(context, group.s) == 0
               ? 1
               : 0;
}

bool PlainPreposition(TranslationContext &context, std::int16_t p) {
    return Has(context, p, Reading::P) && IsAmbiguous(context, p) == 0;
}

} // namespace

std::int16_t CanBeDirectObject(TranslationContext &context, std::int16_t x, std::int16_t v) {
    if (x <= 0)
        return 0;
    const GroupOf group = GroupFor(context, x);
    if ((Has(context, x, Reading::N) && Code(context, x, 6) == 'q') || IsTime(context, x)) {
        // A time noun before an adverb of time ("le soir même") is the adverb's, not an object.
        const std::int16_t clause = ClauseOfItem(context, x);
        // The last group to consider is that of the clause's boundary, or the last of all when the
        // item has no clause. The strict comparison below then guarantees that a next group exists
        // within it.
        const std::int16_t ce = clause > 0
                                    ? GroupOfItem(context, clauses::BoundaryAt(context, clause))
                                    : context.groups.count;
        if (group.g < ce && group.g >= 1) {
            const std::int16_t next = EndOfGroup(context, P16(group.g + 1));
            if (Has(context, next, Reading::D) && Code(context, next, 3) == 'b' &&
                CodeIn(context, next, 6, "qj"))
                return 0;
        }
    }
    if (v <= 0)
        return DirectObjectAnyVerb(context, x, group);
    return DirectObjectOfVerb(context, x, v, group);
}

std::int16_t IsDirectObjectForm(TranslationContext &context, std::int16_t x, std::int16_t v) {
    if (x <= 0)
        return 0;
    const bool m = HasReadingM(context, x) != 0;
    // A pronoun standing before the verb is not accepted on CanBeDirectObject alone. It has to
    // show case 'b' or the 'D' mark in the tests below.
    if (v > 0 && CanBeDirectObject(context, x, v) != 0 && (x >= v || !m))
        return 1;
    if (m && MFeature(context, x, 2) == 'b')
        return 1;
    return Code(context, x, 11) == 'D' ? 1 : 0;
}

std::int16_t CanBeIndirectObject(TranslationContext &context, std::int16_t x, std::int16_t v) {
    if (x <= 0)
        return 0;
    const GroupOf group = GroupFor(context, x);
    const bool m = HasReadingM(context, x) != 0;
    const unsigned char m2 = MFeature(context, x, 2);
    if (v <= 0) {
        if (group.g != 0 && Code(context, x, 11) == 'I')
            return 1;
        if (!m)
            return 0;
        if (m2 == 'c' || m2 == 'e')
            return 1;
        // A pronoun of every case («nous», «vous») is a dative too, as it is for a given verb.
        if (m2 == 'd' || m2 == 'g' || m2 == 'i') {
            const auto before = P16(x - 1);
            return x == 1 || !Has(context, before, Reading::P) || Code(context, before, 1) == 'x'
                       ? 1
                       : 0;
        }
        return 0;
    }
    if (group.g == 0)
        return 0;
    if (!SameInsertion(context, x, v))
        return 0;
    const bool inPhrase = InPhraseForIndirect(context, x, v);
    if (Code(context, x, 11) == 'I' && inPhrase)
        return 1;
    // Behind the last boundary the item's place does not matter for the later tests. A verb
    // further left requires the item to lie within its phrase limits.
    const bool afterLast = v > LastBoundary(context);
    const std::int16_t gv = GroupOfItem(context, v);
    if ((x >= PhraseStart(context, v) || x < StartOfGroup(context, gv)) && m &&
        InSet("ecdgi", m2) && (afterLast || inPhrase))
        return 1;
    if (!afterLast && !inPhrase)
        return 0;
    if (m) {
        // These pronouns cannot be datives where they stand: behind the verb without being able to
        // follow a preposition, at the verb itself, or before it in one of the listed cases. Cases
        // 'f', 'h' and 'j' are kept when a preposition opens their group, and government then
        // decides.
        const bool rejected = (x > v && CanBePrepositionalObject(context, x, -1) == 0) || x == v ||
                              (x < v && InSet("abfhj", m2));
        if (rejected && !(InSet("fhj", m2) && Has(context, group.s, Reading::P)))
            return 0;
    }
    return FindVerbGoverningComplement(context, v, x) > 0 ? 1 : 0;
}

std::int16_t IsIndirectObjectForm(TranslationContext &context, std::int16_t x) {
    if (x <= 0)
        return 0;
    if (GroupOfItem(context, x) > 0 && Code(context, x, 11) == 'I')
        return 1;
    return MFeature(context, x, 2) == 'c' ? 1 : 0;
}

std::int16_t CanBePrepositionalObject(TranslationContext &context, std::int16_t x, std::int16_t v) {
    if (x <= 0)
        return 0;
    const GroupOf group = GroupFor(context, x);
    if (v > 0) {
        if (group.g == 0)
            return 0;
        if (!SameInsertion(context, x, v))
            return 0;
        const bool inPhrase = InPhraseForPrepositional(context, x, v);
        // The 'I' mark is shared by the indirect and the prepositional role, so one marked item
        // can satisfy both tests. Without it the verb must govern the item.
        if (Code(context, x, 11) == 'I' && inPhrase)
            return 1;
        return (v > LastBoundary(context) || inPhrase) &&
                       FindVerbGoverningComplement(context, v, x) > 0
                   ? 1
                   : 0;
    }
    if (HasReadingM(context, x) == 0)
        return PrepositionalFinal(context, x, group);
    const unsigned char m2 = MFeature(context, x, 2);
    if (m2 == 'f' && IsPronounAfterPreposition(context, x) != 0)
        return 1;
    // Case 'f' gets here when the preposition test above has failed, and is then judged with the
    // cases that fit several roles. Remaining cases are judged by class and group alone.
    if (m2 == 'f' || InSet("0dghij", m2))
        return PronounPrepositionalAnyVerb(context, x, group, m2);
    return PrepositionalFinal(context, x, group);
}

std::int16_t IsPronounAfterPreposition(TranslationContext &context, std::int16_t x) {
    if (x <= 0)
        return 0;
    const GroupOf group = GroupFor(context, x);
    if (HasReadingM(context, x) == 0)
        return PronounAfterPrepositionFinal(context, x, group);
    const unsigned char m2 = MFeature(context, x, 2);
    // Covers a preposition that opens the previous group while the pronoun's own group starts with
    // a modifier or contains one. The test on group.g protects the step to group.g - 1.
    const bool modifierAfterPreposition =
        group.g > 1 && FindFirstModifierInGroup(context, group.g) > 0 &&
        Has(context, StartOfGroup(context, P16(group.g - 1)), Reading::P);
    const auto before = P16(x - 1);
    if (InSet("0dghij", m2)) {
        if (Code(context, x, 9) == '-')
            return 0;
        if (group.g > 0 && PlainPreposition(context, group.s))
            return 1;
        if (modifierAfterPreposition &&
            IsAmbiguous(context, StartOfGroup(context, P16(group.g - 1))) == 0)
            return 1;
        if (x >= 2 && PlainPreposition(context, before) &&
            (IsPrepositionKindAOrD(context, before) == 0 || InSet("jh0f", m2)))
            return 1;
        return PronounAfterPrepositionFinal(context, x, group);
    }
    if (m2 == 'f') {
        if (Code(context, x, 9) == '-')
            return 0;
        // Nothing can govern a pronoun from across a separator or the start of the sentence, so
        // these two go straight to the group test. Testing x == 1 first avoids reading position 0.
        if (x == 1 || CodeIn(context, before, 0, "c,!?.;:oj"))
            return PronounAfterPrepositionFinal(context, x, group);
        const auto after = P16(x + 1);
        // In case 'f' an ambiguous preposition is enough, whereas the cases above want a plain
        // one. The group's own preposition counts only when another item follows that is no
        // separator.
        if ((x < Count(context) && !CodeIn(context, after, 0, ",c!?.;:oj") && group.g != 0 &&
             Has(context, group.s, Reading::P)) ||
            modifierAfterPreposition ||
            (group.g > 1 && Has(context, EndOfGroup(context, P16(group.g - 1)), Reading::P)))
            return 1;
        if (group.g != 0)
            return PronounAfterPrepositionFinal(context, x, group);
        return Has(context, before, Reading::P) ? 1
                                                : PronounAfterPrepositionFinal(context, x, group);
    }
    return PronounAfterPrepositionFinal(context, x, group);
}

std::int16_t AgreesAndIsKindFH(TranslationContext &context, std::int16_t a, std::int16_t b) {
    return clauses::AreNumbersCompatible(context, a, b, ' ') != 0 &&
                   clauses::ArePersonsCompatible(context, a, b) != 0 &&
                   (CodeIn(context, b, 4, "fhje") || CodeIn(context, b, 6, "dn")) &&
                   clauses::AreSemanticallyCompatible(context, a, b) != 0 &&
                   clauses::AreSemanticallyCompatible(context, b, a) != 0
               ? 1
               : 0;
}

std::int16_t IsDeComplementWithClitic(TranslationContext &context, std::int16_t v, std::int16_t x) {
    const std::int16_t s = StartOfGroup(context, GroupOfItem(context, x));
    const bool de = (Has(context, s, Reading::T) && Code(context, s, 4) == 'c') ||
                    (Has(context, s, Reading::P) && Code(context, s, 4) == 'd');
    if (!de)
        return 0;
    // The clitic has to be able to fill the direct object's place, which leaves the "de" group as
    // a further complement. The answer is a group number, so its end item is what gets tested.
    const std::int16_t clitic = FindCliticPronoun(context, v, 'd');
    return clitic > 0 && CanBeDirectObject(context, EndOfGroup(context, clitic), v) != 0 &&
                   FindVerbGoverningComplement(context, v, x) > 0
               ? 1
               : 0;
}

} // namespace fexlat
