// Shared set-up of the launcher's tests: one Qt application, a device root of each test's own
// (its registry and window sockets are seen by no other test), the fake notification area, a
// recording message sink, and readers for what the launcher did.
#pragma once

#include "scoped_device_root.h"

#include "platform/clock.h"
#include "platform/message_sink.h"
#include "platform/ui/notify_area.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ptlaunch::testing {

// A clock whose pauses only move its time; a hook may act at each pause (a window that
// appears after three seconds).
class ManualClock : public platform::Clock {
public:
    std::int64_t NowMs() override { return now_; }
    void SleepMs(std::int64_t ms) override;

    std::vector<std::int64_t> sleeps;
    std::function<void(std::int64_t now)> onSleep;

private:
    std::int64_t now_ = 1'000'000;
};

class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the event loop until the condition holds or the time is up.
    static bool WaitFor(const std::function<bool()> &condition, int timeoutMs = 3000);
    static void Pump(int ms = 20);

public:
    std::string RootPath() const;
    // Registry values of the translator: its install folder and its "Launcher" section.
    void SetInstallFolder(const std::u16string &folder);
    void SetInstallFolderValue(std::uint32_t type, const std::vector<unsigned char> &bytes);
    void SetLauncherSetting(const std::u16string &name, std::uint32_t value);
    // A plain install: "Path" = "\Program Files\TRALVEX".
    void StandardInstall() { SetInstallFolder(u"\\Program Files\\TRALVEX"); }

protected:
    // Runs LauncherMain with the script running inside its message loop; the launcher is
    // told to quit (1189) after the script when it still runs. Returns the exit code.
    int RunLauncher(const std::function<void()> &script);

    // The launcher's icon in the fake notification area (the only one expected).
    static std::vector<platform::ui::NotifyAreaIcon> Icons();

    std::vector<platform::MessageBoxRequest> Messages() const { return sink_.Messages(); }
    std::vector<platform::UINT> Beeps() const { return sink_.Beeps(); }

    // The folder of the help pages below the device root.
    static constexpr char kHelpFolder[] = "Windows/Vidizi TRALVEX Help";

    platform::RecordingMessageSink sink_;
    // The pages shown, relative to the device root; helpOpens_ is the desktop's answer.
    std::vector<std::u16string> helpRequests_;
    bool helpOpens_ = true;

private:
    std::unique_ptr<platform::ui::testing::ScopedDeviceRoot> root_;
    std::unique_ptr<platform::ScopedMessageSink> installed_;
};

} // namespace ptlaunch::testing
