// What the verb-form transfer calls of the other transfer operations.
#pragma once

#include "transfer/agreement_lookup.h"
#include "transfer/transfer_operations.h"
