// The action codes of the two verb walks: each records the current item as a member of the
// group, moves the cursor on, and starts the rule that renders what the group has so far.
#include "verb_groups.h"

#include "agreement.h"
#include "fe_context.h"
#include "items.h"
#include "readings.h"
#include "verb_group_rules.h"

#include <initializer_list>

namespace fexlat {
namespace {

using P = std::int16_t;
using presyntax::IsUnambiguous;

P Next(P k) {
    return static_cast<P>(k + 1);
}

// Records the cursor's item in the field and moves on.
void Take(P &field, P &k) {
    // With k at 5 the field becomes 5 and k becomes 6, so a rule started afterwards gets the
    // cursor one past the recorded member.
    field = k;
    k = Next(k);
}

// Takes the pending participle as the one to attach and moves past the cursor.
void TakePending(VerbGroupState &s, P &k) {
    // The position was stored by code 9, which left the cursor where it was; that is why k still
    // has to advance here.
    s.participleItem = s.pendingParticiple;
    s.pendingParticiple = 0;
    k = Next(k);
}

// The first of the fields that is set, 0 when none is. Moves its value out when `clear`.
P FirstSet(std::initializer_list<P *> fields, bool clear = false) {
    // List order is the priority. Given haveAuxItem 4 and beAuxItem 6 in that order, the result is
    // 4, and `clear` zeroes haveAuxItem while beAuxItem keeps its 6.
    for (P *field : fields)
        if (*field != 0) {
            const P value = *field;
            if (clear)
                *field = 0;
            return value;
        }
    return 0;
}

// Code 17: chooses the verb that carries the tense and gathers the words that stand between
// the group's members, leaving pronouns in place.
void ChooseHead(TranslationContext &context, P &k) {
    VerbGroupState &s = context.presyntax.verbGroup;
    // A head chosen earlier stands, because headVerb leads its own list. The other fields are read
    // here without being cleared.
    s.headVerb = FirstSet({&s.headVerb, &s.participleItem, &s.haveAuxItem, &s.beAuxItem});
    if (s.headVerb == 0)
        s.headVerb = static_cast<P>(k - 1);
    // An adjective further right takes over as head: headVerb 3 with predicateAdjective 5 gives 5.
    if (s.headVerb != 0 && s.predicateAdjective > s.headVerb)
        s.headVerb = s.predicateAdjective;
    const P h = s.headVerb;
    // Each branch below requires a head with a single reading; with an ambiguous head nothing is
    // gathered.
    const bool plain = IsUnambiguous(context, h);
    if (s.insertStart != 0 && plain && h < s.participleItem) {
        GatherVerbGroupInserts(context, s.insertStart, s.participleItem, k, 0);
    } else if (s.insertStart != 0 && plain && s.insertStart >= s.verbItem) {
        GatherVerbGroupInserts(context, s.insertStart, s.headVerb, k, 0);
    } else if (s.verbItem != 0 && plain && s.verbItem + 1 < h && h < s.participleItem &&
               HasClassEEOrEF(context, s.verbItem) == 0 && HasClassEEOrEF(context, h) != 0) {
        GatherVerbGroupInserts(context, s.verbItem, s.participleItem, k, 0);
    } else if (s.verbItem != 0 && plain && s.verbItem + 1 < h &&
               HasClassEEOrEF(context, s.verbItem) == 0) {
        // The test verbItem + 1 < h asks for at least one word between the two members; adjacent
        // ones have nothing to gather.
        GatherVerbGroupInserts(context, s.verbItem, s.headVerb, k, 0);
    } else if (s.verbItem != 0 && plain && s.verbItem + 2 < h &&
               HasClassEEOrEF(context, s.verbItem) != 0 &&
               IsUnambiguous(context, Next(s.verbItem)) &&
               ReadingFeature(context, Next(s.verbItem), Reading::V, 0) == '0') {
        // The word after the verb becomes the left member. With verbItem 3 and head 6, it moves to
        // 4 and word 5 is what remains between, hence the + 2 in the test.
        s.verbItem = Next(s.verbItem);
        GatherVerbGroupInserts(context, s.verbItem, s.headVerb, k, 0);
    }
    // This has to follow the gathering, which takes verbItem by reference as its left edge and may
    // have advanced it.
    if (s.verbItem != 0 && s.verbItem < s.headVerb)
        s.verbItem = 0;
    // Cleared even when nothing was gathered, so that a later code 17 does not start from an old
    // edge.
    s.insertStart = 0;
}

// Code 28: the finite verb of a group that ends without its participle being attached yet.
void FinishFiniteVerb(TranslationContext &context, P &k) {
    VerbGroupState &s = context.presyntax.verbGroup;
    // Zeroed first, so that a verb recorded by an earlier action is not rendered again at the end.
    s.verbItem = 0;
    if (s.pendingParticiple != 0) {
        s.participleItem = s.pendingParticiple;
        s.pendingParticiple = 0;
        // The cursor is set from the participle's own position, not from where the walk stands.
        k = Next(s.participleItem);
        AttachAuxiliaryParticiple(context, k);
    } else if (s.conjunctionItem == 0) {
        // The auxiliary's field is emptied as it becomes the finite verb. When a conjunction is
        // recorded this is skipped and the auxiliaries keep their positions.
        s.verbItem = FirstSet({&s.haveAuxItem, &s.beAuxItem}, true);
    }
    if (s.verbItem != 0)
        RenderFiniteVerb(context, k);
}

} // namespace

void DoVerbGroupActionA(TranslationContext &context, int code, P &k) {
    VerbGroupState &s = context.presyntax.verbGroup;
    switch (code) {
    case 2:
        k = Next(k);
        return;
    case 3:
        return Take(s.negationFirst, k);
    case 4:
        return Take(s.cliticItem, k);
    case 5:
        return Take(s.verbItem, k);
    case 6:
        // Both rules share the cursor by reference, so the negation rule starts from wherever the
        // clitic rule leaves it.
        ApplyCliticPronoun(context, k);
        return ApplyNegationParticles(context, k);
    case 7:
        // Codes 7 and 8 record without advancing, unlike 3, 4, 5 and 9; the cursor needs another
        // action, such as 2, to move on.
        s.negationSecond = k;
        return;
    case 8:
        s.negationWord = k;
        return;
    case 9:
        return Take(s.cliticCandidate, k);
    default:
        return;
    }
}

void DoVerbGroupActionB(TranslationContext &context, int code, P &k) {
    VerbGroupState &s = context.presyntax.verbGroup;
    switch (code) {
    case 2:
        k = Next(k);
        return;
    case 3:
        Take(s.haveAuxItem, k);
        // Codes 3 and 4 each clear the other's field, so the auxiliary seen last is the one that
        // counts.
        s.beAuxItem = 0;
        return;
    case 4:
        Take(s.beAuxItem, k);
        s.haveAuxItem = 0;
        return;
    case 6:
        Take(s.verbItem, k);
        return RenderFiniteVerb(context, k);
    case 8:
        // A participle just recorded by code 18 has the cursor right behind it and must not be
        // overwritten: participleItem 6 with k 7 stays, while k 9 records 9 and moves to 10.
        if (k != s.participleItem + 1)
            Take(s.participleItem, k);
        // Participles coordinated with the one attached last must agree with it.
        if (s.previousParticiple != 0 &&
            CheckAgreement(context, s.previousParticiple, 'e', s.participleItem, 'e', 0) == 0)
            return;
        // Reached when there is no earlier participle or the two agree; otherwise the new one
        // stays recorded but unattached.
        AttachAuxiliaryParticiple(context, k);
        return;
    case 9:
        s.pendingParticiple = k;
        return;
    case 10:
        TakePending(s, k);
        AttachAuxiliaryParticiple(context, k);
        return;
    case 11:
        Take(s.headVerb, k);
        return SelectHeadVerbVariants(context, k);
    case 12:
        Take(s.participleItem, k);
        return AttachParticipleAfterAux(context, k);
    case 13:
        TakePending(s, k);
        return AttachParticipleAfterAux(context, k);
    case 14:
        // A pending participle takes precedence; the auxiliaries are considered as head only
        // without one.
        if (s.pendingParticiple != 0) {
            TakePending(s, k);
            return AttachParticipleAfterAux(context, k);
        }
        // This overwrites any earlier head, with 0 if neither auxiliary is set, and then no
        // variants are selected.
        s.headVerb = FirstSet({&s.haveAuxItem, &s.beAuxItem}, true);
        if (s.headVerb != 0)
            SelectHeadVerbVariants(context, k);
        return;
    case 16:
        s.participleTaken = 0;
        return Take(s.insertStart, k);
    case 17:
        return ChooseHead(context, k);
    case 18:
        return Take(s.participleItem, k);
    case 19:
        Take(s.participleItem, k);
        AttachCoordinatedParticiple(context, k);
        return RenderGerundConstruction(context, k);
    case 20:
        TakePending(s, k);
        AttachCoordinatedParticiple(context, k);
        return RenderGerundConstruction(context, k);
    case 21:
        if (ReadingFeature(context, k, Reading::V, 2) == '9')
            return Take(s.fusedConstructionVerb, k);
        return Take(s.toConstructionVerb, k);
    case 22:
        return Take(s.recentPastVerb, k);
    case 23:
        return Take(s.recentPastLink, k);
    case 24:
        // The rule runs while both fields are still set. Afterwards those left of the head are
        // dropped, and those at or behind it remain for code 31.
        RenderPeriphrasticConstructions(context, k);
        if (s.recentPastVerb != 0 && s.recentPastVerb < s.headVerb)
            s.recentPastVerb = 0;
        if (s.toConstructionVerb != 0 && s.toConstructionVerb < s.headVerb)
            s.toConstructionVerb = 0;
        return;
    case 25:
        Take(s.predicateAdjective, k);
        return AttachPredicateAdjective(context, k);
    case 26:
        Take(s.droppedWord, k);
        // The fields are only read, so a pending participle can still be attached by a later code.
        s.mainVerbItem =
            FirstSet({&s.participleItem, &s.pendingParticiple, &s.haveAuxItem, &s.beAuxItem});
        return;
    case 27:
        // The bound keeps both look-backs inside the chunk: haveAuxItem 3 reads positions 2 and 1.
        if (s.haveAuxItem > 2 &&
            ReadingFeatureD1(context, static_cast<P>(s.haveAuxItem - 1)) == 'y' &&
            ReadingFeature(context, static_cast<P>(s.haveAuxItem - 2), Reading::M, 1) == 'k')
            return FinishFiniteVerb(context, k);
        s.headVerb = static_cast<P>(k - 1);
        return MarkGroupB(context, k);
    case 28:
        return FinishFiniteVerb(context, k);
    case 29:
        return Take(s.conjunctionItem, k);
    case 30:
        return RenderGerundConstruction(context, k);
    case 31:
        // One position is chosen by list order, but all three fields are cleared below, so the
        // ones passed over are given up too.
        s.verbItem = FirstSet({&s.toConstructionVerb, &s.fusedConstructionVerb, &s.recentPastVerb});
        s.toConstructionVerb = 0;
        s.fusedConstructionVerb = 0;
        s.recentPastVerb = 0;
        // Without a conjunction any verb found passes, since its position exceeds 0; if none was
        // found, 0 > 0 fails and nothing is rendered.
        if (s.verbItem > s.conjunctionItem)
            RenderFiniteVerb(context, k);
        return;
    default:
        // 5, 7, 15 and codes outside 2 to 31 do nothing.
        return;
    }
}

} // namespace fexlat
