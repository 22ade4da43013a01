/*
 * Gives the word-class rules bounded access to the items of the chunk and keeps the position lists
 * of the current clause. ResetClauseWorkspace has to run first, since it sets the sentinel, the
 * first clause start and the end boundary that the other functions rely on. CommitItem then
 * appends to the sequence, and the clause starts, verb entries and deferred entries all refer to
 * positions in it. ClearClauseCounters empties the lists between clauses but keeps what holds for
 * the whole chunk.
 */
#include "wordclass/clause_workspace.h"

#include "translation_context.h"

#include "code_positions.h"
#include "rupair/strings.h"

#include <algorithm>
#include <cstring>

namespace erxlat {

namespace {

// What any number outside the sentinel and the chunk's items reads as.
const SentenceItem kEmptyItem{};

constexpr char kClauseEndClasses[] = ".:;?!";

} // namespace

std::int16_t ChunkItemCount(const TranslationContext &context) {
    // A count of 0 makes InChunk false for every number, so without an array nothing is writable.
    if (!context.itemArray)
        return 0;
    return std::clamp<std::int16_t>(context.itemCount, 0, kMaxItems);
}

bool InChunk(const TranslationContext &context, int k) {
    return k >= 1 && k <= ChunkItemCount(context);
}

const SentenceItem &ReadItem(const TranslationContext &context, int k) {
    if (!context.itemArray)
        return kEmptyItem;
    // The sentinel can be read although InChunk rejects it. The reference points to the live item,
    // so later writes show through it.
    if (k == 0 || InChunk(context, k))
        return (*context.itemArray)[static_cast<std::size_t>(k)];
    return kEmptyItem;
}

SentenceItem *WritableItem(TranslationContext &context, int k) {
    // Item 0 is refused, which keeps the rules from altering the sentinel; only the reset writes
    // it, directly.
    if (!InChunk(context, k))
        return nullptr;
    return &(*context.itemArray)[static_cast<std::size_t>(k)];
}

unsigned char CodeAt(const TranslationContext &context, int k, int p) {
    if (p < 0 || p >= kCodeLength)
        return 0;
    return static_cast<unsigned char>(ReadItem(context, k).code[p]);
}

void SetCodeAt(TranslationContext &context, int k, int p, unsigned char c) {
    SentenceItem *item = WritableItem(context, k);
    if (item != nullptr && p >= 0 && p < kCodeLength)
        item->code[p] = static_cast<char>(c);
}

const char *TextOf(const TranslationContext &context, int k) {
    return ReadItem(context, k).text;
}

void CommitItem(TranslationContext &context, const char *code, int lead, int item) {
    ClauseWorkspace &ws = context.clause;
    // A null or empty code still adds an entry but leaves the item's code alone.
    const std::size_t length = code == nullptr ? 0 : ::strnlen(code, kCodeLength);
    if (ws.sequenceLength >= kSequenceCapacity)
        return;
    ++ws.sequenceLength;
    ws.sequenceLead[static_cast<std::size_t>(ws.sequenceLength)] = static_cast<std::int16_t>(lead);
    ws.sequenceItem[static_cast<std::size_t>(ws.sequenceLength)] = static_cast<std::int16_t>(item);
    SentenceItem *target = WritableItem(context, item);
    // The source may be the item's own code, hence memmove. No terminator is copied: a code of
    // three characters replaces positions 0 to 2 and leaves the rest standing.
    if (target != nullptr && length > 0)
        std::memmove(target->code, code, length);
}

void OpenClause(TranslationContext &context, std::int16_t &clauseCount, char &resolvedClass,
                std::int16_t &markItem) {
    ClauseWorkspace &ws = context.clause;
    // With 7 entries committed, the new sub-clause starts at 8. When the list is full no start is
    // stored, yet the marks are still cleared.
    if (clauseCount < kClauseStartCapacity) {
        ++clauseCount;
        ws.clauseStarts[static_cast<std::size_t>(clauseCount)] =
            static_cast<std::int16_t>(ws.sequenceLength + 1);
    }
    resolvedClass = '0';
    markItem = 0;
}

int IsClauseEnd(const TranslationContext &context, int item) {
    // The boundary lies past the last item, where there is no class letter to test, so it is
    // compared by number.
    if (item == context.clause.endBoundary)
        return 1;
    return rupair::CharPos(CodeAt(context, item, kCodeClass), kClauseEndClasses) != 0 ? 1 : 0;
}

void AppendEntry(EntryList &list, int sequencePosition) {
    if (list.count >= kEntryListCapacity)
        return;
    ++list.count;
    list.entries[static_cast<std::size_t>(list.count)] =
        static_cast<std::int16_t>(sequencePosition);
}

std::int16_t VerbEntryItem(const TranslationContext &context, int k) {
    const ClauseWorkspace &ws = context.clause;
    if (k < 1 || ws.verbEntries.count < 1)
        return 0;
    // A k past the end gives the last entry: with 4 verbs, k = 9 reads entry 4.
    k = std::min<int>({k, ws.verbEntries.count, kEntryListCapacity});
    const int position = ws.verbEntries.entries[static_cast<std::size_t>(k)];
    if (position < 1 || position > kSequenceCapacity)
        return 0;
    return ws.sequenceItem[static_cast<std::size_t>(position)];
}

std::int16_t LatestVerbItem(const TranslationContext &context) {
    return VerbEntryItem(context, context.clause.verbEntries.count);
}

void DropLatestEntries(TranslationContext &context, int count) {
    ClauseWorkspace &ws = context.clause;
    // Only the length changes. The next commit writes over the dropped entries, and the verb,
    // deferred and clause-start lists are not touched.
    ws.sequenceLength = static_cast<std::int16_t>(std::max(0, ws.sequenceLength - count));
}

void ResetClauseWorkspace(TranslationContext &context) {
    ClauseWorkspace &ws = context.clause;
    ws.groupStack.top = 0;
    ws.clauseStart = 0;
    ws.deferredEntries.count = 0;
    ws.clauseCount = 0;
    ws.sequenceLength = 0;
    ws.clauseStarts[0] = 1;
    ws.groupStack.last[0] = 0;
    if (context.itemArray) {
        // The sentinel: rules that look one item back from item 1 see '0'
        // everywhere and no translation.
        SentenceItem &sentinel = (*context.itemArray)[0];
        // Emptying comes before the fill, as it clears the code along with the other fields.
        sentinel = SentenceItem{};
        std::memset(sentinel.code, '0', kCodeLength);
    }
    ws.verbEntries.count = 0;
    ws.lastVerbItem = 0;
    ws.gResolvedClass = '0';
    ws.coordinatedWordItem = 0;
    // Without an array this is 1, so item 1 already counts as the clause end.
    ws.endBoundary = static_cast<std::int16_t>(ChunkItemCount(context) + 1);
}

// Leaves clauseStarts[0], the sentinel and endBoundary in place. OpenClause raises the count
// before it stores, so entry 0 keeps its 1 for the next clause.
void ClearClauseCounters(TranslationContext &context) {
    ClauseWorkspace &ws = context.clause;
    ws.deferredEntries.count = 0;
    ws.sequenceLength = 0;
    ws.groupStack.top = 0;
    ws.lastVerbItem = 0;
    ws.clauseCount = 0;
    ws.verbEntries.count = 0;
}

} // namespace erxlat
