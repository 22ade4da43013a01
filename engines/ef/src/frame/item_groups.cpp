/*
 * Edits the translation alternatives held in a sentence item's text, paradigms and form codes. The
 * group operations unpack the item into a VariantTable, change its groups of parts and store it
 * back; until StoreBack the item itself is unchanged. The marker operations repeat their edit on
 * the item's partner. SetItemTranslation and PrefixItemText write the item directly instead, and
 * FindNeighbourByFeature only searches the items around one by a position of their code.
 */
#include "frame/item_groups.h"

#include "frame/grammar_codes.h"
#include "frame/item_operations.h"
#include "frame/variant_table.h"

#include <cstring>
#include <functional>

namespace efxlat {

namespace {

using feframework::VariantTable;

constexpr std::int16_t kLiteral = 32000;
constexpr int kTextLimit = feframework::kTranslationLength;

// No checks here: the items must exist and i must be in range, which the callers settle first, for
// the edits through Writable.
SentenceItem &ItemAt(TranslationContext &context, int i) {
    return (*context.sentenceItems)[static_cast<std::size_t>(i)];
}

bool Writable(const TranslationContext &context, int i) {
    return context.sentenceItems != nullptr && IsValidItemIndex(context, i) != 0;
}

// A group can carry the marker only when the item's text holds its byte: the filters need
// not read a text without it.
bool TextHolds(const TranslationContext &context, int i, char marker) {
    const char *text = (*context.sentenceItems)[static_cast<std::size_t>(i)].text;
    return std::memchr(text, marker, strnlen(text, feframework::kText86 + 1)) != nullptr;
}

bool Load(TranslationContext &context, int i, VariantTable &table) {
    table = NewVariantTable();
    LoadVariantTable(table, ItemAt(context, i));
    return true;
}

int StoreBack(TranslationContext &context, int i, const VariantTable &table) {
    SentenceItem &item = ItemAt(context, i);
    return table.Store(item.text, item.paradigms, item.formCodes);
}

// Runs the edit on item i and then on its partner item.
template <class Edit> int OnItemAndPartner(TranslationContext &context, int i, Edit edit) {
    // The partner is looked up after the first edit and gets the same edit, but only item i's
    // result is returned. A partner of 0 means none, and an item that is its own partner is not
    // edited twice.
    const int result = edit(i);
    const int partner = FindPartnerItem(context, i);
    if (partner != 0 && partner != i)
        edit(partner);
    return result;
}

// The first part of every group, in table order.
template <class Visit> void ForEachGroup(const VariantTable &table, Visit visit) {
    // The visitor must not add or remove parts, since the walk goes by part numbers; functions
    // that do so collect the starts first.
    for (int k = 0; k >= 0 && k < table.PartCount(); k = table.NextGroup(k))
        visit(k);
}

// Deletes the groups the test names, from the last one back so that part numbers stay valid;
// never the last group left.
int DeleteGroupsWhere(VariantTable &table, const std::function<bool(int)> &test) {
    int starts[feframework::kVariantTableParts];
    int n = 0;
    ForEachGroup(table, [&](int k) { starts[n++] = k; });
    int deleted = 0;
    // With starts 0, 2 and 5, deleting at 5 leaves 0 and 2 valid. When the test names every group,
    // the first one is therefore the one that stays.
    for (int g = n - 1; g >= 0; --g)
        if (test(starts[g]))
            deleted += table.DeleteGroup(starts[g]);
    return deleted;
}

// Both bounds are exclusive: 240 and 250 accept 241 to 249.
bool GroupHasParadigm(const VariantTable &table, int k, std::int16_t low, std::int16_t high) {
    const int last = table.GroupLastPart(k);
    for (int p = k; p >= 0 && p <= last; ++p)
        if (low < table.parts[p].paradigm && table.parts[p].paradigm < high)
            return true;
    return false;
}

// A new first part for the group that starts at part k. The table's insertion joins a part
// put at a group start to the group before it; that join is taken back here.
void PrependPart(VariantTable &table, int k, const char *text, std::int16_t paradigm,
                 std::int16_t slot) {
    if (table.InsertPart(k, text, paradigm, slot, false) == 0 || k == 0)
        return;
    // With groups A B and C, inserting X at part 2 gives A B X C with the group end on X. Moving
    // the end and its markers back to B restores the group A B and leaves X C as the second.
    auto &added = table.parts[k];
    auto &previous = table.parts[k - 1];
    if (added.groupEnd == 0)
        return;
    previous.groupEnd = 1;
    std::memcpy(previous.markers, added.markers, sizeof previous.markers);
    std::memset(added.markers, 0, sizeof added.markers);
    added.groupEnd = 0;
}

} // namespace

int SetItemTranslation(TranslationContext &context, int i, std::int16_t paradigm, std::int16_t slot,
                       const char *text) {
    if (!Writable(context, i))
        return 0;
    // Both at -1 leave the item untouched; a slot of -1 alone keeps the first form code, while a
    // paradigm of -1 beside another slot is stored as it is.
    if (paradigm == -1 && slot == -1)
        return -1;
    SentenceItem &item = ItemAt(context, i);
    // The text is cut to one less than the limit to leave room for '#'; a null text counts as
    // empty and gives "#". The terminator can land at index kTextLimit, so the item's text needs
    // one byte more than the limit.
    const std::size_t n =
        std::min<std::size_t>(text == nullptr ? 0 : std::strlen(text), kTextLimit - 1);
    std::memcpy(item.text, text == nullptr ? "" : text, n);
    item.text[n] = '#';
    item.text[n + 1] = '\0';
    item.paradigms[0] = paradigm;
    if (slot != -1)
        item.formCodes[0] = slot;
    for (int p = 1; p <= 2; ++p) {
        item.paradigms[p] = 0;
        item.formCodes[p] = 0;
    }
    return 1;
}

int PrefixItemText(TranslationContext &context, int i, const char *text) {
    if (!Writable(context, i) || text == nullptr || *text == '\0')
        return 0;
    SentenceItem &item = ItemAt(context, i);
    const std::size_t old = strnlen(item.text, kTextLimit);
    const std::size_t add = std::strlen(text);
    if (old + add >= kTextLimit)
        return 0;
    std::size_t at = 0;
    // A leading '@' stays in front of the prefix, as does an opening quote or bracket when both
    // the code and the text begin with one.
    if (item.text[0] == '@')
        at = 1;
    else if ((item.code[0] == '"' || item.code[0] == '(') && old > 0 &&
             (item.text[0] == '"' || item.text[0] == '('))
        at = 1;
    std::memmove(item.text + at + add, item.text + at, old - at + 1);
    std::memcpy(item.text + at, text, add);
    // The last character of the prefix is overwritten, so it must be one that may be lost: "de "
    // before "maison#" gives "de", the byte 1 and "maison#".
    item.text[at + add - 1] = '\x01';
    if (item.code[27] == '\\')
        item.code[27] = '0';
    return 1;
}

int PrependWordToGroups(TranslationContext &context, int i, const char *word, std::int16_t paradigm,
                        std::int16_t slot) {
    if (!Writable(context, i) || word == nullptr)
        return 0;
    VariantTable table;
    Load(context, i, table);
    int starts[feframework::kVariantTableParts];
    int n = 0;
    ForEachGroup(table, [&](int k) { starts[n++] = k; });
    if (n == 0)
        table.InsertPart(0, word, paradigm, slot, false);
    for (int g = n - 1; g >= 0; --g) {
        const int k = starts[g];
        // Two literals become one part: the blank goes in first and the word in front of it, so
        // "maison" turns into " maison" and then "de maison". An empty part gets no blank.
        if (paradigm == kLiteral && table.parts[k].paradigm == kLiteral) {
            if (table.parts[k].text[0] != '\0')
                table.InsertPartText(k, " ", 0);
            table.InsertPartText(k, word, 0);
        } else {
            PrependPart(table, k, word, paradigm, slot);
        }
    }
    return StoreBack(context, i, table);
}

namespace {

// Adds a part at the front or the end of every group of alternatives of item i; a table
// without groups takes it as its first part.
int AddPartToEveryGroup(TranslationContext &context, int i, const char *text, std::int16_t paradigm,
                        std::int16_t slot, bool atEnd) {
    if (!Writable(context, i) || text == nullptr ||
        (*text == '\0' && (paradigm == 0 || paradigm == kLiteral)))
        return 0;
    VariantTable table;
    Load(context, i, table);
    int starts[feframework::kVariantTableParts];
    int n = 0;
    ForEachGroup(table, [&](int k) { starts[n++] = k; });
    if (n == 0)
        table.InsertPart(0, text, paradigm, slot, false);
    // From the last group back, so that the part numbers of the earlier groups stay.
    for (int g = n - 1; g >= 0; --g) {
        if (atEnd)
            table.InsertAfterGroup(starts[g], text, paradigm, slot);
        else
            PrependPart(table, starts[g], text, paradigm, slot);
    }
    return StoreBack(context, i, table);
}

} // namespace

int PrependPartToGroups(TranslationContext &context, int i, const char *text, std::int16_t paradigm,
                        std::int16_t slot) {
    return AddPartToEveryGroup(context, i, text, paradigm, slot, false);
}

int AppendPartToGroups(TranslationContext &context, int i, const char *text, std::int16_t paradigm,
                       std::int16_t slot) {
    return AddPartToEveryGroup(context, i, text, paradigm, slot, true);
}

int HasInnerComma(const char *text) {
    // The last character does not count: "a,b" has an inner comma, "ab," has none.
    const std::size_t n = text == nullptr ? 0 : std::strlen(text);
    return n > 1 && std::memchr(text, ',', n - 1) != nullptr ? 1 : 0;
}

int KeepGroupsWithAnyMarker(TranslationContext &context, int i, const char *markers, int flag) {
    if (!Writable(context, i) || markers == nullptr)
        return 0;
    // Item i is checked before the edit, because with flag 0 a marker that no group holds would
    // name every group for deletion.
    VariantTable first;
    Load(context, i, first);
    bool any = false;
    ForEachGroup(first, [&](int k) { any = any || first.HasAnyMarker(k, markers) != 0; });
    if (!any)
        return 0;
    return OnItemAndPartner(context, i, [&](int item) {
        VariantTable table;
        Load(context, item, table);
        DeleteGroupsWhere(table, [&](int k) {
            if (table.HasAnyMarker(k, markers) != 0)
                return false;
            // A group that has only other markers goes in either case; a group without markers
            // stays when the flag is set.
            return flag == 0 || table.GroupMarkers(k, false)[0] != '\0';
        });
        StoreBack(context, item, table);
        return 1;
    });
}

int DropMarkedGroups(TranslationContext &context, int i) {
    if (!Writable(context, i))
        return 0;
    return OnItemAndPartner(context, i, [&](int item) {
        VariantTable table;
        Load(context, item, table);
        const int deleted = DeleteGroupsWhere(
            table, [&](int k) { return table.GroupMarkers(k, false)[0] != '\0'; });
        StoreBack(context, item, table);
        return deleted > 0 ? 1 : 0;
    });
}

int SelectMarkedGroup(TranslationContext &context, int i, char marker, int drop, int *out) {
    if (!Writable(context, i) || marker == '\0' || !TextHolds(context, i, marker))
        return 0;
    VariantTable first;
    Load(context, i, first);
    bool any = false;
    ForEachGroup(first, [&](int k) { any = any || first.HasMarker(k, marker) != 0; });
    if (!any)
        return 0;
    OnItemAndPartner(context, i, [&](int item) {
        VariantTable table;
        Load(context, item, table);
        // Without drop the marker is only removed and all groups stay.
        if (drop != 0)
            DeleteGroupsWhere(table, [&](int k) { return table.HasMarker(k, marker) == 0; });
        ForEachGroup(table, [&](int k) { table.RemoveMarker(k, marker); });
        StoreBack(context, item, table);
        return 1;
    });
    if (out != nullptr)
        *out = 1;
    return 1;
}

// The result runs opposite to SelectMarkedGroup: 1 means that nothing was filtered, an unusable
// item included, and 0 that the edit ran. Mode 1 keeps the marked groups, any other mode the
// unmarked ones.
int FilterGroupsByMarker(TranslationContext &context, int mode, char marker, int i) {
    if (!Writable(context, i) || !TextHolds(context, i, marker))
        return 1;
    VariantTable first;
    Load(context, i, first);
    bool any = false;
    ForEachGroup(first, [&](int k) { any = any || first.HasMarker(k, marker) != 0; });
    if (!any)
        return 1;
    OnItemAndPartner(context, i, [&](int item) {
        VariantTable table;
        Load(context, item, table);
        if (mode == 1) {
            DeleteGroupsWhere(table, [&](int k) { return table.HasMarker(k, marker) == 0; });
            ForEachGroup(table, [&](int k) { table.RemoveMarker(k, marker); });
        } else {
            DeleteGroupsWhere(table, [&](int k) { return table.HasMarker(k, marker) != 0; });
            // The last group is never deleted: it only loses the marker.
            ForEachGroup(table, [&](int k) { table.RemoveMarker(k, marker); });
        }
        StoreBack(context, item, table);
        return 1;
    });
    return 0;
}

int AdjustGroupFormCodes(TranslationContext &context, int i, int offset) {
    if (!Writable(context, i))
        return 0;
    VariantTable table;
    Load(context, i, table);
    ForEachGroup(table, [&](int k) {
        const int last = table.GroupLastPart(k);
        for (int p = k; p <= last; ++p) {
            auto &part = table.parts[p];
            if (IsVerbParadigm(part.paradigm) == 0 && IsAdjectiveParadigm(part.paradigm) == 0)
                continue;
            // With an offset of 3, 100 becomes 5, 1100 becomes 1005 and 7 becomes 10. Only the
            // first verb or adjective part of a group is adjusted.
            if (part.formCode == 100)
                part.formCode = static_cast<std::int16_t>(offset + 2);
            else if (part.formCode == 1100)
                part.formCode = static_cast<std::int16_t>(offset + 1002);
            else
                part.formCode = static_cast<std::int16_t>(part.formCode + offset);
            break;
        }
    });
    return StoreBack(context, i, table);
}

int FilterItemGroupsByParadigm(TranslationContext &context, int i, std::int16_t low,
                               std::int16_t high, int keep) {
    if (!Writable(context, i))
        return 0;
    VariantTable table;
    Load(context, i, table);
    bool any = false;
    ForEachGroup(table, [&](int k) { any = any || GroupHasParadigm(table, k, low, high); });
    if (!any)
        return 0;
    // With keep set the groups without a matching paradigm go, else those with one. The result is
    // 1 whenever a group matched, even if none was deleted, and the partner item is not touched.
    const int deleted = DeleteGroupsWhere(
        table, [&](int k) { return GroupHasParadigm(table, k, low, high) != (keep != 0); });
    if (deleted > 0)
        StoreBack(context, i, table);
    return 1;
}

// Position p counts from 1. For i = 5, offset 1 and window 3, direction 1 tests items 4, 3 and 2,
// and any other direction 6, 7 and 8; the result is the first item that fits, or 0.
int FindNeighbourByFeature(TranslationContext &context, int i, int offset, int window,
                           int direction, int p, const char *set) {
    if (set == nullptr || p < 1 || p > feframework::kCodeAreaSize ||
        context.sentenceItems == nullptr)
        return 0;
    const int count = context.itemCount;
    const auto holds = [&](int k) {
        const char c = ItemAt(context, k).code[p - 1];
        // strchr also finds the terminator of the set, so a NUL in the code must be excluded
        // first.
        return c != '\0' && std::strchr(set, c) != nullptr;
    };
    if (direction == 1) {
        for (int k = i - offset; k >= i - window; --k) {
            // The clause's start item itself is not tested.
            if (k < 1 || k <= context.clause.clauseStartItem)
                return 0;
            if (holds(k))
                return k;
        }
        return 0;
    }
    // Without a sentence mark in the window the last item is tested too.
    int limit = count + 1;
    // The scan begins at i itself, so with an offset of 0 or more a mark at i leaves nothing to
    // find. It ends at i + window - 1, so an item at i + window is tested for the feature even if
    // it is a mark.
    for (int k = i; k <= i + window - 1 && k <= count; ++k) {
        if (k >= 1 && std::strchr("!?.:;", ItemAt(context, k).code[0]) != nullptr &&
            ItemAt(context, k).code[0] != '\0') {
            limit = k;
            break;
        }
    }
    for (int k = i + offset; k <= i + window; ++k) {
        if (k > count || k >= limit)
            return 0;
        if (k >= 1 && holds(k))
            return k;
    }
    return 0;
}

} // namespace efxlat
