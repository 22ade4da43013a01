#include "wordclass/wordclass_standins.h"

#include "frame/clause_state.h"
#include "frame/item_operations.h"

namespace efxlat {

namespace {

void CommitUnchanged(TranslationContext &context, int i) {
    if (IsValidItemIndex(context, i) != 0)
        CommitItem(context, (*context.sentenceItems)[static_cast<std::size_t>(i)].code, i, i);
}

} // namespace

void HandleClassJ(TranslationContext &context, int *i, std::int16_t *, char *, int,
                  std::int16_t *) {
    CommitUnchanged(context, *i);
}
void HandleNounClass7(TranslationContext &context, int *i) {
    // The item becomes a plain noun and is dispatched again.
    if (IsValidItemIndex(context, *i) != 0)
        (*context.sentenceItems)[static_cast<std::size_t>(*i)].code[1] = '0';
    --*i;
}
void HandleNounItem(TranslationContext &, int, int) {}
void HandleClassAF(TranslationContext &context, int i, int, int, char *, std::int16_t *) {
    CommitUnchanged(context, i);
}

} // namespace efxlat
