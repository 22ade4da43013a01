// The verb-sequence pass of the clause transfer: for the current verb and
// the next one it decides whether the next verb joins the segment, becomes
// an infinitive that depends on it, or opens a segment of its own, and it
// closes the inner segments whose verb is done.
#include "transfer/clause_driver.h"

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

// Each name gives the letter's byte in code page 866: "б" is 0xA1, "я" is 0xEF. They are unsigned
// because the code characters compared with them are unsigned too; storing one in the char field
// kind needs a cast.
constexpr unsigned char kA1 = platform::oem866("б")[0];
constexpr unsigned char kA3 = platform::oem866("г")[0];
constexpr unsigned char kA8 = platform::oem866("и")[0];
constexpr unsigned char kAF = platform::oem866("п")[0];
constexpr unsigned char kE4 = platform::oem866("ф")[0];
constexpr unsigned char kE9 = platform::oem866("щ")[0];
constexpr unsigned char kEF = platform::oem866("я")[0];
constexpr OemText kInOrderTo = Ru("чтобы#");
// TableA compares an item's text with this string, so stem, separator and '#' must match the
// stored translation exactly.
constexpr OemText kMustBe = Ru("долж&б#");
constexpr OemText kSince = Ru("поскольку");

} // namespace

// Ends the segment so that group at opens the next one, counts verb r as done and asks the driver
// for a new cycle. SplitAt, by contrast, reloads the slot for the next verb at once.
ClauseDriver::Next ClauseDriver::Close(int at) {
    CloseSegment(ctx, at, endItem, csi);
    ++r;
    return Next::NextCycle;
}

// r does not move: the current verb stays current and is compared with whatever verb now comes
// next. Callers test r against VerbCount again, since the merge may have used up the last one.
void ClauseDriver::Join() {
    JoinNextVerb(ctx, r, t.verbGroupCount, afterVerb);
}

void ClauseDriver::Infinitive() {
    MakeDependentInfinitive(ctx, VerbGroupR(r + 1), r + 1, afterVerb, t.verbGroupCount);
}

// The pair decision repeats while a further verb exists and the separator is a comma or
// conjunction, or while a coordinated word is still noted.
bool ClauseDriver::More(int cls) const {
    return r < VerbCount(ctx) && (cls == ',' || cls == 'c' || ctx.clause.coordinatedWordItem != 0);
}

// Decides about the pair (verb r, verb r + 1) until a step leaves again false. A helper that
// answers Next::Sequence with again set repeats the loop here; with again unset, as after SplitAt,
// the same answer goes back to the driver. When Tick refuses a further turn the answer is Finish.
ClauseDriver::Next ClauseDriver::Sequence() {
    while (Tick()) {
        // The last turn may have merged the next verb or advanced r, so its code is read afresh.
        RefreshNextCode();
        bool again = false;
        Next next = Next::EndCycle;
        if (CurrentSlotNumber(ctx) > 1)
            next = InnerSlot(again);
        else if (r >= VerbCount(ctx))
            return Next::EndCycle;
        else
            next = PairDecision(again);
        if (!again)
            return next;
    }
    return Next::Finish;
}

// Adapts the opener rel to the verb before it. Position 16 of that verb selects a regret phrase,
// "чтобы", or just the mark 't'. inPass is set when the opener stands directly behind the verb, so
// that prev is the verb group; otherwise prev is the group before the opener.
void ClauseDriver::TableA(int rel, int prev, bool inPass) {
    ClauseLevelState &slot = Slot();
    const int verbGroup = slot.verbGroup;
    const int nextGroup = VerbGroupR(r + 1);
    // The first item of the next verb's group: one past the head of the group to its left.
    const int na = nextGroup != 0 ? GroupItem(ctx, nextGroup - 1) + 1 : 0;
    const bool naThere = na != 0 && InChunk(ctx, na);
    const unsigned char v16 = Vc(16);
    // This case must come before the one for "чтобы", which also accepts 'g' and would take it
    // over.
    if (v16 == 'g' && Vc(19) == 'w' && (!naThere || CodeAt(ctx, na, kCodeFeature) != '4') &&
        Nvc(3) == 'p') {
        RenderAsRegret(ctx, prev, r);
        SetGroupChar(ctx, inPass ? prev : rel, 16, 't');
        return;
    }
    const bool pastModal = inPass ? (Nvc(2) == 'm' && Nvc(6) != 'p' && Nvc(10) == kE9)
                                  : (Nvc(2) == 'm' && Nvc(10) == kE9);
    if (v16 == 'g' || v16 == 'd' ||
        (v16 == 'v' && (pastModal || Nvc(4) == 'h' || (naThere && CodeAt(ctx, na, 7) == 'i')))) {
        // "Чтобы" already expresses the demand, so a "должен" at the start of the next verb group
        // is emptied.
        if (inPass && naThere && rupair::StringsEqual(TextOf(ctx, na), kMustBe.data()) != 0)
            SetItemTranslation(ctx, na, kFixedTextParadigm, 0, "");
        if (SentenceItem *it = WritableItem(ctx, GroupHead(ctx, rel)))
            rupair::CopyString(kInOrderTo.data(), it->text, kItemTextLength);
        // With class "б" the group no longer passes the tests for 'j' and "п" in this pass, while
        // the verb-form walk still puts a comma before it.
        SetGroupChar(ctx, rel, 0, kA1);
        if (!inPass)
            SetGroupChar(ctx, rel, 1, 'j');
        if (v16 == 'v')
            ResolveGroupMarkers(ctx, GroupHead(ctx, verbGroup), ' ');
        return;
    }
    if (v16 == 'v')
        SetGroupChar(ctx, inPass ? prev : VerbGroupR(r), 16, 't');
}

