// Operations the clause transfer driver calls that are built elsewhere in
// this folder; declared here until their own headers are on the main line.
#pragma once

#include <cstdint>

namespace erxlat {

struct TranslationContext;

// Moves to verb_form_transfer.h.
int TransferVerbForm(TranslationContext &context, int firstGroup, int lastGroup, int endItem);

// Moves to clause_tail.h.
void TransferClauseTail(TranslationContext &context, char *code, std::int16_t &group, int lastGroup,
                        int endItem);

// Moves to transfer_operations.h. The case code (and the preposition text,
// at most 12 characters, empty when none) that a verb code asks of group g.
void GetGovernmentOfVerbCode(TranslationContext &context, const char *code, std::int16_t &caseNo,
                             char *text, int g);

// Moves to transfer_operations.h. word := the item's text without its last
// character (at most 20 characters, empty for "@"); the item's text := "@#".
void TakeItemText(TranslationContext &context, int item, char *word);

// Moves to transfer_operations.h. Puts word in front of the first item of
// group g.
void InsertGroupWord(TranslationContext &context, int g, const char *word);

} // namespace erxlat
