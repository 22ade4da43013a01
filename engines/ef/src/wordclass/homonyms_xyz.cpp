/*
 * Settles items of class 'x', 'y' or 'z' by finding the governor to their left and rewriting their
 * code as a verb, a participle group or a non-verb. HandleClassXYZ is the way in: it steps back
 * over items that do not govern, copies the governor's code into GC and passes on to DecideZ or
 * DecideXY, unless a neighbour settles the case at once. The readings edit the item's code or
 * build a new one in T. Verb readings also move the clause verb to the item and count a group,
 * unless they join a nearby earlier verb; later decisions read both back.
 */
#include "wordclass/homonyms_xyz.h"

#include "frame/clause_state.h"
#include "frame/construction_groups.h"
#include "frame/data_files.h"
#include "frame/grammar_codes.h"
#include "frame/item_groups.h"
#include "frame/item_operations.h"
#include "frame/reading_selection.h"
#include "wordclass/rule_helpers.h"
#include "wordclass/verb_group.h"
#include "wordclass/verb_group_items.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace efxlat {

using namespace verbgroup;

namespace homonyms {

namespace {

constexpr char kA1 = '\xA1';

bool InSet(char c, const char *set) {
    return c != '\0' && std::strchr(set, c) != nullptr;
}

// Narrows without a range check, so the counters that could outgrow 16 bits are clamped with
// std::min before they get here.
std::int16_t I16(int v) {
    return static_cast<std::int16_t>(v);
}

} // namespace

// The clause verb is held by pointer, so a verb reading that assigns *cv changes the caller's
// variable at once.
Homonym::Homonym(TranslationContext &c, std::int16_t *clauseVerbItem, int item, int clauseStart)
    : context(c), cv(clauseVerbItem), i(item), cs(clauseStart) {
    // Until the governor is fixed its code reads as blanks.
    GC.fill(' ');
    // The last byte stays zero, and HandleClassXYZ copies one byte less than the size, so GC
    // remains a terminated string.
    GC.back() = '\0';
    std::memcpy(T.data(), DefaultCodeString(), T.size() - 1);
}

char Homonym::C(int k, int p) const {
    return CodeAt(context, k, p);
}
bool Homonym::In(int k, int p, const char *set) const {
    return InSet(C(k, p), set);
}
bool Homonym::Ok(int k) const {
    return Valid(context, k);
}

// Yields 0 when the cursor lies outside the list. Callers compare the result with i + 1 or i + 2,
// so a 0 simply fails to match.
int Homonym::CE() const {
    const int cursor = context.walk.clauseEndCursor;
    if (cursor < 1 || cursor >= static_cast<int>(context.presyntax.clauseEnds.size()))
        return 0;
    return context.presyntax.clauseEnds[static_cast<std::size_t>(cursor)];
}

// Groups are numbered from 1 but stored from 0. The capacity is tested as well as the count,
// because CountGroup lets the count grow past the list. The result is a sequence place that
// SeqItem turns into an item.
int Homonym::GroupEntry(int n) const {
    if (n < 1 || n > kBoundaryCapacity || n > context.clause.boundaryCount)
        return 0;
    return context.clause.boundary[static_cast<std::size_t>(n - 1)];
}

// Unlike the group list, the sequence is indexed directly from 1. A place beyond the current
// length gives 0, which also covers entries taken back after a group recorded them.
int Homonym::SeqItem(int e) const {
    if (e < 1 || e > context.clause.sequenceLength || e > kSequenceCapacity)
        return 0;
    return context.clause.sequenceItem[static_cast<std::size_t>(e)];
}

// Number 0 is accepted here, unlike in GroupEntry, because DecideZ asks for the mark before the
// last one and with a single mark that is 0.
int Homonym::MarkEntry(int n) const {
    if (n < 0 || n > kClauseStartCapacity)
        return 0;
    return context.clause.clauseStart[static_cast<std::size_t>(n)];
}

void Homonym::CommitOwn() {
    if (char *code = CodeOf(context, i))
        CommitItem(context, code, i, i);
}

void Homonym::CommitT() {
    CommitItem(context, T.data(), i, i);
}

// The group is counted past the list's 30 places too, but recorded only within them.
void Homonym::CountGroup() {
    // Call this after the commit, since it stores the current sequence length as the group's
    // place. With two groups and a length of 9, boundary[2] becomes 9, the count 3, and
    // GroupEntry(3) then returns 9.
    ClauseState &clause = context.clause;
    const int count = std::max<int>(clause.boundaryCount, 0) + 1;
    if (count <= kBoundaryCapacity)
        clause.boundary[static_cast<std::size_t>(count - 1)] = clause.sequenceLength;
    clause.boundaryCount = I16(std::min<int>(count, std::numeric_limits<std::int16_t>::max()));
}

// The auxiliary «être» for a verb whose compound tenses take it, else «avoir».
void Homonym::Auxiliary(int x, std::int16_t form) {
    // Both bounds are exclusive: paradigms v + 150 to v + 159 take v + 100, others take v + 101.
    // If x is not a valid item, the paradigm is looked up for item 0.
    const int v = VerbBase();
    const int p = FirstParadigm(context, Ok(x) ? x : 0);
    Prepend(context, x, "", I16(p > v + 149 && p < v + 160 ? v + 100 : v + 101), form);
}

// Chooses by subclass which reading survives. Paths that return early without CommitOwn leave the
// item uncommitted on purpose, so callers must not assume that a sequence entry was added.
void Homonym::ReadAsNonVerb() {
    const auto at = I16(i);
    const char s = Sub(i);
    if (s == 'b' || s == kA1) {
        if ((i < 2 || !In(i - 1, 0, "vi") || !In(i - 1, 13, "rb")) &&
            !(Cls(i + 1) == 'p' && C(i + 1, 4) == '8') && (i < 2 || Cls(i - 1) != 'h')) {
            // The item is left for the walk to dispatch again under its new class.
            DropReadingV(context, at);
            return;
        }
        KeepReadingA(context, at);
    } else if (s == 'v') {
        KeepReadingA(context, at);
        if (Cls(i + 1) == 'h') {
            // The class is set before the swap so that it is written to the homonym while i still
            // names it. After the swap i names the former 'h' item, and that is the one that gets
            // the literal and is committed below.
            PutCode(context, i, 0, 's');
            SwapItems(context, i, i + 1);
            Prepend(context, i, "les", kLiteral, 0);
            if (i >= 2 && Ok(i - 1) && Cls(i - 1) == 't')
                PutCode(context, i - 1, 0, 's');
        }
    } else if (InSet(s, "acn")) {
        // True when nothing directly before the item calls for a non-adverbial reading: no 't',
        // 'p', 'a' or 's', and no verb with 'r' or 'b' in position 13.
        const bool bare =
            i < 2 || (!In(i - 1, 0, "tpas") && !(In(i - 1, 0, "vi") && In(i - 1, 13, "rb")));
        if (bare && !((i >= 3 && Cls(i - 1) == 'c' && Cls(i - 2) == 'a') || Cls(i + 1) == 'n')) {
            DropReadingV(context, at);
            PutCodeText(context, i, "d9000000", 8);
            SelectVariantsByParadigm(context, i, 31000, 32100, '1');
            CommitOwn();
            return;
        }
        PutCode(context, i, 2, '0');
        if (Sub(i) == 'a') {
            KeepReadingA(context, at);
        } else if (!In(i - 1, 0, "vi") || Cls(i + 1) == 'n') {
            // Returns without a commit, like the subclass 'b' case above, so the item keeps
            // whatever class the two calls leave it.
            DropReadingV(context, at);
            DropReadingD(context, at);
            return;
        } else {
            KeepReadingD(context, at);
            PutCode(context, i, 1, '9');
        }
    } else {
        DropReadingV(context, at);
    }
    if (C(i, 2) == 'r')
        PutCode(context, i, 1, 'g');
    CommitOwn();
}

// Builds the new code in T and ends in one of three ways: class 'x' gets fixed verb codes, an item
// close behind an 'h', 'l' or 'w' verb joins it as class 'i', and the rest become a verb of their
// own, with the tense carried over from a coordinated verb where possible.
void Homonym::ReadAsFiniteVerb() {
    KeepVerbVariants(context, I16(i));
    std::fill(T.begin(), T.end() - 1, ' ');
    std::memcpy(T.data(), DefaultCodeString(), 30);
    MergeItemFeatures(context, T.data(), i);
    T[10] = C(i, 3);
    if (T[26] != '2')
        T[26] = '0';
    if (Cls(i) == 'x') {
        T[0] = 'v';
        T[2] = 'e';
        T[3] = 'r';
    } else {
        // With the verb at 5, an item at 8 can still join it and one at 9 cannot. The last mark
        // must lie before that verb. No group is counted, since the earlier verb already stands
        // for this one.
        const int v = *cv;
        if (v > 0 && MarkCount() > 0 && MarkItem() < v && In(v, 11, "hlw") && i - v < 4) {
            *cv = I16(i);
            T[0] = T[1] = T[2] = 'i';
            T[10] = kE9;
            CommitT();
            return;
        }
        char scratch = '0';
        // The call gets a writable pointer into the clause verb's code, or to a scratch byte if
        // there is no such verb. T[4] is therefore read from the verb only after the call.
        char *mark = Ok(v) ? &CodeOf(context, v)[4] : &scratch;
        if (((i >= 3 && In(i - 2, 0, "c,") && Cls(i - 1) == 'd') ||
             (i >= 2 && In(i - 1, 0, "c,"))) &&
            CarryCoordinatedTense(context, i, mark) == 1) {
            T[0] = 'v';
            T[4] = C(v, 4);
        } else {
            T[0] = 'v';
            T[10] = kE9;
            T[3] = 'r';
            T[2] = 'm';
            AdjustGroupFormCodes(context, i, -35);
        }
    }
    // The item before is turned into a plain 'd' before the homonym is committed, and only if it
    // lies inside the clause, past its first item.
    if (i > cs + 1 && Sub(i - 1) == kA8 && C(i - 1, 4) == 's') {
        SelectVariantsByParadigm(context, i - 1, 31000, 32001, ' ');
        PutCode(context, i - 1, 0, 'd');
        PutCode(context, i - 1, 1, '0');
    }
    *cv = I16(i);
    CommitT();
    CountGroup();
}

void Homonym::ReadAsParticipleGroup() {
    // Holds the subclass from before CodeKeepReadingV. The later test on Sub(i) == 'n' reads the
    // code afresh, so the two can differ.
    const char s = Sub(i);
    if (char *code = CodeOf(context, i))
        CodeKeepReadingV(code);
    std::memcpy(T.data(), DefaultCodeString(), T.size() - 1);
    T[0] = 'v';
    T[10] = C(i, 3);
    MergeItemFeatures(context, T.data(), i);
    if (T[26] != '6')
        T[26] = ' ';
    KeepVerbVariants(context, I16(i));
    const int v = *cv;
    if (InSet(s, "q5mi")) {
        if (Ok(i) && Sub(i) == 'n') {
            const FlexBounds &b = Tables().bounds;
            SelectVariantsByParadigm(context, i, b.verbBase, b.verbBase + b.verbParadigmCount, '1');
        }
        T[2] = 'm';
        T[3] = 'r';
        // Close behind an 'h', 'l' or 'w' verb the participle completes that verb: it gets form 41
        // and class 'i', with no auxiliary and no group of its own.
        if (v > 0 && In(v, 11, "hlw") && i - v < 4) {
            *cv = I16(i);
            SetVerbSlots(context, i, 41);
            T[0] = T[1] = T[2] = 'i';
            T[10] = kE9;
            CommitT();
            return;
        }
        // In a coordination the new group follows the earlier verb. If that verb has 'p' in
        // neither position 6 nor 3, T keeps the 'm' and 'r' set above and no auxiliary is added.
        if (v > 0 && InSet(GC[0], ",c")) {
            if (C(v, 6) == 'p') {
                SetVerbSlots(context, i, 36);
                Auxiliary(i, 3);
                T[6] = 'p';
                T[2] = C(v, 2);
                T[3] = C(v, 3);
            } else if (C(v, 3) == 'p') {
                SetVerbSlots(context, i, 36);
                Auxiliary(i, 3);
                T[3] = 'p';
                T[2] = '0';
                T[10] = 'r';
            }
        } else if (GC[0] != 'm' || GC[3] != 'e' || InSet(s, "mi")) {
            // The usual case shifts the form codes by -35 and adds no auxiliary; only an 'm'
            // governor with 'e' in position 3, with subclass 'q' or '5', gets one.
            AdjustGroupFormCodes(context, i, -35);
        } else {
            if (s != 'n')
                AdjustGroupFormCodes(context, i, -5);
            Auxiliary(i, 3);
            T[3] = 'p';
            T[2] = '0';
        }
    } else {
        if (s == 'n')
            KeepVerbVariants(context, I16(i));
        T[3] = 'p';
        // Form 11 stands by itself here; the auxiliary is added only when neither the 'd' item
        // before nor the '^' mark applies.
        if ((Cls(i - 1) == 'd' && C(i - 1, 5) == 'n') || (Ok(i) && C(i, 12) == '^'))
            SetVerbSlots(context, i, 11);
        else
            Auxiliary(i, 3);
    }
    *cv = I16(i);
    CommitT();
    CountGroup();
}

// Form code 36 on every pair up to the first empty one.
static void ParticipleForms(TranslationContext &context, int i) {
    if (!Valid(context, i))
        return;
    SentenceItem &item = (*context.sentenceItems)[static_cast<std::size_t>(i)];
    for (int k = 0; k < feframework::kRecordPairs && item.paradigms[k] != 0; ++k)
        item.formCodes[k] = 36;
}

// The letter is the class wanted, 'a' or 'e' from the callers here. The subclass decides which
// variants are kept, and the item is committed whichever branch was taken. Neither GC nor the
// clause verb is read, so this can run before the governor is known.
void Homonym::ResolveReading(char letter) {
    const auto at = I16(i);
    if (letter == 'a' && Ok(i) && C(i, 4) == 'b')
        PutCode(context, i, 4, '0');
    const char s = Sub(i);
    const bool afterVerbB = i >= 2 && In(i - 1, 0, "vi") && C(i - 1, 13) == 'b';
    if (s == 'q' && afterVerbB) {
        DropReadingN(context, at);
        ParticipleForms(context, i);
    } else if (s == 'n' && C(i, 15) == 'x' && afterVerbB) {
        KeepReadingA(context, at);
    } else if (InSet(s, "qn")) {
        // A following 'p' item keeps the participle, but only if it has 'd' in position 4 or the
        // homonym comes after 'd', 'c' or a comma. Otherwise the verb reading is dropped.
        if (Cls(i + 1) == 'p' && (C(i + 1, 4) == 'd' || In(i - 1, 0, "dc,"))) {
            DropReadingN(context, at);
            ParticipleForms(context, i);
        } else {
            DropReadingV(context, at);
        }
    } else if (s == 'm') {
        // For the 'a' reading the 'n' variants are kept when punctuation or a verb follows, or
        // when 't', 's' or 'a' comes before.
        if (letter != 'a' || (!In(i + 1, 0, ".,:;!?v") && !(Ok(i - 1) && In(i - 1, 0, "tsa")))) {
            DropReadingN(context, at);
            ParticipleForms(context, i);
        } else {
            KeepReadingN(context, at);
        }
    } else if (s == 'e') {
        KeepReadingA(context, at);
    } else if (C(i, 15) == 'x') {
        KeepAdjectiveVariants(context, at);
    } else if (InSet(s, "5i") && Ok(i)) {
        ParticipleForms(context, i);
    }
    // The subclass is read again instead of using s, because the calls above may have rewritten
    // the code.
    if (Ok(i) && Sub(i) == 'w')
        SelectVariantsByParadigm(context, i, 31000, 32001, ' ');
    // The letter is written only while the class is still 'z', so a class set by one of the calls
    // above stands.
    if (Cls(i) == 'z')
        PutCode(context, i, 0, letter);
    PutCode(context, i, 9, '0');
    CommitOwn();
}

// Gives the participle the verb codes of the clause verb, so that it counts as a further group
// with the same features.
void Homonym::AttachParticipleToVerb() {
    std::memcpy(T.data(), DefaultCodeString(), T.size() - 1);
    if (SelectGroupForType(context, i, 5) == 0)
        ResolveGroupMarkers(context, i, ' ', true);
    // The copy must come before *cv moves to this item, or it would read the participle's own
    // code. Zero bytes become '0' so that T has no early terminator.
    for (int k = 0; k < 9; ++k)
        T[static_cast<std::size_t>(k)] = C(*cv, k) == '\0' ? '0' : C(*cv, k);
    *cv = I16(i);
    // A '0' would look like "no participle attached" to DecideZ, which tests this position of the
    // clause verb, so 'a' takes its place.
    T[5] = C(i, 15) == '0' ? 'a' : C(i, 15);
    if (C(i, 15) == 'x') {
        KeepAdjectiveVariants(context, I16(i));
        T[5] = 'x';
    }
    T[11] = C(i, 16);
    T[15] = C(i, 17);
    T[13] = C(i, 6);
    T[16] = C(i, 18);
    T[17] = C(i, 19);
    T[18] = C(i, 11);
    CommitT();
    CountGroup();
}

// Works in the item's own code instead of T, so the order matters: the item's features are moved
// up first, then the clause verb's positions 0 to 8 are laid over the start.
void Homonym::MakeParticipleVerbGroup() {
    KeepVerbVariants(context, I16(i));
    if (In(i, 1, "nq5mi"))
        SetVerbSlots(context, i, 36);
    char *code = CodeOf(context, i);
    if (code == nullptr)
        return;
    CodeKeepReadingV(code);
    // Position 3 is about to be overwritten by the clause verb's value, so the item's own is kept
    // in 10.
    code[10] = code[3];
    // Runs downwards because source and target overlap: code[18] must take code[11] before
    // code[11] takes code[4].
    for (int k = 20; k >= 11; --k)
        code[k] = code[k - 7];
    for (int k = 0; k < 9; ++k)
        if (C(*cv, k) != '\0')
            code[k] = C(*cv, k);
    if (code[26] != '6')
        code[26] = '0';
    if (!InSet(C(*cv, 26), " 0") && C(*cv, 26) != '\0' && i > 1 && Ok(i - 1) && Cls(i - 1) == 'c' &&
        C(i - 1, 4) == 'e')
        code[26] = '5';
    *cv = I16(i);
    CommitOwn();
    CountGroup();
    // Position 4 now holds the value copied from the clause verb, if it had one. 'i' and 'm' give
    // forms without an auxiliary; otherwise one is added, in form 11 if the copied position 3 is
    // 'p' and in form 3 if not.
    if (C(i, 4) == 'i') {
        SetVerbSlots(context, i, 11);
    } else if (C(i, 4) == 'm') {
        SetVerbSlots(context, i, 41);
        PutCode(context, i, 0, 'i');
    } else {
        Auxiliary(i, C(i, 3) == 'p' ? 11 : 3);
    }
}

// Looks at no neighbours: the class and the next three positions are fixed as "v3er", written
// after the merge so that merged features cannot replace them.
void Homonym::ReadAsPresentVerb() {
    *cv = I16(i);
    std::fill(T.begin(), T.end() - 1, ' ');
    std::memcpy(T.data(), DefaultCodeString(), 30);
    MergeItemFeatures(context, T.data(), i);
    T[10] = C(i, 3);
    KeepVerbVariants(context, I16(i));
    T[2] = 'e';
    T[3] = 'r';
    T[1] = '3';
    T[0] = 'v';
    CommitT();
    CountGroup();
}

void Homonym::RecordVerbCandidate() {
    if (C(i, 12) == 'f') {
        ReadAsNonVerb();
        return;
    }
    // The commit comes first because the length stored below is then the place of this item. Past
    // the capacity the count still rises, but no place is stored.
    CommitOwn();
    WalkState &walk = context.walk;
    walk.verbCandidateCount =
        I16(std::min<int>(walk.verbCandidateCount + 1, std::numeric_limits<std::int16_t>::max()));
    if (walk.verbCandidateCount <= kBoundaryCapacity)
        walk.verbCandidates[static_cast<std::size_t>(walk.verbCandidateCount)] =
            context.clause.sequenceLength;
}

} // namespace homonyms

