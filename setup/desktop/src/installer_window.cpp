// The installer's dialog registered with the UI layer's window directory.
#include "installer_window.h"

namespace setup {

// The dialog becomes the widget behind this window, and the other methods reach it through
// Dialog().
InstallerWindow::InstallerWindow(std::filesystem::path programFolder) {
    Attach(new InstallerDialog(std::move(programFolder)), nullptr);
}

InstallerDialog &InstallerWindow::Dialog() const {
    // The cast has no run-time check; it holds because the constructor attaches an
    // InstallerDialog.
    return *static_cast<InstallerDialog *>(GetWidget());
}

bool InstallerWindow::Initialise() {
    if (!Dialog().Initialise()) {
        return false;
    }
    SetWindowText(std::u16string(kInstallerTitle));
    return true;
}

bool InstallerWindow::Run() {
    return Dialog().exec() == QDialog::Accepted;
}

void InstallerWindow::OnClose() {
    Dialog().reject();
}

} // namespace setup
