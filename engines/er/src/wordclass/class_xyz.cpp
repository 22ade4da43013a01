// The handler of the words of class 'x', 'y' and 'z': it chooses the word's
// left context item, skipping adverbs, some conjunctions and quotes, and runs
// the rule chain of the word's class, which ends in exactly one reading.
#include "code_positions.h"
#include "platform/oem_literal.h"
#include "wordclass/handlers.h"
#include "wordclass/text_operations.h"
#include "wordclass/xyz_readings.h"
#include "wordclass/xyz_rules.h"

#include <cstring>

namespace erxlat {

namespace {

// Turns the outcome of a row into the call that carries it out. Done needs no further work, and
// RunXyzChain deals with NextRow and Chain before it gets here.
void Apply(XyzView &v, Outcome outcome) {
    switch (outcome) {
    case Outcome::Finite:
        TakeFiniteReading(v.context, v.lastVerbItem, v.w);
        break;
    case Outcome::ZFinite:
        TakeZFiniteReading(v.context, v.lastVerbItem, v.w, v.left.data());
        break;
    case Outcome::NonVerb:
        TakeNonVerbReading(v.context, v.w);
        break;
    case Outcome::Coordinated:
        TakeCoordinatedVerbReading(v.context, v.lastVerbItem, v.w);
        break;
    case Outcome::Defer:
        DeferReading(v.context, v.w);
        break;
    case Outcome::AttributeE:
        TakeAttributeReading(v.context, v.w, 'e');
        break;
    case Outcome::AttributeA:
        TakeAttributeReading(v.context, v.w, 'a');
        break;
    case Outcome::AttributeOfPrevious:
        // Passes on the class letter of the item before the left context, where the two cases
        // above pass a fixed 'e' or 'a'.
        TakeAttributeReading(v.context, v.w, static_cast<char>(v.C(v.l - 1, kCodeClass)));
        break;
    case Outcome::Participle:
        JoinAsParticiple(v.context, v.lastVerbItem, v.w);
        break;
    case Outcome::MainVerb:
        JoinAsMainVerb(v.context, v.lastVerbItem, v.w);
        break;
    case Outcome::Done:
    case Outcome::NextRow:
    case Outcome::Chain:
        break;
    }
}

// Steps 1 to 9: L, or a reading straight away (then false).
bool ChooseLeftContext(XyzView &v) {
    // Starts at the word before w and moves l left over items that should not count as context.
    // True means that l and left are set for the rule chain; false means that a reading has
    // already been taken and no chain may run.
    const bool z = v.W(kCodeClass) == 'z';
    int &l = v.l;
    l = v.w - 1;
    if (l >= 1) {
        if (v.C(l, kCodeClass) == 'd') {
            // With l = 1 the item before is only the sentinel, so the check for a preceding 'v' or
            // 'i' is left out. The code is copied before the reading because TakeZFiniteReading
            // receives it.
            if (v.C(l, 4) == 't' && (l < 2 || !In(v.C(l - 1, kCodeClass), "vi"))) {
                std::memcpy(v.left.data(), ReadItem(v.context, l).code, kCodeLength);
                if (z)
                    TakeZFiniteReading(v.context, v.lastVerbItem, v.w, v.left.data());
                else
                    TakeFiniteReading(v.context, v.lastVerbItem, v.w);
                return false;
            }
            // Adverbs with feature 'j' or 'б' escape the early readings below. The 'j' ones are
            // still skipped by the later 'd' test, whereas 'б' stays as context.
            if (v.C(l, kCodeFeature) != 'j' && v.C(l, kCodeFeature) != platform::oem866("б")[0]) {
                if (In(v.C(l, 4), "cvk") || v.C(l, kCodeFeature) == '1') {
                    if (z)
                        TakeAttributeReading(v.context, v.w, 'a');
                    else
                        TakeNonVerbReading(v.context, v.w);
                    return false;
                }
                --l;
            }
        } else if (v.C(l, kCodeClass) == 'f' && l >= 2 && v.C(l - 1, kCodeClass) == 'c') {
            // Stops on the 'c' so that the next step can judge it. For an 'x' at w = 6 with 'f' at
            // 5 and 'c' with feature 'c' at 4, l goes 5, 4, 3; a 'd' at 3 without feature 'б' then
            // moves it to 2.
            --l;
        }
    }
    if (l >= 1 && !z && v.C(l, kCodeClass) == 'c' && v.C(l, kCodeFeature) == 'c')
        --l;
    if (l >= 1 && v.C(l, kCodeClass) == 'd' && v.C(l, kCodeFeature) != platform::oem866("б")[0])
        --l;
    if (l >= 1 && v.C(l, kCodeFeature) == platform::oem866("и")[0] && v.C(l, 4) == 's' && z &&
        v.C(l - 1, kCodeClass) == 'j' && v.C(l - 1, kCodeFeature) == platform::oem866("и")[0]) {
        // Changes the item itself and not just the choice of context: the skipped word is an
        // adverb from here on.
        SetCodeAt(v.context, l, kCodeClass, 'd');
        SelectVariantsByParadigm(v.context, l, 31001, 32001, ' ');
        --l;
    }
    if (l == v.s && z && v.Next(kCodeClass) == 'v' && v.Next(kCodeFeature) == '1') {
        TakeAttributeReading(v.context, v.w, 'e');
        return false;
    }
    // An adverb between commas is skipped.
    if (l >= 4 && v.C(l, kCodeClass) == ',' && v.C(l - 1, kCodeClass) == 'd' &&
        v.C(l - 2, kCodeClass) == ',')
        l -= 3;
    else if (l == v.s + 2 && v.C(l, kCodeClass) == ',' && v.C(l - 1, kCodeClass) == 'd')
        l = v.s;
    // Needs no lower bound, since the sentinel's class is '0' and never matches. Only one quote is
    // skipped.
    if (v.C(l, kCodeClass) == '"')
        --l;
    std::memcpy(v.left.data(), ReadItem(v.context, l).code, kCodeLength);
    return true;
}

} // namespace

// Takes the first row whose condition holds. NextRow resumes the search after that row, but Chain
// hands over for good: if the sub-chain matches nothing, the rows left in this chain are not
// tried.
void RunXyzChain(XyzView &view, XyzChain chain) {
    for (const XyzRow &row : chain) {
        if (!row.when(view))
            continue;
        const Outcome outcome = row.then(view);
        if (outcome == Outcome::NextRow)
            continue;
        if (outcome == Outcome::Chain) {
            if (row.chain != nullptr)
                RunXyzChain(view, *row.chain);
            return;
        }
        Apply(view, outcome);
        return;
    }
}

void HandleClassXYZ(TranslationContext &context, std::int16_t &lastVerbItem, int i,
                    int clauseStart) {
    // Both the context choice and the chains may write to the item, so a number outside the chunk
    // is turned away first.
    if (!InChunk(context, i))
        return;
    XyzView view{context, lastVerbItem};
    view.w = i;
    view.s = clauseStart;
    if (!ChooseLeftContext(view))
        return;
    if (view.W(kCodeClass) == 'z')
        RunZChain(view);
    else
        RunXYChain(view);
}

} // namespace erxlat
