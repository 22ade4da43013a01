/*
 * Turns an ambiguous word into a verb, a member of the last verb's group, an adjective, noun or
 * adverb, or a function word, by rewriting its one-character code positions from its neighbours
 * and the clause's last verb. The verb readings either build a fresh code buffer or copy the last
 * verb's first nine positions onto the word, then commit. The caller's lastVerbItem links the
 * calls: a reading that makes the word a verb or group member moves it to that word, so words must
 * be settled left to right. Verb and deferred entries take the sequence length, which is why they
 * are appended after the commit.
 */
#include "wordclass/xyz_readings.h"

#include "translation_context.h"
#include "wordclass/clause_workspace.h"
#include "wordclass/text_operations.h"

#include "code_positions.h"
#include "platform/oem_literal.h"
#include "rupair/strings.h"

#include <array>
#include <cstring>

namespace erxlat {

namespace {

using VerbCode = std::array<char, kCodeLength + 1>;

// CharPos gives 0 for a character that is not in the set, so any other result means membership.
bool In(unsigned char c, const char *set) {
    return rupair::CharPos(c, set) != 0;
}

// Positions first..first+count-1 of item take positions from..from+count-1.
void MovePositions(TranslationContext &context, int item, int first, int from, int count) {
    // There is no range check here, so callers must keep both ranges inside the code. The source
    // positions keep their old characters unless the ranges overlap: moving twelve from 15 to 3
    // fills 3 to 14 and leaves 15 to 26 as they were.
    SentenceItem *it = WritableItem(context, item);
    if (it != nullptr)
        std::memmove(it->code + first, it->code + from, static_cast<std::size_t>(count));
}

// Both ends are included, and a last position below the first changes nothing.
void FillPositions(TranslationContext &context, int item, int first, int last, char c) {
    for (int p = first; p <= last; ++p)
        SetCodeAt(context, item, p, static_cast<unsigned char>(c));
}

// Thirty '0' with class 'v', the word's verb features and its position 3
// at position 10.
VerbCode NewVerbCode(TranslationContext &context, int item) {
    // The buffer has one byte more than the code, and zero initialisation leaves that byte as the
    // terminator after the '0' fill. Position 3 is read from the item as it stands, so call this
    // before anything rewrites that position.
    VerbCode code{};
    std::memset(code.data(), '0', kCodeLength);
    code[kCodeClass] = 'v';
    CopyVerbFeatures(context, code.data(), item);
    code[10] = static_cast<char>(CodeAt(context, item, 3));
    return code;
}

void Put(VerbCode &code, int p, unsigned char c) {
    code[static_cast<std::size_t>(p)] = static_cast<char>(c);
}

// The word becomes the clause's latest verb: committed with its final code
// and listed at the entry its commit made.
void RecordVerb(TranslationContext &context, std::int16_t &lastVerbItem, int item,
                const char *code) {
    // The commit has to come before the append, because the sequence length is read as the number
    // of the entry just made.
    lastVerbItem = static_cast<std::int16_t>(item);
    CommitItem(context, code, item, item);
    AppendEntry(context.clause.verbEntries, context.clause.sequenceLength);
}

void CommitOwnCode(TranslationContext &context, int item) {
    CommitItem(context, ReadItem(context, item).code, item, item);
}

// The last verb lies inside the current sub-clause.
bool VerbAfterClauseStart(const TranslationContext &context, int v) {
    const ClauseWorkspace &ws = context.clause;
    // Without a last verb or an open sub-clause the answer is false, and clauseStarts is not read.
    if (v < 1 || ws.clauseCount < 1)
        return false;
    const int position = ws.clauseStarts[static_cast<std::size_t>(ws.clauseCount)];
    // A start position outside the sequence gives item 0, so any existing verb then counts as
    // inside. The comparison is strict: a verb that is itself the starting item does not count.
    const int first = position >= 1 && position <= kSequenceCapacity
                          ? ws.sequenceItem[static_cast<std::size_t>(position)]
                          : 0;
    return first < v;
}

std::int16_t FirstForm(const TranslationContext &context, int item) {
    return ReadItem(context, item).forms[0];
}

// True when the word before is of class 'v' or 'i' with 'r' or 'b' at position 13. The test on w
// keeps the neighbour at item 1 or later.
bool AfterVerbOfKindRB(const TranslationContext &context, int w) {
    return w >= 2 && In(CodeAt(context, w - 1, kCodeClass), "vi") &&
           In(CodeAt(context, w - 1, 13), "rb");
}

} // namespace

// The source comes first, unlike memmove. Overlapping ranges are handled, and a zero or negative
// count copies nothing.
void CopyCodeBytes(const char *source, char *destination, int count) {
    if (count > 0)
        std::memmove(destination, source, static_cast<std::size_t>(count));
}

// Fills a separate buffer n while still testing the item's old code, so the checks on the word's
// class and kind see the original values. Class 'x' gets fixed features; other words become an
// infinitive, follow the form of the last verb, or get the default features 'm' and 'r'.
void TakeFiniteReading(TranslationContext &context, std::int16_t &lastVerbItem, int w) {
    auto c = [&](int k, int p) { return CodeAt(context, k, p); };
    const int v = lastVerbItem;
    SelectVariantsByParadigm(context, w, 400, 800, '1');
    VerbCode n = NewVerbCode(context, w);
    if (c(w, 0) == 'x') {
        Put(n, kCodeClass, 'v');
        Put(n, 2, 'e');
        Put(n, 3, 'r');
    } else {
        if (c(w, 0) == 'z' && In(c(w, 1), "q5mi")) {
            char kept = 0;
            SelectGroupsByVerbForm(context, w, '1', 1, kept);
            SetVerbFormCode(context, w, 2);
        }
        const bool inClause = VerbAfterClauseStart(context, v);
        // The distance limit allows at most two words between: with the last verb at 5, word 8
        // passes and word 9 does not. The branch returns without RecordVerb, so the word becomes
        // the last verb item but gets no entry in the verb list.
        if (inClause && In(c(v, 11), "hlw") && w - v < 4) {
            // Close after a verb that takes an infinitive: the infinitive of
            // its group, not a verb of its own.
            lastVerbItem = static_cast<std::int16_t>(w);
            Put(n, kCodeClass, 'i');
            Put(n, kCodeFeature, 'i');
            Put(n, 2, 'i');
            Put(n, 10, platform::oem866("щ")[0]);
            CommitItem(context, n.data(), w, w);
            return;
        }
        const std::int16_t form = FirstForm(context, v);
        if (inClause && c(v, 4) == 'f' && (form == 105 || form == 1105)) {
            Put(n, kCodeClass, 'v');
            Put(n, 4, 'f');
            AdjustGroupFormCodes(context, w, 103);
        } else {
            Put(n, kCodeClass, 'v');
            Put(n, 2, 'm');
            Put(n, 3, 'r');
            Put(n, 10, platform::oem866("щ")[0]);
            AdjustGroupFormCodes(context, w, 4);
        }
    }
    const ClauseWorkspace &ws = context.clause;
    // The previous word must lie beyond the clause start. It is turned into an adverb directly in
    // its item, before this word is committed; the infinitive branch has already returned and
    // leaves it alone.
    if (w > ws.clauseStart + 1 && c(w - 1, 1) == platform::oem866("и")[0] && c(w - 1, 4) == 's') {
        SelectVariantsByParadigm(context, w - 1, 31000, 32001, ' ');
        SetCodeAt(context, w - 1, kCodeClass, 'd');
        SetCodeAt(context, w - 1, kCodeFeature, '0');
    }
    RecordVerb(context, lastVerbItem, w, n.data());
}

// Differs from the plain finite reading in that the left context item matters: after a comma or
// conjunction the word copies features from the last verb, as the second of two coordinated verbs
// would.
void TakeZFiniteReading(TranslationContext &context, std::int16_t &lastVerbItem, int w,
                        const char *left) {
    auto c = [&](int k, int p) { return CodeAt(context, k, p); };
    const auto l = [&](int p) { return static_cast<unsigned char>(left[p]); };
    const int v = lastVerbItem;
    SetCodeAt(context, w, kCodeClass, 'v');
    VerbCode n = NewVerbCode(context, w);
    const bool afterCommaOrConjunction = In(l(0), ",c");
    if (In(c(w, 1), "q5mi")) {
        SelectVariantsByParadigm(context, w, 400, 800, '1');
        Put(n, 2, 'm');
        Put(n, 3, 'r');
        // Starts at '4', so the test further down takes the SetVerbFormCode path unless the group
        // selection stores something else here.
        char kept = '4';
        SelectGroupsByVerbForm(context, w, '1', 1, kept);
        // Only the existence of a last verb and the distance are tested here, not whether that
        // verb lies inside the current sub-clause, as TakeFiniteReading does.
        if (v != 0 && In(c(v, 11), "hlw") && w - v < 4) {
            lastVerbItem = static_cast<std::int16_t>(w);
            SetVerbFormCode(context, w, 2);
            Put(n, kCodeClass, 'i');
            Put(n, kCodeFeature, 'i');
            Put(n, 2, 'i');
            Put(n, 10, platform::oem866("щ")[0]);
            CommitItem(context, n.data(), w, w);
            return;
        }
        if (v >= 1 && afterCommaOrConjunction) {
            // A 'p' at position 6 of the last verb is passed on together with its positions 2 and
            // 3; a 'p' at position 3 is passed on with fixed values instead. If neither is
            // present, the word keeps 'm' and 'r' and no form code is set here.
            if (c(v, 6) == 'p') {
                SetVerbFormCode(context, w, c(v, 2) == 'm' ? 104 : 101);
                Put(n, 6, 'p');
                Put(n, 2, c(v, 2));
                Put(n, 3, c(v, 3));
            } else if (c(v, 3) == 'p') {
                SetVerbFormCode(context, w, 7);
                Put(n, 3, 'p');
                Put(n, 2, '0');
                Put(n, 10, 'r');
            }
        } else {
            // The same base serves both calls, but a set code is one higher than the adjustment.
            // After an ordinary left item f is 5, giving code 6 or an adjustment of 5; after an
            // 'm' item with 'e' at position 3 it is 6, giving 7 or 6.
            int f = 5;
            if (l(0) == 'm' && l(3) == 'e') {
                f = 6;
                Put(n, 3, 'p');
                Put(n, 2, '0');
            }
            if (kept == '4')
                SetVerbFormCode(context, w, f + 1);
            else
                AdjustGroupFormCodes(context, w, f);
        }
    } else {
        Put(n, 3, 'p');
        char kept = 0;
        SelectGroupsByVerbForm(context, w, '1', 0, kept);
        // An adverb of kind 'w' directly before the word has the same effect as a coordinated last
        // verb with 'p' at position 6. The check on v inside the choice is needed because the
        // adverb case can arise with no last verb, which then gives 101.
        if ((v >= 1 && c(v, 6) == 'p' && afterCommaOrConjunction) ||
            (c(w - 1, 0) == 'd' && c(w - 1, 5) == 'w'))
            SetVerbFormCode(context, w, v >= 1 && c(v, 2) == 'm' ? 104 : 101);
        else if (c(w - 1, 0) == 'd' && c(w - 1, 5) == 'n')
            SetVerbFormCode(context, w, 7);
    }
    RecordVerb(context, lastVerbItem, w, n.data());
}

void TakeCoordinatedVerbReading(TranslationContext &context, std::int16_t &lastVerbItem, int w) {
    VerbCode n = NewVerbCode(context, w);
    SelectVariantsByParadigm(context, w, 400, 800, '1');
    // Overwrites positions 0 to 3 only and copies no terminator, so the copied verb features from
    // position 4 on and the old position 3 kept at position 10 survive.
    std::memcpy(n.data(), "v3er", 4);
    RecordVerb(context, lastVerbItem, w, n.data());
}

// Starts from class 'n' and lets the kind at position 1 change it. Two outcomes return early with
// '0' and '8' and no commit, and the adverb outcome for words that are not attributive commits on
// its own; the rest share the ending, which adopts the secondary code and then commits.
void TakeNonVerbReading(TranslationContext &context, int w) {
    auto c = [&](int k, int p) { return CodeAt(context, k, p); };
    auto set = [&](int p, unsigned char ch) { SetCodeAt(context, w, p, ch); };
    SelectVariantsByParadigm(context, w, 400, 800, ' ');
    set(0, 'n');
    // Saved first because the branches overwrite position 1 while later tests still need the
    // original kind.
    const unsigned char kind = c(w, 1);
    if (kind == 'v') {
        set(0, 'a');
        set(1, '0');
        // Positions 15 to 26 hold a second set of features, which replaces positions 3 to 14 when
        // the word stops being a verb.
        MovePositions(context, w, 3, 15, 12);
        if (c(w + 1, 0) == 'h')
            set(0, 's');
    } else if (kind == 'b' || kind == platform::oem866("б")[0]) {
        if (AfterVerbOfKindRB(context, w) ||
            (c(w + 1, 0) == 'p' && c(w + 1, en::preposition::kIdentity) == '8') ||
            (w >= 2 && c(w - 1, 0) == 'h')) {
            set(0, 'a');
            set(1, '0');
            set(2, '0');
            MovePositions(context, w, 3, 15, 12);
            SelectVariantsByParadigm(context, w, 0, 300, ' ');
        } else {
            // A function word of kind '8': the walk hands it on uncommitted.
            set(0, '0');
            set(1, '8');
            MovePositions(context, w, 3, 15, 12);
            return;
        }
    } else if (In(kind, "acn")) {
        // Attributive means after a word of class 't', 'p', 'a' or 's', after a verb with 'r' or
        // 'b' at position 13, after an adjective and a conjunction, or before a noun. Otherwise
        // the word becomes an adverb with its first eight positions reset.
        const bool attributive =
            (w >= 2 && In(c(w - 1, 0), "tpas")) || AfterVerbOfKindRB(context, w) ||
            (w >= 3 && c(w - 1, 0) == 'c' && c(w - 2, 0) == 'a') || c(w + 1, 0) == 'n';
        if (!attributive) {
            SentenceItem *it = WritableItem(context, w);
            if (it != nullptr)
                std::memcpy(it->code, "d9000000", 8);
            SelectVariantsByParadigm(context, w, 31000, 32100, '1');
            CommitOwnCode(context, w);
            return;
        }
        MovePositions(context, w, 3, 15, 12);
        set(2, '0');
        if (kind == 'a') {
            set(0, 'a');
            set(1, '0');
            SelectVariantsByParadigm(context, w, 31000, 32100, ' ');
        } else if (In(c(w - 1, 0), "vi") && c(w + 1, 0) != 'n') {
            set(0, 'd');
            set(1, '9');
            SelectVariantsByParadigm(context, w, 31000, 32100, '1');
        } else {
            SelectVariantsByParadigm(context, w, 31000, 32100, ' ');
            set(0, '0');
            set(1, '8');
            return;
        }
    } else {
        SelectVariantsByParadigm(context, w, 400, 800, ' ');
    }
    // Position 2 was set to '0' in the other branches that get here, so this can apply only to
    // kind 'v' and to kinds without a branch of their own. For kind 'v' it replaces the '0' just
    // written at position 1.
    if (c(w, 2) == 'r')
        set(1, 'g');
    AdoptSecondaryCode(context, w);
    CommitOwnCode(context, w);
}

// The class letter is only a starting value: several branches replace it with 'a' or 'n'. The
// branches are tried in order, so the special cases after a verb with 'b' at position 13 must stay
// ahead of the general 'q' and 'n' branch.
void TakeAttributeReading(TranslationContext &context, int w, char classLetter) {
    auto c = [&](int k, int p) { return CodeAt(context, k, p); };
    auto set = [&](int p, unsigned char ch) { SetCodeAt(context, w, p, ch); };
    char kept = 0;
    set(0, static_cast<unsigned char>(classLetter));
    const unsigned char kind = c(w, 1);
    const bool afterVerbOfKindB = w >= 2 && In(c(w - 1, 0), "vi") && c(w - 1, 13) == 'b';
    auto asPlainAdjective = [&] {
        set(0, 'a');
        SelectVariantsByParadigm(context, w, 300, 400, '1');
        FillPositions(context, w, 1, 6, '0');
        set(7, 'p');
    };
    if (kind == 'q' && afterVerbOfKindB) {
        SelectGroupsByVerbForm(context, w, ' ', 0, kept);
        SelectVariantsByParadigm(context, w, 0, 400, ' ');
    } else if (kind == 'n' && c(w, 15) == 'x' && afterVerbOfKindB) {
        asPlainAdjective();
    } else if (kind == 'q' || kind == 'n') {
        // Before a preposition the word keeps its class letter if that preposition's identity is
        // 'd' or the word follows an adverb, a conjunction or a comma. In any other setting it
        // becomes a noun with features taken from positions 21 to 25.
        if (c(w + 1, 0) == 'p' &&
            (c(w + 1, en::preposition::kIdentity) == 'd' || In(c(w - 1, 0), "dc,"))) {
            SelectGroupsByVerbForm(context, w, ' ', 0, kept);
            SelectVariantsByParadigm(context, w, 0, 300, ' ');
            set(1, '0');
        } else {
            set(0, 'n');
            set(1, '0');
            set(2, '0');
            SelectVariantsByParadigm(context, w, 400, 800, ' ');
            SelectVariantsByParadigm(context, w, 0, 300, ' ');
            MovePositions(context, w, 3, 21, 5);
        }
    } else if (kind == 'm') {
        char mode = ' ';
        // With nothing left to modify, because punctuation or a verb of class 'v' follows, the
        // word stands as a noun.
        if (classLetter == 'a' && In(c(w + 1, 0), ".,:;!?v")) {
            set(0, 'n');
            MovePositions(context, w, 3, 21, 6);
            mode = '1';
        } else {
            SelectGroupsByVerbForm(context, w, ' ', 0, kept);
        }
        SelectVariantsByParadigm(context, w, 0, 300, mode);
    } else if (kind == 'e') {
        asPlainAdjective();
    } else if (c(w, 15) == 'x') {
        SelectVariantsByParadigm(context, w, 300, 400, '1');
    } else {
        SelectGroupsByVerbForm(context, w, ' ', 0, kept);
        if (kept == '4')
            ResolveGroupMarkers(context, w, ' ');
    }
    SelectVariantsByParadigm(context, w, 31000, 32001, ' ');
    // An adverb of kind 'n' or 'w' beside the word decides between the
    // participle's two forms.
    auto adverbBeside = [&](unsigned char kindOfAdverb) {
        return (c(w - 1, 0) == 'd' && c(w - 1, 5) == kindOfAdverb) ||
               (c(w + 1, 0) == 'd' && c(w + 1, 5) == kindOfAdverb);
    };
    // Kind 'n' wins when adverbs of both kinds stand beside the word.
    const int influence = adverbBeside('n') ? 1 : adverbBeside('w') ? 2 : 0;
    if (SentenceItem *it = WritableItem(context, w)) {
        for (int k = 0; k < kItemPairs; ++k) {
            std::int16_t &form = it->forms[k];
            // The else below stops a form just changed to 163 from being changed back in the same
            // pass: a pair with paradigm 639 and form 73 ends as 163 even beside an adverb of kind
            // 'n'.
            if (form == 73 && (it->paradigms[k] == 639 || influence == 2))
                form = 163;
            else if (form == 163 && influence == 1)
                form = 73;
        }
    }
    CommitOwnCode(context, w);
}

void JoinAsParticiple(TranslationContext &context, std::int16_t &lastVerbItem, int w) {
    auto c = [&](int k, int p) { return CodeAt(context, k, p); };
    auto set = [&](int p, unsigned char ch) { SetCodeAt(context, w, p, ch); };
    SentenceItem *it = WritableItem(context, w);
    if (it == nullptr)
        return;
    // Must run before lastVerbItem moves, or the word would be copied onto itself. From here on,
    // positions 0 to 8, including the 2, 3, 4 and 6 tested below, describe the last verb and not
    // this word.
    CopyCodeBytes(ReadItem(context, lastVerbItem).code, it->code, 9);
    lastVerbItem = static_cast<std::int16_t>(w);
    set(5, c(w, 15) == '0' ? 'a' : c(w, 15));
    if (c(w, 15) == 'x') {
        SelectVariantsByParadigm(context, w, 300, 400, '1');
        set(5, 'x');
        it->forms[0] = c(w, 2) == 'm' ? 31 : 28;
    } else {
        // The group kept decides the adjustment. For '2' the word is marked 'x' and gets 15 or 12,
        // the same gap of three as between forms 31 and 28 above; for '3' it gets 1, otherwise 0.
        char kept = 0;
        SelectGroupsByVerbForm(context, w, '2', 1, kept);
        int offset = 0;
        if (kept == '2') {
            set(5, 'x');
            offset = c(w, 2) == 'm' ? 15 : 12;
        } else if (kept == '3') {
            offset = 1;
        }
        AdjustGroupFormCodes(context, w, offset);
    }
    set(11, c(w, 16));
    set(15, c(w, 17));
    set(13, c(w, 6));
    set(16, c(w, 18));
    set(17, c(w, 19));
    // The moves just above depend on their order: 16 and 17 are read into 11 and 15 before 18 and
    // 19 overwrite them, and 15 has already served its tests.
    CommitOwnCode(context, w);
    EntryList &verbs = context.clause.verbEntries;
    if (c(w, 5) == 'x') {
        AppendEntry(verbs, context.clause.sequenceLength);
        return;
    }
    int f = 1;
    // A verb whose position 4 is in use, or which is already of class 'i', makes this word an 'i'
    // member without an entry in the verb list. Otherwise the word is listed as a verb of its own.
    if (c(w, 4) != '0' || c(w, 0) == 'i') {
        set(0, 'i');
    } else {
        AppendEntry(verbs, context.clause.sequenceLength);
        set(0, 'v');
        if (c(w, 3) == 'p')
            f = c(w, 2) == 'm' ? 9 : 6;
        else
            f = c(w, 2) == 'e' ? 2 : 5;
    }
    // For example, 'm' at position 2 and 'p' at position 3 give f = 9, so the form code is 1010
    // when position 5 is 'a' or 'r' and 10 for other values.
    SetVerbFormCode(context, w, In(c(w, 5), "ar") ? f + 1001 : f + 1);
}

void JoinAsMainVerb(TranslationContext &context, std::int16_t &lastVerbItem, int w) {
    auto c = [&](int k, int p) { return CodeAt(context, k, p); };
    SentenceItem *it = WritableItem(context, w);
    if (it == nullptr)
        return;
    SetCodeAt(context, w, kCodeClass, 'v');
    SetCodeAt(context, w, 10, c(w, 3));
    // Runs downwards so that positions 11 to 13 are read as sources before they are overwritten.
    // The word's own positions 3 to 8 have to be saved higher up first, since the copy from the
    // last verb replaces 0 to 8.
    for (int k = 20; k >= 11; --k)
        SetCodeAt(context, w, k, c(w, k - 7));
    CopyCodeBytes(ReadItem(context, lastVerbItem).code, it->code, 9);
    char kept = 0;
    SelectGroupsByVerbForm(context, w, '1', 0, kept);
    // Moves lastVerbItem to this word, so it must follow the copy, which still needs the earlier
    // verb.
    RecordVerb(context, lastVerbItem, w, it->code);
    int f = 100;
    // Position 4 now comes from the last verb. With '0' there the word stays as recorded and gets
    // 104 or 101; otherwise it becomes class 'i' with code 100.
    if (c(w, 4) == '0')
        f = c(w, 2) == 'm' ? 104 : 101;
    else
        SetCodeAt(context, w, kCodeClass, 'i');
    SetVerbFormCode(context, w, f);
}

void DeferReading(TranslationContext &context, int w) {
    if (CodeAt(context, w, 12) == 'f') {
        TakeNonVerbReading(context, w);
        return;
    }
    // The commit comes first so that the deferred entry refers to this word's own place in the
    // sequence. The 'f' branch above returns without listing anything.
    CommitOwnCode(context, w);
    AppendEntry(context.clause.deferredEntries, context.clause.sequenceLength);
}

} // namespace erxlat