// First looks directly behind the current verb: an opener there ends the segment. Otherwise the
// cursor starts left of the next verb and moves back over adverbs and paired commas until it rests
// on the separator, whose class TableB judges.
ClauseDriver::Next ClauseDriver::PairDecision(bool &again) {
    ClauseLevelState &slot = Slot();
    const int rel = VerbGroupR(r) + 1;
    if (Is(rel, 'j') || Is(rel, kAF)) {
        if (Vc(16) == 'd')
            ResolveGroupMarkers(ctx, GroupHead(ctx, slot.verbGroup), '1');
        if (C(rel, kCodeFeature) == 'j')
            TableA(rel, VerbGroupR(r), true);
        return Close(rel);
    }
    cursor = static_cast<std::int16_t>(VerbGroupR(r + 1) - 1);
    if (Is(cursor, 'd')) {
        const unsigned char p4 = C(cursor, 4);
        // Such an adverb opens the next segment when the next verb carries a subordinate mark;
        // otherwise it is stepped over.
        if (p4 == 'p' || p4 == 's') {
            if (IsSubordinateMark(Nvc(10)) != 0)
                return Close(cursor);
            --cursor;
        } else if (p4 == 't' && Nvc(13) == 'r') {
            ClauseLevelState &next = Next1();
            if (IsVerbLinkGroup(ctx, cursor - 1) != 0) {
                // The letter in position 2 asks the verb-form walk for a subordinating word,
                // because English left the conjunction out. "п" is the usual mark; a 'g' in
                // position 16 of the governing verb replaces it with "б" and sets kind "г".
                SetGroupChar(ctx, cursor, 2, kAF);
                ResolveGroupMarkers(ctx, GroupHead(ctx, cursor - 1), '2');
                if (C(cursor - 1, 16) == 'g') {
                    SetGroupChar(ctx, cursor, 2, kA1);
                    next.kind = static_cast<char>(kA3);
                }
            }
            // The cut has to lie before the whole opener, so the cursor also takes in the 'j' word
            // and a preposition in front of it.
            if (Is(cursor - 1, 'j') || Is(cursor - 1, kAF)) {
                --cursor;
                next.kind = 'j';
                if (Is(cursor - 1, 'p')) {
                    --cursor;
                    next.kind = 'p';
                }
            }
            return SplitAt(cursor);
        } else {
            --cursor;
        }
    }
    // A pair of commas around nothing or around one adverb is no separator. With commas at 5 and 7
    // and an adverb at 6, the cursor goes from 7 to 4. The lower bounds keep it at group 1 or
    // above.
    if (cursor > 2 && Is(cursor, ',') && Is(cursor - 1, ','))
        cursor = static_cast<std::int16_t>(cursor - 2);
    else if (cursor > 3 && Is(cursor, ',') && Is(cursor - 2, ',') && Is(cursor - 1, 'd'))
        cursor = static_cast<std::int16_t>(cursor - 3);
    if (Is(cursor, 'f') && Is(cursor - 1, 'c'))
        --cursor;
    return TableB(C(cursor, kCodeClass), again);
}

