// The pre-pass over a chunk and the item operations it shares with the walk.
#include "synthesis_prepass.h"

#include "agreement_tables.h"
#include "item_services.h"
#include "module_tables.h"
#include "platform/oem_literal.h"
#include "prepass_class_rules.h"
#include "rupair/code_positions.h"
#include "work_area.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace regenmod {

namespace {

// Code positions run from 0 to 29; position n is byte n + 1 of a code, because byte 0 is not used.
constexpr int kCodePositions = 30;
constexpr std::int16_t kNoParadigmLimit = 32000;

// The bounds split the paradigm numbers: ConvertToNounItem selects N15 to N16,
// ConvertToAdjectiveItem N16 to N17, and the verb paradigm of SetBeVerb, N17 + 70, lies above
// both.
std::int16_t N15() {
    return Tables().flex.Bound(15);
}
std::int16_t N16() {
    return Tables().flex.Bound(16);
}
std::int16_t N17() {
    return Tables().flex.Bound(17);
}

bool InChunk(const SynthesisContext &context, int item) {
    return IsEditableItem(context, item);
}

// Positions dst.. := positions src.. (len of them) within one item; the
// source is read before anything is written.
void MoveRun(SynthesisContext &context, int item, int dst, int src, int len) {
    // A run that does not fit is dropped whole, not clipped. Fifteen positions can start at 15 at
    // the latest, since 15 + 15 = 30.
    if (!InChunk(context, item) || dst < 0 || src < 0 || dst + len > kCodePositions ||
        src + len > kCodePositions)
        return;
    char *code = context.workArea->codes[item].data() + 1;
    // Source and target may overlap: 11 to 25 moved to 0 to 14 share 11 to 14, hence memmove.
    // Positions 15 to 25 keep their old letters after such a move, so callers blank from 15 next.
    std::memmove(code + dst, code + src, static_cast<std::size_t>(len));
}

// Both ends are included, and a position or item that SetCodeAt does not accept is skipped without
// notice.
void BlankRun(SynthesisContext &context, int item, int from, int to) {
    for (int pos = from; pos <= to; ++pos)
        SetCodeAt(context, item, pos, ' ');
}

int KeepAlts(SynthesisContext &context, int i, int low, int high) {
    return SelectVariantsByParadigm(context, i, static_cast<std::int16_t>(low),
                                    static_cast<std::int16_t>(high), '1');
}
int DropAlts(SynthesisContext &context, int i, int low, int high) {
    return SelectVariantsByParadigm(context, i, static_cast<std::int16_t>(low),
                                    static_cast<std::int16_t>(high), ' ');
}
// A result of 0 matters to callers: it makes them try another marker or fall back on a paradigm
// range, as ResolveGroupMarkers and the 'q' case of StageTwo do.
int KeepMarked(SynthesisContext &context, int i, char marker) {
    return FilterGroupsByMarker(context, 1, marker, i);
}
int DropMarked(SynthesisContext &context, int i, char marker) {
    return FilterGroupsByMarker(context, 0, marker, i);
}

void SetText(SynthesisContext &context, int i, const char *text, int paradigm, int form) {
    SetItemTranslation(context, i, static_cast<std::int16_t>(paradigm),
                       static_cast<std::int16_t>(form), text);
}

// Unlike CharInSet, the NUL is in no set here, so a zero code byte does not pass for a class
// letter.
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

// The agreement of the required letters x and y with item z's positions 1
// and 3, from row row of the case tables.
bool Agree(const SynthesisContext &context, char x, char y, int z, int row) {
    return CodeLettersAgree(x, y, CodeAt(context, z, rupair::ru::kCase),
                            CodeAt(context, z, rupair::ru::kGender), row) != 0;
}

// The item under examination and its neighbours' codes.
struct Visit {
    // Held by reference, so p, prev and next show each change at once, whether made by set or by a
    // converter. A letter still needed after a change has to be copied first, as the stages do
    // with p27.
    SynthesisContext &context;
    // A copy of the item number: stepping the walk's counter back does not move the view.
    int i;
    int count;
    char p(int pos) const { return CodeAt(context, i, pos); }
    // For item 1 this reads slot 0 like any other slot, which is why many tests ask for i > 1
    // before they trust a neighbour.
    char prev(int pos) const { return CodeAt(context, i - 1, pos); }
    char next(int pos) const { return CodeAt(context, i + 1, pos); }
    char at(int item, int pos) const { return CodeAt(context, item, pos); }
    void set(int pos, char c) const { SetCodeAt(context, i, pos, c); }
};

// Completes a pair: the item remembered in pendingThe and the current one both become "the", the
// current one turns into class 'c', and the memory is cleared so that a later item does not pair
// with the same first half.
void PairedThe(Visit &v, std::int16_t *pendingThe) {
    if (*pendingThe != 0)
        SetText(v.context, *pendingThe, "the", kFixedParadigm, 0);
    SetText(v.context, v.i, "the", kFixedParadigm, 0);
    // Blanking from 0 wipes positions 0 to 25 with the class letter, so positions 0 and 7 have to
    // be set after it. Position 27 lies beyond the range.
    BlankCodeTail(v.context, v.i, 0);
    v.set(27, 'c');
    v.set(0, 'c');
    v.set(7, H(platform::oem866("ь")[0]));
    *pendingThe = 0;
}

// Stage 1: the decision on position 27. May step the counter back.
void StageOne(SynthesisContext &context, int &counter, int count, std::int16_t *pendingThe) {
    Visit v{context, counter, count};
    // Taken before any step back, so the branches keep working on the visited item after the
    // counter has changed.
    const int i = counter;
    const char p27 = v.p(27);
    if (p27 == H(platform::oem866("щ")[0])) {
        // The noun reading wins at the start of the chunk, after class 'p', and after an item with
        // 'б' at 7 and 'n' at 3. Otherwise the second block, 11 to 25, becomes the main code and
        // the alternatives from N15 to N16 are dropped.
        if (i == 1 || v.prev(0) == 'p' ||
            (v.prev(7) == H(platform::oem866("б")[0]) && v.prev(3) == 'n')) {
            ConvertToNounItem(context, i);
        } else {
            v.set(27, H(platform::oem866("г")[0]));
            MoveRun(context, i, 0, 11, 15);
            BlankCodeTail(context, i, 15);
            DropAlts(context, i, N15(), N16());
        }
    } else if (p27 == 'j') {
        // Without 'б' at position 7 the item stays undecided and keeps its 'j'.
        if (v.p(7) != H(platform::oem866("б")[0]))
            return;
        // Before a comma, or between a 'p' and a noun whose position 3 is not 'n', the item stands
        // alone as a pronoun. Elsewhere it becomes an adjective, except right after a comma, where
        // its text is emptied.
        if (v.next(0) == ',' ||
            (i > 1 && v.prev(0) == 'p' && v.next(0) == 'n' && v.next(3) != 'n')) {
            MarkAsPronoun(context, i);
            v.set(8, 't');
            SetThNoun(context, i);
        } else if (i == 1 || v.prev(0) != ',') {
            v.set(0, 'a');
            v.set(27, 'a');
            SetThNoun(context, i);
            // The walk adds 1 at the end of the round, so this item is visited again with its new
            // letters. Position 27 is already 'a' by then, so the 'j' branch is not entered a
            // second time.
            --counter;
        } else {
            SetText(context, i, "", kFixedParadigm, 0);
        }
    } else if (p27 == H(platform::oem866("п")[0])) {
        // A pronoun just before, with '1' at positions 1 and 2 and the same letter at 3, decides
        // for the verb. The main code at 0 to 14 then stays, and the alternatives from N16 to N17
        // go.
        if (i > 1 && v.prev(0) == 'm' && v.prev(1) == '1' && v.prev(2) == '1' &&
            v.prev(3) == v.p(3)) {
            v.set(27, 'v');
            BlankCodeTail(context, i, 15);
            DropAlts(context, i, N16(), N17());
        } else {
            MoveRun(context, i, 15, 0, 11);
            ConvertToAdjectiveItem(context, i);
            // A marked adverb before the new adjective joins its group: it takes over the case and
            // gender letters, and 'б' in the attributive position makes IsNounOrMarked accept it
            // from now on.
            if (i > 1 && IsMarkedAdverb(context, i - 1)) {
                KeepMarked(context, i - 1, '?');
                SetCodeAt(context, i - 1, 6, '0');
                CopyCaseLetters(context, i - 1, i);
                SetCodeAt(context, i - 1, 4, 'x');
                SetCodeAt(context, i - 1, rupair::ru::kAttributive, H(platform::oem866("б")[0]));
            }
        }
    } else if (p27 == H(platform::oem866("я")[0])) {
        // The case letter picks the test. With 'v' the item is a noun unless a 'p' with '6' or 'z'
        // at position 6 precedes; with '3' it is a determiner unless an "ase" item precedes. Other
        // letters go through the noun test, then the paired "the", and end as a determiner.
        const char p1 = v.p(1);
        if (p1 == 'v') {
            if (i == 1 || v.prev(0) != 'p' || (v.prev(6) != '6' && v.prev(6) != 'z'))
                ConvertToNounItem(context, i);
            else
                MakeThDeterminer(context, i, &counter);
        } else if (p1 == '3') {
            if (i == 1 || !OneOf(v.prev(0), "ase"))
                MakeThDeterminer(context, i, &counter);
            else
                ConvertToNounItem(context, i);
        } else if ((i > 1 && OneOf(v.prev(0), "ase")) ||
                   ((v.prev(0) == 'p' || v.prev(0) == 'd') && v.prev(6) == '2')) {
            ConvertToNounItem(context, i);
        } else if ((v.next(0) == H(platform::oem866("г")[0]) && v.next(22) == 'c') ||
                   (v.next(0) == 'v' && v.next(4) == H(platform::oem866("ф")[0]) &&
                    v.next(3) == '0') ||
                   (v.next(0) == 'd' && (v.next(3) == H(platform::oem866("б")[0]) ||
                                         v.next(3) == H(platform::oem866("ш")[0]))) ||
                   (v.prev(0) == ',' && *pendingThe != 0)) {
            // Reached either because the next item has one of the listed forms or because a comma
            // precedes while a first half is pending. In the first case pendingThe may be 0, and
            // then just the current item is changed.
            PairedThe(v, pendingThe);
        } else {
            MakeThDeterminer(context, i, &counter);
        }
    }
}

// Stopped and RanOut are kept apart because StageTwo turns the item into a noun after Stopped but
// leaves it undecided after RanOut, unless its comma test applies.
enum class Scan { Agreement, Stopped, RanOut };

// For an item that may be an adjective: whether a following noun-like item
// agrees with it before the clause ends.
Scan AgreementScan(const Visit &v) {
    for (int j = v.i + 1; j <= v.count; ++j) {
        const char c = v.at(j, 0);
        if (OneOf(c, ".!,:;?v"))
            return Scan::Stopped;
        // A conjunction directly before a noun ends the search; before anything else it is stepped
        // over, so that a second adjective in a series does not hide the noun behind it.
        if (c == 'c') {
            if (v.at(j + 1, 0) == 'n')
                return Scan::Stopped;
            continue;
        }
        // The first item of these classes settles the question, and a later one is not looked at.
        // Items of classes not named here, such as 'd' or 'p', are passed over. An 'a' with 't' at
        // position 10 right after the item rules agreement out, however far away j is.
        if (OneOf(c, "abens")) {
            const bool article = v.next(0) == 'a' && v.next(10) == 't';
            return !article && Agree(v.context, v.p(1), v.p(3), j, 1) ? Scan::Agreement
                                                                      : Scan::Stopped;
        }
    }
    return Scan::RanOut;
}

// Weighs the item as a verb: 2 speaks for the verb, 1 against it, 0 is undecided. The left
// neighbour is asked first, and the right one has a say just when the left gave 0. The caller acts
// on 2 and treats 0 and 1 alike.
int VerbMode(const Visit &v) {
    const int i = v.i;
    const SynthesisContext &context = v.context;
    int mode = 0;
    if (i > 1) {
        if ((Agree(context, '2', '0', i, 2) && v.prev(6) == '2' &&
             !IsMarkedAdverb(context, i - 1)) ||
            OneOf(v.prev(0), "asep"))
            mode = 1;
        else if (v.prev(0) == 'm' && v.prev(1) == '1' && v.prev(3) == v.p(14))
            mode = 2;
        else if ((v.prev(0) == 'd' && v.at(i - 2, 0) == 'm' && v.at(i - 2, 1) == '1' &&
                  v.at(i - 2, 3) == v.p(14)) ||
                 (v.p(11) == 'i' && v.prev(0) == 'v' && v.prev(5) == 'm'))
            mode = 2;
        else if (IsMarkedAdverb(context, i - 1))
            mode = OneOf(v.p(1), "1v") ? 2 : 1;
    }
    // Looking ahead, an infinitive after one of the "xwli" letters decides for the verb, and so
    // does a next item that fits the letter at 17 but not the '2' of the first test. Position 17
    // is position 6 of the second block.
    if (mode == 0 && i < v.count) {
        if ((OneOf(v.p(10), "xwli") && v.next(0) == 'i') ||
            (v.p(17) != '0' && !Agree(context, '2', '0', i + 1, 2) &&
             Agree(context, v.p(17), '0', i + 1, 4)))
            mode = 2;
    }
    return mode;
}

// Signs of a gerund: a comma on either side, an adverb accepted by IsAdverbE before it, or, for
// the first item, a next item that agrees with the letter at 17.
bool GerundTest(const Visit &v) {
    const int i = v.i;
    return (i == 1 && v.p(17) != '0' && Agree(v.context, v.p(17), '0', i + 1, 1)) ||
           v.next(0) == ',' || (i > 1 && v.prev(0) == ',') ||
           (i > 1 && IsAdverbE(v.context, i - 1));
}

void MakeGerund(SynthesisContext &context, int i) {
    MoveRun(context, i, 11, 0, 15);
    SetCodeAt(context, i, rupair::kCodeClassCharacter, 'g');
    DropAlts(context, i, N15(), N17());
}

void MakeParticipleGerund(SynthesisContext &context, int i) {
    // Positions 8 to 15 become 0 to 7, so the block that starts at 8 supplies the new class letter
    // as well.
    MoveRun(context, i, 0, 8, 8);
    SetCodeAt(context, i, rupair::kCodeClassCharacter, 'g');
    DropMarked(context, i, '!');
}

// Stage 2: the decision on position 27 of the item under the counter; true
// when the visit ends here.
bool StageTwo(SynthesisContext &context, int i, int count) {
    const Visit v{context, i, count};
    const char p27 = v.p(27);
    if (p27 == H(platform::oem866("ы")[0])) {
        const Scan scan = AgreementScan(v);
        // Besides agreement further on, an adjective may follow its noun after a comma: then the
        // noun two items back has to agree with this item's case and gender letters.
        if (scan == Scan::Agreement ||
            (i > 2 && v.prev(0) == ',' && v.at(i - 2, 0) == 'n' &&
             CodeLettersAgree(v.at(i - 2, 1), v.at(i - 2, 3), v.p(1), v.p(3), 1) != 0)) {
            v.set(27, 'a');
            BlankCodeTail(context, i, 11);
            DropAlts(context, i, N15(), N16());
            DropMarked(context, i, H(platform::oem866("в")[0]));
        } else if (scan == Scan::Stopped) {
            v.set(0, 'n');
            v.set(27, 'n');
            // Positions 15 to 21 move to 4 to 10, and TakeGenderLetter reads position 14. Both
            // therefore come before the blanking from 11, which would wipe what they need.
            MoveRun(context, i, 4, 15, 7);
            TakeGenderLetter(context, i);
            BlankCodeTail(context, i, 11);
            DropAlts(context, i, N16(), 32001);
            DropMarked(context, i, H(platform::oem866("т")[0]));
        }
    } else if (p27 == H(platform::oem866("ю")[0]) || p27 == H(platform::oem866("ш")[0])) {
        // As a verb the item takes the block at 11 as its code and keeps the '%' groups; as a noun
        // it keeps its main code and loses the alternatives from N16 up.
        if (VerbMode(v) == 2) {
            MoveRun(context, i, 0, 11, 15);
            BlankCodeTail(context, i, 15);
            v.set(27, 'v');
            DropAlts(context, i, N15(), N16());
            KeepMarked(context, i, '%');
            // Before an infinitive the verb is replaced by the "beg" stem. This comes after the
            // group selection, because it overwrites the text and the first paradigm directly.
            if (v.next(0) == 'i')
                SetBegStem(context, i);
        } else {
            BlankCodeTail(context, i, 11);
            v.set(27, 'n');
            DropAlts(context, i, N16(), 32001);
        }
    } else if (p27 == H(platform::oem866("з")[0])) {
        // An adjective needs a noun-like item that agrees, either next or behind one conjunction.
        // The '$' groups belong to the adverb reading: they are dropped for the adjective and kept
        // for the adverb.
        if ((i < count && IsNounOrMarked(context, i + 1) &&
             Agree(context, v.p(1), v.p(3), i + 1, 5)) ||
            (i < count - 1 && v.next(0) == 'c' && v.at(i + 2, 7) == H(platform::oem866("б")[0]) &&
             Agree(context, v.p(1), v.p(3), i + 2, 5))) {
            v.set(27, 'a');
            DropMarked(context, i, '$');
        } else {
            v.set(27, 'd');
            MoveRun(context, i, 11, 0, 8);
            KeepMarked(context, i, '$');
        }
    } else if (p27 == H(platform::oem866("л")[0])) {
        // The adjective signs are tested before the gerund signs, so a preceding 'p' with 'б' at 7
        // wins even when a comma follows. With no sign at all the item is an adjective.
        if (i > 1 && v.prev(0) == 'p' && v.prev(7) == H(platform::oem866("б")[0]))
            ConvertToAdjectiveItem(context, i);
        else if (v.next(0) == 'n' && v.next(3) == 'f' && Agree(context, '1', '0', i + 1, 1))
            ConvertToAdjectiveItem(context, i);
        else if (GerundTest(v))
            MakeGerund(context, i);
        else
            ConvertToAdjectiveItem(context, i);
    } else if (p27 == H(platform::oem866("ц")[0])) {
        // An adverb of the right kind before, or a 'p' after, decides for the gerund first. The
        // preposition reading then needs a noun-like item behind a 'b', or a next item that agrees
        // with the case letter at position 6; failing that the item is a gerund too.
        if ((i > 1 && IsAdverbE(context, i - 1)) || v.next(0) == 'p') {
            MakeParticipleGerund(context, i);
        } else if ((v.next(0) == 'b' && v.next(1) == '0' && IsNounOrMarked(context, i + 2)) ||
                   Agree(context, v.p(6), '0', i + 1, 3)) {
            BlankCodeTail(context, i, 8);
            v.set(27, 'p');
            KeepMarked(context, i, '!');
        } else {
            MakeParticipleGerund(context, i);
        }
    } else if (p27 == H(platform::oem866("ж")[0])) {
        // Runs like the 'л' case, but with the noun as the reading that comes first and as the
        // fallback.
        if (i > 1 && (v.prev(0) == 'p' || v.prev(7) == H(platform::oem866("б")[0]) ||
                      IsMarkedAdverb(context, i - 1)))
            ConvertToNounDroppingVerbals(context, i);
        else if (GerundTest(v))
            MakeGerund(context, i);
        else
            ConvertToNounDroppingVerbals(context, i);
    } else if (p27 == H(platform::oem866("б")[0])) {
        // The last item has nothing after it to agree with and keeps its 'б' undecided.
        if (i == count)
            return false;
        // Positions 12 and 14 are the case and gender letters of the second block (11 + 1 and 11 +
        // 3). Agreement is sought in the next item, in the previous one unless a comma or period
        // follows, and behind a conjunction.
        if ((IsNounOrMarked(context, i + 1) && Agree(context, v.p(12), v.p(14), i + 1, 1)) ||
            (IsNounOrMarked(context, i - 1) && Agree(context, v.p(12), v.p(14), i - 1, 1) &&
             v.next(0) != ',' && v.next(0) != '.') ||
            (i < count - 1 && v.next(0) == 'c' && v.at(i + 2, 7) == H(platform::oem866("б")[0]) &&
             Agree(context, v.p(12), v.p(14), i + 2, 1))) {
            v.set(27, 'a');
            MoveRun(context, i, 11, 0, 15);
            DropAlts(context, i, N15(), N16());
            DropMarked(context, i, '$');
        } else {
            ConvertToNounDroppingVerbals(context, i);
        }
    } else if (p27 == H(platform::oem866("в")[0])) {
        // These neighbours rule a preposition out: an agreeing attributive item, a 'p' or a marked
        // adverb before, or punctuation after, where no object could follow.
        if ((i > 1 && v.prev(7) == H(platform::oem866("б")[0]) &&
             CodeLettersAgree(v.p(1), '0', v.prev(1), v.p(3), 5) != 0) ||
            v.prev(0) == 'p' || IsMarkedAdverb(context, i - 1) || OneOf(v.next(0), ".,:;")) {
            ConvertToNounItem(context, i);
            return true;
        }
        if (i == count) {
            ConvertToNounItem(context, i);
        } else if (OneOf(v.next(0), "naesbm") &&
                   (Agree(context, '2', '0', i + 1, 2) || OneOf(v.next(1), "0j"))) {
            MoveRun(context, i, 0, 11, 11);
            v.set(27, 'p');
            KeepMarked(context, i, '!');
        } else {
            ConvertToNounItem(context, i);
        }
    } else if (p27 == 'x') {
        // The preposition reading needs an item after it, so the last item becomes a verb.
        // Otherwise the next item has to agree with the case letter at position 6, be marked 'j',
        // or be of class 'b' or '7', or an item of class v, i, s or e has to precede.
        if (i < count && ((OneOf(v.next(0), "naes") &&
                           (Agree(context, v.p(6), '0', i + 1, 1) || v.next(1) == 'j')) ||
                          OneOf(v.next(0), "b7") || (i > 1 && OneOf(v.prev(0), "vise")))) {
            v.set(0, 'p');
            KeepMarked(context, i, '!');
        } else {
            DropMarked(context, i, '!');
            MoveRun(context, i, 8, 0, 15);
            v.set(27, 'v');
        }
    } else if (p27 == 'q') {
        // Beside a verb on either side the item is an adverb; at the start of the chunk or after a
        // comma, and before a comma or an infinitive, it gets 'г'; anywhere else it is the verb
        // itself.
        if (v.next(0) == 'v' || (i > 1 && v.prev(0) == 'v')) {
            v.set(0, 'd');
            v.set(3, '0');
            // If no '$' group can be kept, the adjective alternatives from N16 to N17 stand in,
            // with their form codes shifted by 3.
            if (KeepMarked(context, i, '$') == 0) {
                KeepAlts(context, i, N16(), N17());
                ShiftVerbFormCode(context, i, 3);
            }
        } else if ((i == 1 || v.prev(0) == ',') && (v.next(0) == ',' || v.next(0) == 'i')) {
            DropAlts(context, i, N17(), N17() + 1000);
            MoveRun(context, i, 15, 0, 15);
            v.set(27, H(platform::oem866("г")[0]));
            BlankCodeTail(context, i, 15);
        } else {
            KeepAlts(context, i, N17(), N17() + 1000);
            v.set(27, 'v');
        }
    } else if (p27 == 'k' || p27 == 'u') {
        const char prev0 = v.prev(0);
        // The noun readings come first and end the visit. Testing for item 1 here also guarantees
        // that the tests below have a real item at i - 1.
        if (i == 1 || prev0 == H(platform::oem866("щ")[0])) {
            ConvertToNounDroppingVerbals(context, i);
            return true;
        }
        if ((v.prev(7) == H(platform::oem866("б")[0]) &&
             Agree(context, v.prev(1), v.prev(3), i, 2)) ||
            prev0 == 'v' || prev0 == 'i' || prev0 == H(platform::oem866("и")[0]) ||
            prev0 == H(platform::oem866("э")[0])) {
            ConvertToNounDroppingVerbals(context, i);
            return true;
        }
        // A predicate needs its subject close by: a pronoun directly before, or with one 'd' item
        // in between, or an adverb that can stand for it. Position 14 is again the letter at 3 of
        // the second block.
        const bool pronounBefore = (prev0 == 'm' && v.prev(1) == '1' && v.prev(3) == v.p(14)) ||
                                   (prev0 == 'm' && v.prev(2) == '1') ||
                                   (prev0 == 'd' && v.prev(4) == 'x' && v.prev(3) == '0');
        const bool adverbBefore = IsMarkedAdverb(context, i - 1) && OneOf(v.p(1), "1v");
        const bool pronounTwoBefore =
            prev0 == 'd' && v.at(i - 2, 0) == 'm' &&
            ((v.at(i - 2, 1) == '1' && v.at(i - 2, 3) == v.p(14)) || v.at(i - 2, 2) == '1');
        if (pronounBefore || adverbBefore || pronounTwoBefore) {
            InsertBeBeforePredicate(context, i);
        } else {
            // With no subject found the noun is the fallback, so each 'k' or 'u' item is settled
            // one way or the other.
            ConvertToNounDroppingVerbals(context, i);
            return true;
        }
    }
    return false;
}

} // namespace

