// The small tests and actions of the clause transfer: predicates over the
// codes of the clause's groups, the loading of a segment's verb, the ways a
// following verb is joined or made an infinitive, the subject search, the
// closing of a segment, and the rules that write fixed Russian words.
//
// Group g is entry g of the group stack (1..group count); a group outside
// that range, or whose item lies outside the chunk, fails every test on it.
// Verb k is entry k of the clause's verb list (1..count, at most 60).
#pragma once

#include "transfer/transfer_state.h"

#include <cstdint>

namespace erxlat {

struct TranslationContext;

// Group access for the clause transfer rules.
// Position p of group g's code; 0 for a group that fails.
unsigned char GroupChar(const TranslationContext &context, int g, int p);
// The item of group g when it is a group of the clause, else 0.
std::int16_t GroupHead(const TranslationContext &context, int g);
void SetGroupChar(TranslationContext &context, int g, int p, unsigned char c);
// The current segment slot (1..3) and the slot after it (never past 3).
ClauseLevelState &CurrentSlot(TranslationContext &context);
ClauseLevelState &NextSlot(TranslationContext &context);
int CurrentSlotNumber(const TranslationContext &context);
// The verb list: its count (0..60), the group of verb k (0 outside), and the
// removal of verb k (the later entries move down).
int VerbCount(const TranslationContext &context);
std::int16_t VerbGroupOf(const TranslationContext &context, int k);
void RemoveVerb(TranslationContext &context, int k, std::int16_t &count);
// Position p of the current slot's verb code.
unsigned char VerbCodeChar(TranslationContext &context, int p);

void AdvanceGroup(TranslationContext &context, std::int16_t &group, unsigned char &cls);
int IsSubordinateMark(unsigned char c);
int IsMarkESW(unsigned char c);
int HasCommaOrConjunctionBetween(TranslationContext &context, int low, int high);
int NounVerbNumberMismatch(TranslationContext &context, int group, const char *verbCode);
std::int16_t FindGerundGroup(TranslationContext &context);
int IsVerbLinkGroup(TranslationContext &context, int a);
int IsGovernedByLeftGroup(TranslationContext &context, int a);
int IsConjunctionVerbStart(TranslationContext &context, int a);
void MarkRelativeOpener(TranslationContext &context, int a, std::int16_t &group);
void TakePrepositionalRelative(TranslationContext &context, std::int16_t &cursor);
void JoinNextVerb(TranslationContext &context, std::int16_t &r, std::int16_t &count,
                  std::int16_t &afterVerb);
void MakeDependentInfinitive(TranslationContext &context, int g, int k, std::int16_t &afterVerb,
                             std::int16_t &count);
char ApplyObjectInfinitiveRule(TranslationContext &context, int g, int same, int k,
                               std::int16_t &afterVerb, std::int16_t &count);
void PrepareVerbSlot(TranslationContext &context, int r, std::int16_t &count,
                     std::int16_t &afterVerb);
void MakeImperative(TranslationContext &context, int r, int g);
// True for the form codes MakeImperative gives a verb: 110 the perfective
// imperative, 12 the imperfective one of a negated imperative.
inline bool IsImperativeForm(std::int16_t form) {
    return form == 110 || form == 12;
}
void FindClauseSubject(TranslationContext &context, int from, int downTo, std::int16_t &subject,
                       char mode, char *verbCode, int verbGroup, int verbNumber);
void CloseSegment(TranslationContext &context, int a, int endItem, int clauseStartItem);
void StripPriFromGerunds(TranslationContext &context, int a);
void ApplyExistentialVerbRule(TranslationContext &context, int d, int v, int k, char *verbCode);
void ApplyHaveQuestionRule(TranslationContext &context, int q, int v);
void RenderAsRegret(TranslationContext &context, int a, int k);

} // namespace erxlat
