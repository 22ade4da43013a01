#include "transfer/clause_transfer.h"

#include "transfer/agreement.h"
#include "transfer/clause_driver.h"
#include "transfer/clause_tests.h"
#include "transfer/group_access.h"
#include "transfer/oem_text.h"
#include "transfer/relative_clause.h"
#include "translation_context.h"
#include "wordclass/clause_workspace.h"
#include "wordclass/handlers.h"
#include "wordclass/text_operations.h"

#include "code_positions.h"
#include "platform/oem_literal.h"
#include "rupair/strings.h"

#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace erxlat {

namespace {

constexpr unsigned char kA1 = platform::oem866("б")[0];
constexpr unsigned char kAF = platform::oem866("п")[0];
constexpr unsigned char kE9 = platform::oem866("щ")[0];
constexpr unsigned char kEB = platform::oem866("ы")[0];
constexpr unsigned char kEF = platform::oem866("я")[0];
constexpr OemText kSince = Ru("поскольку");
constexpr OemText kExcept = Ru("кроме#");
// A clause holds at most 60 verbs and 101 groups; no run of the driver
// needs more steps than this.
constexpr int kStepCap = 20000;

} // namespace

ClauseDriver::ClauseDriver(TranslationContext &context, int lastItem, int clauseStartItem)
    : ctx(context), t(context.transfer), d(context.clauseDriver), endItem(lastItem),
      csi(clauseStartItem) {}

unsigned char ClauseDriver::C(int g, int p) const {
    return GroupChar(ctx, g, p);
}
bool ClauseDriver::Is(int g, unsigned char cls) const {
    return cls != 0 && C(g, kCodeClass) == cls;
}
bool ClauseDriver::IsOneOf(int g, const char *set) const {
    return InSet(C(g, kCodeClass), set);
}
unsigned char ClauseDriver::Vc(int p) {
    return VerbCodeChar(ctx, p);
}
unsigned char ClauseDriver::Nvc(int p) const {
    return static_cast<unsigned char>(nextVerbCode[static_cast<std::size_t>(p)]);
}
ClauseLevelState &ClauseDriver::Slot() {
    return CurrentSlot(ctx);
}
ClauseLevelState &ClauseDriver::Next1() {
    return NextSlot(ctx);
}
ClauseLevelState &ClauseDriver::Outer() {
    const int s = CurrentSlotNumber(ctx);
    return t.levels[static_cast<std::size_t>(s > 1 ? s - 1 : 1)];
}
std::int16_t &ClauseDriver::ScanFrom() {
    return d.scanFrom[static_cast<std::size_t>(CurrentSlotNumber(ctx))];
}
std::int16_t &ClauseDriver::ScanTo() {
    return d.scanTo[static_cast<std::size_t>(CurrentSlotNumber(ctx))];
}
int ClauseDriver::VerbGroupR(int k) const {
    return VerbGroupOf(ctx, k);
}
void ClauseDriver::CopyCode(int g, std::array<char, kCodeLength + 1> &to) const {
    to.fill('0');
    to[kCodeLength] = 0;
    const int item = GroupHead(ctx, g);
    if (item == 0)
        return;
    const char *code = ReadItem(ctx, item).code;
    for (int p = 0; p < kCodeLength && code[p] != 0; ++p)
        to[static_cast<std::size_t>(p)] = code[p];
}
void ClauseDriver::SetOpener(ClauseLevelState &slot, int g) {
    CopyCode(g, slot.openerCode);
}
void ClauseDriver::RefreshNextCode() {
    if (r < VerbCount(ctx))
        CopyCode(VerbGroupR(r + 1), nextVerbCode);
}
void ClauseDriver::Prepare() {
    PrepareVerbSlot(ctx, r, t.verbGroupCount, afterVerb);
}
bool ClauseDriver::Tick() {
    return ++steps < kStepCap;
}

namespace {

// Shifts items to..last - 1 one place on, into to + 1..last, and writes `moved` at item to;
// every slot keeps its own position in the sentence.
SentenceItem *InsertItemAt(TranslationContext &context, int to, int last,
                           const SentenceItem &moved) {
    for (int w = last; w > to; --w) {
        SentenceItem *item = WritableItem(context, w);
        const std::int16_t position = item->position;
        *item = ReadItem(context, w - 1);
        item->position = position;
    }
    SentenceItem *front = WritableItem(context, to);
    const std::int16_t position = front->position;
    *front = moved;
    front->position = position;
    return front;
}

void SetOpenerText(ClauseLevelState &slot, const char *text) {
    slot.openerCode.fill(0);
    std::strncpy(slot.openerCode.data(), text, kCodeLength);
}

bool OpenerIsQuote(const ClauseLevelState &slot) {
    return rupair::CompareStrings(slot.openerCode.data(), "\"") == 0;
}

} // namespace

void ClauseDriver::Start() {
    cursor = 1;
    r = 1;
    ClauseLevelState &one = t.levels[1];
    one.startGroup = 1;
    one.kind = ' ';
    SetOpenerText(one, " ");
    one.endGroup = 0;
    one.subjectGroup = 0;
    one.secondSubjectGroup = 0;
    one.verbGroupNo = 0;
    t.clauseLevel = 1;
    ctx.clause.coordinatedWordItem = 0;
    t.mergedVerbGroups = 0;
    d.commaBeforeVerb = 0;
    const int top = GroupCount(ctx);
    if (top + 1 <= kGroupStackCapacity)
        ctx.clause.groupStack.last[static_cast<std::size_t>(top + 1)] = 0;
    if (Is(1, kE9) || Is(1, '['))
        one.endGroup = 1;
}

void ClauseDriver::Run() {
    Start();
    if (VerbCount(ctx) == 0) {
        WithoutVerb();
        Reset();
        return;
    }
    while (r <= VerbCount(ctx) && Tick()) {
        if (Cycle() == Next::Finish) {
            Reset();
            return;
        }
    }
    if (CurrentSlotNumber(ctx) > 1)
        CloseInnerSlot();
    Reset();
}

ClauseDriver::Next ClauseDriver::Cycle() {
    ClauseLevelState &one = t.levels[1];
    one.startGroup = static_cast<std::int16_t>(one.endGroup + 1);
    t.levels[2].startGroup = 0;
    t.levels[3].startGroup = 0;
    for (int s = 1; s <= kClauseLevels; ++s) {
        ClauseLevelState &slot = t.levels[static_cast<std::size_t>(s)];
        slot.endGroup = 0;
        slot.subjectGroup = 0;
        slot.secondSubjectGroup = 0;
        slot.kind = ' ';
        SetOpenerText(slot, " ");
    }
    t.mergedVerbGroups = 0;
    d.commaBeforeVerb = 0;
    t.clauseLevel = 1;
    d.scanFrom[1] = one.startGroup;
    d.infinitiveOpener = 0;
    one.verbGroupNo = r;
    Prepare();
    d.scanTo[1] = static_cast<std::int16_t>(one.verbGroup - 1);
    cursor = one.startGroup;
    Next next = OpenerRules();
    if (next == Next::SubjectSelection) {
        const bool relative =
            one.kind == 'j' && one.openerCode[4] != 's' && one.openerCode[kCodeFeature] != 'z';
        next = (relative || c != 'v') ? SubjectByClass() : VerbFirstSegment();
    }
    while (Tick()) {
        switch (next) {
        case Next::PreVerbRules:
            next = PreVerbRules();
            break;
        case Next::BackwardScan:
            next = BackwardScan();
            break;
        case Next::OpenInner:
            next = OpenInnerSegment();
            break;
        case Next::SubordinateCheck:
            next = SubordinateCheck();
            break;
        case Next::Sequence:
            next = Sequence();
            break;
        case Next::EndCycle:
            EndOfCycle();
            return Next::NextCycle;
        case Next::Finish:
            return Next::Finish;
        case Next::SubjectSelection:
            next = SubjectByClass();
            break;
        case Next::VerbFirst:
            next = VerbFirstSegment();
            break;
        case Next::NextCycle:
            return Next::NextCycle;
        }
    }
    return Next::Finish;
}

// The rules on the groups that open the segment; each row is looked at once,
// in order, with c the class of the cursor group after the moves so far.
ClauseDriver::Next ClauseDriver::OpenerRules() {
    ClauseLevelState &slot = Slot();
    const int verbs = VerbCount(ctx);
    c = C(cursor, kCodeClass);
    const auto advance = [&] { AdvanceGroup(ctx, cursor, c); };
    // The existential adverb: 1 when it ends the rules for step 9.
    const auto existential = [&]() -> bool {
        if (Vc(13) == 'r' && !Is(cursor + 1, ',')) {
            ApplyExistentialVerbRule(ctx, cursor, slot.verbGroup, r, slot.verbCode.data());
            cursor = static_cast<std::int16_t>(slot.verbGroup + 1);
            if (IsOneOf(cursor, "nm"))
                slot.subjectGroup = cursor;
            else if (IsOneOf(cursor, "df"))
                slot.subjectGroup = static_cast<std::int16_t>(cursor + 1);
            else
                slot.subjectGroup = 0;
            return true;
        }
        advance();
        return false;
    };
    if (c == ',' && Is(cursor - 1, '"'))
        SetOpenerText(slot, "\"");
    if (c == '"' || c == '(' || c == ',') {
        ++cursor;
        slot.startGroup = cursor;
        c = C(cursor, kCodeClass);
    }
    if (c == '"') {
        ++cursor;
        slot.startGroup = cursor;
        SetOpenerText(slot, "\"");
        c = C(cursor, kCodeClass);
    }
    if (c == kA1) {
        SetGroupChar(ctx, cursor, 0, 'j');
        slot.kind = static_cast<char>(kA1);
        SetOpener(slot, cursor);
        advance();
    }
    if (c == 'p') {
        if (verbs > 1 && C(cursor, 4) == 't' && IsOneOf(cursor + 1, "mn") && Is(cursor + 2, 'v')) {
            SetGroupChar(ctx, cursor, 0, 'j');
            SetItemTranslation(ctx, GroupHead(ctx, cursor), kFixedTextParadigm, 0, kSince.data());
        } else if (Is(cursor + 1, 'j')) {
            slot.kind = 'p';
            return Next::Sequence;
        } else {
            return Next::PreVerbRules;
        }
    }
    for (int pass = 0; pass < 2; ++pass) {
        // Rows 6 and 8 are the same rule, with the commas and 0xE9 between.
        if (c == 'd' && C(cursor, kCodeFeature) != 'j') {
            if (C(cursor, 4) == 't') {
                if (existential())
                    return Next::SubordinateCheck;
                goto afterAdverbs;
            }
            advance();
        }
        if (pass == 0 && (c == ',' || c == kE9))
            advance();
    }
    if (c == 'i' && C(cursor, kCodeFeature) == 'e') {
        MakeImperative(ctx, r, cursor);
        SetGroupChar(ctx, cursor, 0, 'v');
        return Next::Sequence;
    }
    if (c == 'j' || c == kAF) {
        SetOpener(slot, cursor);
        slot.kind = static_cast<char>(c);
        if (Is(cursor + 1, ','))
            return Next::Sequence;
        const unsigned char p1 = C(cursor, kCodeFeature);
        if (c == kAF || InSet(p1, Ru("бhrj"))) {
            if (p1 != 'j') {
                const bool nested = InSet(d.preVerbClass, Ru("jп")) && cursor + 1 < slot.verbGroup;
                const bool pronounVerb = d.preVerbClass == 'm' && r < verbs &&
                                         VerbGroupR(r + 1) == VerbGroupR(r) + 1 && p1 != 'h';
                if (!nested && !pronounVerb)
                    return Next::SubordinateCheck;
            } else if (r == verbs) {
                return Next::Sequence;
            }
        }
        advance();
        ctx.clause.coordinatedWordItem = 0;
    }
    if (c == 'c' && slot.kind != 'j') {
        advance();
        SetOpener(slot, cursor);
    }
    if (c == 'j')
        advance();
    if (c == 'd' && C(cursor, 4) == 't') {
        if (existential())
            return Next::SubordinateCheck;
    }
afterAdverbs:
    if (c == 'd')
        advance();
    return Next::SubjectSelection;
}

