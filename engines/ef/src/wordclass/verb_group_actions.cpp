// The actions of the verb-group network. Each builds a part of the group's code in the
// template (tense, mood, voice, negation and question marks), chooses the French form codes
// of the verbs, empties the auxiliaries and particles that French does not say, and puts the
// French auxiliaries and modal verbs in front of or into the items. An action then leaves
// the current item where it is, moves it on or back by one, or ends the walk.
#include "frame/data_files.h"
#include "frame/grammar_codes.h"
#include "frame/item_groups.h"
#include "frame/item_operations.h"
#include "frame/reading_selection.h"
#include "wordclass/rule_helpers.h"
#include "wordclass/verb_group_items.h"
#include "wordclass/verb_group_walk.h"

#include "platform/oem_literal.h"

#include <algorithm>
#include <cstring>

namespace efxlat::verbgroup {

namespace {

// The three participles and adverbs are held as code page 850 bytes because they are written
// straight into item texts through data().
constexpr auto kTres = platform::oem850("très");
constexpr auto kBranche = platform::oem850("branché");
constexpr auto kDebranche = platform::oem850("débranché");
constexpr const char *kNeedOf = "eu besoin de";
// The classes that may follow a particle for ops 18 and 21 to read verb and particle as a switch
// participle; before other classes the particle is left alone.
constexpr const char *kSentenceFollow = ".,;()cjp";

// French verbs that the actions put in, by their paradigm's distance from the verb base: the
// auxiliaries être and avoir, devoir, pouvoir, faire and venir (the stem is the text).
constexpr int kEtre = 100;
// These are distances, not paradigm numbers: they must go through Verb(), which adds the base of
// the loaded data.
constexpr int kAvoir = 101;
constexpr int kDevoir = 58;
constexpr int kPouvoir = 56;
constexpr int kFaire = 73;
constexpr int kVenir = 151;
// Paradigm 241 and 213 are named as such by some actions: avoir and faire.
constexpr std::int16_t kAvoirParadigm = 241;
// The fixed numbers sit 140 above the distances of the same verbs (240 and 100, 241 and 101, 213
// and 73), so the two ways of naming a verb agree only while VerbBase() is 140.
constexpr std::int16_t kEtreParadigm = 240;
constexpr std::int16_t kFaireParadigm = 213;

// What RunVerbAction does after the action: kStay leaves the current item, kAdvance and kBack move
// it by one, and kEnd stops the walk.
enum class Then { kStay, kAdvance, kBack, kEnd };

// Built anew for each action, so it keeps nothing between two of them; whatever a later action
// must know goes into the walk, the context or the template.
struct Actions {
    VerbWalk &w;
    TranslationContext &context;
    char *T;

    char C(int i, int k) const { return CodeAt(context, i, k); }
    bool In(int i, int k, const char *set) const { return CodeIn(context, i, k, set); }
    bool Is(int i, int k, char c) const { return C(i, k) == c; }
    bool Ok(int i) const { return Valid(context, i); }
    // T[t] takes code position k of item i; an absent item leaves it.
    void Copy(int t, int i, int k) {
        if (const char c = C(i, k); c != '\0')
            T[t] = c;
    }
    // Like Copy, but a blank code is written as 'a', so the template position does not take over
    // the blank.
    void CopyOrA(int t, int i, int k) {
        const char c = C(i, k);
        if (c != '\0')
            T[t] = c == ' ' ? 'a' : c;
    }
    std::int16_t Verb(int offset) const { return static_cast<std::int16_t>(VerbBase() + offset); }
    void Merge() { MergeItemFeatures(context, T, w.cur); }
    void Form(int i, int n) { SetVerbSlots(context, i, n); }
    // An item of several readings keeps its verb readings, and its participle form (36)
    // unless it is of the e, n or w layout.
    void TakeParticiple(int i) {
        // Code 1 of '0' means there are no readings to choose from here, and '\0' means the item
        // is absent. Both must leave before the strchr below, which would find the set's own
        // terminator for '\0'.
        const char s = C(i, 1);
        if (s == '0' || s == '\0')
            return;
        if (std::strchr("enw", s) == nullptr)
            Form(i, 36);
        KeepVerbVariants(context, static_cast<std::int16_t>(i));
    }
    void First(int i, int n) { SetFirstFormCode(context, i, static_cast<std::int16_t>(n)); }
    void Mark(int i) { MarkNegatedVerb(context, i); }
    // Items count from 1, so 0 can stand for no negation. Op 62 sets it back to 0 once the
    // negation has been given to an adjective.
    bool Pending() const { return context.groups.negationItem != 0; }
    // The item was noted by op 60, which could not yet tell whether the group would need it; 0
    // means none was noted.
    void ClearDrop() {
        if (w.dropItem != 0)
            Clear(context, w.dropItem);
    }
    // Every valid item strictly between the group start and the verb whose sub-class is in
    // the set.
    template <class Visit> void Between(const char *set, Visit visit) {
        for (int y = w.G + 1; y < w.V; ++y)
            if (Ok(y) && In(y, 1, set))
                visit(y);
    }
    // The loop runs on after a hit, so the item nearest the verb wins; 0 means none was found, as
    // items count from 1.
    int LastBetween(char sub) const {
        int found = 0;
        for (int y = w.G + 1; y < w.V; ++y)
            if (Ok(y) && Is(y, 1, sub))
                found = y;
        return found;
    }
    void ClearBetween(const char *set) {
        Between(set, [&](int y) { Clear(context, y); });
    }
    // Both bounds are excluded, so distances 150 to 159 take être and the rest avoir. Venir, at
    // 151, gets être: «est venu».
    std::int16_t Auxiliary(int paradigm) const {
        return Verb(Verb(149) < paradigm && paradigm < Verb(160) ? kEtre : kAvoir);
    }
    // An absent item is looked up as item 0, so FirstParadigm is not given an index outside the
    // items.
    AuxiliaryRecord AuxiliaryFor(int i) const {
        AuxiliaryRecord record{};
        ChooseAuxiliaryRecord(record, FirstParadigm(context, Ok(i) ? i : 0));
        return record;
    }
    bool Silent() const { return Ok(w.G) && Is(w.G, 3, '7') && TextOf(context, w.G)[0] == '@'; }
    // The tense mark at 8 by the sub-class of item x.
    void TenseMark(int x) {
        // Sub-class 'q' leaves the mark as it was. Sub-class '9' gives '2' when code 10 is 'g' and
        // '0' otherwise; the rest, an absent item included, give '1'.
        const char s = C(x, 1);
        if (s == 'q')
            return;
        if (s == '9')
            T[8] = Is(x, 10, 'g') ? '2' : '0';
        else
            T[8] = '1';
    }
    // The participles "branché" and "débranché" of a switch, and of its partner after 'c'.
    void ParticiplePair() {
        const auto render = [&](int i, bool always) {
            const char kind = C(i, 4);
            // Kind 'l' gives «branché» and 'c' «débranché». The current item is always given a
            // text, while the partner keeps its own when its kind is neither, though its code is
            // still replaced below.
            if (kind == 'l' || kind == 'c' || always)
                SetText(context, i, kind == 'l' ? kBranche.data() : kDebranche.data(), 61, 1);
            // The new code starts with class 'a', so the particle now counts as an adjective.
            PutCodeText(context, i, "a000000000", 10);
        };
        render(w.cur, true);
        // The partner is looked for only directly behind a conjunction: with the current item at 5
        // and class 'c' at 6, item 7 is rendered too.
        if (Is(w.cur + 1, 0, 'c'))
            render(w.cur + 2, false);
    }
    // The adverb before the current item (ops 31 and 66): its reading by its sub-class.
    bool AdverbBefore(char s, int p) {
        // The result tells op 31 whether the sub-class was dealt with here; false leaves the item
        // untouched, so that op 31 can try its own '9' case.
        if (s == 'c') {
            if (Is(p, 8, 'd'))
                KeepAdjectiveVariants(context, static_cast<std::int16_t>(p));
            else
                SelectVariantsByParadigm(context, p, 31999, 32001, '1');
        } else if (s == 'l' || s == kA8) {
            SelectMarkedGroup(context, p, kFE, 1, nullptr);
        } else if (s == 'q') {
            // Without kA8 at code 4 the text stays, but the result is still true: the sub-class
            // counts as dealt with.
            if (Is(p, 4, kA8))
                SetText(context, p, kTres.data(), kLiteral, 0);
        } else if (s == 's') {
            First(p, 5);
        } else {
            return false;
        }
        return true;
    }
    // An object and then a participle or an infinitive after the verb (ops 22, 57, 61, 72).
    int ObjectConstruction() {
        // The participle is tried first and the infinitive only when that fails, so at most one
        // rewrite is made. The result is 1 for the participle, 2 for the infinitive and 0 for
        // neither; ops 22 and 61 do their ordinary work only on 0.
        if (ObjectThenParticipleFollows(context, w.V) != 0) {
            MergeParticipleIntoVerb(context, w.V, T);
            return 1;
        }
        if (ObjectThenInfinitiveFollows(context, w.V) != 0) {
            MarkVerbBeforeInfinitive(context, w.V, T);
            return 2;
        }
        return 0;
    }

