// The version of the handheld's system, as the libraries ask for it.
#pragma once

#include "platform/export.h"

namespace platform {

// The system's major and minor version: the device runs version 3.0. False when the query
// fails, and then nothing is stored.
TV_EXPORT bool QuerySystemVersion(int &major, int &minor);

} // namespace platform
