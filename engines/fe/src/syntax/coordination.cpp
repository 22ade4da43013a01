/*
 * Decides whether two items can be conjuncts of one coordination and uses that test to walk along
 * chains of conjuncts. CanCoordinate refuses clear mismatches first, then weighs the marks of
 * nominals, then falls to tests chosen by the class of its first argument, so swapping the
 * arguments can change the answer. FindNextConjunct looks right past the group's complements and
 * separators, and FindPreviousConjunct works backwards by asking which earlier group has the given
 * one as its next. FindFirstConjunct and CollectConjuncts chain these steps. A neighbour search
 * that finds no conjunct answers the group itself, so callers detect the end by comparing group
 * numbers as well as by 0.
 */
#include "syntax/coordination.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/item_compatibility.h"
#include "clauses/rule_library_standins.h"
#include "clauses/variant_access.h"
#include "readings.h"
#include "syntax/governing_groups.h"
#include "syntax/group_scans.h"
#include "syntax/insertions.h"
#include "syntax/item_features.h"
#include "syntax/object_roles.h"
#include "syntax/phrase_extents.h"
#include "syntax/rule_helpers.h"
#include "syntax/subject_roles.h"
#include "syntax/time_negation.h"
#include "syntax/word_class_predicates.h"

#include <memory>
#include <new>

