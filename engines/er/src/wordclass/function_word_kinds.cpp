// Function words of the kinds 't' ("this", "that"), 'q' (quantity and degree
// words: "much", "enough", "little"), 'c' (the first word of a correlative
// conjunction), 'l', 'p' ("like"), '9' and 0xA1 (words that are adverbs or
// adjectives by position), '2', '8' (adjective, noun or adverb: "right",
// "second", "from ... to") and '0'.
#include "wordclass/function_word_ops.h"
#include "wordclass/item_tests.h"

#include "code_positions.h"
#include "platform/oem_literal.h"
#include "rupair/strings.h"
#include "word_forms.h"

#include <algorithm>
#include <cstring>

namespace erxlat {

namespace {

// The literals pass through oem866 because item texts and codes hold code page 866 bytes, where a
// Cyrillic letter takes one byte. That is also why the rules can compare a code position with a
// single converted letter through [0]; with a UTF-8 literal that would be only the first half of
// the letter.
constexpr auto kThis = platform::oem866("эт");
constexpr auto kThat = platform::oem866("т");
constexpr auto kMuch = platform::oem866("намного");
constexpr auto kSomewhat = platform::oem866("несколько");
constexpr auto kEnough = platform::oem866("достаточно");
constexpr auto kEnoughStem = platform::oem866("достаточ");
constexpr auto kOf = platform::oem866("из#");
constexpr auto kSoMuch = platform::oem866("настолько#");
constexpr auto kSmallStem = platform::oem866("небольш");
constexpr auto kLittleStem = platform::oem866("маленьк");
constexpr auto kToo = platform::oem866("слишком#");
constexpr auto kAbout = platform::oem866("приблизительно");
constexpr auto kAlso = platform::oem866("также#");
constexpr auto kLike = platform::oem866("вроде");
constexpr auto kLikeStem = platform::oem866("подоб");
constexpr auto kLikeAdverb = platform::oem866("подобно");
constexpr auto kAtHome = platform::oem866("дома");
constexpr auto kNot = platform::oem866("не");
constexpr auto kFar = platform::oem866("гораздо");
constexpr auto kLong = platform::oem866("длин#");
constexpr auto kTo = platform::oem866("к ");
constexpr auto kFrom = platform::oem866("от");
constexpr auto kSecondly = platform::oem866("во вторых");
constexpr auto kRightStem = platform::oem866("прав");
constexpr auto kCorrectly = platform::oem866("правильно");
constexpr auto kStraight = platform::oem866("прямо");

// The offset counts from the current word, as it does for v.At, so PH(v, 1) tests the next item.
bool PH(const ItemView &v, int offset) {
    return IsCodePH(ReadItem(v.context, v.i + offset).code) != 0;
}
bool Breaks(const ItemView &v) {
    return NextBreaksGroupOrDeterminer(v.context, v.i) != 0;
}
// Here and in Prefix, k is the item's own index, not an offset: pass v.i + 1 for the next word,
// not 1.
void Class(ItemView &v, int k, unsigned char c, unsigned char kind) {
    SetClassCodes(v.context, k, c, kind);
}
void Prefix(ItemView &v, int k, const char *literal) {
    SetCodePrefix(v.context, k, literal);
}

// ---- kind 't' --------------------------------------------------------------

void ThisPronoun(ItemView &v) {
    // The order matters: the prefix covers position 7 with '0', so the 's' has to be set after it.
    Fw(v).Word(v.i, kThis.data(), 356, 14);
    Prefix(v, v.i, "m00e3mp0p0");
    v.Set(v.i, 7, 's');
}

// Chooses between a pronoun that stands alone (class 'm') and one that determines the following
// group (class 's'). It stands alone when the group ends at the next item, or when the next item
// is a 'z' followed by neither 'n', 'y' or 'x' nor an item with feature '8'. Both rule tables of
// kind 't' end here, which is why position 3 is tested again inside.
void PronounRule(ItemView &v) {
    if (Breaks(v) || (v.Next(kCodeClass) == 'z' && !In(v.At(2, kCodeClass), "nyx") &&
                      v.At(2, kCodeFeature) != '8')) {
        if (v.X(3) == 'e') {
            ThisPronoun(v);
        } else {
            // 'b' gets the inflected stem; other words get an empty text, so nothing of their own
            // is left to print. Both receive the same pronoun code below.
            if (v.X(4) == 'b')
                Fw(v).Word(v.i, kThat.data(), 355, 20);
            else
                Fw(v).Word(v.i, "", 194, 7);
            Prefix(v, v.i, "m00m3mp0p0");
        }
    } else {
        // As a determiner the word only has its code changed; its text and variants stay as they
        // were.
        Prefix(v, v.i, v.X(3) == 'e' ? "s00ec00000" : "s00mc00000");
    }
}

// Narrows the variants and the class together, so that the two agree: in the rules of kind 't' the
// range 400 to 800 goes with class 'v', and 0 to 300 goes with 'n'.
void NextAsVerb(ItemView &v) {
    Fw(v).Keep(v.i + 1, 400, 800);
    Class(v, v.i + 1, 'v', '0');
}

// Rules for words with 'e' at position 3. An 'x' after the word makes it a subject and the next
// word its verb. A 'y', or a 'z' with feature q, n or m, is instead taken into the group: it loses
// its verb variants and becomes a noun, an adjective or a '0' item with feature '8', depending on
// its feature.
constexpr ItemRule kTNearRules[] = {
    {RULE_IF(v.Next(kCodeClass) == 'x'), RULE_DO(ThisPronoun(v); NextAsVerb(v))},
    {RULE_IF(v.Next(kCodeClass) == 'y' ||
             (v.Next(kCodeClass) == 'z' && In(v.Next(kCodeFeature), "qnm"))),
     RULE_DO(
         Prefix(v, v.i, "s00ec00000"); Fw(v).Drop(v.i + 1, 400, 800);
         if (v.Next(kCodeFeature) == '6') {
             // Feature '6' marks the word that can be a noun, so only the range that goes with 'n'
             // is kept before its secondary code is taken over.
             Fw(v).Keep(v.i + 1, 0, 300);
             v.Set(v.i + 1, kCodeClass, 'n');
             AdoptSecondaryCode(v.context, v.i + 1);
         } else if (v.Next(kCodeFeature) == 'v') v.Set(v.i + 1, kCodeClass, 'a');
         else {
             // Class overwrites the feature that the tests above read, so it can run only once the
             // branch has been chosen.
             Class(v, v.i + 1, '0', '8');
             AdoptSecondaryCode(v.context, v.i + 1);
         })},
    {RULE_IF(true), &PronounRule},
};

// Rules for words without 'e' at position 3. The order carries meaning: the row testing X(4) !=
// 'b' sends those words to PronounRule, so every row below it deals with 'b' words alone. After a
// 'p', a following 'y' is refused by the first two rows and falls through to the later ones.
constexpr ItemRule kTFarRules[] = {
    {RULE_IF(v.Prev(kCodeClass) != 'p' && v.Next(kCodeClass) == 'y' && v.Next(11) != 'i' &&
             IsNounModifier(v.context, v.i + 2) != 0),
     RULE_DO(Fw(v).Word(v.i, "", 194, 7); Prefix(v, v.i, "m00m3mp0p0"); NextAsVerb(v))},
    {RULE_IF(v.Prev(kCodeClass) != 'p' && v.Next(kCodeClass) == 'y'), &PronounRule},
    {RULE_IF(v.Next(kCodeClass) == 'x'),
     RULE_DO(Prefix(v, v.i, "s00mc00000"); Fw(v).Drop(v.i + 1, 400, 800);
             Fw(v).Keep(v.i + 1, 0, 300); v.Set(v.i + 1, kCodeClass, 'n');
             AdoptSecondaryCode(v.context, v.i + 1))},
    {RULE_IF(v.X(4) != 'b'), &PronounRule},
    {RULE_IF(PH(v, 1) && v.At(2, kCodeClass) == 'm'), RULE_DO(Prefix(v, v.i, "m00m3mp0p0"))},
    {RULE_IF(PH(v, 1)),
     RULE_DO(if (IsClassTOrS(v.context, v.i + 2) != 0) v.Template(v.i + 2, "a00000000");
             Prefix(v, v.i, "s00mc00000"); v.Template(v.i + 1, "a0000000"))},
    {RULE_IF(v.Next(kCodeClass) == 'p' || v.Next(kCodeClass) == platform::oem866("п")[0] ||
             v.Next(2) == 'r' ||
             (In(v.Next(kCodeClass), "aezg") && v.At(2, kCodeClass) != 'x' &&
              !(v.At(2, kCodeClass) == 'n' && v.At(2, en::noun::kNumber) == 'm')) ||
             (v.Next(kCodeClass) == 'd' && In(v.At(2, kCodeClass), "ezg"))),
     RULE_DO(Prefix(v, v.i, "m00m3mp0p0"); if (v.Prev(kCodeClass) != 'p') v.Fixed(v.i, "@"))},
    {RULE_IF(true), &PronounRule},
};

} // namespace

// Position 3 selects the table. Since PronounRule reads the same position, it takes its "эт" side
// when reached from the first table and its other side when reached from the second.
void RunKindT(FunctionWordView &v) {
    if (v.X(3) == 'e')
        ApplyFirstRule(v, kTNearRules);
    else
        ApplyFirstRule(v, kTFarRules);
}

// ---- kind 'q' --------------------------------------------------------------

namespace {

// Sets of codes to be matched by In. The Cyrillic "и" is byte 0xA8 in code page 866, hence the
// names; the other members are Latin letters, which keep their ASCII values.
constexpr auto kA8OrL = platform::oem866("иl");
constexpr auto kA8LOrE = platform::oem866("иle");

// For 's' the first text is written and then replaced by the second; 'l' keeps the text it has.
// Callers must run this before they clear position 4, because the choice depends on it: a cleared
// 's' would come out as "намного".
void DegreeTexts(ItemView &v) {
    if (v.X(4) != 'l')
        v.Fixed(v.i, kMuch.data());
    if (v.X(4) == 's')
        v.Fixed(v.i, kSomewhat.data());
}

// Handles a quantity word with no noun directly after it. It becomes a noun-like item before a PH
// item, a pronoun when position 3 is 'm', a short adjective for 'e' before '=', and an adverb
// otherwise. Every path then meets the common variant filter and the mark at the end.
void QuantityWordRule(ItemView &v) {
    FunctionWordView &f = Fw(v);
    const int w = v.i;
    if (In(v.X(4), kA8OrL.data()))
        f.Keep(w, 31000, 32001);
    if (PH(v, 1)) {
        f.Drop(w, 300, 400);
        if (v.X(4) == 'q') {
            if (v.Prev(kCodeClass) != 'p')
                f.Keep(w, 208, 210);
            else
                f.Keep(w, 204, 206);
        }
        if (v.X(4) == 's')
            v.Text(w + 1, kOf.data());
        // The template puts 'c' at position 4 and 'g' at position 7. The tests of X(4) therefore
        // have to come before it, and the correction of position 7 after it.
        v.Template(w, "ng0mc0&go0");
        v.Set(w, 7, '0');
    } else if (v.X(3) == 'm') {
        Prefix(v, w, "m00m3mp0p0");
        f.Drop(w, 20, 22);
        f.Drop(w, 208, 210);
        f.Keep(w, 0, 300);
    } else if (v.X(4) == 'e' && v.Next(kCodeClass) == '=') {
        f.Word(w, kEnoughStem.data(), 313, 1);
        Class(v, w, 'a', '0');
    } else {
        Class(v, w, 'd', '0');
    }
    f.Keep(w, 31000, 32001);
    // Written last and on every path, so the mark at position 12 does not depend on which branch
    // rebuilt the code.
    v.Set(w, 12, 'q');
}

// Handles a quantity word inside a group. If RecodeAsQuantifier returns nonzero its result stands;
// otherwise the word becomes an adjective where the preceding items call for one and such a
// variant can be selected, and a noun-like item in the remaining cases.
void SizeRule(ItemView &v) {
    FunctionWordView &f = Fw(v);
    const int w = v.i;
    // Chosen before anything else because it depends on position 4, which the calls below may
    // rewrite.
    const char *nounGroup = In(v.X(4), kA8LOrE.data()) ? "ng0mc0&go0" : "h000500000";
    f.Drop(w, 20, 22);
    if (RecodeAsQuantifier(v.context, w) == 0) {
        // The adjective reading is tried after 'p' or 'a', after an item accepted by IsClassTOrS,
        // or after a 'p' with one degree adverb in between. The test w > 1 comes first so that the
        // look two items back does not go below index 0.
        if (In(v.Prev(kCodeClass), "pa") || IsClassTOrS(v.context, w - 1) != 0 ||
            (w > 1 && v.Prev(kCodeClass) == 'd' && v.Prev(3) == 'd' &&
             v.At(-2, kCodeClass) == 'p')) {
            if (SelectVariantsByParadigm(v.context, w, 300, 400, '1') != 0) {
                Prefix(v, w, "a000000000");
                // With the word now an adjective, a determiner after it would open a second group
                // in the same place, so it is turned into an adjective as well.
                if (v.Next(kCodeClass) == 's')
                    v.Set(w + 1, kCodeClass, 'a');
            } else {
                f.Drop(w, 31000, 32001);
                Prefix(v, w, nounGroup);
            }
        } else {
            f.Drop(w, 300, 400);
            f.Drop(w, 204, 206);
            f.Drop(w, 31000, 32001);
            Prefix(v, w, nounGroup);
        }
    }
    // Applies whichever reading was chosen above: an adverb with 'c' at position 4 before the word
    // is given the text "слишком".
    if (v.Prev(kCodeClass) == 'd' && v.Prev(4) == 'c')
        v.Text(w - 1, kToo.data());
}

// The rows for 'l' run from the narrowest context to SizeRule, which takes every 'l' word still
// left, so the rows after it never see one. The second row for 's' calls RecodeAsQuantifier inside
// its condition: a nonzero result means the row does not match, and the word goes on to the final
// SizeRule, which makes the call again.
constexpr ItemRule kDegreeRules[] = {
    {RULE_IF(In(v.X(4), kA8LOrE.data()) && ((v.Next(kCodeClass) == 'n' && v.Next(6) == 'v') ||
                                            (v.Next(kCodeClass) == 'n' && v.Next(3) == 'm' &&
                                             v.Prev(kCodeClass) == 'd' && v.Prev(3) == 'd') ||
                                            (v.X(3) == 'o' && v.Prev(kCodeClass) == 'p'))),
     RULE_DO(if (v.Prev(4) == 's') v.Text(v.i - 1, kSoMuch.data()); Fw(v).Keep(v.i, 20, 22);
             Prefix(v, v.i, "ng0mc0&go0"))},
    {RULE_IF(v.X(4) == 'l' && (v.Next(kCodeClass) == 'n' || v.Next(kCodeFeature) == '8') &&
             v.Next(6) == 'p'),
     RULE_DO(Fw(v).Word(v.i, kLittleStem.data(), 303, 1); Prefix(v, v.i, "a000000000"))},
    {RULE_IF(
         v.X(4) == 'l' && v.Prev(kCodeClass) == 't' && v.Prev(3) == 'e' &&
         (v.Next(kCodeClass) == 'a' || v.Next(kCodeClass) == 'd' || v.Next(kCodeFeature) == '9')),
     RULE_DO(if (v.Next(kCodeClass) == 'd' && v.Next(4) == 'c') v.Text(v.i + 1, kToo.data());
             Prefix(v, v.i, "d000000000"); Fw(v).Keep(v.i, 31999, 32001))},
    {RULE_IF(v.X(4) == 'l' &&
             ((v.Next(kCodeClass) == 'n' && v.Next(3) == 'e') || v.Next(kCodeFeature) == '8')),
     RULE_DO(Fw(v).Word(v.i, kSmallStem.data(), 322, 1); Prefix(v, v.i, "a000000000"))},
    {RULE_IF(v.X(4) == 'l'), &SizeRule},
    {RULE_IF(v.X(4) == 's' && v.Next(kCodeClass) == 'h'),
     RULE_DO(Prefix(v, v.i, "s000o00000"); v.Fixed(v.i, kAbout.data()))},
    {RULE_IF(v.X(4) == 's' && RecodeAsQuantifier(v.context, v.i) == 0),
     RULE_DO(v.Template(v.i, "s000o00000");
             SetCodeTail(v.context, v.i, Fw(v).entry28, Fw(v).entry29); Fw(v).Keep(v.i, 368, 370))},
    {RULE_IF(true), &SizeRule},
};

// Contexts that decide the word at once come first: a following '0' item with feature 'r', a
// following comparative, and "enough" after the word it modifies. That last case also swaps the
// two items, so "достаточно" ends up in front. Then a word that closes its group goes to
// QuantityWordRule, and only the remainder reaches kDegreeRules.
constexpr ItemRule kQRules[] = {
    {RULE_IF(v.Next(kCodeClass) == '0' && v.Next(kCodeFeature) == 'r'),
     RULE_DO(if ((IsAdjectiveLike(v.context, v.i + 2) != 0 && In(v.At(2, 8), "gx")) ||
                 (v.At(2, kCodeClass) == 'd' && In(v.At(2, 6), "gx"))) Fw(v)
                 .Keep(v.i + 1, 219, 221);
             else Fw(v).Keep(v.i + 1, 31000, 32001); v.Set(v.i + 1, kCodeClass, 'd');
             Fw(v).Keep(v.i, 31000, 32001); v.Set(v.i + 1, kCodeFeature, '1');
             v.Set(v.i + 1, 4, '0'); DegreeTexts(v); Class(v, v.i, 'd', '0'); v.Set(v.i, 4, '0'))},
    {RULE_IF((IsAdjectiveLike(v.context, v.i + 1) != 0 && v.Next(8) == 'c') ||
             (v.Next(kCodeClass) == 'y' && v.Next(kCodeFeature) == 'a' && v.Next(20) == 'c') ||
             (v.Next(kCodeClass) == 'd' && v.Next(6) == 'c')),
     RULE_DO(Class(v, v.i, 'd', '0'); Fw(v).Keep(v.i, 31000, 32001); DegreeTexts(v);
             v.Set(v.i, 4, '0'); if (v.Next(kCodeClass) == 'y') {
                 // A 'y' accepted as a comparative is rebuilt as an adverb: the verb and adjective
                 // variants go, and class 'd' with 'c' at position 6 gives it the same marks as
                 // the adverb comparative in the condition above.
                 Fw(v).Drop(v.i + 1, 400, 800);
                 Fw(v).Drop(v.i + 1, 300, 400);
                 v.Set(v.i + 1, kCodeClass, 'd');
                 v.Set(v.i + 1, 6, 'c');
             })},
    {RULE_IF(v.X(4) == 'e' && ((IsAdjectiveLike(v.context, v.i - 1) != 0 && In(v.Prev(8), "xg0")) ||
                               (v.Prev(kCodeClass) == 'd' && In(v.Prev(6), "gx")))),
     RULE_DO(Prefix(v, v.i, "d000000000"); v.Fixed(v.i, kEnough.data());
             SwapItems(v.context, v.i - 1, v.i))},
    {RULE_IF(NextBreaksGroup(v.context, v.i) != 0 || v.Next(kCodeClass) == 't'), &QuantityWordRule},
    {RULE_IF(true), RULE_DO(ApplyFirstRule(v, kDegreeRules))},
};

} // namespace

void RunKindQ(FunctionWordView &v) {
    ApplyFirstRule(v, kQRules);
}

// ---- kind 'c' --------------------------------------------------------------

namespace {

// Rule functions receive only an ItemView, so the index found by RunKindC travels in this derived
// view.
struct PartnerView : FunctionWordView {
    // Zero means that no partner was found. A found partner always lies after the current word, so
    // the two cannot be confused.
    int partner = 0;
};
// The cast is valid only for a view that really is a PartnerView. Use this, and the rules that
// call it, only with the view built in RunKindC.
int Partner(const ItemView &v) {
    return static_cast<const PartnerView &>(v).partner;
}

// Tells whether the two halves are parallel enough to be read as a pair. The partner may be at
// most 15 items away: for a word at 4, index 19 passes and 20 does not. A plural noun or an 'x'
// after the word needs a plural noun or an 'x' after the partner too. Call it only with a nonzero
// partner.
bool PartnerFits(const ItemView &v) {
    const int p = Partner(v);
    // Here k counts from the partner, not from the current word: pc(1, 0) is the class of the item
    // right after the partner.
    const auto pc = [&](int k, int pos) { return v.C(p + k, pos); };
    return p <= v.i + 15 && !In(v.Next(kCodeClass), ",c") &&
           !(In(v.Next(kCodeClass), "ts") && In(pc(1, 0), "vzy")) &&
           (((v.Next(kCodeClass) != 'n' || v.Next(3) != 'm') && v.Next(kCodeClass) != 'x') ||
            (pc(1, 0) == 'n' && pc(1, en::noun::kNumber) == 'm') || pc(1, 0) == 'x') &&
           !PH(v, 1) &&
           !(v.i >= 2 && v.i - 1 <= Fw(v).N() && v.Prev(kCodeClass) == 'm' && v.Prev(3) == 'm');
}

void Conjunction(ItemView &v) {
    v.Set(v.i, kCodeClass, 'c');
    Fw(v).Keep(v.i, 31999, 32001);
}

// Called after Template or Prefix at each use, so the two values from the entry are written over
// whatever those left in the tail.
void Tail(ItemView &v) {
    SetCodeTail(v.context, v.i, Fw(v).entry28, Fw(v).entry29);
}

// A word with a partner becomes a conjunction, but one with 'd' at position 12 must also pass
// PartnerFits. If it fails, it goes on through the rows below just as if no partner had been
// found, and becomes a pronoun or a determiner according to whether its group ends at the next
// item.
constexpr ItemRule kCRules[] = {
    {RULE_IF(Partner(v) != 0 && v.X(12) != 'd'), &Conjunction},
    {RULE_IF(Partner(v) != 0 && v.X(12) == 'd' && PartnerFits(v)), &Conjunction},
    {RULE_IF(v.X(12) == 'e' && In(v.Next(kCodeClass), ".:;?!j,")),
     RULE_DO(Class(v, v.i, 'd', '0'); v.Text(v.i, kAlso.data()))},
    {RULE_IF(Breaks(v) && PH(v, 1)),
     RULE_DO(if (v.X(2) != 'f') Fw(v).Keep(v.i, 300, 400); else Fw(v).Keep(v.i, 373, 375);
             Class(v, v.i, 's', 's'))},
    {RULE_IF(Breaks(v) && v.X(2) == 'f' && v.Next(kCodeClass) == 'v' &&
             v.Next(kCodeFeature) != '0' && v.At(2, kCodeClass) == 'm' && In(v.At(2, 5), "mr")),
     RULE_DO(v.Template(v.i, "c000n0"); Fw(v).Keep(v.i, 31999, 32001))},
    {RULE_IF(Breaks(v) && v.X(12) == 'd'),
     RULE_DO(v.Template(v.i, "m00m3rp"); Tail(v); Fw(v).Keep(v.i, 300, 400))},
    {RULE_IF(Breaks(v)),
     RULE_DO(v.Set(v.i, kCodeClass, 'm'); v.Set(v.i, 3, 'e');
             if (v.X(12) == 'n') Fw(v).Keep(v.i, 370, 380); else Fw(v).Keep(v.i, 300, 400))},
    {RULE_IF(v.X(2) == 'f'), RULE_DO(Prefix(v, v.i, "s0fe0di"); Fw(v).Keep(v.i, 300, 330))},
    {RULE_IF(true), RULE_DO(Fw(v).Keep(v.i, 300, 400);
                            Prefix(v, v.i, v.X(12) == 'd' ? "h00m2mq" : "s00e0di"); Tail(v))},
};

} // namespace

void RunKindC(FunctionWordView &v) {
    PartnerView view{v};
    const int n = v.N();
    // The search stops at the first item of class 'c' whose position 4 equals this word's position
    // 12, or at sentence punctuation. A comma does not stop it, since the second half of a pair
    // often follows one.
    for (int p = v.i + 1; p <= n && !In(v.C(p, kCodeClass), ".:;?!"); ++p) {
        if (v.C(p, kCodeClass) == 'c' && v.C(p, 4) == v.X(12)) {
            view.partner = p;
            break;
        }
    }
    ApplyFirstRule(view, kCRules);
}

// ---- kind 'l' --------------------------------------------------------------

namespace {

void Opener(ItemView &v) {
    v.Set(v.i, kCodeClass, 'j');
    Fw(v).Keep(v.i, 31999, 32001);
    Fw(v).Open();
}

// There is no final catch-all row: a word that fits none of these contexts keeps its code. The
// last row is the reverse of Opener: it makes the word a 'p' and drops the very variant range that
// Opener keeps.
constexpr ItemRule kLRules[] = {
    {RULE_IF(IsPronounRM(v.context, v.i + 1) != 0 || v.Prev(kCodeClass) == '('), &Opener},
    {RULE_IF(v.Next(kCodeFeature) == 'l'),
     RULE_DO(Opener(v); v.Set(v.i + 1, kCodeClass, 'p'); Fw(v).Drop(v.i + 1, 31999, 32001))},
    {RULE_IF(IsClauseEnd(v.context, v.i + 1) != 0 || v.Next(kCodeClass) == ','),
     RULE_DO(Class(v, v.i, 'p', '0'); Fw(v).Drop(v.i, 31999, 32001); v.Set(v.i, 6, 'b'))},
};

} // namespace

void RunKindL(FunctionWordView &v) {
    ApplyFirstRule(v, kLRules);
    const int n = v.N();
    // Runs whichever rule applied, and even if none did, so position 4 is read after the rules
    // have made their changes.
    if (v.X(4) == platform::oem866("т")[0] && n >= v.i + 2) {
        // Starts two items on, so the next item is left out, and ends at the tenth or at the last
        // item, whichever is nearer. For a word at 5 with n equal to 12 it covers 7 to 12. Every
        // match in that window is changed, not only the first.
        for (int x = v.i + 2; x <= std::min(n, v.i + 10); ++x) {
            if (v.C(x, kCodeClass) == platform::oem866("п")[0]) {
                v.Set(x, kCodeClass, 'j');
                v.Text(x, "@#");
            }
        }
    }
}

// ---- kind 'p' --------------------------------------------------------------

namespace {

// Needs the conversion because the template itself contains Cyrillic codes; the purely Latin
// templates can be plain literals.
constexpr auto kLikeVerb = platform::oem866("v00щmbц0t00t000");

bool GovernsLike(const ItemView &v) {
    return IsPronounRM(v.context, v.i - 1) != 0 || v.Next(kCodeClass) == '=' ||
           (v.Prev(kCodeClass) == 'j' && v.Prev(kCodeFeature) == 'r');
}

// GovernsLike is split over two rows: the verb reading is taken unless an 'm' with 'b' or 'n' at
// position 6 precedes, and then the word becomes the preposition "вроде". Without that context it
// is an adjective after 'p' or 't', and "подобно" elsewhere.
constexpr ItemRule kPRules[] = {
    {RULE_IF(GovernsLike(v) && !(v.Prev(kCodeClass) == 'm' && In(v.Prev(6), "bn"))),
     RULE_DO(v.Template(v.i, kLikeVerb.data()); Tail(v); Fw(v).Keep(v.i, 400, 900);
             // The walk takes the word again, as a verb.
             *Fw(v).walk = static_cast<std::int16_t>(v.i - 1);
             Fw(v).committed = true)},
    {RULE_IF(GovernsLike(v)), RULE_DO(v.Template(v.i, "p00100000"); v.Fixed(v.i, kLike.data()))},
    {RULE_IF(In(v.Prev(kCodeClass), "pt")),
     RULE_DO(Fw(v).Word(v.i, kLikeStem.data(), 313, 1); Prefix(v, v.i, "a0000a00a0"))},
    {RULE_IF(true), RULE_DO(Prefix(v, v.i, "p002000000"); v.Fixed(v.i, kLikeAdverb.data()))},
};

} // namespace

void RunKindP(FunctionWordView &v) {
    // The next item is rebuilt as a form of "this". The 'e' at position 3 is the value that
    // RunKindT tests to pick kTNearRules.
    if (v.Next(kCodeClass) == platform::oem866("п")[0]) {
        v.Set(v.i + 1, kCodeClass, '0');
        v.Set(v.i + 1, kCodeFeature, 't');
        v.Set(v.i + 1, 3, 'e');
        v.Word(v.i + 1, kThis.data(), 356, 1);
    }
    ApplyFirstRule(v, kPRules);
}

// ---- kinds '9' and 0xA1 ----------------------------------------------------

namespace {

constexpr auto kCountable = platform::oem866("aбby");
constexpr auto kAfterPosition = platform::oem866("p=tslи.");

// These wrappers give the recoding calls the signature that a rule table needs, so that rows can
// name them directly.
void Adverb(ItemView &v) {
    RecodeAsAdverb(v.context, v.i);
}
void AdjectiveOrDeterminer(ItemView &v) {
    RecodeAsAdjectiveOrDeterminer(v.context, v.i, ' ');
}
void AdjectiveOrDeterminerV(ItemView &v) {
    RecodeAsAdjectiveOrDeterminer(v.context, v.i, 'v');
}

// Accepts an 'h', a noun with a suitable code, or such a noun one item further on when the item
// between carries 't' at one of three positions.
bool CountedNounFollows(const ItemView &v) {
    return v.Next(kCodeClass) == 'h' ||
           (v.Next(kCodeClass) == 'n' && In(v.Next(5), kCountable.data())) ||
           ((v.Next(kCodeFeature) == 't' || v.Next(6) == 't' || v.Next(18) == 't') &&
            v.At(2, kCodeClass) == 'n' && In(v.At(2, en::noun::kLexicalClass), kCountable.data()));
}

// The general choice between adverb and adjective, reached after k9bRules has found no special
// case. Rows run from strong evidence in the neighbours to the word's own codes, and whatever is
// left becomes an adverb, so a new row has to stand above the more general ones it is meant to
// override.
constexpr ItemRule kPositionRules[] = {
    {RULE_IF(v.i > v.s + 1 && IsModifierOrPreposition(v.context, v.i - 1) != 0),
     RULE_DO(if (IsClassTOrS(v.context, v.i - 1) == 0 &&
                 (In(v.Next(kCodeClass), kAfterPosition.data()) ||
                  (In(v.Next(kCodeFeature), "qr") && v.Next(kCodeClass) == '0'))) Adverb(v);
             else AdjectiveOrDeterminer(v);)},
    {RULE_IF(v.X(5) == platform::oem866("г")[0] &&
             ((IsAdjectiveLike(v.context, v.i + 1) != 0 && v.Next(8) == 'c') ||
              (v.Next(kCodeClass) == 'd' && v.Next(6) == 'c') || v.Next(kCodeFeature) == 'r')),
     RULE_DO(Class(v, v.i, 'd', '0'); v.Set(v.i, 4, '0'); v.Set(v.i, 3, 'd');
             v.Fixed(v.i, kFar.data()))},
    {RULE_IF(v.X(6) == 't' && v.Next(6) == 't'), &AdjectiveOrDeterminer},
    {RULE_IF(v.i > v.s + 1 && v.Prev(kCodeClass) == 'm'),
     RULE_DO(if (v.Prev(4) == '1') Adverb(v);
             else if ((v.Prev(3) == 'e' && v.Next(kCodeClass) == 'y') ||
                      (v.Prev(3) == 'm' && v.Next(kCodeClass) == 'x')) AdjectiveOrDeterminer(v);
             else Adverb(v);)},
    {RULE_IF(v.i > v.s + 1 && v.Prev(kCodeClass) == 'j' && v.Prev(4) == 'h' &&
             !In(v.Next(kCodeClass), "an")),
     &Adverb},
    {RULE_IF(v.Next(kCodeClass) == 'n' && v.Next(6) == 't'), &Adverb},
    {RULE_IF((v.i + 2 < Fw(v).B() &&
              (v.Next(kCodeClass) == 'n' ||
               (v.Next(kCodeClass) == 'x' && IsNounModifier(v.context, v.i + 2) != 0))) ||
             v.Next(kCodeFeature) == '8'),
     &AdjectiveOrDeterminer},
    {RULE_IF(In(v.Next(kCodeClass), ",c") && v.At(2, kCodeClass) == 'a'),
     RULE_DO(AdjectiveOrDeterminer(v); v.Set(v.i + 1, kCodeClass, 'c'))},
    {RULE_IF(v.i > 1 && v.Prev(kCodeClass) == 'c' && v.At(-2, kCodeClass) == 'a'),
     &AdjectiveOrDeterminer},
    {RULE_IF(v.X(2) == 'd' && v.Prev(6) == 'u'),
     RULE_DO(v.Text(v.i, kLong.data()); if (SentenceItem *it = WritableItem(v.context, v.i)) {
         // WritableItem can return null, so the paradigm and form are changed only when there is
         // an item to write to.
         it->paradigms[0] = 5;
         it->paradigms[1] = 0;
         it->forms[0] = 5;
     })},
    {RULE_IF(v.i > v.s + 1 && v.Prev(kCodeClass) == 'd' && In(v.Next(kCodeClass), "anyx")),
     &AdjectiveOrDeterminer},
    {RULE_IF(v.i > v.s + 1 && IsVerbRB(v.context, v.i - 1) != 0),
     RULE_DO(if (v.X(5) == 'a') Adverb(v); else AdjectiveOrDeterminerV(v);)},
    {RULE_IF(v.i > v.s + 2 &&
             ((v.Prev(kCodeClass) == 'd' && v.Prev(3) == 'd') || v.Prev(kCodeClass) == 'f') &&
             (IsVerbRB(v.context, v.i - 2) != 0 || IsClassTOrS(v.context, v.i - 2) != 0)),
     &AdjectiveOrDeterminerV},
    {RULE_IF(v.X(7) == '0'), &Adverb},
    {RULE_IF(AgreesWithNextPreposition(v.context, v.i) != 0), &AdjectiveOrDeterminer},
    {RULE_IF(true), &Adverb},
};

// The three rows for 'c' at position 8 settle every such word, the last without further
// conditions, so rows below them see only other words. Words that fit no row are passed on to
// kPositionRules.
constexpr ItemRule k9bRules[] = {
    {RULE_IF(v.i > v.s + 1 && v.Prev(kCodeClass) == 'p' && v.Prev(4) == '8' &&
             IsNounModifier(v.context, v.i + 1) != 0),
     &Adverb},
    {RULE_IF(v.Next(kCodeClass) == 'g' && In(v.Next(kCodeFeature), "16")), &Adverb},
    {RULE_IF(v.X(8) == 'c' && (v.Next(kCodeClass) == 'n' || v.Next(kCodeFeature) == '8')),
     &AdjectiveOrDeterminer},
    {RULE_IF(v.X(8) == 'c' && In(v.Next(kCodeClass), "xy") &&
             (In(v.Prev(kCodeClass), "ctsphd") ||
              (v.Prev(kCodeClass) == 'n' && (v.Prev(kCodeFeature) == 'g' || v.Prev(4) == 's')))),
     &AdjectiveOrDeterminer},
    {RULE_IF(v.X(8) == 'c'), RULE_DO(if (v.Prev(kCodeClass) == 's' && v.Prev(2) == 'f') {
         // The determiner with 'f' at position 2 cannot determine an adverb, so it is turned into
         // the adverb "не" before the current word is recoded.
         v.Set(v.i - 1, kCodeClass, 'd');
         v.Set(v.i - 1, 2, '0');
         v.Fixed(v.i - 1, kNot.data());
     } Adverb(v);)},
    {RULE_IF(v.X(10) == platform::oem866("д")[0] &&
             (v.Next(kCodeClass) == 'a' || v.Next(kCodeFeature) == '9')),
     &Adverb},
    {RULE_IF(v.X(10) == 'o'),
     RULE_DO(if (IsClassTOrS(v.context, v.i - 1) != 0 ||
                 (v.Prev(kCodeClass) == 'n' && v.Prev(4) == 's')) AdjectiveOrDeterminer(v);
             else Adverb(v);)},
    {RULE_IF(In(v.X(10), "bn") && CountedNounFollows(v)), RULE_DO(
                                                              if (In(v.Prev(kCodeClass), "tp")) {
                                                                  // After 't' or 'p' the word acts as the noun of the
                                                                  // group; elsewhere it acts as a preposition. Each
                                                                  // reading keeps its own variant range.
                                                                  Prefix(v, v.i, "ng0ec0t&g0");
                                                                  Fw(v).Keep(v.i, 0, 100);
                                                                  // Position 5 is what CountedNounFollows has just
                                                                  // tested on the next noun. It is cleared only now,
                                                                  // once the match has been made.
                                                                  v.Set(v.i + 1, 5, '0');
                                                                  if (v.At(2, kCodeClass) == 'n')
                                                                      v.Set(v.i + 2, 5, '0');
                                                              } else {
                                                                  Prefix(v, v.i, "p001000000");
                                                                  Fw(v).Keep(v.i, 200, 300);
                                                              })},
    {RULE_IF(true), RULE_DO(ApplyFirstRule(v, kPositionRules))},
};

} // namespace

void RunKind9(FunctionWordView &v) {
    const int w = v.i;
    // For 'h' at position 10 the noun reading is tried first. If it applies, the function returns
    // and the rule table cannot recode the word. In the other two branches the word still goes
    // through k9bRules.
    if (v.X(10) == 'h') {
        if ((In(v.Prev(kCodeClass), "stap") || (v.Prev(kCodeClass) == 'n' && v.Prev(4) == 's') ||
             w == v.s + 1) &&
            Breaks(v)) {
            v.Template(w, "n00ec000o");
            // Set after the template, which puts '0' at position 6.
            v.Set(w, 6, platform::oem866("щ")[0]);
            v.Keep(w, 0, 300);
            return;
        }
        if (v.Prev(kCodeClass) == 'v' && v.Prev(13) == 'r') {
            RecodeAsAdverb(v.context, w);
            v.Fixed(w, kAtHome.data());
        } else {
            v.Drop(w, 0, 300);
        }
    }
    ApplyFirstRule(v, k9bRules);
}

void RunKindA1(FunctionWordView &v) {
    const int w = v.i;
    if (In(v.Prev(kCodeClass), "stp") && Breaks(v)) {
        v.Keep(w, 0, 300);
        v.Set(w, kCodeClass, 'n');
        v.Set(w, 7, 'w');
        return;
    }
    // The word is not a noun here, so its noun variants go and its code is laid out as RunKind9
    // expects, with positions 11 and 12 moved to 5 and 6. For example, an 'a' at 11 arrives at 5,
    // where the row of kPositionRules for a preceding verb reads it and chooses the adverb. The
    // 'a' at 8 keeps the word out of the rows for 'c'.
    v.Drop(w, 0, 300);
    v.Set(w, 4, '0');
    v.Set(w, 3, '0');
    v.Set(w, 5, v.X(11));
    v.Set(w, 6, v.X(12));
    v.Set(w, 8, 'a');
    RunKind9(v);
}

// ---- kind '2' --------------------------------------------------------------

void RunKind2(FunctionWordView &v) {
    const int w = v.i;
    // The noun reading is tested first because it rests on the group ending here or on what
    // follows the word; an adjective needs something after it to modify. What fits neither becomes
    // a preposition.
    if ((IsModifierOrPreposition(v.context, w - 1) != 0 && Breaks(v)) ||
        (v.X(16) == platform::oem866("в")[0] && v.Next(kCodeClass) == 'p' &&
         v.Prev(kCodeClass) != 'v') ||
        (v.X(12) == 't' && In(v.Next(kCodeClass), ".,!j"))) {
        RecodeAsNoun(v.context, w);
    } else if (((In(v.Next(kCodeClass), "any") ||
                 (v.Next(kCodeClass) == '0' && v.Next(kCodeFeature) == '8')) &&
                !In(v.Next(6), "gl")) ||
               (v.X(12) == 't' && (v.Next(kCodeClass) == 'h' || v.Next(kCodeFeature) == 'q'))) {
        RecodeAsAdjectiveOrDeterminer(v.context, w, ' ');
    } else {
        SetCodePrefix(v.context, w, "p00100b");
        v.Keep(w, 31990, 32100);
        v.Set(w, 3, '1');
    }
}

// ---- kind '8' --------------------------------------------------------------

namespace {

// "from A to B": the word's text becomes "к " and its form 3.
void ToRangeEnd(TranslationContext &context, int k) {
    SentenceItem *item = WritableItem(context, k);
    if (item == nullptr)
        return;
    // Narrows the variants first, because the form generated below is built from paradigms[0].
    SelectVariantsByParadigm(context, k, 0, 300, '1');
    // One character is removed at index length - 1. An empty text is skipped, as the index would
    // be -1.
    const std::int16_t length = static_cast<std::int16_t>(std::strlen(item->text));
    if (length > 0)
        rupair::DeleteChars(item->text, static_cast<std::int16_t>(length - 1), 1);
    // The extra byte holds the terminator, and the zero fill leaves a valid empty string if no
    // form is written.
    char form[kWordFormLength + 1] = {};
    GenerateWordForm(context, item->text, item->paradigms[0], 3, form);
    char joined[kItemTextLength + 1];
    // Joined in a separate buffer; the item's text is replaced only after the form has been
    // generated from it. A form "F" gives "к F#".
    rupair::ConcatStrings(kTo.data(), form, joined, kItemTextLength);
    rupair::ConcatStrings(joined, "#", item->text, kItemTextLength);
    // Marks the text as fixed, so that the finished phrase is not inflected again. It must follow
    // GenerateWordForm, which still needs the old paradigm.
    item->paradigms[0] = kFixedTextParadigm;
    item->forms[0] = 0;
    // Overwrites only the first eight code characters, without a terminator, so the rest of the
    // code stays.
    std::memcpy(item->code, "d0000000", 8);
}

void Adjective(ItemView &v) {
    RecodeAsAdjective(v.context, v.i);
}
void Noun(ItemView &v) {
    RecodeAsNoun(v.context, v.i);
}
void RightWord(ItemView &v) {
    Fw(v).Word(v.i, kRightStem.data(), 309, 1);
}

// Used only when the next item is a noun. That noun's own codes can still make the current word a
// noun in a compound; otherwise it is an adjective, with the stem "прав" put in for 'r' at
// position 9 before a noun with 'j' at position 6.
constexpr ItemRule kNounFollows[] = {
    {RULE_IF(v.X(12) == platform::oem866("д")[0]), &Adjective},
    {RULE_IF(v.Next(8) == 'g'), RULE_DO(if (In(v.X(12), "nls")) Adjective(v); else Noun(v);)},
    {RULE_IF(v.Next(5) == 'm' || v.Next(5) == 'a' || v.Next(5) == platform::oem866("б")[0]), &Noun},
    {RULE_IF(v.Prev(kCodeClass) == 'n' && v.Prev(kCodeFeature) != 'g' && v.Prev(4) != 's' &&
             v.Prev(2) != 'r'),
     &Noun},
    {RULE_IF(true), RULE_DO(Adjective(v); if (v.i + 1 <= Fw(v).N() && v.Next(6) == 'j' &&
                                              v.X(9) == 'r') RightWord(v);)},
};

// Used when no noun group settles the matter. There is no catch-all row, so an unmatched word
// keeps its code. The row with an empty action is deliberate in effect: after a noun it ends the
// search and leaves the word unchanged, where later rows could have recoded it.
constexpr ItemRule kPredicate[] = {
    {RULE_IF(v.i + 1 != Fw(v).B() &&
             ((v.Next(kCodeClass) == 'y' && v.Next(kCodeFeature) == 'v' && v.Next(18) == 't') ||
              (IsAdjectiveLike(v.context, v.i + 1) != 0 && v.Next(6) == 't'))),
     &Noun},
    {RULE_IF(v.X(9) == 'r' &&
             (IsVerbRB(v.context, v.i - 1) != 0 ||
              (v.i > 2 && v.Prev(kCodeClass) == 'd' && IsVerbRB(v.context, v.i - 2) != 0) ||
              (v.Next(kCodeClass) == 'n' && v.Next(6) == 'j'))),
     RULE_DO(Adjective(v); RightWord(v))},
    {RULE_IF(v.X(9) == 'r' && (v.Next(kCodeClass) == 'p' || v.Next(kCodeFeature) == 'l') &&
             !In(v.Prev(kCodeClass), "tsa") && v.Prev(13) != 'r'),
     RULE_DO(v.Fixed(v.i, kStraight.data()); Class(v, v.i, 'd', '0'))},
    {RULE_IF((IsVerbRB(v.context, v.i - 1) != 0 && v.Next(kCodeClass) != 'p' &&
              v.Next(kCodeClass) != platform::oem866("п")[0] && v.Next(kCodeClass) != 'j') ||
             (v.i > 2 && In(v.Prev(kCodeClass), ",c") && v.At(-2, kCodeClass) == 'a')),
     &Adjective},
    {RULE_IF(In(v.Next(kCodeClass), ",c")),
     RULE_DO(if ((In(v.At(2, kCodeClass), "aze") || In(v.At(2, kCodeFeature), "9b")) &&
                 (In(v.At(3, kCodeClass), "ny") || v.At(3, kCodeFeature) == '8')) Adjective(v);
             else if (v.At(2, kCodeFeature) != '8') Noun(v);)},
    {RULE_IF(v.X(2) == 'z' && v.Next(kCodeClass) == '?' && v.Prev(kCodeClass) == ','),
     RULE_DO(v.Fixed(v.i, kCorrectly.data()); v.Set(v.i, kCodeClass, 'd'))},
    {RULE_IF(Breaks(v)),
     RULE_DO(if (v.Prev(13) != 'r' || v.X(11) == 'a') Noun(v); else Adjective(v);)},
    {RULE_IF((In(v.Next(kCodeClass), "ez") && v.Next(kCodeFeature) != 'q') || v.i + 1 == Fw(v).B()),
     &Noun},
    {RULE_IF(v.Next(kCodeClass) == 'a' && v.X(6) == 'n'), &Adjective},
    {RULE_IF(v.Prev(kCodeClass) == 'n'), RULE_DO()},
    {RULE_IF(v.Next(kCodeClass) == 'g'),
     RULE_DO(if (IsClauseEnd(v.context, v.i + 2) != 0) Adjective(v); else Noun(v);)},
    {RULE_IF(((v.Next(kCodeFeature) == '8' || v.Next(kCodeFeature) == '9' ||
               v.Next(kCodeFeature) == platform::oem866("б")[0]) &&
              IsClauseEnd(v.context, v.i + 2) == 0 && v.At(2, kCodeClass) == 'n') ||
             ((v.X(6) == 'p' || v.X(5) == 't') && v.Next(kCodeClass) == '0' &&
              v.Next(kCodeFeature) == '0')),
     &Adjective},
};

// The rows for the ordinal code at position 12 come first, because the general rows below would
// otherwise take the same contexts. "во вторых" requires both a start position or comma before the
// word and a comma or colon after it.
constexpr ItemRule k8Rules[] = {
    {RULE_IF(v.X(12) == platform::oem866("д")[0] && (v.i == v.s + 1 || v.Prev(kCodeClass) == ',') &&
             In(v.Next(kCodeClass), ",:")),
     RULE_DO(Prefix(v, v.i, "d000000000"); v.Fixed(v.i, kSecondly.data()))},
    {RULE_IF(v.X(12) == platform::oem866("д")[0] && v.Next(kCodeClass) == 's' &&
             v.Next(kCodeFeature) == '3'),
     RULE_DO(Prefix(v, v.i, "a000000000"); Fw(v).Drop(v.i, 0, 300); v.Fixed(v.i + 1, "@");
             v.Template(v.i + 1, "n00ec00000"))},
    {RULE_IF(v.X(12) == platform::oem866("д")[0] && v.Prev(kCodeClass) == 't' && v.Prev(3) != 'e' &&
             Breaks(v)),
     &Adjective},
    {RULE_IF(
         (v.Prev(kCodeClass) == 't' && v.Next(kCodeClass) == 's' && v.Next(kCodeFeature) == '3') ||
         (v.Prev(kCodeClass) == 'd' && v.Prev(3) == 'd')),
     &Adjective},
    {RULE_IF(v.Next(kCodeClass) == 'n' && v.i + 1 != Fw(v).B()),
     RULE_DO(ApplyFirstRule(v, kNounFollows))},
    {RULE_IF(v.Next(kCodeClass) == 'p' && v.Next(4) == '8' && v.Next(14) == 'g'), &Adjective},
    {RULE_IF(v.Next(kCodeClass) == 'y' && v.i + 1 != Fw(v).B() &&
             (In(v.Prev(kCodeClass), "tpas") || v.i == v.s + 1) && In(v.Next(kCodeFeature), "6b") &&
             IsClassTOrS(v.context, v.i + 2) == 0),
     RULE_DO(
         Fw(v).Keep(v.i, 300, 400); v.Set(v.i, kCodeClass, 'a'); if (v.Next(kCodeFeature) == '6') {
             // The feature '6' has been tested before Class replaces it with '0'. The next word
             // becomes the noun that this adjective modifies; with feature 'b' it becomes a '0'
             // item with feature '8' and loses its verb variants instead.
             Class(v, v.i + 1, 'n', '0');
             AdoptSecondaryCode(v.context, v.i + 1);
             Fw(v).Keep(v.i + 1, 0, 300);
         } else {
             Class(v, v.i + 1, '0', '8');
             AdoptSecondaryCode(v.context, v.i + 1);
             Fw(v).Drop(v.i + 1, 400, 800);
         })},
    {RULE_IF(true), RULE_DO(ApplyFirstRule(v, kPredicate))},
};

} // namespace

void RunKind8(FunctionWordView &v) {
    const int w = v.i;
    // A range word gets its final text and code from ToRangeEnd, so the function returns before
    // k8Rules can recode it. The PH item after it is given the text "от".
    if (v.X(5) == platform::oem866("ю")[0] && v.Prev(kCodeClass) != 't' && PH(v, 1)) {
        ToRangeEnd(v.context, w);
        v.Fixed(w + 1, kFrom.data());
        // The first word of the range: only an item of the chunk takes it.
        if (w - 2 >= 1 && v.At(-2, 5) == platform::oem866("ю")[0])
            ToRangeEnd(v.context, w - 2);
        return;
    }
    ApplyFirstRule(v, k8Rules);
}

// ---- kind '0' --------------------------------------------------------------

void RunKind0(FunctionWordView &v) {
    // Without a modifier, a preposition or one of the listed classes before it, the word keeps its
    // class.
    if (IsModifierOrPreposition(v.context, v.i - 1) == 0 && !In(v.Prev(kCodeClass), "ljvicm"))
        return;
    // A following noun, adjective or feature '8' item outranks the word's own case mark: a word
    // with a case mark before a noun becomes 'a', not 'n'. A word without a mark becomes 'n' only
    // before 'x' or 'y', and stays as it is before, say, a full stop.
    if (In(v.Next(kCodeClass), "na") || v.Next(kCodeFeature) == '8')
        v.Set(v.i, kCodeClass, 'a');
    else if (v.X(kCodeCaseMark) != '0')
        v.Set(v.i, kCodeClass, 'n');
    else if (In(v.Next(kCodeClass), "xy"))
        v.Set(v.i, kCodeClass, 'n');
}

} // namespace erxlat