// Reads are allowed on all work slots from 0 to kLastWorkSlot, also outside the chunk, and give a
// blank beyond them. A test on i - 2 for item 1 asks for item -1 and gets ' ', which matches no
// class letter.
char CodeAt(const SynthesisContext &context, int item, int pos) {
    if (context.workArea == nullptr || item < 0 || item > kLastWorkSlot || pos < 0 ||
        pos >= kCodePositions)
        return ' ';
    return context.workArea->codes[item][1 + pos];
}

// Writes are held to tighter bounds than reads: an item that IsEditableItem refuses is left alone.
// The converters rely on this and call it without checks of their own.
void SetCodeAt(SynthesisContext &context, int item, int pos, char c) {
    if (!InChunk(context, item) || pos < 0 || pos >= kCodePositions)
        return;
    context.workArea->codes[item][1 + pos] = c;
}

int SynthesisPrePass(SynthesisContext &context, std::int16_t *pendingThe) {
    // A caller that passes no pointer gets a memory for this call alone; with a pointer, a pending
    // "the" can be completed in a later call.
    std::int16_t localPending = 0;
    if (pendingThe == nullptr)
        pendingThe = &localPending;
    const int count = std::clamp<int>(context.itemCount, 0, kMaxChunkItems);
    context.sentenceStart = 1;
    int i = 1;
    // StageOne receives i by reference. If it steps back from item 5, the rest of that round works
    // on item 4, and the next round starts again at item 5 with its new code.
    while (i <= count) {
        // A verb must not look like an attributive word to its right neighbour, whose tests read
        // position 7 of the item before; so the letter is cleared before the walk moves on.
        if (CodeAt(context, i, rupair::kCodeClass) == 'v' &&
            CodeAt(context, i, rupair::ru::kAttributive) == H(platform::oem866("б")[0]))
            SetCodeAt(context, i, 7, '0');
        StageOne(context, i, count, pendingThe);
        StageTwo(context, i, count);
        PrePassClassRules(context, i, count, pendingThe);
        ++i;
    }
    context.sentenceStart = 1;
    return i;
}

