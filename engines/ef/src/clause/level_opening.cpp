/*
 * Decides how the current sub-clause level begins and leaves its findings in the level: first
 * group, link kind and code, subject group and scan range. OpenLevel moves a group cursor from
 * left to right over marks, link words and adverbs, then hands over to the verb-first rules or the
 * subject rules. Those lead on to a scan backwards from the verb, which may raise the current
 * level by one for an embedded clause, or to the step for a clause that embeds none. An Opening
 * value carries the shared references through these steps, and the OpeningOutcome they return
 * tells the caller how the walk goes on.
 */
#include "clause/level_opening.h"

#include "clause/clause_access.h"
#include "clause/level_rules.h"
#include "clause/relatives.h"
#include "clause/verb_constructions.h"
#include "clause/verb_merging.h"
#include "frame/item_groups.h"

#include <cstring>

namespace efxlat {

using namespace clause_access;

namespace {

constexpr char kQuote = '"';

// Copies kCodeCopy raw bytes without looking for a terminator; the zero fill before it clears what
// an earlier, longer link code left behind.
void CopyCode(std::array<char, kLinkCodeSize> &to, const char *code) {
    to.fill('\0');
    std::memcpy(to.data(), code, kCodeCopy);
}
void SetCodeText(std::array<char, kLinkCodeSize> &to, const char *text) {
    to.fill('\0');
    // One byte less than the array is copied, so the last zero of the fill stays as the terminator
    // even for a text that is too long.
    std::strncpy(to.data(), text, to.size() - 1);
}
// Tells the mark that SetCodeText wrote from the code of an item: the second byte must be zero, so
// a copied item code that merely begins with a quote does not count.
bool IsQuoteAlone(const std::array<char, kLinkCodeSize> &code) {
    return code[0] == kQuote && code[1] == '\0';
}

// The state the opening rules share.
struct Opening {
    // context, walk and level are references, so each write reaches the caller's state. L and
    // level are bound once: after OpenEmbedded has raised the current level they still name the
    // outer one.
    TranslationContext &context;
    TransferWalk &walk;
    int L;
    SubClauseLevel &level;
    // Copies of class, subclass and position 4 of the head before the verb. They go stale when
    // another verb group is loaded, until ReloadBeforeVerb reads them again.
    char B0;
    char B1;
    char B4;

