// The decision procedure of a class-'z' homonym: a past finite verb, a participle (alone or
// in a verb group with its auxiliary) or an adjective, chosen by the item's own code, its
// neighbours, the governor and the verb groups already found in the clause.
#include "frame/clause_state.h"
#include "frame/item_groups.h"
#include "frame/item_operations.h"
#include "frame/reading_selection.h"
#include "wordclass/homonyms_xyz.h"
#include "wordclass/rule_helpers.h"
#include "wordclass/verb_group.h"
#include "wordclass/verb_group_items.h"

#include "platform/oem_literal.h"

#include <cstring>

namespace efxlat {

using namespace verbgroup;

namespace {

constexpr auto kGiven = platform::oem850("étant donné");
constexpr char kA1 = '\xA1';
constexpr char kA3 = '\xA3';
constexpr char kE2 = '\xE2';
constexpr char kEB = '\xEB';

// A zero byte is refused first because std::strchr also finds the terminator of the set, so an
// absent code would otherwise match every set.
bool InSet(char c, const char *set) {
    return c != '\0' && std::strchr(set, c) != nullptr;
}

} // namespace

// "given": «étant donné» before a noun group, a conjunction before "that", else the participle.
void ConvertGivenToParticiple(TranslationContext &context, int i) {
    // Only recodes; the commit is left to the caller, as in the clause-opening rule of DecideZ.
    if (!Valid(context, i))
        return;
    if (CodeAt(context, i, 6) == 'g' && CodeAt(context, i + 1, 0) != 'p') {
        SetText(context, i, kGiven.data(), kLiteral, 0);
        // The following item is recoded too, so a rule that looks at it afterwards finds class 'j'
        // and not kAF.
        if (CodeAt(context, i + 1, 0) == kAF) {
            PutCode(context, i, 0, 'd');
            PutCodeText(context, i + 1, "jj", 2);
        } else {
            PutCode(context, i, 0, 'p');
            PutCode(context, i, 3, '0');
            PutCode(context, i, 4, '0');
        }
        return;
    }
    // Items without 'g' in position 6 come here as well, so this is the general participle
    // outcome, not one kept for a single word.
    DropReadingA(context, static_cast<std::int16_t>(i));
    ResolveGroupMarkers(context, i, ' ', true);
    SetVerbSlots(context, i, 36);
    PutCode(context, i, 0, 'e');
    PutCode(context, i, 1, kE8);
}

void ConvertParticipleToDj(TranslationContext &context, int k) {
    if (!Valid(context, k))
        return;
    // Saved up front so that the 'e' test below sees the subclass the item came in with, whatever
    // the helper calls do to its code.
    const char sub = CodeAt(context, k, 1);
    // A working class only: 'e' stands while the variants are filtered and is replaced by 'd' at
    // the end.
    PutCode(context, k, 0, 'e');
    if (CodeAt(context, k, 15) == 'x')
        KeepAdjectiveVariants(context, static_cast<std::int16_t>(k));
    else
        KeepVerbVariants(context, static_cast<std::int16_t>(k));
    ResolveGroupMarkers(context, k, ' ', true);
    if (sub == 'e')
        DropAdjectiveVariants(context, static_cast<std::int16_t>(k));
    // Positions 4, 6 and 7 are not written here. A code starting "zqabcdefg" would end as
    // "dj00c0ef0" if the helpers changed nothing else.
    PutCode(context, k, 0, 'd');
    PutCode(context, k, 1, 'j');
    for (const int p : {2, 3, 5, 8})
        PutCode(context, k, p, '0');
}

// Item j is the governor, and the commit spans j to the last participle. The item number is passed
// by pointer because a second, coordinated participle moves it forward.
void CommitParticipleClause(TranslationContext &context, int *i, int j) {
    if (!Valid(context, *i) || !Valid(context, j))
        return;
    const auto recode = [&](int k) { ConvertParticipleToDj(context, k); };
    recode(*i);
    KeepLiteralVariantsFE(context, static_cast<std::int16_t>(j));
    // The prefix must be added before *i can move, since it belongs to the first participle and
    // the test looks at the item just before that one.
    if (CodeAt(context, j, 2) == 'f' ||
        (CodeAt(context, *i - 1, 0) == 'd' && CodeAt(context, *i - 1, 2) == 'f'))
        PrefixItemText(context, *i, "ne ");
    // With *i = 7, a 'c' at 8 and a 'z' or 'e' at 9, item 9 is recoded like item 7 and the commit
    // below runs from j to 9.
    if (CodeAt(context, *i + 1, 0) == 'c' && InSet(CodeAt(context, *i + 2, 0), "ze")) {
        *i += 2;
        recode(*i);
    }
    if (char *code = CodeOf(context, *i))
        CommitItem(context, code, j, *i);
}

namespace homonyms {

// Rules are tried from top to bottom and the first one that returns decides, so their order is
// part of the logic: a later rule may rely on an earlier one having failed. G and GC must already
// describe the governor. What no rule settles ends in blockC, which returns a reading on each of
// its paths.
void Homonym::DecideZ() {
    const auto PG = [&] { ReadAsParticipleGroup(); };
    const auto FV = [&] { ReadAsFiniteVerb(); };
    const auto NV = [&] { ReadAsNonVerb(); };
    const auto REe = [&] { ResolveReading('e'); };
    const auto REa = [&] { ResolveReading('a'); };
    const auto testR = [&] { C(i, 3) == 'r' ? PG() : REe(); };
    // Zero stands for "no clause verb yet"; the rules below test V == 0 and V > 0 on that basis.
    const int V = *cv > 0 ? *cv : 0;
    const char n1 = Cls(i + 1);
    const bool mNotR = n1 == 'm' && C(i + 1, 5) != 'r';

    // Block C and its final tests.
    const auto blockC = [&] {
        // These right-hand neighbours skip the middle rules and go straight to the short tests at
        // the end of the block.
        const bool toFinal = In(i + 1, 0, "tseha") || InSet(C(i + 1, 19), "u\xED") ||
                             (Sub(i + 1) == '9' && !In(i + 2, 0, ".,p")) ||
                             (n1 == '0' && In(i + 1, 1, "stqr0")) || mNotR;
        if (!toFinal) {
            if (GC[0] == 'j' && GC[1] == 'h' && IsGroupEndAfter(context, i) != 0)
                return PG();
            if (GC[0] == kAF || (GC[0] == 'j' && GC[1] == kA1))
                return G > 1 && Cls(G - 1) != 'p' ? PG() : REe();
            // A group entry is a place in the committed sequence, not an item number, so it has to
            // go through SeqItem before a code can be read.
            if (VerbGroups() == 1 && C(SeqItem(GroupEntry(1)), 24) == 'd' && In(i, 1, "q5mi"))
                return FV();
            if (n1 == '=' && In(i, 4, "dmy"))
                return PG();
            if (n1 == 'g' && In(i, 4, "ygz"))
                return PG();
            if ((n1 == kAF || n1 == 'j') && (In(i, 9, "tbgv") || C(i + 1, 4) == 'h'))
                return PG();
            if (i > 1 && Cls(i - 1) == 'd' && C(i - 1, 4) == kE2 && !In(i - 2, 0, ",:;"))
                return PG();
            if (i > 1 && (Cls(i - 1) == 'n' || Sub(i - 1) == '8') && C(i, 6) == 'u')
                return PG();
            // Applies only when the last mark was committed after the last verb group, so no verb
            // has been counted since that mark. If the left neighbour and a following '.' do not
            // settle it, the homonym goes to RecordVerbCandidate instead of being given a
            // participle reading.
            if (MarkCount() > 0 && VerbGroups() > 0) {
                const int s = MarkEntry(MarkCount());
                const int Y = SeqItem(s);
                if ((Cls(Y) == kAF || Cls(Y) == 'j' ||
                     (Cls(Y) == 'c' && Cls(SeqItem(MarkEntry(MarkCount() - 1))) == ',')) &&
                    s > GroupEntry(VerbGroups()) && i - s < 6) {
                    if ((Cls(i - 1) == 'n' && (In(i - 1, 6, "pixg") || C(i - 1, 6) == kA3)) ||
                        n1 == '.')
                        return PG();
                    return RecordVerbCandidate();
                }
            }
            if (i > 1 && Cls(i - 1) == 'n' && (C(i - 1, 6) == 'p' || C(i - 1, 6) == kA3) &&
                i < Count() && n1 != 'v') {
                // The homonym stands two or three items after the clause start, or carries 's' in
                // position 12; either is enough for the participle group.
                if (i - 2 == cs || i - 3 == cs || C(i, 12) == 's')
                    return PG();
                const bool bare15 = InSet(C(i, 15), "0 ");
                if (C(i, 11) == 'i' && bare15)
                    return PG();
                if ((C(i, 11) == 'r' && bare15) ||
                    (context.clause.sequenceLength > 0 &&
                     Cls(SeqItem(context.clause.sequenceLength)) == 'n')) {
                    if (n1 == '.' || (n1 == 'd' && Cls(i + 2) == '.'))
                        return PG();
                }
                if (i > 3 && (Cls(i - 2) == ',' || Cls(i - 3) == ','))
                    return PG();
            }
            return testR();
        }
        if (C(i, 11) == 'i' && InSet(C(i, 15), "0 "))
            return REe();
        if (C(i, 17) == 's' && (C(i, 6) == 'x' || In(i + 1, 0, "ea") || Sub(i + 1) == '9')) {
            if (n1 == 'm' || (i > 1 && In(i - 1, 0, "mn") && C(i - 1, 6) == 'p'))
                return PG();
            return REe();
        }
        // Right behind the clause verb the item is read as 'e', further away as a participle
        // group: with V = 4, item 5 gives 'e' and item 6 the group.
        return i == V + 1 ? REe() : PG();
    };
    // Extra tests for clauses that may already have a verb; whatever they leave open falls through
    // to blockC.
    const auto blockB = [&] {
        // The set is written as two literals because a hex escape takes in all hex digits that
        // follow it: "\xE98" would be a single escape, not the byte E9 and the character '8'.
        if (VerbGroups() > 0 && Cls(V) != 'i' &&
            InSet(C(V, 10), "\xE9"
                            "8") &&
            (GC[0] == 'c' || C(i, 2) == 'r' || (GC[0] == ',' && Cls(i - 2) == 'a')))
            return testR();
        if (((In(i + 1, 0, "tseha0") && Sub(i + 1) != kA8) || mNotR) && VerbGroups() > 0 &&
            Sub(i + 1) != '9')
            return C(i, 11) == 'i' ? REe() : PG();
        if (In(i, 2, "ew") && GC[0] != 'c')
            return FV();
        if (VerbGroups() > 0 && C(V, 3) == 'p' && GC[0] == 'c')
            return PG();
        if (C(i, 3) == 'r')
            return PG();
        blockC();
    };

    // Opening rules.
    if (Sub(i) == 'w' &&
        (n1 == ',' || G == cs || GC[0] == ',' || (n1 == 'm' && C(i + 1, 5) == 'r'))) {
        PutCodeText(context, i, "j0000p", 6);
        SelectVariantsByParadigm(context, i, 31999, 32001, '1');
        return CommitOwn();
    }
    // There is no return here: the item goes on through the rules below with its subclass set to
    // '0' and its adjective variants dropped.
    if (C(i, 12) == 'l' && ((Cls(i - 1) == 'n' && n1 != 'n') || (n1 == 'n' && C(i + 1, 6) == 'g') ||
                            IsItemClassTs(context, i + 1) != 0)) {
        PutCode(context, i, 1, '0');
        DropAdjectiveVariants(context, static_cast<std::int16_t>(i));
    }
    // The clause starts with '!' or '?', then a quote, then the homonym: with cs = 4 the quote is
    // item 5 and the homonym item 6. The test on cs > 0 keeps a clause start of zero out.
    if (i == cs + 2 && cs > 0 && Cls(i - 1) == '"' && In(cs, 0, "!?")) {
        PutCode(context, i, 29, kEB);
        PutCode(context, i, 8, '0');
        return PG();
    }
    // The homonym opens the clause.
    if (G == cs) {
        // Only these subclasses can become a finite verb or a non-verb at the clause start; the
        // others end as 'e', 'a' or the result of ConvertGivenToParticiple.
        if (In(i, 1, "q5mi")) {
            if (CE() == i + 2 || Cls(i + 2) == ':' || (n1 == 'p' && C(i + 1, 4) == 'h'))
                return NV();
            if (In(i, 2, "ew"))
                return FV();
            if ((In(i + 1, 0, "tseh") || mNotR) && C(i + 1, 28) != '(' && C(i, 11) != 'i')
                return FV();
            return REe();
        }
        if (In(i + 1, 0, "nyx0acg") || Sub(i + 1) == '8' || (i > 1 && Cls(i - 1) == 'd') ||
            Cls(i + 2) == 'v')
            return REe();
        if (In(i + 1, 0, ".,!?"))
            return REa();
        ConvertGivenToParticiple(context, i);
        return CommitOwn();
    }
    // An 'n' governor that matches none of these tests does not end here but goes on to the common
    // tail.
    if (GC[0] == 'n') {
        if (GC[4] == 's' || GC[2] == 'r')
            return REa();
        if (GC[2] == '*')
            return PG();
        if (GC[1] == 'g')
            return REa();
        if (C(i, 6) == 'x' && (In(i + 1, 29, "LCN") || (n1 == 'n' && C(i + 1, 8) == 'g')))
            return REe();
        // With no verb in the clause so far, the homonym may itself supply one, so the right-hand
        // neighbour and the governor's position 6 can settle it as a participle group.
        if (V == 0) {
            if (In(i + 1, 0, "nstahxz") || In(i + 1, 1, "8stqr") ||
                (In(i, 11, "ri") && In(i + 1, 0, ",c.")))
                return PG();
            if (InSet(GC[6], "pgxi\xA3") &&
                !(n1 == 'p' && C(i, 11) != 'i' && (C(i, 11) != 'r' || C(i + 1, 4) == 'd')))
                return PG();
        }
    } else {
        // A governor of class 'a' with '.' in position 27 is the one exception: it goes through
        // blockB instead of taking the 'a' reading at once.
        if (InSet(GC[0], "tpasg") || GC[28] == '-')
            return GC[0] == 'a' && GC[27] == '.' ? blockB() : REa();
        if ((GC[1] == kA8 && GC[4] != 's') || GC[1] == 'l') {
            if (GC[1] == kA8 && In(i + 1, 0, ".,") && Sub(i) == 'q') {
                SelectVariantsByParadigm(context, G, 31000, 32001, ' ');
                return REe();
            }
            if (In(i + 1, 0, "nyxa") || Sub(i + 1) == '8')
                return REe();
            // The governor and the homonym are committed as one unit.
            context.clause.sequenceLength =
                static_cast<std::int16_t>(std::max(0, context.clause.sequenceLength - (i - G)));
            // The entries from the governor up to the homonym were taken back first, as the new
            // commit covers them again. With G = 5, i = 7 and a length of 6, the length drops to 4
            // and items 5 to 7 are committed together. A copy of i is passed because the call may
            // move it.
            int at = i;
            CommitParticipleClause(context, &at, G);
            return;
        }
    }
    // The common tail.
    if (n1 == 'p' && C(i + 1, 4) == 'd' && !In(i - 1, 0, ",c") && C(i, 6) != 'y')
        return REe();
    if (C(i, 3) == 'r' && !InSet(GC[0], "c,"))
        return C(i, 2) == 'e' ? FV() : PG();
    if (C(i, 29) == 'L' || GC[0] == 'f' ||
        (GC[0] == 'm' && GC[5] == 'm' && n1 == 'p' && C(i + 1, 4) == 'd'))
        return REe();
    if (GC[0] == 'm' && InSet(GC[5], "rm") && (InSet(GC[6], "pi") || C(i, 11) == 'i') &&
        GC[12] != 'q')
        return PG();
    if (GC[0] == 'j' && GC[1] == 'r')
        return PG();
    if (G > 1 && GC[0] == 'm' && GC[6] == 'r' && !In(G - 1, 0, "vi"))
        return PG();
    // The governor is the clause verb itself. For an 'h' or 'l' verb, ReadAsFiniteVerb may join
    // the homonym to it as class 'i' instead of opening a new group.
    if (V > 0 && G == V) {
        if (In(V, 11, "hl") && C(i, 3) == 'p')
            return FV();
        if (C(V, 15) == 'b' || Cls(V) == 'i' || In(V, 13, "rb") || !In(i, 11, "tr"))
            return REe();
        if (In(i + 1, 0, "tmsa") || (n1 == '0' && In(i + 1, 1, "tqsr")) ||
            (n1 == 'n' && C(i + 1, 4) == 's'))
            return PG();
        return REe();
    }
    if (GC[0] == 'c' && GC[1] == 'c') {
        // Remembered for a later homonym governed by 'c': the rule on openerValue below looks at
        // the class this item has by then, so that coordinated homonyms get matching readings.
        context.walk.openerValue = static_cast<std::int16_t>(i);
        return In(i + 1, 0, "tas") || In(i + 1, 29, "LC") ? FV() : REe();
    }
    if (GC[0] == '-' && (InSet(n1, "jts") || n1 == kAF))
        return PG();
    if ((GC[0] == ',' || (G > 1 && GC[0] == '"')) && C(i, 12) == 's' &&
        (In(i + 1, 0, ".samth") || (n1 == 'n' && C(i + 1, 6) == 'p') || C(i + 1, 27) == 'N'))
        return PG();
    if (InSet(GC[0], ",c")) {
        const int opener = context.walk.openerValue;
        if (GC[0] == 'c' && opener != 0)
            return Cls(opener) == 'v' ? FV() : REe();
        if (C(i, 6) == 'x' && GC[0] == ',')
            return REe();
        // The item before the comma or conjunction is already 'e' or 'a', and the homonym takes
        // the same class: after an 'a' it becomes 'a'.
        if (G > 1 && In(G - 1, 0, "ea") && In(i + 1, 0, "nyx"))
            return ResolveReading(Cls(G - 1));
        if (In(i, 2, "ew"))
            return n1 == 'p' && C(i + 1, 4) == 'h' ? NV() : FV();
        if (V == 0) {
            if (GC[0] == ',' && (In(i + 1, 0, "htsm") || n1 == kAF || In(i + 1, 1, "tsqr")))
                return PG();
            return testR();
        }
        // AttachParticipleToVerb writes 'a' here when the participle's position 15 is '0', so a
        // further participle in the same list finds the position filled and is attached in turn.
        if (C(V, 5) != '0') {
            if (n1 == 'n')
                return REa();
            if (C(V, 3) == 'p' && n1 == 't')
                return PG();
            return AttachParticipleToVerb();
        }
        if (C(V, 6) != '0')
            return MakeParticipleVerbGroup();
        if ((C(V, 10) == kE9 || C(V, 4) != '0') && In(i, 1, "q5mi"))
            return FV();
        // The look at the last group but one needs at least two groups; without them the simpler
        // blockB decides.
        if (VerbGroups() < 2 || C(SeqItem(GroupEntry(VerbGroups() - 1)), 6) == '0' ||
            C(i, 11) == 'i')
            return blockB();
        if ((In(i + 1, 0, "teans0") && Sub(i + 1) != kA8) || mNotR) {
            // This has to run before the copy, because it commits a code of its own and positions
            // 0 to 8 are then overwritten. When it counts a group, say from 2 to 3, entry
            // VerbGroups() - 1 = 2 is the group that was last until now.
            PG();
            // The homonym takes the verb features of the group before its own.
            const int before = SeqItem(GroupEntry(VerbGroups() - 1));
            char *code = CodeOf(context, i);
            const char *from = CodeOf(context, before);
            if (code != nullptr && from != nullptr)
                std::memmove(code, from, 9);
            return;
        }
        return testR();
    }
    // The clause ends at the next item, so there is no right-hand context to weigh and position 12
    // alone decides.
    if (CE() == i + 1)
        return C(i, 12) == 'f' ? PG() : REe();
    blockC();
}

} // namespace homonyms

} // namespace efxlat
