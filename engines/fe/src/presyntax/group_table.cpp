// The GroupTable operations and the noun-group formation of a chunk.
#include "group_table.h"

#include "combine_variants.h"
#include "fe_context.h"
#include "items.h"
#include "noun_group_automaton.h"
#include "output_formation.h"
#include "readings.h"
#include "tokens.h"

#include <cstring>
#include <memory>

namespace fexlat {

using presyntax::CodeAt;
using presyntax::Count;
using presyntax::FirstPartText;
using presyntax::InSet;
using presyntax::IsUnambiguous;
using presyntax::ItemAt;
using presyntax::SetCodeAt;
using presyntax::Term;

namespace {

using P = std::int16_t;
constexpr P kGroups = kGroupEntries;

// Formation starts again after each quote join; each join removes quote items, so a chunk
// never needs more rounds than it has items.
constexpr int kFormationRounds = feframework::kItemSlots + 1;

// The numbers are 1-based item positions and both ends are included, so {4, 4} is a group of one
// item. The entry {0, 0} is empty, and loops over the table take an end of 0 or less as its end.
struct Entry {
    P start = 0;
    P end = 0;
};

// A group number outside 1 to kGroups gives the empty entry, so callers may ask for the neighbour
// g - 1 or g + 1 at the edge of the table without a test of their own.
Entry Get(const TranslationContext &context, P g) {
    if (g < 1 || g > kGroups)
        return {};
    const auto i = static_cast<std::size_t>(g - 1);
    return {context.groups.starts[i], context.groups.ends[i]};
}

// A write outside the table is dropped. The count is left alone here, so each caller has to keep
// it in step.
void Put(TranslationContext &context, P g, Entry e) {
    if (g < 1 || g > kGroups)
        return;
    const auto i = static_cast<std::size_t>(g - 1);
    context.groups.starts[i] = e.start;
    context.groups.ends[i] = e.end;
}

// Entries from g + 1 on move up one place; the last entry is cleared.
void CloseUpAfter(TranslationContext &context, P g) {
    // The entry at g itself is overwritten: with g = 3, entry 4 lands in place 3. Item numbers and
    // the count stay as they were and are left to the caller.
    for (P k = g; k < kGroups; ++k)
        Put(context, k, Get(context, static_cast<P>(k + 1)));
    Put(context, kGroups, {});
}

// Every group from g to the first empty entry moves by delta items.
void ShiftGroupsFrom(TranslationContext &context, P g, int delta) {
    for (P k = g; k <= kGroups; ++k) {
        Entry e = Get(context, k);
        if (e.end <= 0)
            break;
        e.start = static_cast<P>(e.start + delta);
        e.end = static_cast<P>(e.end + delta);
        Put(context, k, e);
    }
}

unsigned char FirstCharOfEnd(TranslationContext &context, P g) {
    return static_cast<unsigned char>(FirstPartText(context, GroupEnd(context, g))[0]);
}

bool IsQuoteByte(unsigned char q) {
    return q == 0x22 || q == 0x27;
}

bool StartsWithMarker(const Term &term, P variant) {
    const feframework::VariantPart *part = term.GetVariantPart(variant, 0);
    return part != nullptr &&
           InSet(feframework::kMarkerSetBang, static_cast<unsigned char>(part->text[0]));
}

// Puts the quote character at the front (flag 0) or end (flag 1) of the first variant, and
// of the further variants that lead with a marker (all of them when the first one does).
void AddQuotePart(Term &term, unsigned char quote, int flag) {
    const char text[2] = {static_cast<char>(quote), 0};
    // Read before any part is added, because a quote put at the front would become the first part
    // and hide the marker. For the same reason each further variant is tested just before its own
    // change.
    const bool all = StartsWithMarker(term, 0);
    const P variants = term.GetCount();
    for (P i = variants - 1; i >= 1; --i)
        if (all || StartsWithMarker(term, i))
            term.AddPartAt(i, feframework::kLiteralParadigm, 0, text, flag);
    if (variants > 0)
        term.AddPartAt(0, feframework::kLiteralParadigm, 0, text, flag);
}

// Works only on a group that ends in a noun reading, and leaves that last item out. Running it
// again on the same group does no further harm, since the codes it writes are fixed values.
void FixAdjectivesBeforeNoun(TranslationContext &context, P g) {
    const Entry e = Get(context, g);
    if (HasReadingN(context, e.end) == 0)
        return;
    for (P i = e.start; i < e.end; ++i) {
        if (!IsUnambiguous(context, i) || HasReadingA(context, i) == 0)
            continue;
        if (CodeAt(context, i, 20) == 'J') {
            ItemAt(context, i)->DropVariantsWithMarker("\xAA");
            SetCodeAt(context, i, 25, ' ');
            // Clearing the 'J' keeps a later visit to this group from dropping variants a second
            // time.
            SetCodeAt(context, i, 20, ' ');
        }
        const unsigned char a2 = ReadingFeatureA2(context, i);
        if (a2 != 'a' && a2 != 'c') {
            SetCodeAt(context, i, 6, 'a');
            SetCodeAt(context, i, 16, 'P');
        }
    }
}

// Rule A: the group between an opening quote or bracket and its closing partner takes the
// quote characters into its English text, and the quote items go.
bool JoinQuotedGroup(TranslationContext &context, P g, unsigned char q1, unsigned char q2) {
    const Entry e = Get(context, g);
    // A single item is joined only inside quote characters. One item between brackets stays as
    // three groups, while two or more items take either kind.
    const bool wide = e.end > e.start || IsQuoteByte(q1);
    if (!wide || g <= 1 || !(IsQuoteByte(q1) || InSet("()<>[]{}", q1)) ||
        q2 != ClosingQuoteChar(q1))
        return false;
    const Term *closing = ItemAt(context, GroupEnd(context, static_cast<P>(g + 1)));
    if (closing == nullptr || closing->tokenKind != 'Z' || ItemAt(context, e.start) == nullptr ||
        ItemAt(context, e.end) == nullptr)
        return false;
    // Items that carry their own quote mark in place 29 are wrapped first, so that the characters
    // of the whole group are added after and around them.
    for (P i = e.start; i <= e.end; ++i) {
        const unsigned char mark = CodeAt(context, i, 29);
        if (mark != '0' && mark != ' ')
            WrapFirstVariantInQuotes(context, i);
    }
    AddQuotePart(*ItemAt(context, e.start), q1, 0);
    AddQuotePart(*ItemAt(context, e.end), q2, 1);
    // The closing group goes first because its removal leaves the numbers g - 1 and g valid. Once
    // the opening group is gone too, the joined group stands at g - 1 and its items have lower
    // numbers, so e no longer fits.
    DeleteGroupAndTerms(context, static_cast<P>(g + 1));
    DeleteGroupAndTerms(context, static_cast<P>(g - 1));
    const P joined = static_cast<P>(g - 1);
    if (joined > 1) {
        const P before = GroupEnd(context, static_cast<P>(joined - 1));
        if (IsUnambiguous(context, before) && HasReadingA(context, before) != 0)
            SetCodeAt(context, before, 6, 'a');
    }
    // The positions are read from the table again, since the deletions moved the items. In a group
    // of one item both writes reach the same item.
    SetCodeAt(context, GroupStart(context, joined), 20, '~');
    SetCodeAt(context, GroupEnd(context, joined), 20, '~');
    return true;
}

// Rule B: an opening quote after a determiner goes into the English text of the group after
// it.
bool JoinOpeningQuote(TranslationContext &context, P g, unsigned char q1) {
    // The layout is determiner at g - 2, quote at g - 1 and noun group at g, hence the need for g
    // above 2. No closing partner is looked for.
    const Entry e = Get(context, g);
    if (HasReadingN(context, e.end) == 0 || g <= 2 || ItemAt(context, e.start) == nullptr)
        return false;
    const P determiner = GroupEnd(context, static_cast<P>(g - 2));
    const unsigned char a2 = ReadingFeatureA2(context, determiner);
    const bool takesQuote = HasReadingT(context, determiner) != 0 ||
                            HasReadingS(context, determiner) != 0 || a2 == 'a' || a2 == 'c';
    if (!takesQuote || ReadingFeatureS1(context, determiner) == 'd' ||
        !(IsQuoteByte(q1) || InSet("(<[{", q1)))
        return false;
    const char text[2] = {static_cast<char>(q1), 0};
    ItemAt(context, e.start)->AddPartToAllVariants(feframework::kLiteralParadigm, 0, text, 0);
    // The code of the quote item is saved on the group's end item while both still have their old
    // numbers; after the deletion the quote item can't be read.
    SetCodeAt(context, e.end, 20, CodeAt(context, GroupEnd(context, static_cast<P>(g - 1)), 1));
    DeleteGroupAndTerms(context, static_cast<P>(g - 1));
    return true;
}

bool StartsNounWalk(TranslationContext &context, P a) {
    if (!IsUnambiguous(context, a))
        return false;
    if (HasReadingT(context, a) != 0 || HasReadingS(context, a) != 0 ||
        HasReadingA(context, a) != 0 || HasReadingN(context, a) != 0 ||
        HasReadingH(context, a) != 0 || HasReadingM(context, a) != 0)
        return true;
    const unsigned char d0 = HasReadingD(context, a) != 0 ? ReadingFeatureD0(context, a) : 0;
    return d0 == 'f' || d0 == 'e';
}

// Groups are appended after the current count, so the table has to be empty at the start. When it
// fills up, the walk stops and the remaining items belong to no group.
void FormGroups(TranslationContext &context) {
    P a = 1;
    while (a <= Count(context) && context.groups.count < kGroups) {
        if (StartsNounWalk(context, a)) {
            P reached = a;
            WalkNounGroupNetwork(context, reached);
            // The walk continues at the item the network reached. If the network did not move past
            // a, one step forward is forced, or the loop would never end.
            a = reached > a ? reached : static_cast<P>(a + 1);
        } else {
            AddGroup(context, a, a);
            ++a;
        }
    }
}

bool JoinQuotes(TranslationContext &context) {
    bool changed = false;
    // The last group is not visited, since a group needs a neighbour at g + 1 for its closing
    // partner. The count is read anew on each turn because joins shorten the table.
    for (P g = 1; context.groups.count >= 2 && g <= context.groups.count - 1;) {
        FixAdjectivesBeforeNoun(context, g);
        // Blanks stand for no quote before the group: they are neither quote bytes nor brackets,
        // so both rules refuse.
        unsigned char q1 = ' ';
        unsigned char q2 = ' ';
        const Term *before = ItemAt(context, GroupEnd(context, static_cast<P>(g - 1)));
        if (g > 1 && g < kGroups && before != nullptr && before->tokenKind == 'Z') {
            q1 = FirstCharOfEnd(context, static_cast<P>(g - 1));
            q2 = FirstCharOfEnd(context, static_cast<P>(g + 1));
        }
        // The second rule is tried only when the first has changed nothing. After a join g stays
        // put, because the table has closed up: with g = 3, a full quote join leaves the result at
        // 2 and the old group 5 at 3.
        if (JoinQuotedGroup(context, g, q1, q2) || JoinOpeningQuote(context, g, q1)) {
            changed = true;
            continue;
        }
        ++g;
    }
    return changed;
}

// Turns the parts "red", "and", "white", ",", "blue" into "red", ",", "white", "and", "blue". With
// five parts or more the second and the last but one are different parts with something between
// them.
void SwapAndComma(Term &term) {
    for (P v = 0; v < term.GetCount(); ++v) {
        feframework::TranslationVariant *variant = term.Variant(v);
        if (variant == nullptr || variant->GetCount() < 5)
            return;
        feframework::VariantPart *second = variant->Part(1);
        feframework::VariantPart *beforeLast =
            variant->Part(static_cast<P>(variant->GetCount() - 2));
        if (second == nullptr || beforeLast == nullptr)
            continue;
        if (second->paradigm == feframework::kLiteralParadigm &&
            std::strcmp(second->text, "and") == 0 &&
            beforeLast->paradigm == feframework::kLiteralParadigm &&
            std::strcmp(beforeLast->text, ",") == 0) {
            std::strcpy(second->text, ",");
            second->formCode = 0;
            std::strcpy(beforeLast->text, "and");
            beforeLast->formCode = 0;
        }
    }
}

void TidyVariants(TranslationContext &context) {
    for (P a = 1; a <= Count(context); ++a) {
        Term *term = ItemAt(context, a);
        if (HasReadingN(context, a) != 0)
            term->DropVariantsWithMarker("\xA1");
        if (HasReadingA(context, a) != 0 || HasReadingN(context, a) != 0)
            SwapAndComma(*term);
        term->DropVariantsWithMarker("\xF1");
    }
}

} // namespace

// The group is written at count + 1, over whatever stood there. Entries beyond the count may be
// old groups still to be read, as when RebuildGroupTable writes into the table it is walking. A
// full table ignores the call.
void AddGroup(TranslationContext &context, std::int16_t start, std::int16_t end) {
    GroupTable &t = context.groups;
    if (t.count >= kGroups)
        return;
    ++t.count;
    Put(context, t.count, {start, end});
    // Later entries that the new group covers go.
    for (;;) {
        // Only entries that end within the new group go. After adding (4, 6), a following (5, 5)
        // is removed but (6, 7) stays, because its end lies beyond 6.
        const Entry after = Get(context, static_cast<P>(t.count + 1));
        if (t.count >= kGroups || after.end <= 0 || after.end > end)
            break;
        CloseUpAfter(context, static_cast<P>(t.count + 1));
    }
    // So do the groups before it that it swallows.
    while (t.count > 1) {
        // The new group takes the place of each one it covers and then looks further back: (3, 3),
        // (4, 4) and a new (3, 5) end as the single group (3, 5).
        const Entry before = Get(context, static_cast<P>(t.count - 1));
        if (before.start < start || before.end > end)
            break;
        Put(context, static_cast<P>(t.count - 1), {start, end});
        Put(context, t.count, {});
        --t.count;
    }
}

// Gives 0 for an item that lies in no group.
std::int16_t FindGroupOfItem(TranslationContext &context, std::int16_t item) {
    for (P g = 1; g <= context.groups.count; ++g) {
        const Entry e = Get(context, g);
        if (e.end <= 0)
            return 0;
        if (e.start <= item && item <= e.end)
            return g;
    }
    return 0;
}

// Only the table changes, not the items. Merging 2 to 4 in a table of six leaves four groups; a
// count that lay inside the merged range becomes first.
void MergeGroups(TranslationContext &context, std::int16_t first, std::int16_t last) {
    GroupTable &t = context.groups;
    if (first < 1 || last <= first || last > kGroups)
        return;
    Entry merged = Get(context, first);
    merged.end = Get(context, last).end;
    Put(context, first, merged);
    const int gap = last - first;
    // Going upwards is safe, since each source lies gap places ahead of the entry being written.
    for (P k = static_cast<P>(first + 1); k <= kGroups; ++k)
        Put(context, k, k + gap <= kGroups ? Get(context, static_cast<P>(k + gap)) : Entry{});
    if (t.count > last)
        t.count = static_cast<P>(t.count - gap);
    else if (t.count >= first)
        t.count = first;
}

void SwapAdjacentGroups(TranslationContext &context, std::int16_t g) {
    if (context.lexColl == nullptr || g < 1 || g >= context.groups.count)
        return;
    const Entry first = Get(context, g);
    const Entry second = Get(context, static_cast<P>(g + 1));
    const int firstLength = first.end - first.start + 1;
    const int secondLength = second.end - second.start + 1;
    if (firstLength < 1 || secondLength < 1 || second.end > Count(context))
        return;
    // MoveItem gets 0-based places, hence the - 1. Each move pushes the first group back by one,
    // so source and target both advance by one. Groups (3, 4) and (5, 7) become (3, 5) and (6, 7),
    // which relies on the second starting right after the first.
    for (int i = 0; i < secondLength; ++i)
        context.lexColl->MoveItem(static_cast<P>(second.start + i - 1),
                                  static_cast<P>(first.start + i - 1));
    Put(context, g, {first.start, static_cast<P>(first.start + secondLength - 1)});
    Put(context, static_cast<P>(g + 1),
        {static_cast<P>(first.start + secondLength),
         static_cast<P>(first.start + secondLength + firstLength - 1)});
}

void RemoveItemFromGroups(TranslationContext &context, std::int16_t item) {
    // If the item can't be removed, the table stays as it is, so items and groups keep matching.
    if (context.lexColl == nullptr || context.lexColl->RemoveTerm(item) == 0)
        return;
    GroupTable &t = context.groups;
    for (P g = 1; g <= t.count; ++g) {
        Entry e = Get(context, g);
        if (e.end <= 0)
            return;
        if (e.end < item)
            continue;
        if (e.start == item && e.end == item) {
            CloseUpAfter(context, g);
            --t.count;
            // After closing up, place g holds the group that followed, so the shift has to begin
            // at g and not at g + 1.
            ShiftGroupsFrom(context, g, -1);
            return;
        }
        // A group that begins after the item (the item was in no group) moves as a whole.
        if (e.start > item)
            --e.start;
        // Removing item 4 from (1, 2), (3, 5), (6, 6) shortens the second group to (3, 4), and the
        // shift below turns the third into (5, 5).
        --e.end;
        Put(context, g, e);
        ShiftGroupsFrom(context, static_cast<P>(g + 1), -1);
        return;
    }
}

void DeleteGroupAndTerms(TranslationContext &context, std::int16_t g) {
    GroupTable &t = context.groups;
    const Entry e = Get(context, g);
    if (context.lexColl == nullptr || e.end <= 0 || e.start < 1)
        return;
    int removed = 0;
    // The same position is removed each time because the next item moves down into it. Only
    // successful removals are counted, so the later groups shift by exactly what has gone.
    for (P i = e.start; i <= e.end; ++i)
        if (context.lexColl->RemoveTerm(e.start) != 0)
            ++removed;
    // Later entries move up one place and down by the removed items in one pass: deleting (2, 3)
    // turns a following (4, 6) into (2, 4). Item numbers a caller holds from behind the group are
    // then out of date.
    for (P k = g; k <= kGroups; ++k) {
        Entry next = Get(context, static_cast<P>(k + 1));
        if (next.end > 0) {
            next.start = static_cast<P>(next.start - removed);
            next.end = static_cast<P>(next.end - removed);
        } else {
            next = {};
        }
        Put(context, k, next);
    }
    // An entry beyond the count can be deleted as well, and then the count must not fall.
    if (t.count >= g)
        --t.count;
}

// The copy of the end Term goes in front of the group and the group grows by it; the table
// keeps every group, also when it is full.
void PrefixGroupWithCopyOfEnd(TranslationContext &context, std::int16_t g) {
    const Entry e = Get(context, g);
    Term *end = ItemAt(context, e.end);
    if (end == nullptr || e.start < 1)
        return;
    auto copy = std::make_unique<Term>(*end);
    copy->codes[28] = ' ';
    copy->codes[29] = ' ';
    if (context.lexColl->InsertAt(static_cast<P>(e.start - 1), copy.get()) == 0)
        return;
    // The collection owns the copy only after a successful insertion; on failure the unique_ptr
    // still frees it.
    copy.release();
    ShiftGroupsFrom(context, static_cast<P>(g + 1), 1);
    // The copy takes number e.start and the old items move up: (4, 5) becomes (4, 6), with the
    // count unchanged.
    Put(context, g, {e.start, static_cast<P>(e.end + 1)});
}

// Here the copy becomes a group of its own before the old one: (4, 5) turns into (4, 4) and (5,
// 6). As this needs a new entry, a full table refuses it.
void InsertCopyOfGroupEnd(TranslationContext &context, std::int16_t g) {
    GroupTable &t = context.groups;
    const Entry e = Get(context, g);
    Term *end = ItemAt(context, e.end);
    if (end == nullptr || e.start < 1 || g > t.count || t.count >= kGroups)
        return;
    auto copy = std::make_unique<Term>(*end);
    if (context.lexColl->InsertAt(static_cast<P>(e.start - 1), copy.get()) == 0)
        return;
    copy.release();
    // Runs downwards so that no entry is overwritten before it has been copied on.
    for (P k = kGroups; k > g; --k)
        Put(context, k, Get(context, static_cast<P>(k - 1)));
    ShiftGroupsFrom(context, static_cast<P>(g + 1), 1);
    Put(context, g, {e.start, e.start});
    ++t.count;
}

void FormNounGroups(TranslationContext &context) {
    for (int round = 0; round < kFormationRounds; ++round) {
        FormGroups(context);
        // Joined quotes change the items, so the groups are formed afresh. The last allowed round
        // leaves before the table is cleared, so that formed groups remain in it.
        if (!JoinQuotes(context) || round + 1 == kFormationRounds)
            break;
        ClearGroupTable(context);
    }
    TidyVariants(context);
}

} // namespace fexlat
