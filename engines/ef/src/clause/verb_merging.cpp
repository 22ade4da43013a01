/*
 * Folds the verb groups of an English predicate into the verb of one sub-clause level, so that the
 * clause rules meet a single predicate. The level's verb is found through its verb-group number
 * and copied into level.verbCode, and a modal or auxiliary may take over the verb behind it at
 * once. Later verbs arrive either as infinitives, whose entries are dropped from clause.boundary,
 * or as coordinated predicates, which move the level on to the next entry. The steps share that
 * list, its count and the current level. A level gets its last group before the clause rules run
 * on it.
 */
#include "clause/verb_merging.h"

#include "clause/clause_access.h"
#include "clause/clause_rules.h"
#include "clause/relatives.h"
#include "frame/construction_groups.h"
#include "frame/data_files.h"
#include "frame/grammar_codes.h"
#include "frame/item_groups.h"
#include "frame/item_operations.h"
#include "frame/reading_selection.h"
#include "wordclass/verb_group_items.h"

#include <algorithm>
#include <cstring>

namespace efxlat {

using namespace clause_access;

namespace {

// A bare verb has this byte at code position 10 and '0' at position 4; IsBareVerb and
// MergeObjectInfinitive both test the pair.
constexpr char kInfinitiveMark = '\xE9';
// The slot of the infinitive, which the agreement leaves alone.
constexpr std::int16_t kInfinitiveSlot = 41;
// The form-code offset that makes a verb form an infinitive after a modal.
constexpr int kAfterModal = 35;
// How far a verb's following groups are looked at for an infinitive.
constexpr int kInfinitiveWindow = 4;

// A null count stands for the clause's own boundaryCount.
std::int16_t *CountOf(TranslationContext &context, std::int16_t *count) {
    return count != nullptr ? count : &context.clause.boundaryCount;
}

// Entry v (1-based) leaves the verb-group list; the later entries move down.
void RemoveVerbGroup(TranslationContext &context, int v, std::int16_t *count) {
    ClauseState &clause = context.clause;
    std::int16_t *n = CountOf(context, count);
    // The clamp keeps the copy below inside the array when the count is negative or too large. An
    // entry number outside 1..total changes neither list nor count.
    const int total = std::clamp<int>(*n, 0, kBoundaryCapacity);
    if (v < 1 || v > total)
        return;
    // Removing entry 2 from 3, 5, 8, 11 gives 3, 8, 11, 0 and a count of 3.
    std::copy(clause.boundary.begin() + v, clause.boundary.begin() + total,
              clause.boundary.begin() + v - 1);
    clause.boundary[static_cast<std::size_t>(total - 1)] = 0;
    *n = static_cast<std::int16_t>(total - 1);
    // A caller's separate count is mirrored here, so the two agree after a removal.
    if (n != &clause.boundaryCount)
        clause.boundaryCount = *n;
}

// A verb in its English base form with no auxiliary reading of its own.
bool IsBareVerb(const TranslationContext &context, int item) {
    return Cls(context, item) == 'v' && At(context, item, 4) == '0' &&
           At(context, item, 10) == kInfinitiveMark;
}

// Whether an infinitive follows within a few groups after group k: the level's verb then
// waits for it.
void NoteInfinitiveAfter(TranslationContext &context, SubClauseLevel &level, int k) {
    // The search covers groups k + 1 to k + 4, cut at the last group. Commas and conjunctions do
    // not stop it, unlike the search in LoadSubClauseVerb.
    const int last = std::min(GroupCount(context), k + kInfinitiveWindow);
    for (int j = k + 1; j <= last; ++j)
        if (GCls(context, j) == 'i')
            level.verbCode[24] = 'i';
}

// A modal or auxiliary verb (code position 11 in "dyhmlw") takes the bare verb or infinitive
// after it as the level's verb. False when the step ends without one.
bool FoldVerbAfterModal(TranslationContext &context, SubClauseLevel &level, int v, int pos,
                        std::int16_t *count) {
    const int H = HeadOf(context, pos);
    int k = pos + 1;
    // With 'a' at position 9 the verb is looked for further on: for pos 3, a comma at group 4
    // gives k = 7 and anything else gives k = 5.
    if (level.verbCode[9] == 'a')
        k = GCls(context, k) == ',' && k < GroupCount(context) - 1 ? pos + 4 : k + 1;
    if (In(GCls(context, k), "df"))
        ++k;
    if (k > GroupCount(context))
        return false;
    const int M = HeadOf(context, k);
    const char kind = level.verbCode[11];
    // A group already classed 'i' is folded whatever the modal's kind, and the list keeps its
    // entries. Otherwise 'h', 'l' and 'w' need a bare verb, while 'd', 'm' and 'y' refuse the
    // group and just note an infinitive further on.
    if (Cls(context, M) != 'i') {
        if (In(kind, "hl")) {
            if (!IsBareVerb(context, M))
                return false;
            AdjustGroupFormCodes(context, M, kAfterModal);
            if (level.verbCode[9] == 'a')
                level.verbCode[9] = 'b';
            Put(context, M, 0, 'i');
            Put(context, M, 2, 'i');
        } else {
            if (!(kind == 'w' && (Cls(context, M) == 'i' || IsBareVerb(context, M)))) {
                NoteInfinitiveAfter(context, level, k);
                return false;
            }
            // After 'w' the verb paradigms get the fixed infinitive slot instead of the offset
            // used for 'h' and 'l'; other paradigms keep their form codes.
            if (SentenceItem *item = Item(context, M))
                for (int p = 0; p < feframework::kRecordPairs && item->paradigms[p] != 0; ++p)
                    if (IsVerbParadigm(item->paradigms[p]) != 0)
                        item->formCodes[p] = kInfinitiveSlot;
            Put(context, M, 0, 'i');
        }
        RemoveVerbGroup(context, v + 1, count);
    }
    level.verbGroupPosition = static_cast<std::int16_t>(k);
    if (In(kind, "dmyh"))
        SelectGroupForType(context, H, 0);
    Put(context, H, 161, 'i');
    // Positions 13 to 30 now come from the infinitive, while 0 to 12 stay those of the modal,
    // including its kind at 11. The copy runs over position 24, so the 'i' there has to be written
    // afterwards.
    std::memcpy(level.verbCode.data() + 13, Code(context, M) + 13, 18);
    level.verbCode[24] = 'i';
    return true;
}

} // namespace

// The verb is found through the level's verb-group number; v just tells the fold which list entry
// to drop, so the two must agree before the call.
void LoadSubClauseVerb(TranslationContext &context, int v, std::int16_t *count, std::int16_t *out) {
    const int L = CurrentLevel(context);
    SubClauseLevel &level = Level(context, L);
    const int pos = VerbPos(context, VerbGroupNumber(context, L));
    const int H = HeadOf(context, pos);
    // The 'j' is resolved before the copy so that level.verbCode receives the final letter.
    if (At(context, H, 16) == 'j')
        Put(context, H, 16, In(At(context, H, 26), " 0") ? 't' : 'g');
    level.verbCode.fill('\0');
    std::memcpy(level.verbCode.data(), Code(context, H), kCodeCopy);
    const int before = HeadOf(context, pos - 1);
    context.transfer.beforeVerbClass = {Cls(context, before), Sub(context, before),
                                        At(context, before, 4)};
    level.verbGroupPosition = static_cast<std::int16_t>(pos);
    if (pos != 0) {
        if (level.verbCode[5] == '0' && In(level.verbCode[11], "dyhmlw")) {
            FoldVerbAfterModal(context, level, v, pos, count);
        } else {
            // Looks at groups pos + 1 to pos + 3 and gives up at a conjunction, comma or
            // parenthesis, so an infinitive beyond such a break is not credited to this verb.
            for (int k = pos + 1; k <= GroupCount(context) && k < pos + kInfinitiveWindow; ++k) {
                const char c = GCls(context, k);
                if (In(c, "jc,()"))
                    break;
                if (c == 'i')
                    level.verbCode[24] = 'i';
            }
        }
    }
    // After a fold the position is the infinitive's: a modal at group 3 with its infinitive at 4
    // gives 5.
    if (out != nullptr)
        *out = static_cast<std::int16_t>(level.verbGroupPosition + 1);
}

void MergeInfinitive(TranslationContext &context, int g, int v, std::int16_t *out,
                     std::int16_t *count) {
    AdjustGroupFormCodes(context, HeadOf(context, g), kAfterModal);
    GPut(context, g, 0, 'i');
    // Here v is the entry of the merged verb itself, not that of the verb governing it.
    RemoveVerbGroup(context, v, count);
    if (out != nullptr)
        *out = static_cast<std::int16_t>(g + 1);
    Current(context).verbCode[24] = 'i';
}

void AdvanceToNextVerbGroup(TranslationContext &context, std::int16_t *v, std::int16_t *count,
                            std::int16_t *out) {
    if (v == nullptr)
        return;
    ++MergedVerbGroups(context);
    ++*v;
    // The level's number must change before the load, which finds the verb through it.
    VerbGroupNumber(context, CurrentLevel(context)) = *v;
    LoadSubClauseVerb(context, *v, count, out);
}

char MergeObjectInfinitive(TranslationContext &context, int g, int, int v, std::int16_t *out,
                           std::int16_t *count) {
    int b = g;
    // Up to two adverb groups may stand before the verb. In "let him quietly go", groups 1 to 4, g
    // = 4 gives b = 3, the object at 2 and the governing verb at 1; a b of 2 or less leaves no
    // room for both.
    for (int passed = 0; passed < 2 && GCls(context, b - 1) == 'd'; ++passed)
        --b;
    if (b <= 2)
        return 'f';
    const int S = HeadOf(context, b - 1);
    const int W = HeadOf(context, b - 2);
    const bool governs = (In(Cls(context, W), "vi") && In(At(context, W, 11), "whl")) ||
                         (Cls(context, W) == 'g' && In(At(context, W, 4), "whl"));
    if (!governs)
        return 'f';
    const int G = HeadOf(context, g);
    const bool bare = At(context, G, 4) == '0' && At(context, G, 10) == kInfinitiveMark;
    const bool object =
        In(Cls(context, S), "n0") || (Cls(context, S) == 'm' && At(context, S, 5) != 'r');
    if (!bare || !object)
        return 'f';
    Put(context, G, 0, 'i');
    Put(context, G, 1, 'i');
    Put(context, G, 2, 'i');
    MergeInfinitive(context, g, v + 1, out, count);
    // The merge has lowered the count by one, so v equals it when v + 1 was the last entry: v = 2
    // of 3 gives 'g', v = 2 of 4 gives 'r'.
    return v == *CountOf(context, count) ? 'g' : 'r';
}

int GerundGroupAtStart(TranslationContext &context) {
    const int f = Current(context).firstGroup;
    const auto gerund = [&](int g) { return GCls(context, g) == 'g' && GSub(context, g) == 'g'; };
    // Heads one apart mean that the group is a single item, so a gerund with other words before it
    // in its group does not count here.
    if (f >= 1 && gerund(f) && HeadOf(context, f) == HeadOf(context, f - 1) + 1)
        return f;
    if (f >= 1 && GCls(context, f) == 'j' && gerund(f + 1))
        return f + 1;
    return 0;
}

void ConvertGerundToNoun(TranslationContext &context, int i) {
    if (IsLiveItem(context, i) == 0)
        return;
    // This comes before the class test, so a marked item of another class takes «non» as well.
    // Clearing the mark keeps a second call from adding another.
    if (At(context, i, 26) == '6') {
        PrependWordToGroups(context, i, "non", kLiteral, 0);
        Put(context, i, 26, '0');
    }
    if (Cls(context, i) != 'g')
        return;
    SentenceItem *item = Item(context, i);
    item->code[0] = 'n';
    item->code[1] = 'g';
    std::memmove(item->code + 3, item->code + 15, 6);
    KeepNounVariants(context, static_cast<std::int16_t>(i));
}

void ConvertGerundGroups(TranslationContext &context, int g) {
    const FlexBounds &bounds = Tables().bounds;
    // At most six groups are looked at, and the last group of the sentence is left out: g = 3 of 7
    // groups covers 3 to 6.
    const int end = std::min(g + 6, GroupCount(context));
    for (int j = std::max(g, 1); j < end; ++j) {
        const int h = HeadOf(context, j);
        if (!Valid(context, h) || !In(Cls(context, h), ",cg"))
            break;
        if (Cls(context, h) != 'g' || Sub(context, h) != 'g' || At(context, h, 21) != '?')
            continue;
        ConvertGerundToNoun(context, h);
        verbgroup::SelectVariantsByParadigm(context, h, bounds.nounBase, bounds.adjectiveBase, '1');
        // The group now starts at the item before the gerund, but not below item 1.
        context.clause.groupStart[static_cast<std::size_t>(j)] =
            static_cast<std::int16_t>(std::max(h - 1, 1));
        Put(context, h, 0, 'n');
        Put(context, h, 1, 'g');
    }
}

void OpenNextLevel(TranslationContext &context, int g, int end, int start) {
    const int L = CurrentLevel(context);
    SubClauseLevel &level = Current(context);
    level.lastGroup = static_cast<std::int16_t>(g - 1);
    if (level.subjectGroup == 0 && level.linkKind != 'v' && level.linkKind != 't')
        FindRelativeAntecedent(context, VerbPos(context, VerbGroupNumber(context, L)) - 1,
                               level.firstGroup, '1');
    RunClauseRules(context, end, start);
    // Read again after the rules, in case they moved the level's end.
    const int last = level.lastGroup;
    if (!In(level.linkKind, "jk") || GCls(context, last) != 'c')
        return;
    const bool relative =
        (GCls(context, g) == 'j' && In(GSub(context, g), "\xA1j")) || GCls(context, g) == '\xAF';
    const int first = HeadOf(context, level.firstGroup);
    // When a level ends in a conjunction and another relative follows, that relative takes code
    // positions 9 and 10 from the head of this level's first group; a blank at 9 means there is
    // nothing to hand on.
    if (relative && At(context, first, 9) != ' ') {
        GPut(context, g, 9, At(context, first, 9));
        GPut(context, g, 10, At(context, first, 10));
    }
}

} // namespace efxlat
