// The pre-pass rules by class letter.
#include "prepass_class_rules.h"

#include "agreement_tables.h"
#include "driver_rules.h"
#include "item_services.h"
#include "module_tables.h"
#include "platform/oem_literal.h"
#include "synthesis_prepass.h"
#include "walk_class_rules.h"
#include "work_area.h"

#include <cstring>
#include <string>

namespace regenmod {

namespace {

// Positions 0 to 29 are bytes 1 to 30 of a code; byte 0 lies outside this count, so a loop or copy
// over all the positions leaves it as it was.
constexpr int kCodePositions = 30;

// A zero letter is in no set. strchr would instead find the terminator and report a match, so a
// blank position would pass the tests below.
bool OneOf(char c, const char *set) {
    // A loop over the few letters of the set, inlined where the set is a literal, costs less
    // than a call of strchr.
    if (c == 0)
        return false;
    for (; *set != 0; ++set)
        if (*set == static_cast<char>(c))
            return true;
    return false;
}

// The item under the counter and its neighbours.
struct Visit {
    // Held by reference, which is why the const methods below can still change codes and texts of
    // the work area.
    SynthesisContext &context;
    // Some rules read next() or prev() without comparing i with the ends, so item 0 and items past
    // count may be asked for as well.
    int i;
    int count;
    char p(int pos) const { return CodeAt(context, i, pos); }
    char prev(int pos) const { return CodeAt(context, i - 1, pos); }
    char next(int pos) const { return CodeAt(context, i + 1, pos); }
    char at(int item, int pos) const { return CodeAt(context, item, pos); }
    void set(int pos, char c) const { SetCodeAt(context, i, pos, c); }
    void setAt(int item, int pos, char c) const { SetCodeAt(context, item, pos, c); }
    // Agree(x, y; item, row): the letters x and y admit item's positions 1 and 3.
    bool agree(char x, char y, int item, int row) const {
        // Two letters of one side are tested against positions 1 and 3 of the item. Callers may
        // pass fixed letters, as in agree('2', '0', i + 1, 2), to ask whether a neighbour can
        // stand in a given case.
        return CodeLettersAgree(x, y, at(item, 1), at(item, 3), row) != 0;
    }
    // Positions 1 and 3 of item a admit those of item b.
    bool agreeItems(int a, int b, int row) const { return agree(at(a, 1), at(a, 3), b, row); }
    // Does nothing for an item that is not editable, so rules can pass a neighbour such as i - 2
    // or i + 1 without testing it first.
    void text(int item, const char *t) const {
        if (IsEditableItem(context, item))
            SetItemTranslation(context, item, kFixedParadigm, 0, t);
    }
    void keep(int item, char marker) const { FilterGroupsByMarker(context, 1, marker, item); }
    void drop(int item, char marker) const { FilterGroupsByMarker(context, 0, marker, item); }
    // Positions dst.. := positions src.. (len of them), the source read first.
    void move(int dst, int src, int len) const {
        // Room for 30 letters, so len must not exceed that. The callers move 7 (positions 12..18
        // to 1..7) and 10 (positions 12..21 to 1..10).
        char run[kCodePositions];
        for (int k = 0; k < len; ++k)
            run[k] = p(src + k);
        for (int k = 0; k < len; ++k)
            set(dst + k, run[k]);
    }
    // code is indexed by position, without the leading byte of a stored code, and must hold at
    // least 30 letters. Whatever was in the item's positions is lost, so single letters have to be
    // set after this call.
    void wholeCode(const char *code) const {
        for (int pos = 0; pos < kCodePositions; ++pos)
            set(pos, code[pos]);
    }
};

// Replaces the open letter 'j' in position 1 first, because the second step compares position 1
// again and must see the settled letter.
void ClassN(const Visit &v) {
    if (v.p(1) == 'j' && v.p(2) != H(platform::oem866("ц")[0])) {
        if (v.i == 1) {
            v.set(1, 'v');
        } else if (OneOf(v.prev(0), "aes")) {
            // After an 'a', 'e' or 's' item the noun takes its case letters from that item.
            // Otherwise position 6 of the item before decides: '3' there gives '3' here, while '0'
            // gives '2' after a noun and 'v' after anything else.
            CopyCaseLetters(v.context, v.i, v.i - 1);
        } else if (v.prev(6) == '0') {
            v.set(1, v.prev(0) == 'n' ? '2' : 'v');
        } else {
            v.set(1, v.prev(6));
        }
    }
    // This step changes the item before, not the noun: its position 1 becomes '5' with 'k' in
    // position 3 when the noun has '5', and '3' with 'p' for any other letter.
    if (v.i > 1 && OneOf(v.prev(0), "aes") && v.prev(1) == H(platform::oem866("ж")[0]) &&
        v.p(1) != H(platform::oem866("ж")[0])) {
        if (v.p(1) == '5') {
            v.setAt(v.i - 1, 1, '5');
            v.setAt(v.i - 1, 3, 'k');
        } else {
            v.setAt(v.i - 1, 1, '3');
            v.setAt(v.i - 1, 3, 'p');
        }
    }
    if (OneOf(v.p(5), "nv") && v.next(0) == 'h')
        v.set(10, 't');
}

// Either returns with the item untouched or falls through to ResolveGroupMarkers at the end. A
// first item followed by 'i' skips the first branch, finds no match in the second and so returns.
void ClassPredicative(const Visit &v) {
    const int i = v.i;
    if (i > 1 && v.next(0) == 'i') {
        if (OneOf(v.p(10), "lx"))
            return;
        if (v.prev(0) != 'j' && !(v.prev(0) == 'n' && OneOf(v.prev(4), "ihg")))
            return;
    } else if ((i == 1 || !OneOf(v.prev(0), "seag") || v.prev(5) == 'q') && v.next(0) != 'g') {
        // The item takes the case letters of the noun-like item it belongs to: directly the next
        // one, or the one at i + 3 in a run such as this item, 'c', 'd', 's'. An 'a' at i + 3
        // counts too, unless its position 4 is 't'.
        if (i < v.count && v.p(22) != 'c' && OneOf(v.next(0), "se")) {
            v.set(7, H(platform::oem866("б")[0]));
            CopyCaseLetters(v.context, i, i + 1);
        } else if (v.p(22) != 'c' && v.next(0) == 'c' &&
                   (v.at(i + 2, 0) == 'd' || v.at(i + 2, 0) == H(platform::oem866("г")[0])) &&
                   (OneOf(v.at(i + 3, 0), "se") ||
                    (v.at(i + 3, 0) == 'a' && v.at(i + 3, 4) != 't'))) {
            CopyCaseLetters(v.context, i, i + 3);
            v.set(7, H(platform::oem866("б")[0]));
        } else {
            return;
        }
    }
    ResolveGroupMarkers(v.context, i);
}

// Picks the English for the comparative from its neighbours; the first matching case wins, and
// when none matches the item stays as it is.
void Comparative(const Visit &v) {
    const int i = v.i;
    if (v.next(0) == 'h' || v.next(5) == 'h') {
        v.set(0, 'a');
        // The letters come from i + 2 and not i + 1, because the swap below puts this word at i +
        // 1, directly in front of item i + 2.
        CopyCaseLetters(v.context, i, i + 2);
        // The bare word, as the comparison of the next item reads it.
        std::strcpy(v.context.workArea->texts[static_cast<std::size_t>(i)].data(), "more");
        SwapItemContents(v.context, i, i + 1);
    } else if (i > 1 && v.prev(0) == 'a' && (v.prev(5) == 'q' || v.prev(5) == 'x')) {
        v.text(i, "else");
        CopyCaseLetters(v.context, i, i - 1);
        v.set(0, 'a');
    } else if (i > 1 && v.prev(0) == 'm' && v.prev(5) == 'q') {
        char word[] = "else";
        AppendWordToGroups(v.context, i - 1, word, kFixedParadigm, 0);
        // The word now belongs to the groups of item i - 1, so this item must print nothing or
        // "else" would appear twice.
        v.text(i, "");
    } else if (IsNounOrMarked(v.context, i + 1) && v.agree('2', '0', i + 1, 2)) {
        v.text(i, "some more");
        v.set(6, '2');
    }
}

// Position 3 splits the work: a letter other than '0' is handled and returned from in the first
// half, and the agreement rules after it see '0' alone.
void Adverb(const Visit &v) {
    const int i = v.i;
    const char p3 = v.p(3);
    if ((p3 == H(platform::oem866("ш")[0]) || p3 == H(platform::oem866("б")[0])) &&
        OneOf(v.prev(0), "sea")) {
        v.keep(i, '$');
        return;
    }
    // In front of these items the adverb is left unchanged; the return keeps the rules below from
    // filtering its groups.
    if (p3 != '0' &&
        ((v.next(0) == 'a' && (v.next(5) == 'h' || v.next(5) == H(platform::oem866("п")[0]))) ||
         OneOf(v.next(0), "hn")))
        return;
    if (p3 != '0') {
        // The adverb stands before an item that does not admit '2', so it is made to agree with
        // that item: its letters are copied, and positions 4, 6 and 7 are set to match.
        if (i < v.count - 1 && OneOf(v.next(0), "ase") && !v.agree('2', '0', i + 1, 2) &&
            v.next(5) != 'h' && v.next(5) != H(platform::oem866("п")[0])) {
            v.keep(i, '?');
            v.set(6, '0');
            CopyCaseLetters(v.context, i, i + 1);
            v.set(4, 'x');
            v.set(7, H(platform::oem866("б")[0]));
        } else if (v.p(4) == 'x' && i > 1 && OneOf(v.prev(0), "se") &&
                   (v.next(0) == 'd' || v.next(0) == H(platform::oem866("г")[0]))) {
            v.keep(i, '?');
            v.set(3, '0');
            v.set(6, '0');
            // The text joins the following 'd' or 'г' item, after the '?' filter has settled which
            // groups are left.
            MergeTextIntoNext(v.context, i);
        }
        return;
    }
    // Looks across a conjunction: for this adverb, 'c', 'd', 'e' the case letters come from the
    // 'e' item at i + 3.
    if (i + 3 < v.count && PositionFiveIsD(v.context, i) && v.next(0) == 'c' &&
        ((v.at(i + 2, 0) == 'd' && v.at(i + 2, 3) == '0' && PositionFiveIsD(v.context, i + 2)) ||
         v.at(i + 2, 0) == H(platform::oem866("г")[0])) &&
        OneOf(v.at(i + 3, 0), "es")) {
        CopyCaseLetters(v.context, i, i + 3);
        v.set(7, H(platform::oem866("б")[0]));
    } else if ((PositionFiveIsD(v.context, i) ||
                (i > 1 && (IsMarkedAdverb(v.context, i - 1) ||
                           (v.prev(0) == 'a' && v.agreeItems(i - 1, i + 1, 1))))) &&
               OneOf(v.next(0), "es")) {
        // A letter already in position 6 is kept; agreement with the next item is filled in just
        // where that position is still '0'.
        if (v.p(6) == '0') {
            v.set(7, H(platform::oem866("б")[0]));
            CopyCaseLetters(v.context, i, i + 1);
        }
    }
}

// Position 5 is set before the swap so that it travels with this item to i + 1. The 'v' set
// afterwards lands on the other item, which by then stands at i.
void ClassH(const Visit &v) {
    v.set(5, 'h');
    if (v.next(0) == 'a' && v.next(4) == 't' && v.next(1) == H(platform::oem866("п")[0])) {
        SwapItemContents(v.context, v.i, v.i + 1);
        v.set(1, 'v');
    }
}

// Decides whether the word goes on as class 'p', class 'd' or an adverb. Groups marked '!' are
// kept for the 'p' reading and dropped for the others. A preceding 'p' is tested first, so it wins
// even when a noun follows.
void ClassL(const Visit &v) {
    const int i = v.i;
    if (i > 1 && v.prev(0) == 'p') {
        v.set(0, 'd');
        if (v.p(4) == 'x' || PositionFiveIsD(v.context, i))
            v.set(7, H(platform::oem866("б")[0]));
        v.set(6, '0');
        v.set(3, '0');
        v.drop(i, '!');
    } else if (i < v.count && OneOf(v.next(0), "naesbm") &&
               (v.agree(v.p(6), '0', i + 1, 1) || OneOf(v.next(1), "j0"))) {
        v.set(0, 'p');
        v.keep(i, '!');
    } else if (i == v.count || OneOf(v.next(0), ",;.p!?")) {
        ConvertToAdverbItem(v.context, i);
        v.drop(i, '!');
        v.drop(i, '?');
    } else {
        v.set(0, 'd');
        v.set(6, '0');
        v.set(3, '0');
        if (v.p(4) == 'x' || (PositionFiveIsD(v.context, i) && OneOf(v.next(0), "es")))
            v.set(7, H(platform::oem866("б")[0]));
        v.drop(i, '!');
    }
}

// Leaves the item alone, turns it into a pronoun, or reports its index through pendingThe. In the
// last case neither code nor text is changed here, and the decision is left to the caller.
void ClassC(const Visit &v, std::int16_t *pendingThe) {
    const int i = v.i;
    if (v.p(3) == 'g' && i > 1 && v.next(0) == 'v' && (v.prev(0) == 'j' || v.prev(5) == 'q')) {
        ConvertToAdverbItem(v.context, i);
        v.text(i, "");
        return;
    }
    if (v.p(7) != H(platform::oem866("ь")[0]))
        return;
    if (i > 1 && v.prev(0) == 'p') {
        // The whole code is replaced first; the case letter set at the end of this branch would
        // otherwise be overwritten.
        v.wholeCode(kPronounCode);
        const int before = i - 2;
        // With a 'c'/'n' or 't'/'k' item in front of the preposition, the two words give one
        // English pronoun, so the text at i - 2 is emptied.
        if (i > 2 && ((v.at(before, 0) == 'c' && v.at(before, 3) == 'n') ||
                      (v.at(before, 0) == 't' && v.at(before, 3) == 'k'))) {
            SetAnythingOrSomething(v.context, i);
            v.text(before, "");
        } else {
            v.text(i, "what");
        }
        // The case follows position 6 of the preposition: 'r' or '5' gives '5', anything else
        // gives '6'.
        v.set(1, OneOf(v.prev(6), "r5") ? '5' : '6');
    } else if (i < 3) {
        *pendingThe = static_cast<std::int16_t>(i);
    } else if (v.prev(0) == ',' && OneOf(v.at(i - 2, 0), "ma") && v.at(i - 2, 8) == 't') {
        v.wholeCode(kPronounCode);
        v.set(1, '5');
        v.text(i, "what");
    } else {
        *pendingThe = static_cast<std::int16_t>(i);
    }
}

// True when the word stands by itself, judged by what follows. The last item gives false, as does
// 'n' in position 3; ClassB then goes on to its other cases.
bool PronounTest(const Visit &v) {
    if (v.i >= v.count || v.p(3) == 'n')
        return false;
    const char n0 = v.next(0);
    if (OneOf(n0, "pvhdlwimt") || n0 == H(platform::oem866("э")[0]) ||
        n0 == H(platform::oem866("г")[0]) || OneOf(n0, ".,:;?!-"))
        return true;
    // Position 14 is compared because ClassB moves positions 12.. to 1.., so 14 becomes 3: the
    // test looks at the letter that position 3 is about to have.
    return n0 == 'a' &&
           (v.next(5) == 'r' || v.next(4) == 't' || (v.next(10) == 't' && v.next(3) == v.p(14)));
}

// Brings the second set of letters, positions 12..18, to 1..7. The tail is blanked after the move,
// since it includes the source, and 't' is set after the blanking so that it survives.
void PronounRest(const Visit &v) {
    v.move(1, 12, 7);
    BlankCodeTail(v.context, v.i, 8);
    MarkAsPronoun(v.context, v.i);
    v.set(10, 't');
    v.drop(v.i, '!');
}

// Tries the pronoun reading first, then the uses as a form of "be", then the adjective in front of
// a noun; what matches none of them ends in PronounRest.
void ClassB(const Visit &v) {
    const int i = v.i;
    if (PronounTest(v)) {
        if (v.next(0) == 'v' && v.next(5) == 'b' && (v.next(2) == 'p' || v.next(2) == 'b'))
            v.setAt(i + 1, 3, 'n');
        v.move(1, 12, 10);
        BlankCodeTail(v.context, i, 11);
        MarkAsPronoun(v.context, i);
        v.set(10, 't');
        v.drop(i, '!');
        // The dash becomes the verb "be". The item behind it gives the number: 'p', 'd', 'q' or
        // 'z' in its position 3 makes both this item and the verb plural.
        if (v.next(0) == '-') {
            SetBeVerb(v.context, i + 1);
            if (OneOf(v.at(i + 2, 3), "pdqz")) {
                SetThAdjective(v.context, i);
                ShiftVerbFormCode(v.context, i + 1, 1);
                v.setAt(i + 1, 3, 'p');
            }
        } else if (v.next(0) == 'm' && v.next(1) == '1' && i == 1) {
            SetBeVerb(v.context, i);
        }
        return;
    }
    if (v.p(1) == 'v' && v.p(3) == 'n') {
        // The "-#" item takes over the verb, so this one is emptied and turned into an 'a' item
        // that agrees with the next.
        if (i > 1 && std::strcmp(v.context.workArea->texts[static_cast<std::size_t>(i - 1)].data(),
                                 "-#") == 0) {
            SetBeVerb(v.context, i - 1);
            if (OneOf(v.next(3), "pqdz") ||
                (i > 2 && v.at(i - 2, 3) == 'p' && v.at(i - 2, 1) == '1')) {
                v.setAt(i - 1, 3, 'p');
                ShiftVerbFormCode(v.context, i - 1, 1);
            }
            v.text(i, "");
            v.set(0, 'a');
            CopyCaseLetters(v.context, i, i + 1);
            // The next item keeps the letter in position 4 or 10, depending on its position 7. A
            // 't', 'b' or 'z' gives '0' in position 4 here, any other letter 'a'.
            const char letter = v.next(7) == H(platform::oem866("б")[0]) ? v.next(4) : v.next(10);
            v.set(4, OneOf(letter, "tbz") ? '0' : 'a');
            v.set(7, H(platform::oem866("б")[0]));
            return;
        }
        if (!OneOf(v.prev(0), "vip") && IsNounOrMarked(v.context, i + 1) && v.next(3) != 'n') {
            SetBeVerb(v.context, i);
            static constexpr auto kCopula = platform::oem866("э0r000100000000");
            // Overwrites positions 0 to 14 after SetBeVerb has run; positions 15 to 29 keep what
            // it left there.
            for (int pos = 0; pos < 15; ++pos)
                v.set(pos, kCopula.data()[pos]);
            return;
        }
    } else if (v.prev(0) == 's' && OneOf(v.prev(6), "4af") && v.p(1) == '0') {
        if (OneOf(v.next(0), "nsea") && ShareCaseRow('4', v.next(1)) != 0 &&
            !v.agreeItems(i - 1, i + 1, 1)) {
            ConvertToAdjectiveItem(v.context, i);
            v.keep(i, '!');
            CopyCaseLetters(v.context, i, i + 1);
        } else {
            PronounRest(v);
        }
        return;
    }
    if (OneOf(v.next(0), "nase") && (v.p(1) == '0' || v.agreeItems(i, i + 1, 1))) {
        // Read before CopyCaseLetters, which may fill position 1. An unmarked word takes its case
        // from the next item, and only such a word may change places with an agreeing adjective in
        // front of it.
        const bool unmarked = v.p(1) == '0';
        v.set(0, 'a');
        BlankCodeTail(v.context, i, 8);
        v.keep(i, '!');
        if (unmarked) {
            CopyCaseLetters(v.context, i, i + 1);
            if (i > 1 && v.prev(7) == H(platform::oem866("б")[0]) && v.prev(5) != 'q' &&
                v.agreeItems(i - 1, i + 1, 1))
                SwapItemContents(v.context, i - 1, i);
        }
        return;
    }
    PronounRest(v);
}

void SetAllBeforeNoun(const Visit &v) {
    SetAllAdjective(v.context, v.i);
}

// The quantifier "all" (class 'a', p5 'r').
void Quantifier(const Visit &v) {
    // Three outcomes in front of a noun phrase or alone: an adjective before the noun, an
    // adjective with empty text, or a pronoun or adverb with its own word. The order of the tests
    // matters, as the last branch takes whatever is left.
    const int i = v.i;
    const int two = i + 2;
    if (OneOf(v.next(0), "asenb") &&
        ((v.p(3) == 'd' && OneOf(v.next(3), "dpqzn")) || v.agreeItems(i, i + 1, 1))) {
        if (v.next(0) == 'n') {
            if ((v.p(1) == 'v' && OneOf(v.next(3), "pqd")) || v.next(3) == 'p') {
                v.set(3, 'p');
                SetAllBeforeNoun(v);
            } else {
                // The number is settled before SetAllBeforeNoun is called, as in the plural branch
                // above.
                if (v.p(1) == 'v' && v.p(3) != 'm')
                    v.set(3, 'n');
                SetAllBeforeNoun(v);
                if (v.next(7) == '1') {
                    // Comes after SetAllBeforeNoun so that the empty text is the last one written.
                    v.text(i, "");
                    v.set(4, 'z');
                }
            }
        } else if (v.next(1) != v.p(1) || v.next(3) == 'p' || v.at(two, 0) != 'n') {
            // With an adjective between, the text is emptied in the last branch alone: the
            // adjective has the same position 1 and is not 'p', and the noun at i + 2 has '1' in
            // position 7 and none of 'p', 'm', 'n', 'f' in position 3.
            SetAllBeforeNoun(v);
        } else if (v.at(two, 3) == 'p' || OneOf(v.at(two, 3), "mnf") || v.at(two, 7) != '1') {
            SetAllBeforeNoun(v);
        } else {
            v.text(i, "");
            v.set(4, 'z');
        }
    } else if (i + 3 < v.count && v.next(0) == ',') {
        // The item after the comma chooses the word. An 'm' with 'q' gives "everyone" if its
        // position 4 is 'p', else "everything"; an 'a' with 'q' gives "all"; after a 'p' item the
        // 'q' item at i + 3 is asked instead, in position 4 or 3.
        MakePronounItem(v.context, i);
        const char *word = "everything";
        bool person = false;
        if (v.at(two, 0) == 'm' && v.at(two, 5) == 'q') {
            person = v.at(two, 4) == 'p';
        } else if (v.at(two, 0) == 'a' && v.at(two, 5) == 'q') {
            word = "all";
        } else if (v.at(two, 0) != 'p' || v.at(i + 3, 5) != 'q') {
            word = "everything";
        } else {
            person = v.at(i + 3, 4) == 'p' || v.at(i + 3, 3) == 'p';
        }
        if (person) {
            word = "everyone";
            v.set(3, 'p');
        }
        v.text(i, word);
    } else if (v.p(1) == 'v' && v.next(0) == 'v') {
        MakePronounItem(v.context, i);
        if (OneOf(v.next(3), "p0") && OneOf(v.next(1), "3j")) {
            v.text(i, "everyone");
            v.set(3, 'p');
        } else {
            v.text(i, "all");
        }
    } else if (v.p(1) == H(platform::oem866("ж")[0]) && i > 1 && v.prev(0) == 'p' &&
               v.prev(6) == '3') {
        v.set(1, '3');
        MakePronounItem(v.context, i);
        v.text(i, "all");
        v.set(3, 'p');
    } else if (v.p(1) == 'g' &&
               (OneOf(v.next(0), ".,h") || (v.next(0) == 'a' && v.next(5) == 'h') ||
                (v.next(0) == 'd' && v.at(two, 0) == '.'))) {
        ConvertToAdverbItem(v.context, i);
        v.text(i, "only");
    } else if (v.p(1) == 'g' && i == v.context.sentenceStart) {
        ConvertToAdverbItem(v.context, i);
        v.text(i, "in total");
    } else {
        MakePronounItem(v.context, i);
        v.text(i, "all");
    }
    // A negated quantifier: "not all", "not everyone"; "only" and "in total"
    // (second letter 'n') take no "not".
    if (v.p(13) == H(platform::oem866("я")[0]) && IsEditableItem(v.context, i)) {
        auto &text = v.context.workArea->texts[static_cast<std::size_t>(i)];
        if (text[0] != 0 && text[1] != 'n') {
            // Built in a separate string because the source is the buffer being overwritten. "not
            // " adds four letters; a text that would then pass kMaxTextLength stays as it is, and
            // an empty one gets no "not".
            const std::string negated = std::string("not ") + text.data();
            if (negated.size() <= static_cast<std::size_t>(kMaxTextLength))
                std::memcpy(text.data(), negated.c_str(), negated.size() + 1);
        }
    }
}

// One chain of cases in which the first match wins, even if its inner tests then change nothing.
// The general agreement cases at the end are therefore reached just by words without one of the
// special letters above.
void ClassA(const Visit &v) {
    const int i = v.i;
    const char p1 = v.p(1);
    const char p5 = v.p(5);
    if (p5 == 'q' && (p1 == 'g' || p1 == 'w' || p1 == H(platform::oem866("п")[0]))) {
        if (i > 1 && v.prev(0) == 'n') {
            CopyCaseLetters(v.context, i, i - 1);
            v.set(5, 'a');
            v.set(11, 'q');
            v.set(4, 't');
            // Moves the word in front of its noun and then of one adjective: 'a', 'n', this
            // becomes 'a', this, 'n' and then this, 'a', 'n'. Its letters are set before, while it
            // is still at i.
            SwapItemContents(v.context, i - 1, i);
            if (v.at(i - 2, 0) == 'a')
                SwapItemContents(v.context, i - 2, i - 1);
        }
    } else if (v.p(7) == H(platform::oem866("ф")[0])) {
        if (i > 1 && v.prev(0) == 'n') {
            SwapItemContents(v.context, i - 1, i);
            // After the swap the adjective is at i - 1 and the noun at i, hence the changed
            // indices.
            CopyCaseLetters(v.context, i - 1, i);
            v.setAt(i - 1, 7, H(platform::oem866("б")[0]));
        } else if (v.p(4) == 't' && v.next(0) == 'n') {
            CopyCaseLetters(v.context, i, i + 1);
            v.set(7, H(platform::oem866("б")[0]));
        }
    } else if (p5 == H(platform::oem866("й")[0])) {
        if (i > 1 && v.prev(0) == 'm' && v.prev(3) == v.p(3)) {
            v.text(i, "");
            v.set(5, '0');
        } else if (v.next(0) == 'n' || v.next(27) == H(platform::oem866("ы")[0])) {
            v.text(i, "");
            v.set(4, 'z');
        } else if (v.next(0) == 'm') {
            v.text(i, "");
            v.set(5, '0');
            if (i > 1 && v.prev(0) == 'p' && IsEditableItem(v.context, i - 1)) {
                SynthesisWorkArea &area = *v.context.workArea;
                const auto self = static_cast<std::size_t>(i);
                // The preposition's letters and text move into this item, leaving "#" as the text
                // at i - 1. The copy starts at byte 1, so byte 0 stays. It also overwrites
                // position 5, which is why '0' is set again below.
                std::memcpy(area.codes[self].data() + 1, area.codes[self - 1].data() + 1,
                            kCodePositions);
                area.texts[self] = area.texts[self - 1];
                std::strcpy(area.texts[self - 1].data(), "#");
                v.set(5, '0');
            }
        }
    } else if (v.p(10) == 't' && i > 1 && v.prev(0) == 'm' && v.prev(3) == v.p(3)) {
        v.text(i, "");
    } else if (p5 == 'h' && i + 1 < v.count && v.next(0) == 'c') {
        const int two = i + 2;
        if (v.at(two, 5) == 'h') {
            v.set(5, 'a');
            CopyCaseLetters(v.context, i, two);
        } else if (v.at(two, 0) == 'd' &&
                   (v.at(two, 3) == H(platform::oem866("н")[0]) ||
                    v.at(two, 3) == H(platform::oem866("б")[0]) ||
                    v.at(two, 3) == H(platform::oem866("ш")[0]) || OneOf(v.at(two, 7), "rd"))) {
            // The 'h' moves across the conjunction: the item at i + 2 becomes an 'a' item with
            // this one's case letters and 'h', and this item loses its own.
            SetSeveral(v.context, two);
            v.setAt(two, 0, 'a');
            CopyCaseLetters(v.context, two, i);
            v.setAt(two, 5, 'h');
            v.set(5, '0');
            v.setAt(two, 7, H(platform::oem866("б")[0]));
        }
    } else if (p5 == H(platform::oem866("п")[0])) {
        if (v.next(0) == 'n' && v.next(7) == '6')
            v.text(i + 1, "");
    } else if (p5 == 'h' && p1 == 'v' && v.next(0) == 'a' && v.next(4) == 't' &&
               v.next(1) == H(platform::oem866("п")[0])) {
        SwapItemContents(v.context, i, i + 1);
        v.set(1, 'v');
    } else if (p5 == 'r') {
        Quantifier(v);
    } else if (v.next(0) == ',' && v.at(i + 2, 0) == 'a' && v.at(i + 2, 5) != 'q' &&
               v.agreeItems(i, i + 2, 1)) {
        // A comma between two agreeing adjectives is treated as a conjunction from here on.
        v.setAt(i + 1, 0, 'c');
    } else if (v.p(6) == '0' && AdjectiveFeatureTest(v.context, i)) {
        // True when no noun follows, or when one follows that neither agrees nor has an open case
        // ('j', or class 'b' with '0').
        const bool alone = !IsNounOrMarked(v.context, i + 1) ||
                           (v.next(1) != 'j' && !(v.next(0) == 'b' && v.next(1) == '0') &&
                            !v.agreeItems(i, i + 1, 4));
        if (alone && !(v.next(0) == 'p' && v.next(2) == 'z') &&
            !(i < v.count - 1 && v.next(0) == 'c' &&
              v.at(i + 2, 7) == H(platform::oem866("б")[0]) && v.agreeItems(i, i + 2, 4))) {
            // A plural in front of an 'h' item and a noun still belongs to that noun, so it stays
            // an adjective.
            if (i < v.count - 1 && v.p(3) == 'p' && v.next(0) == 'h' && v.at(i + 2, 0) == 'n')
                v.keep(i, '!');
            else
                MakePronounItem(v.context, i);
            return;
        }
        if (v.next(0) == 'p')
            v.set(5, 'z');
    }
}

} // namespace

// Applies the rules to one item per call. A caller with no interest in the pending item may pass a
// null pointer; the index then goes to a local and is dropped.
void PrePassClassRules(SynthesisContext &context, int i, int count, std::int16_t *pendingThe) {
    std::int16_t localPending = 0;
    if (pendingThe == nullptr)
        pendingThe = &localPending;
    if (!IsEditableItem(context, i))
        return;
    const Visit v{context, i, count};
    // Read once, so a rule that changes the class does not lead to the rules of the new class in
    // the same call.
    const char c = v.p(0);
    switch (c) {
    case '!':
    case '.':
    case ':':
    case ';':
    case '?':
        // The sentence begins behind the mark; Quantifier compares its index with this to choose
        // "in total".
        context.sentenceStart = static_cast<std::int16_t>(i + 1);
        break;
    case '7':
        // At the start, or after one of these items, the word is treated as a noun with 'v' and
        // 'm' in positions 1 and 3.
        if (i == 1 || OneOf(v.prev(0), ".:;vi")) {
            v.set(0, 'n');
            v.set(1, 'v');
            v.set(3, 'm');
            v.set(10, 't');
        }
        break;
    case 'n':
        ClassN(v);
        break;
    case H(platform::oem866("г")[0]):
        ClassPredicative(v);
        break;
    case 'd':
        if (v.p(1) == H(platform::oem866("щ")[0]))
            Comparative(v);
        else
            Adverb(v);
        break;
    case 'h':
        ClassH(v);
        break;
    case 'l':
        ClassL(v);
        break;
    case 'c':
        ClassC(v, pendingThe);
        break;
    case 'b':
        ClassB(v);
        break;
    case 'a':
        ClassA(v);
        break;
    default:
        break;
    }
}

} // namespace regenmod
