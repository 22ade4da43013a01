#include "ui_test_support.h"

#include "event_wait.h"

#include "platform/ui/app.h"

#include <QApplication>

namespace platform::ui::testing {

void UiTest::SetUp() {
    EnsureApplication();
    root_ = std::make_unique<platform::ui::testing::ScopedDeviceRoot>();
    ASSERT_TRUE(root_->IsValid());
    installed_ = std::make_unique<platform::ScopedMessageSink>(sink_);
}

void UiTest::TearDown() {
    Pump(0);
    installed_.reset();
    root_.reset();
}

bool UiTest::WaitFor(const std::function<bool()> &condition, int timeoutMs) {
    return platform::ui::testing::WaitFor(condition, timeoutMs);
}

void UiTest::Pump(int ms) {
    platform::ui::testing::Pump(ms);
}

std::string UiTest::RootPath() const {
    return root_->Path();
}

} // namespace platform::ui::testing

// The system's font library keeps caches for the process's life, which the
// leak checker of the sanitizer build would report as ours.
extern "C" __attribute__((visibility("default"))) const char *__lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
