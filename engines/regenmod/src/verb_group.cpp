// The driver of the verb groups of one sentence: for each verb-group mark it
// delimits the group's clause (its opening word, its end, a clause inserted
// between commas), finds the subject candidates before and after the verb
// and hands the positions to the modal and tense choice. Stretches without a
// verb group of their own get the complement steps only.
#include "verb_group.h"

#include "adverbials.h"
#include "item_services.h"
#include "order_services.h"
#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "subject_choice.h"
#include "subject_tests.h"
#include "verb_group_state.h"

#include <algorithm>
#include <cstring>

namespace regenmod {

namespace {

// Codes are compared one byte at a time, so each Cyrillic letter below is taken as its single byte
// in code page 866, the form in which the entries carry it.
constexpr char kOpening =
    static_cast<char>(platform::oem866("щ")[0]); // щ: an entry the walk starts after
constexpr char kRelative =
    static_cast<char>(platform::oem866("ч")[0]); // ч: a relative or question word
constexpr char kVerbal = static_cast<char>(platform::oem866("э")[0]);      // э: a verbal group
constexpr char kIntroducerA = static_cast<char>(platform::oem866("е")[0]); // е
constexpr char kIy = static_cast<char>(platform::oem866("й")[0]);          // й
constexpr char kI = static_cast<char>(platform::oem866("и")[0]);           // и
constexpr char kL = static_cast<char>(platform::oem866("л")[0]);           // л
constexpr char kNegated = static_cast<char>(platform::oem866("я")[0]);     // я
constexpr char kPassive = static_cast<char>(platform::oem866("ф")[0]);     // ф
constexpr char kParticipleCode[] = "n40000200000000000000000000000";

// Each group passes through at most a handful of stages; a group joined to
// the next or a clause opened after a comma takes one more round each.
constexpr int kStagesPerGroup = 24;

bool InSet(char c, const char *set) {
    return CharInSet(c, set) != 0;
}

// Index 0 holds a zero byte and the thirty code positions follow it, so position pos sits at index
// pos + 1. Code that indexes a level's arrays directly must add that one.
void ZeroCode(std::array<char, kOrderCodeSize> &code) {
    code.fill('0');
    code[0] = 0;
}

// A group without inserted clauses runs A, B, C, D, F, G, H, Done. ClauseStart may jump from A to
// C when no subject search is needed, E returns from an inserted clause to the outer one, and Done
// inside CommaAtClauseEnd means that the search goes on, not that the group is finished.
enum class Stage { A, B, C, D, E, F, G, H, Done };

// Holds the state the stages share. Level 1 is the outer clause and level 2 a clause inserted in
// it or following it after a comma; n picks the level the stages work on, g the current group and
// P the entry where the walk stands. A stage leaves its results in these fields and returns the
// next stage.
class Driver {
public:
    // The length is clamped to the capacity of the order list, so an entry number tested against
    // it can index that list.
    Driver(SynthesisContext &context, const VerbGroupSteps &groupSteps)
        : c(context), steps(groupSteps),
          length(std::clamp<int>(context.orderLength, 0, kOrderCapacity)) {
        ZeroCode(outCode);
    }

    void Run();

private:
    SynthesisContext &c;
    const VerbGroupSteps &steps;
    const int length;
    int markCount = 0;
    // Indexed by n directly, so element 0 is just a filler that keeps the numbering from one.
    std::array<VerbGroupLevel, 3> levels{}; // 1 and 2 used
    int P = 1;
    int g = 1;
    int n = 1;
    // The entries skipFirst..skipLast belong to an inserted clause, and the outer clause's
    // candidate search steps over them. Zero in skipFirst means there is nothing to skip.
    int skipFirst = 0;
    int skipLast = 0;
    int E = 0;
    // X and C outlive ClauseEndSearch: CommaAtClauseEnd moves X on past prepositions while C stays
    // on the comma, and BackFromInsertedClause takes X as the end of the skipped range.
    int X = 0;
    int C = 0;
    char passOn = ' ';
    // One buffer serves the calls for all groups of the sentence and is not cleared between them.
    std::array<char, kOrderCodeSize> outCode{};

    // The level is looked up at the time of the call. A reference taken before n changes still
    // means the old level, which is why stages that switch levels use L1 and L2 by name.
    VerbGroupLevel &L() { return levels[static_cast<std::size_t>(n)]; }
    VerbGroupLevel &L1() { return levels[1]; }
    VerbGroupLevel &L2() { return levels[2]; }

    char Pos(int k, int pos) const { return SentencePos(c, k, pos); }
    char Cls(int k) const { return Pos(k, rupair::kCodeClass); }
    // A write outside the sentence is dropped, so callers may pass a neighbour's number without
    // testing it first.
    void Set(int k, int pos, char value) {
        if (k >= 1 && k <= length)
            SetEntryPos(c, k, pos, value);
    }
    // Gives 0 for a group that does not exist, so after the last group Mark(g + 1) - 1 would be
    // -1; callers test IsLastGroup or clamp before relying on it.
    int Mark(int group) const {
        return group >= 1 && group <= markCount ? c.verbGroupMarks[static_cast<std::size_t>(group)]
                                                : 0;
    }
    bool IsLastGroup() const { return g >= markCount; }

    // The code of an entry into a level's 31-byte code; past the sentence
    // the end entry's thirty '0'.
    void CopyCode(std::array<char, kOrderCodeSize> &target, int k) const {
        ZeroCode(target);
        for (int pos = 0; pos < kOrderCodeSize - 1; ++pos)
            target[static_cast<std::size_t>(pos + 1)] = Pos(k, pos);
    }