// Works on a local copy of the clause verb, so the walk's own value is left as it was.
void ResolveXYZReading(TranslationContext &context, int i, char letter) {
    std::int16_t cv = context.walk.clauseVerbItem;
    homonyms::Homonym h(context, &cv, i, context.clause.clauseStartItem);
    h.ResolveReading(letter);
}

void HandleClassXYZ(TranslationContext &context, std::int16_t *clauseVerbItem, int i,
                    int clauseStart) {
    if (!Valid(context, i))
        return;
    homonyms::Homonym h(context, clauseVerbItem, i, clauseStart);
    const char own = h.Cls(i);
    int p = i - 1;
    if (h.Ok(p)) {
        if (h.Cls(p) == 'd') {
            if (h.C(p, 4) == 't' && !(p > 1 && h.In(p - 1, 0, "vi"))) {
                // An adverb of time right before: participle group or finite verb at once,
                // with the governor's code still blank.
                if (own == 'z')
                    h.ReadAsParticipleGroup();
                else
                    h.ReadAsFiniteVerb();
                return;
            }
            // A 'd' of these two subclasses skips the shortcuts in this block. Later, 'j' is still
            // stepped over, while '\xA1' stays as a possible governor.
            if (h.Sub(p) != 'j' && h.Sub(p) != '\xA1') {
                if (h.In(p, 4, "cvk") || h.Sub(p) == '1') {
                    if (own == 'z')
                        h.ResolveReading('a');
                    else
                        h.ReadAsNonVerb();
                    return;
                }
                p = i - 2;
            }
        } else if (h.Cls(p) == 'f' && p > 1 && h.Cls(p - 1) == 'c') {
            p = i - 2;
        }
    }
    // Kept to classes other than 'z', since DecideZ has a rule of its own for a governor coded
    // "cc" and must still see it.
    if (p > 0 && own != 'z' && h.Cls(p) == 'c' && h.Sub(p) == 'c')
        --p;
    if (p > 0 && h.Cls(p) == 'd' && h.Sub(p) != '\xA1')
        --p;
    // The item between is recoded as 'd' and passed over, which makes the 'j' before it the
    // governor.
    if (p > 0 && h.Sub(p) == kA8 && h.C(p, 4) == 's' && own == 'z' && h.Cls(p - 1) == 'j' &&
        h.Sub(p - 1) == kA8) {
        PutCode(context, p, 0, 'd');
        SelectVariantsByParadigm(context, p, 31001, 32001, ' ');
        --p;
    }
    if (p == clauseStart && own == 'z' && h.Cls(i + 1) == 'v' && h.Sub(i + 1) == '1') {
        h.ResolveReading('e');
        return;
    }
    // A 'd' enclosed in commas is passed over as a whole: with commas at 9 and 7 and the 'd' at 8,
    // the governor becomes item 6. The second case covers the same insertion when only the clause
    // start comes before the 'd'.
    if (p > 3 && h.Cls(p) == ',' && h.Cls(p - 1) == 'd' && h.Cls(p - 2) == ',')
        p -= 3;
    else if (p == clauseStart + 2 && h.Cls(p) == ',' && h.Cls(p - 1) == 'd')
        p = clauseStart;
    h.G = h.Cls(p) == '"' ? p - 1 : p;
    const char *gc = CodeOf(context, h.G);
    // The search can run back to item 0, whose code is then taken straight from the record. If no
    // code is found, GC keeps its blanks.
    if (h.G == 0 && context.sentenceItems != nullptr)
        gc = (*context.sentenceItems)[0].code;
    if (gc != nullptr)
        std::memcpy(h.GC.data(), gc, h.GC.size() - 1);
    if (own == 'z')
        h.DecideZ();
    else
        h.DecideXY();
}

