// What the rule chains of the function words (class '0') share: the view of
// the word and its neighbours with the walk's marks, and the small
// operations that turn the word into an item of another class.
#pragma once

#include "wordclass/item_rules.h"

#include <cstdint>

namespace erxlat {

struct FunctionWordView : ItemView {
    std::int16_t *walk = nullptr; // the walk position; rules may move it
    char *resolvedClass = nullptr;
    std::int16_t *coordinatedWordItem = nullptr;
    unsigned char entry28 = '0'; // W.28 and W.29 as they were on entry
    unsigned char entry29 = '0';
    bool committed = false; // the chain handed the word back uncommitted

    int N() const { return ChunkItemCount(context); }
    int B() const { return context.clause.endBoundary; }
    void Keep(int k, int low, int high) const {
        SelectVariantsByParadigm(context, k, low, high, '1');
    }
    void Drop(int k, int low, int high) const {
        SelectVariantsByParadigm(context, k, low, high, ' ');
    }
    void Word(int k, const char *word, std::int16_t paradigm, std::int16_t form) const {
        SetItemTranslation(context, k, paradigm, form, word);
    }
    void Open() const {
        OpenClause(context, context.clause.clauseCount, *resolvedClass, *coordinatedWordItem);
    }
};

inline const FunctionWordView &Fw(const ItemView &v) {
    return static_cast<const FunctionWordView &>(v);
}
inline FunctionWordView &Fw(ItemView &v) {
    return static_cast<FunctionWordView &>(v);
}

// Class letter and kind of the item.
void SetClassCodes(TranslationContext &context, int item, unsigned char classLetter,
                   unsigned char kind);
// Lays the literal and its terminating NUL over the code, ten bytes at most:
// a nine-character literal leaves position 9 NUL, a seven-character one
// position 7, and the positions after the NUL keep what they held.
void SetCodePrefix(TranslationContext &context, int item, const char *literal);
void SetCodeTail(TranslationContext &context, int item, unsigned char c28, unsigned char c29);
void SetFirstParadigm(TranslationContext &context, int item, std::int16_t paradigm);
void SetFirstForm(TranslationContext &context, int item, std::int16_t form);
std::int16_t FirstParadigm(const TranslationContext &context, int item);
std::int16_t FirstForm(const TranslationContext &context, int item);

int RecodeAsQuantifier(TranslationContext &context, int w);
void RecodeAsNoun(TranslationContext &context, int item);
void RecodeAsAdjective(TranslationContext &context, int item);
void RecodeAsAdjectiveOrDeterminer(TranslationContext &context, int item, char mode);
void RecodeAsAdverb(TranslationContext &context, int item);
int IsVerbRB(const TranslationContext &context, int item);

// The chains by kind; each leaves the word for the common end to commit
// unless it sets `committed`.
void RunKindA8(FunctionWordView &v);
void RunKindEF(FunctionWordView &v);
void RunKindR(FunctionWordView &v);
void RunKindS(FunctionWordView &v);
void RunKindT(FunctionWordView &v);
void RunKindQ(FunctionWordView &v);
void RunKindC(FunctionWordView &v);
void RunKindL(FunctionWordView &v);
void RunKindP(FunctionWordView &v);
void RunKind9(FunctionWordView &v);
void RunKindA1(FunctionWordView &v);
void RunKind2(FunctionWordView &v);
void RunKind8(FunctionWordView &v);
void RunKind0(FunctionWordView &v);

} // namespace erxlat