    int Count() const { return VerbCount(context); }
    // A merge can leave walk.i above the count, which is read afresh here; with >= that case
    // counts as the last verb group too.
    bool Last() const { return walk.i >= Count(); }
    int Pos(int v) const { return VerbPos(context, v); }
    int PosI() const { return Pos(walk.i); }
    int Groups() const { return GroupCount(context); }
    char C(int g) const { return GCls(context, g); }
    char S(int g) const { return GSub(context, g); }
    char A(int g, int p) const { return GAt(context, g, p); }
};

void ReloadBeforeVerb(Opening &o) {
    const std::array<char, 3> &b = o.context.transfer.beforeVerbClass;
    o.B0 = b[0];
    o.B1 = b[1];
    o.B4 = b[2];
}

void LoadVerb(Opening &o) {
    LoadSubClauseVerb(o.context, o.walk.i, &o.context.clause.boundaryCount, &o.walk.out);
    ReloadBeforeVerb(o);
}

// Level L + 1 opens at group g for verb group i; level L takes the next verb group when one
// follows. At level 3 nothing opens: the embedded clause stays in level 3.
OpeningOutcome OpenEmbedded(Opening &o, int g) {
    if (o.L >= kSubClauseLevels)
        return OpeningOutcome::EndStep;
    SubClauseLevel &next = Level(o.context, o.L + 1);
    // The inner level takes over the number, position and code of the verb before level L is given
    // the next one. With level 1 on verb group 2 of 3 and walk.i at 2, level 2 gets verb group 2
    // and level 1 gets 3.
    VerbGroupNumber(o.context, o.L + 1) = VerbGroupNumber(o.context, o.L);
    next.verbGroupPosition = o.level.verbGroupPosition;
    next.verbCode = o.level.verbCode;
    const bool further = !o.Last();
    if (further) {
        VerbGroupNumber(o.context, o.L) = static_cast<std::int16_t>(o.walk.i + 1);
        LoadSubClauseVerb(o.context, o.walk.i + 1, &o.context.clause.boundaryCount, &o.walk.out);
    }
    // Raised only after the load above, so that the next verb group is loaded while level L is
    // still the current one.
    o.context.transfer.currentSubClause = static_cast<std::int16_t>(o.L + 1);
    // The inner level starts at the link or subject that opens it and inherits the scan's right
    // end. Its last group is set to 0 because it is not known yet.
    next.firstGroup = next.scanFrom = static_cast<std::int16_t>(g);
    next.lastGroup = 0;
    next.scanTo = o.level.scanTo;
    return further ? OpeningOutcome::EndStep : OpeningOutcome::LevelComplete;
}

OpeningOutcome NoEmbedding(Opening &o) {
    // Four shapes count as a break before the verb: a comma, a comma with one adverb after it, a
    // 'c' group of subclass 'c', and an adverb with 'p' at position 4. Only a level without a
    // subject whose verb has a modal link code goes on from here.
    const bool commaBefore = o.B0 == ',' || (o.B0 == 'd' && o.C(o.PosI() - 2) == ',') ||
                             (o.B0 == 'c' && o.B1 == 'c') || (o.B0 == 'd' && o.B4 == 'p');
    if (o.level.subjectGroup != 0 || !commaBefore || !IsModalLinkCode(o.level.verbCode[10]))
        return OpeningOutcome::EndStep;
    const auto &code = o.level.verbCode;
    if (IsEswCode(code[23]) || code[24] == 'd' || o.Last()) {
        if (o.B1 == 'c')
            o.context.transfer.pendingCoordination = static_cast<std::int16_t>(o.PosI());
        TransferImperative(o.context, o.walk.i, o.PosI());
    }
    // A verb the imperative took keeps its verb group: made an infinitive after it, it would
    // lose the level's verb and turn the imperative's form into the singular one («donne»
    // beside «donnez»).
    if (o.level.linkKind == 'v')
        return OpeningOutcome::EndStep;
    // code refers to the level's own array, so this test sees whatever the imperative step above
    // changed in it.
    if (code[4] == '0' && code[24] == '0') {
        // Taken before the merge, because Last() reads the verb count afresh and the merge can
        // lower that count.
        const bool wasLast = o.Last();
        MergeInfinitive(o.context, o.PosI(), o.walk.i, &o.walk.out,
                        &o.context.clause.boundaryCount);
        // The merge took the clause's only verb group. No later step would find a verb to work
        // from, so the level rules run at once over all groups and the walk ends.
        if (o.Count() == 0) {
            ApplyLevelRules(o.context, 1, o.Groups(), o.walk.end);
            return OpeningOutcome::WalkEnds;
        }
        if (wasLast || o.walk.i > o.Count())
            return OpeningOutcome::LevelComplete;
        // walk.i now stands for the verb group that moved up into the merged one's place, so its
        // code and the classes before it have to be loaded.
        LoadVerb(o);
    }
    return OpeningOutcome::EndStep;
}

} // namespace

// Works out the three characters before the verb itself rather than relying on those in the
// transfer state, which may belong to another verb once an embedded level has closed. Their order
// must match the one ReloadBeforeVerb reads: class, subclass, position 4.
OpeningOutcome NoEmbeddingStep(TranslationContext &context, TransferWalk &walk) {
    const int L = CurrentLevel(context);
    const int before = HeadOf(context, VerbPos(context, walk.i) - 1);
    context.transfer.beforeVerbClass = {Cls(context, before), Sub(context, before),
                                        At(context, before, 4)};
    Opening o{context, walk, L, Level(context, L), '\0', '\0', '\0'};
    ReloadBeforeVerb(o);
    return NoEmbedding(o);
}

namespace {

// A subject candidate at group j with the group k before it.
enum class Candidate { Passed, Decided };

// Goes from the group before the verb to the left, and the first group that fits a rule decides. A
// link word opens a level at once; a pronoun or noun is a candidate subject and is judged with the
// group k before it. When no group decides, or the range is empty, the clause counts as embedding
// none.
OpeningOutcome EmbeddedScan(Opening &o) {
    TranslationContext &context = o.context;
    // SubjectRange reads this flag before it comes here; cleared now, it cannot turn a later verb
    // of the clause into an infinitive.
    context.transfer.infinitivePending = 0;
    // A fourth level cannot open: a clause embedded in level 3 stays in it.
    if (o.L >= kSubClauseLevels)
        return NoEmbedding(o);
    SubClauseLevel &next = Level(context, o.L + 1);
    for (int j = o.level.scanTo; j >= o.level.scanFrom && j >= 1; --j) {
        const char c = o.C(j);
        // A link word of subclass 'h' with an infinitive two groups on opens no level; the scan
        // goes on to its left.
        if (c == 'j' && o.S(j) == 'h' && o.C(j + 2) == 'i')
            continue;
        if (c == 'j' || c == '\xAF') {
            // With a preposition in front, the level opens at the group that cursor names after
            // the call, not necessarily at j.
            if (o.C(j - 1) == 'p') {
                std::int16_t cursor = static_cast<std::int16_t>(j);
                LinkPrepositionalRelative(context, cursor);
                return OpenEmbedded(o, cursor);
            }
            next.linkKind = 'j';
            // With the verb right behind it the link word is itself the subject, as in "who came":
            // kind 'k' and subject j. Otherwise the kind is 'j' and the subject is left at 0 to be
            // found later.
            if ((In(o.S(j), "hrj\xA1") || c == '\xAF') && o.C(j + 1) == 'v') {
                next.subjectGroup = static_cast<std::int16_t>(j);
                next.linkKind = 'k';
            } else {
                next.subjectGroup = 0;
            }
            CopyCode(next.linkCode, Code(context, HeadOf(context, j)));
            return OpenEmbedded(o, j);
        }
        int k = 0;
        // A pronoun counts only with 'm' or 'r' at position 5, and one adverb before it is skipped
        // to reach k. A noun must not be attached to the group before it, nor follow a comma or a
        // 'c' group.
        if (c == 'm' && In(o.A(j, 5), "mr")) {
            k = o.C(j - 1) == 'd' ? j - 2 : j - 1;
        } else if (c == 'n' && o.A(j, 28) != '(' && IsAttachedToPrevious(context, j) == 0 &&
                   !In(o.C(j - 1), ",c") && !In(o.S(j - 1), "\xA8l")) {
            k = j - 1;
        } else if (c == '(' && o.C(j + 1) == 'v' && IsEswCode(o.A(j + 1, 23))) {
            TransferImperative(context, o.walk.i, o.PosI());
            return OpenEmbedded(o, j);
        } else {
            continue;
        }

        // 1. A link word before the candidate opens the embedded clause.
        if (In(o.C(k), "j\xAF")) {
            // A link word at the level's own first group introduces this level and not an inner
            // one, so nothing opens. The same holds below for a preposition and link word that
            // together begin the level.
            if (k == o.level.firstGroup)
                return OpeningOutcome::EndStep;
            next.subjectGroup = static_cast<std::int16_t>(j);
            int cursor = k;
            if (o.C(k - 1) == 'p') {
                if (k == o.level.firstGroup + 1)
                    return OpeningOutcome::EndStep;
                // With 's' at position 24 of the group two before the link word, the inner level
                // opens at that group, which is also its subject. With the link word at 6 that is
                // group 4; otherwise the level opens at the preposition, group 5.
                if (k > 2 && o.A(k - 2, 24) == 's') {
                    cursor = k - 2;
                    next.subjectGroup = static_cast<std::int16_t>(k - 2);
                } else {
                    CopyCode(next.linkCode, Code(context, HeadOf(context, k - 1)));
                    cursor = k - 1;
                    next.subjectGroup = 0;
                }
            }
            next.linkKind = o.C(cursor);
            return OpenEmbedded(o, cursor);
        }
        const bool clauseFollows =
            !o.Last() && o.C(o.Pos(o.walk.i + 1) - 1) != 'c' && In(o.C(k), "nm0");
        // 2. The level has no subject yet.
        if (o.level.subjectGroup == 0 && !In(o.level.linkKind, "vt") && o.Count() >= 2 &&
            o.C(o.level.firstGroup) != 'g' && o.C(j - 1) != 'p') {
            // If an antecedent stands further left and the next verb group follows this verb
            // directly (verb at 5, next at 6), the candidate belongs to a clause without a link
            // word, kind 'w'. In other cases it becomes the subject of the present level.
            if (FindRelativeAntecedent(context, j - 1, o.level.scanFrom, '2') != 0) {
                next.subjectGroup = static_cast<std::int16_t>(j);
                if (clauseFollows && o.level.verbGroupPosition + 1 == o.Pos(o.walk.i + 1)) {
                    next.linkKind = 'w';
                    return OpenEmbedded(o, j);
                }
            }
            o.level.subjectGroup = static_cast<std::int16_t>(j);
            return OpeningOutcome::EndStep;
        }
        // 3. Passed.
        if ((c == 'm' && o.A(j, 5) == 'm' && IsAttachedToPrevious(context, j) != 0) || o.Last())
            continue;
        // 4. A clause without conjunction.
        next.subjectGroup = static_cast<std::int16_t>(j);
        if (clauseFollows) {
            next.linkKind = 'w';
            return OpenEmbedded(o, j);
        }
        // The candidate nearest the verb replaces a subject the level already had from its
        // opening.
        o.level.subjectGroup = static_cast<std::int16_t>(j);
        return OpeningOutcome::EndStep;
    }
    return NoEmbedding(o);
}

// After the link is merged into an infinitive.
OpeningOutcome AfterInfinitiveMerge(Opening &o) {
    // The comma test uses B0 as it was before the merge, while code shows the level's present
    // verb. That is why LoadVerb, which renews both, comes last, and only if a verb group is left.
    const auto &code = o.level.verbCode;
    if (o.B0 == ',' && code[4] == '0' && code[10] == '\xE9' && IsEswCode(code[23]))
        TransferImperative(o.context, o.walk.i, o.PosI());
    if (o.walk.i <= o.Count())
        LoadVerb(o);
    return OpeningOutcome::EndStep;
}

// Sets the scan range from the cursor to the group before the verb, then chooses by what stands
// before the verb: an imperative, an infinitive to be merged, or the backward scan.
OpeningOutcome SubjectRange(Opening &o, int cursor) {
    TranslationContext &context = o.context;
    TransferState &t = context.transfer;
    if (o.B0 == 'd' && o.B4 == 'p') {
        TransferImperative(context, o.walk.i, o.PosI());
        return OpeningOutcome::EndStep;
    }
    o.level.scanFrom = static_cast<std::int16_t>(cursor);
    o.level.scanTo = static_cast<std::int16_t>(o.PosI() - 1);
    const auto &code = o.level.verbCode;
    if (o.B0 == ',' || (o.B0 == 'd' && o.C(o.PosI() - 2) == ',')) {
        // Starts one group left of scanTo: with the verb at 8 and a comma at 7 the search begins
        // at 6, so that comma is not taken for an earlier one. A second comma ends the step with
        // commaSeen set and no search for a subject.
        for (int g = o.level.scanTo - 1; g >= o.level.scanFrom && g >= 1; --g) {
            if (o.C(g) == ',' || o.S(g) == ',') {
                t.commaSeen = 1;
                return OpeningOutcome::EndStep;
            }
        }
        if (!IsModalLinkCode(code[10]))
            return EmbeddedScan(o);
        // An infinitive is made only if the level opened with one, which Subject notes in
        // infinitivePending. Without that flag, or with one of the listed verb codes, the verb
        // becomes an imperative.
        if (IsEswCode(code[23]) || t.infinitivePending == 0 ||
            (code[4] == '0' && code[5] == '0' && code[6] == '0') || code[24] == 'd') {
            TransferImperative(context, o.walk.i, o.PosI());
            return OpeningOutcome::EndStep;
        }
        MergeInfinitive(context, o.PosI(), o.walk.i, &o.walk.out, &context.clause.boundaryCount);
        if (o.walk.i <= o.Count()) {
            t.infinitivePending = 0;
            if (o.B0 == 'c')
                MergeInfinitive(context, o.PosI(), o.walk.i, &o.walk.out,
                                &context.clause.boundaryCount);
        }
        return AfterInfinitiveMerge(o);
    }
    // A verb coordinated with the infinitive that opened the level becomes an infinitive too. The
    // flag is cleared first, so it serves one merge only.
    if (o.B0 == 'c' && o.B1 != 'c' && t.infinitivePending == 1) {
        t.infinitivePending = 0;
        MergeInfinitive(context, o.PosI(), o.walk.i, &o.walk.out, &context.clause.boundaryCount);
        return AfterInfinitiveMerge(o);
    }
    return EmbeddedScan(o);
}

// The question auxiliary, the imperative and the other verb-first openings.
OpeningOutcome VerbFirst(Opening &o, int c) {
    // The shapes are tried from the most specific to the least: a question auxiliary, an inverted
    // "there be", a subject behind its verb, and last the imperative, which takes what remains.
    TranslationContext &context = o.context;
    const int head = HeadOf(context, c);
    if (o.A(c, 7) == 'x' && o.C(o.Groups()) == '?') {
        if (SentenceItem *item = Item(context, head)) {
            // Turns the auxiliary into an adverb-class item without a meaning of its own. The copy
            // covers positions 0 to 8, so position 7 is filled after it, with the value of
            // position 14.
            const char fourteen = item->code[14];
            std::memcpy(item->code, "d0000000 ", 9);
            item->code[7] = fourteen;
        }
        SetItemTranslation(context, head, kLiteral, 0, "@");
        // 'm' at position 5 is one of the two values by which Subject and EmbeddedScan know a
        // subject pronoun, so the pronoun behind the auxiliary can now be found.
        if (o.C(c + 1) == 'm')
            GPut(context, c + 1, 5, 'm');
        if (o.Last()) {
            ApplyLevelRules(context, o.level.firstGroup, o.Groups(), o.walk.end);
            return OpeningOutcome::WalkEnds;
        }
        // The main verb takes the auxiliary's place. The verb group number, the loaded verb and
        // the right end of the scan must change together, or the scan would stop at the auxiliary.
        ++o.walk.i;
        VerbGroupNumber(context, o.L) = o.walk.i;
        LoadVerb(o);
        o.level.scanTo = static_cast<std::int16_t>(o.PosI() - 1);
        return OpeningOutcome::EndStep;
    }
    if (o.A(c, 13) == 'r' && o.C(c + 1) == 'd' && o.A(c + 1, 4) == 't') {
        RenderThereBeInverted(context, c);
        o.level.subjectGroup = static_cast<std::int16_t>(c + 1);
        return NoEmbedding(o);
    }
    if ((o.S(c - 1) == 'z' || o.A(c, 29) == '\xEB') && In(o.C(c + 1), "mn")) {
        o.level.subjectGroup = static_cast<std::int16_t>(c + 1);
        return OpeningOutcome::EndStep;
    }
    // A level whose link code is only a quote mark keeps its verb as it is; no imperative is made.
    if (IsQuoteAlone(o.level.linkCode))
        return OpeningOutcome::EndStep;
    TransferImperative(context, o.walk.i, o.PosI());
    return OpeningOutcome::EndStep;
}

void SecondSubject(Opening &o, int c) {
    // Covers "A and B" and "A, B and C". With A at 3, either a 'c' group at 4 or a comma at 4 with
    // a 'c' group at 6 makes group 5 the second subject.
    if ((In(o.C(c + 2), "nm") && o.C(c + 1) == 'c') || (o.C(c + 1) == ',' && o.C(c + 3) == 'c'))
        o.level.secondSubjectGroup = static_cast<std::int16_t>(c + 2);
}

// Reads the subject at the cursor and steps over it, so that SubjectRange scans only what lies
// between it and the verb. A group of another class, or a pronoun without 'm' or 'r' at position
// 5, stays inside the range.
OpeningOutcome Subject(Opening &o, int c) {
    TranslationContext &context = o.context;
    const char cls = o.C(c);
    if (cls == 'm') {
        if (In(o.A(c, 5), "mr")) {
            o.level.subjectGroup = static_cast<std::int16_t>(c);
            SecondSubject(o, c);
            ++c;
        }
    } else if (cls == 'n') {
        // k is the group next to the verb, with one adverb skipped; it may turn out a better
        // subject than the group at the opening.
        const int k0 = o.PosI() - 1;
        const int k = o.C(k0) == 'd' ? k0 - 1 : k0;
        // Three groups of this pattern form an exception phrase: the first two become
        // prepositions, the first with "@" as its text and the second with "sauf". The step ends
        // without naming a subject.
        if (o.Groups() >= c + 2 && o.S(c) == 't' && o.A(c + 1, 4) == '8' && o.S(c + 2) == 'g') {
            const int head = HeadOf(context, c);
            GPut(context, c, 0, 'p');
            GPut(context, c, 4, '0');
            SetItemTranslation(context, head, kLiteral, 0, "@");
            const int next = HeadOf(context, c + 1);
            if (SentenceItem *item = Item(context, next))
                std::memcpy(item->code, "p000000", 7);
            // Must follow the copy above, which writes a '0' at this position.
            Put(context, next, 4, '1');
            SetItemTranslation(context, next, kLiteral, 0, "sauf");
            return OpeningOutcome::EndStep;
        }
        if (o.A(c, 8) == '\xEF') {
            o.level.subjectGroup = static_cast<std::int16_t>(c + 1);
            return OpeningOutcome::EndStep;
        }
        if (o.level.verbCode[19] == 's' && In(o.C(o.PosI() - 1), "\","))
            return OpeningOutcome::EndStep;
        // The group next to the verb wins over the opening noun when it comes after a comma: noun
        // 1, comma 2, noun 3, verb 4 gives subject 3. With a single verb group a pronoun marked
        // 'r' wins too, unless its head directly follows the noun's.
        if ((o.C(k) == 'm' && o.Count() == 1 && HeadOf(context, k) != HeadOf(context, c) + 1 &&
             o.A(k, 5) == 'r') ||
            (In(o.C(k), "nm") && o.C(k - 1) == ',')) {
            o.level.subjectGroup = static_cast<std::int16_t>(k);
            return OpeningOutcome::EndStep;
        }
        o.level.subjectGroup = static_cast<std::int16_t>(c);
        SecondSubject(o, c);
        ++c;
        // A noun behind a dash replaces the one before it as subject.
        if (o.C(c) == '-') {
            ++c;
            if (o.C(c) == 'n')
                o.level.subjectGroup = static_cast<std::int16_t>(c);
        }
        if (o.C(c) == '0' && o.S(c) == '0' && o.A(c - 1, 5) == 'c')
            ++c;
    } else if (cls == 'i') {
        // Remembered for SubjectRange, which may make a later verb of the clause an infinitive as
        // well. A verb two groups on, or three with an adverb between, is merged here at once if
        // position 11 holds 'h'.
        context.transfer.infinitivePending = 1;
        if (o.Groups() >= c + 3 && o.A(c, 11) == 'h' &&
            (o.C(c + 2) == 'v' || (o.C(c + 2) == 'd' && o.C(c + 3) == 'v')))
            MergeInfinitive(context, o.PosI(), o.walk.i, &o.walk.out,
                            &context.clause.boundaryCount);
        ++c;
    }
    return SubjectRange(o, c);
}

} // namespace

bool IsModalLinkCode(char c) {
    return c == '\xE9' || In(c, "5pd");
}

bool IsEswCode(char c) {
    return In(c, "esw");
}

// The verb must follow the subject directly; an adverb between them leaves the preposition as it
// is. The class changes to 'j', so OpenLevel goes on to treat the group as a link word.
int ApplyConjunctionCar(TranslationContext &context, int g) {
    if (VerbCount(context) > 1 && GCls(context, g) == 'p' && GAt(context, g, 4) == 't' &&
        In(GCls(context, g + 1), "mn") && GCls(context, g + 2) == 'v') {
        GPut(context, g, 0, 'j');
        SetItemTranslation(context, HeadOf(context, g), kLiteral, 0, "car");
        return 1;
    }
    return 0;
}

// Each step takes groups from the left and moves c on, so the order of the steps is the order in
// which these elements may stand in the clause. A step that settles the opening returns; the rest
// fall through to the verb or the subject.
OpeningOutcome OpenLevel(TranslationContext &context, TransferWalk &walk) {
    const int L = CurrentLevel(context);
    Opening o{context, walk, L, Level(context, L), '\0', '\0', '\0'};
    ReloadBeforeVerb(o);
    SubClauseLevel &level = o.level;
    int c = Level(context, 1).firstGroup;

    // Quotes, brackets and commas.
    if (o.C(c) == ',' && o.C(c - 1) == kQuote)
        SetCodeText(level.linkCode, "\"");
    // firstGroup moves along with c, so marks stay outside the level. A bracket at 1 and a quote
    // at 2 are taken by this step and the next one, and the level begins at 3.
    if (In(o.C(c), "\"(,"))
        level.firstGroup = static_cast<std::int16_t>(++c);
    if (o.C(c) == kQuote) {
        level.firstGroup = static_cast<std::int16_t>(++c);
        SetCodeText(level.linkCode, "\"");
    }
    // An inserted que.
    if (o.C(c) == '\xA1') {
        // The class is changed before the code is copied, so the link code begins with 'j' as for
        // an ordinary link word.
        GPut(context, c, 0, 'j');
        level.linkKind = '\xA1';
        CopyCode(level.linkCode, Code(context, HeadOf(context, c)));
        ++c;
    }
    // If the preposition becomes "car", the test fails and control goes on to the link word step
    // below. Otherwise a link word must follow for kind 'p'; without one the clause simply begins
    // with a prepositional group.
    if (o.C(c) == 'p' && ApplyConjunctionCar(context, c) == 0) {
        if (o.C(c + 1) != 'j')
            return SubjectRange(o, c);
        level.linkKind = 'p';
        return OpeningOutcome::EndStep;
    }
    // Adverbs, once more behind a comma.
    bool hereThere = false;
    // For adverb 1, comma 2, adverb 3, the first pass moves c to 3 and the second to 4. An adverb
    // with 't' at position 4 stops the loop with c still on it, because the here/there step below
    // needs that group.
    for (int pass = 0; pass < 2 && o.C(c) == 'd' && o.S(c) != 'j'; ++pass) {
        if (o.A(c, 4) == 't') {
            hereThere = true;
            break;
        }
        ++c;
        if (pass == 0 && In(o.C(c), ",\xE9"))
            ++c;
    }
    if (!hereThere && o.C(c) == 'i' && o.S(c) == 'e') {
        // The imperative chain.
        for (int g = c; g >= 1 && g <= o.Groups();) {
            TransferImperative(context, walk.i, g);
            GPut(context, g, 0, 'v');
            const char mark = o.A(g, 194);
            // The mark at position 194 tells whether the chain goes on after this group. If so,
            // the next link is the next group whose own mark is not empty, '0' or blank; running
            // past the last group ends the loop.
            if (mark == '\0' || In(mark, "0 eEx"))
                break;
            int n = g + 1;
            while (n <= o.Groups() && (o.A(n, 194) == '\0' || In(o.A(n, 194), "0 ")))
                ++n;
            g = n;
        }
        return OpeningOutcome::EndStep;
    }
    if (!hereThere && In(o.C(c), "j\xAF")) {
        const char cls = o.C(c);
        const char sub = o.S(c);
        CopyCode(level.linkCode, Code(context, HeadOf(context, c)));
        // The link word or a second one right after it may carry the mark, so both are looked at
        // before the kind is set.
        const bool queType = o.A(c, 2) == 'f' || o.A(c, 5) == 'p' ||
                             (o.C(c + 1) == 'j' && (o.A(c + 1, 2) == 'f' || o.A(c + 1, 5) == 'p'));
        level.linkKind = queType ? '\xA3' : cls;
        if (o.C(c + 1) == ',')
            return OpeningOutcome::EndStep;
        if (cls == '\xAF' || In(sub, "\xA1hrj")) {
            if (sub == 'j' && o.Last())
                return OpeningOutcome::EndStep;
            // Two verb groups side by side, as at 4 and 5, with a pronoun before the first suggest
            // a clause within the relative one, so the subject steps still have to run.
            const bool leaveOpen =
                o.B0 == 'm' && !o.Last() && o.Pos(walk.i + 1) == o.PosI() + 1 && sub != 'h';
            // Another link word right before the verb also keeps the search open, unless it is the
            // very one at c. In all other cases a relative opening embeds nothing.
            if ((!In(o.B0, "j\xAF") || c + 1 >= o.PosI()) && !leaveOpen)
                return NoEmbedding(o);
        }
        ++c;
        context.transfer.pendingCoordination = 0;
    }
    if (!hereThere && o.C(c) == 'c' && level.linkKind != 'j') {
        ++c;
        CopyCode(level.linkCode, Code(context, HeadOf(context, c)));
    }
    if (!hereThere && o.C(c) == 'j')
        ++c;
    if (hereThere || (o.C(c) == 'd' && o.A(c, 4) == 't')) {
        const auto &code = level.verbCode;
        // The adverb itself becomes the subject group of a here/there sentence. A comma after it
        // makes it an ordinary adverb, which is stepped over.
        if ((code[13] == 'r' || In(code[194], "bce")) && o.C(c + 1) != ',') {
            RenderHereThere(context, c, level.verbGroupPosition);
            level.subjectGroup = static_cast<std::int16_t>(c);
            return NoEmbedding(o);
        }
        ++c;
    }
    walk.cursor = static_cast<std::int16_t>(c);

    // After a true link word a verb at the cursor is no verb-first opening: it goes to Subject,
    // which passes it on to the scan without making an imperative of it.
    const bool linked = level.linkKind == 'j' && level.linkCode[4] != 's' &&
                        level.linkCode[1] != 'z' && level.linkCode[1] != kQuote;
    if (o.C(c) == 'v' && !linked)
        return VerbFirst(o, c);
    return Subject(o, c);
}

} // namespace efxlat
