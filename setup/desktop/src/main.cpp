// Installer: puts the system on the device. "--unattended" installs without the dialog.
#include "installer_dialog.h"
#include "setup/unattended.h"

#include "platform/ui/message_box.h"
#include "platform/ui/window_messages.h"

#include <QApplication>

#include <cstring>
#include <filesystem>

int main(int argc, char **argv) {
    std::error_code error;
    // The lists are looked for beside the program, wherever it was started from; the current
    // folder stands in if the link cannot be read.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path folder =
        error ? std::filesystem::current_path() : program.parent_path();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--unattended") == 0) {
            // Returns before QApplication is made, so no window system is needed.
            return setup::RunUnattended(folder);
        }
    }
    QApplication application(argc, argv);
    std::filesystem::current_path(folder, error);
    const std::u16string title(setup::kInstallerTitle);
    if (const auto running = platform::ui::FindWindow(title)) {
        platform::ui::ShowWindow(*running, platform::ui::kSwShowNormal);
        platform::ui::SetForegroundWindow(*running);
        return 0;
    }
    // Made before the dialog and therefore destroyed after it, so message boxes have their sink
    // for the dialog's whole life.
    platform::ui::QtMessageSink sink;
    platform::ScopedMessageSink scoped(sink);
    setup::InstallerDialog dialog(folder);
    if (!dialog.Initialise()) {
        return 1;
    }
    // Cancelling gives 1, like a missing device.
    return dialog.Run() ? 0 : 1;
}
