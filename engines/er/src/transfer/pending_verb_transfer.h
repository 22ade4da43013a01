// Operations of the clause transfer that the verb-form transfer calls and
// that are built elsewhere in this round; until then they live in
// pending_verb_transfer_stub.cpp, those it shares with the clause tail in
// pending_clause_tail_stub.cpp.
#pragma once

#include <cstdint>

namespace erxlat {

struct TranslationContext;

// Moves to agreement_lookup.h.
// Person, number, agreement letter, kind, agreement digit and case-number
// form code of a subject item.
void GetAgreementFeatures(TranslationContext &context, int item, char &person, char &number,
                          char &letter, char &kind, char &digit, std::int16_t &form);

// Moves to transfer_operations.h.
// The case and preposition a 30-character verb code asks of group g.
void GetGovernmentOfVerbCode(TranslationContext &context, const char *code, std::int16_t &caseNo,
                             char *text, int g);
// Moves to transfer_operations.h.
// The case and preposition that the item of group g - 1 (a gerund or
// participle) asks by its position 8; may put "не " before it.
void GetGovernmentAtPos8(TranslationContext &context, int g, std::int16_t &caseNo, char *text,
                         std::int16_t &flag);
// Moves to transfer_operations.h.
// The same for a noun governor by its position 7.
void GetGovernmentAtPos7(TranslationContext &context, int g, std::int16_t &caseNo, char *text,
                         std::int16_t &flag);
// Moves to transfer_operations.h.
// The same for an 'e' governor by its position 17.
void GetGovernmentAtPos17(TranslationContext &context, int g, std::int16_t &caseNo, char *text);
// Moves to transfer_operations.h.
// The case digit of the preposition before group g; the negation of a
// governor past bound.
void GetCaseDigitAndNegation(TranslationContext &context, int g, int bound, std::int16_t &value);
// Moves to transfer_operations.h.
// "чтобы", "что" or "<word>, что" before group g (h the verb group).
void InsertSubordinatingWord(TranslationContext &context, unsigned char marker, int g, int h);
// Moves to transfer_operations.h.
// The word in front of the first item of group g.
void InsertGroupWord(TranslationContext &context, int g, const char *word);
// Moves to transfer_operations.h.
// The item's text without its last character (at most 20) into word; the
// item becomes "@#".
void TakeItemText(TranslationContext &context, int item, char *word);
// Moves to transfer_operations.h.
// A function word of class '0' at group g becomes a preposition or adverb.
void SetParticleClass(TranslationContext &context, int g, std::int16_t &flag);
// Moves to transfer_operations.h.
// The rules of an adverb item i by its position 3; j the verb item or 0.
void ApplyAdverbParticleRules(TranslationContext &context, int i, int j);
// Moves to transfer_operations.h.
// How the infinitive of group g links to the word before it.
void LinkInfinitiveToGovernor(TranslationContext &context, int g, int bound, std::int16_t &stop,
                              char mode, std::int16_t &flag);
// Moves to transfer_operations.h.
// 1 for a personal noun ('n', position 6 'p' or 'i') or pronoun ('m',
// position 1 not '3', position 6 'p').
int IsMarkedNounOrPronoun(TranslationContext &context, int item);

} // namespace erxlat