// Judges the pair by the separator's class cls and the two verb codes. The tests run from special
// to general, and each relies on the ones above having failed, so their order is part of the rule.
// The possible outcomes are a close, a join, a dependent infinitive, or a handover to AfterTableB.
ClauseDriver::Next ClauseDriver::TableB(int cls, bool &again) {
    ClauseLevelState &slot = Slot();
    // A reference to shared clause state: clearing pending also stops More from asking for another
    // turn.
    std::int16_t &pending = ctx.clause.coordinatedWordItem;
    // The class is read again from the cursor here, because a join or an infinitive may have
    // changed the groups, whereas backOrMore first tries the cls it was called with.
    const auto moreOrOn = [&]() {
        if (More(C(cursor, kCodeClass))) {
            again = true;
            return Next::Sequence;
        }
        return AfterTableB(again);
    };
    const auto backOrMore = [&]() {
        if (r < VerbCount(ctx) && (cls == ',' || pending != 0)) {
            again = true;
            return Next::Sequence;
        }
        return moreOrOn();
    };
    // Second half of a coordination noted on an earlier turn. An infinitive there makes the next
    // verb an infinitive too, a participial or imperative segment is finished as a relative
    // clause, and anything else is joined. The note is cleared on each path.
    if (cls == 'c' && pending != 0) {
        if (Is(pending, 'i')) {
            Infinitive();
        } else if (slot.kind == 'v' ||
                   IsImperativeForm(ReadItem(ctx, GroupHead(ctx, pending)).forms[0])) {
            slot.endGroup = static_cast<std::int16_t>(cursor - 1);
            TransferRelativeClause(ctx, endItem, csi);
            pending = 0;
            ++r;
            return Next::NextCycle;
        } else {
            Join();
        }
        pending = 0;
        return AfterTableB(again);
    }
    // Without a comma the two verbs must stand close: groups 3 and 6 differ by 3 and qualify, 3
    // and 7 do not.
    if (Vc(9) == 'a' && (cls == ',' || VerbGroupR(r + 1) - VerbGroupR(r) < 4) && Nvc(3) != 'p') {
        Infinitive();
        if (r < VerbCount(ctx)) {
            again = true;
            return Next::Sequence;
        }
        return AfterTableB(again);
    }
    if (cls == '(' && Is(cursor + 1, 'v') && C(cursor + 1, 23) == 's')
        return Close(cursor);
    if (cls != 'c' && cls != ',' && cls != '(')
        return AfterTableB(again);
    // Notes the next verb's group, so that a conjunction met on a later turn is treated as part of
    // the same coordination.
    if (cls == 'c' && C(cursor, kCodeFeature) == 'c')
        pending = static_cast<std::int16_t>(VerbGroupR(r + 1));
    // In a segment of kind 'v' a next verb without a subordinate mark is joined. With the mark,
    // the segment ends before the separator and is transferred as a relative clause, unless the
    // current verb's own code calls for an infinitive.
    if (slot.kind == 'v') {
        if (IsSubordinateMark(Nvc(10)) != 0) {
            if (Vc(4) == '0' && Vc(24) != 'i') {
                slot.endGroup = static_cast<std::int16_t>(cursor - 1);
                TransferRelativeClause(ctx, endItem, csi);
                ++r;
                return Next::NextCycle;
            }
            Infinitive();
        } else {
            Join();
        }
        return moreOrOn();
    }
    if (Nvc(24) == 'd' && cls != 'c' && Nvc(10) == kE9)
        return Close(cursor);
    if (IsMarkESW(Nvc(23)) != 0 && Nvc(10) == kE9 && Nvc(4) == '0' && cls != 'c' &&
        (slot.kind == 'j' || cls == '(' || Nvc(18) == 'i'))
        return Close(cursor);
    if (Nvc(23) == 's' || (Nvc(11) == 'l' && IsMarkESW(Nvc(23)) != 0))
        return Close(cursor);
    if (Nvc(4) != '0') {
        if (Nvc(9) == 'a' || !InSet(Nvc(5), "0rax"))
            return Close(cursor);
        Join();
        return moreOrOn();
    }
    // The next verb's form does not match the current one. Some mismatches mean a new clause,
    // above all after a comma; a conjunction mostly still allows the join.
    if (Nvc(10) != kE9 || Vc(6) != Nvc(6)) {
        if (Nvc(2) == 'e') {
            if (Vc(2) == 'm' || (Nvc(19) == 's' && cls == ','))
                return Close(cursor);
        } else if (Nvc(3) == 'p') {
            if ((Vc(3) != 'p' || Nvc(19) == 's' || cls == ',') && cls != 'c')
                return Close(cursor);
        }
        Join();
        return moreOrOn();
    }
    if (Vc(4) != '0' || Vc(24) != '0') {
        if (r + 1 == VerbCount(ctx) && cls == ',' && slot.kind == 'j' && Nvc(18) == 't')
            return Close(cursor);
        if (Is(cursor - 1, '"') && cls == ',' && Nvc(19) == 's')
            return Close(cursor);
        // The next verb takes on the current verb's construction: its form codes move by -3 or +1
        // and its marks are rewritten. This comes before Join so that the merge already sees the
        // adapted verb.
        if (Vc(24) == 'd') {
            const int next = VerbGroupR(r + 1);
            const int item = GroupHead(ctx, next);
            if (Vc(2) == 'e') {
                AdjustGroupFormCodes(ctx, item, -3);
                SetGroupChar(ctx, next, 2, 'e');
            } else if (Vc(3) != 'r') {
                SetGroupChar(ctx, next, 3, 'p');
                AdjustGroupFormCodes(ctx, item, 1);
            }
            SetGroupChar(ctx, next, 24, 'd');
            Join();
        } else {
            Infinitive();
        }
        return backOrMore();
    }
    if (Vc(2) == 'm') {
        if (Is(cursor - 1, 'p') && C(cursor - 1, 8) == 'b' && Nvc(23) != '0')
            return Close(cursor);
        Join();
        return moreOrOn();
    }
    // A 'j' word right behind the next verb means that this verb governs a clause itself, so after
    // a comma it is kept apart instead of becoming an infinitive.
    const bool relativeAfterNext = Nvc(16) == 'b' && Is(VerbGroupR(r + 1) + 1, 'j');
    if ((Nvc(18) == 't' || relativeAfterNext) && slot.kind == 'j' && cls == ',')
        return Close(cursor);
    if (C(VerbGroupR(r), 10) == kE9) {
        Join();
        return moreOrOn();
    }
    if (relativeAfterNext && cls == ',')
        return Close(cursor);
    // No earlier rule applied: the next verb depends on the current one.
    Infinitive();
    return backOrMore();
}

