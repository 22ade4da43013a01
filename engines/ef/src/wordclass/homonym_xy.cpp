// The decision procedure of a class-'x' or 'y' homonym (a finite verb, a noun or an
// adjective): the opening tests, the tests for a homonym that opens its clause and for one
// that follows a governor, the article tail, the next-word test and the governor test.
#include "clause/verb_merging.h"
#include "frame/clause_state.h"
#include "frame/item_groups.h"
#include "frame/item_operations.h"
#include "frame/reading_selection.h"
#include "wordclass/homonyms_xyz.h"
#include "wordclass/noun_group.h"
#include "wordclass/rule_helpers.h"
#include "wordclass/verb_group.h"
#include "wordclass/verb_group_items.h"

#include "platform/oem_literal.h"

#include <cstring>

namespace efxlat {

using namespace verbgroup;

namespace homonyms {

namespace {

constexpr auto kGrace = platform::oem850("grâce à");
// Held as char so that comparisons stay char against char. Where plain char is signed, a code byte
// 0xA1 is negative and would not equal the integer 0xA1.
constexpr char kA1 = '\xA1';
constexpr char kAB = '\xAB';
constexpr char kEA = '\xEA';

bool InSet(char c, const char *set) {
    // strchr also finds the terminator, so without the first test a zero byte would count as a
    // member of every set.
    return c != '\0' && std::strchr(set, c) != nullptr;
}

// Decided means the homonym has been dealt with, E asks for nextWordTest and K for governorTest.
enum class Next { Decided, E, K };

} // namespace

// Runs up to three stages, each a chain of tests in which the first match wins, so a test may rely
// on the failure of those above it. The opening stage either decides or returns E, the next-word
// stage decides or returns K, and the governor stage always decides. Moving a test changes the
// result for homonyms that satisfy more than one. Besides the reading it chooses, the procedure
// can write context.walk.openerValue, which a later call reads.
void Homonym::DecideXY() {
    const char own = Cls(i);
    const char n1 = Cls(i + 1);
    const char n2 = Cls(i + 2);
    const int ce = CE();
    // Zero stands for no verb, so the tests below can compare V with 0 whether *cv is zero or
    // negative.
    const int V = *cv > 0 ? *cv : 0;
    // The reading actions: each decides the homonym.
    const auto decide = [this](void (Homonym::*read)()) {
        (this->*read)();
        return Next::Decided;
    };
    // These wrappers run a reading and yield Next::Decided, which lets a test return its outcome
    // in a single expression.
    const auto FV = [&] { return decide(&Homonym::ReadAsFiniteVerb); };
    const auto NV = [&] { return decide(&Homonym::ReadAsNonVerb); };
    const auto PV = [&] { return decide(&Homonym::ReadAsPresentVerb); };
    const auto VC = [&] { return decide(&Homonym::RecordVerbCandidate); };
    const bool capital = InSet(C(i, 29), "LC");
    const bool gcCapital = InSet(GC[29], "LC");
    // The item of the walk's last verb candidate; 0 when there is none.
    const auto lastVerbCandidate = [&] {
        // The candidates are read from index 1: with a count of 3 the last one is
        // verbCandidates[3]. The capacity check guards the array access, and the entry still has
        // to go through SeqItem to become an item number.
        const WalkState &walk = context.walk;
        return walk.verbCandidateCount > 0 && walk.verbCandidateCount <= kBoundaryCapacity
                   ? SeqItem(walk.verbCandidates[static_cast<std::size_t>(walk.verbCandidateCount)])
                   : 0;
    };

    // Entered when GC[0] is one of "tpaseg" or GC[28] is '-'. Distance matters here: with G = 4, a
    // homonym at 5 gets the non-verb reading. At 6, with a class 'd' item between, GC[0] == 't'
    // and no 'c' at that item's position 196, it is recorded as a verb candidate. What is left
    // depends on the sub-class, where 'v' gives a candidate and the rest a finite verb.
    const auto articleTail = [&] {
        if (GC[0] == 'a' && GC[27] == '.')
            return FV();
        if ((GC[0] == 'p' && GC[6] == 'b') || (C(i, 6) == '5' && GC[0] == 'a'))
            return Next::E;
        if (i - 1 == G || Cls(i - 1) == '"' || (i - 2 == G && C(i - 1, 196) == 'c'))
            return NV();
        if (i > 1 && Cls(i - 1) == 'd' && InSet(GC[0], "pts"))
            return VC();
        return Sub(i) != 'v' ? FV() : VC();
    };

    // The tests up to the hand-over to E or K.
    const auto opening = [&]() -> Next {
        // A bracket mark on the homonym itself overrides the other tests, so none of the code
        // below meets a homonym with '(' at position 28.
        if (C(i, 28) == '(')
            return InSet(GC[0], "iv") ? FV() : NV();
        if ((i > 1 && Cls(i - 1) == 'd' && C(i - 1, 4) == 'p') || (n1 == 'm' && C(i + 1, 5) == 'o'))
            return FV();
        // At the clause end the homonym is a non-verb unless GC[0] is ',' or position 17 is 'p'.
        // Those exceptions go on: with 'p' at 17, GC[0] == ',' and G past cs, the block for ",c"
        // below reads the same clause end as a finite verb.
        if ((i + 1 == ce && GC[0] != ',' && C(i, 17) != 'p') ||
            (i + 1 < Count() &&
             ((n1 == 'p' && C(i + 1, 5) == 'y') || (n1 == ',' && n2 == 'p' && C(i + 2, 5) == 'y'))))
            return NV();
        // The homonym opens its clause. This block returns on every path, so the opening tests
        // after it can take G != cs for granted.
        if (G == cs) {
            if (n1 == 'p' && In(i + 1, 4, "hdo"))
                return NV();
            if (own == 'y' && In(i, 2, "ew")) {
                if (n1 == ':')
                    return FV();
                if (n1 == ',' && n2 == 'n')
                    return NV();
                if (n1 == 'd' && C(i + 1, 4) == 't')
                    return FV();
                // Needs room: neither of the next two items may end the clause or be closing
                // punctuation. Followed by 't' and 'n' the homonym becomes a finite verb; followed
                // by 'x' and 't' it becomes a non-verb, leaving the verb role to the second
                // homonym. When this condition fails, only a 't' or an 'n' with 'b' at position 2
                // still gives the finite verb.
                if (!In(i + 2, 0, ".:;-!?") && (n2 != 'v' || n1 == 'c') && !InSet(n1, ".:;-v!?") &&
                    i + 1 != ce && i + 2 != ce)
                    return InSet(n1, "xy") && InSet(n2, "ts") ? NV() : FV();
                return n1 == 't' || (n1 == 'n' && C(i + 1, 2) == 'b') ? FV() : NV();
            }
            if (InSet(n1, "v.:;-!?") || i + 1 == ce || i + 2 == ce)
                return NV();
            if (own == 'x') {
                // Two items are rewritten together: the homonym becomes class 'd' and the '=' item
                // after it becomes the class 'p' phrase «grâce à». No reading action runs, so
                // Decided is returned directly.
                if (C(i, 18) == kEA && n1 == '=') {
                    SetText(context, i, "", kLiteral, 0);
                    PutCode(context, i, 0, 'd');
                    SetText(context, i + 1, kGrace.data(), kLiteral, 0);
                    PutCode(context, i + 1, 0, 'p');
                    return Next::Decided;
                }
                if (n1 == 'x' || (n1 == 'c' && n2 == 'v'))
                    return FV();
                if (n1 == 'c' && n2 == 'x' && C(i + 2, 11) != 'i' && In(i + 3, 0, "tsan"))
                    return FV();
            }
            return In(i + 2, 0, ".:;-v!?") ? NV() : Next::E;
        }
        // This block and the next one return on every path, so the tests after them never see 'p'
        // at position 17. Here a conjunction with V == 0 gives a non-verb, while a following ':'
        // or the clause end gives a finite verb first.
        if (C(i, 17) == 'p' && InSet(GC[0], ",c")) {
            if (n1 == ':' || i + 1 == ce)
                return FV();
            if (n1 == 'p' && In(i + 1, 4, "hdo"))
                return NV();
            if ((InSet(n1, ",c") && n2 != 'v') || (n1 == 'j' && Sub(i + 1) == kA1) ||
                (V == 0 && GC[0] == 'c'))
                return NV();
            return FV();
        }
        // The order settles conflicts: an item of "tpsa" just before wins over the clause end, and
        // a following 't', 'a' or 's' without a bracket wins over a preceding '0', 'h' or 'j'. The
        // i < 2 test must precede the last line, which looks at item i - 1 and accepts only class
        // 'm' for the finite verb.
        if (C(i, 17) == 'p') {
            if (i > 1 && In(i - 1, 0, "tpsa"))
                return NV();
            if (i > 1 && Cls(i - 1) == 'n' && C(i - 1, 4) == 's')
                return NV();
            if (n1 == ':' || i + 1 == ce)
                return FV();
            if (n1 == 'p' && In(i + 1, 4, "hdo"))
                return NV();
            if (n1 == 'a' && C(i + 1, 27) == '.')
                return NV();
            if ((InSet(n1, "tas") || (n1 == '0' && Sub(i + 1) == '0')) && C(i + 1, 28) != '(')
                return FV();
            if (i > 1 && In(i - 1, 0, "0hj"))
                return NV();
            if (i < 2)
                return NV();
            return Cls(i - 1) == 'm' ? FV() : NV();
        }
        if (own == 'y' && Cls(i - 1) == 'm' && In(i - 1, 5, "mo") && In(i - 2, 0, "vg") &&
            C(i - 2, 11) == 'w')
            return FV();
        if ((GC[0] == 'm' && InSet(GC[5], "rm")) || (GC[0] == 'j' && GC[1] == 'r'))
            return FV();
        if (C(i, 6) != 'u' && n1 == 'p' && In(i + 1, 4, "hd"))
            return NV();
        if (InSet(GC[0], "tpaseg") || GC[28] == '-')
            return articleTail();
        if (GC[0] == '(') {
            if (own == 'y' && C(i, 2) == 'e' &&
                (InSet(n1, "tsa") || n1 == kAF || C(i + 1, 29) == 'c'))
                return FV();
            if (own == 'x' && C(i, 29) == 'L')
                return NV();
            return Next::E;
        }
        // Decides on every path. A finite verb needs class 'y' and a following 's', 't' or 'a'
        // without a bracket, and even then a 't' with 'e' at 3 before an 'n' with 't' at 6 is
        // ruled out.
        if (GC[0] == 'h') {
            if (own == 'x')
                return NV();
            if (n1 == 't' && C(i + 1, 3) == 'e' && n2 == 'n' && C(i + 2, 6) == 't')
                return NV();
            if (!InSet(n1, "sta") || C(i + 1, 28) == '(')
                return NV();
            return FV();
        }
        // Non-verb, apart from two positions that go on to the next-word test: directly at cs + 2,
        // or with a comma two items back. With cs = 0, i = 2 goes on, and i = 5 does so only if
        // item 3 is a comma.
        if (GC[0] == '0' && (GC[1] == 'l' || GC[1] == kA8))
            return i != cs + 2 && (i < 3 || Cls(i - 2) != ',') ? NV() : Next::E;
        if (GC[0] == 'f' && own == 'y')
            return In(i, 1, "bv") ? NV() : FV();
        if (i > 1 && Cls(i - 1) == 'd' && !InSet(GC[0], "vi"))
            return FV();
        if (GC[0] == 'n') {
            if (Ok(i) && own == 'x' && Sub(i) == '6') {
                // Walks back from G to the nearest class 't' item with 'e' at position 3 and tests
                // just that one, hence the break. The match must return G itself; if it does not,
                // or G carries one of the two excluded codes, the ordinary noun tests below still
                // apply.
                for (int k = G; k >= cs + 1; --k) {
                    if (!Ok(k) || Cls(k) != 't' || C(k, 3) != 'e')
                        continue;
                    if (MatchNounGroup(context, kGroupEnd, 2, k, i, 1) == G &&
                        !(Ok(G) && Sub(G) == 'g') && !(Ok(G) && C(G, 2) == 'r'))
                        return FV();
                    break;
                }
            }
            if (GC[4] == 's' || (GC[1] == 'g' && GC[5] != '\xE4') || GC[2] == 'r')
                return NV();
            if (G == cs + 2 && own == 'y' && In(G - 1, 0, "tsa") && GC[3] == 'e')
                return NV();
            if (G == cs + 1 && own == 'y' && GC[3] == 'e')
                return NV();
            // Limits the rule to the start of the clause: with cs = 0 the homonym must be item 2
            // or 3, or item 4 when item 1 is of class 'j' or 'd'.
            if (GC[6] == 'p' &&
                (i == cs + 2 || i == cs + 3 || (i == cs + 4 && In(cs + 1, 0, "jd"))) && n1 != 'v')
                return FV();
            if ((n1 == 'n' || (n1 == 'g' && (Sub(i + 1) == 'r' || In(i + 2, 0, ".,!?")))) &&
                C(i, 11) == 't' && own == 'x')
                return FV();
            if ((n1 == 'n' || Sub(i + 1) == '8') && C(i + 1, 6) == kAB && own == 'y')
                return NV();
            // Casing is weighed by contrast: a homonym without a capital after GC with one leans
            // to the finite verb for class 'x'. For class 'y', capitals on both sides give a
            // non-verb, and the remaining combinations are left to the next-word test.
            if (n1 == ',' && gcCapital && !capital && own == 'x' && GC[3] == 'e')
                return FV();
            if (i > 1 && C(i - 1, 6) == 'p' && own == 'x' && C(i - 1, 29) == 'L' && !capital)
                return FV();
            if (!gcCapital)
                return Next::E;
            if (own == 'y')
                return capital ? NV() : Next::E;
            return Next::E;
        }
        // Sub-classes not named here fall through the tests below and end at E, since they match
        // neither ",c" nor "vi".
        if (GC[0] == 'j') {
            if (GC[1] == kA8 || InSet(GC[1], "0qwhj"))
                return NV();
            if (GC[1] == kA1)
                return (i > 1 && Cls(i - 2) == 'p') || n1 == 'v' ? NV() : FV();
        }
        if ((In(i, 2, "ew") || (C(i, 4) == 'a' && n1 == '=')) && own == 'y' && GC[0] == ',') {
            if (n1 == 'v')
                return NV();
            if (n1 != 'd')
                return FV();
            return n2 == 'v' ? NV() : FV();
        }
        if (GC[0] == kAF) {
            if (G < 2 || Cls(G - 1) == 'p')
                return NV();
            if (own == 'y')
                return n1 != 'v' || C(i, 11) == 'h' ? FV() : NV();
            return GC[1] == 'j' ? NV() : FV();
        }
        if (GC[0] == 'c' && GC[1] == 'c') {
            // Remembers this homonym in the walk state. When a later homonym is tested with GC[0]
            // == 'c', the openerValue test further down looks the item up again.
            context.walk.openerValue = static_cast<std::int16_t>(i);
            return InSet(n1, "tas") || In(i + 1, 29, "LC") ? FV() : Next::E;
        }
        // Past this block GC[0] is ',' or 'c', which the remaining opening tests rely on.
        if (!InSet(GC[0], ",c")) {
            if (InSet(GC[0], "vi")) {
                if (!InSet(GC[11], "hl") || own != 'y')
                    return NV();
                return n1 == 'p' ? NV() : FV();
            }
            return Next::E;
        }
        if (n1 == 'v' || (n1 == 'd' && n2 == 'v'))
            return NV();
        // Makes the joined homonym parallel to the remembered one: it is read as a finite verb
        // only if that item now has class 'v'. Zero means nothing was recorded. The branch that
        // stores the value has already returned, so the value comes from before this call.
        if (GC[0] == 'c' && context.walk.openerValue != 0)
            return Cls(context.walk.openerValue) == 'v' ? FV() : NV();
        const int vg = VerbGroups();
        // Consulted only when there are at least two verb groups; with vg = 2 it is the item of
        // entry 1. Both uses below test vg before touching it.
        const int previous = SeqItem(GroupEntry(vg - 1));
        if (own == 'y') {
            if (i > 2 && Cls(i - 1) == 'c' && Cls(i - 2) == 'a' && In(i, 1, "va") && n1 == 'n')
                return NV();
            if (Ok(i + 1) && (n1 == 'a' || Sub(i + 1) == '9')) {
                if (!(IsGroupEndOrArticleAfter(context, i + 1) != 0 || (Ok(i) && Sub(i) == 'v')))
                    return FV();
            }
            // No verb so far, and every path in this block returns. Position comes first: with cs
            // = 0 a homonym at item 4 is a non-verb. The i < cs + 5 test further down therefore
            // serves the remaining early items.
            if (V == 0) {
                if (i == cs + 4 ||
                    (i == cs + 3 && Cls(i - 2) == 'p' && Cls(i - 1) == '0' && Sub(i - 1) == '8'))
                    return NV();
                if ((n1 == '0' && Sub(i + 1) == '9' && C(i + 1, 12) == 'c') ||
                    (n1 == '8' && C(i + 1, 6) == 'c'))
                    return FV();
                if (GC[0] == 'c') {
                    // The last candidate must exist before its class is read, as 0 is no item.
                    // Only a 'y' candidate, with 't' at position 11 here and a class 't' item
                    // next, gives the finite verb.
                    const int last = lastVerbCandidate();
                    return C(i, 11) == 't' && n1 == 't' && last != 0 && Cls(last) == 'y' ? FV()
                                                                                         : NV();
                }
                if (Sub(i) == kE9) {
                    // The class is overwritten with 'p' after the conversion and before CommitOwn,
                    // so the later write settles the class. This path completes the item itself
                    // and runs no reading action.
                    ConvertGerundToNoun(context, i);
                    PutCode(context, i, 0, 'p');
                    CommitOwn();
                    return Next::Decided;
                }
                if (i < cs + 5 && GC[0] == ',')
                    return IsItemClassTasp(context, i + 1) != 0 || n1 == 'm' ? FV() : NV();
                return Next::E;
            }
            // The verb at V normally excludes a second one, so the result is a non-verb. Codes 'm'
            // and 'r' at positions 2 and 3 escape that, and the tests after the inner block then
            // look for signs of a second verb, such as 't' at position 11 before a class 't' item.
            if ((C(V, 4) == '0' || C(V, 5) != '0' || C(V, 6) != '0') && C(V, 24) != 'd' &&
                Cls(V) != 'i') {
                if (!(C(V, 2) == 'm' && C(V, 3) == 'r')) {
                    if (vg > 1 && In(i, 2, "ew") &&
                        (C(previous, 2) == 'm' || C(previous, 4) != '0'))
                        return n1 == 'p' ? NV() : FV();
                    return NV();
                }
                if (C(i, 11) == 't' &&
                    (InSet(n1, "teanzyxh") || (n1 == 'm' && C(i + 1, 5) != 'r') ||
                     (n1 == '0' && In(i + 1, 1, "0sqr9t"))))
                    return FV();
                if (n1 == 'd' && C(i + 1, 8) == 'g')
                    return FV();
                if (In(i, 2, "ew") && C(i, 7) != '0' && n1 == 'p' && !In(i + 1, 4, "hd"))
                    return FV();
                if (C(i, 11) == 'i' && i > 1 && Cls(i - 1) == 'c' && C(V, 18) == 'i' && i - V < 3)
                    return FV();
                return Next::E;
            }
            if (C(i, 11) == 't' && !InSet(n1, ",c"))
                return Next::E;
            if (InSet(n1, ",c") && n2 == 'v')
                return FV();
            if (n1 == ',' && n2 == 'c' && Cls(i + 3) == 'v')
                return FV();
            if (i > 2 && Cls(i - 1) == ',' && Cls(i - 2) == 'n' && n1 == 'c') {
                if (n2 == 'n')
                    return NV();
                if (n2 == 'y' && Cls(i + 3) == 'p' && In(i + 3, 4, "hd"))
                    return NV();
            }
            if (i > 2 && Cls(i - 1) == 'c' && Cls(i - 2) == 'v' &&
                (C(i - 2, 18) != 'i' || n1 == '.' || n1 == 'd'))
                return FV();
            return Next::E;
        }
        // Class 'x' under a comma or conjunction.
        if (vg < 1) {
            // Under a conjunction without a verb group, the present verb needs an earlier
            // candidate of class 'x' as well as support from the neighbours; otherwise the homonym
            // is a non-verb.
            if (GC[0] == 'c') {
                const int last = lastVerbCandidate();
                if (last != 0 && Cls(last) == 'x' &&
                    ((C(i, 11) == 't' && InSet(n1, "tsa")) || (i > 2 && Cls(i - 2) == 'p')))
                    return PV();
                return NV();
            }
            return Next::E;
        }
        if (CvIsEr()) {
            if (C(i, 11) == 't') {
                if (InSet(n1, "teanzyxh") || (n1 == 'm' && C(i + 1, 5) != 'r') ||
                    (n1 == '0' && In(i + 1, 1, "0sqr9t")))
                    return PV();
                return Next::E;
            }
            if ((n1 == '=' && C(i, 4) == 'd') || n1 == 'y' || (n1 == '0' && Sub(i + 1) == kA8))
                return PV();
            return Next::E;
        }
        if ((vg < 2 || !(C(previous, 2) == 'e' && C(previous, 3) == 'r')) && n1 == 'c' && i > 1 &&
            Cls(i - 1) == ',' && n2 == 'n')
            return NV();
        return Next::E;
    };

    // Last stage, reached only when the next-word test returns K. It has no undecided exit: what
    // matches no rule is recorded as a verb candidate, unless position 29 is 'L', which gives a
    // non-verb.
    const auto governorTest = [&] {
        if (GC[0] == 'c') {
            if (VerbGroups() > 0 && CvIsEr() && own == 'x' && G > 1 && C(G - 1, 3) != 'm')
                return FV();
            // G > 2 keeps G - 2 at item 1 or above.
            if (G > 2 && ((Cls(G - 1) == 'v' && Cls(G - 2) == kAF) ||
                          (Cls(G - 1) == 'c' &&
                           ((Cls(G - 2) == 'v' && C(G - 2, 4) != '0') || Cls(G - 2) == 'i'))))
                return FV();
            if (own == 'y' && VerbGroups() > 0)
                return C(V, 24) == 'd' || In(V, 4, "fm") ? FV() : NV();
            return NV();
        }
        if (GC[0] == ',' && n2 == 'v')
            return NV();
        if (own == 'y' && VerbGroups() == 1 && C(SeqItem(GroupEntry(1)), 7) == 'x')
            return FV();
        if (own == 'x' && C(i, 11) != 'i' && capital && n1 == 'n')
            return FV();
        if (own == 'x' && In(i + 1, 29, "LC") && G == cs + 1 && n1 == 'n' && C(i, 11) == 't')
            return FV();
        if (capital && C(i, 11) != 'i') {
            if (C(i, 27) == 'N')
                return FV();
            if (n1 == 'n' && gcCapital)
                return FV();
        }
        if (C(i, 29) == 'L')
            return NV();
        return VC();
    };

    const auto nextWordTest = [&]() -> Next {
        const int n = i + 1;
        const char c = n1;
        // At the clause end no next word can help, so this comes before the tests on item n. Only
        // 'i' at position 11 without a capital leaves the homonym a candidate.
        if (n == ce) {
            if (C(i, 11) != 'i' || In(i, 29, "CL"))
                return NV();
            return VC();
        }
        if (C(n, 28) == '(')
            return NV();
        if (c == 'm' && C(n, 5) == 'm' && C(i, 11) != 'i')
            return n2 == 'v' && C(i, 4) != 'h' && C(i, 9) == '0' ? NV() : FV();
        if ((InSet(c, "eza") && (In(n + 1, 0, "pd.,:;!?") || Sub(n + 1) == kA8)) ||
            (c == 'z' && !In(n, 1, "qmn") && !In(n + 1, 0, "na")))
            return NV();
        // Computed for whatever class item n has but used only when that class is 'n'. A capital
        // on the noun is accepted when the homonym has one too. A noun that fails these conditions
        // counts below like an article or determiner, as the start of a new group.
        const bool plainNoun = C(n, 4) != 's' && !In(n, 8, "pg") && C(n, 28) != '"' &&
                               (!In(n, 29, "CL") || capital) && C(n, 27) != '.';
        if (InSet(c, "tsaeh") || (c == 'n' && !plainNoun) || (c == 'm' && C(n, 5) != 'r') ||
            (c == '0' && In(n, 1, "tqsr809c")) ||
            (c == '0' && C(n, 29) == 'C' && C(i, 29) != 'C')) {
            // A bracket after the homonym has already decided above.
            if (C(i, 11) == 'i')
                return Next::K;
            else
                return c == 'm' && C(n, 6) == 'r' && C(n, 4) == '3' && C(i, 13) != '1' ? NV()
                                                                                       : FV();
        }
        if (c == 'n') {
            if (C(n, 3) == 'm' && own == 'x' && C(i, 11) == 't')
                return FV();
            if (C(i, 11) == 'i' || i == cs + 1)
                return NV();
        }
        if (c == 'h')
            return !In(n + 1, 0, ",.") && n + 1 != ce ? FV() : NV();
        if (c == '=') {
            if (In(i, 4, "dmxlhya") || C(i, 7) == 'e')
                return FV();
        }
        if (Sub(n) == 'l')
            return NV();
        // When G is the verb V itself, another finite verb is accepted only with 'h' or 'l' at
        // GC[11].
        if (V > 0 && G == V)
            return InSet(GC[11], "hl") ? FV() : NV();
        if (c == 'g' && In(i, 4, "ygz"))
            return FV();
        if (InSet(c, "vfg"))
            return (C(i, 6) == 'w' || In(i, 4, "hl")) && In(n + 1, 0, "vi") ? FV() : NV();
        if ((c == 'j' && Sub(n) == kA1) || c == '(' || c == ')' || c == '-')
            return Next::K;
        if (c == kAF) {
            if (In(i, 9, "btcg") || C(i, 6) == '5' || (C(i, 11) == 't' && n2 == 'n') ||
                Cls(i - 1) == 'j')
                return FV();
            return NV();
        }
        if (c == 'p') {
            if (C(n, 4) == '8' || (gcCapital && own == 'y' && capital))
                return NV();
            // Compares positions in the sequence, not item numbers; SeqItem converts only for the
            // class lookup. With the last mark at 6 and the last verb group at 4, no verb group
            // follows the mark, so a mark of the listed kinds takes this homonym as its verb. With
            // the group at 8 the test fails.
            if (MarkCount() > 0 && VerbGroups() > 0) {
                const int s = MarkEntry(MarkCount());
                const int Y = SeqItem(s);
                if ((Sub(Y) == kA1 || Sub(Y) == 'h' || Cls(Y) == kAF) &&
                    GroupEntry(VerbGroups()) < s)
                    return FV();
            }
            if (GC[0] == '-')
                return FV();
            if (G == cs || (G == cs + 1 && GC[1] == '8'))
                return NV();
            if (C(n, 4) == '7' && C(i, 4) == 'y')
                return FV();
            if (i > 1 && Sub(i - 1) == '8' && own == 'y')
                return NV();
            return Next::K;
        }
        if (InSet(c, ".:;?!")) {
            if (i + 1 < Count() && n2 == '.')
                return NV();
            if (gcCapital && own == 'y' && capital)
                return NV();
            if (MarkCount() < 1 || VerbGroups() < 1)
                return NV();
            const int s = MarkEntry(MarkCount());
            const int Y = SeqItem(s);
            // The same comparison as for a following 'p', but at closing punctuation it only
            // passes the case to the governor test instead of choosing the verb.
            if ((Cls(Y) == kAF || Cls(Y) == 'j') && s > GroupEntry(VerbGroups()))
                return Next::K;
            return NV();
        }
        if (c == 'c') {
            if (Cls(n + 1) == 'v' || (Cls(n + 1) == 'd' && Cls(n + 2) == 'v'))
                return C(i, 12) == 'f' || (own == 'x' && C(n + 1, 3) != '8') ? NV() : FV();
            // Two homonyms of the same class joined by 'c' are taken as parallel verbs when the
            // second has 'r' or 't' at position 11 and is followed by an 'a', 's' or 't'.
            if ((own == 'y' && Cls(n + 1) == 'y') || (own == 'x' && Cls(n + 1) == 'x')) {
                if (In(n + 1, 11, "rt") && (In(n + 2, 0, "ast") || In(n + 2, 1, "st")))
                    return FV();
            }
            return Next::K;
        }
        if (InSet(c, ":,;")) {
            // With V = 4 and i = 6, a comma or conjunction at item 5 joins the homonym to the verb
            // and makes it finite; another item there gives a non-verb.
            if (i - 2 == V)
                return In(i - 1, 0, ",c") ? FV() : NV();
            return NV();
        }
        if (Sub(n) == kA8 && C(i, 11) == 'i' && GC[0] == ',')
            return FV();
        return Next::K;
    };

    // Two plain tests suffice because control moves only forward: E comes only from the opening
    // stage and K only from nextWordTest. A Decided result skips what follows, so no second
    // reading is applied to the homonym.
    Next next = opening();
    if (next == Next::E)
        next = nextWordTest();
    if (next == Next::K)
        governorTest();
}

} // namespace homonyms

} // namespace efxlat
