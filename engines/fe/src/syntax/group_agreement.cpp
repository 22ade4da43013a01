/*
 * Writes number, gender, person and verb form into the one-letter codes of a group's end item,
 * here called its head: index 3 holds the inflection, 4 the number and gender of a verb head, 20
 * its person and number. The setters decode the present letters, change one feature and mostly go
 * through SetGroupAgreement, which recodes them. Because index 3 is both source and target, the
 * features have to be read before the first write. ApplySubjectAgreement merges the features of
 * two heads, sets both groups and then thins out their translation variants. A group without a
 * head is left alone.
 */
#include "syntax/group_agreement.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/item_compatibility.h"
#include "clauses/rule_library_standins.h"
#include "clauses/variant_access.h"
#include "readings.h"
#include "syntax/group_scans.h"
#include "syntax/insertions.h"
#include "syntax/item_features.h"
#include "syntax/rule_helpers.h"
#include "syntax/word_class_predicates.h"

#include "feframework/word_items.h"

#include <algorithm>
#include <memory>
#include <new>

namespace fexlat {

namespace {

using clauses::Code;
using clauses::CodeIn;
using clauses::EndOfGroup;
using clauses::InSet;
using clauses::SetCode;
using feframework::Term;
using feframework::TranslationVariant;
using syntax::Has;

// Split after \xA3 because the b that follows is a hexadecimal digit and would be taken into the
// escape.
constexpr char kVerbClasses[] = "v\xEF\xEE"
                                "g\xA3"
                                "by";
constexpr char kPersonMarker[] = "\xF0";
constexpr char kFeminineMarker[] = "\x7F";
constexpr char kNumberMarker[] = "{";

// The head of the group, 0 when the group has none.
std::int16_t HeadOf(TranslationContext &context, std::int16_t group) {
    // A position outside 1 to the item count becomes 0, so callers need only test for a value
    // below 1 before they read or write codes.
    const std::int16_t h = EndOfGroup(context, group);
    return h >= 1 && h <= clauses::Count(context) ? h : std::int16_t{0};
}

// The group's verb item takes the head's verb letter.
void CopyToGroupVerb(TranslationContext &context, std::int16_t group, std::int16_t h) {
    const std::int16_t verb = FindGroupVerb(context, group);
    // Only index 3 is carried over; indices 4 and 20 stay as they are on the verb item. Nothing is
    // copied when the head is itself the verb.
    if (verb >= 1 && verb != h)
        SetCode(context, verb, 3, Code(context, h, 3));
}

// The person-number letter at index 20 of a verb head.
unsigned char PersonNumberLetter(std::int16_t person, std::int16_t number) {
    // Person 1 with number 2 gives 'n'. A number other than 1 or 2 gives the digits '1', '2' or
    // '3', and a person other than 1, 2 or 4 gives '0'.
    switch (person) {
    case 1:
        return number == 2 ? 'n' : number == 1 ? 'm' : '1';
    case 2:
        return number == 2 ? 'v' : number == 1 ? 't' : '2';
    case 4:
        return number == 1 || number == 2 ? 's' : '3';
    default:
        return '0';
    }
}

// The number-gender letter of table B, 0 when the pair has none: no letter for an unstated
// gender of either number.
unsigned char NumberGenderLetter(std::int16_t number, std::int16_t gender) {
    // Rows are numbers and columns genders, both counted from 1: number 2 with gender 1 is
    // kLetters[1][0], 'c'. The range test before the lookup keeps 0 and larger codes out of the
    // table.
    constexpr unsigned char kLetters[3][3] = {{'a', 'b', 'm'}, {'c', 'd', 'n'}, {'7', 'f', 0}};
    if (number < 1 || number > 3 || gender < 1 || gender > 3)
        return 0;
    return kLetters[number - 1][gender - 1];
}

struct Features {
    std::int16_t number = 0;
    std::int16_t gender = 0;
    std::int16_t person = 0;
    std::int16_t tense = 0;
    // Unknown is -1 here and not 0, because 0 is a real form kind, the infinitive's.
    std::int16_t formKind = -1;
    std::int16_t auxiliary = -1;
};

Features SubjectFeatures(TranslationContext &context, std::int16_t h) {
    Features f;
    const unsigned char letter = Code(context, h, 3);
    const bool verbal = CodeIn(context, h, 0, kVerbClasses);
    f.number = GetItemNumber(context, h, letter);
    // A verb's letter at index 3 gives its form, so its gender is taken from index 4; other heads
    // have both in the one letter at index 3.
    f.gender = GetItemGender(context, h, verbal ? Code(context, h, 4) : letter);
    f.person = GetItemPerson(context, h, letter);
    // Other heads keep the defaults: tense 0, and -1 for form kind and auxiliary.
    if (verbal || Code(context, h, 0) == 'e') {
        f.tense = GetVerbTense(context, h, letter);
        f.formKind = GetVerbFormKind(context, h, letter);
        f.auxiliary = GetAuxiliaryClass(context, h);
    }
    return f;
}

// Two values of a feature made one: either is "either" (3): the definite one; one is unknown
// (0): the other; else the first when they agree, else unknown.
std::int16_t Combine(std::int16_t a, std::int16_t b, bool compatible) {
    // 3 with 1 gives 1, and 3 with 3 stays 3. An unknown value does not count as a match for 3
    // here: 0 with 3 falls to the next test and gives 3. The compatible flag matters only when
    // both values are definite, so 1 with 2 and no compatibility gives 0.
    if (a >= 1 && b >= 1 && (a == 3 || b == 3))
        return std::min(a, b);
    if (a == 0 || b == 0)
        return std::max(a, b);
    return compatible ? a : 0;
}

// The smaller of two values both above the floor, else the larger.
std::int16_t Smaller(std::int16_t a, std::int16_t b, std::int16_t floor) {
    // A value at the floor counts as unknown. With floor 0, 1 and 3 give 1 but 0 and 3 give 3;
    // with floor -1, -1 and 2 give 2.
    return a > floor && b > floor ? std::min(a, b) : std::max(a, b);
}

Term *TermOf(TranslationContext &context, std::int16_t x) {
    return clauses::ItemAt(context, x);
}

bool HasMarked(TranslationContext &context, std::int16_t x, const char *marker) {
    const Term *term = TermOf(context, x);
    return term != nullptr && term->FindVariantWithMarker(marker) != 0;
}

void KeepMarked(TranslationContext &context, std::int16_t x, const char *marker) {
    // The check means an item without such a variant is left as it is. It also covers a missing
    // Term, so the pointer used below is not null.
    if (HasMarked(context, x, marker))
        TermOf(context, x)->KeepVariantsWithMarker(marker);
}

void DropMarked(TranslationContext &context, std::int16_t x, const char *marker) {
    if (HasMarked(context, x, marker))
        TermOf(context, x)->DropVariantsWithMarker(marker);
}

// A copy of the head's first variant that begins with the person marker, null when none.
std::unique_ptr<TranslationVariant> CopyPersonVariant(TranslationContext &context, std::int16_t x) {
    const TranslationVariant *variant =
        clauses::FindVariantByLeadChar(context, x, kPersonMarker, 0);
    if (variant == nullptr)
        return nullptr;
    // A failed allocation gives a null pointer, which Append treats just like a missing variant.
    return std::unique_ptr<TranslationVariant>(new (std::nothrow) TranslationVariant(*variant));
}

void Append(TranslationContext &context, std::int16_t x, std::unique_ptr<TranslationVariant> v) {
    Term *term = TermOf(context, x);
    // The Term takes over the variant only when Add reports an index of 0 or more. On failure the
    // pointer is not released, and the copy is freed when v goes out of scope.
    if (term != nullptr && v != nullptr && term->Add(v.get()) >= 0)
        v.release();
}

bool IsNominal(TranslationContext &context, std::int16_t x) {
    return Has(context, x, Reading::N) || Has(context, x, Reading::M) ||
           Has(context, x, Reading::A);
}

// The person variants of two heads that refer to a person: a pronoun is marked as one, and
// the thing renderings go unless a subject pronoun asks for them.
void KeepPersonVariants(TranslationContext &context, std::int16_t h1, std::int16_t h2) {
    // Taken over the pair, while the loop judges each head separately: one head may keep its
    // marked variants and the other lose them.
    const bool pronouns = Has(context, h1, Reading::M) && Has(context, h2, Reading::M);
    for (const std::int16_t h : {h1, h2}) {
        if (Has(context, h, Reading::M) && IsThingItem(context, h) == 0)
            SetCode(context, h, 8, 'a');
        if (!HasMarked(context, h, kPersonMarker))
            continue;
        // The marked variants stay only if both heads have M readings, a subject is found for this
        // head and its index 4 is 'k', 'w' or 'b'.
        if (clauses::FindSubject(context, h) != -1 && pronouns && CodeIn(context, h, 4, "kwb"))
            KeepMarked(context, h, kPersonMarker);
        else
            DropMarked(context, h, kPersonMarker);
    }
}

void SelectPersonOrThing(TranslationContext &context, std::int16_t h1, std::int16_t h2) {
    if (!IsNominal(context, h1) || !IsNominal(context, h2))
        return;
    // One person among the two heads is enough, and this is asked before the thing test, so a
    // person with a thing is handled as a person.
    if (IsPersonItem(context, h1) != 0 || IsPersonItem(context, h2) != 0) {
        KeepPersonVariants(context, h1, h2);
        return;
    }
    // With a thing among the heads, or a first head outside the clauses, no antecedent is looked
    // for and the variants stay as they are.
    if (IsThingItem(context, h1) != 0 || IsThingItem(context, h2) != 0 ||
        ClauseOfItem(context, h1) == 0)
        return;
    const clauses::ClauseWorkspace &w = context.clauses;
    const std::int16_t c = w.currentClause;
    const std::int16_t opening = c >= 1 ? clauses::BoundaryAt(context, c - 1) : std::int16_t{0};
    const std::int16_t closing = clauses::BoundaryAt(context, c);
    const std::int16_t a1 = clauses::FindPronounAntecedent(context, h1, opening, closing);
    const std::int16_t a2 = clauses::FindPronounAntecedent(context, h2, opening, closing);
    // The first head's antecedent wins; the second head's is used only when the first has none.
    const std::int16_t antecedent = a1 >= 1 ? a1 : a2;
    if (antecedent < 1)
        return;
    if (IsPersonItem(context, antecedent) != 0) {
        KeepPersonVariants(context, h1, h2);
    } else if (IsThingItem(context, antecedent) != 0) {
        // A thing antecedent keeps the variants under kPersonMarker, the reverse of
        // KeepPersonVariants, which drops them except in its pronoun case.
        KeepMarked(context, h1, kPersonMarker);
        KeepMarked(context, h2, kPersonMarker);
    }
}

// The renderings by number and gender: the plural-only ones go from a singular, the feminine
// person renderings stay for a feminine and go for a masculine.
void SelectNumberGender(TranslationContext &context, std::int16_t h1, std::int16_t h2,
                        std::int16_t number, std::int16_t gender) {
    // Number 0 or 3 touches no variants, and neither does a plural that is not feminine.
    if (number == 1) {
        DropMarked(context, h1, kNumberMarker);
        DropMarked(context, h2, kNumberMarker);
        if (gender == 1) {
            DropMarked(context, h1, kFeminineMarker);
            DropMarked(context, h2, kFeminineMarker);
        } else if (gender == 2) {
            // The copies have to be made before the feminine variants are singled out, since that
            // step can remove the originals. They are appended afterwards, behind the variants
            // that stayed.
            std::unique_ptr<TranslationVariant> c1 = CopyPersonVariant(context, h1);
            std::unique_ptr<TranslationVariant> c2 = CopyPersonVariant(context, h2);
            KeepMarked(context, h1, kFeminineMarker);
            KeepMarked(context, h2, kFeminineMarker);
            Append(context, h1, std::move(c1));
            Append(context, h2, std::move(c2));
        }
    } else if (number == 2 && gender == 2) {
        Append(context, h1, CopyPersonVariant(context, h1));
        Append(context, h2, CopyPersonVariant(context, h2));
    }
}

} // namespace

// The last parameter has no name and is not used; callers still pass the auxiliary class there.
void SetGroupAgreement(TranslationContext &context, std::int16_t group, std::int16_t number,
                       std::int16_t gender, std::int16_t person, std::int16_t tenseClass,
                       std::int16_t formKind, std::int16_t) {
    const std::int16_t h = HeadOf(context, group);
    if (h < 1)
        return;
    // A head without a V reading gets only its index 3 letter: no person letter, no participle
    // agreement and no copy to a verb item.
    if (!Has(context, h, Reading::V)) {
        const std::int16_t wordClass =
            Has(context, h, Reading::M) ? clauses::SpecialAdjectiveClass() : clauses::NounClass();
        const unsigned char letter =
            ComputeInflectionCode(context, wordClass, number, gender, person, tenseClass, formKind);
        if (letter != '0')
            SetCode(context, h, 3, letter);
        return;
    }
    const unsigned char letter = ComputeInflectionCode(context, clauses::VerbClass(), number,
                                                       gender, person, tenseClass, formKind);
    // '0' from ComputeInflectionCode means there is no letter for these features, and the present
    // one stays.
    if (letter != '0')
        SetCode(context, h, 3, letter);
    // A letter already naming person and number is kept. SetGroupPerson therefore writes index 20
    // itself before it calls this method.
    if (!CodeIn(context, h, 20, "mtnvs"))
        SetCode(context, h, 20, PersonNumberLetter(person, number));
    if ((gender == 1 || gender == 2) && formKind != 2) {
        const std::int16_t verb = FindGroupVerb(context, group);
        // Wants either a separate verb item of class EE in the group or 0xEE at index 24 of the
        // head. SetGroupParticipleAgreement decodes index 3 again, so it has to follow the write
        // above.
        if ((verb >= 1 && verb != h && HasClassEE(context, verb) != 0) ||
            Code(context, h, 24) == 0xEE)
            SetGroupParticipleAgreement(context, group, gender);
    }
    // Comes last so that the verb item receives the final letter.
    CopyToGroupVerb(context, group, h);
}

void SetGroupParticipleAgreement(TranslationContext &context, std::int16_t group,
                                 std::int16_t gender) {
    const std::int16_t h = HeadOf(context, group);
    if (h < 1)
        return;
    const unsigned char own = Code(context, h, 3);
    const std::int16_t number = GetItemNumber(context, h, own);
    const std::int16_t formKind = GetVerbFormKind(context, h, own);
    // Without a definite gender only plural is told apart: number 2 gives 'n', and 0, 1 and 3 all
    // give 'm'. With gender 1 or 2 an unknown number counts as singular.
    unsigned char letter = number == 2 ? 'n' : 'm';
    if (gender == 2)
        letter = number == 2 ? 'd' : number == 3 ? 'f' : 'b';
    else if (gender == 1)
        letter = number == 2 ? 'c' : number == 3 ? '7' : 'a';
    // For form kind 2 the participle letter is the head's own inflection at index 3; for the
    // others it goes to index 4. A plural head with gender 1 and form kind 3 thus gets 'c' at
    // index 4.
    SetCode(context, h, formKind == 2 ? 3 : 4, letter);
}

void RefreshGroupAgreement(TranslationContext &context, std::int16_t group) {
    const std::int16_t h = HeadOf(context, group);
    if (h < 1)
        return;
    const unsigned char own = Code(context, h, 3);
    const std::int16_t number = GetItemNumber(context, h, own);
    std::int16_t person = GetItemPerson(context, h, own);
    std::int16_t tense = GetVerbTense(context, h, own);
    // Two codes are narrowed before recoding: person 13 becomes 2 in the singular, and tense 7
    // becomes 1.
    if (number == 1 && person == 13)
        person = 2;
    if (tense == 7)
        tense = 1;
    SetGroupAgreement(context, group, number, GetItemGender(context, h, own), person, tense,
                      GetVerbFormKind(context, h, own), GetAuxiliaryClass(context, h));
}

void SetGroupPerson(TranslationContext &context, std::int16_t group, std::int16_t person,
                    std::int16_t fallbackNumber) {
    const std::int16_t h = HeadOf(context, group);
    if (h < 1)
        return;
    const unsigned char own = Code(context, h, 3);
    std::int16_t number = GetItemNumber(context, h, own);
    const std::int16_t gender = GetItemGender(context, h, Code(context, h, 4));
    const std::int16_t tense = GetVerbTense(context, h, own);
    const std::int16_t formKind = GetVerbFormKind(context, h, own);
    const std::int16_t auxiliary = GetAuxiliaryClass(context, h);
    // The fallback fills in only an unknown number; a number the head already shows, 3 included,
    // is kept.
    if (number == 0 && fallbackNumber != 0)
        number = fallbackNumber;
    unsigned char at20 = '0';
    if (person == 1)
        at20 = number == 1 ? 'm' : number == 2 ? 'n' : '1';
    else if (person == 2)
        at20 = number == 1 ? 't' : number == 2 ? 'v' : '2';
    else if (person == 4)
        at20 = 's';
    // Written before the call below, which would keep an old 'm', 't', 'n', 'v' or 's' in this
    // place. Person 4 gives 's' for any number, and that letter then survives the call, where
    // PersonNumberLetter would give '3' for an open number.
    SetCode(context, h, 20, at20);
    SetGroupAgreement(context, group, number, gender, person, tense, formKind, auxiliary);
}

void RecodeGroupVerbForm(TranslationContext &context, std::int16_t group, std::int16_t tenseClass) {
    const std::int16_t h = HeadOf(context, group);
    if (h < 1)
        return;
    const unsigned char own = Code(context, h, 3);
    const std::int16_t number = GetItemNumber(context, h, own);
    const std::int16_t person = GetItemPerson(context, h, own);
    if (tenseClass == 0) {
        // Class 0 needs no computation: '0' is written directly as the letter.
        SetCode(context, h, 3, '0');
    } else if ((tenseClass >= 1 && tenseClass <= 7) || tenseClass == 9 || tenseClass == 10) {
        // With number 0 or 3 no letter is computed and the old one stays. Gender is passed as 0
        // and form kind as 3.
        if (number == 1 || number == 2) {
            const unsigned char letter = ComputeInflectionCode(context, clauses::VerbClass(),
                                                               number, 0, person, tenseClass, 3);
            if (letter != '0')
                SetCode(context, h, 3, letter);
        }
    } else if (tenseClass == 11) {
        // Class 11 leaves the inflection as it is and marks index 19 instead.
        SetCode(context, h, 19, '*');
    }
    CopyToGroupVerb(context, group, h);
}

void ApplySubjectAgreement(TranslationContext &context, std::int16_t firstGroup,
                           std::int16_t secondGroup) {
    const std::int16_t h1 = HeadOf(context, firstGroup);
    const std::int16_t h2 = HeadOf(context, secondGroup);
    if (h1 < 1 || h2 < 1)
        return;
    // Both heads are decoded before either group is set, so the second group's features do not
    // depend on what the first one was given.
    const Features f1 = SubjectFeatures(context, h1);
    const Features f2 = SubjectFeatures(context, h2);
    const std::int16_t n =
        Combine(f1.number, f2.number, clauses::AreNumbersCompatible(context, h1, h2, ' ') != 0);
    const std::int16_t g =
        Combine(f1.gender, f2.gender, clauses::AreGendersCompatible(context, h1, h2) != 0);
    std::int16_t p = 0;
    // Person 12 with 2 gives 2, the smaller code. Person 0 with 4 gives 4, and two known persons
    // that are not compatible give 0.
    if (f1.person >= 1 && f2.person >= 1 && (f1.person == 12 || f1.person == 13 || f2.person == 12))
        p = std::min(f1.person, f2.person);
    else if (f1.person == 0 || f2.person == 0)
        p = std::max(f1.person, f2.person);
    else
        p = clauses::ArePersonsCompatible(context, h1, h2) != 0 ? f1.person : 0;

    const bool v1 = Has(context, h1, Reading::V);
    const bool v2 = Has(context, h2, Reading::V);
    Features verb;
    // With two verbs their features are merged, with one that verb's are taken as they are, and
    // with none the defaults for unknown remain.
    if (v1 && v2) {
        verb.tense = Smaller(f1.tense, f2.tense, 0);
        verb.formKind = Smaller(f1.formKind, f2.formKind, -1);
        verb.auxiliary = Smaller(f1.auxiliary, f2.auxiliary, -1);
    } else if (v1 || v2) {
        verb = v1 ? f1 : f2;
    }
    // No common number was found: each group keeps its own, but both receive the merged gender,
    // person and verb features.
    if (n == 0) {
        SetGroupAgreement(context, firstGroup, f1.number, g, p, verb.tense, verb.formKind,
                          verb.auxiliary);
        SetGroupAgreement(context, secondGroup, f2.number, g, p, verb.tense, verb.formKind,
                          verb.auxiliary);
    } else {
        // Each group keeps its own verb features and its definite values.
        for (const auto &[group, own] : {std::pair{firstGroup, f1}, std::pair{secondGroup, f2}}) {
            // Only an open value is replaced: own number 3 with n 2 becomes 2, while own number 1
            // stays 1. Gender follows the same rule.
            const std::int16_t number =
                (own.number == 3 || own.number == 0) && (n == 1 || n == 2) ? n : own.number;
            const std::int16_t gender =
                (own.gender == 3 || own.gender == 0) && (g == 1 || g == 2) ? g : own.gender;
            // Person codes above 4 count as open too, so 12 with a merged person of 2 becomes 2.
            const std::int16_t person =
                (own.person == 0 || own.person > 4) && p >= 1 && p <= 4 ? p : own.person;
            SetGroupAgreement(context, group, number, gender, person, own.tense, own.formKind,
                              own.auxiliary);
        }
    }
    // The person step goes first because it may drop the very variants that the number and gender
    // step copies. When no common number was found, the second head's number decides.
    SelectPersonOrThing(context, h1, h2);
    SelectNumberGender(context, h1, h2, n != 0 ? n : f2.number, g);
}

void SetGroupNumber(TranslationContext &context, std::int16_t group, std::int16_t number) {
    const std::int16_t h = HeadOf(context, group);
    if (h < 1 || !Has(context, h, Reading::V) || number < 1 || number > 3)
        return;
    const unsigned char own = Code(context, h, 3);
    const std::int16_t gender = GetItemGender(context, h, Code(context, h, 4));
    const std::int16_t person = GetItemPerson(context, h, own);
    const std::int16_t formKind = GetVerbFormKind(context, h, own);
    const unsigned char letter = NumberGenderLetter(number, gender);
    // For form kind 2 the number and gender letter is the inflection itself, so it goes to index 3
    // and the person letter is not touched.
    if (formKind == 2) {
        if (letter != 0)
            SetCode(context, h, 3, letter);
        return;
    }
    if (formKind < 0 || formKind > 4)
        return;
    if (letter != 0 && gender != 0) {
        // With a known gender the number shows at index 4. Without one it can show only in the
        // person letter below: number 2 with person 1 writes 'n' at index 20, and a person outside
        // the three rows writes nothing.
        SetCode(context, h, 4, letter);
    } else if (gender == 0 && number != 3) {
        constexpr struct {
            std::int16_t person;
            unsigned char singular;
            unsigned char plural;
        } kRows[] = {{1, 'm', 'n'}, {2, 't', 'v'}, {4, 's', 's'}};
        for (const auto &row : kRows)
            if (row.person == person)
                SetCode(context, h, 20, number == 1 ? row.singular : row.plural);
    }
}

void SetGroupFormKind(TranslationContext &context, std::int16_t group, std::int16_t formKind) {
    const std::int16_t h = HeadOf(context, group);
    if (h < 1)
        return;
    const unsigned char own = Code(context, h, 3);
    // All features are read here because the branches below overwrite index 3, and the last call
    // still needs the old number, gender, person and tense.
    const std::int16_t number = GetItemNumber(context, h, own);
    const std::int16_t gender = GetItemGender(context, h, Code(context, h, 4));
    const std::int16_t person = GetItemPerson(context, h, own);
    const std::int16_t tense = GetVerbTense(context, h, own);
    const std::int16_t auxiliary = GetAuxiliaryClass(context, h);
    if (formKind == 0) {
        SetCode(context, h, 3, '0');
    } else if (formKind == 1 || formKind == 4) {
        SetCode(context, h, 3, '1');
    } else if (formKind == 2) {
        // The head's letter still shows the old form kind at this point, so that kind decides
        // whether these two calls write index 3 or 4.
        SetGroupNumber(context, group, number);
        SetGroupParticipleAgreement(context, group, gender);
    } else if (formKind == 3) {
        SetGroupPerson(context, group, person, 0);
        // The tense is the one read at the start, since SetGroupPerson may already have changed
        // the letter it came from.
        RecodeGroupVerbForm(context, group, tense);
    }
    // Runs for each form kind, after the branches. If it computes no letter, the one written above
    // stays.
    SetGroupAgreement(context, group, number, gender, person, tense, formKind, auxiliary);
}

} // namespace fexlat
