// Whether a French object pronoun right before a verb is reflexive («il se lave», «nous nous
// voyons») or an ordinary object («il me voit»): decided from the person of the verb form and
// of the subject before it. A reflexive clitic keeps only its pronoun reading and is marked 'x'
// at place 26, an undecided one '?'; pass A's clitic rule then reads the mark.
#include "verb_group_rules.h"

#include "agreement.h"
#include "fe_context.h"
#include "homonyms/homonym_standins.h"
#include "homonyms/reading_tests.h"
#include "items.h"
#include "keep_readings.h"
#include "readings.h"

namespace fexlat {
namespace {

using P = std::int16_t;
using presyntax::CodeAt;
using presyntax::Count;
using presyntax::InSet;
using presyntax::IsUnambiguous;
using presyntax::SetCodeAt;

constexpr char kScanStops[] = ".;:?!";
// Used only after the scan has ended. An item 0xE9 does not halt the scan by itself, but when the
// scan halts there for another reason the pronoun behind it is still looked at.
constexpr char kSentenceMarks[] = ".:;?!\xE9";
constexpr char kSeparators[] = "//-,c|";
constexpr char kSubjectCases[] = "adfghij";

// Person sets of the verb form (v feature 0).
constexpr char kFirstSingular[] = "\xEF\xAD\xEE\xAC\xA9\xAF\xE9\xA6\xE4\xE7\xED\xE5\xEA";
// The person sets overlap: 0xEE, 0xE9, 0xED, 0xE4 and 0xEA are also in kFirstSingular, and 0xAD
// and 0xE7 are in both the first and the third singular. A shared code fits either person, so the
// subject has to settle it.
constexpr char kSecondSingular[] = "\xE2\xE6\xEE\xE9\xA8\xEB\xED\xA2\xE4\xEA";
constexpr char kThirdSingular[] = "htfjkn\xAD\xEC\xE7";
constexpr char kThirdPlural[] = "vegml\xA1\xAB";
// A \x escape takes in every hex digit after it. The letters behind these escapes (u, o) are not
// hex digits; a digit or a letter from a to f put there would change the code.
constexpr char kFirstPlural[] = "qx\xA4u\xE8oi\xA4";
constexpr char kSecondPlural[] = "syzpwr\xA3";
// Number sets of a noun (n feature 0).
constexpr char kNounSingular[] = "ab7fmwz0";
// A noun whose form does not show its number ('7', 'f', 'z', '0') is in both sets and so fits a
// singular and a plural verb.
constexpr char kNounPlural[] = "cd7fnyz0";

// A clitic kind: the letter of place 5 and what goes with it.
struct CliticKind {
    unsigned char kind;
    const char *verbForms;     // the verb forms it accepts besides '0'
    unsigned char subject;     // m feature 1 of a subject of its person
    unsigned char subjectCase; // m feature 2 that subject must have, 0 for any
    unsigned char earlier;     // m feature 1 of an earlier clitic of its kind
    unsigned char earlierCase;
};

// Kinds 'y' and 'z' have the same letter for subject and clitic and no case to tell them apart,
// while 0xEB separates them by case, 'a' against 'e'. Kind 'x' lists only "1" because Run accepts
// third-person forms before it consults this table.
constexpr CliticKind kKinds[] = {
    {0xA6, kFirstSingular, 0xEF, 0, 0xA6, 0},
    {0xEB, kSecondSingular, 0xEB, 'a', 0xEB, 'e'},
    {'y', kFirstPlural, 'y', 0, 'y', 0},
    {'z', kSecondPlural, 'z', 0, 'z', 0},
    {'x', "1", 'x', 0, 'x', 0},
};

unsigned char Feature(TranslationContext &context, P p, Reading reading, int j) {
    return ReadingFeature(context, p, reading, static_cast<P>(j));
}

bool Has(TranslationContext &context, P p, Reading reading) {
    return HasReading(context, p, reading) != 0;
}

// The kind of the clitic at p, null when p is no clitic.
const CliticKind *CliticKindAt(TranslationContext &context, P p) {
    if (CodeAt(context, p, 1) != 'm')
        return nullptr;
    const unsigned char k = CodeAt(context, p, 5);
    // 0xEB is also the letter of the subject pronoun of that person; only case 'e' makes it a
    // clitic.
    if (k == 0xEB && CodeAt(context, p, 6) != 'e')
        return nullptr;
    for (const CliticKind &kind : kKinds)
        if (kind.kind == k)
            return &kind;
    return nullptr;
}

// Decides one clitic and is run once per object. Run finds the verb first, because its form f_
// steers all later tests, then walks left with ScanStep. The walk leaves its result in decided_,
// l_ and w_, from which Run chooses the mark.
class CliticDecision {
public:
    CliticDecision(TranslationContext &context, P clitic, const CliticKind &kind)
        : c_(context), p_(clitic), kind_(kind), x_(kind.kind == 'x') {}

