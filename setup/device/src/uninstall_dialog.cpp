// UnInstall's dialog on Qt Widgets.
#include "uninstall_dialog.h"

#include "setup/uninstall.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace setup {

// Turns the three check boxes into an UninstallChoice and runs the removal when the button is
// clicked. The widgets have the dialog as parent, which deletes them, and the progress bar stays
// hidden until the work starts.
UninstallDialog::UninstallDialog() {
    setWindowTitle("Vidizi TRALVEX deinstallation");
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Select the program features\n    you want to uninstall:", this));
    core_ = new QCheckBox("Core files and Help system", this);
    er_ = new QCheckBox("E-R module with dictionaries", this);
    re_ = new QCheckBox("R-E module with dictionaries", this);
    uninstall_ = new QPushButton("Uninstall", this);
    progress_ = new QProgressBar(this);
    progress_->hide();
    for (QWidget *widget :
         {static_cast<QWidget *>(core_), static_cast<QWidget *>(er_), static_cast<QWidget *>(re_),
          static_cast<QWidget *>(uninstall_), static_cast<QWidget *>(progress_)}) {
        layout->addWidget(widget);
    }
    connect(uninstall_, &QPushButton::clicked, this, [this] { OnUninstall(); });
}

// The removal runs inside this click handler, so the callbacks can use the dialog's bar through
// this. The dialog closes as accepted whatever happened, also with no box ticked, when
// UninstallSelected returns at once.
void UninstallDialog::OnUninstall() {
    const UninstallChoice choice{core_->isChecked(), er_->isChecked(), re_->isChecked()};
    progress_->show();
    UninstallProgress progress;
    progress.setRange = [this](int low, int high) { progress_->setRange(low, high); };
    progress.setPos = [this](int position) { progress_->setValue(position); };
    UninstallSelected(choice, progress);
    accept();
}

} // namespace setup
