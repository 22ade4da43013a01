// Operations of the first half of the clause transfer (agreement lookups,
// government marks, preposition texts) that the rules of this folder call.
#pragma once

#include "transfer/agreement_lookup.h"
#include "transfer/transfer_operations.h"
