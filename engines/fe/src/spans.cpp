// The driver's two passes over the position map: the words' spans after the tokeniser, and
// the spans' tags and the items' span ids after the items are filled.
#include "stages.h"

#include "feframework/position_map.h"

namespace fexlat {

void RegisterTermSpans(TranslationContext &context) {
    feframework::RegisterTermSpans(*context.positionMap, context.lexColl.get());
}

void BindSentenceItems(TranslationContext &context) {
    feframework::BindSentenceItems(*context.positionMap, context.lexColl.get(),
                                   context.itemArea.get(), context.itemCount);
}

} // namespace fexlat
