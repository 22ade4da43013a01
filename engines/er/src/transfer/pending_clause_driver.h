// Operations the clause transfer driver calls that are built elsewhere in
// this folder; declared here until their own headers are on the main line.
#pragma once

#include "transfer/clause_tail.h"
#include "transfer/pending_clause_tail.h"
#include "transfer/transfer_operations.h"

namespace erxlat {

struct TranslationContext;

// Moves to verb_form_transfer.h.
int TransferVerbForm(TranslationContext &context, int firstGroup, int lastGroup, int endItem);

} // namespace erxlat
