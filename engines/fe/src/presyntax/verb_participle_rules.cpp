// The participle of a compound tense and the predicate adjective attached to their auxiliary:
// whether the word after a be-auxiliary is a participle or an adjective, the readings the
// members keep, the tense codes they take, the English auxiliary and participle forms, and the
// words between the members brought to their English places.
#include "verb_group_rules.h"

#include "agreement.h"
#include "drop_readings.h"
#include "fe_context.h"
#include "homonyms/homonym_standins.h"
#include "items.h"
#include "keep_readings.h"
#include "noun_group_extent.h"
#include "readings.h"
#include "verb_groups.h"
#include "verb_tense_rules.h"

#include <cstring>

namespace fexlat {
namespace {

using P = std::int16_t;
using presyntax::CodeAt;
using presyntax::Count;
using presyntax::InSet;
using presyntax::ItemAt;
using presyntax::SetCodeAt;

constexpr char kSeparators[] = "//-,c|";

// The have-auxiliary wins when both are set, and 0 means there is none. The result is a copy, so
// it has to be fetched again after a call that can move Terms.
P Aux(const VerbGroupState &s) {
    return s.haveAuxItem != 0 ? s.haveAuxItem : s.beAuxItem;
}

unsigned char Feature(TranslationContext &context, P p, Reading reading, int j) {
    return ReadingFeature(context, p, reading, static_cast<P>(j));
}

bool Has(TranslationContext &context, P p, Reading reading) {
    return HasReading(context, p, reading) != 0;
}

// The form code of the first part of the auxiliary's first variant.
P FirstFormCode(TranslationContext &context, P a) {
    const presyntax::Term *term = ItemAt(context, a);
    const feframework::VariantPart *part = term == nullptr ? nullptr : term->GetVariantPart(0, 0);
    return part == nullptr ? P{0} : part->formCode;
}

// The pending participle goes once its participle is attached; the group then has one taken.
void DropPendingParticiple(TranslationContext &context, P &cursor) {
    // Whether a participle was pending is noted first, because the removal clears the member.
    VerbGroupState &s = context.presyntax.verbGroup;
    const bool wasSet = s.pendingParticiple != 0;
    if (wasSet)
        RemoveVerbGroupItem(context, s.pendingParticiple, cursor);
    if (wasSet || s.participleTaken != 0)
        s.participleTaken = 1;
}

// Signs that the word after a be-auxiliary is its participle, not a predicate adjective.
bool ParticipleSigns(TranslationContext &context, P a, P e, P after) {
    if (a > 1 && Feature(context, static_cast<P>(a - 1), Reading::M, 1) == 'a' &&
        GovernsComplement(context, e, 'e', 'a', 1) != 0)
        return true;
    // A separator followed by a word with an unambiguous E reading counts as a list of
    // participles, so e is taken as one too.
    const P next = static_cast<P>(e + 1);
    if (next < Count(context) && InSet(kSeparators, CodeAt(context, next, 1)) &&
        Has(context, static_cast<P>(e + 2), Reading::E) &&
        presyntax::IsUnambiguous(context, static_cast<P>(e + 2)))
        return true;
    // Here after is the first item past the words with a D reading. P feature 1 of 'e' or 'd'
    // settles it at once; for other values both complement checks on e must come back 0.
    if (Has(context, after, Reading::P)) {
        const unsigned char p1 = Feature(context, after, Reading::P, 1);
        if (p1 == 'e' || p1 == 'd')
            return true;
        if (GovernsComplement(context, e, 'a', after, 0) == 0 &&
            CheckComplementFrame(context, e, 'a', 0, 0) == 0)
            return true;
    }
    return false;
}

// A word "soit": the French text of the item as written.
bool IsSoit(TranslationContext &context, P p) {
    const presyntax::Term *term = ItemAt(context, p);
    return term != nullptr && std::strcmp(presyntax::SourceText(*term), "soit") == 0;
}

} // namespace

// The correlative "soit ..., soit ..." before adjectives: a «soit» followed by an adjective,
// with a second one after a comma further on, or the second of the pair after its comma.
int MatchSoitSoit(TranslationContext &context, P x) {
    const P count = Count(context);
    if (!IsSoit(context, x) || x >= count || !Has(context, static_cast<P>(x + 1), Reading::A))
        return 0;
    // The shortest pair sets the start at x + 4. With «soit» at 3, an adjective at 4, a comma at
    // 5, «soit» at 6 and an adjective at 7, x = 3 matches at i = 7. Asked about x = 6, the
    // backward loop matches at k = 4. The forward loop stops before the last item of the list.
    for (P i = static_cast<P>(x + 4); i < count; ++i)
        if (CodeAt(context, static_cast<P>(i - 2), 1) == ',' &&
            IsSoit(context, static_cast<P>(i - 1)) && Has(context, i, Reading::A))
            return 1;
    if (x > 1 && CodeAt(context, static_cast<P>(x - 1), 1) == ',')
        for (P k = static_cast<P>(x - 2); k >= 2; --k)
            if (IsSoit(context, static_cast<P>(k - 1)) && Has(context, k, Reading::A))
                return 1;
    return 0;
}

// The comma matters only when an earlier member was attached and the comma stands right before e.
// The scan then goes back from the auxiliary to the nearest comma and refuses only if the word
// before that comma has class EE or EF. An item with none of the listed readings ends the scan in
// favour of attaching.
P CanAttachAfterComma(TranslationContext &context, P a, P e) {
    const VerbGroupState &s = context.presyntax.verbGroup;
    if ((s.previousAdjective == 0 && s.previousParticiple == 0) || e <= 1 ||
        CodeAt(context, static_cast<P>(e - 1), 1) != ',')
        return 1;
    for (P i = static_cast<P>(a - 1); i >= 1; --i) {
        if (CodeAt(context, i, 1) == ',')
            return i > 1 && HasClassEEOrEF(context, static_cast<P>(i - 1)) != 0 ? 0 : 1;
        bool word = false;
        for (Reading r :
             {Reading::D, Reading::M, Reading::K, Reading::N, Reading::A, Reading::T, Reading::S})
            word = word || Has(context, i, r);
        if (!word)
            return 1;
    }
    return 1;
}

// Returns 1 only when e was attached as a participle. It also returns 0 when e turned out to be an
// adjective, which AttachPredicateAdjective has then handled in full, so the caller must not
// gather or join the members again.
P AttachParticiple(TranslationContext &context, P &cursor) {
    VerbGroupState &s = context.presyntax.verbGroup;
    const P a = Aux(s);
    const P e = s.participleItem;
    if (ItemAt(context, a) == nullptr || ItemAt(context, e) == nullptr)
        return 0;
    if (s.verbItem == a)
        s.verbItem = 0;
    if (CanAttachAfterComma(context, a, e) == 0)
        return 0;
    KeepReadingV(context, a);
    P after = static_cast<P>(e + 1);
    while (after < Count(context) && Has(context, after, Reading::D))
        ++after;
    // Every condition must hold for the adjective. Among them, the auxiliary must be a
    // be-auxiliary not marked pronominal (place 26 's', as ApplyCliticPronoun sets it), and if
    // words stand between the two, the one right before e must have no D reading. One sign from
    // ParticipleSigns is enough to keep the participle.
    const bool adjective =
        Has(context, e, Reading::A) &&
        (a < 3 || Feature(context, static_cast<P>(a - 1), Reading::M, 1) != 'q' ||
         Feature(context, static_cast<P>(a - 2), Reading::M, 1) != 'j') &&
        (e - 1 <= a || !Has(context, static_cast<P>(e - 1), Reading::D)) &&
        Feature(context, e, Reading::E, 4) != '0' && s.beAuxItem != 0 &&
        !InSet("b9", CodeAt(context, e, 12)) && CodeAt(context, a, 26) != 's' &&
        after <= Count(context) && !ParticipleSigns(context, a, e, after);
    if (adjective) {
        KeepReadingA(context, e);
        s.predicateAdjective = e;
        // The word changes its role in the group, so it must not stay recorded as a participle
        // while the adjective is attached.
        s.participleItem = 0;
        AttachPredicateAdjective(context, cursor);
        return 0;
    }
    KeepReadingE(context, e);
    presyntax::Term &participle = *ItemAt(context, e);
    if (CodeAt(context, a, 28) == 'N' && InSet("-W", CodeAt(context, e, 25)))
        participle.KeepVariantsWithMarker("|");
    // Only a blank is filled in, so a mark set earlier at place 27 survives.
    if (CodeAt(context, a, 27) == ' ')
        SetCodeAt(context, a, 27, 'e');
    if (e > 1) {
        // The old place 4 is saved at place 5 before the auxiliary's code overwrites it; in the
        // other order it would be lost.
        SetCodeAt(context, e, 5, CodeAt(context, e, 4));
        SetCodeAt(context, e, 4, CodeAt(context, a, 4));
    }
    RenderAuxiliaryAndParticiple(context, s.pendingParticiple, a, e, FirstFormCode(context, a),
                                 cursor);
    // Rendering can move the items, so both are read from the state again instead of from a and e.
    // Place 4 is then copied once more, unless the auxiliary has '-' at place 2.
    const P aux = Aux(s);
    if (s.participleItem != 0 && aux != 0 && CodeAt(context, aux, 2) != '-')
        SetCodeAt(context, s.participleItem, 4, CodeAt(context, aux, 4));
    return 1;
}

P AttachAuxiliaryParticiple(TranslationContext &context, P &cursor) {
    VerbGroupState &s = context.presyntax.verbGroup;
    if (Aux(s) == 0 || AttachParticiple(context, cursor) == 0)
        return 0;
    // The pending participle is dropped only now because AttachParticiple still passes its
    // position to the rendering.
    DropPendingParticiple(context, cursor);
    // Without a conjunction, the words between auxiliary and participle are gathered. With one,
    // gathering starts at the conjunction, unless an earlier participle exists to be joined with
    // this one.
    if (s.conjunctionItem == 0) {
        P from = Aux(s);
        GatherVerbGroupInserts(context, from, s.participleItem, cursor, 1);
    } else if (s.previousParticiple == 0) {
        GatherVerbGroupInserts(context, s.conjunctionItem, s.participleItem, cursor, 1);
    } else {
        JoinCoordinatedItems(context, s.previousParticiple, s.conjunctionItem, s.participleItem,
                             cursor);
    }
    s.previousParticiple = s.participleItem;
    return 1;
}

// Attaches without weighing an adjective reading or a comma. The participle gets '0' at place 4
// instead of the auxiliary's code, the form code is fixed at 1, and the auxiliary becomes the head
// of the group.
void AttachParticipleAfterAux(TranslationContext &context, P &cursor) {
    VerbGroupState &s = context.presyntax.verbGroup;
    P aux = Aux(s);
    const P participle = s.participleItem;
    if (ItemAt(context, aux) == nullptr || ItemAt(context, participle) == nullptr)
        return;
    KeepReadingV(context, aux);
    KeepReadingE(context, participle);
    if (CodeAt(context, aux, 27) == ' ')
        SetCodeAt(context, aux, 27, 'e');
    SetCodeAt(context, participle, 5, CodeAt(context, participle, 4));
    SetCodeAt(context, participle, 4, '0');
    RenderAuxiliaryAndParticiple(context, s.pendingParticiple, aux, participle, 1, cursor);
    DropPendingParticiple(context, cursor);
    // The auxiliary and the participle may have moved on by one (a part inserted in front).
    aux = Aux(s);
    s.headVerb = aux;
    P from = s.conjunctionItem != 0 ? s.conjunctionItem : aux;
    GatherVerbGroupInserts(context, from, s.participleItem, cursor, 1);
    s.previousParticiple = s.participleItem;
}

void AttachCoordinatedParticiple(TranslationContext &context, P &cursor) {
    VerbGroupState &s = context.presyntax.verbGroup;
    const P a = Aux(s);
    const P e = s.participleItem;
    if (ItemAt(context, a) == nullptr || ItemAt(context, e) == nullptr)
        return;
    KeepReadingE(context, e);
    SetCodeAt(context, a, 27, 'e');
    // After a word whose K feature 1 is 'i', the participle keeps its own codes at places 4 and 5.
    if (e > 1 && Feature(context, static_cast<P>(e - 1), Reading::K, 1) != 'i') {
        SetCodeAt(context, e, 5, CodeAt(context, e, 4));
        SetCodeAt(context, e, 4, CodeAt(context, a, 4));
    }
    RenderAuxiliaryAndParticiple(context, s.pendingParticiple, a, e, FirstFormCode(context, a),
                                 cursor);
    DropPendingParticiple(context, cursor);
    if (s.conjunctionItem != 0 && s.previousParticiple != 0) {
        JoinCoordinatedItems(context, s.previousParticiple, s.conjunctionItem, s.participleItem,
                             cursor);
    } else {
        P from = s.conjunctionItem != 0 ? s.conjunctionItem : Aux(s);
        GatherVerbGroupInserts(context, from, s.participleItem, cursor, 1);
    }
    s.previousParticiple = s.participleItem;
}

// Three cases decide which verb the adjective hangs on: a have-auxiliary with a pending
// participle, a have-auxiliary alone, or a be-auxiliary. The position j is read from the state
// again after each call that may move Terms.
void AttachPredicateAdjective(TranslationContext &context, P &cursor) {
    VerbGroupState &s = context.presyntax.verbGroup;
    P j = s.predicateAdjective;
    if (ItemAt(context, j) == nullptr)
        return;
    const auto headOnVerb = [&] {
        if (s.verbItem != 0 && Feature(context, s.verbItem, Reading::V, 0) == '0')
            s.headVerb = s.verbItem;
    };
    if (s.beAuxItem == 0 && s.pendingParticiple != 0 && s.haveAuxItem != 0) {
        // "a été content": the pending participle of «être» takes the auxiliary first.
        s.participleItem = s.pendingParticiple;
        s.verbItem = s.pendingParticiple;
        // The pending member must be cleared before the call. It names the same item as
        // participleItem, and DropPendingParticiple would otherwise remove the participle just
        // attached. For the same reason that function does not set participleTaken here, so it is
        // set below. As beAuxItem is 0, AttachParticiple cannot choose the adjective and call back
        // into this function.
        s.pendingParticiple = 0;
        AttachAuxiliaryParticiple(context, cursor);
        j = s.predicateAdjective;
        if (CheckSubjectVerbAgreement(context, j, s.haveAuxItem) == 0)
            return;
        s.verbItem = s.participleItem;
        s.participleTaken = 1;
    } else if (s.beAuxItem == 0) {
        // Agreement with the auxiliary is asked for only once a participle has been taken.
        if (s.participleTaken != 0 && s.haveAuxItem != 0 &&
            CheckSubjectVerbAgreement(context, j, s.haveAuxItem) == 0)
            return;
        s.verbItem = s.haveAuxItem;
    } else {
        if (MatchSoitSoit(context, s.beAuxItem) != 0)
            return;
        s.verbItem = s.beAuxItem;
        // The verb is rendered with the first adjective only; a later one in the same group finds
        // previousAdjective set.
        if (s.previousAdjective == 0)
            RenderFiniteVerb(context, cursor);
        j = s.predicateAdjective;
        P last = 0;
        const P groupHead = FindNounGroupExtent(context, j, 0, last);
        // The adjective is not a predicate if a noun reading follows directly, if its noun group
        // reaches beyond it, or if it disagrees with the verb or with the previous adjective. The
        // verb may already be rendered by then, so it can still become the head.
        const bool notPredicate =
            Has(context, static_cast<P>(j + 1), Reading::N) || (groupHead != 0 && j < last) ||
            (Feature(context, j, Reading::A, 3) == '2' && Has(context, j, Reading::D)) ||
            CheckSubjectVerbAgreement(context, j, s.verbItem) == 0 ||
            (s.previousAdjective != 0 &&
             CheckAgreement(context, j, 0, s.previousAdjective, 'a', 0) == 0);
        if (notPredicate) {
            headOnVerb();
            return;
        }
    }
    if (s.verbItem != 0 && CodeAt(context, s.verbItem, 27) == ' ')
        SetCodeAt(context, s.verbItem, 27, 'a');
    DropReadingV(context, j);
    DropReadingD(context, j);
    KeepReadingA(context, j);
    if (j > 1 && Feature(context, static_cast<P>(j - 1), Reading::K, 1) != 'i') {
        // The codes move up one place at a time, last one first. With 'x' at place 4, 'y' at 5 and
        // 'z' at the verb's place 4, the adjective ends with 'y' at 26, 'x' at 5 and 'z' at 4.
        SetCodeAt(context, j, 26, CodeAt(context, j, 5));
        SetCodeAt(context, j, 5, CodeAt(context, j, 4));
        SetCodeAt(context, j, 4, CodeAt(context, s.verbItem, 4));
        SetCodeAt(context, j, 6, 'b');
    }
    if (s.conjunctionItem != 0 && s.previousAdjective != 0)
        JoinCoordinatedItems(context, s.previousAdjective, s.conjunctionItem, s.predicateAdjective,
                             cursor);
    // This is tested afresh after the join, so a conjunction still recorded is the start for
    // gathering; otherwise it is the verb.
    if (s.conjunctionItem != 0)
        GatherVerbGroupInserts(context, s.conjunctionItem, s.predicateAdjective, cursor, 1);
    else if (s.verbItem != 0)
        GatherVerbGroupInserts(context, s.verbItem, s.predicateAdjective, cursor, 1);
    s.previousAdjective = s.predicateAdjective;
    // A later coordinated member should join this adjective, not a participle from before it.
    s.previousParticiple = 0;
    headOnVerb();
}

void MarkGroupB(TranslationContext &context, P &cursor) {
    VerbGroupState &s = context.presyntax.verbGroup;
    SetCodeAt(context, s.mainVerbItem, 19, 'B');
    RemoveVerbGroupItem(context, s.droppedWord, cursor);
    // A pending participle takes precedence over one already recorded. It is moved and cleared
    // first, so that attaching it does not also drop it. With neither present, the main verb is
    // rendered as a finite verb.
    if (s.pendingParticiple != 0) {
        s.participleItem = s.pendingParticiple;
        s.pendingParticiple = 0;
        AttachAuxiliaryParticiple(context, cursor);
    } else if (s.participleItem != 0) {
        AttachAuxiliaryParticiple(context, cursor);
    } else {
        s.verbItem = s.mainVerbItem;
        RenderFiniteVerb(context, cursor);
    }
    // This refers to the state member itself, so the start is the member that ShiftVerbGroupState
    // keeps right while Terms move. A conjunction comes before a participle, and the main verb is
    // the fallback.
    P &from = s.conjunctionItem != 0  ? s.conjunctionItem
              : s.participleItem != 0 ? s.participleItem
                                      : s.mainVerbItem;
    GatherVerbGroupInserts(context, from, s.headVerb, cursor, 0);
}

} // namespace fexlat