    bool IsNominal(int k) const { return Cls(k) == 'n' || Cls(k) == 'm'; }
    // A noun entry can carry the comma itself at position 13 and then counts as one, so a comma
    // found this way is not always an entry of its own.
    bool IsComma(int k) const { return Cls(k) == ',' || (Cls(k) == 'n' && Pos(k, 13) == ','); }
    bool IsVerb(int k) const { return Cls(k) == 'v' || Cls(k) == kVerbal; }
    // The 'q' is looked for at position 5 for the classes 'a' and 'm' and at position 25 for
    // nouns. The class may come from position 0 or from the class character, so an entry rewritten
    // to another class can still pass.
    bool IsQNominal(int k) const {
        const char c0 = Cls(k);
        const char c27 = Pos(k, rupair::kCodeClassCharacter);
        if (Pos(k, 5) == 'q' && (c0 == 'a' || c0 == 'm' || c27 == 'a' || c27 == 'm'))
            return true;
        return (c0 == 'n' || c27 == 'n') && Pos(k, 25) == 'q';
    }
    bool Agrees(int k, char caseLetter, int mode) const {
        return k >= 1 && k <= length && EntryAgrees(c, k, caseLetter, mode);
    }
    bool AgreesWithGroup(int k) { return AgreesWithVerbGroup(c, L().groupCode.data(), k) != 0; }
    bool IsSubjectCase(char letter) const { return IsSubjectCaseLetter(c, letter) != 0; }

    // Code predicates on a level's group code.
    char G(int pos) const {
        // Reads the level chosen by n, not the level a method was given, so n has to be right
        // before the predicates below are used.
        return CodePos(levels[static_cast<std::size_t>(n)].groupCode.data(), pos);
    }
    bool GovernsNoAccusative() const { return !InSet(G(6), "4fa"); }
    // A genitive can be the subject in two cases: position 5 of the group is 'и', or the group is
    // negated and has 'b' at position 5 or 'и' or 'й' at position 7.
    bool AllowsGenitiveSubject() const {
        return G(5) == kI || (G(13) == kNegated && (G(5) == 'b' || G(7) == kI || G(7) == kIy));
    }
    // A form that reads as the genitive, also one whose case letter is the genitive singular
    // and the nominative plural of an animate feminine noun ('i', «собаки», «сестры»), which
    // the agreement table reads as a nominative only.
    bool ReadsAsGenitive(int k) const {
        return Agrees(k, '2', 2) || Pos(k, rupair::kCodeFeature) == 'i';
    }
    bool HasPassiveLikeVoice() const { return G(15) == kPassive || G(15) == 'e'; }
    bool HasModalLetterMOrB(int k) const {
        return Pos(k, 5) == 'm' || (Pos(k, 5) == 'b' && Pos(k, 2) != 'p');
    }
    bool IsXwliMarked(int k) const { return InSet(Pos(k, 10), "xwli"); }

    bool AdjustTimeNounNearAdverb(int k);
    bool MoveEntriesAfter(int start, int first, int last);
    void Load(VerbGroupLevel &level, int m);
    void FreshLevel(VerbGroupLevel &level, int group, int first);
    void TakeLeadingSubject(VerbGroupLevel &level);
    void AgreeingCandidate(int k);
    void Choose(VerbGroupLevel &level);
    void FindAfterVerb(VerbGroupLevel &level);
    void CompleteStretch(int first, int last, int subjectEntry, char mode);

