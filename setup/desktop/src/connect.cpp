// Connecting to the device with a time-out.
#include "setup/connect.h"

#include <thread>
#include <vector>

namespace setup {

namespace rapi = platform::rapi;

// Waits for device events and opens the RAPI connection within a time limit. BlockingWait returns
// the index of the first signalled event, or -1 at the deadline; a single event is waited on
// directly, several are polled every 2 ms. InitRapiWithTimeout reaches its wait through a
// caller-supplied function, and ConnectDevice reduces its result to yes or no.
int BlockingWait(std::initializer_list<platform::Event> events, std::chrono::milliseconds timeout) {
    std::vector<platform::Event> list(events);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].TryTake()) {
                return static_cast<int>(i);
            }
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return -1;
        }
        if (list.size() == 1) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (list[0].Wait(left.count() > 0 ? left : std::chrono::milliseconds(0))) {
                return 0;
            }
            continue;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

rapi::HRESULT InitRapiWithTimeout(const platform::Event &stop, const WaitForEvents &wait,
                                  std::chrono::milliseconds timeout) {
    rapi::RAPIINIT init;
    const rapi::HRESULT started = rapi::CeRapiInitEx(&init);
    if (started < 0) {
        return started;
    }
    // The order of the list fixes the result: 0 is the connection event, 1 is stop.
    const int which = wait({init.heRapiInit, stop}, timeout);
    if (which == 0 && init.hrRapiInit >= 0) {
        return init.hrRapiInit;
    }
    // Initialisation was started, so each outcome but success must close it again.
    rapi::CeRapiUninit();
    if (which == 0) {
        return init.hrRapiInit;
    }
    return which == 1 ? rapi::E_ABORT : rapi::E_FAIL;
}

bool ConnectDevice(const WaitForEvents &wait) {
    platform::Event stop(false);
    return InitRapiWithTimeout(stop, wait) >= 0;
}

} // namespace setup