    Then ModalGroup();
    Then ModalWithParticiple();
    Then NeverOrJust();
    Then Run(int op);
};

// The modal of a group with a participle ('6') and a further verb ('1') between the modal
// and the verb, by the modal's codes: "should have" devoir in the simple past, "ought to
// have" in the present, "could have" pouvoir in the conditional, and so on.
Then Actions::ModalGroup() {
    // m is the last '6' item and k the last '1' item between modal and verb. They are found before
    // the branches below change or swap items.
    const int m = LastBetween('6');
    const int k = LastBetween('1');
    // The tests below still read the class and codes of G after this, so they rely on Clear
    // leaving the codes in place. The branches that keep a French modal then give G a new text.
    Clear(context, w.G);
    if (Is(w.V, 1, '6') && Is(w.resume + 1, 0, '=')) {
        SetText(context, w.V, "d", Verb(kDevoir), 40);
        // resume moves onto the '=' item just tested, so that the sentence walk does not take up
        // again before it.
        ++w.resume;
        T[4] = T[4] == 'f' ? 'w' : 'h';
        T[11] = 'l';
        T[12] = '0';
    }
    // The order modal, '6' item, '1' item is required: k > m also rules out k being 0.
    if (Ok(w.G) && Is(w.G, 0, 'v') && Is(w.G, 1, '3') && m != 0 && k > m) {
        const int G = w.G;
        if (Is(G, 8, 's') || Is(G, 8, 'o')) {
            // Read before the swap, because afterwards another item stands at G and its codes no
            // longer tell the two modals apart.
            const bool should = Is(G, 8, 's');
            SetText(context, G, "d", Verb(kDevoir), 36);
            // French wants the auxiliary first and the modal as its participle, as in «aurait dû
            // manger». The swap brings the '6' item to G and the modal to m, so the forms set
            // below belong to the exchanged items.
            SwapItems(context, G, m);
            Form(G, should ? 23 : 3);
            Form(m, 36);
            Form(w.V, 41);
        } else if (Is(G, 7, 'c') || In(G, 8, "mg")) {
            SetText(context, G, "p", Verb(kPouvoir), 36);
            SwapItems(context, G, m);
            Form(G, 28);
            Form(m, 36);
            // For code 'i' the order stays as it is: devoir in form 3, the '6' item in form 41 and
            // the main verb as participle, the shape of «doit avoir mangé». In the branches above
            // it is the modal that becomes the participle.
            Form(w.V, 41);
        } else if (Is(G, 8, 'i')) {
            SetText(context, G, "d", Verb(kDevoir), 3);
            Form(m, 41);
            Form(w.V, 36);
        } else if (Is(G, 6, 'r') && Is(G, 7, 'd')) {
            Clear(context, m);
            SetText(context, G, kNeedOf, kLiteral, 0);
            // Avoir goes in front of «eu besoin de», which already contains its participle, so the
            // '6' item was emptied above to avoid a second auxiliary.
            Prepend(context, G, "", kAvoirParadigm, 6);
            Form(w.V, 41);
        }
        // The '1' item is emptied whichever modal was found, even when none of the codes above
        // matched.
        Clear(context, k);
    } else if (T[3] == 'p') {
        T[4] = 'i';
        Form(w.V, 8);
    } else {
        const int G = w.G;
        // Three items in the order 'v4', 'v6', 'e1' in front of the verb. The gap between the
        // first two may hold a negation, so the positions are passed in: with G at 3 they are 3,
        // 4, 5 and the verb at 6, or with a pending negation 3, 5, 6 and the verb at 7.
        const auto shape = [&](int a, int b, int c) {
            return Ok(a) && Ok(b) && Ok(c) && Is(a, 0, 'v') && Is(a, 1, '4') && Is(b, 0, 'v') &&
                   Is(b, 1, '6') && Is(c, 0, 'e') && Is(c, 1, '1');
        };
        if (w.V == G + 3 && shape(G, G + 1, G + 2)) {
            Clear(context, G + 2);
            Clear(context, G + 1);
            // The auxiliaries in front are now empty, so the main verb itself carries the
            // conditional (28).
            Form(w.V, 28);
        } else if (Pending() && w.V == G + 4 && shape(G, G + 2, G + 3)) {
            Clear(context, G + 3);
            Clear(context, G + 2);
            Form(w.V, 28);
        } else {
            Form(w.V, 6);
        }
    }
    NegationCheck(w, m != 0 && k != 0 ? w.G : w.V);
    T[7] = 'c';
    return Then::kEnd;
}

// The modal of a group without ModalGroup's extra '1' item. Where devoir or pouvoir becomes a
// participle, the '6' item is emptied and a new avoir put in front of the modal, instead of
// swapping the two. The action stays on its item, so the network goes on from here.
Then Actions::ModalWithParticiple() {
    PutCode(context, w.V, 5, T[5]);
    const int m = LastBetween('6');
    const int G = w.G;
    if (m != 0) {
        if (In(G, 8, "so")) {
            SetText(context, G, "d", Verb(kDevoir), 36);
            Clear(context, m);
            // "should have" is the conditional «aurait dû»; the present «a dû» would say
            // "had to".
            Prepend(context, G, "", kAvoirParadigm, Is(G, 4, 'c') ? 28 : 3);
            Form(w.V, 41);
        } else if (Is(G, 7, 'c') || In(G, 8, "mg")) {
            SetText(context, G, "p", Verb(kPouvoir), 36);
            Clear(context, m);
            Prepend(context, G, "", kAvoirParadigm, 28);
            Form(w.V, 41);
            T[200] = 's';
        } else if (Is(G, 8, 'i') || Is(G, 8, 'c')) {
            // Devoir ('i') or pouvoir ('c') stands in form 3 and the '6' item becomes the
            // auxiliary that the main verb itself takes, as in «doit avoir mangé» but «peut être
            // venu».
            const bool must = Is(G, 8, 'i');
            SetText(context, G, must ? "d" : "p", Verb(must ? kDevoir : kPouvoir), 3);
            const AuxiliaryRecord record = AuxiliaryFor(w.V);
            SetText(context, m, record.text, record.paradigm, 41);
            Form(w.V, 36);
        } else if (Is(G, 6, 'r') && Is(G, 7, 'd')) {
            Clear(context, m);
            SetText(context, G, kNeedOf, kLiteral, 0);
            Prepend(context, G, "", kAvoirParadigm, 6);
            Form(w.V, 41);
        }
    }
    if (Pending())
        Mark(G);
    return Then::kStay;
}

// Chooses between three shapes by what earlier actions noted: a negation that empties the first
// verb, "just" as venir de, or a plain first verb. Whichever is taken, the walk ends.
Then Actions::NeverOrJust() {
    if (w.neverMark == 'n') {
        T[4] = 'i';
        Clear(context, w.G);
        Between("1", [&](int y) {
            // The item noted by op 60 lies among the '1' items here, so it is emptied in the loop
            // rather than given a form.
            if (y == w.dropItem) {
                Clear(context, y);
            } else {
                First(y, 11);
                NegationCheck(w, y);
            }
        });
    } else if (w.justItem != 0 && T[3] != 'p') {
        Clear(context, w.justItem);
        // «venir de» replaces "just": venir goes to the group start and «de» before the following
        // verb in form 41. With T[3] at 'p' this branch is not taken, unlike op 24, which puts
        // venir in form 11 then.
        SetText(context, w.G, "v", Verb(kVenir), 6);
        Between("1", [&](int y) {
            First(y, 41);
            Prepend(context, y, "de", kLiteral, 0);
            NegationCheck(w, w.G);
        });
        // This comes after the loop on purpose: the loop may have given the noted item a form and
        // a «de», and they have to go with it.
        ClearDrop();
    } else {
        First(w.G, Ok(w.G) && Is(w.G, 6, 'p') ? 11 : 6);
        NegationCheck(w, w.G);
        ClearDrop();
    }
    return Then::kEnd;
}

Then Actions::Run(int op) {
    // cur and p keep the position the action started from even when w.cur is moved, while G and V
    // are references, so writing them changes the walk.
    const int cur = w.cur;
    const int p = cur - 1;
    int &G = w.G;
    int &V = w.V;
    switch (op) {
    case 2:
        // Merging comes first, so that the marks written below win over what the item brings.
        Merge();
        if (Is(cur, 0, 'i')) {
            T[0] = 'i';
            T[1] = 'e';
            T[10] = kE9;
            if (Ok(cur + 1) && In(cur + 1, 0, "ze") && !In(cur + 1, 15, "0 "))
                PutCode(context, cur + 1, 15, '0');
        } else {
            // T[2] and T[3] steer many later actions: 'e' in T[2] selects form 3, and 'p' in T[3]
            // form 11 or a perfect with an auxiliary.
            Copy(1, cur, 4);
            Copy(2, cur, 5);
            Copy(3, cur, 6);
            if (Is(cur, 7, 'i'))
                T[7] = 'i';
            if (Is(cur, 3, kE9))
                T[10] = kE9;
        }
        return Then::kAdvance;
    case 3:
        Merge();
        T[4] = 'f';
        Copy(1, cur, 4);
        // An item of class '7' carries its own negation, so it is recorded as the negation word as
        // well.
        if (Ok(cur) && Is(cur, 0, '7'))
            context.groups.negationItem = static_cast<std::int16_t>(cur);
        return Then::kAdvance;
    case 4:
        T[4] = 'm';
        Copy(3, cur, 6);
        // Op 17 needs this item: it passes the item's code 3 on to the next modal.
        w.lastAuxItem = cur;
        Merge();
        if (Is(cur, 7, 'd'))
            T[4] = 'h';
        if (Ok(cur) && Is(cur, 7, 'c')) {
            // The second search, which differs in one argument, runs only when the first finds no
            // 'j' item. A 'j' item with code 4 'w' or 'i' decides for the conditional (28) before
            // the item behind is looked at.
            int j = FindNeighbourByFeature(context, cur, 2, 15, 1, 1, "j");
            if (j == 0)
                j = FindNeighbourByFeature(context, cur, 2, 15, 0, 1, "j");
            if (Ok(j) && In(j, 4, "wi"))
                First(cur, 28);
            else if (Ok(cur + 1) && Is(cur + 1, 0, 'f'))
                First(cur, 11);
        }
        return Then::kAdvance;
    case 5:
        Merge();
        Copy(1, cur, 4);
        Copy(2, cur, 5);
        Copy(3, cur, 6);
        T[7] = 'h';
        if (Is(cur + 1, 0, 'z') && Is(cur + 1, 12, 'w')) {
            Clear(context, cur + 1);
            // With class 'd' the item is passed over by op 6, which looks back for class 'e' or
            // 'z'.
            PutCode(context, cur + 1, 0, 'd');
        }
        if (Is(cur, 1, '5')) {
            T[24] = 'd';
            // One 'f' item may stand between: with cur at 4 and 'f' at 5, x is 6. An infinitive
            // found there is recoded as a verb.
            const int x = Is(cur + 1, 0, 'f') ? cur + 2 : cur + 1;
            if (Is(x, 0, 'i')) {
                PutCode(context, x, 0, 'v');
                PutCode(context, x, 6, 'r');
                PutCode(context, x, 8, 's');
                PutCode(context, x, 11, 't');
            }
        }
        if (Is(cur, 1, '6')) {
            if (FirstFormCode(context, cur) == 41)
                Form(cur, 6);
            else if (T[3] == 'p')
                Form(cur, 11);
        }
        if (T[2] != 'e' && T[3] != 'p') {
            T[2] = 'm';
            T[10] = kE9;
        }
        return Then::kAdvance;
    case 6: {
        // Back to the participle or adjective of the group, never before its start or item 1.
        while (w.cur >= G && w.cur > 1 && !(Ok(w.cur) && In(w.cur, 0, "ez")))
            w.Back();
        // The loop may have moved w.cur, and cur still names the item it began at, so the rest
        // works on c.
        const int c = w.cur;
        TakeParticiple(c);
        V = c;
        if (In(c, 26, "123456"))
            T[26] = C(c, 26);
        // Ops 6 and 47 read the participle layout, where position 11 comes from code 16; op 34
        // reads another layout, where it comes from code 4. The lists are not interchangeable.
        Copy(11, c, 16);
        Copy(12, c, 5);
        Copy(13, c, 6);
        Copy(14, c, 7);
        Copy(15, c, 17);
        Copy(16, c, 18);
        Copy(17, c, 19);
        Copy(19, c, 12);
        // Op 47 puts 'x' here for a participle kept as an adjective, and that mark must survive.
        if (T[5] != 'x')
            T[5] = 'a';
        return Then::kStay;
    }
    case 7:
    case 12:
        KeepVerbVariants(context, static_cast<std::int16_t>(cur));
        V = cur;
        Merge();
        // Written after the merge, so that this takes back both the 'h' of op 5 and whatever the
        // verb brought.
        T[7] = '0';
        return Then::kStay;
    case 8:
    case 77:
        // Op 77 is op 8 with the verb put in the future (23) first. It has attached the negation
        // by then, so it leaves before the Mark at the end.
        if (op == 77) {
            T[13] = 'r';
            T[10] = kE9;
            Form(V, 23);
            NegationCheck7(w, V);
            if (!Is(cur, 0, '='))
                return Then::kEnd;
        }
        // An '=' item that no verbal class and no sub-class '7' follows is taken with the verb and
        // sets the marks directly. Otherwise the item before the current one decides the tense
        // mark.
        if (Is(cur, 0, '=') && !In(cur + 1, 0, "vyzi") && !Is(cur + 1, 1, '7')) {
            T[13] = 'r';
            T[15] = '0';
            T[18] = 't';
        } else {
            TenseMark(p);
        }
        if (op == 77)
            return Then::kEnd;
        T[13] = 'r';
        if (T[4] == 's')
            T[4] = 'h';
        if (Pending())
            Mark(V);
        return Then::kEnd;
    case 9:
        return Then::kAdvance;
    case 10:
        T[7] = '0';
        V = cur;
        return Then::kAdvance;
    case 11:
        G = V = cur;
        return Then::kStay;
    case 13:
        V = cur;
        Merge();
        T[7] = '0';
        return Then::kStay;
    case 14:
        T[18] = 'i';
        ClearDrop();
        if (T[3] == 'p') {
            if (w.perfectVerb != 0) {
                // The verb already carries the auxiliary its own verb takes.
            } else if (w.neverMark == '0') {
                // The past becomes the first verb as participle with avoir in form 3 before it.
                // Unlike op 65, this uses avoir whatever the verb is.
                First(G, 36);
                Prepend(context, G, "", Verb(kAvoir), 3);
            } else {
                T[4] = 'i';
            }
        }
        NegationCheck(w, G);
        return Then::kEnd;
    case 15:
        return ModalGroup();
    case 16:
        ClearDrop();
        CopyOrA(5, V, 15);
        Copy(18, V, 11);
        if (T[3] == 'p') {
            SetText(context, G, "", Verb(kAvoir), 3);
            NegationCheck(w, G);
        } else {
            // Outside the past the auxiliary says nothing in French: it is emptied, and the verb
            // takes the form and the negation.
            Clear(context, G);
            NegationCheck(w, V);
            Form(V, 6);
        }
        return Then::kEnd;
    case 17:
        // The modal follows another one: it inherits code 3 of the modal before it, and that one
        // is marked 'd' at code 7, which op 42 tests on the group start.
        if (w.lastAuxItem != 0) {
            PutCode(context, V, 3, C(w.lastAuxItem, 3));
            PutCode(context, w.lastAuxItem, 7, 'd');
        } else {
            PutCode(context, G, 7, 'd');
        }
        w.lastAuxItem = V;
        SetText(context, V, "d", Verb(kDevoir), 41);
        // The future goes onto devoir itself, giving «devra». In the past devoir is a participle,
        // and avoir is added here only when it is the first item of the group.
        if (T[4] == 'f') {
            Form(V, 23);
        } else if (T[3] == 'p') {
            Form(V, 36);
            if (G == V)
                Prepend(context, V, "", kAvoirParadigm, 3);
        } else {
            Form(V, T[2] == 'e' ? 3 : 6);
        }
        if (Pending() && Ok(G) && Is(G, 3, '7'))
            Mark(V);
        // Set last, because the choice of form above still needs the 'f' an earlier action may
        // have left.
        T[4] = 'm';
        return Then::kAdvance;
    case 18:
        NegationCheck(w, G);
        if (In(cur, 4, "lc") && In(cur + 1, 0, kSentenceFollow)) {
            ParticiplePair();
        } else if (Ok(V) && Is(V, 3, '7')) {
            T[26] = '2';
        }
        T[13] = 'r';
        T[15] = '0';
        T[18] = 't';
        return Then::kEnd;
    case 19:
        T[18] = 't';
        T[13] = 'r';
        Copy(26, V, 26);
        NegationCheck(w, V);
        // The conjunction becomes «que» and the verb gets «ne» before it, the French «ne … que».
        // Its class changes to 'd', so it is no longer taken for a conjunction.
        if (Is(V + 1, 0, 'c') && Is(V + 1, 4, 'c')) {
            PutCode(context, V + 1, 0, 'd');
            SetText(context, V + 1, "que", kLiteral, 0);
            Prepend(context, V, "ne", kLiteral, 0);
            AppendPartToGroupsIf(context, V, "pas", kLiteral, 0, 0);
        }
        return Then::kEnd;
    case 20: {
        // A conjunction, comma or 'f' item directly before is stepped over: with cur at 7 and a
        // comma at 6, the verb is item 5.
        const int q = cur > 1 && In(p, 0, "c,f") ? cur - 2 : p;
        V = q;
        // In the future the slots are written directly: faire and être, both in form 23, followed
        // by a slot of zeros.
        if (T[4] == 'f' && Ok(q)) {
            SentenceItem &item = (*context.sentenceItems)[static_cast<std::size_t>(q)];
            std::strcpy(item.text, "f##");
            item.paradigms[0] = Verb(kFaire);
            item.formCodes[0] = 23;
            item.paradigms[1] = Verb(kEtre);
            item.formCodes[1] = 23;
            item.paradigms[2] = 0;
            item.formCodes[2] = 0;
        }
        const int k = FindNeighbourByFeature(context, cur, 2, 10, 0, 1, "v");
        if (k == 0 || !Is(k, 1, '3'))
            T[9] = 'a';
        T[11] = 'w';
        T[12] = '0';
        if (Pending())
            Mark(G);
        return Then::kEnd;
    }
    case 21:
        NegationCheck(w, G);
        if (Is(cur, 0, 'd') && In(cur, 4, "lc") && In(cur + 1, 0, kSentenceFollow))
            ParticiplePair();
        T[13] = 'r';
        T[15] = '0';
        T[18] = 't';
        if (T[10] != 'z')
            T[10] = kE9;
        return Then::kEnd;
    case 22: {
        const int construction = ObjectConstruction();
        if (construction == 1) {
            // The participle has gone into the verb, so the resume point is set to the item before
            // the current one. Result 2 needs nothing more here.
            w.resume = cur - 1;
        } else if (construction == 0) {
            NegationCheck(w, G);
            T[15] = 't';
            T[18] = 't';
            // Op 5 marked 'h' on the way; with no participle or infinitive behind the object, the
            // mark is taken back.
            if (T[7] == 'h')
                T[7] = '0';
            T[19] = kA8;
        }
        return Then::kEnd;
    }
    case 24:
        T[6] = 'p';
        T[7] = '0';
        if (w.neverMark == 'n') {
            Clear(context, G);
            Form(V, 11);
            T[4] = 'i';
        }
        if (w.justItem != 0) {
            // Should both marks be set, this branch runs second and gives the group start its text
            // again after it was emptied above.
            SetText(context, G, "v", Verb(kVenir), 6);
            Form(V, 41);
            Prepend(context, V, "de", kLiteral, 0);
            T[4] = 'd';
            if (T[3] == 'p')
                Form(G, 11);
        }
        NegationCheck(w, G);
        return Then::kEnd;
    case 25:
        T[6] = 'p';
        return Then::kStay;
    case 26:
        T[6] = 'p';
        T[3] = 'p';
        return Then::kStay;
    case 27:
        V = cur;
        T[6] = 'p';
        T[3] = 'p';
        NegationCheck(w, G);
        return Then::kAdvance;
    case 28: {
        // 36 is the participle that goes with the avoir put in front below: «a fait».
        const int s = T[2] == 'e' ? 3 : (T[3] == 'p' ? 36 : 6);
        SetText(context, V, "f", kFaireParadigm, static_cast<std::int16_t>(s));
        if (Pending())
            Mark(V);
        if (T[3] == 'p')
            Prepend(context, V, "", kAvoirParadigm, 3);
        T[15] = 't';
        T[18] = 't';
        T[7] = 'x';
        return Then::kEnd;
    }
    case 29:
        V = cur;
        First(cur, 3);
        NegationCheck7(w, cur);
        T[7] = '0';
        T[15] = 'b';
        T[18] = 't';
        T[19] = kA8;
        return Then::kAdvance;
    case 30:
        V = cur;
        SetText(context, cur, "f", kFaireParadigm, 41);
        T[7] = '0';
        T[15] = 't';
        T[18] = 't';
        T[10] = kE9;
        return Then::kStay;
    case 31:
        // AdverbBefore changes the item as part of this test, so it must be called first and once.
        // Only when it declines is the '9' item before '=' considered, and stepping back then
        // makes that item the current one.
        if (!AdverbBefore(C(p, 1), p) && Is(cur, 0, '=') && Is(p, 1, '9') &&
            (In(p, 5, "hg") || !In(cur + 1, 0, "vyzi"))) {
            KeepReadingA(context, static_cast<std::int16_t>(p));
            return Then::kBack;
        }
        return Then::kStay;
    case 32:
    case 52:
        return Then::kBack;
    case 33: {
        TakeParticiple(cur);
        V = cur;
        T[6] = 'p';
        T[7] = '0';
        // The auxiliary depends on the verb's first paradigm, so this comes after TakeParticiple
        // has reduced the item to its verb readings.
        const AuxiliaryRecord record = AuxiliaryFor(cur);
        SetText(context, G, record.text, record.paradigm, -1);
        Merge();
        return Then::kStay;
    }
    case 34: {
        if (Ok(cur) && In(cur, 0, "ivy")) {
            // Goes back three items but not before the first: cur 8 gives 5, cur 3 gives 1. The
            // sentence walk resumes at the same place.
            w.cur = std::max(1, cur - 3);
            w.resume = w.cur;
        }
        const int c = w.cur;
        Copy(11, c, 4);
        Copy(13, c, 6);
        Copy(16, c, 9);
        Copy(19, c, 12);
        Copy(15, c, 8);
        Copy(17, c, 19);
        Copy(14, c, 7);
        Copy(5, c, 15);
        Copy(12, c, 5);
        if (!Is(c, 1, '0'))
            KeepVerbVariants(context, static_cast<std::int16_t>(c));
        V = c;
        return Then::kStay;
    }
    case 35:
        if (Is(cur, 1, 'c')) {
            if (Is(cur, 8, 'd'))
                KeepAdjectiveVariants(context, static_cast<std::int16_t>(cur));
            else
                SelectVariantsByParadigm(context, cur, 31999, 32001, '1');
        } else {
            DropAdjectiveVariants(context, static_cast<std::int16_t>(cur));
        }
        return Then::kAdvance;
    case 36:
        V = cur;
        Merge();
        return Then::kStay;
    case 37:
        context.groups.negationItem = static_cast<std::int16_t>(cur);
        return Then::kAdvance;
    case 38: {
        const char *own = CodeOf(context, cur);
        const char *after = CodeOf(context, cur + 2);
        // CodeOf can give null, so both pointers are tested before their readings are. An item
        // with reading A, then '=', then an item with reading V is not a negation; in the other
        // cases it is recorded as one.
        const bool predicate = own != nullptr && CodeHasReadingA(own) != 0 && Ok(cur + 1) &&
                               Is(cur + 1, 0, '=') && after != nullptr &&
                               CodeHasReadingV(after) != 0;
        if (!predicate) {
            SelectVariantsByParadigm(context, p, Tables().bounds.adjectiveBase, VerbBase(), ' ');
            context.groups.negationItem = static_cast<std::int16_t>(cur);
        }
        return Then::kStay;
    }
    case 39:
        NegationCheck(w, G);
        return Then::kStay;
    case 40:
        Copy(5, V, 15);
        T[18] = 'i';
        Form(V, 41);
        // Only the item directly before the verb is emptied here, while op 41 empties every '1'
        // item between group start and verb.
        if (V > 1 && V - 1 <= w.Count() && Is(V - 1, 1, '1'))
            Clear(context, V - 1);
        NegationCheck(w, G);
        return Then::kStay;
    case 41:
        Copy(5, V, 15);
        T[18] = 'i';
        ClearBetween("1");
        Form(V, 41);
        return Then::kStay;
    case 42:
        T[18] = 'i';
        // The mark sends ops 14, 24, 65 and 79 to 81 away from building a perfect or keeping the
        // first verb.
        if (!Is(G, 7, 'd'))
            w.neverMark = 'n';
        PutCode(context, V, 5, T[5]);
        NegationCheck(w, G);
        return Then::kStay;
    case 43:
        T[13] = 'r';
        T[10] = kE9;
        T[18] = 't';
        NegationCheck(w, G);
        if (T[4] == 's')
            T[4] = '0';
        return Then::kEnd;
    case 45:
        // Word and anchor are set to the same item, which is how op 46 later knows that this
        // negation already has its place.
        context.groups.negationAnchor = static_cast<std::int16_t>(cur);
        PutCode(context, cur, 2, '0');
        context.groups.negationItem = static_cast<std::int16_t>(cur);
        if (Is(cur, 5, 'n'))
            w.neverMark = 'n';
        return Then::kAdvance;
    case 46:
        // The adverb becomes "just" only before a single participle, not before two in a row, and
        // after a '6' group start. It is emptied here, and ops 24 and 79 say it with venir.
        if (Is(cur, 4, '1') && In(cur + 1, 0, "ez") && Ok(G) && Is(G, 1, '6') &&
            (!Ok(cur + 2) || !In(cur + 2, 0, "ez"))) {
            Clear(context, cur);
            w.justItem = cur;
        }
        if (Is(cur, 5, 'n'))
            w.neverMark = 'n';
        // A negation recorded without an anchor of its own moves its anchor here; one recorded by
        // op 45 keeps the one it has.
        if (Pending() && context.groups.negationItem != context.groups.negationAnchor)
            context.groups.negationAnchor = static_cast<std::int16_t>(cur);
        return Then::kAdvance;
    case 47:
        KeepAdjectiveVariants(context, static_cast<std::int16_t>(cur));
        V = cur;
        T[5] = 'x';
        Copy(11, cur, 16);
        Copy(13, cur, 6);
        Copy(14, cur, 7);
        Copy(15, cur, 17);
        Copy(16, cur, 18);
        Copy(17, cur, 19);
        Copy(19, cur, 12);
        return Then::kStay;
    case 50:
        SelectMarkedGroup(context, cur, kFE, 1, nullptr);
        return Then::kAdvance;
    case 51:
        if (Is(cur, 15, 'x'))
            SelectVariantsByParadigm(context, p, Tables().bounds.adjectiveBase, VerbBase(), '1');
        return Then::kBack;
    case 53:
        Merge();
        return Then::kAdvance;
    case 54:
        // With T[6] at 'p' the '6' items take the conditional and the main verb is left alone.
        // Otherwise the verb takes it, and the auxiliaries between are emptied, as French says it
        // in one word.
        if (T[6] == 'p') {
            Between("6", [&](int y) {
                First(y, 28);
                if (Pending())
                    Mark(y);
            });
        } else {
            Form(V, 28);
            NegationCheck7(w, V);
            ClearBetween("16");
        }
        T[4] = 'c';
        return Then::kStay;
    case 55: {
        T[4] = 'c';
        Copy(5, V, 15);
        Copy(18, V, 11);
        bool found = false;
        for (int y = G + 1; y < V; ++y) {
            if (!Ok(y))
                continue;
            if (Is(y, 1, '6')) {
                First(y, 28);
                T[3] = 'p';
                NegationCheck7(w, y);
                found = true;
            } else if (Is(y, 1, '1')) {
                Clear(context, y);
            }
        }
        // Without a '6' item there is no auxiliary to carry the conditional, so the main verb
        // does.
        if (!found) {
            Form(V, 28);
            NegationCheck7(w, V);
        }
        return Then::kEnd;
    }
    case 56:
        T[18] = 'i';
        T[4] = 'c';
        for (int y = G + 1; y < V; ++y) {
            if (Ok(y) && In(y, 1, "16")) {
                First(y, 28);
                NegationCheck7(w, y);
                // Only the first auxiliary takes the conditional; a second one keeps its form.
                break;
            }
        }
        return Then::kEnd;
    case 57:
        ObjectConstruction();
        return Then::kEnd;
    case 59:
        T[18] = 'i';
        T[4] = 'c';
        Between("6", [&](int y) {
            First(y, 28);
            if (Pending())
                Mark(y);
        });
        T[13] = 'r';
        return Then::kEnd;
    case 60:
        // Whether the item stays is not known yet: it serves as the verb for now, and ops 14, 16
        // and 79 empty it if the group ends there.
        w.dropItem = cur;
        V = cur;
        return Then::kAdvance;
    case 61: {
        const int construction = ObjectConstruction();
        if (construction == 1) {
            // Differs from op 22 in the past: the first verb must also become a participle behind
            // avoir.
            if (T[3] == 'p') {
                First(G, 36);
                Prepend(context, G, "", Verb(kAvoir), 3);
            }
            w.resume = cur - 1;
        } else if (construction == 0) {
            NegationCheck(w, G);
            T[15] = 't';
            T[18] = 't';
            T[19] = kA8;
        }
        return Then::kEnd;
    }
    case 62:
        if (Pending() || Silent()) {
            // Putting the word back to 0 keeps later actions from marking a verb with this
            // negation, since it now belongs to the adjective; the anchor keeps its place.
            context.groups.negationItem = 0;
            context.groups.negationAnchor = static_cast<std::int16_t>(cur);
        }
        PutCode(context, cur, 0, 'a');
        if (Is(cur, 1, '9'))
            PutCode(context, cur, 189, C(cur, 10));
        KeepAdjectiveVariants(context, static_cast<std::int16_t>(cur));
        return Then::kStay;
    case 63:
        context.groups.negationAnchor = static_cast<std::int16_t>(cur);
        return Then::kAdvance;
    case 64:
        PutCode(context, V, 5, T[5]);
        if (Ok(V) && Is(V, 0, 'g'))
            Form(V, 41);
        ClearBetween("1");
        if (Pending())
            Mark(G);
        return Then::kStay;
    case 65:
        if (T[3] == 'p') {
            // The auxiliary is chosen by the verb's own paradigm, so venir gets être. perfectVerb
            // records that it is there, which keeps op 14 from putting a second one in front.
            if (w.neverMark == '0') {
                Form(V, 36);
                Prepend(context, V, "", Auxiliary(FirstParadigm(context, V)), 3);
                w.perfectVerb = V;
            } else {
                Form(V, 11);
                T[4] = 'i';
            }
        } else {
            Form(V, T[2] == 'e' ? 3 : 6);
        }
        NegationCheck(w, V);
        return Then::kStay;
    case 66:
        // Does what op 31 does for sub-classes c, l, q, s and kA8, but the '9' case differs, and
        // the current item is not moved back.
        if (Is(p, 1, '9')) {
            if (In(cur + 1, 0, "zeg"))
                SelectVariantsByParadigm(context, p, 31000, 32001, '1');
        } else if (In(p, 1, "clqs") || Is(p, 1, kA8)) {
            AdverbBefore(C(p, 1), p);
        }
        return Then::kStay;
    case 67:
        return ModalWithParticiple();
    case 68:
        PutCode(context, V, 5, T[5]);
        if (In(G, 8, "im")) {
            // Devoir first becomes a participle; code 'm' then replaces that by the conditional,
            // while code 'i' keeps it and adds avoir: «a dû».
            SetText(context, G, "d", Verb(kDevoir), 36);
            if (Is(G, 8, 'm'))
                Form(G, 28);
            else
                Prepend(context, G, "", Verb(kAvoir), 3);
            T[3] = 'p';
        }
        return Then::kStay;
    case 69:
        if (In(G, 8, "sm")) {
            Clear(context, p);
            SetText(context, G, "d", Verb(kDevoir), 41);
            if (Is(G, 8, 'm'))
                Form(G, 28);
        }
        T[13] = 'o';
        return Then::kAdvance;
    case 71: {
        KeepVerbVariants(context, static_cast<std::int16_t>(cur));
        // The item that becomes être is the one directly before if its code 12 is 'g', and
        // otherwise the one before that.
        const int x = Is(p, 12, 'g') ? p : cur - 2;
        SetText(context, x, "", kEtreParadigm, 41);
        T[15] = '0';
        T[18] = 'i';
        V = cur;
        return Then::kStay;
    }
    case 72:
        // The merge belongs to the verb found so far, so it must be done before V moves on to the
        // current item.
        if (ObjectThenParticipleFollows(context, V) != 0)
            MergeParticipleIntoVerb(context, V, T);
        V = cur;
        Merge();
        return Then::kStay;
    case 73:
        // A participle that closes its group and has 't' at code 11 but not 'a' at code 16 is kept
        // as an adjective.
        if (Ok(cur) && Is(cur, 11, 't') && !Is(cur, 16, 'a') && IsGroupEndAfter(context, cur)) {
            KeepAdjectiveVariants(context, static_cast<std::int16_t>(cur));
            PutCode(context, cur, 0, 'a');
        }
        return Then::kStay;
    case 74:
        Form(V, 23);
        NegationCheck7(w, V);
        // The French future is one word, «mangera», so the auxiliaries between have nothing left
        // to say.
        ClearBetween("16");
        Copy(18, V, 11);
        return Then::kStay;
    case 75:
        T[18] = 'i';
        for (int y = G + 1; y < V; ++y) {
            if (!Ok(y))
                continue;
            if (Is(y, 1, '1')) {
                // The '1' item carries the future here, not the main verb, and the '6' items are
                // emptied.
                First(y, 23);
                NegationCheck7(w, y);
            } else if (Is(y, 1, '6')) {
                Clear(context, y);
            }
        }
        return Then::kEnd;
    case 76:
        Copy(5, V, 15);
        Copy(18, V, 11);
        Form(V, 23);
        ClearBetween("16");
        NegationCheck7(w, V);
        return Then::kEnd;
    case 78: {
        T[13] = 'r';
        T[4] = 'c';
        Form(V, 28);
        NegationCheck7(w, V);
        // One 'f', 'd' or '9' item may stand between verb and '=': with V at 5 and such an item at
        // 6, k is 7.
        const int k = Ok(V + 1) && (In(V + 1, 0, "fd") || Is(V + 1, 1, '9')) ? V + 2 : V + 1;
        if (Ok(k) && Is(k, 0, '=')) {
            if (Ok(k + 1) && (In(k + 1, 0, "vyzi") || Is(k + 1, 1, '7'))) {
                TenseMark(V + 1);
            } else {
                T[13] = 'r';
                T[15] = '0';
                T[18] = 't';
            }
        }
        return Then::kEnd;
    }
    case 79:
        return NeverOrJust();
    case 80: {
        ClearBetween("1");
        // The shift of -5 is the step from form 41 to 36, the form that a class 'g' verb is given
        // outright.
        const auto participleForm = [&]() {
            if (Ok(V) && Is(V, 0, 'g'))
                Form(V, 36);
            else
                AdjustGroupFormCodes(context, V, -5);
        };
        if (Ok(G) && Is(G, 6, 'p')) {
            if (w.neverMark == 'n') {
                T[4] = 'i';
                Clear(context, G);
                AdjustGroupFormCodes(context, V, -29);
            } else {
                First(G, 11);
                NegationCheck(w, G);
                participleForm();
            }
        } else {
            participleForm();
            // Without a past first verb the participle form stays on the main verb, which then
            // takes the negation too.
            T[3] = 'r';
            NegationCheck(w, V);
        }
        return Then::kEnd;
    }
    case 81:
        CopyOrA(5, V, 15);
        Copy(18, V, 11);
        NegationCheck(w, G);
        ClearBetween("1");
        if (w.neverMark == 'n') {
            T[4] = 'i';
            Clear(context, G);
            Form(V, 11);
            NegationCheck(w, V);
        } else {
            NegationCheck(w, G);
        }
        return Then::kEnd;
    case 82:
        if (T[3] == 'p') {
            NegationCheck(w, G);
        } else {
            // Outside the past the first verb is dropped, and the main verb takes form 11 and the
            // negation in its place.
            Clear(context, G);
            First(V, 11);
            NegationCheck(w, V);
        }
        T[13] = 'r';
        return Then::kEnd;
    case 83:
        // The future perfect: the first verb ("will"), which the participle's action gave its
        // auxiliary, takes the future; "have" between it and the participle says nothing;
        // then the end of a perfect («aura mangé», «sera venu»).
        Form(G, 23);
        ClearBetween("6");
        // Op 81 sees the group as left here, with the future already set. It empties the '1'
        // items, attaches the negation and ends the walk.
        return Run(81);
    default:
        // 23, 44, 48, 49, 58, 70 and numbers outside 2..83: no action.
        return Then::kStay;
    }
}

} // namespace

// Runs one numbered action on the walk and then moves the current item as the action asks. Ops 6
// and 34 set the position themselves and answer kStay. The result is kEnd only when the action
// closed the group, and kGoOn in the other cases, unknown numbers included.
ActionFlow RunVerbAction(VerbWalk &walk, int op) {
    Actions actions{walk, walk.context, walk.T};
    switch (actions.Run(op)) {
    case Then::kStay:
        break;
    case Then::kAdvance:
        walk.Advance();
        break;
    case Then::kBack:
        // Never before the first item.
        if (walk.cur > 1)
            walk.Back();
        break;
    case Then::kEnd:
        return ActionFlow::kEnd;
    }
    return ActionFlow::kGoOn;
}

} // namespace efxlat::verbgroup
