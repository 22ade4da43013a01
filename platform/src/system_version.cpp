/*
 * Answers the system version query with the fixed numbers 3 and 0, and always returns true.
 */
#include "platform/system_version.h"

namespace platform {

namespace {

constexpr int kSystemMajorVersion = 3;
constexpr int kSystemMinorVersion = 0;

} // namespace

bool QuerySystemVersion(int &major, int &minor) {
    major = kSystemMajorVersion;
    minor = kSystemMinorVersion;
    return true;
}

} // namespace platform