    void Run();

private:
    bool SubjectMatch(P x) const {
        if (Feature(c_, x, Reading::M, 1) == kind_.subject &&
            (kind_.subjectCase == 0 || Feature(c_, x, Reading::M, 2) == kind_.subjectCase))
            return true;
        // For kind 'x' the subject may also be a word with an agreeing head noun.
        return x_ && FindAgreeingHeadNoun(c_, x, 0) != 0;
    }
    bool CliticMatch(P x) const {
        return Feature(c_, x, Reading::M, 1) == kind_.earlier &&
               (kind_.earlierCase == 0 || Feature(c_, x, Reading::M, 2) == kind_.earlierCase);
    }
    bool SubjectPronoun(P x) const {
        return Has(c_, x, Reading::M) && InSet(kSubjectCases, Feature(c_, x, Reading::M, 2));
    }
    bool ThirdSingularPronoun(P x) const {
        return InSet("kwg", Feature(c_, x, Reading::M, 1)) ||
               InSet("cotgz", Feature(c_, x, Reading::M, 0));
    }
    bool ThirdPluralPronoun(P x) const { return InSet("fsguz", Feature(c_, x, Reading::M, 0)); }
    bool Agrees(P x, P verb) const {
        return (Has(c_, x, Reading::M) && GetPersonNumberBits(c_, x, 'm', verb) != 0) ||
               (Has(c_, x, Reading::N) && GetPersonNumberBits(c_, x, 'n', verb) != 0);
    }
    P FindVerb() const;
    // One step of the leftward scan: true when the scan stops at L.
    bool ScanStep();
    // The rules of a preceding verb at L; the scan stops there in any case.
    void PrecedingVerb();

