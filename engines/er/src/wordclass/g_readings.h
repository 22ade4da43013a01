// The readings of a word in -ing (class 'g') and the view its rules work
// on: the word W, the clause start Sg of the -ing rules, the last verb L0 on
// entry, the verb V after and the governing item P before the word.
#pragma once

#include "wordclass/item_rules.h"

#include <cstdint>

namespace erxlat {

struct GView : ItemView {
    char *resolvedClass = nullptr;
    std::int16_t l0 = 0;          // LastVerbItem when the handler started
    std::int16_t walkTo = 0;      // the position the rules leave the walk on
    std::int16_t newLastVerb = 0; // set when the word becomes the clause's verb

    ClauseWorkspace &Ws() const { return context.clause; }
    int Sg() const { return Ws().gClauseStart; }
    int P() const { return Ws().gPrevItem; }
    int V() const { return Ws().gNextItem; }
    void SetP(int k) const { Ws().gPrevItem = static_cast<std::int16_t>(k); }
    void SetV(int k) const { Ws().gNextItem = static_cast<std::int16_t>(k); }
    int N() const { return ChunkItemCount(context); }
    int B() const { return Ws().endBoundary; }
    void Resolved(char c) const { *resolvedClass = c; }
    char Resolved() const { return *resolvedClass; }
    void Keep(int k, int low, int high) const {
        SelectVariantsByParadigm(context, k, low, high, '1');
    }
    void Drop(int k, int low, int high) const {
        SelectVariantsByParadigm(context, k, low, high, ' ');
    }
};

inline GView &Gv(ItemView &v) {
    return static_cast<GView &>(v);
}
inline const GView &Gv(const ItemView &v) {
    return static_cast<const GView &>(v);
}

void TakeGerundNounReading(GView &v);
void TakeParticipleReading(GView &v);
void TakeNounOrParticipleReading(GView &v);
void TakeVerbalReading(GView &v);
void TakeVerbalReading1(GView &v);
void TakeVerbalReading2(GView &v);
void TakePrepositionalGerundReading(GView &v);
void TakeFiniteVerbReading(GView &v);
void TakeAdverbialParticipleReading(GView &v);

// Tests of the -ing rules.
int HasNounMarks(const TranslationContext &context, int k);
int IsVerbOrSentenceMark(const TranslationContext &context, int k);
int IsPronounAfterVerb1(const TranslationContext &context, int k);
int IsVerbOrPH(const TranslationContext &context, int k);

// Settles a word whose kind has no rule of its own, and commits it.
void RunGeneralGChain(GView &v);

} // namespace erxlat
