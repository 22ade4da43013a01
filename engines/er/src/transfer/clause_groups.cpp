// BuildClauseGroups: one pass over the clause sequence that recognises the
// clause's groups by the first pattern that fits the entry's item, pushes
// them on the group stack, and after each pattern gives the top group its
// agreement letter and digit.
#include "transfer/clause_groups.h"

#include "transfer/agreement_lookup.h"
#include "transfer/noun_group.h"
#include "transfer/noun_network.h"
#include "transfer/oem_text.h"
#include "translation_context.h"
#include "wordclass/clause_workspace.h"
#include "wordclass/handlers.h"
#include "wordclass/text_operations.h"

#include "code_positions.h"
#include "platform/oem_literal.h"
#include "rupair/strings.h"

#include <cstring>

namespace erxlat {

namespace {

constexpr auto kV = Ru("в#");
constexpr auto kNa = Ru("на#");
constexpr auto kVPrefix = Ru("в ");
constexpr auto kNaPrefix = Ru("на ");
constexpr auto kTak = Ru("так#");
constexpr auto kObraz = Ru("образ#");
constexpr auto kChast = Ru("част");

// Group kinds of a noun group that can make an adverbial group.
constexpr auto kAdverbialKinds = Ru("бгяшaby*");
constexpr auto kOpenerKinds = Ru("бгяaby");
constexpr auto kTwoAheadKinds = Ru("бгшaby");
constexpr auto kWeakKinds = Ru("ybш");
// Size of the save buffer in MovePhraseBehindNextGroup; a longer phrase is not moved at all.
constexpr int kMaxMovedItems = 5;

// The case and the preposition an adverbial group of a kind asks for.
struct AdverbialKind {
    unsigned char kind;
    std::int16_t caseCode;
    OemText prefix;       // put in front of the group's first word
    OemText merged;       // the text of a preposition merged into the group
    bool keepPreposition; // the merged preposition keeps its own text
};

// The '*' row must stay last, because AdverbialRow falls back to the last row for a kind it does
// not find.
constexpr AdverbialKind kAdverbialRows[] = {
    {platform::oem866("г")[0], 4, Bytes(""), Bytes("@#"), false},
    {'a', 3, kVPrefix, kV, false},
    {platform::oem866("я")[0], 3, Bytes(""), kV, false},
    {platform::oem866("ш")[0], 3, Bytes(""), kV, false},
    {'b', 5, kNaPrefix, kNa, false},
    {platform::oem866("б")[0], 5, kVPrefix, kV, false},
    {'y', 5, kVPrefix, kV, false},
    {'*', 3, Bytes(""), Bytes(""), true},
};

const AdverbialKind &AdverbialRow(unsigned char kind) {
    for (const AdverbialKind &row : kAdverbialRows)
        if (row.kind == kind)
            return row;
    return kAdverbialRows[sizeof kAdverbialRows / sizeof kAdverbialRows[0] - 1];
}

// Runs the pass with its working state in the context, not in the object. ws.walkPosition counts
// entries of the clause sequence, while currentItem, groupFirst and groupEnd are item numbers. A
// pattern method typically calls Walk to fill groupLead, groupEnd and groupCode from currentItem,
// pushes the result with PushGroup or MarkAdverbialGroup, and calls Advance to step over the
// group, so the order of these calls matters.
class ClauseGroups {
public:
    ClauseGroups(TranslationContext &c, int end)
        : context(c), ws(c.groups), stack(c.clause.groupStack), seq(c.clause), endItem(end) {}

    void Run();

private:
    unsigned char At(int k, int p) const { return CodeAt(context, k, p); }
    void Put(int k, int p, unsigned char c) { SetCodeAt(context, k, p, c); }
    unsigned char G(int p) const { return static_cast<unsigned char>(ws.groupCode[p]); }
    bool GIn(int p, const OemText &set) const { return InSet(G(p), set); }
    void SetText(int k, const char *text) {
        if (SentenceItem *it = WritableItem(context, k))
            rupair::CopyString(text, it->text, kItemTextLength);
    }
    void SetForm1(int k, int form) {
        if (SentenceItem *it = WritableItem(context, k))
            it->forms[0] = static_cast<std::int16_t>(form);
    }
    bool NounOrNumberAfter(int k) const {
        return At(k + 1, kCodeClass) == 'n' || At(k + 1, kCodeFeature) == '8';
    }

