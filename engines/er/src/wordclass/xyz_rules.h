// What the rule chains of the x/y/z handler look at, and the shape of their
// tables: first-match rows of (condition, outcome), where an outcome is a
// reading, a jump into another chain, or "go on with the next row".
#pragma once

#include "translation_context.h"
#include "wordclass/clause_workspace.h"

#include "wordclass/char_sets.h"

#include <array>
#include <cstdint>
#include <span>

namespace erxlat {

// The word W being handled and its surroundings.
struct XyzView {
    TranslationContext &context;
    std::int16_t &lastVerbItem;
    int w = 0;                                // the word
    int l = 0;                                // its left context item
    int s = 0;                                // the item that closed the previous clause
    std::array<char, kCodeLength + 1> left{}; // L's code when L was chosen

    // Position p of item k; items outside the chunk and the sentinel read as
    // ClauseWorkspace's ReadItem answers them.
    unsigned char C(int k, int p) const { return CodeAt(context, k, p); }
    // Position p of the item `offset` places after W (negative: before).
    unsigned char At(int offset, int p) const { return C(w + offset, p); }
    unsigned char W(int p) const { return C(w, p); }
    unsigned char Next(int p) const { return C(w + 1, p); }
    unsigned char Prev(int p) const { return C(w - 1, p); }
    unsigned char L(int p) const { return static_cast<unsigned char>(left[p]); }
    int V() const { return lastVerbItem; }
    unsigned char Vc(int p) const { return C(lastVerbItem, p); }
    const ClauseWorkspace &Ws() const { return context.clause; }
    int VerbCount() const { return Ws().verbEntries.count; }
    int DeferredCount() const { return Ws().deferredEntries.count; }
    bool NextIsEnd() const { return w + 1 == Ws().endBoundary; }
    bool IsEnd(int k) const { return k == Ws().endBoundary; }
    int N() const { return ChunkItemCount(context); }
    // Sequence position where the current sub-clause begins, and its item.
    int FirstEntryPosition() const {
        return Ws().clauseStarts[static_cast<std::size_t>(Ws().clauseCount)];
    }
    int FirstItem() const { return SequenceItemAt(FirstEntryPosition()); }
    int SequenceItemAt(int position) const {
        if (position < 1 || position > kSequenceCapacity)
            return 0;
        return Ws().sequenceItem[static_cast<std::size_t>(position)];
    }
    int LastVerbEntryPosition() const {
        const EntryList &list = Ws().verbEntries;
        return list.count < 1 ? 0 : list.entries[static_cast<std::size_t>(list.count)];
    }
    int LastDeferredItem() const {
        const EntryList &list = Ws().deferredEntries;
        return list.count < 1 ? 0
                              : SequenceItemAt(list.entries[static_cast<std::size_t>(list.count)]);
    }
    int VerbItem(int k) const { return VerbEntryItem(context, k); }
    // A verb entry of the clause recorded before the current sub-clause.
    bool VerbBeforeClause() const {
        return Ws().clauseCount >= 1 && VerbCount() >= 1 &&
               LastVerbEntryPosition() < FirstEntryPosition();
    }
};

enum class Outcome : std::uint8_t {
    Finite,
    ZFinite,
    NonVerb,
    Coordinated,
    Defer,
    AttributeE,
    AttributeA,
    AttributeOfPrevious, // the class letter of L-1
    Participle,
    MainVerb,
    Done,    // the row's action did all
    NextRow, // the row's action changed W; the next rows still apply
    Chain,   // continue in the row's chain
};

struct XyzRow;
using XyzChain = std::span<const XyzRow>;

struct XyzRow {
    bool (*when)(const XyzView &);
    Outcome (*then)(XyzView &);
    const XyzChain *chain = nullptr; // for Outcome::Chain
};

template <Outcome O> Outcome Always(XyzView &) {
    return O;
}
inline bool Otherwise(const XyzView &) {
    return true;
}

// Runs a first-match chain and applies the reading it ends in.
void RunXyzChain(XyzView &view, XyzChain chain);

// The rule chains of the two word families.
void RunXYChain(XyzView &view);
void RunZChain(XyzView &view);

} // namespace erxlat
