#include "clause/level_end.h"

#include "clause/clause_access.h"
#include "clause/group_records.h"
#include "clause/level_rules.h"
#include "clause/relatives.h"
#include "clause/verb_constructions.h"
#include "clause/verb_merging.h"
#include "frame/construction_groups.h"
#include "frame/grammar_codes.h"
#include "frame/item_groups.h"
#include "frame/item_operations.h"
#include "wordclass/verb_group_items.h"

#include <algorithm>
#include <cstring>

namespace efxlat {

using namespace clause_access;

namespace {

constexpr char kQuote = '"';
constexpr char kE9 = '\xE9';
constexpr char kAF = '\xAF';

bool Blank(char c) {
    return c == '0' || c == ' ' || c == '\0';
}
bool IsLinkWord(char c) {
    return c == 'j' || c == kAF;
}
void CopyCode(std::array<char, kLinkCodeSize> &to, const char *code) {
    to.fill('\0');
    std::memcpy(to.data(), code, kCodeCopy);
}

// The state of one level end: the walk, the level and the groups' heads (a group outside
// 1..s_IS has none).
struct End {
    TranslationContext &context;
    TransferWalk &walk;

    int H(int g) const { return g >= 1 && g <= GroupCount(context) ? HeadOf(context, g) : 0; }
    char C(int g) const { return Cls(context, H(g)); }
    char S(int g) const { return Sub(context, H(g)); }
    char A(int g, int p) const { return At(context, H(g), p); }
    SubClauseLevel &Lv() const { return Current(context); }
    const char *VC() const { return Lv().verbCode.data(); }
    int Count() const { return VerbCount(context); }
    int Pos(int v) const { return VerbPos(context, v); }
    int I() const { return walk.i; }
    bool Last() const { return walk.i >= Count(); }
    // The code of the next verb group's head.
    const char *N() const { return Code(context, H(Pos(walk.i + 1))); }
    // The item after the head of the group before the next verb group.
    int ItemBeforeNextVerb() const { return H(Pos(walk.i + 1) - 1) + 1; }

