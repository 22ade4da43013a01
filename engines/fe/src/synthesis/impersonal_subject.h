// The English subject of a French impersonal construction: "there" with a form of be, "it"
// with "that", or the logical subject moved into the subject's place. Groups are 1-based
// GroupTable numbers.
#pragma once

#include "feframework/word_items.h"

#include <cstdint>
#include <memory>

namespace fexlat {

struct TranslationContext;

// Renders the formal subject group's head for the verb group and the logical subject group
// (0 for none), with the given rendering of the head (null: "@"), which it takes over. The
// head, or the logical subject's item when that now stands as the subject.
std::int16_t RenderGroupWithVariant(TranslationContext &context, std::int16_t subjectGroup,
                                    std::int16_t verbGroup, std::int16_t logicalGroup,
                                    std::unique_ptr<feframework::VariantPart> rendering);

} // namespace fexlat
