// Parallel noun groups, past-interval time groups and one-item preposition groups.
#include "parallel_groups.h"

#include "agreement.h"
#include "determiner_rules.h"
#include "group_preposition_rules.h"
#include "group_table.h"
#include "homonyms/homonym_standins.h"
#include "noun_rule_support.h"
#include "syntax/object_roles.h"

#include <cstring>

namespace fexlat {

using namespace nounrules;
using P = std::int16_t;

namespace {

// Takes an int so that callers can pass sums such as a + 1 without a cast. The item it returns,
// the last of the group, stands for the whole group in the reading tests below.
P E(TranslationContext &context, int g) {
    return GroupEnd(context, static_cast<P>(g));
}

// The noun y continues the construction of the head x: a number with a time noun, or the
// same noun kind (feature 5) and the same agreement class (feature 3).
bool Matches(TranslationContext &context, P x, P y) {
    // Without a noun reading y can never match, not even after a number.
    if (HasReadingN(context, y) == 0)
        return false;
    if (HasReadingH(context, x) != 0 && N3(context, y) == 'q')
        return true;
    return N5(context, x) == N5(context, y) &&
           SameAgreementClass(context, N3(context, x), N3(context, y)) != 0;
}

} // namespace

// Steps through the table in pairs, taking a - 1 as the preposition group and a as the noun group.
// With "de", "Paris", "à", "Lyon" as groups 1 to 4 and g = 2, the first pair is 3 and 4; if the
// heads match, 4 is returned and preposition is 3.
P FindParallelGroup(TranslationContext &context, P g, P &preposition) {
    preposition = 0;
    const P x = E(context, g);
    for (int a = g + 2; a < kGroupEntries && GroupExists(context, static_cast<P>(a)); a += 2) {
        const P end = E(context, a);
        const P before = E(context, a - 1);
        const unsigned char p1 = P1(context, before);
        if (HasReadingN(context, end) != 0 && InSet("acv", p1)) {
            // The match may sit in a itself, in the group right after it, or in a "de" complement
            // two groups on when the head of a has feature 3 'Q'. The nearest one wins.
            P found = 0;
            if (Matches(context, x, end))
                found = static_cast<P>(a);
            else if (GroupExists(context, static_cast<P>(a + 1)) &&
                     Matches(context, x, E(context, a + 1)))
                found = static_cast<P>(a + 1);
            else if (GroupExists(context, static_cast<P>(a + 2)) && N3(context, end) == 'Q' &&
                     IsDe(context, E(context, a + 1)) && Matches(context, x, E(context, a + 2)))
                found = static_cast<P>(a + 2);
            if (found != 0) {
                // Stays a - 1 even when the match was found at a + 1 or a + 2, because the
                // construction opens at that preposition.
                preposition = static_cast<P>(a - 1);
                return found;
            }
        }
        // A pair that did not match is stepped over only if it is 'c' with a time noun or 'd' with
        // a noun; any other pair ends the search.
        const bool goOn =
            (p1 == 'c' && N3(context, end) == 'q') || (p1 == 'd' && HasReadingN(context, end) != 0);
        if (!goOn)
            return 0;
    }
    return 0;
}

// Decides from the groups before g whether a search is allowed at all, then leaves the search to
// FindParallelGroup and drops the preposition it reports.
int HasParallelGroup(TranslationContext &context, P g) {
    const P e = E(context, g);
    if (!GroupExists(context, g))
        return 0;
    const unsigned char n3 = N3(context, e);
    const bool timeOrPlace = n3 == 'q' || N2(context, e) == 'f';
    const bool measure = InSet("$y~\x94\x95\xAF\xE2", n3) || HasReadingH(context, e) != 0;
    // Time, place and measure heads and numbers skip the tests on what precedes.
    if (!timeOrPlace && !measure) {
        // Position 0 stands for a group that is not there; what is read from it counts only behind
        // the g > 2 and g > 3 tests below.
        const P twoBack = g > 2 ? E(context, g - 2) : P{0};
        const P threeBack = g > 3 ? E(context, g - 3) : P{0};
        const P threeBackStart = g > 3 ? GroupStart(context, static_cast<P>(g - 3)) : P{0};
        const bool deBefore = ReadingFeatureP(context, threeBackStart, 1) == 'd' ||
                              ReadingFeatureP(context, threeBackStart, 4) == 'd';
        // Refuses when the group two back is a noun, is a link item after a noun group that begins
        // with a 'd' preposition, or is a verb that governs an 'a' complement. A head with feature
        // 3 '0' is refused too, unless its code 3 is 'U'.
        if ((g > 2 && HasReadingN(context, twoBack) != 0) ||
            (g > 3 && IsLinkItem(context, twoBack) && HasReadingN(context, threeBack) != 0 &&
             deBefore) ||
            (g > 2 && HasReadingV(context, twoBack) != 0 &&
             GovernsComplement(context, twoBack, 'v', 'a', 1) != 0) ||
            (n3 == '0' && CodeAt(context, e, 3) != 'U'))
            return 0;
    }
    P preposition = 0;
    return FindParallelGroup(context, g, preposition) != 0 ? 1 : 0;
}

// Groups n - 2, n - 1 and n must form the verb frame, and h must end in a time noun. g is written
// only on success, so a failed search leaves the caller's group as it was.
int ExtendTimeGroup(TranslationContext &context, P n, P &g) {
    // Each retry moves two groups on, so the loop ends within the table.
    for (P h = g; h >= 1 && h < kGroupEntries; h = static_cast<P>(h + 2)) {
        const P e = E(context, h);
        const P start = GroupStart(context, h);
        if (n > 2 && D1(context, E(context, n)) == 'y' &&
            HasClassEFOrPV(context, E(context, n - 1)) != 0 &&
            CodeAt(context, E(context, n - 1), 28) != 'n' &&
            ReadingFeatureM1(context, E(context, n - 2)) == 'k' && N3(context, e) == 'q' &&
            InSet("IKeghij\xA8\xED", N2(context, e))) {
            const auto next = static_cast<P>(start + 1);
            const bool indefinite =
                T1(context, start) == 'b' && CanBeSingular(context, start, 't') != 0;
            const bool nextIndefinite =
                HasReadingH(context, next) != 0 ||
                (T1(context, next) == 'b' && CanBeSingular(context, next, 't') != 0);
            // "plus" or "moins" alone before the noun leaves the interval open.
            const bool blocked =
                HasReadingS(context, start) != 0 && start < e &&
                (IsSurfaceWord(context, start, "plus") || IsSurfaceWord(context, start, "moins")) &&
                HasReadingH(context, start) == 0 && !IsDe(context, static_cast<P>(e - 1)) &&
                CodeAt(context, e, 28) != 'h' && D1(context, start) != '7' && !indefinite &&
                ReadingFeatureS3(context, start) != 'b' && !nextIndefinite;
            if (!blocked) {
                const auto after = static_cast<P>(h + 1);
                // The following group is deleted only when items remain after it. It lies behind
                // h, so h still names the time group afterwards.
                if (GroupExists(context, after) && E(context, after) < Count(context) &&
                    ReadingFeatureJ(context, E(context, after), 1) == 'e')
                    DeleteGroupAndTerms(context, after);
                g = h;
                return 1;
            }
        }
        // From h = 4, group 5 must be "de", and group 6 is then tried as the time group.
        if (!(N3(context, e) == 'Q' && h < 248 && GroupExists(context, static_cast<P>(h + 2)) &&
              IsDe(context, E(context, h + 1))))
            return 0;
    }
    return 0;
}

// On entry g is the preposition's own group; after a join it is the number of the merged group.
// With no group after it, nothing changes.
void ResolvePrepositionGroup(TranslationContext &context, P &g) {
    const auto next = static_cast<P>(g + 1);
    if (!GroupExists(context, next))
        return;
    const P nextEnd = E(context, next);
    if (HasReadingN(context, nextEnd) != 0) {
        g = next;
        RenderPrepositionForGroup(context, g);
        // Tested after the rendering call, since the join needs a preposition still standing in
        // the group before g.
        if (g > 1 && HasReadingP(context, E(context, g - 1)) != 0) {
            const P end = E(context, g);
            // The codes go on the noun's last item before the merge. Code 27 is filled only when
            // blank, so a value set earlier is kept.
            SetCodeAt(context, end, 25, 'p');
            if (CodeAt(context, end, 27) == ' ')
                SetCodeAt(context, end, 27, 'p');
            MergeGroups(context, static_cast<P>(g - 1), g);
            // The merged group takes the preposition's number, one below the noun's.
            --g;
        }
    } else if ((GroupSize(context, next) == 1 && HasReadingH(context, nextEnd) != 0) ||
               (presyntax::IsUnambiguous(context, nextEnd) && HasReadingM(context, nextEnd) != 0 &&
                IsPronounAfterPreposition(context, nextEnd) != 0)) {
        // Here g already names the first of the two groups, so it does not move, and its end after
        // the merge is the numeral or pronoun that gets the mark.
        MergeGroups(context, g, next);
        SetCodeAt(context, E(context, g), 25, 'p');
    }
}

} // namespace fexlat
