// Dialog 102 of the installer: the device's facts, the feature tree with check boxes, the
// "Install to:" folder, the space figures, the progress bar and status line, Setup, Cancel
// and About.
#pragma once

#include "setup/setup_worker.h"

#include "platform/ui/dialog.h"

#include <atomic>
#include <filesystem>
#include <thread>

namespace setup {

inline constexpr std::u16string_view kInstallerTitle = u"Vidizi TRALVEX for Vidizi PC Installation";

// Control ids of dialog 102.
inline constexpr unsigned kIdFolder = 1000;
inline constexpr unsigned kIdProcessor = 1001;
inline constexpr unsigned kIdVersion = 1002;
inline constexpr unsigned kIdTree = 1003;
inline constexpr unsigned kIdProgress = 1004;
inline constexpr unsigned kIdStatus = 1005;
inline constexpr unsigned kIdSetup = 1007;
inline constexpr unsigned kIdMainRequired = 1008;
inline constexpr unsigned kIdCardRequired = 1009;
inline constexpr unsigned kIdMainAvailable = 1011;
inline constexpr unsigned kIdAbout = 3;
// The system-menu entry that opens the About box.
inline constexpr unsigned kIdmAboutBox = 0x0010;

// Resources of the installer.
inline constexpr unsigned kSplashBitmap = 136;
inline constexpr unsigned kTreeImages = 134;
inline constexpr unsigned kInstallerIcon = 135;
inline constexpr unsigned kAboutMenuText = 101;
void RegisterInstallerResources();

class InstallerDialog : public platform::ui::CDialog, public SetupUi {
public:
    explicit InstallerDialog(std::filesystem::path programFolder);
    ~InstallerDialog() override;

    // Makes the dialog (hidden), connects and fills it, then gives it its title; false (after
    // the message) when there is no device. Until then another start of the installer does not
    // take this one for a running installer.
    bool Initialise();
    // Runs the dialog modally; true when it ended by finishing the setup.
    bool Run();

    bool OnInitDialog() override;
    void OnOK() override {}   // Enter does not start the setup; only the Setup button does
    void OnCancel() override; // Cancel, Escape and the close box
    bool OnCommand(platform::ui::WParam wParam, platform::ui::LParam lParam) override;
    platform::ui::LResult WindowProc(unsigned message, platform::ui::WParam wParam,
                                     platform::ui::LParam lParam) override;

    // SetupUi, called from the worker's thread: each is sent to the dialog's thread.
    void SetProgressRange(int low, int high) override;
    void SetProgressPos(int position) override;
    void SetStatus(const std::u16string &text) override;
    void ReportError(const std::u16string &text) override;

    const FeatureSet &Features() const { return features_; }
    platform::ui::CTreeCtrl *Tree() const { return GetTreeCtrl(kIdTree); }
    platform::ui::CEdit *FolderEdit() const { return GetEdit(kIdFolder); }
    // The feature of a tree item, -1 for none.
    int FeatureOf(platform::ui::HTreeItem item) const;
    platform::ui::HTreeItem ItemOf(std::size_t feature) const { return items_[feature]; }
    // Brings the start-up picture, while it shows, above the dialog.
    void RaiseSplash();
    // The About box (dialog 100) while it is open, else null.
    platform::ui::CDialog *AboutBox() const { return about_; }
    // Waits for a running worker to end.
    void JoinWorker();

private:
    void OnSetup();
    void OnAbout();
    void OnTreeNotify(const platform::ui::TreeNotify &notify);
    void OnFolderEdited();
    void OnWorkerDone(int result);
    void ShowTotals();
    void UpdateEditState();

    std::filesystem::path programFolder_;
    std::filesystem::path sourceFolder_;
    FeatureSet features_;
    std::array<platform::ui::HTreeItem, kFeatureCount> items_{};
    long long availableMain_ = 0;
    long long requiredMain_ = 0;
    long long requiredCard_ = 0;
    std::atomic<bool> cancel_{false};
    WorkerReport report_{}; // written by the worker, read once it has ended
    bool finished_ = false; // the worker's closing message has been shown
    std::thread worker_;
    std::atomic<bool> workerRunning_{false};
    bool filling_ = false;
    platform::ui::CSplashWnd splash_;
    platform::ui::CDialog *about_ = nullptr;
};

} // namespace setup
