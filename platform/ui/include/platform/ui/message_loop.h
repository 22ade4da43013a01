// The thread's plain message loop, for programs without an application object: it delivers
// posted messages and the windows' events until PostQuitMessage, whose code it returns.
#pragma once

#include "platform/export.h"

namespace platform::ui {

// Runs until a quit message is taken; returns its code. A quit posted before the loop runs
// ends it at once, as a quit waiting in the queue does.
TV_EXPORT int RunMessageLoop();
// Queues the quit message with the code.
TV_EXPORT void PostQuitMessage(int exitCode);
// Takes a waiting quit message off the queue without running a loop: true and its code when
// there was one.
TV_EXPORT bool PeekQuitMessage(int *exitCode);

} // namespace platform::ui