void ClauseDriver::SecondSubject() {
    if (IsOneOf(cursor + 2, "nm") &&
        (Is(cursor + 1, 'c') || (Is(cursor + 1, ',') && Is(cursor + 3, 'c'))))
        Slot().secondSubjectGroup = static_cast<std::int16_t>(cursor + 2);
}

ClauseDriver::Next ClauseDriver::SubjectByClass() {
    ClauseLevelState &slot = Slot();
    const int top = GroupCount(ctx);
    if (c == 'm') {
        if (C(cursor, kCodeFeature) == '3' && Is(cursor + 1, 'v') &&
            C(cursor + 1, en::verb::kKind) == 'r' && IsOneOf(cursor + 2, "mn")) {
            slot.subjectGroup = static_cast<std::int16_t>(cursor + 2);
            return AfterSubject();
        }
        if (InSet(C(cursor, 5), "mr")) {
            slot.subjectGroup = cursor;
            SecondSubject();
            ++cursor;
        }
        return AfterSubject();
    }
    if (c == 'n') {
        if (top >= cursor + 2 && C(cursor, kCodeFeature) == 't' && C(cursor + 1, 4) == '8' &&
            C(cursor + 2, kCodeFeature) == 'g') {
            const int item = GroupHead(ctx, cursor);
            SetGroupChar(ctx, cursor, 0, 'p');
            SetGroupChar(ctx, cursor, 4, '0');
            SetItemTranslation(ctx, item, kFixedTextParadigm, 0, "@");
            SetGroupChar(ctx, cursor + 1, 4, '1');
            if (SentenceItem *next = WritableItem(ctx, GroupHead(ctx, cursor + 1)))
                rupair::CopyString(kExcept.data(), next->text, kItemTextLength);
            return Next::Sequence;
        }
        if (C(cursor, 8) == kEF) {
            slot.subjectGroup = static_cast<std::int16_t>(cursor + 1);
            return Next::Sequence;
        }
        const int before = slot.verbGroup - 1;
        if (Vc(19) == 's' && IsOneOf(before, "\",")) // a quoted or inserted verb
            return Next::Sequence;
        int x = before;
        if (Is(x, 'd'))
            --x;
        const bool apposed = Is(x, 'm') && VerbCount(ctx) == 1 &&
                             GroupHead(ctx, x) != GroupHead(ctx, cursor) + 1 && C(x, 5) == 'r';
        const bool afterComma = IsOneOf(x, "nm") && Is(x - 1, ',');
        if (!apposed && !afterComma) {
            slot.subjectGroup = cursor;
            SecondSubject();
            ++cursor;
            if (Is(cursor, '-')) {
                ++cursor;
                if (Is(cursor, 'n')) {
                    slot.subjectGroup = cursor;
                    ++cursor;
                }
            } else if (Is(cursor, '0') && C(cursor, kCodeFeature) == '0' &&
                       C(cursor - 1, 5) == 'c') {
                ++cursor;
            }
            return AfterSubject();
        }
        const int from = GroupItem(ctx, x - 1) + 1;
        slot.subjectGroup = 0;
        for (int g = 0; g < 100 && g <= top; ++g) {
            if (GroupItem(ctx, g) >= from) {
                slot.subjectGroup = static_cast<std::int16_t>(g);
                break;
            }
        }
        return Next::Sequence;
    }
    if (c == 'i') {
        d.infinitiveOpener = 1;
        if (top >= cursor + 3 && C(cursor, 11) == 'h' &&
            (Is(cursor + 2, 'v') || (Is(cursor + 2, 'd') && Is(cursor + 3, 'v'))))
            MakeDependentInfinitive(ctx, slot.verbGroup, r, afterVerb, t.verbGroupCount);
        ++cursor;
    }
    return AfterSubject();
}

ClauseDriver::Next ClauseDriver::AfterSubject() {
    if (d.preVerbClass == 'd' && d.preVerbPos4 == 'p') {
        MakeImperative(ctx, r, Slot().verbGroup);
        return Next::Sequence;
    }
    return Next::PreVerbRules;
}

ClauseDriver::Next ClauseDriver::PreVerbRules() {
    ClauseLevelState &slot = Slot();
    ScanFrom() = cursor;
    ScanTo() = static_cast<std::int16_t>(slot.verbGroup - 1);
    const int scanTo = ScanTo();
    const bool commaBefore = d.preVerbClass == ',' ||
                             (d.preVerbClass == 'd' && scanTo > 1 && Is(slot.verbGroup - 2, ','));
    if (commaBefore) {
        for (int g = scanTo - 1; g >= ScanFrom(); --g) {
            if (Is(g, ',') || C(g, kCodeFeature) == ',') {
                d.commaBeforeVerb = 1;
                return Next::Sequence;
            }
        }
        if (IsSubordinateMark(Vc(10)) == 0)
            return Next::BackwardScan;
        const bool allZero = Vc(4) == '0' && Vc(5) == '0' && Vc(6) == '0';
        if (IsMarkESW(Vc(23)) == 0 && d.infinitiveOpener != 0 && !allZero && Vc(24) != 'd') {
            const bool imperative =
                d.preVerbClass == ',' && Vc(4) == '0' && Vc(10) == kE9 && Vc(23) != '0';
            const int verbGroup = slot.verbGroup;
            MakeDependentInfinitive(ctx, verbGroup, r, afterVerb, t.verbGroupCount);
            if (VerbCount(ctx) < r)
                return Next::Sequence;
            d.infinitiveOpener = 0;
            if (imperative)
                MakeImperative(ctx, r, verbGroup);
            if (r <= VerbCount(ctx))
                Prepare();
        } else {
            MakeImperative(ctx, r, slot.verbGroup);
        }
        return Next::Sequence;
    }
    if (d.preVerbClass == 'c' && d.preVerbPos1 != 'c' && d.infinitiveOpener != 0) {
        d.infinitiveOpener = 0;
        MakeDependentInfinitive(ctx, slot.verbGroup, r, afterVerb, t.verbGroupCount);
        if (r <= VerbCount(ctx))
            Prepare();
        return Next::Sequence;
    }
    return Next::BackwardScan;
}

ClauseDriver::Next ClauseDriver::BackwardScan() {
    d.infinitiveOpener = 0;
    const int from = ScanFrom();
    for (cursor = ScanTo(); cursor >= from && cursor >= 1; --cursor) {
        const unsigned char cls = C(cursor, kCodeClass);
        if (cls == 'j' && C(cursor, kCodeFeature) == 'h' && Is(cursor + 2, 'i'))
            return Next::SubordinateCheck;
        if (cls == 'j' || cls == kAF) {
            if (Is(cursor - 1, 'p')) {
                TakePrepositionalRelative(ctx, cursor);
            } else {
                ClauseLevelState &next = Next1();
                next.kind = 'j';
                if ((InSet(C(cursor, kCodeFeature), Ru("hrjб")) || cls == kAF) &&
                    Is(cursor + 1, 'v')) {
                    next.subjectGroup = cursor;
                    next.kind = 'k';
                } else {
                    next.subjectGroup = 0;
                }
                SetOpener(next, cursor);
            }
            return Next::OpenInner;
        }
        bool goOn = true;
        Next next = Next::Sequence;
        if (cls == 'm') {
            const int x = Is(cursor - 1, 'd') ? cursor - 2 : cursor - 1;
            if (InSet(C(cursor, 5), "mr"))
                next = CandidateTest(x, goOn);
        } else if (cls == 'n' && C(cursor, kCodeQuote) != '(') {
            const bool skip = IsGovernedByLeftGroup(ctx, cursor) != 0 ||
                              IsOneOf(cursor - 1, ",c") ||
                              InSet(C(cursor - 1, kCodeFeature), Ru("иl"));
            if (!skip)
                next = CandidateTest(cursor - 1, goOn);
        } else if (cls == '(') {
            if (Is(cursor + 1, 'v') && C(cursor + 1, 23) != '0') {
                MakeImperative(ctx, r, cursor + 1);
                return Next::OpenInner;
            }
        }
        if (!goOn)
            return next;
    }
    return Next::SubordinateCheck;
}

