// The group walk of the clause tail and its noun and pronoun groups: the
// case each group takes from the word that governs it, the verb's object
// and second object, and the word order of a pair joined by a conjunction
// at the clause end.
#include "transfer/clause_tail.h"

#include "code_positions.h"
#include "transfer/agreement_lookup.h"
#include "transfer/noun_group.h"
#include "transfer/preposition.h"
#include "transfer/pronoun_group.h"
#include "transfer/tail_text.h"
#include "transfer/tail_walk.h"
#include "transfer/transfer_operations.h"
#include "wordclass/text_operations.h"

#include <algorithm>

namespace erxlat {

namespace {

using tail::Cls;
using tail::GAt;
using tail::TextIs;

// A walk visits each group at most a few times (a rule may step back by
// one); past this many steps it stops whatever the items say.
constexpr int kWalkStepCap = 4 * (kGroupStackCapacity + 2);

constexpr OemText kNikak = Ru("никак#");
constexpr OemText kKak = Ru("как#");
constexpr OemText kWhat = Ru("ч#"); // «что» of the pronoun "what"

// Reads the numbered verb's group from the verb list. The bound is inclusive, so entry
// kVerbGroupCapacity can be read, and a number outside 0..kVerbGroupCapacity gives 0 instead of an
// access past the list.
std::int16_t NumberedVerbGroup(TranslationContext &c) {
    ClauseTransferState &t = c.transfer;
    const ClauseLevelState &level = t.Level();
    const int k = level.verbGroupNo;
    return k >= 0 && k <= kVerbGroupCapacity ? t.verbGroup[static_cast<std::size_t>(k)]
                                             : std::int16_t{0};
}

// Records case 2 and remembers the group as the second object. objectGroup stays as it was, so
// after "give your sister" the next noun still finds objectGroup 0 in ObjectRules, sees
// secondObjectGroup set and becomes the accusative object.
void Dative(ClauseTransferState &t, TailWalk &w) {
    w.roleValue = 2;
    t.secondObjectGroup = w.g;
}
// Records case 3 and fills objectGroup. A later noun under the same verb then takes the
// second-object path of ObjectRules.
void Accusative(ClauseTransferState &t, TailWalk &w) {
    w.roleValue = 3;
    t.objectGroup = w.g;
}

// Object of a verb whose code asks 'f' while no second object is known:
// dative or accusative by the words around the group.
void ChooseDativeOrAccusative(TranslationContext &c, TailWalk &w, int current) {
    // The tests below form one chain in which the first match wins, and every branch ends in
    // Dative or Accusative. Their order therefore matters as much as their conditions.
    ClauseTransferState &t = c.transfer;
    const ClauseLevelState &level = t.Level();
    const int g = w.g;
    const unsigned char k = static_cast<unsigned char>(level.kind);
    const int s0 = GroupItem(c, level.startGroup);
    const int e = level.endGroup;
    // These groups may lie behind the end of the level. The chain looks at n1 and n2 under a bound
    // on e, or after the e < g + 1 branch has ruled out an empty rest, and at n3 under e >= g + 3.
    // A new test has to keep to the same bounds.
    const int n1 = GroupItem(c, g + 1);
    const int n2 = GroupItem(c, g + 2);
    const int n3 = GroupItem(c, g + 3);
    const unsigned char c1 = Cls(c, n1);
    const unsigned char pe = RuChar("п");
    // "What will you give your sister?": "what" that opens the clause is the thing given, so a
    // person or a pronoun after a verb of giving (code position 14 'ы') is the one it goes to
    // («Что вы дадите своей сестре?»).
    const bool whatIsGiven = Cls(c, s0) == 'm' && TextIs(c, s0, kWhat) && V(w, 14) == RuChar("ы") &&
                             (Cls(c, current) == 'm' || CodeAt(c, current, 8) == 'p');
    if (whatIsGiven || k == 'w' || (k == pe && CodeAt(c, s0, kCodeFeature) != 'j') ||
        (k == 'j' && CodeAt(c, s0, kCodeFeature) == RuChar("б"))) {
        Dative(t, w);
    } else if (e >= g + 2 && c1 == 'p' && CodeAt(c, n1, en::preposition::kIdentity) == '=' &&
               IsMarkedNounOrPronoun(c, n2) != 0) {
        Accusative(t, w);
        // verbCode is the caller's buffer, so the change outlasts this group: later groups are
        // judged by the rewritten code until another verb takes over.
        w.verbCode[15] = 't';
        w.verbCode[en::verb::kGovernment] = 'e';
    } else if (GAt(c, e, kCodeClass) != '.' && V(w, 16) == 'c' &&
               (GAt(c, e + 1, kCodeClass) == pe || GAt(c, e + 1, 2) == pe ||
                (GAt(c, e + 1, kCodeClass) == 'j' && GAt(c, e + 1, kCodeFeature) == 'j'))) {
        // The level is followed by a clause that opens with 'п' or a 'j' group of feature 'j', and
        // the verb has 'c' at position 16. The clause then stands as what is conveyed, and this
        // group as the one it is conveyed to.
        Dative(t, w);
    } else if (IsMarkedNounOrPronoun(c, current) != 0 && CodeAt(c, current, 5) != 'r' &&
               tail::Paradigm(c, current) != 356) {
        Dative(t, w);
    } else if (e < g + 1) {
        // Nothing follows within the level, so this is the sole object. The test has to stay ahead
        // of the ones below, which read c1 without checking the end of the level.
        Accusative(t, w);
    } else if (c1 == 'n' && CodeAt(c, current, kCodeFeature) != 'g' &&
               CodeAt(c, current, 2) != 'r') {
        Dative(t, w);
    } else if ((e >= g + 2 && Cls(c, n2) == 'n' && c1 == 'c' &&
                CodeAt(c, n1, kCodeFeature) == 'c') ||
               (c1 == 'p' && CodeAt(c, n1, en::preposition::kIdentity) == RuChar("д"))) {
        Dative(t, w);
    } else if (c1 == 'i' ||
               (e >= g + 3 && Cls(c, n3) == 'i' && c1 == 'p' &&
                CodeAt(c, n1, en::preposition::kIdentity) == 'h' && Cls(c, n2) == 'n') ||
               (e >= g + 2 && c1 == 'j' && Cls(c, n2) == 'i')) {
        // An infinitive follows directly, behind a 'j' group, or behind a preposition 'h' with its
        // noun. Here position 11 of the verb code decides: 'z', 'v' or 'm' makes the group the
        // receiver, any other letter the direct object.
        if (InSet(V(w, 11), "zvm"))
            Dative(t, w);
        else
            Accusative(t, w);
    } else {
        Accusative(t, w);
    }
}

// The case of a noun or pronoun that follows the governing verb directly.
void ObjectRules(TranslationContext &c, TailWalk &w, int current) {
    ClauseTransferState &t = c.transfer;
    const ClauseLevelState &level = t.Level();
    const int g = w.g;
    const unsigned char v15 = V(w, 15);
    // Object plus infinitive: the infinitive may follow at once or behind one adverb. Only the
    // object and the mark are recorded and roleValue stays as the caller set it. The early return
    // also keeps position 11 of the verb code, which the last step of this function would clear.
    if (InSet(V(w, 12), "dabc") && (GAt(c, g + 1, kCodeClass) == 'i' ||
                                    (level.endGroup >= g + 2 && GAt(c, g + 1, kCodeClass) == 'd' &&
                                     GAt(c, g + 2, kCodeClass) == 'i'))) {
        t.objectGroup = w.g;
        t.infinitiveAfterObject = 1;
        return;
    }
    // An object is already known, or position 5 of the code is set, so this group fills the verb's
    // second place. 'f' gives it case 3 and 'b' case 4; 's' gives case 4 only while no object is
    // recorded, and then the group becomes the object. Other codes look for a preposition only
    // when position 5 is set; otherwise roleValue is left alone.
    if (t.objectGroup != 0 || V(w, 5) != '0') {
        if (v15 == 'f') {
            t.secondObjectGroup = w.g;
            w.roleValue = 3;
        } else if (v15 == 'b' || (v15 == 's' && t.objectGroup == 0)) {
            w.roleValue = 4;
            if (v15 == 'b')
                t.secondObjectGroup = w.g;
            else
                t.objectGroup = w.g;
            // With 'x' at position 19 the verb's own text is replaced as well, by the stem "наз#".
            if (V(w, 19) == 'x')
                tail::SetText(c, GroupItem(c, w.verbGroup), Ru("наз#"));
        } else if (v15 != '0' && V(w, 5) != '0') {
            PrepositionForCode(c, v15, current, w.roleValue, w.prepositionText);
        }
        return;
    }
    const unsigned char k = static_cast<unsigned char>(level.kind);
    const int s0 = GroupItem(c, level.startGroup);
    // The receiver has been found already, so this group is the thing given. For "give your sister
    // a book", "sister" sets secondObjectGroup and "book" arrives here.
    if (v15 == 'f' && t.secondObjectGroup != 0) {
        Accusative(t, w);
    } else if (v15 == 'f') {
        ChooseDativeOrAccusative(c, w, current);
    } else if (v15 == 'b') {
        // A pronoun of feature '3' stands before an adjective or noun that is followed by an
        // infinitive or a clause. The pronoun gets the text "@#" instead of a case, and positions
        // 11 and 12 of the verb code are rewritten. The group is still recorded as the object, so
        // the noun behind it goes down the second-object path.
        if (Cls(c, current) == 'm' && CodeAt(c, current, kCodeFeature) == '3' && V(w, 19) != 'x' &&
            InSet(GAt(c, g + 1, kCodeClass), "an") && level.endGroup >= g + 2 &&
            InSet(GAt(c, g + 2, kCodeClass), Ru("iпj"))) {
            tail::SetText(c, current, "@#");
            tail::SetParadigm(c, current, 1, kFixedTextParadigm);
            ResolveGroupMarkers(c, GroupItem(c, w.verbGroup), ' ');
            w.verbCode[11] = 'v';
            w.verbCode[12] = '0';
            t.objectGroup = w.g;
        } else if (GAt(c, level.endGroup, kCodeClass) == '?') {
            w.roleValue = 0;
        } else {
            Accusative(t, w);
        }
    } else {
        // The remaining codes carry their own government, which may supply a preposition besides
        // the case. RecordNounOrPronoun writes that preposition once the group has been
        // transferred.
        GetGovernmentOfVerbCode(c, w.verbCode, w.roleValue, w.prepositionText, g);
        t.objectGroup = w.g;
    }
    // A reflexive pronoun overrides what was recorded above. If the clause opener rules it out as
    // the object, objectGroup goes back to 0, and RecordNounOrPronoun then turns the pronoun into
    // the adverb "самостоятельно".
    if (Cls(c, current) == 'm' && CodeAt(c, current, 6) == 'r') {
        const bool notObject = k == 'w' || (k == RuChar("п") && Cls(c, s0) != 'j') ||
                               (k == 'j' && CodeAt(c, s0, kCodeFeature) == RuChar("б"));
        t.objectGroup = notObject ? std::int16_t{0} : w.g;
    }
    // Reached for a first object that no infinitive follows. Clearing position 11 stops later
    // groups from being read against that pattern.
    if (InSet(V(w, 12), "dabc"))
        w.verbCode[11] = '0';
}

// A noun or pronoun without a governing word before it.
void UngovernedRules(TranslationContext &c, TailWalk &w, int current) {
    ClauseTransferState &t = c.transfer;
    const ClauseLevelState &level = t.Level();
    const int g = w.g;
    // The subject that the agreement found behind past "be" ("Was he a doctor?", "There was
    // a cat") stays in the nominative and is no object: the word after it is.
    if (current == t.subjectItem && g > w.verbGroup) {
        w.roleValue = 0;
        t.objectGroup = static_cast<std::int16_t>(g);
        return;
    }
    // A 'j' word with its noun before an infinitive, as in "which book to read". The infinitive
    // behind the noun governs both, so the case is taken from its code and not from the verb
    // before them.
    const int p1 = GroupItem(c, g - 1);
    if (Cls(c, p1) == 'j' && CodeAt(c, p1, 3) == 'q' && GAt(c, g + 1, kCodeClass) == 'i') {
        GetGovernmentOfVerbCode(c, ReadItem(c, GroupItem(c, g + 1)).code, w.roleValue,
                                w.prepositionText, g);
        // The form column is this base plus the case: in case 3 a noun with '0' at position 9 uses
        // column 7 + 3 = 10, any other noun 1 + 3 = 4.
        t.agreementNumber = CodeAt(c, current, 9) == '0' ? 7 : 1;
        if (CodeAt(c, p1, 4) == 'q') {
            // With 'q' at position 4 the 'j' word puts its noun in the genitive whatever the
            // infinitive asks for, and its own form is left alone.
            w.roleValue = 1;
        } else {
            tail::SetForm(c, p1, 1,
                          MapFormCodeByAgreement(c, tail::Form(c, p1),
                                                 static_cast<char>(CodeAt(c, current, 10)),
                                                 t.agreementNumber + w.roleValue, w.roleValue));
        }
        // The preposition belongs before the 'j' word, not before the noun. Clearing the buffer
        // keeps RecordNounOrPronoun from writing it a second time.
        if (w.prepositionText[0] != 0) {
            tail::SetJoined(c, p1, w.prepositionText, " ", TextOf(c, p1));
            w.prepositionText[0] = 0;
        }
    } else if (V(w, 19) != 's' ||
               (V(w, 3) != 'p' && std::strcmp(level.openerCode.data(), "\"") != 0 &&
                NumberedVerbGroup(c) != level.startGroup) ||
               t.subjectItem != 0) {
        ObjectRules(c, w, current);
    } else {
        // An 's' verb without a subject item that is past, opens with a quote or starts the
        // clause: the noun behind it is its subject, as in "said the man", and stays in the
        // nominative.
        w.roleValue = 0;
    }
    // The noun carries its own negation mark. WalkGroup leaves that mark to the noun and pronoun
    // rules, so it has to be passed on to the verb here.
    if (CodeAt(c, current, 2) == 'f')
        t.negationPending = 1;
}

// A preposition heads group g - 1.
void PrepositionCase(TranslationContext &c, TailWalk &w, int current) {
    const int g = w.g;
    const bool negated = CodeAt(c, current, 2) == 'f';
    // The negation moves to the verb only when the phrase stands right behind it. With the verb in
    // group 4 that is a preposition in group 5 and its noun in 6, or an adjective or adverb in 5,
    // the preposition in 6 and the noun in 7.
    if (negated &&
        (g == w.verbGroup + 2 || (g == w.verbGroup + 3 && InSet(GAt(c, g - 2, kCodeClass), "ad"))))
        c.transfer.negationPending = 1;
    GetCaseDigitAndNegation(c, g, w.verbGroup, w.roleValue);
    const int first = GroupFirstItem(c, g);
    const int p1 = GroupItem(c, g - 1);
    const char *prep = TextOf(c, p1);
    // Russian splits this negative word around its preposition: "в" and "никак#" become "ни в" and
    // "как#". The preposition items "#" and "@#" hold no word to split around, and texts longer
    // than six characters are left whole.
    if (negated && TextIs(c, first, kNikak) && std::strcmp(prep, "@#") != 0 &&
        std::strcmp(prep, "#") != 0 && std::strlen(prep) <= 6) {
        tail::SetJoined(c, p1, Ru("ни ").data(), prep);
        tail::SetText(c, first, kKak);
    }
}

// Two nouns joined by a conjunction at the clause end: the pair before the
// conjunction moves behind the group after it.
void ReorderPair(TranslationContext &c, TailWalk &w) {
    ClauseTransferState &t = c.transfer;
    const int current = t.currentTailItem;
    const int x0 = GroupItem(c, w.g - 2);
    const int n = current - x0 + 1;
    // Five slots: a longer span (a conjunction group of three or more items)
    // keeps its order.
    if (x0 < 1 || n < 2 || n > kWordOrderSlotCount || !InChunk(c, current))
        return;
    // All items are copied out first, because the moves below overwrite the places they read from.
    // Paradigms, forms and text move; the CodeString stays with its position.
    for (int i = 0; i < n; ++i) {
        const SentenceItem &from = ReadItem(c, x0 + i);
        WordOrderSlot &slot = t.wordOrderSlots[static_cast<std::size_t>(i)];
        std::copy(std::begin(from.paradigms), std::end(from.paradigms), slot.paradigms.begin());
        std::copy(std::begin(from.forms), std::end(from.forms), slot.forms.begin());
        rupair::CopyString(from.text, slot.text.data(), kItemTextLength);
    }
    // The item pointer is used unchecked. The tests on x0 and InChunk above are what keep the
    // whole span inside writable items.
    const auto place = [&](int item, int slotNo) {
        SentenceItem *to = WritableItem(c, item);
        const WordOrderSlot &slot = t.wordOrderSlots[static_cast<std::size_t>(slotNo - 1)];
        std::copy(slot.paradigms.begin(), slot.paradigms.end(), std::begin(to->paradigms));
        std::copy(slot.forms.begin(), slot.forms.end(), std::begin(to->forms));
        rupair::CopyString(slot.text.data(), to->text, kItemTextLength);
    };
    // For the four items A, "and", B1, B2 the loop writes slots 3 and 4 to the front, then slot 2
    // goes to the place before last and slot 1 to the last: B1, B2, "and", A.
    for (int i = 0; i + 2 < n; ++i)
        place(x0 + i, i + 3);
    place(current - 1, 2);
    place(current, 1);
}

// The reordering is limited to a plain pattern: sentence punctuation follows, the last group has
// exactly two items of which the first is a noun, and the group before the conjunction is a single
// noun, alone or behind one item of class 't', with no comma before it.
bool ReorderApplies(const TranslationContext &c, int g, int current) {
    const int gm2 = GroupItem(c, g - 2);
    const int gm3 = GroupItem(c, g - 3);
    return InSet(Cls(c, current + 1), ".:;") && GroupItem(c, g) == GroupItem(c, g - 1) + 2 &&
           Cls(c, current - 1) == 'n' && Cls(c, gm2) == 'n' && Cls(c, gm3) != ',' &&
           (gm2 == gm3 + 1 || (gm2 == gm3 + 2 && Cls(c, gm3 + 1) == 't'));
}

// A conjunction heads group g - 1. Returns true when the walk ends here.
bool ConjunctionCase(TranslationContext &c, TailWalk &w, int current) {
    ClauseTransferState &t = c.transfer;
    const int p1 = GroupItem(c, w.g - 1);
    const int p2 = GroupItem(c, w.g - 2);
    const unsigned char c2 = Cls(c, p2);
    // A preposition cut off from its noun by a conjunction. The noun's case is the digit at
    // position 3 of the preposition's code, or 0 if that is no digit. The two items then swap
    // text, paradigms and forms, so that the preposition is written next to its noun; the codes
    // keep their places.
    if (c2 == 'p' && CodeAt(c, p1, kCodeFeature) == 'c') {
        std::int16_t value = 0;
        std::int16_t notDigit = 0;
        DigitValue(c, CodeAt(c, p2, 3), value, notDigit);
        w.roleValue = notDigit != 0 ? std::int16_t{0} : value;
        SentenceItem *a = WritableItem(c, p2);
        SentenceItem *b = WritableItem(c, p1);
        if (a != nullptr && b != nullptr) {
            char carried[kPrepTextLength + 1];
            rupair::CopyString(a->text, carried, kPrepTextLength);
            rupair::CopyString(b->text, a->text, kItemTextLength);
            rupair::CopyString(carried, b->text, kItemTextLength);
            std::copy(std::begin(a->paradigms), std::end(a->paradigms), t.swapParadigms.begin());
            std::copy(std::begin(a->forms), std::end(a->forms), t.swapForms.begin());
            std::copy(std::begin(b->paradigms), std::end(b->paradigms), std::begin(a->paradigms));
            std::copy(std::begin(b->forms), std::end(b->forms), std::begin(a->forms));
            std::copy(t.swapParadigms.begin(), t.swapParadigms.end(), std::begin(b->paradigms));
            std::copy(t.swapForms.begin(), t.swapForms.end(), std::begin(b->forms));
        }
        w.prepositionText[0] = 0;
    } else if (c2 == 'i') {
        // The noun behind the conjunction depends on the infinitive before it. The buffer is
        // cleared first so that it holds only what this government supplies.
        w.prepositionText[0] = 0;
        GetGovernmentOfVerbCode(c, ReadItem(c, p2).code, w.roleValue, w.prepositionText, w.g);
        if (w.roleValue != 0)
            t.objectGroup = w.g;
    } else if (c2 == '(') {
    } else if (CodeAt(c, p1, kCodeFeature) == 'c') {
        UngovernedRules(c, w, current);
        return false;
    } else {
        // Joined nouns share a case: RecordNounOrPronoun left the previous noun's case here, so
        // after a dative first noun the second one gets 2 too.
        w.roleValue = w.pendingRoleValue;
        if (ReorderApplies(c, w.g, current)) {
            // The group has to be transferred before the move, since ReorderPair carries finished
            // paradigms and forms along. Returning true makes the caller skip its own transfer,
            // which would otherwise run twice on this noun.
            w.g =
                TransferNounGroup(c, w.g, w.roleValue, w.clauseEndItem, t.objectGroup, w.verbCode);
            if (InSet(Cls(c, current), "df"))
                --w.g;
            ReorderPair(c, w);
            w.pendingRoleValue = 0;
            w.ended = true;
            return true;
        }
    }
    w.pendingRoleValue = 0;
    return false;
}

// The preposition put before the group's first item.
void PlacePreposition(TranslationContext &c, int first, const char *prep) {
    // The placeholders come first because they take no ordinary blank: "#" of the fixed-text
    // paradigm and "@#" become the preposition plus "#". "никак#" is split as in PrepositionCase,
    // so "в" gives "ни в как#".
    const char *text = TextOf(c, first);
    if (std::strcmp(text, "#") == 0)
        tail::SetJoined(c, first, prep,
                        tail::Paradigm(c, first) == kFixedTextParadigm ? "#" : " #");
    else if (std::strcmp(text, "@#") == 0)
        tail::SetJoined(c, first, prep, "#");
    else if (TextIs(c, first, kNikak))
        tail::SetJoined(c, first, Ru("ни ").data(), prep, Ru(" как#").data());
    else if (InSet(CodeAt(c, first, kCodeCaseMark), "LS"))
        // A capitalised word keeps its capital behind the preposition: the 0x01 byte is
        // written as the blank and the capital starts after it ("в Москве").
        tail::SetJoined(c, first, prep, "\x01", text);
    else
        tail::SetJoined(c, first, prep, " ", text);
}

// Genitive for an object of "име", "есть" and their negations.
void GenitiveOfNegatedObject(TranslationContext &c, TailWalk &w, int current,
                             const char *verbText) {
    const bool negated = CodeAt(c, current, 2) == 'f';
    // The comparison is with the whole text including its "#", so a verb with further words
    // attached does not match. Cases 0, 3 and 4 can turn into 1; a case chosen by other government
    // stays.
    const auto is = [&](const OemText &t) { return std::strcmp(verbText, t.data()) == 0; };
    if (w.roleValue == 0 && (is(Ru("име#")) || is(Ru("есть#"))) && negated)
        w.roleValue = 1;
    else if (w.roleValue == 0 && is(Ru("не име#")))
        w.roleValue = 1;
    else if (w.roleValue == 4 && ((is(Ru("б#")) && negated) || is(Ru("нет#"))))
        w.roleValue = 1;
    else if (w.roleValue == 3 && (is(Ru("име#")) || is(Ru("име&бы#")) || is(Ru("дела#"))) &&
             (V(w, 26) == RuChar("я") || negated))
        w.roleValue = 1;
}

// Transfers the group in the case the rules have settled, then places the preposition and saves
// the case for a following joined noun. The verb text is that of the level's own verb group, while
// form changes go to w.verbGroup, which may be a later verb by now.
void RecordNounOrPronoun(TranslationContext &c, TailWalk &w, int current) {
    ClauseTransferState &t = c.transfer;
    const int first = GroupFirstItem(c, w.g);
    char verbText[kItemTextLength + 1];
    rupair::CopyString(TextOf(c, GroupItem(c, t.Level().verbGroup)), verbText, kItemTextLength);
    if (t.objectGroup == w.g)
        GenitiveOfNegatedObject(c, w, current, verbText);
    if (Cls(c, current) == 'n') {
        // NounOrPronounGroup keeps the preposition 'д' away from PrepositionCase. The noun behind
        // it is always genitive, whatever case the object rules gave it on the way.
        const int p1 = GroupItem(c, w.g - 1);
        if (Cls(c, p1) == 'p' && CodeAt(c, p1, en::preposition::kIdentity) == RuChar("д"))
            w.roleValue = 1;
        // A copula whose subject item has been reduced to "@#" has nothing else to agree with. The
        // noun takes over as what the verb agrees with and goes from case 4 to the nominative.
        if (t.objectGroup == w.g && w.roleValue == 4 &&
            std::strcmp(verbText, Ru("б#").data()) == 0 && TextIs(c, t.subjectItem, "@#")) {
            // The copula's form follows the noun's gender and number.
            const unsigned char g9 = CodeAt(c, current, 9);
            const int offset = g9 == '0' ? 1 : LetterFormOffset(static_cast<char>(g9), 0) - 2;
            AdjustGroupFormCodes(c, GroupItem(c, w.verbGroup), offset);
            w.roleValue = 0;
        }
        // This paradigm under a reflexive verb agrees with the subject, so it gets the subject's
        // gender and form instead of the noun transfer.
        if (V(w, 13) == 'r' && tail::Paradigm(c, current) == 355) {
            SetTailFormCodes(c, current, w.roleValue, t.subjectGenderCode, t.subjectGender,
                             t.subjectFormCode, w.verbGroup, w.verbCode);
            SetCodeAt(c, current, 9, static_cast<unsigned char>(t.subjectGender));
            SetCodeAt(c, current, 10, static_cast<unsigned char>(t.subjectGenderCode));
        } else {
            // An empty noun text has no gender of its own. The subject's is written in before
            // TransferNounGroup reads the code.
            if (TextIs(c, current, "#") && V(w, 13) == 'r') {
                SetCodeAt(c, current, 9, static_cast<unsigned char>(t.subjectGender));
                SetCodeAt(c, current, 10, static_cast<unsigned char>(t.subjectGenderCode));
            }
            w.g =
                TransferNounGroup(c, w.g, w.roleValue, w.clauseEndItem, t.objectGroup, w.verbCode);
        }
        // The item was a noun on entry, so class 'a' here means that the transfer has changed it.
        // It then counts as the second object of a 'b' verb.
        if (Cls(c, current) == 'a' && V(w, 15) == 'b' && t.objectGroup != 0)
            t.secondObjectGroup = w.g;
    } else if (w.g == t.objectGroup || CodeAt(c, current, 6) != 'r') {
        w.g = TransferPronounGroup(c, w.g, w.roleValue, w.clauseEndItem, t.objectGroup, w.verbCode,
                                   w.prepositionText, t.infinitiveAfterObject);
    } else {
        // A reflexive pronoun that is not the verb's object.
        SetCodeAt(c, current, kCodeClass, 'd');
        SetItemTranslation(c, current, kFixedTextParadigm, 0, Ru("самостоятельно").data());
    }
    // The preposition goes in after the transfer has settled the item's text. The first item was
    // taken before the transfer, because w.g may have moved since.
    if (w.prepositionText[0] != 0)
        PlacePreposition(c, first, w.prepositionText);
    // The transfer may return a later group. Stepping back makes the loop's increment land on that
    // adverb or particle; if it has been handled already, its 'L' mark ends the visit at once.
    if (InSet(GAt(c, w.g, kCodeClass), "df"))
        --w.g;
    w.pendingRoleValue = w.roleValue;
    w.roleValue = 0;
    const unsigned char p2 = CodeAt(c, current, 2);
    if (InSet(p2, Ru("бпд")) && Cls(c, current - 1) != ',')
        InsertSubordinatingWord(c, p2, w.g, w.verbGroup);
}

// Picks the source of the case from the class of the group to the left, in this order: the word's
// own government position, a preposition, a conjunction or comma, and last the verb through
// UngovernedRules. Behind a quote or bracket the case stays 0.
void NounOrPronounGroup(TranslationContext &c, TailWalk &w, int current) {
    w.roleValue = 0;
    w.prepositionText[0] = 0;
    const int p1 = GroupItem(c, w.g - 1);
    const int p2 = GroupItem(c, w.g - 2);
    const unsigned char c1 = Cls(c, p1);
    bool ungoverned = false;
    if (c1 == 'e' && CodeAt(c, p1, 17) != '0') {
        GetGovernmentAtPos17(c, w.g, w.roleValue, w.prepositionText);
    } else if (c1 == 'g') {
        GetGovernmentAtPos8(c, w.g, w.roleValue, w.prepositionText, c.transfer.infinitiveLinkKind);
    } else if (c1 == 'n' && CodeAt(c, p1, 7) != '0') {
        GetGovernmentAtPos7(c, w.g, w.roleValue, w.prepositionText, c.transfer.infinitiveLinkKind);
    } else if (c1 == 'p' && CodeAt(c, p1, en::preposition::kIdentity) != RuChar("д")) {
        PrepositionCase(c, w, current);
    } else if (c1 == 'a' && CodeAt(c, p1, 7) != '0') {
        PrepositionForCode(c, CodeAt(c, p1, 7), current, w.roleValue, w.prepositionText);
    } else if (c1 == 'c') {
        if (ConjunctionCase(c, w, current))
            return;
    } else if (c1 == ',') {
        // Inside an enumeration the case of the previous member carries on. In "A, B and C" the
        // comma passes it from A to B and the conjunction from B to C. A comma not followed by
        // another comma, a conjunction or a full stop leaves case 0.
        if (InSet(GAt(c, w.g + 1, kCodeClass), ",c."))
            w.roleValue = w.pendingRoleValue;
    } else if (c1 == '"' || c1 == '(') {
    } else if (c1 == 'd' && CodeAt(c, p1, kCodeFeature) == '1' && Cls(c, p2) == 'c') {
        w.roleValue = 1;
    } else {
        // The genitive behind such an adverb is only a starting value, which UngovernedRules may
        // replace.
        if (c1 == 'd' && CodeAt(c, p1, kCodeFeature) == '1')
            w.roleValue = 1;
        ungoverned = true;
    }
    if (ungoverned)
        UngovernedRules(c, w, current);
    RecordNounOrPronoun(c, w, current);
}

// A second verb joined to the governing one, as in "read and translated the book", shares the
// object behind it. That object is recorded before EndVerbSpan closes the earlier verb. The verbs
// must be less than four groups apart: with verbGroup 5, group 8 qualifies and group 9 does not.
void FiniteVerb(TranslationContext &c, TailWalk &w, int current) {
    ClauseTransferState &t = c.transfer;
    if (InSet(GAt(c, w.g - 1, kCodeClass), "c,") && InSet(CodeAt(c, current, 18), "tr") &&
        w.g - 4 < w.verbGroup && t.objectGroup == 0)
        t.objectGroup = static_cast<std::int16_t>(w.g + 1);
    EndVerbSpan(c, 'v', w.verbGroup, w.verbCode, w.g);
    w.carriedFormBase = 0;
}

// Handles one group. The 'L' mark is set before any rule runs, so a group reached again after a
// step back is not transferred, negated or given commas twice.
void WalkGroup(TranslationContext &c, TailWalk &w) {
    ClauseTransferState &t = c.transfer;
    const int current = GroupItem(c, w.g);
    if (CodeAt(c, current, en::group::kTransferred) == 'L')
        return;
    t.currentTailItem = static_cast<std::int16_t>(current);
    SetCodeAt(c, current, en::group::kTransferred, 'L');
    const int start = ClauseStartItem(c);
    const unsigned char cls = Cls(c, current);
    const unsigned char p2 = CodeAt(c, current, 2);
    if (p2 == ',') {
        AddCommaBeforeItem(c, GroupFirstItem(c, w.g), start);
        AddCommaBeforeItem(c, current + 1, start);
    }
    // Nouns and pronouns pass on their own negation in their rules. Behind a conjunction the
    // negation must not reach the earlier verb, so an adverb before a verb takes it itself: the
    // closing "#" is cut off and " не#" added, turning "часто#" into "часто не#".
    if (p2 == 'f' && cls != 'n' && cls != 'm') {
        if (GAt(c, w.g - 1, kCodeClass) != 'c') {
            t.negationPending = 1;
        } else if (GAt(c, w.g + 1, kCodeClass) == 'v' && cls == 'd') {
            if (SentenceItem *it = WritableItem(c, current)) {
                const std::size_t n = std::strlen(it->text);
                if (n > 0) {
                    it->text[n - 1] = 0;
                    tail::SetJoined(c, current, it->text, Ru(" не#").data());
                }
            }
        }
    }
    if (cls == 'n' || cls == 'm') {
        NounOrPronounGroup(c, w, current);
        return;
    }
    // The inserted word stands for the whole treatment of the group; the rules by class below are
    // skipped.
    if (InSet(p2, Ru("бпд")) && Cls(c, current - 1) != ',') {
        InsertSubordinatingWord(c, p2, w.g, w.verbGroup);
        return;
    }
    const unsigned char p1 = CodeAt(c, current, kCodeFeature);
    switch (cls) {
    case '0':
        if (InSet(p1, Ru("lи")))
            SetParticleClass(c, w.g, t.negationPending);
        break;
    case 'p':
        TranslatePreposition(c, w.g, w.verbCode, w.verbGroup, w.clauseEndItem);
        break;
    case 'i':
        TransferTailInfinitive(c, w);
        break;
    case 'a':
        if (p1 != 'm')
            TransferTailAdjective(c, w);
        break;
    case 'e':
        if (p1 != 'o')
            TransferTailAdjective(c, w);
        break;
    case 'v':
        FiniteVerb(c, w, current);
        break;
    case 'd':
        ApplyAdverbParticleRules(c, current, GroupItem(c, w.verbGroup));
        break;
    case 'c':
        if (InSet(CodeAt(c, current, 4), "cn"))
            AddCommaBeforeItem(c, GroupFirstItem(c, w.g), start);
        break;
    default:
        break;
    }
}

} // namespace

// A character that is no digit leaves value untouched, so a caller has to preset it or test
// notDigit.
void DigitValue(TranslationContext &, unsigned char c, std::int16_t &value,
                std::int16_t &notDigit) {
    if (c >= '0' && c <= '9') {
        value = static_cast<std::int16_t>(c - '0');
        notDigit = 0;
    } else {
        notDigit = 1;
    }
}

void TransferClauseTail(TranslationContext &context, char *verbCode, std::int16_t &verbGroup,
                        int lastGroup, int clauseEndItem) {
    // These results belong to one walk and start afresh. negationPending is not among them, so a
    // negation noted before the call still counts.
    ClauseTransferState &t = context.transfer;
    t.infinitiveLinkKind = 0;
    t.objectGroup = 0;
    t.infinitiveAfterObject = 0;
    t.secondObjectGroup = 0;
    t.infinitiveClauseMark = ' ';
    TailWalk walk{verbCode, verbGroup, std::min<int>(lastGroup, GroupCount(context)),
                  clauseEndItem};
    int steps = 0;
    // The rules may move walk.g either way, so the step count, not the group number, guarantees an
    // end. lastGroup has been cut to the top of the group stack.
    for (walk.g = static_cast<std::int16_t>(verbGroup + 1);
         walk.g <= walk.lastGroup && !walk.ended && steps < kWalkStepCap; ++walk.g, ++steps) {
        if (walk.g < 1)
            continue;
        WalkGroup(context, walk);
        if (walk.ended)
            break;
    }
    // Runs even if the walk visited no group, so the last governing verb is finished in every
    // case.
    FinishClauseTail(context, walk);
    verbGroup = walk.verbGroup;
}

} // namespace erxlat
