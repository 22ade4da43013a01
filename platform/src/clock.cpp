/*
 * Reads the time and sleeps through one shared atomic pointer: while a Clock is installed it
 * serves both calls, otherwise the host's steady clock and thread sleep do.
 */
#include "platform/clock.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace platform {

namespace {

std::atomic<Clock *> installed{nullptr};

} // namespace

Clock::~Clock() = default;

std::int64_t SteadyMilliseconds() {
    if (Clock *clock = installed.load()) {
        return clock->NowMs();
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void SleepMilliseconds(std::int64_t ms) {
    if (Clock *clock = installed.load()) {
        clock->SleepMs(ms);
        return;
    }
    if (ms > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
}

// Returns the clock installed before, so that a caller can put it back; null brings the host's
// clock back. The pointer is borrowed, so the clock must outlive its installation.
Clock *SetClock(Clock *clock) noexcept {
    return installed.exchange(clock);
}

} // namespace platform