// Narrows an item to the groups that fit its form. Position 22 with 'c' is looked at first, then
// 19 with 'x', then the plain case. Those positions are 7 and 4 of the block at 15, and they
// survive the move below, which writes 0 to 9.
void ResolveGroupMarkers(SynthesisContext &context, int i) {
    if (!InChunk(context, i))
        return;
    if (CodeAt(context, i, rupair::kCodeClass) == H(platform::oem866("г")[0]))
        MoveRun(context, i, 0, 15, 10);
    if (CodeAt(context, i, 22) == 'c') {
        // The second filter runs just when the first gives 0, so the order of the markers is their
        // rank: '*' before '$' here, the other way round in the last branch.
        if (KeepMarked(context, i, '*') == 0 && KeepMarked(context, i, '$') == 0) {
            const std::int16_t form = context.workArea->pairs[i][1].form;
            if (form == 2 || form == 3)
                DropMarked(context, i, '?');
        }
    } else if (CodeAt(context, i, 19) == 'x') {
        SetCodeAt(context, i, 4, 'x');
        KeepMarked(context, i, '?');
        SetCodeAt(context, i, rupair::ru::kAttributive, H(platform::oem866("б")[0]));
    } else if (KeepMarked(context, i, '$') == 0 && KeepMarked(context, i, '*') == 0) {
        DropMarked(context, i, '?');
        DropMarked(context, i, H(platform::oem866("ч")[0]));
        SetAllFormCodes(context, i, 4);
    }
}

