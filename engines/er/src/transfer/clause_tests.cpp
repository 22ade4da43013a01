/*
 * Finds the verb, opener and subject of each clause segment and rewrites the groups that English
 * builds differently: modals, imperatives, "there is", object plus infinitive, and wishes. The
 * functions work on the group stack, the list of verb groups and the slot of the current clause
 * level, with the next slot used for a clause about to open. PrepareVerbSlot has to come first,
 * since it fills the verb code and verb group that the later tests read. CloseSegment comes last:
 * it fixes the segment's end, looks for a missing subject and starts the transfer. Reads outside
 * the group stack give 0 and writes there are dropped.
 */
#include "transfer/clause_tests.h"

#include "transfer/group_access.h"
#include "transfer/oem_text.h"
#include "transfer/relative_clause.h"
#include "translation_context.h"
#include "wordclass/clause_workspace.h"
#include "wordclass/text_operations.h"

#include "code_positions.h"
#include "platform/oem_literal.h"
#include "rupair/strings.h"

#include <cstring>

namespace erxlat {

namespace {

// Code letters outside ASCII, as single OEM 866 bytes. They are unsigned char because a plain char
// may be negative for them and would then not equal what GroupChar returns.
constexpr unsigned char kE9 = platform::oem866("щ")[0];
constexpr unsigned char kA1 = platform::oem866("б")[0];
constexpr unsigned char kAF = platform::oem866("п")[0];
// StripPriFromGerunds deletes four characters for this prefix, its blank included, so text and
// count must change together. The same holds for kNot and the three characters that RenderAsRegret
// deletes.
constexpr OemText kPri = Ru("при ");
constexpr OemText kSee = Ru("см.");
constexpr OemText kBe = Ru("б");
constexpr OemText kBeMark = Ru("б&");
constexpr OemText kWouldMark = Ru("бы&");
constexpr OemText kMust = Ru("долж#");
constexpr OemText kNot = Ru("не ");
constexpr OemText kNotHash = Ru("не#");
constexpr OemText kWhat = Ru("ч");
constexpr OemText kHave = Ru("име#");
constexpr OemText kNotHave = Ru("не име#");
constexpr OemText kWould = Ru("бы");
constexpr OemText kHaveQuestion = Ru("име&ли#");
constexpr OemText kPity = Ru("жаль");
constexpr OemText kWas = Ru("было");
constexpr OemText kCan = Ru("мо#");
constexpr OemText kBeAlone = Ru("б#");
constexpr OemText kNotBe = Ru("не б#");
constexpr OemText kNotAlone = Ru("не#");

constexpr std::int16_t kHaveParadigm = 634;
constexpr std::int16_t kMustParadigm = 313;
constexpr std::int16_t kBeParadigm = 729;
constexpr std::int16_t kWhatParadigm = 179;

unsigned char C(const TranslationContext &context, int g, int p) {
    return GroupChar(context, g, p);
}
// A group outside the stack reads as 0. The test on cls keeps a 0 taken from one such group from
// matching another.
bool Is(const TranslationContext &context, int g, unsigned char cls) {
    return C(context, g, kCodeClass) == cls && cls != 0;
}
bool IsOneOf(const TranslationContext &context, int g, const char *set) {
    return InSet(C(context, g, kCodeClass), set);
}
bool IsVerbOrInfinitive(const TranslationContext &context, int g) {
    return IsOneOf(context, g, "vi");
}
// Either a 'j' group with one of four features or any group of class 'п'. Both can open a relative
// clause.
bool IsRelativePronoun(const TranslationContext &context, int g) {
    return (Is(context, g, 'j') && InSet(C(context, g, kCodeFeature), Ru("бhrj"))) ||
           Is(context, g, kAF);
}
std::int16_t FirstForm(const TranslationContext &context, int item) {
    return ReadItem(context, item).forms[0];
}
std::int16_t FirstParadigm(const TranslationContext &context, int item) {
    return ReadItem(context, item).paradigms[0];
}
bool TextIs(const TranslationContext &context, int item, const char *text) {
    return std::strcmp(TextOf(context, item), text) == 0;
}
bool TextStarts(const TranslationContext &context, int item, const char *start) {
    return std::strncmp(TextOf(context, item), start, std::strlen(start)) == 0;
}
void SetText(TranslationContext &context, int item, const char *text) {
    if (SentenceItem *it = WritableItem(context, item))
        rupair::CopyString(text, it->text, kItemTextLength);
}
void PrependText(TranslationContext &context, int item, const char *word) {
    if (SentenceItem *it = WritableItem(context, item))
        rupair::ConcatStrings(word, it->text, it->text, kItemTextLength);
}
// Every pair of the item with a paradigm in (low, high) up to the first
// zero paradigm gets form code (flagged + 1000 when it carried the flag).
void SetVerbPairs(TranslationContext &context, int item, int low, int high, int form) {
    SentenceItem *it = WritableItem(context, item);
    if (it == nullptr)
        return;
    // Both bounds are exclusive: 400 and 32767 cover paradigms 401 to 32766. With form 2 a pair
    // holding 7 becomes 2, and one holding 1007 becomes 1002.
    for (int s = 0; s < kItemPairs && it->paradigms[s] != 0; ++s)
        if (it->paradigms[s] > low && it->paradigms[s] < high)
            it->forms[s] = static_cast<std::int16_t>(it->forms[s] > 1000 ? form + 1000 : form);
}
// JoinNextVerb raises verbGroupNo and mergedVerbGroups together, so their difference keeps
// pointing at the first verb of a joined run: number 3 with one merged verb gives entry 2.
int FirstJoinedVerbGroup(const TranslationContext &context, const ClauseLevelState &slot) {
    return VerbGroupOf(context, slot.verbGroupNo - context.transfer.mergedVerbGroups);
}

} // namespace

unsigned char GroupChar(const TranslationContext &context, int g, int p) {
    const int item = GroupHead(context, g);
    return item == 0 ? 0 : CodeAt(context, item, p);
}

// The one gate for group numbers: 0 means that the group is not on the stack or that its item lies
// outside the chunk. Callers can therefore probe g - 1 or g + 3 without checking the range first.
std::int16_t GroupHead(const TranslationContext &context, int g) {
    if (g < 1 || g > GroupCount(context))
        return 0;
    const std::int16_t item = GroupItem(context, g);
    return InChunk(context, item) ? item : 0;
}

void SetGroupChar(TranslationContext &context, int g, int p, unsigned char c) {
    const int item = GroupHead(context, g);
    if (item != 0)
        SetCodeAt(context, item, p, c);
}

// Levels count from 1. A depth outside the range is pulled to the nearest level, so the slot
// reference is always valid.
int CurrentSlotNumber(const TranslationContext &context) {
    const int s = context.transfer.clauseLevel;
    return s < 1 ? 1 : (s > kClauseLevels ? kClauseLevels : s);
}

ClauseLevelState &CurrentSlot(TranslationContext &context) {
    return context.transfer.levels[static_cast<std::size_t>(CurrentSlotNumber(context))];
}

// At the deepest level there is no further slot and the current one is returned. What a caller
// writes for the next clause then lands in the current clause.
ClauseLevelState &NextSlot(TranslationContext &context) {
    const int s = CurrentSlotNumber(context);
    return context.transfer.levels[static_cast<std::size_t>(s < kClauseLevels ? s + 1 : s)];
}

int VerbCount(const TranslationContext &context) {
    const int n = context.transfer.verbGroupCount;
    return n < 0 ? 0 : (n > kVerbGroupCapacity ? kVerbGroupCapacity : n);
}

// The list counts from 1, so 0 is free to mean that there is no such verb.
std::int16_t VerbGroupOf(const TranslationContext &context, int k) {
    if (k < 1 || k > VerbCount(context))
        return 0;
    return context.transfer.verbGroup[static_cast<std::size_t>(k)];
}

// Closes the gap, so verb k + 1 gets number k: with groups 2, 5, 8, removing verb 2 leaves 2, 8
// and sets count to 2. Numbers above k that a caller still holds are off by one afterwards. With k
// out of range the list and count stay as they are.
void RemoveVerb(TranslationContext &context, int k, std::int16_t &count) {
    const int n = VerbCount(context);
    if (k < 1 || k > n)
        return;
    auto &list = context.transfer.verbGroup;
    for (int j = k; j < n; ++j)
        list[static_cast<std::size_t>(j)] = list[static_cast<std::size_t>(j + 1)];
    count = static_cast<std::int16_t>(n - 1);
}

// Returns 0 for a position outside the code, a value no letter test matches.
unsigned char VerbCodeChar(TranslationContext &context, int p) {
    if (p < 0 || p >= kCodeLength)
        return 0;
    return static_cast<unsigned char>(CurrentSlot(context).verbCode[static_cast<std::size_t>(p)]);
}

// Past the top of the stack cls becomes 0 while group keeps rising, so a loop has to stop on the
// class or on its own bound.
void AdvanceGroup(TranslationContext &context, std::int16_t &group, unsigned char &cls) {
    ++group;
    cls = C(context, group, kCodeClass);
}

int IsSubordinateMark(unsigned char c) {
    return InSet(c, Ru("5pdщ")) ? 1 : 0;
}

int IsMarkESW(unsigned char c) {
    return InSet(c, "esw") ? 1 : 0;
}

// Both ends are included. If low lies above high the span is empty and the answer is 0.
int HasCommaOrConjunctionBetween(TranslationContext &context, int low, int high) {
    for (int g = high; g >= low; --g)
        if (IsOneOf(context, g, ",c"))
            return 1;
    return 0;
}

// The result by letters: 'e' against 'm' gives 0 either way round, while 'e' against 'e' and 'm'
// against 'm' give 1. A group with neither letter at position 3 gives 0.
int NounVerbNumberMismatch(TranslationContext &context, int group, const char *verbCode) {
    const unsigned char p3 = C(context, group, 3);
    const unsigned char v2 = static_cast<unsigned char>(verbCode[2]);
    return ((p3 == 'e' && v2 != 'm') || (p3 == 'm' && v2 != 'e')) ? 1 : 0;
}

// At the start of a segment a gerund counts if it forms a group of one item, which shows when its
// last item directly follows that of the group before. Behind a 'j' opener its length does not
// matter. 0 means none.
std::int16_t FindGerundGroup(TranslationContext &context) {
    const int f = CurrentSlot(context).startGroup;
    if (Is(context, f, 'g') && C(context, f, kCodeFeature) == 'g' &&
        GroupHead(context, f) == GroupItem(context, f - 1) + 1)
        return static_cast<std::int16_t>(f);
    if (Is(context, f, 'j') && Is(context, f + 1, 'g') && C(context, f + 1, kCodeFeature) == 'g')
        return static_cast<std::int16_t>(f + 1);
    return 0;
}

// A group that can carry a dependent clause: a verb or infinitive by position 16, or certain
// adjectives and pronouns.
int IsVerbLinkGroup(TranslationContext &context, int a) {
    if (IsVerbOrInfinitive(context, a) && InSet(C(context, a, 16), "bgtcv"))
        return 1;
    if ((Is(context, a, 'a') && C(context, a, 5) == kAF) ||
        (Is(context, a, 'm') && C(context, a, 6) == 'b'))
        return 1;
    if (a <= 1 || !Is(context, a, ','))
        return 0;
    // A comma counts for the verb to its left, provided position 5 of that verb is '0'.
    return (IsVerbOrInfinitive(context, a - 1) && InSet(C(context, a - 1, 16), "bgtcv") &&
            C(context, a - 1, 5) == '0')
               ? 1
               : 0;
}

// Tells whether group a already depends on something to its left and so cannot be a subject.
// FindClauseSubject and IsConjunctionVerbStart rely on this answer.
int IsGovernedByLeftGroup(TranslationContext &context, int a) {
    const int r = a - 1;
    // One adverb between a verb and its object is looked through: with an adverb in a - 1 the verb
    // is sought in a - 2. An adverb of feature 'j' is not skipped, because it can govern by
    // itself.
    const int s = (Is(context, r, 'd') && C(context, r, kCodeFeature) != 'j') ? a - 2 : a - 1;
    const unsigned char rc = C(context, r, kCodeClass);
    if (InSet(rc, ".;:?!pg(\""))
        return 1;
    // Positions 17 of class 'e' and 7 of class 'a' are the ones from which NounOrPronounGroup
    // takes a case, so a filled position means that the word governs what follows.
    if ((rc == 'e' && C(context, r, 17) != '0') ||
        (rc == 'a' && C(context, r, 7) != '0' && !InSet(C(context, r, 5), "hg")))
        return 1;
    if ((rc == 'd' && C(context, r, kCodeFeature) == 'j' && C(context, r, 17) != '0') ||
        (rc == 'd' && C(context, r, kCodeFeature) == '1') ||
        (IsVerbOrInfinitive(context, s) && InSet(C(context, s, 18), "tr") &&
         C(context, s, 7) != 'x'))
        return 1;
    if (rc == 'n') {
        // The first item of group a, not its last: a noun directly behind a noun is what makes the
        // two belong together here.
        const int after = GroupItem(context, r) + 1;
        const bool nounAfter = CodeAt(context, after, kCodeClass) == 'n';
        if (C(context, r, 5) == 'c' && nounAfter)
            return 1;
        if (nounAfter &&
            (C(context, a, kCodeSecondClass) == '.' || C(context, a, kCodeQuote) == '"'))
            return 1;
        if (C(context, r, kCodeFeature) == 'g' && C(context, r, 8) != 'z')
            return 1;
        return 0;
    }
    if ((rc == '0' && C(context, r, kCodeFeature) == '0') ||
        (rc == 'j' && C(context, r, kCodeFeature) == 'h' && Is(context, a + 1, 'i')))
        return 1;
    return 0;
}

// The group after the verb must be neither comma nor conjunction, and group a must be free of
// government from the left. verbCode and verbGroup have to be those PrepareVerbSlot stored for
// this verb.
int IsConjunctionVerbStart(TranslationContext &context, int a) {
    const int after = CurrentSlot(context).verbGroup + 1;
    return (VerbCodeChar(context, 16) == 'c' && !IsOneOf(context, after, ",c") &&
            IsGovernedByLeftGroup(context, a) == 0)
               ? 1
               : 0;
}

// Turns group a into the opener of the clause that is about to start, which is why kind and
// startGroup go into the next slot. The item keeps the variants of the paradigm range that belongs
// to an opener.
void MarkRelativeOpener(TranslationContext &context, int a, std::int16_t &group) {
    SetGroupChar(context, a, 0, 'j');
    group = static_cast<std::int16_t>(a);
    ClauseLevelState &next = NextSlot(context);
    next.kind = 'j';
    next.startGroup = static_cast<std::int16_t>(a);
    SelectVariantsByParadigm(context, GroupHead(context, a), 31999, 32001, '1');
}

// On entry the cursor stands on the relative word with its preposition to the left. The cursor
// moves back to where the new clause should begin, and the next slot learns what kind of clause it
// is.
void TakePrepositionalRelative(TranslationContext &context, std::int16_t &cursor) {
    const int c = cursor;
    ClauseLevelState &next = NextSlot(context);
    if (c > 2 && C(context, c - 2, 24) == 's') {
        cursor = static_cast<std::int16_t>(c - 2);
        next.subjectGroup = static_cast<std::int16_t>(c - 2);
        next.kind = 's';
    } else if (c > 2 && C(context, c - 1, 4) == 'h' &&
               InSet(C(context, c, kCodeFeature), Ru("бh")) && Is(context, c - 2, 'n')) {
        // The noun before the preposition belongs to the clause too, so the cursor goes back two
        // groups, past the preposition.
        cursor = static_cast<std::int16_t>(c - 2);
        next.kind = 'n';
    } else {
        // In the general case the clause begins with the preposition. The relative word's code is
        // saved because the slot does not otherwise keep the word itself, and the subject is left
        // open for FindClauseSubject.
        const int item = GroupHead(context, c);
        const char *code = item != 0 ? ReadItem(context, item).code : "0";
        rupair::CopyString(code, next.openerCode.data(), kCodeLength);
        next.kind = 'p';
        next.subjectGroup = 0;
        cursor = static_cast<std::int16_t>(c - 1);
    }
}

// Adds the next verb to a run with the current one. verbGroupNo has to be stored before the call,
// since PrepareVerbSlot looks up its verb by that number.
void JoinNextVerb(TranslationContext &context, std::int16_t &r, std::int16_t &count,
                  std::int16_t &afterVerb) {
    ++context.transfer.mergedVerbGroups;
    ++r;
    CurrentSlot(context).verbGroupNo = r;
    PrepareVerbSlot(context, r, count, afterVerb);
}

void MakeDependentInfinitive(TranslationContext &context, int g, int k, std::int16_t &afterVerb,
                             std::int16_t &count) {
    const int item = GroupHead(context, g);
    // Forms 111 to 114 stay on the item itself; there the preceding item is shifted by -4,
    // provided it has the paradigm of "б". Any other form is shifted directly, so 106 becomes 102.
    const std::int16_t form = FirstForm(context, item);
    if (form > 114 || form <= 110)
        AdjustGroupFormCodes(context, item, -4);
    else if (item > 1 && FirstParadigm(context, item - 1) == kBeParadigm)
        AdjustGroupFormCodes(context, item - 1, -4);
    SetGroupChar(context, g, 0, 'i');
    // An infinitive is no longer a clause verb. Left in the list, it would be given a segment and
    // a subject of its own.
    RemoveVerb(context, k, count);
    afterVerb = static_cast<std::int16_t>(g + 1);
    CurrentSlot(context).verbCode[24] = 'i';
}

// Recognises a verb, its object and a bare verb, as in "make him go", and turns the bare verb into
// an infinitive. 'f' means that the pattern does not fit and nothing was changed.
char ApplyObjectInfinitiveRule(TranslationContext &context, int g, int, int k,
                               std::int16_t &afterVerb, std::int16_t &count) {
    int a = g;
    // At most two adverbs may stand between the object and the bare verb.
    for (int step = 0; step < 2 && Is(context, a - 1, 'd'); ++step)
        --a;
    // Both the object at a - 1 and the governor at a - 2 must exist.
    if (a <= 2)
        return 'f';
    const bool governor =
        (IsVerbOrInfinitive(context, a - 2) && InSet(C(context, a - 2, 11), "whl")) ||
        (Is(context, a - 2, 'g') && InSet(C(context, a - 2, 4), "whl"));
    if (!governor)
        return 'f';
    // Only a bare form without an auxiliary qualifies; a verb marked otherwise is finite in its
    // own right.
    if (C(context, g, 4) != '0' || C(context, g, 10) != kE9)
        return 'f';
    const bool object = Is(context, a - 1, 'n') || Is(context, a - 1, '0') ||
                        (Is(context, a - 1, 'm') && C(context, a - 1, 5) != 'r');
    if (!object)
        return 'f';
    for (int p = 0; p < 3; ++p)
        SetGroupChar(context, g, p, 'i');
    afterVerb = static_cast<std::int16_t>(g + 1);
    MakeDependentInfinitive(context, g, k + 1, afterVerb, count);
    // Decided after the removal of verb k + 1: 'g' if k is then the last verb VerbCount reports,
    // 'r' if more follow.
    return k == VerbCount(context) ? 'g' : 'r';
}

// Loads the verb numbered by slot.verbGroupNo into the slot. If the verb leads to an infinitive,
// the slot moves on to that infinitive, since the objects that follow depend on it. afterVerb is
// the group where the caller goes on.
void PrepareVerbSlot(TranslationContext &context, int r, std::int16_t &count,
                     std::int16_t &afterVerb) {
    ClauseLevelState &slot = CurrentSlot(context);
    ClauseDriverState &d = context.clauseDriver;
    char *vc = slot.verbCode.data();
    const auto V = [&](int p) { return static_cast<unsigned char>(vc[p]); };
    const int g0 = VerbGroupOf(context, slot.verbGroupNo);
    const int top = GroupCount(context);
    const int g0Item = GroupHead(context, g0);
    rupair::CopyString(g0Item != 0 ? ReadItem(context, g0Item).code : "", vc, kCodeLength);
    // The padding makes every position readable as "not set"; a verb group outside the stack gives
    // a code of zeros.
    for (std::size_t p = std::strlen(vc); p < kCodeLength; ++p)
        vc[p] = '0';
    vc[kCodeLength] = 0;
    d.preVerbClass = C(context, g0 - 1, kCodeClass);
    d.preVerbPos1 = C(context, g0 - 1, kCodeFeature);
    d.preVerbPos4 = C(context, g0 - 1, 4);
    slot.verbGroup = static_cast<std::int16_t>(g0);
    int g = g0;
    if (V(en::verb::kSubjectCase) == '0' && InSet(V(11), "dyhmlw")) {
        // The expected place of the infinitive. With 'a' at position 9 an object stands between:
        // from verb group 3 the search goes to 5, or to 7 if a comma follows the verb. One adverb
        // or particle there is skipped as well.
        g = g0 + 1;
        if (V(9) == 'a')
            g = (Is(context, g0 + 1, ',') && g0 + 1 < top - 1) ? g0 + 4 : g0 + 2;
        if (IsOneOf(context, g, "df"))
            ++g;
        if (!Is(context, g, 'i')) {
            // English often leaves out "to", so a bare verb may stand where the infinitive is
            // expected.
            const bool finite =
                Is(context, g, 'v') && C(context, g, 4) == '0' && C(context, g, 10) == kE9;
            if (V(11) == 'h' || V(11) == 'l') {
                if (!finite) {
                    afterVerb = static_cast<std::int16_t>(g0 + 1);
                    return;
                }
                // The bare verb becomes an infinitive in form and in code. It then has to leave
                // the verb list, or it would be taken as the next clause verb.
                SetVerbPairs(context, GroupHead(context, g), 400, 32767, 2);
                if (V(9) == 'a')
                    vc[9] = 'b';
                SetGroupChar(context, g, 0, 'i');
                SetGroupChar(context, g, 2, 'i');
                RemoveVerb(context, r + 1, count);
            } else {
                if (!(V(en::verb::kKind) == 'w' && (Is(context, g, 'i') || finite))) {
                    // No infinitive at the expected place: a look at up to four further groups
                    // only sets the mark at position 24. The slot then stays on the verb itself.
                    for (int h = g + 1; h <= g + 4 && h <= top; ++h)
                        if (Is(context, h, 'i'))
                            vc[24] = 'i';
                    afterVerb = static_cast<std::int16_t>(g0 + 1);
                    return;
                }
                SetVerbPairs(context, GroupHead(context, g), 400, kFixedTextParadigm, 2);
                SetGroupChar(context, g, 0, 'i');
                RemoveVerb(context, r + 1, count);
            }
        }
        slot.verbGroup = static_cast<std::int16_t>(g);
        if (V(en::verb::kKind) == 'w') {
            // A modal rendered by "долж".
            SentenceItem *verb = WritableItem(context, g0Item);
            const unsigned char itemPos4 = CodeAt(context, g0Item, 4);
            // Taken before the loop below overwrites position 4, because the choice of "б&"
            // depends on the old letter.
            const unsigned char codePos4 = V(4);
            const unsigned char newPos4 = itemPos4 == 'f' ? 'w' : 'h';
            // The slot and the item hold separate copies of the code, and both have later readers,
            // so each gets the change.
            for (char *code : {vc, verb != nullptr ? verb->code : nullptr}) {
                if (code == nullptr)
                    continue;
                code[11] = 'v';
                code[13] = '0';
                code[4] = static_cast<char>(newPos4);
            }
            const std::int16_t mustForm = V(2) == 'm' ? 31 : 28;
            if (verb != nullptr) {
                verb->text[0] = 0;
                // Three pairs are cleared because the new text has at most three parts. Each part
                // is written together with its pair, so the order of the parts and the pairs has
                // to agree.
                for (int s = 0; s < 3; ++s) {
                    verb->paradigms[s] = 0;
                    verb->forms[s] = 0;
                }
                int slotNo = 0;
                // Without a number letter at position 2 the phrase is impersonal and "б&" goes in
                // front. In the past "бы&" may follow, giving "б&бы&долж#" with pairs 0, 1 and 2
                // in that order.
                if (V(2) != 'm' && V(2) != 'e' && codePos4 != 'f' && codePos4 != 'w') {
                    rupair::ConcatStrings(verb->text, kBeMark.data(), verb->text, kItemTextLength);
                    verb->paradigms[slotNo] = kBeParadigm;
                    verb->forms[slotNo] = 7;
                    ++slotNo;
                    if (V(en::verb::kTense) == 'p' && V(10) != 'z') {
                        rupair::ConcatStrings(verb->text, kWouldMark.data(), verb->text,
                                              kItemTextLength);
                        verb->paradigms[slotNo] = kFixedTextParadigm;
                        verb->forms[slotNo] = 0;
                        ++slotNo;
                    }
                }
                rupair::ConcatStrings(verb->text, kMust.data(), verb->text, kItemTextLength);
                verb->paradigms[slotNo] = kMustParadigm;
                verb->forms[slotNo] = mustForm;
            }
            // The English negation stands behind the modal, the Russian one before it. The
            // particle's group is emptied and "не " goes to the first item of the verb group.
            if (Is(context, g0 + 1, 'f')) {
                SetText(context, GroupHead(context, g0 + 1), "#");
                PrependText(context, GroupItem(context, g0 - 1) + 1, kNot.data());
            }
            vc[5] = 'x';
            SetCodeAt(context, g0Item, 5, 'x');
        } else if (InSet(V(11), "dmyh")) {
            int kept = 0;
            // If no variant carries the 'v' mark the group would keep its open markers, so they
            // are resolved in the other way.
            SelectMarkedGroup(context, g0Item, 'v', 1, kept);
            if (kept == 0)
                ResolveGroupMarkers(context, g0Item, '2');
        } else if (V(12) == 'l') {
            SentenceItem *it = WritableItem(context, GroupHead(context, g));
            if (it != nullptr)
                for (int s = 0; s < kItemPairs && it->paradigms[s] != 0; ++s)
                    if (it->paradigms[s] > 400 && it->paradigms[s] < kFixedTextParadigm)
                        it->forms[s] = static_cast<std::int16_t>(it->forms[s] > 1000 ? 1106 : 106);
        }
        // From position 13 on the slot describes the infinitive, so objects are governed by it;
        // positions 0 to 12 still describe the main verb. The loop also overwrites position 24, so
        // the mark has to be set after it.
        for (int p = 13; p < kCodeLength; ++p)
            vc[p] = static_cast<char>(C(context, g, p) != 0 ? C(context, g, p) : '0');
        vc[24] = 'i';
    } else {
        // A verb that expects no infinitive is still marked if one stands among the next four
        // groups. A conjunction, comma, bracket or 'j' group ends the look, because what follows
        // belongs elsewhere.
        for (int h = g0 + 1, seen = 0; h <= top && seen < 4; ++h, ++seen) {
            if (IsOneOf(context, h, "jc,()"))
                break;
            if (Is(context, h, 'i'))
                vc[24] = 'i';
        }
    }
    afterVerb = static_cast<std::int16_t>(slot.verbGroup + 1);
}

void MakeImperative(TranslationContext &context, int r, int g) {
    const int x = GroupHead(context, g);
    const auto X = [&](int p) { return CodeAt(context, x, p); };
    if (x == 0)
        return;
    // Two kinds of verb pass: a bare form without an auxiliary, and a "let" construction, known by
    // 'a' or 'b' at position 9 with position 4 filled. For anything else the slot is left
    // untouched.
    const bool plainFinite = InSet(X(10), Ru("щdp5")) && X(4) == '0' && X(6) == '0';
    if (!plainFinite && ((X(9) != 'a' && X(9) != 'b') || X(4) == '0'))
        return;
    ClauseLevelState &slot = CurrentSlot(context);
    // Kind 'v' tells CloseSegment not to look for a subject.
    slot.kind = 'v';
    if (X(23) == 's') {
        SetItemTranslation(context, x, kFixedTextParadigm, 0, kSee.data());
        return;
    }
    const bool letUs = X(9) == 'a' || X(9) == 'b';
    if (letUs && Is(context, g + 2, 'i') && C(context, g + 2, 13) == 'r') {
        SetGroupChar(context, g + 2, 15, 's');
        if (X(4) == 'f' || X(4) == 's')
            SetItemTranslation(context, GroupHead(context, g + 2), kFixedTextParadigm, 0, "@");
    }
    if (TextIs(context, x, "-#"))
        SetItemTranslation(context, x, kBeParadigm, 6, kBe.data());
    int work = x;
    // Here the group is led by "б": the main item goes from form 113 to 114, and the first item of
    // the group becomes the one whose forms the loop below sets.
    if (X(5) == 'a' && FirstForm(context, x) == 113) {
        WritableItem(context, x)->forms[0] = 114;
        work = GroupItem(context, g - 1) + 1;
        SetItemTranslation(context, work, kBeParadigm, 6, kBe.data());
    }
    SentenceItem *w = WritableItem(context, work);
    if (w == nullptr)
        return;
    // A negated imperative takes the imperfective: "Не ешьте торт", never the
    // perfective "Не съешьте" that the plain imperative "Съешьте торт" takes.
    // The group carries the negation mark ("do not"), or its auxiliary is
    // the negation itself ("don't").
    const bool negated = C(context, g, 26) == RuChar("я") ||
                         (GroupFirstItem(context, g) != x &&
                          TextIs(context, GroupFirstItem(context, g), kNotHash.data()));
    bool selectMarked = false;
    for (int s = 0; s < kItemPairs && w->paradigms[s] != 0; ++s) {
        // Verb paradigms lie between 401 and 799 here, which includes that of "б". Fixed text and
        // other parts of a phrase keep their forms.
        if (w->paradigms[s] <= 400 || w->paradigms[s] >= 800)
            continue;
        std::int16_t &form = w->forms[s];
        if (form <= 1000 && letUs) {
            // In "let" constructions the person named behind the verb is the subject, and the form
            // follows it: plural gives 4, 5 or 6 for the first, second and third person. A
            // singular subject leaves the present form as it is, while the past takes 7, or 10 in
            // the plural.
            slot.subjectGroup = static_cast<std::int16_t>(g + 1);
            const bool plural = C(context, g + 1, 3) == 'm';
            if (static_cast<unsigned char>(w->code[3]) != 'p') {
                if (plural) {
                    const unsigned char person = C(context, g + 1, 4);
                    form = person == '2' ? 5 : (person == '1' ? 4 : 6);
                }
            } else {
                form = plural ? 10 : 7;
            }
        } else if (form <= 1000) {
            if (X(11) == 'w' && Is(context, g + 2, 'v'))
                SetGroupChar(context, g + 1, 5, '0');
            // A phrase whose item carries its complement after the verb («скажите мне, который
            // час» for "tell me the time") is no verb standing alone before the full stop.
            bool complement = false;
            for (int t = s + 1; t < kHandlePair && w->paradigms[t] != 0; ++t)
                complement = complement || w->paradigms[t] == kFixedTextParadigm;
            // The verb counts as standing alone if it ends the stack, follows a 'щ' group, comes
            // right before the full stop, or is joined by a conjunction to a verb already marked
            // '*'. That mark at position 23 is how a first imperative passes its form on to the
            // second.
            const bool plain =
                Is(context, g - 1, kE9) || g == GroupCount(context) ||
                (Is(context, g - 1, 'c') && C(context, VerbGroupOf(context, r - 1), 23) == '*') ||
                (Is(context, g + 1, '.') && g != 2 && !Is(context, g - 1, 'd') && !complement);
            if (plain) {
                form = negated ? 2 : 100;
                SetCodeAt(context, x, 23, '*');
            } else {
                // Otherwise the form is 110, or 12 under negation, and the choice among marked
                // variants is needed too.
                form = negated ? 12 : 110;
                selectMarked = true;
            }
        } else {
            form = negated ? 1012 : 1110;
            selectMarked = true;
        }
    }
    // The selection waits until the loop has given each verb pair its form.
    if (selectMarked) {
        int kept = 0;
        SelectMarkedGroup(context, work, 'm', 1, kept);
    }
}

void FindClauseSubject(TranslationContext &context, int from, int downTo, std::int16_t &subject,
                       char mode, char *verbCode, int verbGroup, int verbNumber) {
    ClauseLevelState &slot = CurrentSlot(context);
    // CloseSegment passes slot.subjectGroup itself as subject, so this also clears the value that
    // the tests below read from the slot. A caller with a separate variable keeps the slot's
    // subject visible to them.
    subject = 0;
    // A candidate that is good enough only if nothing better turns up further left. The first one
    // held is the one nearest the verb.
    int held = 0;
    int a = downTo;
    // An opening adverb and its comma are not part of the search, except for the adverb marked
    // 't', which has its own rule below.
    if (Is(context, a, 'd') && C(context, a, 4) != 't') {
        ++a;
        if (Is(context, a, ','))
            ++a;
    }
    const int x = a;
    const auto vc = [&](int p) { return static_cast<unsigned char>(verbCode[p]); };
    const int firstJoined = FirstJoinedVerbGroup(context, slot);
    const int verbs = VerbCount(context);
    // Take stores the group under the cursor. Stop and End both leave the loop; End is for
    // branches that have dealt with the subject themselves. In either case a held candidate still
    // fills in if subject is 0.
    enum class Outcome { GoOn, Take, Stop, End };
    for (int c = from; c >= a; --c) {
        const int p = c - 1;
        const int n = c + 1;
        const unsigned char cls = C(context, c, kCodeClass);
        const unsigned char pc = C(context, p, kCodeClass);
        const bool pLink = InSet(C(context, p, kCodeFeature), Ru("lи"));
        Outcome out = Outcome::GoOn;
        if (cls == 'm') {
            // A pronoun with 'r' at position 5 is taken at once. One with 'm' there must be free
            // of government from the left, or stand at the edge or behind a bracket or quote.
            const unsigned char p5 = C(context, c, 5);
            if (p5 == 'r' || (p5 == 'm' && (c == a || IsGovernedByLeftGroup(context, c) == 0 ||
                                            pc == '(' || pc == '"')))
                out = Outcome::Take;
        } else if (cls == 'n') {
            // The ordinary noun. Behind a link word it is first held if the slot already has a
            // subject; a second such noun ends the search.
            const auto row8 = [&] {
                if (slot.subjectGroup != 0 && pLink && held == 0) {
                    held = c;
                    return Outcome::GoOn;
                }
                if ((held != 0 && pLink) || (pLink && c == a + 1 && Is(context, n, ',')))
                    return Outcome::Stop;
                return Outcome::Take;
            };
            if (C(context, c, kCodeQuote) != '(' && c == a) {
                out = Outcome::Take;
            } else if (IsGovernedByLeftGroup(context, c) != 0) {
                out = Outcome::GoOn;
            } else if (pc == '0' && C(context, p, kCodeFeature) == '0') {
                if (held != 0)
                    out = Outcome::Stop;
                else
                    held = c;
            } else if (pc == 'c') {
                // The noun is a later member of a joined pair, so the search goes on to the left.
                // Directly behind a conjunction that opens the segment it is treated like an
                // ordinary noun.
                if (c != a + 1)
                    out = Outcome::GoOn;
                else if (held != 0)
                    out = Outcome::Stop;
                else
                    out = row8();
            } else if (pc == ',') {
                if (slot.subjectGroup != 0)
                    out = Outcome::GoOn;
                else if (held != 0)
                    out = Outcome::Stop;
                else
                    held = c;
            } else {
                out = row8();
            }
        } else if (IsRelativePronoun(context, c)) {
            if (pc == 'p') {
                if (C(context, p, 4) != 'h') {
                    // The preposition shows that the relative word is no subject. Its code is kept
                    // as the opener and the clause becomes kind 'p'.
                    const int item = GroupHead(context, c);
                    rupair::CopyString(ReadItem(context, item).code, slot.openerCode.data(),
                                       kCodeLength);
                    slot.kind = 'p';
                    // Feature 'h' with a verb right behind it is the subject all the same;
                    // clearing the feature stops it from being read as a relative word again.
                    if (C(context, c, kCodeFeature) == 'h' && Is(context, c + 1, 'v')) {
                        subject = static_cast<std::int16_t>(c);
                        SetGroupChar(context, c, 1, '0');
                    }
                    out = Outcome::End;
                }
            } else if (slot.kind == static_cast<char>(kA1)) {
                out = Outcome::Stop;
            } else if ((Is(context, n, '0') && C(context, n, kCodeFeature) == '0') || held != 0 ||
                       ((verbs < 2 || !InSet(pc, "nm,0")) && !Is(context, n, 'v')) ||
                       C(context, x, kCodeFeature) == 'j' || c != a) {
                out = Outcome::Stop;
            } else {
                // The relative word opens the segment and stands before the verb, so it is itself
                // the subject.
                slot.kind = 'k';
                out = Outcome::Take;
            }
        } else if (cls == 'd' && C(context, c, 4) == 't' && (c == a || pc != 'e') &&
                   vc(en::verb::kKind) == 'r' && !Is(context, n, ',')) {
            // In "there is a book" the adverb is group c, the verb c + 1 and the real subject c +
            // 2. In "there is not a book" the particle takes c + 2 and the subject is c + 3. If
            // neither is a noun or pronoun, the adverb stands in.
            ApplyExistentialVerbRule(context, c, verbGroup, verbNumber, verbCode);
            if (IsOneOf(context, c + 2, "nm"))
                subject = static_cast<std::int16_t>(c + 2);
            else if (IsOneOf(context, c + 2, "df") && IsOneOf(context, c + 3, "nm"))
                subject = static_cast<std::int16_t>(c + 3);
            else
                subject = static_cast<std::int16_t>(c);
            out = Outcome::End;
        } else if ((cls == '"' || cls == ',') && vc(19) == 's' && verbGroup == c + 1) {
            // An 's' verb right behind a quote or comma has its subject after it, so nothing to
            // the left may be taken.
            out = Outcome::Stop;
        } else if (cls == '0' && C(context, c, kCodeFeature) == '0') {
            const bool beforeVerb = firstJoined == c + 1 && (c == a || c + 1 == a);
            if (beforeVerb && !(pc == 'n' && C(context, p, 5) == 'c') &&
                IsGovernedByLeftGroup(context, c) == 0)
                out = Outcome::Take;
        }
        if (out == Outcome::Take) {
            subject = static_cast<std::int16_t>(c);
            break;
        }
        if (out == Outcome::Stop || out == Outcome::End)
            break;
    }
    if (subject == 0 && held != 0)
        subject = static_cast<std::int16_t>(held);
    if (subject != 0)
        return;
    if (mode == '1') {
        // With no noun found, a gerund can be the subject. Its text was built as a phrase with
        // "при", which has to be removed first. Form 11 is left out of this rule.
        if (Is(context, x, 'g') && C(context, x, kCodeFeature) == 'g' &&
            FirstForm(context, GroupHead(context, x)) != 11) {
            StripPriFromGerunds(context, a);
            subject = slot.startGroup;
        } else if (Is(context, x, 'j') && Is(context, a + 1, 'g') &&
                   C(context, a + 1, kCodeFeature) == 'g' &&
                   FirstForm(context, GroupHead(context, a + 1)) != 11) {
            StripPriFromGerunds(context, a + 1);
            subject = static_cast<std::int16_t>(a + 1);
        }
        if (subject != 0)
            return;
    }
    // The remaining rules read the group after a, so there must be one.
    if (a >= GroupCount(context))
        return;
    const bool verbAfter = IsVerbOrInfinitive(context, a + 1) ||
                           (Is(context, a + 1, 'd') && IsVerbOrInfinitive(context, a + 2));
    // A segment that "чтобы" opens keeps it: only another relative word
    // becomes the subject "ч".
    if (Is(context, x, 'j') && C(context, x, kCodeFeature) == 'j' && verbAfter &&
        static_cast<unsigned char>(slot.kind) != kA1) {
        subject = static_cast<std::int16_t>(a);
        SetItemTranslation(context, GroupHead(context, x), kWhatParadigm, 1, kWhat.data());
        return;
    }
    // The second pass accepts groups the first one refused: a pronoun behind a verb of position 18
    // 'r', a '0' group between a comma and the first joined verb, and, if the clause has a single
    // verb, a noun behind a conjunction. If these fail too, subject stays 0.
    for (int c = from; c >= a; --c) {
        const int p = c - 1;
        if ((Is(context, c, 'm') && C(context, c, 5) == 'm' && IsVerbOrInfinitive(context, p) &&
             C(context, p, 18) == 'r') ||
            (Is(context, c, '0') && C(context, c, kCodeFeature) == '0' && firstJoined == c + 1 &&
             Is(context, p, ',')) ||
            (verbs == 1 && Is(context, c, 'n') && Is(context, p, 'c') &&
             C(context, p, kCodeFeature) == 'c')) {
            subject = static_cast<std::int16_t>(c);
            return;
        }
    }
}

// Group a is the first one behind the segment. The end and the subject have to be in the slot
// before TransferRelativeClause runs, since the transfer works from the slot. Kinds 'v' and 't'
// have no subject to look for.
void CloseSegment(TranslationContext &context, int a, int endItem, int clauseStartItem) {
    ClauseLevelState &slot = CurrentSlot(context);
    slot.endGroup = static_cast<std::int16_t>(a - 1);
    if (slot.subjectGroup == 0 && slot.kind != 'v' && slot.kind != 't')
        FindClauseSubject(context, slot.verbGroup - 1, slot.startGroup, slot.subjectGroup, '1',
                          slot.verbCode.data(), slot.verbGroup, slot.verbGroupNo);
    TransferRelativeClause(context, endItem, clauseStartItem);
    const bool relative = (Is(context, a, 'j') && InSet(C(context, a, kCodeFeature), Ru("бj"))) ||
                          Is(context, a, kAF);
    // Two relative clauses joined by a conjunction refer to the same noun. Positions 9 and 10 of
    // the first opener are handed to the second, which has no noun of its own before it.
    if ((slot.kind == 'j' || slot.kind == 'k') && Is(context, slot.endGroup, 'c') && relative &&
        C(context, slot.startGroup, 9) != ' ' && C(context, slot.startGroup, 9) != 0) {
        SetGroupChar(context, a, 9, C(context, slot.startGroup, 9));
        SetGroupChar(context, a, 10, C(context, slot.startGroup, 10));
    }
}

void StripPriFromGerunds(TranslationContext &context, int a) {
    // Turns a "при" phrase back into a plain noun: the prefix goes, and the form drops by 5, so 6
    // becomes 1.
    const auto strip = [&](int g) {
        const int item = GroupHead(context, g);
        SentenceItem *it = WritableItem(context, item);
        if (it == nullptr)
            return;
        rupair::DeleteChars(it->text, 0, 4);
        it->forms[0] = static_cast<std::int16_t>(it->forms[0] - 5);
        // The class and feature below are written after this call, so that they hold whatever code
        // it brings in.
        AdoptSecondaryCode(context, item);
        GroupStack &stack = context.clause.groupStack;
        stack.lead[static_cast<std::size_t>(g)] =
            static_cast<std::int16_t>(stack.last[static_cast<std::size_t>(g)] - 1);
        it->code[kCodeClass] = 'n';
        it->code[kCodeFeature] = 'g';
    };
    const auto hasPri = [&](int g) {
        const int item = GroupHead(context, g);
        return item != 0 && TextStarts(context, item, kPri.data());
    };
    if (hasPri(a))
        strip(a);
    const int top = GroupCount(context);
    // Up to two more gerunds in a row get the same treatment. From group 1 the next one is looked
    // for in 3 and then in 4, which leaves room for a comma or conjunction between them.
    for (int round = 0; round < 2; ++round) {
        if (a + 2 <= top && hasPri(a + 2))
            a += 2;
        else if (a + 3 < top && hasPri(a + 3))
            a += 3;
        else
            return;
        strip(a);
    }
}

void ApplyExistentialVerbRule(TranslationContext &context, int d, int v, int k, char *verbCode) {
    // A word of feature 'l' before the adverb opens the clause, so it is turned into a 'j' opener
    // just as MarkRelativeOpener does it.
    if (d > 1 && C(context, d - 1, kCodeFeature) == 'l') {
        SetGroupChar(context, d - 1, 0, 'j');
        SelectVariantsByParadigm(context, GroupHead(context, d - 1), 31999, 32001, '1');
    }
    const int vi = GroupHead(context, v);
    SentenceItem *verb = WritableItem(context, vi);
    if (verb == nullptr)
        return;
    // "There is" is rendered by the verb "име", so the English verb keeps its item but gets this
    // paradigm, and the adverb loses its text.
    verb->paradigms[0] = kHaveParadigm;
    SetText(context, GroupHead(context, d), "@#");
    // The negation is found either in the verb's Russian text, which then starts with "н", or in a
    // particle behind it. It is folded into "не име#", so the particle must be emptied or it would
    // appear twice.
    if ((static_cast<unsigned char>(verb->text[0]) == platform::oem866("н")[0] ||
         Is(context, v + 1, 'f')) &&
        verbCode[4] == '0') {
        SetText(context, vi, kNotHave.data());
        verbCode[15] = 'g';
        if (Is(context, v + 1, 'f'))
            SetText(context, GroupHead(context, v + 1), "@#");
    } else {
        SetText(context, vi, kHave.data());
    }
    if (verb->forms[0] < 1000)
        verb->forms[0] = static_cast<std::int16_t>(verb->forms[0] + 1000);
    if (static_cast<unsigned char>(verb->code[10]) == kE9 && verb->code[3] == 'p')
        verb->code[10] = '0';
    ClauseLevelState &slot = CurrentSlot(context);
    // The kinds listed mark how the clause was opened and must survive. Any other clause becomes
    // kind 't', for which CloseSegment does not search for a subject.
    if (!InSet(static_cast<unsigned char>(slot.kind), Ru("jpпгб")))
        slot.kind = 't';
    // Forms above 1000 carry the flag added before. verbCode is the slot's copy in the call from
    // FindClauseSubject, so position 10 can still be 'щ' here although it was just cleared in the
    // item.
    if (verbCode[4] == 'f') {
        verb->forms[0] = 1002;
    } else if (verbCode[en::verb::kTense] == 'p' &&
               static_cast<unsigned char>(verbCode[10]) == kE9 && verbCode[6] != 'p') {
        verb->forms[0] = 1007;
        AppendWordToGroups(context, vi, kWould.data(), kFixedTextParadigm, 0);
        SetItemTranslation(context, GroupItem(context, VerbGroupOf(context, k) - 1) + 1,
                           kFixedTextParadigm, 0, "");
    }
    verb->code[13] = '0';
    verb->code[15] = '0';
}

// Moves the verb into the question word's place as "име&ли#". Pair 0 inflects "име" with the
// verb's form plus 1000, so 2 becomes 1002, and pair 1 is the fixed "ли". Group q + 1 loses its
// text.
void ApplyHaveQuestionRule(TranslationContext &context, int q, int v) {
    SentenceItem *question = WritableItem(context, GroupHead(context, q));
    SentenceItem *verb = WritableItem(context, GroupHead(context, v));
    if (question == nullptr)
        return;
    question->paradigms[0] = kHaveParadigm;
    SetText(context, GroupHead(context, q + 1), "@#");
    rupair::CopyString(kHaveQuestion.data(), question->text, kItemTextLength);
    const std::int16_t verbForm = verb != nullptr ? verb->forms[0] : 0;
    question->forms[0] = static_cast<std::int16_t>(verbForm + 1000);
    question->paradigms[1] = kFixedTextParadigm;
    if (verb != nullptr)
        verb->forms[1] = 0;
}

void RenderAsRegret(TranslationContext &context, int a, int k) {
    const int ai = GroupHead(context, a);
    SetGroupChar(context, a, 5, 'c');
    SetItemTranslation(context, ai, kFixedTextParadigm, 0, kPity.data());
    if (C(context, a, 3) == 'p')
        PrependItemVariant(context, ai, kWas.data(), kFixedTextParadigm, 0);
    const int w = VerbGroupOf(context, k + 1);
    const int t = GroupItem(context, w - 1) + 1;
    SentenceItem *ti = WritableItem(context, t);
    // English puts the dependent verb in the past, but the regret concerns the present. Position 3
    // is rewritten and form 7 becomes 6; with feature '5' on the first item the form to change
    // sits on the item behind it.
    if (C(context, w, 6) != 'p') {
        SetGroupChar(context, w, 3, 'r');
        if (ti != nullptr) {
            if (TextIs(context, t, kCan.data())) {
                ti->forms[0] = 3;
            } else if (ti->forms[0] == 7) {
                SetGroupChar(context, w, 2, 'm');
                ti->forms[0] = 6;
            } else if (CodeAt(context, t, kCodeFeature) == '5' && FirstForm(context, t + 1) == 7) {
                SetGroupChar(context, w, 2, 'm');
                if (SentenceItem *next = WritableItem(context, t + 1))
                    next->forms[0] = 6;
            }
        }
    }
    if (ti == nullptr)
        return;
    // From here on the negation is reversed, and the order of the tests matters: "не б#" also
    // begins with "не ", so the whole texts have to be tried before the prefix. "не зна#" loses
    // its first three characters, and a verb without negation gets "не " in front.
    if (TextIs(context, t, kBeAlone.data())) {
        SetItemTranslation(context, t, kFixedTextParadigm, 0, kNot.data());
    } else if (TextIs(context, t, kNotBe.data()) || TextIs(context, t, kNotAlone.data())) {
        SetItemTranslation(context, t, kFixedTextParadigm, 0, "@");
    } else if (TextStarts(context, t, kNot.data())) {
        rupair::DeleteChars(ti->text, 0, 3);
    } else if (TextIs(context, t, "@#")) {
        SetText(context, t, kNotAlone.data());
    } else {
        PrependText(context, t, kNot.data());
    }
}

} // namespace erxlat
