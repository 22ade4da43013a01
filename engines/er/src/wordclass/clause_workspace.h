// The clause workspace of the word-class rules: the sequence of committed
// entries of the current clause, where its sub-clauses begin, the verbs and
// deferred words met so far and the few marks the handlers leave for each
// other. The clause stage reads it at every clause end and empties it.
#pragma once

#include "rupair_names.h"

#include <array>
#include <cstdint>

namespace erxlat {

struct TranslationContext;

inline constexpr int kSequenceCapacity = 250;   // entries 1..250
inline constexpr int kClauseStartCapacity = 30; // entries 0..30
inline constexpr int kEntryListCapacity = 30;   // verb and deferred entries 1..30
inline constexpr int kGroupStackCapacity = 101; // groups 1..101, entry 0 the clause boundary

// Sequence positions of verbs or deferred words, entries 1..count.
struct EntryList {
    std::int16_t count = 0;
    std::array<std::int16_t, kEntryListCapacity + 1> entries{};
};

// The groups of the clause being transferred; the walk keeps entry 0 of
// `last` on the item that closed the previous clause.
struct GroupStack {
    std::int16_t top = 0;
    std::array<std::int16_t, kGroupStackCapacity + 1> lead{};
    std::array<std::int16_t, kGroupStackCapacity + 1> last{};
};

struct ClauseWorkspace {
    // Per entry: the item the entry stands for and the item holding its code.
    std::array<std::int16_t, kSequenceCapacity + 1> sequenceLead{};
    std::array<std::int16_t, kSequenceCapacity + 1> sequenceItem{};
    std::int16_t sequenceLength = 0;
    std::array<std::int16_t, kClauseStartCapacity + 1> clauseStarts{};
    std::int16_t clauseCount = 0;
    std::int16_t clauseStart = 0;
    EntryList verbEntries;
    EntryList deferredEntries;
    std::int16_t lastVerbItem = 0;
    char gResolvedClass = '0';
    std::int16_t coordinatedWordItem = 0;
    std::int16_t endBoundary = 0;
    GroupStack groupStack;
    // What the rules of the -ing words keep from one word to the next: the
    // clause start they read, the verb after and the governing item before
    // the word, and the code a joined verb is built in.
    std::int16_t gClauseStart = 0;
    std::int16_t gNextItem = 0;
    std::int16_t gPrevItem = 0;
    std::array<char, kCodeLength + 1> gVerbCode{};
};

// Items of the chunk. Every read goes through ReadItem: item 0 is the
// sentinel, items 1..count are the chunk's words, any other number reads as an
// empty item (class byte 0, empty text, no pairs) whatever the array holds
// there from an earlier chunk. Writes go through WritableItem, which answers
// null outside 1..count.
std::int16_t ChunkItemCount(const TranslationContext &context);
bool InChunk(const TranslationContext &context, int k);
const SentenceItem &ReadItem(const TranslationContext &context, int k);
SentenceItem *WritableItem(TranslationContext &context, int k);
// Position p of item k's CodeString as an unsigned byte (0 past the code).
unsigned char CodeAt(const TranslationContext &context, int k, int p);
// Writes position p of item k when k is an item of the chunk.
void SetCodeAt(TranslationContext &context, int k, int p, unsigned char c);
const char *TextOf(const TranslationContext &context, int k);

// Appends (lead, item) to the clause sequence and lays the first
// min(strlen(code), 30) characters of code over item's CodeString; nothing at
// all once the sequence holds 250 entries.
void CommitItem(TranslationContext &context, const char *code, int lead, int item);
// Opens a sub-clause at the next sequence position and clears the marks of
// the previous one.
void OpenClause(TranslationContext &context, std::int16_t &clauseCount, char &resolvedClass,
                std::int16_t &markItem);
// 1 when the item's class letter is one of ".:;?!" or the item is one past
// the chunk's last item.
int IsClauseEnd(const TranslationContext &context, int item);

// Records a sequence position in a verb or deferred list; the count stops at
// the capacity, so a 31st entry is neither stored nor counted.
void AppendEntry(EntryList &list, int sequencePosition);
// The item of verb entry k (the nearest recorded entry past the capacity), 0
// when there is none.
std::int16_t VerbEntryItem(const TranslationContext &context, int k);
// The item of the latest verb entry of the clause, 0 when the clause has none.
std::int16_t LatestVerbItem(const TranslationContext &context);
// Drops the latest count entries of the sequence; the length never goes
// below 0.
void DropLatestEntries(TranslationContext &context, int count);

// The per-chunk reset that the walk makes before the first item; also sets
// the sentinel item 0 and the end boundary.
void ResetClauseWorkspace(TranslationContext &context);
// What the clause transfer empties at its end.
void ClearClauseCounters(TranslationContext &context);

} // namespace erxlat
