// The verb-group automaton: the two passes over "LEXVERB.", their node tests, and the upkeep
// of the group's remembered members while a walk moves and removes Terms.
#include "verb_groups.h"

#include "agreement.h"
#include "automaton.h"
#include "fe_context.h"
#include "homonyms/homonym_standins.h"
#include "items.h"
#include "readings.h"
#include "verb_group_rules.h"

#include <array>

namespace fexlat {
namespace {

using P = std::int16_t;
using presyntax::CodeAt;
using presyntax::Count;
using presyntax::ItemAt;

// Every position member of the state; participleTaken is a flag and is not among them.
std::array<P *, 22> Positions(VerbGroupState &s) {
    // The array size has to match this list. With fewer entries the rest of the array would be
    // null pointers, which ShiftVerbGroupState dereferences, and a position member left out would
    // keep its old number when Terms before it come or go.
    return {&s.negationFirst,
            &s.negationSecond,
            &s.negationWord,
            &s.cliticItem,
            &s.cliticCandidate,
            &s.insertStart,
            &s.headVerb,
            &s.haveAuxItem,
            &s.beAuxItem,
            &s.mainVerbItem,
            &s.verbItem,
            &s.participleItem,
            &s.previousParticiple,
            &s.conjunctionItem,
            &s.pendingParticiple,
            &s.toConstructionVerb,
            &s.fusedConstructionVerb,
            &s.recentPastVerb,
            &s.recentPastLink,
            &s.predicateAdjective,
            &s.previousAdjective,
            &s.droppedWord};
}

unsigned char Feature(TranslationContext &context, P item, Reading reading, int j) {
    return ReadingFeature(context, item, reading, static_cast<P>(j));
}

// Walks the pass over the chunk. A network whose first node is missing or unused (all zeros)
// ends every walk where it began, so the pass is not walked at all then.
void RunVerbPass(TranslationContext &context, const Automaton &automaton) {
    // Node numbers count from 1, so node n is held at index n - 1 and a first node of 0 cannot be
    // walked.
    const int first = automaton.firstNode;
    if (first < 1 || first > static_cast<int>(automaton.nodes.size()) ||
        automaton.nodes[static_cast<std::size_t>(first - 1)] == tvformats::NetworkNode{})
        return;
    RunAutomatonPass(context, automaton, StartPolicy::kAnyMove, ResetVerbGroupState);
}

} // namespace

void ResetVerbGroupState(TranslationContext &context, P) {
    context.presyntax.verbGroup = VerbGroupState{};
}

// p may itself be a member of the state, as when RemoveVerbGroupItem is given s.cliticItem. A
// member equal to p is not shifted, so p stays the same through the loop, and it is cleared only
// afterwards; clearing it earlier would shift every set member. Removing item 4 turns members 3, 4
// and 6 into 3, 4 and 5, and p then becomes 0. Members holding 0 are unset and stay 0.
void ShiftVerbGroupState(TranslationContext &context, P &p, char change) {
    const P step = change == '-' ? P{-1} : P{1};
    for (P *field : Positions(context.presyntax.verbGroup))
        if (*field != 0 && *field > p)
            *field = static_cast<P>(*field + step);
    if (change == '-')
        p = 0;
}

P MoveTermBefore(TranslationContext &context, P &from, P &to) {
    const P count = Count(context);
    if (to == from || to == from + 1 || from < 1 || from > count || to < 1 || to > count)
        return 0;
    // MoveItem takes places counted from 0, while the positions here count from 1. Nothing
    // remembered has changed yet, so a refused move leaves the state as it was.
    if (context.lexColl->MoveItem(static_cast<P>(from - 1), static_cast<P>(to - 1)) == 0)
        return 0;
    // The move is recorded as a removal followed by an insertion. With from 7 and to 4, a member
    // at 9 goes to 8 and back to 9, and one at 5 goes to 6. The item at 4 is pushed to 5, but
    // members equal to the insertion place are not shifted, so to is raised separately.
    P removed = from;
    ShiftVerbGroupState(context, removed, '-');
    from = to;
    ShiftVerbGroupState(context, from, '+');
    to = static_cast<P>(to + 1);
    return 1;
}

P RemoveVerbGroupItem(TranslationContext &context, P &p, P &cursor) {
    if (context.lexColl == nullptr || context.lexColl->RemoveTerm(p) == 0)
        return 0;
    ShiftVerbGroupState(context, p, '-');
    cursor = static_cast<P>(cursor - 1);
    return 1;
}

// The test position selects what is compared: 1 to 30 a code place, 31 to 40 features 0 to 9 of
// reading D, 42 to 50 features 1 to 9 of M, and from 52 on the features of K. So 33 asks for D
// feature 2. Positions 41 and 51 ask only whether the reading exists and ignore c. Position 0
// matches even where there is no item.
int TestVerbGroupNodeA(TranslationContext &context, P item, int t, unsigned char c) {
    if (t == 0)
        return 1;
    if (t < 0 || ItemAt(context, item) == nullptr)
        return 0;
    if (t == 51)
        return HasReading(context, item, Reading::K) != 0 ? 1 : 0;
    if (t > 51)
        return Feature(context, item, Reading::K, t - 51) == c ? 1 : 0;
    if (t == 41)
        return HasReading(context, item, Reading::M) != 0 ? 1 : 0;
    if (t > 41)
        return Feature(context, item, Reading::M, t - 41) == c ? 1 : 0;
    if (t == 1 && c == 'd')
        return HasReading(context, item, Reading::D) != 0 ? 1 : 0;
    if (t == 1 && c == 'k')
        return HasReading(context, item, Reading::K) != 0 ? 1 : 0;
    if (t >= 31)
        return Feature(context, item, Reading::D, t - 31) == c ? 1 : 0;
    return CodeAt(context, item, t) == c ? 1 : 0;
}

// Unlike in pass A there is no K range, and 50 asks for reading E or A by its character. Positions
// 41 and 1 with 'd' are stricter too: a word that could also be read as E, or for 'd' as A, does
// not pass.
int TestVerbGroupNodeB(TranslationContext &context, P item, int t, unsigned char c) {
    if (t == 0)
        return 1;
    if (t < 0 || ItemAt(context, item) == nullptr)
        return 0;
    if (t == 50) {
        if (c == 'e')
            return HasReading(context, item, Reading::E) != 0 ? 1 : 0;
        if (c != 'a' || HasReading(context, item, Reading::A) == 0)
            return 0;
        // An adjective that agrees with the noun after it belongs to that noun's group, not
        // to the verb's.
        const unsigned char a2 = Feature(context, item, Reading::A, 2);
        if (a2 != 'a' && a2 != 'c')
            return 1;
        const P noun = FindNextNoun(context, item);
        // The adjective is refused only when a noun was found and agrees with it; with no noun
        // ahead it passes.
        return noun != 0 && CheckAgreement(context, item, 'a', noun, 'n', 0) != 0 ? 0 : 1;
    }
    if (t == 41)
        return HasReading(context, item, Reading::M) != 0 &&
                       HasReading(context, item, Reading::E) == 0 && CodeAt(context, item, 1) != 'o'
                   ? 1
                   : 0;
    if (t > 41)
        return Feature(context, item, Reading::M, t - 41) == c ? 1 : 0;
    if (t == 1 && c == 'd')
        return HasReading(context, item, Reading::D) != 0 &&
                       HasReading(context, item, Reading::A) == 0 &&
                       HasReading(context, item, Reading::E) == 0
                   ? 1
                   : 0;
    if (t >= 31)
        return Feature(context, item, Reading::D, t - 31) == c ? 1 : 0;
    return CodeAt(context, item, t) == c ? 1 : 0;
}

void WalkVerbGroupNetworkA(TranslationContext &context) {
    PrepareParticlesAndQuotes(context);
    FrontHyphenatedClitics(context);
    DecideReflexiveClitics(context);
    // The second call goes over the list as the first left it, including the item that the first
    // steps over after each split. Both must come before the walk, because the split inserts and
    // removes Terms without calling ShiftVerbGroupState.
    SplitPasPhrase(context);
    SplitPasPhrase(context);
    DropParticleBeforeParticiple(context);
    RunVerbPass(context, VerbGroupAutomatonA(TestVerbGroupNodeA, DoVerbGroupActionA));
}

void WalkVerbGroupNetworkB(TranslationContext &context) {
    RunVerbPass(context, VerbGroupAutomatonB(TestVerbGroupNodeB, DoVerbGroupActionB));
}

} // namespace fexlat
