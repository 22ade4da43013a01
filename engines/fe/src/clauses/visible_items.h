// The comma that bounds a clause set apart: the last item with a visible translation before
// the bound, and the rendering of that item when it is a comma or a conjunction.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

namespace clauses {

// From the item back to the last item with a visible translation (not past a full stop, nor
// past the bracket or quote that closes an insertion): when that item is punctuation or a
// conjunction and one of its renderings is a plain comma, the comma is its only rendering.
// Nothing changes for an item out of range or when no such item is found.
void AdjustLastVisibleItem(TranslationContext &context, std::int16_t item);

} // namespace clauses
} // namespace fexlat
