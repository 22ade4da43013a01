// Small queries the syntax rules share: an item's group with its start and end items, a
// reading of an item that may be missing, and the phrase an item stands in.
#pragma once

#include "clauses/clause_workspace.h"
#include "fe_context.h"
#include "readings.h"

#include "feframework/word_items.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

namespace fexlat::syntax {

// The item's group with its start and end items (all 0 when it has none).
struct GroupOf {
    std::int16_t g = 0;
    std::int16_t s = 0;
    std::int16_t h = 0;
};

inline GroupOf GroupFor(TranslationContext &context, std::int16_t x) {
    GroupOf out;
    out.g = clauses::GroupOfItem(context, x);
    if (out.g > 0) {
        out.s = clauses::StartOfGroup(context, out.g);
        out.h = clauses::EndOfGroup(context, out.g);
    }
    return out;
}

// Whether item x (0 or less for none) has the reading.
inline bool Has(TranslationContext &context, std::int16_t x, Reading reading) {
    return x >= 1 && HasReading(context, x, reading) != 0;
}

// The first and last items of the phrase item v stands in; 0 for a position outside the
// list.
inline std::int16_t PhraseStart(const TranslationContext &context, std::int16_t v) {
    return v >= 1 && v <= clauses::kMaxItemPosition
               ? context.clauses.phraseStart[static_cast<std::size_t>(v)]
               : std::int16_t{0};
}

inline std::int16_t PhraseEnd(const TranslationContext &context, std::int16_t v) {
    return v >= 1 && v <= clauses::kMaxItemPosition
               ? context.clauses.phraseEnd[static_cast<std::size_t>(v)]
               : std::int16_t{0};
}

// A copy of the item's Term that can take its place again (CPointerArray::SetAt on the word
// list, so that the restored word keeps its source span); null when memory runs out.
inline std::unique_ptr<feframework::Term> BackupOf(const feframework::Term &term) {
    std::unique_ptr<feframework::Term> copy(new (std::nothrow) feframework::Term(term));
    if (copy == nullptr)
        return nullptr;
    copy->Assign(term);
    copy->dictIndex = term.dictIndex;
    copy->cutKind = term.cutKind;
    copy->nameFlags = term.nameFlags;
    copy->nameInfo = term.nameInfo;
    return copy;
}

} // namespace fexlat::syntax