// Reached when the separator settled nothing. The search now runs from the current verb to the
// right: the end of a parenthesis first, then an opener behind at most two adverbs or commas, then
// the object-infinitive rule, and at last ForwardSearch.
ClauseDriver::Next ClauseDriver::AfterTableB(bool &again) {
    ClauseLevelState &slot = Slot();
    if (r >= VerbCount(ctx))
        return Next::EndCycle;
    cursor = afterVerb;
    const int nextGroup = VerbGroupR(r + 1);
    // A participial segment that began after '(' ends behind the first ')' before the next verb;
    // the bracket itself stays inside it.
    if (Is(slot.startGroup - 1, '(') && slot.kind == 'v') {
        for (int g = afterVerb; g < nextGroup; ++g)
            if (Is(g, ')'))
                return Close(g + 1);
    }
    for (int k = 0; k < 2; ++k)
        if (IsOneOf(cursor, "d,"))
            ++cursor;
    const bool relative = Is(cursor, 'j') || Is(cursor, kAF);
    // Feature 'l' counts as an opener too, unless the verb or infinitive before it carries 't' in
    // position 16, the mark that TableA can set.
    if (!relative && (C(cursor, kCodeFeature) != 'l' ||
                      (IsOneOf(cursor - 1, "vi") && C(cursor - 1, 16) == 't'))) {
        const char answer =
            ApplyObjectInfinitiveRule(ctx, nextGroup, nextGroup, r, afterVerb, t.verbGroupCount);
        if (answer == 'g')
            return Next::EndCycle;
        if (answer == 'r') {
            again = true;
            return Next::Sequence;
        }
        // The rule may have used up the next verb, and ForwardSearch needs one.
        if (r >= VerbCount(ctx))
            return Next::EndCycle;
        return ForwardSearch(again);
    }
    slot.endGroup = static_cast<std::int16_t>(cursor - 1);
    // A comma right behind the opener is taken into the segment, so the end moves from cursor - 1
    // to cursor + 1.
    if (InSet(Vc(16), "btc") && Is(cursor + 1, ','))
        slot.endGroup = static_cast<std::int16_t>(cursor + 1);
    if (Vc(16) == 'd')
        ResolveGroupMarkers(ctx, GroupHead(ctx, slot.verbGroup), '1');
    if (C(cursor, kCodeFeature) == 'j' || Is(cursor, kAF))
        TableA(cursor, cursor - 1, false);
    return Close(cursor);
}

// Looks for the opener of the next verb's clause to the right of the current verb. Groups without
// a comma are passed over; the first comma gets a closer look at what follows it, and if that is
// no opener the search turns round in BackwardFromNextVerb.
ClauseDriver::Next ClauseDriver::ForwardSearch(bool &again) {
    ClauseLevelState &next = Next1();
    // The candidates and the next slot's start and subject are cleared, since later steps read
    // nonzero values as finds.
    held = 0;
    second = 0;
    next.startGroup = 0;
    next.subjectGroup = 0;
    cursor = afterVerb;
    // Leaves at least one group between opener and verb: with the next verb at group 9, the last
    // place tried is 7.
    const int bound = VerbGroupR(r + 1) - 2;
    // A relative word: the next slot's kind, the preposition before it, and
    // a split or a close.
    const auto relativeAt = [&](bool mayTakeSplit) {
        next.kind = Is(cursor, kAF) ? static_cast<char>(kAF) : 'j';
        if (Is(cursor - 1, 'p'))
            TakePrepositionalRelative(ctx, cursor);
        if (Vc(16) == 'c' && Is(cursor, kAF))
            SetGroupChar(ctx, cursor, 0, 'j');
        next.startGroup = cursor;
        const bool split =
            next.kind == 's' || next.kind == 'n' ||
            (next.kind == 'p' && static_cast<unsigned char>(next.openerCode[kCodeFeature]) != kA8);
        if (mayTakeSplit && split)
            return SplitAt(cursor);
        return Close(cursor);
    };
    while (cursor <= bound && Tick()) {
        if (Is(cursor, 'j') || Is(cursor, kAF))
            return relativeAt(true);
        const bool comma = Is(cursor, ',');
        ++cursor;
        if (!comma)
            continue;
        // A 't' word between a comma and "subject, verb" is read as causal. It becomes a 'j' word
        // with a fixed text, which the test right below then finds as an opener.
        if (C(cursor, 4) == 't' && IsOneOf(cursor + 1, "mn") && Is(cursor + 2, 'v')) {
            SetGroupChar(ctx, cursor, 0, 'j');
            SetItemTranslation(ctx, GroupHead(ctx, cursor), kFixedTextParadigm, 0, kSince.data());
        }
        if (Is(cursor, 'j') || Is(cursor, kAF))
            return relativeAt(false);
        if (Is(cursor, 'p') && (Is(cursor + 1, 'j') || Is(cursor + 1, kAF))) {
            ++cursor;
            TakePrepositionalRelative(ctx, cursor);
            next.startGroup = cursor;
            return SplitAt(cursor);
        }
        // A quotation that begins with a verb is a segment of its own. The group count is checked
        // before the group behind the quote is read.
        if (Is(cursor, '"') && cursor != GroupCount(ctx) && Is(cursor + 1, 'v') &&
            C(cursor + 1, 19) == 's') {
            next.startGroup = cursor;
            return Close(cursor);
        }
        break;
    }
    return BackwardFromNextVerb(again);
}

