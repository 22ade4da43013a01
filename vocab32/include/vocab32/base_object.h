// The root of the utility classes: every object that a container releases is deleted
// through its virtual destructor. The class is the one the Russian pair shares.
#pragma once

#include "tvcommon/base_object.h"

namespace vocab32 {

using CBaseObject = tvcommon::CBaseObject;

} // namespace vocab32
