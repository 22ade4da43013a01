// The installer's dialog on Qt Widgets.
#include "installer_dialog.h"

#include "setup/connect.h"

#include "platform/message_sink.h"
#include "platform/rapi.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>

#include <thread>

namespace setup {

namespace {

QString Q(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::u16string U(const QString &text) {
    return std::u16string(reinterpret_cast<const char16_t *>(text.utf16()),
                          static_cast<std::size_t>(text.size()));
}

constexpr int kMaxFolderChars = 50;

// Waits for the events while the dialog's window keeps painting.
int WaitWithMessages(std::initializer_list<platform::Event> events,
                     std::chrono::milliseconds timeout) {
    std::vector<platform::Event> list(events);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].TryTake()) {
                return static_cast<int>(i);
            }
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return -1;
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// Runs the function on the dialog's thread: at once there, else queued, waiting for it
// when asked.
template <typename Fn> void OnDialogThread(QObject *dialog, Fn fn, bool wait) {
    if (QThread::currentThread() == dialog->thread()) {
        fn();
        return;
    }
    QMetaObject::invokeMethod(dialog, fn,
                              wait ? Qt::BlockingQueuedConnection : Qt::QueuedConnection);
}

QString Kilobytes(long long bytes, bool lead) {
    return QString(lead ? " %1 K" : "%1 K").arg(bytes / 1024);
}

} // namespace

InstallerDialog::InstallerDialog(std::filesystem::path programFolder)
    : programFolder_(std::move(programFolder)), features_(DefaultFeatures()) {
    setWindowTitle(Q(kInstallerTitle));
    auto *grid = new QGridLayout(this);
    processor_ = new QLabel(this);
    version_ = new QLabel(this);
    tree_ = new QTreeWidget(this);
    tree_->setHeaderHidden(true);
    folder_ = new QLineEdit(this);
    folder_->setMaxLength(kMaxFolderChars);
    progress_ = new QProgressBar(this);
    progress_->setRange(0, 100);
    status_ = new QLineEdit(this);
    status_->setReadOnly(true);
    setup_ = new QPushButton(tr("Setup"), this);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    mainRequired_ = new QLabel(" 0 K", this);
    cardRequired_ = new QLabel("0 K", this);
    mainAvailable_ = new QLabel(" 0 K", this);
    grid->addWidget(new QLabel(tr("Processor:"), this), 0, 0);
    grid->addWidget(processor_, 0, 1);
    grid->addWidget(new QLabel(tr("Windows CE version:"), this), 0, 2);
    grid->addWidget(version_, 0, 3);
    grid->addWidget(tree_, 1, 0, 1, 4);
    grid->addWidget(new QLabel(tr("Install to:"), this), 2, 0);
    grid->addWidget(folder_, 2, 1, 1, 3);
    grid->addWidget(new QLabel(tr("Required in main memory:"), this), 3, 0);
    grid->addWidget(mainRequired_, 3, 1);
    grid->addWidget(new QLabel(tr("Required on storage card:"), this), 3, 2);
    grid->addWidget(cardRequired_, 3, 3);
    grid->addWidget(new QLabel(tr("Available main memory:"), this), 4, 0);
    grid->addWidget(mainAvailable_, 4, 1);
    grid->addWidget(progress_, 5, 0, 1, 4);
    grid->addWidget(new QLabel(tr("Status:"), this), 6, 0);
    grid->addWidget(status_, 6, 1, 1, 3);
    grid->addWidget(setup_, 7, 2);
    grid->addWidget(cancel, 7, 3);
    connect(setup_, &QPushButton::clicked, this, &InstallerDialog::OnSetup);
    connect(cancel, &QPushButton::clicked, this, &InstallerDialog::reject);
    connect(tree_, &QTreeWidget::itemChanged, this, &InstallerDialog::OnItemChanged);
    connect(tree_, &QTreeWidget::itemSelectionChanged, this, &InstallerDialog::OnSelectionChanged);
    connect(folder_, &QLineEdit::textEdited, this, &InstallerDialog::OnFolderEdited);
}

InstallerDialog::~InstallerDialog() {
    cancel_ = true;
    JoinWorker();
    platform::rapi::CeRapiUninit();
}

void InstallerDialog::JoinWorker() {
    // The worker may wait for the dialog's thread (an error box); serve it while joining.
    while (worker_.joinable()) {
        if (QThread::currentThread() == thread()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        if (!workerRunning_.load()) {
            worker_.join();
        }
    }
}

bool InstallerDialog::Initialise() {
    if (!ConnectDevice(&WaitWithMessages)) {
        platform::MessageBox(u"Your device was not detected.\n"
                             u"Verify that the connection you are using is available.",
                             kErrorCaption, platform::MB_OK | platform::MB_ICONERROR);
        return false;
    }
    platform::rapi::STORE_INFORMATION store;
    if (platform::rapi::CeGetStoreInformation(&store)) {
        availableMain_ = store.dwFreeSize;
    }
    mainAvailable_->setText(Kilobytes(availableMain_, true));
    const DeviceFacts facts = GetDeviceFacts();
    processor_->setText(Q(ProcessorText(facts)));
    version_->setText(Q(VersionText(facts)));
    sourceFolder_ = SourceFolder(programFolder_, facts);

    filling_ = true;
    for (std::size_t f = 0; f < kFeatureCount; ++f) {
        const int parent = kFeatures[f].parent;
        items_[f] = parent < 0 ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(items_[parent]);
        items_[f]->setText(0, Q(kFeatures[f].label));
        items_[f]->setFlags(items_[f]->flags() | Qt::ItemIsUserCheckable);
        items_[f]->setCheckState(0, Qt::Unchecked);
    }
    for (std::size_t f : {0, 1, 2}) {
        items_[f]->setExpanded(true);
    }
    DetectInstalledFeatures(features_, sourceFolder_, *this);
    bool any = false;
    for (std::size_t f = 0; f < kFeatureCount; ++f) {
        features_[f].ticked = features_[f].installed;
        items_[f]->setCheckState(0, features_[f].installed ? Qt::Checked : Qt::Unchecked);
        any = any || features_[f].installed;
    }
    if (any) {
        setup_->setText(tr("Modify"));
    }
    ComputeFeatureSizes(features_, sourceFolder_, *this);
    filling_ = false;
    tree_->setCurrentItem(items_[kCoreFeature]);
    OnSelectionChanged();
    ShowTotals();
    return true;
}

int InstallerDialog::FeatureOf(QTreeWidgetItem *item) const {
    for (std::size_t f = 0; f < kFeatureCount; ++f) {
        if (items_[f] == item) {
            return static_cast<int>(f);
        }
    }
    return -1;
}

void InstallerDialog::ShowTotals() {
    mainRequired_->setText(Kilobytes(requiredMain_, true));
    cardRequired_->setText(Kilobytes(requiredCard_, false));
}

void InstallerDialog::OnItemChanged(QTreeWidgetItem *item, int) {
    const int f = FeatureOf(item);
    if (filling_ || f < 0) {
        return;
    }
    const bool ticked = item->checkState(0) == Qt::Checked;
    if (ticked == features_[f].ticked) {
        return;
    }
    features_[f].ticked = ticked;
    const long long size = static_cast<long long>(features_[f].size) * (ticked ? 1 : -1);
    (IsStorageCardFolder(features_[f].folder) ? requiredCard_ : requiredMain_) += size;
    ShowTotals();
}

void InstallerDialog::UpdateEditState() {
    const int f = FeatureOf(tree_->currentItem());
    folder_->setReadOnly(f < 0 || f >= 3 || features_[f].installed);
}

void InstallerDialog::OnSelectionChanged() {
    FollowParentFolders(features_);
    const int f = FeatureOf(tree_->currentItem());
    if (f >= 0) {
        folder_->setText(Q(features_[f].folder));
    }
    UpdateEditState();
}

void InstallerDialog::OnFolderEdited(const QString &text) {
    const int f = FeatureOf(tree_->currentItem());
    if (f >= 0 && f <= 2 && !features_[f].installed) {
        features_[f].folder = U(text);
        FollowParentFolders(features_);
    }
}

void InstallerDialog::OnSetup() {
    FollowParentFolders(features_);
    for (std::size_t f = 0; f < kFeatureCount; ++f) {
        if (features_[f].ticked && !features_[f].installed &&
            !IsValidDeviceFolder(features_[f].folder)) {
            ReportError(u"The folder is not a folder of the device:\n" + features_[f].folder);
            return;
        }
    }
    if (availableMain_ < requiredMain_) {
        const QString text =
            QString("There is not enough space on the mobile device.\n    Required: %1 K\n    "
                    "Available: %2 K\n Do you want continue anyway ?")
                .arg(requiredMain_ / 1024)
                .arg(availableMain_ / 1024);
        if (platform::MessageBox(U(text), u"Not enough space on the mobile device",
                                 platform::MB_YESNO | platform::MB_ICONQUESTION) !=
            platform::IDYES) {
            return;
        }
    }
    setup_->setEnabled(false);
    tree_->setEnabled(false);
    folder_->setEnabled(false);
    workerRunning_ = true;
    worker_ = std::thread([this] {
        const WorkerResult result = SetupWorker(features_, sourceFolder_, *this, cancel_);
        QMetaObject::invokeMethod(
            this, [this, result] { OnWorkerDone(static_cast<int>(result)); }, Qt::QueuedConnection);
        workerRunning_ = false;
    });
}

void InstallerDialog::OnWorkerDone(int result) {
    JoinWorker();
    if (result == static_cast<int>(WorkerResult::Cancelled)) {
        return;
    }
    if (result == static_cast<int>(WorkerResult::Finished)) {
        platform::MessageBox(kFinishedText, kInstallerTitle,
                             platform::MB_OK | platform::MB_ICONWARNING);
    }
    accept();
}

void InstallerDialog::reject() {
    if (platform::MessageBox(u"Are you sure you want to cancel Vidizi TRALVEX for\n"
                             u"                           Vidizi PC installation ?",
                             kInstallerTitle, platform::MB_YESNO) != platform::IDYES) {
        return;
    }
    cancel_ = true;
    JoinWorker();
    QDialog::reject();
}

void InstallerDialog::SetProgressRange(int low, int high) {
    OnDialogThread(
        this, [this, low, high] { progress_->setRange(low, high); }, false);
}

void InstallerDialog::SetProgressPos(int position) {
    OnDialogThread(
        this, [this, position] { progress_->setValue(position); }, false);
}

void InstallerDialog::SetStatus(const std::u16string &text) {
    OnDialogThread(
        this, [this, text] { status_->setText(Q(text)); }, false);
}

void InstallerDialog::ReportError(const std::u16string &text) {
    OnDialogThread(
        this,
        [text] {
            platform::MessageBox(text, kErrorCaption, platform::MB_OK | platform::MB_ICONERROR);
        },
        true);
}

} // namespace setup