// Returns the number of the item it turned into class 'i', or 0 if nothing was changed.
int ReadPlainVerbAfterAuxiliary(TranslationContext &context, int auxiliary) {
    const auto InSet = [](char c, const char *set) {
        return c != '\0' && std::strchr(set, c) != nullptr;
    };
    const char *aux = CodeOf(context, auxiliary);
    if (aux == nullptr || aux[0] != 'v' || !InSet(aux[1], "2345"))
        return 0;
    int k = auxiliary + 1;
    // At most two items are passed over: after an auxiliary at 3, with a pronoun at 4 and an 'f'
    // at 5, item 6 is tested. The loop stops early at the first item of another kind, which is
    // then tested itself.
    for (int skipped = 0; skipped < 2 && k < context.itemCount; ++skipped, ++k) {
        const char *between = CodeOf(context, k);
        if (between == nullptr)
            return 0;
        const bool subjectPronoun = between[0] == 'm' && InSet(between[5], "rm");
        if (!subjectPronoun && between[0] != 'f')
            break;
    }
    char *own = CodeOf(context, k);
    if (own == nullptr || own[0] != 'y' || own[3] != kE9)
        return 0;
    KeepVerbVariants(context, static_cast<std::int16_t>(k));
    own[0] = 'i';
    own[1] = '0';
    return k;
}

} // namespace efxlat
