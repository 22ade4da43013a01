// Function words of the kinds 0xA8 (correlative and comparative words:
// "so", "as", "such"), 0xEF, 'r' ("more", "rather") and 's' ("any", "no",
// "not", "what"): their Russian words and the classes they turn into.
#include "wordclass/function_word_ops.h"
#include "wordclass/item_tests.h"
#include "wordclass/xyz_readings.h"

#include "code_positions.h"
#include "platform/oem_literal.h"
#include "rupair/strings.h"

#include <algorithm>

namespace erxlat {

namespace {

// Chooses Russian words and new classes for function words of four kinds by looking at the codes
// of the items around them. Each RunKind function handles the special cases in plain code and
// leaves the rest to rule tables, where the first row whose test holds is applied. The sentence
// items are the shared state: a rewrite is seen at once by the tests after it, so the order of
// steps and rows matters. Most paths leave the word for HandleFunctionWord to commit, while some
// rows of kind 's' commit two items themselves and move the walk on.
constexpr auto kAfter = platform::oem866("после того, как");
constexpr auto kOnce = platform::oem866("когда-то");
constexpr auto kWhole = platform::oem866("целых");
constexpr auto kWholeStem = platform::oem866("цел");
constexpr auto kRelative = platform::oem866("относительно");
constexpr auto kSoMuch = platform::oem866("настолько");
constexpr auto kSo = platform::oem866("так");
constexpr auto kSuch = platform::oem866("столь");
constexpr auto kJustAs = platform::oem866("столь же");
constexpr auto kAs = platform::oem866("как");
constexpr auto kAsText = platform::oem866("как#");
constexpr auto kSoThat = platform::oem866("так что");
constexpr auto kAlso = platform::oem866("- также");
constexpr auto kExpress = platform::oem866("выраз");
constexpr auto kThat = platform::oem866("что");
constexpr auto kOn = platform::oem866("на");
constexpr auto kMoreLike = platform::oem866("более похож");
constexpr auto kStill = platform::oem866("еще ");
constexpr auto kWhat = platform::oem866("ч");
constexpr auto kAtAll = platform::oem866("вообще");
constexpr auto kAny = platform::oem866("люб");
constexpr auto kNot = platform::oem866("не");
constexpr auto kNotAtAll = platform::oem866("нисколько");
constexpr auto kInAll = platform::oem866("в общем");
constexpr auto kOnly = platform::oem866("всего");
constexpr auto kAlmost = platform::oem866("почти");
constexpr auto kExcept = platform::oem866("кроме#");
constexpr auto kNo = platform::oem866("нет");
constexpr auto kAndHow = platform::oem866("еще как");
constexpr auto kSome = platform::oem866("- нибудь");
constexpr auto kExceptAs = platform::oem866("кроме как");

// The kind byte 0xA8 as a string, the form the neighbour search takes; tests of a single position
// use the first byte instead.
constexpr auto kKindA8 = platform::oem866("и");

// J: the word after W, past one adverb.
int J(const ItemView &v) {
    // Just one adverb is passed over: with W at 4 and class 'd' at both 5 and 6, J is 6.
    return v.Next(kCodeClass) == 'd' ? v.i + 2 : v.i + 1;
}

// Leaves position 4 as it was, so later tests of that position still tell the 's', 'a' and 'd'
// words apart. SetCodePrefix with a long literal does not have this property.
void ClassD0(ItemView &v) {
    SetClassCodes(v.context, v.i, 'd', '0');
}

// ---- kind 0xA8 -------------------------------------------------------------

// The correlative pair "so/as ... as": W and the second 0xA8 word U to its
// right. Answers true when the chain ends here (the later steps skipped).
bool CorrelativePair(FunctionWordView &v) {
    const int w = v.i;
    const int n = v.N();
    // This rewrite and the one at J+1 come before the search for U and stay in force when the pair
    // is not found and the answer is false.
    if (v.X(4) == 's') {
        v.Fixed(w, w + 1 <= n && v.Next(kCodeClass) == 'd' ? kSo.data() : kSuch.data());
        ClassD0(v);
    }
    const int j = J(v);
    if (IsClassTE(v.context, j + 1) != 0)
        v.Set(j + 1, kCodeClass, 'a');
    // A result of 0 means no second word. One that lies past the last item, or whose position 4 is
    // not 'a', does not make a pair either.
    const int u = FindNeighbourByFeature(v.context, w, 2, 10, kSearchRightwards, 2, kKindA8.data());
    if (u == 0 || u > n || v.C(u, 4) != 'a')
        return false;
    // Before an adverb or a kind 'q' item the word is "так". Otherwise class 'f' to the left, the
    // class this code gives to "не", selects "столь", and anything else "столь же".
    if (v.X(4) == 'a') {
        if (w + 1 <= n && (v.Next(kCodeClass) == 'd' || v.Next(kCodeFeature) == 'q'))
            v.Fixed(w, kSo.data());
        else
            v.Fixed(w, v.Prev(kCodeClass) == 'f' ? kSuch.data() : kJustAs.data());
    }
    // Has to follow the tests of position 4, which it overwrites with '0'. The literal covers
    // positions 0 to 8 and puts a NUL at 9; the kind byte 0xA8 then replaces the '0' at position
    // 8.
    SetCodePrefix(v.context, w, "d00d00000");
    v.Set(w, 8, platform::oem866("и")[0]);
    // U loses these variants when no further 0xA8 word is found to its right; with a third such
    // word in reach, U keeps them.
    if (FindNeighbourByFeature(v.context, u, 2, 10, kSearchRightwards, 2, kKindA8.data()) == 0)
        v.Drop(u, 31999, 32001);
    if (w + 1 <= n && v.Next(kCodeClass) == 'y' && v.Next(kCodeFeature) == 'v')
        TakeNonVerbReading(v.context, w + 1);
    return true;
}

// Holds in two cases: the word at J looks like an attribute and the group ends after it or a TE
// item follows, or the adverb right after W itself closes the group. In the first case 'a' at
// position 11 of J rules the match out.
bool CorrelativeFollows(const ItemView &v) {
    const int j = J(v);
    return ((In(v.C(j, kCodeClass), "az") || In(v.C(j, kCodeFeature), "89v")) &&
            v.C(j, 11) != 'a' &&
            (NextBreaksGroup(v.context, j) != 0 || IsClassTE(v.context, j + 1) != 0)) ||
           (v.Next(kCodeClass) == 'd' && NextBreaksGroup(v.context, v.i + 1) != 0);
}

// Row numbers count from 1 and the caller compares the result with kCorrelativeRow, so a row added
// above the second one shifts that constant. Row 2 has an empty action because CorrelativePair
// does its work and also decides whether the tail still runs.
constexpr ItemRule kA8Middle[] = {
    {RULE_IF((In(v.Next(kCodeClass), "ad") || v.Next(kCodeFeature) == '9' ||
              v.Next(kCodeFeature) == platform::oem866("б")[0]) &&
             (v.At(2, kCodeClass) == platform::oem866("п")[0] ||
              (v.At(2, kCodeClass) == 'd' && v.At(2, kCodeFeature) == platform::oem866("и")[0]))),
     RULE_DO(ClassD0(v); v.Fixed(v.i, kSoMuch.data()); Fw(v).Keep(v.i + 1, 300, 400);
             SetClassCodes(v.context, v.i + 1, 'a', '0');
             SetClassCodes(v.context, v.i + 2, 'j', 'j'))},
    // Row 2, the correlative pair, is run by the caller.
    {RULE_IF(CorrelativeFollows(v)), RULE_DO()},
    {RULE_IF(v.Next(kCodeFeature) == 'q' && v.Next(kCodeClass) == '0'),
     RULE_DO(SetCodePrefix(v.context, v.i, "d00ds00000"); v.Fixed(v.i, kSo.data());
             for (int x = v.i + 3; x <= v.i + 7; ++x) {
                 // Looks for the partner "as" among the items W+3 to W+7, passing over one that
                 // stands before '='. The first hit is rewritten and ends the loop, so a later
                 // candidate keeps its code.
                 if (v.C(x, kCodeClass) == '0' && v.C(x, 4) == 'a' &&
                     v.C(x, kCodeFeature) == platform::oem866("и")[0] &&
                     v.C(x + 1, kCodeClass) != '=') {
                     v.Template(x, "d0000000");
                     v.Fixed(x, kAs.data());
                     break;
                 }
             })},
    {RULE_IF(((In(v.Prev(kCodeClass), "vi") && v.Prev(16) == '0') || v.Prev(kCodeClass) == 'm') &&
             v.X(4) == 's'),
     RULE_DO(ClassD0(v); Fw(v).Drop(v.i, 31000, 32001))},
    {RULE_IF(IsPronounRM(v.context, v.i + 1) != 0 &&
             (v.At(2, kCodeClass) == 'v' || (v.At(2, kCodeClass) == 'y' && v.Next(3) == 'm'))),
     RULE_DO(v.Set(v.i, kCodeClass, 'j'); Fw(v).Keep(v.i, 31999, 32001);
             if (v.X(4) == 'a' && In(v.Next(3), "me") && In(v.Next(4), "23") &&
                 In(v.At(3, kCodeClass), ".,c")) v.Text(v.i, kAsText.data());
             Fw(v).Open())},
    {RULE_IF(v.i > 2 && v.At(-2, kCodeClass) == 's' && v.At(-2, 4) == 's'),
     RULE_DO(v.Set(v.i, kCodeClass, 'p'); v.Set(v.i, 4, '0'); Fw(v).Drop(v.i, 31999, 32001))},
    {RULE_IF(v.Prev(kCodeClass) == 'p' && v.X(4) == 's'),
     RULE_DO(ClassD0(v); Fw(v).Drop(v.i, 31000, 32001))},
    {RULE_IF(v.X(4) == 's' && In(v.Prev(kCodeClass), ",c") && v.Next(kCodeClass) == 'v' &&
             v.Next(kCodeFeature) != '0' &&
             (v.At(3, kCodeClass) == '.' || v.At(4, kCodeClass) == '.')),
     RULE_DO(v.Set(v.i, kCodeClass, 'd'); v.Set(v.i + 1, kCodeFeature, '0'); v.Text(v.i, "@#");
             v.Text(v.i + 1, "@#"); Fw(v).Open();
             PrependItemVariant(v.context, v.At(3, kCodeClass) == '.' ? v.i + 3 : v.i + 4,
                                kAlso.data(), kFixedTextParadigm, 0))},
    {RULE_IF(v.Next(kCodeClass) == 'v' && (v.Next(kCodeFeature) == '5' || In(v.Next(2), "es")) &&
             (v.i == v.s + 1 || v.Prev(kCodeClass) == ',')),
     RULE_DO(v.Fixed(v.i, kSoThat.data()); ClassD0(v); v.Set(v.i, 4, 'p'))},
};
constexpr int kCorrelativeRow = 2;

// Two separate passes chosen by the present value of position 4, not the one on entry. The third
// row of kA8Middle writes 's' there, so even a word that came in with 'a' goes through the second
// pass after it; the last row writes 'p', which skips both.
void KindA8Tail(FunctionWordView &v) {
    const int w = v.i;
    const int n = v.N();
    if (v.X(4) == 'a') {
        // Searches W+2 to W+8 for a 'z' item with 'u' at position 12 followed by an 'm' item of
        // kind '3'. The first such pair becomes the verb "выраз" and a fixed-text adverb item, and
        // W loses its variants around 32000.
        for (int p = w + 2; p <= w + 8; ++p) {
            if (v.C(p, kCodeClass) == 'z' && v.C(p, 12) == 'u' && v.C(p + 1, kCodeClass) == 'm' &&
                v.C(p + 1, kCodeFeature) == '3') {
                v.Template(p, "v0090000000i000");
                v.Word(p, kExpress.data(), 701, 1101);
                v.Drop(w, 31999, 32001);
                v.Template(p + 1, "d0000000");
                v.Fixed(p + 1, "");
                break;
            }
        }
    }
    if (v.X(4) == 's' && n >= w + 2) {
        // There is no break here, so each matching item in the range is turned into "что". With W
        // at 4 the range is 6 to 14, or 6 to 9 when the chunk has nine items.
        for (int x = w + 2; x <= std::min(n, w + 10); ++x) {
            if (v.C(x, kCodeClass) == platform::oem866("п")[0]) {
                SetClassCodes(v.context, x, 'j', 'j');
                v.Fixed(x, kThat.data());
            }
        }
    }
}

} // namespace

// The two cases for 'd' at position 4 return at once. The steps after them build on each other: a
// word changed by one is tested again by the next, and the tail runs unless the correlative pair
// was completed.
void RunKindA8(FunctionWordView &v) {
    const int w = v.i;
    const int j = J(v);
    // At the start of the clause the word is a conjunction, "после того, как". Right after a noun
    // it keeps its own translation and just loses some variants; elsewhere it becomes "когда-то".
    if (v.X(4) == 'd' && In(v.C(j, kCodeClass), "ze")) {
        ClassD0(v);
        if (w == v.s + 1)
            v.Fixed(w, kAfter.data());
        else if (v.Prev(kCodeClass) == 'n')
            v.Drop(w, 31999, 32001);
        else
            v.Fixed(w, kOnce.data());
        return;
    }
    // The same word between a comma that follows a noun and an item of class 't' or 'a'. A 'd'
    // word that fits neither case goes on through the steps below.
    if (v.X(4) == 'd' && In(v.C(j, kCodeClass), "ta") && v.Prev(kCodeClass) == ',' &&
        v.At(-2, kCodeClass) == 'n') {
        v.Fixed(w, kOnce.data());
        ClassD0(v);
        return;
    }
    if (v.X(3) == 'z' &&
        (v.Next(kCodeClass) == 'h' || (v.Next(kCodeClass) == 't' && v.At(2, kCodeClass) == 'n' &&
                                       v.At(2, en::noun::kLexicalSubclass) == '&'))) {
        // Writes '0' over positions 3 and 4 as well, so the tests of position 4 further down no
        // longer hold for this word. Rows that look at the neighbours alone can still match.
        SetCodePrefix(v.context, w, "d00000000");
        if (v.Next(kCodeClass) == 'h') {
            v.Fixed(w, kWhole.data());
        } else {
            // W is left with a blank and the item after it carries the stem "цел" with paradigm
            // 369, as class 's' in front of the noun.
            v.Fixed(w, " ");
            v.Word(w + 1, kWholeStem.data(), 369, 1);
            v.Set(w + 1, kCodeClass, 's');
        }
    }
    // Position 4 keeps its 'a' here, so the first pass of the tail can still apply to the word.
    if (v.X(4) == 'a' && v.Next(kCodeClass) == '=') {
        ClassD0(v);
        v.Fixed(w, " ");
        // Before a verb-like item, class 'v', 'y' or 'i', the '=' item is left alone; otherwise it
        // becomes the preposition "относительно".
        if (!In(v.At(2, kCodeClass), "vyi")) {
            v.Template(w + 1, "p001000");
            v.Fixed(w + 1, kRelative.data());
        }
    }
    // CorrelativePair runs for row 2 alone. If it answers false, or if another row or no row
    // matched, control goes on to the tail.
    if (ApplyFirstRule(v, kA8Middle) == kCorrelativeRow && CorrelativePair(v))
        return;
    KindA8Tail(v);
}

// ---- kind 0xEF -------------------------------------------------------------

namespace {

// Accepts a quantity in two shapes: a function word still of kind 'q', and an item of class 'h',
// the class RecodeAsQuantifier assigns.
bool BeforeQuantity(const ItemView &v) {
    return (v.Next(kCodeFeature) == 'q' && v.Next(kCodeClass) == '0') || v.Next(kCodeClass) == 'h';
}

// The second branch changes the kind and leaves class '0'. The chain for kind '8' is not started
// by this, since HandleFunctionWord has already made its choice.
void AdjectiveOr8(ItemView &v, bool adjective) {
    if (adjective)
        RecodeAsAdjective(v.context, v.i);
    else
        v.Set(v.i, kCodeFeature, '8');
}

// Tested on position 5 of the item after the quantity. It holds the three values
// RecodeAsQuantifier accepts for its noun, and some more.
constexpr auto kCountable = platform::oem866("ybгбaш");

// The row for paradigm 209 must stay above the BeforeQuantity row, which would otherwise take
// every item of class 'h'. For example, 'h' with 209 makes W a 'p' item, while 'h' with another
// paradigm makes it an adjective if position 5 of W+2 is in kCountable and kind '8' if not. The
// last row has no condition, so some row is applied in every case.
constexpr ItemRule kEFRules[] = {
    {RULE_IF(IsModifierOrPreposition(v.context, v.i - 1) != 0),
     RULE_DO(AdjectiveOr8(v, BeforeQuantity(v)))},
    {RULE_IF(NextBreaksGroupOrDeterminer(v.context, v.i) != 0),
     RULE_DO(SetCodePrefix(v.context, v.i, "p00100k000"); Fw(v).Keep(v.i, 31000, 32001))},
    {RULE_IF(v.Next(kCodeClass) == 'h' && FirstParadigm(v.context, v.i + 1) == 209),
     RULE_DO(SetCodePrefix(v.context, v.i, "p00100k000"); Fw(v).Keep(v.i, 31000, 32001))},
    {RULE_IF(BeforeQuantity(v)), RULE_DO(AdjectiveOr8(v, In(v.At(2, 5), kCountable.data())))},
    {RULE_IF(true), RULE_DO(v.Set(v.i, kCodeFeature, '8'))},
};

} // namespace

void RunKindEF(FunctionWordView &v) {
    ApplyFirstRule(v, kEFRules);
}

// ---- kind 'r' --------------------------------------------------------------

namespace {

// The last alternative is the odd one: it needs no attribute to the right, just 's' at position 3,
// class 't' before W and a group that ends or meets a determiner after W.
bool AttributeFollows(const ItemView &v) {
    const unsigned char n0 = v.Next(kCodeClass);
    const unsigned char n1 = v.Next(kCodeFeature);
    return (n0 == 'a' && v.Next(6) != 'n') || n0 == '-' || n0 == 'd' ||
           (n1 == '8' && v.Next(14) == 'g') || (n0 == '0' && n1 == '9') ||
           (n0 == 'y' && n1 == 'v' && v.Next(20) == 'g') || (n0 == 'g' && In(n1, "f3p")) ||
           In(n0, "ze") ||
           (v.i > 1 && v.X(3) == 's' && v.Prev(kCodeClass) == 't' &&
            NextBreaksGroupOrDeterminer(v.context, v.i) != 0);
}

// All ten positions from 0 to 9 are replaced and no NUL is written, so the positions from 10 on
// stay in use.
void AsNounGroup(ItemView &v) {
    SetCodePrefix(v.context, v.i, "ng0mc0&go0");
}

// Reached when AttributeFollows is false, so these rows cover the word standing without an
// attribute. The last row takes whatever is left and makes it a noun group.
constexpr ItemRule kRRules[] = {
    {RULE_IF(v.Next(kCodeClass) == '0' && v.Next(kCodeFeature) == 'p'),
     RULE_DO(SetCodePrefix(v.context, v.i, "a000vt0000"); v.Fixed(v.i + 1, kOn.data());
             SetClassCodes(v.context, v.i + 1, 'p', '0'); v.Set(v.i + 1, 3, '3');
             v.Set(v.i + 1, 4, '0'); v.Set(v.i + 1, 5, '0');
             Fw(v).Word(v.i, kMoreLike.data(), 318, 1))},
    {RULE_IF(v.Prev(kCodeClass) == 'h'),
     RULE_DO(SetClassCodes(v.context, v.i, 'a', '0'); v.Fixed(v.i, "@");
             if (SentenceItem *prev = WritableItem(v.context, v.i - 1)) {
                 // The previous item's text is both a source and the target, so the result is
                 // built in a buffer first: "два" becomes "еще два". The buffer has one byte more
                 // than the limit passed to both calls, for the NUL.
                 char joined[kItemTextLength + 1];
                 rupair::ConcatStrings(kStill.data(), prev->text, joined, kItemTextLength);
                 rupair::CopyString(joined, prev->text, kItemTextLength);
             })},
    {RULE_IF(IsCodePH(ReadItem(v.context, v.i + 1).code) != 0),
     RULE_DO(AsNounGroup(v); Fw(v).Keep(v.i, 20, 22); Fw(v).Keep(v.i, 0, 300))},
    {RULE_IF(NextBreaksGroup(v.context, v.i) != 0 || v.Next(kCodeClass) == 't' ||
             v.Prev(kCodeClass) == 'f'),
     RULE_DO(SetClassCodes(v.context, v.i, 'd', v.Next(kCodeClass) != 'm' ? '1' : '0');
             Fw(v).Keep(v.i, 31000, 32001);
             if (v.Prev(kCodeClass) == 't') v.Set(v.i - 1, kCodeClass, 'c');
             if (v.Next(kCodeClass) == 'p' && v.Next(4) == '8') {
                 // W was made class 'd' just above. With a 'p' item before it that stands and W+1
                 // turns into class 's'; otherwise the noun group code replaces it.
                 if (v.Prev(kCodeClass) == 'p')
                     v.Set(v.i + 1, kCodeClass, 's');
                 else
                     AsNounGroup(v);
             })},
    {RULE_IF(true), RULE_DO(AsNounGroup(v); Fw(v).Keep(v.i, 20, 22); Fw(v).Drop(v.i, 219, 221);
                            Fw(v).Keep(v.i, 0, 300))},
};

} // namespace

void RunKindR(FunctionWordView &v) {
    const int w = v.i;
    if (!AttributeFollows(v)) {
        ApplyFirstRule(v, kRRules);
        return;
    }
    // Decides the code of W: "d100000000" before an adverb, "am00000000" before anything else.
    const bool adverbFollows = v.Next(kCodeClass) == 'd';
    SetCodePrefix(v.context, w, adverbFollows ? "d100000000" : "am00000000");
    // Variants are selected by paradigm, so this has to come before the first paradigm is
    // overwritten two lines below.
    v.Keep(w, 219, 221);
    v.Keep(w + 1, 300, 400);
    SetFirstParadigm(v.context, w, kFixedTextParadigm);
    // A 'z' or 'e' item must take its attribute reading first. The class is then read afresh, and
    // a follower that is not an adverb ends as 'a' with kind '0'.
    if (In(v.Next(kCodeClass), "ze"))
        TakeAttributeReading(v.context, w + 1, 'a');
    if (v.Next(kCodeClass) != 'd')
        SetClassCodes(v.context, w + 1, 'a', '0');
}

// ---- kind 's' --------------------------------------------------------------

namespace {

bool Breaks(const ItemView &v) {
    return NextBreaksGroupOrDeterminer(v.context, v.i) != 0;
}

// The first four rows need a group break or a determiner after W, so the last two see just the
// words whose group goes on. After a 'p' item, for example, a break gives "ч" with paradigm 179
// and no break gives "люб" with 305.
constexpr ItemRule kSWhRules[] = {
    {RULE_IF(Breaks(v) && In(v.Prev(kCodeClass), "vp")),
     RULE_DO(v.Template(v.i, "jh000"); Fw(v).Word(v.i, kWhat.data(), 179, 1))},
    {RULE_IF(Breaks(v) && In(v.Prev(kCodeClass), "mn")),
     RULE_DO(ClassD0(v); v.Fixed(v.i, kAtAll.data()))},
    {RULE_IF(Breaks(v) && IsPronounRM(v.context, v.i + 1) != 0),
     RULE_DO(v.Template(v.i, "j0000"); Fw(v).Keep(v.i, 31999, 32001))},
    {RULE_IF(Breaks(v)), RULE_DO(v.Template(v.i, "0l01w"))},
    {RULE_IF(In(v.Prev(kCodeClass), "vpg")),
     RULE_DO(SetClassCodes(v.context, v.i, 's', '0'); Fw(v).Word(v.i, kAny.data(), 305, 1))},
    {RULE_IF(true), RULE_DO(v.Template(v.i, "0l01w"))},
};

// Shares its literal with some rows below that set no form. The sibling code "m00e3mp0p0" differs
// from it at position 3 alone.
void PronounCode(ItemView &v, int form) {
    SetCodePrefix(v.context, v.i, "m00m3mp0p0");
    SetFirstForm(v.context, v.i, static_cast<std::int16_t>(form));
}

// The rows run from narrow to wide: the fourth takes the 't' words that the first three left, so
// the last two see other values of position 4. The 'n' row gives "не" and turns the adjective
// after it into an adverb.
constexpr ItemRule kSGroupGoesOn[] = {
    {RULE_IF(v.X(4) == 't' && v.Next(kCodeClass) == 't'),
     RULE_DO(v.Set(v.i + 1, kCodeClass, 'a'); v.Set(v.i + 1, 6, 't');
             SetClassCodes(v.context, v.i, 's', '0');
             if (v.At(2, kCodeClass) == 's') v.Set(v.i + 2, kCodeClass, 'a'))},
    {RULE_IF(v.X(4) == 't' && v.Next(kCodeClass) == 'h'),
     RULE_DO(SetClassCodes(v.context, v.i, 's', '0'); v.Set(v.i, kCodeSecondClass, 'm');
             SetFirstForm(v.context, v.i, 20))},
    {RULE_IF(v.X(4) == 't' && v.Next(kCodeClass) == 'y' &&
             (v.Prev(kCodeClass) == 'a' || IsClassTOrS(v.context, v.i - 1) != 0) &&
             v.Next(11) != 'i'),
     RULE_DO(PronounCode(v, 20))},
    {RULE_IF(v.X(4) == 't'),
     RULE_DO(if (v.Prev(kCodeClass) == 'm' && v.Prev(6) == 'p' && In(v.Next(kCodeClass), "vyz"))
                 SetClassCodes(v.context, v.i, 'd', 'a');
             else SetClassCodes(v.context, v.i, 's', '0');)},
    {RULE_IF(v.X(4) == 'n' && IsAdjectiveLike(v.context, v.i + 1) != 0 && v.Next(8) == 'c' &&
             v.At(2, kCodeClass) == 'p' && v.At(2, en::preposition::kIdentity) == '8'),
     RULE_DO(v.Set(v.i, 2, '0'); SetClassCodes(v.context, v.i, 'f', '0'); v.Fixed(v.i, kNot.data());
             v.Set(v.i + 1, kCodeClass, 'd'); Fw(v).Drop(v.i + 1, 300, 400))},
    {RULE_IF(true),
     RULE_DO(
         if (In(v.Next(kCodeClass), "yx") &&
             (IsClassTOrS(v.context, v.i + 2) != 0 ||
              (v.At(2, kCodeClass) == 'a' && v.At(2, en::adjective::kGovernment) == '0')) &&
             v.X(4) != 'n' && v.Next(11) != 'i') {
             // The two branches select in opposite ways: the pronoun keeps the variants from 1 to
             // 300, and the determiner drops that same range. A word with 'n' at position 4 goes
             // to the second branch whatever follows.
             SetCodePrefix(v.context, v.i, "m00e3mp0p0");
             Fw(v).Keep(v.i, 1, 300);
         } else {
             SetClassCodes(v.context, v.i, 's', '0');
             Fw(v).Drop(v.i, 1, 300);
         })},
};

// Commits W and W+1 on the way, each with the given code or its own (the
// code's characters laid over the item's), and leaves the walk on W+2.
void CommitPairAndMove(FunctionWordView &v, const char *firstCode, const char *secondCode) {
    const int w = v.i;
    // A null code stands for the item's own. With W at 5, items 5 and 6 are committed here in that
    // order and the walk is set to 7, so the common end of HandleFunctionWord commits 7 instead of
    // W.
    CommitItem(v.context, firstCode != nullptr ? firstCode : ReadItem(v.context, w).code, w, w);
    CommitItem(v.context, secondCode != nullptr ? secondCode : ReadItem(v.context, w + 1).code,
               w + 1, w + 1);
    *v.walk = static_cast<std::int16_t>(w + 2);
}

// Rows 3 and 4 test the same 'c' item, so the narrower one has to come first. If W+1 is not the
// last item and class v, z, x, y or a stands behind it, the pair becomes "почти"; otherwise W is a
// pronoun and W+1 becomes "кроме". Row 2 also rewrites a neighbour but leaves the walk where it
// is.
constexpr ItemRule kSBeforeWord[] = {
    {RULE_IF(v.Next(kCodeClass) == 'p' && v.Next(4) == 'f' && v.At(2, kCodeClass) == '0' &&
             v.At(2, kCodeFeature) == 's' && v.At(2, 4) == 't'),
     RULE_DO(v.Fixed(v.i, kInAll.data()); v.Text(v.i + 1, "@#"); v.Text(v.i + 2, "@#");
             CommitPairAndMove(Fw(v), "d00000000", "d00000000");
             SetFirstParadigm(v.context, v.i + 2, kFixedTextParadigm))},
    {RULE_IF(v.Prev(kCodeClass) == 'p' && v.Prev(4) == 'f'),
     RULE_DO(v.Fixed(v.i, kOnly.data()); v.Text(v.i - 1, "@#"); v.Set(v.i - 1, 4, '0'))},
    {RULE_IF(v.Next(kCodeClass) == 'c' && v.Next(4) == 'c' && v.i + 1 < Fw(v).N() &&
             In(v.At(2, kCodeClass), "vzxya")),
     RULE_DO(v.Fixed(v.i, kAlmost.data()); v.Fixed(v.i + 1, "");
             CommitPairAndMove(Fw(v), "d00000000", "d00000000"))},
    {RULE_IF(v.Next(kCodeClass) == 'c' && v.Next(4) == 'c'),
     RULE_DO(SetCodePrefix(v.context, v.i, "m00m3mp0p0"); v.Text(v.i + 1, kExcept.data());
             CommitPairAndMove(Fw(v), nullptr, "p001000000"))},
    {RULE_IF(v.Prev(kCodeClass) == 'm' && v.Prev(6) == 'p' && v.At(-2, 15) != 'f'),
     RULE_DO(SetClassCodes(v.context, v.i, 'd', 'a'))},
    {RULE_IF(true), RULE_DO(SetCodePrefix(v.context, v.i, "m00m3mp0p0"); v.Set(v.i, 6, 'b'))},
};
// This is the highest of the three row numbers, not a count of them; RunKindS compares with 1 and
// 3 separately.
constexpr int kSMovedRows = 4; // rows 1, 3 and 4 move the walk on

// Used when the group ends after W. Row 5 catches the 't' words that rows 1 to 4 did not take and
// sets form 20 before the caller goes on to kSBeforeWord.
constexpr ItemRule kSGroupEnds[] = {
    {RULE_IF(v.X(4) == 't' && v.i > 2 && v.Prev(kCodeClass) == 'p' && v.Prev(4) == 'z'),
     RULE_DO(v.Text(v.i - 1, "@#"); v.Set(v.i - 1, 4, '0'); if (v.At(-2, kCodeClass) == 'f') {
         // With class 'f' at W-2 the negation is taken into the single word "нисколько" on W;
         // without it the word is "вообще".
         v.Text(v.i - 2, "@#");
         v.Fixed(v.i, kNotAtAll.data());
     } else v.Fixed(v.i, kAtAll.data());)},
    {RULE_IF(v.X(4) == 't' && v.Next(kCodeClass) == 'v'),
     RULE_DO(if ((v.Next(kCodeFeature) != '0' && v.Next(5) != 'e') ||
                 (v.Next(kCodeFeature) == '0' && v.Next(3) != '8')) PronounCode(v, 20);
             else {
                 // Reached for a verb of kind '0' with '8' at position 3, or of another kind with
                 // 'e' at position 5. The 'r' written after both branches has to come last, since
                 // either code lays 'm' over position 5.
                 SetCodePrefix(v.context, v.i, "m00e3mp0p0");
                 SetFirstForm(v.context, v.i, 14);
             } v.Set(v.i, 5, 'r');)},
    {RULE_IF(v.X(4) == 't' && v.Next(kCodeClass) == 'd' && v.At(2, kCodeClass) == 'z'),
     RULE_DO(SetClassCodes(v.context, v.i, 's', '0'))},
    {RULE_IF(v.X(4) == 't' && v.Next(kCodeClass) == platform::oem866("п")[0]),
     RULE_DO(SetCodePrefix(v.context, v.i, "m00e3mp0p0"); v.Set(v.i, 5, 'r'); v.Set(v.i, 6, 'b');
             SetFirstForm(v.context, v.i, 14))},
    // Row 5, before a word, is run by the caller.
    {RULE_IF(v.X(4) == 't'), RULE_DO(SetFirstForm(v.context, v.i, 20))},
    {RULE_IF(v.X(4) == 'n'), RULE_DO(
                                 if (v.i == v.s + 1 || In(v.Prev(kCodeClass), ",-\":")) {
                                     v.Fixed(v.i, kNo.data());
                                     // The test for a preceding verb can hold just when W opens
                                     // the clause, because the other way into this branch requires
                                     // a punctuation class there. After a verb "нет" is coded as a
                                     // pronoun, otherwise as an adverb.
                                     SetCodePrefix(v.context, v.i,
                                                   v.i >= 2 && v.i - 1 <= Fw(v).N() &&
                                                           v.Prev(kCodeClass) == 'v'
                                                       ? "m00m3mp0p0"
                                                       : "d000000000");
                                 } else {
                                     v.Set(v.i, 2, '0');
                                     // With 'L' at the case mark the word stays a function word
                                     // with the text "No"; otherwise it becomes "не" with class
                                     // 'f', which other rows here look for to their left.
                                     if (v.X(kCodeCaseMark) == 'L') {
                                         SetClassCodes(v.context, v.i, '0', '0');
                                         v.Fixed(v.i, "No");
                                     } else {
                                         SetClassCodes(v.context, v.i, 'f', '0');
                                         v.Fixed(v.i, kNot.data());
                                     }
                                 })},
    {RULE_IF(v.Next(kCodeFeature) == 'r' && v.Next(kCodeClass) == '0'),
     RULE_DO(SetClassCodes(v.context, v.i + 1, v.At(2, kCodeClass) == 'n' ? 'a' : 'd', '0');
             v.Fixed(v.i + 1, "@"); Fw(v).Word(v.i, kAndHow.data(), 324, 1);
             AppendWordToGroups(v.context, v.i, kSome.data(), kFixedTextParadigm, 0);
             SetClassCodes(v.context, v.i, 's', '0'))},
    {RULE_IF(true), RULE_DO(Fw(v).Keep(v.i, 1, 300); SetCodePrefix(v.context, v.i, "m00e3mp0p0"))},
};
// Must match the place of the last row for 't' in kSGroupEnds, counted from 1.
constexpr int kSBeforeWordRow = 5;

} // namespace

// Words with 'w' at position 4 have a table of their own and end there. For the rest, step a
// recodes the word by whether its group goes on, and step b then adjusts W+2. Position 4 is read
// afresh each time, so a row that lays a pronoun code over the word, with '3' at position 4, also
// takes it out of step b.
void RunKindS(FunctionWordView &v) {
    const int w = v.i;
    if (v.X(4) == 'w') {
        ApplyFirstRule(v, kSWhRules);
        return;
    }
    // Step a.
    if (IsCodePH(ReadItem(v.context, w + 1).code) != 0) {
        v.Keep(w, 300, 400);
        SetClassCodes(v.context, w, 's', '0');
        if (v.X(4) == 't') {
            if (In(v.At(2, kCodeClass), "mj")) {
                v.Set(w, 3, 'm');
            } else {
                // Replaces the class 's' set a few lines above, which remains when an 'm' or 'j'
                // item stands at W+2. Here W acts as the determiner, so a 't' item at W+2 is
                // turned into 's'.
                SetClassCodes(v.context, w, 't', '0');
                v.Set(w + 1, kCodeClass, 'd');
                v.Text(w + 1, "@#");
                SetFirstForm(v.context, w, 20);
                if (v.At(2, kCodeClass) == 't')
                    v.Set(w + 2, kCodeClass, 's');
            }
        }
    } else {
        if (v.X(4) == 'n' && v.Prev(kCodeClass) == '(')
            v.Set(w, 2, '0');
        // One follower of kind 't' or 's' is looked past: if a break is reported after W at 3 but
        // item 4 has kind 's' and no break comes after it, the group counts as going on.
        const bool goesOn =
            NextBreaksGroup(v.context, w) == 0 ||
            (In(v.Next(kCodeFeature), "ts") && NextBreaksGroup(v.context, w + 1) == 0);
        if (goesOn) {
            ApplyFirstRule(v, kSGroupGoesOn);
        } else if (ApplyFirstRule(v, kSGroupEnds) == kSBeforeWordRow) {
            const int row = ApplyFirstRule(v, kSBeforeWord);
            // These rows have already committed W and W+1 and left W+2 to the common end, so
            // nothing more may be changed on behalf of W.
            if (row == 1 || row == 3 || row == kSMovedRows)
                return; // step b is skipped
        }
    }
    // Step b.
    if (v.X(4) == 'n' && (v.Next(kCodeClass) == 'n' || v.Next(kCodeFeature) == '8') &&
        v.At(2, kCodeClass) == 'c' && v.At(2, 4) == 'c' && v.At(3, kCodeClass) == '=')
        v.Fixed(w + 2, kExceptAs.data());
}

} // namespace erxlat