    Stage ClauseStart();
    void LeadingSubjectTest();
    void InsertedClauseSearch();
    Stage CandidateSearch();
    Stage ClauseEndBound();
    Stage ClauseEndSearch();
    Stage EndBeyondBound();
    Stage CommaAtClauseEnd();
    Stage BackFromInsertedClause();
    Stage ClauseEnd();
    Stage VerbGroup();
    Stage BackToLevel1();
};

// True tells the caller that the noun is a time expression and should not be taken as subject by
// plain agreement. That holds even when nothing is written: a following adverb with 'b' at
// position 5 gives true and leaves the noun's code alone.
bool Driver::AdjustTimeNounNearAdverb(int k) {
    if (!IsTimeNoun(Pos(k, 5)) || k < 1 || k > length)
        return false;
    const bool after = Cls(k + 1) == 'd' && InSet(Pos(k + 1, 5), "4b");
    const bool before =
        k > 1 && Cls(k - 1) == 'd' &&
        (Pos(k - 1, rupair::kCodeFeature) == static_cast<char>(platform::oem866("ж")[0]) ||
         Pos(k - 1, rupair::kCodeFeature) == static_cast<char>(platform::oem866("щ")[0]) ||
         Pos(k - 1, 5) == '4');
    if (!after && !before)
        return false;
    // A 't' already at position 10 is kept, here and below; other values give way to 'a'.
    if ((Pos(k + 1, 5) == '4' || Pos(k - 1, 5) == '4') && Pos(k, 10) != 't')
        Set(k, 10, 'a');
    if (k > 1 && Pos(k - 1, rupair::kCodeFeature) == static_cast<char>(platform::oem866("ж")[0])) {
        ReplaceItemText(c, LastItemOf(c, k - 1), "#");
        if (Pos(k, 10) != 't')
            Set(k, 10, 'a');
    }
    return true;
}

// Entries start..first-1 go behind entry last; true when they moved. A
// refused move leaves the order list as it was, the capital mark of entry
// start too.
bool Driver::MoveEntriesAfter(int start, int first, int last) {
    // Entry start ends up at position last when the move is made: with start 4, first 5 and last
    // 6, the order 4, 5, 6 becomes 5, 6, 4. A caller holding a mark on the moved entry has to
    // update it itself.
    if (start < 1 || start > length)
        return false;
    auto &code = c.orderCodes[static_cast<std::size_t>(start)];
    const char capital = code[rupair::SlotByte(rupair::kCodeCaseMark)];
    if (SwapOrderBlocks(c, start, first, last, c.sentenceStart) != 0)
        return true;
    code[rupair::SlotByte(rupair::kCodeCaseMark)] = capital;
    return false;
}

// The code is copied first because ResolveModalInfinitive works on the copy and can move the last
// verb entry past m. The entry's own code is not written here, so the level's copy and the entry
// may differ from then on.
void Driver::Load(VerbGroupLevel &level, int m) {
    int last = m;
    CopyCode(level.groupCode, m);
    ResolveModalInfinitive(c, level.groupCode.data(), &last, m);
    level.lastVerbEntry = static_cast<std::int16_t>(std::clamp(last, 0, length));
}

// Leaves groupCode, lastVerbEntry and searchLast as they were, so Load and a new searchLast have
// to follow. It also clears the introducer code, so that code must be copied in afterwards.
void Driver::FreshLevel(VerbGroupLevel &level, int group, int first) {
    level.group = static_cast<std::int16_t>(group);
    level.clauseFirst = level.candidate1 = level.searchFirst = static_cast<std::int16_t>(first);
    level.candidate2 = level.candidate1End = level.placeAfter = level.clauseLast = 0;
    level.mark1 = level.mark2 = level.mode = ' ';
    ZeroCode(level.introducerCode);
}

// Stepping P past the subject makes the later candidate range start behind it, since ClauseStart
// sets searchFirst from P after this.
void Driver::TakeLeadingSubject(VerbGroupLevel &level) {
    level.candidate1 = static_cast<std::int16_t>(P);
    ++P;
    level.mark1 = kSubjectMark;
}

// An agreeing noun becomes candidate1: the subject when the group governs
// no accusative, else a candidate only.
void Driver::AgreeingCandidate(int k) {
    // P stays on the noun here, unlike in TakeLeadingSubject. With an 'o' mark CandidateSearch
    // still runs and can replace the candidate by one nearer the verb.
    L().candidate1 = static_cast<std::int16_t>(k);
    if (GovernsNoAccusative()) {
        L().mark1 = kSubjectMark;
        Set(k, rupair::kCodeFeature, '1');
    } else {
        L().mark1 = 'o';
    }
}

// Every position handed on lies within the order list and its end entry.
void Driver::Choose(VerbGroupLevel &level) {
    // The upper limit is length + 1 because candidate2 may name the end entry when the verb stands
    // last in the sentence.
    auto at = [&](int k) { return static_cast<std::int16_t>(std::clamp(k, 0, length + 1)); };
    ModalTenseCall call;
    call.sentenceStart = c.sentenceStart;
    call.outCode = outCode.data();
    call.groupCode = level.groupCode.data();
    call.lastVerbEntry = at(level.lastVerbEntry);
    // The first verb entry comes from the group's mark and the last from the level, so a modal
    // with its infinitive, or "be" joined to its participle, is handed on as a span.
    call.firstVerbEntry = at(Mark(level.group));
    call.clauseFirst = at(level.clauseFirst);
    call.candidate1 = at(level.candidate1);
    call.candidate2 = at(level.candidate2);
    call.candidate1End = at(level.candidate1End);
    call.clauseLast = at(level.clauseLast);
    call.placeAfter = at(level.placeAfter);
    call.searchLast = at(level.searchLast);
    call.searchFirst = at(level.searchFirst);
    call.skipFirst = at(skipFirst);
    call.skipLast = at(skipLast);
    call.mode = level.mode;
    call.mark1 = level.mark1;
    call.mark2 = level.mark2;
    call.introducerCode = level.introducerCode.data();
    call.passOn = passOn;
    if (steps.chooseModalAndTense != nullptr)
        steps.chooseModalAndTense(c, call);
}

void Driver::FindAfterVerb(VerbGroupLevel &level) {
    int placeAfter = level.placeAfter;
    int candidate2 = level.candidate2;
    FindSubjectAfterVerb(c, level.groupCode.data(), level.lastVerbEntry, level.clauseLast,
                         level.mode, placeAfter, candidate2, level.mark2);
    level.placeAfter = static_cast<std::int16_t>(std::clamp(placeAfter, 0, length));
    level.candidate2 = static_cast<std::int16_t>(std::clamp(candidate2, 0, length + 1));
}

void Driver::CompleteStretch(int first, int last, int subjectEntry, char mode) {
    // Without a step of its own the stretch goes to the built-in CompleteWithoutVerb, whereas a
    // null modal and tense step is simply left out.
    auto complete =
        steps.completeWithoutVerb != nullptr ? steps.completeWithoutVerb : CompleteWithoutVerb;
    complete(c, std::clamp(first, 0, length), std::clamp(last, 0, length), skipFirst, skipLast,
             subjectEntry, passOn, mode);
}

// Opens the clause of group g at P. It passes the opening words in a fixed order (adverb,
// conjunction, adverb, comma, relative or question word, 't' entry) and then lets the class of the
// next entry decide whether a subject search is needed before the verb.
Stage Driver::ClauseStart() {
    n = 1;
    VerbGroupLevel &l = L1();
    FreshLevel(l, g, P);
    skipFirst = skipLast = 0;
    // Passes one entry per call. An adverb with '2' at position 6 is left in place, because
    // CandidateSearch looks for it before a noun to test that noun for the genitive.
    auto passAdverb = [&] {
        if ((Cls(P) == 'd' && Pos(P, 6) != '2') || Cls(P) == 't')
            ++P;
    };
    passAdverb();
    if (Cls(P) == 'c') {
        CopyCode(l.introducerCode, P);
        ++P;
    }
    passAdverb();
    if (Cls(P) == ',')
        ++P;
    const int mark = Mark(g);
    // This introducer replaces the code of a conjunction copied just above, so later steps see the
    // word nearest to the clause.
    if (Cls(P) == 'j' || Cls(P) == kRelative) {
        CopyCode(l.introducerCode, P);
        l.mode = Pos(P, 3) == 'b' ? 'l' : 'j';
        // A relative word standing right before its verb leaves no room for another subject, so
        // the search is skipped and the clause's first entry stays as the candidate with an 'o'
        // mark.
        if (Cls(P) == kRelative && Pos(P, 3) != 'b' && P + 1 == mark &&
            (Pos(mark, 3) == 'e' || Pos(mark, 3) == 'n')) {
            l.mark1 = 'o';
            Load(l, mark);
            l.searchLast = static_cast<std::int16_t>(mark - 1);
            return Stage::C;
        }
        ++P;
    }
    if (Cls(P) == 't')
        ++P;
    // The infinitive is looked for two or three entries on. With the verb at 4 and the infinitive
    // at 7, entries 5 and 6 move ahead, the verb lands at 6 and the group's mark becomes 6, that
    // is k - 1. An infinitive with 'j' as its feature blocks the move.
    if (l.mode == 'l' && Cls(P) == 'v' && (HasModalLetterMOrB(P) || IsXwliMarked(P))) {
        int k = 0;
        if (Cls(P + 2) == 'i')
            k = P + 2;
        else if (Cls(P + 3) == 'i')
            k = P + 3;
        // The verb goes behind what stands before its infinitive; when the
        // move is refused the mark stays where the verb still is.
        if (k != 0 && Pos(k, rupair::kCodeFeature) != 'j' && MoveEntriesAfter(P, P + 1, k - 1))
            c.verbGroupMarks[static_cast<std::size_t>(g)] = static_cast<std::int16_t>(k - 1);
    }
    // The mark is read again instead of using the local copy, since the move above may have
    // changed it.
    Load(l, Mark(g));
    l.searchLast = static_cast<std::int16_t>(Mark(g) - 1);
    const char cls = Cls(P);
    if (cls == 'v' && Pos(P, rupair::kCodeFeature) == 'f') {
        l.mode = 'f';
        return Stage::C;
    }
    // A verb at the head of the clause means that no subject precedes it. With a passive-like
    // voice the clause goes on to the subject tests instead.
    if ((cls == 'v' || cls == kVerbal) && !HasPassiveLikeVoice()) {
        if (l.mode != 'l' && l.mode != 'j')
            l.mode = 'v';
        return Stage::C;
    }
    if (cls == 'i') {
        l.mode = 'i';
        return Stage::C;
    }
    // Must run before searchFirst is set, because it can move P past a leading subject.
    LeadingSubjectTest();
    l.searchFirst = static_cast<std::int16_t>(P);
    l.searchLast = static_cast<std::int16_t>(Mark(g) - 1);
    // An inserted clause takes over this group's verb and leaves the next one to the outer clause,
    // so there has to be a next group.
    if (!IsLastGroup())
        InsertedClauseSearch();
    return Stage::B;
}

// Tries the entry at P as subject before the wider search. A firm subject gets the subject mark,
// which lets CandidateSearch return at once on level 1; a weaker candidate gets 'o' and can still
// be replaced.
void Driver::LeadingSubjectTest() {
    VerbGroupLevel &l = L1();
    const char cls = Cls(P);
    const char p1 = Pos(P, rupair::kCodeFeature);
    if ((cls == 'm' || cls == 'n') && p1 == '1' && AgreesWithGroup(P)) {
        TakeLeadingSubject(l);
        return;
    }
    // A genitive pronoun before the negated «есть» is its subject too («Его нет дома.»).
    const bool pronounOfNegatedEst = cls == 'm' && G(7) == kIy && G(13) == kNegated;
    // A noun behind an entry of class 'p', 'i' or 'g' is taken as governed by it and cannot be the
    // subject.
    if ((cls != 'n' && !pronounOfNegatedEst) || (P > 1 && InSet(Cls(P - 1), "pig")))
        return;
    if (ReadsAsGenitive(P) && AllowsGenitiveSubject()) {
        // The genitive is the candidate too: after an introducer («Сегодня брата нет дома.»)
        // the level's first entry is the introducer, which would otherwise stand as the
        // subject (at the first entry the two are the same).
        l.candidate1 = static_cast<std::int16_t>(P);
        l.mark1 = kSubjectMark;
        // The genitive is rewritten as '1', so steps that read the feature later treat the entry
        // as a nominative.
        Set(P, rupair::kCodeFeature, '1');
        return;
    }
    if (P == 1) {
        if (!IsSubjectCase(p1) || AdjustTimeNounNearAdverb(P))
            return;
        // A noun followed by a comma and a 'q' word, as in entries 1, 2, 3, is marked as a noun
        // and gets no candidate here.
        if (P + 2 < length && Cls(P + 1) == ',' && IsQNominal(P + 2) && p1 == kL &&
            InSet(Pos(P + 2, 3), "pr"))
            MarkOrderEntryNoun(c, P);
        else if (AgreesWithGroup(P))
            AgreeingCandidate(P);
        return;
    }
    // Past the first entry an undecided case '0' is accepted too, while at entry 1 it has to be a
    // subject case letter.
    if ((!IsSubjectCase(p1) && p1 != '0') || AdjustTimeNounNearAdverb(P)) {
        // After an adverb with '2' at position 6 the noun may be a genitive that still serves as
        // subject. If it does not agree as a genitive, the adverb's alternatives are filtered by
        // '$' instead. A 'p' entry before the adverb rules out both.
        if (Cls(P - 1) == 'd' && Pos(P - 1, 6) == '2' && Pos(P - 1, 7) != 'c' &&
            (P < 3 || Cls(P - 2) != 'p')) {
            if (Agrees(P, '2', 2))
                AgreeingCandidate(P);
            else
                FilterGroupsByMarker(c, 1, '$', LastItemOf(c, P - 1));
        }
    } else if (AgreesWithGroup(P)) {
        AgreeingCandidate(P);
    }
}

// Looks backwards from the verb for a clause opened between the outer clause's start and this
// verb, so the opening nearest the verb wins. With verbs at 5 and 8 and a comma before a 'j' entry
// at 3, level 2 takes the verb at 5 from entry 4 on, and level 1 waits for the verb at 8.
void Driver::InsertedClauseSearch() {
    VerbGroupLevel &l1 = L1();
    VerbGroupLevel &l2 = L2();
    for (int x = l1.searchLast; x >= l1.searchFirst && x >= 1; --x) {
        const bool opens =
            IsComma(x) &&
            (Cls(x + 1) == 'j' || (Cls(x + 1) != 'p' && (IsQNominal(x + 1) || Cls(x + 1) == 'i')) ||
             (Cls(x + 1) == 'p' && x + 2 <= length && IsQNominal(x + 2)));
        // The second way in needs no comma: the group's own entry is an infinitive with feature
        // 'j' and no verb follows it.
        const bool infinitive = x == l1.searchLast && Cls(x + 1) == 'i' &&
                                Pos(x + 1, rupair::kCodeFeature) == 'j' && !IsVerb(x + 2);
        if (!opens && !infinitive)
            continue;
        const int end = opens ? x - 1 : (Cls(x) == 'j' ? x : x + 1);
        l1.candidate1End = static_cast<std::int16_t>(end);
        // Level 2 has to take the group's data before Load overwrites level 1 with the next group.
        // g itself stays on the inserted clause's group and moves on when that clause is finished.
        l2.group = l1.group;
        l2.lastVerbEntry = l1.lastVerbEntry;
        l2.groupCode = l1.groupCode;
        l1.group = static_cast<std::int16_t>(g + 1);
        Load(l1, Mark(g + 1));
        skipFirst = skipLast = 0;
        n = 2;
        CopyCode(l2.introducerCode, x + 1);
        l2.mark1 = l2.mark2 = ' ';
        if (opens) {
            l2.mode = CodePos(l2.groupCode.data(), rupair::kCodeClass) == 'i' ? 'i' : 'j';
            if (Pos(x + 1, 7) == 'b')
                l2.mode = 'l';
            l2.candidate1 = l2.clauseFirst = l2.searchFirst = static_cast<std::int16_t>(x + 1);
        } else {
            l2.mode = 'i';
            l2.candidate1 = l2.clauseFirst = static_cast<std::int16_t>(end);
            l2.searchFirst = static_cast<std::int16_t>(end - 1);
        }
        l2.candidate2 = l2.candidate1End = l2.placeAfter = l2.clauseLast = 0;
        l2.searchLast = l1.searchLast;
        return;
    }
}

// Searches from the verb back to the clause start, so the nearest fitting entry is taken. It
// continues to the end bound whether or not a candidate was found; without one, ClauseEnd can
// still look behind the verb.
Stage Driver::CandidateSearch() {
    VerbGroupLevel &l = L();
    if (n == 1 && l.mark1 == kSubjectMark)
        return Stage::C;
    if (n == 1 && l.mark2 == kSubjectMark)
        return Stage::D;
    const int mark = Mark(l.group);
    for (int x = std::min<int>(l.searchLast, length); x >= l.searchFirst && x >= 1; --x) {
        if (skipFirst > 0 && x >= skipFirst && x <= skipLast)
            continue;
        const char cls = Cls(x);
        const char p1 = Pos(x, rupair::kCodeFeature);
        // The feature becomes '1' for a subject, but 'v' when the group can govern an accusative,
        // because the noun may then turn out to be the object.
        auto agreeing = [&] {
            l.candidate1 = static_cast<std::int16_t>(x);
            l.candidate1End = static_cast<std::int16_t>(mark - 1);
            const bool subject = GovernsNoAccusative();
            l.mark1 = subject ? kSubjectMark : 'o';
            Set(x, rupair::kCodeFeature, subject ? '1' : 'v');
        };
        if (cls == 'n' || cls == 'm') {
            if (p1 == '1' && AgreesWithGroup(x)) {
                l.candidate1 = static_cast<std::int16_t>(x);
                l.candidate1End = static_cast<std::int16_t>(mark - 1);
                l.mark1 = kSubjectMark;
                break;
            }
            if (x != 1 && InSet(Cls(x - 1), "pig"))
                continue;
            if (ReadsAsGenitive(x) && AllowsGenitiveSubject()) {
                Set(x, rupair::kCodeFeature, '1');
                l.candidate1 = static_cast<std::int16_t>(x);
                l.candidate1End = static_cast<std::int16_t>(mark - 1);
                l.mark1 = kSubjectMark;
                break;
            }
            const bool otherCase = !IsSubjectCase(p1) && p1 != '0';
            const bool adjusted = !otherCase && AdjustTimeNounNearAdverb(x);
            // A time noun that was adjusted next to an adverb is handled like a noun in another
            // case, so plain agreement cannot make it the subject.
            if (otherCase || adjusted) {
                if (Cls(x - 1) == 'd' && Pos(x - 1, 6) == '2' && Pos(x - 1, 7) != 'c' &&
                    !(x >= 3 && Cls(x - 2) == 'p')) {
                    if (Agrees(x, '2', 2)) {
                        agreeing();
                        break;
                    }
                    FilterGroupsByMarker(c, 1, '$', LastItemOf(c, x - 1));
                }
            } else if (AgreesWithGroup(x)) {
                agreeing();
                break;
            }
        } else if (IsQNominal(x) && (x == 1 || Cls(x - 1) == ',')) {
            if (p1 == '1') {
                l.candidate1 = static_cast<std::int16_t>(x);
                l.candidate1End = static_cast<std::int16_t>(mark);
                l.mark1 = kSubjectMark;
                l.mode = 'k';
                break;
            }
            if (p1 != 'x' && p1 != 'v') {
                if (Agrees(x, '2', 2) && AllowsGenitiveSubject()) {
                    l.mark1 = kSubjectMark;
                    Set(x, rupair::kCodeFeature, '1');
                } else {
                    l.mode = 'j';
                }
                break;
            }
            // The case letters 'x' and 'v' leave the reading open. The word is kept as candidate,
            // and the search stops only if it agrees with the group; otherwise an entry further
            // left may still replace it.
            l.candidate1 = static_cast<std::int16_t>(x);
            l.candidate1End = static_cast<std::int16_t>(mark - 1);
            l.mode = 'j';
            if (AgreesWithGroup(x)) {
                l.mark1 = 'o';
                l.mode = 'k';
                if (HasPassiveLikeVoice() && GovernsNoAccusative())
                    l.mark1 = kSubjectMark;
                break;
            }
        } else if (cls == kRelative) {
            l.candidate1 = static_cast<std::int16_t>(x);
            l.candidate1End = static_cast<std::int16_t>(mark);
            l.mode = 'j';
            l.mark1 = 'o';
            // A relative word right before the verb ends the search; one further away stays as a
            // fallback while the entries before it are tested.
            if (x + 1 == mark)
                break;
        }
    }
    return Stage::C;
}

Stage Driver::ClauseEndBound() {
    VerbGroupLevel &l = L();
    if (IsLastGroup()) {
        l.clauseLast = static_cast<std::int16_t>(length);
        E = length;
    } else {
        // E is the last entry this clause can reach: with the next verb at 9 and a conjunction at
        // 8 it becomes 7.
        E = Mark(g + 1) - 1;
        if (Cls(E) == 'c')
            --E;
    }
    // A zero candidate2 means not yet set. The joining of "be" with its participle resets it to
    // zero so that it is worked out again here from the new last verb entry.
    if (l.candidate2 == 0)
        l.candidate2 = static_cast<std::int16_t>(std::min(l.lastVerbEntry + 1, length + 1));
    P = l.placeAfter != 0 ? l.placeAfter + 1 : l.candidate2;
    if (P > length)
        P = length;
    return Stage::D;
}

Stage Driver::ClauseEndSearch() {
    if (IsLastGroup()) {
        L().clauseLast = static_cast<std::int16_t>(length);
        return Stage::F;
    }
    // Each round moves X on by at least one; past E the search ends.
    for (X = std::max(P, 0); X <= length + 1; ++X) {
        if (X > E)
            return EndBeyondBound();
        if (!IsComma(X)) {
            // An entry with ',' at position 9 has its comma built in, so the clause ends before
            // the entry itself and no comma entry is needed.
            if ((Cls(X) == 'j' || Cls(X) == kRelative) && Pos(X, 9) == ',') {
                L().clauseLast = static_cast<std::int16_t>(X - 1);
                return Stage::F;
            }
            continue;
        }
        // C keeps the comma's place because X steps over an adverb behind it, and the clause must
        // end at the comma.
        C = X;
        if (Cls(X + 1) == 'd')
            ++X;
        if (Cls(X + 1) == 'j' || Cls(X + 1) == 'c' || Cls(X + 1) == kRelative ||
            (Cls(X + 1) == 'v' && Pos(X + 1, rupair::kCodeFeature) == 'f')) {
            L().clauseLast = static_cast<std::int16_t>(C);
            return Stage::F;
        }
        const Stage next = CommaAtClauseEnd();
        if (next != Stage::Done)
            return next;
    }
    return EndBeyondBound();
}

// The clause end after the last entry before the next group's verb.
Stage Driver::EndBeyondBound() {
    VerbGroupLevel &l = L();
    const int next = Mark(g + 1);
    auto endAt = [&](int k) {
        l.clauseLast = static_cast<std::int16_t>(Cls(k) == 'c' ? k - 1 : k);
        return Stage::F;
    };
    if (E < length && Cls(E + 1) == 'i' && Pos(E + 1, rupair::kCodeFeature) == 'j')
        return endAt(E);
    int comma = 0;
    // Walking back from the next verb, the first comma met is remembered, but a comma right before
    // a conjunction replaces it and ends the loop. With commas at 5 and 8 and a conjunction at 6,
    // the clause ends at 5.
    for (int k = next - 1; k >= l.candidate2 && k >= 1; --k) {
        if (IsComma(k) && Cls(k + 1) == 'c') {
            comma = k;
            break;
        }
        if (IsComma(k) && comma == 0)
            comma = k;
    }
    if (comma != 0) {
        l.clauseLast = static_cast<std::int16_t>(comma);
        return Stage::F;
    }
    if (E < length && l.mode == 'i')
        return endAt(E);
    for (int k = next - 1; k >= l.candidate2 && k >= 1; --k) {
        if (Cls(k) == 'c' || Cls(k) == 'j' || Cls(k) == kRelative) {
            l.clauseLast = static_cast<std::int16_t>(k - 1);
            return Stage::F;
        }
    }
    if (G(5) == 'b' && g + 1 <= markCount && Pos(next, 4) == 'e' && Pos(next, 2) == 'r' &&
        next - l.lastVerbEntry < 4) {
        // The next group's verb completes this one ("be" with its participle).
        auto &code = l.groupCode;
        // The two groups become one: lastVerbEntry moves to the participle, while the level's
        // group number still points to the first verb.
        l.lastVerbEntry = static_cast<std::int16_t>(next);
        for (int pos = 4; pos <= 12; ++pos)
            code[static_cast<std::size_t>(pos + 1)] = Pos(next, pos);
        // Written only when the next verb is negated, so a negation already on "be" is kept.
        if (Pos(next, 13) == kNegated)
            code[14] = kNegated;
        code[15] = Pos(next, 14);
        code[19] = code[8] == 's' ? 's' : '0';
        // Index 5 is position 4, which the test above required to be 'e' and the loop copied;
        // storing it at position 15 makes HasPassiveLikeVoice true for the joined group.
        code[16] = code[5];
        code[17] = 'b';
        // The joined group must not get a clause of its own, so g passes it before the end bound
        // is worked out again.
        ++g;
        l.candidate2 = 0;
        return Stage::C;
    }
    for (int k = next - 1; k >= l.candidate2 + 1 && k >= 2; --k) {
        if (Cls(k) == 'i' && Cls(k - 1) == 'n' && Pos(k - 1, 4) == 'i') {
            l.clauseLast = static_cast<std::int16_t>(k - 1);
            return Stage::F;
        }
    }
    return endAt(E);
}

// A comma at X (C the comma entry): what follows it decides whether the
// clause ends there, opens a following clause, or the search goes on
// (Stage::Done).
Stage Driver::CommaAtClauseEnd() {
    // Only prepositions are stepped over, so that the word behind them decides. A 'q' word, a
    // verb, an infinitive or a nominative settles the matter; other classes let the search
    // continue.
    for (; X <= length; ++X) {
        const char next = Cls(X + 1);
        if (IsQNominal(X + 1)) {
            if (n == 2) {
                L().clauseLast = static_cast<std::int16_t>(C);
                return Stage::F;
            }
            VerbGroupLevel &l1 = L1();
            // Zero leaves the outer clause's end open: it already has what it needs, and
            // BackToLevel1 closes it just before the new clause. Otherwise the clause ends at the
            // comma and its subject is looked for behind the verb now, before level 2 takes over.
            if (l1.mark1 == kSubjectMark || l1.mode == 'i') {
                l1.clauseLast = 0;
            } else {
                l1.clauseLast = static_cast<std::int16_t>(C);
                FindAfterVerb(l1);
            }
            skipFirst = skipLast = 0;
            ++g;
            n = 2;
            VerbGroupLevel &l2 = L2();
            FreshLevel(l2, g, C + 1);
            Load(l2, Mark(g));
            // Set after FreshLevel, which would have put it one entry later, and so the range
            // starts at the comma itself.
            l2.searchFirst = static_cast<std::int16_t>(C);
            l2.searchLast = static_cast<std::int16_t>(Mark(g) - 1);
            l2.mode = 'j';
            CopyCode(l2.introducerCode, C + 1);
            return Stage::B;
        }
        if (next == 'v' || next == kVerbal || next == 'i' ||
            ((next == 'n' || next == 'm') && Pos(X + 1, rupair::kCodeFeature) == '1'))
            break;
        if (next != 'p')
            return Stage::Done;
    }
    if (X > length)
        return Stage::Done;
    // The inserted clause is complete at this comma, so its choice is made here, and stage E
    // resumes the outer clause without passing through ClauseEnd.
    if (n == 2) {
        VerbGroupLevel &l2 = L2();
        l2.clauseLast = static_cast<std::int16_t>(C);
        if (l2.mark1 != kSubjectMark && l2.mode != 'i')
            FindAfterVerb(l2);
        Choose(l2);
        return Stage::E;
    }
    VerbGroupLevel &l1 = L1();
    l1.clauseLast = static_cast<std::int16_t>(C);
    if (X + 2 < length && Pos(X + 2, 7) == 'b') {
        if (Pos(X + 1, 6) == '4') {
            // A verb governing the accusative before an entry marked 'b'
            // becomes a participle noun, and its group is passed over.
            PairTriple *pair = ItemPair(c, LastItemOf(c, X + 1), 1);
            if (pair != nullptr)
                pair->form = 6;
            const int participle = X + 1;
            // X moves past the rewritten entry and the one marked 'b', and the loop in
            // ClauseEndSearch goes on from there.
            X += 3;
            ++g;
            if (participle <= length)
                std::memcpy(c.orderCodes[static_cast<std::size_t>(participle)].data() + 1,
                            kParticipleCode, kOrderCodeSize - 1);
            // With a group still to come the clause end is undecided again; after the last one the
            // clause runs to the end of the sentence and goes straight to the choice.
            if (g < markCount) {
                l1.clauseLast = 0;
                return Stage::Done;
            }
            l1.clauseLast = static_cast<std::int16_t>(length);
            return Stage::G;
        }
        // The entry after the comma goes behind the next one; the next
        // group's mark follows its verb only when the move was made.
        if (MoveEntriesAfter(X + 1, X + 2, X + 2) && g + 1 <= markCount && Mark(g + 1) < length)
            ++c.verbGroupMarks[static_cast<std::size_t>(g + 1)];
    }
    return Stage::F;
}

Stage Driver::BackFromInsertedClause() {
    VerbGroupLevel &l1 = L1();
    VerbGroupLevel &l2 = L2();
    skipFirst = l2.clauseFirst;
    skipLast = X;
    n = 1;
    // A nonzero candidate2 shows that the outer verb came before the inserted clause, so its
    // clause is chosen now and level 1 starts afresh for the next group. Zero means that its verb
    // is still ahead.
    if (l1.candidate2 != 0) {
        C = l2.clauseLast;
        Choose(l1);
        const char mode = l1.mode;
        const std::int16_t searchFirst = l1.searchFirst;
        FreshLevel(l1, l1.group, C);
        l1.mode = mode;
        l1.searchFirst = searchFirst;
        skipFirst = skipLast = 0;
        if (!IsLastGroup()) {
            ++g;
            l1.group = static_cast<std::int16_t>(g);
            Load(l1, Mark(g));
            l1.searchFirst = static_cast<std::int16_t>(C);
            l1.searchLast = static_cast<std::int16_t>(Mark(g) - 1);
        }
        return Stage::B;
    }
    // InsertedClauseSearch already gave level 1 the next group, so only the search range is set
    // here and g catches up with it.
    l1.searchLast = static_cast<std::int16_t>(Mark(l1.group) - 1);
    ++g;
    return l1.mark1 == kSubjectMark ? Stage::C : Stage::B;
}

Stage Driver::ClauseEnd() {
    VerbGroupLevel &l = L();
    const char last = Cls(l.clauseLast);
    // Removes a single closing punctuation entry, so that the complement steps do not get it as
    // part of the clause.
    if (last == ',' || last == '(' || last == ')')
        --l.clauseLast;
    if (l.mark1 != kSubjectMark && l.mode != 'i' && G(6) != '1')
        FindAfterVerb(l);
    const int mark = Mark(l.group);
    // A subject that stands after an inserted clause, right before its verb.
    if (l.mark1 == ' ' && l.mark2 == ' ' && skipFirst > 0 && skipLast < mark &&
        IsNominal(mark - 1) && !InSet(Cls(mark - 2), "pig") &&
        IsSubjectCase(Pos(mark - 1, rupair::kCodeFeature)) && AgreesWithGroup(mark - 1)) {
        l.mark1 = kSubjectMark;
        l.candidate1 = l.candidate1End = static_cast<std::int16_t>(mark - 1);
    }
    return Stage::G;
}

Stage Driver::VerbGroup() {
    VerbGroupLevel &l = L();
    Choose(l);
    // The walk resumes behind this clause. The choice comes first because it still belongs to the
    // finished clause, while P and passOn already prepare the next one.
    P = l.clauseLast + 1;
    if (Cls(P) == ',')
        ++P;
    if (CodePos(l.introducerCode.data(), rupair::kCodeClass) == 'j' &&
        CodePos(l.introducerCode.data(), 8) == kIntroducerA)
        passOn = 'i';
    else if (l.mode != 'i')
        passOn = ' ';
    // Marks the introducer of the next clause according to what it refers back to: P - 2 is the
    // last word before the comma that was just passed.
    if (Cls(P) == 'j' && (Pos(P, 8) == 'a' ||
                          (Pos(P, 7) == kIy &&
                           (G(10) == 'x' || (P >= 3 && (Cls(P - 2) == 'a' || Cls(P - 2) == 'n') &&
                                             Pos(P - 2, 10) == 'x')))))
        Set(P, 11, 's');
    return Stage::H;
}

// Closes the outer clause once the level 2 clause has been chosen, then moves to the next group.
// With level 1 active it does no more than advance g.
Stage Driver::BackToLevel1() {
    if (n > 1) {
        VerbGroupLevel &l1 = L1();
        VerbGroupLevel &l2 = L2();
        if (l1.clauseLast == 0)
            l1.clauseLast = static_cast<std::int16_t>(l2.clauseFirst - 1);
        skipFirst = l2.clauseFirst;
        skipLast = l2.clauseLast;
        n = 1;
        // If the outer clause ends before its verb, only the stretch in front of the verb is
        // completed here, and the verb is left to its own round. If the verb lies inside, the
        // normal choice is made.
        if (l1.clauseLast < Mark(l1.group))
            CompleteStretch(l1.clauseFirst, l1.clauseLast, 0, l1.mode);
        else
            Choose(l1);
        const char opener = CodePos(l1.introducerCode.data(), rupair::kCodeClass);
        const char kind = CodePos(l1.introducerCode.data(), 8);
        if (opener == 'j' && (kind == kIntroducerA || kind == kIy))
            passOn = 'i';
        else if (l1.mode != 'i' && l1.mode != 'j')
            passOn = ' ';
    }
    ++g;
    return Stage::Done;
}

void Driver::Run() {
    // Only marks of entries of this sentence, at most twelve, are groups.
    const int given = std::clamp<int>(c.verbGroupMarkCount, 0, kMaxVerbGroupMarks);
    // The marks are compacted in place: the write position never passes the read position, so no
    // mark is lost before it is read. In a sentence of 7 entries the marks 0, 4, 9 leave just 4,
    // and the count is stored back in the context.
    for (int k = 1; k <= given; ++k) {
        const int m = c.verbGroupMarks[static_cast<std::size_t>(k)];
        if (m >= 1 && m <= length)
            c.verbGroupMarks[static_cast<std::size_t>(++markCount)] = static_cast<std::int16_t>(m);
    }
    c.verbGroupMarkCount = static_cast<std::int16_t>(markCount);
    for (VerbGroupLevel &level : levels) {
        level.mark1 = level.mark2 = level.mode = ' ';
        level.candidate1 = level.candidate2 = level.candidate1End = 0;
        level.placeAfter = level.clauseLast = 0;
        ZeroCode(level.groupCode);
        ZeroCode(level.introducerCode);
    }
    g = 1;
    // An opening entry is not part of the clause, so the walk starts behind it, but the call for a
    // sentence without groups still begins at entry 1.
    P = Cls(1) == kOpening ? 2 : 1;
    passOn = ' ';
    if (markCount == 0) {
        CompleteStretch(1, length, 1, L1().mode);
        return;
    }
    // The budget covers the whole sentence, not each group: three marks give 96 stages. When it is
    // used up both loops stop, and the remaining groups stay as they are.
    int budget = kStagesPerGroup * (markCount + 1);
    // P is tested as well as g, because a clause that reaches the end of the sentence leaves no
    // entries for a further group.
    while (g <= markCount && P <= length && budget > 0) {
        Stage stage = Stage::A;
        while (stage != Stage::Done && budget-- > 0) {
            switch (stage) {
            case Stage::A:
                stage = ClauseStart();
                break;
            case Stage::B:
                stage = CandidateSearch();
                break;
            case Stage::C:
                stage = ClauseEndBound();
                break;
            case Stage::D:
                stage = ClauseEndSearch();
                break;
            case Stage::E:
                stage = BackFromInsertedClause();
                break;
            case Stage::F:
                stage = ClauseEnd();
                break;
            case Stage::G:
                stage = VerbGroup();
                break;
            case Stage::H:
                stage = BackToLevel1();
                break;
            case Stage::Done:
                break;
            }
        }
    }
}

} // namespace

// Runs the complement steps with a code of thirty '0', so nothing in it reads as a verb that
// governs a case. The complements before the verb are assigned first, and the rest of the clause
// is completed after that.
void CompleteWithoutVerb(SynthesisContext &context, int first, int last, int skipFirst,
                         int skipLast, int subjectEntry, char &passOn, char mode) {
    static constexpr char kNoCode[kOrderCodeSize] = {
        0,   '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0',
        '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0'};
    ComplementSlots slots;
    int place = 0;
    AssignComplementsBefore(context, context.sentenceStart, first, last, skipFirst, skipLast,
                            kNoCode, ' ', subjectEntry, slots, passOn, 0, place);
    // This state lives only during the call and clause points to it, so the completing step must
    // not keep the pointer.
    VerbGroupState group;
    std::memcpy(group.code.data(), kNoCode, kOrderCodeSize);
    ClauseComplements clause;
    clause.sentenceStart = context.sentenceStart;
    clause.first = first;
    clause.last = last;
    clause.skipFirst = skipFirst;
    clause.skipLast = skipLast;
    clause.group = &group;
    clause.subjectCode = kNoCode;
    clause.passOn = static_cast<unsigned char>(passOn);
    clause.adverbialMark = passOn;
    clause.mode = mode;
    CompleteClauseComplements(context, clause);
}

void SynthesizeVerbGroup(SynthesisContext &context, const VerbGroupSteps &steps) {
    // Without a work area nothing is done, and the marks and entries stay as they were.
    if (context.workArea == nullptr)
        return;
    // The driver keeps references to the context and the steps, so both must outlive it; as a
    // local object it starts with fresh state for each sentence.
    Driver driver(context, steps);
    driver.Run();
}

void SynthesizeVerbGroup(SynthesisContext &context) {
    SynthesizeVerbGroup(context, VerbGroupSteps{});
}

} // namespace regenmod
