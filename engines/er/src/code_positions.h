// The CodeString positions the engine reads and writes are those of the Russian pair; the
// engine names them as its own.
#pragma once

#include "rupair_names.h"

#include "rupair/code_positions.h"