// The subject of the next verb at the cursor, x the group before it.
ClauseDriver::Next ClauseDriver::HeldCandidate(int at, int x, bool pronoun, bool &again) {
    // English may leave out the conjunction or relative word, so the group x to the left tells
    // what clause this is. After a governing verb or adjective the subject gets a mark for a
    // subordinating word; after certain nouns the clause gets kind 'w'; without such a sign it is
    // split off plainly or handed to DefaultCut.
    ClauseLevelState &slot = Slot();
    ClauseLevelState &next = Next1();
    cursor = static_cast<std::int16_t>(at);
    const int nextGroup = VerbGroupR(r + 1);
    const int na = nextGroup != 0 ? GroupItem(ctx, nextGroup - 1) + 1 : 0;
    if (IsVerbLinkGroup(ctx, x) != 0 || (pronoun && IsConjunctionVerbStart(ctx, cursor) != 0)) {
        if (!Is(cursor, ',')) {
            if (InSet(C(cursor - 1, 16), "gv")) {
                // The same regret test as in TableA, here for a clause without an opener.
                if (C(cursor - 1, 19) != 'w' || CodeAt(ctx, na, kCodeFeature) == '4' ||
                    Nvc(3) != 'p') {
                    SetGroupChar(ctx, cursor, 2, kA1);
                    next.kind = static_cast<char>(kA3);
                } else {
                    RenderAsRegret(ctx, cursor - 1, r);
                    SetGroupChar(ctx, cursor, 2, kAF);
                }
            } else {
                SetGroupChar(ctx, cursor, 2, kAF);
                ResolveGroupMarkers(ctx, GroupHead(ctx, cursor - 1), '2');
            }
        }
        next.subjectGroup = cursor;
        return SplitAt(cursor);
    }
    if (Is(x, 'a') && C(x, 5) == 'h') {
        SetGroupChar(ctx, cursor, 2, kAF);
        next.subjectGroup = cursor;
        return SplitAt(cursor);
    }
    if (Is(x, 'n') && C(x, en::noun::kLexicalClass) == kE4) {
        next.kind = 'w';
        next.subjectGroup = cursor;
        return SplitAt(cursor);
    }
    // The noun before the subject could be what a relative clause without an opener refers to. A
    // noun right behind a 'j' word with feature "б" or 'h' belongs to that word and does not
    // count.
    const bool nounBefore = cursor > 2 && Is(cursor - 1, 'n') && C(cursor - 1, 8) != kEF &&
                            !(Is(cursor - 2, 'j') && InSet(C(cursor - 2, kCodeFeature), Ru("бh")));
    const bool endsAfterNext = GroupCount(ctx) >= cursor + 2 && Is(cursor + 1, 'v') &&
                               IsOneOf(cursor + 2, ".;") && Nvc(18) == 't';
    const bool relativeWho = slot.kind == 'j' && slot.openerCode[kCodeFeature] == 'h';
    if (nounBefore) {
        // A pronoun after a noun is strong evidence, so one of the three conditions is enough. Two
        // nouns in a row may simply belong together, so the next verb must also end the sentence.
        const bool kindW = pronoun ? (slot.kind != 'j' || relativeWho || endsAfterNext)
                                   : ((relativeWho || slot.kind != 'j') && endsAfterNext);
        if (kindW) {
            next.kind = 'w';
            return SplitAt(cursor);
        }
    }
    if (!pronoun)
        return SplitAt(cursor);
    // A pronoun cut off from the current verb by a comma or conjunction is no direct sign of a
    // clause start, so the general cut decides.
    if (HasCommaOrConjunctionBetween(ctx, afterVerb, x) != 0) {
        held = 0;
        return DefaultCut(again);
    }
    next.kind = ' ';
    return SplitAt(cursor);
}

