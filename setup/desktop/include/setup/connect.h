// Connecting the installer to the device.
#pragma once

#include "platform/event.h"
#include "platform/rapi.h"

#include <chrono>
#include <functional>

namespace setup {

inline constexpr std::chrono::milliseconds kConnectTimeout{1000};

// Waits for the first of the events to be set, at most the given time; the index of the
// event taken, or -1 on time-out. The dialog passes one that keeps its window painting.
using WaitForEvents =
    std::function<int(std::initializer_list<platform::Event>, std::chrono::milliseconds)>;

// Starts the connection and waits for its completion or the given event, at most the
// time-out: the connection's result when it completed without failure; otherwise the link is
// closed and the result is the connection's failure, E_ABORT (the event) or E_FAIL.
platform::rapi::HRESULT InitRapiWithTimeout(const platform::Event &stop, const WaitForEvents &wait,
                                            std::chrono::milliseconds timeout = kConnectTimeout);
// True when the link to the device is up.
bool ConnectDevice(const WaitForEvents &wait);
// A wait that blocks the calling thread.
int BlockingWait(std::initializer_list<platform::Event> events, std::chrono::milliseconds timeout);

} // namespace setup
