// The general chain of the words in -ing: which reading a word takes from
// what precedes it (a noun, a verb, a preposition, an adverb, a comma or
// conjunction) and what follows it, or whether it joins an earlier verb.
#include "wordclass/g_readings.h"
#include "wordclass/item_tests.h"

#include "code_positions.h"
#include "platform/oem_literal.h"

#include <cstring>

namespace erxlat {

namespace {

// Russian texts that replace the text of the item before the word. The first two go with the
// finite reading in kLeftWord; kAt goes with the noun readings there and in the last row of
// kOtherLeft.
constexpr auto kInsteadOf = platform::oem866("вместо того, чтобы#");
constexpr auto kWithout = platform::oem866("без того, чтобы#");
constexpr auto kAt = platform::oem866("при#");

using Reading = void (*)(GView &);

// These small functions fit the Take... readings to the action type of ItemRule, which passes an
// ItemView. Gv casts down without a check, so a table that uses them may be applied only to a view
// that really is a GView; Settle's parameter type ensures that here.
void Gerund(ItemView &v) {
    TakeGerundNounReading(Gv(v));
}
void Participle(ItemView &v) {
    TakeParticipleReading(Gv(v));
}
void NounOrParticiple(ItemView &v) {
    TakeNounOrParticipleReading(Gv(v));
}
void Verbal(ItemView &v) {
    TakeVerbalReading(Gv(v));
}
void Verbal1(ItemView &v) {
    TakeVerbalReading1(Gv(v));
}
void Verbal2(ItemView &v) {
    TakeVerbalReading2(Gv(v));
}
void Prepositional(ItemView &v) {
    TakePrepositionalGerundReading(Gv(v));
}
void Finite(ItemView &v) {
    TakeFiniteVerbReading(Gv(v));
}
void Adverbial(ItemView &v) {
    TakeAdverbialParticipleReading(Gv(v));
}
void FiniteAfterPrev(ItemView &v) {
    // P is shared clause state, not an argument, so it is moved to the item directly before the
    // word first. Otherwise the finite reading would start with whatever P an earlier step left.
    Gv(v).SetP(v.i - 1);
    Finite(v);
}

// The word as a verbal noun of kind 'g' or 'n'.
void AsVerbalNoun(ItemView &v, int k) {
    // Narrows item k to the paradigm range 0 to 300, then adopts its secondary code. The class is
    // written last, so the item ends as 'n' whatever code the adoption gave it. The feature is
    // left to the caller, and both callers set it to 'g' or 'n' right afterwards.
    Gv(v).Keep(k, 0, 300);
    AdoptSecondaryCode(v.context, k);
    v.Set(k, kCodeClass, 'n');
}

int P(const ItemView &v) {
    // Read from the workspace on each call, so a SetP in one rule changes what the conditions
    // tested after it see.
    return Gv(v).P();
}
unsigned char Pc(const ItemView &v, int offset, int pos) {
    // The offset counts from P, not from the word. With the word at 6, a 'd' at 5 and P moved on
    // to 4, Pc(v, -1, pos) reads item 3 while Prev(pos) still reads item 5.
    return v.C(P(v) + offset, pos);
}

constexpr auto kEndings = platform::oem866("iгл");
constexpr auto kNounCases = platform::oem866("pxiг");

// The word after a 'c' conjunction and the -ing word after it.
void CoordinatedIng(ItemView &v, bool participle) {
    // The callers have already checked that item i + 1 is the 'c' and item i + 2 a 'g', so nothing
    // is tested here. With the word at 5 the item changed is 7.
    const int k = v.i + 2;
    if (participle) {
        // Features 'f' and '3' take the paradigm range 300 to 400. Other words take 400 to 800,
        // and only these need their group markers resolved. Both end as class 'a'.
        if (In(v.At(2, kCodeFeature), "f3")) {
            Gv(v).Keep(k, 300, 400);
        } else {
            Gv(v).Keep(k, 400, 800);
            ResolveGroupMarkers(v.context, k, '1');
        }
        v.Set(k, kCodeClass, 'a');
    } else {
        // The same steps as AsVerbalNoun, with the feature fixed to 'g'.
        Gv(v).Keep(k, 0, 300);
        AdoptSecondaryCode(v.context, k);
        v.Set(k, kCodeClass, 'n');
        v.Set(k, kCodeFeature, 'g');
    }
}

// Table C: a modifier or noun before the word.
constexpr ItemRule kTableC[] = {
    {RULE_IF(In(v.Next(kCodeClass), "nxy") ||
             (v.Next(kCodeFeature) == '8' && v.At(2, kCodeClass) != 'n')),
     RULE_DO(if (In(v.X(kCodeFeature), "f3") || v.X(6) == 'u') Participle(v);
             else if (v.X(11) == 't') NounOrParticiple(v);
             else if (In(Pc(v, 0, kCodeClass), "as") && v.X(11) == 'r' && v.X(8) != 's')
                 NounOrParticiple(v);
             else if (v.Next(kCodeClass) == 'z') NounOrParticiple(v);
             else if (HasNounMarks(v.context, v.i + 1) != 0) NounOrParticiple(v);
             else Participle(v);)},
    {RULE_IF(v.Next(kCodeFeature) == '8'),
     RULE_DO(v.Set(v.i + 1, kCodeClass, 'n'); v.Set(v.i + 1, kCodeFeature, '0');
             Gv(v).Keep(v.i + 1, 0, 300);
             if (In(v.Next(5), "8c") || In(v.Next(6), kEndings.data())) NounOrParticiple(v);
             else Participle(v);)},
    {RULE_IF(!In(v.Next(kCodeClass), "ae")), &NounOrParticiple},
    {RULE_IF(In(v.At(2, kCodeClass), "pt.,")), &NounOrParticiple},
    {RULE_IF(true), &Participle},
};

// Table D: what follows the word.
constexpr ItemRule kTableD[] = {
    {RULE_IF(In(v.Next(kCodeClass), "tasnmzehxy0") ||
             v.Next(kCodeClass) == platform::oem866("п")[0]),
     RULE_DO(static constexpr auto kPrevMarks = platform::oem866("шybгaб");
             if (In(v.X(11), "ix") || (v.Next(kCodeClass) == 'm' && v.Next(6) == 'r'))
                 NounOrParticiple(v);
             else if (In(v.Prev(5), kPrevMarks.data()) || v.Prev(11) == platform::oem866("т")[0])
                 Adverbial(v);
             else if (v.Next(kCodeClass) == 'n' && v.Next(6) == 't' &&
                      (v.Next(5) == 'a' || v.Next(5) == platform::oem866("б")[0])) Verbal1(v);
             else if (HasNounMarks(v.context, v.i + 1) != 0) NounOrParticiple(v);
             else if (v.X(6) != 'k' || In(v.Prev(6), "px") || v.Prev(6) == platform::oem866("г")[0])
                 Verbal(v);
             else Adverbial(v);)},
    {RULE_IF(v.Next(kCodeClass) == '='),
     RULE_DO(if (In(v.X(4), "dymh")) Verbal2(v); else if (v.X(11) == 'i') Verbal1(v);
             else if (v.X(11) == 't') NounOrParticiple(v); else Verbal1(v);)},
    {RULE_IF(v.Next(kCodeClass) == 'p'),
     RULE_DO(if (v.X(11) == 't' || (v.Next(4) == 'h' && !In(v.X(7), "fb"))) NounOrParticiple(v);
             else Verbal1(v);)},
    {RULE_IF(v.Next(kCodeClass) == 'j'),
     RULE_DO(if (v.X(9) == '0') NounOrParticiple(v); else Verbal(v);)},
    {RULE_IF(v.Next(kCodeClass) == 'c'),
     RULE_DO(
         if (v.At(2, kCodeClass) != 'g') NounOrParticiple(v); else if (v.At(3, kCodeClass) == 'n') {
             // The pattern is word, 'c', 'g', 'n': with the word at 5, the noun stands at 8. Both
             // -ing words then go before that noun, so both become participles.
             Participle(v);
             CoordinatedIng(v, true);
         } else {
             // No noun follows the second -ing word, so that word becomes a verbal noun, while the
             // first keeps the reading that leaves noun or participle open.
             NounOrParticiple(v);
             CoordinatedIng(v, false);
         })},
    {RULE_IF(v.Next(kCodeClass) == 'd'),
     RULE_DO(if (In(v.At(2, kCodeClass), ".:;,v!p")) Verbal1(v); else Verbal(v);)},
    {RULE_IF(v.Next(kCodeClass) == '0' && v.Next(kCodeFeature) == 'c'), &Verbal},
    {RULE_IF(v.X(kCodeFeature) == 'r'), &Verbal},
    {RULE_IF(true), RULE_DO(Gv(v).Keep(v.i, 0, 300); AdoptSecondaryCode(v.context, v.i);
                            v.Set(v.i, kCodeFeature, v.X(11) == 't' ? 'g' : 'n');
                            v.Set(v.i, kCodeClass, 'n'); Gv(v).Resolved('u'))},
};

bool NounFollows(const ItemView &v) {
    // A plain noun counts unless position 2 of its code is 'b'. An item with feature '8' counts
    // only when the item after it belongs to one of the listed classes, so that the '8' item
    // itself ends the group.
    return (v.Next(kCodeClass) == 'n' && v.Next(2) != 'b') ||
           (v.Next(kCodeFeature) == '8' && In(v.At(2, kCodeClass), ",.pvt;:0"));
}

// Table E: the fallback by what follows.
constexpr ItemRule kTableE[] = {
    {RULE_IF(v.X(kCodeFeature) == 'r'),
     RULE_DO(if (Pc(v, 0, kCodeClass) == 'm') Adverbial(v); else Gerund(v);)},
    {RULE_IF(NounFollows(v) && v.X(11) == 't'),
     RULE_DO(if ((v.X(6) == 'n' && In(v.Next(6), kNounCases.data())) || v.X(kCodeFeature) == 'f')
                 Participle(v);
             else if (v.Prev(kCodeClass) == 'c' || v.Next(6) == platform::oem866("л")[0])
                 NounOrParticiple(v);
             else Gerund(v);)},
    {RULE_IF(NounFollows(v)),
     RULE_DO(if (v.X(11) == 'r' && v.X(6) == 'k' && !In(v.Next(6), kNounCases.data())) Gerund(v);
             else Participle(v);)},
    {RULE_IF(v.Next(kCodeClass) == 'p' && In(v.Next(4), "hd")), &NounOrParticiple},
    {RULE_IF(In(v.Next(kCodeClass), "tashmez") || In(v.Next(kCodeFeature), "89")),
     RULE_DO(AsVerbalNoun(v, v.i); if (v.X(11) == 'i') v.Set(v.i, kCodeFeature, 'n'); else {
         // Reached when position 11 is not 'i'. The 'u' put in the resolved class is what a later
         // row of kLeftWord tests to give a word after a comma or conjunction the same 'g' noun
         // reading.
         v.Set(v.i, kCodeFeature, 'g');
         Gv(v).Resolved('u');
         if (v.Next(kCodeClass) == 'm' && v.Next(5) == 'm')
             v.Set(v.i + 1, 5, '0');
     })},
    {RULE_IF(v.Next(kCodeClass) == '0' && v.Next(kCodeFeature) == 'c'), &Verbal},
    {RULE_IF(v.Next(kCodeClass) == 'c'),
     RULE_DO(
         if (v.At(2, kCodeClass) != 'g') NounOrParticiple(v);
         else if (v.At(3, kCodeClass) != 'n' || v.At(3, kCodeSecondClass) == '.' ||
                  v.At(3, kCodeCaseMark) == 'L') {
             // Here the item after the second -ing word is not a usable noun: it is of another
             // class, or it is an 'n' with second class '.' or case mark 'L'. Both -ing words are
             // therefore taken as nouns.
             Gerund(v);
             CoordinatedIng(v, false);
         } else {
             // A usable noun follows the second -ing word, so both words become participles before
             // it.
             Participle(v);
             CoordinatedIng(v, true);
         })},
    {RULE_IF(v.Next(kCodeClass) == platform::oem866("п")[0] || v.Next(kCodeClass) == 'j' ||
             v.Next(kCodeClass) == 'm'),
     RULE_DO(if (v.X(9) == '0') NounOrParticiple(v); else Verbal(v);)},
    {RULE_IF(v.Next(kCodeClass) == 'x'), &Participle},
    {RULE_IF(true), &Verbal},
};

// The word joins the last verb, which carries the coordination mark.
void CoordinatedVerb(ItemView &v) {
    // Requires a last verb, since its code is the model for the word's new code. The row of
    // kLeftWord that calls this comes after those that handle !L0Coordinated, so l0 is above zero
    // here.
    GView &g = Gv(v);
    const int w = v.i;
    g.Keep(w, 400, 800);
    // The new code is built in the workspace buffer: first the whole code of the last verb, then
    // the features that CopyVerbFeatures takes for the word. The order matters, because the copy
    // of the last verb would wipe out features written earlier. The buffer must hold kCodeLength
    // characters plus the terminator.
    char *code = g.Ws().gVerbCode.data();
    std::memcpy(code, ReadItem(v.context, g.l0).code, kCodeLength);
    code[kCodeLength] = 0;
    CopyVerbFeatures(v.context, code, w);
    if (SentenceItem *it = WritableItem(v.context, w))
        std::memcpy(it->code, code, kCodeLength);
    // First of up to two adjustments of the form codes. When position 4 is '0', a second one by k
    // follows below, so the two together come to -18, -15, -14 or -11.
    AdjustGroupFormCodes(v.context, w, -19);
    // The word's commit at the end of the chain is the next sequence entry.
    AppendEntry(g.Ws().verbEntries, g.Ws().sequenceLength + 1);
    g.newLastVerb = static_cast<std::int16_t>(w);
    // The positions read from here on belong to the code just copied into the word, so they mostly
    // describe the earlier verb, not the word as it arrived.
    if (v.X(4) != '0') {
        v.Set(w, kCodeClass, 'i');
    } else {
        // Positions 3 and 2 pick the step: 'r' with 'e' gives 1, 'r' alone 4, 'e' alone 5, neither
        // 8. For example, 'r' at 3 and '0' at 2 gives 4, a total of -19 + 4 = -15.
        int k = 8;
        if (v.X(3) == 'r')
            k = v.X(2) == 'e' ? 1 : 4;
        else if (v.X(2) == 'e')
            k = 5;
        AdjustGroupFormCodes(v.context, w, k);
    }
}

bool L0Coordinated(const ItemView &v) {
    // l0 is the last verb when the handler started, and zero means there was none. Testing it
    // first keeps item 0 from being read as a verb.
    const int l0 = Gv(v).l0;
    return l0 > 0 && v.C(l0, 7) == 'c';
}
bool PIsComma(const ItemView &v) {
    // P may be zero or lie outside the chunk, so the range is checked before the code is read. An
    // invalid P counts as no comma.
    const int p = P(v);
    return p >= 1 && p <= Gv(v).N() && v.C(p, kCodeClass) == ',';
}

// Table "left word".
constexpr ItemRule kLeftWord[] = {
    {RULE_IF(((Pc(v, 0, kCodeClass) == 'e' && Pc(v, -1, kCodeClass) == 'n') ||
              (Pc(v, 0, kCodeClass) == 'p' && Pc(v, 0, en::preposition::kIdentity) == 'd')) &&
             v.Next(kCodeClass) != 'v'),
     RULE_DO(v.Set(v.i, kCodeFeature, 'g'); Gv(v).Resolved('d');
             if (v.X(11) == 'i' && v.Next(kCodeClass) == 'n') Participle(v); else Adverbial(v);)},
    {RULE_IF(Pc(v, 0, kCodeClass) == 's' && Pc(v, 0, 4) == 'p' && v.X(kCodeFeature) == 'r'),
     &Gerund},
    {RULE_IF(In(Pc(v, 0, kCodeClass), "tash") ||
             (Pc(v, 0, kCodeClass) == 'e' && Pc(v, 0, 17) == '0')),
     RULE_DO(if (v.Next(kCodeClass) == 'v') NounOrParticiple(v); else ApplyFirstRule(v, kTableC);)},
    {RULE_IF(In(v.Next(kCodeClass), ".:;,v!")), &NounOrParticiple},
    {RULE_IF(v.Prev(kCodeClass) == 'p' && v.Prev(4) == platform::oem866("ы")[0]),
     RULE_DO(v.Text(v.i - 1, kInsteadOf.data()); FiniteAfterPrev(v))},
    {RULE_IF(v.Prev(kCodeClass) == 'p' && v.Prev(4) == platform::oem866("ц")[0]),
     RULE_DO(v.Text(v.i - 1, kWithout.data()); FiniteAfterPrev(v))},
    {RULE_IF(Pc(v, 0, kCodeClass) == 'p' || Pc(v, 0, kCodeFeature) == 'l' ||
             Pc(v, 0, kCodeFeature) == platform::oem866("и")[0] ||
             (Pc(v, 0, kCodeClass) == 'n' && Pc(v, 0, 2) == 'r') ||
             (Pc(v, 0, kCodeClass) == 'e' && Pc(v, 0, 17) != '0')),
     RULE_DO(if (In(v.Next(kCodeClass), "ny") && v.Next(2) != 'b' && v.Next(4) != 's' &&
                 In(v.X(11), "ir") && v.X(kCodeFeature) != 'r') Participle(v);
             else if (In(v.X(kCodeFeature), "pf")) Participle(v); else {
                 // The gerund reading is taken first, and only then is the governing item reshaped
                 // to suit a noun after it.
                 Gerund(v);
                 const int p = P(v);
                 // Only a preposition with identity 'l' is reworded. Its text and position 3 are
                 // changed together, as in the last row of kOtherLeft, so that the Russian
                 // preposition and its code stay in step.
                 if (v.C(p, kCodeClass) == 'p' && v.C(p, en::preposition::kIdentity) == 'l') {
                     v.Text(p, kAt.data());
                     v.Set(p, 3, '5');
                 }
                 // Such an item is not yet coded as a preposition. Its variants in two paradigm
                 // ranges are dropped and it is recoded as class 'p', feature '0', so that later
                 // steps treat it as the preposition of this noun. The feature must be tested
                 // before it is overwritten.
                 if (v.C(p, kCodeFeature) == 'l' ||
                     v.C(p, kCodeFeature) == platform::oem866("и")[0]) {
                     Gv(v).Drop(p, 31000, 32001);
                     Gv(v).Drop(p, 219, 221);
                     v.Set(p, kCodeClass, 'p');
                     v.Set(p, kCodeFeature, '0');
                 }
             })},
    {RULE_IF(Pc(v, 0, kCodeClass) != ',' && Pc(v, 0, kCodeClass) != 'c'),
     RULE_DO(ApplyFirstRule(v, kTableE))},
    {RULE_IF(Gv(v).Resolved() == 'u' || Gv(v).Resolved() == 'n'),
     RULE_DO(if (v.X(kCodeFeature) == 'f') Participle(v); else {
         // An earlier row takes every P that is neither ',' nor 'c', so the word is in a series
         // here and follows the reading already resolved. Only 'u' and 'n' reach this point: 'u'
         // gives feature 'g', 'n' gives 'n'. The feature comes after AsVerbalNoun, which adopts
         // another code.
         const bool u = Gv(v).Resolved() == 'u';
         AsVerbalNoun(v, v.i);
         v.Set(v.i, kCodeFeature, u ? 'g' : 'n');
     })},
    {RULE_IF(Gv(v).Resolved() == 'd'), &Prepositional},
    {RULE_IF(Gv(v).Resolved() == 'e'), &Adverbial},
    {RULE_IF(v.X(kCodeFeature) == 'f'), &Participle},
    {RULE_IF(Gv(v).Resolved() == 'i'), RULE_DO(if (!PIsComma(v)) {
         // P stands on a conjunction here, not a comma. It is cleared so that the finite reading
         // starts with no governing item.
         Gv(v).SetP(0);
         Finite(v);
     } else Adverbial(v);)},
    {RULE_IF(!L0Coordinated(v) && Pc(v, 0, kCodeClass) != ','),
     RULE_DO(if (Pc(v, -1, kCodeClass) == 'a') Participle(v); else ApplyFirstRule(v, kTableE);)},
    {RULE_IF(!L0Coordinated(v)),
     RULE_DO(if ((v.Next(kCodeClass) == 'v' && !In(v.X(4), "whl")) || v.Next(kCodeClass) == '.' ||
                 (v.Next(kCodeClass) == 'p' && v.Next(4) == 'h')) NounOrParticiple(v);
             else if (v.Next(kCodeClass) == 'p' && v.X(kCodeFeature) != 'r') Verbal1(v);
             else Adverbial(v);)},
    {RULE_IF(!PIsComma(v)), &CoordinatedVerb},
    {RULE_IF(true), &Adverbial},
};

bool KindZBefore(const ItemView &v) {
    const int p = P(v);
    // Looks at the items three to five places left of P. The test p >= d + 1 keeps k at 1 or more:
    // with P at 5, items 2 and 1 are tested and the step d = 5 is skipped.
    for (int d = 3; d <= 5; ++d) {
        const int k = p - d;
        if (p >= d + 1 && k <= Gv(v).N() && v.C(k, kCodeFeature) == 'z')
            return true;
    }
    return false;
}

// Table "other left item".
constexpr ItemRule kOtherLeft[] = {
    {RULE_IF(v.X(kCodeCaseMark) == 'L' && v.X(kCodeFeature) == 'r'), &Gerund},
    {RULE_IF(Pc(v, 0, kCodeClass) == 'p' && Pc(v, 0, en::preposition::kIdentity) == 'd' &&
             In(Pc(v, -1, kCodeClass), "vi") && Pc(v, -1, 5) == '0'),
     RULE_DO(if (IsVerbOrPH(v.context, v.i + 1) != 0) NounOrParticiple(v); else Adverbial(v);)},
    {RULE_IF(Pc(v, 0, kCodeClass) == '(' && !In(v.Next(kCodeClass), ",c") &&
             In(Pc(v, -1, kCodeClass), "nd")),
     RULE_DO(if (IsVerbOrPH(v.context, v.i + 1) != 0) NounOrParticiple(v);
             else if (v.X(kCodeFeature) == 'r') Gerund(v); else if (v.X(9) == 'b') Adverbial(v);
             else Verbal1(v);)},
    {RULE_IF(Pc(v, 0, kCodeClass) == ',' && v.X(9) == 'b'), &Adverbial},
    {RULE_IF(Pc(v, 0, kCodeClass) == ',' && KindZBefore(v)), &Adverbial},
    {RULE_IF((Pc(v, 0, kCodeClass) != 'j' || Pc(v, 0, kCodeFeature) == 'h' ||
              Pc(v, 0, kCodeFeature) == platform::oem866("б")[0] || Pc(v, 0, kCodeFeature) == 'j' ||
              Pc(v, 0, kCodeFeature) == '0') &&
             (Pc(v, 0, kCodeClass) != platform::oem866("п")[0] || In(v.Next(kCodeClass), "nxy"))),
     RULE_DO(ApplyFirstRule(v, kLeftWord))},
    {RULE_IF(v.Next(kCodeClass) == 'v'), &NounOrParticiple},
    {RULE_IF(Pc(v, 0, kCodeClass) == 'j' &&
             (P(v) == Gv(v).Sg() + 1 || Pc(v, -1, kCodeClass) == ',') && v.i + 3 < Gv(v).N() &&
             v.At(3, kCodeClass) == 'v'),
     &Prepositional},
    {RULE_IF(true), RULE_DO(const int p = P(v); v.Set(p, kCodeClass, 'p'); v.Set(p, 3, '5');
                            v.Text(p, kAt.data()); Gv(v).Keep(v.i, 0, 300);
                            if (v.X(9) == 'c' && v.At(2, kCodeClass) == platform::oem866("п")[0])
                                v.Set(v.i + 2, kCodeClass, 'j');
                            AdoptSecondaryCode(v.context, v.i); v.Set(v.i, kCodeClass, 'n');
                            v.Set(v.i, kCodeFeature, 'g'); Gv(v).Resolved('u'))},
};

// The noun rows of step 7.
constexpr ItemRule kAfterNoun[] = {
    {RULE_IF(v.Prev(4) == 's'),
     RULE_DO(if (v.X(kCodeFeature) == 'r') Gerund(v);
             else if (In(v.X(kCodeFeature), "f3")) Participle(v); else NounOrParticiple(v);)},
    {RULE_IF(v.Prev(5) == platform::oem866("ф")[0] || v.Prev(5) == '+' || v.Prev(6) == '\''),
     &FiniteAfterPrev},
    {RULE_IF(v.Prev(kCodeFeature) == 'g'), RULE_DO(if (v.X(kCodeFeature) == 'r') Gerund(v); else {
         // Table C tests the class at P, but the noun rows run before Settle sets P for its
         // leftward walk. P must therefore be set here.
         Gv(v).SetP(v.i - 1);
         ApplyFirstRule(v, kTableC);
     })},
    {RULE_IF(v.X(kCodeFeature) == 'r'),
     RULE_DO(if (v.Next(kCodeClass) == '.') NounOrParticiple(v);
             else if (v.X(12) == 'i' || (v.Prev(kCodeClass) == 'm' && v.Prev(6) == 'p'))
                 Adverbial(v);
             else if (In(v.Next(kCodeClass), ",.")) NounOrParticiple(v);
             else if (v.Prev(kCodeClass) == 'n' && v.Prev(3) == 'm') Verbal(v);
             else if (HasNounMarks(v.context, v.i + 1) != 0) NounOrParticiple(v);
             else if (Gv(v).l0 != 0) ApplyFirstRule(v, kTableD); else Verbal(v);)},
    {RULE_IF(true), RULE_DO(ApplyFirstRule(v, kTableD))},
};

bool AfterNoun(const ItemView &v) {
    // Nouns and pronouns are refused by position 8 'r' or by certain second classes, and 'x' and
    // 'y' items by position 4 'y'. Position 2 'r' refuses all four classes.
    return ((In(v.Prev(kCodeClass), "nm") && v.Prev(8) != 'r' &&
             !In(v.Prev(kCodeSecondClass), ".\"N")) ||
            (In(v.Prev(kCodeClass), "xy") && v.Prev(4) != 'y')) &&
           v.Prev(2) != 'r';
}

// The verb, its code and its text move to the item `to`; W is left empty.
void MergeInto(GView &v, int to) {
    // Both items are fetched before anything changes, so if either is not writable the sentence
    // stays as it was. Text, paradigms and forms are copied here; the callers prepare the codes
    // beforehand.
    const int w = v.i;
    SentenceItem *target = WritableItem(v.context, to);
    SentenceItem *word = WritableItem(v.context, w);
    if (target == nullptr || word == nullptr)
        return;
    // The word's form codes are adjusted by -19, then by the target's first form less 2; a first
    // form of 10 gives 8. This must precede the copying below, which overwrites the target's
    // forms.
    AdjustGroupFormCodes(v.context, w, -19);
    v.Resolved('i');
    AdjustGroupFormCodes(v.context, w, target->forms[0] - 2);
    std::memcpy(target->text, word->text, sizeof target->text);
    std::memcpy(target->paradigms, word->paradigms, sizeof target->paradigms);
    std::memcpy(target->forms, word->forms, sizeof target->forms);
    v.Fixed(w, "");
    // The template has eleven characters, so positions 0 to 10 of the code are replaced and the
    // later ones keep their values.
    v.Template(w, "d0000000000");
}

void FreshVerbCode(GView &v) {
    // Starts from a code filled with the character '0', not with zero bytes, so that only what
    // CopyVerbFeatures writes stands out. CoordinatedVerb instead starts from the last verb's
    // code.
    char *code = v.Ws().gVerbCode.data();
    std::memset(code, '0', kCodeLength);
    code[kCodeLength] = 0;
    CopyVerbFeatures(v.context, code, v.i);
}

// Steps 2 to 9; false when the chain ends with no reading.
bool Settle(GView &v) {
    // The steps run from the most specific position to the most general, and the first that
    // applies returns. Their order is part of the rules: the noun test, for instance, is reached
    // only after the merges with an earlier verb have been ruled out.
    const int w = v.i;
    const int n = v.N();
    const unsigned char cs = v.C(v.Sg(), kCodeClass);
    if (w == v.Sg() + 1) {
        // For a word that opens the clause, searches items w + 2 to w + 15 for a comma followed by
        // something that may begin a noun group, and gives up at a sentence mark. With the word at
        // 1, that is items 3 to 16 at most.
        for (int j = w + 2; j <= w + 15 && j <= n && !In(v.C(j, kCodeClass), ".?!:;"); ++j) {
            if (v.C(j, kCodeClass) == ',' &&
                (In(v.C(j + 1, kCodeClass), "mnts") || In(v.C(j + 1, kCodeFeature), "8ts") ||
                 (v.C(j + 1, kCodeClass) == '0' && v.C(j + 1, kCodeFeature) == '0'))) {
                // No reading is chosen in this case; the feature '?' is what the word is committed
                // with.
                v.Set(w, kCodeFeature, '?');
                return true;
            }
        }
        static constexpr auto kStarts = platform::oem866(":щ*#");
        // What follows cannot be governed by the word: a verb, a closing mark, a 'p' with 'h' at
        // position 4, or the clause boundary.
        if (In(v.Next(kCodeClass), "v.:;!") || (v.Next(kCodeClass) == 'p' && v.Next(4) == 'h') ||
            w + 1 == v.B() || v.X(kCodeFeature) == 'p') {
            NounOrParticiple(v);
        } else if (In(cs, kStarts.data()) || v.B() == w + 2 || v.B() == w + 3 ||
                   IsVerbOrSentenceMark(v.context, w + 2) != 0 ||
                   IsVerbOrSentenceMark(v.context, w + 3) != 0) {
            // Reached when the clause start has one of the listed classes, or when the boundary, a
            // verb or a sentence mark comes two or three places after the word. With the word at
            // 4, a boundary at 6 or 7 is enough.
            NounOrParticiple(v);
            // Sharpens the open reading just taken, so it must come after it. If the next item can
            // begin a group but has no noun marks, the word becomes the 'g' noun and 'u' is
            // recorded for words joined to it.
            if (In(v.Next(kCodeClass), "tasnchp=m0yez") && HasNounMarks(v.context, w + 1) == 0) {
                v.Set(w, kCodeFeature, 'g');
                v.Resolved('u');
                if (v.Next(kCodeClass) == 'm')
                    v.Set(w + 1, 5, '0');
            }
        } else {
            Prepositional(v);
        }
        return true;
    }
    if (w + 1 == v.B()) {
        NounOrParticiple(v);
        return true;
    }
    if (v.Prev(kCodeClass) == 'n' && v.Prev(6) == platform::oem866("ф")[0] && v.X(8) != 'i') {
        Prepositional(v);
        return true;
    }
    // The pronoun directly before the word separates it from the verb. With the word at 5, the
    // verb is at 3 and the pronoun at 4: the word's translation moves to 3, and 4 and 5 become
    // blank 'd' items.
    if (IsPronounAfterVerb1(v.context, w - 1) != 0) {
        v.Keep(w, 400, 800);
        FreshVerbCode(v);
        // Eighteen characters, positions 12 to 29, come from the word. Positions 0 to 11 stay the
        // earlier verb's own, its class included.
        if (SentenceItem *target = WritableItem(v.context, w - 2))
            std::memcpy(target->code + 12, v.Ws().gVerbCode.data() + 12, 18);
        MergeInto(v, w - 2);
        v.Template(w - 1, "d0000000000");
        v.Fixed(w - 1, "");
        return true;
    }
    // The same pattern with one 'd' item between pronoun and word, so the verb is three places
    // back and the pronoun two. The 'd' item itself is left alone.
    if (IsPronounAfterVerb1(v.context, w - 2) != 0 && v.Prev(kCodeClass) == 'd') {
        v.Template(w - 2, "d0000000000");
        v.Fixed(w - 2, "");
        v.Keep(w, 400, 800);
        FreshVerbCode(v);
        if (SentenceItem *word = WritableItem(v.context, w)) {
            std::memcpy(word->code, ReadItem(v.context, w - 3).code, kCodeLength);
            std::memcpy(word->code + 12, v.Ws().gVerbCode.data() + 12, 18);
        }
        MergeInto(v, w - 3);
        return true;
    }
    if (AfterNoun(v)) {
        // The returned row number can be ignored: each rule table in this chain ends with a row
        // that holds unconditionally, so some reading is always applied.
        ApplyFirstRule(v, kAfterNoun);
        return true;
    }
    if (v.X(12) == 'i') {
        if (In(v.Prev(kCodeClass), "ta"))
            NounOrParticiple(v);
        else if (v.Prev(kCodeClass) == 'p' || v.Prev(kCodeFeature) == 'l')
            Gerund(v);
        else
            Adverbial(v);
        return true;
    }
    // P starts at the left neighbour and moves left over 'd' and 'f' items until it meets
    // something that can govern the word. The local p and the workspace P must move together,
    // since the rule tables read the latter.
    int p = w - 1;
    v.SetP(p);
    for (;;) {
        if (In(v.C(p, kCodeClass), "vi")) {
            // The order of the tests decides. Position 11 comes first, then position 5, then
            // position 18: with 'n' at 11, '0' at 5 and '0' at 18, the word takes the
            // prepositional reading, while 't' or 'r' at 18 leads on to Table C or the gerund.
            if (In(v.C(p, 11), "ymgz"))
                Finite(v);
            else if (v.C(p, 5) != '0' || v.C(p, 18) == 'i')
                Adverbial(v);
            else if (v.C(p, 18) != 't' && v.C(p, 18) != 'r')
                Prepositional(v);
            else if (v.X(kCodeFeature) != 'r' && !In(v.Next(kCodeClass), "st") &&
                     !(v.Next(kCodeClass) == '0' && In(v.Next(kCodeFeature), "stqr"))) {
                // The walk may have passed several items, but Table C judges the direct neighbour,
                // so P goes back to it.
                v.SetP(w - 1);
                ApplyFirstRule(v, kTableC);
            } else {
                Gerund(v);
            }
            return true;
        }
        if (In(v.C(p, kCodeClass), "df")) {
            // The offset is from the word, not from P, so the result is the same on each pass of
            // the loop: a noun, one item in between, then the word.
            if (w >= 2 && (v.At(-2, kCodeClass) == 'n' || v.At(-2, kCodeSecondClass) == 'N')) {
                if (In(v.Next(kCodeClass), ".p"))
                    Verbal1(v);
                else
                    Verbal(v);
                return true;
            }
            // An 'f' passed by the walk is recoded as 'd' for good, even if the walk then ends
            // without a reading.
            if (v.C(p, kCodeClass) == 'f')
                v.Set(p, kCodeClass, 'd');
            // Item 1 is the last one the walk may stand on. When it too is passed over, the word
            // keeps its code and no reading is taken.
            if (p <= 1)
                return false;
            --p;
            v.SetP(p);
            continue;
        }
        ApplyFirstRule(v, kOtherLeft);
        return true;
    }
}

} // namespace

void RunGeneralGChain(GView &v) {
    // The result is ignored on purpose: a word left without a reading still has to be committed.
    // The code is read after Settle has changed it, and CoordinatedVerb relies on this commit
    // being the next one, because it has already noted that sequence number.
    Settle(v);
    CommitItem(v.context, ReadItem(v.context, v.i).code, v.i, v.i);
}

} // namespace erxlat