// Walks left from the next verb to find its subject. A pronoun, an opener, or a noun with a clear
// left neighbour ends the search at once. A doubtful noun, after a comma or conjunction, is kept
// in held while the search goes on, and held decides after the loop. second is not used for the
// cut; it blocks the governing-verb test for nouns further left.
ClauseDriver::Next ClauseDriver::BackwardFromNextVerb(bool &again) {
    ClauseLevelState &next = Next1();
    held = 0;
    second = 0;
    const int nextGroup = VerbGroupR(r + 1);
    // A relative word before the subject: a split or a close.
    const auto relativeBefore = [&]() {
        --cursor;
        next.kind = 'j';
        if (Is(cursor - 1, 'p'))
            TakePrepositionalRelative(ctx, cursor);
        next.startGroup = cursor;
        if (next.kind == 's' || next.kind == 'n' || next.kind == 'p')
            return SplitAt(cursor);
        return Close(cursor);
    };
    for (cursor = static_cast<std::int16_t>(nextGroup - 1); cursor >= afterVerb && Tick();
         --cursor) {
        const unsigned char cls = C(cursor, kCodeClass);
        const bool relBefore = Is(cursor - 1, 'j') || Is(cursor - 1, kAF);
        if (cls == 'm') {
            // Other pronoun groups cannot be the subject, so the search goes on past them.
            if (!InSet(C(cursor, 5), "mr"))
                continue;
            if (relBefore)
                return relativeBefore();
            if (InSet(C(cursor - 1, kCodeFeature), Ru("иl"))) {
                --cursor;
                MarkRelativeOpener(ctx, cursor, cursor);
                return Close(cursor);
            }
            if (Is(cursor - 1, 'c')) {
                --cursor;
                next.startGroup = cursor;
                next.kind = ' ';
                return SplitAt(cursor);
            }
            int x = cursor - 1;
            for (int k = 0; k < 2 && Is(x, 'd') && C(x, 4) != 'i'; ++k)
                --x;
            next.startGroup = static_cast<std::int16_t>(x + 1);
            return HeldCandidate(cursor, x, true, again);
        }
        if (cls == 'n' && C(cursor, kCodeQuote) != '(') {
            const int x = cursor - 1;
            if (relBefore)
                return relativeBefore();
            if (InSet(C(x, kCodeFeature), Ru("иl"))) {
                if (held != 0)
                    continue;
                cursor = static_cast<std::int16_t>(x);
                MarkRelativeOpener(ctx, cursor, cursor);
                return Close(cursor);
            }
            if (IsVerbLinkGroup(ctx, x) != 0 && held == 0 && second == 0) {
                next.startGroup = cursor;
                next.kind = ' ';
                if (!Is(cursor - 1, ','))
                    return HeldCandidate(cursor, x, false, again);
                next.subjectGroup = cursor;
                return SplitAt(cursor);
            }
            // A noun that depends on the group to its left is not the subject.
            if (IsGovernedByLeftGroup(ctx, cursor) != 0)
                continue;
            // With neither a comma nor a conjunction in front, the noun is no member of a list and
            // is taken as the subject at once.
            if (!IsOneOf(cursor - 1, "c,")) {
                next.startGroup = cursor;
                next.kind = ' ';
                if (Is(x, 'a') && C(x, 5) == 'h') {
                    SetGroupChar(ctx, cursor, 2, kAF);
                    next.subjectGroup = cursor;
                } else if (Is(x, 'n') && C(x, en::noun::kLexicalClass) == kE4) {
                    next.kind = 'w';
                    next.subjectGroup = cursor;
                } else {
                    return HeldCandidate(cursor, x, false, again);
                }
                return SplitAt(cursor);
            }
            const bool matches = NounVerbNumberMismatch(ctx, cursor, nextVerbCode.data()) == 0;
            // With a candidate already held, another noun matters just when the group before it
            // has 'c' in position 4: a mismatch in number then moves held to the left, a match is
            // noted in second.
            if (held != 0) {
                if (C(cursor - 1, 4) == 'c') {
                    if (matches)
                        second = cursor;
                    else
                        held = cursor;
                }
            } else if (matches && (Nvc(2) != '0' || !Is(cursor - 1, ','))) {
                second = cursor;
            } else {
                held = cursor;
            }
            continue;
        }
        if (cls == 'j' || cls == kAF) {
            next.kind = 'j';
            if (Is(cursor - 1, 'p'))
                TakePrepositionalRelative(ctx, cursor);
            next.startGroup = cursor;
            return SplitAt(cursor);
        }
        if (InSet(C(cursor, kCodeFeature), Ru("иl"))) {
            if (Is(cursor - 1, ',')) {
                MarkRelativeOpener(ctx, cursor, cursor);
                return SplitAt(cursor);
            }
            // A word with feature "и" does not displace a candidate already held; one with feature
            // 'l' does.
            if (held != 0 && C(cursor, kCodeFeature) == kA8)
                continue;
            held = cursor;
        }
    }
    cursor = afterVerb;
    if (held != 0) {
        cursor = static_cast<std::int16_t>(held);
        const unsigned char cls = C(held, kCodeClass);
        // A held word of class '0' turns out to be the opener: it becomes a 'j' word and fills the
        // next slot's opener code. A held noun or pronoun is the subject, and the group before it,
        // past at most two adverbs, tells whether a subordinating word is needed.
        if (cls == '0') {
            SetGroupChar(ctx, held, 0, 'j');
            SelectVariantsByParadigm(ctx, GroupHead(ctx, held), 31999, 32001, '1');
            next.kind = 'j';
            SetOpener(next, held);
        } else if ((cls == 'n' || cls == 'm') && C(held, 8) != kEF) {
            int link = held - 1;
            next.kind = ' ';
            for (int k = 0; k < 2 && Is(link, 'd'); ++k)
                --link;
            if (IsVerbLinkGroup(ctx, link) != 0) {
                if (!(Is(held - 1, 'd') && C(held - 1, 4) == 'i')) {
                    if (C(link - 1, 16) == 'g') {
                        SetGroupChar(ctx, link, 2, kA1);
                        next.kind = static_cast<char>(kA3);
                    } else {
                        SetGroupChar(ctx, held, 2, kAF);
                    }
                }
                ResolveGroupMarkers(ctx, GroupHead(ctx, link), '2');
            }
        }
        return SplitAt(held);
    }
    if (Is(nextGroup - 1, 'c'))
        return Close(cursor);
    return DefaultCut(again);
}

