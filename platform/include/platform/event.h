// Event objects of the system library: a flag that one thread sets and another waits for.
// An auto-reset event clears itself when a wait takes it; a manual-reset event stays set
// until it is reset. Handles are shared: every copy names the same event.
#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace platform {

class Event {
public:
    explicit Event(bool manualReset = false, bool initialState = false)
        : state_(std::make_shared<State>()) {
        state_->manualReset = manualReset;
        state_->signalled = initialState;
    }

    void Set() {
        {
            std::lock_guard lock(state_->mutex);
            state_->signalled = true;
        }
        state_->changed.notify_all();
    }
    void Reset() {
        std::lock_guard lock(state_->mutex);
        state_->signalled = false;
    }
    // Takes the event when it is set (clearing an auto-reset one); does not wait.
    bool TryTake() {
        std::lock_guard lock(state_->mutex);
        return TakeLocked();
    }
    // Waits at most the given time; true when the event was taken.
    bool Wait(std::chrono::milliseconds timeout) {
        std::unique_lock lock(state_->mutex);
        state_->changed.wait_for(lock, timeout, [this] { return state_->signalled; });
        return TakeLocked();
    }
    bool operator==(const Event &other) const { return state_ == other.state_; }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool manualReset = false;
        bool signalled = false;
    };
    bool TakeLocked() {
        if (!state_->signalled) {
            return false;
        }
        if (!state_->manualReset) {
            state_->signalled = false;
        }
        return true;
    }

    std::shared_ptr<State> state_;
};

} // namespace platform