ClauseDriver::Next ClauseDriver::CandidateTest(int x, bool &goOn) {
    ClauseLevelState &slot = Slot();
    ClauseLevelState &next = Next1();
    const int verbs = VerbCount(ctx);
    const bool relative = Is(x, 'j') || Is(x, kAF);
    goOn = false;
    const bool joinsNext =
        r < verbs && !Is(VerbGroupR(r + 1) - 1, 'c') && InSet(C(x, kCodeClass), "nm0");
    if (!relative) {
        if (slot.subjectGroup == 0 && slot.kind != 'v' && slot.kind != 't' && verbs > 1 &&
            !Is(slot.startGroup, 'g') && !Is(cursor - 1, 'p')) {
            std::int16_t found = 0;
            FindClauseSubject(ctx, cursor - 1, ScanFrom(), found, '2', slot.verbCode.data(),
                              slot.verbGroup, r);
            if (found != 0) {
                next.subjectGroup = cursor;
                if (joinsNext && VerbGroupR(r + 1) == slot.verbGroup + 1) {
                    next.kind = 'w';
                    return Next::OpenInner;
                }
            }
            slot.subjectGroup = cursor;
            return Next::Sequence;
        }
        if ((Is(cursor, 'm') && C(cursor, 5) == 'm' && IsGovernedByLeftGroup(ctx, cursor) != 0) ||
            r == verbs) {
            goOn = true;
            return Next::Sequence;
        }
        next.subjectGroup = cursor;
        if (joinsNext) {
            next.kind = 'w';
            return Next::OpenInner;
        }
        slot.subjectGroup = cursor;
        return Next::Sequence;
    }
    if (x != slot.startGroup) {
        next.subjectGroup = cursor;
        if (Is(x - 1, 'p')) {
            if (x == slot.startGroup + 1)
                return Next::Sequence;
            if (x > 2 && C(x - 2, 24) == 's') {
                cursor = static_cast<std::int16_t>(x - 2);
                next.subjectGroup = cursor;
            } else {
                SetOpener(next, x - 1);
                cursor = static_cast<std::int16_t>(x - 1);
                next.subjectGroup = 0;
            }
        } else {
            cursor = static_cast<std::int16_t>(x);
        }
        next.kind = static_cast<char>(C(cursor, kCodeClass));
        return Next::OpenInner;
    }
    return Next::Sequence;
}

ClauseDriver::Next ClauseDriver::OpenInnerSegment() {
    ClauseLevelState &slot = Slot();
    ClauseLevelState &next = Next1();
    next.verbGroupNo = slot.verbGroupNo;
    next.verbGroup = slot.verbGroup;
    next.verbCode = slot.verbCode;
    const std::int16_t outerScanTo = ScanTo();
    const bool last = r == VerbCount(ctx);
    if (!last) {
        slot.verbGroupNo = static_cast<std::int16_t>(r + 1);
        PrepareVerbSlot(ctx, r + 1, t.verbGroupCount, afterVerb);
    }
    if (CurrentSlotNumber(ctx) < kClauseLevels)
        ++t.clauseLevel;
    ClauseLevelState &inner = Slot();
    inner.startGroup = cursor;
    inner.endGroup = 0;
    ScanFrom() = cursor;
    ScanTo() = outerScanTo;
    return last ? Next::EndCycle : Next::Sequence;
}

ClauseDriver::Next ClauseDriver::VerbFirstSegment() {
    ClauseLevelState &slot = Slot();
    const int top = GroupCount(ctx);
    if (C(cursor, 7) == 'x' && Is(top, '?')) {
        SetGroupChar(ctx, cursor, 0, 'd');
        SetItemTranslation(ctx, GroupHead(ctx, cursor), kFixedTextParadigm, 0, "@");
        if (Is(cursor + 1, 'm'))
            SetGroupChar(ctx, cursor + 1, 5, 'm');
        if (r == VerbCount(ctx)) {
            TransferSegmentVerbForm(ctx, slot.startGroup, top, endItem);
            return Next::Finish;
        }
        ++r;
        slot.verbGroupNo = r;
        Prepare();
        d.scanTo[1] = static_cast<std::int16_t>(t.levels[1].verbGroup - 1);
        return Next::Sequence;
    }
    if (C(cursor, 13) == 'r' && Is(cursor + 1, 'd') && C(cursor + 1, 4) == 't') {
        ApplyHaveQuestionRule(ctx, cursor, slot.verbGroup);
        if (IsOneOf(cursor + 2, "mn"))
            slot.subjectGroup = static_cast<std::int16_t>(cursor + 2);
        else if (IsOneOf(cursor + 2, "df") && IsOneOf(cursor + 3, "mn"))
            slot.subjectGroup = static_cast<std::int16_t>(cursor + 3);
        else
            slot.subjectGroup = 0;
        slot.kind = 't';
        return Next::SubordinateCheck;
    }
    if ((C(cursor - 1, kCodeFeature) == 'z' || C(cursor, kCodeCaseMark) == kEB) &&
        IsOneOf(cursor + 1, "mn")) {
        slot.subjectGroup = static_cast<std::int16_t>(cursor + 1);
        return Next::Sequence;
    }
    if (!OpenerIsQuote(slot))
        MakeImperative(ctx, r, slot.verbGroup);
    return Next::Sequence;
}

ClauseDriver::Next ClauseDriver::SubordinateCheck() {
    ClauseLevelState &slot = Slot();
    const bool preVerb = d.preVerbClass == ',' ||
                         (d.preVerbClass == 'd' && Is(slot.verbGroup - 2, ',') && ScanTo() > 1) ||
                         (d.preVerbClass == 'c' && d.preVerbPos1 == 'c') ||
                         (d.preVerbClass == 'd' && d.preVerbPos4 == 'p');
    if (slot.subjectGroup == 0 && preVerb && IsSubordinateMark(Vc(10)) != 0) {
        if (IsMarkESW(Vc(23)) != 0 || Vc(24) == 'd' || r == VerbCount(ctx)) {
            if (d.preVerbPos1 == 'c')
                ctx.clause.coordinatedWordItem = slot.verbGroup;
            MakeImperative(ctx, r, slot.verbGroup);
        } else if (Vc(4) == '0' && Vc(24) == '0') {
            MakeDependentInfinitive(ctx, slot.verbGroup, r, afterVerb, t.verbGroupCount);
            if (VerbCount(ctx) < r) {
                if (VerbCount(ctx) > 0)
                    return Next::EndCycle;
                TransferSegmentVerbForm(ctx, 1, GroupCount(ctx), endItem);
                return Next::Finish;
            }
            Prepare();
        }
    }
    return Next::Sequence;
}

void ClauseDriver::EndOfCycle() {
    ClauseLevelState &slot = Slot();
    if (slot.subjectGroup == 0 && slot.kind != 'v') {
        FindClauseSubject(ctx, slot.verbGroup - 1, slot.startGroup, slot.subjectGroup, '1',
                          slot.verbCode.data(), slot.verbGroup, slot.verbGroupNo);
        if (slot.subjectGroup == 0 && ((d.preVerbClass == 'd' && d.preVerbPos4 == 'p') ||
                                       Vc(23) == 's' || Is(slot.verbGroup + 1, ':')))
            MakeImperative(ctx, r, slot.verbGroup);
    }
    slot.endGroup = GroupCount(ctx);
    TransferRelativeClause(ctx, endItem, csi);
    ++r;
}

void ClauseDriver::WithoutVerb() {
    const std::int16_t gerund = FindGerundGroup(ctx);
    if (gerund != 0)
        StripPriFromGerunds(ctx, gerund);
    cursor = static_cast<std::int16_t>(t.levels[1].endGroup + 1);
    if (Is(cursor, 'd'))
        ++cursor;
    const int top = GroupCount(ctx);
    if (Is(cursor, 'i')) {
        if (C(cursor, kCodeFeature) == 'e')
            MakeImperative(ctx, 1, cursor);
        SetDefaultSubjectAgreement(ctx);
        std::array<char, kCodeLength + 1> code{};
        CopyCode(cursor, code);
        TransferSegmentTail(ctx, code.data(), cursor, top, endItem);
    } else {
        TransferSegmentVerbForm(ctx, 1, top, endItem);
    }
}

void ClauseDriver::CloseInnerSlot() {
    const int innerScanFrom = ScanFrom();
    const int first = Slot().startGroup;
    const bool opened = IsOneOf(first, platform::oem866("jpп").data());
    --t.clauseLevel;
    ClauseLevelState &outer = Slot();
    outer.subjectGroup = 0;
    if (opened) {
        const std::int16_t gerund = FindGerundGroup(ctx);
        if (gerund != 0) {
            StripPriFromGerunds(ctx, gerund);
            return;
        }
        if (Is(outer.startGroup, 'i')) {
            SetDefaultSubjectAgreement(ctx);
            std::array<char, kCodeLength + 1> code{};
            CopyCode(outer.startGroup, code);
            std::int16_t group = outer.startGroup;
            TransferSegmentTail(ctx, code.data(), group, innerScanFrom - 1, endItem);
            return;
        }
    }
    outer.verbGroupNo = 0;
    TransferSegmentVerbForm(ctx, outer.startGroup, innerScanFrom - 1, endItem);
}

void ClauseDriver::Reset() {
    ClearClauseCounters(ctx);
    t.verbGroupCount = 0;
}

void TransferClause(TranslationContext &context, int endItem, int clauseStartItem) {
    ClauseDriver(context, endItem, clauseStartItem).Run();
}

void PutPlaceBeforeExistentialBe(TranslationContext &context) {
    const int count = context.itemCount;
    const auto cls = [&](int k) { return ReadItem(context, k).code[kCodeClass]; };
    const auto in = [](char c, std::string_view set) {
        return c != 0 && set.find(c) != std::string_view::npos;
    };
    for (int v = 1; v < count; ++v) {
        if (v > 1 && !in(cls(v - 1), ".!?;"))
            continue;
        const SentenceItem &be = ReadItem(context, v);
        if (be.code[kCodeClass] != 'v' || be.paradigms[0] != 729 ||
            std::strcmp(be.text, Ru("б#").data()) != 0)
            continue;
        // The noun group of the thing that is, then the place up to the sentence end.
        int p = v + 1;
        bool noun = false;
        for (; p < count && in(cls(p), "tanh"); ++p)
            noun = noun || cls(p) == 'n';
        if (!noun || p >= count || cls(p) != 'p')
            continue;
        int end = p;
        while (end < count && in(cls(end), "tanhp"))
            ++end;
        if (!in(cls(end), ".!") || end - p < 2)
            continue;
        const char startMark = be.code[kCodeCaseMark];
        std::vector<SentenceItem> moved;
        for (int k = p; k < end; ++k)
            moved.push_back(ReadItem(context, k));
        for (int k = v; k < p; ++k)
            moved.push_back(ReadItem(context, k));
        for (int k = v; k < end; ++k) {
            SentenceItem *item = WritableItem(context, k);
            if (item == nullptr)
                return;
            const std::int16_t position = item->position;
            *item = moved[static_cast<std::size_t>(k - v)];
            item->position = position;
        }
        // The sentence's capital stays at its start; the verb moved on without it.
        WritableItem(context, v)->code[kCodeCaseMark] = startMark;
        WritableItem(context, v + (end - p))->code[kCodeCaseMark] = ' ';
        v = end;
    }
}

} // namespace erxlat