// Sets the class character but not the class letter at the start of the code, so the main code has
// to be that of a noun already. ConvertToAdjectiveItem sets both.
void ConvertToNounItem(SynthesisContext &context, int i) {
    BlankRun(context, i, 11, 25);
    SetCodeAt(context, i, rupair::kCodeClassCharacter, 'n');
    KeepAlts(context, i, N15(), N16());
    DropMarked(context, i, '!');
}

void ConvertToAdjectiveItem(SynthesisContext &context, int i) {
    BlankRun(context, i, 11, 25);
    SetCodeAt(context, i, rupair::kCodeClass, 'a');
    SetCodeAt(context, i, rupair::kCodeClassCharacter, 'a');
    KeepAlts(context, i, N16(), N17());
}

// Differs from ConvertToNounItem in removing the alternatives from N16 up instead of keeping a
// range, so those below N15 are not touched, and it does not filter the '!' groups. It also blanks
// position 26.
void ConvertToNounDroppingVerbals(SynthesisContext &context, int i) {
    BlankRun(context, i, 11, 26);
    SetCodeAt(context, i, rupair::kCodeClassCharacter, 'n');
    DropAlts(context, i, N16(), kNoParadigmLimit);
}

// Changes code letters alone; texts and alternatives stay, so a caller that needs another
// translation has to select it.
void ConvertToAdverbItem(SynthesisContext &context, int i) {
    SetCodeAt(context, i, rupair::kCodeClass, 'd');
    SetCodeAt(context, i, 3, '0');
    SetCodeAt(context, i, 5, '0');
    SetCodeAt(context, i, 7, '0');
    SetCodeAt(context, i, rupair::kCodeClassCharacter, '0');
}

