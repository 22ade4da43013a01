// The installer's dialog on the UI layer's dialog and common controls.
#include "installer_dialog.h"

#include "setup/connect.h"

#include "platform/message_sink.h"
#include "platform/rapi.h"
#include "platform/ui/app.h"
#include "platform/ui/resources.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <thread>

namespace setup {

namespace {

using platform::ui::ControlKind;
using platform::ui::DialogControl;
using platform::ui::DialogTemplate;
using platform::ui::LParam;
using platform::ui::LResult;
using platform::ui::WParam;

// Initialise hands this to the folder edit as its text limit, so it bounds what the user can type
// as an install folder.
constexpr int kMaxFolderChars = 50;

// Messages from the worker's thread to the dialog.
constexpr unsigned kMsgProgressRange = platform::ui::kWmUser + 1; // wParam low, lParam high
constexpr unsigned kMsgProgressPos = platform::ui::kWmUser + 2;   // wParam position
constexpr unsigned kMsgStatus = platform::ui::kWmUser + 3;        // lParam the text
constexpr unsigned kMsgError = platform::ui::kWmUser + 4;         // lParam the text
constexpr unsigned kMsgWorkerDone = platform::ui::kWmUser + 5;    // wParam the WorkerResult

// Each rectangle gives left, top, right and bottom, not a size: Setup at {162, 172, 212, 186} is
// 50 wide and 14 high. The widest controls end at 327, which leaves the same margin of 7 on the
// right of 334 as on the left. Labels carry id 0 because no code looks them up.
DialogTemplate InstallerTemplate() {
    using enum ControlKind;
    DialogTemplate dialog;
    // The title comes once the dialog is filled (see Initialise).
    dialog.width = 334;
    dialog.height = 191;
    dialog.fontName = u"Sans Serif";
    dialog.fontPoints = 8;
    dialog.controls = {
        {Static, 0, u"Processor:", {7, 7, 60, 17}},
        {Static, kIdProcessor, u"", {62, 7, 120, 17}},
        {Static, 0, u"Windows CE version:", {124, 7, 200, 17}},
        {Static, kIdVersion, u"", {202, 7, 250, 17}},
        {TreeView, kIdTree, u"", {7, 21, 200, 118}, platform::ui::kTvsCheckBoxes},
        // Each figure on a line of its own below its label, so that the largest figure
        // (4194303 K) shows whole with its unit.
        {Static, 0, u"Required in main memory:", {206, 22, 327, 32}},
        {Static, kIdMainRequired, u" 0 K", {214, 32, 327, 42}},
        {Static, 0, u"Required on storage card:", {206, 46, 327, 56}},
        {Static, kIdCardRequired, u"0 K", {214, 56, 327, 66}},
        {Static, 0, u"Available main memory:", {206, 70, 327, 80}},
        {Static, kIdMainAvailable, u" 0 K", {214, 80, 327, 90}},
        {Static, 0, u"Install to:", {7, 125, 50, 135}},
        {Edit, kIdFolder, u"", {52, 123, 327, 135}},
        {ProgressBar, kIdProgress, u"", {7, 141, 327, 150}},
        {Static, 0, u"Status:", {7, 157, 40, 167}},
        {Edit, kIdStatus, u"", {42, 155, 327, 167}, platform::ui::kEsReadOnly},
        {DefPushButton, kIdSetup, u"Setup", {162, 172, 212, 186}},
        {PushButton, platform::ui::kIdDialogCancel, u"Cancel", {217, 172, 267, 186}},
        {PushButton, kIdAbout, u"About", {272, 172, 322, 186}},
    };
    return dialog;
}

// Dialog 100: the product title and "Setup Program".
DialogTemplate AboutTemplate() {
    using enum ControlKind;
    DialogTemplate dialog;
    dialog.caption = u"About Setup";
    dialog.width = 180;
    dialog.height = 62;
    dialog.fontName = u"Sans Serif";
    dialog.fontPoints = 8;
    dialog.controls = {
        {Icon, 0, u"", {8, 8, 24, 24}},
        {Static, 0, std::u16string(kInstallerTitle), {32, 8, 172, 28}},
        {Static, 0, u"Setup Program", {32, 30, 172, 40}},
        {DefPushButton, platform::ui::kIdDialogOk, u"OK", {122, 44, 172, 56}},
    };
    return dialog;
}

// Waits for the events while the dialog's window keeps painting.
int WaitWithMessages(std::initializer_list<platform::Event> events,
                     std::chrono::milliseconds timeout) {
    // Handed to ConnectDevice by Initialise. The result is the index of the first event taken, or
    // -1 at the timeout. The events are tried before the clock is read, so each one is tried at
    // least once even with a timeout of zero. When several are set, the lowest index wins and the
    // others stay untaken.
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
        // Paint and other window events are served, but clicks and keys are held back, so the user
        // cannot press Setup or Cancel on a dialog that is still being filled.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// The division drops the fraction, so 1536 bytes read "1 K" and 4294967295 bytes "4194303 K". A
// negative change keeps its sign: -2048 gives "-2 K". With lead set, a space goes in front, as in
// the template's " 0 K" texts.
std::u16string Kilobytes(long long bytes, bool lead) {
    const std::string digits = std::to_string(bytes / 1024);
    return (lead ? u" " : u"") + std::u16string(digits.begin(), digits.end()) + u" K";
}

std::u16string Number(long long value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

} // namespace

InstallerDialog::InstallerDialog(std::filesystem::path programFolder)
    : CDialog(InstallerTemplate()), programFolder_(std::move(programFolder)),
      features_(DefaultFeatures()) {
    // The resources must be registered before the dialog is created, because OnInitDialog loads
    // the splash picture, the menu text and the icons by their numbers.
    RegisterInstallerResources();
}

// The worker uses this object's members through its captured pointer, so it has to end before they
// go. The device connection is closed last, once no worker can still be using it.
InstallerDialog::~InstallerDialog() {
    cancel_ = true;
    JoinWorker();
    platform::rapi::CeRapiUninit();
}

// A plain join() while the worker runs could hang: the worker waits in SendMessage for this
// thread, and this thread would wait for the worker. So events are served until workerRunning_ is
// false, and only then is the thread joined. With no worker started, or one already joined, it
// returns at once.
void InstallerDialog::JoinWorker() {
    // The worker may wait for the dialog's thread (a progress step, an error box); serve it
    // while joining.
    while (worker_.joinable()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // The events served may have joined it already (the worker's closing message).
        if (!workerRunning_.load() && worker_.joinable()) {
            worker_.join();
        }
    }
}

bool InstallerDialog::OnInitDialog() {
    // The picture stays above the dialog, which is shown after it.
    if (splash_.Create(kSplashBitmap, 1000)) {
        QWidget *picture = splash_.GetWidget();
        picture->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        picture->show();
    }
    platform::ui::CMenu menu = GetSystemMenu(false);
    if (!menu.IsNull()) {
        const int end = menu.GetMenuItemCount();
        // The separator takes position end and pushes the count up by one, so the About entry goes
        // to end + 1. With 7 entries the separator lands at 7 and About at 8.
        menu.InsertSeparator(end);
        menu.InsertMenu(end + 1, kIdmAboutBox, platform::ui::LoadResourceString(kAboutMenuText));
    }
    SetIcon(kInstallerIcon, 32);
    SetIcon(kInstallerIcon, 16);
    return true;
}

bool InstallerDialog::Initialise() {
    // The window has to exist before ConnectDevice, since WaitWithMessages keeps it painted during
    // the wait, and before the controls below are filled.
    if (!IsWindow() && !Create(nullptr)) {
        return false;
    }
    if (!ConnectDevice(&WaitWithMessages)) {
        platform::MessageBox(u"Your device was not detected.\n"
                             u"Verify that the connection you are using is available.",
                             kErrorCaption, platform::MB_OK | platform::MB_ICONERROR);
        return false;
    }
    platform::rapi::STORE_INFORMATION store;
    // When the query fails, availableMain_ keeps its 0, and OnSetup then asks before any
    // installation that needs main memory.
    if (platform::rapi::CeGetStoreInformation(&store)) {
        availableMain_ = store.dwFreeSize;
    }
    SetDlgItemText(kIdMainAvailable, Kilobytes(availableMain_, true));
    const DeviceFacts facts = GetDeviceFacts();
    SetDlgItemText(kIdProcessor, ProcessorText(facts));
    SetDlgItemText(kIdVersion, VersionText(facts));
    // The source folder depends on the device's facts, so it is set only after the connection, and
    // before the detection and the sizes that read from it.
    sourceFolder_ = SourceFolder(programFolder_, facts);

    platform::ui::CTreeCtrl *tree = Tree();
    platform::ui::CImageList images;
    if (images.Create(kTreeImages, 16, 0xFFFFFF)) {
        tree->SetImageList(images);
    }
    // While this is set, OnTreeNotify ignores the tree, so inserting items and setting checks
    // cannot change the ticks or compute totals from half-filled features.
    filling_ = true;
    for (std::size_t f = 0; f < kFeatureCount; ++f) {
        // A parent must stand before its children in kFeatures, because its entry in items_ is
        // read here and would still be null otherwise. A negative parent makes a top-level item.
        const int parent = kFeatures[f].parent;
        items_[f] = tree->InsertItem(std::u16string(kFeatures[f].label), kFeatures[f].image,
                                     parent < 0 ? nullptr : items_[parent]);
    }
    for (std::size_t f : {0, 1, 2}) {
        tree->Expand(items_[f]);
    }
    platform::ui::CProgressCtrl *progress = GetProgressCtrl(kIdProgress);
    progress->SetRange(0, 100);
    FolderEdit()->LimitText(kMaxFolderChars);
    DetectInstalledFeatures(features_, sourceFolder_, *this);
    bool any = false;
    for (std::size_t f = 0; f < kFeatureCount; ++f) {
        // Ticks start out equal to what is installed, so the required figures start at zero and
        // only the user's changes count.
        features_[f].ticked = features_[f].installed;
        tree->SetCheck(items_[f], features_[f].installed);
        any = any || features_[f].installed;
    }
    if (any) {
        SetDlgItemText(kIdSetup, u"Modify");
    }
    ComputeFeatureSizes(features_, sourceFolder_, *this);
    // Cleared before the item is selected, so that a selection notice from the tree is handled and
    // shows the feature's folder in the edit.
    filling_ = false;
    tree->SelectItem(items_[kCoreFeature]);
    UpdateEditState();
    ShowTotals();
    SetWindowText(std::u16string(kInstallerTitle));
    return true;
}

bool InstallerDialog::Run() {
    // Once the dialog shows, the picture is raised over it for the rest of its second.
    QTimer::singleShot(0, GetWidget(), [this] { RaiseSplash(); });
    // Matches the code that OnWorkerDone passes to EndDialog; a cancelled setup gives false.
    return RunModal() == static_cast<int>(platform::ui::kIdDialogOk);
}

void InstallerDialog::RaiseSplash() {
    if (splash_.IsWindow()) {
        splash_.GetWidget()->raise();
    }
}

int InstallerDialog::FeatureOf(platform::ui::HTreeItem item) const {
    for (std::size_t f = 0; f < kFeatureCount; ++f) {
        // The null test matters because entries of items_ are null until Initialise fills them;
        // without it a missing selection would match the first unfilled entry.
        if (item != nullptr && items_[f] == item) {
            return static_cast<int>(f);
        }
    }
    return -1;
}

void InstallerDialog::ShowTotals() {
    // Each feature whose tick differs from what is installed counts where its folder is now,
    // so that a folder moved to the storage card takes its figure along.
    requiredMain_ = 0;
    requiredCard_ = 0;
    FollowParentFolders(features_);
    for (const SetupFeature &feature : features_) {
        const long long size = static_cast<long long>(feature.size);
        // Ticked but not installed adds the size, installed but no longer ticked subtracts it, and
        // no difference gives 0. Removing an installed feature of 2048000 bytes therefore shows
        // -2000 K if nothing else changes. The size is made signed first so that the result can go
        // below zero.
        const long long change = (feature.ticked ? size : 0) - (feature.installed ? size : 0);
        (IsStorageCardFolder(feature.folder) ? requiredCard_ : requiredMain_) += change;
    }
    SetDlgItemText(kIdMainRequired, Kilobytes(requiredMain_, true));
    SetDlgItemText(kIdCardRequired, Kilobytes(requiredCard_, false));
}

void InstallerDialog::OnTreeNotify(const platform::ui::TreeNotify &notify) {
    if (filling_) {
        return;
    }
    const int f = FeatureOf(notify.item);
    if (notify.code == platform::ui::kTvnSelChanged) {
        // Folders are brought up to date before the selected one is shown, since an edit to
        // another feature's folder may have moved it.
        FollowParentFolders(features_);
        if (f >= 0) {
            FolderEdit()->SetWindowText(features_[f].folder);
        }
        UpdateEditState();
        return;
    }
    if (notify.code != platform::ui::kNmClick || !notify.onCheckBox || f < 0) {
        return;
    }
    const bool ticked = Tree()->GetCheck(notify.item);
    // A click that leaves the tick as it was changes no figure. The tree holds the state on the
    // screen and features_ the copy that the totals and the worker use, so the two are matched
    // here.
    if (ticked == features_[f].ticked) {
        return;
    }
    features_[f].ticked = ticked;
    ShowTotals();
}

void InstallerDialog::UpdateEditState() {
    const int f = FeatureOf(Tree()->GetSelectedItem());
    // The folder can be typed only for the first three features, and only while the feature is not
    // installed. With nothing selected, FeatureOf gives -1 and the edit is read-only too.
    FolderEdit()->SetReadOnly(f < 0 || f >= 3 || features_[f].installed);
}

void InstallerDialog::OnFolderEdited() {
    const int f = FeatureOf(Tree()->GetSelectedItem());
    // The same condition as in UpdateEditState, because text that the program itself puts in the
    // edit may also arrive as a change. Without it, showing another feature could write to a
    // folder the user may not edit.
    if (f >= 0 && f <= 2 && !features_[f].installed) {
        features_[f].folder = FolderEdit()->GetWindowText();
        ShowTotals();
    }
}

bool InstallerDialog::OnCommand(WParam wParam, LParam lParam) {
    const unsigned id = platform::ui::LowWord(wParam);
    const unsigned code = platform::ui::HighWord(wParam);
    if (id == kIdFolder && code == platform::ui::kEnChange) {
        OnFolderEdited();
        return true;
    }
    if (code == platform::ui::kBnClicked && id == kIdSetup) {
        OnSetup();
        return true;
    }
    // About comes either from its button or from the system menu; the menu entry is told apart by
    // its id and an lParam of 0. Cancel is not matched here and goes on to the base class.
    if ((code == platform::ui::kBnClicked && id == kIdAbout) ||
        (lParam == 0 && id == kIdmAboutBox)) {
        OnAbout();
        return true;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// Runs on the dialog's thread and is where the worker's calls arrive. The status and error texts
// are borrowed pointers, valid only while the sender waits, so they must not be kept after the
// message returns.
LResult InstallerDialog::WindowProc(unsigned message, WParam wParam, LParam lParam) {
    switch (message) {
    case platform::ui::kWmNotify:
        if (lParam != 0 && wParam == kIdTree) {
            OnTreeNotify(*reinterpret_cast<const platform::ui::TreeNotify *>(lParam));
        }
        return 0;
    case kMsgProgressRange:
        GetProgressCtrl(kIdProgress)->SetRange(static_cast<int>(wParam), static_cast<int>(lParam));
        return 0;
    case kMsgProgressPos:
        GetProgressCtrl(kIdProgress)->SetPos(static_cast<int>(wParam));
        return 0;
    case kMsgStatus:
        SetDlgItemText(kIdStatus, *reinterpret_cast<const std::u16string *>(lParam));
        return 0;
    case kMsgError:
        platform::MessageBox(*reinterpret_cast<const std::u16string *>(lParam), kErrorCaption,
                             platform::MB_OK | platform::MB_ICONERROR);
        return 0;
    case kMsgWorkerDone:
        OnWorkerDone(static_cast<int>(wParam));
        return 0;
    default:
        return CDialog::WindowProc(message, wParam, lParam);
    }
}

void InstallerDialog::OnAbout() {
    platform::ui::CDialog about(AboutTemplate());
    // Points to a local object, so it is valid only while DoModal runs and must be cleared before
    // the function returns.
    about_ = &about;
    about.DoModal(this);
    about_ = nullptr;
}

void InstallerDialog::OnSetup() {
    FollowParentFolders(features_);
    for (std::size_t f = 0; f < kFeatureCount; ++f) {
        // Only features about to be installed need a valid folder; one that is installed already,
        // or not ticked, is passed over. The first bad folder is reported and nothing is started.
        if (features_[f].ticked && !features_[f].installed &&
            !IsValidDeviceFolder(features_[f].folder)) {
            ReportError(u"The folder is not a folder of the device:\n" + features_[f].folder);
            return;
        }
    }
    // Uses the figure from the last ShowTotals. With 3145728 bytes required and 2097152 available,
    // the question names 3072 K and 2048 K. Anything but Yes leaves the dialog as it was, ready
    // for another try.
    if (availableMain_ < requiredMain_) {
        const std::u16string text = u"There is not enough space on the mobile device.\n"
                                    u"    Required: " +
                                    Number(requiredMain_ / 1024) + u" K\n    Available: " +
                                    Number(availableMain_ / 1024) +
                                    u" K\n Do you want continue anyway ?";
        if (platform::MessageBox(text, u"Not enough space on the mobile device",
                                 platform::MB_YESNO | platform::MB_ICONQUESTION) !=
            platform::IDYES) {
            return;
        }
    }
    // Ticks and folders must stay as just checked while the worker runs. A second Setup click must
    // not come through either: assigning to a std::thread that is still joinable ends the program.
    // Cancel stays enabled so that the worker can be stopped.
    GetDlgItem(kIdSetup)->GetWidget()->setEnabled(false);
    Tree()->GetWidget()->setEnabled(false);
    FolderEdit()->GetWidget()->setEnabled(false);
    // Set before the thread starts. Were it set inside the thread, JoinWorker could see false too
    // early and block in join() while the worker waits for this thread.
    workerRunning_ = true;
    worker_ = std::thread([this] {
        const WorkerResult result =
            SetupWorker(features_, sourceFolder_, *this, cancel_, {}, &report_);
        // Posted, not sent: OnWorkerDone joins this thread, so a worker waiting for that handler
        // to return would never end. The flag is cleared after the post, when the thread has
        // nothing left to ask of the dialog.
        PostMessage(kMsgWorkerDone, static_cast<WParam>(result));
        workerRunning_ = false;
    });
}

void InstallerDialog::OnWorkerDone(int result) {
    // report_ has no lock of its own; joining first makes sure the worker has finished writing it
    // before FinalMessage reads it.
    JoinWorker();
    if (finished_) {
        return;
    }
    // Set before the message box, which serves events while it is open, so that a Cancel arriving
    // then returns at once and a nested closing message is not shown twice.
    finished_ = true;
    // Says what was done, also after a cancel: what the worker had finished stays, what it
    // was installing is undone, and a cancel that came after its last step changed nothing.
    const auto outcome = static_cast<WorkerResult>(result);
    platform::MessageBox(FinalMessage(outcome, report_, cancel_.load()), kInstallerTitle,
                         platform::MB_OK | platform::MB_ICONWARNING);
    EndDialog(static_cast<int>(outcome == WorkerResult::Cancelled ? platform::ui::kIdDialogCancel
                                                                  : platform::ui::kIdDialogOk));
}

void InstallerDialog::OnCancel() {
    if (finished_ || platform::MessageBox(u"Are you sure you want to cancel Vidizi TRALVEX for\n"
                                          u"                           Vidizi PC installation ?",
                                          kInstallerTitle, platform::MB_YESNO) != platform::IDYES) {
        return;
    }
    cancel_ = true;
    // No worker is left to send a closing message, so the dialog is ended here. Otherwise
    // OnWorkerDone ends it.
    if (!worker_.joinable()) {
        EndDialog(static_cast<int>(platform::ui::kIdDialogCancel));
        return;
    }
    // The worker stops before its next file or registry line (or has just finished); its
    // closing message tells the user which, and ends the dialog.
    JoinWorker();
    // The closing message is posted and may still be queued after the join, so events are served
    // until OnWorkerDone has set finished_. The count of 500 rounds keeps the wait from going on
    // forever.
    for (int i = 0; i < 500 && !finished_; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

void InstallerDialog::SetProgressRange(int low, int high) {
    SendMessage(kMsgProgressRange, static_cast<WParam>(low), static_cast<LParam>(high));
}

void InstallerDialog::SetProgressPos(int position) {
    SendMessage(kMsgProgressPos, static_cast<WParam>(position));
}

void InstallerDialog::SetStatus(const std::u16string &text) {
    // Passing the address of the caller's string works only because SendMessage returns after the
    // dialog has handled it; a posted message could outlive the text. ReportError relies on the
    // same, and so holds the worker until the user closes the box.
    SendMessage(kMsgStatus, 0, reinterpret_cast<LParam>(&text));
}

void InstallerDialog::ReportError(const std::u16string &text) {
    SendMessage(kMsgError, 0, reinterpret_cast<LParam>(&text));
}

} // namespace setup
