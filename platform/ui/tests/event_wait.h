// Waiting on the Qt event loop in tests: until a condition holds, or until
// the queued and deferred events have run.
#pragma once

#include <functional>

namespace platform::ui::testing {

// Runs the event loop until the condition holds or the time is up; false when
// the time ran out first.
bool WaitFor(const std::function<bool()> &condition, int timeoutMs);

// Lets queued events run, waits ms milliseconds, then lets the deferred
// deletions and what they queue run.
void Pump(int ms);

} // namespace platform::ui::testing