void MarkAsPronoun(SynthesisContext &context, int i) {
    SetCodeAt(context, i, rupair::kCodeClass, 'm');
    SetCodeAt(context, i, 7, '0');
    SetCodeAt(context, i, rupair::kCodeClassCharacter, 'm');
}

void MakePronounItem(SynthesisContext &context, int i) {
    if (!InChunk(context, i))
        return;
    MarkAsPronoun(context, i);
    DropMarked(context, i, '!');
    // Unless a 'p' precedes, the case 'и' is replaced by 'v' with gender 'm'. This must come
    // before the tests below, which read the gender letter and pass it on to SetPronounFormCode.
    if ((i == 1 || CodeAt(context, i - 1, rupair::kCodeClass) != 'p') &&
        CodeAt(context, i, rupair::ru::noun::kCase) == H(platform::oem866("и")[0])) {
        SetCodeAt(context, i, rupair::ru::noun::kCase, 'v');
        SetCodeAt(context, i, rupair::ru::noun::kGender, 'm');
    }
    SetCodeAt(context, i, rupair::ru::noun::kArticle, 't');
    if (CodeAt(context, i, rupair::ru::noun::kKind) == 's')
        SetCodeAt(context, i, rupair::ru::noun::kKind, '0');
    DropMarked(context, i, H(platform::oem866("т")[0]));
    bool flag = false;
    // The gender position also carries the number: 'p' means plural and selects the 'м' groups,
    // which every other letter drops.
    if (CodeAt(context, i, rupair::ru::noun::kGender) == 'p') {
        KeepMarked(context, i, H(platform::oem866("м")[0]));
    } else {
        DropMarked(context, i, H(platform::oem866("м")[0]));
        flag = CodeAt(context, i, rupair::ru::noun::kKind) == H(platform::oem866("я")[0]) &&
               CodeAt(context, i, rupair::ru::noun::kGender) != 'n';
    }
    if (flag)
        KeepMarked(context, i, '!');
    else
        DropMarked(context, i, '!');
    SetPronounFormCode(context, i, CodeAt(context, i, rupair::ru::noun::kGender));
}

