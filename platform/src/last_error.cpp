/*
 * Keeps the last error code per thread, so threads never overwrite each other's.
 */
#include "platform/last_error.h"

namespace platform {

namespace {
thread_local DWORD lastError = 0;
} // namespace

DWORD GetLastError() noexcept {
    return lastError;
}

void SetLastError(DWORD error) noexcept {
    lastError = error;
}

} // namespace platform
