// Dialog 102 of UnInstall: three check boxes, the Uninstall button and a progress bar.
#pragma once

#include <QDialog>

class QCheckBox;
class QProgressBar;
class QPushButton;

namespace setup {

class UninstallDialog : public QDialog {
public:
    UninstallDialog();

    QCheckBox *CoreBox() const { return core_; }
    QCheckBox *ErBox() const { return er_; }
    QCheckBox *ReBox() const { return re_; }
    QPushButton *UninstallButton() const { return uninstall_; }
    QProgressBar *Progress() const { return progress_; }

private:
    void OnUninstall();

    QCheckBox *core_;
    QCheckBox *er_;
    QCheckBox *re_;
    QPushButton *uninstall_;
    QProgressBar *progress_;
};

} // namespace setup