namespace fexlat {

namespace {

using clauses::Code;
using clauses::CodeIn;
using clauses::EndOfGroup;
using clauses::GroupOfItem;
using clauses::InSet;
using clauses::P16;
using clauses::StartOfGroup;
using syntax::Has;
using syntax::PhraseStart;

// Besides nouns and pronouns the set holds a, e and y, so adjectives and participles led by
// prepositions are also compared by those prepositions in CanCoordinate.
constexpr char kNominalClasses[] = "n\xAF"
                                   "mohaey";
// The literal is split after the last escape because the letter b would otherwise be read as one
// more hexadecimal digit of it.
constexpr char kVerbClasses[] = "v\xA3\xEE\xEF"
                                "byg";

bool IsTime(TranslationContext &context, std::int16_t x) {
    return IsTimeExpression(context, x) != 0;
}

// Positions below 1 answer false, which covers the start item of a group that does not exist.
bool Contracted(TranslationContext &context, std::int16_t s) {
    return s >= 1 && IsContractedArticle(context, s) != 0;
}

bool Agree(TranslationContext &context, std::int16_t a, std::int16_t b) {
    return clauses::AreItemsInAgreement(context, a, b) != 0;
}

bool IsCoordinator(TranslationContext &context, std::int16_t e) {
    return e >= 1 && IsCoordinatingConjunction(context, e) != 0;
}

bool IsSubject(TranslationContext &context, std::int16_t x) {
    return clauses::FindSubject(context, x) != -1;
}

bool IsNominalCandidate(TranslationContext &context, std::int16_t x) {
    return clauses::FindNominalCandidate(context, x) != -1;
}

// A class 'd' item whose word class is that of nouns; it is accepted as a noun on the B side of
// the nominal tests.
bool IsNounWordClassD(TranslationContext &context, std::int16_t x) {
    return Code(context, x, 0) == 'd' &&
           clauses::GetItemWordClass(context, x) == clauses::NounClass();
}

std::int16_t Number(TranslationContext &context, std::int16_t x) {
    return GetItemNumber(context, x, Code(context, x, 3));
}

// The form is read from code[3]; CanCoordinate treats kind 0 as the infinitive.
std::int16_t FormKind(TranslationContext &context, std::int16_t x) {
    return GetVerbFormKind(context, x, Code(context, x, 3));
}

// The subclass families: A's code[6] selects the subclasses of B's code[6] and the companion
// letters of B's code[8] that it accepts.
struct SubclassFamily {
    const char *of;
    const char *subclasses;
    const char *companions;
};
// The first family that holds A's code[6] decides alone. With '1' there, B passes with 'r', 't' or
// '1' at code[6], or with g, l, m or r at code[8]. Literals are split where the next character
// would extend a hexadecimal escape.
constexpr SubclassFamily kFamilies[] = {
    {"1rt", "rt1", "glmr"},
    {"4jklnu\xE4",
     "jlnuk\xE4"
     "4",
     "glr"},
    {"?[abp", "ab?[p", "pngr"},
    {"de\xA1\xA2\xA3\xA9\xAF",
     "e\xAF\xA2\xA3\xA9\xA1"
     "d",
     "gr"},
    {"g\xE8", "g\xE8", "gmr"},
};

// The prepositional pair: both led by a preposition or a contracted article of one kind.
std::int16_t PrepositionalPair(TranslationContext &context, std::int16_t sa, std::int16_t sb,
                               std::int16_t lo, std::int16_t hi) {
    // Code[4] is the kind of a preposition and code[7] an alternative kind, consulted for A and
    // not for B. If A has 'a' with alternative 'd' and B has 'd', the pair holds; with the
    // arguments swapped it fails, because B's alternative is not looked at.
    if (!Contracted(context, sa) && !Contracted(context, sb)) {
        const unsigned char a4 = Code(context, sa, 4);
        const unsigned char a7 = Code(context, sa, 7);
        const unsigned char b4 = Code(context, sb, 4);
        if (a4 != b4 && a7 != b4)
            return 0;
        if (a4 != '0' && a4 == b4)
            return 1;
        // Both kinds are '0' or differ here, so the alternative has to carry the match; '0' is no
        // kind and cannot.
        if (a7 == '0')
            return 0;
        return b4 == a7 ? 1 : 0;
    }
    // With a contracted article involved, the order in the sentence counts and not the order of
    // the arguments. The article stands for kind 'd': a contracted left side needs a right side
    // that is contracted or of kind 'd'.
    const std::int16_t sl = StartOfGroup(context, GroupOfItem(context, lo));
    const std::int16_t sh = StartOfGroup(context, GroupOfItem(context, hi));
    if (Contracted(context, sl) && !Contracted(context, sh) && Code(context, sh, 4) != 'd')
        return 0;
    if (!Contracted(context, sh) || Contracted(context, sl) || Code(context, sl, 4) == 'd')
        return 1;
    // A contracted right side also accepts a left preposition that has 'd' as its alternative
    // kind.
    return Code(context, sl, 7) == 'd' ? 1 : 0;
}

// The outcome of a step that may decide or pass on.
enum class Next { Decided, Step5_6, Step6 };

// The answer has a meaning with Next::Decided; for the other two values it is a filler. Step5_6
// asks whether both items are persons, Step6 passes on to the class tests.
struct Outcome {
    Next next;
    std::int16_t answer;
};

Outcome Decide(std::int16_t answer) {
    return {Next::Decided, answer};
}

// The marks at code[25] of two nominals (step 5.5).
Outcome NominalMarks(TranslationContext &context, std::int16_t a, std::int16_t b, std::int16_t ga,
                     std::int16_t gb, std::int16_t sa, std::int16_t sb, std::int16_t ea,
                     std::int16_t eb) {
    // The marks are read from the end items of the groups, while the subclass and object tests use
    // a and b themselves; the two differ when an item is not the last of its group.
    const unsigned char a25 = Code(context, ea, 25);
    const unsigned char b25 = Code(context, eb, 25);
    const unsigned char a26 = Code(context, ea, 26);
    const unsigned char b26 = Code(context, eb, 26);
    const bool bBare = InSet("0 s", b26);
    // A 't' against another mark. A near, bare and compatible B is accepted: groups 3 and 4, or 3
    // and 5 with one group between them. Otherwise B's own marks choose between the person test
    // and the class tests.
    if (a25 == 't' && b25 != 't') {
        if (b25 == 'e' && Code(context, sb, 4) != 'c' && a26 != 's')
            return {Next::Step5_6, 0};
        if ((gb == ga + 1 || gb == ga + 2) && bBare && AreSubclassesCompatible(context, a, b) != 0)
            return Decide(1);
        if (CodeIn(context, eb, 8, "ng") || CodeIn(context, eb, 29, "LCBD"))
            return {Next::Step6, 0};
        return {InSet("0 ", b26) ? Next::Step5_6 : Next::Step6, 0};
    }
    if (a25 == 'e' && b25 == 'e')
        return Decide(1);
    // The counterpart for 'e', with a narrower distance: B has to stand exactly two groups on, so
    // a directly following group is not accepted here.
    if (a25 == 'e') {
        if (b25 == 't' && Code(context, sb, 4) != 'c' && b26 != 's')
            return {Next::Step5_6, 0};
        if (gb == ga + 2 && bBare && AreSubclassesCompatible(context, a, b) != 0)
            return Decide(1);
        if (CodeIn(context, eb, 8, "ng"))
            return {Next::Step6, 0};
        return {InSet("0 ", b26) ? Next::Step5_6 : Next::Step6, 0};
    }
    // An unmarked A beside a 't' or 'e' B is left to the person test, and from there to the class
    // tests.
    if (InSet("0 ", a26) && !CodeIn(context, ea, 8, "ng") && !CodeIn(context, ea, 29, "LCBD") &&
        InSet("et", b25))
        return {Next::Step5_6, 0};
    if (a25 == 't' && b25 == 't') {
        // Two 't' nominals are accepted outright unless A opens with a 'd' determiner, can be a
        // direct but not an indirect object, and B has no preposition or '*' mark. In the
        // remaining case the person test comes next.
        if ((ReadingFeatureP1(context, sa) != 'd' && Code(context, sa, 1) != '*') ||
            CanBeIndirectObject(context, a, -1) != 0 ||
            (CanBeDirectObject(context, a, -1) == 0 &&
             (!CodeIn(context, a, 0, "n\xAF") || Code(context, a, 8) != 'm')) ||
            Has(context, sb, Reading::P) || Code(context, sb, 1) == '*')
            return Decide(1);
        return {Next::Step5_6, 0};
    }
    // The same mark at code[26] settles the pair, but a time expression goes with another time
    // expression and not with an ordinary noun.
    if (!InSet("0 ", a26) && a26 == b26)
        return Decide(IsTime(context, a) == IsTime(context, b) ? 1 : 0);
    const auto plain = [&](std::int16_t e) {
        return Code(context, e, 27) == 'h' || Has(context, e, Reading::H) ||
               Code(context, e, 6) == 'y';
    };
    if (plain(ea) && plain(eb))
        return Decide(1);
    if (gb <= 1)
        return {Next::Step6, 0};
    // Without a comma or coordinator directly before B's group the pair is refused. If A is in
    // group 2 and B in group 4, a comma in group 3 leads to the class tests, an adverb there gives
    // 0.
    const std::int16_t before = EndOfGroup(context, P16(gb - 1));
    if (CodeIn(context, before, 0, "c,") || IsCoordinator(context, before))
        return {Next::Step6, 0};
    return Decide(0);
}

// Step 5: a nominal A.
Outcome NominalA(TranslationContext &context, std::int16_t a, std::int16_t b, std::int16_t ga,
                 std::int16_t gb, std::int16_t sa, std::int16_t sb, std::int16_t ea,
                 std::int16_t eb) {
    const bool pa = Has(context, sa, Reading::P);
    // A group led by a preposition of kind 'd' right after a nominal is taken as that nominal's
    // complement and refuses, unless A has 'I' at code[11].
    if (pa && Code(context, sa, 4) == 'd' && ga > 1 &&
        CodeIn(context, EndOfGroup(context, P16(ga - 1)), 0, "nmhas\xAF") &&
        Code(context, a, 11) != 'I')
        return Decide(0);
    if (pa && CodeIn(context, sa, 4, "yz\xAF") && Number(context, ea) == 1 &&
        Code(context, ea, 2) != 'S') {
        // Accepts at once unless B stands farther away than two groups and the group after A is a
        // noun complement of number 2. In that exception the pair goes on to the ordinary tests.
        if (gb == ga + 2 || IsNounComplementGroup(context, P16(ga + 1), sa) == 0 ||
            Number(context, EndOfGroup(context, P16(ga + 1))) != 2)
            return Decide(1);
    }
    // The marks are compared for noun pairs. Pronouns, time expressions of other classes and the
    // like skip them and go to the class tests.
    if (!CodeIn(context, a, 0,
                "n\xAF"
                "d") ||
        !(CodeIn(context, b, 0, "n\xAF") || IsNounWordClassD(context, b)))
        return {Next::Step6, 0};
    const bool persons = IsPersonItem(context, ea) != 0 && IsPersonItem(context, eb) != 0;
    const Outcome marks = NominalMarks(context, a, b, ga, gb, sa, sb, ea, eb);
    if (marks.next == Next::Decided)
        return marks;
    // Step5_6 is resolved here and does not leave this method: two persons coordinate, others go
    // to the class tests.
    if (marks.next == Next::Step5_6 && persons)
        return Decide(1);
    return {Next::Step6, 0};
}

std::int16_t VerbTests(TranslationContext &context, std::int16_t a, std::int16_t b, std::int16_t ga,
                       std::int16_t lo, std::int16_t hi) {
    // v is the verb of A's group. When it differs from a, A is a form that stands with an
    // auxiliary or similar verb in its group, and several tests below depend on that difference.
    const std::int16_t v = ga > 0 ? FindGroupVerb(context, ga) : std::int16_t{-1};
    const std::int16_t ka = FormKind(context, a);
    const std::int16_t kb = FormKind(context, b);
    const bool va = Has(context, a, Reading::V);
    // These two tests go by position: a '-' at code[17] of the right verb needs one on the left,
    // and a verb on the right needs a verb on the left.
    if (va && Has(context, b, Reading::V) && Code(context, hi, 17) == '-' &&
        Code(context, lo, 17) != '-')
        return 0;
    if (Has(context, hi, Reading::V) && !Has(context, lo, Reading::V))
        return 0;
    const unsigned char cb = Code(context, b, 0);
    // LinkAuxiliaryAndParticiple writes this mark on an adjective joined to a be auxiliary. Such
    // an A accepts an agreeing adjective, or a verb with the same mark if the two agree; other
    // classes go on to the general tests.
    if (Code(context, a, 1) == 0xE2) {
        if (InSet("aes", cb) && Agree(context, a, b))
            return 1;
        if (InSet("v\xA3"
                  "gyb",
                  cb) &&
            Code(context, b, 1) == 0xE2)
            return Agree(context, a, b) ? 1 : 0;
    }
    if (!InSet("v\xA3\xEE\xEF"
               "bygea",
               cb))
        return 0;
    // Different form kinds are allowed in few cases, and not in both directions: A of kind 4 takes
    // B of kind 1, while A of kind 1 does not take B of kind 4.
    if (!(ka == kb || cb == 'a' || kb == 2 || (kb == 1 && ka == 4)))
        return 0;
    const unsigned char a24 = Code(context, a, 24);
    const bool a24Ee = a24 == 0xEE || a24 == 0xEF;
    // An adjective or participle after a different verb form has to share that verb's auxiliary.
    // When A is its group's only verb and has no auxiliary mark at code[24], there is nothing to
    // share.
    if (ka != kb && va && !CodeIn(context, a, 0, "aey") && (cb == 'a' || kb == 1 || kb == 2) &&
        v == a && !a24Ee)
        return 0;
    const bool vPlainEE = v > 0 && HasClassEE(context, v) != 0 && Code(context, v, 1) != '*';
    // Kind 3 beside kind 2: B has to suit the auxiliary A was built with. The two refusals depend
    // on whether that auxiliary is of class EE or not, and on 'b' at code[11] of the two verbs.
    if (ka == 3 && kb == 2) {
        if (((v != a && vPlainEE) || a24 == 0xEE) && Code(context, a, 1) != 0xE2 &&
            !CodeIn(context, a, 25, "pPsS") && Code(context, a, 11) == 'b' &&
            Code(context, b, 11) != 'b')
            return 0;
        if (((v != a && !vPlainEE) || a24 == 0xEF) && Code(context, b, 11) == 'b' &&
            Code(context, b, 7) == '0')
            return 0;
    }
    if (kb == 2 && v != a && Code(context, a, 1) == 'Y' && v > 0 && HasClassEE(context, v) != 0 &&
        Code(context, v, 1) == '*')
        return 0;
    // From here on nothing refuses: agreement or one of the likenesses below is enough, and 0
    // remains if none holds.
    if (Agree(context, a, b))
        return 1;
    const auto infinitiveLike = [&](std::int16_t x) {
        return Code(context, x, 0) == 'y' || Code(context, x, 3) == '1';
    };
    if (infinitiveLike(a) && infinitiveLike(b))
        return 1;
    if (ReadingFeatureV(context, a, 0) == '0' && ReadingFeatureV(context, b, 0) == '0')
        return 1;
    // The group verb 0xEE with '*', or with a 'Y' on A, also takes an infinitive as the second
    // member, provided no preposition opens the infinitive's phrase.
    return v != a && v > 0 && Code(context, v, 0) == 0xEE &&
                   (Code(context, v, 1) == '*' || Code(context, a, 1) == 'Y') &&
                   (cb == 'b' || ((cb == 0xEE || cb == 0xEF) && Code(context, b, 3) == '0')) &&
                   !Has(context, PhraseStart(context, b), Reading::P)
               ? 1
               : 0;
}

std::int16_t NominalAndPronounTests(TranslationContext &context, std::int16_t a, std::int16_t b) {
    const unsigned char ca = Code(context, a, 0);
    const unsigned char cb = Code(context, b, 0);
    const bool nounA = InSet("n\xAF", ca);
    const bool nounB = InSet("n\xAF", cb);
    // The compatibility test reads the companions of its second argument alone, so it is asked in
    // both directions.
    if (nounA && (nounB || IsNounWordClassD(context, b)) &&
        AreSubclassesCompatible(context, a, b) != 0 && AreSubclassesCompatible(context, b, a) != 0)
        return 1;
    if (HasReadingM(context, a) != 0 && ca == cb)
        return 1;
    // These comparisons are wrapped in lambdas so that the role searches run when the cheaper
    // tests before them have passed.
    const auto bothObjects = [&] {
        return CanBeDirectObject(context, a, -1) != 0 && CanBeDirectObject(context, b, -1) != 0;
    };
    const auto bothSubjects = [&] {
        return CanBeSubject(context, a, -1) != 0 && CanBeSubject(context, b, -1) != 0;
    };
    const auto bothNominal = [&] {
        return IsNominalCandidate(context, a) && IsNominalCandidate(context, b);
    };
    // A pronoun as A with a noun as B. If the pronoun is a subject the noun has to be one too, a
    // person does not pair with a thing, and the two need a role they can share.
    if (ca == 'm' && CodeIn(context, a, 6, "opx") &&
        (!IsSubject(context, a) || IsSubject(context, b)) && nounB &&
        !(IsThingItem(context, b) != 0 && IsPersonItem(context, a) != 0) &&
        (CanBePrepositionalObject(context, a, -1) != 0 || bothObjects() || bothSubjects() ||
         bothNominal()))
        return 1;
    // The mirrored case asks more of the pronoun: 'n' at code[6] passes with agreement, and the
    // prepositional role counts if the pronoun can be neither subject nor direct object.
    if (cb == 'm' &&
        (CodeIn(context, b, 6, "opx") || (Code(context, b, 6) == 'n' && Agree(context, a, b))) &&
        (!IsSubject(context, b) || IsSubject(context, a)) && nounA &&
        !(IsThingItem(context, a) != 0 && IsPersonItem(context, b) != 0) &&
        ((CanBePrepositionalObject(context, a, -1) != 0 &&
          CanBeSubjectOfVerb(context, b, -1) == 0 && IsDirectObjectForm(context, b, -1) == 0) ||
         bothObjects() || bothSubjects() || bothNominal()))
        return 1;
    if (nounA && Has(context, b, Reading::H)) {
        if (Code(context, a, 27) == 'h')
            return 1;
        // Without the 'h' mark the noun needs 'e' at code[25] and a number other than 2.
        if (Code(context, a, 25) != 'e')
            return 0;
        return Number(context, a) != 2 ? 1 : 0;
    }
    return 0;
}

// Step 6: the pronoun and class tests.
std::int16_t ClassTests(TranslationContext &context, std::int16_t a, std::int16_t b,
                        std::int16_t ga, std::int16_t gb, std::int16_t lo, std::int16_t hi) {
    const bool ma = HasReadingM(context, a) != 0;
    const bool mb = HasReadingM(context, b) != 0;
    // Exactly one item has reading M. This branch answers in every case, so the class tests below
    // see either two such items or none.
    if (ma != mb) {
        const std::int16_t one = ma ? a : b;
        const std::int16_t other = ma ? b : a;
        if (CodeIn(context, one, 5, "bec") || !CodeIn(context, other, 0, "nashe"))
            return 0;
        // A preposition that opens the left group accepts the pair. Otherwise the item on the
        // right must not be a pronoun that follows a preposition.
        if (Has(context, StartOfGroup(context, GroupOfItem(context, lo)), Reading::P))
            return 1;
        return IsPronounAfterPreposition(context, hi) == 0 ? 1 : 0;
    }
    const unsigned char ca = Code(context, a, 0);
    const unsigned char cb = Code(context, b, 0);
    switch (ca) {
    case 'a':
    case 'e':
    case 's':
        if (InSet("aesnmh", cb) && Agree(context, a, b) && (!mb || !CodeIn(context, b, 5, "abce")))
            return 1;
        // An adjective or participle may follow an earlier verb form it agrees with, when that
        // form is not its group's verb or carries an auxiliary class at code[24]. A plain finite
        // verb before an adjective is thus refused.
        if (InSet(kVerbClasses, cb) && b < a &&
            (gb <= 0 || b != FindGroupVerb(context, gb) || CodeIn(context, b, 24, "\xEE\xEF")) &&
            Code(context, b, 4) != '0' && Agree(context, a, b))
            return 1;
        return 0;
    case 'b':
    case 'g':
    case 'v':
    case 'y':
    case 0xA3:
    case 0xEE:
    case 0xEF:
        return VerbTests(context, a, b, ga, lo, hi);
    case 'd': {
        const std::int16_t wa = clauses::GetItemWordClass(context, a);
        // Both need the same word class. When that class is 32000, B must itself be of class 'd',
        // since equal numbers alone prove too little there.
        if (wa != clauses::GetItemWordClass(context, b) || (cb != 'd' && wa == 32000))
            return 0;
        if (Code(context, a, 1) == 'n') {
            if (Code(context, b, 1) == 'n')
                return 1;
            if (cb != 'd')
                return 0;
            return Code(context, b, 3) == 'b' ? 1 : 0;
        }
        const unsigned char a3 = Code(context, a, 3);
        const unsigned char b3 = Code(context, b, 3);
        // The code[3] values fall into families: a and t go together, c, g and r go together, and
        // 'b' goes with 'b' or with an 'n' at code[1]. Other values need an equal partner, and two
        // '0' do not count as equal.
        if (a3 == 'a' || a3 == 't')
            return InSet("at", b3) ? 1 : 0;
        if (a3 == 'b')
            return b3 == 'b' || Code(context, b, 1) == 'n' ? 1 : 0;
        if (InSet("cgr", a3))
            return InSet("cgr", b3) ? 1 : 0;
        return a3 == b3 && a3 != '0' ? 1 : 0;
    }
    case 'h':
        if (Has(context, b, Reading::H))
            return 1;
        // A noun beside class 'h' has to be of a number other than 1, or carry one of the
        // exempting values at code[6], code[8] or code[2].
        if (Has(context, b, Reading::N))
            return Number(context, b) != 1 || CodeIn(context, b, 6, "qy1") ||
                           Code(context, b, 8) == 'r' || Code(context, b, 2) == 'S'
                       ? 1
                       : 0;
        return Number(context, b) != 1 ? 1 : 0;
    case 'm':
    case 'n':
    case 'o':
    case 0xAF:
        return NominalAndPronounTests(context, a, b);
    default:
        return 0;
    }
}

bool IsCommaOrCoordinator(TranslationContext &context, std::int16_t e) {
    return CodeIn(context, e, 0, ",c") || IsCoordinator(context, e);
}

bool IsNominalOrTime(TranslationContext &context, std::int16_t x) {
    return CodeIn(context, x, 0,
                  "nm\xAF"
                  "h") ||
           IsTime(context, x);
}

// The state of one search for the next conjunct of a group.
struct ConjunctSearch {
    std::int16_t g = 0;     // the group whose conjunct is sought
    std::int16_t e = 0;     // its end item
    std::int16_t limit = 0; // the limit item
    std::int16_t last = 0;  // the limit's group, within the group table
    // The first coordinator's group, counted from the group before g so that an opening "et" or
    // "ni" is seen; 0 for none.
    std::int16_t firstCoordinator = 0;
    std::int16_t m = 0; // the comma or coordinator last passed
    std::int16_t v = 0; // the preposition or pronoun last passed

