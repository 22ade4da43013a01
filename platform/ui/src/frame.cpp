/*
 * Runs a frame window: it builds the Qt main window and its view, turns accelerator keys into
 * commands, routes commands, and keeps bar buttons and menu items up to date. LoadFrame has to
 * come first, because SetAccelerators makes no shortcuts without a window and InitialUpdateFrame
 * shows the window and its views. A command is offered to the active view, then to the frame, then
 * to the app. Button states are refreshed after a command and, through a single queued update,
 * when the focus or the clipboard changes.
 */
#include "platform/ui/frame.h"

#include "cmd_ui_action.h"
#include "platform/ui/app.h"
#include "platform/ui/command_bar.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/document.h"
#include "platform/ui/splitter.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QShortcut>

namespace platform::ui {

namespace {

struct KeyRow {
    std::uint16_t virtualKey;
    int qtKey;
};

constexpr KeyRow kSpecialKeys[] = {
    {kVkBack, Qt::Key_Backspace}, {kVkTab, Qt::Key_Tab},       {kVkReturn, Qt::Key_Return},
    {kVkEscape, Qt::Key_Escape},  {0x20, Qt::Key_Space},       {0x21, Qt::Key_PageUp},
    {0x22, Qt::Key_PageDown},     {0x23, Qt::Key_End},         {0x24, Qt::Key_Home},
    {0x25, Qt::Key_Left},         {0x26, Qt::Key_Up},          {0x27, Qt::Key_Right},
    {0x28, Qt::Key_Down},         {kVkInsert, Qt::Key_Insert}, {kVkDelete, Qt::Key_Delete},
};

constexpr int kFunctionKeys = 24;

// The Qt key of a virtual key; 0 when it has none.
int QtKeyOf(std::uint16_t virtualKey) {
    if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z')) {
        return virtualKey; // Qt's codes of digits and letters are the same
    }
    if (virtualKey >= kVkF1 && virtualKey < kVkF1 + kFunctionKeys) {
        // Qt numbers its function keys in a row as well, so the offset carries over: kVkF1 + 2
        // becomes Qt::Key_F3.
        return Qt::Key_F1 + (virtualKey - kVkF1);
    }
    for (const KeyRow &row : kSpecialKeys) {
        if (row.virtualKey == virtualKey) {
            return row.qtKey;
        }
    }
    return 0;
}

// Picks the modifier bits out of fVirt, so that its other flags do not disturb a comparison.
constexpr std::uint8_t kModifierMask = kFShift | kFControl | kFAlt;

QKeyCombination CombinationOf(const Accelerator &accel, int qtKey) {
    Qt::KeyboardModifiers modifiers;
    if ((accel.fVirt & kFShift) != 0) {
        modifiers |= Qt::ShiftModifier;
    }
    if ((accel.fVirt & kFControl) != 0) {
        modifiers |= Qt::ControlModifier;
    }
    if ((accel.fVirt & kFAlt) != 0) {
        modifiers |= Qt::AltModifier;
    }
    return QKeyCombination(modifiers, static_cast<Qt::Key>(qtKey));
}

// The file name part of a path, for the recent-file entries.
std::u16string FileNamePart(const std::u16string &path) {
    const std::size_t slash = path.find_last_of(u"\\/");
    return slash == std::u16string::npos ? path : path.substr(slash + 1);
}

std::u16string Decimal(int n) {
    std::u16string text;
    for (char c : std::to_string(n)) {
        text.push_back(static_cast<char16_t>(c));
    }
    return text;
}

// Names the property in which the first recent-file item keeps its original text while it shows a
// file name.
constexpr const char *kRecentPlaceholder = "tvRecentPlaceholder";

} // namespace

CFrameWnd::CFrameWnd() {
    MapCommand(kIdNextPane, [this] {
        if (splitter_ != nullptr) {
            splitter_->ActivateNext();
        }
    });
    // The command is enabled only while there is a splitter, the same condition its handler
    // checks.
    MapUpdate(kIdNextPane, [this](CCmdUI *ui) { ui->Enable(splitter_ != nullptr); });
}

