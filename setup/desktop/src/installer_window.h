// The installer's dialog as a titled top-level window of the UI layer, so that a second start
// of the installer finds it by its title and brings it forward instead of running twice.
#pragma once

#include "installer_dialog.h"

#include "platform/ui/wnd.h"

#include <filesystem>

namespace setup {

class InstallerWindow : public platform::ui::CWnd {
public:
    explicit InstallerWindow(std::filesystem::path programFolder);

    // Connects and fills the dialog, then gives the window its title; false (after the message)
    // when there is no device. Until then another start does not take this one for a running
    // installer.
    bool Initialise();
    // Runs the dialog; true when it ended by finishing the setup.
    bool Run();

    InstallerDialog &Dialog() const;

    // The close box acts as Cancel.
    void OnClose() override;
};

} // namespace setup
