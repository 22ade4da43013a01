// CFrameWnd: the main window of a single-document program. It holds the
// command bars, the client area (a view or a splitter of views), the
// accelerator table, and routes every command: active view, its document,
// the frame, the application.
#pragma once

#include "platform/export.h"
#include "platform/ui/menu.h"
#include "platform/ui/view.h"
#include "platform/ui/wnd.h"

#include <QPointer>
#include <QShortcut>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class QMainWindow;

namespace platform::ui {

class CDocument;
class CSplitterWnd;
class CCommandBar;

// Accelerator entries as the system's table holds them: flags, virtual key,
// command.
inline constexpr std::uint8_t kFVirtKey = 0x01;
inline constexpr std::uint8_t kFShift = 0x04;
inline constexpr std::uint8_t kFControl = 0x08;
inline constexpr std::uint8_t kFAlt = 0x10;
inline constexpr std::uint16_t kVkBack = 0x08;
inline constexpr std::uint16_t kVkTab = 0x09;
inline constexpr std::uint16_t kVkReturn = 0x0D;
inline constexpr std::uint16_t kVkEscape = 0x1B;
inline constexpr std::uint16_t kVkDelete = 0x2E;
inline constexpr std::uint16_t kVkInsert = 0x2D;
inline constexpr std::uint16_t kVkF1 = 0x70;

struct Accelerator {
    std::uint8_t fVirt = kFVirtKey;
    std::uint16_t key = 0;
    std::uint16_t cmd = 0;
};

// Size a frame is given when it is created.
inline constexpr int kDefaultFrameWidth = 640;
inline constexpr int kDefaultFrameHeight = 480;

class TV_EXPORT CFrameWnd : public CWnd {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Creates the window: PreCreateWindow, the title from the template's
    // document string, then OnCreate (which makes the client area). False
    // when creation failed; the window is then destroyed. F1 in the window
    // sends the frame the help message (kWmHelp).
    bool LoadFrame(unsigned resourceId, CCreateContext *context);
    virtual bool PreCreateWindow(CreateStruct &cs);
    // -1 fails the creation. The base makes the client area (OnCreateClient).
    virtual int OnCreate(CCreateContext *context);
    // The base creates one view of the context as the client area.
    virtual bool OnCreateClient(CCreateContext *context);
    // Runs the views' OnInitialUpdate and shows the frame.
    void InitialUpdateFrame(CDocument *document, bool makeVisible);

    void SetActiveView(CView *view);
    CView *GetActiveView() const { return activeView_; }
    CDocument *GetActiveDocument() const;

    // The frame's client area widget (set by the splitter or the base view).
    void SetClientWidget(QWidget *widget);
    void SetSplitter(CSplitterWnd *splitter) { splitter_ = splitter; }
    CSplitterWnd *GetSplitter() const { return splitter_; }

    // Accelerators reach the command even when its menu item is disabled:
    // the command's handler decides.
    void SetAccelerators(std::span<const Accelerator> table);
    // Runs the command of the accelerator for the key, as a key press would;
    // false when no accelerator matches.
    bool TranslateAccelerator(std::uint8_t modifiers, std::uint16_t virtualKey);

    void AddCommandBar(CCommandBar *bar) { bars_.push_back(bar); }
    // The menu of the first command bar that holds one.
    CMenu GetMenu() const;
    // Brings the tool buttons' enable and check state up to date.
    void UpdateCommandUI();
    // Asks for one UpdateCommandUI once the events now waiting are handled; several requests
    // before then give one update. The frame asks after every command, when the focus moves,
    // when the clipboard changes, and its edit views ask when their text or selection
    // changes; nothing runs while nothing changes.
    void RequestCommandUIUpdate();
    // How many times UpdateCommandUI has run.
    std::uint64_t CommandUIUpdateCount() const { return updateCount_; }
    // Brings the items of one menu up to date (as before it opens).
    void UpdateMenuUI(QWidget *menu);

    QMainWindow *GetMainWindow() const;

    // The focus of a frame belongs to its active view: giving the frame the focus, or the
    // frame receiving it, hands it on to that view.
    void SetFocus() override;
    void OnSetFocus() override;

    bool OnCmdMsg(unsigned id, CmdCode code, CCmdUI *ui) override;
    bool OnCommand(WParam wParam, LParam lParam) override;
    // Asks the active document's SaveModified, then closes the program.
    void OnClose() override;

private:
    std::unique_ptr<CView> ownedView_;
    CView *activeView_ = nullptr;
    CSplitterWnd *splitter_ = nullptr;
    std::vector<CCommandBar *> bars_;
    std::vector<QPointer<QShortcut>> shortcuts_;
    QPointer<QShortcut> helpKey_;
    std::vector<Accelerator> accelerators_;
    // Owns the connections to the application's focus and clipboard signals.
    std::unique_ptr<QObject> changeWatcher_;
    // The receiver of the queued command update; it goes with the frame, so an
    // update queued by a frame that is destroyed first is dropped.
    std::unique_ptr<QObject> updateReceiver_;
    bool updatePending_ = false;
    std::uint64_t updateCount_ = 0;
};

} // namespace platform::ui
