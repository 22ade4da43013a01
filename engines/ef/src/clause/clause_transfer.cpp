/*
 * Walks a clause's verb groups from left to right and hands the groups around them to the rule
 * sets, level by level. TransferClause resets the shared state, then for each stretch sets up
 * level 1, opens levels and lets EndOfLevels close them. The walk position and the level records
 * in the context are the state these steps share, so a stretch starts where the last group of
 * level 1 left off. A clause without verb groups goes to the rules in one piece, and a level still
 * open after the walk is finished separately. The clause's counts are cleared at the end.
 */
#include "clause/clause_transfer.h"

#include "clause/agreement.h"
#include "clause/clause_access.h"
#include "clause/clause_rules.h"
#include "clause/group_records.h"
#include "clause/level_end.h"
#include "clause/level_finish.h"
#include "clause/level_opening.h"
#include "clause/level_rules.h"
#include "clause/relatives.h"
#include "clause/verb_constructions.h"
#include "clause/verb_merging.h"
#include "clause/verb_part_rules.h"
#include "frame/grammar_codes.h"
#include "wordclass/rule_helpers.h"

#include <cstring>

namespace efxlat {

using namespace clause_access;

namespace {

// Leaves firstGroup, scanFrom and scanTo alone, so callers set those themselves. A blank link kind
// and a code starting with a blank stand for no link.
void ResetLevel(SubClauseLevel &level) {
    level.lastGroup = 0;
    level.subjectGroup = 0;
    level.secondSubjectGroup = 0;
    level.linkKind = ' ';
    level.linkCode.fill('\0');
    level.linkCode[0] = ' ';
}

void ClearSubjects(SubClauseLevel &level) {
    level.subjectCount = 0;
    level.subjectList.fill(0);
}

// A plural noun after a distributive word ("each", "no") takes its singular form.
void SingularAfterDistributive(TranslationContext &context) {
    for (int g = 1; g <= GroupCount(context); ++g) {
        // The item after the previous group's head is the first item of this group, so the test
        // pairs the group's opening word with its own head.
        const int after = HeadOf(context, g - 1) + 1;
        const int head = HeadOf(context, g);
        if (Cls(context, after) != 's' || At(context, after, 2) != 'f' ||
            At(context, head, 3) != 'm')
            continue;
        SentenceItem *item = Item(context, head);
        if (item == nullptr)
            continue;
        // The pairs end at the first zero paradigm. Only the first noun reading with form 2
        // becomes form 1; the item's code letter changes to 'e' whether or not such a reading was
        // found.
        for (int k = 0; k < feframework::kRecordPairs && item->paradigms[k] != 0; ++k) {
            if (IsNounParadigm(item->paradigms[k]) != 0 && item->formCodes[k] == 2) {
                item->formCodes[k] = 1;
                break;
            }
        }
        item->code[3] = 'e';
    }
}

// Runs once for the clause, while SetUpStretch repeats part of this for each stretch. ResetLevel
// does not touch firstGroup, so level 1 gets its start of 1 explicitly.
void ResetPass(TranslationContext &context) {
    TransferState &t = context.transfer;
    t.markedVerbFlag = 0;
    t.watchedCount = 0;
    t.watched.fill({});
    SingularAfterDistributive(context);
    t.currentSubClause = 1;
    for (int L = 1; L <= kSubClauseLevels; ++L) {
        SubClauseLevel &level = Level(context, L);
        ResetLevel(level);
        ClearSubjects(level);
        level.clauseSummary.fill('\0');
        VerbGroupNumber(context, L) = 0;
    }
    Level(context, 1).firstGroup = 1;
    t.pendingCoordination = 0;
    MergedVerbGroups(context) = 0;
    t.commaSeen = 0;
    t.clauseLevelCounter = 0;
    const int count = GroupCount(context);
    // With 5 groups, slot 6 is cleared. The test keeps the write inside the array when the clause
    // fills it.
    if (count + 1 <= kClauseGroupCapacity)
        context.clause.groupEnd[static_cast<std::size_t>(count + 1)] = 0;
    t.lastFinishedLevel = -1;
    // Counts the mark groups that open the clause and stores the count as level 1's last group.
    // With two of them lastGroup is 2, so SetUpStretch begins at group 3.
    int marks = 0;
    while (marks < count && In(GCls(context, marks + 1), "\xE9["))
        ++marks;
    Level(context, 1).lastGroup = static_cast<std::int16_t>(marks);
}

void SetUpStretch(TranslationContext &context, TransferWalk &walk) {
    TransferState &t = context.transfer;
    SubClauseLevel &first = Level(context, 1);
    // Must come before the resets below, which set lastGroup to 0. If the previous stretch ended
    // at group 4, this one starts at 5.
    first.firstGroup = static_cast<std::int16_t>(first.lastGroup + 1);
    Level(context, 2).firstGroup = 0;
    Level(context, 3).firstGroup = 0;
    Current(context).scanFrom = Current(context).firstGroup;
    for (int L = 1; L <= kSubClauseLevels; ++L) {
        ResetLevel(Level(context, L));
        ClearSubjects(Level(context, L));
    }
    MergedVerbGroups(context) = 0;
    t.commaSeen = 0;
    t.currentSubClause = 1;
    t.infinitivePending = 0;
    VerbGroupNumber(context, 1) = walk.i;
    LoadSubClauseVerb(context, walk.i, &context.clause.boundaryCount, &walk.out);
    first.scanTo = static_cast<std::int16_t>(VerbPos(context, walk.i) - 1);
}

// The level at the last verb group takes the clause's rest.
void CompleteLastLevel(TranslationContext &context, TransferWalk &walk) {
    SubClauseLevel &level = Current(context);
    const std::array<char, 3> &b = context.transfer.beforeVerbClass;
    const int pos = VerbPos(context, walk.i);
    // The subject is tested again below because this search receives the whole context. A level
    // linked by 'v' goes without the search.
    if (level.subjectGroup == 0 && level.linkKind != 'v')
        FindRelativeAntecedent(context, pos - 1, level.firstGroup, '1');
    // Without a subject, the verb is taken as an imperative on any one of three signs: the class
    // before the verb, the letter at position 23 of its code, or a colon group directly after it.
    if (level.subjectGroup == 0 && ((b[0] == 'd' && b[2] == 'p') || level.verbCode[23] == 's' ||
                                    GCls(context, level.verbGroupPosition + 1) == ':'))
        TransferImperative(context, walk.i, pos);
    level.lastGroup = static_cast<std::int16_t>(GroupCount(context));
    RunClauseRules(context, walk.end, walk.start);
    // Steps past the last verb group so that the loops on walk.i end: with 3 verb groups it
    // becomes 4.
    walk.i = static_cast<std::int16_t>(VerbCount(context) + 1);
}

// Level 1 is closed before group g; the next sub-clause, described in level 2, becomes level 1
// with verb group i + 1.
void CloseAndShift(TranslationContext &context, TransferWalk &walk, int g) {
    SubClauseLevel &first = Level(context, 1);
    SubClauseLevel &next = Level(context, 2);
    next.firstGroup = static_cast<std::int16_t>(g);
    // Has to run before the copy below, so that level 1 takes over what level 2 holds once the
    // opening is done.
    OpenNextLevel(context, g, walk.end, walk.start);
    first.firstGroup = next.firstGroup;
    first.subjectGroup = next.subjectGroup;
    first.linkKind = next.linkKind;
    // Only 30 characters are copied, so the array is emptied first; otherwise the tail of the
    // closed level's code could remain behind the new one.
    first.linkCode.fill('\0');
    std::memcpy(first.linkCode.data(), next.linkCode.data(), 30);
    first.lastGroup = 0;
    // The verb number, the verb's data and scanTo all depend on the new index. Going from verb
    // group 1 to 2, with the latter at group 7, the scan ends at group 6.
    ++walk.i;
    MergedVerbGroups(context) = 0;
    VerbGroupNumber(context, 1) = walk.i;
    LoadSubClauseVerb(context, walk.i, &context.clause.boundaryCount, &walk.out);
    first.scanTo = static_cast<std::int16_t>(VerbPos(context, walk.i) - 1);
    context.transfer.pendingCoordination = 0;
    context.transfer.infinitivePending = 0;
    // Needs the scanTo and firstGroup set above, since they bound the search for the new level.
    if (first.subjectGroup == 0)
        FindRelativeAntecedent(context, first.scanTo, first.firstGroup, '1');
    const char b0 = context.transfer.beforeVerbClass[0];
    if (first.subjectGroup == 0 && (b0 == ',' || b0 == '('))
        TransferImperative(context, walk.i, VerbPos(context, walk.i));
    // Level 2 has passed its link and subject on to level 1; clearing them keeps them from being
    // read again for the sub-clause after this one.
    next.linkKind = ' ';
    next.linkCode.fill('\0');
    next.linkCode[0] = '0';
    next.subjectGroup = 0;
}

// Tells TransferClause how to go on: NewStretch alone keeps its loop running.
enum class AfterLevelEnds {
    // The walk goes on with a new stretch at the next verb group.
    NewStretch,
    // The levels took the clause's verb groups.
    Done,
    // The level rules ran on the whole clause: nothing is left to transfer.
    WalkEnded,
};

// The end of a level after its verb, repeated while verb groups remain.
AfterLevelEnds EndOfLevels(TranslationContext &context, TransferWalk &walk) {
    // The callees receive the walk by reference and may move walk.i, so both bounds and the
    // current level are read afresh on each round.
    while (walk.i >= 1 && walk.i <= VerbCount(context)) {
        const int L = CurrentLevel(context);
        const bool last = walk.i >= VerbCount(context);
        // Comes before the level test, so the last verb group completes whichever level is open,
        // embedded or not.
        if (last) {
            CompleteLastLevel(context, walk);
            return AfterLevelEnds::Done;
        }
        if (L >= 2) {
            const OpeningOutcome outcome = EndOfEmbeddedLevel(context, walk);
            if (outcome == OpeningOutcome::WalkEnds)
                return AfterLevelEnds::WalkEnded;
            if (outcome == OpeningOutcome::LevelComplete) {
                CompleteLastLevel(context, walk);
                return AfterLevelEnds::Done;
            }
            continue;
        }
        const LevelEnd end = EndOfLevelOne(context, walk);
        if (end.kind == LevelEndKind::CloseAt) {
            // The index moves on after the level is closed, and SetUpStretch then loads the next
            // verb group into a fresh level 1.
            OpenNextLevel(context, end.group, walk.end, walk.start);
            ++walk.i;
            return AfterLevelEnds::NewStretch;
        }
        // Any other kind changes nothing here, so EndOfLevelOne must itself have moved the walk or
        // the level on for this loop to end.
        if (end.kind == LevelEndKind::NextLevelAt)
            CloseAndShift(context, walk, end.group);
    }
    return AfterLevelEnds::Done;
}

// A level still open after the walk: its groups before the embedded level go to the level
// rules (or the verb-part rules when an infinitive opens them), then the level finish.
void TrailingLevel(TranslationContext &context, TransferWalk &walk) {
    // The caller ensures that the level is at least 2, so level L - 1 exists.
    const int L = CurrentLevel(context);
    int first = 0;
    int last = 0;
    if (In(GCls(context, Level(context, L).firstGroup), "jp\xAF")) {
        const int lower = L - 1;
        // The lower level becomes current before any rule set runs. If the open level scans from
        // group 6, the lower one ends at group 5.
        context.transfer.currentSubClause = static_cast<std::int16_t>(lower);
        SubClauseLevel &level = Level(context, lower);
        const int until = Level(context, L).scanFrom - 1;
        level.subjectGroup = 0;
        level.lastGroup = static_cast<std::int16_t>(until);
        if (GerundGroupAtStart(context) != 0)
            ConvertGerundGroups(context, GerundGroupAtStart(context));
        // Taken before the rules run: ApplyVerbPartRules gets firstGroup by address and can change
        // it, while the level finish needs the original range.
        first = level.firstGroup;
        last = level.lastGroup;
        if (GCls(context, level.firstGroup) == 'i') {
            ResetAgreementDefaults(context);
            // The rules get a copy of the head's code, so the text they are passed stays the same
            // even if they rewrite the item.
            char code[feframework::kCodeAreaSize] = {};
            std::memcpy(code, Code(context, HeadOf(context, level.firstGroup)), kCodeCopy);
            ApplyVerbPartRules(context, code, &level.firstGroup, until, walk.end);
        } else {
            VerbGroupNumber(context, lower) = 0;
            level.subjectGroup = 0;
            ApplyLevelRules(context, level.firstGroup, until, walk.end);
        }
    } else {
        // In this branch level L stays current: its own verb number and subject are cleared, while
        // the range comes from the level outside it.
        SubClauseLevel &outer = Level(context, L - 1);
        SubClauseLevel &level = Level(context, L);
        outer.lastGroup = static_cast<std::int16_t>(level.scanFrom - 1);
        VerbGroupNumber(context, L) = 0;
        level.subjectGroup = 0;
        first = outer.firstGroup;
        last = outer.lastGroup;
        ApplyLevelRules(context, outer.firstGroup, outer.lastGroup, walk.end);
    }
    MergedVerbGroups(context) = -1;
    FinishClauseLevel(context, first, last, 0, GroupCount(context), 1);
}

bool HasPrepositionReading(const char *code) {
    return code[0] == 'p' || CodeHasReadingP(code) != 0 || CodeHasReading(code, 'x') != 0;
}

// A clause without verb groups.
void VerblessClause(TranslationContext &context, TransferWalk &walk) {
    const int count = GroupCount(context);
    // Pronoun heads are marked only up to the first group that reads as a verb, an 'ng' noun, a
    // preposition or an adjective of a verb; that group and those after it stay unmarked.
    for (int g = 1; g <= count; ++g) {
        const int head = HeadOf(context, g);
        const char *code = Code(context, head);
        bool adjectiveOfVerb = false;
        if (CodeHasReadingA(code) != 0)
            if (const SentenceItem *item = Item(context, head))
                adjectiveOfVerb = IsVerbParadigm(item->paradigms[0]) != 0;
        if (CodeHasReadingV(code) != 0 || (code[0] == 'n' && code[1] == 'g') ||
            HasPrepositionReading(code) || adjectiveOfVerb)
            break;
        if (IsPronounCodeM00e1op(context, static_cast<std::int16_t>(head)) != 0)
            MarkItemFeatureR(context, head);
    }
    if (GerundGroupAtStart(context) != 0)
        ConvertGerundGroups(context, GerundGroupAtStart(context));
    // lastGroup still holds the number of opening marks from ResetPass. With one mark and a 'd'
    // group at 2, the cursor ends at 3.
    std::int16_t cursor = static_cast<std::int16_t>(Level(context, 1).lastGroup + 1);
    if (GCls(context, cursor) == 'd')
        ++cursor;
    if (GCls(context, cursor) == 'i') {
        // Verb number 0 is passed because the clause has no verb group.
        if (GSub(context, cursor) == 'e')
            TransferImperative(context, 0, cursor);
        ResetAgreementDefaults(context);
        char code[feframework::kCodeAreaSize] = {};
        std::memcpy(code, Code(context, HeadOf(context, cursor)), kCodeCopy);
        ApplyVerbPartRules(context, code, &cursor, count, walk.end);
    } else {
        // Starts at group 1 rather than at the cursor, so opening marks and a 'd' group are part
        // of the range.
        ApplyLevelRules(context, 1, count, walk.end);
    }
    MergedVerbGroups(context) = -1;
    FinishClauseLevel(context, 1, count, 0, count, 1);
}

// Sets only counts, lengths and the verb item to zero; the arrays behind them keep their old
// contents, so readers must go by the counts.
void ClearClause(TranslationContext &context) {
    context.clause.clauseCount = 0;
    context.walk.verbCandidateCount = 0;
    context.clause.sequenceLength = 0;
    context.walk.clauseVerbItem = 0;
    context.clause.groupCount = 0;
    context.clause.boundaryCount = 0;
    context.transfer.watchedCount = 0;
}

} // namespace

void TransferClause(TranslationContext &context, int end, int start) {
    // Without items nothing is transferred, but the counts are still cleared, as they are after a
    // normal run.
    if (context.sentenceItems == nullptr) {
        ClearClause(context);
        return;
    }
    TransferWalk walk;
    walk.end = end;
    walk.start = start;
    ResetPass(context);
    bool walkEnded = false;
    if (VerbCount(context) == 0) {
        VerblessClause(context, walk);
    } else {
        // The loop has no step of its own: walk.i moves inside the calls, and another round starts
        // only after NewStretch.
        for (walk.i = 1; walk.i <= VerbCount(context) && !walkEnded;) {
            SetUpStretch(context, walk);
            const OpeningOutcome outcome = OpenLevel(context, walk);
            if (outcome == OpeningOutcome::WalkEnds) {
                walkEnded = true;
                break;
            }
            if (outcome == OpeningOutcome::LevelComplete) {
                CompleteLastLevel(context, walk);
                break;
            }
            const AfterLevelEnds after = EndOfLevels(context, walk);
            if (after == AfterLevelEnds::WalkEnded)
                walkEnded = true;
            if (after != AfterLevelEnds::NewStretch)
                break;
        }
        // Skipped when the walk was ended early, since running the trailing groups then would pass
        // them through the rules a second time.
        if (!walkEnded && CurrentLevel(context) >= 2)
            TrailingLevel(context, walk);
    }
    ClearClause(context);
}

} // namespace efxlat