    TranslationContext &c_;
    P p_;
    const CliticKind &kind_;
    bool x_;
    P v_ = 0;
    unsigned char f_ = 0;
    bool decided_ = false;
    // Where the leftward scan stands or stopped; 0 when it ran off the start of the list.
    P l_ = 0;
    // The preceding verb that stopped the scan, 0 for none.
    P w_ = 0;
    bool comma_ = false;
};

// The verb may be one word further on, behind a second pronoun or one of two special words, but no
// further. Each look ahead is bounded by the item count, and 0 means no verb.
P CliticDecision::FindVerb() const {
    const P count = Count(c_);
    const P next = static_cast<P>(p_ + 1);
    const P after = static_cast<P>(p_ + 2);
    if (p_ < count && Has(c_, next, Reading::V))
        return next;
    if (next < count &&
        (Feature(c_, next, Reading::D, 1) == 'y' || Feature(c_, next, Reading::P, 1) == 'c') &&
        Has(c_, after, Reading::V))
        return after;
    if (next < count && Has(c_, next, Reading::M) && Has(c_, after, Reading::V))
        return after;
    return 0;
}

void CliticDecision::PrecedingVerb() {
    const P l = l_;
    w_ = l;
    const P before = static_cast<P>(l - 1);
    const P before2 = static_cast<P>(l - 2);
    // w_ is already set at this point, so Run knows of the verb even when no rule below is tried.
    if (f_ != '0')
        return;
    const bool pronounBefore = l > 1 && CodeAt(c_, before, 1) == 'm';
    const unsigned char w0 = Feature(c_, w_, Reading::V, 0);
    // Any one alternative is enough: an earlier clitic of the same kind before the other verb, or
    // a subject of the clitic's person governing it. For «je veux me laver», at places 1 to 4, l
    // is 2 and before is 1, so the fourth alternative accepts if «je» agrees with «veux». The
    // fifth steps over a particle before the verb, the sixth over one more verb.
    decided_ =
        (w0 == '0' && !InSet(kSeparators, CodeAt(c_, static_cast<P>(p_ - 1), 1)) && pronounBefore &&
         CliticMatch(before)) ||
        ((InSet("da", Feature(c_, static_cast<P>(l + 1), Reading::P, 1)) || l + 1 == p_) &&
         pronounBefore && InSet("oc4", Feature(c_, w_, Reading::V, 3)) && CliticMatch(before)) ||
        ((Feature(c_, static_cast<P>(v_ - 1), Reading::P, 1) == 'd' || v_ - 1 == p_) && l > 2 &&
         pronounBefore && InSet("adhij", Feature(c_, before2, Reading::M, 2)) &&
         Feature(c_, w_, Reading::V, 11) != '0' && CliticMatch(before)) ||
        (l > 1 && Agrees(before, w_) && SubjectMatch(before)) ||
        (l > 2 && Feature(c_, before, Reading::K, 1) == 'x' && SubjectMatch(before2)) ||
        (l > 2 && w0 == '0' && IsCode6Y(c_, before) != 0 && Agrees(before2, before) &&
         SubjectMatch(before2));
}

// The order of the tests matters: the accepting ones come first, so that a matching subject is not
// taken for a barrier by the stops below them.
bool CliticDecision::ScanStep() {
    const P l = l_;
    if (InSet(kScanStops, CodeAt(c_, l, 1)))
        return true;
    if (x_ && Has(c_, l, Reading::N)) {
        const unsigned char n0 = Feature(c_, l, Reading::N, 0);
        if ((InSet("01", f_) && (InSet(kNounSingular, n0) || InSet(kNounPlural, n0))) ||
            (InSet(kThirdSingular, f_) && InSet(kNounSingular, n0)) ||
            (InSet(kThirdPlural, f_) && InSet(kNounPlural, n0))) {
            decided_ = true;
            return true;
        }
    }
    // A pronoun right behind one with letter 'z' is not accepted as the subject here. At place 1
    // there is nothing before it to test.
    if ((l == 1 || Feature(c_, static_cast<P>(l - 1), Reading::M, 1) != 'z') && SubjectPronoun(l) &&
        !x_ && SubjectMatch(l)) {
        decided_ = true;
        return true;
    }
    if (x_ && SubjectPronoun(l) &&
        ((f_ == '0' && (ThirdSingularPronoun(l) || ThirdPluralPronoun(l))) ||
         (ThirdSingularPronoun(l) && InSet(kThirdSingular, f_)) ||
         (ThirdPluralPronoun(l) && InSet(kThirdPlural, f_)))) {
        decided_ = true;
        return true;
    }
    // For clitics with letter 'y' or 'z' a comma or conjunction ends the search; for the others a
    // comma is only noted further down and the scan goes on.
    if (((Has(c_, l, Reading::C) || CodeAt(c_, l, 1) == ',' ||
          Feature(c_, l, Reading::D, 0) == 'v') &&
         InSet("yz", Feature(c_, p_, Reading::M, 1))) ||
        Has(c_, l, Reading::J))
        return true;
    if (Has(c_, l, Reading::M) && IsUnambiguous(c_, l) && Feature(c_, l, Reading::M, 2) == 'a')
        return true;
    // Only forms '0' and '1' can depend on a verb to their left; for other forms such a verb is a
    // barrier, tested below.
    if (Has(c_, l, Reading::V) && IsUnambiguous(c_, l) && InSet("01", f_)) {
        PrecedingVerb();
        return true;
    }
    if (CodeAt(c_, l, 1) == ',' || Feature(c_, l, Reading::C, 1) == 'a') {
        comma_ = true;
        return false;
    }
    // Once a comma has been passed, a verb no longer blocks the way, so a subject beyond an
    // inserted clause can still be reached.
    if (Has(c_, l, Reading::V) && IsUnambiguous(c_, l) && !comma_)
        return true;
    if (SubjectPronoun(l) && !(!x_ && SubjectMatch(l)))
        return true;
    // A noun that takes this '0' form as its complement ends the search, since the verb then hangs
    // on the noun.
    return Has(c_, l, Reading::N) && f_ == '0' && CheckComplementFrame(c_, l, 'n', v_, 0) != 0;
}

void CliticDecision::Run() {
    if (x_ && Has(c_, p_, Reading::J) && TestKeepReadingJ(c_, p_, 1) != 0) {
        KeepReadingJ(c_, p_);
        return;
    }
    v_ = FindVerb();
    if (v_ == 0)
        return;
    f_ = Feature(c_, v_, Reading::V, 0);
    l_ = static_cast<P>(p_ - 1);
    // With «se» a third-person verb is proof enough, so no subject is looked for.
    if (x_ && (InSet(kThirdSingular, f_) || InSet(kThirdPlural, f_))) {
        decided_ = true;
    } else {
        // A verb of another person makes the pronoun an ordinary object, left unmarked: 't' is not
        // in kFirstSingular, so «il me voit» ends here, while 0xAD is in both sets and goes on to
        // the scan.
        if (f_ != '0' && !InSet(kind_.verbForms, f_))
            return;
        if (l_ != 0) {
            while (l_ >= 1 && !ScanStep())
                --l_;
            if (l_ < 1)
                l_ = 0;
        }
        // Steps from the boundary onto the pronoun that opens the sentence. That can be the clitic
        // itself, which makes l_ equal to p_.
        if ((l_ == 0 || InSet(kSentenceMarks, CodeAt(c_, l_, 1))) &&
            Has(c_, static_cast<P>(l_ + 1), Reading::M))
            ++l_;
        if (!decided_ && l_ != 0 && !x_ && f_ != '0') {
            // The clitic opens the sentence, so no subject stands before it and it stays unmarked.
            if (l_ >= p_)
                return;
            if (SubjectPronoun(l_) && !SubjectMatch(l_))
                return;
        }
    }
    // The words between a preceding verb and this one.
    bool broken = w_ == 0;
    for (P i = static_cast<P>(w_ + 1); w_ != 0 && i < v_ && !broken; ++i) {
        const bool inGroup = Has(c_, i, Reading::D) || Has(c_, i, Reading::M) ||
                             Feature(c_, i, Reading::K, 1) == 'b' ||
                             (Has(c_, i, Reading::E) && HasClassEEOrEF(c_, w_) != 0);
        // For kind 'x' the clitic itself breaks the run. As it always lies between w_ and v_, a
        // '0' form of that kind always ends up decided below.
        broken = !inGroup || (x_ && i == p_);
    }
    if (broken && !decided_ && f_ == '0' && x_)
        decided_ = true;
    if (!decided_ && f_ == '1')
        decided_ = true;
    if (decided_ || (l_ + 1 == p_ && x_)) {
        KeepReadingM(c_, p_);
        SetCodeAt(c_, p_, 26, 'x');
    } else if (l_ + 1 != p_ || CodeAt(c_, v_, 3) == 'i' || f_ == '0') {
        // Left open for the later rule. A finite verb that is not marked 'i' gets no mark at all
        // when the scan stopped right before the clitic.
        SetCodeAt(c_, p_, 26, '?');
    }
}

} // namespace

// Works from right to left and starts one before the last item, because a clitic needs a verb
// after it.
void DecideReflexiveClitics(TranslationContext &context) {
    P n = static_cast<P>(Count(context) - 1);
    while (n >= 1) {
        P d = n;
        const CliticKind *kind = nullptr;
        for (; d >= 1; --d) {
            if (InSet(kScanStops, CodeAt(context, d, 1)))
                break;
            if ((kind = CliticKindAt(context, d)) != nullptr)
                break;
        }
        if (d < 1)
            return;
        if (kind == nullptr) {
            n = static_cast<P>(d - 1);
            continue;
        }
        CliticDecision(context, d, *kind).Run();
        // Skips the word right before the clitic, so that in «nous nous voyons» the first «nous»,
        // the subject, is not itself judged as a clitic: with the clitic at 2, n becomes 0 and the
        // loop ends.
        n = static_cast<P>(d - 2);
    }
}

} // namespace fexlat
