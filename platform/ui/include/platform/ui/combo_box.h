// CComboBox: a drop-down list. A selection made by the user sends WM_COMMAND
// (id, kCbnSelChange) to the box's parent window, with the box as lParam.
#pragma once

#include "platform/export.h"
#include "platform/ui/wnd.h"

#include <cstdint>
#include <string>

class QComboBox;

namespace platform::ui {

inline constexpr int kCbErr = -1;

class TV_EXPORT CComboBox : public CWnd {
public:
    // A sorted box keeps its entries in order ignoring case, as the system's
    // list does.
    bool Create(QWidget *parentWidget, CWnd *parent, unsigned id, bool sorted, int width);

    unsigned GetDlgCtrlID() const { return id_; }
    // Index of the new entry, kCbErr when it cannot be added.
    int AddString(const std::u16string &text);
    int InsertString(int index, const std::u16string &text);
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    // -1 clears the selection; an index outside the list gives kCbErr and
    // clears it too.
    int SetCurSel(int index);
    std::u16string GetLBText(int index) const;
    // First entry from start + 1 on (wrapping) that equals text ignoring case.
    int FindStringExact(int start, const std::u16string &text) const;
    bool SetItemData(int index, std::intptr_t data);
    // 0 for an index outside the list or an entry without data.
    std::intptr_t GetItemData(int index) const;
    // The text of the selected entry.
    std::u16string GetWindowText() const override;

    QComboBox *GetControl() const;

private:
    QComboBox *box_ = nullptr;
    unsigned id_ = 0;
    bool sorted_ = false;
};

} // namespace platform::ui
