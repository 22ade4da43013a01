// The actions of the verb-group network. Each builds a little of the group
// code, moves the cursor, chooses the head or auxiliary item or writes the
// Russian words of the group; families of like actions share one function
// and differ by the data of their row in the action table.
#include "wordclass/verb_group.h"

#include "data_files.h"
#include "rule_counter.h"
#include "word_forms.h"
#include "wordclass/item_tests.h"
#include "wordclass/verb_group_walk.h"

#include "code_positions.h"
#include "platform/oem_literal.h"

#include <array>
#include <cstring>

namespace erxlat::verbrules {

namespace {

// These marks are held as unsigned char because they are compared with the unsigned position
// codes; a Russian letter of code page 866 lies above 127 and would compare unequal as a signed
// char. Group position 26 takes this one when an action finds or writes a negated text.
constexpr unsigned char kNegationMark = platform::oem866("я")[0];
constexpr unsigned char kOutside = platform::oem866("щ")[0];
constexpr unsigned char kHaveMark = platform::oem866("и")[0];
// Paradigm numbers for the stems written below. 634 serves both "име" (HaveEnd, HaveHead) and
// "дела" (DoEnd, DoHead), so a change to it alters the endings of both verbs.
constexpr int kBe = 729;
constexpr int kHave = 634;
constexpr int kOn = 619;
constexpr int kNotOn = 755;
constexpr int kSwitched = 397;

// A text ending in '#' is a closed alternative and '&' parts its words. The bare twins are for
// calls that still join something on, as ModalOnAuxiliary does with "можно".
constexpr auto kNotHash = platform::oem866("не#");
constexpr auto kNotBlank = platform::oem866("не ");
constexpr auto kNot = platform::oem866("не");
constexpr auto kNotBeHash = platform::oem866("не б#");
constexpr auto kBeHash = platform::oem866("б#");
constexpr auto kBeWord = platform::oem866("б");
constexpr auto kBeWould = platform::oem866("б&бы#");
constexpr auto kNotBeWould = platform::oem866("не б&бы#");
constexpr auto kWould = platform::oem866("бы");
constexpr auto kWouldAmp = platform::oem866("бы&");
constexpr auto kWas = platform::oem866("было");
constexpr auto kOnWord = platform::oem866("на");
constexpr auto kNotOnWord = platform::oem866("не на");
constexpr auto kHaveWord = platform::oem866("име");
constexpr auto kNotHaveWord = platform::oem866("не име");
constexpr auto kDoWord = platform::oem866("дела");
constexpr auto kNotDoWord = platform::oem866("не дела");
constexpr auto kOnState = platform::oem866("включен");
constexpr auto kOffState = platform::oem866("выключен");
constexpr auto kOnlyJust = platform::oem866("только что#");
constexpr auto kVery = platform::oem866("очень#");
constexpr auto kMayHash = platform::oem866("можно#");
constexpr auto kNeedHash = platform::oem866("нужно#");
constexpr auto kMustNotHash = platform::oem866("нельзя#");
constexpr auto kMay = platform::oem866("можно");
constexpr auto kNeed = platform::oem866("нужно");
constexpr auto kMustNot = platform::oem866("нельзя");
constexpr auto kWouldHaveBeen = platform::oem866(" было бы#");
constexpr auto kOnlyJustWord = platform::oem866("всего лишь");
constexpr auto kAlready = platform::oem866("уже#");
constexpr auto kMustBe = platform::oem866(", должно быть, ");
constexpr auto kPossibly = platform::oem866(", возможно,");
constexpr auto kProbably = platform::oem866(", вероятно,");
constexpr auto kWillHaveTo = platform::oem866("придется");

using Action = Flow (*)(VerbWalk &, int);

struct ActionRow {
    Action run;
    // Handed to the action as its second argument: a cursor step for MoveCursor, a switch for
    // LowerHead, the row variant for ItemBefore. The other actions ignore it.
    int data;
};

void MoveNegationIfPending(VerbWalk &w) {
    // Zero in N() means that no negation is pending. MoveNegation clears it, so a second call does
    // nothing until another action notes a negation again.
    if (w.N() != 0)
        MoveNegation(w.context, w.a);
}

void CopyCase(VerbWalk &w) {
    // Reads the item at the cursor, so callers run it before they step the cursor.
    w.SetG(28, w.At(w.c, kCodeQuote));
    w.SetG(29, w.At(w.c, kCodeCaseMark));
}

// The single positions the participle and gerund actions copy.
void CopyFormPositions(VerbWalk &w) {
    // Each pair is {group position, item position}: {11, 16} writes position 16 of the item at the
    // cursor into group position 11.
    static constexpr std::array<std::array<int, 2>, 7> kPositions = {
        {{11, 16}, {13, 6}, {14, 7}, {15, 17}, {16, 18}, {17, 19}, {19, 12}}};
    for (const auto &[to, from] : kPositions)
        w.SetG(to, w.At(w.c, from));
}

// The word that a "не#" text of `tested` turns into its negated form.
void NegatableWord(VerbWalk &w, int item, int tested, const char *word, const char *negated,
                   int paradigm) {
    // The text is tested before Word writes, which matters where tested and item are the same, as
    // in HaveEnd. BeWithParticle tests the auxiliary but writes the head.
    if (w.TextIs(tested, kNotHash.data())) {
        w.Word(item, negated, paradigm, w.F());
        w.SetG(26, kNegationMark);
    } else {
        w.Word(item, word, paradigm, w.F());
    }
}

// A text of "не#" on the item stays (marked in the group); any other
// becomes the given text.
void KeepNegationOr(VerbWalk &w, int item, const char *otherwise) {
    if (w.TextIs(item, kNotHash.data()))
        w.SetG(26, kNegationMark);
    else
        w.SetText(item, otherwise);
}

// A "не"-negated text of the auxiliary: "не#", else "@#".
void AuxiliaryNegationOrEmpty(VerbWalk &w) {
    if (w.Negated(w.a)) {
        w.SetText(w.a, kNotHash.data());
        w.SetG(26, kNegationMark);
    } else {
        w.SetText(w.a, "@#");
    }
}

// The finite form code the group heads for, from its person and number.
void FiniteForm(VerbWalk &w) {
    // Past gives 6 for the singular and 9 otherwise; outside the past the singular gives 2, and
    // the rest 3, 4 or 5 by person. So 'm' with person '1' gives 3. A number other than 'e' is
    // settled to 'm', which later actions test for. Most end actions count this code on by one
    // before they write it to an item.
    if (w.G(3) == 'p') {
        if (w.G(2) == 'e') {
            w.F() = 6;
        } else {
            w.SetG(2, 'm');
            w.F() = 9;
        }
    } else if (w.G(2) == 'e') {
        w.F() = 2;
    } else {
        w.SetG(2, 'm');
        w.F() = w.G(1) == '1' ? 3 : w.G(1) == '2' ? 4 : 5;
    }
}

// Fills the rows of actions without an effect, so that the action number stays the index into the
// table.
Flow Nothing(VerbWalk &, int) {
    return Flow::kContinue;
}

// 9, 32, 52: the cursor moves by the row's step.
Flow MoveCursor(VerbWalk &w, int step) {
    // No range check is made here; the walk itself ends at a cursor outside the chunk.
    w.c += step;
    return Flow::kContinue;
}

Flow FiniteVerb(VerbWalk &w, int) { // 2
    CopyCase(w);
    // Class 'i' has no person or number to copy: the group gets form 1 and is marked 'i' in
    // position 0, which Participle and BeEnd read as a reason to write "б".
    if (w.At(w.c, kCodeClass) == 'i') {
        w.F() = 1;
        w.SetG(0, 'i');
        w.SetG(1, 'e');
        w.SetG(10, kOutside);
    } else {
        w.SetG(2, w.At(w.c, 5));
        w.SetG(3, w.At(w.c, 6));
        w.SetG(1, w.At(w.c, 4));
        if (w.At(w.c, 7) == 'i')
            w.SetG(7, 'i');
        if (w.At(w.c, 3) == kOutside)
            w.SetG(10, kOutside);
        // FiniteForm reads group positions 1 to 3, so the copies above must come first. An item
        // with 'e' in position 5 and no 'p' in position 6 gives form 2.
        FiniteForm(w);
    }
    ++w.c;
    return Flow::kContinue;
}

Flow FutureAuxiliary(VerbWalk &w, int) { // 3
    CopyCase(w);
    w.SetG(4, 'f');
    w.SetG(1, w.At(w.c, 4));
    // The text "не б#" carries its own negation. Noting the item as pending lets a later action
    // move the "не" elsewhere.
    if (w.TextIs(w.c, kNotBeHash.data()))
        w.N() = static_cast<std::int16_t>(w.c);
    ++w.c;
    w.F() = 1;
    return Flow::kContinue;
}

Flow Modal(VerbWalk &w, int) { // 4
    w.SetG(4, 'm');
    w.SetG(3, w.At(w.c, 6));
    // Keeps the modal's item number after cursor and head have moved on. MustAuxiliary and
    // ModalOnModalItem use it, and zero tells MustAuxiliary that no modal was noted.
    w.x = w.c;
    CopyCase(w);
    if (w.At(w.c, 7) == 'd')
        w.SetG(4, 'h');
    // Here "бы" goes onto the modal itself, while Subjunctive adds it to the conjunction. It must
    // be done before the cursor steps, since the modal is addressed through the cursor.
    if (w.At(w.c, 7) == 'c') {
        const int j = FindNeighbourByFeature(w.context, w.c, 2, 15, kSearchLeftwards, 1, "j");
        if (j != 0 && w.AtIn(j, 4, "wi"))
            w.AppendWord(w.c, kWould.data());
    }
    ++w.c;
    w.F() = 1;
    return Flow::kContinue;
}

Flow HaveAuxiliary(VerbWalk &w, int) { // 5
    CopyCase(w);
    w.SetG(3, w.At(w.c, 6));
    w.SetG(2, w.At(w.c, 5));
    w.SetG(1, w.At(w.c, 4));
    w.SetG(7, 'h');
    const int next = w.c + 1;
    // The following word is emptied and becomes class 'd', so that later class tests no longer
    // take it for a 'z' item.
    if (w.At(next, kCodeClass) == 'z' && w.At(next, 12) == 'w') {
        w.Fixed(next, "");
        w.Put(next, kCodeClass, 'd');
    }
    if (w.At(w.c, kCodeFeature) == '5') {
        w.SetG(24, 'd');
        if (w.At(next, kCodeClass) == 'i') {
            w.Put(next, kCodeClass, 'v');
            w.Word(next, kBeWord.data(), kBe, 2);
            w.Put(next, 6, 'r');
            w.Put(next, 8, 's');
            w.Put(next, 11, 't');
        }
    }
    // The singular past is split by gender, 7 for 'f', 8 for 'e' and 6 otherwise, where FiniteForm
    // gives 6 for all three. The plural past is 9, as there.
    if (w.G(2) == 'e') {
        if (w.G(3) == 'p')
            w.F() = w.G(1) == 'f' ? 7 : w.G(1) == 'e' ? 8 : 6;
        else
            w.F() = 2;
    } else if (w.G(3) == 'p') {
        w.F() = w.G(2) == 'm' ? 9 : 6;
    } else {
        // The person is not looked at here: a plural present of person '1' also gets 5, where
        // FiniteForm would give 3.
        w.F() = 5;
        w.SetG(2, 'm');
        w.SetG(10, kOutside);
    }
    ++w.c;
    return Flow::kContinue;
}

Flow Participle(VerbWalk &w, int) { // 6
    const int c = w.c;
    if (w.At(c, 1) != '0')
        w.Select(c, 400, 800, '1');
    int offset = 0;
    // tFlag is set by ContinuousHead and by a negative adverb. With it, an item of position 8 't'
    // skips the choice between participle and finite reading below and takes the group form
    // directly.
    if (w.tFlag == 1 && w.At(c, 8) == 't') {
        w.VerbGroups(c, '1', 1);
        w.h = c;
        // PassivePlural leaves 100 to 103; less 94 these are 6 to 9, so 103 becomes 9. The test
        // for more than 90 keeps a code that was already lowered from being lowered twice.
        if (w.F() > 90 && w.nMark == 'n')
            w.F() = static_cast<std::int16_t>(w.F() - 94);
        // The flag of 1000 marks a reflexive verb: it is kept for a reflexive
        // reading and never given to a plain one.
        offset = w.Form(c, 0) > 1000 ? w.F() + 1000 : w.F();
    } else {
        const char kept = w.VerbGroups(c, '2', 1);
        w.h = c;
        if (kept == '2') {
            w.SetG(5, 'x');
            // "б" is written for an infinitive group, for form 1 outside 'f' and 's', and for the
            // past codes from 6 up; a present code of 2 to 5 gets none. The count goes on first
            // because SetBeAuxiliary writes the group form code: 6 is written as 7.
            if (w.G(0) == 'i' || (w.F() == 1 && w.G(4) != 'f' && w.G(4) != 's') || w.F() > 5) {
                ++w.F();
                SetBeAuxiliary(w.context, w.a);
            }
            // Plural 15, then 14, 13 and 12 by gender. ShortParticiple makes the same choice with
            // codes 16 higher, 31 down to 28.
            offset = w.G(2) == 'm' ? 15 : w.G(1) == 'e' ? 14 : w.G(1) == 'f' ? 13 : 12;
        } else if (kept == '3') {
            // Position 13 is 'o' after WillHaveTo, whose "придется" already carries the tense, so
            // the verb gets the offset 1 and not the group form.
            offset = w.G(13) == 'o' ? 1 : w.F() + 1000;
        }
    }
    // For any other answer of VerbGroups the offset is still 0 here.
    w.Adjust(w.h, offset);
    CopyFormPositions(w);
    if (w.G(5) != 'x')
        w.SetG(5, 'a');
    return Flow::kContinue;
}

Flow MainVerb(VerbWalk &w, int) { // 7
    w.Select(w.c, 400, 800, '1');
    // On the answer '4' the first pair is given a plain starting code, 1, or 1001 when it carried
    // the reflexive flag of 1000, so that Adjust below counts from a known form.
    if (w.VerbGroups(w.c, '1', 1) == '4')
        w.SetForm(w.c, 0, w.Form(w.c, 0) > 1000 ? 1001 : 1);
    w.h = w.c;
    w.Adjust(w.h, w.F());
    CopyVerbFeatures(w.context, w.g, w.c);
    w.SetG(7, '0');
    return Flow::kContinue;
}

Flow DoAuxiliaryEnd(VerbWalk &w, int) { // 8
    const int c = w.c;
    if (w.At(c, 0) != '=' || w.AtIn(c + 1, kCodeClass, "vyzi") ||
        w.At(c + 1, kCodeFeature) == '7') {
        // The item before the cursor settles group position 8, which steers the rest of the
        // action: 'q' leaves it as it was, '9' gives '2' or '0' by position 10, and the other
        // features give '1'.
        const unsigned char before = w.At(c - 1, kCodeFeature);
        if (before != 'q')
            w.SetG(8, before == '9' ? (w.At(c - 1, 10) == 'g' ? '2' : '0') : '1');
    } else {
        w.SetG(13, 'r');
        w.SetG(15, '0');
        w.SetG(18, 't');
    }
    // An auxiliary without a word becomes "не#"; one with a word gets "не " in front, so "б#"
    // becomes "не б#". The item that held the negation is then emptied, or the "не" would stand
    // twice.
    if (w.N() != 0) {
        if (w.TextIs(w.a, "@#"))
            w.SetText(w.a, kNotHash.data());
        else
            w.SetJoined(w.a, kNotBlank.data(), w.Text(w.a));
        w.SetText(w.N(), "@#");
        w.SetG(26, kNegationMark);
        w.N() = 0;
    }
    if (w.G(8) == '0' && w.At(w.a, kCodeFeature) == '6') {
        w.Fixed(w.a + 1, kWas.data());
        w.SetG(13, 'r');
        w.SetG(5, 'g');
    } else {
        if (w.G(8) == '2' && w.TextIs(w.a, kNotHash.data())) {
            w.SetJoined(c - 1, kNot.data(), w.Text(c - 1));
            w.SetText(w.a, "@#");
            w.SetG(26, kNegationMark);
        }
        w.SetG(13, 'r');
        ++w.F();
        // "б&бы#" comes from Subjunctive and already holds its "б", so neither the auxiliary nor
        // the head's form is touched.
        if (!w.TextIs(w.a, kBeWould.data())) {
            if (w.G(3) == 'p' || w.G(4) == 'm')
                SetBeAuxiliary(w.context, w.a);
            else
                w.SetForm(w.h, 0, w.F());
        }
        if (w.G(4) == 's')
            w.SetG(4, 'h');
    }
    return Flow::kEnd;
}

Flow HeadAndStep(VerbWalk &w, int) { // 10
    w.SetG(7, '0');
    w.h = w.c;
    ++w.c;
    return Flow::kContinue;
}

// Auxiliary and head are both set to the cursor item and the form starts again at 1. The cursor
// stays, so the next action still works on the same item, and a pending negation stays pending.
Flow RestartGroup(VerbWalk &w, int) { // 11
    w.F() = 1;
    w.a = w.c;
    w.h = w.c;
    return Flow::kContinue;
}

// 12 and 13: the head one form lower; 12 keeps the verb readings first.
Flow LowerHead(VerbWalk &w, int selectVerbs) {
    w.h = w.c;
    if (selectVerbs != 0)
        w.Select(w.h, 400, 800, '1');
    CopyVerbFeatures(w.context, w.g, w.c);
    // Takes back one count of the group form before the head is adjusted: 3 is applied as 2.
    --w.F();
    w.Adjust(w.h, w.F());
    w.SetG(7, '0');
    return Flow::kContinue;
}

Flow InfinitiveEnd(VerbWalk &w, int) { // 14
    w.SetG(18, 'i');
    MoveNegationIfPending(w);
    return Flow::kEnd;
}

Flow MustBeforeParticle(VerbWalk &w, int) { // 15
    MoveNegationIfPending(w);
    if (w.At(w.h, kCodeFeature) == '6' && w.At(w.c + 1, kCodeClass) == '=') {
        // A negated head hands its "не" over to the auxiliary, left open with a blank so that
        // "долж" can follow it. Without a negation the text is cleared for the same reason.
        if (w.TextIs(w.h, kNotHash.data())) {
            w.SetText(w.a, kNotBlank.data());
            w.SetG(26, kNegationMark);
        } else {
            w.SetText(w.a, "");
        }
        // Codes below 6 are not past, and "долж" alone is enough. From 6 up the past needs "б" as
        // well. In both cases the head's own word goes, as the auxiliary now says it.
        if (w.F() < 6) {
            AppendDolzh(w.context, w.a, w.g);
            w.Fixed(w.h, "@");
        } else {
            AppendBeDolzh(w.context, w.a, w.F());
            w.Fixed(w.h, "@");
            w.SetG(6, 'p');
        }
        ++w.c;
        w.F() = 1;
        w.SetG(4, w.G(4) == 'f' ? 'w' : 'h');
        w.SetG(11, 'w');
        w.SetG(12, '0');
    }
    // Set whether or not the words were rewritten. PlaceholdersUnlessNegated leaves the head's
    // forms alone when it reads this 'c'.
    w.SetG(7, 'c');
    return Flow::kEnd;
}

Flow HeadFeatureEnd(VerbWalk &w, int) { // 16
    const unsigned char feature = w.At(w.h, 15);
    w.SetG(5, feature == ' ' ? 'a' : feature);
    w.SetG(18, 'i');
    MoveNegationIfPending(w);
    return Flow::kEnd;
}

Flow MustAuxiliary(VerbWalk &w, int) { // 17
    // The 'd' in position 7 keeps MarkNegatedGroup from setting nMark for that item. With a noted
    // modal it goes there and the head takes over the modal's position 3, which ModalWord reads as
    // the kind; without one it goes to the auxiliary.
    if (w.x != 0) {
        w.Put(w.h, 3, w.At(w.x, 3));
        w.Put(w.x, 7, 'd');
    } else {
        w.Put(w.a, 7, 'd');
    }
    // From here the head plays the modal's part, so ModalOnModalItem will write to this item. The
    // line must follow the block above, which still needs the old modal.
    w.x = w.h;
    if (w.TextIs(w.h, kNotHash.data())) {
        w.SetText(w.h, kNotBlank.data());
        w.SetG(26, kNegationMark);
    } else {
        w.SetText(w.h, "");
    }
    if (w.F() < 6)
        AppendDolzh(w.context, w.h, w.g);
    else
        AppendBeDolzh(w.context, w.h, w.F());
    ++w.c;
    w.F() = 1;
    w.SetG(4, w.G(4) == 'f' ? 'w' : 'h');
    return Flow::kContinue;
}

// "включен" or "выключен" for a particle of position 4 'l' or 'c'.
void SwitchState(VerbWalk &w, int item, unsigned char kind) {
    if (kind == 'l')
        w.Word(item, kOnState.data(), kSwitched, 1);
    else if (kind == 'c')
        w.Word(item, kOffState.data(), kSwitched, 1);
    // Applied for other kinds too: the item after a conjunction may be neither 'l' nor 'c', and
    // then it keeps its words and only gets the template.
    w.Template(item, "a000000000");
}

bool SwitchParticle(const VerbWalk &w) {
    // The particle counts as a state only when punctuation or an item of class c, j or p follows.
    // Before another class, BeWithParticle goes on to its other readings.
    return (w.At(w.c, 4) == 'l' || w.At(w.c, 4) == 'c') && w.AtIn(w.c + 1, kCodeClass, ".,;()cjp");
}

// Rule (a) of actions 18 and 21: "on" and "off" after "to be".
void SwitchStates(VerbWalk &w) {
    SwitchState(w, w.c, w.At(w.c, 4));
    // A second state stands two items after the first, behind the conjunction: with "on" at 7 and
    // "and" at 8, "off" is item 9.
    if (w.At(w.c + 1, kCodeClass) == 'c')
        SwitchState(w, w.c + 2, w.At(w.c + 2, 4));
    w.SetG(13, 'r');
    w.SetG(15, '0');
    w.SetG(18, 't');
}

Flow BeWithParticle(VerbWalk &w, int) { // 18
    MoveNegationIfPending(w);
    const int c = w.c;
    const unsigned char kind = w.At(c, 4);
    static constexpr auto kOnKinds = platform::oem866("flu2ю");
    // The order of the branches decides: an 'l' or 'c' particle before punctuation is a state,
    // even where its kind would also fit the list for "на" below.
    if (SwitchParticle(w)) {
        SwitchStates(w);
    } else if (kind == 'h') {
        ++w.F();
        NegatableWord(w, w.h, w.a, kHaveWord.data(), kNotHaveWord.data(), kHave);
        w.SetG(18, 'i');
        w.Put(c, 4, '0');
        w.Put(c, 3, '3');
    } else if (w.h == c - 1 && w.G(3) != 'p' && rupair::CharPos(kind, kOnKinds.data()) != 0) {
        // Adds the usual count of one and the 1000 that marks a reflexive verb, so 2 becomes 1003.
        // "не на" has its own paradigm number, 755 against 619, hence the two calls.
        w.F() = static_cast<std::int16_t>(w.F() + 1001);
        if (w.TextIs(w.a, kNotHash.data())) {
            w.Word(w.h, kNotOnWord.data(), kNotOn, w.F());
            w.SetG(26, kNegationMark);
        } else {
            w.Word(w.h, kOnWord.data(), kOn, w.F());
        }
        if (kind == 'u')
            w.Put(c, 4, '0');
        w.SetG(18, 'i');
        w.SetG(13, 'i');
    } else {
        // What is left is a plain "be": the past writes "б", the present a dash, unless the head
        // already reads "не#", which takes the dash's place.
        ++w.F();
        if (w.G(3) == 'p') {
            SetBeAuxiliary(w.context, w.h);
        } else {
            KeepNegationOr(w, w.h, "-#");
            w.SetForm(w.h, 0, w.F());
            w.SetG(15, '0');
        }
        w.SetG(18, 't');
        w.SetG(13, 'r');
    }
    return Flow::kEnd;
}

// True when a person pronoun alone stands right before the auxiliary: the subject of a
// present "be" that Russian joins to what follows without a dash ("Они хорошие друзья"). A
// pronoun joined to another subject by "and" keeps the dash ("Мой брат и я - хорошие друзья").
bool PronounBeforeAuxiliary(VerbWalk &w) {
    // The bounds keep the look back inside the chunk. With the auxiliary at item 2, a pronoun at
    // item 1 counts without a test for a conjunction before it.
    return w.a > 1 && w.At(w.a - 1, kCodeClass) == 'm' &&
           !(w.a > 2 && w.AtIn(w.a - 2, kCodeClass, "c,"));
}

Flow BeEnd(VerbWalk &w, int) { // 19
    ++w.F();
    // Russian shows "б" only in the past, in an infinitive group or when group position 4 holds
    // something other than '0'. The plain present takes a dash or no word.
    if (w.G(3) == 'p' || w.G(4) != '0' || w.G(0) == 'i') {
        SetBeAuxiliary(w.context, w.h);
    } else {
        if (!w.Negated(w.h))
            w.SetText(w.h, (w.P() != 0 && w.At(w.P(), 8) == 'c') || PronounBeforeAuxiliary(w)
                               ? "@#"
                               : "-#");
        w.SetForm(w.h, 0, w.F());
        w.SetG(15, '0');
    }
    w.SetG(18, 't');
    w.SetG(13, 'r');
    if (w.N() != 0) {
        // The text tells which branch ran above. "б#" takes the "не" itself; without a verb word
        // the "не" goes onto the item after the head, and the head is emptied in place of its
        // dash.
        if (w.TextIs(w.h, kBeHash.data())) {
            w.SetText(w.h, kNotBeHash.data());
            // When the pending item is also the one noted in P(), its words stay; otherwise they
            // are emptied, since the verb now carries the negation.
            if (w.N() != w.P())
                w.SetText(w.N(), "@#");
        } else if (w.N() == w.P()) {
            w.AppendWord(w.h + 1, kNot.data());
            w.SetText(w.h, "@#");
        }
        w.N() = 0;
        w.SetG(26, kNegationMark);
    }
    // A conjunction of kind 'c' right after "be" is no joining word but means "only", as in "he is
    // but a child". Class 'd' stops later steps from reading it as a conjunction.
    if (w.At(w.h + 1, kCodeClass) == 'c' && w.At(w.h + 1, 4) == 'c') {
        w.Put(w.h + 1, kCodeClass, 'd');
        w.Fixed(w.h + 1, kOnlyJustWord.data());
    }
    return Flow::kEnd;
}

Flow AdverbialEnd(VerbWalk &w, int) { // 20
    const int before = w.c - 1;
    // The head is the item before the cursor, or the one before that when a conjunction or comma
    // stands between: with a comma at 5 and the cursor at 6, the head is 4.
    w.h = w.Valid(before) && w.AtIn(before, kCodeClass, "c,") ? w.c - 2 : before;
    const int v = FindNeighbourByFeature(w.context, w.c, 2, 10, kSearchRightwards, 1, "v");
    if (!(v != 0 && w.At(v, kCodeFeature) == '3'))
        w.SetG(9, 'a');
    w.SetG(11, 'w');
    w.SetG(12, '0');
    return Flow::kEnd;
}

Flow BeAuxiliaryEnd(VerbWalk &w, int) { // 21
    ++w.F();
    w.Word(w.h, kBeWord.data(), kBe, w.F());
    // Comes after Word, which writes the head's text anew: where head and auxiliary are one item,
    // as after RestartGroup, a "не" put there earlier would be lost.
    MoveNegationIfPending(w);
    if (w.At(w.c, kCodeClass) == 'd' && SwitchParticle(w))
        SwitchStates(w);
    w.SetG(13, 'r');
    w.SetG(15, '0');
    w.SetG(18, 't');
    // The 'z' that SuppositionPassive wrote is kept.
    if (w.G(10) != 'z')
        w.SetG(10, kOutside);
    return Flow::kEnd;
}

// 22, 57, 61: a "have" group whose head may take a complement.
bool MergeOrBuildComplement(VerbWalk &w, bool &merged) {
    merged = false;
    // The participle complement is tried first. The callers need merged besides the result because
    // they step the cursor back only after a merge, not after a built complement.
    if (TestComplementZE(w.context, w.h) != 0) {
        MergeComplementZE(w.context, w.h, w.g, w.state.formClass);
        merged = true;
        return true;
    }
    if (TestComplementVY(w.context, w.h) != 0) {
        BuildComplementVY(w.context, w.h, w.g);
        return true;
    }
    return false;
}

Flow HaveEnd(VerbWalk &w, int) { // 22
    bool merged = false;
    if (MergeOrBuildComplement(w, merged)) {
        if (merged)
            --w.c;
        return Flow::kEnd;
    }
    ++w.F();
    NegatableWord(w, w.h, w.h, kHaveWord.data(), kNotHaveWord.data(), kHave);
    MoveNegationIfPending(w);
    w.SetG(15, 'b');
    w.SetG(18, 't');
    if (w.G(7) == 'h')
        w.SetG(7, '0');
    w.SetG(19, kHaveMark);
    return Flow::kEnd;
}

Flow PassiveEnd(VerbWalk &w, int) { // 24
    w.SetG(6, 'p');
    w.SetG(7, '0');
    MoveNegationIfPending(w);
    return Flow::kEnd;
}

Flow Passive(VerbWalk &w, int) { // 25
    w.SetG(6, 'p');
    w.F() = 1;
    MoveNegationIfPending(w);
    return Flow::kContinue;
}

// The "for" of a duration after the group, before a numeral ("for twelve years"), up to the
// clause end; 0 when there is none.
int DurationFor(VerbWalk &w) {
    // The loop needs item k + 1 for the numeral, so it stops before the last item. Punctuation, a
    // conjunction or a verb ends the search, so that a "for" of the next clause is not taken. Zero
    // is free to mean "none" because the search starts behind the cursor.
    for (int k = w.c + 1; k < w.Count() && w.Valid(k + 1); ++k) {
        if (w.AtIn(k, kCodeClass, ".,;:!?cv"))
            return 0;
        if (w.At(k, kCodeClass) == 'p' && w.At(k, 4) == 't' && w.At(k + 1, kCodeClass) == 'h')
            return k;
    }
    return 0;
}

// True when a negating adverb ("never") stands inside the group: the perfect then denies
// the act at any time, which Russian says with the imperfective past («никогда не писал»,
// «никогда не приходила»), not the perfective of a single act.
bool NeverInGroup(const VerbWalk &w) {
    return w.negatingAdverb != 0;
}

Flow PassivePlural(VerbWalk &w, int) { // 26
    // "have lived here for twelve years": a perfect with a duration names a state that lasts up
    // to now, the Russian present without a preposition («Я живу здесь двенадцать лет»).
    if (const int duration = DurationFor(w); duration != 0 && w.G(4) != 'p') {
        // The "for" is emptied and leaves class 'p', so no case is asked of it. Position 3 must
        // change before FiniteForm, which would otherwise pick a past code; a first person with
        // number 'm' then gets 3.
        w.Fixed(duration, "@");
        w.Put(duration, kCodeClass, 'd');
        w.SetG(3, 'r');
        FiniteForm(w);
        return Flow::kContinue;
    }
    w.SetG(6, 'p');
    w.SetG(3, 'p');
    // Perfective past codes: 103 plural, 101 for 'f', 102 for 'e', 100 otherwise. Less 94 they
    // become 9, 7, 8 and 6, the imperfective codes HaveAuxiliary gives for the same persons.
    w.F() = w.G(2) == 'm' ? 103 : w.G(1) == 'f' ? 101 : w.G(1) == 'e' ? 102 : 100;
    if (NeverInGroup(w))
        w.F() = static_cast<std::int16_t>(w.F() - 94);
    return Flow::kContinue;
}

Flow PassiveHead(VerbWalk &w, int) { // 27
    w.SetG(6, 'p');
    w.F() = 6;
    w.h = w.c;
    ++w.c;
    w.SetG(3, 'p');
    if (w.G(2) == 'm')
        w.F() = 9;
    // Inside a sub-network the new form is also written into the caller's frame, so that the
    // return does not bring back the older code. At depth 0 there is no caller.
    if (w.depth > 0)
        w.stack[static_cast<std::size_t>(w.depth - 1)].formCode = w.F();
    MoveNegationIfPending(w);
    return Flow::kContinue;
}

Flow DoEnd(VerbWalk &w, int) { // 28
    ++w.F();
    NegatableWord(w, w.h, w.h, kDoWord.data(), kNotDoWord.data(), kHave);
    w.SetG(15, 't');
    w.SetG(18, 't');
    w.SetG(7, 'x');
    return Flow::kEnd;
}

Flow HaveHead(VerbWalk &w, int) { // 29
    w.h = w.c;
    w.Word(w.c, kHaveWord.data(), kHave, w.F());
    w.SetG(7, '0');
    w.SetG(15, 'b');
    w.SetG(18, 't');
    w.SetG(19, kHaveMark);
    ++w.c;
    return Flow::kContinue;
}

Flow DoHead(VerbWalk &w, int) { // 30
    w.h = w.c;
    ++w.F();
    w.Word(w.c, kDoWord.data(), kHave, w.F());
    w.SetG(7, '0');
    w.SetG(15, 't');
    w.SetG(18, 't');
    w.SetG(10, kOutside);
    return Flow::kContinue;
}

// 31 and 66: the readings the item before the cursor keeps, by its kind;
// the rows differ for the kinds 'r', '9' and the rest (data 66).
Flow ItemBefore(VerbWalk &w, int variant) {
    const int b = w.c - 1;
    const unsigned char kind = w.At(b, kCodeFeature);
    const bool late = variant == 66;
    if (kind == 's') {
        w.SetForm(b, 0, 20);
    } else if (kind == 'c') {
        // The bounds of Select are exclusive: 31999 and 32001 pick paradigm 32000 alone, and 300
        // and 400 pick 301 to 399.
        if (w.At(b, 12) == 'd')
            w.Select(b, 300, 400, '1');
        else
            w.Select(b, 31999, 32001, '1');
    } else if (kind == kHaveMark) {
        w.Select(b, 31000, 32001, ' ');
    } else if (kind == 'q') {
        w.Select(b, 31000, 32001, '1');
        if (w.At(b, 4) == kHaveMark)
            w.SetText(b, kVery.data());
    } else if (kind == 'l' || (late && kind == 'r')) {
        // Drops the groups with paradigm 203, then keeps those with 220. PronounReading does the
        // same for the item at the cursor.
        w.Select(b, 202, 204, ' ');
        w.Select(b, 219, 221, '1');
    } else if (late) {
        // Row 66 leaves the remaining kinds as they are, apart from '9' before a participle or
        // gerund; row 31 goes on to the tests below.
        if (kind == '9' && w.AtIn(w.c + 1, kCodeClass, "zeg"))
            w.Select(b, 31000, 32001, '1');
    } else if (w.At(w.c, kCodeClass) == '=' && kind == '9' &&
               (w.AtIn(b, 5, "hg") || !w.AtIn(w.c + 1, kCodeClass, "vyzi"))) {
        // Before the particle this word is read as an adjective, so its class changes with its
        // readings. The cursor goes back onto it, which takes the particle out of the verb group.
        w.Select(b, 300, 400, '1');
        w.Put(b, kCodeClass, 'a');
        w.Put(b, kCodeFeature, '0');
        --w.c;
    } else if (w.At(b, 10) == '1') {
        w.SetText(b, kOnlyJust.data());
    } else {
        w.Select(b, 31000, 32001, '1');
    }
    return Flow::kContinue;
}

Flow PassiveParticiple(VerbWalk &w, int) { // 33
    const int c = w.c;
    if (w.At(c, 1) != '0')
        w.Select(c, 400, 800, '1');
    w.SetG(6, 'p');
    w.SetG(7, '0');
    w.VerbGroups(c, '1', 0);
    // The item gets the base form first, 7 imperfective or 101 perfective, and gender and number
    // are added after it: the plural offset 3 gives 10 or 104, the top of the two past ranges
    // named at PastFormsToInfinitive. A singular without 'f' or 'e' keeps the base.
    SetVerbFormCode(w.context, c, w.nMark == 'n' || NeverInGroup(w) ? 7 : 101);
    w.h = c;
    if (w.F() == 5 || (w.G(1) != 'f' && w.G(1) != 'e' && w.G(2) == 'm')) {
        w.Adjust(c, 3);
    } else if (w.G(1) == 'f') {
        w.Adjust(c, 1);
    } else if (w.G(1) == 'e') {
        w.Adjust(c, 2);
    } else if (w.F() == 1) {
        // After an infinitive the past makes no sense, so each form from 1 to 1999 becomes 2 in
        // the future or 100 elsewhere, with the reflexive 1000 kept: 101 becomes 100 and 1101
        // becomes 1100. Codes of 0 and from 2000 up stay.
        const int base = w.G(4) == 'f' ? 2 : 100;
        w.ChangeForms(
            c, [](int) { return true; },
            [base](int f) { return f > 0 && f < 2000 ? (f < 1000 ? base : base + 1000) : f; });
    }
    CopyVerbFeatures(w.context, w.g, c);
    return Flow::kContinue;
}

Flow Gerund(VerbWalk &w, int) { // 34
    CopyFormPositions(w);
    w.SetG(5, w.At(w.c, 15));
    if (w.At(w.c, kCodeFeature) != '0')
        w.Select(w.c, 400, 800, '1');
    w.VerbGroups(w.c, '1', 1);
    w.h = w.c;
    w.Adjust(w.h, w.F());
    return Flow::kContinue;
}

Flow AdjectiveReading(VerbWalk &w, int) { // 35
    const int c = w.c;
    if (w.At(c, 1) != 'c')
        w.Select(c, 300, 400, ' ');
    else if (w.At(c, 12) == 'd')
        w.Select(c, 300, 400, '1');
    else
        w.Select(c, 31999, 32001, '1');
    ++w.c;
    return Flow::kContinue;
}

Flow HeadFeatures(VerbWalk &w, int) { // 36
    w.h = w.c;
    CopyVerbFeatures(w.context, w.g, w.c);
    return Flow::kContinue;
}

Flow NegationAndStep(VerbWalk &w, int) { // 37
    w.N() = static_cast<std::int16_t>(w.c);
    ++w.c;
    return Flow::kContinue;
}

Flow NegationAfterWord(VerbWalk &w, int) { // 38
    w.Select(w.c - 1, 300, 400, ' ');
    w.N() = static_cast<std::int16_t>(w.c);
    return Flow::kContinue;
}

Flow MoveNegationNow(VerbWalk &w, int) { // 39
    MoveNegationIfPending(w);
    return Flow::kContinue;
}

void MarkNegatedGroup(VerbWalk &w, int item) {
    // Goes by position 7 of the item, not by its text: without the 'd' that MustAuxiliary or the
    // dictionary puts there, the group counts as negated. Nothing in these actions takes nMark
    // back once it is 'n'.
    if (w.At(item, 7) != 'd')
        w.nMark = 'n';
}

// "можно", "нужно" or "нельзя" by the modal's kind.
const char *ModalWord(unsigned char kind, bool hashed, bool sixIsNeed) {
    // Kinds not named here fall through to "нельзя". Kind '6' means need only for
    // ModalOnModalItem, the one caller that passes sixIsNeed.
    if (kind == '1')
        return hashed ? kMayHash.data() : kMay.data();
    if (kind == '2' || (sixIsNeed && kind == '6'))
        return hashed ? kNeedHash.data() : kNeed.data();
    return hashed ? kMustNotHash.data() : kMustNot.data();
}

Flow ModalOnAuxiliary(VerbWalk &w, int) { // 40
    w.SetG(5, w.At(w.h, 15));
    w.SetG(18, 'i');
    // Class 'd' is what SuppositionAuxiliary leaves on an auxiliary it turned into "должно быть"
    // or "возможно"; those words must not be overwritten.
    if (w.At(w.a, kCodeClass) != 'd') {
        w.SetText(w.a, ModalWord(w.At(w.a, 3), false, false));
        MarkNegatedGroup(w, w.a);
        w.SetParadigm(w.a, 0, kFixedTextParadigm);
        w.SetForm(w.a, 0, 0);
        // Russian has one word for "must not", so the negation replaces the modal word instead of
        // standing before it.
        if (w.N() != 0) {
            w.SetText(w.a, kMustNot.data());
            if (w.N() != w.P())
                w.SetText(w.N(), "@#");
            w.N() = 0;
        }
        // Closing the text comes last, so that the ending follows whichever word was chosen:
        // "можно" becomes "можно было бы#" in the past and "можно#" otherwise.
        w.SetJoined(w.a, w.Text(w.a), w.G(3) == 'p' ? kWouldHaveBeen.data() : "#");
    }
    if (w.nMark != 'n')
        SetPlaceholderFormCodes(w.context, w.h, 100);
    return Flow::kContinue;
}

Flow ModalOnModalItem(VerbWalk &w, int) { // 41
    w.SetG(5, w.At(w.h, 15));
    w.SetG(18, 'i');
    w.SetText(w.x, ModalWord(w.At(w.x, 3), true, true));
    MarkNegatedGroup(w, w.x);
    w.SetParadigm(w.x, 0, kFixedTextParadigm);
    if (w.N() != 0) {
        w.SetText(w.x, kMustNotHash.data());
        if (w.N() != w.P())
            w.SetText(w.N(), "@#");
        w.N() = 0;
    }
    w.Put(w.h, 5, w.At(w.h, 15));
    if (w.nMark != 'n')
        SetPlaceholderFormCodes(w.context, w.h, 100);
    return Flow::kContinue;
}

Flow EmptyBeWords(VerbWalk &w, int) { // 42
    // The auxiliary is already a fixed word such as "возможно", which leaves the head to carry the
    // tense: it gets the past code 101 instead of the infinitive code 100.
    if (w.At(w.a, kCodeClass) == 'd') {
        SetPlaceholderFormCodes(w.context, w.h, 101);
        return Flow::kContinue;
    }
    w.SetG(18, 'i');
    MarkNegatedGroup(w, w.a);
    w.Put(w.h, 5, w.G(5));
    // True when the auxiliary is a single fixed word: its first pair holds the fixed-text paradigm
    // and its second pair is empty.
    const bool bare = w.At(w.a, kCodeFeature) == '3' && w.Paradigm(w.a, 0) == kFixedTextParadigm &&
                      w.Paradigm(w.a, 1) == 0;
    if (bare)
        w.SetG(5, 'g');
    // Goes from the head back to the item after the auxiliary and empties each "б#", because the
    // modal word takes an infinitive directly. Where group position 5 is 'x' the "б" is needed and
    // stays, unless the auxiliary is bare.
    for (int k = std::min(w.h, w.Count()); k > w.a; --k) {
        if (!w.TextIs(k, kBeHash.data()) || (w.G(5) == 'x' && !bare))
            continue;
        w.SetText(k, "@#");
        w.SetParadigm(k, 0, kFixedTextParadigm);
        if (bare) {
            w.Template(k, "d000000");
            // Brings the head to the infinitive of its own aspect: 101 becomes 100, 7 becomes 2.
            w.SetForm(w.h, 0, w.Form(w.h, 0) >= 100 ? 100 : 2);
        }
    }
    MoveNegationIfPending(w);
    if (w.nMark != 'n')
        SetPlaceholderFormCodes(w.context, w.h, 100);
    return Flow::kContinue;
}

Flow PresentEnd(VerbWalk &w, int) { // 43
    w.SetG(13, 'r');
    w.SetG(10, kOutside);
    w.SetG(18, 't');
    MoveNegationIfPending(w);
    if (w.G(4) == 's')
        w.SetG(4, '0');
    return Flow::kEnd;
}

void NoteNegativeAdverb(VerbWalk &w) {
    // Both flags work on a later Participle: tFlag opens its direct branch for an item of position
    // 8 't', and nMark lowers 100 to 103 there to the imperfective 6 to 9.
    if (w.At(w.c, 5) == 'n') {
        w.nMark = 'n';
        w.tFlag = 1;
    }
}

Flow Negation(VerbWalk &w, int) { // 45
    // Must read position 2 before it is overwritten with '0' below. The item number noted here is
    // what NeverInGroup tests.
    if (w.At(w.c, kCodeClass) == 'd' && w.At(w.c, 2) == 'f')
        w.negatingAdverb = w.c;
    w.P() = static_cast<std::int16_t>(w.c);
    w.Put(w.c, 2, '0');
    w.N() = static_cast<std::int16_t>(w.c);
    NoteNegativeAdverb(w);
    ++w.c;
    return Flow::kContinue;
}

Flow SecondParticle(VerbWalk &w, int) { // 46
    // Only an adverb ("just", "yet") takes the negation over; a pronoun of the first or
    // second person carries the same code character as a person ("Have we not come?") and is
    // left to the steps after the words inside the group.
    if (w.At(w.c, kCodeClass) != 'd')
        return Flow::kContinue;
    if (w.N() != 0) {
        // Kind 'q' drops the pending negation altogether. Any other adverb becomes its new holder,
        // and the old one is emptied, or goes from "не б#" back to "б#", unless it is the item in
        // P().
        if (w.At(w.c, 4) == 'q') {
            w.N() = 0;
        } else {
            if (w.N() != w.P())
                w.SetText(w.N(), w.TextIs(w.N(), kNotBeHash.data()) ? kBeHash.data() : "@#");
            w.SetG(26, kNegationMark);
            w.N() = static_cast<std::int16_t>(w.c);
        }
    }
    if (w.At(w.c, 4) == '1' && w.AtIn(w.c + 1, kCodeClass, "ez"))
        w.SetText(w.c, kOnlyJust.data());
    NoteNegativeAdverb(w);
    w.P() = static_cast<std::int16_t>(w.c);
    ++w.c;
    return Flow::kContinue;
}

Flow ShortParticiple(VerbWalk &w, int) { // 47
    w.Select(w.c, 300, 400, '1');
    w.h = w.c;
    if ((w.F() == 1 && w.G(4) != 'f' && w.G(4) != 's') || w.F() > 5) {
        ++w.F();
        SetBeAuxiliary(w.context, w.a);
    }
    // The same order of number and gender as in Participle: 31 plural, 30 for 'e', 29 for 'f', 28
    // otherwise.
    w.SetForm(w.h, 0, w.G(2) == 'm' ? 31 : w.G(1) == 'e' ? 30 : w.G(1) == 'f' ? 29 : 28);
    CopyFormPositions(w);
    w.SetG(5, 'x');
    return Flow::kContinue;
}

Flow PronounReading(VerbWalk &w, int) { // 50
    w.Select(w.c, 202, 204, ' ');
    w.Select(w.c, 219, 221, '1');
    ++w.c;
    return Flow::kContinue;
}

Flow BackToVerb(VerbWalk &w, int) { // 51
    // Read before the cursor moves: the code belongs to the item being left, while the selection
    // below works on the one before it.
    const unsigned char oldFeature = w.At(w.c, 15);
    --w.c;
    if (oldFeature == 'x')
        w.Select(w.c, 300, 400, '1');
    else
        w.VerbGroups(w.c, ' ', 0);
    ResolveGroupMarkers(w.context, w.c, ' ');
    return Flow::kContinue;
}

Flow Subjunctive(VerbWalk &w, int) { // 53
    const int e = LatestVerbItem(w.context);
    const int j = FindNeighbourByFeature(w.context, w.c, 5, 20, kSearchLeftwards, 1, "j");
    const bool ifClause = j != 0 && w.At(j, 4) == 'i';
    // After an earlier past verb "would" is a future seen from the past ("he said he would come")
    // and takes 'f'. It is subjunctive when no verb is recorded yet, when the latest one is not
    // past, or when an "if" stands to the left of that verb.
    if (w.context.clause.verbEntries.count == 0 || w.At(e, 3) != 'p' || (ifClause && j < e)) {
        w.SetG(4, 's');
        if (w.Negated(w.c)) {
            w.SetText(w.c, kNotBeWould.data());
            w.SetG(26, kNegationMark);
        } else {
            w.SetText(w.c, kBeWould.data());
        }
        w.SetG(3, 'p');
        // The two words of "б&бы#" use pairs 0 and 1: "б" is inflected by 729 with the past form
        // 7, and "бы" is fixed text.
        w.SetParadigm(w.c, 0, kBe);
        w.SetForm(w.c, 0, 7);
        w.SetParadigm(w.c, 1, kFixedTextParadigm);
        if (ifClause)
            w.AppendWord(j, kWould.data());
    } else {
        w.SetG(4, 'f');
    }
    CopyCase(w);
    ++w.c;
    w.F() = 1;
    return Flow::kContinue;
}

bool IsMissingEnding(TranslationContext &context, int paradigm, int form) {
    char ending[256] = {};
    InflectWord(context, ending, static_cast<std::int16_t>(paradigm),
                static_cast<std::int16_t>(form));
    // An ending of exactly "&" is read as a form the paradigm does not have. BeginsMissing is
    // wider and also accepts an ending that only starts with '&'.
    return std::strcmp(ending, "&") == 0;
}

bool BeginsMissing(TranslationContext &context, int paradigm, int form) {
    char ending[256] = {};
    InflectWord(context, ending, static_cast<std::int16_t>(paradigm),
                static_cast<std::int16_t>(form));
    return ending[0] == '&';
}

// The future of a verb without a simple future: form 105 on the verb words.
void MakeCompoundFuture(VerbWalk &w, int item) {
    w.ChangeForms(
        item, [](int p) { return p > 400 && p != kFixedTextParadigm; },
        [](int f) { return f > 1000 ? 1105 : 105; });
}

// The auxiliary gives way to "бы" on the head (the subjunctive of 54-57).
void SubjunctiveOnHead(VerbWalk &w) {
    w.AppendWord(w.h, kWould.data());
    SetVerbFormCode(w.context, w.h, 101);
}

void EmptyAuxiliaryPairs(VerbWalk &w) {
    w.SetParadigm(w.a, 0, kFixedTextParadigm);
    // The second pair belonged to "бы", which has moved to the head; the auxiliary's text now has
    // one word at most.
    w.SetParadigm(w.a, 1, 0);
}

// The words a negation moved before the auxiliary's own word: "не", or the
// negating adverb with it ("никогда не"), so that they stay when the verb takes
// the simple future and the auxiliary's word goes.
void KeepNegationOfAuxiliary(VerbWalk &w) {
    // The cut is made in a copy so that the item's own text stays whole until Fixed replaces it.
    // "никогда не б#" is cut at its last blank and leaves "никогда не"; a text without a blank
    // leaves "не".
    char words[kItemTextLength + 1] = {};
    rupair::CopyString(w.Text(w.a), words, kItemTextLength);
    char *blank = std::strrchr(words, ' ');
    if (blank == nullptr) {
        w.Fixed(w.a, kNot.data());
        return;
    }
    *blank = 0;
    w.Fixed(w.a, words);
}

Flow FutureOrWould(VerbWalk &w, int) { // 54
    if (w.G(4) == 'f') {
        // Zero means that the head has no verb paradigm, and then neither its forms nor the
        // auxiliary change.
        const int p = w.FirstParadigmIn(w.h, 400, kFixedTextParadigm);
        if (p != 0) {
            // Form 105 is used when form 1 is missing, or when form 17 exists and neither a
            // negation, kind 'i' nor class 'g' speaks against it. The auxiliary's word then goes,
            // except for its negation.
            const bool noSimple = IsMissingEnding(w.context, p, 1);
            if (noSimple || (w.N() == 0 && w.nMark != 'n' && w.At(w.h, 4) != 'i' &&
                             w.At(w.h, kCodeClass) != 'g' && !IsMissingEnding(w.context, p, 17))) {
                MakeCompoundFuture(w, w.h);
                if (w.Negated(w.a))
                    KeepNegationOfAuxiliary(w);
                else
                    w.Fixed(w.a, "@");
            } else {
                // Here the auxiliary keeps its "б", which in Russian goes with an imperfective
                // infinitive: 100 becomes 2 and 1100 becomes 1002. Other forms stay.
                w.ChangeForms(
                    w.h, [](int) { return true; },
                    [](int f) { return f == 100    ? 2
                                       : f == 1100 ? 1002
                                                   : f; });
            }
        }
    } else {
        AuxiliaryNegationOrEmpty(w);
        w.SetG(4, '0');
        EmptyAuxiliaryPairs(w);
        w.SetForm(w.a, 0, 0);
        SubjunctiveOnHead(w);
        w.SetG(3, 'p');
    }
    MoveNegationIfPending(w);
    return Flow::kContinue;
}

// "бы" before the last word of the head's text.
void InsertWouldBeforeLastWord(VerbWalk &w) {
    const char *text = w.Text(w.h);
    const char *lastAmp = std::strrchr(text, '&');
    char joined[kItemTextLength + 1] = {};
    // Length of the part up to and including the last '&'. For "a&b#" it is 2, and the result is
    // "a&бы&b#"; without an '&' it is 0, and "b#" becomes "бы&b#".
    const std::size_t head = lastAmp != nullptr ? static_cast<std::size_t>(lastAmp - text) + 1 : 0;
    rupair::CopySubstring(text, 0, static_cast<int>(head), joined, kItemTextLength);
    rupair::ConcatStrings(joined, kWouldAmp.data(), joined, kItemTextLength);
    rupair::ConcatStrings(joined, text + head, joined, kItemTextLength);
    w.SetText(w.h, joined);
    // The first word takes the past that "бы" calls for, with the reflexive flag kept: 2 becomes
    // 101 and 1002 becomes 1101. The next two pairs become fixed text, as the inserted word has
    // shifted the words behind it.
    w.SetForm(w.h, 0, w.Form(w.h, 0) > 1000 ? 1101 : 101);
    for (int s = 1; s <= 2; ++s) {
        w.SetParadigm(w.h, s, kFixedTextParadigm);
        w.SetForm(w.h, s, 0);
    }
}

// True when the last alternative of the text holds a single word.
bool LastAlternativeIsOneWord(const char *text) {
    // The closing '#' is skipped, then the text is read backwards to the first separator: "a&b#c#"
    // meets '#' and gives true, "c#a&b#" meets '&' and gives false. An empty text counts as one
    // word.
    std::size_t end = ::strnlen(text, kItemTextLength);
    if (end > 0 && text[end - 1] == '#')
        --end;
    for (std::size_t k = end; k > 0; --k) {
        if (text[k - 1] == '#')
            return true;
        if (text[k - 1] == '&')
            return false;
    }
    return true;
}

Flow WouldEnd(VerbWalk &w, int) { // 55
    w.SetG(5, w.At(w.h, 15));
    w.SetG(18, 'i');
    // Must run before AuxiliaryNegationOrEmpty, which looks for the "не" on the auxiliary. In the
    // other order the auxiliary would be emptied first and position 26 left unmarked.
    MoveNegationIfPending(w);
    if (w.G(4) != 'f') {
        w.SetG(4, '0');
        AuxiliaryNegationOrEmpty(w);
        ResolveGroupMarkers(w.context, w.h, ' ');
        EmptyAuxiliaryPairs(w);
        if (LastAlternativeIsOneWord(w.Text(w.h)))
            SubjunctiveOnHead(w);
        else
            InsertWouldBeforeLastWord(w);
        w.SetG(3, 'p');
    }
    return Flow::kEnd;
}

Flow WouldInfinitiveEnd(VerbWalk &w, int) { // 56
    w.SetG(18, 'i');
    MoveNegationIfPending(w);
    if (w.G(4) != 'f') {
        w.SetG(4, '0');
        const int form = w.Form(w.h, 0);
        const int paradigm = w.Paradigm(w.h, 0);
        // A head with a form of 111 to 114 or a paradigm of 301 to 399 cannot take the past with
        // "бы", so it and the auxiliary keep their words; only group position 4 is settled.
        if (!(form >= 111 && form <= 114) && !(paradigm >= 301 && paradigm <= 399)) {
            AuxiliaryNegationOrEmpty(w);
            EmptyAuxiliaryPairs(w);
            SubjunctiveOnHead(w);
        }
    }
    return Flow::kEnd;
}

Flow WouldHaveEnd(VerbWalk &w, int) { // 57
    if (TestComplementZE(w.context, w.h) != 0) {
        MergeComplementZE(w.context, w.h, w.g, w.state.formClass);
        --w.c;
        // The cursor has just stepped back, so the verb is looked up at that item, not at the
        // head. Zero, or a missing form 17, leaves both the verb and the auxiliary as they are.
        const int p = w.FirstParadigmIn(w.c, 400, kFixedTextParadigm);
        if (p != 0 && !BeginsMissing(w.context, p, 17)) {
            MakeCompoundFuture(w, w.c);
            w.Fixed(w.a, "@");
        }
        return Flow::kEnd;
    }
    if (TestComplementVY(w.context, w.h) != 0) {
        BuildComplementVY(w.context, w.h, w.g);
        return Flow::kEnd;
    }
    w.SetG(19, kHaveMark);
    MoveNegationIfPending(w);
    ++w.F();
    // Replaces the counted code: a past group takes 7 whatever its gender or number.
    if (w.G(3) == 'p')
        w.F() = 7;
    NegatableWord(w, w.h, w.h, kHaveWord.data(), kNotHaveWord.data(), kHave);
    if (w.G(4) != 'f') {
        w.Fixed(w.a, "@");
        SubjunctiveOnHead(w);
        w.SetG(4, '0');
    }
    w.SetG(15, 'b');
    w.SetG(18, 't');
    if (w.G(7) == 'h')
        w.SetG(7, '0');
    return Flow::kEnd;
}

Flow PastEnd(VerbWalk &w, int) { // 59
    MoveNegationIfPending(w);
    w.SetG(13, 'r');
    return Flow::kEnd;
}

Flow ContinuousHead(VerbWalk &w, int) { // 60
    w.tFlag = 1;
    w.h = w.c;
    ++w.c;
    return Flow::kContinue;
}

Flow HaveToEnd(VerbWalk &w, int) { // 61
    bool merged = false;
    if (MergeOrBuildComplement(w, merged)) {
        // Present codes already counted on by one: 3 for the singular 2, and 6 for the plural 5. A
        // past group keeps the code it has.
        if (w.G(3) != 'p')
            w.F() = w.G(2) == 'e' ? 3 : 6;
        SetVerbFormCode(w.context, w.h, w.F());
        if (merged)
            --w.c;
        return Flow::kEnd;
    }
    ++w.F();
    // Close to NegatableWord, but written out because position 7 is reset from 'h' in the negated
    // case only.
    if (w.TextIs(w.h, kNotHash.data())) {
        w.Word(w.h, kNotHaveWord.data(), kHave, w.F());
        if (w.G(7) == 'h')
            w.SetG(7, '0');
        w.SetG(26, kNegationMark);
    } else {
        w.Word(w.h, kHaveWord.data(), kHave, w.F());
    }
    MoveNegationIfPending(w);
    w.SetG(15, 't');
    w.SetG(18, 't');
    w.SetG(19, kHaveMark);
    return Flow::kEnd;
}

Flow AdverbInGroup(VerbWalk &w, int) { // 62
    if (w.N() != 0) {
        w.N() = 0;
        w.P() = static_cast<std::int16_t>(w.c);
    }
    w.Put(w.c, kCodeClass, 'a');
    w.Select(w.c, 300, 400, ' ');
    w.Select(w.c, 31000, 32001, '1');
    return Flow::kContinue;
}

Flow Already(VerbWalk &w, int) { // 63
    w.SetText(w.c, kAlready.data());
    w.P() = static_cast<std::int16_t>(w.c);
    ++w.c;
    return Flow::kContinue;
}

void PlaceholdersUnlessNegated(VerbWalk &w) {
    // Must come first, as it may set nMark. The head therefore gets code 100 only when the
    // auxiliary has 'd' in position 7, no negative adverb was met and group position 7 is not 'c'.
    MarkNegatedGroup(w, w.a);
    if (w.nMark != 'n' && w.G(7) != 'c')
        SetPlaceholderFormCodes(w.context, w.h, 100);
}

Flow HeadFeature(VerbWalk &w, int) { // 64
    w.Put(w.h, 5, w.G(5));
    PlaceholdersUnlessNegated(w);
    return Flow::kContinue;
}

Flow NegationAfterAdverb(VerbWalk &w, int) { // 65
    if (w.N() != 0) {
        MoveNegation(w.context, w.a);
    } else if (w.P() != 0 && w.At(w.P(), 4) != 'q' &&
               (w.TextIs(w.a, kNotHash.data()) || w.At(w.P(), 2) == 'f')) {
        // The adverb's closing '#' has to be opened before the join, as its words go in front of
        // "не#" within one alternative. The adverb itself is emptied afterwards, or it would stand
        // twice.
        w.OpenEnd(w.P());
        w.SetJoined(w.a, w.Text(w.P()), kNotHash.data());
        w.SetText(w.P(), "@#");
        w.SetG(26, kNegationMark);
    }
    return Flow::kContinue;
}

// 67 and 68: a modal of supposition on the auxiliary ("должно быть",
// "возможно"); true when the auxiliary was one.
bool SuppositionAuxiliary(VerbWalk &w) {
    const unsigned char kind = w.At(w.a, 8);
    if (kind != 'i' && kind != 'm')
        return false;
    // Class 'd' tells ModalOnAuxiliary and EmptyBeWords that the auxiliary is now a fixed
    // parenthesis and no longer a modal.
    w.Put(w.a, kCodeClass, 'd');
    w.Fixed(w.a, kind == 'i' ? kMustBe.data() : kPossibly.data());
    w.SetG(3, 'p');
    w.SetG(4, '0');
    return true;
}

// A past form that "have" brings after a modal of ability or duty ("could have helped",
// "should have told") stands as the infinitive of its aspect: «могли помочь», «должны были
// рассказать». The dictionary names the past (101-104 perfective, 7-10 imperfective, 1000
// more for a reflexive verb), which the placeholder forms would not reach.
void PastFormsToInfinitive(VerbWalk &w) {
    // Each pair is looked at, since the alternatives of one text can differ in aspect; pairs
    // outside the verb paradigms are passed over. 1103 splits into 1000 and 103 and becomes 1100,
    // while 8 becomes 2.
    for (int slot = 0; slot < kItemPairs; ++slot) {
        const int paradigm = w.Paradigm(w.h, slot);
        if (paradigm < 400 || paradigm >= kFixedTextParadigm)
            continue;
        const int form = w.Form(w.h, slot);
        const int reflexive = form >= 1000 ? 1000 : 0;
        const int base = form - reflexive;
        if (base >= 101 && base <= 104)
            w.SetForm(w.h, slot, reflexive + 100);
        else if (base >= 7 && base <= 10)
            w.SetForm(w.h, slot, reflexive + 2);
    }
}

Flow Supposition(VerbWalk &w, int) { // 67
    w.Put(w.h, 5, w.G(5));
    if (SuppositionAuxiliary(w)) {
        SetPlaceholderFormCodes(w.context, w.h, 101);
        return Flow::kContinue;
    }
    // Adds the past of "be" behind the modal, as in «должны были».
    if (w.At(w.a, 8) == 's')
        w.AppendWord(w.a, kBeWord.data(), kBe, 7);
    PastFormsToInfinitive(w);
    PlaceholdersUnlessNegated(w);
    // A modal of ability or duty negates itself, not the infinitive: "could not have helped"
    // is «не могли помочь» («могли не помочь» would say that not helping was possible).
    MoveNegationIfPending(w);
    return Flow::kContinue;
}

Flow SuppositionPassive(VerbWalk &w, int) { // 68
    w.Put(w.h, 5, w.G(5));
    if (SuppositionAuxiliary(w)) {
        w.SetG(6, 'p');
        // BeAuxiliaryEnd leaves this 'z' in place where it would otherwise write its own mark. The
        // form 6 below is counted on to 7 there.
        w.SetG(10, 'z');
        w.F() = 6;
    }
    return Flow::kContinue;
}

Flow WillHaveTo(VerbWalk &w, int) { // 69
    const unsigned char kind = w.At(w.a, 8);
    // "придется" already says the duty, so the modal before it keeps no word of its own: kind 'm'
    // becomes "вероятно", kind 's' is emptied, and other kinds stay.
    if (kind == 's' || kind == 'm')
        w.Fixed(w.a, kind == 'm' ? kProbably.data() : "@");
    w.Fixed(w.c, kWillHaveTo.data());
    w.SetG(5, 'c');
    w.SetG(15, w.At(w.h, 8));
    // Participle reads this 'o' and gives the verb the offset 1 in place of the group form.
    w.SetG(13, 'o');
    ++w.c;
    return Flow::kContinue;
}

Flow GerundAfterGo(VerbWalk &w, int) { // 71
    w.VerbGroups(w.c, '1', 1);
    // Paradigms above the last adjective one and below the fixed text are taken as verbs. Each
    // such pair is set to 1002 whatever form it had.
    const int verbBase = Tables().flex.AdjectiveLast();
    w.ChangeForms(
        w.c, [verbBase](int p) { return p > verbBase && p < kFixedTextParadigm; },
        [](int) { return 1002; });
    // Empties the verb of going: the item right before the gerund when its position 12 is 'g',
    // otherwise the one before that.
    w.Fixed(w.At(w.c - 1, 12) == 'g' ? w.c - 1 : w.c - 2, "");
    w.SetG(15, '0');
    w.SetG(18, 'i');
    w.h = w.c;
    return Flow::kContinue;
}

Flow ComplementHead(VerbWalk &w, int) { // 72
    // Both calls need the old head, so the head moves to the cursor only after them.
    if (TestComplementZE(w.context, w.h) != 0)
        MergeComplementZE(w.context, w.h, w.g, w.state.formClass);
    w.h = w.c;
    CopyVerbFeatures(w.context, w.g, w.c);
    return Flow::kContinue;
}

Flow AdjectiveAfterGroup(VerbWalk &w, int) { // 73
    // Valid comes first because the cursor may already have passed the end of the chunk.
    if (w.Valid(w.c) && w.At(w.c, 11) == 't' && w.At(w.c, 16) != 'a' &&
        NextBreaksGroup(w.context, w.c) != 0) {
        w.Select(w.c, 300, 400, '1');
        w.Put(w.c, kCodeClass, 'a');
    }
    return Flow::kContinue;
}

// Must equal the number of rows below. A row too many does not compile, but a missing one does:
// the last entries would then hold a null function pointer, and calling them would crash.
constexpr int kActionCount = 74;

// Actions 0..73 by number; the rows without an effect run Nothing.
constexpr std::array<ActionRow, kActionCount> kActions = {{
    {Nothing, 0},             // 0
    {Nothing, 0},             // 1
    {FiniteVerb, 0},          // 2
    {FutureAuxiliary, 0},     // 3
    {Modal, 0},               // 4
    {HaveAuxiliary, 0},       // 5
    {Participle, 0},          // 6
    {MainVerb, 0},            // 7
    {DoAuxiliaryEnd, 0},      // 8
    {MoveCursor, 1},          // 9
    {HeadAndStep, 0},         // 10
    {RestartGroup, 0},        // 11
    {LowerHead, 1},           // 12
    {LowerHead, 0},           // 13
    {InfinitiveEnd, 0},       // 14
    {MustBeforeParticle, 0},  // 15
    {HeadFeatureEnd, 0},      // 16
    {MustAuxiliary, 0},       // 17
    {BeWithParticle, 0},      // 18
    {BeEnd, 0},               // 19
    {AdverbialEnd, 0},        // 20
    {BeAuxiliaryEnd, 0},      // 21
    {HaveEnd, 0},             // 22
    {Nothing, 0},             // 23
    {PassiveEnd, 0},          // 24
    {Passive, 0},             // 25
    {PassivePlural, 0},       // 26
    {PassiveHead, 0},         // 27
    {DoEnd, 0},               // 28
    {HaveHead, 0},            // 29
    {DoHead, 0},              // 30
    {ItemBefore, 31},         // 31
    {MoveCursor, -1},         // 32
    {PassiveParticiple, 0},   // 33
    {Gerund, 0},              // 34
    {AdjectiveReading, 0},    // 35
    {HeadFeatures, 0},        // 36
    {NegationAndStep, 0},     // 37
    {NegationAfterWord, 0},   // 38
    {MoveNegationNow, 0},     // 39
    {ModalOnAuxiliary, 0},    // 40
    {ModalOnModalItem, 0},    // 41
    {EmptyBeWords, 0},        // 42
    {PresentEnd, 0},          // 43
    {Nothing, 0},             // 44
    {Negation, 0},            // 45
    {SecondParticle, 0},      // 46
    {ShortParticiple, 0},     // 47
    {Nothing, 0},             // 48
    {Nothing, 0},             // 49
    {PronounReading, 0},      // 50
    {BackToVerb, 0},          // 51
    {MoveCursor, -1},         // 52
    {Subjunctive, 0},         // 53
    {FutureOrWould, 0},       // 54
    {WouldEnd, 0},            // 55
    {WouldInfinitiveEnd, 0},  // 56
    {WouldHaveEnd, 0},        // 57
    {Nothing, 0},             // 58
    {PastEnd, 0},             // 59
    {ContinuousHead, 0},      // 60
    {HaveToEnd, 0},           // 61
    {AdverbInGroup, 0},       // 62
    {Already, 0},             // 63
    {HeadFeature, 0},         // 64
    {NegationAfterAdverb, 0}, // 65
    {ItemBefore, 66},         // 66
    {Supposition, 0},         // 67
    {SuppositionPassive, 0},  // 68
    {WillHaveTo, 0},          // 69
    {Nothing, 0},             // 70
    {GerundAfterGo, 0},       // 71
    {ComplementHead, 0},      // 72
    {AdjectiveAfterGroup, 0}, // 73
}};

} // namespace

Flow RunVerbGroupAction(VerbWalk &walk, int action) {
    // A number outside the table is passed over and not counted, and the walk goes on. Numbers
    // inside it are counted even when their row runs Nothing.
    if (action < 0 || action >= kActionCount)
        return Flow::kContinue;
    CountRule(RuleFamily::kVerbAction, action);
    const ActionRow &row = kActions[static_cast<std::size_t>(action)];
    return row.run(walk, row.data);
}

} // namespace erxlat::verbrules