// Adjusts the form of the first alternative alone. A plural with paradigm N16 + 14 gets form 2,
// while N16 + 20 to N16 + 29 get form 4 in either number; a singular of a noun-like paradigm keeps
// its form.
void SetPronounFormCode(SynthesisContext &context, int i, char number) {
    if (!InChunk(context, i))
        return;
    PairTriple &first = context.workArea->pairs[i][1];
    const int paradigm = first.paradigm;
    const bool nounLike =
        paradigm == N16() + 14 || paradigm == N16() + 15 || (paradigm > N15() && paradigm < N16());
    if (nounLike && number == 'p')
        first.form = 2;
    else if (paradigm >= N16() + 20 && paradigm <= N16() + 29)
        first.form = 4;
}

// Blanks k to 25. Positions 26 to 29 stay, so the letter at 27 that the stages decide on survives
// even with k = 0.
void BlankCodeTail(SynthesisContext &context, int i, int k) {
    BlankRun(context, i, k, 25);
}

void CopyCaseLetters(SynthesisContext &context, int a, int b) {
    SetCodeAt(context, a, rupair::ru::kCase, CodeAt(context, b, rupair::ru::kCase));
    SetCodeAt(context, a, rupair::ru::kGender, CodeAt(context, b, rupair::ru::kGender));
    // An item of class 'г' that takes case letters from another one becomes an adverb; other
    // classes keep their letter.
    if (CodeAt(context, a, rupair::kCodeClass) == H(platform::oem866("г")[0]))
        SetCodeAt(context, a, rupair::kCodeClass, 'd');
}