    void Merge() {
        MergeInfinitive(context, Pos(walk.i + 1), walk.i + 1, &walk.out,
                        &context.clause.boundaryCount);
    }
    void Advance() {
        AdvanceToNextVerbGroup(context, &walk.i, &context.clause.boundaryCount, &walk.out);
    }
};

// The que rule on the link word at group q: right after the verb, or a link word at the group
// after the verb's complement.
void QueRule(End &e, int q, bool rightAfterVerb) {
    TranslationContext &context = e.context;
    const char letter = e.VC()[16];
    const char *N = e.N();
    const int i = e.I();
    if (letter == 'g' && e.VC()[19] == 'w' && At(context, e.ItemBeforeNextVerb(), 1) != '4' &&
        N[3] == 'p') {
        if (rightAfterVerb)
            RenderRegret(context, e.Pos(i), i, 0);
        else
            RenderRegret(context, q - 1, i, 1);
        return;
    }
    const bool vQue =
        letter == 'v' && ((N[2] == 'm' && N[10] == kE9 && (!rightAfterVerb || N[6] != 'p')) ||
                          N[4] == 'h' || At(context, e.ItemBeforeNextVerb(), 7) == 'i');
    if (In(letter, "aghid") || vQue) {
        SetQueConjunction(context, 1, e.H(q), letter, nullptr);
        Put(context, e.H(q), 0, '\xA1');
        Put(context, e.H(q), 1, 'j');
        if (letter == 'v')
            verbgroup::ResolveGroupMarkers(context, e.H(e.Lv().verbGroupPosition), ' ', true);
        return;
    }
    if (letter == 'v')
        Put(context, e.H(e.Pos(i)), 16, 't');
}

// The marks of the next level's subject that a verb before it asks for: the que-conjunction
// before the subject's text (before item queItem), or the subject marked as a clause subject.
void MarkClauseSubject(End &e, int j, int p, int queItem) {
    TranslationContext &context = e.context;
    SubClauseLevel *next = NextLevel(context);
    if (next == nullptr)
        return;
    next->subjectGroup = static_cast<std::int16_t>(j);
    if (e.C(p) == ',')
        return;
    const char letter = e.A(p, 16);
    if (In(letter, "aghiv")) {
        if (e.A(p, 19) == 'w' && At(context, e.ItemBeforeNextVerb(), 1) != '4' && e.N()[3] == 'p') {
            RenderRegret(context, p, e.I(), 2);
            Put(context, e.H(j), 2, kAF);
            return;
        }
        int set = 0;
        SetQueConjunction(context, 0, queItem, letter, &set);
        if (set != 0)
            SelectGroupForType(context, e.H(p), 1);
        // A plain «que» ("he said she left") opens a clause in the indicative; the que-type
        // link, which puts the verb in the subjunctive, is for the other que-conjunctions.
        next->linkKind = letter == 'g' ? ' ' : '\xA3';
        return;
    }
    Put(context, e.H(j), 2, kAF);
    SelectGroupForType(context, e.H(p), 1);
}

// The subject marks before level 1 closes at g for the next sub-clause (close-and-shift).
LevelEnd NextLevelAt(End &e, int g) {
    TranslationContext &context = e.context;
    const int v = e.Pos(e.I());
    if (v < g && e.C(v) == 'v' && e.A(v, 19) == 's' && In(e.C(v + 1), "mn") &&
        IsMarkerHSubject(context, e.H(v + 1)) != 0) {
        g = v + 1;
        Put(context, e.H(g), 2, kAF);
        SelectGroupForType(context, e.H(v), 1);
    } else if (!IsLinkWord(e.C(g)) && g == v + 2 && In(e.C(v + 1), "mn") && e.A(v, 16) == 'c') {
        Put(context, e.H(g), 2, kAF);
        SelectGroupForType(context, e.H(v), 1);
    }
    return {LevelEndKind::NextLevelAt, g};
}

LevelEnd CloseAt(int g) {
    return {LevelEndKind::CloseAt, g};
}

// A link word at the cursor opens the next level: after a preposition the relative word links
// through it.
LevelEnd LinkWordOpens(End &e, int cursor, char link) {
    SubClauseLevel *next = NextLevel(e.context);
    std::int16_t at = static_cast<std::int16_t>(cursor);
    if (next != nullptr)
        next->linkKind = link;
    if (e.C(cursor - 1) == 'p')
        LinkPrepositionalRelative(e.context, at);
    if (next == nullptr)
        return CloseAt(at);
    next->firstGroup = at;
    if (In(next->linkKind, "sn") || (next->linkKind == 'p' && next->linkCode[1] != '\xA8'))
        return NextLevelAt(e, at);
    return CloseAt(at);
}

// The comma fallback of the subject search: the next level after the last comma, or at the
// last conjunction or subject-like word, else at the next verb group.
LevelEnd CommaFallback(End &e, int o) {
    const int next = e.Pos(e.I() + 1);
    for (int g = next - 1; g >= o; --g)
        if (e.C(g) == ',')
            return NextLevelAt(e, g + 1);
    if (e.A(next - 1, 4) == 't' && e.N()[13] == 'r')
        return NextLevelAt(e, o - 1);
    for (int g = next - 1; g >= o; --g)
        if (e.C(g) == 'c')
            return NextLevelAt(e, g);
    for (int g = next - 1; g >= o; --g) {
        const bool subjectLike = e.C(g) == 'n' || (e.C(g) == 'm' && e.A(g, 5) == 'm');
        const int p = g - 1;
        const bool after = (e.C(p) == '0' && e.S(p) == '0') || In(e.C(p), "()") ||
                           (In(e.C(p), "vi") && e.A(p, 18) == 'r');
        if (subjectLike && after)
            return NextLevelAt(e, g);
    }
    return NextLevelAt(e, e.C(next - 1) == 'd' ? next - 1 : next);
}

// The next link word searched forward from o. Returns true with the outcome when one
// decides.
bool ForwardLinkSearch(End &e, int o, LevelEnd &outcome) {
    TranslationContext &context = e.context;
    SubClauseLevel *next = NextLevel(context);
    if (next != nullptr) {
        next->firstGroup = 0;
        next->subjectGroup = 0;
    }
    const int limit = e.Pos(e.I() + 1) - 2;
    for (int k = o; k <= limit; ++k) {
        const char c = e.C(k);
        if (IsLinkWord(c)) {
            if (e.VC()[16] == 'c' && c == kAF)
                Put(context, e.H(k), 0, 'j');
            outcome = LinkWordOpens(e, k, c == kAF ? kAF : 'j');
            return true;
        }
        if (c != ',')
            continue;
        if (e.C(k + 1) == 'c' && e.A(k + 1, 4) == 'c' && IsLinkWord(e.C(k + 2)))
            continue;
        ApplyConjunctionCar(context, k + 1);
        const char after = e.C(k + 1);
        if (IsLinkWord(after)) {
            if (next != nullptr) {
                next->linkKind = after == kAF ? kAF : 'j';
                next->firstGroup = static_cast<std::int16_t>(k + 1);
            }
            outcome = CloseAt(k + 1);
            return true;
        }
        if (after == 'p' && IsLinkWord(e.C(k + 2))) {
            std::int16_t cursor = static_cast<std::int16_t>(k + 2);
            LinkPrepositionalRelative(context, cursor);
            if (next != nullptr)
                next->firstGroup = cursor;
            outcome = NextLevelAt(e, cursor);
            return true;
        }
        if (after == kQuote && k + 1 < GroupCount(context) && e.C(k + 2) == 'v' &&
            e.A(k + 2, 19) == 's') {
            if (next != nullptr)
                next->firstGroup = static_cast<std::int16_t>(k + 1);
            outcome = CloseAt(k + 1);
            return true;
        }
        return false;
    }
    return false;
}

// The next clause's subject searched backwards from the next verb group down to o.
LevelEnd BackwardSubjectSearch(End &e, int o) {
    TranslationContext &context = e.context;
    SubClauseLevel &level = e.Lv();
    SubClauseLevel *next = NextLevel(context);
    const char *N = e.N();
    const int nextVerb = e.Pos(e.I() + 1);
    int R = 0;
    bool nounSeen = false;
    const auto setLink = [&](char link) {
        if (next != nullptr)
            next->linkKind = link;
    };
    const auto setSubject = [&](int g) {
        if (next != nullptr)
            next->subjectGroup = static_cast<std::int16_t>(g);
    };
    // A noun at p, before a subject candidate, that makes a clause without conjunction.
    const auto nounBeforeClause = [&](int p) {
        return e.C(p) == 'n' && e.A(p, 8) != '\xEF' &&
               !(e.C(p - 1) == 'j' && In(e.S(p - 1), "\xA1h"));
    };
    const auto verbEndsClause = [&](int j) {
        return e.C(j + 1) == 'v' && In(e.C(j + 2), ".;") && N[18] == 't';
    };
    for (int j = nextVerb - 1; j >= o && j >= 1; --j) {
        const int p = j - 1;
        const char cj = e.C(j);
        const bool pronoun = cj == 'm' && In(e.A(j, 5), "mr");
        const bool noun = cj == 'n' && e.A(j, 28) != '(';
        if ((pronoun || noun) && IsLinkWord(e.C(p)))
            return LinkWordOpens(e, p, 'j');
        if (pronoun) {
            if (In(e.S(p), "\xA8l")) {
                MakeGroupConjunction(context, p, nullptr);
                return CloseAt(p);
            }
            setLink(' ');
            if (e.C(p) == 'c')
                return NextLevelAt(e, p);
            int k = p;
            for (int n = 0; n < 2 && e.C(k) == 'd' && e.A(k, 4) != 'i'; ++n)
                --k;
            if (TakesClauseComplement(context, k) != 0 || VerbTakesBareClause(context, j) != 0) {
                MarkClauseSubject(e, j, p, e.H(j));
                return NextLevelAt(e, j);
            }
            if (e.C(k) == 'a' && e.A(k, 5) == 'h') {
                Put(context, e.H(j), 2, kAF);
                setSubject(j);
                return NextLevelAt(e, j);
            }
            if (e.C(k) == 'n' && e.A(k, 5) == '\xE4') {
                setLink('w');
                setSubject(j);
                return NextLevelAt(e, j);
            }
            if (nounBeforeClause(p) &&
                (level.linkKind != 'j' || level.linkCode[1] == 'h' || verbEndsClause(j))) {
                setLink('w');
                return NextLevelAt(e, j);
            }
            if (HasCommaOrConjunctionFrom(context, o, k) == 0)
                return NextLevelAt(e, j);
            return CommaFallback(e, o);
        }
        if (noun) {
            if (In(e.S(p), "\xA8l") || (e.C(p) == 'p' && e.A(p, 4) == '8')) {
                if (R != 0)
                    continue;
                MakeGroupConjunction(context, p, nullptr);
                return CloseAt(p);
            }
            if (R == 0 && !nounSeen && TakesClauseComplement(context, p) != 0) {
                setLink(' ');
                MarkClauseSubject(e, j, p, ValueOf(context, j));
                return NextLevelAt(e, j);
            }
            if (IsAttachedToPrevious(context, j) != 0)
                continue;
            if (!In(e.C(p), ",c")) {
                setLink(' ');
                if (e.C(p) == 'a' && e.A(p, 5) == 'h') {
                    Put(context, e.H(j), 2, kAF);
                    setSubject(j);
                } else if (e.C(p) == 'n' && e.A(p, 5) == '\xE4') {
                    setLink('w');
                    setSubject(j);
                } else if (nounBeforeClause(p) &&
                           (level.linkKind != 'j' || level.linkCode[1] == 'h') &&
                           verbEndsClause(j)) {
                    setLink('w');
                }
                return NextLevelAt(e, j);
            }
            if (R != 0) {
                if (e.A(p, 4) == 'c' && NumberFitsVerb(context, j, N) != 0)
                    R = j;
                else
                    nounSeen = true;
            } else if (NumberFitsVerb(context, j, N) != 0 || (N[2] == '0' && e.C(p) == ',')) {
                R = j;
            } else {
                nounSeen = true;
            }
            continue;
        }
        if (IsLinkWord(cj))
            return LinkWordOpens(e, j, 'j');
        if (In(e.S(j), "\xA8l")) {
            if (e.C(p) == ',') {
                MakeGroupConjunction(context, j, nullptr);
                return NextLevelAt(e, j);
            }
            if (R == 0 || e.S(j) == 'l')
                R = j;
        }
    }
    if (R == 0)
        return e.C(nextVerb - 1) == 'c' ? CloseAt(o) : CommaFallback(e, o);
    if (e.C(R) == '0') {
        Put(context, e.H(R), 0, 'j');
        verbgroup::SelectVariantsByParadigm(context, e.H(R), 31999, 32001, '1');
        setLink('j');
        if (next != nullptr)
            CopyCode(next->linkCode, Code(context, e.H(R)));
        return NextLevelAt(e, R);
    }
    if (In(e.C(R), "nm") && e.A(R, 8) != '\xEF') {
        int b = R - 1;
        for (int n = 0; n < 2 && e.C(b) == 'd'; ++n)
            --b;
        setLink(' ');
        if (TakesClauseComplement(context, b) != 0) {
            if (!(e.C(R - 1) == 'd' && e.A(R - 1, 4) == 'i')) {
                if (e.A(b - 1, 16) == 'g') {
                    Put(context, e.H(b), 2, '\xA1');
                    setLink('\xA3');
                } else {
                    Put(context, e.H(R), 2, kAF);
                }
            }
            SelectGroupForType(context, e.H(b - 1), 1);
        }
        return NextLevelAt(e, b);
    }
    return NextLevelAt(e, R);
}

// Whether the plain form at item joined still has the infinitive's slot while the verb at item
// partner ends in a participle (a part of slot 36, less the pronominal flag, after its
// auxiliary).
bool ParticipleAfterPast(TranslationContext &context, int partner, int joined) {
    const SentenceItem *p = Valid(context, partner) ? Item(context, partner) : nullptr;
    const SentenceItem *j = Valid(context, joined) ? Item(context, joined) : nullptr;
    if (p == nullptr || j == nullptr || IsVerbParadigm(j->paradigms[0]) == 0 ||
        j->formCodes[0] % verbgroup::kSlotFlag != 41)
        return false;
    for (int k = 0; k < feframework::kRecordPairs && p->paradigms[k] != 0; ++k)
        if (IsVerbParadigm(p->paradigms[k]) != 0 && p->formCodes[k] % verbgroup::kSlotFlag == 36)
            return true;
    return false;
}

enum class Coordination { Decided, Repeat, AfterVerb };

// The separator before the next verb group. Decided fills the outcome.
Coordination CoordinationAtSeparator(End &e, bool adverbLeft, LevelEnd &outcome) {
    TranslationContext &context = e.context;
    TransferState &t = context.transfer;
    SubClauseLevel &level = e.Lv();
    const int i = e.I();
    int x = e.Pos(i + 1) - 1;
    if (adverbLeft)
        --x;
    if (x > 2 && e.C(x) == ',' && e.C(x - 1) == ',')
        x -= 2;
    else if (x > 3 && e.C(x) == ',' && e.C(x - 2) == ',' && e.C(x - 1) == 'd')
        x -= 3;
    if (e.C(x) == 'f' && e.C(x - 1) == 'c')
        --x;
    const char cx = e.C(x);
    const auto goOn = [&]() {
        if (!e.Last() && (In(e.C(x), ",c") || t.pendingCoordination != 0))
            return Coordination::Repeat;
        return Coordination::AfterVerb;
    };
    const auto close = [&](int g) {
        outcome = CloseAt(g);
        return Coordination::Decided;
    };
    std::array<char, kLinkCodeSize> N{};
    std::memcpy(N.data(), e.N(), kCodeCopy);
    const char *vc = e.VC();
    if (cx == 'c' && t.pendingCoordination != 0) {
        const int pending = HeadOf(context, t.pendingCoordination);
        const SentenceItem *item = Item(context, pending);
        if (Cls(context, pending) == 'i') {
            e.Merge();
        } else if (level.linkKind == 'v' || (item != nullptr && item->formCodes[0] == 110)) {
            t.pendingCoordination = 0;
            return close(x);
        } else {
            e.Advance();
        }
        t.pendingCoordination = 0;
        return Coordination::AfterVerb;
    }
    if (((cx == ',' && vc[9] == 'a') || (vc[9] == 'a' && e.Pos(i + 1) - e.Pos(i) < 4)) &&
        N[3] != 'p') {
        e.Merge();
        return e.Last() ? Coordination::AfterVerb : Coordination::Repeat;
    }
    if (cx == '(' && e.C(x + 1) == 'v' && e.A(x + 1, 23) == 's')
        return close(x);
    if (!In(cx, "c,("))
        return Coordination::AfterVerb;
    if (cx == 'c' && e.S(x) == 'c')
        t.pendingCoordination = static_cast<std::int16_t>(e.Pos(i + 1));
    if (level.linkKind == 'v') {
        // A plain form joined to the imperative by a conjunction or a comma is an imperative
        // of its own («Dormez et mangez!», «Dormez, mangez et allez!»): made the imperative's
        // infinitive it would keep the separator in front of it («Dormez et manger!»).
        if (In(cx, "c,") && N[10] == kE9 && N[4] == '0' && N[6] == '0') {
            e.Advance();
            TransferImperative(context, e.I(), e.Pos(e.I()));
            return goOn();
        }
        if (IsModalLinkCode(N[10])) {
            // The level's verb as it was before the infinitive joined it.
            const bool goesOn = vc[4] != '0' || vc[24] == 'i';
            e.Merge();
            if (goesOn)
                return goOn();
            return close(x);
        }
        e.Advance();
        return goOn();
    }
    if (N[24] == 'd' && cx != 'c' && N[10] == kE9)
        return close(x);
    if (IsEswCode(N[23]) && N[10] == kE9 && N[4] == '0' && cx != 'c' &&
        (level.linkKind == 'j' || cx == '(' || N[18] == 'i'))
        return close(x);
    if (N[11] == 'l' && IsEswCode(N[23]))
        return close(x);
    if (N[4] != '0') {
        if (N[9] == 'a')
            return close(x);
        e.Advance();
        return goOn();
    }
    if (N[10] == kE9 && N[6] == vc[6]) {
        const bool bare = vc[4] == '0' && vc[24] == '0';
        const bool conjunctionAfter = N[16] == 'b' && e.C(e.Pos(i + 1) + 1) == 'j';
        if (bare && vc[2] == 'm') {
            if (e.C(x - 1) == 'p' && e.A(x - 1, 8) == 'b' && IsEswCode(N[23]))
                return close(x);
            e.Advance();
            return goOn();
        }
        if (bare) {
            if ((N[18] == 't' || conjunctionAfter) && level.linkKind == 'j' && cx == ',')
                return close(x);
            if (e.A(e.Pos(i), 10) == kE9) {
                e.Advance();
            } else if (conjunctionAfter && cx == ',') {
                return close(x);
            } else {
                e.Merge();
            }
            return goOn();
        }
        if ((i + 1 == e.Count() && cx == ',' && level.linkKind == 'j' && N[18] == 't') ||
            (e.C(x - 1) == kQuote && cx == ',' && N[19] == 's'))
            return close(x);
        if (vc[24] == 'd') {
            const int head = e.H(e.Pos(i + 1));
            if (ParticipleAfterPast(context, e.H(e.Pos(i)), head)) {
                // After the participle of a past's do-support the joined plain form is a
                // participle of the same auxiliary («Ils n'ont pas dormi et mangé.»).
                verbgroup::SetVerbSlots(context, head, 36);
            } else if (vc[2] == 'e') {
                AdjustGroupFormCodes(context, head, -3);
                Put(context, head, 2, 'e');
            }
            Put(context, head, 24, 'd');
            e.Advance();
        } else {
            e.Merge();
        }
        return goOn();
    }
    if (N[2] == 'e') {
        if (vc[2] == 'm' || (N[19] == 's' && cx == ','))
            return close(x);
        e.Advance();
        return goOn();
    }
    if (N[3] != 'p' || (vc[3] == 'p' && N[19] != 's' && cx != ',') || cx == 'c') {
        e.Advance();
        return goOn();
    }
    return close(x);
}

// The level restarts at the link word d inside it: the part before d is closed, and the
// restarted level takes the enclosing level's verb group while the enclosing level takes the
// one after it. False when the restarted level took the clause's last verb group.
bool RestartAtLinkWord(End &e, std::int16_t &d) {
    TranslationContext &context = e.context;
    const int L = CurrentLevel(context);
    {
        const GroupPositionWatch watch(context, d, 1);
        OpenNextLevel(context, d, e.walk.end, e.walk.start);
    }
    SubClauseLevel &level = Level(context, L);
    SubClauseLevel &outer = Level(context, L - 1);
    level.firstGroup = d;
    level.subjectGroup = 0;
    level.linkKind = 'j';
    const int i = e.I();
    if (i + 2 <= e.Count()) {
        const std::int16_t outerNumber = VerbGroupNumber(context, L - 1);
        const std::int16_t outerPosition = outer.verbGroupPosition;
        const std::array<char, kLinkCodeSize> outerCode = outer.verbCode;
        VerbGroupNumber(context, L) = static_cast<std::int16_t>(i + 2);
        LoadSubClauseVerb(context, i + 2, &context.clause.boundaryCount, &e.walk.out);
        VerbGroupNumber(context, L - 1) = VerbGroupNumber(context, L);
        outer.verbGroupPosition = level.verbGroupPosition;
        outer.verbCode = level.verbCode;
        VerbGroupNumber(context, L) = outerNumber;
        level.verbGroupPosition = outerPosition;
        level.verbCode = outerCode;
        ++e.walk.i;
        level.lastGroup = 0;
        level.scanFrom = d;
        level.scanTo = static_cast<std::int16_t>(e.Pos(VerbGroupNumber(context, L)) - 1);
        return true;
    }
    level.scanTo = static_cast<std::int16_t>(e.Pos(i + 1) - 1);
    ++e.walk.i;
    VerbGroupNumber(context, L) = e.walk.i;
    LoadSubClauseVerb(context, e.walk.i, &context.clause.boundaryCount, &e.walk.out);
    return false;
}

} // namespace

OpeningOutcome EndOfEmbeddedLevel(TranslationContext &context, TransferWalk &walk) {
    End e{context, walk};
    const int L = CurrentLevel(context);
    if (L < 2 || e.Last())
        return OpeningOutcome::EndStep;
    SubClauseLevel &level = Level(context, L);
    SubClauseLevel &outer = Level(context, L - 1);
    // An object and a bare verb after a verb that takes them.
    const int nextPos = e.Pos(e.I() + 1);
    if (MergeObjectInfinitive(context, nextPos, nextPos, e.I(), &walk.out,
                              &context.clause.boundaryCount) == 'g')
        return OpeningOutcome::EndStep;
    // A coordinated verb group.
    if (e.C(e.Pos(e.I() + 1) - 1) == 'c') {
        const char *N = e.N();
        if (N[4] == '0' && N[10] == kE9) {
            if (e.VC()[4] == '0' && e.VC()[24] == '0')
                e.Advance();
            else
                e.Merge();
        }
        if (e.Last())
            return OpeningOutcome::EndStep;
    }
    // A link word inside the level restarts it there.
    outer.scanTo = static_cast<std::int16_t>(level.firstGroup - 1);
    std::int16_t d = static_cast<std::int16_t>(e.Pos(e.I() + 1) - 1);
    while (d >= level.firstGroup + 2 && !IsLinkWord(e.C(d)))
        --d;
    if (d >= level.firstGroup + 2) {
        if (!RestartAtLinkWord(e, d) || e.Last())
            return OpeningOutcome::EndStep;
    } else {
        d = static_cast<std::int16_t>(level.firstGroup + 1);
    }
    const int next = e.Pos(e.I() + 1);
    // The next verb's subject pronoun right before it.
    if (e.C(next - 1) == 'm' && In(e.A(next - 1, 5), "mr")) {
        level.lastGroup = static_cast<std::int16_t>(next - 2);
        if (e.VC()[16] == 'b' && e.C(level.lastGroup) == 'v') {
            if (!RestartAtLinkWord(e, d) || e.Last())
                return OpeningOutcome::EndStep;
            level.lastGroup = static_cast<std::int16_t>(e.Pos(e.I() + 1) - 1);
        }
    } else {
        // The end set by the enclosing level's subject.
        const char *outerCode = outer.verbCode.data();
        if (outer.subjectGroup == 0)
            FindRelativeAntecedent(context, outer.scanTo, outer.scanFrom, &outer.subjectGroup,
                                   outer.scanFrom == 1 ? '1' : '2', outerCode,
                                   outer.verbGroupPosition);
        if (outer.subjectGroup != 0) {
            level.lastGroup = static_cast<std::int16_t>(next - 1);
        } else {
            const int S = FindRelativeAntecedent(context, next - 1, level.verbGroupPosition + 1,
                                                 nullptr, '2', outerCode, outer.verbGroupPosition);
            if (S != 0) {
                level.lastGroup =
                    static_cast<std::int16_t>(S > outer.verbGroupPosition ? next - 1 : S - 1);
                outer.scanTo = static_cast<std::int16_t>(next - 1);
            } else {
                level.lastGroup = static_cast<std::int16_t>(next - 1);
            }
        }
        if (e.C(level.lastGroup) == 'd' && In(e.A(level.lastGroup, 4), "nt"))
            --level.lastGroup;
    }
    // The level closes; the enclosing level goes on with the next verb group.
    OpenNextLevel(context, level.lastGroup + 1, walk.end, walk.start);
    context.transfer.currentSubClause = static_cast<std::int16_t>(L - 1);
    ++walk.i;
    level.linkKind = ' ';
    level.linkCode.fill('\0');
    if (outer.subjectGroup == 0)
        FindRelativeAntecedent(context, outer.scanTo, outer.scanFrom, '2');
    // The enclosing level goes on with its end; without a subject its verb may be an
    // imperative or take an infinitive first.
    if (outer.subjectGroup == 0)
        return NoEmbeddingStep(context, walk);
    return OpeningOutcome::EndStep;
}

namespace {

LevelEnd FindEndOfLevelOne(TranslationContext &context, TransferWalk &walk) {
    End e{context, walk};
    // Each pass of the loop is the rules from the start with the verb group after the ones the
    // level has taken; every repeat takes a verb group into the level, so the passes are
    // bounded by the verb-group list.
    for (int pass = 0; pass <= kBoundaryCapacity && !e.Last(); ++pass) {
        SubClauseLevel &level = e.Lv();
        const int i = e.I();
        const int v = e.Pos(i);
        const int next = e.Pos(i + 1);
        // A link word right after the verb.
        if (Blank(e.A(v, 194)) && IsLinkWord(e.C(v + 1))) {
            if (e.VC()[16] == 'd')
                verbgroup::ResolveGroupMarkers(context, e.H(level.verbGroupPosition), '1', true);
            if (e.S(v + 1) == 'j')
                QueRule(e, v + 1, true);
            return CloseAt(v + 1);
        }
        // An adverb before the next verb group.
        bool adverbLeft = false;
        const int a = next - 1;
        if (e.C(a) == 'd') {
            const char *N = e.N();
            if (In(e.A(a, 4), "ps")) {
                if (IsModalLinkCode(N[10]))
                    return CloseAt(a);
                adverbLeft = true;
            } else if (e.A(a, 4) == 't' && (N[13] == 'r' || !Blank(N[194]))) {
                SubClauseLevel *nextLevel = NextLevel(context);
                if (TakesClauseComplement(context, a - 1) != 0) {
                    Put(context, e.H(a), 2, kAF);
                    SelectGroupForType(context, e.H(a - 1), 1);
                    if (e.A(a - 1, 16) == 'g') {
                        Put(context, e.H(a), 2, '\xA1');
                        if (nextLevel != nullptr)
                            nextLevel->linkKind = '\xA3';
                    }
                }
                int g = a;
                if (IsLinkWord(e.C(a - 1))) {
                    g = a - 1;
                    char link = 'j';
                    if (e.C(a - 2) == 'p') {
                        g = a - 2;
                        link = 'p';
                    }
                    if (nextLevel != nullptr)
                        nextLevel->linkKind = link;
                }
                return NextLevelAt(e, g);
            } else {
                adverbLeft = true;
            }
        }
        // Coordination at the separator.
        LevelEnd outcome{LevelEndKind::Again, 0};
        const Coordination c = CoordinationAtSeparator(e, adverbLeft, outcome);
        if (c == Coordination::Decided)
            return outcome;
        if (c == Coordination::Repeat)
            continue;
        // After the verb.
        if (e.Last())
            return {LevelEndKind::Again, 0};
        const int o = walk.out;
        int k = o;
        if (e.C(level.firstGroup - 1) == '(' && level.linkKind == 'v')
            for (int g = k; g <= e.Pos(e.I() + 1) - 1; ++g)
                if (e.C(g) == ')')
                    return CloseAt(g + 1);
        for (int n = 0; n < 2 && In(e.C(k), "d,"); ++n)
            ++k;
        const bool clauseTaking = In(e.C(k - 1), "vi") && e.A(k - 1, 16) == 't';
        const bool linkWord = IsLinkWord(e.C(k)) || (e.S(k) == 'l' && !clauseTaking);
        if (!linkWord || (In(e.C(k - 1), "vi") && !Blank(e.A(k - 1, 194)))) {
            const int nextPos = e.Pos(e.I() + 1);
            const char r = MergeObjectInfinitive(context, nextPos, nextPos, e.I(), &walk.out,
                                                 &context.clause.boundaryCount);
            if (r == 'g')
                return {LevelEndKind::Again, 0};
            if (r == 'r')
                continue;
        } else {
            if (e.VC()[16] == 'd')
                verbgroup::ResolveGroupMarkers(context, e.H(level.verbGroupPosition), '1', true);
            if (e.S(k) == 'j' || e.C(k) == kAF)
                QueRule(e, k, false);
            return CloseAt(k);
        }
        // The next link word, else the next clause's subject.
        if (ForwardLinkSearch(e, o, outcome))
            return outcome;
        return BackwardSubjectSearch(e, o);
    }
    if (!e.Last())
        return CloseAt(e.Pos(e.I() + 1));
    return {LevelEndKind::Again, 0};
}

} // namespace

LevelEnd EndOfLevelOne(TranslationContext &context, TransferWalk &walk) {
    LevelEnd end = FindEndOfLevelOne(context, walk);
    // The rules name groups of the clause; a boundary is never set outside them.
    end.group = std::clamp(end.group, 1, std::max(GroupCount(context), 1));
    return end;
}

} // namespace efxlat
