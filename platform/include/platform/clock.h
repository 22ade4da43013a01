// The time that waits are measured in: a steady clock that the time of day never moves, and
// pauses of the calling thread. Tests put a clock of their own in place, so that a wait of
// seconds runs at once and its steps can be watched.
#pragma once

#include "platform/export.h"

#include <cstdint>

namespace platform {

class TV_EXPORT Clock {
public:
    virtual ~Clock();
    // Milliseconds since an arbitrary fixed point; never goes back.
    virtual std::int64_t NowMs() = 0;
    // Pauses the calling thread for that many milliseconds.
    virtual void SleepMs(std::int64_t ms) = 0;
};

// The steady clock of the process, or the one a test set.
TV_EXPORT std::int64_t SteadyMilliseconds();
TV_EXPORT void SleepMilliseconds(std::int64_t ms);

// Puts a clock in place of the system's (null restores it); returns the previous one. The
// clock must outlive its installation.
TV_EXPORT Clock *SetClock(Clock *clock) noexcept;

} // namespace platform