// Last resort, which finds a cut in every case. In order of preference: behind the last comma, at
// a 't' word before the verb, at the last conjunction, at a subject that follows a bracket or a
// similar sign, and finally right before the next verb. Commas at 5 and 8 give a cut at 9, while a
// conjunction at 8 gives 8, because it opens the new segment itself.
ClauseDriver::Next ClauseDriver::DefaultCut(bool &) {
    ClauseLevelState &next = Next1();
    const int nextGroup = VerbGroupR(r + 1);
    for (int g = nextGroup - 1; g >= afterVerb; --g) {
        if (Is(g, ',')) {
            next.kind = ' ';
            return SplitAt(g + 1);
        }
    }
    if (C(nextGroup - 1, 4) == 't' && Nvc(13) == 'r')
        return SplitAt(afterVerb - 1);
    for (int g = nextGroup - 1; g >= afterVerb; --g) {
        if (Is(g, 'c')) {
            next.kind = ' ';
            return SplitAt(g);
        }
    }
    for (int g = nextGroup - 1; g >= afterVerb; --g) {
        const bool subject = Is(g, 'n') || (Is(g, 'm') && C(g, 5) == 'm');
        const bool opens = (Is(g - 1, '0') && C(g - 1, kCodeFeature) == '0') ||
                           IsOneOf(g - 1, "()") || (IsOneOf(g - 1, "vi") && C(g - 1, 18) == 'r');
        if (subject && opens) {
            next.kind = ' ';
            return SplitAt(g);
        }
    }
    // An adverb right before the verb goes with it into the new segment.
    return SplitAt(Is(nextGroup - 1, 'd') ? nextGroup - 1 : nextGroup);
}

// Ends the current segment before at and moves the same slot on to the next verb. The caller must
// have filled in the next slot's kind, subject and opener, which are copied over here.
ClauseDriver::Next ClauseDriver::SplitAt(int at) {
    ClauseLevelState &slot = Slot();
    ClauseLevelState &next = Next1();
    cursor = static_cast<std::int16_t>(at);
    next.startGroup = cursor;
    // Runs before the copy, while the slot still describes the segment being closed.
    CloseSegment(ctx, cursor, endItem, csi);
    slot.endGroup = 0;
    // Next1 can answer the current slot itself; the copy here and the reset below would then be
    // pointless or would wipe the data just set.
    if (&next != &slot) {
        slot.subjectGroup = next.subjectGroup;
        slot.startGroup = next.startGroup;
        slot.kind = next.kind;
        slot.openerCode = next.openerCode;
    }
    ++r;
    t.mergedVerbGroups = 0;
    // The number is set before Prepare loads the verb, and the scan limit after it, because the
    // limit depends on the new verb group.
    slot.verbGroupNo = r;
    Prepare();
    ScanTo() = static_cast<std::int16_t>(slot.verbGroup - 1);
    ctx.clause.coordinatedWordItem = 0;
    d.infinitiveOpener = 0;
    // A subject found during the search is kept. Without one, and with a comma or '(' before the
    // verb, the clause is treated as an imperative.
    if (slot.subjectGroup == 0) {
        FindClauseSubject(ctx, slot.verbGroup - 1, slot.startGroup, slot.subjectGroup, '1',
                          slot.verbCode.data(), slot.verbGroup, slot.verbGroupNo);
        if (slot.subjectGroup == 0 && (d.preVerbClass == ',' || d.preVerbClass == '('))
            MakeImperative(ctx, r, slot.verbGroup);
    }
    // The next slot goes back to neutral values so that a later split does not copy an old subject
    // or opener.
    if (&next != &slot) {
        next.kind = ' ';
        next.openerCode.fill(0);
        next.openerCode[kCodeClass] = '0';
        next.subjectGroup = 0;
    }
    return Next::Sequence;
}

// Answers true when the sentence has no verb for both clauses and the inner slot simply goes on to
// the next verb; the caller then ends its cycle. Otherwise verbs are handed along: with r = 2, the
// inner slot takes verb 3, which the outer slot was waiting for, and the outer slot gets verb 4.
bool ClauseDriver::InnerRelativeAgain(int x) {
    // Another relative clause starts at x before the outer verb: the inner
    // segment ends before it and x opens the next one.
    ClauseLevelState &inner = Slot();
    ClauseLevelState &outer = Outer();
    CloseSegment(ctx, x, endItem, csi);
    inner.startGroup = static_cast<std::int16_t>(x);
    inner.subjectGroup = 0;
    inner.kind = 'j';
    if (VerbCount(ctx) < r + 2) {
        ++r;
        inner.verbGroupNo = r;
        Prepare();
        return true;
    }
    // Verb r + 2 is loaded in a scratch copy of the slot.
    const ClauseLevelState saved = inner;
    inner.verbGroupNo = static_cast<std::int16_t>(r + 2);
    std::int16_t after = 0;
    PrepareVerbSlot(ctx, r + 2, t.verbGroupCount, after);
    const ClauseLevelState prepared = inner;
    inner = saved;
    ++r;
    // The inner slot must take the outer verb before the outer fields are overwritten.
    inner.verbGroupNo = outer.verbGroupNo;
    inner.verbGroup = outer.verbGroup;
    inner.verbCode = outer.verbCode;
    outer.verbGroupNo = prepared.verbGroupNo;
    outer.verbGroup = prepared.verbGroup;
    outer.verbCode = prepared.verbCode;
    inner.endGroup = 0;
    ScanFrom() = static_cast<std::int16_t>(x);
    ScanTo() = static_cast<std::int16_t>(inner.verbGroup - 1);
    AddCommaBeforeItem(ctx, GroupItem(ctx, x - 1) + 1, csi);
    return false;
}