void SwapItemContents(SynthesisContext &context, int a, int b) {
    // Equal items are turned away because swap_ranges needs two ranges that do not overlap.
    if (!InChunk(context, a) || !InChunk(context, b) || a == b)
        return;
    SynthesisWorkArea &area = *context.workArea;
    // Code, text and alternatives have to move together, or an item would carry the code of one
    // word and the translation of another. Twenty-nine bytes are positions 0 to 28.
    std::swap_ranges(area.codes[a].begin() + 1, area.codes[a].begin() + 1 + 29,
                     area.codes[b].begin() + 1);
    std::swap(area.texts[a], area.texts[b]);
    std::swap(area.pairs[a], area.pairs[b]);
}

// Item a is included and b is not; with a equal to or above b the result is 0.
int CommaBetween(const SynthesisContext &context, int a, int b) {
    for (int k = a; k < b; ++k)
        if (CodeAt(context, k, rupair::kCodeClass) == ',')
            return 1;
    return 0;
}

// Replaces an open gender letter with a definite one, using position 14 as evidence: 'k' with 'z'
// there gives 'm', and with anything else 'n'. A letter that is already definite stays. Call it
// before the tail is blanked from 11.
void TakeGenderLetter(SynthesisContext &context, int i) {
    const char p3 = CodeAt(context, i, rupair::ru::kGender);
    const char p14 = CodeAt(context, i, rupair::kFeatureBlock11 + rupair::ru::kGender);
    if (OneOf(p3, "pmnf"))
        return;
    if (p3 == 'k')
        SetCodeAt(context, i, rupair::ru::kGender, p14 == 'z' ? 'm' : 'n');
    else if (p3 == 'r')
        SetCodeAt(context, i, rupair::ru::kGender, p14 == 'z' ? 'z' : 'n');
    else if (OneOf(p14, "pmnf"))
        SetCodeAt(context, i, rupair::ru::kGender, p14);
}

void SetThNoun(SynthesisContext &context, int i) {
    SetText(context, i, "th", N15() + 5, 1);
}

// The following item's form code is shifted by 1 as well, so the call affects two items.
void SetThAdjective(SynthesisContext &context, int i) {
    SetText(context, i, "th", N16() + 23, 1);
    ShiftVerbFormCode(context, i + 1, 1);
}

// The block at 11 has to be moved down before the class letter and the 't' at 8 are set, or the
// move would overwrite them. A null counter converts the item without asking for another visit.
void MakeThDeterminer(SynthesisContext &context, int i, int *counter) {
    SetThNoun(context, i);
    MoveRun(context, i, 0, 11, 15);
    SetCodeAt(context, i, rupair::kCodeClassCharacter, 'a');
    SetCodeAt(context, i, rupair::kCodeClass, 'a');
    SetCodeAt(context, i, 8, 't');
    if (counter != nullptr)
        --*counter;
}

// The same paradigm, N17 + 70, is used by InsertBeBeforePredicate, which picks form 2 or 3 by
// number. Here the code is replaced at positions 0 to 14, and the rest stays.
void SetBeVerb(SynthesisContext &context, int i) {
    SetText(context, i, "", N17() + 70, 2);
    static constexpr char kBeCode[] = "v3re0l100000000";
    for (int pos = 0; pos < 15; ++pos)
        SetCodeAt(context, i, pos, kBeCode[pos]);
}

