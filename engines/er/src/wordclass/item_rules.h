// The shape of the handlers' rule tables: first-match rows of (condition,
// action) over an ItemView, the handled item i and its neighbours.
#pragma once

#include "translation_context.h"
#include "wordclass/clause_workspace.h"
#include "wordclass/text_operations.h"

#include "wordclass/char_sets.h"

#include "rupair/strings.h"

#include <cstdint>
#include <cstring>

namespace erxlat {

struct ItemView {
    TranslationContext &context;
    int i = 0;
    int s = 0;                            // the item that closed the previous clause
    std::int16_t *lastVerbItem = nullptr; // when the handler receives it

    unsigned char C(int k, int p) const { return CodeAt(context, k, p); }
    unsigned char X(int p) const { return C(i, p); }
    unsigned char Next(int p) const { return C(i + 1, p); }
    unsigned char Prev(int p) const { return C(i - 1, p); }
    unsigned char At(int offset, int p) const { return C(i + offset, p); }
    int V() const { return lastVerbItem != nullptr ? *lastVerbItem : 0; }
    unsigned char Vc(int p) const { return C(V(), p); }
    void Set(int k, int p, unsigned char c) const { SetCodeAt(context, k, p, c); }
    // Positions 0.. of item k := the template's characters.
    void Template(int k, const char *code) const {
        if (SentenceItem *item = WritableItem(context, k))
            std::memcpy(item->code, code, std::strlen(code));
    }
    // The word as the item's only, fixed translation.
    void Fixed(int k, const char *word) const {
        SetItemTranslation(context, k, kFixedTextParadigm, 0, word);
    }
    // The literal replaces the text; the pairs stay.
    void Text(int k, const char *text) const {
        if (SentenceItem *item = WritableItem(context, k))
            rupair::CopyString(text, item->text, kItemTextLength);
    }
    bool TextIs(int k, const char *text) const {
        return std::strcmp(TextOf(context, k), text) == 0;
    }
    void CommitX() const { CommitItem(context, ReadItem(context, i).code, i, i); }
};

struct ItemRule {
    bool (*when)(const ItemView &);
    void (*then)(ItemView &);
};

// Applies the first row whose condition holds and answers its number
// (1-based); 0 when none holds.
template <std::size_t N> int ApplyFirstRule(ItemView &view, const ItemRule (&rules)[N]) {
    for (std::size_t k = 0; k < N; ++k) {
        if (rules[k].when(view)) {
            rules[k].then(view);
            return static_cast<int>(k + 1);
        }
    }
    return 0;
}

} // namespace erxlat

#define RULE_IF(...)                                                                               \
    []([[maybe_unused]] const ::erxlat::ItemView &v) -> bool { return __VA_ARGS__; }
#define RULE_DO(...) []([[maybe_unused]] ::erxlat::ItemView &v) { __VA_ARGS__; }