namespace erxlat {

namespace {

// The genitive of a nominative form code: nouns (paradigms up to 300) 1 and 7, adjectives and
// possessives (301-400) 1, 8, 14 and 20; 0 for any other form.
std::int16_t GenitiveOfNominative(std::int16_t paradigm, std::int16_t form) {
    if (paradigm >= 1 && paradigm <= 300)
        return form == 1 || form == 7 ? static_cast<std::int16_t>(form + 1) : std::int16_t{0};
    if (paradigm > 300 && paradigm <= 400)
        return form == 1 || form == 8 || form == 14 || form == 20
                   ? static_cast<std::int16_t>(form + 1)
                   : std::int16_t{0};
    return 0;
}

// The prepositional of a nominative form code (singular or plural) of a noun or adjective; 0 for
// any other form.
std::int16_t PrepositionalOfNominative(std::int16_t paradigm, std::int16_t form) {
    if (paradigm >= 1 && paradigm <= 300)
        return form == 1 || form == 7 ? static_cast<std::int16_t>(form + 5) : std::int16_t{0};
    if (paradigm > 300 && paradigm <= 400) {
        // The masculine and plural blocks have two accusatives, the feminine and neuter one.
        switch (form) {
        case 1:
        case 20:
            return static_cast<std::int16_t>(form + 6);
        case 8:
        case 14:
            return static_cast<std::int16_t>(form + 5);
        default:
            return 0;
        }
    }
    return 0;
}

// The nominative of an accusative form code (the animate and inanimate ones of adjectives); the
// nominative and genitive forms stay as they are (a form after a numeral); 0 for any other.
std::int16_t NominativeOfAccusative(std::int16_t paradigm, std::int16_t form) {
    if (paradigm >= 1 && paradigm <= 300) {
        if (form == 4 || form == 10)
            return static_cast<std::int16_t>(form - 3);
        return form == 1 || form == 2 || form == 7 || form == 8 ? form : std::int16_t{0};
    }
    if (paradigm > 300 && paradigm <= 400) {
        switch (form) {
        case 4:
        case 5:
            return 1;
        case 11:
            return 8;
        case 17:
            return 14;
        case 23:
        case 24:
            return 20;
        case 1:
        case 8:
        case 14:
        case 20:
        case 21:
            return form;
        default:
            return 0;
        }
    }
    return 0;
}

// The genitive of a nominative or accusative form code, as a negated thing takes it («нет
// собаки», «нет новой машины»); a genitive stays as it is; 0 for any other form.
std::int16_t GenitiveOfThing(std::int16_t paradigm, std::int16_t form) {
    if (paradigm >= 1 && paradigm <= 300) {
        switch (form) {
        case 1:
        case 4:
        case 2:
            return 2;
        case 7:
        case 10:
        case 8:
            return 8;
        default:
            return 0;
        }
    }
    if (paradigm > 300 && paradigm <= 400) {
        switch (form) {
        case 1:
        case 2:
        case 4:
        case 5:
            return 2;
        case 8:
        case 9:
        case 11:
            return 9;
        case 14:
        case 15:
        case 17:
            return 15;
        case 20:
        case 21:
        case 23:
        case 24:
            return 21;
        default:
            return 0;
        }
    }
    return 0;
}

// The illnesses an owner has without «есть» («У него простуда», «У неё грипп», «кашель»), by the
// noun's stem and paradigm.
bool IsIllness(const SentenceItem &noun) {
    struct Illness {
        OemText stem;
        std::int16_t paradigm;
    };
    static const Illness kIllnesses[] = {
        {Ru("простуд#"), 6}, {Ru("грипп#"), 1}, {Ru("температур#"), 6}, {Ru("каш#"), 131}};
    for (const Illness &illness : kIllnesses)
        if (noun.paradigms[0] == illness.paradigm &&
            std::strcmp(noun.text, illness.stem.data()) == 0)
            return true;
    return false;
}

} // namespace

void PutNounOwnerOfHaveAfterU(TranslationContext &context) {
    const int count = context.itemCount;
    const auto cls = [&](int k) { return ReadItem(context, k).code[kCodeClass]; };
    const auto in = [](char c, std::string_view set) {
        return c != 0 && set.find(c) != std::string_view::npos;
    };
    const auto empty = [&](int k) { return std::strcmp(ReadItem(context, k).text, "#") == 0; };
    const auto opens = [&](int k) { return k == 1 || in(cls(k - 1), ".!?;"); };
    for (int start = 1; start < count; ++start) {
        // A question word may stand before the owner of a question of "do" ("Why does your
        // brother have a car?" «Почему у вашего брата есть машина?»).
        const bool afterQuestionWord = !opens(start) && cls(start - 1) == 'd' && opens(start - 1);
        if (!opens(start) && !afterQuestionWord)
            continue;
        // The owner: an article, determiners and adjectives at most, then its noun in the
        // nominative.
        int k = start;
        if (cls(k) == 't' && empty(k))
            ++k;
        while (k < count && in(cls(k), "sa") && ReadItem(context, k).paradigms[1] == 0 &&
               GenitiveOfNominative(ReadItem(context, k).paradigms[0],
                                    ReadItem(context, k).forms[0]) != 0)
            ++k;
        const int owner = k;
        // A personal pronoun owner («у меня») stands alone.
        const bool pronoun = cls(owner) == 'm' && owner == start;
        // An owner whose entry gives an adjective and its noun ("younger brother" «младший
        // брат») declines both words.
        const SentenceItem &ownerItem = ReadItem(context, owner);
        const bool describedOwner =
            ownerItem.paradigms[0] > 300 && ownerItem.paradigms[0] <= 400 &&
            ownerItem.paradigms[1] >= 1 && ownerItem.paradigms[1] <= 300 &&
            ownerItem.paradigms[2] == 0 &&
            GenitiveOfNominative(ownerItem.paradigms[1], ownerItem.forms[1]) != 0;
        if (owner >= count || (cls(owner) != 'n' && !pronoun) ||
            (ownerItem.paradigms[1] != 0 && !describedOwner) ||
            GenitiveOfNominative(ownerItem.paradigms[0], ownerItem.forms[0]) == 0)
            continue;
        // "has", "have" or "had" as «иметь»; "would have" as «имел бы» after the empty word
        // of "would".
        int verb = owner + 1;
        const bool would = verb < count && cls(verb) == 'v' && empty(verb) == false &&
                           std::strcmp(ReadItem(context, verb).text, "@#") == 0 &&
                           ReadItem(context, verb).code[1] == '5';
        // A question of "do" ("Does your brother have a car?"): the empty word of "does" or
        // "did" stands between the owner and "have", and «?» ends the sentence.
        const bool asked = !would && verb < count && cls(verb) == 'v' &&
                           std::strcmp(ReadItem(context, verb).text, "@#") == 0 &&
                           ReadItem(context, verb).code[1] == '2';
        if (would || asked)
            ++verb;
        // "does not have", "doesn't have", "did not have": the word of "do" carries «не» and
        // "not" is left empty; the owner has none of the thing («У мальчика нет собаки»).
        int negation = 0;
        if (!would && !asked && verb < count && cls(verb) == 'v' &&
            ReadItem(context, verb).code[1] == '2' &&
            std::strcmp(ReadItem(context, verb).text, Ru("не#").data()) == 0) {
            negation = verb++;
            if (verb < count && cls(verb) == 'f' &&
                std::strcmp(ReadItem(context, verb).text, "@#") == 0)
                ++verb;
        }
        if (afterQuestionWord && !asked)
            continue;
        const SentenceItem &have = ReadItem(context, verb);
        if (verb >= count || have.code[kCodeClass] != 'v' || have.paradigms[0] != 634)
            continue;
        if (would ? std::strcmp(have.text, Ru("име&бы#").data()) != 0 ||
                        have.paradigms[1] != kFixedTextParadigm || have.paradigms[2] != 0
                  : have.paradigms[1] != 0 || std::strcmp(have.text, Ru("име#").data()) != 0)
            continue;
        const bool past = would || have.code[3] == 'p';
        // The thing owned: an article, a numeral of two or more, adjectives and its noun, up to
        // the full stop or «!».
        // The case the words of the thing take: the nominative of the subject of «есть», or
        // the genitive after «нет».
        const auto pairCase = [&](const SentenceItem &item, int pair) {
            return negation != 0 ? GenitiveOfThing(item.paradigms[pair], item.forms[pair])
                                 : NominativeOfAccusative(item.paradigms[pair], item.forms[pair]);
        };
        const auto caseOf = [&](int at) { return pairCase(ReadItem(context, at), 0); };
        // A noun whose entry gives an adjective and its noun ("bad cough" «сильный кашель»): both
        // words take the case.
        const auto describedNoun = [&](int at) {
            const SentenceItem &item = ReadItem(context, at);
            return item.code[kCodeClass] == 'n' && item.paradigms[0] > 300 &&
                   item.paradigms[0] <= 400 && item.paradigms[1] >= 1 && item.paradigms[1] <= 300 &&
                   item.paradigms[2] == 0 && pairCase(item, 0) != 0 && pairCase(item, 1) != 0;
        };
        // A noun group of the thing from o on: an article, adjectives and its noun; the noun's
        // index, or 0.
        const auto nounGroup = [&](int o) {
            if (o < count && cls(o) == 't' && empty(o))
                ++o;
            while (o < count && cls(o) == 'a' && ReadItem(context, o).paradigms[1] == 0 &&
                   caseOf(o) != 0)
                ++o;
            return o < count && cls(o) == 'n' &&
                           ((ReadItem(context, o).paradigms[1] == 0 && caseOf(o) != 0) ||
                            describedNoun(o))
                       ? o
                       : 0;
        };
        int o = verb + 1;
        if (o < count && cls(o) == 't' && empty(o))
            ++o;
        // "any" after a negation has no word («нет денег»).
        int any = 0;
        if (negation != 0 && o < count && cls(o) == 's' && ReadItem(context, o).paradigms[0] == 309)
            any = o++;
        int numeral = 0;
        if (o < count && cls(o) == 'h' && ReadItem(context, o).paradigms[1] == 0 &&
            ReadItem(context, o).code[4] != '1')
            numeral = o++;
        if (numeral != 0 && negation != 0)
            continue;
        const int firstAttribute = o;
        const int thing = nounGroup(o);
        if (thing == 0)
            continue;
        // A second thing joined by "and" («собака и кошка», «две дочери и сын», «два брата и
        // две сестры»), not after a negation; each thing may be counted.
        int last = thing;
        int secondNumeral = 0;
        if (negation == 0 && cls(thing + 1) == 'c' &&
            std::strcmp(ReadItem(context, thing + 1).text, Ru("и#").data()) == 0) {
            int s = thing + 2;
            if (s < count && cls(s) == 'h' && ReadItem(context, s).paradigms[1] == 0 &&
                ReadItem(context, s).code[4] != '1')
                secondNumeral = s++;
            const int second = nounGroup(s);
            if (second != 0)
                last = second;
            else
                secondNumeral = 0;
        }
        // An adverb may stand between the thing and the end ("My daughter had a fever
        // yesterday." «У моей дочери была температура вчера»).
        int end = cls(last + 1) == 'd' && last + 1 < count ? last + 2 : last + 1;
        // So may a preposition and its noun group, which keep their words ("My grandfather has
        // a small farm in the village." «У моего дедушки маленькая ферма в деревне»).
        if (end < count && cls(end) == 'p') {
            int q = end + 1;
            while (q < count && in(cls(q), "tsa"))
                ++q;
            if (q < count && cls(q) == 'n')
                end = q + 1;
        }
        if (!in(cls(end), asked ? "?" : ".!"))
            continue;
        // The owner in the genitive behind «у»; a place holds what it has, in the prepositional
        // behind «в» (code position 6 'g': a town, a flat, a school: «В нашей квартире три
        // комнаты»; «У нашей квартиры» says the flat owns them) or behind «на» (the letter 'ю'
        // of the places that take «на»: «На кухне есть стол», «На нашей улице есть парк»).
        const char placeLetter = pronoun ? ' ' : ReadItem(context, owner).code[6];
        const bool onPlace = placeLetter == static_cast<char>(0xEE); // cp866 "ю"
        const bool place = placeLetter == 'g' || onPlace;
        for (int w = start; w <= owner; ++w) {
            SentenceItem *item = WritableItem(context, w);
            if (item == nullptr)
                return;
            if (item->code[kCodeClass] == 't')
                continue;
            const int pairs = w == owner && describedOwner ? 2 : 1;
            for (int p = 0; p < pairs; ++p)
                item->forms[p] = place
                                     ? PrepositionalOfNominative(item->paradigms[p], item->forms[p])
                                     : GenitiveOfNominative(item->paradigms[p], item->forms[p]);
        }
        const std::string ownerWord = onPlace ? Ru("на&").data()
                                      : place ? Ru("в&").data()
                                              : Ru("у&").data();
        SentenceItem *first = WritableItem(context, start);
        if (pronoun && first->code[4] == '3') {
            // After a preposition the third person takes «н»: «у него», «у неё», «у них».
            static constexpr auto kThem = Ru("у них#");
            static constexpr auto kHer = Ru("у неё#");
            static constexpr auto kHim = Ru("у него#");
            const char *text = first->code[3] == 'm'   ? kThem.data()
                               : first->code[9] == 'g' ? kHer.data()
                                                       : kHim.data();
            rupair::CopyString(text, first->text, kItemTextLength);
            for (int p = 0; p < rupair::kHandlePair; ++p) {
                first->paradigms[p] = p == 0 ? kFixedTextParadigm : std::int16_t{0};
                first->forms[p] = 0;
            }
        } else if (cls(start) == 't') {
            const std::string word = onPlace ? Ru("на#").data()
                                     : place ? Ru("в#").data()
                                             : Ru("у#").data();
            rupair::CopyString(word.c_str(), first->text, kItemTextLength);
        } else {
            const std::string text = ownerWord + first->text;
            if (text.size() > static_cast<std::size_t>(kItemTextLength))
                continue;
            for (int p = rupair::kHandlePair - 1; p > 0; --p) {
                first->paradigms[p] = first->paradigms[p - 1];
                first->forms[p] = first->forms[p - 1];
            }
            first->paradigms[0] = kFixedTextParadigm;
            first->forms[0] = 0;
            rupair::CopyString(text.c_str(), first->text, kItemTextLength);
        }
        // The thing owned is the subject of «есть» (of the past of «быть», which agrees with
        // it: «было» after a numeral).
        const SentenceItem &noun = ReadItem(context, thing);
        // The agreement digit of the noun's paradigm: 1 and 3 masculine, 5 and 6 feminine, 4
        // neuter, 2 plural only.
        const auto genderOf = [&](const SentenceItem &item) {
            const char digit = item.code[10];
            return in(digit, "56") ? 'f' : digit == '4' ? 'n' : digit == '2' ? 'p' : 'm';
        };
        const char gender = last != thing ? 'p' : genderOf(noun);
        // A numeral declined as an adjective («два», «две») takes the gender of its own noun.
        const auto numeralForm = [&](const SentenceItem &item, char of) {
            return item.paradigms[0] <= 300 ? std::int16_t{1}
                   : of == 'f'              ? std::int16_t{8}
                   : of == 'n'              ? std::int16_t{14}
                                            : std::int16_t{1};
        };
        const bool twoWordThing = last == thing && describedNoun(thing);
        if (any != 0) {
            SentenceItem *item = WritableItem(context, any);
            rupair::CopyString("#", item->text, kItemTextLength);
            item->paradigms[0] = kFixedTextParadigm;
            item->forms[0] = 0;
        }
        for (int w = numeral != 0 ? numeral : firstAttribute; w <= last; ++w) {
            SentenceItem *item = WritableItem(context, w);
            if (in(item->code[kCodeClass], "tc"))
                continue;
            if (w == numeral) {
                item->forms[0] = numeralForm(*item, genderOf(noun));
            } else if (w == secondNumeral) {
                item->forms[0] = numeralForm(*item, genderOf(ReadItem(context, last)));
            } else if ((numeral != 0 && w < thing) ||
                       (secondNumeral != 0 && w > secondNumeral && w < last)) {
                // An adjective after a numeral is in the genitive plural («три красных мяча»).
                item->forms[0] = 21;
            } else {
                if (describedNoun(w))
                    item->forms[1] = pairCase(*item, 1);
                item->forms[0] = caseOf(w);
            }
        }
        // «четыре ребёнка»: two to four take the genitive singular.
        const std::pair<int, int> counts[] = {{thing, numeral}, {last, secondNumeral}};
        for (const auto &[counted, counter] : counts)
            if (counter != 0 && in(ReadItem(context, counter).code[4], "234") &&
                ReadItem(context, counted).forms[0] == 8)
                WritableItem(context, counted)->forms[0] = 2;
        SentenceItem *be = WritableItem(context, verb);
        if (negation != 0) {
            // «нет» in the present; «не было» in the past, where «не» stays on the word of "did".
            if (!past)
                rupair::CopyString("#", WritableItem(context, negation)->text, kItemTextLength);
            rupair::CopyString(past ? Ru("б#").data() : Ru("нет#").data(), be->text,
                               kItemTextLength);
            be->paradigms[0] = past ? std::int16_t{729} : kFixedTextParadigm;
            be->forms[0] = past ? std::int16_t{9} : std::int16_t{0};
        } else if (!past) {
            // A thing counted or described («четыре ребёнка», «длинные волосы») is what the
            // owner has, with no «есть», as the pronoun owners' phrases give it; so is an
            // illness («У моего сына простуда»).
            const bool described = numeral != 0 || firstAttribute < thing || describedNoun(thing) ||
                                   IsIllness(ReadItem(context, thing));
            rupair::CopyString(described ? "#" : Ru("есть#").data(), be->text, kItemTextLength);
            be->paradigms[0] = kFixedTextParadigm;
            be->forms[0] = 0;
        } else {
            rupair::CopyString(would ? Ru("б&бы#").data() : Ru("б#").data(), be->text,
                               kItemTextLength);
            be->paradigms[0] = 729;
            if (twoWordThing) {
                // The adjective of a two-word noun, now in the nominative, shows its gender
                // and number («была головная боль»).
                be->forms[0] = noun.forms[0] == 8    ? 8
                               : noun.forms[0] == 14 ? 9
                               : noun.forms[0] == 20 ? 10
                                                     : 7;
            } else {
                be->forms[0] = numeral != 0                          ? 9
                               : noun.forms[0] >= 7 || gender == 'p' ? 10
                               : gender == 'f'                       ? 8
                               : gender == 'n'                       ? 9
                                                                     : 7;
            }
        }
        // "too" after the thing goes before the verb, behind the owner, as Russian puts «тоже»
        // («У мальчика тоже есть собака»; «собака тоже» would say the dog as well as
        // something else).
        if (end == last + 2 &&
            std::strcmp(ReadItem(context, last + 1).text, Ru("тоже#").data()) == 0) {
            const SentenceItem too = ReadItem(context, last + 1);
            InsertItemAt(context, owner + 1, last + 1, too);
        }
        start = last;
    }
    // A pronoun owner's phrase gives the whole «у неё есть» ("she has a"); "too" after the thing
    // goes into it before «есть» («У неё тоже есть брат»).
    static constexpr auto kToo = Ru("тоже#");
    static constexpr auto kEst = Ru(" есть#");
    static constexpr auto kU = Ru("у ");
    const std::size_t estLength = std::strlen(kEst.data());
    for (int start = 1; start + 2 <= count; ++start) {
        if (!opens(start))
            continue;
        const SentenceItem &phrase = ReadItem(context, start);
        const std::size_t length = std::strlen(phrase.text);
        if (phrase.paradigms[0] != kFixedTextParadigm || length <= estLength + 2 ||
            std::strncmp(phrase.text, kU.data(), 2) != 0 ||
            std::strcmp(phrase.text + length - estLength, kEst.data()) != 0)
            continue;
        int o = start + 1;
        while (o < count && in(cls(o), "tsah"))
            ++o;
        if (o >= count || cls(o) != 'n' ||
            std::strcmp(ReadItem(context, o + 1).text, kToo.data()) != 0 || !in(cls(o + 2), ".!?"))
            continue;
        const std::string text = std::string(phrase.text, length - estLength) + " " +
                                 std::string(kToo.data(), std::strlen(kToo.data()) - 1) +
                                 kEst.data();
        if (text.size() > static_cast<std::size_t>(kItemTextLength))
            continue;
        rupair::CopyString(text.c_str(), WritableItem(context, start)->text, kItemTextLength);
        rupair::CopyString("#", WritableItem(context, o + 1)->text, kItemTextLength);
        start = o + 2;
    }
}

} // namespace erxlat

