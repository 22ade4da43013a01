// Shared set-up of the user-interface tests: one Qt application for the
// process, a device root of each test's own (so that window endpoints and the
// registry of one test are not seen by another), and a recording message sink.
#pragma once

#include "scoped_device_root.h"

#include "platform/message_sink.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace platform::ui::testing {

class UiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the event loop until the condition holds or the time is up.
    static bool WaitFor(const std::function<bool()> &condition, int timeoutMs = 3000);
    // Lets queued events run.
    static void Pump(int ms = 20);

    std::string RootPath() const;

    platform::RecordingMessageSink sink_;

private:
    std::unique_ptr<platform::ui::testing::ScopedDeviceRoot> root_;
    std::unique_ptr<platform::ScopedMessageSink> installed_;
};

} // namespace platform::ui::testing
