// Stand-ins for the word-class handlers and the clause stage until they
// exist: every handler commits its item unchanged, and the clause transfer
// only empties the clause counters, so the words keep their dictionary
// translations.
#include "wordclass/handlers.h"

#include "translation_context.h"
#include "wordclass/clause_workspace.h"

namespace erxlat {

namespace {

void CommitUnchanged(TranslationContext &context, int i) {
    CommitItem(context, ReadItem(context, i).code, i, i);
}

} // namespace

void HandleClassXYZ(TranslationContext &context, std::int16_t &, int i, int) {
    CommitUnchanged(context, i);
}
void HandleClassAF(TranslationContext &context, int i, int, int, char &, std::int16_t &) {
    CommitUnchanged(context, i);
}
void HandleClassJ(TranslationContext &context, std::int16_t &i, std::int16_t &, char &, int,
                  std::int16_t &) {
    CommitUnchanged(context, i);
}
void HandleClassG(TranslationContext &context, std::int16_t &i, char &, int, std::int16_t &) {
    CommitUnchanged(context, i);
}
void HandleFunctionWord(TranslationContext &context, std::int16_t &i, int, char &, std::int16_t &) {
    CommitUnchanged(context, i);
}
void HandleClassE(TranslationContext &context, int i, int, std::int16_t &) {
    CommitUnchanged(context, i);
}
void HandleClassP(TranslationContext &context, int i, std::int16_t &) {
    CommitUnchanged(context, i);
}
void HandleClassC(TranslationContext &context, int i, int) {
    CommitUnchanged(context, i);
}
void HandleClassD(TranslationContext &context, int i, int) {
    CommitUnchanged(context, i);
}
void HandleClassM(TranslationContext &context, int i, std::int16_t &, char &) {
    CommitUnchanged(context, i);
}
void HandleReflexivePronoun(TranslationContext &context, int i) {
    CommitUnchanged(context, i);
}
void HandleNounClass7(TranslationContext &context, std::int16_t &i) {
    CommitUnchanged(context, i);
}
void HandleNounItem(TranslationContext &context, int i, int) {
    CommitUnchanged(context, i);
}
void HandleClassF(TranslationContext &, int) {}
void CommaBeforeGRule(TranslationContext &, int, int, char &) {}
void HandleClassS(TranslationContext &context, int i) {
    CommitUnchanged(context, i);
}
void ApplyClassTRule(TranslationContext &, int) {}

void PrepareClauseGroups(TranslationContext &) {}
void BuildClauseGroups(TranslationContext &, int) {}
void TransferClause(TranslationContext &context, int, int) {
    ClearClauseCounters(context);
}
void FixCaseAfterPreposition(TranslationContext &, int, int) {}

} // namespace erxlat