namespace erxlat {

namespace {

// The nominative of an instrumental form code (nouns 5 and 11, adjectives and possessives 6, 12,
// 18 and 25); a nominative stays as it is; 0 for any other form.
std::int16_t NominativeOfInstrumental(std::int16_t paradigm, std::int16_t form) {
    if (paradigm >= 1 && paradigm <= 300) {
        if (form == 5 || form == 11)
            return static_cast<std::int16_t>(form - 4);
        return form == 1 || form == 7 ? form : std::int16_t{0};
    }
    if (paradigm > 300 && paradigm <= 400) {
        switch (form) {
        case 6:
            return 1;
        case 12:
            return 8;
        case 18:
            return 14;
        case 25:
            return 20;
        case 1:
        case 8:
        case 14:
        case 20:
            return form;
        default:
            return 0;
        }
    }
    return 0;
}

} // namespace

namespace {

// The dative of a nominative form code: nouns and pronouns (paradigms up to 300) 1 and 7,
// adjectives and possessives (301-400) 1, 8, 14 and 20; 0 for any other form.
std::int16_t DativeOfNominative(std::int16_t paradigm, std::int16_t form) {
    if (paradigm >= 1 && paradigm <= 300)
        return form == 1 || form == 7 ? static_cast<std::int16_t>(form + 2) : std::int16_t{0};
    if (paradigm > 300 && paradigm <= 400)
        return form == 1 || form == 8 || form == 14 || form == 20
                   ? static_cast<std::int16_t>(form + 2)
                   : std::int16_t{0};
    return 0;
}

} // namespace

namespace {

// The code position 4 mark ('1' to '4') of the numeral whose paradigm is the units part of a
// compound numeral, or ' ' for the units that govern the genitive plural («двадцать пять лет»).
char CompoundNumeralUnits(std::int16_t paradigm) {
    switch (paradigm) {
    case 319: // один
        return '1';
    case 306: // два
        return '2';
    case 91: // три
        return '3';
    case 92: // четыре
        return '4';
    default:
        return ' ';
    }
}

bool IsUndeclinedPossessive(const SentenceItem &item) {
    if (item.paradigms[0] != kFixedTextParadigm)
        return false;
    static constexpr OemText kWords[] = {Ru("его#"), Ru("её#"), Ru("ее#"), Ru("их#")};
    for (const OemText &word : kWords)
        if (std::strcmp(item.text, word.data()) == 0)
            return true;
    return false;
}

// The noun an age is counted in: «год» (paradigm 53, «лет» after five) or «месяц» («Ребёнку
// шесть месяцев»), both masculine, so that the numeral keeps its nominative masculine form.
bool IsUnitOfAge(const SentenceItem &noun) {
    static constexpr auto kMonth = Ru("месяц#");
    return noun.paradigms[0] == 53 ||
           (noun.paradigms[0] == 20 && std::strcmp(noun.text, kMonth.data()) == 0);
}

// The head of a nominative group that starts at item k: an empty article, "his", "her" or
// "their" («его», «её», «их», the same in every case), then determiners and adjectives of one
// reading that have a dative, and the item after them (its noun, or a personal pronoun alone).
int HeadOfNominativeGroup(TranslationContext &context, int k, int count) {
    const auto cls = [&](int i) { return ReadItem(context, i).code[kCodeClass]; };
    if (cls(k) == 't' && std::strcmp(ReadItem(context, k).text, "#") == 0)
        ++k;
    if (cls(k) == 's' && IsUndeclinedPossessive(ReadItem(context, k)))
        ++k;
    while (
        k < count && (cls(k) == 's' || cls(k) == 'a') && ReadItem(context, k).paradigms[1] == 0 &&
        DativeOfNominative(ReadItem(context, k).paradigms[0], ReadItem(context, k).forms[0]) != 0)
        ++k;
    return k;
}

} // namespace

void PutAgeOwnerInDative(TranslationContext &context) {
    const int count = context.itemCount;
    const auto cls = [&](int k) { return ReadItem(context, k).code[kCodeClass]; };
    const auto in = [](char c, std::string_view set) {
        return c != 0 && set.find(c) != std::string_view::npos;
    };
    const auto single = [&](int k) { return ReadItem(context, k).paradigms[1] == 0; };
    // A noun whose entry gives an adjective and its noun ("younger brother" «младший брат»):
    // both words take the dative.
    const auto described = [&](int k) {
        const SentenceItem &item = ReadItem(context, k);
        return item.paradigms[0] > 300 && item.paradigms[0] <= 400 && item.paradigms[1] >= 1 &&
               item.paradigms[1] <= 300 && item.paradigms[2] == 0 &&
               DativeOfNominative(item.paradigms[1], item.forms[1]) != 0;
    };
    for (int start = 1; start + 4 <= count; ++start) {
        if (start > 1 && !in(cls(start - 1), ".!?;"))
            continue;
        // The one whose age it is: an article, determiners and adjectives, then its noun in
        // the nominative, or a personal pronoun alone.
        const int owner = HeadOfNominativeGroup(context, start, count);
        if (owner + 4 > count || !in(cls(owner), "nm") || (cls(owner) == 'm' && owner != start) ||
            (!single(owner) && !described(owner)) ||
            DativeOfNominative(ReadItem(context, owner).paradigms[0],
                               ReadItem(context, owner).forms[0]) == 0)
            continue;
        // Present "be" (no word) or past "be" («б»), a numeral, "years" («год») and "old".
        const SentenceItem &be = ReadItem(context, owner + 1);
        const bool present = std::strcmp(be.text, "@#") == 0;
        const bool past = be.paradigms[0] == 729 && std::strcmp(be.text, Ru("б#").data()) == 0;
        const int numeral = owner + 2, years = owner + 3, old = owner + 4;
        // Adverbs may close the sentence after "old" ("My son is ten years old today"); the
        // adjective before them took the comma of a phrase set after its noun («, старые»).
        int end = old + 1;
        while (end <= count && cls(end) == 'd')
            ++end;
        const char *oldText = ReadItem(context, old).text;
        const bool isOld = std::strcmp(oldText, Ru("стар#").data()) == 0 ||
                           (end > old + 1 && std::strcmp(oldText, Ru(", стар#").data()) == 0);
        // "one" agrees with its noun as an adjective, and the noun group gave it that class.
        const bool counted = cls(numeral) == 'h' ||
                             (cls(numeral) == 'a' && ReadItem(context, numeral).code[4] == '1');
        // A compound numeral ("twenty-one") is one item of two parts, the tens and the units.
        const bool compound = cls(numeral) == 'h' && ReadItem(context, numeral).paradigms[1] != 0 &&
                              ReadItem(context, numeral).paradigms[2] == 0;
        if ((cls(owner + 1) != 'v' && !past) || (!present && !past) || !counted ||
            (!single(numeral) && !compound) || cls(years) != 'n' ||
            !IsUnitOfAge(ReadItem(context, years)) || cls(old) != 'a' || !isOld || end > count ||
            !in(cls(end), ".!?"))
            continue;
        const bool describedOwner = described(owner);
        for (int w = start; w <= owner; ++w) {
            SentenceItem *item = WritableItem(context, w);
            if (item == nullptr)
                return;
            if (item->code[kCodeClass] != 't' && !IsUndeclinedPossessive(*item))
                item->forms[0] = DativeOfNominative(item->paradigms[0], item->forms[0]);
        }
        if (describedOwner) {
            SentenceItem *item = WritableItem(context, owner);
            item->forms[1] = DativeOfNominative(item->paradigms[1], item->forms[1]);
        }
        // The numeral in the nominative and «год» in the case it governs: «один год», «два
        // года», «пять лет»; the past agrees with «один год» («был») and is «было» before a
        // number of years.
        SentenceItem *number = WritableItem(context, numeral);
        number->forms[0] = 1;
        char governs = number->code[4];
        if (compound) {
            // The units of a compound decide the case: «двадцать один год», «тридцать два
            // года», «двадцать пять лет».
            number->forms[1] = 1;
            governs = CompoundNumeralUnits(number->paradigms[1]);
        }
        if (past)
            WritableItem(context, owner + 1)->forms[0] = governs == '1' ? 7 : 9;
        WritableItem(context, years)->forms[0] = governs == '1' ? 1 : in(governs, "234") ? 2 : 8;
        SentenceItem *oldItem = WritableItem(context, old);
        rupair::CopyString("#", oldItem->text, kItemTextLength);
        oldItem->paradigms[0] = kFixedTextParadigm;
        oldItem->forms[0] = 0;
        start = end - 1;
    }
}

void PutLikerOfLikedInDative(TranslationContext &context) {
    static constexpr std::int16_t kLove = 428;   // «любить»
    static constexpr std::int16_t kPlease = 592; // «нравиться, понравиться»
    static constexpr std::int16_t kReflexive = 1000;  // the mark of a reflexive form
    static constexpr std::int16_t kOwnParadigm = 321; // «мой», «свой»
    const int count = context.itemCount;
    const auto cls = [&](int k) { return ReadItem(context, k).code[kCodeClass]; };
    const auto in = [](char c, std::string_view set) {
        return c != 0 && set.find(c) != std::string_view::npos;
    };
    const auto single = [&](int k) { return ReadItem(context, k).paradigms[1] == 0; };
    const auto empty = [&](int k) { return std::strcmp(ReadItem(context, k).text, "#") == 0; };
    for (int start = 1; start + 3 <= count; ++start) {
        if (start > 1 && !in(cls(start - 1), ".!?;"))
            continue;
        // The liker: an article, determiners and adjectives, then its noun in the nominative,
        // or a personal pronoun alone.
        const int liker = HeadOfNominativeGroup(context, start, count);
        if (liker + 3 > count || !in(cls(liker), "nm") || (cls(liker) == 'm' && liker != start) ||
            !single(liker) ||
            DativeOfNominative(ReadItem(context, liker).paradigms[0],
                               ReadItem(context, liker).forms[0]) == 0)
            continue;
        // The empty word of "did" in a question ("Did you like the film?") stands after the
        // pronoun; then «любить» in the past.
        int verb = liker + 1;
        if (cls(verb) == 'v' && std::strcmp(ReadItem(context, verb).text, "@#") == 0 &&
            ReadItem(context, verb).code[1] == '2')
            ++verb;
        const SentenceItem &like = ReadItem(context, verb);
        if (verb >= count || like.paradigms[0] != kLove || !single(verb) || like.forms[0] < 7 ||
            like.forms[0] > 10 || std::strcmp(like.text, Ru("люб#").data()) != 0)
            continue;
        // The thing: an article or a determiner (not «свой», which would lose its owner), its
        // adjectives and its noun, in the accusative; an adverb may follow before the end.
        int o = verb + 1;
        bool determined = false;
        if (cls(o) == 't' && empty(o)) {
            determined = true;
            ++o;
        }
        if (o < count && cls(o) == 's' && single(o)) {
            const SentenceItem &d = ReadItem(context, o);
            if (d.paradigms[0] == kOwnParadigm && std::strcmp(d.text, Ru("св#").data()) == 0)
                continue;
            if (!IsUndeclinedPossessive(d) &&
                NominativeOfAccusative(d.paradigms[0], d.forms[0]) == 0)
                continue;
            determined = true;
            ++o;
        }
        while (o < count && cls(o) == 'a' && single(o) &&
               NominativeOfAccusative(ReadItem(context, o).paradigms[0],
                                      ReadItem(context, o).forms[0]) != 0)
            ++o;
        const int thing = o;
        const SentenceItem &noun = ReadItem(context, thing);
        if (!determined || thing >= count || cls(thing) != 'n' || !single(thing) ||
            noun.paradigms[0] < 1 || noun.paradigms[0] > 300 ||
            NominativeOfAccusative(noun.paradigms[0], noun.forms[0]) == 0)
            continue;
        const int end = cls(thing + 1) == 'd' && thing + 1 < count ? thing + 2 : thing + 1;
        if (!in(cls(end), ".!?"))
            continue;
        for (int w = start; w <= liker; ++w) {
            SentenceItem *item = WritableItem(context, w);
            if (item == nullptr)
                return;
            if (item->code[kCodeClass] != 't' && !IsUndeclinedPossessive(*item))
                item->forms[0] = DativeOfNominative(item->paradigms[0], item->forms[0]);
        }
        for (int w = verb + 1; w <= thing; ++w) {
            SentenceItem *item = WritableItem(context, w);
            if (item->code[kCodeClass] == 't' || IsUndeclinedPossessive(*item))
                continue;
            item->forms[0] = NominativeOfAccusative(item->paradigms[0], item->forms[0]);
        }
        // «понравился, понравилась, понравилось, понравились» agree with the thing.
        const std::int16_t form = WritableItem(context, thing)->forms[0];
        const char digit = noun.code[10];
        const std::int16_t past = form >= 7 || digit == '2' ? 104
                                  : in(digit, "56")         ? 102
                                  : digit == '4'            ? 103
                                                            : 101;
        SentenceItem *verbItem = WritableItem(context, verb);
        rupair::CopyString("#", verbItem->text, kItemTextLength);
        verbItem->paradigms[0] = kPlease;
        verbItem->forms[0] = static_cast<std::int16_t>(kReflexive + past);
        start = end;
    }
}

void AgreeEtoBylWithTheNoun(TranslationContext &context) {
    // «этот, эта, это» (the demonstrative of "this" and "that").
    static constexpr std::int16_t kDemonstrativeParadigm = 356;
    const int count = context.itemCount;
    const auto cls = [&](int k) { return ReadItem(context, k).code[kCodeClass]; };
    const auto in = [](char c, std::string_view set) {
        return c != 0 && set.find(c) != std::string_view::npos;
    };
    static constexpr auto kEtoByl = Ru("это был#");
    for (int k = 1; k < count; ++k) {
        const SentenceItem &phrase = ReadItem(context, k);
        if (phrase.paradigms[0] != kFixedTextParadigm ||
            std::strcmp(phrase.text, kEtoByl.data()) != 0)
            continue;
        // The noun group after it: an article, determiners, adjectives and their degree words,
        // then its noun in the nominative, which is what «это» names.
        int o = k + 1;
        while (o < count && in(cls(o), "tsad"))
            ++o;
        const SentenceItem &noun = ReadItem(context, o);
        if (o >= count || cls(o) != 'n' || noun.paradigms[0] < 1 || noun.paradigms[0] > 300 ||
            (noun.forms[0] != 1 && noun.forms[0] != 7)) {
            // No noun: adverbs, at most one adjective after them, and the end of the sentence.
            // «это» is a whole state of things then, neuter, and the adjective its short neuter
            // form («Это было здесь», «Это было очень хорошо»).
            int d = k + 1;
            while (d <= count && cls(d) == 'd')
                ++d;
            int adjective = 0;
            if (d <= count && cls(d) == 'a' && ReadItem(context, d).paradigms[0] > 300 &&
                ReadItem(context, d).paradigms[0] <= 400 && ReadItem(context, d).paradigms[1] == 0)
                adjective = d++;
            if (d == k + 1 || d > count || !in(cls(d), ".!?,"))
                continue;
            SentenceItem *item = WritableItem(context, k);
            if (item == nullptr)
                return;
            rupair::CopyString(Ru("это было#").data(), item->text, kItemTextLength);
            if (adjective != 0)
                WritableItem(context, adjective)->forms[0] = 30;
            k = d;
            continue;
        }
        const char digit = noun.code[10];
        const std::string text = noun.forms[0] == 7 || digit == '2' ? Ru("это были#").data()
                                 : in(digit, "56")                  ? Ru("это была#").data()
                                 : digit == '4'                     ? Ru("это было#").data()
                                                                    : kEtoByl.data();
        SentenceItem *item = WritableItem(context, k);
        if (item == nullptr)
            return;
        rupair::CopyString(text.c_str(), item->text, kItemTextLength);
        k = o;
    }
    // "That was a long letter.", "This was my sister.", "These were my children.": "that",
    // "this", "these" or "those" (paradigm 356) alone before past "be" that opens the sentence
    // is «это», and the noun group after it is the
    // nominative that past «быть» agrees with («Это было длинное письмо», «Это была моя
    // сестра»); the copula rules gave the instrumental and the verb of «это».
    for (int k = 1; k + 3 <= count; ++k) {
        if (k > 1 && !in(cls(k - 1), ".!?;"))
            continue;
        const SentenceItem &subject = ReadItem(context, k);
        const SentenceItem &be = ReadItem(context, k + 1);
        if (cls(k) != 'm' || subject.paradigms[0] != kDemonstrativeParadigm ||
            subject.paradigms[1] != 0 ||
            (subject.forms[0] != 1 && subject.forms[0] != 14 && subject.forms[0] != 20) ||
            be.paradigms[0] != 729 || std::strcmp(be.text, Ru("б#").data()) != 0)
            continue;
        int o = k + 2;
        while (o < count && in(cls(o), "tsad") && ReadItem(context, o).paradigms[1] == 0)
            ++o;
        const SentenceItem &noun = ReadItem(context, o);
        if (o > count || cls(o) != 'n' || noun.paradigms[1] != 0 ||
            NominativeOfInstrumental(noun.paradigms[0], noun.forms[0]) == 0)
            continue;
        bool fits = true;
        for (int w = k + 2; w <= o && fits; ++w) {
            const SentenceItem &item = ReadItem(context, w);
            fits = item.paradigms[0] == kFixedTextParadigm ||
                   NominativeOfInstrumental(item.paradigms[0], item.forms[0]) != 0;
        }
        if (!fits)
            continue;
        for (int w = k + 2; w <= o; ++w) {
            SentenceItem *item = WritableItem(context, w);
            if (item->paradigms[0] != kFixedTextParadigm)
                item->forms[0] = NominativeOfInstrumental(item->paradigms[0], item->forms[0]);
        }
        const std::int16_t nounForm = ReadItem(context, o).forms[0];
        const char digit = noun.code[10];
        WritableItem(context, k)->forms[0] = 14;
        WritableItem(context, k + 1)->forms[0] = nounForm == 7 || digit == '2' ? 10
                                                 : in(digit, "56")             ? 8
                                                 : digit == '4'                ? 9
                                                                               : 7;
        k = o;
    }
}

void UseShortFormInBeQuestion(TranslationContext &context) {
    const int count = context.itemCount;
    const auto cls = [&](int k) { return ReadItem(context, k).code[kCodeClass]; };
    const auto in = [](char c, std::string_view set) {
        return c != 0 && set.find(c) != std::string_view::npos;
    };
    for (int start = 1; start + 3 <= count; ++start) {
        if (start > 1 && !in(cls(start - 1), ".!?;"))
            continue;
        // The present "be" that opens the question has no Russian word.
        const SentenceItem &be = ReadItem(context, start);
        if (be.code[kCodeClass] != 'v' || std::strcmp(be.text, "@#") != 0 ||
            be.paradigms[0] != kFixedTextParadigm || be.code[3] == 'p')
            continue;
        // The subject: an article, determiners and adjectives, its noun in the nominative.
        int k = start + 1;
        while (k < count && in(cls(k), "tsa"))
            ++k;
        const SentenceItem &noun = ReadItem(context, k);
        if (k + 2 > count || cls(k) != 'n' || noun.paradigms[0] < 1 || noun.paradigms[0] > 300 ||
            (noun.forms[0] != 1 && noun.forms[0] != 7))
            continue;
        // The predicate: one adjective in the full nominative of the subject's gender and
        // number, then the question mark. A colour or a state ('c' or 's' at code position 8)
        // keeps its full form, as in the statement.
        SentenceItem *adjective = WritableItem(context, k + 1);
        if (adjective == nullptr || cls(k + 1) != 'a' || cls(k + 2) != '?' ||
            adjective->paradigms[0] <= 300 || adjective->paradigms[0] > 400 ||
            adjective->paradigms[1] != 0 || in(adjective->code[8], "sc"))
            continue;
        const char digit = noun.code[10];
        const std::int16_t wanted = noun.forms[0] == 7 || digit == '2' ? 20
                                    : in(digit, "56")                  ? 8
                                    : digit == '4'                     ? 14
                                                                       : 1;
        if (adjective->forms[0] != wanted)
            continue;
        adjective->forms[0] = wanted == 20 ? 31 : wanted == 8 ? 29 : wanted == 14 ? 30 : 28;
        start = k + 2;
    }
}

void PutCommaBeforeButOrThan(TranslationContext &context) {
    // «но» and the «чем» of a comparison («старше, чем я») take a comma before them.
    static constexpr auto kBut = Ru("но#");
    static constexpr auto kThan = Ru("чем#");
    for (int k = 2; k <= context.itemCount; ++k) {
        SentenceItem *but = WritableItem(context, k);
        const SentenceItem &before = ReadItem(context, k - 1);
        if (but == nullptr || but->code[kCodeClass] != 'c' ||
            but->paradigms[0] != kFixedTextParadigm || before.code[kCodeClass] == ',' ||
            std::strchr(".!?;:(", before.code[kCodeClass]) != nullptr)
            continue;
        const bool than = std::strcmp(but->text, kThan.data()) == 0;
        if (!than && std::strcmp(but->text, kBut.data()) != 0)
            continue;
        // A comma the word before already carries («январе,»).
        const std::string_view previous(before.text);
        if (previous.find(',') != std::string_view::npos)
            continue;
        rupair::CopyString(than ? Ru(", чем#").data() : Ru(", но#").data(), but->text,
                           kItemTextLength);
    }
}

void PutCommaAfterPlease(TranslationContext &context) {
    // The verbs' paradigms lie between these numbers; a fixed «не» may stand before the verb.
    static constexpr std::int16_t kFirstVerbParadigm = 400;
    static constexpr std::int16_t kPastVerbParadigms = 800;
    static constexpr auto kPleaseText = Ru("пожалуйста#");
    static constexpr auto kPleaseComma = Ru("пожалуйста,#");
    static constexpr auto kNot = Ru("не#");
    const int count = context.itemCount;
    const auto isVerb = [&](int k) {
        const SentenceItem &item = ReadItem(context, k);
        return item.paradigms[0] >= kFirstVerbParadigm && item.paradigms[0] < kPastVerbParadigms;
    };
    for (int k = 1; k + 1 <= count; ++k) {
        if (k > 1 && std::strchr(".!?;:(", ReadItem(context, k - 1).code[kCodeClass]) == nullptr)
            continue;
        SentenceItem *please = WritableItem(context, k);
        if (please == nullptr || please->code[kCodeClass] != 'd' ||
            please->paradigms[0] != kFixedTextParadigm ||
            std::strcmp(please->text, kPleaseText.data()) != 0)
            continue;
        // The «не» of a negated request and the emptied fixed items of "do" and "not" come
        // between; a verb's own item may have an empty stem.
        int verb = k + 1;
        while (verb < count) {
            const SentenceItem &next = ReadItem(context, verb);
            const bool empty =
                std::strcmp(next.text, "#") == 0 || std::strcmp(next.text, "@#") == 0;
            if (next.paradigms[0] != kFixedTextParadigm ||
                (!empty && std::strcmp(next.text, kNot.data()) != 0))
                break;
            ++verb;
        }
        if (isVerb(verb))
            rupair::CopyString(kPleaseComma.data(), please->text, kItemTextLength);
    }
}

void PutVeryMuchBeforeTheVerb(TranslationContext &context) {
    const int count = context.itemCount;
    const auto cls = [&](int k) { return ReadItem(context, k).code[kCodeClass]; };
    const auto in = [](char c, std::string_view set) {
        return c != 0 && set.find(c) != std::string_view::npos;
    };
    int start = 1;
    for (int k = 2; k + 1 <= count; ++k) {
        if (in(cls(k - 1), ".!?;"))
            start = k;
        const SentenceItem &very = ReadItem(context, k);
        const SentenceItem &much = ReadItem(context, k + 1);
        if (very.paradigms[0] != kFixedTextParadigm ||
            std::strcmp(very.text, Ru("очень#").data()) != 0 || much.paradigms[0] != 209 ||
            std::strcmp(much.text, Ru("мног#").data()) != 0 || k + 2 > count ||
            !in(cls(k + 2), ".!"))
            continue;
        // The one verb of the sentence before it, its object between.
        int verb = 0;
        bool other = false;
        for (int w = start; w < k; ++w) {
            const unsigned char c = static_cast<unsigned char>(cls(w));
            if (c == 'v' || c == RuChar("г")) {
                other = other || verb != 0;
                verb = w;
            } else if (in(static_cast<char>(c), ",;:c")) {
                other = true;
            }
        }
        if (verb == 0 || other || verb + 1 >= k)
            continue;
        // «очень» goes in front of the verb, and «много» is left without a word.
        const SentenceItem moved = very;
        SentenceItem *front = InsertItemAt(context, verb, k, moved);
        front->code[kCodeCaseMark] = ' ';
        SentenceItem *gone = WritableItem(context, k + 1);
        rupair::CopyString("#", gone->text, kItemTextLength);
        gone->paradigms[0] = kFixedTextParadigm;
        gone->forms[0] = 0;
        gone->code[kCodeClass] = 'd';
    }
}

void PutAdverbBeforeNegatedPassiveBe(TranslationContext &context) {
    static constexpr auto kBe = Ru("б#");
    static constexpr auto kNotBe = Ru("не б#");
    static constexpr auto kNever = Ru("никогда#");
    static constexpr auto kNeverNot = Ru("никогда не#");
    static constexpr auto kNot = Ru("не ");
    const int count = context.itemCount;
    const auto cls = [&](int k) { return ReadItem(context, k).code[kCodeClass]; };
    const auto is = [&](int k, const OemText &text) {
        return std::strcmp(ReadItem(context, k).text, text.data()) == 0;
    };
    for (int be = 1; be + 3 <= count; ++be) {
        const SentenceItem &verb = ReadItem(context, be);
        if (cls(be) != 'v' || verb.paradigms[0] != 729 || (!is(be, kBe) && !is(be, kNotBe)))
            continue;
        // The empty word of a "not" may stand between "be" and the adverb ("was not always").
        int adverb = be + 1;
        if (cls(adverb) == 'f' && is(adverb, Ru("@#")))
            ++adverb;
        const SentenceItem &word = ReadItem(context, adverb);
        const int participle = adverb + 1;
        if (participle + 1 > count || cls(adverb) != 'd' ||
            word.paradigms[0] != kFixedTextParadigm || std::strcmp(word.text, "#") == 0 ||
            !std::strchr(".!?,;", cls(participle + 1)) || cls(participle + 1) == 0)
            continue;
        // The short form of a passive participle (forms 28-31 of an adjective paradigm).
        const SentenceItem &form = ReadItem(context, participle);
        if ((cls(participle) != 'a' && cls(participle) != 'v') || form.paradigms[0] <= 300 ||
            form.paradigms[0] > 400 || form.forms[0] < 28 || form.forms[0] > 31)
            continue;
        const bool notOnBe = is(be, kNotBe);
        const bool never = is(adverb, kNever) || is(adverb, kNeverNot);
        if (!notOnBe && !is(adverb, kNeverNot))
            continue;
        // A degree adverb ("too", "so") belongs to the word after it, and the negation goes
        // with it: «Комнаты были не слишком маленькие», «Суп был не слишком горяч».
        if (notOnBe && word.code[3] == 'd') {
            const std::string negated = std::string(kNot.data()) + word.text;
            if (negated.size() > static_cast<std::size_t>(kItemTextLength))
                continue;
            rupair::CopyString(negated.c_str(), WritableItem(context, adverb)->text,
                               kItemTextLength);
            rupair::CopyString(kBe.data(), WritableItem(context, be)->text, kItemTextLength);
            be = participle;
            continue;
        }
        // The adverb with the negation goes before "be": «никогда не был», «не всегда была».
        std::string text = word.text;
        if (notOnBe && !never)
            text = std::string(kNot.data()) + text;
        else if (never)
            text = kNeverNot.data();
        if (text.size() > static_cast<std::size_t>(kItemTextLength))
            continue;
        SentenceItem moved = word;
        rupair::CopyString(text.c_str(), moved.text, kItemTextLength);
        InsertItemAt(context, be, adverb, moved);
        // "be" keeps no «не» of its own.
        rupair::CopyString(kBe.data(), WritableItem(context, be + 1)->text, kItemTextLength);
        be = participle;
    }
}

} // namespace erxlat