    // A coordinator passed after a coordinator before the group ("et A et B", "ni A ni B").
    bool Correlative(TranslationContext &context) const {
        return IsCoordinator(context, m) && g >= 2 &&
               IsCoordinator(context, EndOfGroup(context, P16(g - 1)));
    }
};

// Step 2: the groups right of the group that are its complements, up to a comma or a
// coordinator; `r` becomes the group before that comma.
void SkipComplements(TranslationContext &context, const ConjunctSearch &s, std::int16_t &r) {
    const bool subjectE = IsSubject(context, s.e);
    const bool objectE = clauses::FindDirectObject(context, s.e) != -1;
    // r changes at a comma or coordinator. A group with a role of its own, or of an unlisted kind,
    // ends the scan and leaves r where the phrase ended.
    for (std::int16_t i = P16(s.g + 1); i <= s.last; ++i) {
        const std::int16_t ei = EndOfGroup(context, i);
        if (IsCommaOrCoordinator(context, ei)) {
            r = P16(i - 1);
            return;
        }
        // A group with a clause role is no complement. Objects are tolerated when the starting
        // item is a subject, because they then belong to the same clause.
        if (IsSubject(context, ei) || (clauses::FindDirectObject(context, ei) != -1 && !subjectE) ||
            ((clauses::FindIndirectObject(context, ei) != -1 || Code(context, ei, 11) == 'S') &&
             !subjectE && !objectE))
            return;
        if ((Has(context, ei, Reading::A) || Has(context, ei, Reading::E) ||
             ReadingFeatureV0Is1(context, ei) != 0) &&
            FindGoverningGroup(context, ei) == s.g) {
            // Jumps over the whole phrase of a governed adjective or participle. If group 5 opens
            // a phrase that ends in group 7, the scan resumes at 8; an end at or before i changes
            // nothing, so the loop cannot go back.
            const std::int16_t end = GroupOfItem(context, FindPhraseEnd(context, ei, s.limit));
            if (end > i)
                i = end;
            continue;
        }
        if (Has(context, ei, Reading::D) || Has(context, ei, Reading::K) ||
            ((Has(context, ei, Reading::N) || HasReadingM(context, ei) != 0 ||
              Has(context, ei, Reading::H) || Has(context, ei, Reading::S)) &&
             Has(context, StartOfGroup(context, i), Reading::P)))
            continue;
        return;
    }
}

// Step 5.1: a candidate outside the group's insertion level counts only inside a quotation.
bool OutsideQuotation(TranslationContext &context, const ConjunctSearch &s, std::int16_t d,
                      std::int16_t cs) {
    // Two items on the same insertion level need no quotation test.
    if (AreInSameParenthetical(context, s.e, d, cs, s.limit, 0) != 0)
        return false;
    // The insertion examined is that of whichever item lies inside one, the starting item first. A
    // quotation mark at either end is enough.
    const std::int16_t holder = IsInParenthetical(context, s.e, cs, s.limit) != 0 ? s.e : d;
    const std::int16_t open = FindParentheticalStart(context, holder, cs, s.limit);
    const std::int16_t close = FindParentheticalEnd(context, holder, cs, s.limit);
    return !((open > 0 && Code(context, open, 0) == '"') ||
             (close > 0 && Code(context, close, 0) == '"'));
}

// Step 5.3: whether a nominal candidate is the group's conjunct and not that of a nominal
// between them. Answers 1 (the candidate), 0 (go on) or -1 (the conditions do not hold).
int NominalConjunct(TranslationContext &context, const ConjunctSearch &s, std::int16_t r,
                    std::int16_t d) {
    const std::int16_t start = StartOfGroup(context, s.g);
    const bool nominalD = CodeIn(context, d, 0,
                                 "nm\xAF"
                                 "h") ||
                          (IsTime(context, d) && IsTime(context, s.e));
    // A candidate that misses any of these conditions is not refused; the -1 hands it to
    // OtherConjunct. A role can widen towards the candidate but not the reverse: a subject
    // candidate needs a subject group.
    if (!(nominalD && IsNominalOrTime(context, s.e) &&
          (!IsSubject(context, d) || IsSubject(context, s.e)) && r > s.g + 1 && s.m != 0 &&
          IsNounComplementGroup(context, r, start) == 0 &&
          (CanCoordinate(context, s.e, d) != 0 ||
           (Has(context, start, Reading::P) && ReadingFeatureP1(context, start) == 'y') ||
           s.Correlative(context))))
        return -1;
    // The separator has to lie to the right of the group, otherwise nothing divides the group from
    // the candidate.
    const std::int16_t gm = GroupOfItem(context, s.m);
    if (!(gm > s.g && IsCommaOrCoordinator(context, EndOfGroup(context, gm))))
        return 0;
    // Groups joined to the one before by 'M' at code[2] are not rivals. If group 3 has the mark
    // and group 4 has not, the scan for rivals starts at 5.
    std::int16_t i = P16(s.g + 1);
    while (i < s.last && Code(context, EndOfGroup(context, P16(i - 1)), 2) == 'M')
        ++i;
    for (; i < r; ++i) {
        const std::int16_t ei = EndOfGroup(context, i);
        // In "A de B et C" the nearer B may be the partner of C. Any nominal in between that
        // coordinates with the candidate and has the same nominal status claims it, and the search
        // goes on.
        if (IsNominalOrTime(context, ei) && CanCoordinate(context, ei, d) != 0 &&
            IsNominalCandidate(context, ei) == IsNominalCandidate(context, d))
            return 0;
    }
    return 1;
}

// Step 5.4: the other candidates. Answers the result group, 0 to go on with the next group.
std::int16_t OtherConjunct(TranslationContext &context, ConjunctSearch &s, std::int16_t r,
                           std::int16_t d) {
    const unsigned char cd = Code(context, d, 0);
    const std::int16_t gd = InSet("asey", cd) ? FindGoverningGroup(context, d) : std::int16_t{0};
    // Answering the group itself ends the search without a conjunct. A pronoun or noun that can be
    // a subject begins another clause, so nothing beyond it is tried.
    if (HasReadingM(context, d) != 0 && CanBeSubjectOfVerb(context, d, -1) != 0)
        return s.g;
    if (Has(context, d, Reading::N) && CanBeSubject(context, d, -1) != 0 && IsSubject(context, d))
        return s.g;
    if (cd == 0xAF)
        return s.g;
    const bool coordinable = CanCoordinate(context, s.e, d) != 0 || s.Correlative(context);
    // Verbs, adjectives and participles need a passed separator. A preposition or pronoun met on
    // the way has to lie within the candidate's own phrase, and an adjective or participle needs
    // the same governor as the group or a separator directly before it.
    if (InSet("asev\xA3\xEE\xEF"
              "byg",
              cd) &&
        (s.v == 0 || s.v >= PhraseStart(context, d)) && s.m != 0 &&
        (InSet("v\xA3\xEE\xEF"
               "bg",
               cd) ||
         gd <= 0 || gd == FindGoverningGroup(context, s.e) ||
         s.m == EndOfGroup(context, P16(r - 1))) &&
        coordinable)
        return r;
    // A verb or closing punctuation not accepted above is a barrier, as is an adjective or
    // participle that nothing governs.
    if (InSet("v\xA3\xEE\xEF"
              "bg.jQ?!;:()[]{}",
              cd) ||
        (InSet("asey", cd) && gd <= 0))
        return s.g;
    if (cd == 'p' || cd == 'm') {
        // Remembered for the phrase test of a later verb or adjective; a later one replaces it.
        s.v = d;
        return 0;
    }
    if (cd == 'd' && Code(context, s.e, 0) == 'd' && s.m != 0 && coordinable)
        return r;
    if (IsCommaOrCoordinator(context, d)) {
        s.m = d;
        return 0;
    }
    const std::int16_t start = StartOfGroup(context, r);
    // A group that is no adverb and has no leading preposition uses up the separator. A later
    // candidate then needs a new comma or coordinator before it.
    if (!Has(context, d, Reading::D) && s.m != 0 &&
        (!Has(context, start, Reading::P) || Code(context, start, 3) == 0xA3)) {
        s.m = 0;
        return 0;
    }
    // A nominal that opens with a preposition and is neither subject nor direct object stops at
    // the next nominal that was not accepted.
    if (IsNominalOrTime(context, d) && IsNominalOrTime(context, s.e) &&
        Has(context, StartOfGroup(context, s.g), Reading::P) && !IsSubject(context, s.e) &&
        clauses::FindDirectObject(context, s.e) == -1)
        return s.g;
    return 0;
}

// Step 6: a conjunct right after the group's phrase, with no comma or coordinator after it.
std::int16_t AdjacentConjunct(TranslationContext &context, const ConjunctSearch &s, std::int16_t r,
                              std::int16_t first) {
    // With r directly after the group there is no room for a separator between the two.
    if (r <= s.g + 1)
        return s.g;
    const std::int16_t x = EndOfGroup(context, r);
    const std::int16_t q = P16(PhraseStart(context, x) - 1);
    // q is the item just before the phrase that holds r, where the separator of a following
    // conjunct has to stand.
    if (!CodeIn(context, q, 0, ",c")) {
        if (!IsCoordinator(context, q))
            return s.g;
        const std::int16_t gq = GroupOfItem(context, q);
        // The first of several coordinators opens a pair such as "et A et B" and does not join the
        // groups around it; it counts when it is the sole one up to the limit.
        if (gq == first && CountCoordinators(context, EndOfGroup(context, gq), s.limit) != 1)
            return s.g;
    }
    if (s.g >= 2 && IsCoordinator(context, EndOfGroup(context, P16(r - 1))) &&
        IsCoordinator(context, EndOfGroup(context, P16(s.g - 1))))
        return Has(context, s.e, Reading::V) && !Has(context, x, Reading::V) &&
                       !Has(context, x, Reading::E)
                   ? s.g
                   : r;
    return CanCoordinate(context, s.e, x) != 0 ? r : s.g;
}

// Step 4.11: a bare first conjunct against a prepositional second.
bool BarePrepositionalMismatch(TranslationContext &context, std::int16_t b, std::int16_t ga,
                               std::int16_t gb, std::int16_t sa, std::int16_t sb, std::int16_t eb) {
    // True means the pair is refused. The whole test concerns an A without and a B with a leading
    // preposition; an 'e' at the preposition's code[3] exempts it.
    if (Has(context, sa, Reading::P) || !Has(context, sb, Reading::P) ||
        Code(context, sb, 3) == 'e')
        return false;
    // Prepositions of a kind other than 'd' are a mismatch at once. Kind 'd' can also act like a
    // determiner, and the rest of the method looks for signs of that.
    if (Code(context, sb, 4) != 'd')
        return true;
    // After a nominal, B's preposition attaches it to that nominal as a complement, so B is no
    // equal of A.
    if (gb > 1 && CodeIn(context, EndOfGroup(context, P16(gb - 1)), 0,
                         "nh\xAF"
                         "m"))
        return true;
    const std::int16_t sInA = ga > 0 ? FindClassInGroup(context, ga, 's') : std::int16_t{-1};
    if ((sInA > 0 && Code(context, sInA, 4) == 'u') || Code(context, b, 25) == 't')
        return false;
    const std::int16_t sInB = gb > 0 ? FindClassInGroup(context, gb, 's') : std::int16_t{-1};
    if (sInB > 0 && CodeIn(context, sInB, 6, "abdgh"))
        return false;
    const std::int16_t aInB = gb > 0 ? FindClassInGroup(context, gb, 'a') : std::int16_t{-1};
    // What is left passes when B's group holds an item of class 'a' without 'b' at code[5] and the
    // number is not 1; otherwise it is a mismatch.
    return aInB <= 0 || Number(context, eb) == 1 || Code(context, aInB, 5) == 'b';
}

} // namespace

// The order of arguments matters, as code[8] is matched against the family for b. With a at '1'
// and 'p', and b at '4' and 'g' (code[6], code[8]), a to b holds through the companion 'g'; b to a
// fails, because 'p' is no companion of the second family and differs from 'g'.
std::int16_t AreSubclassesCompatible(TranslationContext &context, std::int16_t a, std::int16_t b) {
    const unsigned char a6 = Code(context, a, 6);
    const unsigned char b6 = Code(context, b, 6);
    const unsigned char a8 = Code(context, a, 8);
    const unsigned char b8 = Code(context, b, 8);
    for (const SubclassFamily &family : kFamilies) {
        if (!InSet(family.of, a6))
            continue;
        if (InSet(family.subclasses, b6) || InSet(family.companions, b8))
            return 1;
        return a8 == b8 ? 1 : 0;
    }
    // Reached when A's code[6] belongs to no family. Here p and n are interchangeable, 'r' on
    // either side fits anything, and equal code[6] values other than '0' are the last chance.
    if (InSet("pn", a8) && InSet("pn", b8))
        return 1;
    if (a8 == b8 || a8 == 'r' || b8 == 'r')
        return 1;
    return a6 == b6 && a6 != '0' ? 1 : 0;
}

std::int16_t CanCoordinate(TranslationContext &context, std::int16_t a, std::int16_t b) {
    const std::int16_t ga = GroupOfItem(context, a);
    const std::int16_t gb = GroupOfItem(context, b);
    const std::int16_t sa = StartOfGroup(context, ga);
    const std::int16_t ea = EndOfGroup(context, ga);
    const std::int16_t sb = StartOfGroup(context, gb);
    const std::int16_t eb = EndOfGroup(context, gb);
    if (ea <= 1 && eb <= 1)
        return 0;
    // a and b keep the caller's order, lo and hi the order in the sentence. Tests that depend on
    // what comes first have to use lo and hi.
    const std::int16_t lo = a < b ? a : b;
    const std::int16_t hi = a < b ? b : a;
    const bool va = Has(context, a, Reading::V);
    const bool vb = Has(context, b, Reading::V);
    bool toClassTests = false;
    if (va && vb && FormKind(context, a) == 0 && FormKind(context, b) == 0) {
        // Two infinitives: by the prepositions that open their phrases.
        const std::int16_t pa = PhraseStart(context, a);
        const std::int16_t pb = PhraseStart(context, b);
        const bool ppa = Has(context, pa, Reading::P);
        const bool ppb = Has(context, pb, Reading::P);
        // An infinitive with a preposition after one without is accepted for kind 'a' when A has
        // 'E' at code[19]. This answers directly, without the class tests.
        if (!ppa && ppb)
            return Code(context, pb, 4) == 'a' && Code(context, a, 19) == 'E' ? 1 : 0;
        if (ppa && ppb) {
            // Two prepositions have to match in kind, or A's alternative kind at code[7] has to
            // match B's and not be '0'.
            if (Code(context, pa, 4) != Code(context, pb, 4) &&
                (Code(context, pa, 7) != Code(context, pb, 4) || Code(context, pa, 7) == '0'))
                return 0;
        } else if (ga != 0 &&
                   (a != FindGroupVerb(context, ga) || CodeIn(context, a, 24, "\xEE\xEF")) &&
                   !Agree(context, a, b) && Code(context, a, 3) != Code(context, b, 3)) {
            return 0;
        }
        // Infinitives that pass go straight to the class tests; the checks on prepositions and
        // roles below are made for other items.
        toClassTests = true;
    }
    if (!toClassTests) {
        const auto nominal = [&](std::int16_t x) {
            return CodeIn(context, x, 0, kNominalClasses) || IsTime(context, x);
        };
        const auto led = [&](std::int16_t s) {
            return Has(context, s, Reading::P) || Contracted(context, s);
        };
        // When both nominals open with a preposition or contracted article, the openings decide
        // alone and marks and classes are not consulted.
        if (nominal(a) && nominal(b) && led(sa) && led(sb))
            return PrepositionalPair(context, sa, sb, lo, hi);
        if (IsQueItem(context, a) != 0 && IsQueItem(context, b) != 0)
            return 1;
        if (IsQueItem(context, hi) != 0 && CodeIn(context, lo, 0, "oj"))
            return (Has(context, lo, Reading::J) && Code(context, lo, 7) == 'q') ||
                           (HasReadingM(context, lo) != 0 && Code(context, lo, 0) == 'o') ||
                           (Has(context, hi, Reading::J) && Has(context, lo, Reading::J))
                       ? 1
                       : 0;
        const bool ma = HasReadingM(context, a) != 0;
        const bool mb = HasReadingM(context, b) != 0;
        const bool na = Has(context, a, Reading::N);
        const bool nb = Has(context, b, Reading::N);
        // Pronouns are checked before the marks: two have to be semantically compatible, and a
        // pronoun and a noun have to be able to share a role. CanShareRole gets the pronoun first
        // in both orders.
        if (ma && mb && clauses::AreSemanticallyCompatible(context, a, b) == 0)
            return 0;
        if (ma && nb && clauses::CanShareRole(context, a, b) == 0)
            return 0;
        if (na && mb && clauses::CanShareRole(context, b, a) == 0)
            return 0;
        // Within one clause, a noun followed by a pronoun with 'a' at code[5] is refused.
        if (na && mb && a < b && Code(context, b, 5) == 'a' &&
            ClauseOfItem(context, a) == ClauseOfItem(context, b))
            return 0;
        // Verbs go by position: an earlier verb takes a later participle or adjective, an
        // earlier non-verb never a later verb.
        const auto verbLike = [&](std::int16_t x) {
            return Has(context, x, Reading::V) || Has(context, x, Reading::E) ||
                   Has(context, x, Reading::A);
        };
        if (a < b && va && !verbLike(b))
            return 0;
        if (a > b && vb && !verbLike(a))
            return 0;
        if (a > b && va && !vb)
            return 0;
        if (a < b && !va && vb)
            return 0;
        // This has to come before the nominal tests, which can accept a pair from its marks
        // without regard to the missing preposition.
        if (BarePrepositionalMismatch(context, b, ga, gb, sa, sb, eb))
            return 0;
        if (CodeIn(context, a, 0,
                   "n\xAF"
                   "moh") ||
            IsTime(context, a)) {
            const Outcome o = NominalA(context, a, b, ga, gb, sa, sb, ea, eb);
            // An undecided outcome falls through to the class tests.
            if (o.next == Next::Decided)
                return o.answer;
        }
    }
    return ClassTests(context, a, b, ga, gb, lo, hi);
}

// Both ends are included, and a group counts by its end item. An x in no group makes the loop
// empty and answers 0.
std::int16_t FindCoordinatorGroup(TranslationContext &context, std::int16_t x, std::int16_t y) {
    const std::int16_t last = GroupOfItem(context, y);
    for (std::int16_t g = GroupOfItem(context, x); g >= 1 && g <= last; ++g)
        if (IsCoordinator(context, EndOfGroup(context, g)))
            return g;
    return 0;
}

std::int16_t CountCoordinators(TranslationContext &context, std::int16_t x, std::int16_t y) {
    const std::int16_t last = GroupOfItem(context, y);
    std::int16_t n = 0;
    for (std::int16_t g = GroupOfItem(context, x); g >= 1 && g <= last; ++g)
        if (IsCoordinator(context, EndOfGroup(context, g)))
            ++n;
    return n;
}

// Sets r to the end of the group's own phrase, moves it over complements and separators, then
// tries the groups that follow. Answering the group itself means that it has no conjunct before
// the limit.
std::int16_t FindNextConjunct(TranslationContext &context, std::int16_t group, std::int16_t limit) {
    const std::int16_t count = context.groups.count;
    if (group < 1 || group > count)
        return group;
    ConjunctSearch s;
    s.g = group;
    s.e = EndOfGroup(context, group);
    s.limit = limit;
    // The search stops at the last group of the table.
    s.last = GroupOfItem(context, limit);
    if (s.last > count)
        s.last = count;
    // Starts one group early to catch a coordinator before the group, but not before the segment's
    // first group, whose coordinators belong elsewhere.
    std::int16_t from = P16(group - 1);
    const std::int16_t firstOfSegment = GroupOfItem(context, clauses::BoundaryAt(context, 0));
    if (firstOfSegment > from)
        from = firstOfSegment;
    if (from < 1)
        from = 1;
    s.firstCoordinator = FindCoordinatorGroup(context, EndOfGroup(context, from), limit);

    std::int16_t r = GroupOfItem(context, FindPhraseEnd(context, s.e, limit));
    // For a verb or subject the wider extent wins, so its dependents are passed before a conjunct
    // is looked for.
    if (Has(context, s.e, Reading::V) || IsSubject(context, s.e)) {
        const std::int16_t g2 = GroupOfItem(context, FindGroupPhraseEnd(context, group, limit));
        if (g2 >= r)
            r = g2;
    }
    if (r < group)
        r = group;

    // Captures r by reference: each call reads the group after the current r, so its result
    // changes as r advances.
    const auto next = [&] { return EndOfGroup(context, P16(r + 1)); };
    const auto onlyCoordinatorLeft = [&](std::int16_t e) {
        return CountCoordinators(context, e, limit) == 1;
    };
    if (r + 1 < s.last) {
        const std::int16_t n = next();
        const bool coordinator = IsCoordinator(context, n);
        // Complements are skipped when no usable separator follows the phrase. For a verb this is
        // not done while the next group is on its own insertion level.
        if (!CodeIn(context, n, 0, ",c") &&
            (!coordinator ||
             (r + 1 == s.firstCoordinator && CountCoordinators(context, n, limit) > 1)) &&
            !(Has(context, s.e, Reading::V) &&
              AreInSameParenthetical(context, s.e, n, 0, 0, 1) != 0))
            SkipComplements(context, s, r);
    }
    const std::int16_t n = next();
    // The first coordinator counts as a separator if no other follows up to the limit. In "et A et
    // B" it opens the pair, and the later one does the joining.
    const bool commaAfter =
        r + 1 < s.last &&
        (CodeIn(context, n, 0, ",c") ||
         (IsCoordinator(context, n) && (r + 1 != s.firstCoordinator || onlyCoordinatorLeft(n))));
    if (!commaAfter)
        return AdjacentConjunct(context, s, r, s.firstCoordinator);

    // Passes a whole run such as ", et", leaving m at the last separator and r on its group. The
    // strict bound keeps at least one group after the run for a candidate.
    while (r + 1 < s.last && IsCommaOrCoordinator(context, next())) {
        s.m = next();
        ++r;
    }
    const std::int16_t clause = ClauseOfItem(context, s.e);
    const std::int16_t cs =
        clause > 0 ? clauses::BoundaryAt(context, clause - 1) : StartOfGroup(context, group);
    // The first round looks at the separator r itself, which OtherConjunct passes over by storing
    // it again as m.
    for (std::int16_t rr = r; rr <= s.last; ++rr) {
        const std::int16_t d = EndOfGroup(context, rr);
        if (OutsideQuotation(context, s, d, cs))
            continue;
        if (HasReadingM(context, d) != 0) {
            const std::int16_t vg = FindVerbOfPronoun(context, limit, s.e, d);
            const std::int16_t ps = vg > 0 ? PhraseStart(context, EndOfGroup(context, vg)) : 0;
            // The pronoun belongs to the phrase of a verb that starts after the group. A verb can
            // go on to that verb as its conjunct; for another item a new clause begins, so the
            // search ends.
            if (vg > 0 && ps > s.e && ps <= d) {
                if (!Has(context, s.e, Reading::V))
                    return group;
                continue;
            }
        }
        const int nominal = NominalConjunct(context, s, rr, d);
        if (nominal == 1)
            return rr;
        if (nominal == 0)
            continue;
        // A positive answer ends the search whether it is a conjunct or the group itself; 0 moves
        // on to the next group.
        const std::int16_t found = OtherConjunct(context, s, rr, d);
        if (found > 0)
            return found;
    }
    return group;
}

std::int16_t FindPreviousConjunct(TranslationContext &context, std::int16_t group,
                                  std::int16_t limit) {
    const std::int16_t first = GroupOfItem(context, limit);
    // The answer 0 means that no group lies between the limit and this one, while the group itself
    // means that groups were tried and none leads here.
    if (group - 1 < first)
        return 0;
    const std::int16_t end = EndOfGroup(context, group);
    // The nearest earlier group is tried first. Each try is a full forward search limited to this
    // group's end, so the cost grows with the distance.
    for (std::int16_t p = P16(group - 1); p >= first && p >= 1; --p)
        if (FindNextConjunct(context, p, end) == group)
            return p;
    return group;
}

std::int16_t FindFirstConjunct(TranslationContext &context, std::int16_t item, std::int16_t limit,
                               std::int16_t toLast) {
    std::int16_t g = GroupOfItem(context, item);
    if (g <= 0)
        return g;
    const std::int16_t clause = ClauseOfItem(context, item);
    const auto &w = context.clauses;
    // Despite the name, a nonzero toLast walks right to the last conjunct. The same happens for an
    // item in no clause when there are no boundaries, because the leftward walk needs one to start
    // from.
    if (toLast != 0 || (clause == 0 && w.boundaryCount == 0)) {
        // Each step moves right, so the walk ends within the group table.
        for (int steps = 0; steps < clauses::kMaxItemPosition; ++steps) {
            const std::int16_t next = FindNextConjunct(context, g, limit);
            if (next <= g)
                break;
            g = next;
        }
        return g;
    }
    // The leftward walk stops at the start of the item's clause, or at the last boundary for an
    // item that belongs to no clause.
    const std::int16_t start = clause > 0 ? clauses::BoundaryAt(context, P16(clause - 1))
                                          : clauses::BoundaryAt(context, P16(w.boundaryCount - 1));
    const bool nominalItem = Has(context, item, Reading::N) || HasReadingM(context, item) != 0 ||
                             Has(context, item, Reading::H);
    std::int16_t p = FindPreviousConjunct(context, g, start);
    // Both ways of finding none end the loop: 0 fails p > 0 and the group itself fails p < g.
    for (int steps = 0; steps < clauses::kMaxItemPosition && p > 0 && p < g; ++steps) {
        const std::int16_t e = EndOfGroup(context, p);
        if ((Has(context, e, Reading::A) || Has(context, e, Reading::E) ||
             ReadingFeatureV0Is1(context, e) != 0) &&
            nominalItem) {
            // An adjective or participle of the earlier conjunct stands for its noun.
            const std::int16_t h = FindGoverningGroup(context, e);
            const std::int16_t he = h > 0 ? EndOfGroup(context, h) : std::int16_t{0};
            // The noun found has to lie before g, so the walk still moves left, and has to
            // coordinate with g itself; otherwise the adjective's or participle's group is kept.
            if (h > 0 && h < g &&
                (Has(context, he, Reading::N) || HasReadingM(context, he) != 0 ||
                 Has(context, he, Reading::H)) &&
                CanCoordinate(context, he, EndOfGroup(context, g)) != 0)
                p = h;
        }
        g = p;
        p = FindPreviousConjunct(context, g, start);
    }
    return g;
}

// The list starts with the end item of the item's group and follows the chain to the right. It
// refers to Terms of the word list without owning them, and the caller disposes of it with
// DeleteConjunctList.
feframework::CPointerArray *CollectConjuncts(TranslationContext &context, std::int16_t item,
                                             std::int16_t backLimit, std::int16_t limit,
                                             std::int16_t checkBack) {
    std::unique_ptr<feframework::CPointerArray> list(new (std::nothrow) feframework::CPointerArray(
        clauses::kSetCapacity, clauses::kSetCapacity));
    // Null means that the allocation failed. An item without a group gives an empty list instead,
    // so callers have to tell the two apart.
    if (list == nullptr)
        return nullptr;
    std::int16_t g = GroupOfItem(context, item);
    feframework::Term *first = clauses::ItemAt(context, EndOfGroup(context, g));
    if (g <= 0 || first == nullptr || list->Add(first) < 0)
        return list.release();
    std::int16_t n = FindNextConjunct(context, g, limit);
    while (n > g && list->GetCount() < kMaxConjuncts) {
        const std::int16_t e = EndOfGroup(context, n);
        // A conjunct may fail against the original item and still stay, if its class equals that
        // of the conjunct before it. Both have to fail to end the list.
        if (CanCoordinate(context, item, e) == 0 &&
            Code(context, EndOfGroup(context, g), 0) != Code(context, e, 0))
            break;
        // With checkBack the link has to hold in both directions: the backward search from n has
        // to lead to the group it was reached from.
        if (checkBack != 0 && FindPreviousConjunct(context, n, backLimit) != g)
            break;
        feframework::Term *term = clauses::ItemAt(context, e);
        if (term == nullptr || list->Add(term) < 0)
            break;
        g = n;
        n = FindNextConjunct(context, g, limit);
    }
    return list.release();
}

std::int16_t FindInConjunctList(TranslationContext &context, std::int16_t item,
                                const feframework::CPointerArray *list) {
    if (list == nullptr || context.lexColl == nullptr)
        return -1;
    // List places are counted from 1. IndexOf counts from 0, so 1 is added to compare with an item
    // position: a Term at index 4 is item 5. The answer is the place in the list, -1 for none or
    // for a null list.
    for (std::int16_t p = 1; p <= list->GetCount(); ++p)
        if (context.lexColl->IndexOf(list->GetItem(p)) + 1 == item)
            return p;
    return -1;
}

std::int16_t IsInConjunctList(TranslationContext &context, std::int16_t item,
                              const feframework::CPointerArray *list) {
    return FindInConjunctList(context, item, list) != -1 ? 1 : 0;
}

void DeleteConjunctList(TranslationContext &, feframework::CPointerArray *list) {
    if (list == nullptr)
        return;
    // The Terms stay in the word list.
    while (list->GetCount() > 0)
        list->DetachAt(0);
    delete list;
}

} // namespace fexlat
