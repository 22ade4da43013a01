// Dialog 102 of the installer: the device's facts, the feature tree with check boxes, the
// "Install to:" folder, the space figures, the progress bar and status line, and Setup.
#pragma once

#include "setup/setup_worker.h"

#include <QDialog>

#include <atomic>
#include <filesystem>
#include <thread>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace setup {

inline constexpr std::u16string_view kInstallerTitle = u"Vidizi TRALVEX for Vidizi PC Installation";

class InstallerDialog : public QDialog, public SetupUi {
    Q_OBJECT
public:
    explicit InstallerDialog(std::filesystem::path programFolder);
    ~InstallerDialog() override;

    // Connects and fills the dialog; false (after the message) when there is no device.
    bool Initialise();

    // SetupUi, called from the worker's thread: each goes to the dialog's thread.
    void SetProgressRange(int low, int high) override;
    void SetProgressPos(int position) override;
    void SetStatus(const std::u16string &text) override;
    void ReportError(const std::u16string &text) override;

    const FeatureSet &Features() const { return features_; }
    QTreeWidget *Tree() const { return tree_; }
    QLineEdit *FolderEdit() const { return folder_; }
    QPushButton *SetupButton() const { return setup_; }
    QLabel *MainRequired() const { return mainRequired_; }
    QLabel *CardRequired() const { return cardRequired_; }
    // Waits for a running worker to end.
    void JoinWorker();

public slots:
    void OnSetup();
    void reject() override; // Cancel and Escape

private slots:
    void OnItemChanged(QTreeWidgetItem *item, int column);
    void OnSelectionChanged();
    void OnFolderEdited(const QString &text);
    void OnWorkerDone(int result);

private:
    int FeatureOf(QTreeWidgetItem *item) const;
    void ShowTotals();
    void UpdateEditState();

    std::filesystem::path programFolder_;
    std::filesystem::path sourceFolder_;
    FeatureSet features_;
    std::array<QTreeWidgetItem *, kFeatureCount> items_{};
    long long availableMain_ = 0;
    long long requiredMain_ = 0;
    long long requiredCard_ = 0;
    std::atomic<bool> cancel_{false};
    std::thread worker_;
    std::atomic<bool> workerRunning_{false};
    bool filling_ = false;

    QLabel *processor_ = nullptr;
    QLabel *version_ = nullptr;
    QTreeWidget *tree_ = nullptr;
    QLineEdit *folder_ = nullptr;
    QProgressBar *progress_ = nullptr;
    QLineEdit *status_ = nullptr;
    QPushButton *setup_ = nullptr;
    QLabel *mainRequired_ = nullptr;
    QLabel *cardRequired_ = nullptr;
    QLabel *mainAvailable_ = nullptr;
};

} // namespace setup