namespace erxlat {

void PutAdjectiveInPlaceOfOne(TranslationContext &context) {
    static constexpr auto kOne = Ru("од#");
    constexpr std::int16_t kOneParadigm = 319;
    const int count = context.itemCount;
    const auto cls = [&](int k) { return ReadItem(context, k).code[kCodeClass]; };
    const auto is = [&](int k, const char *text) {
        return std::strcmp(ReadItem(context, k).text, text) == 0;
    };
    for (int adjective = 3; adjective + 2 <= count; ++adjective) {
        const int one = adjective + 1;
        const SentenceItem &word = ReadItem(context, adjective);
        const SentenceItem &numeral = ReadItem(context, one);
        const char end = cls(one + 1);
        if (!InSet(static_cast<unsigned char>(cls(adjective)), "as") || word.paradigms[0] <= 300 ||
            word.paradigms[0] > 400 || word.forms[0] < 1 || word.forms[0] > 26 ||
            !InSet(static_cast<unsigned char>(cls(one)), "ah") ||
            numeral.paradigms[0] != kOneParadigm || !is(one, kOne.data()) || end == 0 ||
            std::strchr(".!?,;", end) == nullptr || numeral.forms[0] < 1 || numeral.forms[0] > 31)
            continue;
        // Degree words before the adjective ("a very old one"), then the article.
        int before = adjective - 1;
        while (before > 1 && InSet(static_cast<unsigned char>(cls(before)), "d0") &&
               ReadItem(context, before).paradigms[0] == kFixedTextParadigm)
            --before;
        if (before < 2 || cls(before) != 't' || cls(before - 1) != 'v')
            continue;
        const int be = before - 1;
        const SentenceItem &verb = ReadItem(context, be);
        const bool presentBe = is(be, "@#") || is(be, "-#");
        if (!presentBe && verb.paradigms[0] != 729)
            continue;
        // The adjective takes the case, gender and number that "one" took from the subject,
        // and "one" says nothing: «Книга старая», «Книга была старой». The short form the
        // predicate gave "one" is the long nominative on the adjective, as it names a kind
        // of the thing.
        static constexpr std::int16_t kLongNominative[] = {1, 8, 14, 20};
        const std::int16_t form =
            numeral.forms[0] >= 28 ? kLongNominative[numeral.forms[0] - 28] : numeral.forms[0];
        SentenceItem *a = WritableItem(context, adjective);
        for (int k = 0; k < kItemPairs && a->paradigms[k] != 0; ++k)
            if (a->paradigms[k] > 300 && a->paradigms[k] <= 400)
                a->forms[k] = form;
        SetItemTranslation(context, one, kFixedTextParadigm, 0, "@");
        if (is(be, "-#"))
            rupair::CopyString("@#", WritableItem(context, be)->text, kItemTextLength);
    }
}

} // namespace erxlat
