/*
 * Runs a modal dialog of tabbed pages whose controls are built lazily. DoModal makes one bare host
 * widget per page, ShowPage creates a page in its host when its tab is first shown, and Finish
 * tells the created pages about OK or Cancel before it closes the dialog. The tabs and hosts exist
 * for a single DoModal call, while the page objects are held as plain pointers and outlast it.
 * Pages have to be added before DoModal, which builds the tabs once.
 */
#include "platform/ui/property_sheet.h"

#include "platform/ui/app.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace platform::ui {

namespace {

// Sends Qt's own ways of ending a dialog, such as Escape or the close box, through PressButton, so
// the pages hear of them like a click on a button. Finish ends the dialog with done(), which calls
// neither override, so there is no recursion.
class SheetWidget : public QDialog {
public:
    SheetWidget(CPropertySheet *owner, QWidget *parent) : QDialog(parent), owner_(owner) {}
    void accept() override { owner_->PressButton(kIdDialogOk); }
    void reject() override { owner_->PressButton(kIdDialogCancel); }

private:
    CPropertySheet *owner_;
};

} // namespace

bool CPropertyPage::CreatePage(QWidget *host, CPropertySheet *sheet) {
    sheet_ = sheet;
    Attach(host, sheet);
    if (!BuildControls(host)) {
        return false;
    }
    // A page made after the sheet is shown needs its controls shown too.
    for (QWidget *control : host->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        control->show();
    }
    host->setMinimumSize(DialogUnitsX(GetTemplate().width), DialogUnitsY(GetTemplate().height));
    // Runs last, when the controls exist and the host has its minimum size.
    OnInitDialog();
    return true;
}

CPropertySheet::CPropertySheet(std::u16string caption, CWnd *parent, int startPage)
    : caption_(std::move(caption)), parent_(parent), startPage_(startPage) {}

CPropertySheet::~CPropertySheet() = default;

void CPropertySheet::AddPage(CPropertyPage *page) {
    // Keeps null out of pages_, so the loops below use the pointers unchecked.
    if (page != nullptr) {
        pages_.push_back(page);
    }
}

CPropertyPage *CPropertySheet::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? pages_[static_cast<std::size_t>(index)] : nullptr;
}

// Gives -1 while no dialog is running, since tabs_ is set only inside DoModal.
int CPropertySheet::GetActiveIndex() const {
    return tabs_ != nullptr ? tabs_->currentIndex() : -1;
}

bool CPropertySheet::SetActivePage(int index) {
    if (tabs_ == nullptr || index < 0 || index >= GetPageCount()) {
        return false;
    }
    // Qt sends no currentChanged when the index stays the same, so the page has to be shown
    // directly here.
    if (tabs_->currentIndex() == index) {
        ShowPage(index);
    } else {
        tabs_->setCurrentIndex(index); // shows the page through currentChanged
    }
    return true;
}

void CPropertySheet::ShowPage(int index) {
    CPropertyPage *page = GetPage(index);
    // Also stops the -1 that currentChanged can carry, and a second OnSetActive for the page
    // already on show.
    if (page == nullptr || static_cast<std::size_t>(index) >= hosts_.size() ||
        (index == shownIndex_ && page->IsCreated())) {
        return;
    }
    shownIndex_ = index;
    if (!page->IsCreated()) {
        page->CreatePage(hosts_[static_cast<std::size_t>(index)], this);
    }
    page->OnSetActive();
}

int CPropertySheet::DoModal() {
    if (IsWindow() || pages_.empty()) {
        return -1;
    }
    CWnd *owner = parent_ != nullptr ? parent_ : AfxGetMainWnd();
    auto *dialog = new SheetWidget(this, owner != nullptr ? owner->GetWidget() : nullptr);
    Attach(dialog, nullptr);
    SetWindowText(caption_);
    auto *layout = new QVBoxLayout(dialog);
    tabs_ = new QTabWidget(dialog);
    layout->addWidget(tabs_);
    hosts_.clear();
    for (CPropertyPage *page : pages_) {
        auto *host = new QWidget(tabs_);
        hosts_.push_back(host);
        tabs_->addTab(host, ToQString(page->GetTemplate().caption));
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog,
                     [this] { PressButton(kIdDialogOk); });
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog,
                     [this] { PressButton(kIdDialogCancel); });
    // Forgets the page shown by an earlier run of the same sheet.
    shownIndex_ = -1;
    const int start = startPage_ >= 0 && startPage_ < GetPageCount() ? startPage_ : 0;
    tabs_->setCurrentIndex(start);
    ShowPage(start);
    // Connected only after the start page is up. Otherwise adding the first tab, which makes it
    // current, would create page 0 even when the sheet starts on another page.
    QObject::connect(tabs_, &QTabWidget::currentChanged, dialog,
                     [this](int index) { ShowPage(index); });
    // Stands as the answer unless Finish records another one.
    result_ = static_cast<int>(kIdDialogCancel);
    {
        const ModalLoopScope modal(this);
        dialog->exec();
    }
    const int result = result_;
    // Cut first, so that taking the tabs down can't call ShowPage and create a page again.
    QObject::disconnect(tabs_, &QTabWidget::currentChanged, dialog, nullptr);
    // The pages' windows go with the sheet; the page objects stay.
    for (CPropertyPage *page : pages_) {
        if (page->IsCreated()) {
            page->DestroyWindow();
        }
    }
    tabs_ = nullptr;
    hosts_.clear();
    DestroyWindow();
    return result;
}

void CPropertySheet::PressButton(unsigned id) {
    if (id == kIdDialogOk) {
        Finish(true);
    } else if (id == kIdDialogCancel) {
        Finish(false);
    }
}

void CPropertySheet::Finish(bool ok) {
    auto *dialog = qobject_cast<QDialog *>(GetWidget());
    if (dialog == nullptr) {
        return;
    }
    for (CPropertyPage *page : pages_) {
        // Pages whose tab was not opened have no controls and are not told.
        if (page->IsCreated()) {
            if (ok) {
                page->OnOK();
            } else {
                page->OnCancel();
            }
        }
    }
    result_ = static_cast<int>(ok ? kIdDialogOk : kIdDialogCancel);
    dialog->done(result_);
}

bool CPropertySheet::OnCommand(WParam wParam, LParam lParam) {
    const unsigned id = LowWord(wParam);
    // A command with a nonzero lParam goes to CWnd even if its id matches a button.
    if (lParam == 0 && (id == kIdDialogOk || id == kIdDialogCancel)) {
        PressButton(id);
        return true;
    }
    return CWnd::OnCommand(wParam, lParam);
}

} // namespace platform::ui