void SetBegStem(SynthesisContext &context, int i) {
    if (!InChunk(context, i))
        return;
    // Text and paradigm are written directly, so the form of the first alternative is kept and the
    // new stem is inflected as the old word was to be.
    std::strcpy(context.workArea->texts[i].data(), "beg#");
    context.workArea->pairs[i][1].paradigm = static_cast<std::int16_t>(N17() + 12);
}

// The fixed word is used just with 'н' at position 3; otherwise the item's own '$' groups supply
// the translation.
void SetSeveral(SynthesisContext &context, int i) {
    if (CodeAt(context, i, 3) == H(platform::oem866("н")[0]))
        SetText(context, i, "several", N17() + 1, 1);
    else
        KeepMarked(context, i, '$');
}

void SetAllAdjective(SynthesisContext &context, int i) {
    SetText(context, i, "all", N16() + 1, 1);
    SetCodeAt(context, i, rupair::ru::kAttributive, H(platform::oem866("б")[0]));
    // The 't' lets AdjectiveFeatureTest accept this item by position 4. SetWholeAdjective puts 'z'
    // there, which does not satisfy that part of the test.
    SetCodeAt(context, i, 4, 't');
}

void SetWholeAdjective(SynthesisContext &context, int i) {
    SetText(context, i, "whole", N16() + 1, 1);
    SetCodeAt(context, i, rupair::ru::kAttributive, H(platform::oem866("б")[0]));
    SetCodeAt(context, i, 4, 'z');
}

void SetTheText(SynthesisContext &context, int i) {
    // With form 0 there is no ending to look up: InflectWithDictionary returns without output for
    // a form that is not positive.
    SetText(context, i, "the", kFixedParadigm, 0);
}

// Turns the item into a predicate by putting a form of "be" in front of it. The steps depend on
// their order: alternatives first, then the adverb's text, then the verb, and the code last.
void InsertBeBeforePredicate(SynthesisContext &context, int i) {
    if (!InChunk(context, i))
        return;
    DropMarked(context, i, '!');
    KeepAlts(context, i, N16(), kNoParadigmLimit);
    const int prev = i - 1;
    // An adverb before the predicate is pulled into its text, so that the verb added below goes in
    // front of both. The adverb's last character gives way to a space: "quite#" and "ready#"
    // become "quite ready#", and the adverb's slot keeps a bare "#".
    if (InChunk(context, prev) && CodeAt(context, prev, rupair::kCodeClass) == 'd') {
        KeepMarked(context, prev, '?');
        std::string joined = context.workArea->texts[prev].data();
        if (!joined.empty())
            joined.back() = ' ';
        joined += context.workArea->texts[i].data();
        // A join that would not fit leaves both texts as they were.
        if (joined.size() <= static_cast<std::size_t>(kMaxTextLength)) {
            // The slot is zeroed first because string::copy writes no terminator.
            std::memset(context.workArea->texts[i].data(), 0, kSlotTextSize);
            joined.copy(context.workArea->texts[i].data(), kMaxTextLength);
            std::strcpy(context.workArea->texts[prev].data(), "#");
        }
    }
    if (CodeAt(context, prev, rupair::kCodeClass) == 'm' &&
        CodeAt(context, prev, rupair::ru::noun::kPerson) == '1')
        PrependWord(context, i, "am", kFixedParadigm, 0);
    else if (CodeAt(context, i, 14) == 'p')
        PrependWord(context, i, "", static_cast<std::int16_t>(N17() + 70), 3);
    else
        PrependWord(context, i, "", static_cast<std::int16_t>(N17() + 70), 2);
    MoveRun(context, i, 0, 11, 15);
}

// Any letter other than '0' counts as marked, a blank included. An item outside the work area
// reads as class ' ' and fails the class test.
bool IsMarkedAdverb(const SynthesisContext &context, int i) {
    return CodeAt(context, i, rupair::kCodeClass) == 'd' &&
           CodeAt(context, i, rupair::ru::adverb::kPredicate) != '0';
}

bool IsAdverbE(const SynthesisContext &context, int i) {
    return CodeAt(context, i, rupair::kCodeClass) == 'd' &&
           (CodeAt(context, i, rupair::ru::adverb::kVerbGroupKind) == 'e' ||
            CodeAt(context, i, rupair::ru::adverb::kVerbGroupKind) == H(platform::oem866("ю")[0]));
}

// Accepts the Cyrillic 'г' as well as the Latin 'd'.
bool PositionFiveIsD(const SynthesisContext &context, int i) {
    return CodeAt(context, i, 5) == H(platform::oem866("г")[0]) || CodeAt(context, i, 5) == 'd';
}

// The attributive mark counts whatever the class, so adjectives made by SetAllAdjective and
// adverbs marked in StageOne pass as well.
bool IsNounOrMarked(const SynthesisContext &context, int i) {
    return CodeAt(context, i, rupair::kCodeClass) == 'n' ||
           CodeAt(context, i, rupair::ru::kAttributive) == H(platform::oem866("б")[0]);
}

// Two letters veto the result whatever else holds: 'q' at position 5 and 't' at position 10. After
// that a single matching letter at 4, 5 or 8 is enough.
bool AdjectiveFeatureTest(const SynthesisContext &context, int i) {
    const char p5 = CodeAt(context, i, 5);
    return p5 != 'q' && CodeAt(context, i, 10) != 't' &&
           (CodeAt(context, i, 8) == 't' || OneOf(p5, "hz") || p5 == H(platform::oem866("п")[0]) ||
            p5 == H(platform::oem866("я")[0]) || p5 == 'r' || CodeAt(context, i, 4) == 't');
}

} // namespace regenmod
