// Common controls of a dialog: the edit box with its read-only state and length limit, the
// progress bar, the tree view with check boxes and an image strip, and the splash window.
// A control reports to its dialog the way the device's controls do: an edit box sends
// WM_COMMAND (id, kEnChange) when the user changes its text; a tree view sends WM_NOTIFY
// with a TreeNotify record when the user clicks an item's check box and when its selection
// changes.
#pragma once

#include "platform/export.h"
#include "platform/ui/wnd.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <QIcon>

class QLineEdit;
class QProgressBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace platform::ui {

inline constexpr unsigned kWmNotify = 0x004E;
inline constexpr unsigned kWmClose = 0x0010;
// Notification code of an edit box whose text the user changed.
inline constexpr unsigned kEnChange = 0x0300;
// Styles of dialog controls.
inline constexpr std::uint32_t kEsReadOnly = 0x0800;
inline constexpr std::uint32_t kTvsCheckBoxes = 0x0100;
// A check box whose label wraps onto further lines inside the control.
inline constexpr std::uint32_t kBsMultiLine = 0x2000;
// Notification codes of a tree view.
inline constexpr int kNmClick = -2;
inline constexpr int kTvnSelChanged = -451;

class TV_EXPORT CEdit : public CWnd {
public:
    // Makes the edit box inside the parent widget; it reports to the parent window.
    void Create(QWidget *parentWidget, CWnd *parent, unsigned id, const std::u16string &text,
                std::uint32_t style);
    unsigned GetDlgCtrlID() const { return id_; }

    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const;
    // At most this many characters can be typed or set; 0 lifts the limit.
    void LimitText(int characters);
    int GetLimitText() const;

    void SetWindowText(const std::u16string &text) override;
    std::u16string GetWindowText() const override;
    // Replaces the text as typing would: the limit holds and the parent gets kEnChange.
    void TypeText(const std::u16string &text);

    QLineEdit *GetControl() const { return edit_; }

private:
    QLineEdit *edit_ = nullptr;
    unsigned id_ = 0;
};

class TV_EXPORT CProgressCtrl : public CWnd {
public:
    void Create(QWidget *parentWidget, CWnd *parent, unsigned id);
    unsigned GetDlgCtrlID() const { return id_; }

    // A range whose high end is below its low end is taken as empty (low..low).
    void SetRange(int low, int high);
    void GetRange(int &low, int &high) const;
    // The position is kept inside the range.
    void SetPos(int position);
    int GetPos() const;

private:
    QProgressBar *bar_ = nullptr;
    unsigned id_ = 0;
};

// An item of a tree view; null stands for "none" (and for the root as a parent).
using HTreeItem = const void *;

// What a tree view tells its parent with WM_NOTIFY (lParam points to it for the call).
struct TreeNotify {
    unsigned idFrom = 0;
    int code = 0;
    HTreeItem item = nullptr;
    // kNmClick: the click landed on the item's check box.
    bool onCheckBox = false;
};

// Pictures of one size cut from a strip, left to right; the mask colour is transparent.
class TV_EXPORT CImageList {
public:
    // From bitmap resource id (icon.h); false when there is none or it holds no picture.
    bool Create(unsigned bitmapId, int width, std::uint32_t maskRgb);
    int GetImageCount() const { return static_cast<int>(images_.size()); }
    // A null icon for an index outside the list.
    QIcon GetIcon(int index) const;

private:
    std::vector<QIcon> images_;
};

class TV_EXPORT CTreeCtrl : public CWnd {
public:
    void Create(QWidget *parentWidget, CWnd *parent, unsigned id, std::uint32_t style);
    unsigned GetDlgCtrlID() const { return id_; }

    void SetImageList(const CImageList &images);
    // A new last child of the parent (null: a new root item), with picture image of the list.
    HTreeItem InsertItem(const std::u16string &text, int image, HTreeItem parent = nullptr);
    std::u16string GetItemText(HTreeItem item) const;
    // Check boxes: the program's changes send nothing to the parent.
    bool SetCheck(HTreeItem item, bool checked);
    bool GetCheck(HTreeItem item) const;
    bool Expand(HTreeItem item);
    bool IsExpanded(HTreeItem item) const;
    // Selects the item (the parent hears kTvnSelChanged when the selection moves).
    bool SelectItem(HTreeItem item);
    HTreeItem GetSelectedItem() const;
    // The items in the order of the tree (each parent before its children).
    std::vector<HTreeItem> Items() const;
    // Clicks the item's check box as the user would: the box turns over and the parent hears
    // kNmClick.
    bool ClickCheckBox(HTreeItem item);

    QTreeWidget *GetControl() const { return tree_; }

private:
    QTreeWidgetItem *Find(HTreeItem item) const;
    void Notify(int code, HTreeItem item, bool onCheckBox);

    QTreeWidget *tree_ = nullptr;
    unsigned id_ = 0;
    bool checkBoxes_ = false;
    bool programChange_ = false;
    std::vector<QIcon> images_;
};

// A borderless pop-up showing bitmap resource id, centred on the screen, that closes itself
// after the given time.
class TV_EXPORT CSplashWnd : public CWnd {
public:
    static constexpr unsigned kCloseTimer = 1;
    // False when there is no such bitmap.
    bool Create(unsigned bitmapId, unsigned milliseconds);
    void OnTimer(unsigned id) override;
};

} // namespace platform::ui
