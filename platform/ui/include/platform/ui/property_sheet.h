// Property sheets: a dialog of tabbed pages with OK and Cancel. A page is
// made (OnInitDialog) the first time it is shown; OK runs OnOK, Cancel runs
// OnCancel, of the pages that were made.
#pragma once

#include "platform/export.h"
#include "platform/ui/dialog.h"

#include <string>
#include <vector>

class QTabWidget;

namespace platform::ui {

class CPropertySheet;

class TV_EXPORT CPropertyPage : public CDialog {
public:
    explicit CPropertyPage(DialogTemplate dialogTemplate) : CDialog(std::move(dialogTemplate)) {}

    // Called each time the page is shown; the base returns true.
    virtual bool OnSetActive() { return true; }
    // The page's part of the sheet's OK and Cancel; they do not end anything.
    void OnOK() override {}
    void OnCancel() override {}

    bool IsCreated() const { return IsWindow(); }
    CPropertySheet *GetSheet() const { return sheet_; }

private:
    friend class CPropertySheet;
    bool CreatePage(QWidget *host, CPropertySheet *sheet);
    CPropertySheet *sheet_ = nullptr;
};

class TV_EXPORT CPropertySheet : public CWnd {
public:
    explicit CPropertySheet(std::u16string caption, CWnd *parent = nullptr, int startPage = 0);
    ~CPropertySheet() override;

    // The page is not owned; it must outlive the sheet's run.
    void AddPage(CPropertyPage *page);
    int GetPageCount() const { return static_cast<int>(pages_.size()); }
    CPropertyPage *GetPage(int index) const;
    int GetActiveIndex() const;
    bool SetActivePage(int index);

    // Returns kIdDialogOk or kIdDialogCancel (as numbers 1 and 2).
    int DoModal();
    // While the sheet runs: as if the user pressed OK or Cancel.
    void PressButton(unsigned id);

    bool OnCommand(WParam wParam, LParam lParam) override;
    void OnClose() override { PressButton(kIdDialogCancel); }

private:
    void ShowPage(int index);
    void Finish(bool ok);

    std::u16string caption_;
    CWnd *parent_;
    int startPage_;
    std::vector<CPropertyPage *> pages_;
    std::vector<QWidget *> hosts_;
    QTabWidget *tabs_ = nullptr;
    int shownIndex_ = -1;
    int result_ = 2;
};

} // namespace platform::ui
