// Small shared pieces of the boundary validation and the clause analysis: group ends and
// starts, membership in the workspace's position sets, a conjunct list that frees itself,
// and the trial copy of an item that can be put back.
#pragma once

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "fe_context.h"
#include "readings.h"
#include "syntax/coordination.h"
#include "syntax/rule_helpers.h"

#include "feframework/word_items.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace fexlat::clauses::support {

inline std::int16_t End(const TranslationContext &context, std::int16_t g) {
    return EndOfGroup(context, g);
}
inline std::int16_t Start(const TranslationContext &context, std::int16_t g) {
    return StartOfGroup(context, g);
}
inline std::int16_t Grp(TranslationContext &context, std::int16_t x) {
    return x >= 1 ? GroupOfItem(context, x) : std::int16_t{0};
}
inline bool Has(TranslationContext &context, std::int16_t x, Reading r) {
    return syntax::Has(context, x, r);
}
// Whether the item has a variant with the marker, and keeping or dropping those variants
// (nothing changes when it has none).
inline bool Has(TranslationContext &context, std::int16_t x, const char *marker) {
    const feframework::Term *term = ItemAt(context, x);
    return term != nullptr && term->FindVariantWithMarker(marker) != 0;
}
inline void Keep(TranslationContext &context, std::int16_t x, const char *marker) {
    if (feframework::Term *term = ItemAt(context, x); term != nullptr && Has(context, x, marker))
        term->KeepVariantsWithMarker(marker);
}
inline void Drop(TranslationContext &context, std::int16_t x, const char *marker) {
    if (feframework::Term *term = ItemAt(context, x); term != nullptr && Has(context, x, marker))
        term->DropVariantsWithMarker(marker);
}
inline unsigned char Cls(const TranslationContext &context, std::int16_t x) {
    return Code(context, x, 0);
}
inline bool In(const PositionSet &set, std::int16_t x) {
    return SetFind(set, x) >= 0;
}
// Removes the item from the set when it holds it.
inline void Leave(PositionSet &set, std::int16_t x) {
    SetRemoveAt(set, SetFind(set, x));
}
inline std::int16_t Min16(std::int16_t a, std::int16_t b) {
    return a < b ? a : b;
}
inline std::int16_t Max16(std::int16_t a, std::int16_t b) {
    return a > b ? a : b;
}

// A conjunct list that is deleted when it goes out of scope.
class Conjuncts {
public:
    Conjuncts(TranslationContext &context, std::int16_t item, std::int16_t from, std::int16_t to,
              std::int16_t flag)
        : context_(context), list_(CollectConjuncts(context, item, from, to, flag)) {}
    Conjuncts(const Conjuncts &) = delete;
    Conjuncts &operator=(const Conjuncts &) = delete;
    ~Conjuncts() { DeleteConjunctList(context_, list_); }

    std::int16_t Count() const { return list_ == nullptr ? std::int16_t{0} : list_->GetCount(); }
    // The item of element k (1-based), 0 when there is none.
    std::int16_t ItemOf(std::int16_t k) const {
        if (list_ == nullptr || k < 1 || k > list_->GetCount())
            return 0;
        return P16(context_.lexColl->IndexOf(list_->GetItem(k)) + 1);
    }
    std::int16_t GroupOf(std::int16_t k) const { return Grp(context_, ItemOf(k)); }
    bool Holds(std::int16_t item) const {
        return list_ != nullptr && IsInConjunctList(context_, item, list_) != 0;
    }
    // Removes element k (1-based); the list never owns its Terms.
    void RemoveElement(std::int16_t k) {
        if (list_ != nullptr && k >= 1 && k <= list_->GetCount())
            list_->DetachAt(P16(k - 1));
    }
    void Append(std::int16_t item) {
        if (list_ != nullptr && item >= 1 && item <= context_.lexColl->GetCount())
            list_->Add(context_.lexColl->TermAt(item));
    }

private:
    TranslationContext &context_;
    feframework::CPointerArray *list_;
};

// A copy of the item's Term taken before a trial; Restore puts it back in the item's place
// (the changed Term is deleted), Drop forgets it. Without memory for the copy the trial reading
// stays: Made() tells the caller, which then leaves the item as it is.
class TrialCopy {
public:
    TrialCopy(TranslationContext &context, std::int16_t item) : context_(context), item_(item) {
        if (feframework::Term *term = ItemAt(context, item))
            copy_ = syntax::BackupOf(*term);
    }
    bool Made() const { return copy_ != nullptr; }
    void Restore() {
        if (copy_ != nullptr && context_.lexColl->SetAt(P16(item_ - 1), copy_.get()) != 0)
            copy_.release();
    }
    void Drop() { copy_.reset(); }

private:
    TranslationContext &context_;
    std::int16_t item_;
    std::unique_ptr<feframework::Term> copy_;
};

} // namespace fexlat::clauses::support
