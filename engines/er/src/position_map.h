// Moved to the support library, which the Russian pair shares.
#pragma once

#include "ersupport/position_map.h"