    // Positions count from 1, and one outside the array gives 0, so a look at the entry ahead
    // cannot read past its end.
    int EntryItem(int position) const {
        if (position < 1 || position > kSequenceCapacity)
            return 0;
        return seq.sequenceItem[static_cast<std::size_t>(position)];
    }
    int EntryValue(int position) const {
        if (position < 1 || position > kSequenceCapacity)
            return 0;
        return seq.sequenceLead[static_cast<std::size_t>(position)];
    }
    int Last(int g) const {
        if (g < 0 || g > kGroupStackCapacity)
            return 0;
        return stack.last[static_cast<std::size_t>(g)];
    }

    // Pushes the entry at the walk position as a group of its own. RecordGroup changes the code it
    // is given, so it gets a copy.
    void PushEntry() {
        const int item = EntryItem(ws.walkPosition);
        char code[kCodeLength + 1];
        std::memcpy(code, ReadItem(context, item).code, kCodeLength);
        code[kCodeLength] = 0;
        RecordGroup(context, code, EntryValue(ws.walkPosition), item);
    }
    // Starts from currentItem, which must be set first. The code is filled with '0' characters
    // beforehand, so that positions the network leaves alone do not carry over from the previous
    // group.
    void Walk() {
        std::memset(ws.groupCode.data(), '0', kCodeLength);
        ws.groupCode[kCodeLength] = 0;
        WalkNounGroupNetwork(context, ws.currentItem, ws.groupLead, ws.groupEnd,
                             ws.groupCode.data(), endItem);
    }
    void PushGroup() { RecordGroup(context, ws.groupCode.data(), ws.groupLead, ws.groupEnd); }
    // The walk position moves over the group's entries; it never goes back,
    // so that every round of the pass takes at least one entry.
    void Advance() {
        // A group of items 4 to 6 adds 2, which puts the position on its last entry; the increment
        // in Run then goes to the entry behind it. This counts one entry per item.
        const int step = ws.groupEnd - ws.groupFirst;
        if (step > 0)
            ws.walkPosition = static_cast<std::int16_t>(ws.walkPosition + step);
    }
    // Must come right after the push, since it stores the stack index of the top group. The list
    // counts from 1, and verbs beyond its capacity are dropped.
    void NoteVerb() {
        ClauseTransferState &t = context.transfer;
        if (t.verbGroupCount >= kVerbGroupCapacity)
            return;
        ++t.verbGroupCount;
        t.verbGroup[static_cast<std::size_t>(t.verbGroupCount)] = stack.top;
    }
    void MarkAndMove() {
        // The order matters: marking pushes the group, and the move takes the group on top of the
        // stack as the phrase to move.
        MarkAdverbialGroup(context, endItem);
        MovePhraseBehindNextGroup(context, endItem);
    }

    bool Preposition(int m);
    void Determiner(int m);
    void Opener(int m);
    void Single(int m);
    bool IsOpener(int m) const;
    void TopGroupStep();