// The inner segment's verb is done and the next verb should belong to the outer clause it
// interrupts. This finds where the inner segment ends and what the outer subject is, closes the
// inner segment and goes back to the outer level.
ClauseDriver::Next ClauseDriver::InnerSlot(bool &again) {
    if (r >= VerbCount(ctx))
        return Next::EndCycle;
    const int outerNumber = CurrentSlotNumber(ctx) - 1;
    ClauseLevelState &inner = Slot();
    ClauseLevelState &outer = Outer();
    std::int16_t &outerScanFrom = d.scanFrom[static_cast<std::size_t>(outerNumber)];
    std::int16_t &outerScanTo = d.scanTo[static_cast<std::size_t>(outerNumber)];
    if (ApplyObjectInfinitiveRule(ctx, VerbGroupR(r + 1), VerbGroupR(r + 1), r, afterVerb,
                                  t.verbGroupCount) == 'g')
        return Next::EndCycle;
    if (r >= VerbCount(ctx))
        return Next::EndCycle;
    RefreshNextCode();
    // A verb right behind a conjunction still belongs to the inner segment and is joined or made
    // an infinitive before the outer clause is considered.
    if (Is(VerbGroupR(r + 1) - 1, 'c') && Nvc(4) == '0' && Nvc(10) == kE9) {
        if (Vc(4) == '0' && Vc(24) == '0')
            Join();
        else
            Infinitive();
        if (r >= VerbCount(ctx))
            return Next::EndCycle;
        RefreshNextCode();
    }
    // The outer clause's own groups before its verb end where the inner segment begins.
    outerScanTo = static_cast<std::int16_t>(inner.startGroup - 1);
    int nextGroup = VerbGroupR(r + 1);
    int x = 0;
    int stopped = nextGroup - 1;
    // A further opener between the inner segment's start and the next verb means yet another
    // relative clause. stopped keeps the last group looked at, for the retry below.
    for (int g = nextGroup - 1; g >= inner.startGroup + 2; --g) {
        stopped = g;
        if (Is(g, 'j') || Is(g, kAF)) {
            x = g;
            break;
        }
    }
    if (x != 0 && InnerRelativeAgain(x))
        return Next::EndCycle;
    // InnerRelativeAgain may have advanced r, so the next verb's group is read again.
    nextGroup = VerbGroupR(r + 1);
    // The outer slot's subject search runs with the outer slot current.
    const auto outerSubject = [&](int from, int downTo, char mode) {
        const std::int16_t saved = t.clauseLevel;
        // FindClauseSubject is run with the outer level as the current one, and the level is put
        // back afterwards, because the inner segment is still to be closed.
        t.clauseLevel = static_cast<std::int16_t>(outerNumber);
        FindClauseSubject(ctx, from, downTo, outer.subjectGroup, mode, outer.verbCode.data(),
                          outer.verbGroup, outer.verbGroupNo);
        t.clauseLevel = saved;
    };
    // A pronoun directly before the next verb is the outer subject: with the verb at group 9 and
    // the pronoun at 8, the inner segment ends at 7.
    if (Is(nextGroup - 1, 'm') && InSet(C(nextGroup - 1, 5), "mr")) {
        inner.endGroup = static_cast<std::int16_t>(nextGroup - 2);
        if (Vc(16) == 'b' && Is(inner.endGroup, 'v') && x == 0 && stopped > 0 &&
            InnerRelativeAgain(stopped))
            return Next::EndCycle;
    } else {
        // The outer subject is sought first before the inner segment, then between the inner verb
        // and the next verb. In the second case the inner segment ends before it: subject 7 and
        // verb 9 give the end 6.
        if (outer.subjectGroup == 0)
            outerSubject(outerScanTo, outerScanFrom, outerScanFrom == 1 ? '1' : '2');
        if (outer.subjectGroup != 0) {
            inner.endGroup = static_cast<std::int16_t>(nextGroup - 1);
        } else {
            outerSubject(nextGroup - 1, inner.verbGroup + 1, '2');
            if (outer.subjectGroup != 0) {
                inner.endGroup = static_cast<std::int16_t>(
                    outer.verbGroup < outer.subjectGroup ? nextGroup - 1 : outer.subjectGroup - 1);
                outerScanTo = static_cast<std::int16_t>(nextGroup - 1);
            } else {
                inner.endGroup = static_cast<std::int16_t>(nextGroup - 1);
            }
        }
        // An adverb of this kind at the end goes with the outer verb, so the inner segment gives
        // it up.
        if (Is(inner.endGroup, 'd') && InSet(C(inner.endGroup, 4), "nt"))
            --inner.endGroup;
    }
    const int lastInner = inner.endGroup;
    // The inner segment is closed while its level is still current; the level drops after that.
    // The comma marks its right edge.
    CloseSegment(ctx, lastInner + 1, endItem, csi);
    AddCommaBeforeItem(ctx, GroupItem(ctx, lastInner) + 1, csi);
    t.clauseLevel = static_cast<std::int16_t>(outerNumber);
    ++r;
    inner.kind = ' ';
    inner.openerCode.fill(0);
    // A last search over the outer range. If the outer clause still has no subject, the driver
    // goes on with its subordinate check instead of comparing further verbs.
    if (outer.subjectGroup == 0) {
        FindClauseSubject(ctx, outerScanTo, outerScanFrom, outer.subjectGroup, '2',
                          outer.verbCode.data(), outer.verbGroup, outer.verbGroupNo);
        if (outer.subjectGroup == 0)
            return Next::SubordinateCheck;
    }
    again = true;
    return Next::Sequence;
}

} // namespace erxlat