CFrameWnd::~CFrameWnd() {
    // The shortcuts are children of the Qt window, which may already have deleted them; the
    // QPointer is then null and the delete does nothing.
    for (const QPointer<QShortcut> &shortcut : shortcuts_) {
        delete shortcut.data();
    }
    shortcuts_.clear();
    delete helpKey_.data();
    // The focus and clipboard connections hang on this object, so deleting it stops them from
    // calling into a destroyed frame.
    changeWatcher_.reset();
    if (CWinApp *app = AfxGetApp(); app != nullptr && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
    }
}

QMainWindow *CFrameWnd::GetMainWindow() const {
    return qobject_cast<QMainWindow *>(GetWidget());
}

bool CFrameWnd::PreCreateWindow(CreateStruct &) {
    return true;
}

bool CFrameWnd::LoadFrame(unsigned, CCreateContext *context) {
    CreateStruct cs;
    // A refusal here comes before the window exists, so there is nothing to take down.
    if (!PreCreateWindow(cs)) {
        return false;
    }
    auto *window = new QMainWindow;
    window->resize(kDefaultFrameWidth, kDefaultFrameHeight);
    Attach(window, nullptr);
    // The system turns F1 into the help message of the window.
    helpKey_ = new QShortcut(QKeySequence(Qt::Key_F1), window);
    helpKey_->setContext(Qt::WindowShortcut);
    QObject::connect(helpKey_, &QShortcut::activated, helpKey_,
                     [this] { SendMessage(kWmHelp, 0, 0); });
    // The title has to be set before OnCreate, so that an override of it finds the window already
    // named.
    if (context != nullptr && context->m_pNewDocTemplate != nullptr) {
        std::u16string title;
        context->m_pNewDocTemplate->GetDocString(title, CSingleDocTemplate::windowTitle);
        SetWindowText(title);
    }
    // OnCreate follows the Windows convention in which -1 means failure. The window already exists
    // by then and must be destroyed again.
    if (OnCreate(context) == -1) {
        DestroyWindow();
        return false;
    }
    // The command states follow what changes them, not a clock.
    auto *watcher = new QObject;
    QObject::connect(qApp, &QApplication::focusChanged, watcher,
                     [this] { RequestCommandUIUpdate(); });
    if (QClipboard *clipboard = QGuiApplication::clipboard()) {
        QObject::connect(clipboard, &QClipboard::dataChanged, watcher,
                         [this] { RequestCommandUIUpdate(); });
    }
    changeWatcher_.reset(watcher);
    return true;
}

// Many changes in a row lead to one update: the first request queues it, and later ones return
// until it has run.
void CFrameWnd::RequestCommandUIUpdate() {
    QWidget *window = GetWidget();
    if (updatePending_ || window == nullptr) {
        return;
    }
    updatePending_ = true;
    // Queued on a receiver the frame owns, so that a frame destroyed before
    // then is not updated (its window may outlive it).
    if (!updateReceiver_) {
        updateReceiver_ = std::make_unique<QObject>();
    }
    QMetaObject::invokeMethod(
        updateReceiver_.get(),
        [this] {
            // Cleared before the update, so that a change made during it can queue another one. A
            // hidden window is skipped, but the flag is still cleared, or no later request would
            // get through.
            updatePending_ = false;
            if (IsWindowVisible()) {
                UpdateCommandUI();
            }
        },
        Qt::QueuedConnection);
}

int CFrameWnd::OnCreate(CCreateContext *context) {
    return OnCreateClient(context) ? 0 : -1;
}

bool CFrameWnd::OnCreateClient(CCreateContext *context) {
    // A frame without a view factory is valid and simply has no client view.
    if (context == nullptr || !context->m_pNewViewClass) {
        return true;
    }
    std::unique_ptr<CView> view = context->m_pNewViewClass();
    if (view == nullptr || !view->Create(GetMainWindow(), this, context)) {
        return false;
    }
    SetClientWidget(view->GetWidget());
    SetActiveView(view.get());
    // Ownership moves only after the view was created, so a view that fails is destroyed on
    // return. The raw pointer kept as the active view stays valid across the move.
    ownedView_ = std::move(view);
    return true;
}

