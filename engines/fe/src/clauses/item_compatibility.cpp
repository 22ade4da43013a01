/*
 * Tests whether two items fit each other in person, number, gender, sentence role and semantic
 * kind, giving 1 or 0. The three feature tests treat an undetermined value, 0, as compatible; the
 * agreement test combines them differently for verb pairs, verb with nominal, and the rest. The
 * semantic test falls back on agreement in one case. Several tests are not symmetric, so callers
 * must keep the order of the two items.
 */
#include "clauses/item_compatibility.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/rule_library_standins.h"
#include "fe_context.h"
#include "readings.h"

namespace fexlat::clauses {

namespace {

using P = std::int16_t;

bool IsVerbForm(const TranslationContext &context, P item) {
    return InSet(kVerbFormClasses, Code(context, item, 0));
}

// The person pairs that agree beyond equal persons, 0, 14 and the e/1 kinds.
struct PersonRow {
    P person;
    P agreeing[3];
};
// Only a's person is looked up, so each pair is entered in both directions: 1 lists 12 and 12
// lists 1. Zeros merely fill the row and are skipped.
constexpr PersonRow kPersonRows[] = {
    {1, {12, 13, 0}}, {2, {12, 0, 0}}, {4, {13, 0, 0}}, {12, {1, 2, 13}}, {13, {1, 4, 12}},
};

// The semantic kinds: which kinds of b each kind of a links with.
constexpr char kKindsAHDJI[] = "ahdji";
constexpr char kKindsEBDJ[] = "ebdj";
constexpr char kKindsFGHDJ[] = "fghdj";
constexpr char kKindsEGCD[] = "egcd";
struct KindRow {
    char kind;
    const char *sets[3];
};
// Kinds 'a' and 'd' have no row because they are decided before the lookup. The table is
// directional: 'i' accepts 'e' through "ebdj", but neither set of 'e' contains 'i'.
constexpr KindRow kKindRows[] = {
    {'0', {kKindsAHDJI, kKindsEBDJ, kKindsFGHDJ}}, {'i', {kKindsAHDJI, kKindsEBDJ, kKindsFGHDJ}},
    {'j', {kKindsAHDJI, kKindsEBDJ, kKindsFGHDJ}}, {'b', {"ebdi", nullptr, nullptr}},
    {'c', {kKindsEGCD, nullptr, nullptr}},         {'e', {kKindsEBDJ, kKindsEGCD, nullptr}},
    {'f', {kKindsFGHDJ, nullptr, nullptr}},        {'g', {kKindsEGCD, kKindsFGHDJ, nullptr}},
    {'h', {kKindsAHDJI, kKindsFGHDJ, nullptr}},
};

// An item that passes both tests, or neither, is not "only" a person and so cannot cause a
// semantic clash.
bool PersonOnly(TranslationContext &context, P item) {
    return IsPersonItem(context, item) != 0 && IsThingItem(context, item) == 0;
}
bool ThingOnly(TranslationContext &context, P item) {
    return IsThingItem(context, item) != 0 && IsPersonItem(context, item) == 0;
}

std::int16_t NumbersPersons(TranslationContext &context, P a, P b) {
    return AreNumbersCompatible(context, a, b, ' ') != 0 && ArePersonsCompatible(context, a, b) != 0
               ? 1
               : 0;
}

} // namespace

std::int16_t ArePersonsCompatible(TranslationContext &context, std::int16_t a, std::int16_t b) {
    const P pa = GetItemPerson(context, a, Code(context, a, 3));
    const P pb = GetItemPerson(context, b, Code(context, b, 3));
    if (pa == 0 || pb == 0 || pa == 14 || pb == 14 || pa == pb || IsKindEOr1Item(context, a) != 0 ||
        IsKindEOr1Item(context, b) != 0)
        return 1;
    // Person 1 against 12 finds its partner and gives 1; 1 against 2 finds the row but no partner
    // and gives 0.
    for (const PersonRow &row : kPersonRows) {
        if (row.person != pa)
            continue;
        for (P agreeing : row.agreeing)
            if (agreeing != 0 && agreeing == pb)
                return 1;
        return 0;
    }
    // A person of a that has no row restricts nothing.
    return 1;
}

std::int16_t AreNumbersCompatible(TranslationContext &context, std::int16_t a, std::int16_t b,
                                  unsigned char inflection) {
    // A given inflection letter replaces code 3 for verb forms only; a blank means that each
    // item's own code is read.
    const auto letter = [&](P item) {
        return IsVerbForm(context, item) && inflection != ' ' ? inflection : Code(context, item, 3);
    };
    const P na = GetItemNumber(context, a, letter(a));
    const P nb = GetItemNumber(context, b, letter(b));
    // Number 3 fits either side, so 1 against 3 passes while 1 against 2 fails.
    if (na == 0 || nb == 0 || na == nb || na >= 3)
        return 1;
    return nb == 3 ? 1 : 0;
}

std::int16_t AreGendersCompatible(TranslationContext &context, std::int16_t a, std::int16_t b) {
    // This first look uses code 3 for both items, verb forms included; only when both genders are
    // set does the comparison below take a verb form's gender from code 4.
    if (GetItemGender(context, a, Code(context, a, 3)) == 0 ||
        GetItemGender(context, b, Code(context, b, 3)) == 0)
        return 1;
    const auto letter = [&](P item) {
        return Code(context, item, IsVerbForm(context, item) ? 4 : 3);
    };
    const P ga = GetItemGender(context, a, letter(a));
    const P gb = GetItemGender(context, b, letter(b));
    if (ga == gb || ga >= 3)
        return 1;
    return gb == 3 ? 1 : 0;
}

std::int16_t AreItemsInAgreement(TranslationContext &context, std::int16_t a, std::int16_t b) {
    const bool va = HasReadingV(context, a) != 0;
    const bool vb = HasReadingV(context, b) != 0;
    // Two verbs need only number and person; gender is not compared.
    if (va && vb)
        return NumbersPersons(context, a, b);
    const auto other = [&](P item) {
        return HasReadingE(context, item) != 0 || HasReadingA(context, item) != 0 ||
               HasReadingN(context, item) != 0 || HasReadingM(context, item) != 0;
    };
    // Both stay 0 unless exactly one item reads as a verb and the other as a nominal, and then the
    // verb branches are skipped.
    P verb = 0;
    P rest = 0;
    if (va && other(b)) {
        verb = a;
        rest = b;
    } else if (vb && other(a)) {
        verb = b;
        rest = a;
    }
    if (verb != 0) {
        const P g = GroupOfItem(context, verb);
        const P h = g != 0 ? FindGroupVerb(context, g) : P{-1};
        // The item counts here if it is not the group's main verb, or if its code 4 is set to
        // something other than '0'.
        const bool ownForm = h != verb || Code(context, verb, 4) != '0';
        if (g != 0 && h != -1 && (HasClassEE(context, h) != 0 || Code(context, verb, 24) == 0xEE) &&
            ownForm)
            return NumbersPersons(context, verb, rest) != 0 &&
                           AreGendersCompatible(context, verb, rest) != 0
                       ? 1
                       : 0;
        if (g != 0 && h != -1 &&
            (HasClassEFOrPV(context, h) != 0 ||
             (Code(context, verb, 24) == 0xEF && !CodeIn(context, verb, 25, "psS"))) &&
            ownForm) {
            // The verb read as a past participle for the two tests; its codes come back.
            feframework::Term *term = ItemAt(context, verb);
            // Codes 0 and 3 are overwritten in the shared item, so they must be restored on every
            // path out of this block. The restore also has to precede the fallback to
            // NumbersPersons, which reads the same codes and must see the real verb form.
            const char saved0 = term->codes[0];
            const char saved3 = term->codes[3];
            term->codes[0] = 'e';
            term->codes[3] = term->codes[4];
            const bool agree = AreNumbersCompatible(context, verb, rest, ' ') != 0 &&
                               AreGendersCompatible(context, verb, rest) != 0;
            term->codes[0] = saved0;
            term->codes[3] = saved3;
            return agree ? 1 : NumbersPersons(context, verb, rest);
        }
    }
    if (NumbersPersons(context, a, b) == 0 || AreGendersCompatible(context, a, b) == 0)
        return 0;
    if (HasReadingM(context, a) == 0 || HasReadingM(context, b) == 0)
        return 1;
    // Two items with reading M must both lack the thing sense or both lack the person sense: two
    // pure persons pass, a pure person with a pure thing fails.
    const bool noThing = IsThingItem(context, a) == 0 && IsThingItem(context, b) == 0;
    const bool noPerson = IsPersonItem(context, a) == 0 && IsPersonItem(context, b) == 0;
    return noThing || noPerson ? 1 : 0;
}

std::int16_t CanShareRole(TranslationContext &context, std::int16_t x, std::int16_t y) {
    const P gx = GroupOfItem(context, x);
    const P gy = GroupOfItem(context, y);
    if (CodeIn(context, x, 5, "bce") || gy == 0 || gx == 0)
        return 0;
    // The opening item of y's group tells whether a preposition or contracted article governs it,
    // which limits what x may be.
    const P first = StartOfGroup(context, gy);
    if (HasReadingP(context, first) == 0 && IsPronounAfterPreposition(context, x) != 0)
        return 0;
    if (IsContractedArticle(context, first) != 0 && CanBeIndirectObject(context, x, -1) != 0)
        return 0;
    // The subject role is tried first; once it is found for y, x's ability to be a subject alone
    // decides and the object test is not reached.
    if (FindSubject(context, y) != -1)
        return CanBeSubject(context, x, -1) != 0 ? 1 : 0;
    if (FindDirectObject(context, y) != -1)
        return CanBeDirectObject(context, x, -1) != 0 ? 1 : 0;
    return CanBeSubject(context, x, -1) != 0 || CanBeDirectObject(context, y, -1) != 0 ? 1 : 0;
}

std::int16_t AreSemanticallyCompatible(TranslationContext &context, std::int16_t a,
                                       std::int16_t b) {
    // This clash outranks the kinds, so even kind 'd', which otherwise links with everything, is
    // refused here.
    if ((PersonOnly(context, a) && ThingOnly(context, b)) ||
        (ThingOnly(context, a) && PersonOnly(context, b)))
        return 0;
    const unsigned char ka = Code(context, a, 5);
    const unsigned char kb = Code(context, b, 5);
    if (ka == 'd')
        return 1;
    if (ka == 'a') {
        if (InSet(kKindsAHDJI, kb))
            return 1;
        // Kinds 'f' and 'g' are accepted after 'a' only if b can be a subject and, when its code
        // 23 is '+', also agrees with a.
        return InSet("fg", kb) &&
                       (Code(context, b, 23) != '+' || AreItemsInAgreement(context, a, b) != 0) &&
                       CanBeSubject(context, b, -1) != 0
                   ? 1
                   : 0;
    }
    for (const KindRow &row : kKindRows) {
        // A zero code matches no row and ends in the final 0, as does a kind without a row.
        if (row.kind != static_cast<char>(ka) || ka == 0)
            continue;
        for (const char *set : row.sets)
            if (set != nullptr && InSet(set, kb))
                return 1;
        return 0;
    }
    return 0;
}

} // namespace fexlat::clauses
