/*
 * Hands items to CommitItem under the code they already hold; every handler but the empty comma
 * rule goes through CommitUnchanged and so shares its index check.
 */
#include "wordclass/wordclass_standins.h"

#include "frame/clause_state.h"
#include "frame/item_operations.h"
#include "wordclass/class_g.h"

namespace efxlat {

namespace {

void CommitUnchanged(TranslationContext &context, int i) {
    // Must precede the subscript, since the cast would turn an i of -1 into the largest size_t; a
    // failing index is skipped silently.
    if (IsValidItemIndex(context, i) != 0)
        CommitItem(context, (*context.sentenceItems)[static_cast<std::size_t>(i)].code, i, i);
}

} // namespace

void HandleInfinitiveParticle(TranslationContext &context, int *i, std::int16_t *) {
    CommitUnchanged(context, *i);
}
void HandleClassC(TranslationContext &context, int i, int) {
    CommitUnchanged(context, i);
}
void HandleClassD(TranslationContext &context, int i, int) {
    CommitUnchanged(context, i);
}
void HandleClassE(TranslationContext &context, int i, int, std::int16_t *) {
    CommitUnchanged(context, i);
}
// The commit reads the item's code after KeepGVerbReading returns, so a code changed there is the
// one committed.
void ClassGMainDecision(TranslationContext &context, int *i, char *openerClass, std::int16_t *) {
    KeepGVerbReading(context, *i, openerClass);
    CommitUnchanged(context, *i);
}
void HandleClassM(TranslationContext &context, int i, std::int16_t *, char *) {
    CommitUnchanged(context, i);
}
void HandleReflexivePronoun(TranslationContext &context, int i) {
    CommitUnchanged(context, i);
}
void HandleClassP(TranslationContext &context, int i, std::int16_t *) {
    CommitUnchanged(context, i);
}
void HandleClassS(TranslationContext &context, int i) {
    CommitUnchanged(context, i);
}
// Commits nothing, unlike the handlers above.
void CommaBeforeGRule(TranslationContext &, int, int, char *) {}

} // namespace efxlat