    TranslationContext &context;
    GroupWorkspace &ws;
    GroupStack &stack;
    ClauseWorkspace &seq;
    int endItem;
};

// The pattern tests run from special to general, so Single gets what the others did not take. The
// pattern methods move walkPosition themselves, hence it is read again from ws in each round.
void ClauseGroups::Run() {
    stack.top = 0;
    context.transfer.verbGroupCount = 0;
    ws.walkPosition = 1;
    while (ws.walkPosition <= seq.sequenceLength && ws.walkPosition <= kSequenceCapacity) {
        const int m = EntryItem(ws.walkPosition);
        ws.currentItem = static_cast<std::int16_t>(m);
        ws.groupFirst = static_cast<std::int16_t>(m);
        const unsigned char cls = At(m, kCodeClass);
        if (cls == 'p') {
            if (!Preposition(m))
                return;
        } else if (cls == 't' && At(m, 3) != 'e') {
            Determiner(m);
        } else if (IsOpener(m) && !(At(m - 1, kCodeClass) == 'n' &&
                                    At(m - 1, kCodeFeature) == 'g' && At(m - 1, 7) != '0')) {
            Opener(m);
        } else {
            // Also gets an opener that follows a noun with feature 'g' and position 7 other than
            // '0'.
            Single(m);
        }
        TopGroupStep();
        ++ws.walkPosition;
    }
}

// Looks for a noun of a fitting kind at m itself or right after a modifier, or for such a kind two
// items on after class 's', where the class is not asked. The kind sets differ: a noun of kind 'ш'
// opens a group after a modifier, but not when it stands alone.
bool ClauseGroups::IsOpener(int m) const {
    const unsigned char cls = At(m, kCodeClass);
    const bool modifier = (cls == 'a' && At(m, 6) == 't') || (cls == 't' && At(m, 3) == 'e') ||
                          cls == 's' || cls == 'h';
    if (modifier && At(m + 1, kCodeClass) == 'n' &&
        InSet(At(m + 1, en::noun::kLexicalClass), kAdverbialKinds))
        return true;
    if (cls == 'n' && InSet(At(m, 5), kOpenerKinds))
        return true;
    return cls == 's' && InSet(At(m + 2, 5), kTwoAheadKinds);
}

// Answers false when the preposition closes the clause and the pass ends.
bool ClauseGroups::Preposition(int m) {
    // The preposition goes on the stack first, as a group of its own; the merge into an adverbial
    // group further down has to take it off again.
    PushEntry();
    if (m == endItem)
        return false;
    if (ws.walkPosition < seq.sequenceLength) {
        const int next = EntryItem(ws.walkPosition + 1);
        // For this class 'a' word no noun group is looked for: it becomes a single-entry group
        // above the preposition.
        if (At(next, kCodeClass) == 'a' && At(next, 2) == 's') {
            ++ws.walkPosition;
            PushEntry();
            return true;
        }
    }
    ++ws.walkPosition;
    ws.currentItem = ws.groupFirst = static_cast<std::int16_t>(m + 1);
    Walk();
    const int prep = ws.groupFirst - 1;
    // The kind alone is not enough: position 6 must be 't' and position 1 '0' before the group may
    // turn adverbial.
    const bool adverbialShape = GIn(5, kAdverbialKinds) && G(6) == 't' && G(1) == '0';
    if (At(prep, kCodeClass) == 'd') {
        PushGroup();
    } else if (G(0) == 'n' && !adverbialShape) {
        PushGroup();
    } else if (G(0) == 'n' && At(prep, 4) != 'l' && At(prep, 4) != 'f') {
        // With position 4 of the preposition neither 'l' nor 'f', the group turns adverbial only
        // if a noun or number follows and its kind is not weak. Otherwise it stays a plain group
        // above its preposition.
        if (NounOrNumberAfter(ws.groupEnd) && !GIn(5, kWeakKinds))
            MarkAndMove();
        else
            PushGroup();
    } else if (G(0) == 'n' && G(4) == 's') {
        // Here the preposition has 'l' or 'f' at position 4, and weak kinds may move as well.
        if (NounOrNumberAfter(ws.groupEnd))
            MarkAndMove();
        else
            PushGroup();
    } else if (G(0) == 'n') {
        // The preposition merges into an adverbial group of the case and
        // preposition the group kind asks for.
        if (stack.top > 0)
            --stack.top;
        // The preposition's own group has just been popped, so the adverbial group pushed below
        // takes its slot. For kind 'b' the preposition's text becomes "на#" and the case code 5;
        // the '*' row leaves the text as it was.
        const AdverbialKind &row = AdverbialRow(G(5));
        ws.caseCode = row.caseCode;
        if (!row.keepPreposition)
            SetText(prep, row.merged.data());
        // The code is rewritten before the push, because RecordGroup copies it onto the group's
        // last item.
        std::memset(ws.groupCode.data(), '0', kCodeLength);
        ws.groupCode[kCodeClass] = 'd';
        PushGroup();
        // Clears what an earlier, popped group may have left above the top before the case
        // transfer runs.
        if (stack.top + 1 <= kGroupStackCapacity)
            stack.last[static_cast<std::size_t>(stack.top + 1)] = 0;
        char zeros[kCodeLength + 1];
        std::memset(zeros, '0', kCodeLength);
        zeros[kCodeLength] = 0;
        TransferNounGroupCase(context, stack.top, ws.caseCode, endItem, 0, zeros);
    } else {
        if (At(ws.currentItem, kCodeClass) == 'p')
            ++ws.groupFirst;
        else
            PushEntry();
        if (At(ws.currentItem, kCodeClass) == 'v')
            NoteVerb();
    }
    Advance();
    return true;
}

// The walk comes before the tests, since they look at the item behind the group's end and at the
// class of the current item. The group stays plain when a verb follows, when its kind or shape is
// not adverbial, or when the verb or 'g' noun before it has one of the listed code marks; some of
// these marks do not count if the current item is of class 'd'.
void ClauseGroups::Determiner(int m) {
    const char *text = TextOf(context, m);
    if (std::strcmp(text, kV.data()) != 0 && text[0] == '@')
        SetText(m, "#");
    Walk();
    const int before = ws.groupFirst - 1;
    const unsigned char beforeClass = At(before, kCodeClass);
    const bool currentIsAdverb = At(ws.currentItem, kCodeClass) == 'd';
    if (G(0) != 'n' || At(ws.groupEnd + 1, kCodeClass) == 'v' ||
        !(GIn(5, kAdverbialKinds) && G(6) == 't' && G(1) == '0') ||
        ((beforeClass == 'i' || beforeClass == 'v') &&
         (At(before, 13) == 't' || At(before, 13) == 'r' ||
          (At(before, 18) == 't' && !currentIsAdverb))) ||
        (beforeClass == 'n' && At(before, kCodeFeature) == 'g' && At(before, 7) != '0' &&
         !currentIsAdverb)) {
        PushGroup();
    } else {
        // MarkAdverbialGroup picks its row by this position, so the change alters case and
        // preposition: 'b' would give case 5 and "на ", but as 'a' it gets case 3 and "в ".
        if (GIn(5, kWeakKinds))
            ws.groupCode[en::noun::kLexicalClass] = 'a';
        MarkAdverbialGroup(context, endItem);
        // With 't' at position 6 of the item that follows, the phrase is marked but stays where it
        // is.
        if (NounOrNumberAfter(ws.groupEnd) && At(ws.groupEnd + 1, 6) != 't')
            MovePhraseBehindNextGroup(context, endItem);
    }
    Advance();
}

// Works from ws.currentItem, which Run has set to m. The group is pushed unchanged after a verb
// with 't' at position 13, makes a preposition of a fitting function word before it, or else turns
// adverbial.
void ClauseGroups::Opener(int m) {
    (void)m;
    Walk();
    const int before = ws.groupFirst - 1;
    const unsigned char beforeClass = At(before, kCodeClass);
    if (((beforeClass == 'v' || beforeClass == 'i') && At(before, 13) == 't') ||
        At(ws.currentItem, kCodeClass) == 'v' || !GIn(5, kAdverbialKinds)) {
        PushGroup();
        Advance();
        return;
    }
    // groupFirst must be at least 2 so that an item with a number of 1 or more stands before the
    // group.
    if (ws.groupFirst >= 2 && beforeClass == '0' && At(before, kCodeFeature) == 'l' &&
        At(before, 4) == 's') {
        // A function word before the group turns into its preposition.
        Put(before, kCodeClass, 'p');
        Put(before, kCodeFeature, '0');
        SelectVariantsByParadigm(context, before, 202, 204, '1');
        Put(before, 2, '0');
        if (G(4) == 's') {
            MarkAndMove();
        } else {
            PushGroup();
            Advance();
        }
        return;
    }
    // Unlike in Determiner, a weak kind is recoded only when the group starts with class 't'.
    // Without that, 'y' keeps its own row with case 5 and "в ".
    if (At(ws.groupFirst, kCodeClass) == 't' && GIn(5, kWeakKinds))
        ws.groupCode[en::noun::kLexicalClass] = 'a';
    MarkAdverbialGroup(context, endItem);
    if (NounOrNumberAfter(ws.groupEnd) && At(ws.groupEnd + 1, 6) != 't')
        MovePhraseBehindNextGroup(context, endItem);
    Advance();
}

// Noun-like items and those with feature '8' are walked as a group, two adverbs are joined, and
// the rest become single entries.
void ClauseGroups::Single(int m) {
    const unsigned char cls = At(m, kCodeClass);
    bool nounLike = cls == 'a' || cls == 's' || cls == 'n' || cls == 'h' ||
                    (cls == 't' && At(m, 3) == 'e') || (cls == 'e' && At(m, 17) == '0');
    // Class 'e' with position 17 set is noun-like only at item 1, after 'c', or after a verb
    // without 'i' at position 18, and then only if no 'c' follows.
    if (cls == 'e' && At(m, 17) != '0') {
        const bool afterVerb = m > 1 && At(m - 1, kCodeClass) == 'v' && At(m - 1, 18) != 'i';
        if ((afterVerb || At(m - 1, kCodeClass) == 'c' || m == 1) && At(m + 1, kCodeClass) != 'c')
            nounLike = true;
    }
    if (nounLike) {
        std::memset(ws.groupCode.data(), '0', kCodeLength);
        // These words stand alone: without a walk there is no group end to step to, so Advance is
        // not called.
        if ((cls == 'a' && (At(m, 2) == 's' || At(m, 2) == 'r')) ||
            (cls == 'e' && At(m, 2) == 'r')) {
            PushEntry();
        } else {
            Walk();
            PushGroup();
            Advance();
        }
        return;
    }
    if (At(m, kCodeFeature) == '8') {
        Walk();
        PushGroup();
        Advance();
        return;
    }
    if (cls != 'd' || At(m, kCodeFeature) == 'j') {
        PushEntry();
        // Class 'i' with feature 'e' counts as a verb group only as the first entry of the clause.
        if (cls == 'v' || (cls == 'i' && At(m, kCodeFeature) == 'e' && ws.walkPosition == 1))
            NoteVerb();
        return;
    }
    // An 'l' or 'w' at position 3 of either adverb keeps the two apart. Of three joinable adverbs
    // in a row the first two make a group and the third is left for the next round.
    const unsigned char here3 = At(m, 3);
    const unsigned char next3 = At(m + 1, 3);
    if (At(m + 1, kCodeClass) == 'd' && here3 != 'l' && here3 != 'w' && next3 != 'l' &&
        next3 != 'w') {
        // Two adverbs in a row make one group closed by the second.
        char code[kCodeLength + 1];
        std::memcpy(code, ReadItem(context, m + 1).code, kCodeLength);
        code[kCodeLength] = 0;
        // The lead comes from the first adverb's entry, the code and the last item from the
        // second.
        RecordGroup(context, code, EntryValue(ws.walkPosition), EntryItem(ws.walkPosition + 1));
        ++ws.currentItem;
        ++ws.walkPosition;
        return;
    }
    PushEntry();
}

// Runs when the newest group is on top, so that it can correct the groups before it with the new
// one in view. If the top group's last item is neither 'n' nor 'm', nothing is done, corrections
// included.
void ClauseGroups::TopGroupStep() {
    const int t = stack.top;
    if (t < 1)
        return;
    const int top = Last(t);
    if (At(top, kCodeClass) != 'n' && At(top, kCodeClass) != 'm')
        return;
    const int previous = t >= 2 ? Last(t - 1) : 0;
    // "e.g. this way": a noun of kind 0xE4 before the top group turns into
    // an adverb in the instrumental.
    auto makeAdverbial = [&](int noun, bool wording) {
        // The stack is untouched: the noun's group stays where it is, but its last item now reads
        // as an adverb. The texts "так#" and "образ#" go in only with wording set and 'e' at
        // position 3 of the 's' item.
        Put(noun, kCodeClass, 'd');
        SetForm1(noun, 5);
        if (At(noun - 1, kCodeClass) == 's') {
            SetForm1(noun - 1, 6);
            if (wording && At(noun - 1, 3) == 'e') {
                SetText(noun - 1, kTak.data());
                SetText(noun, kObraz.data());
            }
        }
    };
    if (t >= 2 && At(previous, kCodeClass) == 'n' &&
        At(previous, en::noun::kLexicalClass) == platform::oem866("ф")[0]) {
        if (t < 3) {
            makeAdverbial(previous, false);
        } else {
            // With three or more groups the noun turns adverbial only after another noun or after
            // a verb whose position 5 is set.
            const int twoBack = Last(t - 2);
            if ((At(twoBack, kCodeClass) == 'v' && At(twoBack, 5) != '0') ||
                At(twoBack, kCodeClass) == 'n')
                makeAdverbial(previous, true);
        }
    } else if (t == 3 && At(Last(2), kCodeClass) == ',' && At(Last(1), kCodeClass) == 'n' &&
               At(Last(1), 5) == platform::oem866("ф")[0]) {
        // Holds only while the stack has exactly three groups, so the noun is in the first group
        // and a comma parts it from the top one.
        makeAdverbial(Last(1), false);
    } else if (t >= 2 && At(top, 3) == 'e' && At(previous, kCodeClass) == 'p' &&
               At(previous, en::preposition::kIdentity) == 'h') {
        const int twoBack = Last(t - 2);
        if (At(twoBack, kCodeClass) == 'n' && At(twoBack, kCodeFeature) == 'g' &&
            ReadItem(context, twoBack).paradigms[0] == 206) {
            SetItemTranslation(context, twoBack, 12, 1, kChast.data());
            // The noun has just been given a new word, and the write at the end of this method
            // reaches only the top group, so the letter and digit that go with the new word are
            // set here.
            Put(twoBack, 9, 'g');
            Put(twoBack, 10, '5');
            SetText(previous, "#");
        }
    }
    // ws.kind and ws.formOut can keep values from an earlier group, because the call leaves them
    // alone for a noun whose second class is 'm'. Only letter and digit go into the item.
    GetAgreementFeatures(context, top, ws.person, ws.number, ws.letter, ws.kind, ws.digit,
                         ws.formOut);
    Put(top, 9, static_cast<unsigned char>(ws.letter));
    Put(top, 10, static_cast<unsigned char>(ws.digit));
}

} // namespace

// Pushes a group and stamps its code on its last item, which is how later tests on that item see
// the class of the whole group. code must be a writable buffer of at least kCodeLength, as two
// positions in it are changed. On a full stack the top entry is overwritten.
void RecordGroup(TranslationContext &context, char *code, int lead, int last) {
    GroupStack &stack = context.clause.groupStack;
    if (stack.top < kGroupStackCapacity)
        ++stack.top;
    if (stack.top < 1 || stack.top > kGroupStackCapacity)
        stack.top = kGroupStackCapacity;
    stack.lead[static_cast<std::size_t>(stack.top)] = static_cast<std::int16_t>(lead);
    stack.last[static_cast<std::size_t>(stack.top)] = static_cast<std::int16_t>(last);
    // Quote and case mark belong to the item, so they are taken over into the code before it
    // replaces the item's own; otherwise the copy would wipe them.
    code[kCodeQuote] = static_cast<char>(CodeAt(context, last, kCodeQuote));
    code[kCodeCaseMark] = static_cast<char>(CodeAt(context, last, kCodeCaseMark));
    if (SentenceItem *it = WritableItem(context, last))
        std::memmove(it->code, code, kCodeLength);
}

// Expects groupCode, groupLead, groupEnd and groupFirst to be set by a walk. It pushes the group
// itself, so the caller must not push it as well.
void MarkAdverbialGroup(TranslationContext &context, int endItem) {
    GroupWorkspace &ws = context.groups;
    GroupStack &stack = context.clause.groupStack;
    const AdverbialKind &row =
        AdverbialRow(static_cast<unsigned char>(ws.groupCode[en::noun::kLexicalClass]));
    ws.caseCode = row.caseCode;
    RecordGroup(context, ws.groupCode.data(), ws.groupLead, ws.groupEnd);
    // Kept so that groups the case transfer may leave above this one can be dropped and the marked
    // group is on top again.
    ws.savedTop = stack.top;
    if (stack.top + 1 <= kGroupStackCapacity)
        stack.last[static_cast<std::size_t>(stack.top + 1)] = 0;
    char zeros[kCodeLength + 1];
    std::memset(zeros, '0', kCodeLength);
    zeros[kCodeLength] = 0;
    TransferNounGroupCase(context, stack.top, ws.caseCode, endItem, 0, zeros);
    if (stack.top > ws.savedTop)
        stack.top = ws.savedTop;
    const int last = stack.top >= 0 && stack.top <= kGroupStackCapacity
                         ? stack.last[static_cast<std::size_t>(stack.top)]
                         : 0;
    // Only now does the last item lose its noun code; the case transfer above ran with it still in
    // place.
    if (SentenceItem *it = WritableItem(context, last)) {
        std::memset(it->code, '0', kCodeLength);
        it->code[kCodeClass] = 'd';
    }
    SentenceItem *first = WritableItem(context, ws.groupFirst);
    if (first == nullptr)
        return;
    const char *prefix = row.prefix.data();
    // The text "@#" is replaced, not prefixed: "в " loses its space and becomes "в#". With an
    // empty prefix "@#" stays.
    if (std::strcmp(first->text, "@#") == 0) {
        if (prefix[0] != 0) {
            char word[kItemTextLength + 1];
            rupair::CopyString(prefix, word, kItemTextLength);
            const std::size_t length = std::strlen(word);
            if (length > 0 && word[length - 1] == ' ')
                word[length - 1] = 0;
            rupair::ConcatStrings(word, "#", first->text, kItemTextLength);
        }
    } else {
        // first->text is source and target at once, so ConcatStrings has to cope with the overlap.
        rupair::ConcatStrings(prefix, first->text, first->text, kItemTextLength);
    }
}

// Swaps the words of the top group with those of the group after it. Say the phrase is items 4 and
// 5 and the walk finds the next group at 6 to 8: items 6 to 8 move to 4 to 6, the phrase goes to 7
// and 8, and the stack ends with a group ending at 6 and above it an adverbial one ending at 8.
void MovePhraseBehindNextGroup(TranslationContext &context, int endItem) {
    GroupWorkspace &ws = context.groups;
    GroupStack &stack = context.clause.groupStack;
    if (stack.top < 1 || stack.top > kGroupStackCapacity)
        return;
    auto last = [&](int g) -> std::int16_t & { return stack.last[static_cast<std::size_t>(g)]; };
    struct Saved {
        char text[kItemTextLength + 1];
        std::int16_t paradigms[kItemPairs];
        std::int16_t forms[kItemPairs];
    };
    Saved saved[kMaxMovedItems];
    int k = 0;
    for (int i = last(stack.top - 1) + 1; i <= last(stack.top); ++i) {
        // Nothing has been changed yet, so a phrase of more than five items stays complete in its
        // old place.
        if (k == kMaxMovedItems)
            return;
        const SentenceItem &it = ReadItem(context, i);
        std::memcpy(saved[k].text, it.text, sizeof saved[k].text);
        std::memcpy(saved[k].paradigms, it.paradigms, sizeof saved[k].paradigms);
        std::memcpy(saved[k].forms, it.forms, sizeof saved[k].forms);
        ++k;
    }
    ws.groupFirst = ws.currentItem = static_cast<std::int16_t>(ws.groupEnd + 1);
    // Frees the phrase's slot for the next group, so that after the push last(stack.top - 1) still
    // names the end of the group before the phrase.
    --stack.top;
    WalkNounGroupNetwork(context, ws.currentItem, ws.groupLead, ws.groupEnd, ws.groupCode.data(),
                         endItem);
    // Recorded before the shift, so that the group's code is on its last item and moves down with
    // it.
    RecordGroup(context, ws.groupCode.data(), ws.groupLead, ws.groupEnd);
    std::memset(ws.groupCode.data(), '0', kCodeLength);
    ws.groupCode[kCodeClass] = 'd';
    const int from = last(stack.top - 1) + 1;
    const int to = last(stack.top);
    // Goes upward, because each source lies k items higher and must be read before the loop
    // overwrites it. In the example k is 2 and i runs from 4 to 6.
    for (int i = from; i <= to - k; ++i) {
        SentenceItem *target = WritableItem(context, i);
        if (target == nullptr)
            continue;
        const SentenceItem &source = ReadItem(context, i + k);
        std::memmove(target->code, source.code, kCodeLength);
        std::memmove(target->text, source.text, sizeof target->text);
        std::memmove(target->paradigms, source.paradigms, sizeof target->paradigms);
        std::memmove(target->forms, source.forms, sizeof target->forms);
    }
    // Only words, paradigms and forms were saved; the code of the phrase's last item comes from
    // the final RecordGroup.
    for (int s = 0; s < k; ++s) {
        SentenceItem *target = WritableItem(context, to - k + 1 + s);
        if (target == nullptr)
            continue;
        std::memcpy(target->text, saved[s].text, sizeof target->text);
        std::memcpy(target->paradigms, saved[s].paradigms, sizeof target->paradigms);
        std::memcpy(target->forms, saved[s].forms, sizeof target->forms);
    }
    // The recorded end and lead still describe the place before the shift, k too high.
    last(stack.top) = static_cast<std::int16_t>(last(stack.top) - k);
    stack.lead[static_cast<std::size_t>(stack.top)] =
        static_cast<std::int16_t>(stack.lead[static_cast<std::size_t>(stack.top)] - k);
    RecordGroup(context, ws.groupCode.data(), ws.groupEnd, ws.groupEnd);
}

// The result stays in the context, as the group stack, the verb group list and the changed items;
// the object serves for one pass.
void BuildClauseGroups(TranslationContext &context, int endItem) {
    ClauseGroups(context, endItem).Run();
}

} // namespace erxlat
