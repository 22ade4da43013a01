// What the clause transfer driver calls of the other transfer operations.
#pragma once

#include "transfer/clause_tail.h"
#include "transfer/pending_clause_tail.h"
#include "transfer/transfer_operations.h"
#include "transfer/verb_form_transfer.h"
