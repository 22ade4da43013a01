// The late reading adjustments.
#include "late_readings.h"

#include "data_files.h"
#include "fe_context.h"
#include "group_table.h"
#include "items.h"
#include "keep_readings.h"
#include "readings.h"

namespace fexlat {

using presyntax::CodeAt;
using presyntax::Count;
using presyntax::InSet;
using presyntax::IsUnambiguous;
using presyntax::ItemAt;
using presyntax::SetCodeAt;
using presyntax::Term;

namespace {

using P = std::int16_t;

constexpr unsigned char kVerbLike = 0xE4;
constexpr unsigned char kAuxiliaryBe = 0xEE;
constexpr unsigned char kAuxiliaryHave = 0xEF;
// The adverb markers that an adverb of degree no longer needs once its group is formed.
constexpr char kAdverbMarkers[][2] = {{'{', 0}, {'\xA2', 0}, {'\xA3', 0}, {'\xA4', 0}};
// Items that may join two coordinated participles.
constexpr char kSeparators[] = "//-,c|";

void StripFirstPart(Term &term) {
    term.StripLeadingMarker(term.GetVariantPart(0, 0));
}

bool HasVerbOrParticiple(TranslationContext &context, P j) {
    return HasReadingV(context, j) != 0 || HasReadingE(context, j) != 0;
}

// The auxiliary at a hands its marks to the verbs and participles that follow it (over the
// pronouns and particles between) and leaves the list and its group.
void TransferAuxiliary(TranslationContext &context, P a) {
    // Items with an M or K reading are passed over until one can take the marks, but an item whose
    // code 1 is already 'v' stops the walk even if it has such a reading. The strict comparison
    // with Count keeps the last item out, here and in the loop below.
    P j = static_cast<P>(a + 1);
    while (j < Count(context) && CodeAt(context, j, 1) != 'v' &&
           (HasReadingM(context, j) != 0 || HasReadingK(context, j) != 0))
        ++j;
    // In this frame a participle keeps its own code 1, unless its code 2 is one of the two
    // auxiliary values. The frame needs an item before the auxiliary, so it cannot hold at item 1.
    const bool passiveFrame = a >= 2 && HasClassEFOrPV(context, static_cast<P>(a - 1)) != 0 &&
                              HasClassEE(context, a) != 0;
    const unsigned char v0 = ReadingFeatureV0(context, a);
    const unsigned char participleClass = v0 == '1' ? 'y' : v0 == '0' ? 'b' : 'v';
    while (j < Count(context) && HasVerbOrParticiple(context, j)) {
        SetCodeAt(context, j, 28, CodeAt(context, a, 28));
        SetCodeAt(context, j, 18, CodeAt(context, a, 18));
        // Code 25 keeps the auxiliary's code 1 after that item is gone; AdjustLateReadings tests
        // it later in its walk.
        SetCodeAt(context, j, 25, CodeAt(context, a, 1));
        const unsigned char second = CodeAt(context, j, 2);
        if (second == kAuxiliaryHave || second == kAuxiliaryBe)
            SetCodeAt(context, j, 1, second);
        else if (HasReadingE(context, j) != 0 && !passiveFrame)
            SetCodeAt(context, j, 1, participleClass);
        // The participle after a separator gets the same marks if codes 4 and 5 agree. The test on
        // j + 1 guarantees that next is in the list, but when next is the last item the loop
        // condition ends the transfer before changing it.
        const P next = static_cast<P>(j + 2);
        if (j + 1 < Count(context) && InSet(kSeparators, CodeAt(context, j + 1, 1)) &&
            HasVerbOrParticiple(context, next) &&
            CodeAt(context, j, 4) == CodeAt(context, next, 4) &&
            CodeAt(context, j, 5) == CodeAt(context, next, 5)) {
            j = next;
            continue;
        }
        break;
    }
    // Removal must come last: the loop still reads codes from a, and the items behind it move once
    // it is gone.
    RemoveItemFromGroups(context, a);
}

} // namespace

void AdjustLateReadings(TranslationContext &context) {
    const P adjectiveBase = Tables().bounds.adjBase;
    const P verbBase = Tables().bounds.verbBase;
    // Count is read again on each turn because a transfer shortens the list.
    for (P i = 1; i <= Count(context); ++i) {
        Term *term = ItemAt(context, i);
        if (term == nullptr)
            break;
        const unsigned char first = CodeAt(context, i, 1);
        const bool verbLike = first == 'x' && CodeAt(context, i, 2) == kVerbLike;
        if (verbLike && CodeAt(context, i, 5) == '0') {
            SetCodeAt(context, i, 1, 'v');
            SetCodeAt(context, i, 2, '0');
        }
        if (IsUnambiguous(context, i) && ReadingFeatureD0(context, i) == 'e')
            term->DropVariantsByParadigm(adjectiveBase, verbBase);
        // Codes are read afresh, since the step above may have turned 'x' into 'v'; both spellings
        // pass this test.
        if (InSet("lr", CodeAt(context, i, 6)) &&
            (InSet("evi", CodeAt(context, i, 1)) ||
             (CodeAt(context, i, 1) == 'x' && CodeAt(context, i, 2) == kVerbLike)))
            term->DropVariantsWithMarker("%");
        if (ReadingFeatureV(context, i, 2) == 'r') {
            term->DropVariantsWithMarker("%");
            const P at = ReadingOffsetV(context, i, 2);
            if (at >= 1 && at < feframework::kCodeAreaSize)
                term->codes[static_cast<std::size_t>(at)] = '6';
        }
        if (CodeAt(context, i, 2) == '-' && HasClassEEOrEF(context, i) != 0) {
            TransferAuxiliary(context, i);
            // Stepping back lets the next turn start at the item that moved into the auxiliary's
            // place. After a transfer at item 4, the rest of this turn handles item 3 once more
            // and the next turn begins at the new item 4.
            --i;
        }
        if (i > 0 && (HasClassEFOrPV(context, i) != 0 || HasClassEE(context, i) != 0) &&
            CodeAt(context, i, 5) == 'p')
            SetCodeAt(context, i, 5, '0');
        // After a transfer at item 1 the walk goes on at the new item 1.
        if (i == 0)
            continue;
        // After a transfer i names another item, so the pointer taken at the top no longer fits.
        term = ItemAt(context, i);
        // Of the corrections below, only those on codes 25 and 30 reach the last item.
        const bool beforeLast = i < Count(context);
        if (beforeLast && IsUnambiguous(context, i) && ReadingFeatureA3(context, i) == '2')
            SetCodeAt(context, i, 7, 'j');
        if (beforeLast && ReadingFeatureD0(context, i) == 'e') {
            for (const auto &marker : kAdverbMarkers)
                term->DropVariantsWithMarker(marker);
            for (int k = 0; k < 3; ++k)
                StripFirstPart(*term);
        }
        if (beforeLast && (HasReadingN(context, i) != 0 || HasReadingA(context, i) != 0))
            DropVariantsMarkedA1(context, i);
        if (beforeLast && (HasReadingH(context, i) != 0 || HasReadingN(context, i) != 0))
            StripFirstPart(*term);
        // Clearing code 16 together with the change means that a second visit after a transfer
        // finds nothing left to do.
        if (beforeLast && CodeAt(context, i, 16) == 'P' && HasReadingA(context, i) != 0) {
            SetCodeAt(context, i, 6, 'b');
            SetCodeAt(context, i, 16, '0');
        }
        if (CodeAt(context, i, 20) == 'v' && CodeAt(context, i, 25) == kAuxiliaryBe &&
            InSet("b9", CodeAt(context, i, 12)))
            SetCodeAt(context, i, 25, '0');
        // IsNameCandidate and IsLooseName ask for 'L' at code 30, so a noun blanked here fails
        // both.
        if (CodeAt(context, i, 3) == 'U' && HasReadingN(context, i) != 0)
            SetCodeAt(context, i, 30, ' ');
    }
}

} // namespace fexlat
