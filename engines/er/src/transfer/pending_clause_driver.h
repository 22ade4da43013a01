// Operations the clause transfer driver calls that are built elsewhere in
// this folder; declared here until their own headers are on the main line.
#pragma once

#include "transfer/clause_tail.h"
#include "transfer/pending_clause_tail.h"

#include <cstdint>

namespace erxlat {

struct TranslationContext;

// Moves to verb_form_transfer.h.
int TransferVerbForm(TranslationContext &context, int firstGroup, int lastGroup, int endItem);

// Moves to transfer_operations.h. word := the item's text without its last
// character (at most 20 characters, empty for "@"); the item's text := "@#".
void TakeItemText(TranslationContext &context, int item, char *word);

// Moves to transfer_operations.h. Puts word in front of the first item of
// group g.
void InsertGroupWord(TranslationContext &context, int g, const char *word);

} // namespace erxlat