void CFrameWnd::SetClientWidget(QWidget *widget) {
    if (QMainWindow *window = GetMainWindow()) {
        window->setCentralWidget(widget);
    }
}

void CFrameWnd::InitialUpdateFrame(CDocument *document, bool makeVisible) {
    // A frame that made no view of its own takes the document's first view as the active one.
    if (activeView_ == nullptr && document != nullptr) {
        SetActiveView(document->GetFirstView());
    }
    if (document != nullptr) {
        // The views are updated before the window is shown, so they have their content when they
        // first appear.
        for (CView *view : document->GetViews()) {
            view->OnInitialUpdate();
        }
    }
    if (makeVisible) {
        ShowWindow(kSwShow);
        if (activeView_ != nullptr) {
            activeView_->SetFocus();
        }
    }
    UpdateCommandUI();
}

// Stores the pointer without taking ownership or moving the focus; a view set here must stay alive
// while it is active.
void CFrameWnd::SetActiveView(CView *view) {
    activeView_ = view;
}

void CFrameWnd::SetFocus() {
    if (activeView_ != nullptr && activeView_->IsWindow()) {
        activeView_->SetFocus();
        return;
    }
    CWnd::SetFocus();
}

// The frame passes on the focus it receives, so that keys reach the active view.
void CFrameWnd::OnSetFocus() {
    if (activeView_ != nullptr && activeView_->IsWindow()) {
        activeView_->SetFocus();
    }
}

CDocument *CFrameWnd::GetActiveDocument() const {
    return activeView_ != nullptr ? activeView_->GetDocument() : nullptr;
}

// Replaces the whole table. The entries are copied, so the caller's span need not outlive the
// call.
void CFrameWnd::SetAccelerators(std::span<const Accelerator> table) {
    for (const QPointer<QShortcut> &shortcut : shortcuts_) {
        delete shortcut.data();
    }
    shortcuts_.clear();
    accelerators_.assign(table.begin(), table.end());
    QMainWindow *window = GetMainWindow();
    if (window == nullptr) {
        return;
    }
    for (const Accelerator &accel : accelerators_) {
        const int qtKey = QtKeyOf(accel.key);
        // A key without a Qt counterpart gets no shortcut, but its entry stays in the table and
        // TranslateAccelerator can still find it.
        if (qtKey == 0) {
            continue;
        }
        auto *shortcut = new QShortcut(QKeySequence(CombinationOf(accel, qtKey)), window);
        shortcut->setContext(Qt::WindowShortcut);
        const std::uint8_t modifiers = accel.fVirt & kModifierMask;
        const std::uint16_t key = accel.key;
        const auto run = [this, modifiers, key] { TranslateAccelerator(modifiers, key); };
        QObject::connect(shortcut, &QShortcut::activated, shortcut, run);
        // When several shortcuts share a key, Qt sends this signal in place of activated, so both
        // are connected or the key would do nothing.
        QObject::connect(shortcut, &QShortcut::activatedAmbiguously, shortcut, run);
        shortcuts_.push_back(shortcut);
    }
}

// The modifiers must match exactly: Ctrl+Shift+S does not run an entry for Ctrl+S. With duplicate
// entries the first one wins.
bool CFrameWnd::TranslateAccelerator(std::uint8_t modifiers, std::uint16_t virtualKey) {
    for (const Accelerator &accel : accelerators_) {
        if ((accel.fVirt & kModifierMask) == (modifiers & kModifierMask) &&
            accel.key == virtualKey) {
            // The 1 in the high word marks the command as coming from an accelerator, where a menu
            // would send 0.
            SendMessage(kWmCommand, MakeWParam(accel.cmd, 1), 0);
            return true;
        }
    }
    return false;
}

// The first bar that has a menu supplies it; without one the result is a null menu.
CMenu CFrameWnd::GetMenu() const {
    for (CCommandBar *bar : bars_) {
        CMenu menu = bar->GetMenu();
        if (!menu.IsNull()) {
            return menu;
        }
    }
    return CMenu();
}

