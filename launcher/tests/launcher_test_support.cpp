/*
 * Gives each launcher test a device root of its own and fakes for the desktop around it, then runs
 * the real launcher inside the test process. SetUp puts the root in place before anything touches
 * the registry or the help folder, and TearDown takes the fakes away before the root goes. Between
 * them a test writes registry values, calls RunLauncher with a script, and reads back what the
 * sink, the fake icons and the help opener recorded.
 */
#include "launcher_test_support.h"

#include "event_wait.h"

#include "ptlaunch/launcher.h"

#include "platform/registry.h"
#include "platform/ui/app.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/help_pages.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/screen.h"
#include "platform/ui/window_messages.h"

#include <QTimer>

#include <filesystem>
#include <fstream>

namespace ptlaunch::testing {

namespace {

constexpr char16_t kProductKey[] = u"Software\\Kestrune\\Vidizi TRALVEX";
constexpr char16_t kLauncherSection[] =
    u"Software\\Kestrune\\Vidizi TRALVEX\\Vidizi TRALVEX\\Launcher";

// Creates the key when it is missing, so a test needs no earlier set-up of the registry. A failed
// ASSERT_EQ leaves this function alone and the calling test runs on; the value is checked with
// EXPECT_EQ so that the key is still closed after a failure.
void WriteValue(const char16_t *keyPath, const std::u16string &name, std::uint32_t type,
                const std::vector<unsigned char> &bytes) {
    platform::HKEY key = nullptr;
    ASSERT_EQ(platform::RegCreateKeyEx(platform::HKEY_CURRENT_USER, keyPath, 0, nullptr, 0,
                                       platform::KEY_ALL_ACCESS, nullptr, &key, nullptr),
              platform::ERROR_SUCCESS);
    EXPECT_EQ(platform::RegSetValueEx(key, name.c_str(), 0, type, bytes.data(),
                                      static_cast<platform::DWORD>(bytes.size())),
              platform::ERROR_SUCCESS);
    platform::RegCloseKey(key);
}

} // namespace

void ManualClock::SleepMs(std::int64_t ms) {
    sleeps.push_back(ms);
    // Time moves before the hook runs, so the hook sees the end of the pause: a first
    // SleepMs(3000) calls it with 1003000.
    now_ += ms;
    if (onSleep) {
        onSleep(now_);
    }
}

void LauncherTest::SetUp() {
    platform::ui::EnsureApplication();
    root_ = std::make_unique<platform::ui::testing::ScopedDeviceRoot>();
    // On failure the test body is skipped but TearDown still runs, so TearDown must cope with an
    // installed_ that is still null.
    ASSERT_TRUE(root_->IsValid());
    sink_.Clear();
    helpRequests_.clear();
    installed_ = std::make_unique<platform::ScopedMessageSink>(sink_);
    platform::ui::UseFakeNotifyArea(true);
    platform::ui::OverrideScreenSize(platform::ui::Size{640, 240});
    // The launcher's help pages as the installation set puts them on the device.
    const std::filesystem::path help = std::filesystem::path(RootPath()) / kHelpFolder;
    std::filesystem::create_directories(help);
    for (const char *page : {"ptlaunch.htm", "howto6.htm"}) {
        std::ofstream(help / page) << "<html></html>\n";
    }
    // The opener captures this fixture, so TearDown has to replace it before the fixture dies. It
    // reads helpOpens_ at each call, which lets a test change the answer after SetUp.
    platform::ui::SetHelpPageOpener([this](const std::filesystem::path &hostPath) {
        const std::string relative =
            std::filesystem::relative(hostPath, RootPath()).generic_string();
        helpRequests_.emplace_back(relative.begin(), relative.end());
        return helpOpens_;
    });
    helpOpens_ = true;
    platform::ui::EmptyClipboard();
}

void LauncherTest::TearDown() {
    // Handles events still queued while the fakes and the root are in place.
    Pump(0);
    platform::ui::SetPopupMenuChooser({});
    platform::ui::SetHelpPageOpener({});
    platform::ui::OverrideScreenSize(std::nullopt);
    platform::ui::UseFakeNotifyArea(std::nullopt);
    installed_.reset();
    root_.reset();
}

bool LauncherTest::WaitFor(const std::function<bool()> &condition, int timeoutMs) {
    return platform::ui::testing::WaitFor(condition, timeoutMs);
}

void LauncherTest::Pump(int ms) {
    platform::ui::testing::Pump(ms);
}

std::string LauncherTest::RootPath() const {
    return root_->Path();
}

void LauncherTest::SetInstallFolder(const std::u16string &folder) {
    std::vector<unsigned char> bytes;
    // Low byte first, with the terminating zero counted in the size: "\A" is stored as 5C 00 41 00
    // 00 00.
    for (char16_t unit : folder + u'\0') {
        bytes.push_back(static_cast<unsigned char>(unit & 0xFF));
        bytes.push_back(static_cast<unsigned char>(unit >> 8));
    }
    SetInstallFolderValue(platform::REG_SZ, bytes);
}

void LauncherTest::SetInstallFolderValue(std::uint32_t type,
                                         const std::vector<unsigned char> &bytes) {
    WriteValue(kProductKey, u"Path", type, bytes);
}

void LauncherTest::SetLauncherSetting(const std::u16string &name, std::uint32_t value) {
    WriteValue(kLauncherSection, name, platform::REG_DWORD,
               {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)});
}

int LauncherTest::RunLauncher(const std::function<void()> &script) {
    QTimer start;
    start.setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, [&script] {
        script();
        if (auto launcher = platform::ui::FindWindow(u"Vidizi TRALVEX Launcher")) {
            platform::ui::PostMessage(*launcher, platform::ui::kMsgLauncherQuit, 0, 0);
        }
    });
    // The zero timer fires once LauncherMain runs its event loop, so the script finds the launcher
    // already started.
    start.start(0);
    return LauncherMain();
}

std::vector<platform::ui::NotifyAreaIcon> LauncherTest::Icons() {
    return platform::ui::FakeNotifyAreaIcons();
}

} // namespace ptlaunch::testing

// The system's font library keeps caches for the process's life, which the
// leak checker of the sanitizer build would report as ours.
extern "C" __attribute__((visibility("default"))) const char *__lsan_default_suppressions() {
    // Matches by substring against the frames of a leak's stack; leaks elsewhere are still
    // reported.
    return "leak:libfontconfig\n";
}