void CFrameWnd::UpdateCommandUI() {
    ++updateCount_;
    for (CCommandBar *bar : bars_) {
        for (QAction *action : bar->Buttons()) {
            const unsigned id = ActionCommandId(action);
            // Id 0 means the action carries no command, so it is left alone.
            if (id != 0) {
                ActionCmdUI(id, action).DoUpdate(this, true);
            }
        }
    }
}

// Rebuilds the recent-file items, then updates the state of the menu's items. It can run again on
// the same menu, since the items added last time are removed first and the first item stays as the
// anchor.
void CFrameWnd::UpdateMenuUI(QWidget *menu) {
    if (menu == nullptr) {
        return;
    }
    // The recent files take the place of the first recent-file item.
    QAction *first = nullptr;
    // The loop walks the list that actions() returned, so removing an action from the menu does
    // not disturb it.
    for (QAction *action : menu->actions()) {
        const unsigned id = ActionCommandId(action);
        if (id == kIdFileMruFirst) {
            first = action;
        } else if (id > kIdFileMruFirst && id <= kIdFileMruLast) {
            menu->removeAction(action);
            action->deleteLater();
        }
    }
    const CRecentFileList *recent =
        AfxGetApp() != nullptr ? AfxGetApp()->GetRecentFileList() : nullptr;
    if (first != nullptr) {
        // Saved only once, while the item still has its own text; on a later run the text may
        // already be a file name. When the list is empty this saved text is shown again.
        if (!first->property(kRecentPlaceholder).isValid()) {
            first->setProperty(kRecentPlaceholder, first->text());
        }
        if (recent == nullptr || recent->GetSize() == 0) {
            first->setText(first->property(kRecentPlaceholder).toString());
        } else {
            CMenu wrapper(menu);
            const int position = static_cast<int>(menu->actions().indexOf(first));
            first->setText(ToQString(u"&1 " + FileNamePart((*recent)[0])));
            // Entry 0 reuses the anchor, so the new items start at 1. With the anchor at position
            // 4 and three files, they go in at 5 and 6, labelled "&2 " and "&3 " plus the file
            // name.
            for (int i = 1; i < recent->GetSize(); ++i) {
                wrapper.InsertMenu(position + i, kIdFileMruFirst + static_cast<unsigned>(i),
                                   u"&" + Decimal(i + 1) + u" " + FileNamePart((*recent)[i]));
            }
        }
    }
    // The actions are fetched again so that the items just inserted are updated too. Separators
    // and submenus are left out, as they are not commands.
    for (QAction *action : menu->actions()) {
        const unsigned id = ActionCommandId(action);
        if (id != 0 && !action->isSeparator() && action->menu() == nullptr) {
            ActionCmdUI(id, action).DoUpdate(this, true);
        }
    }
}

// The first target that handles the message ends the search, so a view can override a command of
// the frame or the app.
bool CFrameWnd::OnCmdMsg(unsigned id, CmdCode code, CCmdUI *ui) {
    if (activeView_ != nullptr && activeView_->OnCmdMsg(id, code, ui)) {
        return true;
    }
    if (CWnd::OnCmdMsg(id, code, ui)) {
        return true;
    }
    CWinApp *app = AfxGetApp();
    return app != nullptr && app->OnCmdMsg(id, code, ui);
}

bool CFrameWnd::OnCommand(WParam wParam, LParam lParam) {
    const bool handled = CWnd::OnCommand(wParam, lParam);
    // The command may have closed the window, in which case there are no states left to update.
    if (IsWindow()) {
        UpdateCommandUI();
    }
    return handled;
}

void CFrameWnd::OnClose() {
    CDocument *document = GetActiveDocument();
    // With no document behind the active view, the app's template is asked, so that unsaved
    // changes there still hold up the close.
    if (document == nullptr) {
        if (CWinApp *app = AfxGetApp(); app != nullptr && app->GetDocTemplate() != nullptr) {
            document = app->GetDocTemplate()->GetDocument();
        }
    }
    if (document != nullptr && !document->SaveModified()) {
        return;
    }
    // Read before the window is destroyed, because the app's main window pointer may be cleared
    // along with it. Past that call no member of the frame is used.
    const bool isMain = AfxGetMainWnd() == this;
    DestroyWindow();
    if (isMain) {
        QCoreApplication::quit();
    }
}

} // namespace platform::ui
